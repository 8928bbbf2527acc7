/*
 * Tests the parameter tree of a chart: the chart itself, its measurement and time-line series, the
 * design and the template. The fixture helpers supply that tree, FullParams with populated content
 * and NewParams as a bare starting point, and the tests read it back through the typed accessors.
 * Two tests turn the tree into bytes and load it again, once as a single record and once inside a
 * whole document whose chart began as kept records. The others look at the tree view, the query
 * and data source lookups, the frame class, the replacement of fill libraries, and the names and
 * codes of the classes.
 */
#include "graphics/charts/model/TK_KDChartParams.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexKept.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/TK_KDChartAxis.h"
#include "graphics/charts/TK_KDChartDataSource.h"
#include "graphics/charts/TK_KDChartParameter.h"
#include "graphics/charts/TK_KDChartPointLabel.h"
#include "graphics/charts/TK_KDChartXY.h"
#include "graphics/charts/TK_UserText.h"
#include "graphics/charts/model/TK_KDChart.h"
#include "graphics/charts/model/TK_KDChartDesign.h"
#include "graphics/charts/model/TK_KDChartSerie.h"
#include "graphics/charts/model/TK_KDChartTemplate.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "graphics/charts/timelines/TK_KDTimeLineSpecial.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_UserPolyLine.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/graphics/charts/model/KDChartModel_fixture.h"

using namespace Qt::StringLiterals;

namespace TK_KDChartParams_test {
namespace {

class KDChartParamsTest : public KDChartModelFixture {};

// Drives the round-trip test and the frame class test. The list is written out by hand, so a new
// chart type is covered by neither of them until it is added here.
constexpr TCTO_DiagrammTyp kAllTypes[] = {kdtUnknown,   kdtTri,          kdtXY,    kdtTimeLine,
                                          kdtGeneseBbg, kdtPiper,        kdtDurov, kdtSingleCharts,
                                          kdtGrain,     kdtSchoeller,    kdtRose,  kdtCircle};

TEST_F(KDChartParamsTest, FullChartDescriptionRoundTripsForEveryChartType)
{
    for (const TCTO_DiagrammTyp type : kAllTypes) {
        SCOPED_TRACE(int(type));
        const TKOwned<TKClass_KDChartParams> params = FullParams(type);
        // The bytes are taken before the round trip, so the comparison below is against the state
        // that was saved and not against anything loading might have changed.
        const QByteArray record = Record(*params);
        const TKOwned<TK_Kolvex> loaded = GraphicsDocumentFixture::RoundTrip(*params);
        const auto* read = ObjectAs<TKClass_KDChartParams>(loaded.get());
        ASSERT_NE(read, nullptr);
        // The two checks complement each other: the first compares the objects through the class's
        // own comparison, the second the bytes they write. A field left out of the comparison but
        // written to the record would only show up in the second.
        EXPECT_TRUE(read->Compare_ClassIdenticalWith(params.get()));
        EXPECT_EQ(Hex(Record(*loaded)), Hex(record));
        EXPECT_EQ(read->KDChart()->GetChartType(), type);
        // A few values through the typed accessors of the loaded classes.
        const TKClass_KDChartSeries* series = read->DrawSeries()->Series();
        // The items are dereferenced right after this, so the count has to stop the test with
        // ASSERT instead of letting it run on with EXPECT.
        ASSERT_EQ(series->Count(), 2);
        EXPECT_EQ(series->Item(0)->UserCaption(), u"Sonde A"_s);
        EXPECT_FALSE(series->Item(1)->ShowInLegend());
        EXPECT_EQ(series->Item(1)->XYSeriesParameters()->YFormula(), u"$LAB:MG$ * 2"_s);
        EXPECT_EQ(series->Item(1)->CalculatedLines()->Count(), 1);
        EXPECT_EQ(read->TimeLineDrawSeries()->Series()->Item(1)->UserCaption(), u"Summe"_s);
        const TKClass_KDChartDesign* design = read->ChartDesign();
        EXPECT_FALSE(design->DrawTexts());
        EXPECT_TRUE(design->DrawPolys());
        ASSERT_EQ(design->UserPolyLines()->Count(), 1);
        EXPECT_EQ(design->UserPolyLines()->Item(0)->Formula(), u"ZONE = $XVALUE$ * 2"_s);
        // Positions such as 0.25, 0.5 and 0.75 are exact binary fractions, so they can be compared
        // with EXPECT_EQ without a tolerance.
        EXPECT_EQ(design->UserTexts()->Item(0)->RXPos(), 0.25);
        const TKClass_UserSymbol* symbol = design->UserSymbols()->Item(0);
        EXPECT_EQ(symbol->UserClassName(), u"Brunnen"_s);
        EXPECT_EQ(symbol->RXPos(), 0.75);
        EXPECT_EQ(symbol->RYPos(), 0.5);
        EXPECT_TRUE(symbol->AbsoluteCoords());
        EXPECT_TRUE(read->ChartTemplate()->BackGroundOpaque());
        EXPECT_EQ(read->KDChart()->XYChart()->YAxis()->ChartParameter()->Title(), u"Tiefe"_s);
    }
}

// A document of an earlier build, whose chart element and chart tree the keeper held record by
// record, loads into the real classes and saves back byte for byte.
TEST_F(KDChartParamsTest, KeptChartTreeLoadsIntoTheRealClassesAndSavesTheSameBytes)
{
    TKOwned<TKClass_GraphicBasic> basic = TK_Kolvex::CreateRoot<TKClass_GraphicBasic>();
    // The cast selects Ident as the base class declares it. This names the slot the object takes
    // inside its parent; the params get theirs through ObjKDChartParams, and the lookup after
    // loading asks for exactly that slot.
    static_cast<TK_Kolvex&>(*basic).Ident = TKClass_GraphicElementar::ObjBasic;
    basic->SetIdent(43);
    basic->SetXWide(800);
    TKOwned<TKClass_KDChartParams> params = FullParams(kdtXY);
    params->Ident = TKTest_DrawKDChart::ObjKDChartParams;
    const QByteArray paramsRecord = Record(*params);
    // The element is put together by hand, header first and then the two child records in the
    // order basic, params. That way the expected bytes do not come from the saving code of the
    // element class that is under test.
    const QByteArray element =
        StreamBytes().Object(0, TKTest_DrawKDChart::ClassID, 2).Raw(Record(*basic)).Raw(paramsRecord).Bytes();

    // As the keeper held it: every record of the element kept.
    TKOwned<TKClass_Graphic> document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    TKOwned<TK_Kolvex> kept = KeptRecord(element, document.get());
    // Precondition of the whole test: the child must really be held as a kept record here. If it
    // were already a real class, the conversion on loading would not be exercised and the test
    // would prove nothing.
    ASSERT_NE(ObjectAs<TK_KolvexKept>(kept->GetObjectAs<TK_Kolvex>(2)), nullptr);
    // release() gives up ownership to the collection, so kept is empty from here on and must not
    // be used again.
    document->GetGraphicObjects()->Insert(kept.release());
    const QByteArray file = Saved(*document);
    // Shows that saving the kept form reproduces the element as one unbroken run of bytes. Only
    // then is the file a fair input for the loading step.
    ASSERT_TRUE(file.contains(element)) << Hex(element);

    const TKOwned<TKClass_Graphic> loaded = Loaded(file);
    const TK_Kolvex* chartElement = loaded->GetGraphicObjects()->CollectionItemClass(0);
    ASSERT_NE(chartElement, nullptr);
    // Loading must have replaced the kept form by a real class. The const_cast only serves the
    // type test; the element is not changed through it.
    EXPECT_EQ(ObjectAs<TK_KolvexKept>(const_cast<TK_Kolvex*>(chartElement)), nullptr);
    const auto* read = chartElement->GetObjectAs<TKClass_KDChartParams>(TKTest_DrawKDChart::ObjKDChartParams);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->Compare_ClassIdenticalWith(params.get()));
    EXPECT_FALSE(read->KDChart()->IsDataSeqXYChart()) << "only the x formula reads a data sequence";
    EXPECT_EQ(read->DrawSeries()->Series()->Item(0)->DataSource()->QueryName(), u"-> Frame query"_s);
    EXPECT_EQ(read->ChartDesign()->UserPolyLines()->Item(0)->PolyPoints()->Count(), 3);
    // The comparison covers the whole file, so a record that moved, grew or was dropped anywhere
    // in the document fails here even if the chart itself is equal.
    EXPECT_EQ(Hex(Saved(*loaded)), Hex(file));
}

TEST_F(KDChartParamsTest, TreeShowsTheChartTheSeriesOfTheTypeAndTheDesign)
{
    // Children holds the expected names joined by single spaces. The names contain spaces
    // themselves: for kdtTimeLine the text is made of "Diagram type", "Time series" and "Diagram
    // design", with the measurement series absent.
    const struct {
        TCTO_DiagrammTyp Type;
        const char* Children;
    } rows[] = {
        {kdtTimeLine, "Diagram type Time series Diagram design"},
        {kdtXY, "Diagram type Measurement graphic series Diagram design"},
        {kdtPiper, "Diagram type Measurement graphic series Diagram design"},
        {kdtSingleCharts, "Diagram type Diagram design"},
        {kdtRose, "Diagram type Diagram design"},
        {kdtUnknown, "Diagram type Diagram design"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.Type));
        const TKOwned<TKClass_KDChartParams> params = NewParams(row.Type);
        RecordingTreeViewHandler handler;
        params->SetTreeViewUI_Handler(&handler);
        params->TreeViewUI_AddRootClassTree();
        QStringList top;
        // The casts bring the four pointers to one type, without which the braced list could not
        // be deduced. The order here fixes the order of names in the joined text; it does not test
        // the order of nodes in the tree. A child counts as shown when it has a tree node.
        for (const TK_Kolvex* child : {static_cast<const TK_Kolvex*>(params->KDChart()),
                                       static_cast<const TK_Kolvex*>(params->DrawSeries()->Series()),
                                       static_cast<const TK_Kolvex*>(params->TimeLineDrawSeries()->Series()),
                                       static_cast<const TK_Kolvex*>(params->ChartDesign())})
            if (child->TreeNodeUI())
                top << child->UserClassName();
        EXPECT_EQ(top.join(u' '), QString::fromUtf8(row.Children));
        // handler is declared after params and is therefore destroyed first. Cutting the
        // connection here keeps the params from holding a pointer to a handler that no longer
        // exists.
        params->TreeViewUI_ClearConnection();
    }
}

TEST_F(KDChartParamsTest, DataSourceKindAndFrameQueryOfTheSeries)
{
    const TKOwned<TKClass_KDChartParams> params = NewParams(kdtTimeLine);
    // With no series yet, the lookups answer with an empty name and with kind 0 instead of
    // failing.
    EXPECT_TRUE(params->GetFrameQueryName().isEmpty());
    EXPECT_TRUE(params->TimeLineDrawSeries()->GetFrameQueryName().isEmpty());
    EXPECT_EQ(params->TimeLineDrawSeries()->FindDataSourceType(tlca_aLeft), 0);

    TKClass_KDChartSerie* serie = params->DrawSeries()->Series()->AddSerie();
    serie->DataSource()->SetQueryName(u"-> Pegel"_s);
    serie->DataSource()->SetDataSourceType(9);
    params->DrawSeries()->Series()->AddSerie()->DataSource()->SetQueryName(u"-> Zweite"_s);
    TKClass_KDTimeLineSeries* timeLines = params->TimeLineDrawSeries()->Series();
    // The order matters, because the lookups take the first match: kind 8 is the only line on the
    // left axis, while 1 and 9 share the right axis with 1 in front.
    for (const quint8 kind : {quint8(8), quint8(1), quint8(9)}) {
        auto* line = ObjectAs<TKClass_KDTimeLineSerie>(timeLines->AddClassToCollection(ClassOf<TKClass_KDTimeLineSerie>()));
        line->DataSource()->SetDataSourceType(kind);
        line->DataSource()->SetQueryName(u"-> TL"_s + QString::number(kind));
        line->Calculation()->SetAxisType(kind == 8 ? tlca_aLeft : tlca_aRight);
    }
    // The type is kdtTimeLine, yet the params answer with the query of the first measurement
    // series. The time-line query has to be asked from TimeLineDrawSeries, and there too the first
    // line decides.
    EXPECT_EQ(params->GetFrameQueryName(), u"-> Pegel"_s);
    EXPECT_EQ(params->TimeLineDrawSeries()->GetFrameQueryName(), u"-> TL8"_s);
    EXPECT_EQ(params->TimeLineDrawSeries()->FindDataSourceType(tlca_aLeft), 8);
    EXPECT_EQ(params->TimeLineDrawSeries()->FindDataSourceType(tlca_aRight), 1) << "the first on that side";

    // The lookup accepts an object inside a series and answers with the kind of the series around
    // it: the point label yields the 9 of serie, the graphic the 9 of the third time line. An
    // object outside any series yields 0, as does null.
    const struct {
        const char* Name;
        const TK_Kolvex* Object;
        quint8 Kind;
    } rows[] = {
        {"point label of a chart series", serie->PointLabel(), 9},
        {"the chart series itself", serie, 9},
        {"graphic of a time-line series", timeLines->Item(2)->Graphic(), 9},
        {"the template", params->ChartTemplate(), 0},
        {"none", nullptr, 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(TKClass_KDChartParams::GetSerieDataSourceType(row.Object), row.Kind) << row.Name;
}

TEST_F(KDChartParamsTest, HydrochemicalAndSchoellerChartsShowTheProtocol)
{
    for (const TCTO_DiagrammTyp type : kAllTypes) {
        SCOPED_TRACE(int(type));
        // Four of the twelve types lead to the protocol class; the other eight must answer with
        // the params class itself. The loop covers both sides, so a type that changes sides is
        // noticed.
        const bool protocol = type == kdtGeneseBbg || type == kdtPiper || type == kdtDurov || type == kdtSchoeller;
        const TKOwned<TKClass_KDChartParams> params = NewParams(type);
        EXPECT_EQ(params->GetFrameClass(nullptr), protocol ? TK_KolvexClass::Of<TKHint_Protokoll>()
                                                            : TK_KolvexClass::Of<TKClass_KDChartParams>());
    }
}

TEST_F(KDChartParamsTest, ReplacementSignLibraryRenamesTheAreaFills)
{
    const TKOwned<TKClass_KDChartParams> params = FullParams(kdtXY);
    // FullParams brings one area; this adds the second, so that the replacement is tested on more
    // than the first item.
    AddArea(*params, {});
    TKClass_UserPolyLines* areas = params->ChartDesign()->UserPolyLines();
    areas->Item(0)->SignOutLine()->Sign()->SignDefs()->SetSignTab(u"GEOLOGIE"_s);
    areas->Item(1)->SignOutLine()->Sign()->SignDefs()->SetSignTab(u"EIGENE"_s);
    // An empty name means no replacement. This has to be checked before the real replacement,
    // which overwrites the names set above.
    params->LoadSgnSymTabs(QString());
    EXPECT_EQ(areas->Item(0)->SignOutLine()->Sign()->SignDefs()->SignTab(), u"GEOLOGIE"_s);
    params->LoadSgnSymTabs(u"ERSATZ"_s);
    // Both areas end up with the new name although they started with different ones, so the
    // replacement does not depend on the earlier name.
    for (qsizetype i = 0; i < areas->Count(); ++i)
        EXPECT_EQ(areas->Item(i)->SignOutLine()->Sign()->SignDefs()->SignTab(), u"ERSATZ"_s);
}

TEST_F(KDChartParamsTest, NamesImagesAndChangeCodesOfTheModelClasses)
{
    const TKOwned<TKClass_KDChartParams> params = FullParams(kdtXY);
    const TKClass_KDChartDesign* design = params->ChartDesign();
    const TKClass_KDChartSerie* named = params->DrawSeries()->Series()->Item(0);
    const TKClass_KDChartSerie* unnamed = params->DrawSeries()->Series()->Item(1);
    // A freshly created symbol shows the fallback name "Symbol", next to the one in the design
    // that answers with its own name "Brunnen". The table keeps plain pointers, so this owner has
    // to outlive the loop.
    const TKOwned<TKClass_UserSymbol> symbol = TK_Kolvex::CreateRoot<TKClass_UserSymbol>();
    // The expected numbers are literals instead of the constants from the class ID header, so
    // renumbering a class fails here. Change differs by level: 203 for the params, the chart and
    // the series, 202 for the design, and 201 for the collections inside it.
    const struct {
        const TK_Kolvex* Object;
        quint16 ClassID;
        const char* Name;
        qint32 Image;
        quint16 Change;
    } rows[] = {
        {params.get(), 310, "Properties", 33, 203},
        {params->KDChart(), 240, "Diagram type", 56, 203},
        {params->DrawSeries()->Series(), 312, "Measurement graphic series", 58, 203},
        {named, 313, "Sonde A", 125, 203},
        {unnamed, 313, "Series", 125, 203},
        {unnamed->XYSeriesParameters(), 910, "Parameter", 110, 203},
        {design, 405, "Diagram design", 148, 202},
        {design->UserPolyLines(), 404, "Areas", 149, 201},
        {design->UserTexts(), 408, "Labeling", 88, 201},
        {design->UserSymbols(), 649, "Symbols", 32, 201},
        {design->UserSymbols()->Item(0), 648, "Brunnen", 19, 201},
        {symbol.get(), 648, "Symbol", 19, 201},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(row.Object->StreamClassID(), row.ClassID);
        EXPECT_EQ(row.Object->UserClassName(), QString::fromUtf8(row.Name));
        EXPECT_EQ(row.Object->ClassImageIndex(), row.Image);
        EXPECT_EQ(row.Object->ClassChangeMsg(), row.Change);
    }
    // The two containers around the series are checked for their class IDs only.
    EXPECT_EQ(params->DrawSeries()->StreamClassID(), 314);
    EXPECT_EQ(params->TimeLineDrawSeries()->StreamClassID(), 382);
}

} // namespace
} // namespace TK_KDChartParams_test
