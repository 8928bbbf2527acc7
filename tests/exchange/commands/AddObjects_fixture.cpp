/*
 * Builds three small SQLite databases for tests of the add-objects commands, drives the command
 * windows as a user would, and reads the outcome back with SQL. Prepare fills the databases
 * through direct connections, closes them and reopens them as tree nodes; the node lookups and
 * window starters rely on that state. Tree nodes are found by database name, project ID and
 * location ID, expanded on demand and looked up again after events have run. The final helpers
 * query or change the tables directly, or adjust the shared program configuration.
 */
#include "tests/exchange/commands/AddObjects_fixture.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TExtIniFile.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_ProjectParams.h"
#include "documents/TADCDocumentTree.h"
#include "documents/TADCObjectTypeDefs.h"
#include "documents/TKClass_DocumentStructure.h"
#include "exchange/commands/AddObjectsForm.h"
#include "exchange/commands/TMethDatabaseAddObjects.h"
#include "exchange/commands/TMethProjectAddObjects.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "projects/TK_DatabaseProject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <memory>
#include <tuple>

using namespace Qt::StringLiterals;

QString AddObjectsTest::DatabaseSections() const
{
    // The names listed here must match the loop below, because each one is also the title of its
    // own section.
    QString text = u"[SystemDataBases]\r\nDB1=NodeDB\r\nDB2=OtherDB\r\nDB3=UniqueDB\r\n\r\n"_s;
    // The third placeholder brings its own line break or is empty, which is why nothing separates
    // it from the fourth. All four values are filled in by one arg call, so a percent sign inside
    // a file path is not taken for another placeholder.
    for (const QString& name : {u"NodeDB"_s, u"OtherDB"_s, u"UniqueDB"_s})
        text += u"[%1]\r\nADOConnection=Provider=OLESQLite.SQLiteSource.1;Data Source=%2\r\n%3%4\r\n"_s.arg(
            name, DatabaseFile(name), name == u"UniqueDB"_s ? u"UniqueLocationID=1\r\n"_s : QString(),
            DatabaseLines(name));
    return text;
}

// The optional callback lets a test add its own data on top of the standard projects. A failed
// ASSERT leaves only this function, so the calling test continues unless it checks for fatal
// failures.
void AddObjectsTest::Prepare(const TMoreData& More)
{
    // The archive's folder trees, for the documents of the objects.
    if (!GetKolvexClass(946))
        RegisterDocumentStructureClasses();
    RegisterADCStreamClasses();
    AddMeasuredObjectType();
    TPJO_Database* node = OpenDatabase(u"NodeDB"_s);
    TPJO_Database* other = OpenDatabase(u"OtherDB"_s);
    TPJO_Database* unique = OpenDatabase(u"UniqueDB"_s);
    ASSERT_TRUE(node && other && unique);
    // Only NodeDB gets the NOTE parameter; the other two databases know LEVEL alone.
    PrepareMeasurements(*node, {u"LEVEL|m|Level"_s, u"NOTE||Note"_s});
    AddMeasuredProject(*node, u"P00001"_s, u"Alpha"_s, 3);
    AddMeasuredProject(*node, u"P00002"_s, u"Beta"_s, 0);
    PrepareMeasurements(*other, {u"LEVEL|m|Level"_s});
    AddMeasuredProject(*other, u"Q00001"_s, u"Gamma"_s, 2);
    AddMeasuredProject(*other, u"Q00002"_s, u"Delta"_s, 0);
    PrepareMeasurements(*unique, {u"LEVEL|m|Level"_s});
    // Runs while the direct connections are still open and before any tree node exists, so the
    // nodes opened below already find the extra data.
    if (More)
        More(*node, *other, *unique);
    for (TPJO_Database* database : {node, other, unique})
        database->KDO_CloseDataBase();
    for (const QString& name : {u"NodeDB"_s, u"OtherDB"_s, u"UniqueDB"_s})
        ASSERT_NE(OpenDatabaseNode(name), nullptr) << name.toStdString();
}

// Registers five object types, each with one main table. A type that is already defined is skipped
// together with its table, so repeated calls add nothing twice.
void AddObjectsTest::AddConversionTypes()
{
    TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
    ASSERT_NE(definitions, nullptr);
    // Each entry holds a name, a type letter and one or two numbers, separated by bars. Only
    // PMVNHA receives these extra fields.
    const QStringList customer{u"TK25|C|4"_s, u"ARFACH|C|4"_s, u"ARNUM|N|6"_s, u"HFIND|C|1"_s, u"ZCOORDB|N|10|2"_s,
                               u"GEMARKUNG|C|40"_s};
    const QStringList none;
    for (const auto& [type, table, more] :
         {std::tuple{u"BWSTDLOC"_s, u"BW_HEAD"_s, none}, std::tuple{u"SSGKRZV1"_s, u"SG_HEAD"_s, none},
          std::tuple{u"ABDBSEP3"_s, u"S3STAMM"_s, none}, std::tuple{u"FUMIGEOA"_s, u"FU_HEAD"_s, none},
          std::tuple{u"PMVNHA"_s, u"PM_HEAD"_s, customer}}) {
        if (definitions->FindObjectType(type))
            continue;
        // The option constants are bit positions, so they have to be shifted into a mask before
        // being passed on.
        TKClass_TableStructure* head =
            AddTable(*definitions, table, 1, 1u << TKClass_TableDescription::OptMainTab, QString());
        TKClass_FieldDefs* fields = head->FieldDefs();
        QStringList all{u"SHORTNAME|C|15"_s, u"LONGNAME|C|160"_s, u"ANAME|C|80"_s, u"AKBEZ|C|15"_s,
                        u"XCOORD|N|12"_s, u"YCOORD|N|12"_s};
        all += more;
        for (const QString& field : all) {
            // ZCOORDB|N|10|2 yields the numbers 10 and 2, while TK25|C|4 has no fourth part, so
            // value(3) returns an empty string and the number becomes 0. Both numbers are narrowed
            // to eight bits and must stay below 256. The field number is one past the current
            // count, continuing after any fields already there.
            const QStringList parts = field.split(u'|');
            fields->AddField(parts.at(0), parts.at(1), quint8(parts.at(2).toInt()), quint8(parts.value(3).toInt()),
                             quint16(fields->Count() + 1), 0, parts.at(0));
        }
        AddType(*definitions, type, {table}, 1u << TKClass_ObjectType::OptCanCreate);
    }
    // Done once after the loop, when all tables and types are in place.
    definitions->CheckObjectTypeStructures();
}

// Each object is given as type and name separated by a bar, as in "PMVNHA|Groundwater well 12".
// Without a bar the whole text is the type and the names are empty.
void AddObjectsTest::AddProjectWithObjects(TPJO_Database& Database, const QString& PrjID, const QString& Name,
                                           const QStringList& Objects)
{
    TKOwned<TKClass_ProjectParams> params = CreateProject(Database, PrjID, Name);
    TKClass_DatabaseProject* project = LoadProject(*params);
    ASSERT_NE(project, nullptr);
    for (const QString& object : Objects) {
        const qint16 locID = project->OBJECT_AddNew(object.section(u'|', 0, 0));
        TStringList replaces;
        replaces.Add(u"LONGNAME="_s + object.section(u'|', 1, 1));
        // SHORTNAME and AKBEZ are 15 characters wide in the types defined above, so the example
        // name is cut to "Groundwater wel"; LONGNAME and ANAME take it whole.
        replaces.Add(u"SHORTNAME="_s + object.section(u'|', 1, 1).left(15));
        replaces.Add(u"ANAME="_s + object.section(u'|', 1, 1));
        replaces.Add(u"AKBEZ="_s + object.section(u'|', 1, 1).left(15));
        project->OBJECT_ReplaceObjectGeneralData(locID, replaces);
    }
    GetDatabases()->RemoveProject(*params);
}

// Returns null when the database or project node is not found. A project without children is
// expanded first, so callers can go straight on to its child nodes.
TKOMDB_Project* AddObjectsTest::ProjectOf(const QString& Database, const QString& PrjID)
{
    TKOMDB_Database* database = OpenDatabaseNode(Database);
    TKOMDB_Project* project = database ? ProjectNode(*database, PrjID) : nullptr;
    if (project && project->Count() == 0) {
        project->TreeViewUI_ExpandNode(false);
        ProcessEvents();
        // Expanding and processing events may rebuild the tree, so the node is fetched anew
        // instead of trusting the old pointer.
        project = ProjectNode(*OpenDatabaseNode(Database), PrjID);
    }
    return project;
}

// Walks down from the project to its locations node and then to the query node whose children are
// the objects, expanding each empty level. After each expansion the path is resolved again from
// the top, since earlier pointers may be stale.
TKOM_Elementar* AddObjectsTest::AllObjectsOf(const QString& Database, const QString& PrjID)
{
    TKOMDB_Project* project = ProjectOf(Database, PrjID);
    auto* objects = project ? ObjectAs<TKOMDB_Objects>(project->GetLocationsNode()) : nullptr;
    if (objects && objects->Count() == 0) {
        objects->TreeViewUI_ExpandNode(false);
        ProcessEvents();
        objects = ObjectAs<TKOMDB_Objects>(ProjectOf(Database, PrjID)->GetLocationsNode());
    }
    TKOM_Elementar* query = objects ? objects->GetDescLocQuery(QString()) : nullptr;
    if (query && query->Count() == 0) {
        query->TreeViewUI_ExpandNode(false);
        ProcessEvents();
        objects = ObjectAs<TKOMDB_Objects>(ProjectOf(Database, PrjID)->GetLocationsNode());
        query = objects ? objects->GetDescLocQuery(QString()) : nullptr;
    }
    return query;
}

// Children that are not object nodes, or carry no object, are passed over. A missing query node
// ends the loop at once and gives null.
TKOMDB_Object* AddObjectsTest::ObjectOf(const QString& Database, const QString& PrjID, qint32 LocID)
{
    TKOM_Elementar* query = AllObjectsOf(Database, PrjID);
    for (qsizetype i = 0; query && i < query->Count(); ++i) {
        auto* object = ObjectAs<TKOMDB_Object>(query->ChildNode(i));
        if (object && object->PKQ_TKObject && object->PKQ_TKObject->GetLocationID() == LocID)
            return object;
    }
    return nullptr;
}

// Imitates a drag by sending the enter, move and drop events straight to the list's viewport, with
// no real mouse drag. The result is true only if all three were accepted.
bool AddObjectsTest::Drag(TKolvexAddObjectsForm& Form, TKOM_Elementar& Node)
{
    Select(&Node);
    TKolvexTreeNode* item = TKolvexTreeNode::FromHandle(Node.TreeNodeUI());
    if (!item)
        return false;
    // The events keep just a raw pointer to this data, so it must live until the drop has been
    // handled.
    const std::unique_ptr<QMimeData> data(Window->DB_TreeView->NodeDragData(item));
    if (!data)
        return false;
    QWidget* viewport = Form.LocListView->viewport();
    const QPoint position = viewport->rect().center();
    QDragEnterEvent enter(position, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    // A refused enter event ends the attempt, as a real drag would deliver no drop to that widget
    // either.
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(position, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QDropEvent drop(QPointF(position), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    ProcessEvents();
    return move.isAccepted() && drop.isAccepted();
}

QStringList AddObjectsTest::Rows(const TKolvexAddObjectsForm& Form)
{
    QStringList captions;
    for (int i = 0; i < Form.LocListView->topLevelItemCount(); ++i)
        captions.append(Form.LocListView->topLevelItem(i)->text(0));
    return captions;
}

TMethProjectAddObjects* AddObjectsTest::StartProjectAdd(const QString& Database, const QString& PrjID)
{
    TKOMDB_Project* project = ProjectOf(Database, PrjID);
    if (!project)
        return nullptr;
    // The project and database commands share the same caption, so the selected node decides which
    // window opens.
    Select(project);
    if (!StartFromList(MessageText(2393)))
        return nullptr;
    return ProjectAddWindow();
}

TMethDatabaseAddObjects* AddObjectsTest::StartDatabaseAdd(const QString& Database)
{
    TKOMDB_Database* database = OpenDatabaseNode(Database);
    if (!database)
        return nullptr;
    Select(database);
    if (!StartFromList(MessageText(2393)))
        return nullptr;
    return DatabaseAddWindow();
}

// Gives null when no such window is open, which ClickOK uses to recognise a closed form.
TMethProjectAddObjects* AddObjectsTest::ProjectAddWindow()
{
    return qobject_cast<TMethProjectAddObjects*>(Methods().FindMethodForm(CWT_ProjectAddObj));
}

TMethDatabaseAddObjects* AddObjectsTest::DatabaseAddWindow()
{
    return qobject_cast<TMethDatabaseAddObjects*>(Methods().FindMethodForm(CWT_DatabaseAddObjects));
}

// Returns true if the form has closed, false if it stayed open. Mismatched dialogs are reported as
// non-fatal failures, so the records and the result are still delivered.
bool AddObjectsTest::ClickOK(TKolvexAddObjectsForm& Form, const QList<TModalDialogDriver::TAction>& Answers,
                             QList<TModalDialogRecord>* Records)
{
    // Becomes null by itself if the click destroys the form.
    QPointer<TKolvexAddObjectsForm> form(&Form);
    TModalDialogDriver driver(2000);
    // The answers must be queued before the click, because a modal dialog blocks inside it until
    // something closes the dialog.
    for (const TModalDialogDriver::TAction& answer : Answers)
        driver.Expect(answer);
    QTest::mouseClick(Form.ButtonOK, Qt::LeftButton);
    ProcessEvents();
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().value(0).Text.toStdString();
    EXPECT_EQ(driver.PendingActions(), 0);
    if (Records)
        *Records = driver.Records();
    // A closed form may still exist while its deletion is pending, so being absent from both
    // window lookups counts as closed too.
    return !form || (form != ProjectAddWindow() && form != DatabaseAddWindow());
}

TModalDialogDriver::TAction AddObjectsTest::Click(TMsgDlgBtn Button)
{
    // The button is captured by value because the action runs long after this function has
    // returned.
    return [Button](QWidget* dialog, const TModalDialogRecord&) {
        EXPECT_TRUE(TModalDialogDriver::ClickButton(dialog, MsgDlgButtonCaption(Button)));
    };
}

// An empty project ID selects the objects of all projects. The explicit ordering keeps row
// comparisons stable.
QStringList AddObjectsTest::Objects(const QString& Database, const QString& PrjID)
{
    const QString statement = u"SELECT LOCID, LOCTYPE, LONGNAME FROM "_s + Table(Database, u"LOC_LOCREG"_s) +
                              (PrjID.isEmpty() ? u" ORDER BY PRJ_ID, LOCID"_s : u" WHERE PRJ_ID = ? ORDER BY LOCID"_s);
    // The class name is needed because the Rows overload for the form's list hides the inherited
    // one.
    return ExchangeCommandsTest::Rows(Database, statement, PrjID.isEmpty() ? QVariantList{} : QVariantList{PrjID});
}

// Matches by prefix: P00001 counts each INVID that starts with P00001. Project IDs in a test must
// therefore not be prefixes of one another.
qint32 AddObjectsTest::Samples(const QString& Database, const QString& PrjID)
{
    return Scalar(Database, u"SELECT COUNT(*) FROM "_s + Table(Database, u"MES_MESREG"_s) + u" WHERE INVID LIKE ?"_s,
                  {QVariant(PrjID + u"%"_s)})
        .toInt();
}

qint32 AddObjectsTest::Documents(const QString& Database, const QString& PrjID)
{
    return Scalar(Database, u"SELECT COUNT(*) FROM "_s + Table(Database, u"ADC_ADCLINK"_s) + u" WHERE INVID LIKE ?"_s,
                  {QVariant(PrjID + u"%"_s)})
        .toInt();
}

QString AddObjectsTest::InvIDOf(const QString& Database, const QString& PrjID, qint32 LocID)
{
    return Scalar(Database,
                  u"SELECT INVID FROM "_s + Table(Database, u"LOC_LOCREG"_s) + u" WHERE PRJ_ID = ? AND LOCID = ?"_s,
                  {PrjID, LocID})
        .toString();
}

// Writes straight to the table, past any loaded project object. Table and field names are joined
// into the statement because SQL parameters can stand only for values.
void AddObjectsTest::SetField(const QString& Database, const QString& TabDesc, const QString& PrjID, qint32 LocID,
                              const QString& Field, const QString& Value)
{
    ExchangeCommandsTest::Rows(Database,
                               u"UPDATE "_s + Table(Database, u"LOC_"_s + TabDesc) + u" SET "_s + Field +
                                   u" = ? WHERE PRJ_ID = ? AND LOCID = ?"_s,
                               {Value, PrjID, LocID});
}

void AddObjectsTest::EnableDocuments()
{
    // Assigning a new object destroys the previous definitions, so pointers taken from them
    // earlier become invalid.
    ProgramConfig()->ADCObjectTypeDefs = std::make_unique<TADCObjectTypeDefs>();
}

void AddObjectsTest::SetSpecialFunctions(const QString& Lines)
{
    // The folder and file name are joined without a separator, so TestFolder has to end with one.
    const QString fileName = TestFolder + u"special.ini"_s;
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write((u"[SpecialFunctions]\r\n"_s + Lines + u"\r\n"_s).toUtf8());
    // Closing flushes the buffered text, which must be on disk before the ini reader opens the
    // file.
    file.close();
    TExtIniFile ini(fileName);
    ProgramConfig()->GetConfigSpecialFunctions()->ReadFromKolvexIni(ini);
}
