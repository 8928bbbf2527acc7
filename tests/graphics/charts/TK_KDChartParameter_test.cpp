/*
 * Tests the axes, corners and free texts of a chart: their children and defaults, their streaming,
 * how they present themselves and which data types and sequences their formulas name. One
 * parameter class serves both as the corner of a triangle and as the formula part of an axis, so
 * many answers depend on its owner and its Ident. For old documents ChartBytes writes records by
 * hand. They are wrapped in an element of an unregistered class, kept through saving and loading,
 * then read by the registered classes and saved again for a byte comparison.
 */
#include "graphics/charts/TK_KDChartParameter.h"

#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexKept.h"
#include "core/model/TK_Property.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/TK_ExtValueAxisRange.h"
#include "graphics/charts/TK_KDChartAxis.h"
#include "graphics/charts/TK_KDChartTriangle.h"
#include "graphics/charts/TK_KDChartXY.h"
#include "graphics/charts/TK_UserText.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/primitives/TK_Font.h"
#include "lab/TK_GrainConfiguration.h"
#include "queries/object/QueriesObjectStart.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"

#include <QtCore/QtEndian>

#include <cstring>

namespace TK_KDChartParameter_test {
namespace {

// Class-stream records written byte by byte: the object and text records of StreamBytes and the
// fixed-size properties of the chart classes.
class ChartBytes {
public:
    // The caller states how many direct child records follow. Nothing here checks the number, so
    // it has to be changed together with the calls that write the children.
    ChartBytes& Object(quint8 ident, quint16 classId, qint32 children)
    {
        FBytes.Object(ident, classId, children);
        return *this;
    }
    ChartBytes& Text(quint8 ident, const QString& text)
    {
        FBytes.Text(ident, text);
        return *this;
    }
    ChartBytes& Int32(quint8 ident, qint32 value)
    {
        FBytes.Int32(ident, value);
        return *this;
    }
    // The type code comes from the property class and the parameter type fixes the width of the
    // value, so the two must belong together.
    ChartBytes& Byte(quint8 ident, quint8 value) { return Fixed(TK_PropertyByte::TypeCode, ident, value); }
    ChartBytes& Int16(quint8 ident, qint16 value) { return Fixed(TK_PropertyInt16::TypeCode, ident, value); }
    ChartBytes& Word16(quint8 ident, quint16 value) { return Fixed(TK_PropertyWord16::TypeCode, ident, value); }
    ChartBytes& Real(quint8 ident, double value)
    {
        // Copies the bit pattern of the double. A conversion to quint64 would store the truncated
        // number, 12 for 12.5.
        quint64 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return Fixed(TK_PropertyReal::TypeCode, ident, bits);
    }
    // Appends bytes unchanged, so that a finished record, such as that of the font, can become a
    // child of the object written last.
    ChartBytes& Raw(const QByteArray& bytes)
    {
        FBytes.Raw(bytes);
        return *this;
    }
    QByteArray Bytes() const { return FBytes.Bytes(); }

    // A chart parameter: formula, title, drawn at the left or bottom only, the categories, no
    // distance formula, label angle 0.
    ChartBytes& Parameter(quint8 ident, const QString& formula, const QString& title, bool categories = false,
                          const QString& categoriesLabel = {})
    {
        // The eight children are the records 1 to 8 below. An empty title or label still gets its
        // record: leaving it out would break the count of 8 and the byte comparison.
        return Object(ident, KDChartParameterClassID, 8)
            .Text(1, formula)
            .Text(2, title)
            .Byte(3, 1)
            .Byte(4, 0)
            .Byte(5, categories ? 1 : 0)
            .Text(6, categoriesLabel)
            .Text(7, {})
            .Word16(8, 0);
    }

    // Value-axis parameters with their extended range, the chart defaults but for the step and
    // the division.
    ChartBytes& AxisParams(quint8 ident, double step, bool intervals)
    {
        // Nineteen direct children: records 1 to 14 here, the range object as 15, and 16 to 19
        // after it. The records inside the range belong to that object and are not counted. The
        // step goes into record 1 and the division flag into record 9, which is read back as
        // UseAnzahlHaupt.
        Object(ident, ValueAxisParamsClassID, 19)
            .Real(1, step)
            .Byte(2, 4)
            .Byte(3, 0)
            .Real(4, 0)
            .Real(5, 100)
            .Int16(6, 0)
            .Byte(7, 0)
            .Byte(8, 0)
            .Byte(9, intervals ? 1 : 0)
            .Byte(10, 3)
            .Byte(11, 2)
            .Byte(12, 1)
            .Byte(13, 5)
            .Byte(14, 0);
        // The range has to stand between records 14 and 16, because the saved order is compared
        // byte by byte. It takes the next eight records as its own.
        Object(15, ExtValueAxisRangeClassID, 8)
            .Byte(1, 0)
            .Real(2, 100)
            .Byte(3, 0)
            .Int16(4, 1)
            .Byte(5, 0)
            .Byte(6, 0)
            .Text(7, {})
            .Text(8, {});
        // The range object has its eight children by now, so these four records belong to the axis
        // parameters again and complete their nineteen.
        return Byte(16, 0).Byte(17, 0).Int16(18, 0).Byte(19, 1);
    }

private:
    // Writes one record: type byte, ident byte, then the value in little-endian order on any host.
    // Int16(4, 1) gives the type code followed by 04 01 00, and a Real takes ten bytes in all. T
    // is deduced from the argument, so the parameter types of the callers decide the record
    // length.
    template <class T>
    ChartBytes& Fixed(quint8 type, quint8 ident, T value)
    {
        QByteArray bytes(int(2 + sizeof(T)), '\0');
        bytes[0] = char(type);
        bytes[1] = char(ident);
        qToLittleEndian(value, bytes.data() + 2);
        FBytes.Raw(bytes);
        return *this;
    }

    // Held as a member and not inherited, so that chained calls return ChartBytes and can go on to
    // Parameter or AxisParams.
    StreamBytes FBytes;
};

class KDChartParameterTest : public ChartOwnersFixture {
protected:
    // The selections and curve areas the series of a chart element hold.
    void RegisterClasses() override
    {
        ChartOwnersFixture::RegisterClasses();
        RegisterQueriesObjectClasses();
        RegisterGrainConfigurationClasses();
    }
    // Copies the entries in list order, so comparisons check the order as well as the contents.
    static QStringList Entries(const TStringList& list)
    {
        QStringList entries;
        for (qsizetype i = 0; i < list.Count(); ++i)
            entries << list.Strings(i);
        return entries;
    }

    // Fills what the rules on definition and data types read. The category flag goes to the x
    // axis, where it has an effect; the same flag on the y axis is set separately in the tree
    // test.
    static TKOwned<TKClass_KDChartXY> NewXY(const QString& x, const QString& y, bool categories = false)
    {
        TKOwned<TKClass_KDChartXY> chart = TK_Kolvex::CreateRoot<TKClass_KDChartXY>();
        chart->XAxis()->ChartParameter()->SetFormula(x);
        chart->XAxis()->ChartParameter()->SetRecordsBuildXCategories(categories);
        chart->YAxis()->ChartParameter()->SetFormula(y);
        return chart;
    }
};

// ---------------------------------------------------------------------------------------------
// Schema, streaming and old documents

TEST_F(KDChartParameterTest, NewClassesHoldTheirChildren)
{
    const TKOwned<TKClass_KDChartXY> chart = TK_Kolvex::CreateRoot<TKClass_KDChartXY>();
    ASSERT_NE(chart->XAxis(), nullptr);
    ASSERT_NE(chart->YAxis(), nullptr);
    // Both axes are of one class, so the Ident is what tells x from y.
    EXPECT_EQ(chart->XAxis()->Ident, 1);
    EXPECT_EQ(chart->XAxis()->SortID, 1);
    EXPECT_EQ(chart->YAxis()->Ident, 2);
    EXPECT_EQ(chart->YAxis()->SortID, 2);
    const TKClass_KDChartAxis* axis = chart->XAxis();
    ASSERT_NE(axis->ChartParameter(), nullptr);
    EXPECT_TRUE(axis->ChartParameter()->DrawLeftBottom());
    EXPECT_FALSE(axis->ChartParameter()->DrawRightTop());
    const TKClass_ValueAxisParams* params = axis->AxisParams();
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->SortID, 1);
    EXPECT_TRUE(params->UseAnzahlHaupt()) << "chart defaults";
    EXPECT_EQ(params->AnzahlHaupt(), 3);
    EXPECT_EQ(params->AnzahlTeil(), 4);

    const TKOwned<TKClass_KDChartTriangle> triangle = TK_Kolvex::CreateRoot<TKClass_KDChartTriangle>();
    // The corners are numbered left, upper, right. GetUsedDatTypes visits them in a different
    // order, left, right, upper, so neither order can be taken from the other.
    const TKClass_KDChartParameter* edges[] = {triangle->LeftEdge(), triangle->UpperEdge(), triangle->RightEdge()};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(edges[i], nullptr);
        EXPECT_EQ(edges[i]->Ident, i + 1);
        EXPECT_EQ(edges[i]->SortID, i + 1);
    }
}

TEST_F(KDChartParameterTest, ChartTreeRoundTripsPropertyByProperty)
{
    TKOwned<TKStandIn_KDChart> chart = TK_Kolvex::CreateRoot<TKStandIn_KDChart>();
    // The idents 2, 3 and 4 passed to AddChild are the keys under which the children are fetched
    // again after loading.
    auto* triangle = AddChild<TKClass_KDChartTriangle>(*chart, 2);
    triangle->LeftEdge()->SetFormula(QStringLiteral("$LAB:CA$"));
    // The superscript plus lies outside Latin-1, so this title would not survive a text record
    // limited to that character set.
    triangle->UpperEdge()->SetTitle(QStringLiteral("Mg\u00B2\u207A"));
    triangle->RightEdge()->SetDrawRightTop(true);
    auto* xy = AddChild<TKClass_KDChartXY>(*chart, 3);
    TKClass_KDChartParameter* x = xy->XAxis()->ChartParameter();
    x->SetFormula(QStringLiteral("$>DS:Sonde 1$"));
    x->SetRecordsBuildXCategories(true);
    x->SetCategoriesLabel(QStringLiteral("$LAB:SMPNAME$"));
    x->SetDistanceFormula(QStringLiteral("$LAB:DIST$ * 2"));
    x->SetFontAngle(450);
    // A new parameter has true here, so a property that was not stored would be noticed. The same
    // holds for UseAnzahlHaupt below.
    x->SetDrawLeftBottom(false);
    TKClass_ValueAxisParams* yScale = xy->YAxis()->AxisParams();
    yScale->SetUseAnzahlHaupt(false);
    yScale->SetStep(0.25);
    yScale->SetLogScale(true);
    // The range is a child of the axis parameters, four levels below the chart, so the round trip
    // has to carry nested objects and not just direct children.
    yScale->ExtValueAxisRange()->SetMinRange(12.5);
    auto* text = AddChild<TKClass_UserText>(*chart, 4);
    text->SetName(QStringLiteral("Legende"));
    text->SetRXPos(12.5);
    text->SetRYPos(-3.75);
    text->SetText(QStringLiteral("Probe $LAB:SMPNAME$"));
    text->SetAbsoluteCoords(true);
    text->SetClipText(true);
    text->Font()->SetFontAngle(900);

    const TKOwned<TK_Kolvex> loaded = GraphicsDocumentFixture::RoundTrip(*chart);
    // Compares the whole tree with its source. The single values are read again below, because two
    // objects that both lost a value would still be equal.
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(chart.get()));
    // The lookup takes the ident and the expected class together, and the assertion guards the
    // uses that follow.
    const auto* readXY = loaded->GetObjectAs<TKClass_KDChartXY>(3);
    ASSERT_NE(readXY, nullptr);
    ASSERT_NE(loaded->GetObjectAs<TKClass_KDChartTriangle>(2), nullptr);
    const auto* readText = loaded->GetObjectAs<TKClass_UserText>(4);
    ASSERT_NE(readText, nullptr);
    const TKClass_KDChartParameter* readX = readXY->XAxis()->ChartParameter();
    EXPECT_EQ(readX->DistanceFormula(), QStringLiteral("$LAB:DIST$ * 2"));
    EXPECT_EQ(readX->FontAngle(), 450);
    EXPECT_FALSE(readX->DrawLeftBottom());
    // A loaded axis keeps its own division: the chart defaults are for new axes only.
    const TKClass_ValueAxisParams* readScale = readXY->YAxis()->AxisParams();
    EXPECT_FALSE(readScale->UseAnzahlHaupt());
    EXPECT_EQ(readScale->Step(), 0.25);
    EXPECT_EQ(readScale->ExtValueAxisRange()->MinRange(), 12.5);
    EXPECT_EQ(readText->RYPos(), -3.75);
    EXPECT_EQ(readText->Text(), QStringLiteral("Probe $LAB:SMPNAME$"));
    EXPECT_TRUE(readText->ClipText());
    EXPECT_EQ(readText->Font()->FontAngle(), 900);
}

// A document of an earlier build: its chart element, whose classes that build did not know,
// was kept record by record. The records of the chart kinds load into the classes registered
// now and save back byte for byte.
TEST_F(KDChartParameterTest, KeptChartRecordsLoadIntoTheRealClasses)
{
    // The font bytes are produced by the class itself, so this test does not fix the font's own
    // record layout. The Ident must be the one under which a text holds its font, as the record is
    // placed among the text's children below.
    TKOwned<TKClass_Font> font = TK_Kolvex::CreateRoot<TKClass_Font>();
    font->Ident = TKClass_UserText::ObjFont;
    font->SetFontAngle(900);
    const QByteArray fontRecord = Record(*font);

    ChartBytes kinds;
    // Four children: the byte record 1, the triangle 2, the XY chart 3 and the text 4. The order
    // of the calls is the order in the stream, where an object is followed by all its children
    // before its next sibling.
    kinds.Object(2, TKStandIn_KDChart::ClassID, 4).Byte(1, 2);
    kinds.Object(2, KDChartTriangleClassID, 3)
        .Parameter(1, QStringLiteral("$LAB:CA$"), QStringLiteral("Ca"))
        .Parameter(2, QStringLiteral("$LAB:MG$"), {})
        .Parameter(3, QStringLiteral("$LAB:NA$ + $LAB:K$"), QStringLiteral("Na+K"));
    // Each axis has two children, the parameter 1 and the scale 2. The x axis builds categories,
    // and both formulas name the sequence "Sonde 1"; the checks at the end rely on this.
    kinds.Object(3, KDChartXYClassID, 2)
        .Object(1, KDChartAxisClassID, 2)
        .Parameter(1, QStringLiteral("$>DS:Sonde 1$"), QStringLiteral("Depth"), true, QStringLiteral("$LAB:SMPNAME$"))
        .AxisParams(2, 5, true)
        .Object(2, KDChartAxisClassID, 2)
        .Parameter(1, QStringLiteral("$>DS:Sonde 1$ * 2"), QStringLiteral("qc"))
        .AxisParams(2, 0.5, false);
    // Seven children, with the ready-made font record in fifth place between the text 4 and the
    // byte 6.
    kinds.Object(4, UserTextClassID, 7)
        .Text(1, QStringLiteral("Note"))
        .Real(2, 12.5)
        .Real(3, -3)
        .Text(4, QStringLiteral("pH $LAB:PH$"))
        .Raw(fontRecord)
        .Byte(6, 1)
        .Byte(7, 0);
    const QByteArray kindsRecord = kinds.Bytes();
    // An element of a class this build does not register: the document keeps the whole element.
    constexpr quint16 unknownElementClassID = 64241;
    // Nested from the outside in: the unknown element holds a number and object 2, and the single
    // child of that object is the chart record.
    const QByteArray element =
        StreamBytes().Object(0, unknownElementClassID, 2).Int32(1, 12).Object(2, 310, 1).Raw(kindsRecord).Bytes();

    TKOwned<TKClass_Graphic> document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    // release() gives up the test's ownership, as the element is to live on in the document's
    // collection and not end with the temporary.
    document->GetGraphicObjects()->Insert(FromRecord(element, document.get(), true).release());
    // Saving, loading and saving again means that these bytes have already been through the
    // keeping of unknown records. The assertion then finds the element unchanged, wherever it
    // stands in the file.
    const QByteArray file = Saved(*Loaded(Saved(*document)));
    ASSERT_TRUE(file.contains(element)) << Hex(element);
    const TKOwned<TKClass_Graphic> old = Loaded(file);
    // A second pass has to reproduce the whole document. Comparing as hex text makes a difference
    // readable in the failure message.
    EXPECT_EQ(Hex(Saved(*old)), Hex(file));
    TK_Kolvex* keptElement = old->GetGraphicObjects()->CollectionItemClass(0);
    ASSERT_NE(keptElement, nullptr);
    TK_Kolvex* keptParams = keptElement->GetObjectAs<TK_Kolvex>(2);
    ASSERT_NE(keptParams, nullptr);
    // The chart is kept too, although its class is registered and the same bytes load normally
    // further down. Inside an unknown element the records are not turned into their real classes;
    // the kept object just remembers the class ID.
    auto* keptKinds = keptParams->GetObjectAs<TK_KolvexKept>(2);
    ASSERT_NE(keptKinds, nullptr);
    EXPECT_EQ(keptKinds->KeptClassID(), TKStandIn_KDChart::ClassID);
    ASSERT_NE(keptKinds->GetObjectAs<TK_KolvexKept>(3), nullptr) << "the XY chart is kept too";
    EXPECT_EQ(Hex(Record(*keptKinds)), Hex(kindsRecord));

    // The kept record of the chart kinds read by a registered chart.
    const TKOwned<TK_Kolvex> chart = FromRecord(Record(*keptKinds), nullptr, false);
    ASSERT_TRUE(ObjectAs<TKStandIn_KDChart>(chart.get()));
    const auto* triangle = chart->GetObjectAs<TKClass_KDChartTriangle>(2);
    const auto* xy = chart->GetObjectAs<TKClass_KDChartXY>(3);
    const auto* text = chart->GetObjectAs<TKClass_UserText>(4);
    ASSERT_NE(triangle, nullptr);
    ASSERT_NE(xy, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(triangle->EdgesDefined());
    EXPECT_EQ(triangle->RightEdge()->UserClassName(), QStringLiteral("Right corner  (Na+K)"));
    EXPECT_TRUE(xy->AxisDefined());
    // True because both formulas use a $>DS:...$ macro; with a sequence on one axis alone the
    // answer would be false.
    EXPECT_TRUE(xy->UseDataSequenceData());
    EXPECT_TRUE(xy->XAxis()->ChartParameter()->IsXYChartXAxis());
    EXPECT_EQ(xy->XAxis()->ChartParameter()->CategoriesLabel(), QStringLiteral("$LAB:SMPNAME$"));
    EXPECT_EQ(xy->XAxis()->AxisParams()->Step(), 5);
    EXPECT_FALSE(xy->YAxis()->AxisParams()->UseAnzahlHaupt());
    EXPECT_EQ(xy->YAxis()->AxisParams()->Step(), 0.5);
    EXPECT_EQ(text->UserClassName(), QStringLiteral("Note"));
    EXPECT_EQ(text->RXPos(), 12.5);
    EXPECT_TRUE(text->AbsoluteCoords());
    EXPECT_EQ(text->Font()->FontAngle(), 900);
    // Equal contents are not enough here: saving the real objects must also reproduce the empty
    // texts, the default values and the record order exactly.
    EXPECT_EQ(Hex(Record(*chart)), Hex(kindsRecord));
}

// ---------------------------------------------------------------------------------------------
// Presentation

TEST_F(KDChartParameterTest, NamesImagesAndChangeCodes)
{
    const TKOwned<TKClass_KDChartParameter> alone = TK_Kolvex::CreateRoot<TKClass_KDChartParameter>();
    const TKOwned<TKClass_KDChartParameter> titled = TK_Kolvex::CreateRoot<TKClass_KDChartParameter>();
    titled->SetTitle(QStringLiteral("pH"));
    const TKOwned<TKClass_KDChartTriangle> triangle = TK_Kolvex::CreateRoot<TKClass_KDChartTriangle>();
    const TKOwned<TKClass_KDChartTriangle> titledTriangle = TK_Kolvex::CreateRoot<TKClass_KDChartTriangle>();
    titledTriangle->LeftEdge()->SetTitle(QStringLiteral("Ca"));
    titledTriangle->UpperEdge()->SetTitle(QStringLiteral("Mg"));
    titledTriangle->RightEdge()->SetTitle(QStringLiteral("Na+K"));
    const TKOwned<TKClass_KDChartXY> xy = TK_Kolvex::CreateRoot<TKClass_KDChartXY>();
    const TKOwned<TKClass_UserText> text = TK_Kolvex::CreateRoot<TKClass_UserText>();
    const TKOwned<TKClass_UserText> named = TK_Kolvex::CreateRoot<TKClass_UserText>();
    named->SetName(QStringLiteral("Bemerkung"));
    // One parameter class is a corner inside a triangle but plain "Parameter" when alone or in an
    // axis. A title is added in brackets after two spaces, while the name of a text replaces
    // "Text" altogether. Texts report change code 201, the other rows 203.
    const struct {
        const TK_Kolvex* Object;
        const char* Name;
        qint32 Image;
        quint16 Change;
    } rows[] = {
        {alone.get(), "Parameter", 110, 203},
        {titled.get(), "Parameter  (pH)", 110, 203},
        {triangle->LeftEdge(), "Left corner", 110, 203},
        {triangle->UpperEdge(), "Upper corner", 110, 203},
        {triangle->RightEdge(), "Right corner", 110, 203},
        {titledTriangle->LeftEdge(), "Left corner  (Ca)", 110, 203},
        {titledTriangle->UpperEdge(), "Upper corner  (Mg)", 110, 203},
        {titledTriangle->RightEdge(), "Right corner  (Na+K)", 110, 203},
        {xy->XAxis(), "X-axis", 124, 203},
        {xy->YAxis(), "Y-axis", 7, 203},
        {xy->XAxis()->ChartParameter(), "Parameter", 110, 203},
        {xy.get(), "XY-diagram", 123, 203},
        {triangle.get(), "Triangle", 115, 203},
        {text.get(), "Text", 21, 201},
        {named.get(), "Bemerkung", 21, 201},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(row.Object->UserClassName(), QString::fromUtf8(row.Name));
        EXPECT_EQ(row.Object->ClassImageIndex(), row.Image);
        EXPECT_EQ(row.Object->ClassChangeMsg(), row.Change);
    }
}

TEST_F(KDChartParameterTest, AxisRulesAskTheOwnersByClassID)
{
    const TKOwned<TKClass_KDChartXY> xy = TK_Kolvex::CreateRoot<TKClass_KDChartXY>();
    TKOwned<TKStandIn_KDChartGrain> grain = TK_Kolvex::CreateRoot<TKStandIn_KDChartGrain>();
    // Under a grain chart ident 1 is the x axis and ident 2 the y axis, just as in an XY chart.
    const TKClass_KDChartAxis* grainX = AddChild<TKClass_KDChartAxis>(*grain, 1);
    const TKClass_KDChartAxis* grainY = AddChild<TKClass_KDChartAxis>(*grain, 2);
    TKOwned<TKStandIn_KDChartCircle> circle = TK_Kolvex::CreateRoot<TKStandIn_KDChartCircle>();
    // Ident 1 again, but under a circle chart the axis is neither x nor y. The ident alone does
    // not decide; the owner is part of the rule.
    const TKClass_KDChartAxis* circleAxis = AddChild<TKClass_KDChartAxis>(*circle, 1);
    const TKOwned<TKClass_KDChartAxis> alone = TK_Kolvex::CreateRoot<TKClass_KDChartAxis>();
    const TKOwned<TKClass_KDChartTriangle> triangle = TK_Kolvex::CreateRoot<TKClass_KDChartTriangle>();
    const struct {
        const char* Name;
        const TKClass_KDChartParameter* Parameter;
        bool X;
        bool Y;
        bool XYChartX;
        bool Circle;
    } rows[] = {
        {"x of an XY chart", xy->XAxis()->ChartParameter(), true, false, true, false},
        {"y of an XY chart", xy->YAxis()->ChartParameter(), false, true, false, false},
        {"x of a grain chart", grainX->ChartParameter(), true, false, false, false},
        {"y of a grain chart", grainY->ChartParameter(), false, true, false, false},
        {"axis of a circle chart", circleAxis->ChartParameter(), false, false, false, true},
        {"axis without a chart", alone->ChartParameter(), false, false, false, false},
        {"corner of a triangle", triangle->LeftEdge(), false, false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(row.Parameter->IsXAxis(), row.X);
        EXPECT_EQ(row.Parameter->IsYAxis(), row.Y);
        EXPECT_EQ(row.Parameter->IsXYChartXAxis(), row.XYChartX);
        EXPECT_EQ(row.Parameter->IsCircle(), row.Circle);
        // The choice of where to draw the axis exists for x and y axes and for none of the other
        // rows, so it must follow those two answers.
        EXPECT_EQ(row.Parameter->HasAxisDrawOption(), row.X || row.Y);
    }

    const auto own = TK_KolvexClass::Of<TKClass_KDChartAxis>();
    // The special frame needs both an x axis and an XY chart. The y axis, the x axis of a grain
    // chart and an axis without an owner fall back to the axis class itself.
    EXPECT_EQ(xy->XAxis()->GetFrameClass(nullptr), TK_KolvexClass::Of<TKFrame_XYChartXAxis>());
    EXPECT_EQ(xy->YAxis()->GetFrameClass(nullptr), own);
    EXPECT_EQ(grainX->GetFrameClass(nullptr), own);
    EXPECT_EQ(alone->GetFrameClass(nullptr), own);
}

TEST_F(KDChartParameterTest, CategoryXAxisHidesItsScaleInTheTree)
{
    // When the records build the categories, the X-axis node has no "Axis range" child. The Y-axis
    // node keeps its own in both rows.
    const struct {
        bool Categories;
        const char* Shape;
    } rows[] = {
        {false, "XY-diagram(X-axis(Axis range) Y-axis(Axis range))"},
        {true, "XY-diagram(X-axis Y-axis(Axis range))"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Shape);
        const TKOwned<TKClass_KDChartXY> chart = NewXY({}, {}, row.Categories);
        // The y axis building categories changes nothing.
        chart->YAxis()->ChartParameter()->SetRecordsBuildXCategories(true);
        RecordingTreeViewHandler handler;
        // The handler has to be set before the tree is added, because Shape is built from the
        // nodes it is told about.
        chart->SetTreeViewUI_Handler(&handler);
        chart->TreeViewUI_AddRootClassTree();
        EXPECT_EQ(handler.Shape(), QString::fromUtf8(row.Shape));
        // The handler is destroyed before the chart at the end of each pass, so the chart must let
        // go of it first.
        chart->TreeViewUI_ClearConnection();
    }
}

TEST_F(KDChartParameterTest, GraphicElementAnswersForTheParameter)
{
    TKOwned<TKClass_Graphic> document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    // The collection creates the element and the document holds it, so this pointer is valid only
    // while the document lives.
    TK_Kolvex* element = document->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_TestElement>());
    ASSERT_NE(element, nullptr);
    // The axis and the XY chart lie between the parameter and the element. Neither of them is the
    // answer; the search goes up to the graphic element.
    auto* xy = AddChild<TKClass_KDChartXY>(*element, 9);
    EXPECT_EQ(xy->XAxis()->ChartParameter()->GetFrameInfoHandler(), element);
    const TKOwned<TKClass_KDChartParameter> alone = TK_Kolvex::CreateRoot<TKClass_KDChartParameter>();
    EXPECT_EQ(alone->GetFrameInfoHandler(), alone.get());
}

// ---------------------------------------------------------------------------------------------
// What the chart asks before it loads data

TEST_F(KDChartParameterTest, TriangleIsDefinedByThreeFormulas)
{
    // An empty text, spaces and a tab all count as no formula. Numbers with spaces around them do
    // count, so a formula needs no macro to define a corner.
    const struct {
        const char* Left;
        const char* Upper;
        const char* Right;
        bool Defined;
    } rows[] = {
        {"$LAB:CA$", "$LAB:MG$", "$LAB:NA$", true},
        {"$LAB:CA$", "$LAB:MG$", "", false},
        {"$LAB:CA$", "   ", "$LAB:NA$", false},
        {"\t", "$LAB:MG$", "$LAB:NA$", false},
        {" 1 ", " 2 ", " 3 ", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.Left << "|" << row.Upper << "|" << row.Right);
        const TKOwned<TKClass_KDChartTriangle> triangle = TK_Kolvex::CreateRoot<TKClass_KDChartTriangle>();
        triangle->LeftEdge()->SetFormula(QString::fromUtf8(row.Left));
        triangle->UpperEdge()->SetFormula(QString::fromUtf8(row.Upper));
        triangle->RightEdge()->SetFormula(QString::fromUtf8(row.Right));
        EXPECT_EQ(triangle->EdgesDefined(), row.Defined);
    }
}

TEST_F(KDChartParameterTest, TriangleListsTheCornerDataTypesLeftRightUpper)
{
    const TKOwned<TKClass_KDChartTriangle> triangle = TK_Kolvex::CreateRoot<TKClass_KDChartTriangle>();
    // Two macros of the same data type, which give a single HYD entry.
    triangle->LeftEdge()->SetFormula(QStringLiteral("$HYD:CA$ + $HYD:MG$"));
    triangle->UpperEdge()->SetFormula(QStringLiteral("$GWS:SO4$"));
    // Its LAB stands before the GWS of the upper corner in the result. The type "hyd" matches the
    // HYD of the left corner without regard to case and adds nothing.
    triangle->RightEdge()->SetFormula(QStringLiteral("$LAB:NA$ + $hyd:K$"));
    // Categories are read only where the records build them.
    triangle->RightEdge()->SetCategoriesLabel(QStringLiteral("$TXT:NAME$"));
    TStringList list;
    // This entry is missing from the result: the triangle starts the list anew, unlike
    // GetDataSequenceNames of a single parameter, which adds to it.
    list.Add(QStringLiteral("OLD"));
    triangle->GetUsedDatTypes(list);
    EXPECT_EQ(Entries(list), QStringList({"HYD", "LAB", "GWS"}));
}

TEST_F(KDChartParameterTest, XYChartIsDefinedByItsFormulas)
{
    // With categories built from the records, x needs no formula, as the fourth row shows. y needs
    // one in either case: the last row has a valid x and categories but a blank y and stays
    // undefined.
    const struct {
        const char* X;
        const char* Y;
        bool Categories;
        bool Defined;
    } rows[] = {
        {"$LAB:PH$", "$LAB:LF$", false, true},
        {"", "$LAB:LF$", false, false},
        {"$LAB:PH$", "  ", false, false},
        {"", "$LAB:LF$", true, true},
        {"$LAB:PH$", " ", true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.X << "|" << row.Y << "|" << row.Categories);
        const TKOwned<TKClass_KDChartXY> chart = NewXY(QString::fromUtf8(row.X), QString::fromUtf8(row.Y), row.Categories);
        EXPECT_EQ(chart->AxisDefined(), row.Defined);
    }
}

TEST_F(KDChartParameterTest, DataTypesAndDataSequencesOfTheFormulas)
{
    // Entries come from the x formula, then the category label, then the y formula. With
    // categories, x gives LAB, the label adds TXT and repeats LAB, and y adds GWS. The prefix >DS
    // has three characters and is listed as a type, while >DYM has four and is not. "CPT 3" and
    // "cpt 3" count as one sequence.
    const struct {
        const char* Name;
        const char* X;
        const char* Y;
        bool Categories;
        QStringList Types;
        QStringList Sequences;
        bool DataSequences;
        bool Dynamic;
    } rows[] = {
        {"repeated prefixes", "$LAB:PH$ * $LAB:LF$", "$GWS:T$ + $lab:O2$", false, {"LAB", "GWS"}, {}, false, false},
        {"category labels only with categories", "$LAB:PH$", "$GWS:T$", false, {"LAB", "GWS"}, {}, false, false},
        {"category labels with categories", "$LAB:PH$", "$GWS:T$", true, {"LAB", "TXT", "GWS"}, {}, false, false},
        // A data-sequence macro has the shape of a data-type macro too.
        {"one data sequence for x and y", "$>DS:Sonde 1$", "$>DS:Sonde 1$ * 2", false, {">DS"}, {"Sonde 1"}, true,
         false},
        {"two data sequences", "$>DS:CPT 3$", "$>DS:CPT 4$ + $>DS:cpt 3$", false, {">DS"}, {"CPT 3", "CPT 4"}, true,
         false},
        {"only y from a data sequence", "$LAB:PH$", "$>DS:CPT 4$", false, {"LAB", ">DS"}, {"CPT 4"}, false, false},
        {"dynamic measurement data", "$>DYM:LF$", "$>DYM:T$", false, {}, {}, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const TKOwned<TKClass_KDChartXY> chart = NewXY(QString::fromUtf8(row.X), QString::fromUtf8(row.Y), row.Categories);
        // The label is set in every row, so the category flag alone decides whether its TXT is
        // reported.
        chart->XAxis()->ChartParameter()->SetCategoriesLabel(QStringLiteral("$TXT:NAME$ ($LAB:PH$)"));
        TStringList types;
        // An old entry that must be gone afterwards, as the XY chart clears the list before it
        // collects.
        types.Add(QStringLiteral("OLD"));
        chart->GetUsedDatTypes(types);
        EXPECT_EQ(Entries(types), row.Types);
        TStringList sequences;
        chart->GetDataSequenceNames(sequences);
        EXPECT_EQ(Entries(sequences), row.Sequences);
        // Both axes have to use a data sequence. With x from LAB and y from "CPT 4" the name is
        // still listed, but the answer is false.
        EXPECT_EQ(chart->UseDataSequenceData(), row.DataSequences);
        EXPECT_EQ(chart->UseDynamicMeasurementData(), row.Dynamic);
    }

    // The parameter adds to what the list holds.
    const TKOwned<TKClass_KDChartParameter> parameter = TK_Kolvex::CreateRoot<TKClass_KDChartParameter>();
    // The formula names "B 2" and then "B 1". The list already holds "B 1", so "B 2" is all that
    // is added, and the LAB macro names no sequence.
    parameter->SetFormula(QStringLiteral("$>DS:B 2$ - $>DS:B 1$ + $LAB:PH$"));
    TStringList names;
    names.Add(QStringLiteral("B 1"));
    parameter->GetDataSequenceNames(names);
    EXPECT_EQ(Entries(names), QStringList({"B 1", "B 2"}));
}

} // namespace
} // namespace TK_KDChartParameter_test
