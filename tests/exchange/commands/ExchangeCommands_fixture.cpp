/*
 * Drives the main window's tree, method list and popup for the command tests and supplies the
 * SQLite data they work on. SetUp installs node kinds and commands and TearDown takes them away
 * again, so each test starts from the same registrations. Tests usually open a database node,
 * select a node and then ask what is offered or start a command by its caption. Helpers that act
 * on the window process pending events before they return, since the tree and lists are read
 * straight afterwards. Results are read from the database file over a separate connection,
 * independent of the program's own objects.
 */
#include "tests/exchange/commands/ExchangeCommands_fixture.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "exchange/commands/ExchangeCommandsStart.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Documents.h"
#include "manager/nodes/TKOMDB_MesPoints.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "projects/TK_DatabaseProject.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexMethods.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>

// Trims the ends and turns each run of white space into one blank, so "a\n  b " becomes "a b" and
// line breaks in a message do not matter to a comparison.
QString FlatText(const QString& Text)
{
    return Text.simplified();
}

// The step runs on the next pass of the event loop, which lets it act on a modal dialog whose call
// is blocking the test. If Context is destroyed first, the step is dropped.
void RunLater(QWidget* Context, std::function<void()> Step)
{
    QTimer::singleShot(0, Context, std::move(Step));
}

// A click in the centre of a wide button can land beside its indicator and text. This one lands 8
// pixels from the left at half height, for a height of 20 at (8, 10).
void ClickIndicator(QAbstractButton* Button)
{
    QTest::mouseClick(Button, Qt::LeftButton, {}, QPoint(8, Button->height() / 2));
}

void ExchangeCommandsTest::SetUp()
{
    KOMNodeTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it is asked for here
    // before Window is used.
    if (HasFatalFailure())
        return;
    // The node kinds and the commands as the program's start installs them.
    InstallKOMDBObjectNodes();
    InstallKOMDBObjectEdits();
    InstallKOMDBDocumentNodes();
    InstallKOMDBMesPointNodes();
    // The handle is kept because TearDown needs it to remove exactly this registration.
    FRegistration = AddMethodClassRegistration(&RegisterExchangeCommandsMethods);
    // The window has already built its methods by now, so they are rebuilt to take in the
    // registration just added.
    Window->Init_RebuildMethodClasses();
    ProcessEvents();
}

// Undoes SetUp in reverse. Running commands are closed while their classes are still registered,
// and the node kinds go only after the base class has finished its own teardown.
void ExchangeCommandsTest::TearDown()
{
    // GoogleTest calls TearDown even when SetUp failed, so the window may not exist.
    if (Window)
        Methods().CloseAllKolvexMethods();
    RemoveMethodClassRegistration(FRegistration);
    KOMNodeTest::TearDown();
    RemoveKOMDBMesPointNodes();
    RemoveKOMDBDocumentNodes();
    RemoveKOMDBObjectEdits();
    RemoveKOMDBObjectNodes();
    // The dictionary registration outlives the single test, so a dictionary made by
    // InstallPositionDictionary is unloaded here and not left to the next test.
    if (TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration())
        registration->UnLoadDictionary(QStringLiteral("K1GEOZON"));
}

QString ExchangeCommandsTest::DatabaseSections() const
{
    QString text = QStringLiteral("[SystemDataBases]\r\nDB1=NodeDB\r\nDB2=OtherDB\r\n\r\n");
    // The three values go in with one arg call, which replaces the markers in a single pass, so a
    // percent sign in the folder's path is not taken for a marker.
    for (const char* name : {"NodeDB", "OtherDB"})
        text += QStringLiteral("[%1]\r\nADOConnection=Provider=OLESQLite.SQLiteSource.1;Data Source=%2\r\n%3\r\n")
                    .arg(QString::fromLatin1(name), DatabaseFile(QString::fromLatin1(name)),
                         DatabaseLines(QString::fromLatin1(name)));
    return text;
}

TKOMDB_Databases& ExchangeCommandsTest::Root()
{
    return *Window->KOMDB_Databases();
}

// The root is expanded first because its database nodes are looked up among its children. The
// database itself stays closed; OpenDatabaseNode goes that step further.
TKOMDB_Database* ExchangeCommandsTest::DatabaseNode(const QString& Name)
{
    Root().TreeViewUI_ExpandNode(false);
    ProcessEvents();
    return Root().FindDatabaseByName(Name);
}

TKOMDB_Database* ExchangeCommandsTest::OpenDatabaseNode(const QString& Name)
{
    // An existing file is kept, so data that a test has already put into it survives.
    if (!QFileInfo::exists(DatabaseFile(Name)))
        PrepareDatabaseFile(Name);
    TKOMDB_Database* node = DatabaseNode(Name);
    if (!node)
        return nullptr;
    node->TreeViewUI_ExpandNode(false);
    ProcessEvents();
    // A node that was found but did not open is reported as null too, so callers need only one
    // check.
    return node->IsOpen() ? node : nullptr;
}

TKOMDB_Project* ExchangeCommandsTest::ProjectNode(TKOMDB_Database& Database, const QString& PrjID)
{
    return Database.SearchProjektKnoten(PrjID);
}

TKOM_Elementar* ExchangeCommandsTest::ChildOfKind(TKOM_Elementar& Node, TKOMNodeKind Kind)
{
    return Node.FindChildOfKind(Kind);
}

// Returns the first child whose UserClassName equals the caption exactly, or null. Empty child
// slots are skipped.
TKOM_Elementar* ExchangeCommandsTest::ChildByCaption(TKOM_Elementar& Node, const QString& Caption)
{
    for (qsizetype i = 0; i < Node.Count(); ++i) {
        TKOM_Elementar* child = Node.ChildNode(i);
        if (child && child->UserClassName() == Caption)
            return child;
    }
    return nullptr;
}

void ExchangeCommandsTest::Select(TK_Kolvex* Node)
{
    // ASSERT_NE leaves only this function, so a test that passes null is marked as failed but goes
    // on running.
    ASSERT_NE(Node, nullptr);
    Node->TreeViewUI_SelectNode();
    ProcessEvents();
}

QStringList ExchangeCommandsTest::MethodCaptions() const
{
    QStringList captions;
    for (int i = 0; i < Window->MethodListView->count(); ++i)
        captions.append(Window->MethodListView->item(i)->text());
    return captions;
}

QStringList TreePopupCaptions(const TKolvexOM& Window)
{
    QStringList captions;
    for (const QAction* action : Window.DB_TreePopup->actions())
        if (!action->isSeparator())
            captions.append(action->text());
    return captions;
}

// Returns straight after the trigger, since the command may rebuild the menu and its actions. True
// means that the caption was found, not that the command succeeded.
bool StartFromTreePopup(TKolvexOM& Window, const QString& Caption)
{
    for (QAction* action : Window.DB_TreePopup->actions()) {
        if (!action->isSeparator() && action->text() == Caption) {
            action->trigger();
            return true;
        }
    }
    return false;
}

QStringList ExchangeCommandsTest::PopupCaptions() const
{
    return TreePopupCaptions(*Window);
}

// The answer depends on the node selected at the moment, so call Select before it.
bool ExchangeCommandsTest::Offers(TMethodIdent Ident)
{
    return Methods().MethodList.HasMethod(Ident);
}

bool ExchangeCommandsTest::StartFromList(const QString& Caption)
{
    const QList<QListWidgetItem*> items = Window->MethodListView->findItems(Caption, Qt::MatchExactly);
    if (items.isEmpty())
        return false;
    // The signal is emitted directly, which starts the command as a double click would without
    // needing the item to be visible on screen.
    Q_EMIT Window->MethodListView->itemDoubleClicked(items.first());
    ProcessEvents();
    return true;
}

bool ExchangeCommandsTest::StartFromPopup(const QString& Caption)
{
    const bool started = StartFromTreePopup(*Window, Caption);
    ProcessEvents();
    return started;
}

QString ExchangeCommandsTest::DatabaseFile(const QString& Name) const
{
    return TestFolder + Name + QStringLiteral(".sqlite");
}

// Opens its own connection to the database's file under a random name, so it cannot clash with the
// program's connections or with a nested call. Only what has been committed to the file is seen.
// Errors are recorded as test failures, but Read is still called and then finds no rows.
void ExchangeCommandsTest::RunQuery(const QString& Name, const QString& Statement, const QVariantList& Values,
                                    const std::function<void(QSqlQuery&)>& Read)
{
    const QString connection = QUuid::createUuid().toString(QUuid::Id128);
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(DatabaseFile(Name));
        EXPECT_TRUE(database.open()) << database.lastError().text().toStdString();
        QSqlQuery query(database);
        query.prepare(Statement);
        for (const QVariant& value : Values)
            query.addBindValue(value);
        EXPECT_TRUE(query.exec()) << Statement.toStdString() << ": " << query.lastError().text().toStdString();
        Read(query);
    }
    QSqlDatabase::removeDatabase(connection);
}

// Gives one string per row with the columns joined by a bar. NULL reads as empty text, so a row of
// 1, 'a' and NULL becomes "1|a|".
QStringList ExchangeCommandsTest::Rows(const QString& Name, const QString& Statement, const QVariantList& Values)
{
    QStringList rows;
    RunQuery(Name, Statement, Values, [&rows](QSqlQuery& Query) {
        while (Query.next()) {
            QStringList columns;
            for (int c = 0; c < Query.record().count(); ++c)
                columns.append(Query.value(c).toString());
            rows.append(columns.join(u'|'));
        }
    });
    return rows;
}

// Returns the first column of the first row. No row gives an invalid QVariant, while a stored NULL
// gives a valid one that is null.
QVariant ExchangeCommandsTest::Scalar(const QString& Name, const QString& Statement, const QVariantList& Values)
{
    QVariant result;
    RunQuery(Name, Statement, Values, [&result](QSqlQuery& Query) {
        if (Query.next())
            result = Query.value(0);
    });
    return result;
}

// Translates a logical table name into the one used in the database. If the database is not found,
// the name comes back unchanged.
QString ExchangeCommandsTest::Table(const QString& Name, const QString& TabName)
{
    TKClass_Databases* databases = GetDatabases();
    TPJO_Database* database = databases ? databases->FindDataBase(Name) : nullptr;
    return database ? database->KDO_GetPrjTabName(TabName) : TabName;
}

void ExchangeCommandsTest::InstallPositionDictionary()
{
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    ASSERT_NE(registration, nullptr);
    // The registration item may remain from an earlier test, as TearDown only unloads the
    // dictionary, so it is added just once.
    if (!registration->HasRegistrationItem(QStringLiteral("K1GEOZON")))
        registration->AddRegistrationItem(QStringLiteral("K1GEOZON"), QStringLiteral("Geographic zones"), false, 0, 0,
                                          QString());
    // Each entry is a code and its text with a tab between them.
    const QStringList items = {QStringLiteral("N\tNorth"), QStringLiteral("S\tSouth")};
    ASSERT_NE(registration->CreateInMemDic(QStringLiteral("K1GEOZON"), QStringLiteral("Geographic zones"), &items, 0),
              nullptr);
}

void ExchangeCommandsTest::AddBoreholeLogType()
{
    TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
    ASSERT_NE(definitions, nullptr);
    // Makes repeated calls harmless: the type and its table are added only once to the shared
    // definitions.
    if (definitions->FindObjectType(QStringLiteral("K1BORLOG")))
        return;
    TKClass_TableStructure* head = AddTable(*definitions, QStringLiteral("KB_HEAD"), 1,
                                            1u << TKClass_TableDescription::OptMainTab, QStringLiteral("KB"));
    TKClass_FieldDefs* fields = head->FieldDefs();
    for (const char* name : {"PROJNAME", "AUTHOR", "REPORTNO", "PROJTITLE", "CLIENT", "GEOGRZONE"})
        fields->AddField(QString::fromLatin1(name), QStringLiteral("C"), 80, 0, quint16(fields->Count() + 1), 0,
                         QString::fromLatin1(name));
    AddType(*definitions, QStringLiteral("K1BORLOG"), {QStringLiteral("KB_HEAD")},
            1u << TKClass_ObjectType::OptCanCreate);
    // The check runs last because the type refers to its table by name, and both have to be
    // defined by then.
    definitions->CheckObjectTypeStructures();
}

void ExchangeCommandsTest::AddMeasuredObjectType()
{
    TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
    ASSERT_NE(definitions, nullptr);
    if (definitions->FindObjectType(QStringLiteral("MESSOBJ")))
        return;
    // The BOR given here is also the investigation type that PrepareMeasurements enters and the
    // one in the identifiers that AddMeasuredProject builds, so the three have to change together.
    AddTable(*definitions, QStringLiteral("MO_HEAD"), 1, 1u << TKClass_TableDescription::OptMainTab,
             QStringLiteral("BOR"));
    AddType(*definitions, QStringLiteral("MESSOBJ"), {QStringLiteral("MO_HEAD")},
            1u << TKClass_ObjectType::OptCanCreate);
    definitions->CheckObjectTypeStructures();
}

// Describes the GWS data type in the system tables, reloads them and creates its data tables. Each
// parameter is written as "field|unit|long name". As the first entry, "LEVEL|m|Water level" gives
// the row GWS00001 with field LEVEL, unit m and that long name; parts left out become empty text.
void ExchangeCommandsTest::PrepareMeasurements(TPJO_Database& Database, const QStringList& Parameters)
{
    // Runs over the database's own connection, unlike RunQuery, so the reload below sees the rows.
    const auto run = [&](const QString& Statement, const QVariantList& Values = {}) {
        QSqlQuery query(Database.ADOConnection()->Database());
        query.prepare(Statement);
        for (const QVariant& value : Values)
            query.addBindValue(value);
        EXPECT_TRUE(query.exec()) << Statement.toStdString() << ": " << query.lastError().text().toStdString();
    };
    const auto table = [&](const char* Name) { return Database.KDO_GetPrjTabName(QString::fromLatin1(Name)); };
    run(QStringLiteral("INSERT INTO %1 (INV_TYPE, INV_NAME, INV_OPT) VALUES ('BOR', 'Boreholes', 0)")
            .arg(table("SYS_INVTYPES")));
    run(QStringLiteral("INSERT INTO %1 (INV_TYPE, DAT_TYPE) VALUES ('BOR', 'GWS')").arg(table("SYS_INVTABS")));
    run(QStringLiteral("INSERT INTO %1 (DAT_TYPE, DAT_NAME, DAT_OPT) VALUES ('GWS', 'Groundwater', 0)")
            .arg(table("SYS_DATTYPES")));
    run(QStringLiteral("INSERT INTO %1 (DAT_TYPE, FIELD_GRP, GRP_NAME, GRP_CNT, GRP_OPT, TAB_DESC) VALUES "
                       "('GWS', 'G01', 'Levels', 1, 0, 'GWSTAB01')")
            .arg(table("SYS_STFGRP")));
    int count = 0;
    for (const QString& parameter : Parameters) {
        const QStringList parts = parameter.split(u'|');
        ++count;
        run(QStringLiteral("INSERT INTO %1 (TAB_DESC, FIELD_NAME, FIELD_TYPE, FIELD_LEN, FIELD_DEC, FIELD_CNT, "
                           "FIELD_OPT, FIELD_LONG, FIELD_GRP, FIELD_UNIT) VALUES (?, ?, 'C', 20, 0, ?, 0, ?, 'G01', ?)")
                .arg(table("SYS_MESSTRS")),
            {QStringLiteral("GWS%1").arg(count, 5, 10, QLatin1Char('0')), parts.value(0), count, parts.value(2),
             parts.value(1)});
    }
    // The system tables are read only after all rows are in. The type can be found after that, and
    // its tables follow from the fields just loaded.
    Database.MEASUREMENTS_LoadSystemData();
    TKClass_MeasurementDataType* type = Database.DatabaseINV().DATATYPE_ROOT_FindDataType(QStringLiteral("GWS"));
    ASSERT_NE(type, nullptr);
    Database.MEASUREMENTS_CreateDataTypeTables(*type);
}

// Stores one sample for an object. PrepareMeasurements has to have run on the database, otherwise
// the type is missing and the test fails here.
void ExchangeCommandsTest::Measure(TPJO_Database& Database, const QString& InvID,
                                   const QList<std::pair<QString, QString>>& Values)
{
    TKClass_MeasurementDataType* type = Database.DatabaseINV().DATATYPE_ROOT_FindDataType(QStringLiteral("GWS"));
    ASSERT_NE(type, nullptr);
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    // The table takes its fields from the data type before a record is appended, because the
    // values below are set by column index.
    type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->GetFieldDefs(), dtfltp_CompleteTable);
    TKClass_Record* record = table->AppendRecord();
    record->SetValue(0, InvID);
    // The identifier is a project of six characters, a number of four and then the type, so
    // "P000010001BOR000" yields "BOR". Project names of another length would shift this.
    record->SetValue(1, InvID.mid(10, 3));
    record->SetValue(3, QStringLiteral("Sample of ") + InvID);
    for (const auto& [field, value] : Values) {
        const qint32 index = table->GetFieldDefs()->FindFieldIndex(field);
        // Fields that the data type does not have are skipped silently, so callers may pass values
        // for parameters that were never set up.
        if (index >= 0)
            record->SetValue(index, value);
    }
    Database.MEASUREMENTS_InsertTable(*type, *table, 3782, msop_NewSMPID);
}

void ExchangeCommandsTest::AddMeasuredProject(TPJO_Database& Database, const QString& PrjID, const QString& Name,
                                              int Objects)
{
    TKOwned<TKClass_ProjectParams> params = CreateProject(Database, PrjID, Name);
    params->SetPrjAuthor(QStringLiteral("Al"));
    // The alias is the first two letters in capitals, so "Closed" gives "CL". Names that begin
    // alike share an alias.
    params->SetPrjAlias(Name.left(2).toUpper());
    // The setters change only the parameter object, so it is handed to the database again before
    // the project is loaded.
    Database.PRJMAN_HandleProjectParams(1, *params);
    TKClass_DatabaseProject* project = LoadProject(*params);
    ASSERT_NE(project, nullptr);
    // Without an earlier PrepareMeasurements the objects are still created, just without samples.
    const bool measured = Database.DatabaseINV().DATATYPE_ROOT_FindDataType(QStringLiteral("GWS")) != nullptr;
    for (int number = 1; number <= Objects; ++number) {
        project->OBJECT_AddNew(QStringLiteral("MESSOBJ"));
        if (measured)
            Measure(Database, PrjID + QStringLiteral("%1BOR000").arg(number, 4, 10, QLatin1Char('0')),
                    {{QStringLiteral("LEVEL"), QString::number(number + 0.5)},
                     {QStringLiteral("NOTE"), QStringLiteral("n%1").arg(number)}});
    }
    // Comes last, since the loop above still works with the loaded project.
    GetDatabases()->RemoveProject(*params);
}
