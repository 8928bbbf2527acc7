// The archive macro dialog over a small SQLite project database with archive tables: the
// documents of the element's object, project and database levels, the choices its context
// allows, OK with and without a macro, and the log data source's "Search document" button that
// opens it as a user would.
#include "graphics/document/frames/TDlgVarPictADC.h"
#include "graphics/logs/frames/TKFRM_LogDataSource.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStream.h"
#include "db/connection/KDO_ConnectionString.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/project/PJ_TC.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "db/project/TK_ProjectParams.h"
#include "documents/DocumentsStart.h"
#include "documents/TADCDocumentTree.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjects.h"
#include "documents/TKClass_DocumentStructure.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "manager/KolvexProjectDatabase.h"
#include "projects/ProjectsStart.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "tests/graphics/logs/frames/LogFrames_fixture.h"
#include "tests/projects/CustomerObject_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"

#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace ArchiveMacroDialog_test {
namespace {

// The group around the element: its database, project and measurement point.
class TArchiveTestGroup : public TKClass_GraphicGroup {
    // An element asks its surrounding group for project, database and measurement point.
    // Overriding these three queries lets a test set the context through plain members, without a
    // real document around the element.
    TK_DECLARE_CLASS(TArchiveTestGroup, TKClass_GraphicGroup)
public:
    TKClass_DatabaseProject* GetGroupProject() override { return Project; }
    TPJO_Database* GetGroupDataBase() override { return Database; }
    QString GetGroupINVID() override { return INVID; }

    // The fixture owns both objects. The group must be gone, or no longer asked, before they are
    // destroyed.
    TPJO_Database* Database = nullptr;           // not owned
    TKClass_DatabaseProject* Project = nullptr;  // not owned
    QString INVID;

protected:
    TArchiveTestGroup() = default;
};

class ArchiveMacroDialogTest : public LogFramesFixture {
protected:
    void SetUp() override
    {
        InstallDocumentsServices();
        LogFramesFixture::SetUp();
        // The class tables outlast a single test, so registration is skipped when a class of the
        // group is already known.
        if (!GetKolvexClass(946))
            RegisterDocumentStructureClasses();
        if (!GetKolvexClass(139))
            RegisterProjectDatabaseClasses();
        if (!GetKolvexClass(1071))
            RegisterProjectsClasses();
        ASSERT_TRUE(Folder.isValid());
        const QString file = Folder.filePath(u"archive.sqlite"_s);
        // The file has to be prepared as a project database before it is opened, and the archive
        // tables can be created only over the open connection. The fatal checks stop the setup
        // where later steps would have nothing to work on.
        ASSERT_TRUE(PrepareProjectDatabaseFile(file));
        Database = std::make_unique<TPJO_Database>(ADO_DataBase, u"ArchiveDB"_s);
        Database->KDO_OpenConnection(KDO_ConnectionStringForFile(file, QString()), QString(), true, true);
        Database->DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
        ASSERT_TRUE(Database->HasADCTabs);

        Project = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
        ASSERT_NE(Project->ProjectParams(), nullptr);
        // This project ID has to equal the one AddDocuments stores with the documents. With a
        // different ID the dialog would not find them under this project.
        Project->ProjectParams()->SetPrjID(u"AB1234"_s);
        Project->ProjectParams()->SetPrjName(u"Harbour"_s);
        Group = TK_Kolvex::CreateRoot<TArchiveTestGroup>();
        Group->Database = Database.get();
        Group->Project = Project.get();
        // The element is hooked into the test group by a raw pointer, so TearDown must remove it
        // before the group is released.
        Element->ParentKolvex = Group.get();

        TKOwned<TKClass_KolvexObject> object = NewCustomerObject(u"BORE"_s, {u"SHORTNAME"_s, u"LONGNAME"_s});
        object->GENDATA_SetLongName(u"Borehole 7"_s);
        Loaded = TK_Kolvex::CreateRoot<TKClass_LoadedKolvexObject>();
        // The loaded object takes over the customer object, which leaves the local pointer empty.
        // The ID is therefore read from the loaded object afterwards.
        Loaded->Initialize(std::move(object), false);
        ObjectINVID = Loaded->ObjectINVID();
        ASSERT_FALSE(ObjectINVID.isEmpty());

        // The object's archive: "Core photo" in the folder "Photos", "Field sheet" at the root;
        // the project's: "Site plan". The database's holds nothing.
        AddDocuments(ObjectINVID, {{u"Photos"_s, u"Core photo"_s}, {QString(), u"Field sheet"_s}});
        AddDocuments(u"PROJECT"_s, {{QString(), u"Site plan"_s}});
        Source = TK_Kolvex::CreateChild<TKClass_PictureDataSource>(Element);
        // A known earlier macro makes a cancelled dialog distinguishable from one that wrote an
        // empty value.
        Source->SetPictureSourceMacro(u"old macro"_s);
    }
    void TearDown() override
    {
        // The source is a child of the element and goes first. The element is then unhooked from
        // group and object before the base class tears down, so it holds no pointer to something
        // already released. The group follows before the project and database it points to, and
        // the connection is closed before the database object is destroyed.
        Source.reset();
        Element->ParentKolvex = nullptr;
        Element->FrameObject = nullptr;
        LogFramesFixture::TearDown();
        Loaded.reset();
        Group.reset();
        Project.reset();
        if (Database)
            Database->KDO_CloseDataBase();
        Database.reset();
    }
    // Documents of an owner of the project, each in its folder (none: the root), with the
    // owner's folder tree stored.
    void AddDocuments(const QString& INVID, const QList<std::pair<QString, QString>>& Documents)
    {
        TADCObjects owner;
        owner.PRJID = u"AB1234"_s;
        owner.INVID = INVID;
        // The owner's stored documents and folder tree are read first, so that the new entries are
        // added to what is there and NewDocTree tells whether a tree has to be inserted or
        // updated.
        Database->DOCUMENTS_GetADCObjects(owner);
        for (const auto& [folderName, name] : Documents) {
            auto document = std::make_unique<TADCObject>();
            document->ADC_TYPE = u"TXT"_s;
            document->ADC_NAME = name;
            document->ADC_PRJID = owner.PRJID;
            document->ADC_INVID = owner.INVID;
            // The content is just the name as UTF-8; these tests look at names and folders, not at
            // the data.
            document->ADC_DATA = std::make_unique<TKolvexStream>(name.toUtf8());
            Database->DOCUMENTS_AddDocument(*document, true);
            // Ownership of the document moves into the owner's list. The returned plain pointer is
            // used for the tree entry, because the local one is empty after the move.
            TADCObject* added = owner.Add(std::move(document));
            TADCTreeEntry* folder = owner.DocumentTree->GetRootEntry();
            if (!folderName.isEmpty())
                folder = owner.DocumentTree->AddFolder(folder, folderName);
            owner.AddDocumentTreeEntry(folder, added);
        }
        // The tree is written once, after the loop. Storing the documents alone would not keep the
        // folders they were put in.
        Database->DOCUMENTS_HandleStructure(owner.NewDocTree ? tecmd_insert : tecmd_update, owner);
    }
    // The object is not set in SetUp, so a test without this call runs in the context of an
    // element that has no object.
    void WithObject() { Element->FrameObject = Loaded.get(); }
    // The captions of the tree, one line per node, indented by level.
    static QStringList Outline(const TDlgVarPictADC& Dialog)
    {
        QStringList lines;
        for (const TKolvexTreeNode* node : Dialog.ADCTreeView->AllNodes()) {
            // The level is found by walking up the parents, with two spaces for each. "Core photo"
            // lies below "Photos", "Documents" and the root node, so its line starts with six
            // spaces.
            int depth = 0;
            for (const QTreeWidgetItem* parent = node->parent(); parent; parent = parent->parent())
                ++depth;
            lines.append(QString(depth * 2, u' ') + node->Text());
        }
        return lines;
    }
    static TKolvexTreeNode* Node(const TDlgVarPictADC& Dialog, const QString& Caption)
    {
        return Dialog.ADCTreeView->FindNodeByCaption(Caption, true, false);
    }
    static void Select(TDlgVarPictADC& Dialog, const QString& Caption)
    {
        TKolvexTreeNode* node = Node(Dialog, Caption);
        ASSERT_NE(node, nullptr) << Caption.toStdString();
        // The rectangle is given in viewport coordinates, so the click goes to the viewport and
        // not to the tree widget. A failed check above leaves only this helper, and the calling
        // test goes on.
        const QRect rect = Dialog.ADCTreeView->visualItemRect(node);
        QTest::mouseClick(Dialog.ADCTreeView->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Members are destroyed in reverse order of declaration. The folder comes first so that it is
    // removed last, after the database whose file lies in it.
    QTemporaryDir Folder;
    std::unique_ptr<TPJO_Database> Database;
    TKOwned<TKClass_DatabaseProject> Project;
    TKOwned<TArchiveTestGroup> Group;
    TKOwned<TKClass_LoadedKolvexObject> Loaded;
    TKOwned<TKClass_PictureDataSource> Source;
    QString ObjectINVID;
};

// With an object the stored link chooses the level; each level shows the documents of its
// owner below one root node, and only a document or folder enables OK.
TEST_F(ArchiveMacroDialogTest, EachLevelShowsItsOwnersDocuments)
{
    WithObject();
    Source->SetPictureADCLink(gpadcl_location);
    TModalDialogDriver driver;
    // The handler has to be registered before the dialog is opened, because the call that shows it
    // returns only after the dialog has closed. What the handler checks therefore runs in the
    // middle of that call.
    driver.Expect([](QWidget* widget, const TModalDialogRecord& record) {
        auto* dialog = qobject_cast<TDlgVarPictADC*>(widget);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(record.Title, MessageText(3166));
        EXPECT_TRUE(dialog->PNSel->isVisible()) << "the link choice is shown";
        EXPECT_TRUE(dialog->RBADCLoc->isChecked());
        for (QWidget* choice : {static_cast<QWidget*>(dialog->RBADCLoc), static_cast<QWidget*>(dialog->RBADCInv),
                                static_cast<QWidget*>(dialog->RBADCPrj), static_cast<QWidget*>(dialog->RBADCDB)})
            EXPECT_TRUE(choice->isEnabled()) << choice->objectName().toStdString();
        EXPECT_EQ(Outline(*dialog),
                  (QStringList{u"Borehole 7"_s, u"  Documents"_s, u"    Photos"_s, u"      Core photo"_s,
                               u"    Field sheet"_s}));
        // The dialog opens with the root node selected, and that node stands for no document or
        // folder, so OK has to start out disabled.
        EXPECT_EQ(dialog->ADCTreeView->Selected(), dialog->ADCTreeView->TopNode(0)) << "the root selected";
        EXPECT_FALSE(dialog->ButtonOK->isEnabled()) << "the root gives no macro";

        // Choosing another level rebuilds the tree at once for its owner, with no further step
        // needed. The caption of the root changes along with it, here to the project name.
        QTest::mouseClick(dialog->RBADCPrj, Qt::LeftButton);
        EXPECT_EQ(Outline(*dialog), (QStringList{u"Harbour"_s, u"  Documents"_s, u"    Site plan"_s}));
        QTest::mouseClick(dialog->RBADCDB, Qt::LeftButton);
        EXPECT_EQ(Outline(*dialog), (QStringList{u"ArchiveDB"_s, u"  Documents"_s}))
            << "the database holds no document";
        EXPECT_FALSE(dialog->ButtonOK->isEnabled());
        // The handler has to close the dialog itself, or the call that opened it would not return.
        QTest::mouseClick(dialog->ButtonCancel, Qt::LeftButton);
    });
    EXPECT_FALSE(ShowVarPictureADCDialog(Source.get(), true));
    EXPECT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(Source->PictureSourceMacro(), u"old macro"_s) << "cancelled";
    // The database level was checked when the dialog was cancelled, so an unchanged link shows
    // that a click on a level is not written to the source straight away.
    EXPECT_EQ(Source->PictureADCLink(), gpadcl_location);
}

// OK takes a document's name or a folder's full name and writes the checked level; with the
// root selected OK leaves the dialog open.
TEST_F(ArchiveMacroDialogTest, OkTakesTheMacroAndTheCheckedLevel)
{
    WithObject();
    Source->SetPictureADCLink(gpadcl_location);
    TModalDialogDriver driver;
    driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
        auto* dialog = qobject_cast<TDlgVarPictADC*>(widget);
        ASSERT_NE(dialog, nullptr);
        // The handler method is called directly because the button is disabled at this point and a
        // mouse click on it would have no effect. This shows that the method checks the selection
        // itself and does not rely on the button state.
        dialog->ButtonOKClick();
        EXPECT_TRUE(dialog->isVisible()) << "nothing that gives a macro is selected";
        Select(*dialog, u"Photos"_s);
        EXPECT_TRUE(dialog->ButtonOK->isEnabled());
        // A folder macro ends with a backslash, written doubled in the literal. A document macro,
        // checked next, is the bare name without the folder it lies in.
        EXPECT_TRUE(dialog->SelectedMacro().endsWith(u"\\Photos\\"_s)) << dialog->SelectedMacro().toStdString();
        Select(*dialog, u"Core photo"_s);
        EXPECT_EQ(dialog->SelectedMacro(), u"Core photo"_s);
        QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
    });
    EXPECT_TRUE(ShowVarPictureADCDialog(Source.get(), true));
    EXPECT_EQ(Source->PictureSourceMacro(), u"Core photo"_s);
    EXPECT_EQ(Source->PictureADCLink(), gpadcl_location);

    // The source still holds the location link from the first round, so the project link found at
    // the end can only come from the level clicked here.
    driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
        auto* dialog = qobject_cast<TDlgVarPictADC*>(widget);
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(dialog->RBADCPrj, Qt::LeftButton);
        TKolvexTreeNode* plan = Node(*dialog, u"Site plan"_s);
        ASSERT_NE(plan, nullptr);
        const QRect rect = dialog->ADCTreeView->visualItemRect(plan);
        QTest::mouseClick(dialog->ADCTreeView->viewport(), Qt::LeftButton, {}, rect.center());
        // The single click before it selects the node, so the double click acts on an entry that
        // already gives a macro. No click on OK follows; the dialog has to close by itself.
        QTest::mouseDClick(dialog->ADCTreeView->viewport(), Qt::LeftButton, {}, rect.center());
    });
    EXPECT_TRUE(ShowVarPictureADCDialog(Source.get(), true)) << "a double click acts as OK";
    EXPECT_EQ(Source->PictureSourceMacro(), u"Site plan"_s);
    EXPECT_EQ(Source->PictureADCLink(), gpadcl_project);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

// The folder macro is the folder's full name in the archive's tree.
TEST_F(ArchiveMacroDialogTest, AFolderGivesItsFullFolderName)
{
    WithObject();
    TModalDialogDriver driver;
    driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
        auto* dialog = qobject_cast<TDlgVarPictADC*>(widget);
        ASSERT_NE(dialog, nullptr);
        Select(*dialog, u"Photos"_s);
        QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
    });
    EXPECT_TRUE(ShowVarPictureADCDialog(Source.get(), false));
    // The full name starts at the top of the tree and so begins with a backslash, which sets it
    // apart from a bare folder name.
    EXPECT_TRUE(Source->PictureSourceMacro().startsWith(u'\\'));
    EXPECT_TRUE(Source->PictureSourceMacro().endsWith(u"\\Photos\\"_s)) << Source->PictureSourceMacro().toStdString();
}

// The context limits the choices: without an object only project and database, the link
// brought back to the project; without a project as well only the database.
TEST_F(ArchiveMacroDialogTest, ChoicesFollowTheElementsContext)
{
    // A stored link is kept only if its level is available. In the first row the link to the
    // measurement point falls back to the project, while the database link of the second row
    // stays. In the third row there is no project to fall back to, so the database is chosen.
    const struct {
        const char* What;
        bool Project;
        TGraphPictureADCLink Stored;
        const char* Checked;
        QStringList Outline;
    } rows[] = {
        {"no object", true, gpadcl_invid, "RBADCPrj", {u"Harbour"_s, u"  Documents"_s, u"    Site plan"_s}},
        {"no object, database link", true, gpadcl_database, "RBADCDB", {u"ArchiveDB"_s, u"  Documents"_s}},
        {"no object, no project", false, gpadcl_location, "RBADCDB", {u"ArchiveDB"_s, u"  Documents"_s}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.What);
        // Only the group's pointer is cleared; the fixture still owns the project, and the next
        // row can set it again.
        Group->Project = row.Project ? Project.get() : nullptr;
        Source->SetPictureADCLink(row.Stored);
        TModalDialogDriver driver;
        driver.Expect([&row](QWidget* widget, const TModalDialogRecord&) {
            auto* dialog = qobject_cast<TDlgVarPictADC*>(widget);
            ASSERT_NE(dialog, nullptr);
            EXPECT_FALSE(dialog->RBADCLoc->isEnabled());
            EXPECT_FALSE(dialog->RBADCInv->isEnabled());
            EXPECT_EQ(dialog->RBADCPrj->isEnabled(), row.Project);
            EXPECT_TRUE(dialog->RBADCDB->isEnabled());
            // The button is looked up by its object name, which lets the table describe the
            // expected choice as text.
            auto* checked = dialog->findChild<TKolvexRadioButton*>(QString::fromLatin1(row.Checked));
            ASSERT_NE(checked, nullptr);
            EXPECT_TRUE(checked->isChecked());
            EXPECT_EQ(Outline(*dialog), row.Outline);
            QTest::mouseClick(dialog->ButtonCancel, Qt::LeftButton);
        });
        EXPECT_FALSE(ShowVarPictureADCDialog(Source.get(), true));
        EXPECT_EQ(driver.Records().size(), 1);
        // In the first and third rows the dialog shows another level than the stored one, so this
        // also proves that falling back to an available level does not change the source by
        // itself.
        EXPECT_EQ(Source->PictureADCLink(), row.Stored) << "cancel writes no link";
    }
}

// Documents that cannot be loaded: the failure goes to the error handler, the tree stays empty
// and OK disabled.
TEST_F(ArchiveMacroDialogTest, ALoadFailureReachesTheUserAndLeavesTheTreeEmpty)
{
    WithObject();
    QSqlQuery drop(Database->ADOConnection()->Database());
    // The data table is removed after the setup has filled it, so the connection still works and
    // only the loading of the documents fails. The real table name comes from the database object.
    ASSERT_TRUE(drop.exec(u"DROP TABLE "_s + Database->KDO_GetPrjTabName(u"ADC_ADCDATA"_s)));
    TKolvexApplication* application = TKolvexApplication::Instance();
    ASSERT_NE(application, nullptr);
    const TKExceptionHandler previous = application->OnException();
    QStringList failures;
    application->SetOnException([&failures](QObject*, const std::exception& e) { failures.append(QString::fromUtf8(e.what())); });
    // The destructor puts the previous handler back even when a fatal check leaves the test early.
    // It is declared after the list of failures and so destroyed before it, which means the
    // replaced handler cannot be called with a list that no longer exists.
    struct TRestore {
        TKolvexApplication* Application;
        TKExceptionHandler Handler;
        ~TRestore() { Application->SetOnException(Handler); }
    } restore{application, previous};

    TModalDialogDriver driver;
    driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
        auto* dialog = qobject_cast<TDlgVarPictADC*>(widget);
        ASSERT_NE(dialog, nullptr);
        // The dialog still opens after the failure and can be cancelled as usual; not even the
        // root node is shown.
        EXPECT_EQ(dialog->ADCTreeView->topLevelItemCount(), 0);
        EXPECT_FALSE(dialog->ButtonOK->isEnabled());
        QTest::mouseClick(dialog->ButtonCancel, Qt::LeftButton);
    });
    EXPECT_FALSE(ShowVarPictureADCDialog(Source.get(), true));
    // Exactly one report is expected: the failure must neither be swallowed nor shown repeatedly.
    EXPECT_EQ(failures.size(), 1);
    EXPECT_EQ(driver.Records().size(), 1);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

// "Search document" of a document-sourced log opens the dialog without the link choice on the
// object's documents; the chosen macro goes into the macro edit and the model (203).
TEST_F(ArchiveMacroDialogTest, SearchDocumentOfTheLogDataSourceTakesTheMacro)
{
    WithObject();
    TKClass_LogDataSource* source = Log->LogDataSource();
    ASSERT_NE(source, nullptr);
    // This value makes the source a document source, the case in which the frame offers the search
    // button. It is set before the frame is opened so that the frame starts in that state.
    source->SetDataSource(u">DOC"_s);
    source->SetDocumentSource(u"Field sheet"_s);
    auto* frame = Open<TKFRM_LogDataSource>(source);
    EXPECT_TRUE(frame->BTADC->isVisibleTo(frame));
    EXPECT_EQ(frame->BTADC->text(), MessageText(3166) + u"..."_s);
    // Opening the frame may have left change codes behind. Taking them here clears the list, so
    // the check after the click sees just the codes the dialog caused.
    TakeCodes();

    TModalDialogDriver driver;
    driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
        auto* dialog = qobject_cast<TDlgVarPictADC*>(widget);
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->PNSel->isVisible()) << "no link choice";
        EXPECT_TRUE(dialog->RBADCLoc->isChecked()) << "the object's documents";
        Select(*dialog, u"Core photo"_s);
        QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
    });
    // The click opens the dialog and comes back after the handler has closed it, so edit and model
    // can be checked right away.
    Click(frame->BTADC);
    EXPECT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(frame->EDMacro->Text(), u"Core photo"_s);
    EXPECT_EQ(source->DocumentSource(), u"Core photo"_s);
    // One code is expected, not two: filling the edit and writing the model must not report the
    // same change separately.
    EXPECT_EQ(TakeCodes(), QList<qintptr>{203});

    driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
        auto* dialog = qobject_cast<TDlgVarPictADC*>(widget);
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(dialog->ButtonCancel, Qt::LeftButton);
    });
    Click(frame->BTADC);
    EXPECT_EQ(source->DocumentSource(), u"Core photo"_s) << "cancelled";
    // A cancelled search must not report a change either, as a code would mark the model as
    // modified although the macro is the same.
    EXPECT_TRUE(TakeCodes().isEmpty());
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

} // namespace
} // namespace ArchiveMacroDialog_test
