// The summary table of measured values: the samples of each listed point joined over the data
// types, one structure for all points, the pre-selection, the table selection, the empty lines
// of points without samples and the interpretation of the values.
#include "measurements/data/TK_MesdataInvidList_Summary.h"

#include "db/project/PJ_Services.h"
#include "measurements/TK_MesdataInvidList.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/projects/KolvexObject_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_MesdataInvidList_Summary_test {
namespace {

const QString kPoint1 = u"AB1234000007BOR000"_s;
const QString kPoint2 = u"AB1234000008BOR000"_s;

// A loaded table of the data type: INVID, SMPID, SMPDATE, SMPTIME, the value field (N 8.2) and
// NOTE; rows in that order.
TKOwned<TKClass_Table> DataTable(const QString& Code, const QString& Value, const QList<QStringList>& Rows)
{
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    // The code becomes the first part of the joined field names: LEVEL of the GWS table is
    // GWS:LEVEL in the summary.
    table->GetTableStructure()->Description()->SetTab_Desc(Code);
    TKClass_FieldDefs* fields = table->GetFieldDefs();
    // The first four fields are the same for both data types, so that records of different types
    // can be matched as one sample; the value field is what tells the tables apart.
    fields->AddField(u"INVID"_s, u"C"_s, 30, 0);
    fields->AddField(u"SMPID"_s, u"N"_s, 10, 0);
    fields->AddField(u"SMPDATE"_s, u"D"_s, 10, 0);
    fields->AddField(u"SMPTIME"_s, u"C"_s, 5, 0);
    // The two decimals declared here are what the reformatting case goes by: 12.5 becomes 12.50.
    fields->AddField(Value, u"N"_s, 8, 2);
    fields->AddField(u"NOTE"_s, u"C"_s, 20, 0);
    for (const QStringList& row : Rows) {
        TKClass_Record* record = table->AppendRecord();
        // A row may be shorter than the field list. The CHM row ends after the value, which leaves
        // its NOTE empty.
        for (qsizetype i = 0; i < row.size(); ++i)
            record->SetValue(qint32(i), row[i]);
    }
    return table;
}

// Keeps the records whose NOTE is not "drop".
class TDropNotes : public IKolvexPreSelection {
public:
    qsizetype SelectorCount() const override { return 0; }
    const IKolvexQuerySelector* SelectorAt(qsizetype) const override { return nullptr; }
    // Called for the table of each data type. It reads NOTE by its fixed index 5, so it fits only
    // tables laid out by DataTable; the CHM record has an empty note and stays.
    bool FilterDataTypeTable(TKClass_Table* Table, const QString&) const override
    {
        // Backwards, so that a deletion does not shift records still to be checked.
        for (qsizetype i = Table->GetRecordCount() - 1; i >= 0; --i)
            if (Table->GetRecord(i)->GetValue(5) == u"drop")
                Table->DeleteRecord(i);
        return true;
    }
};

// Loads two data types for the first point only, and Summary turns the table built from them into
// text lines that the cases compare.
class SummaryTableTest : public KolvexObjectFixture {
protected:
    void SetUp() override
    {
        KolvexObjectFixture::SetUp();
        Data = TK_Kolvex::CreateRoot<TKClass_MesdataInvidList>();
        // Point 1: two levels, the second with a pH of the same sample; point 2 has nothing.
        Data->AddDataTable(*DataTable(u"GWS"_s, u"LEVEL"_s,
                                      {{kPoint1, u"1"_s, u"2026-01-05"_s, u"08:00"_s, u"12.5"_s, u"dry"_s},
                                       {kPoint1, u"2"_s, u"2026-02-05"_s, u"08:00"_s, u"-3"_s, u"drop"_s},
                                       {kPoint1, u"3"_s, u"2026-03-05"_s, u"08:00"_s, u"11"_s, u"wet"_s}}));
        // Id, date and time equal those of the third level, so 7.25 belongs in the row of level 11
        // and the other two rows have no pH.
        Data->AddDataTable(*DataTable(u"CHM"_s, u"PH"_s, {{kPoint1, u"3"_s, u"2026-03-05"_s, u"08:00"_s, u"7.25"_s}}));
    }
    void TearDown() override
    {
        Data.reset();
        KolvexObjectFixture::TearDown();
    }
    // The rows: INVID, GWS:LEVEL, GWS:NOTE and CHM:PH joined by "|".
    QStringList Summary(TSVO_InterpretationTypes Options, const IKolvexPreSelection* PreSelection = nullptr,
                        const QString& Selection = QString())
    {
        // Both points are asked for each time; whether the one without samples shows up depends on
        // the options alone.
        TKSummaryTableRequest request;
        request.INVIDs = {kPoint1, kPoint2};
        request.DataTypes = {u"GWS"_s, u"CHM"_s};
        request.PreSelection = PreSelection;
        request.TableSelection = Selection;
        request.Options = Options;
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        MESDATA_BuildSummaryTable(*Data, request, *table);
        QStringList rows;
        for (qsizetype i = 0; i < table->GetRecordCount(); ++i) {
            const TKClass_Record* record = table->GetRecord(i);
            // Read by name, because the place of a joined field depends on the data types before
            // it. A field without a value adds an empty part, so the line of the second point ends
            // in three bars.
            rows << QStringList{record->GetValue(u"INVID"_s), record->GetValue(u"GWS:LEVEL"_s),
                                record->GetValue(u"GWS:NOTE"_s), record->GetValue(u"CHM:PH"_s)}
                        .join(u'|');
        }
        return rows;
    }

    TKOwned<TKClass_MesdataInvidList> Data;
};

TEST_F(SummaryTableTest, TheSamplesOfThePointsJoinedOverTheDataTypes)
{
    // Declared before the cases, since they keep its address.
    const TDropNotes drop;
    // The pre-selection removes records from the single tables before the join, while the table
    // selection is a condition on the finished rows and therefore uses joined names such as
    // $GWS:NOTE$. In the interpreted case a negative value stands for a detection limit: -3 turns
    // into <3.00. The options are flags and can be combined.
    const struct {
        const char* Name;
        TSVO_InterpretationTypes Options;
        const IKolvexPreSelection* PreSelection;
        QString Selection;
        QStringList Rows;
    } rows[] = {
        {"as loaded", {}, nullptr, {},
         {kPoint1 + u"|12.5|dry|"_s, kPoint1 + u"|-3|drop|"_s, kPoint1 + u"|11|wet|7.25"_s}},
        {"an empty line for a point without samples", tsvo_AddEmptyMesDS, nullptr, {},
         {kPoint1 + u"|12.5|dry|"_s, kPoint1 + u"|-3|drop|"_s, kPoint1 + u"|11|wet|7.25"_s, kPoint2 + u"|||"_s}},
        {"the pre-selection filters each data type", {}, &drop, {},
         {kPoint1 + u"|12.5|dry|"_s, kPoint1 + u"|11|wet|7.25"_s}},
        {"the table selection over the joined fields", {}, nullptr, u"$GWS:NOTE$ = 'wet'"_s,
         {kPoint1 + u"|11|wet|7.25"_s}},
        {"interpreted: below the detection limit, decimals reformatted", tsvo_DoInterpret | tsvo_ReformatDecimals,
         nullptr, {}, {kPoint1 + u"|12.50|dry|"_s, kPoint1 + u"|<3.00|drop|"_s, kPoint1 + u"|11.00|wet|7.25"_s}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // Compares the lists as a whole, so the order of the rows counts too.
        EXPECT_EQ(Summary(row.Options, row.PreSelection, row.Selection), row.Rows);
    }
}

} // namespace
} // namespace TK_MesdataInvidList_Summary_test
