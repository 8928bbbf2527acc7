// Time-line points of a measuring point with five samples, read from a project database, and of
// a query result.
#include "measurements/data/TK_MesdataInvidList_TimeLine.h"

#include "core/collections/TStringList.h"
#include "core/util/NumberUtils.h"
#include "db/project/PJ_MeasurementDataLoader.h"
#include "db/project/PJ_Services.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MesdataInvidList.h"
#include "measurements/data/TK_MacroParser.h"
#include "measurements/data/TK_MesdataData.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_Tables.h"
#include "tests/db/project/PJ_TC_Measurements_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace TK_MesdataInvidList_TimeLine_test {
namespace {

const QString kPoint = u"PRJ0010001BRG001"_s;
// 1 March 2025 and 31 March 2025 24:00 in days.
constexpr double kMarchStart = 45717;
// 45717 + 31 days, the midnight that ends 31 March, so the range takes in the whole last day.
constexpr double kMarchEnd = 45748;

// Drops the samples of the note.
class TDropNotes : public IKolvexPreSelection {
public:
    explicit TDropNotes(QString Note)
        : FNote(std::move(Note))
    {
    }
    qsizetype SelectorCount() const override { return 0; }
    const IKolvexQuerySelector* SelectorAt(qsizetype) const override { return nullptr; }
    // Leaves a trace of the data types it was called for and removes the records with the given
    // note from the table it receives, which makes it visible to the test whether that table is a
    // copy.
    bool FilterDataTypeTable(TKClass_Table* Table, const QString& DataType) const override
    {
        Types << DataType;
        // Looked up by name, because the tables come from the project database and bring their own
        // field order.
        const qint32 note = Table->GetFieldDefs()->FindFieldIndex(u"NOTE"_s);
        // From the end, so that deleting a record leaves the indexes still to visit unchanged.
        for (qsizetype i = Table->GetRecordCount() - 1; i >= 0; --i)
            if (Table->GetRecord(i)->GetValue(note) == FNote)
                Table->DeleteRecord(i);
        return true;
    }
    mutable QStringList Types;

private:
    QString FNote;
};

// Field 0 "=" field 1, the label in braces and the sample id in angle brackets when set.
QString Points(const TKClass_Table& Table)
{
    // From the cases, field 0 is the time in days and field 1 the value, both with eight decimals.
    // No points at all give an empty string.
    QStringList rows;
    for (qsizetype i = 0; i < Table.GetRecordCount(); ++i) {
        const TKClass_Record* r = Table.GetRecord(i);
        rows << r->GetValue(0) + u'=' + r->GetValue(1) + (r->GetValue(2).isEmpty() ? QString() : u" {" + r->GetValue(2) + u'}') +
                    (r->GetValue(5).isEmpty() ? QString() : u" <" + r->GetValue(5) + u'>');
    }
    return rows.join(u", ");
}

// One measuring point of a project database with five GWS samples (DEPTH, LEVEL, TEMP, NOTE),
// written out of time order:
//   A 14.03.2025 12:00  level 7, temp 2     -> 3.5
//   B 10.03.2025 08:30  level 9, temp 4     -> 2.25
//   C 12.03.2025        no level, temp 5    (no value)
//   D 13.03.2025 06:00  level 4, temp 0     (level / temp cannot be calculated)
//   E 01.01.2024 18:00  level 6, temp 3     (outside March 2025)
class TimeLineFixture : public MeasurementFixture {
protected:
    void RegisterClasses() override
    {
        MeasurementFixture::RegisterClasses();
        // SetUp creates a TKClass_KolvexObject, whose classes the base fixture does not register
        // by itself here.
        RegisterKolvexObjectClasses();
    }
    void SetUp() override
    {
        MeasurementFixture::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that method, so it has to
        // be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        PrepareLoaded();
        if (HasFatalFailure())
            return;
        // The members keep the ids the samples got on insertion; the case with sample ids expects
        // those of A and B.
        A = Insert(u"14.03.2025"_s, u"12:00"_s, u"7"_s, u"2"_s, u"first"_s);
        B = Insert(u"10.03.2025"_s, u"08:30"_s, u"9"_s, u"4"_s, u"second"_s);
        C = Insert(u"12.03.2025"_s, QString(), QString(), u"5"_s, u"dry"_s);
        D = Insert(u"13.03.2025"_s, u"06:00"_s, u"4"_s, u"0"_s, u"frozen"_s);
        E = Insert(u"01.01.2024"_s, u"18:00"_s, u"6"_s, u"3"_s, u"old"_s);
        // A laboratory sample taken with A.
        TKClass_MeasurementDataType& lab = DataType(u"LAB"_s);
        TKOwned<TKClass_Table> labTable = SampleTable(lab);
        TKClass_Record* labRecord = AddSample(*labTable, kPoint, QString(), {u"7.25"_s, u"clear"_s});
        // Field 4 is the date and field 5 the time. They must equal those of sample A, because
        // that is how the laboratory value finds its level.
        labRecord->SetValue(4, u"14.03.2025"_s);
        labRecord->SetValue(5, u"12:00"_s);
        Db().MEASUREMENTS_RecordAction(lab, *labRecord, tecmd_insert, {});
        // The samples have to be in the database and the loader installed before the data are
        // loaded below.
        InstallMesdataLoader();
        Loader = std::make_unique<TPJO_MeasurementDataLoader>(Db());
        Data = TK_Kolvex::CreateRoot<TKClass_MesdataInvidList>();
        TStringList points;
        points.Add(kPoint);
        TStringList types;
        types.Add(u"GWS"_s);
        types.Add(u"LAB"_s);
        // Both data types are loaded although most requests name only GWS; a type that is not
        // loaded leaves a request without points.
        ASSERT_TRUE(Data->LoadDataGraphic(*Loader, points, types, 0));
        // Needed for label texts: a request without an object gives points without labels.
        Object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    }
    void TearDown() override
    {
        // Released in the reverse order of SetUp. GoogleTest also calls this after SetUp was
        // skipped or failed, when the pointers may still be empty.
        Object.reset();
        Data.reset();
        Loader.reset();
        UninstallMesdataLoader();
        MeasurementFixture::TearDown();
    }

    // Writes one GWS sample with the fixed depth 1.5 through the database's own record action and
    // returns its id. An empty Date, Time, Level or Temp is stored as no value.
    QString Insert(const QString& Date, const QString& Time, const QString& Level, const QString& Temp,
                   const QString& Note)
    {
        TKClass_MeasurementDataType& type = DataType(u"GWS"_s);
        TKOwned<TKClass_Table> table = SampleTable(type);
        TKClass_Record* record = AddSample(*table, kPoint, QString(), {u"1.5"_s, Level, Temp, Note});
        record->SetValue(4, Date);
        record->SetValue(5, Time);
        Db().MEASUREMENTS_RecordAction(type, *record, tecmd_insert, {});
        // Field 2 holds the sample id once the record is inserted.
        return record->GetValue(2).trimmed();
    }

    // The base request of the tests: level divided by temperature for March 2025. Each call
    // returns a new one, so a change made for one case does not reach the next.
    TKDataTimeLineRequest Request()
    {
        TKDataTimeLineRequest request;
        request.Description = &Db().DatabaseINV();
        request.Object = Object.get();
        request.Formula = u"$GWS:LEVEL$ / $GWS:TEMP$"_s;
        request.DataTypes = {u"GWS"_s};
        request.ObjectID = kPoint;
        request.SerieStart = kMarchStart;
        request.SerieEnd = kMarchEnd;
        request.UseSerieRange = true;
        return request;
    }
    QString Build(const TKDataTimeLineRequest& Request) const
    {
        TKOwned<TKClass_Table> points = TK_Kolvex::CreateRoot<TKClass_Table>();
        Data->CalcDataTimeLine(*Loader, Request, *points);
        return Points(*points);
    }

    std::unique_ptr<TPJO_MeasurementDataLoader> Loader;
    TKOwned<TKClass_MesdataInvidList> Data;
    TKOwned<TKClass_KolvexObject> Object;
    QString A, B, C, D, E;
};

TEST_P(TimeLineFixture, PointsOfTheSamples)
{
    // Sample B: 9 / 4 = 2.25 on 10 March, day 45726, at 08:30, which is 510 of 1440 minutes or
    // 0.35416667. Sample A: 7 / 2 = 3.5 on 14 March at noon, day 45730.5.
    const QString b = u"45726.35416667=2.25000000"_s;
    const QString a = u"45730.50000000=3.50000000"_s;
    // A case changes the base request only where it differs from it, and names the points that
    // must come out.
    struct TCase {
        const char* Name;
        std::function<void(TKDataTimeLineRequest&)> Change;
        QString Expected;
    };
    // Without the range E joins in with 6 / 3 = 2 on day 45292.75. With missing numbers as zero C
    // gives 0 / 5 = 0 at 45728, the start of its day as it has no time, while D still drops out
    // because 4 / 0 has no result. A range ending at 45730.49 just misses A at 45730.5. A data
    // type that is not loaded empties the result even when the formula does not use it.
    const std::vector<TCase> cases = {
        // C has no level, D divides by zero, E lies before the range: only A and B, by time.
        {"range", [](TKDataTimeLineRequest&) {}, b + u", " + a},
        {"without range", [](TKDataTimeLineRequest& r) { r.UseSerieRange = false; },
         u"45292.75000000=2.00000000, "_s + b + u", " + a},
        {"missing as zero", [](TKDataTimeLineRequest& r) { r.NULLNumericToZero = true; },
         b + u", 45728.00000000=0.00000000, " + a},
        {"range bounds inclusive", [](TKDataTimeLineRequest& r) { r.SerieStart = 45726 + 510.0 / 1440; r.SerieEnd = 45730.5; },
         b + u", " + a},
        {"range before the last", [](TKDataTimeLineRequest& r) { r.SerieEnd = 45730.49; }, b},
        {"label", [](TKDataTimeLineRequest& r) { r.TextMacro = u"$GWS:NOTE$ at $GWS:DEPTH$ m"_s; },
         b + u" {second at 1.5 m}, " + a + u" {first at 1.5 m}"},
        {"label without object", [](TKDataTimeLineRequest& r) { r.TextMacro = u"$GWS:NOTE$"_s; r.Object = nullptr; },
         b + u", " + a},
        {"sample ids", [](TKDataTimeLineRequest& r) { r.UseSMPIds = true; },
         b + u" <" + B + u">, " + a + u" <" + A + u">"},
        {"other point", [](TKDataTimeLineRequest& r) { r.ObjectID = u"PRJ0010001BRG002"_s; }, QString()},
        // The laboratory value joins the sample of the same date and time; the others have none.
        {"second data type", [](TKDataTimeLineRequest& r) { r.DataTypes = {u"GWS"_s, u"LAB"_s}; r.Formula = u"$GWS:LEVEL$ + $LAB:PH$"_s; },
         u"45730.50000000=14.25000000"_s},
        {"second data type missing as zero",
         [](TKDataTimeLineRequest& r) {
             // Only A has a laboratory value, 7 + 7.25 = 14.25. For the others it counts as zero,
             // which leaves the levels 9 for B and 4 for D, and 0 for C, whose own level is
             // missing too. E stays outside the range.
             r.DataTypes = {u"GWS"_s, u"LAB"_s};
             r.Formula = u"$GWS:LEVEL$ + $LAB:PH$"_s;
             r.NULLNumericToZero = true;
         },
         u"45726.35416667=9.00000000, 45728.00000000=0.00000000, 45729.25000000=4.00000000, 45730.50000000=14.25000000"_s},
        {"type not loaded", [](TKDataTimeLineRequest& r) { r.DataTypes = {u"SDX"_s, u"GWS"_s}; }, QString()},
        {"unknown field", [](TKDataTimeLineRequest& r) { r.Formula = u"$GWS:NOSUCH$"_s; }, QString()},
    };
    // Without an id read back from the insert, the case with sample ids would have nothing to
    // compare.
    ASSERT_FALSE(A.isEmpty());
    // The built-in record formulas and the macro parser the program installs at start.
    for (const bool parser : {false, true}) {
        SCOPED_TRACE(parser ? "macro parser" : "built-in formulas");
        // The built-in formulas have to run first, since installing the parser replaces them until
        // it is uninstalled.
        if (parser)
            InstallMacroParserRecordFormulas();
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.Name);
            TKDataTimeLineRequest request = Request();
            c.Change(request);
            EXPECT_EQ(Build(request).toStdString(), c.Expected.toStdString());
        }
        // Reached even when a case fails, because EXPECT_EQ does not leave the function. An ASSERT
        // inside the loop would leave the parser installed for later tests.
        if (parser)
            UninstallMacroParserRecordFormulas();
    }
}

TEST_P(TimeLineFixture, PreSelectionLegendAndSpecialMacros)
{
    TKDataTimeLineRequest request = Request();
    // "first" is the note of sample A, so only the point of B remains.
    const TDropNotes drop(u"first"_s);
    request.PreSelection = &drop;
    // Starts with an old entry to show that the list is replaced and not appended to.
    QStringList legend{u"stale"_s};
    QStringList special;
    // A text without a macro passes through unchanged, and the texts keep the order of the macros.
    request.LegendMacros = {u"Level at $GWS:DEPTH$ m"_s, u"plain"_s};
    request.LegendTexts = &legend;
    request.SpecialMacros = {u"$GWS:TEMP$"_s, u"$GWS:LEVEL$"_s};
    request.SpecialTexts = &special;
    EXPECT_EQ(Build(request).toStdString(), "45726.35416667=2.25000000");
    // LAB is loaded too, but the request does not name it, so the filter is called for GWS alone.
    EXPECT_EQ(drop.Types, QStringList{u"GWS"_s});
    EXPECT_EQ(legend, (QStringList{u"Level at 1.5 m"_s, u"plain"_s}));
    // The macros read the point's first loaded sample (E, the earliest).
    ASSERT_EQ(special.size(), 2);
    // Compared as numbers, so that the test does not depend on how the texts are formatted.
    double temp = 0;
    double level = 0;
    EXPECT_TRUE(StrToRealChecked(special[0], temp) && StrToRealChecked(special[1], level)) << special.join(u'|').toStdString();
    // E lies outside the requested March range, so the special macros do not follow the range as
    // the points do.
    EXPECT_EQ(temp, 3);
    EXPECT_EQ(level, 6);
    // The pre-selection worked on a copy: the loaded data keep all five samples.
    const TKClass_Table* loaded = Data->FindInvid(kPoint)->FindTableByDescriptor(u"GWS"_s);
    // Fatal, because the next line uses the pointer.
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetRecordCount(), 5);
}

TEST_P(TimeLineFixture, QueryResultFields)
{
    TKOwned<TKClass_Table> result = TK_Kolvex::CreateRoot<TKClass_Table>();
    // The fields of a query result join type and field with a dot, while the formula keeps its
    // colon: $GWS:LEVEL$ reads GWS.LEVEL.
    for (const QString& name : {u"GWS.SMPID"_s, u"GWS.SMPDATE"_s, u"GWS.SMPTIME"_s, u"GWS.LEVEL"_s, u"GWS.TEMP"_s})
        result->GetFieldDefs()->AddField(name, name.endsWith(u"LEVEL") || name.endsWith(u"TEMP") ? u"N"_s : u"C"_s,
                                         16, 2);
    // The first record gives 7 / 2 = 3.5 at 45730.5, the last 1 / 4 = 0.25 on 1 March at 06:00,
    // day 45717.25. The later one stands first so that sorting makes a difference.
    const QList<QStringList> rows = {{u"7"_s, u"14.03.2025"_s, u"12:00"_s, u"7"_s, u"2"_s},
                                     {u"8"_s, u"02.03.2025"_s, u""_s, u"3"_s, u"0"_s},
                                     {u"9"_s, u""_s, u""_s, u"3"_s, u"1"_s},
                                     {u"5"_s, u"01.03.2025"_s, u"06:00"_s, u"1"_s, u"4"_s}};
    for (const QStringList& row : rows) {
        TKClass_Record* record = result->AppendRecord();
        for (qsizetype i = 0; i < row.size(); ++i)
            record->SetValue(qint32(i), row[i]);
    }
    TKDataTimeLineRequest request = Request();
    // With source type 0 the points come from QueryResult instead of the loaded measurements.
    request.DataSourceType = 0;
    request.QueryResult = result.get();
    request.UseSMPIds = true;
    // The second record divides by zero, the third has no date; sorted by time unless asked not to.
    EXPECT_EQ(Build(request).toStdString(), "45717.25000000=0.25000000 <5>, 45730.50000000=3.50000000 <7>");
    // Unsorted, the points keep the order of the records in the result.
    request.SortByTime = false;
    EXPECT_EQ(Build(request).toStdString(), "45730.50000000=3.50000000 <7>, 45717.25000000=0.25000000 <5>");
    // A missing result gives no points; the loaded samples of the same point do not step in for
    // it.
    request.QueryResult = nullptr;
    EXPECT_EQ(Build(request), QString());
}

// Every test above runs once for each database, and the backend's name becomes part of the test
// name.
INSTANTIATE_TEST_SUITE_P(Backends, TimeLineFixture,
                         ::testing::Values(KDOTestBackend::SQLite, KDOTestBackend::PostgreSQL), KDOTestBackendName);

} // namespace
} // namespace TK_MesdataInvidList_TimeLine_test
