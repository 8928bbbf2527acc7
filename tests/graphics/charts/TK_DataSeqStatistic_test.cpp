/*
 * Checks how fitted lines and statistic curves are computed from depth/value records of a data
 * series, against a borehole whose ground layers the tests choose themselves. The fixture builds a
 * project object with a "K1GROUND" table, hangs the layer description on it as class data, and
 * points a drawing element at that object, so a statistic reaches the values through its series
 * and the layers through the element. Tests add layers and objects, set a method, call Calculate()
 * and then compare the merged points, the equation texts and the protocol as plain string lists. A
 * derived fixture adds four layers in three units for the per-unit cases. The equation classes are
 * also tested on their own, and the stored classes are written to a stream and read back.
 */
#include "graphics/charts/TK_DataSeqStatistic.h"

#include "config/ClassIDRegistry.h"
#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/util/NumberUtils.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/GraphicsChartsStart.h"
#include "graphics/charts/TK_DataSeqParam.h"
#include "graphics/charts/TK_DataSeqSerie.h"
#include "graphics/charts/TK_DataSeqSeries.h"
#include "graphics/charts/TK_DrawDataSequence.h"
#include "graphics/charts/TK_Math_EquationLinear.h"
#include "graphics/charts/TK_Math_EquationTransform.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "projects/KolvexObjectClassData.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/QueriesObjectStart.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/Layers_fixture.h"

#include <QtCore/QBuffer>

#include <cmath>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
namespace TK_DataSeqStatistic_test {
namespace {

using namespace TK_DataSeqStatistic;
using TStatisticMethod = TKClass_DataSeqStatistic::TStatisticMethod;

// ---- A configurable layer description of main layers with their ground units.

class TStandInLayer final : public IKolvexUGLLayer {
public:
    TStandInLayer(double ATop, double ABottom, QString AUnit) : FTop(ATop), FBottom(ABottom), FUnit(std::move(AUnit)) {}
    double GetTop() const override { return FTop; }
    double Bottom() const override { return FBottom; }
    void SetBottom(double value) override { FBottom = value; }
    QString DescriptionText() const override { return {}; }
    QString GetDescriptionWithoutLF() const override { return {}; }
    QString GroundUnit() const override { return FUnit; }
    bool IsRuntimeEmptySampleLayer() const override { return false; }
    // The requested range is ignored and the layer is reported as visible with its full extent, so
    // the results depend on the layer edges alone.
    bool CheckInsertToGraphic(bool, double, double, double& NewTop, double& NewBottom) const override
    {
        NewTop = FTop;
        NewBottom = FBottom;
        return true;
    }
    qsizetype SubLayerCount() const override { return 0; }
    IKolvexUGLSubLayer* SubLayerAt(qsizetype) const override { return nullptr; }
    IKolvexUGLLayerDescription* DescriptionView() const override { return nullptr; }

private:
    // Top and bottom are depths that grow downwards, and the tests pass a top smaller than the
    // bottom. Nothing here checks that.
    double FTop;
    double FBottom;
    QString FUnit;
};

// The ground-description borehole (539) as class data of the object's "K1GROUND".
class TKStandIn_UGLBorehole : public TK_Kolvex, public IKolvexUGLDescription, public IKolvexUGLLayerList {
    TK_DECLARE_CLASS(TKStandIn_UGLBorehole, TK_Kolvex)
public:
    // Layers are kept in the order they are added, without sorting or an overlap check.
    // LayerByDepth() returns the first match, so overlapping layers would be decided by this
    // order.
    void AddLayer(double Top, double Bottom, const QString& Unit)
    {
        FLayers.push_back(std::make_unique<TStandInLayer>(Top, Bottom, Unit));
    }

    // The borehole is its own layer list. The getter is const but the interface wants a non-const
    // pointer, hence the cast on this.
    IKolvexUGLLayerList* LayerList() const override { return const_cast<TKStandIn_UGLBorehole*>(this); }
    // This and the other members with fixed results answer null, zero, false or empty text. A test
    // that comes to depend on one of them has to give it real behaviour first.
    IKolvexUGLLayerList* SampleLayerList(const QString&) const override { return nullptr; }
    quint16 StandardId() const override { return 0; }
    void SetStandardId(quint16) override {}
    TKOwned<TKClass_TableStructure> CreateLayerTableStructure() const override { return nullptr; }
    void AddSpecialTranslationStyleFields(TKClass_FieldDefs&) const override {}
    bool HasSpecialTranslationStyle(const QString&) const override { return false; }
    QString SpecialTranslationStyleText(const QString&, const IKolvexUGLLayer*, const IKolvexUGLSubLayer*) override
    {
        return {};
    }
    bool CalulateLayerSelection(double, const QString&) const override { return false; }
    qint32 SearchAndReplace(const QString&, const QString&, const QString&) override { return 0; }
    void UnitConversion(TUnitConversionType) override {}

    qsizetype LayerCount() const override { return qsizetype(FLayers.size()); }
    // The pointer stays owned by FLayers. An index outside the list, including a negative one that
    // turns huge in the cast, makes at() throw.
    IKolvexUGLLayer* LayerAt(qsizetype Index) const override { return FLayers.at(std::size_t(Index)).get(); }
    IKolvexUGLLayer* LayerByDepth(double ADepth) const override
    {
        // The top edge is exclusive and the bottom edge inclusive, so with layers 0-2 and 2-4 a
        // depth of 2 belongs to the upper one. Depth 0 would then belong to no layer, which is why
        // a layer starting at 0 accepts it explicitly. A depth below the last layer, such as 9
        // with layers down to 8, gives null.
        for (const auto& layer : FLayers)
            if ((layer->GetTop() < ADepth && ADepth <= layer->Bottom()) || (ADepth == 0.0 && layer->GetTop() == 0.0))
                return layer.get();
        return nullptr;
    }
    bool FindAllLayerByGroundUnitName(const QString& AGroundUnit, TKClass_Table& ADepthTab) const override
    {
        // Appends one record per layer of the unit, so a unit that occurs twice yields two depth
        // ranges: A at 0-2 and 6-8 gives two records. The result tells whether any layer matched;
        // without a match the table is left as it was.
        bool found = false;
        for (const auto& layer : FLayers) {
            if (layer->GroundUnit() != AGroundUnit)
                continue;
            TKClass_Record* record = ADepthTab.AppendRecord();
            // Column 0 takes the top, column 1 the bottom and column 2 the unit, all as text.
            record->SetValue(0, FloatToStrFixedDot(layer->GetTop(), 2));
            record->SetValue(1, FloatToStrFixedDot(layer->Bottom(), 2));
            record->SetValue(2, AGroundUnit);
            found = true;
        }
        return found;
    }
    void CreateKolvexLayerTable(TKClass_Table&) const override {}
    QString GetDefaultMacro(TTranslateTextKind) const override { return {}; }
    IKolvexUGLLayer* AddLayerCopy(const IKolvexUGLLayer&) override { return nullptr; }

protected:
    // Not public, so test code obtains a borehole through TK_Kolvex::CreateChild, as SetUp() does,
    // which also gives it its parent table.
    TKStandIn_UGLBorehole() = default;

private:
    // Held by pointer so that an address handed out by LayerAt() or LayerByDepth() stays valid
    // when a later AddLayer() makes the vector grow.
    std::vector<std::unique_ptr<TStandInLayer>> FLayers;
};

// A data-sequence element over a project object whose "K1GROUND" holds the layers, with one
// series "Cone" and statistic options enclosed by the series (held by the test: no stored
// schema holds them).
class DataSeqStatisticTest : public KolvexObjectFixture {
protected:
    // The object fixture's classes with this borehole in place of its own class data.
    void RegisterClasses() override
    {
        // The base version is not called, so the full set of classes has to be listed here. A
        // class that a test creates by id or reads from a stream must be covered by one of these
        // calls.
        RegisterStreamClasses();
        RegisterCollStreamClasses();
        RegisterOldLocTypeClasses();
        RegisterOldListClasses();
        RegisterKolvexObjectClasses();
        RegisterGraphicsPrimitivesClasses();
        RegisterGraphicsDocumentClasses();
        RegisterGraphicsChartsClasses();
        RegisterQueriesObjectClasses();
        // Binds the id of the borehole class to the test's own type, so that a lookup by this id
        // finds the configurable layers.
        RegisterModelClass<TKStandIn_UGLBorehole>(UGLBoreholeClassID);
    }
    void SetUp() override
    {
        // The base set-up comes first because the object and table created below rely on the
        // classes it has registered.
        KolvexObjectFixture::SetUp();
        Object = NewLayerObject();
        // The object comes with a table called "PLAIN". Giving it the name "K1GROUND" makes it the
        // table that the default combine field "$K1GROUND.GROUNDUNIT$" refers to.
        RenameTable(*Object, u"PLAIN"_s, u"K1GROUND"_s);
        TKClass_Table* table = Object->TABLES_TableNeeded(u"K1GROUND"_s);
        ASSERT_NE(table, nullptr);
        TKOwned<TKStandIn_UGLBorehole> borehole = TK_Kolvex::CreateChild<TKStandIn_UGLBorehole>(table);
        // The plain pointer is taken before release() empties the owner in the next statement.
        // Tests use it to add layers, but it must not be deleted through this member.
        Layers = borehole.get();
        table->SetTableClassData(borehole.release());

        Element = TK_Kolvex::CreateRoot<TKClass_DrawDataSequence>();
        // This link leads from the statistic to the layers. It is a plain pointer, so Object has
        // to outlive Element.
        Element->StatisticMasterSV = Object.get();
        // A new element already offers a first series, and the options below likewise offer a
        // first statistic. The tests work on these two instead of adding their own.
        Serie = Element->Series()->Serie(0);
        ASSERT_NE(Serie, nullptr);
        // The name appears in the protocol texts, for example "The series Cone can not be
        // displayed completely."
        Serie->ParamDef()->SetParamName(u"Cone"_s);
        // The series is the parent of the options, which lets the statistic find its values.
        // Ownership stays with the test.
        Options = TK_Kolvex::CreateChild<TKClass_DataSeqStatisticOptions>(Serie);
        Statistic = Options->DataSeqStatistics()->Statistic(0);
        ASSERT_NE(Statistic, nullptr);
    }
    void TearDown() override
    {
        // Goes from the dependent to the one depended on: the options have a parent inside the
        // element, and the element points to the object. Another order would leave a dangling
        // pointer while the rest is being destroyed. Layers, Serie and Statistic are not usable
        // after this.
        Options.reset();
        Element.reset();
        Object.reset();
        KolvexObjectFixture::TearDown();
    }

    // Values (depth, value) of a further object of the series.
    void AddObject(std::initializer_list<std::pair<const char*, const char*>> Values)
    {
        // The counter gives every added object an identifier of its own: the first is
        // "AB12340001", the second "AB12340002". It keeps counting after ClearPictures(), so
        // identifiers are not reused within a test.
        TDataSequenceObjectData* data = Serie->SeriesData()->AddObjectData(u"AB1234000%1"_s.arg(++Objects), 0);
        // Depth and value are entered as text, which lets a test add a row with an empty value.
        for (const auto& [depth, value] : Values) {
            TKClass_Record* record = data->LoadedData->AppendRecord();
            record->SetValue(0, QString::fromLatin1(depth));
            record->SetValue(1, QString::fromLatin1(value));
        }
    }
    // "depth value unit pen-up" per record.
    static QStringList Points(const TKClass_Table& Table, const QString& Unit = u"*"_s)
    {
        // Column 3 is not part of the text. Empty columns still leave their separators, so a point
        // without unit and pen-up reads "1 4  " with two trailing blanks, and the expected strings
        // need exactly those blanks.
        QStringList result;
        for (qsizetype i = 0; i < Table.GetRecordCount(); ++i) {
            const TKClass_Record* record = Table.GetRecord(i);
            // The default "*" takes all records. Any other text must equal the unit column
            // exactly.
            if (Unit != u"*"_s && record->GetValue(2) != Unit)
                continue;
            result << QStringList{record->GetValue(0), record->GetValue(1), record->GetValue(2), record->GetValue(4)}.join(u' ');
        }
        return result;
    }
    static QStringList Lines(const TStringList& List)
    {
        // Turns the list into a type that EXPECT_EQ can compare and print as a whole.
        QStringList result;
        for (qsizetype i = 0; i < List.Count(); ++i)
            result << List.Strings(i);
        return result;
    }

    TKOwned<TKClass_KolvexObject> Object;
    TKStandIn_UGLBorehole* Layers = nullptr;
    TKOwned<TKClass_DrawDataSequence> Element;
    TKClass_DataSeqSerie* Serie = nullptr;
    TKOwned<TKClass_DataSeqStatisticOptions> Options;
    TKClass_DataSeqStatistic* Statistic = nullptr;
    int Objects = 0;
};

// The object written as class stream and read back into a new object of its class.
TKOwned<TK_Kolvex> roundTrip(TK_Kolvex& Object)
{
    // The buffer serves both directions: after saving it is rewound, since reading would otherwise
    // start at its end.
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    Object.SaveKolvexClassToStream(&buffer);
    buffer.seek(0);
    TKOwned<TK_Kolvex> loaded = TK_Kolvex::CreateRoot(Object.ClassType());
    loaded->LoadKolvexClassFromStream(&buffer);
    // Reading has to consume exactly what was written. Leftover bytes would mean that saving and
    // loading disagree about the stored fields, even if the loaded object looked complete.
    EXPECT_EQ(buffer.pos(), buffer.size());
    return loaded;
}

// ---- Equations.

TKOwned<TKClass_Table> ValueTable(std::initializer_list<std::pair<const char*, const char*>> Rows)
{
    // Column 0 is x and column 1 is y. The cells are text, so a row such as {"x", "9"} can be used
    // to test unreadable numbers.
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    for (const auto& [x, y] : Rows) {
        TKClass_Record* record = table->AppendRecord();
        record->SetValue(0, QString::fromLatin1(x));
        record->SetValue(1, QString::fromLatin1(y));
    }
    return table;
}

TEST_F(DataSeqStatisticTest, LinearFitsAndTheirFormulaTexts)
{
    // For the rising line the slope is (5 - 1) / (3 - 1) = 2 and the intercept 1 - 2 * 1 = -1. The
    // second case adds a row with x = "x" and still expects YMax 5, so its y of 9 must count
    // neither in the fit nor in the range. With slope 0 the formula text drops the x term.
    const struct {
        const char* Name;
        std::initializer_list<std::pair<const char*, const char*>> Rows;
        double M;
        double N;
        double YMin;
        double YMax;
        const char* Text;
    } rows[] = {
        {"rising line", {{"1", "1"}, {"2", "3"}, {"3", "5"}}, 2.0, -1.0, 1.0, 5.0, "y=  2.0000x +  -1.0000"},
        {"unsorted, with an unreadable row", {{"3", "5"}, {"x", "9"}, {"1", "1"}, {"2", "3"}}, 2.0, -1.0, 1.0, 5.0,
         "y=  2.0000x +  -1.0000"},
        {"flat line", {{"0", "5"}, {"4", "5"}}, 0.0, 5.0, 5.0, 5.0, "y=  5.0000"},
        {"falling line", {{"0", "10"}, {"2", "6"}}, -2.0, 10.0, 6.0, 10.0, "y= -2.0000x +  10.0000"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const TKOwned<TKClass_Math_EquationLinear> equation = TK_Kolvex::CreateRoot<TKClass_Math_EquationLinear>();
        const TKOwned<TKClass_Table> table = ValueTable(row.Rows);
        equation->DetermineEquationFromValueTab(*table);
        EXPECT_DOUBLE_EQ(equation->m, row.M);
        EXPECT_DOUBLE_EQ(equation->n, row.N);
        EXPECT_DOUBLE_EQ(equation->YMin(), row.YMin);
        EXPECT_DOUBLE_EQ(equation->YMax(), row.YMax);
        EXPECT_EQ(equation->GetEquationString(), QString::fromUtf8(row.Text));
        // x = 10 lies outside all the tables, so this checks that the line is also evaluated
        // beyond its data: the rising line gives 2 * 10 - 1 = 19.
        EXPECT_DOUBLE_EQ(equation->GetY(10.0), row.M * 10.0 + row.N);
    }

    // Tolerance: y moved by the percentage of the y range (1 .. 5).
    const TKOwned<TKClass_Math_EquationLinear> equation = TK_Kolvex::CreateRoot<TKClass_Math_EquationLinear>();
    // The table is a temporary that dies at the end of the statement, so whatever the equation
    // needs later must be taken over during the call.
    equation->DetermineEquationFromValueTab(*ValueTable({{"1", "1"}, {"2", "3"}, {"3", "5"}}));
    // The y range is 5 - 1 = 4 and the line has y = 3 at x = 2. 25 % adds 1 and gives 4; -50 %
    // takes away 2 and gives 1.
    EXPECT_DOUBLE_EQ(equation->GetTolerantY(25, 2.0), 4.0);
    EXPECT_DOUBLE_EQ(equation->GetTolerantY(-50, 2.0), 1.0);
    EXPECT_EQ(equation->UserClassName(), u"Linear equation"_s);
}

TEST_F(DataSeqStatisticTest, EquationsWithoutASlopeStayUndetermined)
{
    const TKOwned<TKClass_Math_EquationLinear> fresh = TK_Kolvex::CreateRoot<TKClass_Math_EquationLinear>();
    // NaN marks the undetermined state and carries on through GetY(), so a caller can tell it from
    // a real line with slope 0.
    EXPECT_TRUE(std::isnan(fresh->m));
    EXPECT_TRUE(std::isnan(fresh->n));
    EXPECT_TRUE(std::isnan(fresh->GetY(1.0)));
    EXPECT_FALSE(fresh->IsDetermined());

    // A slope needs two different x values. The last case uses 0.1, which has no exact binary
    // form, so rounding in the sums could leave a tiny difference that looks like a spread in x.
    // It still has to count as none.
    const struct {
        const char* Name;
        std::initializer_list<std::pair<const char*, const char*>> Rows;
    } rows[] = {
        {"empty table", {}},
        {"one record", {{"2", "4"}}},
        {"all x equal", {{"2", "4"}, {"2", "6"}, {"2", "8"}}},
        {"all x equal and inexact", {{"0.1", "4"}, {"0.1", "6"}, {"0.1", "8"}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const TKOwned<TKClass_Math_EquationLinear> equation = TK_Kolvex::CreateRoot<TKClass_Math_EquationLinear>();
        // Starts from a line that looks determined, so the test passes only if the failed fit
        // discards the earlier m and n instead of leaving them in place.
        equation->m = 1.0;
        equation->n = 1.0;
        equation->DetermineEquationFromValueTab(*ValueTable(row.Rows));
        EXPECT_FALSE(equation->IsDetermined());
        EXPECT_TRUE(std::isnan(equation->GetY(3.0)));
    }

    // The base equation has no formula: y is NaN and the text empty, yet the value table and the
    // error stack already exist.
    const TKOwned<TKClass_Math_EquationElementar> base = TK_Kolvex::CreateRoot<TKClass_Math_EquationElementar>();
    EXPECT_TRUE(std::isnan(base->GetY(1.0)));
    EXPECT_EQ(base->GetEquationString(), QString());
    ASSERT_NE(base->ValueTab(), nullptr);
    ASSERT_NE(base->ErrorStack(), nullptr);
    EXPECT_EQ(base->ClassImageIndex(), 58);
}

TEST_F(DataSeqStatisticTest, TransformAppliesBothFits)
{
    const TKOwned<TKClass_Math_EquationTransform> transform = TK_Kolvex::CreateRoot<TKClass_Math_EquationTransform>();
    EXPECT_TRUE(std::isnan(transform->m1) && std::isnan(transform->n1) && std::isnan(transform->m2)
                && std::isnan(transform->n2));
    EXPECT_TRUE(std::isnan(transform->GetY(1.0)));
    // y1 = 2x - 1, then y = y1 + 10.
    transform->DetermineEquation(*ValueTable({{"1", "1"}, {"2", "3"}}), *ValueTable({{"0", "10"}, {"5", "15"}}));
    // The fits are chained: the first gives 2 * 3 - 1 = 5, and this result is the x of the second,
    // 5 + 10 = 15.
    EXPECT_DOUBLE_EQ(transform->GetY(3.0), 15.0);
    // A second table without a slope leaves the transform undetermined.
    transform->DetermineEquation(*ValueTable({{"1", "1"}, {"2", "3"}}), *ValueTable({{"5", "10"}, {"5", "15"}}));
    // The first fit keeps its slope of 2, but both x values of the second table are 5. One failed
    // half is enough to make the whole result NaN.
    EXPECT_DOUBLE_EQ(transform->m1, 2.0);
    EXPECT_TRUE(std::isnan(transform->GetY(3.0)));
}

// ---- Statistics over the layer range.

TEST_F(DataSeqStatisticTest, MethodsOverTheLayerRange)
{
    // The layer reaches beyond the values at both ends (1.5 to 2.5), so the expected points show
    // whether a line spans the layer or just the data.
    Layers->AddLayer(1.0, 3.0, u"Q"_s);
    AddObject({{"1.5", "2"}, {"2", "4"}});
    AddObject({{"2.5", "6"}, {"2.2", ""}});   // a gap row without a value counts for nothing
    // The values are 2, 4 and 6 at depths 1.5, 2 and 2.5, which gives mean 4 and trend y = 4x - 4,
    // so 0 at depth 1 and 8 at depth 3. The y range is 4, so 10 % shifts the line by 0.4. A line
    // consists of its two end points and a third point just below the bottom that carries the
    // pen-up mark "1".
    const struct {
        const char* Name;
        TStatisticMethod Method;
        qint16 Tolerance;
        QStringList Points;
        QStringList Texts;
    } rows[] = {
        {"mean", stm_mean, 5, {u"1 4  "_s, u"3 4  "_s, u"3.0000001 4  1"_s}, {u"y=  4.0000"_s}},
        {"minimum", stm_min, 5, {u"1 2  "_s, u"3 2  "_s, u"3.0000001 2  1"_s}, {u"y=  2.0000"_s}},
        {"maximum", stm_max, 5, {u"1 6  "_s, u"3 6  "_s, u"3.0000001 6  1"_s}, {u"y=  6.0000"_s}},
        {"trend", lin_trend, 5, {u"1 0  "_s, u"3 8  "_s, u"3.0000001 8  1"_s}, {u"y=  4.0000x +  -4.0000"_s}},
        {"tolerance +10 %", lin_tolleranceBound, 10, {u"1 0.4  "_s, u"3 8.4  "_s, u"3.0000001 8.4  1"_s},
         {u"y=  4.0000x +  -4.0000 (+10%)"_s}},
        {"tolerance -10 %", lin_tolleranceBound, -10, {u"1 -0.4  "_s, u"3 7.6  "_s, u"3.0000001 7.6  1"_s},
         {u"y=  4.0000x +  -4.0000 (-10%)"_s}},
        {"tolerance 0 %", lin_tolleranceBound, 0, {u"1 0  "_s, u"3 8  "_s, u"3.0000001 8  1"_s},
         {u"y=  4.0000x +  -4.0000 (0%)"_s}},
        {"transformation draws the values", lin_transformation, 5, {u"1.5 2  "_s, u"2 4  "_s, u"2.5 6  "_s}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // All cases run on the same statistic without clearing it, so Calculate() has to replace
        // the points and texts of the previous method rather than add to them.
        Statistic->SetStatisticMethod(row.Method);
        Statistic->SetTolerance(row.Tolerance);
        Statistic->Calculate();
        EXPECT_EQ(Points(*Statistic->MergedValueTab()), row.Points);
        EXPECT_EQ(Lines(*Statistic->EquationStrings()), row.Texts);
        EXPECT_EQ(Lines(*Options->Protokoll()), QStringList());
    }
    // These are the layer edges and not the smallest and largest measured depth.
    EXPECT_DOUBLE_EQ(Statistic->SVMinDepth(), 1.0);
    EXPECT_DOUBLE_EQ(Statistic->SVMaxDepth(), 3.0);
    Statistic->SetStatisticMethod(stm_mean);
    Statistic->Calculate();
    // The legend consists of the method's display name, a carriage return and the equation text.
    EXPECT_EQ(Statistic->GetLegendText(), u"Mean value\ry=  4.0000"_s);
}

TEST_F(DataSeqStatisticTest, TooFewOrEqualDepthsDrawNoLineAndAreReported)
{
    // One layer from 0 to 3 covers all depths used below, so the cases differ just in the number
    // and spread of the values.
    Layers->AddLayer(0.0, 3.0, u"Q"_s);
    const struct {
        const char* Name;
        TStatisticMethod Method;
        std::initializer_list<std::pair<const char*, const char*>> Values;
        QStringList Points;   // in any order among equal depths
        QStringList Texts;
        // A failure adds three lines: an empty one, one naming the series and one naming the
        // method with its number of values. For the trend over one depth that number is 3,
        // although the obstacle is the equal depths. The mean needs no spread in x: 4 and 6 at
        // depth 2 give the line y = 5 from 0 to 3.
        QStringList Protocol;
    } rows[] = {
        {"a single value", stm_mean, {{"2", "4"}}, {u"2 4  1"_s}, {},
         {QString(), u"The series Cone can not be displayed completely."_s,
          u"Can not calculate the statistic element [Mean value]. There are only 1 values available on dataset."_s}},
        {"a trend over one depth", lin_trend, {{"2", "4"}, {"2", "6"}, {"2", "8"}}, {u"2 4  1"_s, u"2 6  1"_s, u"2 8  1"_s},
         {},
         {QString(), u"The series Cone can not be displayed completely."_s,
          u"Can not calculate the statistic element [Trend linear]. There are only 3 values available on dataset."_s}},
        {"a mean over one depth is a line", stm_mean, {{"2", "4"}, {"2", "6"}}, {u"0 5  "_s, u"3 5  "_s, u"3.0000001 5  1"_s},
         {u"y=  5.0000"_s}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // Values and protocol are emptied before each case, so that neither objects nor messages
        // of the previous one enter the comparison.
        Serie->SeriesData()->ClearPictures();
        Options->Protokoll()->Clear();
        AddObject(row.Values);
        Statistic->SetStatisticMethod(row.Method);
        Statistic->Calculate();
        QStringList points = Points(*Statistic->MergedValueTab());
        QStringList expected = row.Points;
        points.sort();
        expected.sort();
        EXPECT_EQ(points, expected);
        EXPECT_EQ(Lines(*Statistic->EquationStrings()), row.Texts);
        EXPECT_EQ(Lines(*Options->Protokoll()), row.Protocol);
    }
}

TEST_F(DataSeqStatisticTest, WithoutItsOwnersTheStatisticComputesNothing)
{
    Layers->AddLayer(0.0, 3.0, u"Q"_s);
    AddObject({{"1", "2"}, {"2", "4"}});

    // Without a parent there is no series to take values from. Calculate() must cope with that and
    // leave the table empty.
    const TKOwned<TKClass_DataSeqStatistic> alone = TK_Kolvex::CreateRoot<TKClass_DataSeqStatistic>();
    alone->Calculate();
    EXPECT_EQ(alone->MergedValueTab()->GetRecordCount(), 0);

    // Inside the series but outside options: the values, no line.
    const TKOwned<TKClass_DataSeqStatistic> noOptions = TK_Kolvex::CreateChild<TKClass_DataSeqStatistic>(Serie);
    noOptions->SetStatisticMethod(stm_mean);
    noOptions->Calculate();
    EXPECT_EQ(Points(*noOptions->MergedValueTab()), (QStringList{u"1 2  "_s, u"2 4  "_s}));
    EXPECT_EQ(noOptions->EquationStrings()->Count(), 0);

    // Without values of the first object the last result stays.
    Statistic->SetStatisticMethod(stm_mean);
    Statistic->Calculate();
    const QStringList before = Points(*Statistic->MergedValueTab());
    // Makes sure there is a line to preserve. Otherwise the last comparison could succeed with two
    // empty lists.
    ASSERT_EQ(before.size(), 3);
    Serie->SeriesData()->ClearPictures();
    Statistic->Calculate();
    EXPECT_EQ(Points(*Statistic->MergedValueTab()), before);
}

// ---- Statistics per ground unit: A at 0-2 and 6-8, B at 2-4, C at 4-6.

class DataSeqStatisticGroundUnitTest : public DataSeqStatisticTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since it creates Layers and Statistic.
        DataSeqStatisticTest::SetUp();
        Layers->AddLayer(0.0, 2.0, u"A"_s);
        Layers->AddLayer(2.0, 4.0, u"B"_s);
        Layers->AddLayer(4.0, 6.0, u"C"_s);
        Layers->AddLayer(6.0, 8.0, u"A"_s);
        Statistic->SetCombinePerGU(true);
        Statistic->SetStatisticMethod(stm_mean);
    }
    // The result is ordered by depth.
    void ExpectSortedByDepth() const
    {
        const TKClass_Table& table = *Statistic->MergedValueTab();
        // Compares as numbers, because as text "10" would come before "2". Equal depths are
        // allowed: at depth 2 the line of A ends and that of B begins. Tables with fewer than two
        // records pass.
        for (qsizetype i = 1; i < table.GetRecordCount(); ++i)
            EXPECT_LE(StrToRealDef0(table.GetRecord(i - 1)->GetValue(0)), StrToRealDef0(table.GetRecord(i)->GetValue(0)));
    }
};

TEST_F(DataSeqStatisticGroundUnitTest, EveryUnitGetsItsLineOverItsLayers)
{
    // The values of a unit are pooled across layers and objects. A takes 2 and 4 from its two
    // layers and has mean 3, B takes 10 and 14 from two objects and has mean 12, and C has mean 2.
    AddObject({{"1", "2"}, {"7", "4"}, {"2.5", "10"}});
    AddObject({{"3.5", "14"}, {"4.5", "1"}, {"5.5", "3"}});
    Statistic->Calculate();
    const TKClass_Table& result = *Statistic->MergedValueTab();
    // A has one equation but is drawn once per layer. The pen-up point at 2.0000001 ends the upper
    // stretch, so no line crosses B and C on the way to depth 6.
    EXPECT_EQ(Points(result, u"A"_s), (QStringList{u"0 3 A "_s, u"2 3 A "_s, u"2.0000001 3 A 1"_s, u"6 3 A "_s,
                                                  u"8 3 A "_s, u"8.0000001 3 A 1"_s}));
    EXPECT_EQ(Points(result, u"B"_s), (QStringList{u"2 12 B "_s, u"4 12 B "_s, u"4.0000001 12 B 1"_s}));
    EXPECT_EQ(Points(result, u"C"_s), (QStringList{u"4 2 C "_s, u"6 2 C "_s, u"6.0000001 2 C 1"_s}));
    // Four layers with three points each.
    EXPECT_EQ(result.GetRecordCount(), 12);
    ExpectSortedByDepth();
    EXPECT_EQ(Lines(*Statistic->EquationStrings()), (QStringList{u"y=  3.0000 [A]"_s, u"y= 12.0000 [B]"_s,
                                                                u"y=  2.0000 [C]"_s}));
    // Counted per unit and not per layer: the two layers of A share one table.
    EXPECT_EQ(Statistic->GUResultValueTabs().size(), 3u);
    EXPECT_EQ(Lines(*Options->Protokoll()), QStringList());
    // The name is followed by "\r" alone, whereas the equation texts are separated by "\r\n".
    EXPECT_EQ(Statistic->GetLegendText(), u"Mean value\ry=  3.0000 [A]\r\ny= 12.0000 [B]\r\ny=  2.0000 [C]"_s);
}

TEST_F(DataSeqStatisticGroundUnitTest, UnitWithOneValueIsReportedAndTheOthersComputed)
{
    Statistic->SetStatisticMethod(lin_tolleranceBound);
    Statistic->SetTolerance(-10);
    // B has the single value at 2.5, too few for a line, while A and C have two values each.
    AddObject({{"1", "2"}, {"1.5", "4"}, {"2.5", "10"}, {"4.5", "1"}, {"5.5", "3"}});
    Statistic->Calculate();
    const TKClass_Table& result = *Statistic->MergedValueTab();
    // A: y = 4x - 2 over 2 .. 4, -0.2; C: y = 2x - 8 over 1 .. 3, -0.2.
    EXPECT_EQ(Points(result, u"A"_s), (QStringList{u"0 -2.2 A "_s, u"2 5.8 A "_s, u"2.0000001 5.8 A 1"_s,
                                                  u"6 21.8 A "_s, u"8 29.8 A "_s, u"8.0000001 29.8 A 1"_s}));
    // The value of B is kept as a single point with a pen-up mark, so the neighbouring lines are
    // not joined to it.
    EXPECT_EQ(Points(result, u"B"_s), (QStringList{u"2.5 10 B 1"_s}));
    EXPECT_EQ(Points(result, u"C"_s), (QStringList{u"4 -0.2 C "_s, u"6 3.8 C "_s, u"6.0000001 3.8 C 1"_s}));
    // B is left out here without an empty entry in its place, so a position in this list does not
    // identify a unit.
    EXPECT_EQ(Lines(*Statistic->EquationStrings()),
              (QStringList{u"y=  4.0000x +  -2.0000 (-10%) [A]"_s, u"y=  2.0000x +  -8.0000 (-10%) [C]"_s}));
    EXPECT_EQ(Lines(*Options->Protokoll()),
              (QStringList{QString(), u"The series Cone can not be displayed completely."_s,
                           u"The calculation for ground unit [B] is not possible."_s,
                           u"Can not calculate the statistic element [Linear tolerance bound]. There are only 1 values "
                           "available on dataset."_s}));
}

TEST_F(DataSeqStatisticGroundUnitTest, GroupsOfValuesAndLayersMustMatch)
{
    // Values in A and below every layer: two value groups (no unit, A) for one layer group.
    AddObject({{"1", "2"}, {"1.5", "4"}, {"9", "7"}});
    Statistic->Calculate();
    // The mismatch stops the whole calculation, including unit A, which has two usable values. The
    // protocol then receives an empty line and no message.
    EXPECT_EQ(Statistic->MergedValueTab()->GetRecordCount(), 0);
    EXPECT_EQ(Lines(*Statistic->EquationStrings()), QStringList());
    EXPECT_EQ(Lines(*Options->Protokoll()), QStringList{QString()});

    // Values in one unit only: the layer groups are those of the units met, so that unit is
    // computed.
    Options->Protokoll()->Clear();
    Serie->SeriesData()->ClearPictures();
    AddObject({{"1", "2"}, {"1.5", "4"}});
    Statistic->Calculate();
    EXPECT_EQ(Lines(*Statistic->EquationStrings()), QStringList{u"y=  3.0000 [A]"_s});
    // Both layers of A are drawn with three points each, although the values lie in the upper one
    // alone.
    EXPECT_EQ(Statistic->MergedValueTab()->GetRecordCount(), 6);
    EXPECT_EQ(Lines(*Options->Protokoll()), QStringList());
}

// ---- The stored classes.

TEST_F(DataSeqStatisticTest, StoredClassesDefaultsNamesAndRoundTrip)
{
    // A newly created statistic shows the defaults, which Calculate() uses until a setter changes
    // them.
    const TKOwned<TKClass_DataSeqStatistic> fresh = TK_Kolvex::CreateRoot<TKClass_DataSeqStatistic>();
    EXPECT_EQ(fresh->StatisticMethod(), lin_trend);
    EXPECT_FALSE(fresh->CombinePerGU());
    EXPECT_EQ(fresh->CombineField(), u"$K1GROUND.GROUNDUNIT$"_s);
    EXPECT_EQ(fresh->Tolerance(), 5);
    EXPECT_NE(fresh->SignOutLine(), nullptr);
    EXPECT_EQ(fresh->ClassImageIndex(), 318);

    const struct {
        quint8 Method;
        const char* Name;
    } names[] = {
        {stm_min, "Minimum"},   {stm_max, "Maximum"}, {stm_mean, "Mean value"}, {lin_trend, "Trend linear"},
        {lin_tolleranceBound, "Linear tolerance bound"}, {lin_transformation, "Statistc function"},
    };
    // The display name follows the current method, so one object can go through all six. These
    // names also appear in the legend and in the protocol.
    for (const auto& row : names) {
        fresh->SetStatisticMethod(TStatisticMethod(row.Method));
        EXPECT_EQ(fresh->UserClassName(), QString::fromUtf8(row.Name));
    }
    EXPECT_EQ(Options->UserClassName(), u"Processing options"_s);
    EXPECT_EQ(Options->ClassImageIndex(), 46);
    EXPECT_EQ(Options->DataSeqStatistics()->ClassImageIndex(), 319);
    TCollectionOptions info;
    Options->DataSeqStatistics()->GetCollectionClassInfo(info);
    EXPECT_EQ(info.CollectionFrameOption, tcfb_allbuttons);
    EXPECT_EQ(info.CollectionClass, ClassOf<TKClass_DataSeqStatistic>());
    EXPECT_EQ(info.PropsMsg, 203);
    // The minimum of one matches the reload further down, where a collection stored empty comes
    // back with one statistic.
    EXPECT_EQ(info.MinItemCount, 1);

    TKClass_DataSeqStatistics* statistics = Options->DataSeqStatistics();
    // The properties set here differ from their defaults, for example tolerance -10 instead of 5.
    // A property lost in the stream would otherwise come back as its default and go unnoticed.
    Statistic->SetStatisticMethod(lin_tolleranceBound);
    Statistic->SetTolerance(-10);
    Statistic->SetCombinePerGU(true);
    Statistic->SetCombineField(u"$K1GROUNDX.UNIT$"_s);
    // Joins the statistic that the options already had, hence the expected count of 2 and the
    // SortID of 2 for this one.
    auto* second = ObjectAs<TKClass_DataSeqStatistic>(statistics->AddClassToCollection(ClassOf<TKClass_DataSeqStatistic>()));
    ASSERT_NE(second, nullptr);
    second->SetStatisticMethod(stm_max);
    const TKOwned<TK_Kolvex> loaded = roundTrip(*Options);
    ASSERT_TRUE(loaded && loaded->IsClassType(DataSeqStatisticOptionsClassID));
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(Options.get()));
    // Points into the object owned by loaded, whose type was confirmed by the assertion above.
    const auto* read = ObjectAs<TKClass_DataSeqStatisticOptions>(loaded.get());
    ASSERT_EQ(read->DataSeqStatistics()->Count(), 2);
    EXPECT_EQ(read->DataSeqStatistics()->Statistic(0)->Tolerance(), -10);
    EXPECT_EQ(read->DataSeqStatistics()->Statistic(1)->StatisticMethod(), stm_max);
    EXPECT_EQ(read->DataSeqStatistics()->Statistic(1)->SortID, 2);

    // A collection stored empty gets one statistic when loaded.
    statistics->FreeAll();
    ASSERT_EQ(statistics->Count(), 0);
    const TKOwned<TK_Kolvex> reloaded = roundTrip(*statistics);
    ASSERT_TRUE(reloaded && reloaded->IsClassType(DataSeqStatisticsClassID));
    EXPECT_EQ(reloaded->Count(), 1);

    // Every class is stored under its id.
    const struct {
        TK_KolvexClass Class;
        quint16 ID;
    } ids[] = {
        {ClassOf<TKClass_DataSeqStatistic>(), DataSeqStatisticClassID},
        {ClassOf<TKClass_DataSeqStatistics>(), DataSeqStatisticsClassID},
        {ClassOf<TKClass_DataSeqStatisticOptions>(), DataSeqStatisticOptionsClassID},
        {ClassOf<TKClass_Math_EquationElementar>(), Math_EquationElementarClassID},
        {ClassOf<TKClass_Math_EquationLinear>(), Math_EquationLinearClassID},
        {ClassOf<TKClass_Math_EquationTransform>(), Math_EquationTransformClassID},
    };
    // Tests both directions: an object of the class reports the id it is stored under, and the
    // registry returns the same class for that id. Loading depends on the second.
    for (const auto& row : ids) {
        const TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot(row.Class);
        EXPECT_EQ(object->StreamClassID(), row.ID) << row.ID;
        EXPECT_EQ(GetKolvexClass(row.ID), row.Class) << row.ID;
    }
}

} // namespace
} // namespace TK_DataSeqStatistic_test
