#pragma once
// Helpers of the fuzz targets over system files stored as class streams: the header of a file
// of a chosen version, and saving and loading a model object through a buffer.

#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_Stream.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>

#include <cstdio>
#include <cstdlib>

// Ends the run with a message, so libFuzzer keeps the input.
[[noreturn]] inline void ClassFileFuzzFail(const char* target, const char* what, const char* detail = "")
{
    std::fprintf(stderr, "%s fuzz target: %s %s\n", target, what, detail);
    std::fflush(stderr);
    std::abort();
}

// The file header: the previous-version stream id, the identifier and the version.
inline QByteArray ClassFileHeader(quint16 oldStreamId, const QByteArray& identifier, quint8 major, quint8 minor)
{
    QByteArray bytes;
    bytes.append(char(oldStreamId & 0xFF)).append(char(oldStreamId >> 8));
    bytes.append(char(identifier.size())).append('\0').append(identifier);
    bytes.append(char(major)).append(char(minor));
    return bytes;
}

inline QByteArray SavedClassFile(TK_Kolvex& object)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    object.SaveKolvexClassToStream(&buffer);
    return bytes;
}

template <class T>
TKOwned<T> LoadedClassFile(const QByteArray& bytes)
{
    auto object = TK_Kolvex::CreateRoot<T>();
    TKolvexStream stream(bytes);
    object->LoadKolvexClassFromStream(&stream);
    return object;
}
