// Data-sequence values built from loaded measurements of samples, filters and a measuring
// point of a test borehole, and from the frame result of a query.
#include "measurements/data/TK_MesdataInvidList_Sondi.h"

#include "db/project/PJ_Services.h"
#include "measurements/TK_MesdataInvidList.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"
#include "tests/projects/KolvexObject_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_MesdataInvidList_Sondi_test {
namespace {

// The three letters after the common prefix AB1234000007 are the data type code under which the
// fixture loads the identifier's table: PRB, FIL or BOR.
const QString kSample1 = u"AB1234000007PRB001"_s;
const QString kSample2 = u"AB1234000007PRB002"_s;
const QString kFilter = u"AB1234000007FIL001"_s;
const QString kPoint = u"AB1234000007BOR000"_s;

// A table of the data type: INVID, KF, ANGLE, ENDDEPTH, NOTE; rows in that order.
TKOwned<TKClass_Table> DataTable(const QString& Code, const QList<QStringList>& Rows)
{
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    // The code set here is the name by which the loaded table is found again, as in
    // FindTableByDescriptor(u"BOR"), and the one a request lists in DataTypes.
    table->GetTableStructure()->Description()->SetTab_Desc(Code);
    qint32 id = 1;
    // The order of the names fixes the field indexes: TDropNotes reads NOTE as field 4. INVID and
    // NOTE are text fields, the other three numeric.
    for (const QString& name : {u"INVID"_s, u"KF"_s, u"ANGLE"_s, u"ENDDEPTH"_s, u"NOTE"_s})
        table->GetFieldDefs()->AddField(name, name == u"INVID"_s || name == u"NOTE"_s ? u"C"_s : u"N"_s, 16, 0, id++, 0,
                                        name);
    for (const QStringList& row : Rows) {
        TKClass_Record* record = table->AppendRecord();
        for (qsizetype i = 0; i < row.size(); ++i)
            record->SetValue(qint32(i), row[i]);
    }
    return table;
}

QString Rows(const TKClass_Table& Table)
{
    QStringList rows;
    for (qsizetype i = 0; i < Table.GetRecordCount(); ++i) {
        const TKClass_Record* r = Table.GetRecord(i);
        rows << r->GetValue(0) + u'=' + r->GetValue(1) + (r->GetValue(2).isEmpty() ? QString() : u" {" + r->GetValue(2) + u'}') +
                    (r->GetValue(3).isEmpty() ? QString() : u" <" + r->GetValue(3) + u'>');
    }
    return rows.join(u", ");
}

// Keeps the records whose NOTE is not "drop" and notes the data types it filters.
class TDropNotes : public IKolvexPreSelection {
public:
    qsizetype SelectorCount() const override { return 0; }
    const IKolvexQuerySelector* SelectorAt(qsizetype) const override { return nullptr; }
    bool FilterDataTypeTable(TKClass_Table* Table, const QString& DataType) const override
    {
        Types << DataType;
        // Runs from the last record to the first, because deleting a record moves the later ones
        // down and a forward loop would skip the next one.
        for (qsizetype i = Table->GetRecordCount() - 1; i >= 0; --i)
            if (Table->GetRecord(i)->GetValue(4) == u"drop")
                Table->DeleteRecord(i);
        return true;
    }
    // Mutable because the interface declares the filter method const, and yet the tests need to
    // see which data types it was called for.
    mutable QStringList Types;
};

// Holds a test object with the depth intervals of two samples and a filter, and separately the
// loaded measurements of these and of the point. The builder brings both together through the
// request: depths of samples and filters come from the object's tables, those of the point from a
// field of its own records.
class MesSondiTest : public KolvexObjectFixture {
protected:
    void SetUp() override
    {
        KolvexObjectFixture::SetUp();
        Object = NewTestObject();
        TKClass_Table* samples = Object->TABLES_TableNeeded(u"SAMPLES"_s);
        // The two numbers are the ends of the interval: sample 1 lies from 1 to 2, sample 2 from 4
        // to 6 and the filter from 8 to 10. The expected depths of the cases are derived from
        // them.
        AddInterval(*samples, kSample1, u"1"_s, u"2"_s, u"S1"_s);
        AddInterval(*samples, kSample2, u"4"_s, u"6"_s, u"S2"_s);
        AddInterval(*Object->TABLES_TableNeeded(u"FILTERS"_s), kFilter, u"8"_s, u"10"_s, u"F1"_s);
        Data = TK_Kolvex::CreateRoot<TKClass_MesdataInvidList>();
        // Sample 2's value is missing, the filter's is no number; the point's values lie along
        // its end depths, one without.
        Data->AddDataTable(*DataTable(u"PRB"_s, {{kSample1, u"0.5"_s, u"30"_s, u""_s, u"fine sand"_s},
                                                 {kSample2, u""_s, u""_s, u""_s, u"gravel"_s}}));
        Data->AddDataTable(*DataTable(u"FIL"_s, {{kFilter, u"n.n."_s, u""_s, u""_s, u""_s}}));
        // The deeper record comes first on purpose, so that a result in depth order shows that the
        // builder sorts.
        Data->AddDataTable(*DataTable(u"BOR"_s, {{kPoint, u"7"_s, u""_s, u"12.5"_s, u""_s},
                                                 {kPoint, u"3"_s, u""_s, u"2"_s, u""_s},
                                                 {kPoint, u"9"_s, u""_s, u""_s, u""_s}}));
    }
    void TearDown() override
    {
        // Both are released before the base class takes down what they were created under.
        Data.reset();
        Object.reset();
        KolvexObjectFixture::TearDown();
    }

    // Fills in what the tests share and leaves the display, the angle field, the end depth field
    // and the macro at their defaults for the test to set. The tests pass kind 4 with samples, 5
    // with the point and 6 with the filter.
    TKMesSondiRequest Request(const QString& Code, quint8 Kind, const QStringList& INVIDs) const
    {
        TKMesSondiRequest request;
        // The request only borrows the object; the fixture keeps it alive until TearDown.
        request.Object = Object.get();
        request.DataTypes = {Code};
        request.INVIDs = INVIDs;
        request.SourceKind = Kind;
        request.MesField = u"KF"_s;
        return request;
    }

    TKOwned<TKClass_KolvexObject> Object;
    TKOwned<TKClass_MesdataInvidList> Data;
};

TEST_F(MesSondiTest, MeasurementsOfSamplesFiltersAndThePoint)
{
    // Display 0 gives a sample two rows, its top with an empty value and its bottom with the
    // measured one: sample 1 from 1 to 2 becomes "1.0000=, 2.0000=0.5". Display 1 gives one row at
    // the middle, (1 + 2) / 2 = 1.5, and display 2 one at the top. Sample 2 has no value and so
    // leaves no row, whatever its place in the list. For the point the depth is the end depth
    // field: 12.5 and 2 come out sorted, the record without a depth drops out, and without the
    // field nothing is built.
    const struct {
        const char* Case;
        QString Code;
        quint8 Kind;
        QStringList INVIDs;
        quint8 Display;
        QString AngleField;
        QString EndField;
        QString Expected;
    } rows[] = {
        {"samples over the interval", u"PRB"_s, 4, {kSample1, kSample2}, 0, {}, {}, u"1.0000=, 2.0000=0.5"_s},
        {"samples at the middle", u"PRB"_s, 4, {kSample2, kSample1}, 1, {}, {}, u"1.5000=0.5"_s},
        {"samples at the top, with angle", u"PRB"_s, 4, {kSample1}, 2, u"angle"_s, {}, u"1.0000=0.5 <30>"_s},
        {"a filter value that is no number stays text", u"FIL"_s, 6, {kFilter}, 2, {}, {}, u"8.0000=n.n."_s},
        {"the point along its end depths, sorted", u"BOR"_s, 5, {kPoint}, 0, {}, u"ENDDEPTH"_s,
         u"2.0000=3, 12.5000=7"_s},
        {"the point without end depths", u"BOR"_s, 5, {kPoint}, 0, {}, {}, QString()},
        {"an identifier without data", u"PRB"_s, 4, {u"AB1234000007PRB999"_s}, 0, {}, {}, QString()},
        {"a data type not loaded", u"XYZ"_s, 4, {kSample1}, 0, {}, {}, QString()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Case);
        TKMesSondiRequest request = Request(row.Code, row.Kind, row.INVIDs);
        request.PointDisplay = row.Display;
        // One case names the field "angle" although the table calls it ANGLE, so the lookup must
        // ignore case.
        request.AngleField = row.AngleField;
        request.EndDepthField = row.EndField;
        // A new target for each case keeps the rows of one case out of the next.
        TKOwned<TKClass_Table> target = TK_Kolvex::CreateRoot<TKClass_Table>();
        MESDATA_BuildMesSondi(*Data, request, *target);
        EXPECT_EQ(Rows(*target).toStdString(), row.Expected.toStdString());
    }
}

TEST_F(MesSondiTest, OptionalMacroFromTheLoadedMeasurements)
{
    TKMesSondiRequest request = Request(u"PRB"_s, 4, {kSample1});
    request.PointDisplay = 2;
    // The macro names data type and field; its text comes from the same record as the value and
    // lands in field 2 of the row.
    request.OptionalMacro = u"$PRB:NOTE$"_s;
    TKOwned<TKClass_Table> target = TK_Kolvex::CreateRoot<TKClass_Table>();
    MESDATA_BuildMesSondi(*Data, request, *target);
    EXPECT_EQ(Rows(*target).toStdString(), "1.0000=0.5 {fine sand}");
}

// The pre-selection filters a copy of the point's records: the loaded data stay for others.
TEST_F(MesSondiTest, PreSelectionFiltersTheRecords)
{
    // A further BOR table for the same point adds its record to the three loaded in SetUp.
    // Unfiltered it would show as 4.0000=5 between the two expected rows.
    Data->AddDataTable(*DataTable(u"BOR"_s, {{kPoint, u"5"_s, u""_s, u"4"_s, u"drop"_s}}));
    TDropNotes selection;
    TKMesSondiRequest request = Request(u"BOR"_s, 5, {kPoint});
    request.EndDepthField = u"ENDDEPTH"_s;
    request.PreSelection = &selection;
    TKOwned<TKClass_Table> target = TK_Kolvex::CreateRoot<TKClass_Table>();
    MESDATA_BuildMesSondi(*Data, request, *target);
    EXPECT_EQ(Rows(*target).toStdString(), "2.0000=3, 12.5000=7");
    // The filter ran once, for the one data type of the request.
    EXPECT_EQ(selection.Types, QStringList{u"BOR"_s});
    // Three records from SetUp and the added one, including the one marked "drop".
    EXPECT_EQ(Data->FindInvid(kPoint)->FindTableByDescriptor(u"BOR"_s)->GetRecordCount(), 4);
}

TEST_F(MesSondiTest, QueryResultsSortedByDepth)
{
    // Only the first two records have both a value and a numeric depth. The third lacks the value
    // and the fourth has "x" as depth, so neither gives a row.
    TKOwned<TKClass_Table> result = DataTable(u"QRY"_s, {{kPoint, u"4"_s, u""_s, u"9"_s, u"late"_s},
                                                          {kPoint, u"6"_s, u""_s, u"1.5"_s, u"early"_s},
                                                          {kPoint, u""_s, u""_s, u"3"_s, u"no value"_s},
                                                          {kPoint, u"2"_s, u""_s, u"x"_s, u"no depth"_s}});
    QStringList legend;
    TKQuerySondiRequest request;
    request.Object = Object.get();
    request.QueryResult = result.get();
    // Written in lower case against the field ENDDEPTH, as field names are matched without regard
    // to case.
    request.DepthField = u"enddepth"_s;
    request.ParamName = u"KF"_s;
    // Fields of a query result are named without a data type, unlike $PRB:NOTE$ for loaded
    // measurements.
    request.OptionalMacro = u"$NOTE$"_s;
    request.LegendMacros = {u"KF of $NOTE$"_s};
    request.LegendTexts = &legend;
    TKOwned<TKClass_Table> target = TK_Kolvex::CreateRoot<TKClass_Table>();
    MESDATA_BuildQuerySondi(request, *target);
    EXPECT_EQ(Rows(*target).toStdString(), "1.5000=6 {early}, 9.0000=4 {late}");
    // The first record in the order of the query result, "late" at depth 9, not the first by
    // depth, which is "early" at 1.5.
    EXPECT_EQ(legend, QStringList{u"KF of late"_s}) << "from the first record";

    // Without a depth field, or without a result, nothing is built.
    request.DepthField.clear();
    // The previous target already holds two rows, so the count of 0 needs a new one.
    target = TK_Kolvex::CreateRoot<TKClass_Table>();
    MESDATA_BuildQuerySondi(request, *target);
    EXPECT_EQ(target->GetRecordCount(), 0);
    // The depth field is set again so that the missing result is the only reason left for an empty
    // table.
    request.DepthField = u"ENDDEPTH"_s;
    request.QueryResult = nullptr;
    MESDATA_BuildQuerySondi(request, *target);
    EXPECT_EQ(target->GetRecordCount(), 0);
}

} // namespace
} // namespace TK_MesdataInvidList_Sondi_test
