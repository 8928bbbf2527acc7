/*
 * Feeds old graphic streams to the readers and checks the objects that come out field by field.
 * The bytes come from stored fixture files or are built on the spot with TOldBytes and
 * TOldGraphicWriter, whose constants are the expected values here, so both sides change together.
 * A complete file carries a header that sets the graphic version while it is read, but a bare
 * element has none and needs SetGraphVersion first. The later tests enter through
 * LoadOldOrClassStream and also check what the readers share: error lines, text mode, version
 * records and the scene flag.
 */
#include "core/legacy/KL3_GraphicDocuments.h"

#include "core/model/TK_KolvexStream.h"
#include "tests/core/legacy/KL3_Graphic_fixture.h"

#include <QtCore/QBuffer>

namespace KL3_GraphicDocuments_test {
namespace {

// Neighbouring entries lie on both sides of each threshold on which the fixture writer tests FLo:
// above 1, 3, 7, 8, 9, 10, 12, 13 and 14. A new version branch in the writer needs a version on
// each side of it here. For example, 9 writes 16-bit coordinates and 10 writes 32-bit ones.
const int kGraphVersions[] = {1, 7, 8, 9, 10, 12, 13, 14, 15};

class GraphicDocumentTest : public OldStreamFixture {
protected:
    // Bytes of a single element hold no header, so the reader takes their layout from this shared
    // record. Call it before ReadWhole on such bytes; a version left by an earlier read would
    // change field widths and shift all that follows.
    static void SetGraphVersion(int lo)
    {
        OldStreamRecord(osf_Graphic).STM_LVHi = 0;
        OldStreamRecord(osf_Graphic).STM_LVLo = static_cast<quint8>(lo);
    }
    // Reads one obj of the bytes in text mode 0; every byte must be consumed.
    template <class T>
    static TKOwned<T> ReadWhole(const QByteArray& bytes)
    {
        // QBuffer takes a pointer to a non-const array and reads from it directly, so the copy has
        // to outlive the buffer.
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        // The guard has to stand before Get, since the strings of the object are read under text
        // mode 0.
        TStreamTextModeGuard mode(0);
        TSReader reader(&buffer);
        TKOwned<TSObject> object(reader.Get());
        // A field read with the wrong width can still give a plausible object. The leftover count
        // exposes a short read even when the values checked later happen to match.
        EXPECT_EQ(reader.Remaining(), 0) << "bytes left after the object";
        T* typed = ObjectAs<T>(object.get());
        EXPECT_TRUE(typed) << "not a " << T::StaticClass().ClassName().toStdString();
        // Both pointers name the same object, so the untyped owner has to let go before the typed
        // one takes over, or it would be deleted twice. After a failed cast the untyped owner
        // keeps the object and the caller gets an empty result.
        if (typed)
            object.release();
        return TKOwned<T>(typed);
    }
    // The header inside the file sets the graphic version, so callers need no SetGraphVersion
    // before this.
    static TKOwned<TKL_Coll> Document(int lo) { return ReadWhole<TKL_Coll>(LegacyFixture(QStringLiteral("kgf_0_%1.kgf").arg(lo))); }
};

TEST_F(GraphicDocumentTest, FixturesMatchTheirGenerators)
{
    // Ties the stored files to the writer: when a writer method emits other bytes, this test
    // points at the file that no longer agrees, before the reading tests become hard to interpret.
    for (const int lo : kGraphVersions)
        ExpectLegacyFixture(QStringLiteral("kgf_0_%1.kgf").arg(lo), OldGraphicFile(lo));
    ExpectLegacyFixture(QStringLiteral("klo_0_15.klo"), OldGraphicFile(15, true));
    ExpectLegacyFixture(QStringLiteral("kll_0_12.kll"), OldLayoutListFile(12));
    ExpectLegacyFixture(QStringLiteral("kll_0_13.kll"), OldLayoutListFile(13));
}

TEST_F(GraphicDocumentTest, DocumentLoadsIntoTheOldTree)
{
    auto document = Document(15);
    ASSERT_TRUE(document);
    EXPECT_EQ(OldStreamLVLo(osf_Graphic), 15);
    EXPECT_EQ(document->Precision, 2);
    EXPECT_EQ(document->LListID, 7);
    EXPECT_EQ(document->LayoutType, 0);
    EXPECT_EQ(document->LongName, QStringLiteral("Lageplan Nord"));
    EXPECT_EQ(document->ActLayer, 1);
    EXPECT_FALSE(document->IsInserted);
    ASSERT_EQ(document->Count(), 13);
    // The order is that in which TOldGraphicWriter::Document writes its thirteen top-level
    // objects: the mixed group, eight wrappers of one element, the column group and three items
    // that the conversion drops.
    const TKL_OType kinds[] = {KLOT_EGroup, KLOT_Rectangle, KLOT_Ellipse, KLOT_Circle, KLOT_Text, KLOT_Line, KLOT_PolyLine,
                               KLOT_Picture, KLOT_Symbol, KLOT_SObjectFrame, KLOT_KGL, KLOT_SCText, KLOT_ERectangle};
    for (qsizetype i = 0; i < document->Count(); ++i)
        EXPECT_EQ(document->Item(i)->Ident, kinds[i]) << i;

    // The group holds one element of every simple kind and a nested group.
    const auto* group = ObjectAs<TKLO_EGroup>(document->Item(0));
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->WantSel);
    EXPECT_EQ(group->OriMinXWide, 11);
    EXPECT_EQ(group->OriMinYWide, 12);
    ASSERT_EQ(group->ElementCount(), 13);
    // TKLO_EKGL stands twice because the writer emits one chart with a time line and one without;
    // both have the same element class and differ only in the chart object inside.
    const char* classes[] = {"TKLO_ERectangle", "TKLO_EEllipse", "TKLO_ECircle", "TKLO_ELine", "TKLO_EPolyline",
                             "TKLO_EText", "TKLO_ESCText", "TKLO_EPicture", "TKLO_ESymbol", "TKLO_EVarPict",
                             "TKLO_EKGL", "TKLO_EKGL", "TKLO_EGroup"};
    for (qsizetype i = 0; i < group->ElementCount(); ++i)
        EXPECT_EQ(group->Element(i)->ClassName(), QString::fromLatin1(classes[i])) << i;

    const auto* rectangle = ObjectAs<TKLO_ERectangle>(group->Element(0));
    EXPECT_EQ(rectangle->RXPos, 1.25);
    EXPECT_EQ(rectangle->RYPos, -2.5);
    EXPECT_EQ(rectangle->ObjAngle, 90);
    EXPECT_EQ(rectangle->GroupRect, (TKRect{10, 20, 300, 400}));
    EXPECT_TRUE(rectangle->Selecte);
    // The two bytes differ, so a swapped byte order would give 0x0201 and fail.
    EXPECT_EQ(rectangle->Style, 0x0102);
    EXPECT_EQ(rectangle->Layer, 3);
    EXPECT_EQ(rectangle->XPosAbs, 15);  // group rectangle's left edge plus XPos
    // The same rule for the top edge: 20 plus YPos -7 gives 13.
    EXPECT_EQ(rectangle->YPosAbs, 13);
    EXPECT_EQ(rectangle->RXWide, 10.5);
    EXPECT_EQ(rectangle->MinXWide, -3);
    EXPECT_EQ(rectangle->DrawParam.SignTab, QStringLiteral("ZOZA"));
    const auto* circle = ObjectAs<TKLO_ECircle>(group->Element(2));
    EXPECT_EQ(circle->Radius, 25);
    EXPECT_EQ(circle->RRadius, 2.5);
    EXPECT_EQ(circle->MinRadius, 3);
    const auto* polyline = ObjectAs<TKLO_EPolyline>(group->Element(4));
    ASSERT_EQ(polyline->PointCount(), 2);
    // The writer gives point i the integers i + 1 and -(i + 1) and the reals i + 0.5 and i - 0.5,
    // so the point at index 1 has 2, -2 and 1.5.
    EXPECT_EQ(polyline->Point(1)->X, 2);
    EXPECT_EQ(polyline->Point(1)->Y, -2);
    EXPECT_EQ(polyline->Point(1)->RX, 1.5);
    // From 0.14 on the writer puts an explicit empty object here, which has to come back as a null
    // pointer and still be consumed.
    EXPECT_EQ(polyline->AttrDS, nullptr);
    EXPECT_EQ(ObjectAs<TKLO_EText>(group->Element(6))->TextParam.TheText, QStringLiteral("Titel"));
    const auto* picture = ObjectAs<TKLO_EPicture>(group->Element(7));
    ASSERT_TRUE(picture->PictParam.AnBitmap);
    EXPECT_EQ(picture->PictParam.AnBitmap->FImage, QByteArray("BMP"));
    EXPECT_EQ(ObjectAs<TKLO_ESymbol>(group->Element(8))->DrawParam.SymbNr, 12);
    EXPECT_EQ(ObjectAs<TKLO_ESymbol>(group->Element(8))->MinXWide, 6);
    const auto* varPict = ObjectAs<TKLO_EVarPict>(group->Element(9));
    EXPECT_EQ(varPict->VarPictParam.TheVar, QStringLiteral("$BILD$"));
    EXPECT_EQ(varPict->VarPictParam.TXWhat, TWB_WhatText::Klartext);
    EXPECT_EQ(varPict->VarPictParam.ImageLayer, 3);
    EXPECT_TRUE(varPict->VarPictParam.PrintIcon);
    const auto* chart = ObjectAs<TKLO_EKGL>(group->Element(10));
    EXPECT_EQ(chart->GRFChartParam.GRFChartType, grf_KGLChart);
    // Element 10 was written with a time line and therefore as stream class 3556, which is this
    // chart class.
    EXPECT_TRUE(ObjectAs<TCTO_KDZeitreihe>(chart->GRFChartParam.GRFChart.get()));

    // Layers sorted by name, units by descending factor, the page projection.
    ASSERT_TRUE(document->GraphLayer);
    ASSERT_EQ(document->GraphLayer->Count(), 2);
    EXPECT_EQ(document->GraphLayer->Item(0)->Name, QStringLiteral("Basis"));
    EXPECT_TRUE(document->GraphLayer->Item(0)->IsVisible());
    EXPECT_FALSE(document->GraphLayer->Item(1)->IsVisible());
    EXPECT_EQ(document->GraphLayer->Item(1)->ObjCount, 2);
    qsizetype index = -1;
    EXPECT_TRUE(document->GraphLayer->Search(QStringLiteral("Text"), index));
    EXPECT_EQ(index, 1);
    // The search is case-sensitive: "Text" is found at index 1, "text" is not.
    EXPECT_FALSE(document->GraphLayer->Search(QStringLiteral("text"), index));
    ASSERT_TRUE(document->PrjSystem);
    const TKLO_PrjSystem& projection = *document->PrjSystem;
    EXPECT_EQ(projection.PrjParams.PapX, -15);
    EXPECT_EQ(projection.PrjParams.WldX, 3500000.25);
    EXPECT_EQ(projection.PrjParams.WldY, 5600000.5);
    EXPECT_TRUE(projection.PrjParams.ToRight);
    EXPECT_FALSE(projection.PrjParams.ToDown);
    EXPECT_EQ(projection.PageParams.PageFormat, 4);
    EXPECT_EQ(projection.PageParams.PageFX, 2100);
    EXPECT_EQ(projection.PageParams.PageFY, 2970);
    EXPECT_EQ(projection.DefFaktor, 0.001);
    EXPECT_EQ(projection.DefUnit, QStringLiteral("m"));
    ASSERT_EQ(projection.PosUnits->Count(), 2);
    EXPECT_EQ(projection.PosUnits->Item(0)->ProjectionUnitName, QStringLiteral("km"));
    auto* unit = new TKLO_Unit();
    unit->Faktor = 10.0;
    projection.PosUnits->Insert(unit);  // between 1000 and 1
    EXPECT_EQ(projection.PosUnits->Item(1), unit);
    EXPECT_EQ(projection.SizeUnits->Item(0)->Faktor, 0.01);

    ASSERT_TRUE(document->SchnittParams);
    EXPECT_TRUE(document->SchnittParams->BrgList);
    ASSERT_TRUE(document->PlanParams);
    EXPECT_TRUE(document->PlanParams->BrgList);
    ASSERT_TRUE(ObjectAs<TInt16Obj>(document->AttributeDef.get()));
    EXPECT_EQ(ObjectAs<TInt16Obj>(document->AttributeDef.get())->Wert, 99);
}

// Every version of the fixtures reads to its last byte; the fields the versions add are there
// from their version on and take their defaults before.
TEST_F(GraphicDocumentTest, VersionBranchesOfTheDocument)
{
    // No version is set by hand; each file brings its own through its header, and the next pass
    // replaces it.
    for (const int lo : kGraphVersions) {
        SCOPED_TRACE(lo);
        auto document = Document(lo);
        ASSERT_TRUE(document);
        ASSERT_EQ(document->Count(), 13);
        // Always a section and a plan object; empty (as if new) before their versions.
        ASSERT_TRUE(document->SchnittParams);
        ASSERT_TRUE(document->PlanParams);
        // At 0.1 the file holds no section at all, yet the object exists with a null list and a
        // scale of 0. Callers can therefore use SchnittParams without a null check but have to
        // test BrgList.
        EXPECT_EQ(document->SchnittParams->BrgList != nullptr, lo > 1);
        EXPECT_EQ(document->SchnittParams->HorScale, lo > 1 ? 250.0 : 0.0);
        EXPECT_EQ(document->PlanParams->BrgList != nullptr, lo > 3);
        EXPECT_EQ(document->PlanParams->MapScale, lo > 3 ? 2500.0 : 0.0);
        EXPECT_EQ(document->AttributeDef != nullptr, lo > 13);
        // Lines carry attribute data from 0.14 on.
        const auto* group = ObjectAs<TKLO_EGroup>(document->Item(0));
        const auto* line = ObjectAs<TKLO_ELine>(group->Element(3));
        ASSERT_TRUE(line);
        // The pen index comes right after the position, size and minimum fields, so reading 9 also
        // shows that each field before it had the right width.
        EXPECT_EQ(line->DrawParam.PenInd, 9);
        EXPECT_EQ(line->AttrDS != nullptr, lo > 13);
        if (lo > 13)
            EXPECT_EQ(ObjectAs<TInt16Obj>(line->AttrDS.get())->Wert, 21);
        // The same positions in 16 and 32 bits.
        EXPECT_EQ(line->XPos, 5);
        EXPECT_EQ(line->YPos, -7);
        EXPECT_EQ(line->GroupRect, (TKRect{10, 20, 300, 400}));
        EXPECT_EQ(document->PrjSystem->PrjParams.PapX, -15);
        EXPECT_EQ(document->PrjSystem->PageParams.PageFY, 2970);
    }
}

// A standalone element of each base, written for graph version 0.9 (16 bits) and 0.10 (32 bits),
// with values that need the width they have.
TEST_F(GraphicDocumentTest, PositionsSizesAndRectanglesSwitchWidthAtVersion10)
{
    // The first row uses the limits of a signed 16-bit value, -32768 and 32767. The second uses
    // numbers such as 70000 and 40000 that would be cut if even one field were still read in 16
    // bits.
    const struct {
        int lo;
        qint64 x, y, xw, minWide;
        // The sums are base record, size fields and fill. At 0.9 the base takes 35 bytes; at 0.10
        // two positions and four rectangle edges grow by 2 bytes each, which makes 47. The sizes
        // go from 20 to 24 for a rectangle, whose minimum stays at 16 bits, and to 28 for an
        // ellipse, whose minimum grows as well. The fill is 49 in both.
        int rectangleSize, ellipseSize;  // bytes of the records after the stream id
    } cases[] = {
        {9, -7, -32768, 32767, -2, 35 + 20 + 49, 35 + 20 + 49},
        {10, 70000, -2000000, 40000, -70000, 47 + 24 + 49, 47 + 28 + 49},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lo);
        // The reader's version and the writer's c.lo are set apart from each other and have to
        // agree, as nothing in these bytes states the version.
        SetGraphVersion(c.lo);
        TOldBytes rectangleBytes;
        TOldGraphicWriter rect(rectangleBytes, c.lo);
        // The id goes straight into the byte buffer and the writer appends to that same buffer, so
        // the order of the calls is the order in the stream.
        rectangleBytes.Obj(3012);
        rect.BaseRect({5, c.x, c.y, c.xw, c.xw}, -3, 4);
        rect.BaseFill();
        // The 2 is the stream id that Obj puts before the record.
        EXPECT_EQ(rectangleBytes.Data().size(), 2 + c.rectangleSize);
        auto rectangle = ReadWhole<TKLO_ERectangle>(rectangleBytes);
        ASSERT_TRUE(rectangle);
        EXPECT_EQ(rectangle->XPos, c.x);
        EXPECT_EQ(rectangle->YPos, c.y);
        EXPECT_EQ(rectangle->XWide, c.xw);
        // 10 is the left edge that the writer gives each group rectangle, so the rows expect 3 and
        // 70010.
        EXPECT_EQ(rectangle->XPosAbs, 10 + c.x);
        EXPECT_EQ(rectangle->MinXWide, -3);  // 16 bits in both
        EXPECT_EQ(rectangle->MinYWide, 4);

        TOldBytes ellipseBytes;
        TOldGraphicWriter ellipse(ellipseBytes, c.lo);
        ellipseBytes.Obj(3013);
        ellipse.BaseEllipse({7, c.x, c.y, c.xw, c.xw}, c.minWide, c.minWide);
        ellipse.BaseFill();
        EXPECT_EQ(ellipseBytes.Data().size(), 2 + c.ellipseSize);
        auto read = ReadWhole<TKLO_EEllipse>(ellipseBytes);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->MinXWide, c.minWide);  // follows the switch
        EXPECT_EQ(read->YWide, c.xw);

        TOldBytes pgBytes;
        TOldGraphicWriter pg(pgBytes, c.lo);
        pgBytes.Obj(3050);
        pg.PGElement({3, c.x, c.y});
        auto column = ReadWhole<TKLO_PGElement>(pgBytes);
        ASSERT_TRUE(column);
        EXPECT_EQ(column->InnRect, (TKRect{1, 2, 3, 4}));
        EXPECT_EQ(column->GOKBeg, -50);
        EXPECT_TRUE(column->FirstPSet);
    }
    // The reading functions over 16 and 32 bits.
    TOldBytes bytes;
    // Five 16-bit values and then the same shape in 32 bits, 30 bytes in all. Each group is one
    // coordinate followed by left, top, right and bottom.
    bytes.I16(-2).I16(1).I16(2).I16(-3).I16(4).I32(-70000).I32(1).I32(2).I32(3).I32(4);
    QByteArray copy = bytes.Data();
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    TSReader reader(&buffer);
    // These functions get the version as an argument, so the two widths can follow each other in
    // one stream without touching the shared record.
    EXPECT_EQ(ReadGraphInt(reader, {0, 9}), -2);
    EXPECT_EQ(ReadGraphRect(reader, {0, 9}), (TKRect{1, 2, -3, 4}));
    EXPECT_EQ(ReadGraphInt(reader, {0, 10}), -70000);
    EXPECT_EQ(ReadGraphRect(reader, {0, 10}), (TKRect{1, 2, 3, 4}));
    EXPECT_EQ(reader.Remaining(), 0);
    EXPECT_FALSE(GraphCoordinatesWide({0, 9}));
    EXPECT_TRUE(GraphCoordinatesWide({0, 10}));
    // The high number counts before the low one. Looking at the low number alone would take 1.0
    // for older than 0.10 and choose 16 bits.
    EXPECT_TRUE(GraphCoordinatesWide({1, 0}));
}

TEST_F(GraphicDocumentTest, AbsolutePositionWrapsIn32Bits)
{
    SetGraphVersion(15);
    TOldBytes b;
    // Spelled out by hand because the writer's base record has a fixed rectangle. Here the left
    // edge is 1 and the top edge -1, each pushing its position just past a 32-bit limit:
    // 0x7FFFFFFF + 1 becomes the smallest value, and the smallest value - 1 becomes 0x7FFFFFFF.
    // Signed overflow is undefined in C++, so code that computes these sums can't leave the wrap
    // to plain int addition.
    b.Obj(3010).U8(3).I32(0x7FFFFFFF).I32(-0x7FFFFFFF - 1).Real48(0).Real48(0).I16(0);
    b.I32(1).I32(-1).I32(0).I32(0).Bool(false).U16(0).U8(0).Zeros(4);
    auto element = ReadWhole<TKLO_EBasis>(b);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->XPosAbs, -0x7FFFFFFF - 1);
    EXPECT_EQ(element->YPosAbs, 0x7FFFFFFF);
}

TEST_F(GraphicDocumentTest, EmbeddedDocumentIsMarkedInserted)
{
    SetGraphVersion(15);
    TOldBytes b;
    TOldGraphicWriter writer(b, 15);
    b.Obj(3019);
    writer.BaseRect({13});
    // This byte tells which object follows: the writer's other pictures use 1 before a bitmap and
    // 0 when there is none. With 3 a complete document comes next, with a header of its own.
    b.U8(3);
    writer.EmptyDocument();
    b.Bool(false).U32(0).Bool(false).Zeros(3);
    auto picture = ReadWhole<TKLO_EPicture>(b);
    ASSERT_TRUE(picture);
    const auto* embedded = ObjectAs<TKL_Coll>(picture->PictParam.AnKolvex.get());
    ASSERT_TRUE(embedded);
    // The same class read at the top level has this flag false, as DocumentLoadsIntoTheOldTree
    // checks.
    EXPECT_TRUE(embedded->IsInserted);
    EXPECT_EQ(embedded->LongName, QStringLiteral("leer"));
}

TEST_F(GraphicDocumentTest, LayoutListVersions)
{
    // 12 and 13 lie on either side of the version that adds groups, reports and images. The
    // layouts inside are written as graphic version 15 in both, so the list version and the layout
    // version are independent.
    for (const int lo : {12, 13}) {
        SCOPED_TRACE(lo);
        auto list = ReadWhole<TKL_LayoutList>(LegacyFixture(QStringLiteral("kll_0_%1.kll").arg(lo)));
        ASSERT_TRUE(list);
        EXPECT_EQ(OldStreamLVLo(osf_LayoutList), lo);
        EXPECT_EQ(list->CodeWord1, 0x4B);
        EXPECT_EQ(list->CodeWord2, 0x4C);
        ASSERT_EQ(list->LayoutList->Count(), 2);
        const auto* layout = ObjectAs<TKL_Coll>(list->LayoutList->At(0));
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->LayoutType, 1);
        EXPECT_EQ(layout->LongName, QStringLiteral("Layout A4"));
        EXPECT_EQ(layout->Count(), 13);
        // The three lists exist for 0.12 too, just empty, so code that walks them needs no version
        // check.
        ASSERT_TRUE(list->LayoutGroups && list->LayoutReports && list->LayoutImages);
        EXPECT_EQ(list->LayoutGroups->Count(), lo > 12 ? 1 : 0);
        EXPECT_EQ(list->LayoutReports->Count(), lo > 12 ? 1 : 0);
        EXPECT_EQ(list->LayoutImages->Count(), lo > 12 ? 1 : 0);
        if (lo > 12) {
            const auto* group = ObjectAs<TKL_LayoutGroup>(list->LayoutGroups->At(0));
            EXPECT_EQ(group->GroupName, QStringLiteral("Gruppe"));
            ASSERT_EQ(group->LayoutIDs->Count(), 2);
            EXPECT_EQ(static_cast<TInt16Obj*>(group->LayoutIDs->At(1))->Wert, 2);
            EXPECT_EQ(ObjectAs<TKL_LayoutReport>(list->LayoutReports->At(0))->ReportName, QStringLiteral("Bericht"));
            const auto* image = ObjectAs<TKL_LayoutImage>(list->LayoutImages->At(0));
            EXPECT_EQ(image->ImageName, QStringLiteral("Logo"));
            EXPECT_EQ(image->Image.BildType, 1);
            EXPECT_TRUE(image->Image.OriXYLen);
        }
    }
}

// The owners' road: the graphic loader takes a layout after the graphic header fails with 1633;
// the graphic records are back at their current version afterwards.
TEST_F(GraphicDocumentTest, OwnersLoadDocumentsLayoutsAndListsThroughTheFramework)
{
    // The two callbacks are the two outcomes of the loader: an old stream hands over its root
    // object, and a class stream would end in the second one, which counts as a failure here.
    const auto load = [](const QByteArray& bytes, TOldStreamFamily family, TKClass root, QString& name) {
        TKolvexStream stream(bytes);
        LoadOldOrClassStream(
            stream, family, root, 0,
            [&](TSObject& object) {
                if (auto* document = ObjectAs<TKL_Coll>(&object))
                    name = document->LongName;
                else if (auto* list = ObjectAs<TKL_LayoutList>(&object))
                    name = QString::number(list->LayoutList->Count());
                // While the callback runs, the record still shows the version of the file, 13 or
                // 15. Conversion code that depends on the version has to run inside it, because
                // the record is reset once the load returns. Layouts are checked on the graphic
                // record, not on one of their own.
                EXPECT_EQ(OldStreamLVLo(family == osf_LayoutList ? osf_LayoutList : osf_Graphic), family == osf_LayoutList ? 13 : 15);
            },
            [] { ADD_FAILURE() << "not a class stream"; });
    };
    QString name;
    load(LegacyFixture(QStringLiteral("kgf_0_15.kgf")), osf_Graphic, ClassOf<TKL_Coll>(), name);
    EXPECT_EQ(name, QStringLiteral("Lageplan Nord"));
    const QByteArray layout = LegacyFixture(QStringLiteral("klo_0_15.klo"));
    // A layout and a document share the root class and differ in the header identifier, so only
    // the family decides whether the header is accepted. An owner can use 1633 as the signal to
    // try the same bytes again as a layout.
    EXPECT_EQ(CaughtErrorId([&] { load(layout, osf_Graphic, ClassOf<TKL_Coll>(), name); }), 1633);
    load(layout, osf_Layout, ClassOf<TKL_Coll>(), name);
    EXPECT_EQ(name, QStringLiteral("Layout A4"));
    load(LegacyFixture(QStringLiteral("kll_0_13.kll")), osf_LayoutList, ClassOf<TKL_LayoutList>(), name);
    EXPECT_EQ(name, QStringLiteral("2"));
    // After both good and failed loads each record has to be back at the version used for saving;
    // otherwise the next headerless read would use the layout of the last file.
    for (const TOldStreamFamily family : {osf_Graphic, osf_Layout, osf_LayoutList, osf_SectionScenes, osf_SitePlanScenes})
        EXPECT_EQ(OldStreamLVLo(family), OldStreamRecord(family).STM_SVLo);
    EXPECT_EQ(StreamTextMode(), 3);
}

TEST_F(GraphicDocumentTest, ConversionContractNamesWhatIsDropped)
{
    auto document = Document(15);
    ASSERT_TRUE(document);
    const QList<TKL_OType> dropped = CollectOldItemsNotConverted(*document);
    // The nested group inside the group, then the chart and macro-text wrappers and the bare
    // rectangle at the top level.
    EXPECT_EQ(dropped, (QList<TKL_OType>{KLOT_EGroup, KLOT_KGL, KLOT_SCText, KLOT_ERectangle}));
    EXPECT_TRUE(OldTopLevelItemConverts(*document->Item(0)));
    EXPECT_TRUE(OldTopLevelItemConverts(*document->Item(9)));  // the object frame
    EXPECT_FALSE(OldTopLevelItemConverts(*document->Item(10)));
    // An item whose class does not fit its kind converts neither as a group nor as an element.
    TKOwned<TKLO_ERectangle> odd(new TKLO_ERectangle());
    // The kind is a plain field that a file can set to any value, so the check has to look at the
    // class as well. Going by the kind alone would treat this rectangle as a group.
    odd->Ident = KLOT_EGroup;
    EXPECT_FALSE(OldTopLevelItemConverts(*odd));
    odd->Ident = KLOT_ELine;
    EXPECT_FALSE(OldElementConverts(*odd));
    // With its own kind the rectangle converts as an element, although the same class is dropped
    // when it stands at the top level, as in the list above.
    odd->Ident = KLOT_ERectangle;
    EXPECT_TRUE(OldElementConverts(*odd));
}

// The 84 ids of the graphic documents, elements, sections and charts.
const struct {
    int id;
    const char* name;
} kGraphicIds[] = {
    {3000, "TKL_Coll"}, {3001, "TKLO_Layer"}, {3002, "TKLO_Layers"}, {3003, "TKLO_PrjSystem"}, {3004, "TKLO_Unit"},
    {3005, "TKLO_Units"}, {3006, "TKL_LayoutList"}, {3007, "TKL_LayoutGroup"}, {3008, "TKL_LayoutReport"},
    {3009, "TKL_LayoutImage"}, {3010, "TKLO_EBasis"}, {3011, "TKLO_EBaseRectangle"}, {3012, "TKLO_ERectangle"},
    {3013, "TKLO_EEllipse"}, {3014, "TKLO_ECircle"}, {3015, "TKLO_ELine"}, {3016, "TKLO_EPolyPoint"},
    {3017, "TKLO_EPolyline"}, {3018, "TKLO_EText"}, {3019, "TKLO_EPicture"}, {3020, "TKLO_ESymbol"},
    {3030, "TKLO_GroupElements"}, {3031, "TKLO_EGroup"}, {3032, "TKLO_Rectangle"}, {3033, "TKLO_Ellipse"},
    {3034, "TKLO_Circle"}, {3035, "TKLO_Line"}, {3036, "TKLO_PolyLine"}, {3037, "TKLO_Text"}, {3038, "TKLO_Picture"},
    {3039, "TKLO_Symbol"}, {3050, "TKLO_PGElement"}, {3051, "TKLO_EDinCol"}, {3052, "TKLO_DinCol"},
    {3053, "TKLO_Profil"}, {3054, "TKLO_EAusbau"}, {3055, "TKLO_Ausbau"}, {3056, "TKLO_EProben"},
    {3057, "TKLO_Proben"}, {3058, "TKLO_ESCText"}, {3059, "TKLO_SCText"}, {3060, "TKLO_EMSkala"},
    {3061, "TKLO_MSkala"}, {3062, "TKLO_EGrundW"}, {3063, "TKLO_Grundw"}, {3064, "TKLO_ESondi"},
    {3065, "TKLO_Sondi"}, {3066, "TKLO_ESonder"}, {3067, "TKLO_Sonder"}, {3068, "TKLO_EVarPict"},
    {3069, "TKLO_VarPict"}, {3070, "TKLO_EKGL"}, {3071, "TKLO_KGL"}, {3072, "TKLPG_LTableCol"},
    {3073, "TKLO_ELTable"}, {3074, "TKLO_LTable"}, {3100, "TKLO_SScene"}, {3101, "TKLO_SScenen"},
    {3102, "TKLO_PSBrg"}, {3103, "TKLO_SchnittBrg"}, {3104, "TKLO_SLinePoint"}, {3105, "TKLO_Schnitt"},
    {3106, "TKLO_LPBrg"}, {3107, "TKLO_LPBrgL"}, {3108, "TKLO_PScene"}, {3109, "TKLO_PScenen"}, {3110, "TKLO_Plan"},
    {3500, "TCTO_KDChartBrush"}, {3501, "TCTO_KDChartPen"}, {3502, "TCTO_KDChartFont"},
    {3503, "TCTO_KDSeriesPointer"}, {3504, "TCTO_KDChartWall"}, {3505, "TCTO_KDChartGradient"},
    {3506, "TCTO_KDChartTitle"}, {3507, "TCTO_KDChartAxisTitle"}, {3508, "TCTO_KDChartLegend"},
    {3509, "TCTO_KDChartAxis"}, {3550, "TCTO_KDBaseSeries"}, {3551, "TCTO_KDPointSeries"},
    {3552, "TCTO_KDLineSeries"}, {3553, "TCTO_KDBarSeries"}, {3554, "TCTO_KDAreaSeries"}, {3555, "TCTO_KDChart"},
    {3556, "TCTO_KDZeitreihe"},
};

TEST_F(GraphicDocumentTest, EveryGraphicIdIsRegistered)
{
    EXPECT_EQ(std::size(kGraphicIds), size_t(84));
    for (const auto& entry : kGraphicIds) {
        // The largest id is 3556, so the narrowing to 16 bits loses nothing.
        const TSObjectClass cls = FindStreamClass(static_cast<qint16>(entry.id));
        ASSERT_TRUE(cls) << entry.id;
        EXPECT_EQ(cls->ClassName(), QString::fromLatin1(entry.name)) << entry.id;
    }
    // These two names have no stream id, and asking for one raises 3208 instead of returning a
    // default.
    for (const char* name : {"TKLO_EBaseEllipse", "TCTO_KDSeriesList"})
        EXPECT_EQ(CaughtErrorId([&] { GetStreamTypeID(QString::fromLatin1(name)); }), 3208) << name;
    // The classes are already registered at this point, and a second registration is refused with
    // 3209, so the function can run only once.
    EXPECT_EQ(CaughtErrorId(RegisterOldGraphicClasses), 3209);
}

// Each reader of a graphic family, through its owner's entry point, fails on every defect class
// with the system's errors and leaves text mode 3, the graphic versions and the scene flag as
// they must be.
TEST_F(GraphicDocumentTest, EveryReaderRejectsEachDefectClass)
{
    const QString badBlock = QStringLiteral("The file has an internal error (bad block).");
    // Stops right before the item count, so a test can append a count of its choice. The fields
    // are those with which TOldGraphicWriter::EmptyDocument begins and have to stay in step with
    // it.
    const auto documentStart = [](const char* identifier) {
        TOldBytes b;
        b.Obj(3000).Header(identifier, 0, 15).U8(0).I16(0).U8(0).Zeros(17);
        return b;
    };
    // After the header come the nineteen bytes that TOldGraphicWriter::ScaleP writes; the scene
    // collection has to follow.
    const auto sceneStart = [](int id, const char* identifier) {
        TOldBytes b;
        b.Obj(id).Header(identifier, 0, 8).U16(1).U16(1).Real48(0).Real48(0).Bool(false).Bool(false).Bool(false);
        return b;
    };
    const struct {
        // Each row brings five inputs: a file that loads, a sound file of another family, one with
        // version 18, one whose count promises far more than the bytes hold, and one whose single
        // item has the unregistered id 3999.
        const char* name;
        TOldStreamFamily family;
        TKClass root;
        QByteArray good, otherHeader, newer, huge, unknown;
    } readers[] = {
        {"document", osf_Graphic, ClassOf<TKL_Coll>(), OldGraphicFile(15), OldLayoutListFile(13), OldGraphicFile(18),
         TOldBytes(documentStart("Kolvex20-CADGRF")).I32(0x7FFFFFFF).Zeros(8),
         TOldBytes(documentStart("Kolvex20-CADGRF")).I32(1).Obj(3999)},
        {"layout", osf_Layout, ClassOf<TKL_Coll>(), OldGraphicFile(9, true), OldGraphicFile(9), OldGraphicFile(18, true),
         TOldBytes(documentStart("Kolvex20-CADSHB")).I32(0x10000000),
         TOldBytes(documentStart("Kolvex20-CADSHB")).I32(1).Obj(3999)},
        {"layout list", osf_LayoutList, ClassOf<TKL_LayoutList>(), OldLayoutListFile(13), OldSectionSceneFile(8),
         OldLayoutListFile(18), TOldBytes().Obj(3006).Header("Kolvex20-LAYLST", 0, 13).U8(0).Obj(50).I32(0x7FFFFFFF),
         TOldBytes().Obj(3006).Header("Kolvex20-LAYLST", 0, 13).U8(0).Obj(50).I32(1).Obj(3999)},
        {"section scenes", osf_SectionScenes, ClassOf<TKLO_SScenen>(), OldSectionSceneFile(8), OldSitePlanSceneFile(8),
         OldSectionSceneFile(18), TOldBytes(sceneStart(3101, "Kolvex20-SSCENE")).Obj(50).I32(0x7FFFFFFF),
         TOldBytes(sceneStart(3101, "Kolvex20-SSCENE")).Obj(50).I32(1).Obj(3999)},
        {"site-plan scenes", osf_SitePlanScenes, ClassOf<TKLO_PScenen>(), OldSitePlanSceneFile(12),
         OldSectionSceneFile(12), OldSitePlanSceneFile(18), TOldBytes(sceneStart(3109, "Kolvex20-PSCENE")).Obj(50).I32(0x40000000),
         TOldBytes(sceneStart(3109, "Kolvex20-PSCENE")).Obj(50).I32(1).Obj(3999)},
    };
    for (const auto& r : readers) {
        SCOPED_TRACE(r.name);
        const auto load = [&](const QByteArray& bytes) {
            // 11 differs from the current version 17, so the check after the load can tell a
            // record that was reset from one that kept its value.
            SetGraphVersion(11);
            bool converted = false;
            const QStringList lines = ErrorLinesOf([&] {
                TKolvexStream stream(bytes);
                LoadOldOrClassStream(stream, r.family, r.root, 0, [&](TSObject&) { converted = true; }, [] {});
            });
            // A damaged file may not reach the conversion even in part, so an owner never sees an
            // incomplete object.
            EXPECT_FALSE(converted);
            EXPECT_EQ(StreamTextMode(), 3);
            EXPECT_FALSE(SceneFileLoading());
            const bool sceneFile = r.family == osf_SectionScenes || r.family == osf_SitePlanScenes;
            // Scene families have to leave the graphic record at the caller's 11, since a scene
            // file may be loaded while other graphic work depends on it; the other families end at
            // 17.
            EXPECT_EQ(OldStreamLVLo(osf_Graphic), sceneFile ? 11 : 17);
            return lines;
        };
        // The good file loads.
        SetGraphVersion(11);
        TKolvexStream stream(r.good);
        bool converted = false;
        LoadOldOrClassStream(stream, r.family, r.root, 0, [&](TSObject&) { converted = true; }, [] {});
        EXPECT_TRUE(converted);
        // Truncated anywhere after the header.
        for (const qsizetype cut : {qsizetype(30), r.good.size() / 4, r.good.size() / 2, r.good.size() - 1})
            EXPECT_TRUE(load(r.good.left(cut)).contains(badBlock)) << "cut " << cut;
        // value(0) gives an empty string when no error was raised, so the check fails cleanly
        // instead of reading past the list.
        EXPECT_TRUE(load(r.otherHeader).value(0).startsWith(QStringLiteral("The object type is not")));
        EXPECT_TRUE(load(r.newer).value(0).startsWith(QStringLiteral("The file version number is higher than 0.17")));
        // A count such as 0x7FFFFFFF has to end in the ordinary error for a bad block, although
        // hardly any bytes follow it.
        EXPECT_TRUE(load(r.huge).contains(badBlock));
        // Two lines are expected: the class that was not found, and the bad block reported for the
        // file as a whole.
        const QStringList unknown = load(r.unknown);
        EXPECT_TRUE(unknown.contains(QStringLiteral("Class 3999 not found."))) << unknown.join(u'|').toStdString();
        EXPECT_TRUE(unknown.contains(badBlock));
    }
}

// Objects of another class where a layout names one: a damaged file.
TEST_F(GraphicDocumentTest, ObjectsOfAnotherClassAreDamage)
{
    const QString badBlock = QStringLiteral("The file has an internal error (bad block).");
    TOldBytes group;
    // With a count of 0 the item callback is not called, so null is allowed. The count is the last
    // thing Group writes, which is why cutting four bytes removes exactly that.
    TOldGraphicWriter(group, 15).Group(3031, 20, 0, nullptr);
    QByteArray bytes = group.Data();
    bytes.chop(4);  // the element count 0 becomes a huge one
    SetGraphVersion(15);
    EXPECT_TRUE(ErrorLines(ReadError(TOldBytes().Raw(bytes).I32(0x10000000))).contains(badBlock));
    TOldBytes item;
    // The single item is a layer: a registered class that reads without trouble but is no graphic
    // item, so the error has to come from the class check.
    item.Obj(3000).Header("Kolvex20-CADGRF", 0, 15).U8(0).I16(0).U8(0).Zeros(17).I32(1);
    item.Obj(3001).U8(1).Text(QStringLiteral("Layer")).I32(1).U16(0);
    EXPECT_TRUE(ErrorLines(ReadError(item)).contains(badBlock));
    TOldBytes notALayout;
    // The collection holds a plain 16-bit integer object where a layout is expected.
    notALayout.Obj(3006).Header("Kolvex20-LAYLST", 0, 12).U8(0).Coll(1, [&](int) { notALayout.Obj(71).I16(1); }).U8(0);
    EXPECT_TRUE(ErrorLines(ReadError(notALayout)).contains(badBlock));
    TOldBytes layers;
    layers.SortedColl(3002, 1, [&](int) { layers.Obj(3004).Real48(1).Text(QStringLiteral("m")); });
    EXPECT_TRUE(ErrorLines(ReadError(layers)).contains(badBlock));
}

} // namespace
} // namespace KL3_GraphicDocuments_test
