// The statistics report's settings: the source type of stored reports, the parameters in force
// by the data source, the frame key, the statistic fields, the names the parameters give, and
// the sorted value collections.
#include "reports/kinds/TK_ReportStat.h"

#include "core/collections/TStringList.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Property.h"
#include "reports/kinds/TK_ReportStatAutoParams.h"
#include "reports/kinds/TK_ReportStatBlankDataOption.h"
#include "reports/kinds/TK_ReportStatParam.h"
#include "reports/kinds/TK_ReportStatParams.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tests/graphics/document/TK_Graphic_fixture.h"
#include "tests/reports/kinds/ReportsKinds_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_ReportStat_test {
namespace {

// A data source that answers whether it is one of object data or a query.
class TKTest_DataSource : public TK_Kolvex, public IKolvexReportStatDataSource {
    // Registered under id 64245 in the fixture below. The report definition makes one as its
    // child, and the settings reach it through their report.
    TK_DECLARE_CLASS(TKTest_DataSource, TK_Kolvex)
public:
    // The answer is read from a plain field, so a test can flip it between two calls on the same
    // report.
    bool IsReportBaseAndQueryStatistic() const override { return ObjectData; }
    bool ObjectData = false;

protected:
    TKTest_DataSource() = default;
};

// A report definition of the tests under the real id (249): the data source at ident 4, the
// statistics settings at 7.
class TKTest_Report : public TK_Kolvex {
    TK_DECLARE_CLASS(TKTest_Report, TK_Kolvex)
public:
    // Looks up the child by the ident that InitProperties gave it. The two numbers must stay
    // equal, or the lookup misses the source.
    TKTest_DataSource* Source() const { return GetObjectAs<TKTest_DataSource>(4); }
    TKClass_ReportStat* Stat() const { return GetObjectAs<TKClass_ReportStat>(7); }

protected:
    TKTest_Report() = default;
    // The base sets up its own properties first, then the report creates both children. Every new
    // TKTest_Report therefore has a source and settings without further steps in the test.
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitKolvexClass(ClassOf<TKTest_DataSource>(), 4);
        InitKolvexClass(ClassOf<TKClass_ReportStat>(), 7);
    }
};

class ReportStatTest : public ReportsKindsFixture {
protected:
    // The fixture's classes are registered first, then the two test classes, so that a report can
    // be made by class and create its source as a child.
    void RegisterClasses() override
    {
        ReportsKindsFixture::RegisterClasses();
        RegisterModelClass<TKTest_Report>(249);
        RegisterModelClass<TKTest_DataSource>(64245);
    }
};

// Checks the defaults of new settings, then how the source type is settled for stored ones. A
// stored property 5 decides. Without it, a stored property 1 means pms_Manuell, and a record with
// neither stays at pms_Auto like new settings.
TEST_F(ReportStatTest, SourceTypeOfNewAndStoredReports)
{
    const auto* stat = Make<TKClass_ReportStat>();
    EXPECT_EQ(stat->ParameterSourceType(), pms_Auto);
    EXPECT_EQ(stat->TimePeriod(), repStat_none);
    EXPECT_EQ(stat->MergeMethod(), repStat_NoMerge);
    EXPECT_EQ(stat->BlankDataOption()->BlankStatistikData(), repStat_NoBlankData);
    EXPECT_EQ(stat->BlankDataOption()->ShowZeroCounter(), repStat_ShowEmpty);
    struct TCase {
        const char* Name;
        QByteArray Record;
        TParameterSourceType Expected;
    };
    const QByteArray mergeOn("\x03\x01\x01", 3);
    // The last argument of Object equals the number of properties that follow it: 1, 1 and 2. The
    // bytes of property 5 end in a zero, so their length 3 is given explicitly; read as a C string
    // they would lose that value.
    const TCase cases[] = {
        {"property 1 without property 5", StreamBytes().Object(0, 357, 1).Raw(mergeOn).Bytes(), pms_Manuell},
        {"neither", StreamBytes().Object(0, 357, 1).Text(6, u"Basic"_s).Bytes(), pms_Auto},
        {"both", StreamBytes().Object(0, 357, 2).Raw(mergeOn).Raw(QByteArray("\x03\x05\x00", 3)).Bytes(), pms_Auto},
    };
    for (const TCase& c : cases) {
        // The owner must outlive the pointer taken from it in the next step, so both live for one
        // round of the loop.
        const TKOwned<TK_Kolvex> loaded = Loaded(c.Record);
        const auto* read = ObjectAs<TKClass_ReportStat>(loaded.get());
        ASSERT_NE(read, nullptr) << c.Name;
        EXPECT_EQ(read->ParameterSourceType(), c.Expected) << c.Name;
    }
}

// The hand-made list is in force for pms_Manuell or a report over object data or a query; such
// a report also names the location-data frame.
TEST_F(ReportStatTest, ParametersInForceAndTheFrameKey)
{
    auto* report = Make<TKTest_Report>();
    // These settings are a child of the report, which lets them find the data source. Settings
    // made on their own have none, as the last check of this test shows.
    TKClass_ReportStat* stat = report->Stat();
    TKClass_ReportStatParams* manual = stat->ManuellParams();
    TKClass_ReportStatParams* automatic = stat->AutoParams()->Params();
    // The rounds cover all four combinations. The third is the telling one: the type says
    // pms_Auto, yet object data puts the hand-made list in force.
    struct TCase {
        TParameterSourceType Source;
        bool ObjectData;
        bool Manual;
    };
    for (const TCase c : {TCase{pms_Auto, false, false}, {pms_Manuell, false, true}, {pms_Auto, true, true},
                          {pms_Manuell, true, true}}) {
        stat->SetParameterSourceType(c.Source);
        // The flag changes on a report that already exists, so Params() has to ask the source when
        // called and may not keep an earlier answer.
        report->Source()->ObjectData = c.ObjectData;
        EXPECT_EQ(stat->Params(), c.Manual ? manual : automatic) << int(c.Source) << c.ObjectData;
        // The frame key follows the data source alone. In the second round pms_Manuell puts the
        // hand-made list in force, but the key stays that of the plain settings.
        EXPECT_EQ(stat->GetFrameClass(nullptr), c.ObjectData ? TK_KolvexClass::Of<TKFrame_ReportStatLocData>()
                                                             : TK_KolvexClass::Of<TKClass_ReportStat>());
    }
    EXPECT_FALSE(Make<TKClass_ReportStat>()->IsReportBaseAndQueryStatistic()) << "outside a report";
}

// Follows the parameter names into data types and query fields, then checks the program and the
// reset of run-time values. WAS:PH is added twice and must come out once; the results keep the
// order of first appearance.
TEST_F(ReportStatTest, ListsAndProgramOfTheParameters)
{
    auto* stat = Make<TKClass_ReportStat>();
    stat->SetParameterSourceType(pms_Manuell);
    for (const QString& name : {u"WAS:PH"_s, u"WAS:NO3"_s, u"BOD:TOC"_s, u"DEPTH"_s, u"WAS:PH"_s})
        stat->ManuellParams()->AddParam()->SetParameterName(name);
    // This name goes into the list that is not in force. GEO would show up in the results below if
    // the wrong list were read.
    stat->AutoParams()->Params()->AddParam()->SetParameterName(u"GEO:X"_s);
    TStringList types;
    stat->AddUsedDataTypes(types);
    // The type is the part before the colon. DEPTH has no colon and so adds no type.
    EXPECT_EQ(types.ToQStringList(), (QStringList{u"WAS"_s, u"BOD"_s}));
    TStringList fields;
    stat->AddQueryFieldNames(fields);
    // The colon becomes a dot, as in WAS:PH to WAS.PH, and a name without a colon passes
    // unchanged.
    EXPECT_EQ(fields.ToQStringList(), (QStringList{u"WAS.PH"_s, u"WAS.NO3"_s, u"BOD.TOC"_s, u"DEPTH"_s}));

    QString type;
    QString program;
    // Nothing is set yet, so the call reports false. The program is then set while pms_Manuell is
    // in force and read back under pms_Auto, so it does not hang on the list in force.
    EXPECT_FALSE(stat->GetMesProgram(type, program));
    EXPECT_TRUE(stat->SetMesProgram(u"WAS"_s, u"Basic"_s));
    stat->SetParameterSourceType(pms_Auto);
    EXPECT_TRUE(stat->GetMesProgram(type, program));
    EXPECT_EQ(type, u"WAS"_s);
    EXPECT_EQ(program, u"Basic"_s);

    // pms_Auto is in force from here on, so this is the GEO:X parameter that the reset has to
    // reach.
    TKClass_ReportStatParam* param = stat->AutoParams()->Params()->Param(0);
    param->FldNrInSummTab = 4;
    param->FldDisplayDecimals = 5;
    param->FldUnit = u"mg/l"_s;
    // The collection takes over the value object through the unique_ptr, so emptying it also frees
    // the object.
    param->FValueColl.Insert(std::make_unique<TValObj>());
    stat->ClearParameterRunTimeValues();
    EXPECT_EQ(param->FldNrInSummTab, -1);
    EXPECT_EQ(param->FldDisplayDecimals, 2);
    EXPECT_EQ(param->FldUnit, QString());
    EXPECT_TRUE(param->FValueColl.IsEmpty());
    // The factor and the name are settings rather than results of a run, and they still answer
    // after the reset. No class name was given, so the parameter's own name stands in.
    EXPECT_DOUBLE_EQ(param->DetectionLimitFactor(), 0.5);
    EXPECT_EQ(param->UserClassName(), u"GEO:X"_s);
}

TEST_F(ReportStatTest, StatisticFields)
{
    // Each text is name, type and length, with the decimals after a dot when they are not zero:
    // N20 has none, N20.4 has four. The comparison is by position, so the order of the fields
    // counts too.
    const QStringList expected = {
        u"%MESPARAMLONG C80"_s,         u"%MESPARAMSHORT C80"_s,      u"%MESPARAMUNIT C80"_s,
        u"%MESPARAMCOUNT N20"_s,        u"%MESPARAMMID N20.4"_s,      u"%MESPARAMMAX N20.4"_s,
        u"%MESPARAMMIN N20.4"_s,        u"%MESPARAMYEAR C20"_s,       u"%MESPARAMMONTH C20"_s,
        u"%MESPARAMCOUNTNN N20"_s,      u"%MESPARAMCOUNTNB N20"_s,    u"%MESPARAMCOUNTUN N20"_s,
        u"%MESPARAMMEDIAN N20.4"_s,     u"%MESPARAMSTDDEV N20.4"_s,   u"%MESPARAMVARIANCE N20.4"_s,
        u"%MESPARAMSUM N20.4"_s,        u"%MESPARAMFIRST C20"_s,      u"%MESPARAMFIRSTDATE D10"_s,
        u"%MESPARAMLAST C20"_s,         u"%MESPARAMLASTDATE D10"_s,   u"%MESPARAMMINIMUMDATE D10"_s,
        u"%MESPARAMMAXIMUMDATE D10"_s,  u"%MESPARAMCOUNTALL N20"_s,   u"%MESPARAMWEIGHTEDAVERAGE N20.4"_s,
    };
    auto* defs = Make<TKClass_FieldDefs>();
    // A field that is there beforehand shows that the calculated ones are appended. It keeps index
    // 0, which is why the count is 1 + 24 = 25 and the loop starts at 1.
    defs->AddField(u"INVID"_s, u"C"_s, 20, 0);
    Make<TKClass_ReportStat>()->AppendCalculatedFields(*defs);
    ASSERT_EQ(defs->Count(), 25);
    QStringList fields;
    for (qsizetype i = 1; i < defs->Count(); ++i) {
        const TKClass_FieldDef* field = defs->GetFieldDef(i);
        QString text = field->Field_Name() + u' ' + field->Field_Type() + QString::number(field->Field_Len());
        if (field->Field_Dec())
            text += u'.' + QString::number(field->Field_Dec());
        fields << text;
    }
    EXPECT_EQ(fields, expected);
    // Index 4 is the fourth calculated field, %MESPARAMCOUNT, because INVID takes index 0. Index
    // 24 is the last one.
    EXPECT_EQ(defs->GetFieldDef(4)->Field_Long(), u"Number (above detection limit)"_s);
    EXPECT_EQ(defs->GetFieldDef(24)->Field_Long(), u"Weighted average"_s);
}

// Values of equal keys stand in the reverse order of their insertion in either collection, so
// that a walk by period and then by date gives the values read first first.
TEST_F(ReportStatTest, SortedValueCollectionsInsertBeforeEqualKeys)
{
    TSortedDTValObjects byPeriod;
    // Builds a value with its number, its period key and its own date. The caller hands the result
    // on to the collection, which then owns it.
    const auto value = [](double wert, double dt, double ori) {
        auto v = std::make_unique<TValObj>();
        v->Wert = wert;
        v->DT = dt;
        v->OriDT = ori;
        return v;
    };
    // Read in this order: two values of one day in March, one in January, one more in March.
    byPeriod.Insert(value(1, 60, 70));
    byPeriod.Insert(value(2, 60, 70));
    byPeriod.Insert(value(3, 0, 5));
    // Insert returns the index taken. After three inserts the order is 3, 2, 1; the new value has
    // key 60 and goes before the others of that key, at index 1 behind the value with key 0.
    EXPECT_EQ(byPeriod.Insert(value(4, 60, 75)), 1);
    QList<double> order;
    for (qsizetype i = 0; i < byPeriod.Count(); ++i)
        order << byPeriod.At(i)->Wert;
    EXPECT_EQ(order, (QList<double>{3, 4, 2, 1}));

    // The walk starts at 1 to leave out the January value and meets 4, 2, 1. Value 2 (70) goes
    // before 4 (75), then 1 goes before 2 because their dates are equal. The second reversal
    // undoes the first and restores the reading order.
    TSortedOriDTValObjects group;
    for (qsizetype i = 1; i < byPeriod.Count(); ++i)
        group.Insert(TValObjRef{byPeriod.At(i)});
    order.clear();
    for (qsizetype i = 0; i < group.Count(); ++i)
        order << group.At(i)->Wert;
    EXPECT_EQ(order, (QList<double>{1, 2, 4})) << "of one date the value read first comes first";
    // The group holds references to objects of byPeriod, so it must not be used after byPeriod is
    // gone, and clearing it leaves all four values in place.
    group.Clear();
    EXPECT_EQ(byPeriod.Count(), 4) << "the group owns nothing";
}

} // namespace
} // namespace TK_ReportStat_test
