/*
 * Tests the project manager, the table LOCPRMGR in which a database registers its projects, from
 * the making of project ids to the deletion of a whole project. The first tests need no database:
 * they split short project texts and turn a fixed clock into ids. The others run on a database
 * where PRJMAN_Prepare has to create the manager table before a project can be stored. They then
 * read projects back through the list functions, whose order, filter, source and node texts follow
 * registry settings and database definitions. The last group fills tables for two projects and
 * checks that deleting one removes its rows or, on an error, nothing at all.
 */
#include "db/project/PJ_TC.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_KolvexConfig.h"
#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/DateUtils.h"
#include "db/connection/KDO_SQLTrace.h"
#include "db/project/TK_ProjectParams.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/db/project/PJ_TC_fixture.h"
#include "tests/db/project/PJ_TestPrint.h"
#include "tests/db/project/PJ_TestListView.h"

#include <QtCore/QDateTime>

#include <gtest/gtest.h>

#include <functional>

namespace PJ_TC_ProjectManager_test {
namespace {

const QString kSection = QStringLiteral("Database");
// Besides being the registry key, this is the database name that Params() gives each project and
// that ends up in PRJ_PATH.
const QString kDB = QStringLiteral("MyDB");

QDateTime at(int year, int month, int day, int h, int m, int s)
{
    return QDateTime(QDate(year, month, day), QTime(h, m, s));
}

// Stops the clock for project ids at one time and puts the previous clock back at the end of the
// scope, also when an ASSERT leaves the test early.
class ClockGuard {
public:
    explicit ClockGuard(QDateTime time)
        : FPrevious(SetPJOProjectIDClock([time] { return time; }))
    {
    }
    ~ClockGuard() { SetPJOProjectIDClock(std::move(FPrevious)); }

private:
    TPJOClock FPrevious;
};

// Stands in for the configuration's dictionaries. A test can change the items between two openings
// of the database.
class Dictionaries : public IKolvexConfigDictionaries {
public:
    bool HasRegistrationItem(const QString& descriptor) const override
    {
        // Ignores case, so an item listed as k1geozon also answers for K1GEOZON.
        return Items.contains(descriptor, Qt::CaseInsensitive);
    }
    QStringList Items;
};

// ---------------------------------------------------------------------------------------------
// Texts and ids without a database

TEST(ProjectTextTest, MiniProjectTextsSplitIntoTypeDatabaseIdAndName)
{
    struct Case {
        QString Text;
        qint32 Type;
        QString DB;
        QString ID;
        QString Name;
    };
    // Longer than the 255 characters that are kept of a database name.
    const QString longPart(300, u'x');
    // The type is read from the first character alone: 12 gives 1, a letter or an empty part gives
    // 0. The name ends at the next comma, so the word more is dropped. A text without a comma is
    // no project text and leaves each part empty.
    const Case cases[] = {
        {QStringLiteral("1,MyDB,ABC123,Site A"), 1, QStringLiteral("MyDB"), QStringLiteral("ABC123"), QStringLiteral("Site A")},
        {QStringLiteral("no comma at all"), 0, {}, {}, {}},
        {QString(), 0, {}, {}, {}},
        {QStringLiteral("12,DB"), 1, QStringLiteral("DB"), {}, {}},
        {QStringLiteral("x,DB,ID"), 0, QStringLiteral("DB"), QStringLiteral("ID"), {}},
        {QStringLiteral(",DB,ID,Name"), 0, QStringLiteral("DB"), QStringLiteral("ID"), QStringLiteral("Name")},
        {QStringLiteral("2,DB,ID,Name,more"), 2, QStringLiteral("DB"), QStringLiteral("ID"), QStringLiteral("Name")},
        {QStringLiteral("3,,,"), 3, {}, {}, {}},
        {QStringLiteral("1,") + longPart + QStringLiteral(",ID"), 1, longPart.left(255), QStringLiteral("ID"), {}},
    };
    for (const Case& c : cases) {
        // Shortened, so that the case with 300 characters does not fill the trace.
        SCOPED_TRACE(c.Text.left(40).toStdString());
        const TPJ_MiniPrjParam p = PJ_ParseMiniPrjParam(c.Text);
        EXPECT_EQ(p.PrjType, c.Type);
        EXPECT_EQ(p.DBName, c.DB);
        EXPECT_EQ(p.PrjIdent, c.ID);
        EXPECT_EQ(p.PrjName, c.Name);
    }
}

TEST(ProjectIDTest, IdsAreTheSecondsSince2005InBase35LeastSignificantFirst)
{
    struct Case {
        QDateTime Time;
        const char* ID;
    };
    // The digits are 0 to 9 and A to Y, with A for 10 and Y for 34, the lowest place first. 34
    // seconds give Y, 35 carry over to 01, and 1226 = 1 + 0 * 35 + 1 * 1225 gives 101, each filled
    // up with zeros. A time before 2005 and an invalid time share one id.
    const Case cases[] = {
        {at(2005, 1, 1, 0, 0, 0), "000000"},
        {at(2005, 1, 1, 0, 0, 34), "Y00000"},
        {at(2005, 1, 1, 0, 0, 35), "010000"},
        // 35 * 35 + 1 seconds.
        {at(2005, 1, 1, 0, 20, 26), "101000"},
        {at(2004, 12, 31, 23, 59, 59), "030164"},
        {QDateTime(), "030164"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ID);
        ClockGuard clock(c.Time);
        EXPECT_EQ(TPJO_Database::PRJMAN_GeneratePrjID(), QString::fromLatin1(c.ID));
    }
    // Six digits reach up to 35^6 = 1838265625, so higher places are cut off. Here the remainder
    // 618436045 is written: 10 becomes A in the first place and 11 becomes B in the last.
    EXPECT_EQ(TPJO_Database::PRJMAN_PrjIDFromNumber(4294967295u), QStringLiteral("AQ54RB"));

    // Six characters out of 0-9 and A-Y; the same second gives the same id.
    ClockGuard clock(at(2024, 6, 30, 14, 5, 9));
    const QString id = TPJO_Database::PRJMAN_GeneratePrjID();
    EXPECT_EQ(id.size(), 6);
    for (const QChar c : id)
        EXPECT_TRUE((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Y')) << id.toStdString();
    EXPECT_EQ(TPJO_Database::PRJMAN_GeneratePrjID(), id);
}

// ---------------------------------------------------------------------------------------------
// The project manager on a database

class ProjectManagerTest : public ProjectFixture {
protected:
    // The manager table is not created here. Tests call PRJMAN_Prepare themselves, some of them
    // after choosing the kind of table.
    void SetUp() override
    {
        ProjectFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        EraseSystemRegistrySection(kSection, kDB);
        Prepare();
    }
    void TearDown() override
    {
        EraseSystemRegistrySection(kSection, kDB);
        // The dictionaries are local variables of a test and are gone by now.
        InstallKolvexConfigDictionaries(nullptr);
        // A skipped or failed test may have no database at all, or a closed one.
        if (FDb && FDb->IsOpen()) {
            // The view is dropped before the table it reads from, since PostgreSQL refuses to drop
            // a table that a view depends on. Most tests make no view, so the result of Exec is
            // not looked at.
            Exec(QStringLiteral("DROP VIEW ") + FOwner + QStringLiteral("PRJVIEW"));
            Exec(QStringLiteral("DROP TABLE ") + Manager());
        }
        ProjectFixture::TearDown();
    }

    // The manager is addressed by the owner alone and not through T(), by which the tests name the
    // tables of a table set.
    QString Manager() const { return FOwner + QStringLiteral("LOCPRMGR"); }
    int Rows(const QString& table, const QString& where = QString())
    {
        // An empty condition counts the whole table.
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table +
                      (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where))
            .toInt();
    }

    // Builds the parameters in memory without storing them. What a test leaves out is empty or
    // zero, so an update made from a short call carries those empty values too.
    TKOwned<TKClass_ProjectParams> Params(const QString& id, const QString& name, const QString& alias = QString(),
                                          const QString& author = QString(), double date = 0, quint32 options = 0,
                                          const QStringList& further = {})
    {
        TKOwned<TKClass_ProjectParams> p = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
        p->SetPrjID(id);
        p->SetPrjName(name);
        p->SetPrjAlias(alias);
        p->SetPrjAuthor(author);
        p->SetPrjCreateDate(date);
        p->SetPrjOptions(options);
        p->SetPrjDatabaseName(kDB);
        // The order matters: the further parameters are matched to the extra columns by position.
        for (const QString& line : further)
            p->EnhancedProjectParams()->AddString(line);
        return p;
    }
    void AddProject(const QString& id, const QString& name, const QString& alias = QString(),
                    const QString& author = QString(), double date = 0, quint32 options = 0,
                    const QStringList& further = {})
    {
        // Action 2 inserts here, 1 updates and 3 deletes. PRJDEF_HandleData numbers its actions
        // differently and uses 2 for the update.
        Db().PRJMAN_HandleProjectParams(2, *Params(id, name, alias, author, date, options, further));
    }
    // The ids of the project list, in order.
    QStringList ListIDs(bool IgnoreDBProp = false, bool IgnoreConfigWhere = false)
    {
        // Returns the ids as stored, without the padding of the display form.
        TKOwned<TKClass_ProjectList> list = TK_Kolvex::CreateRoot<TKClass_ProjectList>();
        Db().PRJMAN_ReadProjectList(*list, IgnoreDBProp, IgnoreConfigWhere);
        QStringList ids;
        for (qsizetype i = 0; i < list->Count(); ++i)
            ids.append(list->ProjectParams(i)->PrjID());
        return ids;
    }
    // Goes through the text form and the program's own conversion, so the number agrees with what
    // DateToStrDMY reads back.
    static double Date(int year, int month, int day) { return StrDMYToDate(QDate(year, month, day).toString(u"dd.MM.yyyy")); }
};

TEST_P(ProjectManagerTest, PrepareCreatesTheProjectManagerOnceAndRegistersItsStructure)
{
    // Begins a new trace, so the count taken below starts from a known point.
    RestartTrace();
    Db().PRJMAN_Prepare();
    // The eight columns of the plain manager; the geotechnical one adds four more behind them.
    EXPECT_EQ(Columns(Manager()), (QStringList{QStringLiteral("PRJ_ID"), QStringLiteral("PRJ_NAME"),
                                              QStringLiteral("PRJ_ALIAS"), QStringLiteral("PRJ_TYPE"),
                                              QStringLiteral("PRJ_OPT"), QStringLiteral("PRJ_USER"),
                                              QStringLiteral("PRJ_DATE"), QStringLiteral("PRJ_PATH")}));
    const TKClass_TableStructure* structure =
        Db().DatabaseStructures().TableStructureByDescriptor(QStringLiteral("PRJMGR"));
    ASSERT_NE(structure, nullptr);
    // The registered structure has to agree with the table: no geotechnical columns here.
    EXPECT_FALSE(structure->FieldDefs()->HasExtendPrMgr_QuarnE());
    // The second preparation must find its work done and send no further DDL command, so the count
    // stays the same.
    const int checks = TraceCount(QStringLiteral("DDLCMDSET"));
    Db().PRJMAN_Prepare();
    EXPECT_EQ(TraceCount(QStringLiteral("DDLCMDSET")), checks);
}

TEST_P(ProjectManagerTest, ProjectRowsAreInsertedUpdatedAndDeleted)
{
    Db().PRJMAN_Prepare();
    // The quotes in the name check that it is passed as a value.
    AddProject(QStringLiteral("P00001"), QStringLiteral("Site 'A'"), QStringLiteral("SA"), QStringLiteral("alice"),
               Date(2023, 4, 5), 17);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT PRJ_NAME FROM ") + Manager()), QStringLiteral("Site 'A'"));
    // Each project is stored with the type P, which the parameters do not mention.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT PRJ_TYPE FROM ") + Manager()), QStringLiteral("P"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT PRJ_OPT FROM ") + Manager()).toInt(), 17);
    // PRJ_PATH holds the name of the database.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT PRJ_PATH FROM ") + Manager()), kDB);

    TKOwned<TKClass_ProjectParams> changed = Params(QStringLiteral("P00001"), QStringLiteral("Site B"));
    Db().PRJMAN_HandleProjectParams(1, *changed);
    // The update must hit the existing row and not add a second one.
    EXPECT_EQ(Rows(Manager()), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT PRJ_NAME FROM ") + Manager()), QStringLiteral("Site B"));

    // The id in the condition is bound: a quote in it matches nothing and breaks nothing.
    Db().PRJMAN_HandleProjectParams(3, *Params(QStringLiteral("P' OR "), QString()));
    EXPECT_EQ(Rows(Manager()), 1);
    // The same call with the right id does delete, so the row above was kept because of the id and
    // not because of the action.
    Db().PRJMAN_HandleProjectParams(3, *changed);
    EXPECT_EQ(Rows(Manager()), 0);

    // A failing insert names the project manager.
    const QStringList lines = ErrorLines([&] { AddProject(QStringLiteral("P00002"), QString(41, u'n')); });
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), GetResMessageFmt(2685, {QString(FOwner + QStringLiteral("LOCPRMGR"))}));
}

TEST_P(ProjectManagerTest, NothingIsWrittenBeforeThePreparation)
{
    // PRJMAN_Prepare was not called. The insert is passed over quietly: no error is raised and no
    // table is created.
    Db().PRJMAN_HandleProjectParams(2, *Params(QStringLiteral("P00001"), QStringLiteral("x")));
    EXPECT_EQ(Columns(Manager()), QStringList{QStringLiteral("<no table>")});
}

TEST_P(ProjectManagerTest, ATakenIdIsRefusedAndCreationDrawsTheNextFreeOne)
{
    Db().PRJMAN_Prepare();
    // With the clock stopped, both creations start from the same candidate, which forces the
    // collision.
    ClockGuard clock(at(2024, 6, 30, 14, 5, 9));
    const QString first = Db().PRJMAN_GenerateFreePrjID();
    EXPECT_EQ(first, TPJO_Database::PRJMAN_GeneratePrjID());
    // The check answers by raising an error and not by a return value, so no lines means that the
    // id is free.
    EXPECT_TRUE(ErrorLines([&] { Db().PRJMAN_PrjIdExist(first); }).isEmpty());
    AddProject(first, QStringLiteral("first"));

    const QStringList lines = ErrorLines([&] { Db().PRJMAN_PrjIdExist(first); });
    // Two lines: the first names the id, the second the table that holds it.
    EXPECT_EQ(lines, (QStringList{GetResMessageFmt(1986, {first}), GetResMessageFmt(1987, {QStringLiteral("LOCPRMGR")})}));

    // A second creation in the same second gets the next candidate.
    const QString second = Db().PRJMAN_GenerateFreePrjID();
    EXPECT_NE(second, first);
    // Counts the seconds just as the id does, so that the expected id can be worked out without
    // the search.
    quint32 seconds = quint32(QDateTime(QDate(2005, 1, 1), QTime(0, 0)).secsTo(at(2024, 6, 30, 14, 5, 9)));
    // The next candidate is the id of one second later.
    EXPECT_EQ(second, TPJO_Database::PRJMAN_PrjIDFromNumber(seconds + 1));
    AddProject(second, QStringLiteral("second"));
    EXPECT_EQ(Rows(Manager()), 2);
}

TEST_P(ProjectManagerTest, GeotechnicalColumnsCarryTheFurtherParameters)
{
    // Has to be set before the preparation, because that is when the kind of table is decided.
    Db().QUARNEProjectManager = true;
    Db().PRJMAN_Prepare();
    // The preparation must not reset the choice.
    EXPECT_TRUE(Db().QUARNEProjectManager);
    const QStringList columns = Columns(Manager());
    // Skips the eight columns that both kinds of table share.
    EXPECT_EQ(columns.mid(8), (QStringList{QStringLiteral("PRJ_REPORT"), QStringLiteral("PRJ_TITLE"),
                                          QStringLiteral("PRJ_CLIENT"), QStringLiteral("PRJ_GEOPOS")}));
    // Four further parameters for the four extra columns, in column order: report, title, client
    // and position.
    AddProject(QStringLiteral("G00001"), QStringLiteral("Geo"), {}, {}, 0, 0,
               {QStringLiteral("R-17"), QStringLiteral("Title"), QStringLiteral("Client"), QStringLiteral("32U")});
    EXPECT_EQ(Scalar(QStringLiteral("SELECT PRJ_GEOPOS FROM ") + Manager()), QStringLiteral("32U"));

    TKOwned<TKClass_ProjectList> list = TK_Kolvex::CreateRoot<TKClass_ProjectList>();
    Db().PRJMAN_GetTableData(*list, false);
    ASSERT_EQ(list->Count(), 1);
    // Reading gives them back in the same order, one per line.
    EXPECT_EQ(list->ProjectParams(0)->EnhancedProjectParams()->Text(), QStringLiteral("R-17\r\nTitle\r\nClient\r\n32U\r\n"));
}

TEST_P(ProjectManagerTest, TheGeotechnicalManagerIsDecidedAtOpen)
{
    // Declared outside the loop, because the registration points to this object through all three
    // cases.
    Dictionaries dictionaries;
    InstallKolvexConfigDictionaries(&dictionaries);
    struct Case {
        const char* Name;
        bool Registered;
        bool GeotechnicalTable;
        bool Expected;
    };
    // Both conditions have to hold: the item must be registered and the table must have the extra
    // columns. The first case has such a table but no registration and still gives the plain
    // manager.
    const Case cases[] = {
        {"no K1GEOZON registered", false, true, false},
        {"geotechnical table", true, true, true},
        {"plain table", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        dictionaries.Items = c.Registered ? QStringList{QStringLiteral("k1geozon")} : QStringList{};
        // Removes the table of the round before. In the first round there is none, and the failing
        // command is ignored.
        Exec(QStringLiteral("DROP TABLE ") + Manager());
        // Decides which kind of table the preparation creates; the answer tested is the one found
        // after reopening.
        Db().QUARNEProjectManager = c.GeotechnicalTable;
        // Without this the structure of the former table would stay registered and hide the change
        // of kind.
        Db().DatabaseStructures().DeleteTableStructure(QStringLiteral("PRJMGR"));
        Db().PRJMAN_Prepare();
        // The choice is made again from the table and the dictionaries, which may turn the flag
        // set above around.
        Reopen();
        EXPECT_EQ(Db().QUARNEProjectManager, c.Expected);
    }
}

TEST_P(ProjectManagerTest, ProjectListFollowsTheOrderSetting)
{
    Db().PRJMAN_Prepare();
    // Id, alias, author and the newest date all put A00002 first. The name alone gives another
    // order, Alpha, Beta, Gamma, and so shows when an unknown number falls back to it.
    AddProject(QStringLiteral("C00001"), QStringLiteral("Beta"), QStringLiteral("z"), QStringLiteral("carl"), Date(2001, 1, 1));
    AddProject(QStringLiteral("A00002"), QStringLiteral("Gamma"), QStringLiteral("x"), QStringLiteral("anna"), Date(2003, 1, 1));
    AddProject(QStringLiteral("B00003"), QStringLiteral("Alpha"), QStringLiteral("y"), QStringLiteral("bert"), Date(2002, 1, 1));
    struct Case {
        qint32 Order;
        QStringList IDs;
    };
    const QString c1 = QStringLiteral("C00001"), a2 = QStringLiteral("A00002"), b3 = QStringLiteral("B00003");
    const Case cases[] = {
        {0, {a2, b3, c1}},   // id
        {1, {b3, c1, a2}},   // name
        {2, {a2, b3, c1}},   // alias
        {3, {b3, c1, a2}},   // not a column choice: name
        {5, {a2, b3, c1}},   // author
        {6, {a2, b3, c1}},   // date, newest first
        {42, {b3, c1, a2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Order);
        // Read anew for each list, so no reopening is needed between the cases.
        WriteSystemRegistryInteger(kSection, kDB, QStringLiteral("ProjectListOrder"), c.Order);
        EXPECT_EQ(ListIDs(), c.IDs);
    }
}

TEST_P(ProjectManagerTest, ProjectListRowsAreReadAsTheProjectParameters)
{
    Db().PRJMAN_Prepare();
    // A short id in small letters and no name, to see how both are read and shown.
    AddProject(QStringLiteral("ab12"), QString(), QStringLiteral("al"), QStringLiteral("bob"), Date(2020, 2, 29), 1);
    AddProject(QStringLiteral("H00001"), QStringLiteral("Hidden"), {}, {}, 0, TKClass_ProjectParams::PrjOptHidden);

    TKOwned<TKClass_ProjectList> list = TK_Kolvex::CreateRoot<TKClass_ProjectList>();
    Db().PRJMAN_GetTableData(*list, false);
    // Two rows are stored, but the hidden project is left out.
    ASSERT_EQ(list->Count(), 1);
    const TKClass_ProjectParams& p = *list->ProjectParams(0);
    // The stored id stays for the conditions; the list shows it padded.
    EXPECT_EQ(p.PrjID(), QStringLiteral("ab12"));
    EXPECT_EQ(TPJO_Database::PRJMAN_DisplayPrjID(p.PrjID()), QStringLiteral("AB12??"));
    // An empty name is replaced when it is read, so that the project can still be seen in the
    // list.
    EXPECT_EQ(p.PrjName(), QStringLiteral("???"));
    EXPECT_EQ(p.PrjAlias(), QStringLiteral("al"));
    EXPECT_EQ(p.PrjAuthor(), QStringLiteral("bob"));
    EXPECT_EQ(DateToStrDMY(p.PrjCreateDate()), QStringLiteral("29.02.2020"));
    EXPECT_EQ(p.PrjOptions(), 1u);
    EXPECT_EQ(p.PrjDatabaseName(), kDB);
    // The list is the parent of its entries, and p is a reference into it. It stays usable as long
    // as the list lives.
    EXPECT_EQ(p.ParentKolvex, list.get());

    // A second row of the same id in other letters is left out, whichever comes first.
    AddProject(QStringLiteral("AB12"), QStringLiteral("same id in other letters"));
    TKOwned<TKClass_ProjectList> again = TK_Kolvex::CreateRoot<TKClass_ProjectList>();
    Db().PRJMAN_GetTableData(*again, false);
    // Compared without case, AB12 and ab12 are one project in the list, although the table has two
    // rows.
    EXPECT_EQ(again->Count(), 1);
    // The delete takes the letters as they are, so it removes only the row in capitals and leaves
    // ab12 for the next step.
    Db().PRJMAN_HandleProjectParams(3, *Params(QStringLiteral("AB12"), QString()));

    // The short id is found by its stored form.
    Db().PRJMAN_HandleProjectParams(3, p);
    EXPECT_EQ(Rows(Manager(), QStringLiteral("PRJ_ID = 'ab12'")), 0);

    // The list view shows name and padded id.
    AddProject(QStringLiteral("xy"), QStringLiteral("Short"));
    TestListView view;
    Db().PRJMAN_CreatePrjListLV(view, false, false);
    // Each begin of an update has met its end, and the view was filled within a single one.
    EXPECT_EQ(view.UpdateDepth, 0);
    EXPECT_EQ(view.Updates, 1);
    // Without the flag, a view that lacks the entry would pass, since the comparison in the loop
    // would never run.
    bool found = false;
    for (int i = 0; i < view.ItemsCount(); ++i) {
        if (view.At(i).Caption == u"Short") {
            found = true;
            EXPECT_EQ(view.At(i).SubItems, QStringList{QStringLiteral("XY????")});
        }
    }
    EXPECT_TRUE(found);
}

TEST_P(ProjectManagerTest, TheListCanBeSwitchedOffOrSourcedElsewhere)
{
    Db().PRJMAN_Prepare();
    AddProject(QStringLiteral("P00001"), QStringLiteral("One"));
    WriteSystemRegistryBool(kSection, kDB, QStringLiteral("ShowProjectList"), false);
    EXPECT_TRUE(ListIDs().isEmpty());
    // The first argument passes over the user's switch, so the same setting gives the list after
    // all.
    EXPECT_EQ(ListIDs(true), QStringList{QStringLiteral("P00001")});
    EraseSystemRegistrySection(kSection, kDB);

    // "NULL": no project list, and no notice.
    Define({QStringLiteral("ProjectListDataSource=null")});
    Open();
    EXPECT_TRUE(Db().PRJMAN_CheckProjectListSource().isEmpty());
    EXPECT_TRUE(ListIDs().isEmpty());
    EXPECT_TRUE(FInteraction.Notices.isEmpty());

    // A named source that does not exist: a notice and no list.
    Define({QStringLiteral("ProjectListDataSource=NOSUCHVIEW")});
    Open();
    EXPECT_TRUE(ListIDs().isEmpty());
    // Opening and listing together give one notice, not one each.
    ASSERT_EQ(FInteraction.Notices.size(), 1);
    EXPECT_TRUE(FInteraction.Notices.first().Msg.contains(QStringLiteral("ProjectListDataSource")));
    // Clears the notice, so that it does not count against what follows.
    FInteraction.Notices.clear();

    // A view with one more column: that column is the first further parameter.
    Run(QStringLiteral("CREATE VIEW ") + FOwner +
        QStringLiteral("PRJVIEW AS SELECT PRJ_ID, PRJ_NAME, PRJ_ALIAS, PRJ_TYPE, PRJ_OPT, PRJ_USER, PRJ_DATE, "
                       "PRJ_PATH, PRJ_NAME AS EXTRA1 FROM ") +
        Manager());
    // The source is a definition of the database, so it takes effect with the next opening.
    Define({QStringLiteral("ProjectListDataSource=PRJVIEW")});
    Open();
    TKOwned<TKClass_ProjectList> list = TK_Kolvex::CreateRoot<TKClass_ProjectList>();
    Db().PRJMAN_GetTableData(*list, false);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->ProjectParams(0)->EnhancedProjectParams()->Text(), QStringLiteral("One\r\n"));

    // A database with unique object ids has no project list.
    Db().SetUniqueLocationID(true);
    EXPECT_TRUE(Db().PRJMAN_CheckProjectListSource().isEmpty());
}

TEST_P(ProjectManagerTest, TheUsersConditionFiltersAndIsRefusedWithSeparatorsOrComments)
{
    Db().PRJMAN_Prepare();
    AddProject(QStringLiteral("P00001"), QStringLiteral("Bahnhof"));
    AddProject(QStringLiteral("P00002"), QStringLiteral("Hafen"));
    struct Case {
        QString Where;
        QStringList IDs;    // when accepted
        bool Refused;
    };
    // Two kinds of refusal: a separator or comment is found in the text before a statement is
    // sent, while the unknown column passes that check and is refused by the database. An empty
    // condition shows both projects.
    const Case cases[] = {
        {QStringLiteral("PRJ_NAME LIKE 'B%'"), {QStringLiteral("P00001")}, false},
        {QStringLiteral("PRJ_ID = 'P00002'"), {QStringLiteral("P00002")}, false},
        {QString(), {QStringLiteral("P00001"), QStringLiteral("P00002")}, false},
        {QStringLiteral("1=1; DELETE FROM LOCPRMGR"), {}, true},
        {QStringLiteral("1=1 -- comment"), {}, true},
        {QStringLiteral("1=1 /* comment */"), {}, true},
        {QStringLiteral("NOSUCHCOLUMN = 1"), {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Where.toStdString());
        WriteSystemRegistryString(kSection, kDB, QStringLiteral("ProjectListWhere"), c.Where);
        // Restarted for each case, so that the count below covers this one list only.
        RestartTrace();
        QStringList ids;
        const QStringList lines = ErrorLines([&] { ids = ListIDs(); });
        if (!c.Refused) {
            EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
            EXPECT_EQ(ids, c.IDs);
            // An accepted condition is done here; what follows checks the refusals.
            continue;
        }
        ASSERT_FALSE(lines.isEmpty());
        // Both kinds of refusal end with the same message.
        EXPECT_EQ(lines.last(), GetResMessage(2808));
        if (c.Where.contains(u';') || c.Where.contains(QStringLiteral("--")) || c.Where.contains(QStringLiteral("/*"))) {
            // No statement has read the manager, so the condition was turned away before it
            // reached the database. The unknown column is left out here because it can only be
            // found by running it.
            EXPECT_EQ(TraceCount(QStringLiteral("FROM ") + FOwner + QStringLiteral("LOCPRMGR")), 0);
        }
        // The condition of the settings is left out when asked.
        EXPECT_EQ(ListIDs(false, true).size(), 2);
    }
    // Neither project was deleted by the condition with the second statement.
    EXPECT_EQ(Rows(Manager()), 2);
}

TEST_P(ProjectManagerTest, TheUsersConditionCannotWrite)
{
    // This condition needs a function with a side effect; on PostgreSQL setval is one.
    if (GetParam() == KDOTestBackend::SQLite)
        GTEST_SKIP() << "SQLite offers no writing function to call from a condition";
    Db().PRJMAN_Prepare();
    AddProject(QStringLiteral("P00001"), QStringLiteral("One"));
    const QString sequence = FOwner + QStringLiteral("prjseq");
    ASSERT_TRUE(Exec(QStringLiteral("CREATE SEQUENCE ") + sequence));
    // Draws the first value, so last_value is 1 in a sequence that has been used.
    ASSERT_TRUE(Exec(QStringLiteral("SELECT nextval('") + sequence + QStringLiteral("')")));
    // Has no separator or comment, so a look at the text does not stop it. If it ran, it would be
    // true, since 100 > 0, and would show the project as if nothing had happened.
    WriteSystemRegistryString(kSection, kDB, QStringLiteral("ProjectListWhere"),
                              QStringLiteral("setval('") + sequence + QStringLiteral("', 100) > 0"));
    const QStringList lines = ErrorLines([&] { ListIDs(); });
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), GetResMessage(2808));
    // PostgreSQL does not undo setval with a rollback, so a 1 here means that the call itself was
    // refused and not merely taken back.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT last_value FROM ") + sequence), QStringLiteral("1"));
    // The connection goes on working.
    EraseSystemRegistrySection(kSection, kDB);
    // The error must not leave the connection in a failed transaction, where each further
    // statement would be refused.
    EXPECT_EQ(ListIDs(), QStringList{QStringLiteral("P00001")});
    // TearDown knows nothing of the sequence, so the test drops it.
    Exec(QStringLiteral("DROP SEQUENCE ") + sequence);
}

TEST_P(ProjectManagerTest, NodeTextsFollowTheVisualSettings)
{
    TKOwned<TKClass_ProjectParams> p = Params(QStringLiteral("ab12"), QStringLiteral("Alias Name"), QStringLiteral("AL"),
                                              QStringLiteral("ann"), Date(2021, 3, 4));
    // Ten values, E1 to E10, so that a placeholder with two digits has something to show.
    for (int i = 1; i <= 10; ++i)
        p->EnhancedProjectParams()->AddString(QStringLiteral("E%1").arg(i));
    struct Case {
        qint32 Visual;
        QString Template;
        QString Text;
    };
    // The number selects one field, 4 being no choice and falling back to the name. A template
    // takes the place of the number. Replacing runs once over the template: Name (Alias) gives
    // Alias Name (AL), where a second pass would turn the name into AL Name. Placeholders are
    // matched with their exact letters, so id name stays as it is.
    const Case cases[] = {
        {0, {}, QStringLiteral("AB12??")},
        {1, {}, QStringLiteral("Alias Name")},
        {2, {}, QStringLiteral("AL")},
        {5, {}, QStringLiteral("ann")},
        {6, {}, QStringLiteral("04.03.2021")},
        {4, {}, QStringLiteral("Alias Name")},
        {0, QStringLiteral("ID - Name"), QStringLiteral("AB12?? - Alias Name")},
        // The name holds the text of a later placeholder: it is not replaced again.
        {0, QStringLiteral("Name (Alias)"), QStringLiteral("Alias Name (AL)")},
        {0, QStringLiteral("Date/Author"), QStringLiteral("04.03.2021/ann")},
        {0, QStringLiteral("ExtInfo10 ExtInfo1 ExtInfo2"), QStringLiteral("E10 E1 E2")},
        {0, QStringLiteral("id name"), QStringLiteral("id name")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Template.toStdString() + " " + std::to_string(c.Visual));
        // Both settings are written for each case, so an empty template also clears the one of the
        // case before.
        WriteSystemRegistryInteger(kSection, kDB, QStringLiteral("ProjectListVisual"), c.Visual);
        WriteSystemRegistryString(kSection, kDB, QStringLiteral("VisualDefinition"), c.Template);
        EXPECT_EQ(Db().GetKOMNodeText(*p), c.Text);
    }
    // Fewer further parameters than placeholders: the missing ones are empty.
    TKOwned<TKClass_ProjectParams> few = Params(QStringLiteral("P1"), QStringLiteral("N"), {}, {}, 0, 0, {QStringLiteral("one")});
    // With one further parameter, the first placeholder is filled and the third leaves nothing
    // between its marks.
    WriteSystemRegistryString(kSection, kDB, QStringLiteral("VisualDefinition"), QStringLiteral("[ExtInfo1|ExtInfo3]"));
    EXPECT_EQ(Db().GetKOMNodeText(*few), QStringLiteral("[one|]"));
}

// Two projects with rows in every kind of table; the first one is deleted.
class ProjectDeleteTest : public ProjectManagerTest {
protected:
    void SetUp() override
    {
        ProjectManagerTest::SetUp();
        // The base SetUp may have skipped or failed, and the rows below need its database.
        if (IsSkipped() || HasFatalFailure())
            return;
        TKolvexObjectTypeDefinitionsPtr definitions = MakeDefinitions();
        Db().LOCTYPE_AddToDatabase(QStringLiteral("BOHRUNG"), *definitions);
        Db().LOCTYPE_AddToDatabase(QStringLiteral("SONDE"), *definitions);
        // The object types were just written to the database; reopening makes it read them before
        // their tables are made.
        Reopen();
        ASSERT_TRUE(Db().IsOpen());
        Db().TABLES_CheckObjectTypeLOCTables(QStringLiteral("BOHRUNG"));
        Db().TABLES_CheckObjectTypeLOCTables(QStringLiteral("SONDE"));
        Db().PRJMAN_Prepare();
        // Both projects get the same kinds of rows, so the second one shows whether the deletion
        // reaches too far.
        for (const QString& id : {QStringLiteral("P00001"), QStringLiteral("P00002")}) {
            AddProject(id, QStringLiteral("Project ") + id);
            // The id of the investigation begins with the project id, which is how rows without a
            // PRJ_ID column are assigned.
            AddObject(id, 1, QStringLiteral("BOHRUNG"), id + QStringLiteral("0001BRG000"));
            for (const QString& table : DataTables())
                Run(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, RECID) VALUES ('%2', 1, 1)").arg(T(table), id));
            // The last character of the project id, 1 or 2, serves as a number, which keeps the
            // ids apart in a table shared by both projects.
            Run(QStringLiteral("INSERT INTO %1 (PRJ_ID, OBJ_ID, OBJ_DESC) VALUES ('%2', %3, 'LOCQUERY')")
                    .arg(T(QStringLiteral("SYS_PRJDEFS")), id, id.right(1)));
            // This register has no PRJ_ID column. The project is found only in the first six
            // characters of INVID, as in P000010001BRG001.
            Run(QStringLiteral("INSERT INTO %1 (SMPID, INVID) VALUES (%2, '%3')")
                    .arg(T(QStringLiteral("MES_MESREG")), id.right(1), id + QStringLiteral("0001BRG001")));
        }
    }
    void TearDown() override
    {
        if (FDb && FDb->IsOpen()) {
            // Only one test creates the trigger. In the others the command fails, which is
            // ignored.
            if (GetParam() == KDOTestBackend::SQLite)
                Exec(QStringLiteral("DROP TRIGGER KFAIL"));
        }
        ProjectManagerTest::TearDown();
    }
    // Tables with a PRJ_ID column besides the registers.
    static QStringList DataTables()
    {
        // Each of these gets one row per project. A table added here is filled, counted and
        // expected without further changes.
        return {QStringLiteral("LOC_BHHEAD"), QStringLiteral("DEF_BHHEAD"), QStringLiteral("LOC_BHLAYER"),
                QStringLiteral("LOC_BHCLASS"), QStringLiteral("LOC_SDHIST"), QStringLiteral("HIS_SDHIST")};
    }
    // The rows of the project in each table, in the order of the names.
    QList<int> ProjectRows(const QString& id)
    {
        // One count per data table, then the object register, the definitions, the measurement
        // register and the manager: the four that the expected lists add.
        QList<int> rows;
        const QString condition = QStringLiteral("PRJ_ID = '") + id + u'\'';
        for (const QString& table : DataTables())
            rows.append(Rows(T(table), condition));
        rows.append(Rows(T(QStringLiteral("LOC_LOCREG")), condition));
        rows.append(Rows(T(QStringLiteral("SYS_PRJDEFS")), condition));
        // Counts by the beginning of the id, since the table has no project column to ask.
        rows.append(Rows(T(QStringLiteral("MES_MESREG")), QStringLiteral("INVID LIKE '") + id + QStringLiteral("%'")));
        rows.append(Rows(Manager(), condition));
        return rows;
    }
    // A delete of the object register fails.
    void RefuseRegisterDeletes()
    {
        // In SQLite ABORT takes back only the statement that failed and leaves the transaction
        // open. Undoing the earlier deletions is therefore left to the code under test.
        if (GetParam() == KDOTestBackend::SQLite) {
            Run(QStringLiteral("CREATE TRIGGER KFAIL BEFORE DELETE ON ") + T(QStringLiteral("LOC_LOCREG")) +
                QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'deleting refused'); END"));
            return;
        }
        // PostgreSQL has no trigger body of its own: a function has to exist before the trigger
        // can name it.
        Run(QStringLiteral("CREATE FUNCTION ") + FOwner +
            QStringLiteral("kfail() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'deleting refused'; END $$ "
                           "LANGUAGE plpgsql"));
        Run(QStringLiteral("CREATE TRIGGER kfail BEFORE DELETE ON ") + T(QStringLiteral("LOC_LOCREG")) +
            QStringLiteral(" FOR EACH ROW EXECUTE FUNCTION ") + FOwner + QStringLiteral("kfail()"));
    }
};

TEST_P(ProjectDeleteTest, DeletingAProjectRemovesItsRowsEverywhereAndOnlyItsRows)
{
    // Six data tables and four others, each with one row: a list of ten ones.
    const QList<int> all(DataTables().size() + 4, 1);
    // Checked first, because zeros after the deletion prove nothing if the rows were missing
    // before.
    ASSERT_EQ(ProjectRows(QStringLiteral("P00001")), all);
    // Drops the captions of the preparation, so that only the one of the deletion is compared.
    FInteraction.Captions.clear();
    Db().PROJECT_Delete(*Params(QStringLiteral("P00001"), QStringLiteral("Project P00001")));
    EXPECT_EQ(ProjectRows(QStringLiteral("P00001")), QList<int>(all.size(), 0));
    EXPECT_EQ(ProjectRows(QStringLiteral("P00002")), all);
    EXPECT_EQ(FInteraction.Captions, QStringList{GetResMessage(2321)});
    // The action opened for the deletion has been closed again.
    EXPECT_EQ(FInteraction.UsageCnt, 0);
}

TEST_P(ProjectDeleteTest, AFailingDeletionKeepsTheProjectAndReportsIt)
{
    // The object register refuses its deletion, so the project fails part of the way through.
    RefuseRegisterDeletes();
    const QList<int> all(DataTables().size() + 4, 1);
    const QStringList lines =
        ErrorLines([&] { Db().PROJECT_Delete(*Params(QStringLiteral("P00001"), QStringLiteral("Project P00001"))); });
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), QStringLiteral("The project P00001 - Project P00001 could not be fully deleted."));
    // The database's own reason stays in the message, ahead of the summary for the user.
    EXPECT_TRUE(lines.join(u'\n').contains(QStringLiteral("deleting refused")));
    // In one transaction: nothing of the project is gone, its registration least of all.
    EXPECT_EQ(ProjectRows(QStringLiteral("P00001")), all);
    EXPECT_EQ(ProjectRows(QStringLiteral("P00002")), all);
    // The action is closed on the way out of an error too.
    EXPECT_EQ(FInteraction.UsageCnt, 0);
    // The connection works on.
    TKOwned<TKClass_ProjectList> list = TK_Kolvex::CreateRoot<TKClass_ProjectList>();
    Db().PRJMAN_GetTableData(*list, false);
    // Both projects are still listed.
    EXPECT_EQ(list->Count(), 2);
}

// A derived fixture is a suite of its own: it runs only the tests written for it, not those of
// ProjectManagerTest, and needs its own backends.
INSTANTIATE_TEST_SUITE_P(Backends, ProjectDeleteTest,
                         ::testing::Values(KDOTestBackend::SQLite, KDOTestBackend::PostgreSQL,
                                           KDOTestBackend::PostgreSQLOdbc),
                         KDOTestBackendName);

// An empty database takes the choice of the main ini file's database section.
TEST_P(ProjectManagerTest, AnEmptyDatabaseTakesTheGeotechnicalChoiceOfTheConfiguration)
{
    Dictionaries dictionaries;
    dictionaries.Items = {QStringLiteral("K1GEOZON")};
    InstallKolvexConfigDictionaries(&dictionaries);
    // No tables exist under this prefix, so the database opens as an empty one and there is no
    // manager table to decide by.
    FPrefix = QStringLiteral("KEMPTY");
    for (const bool dialog : {true, false}) {
        SCOPED_TRACE(dialog);
        // Closed before the definitions are replaced, since the round opens the database with new
        // ones.
        Db().KDO_CloseDataBase();
        Define({QStringLiteral("[Database]"),
                QStringLiteral("GeotechnicalProjectDialog=") + (dialog ? QStringLiteral("1") : QStringLiteral("0"))});
        CreateProgramConfig(FTemp->path());
        {
            // The connection keeps the test's definitions; the program configuration answers
            // for its database section.
            TKDOSystemConfigGuard definitions(*FConfig);
            // The choice is made while opening, so dictionaries, definitions and program
            // configuration all have to be in place by now.
            Open();
            ASSERT_TRUE(Db().IsOpen());
            ASSERT_TRUE(Db().EmptyDatabase());
            EXPECT_EQ(Db().QUARNEProjectManager, dialog);
            // Closed while the guard still stands, so the database does not outlive the
            // definitions it was opened with.
            Db().KDO_CloseDataBase();
        }
        // Freed in each round, so the next one reads the new value from its own file.
        FreeProgramConfig();
    }
    // Without the configuration there is no geotechnical manager.
    Define();
    Open();
    // The dictionaries still list the item, so the missing configuration alone turns the answer to
    // false.
    EXPECT_FALSE(Db().QUARNEProjectManager);
}

// Placed behind the last test of the suite; it also covers the test just above, which follows the
// other fixture.
INSTANTIATE_TEST_SUITE_P(Backends, ProjectManagerTest,
                         ::testing::Values(KDOTestBackend::SQLite, KDOTestBackend::PostgreSQL,
                                           KDOTestBackend::PostgreSQLOdbc),
                         KDOTestBackendName);

} // namespace
} // namespace PJ_TC_ProjectManager_test
