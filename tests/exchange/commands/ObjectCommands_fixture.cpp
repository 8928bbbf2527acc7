/*
 * Builds a running main window over two SQLite project databases and gives tests short ways to its
 * nodes, commands and data. SetUp writes the object types and the ini file first, then starts the
 * window, prepares the database files and expands the databases node. The node helpers form a
 * chain from database to project, objects, query and object, each expanding what is still empty
 * and passing null on when a link is missing. The SQL helpers read the same open connection that
 * the tree uses, and the free functions add a document and drive a file dialog.
 */
#include "tests/exchange/commands/ObjectCommands_fixture.h"

#include "config/KolvexStartupSteps.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TExtIniFile.h"
#include "core/model/TK_KolvexStream.h"
#include "db/project/PJ_TC.h"
#include "documents/DocumentsStart.h"
#include "documents/TADCDocumentTree.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjects.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_ProjectParams.h"
#include "exchange/commands/ExchangeCommandsStart.h"
#include "manager/KolvexProjectDatabase.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "manager/nodes/TKOMNodeTrail.h"
#include "manager/nodes/TKOMSY_System.h"
#include "projects/TK_DatabaseProject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexMethods.h"

#include <QtCore/QFile>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include <functional>
#include <tuple>

using namespace Qt::StringLiterals;

namespace ObjectCommands_fixture_impl {
namespace {

// The general-data fields the register takes over.
void addRegisterFields(TKClass_TableStructure& Structure, int ShortNameLength = 15)
{
    TKClass_FieldDefs* fields = Structure.FieldDefs();
    for (const auto& [name, type, length, decimals] :
         {std::tuple{u"SHORTNAME"_s, u"C"_s, ShortNameLength, 0}, std::tuple{u"LONGNAME"_s, u"C"_s, 160, 0},
          std::tuple{u"XCOORD"_s, u"N"_s, 20, 4}, std::tuple{u"YCOORD"_s, u"N"_s, 20, 4}})
        fields->AddField(name, type, quint8(length), quint8(decimals), quint16(fields->Count() + 1), 0, name);
}

// The test object types, written by the program's classes into the system library.
void writeObjectTypes(const QString& Syslib, const std::function<void(TKClass_ObjectTypeDefinitions&)>& More)
{
    using T = TKClass_ObjectType;
    using D = TKClass_TableDescription;
    // This set lives only in this function; what the program later sees is what SaveUpdates writes
    // to the folder.
    TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    BuildSampleDefinitions(*definitions);
    // The sounding without its hidden table, whose descriptor is too long for a database.
    definitions->RemoveObjectType(u"SONDE"_s);
    // The tables come before the type, which refers to them by descriptor; LAYERS is taken from
    // the sample definitions.
    AddTable(*definitions, u"SO_HEAD"_s, 1, 1u << D::OptMainTab, u"SON"_s);
    AddTable(*definitions, u"SO_DATA"_s, 11);
    AddType(*definitions, u"SONDE"_s, {u"SO_HEAD"_s, u"LAYERS"_s, u"SO_DATA"_s},
            (1u << T::OptCanCreate) | (1u << T::OptDynamicUnits) | (1u << T::OptCanCreateMesProgramms));
    definitions->FindObjectType(u"PEGEL"_s)->SetOptions((1u << T::OptCanCreate) | (1u << T::OptNeedsLink));
    TKClass_TableStructure* options = AddTable(*definitions, u"K1GROOPT"_s, 13);
    // The field number is the count plus one, taken anew for each field, so the second field
    // follows the first without a gap.
    options->FieldDefs()->AddField(u"OBJECTGUID"_s, u"C"_s, 40, 0, quint16(options->FieldDefs()->Count() + 1), 0,
                                   u"GUID"_s);
    options->FieldDefs()->AddField(u"OBJECTOPT"_s, u"N"_s, 4, 0, quint16(options->FieldDefs()->Count() + 1), 0,
                                   u"Kind"_s);
    // Shares the head table SO_HEAD with SONDE, so the register fields added to that table below
    // serve both types.
    AddType(*definitions, u"K1GRACTN"_s, {u"SO_HEAD"_s, u"LAYERS"_s, u"K1GROOPT"_s}, 1u << T::OptCanCreate);
    TKClass_TableStructure* request = AddTable(*definitions, u"MULAUSST"_s, 1, 1u << D::OptMainTab, u"ASK"_s);
    TKClass_FieldDefs* fields = request->FieldDefs();
    for (const auto& [name, type, length] : {std::tuple{u"JAHR"_s, u"N"_s, 4}, std::tuple{u"LFD_NR"_s, u"N"_s, 4},
                                             std::tuple{u"TK4"_s, u"C"_s, 4}, std::tuple{u"TK4_LFD"_s, u"N"_s, 4}})
        fields->AddField(name, type, quint8(length), 0, quint16(fields->Count() + 1), 0, name);
    // Runs only after SO_HEAD has been added above, because the structure found by descriptor is
    // used without a check.
    for (const QString& head : {u"BH_HEAD"_s, u"SO_HEAD"_s, u"PE_HEAD2"_s})
        addRegisterFields(*definitions->TableStructureByDescriptor(head));
    // The captions of the link table's fields 4 and 5, which the link dialog shows.
    TKClass_FieldDefs* link = definitions->TableStructureByDescriptor(u"BH_LNK"_s)->FieldDefs();
    link->GetFieldDef(4)->SetField_Long(u"Well"_s);
    link->GetFieldDef(5)->SetField_Long(u"Linked borehole"_s);
    // The request's name is its short name.
    addRegisterFields(*request, 30);
    definitions->AppendObjectType(
        {u"MULAUSKT"_s, u"Auskunft Mulpa Varnau"_s, 1u << T::OptCanCreate, {u"MULAUSST"_s, u"LAYERS"_s}});
    // The caller's additions go in before the check and the save, so that they are checked and
    // written like the types above.
    More(*definitions);
    definitions->CheckObjectTypeStructures();
    definitions->SaveUpdates(Syslib);
}

} // namespace
} // namespace ObjectCommands_fixture_impl

// The order matters: steps are registered before the window starts, the object types and the ini
// file lie on disk by then, and the database files get their tables before the tree is expanded.
void ObjectCommandsTest::SetUp()
{
    KolvexManagerTest::SetUp();
    // The program's own steps of the object manager and of the exchange commands.
    RegisterManagerStartupSteps(KolvexStartupSteps());
    RegisterExchangeCommandsStartupSteps(KolvexStartupSteps());
    RegisterDocumentsStartupSteps(KolvexStartupSteps());
    RegisterMoreStartupSteps(KolvexStartupSteps());
    {
        // A start of its own for the configuration alone: its root objects exist while the object
        // types are written and are stopped again before the window brings up the whole program.
        TKStartupStepsScope scope;
        RegisterConfigStartupSteps(scope.Steps(), AppFolder);
        scope.Steps().Start(kstp_RootObjects);
        ObjectCommands_fixture_impl::writeObjectTypes(AppFolder + u"SYSLIB/"_s,
                                                      [this](TKClass_ObjectTypeDefinitions& Definitions) { AddObjectTypes(Definitions); });
        scope.Steps().Stop();
    }
    QFile ini(AppFolder + u"KOLVEX.INI"_s);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Each DBn entry names the section that describes the database. Only UniqueDB has
    // UniqueLocationID set, so tests can compare a database with it and one without.
    ini.write((u"[System]\r\n"_s + SystemLines() + u"\r\n[SystemDataBases]\r\nDB1=ObjDB\r\nDB2=UniqueDB\r\n\r\n"_s +
               u"[ObjDB]\r\nADOConnection=Provider=OLESQLite.SQLiteSource.1;Data Source="_s + TestFolder +
               u"ObjDB.sqlite\r\n\r\n[UniqueDB]\r\nADOConnection=Provider=OLESQLite.SQLiteSource.1;Data Source="_s +
               TestFolder + u"UniqueDB.sqlite\r\nUniqueLocationID=1\r\n"_s)
                  .toUtf8());
    ini.close();
    StartWindow();
    Window->Init_FirstActivate(false);
    Window->show();
    ProcessEvents();
    // The project databases with their system tables, before anything opens them.
    for (const QString& name : {u"ObjDB"_s, u"UniqueDB"_s})
        ASSERT_TRUE(PrepareProjectDatabaseFile(TestFolder + name + u".sqlite"_s));
    // Puts the recording editor in the place of the BAS editor, so a command that opens an editor
    // is recorded; EditorRunning asks for the same identifier.
    Window->MethodHandler().AddMethod(CWT_BASEditor, MethodClassOf<TRecordingEditor>(), CWS_NoModal, MTT_Both, 9049, 0,
                                      0);
    // These members are static and would otherwise carry the records of an earlier test into this
    // one.
    TRecordingEditor::Nodes.clear();
    TRecordingEditor::Removals = 0;
    TRecordingEditor::OnRemove = nullptr;
    FProgressGuard = std::make_unique<TKInteractionGuard>(Progress);
    Window->KOMDB_Databases()->TreeViewUI_ExpandNode(false);
    ProcessEvents();
}

void ObjectCommandsTest::TearDown()
{
    TRecordingEditor::Nodes.clear();
    // A callback may refer to variables of the finished test body, so it is dropped before the
    // window is taken down.
    TRecordingEditor::OnRemove = nullptr;
    // Released before the base class, in the reverse order of SetUp.
    FProgressGuard.reset();
    KolvexManagerTest::TearDown();
}

// Feeds new settings to the running configuration without restarting the window or touching
// KOLVEX.INI. Only the system and special-function parts read the file. The parameter SystemLines
// hides the method of that name that SetUp uses.
void ObjectCommandsTest::RereadIni(const QString& SystemLines, const QString& SpecialLines)
{
    const QString fileName = TestFolder + u"reread.ini"_s;
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write((u"[System]\r\n"_s + SystemLines + u"\r\n[SpecialFunctions]\r\n"_s + SpecialLines + u"\r\n"_s).toUtf8());
    // Closing writes out the buffered text; the reader below opens the file by its name.
    file.close();
    TExtIniFile ini(fileName);
    ProgramConfig()->GetConfigSystem()->ReadFromKolvexIni(ini);
    ProgramConfig()->GetConfigSpecialFunctions()->ReadFromKolvexIni(ini);
}

// Opens the database by expanding its node when it is still closed, so merely asking for the node
// can change the tree. Null when the name is not listed.
TKOMDB_Database* ObjectCommandsTest::DatabaseNode(const QString& Name)
{
    TKOMDB_Database* node = Window->KOMDB_Databases()->FindDatabaseByName(Name);
    if (node && !node->IsOpen()) {
        KOMExpandNode(*node);
        ProcessEvents();
        // Expanding and the events after it may rebuild nodes, so the pointer is fetched again and
        // the old one not used; the helpers below do the same.
        node = Window->KOMDB_Databases()->FindDatabaseByName(Name);
    }
    return node;
}

TPJO_Database* ObjectCommandsTest::Database(const QString& Name)
{
    TKOMDB_Database* node = DatabaseNode(Name);
    return node ? node->GetPPJO_Database() : nullptr;
}

void ObjectCommandsTest::CreateProject(const QString& PrjID, const QString& Name, quint32 Options,
                                       const QString& DatabaseName)
{
    TPJO_Database* database = Database(DatabaseName);
    ASSERT_NE(database, nullptr);
    TKOwned<TKClass_ProjectParams> params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    params->SetPrjID(PrjID);
    params->SetPrjName(Name);
    params->SetPrjAuthor(u"Tester"_s);
    params->SetPrjOptions(Options);
    params->SetPrjDatabaseName(database->DatabaseName());
    database->PRJMAN_Prepare();
    database->PRJMAN_HandleProjectParams(2, *params);
    // The database node lists it.
    DatabaseNode(DatabaseName)->Refresh(true, false);
    ProcessEvents();
}

// Searches only the database that DatabaseNode gives without a name; a project created in another
// one is not found here.
TKOMDB_Project* ObjectCommandsTest::ProjectNode(const QString& PrjID)
{
    TKOMDB_Database* database = DatabaseNode();
    TKOMDB_Project* project = database ? database->SearchProjektKnoten(PrjID) : nullptr;
    if (project && project->Count() == 0) {
        KOMExpandNode(*project);
        ProcessEvents();
        project = DatabaseNode()->SearchProjektKnoten(PrjID);
    }
    return project;
}

TKClass_DatabaseProject* ObjectCommandsTest::Project(const QString& PrjID)
{
    TKOMDB_Project* node = ProjectNode(PrjID);
    return node ? node->GetProjekt() : nullptr;
}

TKOMDB_Objects* ObjectCommandsTest::ObjectsNode(const QString& PrjID)
{
    TKOMDB_Project* project = ProjectNode(PrjID);
    auto* objects = project ? ObjectAs<TKOMDB_Objects>(project->GetLocationsNode()) : nullptr;
    // The child count stands for "not expanded yet". A project without objects keeps the count 0
    // and is simply expanded again on the next call.
    if (objects && objects->Count() == 0) {
        KOMExpandNode(*objects);
        ProcessEvents();
        objects = ObjectAs<TKOMDB_Objects>(ProjectNode(PrjID)->GetLocationsNode());
    }
    return objects;
}

TKOMDB_ObjectQuery* ObjectCommandsTest::QueryNode(const QString& Type, const QString& PrjID)
{
    TKOMDB_Objects* objects = ObjectsNode(PrjID);
    auto* query = objects ? ObjectAs<TKOMDB_ObjectQuery>(objects->GetDescLocQuery(Type)) : nullptr;
    if (query && query->Count() == 0) {
        KOMExpandNode(*query);
        ProcessEvents();
        query = ObjectAs<TKOMDB_ObjectQuery>(ObjectsNode(PrjID)->GetDescLocQuery(Type));
    }
    return query;
}

// Looks in the same query that AddObject refreshes, so an object just added is found by its
// number.
TKOMDB_Object* ObjectCommandsTest::ObjectNode(qint32 LocID, const QString& PrjID)
{
    TKOMDB_ObjectQuery* query = QueryNode(QString(), PrjID);
    return query ? query->GetLocationNode(PrjID, LocID) : nullptr;
}

// Creates the object through the project, not through a command, and returns its number, or -1
// with a failed expectation when the project is missing.
qint16 ObjectCommandsTest::AddObject(const QString& Type, const QString& PrjID)
{
    TKClass_DatabaseProject* project = Project(PrjID);
    EXPECT_NE(project, nullptr);
    const qint16 locID = project ? project->OBJECT_CreateWithInv(Type, tuc_metric, -1) : qint16(-1);
    if (TKOMDB_ObjectQuery* query = QueryNode(QString(), PrjID)) {
        // Marking the query as not executed makes the refresh read the database again; otherwise
        // it could show the result from before the new object.
        if (IKolvexObjectQuery* objectQuery = query->GetObjectQuery())
            objectQuery->SetExecuted(false);
        query->Refresh(true, false);
        ProcessEvents();
    }
    return locID;
}

// Read from the register table; the text is empty when the project has no object of that number.
QString ObjectCommandsTest::InvID(qint32 LocID, const QString& PrjID)
{
    return Text(u"SELECT INVID FROM "_s + Table(u"LOC_LOCREG"_s) + u" WHERE PRJ_ID = '"_s + PrjID +
                u"' AND LOCID = "_s + QString::number(LocID));
}

void ObjectCommandsTest::AddDocument(qint32 LocID, const QString& Name, const QString& PrjID)
{
    TPJO_Database* database = Database();
    ASSERT_NE(database, nullptr);
    AddObjectDocument(*database, PrjID, InvID(LocID, PrjID), Name);
}

// Stores a small text document and enters it at the root of the object's document tree. The tables
// are ensured first, then the present tree is loaded, the document saved, and the changed tree
// written back.
void AddObjectDocument(TPJO_Database& Database, const QString& PrjID, const QString& InvID, const QString& Name)
{
    Database.DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
    TADCObjects owner;
    owner.PRJID = PrjID;
    owner.INVID = InvID;
    // Needs both identifiers set; it loads what the object already has, so that a further document
    // joins the tree instead of replacing it.
    Database.DOCUMENTS_GetADCObjects(owner);
    auto document = std::make_unique<TADCObject>();
    document->ADC_TYPE = u"TXT"_s;
    document->ADC_NAME = Name;
    document->ADC_PRJID = owner.PRJID;
    document->ADC_INVID = owner.INVID;
    document->ADC_DATETIME = QDateTime(QDate(2026, 1, 2), QTime(9, 0));
    // The content is the name itself: "a.txt" gives five bytes.
    document->ADC_DATA = std::make_unique<TKolvexStream>(Name.toUtf8());
    // Has to come before the move below, which leaves the local pointer empty; from then on the
    // owner holds the document and "added" only points to it.
    Database.DOCUMENTS_AddDocument(*document, true);
    TADCObject* added = owner.Add(std::move(document));
    owner.AddDocumentTreeEntry(owner.DocumentTree->GetRootEntry(), added);
    // The first document of an object inserts the tree record, each later one updates it.
    Database.DOCUMENTS_HandleStructure(owner.NewDocTree ? tecmd_insert : tecmd_update, owner);
}

// Writes straight to the register table, past the project and the tree. The expectation covers
// only the statement itself: an update that meets no row passes too.
void ObjectCommandsTest::SetRegisterOptions(qint32 LocID, qint32 Options, const QString& PrjID)
{
    QSqlQuery query(Database()->ADOConnection()->Database());
    query.prepare(u"UPDATE "_s + Table(u"LOC_LOCREG"_s) + u" SET OPT_PARAM = ? WHERE PRJ_ID = ? AND LOCID = ?"_s);
    // The values are bound by position, so their order must follow the question marks: options,
    // project, number.
    query.addBindValue(Options);
    query.addBindValue(PrjID);
    query.addBindValue(LocID);
    EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
}

TKOMSY_System* ObjectCommandsTest::SystemRootNode()
{
    Window->MainPageControl->setCurrentIndex(1);
    ProcessEvents();
    auto* root = ObjectAs<TKOMSY_System>(Window->KOMSY_System());
    if (root && root->Count() == 0) {
        KOMExpandNode(*root);
        ProcessEvents();
    }
    return root;
}

TKOMSY_ObjectTypes* ObjectCommandsTest::ObjectTypesNode()
{
    return SystemBranchNode<TKOMSY_ObjectTypes>();
}

TKOMSY_ObjectType* ObjectCommandsTest::ObjectTypeNode(const QString& Descriptor)
{
    TKOMSY_ObjectTypes* types = ObjectTypesNode();
    // The null check sits in the loop condition, so a missing branch ends in the same null as an
    // unknown descriptor.
    for (qsizetype i = 0; types && i < types->Count(); ++i) {
        auto* node = ObjectAs<TKOMSY_ObjectType>(types->ChildNode(i));
        if (node && node->ObjectTypeDesc == Descriptor)
            return node;
    }
    return nullptr;
}

// The events are run so that the method list matches the new selection before OfferedCommands or
// StartOffered reads it.
void ObjectCommandsTest::Select(TKOM_Elementar& Node)
{
    Node.TreeViewUI_SelectNode();
    ProcessEvents();
}

QStringList ObjectCommandsTest::OfferedCommands() const
{
    QStringList captions;
    for (int i = 0; i < Window->MethodListView->count(); ++i)
        captions.append(Window->MethodListView->item(i)->text());
    return captions;
}

// Compares the whole caption and takes the first match. True says only that the command was
// offered, not that it succeeded.
bool ObjectCommandsTest::StartOffered(const QString& Caption)
{
    const QList<QListWidgetItem*> items = Window->MethodListView->findItems(Caption, Qt::MatchExactly);
    if (items.isEmpty())
        return false;
    // The signal is sent directly instead of a mouse double-click, so the item need not be
    // scrolled into view.
    Q_EMIT Window->MethodListView->itemDoubleClicked(items.first());
    ProcessEvents();
    return true;
}

// The database must be one of the configured ones, as it is used without a check; it is opened if
// need be. The name is trimmed so that it can be put into a statement as it is.
QString ObjectCommandsTest::Table(const QString& Name, const QString& DatabaseName)
{
    return Database(DatabaseName)->KDO_GetPrjTabName(Name).trimmed();
}

// Gives -1 when there is no row or the statement fails, the latter also failing the test. A NULL
// in the first column reads as 0.
int ObjectCommandsTest::Scalar(const QString& Sql, const QString& DatabaseName)
{
    QSqlQuery query(Database(DatabaseName)->ADOConnection()->Database());
    EXPECT_TRUE(query.exec(Sql)) << query.lastError().text().toStdString() << " " << Sql.toStdString();
    return query.next() ? query.value(0).toInt() : -1;
}

// An empty result can mean no row, a NULL or an empty value.
QString ObjectCommandsTest::Text(const QString& Sql, const QString& DatabaseName)
{
    QSqlQuery query(Database(DatabaseName)->ADOConnection()->Database());
    EXPECT_TRUE(query.exec(Sql)) << query.lastError().text().toStdString() << " " << Sql.toStdString();
    return query.next() ? query.value(0).toString() : QString();
}

// COUNT yields a row even for an unknown project, so that gives 0, while -1 points to a failed
// statement.
int ObjectCommandsTest::ObjectCount(const QString& PrjID)
{
    return Scalar(u"SELECT COUNT(*) FROM "_s + Table(u"LOC_LOCREG"_s) + u" WHERE PRJ_ID = '"_s + PrjID + u'\'');
}

bool ObjectCommandsTest::EditorRunning() const
{
    return Window->Methods().HasMethodForm(CWT_BASEditor);
}

QString ObjectCommandsTest::Syslib() const
{
    return ProgramConfig()->ConfigSystem()->SyslibFolder();
}

// Works on Qt's own file dialog, whose inner widgets are found by their object names; a native
// dialog has no such children. A failed ASSERT leaves only this function, with the dialog still
// open.
void ChooseInFileDialog(QWidget* Dialog, const QString& Folder, const QString& Typed)
{
    auto* fileDialog = qobject_cast<QFileDialog*>(Dialog);
    ASSERT_NE(fileDialog, nullptr) << Dialog->metaObject()->className();
    // The folder is set before the name, so that a relative name is resolved against it and the
    // change of folder cannot disturb the typed text.
    fileDialog->setDirectory(Folder);
    auto* edit = fileDialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
    ASSERT_NE(edit, nullptr);
    edit->setText(Typed);
    auto* box = fileDialog->findChild<QDialogButtonBox*>(u"buttonBox"_s);
    ASSERT_NE(box, nullptr);
    // The accepting button depends on the mode: Save when saving, Open otherwise. Asking the box
    // for the other one would give null.
    QPushButton* accept = box->button(fileDialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                          : QDialogButtonBox::Open);
    ASSERT_NE(accept, nullptr);
    QTest::mouseClick(accept, Qt::LeftButton);
}
