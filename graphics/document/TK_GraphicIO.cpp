/*
 * Turns a tree of export groups into the text of an ASCII DXF drawing and saves it. DXFText drives
 * the run: it resets the counters, names the layers, flattens the tree into a container, writes
 * the sections into a body and puts the header in front last. The section writers draw their
 * handles from one shared counter, DXFSoftHandle, so their order decides the numbers.
 * FBlockStructure, read once at the start, decides whether the container holds groups or single
 * elements, and the writers cast its items accordingly.
 */
#include "graphics/document/TK_GraphicIO.h"

#include "core/util/CodePages.h"
#include "core/util/TextConversions.h"
#include "core/util/TextFiles.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/primitives/TK_GrfExport.h"

#include <QtCore/QSet>
#include <QtCore/QTextStream>

#include <algorithm>
#include <initializer_list>

namespace TK_GraphicIO_impl {
namespace {

// A character counts as missing when its encoding comes back as "?". A real question mark cannot
// be mistaken for that, because ASCII has already returned true. Characters above 0xFFFF do not
// fit one QChar and are taken as missing without a try.
bool InSystemCodePage(char32_t c)
{
    if (c < 0x80)
        return true;
    if (c > 0xFFFF)
        return false;
    const QChar ch(static_cast<char16_t>(c));
    return EncodeSystemCodePage(QString(ch)) != QByteArrayLiteral("?");
}

// Walks code points rather than QChars, so a character stored as a surrogate pair gets one
// replacement, not two. replace takes the code point and returns the text to put in its place.
template <typename Replace>
QString MapMissing(const QString& Text, Replace replace)
{
    QString result;
    result.reserve(Text.size());
    for (const char32_t c : Text.toUcs4()) {
        if (InSystemCodePage(c))
            result += QString::fromUcs4(&c, 1);
        else
            result += replace(c);
    }
    return result;
}

// A positive element is a drawn stretch, a negative one a gap; an empty list is a line without a
// pattern.
struct TLineTypeDef {
    const char* Name;
    std::initializer_list<qint32> Elements;
};

const TLineTypeDef kLineTypes[] = {
    {"BYBLOCK", {}},
    {"BYLAYER", {}},
    {"CONTINUOUS", {}},
    {"DASH", {60, -20}},
    {"DOT", {10, -10}},
    {"DASHDOT", {30, -20, 10, -20}},
    {"DASHDOTDOT", {30, -10, 10, -10, 10, -10}},
};

constexpr qsizetype kMaxNameLength = 30;

} // namespace
} // namespace TK_GraphicIO_impl

using namespace TK_GraphicIO_impl;

QString DXFCodePageName(const QString& Name)
{
    return MapMissing(Name, [](char32_t) { return QStringLiteral("_"); });
}

QString DXFCodePageText(const QString& Text)
{
    return MapMissing(Text, [](char32_t c) {
        // If the code page lacks character 0x3B1, arg pads "3b1" to "03b1" and toUpper makes the
        // result "\U+03B1".
        return QStringLiteral("\\U+%1").arg(quint32(c), 4, 16, QLatin1Char('0')).toUpper();
    });
}

void TKClass_GraphicIO::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GraphicLayers>(), ObjGraphicLayers);
    InitKolvexClass(ClassOf<TKClass_GrfExpGroup>(), ObjGrfExpGroup);
}

TKClass_GraphicLayers* TKClass_GraphicIO::GraphicLayers() const
{
    return GetObjectAs<TKClass_GraphicLayers>(ObjGraphicLayers);
}

TKClass_GrfExpGroup* TKClass_GraphicIO::GrfExpGroup() const
{
    return GetObjectAs<TKClass_GrfExpGroup>(ObjGrfExpGroup);
}

void TKClass_GraphicIO::BuildLayerNames()
{
    FLayerNames.clear();
    FLayerOrder.clear();
    // "0" is taken from the start because the LAYER table always writes it itself; a drawing layer
    // of that name becomes "0_1".
    QSet<QString> used{QStringLiteral("0")};
    const TKClass_Layers* layers = GraphicLayers()->Layers();
    for (qsizetype i = 0; i < layers->Count(); ++i) {
        const TKClass_Layer* layer = layers->Layer(i);
        const QString base = DXFCodePageName(layer->DXFName());
        QString name = base;
        // Two layer names may give one identifier; DXF names ignore case.
        for (qint32 n = 1; used.contains(name.toUpper()); ++n) {
            // The suffix goes on base, not on the last attempt, so attempts do not pile up as
            // "_1_2". base is shortened to make room: with 30 characters it keeps 28 before "_1"
            // and 27 before "_10".
            const QString suffix = QStringLiteral("_%1").arg(n);
            name = base.left(kMaxNameLength - suffix.size()) + suffix;
        }
        used.insert(name.toUpper());
        FLayerNames.insert(layer->Number(), name);
        FLayerOrder.append(name);
    }
}

QString TKClass_GraphicIO::DXF_LayerName(qint32 LayerNumber) const
{
    // The fallback "0" is in every LAYER table written here, so an entity with an unknown layer
    // number still refers to a defined layer.
    return FLayerNames.value(LayerNumber, QStringLiteral("0"));
}

void TKClass_GraphicIO::GetLinearExportGroups(QList<TK_Kolvex*>& Container)
{
    // Shared by reference through the whole recursion, so block numbers run on across nested
    // groups and start again at 1 for each call.
    qint32 blockNumber = 0;
    LinearExportGroups(GrfExpGroup(), Container, blockNumber);
}

void TKClass_GraphicIO::LinearExportGroups(const TKClass_GrfExpGroup* Group, QList<TK_Kolvex*>& Container,
                                           qint32& BlockNumber)
{
    const TKClass_GrfExpElements* elements = Group->Elements();
    for (qsizetype i = 0; i < elements->Count(); ++i) {
        TK_Kolvex* item = elements->CollectionItemClass(i);
        if (auto* group = ObjectAs<TKClass_GrfExpGroup>(item)) {
            // An empty group gets no block, no number and no share of the handle count.
            if (group->Elements()->Count() == 0)
                continue;
            if (FBlockStructure) {
                QString base = group->GrfExpBaseInfo()->Name();
                if (base.isEmpty())
                    base = QStringLiteral("KOLVEXGRP");
                // An unnamed group that is the third to become a block starts from "KOLVEXGRP_3".
                // The name is stored on the group because the BLOCK_RECORD table and the BLOCKS
                // section both read it later and must agree.
                group->DXFBlockName =
                    DXFCodePageName(MakeIdentifier30(base + QStringLiteral("_%1").arg(++BlockNumber)));
                Container.append(group);
                // Allows for the handles of one block; its BLOCK_RECORD entry, BLOCK and ENDBLK
                // take three of these.
                HandSeed += 4;
            }
            LinearExportGroups(group, Container, BlockNumber);
        } else if (ObjectAs<TKClass_GrfExpElement>(item)) {
            // Counted in both modes, since the element is written either way. With block structure
            // it is reached through its group and so stays out of the container.
            ++HandSeed;
            if (!FBlockStructure)
                Container.append(item);
        }
    }
}

void TKClass_GraphicIO::DXF_Write_SoftHandle(TKDXFWriter& F)
{
    F.WriteHandle(DXFSoftHandle);
}

void TKClass_GraphicIO::DXF_Write_SoftHandle350(TKDXFWriter& F)
{
    // Writes a reference to an object that comes later in the file and reserves its handle by
    // advancing the counter. The caller must read DXFSoftHandle beforehand to give that object the
    // same number.
    F.WriteString(350, QString::number(DXFSoftHandle, 16).toUpper());
    ++DXFSoftHandle;
}

void TKClass_GraphicIO::DXF_Write_Header(TKDXFWriter& F)
{
    F.WriteString(0, QStringLiteral("SECTION"));
    F.WriteString(2, QStringLiteral("HEADER"));
    F.WriteString(9, QStringLiteral("$ACADVER"));
    F.WriteString(1, QStringLiteral("AC1014"));
    F.WriteString(9, QStringLiteral("$HANDSEED"));
    // HandSeed must be final here, so this header is written after all other sections although it
    // stands before them in the file.
    F.WriteString(5, QString::number(HandSeed, 16).toUpper());
    F.WriteString(9, QStringLiteral("$LIMMIN"));
    F.WritePoint(10, World.WorldX1, World.WorldY1);
    F.WriteString(9, QStringLiteral("$LIMMAX"));
    F.WritePoint(10, World.WorldX2, World.WorldY2);
    F.WriteString(0, QStringLiteral("ENDSEC"));
}

void TKClass_GraphicIO::DXF_Write_TableHead(TKDXFWriter& F, const QString& Name)
{
    F.WriteString(0, QStringLiteral("TABLE"));
    F.WriteString(2, Name);
    DXF_Write_SoftHandle(F);
    F.WriteString(100, QStringLiteral("AcDbSymbolTable"));
}

void TKClass_GraphicIO::DXF_Write_EmptyTable(TKDXFWriter& F, const QString& Name)
{
    DXF_Write_TableHead(F, Name);
    F.WriteString(0, QStringLiteral("ENDTAB"));
}

void TKClass_GraphicIO::DXF_Write_Table_LTYPE(TKDXFWriter& F)
{
    DXF_Write_TableHead(F, QStringLiteral("LTYPE"));
    for (const TLineTypeDef& type : kLineTypes) {
        F.WriteString(0, QStringLiteral("LTYPE"));
        DXF_Write_SoftHandle(F);
        F.WriteString(100, QStringLiteral("AcDbSymbolTableRecord"));
        F.WriteString(100, QStringLiteral("AcDbLinetypeTableRecord"));
        F.WriteString(2, QString::fromLatin1(type.Name));
        F.WriteInt(70, 0);
        F.WriteString(3, QString());
        F.WriteInt(72, 65);
        F.WriteInt(73, qint64(type.Elements.size()));
        // The pattern length adds up gaps as well as dashes: DASHDOT gives 30 + 20 + 10 + 20 = 80,
        // while the signed values would cancel out to 0.
        qint32 total = 0;
        for (const qint32 length : type.Elements)
            total += std::abs(length);
        F.WriteScaled(40, total);
        for (const qint32 length : type.Elements) {
            F.WriteScaled(49, length);
            F.WriteInt(74, 0);
        }
    }
    F.WriteString(0, QStringLiteral("ENDTAB"));
}

void TKClass_GraphicIO::DXF_Write_Table_LAYER(TKDXFWriter& F)
{
    DXF_Write_TableHead(F, QStringLiteral("LAYER"));
    // FLayerOrder keeps the order of the drawing layers, which the map, sorted by layer number,
    // would lose. "0" cannot appear twice because BuildLayerNames reserved it.
    QList<QString> names{QStringLiteral("0")};
    names += FLayerOrder;
    for (const QString& name : names) {
        F.WriteString(0, QStringLiteral("LAYER"));
        DXF_Write_SoftHandle(F);
        F.WriteString(100, QStringLiteral("AcDbSymbolTableRecord"));
        F.WriteString(100, QStringLiteral("AcDbLayerTableRecord"));
        F.WriteString(2, name);
        F.WriteInt(70, 0);
        F.WriteInt(62, 7);
        F.WriteString(6, QStringLiteral("CONTINUOUS"));
    }
    F.WriteString(0, QStringLiteral("ENDTAB"));
}

void TKClass_GraphicIO::DXF_Write_Table_APPID(TKDXFWriter& F)
{
    DXF_Write_TableHead(F, QStringLiteral("APPID"));
    F.WriteString(0, QStringLiteral("APPID"));
    DXF_Write_SoftHandle(F);
    F.WriteString(100, QStringLiteral("AcDbSymbolTableRecord"));
    F.WriteString(100, QStringLiteral("AcDbRegAppTableRecord"));
    F.WriteString(2, QStringLiteral("ACAD"));
    F.WriteInt(70, 0);
    F.WriteString(0, QStringLiteral("ENDTAB"));
}

void TKClass_GraphicIO::DXF_Write_Table_BLOCK_RECORD(TKDXFWriter& F, const QList<TK_Kolvex*>& Container)
{
    DXF_Write_TableHead(F, QStringLiteral("BLOCK_RECORD"));
    QList<QString> names{QStringLiteral("*MODEL_SPACE"), QStringLiteral("*PAPER_SPACE")};
    // The cast is used without a test: with block structure LinearExportGroups appends nothing but
    // groups. These names must match those written by DXF_Write_Blocks.
    if (FBlockStructure)
        for (TK_Kolvex* item : Container)
            names.append(ObjectAs<TKClass_GrfExpGroup>(item)->DXFBlockName);
    for (const QString& name : names) {
        F.WriteString(0, QStringLiteral("BLOCK_RECORD"));
        DXF_Write_SoftHandle(F);
        F.WriteString(100, QStringLiteral("AcDbSymbolTableRecord"));
        F.WriteString(100, QStringLiteral("AcDbBlockTableRecord"));
        F.WriteString(2, name);
    }
    F.WriteString(0, QStringLiteral("ENDTAB"));
}

void TKClass_GraphicIO::DXF_Write_Tables(TKDXFWriter& F, const QList<TK_Kolvex*>& Container)
{
    F.WriteString(0, QStringLiteral("SECTION"));
    F.WriteString(2, QStringLiteral("TABLES"));
    DXF_Write_EmptyTable(F, QStringLiteral("VPORT"));
    DXF_Write_Table_LTYPE(F);
    DXF_Write_Table_LAYER(F);
    DXF_Write_EmptyTable(F, QStringLiteral("STYLE"));
    DXF_Write_EmptyTable(F, QStringLiteral("VIEW"));
    DXF_Write_EmptyTable(F, QStringLiteral("UCS"));
    DXF_Write_Table_APPID(F);
    DXF_Write_EmptyTable(F, QStringLiteral("DIMSTYLE"));
    DXF_Write_Table_BLOCK_RECORD(F, Container);
    F.WriteString(0, QStringLiteral("ENDSEC"));
}

// Leaves the block open. A caller may add further values and entities, and must then close it with
// DXF_Write_BlockEnd on the same layer.
void TKClass_GraphicIO::DXF_Write_BlockBegin(TKDXFWriter& F, const QString& Name, const QString& Layer)
{
    F.WriteString(0, QStringLiteral("BLOCK"));
    DXF_Write_SoftHandle(F);
    F.WriteString(100, QStringLiteral("AcDbEntity"));
    F.WriteString(8, Layer);
    F.WriteString(100, QStringLiteral("AcDbBlockBegin"));
    F.WriteString(2, Name);
    F.WriteInt(70, 0);
}

void TKClass_GraphicIO::DXF_Write_BlockEnd(TKDXFWriter& F, const QString& Layer)
{
    F.WriteString(0, QStringLiteral("ENDBLK"));
    DXF_Write_SoftHandle(F);
    F.WriteString(100, QStringLiteral("AcDbEntity"));
    F.WriteString(8, Layer);
    F.WriteString(100, QStringLiteral("AcDbBlockEnd"));
}

void TKClass_GraphicIO::DXF_Write_Blocks(TKDXFWriter& F, const QList<TK_Kolvex*>& Container)
{
    F.WriteString(0, QStringLiteral("SECTION"));
    F.WriteString(2, QStringLiteral("BLOCKS"));
    // Both spaces are written as empty blocks; the drawing's content goes to the ENTITIES section.
    for (const QString& space : {QStringLiteral("*MODEL_SPACE"), QStringLiteral("*PAPER_SPACE")}) {
        DXF_Write_BlockBegin(F, space, QStringLiteral("0"));
        DXF_Write_BlockEnd(F, QStringLiteral("0"));
    }
    if (FBlockStructure) {
        const auto layerName = [this](quint8 layer) { return DXF_LayerName(layer); };
        for (TK_Kolvex* item : Container) {
            const auto* group = ObjectAs<TKClass_GrfExpGroup>(item);
            const QString layer = DXF_LayerName(group->GrfExpBaseInfo()->Layer());
            DXF_Write_BlockBegin(F, group->DXFBlockName, layer);
            F.WriteInt(10, 0);
            F.WriteInt(20, 0);
            F.WriteInt(30, 0);
            F.WriteString(3, group->DXFBlockName);
            // Takes the handle counter along, so the elements number themselves on from the BLOCK
            // before them and ENDBLK continues after the last one.
            group->DXF_WriteElements(layerName, World, F, DXFSoftHandle);
            DXF_Write_BlockEnd(F, layer);
        }
    }
    F.WriteString(0, QStringLiteral("ENDSEC"));
}

void TKClass_GraphicIO::DXF_Write_Entities(TKDXFWriter& F, const QList<TK_Kolvex*>& Container)
{
    F.WriteString(0, QStringLiteral("SECTION"));
    F.WriteString(2, QStringLiteral("ENTITIES"));
    // With block structure the root group writes the entities and the container is not needed; the
    // root itself is never in it. Without, the container holds the plain elements of all levels,
    // each written directly.
    if (FBlockStructure) {
        GrfExpGroup()->DXF_WriteElements([this](quint8 layer) { return DXF_LayerName(layer); }, World, F,
                                         DXFSoftHandle);
    } else {
        for (TK_Kolvex* item : Container) {
            const auto* element = ObjectAs<TKClass_GrfExpElement>(item);
            element->DXF_Write(DXF_LayerName(element->GrfExpBaseInfo()->Layer()), World, F, DXFSoftHandle);
        }
    }
    F.WriteString(0, QStringLiteral("ENDSEC"));
}

void TKClass_GraphicIO::DXF_Write_OBJECTS(TKDXFWriter& F)
{
    F.WriteString(0, QStringLiteral("SECTION"));
    F.WriteString(2, QStringLiteral("OBJECTS"));
    F.WriteString(0, QStringLiteral("DICTIONARY"));
    DXF_Write_SoftHandle(F);
    F.WriteString(100, QStringLiteral("AcDbDictionary"));
    // Read before the reference is written, as that advances the counter. With the counter at 200,
    // h1 is 200 and h2 is 201; the two dictionaries below then carry C8 and C9 as their own
    // handles, matching the references.
    const quint32 h1 = DXFSoftHandle;
    F.WriteString(3, QStringLiteral("ACAD_GROUP"));
    DXF_Write_SoftHandle350(F);
    const quint32 h2 = DXFSoftHandle;
    F.WriteString(3, QStringLiteral("ACAD_MLINESTYLE"));
    DXF_Write_SoftHandle350(F);
    for (const quint32 h : {h1, h2}) {
        F.WriteString(0, QStringLiteral("DICTIONARY"));
        F.WriteString(5, QString::number(h, 16).toUpper());
        F.WriteString(100, QStringLiteral("AcDbDictionary"));
    }
    F.WriteString(0, QStringLiteral("ENDSEC"));
}

QString TKClass_GraphicIO::DXFText()
{
    // Has to be set before the groups are collected, because it decides what the container holds
    // and how handles are counted.
    FBlockStructure = DXFExportOptions().DXFExportBlockStructure();
    DXFSoftHandle = 100;
    // Reset before GetLinearExportGroups, which adds to it; otherwise a second export would count
    // on from the first.
    HandSeed = 100;
    BuildLayerNames();
    QList<TK_Kolvex*> container;
    GetLinearExportGroups(container);
    // Adds one handle for each layer and a fixed allowance for the rest. Three plain elements and
    // two layers without block structure give 100 + 3 + 2 + 60 = 165.
    HandSeed += quint32(GraphicLayers()->Layers()->Count()) + 10 + 50;

    // The sections after the header first: an entity writer may take several handles, and the
    // seed must lie above every handle used.
    QString body;
    {
        QTextStream stream(&body);
        TKDXFWriter writer(stream);
        DXF_Write_Tables(writer, container);
        DXF_Write_Blocks(writer, container);
        DXF_Write_Entities(writer, container);
        DXF_Write_OBJECTS(writer);
        writer.WriteString(0, QStringLiteral("EOF"));
        stream.flush();
    }
    // DXFSoftHandle is now the next free handle. If the writers took more than the estimate, it
    // replaces the estimate as the seed.
    HandSeed = std::max(HandSeed, DXFSoftHandle);
    QString head;
    {
        QTextStream stream(&head);
        TKDXFWriter writer(stream);
        DXF_Write_Header(writer);
        stream.flush();
    }
    // Covers the whole text in one pass. Layer and block names come through unchanged, since
    // DXFCodePageName has already replaced what the code page lacks.
    return DXFCodePageText(head + body);
}

void TKClass_GraphicIO::ExportToDXF(const QString& FileName)
{
    SaveTextFile(FileName, DXFText());
}
