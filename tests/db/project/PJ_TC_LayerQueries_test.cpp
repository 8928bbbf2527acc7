#include "db/project/PJ_TC.h"

#include "core/collections/TStringList.h"
#include "core/messages/TK_SolutionDesign.h"
#include "core/model/TK_Property.h"
#include "core/util/DateUtils.h"
#include "db/commands/KDO_DateTimeTexts.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructures.h"
#include "tests/db/project/PJ_TC_fixture.h"
#include "tests/db/project/PJ_TestListView.h"
#include "tests/db/project/PJ_TestPrint.h"

#include <QtCore/QDate>
#include <QtCore/QHash>

#include <gtest/gtest.h>

namespace PJ_TC_LayerQueries_test {
namespace {

// A layer query as its file gives it: property 3 is the definition date.
class TestLayerQuery : public TK_Kolvex {
    TK_DECLARE_CLASS(TestLayerQuery, TK_Kolvex)
protected:
    TestLayerQuery() = default;
    // The base properties are set up first, then property 3 is added as a date-time.
    // LoadLayerQueryIgnExc writes to that number, so both places must agree on it.
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyDateTime>(), 3);
    }
};

// Layer-query files by name with their definition dates; other files do not load.
class LayerQueryFiles : public IKolvexSystemQueries {
public:
    TK_Kolvex* FindReplaceDefaultQuery(TKDODatabase&, TKQ_QueryResultType, const QString&) override { return nullptr; }
    TK_Kolvex* FindSystemQueryByFileName(const QString&) override { return nullptr; }
    TKOwned<TK_Kolvex> LoadLayerQueryIgnExc(const QString& FileName) override
    {
        // The lookup is by exact name. A null result is how the tests present a missing file,
        // which affects the state image in ExecutedQueriesAreListedWithTheirState.
        if (!Dates.contains(FileName))
            return nullptr;
        TKOwned<TK_Kolvex> query = TK_Kolvex::CreateRoot(TK_KolvexClass::Of<TestLayerQuery>());
        query->SetPVTDateTime(3, Dates.value(FileName));
        return query;
    }
    QHash<QString, double> Dates;
};

// Supplies two fixed template lines, the second built from the name of the database passed in.
// Type is public so that a test can switch the kind of query on the same object.
class SingleQuery : public IKolvexSingleQuery {
public:
    TKQ_SingleQueryType GetQueryType() const override { return Type; }
    void GetTemplateSQLParams(TKDODatabase& Database, TStringList& List) override
    {
        List.Add(QStringLiteral("SELECT=T.*"));
        List.Add(QStringLiteral("FROM=") + Database.DatabaseName());
    }
    TKQ_SingleQueryType Type = kqsqt_UserTemplate;
};

// Builds the value from padded text in the same forms as the stored rows: 2024, 5, 3, 10, 15
// becomes "03.05.2024" and "10:15". File dates and execution times can therefore be compared to
// the minute.
double DateTime(int year, int month, int day, int hour, int minute)
{
    return KDO_AddTimeText(QStringLiteral("%1:%2").arg(hour, 2, 10, QChar(u'0')).arg(minute, 2, 10, QChar(u'0')),
                           StrDMYToDate(QDate(year, month, day).toString(u"dd.MM.yyyy")));
}

class LayerQueriesTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // A skip or fatal failure inside the base SetUp returns from that function alone, so it
        // has to be tested here before Prepare touches the database.
        if (IsSkipped() || HasFatalFailure())
            return;
        Prepare();
    }
    void TearDown() override
    {
        // The installed object is a local of the test body and is already destroyed when TearDown
        // runs, so the registration is cleared before the rest is taken down. Both this call and
        // FreeSolutionDesign also run after tests that installed or created nothing.
        InstallKolvexSystemQueries(nullptr);
        FreeSolutionDesign();
        ProjectFixture::TearDown();
    }
    int Rows(const QString& table, qint32 id)
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + T(table) + QStringLiteral(" WHERE KLQ_ID = ") +
                      QString::number(id))
            .toInt();
    }
    // One executed query of each id in all three tables.
    void AddExecuted(qint32 id, const QString& file, qint32 options, const QString& date, const QString& time)
    {
        TKOwned<TKClass_Table> table = Db().CreateTableFromDatabaseStr(QStringLiteral("KLQEXEC"));
        TKClass_Record* row = table->GetTableData()->AppendRecord();
        // The position in this list is the column number: 0 is the id, 1 the file, 6 the options,
        // 7 the date and 8 the time. The tests read columns by these numbers, so a changed order
        // breaks them.
        const QStringList values = {QString::number(id), file, QStringLiteral("1"), QStringLiteral("2"),
                                    QStringLiteral("Run ") + QString::number(id), QStringLiteral("comment"),
                                    QString::number(options), date, time};
        for (qsizetype i = 0; i < values.size(); ++i)
            row->SetValue(qint32(i), values.at(i));
        Db().InsertTableData(Db().KDO_GetPrjTabName(QStringLiteral("KLQ_EXECUTE")), *table, true);
        Run(QStringLiteral("INSERT INTO %1 (KLQ_ID, RES_ID, RES_NAME) VALUES (%2, 1, 'sand')")
                .arg(T(QStringLiteral("KLQ_RESDESC"))).arg(id));
        Run(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, RECID, KLQ_ID, RES_ID) VALUES ('P00001', 1, 1, %2, 1)")
                .arg(T(QStringLiteral("KLQ_LAYER"))).arg(id));
    }
};

TEST_P(LayerQueriesTest, TheTablesAreOnlyCheckedAtOpenAndCreatedWhenAQueryRuns)
{
    // Opening with no layer query tables present must succeed, leave the flag false and create
    // nothing. Reading the executed queries then leaves the result null, which callers have to
    // expect.
    Reopen();
    ASSERT_TRUE(Db().IsOpen());
    EXPECT_FALSE(Db().HasKLQTabs);
    EXPECT_EQ(Columns(T(QStringLiteral("KLQ_EXECUTE"))), QStringList{QStringLiteral("<no table>")});
    TKOwned<TKClass_Table> executed;
    Db().LAYERQUERIES_GetExecutedQueries(executed);
    EXPECT_EQ(executed, nullptr);

    Db().LAYERQUERIES_PrepareTables(tddl_CheckOrCreate);
    EXPECT_TRUE(Db().HasKLQTabs);
    EXPECT_EQ(Columns(T(QStringLiteral("KLQ_LAYER"))).size(), 10);
    for (const QString& structure : {QStringLiteral("KLQEXEC"), QStringLiteral("KLQDESC"), QStringLiteral("KLQLAYER")})
        EXPECT_NE(Db().DatabaseStructures().TableStructureByDescriptor(structure), nullptr) << structure.toStdString();

    // The flag now has to come from the check at open, since the tables already exist in the
    // database.
    Reopen();
    EXPECT_TRUE(Db().HasKLQTabs);
    AddExecuted(17, QStringLiteral("sand.klq"), 0, QStringLiteral("03.05.2024"), QStringLiteral("10:15"));
    Db().LAYERQUERIES_GetExecutedQueries(executed);
    ASSERT_NE(executed, nullptr);
    ASSERT_EQ(executed->GetTableData()->RecordCount(), 1);
    EXPECT_EQ(executed->GetTableData()->Record(0)->GetValue(1), QStringLiteral("sand.klq"));
    EXPECT_EQ(executed->GetTableData()->Record(0)->GetValue(7), QStringLiteral("03.05.2024"));

    // A table that no longer passes the check leaves the tables unknown, without an error.
    Run(QStringLiteral("DROP TABLE ") + T(QStringLiteral("KLQ_RESDESC")));
    // One missing table out of three is enough: the KLQEXEC structure is gone as well, although
    // its own table still exists.
    Reopen();
    ASSERT_TRUE(Db().IsOpen());
    EXPECT_FALSE(Db().HasKLQTabs);
    EXPECT_EQ(Db().DatabaseStructures().TableStructureByDescriptor(QStringLiteral("KLQEXEC")), nullptr);
}

TEST_P(LayerQueriesTest, DeletingAnExecutedQueryClearsAllThreeTablesInOneSet)
{
    Db().LAYERQUERIES_PrepareTables(tddl_CheckOrCreate);
    AddExecuted(17, QStringLiteral("a.klq"), 0, QStringLiteral("01.01.2024"), QStringLiteral("08:00"));
    AddExecuted(18, QStringLiteral("b.klq"), 0, QStringLiteral("01.01.2024"), QStringLiteral("08:00"));
    // Restarted after the rows are added, so that the counts below cover the delete alone.
    RestartTrace();
    Db().LAYERQUERIES_DeleteExecutedQuery(17);
    // The begin and end lines of one set, around three statements.
    EXPECT_EQ(TraceCount(QStringLiteral("EXECCMDSET")), 2);
    EXPECT_EQ(TraceCount(QStringLiteral("DELETE FROM")), 3);
    for (const QString& table : {QStringLiteral("KLQ_EXECUTE"), QStringLiteral("KLQ_RESDESC"), QStringLiteral("KLQ_LAYER")}) {
        SCOPED_TRACE(table.toStdString());
        EXPECT_EQ(Rows(table, 17), 0);
        // Query 18 is the control: a delete without the id condition would remove its rows too.
        EXPECT_EQ(Rows(table, 18), 1);
    }
}

// Each id stands for one state. 17 has option 1 and no file, giving image 90; 18 has a file dated
// before its run, also 90; 19 has a file dated 10:16, one minute after the run at 10:15, giving
// 91; 20 has no file and option 0, giving 92; 21 has no executed row, giving 93.
TEST_P(LayerQueriesTest, ExecutedQueriesAreListedWithTheirState)
{
    Db().LAYERQUERIES_PrepareTables(tddl_CheckOrCreate);
    LayerQueryFiles files;
    files.Dates.insert(QStringLiteral("old.klq"), DateTime(2024, 5, 1, 9, 0));
    files.Dates.insert(QStringLiteral("changed.klq"), DateTime(2024, 5, 3, 10, 16));
    InstallKolvexSystemQueries(&files);
    AddExecuted(17, QStringLiteral("missing.klq"), 1, QStringLiteral("03.05.2024"), QStringLiteral("10:15"));
    AddExecuted(18, QStringLiteral("old.klq"), 0, QStringLiteral("03.05.2024"), QStringLiteral("10:15"));
    AddExecuted(19, QStringLiteral("changed.klq"), 0, QStringLiteral("03.05.2024"), QStringLiteral("10:15"));
    AddExecuted(20, QStringLiteral("missing.klq"), 0, QStringLiteral("03.05.2024"), QStringLiteral("10:15"));
    TKOwned<TPJO_PrjDefs> defs(new TPJO_PrjDefs());
    for (qint32 id : {17, 18, 19, 20, 21}) {
        TKOwned<TPJO_PrjDefObj> d(new TPJO_PrjDefObj());
        // The offset keeps the object's identity apart from the query id, so that mixing up the
        // two shows in the check of column 9.
        d->Obj_Ident = id + 100;
        d->Obj_Desc = QStringLiteral("KLQEXEC");
        d->Obj_Name = QString::number(id);
        defs->Add(std::move(d));
    }
    // A sixth definition of another kind, which must be left out: five entries are expected.
    TKOwned<TPJO_PrjDefObj> query(new TPJO_PrjDefObj());
    query->Obj_Desc = QStringLiteral("LOCQUERY");
    query->Obj_Name = QStringLiteral("not listed");
    defs->Add(std::move(query));

    TKOwned<TKClass_Table> executed;
    Db().LAYERQUERIES_GetExecutedQueries(executed);
    TestListView view;
    // A leftover entry, so that the count of five also proves the view was emptied before filling.
    view.InsertItemHandle(-1);
    defs->FillKLQListView(*executed, view);
    EXPECT_EQ(view.Clears, 1);
    EXPECT_EQ(view.Updates, 1);
    ASSERT_EQ(view.ItemsCount(), 5);
    const qint32 images[] = {90, 90, 91, 92, 93};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(view.At(i).Caption, QString::number(17 + i));
        EXPECT_EQ(view.At(i).Image, images[i]);
    }
    const QString time = KDO_DateTimeToText(DateTime(2024, 5, 3, 10, 15));
    EXPECT_EQ(view.At(1).SubItems, (QStringList{QStringLiteral("Run 18"), QStringLiteral("comment"), time}));
    // An entry with an executed row carries that record as its data; one without carries the
    // definition object itself, as entry 4 shows. The table and the definitions must therefore
    // outlive the use of the entries.
    auto* row = dynamic_cast<TKClass_Record*>(view.At(1).Data);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetValue(0), QStringLiteral("18"));
    // Column 9 follows the nine stored values and holds the definition's Obj_Ident, 18 + 100.
    EXPECT_EQ(row->GetValue(9), QStringLiteral("118"));
    EXPECT_EQ(view.At(4).Data, defs->Item(4));
    EXPECT_TRUE(view.At(4).SubItems.isEmpty());
}

TEST_P(LayerQueriesTest, PluginParametersListTheLoginObjectsSolutionAndTemplate)
{
    Db().SetUserName(QStringLiteral("reporter"));
    Db().SetPassword(QStringLiteral("s3cret"));
    TStringList objects;
    objects.Add(QStringLiteral("P000010001BRG000"));
    objects.Add(QStringLiteral("P000010002BRG000"));
    const QString head = QStringLiteral("Database=MyDB:ADOConnection=") + Db().ADOConStr();
    const QString owner = QStringLiteral("Owner=") + Db().DBOwner();

    TStringList params;
    Db().PLUGIN_GetParams(params, objects, QStringLiteral("Reports.Module"), nullptr);
    // The final empty string makes the joined text end with a line break after the last object.
    EXPECT_EQ(params.Text(), (QStringList{QStringLiteral("[Params]"), head, QStringLiteral("Username=reporter"),
                                          QStringLiteral("Password=s3cret"), owner,
                                          QStringLiteral("Module=Reports.Module"), QString(), QStringLiteral("[Objects]"),
                                          QStringLiteral("P000010001BRG000"), QStringLiteral("P000010002BRG000"), QString()})
                                 .join(QStringLiteral("\r\n")));
    EXPECT_FALSE(Db().ADOConStr().contains(QStringLiteral("s3cret")));

    // With a solution design and a template query.
    CreateSolutionDesign();
    SolutionDesign()->Resources()->SetSolutionName(QStringLiteral("Custom"));
    SolutionDesign()->Resources()->SetSolutionVersion(QStringLiteral("2.1"));
    SingleQuery single;
    params.Clear();
    Db().PLUGIN_GetParams(params, objects, QStringLiteral("M"), &single);
    // The ten lines of the first call grow by two solution lines, then by a blank line, the
    // section heading and two template lines: 10 + 2 + 4 = 16.
    ASSERT_EQ(params.Count(), 16);
    EXPECT_EQ(params.Strings(6), QStringLiteral("SolutionName=Custom"));
    EXPECT_EQ(params.Strings(7), QStringLiteral("SolutionVersion=2.1"));
    EXPECT_EQ(params.Strings(11), QStringLiteral("P000010002BRG000"));
    EXPECT_EQ(params.Strings(12), QString());
    EXPECT_EQ(params.Strings(13), QStringLiteral("[Query]"));
    EXPECT_EQ(params.Strings(14), QStringLiteral("SELECT=T.*"));
    EXPECT_EQ(params.Strings(15), QStringLiteral("FROM=MyDB"));

    // Another kind of single query adds no query section.
    single.Type = kqsqt_UserSQL;
    params.Clear();
    Db().PLUGIN_GetParams(params, objects, QStringLiteral("M"), &single);
    // The solution lines stay, so 16 less the four lines of the query section leaves 12.
    EXPECT_EQ(params.Count(), 12);

    // A server database names itself only.
    TPJO_Database server(KolvexServer_DataBase, QStringLiteral("Remote"));
    params.Clear();
    server.PLUGIN_GetParams(params, TStringList(), QStringLiteral("M"), nullptr);
    // The whole line is compared, so no ADOConnection part may follow the name, unlike in the head
    // line above.
    EXPECT_EQ(params.Strings(1), QStringLiteral("Database=Remote"));
}

// The registry's listing: entries name each file with its index, and an entry leads back to its
// file; entries whose index is missing or out of range lead nowhere.
TEST(LayerQueryListingTest, EntriesNameTheFileAndItsIndex)
{
    class Files : public LayerQueryFiles {
    public:
        QStringList GetLayerQueryFileNames() override
        {
            // The second name contains a bracketed number of its own. Its entry "q [2].klq [1]"
            // resolves only if the last bracket is taken as the index; 2 would be out of range
            // here.
            return {QStringLiteral("/sys/KLQ/BASIC.KLQ"), QStringLiteral("/user/q [2].klq")};
        }
    } files;
    TStringList list;
    files.GetLayerQueriesList(list);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Strings(0), QStringLiteral("BASIC.KLQ [0]"));
    EXPECT_EQ(list.Strings(1), QStringLiteral("q [2].klq [1]"));
    EXPECT_EQ(files.GetIndexFileName(list.Strings(1)), QStringLiteral("/user/q [2].klq"));
    EXPECT_EQ(files.GetIndexFileName(list.Strings(0)), QStringLiteral("/sys/KLQ/BASIC.KLQ"));
    // With two files, index 2 is the first one past the end. The others cover a negative, an
    // empty, an absent and a non-numeric index, and each gives an empty name.
    for (const char* entry : {"BASIC.KLQ [2]", "BASIC.KLQ [-1]", "BASIC.KLQ []", "BASIC.KLQ", "x [a]"})
        EXPECT_EQ(files.GetIndexFileName(QString::fromLatin1(entry)), QString()) << entry;
}

// Applies to the TEST_P cases above; the listing test is a plain TEST and runs once.
INSTANTIATE_TEST_SUITE_P(Backends, LayerQueriesTest,
                         ::testing::Values(KDOTestBackend::SQLite, KDOTestBackend::PostgreSQL,
                                           KDOTestBackend::PostgreSQLOdbc),
                         KDOTestBackendName);

} // namespace
} // namespace PJ_TC_LayerQueries_test
