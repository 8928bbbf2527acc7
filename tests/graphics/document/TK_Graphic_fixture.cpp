/*
 * Moves documents through memory buffers, builds class-stream records byte by byte and supplies a
 * probe element that observes loading and can stop a save. SetUp and TearDown reset the shared
 * document state around a test, so flags and counters do not leak into the next one. The
 * StreamBytes calls chain and append little-endian data in call order; KeptRecord turns such bytes
 * into a kept object.
 */
#include "tests/graphics/document/TK_Graphic_fixture.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexKept.h"
#include "core/model/TK_Property.h"
#include "core/model/TK_Stream.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/KolvexGraphicDocumentState.h"
#include "graphics/document/TK_GraphicBasic.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>

#include <stdexcept>

void RecordingGraphicSink::SendGraphicNotification(quint16 Code, qintptr Argument)
{
    Calls << QStringLiteral("send %1 %2").arg(Code).arg(Argument);
}

void RecordingGraphicSink::PostGraphicNotification(quint16 Code, qintptr Argument)
{
    Calls << QStringLiteral("post %1 %2").arg(Code).arg(Argument);
}

void TKClass_ProbeElement::InitProperties()
{
    TKClass_GraphicElementar::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
    // A later run overwrites the flag, so with several probes the last schema run decides the
    // value.
    SawLoading = GraphicDocumentState().GraphicLoading();
}

void TKClass_ProbeElement::BeforeTKStore()
{
    TKClass_GraphicElementar::BeforeTKStore();
    // Throwing here aborts a save that is already under way. The flag is static and stays set
    // until a test or the next SetUp clears it.
    if (Refuse)
        throw std::runtime_error("refused");
}

void GraphicFixture::SetUp()
{
    GraphicsDocumentFixture::SetUp();
    // A fatal assertion leaves this function only; a derived SetUp carries on after its call to
    // it.
    ASSERT_TRUE(Folder.isValid());
    GraphicDocumentState().Reset();
    TKClass_ProbeElement::Refuse = false;
    TKClass_ProbeElement::SawLoading = false;
}

void GraphicFixture::TearDown()
{
    GraphicDocumentState().Reset();
    GraphicsDocumentFixture::TearDown();
}

void GraphicFixture::RegisterClasses()
{
    GraphicsDocumentFixture::RegisterClasses();
    RegisterModelClass<TKClass_ProbeElement>(ProbeElementTestClassID);
}

QByteArray GraphicFixture::ReadFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty array as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void GraphicFixture::WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray GraphicFixture::Saved(TKClass_Graphic& document)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    document.SaveKolvexClassToStream(&buffer);
    return bytes;
}

TKOwned<TKClass_Graphic> GraphicFixture::Loaded(const QByteArray& bytes)
{
    TKOwned<TKClass_Graphic> document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    // QBuffer needs a mutable array, so the const input is copied first.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    document->LoadKolvexClassFromStream(&buffer);
    return document;
}

// ---------------------------------------------------------------------------------------------

StreamBytes& StreamBytes::Header(const QByteArray& identifier, quint8 major, quint8 minor)
{
    // 3000 is stored as B8 0B. A 15-character identifier adds 0F 00 and its text, which puts the
    // version bytes at offsets 19 and 20.
    Word(3000);
    Word(quint16(identifier.size()));
    FBytes.append(identifier);
    Byte(major);
    Byte(minor);
    return *this;
}

StreamBytes& StreamBytes::Object(quint8 ident, quint16 classId, qint32 children)
{
    // The caller must append as many child records as it announces; nothing here counts them.
    // Object(0, 135, 1) gives 01 00 87 00 01 00 00 00.
    Byte(1);
    Byte(ident);
    Word(classId);
    Int(children);
    return *this;
}

StreamBytes& StreamBytes::Text(quint8 ident, const QString& text)
{
    Byte(TK_PropertyString::TypeCode);
    Byte(ident);
    // The count is in bytes, two per UTF-16 unit: "scene" is announced as 10.
    Int(qint32(text.size() * 2));
    for (const QChar c : text)
        Word(c.unicode());
    return *this;
}

StreamBytes& StreamBytes::AnsiText(quint8 ident, const QByteArray& text)
{
    // Same type code as Text but a 16-bit length, so a reader can tell the two forms apart only by
    // the version in the header.
    Byte(TK_PropertyString::TypeCode);
    Byte(ident);
    Word(quint16(text.size()));
    FBytes.append(text);
    return *this;
}

StreamBytes& StreamBytes::Int32(quint8 ident, qint32 value)
{
    Byte(TK_PropertyInt32::TypeCode);
    Byte(ident);
    Int(value);
    return *this;
}

StreamBytes& StreamBytes::Raw(const QByteArray& bytes)
{
    FBytes.append(bytes);
    return *this;
}

void StreamBytes::Word(quint16 v)
{
    Byte(quint8(v & 0xFF));
    Byte(quint8(v >> 8));
}

void StreamBytes::Int(qint32 v)
{
    const auto u = quint32(v);
    for (int i = 0; i < 4; ++i)
        Byte(quint8(u >> (8 * i)));
}

TKOwned<TK_Kolvex> KeptRecord(const QByteArray& Record, TK_Kolvex* Parent)
{
    // Drops the leading type byte that Object() writes; LoadItem gets the record from its ident
    // on.
    QByteArray bytes = Record.mid(1);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TSReader reader(&buffer);
    const TKOwned<TK_KolvexLoaded> loaded = TK_Kolvex::CreateShell<TK_KolvexLoaded>(nullptr);
    loaded->LoadItem(reader);
    TKOwned<TK_Kolvex> object = TK_Kolvex::CreateLoaded(ClassOf<TK_KolvexKept>(), loaded.get(), Parent);
    object->Ident = loaded->Ident;
    return object;
}
