#pragma once
// Helpers of the fuzz targets over system files stored as class streams: the header of a file
// of a chosen version, and saving and loading a model object through a buffer.

#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_Stream.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <typeinfo>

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

// One input of a class-file target: the first byte picks the header put in front of the rest
// (Header(selector), empty for none); Run loads and exercises the file. Any escaping exception and
// a text mode left other than 3 fail the run.
template <class HeaderFn, class RunFn>
int RunClassFileFuzzInput(const char* target, const uint8_t* data, size_t size, HeaderFn Header, RunFn Run)
{
    if (size == 0)
        return 0;
    const auto selector = static_cast<quint8>(data[0]);
    QByteArray content(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    content.prepend(Header(selector));
    try {
        Run(content);
    } catch (const std::exception& e) {
        ClassFileFuzzFail(target, typeid(e).name(), e.what());
    }
    if (StreamTextMode() != 3)
        ClassFileFuzzFail(target, "the text mode was not restored");
    return 0;
}
