/*
 * Tests the three settings objects of a chart series: where its data come from, how its points are
 * labelled and how they are connected. The objects are created alone, inside a tree of chart
 * parameters or under a test group, because several answers depend on the owner: the grain-size
 * rule looks at the chart, while the query and the frame handler come from the group. Streaming is
 * checked by saving and loading changed objects and comparing them with their sources. The fixture
 * registers the classes involved, including those of the selections a data source holds.
 */
#include "graphics/charts/TK_KDChartDataSource.h"

#include "core/collections/TStringList.h"
#include "core/model/TK_Property.h"
#include "core/model/TK_Stream.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/TK_KDChartLineConnection.h"
#include "graphics/charts/TK_KDChartPointLabel.h"
#include "graphics/charts/model/TK_KDChart.h"
#include "graphics/charts/model/TK_KDChartParams.h"
#include "graphics/charts/model/TK_KDChartSerie.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/primitives/TK_Axis.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyCurve.h"
#include "queries/object/QueriesObjectStart.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_PreSelection.h"
#include "queries/object/TK_TableSelection.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"

using namespace Qt::StringLiterals;

namespace TK_KDChartDataSource_test {
namespace {

// A group whose query sources answer every name with one query, noting the names asked.
class TKStandIn_QueryGroup : public TKClass_GraphicGroup {
    TK_DECLARE_CLASS(TKStandIn_QueryGroup, TKClass_GraphicGroup)
public:
    TKClass_KQSingleQuery* GetGroupSourceQuery(const QString& SourceName) override
    {
        // The name is noted before the answer, so a test can tell a lookup that was not made from
        // one that returned null.
        Asked << SourceName;
        return Query;
    }
    // A borrowed pointer: the test owns the query and has to keep it alive as long as the group
    // may hand it out.
    TKClass_KQSingleQuery* Query = nullptr;
    QStringList Asked;

protected:
    TKStandIn_QueryGroup() = default;
};

class KDChartSeriesSettingsTest : public ChartOwnersFixture {
protected:
    void RegisterClasses() override
    {
        // The base registration has to stay, because this override replaces it and the chart
        // classes come from there.
        ChartOwnersFixture::RegisterClasses();
        RegisterQueriesObjectClasses();
    }

    // Chart parameters whose chart is of the type (8 the grain-size chart), with one series.
    static TKOwned<TKClass_KDChartParams> NewParams(quint8 ChartType)
    {
        TKOwned<TKClass_KDChartParams> params = TK_Kolvex::CreateRoot<TKClass_KDChartParams>();
        // The cast lets the tables of the tests give chart types as plain numbers.
        params->KDChart()->SetChartType(TCTO_DiagrammTyp(ChartType));
        // The new series brings its own data source, which SourceOf then reads at index 0.
        params->DrawSeries()->Series()->AddSerie();
        return params;
    }
    // The result belongs to the series inside Params, so the parameters must outlive it. Nothing
    // is checked for null on the way, so Params needs at least one series.
    static TKClass_KDChartDataSource* SourceOf(const TKClass_KDChartParams& Params)
    {
        return Params.DrawSeries()->Series()->Item(0)->DataSource();
    }
};

TEST_F(KDChartSeriesSettingsTest, NewSettingsCarryTheirDefaults)
{
    const TKOwned<TKClass_KDChartDataSource> source = TK_Kolvex::CreateRoot<TKClass_KDChartDataSource>();
    // This is the type of the data source, not of the chart. A new source has a query name but
    // does not look it up, since the query test finds a query for type 0 and none for type 8.
    EXPECT_EQ(source->DataSourceType(), 8);
    EXPECT_EQ(source->QueryName(), u"->UTQREP"_s);
    EXPECT_EQ(source->SampleNumber(), 1);
    EXPECT_EQ(source->MFrameObjIndex(), 0);
    EXPECT_FALSE(source->INVArtenExcl());
    // Despite its name this property has a default, and the round trip below changes it to false,
    // so it takes part in streaming like the others.
    EXPECT_TRUE(source->GetPVBoolean(TKClass_KDChartDataSource::PropNotUsedByteProperty1));
    EXPECT_NE(source->PreSelection(), nullptr);
    EXPECT_NE(source->TableSelection(), nullptr);

    const TKOwned<TKClass_KDChartPointLabel> label = TK_Kolvex::CreateRoot<TKClass_KDChartPointLabel>();
    EXPECT_FALSE(label->DrawLabel());
    // ASSERT_NE ends the test here, because the next line would dereference a null font.
    ASSERT_NE(label->Font(), nullptr);
    EXPECT_EQ(label->Font()->FontSize(), 6);
    ASSERT_NE(label->TickLine(), nullptr);
    EXPECT_EQ(label->TickLine()->TickLength(), 10);
    // DefaultLength is a member apart from the stored TickLength: after a length of 4 is loaded it
    // still reads 10.
    EXPECT_EQ(label->TickLine()->DefaultLength, 10);
    EXPECT_EQ(label->TickLine()->SortID, 2);

    const TKOwned<TKClass_KDChartLineConnection> connection = TK_Kolvex::CreateRoot<TKClass_KDChartLineConnection>();
    EXPECT_FALSE(connection->DrawConnection());
    EXPECT_FALSE(connection->ShowInLegend());
    EXPECT_EQ(connection->LineConnectionType(), kdc_lct_direct);
    ASSERT_NE(connection->Line(), nullptr);
    ASSERT_NE(connection->PolyCurve(), nullptr);
    EXPECT_EQ(connection->Line()->SortID, 1);
    EXPECT_EQ(connection->PolyCurve()->SortID, 2);
    EXPECT_EQ(connection->HelpClassID(), 4779);
    EXPECT_EQ(connection->Line()->HelpClassID(), 4781);
    EXPECT_EQ(connection->PolyCurve()->HelpClassID(), 6320);
    // The children follow the rules of their owners.
    EXPECT_EQ(connection->Line()->UserClassName(), u"Connection line"_s);
    EXPECT_EQ(label->Font()->GetFrameClass(nullptr), TK_KolvexClass::Of<TKFrame_FontBasicOpaque>());

    // The rows borrow the objects created above, which live until the end of the test.
    const struct {
        const TK_Kolvex* Object;
        const char* Name;
        qint32 Image;
        quint16 Change;
    } rows[] = {
        {source.get(), "Data source", 25, 203},
        {label.get(), "Point labels", 117, 203},
        {connection.get(), "Connection line", 125, 203},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(row.Object->UserClassName(), QString::fromUtf8(row.Name));
        EXPECT_EQ(row.Object->ClassImageIndex(), row.Image);
        EXPECT_EQ(row.Object->ClassChangeMsg(), row.Change);
    }
}

TEST_F(KDChartSeriesSettingsTest, ChangedSettingsRoundTripUnderTheirIds)
{
    TKOwned<TKClass_KDChartDataSource> source = TK_Kolvex::CreateRoot<TKClass_KDChartDataSource>();
    // The values set here differ from the defaults checked above, such as type 0 for 8 or sample
    // number 2 for 1. A property that was not written would come back as its default and fail the
    // comparison.
    source->SetDataSourceType(0);
    source->SetQueryName(u"->Pegel"_s);
    source->SetINVArtenField(u"INVTYPE"_s);
    source->SetINVArten(u"GWM,QUE"_s);
    source->SetINVArtenExcl(true);
    source->SetMFrameObjIndex(3);
    source->SetSampleNumber(2);
    source->SetPVString(TKClass_KDChartDataSource::PropNotUsedStringProperty1, u"kept"_s);
    source->SetPVBoolean(TKClass_KDChartDataSource::PropNotUsedByteProperty1, false);
    // This changes a child of the data source, so the comparison also has to reach the objects it
    // holds.
    source->TableSelection()->SetSelectionName(u"Sommer"_s);

    TKOwned<TKClass_KDChartPointLabel> label = TK_Kolvex::CreateRoot<TKClass_KDChartPointLabel>();
    label->SetDrawLabel(true);
    label->SetTextMacro(u"$K78:D50$ / $ANA:PH$"_s);
    label->Font()->SetFontSize(9);
    label->TickLine()->SetTickLength(4);

    TKOwned<TKClass_KDChartLineConnection> connection = TK_Kolvex::CreateRoot<TKClass_KDChartLineConnection>();
    connection->SetDrawConnection(true);
    connection->SetSortField(u"SMPDATE"_s);
    connection->SetShowInLegend(true);
    connection->PolyCurve()->SetPolyCurveType(tkpdt_spline);

    const struct {
        TK_Kolvex* Object;
        quint16 ClassID;
    } rows[] = {
        {source.get(), KDChartDataSourceClassID},
        {label.get(), KDChartPointLabelClassID},
        {connection.get(), KDChartLineConnectionClassID},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.ClassID);
        // RoundTrip returns the base type, so the concrete class depends on what the stream says.
        // The ID is checked before the contents are compared.
        const TKOwned<TK_Kolvex> loaded = GraphicsDocumentFixture::RoundTrip(*row.Object);
        ASSERT_NE(loaded, nullptr);
        EXPECT_TRUE(loaded->IsClassType(row.ClassID));
        EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(row.Object));
    }
    // The label is loaded again to read single values: the stored length 4 must win over the
    // default 10, while DefaultLength has to be 10 again after loading.
    const TKOwned<TK_Kolvex> loadedLabel = GraphicsDocumentFixture::RoundTrip(*label);
    const auto* readLabel = ObjectAs<TKClass_KDChartPointLabel>(loadedLabel.get());
    ASSERT_NE(readLabel, nullptr);
    EXPECT_EQ(readLabel->TickLine()->TickLength(), 4) << "a loaded length stays";
    EXPECT_EQ(readLabel->TickLine()->DefaultLength, 10);
    EXPECT_EQ(readLabel->Font()->FontSize(), 9);
}

TEST_F(KDChartSeriesSettingsTest, PointLabelsNameTheDataTypesOfTheirMacros)
{
    // A data type is the prefix before the colon when it has exactly three characters. K78 occurs
    // twice in the second row and is listed once; AB is too short, ABCD too long, and LONGNAME has
    // no colon. The last row shows that entries already in the list stay and are not doubled.
    const struct {
        const char* Macro;
        QStringList Before;
        QStringList Types;
    } rows[] = {
        {"", {}, {}},
        {"$K78:D50$ mm, pH $ANA:PH$ ($K78:D10$)", {}, {u"K78"_s, u"ANA"_s}},
        {"$LONGNAME$ $AB:X$ $ABCD:X$", {}, {}},
        {"$ANA:PH$", {u"ANA"_s, u"K78"_s}, {u"ANA"_s, u"K78"_s}},
    };
    const TKOwned<TKClass_KDChartPointLabel> label = TK_Kolvex::CreateRoot<TKClass_KDChartPointLabel>();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Macro);
        label->SetTextMacro(QString::fromUtf8(row.Macro));
        // Each row needs a fresh list, because GetUsedDatTypes adds to what it finds.
        TStringList list;
        list.AddStrings(row.Before);
        label->GetUsedDatTypes(list);
        QStringList types;
        for (qsizetype i = 0; i < list.Count(); ++i)
            types << list.Strings(i);
        EXPECT_EQ(types, row.Types);
    }
}

// The macro text of an 8-bit stream is read again as Cyrillic when the label's font is.
TEST_F(KDChartSeriesSettingsTest, PointLabelMacroOfEightBitStreamsFollowsTheFont)
{
    const QByteArray bytes("$ANA:PH$ \xC3\xEB\xE8\xED\xE0");   // "Глина" in code page 1251
    // Both conditions are needed for Cyrillic. Mode 0 with character set 204 converts the text;
    // changing the character set to 0 or the mode to 3 leaves the Latin-1 reading.
    const struct {
        quint8 Mode;
        quint8 CharSet;
        bool Cyrillic;
    } cases[] = {{0, 204, true}, {0, 0, false}, {3, 204, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.Mode) << " " << int(c.CharSet));
        TKOwned<TKClass_KDChartPointLabel> label = TK_Kolvex::CreateRoot<TKClass_KDChartPointLabel>();
        label->SetTextMacro(QString::fromLatin1(bytes));
        // No stream is read here, so the test sets by hand both the decoded text and the raw bytes
        // beside it.
        label->GetObjectAs<TK_PropertyString>(TKClass_KDChartPointLabel::PropTextMacro)->FAnsiValue = bytes;
        label->Font()->SetFontCharSet(c.CharSet);
        // Cleared first, so that the 10 expected below can come from AfterInitProperties alone.
        label->TickLine()->DefaultLength = 0;
        // The mode has to be in force before AfterInitProperties runs. The guard lives for one
        // pass of the loop.
        TStreamTextModeGuard mode(c.Mode);
        label->AfterInitProperties();
        EXPECT_EQ(label->TextMacro(), c.Cyrillic ? u"$ANA:PH$ Глина"_s : QString::fromLatin1(bytes));
        EXPECT_EQ(label->TickLine()->DefaultLength, 10);
    }
}

TEST_F(KDChartSeriesSettingsTest, GrainChartSourceShowsTheGrainPageWithoutSelections)
{
    // Shape gives the tree as text, with the children of a node in brackets. In a grain-size chart
    // the two selection nodes are missing from it.
    const struct {
        const char* Name;
        quint8 ChartType;
        bool Grain;
        const char* Shape;
    } rows[] = {
        {"time line", 3, false, "Data source(Pre-selection Post-selection)"},
        {"XY chart", 2, false, "Data source(Pre-selection Post-selection)"},
        {"grain-size chart", 8, true, "Data source"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const TKOwned<TKClass_KDChartParams> params = NewParams(row.ChartType);
        TKClass_KDChartDataSource* source = SourceOf(*params);
        EXPECT_EQ(source->SerieInGrainChart(), row.Grain);
        // Outside a grain-size chart the data source names its own class as the frame class.
        EXPECT_EQ(source->GetFrameClass(nullptr), row.Grain ? TK_KolvexClass::Of<TKFrame_DataScourceGrain>()
                                                             : TK_KolvexClass::Of<TKClass_KDChartDataSource>());
        // The handler must be attached before the tree is built, since it records the nodes as
        // they are added.
        RecordingTreeViewHandler handler;
        source->SetTreeViewUI_Handler(&handler);
        source->TreeViewUI_AddRootClassTree();
        EXPECT_EQ(handler.Shape().toStdString(), row.Shape);
        // The handler was declared after the parameters and is destroyed before them, so the
        // connection is cut while both still exist.
        source->TreeViewUI_ClearConnection();
    }

    // No chart parameters, or parameters without a chart: no grain-size chart.
    const TKOwned<TKClass_KDChartDataSource> alone = TK_Kolvex::CreateRoot<TKClass_KDChartDataSource>();
    EXPECT_FALSE(alone->SerieInGrainChart());
    // Type 8 would make this a grain-size chart, so the answer false can only result from the
    // chart freed on the next line.
    const TKOwned<TKClass_KDChartParams> empty = NewParams(8);
    empty->FreeObject(TKClass_KDChartParams::ObjKDChart);
    EXPECT_FALSE(SourceOf(*empty)->SerieInGrainChart());
}

TEST_F(KDChartSeriesSettingsTest, QuerySourceOnlyForANamedQuery)
{
    // Declared before the group and therefore destroyed after it, as the group holds just a plain
    // pointer to the query.
    const TKOwned<TKClass_KQSingleQuery> query = TK_Kolvex::CreateRoot<TKClass_KQSingleQuery>();
    const TKOwned<TKStandIn_QueryGroup> group = TK_Kolvex::CreateRoot<TKStandIn_QueryGroup>();
    group->Query = query.get();
    auto* source = AddChild<TKClass_KDChartDataSource>(*group, 40);
    // A query is found for type 0 with a name that is not blank. In the other rows the group must
    // not even be asked, which the Asked list proves.
    const struct {
        quint8 Type;
        const char* Name;
        bool Found;
    } rows[] = {
        {0, "->UTQREP", true},
        {0, "->Pegel", true},
        {0, "", false},
        {0, "   ", false},
        {8, "->UTQREP", false},
        {1, "->Pegel", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.Name) + " type " + std::to_string(row.Type));
        // Asked grows with each lookup, so the names of the previous row have to go first.
        group->Asked.clear();
        source->SetDataSourceType(row.Type);
        source->SetQueryName(QString::fromUtf8(row.Name));
        EXPECT_EQ(source->QuerySource(), row.Found ? query.get() : nullptr);
        // The name reaches the group unchanged, including its leading "->".
        EXPECT_EQ(group->Asked, row.Found ? QStringList{QString::fromUtf8(row.Name)} : QStringList{});
    }
    const TKOwned<TKClass_KDChartDataSource> alone = TK_Kolvex::CreateRoot<TKClass_KDChartDataSource>();
    // The default query name is not blank, so with type 0 the missing group is the one remaining
    // reason for a null result.
    alone->SetDataSourceType(0);
    EXPECT_EQ(alone->QuerySource(), nullptr) << "no group";
}

TEST_F(KDChartSeriesSettingsTest, TheEnclosingElementAnswersForTheFrames)
{
    const TKOwned<TKStandIn_QueryGroup> group = TK_Kolvex::CreateRoot<TKStandIn_QueryGroup>();
    auto* source = AddChild<TKClass_KDChartDataSource>(*group, 40);
    auto* label = AddChild<TKClass_KDChartPointLabel>(*group, 41);
    auto* connection = AddChild<TKClass_KDChartLineConnection>(*group, 42);
    // The casts give the braced list a single element type, which the range loop needs to deduce
    // it.
    for (TK_Kolvex* object : {static_cast<TK_Kolvex*>(source), static_cast<TK_Kolvex*>(label),
                              static_cast<TK_Kolvex*>(connection)}) {
        SCOPED_TRACE(object->ClassType()->ClassNameLatin1());
        EXPECT_EQ(object->GetFrameInfoHandler(), group.get());
    }
    const TKOwned<TKClass_KDChartPointLabel> alone = TK_Kolvex::CreateRoot<TKClass_KDChartPointLabel>();
    // Without an enclosing element the label answers for itself, so the caller still gets an
    // object and not null.
    EXPECT_EQ(alone->GetFrameInfoHandler(), alone.get());
}

} // namespace
} // namespace TK_KDChartDataSource_test
