#pragma once

#include "graphics/document/KolvexGraphicNotificationSink.h"
#include "graphics/document/TK_Graphic.h"
#include "tests/graphics/document/GraphicsDocument_fixture.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QTemporaryDir>

#include <string>

#include "core/model/TK_ClassRegistry.h"

// A sink that records what the document reports: "send 1 0", "post 4 0".
// The class is registered under the name.
inline bool KolvexClassRegistered(const QString& name)
{
    try {
        GetKolvexClassGUID(name);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

class RecordingGraphicSink : public IKolvexGraphicNotificationSink {
public:
    void SendGraphicNotification(quint16 Code, qintptr Argument) override;
    void PostGraphicNotification(quint16 Code, qintptr Argument) override;
    QStringList Calls;
};

// An element that notes, while its schema runs, whether the thread loads a graphic file, and
// that refuses to be written while Refuse is set (an atomic-save test).
class TKClass_ProbeElement : public TKClass_GraphicElementar {
    TK_DECLARE_CLASS(TKClass_ProbeElement, TKClass_GraphicElementar)
public:
    void BeforeTKStore() override;

    inline static bool Refuse = false;
    // GraphicLoading() at the last run of the schema.
    inline static bool SawLoading = false;

protected:
    TKClass_ProbeElement() = default;
    void InitProperties() override;
};

constexpr quint16 ProbeElementTestClassID = 64130;

// The graphics document fixture with the probe element registered, a
// temporary folder, and the session counter and loading state back at their start.
class GraphicFixture : public GraphicsDocumentFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    void RegisterClasses() override;

    QString FilePath(const QString& name) const { return Folder.filePath(name); }
    static QByteArray ReadFile(const QString& path);
    static void WriteFile(const QString& path, const QByteArray& bytes);
    // The document written as a file stream (header and class stream).
    static QByteArray Saved(TKClass_Graphic& document);
    // A new document loaded from the bytes.
    static TKOwned<TKClass_Graphic> Loaded(const QByteArray& bytes);
    // Hexadecimal text of bytes, so that a difference shows where it is.
    static std::string Hex(const QByteArray& bytes) { return bytes.toHex(' ').toStdString(); }

    QTemporaryDir Folder;
};

// Byte-by-byte writing of class-stream records and file headers.
class StreamBytes {
public:
    StreamBytes& Header(const QByteArray& identifier, quint8 major, quint8 minor);
    StreamBytes& Object(quint8 ident, quint16 classId, qint32 children);
    // Mode 3: u32 byte count and UTF-16LE.
    StreamBytes& Text(quint8 ident, const QString& text);
    // The 8-bit form of version 0.16 files: u16 length and the bytes as given.
    StreamBytes& AnsiText(quint8 ident, const QByteArray& text);
    StreamBytes& Int32(quint8 ident, qint32 value);
    StreamBytes& Raw(const QByteArray& bytes);
    QByteArray Bytes() const { return FBytes; }

private:
    void Byte(quint8 v) { FBytes.append(char(v)); }
    void Word(quint16 v);
    void Int(qint32 v);
    QByteArray FBytes;
};

// The record (as StreamBytes writes it) read as a kept record under the parent, with the ident
// of the record: what a document keeps of a class no library here knows.
TKOwned<TK_Kolvex> KeptRecord(const QByteArray& Record, TK_Kolvex* Parent);
