// The document manager over a project with objects and documents: its loading states, the
// primary and enclosed trees, the read-only rules against the buttons, the leave veto, storing
// at close, and its start from the object node and through command 30; the three archive
// dialogs driven as a user drives them.

#include "config/KolvexConfigServices.h"
#include "config/KolvexStartupSteps.h"
#include "core/collections/TExtIniFile.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/DateSettings.h"
#include "core/util/FormatSettings.h"
#include "core/model/TK_KolvexStream.h"
#include "core/model/TK_ClassRegistry.h"
#include "db/project/PJ_TC.h"
#include "documents/ADCDocumentOpener.h"
#include "documents/TADCAliasNames.h"
#include "documents/TADCDocumentTree.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjects.h"
#include "documents/manager/DocumentsManagerStart.h"
#include "documents/manager/Meth_ADCManager.h"
#include "documents/manager/TDLG_ADC_EditAliasNames.h"
#include "documents/manager/TDlgAddADC.h"
#include "documents/manager/TDlgAddADCReg.h"
#include "documents/manager/TDlg_ADCSubParams.h"
#include "documents/manager/TADCPreview.h"
#include "documents/manager/TFunc_ADCShowPDF.h"
#include "documents/manager/TFunc_StartAdcManager.h"
#include "manager/nodes/TKOMDB_Documents.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/KolvexQueryExchange.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/documents/manager/DocumentDescriptionTypes_fixture.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"
#include "tests/layers/editor/BaseEditMasks_fixture.h"
#include "layers/editor/TITNOTE.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/KolvexMainWindowServices.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "db/connection/KDO_Database.h"
#include "db/commands/KDO_CommandObjects.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDragMoveEvent>
#include <QtGui/QDropEvent>
#include <QtWidgets/QLineEdit>
#include <QtCore/QDir>
#include <QtCore/QLocale>
#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtSql/QSqlError>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTreeWidget>
#include <QtSql/QSqlQuery>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Meth_ADCManager_test {
namespace {

// A manager whose description store can refuse; it counts the nodes shown in its pages.
class TVetoADCMan : public TADCMan {
    Q_OBJECT
public:
    using TADCMan::TADCMan;
    // With Refuse set the answer is false at once, without a question or a write, as if the user
    // had declined to leave the description. Otherwise the real store decides.
    bool StoreDescription(bool Ask) override { return Refuse ? false : TADCMan::StoreDescription(Ask); }
    void ShowNodeInPages(TKolvexTreeNode* Node) override
    {
        // Counted before the base class does its work. A test takes the count, tries a change and
        // compares, which proves that a refused change did not refresh the pages.
        ++Shown;
        TADCMan::ShowNodeInPages(Node);
    }
    bool Refuse = false;
    int Shown = 0;
};

// A running method that has one document open.
class TDocumentUser : public TKolvexMethodForm {
    Q_OBJECT
public:
    using TKolvexMethodForm::TKolvexMethodForm;
    // The database is ignored and only the id compared. The default of -1 stands for no document
    // in use.
    bool ADCUsedInMethod(TKOMDB_Database*, qint32 ADC_ID) override { return ADC_ID == UsedID; }
    // Static, so a test can set it without holding the form. It outlives the form and the test for
    // the same reason, so tests put it back to -1 when they go on with documents that must be
    // free.
    static inline qint32 UsedID = -1;
};

// The graphics window as the manager reaches it: it records the documents it loads.
class TGraphicsDouble : public TKolvexMethodForm, public IKolvexGraphicsWindow {
    Q_OBJECT
public:
    explicit TGraphicsDouble(QWidget* owner = nullptr)
        : TKolvexMethodForm(owner)
    {
        resize(200, 100);
    }
    bool LoadObjToMethod() override { return true; }
    void DoGeoProfil() override {}
    void DoLageplan() override {}
    void MsgFromPalette(qint32, qintptr) override {}
    void ChangeZOZAVADSign() override {}
    void QuickView_DetailViewNeeded() override {}
    void LoadFile(const QString&) override {}
    void SetLoadOnStartFile(const QString&) override {}
    void SetStartWithQV(bool) override {}
    void QuickView_Off() override {}
    void QuickView_On() override {}
    void COM_OpenGraphicFile(const QString&) override {}
    void QuickView_COMLayoutNeeded(const QString&) override {}
    using TKolvexMethodForm::ADCLoadDocument;
    QWidget* ADCLoadDocument(const TADCObject& ADCObject) override
    {
        // The name is noted and null returned, so no widget comes back. Loaded is static and
        // survives the window, which lets a test read it after the form is gone; each test using
        // it has to clear it first.
        Loaded.append(ADCObject.ADC_NAME);
        return nullptr;
    }
    static inline QStringList Loaded;
};

// The base of the tests in this file: one project, P00001, with two boreholes, of which B1 has the
// documents Report and Photo and B2 has none. The helpers fall into two kinds, those that drive a
// manager form as a user would and those that read or write the database behind its back.
// Comparing the two tells what is stored from what is merely shown.
class DocumentManagerTest : public ObjectCommandsTest {
protected:
    // Adds the document manager's steps to the program start run by the base fixture, so that the
    // tests find its methods registered with the main window.
    void RegisterMoreStartupSteps(TKStartupSteps& Steps) override { RegisterDocumentsManagerStartupSteps(Steps); }

    void SetUp() override
    {
        // A failed ASSERT inside the base SetUp leaves that function alone and not this one.
        // Without the check below, the project and objects would be created on a fixture that was
        // never finished.
        ObjectCommandsTest::SetUp();
        if (HasFatalFailure())
            return;
        CreateProject(u"P00001"_s, u"Site A"_s);
        B1 = AddObject(u"BOHRUNG"_s);
        B2 = AddObject(u"BOHRUNG"_s);
        AddDocument(B1, u"Report"_s);
        AddDocument(B1, u"Photo"_s);
    }
    void TearDown() override
    {
        // The opener is global, and the tests install lambdas that refer to their local lists. It
        // is put back before the forms are freed, so nothing can call into a list that has gone
        // out of scope. The forms go before the base fixture is taken down, because they hold its
        // database and node.
        SetADCOpenProc({});
        for (TKolvexMethodForm* form : Forms)
            form->Free();
        Forms.clear();
        ObjectCommandsTest::TearDown();
    }

    // The type known to the system only, or to the system and the database.
    void InstallSystemType()
    {
        // Adds the type to the system's definitions, from where it can be registered in a
        // database. The manager does not yet count it as usable for documents.
        KolvexObjectTypeDefinitions()->AddObjectType(*DescriptionTypes(u"BHIMG"_s, u"Borehole image"_s), u"BHIMG"_s,
                                                     false);
    }
    void InstallDatabaseType(const QString& Descriptor = u"BHIMG"_s)
    {
        // Adds the type to the database's own definitions, which is what brings a manager to its
        // working state. The display name is made from the descriptor, so "BHIMG" is called "BHIMG
        // type".
        Database()->DatabaseOTD().AddObjectType(*DescriptionTypes(Descriptor, Descriptor + u" type"_s), Descriptor,
                                                false);
    }

    template <class T = TADCMan>
    T* Manager(const QString& InvID, TADC_TreeEntryType Level, bool ReadOnly = false)
    {
        // CreateMethodForm returns the base type; the cast is right because the class passed in is
        // that of T itself. The template lets a test put in a subclass such as TVetoADCMan.
        auto* form = static_cast<T*>(TKolvexMethodForm::CreateMethodForm(MethodClassOf<T>(), nullptr, nullptr));
        // Noted before the archive is loaded, so TearDown frees the form whatever happens next. A
        // test must not free it as well.
        Forms.append(form);
        // The parameters have to be set before LoadArchive, which reads the archive they name. The
        // project is fixed to P00001 here; a test on another project has to build its form by
        // hand.
        form->SetPrimaryParams(u"P00001"_s, InvID, Database(), DatabaseNode(), u"Target"_s, Level, ReadOnly);
        form->LoadArchive();
        return form;
    }
    TADCMan* ObjectManager(qint32 LocID, bool ReadOnly = false) { return Manager(InvID(LocID), AdcTet_Location, ReadOnly); }

    static TKolvexTreeNode* Child(TKolvexTreeNode* Node, const QString& Caption)
    {
        // Looks at direct children and returns the first with this caption. A null node gives
        // null, so calls can be nested: if the folder in Child(Child(Root, folder), document) is
        // missing, the outer call also answers null and one ASSERT at the end is enough.
        for (int i = 0; Node && i < Node->Count(); ++i)
            if (Node->Item(i)->Text() == Caption)
                return Node->Item(i);
        return nullptr;
    }
    static QStringList Captions(const TKolvexTreeNode* Node)
    {
        QStringList captions;
        // A null node gives an empty list, which a test cannot tell from a node without children.
        for (int i = 0; Node && i < Node->Count(); ++i)
            captions.append(Node->Item(i)->Text());
        return captions;
    }
    static TKolvexTreeNode* Root(const TADCMan& Form) { return Form.DocTreeView->TopNode(0); }
    static void ClickNode(TADCMan& Form, TKolvexTreeNode* Node)
    {
        // visualItemRect is in viewport coordinates, so the item is scrolled into view first;
        // otherwise the click could land outside the visible area. The click is a real mouse press
        // and release, which takes the same way through the tree as a user's, unlike SetSelected.
        Form.DocTreeView->scrollToItem(Node);
        QTest::mouseClick(Form.DocTreeView->viewport(), Qt::LeftButton, {},
                          Form.DocTreeView->visualItemRect(Node).center());
    }
    // A document held in the database in the root folder of the object's archive.
    void StoreDocument(qint32 LocID, const QString& Name, const QString& Type, const QByteArray& Data,
                       const QString& Description = QString())
    {
        // Only project and owner are filled in here. The read below brings the tree and the
        // documents already stored, so that writing the structure back adds to the archive and
        // does not replace it.
        TADCObjects owner;
        owner.PRJID = u"P00001"_s;
        owner.INVID = InvID(LocID);
        // The archive tables must exist before the first read, and a fresh database need not have
        // them.
        Database()->DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
        Database()->DOCUMENTS_GetADCObjects(owner);
        auto document = std::make_unique<TADCObject>();
        document->ADC_TYPE = Type;
        document->ADC_NAME = Name;
        document->ADC_DESC = Description;
        document->ADC_PRJID = owner.PRJID;
        document->ADC_INVID = owner.INVID;
        document->ADC_DATETIME = QDateTime(QDate(2026, 1, 2), QTime(9, 0));
        document->ADC_DATA = std::make_unique<TKolvexStream>(Data);
        document->ADC_SIZE = qint32(Data.size());
        // The document is written before it gets its place in the tree: its ADC_ID is not set in
        // this function, and the entry needs an id to refer to. The move into the list comes last,
        // since the pointer is empty afterwards.
        Database()->DOCUMENTS_AddDocument(*document, true);
        owner.AddDocumentTreeEntry(owner.DocumentTree->GetRootEntry(), owner.Add(std::move(document)));
        // NewDocTree tells that no structure was stored for this owner yet. The first document of
        // B2 therefore inserts a row, and a second one updates it.
        Database()->DOCUMENTS_HandleStructure(owner.NewDocTree ? tecmd_insert : tecmd_update, owner);
    }
    QByteArray StoredData(const QString& Name, qint32 LocID)
    {
        TADCObjects owner;
        owner.PRJID = u"P00001"_s;
        owner.INVID = InvID(LocID);
        // A new list is read from the database, so the answer does not depend on what an open
        // manager holds in memory.
        Database()->DOCUMENTS_GetADCObjects(owner);
        TADCObject* document = owner.FindFirstDokumentByName(Name);
        if (!document)
            return {};
        // The list is read without relying on the contents being there; this call fetches them. An
        // unknown document and one without data both give empty bytes.
        Database()->DOCUMENTS_ReadDocumentData(*document, true);
        return document->ADC_DATA ? document->ADC_DATA->Bytes() : QByteArray();
    }

    // Makes the database's archive configuration read this ini text.
    void ReadArchiveConfig(const QString& Text)
    {
        TExtMemIniFile ini;
        ini.SetStringsFromString(Text);
        // The getter hands out a const pointer, and the cast lets the test replace the settings in
        // place. Managers created later on this database work with the new settings; those already
        // open may have copied some of the old ones.
        const_cast<TADCObjectTypeDefs*>(Database()->DOCUMENTS_GetObjectTypeDefs())->ReadFromConfigFile(ini);
    }

    void Run(const QString& Sql)
    {
        // Runs on the same connection as the program's own statements. The EXPECT reports the SQL
        // and the database's message but does not stop the test.
        QSqlQuery query(Database()->ADOConnection()->Database());
        EXPECT_TRUE(query.exec(Sql)) << query.lastError().text().toStdString() << ' ' << Sql.toStdString();
    }

    qint16 B1 = 0;
    qint16 B2 = 0;
    // The forms created by Manager, in order of creation. They stay alive side by side, which lets
    // a test compare an open manager with a freshly loaded one.
    QList<TKolvexMethodForm*> Forms;
};

TEST_F(DocumentManagerTest, TheLoadingStateFollowsTheDescriptionTypesOfSystemAndDatabase)
{
    // The rows build on each other, because nothing installed for one is taken away for the next:
    // the second adds the system type, the third the database type. Reordering them would break
    // the expected states.
    const struct {
        bool System;
        bool Database;
        TADCManState State;
        quint16 Hint;
    } cases[] = {
        {false, false, adcms_NoTypes, 2844},
        {true, false, adcms_SystemTypesOnly, 2849},
        {true, true, adcms_Working, 0},
    };
    for (const auto& c : cases) {
        if (c.System)
            InstallSystemType();
        if (c.Database)
            InstallDatabaseType();
        TADCMan* form = ObjectManager(B1);
        SCOPED_TRACE(int(c.State));
        EXPECT_EQ(form->LoadState(), c.State);
        // The form is not shown in this test, so isVisible would be false for each control.
        // isVisibleTo asks whether the control would appear if the form did.
        EXPECT_EQ(form->PNWork->isVisibleTo(form), c.State == adcms_Working);
        EXPECT_EQ(form->PNHint->isVisibleTo(form), c.State != adcms_Working);
        // The two registration buttons exclude each other: the first belongs to the hint when only
        // the system knows a type, the second to the working page. With no types at all, neither
        // is offered, since there is nothing to register.
        EXPECT_EQ(form->BTLocType1->isVisibleTo(form), c.State == adcms_SystemTypesOnly);
        EXPECT_EQ(form->BTLocType2->isVisibleTo(form), c.State == adcms_Working);
        EXPECT_EQ(form->NoLocTypesLabel->text(), c.Hint ? MessageText(c.Hint) : QString());
        // Without types the tree stays empty.
        EXPECT_EQ(form->DocTreeView->topLevelItemCount(), c.State == adcms_Working ? 1 : 0);
    }
}

TEST_F(DocumentManagerTest, ThePrimaryTreeShowsTheTargetItsFoldersAndDocuments)
{
    InstallDatabaseType();
    TADCMan* form = ObjectManager(B1);
    TKolvexTreeNode* root = Root(*form);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Text(), u"Target"_s);
    EXPECT_EQ(root->ImageIndex(), 231);
    EXPECT_EQ(form->windowTitle(), MessageText(2843) + u" : Target"_s);
    // Loading selects the target node itself, not the root folder. Tests that want handlers to run
    // on this node have to select another one first.
    EXPECT_EQ(form->DocTreeView->Selected(), root);
    EXPECT_TRUE(root->isExpanded());
    TKolvexTreeNode* folder = Child(root, MessageText(2857));
    ASSERT_NE(folder, nullptr);
    EXPECT_TRUE(folder->isExpanded());
    EXPECT_EQ(Captions(folder), (QStringList{u"Report"_s, u"Photo"_s}));
    // An object without documents: the picture without documents, the root folder alone.
    TADCMan* empty = ObjectManager(B2);
    // The same level gives picture 231 with documents and 232 without, so the picture follows the
    // contents of the archive and not the number of folders.
    EXPECT_EQ(Root(*empty)->ImageIndex(), 232);
    EXPECT_EQ(Captions(Root(*empty)), QStringList{MessageText(2857)});

    // A configured default tree of the level: its folders, and no new folder even with the
    // folder structure writable.
    ReadArchiveConfig(u"[Documents]\r\nEnabled=TRUE\r\n[Location_DocumentTree]\r\nNODE1=0=Documents\r\n"
                      u"NODE2=1=Photos\r\nNODE3=1=Reports\r\n"_s);
    // The number in front of each name gives the place: 0 puts Documents at the top, 1 puts Photos
    // and Reports below it. The settings are read when the archive is loaded, so a new manager is
    // needed to see them.
    TADCMan* defaulted = ObjectManager(B2);
    EXPECT_FALSE(defaulted->FolderStructureReadOnly);
    TKolvexTreeNode* documents = Child(Root(*defaulted), u"Documents"_s);
    ASSERT_NE(documents, nullptr);
    EXPECT_EQ(Captions(documents), (QStringList{u"Photos"_s, u"Reports"_s}));
    defaulted->DocTreeView->SetSelected(Child(documents, u"Photos"_s));
    // The configured tree locks the folders although FolderStructureReadOnly is false: neither
    // creating nor deleting one is offered. Documents can still be added to them.
    EXPECT_FALSE(defaulted->BTNewFolder->isEnabled());
    EXPECT_TRUE(defaulted->BTNewDoc->isEnabled());
    EXPECT_FALSE(defaulted->BTDel->isEnabled());
}

TEST_F(DocumentManagerTest, ReadOnlyRulesSetTheButtonsAndLabels)
{
    InstallDatabaseType();
    // Both labels share the first text and differ in the reason in brackets, so the test tells
    // protection from use by another method.
    const QString objectProtection = MessageText(2612) + u" ("_s + MessageText(2963) + u')';
    const QString inUse = MessageText(2612) + u" ("_s + MessageText(2964) + u')';
    TADCObjects owner;
    owner.PRJID = u"P00001"_s;
    owner.INVID = InvID(B1);
    Database()->DOCUMENTS_GetADCObjects(owner);
    // The ids are read before any manager is opened, because the table below compares by id while
    // it names the nodes by caption.
    const qint32 photoID = owner.FindFirstDokumentByName(u"Photo"_s)->ADC_ID;
    const qint32 reportID = owner.FindFirstDokumentByName(u"Report"_s)->ADC_ID;
    // Value 2 in ADC_OPT is what the manager takes as read-only for a single document. It is
    // written straight to the table before the forms are created, so each of them loads it.
    Run(u"UPDATE "_s + Table(u"ADC_ADCDATA"_s) + u" SET ADC_OPT = 2 WHERE ADC_ID = "_s + QString::number(reportID));
    // The helper form is registered in place of the editor method and opened non-modally, so it
    // keeps running while the managers are tested and answers their question whether a document is
    // in use.
    Window->MethodHandler().AddMethod(CWT_MESEditor, MethodClassOf<TDocumentUser>(), CWS_NoModal, MTT_DB, 0, 0, 0);
    Window->ShowKolvexMethod(CWT_MESEditor, -1, nullptr, {}, nullptr, ewpt_Ignore, {});
    ProcessEvents();
    ASSERT_NE(Window->FindMethodForm(CWT_MESEditor), nullptr);

    // The rules, one per row. A read-only list, a protected document and a document in use block
    // everything on the document; a read-only folder structure blocks what would change the tree,
    // deletion included, but leaves Apply, since the description is not part of the tree. The
    // reason shown is the protection text except for use by another method.
    const struct {
        const char* Name;
        bool TargetReadOnly;
        bool StructureReadOnly;
        const char* Node;   // a document, the root folder, a subfolder or the target
        bool NewFolder, NewDocument, Delete, Apply, Labels;
        QString Label;
    } cases[] = {
        {"writable document", false, false, "Photo", false, false, true, true, false, {}},
        {"writable root folder", false, false, "folder", true, true, false, false, false, {}},
        {"the target node", false, false, "target", false, false, false, false, true, objectProtection},
        {"read-only list", true, false, "Photo", false, false, false, false, true, objectProtection},
        {"read-only document", false, false, "Report", false, false, false, false, true, objectProtection},
        {"document in use", false, false, "in use", false, false, false, false, true, inUse},
        {"folder structure read-only", false, true, "folder", false, false, false, false, true, objectProtection},
        {"document, folder structure read-only", false, true, "Photo", false, false, false, true, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // "in use" is the Photo document with the helper form claiming its id; in the other rows
        // -1 frees it. The node lookup below maps the same word back to the caption Photo.
        TDocumentUser::UsedID = QByteArray(c.Node) == "in use" ? photoID : -1;
        // The flag belongs to the database's settings and is shared by managers opened later. It
        // is set before the form is created and put back after the loop.
        const_cast<TADCObjectTypeDefs*>(Database()->DOCUMENTS_GetObjectTypeDefs())->FolderStructureReadOnly =
            c.StructureReadOnly;
        TADCMan* form = ObjectManager(B1, c.TargetReadOnly);
        TKolvexTreeNode* folder = Child(Root(*form), MessageText(2857));
        const QByteArray node(c.Node);
        TKolvexTreeNode* selected = node == "target" ? Root(*form)
                                    : node == "folder" ? folder
                                    : Child(folder, node == "in use" ? u"Photo"_s : QString::fromLatin1(c.Node));
        ASSERT_NE(selected, nullptr);
        // The node is left and entered again, so that the second call is a real change and the
        // buttons are set anew. After loading, the target is already selected, and choosing it
        // directly would change nothing; for that row the folder is used as the detour.
        form->DocTreeView->SetSelected(Root(*form) == selected ? folder : Root(*form));
        form->DocTreeView->SetSelected(selected);
        EXPECT_EQ(form->BTNewFolder->isEnabled(), c.NewFolder);
        EXPECT_EQ(form->BTNewDoc->isEnabled(), c.NewDocument);
        EXPECT_EQ(form->BTDel->isEnabled(), c.Delete);
        EXPECT_EQ(form->BTUeb->isVisibleTo(form->TabData), c.Apply);
        // Both labels are compared through isHidden, their own flag, because they sit on different
        // pages. isVisibleTo would also depend on the parents in between.
        EXPECT_EQ(!form->LBReadOnly1->isHidden(), c.Labels);
        EXPECT_EQ(!form->LBReadOnly2->isHidden(), c.Labels);
        if (c.Labels) {
            EXPECT_EQ(form->LBReadOnly1->text(), c.Label);
            EXPECT_EQ(form->LBReadOnly2->text(), c.Label);
        }
    }
    const_cast<TADCObjectTypeDefs*>(Database()->DOCUMENTS_GetObjectTypeDefs())->FolderStructureReadOnly = false;
}

TEST_F(DocumentManagerTest, EnclosedTargetsFollowTheLevelAndTheChoice)
{
    InstallDatabaseType();
    // The project's objects: only B1 has documents.
    {
        // ADCColl holds the primary target at index 0, followed by one list for each enclosed
        // target shown. The sizes expected below therefore include the project itself: 2 means one
        // object, 3 means both.
        TADCMan* form = Manager(u"PROJECT"_s, AdcTet_Project);
        form->Sub3 = true;
        form->AllObj = false;
        form->ShowEnclosedObjects();
        TKolvexTreeNode* root = Root(*form);
        // Two children below the project: its own root folder, and the node of B1. B2 is passed
        // over because AllObj is false and it has no documents.
        EXPECT_EQ(Captions(root).size(), 2) << Captions(root).join(u'|').toStdString();
        EXPECT_EQ(form->ADCColl.size(), 2u);
        EXPECT_EQ(form->ADCColl[1]->LinkType, AdcTet_Location);
        EXPECT_EQ(form->ADCColl[1]->Count(), 2);
        // All objects: both, each with its root folder below it.
        form->HideEnclosedObjects();
        EXPECT_EQ(Captions(root), QStringList{MessageText(2857)});
        EXPECT_EQ(form->ADCColl.size(), 1u);
        // Hiding has taken the enclosed lists out again, so the next call starts from the project
        // alone. Now B2 counts too: child 0 is the root folder, 1 is B1 and 2 is B2, whose own
        // root folder is empty.
        form->AllObj = true;
        form->ShowEnclosedObjects();
        EXPECT_EQ(form->ADCColl.size(), 3u);
        EXPECT_EQ(Captions(root->Item(2)), QStringList{MessageText(2857)});
    }
    // The database's projects and, below them, their objects; a cancel after the first target
    // keeps it.
    {
        TADCMan* form = Manager(u"DATABASE"_s, AdcTet_Database);
        form->Sub2 = true;
        form->AllObj = true;
        form->ShowEnclosedObjects();
        // At least four lists: the database, project P00001 and its two objects. The order is
        // depth first, so a project is followed directly by its objects, which is why index 2 is a
        // location.
        ASSERT_GE(form->ADCColl.size(), 4u);
        EXPECT_EQ(form->ADCColl[1]->LinkType, AdcTet_Project);
        EXPECT_EQ(form->ADCColl[2]->LinkType, AdcTet_Location);
        form->HideEnclosedObjects();
        // The progress double cancels at a step number counted over its whole life, so the steps
        // used so far are added. The second step from here stops the work with the database and
        // one target in the list. Setting the value to 0 and clearing the cancelled flag below
        // keep later actions from being stopped as well.
        Progress.CancelAtStep = Progress.Steps + 2;
        form->ShowEnclosedObjects();
        Progress.CancelAtStep = 0;
        EXPECT_EQ(form->ADCColl.size(), 2u);
        Progress.SetActionCancelled(false);
    }
    // A project none of whose objects has documents, only objects with documents: 2949.
    CreateProject(u"P00002"_s, u"Site B"_s);
    AddObject(u"BOHRUNG"_s, u"P00002"_s);
    {
        // Built by hand, since the Manager helper is tied to project P00001. It is still added to
        // Forms, so that TearDown frees it.
        auto* form = static_cast<TADCMan*>(TKolvexMethodForm::CreateMethodForm(MethodClassOf<TADCMan>(), nullptr, nullptr));
        Forms.append(form);
        form->SetPrimaryParams(u"P00002"_s, u"PROJECT"_s, Database(), DatabaseNode(), u"Site B"_s, AdcTet_Project, false);
        form->LoadArchive();
        form->AllObj = false;
        TModalDialogDriver driver;
        // The answer is arranged before the call, because ShowEnclosedObjects returns only after
        // the modal message has been closed.
        driver.ExpectClick(MessageText(1651));
        form->ShowEnclosedObjects();
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].Text.simplified(), MessageText(2949).simplified());
        EXPECT_EQ(driver.Records()[0].Title, MessageText(2925));
    }
    // A measuring point offers no enclosed objects.
    EXPECT_FALSE(Manager(InvID(B1).left(10) + u"PRB001"_s, AdcTet_InvId)->CBSubDoks->isEnabled());
    EXPECT_TRUE(ObjectManager(B1)->CBSubDoks->isEnabled());
}

TEST_F(DocumentManagerTest, HidingEnclosedTargetsStoresTheirTreesFirst)
{
    InstallDatabaseType();
    TADCMan* form = Manager(u"PROJECT"_s, AdcTet_Project);
    form->AllObj = true;
    form->ShowEnclosedObjects();
    ASSERT_EQ(form->ADCColl.size(), 3u);
    // Index 2 is the list of B2: the project comes first, then the objects in order of creation.
    TADCObjects& object = *form->ADCColl[2];
    // The folder exists in memory only at this point. MarkTreeChanged sets the mark without which
    // hiding would find nothing to store.
    object.DocumentTree->AddFolder(object.DocumentTree->GetRootEntry(), u"Logs"_s);
    form->MarkTreeChanged(object);
    // The id is copied because hiding removes the enclosed lists, and the reference to this one
    // must not be used afterwards.
    const QString invID = object.INVID;
    form->HideEnclosedObjects();
    TADCObjects stored;
    stored.PRJID = u"P00001"_s;
    stored.INVID = invID;
    Database()->DOCUMENTS_GetADCObjects(stored);
    // Read into a new list, so the folder can have come from nowhere but the database.
    EXPECT_NE(stored.DocumentTree->FindFolder(u"Logs"_s), nullptr);
}

TEST_F(DocumentManagerTest, ARefusedLeaveKeepsSelectionAndPage)
{
    InstallDatabaseType();
    // The refusing subclass stands in for the manager, so the test can switch between agreeing and
    // refusing without filling in a description or answering a dialog.
    auto* form = Manager<TVetoADCMan>(InvID(B1), AdcTet_Location);
    // Real clicks and keys need a laid-out, visible form; the events are processed so that the
    // positions of nodes and tabs are final before they are used.
    form->show();
    ProcessEvents();
    TKolvexTreeNode* folder = Child(Root(*form), MessageText(2857));
    TKolvexTreeNode* photo = Child(folder, u"Photo"_s);
    ASSERT_NE(photo, nullptr);
    ClickNode(*form, photo);
    ASSERT_EQ(form->DocTreeView->Selected(), photo);
    // Taken after the first, agreed click. The comparison further down covers the mouse, the
    // keyboard, the page bar and the box together: none of the four may refresh the pages.
    const int shown = form->Shown;
    form->Refuse = true;
    ClickNode(*form, folder);
    EXPECT_EQ(form->DocTreeView->Selected(), photo);
    form->DocTreeView->setFocus();
    // Up would move from Photo to Report. The keyboard has to be refused just as the mouse is, or
    // the description would be left without being stored.
    QTest::keyClick(form->DocTreeView, Qt::Key_Up);
    EXPECT_EQ(form->DocTreeView->Selected(), photo);
    TADCManTabBar* bar = form->PreviewPage->PageBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(form->PreviewPage->currentIndex(), 0);
    // The enclosed-objects box goes back.
    form->CBSubDoks->click();
    EXPECT_FALSE(form->CBSubDoks->isChecked());
    EXPECT_EQ(form->Shown, shown);
    // Agreeing again, both change.
    form->Refuse = false;
    ClickNode(*form, folder);
    EXPECT_EQ(form->DocTreeView->Selected(), folder);
    // The page change alone does not call ShowNodeInPages, so the count rises by one for the node
    // change above and not by two.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(form->PreviewPage->currentIndex(), 1);
    EXPECT_EQ(form->Shown, shown + 1);
    // A refused leave keeps the window open.
    form->Refuse = true;
    // Closing the window is one more way to leave a description and asks the same question. The
    // answer is false, and the form stays until TearDown frees it.
    EXPECT_FALSE(form->CanDestroyMethod());
}

TEST_F(DocumentManagerTest, ClosingQueuesTheSelectedEntryAndAFailedStoreKeepsTheWindowOpen)
{
    InstallDatabaseType();
    TADCMan* form = ObjectManager(B2);
    TADCObjects& primary = *form->ADCColl.front();
    // B2 has no stored tree, so the first store inserts a row. The trigger below is set on INSERT
    // for that reason.
    ASSERT_TRUE(primary.NewDocTree);
    primary.DocumentTree->AddFolder(primary.DocumentTree->GetRootEntry(), u"Logs"_s);
    form->MarkTreeChanged(primary);
    // The root folder has entry id 1, and this is the number expected in the queue once closing
    // succeeds.
    form->DocTreeView->SetSelected(Child(Root(*form), MessageText(2857)));
    const QString structure = Table(u"ADC_ADCSTRUC"_s);
    // The trigger makes the database itself refuse the row, so the real path through the error
    // handling is tested. RAISE(ABORT) undoes the statement and reports an error to the caller.
    Run(u"CREATE TRIGGER refuse_structure BEFORE INSERT ON "_s + structure + u" BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    QList<TK3_StartupMethod>& queue = Window->MethodHandler().StartupMethods;
    queue.clear();
    {
        // The error reaches the error handler, then the question: Cancel keeps the window open.
        TModalDialogDriver driver;
        // The handler runs inside the message's own event loop, while CanDestroyMethod is still
        // waiting. It has to close the dialog, or the call would not return.
        driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
            ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, MsgDlgButtonCaption(mbCancel)));
        });
        EXPECT_FALSE(form->CanDestroyMethod());
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].Text.simplified(), MessageText(15500).simplified());
        // The error is collected by the fixture instead of being shown. It is cleared here so that
        // the next step counts its own errors from zero.
        EXPECT_EQ(Exceptions.size(), 1);
        Exceptions.clear();
    }
    // After a cancelled close nothing may be queued: the window is still open, and a queued
    // command would select an entry in a manager the user has not left. The change mark stays set
    // too, so the next attempt stores the tree again.
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_TRUE(primary.DocTreeChange);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM "_s + structure + u" WHERE INVID = '"_s + InvID(B2) + u"'"_s), 0);
    {
        // Retry after the trigger is gone stores the tree and closes.
        TModalDialogDriver driver;
        // The trigger is dropped in the handler, between the failed attempt and Retry. The first
        // attempt gives the one error counted below, and the second goes through without another
        // question.
        driver.Expect([this, structure](QWidget* dialog, const TModalDialogRecord&) {
            Run(u"DROP TRIGGER refuse_structure"_s);
            ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, MsgDlgButtonCaption(mbRetry)));
        });
        EXPECT_TRUE(form->CanDestroyMethod());
        EXPECT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(Exceptions.size(), 1);
        Exceptions.clear();
    }
    EXPECT_FALSE(primary.DocTreeChange);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM "_s + structure + u" WHERE INVID = '"_s + InvID(B2) + u"'"_s), 1);
    ASSERT_FALSE(queue.isEmpty());
    // Closing leaves a command that selects the same entry in the main window: its parameter is
    // the entry id, here 1 for the root folder.
    EXPECT_EQ(queue.front().MethodIdent, kmc_SelectDocumentEntry);
    EXPECT_EQ(queue.front().MethodParam, 1);
    queue.clear();

    // Discard closes without storing.
    primary.DocumentTree->AddFolder(primary.DocumentTree->GetRootEntry(), u"Maps"_s);
    form->MarkTreeChanged(primary);
    // The tree has a row by now, so the next store is an update and needs a trigger of its own.
    // The earlier one reacted to INSERT and is gone.
    Run(u"CREATE TRIGGER refuse_update BEFORE UPDATE ON "_s + structure + u" BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    form->DocTreeView->SetSelected(Root(*form));
    TModalDialogDriver driver;
    // Ignore is the button for discarding: the window may close, the error has been reported once,
    // and the mark for the unsaved tree stays set because nothing was written.
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, MsgDlgButtonCaption(mbIgnore)));
    });
    EXPECT_TRUE(form->CanDestroyMethod());
    EXPECT_EQ(Exceptions.size(), 1);
    Exceptions.clear();
    EXPECT_TRUE(primary.DocTreeChange);
    // The target node is no folder or document: nothing is queued.
    EXPECT_TRUE(queue.isEmpty());
}

TEST_F(DocumentManagerTest, TheObjectNodeStartsTheManagerModallyAndCommand30SelectsTheEntry)
{
    InstallDatabaseType();
    Select(*ObjectNode(B1));
    ASSERT_TRUE(OfferedCommands().contains(MessageText(2843))) << OfferedCommands().join(u'|').toStdString();
    const TKolvexMethodRegistration* registration = Window->MethodHandler().Registration(CWT_ADCManager);
    ASSERT_NE(registration, nullptr);
    // The manager is registered as modal, so StartOffered below returns only after the driver's
    // handler has closed it. That makes it safe for the handler to write into local variables of
    // the test.
    EXPECT_EQ(registration->ShowType, CWS_Modal);
    QStringList seen;
    TModalDialogDriver driver;
    driver.Expect([&seen](QWidget* dialog, const TModalDialogRecord& record) {
        // The cast doubles as a check that the dialog is the manager. Any other dialog gives null,
        // and its class name is printed.
        auto* form = qobject_cast<TADCMan*>(dialog);
        ASSERT_NE(form, nullptr) << record.ClassName.toStdString();
        seen.append(record.Title);
        // Title and captions go into one list; B1's target has a single child, the root folder, so
        // two entries are expected in all.
        seen.append(Captions(Root(*form)));
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, MessageText(1659)));
    });
    ASSERT_TRUE(StartOffered(MessageText(2843)));
    EXPECT_EQ(driver.Records().size(), 1);
    ASSERT_EQ(seen.size(), 2) << seen.join(u'|').toStdString();
    EXPECT_EQ(seen[1], MessageText(2857));
    EXPECT_EQ(Window->FindMethodForm(CWT_ADCManager), nullptr);

    // Command 30 with entry 1 on the selected node: the root folder selected and expanded.
    bool rootFolder = false;
    driver.Expect([&rootFolder](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TADCMan*>(dialog);
        ASSERT_NE(form, nullptr);
        TKolvexTreeNode* selected = form->DocTreeView->Selected();
        // The conditions are gathered into one flag while the form exists; it is checked after the
        // dialog has closed. The entry asked for has to be kept in the form and its folder
        // selected and open.
        rootFolder = selected && selected->Text() == MessageText(2857) && selected->isExpanded() &&
                     form->FSetToEntryID == 1;
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, MessageText(1659)));
    });
    // The command is only posted here and carried out when events are processed, so the modal
    // manager opens and closes inside ProcessEvents.
    PostMainWindowCommand(kmc_StartDocumentManager, 1);
    ProcessEvents();
    EXPECT_EQ(driver.Records().size(), 2);
    EXPECT_TRUE(rootFolder);
    EXPECT_TRUE(driver.Unexpected().isEmpty());

    // Documents linked to projects only: the object node offers no document management, the
    // project node does.
    ReadArchiveConfig(u"[Documents]\r\nEnabled=TRUE\r\n[DocumentLinks]\r\n1=Project\r\n"_s);
    // The settings now link documents to projects alone. Selecting a node again makes the offered
    // commands come up anew under these settings.
    Select(*ProjectNode());
    EXPECT_TRUE(OfferedCommands().contains(MessageText(2843))) << OfferedCommands().join(u'|').toStdString();
    Select(*ObjectNode(B1));
    EXPECT_FALSE(OfferedCommands().contains(MessageText(2843))) << OfferedCommands().join(u'|').toStdString();
}

// ---- The first page

TEST_F(DocumentManagerTest, TheFirstPageDescribesEachKindOfDocument)
{
    InstallDatabaseType();
    TADCMan* form = ObjectManager(B2);
    TADCObjects& list = *form->ADCColl.front();
    const QString linked = TestFolder + u"plan.pdf"_s;
    {
        QFile file(linked);
        // The file has ten bytes, which the first page has to read from the disk: the linked
        // document below is given with size 0, and 10 Byte is expected.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(10, 'x'));
    }
    // The kilobytes are thousands, rounded up: 1000 bytes give 1 KB, 1024 give 2 and 50 give 1.
    // Shows stands for both buttons that open the document outside the program; Saves is true
    // unless a row says otherwise, which web addresses, links, empty documents and layouts do.
    const struct {
        const char* Name;
        const char* Type;
        QString File;
        qint32 Size;
        qint32 Options;
        QString Place;
        QString Alias;
        QString SizeText;
        bool Shows;
        quint16 LinkedCaption;
        bool Saves = true;
    } cases[] = {
        {"stored 1024", "TXT", {}, 1024, 0, MessageText(2324), {}, u"1024 Byte  (2 KB)"_s, true, 2879},
        {"stored 1000", "TXT", {}, 1000, 0, MessageText(2324), {}, u"1000 Byte  (1 KB)"_s, true, 2879},
        {"compressed", "TXT", {}, 300, 1, MessageText(2324), {}, u"300 Byte  (1 KB) ("_s + MessageText(2917) + u')', true, 2879},
        {"linked", "PDF", linked, 0, 0, linked, linked, u"10 Byte  (1 KB)"_s, true, 2879},
        {"missing link", "PDF", TestFolder + u"gone.pdf"_s, 0, 0, TestFolder + u"gone.pdf"_s, TestFolder + u"gone.pdf"_s,
         MessageText(2893), true, 2879},
        {"web address", "URL", u"https://example.org/a"_s, 0, 0, u"https://example.org/a"_s, u"-"_s, MessageText(2893), true, 2879, false},
        {"document link", "ADCL", u"Report"_s, 0, 0, u"Report"_s, u"-"_s, u"-"_s, false, 2879, false},
        {"without document", "NULL", {}, 0, 0, u"-"_s, u"-"_s, u"-"_s, false, 2879, false},
        {"layout", "KLO", {}, 50, 0, MessageText(2324), {}, u"50 Byte  (1 KB)"_s, false, 2315, false},
    };
    // The ids start at 901 and exist in this list alone: the documents are not written to the
    // database, so the page has to describe them from the fields set here.
    qint32 id = 900;
    for (const auto& c : cases) {
        auto document = std::make_unique<TADCObject>();
        document->ADC_ID = ++id;
        document->ADC_TYPE = QString::fromLatin1(c.Type);
        document->ADC_NAME = QString::fromLatin1(c.Name);
        document->ADC_FILE = c.File;
        document->ADC_SIZE = c.Size;
        document->ADC_OPT = c.Options;
        // A document added by hand has to be told its database. The ones the manager loads are not
        // touched here.
        document->ADC_DB = Database();
        list.AddDocumentTreeEntry(list.DocumentTree->GetRootEntry(), list.Add(std::move(document)));
    }
    // Without preview: nothing is prepared for display.
    form->CBPreview->setChecked(false);
    // The documents were added to the list behind the form's back, so the tree is built again
    // before their nodes can be found. The target's node is new as well, hence Root is asked for
    // afterwards.
    form->BuildPrimaryTree();
    TKolvexTreeNode* folder = Child(Root(*form), MessageText(2857));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TKolvexTreeNode* node = Child(folder, QString::fromLatin1(c.Name));
        ASSERT_NE(node, nullptr);
        form->DocTreeView->SetSelected(node);
        EXPECT_TRUE(form->InfoPanel->isVisibleTo(form->TabInfo));
        EXPECT_FALSE(form->LVPanel->isVisibleTo(form->TabInfo));
        EXPECT_EQ(form->LBStore->text(), MessageText(2894) + u":  "_s + c.Place);
        EXPECT_EQ(form->LBAlias->text(), MessageText(2052) + u":  "_s + c.Alias);
        EXPECT_EQ(form->LBSize->text(), MessageText(2892) + u":  "_s + c.SizeText);
        // The button on the first page is enabled or disabled, while its twin on the preview page
        // is shown or hidden. Both follow the same rule.
        EXPECT_EQ(form->BTExplorer->isEnabled(), c.Shows);
        EXPECT_EQ(form->BTExplorerPreview->isVisibleTo(form->TabPreview), c.Shows);
        EXPECT_EQ(form->BTOLE->text(), MessageText(c.LinkedCaption));
        EXPECT_EQ(form->BTSaveAs->isEnabled(), c.Saves);
    }
    // The target node shows neither the information nor a folder list.
    form->DocTreeView->SetSelected(Root(*form));
    // The target node is neither a document nor a folder, so both panels go.
    EXPECT_FALSE(form->InfoPanel->isVisibleTo(form->TabInfo));
    EXPECT_FALSE(form->LVPanel->isVisibleTo(form->TabInfo));
}

TEST_F(DocumentManagerTest, TheFolderListShowsTheFoldersContentsAndSortsByAnyColumn)
{
    InstallDatabaseType();
    TADCMan* form = ObjectManager(B2);
    TADCObjects& list = *form->ADCColl.front();
    TADCDocumentTree& tree = *list.DocumentTree;
    // A subfolder next to the documents, to show how an entry without size or date is sorted.
    tree.AddFolder(tree.GetRootEntry(), u"Maps"_s);
    const struct {
        qint32 ID;
        const char* Name;
        qint32 Size;
        QDate Date;
    } documents[] = {
        {1, "beta", 5000, QDate(2025, 3, 1)},
        {2, "Alpha", 100, QDate(2026, 1, 5)},
        {3, "gamma", 2100, QDate(2024, 7, 9)},
    };
    for (const auto& d : documents) {
        auto document = std::make_unique<TADCObject>();
        // As in the test before, the documents live in memory. Names, sizes and dates are chosen
        // so that each column gives a different order.
        document->ADC_ID = d.ID;
        document->ADC_TYPE = u"TXT"_s;
        document->ADC_NAME = QString::fromLatin1(d.Name);
        document->ADC_SIZE = d.Size;
        document->ADC_DATETIME = QDateTime(d.Date, QTime(8, 0));
        document->ADC_DB = Database();
        list.AddDocumentTreeEntry(tree.GetRootEntry(), list.Add(std::move(document)));
    }
    form->BuildPrimaryTree();
    form->show();
    ProcessEvents();
    form->DocTreeView->SetSelected(Child(Root(*form), MessageText(2857)));
    ASSERT_TRUE(form->LVPanel->isVisibleTo(form->TabInfo));
    // Reads one column from top to bottom as displayed. After a click on a header it gives the new
    // order of the rows.
    const auto column = [form](int c) {
        QStringList texts;
        for (int i = 0; i < form->LV->topLevelItemCount(); ++i)
            texts.append(form->LV->topLevelItem(i)->text(c));
        return texts;
    };
    EXPECT_EQ(column(0), (QStringList{u"Maps"_s, u"beta"_s, u"Alpha"_s, u"gamma"_s}));
    EXPECT_EQ(column(1)[0], MessageText(2930));
    // Sizes are shown in thousands, rounded up: 5000 gives 5, 100 gives 1 and 2100 gives 3. The
    // folder has no size.
    EXPECT_EQ(column(2), (QStringList{QString(), u"5"_s, u"1"_s, u"3"_s}));
    // One flag per column, true for ascending at the next click; each click sorts by it and
    // inverts it. The name starts with false, so its first click sorts downwards.
    EXPECT_EQ(form->LVCS, (std::array<bool, 4>{false, true, true, true}));
    // Clicks on the headers: size twice (the folder counts as 0), then the name (its flag was
    // inverted by the fill), then the date.
    QHeaderView* header = form->LV->header();
    const auto click = [header](int c) {
        // The position is computed from the section's place and width, in the coordinates of the
        // header's viewport, so the click hits the middle of the column and not the edge where it
        // is resized.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(c) + header->sectionSize(c) / 2, header->height() / 2));
    };
    // Following the flags: size true gives 0, 100, 2100, 5000, then false the reverse. Name false
    // gives Maps, gamma, beta, Alpha, so the folder has no fixed place and case does not count.
    // Date true puts the undated folder first, then 2024, 2025 and 2026.
    const struct {
        int Column;
        QStringList Names;
    } clicks[] = {
        {2, {u"Maps"_s, u"Alpha"_s, u"gamma"_s, u"beta"_s}},
        {2, {u"beta"_s, u"gamma"_s, u"Alpha"_s, u"Maps"_s}},
        {0, {u"Maps"_s, u"gamma"_s, u"beta"_s, u"Alpha"_s}},
        {0, {u"Alpha"_s, u"beta"_s, u"gamma"_s, u"Maps"_s}},
        {3, {u"Maps"_s, u"gamma"_s, u"beta"_s, u"Alpha"_s}},
    };
    for (const auto& c : clicks) {
        click(c.Column);
        EXPECT_EQ(column(0), c.Names) << c.Column;
    }
    // Under a German locale the dates read "dd.MM.yyyy" and still sort as dates.
    KolvexDateSettings().DateFieldOrder = {0, 1, 2};
    InstallFormatSettings(FormatSettingsFromLocale(QLocale(QLocale::German, QLocale::Germany)));
    // The list is filled on selection, so the folder is left and entered again to have the dates
    // written in the German format.
    form->DocTreeView->SetSelected(Root(*form));
    form->DocTreeView->SetSelected(Child(Root(*form), MessageText(2857)));
    const QStringList germanDates = column(3);
    // Set by hand, because the flag depends on the clicks before. As texts the dates would sort
    // 01.03.2025, 05.01.2026, 09.07.2024, that is beta, Alpha, gamma; the expected order gamma,
    // beta, Alpha comes about only if they are compared as dates.
    form->LVCS[3] = true;
    click(3);
    const QStringList sorted = column(0);
    // Both settings are global, so they are put back before the results are checked. The results
    // were copied above and do not depend on them.
    ResetFormatSettings();
    ResetKolvexDateSettings();
    EXPECT_TRUE(germanDates[1].startsWith(u"01.03.2025"_s)) << germanDates.join(u'|').toStdString();
    EXPECT_EQ(sorted, (QStringList{u"Maps"_s, u"gamma"_s, u"beta"_s, u"Alpha"_s}));
    // A click on a read-only item shows the labels.
    list.READONLY = true;
    // After the last sort, row 0 is the folder and row 1 a document. The list was made read-only
    // after it was displayed, so the labels can only come from the check at the click.
    QTest::mouseClick(form->LV->viewport(), Qt::LeftButton, {}, form->LV->visualItemRect(form->LV->topLevelItem(1)).center());
    EXPECT_TRUE(form->LBReadOnly2->isVisibleTo(form->LVPanel));
}

TEST_F(DocumentManagerTest, ShowDocumentHandsTheDocumentToTheOpenerOnce)
{
    InstallDatabaseType();
    QStringList opened;
    // The double notes the path instead of starting a program. Its flag parameter is ignored.
    SetADCOpenProc([&opened](const QString& Target, bool) { opened.append(Target); });
    TADCMan* form = ObjectManager(B1);
    form->DocTreeView->SetSelected(Child(Child(Root(*form), MessageText(2857)), u"Report"_s));
    ASSERT_TRUE(form->BTExplorer->isEnabled());
    form->BTExplorer->click();
    ASSERT_EQ(opened.size(), 1);
    // The document is held in the database, so the opener gets a file written for the purpose. Its
    // contents are compared to make sure the data arrived there before the opener was called.
    QFile copy(opened[0]);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("Report"));
    form->BTExplorerPreview->click();
    // The button on the preview page takes the same way: one more call, and not two.
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(DocumentManagerTest, SaveDocumentUnderWritesTheDataAndNamesTheFile)
{
    InstallDatabaseType();
    TADCMan* form = ObjectManager(B1);
    TKolvexTreeNode* report = Child(Child(Root(*form), MessageText(2857)), u"Report"_s);
    ASSERT_NE(report, nullptr);
    form->DocTreeView->SetSelected(report);
    ASSERT_TRUE(form->BTSaveAs->isEnabled());
    const QString target = TestFolder + u"copy.txt"_s;
    TModalDialogDriver driver;
    // Two dialogs follow each other, and the driver answers them in the order of these calls:
    // first the file dialog, then the message that names the saved file.
    driver.Expect([this](QWidget* dialog, const TModalDialogRecord&) { ChooseInFileDialog(dialog, TestFolder, u"copy.txt"_s); });
    QString saved;
    driver.Expect([&saved](QWidget* dialog, const TModalDialogRecord& record) {
        saved = record.Text;
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, MessageText(1651)));
    });
    form->BTSaveAs->click();
    // The message has to carry the full path chosen in the dialog, so the expected text is built
    // from the same target.
    EXPECT_EQ(TModalDialogDriver::Compact(saved), TModalDialogDriver::Compact(GetResMessageFmt(1736, {target})));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Report"));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(DocumentManagerTest, ThePreviewNamesThePicturePixelUnderThePointer)
{
    InstallDatabaseType();
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    {
        // The block closes the buffer before the bytes are used.
        QBuffer buffer(&png);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
        ASSERT_TRUE(image.save(&buffer, "PNG"));
    }
    TADCObjects owner;
    owner.PRJID = u"P00001"_s;
    owner.INVID = InvID(B2);
    Database()->DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
    Database()->DOCUMENTS_GetADCObjects(owner);
    auto picture = std::make_unique<TADCObject>();
    picture->ADC_TYPE = u"PNG"_s;
    picture->ADC_NAME = u"Core"_s;
    picture->ADC_PRJID = owner.PRJID;
    picture->ADC_INVID = owner.INVID;
    picture->ADC_DATETIME = QDateTime(QDate(2026, 1, 2), QTime(9, 0));
    picture->ADC_DATA = std::make_unique<TKolvexStream>(png);
    picture->ADC_SIZE = qint32(png.size());
    Database()->DOCUMENTS_AddDocument(*picture, true);
    owner.AddDocumentTreeEntry(owner.DocumentTree->GetRootEntry(), owner.Add(std::move(picture)));
    Database()->DOCUMENTS_HandleStructure(owner.NewDocTree ? tecmd_insert : tecmd_update, owner);

    TADCMan* form = ObjectManager(B2);
    // The size is fixed so that the positions below can be worked out: the factor is the smaller
    // of 200/40 = 5 and 120/20 = 6. The picture then covers 200 by 100 pixels and leaves 20 in
    // height, 10 above and 10 below.
    form->PreviewMonitor->setFixedSize(200, 120);
    form->show();
    form->PreviewPage->setCurrentWidget(form->TabPreview);
    form->DocTreeView->SetSelected(Child(Child(Root(*form), MessageText(2857)), u"Core"_s));
    // repaint draws at once, and drawing is what sets PreviewWorld. Before the first paint there
    // is no mapping from widget to picture pixels.
    form->PreviewMonitor->repaint();
    ProcessEvents();
    ASSERT_NE(form->PreviewWorld, nullptr);
    EXPECT_TRUE(form->LBPosition->isVisibleTo(form));
    // The text names the picture's width and height first, then the position. It is built from the
    // message texts, so it holds for the language the test runs in.
    const auto label = [](int x, int y) -> QString {
        return MessageText(1050) + u": 40  "_s + MessageText(1051) + u": 20    "_s + MessageText(1256) + u"  X: "_s +
               QString::number(x) + u"  Y: "_s + QString::number(y);
    };
    // The picture fitted and centred: 5 pixels per picture pixel, 10 pixels free above and below.
    const struct {
        QPoint At;
        int X, Y;
    } points[] = {
        {{100, 60}, 20, 10}, {{0, 10}, 0, 0}, {{199, 109}, 40, 20}, {{100, 0}, 20, 0}, {{100, 119}, 20, 20},
        {{-30, 500}, 0, 20}, {{500, -40}, 40, 0},
    };
    for (const auto& p : points) {
        // The position is taken back through the fit, rounded and limited to the picture. (100,60)
        // gives 100/5 = 20 and (60-10)/5 = 10; (199,109) gives 39.8 and 19.8, rounded to 40 and
        // 20. A pointer beyond the edge stays on it: (-30,500) gives 0 and 20.
        form->PreviewMonitorMouseMove(p.At);
        EXPECT_EQ(form->LBPosition->text(), label(p.X, p.Y)) << p.At.x() << ',' << p.At.y();
    }
    // A pointer move over the paint box.
    QMouseEvent move(QEvent::MouseMove, QPointF(50, 35), form->PreviewMonitor->mapToGlobal(QPointF(50, 35)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // The same calculation reached through a real event: 50/5 = 10 and (35-10)/5 = 5. It proves
    // that the paint box passes its moves on, which the direct calls above do not.
    QCoreApplication::sendEvent(form->PreviewMonitor, &move);
    EXPECT_EQ(form->LBPosition->text(), label(10, 5));
    // Without "Update preview" nothing is drawn and the label goes.
    form->CBPreview->click();
    // The label is emptied and hidden with the preview. PreviewWorld goes too, so a later move
    // cannot be mapped with the scale of a picture no longer shown.
    form->PreviewMonitor->repaint();
    EXPECT_EQ(form->PreviewWorld, nullptr);
    EXPECT_FALSE(form->LBPosition->isVisibleTo(form));
    EXPECT_TRUE(form->LBPosition->text().isEmpty());
    // A stored PDF: its first page is the picture.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
        // Writer, painter and buffer end with the block in reverse order: the painter finishes the
        // page, then the writer its file, then the buffer closes. Only after that is pdf a
        // complete document.
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        painter.drawText(100, 100, u"Core log"_s);
    }
    StoreDocument(B2, u"Core log"_s, u"PDF"_s, pdf);
    // The first manager read its archive before the PDF was stored, so a second one is opened to
    // find it.
    TADCMan* second = ObjectManager(B2);
    second->PreviewMonitor->setFixedSize(200, 120);
    second->show();
    second->PreviewPage->setCurrentWidget(second->TabPreview);
    TKolvexTreeNode* log = Child(Child(Root(*second), MessageText(2857)), u"Core log"_s);
    ASSERT_NE(log, nullptr);
    second->DocTreeView->SetSelected(log);
    second->PreviewMonitor->repaint();
    ProcessEvents();
    EXPECT_NE(second->PreviewWorld, nullptr);
    EXPECT_TRUE(second->BTExplorerPreview->isVisibleTo(second->TabPreview));
    // The size in pixels depends on how the page is rendered, so only the beginning of the label
    // is compared.
    EXPECT_TRUE(second->LBPosition->text().startsWith(MessageText(1050) + u": "_s)) << second->LBPosition->text().toStdString();
    second->hide();
    // A document without picture: an empty label.
    form->CBPreview->click();
    // The click above has switched the preview on again, so the empty label here comes from the
    // folder having no picture and not from the box.
    form->DocTreeView->SetSelected(Child(Root(*form), MessageText(2857)));
    form->PreviewMonitor->repaint();
    EXPECT_TRUE(form->LBPosition->text().isEmpty());
}

TEST_F(DocumentManagerTest, AnEditInTheDesktopsProgramIsTakenBackWhenTheUserFinished)
{
    InstallDatabaseType();
    QStringList opened;
    SetADCOpenProc([&opened](const QString& Target, bool) { opened.append(Target); });
    TADCMan* form = ObjectManager(B1);
    form->show();
    ProcessEvents();
    TKolvexTreeNode* folder = Child(Root(*form), MessageText(2857));
    TKolvexTreeNode* report = Child(folder, u"Report"_s);
    ClickNode(*form, report);
    // The button writes the stored document to a file, hands it to the opener and remembers the
    // file's name and time, so that a change can be found when the selection is about to move.
    form->BTOLE->click();
    ASSERT_EQ(opened.size(), 1);
    const QString copy = opened[0];
    EXPECT_EQ(form->OLEFileName, copy);
    // The file is opened twice when a time is given: the write changes the modification time, so
    // the wanted one is set afterwards on a file that has been closed and opened again.
    const auto write = [&copy](const QByteArray& Bytes, const QDateTime& Time) {
        QFile file(copy);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(Bytes);
        file.close();
        if (Time.isValid()) {
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(Time, QFileDevice::FileModificationTime));
        }
    };
    const auto answer = [](const QString& Caption) {
        // The caption is captured by value, because the handler runs later, when the argument of
        // the outer lambda no longer exists.
        return [Caption](QWidget* dialog, const TModalDialogRecord&) {
            ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, Caption)) << Caption.toStdString();
        };
    };
    // The same size and time, other bytes: found by the content.
    write(QByteArray("Rxport"), form->OLEFileAge);
    {
        TModalDialogDriver driver;
        // Still editing keeps the selection.
        driver.Expect(answer(MessageText(15502)));
        // Leaving the document leads to the question whether the edit is finished. "Rxport" has
        // six bytes like "Report" and carries the remembered time, so neither size nor time can
        // give the change away.
        ClickNode(*form, folder);
        EXPECT_EQ(form->DocTreeView->Selected(), report);
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].Title, MessageText(2884));
        // Finished, then Cancel at the question of taking the changes back.
        driver.Expect(answer(MessageText(15501)));
        driver.Expect(answer(MsgDlgButtonCaption(mbCancel)));
        ClickNode(*form, folder);
        EXPECT_EQ(form->DocTreeView->Selected(), report);
        // The driver counts all dialogs since it was created: one from the first attempt and two
        // from this one. Cancel at the second question keeps the selection, the copy and the edit,
        // so the next attempt asks both again.
        ASSERT_EQ(driver.Records().size(), 3);
        EXPECT_EQ(driver.Records()[2].Text.simplified(), GetResMessageFmt(2883, {u"Report"_s}).simplified());
        // Finished, Yes: the new data in the database, the copy gone, the selection moves.
        driver.Expect(answer(MessageText(15501)));
        driver.Expect(answer(MsgDlgButtonCaption(mbYes)));
        ClickNode(*form, folder);
        EXPECT_EQ(form->DocTreeView->Selected(), folder);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
    // Read back from the database. The copy is removed only after the data has been taken over,
    // and the form forgets the document, so the next change of selection asks nothing.
    EXPECT_EQ(StoredData(u"Report"_s, B1), QByteArray("Rxport"));
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_EQ(form->OLEADCObject, nullptr);

    // Unchanged: finished editing asks nothing more and removes the copy.
    ClickNode(*form, Child(folder, u"Photo"_s));
    form->BTOLE->click();
    ASSERT_EQ(opened.size(), 2);
    {
        TModalDialogDriver driver;
        // One answer is arranged, so a second question would turn up among the unexpected dialogs.
        // An untouched copy has nothing to take back, yet it is still removed and the stored data
        // stay as they were.
        driver.Expect(answer(MessageText(15501)));
        ClickNode(*form, folder);
        EXPECT_EQ(driver.Records().size(), 1);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
    EXPECT_FALSE(QFile::exists(opened[1]));
    EXPECT_EQ(StoredData(u"Photo"_s, B1), QByteArray("Photo"));
}

TEST_F(DocumentManagerTest, AnEditedLinkedFileIsShownAgainAndNeverRemoved)
{
    InstallDatabaseType();
    QStringList opened;
    SetADCOpenProc([&opened](const QString& Target, bool) { opened.append(Target); });
    const QString linked = TestFolder + u"notes.txt"_s;
    {
        QFile file(linked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("short");
    }
    TADCMan* form = ObjectManager(B2);
    // With the preview off, the page does not prepare the file for display.
    form->CBPreview->setChecked(false);
    TADCObjects& list = *form->ADCColl.front();
    auto document = std::make_unique<TADCObject>();
    // The document is kept in memory and names its file in ADC_FILE. That makes it a linked one,
    // where the others in this test class hold their data in the database.
    document->ADC_ID = 700;
    document->ADC_TYPE = u"TXT"_s;
    document->ADC_NAME = u"Notes"_s;
    document->ADC_FILE = linked;
    document->ADC_DB = Database();
    list.AddDocumentTreeEntry(list.DocumentTree->GetRootEntry(), list.Add(std::move(document)));
    form->BuildPrimaryTree();
    form->show();
    ProcessEvents();
    TKolvexTreeNode* folder = Child(Root(*form), MessageText(2857));
    ClickNode(*form, Child(folder, u"Notes"_s));
    form->BTOLE->click();
    // The opener gets the linked file itself and not a copy. For this reason there is no data to
    // be taken back, and the file must not be deleted at the end of the edit.
    ASSERT_EQ(opened, QStringList{linked});
    {
        QFile file(linked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The new text is longer than the old one, so the size alone shows the change.
        file.write("a longer text");
    }
    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, MessageText(15501)));
    });
    ClickNode(*form, folder);
    // Only the end of the edit is asked: a linked file is nothing to take back.
    EXPECT_EQ(driver.Records().size(), 1);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(form->DocTreeView->Selected(), folder);
    QFile file(linked);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Read after the edit has ended: the file is still there with what the user wrote.
    EXPECT_EQ(file.readAll(), QByteArray("a longer text"));
}

TEST_F(DocumentManagerTest, EditGraphicOpensTheLayoutInTheGraphicsWindowAndClosesTheManager)
{
    InstallDatabaseType();
    // Stored before the manager starts, so that the modal form finds it when it loads. The type
    // KLO is what makes the button below offer the graphics window.
    StoreDocument(B1, u"Site layout"_s, u"KLO"_s, QByteArray("layout"));
    // The double takes the place of the graphics window. It is registered with the main window and
    // created by the program when the document is opened.
    Window->MethodHandler().AddMethod(CWT_GrfMain, MethodClassOf<TGraphicsDouble>(), CWS_NoModal, MTT_Both, 0, 0, 0);
    TGraphicsDouble::Loaded.clear();
    Select(*ObjectNode(B1));
    QString caption;
    TModalDialogDriver driver;
    driver.Expect([&caption](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TADCMan*>(dialog);
        ASSERT_NE(form, nullptr);
        // Switches the preview off before the layout is selected, so its made-up contents are not
        // drawn.
        form->CBPreview->click();
        TKolvexTreeNode* layout = Child(Child(Root(*form), MessageText(2857)), u"Site layout"_s);
        ASSERT_NE(layout, nullptr);
        form->DocTreeView->SetSelected(layout);
        caption = form->BTOLE->text();
        // The handler does not press a close button: this click has to close the modal manager by
        // itself. If it did not, StartOffered would not return.
        form->BTOLE->click();
    });
    ASSERT_TRUE(StartOffered(MessageText(2843)));
    EXPECT_EQ(caption, MessageText(2315));
    EXPECT_EQ(TGraphicsDouble::Loaded, QStringList{u"Site layout"_s});
    // The manager is gone and the graphics window open, in which the document arrived exactly
    // once.
    EXPECT_EQ(Window->FindMethodForm(CWT_ADCManager), nullptr);
    EXPECT_NE(Window->FindMethodForm(CWT_GrfMain), nullptr);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(DocumentManagerTest, TheDescriptionIsEditedAndStoredOnLeavingOrByApply)
{
    InstallSystemType();
    InstallDatabaseType();
    // The mask describes the form in which the description of a document is edited. Without one
    // for the table BHIMGD there would be no NOTE field to type into.
    TKClass_InputMaskRegistration* masks = SystemInputMaskRegistration();
    ASSERT_NE(masks, nullptr);
    // The mask of the description table in the system library, where masks are read from.
    masks->MaskFolder = Syslib();
    if (!masks->MaskFolder.endsWith(u'/'))
        masks->MaskFolder += u'/';
    AddTestMask(*masks, u"BHIMGD"_s, kmaskt_GeneralData, u"BHIMGD"_s, u"NOTE"_s);
    // Its edit enabled.
    TKOwned<TKClass_Mask> mask = TK_Kolvex::CreateRoot<TKClass_Mask>();
    // A second mask with the same descriptor is built here and saved under the same file name, so
    // it replaces the one from AddTestMask. The reload below makes the registration read the new
    // file.
    mask->SetDescriptor(u"BHIMGD"_s);
    mask->SetName(u"Image description"_s);
    mask->SetWidth(400);
    mask->SetHeight(200);
    auto* edit = static_cast<TKClass_MaskItem_Edit*>(
        mask->GetMaskPages()->AddPage()->GetMaskItems()->AddItem(ClassOf<TKClass_MaskItem_Edit>()));
    edit->SetBounds(8, 8, 150, 21);
    edit->SetFieldName(u"NOTE"_s);
    edit->SetValidationType(VNoV);
    edit->SetEnabled(true);
    // Enabled lets the test type into the field; required is what makes the empty entry fail at
    // the end of this test.
    edit->SetRequired(true);
    mask->SaveKolvexClassToFile(masks->MaskFolder + u"BHIMGD.KBM"_s);
    masks->ReloadKolvexMask(kmaskt_GeneralData, u"BHIMGD"_s);
    // The last argument names the description type. Through it the document belongs to the table
    // BHIMGD, where the note is stored.
    StoreDocument(B1, u"Core box"_s, u"TXT"_s, QByteArray("box"), u"BHIMG"_s);
    const auto storedNote = [this] {
        // No condition is needed, since this is the one document here whose description is stored.
        // Without a row the text is empty.
        return Text(u"SELECT NOTE FROM "_s + Table(u"ADC_BHIMGD"_s)).trimmed();
    };
    TADCMan* form = ObjectManager(B1);
    form->show();
    ProcessEvents();
    TKolvexTreeNode* folder = Child(Root(*form), MessageText(2857));
    TKolvexTreeNode* box = Child(folder, u"Core box"_s);
    ASSERT_NE(box, nullptr);
    ClickNode(*form, box);
    TADCManTabBar* bar = form->PreviewPage->PageBar();
    // The third page holds the description. Its editor is checked after the page has been opened.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    ASSERT_EQ(form->PreviewPage->currentWidget(), form->TabData);
    ASSERT_NE(form->EditNote, nullptr);
    const auto type = [form](const QString& Text) {
        // The field is looked up at each call, because the editor may be a new object after the
        // selection has changed. Selecting everything first makes the typed text replace the old
        // one.
        auto* edit = form->EditNote->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, Text);
    };
    // Leaving with No: not stored, the selection moves.
    type(u"first"_s);
    {
        TModalDialogDriver driver;
        // The question names Yes as the default, and the handler answers No: the selection moves
        // and the typed text is dropped, so the table still has no note.
        driver.Expect([](QWidget* dialog, const TModalDialogRecord& record) {
            EXPECT_EQ(record.Title, MessageText(2877));
            EXPECT_EQ(record.DefaultButton, MsgDlgButtonCaption(mbYes));
            ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, MsgDlgButtonCaption(mbNo)));
        });
        ClickNode(*form, folder);
        EXPECT_EQ(driver.Records().size(), 1);
    }
    EXPECT_EQ(form->DocTreeView->Selected(), folder);
    EXPECT_EQ(storedNote(), QString());
    // Apply stores without a question.
    ClickNode(*form, box);
    ASSERT_NE(form->EditNote, nullptr);
    type(u"second"_s);
    {
        TModalDialogDriver driver;
        form->BTUeb->click();
        // Apply is itself the user's consent, so it writes without a dialog and the page stays
        // open on the same document.
        EXPECT_TRUE(driver.Records().isEmpty());
    }
    EXPECT_EQ(storedNote(), u"second"_s);
    // Leaving with Yes stores.
    type(u"third"_s);
    {
        TModalDialogDriver driver;
        // The text typed here comes on top of the one stored by Apply, so it counts as a change
        // again and leaving asks.
        driver.ExpectClick(MsgDlgButtonCaption(mbYes));
        ClickNode(*form, folder);
        EXPECT_EQ(driver.Records().size(), 1);
    }
    EXPECT_EQ(storedNote(), u"third"_s);
    // A required entry left empty fails the syntax check: selection and page stay.
    ClickNode(*form, box);
    ASSERT_NE(form->EditNote, nullptr);
    type(u"x"_s);
    {
        auto* edit = form->EditNote->findChild<QLineEdit*>();
        // A letter is typed and removed again. That leaves the field changed and empty, so leaving
        // has something to check and the required field fails.
        QTest::keyClick(edit, Qt::Key_Backspace);
        ASSERT_TRUE(edit->text().isEmpty());
    }
    QString shown;
    {
        TModalDialogDriver driver;
        driver.Expect([&shown](QWidget* dialog, const TModalDialogRecord& record) {
            shown = record.Text;
            // The first button of whatever message appears is pressed, since the outcome matters
            // and not its wording: the node, the page and the stored note all stay.
            ASSERT_FALSE(record.Buttons.isEmpty());
            ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, record.Buttons.first()));
        });
        ClickNode(*form, folder);
    }
    EXPECT_EQ(form->DocTreeView->Selected(), box);
    EXPECT_EQ(form->PreviewPage->currentWidget(), form->TabData);
    EXPECT_EQ(storedNote(), u"third"_s);
}

// ---- The archive dialogs

TEST_F(DocumentManagerTest, TheEnclosedObjectsDialogSetsItsBoxesByLevel)
{
    // The three boxes stand for projects, objects and measuring points. A level can enclose only
    // what lies below it: the database all three, a project the last two, an object the points.
    // The topmost box that applies is checked and locked, so one kind is always chosen.
    const struct {
        TADC_TreeEntryType Level;
        bool Checked[3];
        bool Enabled[3];
    } cases[] = {
        {AdcTet_Database, {true, true, true}, {false, true, true}},
        {AdcTet_Project, {false, true, true}, {false, false, true}},
        {AdcTet_Location, {false, false, true}, {false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Level));
        QList<bool> checked;
        QList<bool> enabled;
        TModalDialogDriver driver;
        // The captures by reference are sound because the dialog is modal: the handler has run
        // before ADCSubParamsDialog returns.
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* form = qobject_cast<TDlg_ADCSubParams*>(dialog);
            ASSERT_NE(form, nullptr);
            for (QCheckBox* box : {form->CBProjects, form->CBObjects, form->CBMesPoints}) {
                checked.append(box->isChecked());
                enabled.append(box->isEnabled());
            }
            EXPECT_TRUE(form->RBWithDocuments->isChecked());
            ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, MessageText(1651)));
        });
        // The values passed in are the opposite of what comes back. All three boxes are handed
        // over as false and all as true, yet the dialog opens with the boxes of its level and the
        // choice of objects with documents.
        bool sub1 = false, sub2 = false, sub3 = false, all = true;
        EXPECT_TRUE(ADCSubParamsDialog(c.Level, sub1, sub2, sub3, all, QPoint(300, 300)));
        EXPECT_EQ(checked, (QList<bool>{c.Checked[0], c.Checked[1], c.Checked[2]}));
        EXPECT_EQ(enabled, (QList<bool>{c.Enabled[0], c.Enabled[1], c.Enabled[2]}));
        EXPECT_EQ((QList<bool>{sub1, sub2, sub3}), (QList<bool>{c.Checked[0], c.Checked[1], c.Checked[2]}));
        EXPECT_FALSE(all);
    }
    // Cancel answers false but hands back the boxes and the choice.
    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TDlg_ADCSubParams*>(dialog);
        ASSERT_NE(form, nullptr);
        form->CBMesPoints->click();
        form->RBAll->click();
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, MessageText(1652)));
    });
    // Sub2 goes in as false and comes back true, because the dialog starts from the level's own
    // boxes, all three checked for a database. The click in the handler then unchecks the
    // measuring points, so sub3 turns false. A caller that must not change its settings on Cancel
    // has to keep copies.
    bool sub1 = true, sub2 = false, sub3 = true, all = false;
    EXPECT_FALSE(ADCSubParamsDialog(AdcTet_Database, sub1, sub2, sub3, all, QPoint(300, 300)));
    EXPECT_TRUE(sub1);
    EXPECT_TRUE(sub2);
    EXPECT_FALSE(sub3);
    EXPECT_TRUE(all);
}


TEST_F(DocumentManagerTest, NewDocumentFilesTheWizardsDocumentsBelowTheSelectedFolder)
{
    InstallDatabaseType();
    // The wizard shows the description of the new document as well, so the type needs a mask. An
    // empty one with a size is enough here, as no field is filled in.
    TKClass_InputMaskRegistration* masks = SystemInputMaskRegistration();
    ASSERT_NE(masks, nullptr);
    masks->MaskFolder = Syslib();
    if (!masks->MaskFolder.endsWith(u'/'))
        masks->MaskFolder += u'/';
    AddTestMask(*masks, u"BHIMGD"_s, kmaskt_GeneralData, u"BHIMGD"_s, u"NOTE"_s);
    TKOwned<TKClass_Mask> mask = TK_Kolvex::CreateRoot<TKClass_Mask>();
    mask->SetDescriptor(u"BHIMGD"_s);
    mask->SetWidth(400);
    mask->SetHeight(200);
    mask->SaveKolvexClassToFile(masks->MaskFolder + u"BHIMGD.KBM"_s);
    masks->ReloadKolvexMask(kmaskt_GeneralData, u"BHIMGD"_s);
    TADCMan* form = ObjectManager(B1);
    TKolvexTreeNode* folder = Child(Root(*form), MessageText(2857));
    ASSERT_NE(folder, nullptr);
    ClickNode(*form, folder);
    ASSERT_TRUE(form->BTNewDoc->isEnabled());
    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* wizard = qobject_cast<TDlgAddADC*>(dialog);
        ASSERT_NE(wizard, nullptr);
        // This choice makes a document without a file, so the wizard needs only a name. The first
        // OK leads to the description page, the second ends the wizard.
        wizard->RBNull->click();
        wizard->EdName->setText(u"Core box"_s);
        wizard->ButtonOK->click();
        wizard->ButtonOK->click();
    });
    form->BTNewDoc->click();
    EXPECT_EQ(driver.Records().size(), 1);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    // The new document becomes the last child of the selected folder and is selected in turn. The
    // folder node itself is still the one found before, so the tree was extended and not built
    // anew.
    EXPECT_EQ(Captions(folder), (QStringList{u"Report"_s, u"Photo"_s, u"Core box"_s}));
    TKolvexTreeNode* added = Child(folder, u"Core box"_s);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(form->DocTreeView->Selected(), added);
    TADCObjects* target = form->LinkTargetOfNode(folder);
    ASSERT_NE(target, nullptr);
    // The mark is clear although the tree has just grown, since document and structure are written
    // together. If it stayed set, closing would store the tree a second time.
    EXPECT_FALSE(target->DocTreeChange) << "the tree is stored with the document";
    const TADCTreeEntry* entry = form->NodeEntry(added);
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->PToADCObject, nullptr);
    EXPECT_EQ(entry->PToADCObject->ADC_TYPE, u"NULL"_s);
    // The new entry hangs below the entry of the folder, not just its node below the folder's
    // node. Stored trees are rebuilt from these parent ids.
    EXPECT_EQ(entry->ParentID, form->NodeEntry(folder)->EntryID);
    // Stored with the tree at once: a new load finds it in the folder while the first manager
    // is still open.
    TADCMan* again = ObjectManager(B1);
    EXPECT_EQ(Captions(Child(Root(*again), MessageText(2857))), (QStringList{u"Report"_s, u"Photo"_s, u"Core box"_s}));
}

TEST_F(DocumentManagerTest, TheRegistrationDialogRegistersATypeOnce)
{
    InstallSystemType();
    // The dialog works on the database, which has no registered type yet: the type comes from the
    // system alone, so the available list has one line and the registered list none.
    Database()->DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
    QStringList available;
    QStringList registered;
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TDlgAddADCReg*>(dialog);
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->LVAvailable->count(), 1);
        EXPECT_EQ(form->LVRegistered->count(), 0);
        form->LVAvailable->setCurrentRow(0);
        // Registering adds the type to the right list but leaves it on the left, which is why it
        // can be chosen a second time below.
        form->BTRegister->click();
        for (int i = 0; i < form->LVAvailable->count(); ++i)
            available.append(form->LVAvailable->item(i)->text());
        for (int i = 0; i < form->LVRegistered->count(); ++i)
            registered.append(form->LVRegistered->item(i)->text());
        // Again, once the driver is free for the message: already registered.
        QTimer::singleShot(0, form, [form] {
            // Runs from the event loop after the handler has returned. The second registration
            // opens a message, and its answer is the driver's next one, arranged after this
            // handler.
            form->BTRegister->click();
            form->ButtonClose->click();
        });
    });
    driver.ExpectClick(MessageText(1651));
    ShowDocumentRegistrationDialog(Database(), {});
    EXPECT_EQ(available, QStringList{u"Borehole image"_s});
    EXPECT_EQ(registered, QStringList{u"Borehole image"_s});
    // Two dialogs in all: the registration itself and the message that the type is already
    // registered. The lists were copied while the form existed.
    ASSERT_EQ(driver.Records().size(), 2);
    EXPECT_EQ(driver.Records()[1].Text.simplified(), MessageText(2851).simplified());
    // The type has moved into the database's definitions, from which managers opened later draw
    // their working state.
    EXPECT_TRUE(Database()->DatabaseOTD().HasObjectType(u"BHIMG"_s));
    // A limit to other types offers none.
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TDlgAddADCReg*>(dialog);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->LVAvailable->count(), 0);
        EXPECT_EQ(form->LVRegistered->count(), 1);
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, MessageText(1659)));
    });
    // The second argument limits what may be registered. BHIMG is not among the names, so it is
    // not offered, but it still appears as registered.
    ShowDocumentRegistrationDialog(Database(), {u"OTHER"_s});
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(DocumentManagerTest, TheAliasDialogWritesEveryRowAtOnceAndReloadsTheAliases)
{
    Database()->DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
    const QString table = Table(u"ADC_ADCALIAS"_s);
    // The row with id 7 fixes the numbering: the next free id is 8, under which the new alias is
    // looked up at the end.
    Run(u"INSERT INTO "_s + table + u" (ALIAS_ID, ALIAS_NAME, ALIAS_TEXT) VALUES (7, 'OLD', '/data/old')"_s);
    // The aliases are kept in memory, so they have to be read again after a row was inserted with
    // plain SQL.
    Database()->DOCUMENTS_GetADCAliasNames();
    TModalDialogDriver driver;
    QString realName;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TDLG_ADC_EditAliasNames*>(dialog);
        ASSERT_NE(form, nullptr);
        ASSERT_NE(form->EditGrid, nullptr);
        // A new row: the next free id, written at once.
        form->SBInsert->click();
        // The grid moves its focus to the row it has just inserted. Column 0 is the id and stays
        // as the program set it; 1 and 2 take the name and the folder.
        TKClass_Record* record = form->EditGrid->FocusedKolvexRecord();
        ASSERT_NE(record, nullptr);
        record->SetValue(1, u"DOCS"_s);
        record->SetValue(2, u"/data/docs"_s);
        // The record is marked as changed by hand, because the values were set in the record and
        // not typed into the grid. Posting then writes it.
        record->SetRecordState(trst_update);
        form->EditGrid->PostDataEdit();
        // Asked while the dialog is still open: $DOCS$ can be resolved only if the aliases were
        // read again right after the row was written. "$DOCS$/a.pdf" becomes "/data/docs/a.pdf".
        realName = Database()->DOCUMENTS_GetADCRealFileName(u"$DOCS$/a.pdf"_s);
        // The old row deleted in the database as soon as the grid deletes it.
        for (qsizetype i = 0; i < form->AliasTab->GetRecordCount(); ++i)
            if (form->AliasTab->GetRecord(i)->GetValue(0).trimmed() == u"7"_s)
                form->EditGrid->SetFocusedKolvexRecordIndex(qint32(i));
        // Makes sure that the loop above has found the old row before it is deleted; otherwise the
        // new one might go.
        ASSERT_EQ(form->EditGrid->FocusedKolvexRecord()->GetValue(1).trimmed(), u"OLD"_s);
        // The deletion asks for confirmation in a dialog of its own. It is started after this
        // handler has returned, so that the driver can answer it with the next handler.
        QTimer::singleShot(0, form, [form] {
            form->SBDelete->click();
            form->ButtonClose->click();
        });
    });
    // The grid's own confirmation of a deletion.
    QString confirmation;
    driver.Expect([&confirmation](QWidget* dialog, const TModalDialogRecord& record) {
        confirmation = record.Text;
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, MsgDlgButtonCaption(mbYes)));
    });
    ShowAliasNamesDialog(Database());
    EXPECT_EQ(driver.Records().size(), 2) << confirmation.toStdString();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(Text(u"SELECT ALIAS_NAME || '=' || ALIAS_TEXT FROM "_s + table + u" WHERE ALIAS_ID = 8"_s), u"DOCS=/data/docs"_s);
    // The row is gone from the table and its alias from memory, so a file name that still used
    // $OLD$ would not be resolved any more.
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM "_s + table + u" WHERE ALIAS_ID = 7"_s), 0);
    EXPECT_EQ(realName, u"/data/docs/a.pdf"_s);
    EXPECT_FALSE(Database()->ADCAliasNames().HasAlias(u"$OLD$"_s));
}

// ---- Editing the folder trees.

// The texts of the first column of a query's rows.
QStringList Column(TPJO_Database& Db, const QString& Sql)
{
    // Returns rows in the order the query gives them. A failed query is reported and yields an
    // empty list, so the comparison that follows fails as well.
    QSqlQuery query(Db.ADOConnection()->Database());
    EXPECT_TRUE(query.exec(Sql)) << query.lastError().text().toStdString() << ' ' << Sql.toStdString();
    QStringList values;
    while (query.next())
        values.append(query.value(0).toString());
    return values;
}

// Adds what the tests on changing a tree need: shortcuts for making, dragging and reading nodes,
// and the look into the database. The Stored helpers go through a new manager, so they show what a
// user would find on opening the archive again.
class DocumentEditingTest : public DocumentManagerTest {
protected:
    TKolvexTreeNode* RootFolder(TADCMan& Form) { return Child(Root(Form), MessageText(2857)); }
    // The captions of the root folder as a new manager reads them from the database.
    QStringList StoredCaptions(qint32 LocID, const QString& Folder = QString())
    {
        // Each call opens one more manager and leaves it in Forms until the end of the test. With
        // a folder name the captions come from that child of the root folder.
        TADCMan* again = ObjectManager(LocID);
        TKolvexTreeNode* node = RootFolder(*again);
        if (!Folder.isEmpty())
            node = Child(node, Folder);
        return Captions(node);
    }
    QStringList DocumentNames(qint32 LocID)
    {
        // Asks the tables directly and joins the links to the documents, so a document counts only
        // if both rows exist. Sorted by name, the result does not depend on the tree.
        return Column(*Database(), u"SELECT D.ADC_NAME FROM "_s + Table(u"ADC_ADCDATA"_s) + u" D INNER JOIN "_s +
                                       Table(u"ADC_ADCLINK"_s) + u" L ON L.ADC_ID = D.ADC_ID WHERE L.INVID = '"_s +
                                       InvID(LocID) + u"' ORDER BY D.ADC_NAME"_s);
    }
    // A folder below the node, made through "New folder" and named as a user names it.
    TKolvexTreeNode* NewFolder(TADCMan& Form, TKolvexTreeNode* Parent, const QString& Name)
    {
        Form.DocTreeView->SetSelected(Parent);
        // The button works on the selected node and leaves the new folder selected, which is how
        // its node is found. The name is then passed to the handler that receives a finished
        // caption edit, without typing it.
        Form.BTNewFolder->click();
        TKolvexTreeNode* node = Form.DocTreeView->Selected();
        Form.DocTreeViewEdited(node, Name);
        return node;
    }
    // The point of a node in the tree's viewport.
    static QPoint At(TADCMan& Form, TKolvexTreeNode* Node)
    {
        // Scrolling comes first, as the rectangle is relative to the visible part of the tree. The
        // point is valid until the tree scrolls or changes, so it is taken anew for each drop.
        Form.DocTreeView->scrollToItem(Node);
        return Form.DocTreeView->visualItemRect(Node).center();
    }
    void Drag(TADCMan& Form, TKolvexTreeNode* Dragged, TKolvexTreeNode* Target)
    {
        // The drop takes the selected node as the one being dragged; the source passed along only
        // tells the tree from the folder list. No mouse movement is simulated.
        Form.DocTreeView->SetSelected(Dragged);
        Form.DocTreeViewDragDrop(Form.DocTreeView, At(Form, Target));
    }
    static QList<quint32> SortIDs(TADCMan& Form, TKolvexTreeNode* Parent)
    {
        // The sort ids of the children in displayed order. Ascending numbers mean that a tree
        // loaded from the database will come up in the order now on the screen.
        QList<quint32> ids;
        for (int i = 0; i < Parent->Count(); ++i)
            ids.append(Form.NodeEntry(Parent->Item(i))->SortID);
        return ids;
    }
};

TEST_F(DocumentEditingTest, FoldersAndDocumentsAreNamedAsTheUserTypesThem)
{
    InstallDatabaseType();
    TADCMan* form = ObjectManager(B1);
    form->show();
    TKolvexTreeNode* root = RootFolder(*form);
    ASSERT_NE(root, nullptr);
    // "New folder" names the folder at once: the caption is in edit mode.
    form->DocTreeView->SetSelected(root);
    form->BTNewFolder->click();
    TKolvexTreeNode* folder = form->DocTreeView->Selected();
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->Text(), MessageText(2897));
    EXPECT_EQ(folder->ImageIndex(), 129);
    EXPECT_EQ(form->NodeEntry(folder)->ParentID, form->NodeEntry(root)->EntryID);
    EXPECT_TRUE(form->ADCColl.front()->DocTreeChange);
    const auto openEditor = [form]() -> QLineEdit* {
        // Only a visible field counts. An editor that has been closed can still be a child of the
        // viewport until Qt deletes it.
        for (QLineEdit* edit : form->DocTreeView->viewport()->findChildren<QLineEdit*>())
            if (edit->isVisible())
                return edit;
        return nullptr;
    };
    QLineEdit* editor = openEditor();
    ASSERT_NE(editor, nullptr) << "the caption is edited";
    // Blanks only: the word "untitled" of the user's language in brackets.
    editor->setText(u"   "_s);
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor hands over its text when it is closed, and its deletion waits for the event loop.
    // The events are processed before the caption is read.
    ProcessEvents();
    EXPECT_EQ(folder->Text(), u'[' + MessageText(1042) + u']');
    EXPECT_EQ(form->NodeEntry(folder)->EntryName, folder->Text());
    // F2 renames again; blanks at the end go.
    form->DocTreeView->setFocus();
    // The key goes to the tree, so the focus is put back there first. The blanks behind "Logs"
    // must be missing both in the caption and in the entry that gets stored.
    QTest::keyClick(form->DocTreeView, Qt::Key_F2);
    editor = openEditor();
    ASSERT_NE(editor, nullptr);
    editor->setText(u"Logs  "_s);
    QTest::keyClick(editor, Qt::Key_Return);
    ProcessEvents();
    EXPECT_EQ(folder->Text(), u"Logs"_s);
    EXPECT_EQ(form->NodeEntry(folder)->EntryName, u"Logs"_s);

    // A document: the same text writes nothing, a refused update keeps the old name, another
    // text writes only ADC_NAME.
    TKolvexTreeNode* report = Child(root, u"Report"_s);
    ASSERT_NE(report, nullptr);
    TADCObject* document = form->NodeEntry(report)->PToADCObject;
    const QString data = Table(u"ADC_ADCDATA"_s);
    // The row is joined into one text to compare all columns at once. COALESCE is needed because
    // in SQL a single NULL would make the whole joined text NULL.
    const QString row = u"SELECT ADC_TYPE || '|' || COALESCE(ADC_FILE, '') || '|' || COALESCE(ADC_SIZE, '') || '|' || "
                        u"COALESCE(ADC_DATE, '') || '|' || ADC_NAME FROM "_s + data + u" WHERE ADC_ID = "_s +
                        QString::number(document->ADC_ID);
    const QString before = Column(*Database(), row).value(0);
    Run(u"CREATE TRIGGER refuse_rename BEFORE UPDATE ON "_s + data + u" BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    // The trigger refuses any update of the table, so the absence of an error proves that an
    // unchanged name is not written at all.
    form->DocTreeViewEdited(report, u"Report"_s);
    EXPECT_TRUE(Exceptions.isEmpty()) << "nothing is written";
    form->DocTreeViewEdited(report, u"Site report"_s);
    // The update fails once; the node, the document and the change mark have to stay as they were,
    // or the tree would show a name the database does not have.
    EXPECT_EQ(Exceptions.size(), 1);
    Exceptions.clear();
    EXPECT_EQ(report->Text(), u"Report"_s);
    EXPECT_EQ(document->ADC_NAME, u"Report"_s);
    EXPECT_FALSE(form->ADCColl.front()->DocNameChange);
    Run(u"DROP TRIGGER refuse_rename"_s);
    document->ADC_SIZE = 0;   // as after a reload that left the data out
    form->DocTreeViewEdited(report, u"Site report "_s);
    EXPECT_EQ(report->Text(), u"Site report"_s);
    EXPECT_TRUE(form->ADCColl.front()->DocNameChange);
    QString expected = before;
    // The expected row is the old one with the name exchanged. The size stored in it must survive,
    // although the document in memory says 0 by now: writing all fields would have lost it.
    expected.replace(u"|Report"_s, u"|Site report"_s);
    EXPECT_EQ(Column(*Database(), row).value(0), expected) << "only the name changes";

    // Renaming is refused where the node may not change.
    const struct {
        const char* Name;
        bool StructureReadOnly;
        const char* Node;
        bool Allowed;
    } cases[] = {
        {"writable folder", false, "Logs", true},
        {"writable document", false, "Photo", true},
        {"the root folder", false, "root", true},
        {"the target node", false, "target", false},
        {"folder, structure read-only", true, "Logs", false},
        {"document, structure read-only", true, "Photo", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        form->FolderStructureReadOnly = c.StructureReadOnly;
        const QByteArray name(c.Node);
        TKolvexTreeNode* node = name == "target" ? Root(*form) : name == "root" ? root : Child(root, QString::fromLatin1(c.Node));
        ASSERT_NE(node, nullptr);
        // The answer decides whether the caption editor opens. The target node stands for the
        // object itself and cannot be renamed here; a read-only folder structure locks the folders
        // but not the documents, whose names are no part of the tree.
        EXPECT_EQ(form->DocTreeViewEditing(node), c.Allowed);
    }
    form->FolderStructureReadOnly = false;
}

TEST_F(DocumentEditingTest, DeletingRemovesDocumentsFromTheDatabaseAndTheStoredTree)
{
    InstallDatabaseType();
    AddDocument(B1, u"Log 1"_s);
    AddDocument(B1, u"Log 2"_s);
    AddDocument(B1, u"Log 3"_s);
    TADCMan* form = ObjectManager(B1);
    TKolvexTreeNode* root = RootFolder(*form);
    // The tree built here: the root folder holds Report, Photo, Empty and Logs; Logs holds Deep
    // and Log 1; Deep holds Log 2 and Log 3. The counts in the questions below follow from it.
    TKolvexTreeNode* empty = NewFolder(*form, root, u"Empty"_s);
    TKolvexTreeNode* logs = NewFolder(*form, root, u"Logs"_s);
    TKolvexTreeNode* deep = NewFolder(*form, logs, u"Deep"_s);
    Drag(*form, Child(root, u"Log 1"_s), logs);
    Drag(*form, Child(root, u"Log 2"_s), deep);
    Drag(*form, Child(root, u"Log 3"_s), deep);
    ASSERT_EQ(Captions(deep), (QStringList{u"Log 2"_s, u"Log 3"_s}));

    // A document in use is not deleted.
    Window->MethodHandler().AddMethod(CWT_MESEditor, MethodClassOf<TDocumentUser>(), CWS_NoModal, MTT_DB, 0, 0, 0);
    Window->ShowKolvexMethod(CWT_MESEditor, -1, nullptr, {}, nullptr, ewpt_Ignore, {});
    ProcessEvents();
    TKolvexTreeNode* photo = Child(root, u"Photo"_s);
    // The helper form now claims the photo. The id is read from the node's document, since nothing
    // here knows it beforehand.
    TDocumentUser::UsedID = form->NodeEntry(photo)->PToADCObject->ADC_ID;
    form->DocTreeView->SetSelected(photo);
    {
        TModalDialogDriver driver;
        driver.ExpectClick(MessageText(1651));
        // The handler is called directly. Use by another method is checked before the question, so
        // a message appears and no question is recorded.
        form->BTDelClick();
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].Text.simplified(),
                  FormatMessagePattern(MessageText(2905), {u"Photo"_s, MessageText(2315)}).simplified());
        EXPECT_EQ(driver.Records()[0].Title, MessageText(1086));
    }
    TDocumentUser::UsedID = -1;
    EXPECT_TRUE(Progress.Questions.isEmpty());
    // No keeps it; Yes deletes it from the database and from the stored tree.
    Progress.QueueAnswer(mrNo);
    // The question goes to the progress double, which records it and gives the queued answer. No
    // is its default button, so a deletion takes a deliberate choice.
    form->BTDelClick();
    ASSERT_EQ(Progress.Questions.size(), 1);
    EXPECT_EQ(Progress.Questions[0].Msg, FormatMessagePattern(MessageText(2874), {u"Photo"_s}));
    EXPECT_EQ(Progress.Questions[0].DefaultButton, mbNo);
    EXPECT_NE(Child(root, u"Photo"_s), nullptr);
    Progress.QueueAnswer(mrYes);
    form->BTDelClick();
    EXPECT_EQ(Child(root, u"Photo"_s), nullptr);
    // The deleted node was selected, and the selection moves to its parent. Both checks below it
    // read the database: the document is gone, and so is its entry in the stored tree.
    EXPECT_EQ(form->DocTreeView->Selected(), root);
    EXPECT_FALSE(DocumentNames(B1).contains(u"Photo"_s));
    EXPECT_FALSE(StoredCaptions(B1).contains(u"Photo"_s));

    // An empty folder asks only 2899.
    Progress.Questions.clear();
    form->DocTreeView->SetSelected(empty);
    Progress.QueueAnswer(mrYes);
    form->BTDelClick();
    ASSERT_EQ(Progress.Questions.size(), 1);
    EXPECT_EQ(Progress.Questions[0].Msg, FormatMessagePattern(MessageText(2899), {u"Empty"_s}));

    // A folder with a read-only document below it stays.
    const qint32 log3 = form->NodeEntry(Child(deep, u"Log 3"_s))->PToADCObject->ADC_ID;
    // The mark is set in memory alone, deep in the tree: the folder selected is Logs, and the
    // document lies in its subfolder. The check has to go through all levels before anything is
    // deleted.
    form->NodeEntry(Child(deep, u"Log 3"_s))->PToADCObject->ADC_OPT |= kADCOptReadOnly;
    form->DocTreeView->SetSelected(logs);
    {
        TModalDialogDriver driver;
        driver.ExpectClick(MessageText(1651));
        form->BTDelClick();
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].Text.simplified(), MessageText(2965).simplified());
    }
    // The document is fetched by id and the single bit cleared, so its other options stay. From
    // here on nothing protects the folder.
    form->ADCColl.front()->FindADCObjectByID(log3)->ADC_OPT &= ~kADCOptReadOnly;

    // A refused delete changes nothing: all three documents and the folder stay, in memory too.
    Progress.Questions.clear();
    const QString links = Table(u"ADC_ADCLINK"_s);
    // Deleting the links fails now. Since three documents go in one step, this tells whether the
    // ones already handled are restored when a later statement fails.
    Run(u"CREATE TRIGGER refuse_delete BEFORE DELETE ON "_s + links + u" BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    Progress.QueueAnswer(mrYes);
    form->BTDelClick();
    EXPECT_EQ(Exceptions.size(), 1);
    Exceptions.clear();
    ASSERT_EQ(Progress.Questions.size(), 1);
    // The number counts the documents at every level: Log 1 in the folder and Log 2 and Log 3 in
    // Deep make 3. An empty folder gets the first line only.
    EXPECT_EQ(Progress.Questions[0].Msg, FormatMessagePattern(MessageText(2899), {u"Logs"_s}) + u'\n' +
                                             FormatMessagePattern(MessageText(2900), {3}));
    EXPECT_EQ(Captions(root), (QStringList{u"Report"_s, u"Logs"_s}));
    EXPECT_EQ(DocumentNames(B1), (QStringList{u"Log 1"_s, u"Log 2"_s, u"Log 3"_s, u"Report"_s}));
    // Deep comes before Log 1, as it was made before the document was dragged in.
    EXPECT_EQ(StoredCaptions(B1, u"Logs"_s), (QStringList{u"Deep"_s, u"Log 1"_s}));
    // Yes deletes the three documents, the folder and its subfolder.
    Run(u"DROP TRIGGER refuse_delete"_s);
    Progress.QueueAnswer(mrYes);
    // Selected again before the second attempt, so the test does not rely on where the refused one
    // left the selection.
    form->DocTreeView->SetSelected(logs);
    form->BTDelClick();
    EXPECT_TRUE(Exceptions.isEmpty());
    EXPECT_EQ(Captions(root), QStringList{u"Report"_s});
    EXPECT_EQ(DocumentNames(B1), QStringList{u"Report"_s});
    EXPECT_EQ(StoredCaptions(B1), QStringList{u"Report"_s});
    // One document is left in memory as well, so the list, the tree, the tables and the stored
    // structure agree.
    EXPECT_EQ(form->ADCColl.front()->Count(), 1);
}

TEST_F(DocumentEditingTest, DropsFollowTheSevenRulesFromTheTreeAndTheFolderList)
{
    InstallDatabaseType();
    TADCMan* form = ObjectManager(B1);
    form->show();
    TKolvexTreeNode* root = RootFolder(*form);
    TKolvexTreeNode* a = NewFolder(*form, root, u"A"_s);
    TKolvexTreeNode* a1 = NewFolder(*form, a, u"A1"_s);
    TKolvexTreeNode* b = NewFolder(*form, root, u"B"_s);
    TKolvexTreeNode* report = Child(root, u"Report"_s);
    TKolvexTreeNode* photo = Child(root, u"Photo"_s);
    ASSERT_EQ(Captions(root), (QStringList{u"Report"_s, u"Photo"_s, u"A"_s, u"B"_s}));
    // A point in the lower right corner, with a check that no node lies there. It stands for a
    // drop into the empty area.
    const QPoint nowhere(form->DocTreeView->viewport()->width() - 2, form->DocTreeView->viewport()->height() - 2);
    ASSERT_EQ(form->DocTreeView->itemAt(nowhere), nullptr);

    // Each row goes through CanDropEntry without moving anything, so the tree is the same for all
    // of them. Report is the first child of the root folder and cannot go to its front again,
    // while Photo can. A document as target means a place before it.
    const struct {
        const char* Name;
        TKolvexTreeNode* Dragged;
        TKolvexTreeNode* Target;   // none: the empty area
        bool StructureReadOnly;
        bool Allowed;
    } cases[] = {
        {"structure read-only", photo, a, true, false},
        {"no node at the point", photo, nullptr, false, false},
        {"onto the target node", photo, Root(*form), false, false},
        {"the target node dragged", Root(*form), a, false, false},
        {"onto itself", photo, photo, false, false},
        {"the root folder", root, a, false, false},
        {"already the first child", report, root, false, false},
        {"to the front of its folder", photo, root, false, true},
        {"into its own subfolder", a, a1, false, false},
        {"into another folder", a, b, false, true},
        {"before a document", b, report, false, true},
        {"a document into a subfolder", photo, a1, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        form->FolderStructureReadOnly = c.StructureReadOnly;
        form->DocTreeView->SetSelected(c.Dragged);
        EXPECT_EQ(form->CanDropEntry(form->DocTreeView, c.Target ? At(*form, c.Target) : nowhere), c.Allowed);
    }
    form->FolderStructureReadOnly = false;
    // From the folder list: its selected item; none selected, nothing.
    form->DocTreeView->SetSelected(root);
    // The list shows the four children of the root folder in tree order, so item 1 is Photo.
    ASSERT_EQ(form->LV->topLevelItemCount(), 4);
    form->LV->clearSelection();
    EXPECT_FALSE(form->CanDropEntry(form->LV, At(*form, a)));
    form->LV->setCurrentItem(form->LV->topLevelItem(1));
    EXPECT_TRUE(form->CanDropEntry(form->LV, At(*form, a)));
    // Dragged from the list, Photo also cannot be dropped onto its own node in the tree. The rules
    // are the same for both sources, which differ only in how the dragged entry is found.
    EXPECT_FALSE(form->CanDropEntry(form->LV, At(*form, photo)));
    // Foreign drag data, or data of another process, names no source.
    QMimeData foreign;
    foreign.setText(u"Photo"_s);
    EXPECT_EQ(form->DragSourceOf(&foreign), nullptr);
    // The caller owns the drag data here, because no drag takes it over. The text names the
    // source, and DragSourceOf leads it back to the widget.
    std::unique_ptr<QMimeData> own(form->EntryDragData(u"list"_s, form->NodeEntry(photo)));
    EXPECT_EQ(form->DragSourceOf(own.get()), form->LV);
    QMimeData other;
    QByteArray payload = own->data(TADCMan::EntryMimeType);
    // A digit put in front alters the leading number of the data, so it no longer names this
    // process. An entry of another program run would be meaningless here, since its tree is not
    // this one.
    payload.prepend("1");
    other.setData(TADCMan::EntryMimeType, payload);
    EXPECT_EQ(form->DragSourceOf(&other), nullptr);

    // The tree answers a drag of its own entry data as the rules do, and takes no foreign data.
    {
        form->DocTreeView->SetSelected(a1);
        std::unique_ptr<QMimeData> data(form->EntryDragData(u"tree"_s, form->NodeEntry(a1)));
        QWidget* viewport = form->DocTreeView->viewport();
        // Sends the enter event and then a move to the same point, as Qt does in a drag. Both must
        // be accepted: the first lets the drag into the widget, the second allows the drop at this
        // place.
        const auto over = [&](const QMimeData* Data, TKolvexTreeNode* Target) {
            QDragEnterEvent enter(At(*form, Target), Qt::MoveAction, Data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &enter);
            QDragMoveEvent move(At(*form, Target), Qt::MoveAction, Data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
            return enter.isAccepted() && move.isAccepted();
        };
        EXPECT_FALSE(over(data.get(), a)) << "already the first child";
        EXPECT_FALSE(over(&foreign, b));
        EXPECT_TRUE(over(data.get(), b));
        // The event goes to the viewport, where the tree receives its drops. The folder is then
        // dragged back, so that the cases below start from the tree set up at the top.
        QDropEvent drop(At(*form, b), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
        EXPECT_EQ(a1->Parent(), b);
        Drag(*form, a1, a);
        ASSERT_EQ(a1->Parent(), a);
    }
    // Drops: before a document of the same folder, sort ids renumbered in tree order.
    Drag(*form, photo, report);
    EXPECT_EQ(Captions(root), (QStringList{u"Photo"_s, u"Report"_s, u"A"_s, u"B"_s}));
    // All children are numbered again from 1, not just the one that moved. Without this, Photo
    // would keep its old number and come second again after loading.
    EXPECT_EQ(SortIDs(*form, root), (QList<quint32>{1, 2, 3, 4}));
    EXPECT_EQ(form->DocTreeView->Selected(), photo);
    // A folder onto its own parent: the parent's first child.
    Drag(*form, b, root);
    EXPECT_EQ(Captions(root), (QStringList{u"B"_s, u"Photo"_s, u"Report"_s, u"A"_s}));
    EXPECT_EQ(SortIDs(*form, root), (QList<quint32>{1, 2, 3, 4}));
    // Into another folder: its last child with the next sort id there.
    Drag(*form, report, a);
    EXPECT_EQ(Captions(a), (QStringList{u"A1"_s, u"Report"_s}));
    EXPECT_EQ(form->NodeEntry(report)->ParentID, form->NodeEntry(a)->EntryID);
    // Appending needs no renumbering: the new child gets the number after the highest one in the
    // folder.
    EXPECT_EQ(form->NodeEntry(report)->SortID, form->NodeEntry(a1)->SortID + 1);
    // Into its own subfolder: refused, nothing moves.
    Drag(*form, a, a1);
    // Moving a folder below itself would cut it off from the root, so the drop has to check the
    // rule again and not rely on the earlier answer to the drag.
    EXPECT_EQ(a->Parent(), root);
    // Each move is stored at once.
    EXPECT_FALSE(form->ADCColl.front()->DocTreeChange);
    // Report is missing here because it now lies in A, which the next line shows. The mark is
    // clear before the database is read, so nothing was waiting to be stored.
    EXPECT_EQ(StoredCaptions(B1), (QStringList{u"B"_s, u"Photo"_s, u"A"_s}));
    EXPECT_EQ(StoredCaptions(B1, u"A"_s), (QStringList{u"A1"_s, u"Report"_s}));

    // With a configured default tree folders stay, documents move.
    TKClass_InputMaskRegistration* masks = SystemInputMaskRegistration();
    ASSERT_NE(masks, nullptr);
    masks->MaskFolder = Syslib();
    if (!masks->MaskFolder.endsWith(u'/'))
        masks->MaskFolder += u'/';
    // The mask is needed by the wizard that makes the sketch below.
    AddTestMask(*masks, u"BHIMGD"_s, kmaskt_GeneralData, u"BHIMGD"_s, u"NOTE"_s);
    ReadArchiveConfig(u"[Documents]\r\nEnabled=TRUE\r\n[Location_DocumentTree]\r\nNODE1=0=Documents\r\n"
                      u"NODE2=1=Photos\r\nNODE3=1=Reports\r\n"_s);
    TADCMan* defaulted = ObjectManager(B2);
    defaulted->show();
    TKolvexTreeNode* documents = Child(Root(*defaulted), u"Documents"_s);
    ASSERT_NE(documents, nullptr);
    TKolvexTreeNode* photos = Child(documents, u"Photos"_s);
    TKolvexTreeNode* reports = Child(documents, u"Reports"_s);
    ASSERT_NE(reports, nullptr);
    {
        TModalDialogDriver driver;
        // A document without a file again: the first OK goes on to the description, the second
        // ends the wizard. It is filed in Photos, the folder selected before the click.
        driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
            auto* wizard = qobject_cast<TDlgAddADC*>(dialog);
            ASSERT_NE(wizard, nullptr);
            wizard->RBNull->click();
            wizard->EdName->setText(u"Sketch"_s);
            wizard->ButtonOK->click();
            wizard->ButtonOK->click();
        });
        defaulted->DocTreeView->SetSelected(photos);
        defaulted->BTNewDoc->click();
    }
    TKolvexTreeNode* sketch = Child(photos, u"Sketch"_s);
    ASSERT_NE(sketch, nullptr);
    defaulted->DocTreeView->SetSelected(photos);
    // The folder is refused because the configured tree fixes its place, while the document inside
    // it may go to the same target.
    EXPECT_FALSE(defaulted->CanDropEntry(defaulted->DocTreeView, At(*defaulted, reports)));
    defaulted->DocTreeView->SetSelected(sketch);
    EXPECT_TRUE(defaulted->CanDropEntry(defaulted->DocTreeView, At(*defaulted, reports)));
    Drag(*defaulted, sketch, reports);
    EXPECT_EQ(Captions(reports), QStringList{u"Sketch"_s});
}

TEST_F(DocumentEditingTest, AMoveToAnEnclosedObjectReLinksItsDocumentsFirst)
{
    InstallDatabaseType();
    // A project folder "Maps" holding the project's document "Plan".
    {
        // PROJECT is the id under which the project's own documents are kept. The archive is
        // written before the manager opens, so the form loads it with the rest.
        TADCObjects owner;
        owner.PRJID = u"P00001"_s;
        owner.INVID = u"PROJECT"_s;
        Database()->DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
        Database()->DOCUMENTS_GetADCObjects(owner);
        TADCTreeEntry* maps = owner.DocumentTree->AddFolder(owner.DocumentTree->GetRootEntry(), u"Maps"_s);
        auto document = std::make_unique<TADCObject>();
        document->ADC_TYPE = u"NULL"_s;
        document->ADC_NAME = u"Plan"_s;
        document->ADC_PRJID = owner.PRJID;
        document->ADC_INVID = owner.INVID;
        // Written before its tree entry is made, as the entry refers to the document. There are no
        // contents to store with it, hence the false.
        Database()->DOCUMENTS_AddDocument(*document, false);
        owner.AddDocumentTreeEntry(maps, owner.Add(std::move(document)));
        Database()->DOCUMENTS_HandleStructure(owner.NewDocTree ? tecmd_insert : tecmd_update, owner);
    }
    const QString links = Table(u"ADC_ADCLINK"_s);
    // Asks the link table who owns the document. The move must change this row; the document's own
    // row keeps its id.
    const auto planOwner = [&] {
        return Column(*Database(), u"SELECT L.INVID FROM "_s + links + u" L INNER JOIN "_s + Table(u"ADC_ADCDATA"_s) +
                                       u" D ON D.ADC_ID = L.ADC_ID WHERE D.ADC_NAME = 'Plan'"_s);
    };
    TADCMan* form = Manager(u"PROJECT"_s, AdcTet_Project);
    form->show();
    form->AllObj = true;
    form->ShowEnclosedObjects();
    ASSERT_EQ(form->ADCColl.size(), 3u);
    // The lists are the project, B1 and B2, so index 2 is the target of the move. The reference
    // stays valid because the enclosed objects are not hidden in this test.
    TADCObjects& second = *form->ADCColl[2];
    ASSERT_EQ(second.INVID, InvID(B2));
    TKolvexTreeNode* projectRoot = RootFolder(*form);
    TKolvexTreeNode* maps = Child(projectRoot, u"Maps"_s);
    ASSERT_NE(maps, nullptr);
    TKolvexTreeNode* objectNode = second.TreeNode;
    // Both objects have a root folder of the same caption, so it is looked up below the node of
    // the object and not from the top.
    ASSERT_NE(objectNode, nullptr);
    TKolvexTreeNode* objectRoot = Child(objectNode, MessageText(2857));
    ASSERT_NE(objectRoot, nullptr);
    form->DocTreeView->SetSelected(maps);
    EXPECT_TRUE(form->CanDropEntry(form->DocTreeView, At(*form, objectRoot))) << "another target takes it";

    // A folder holding a document in use stays where it is.
    Window->MethodHandler().AddMethod(CWT_MESEditor, MethodClassOf<TDocumentUser>(), CWS_NoModal, MTT_DB, 0, 0, 0);
    Window->ShowKolvexMethod(CWT_MESEditor, -1, nullptr, {}, nullptr, ewpt_Ignore, {});
    ProcessEvents();
    // The folder is dragged, but the document in it is what another method has open. The check
    // therefore has to look below the folder, and it comes before the question.
    TDocumentUser::UsedID = form->NodeEntry(Child(maps, u"Plan"_s))->PToADCObject->ADC_ID;
    {
        TModalDialogDriver driver;
        driver.ExpectClick(MessageText(1651));
        Drag(*form, maps, objectRoot);
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].Text.simplified(), MessageText(2966).simplified());
        EXPECT_EQ(driver.Records()[0].Title, MessageText(2967));
    }
    TDocumentUser::UsedID = -1;
    EXPECT_TRUE(Progress.Questions.isEmpty());

    // No: nothing changes. Yes: re-linked in the database and in memory, both trees stored.
    Progress.QueueAnswer(mrNo);
    Drag(*form, maps, objectRoot);
    ASSERT_EQ(Progress.Questions.size(), 1);
    // The question names the old and the new owner by the captions of their nodes. Here Yes is the
    // default, because the user has just asked for the move by dragging.
    EXPECT_EQ(Progress.Questions[0].Msg,
              FormatMessagePattern(MessageText(2931), {Root(*form)->Text(), objectNode->Text()}));
    EXPECT_EQ(Progress.Questions[0].DefaultButton, mbYes);
    EXPECT_EQ(maps->Parent(), projectRoot);
    EXPECT_EQ(planOwner(), QStringList{u"PROJECT"_s});
    Progress.QueueAnswer(mrYes);
    Drag(*form, maps, objectRoot);
    EXPECT_TRUE(Exceptions.isEmpty());
    EXPECT_EQ(maps->Parent(), objectRoot);
    // The link now names B2. The database is changed first and the trees follow, so that a refusal
    // leaves nothing to undo on the screen.
    EXPECT_EQ(planOwner(), QStringList{InvID(B2)});
    TADCTreeEntry* moved = form->NodeEntry(maps);
    // The entry has to point to its new list, and so does everything below it: the document is in
    // B2's list, carries B2's id and is gone from the project's. A leftover pointer would store it
    // with the wrong owner later.
    EXPECT_EQ(moved->PToADCObjects, &second);
    EXPECT_EQ(form->NodeEntry(Child(maps, u"Plan"_s))->PToADCObject->ADC_INVID, InvID(B2));
    EXPECT_EQ(second.FindFirstDokumentByName(u"Plan"_s), form->NodeEntry(Child(maps, u"Plan"_s))->PToADCObject);
    EXPECT_EQ(form->ADCColl.front()->FindFirstDokumentByName(u"Plan"_s), nullptr);
    // Both trees have changed, the one that lost the folder and the one that got it, and both
    // marks are clear: storing just one would leave the folder twice or not at all after loading.
    EXPECT_FALSE(form->ADCColl.front()->DocTreeChange);
    EXPECT_FALSE(second.DocTreeChange);
    EXPECT_EQ(StoredCaptions(B2, u"Maps"_s), QStringList{u"Plan"_s});
    {
        TADCMan* project = Manager(u"PROJECT"_s, AdcTet_Project);
        EXPECT_TRUE(Captions(RootFolder(*project)).isEmpty());
    }

    // A refused re-link leaves both trees, the lists and the database as they were.
    Run(u"CREATE TRIGGER refuse_link BEFORE UPDATE ON "_s + links + u" BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    // Copied before the attempt, as the entry is expected to keep exactly these values and not
    // merely some place below the same folder.
    const quint32 parent = moved->ParentID;
    const quint32 sort = moved->SortID;
    Progress.QueueAnswer(mrYes);
    // The way back, from B2 to the project, is refused by the trigger at the link table. Node,
    // entry, list and database are each checked, since a move touches all four.
    Drag(*form, maps, projectRoot);
    EXPECT_EQ(Exceptions.size(), 1);
    Exceptions.clear();
    EXPECT_EQ(maps->Parent(), objectRoot);
    EXPECT_EQ(moved->PToADCObjects, &second);
    EXPECT_EQ(moved->ParentID, parent);
    EXPECT_EQ(moved->SortID, sort);
    EXPECT_NE(second.FindFirstDokumentByName(u"Plan"_s), nullptr);
    EXPECT_EQ(planOwner(), QStringList{InvID(B2)});
    EXPECT_EQ(StoredCaptions(B2, u"Maps"_s), QStringList{u"Plan"_s});
}

TEST_F(DocumentEditingTest, AReplacedDocumentKeepsItsPlaceUnderTheNewID)
{
    InstallDatabaseType();
    TKClass_InputMaskRegistration* masks = SystemInputMaskRegistration();
    ASSERT_NE(masks, nullptr);
    masks->MaskFolder = Syslib();
    if (!masks->MaskFolder.endsWith(u'/'))
        masks->MaskFolder += u'/';
    AddTestMask(*masks, u"BHIMGD"_s, kmaskt_GeneralData, u"BHIMGD"_s, u"NOTE"_s);
    TADCMan* form = ObjectManager(B1);
    form->show();
    TKolvexTreeNode* root = RootFolder(*form);
    TKolvexTreeNode* report = Child(root, u"Report"_s);
    // The new document gets a new id, so the old one is kept to show that nothing refers to it
    // afterwards.
    const qint32 oldID = form->NodeEntry(report)->PToADCObject->ADC_ID;
    form->DocTreeView->SetSelected(report);
    ASSERT_TRUE(form->BTExchange->isEnabled());
    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* wizard = qobject_cast<TDlgAddADC*>(dialog);
        ASSERT_NE(wizard, nullptr);
        wizard->RBNull->click();
        wizard->EdName->setText(u"Report v2"_s);
        // The first OK opens the description page, which creates the editor the next check asks
        // for. The second OK, after the key, ends the wizard.
        wizard->ButtonOK->click();
        // A key the description editor does not take, pressed outside it, ends once.
        ASSERT_NE(wizard->EditNote, nullptr);
        wizard->ButtonOK->setFocus();
        QTest::keyClick(wizard, Qt::Key_F5);
        wizard->ButtonOK->click();
    });
    form->BTExchange->click();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(Captions(root), (QStringList{u"Report v2"_s, u"Photo"_s}));
    EXPECT_EQ(root->Item(0), report) << "the same node";
    const TADCTreeEntry* entry = form->NodeEntry(report);
    ASSERT_NE(entry->PToADCObject, nullptr);
    EXPECT_NE(entry->PToADCObject->ADC_ID, oldID);
    // The entry refers to its document by the id written as text, so the name has to change along
    // with the document. With the old number the loaded tree would find no document for it.
    EXPECT_EQ(entry->EntryName, QString::number(entry->PToADCObject->ADC_ID));
    EXPECT_EQ(form->ADCColl.front()->FindADCObjectByID(oldID), nullptr);
    EXPECT_EQ(form->DocTreeView->Selected(), report);
    EXPECT_EQ(DocumentNames(B1), (QStringList{u"Photo"_s, u"Report v2"_s}));
    // Stored in the same place, before Photo. A new entry would have been appended as the last
    // child instead.
    EXPECT_EQ(StoredCaptions(B1), (QStringList{u"Report v2"_s, u"Photo"_s}));
}

TEST_F(DocumentEditingTest, RegisteringATypeFromTheHintShowsTheTree)
{
    InstallSystemType();
    TADCMan* form = ObjectManager(B1);
    // The system knows the type but the database does not. This is the one state in which the hint
    // offers a button.
    ASSERT_EQ(form->LoadState(), adcms_SystemTypesOnly);
    EXPECT_TRUE(form->PNWork->isHidden());
    EXPECT_FALSE(form->BTLocType1->isHidden());
    // Closing the dialog without registering keeps the hint.
    TModalDialogDriver driver;
    driver.ExpectClick(MessageText(1659));
    form->BTLocType1->click();
    // Nothing was registered, so the second look finds the same hint. The form must not go over to
    // the working page merely because the dialog was closed.
    EXPECT_TRUE(form->PNWork->isHidden());
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* registration = qobject_cast<TDlgAddADCReg*>(dialog);
        ASSERT_NE(registration, nullptr);
        registration->LVAvailable->setCurrentRow(0);
        registration->BTRegister->click();
        registration->ButtonClose->click();
    });
    form->BTLocType1->click();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    // The same form moves on without being opened again: it loads the archive after the
    // registration and shows the documents that were in it all along.
    EXPECT_EQ(form->LoadState(), adcms_Working);
    EXPECT_FALSE(form->PNWork->isHidden());
    EXPECT_TRUE(form->PNHint->isHidden());
    EXPECT_FALSE(form->BTLocType2->isHidden());
    EXPECT_EQ(Captions(RootFolder(*form)), (QStringList{u"Report"_s, u"Photo"_s}));
}

TEST_F(DocumentEditingTest, AnAliasMovedElsewhereShowsTheLinkedFileFromItsNewPlace)
{
    InstallDatabaseType();
    Database()->DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
    // The same file name in two folders, pictures of different sizes.
    const QString first = Syslib() + u"/pictures-a"_s;
    const QString second = Syslib() + u"/pictures-b"_s;
    ASSERT_TRUE(QDir().mkpath(first));
    ASSERT_TRUE(QDir().mkpath(second));
    const auto picture = [](const QString& File, int Width, int Height) {
        // The two pictures differ in size so that the size alone tells which file was read. The
        // lambda returns whether the file was written.
        QImage image(Width, Height, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        return image.save(File);
    };
    ASSERT_TRUE(picture(first + u"/core.png"_s, 10, 10));
    ASSERT_TRUE(picture(second + u"/core.png"_s, 20, 30));
    const QString aliases = Table(u"ADC_ADCALIAS"_s);
    // The alias stands for the first folder. In a file name it is written between dollar signs, so
    // "$PICS$/core.png" leads to the picture of 10 by 10 pixels.
    Run(u"INSERT INTO "_s + aliases + u" (ALIAS_ID, ALIAS_NAME, ALIAS_TEXT) VALUES (1, 'PICS', '"_s + first + u"')"_s);
    Database()->DOCUMENTS_GetADCAliasNames();
    {
        TADCObjects owner;
        owner.PRJID = u"P00001"_s;
        owner.INVID = InvID(B2);
        Database()->DOCUMENTS_GetADCObjects(owner);
        auto document = std::make_unique<TADCObject>();
        document->ADC_TYPE = u"PNG"_s;
        document->ADC_NAME = u"Core"_s;
        // The path with the alias is what goes into the database. The real path is worked out when
        // the file is needed.
        document->ADC_FILE = u"$PICS$/core.png"_s;
        document->ADC_PRJID = owner.PRJID;
        document->ADC_INVID = owner.INVID;
        Database()->DOCUMENTS_AddDocument(*document, false);
        owner.AddDocumentTreeEntry(owner.DocumentTree->GetRootEntry(), owner.Add(std::move(document)));
        Database()->DOCUMENTS_HandleStructure(owner.NewDocTree ? tecmd_insert : tecmd_update, owner);
    }
    TADCMan* form = ObjectManager(B2);
    form->show();
    TKolvexTreeNode* core = Child(RootFolder(*form), u"Core"_s);
    ASSERT_NE(core, nullptr);
    ClickNode(*form, core);
    TADCObject* document = form->NodeEntry(core)->PToADCObject;
    const auto shownSize = [document] {
        // The prepared picture belongs to the document and is replaced when the document is
        // prepared again, so it is read anew at each call. Without a picture the size is empty.
        const auto* image = dynamic_cast<const TADCImageData*>(document->ADC_PRDATA.get());
        return image ? image->Image.size() : QSize();
    };
    ASSERT_EQ(shownSize(), QSize(10, 10));
    // The alias edited to name the other folder: the document is shown from there.
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        // The alias is changed behind the dialog and read again, as the dialog does for a row
        // edited in its grid. The point of the test is what the manager does after the dialog has
        // closed.
        Run(u"UPDATE "_s + aliases + u" SET ALIAS_TEXT = '"_s + second + u"' WHERE ALIAS_ID = 1"_s);
        Database()->DOCUMENTS_GetADCAliasNames();
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, MessageText(1659)));
    });
    form->BTAlias->click();
    EXPECT_EQ(driver.Records().size(), 1);
    // The manager has prepared the document again. If it had kept the picture it held before, the
    // size would still be 10 by 10.
    EXPECT_EQ(shownSize(), QSize(20, 30));
    EXPECT_EQ(document->ADC_FILE, u"$PICS$/core.png"_s) << "the stored name keeps its alias";
}

// ---- The preview window and the document start functions on the object manager's nodes.

class DocumentNodeTest : public DocumentManagerTest {
protected:
    void TearDown() override
    {
        // The lookup is static and may hold a lambda that refers to a list of the test, so it is
        // put back before the base class takes down the rest.
        TFunc_ADCShowPDF::SetShellCommandLookup({});
        DocumentManagerTest::TearDown();
    }
    // The object's documents node, made when the object node has none.
    TKOMDB_Documents* DocumentsNode(qint32 LocID)
    {
        // The node is made when it is missing, so a test does not depend on whether the tree has
        // shown the documents yet. The type has to be installed first, or the object has no
        // documents to show.
        TKOM_Elementar* object = ObjectNode(LocID);
        if (TKOMDB_Documents* documents = KOMGetDocumentsChild(*object))
            return documents;
        return KOMAddDocumentsNode(*object);
    }
    // The document element of the name below the object's documents node.
    TKOMDB_DocumentElement* DocumentNode(qint32 LocID, const QString& Name)
    {
        TKOMDB_Documents* documents = DocumentsNode(LocID);
        if (!documents)
            return nullptr;
        // The name is looked up in the node's list and the element then found by its id. When a
        // name occurs twice, the first document is taken.
        TADCObject* document = documents->ADCObjects->FindFirstDokumentByName(Name);
        return document ? KOMFindDocument(*documents, document->ADC_ID) : nullptr;
    }
    static QByteArray Png(int Width, int Height)
    {
        QImage image(Width, Height, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
    static bool Painted(QWidget* Box)
    {
        // Says whether any pixel differs from white. The mask drops the upper byte, which carries
        // no color in this format; one drawn pixel is enough, so texts and pictures both count.
        const QImage image = Box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu)
                    return true;
        return false;
    }
};

TEST_F(DocumentNodeTest, TheArchiveFunctionsAreRegisteredAtStart)
{
    // Four of the five are functions: they do their work and leave no window. The preview is a
    // window that stays open next to the others.
    const struct {
        TMethodIdent Ident;
        TMethodShowType ShowType;
    } cases[] = {
        {CWT_ADCPreview, CWS_NoModal},       {CWT_ADCStartMethod, CWS_Function}, {CWT_FuncADCShowPDF, CWS_Function},
        {CWT_FuncADCShowADCL, CWS_Function}, {CWT_StartADCManager, CWS_Function},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Ident);
        const TKolvexMethodRegistration* registration = Window->MethodHandler().Registration(c.Ident);
        ASSERT_NE(registration, nullptr);
        EXPECT_EQ(registration->ShowType, c.ShowType);
    }
    EXPECT_EQ(Window->MethodHandler().Registration(CWT_ADCPreview)->PositionType, MPS_All);
    EXPECT_EQ(Window->MethodHandler().Registration(CWT_ADCRTF), nullptr) << "no RTF document method";
}

TEST_F(DocumentNodeTest, ThePreviewFollowsTheSelectionAndLeavesADocumentInUseAlone)
{
    InstallDatabaseType();
    StoreDocument(B1, u"Scan"_s, u"PNG"_s, Png(40, 30));
    TKOMDB_DocumentElement* scan = DocumentNode(B1, u"Scan"_s);
    ASSERT_NE(scan, nullptr);
    Select(*scan);
    // The preview is started from the command the node offers, and the events are processed so
    // that it has taken up the selected document.
    ASSERT_TRUE(StartOffered(MessageText(2280)));
    ProcessEvents();
    auto* preview = qobject_cast<TADCPreview*>(Window->FindMethodForm(CWT_ADCPreview));
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->ADCObject, nullptr);
    EXPECT_EQ(preview->ADCObject->ADC_NAME, u"Scan"_s);
    // The two blanks belong to the caption and are there for a folder too, where the general title
    // takes the place of the document's name.
    EXPECT_EQ(preview->CaptionPanel->text(), u"  "_s + scan->UserClassName());
    EXPECT_NE(preview->ADCObject->ADC_PRDATA, nullptr) << "prepared";
    // A picture the program shows itself: no show button.
    EXPECT_TRUE(preview->BTExplorerPreview->isHidden());
    // A folder: nothing previewed, the box white.
    TKOMDB_Documents* documents = DocumentsNode(B1);
    Select(*documents);
    ProcessEvents();
    // The document is dropped along with the picture, so the preview holds no pointer to one that
    // may later be deleted.
    EXPECT_EQ(preview->ADCObject, nullptr);
    EXPECT_EQ(preview->CaptionPanel->text(), u"  "_s + MessageText(2280));
    EXPECT_FALSE(Painted(preview->PaintBoxPreview));
    // The document open in a method: no data of it, "Document editing active".
    Window->MethodHandler().AddMethod(CWT_MESEditor, MethodClassOf<TDocumentUser>(), CWS_NoModal, MTT_DB, 0, 0, 0);
    Window->ShowKolvexMethod(CWT_MESEditor, -1, nullptr, {}, nullptr, ewpt_Ignore, {});
    ProcessEvents();
    // Set before the node is selected, because the preview asks at the change of the selection
    // whether a method has the document open.
    TDocumentUser::UsedID = scan->ADC_ID();
    Select(*scan);
    ProcessEvents();
    EXPECT_TRUE(preview->DocumentMethodActive);
    // The document itself is not taken, yet the box is not white: it shows a text instead. This
    // tells the case apart from the empty box of a folder.
    EXPECT_EQ(preview->ADCObject, nullptr);
    EXPECT_TRUE(Painted(preview->PaintBoxPreview)) << "the text";
    TDocumentUser::UsedID = -1;
    // Close posts the try-close command of the preview.
    preview->ButtonClose->click();
    // The button only posts a command, so the window is still there when the click returns and
    // goes while the events are processed. Closing it at once would destroy the form inside its
    // own click.
    ProcessEvents();
    EXPECT_EQ(Window->FindMethodForm(CWT_ADCPreview), nullptr);
}

TEST_F(DocumentNodeTest, ADocumentOpensInTheFirstMethodThatTakesIt)
{
    InstallDatabaseType();
    StoreDocument(B1, u"Layout"_s, u"KGF"_s, QByteArray("graphic"));
    // Three types for three outcomes: a graphic for the graphics window, a PDF for the function
    // that asks for a program, and a picture for which no method is registered here.
    StoreDocument(B1, u"Site report"_s, u"PDF"_s, QByteArray("%PDF-1.4 report"));
    StoreDocument(B1, u"Scan"_s, u"PNG"_s, Png(10, 10));
    Window->MethodHandler().AddMethod(CWT_GrfMain, MethodClassOf<TGraphicsDouble>(), CWS_NoModal, MTT_Both, 0, 0, 0);
    TGraphicsDouble::Loaded.clear();
    QStringList opened;
    SetADCOpenProc([&opened](const QString& Target, bool) { opened.append(Target); });
    QStringList asked;
    // Answers with a command line, so the system's own file types play no part. The extension
    // asked for is noted.
    TFunc_ADCShowPDF::SetShellCommandLookup([&asked](const QString& Ext) {
        asked.append(Ext);
        return u"viewer %f"_s;
    });
    const auto start = [this](const QString& Name) {
        TKOMDB_DocumentElement* node = DocumentNode(B1, Name);
        EXPECT_NE(node, nullptr) << Name.toStdString();
        if (!node)
            return false;
        Select(*node);
        // The start method is a function and returns no form, so null is the expected result here
        // also when a window was opened. What happened is read from the lists.
        return Window->ShowKolvexMethod(CWT_ADCStartMethod, -1, nullptr, {}, node, ewpt_Ignore, {}) == nullptr;
    };
    // A graphic goes to the graphics window; an open preview of it switches to "Document
    // editing active".
    Select(*DocumentNode(B1, u"Layout"_s));
    ASSERT_TRUE(StartOffered(MessageText(2280)));
    auto* preview = qobject_cast<TADCPreview*>(Window->FindMethodForm(CWT_ADCPreview));
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(preview->DocumentMethodActive);
    ASSERT_TRUE(start(u"Layout"_s));
    ProcessEvents();
    EXPECT_EQ(TGraphicsDouble::Loaded, QStringList{u"Layout"_s});
    EXPECT_TRUE(preview->DocumentMethodActive);
    TKolvexMethodForm* graphics = Window->FindMethodForm(CWT_GrfMain);
    ASSERT_NE(graphics, nullptr);
    // Again: the open window is used.
    ASSERT_TRUE(start(u"Layout"_s));
    // The same window is found after the second start, and the document has been loaded into it
    // again: two entries, one form.
    EXPECT_EQ(Window->FindMethodForm(CWT_GrfMain), graphics);
    EXPECT_EQ(TGraphicsDouble::Loaded, (QStringList{u"Layout"_s, u"Layout"_s}));
    // A PDF to the PDF function: the program for ".PDF" asked, the temporary copy opened.
    ASSERT_TRUE(start(u"Site report"_s));
    EXPECT_EQ(asked, QStringList{u".PDF"_s});
    ASSERT_EQ(opened.size(), 1);
    QFile copy(opened.first());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // The contents show that the data was written to the file before it was handed over.
    EXPECT_EQ(copy.readAll(), QByteArray("%PDF-1.4 report"));
    // No map method registered: a picture opens nowhere.
    opened.clear();
    TGraphicsDouble::Loaded.clear();
    ASSERT_TRUE(start(u"Scan"_s));
    // Nothing is opened and no message appears: a document no method takes is passed over.
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(TGraphicsDouble::Loaded.isEmpty());
    // Without a program for PDF files: 5845 with ".PDF", nothing opened.
    TFunc_ADCShowPDF::SetShellCommandLookup([](const QString&) { return QString(); });
    TModalDialogDriver driver;
    driver.ExpectClick(MessageText(1651));
    ASSERT_TRUE(start(u"Site report"_s));
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Text.simplified(), FormatMessagePattern(MessageText(5845), {u".PDF"_s}).simplified());
    EXPECT_EQ(driver.Records()[0].Title, MessageText(2890));
    // The missing program is reported with the extension, and the document is not handed to the
    // opener after all.
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(DocumentNodeTest, DocumentManagementOnADocumentNodeSelectsItsOwnerAndPostsTheEntry)
{
    InstallDatabaseType();
    TKOMDB_DocumentElement* photo = DocumentNode(B1, u"Photo"_s);
    ASSERT_NE(photo, nullptr);
    ASSERT_NE(photo->ADCTreeEntry, nullptr);
    QList<TK3_StartupMethod>& queue = Window->MethodHandler().StartupMethods;
    const struct {
        const char* Name;
        TKOM_Elementar* Node;
        // A document is passed on with the id of its tree entry, the documents node with 1, the id
        // of the root folder. In both cases the manager itself runs on the object above them.
        qint32 Entry;
    } cases[] = {
        {"a document", photo, qint32(photo->ADCTreeEntry->EntryID)},
        {"the documents node", DocumentsNode(B1), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* form = static_cast<TFunc_StartAdcManager*>(
            TKolvexMethodForm::CreateMethodForm(MethodClassOf<TFunc_StartAdcManager>(), nullptr, nullptr));
        // TreeViewChange is called directly, so the owner and the entry can be read from the form
        // before it does anything.
        EXPECT_TRUE(form->TreeViewChange(c.Node));
        EXPECT_EQ(form->DocumentsOwnerNode, ObjectNode(B1));
        EXPECT_EQ(form->EntryID, c.Entry);
        // Freed here and not added to Forms, as the next row creates another one.
        form->Free();
    }
    // Through the node's method list: the owner selected, command 30 with the entry.
    Select(*photo);
    queue.clear();
    int started = 0;
    TK_Kolvex* selectedAtStart = nullptr;
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        // Runs in the manager that command 30 opens. The selection is read from the main window at
        // this moment, since the owner has to be selected before the manager starts and not after.
        auto* manager = qobject_cast<TADCMan*>(dialog);
        ASSERT_NE(manager, nullptr);
        ++started;
        selectedAtStart = Window->KOM_GetSelectedNode();
        TKolvexTreeNode* selected = manager->DocTreeView->Selected();
        EXPECT_EQ(selected ? selected->Text() : QString(), u"Photo"_s);
        manager->ButtonEnd->click();
    });
    ASSERT_TRUE(StartOffered(MessageText(2843)));
    // The manager may come up only after several rounds of events, as one posted command leads to
    // the next. The limit of 20 ends the test with a failure instead of a hang.
    for (int i = 0; i < 20 && started == 0; ++i)
        ProcessEvents();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(selectedAtStart, ObjectNode(B1)) << "the owner is selected for the manager";
}

TEST_F(DocumentNodeTest, ADocumentLinkShowsTheNamedDocumentFromTheNearestLevel)
{
    InstallDatabaseType();
    // "Manual" only in the project's archive; two links of the object.
    {
        TADCObjects owner;
        owner.PRJID = u"P00001"_s;
        // The document is placed in the archive of the project, one level above the object with
        // the links. The object has none of this name, so the search has to go on upwards.
        owner.INVID = u"PROJECT"_s;
        Database()->DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
        Database()->DOCUMENTS_GetADCObjects(owner);
        auto document = std::make_unique<TADCObject>();
        document->ADC_TYPE = u"PDF"_s;
        document->ADC_NAME = u"Manual"_s;
        document->ADC_PRJID = owner.PRJID;
        document->ADC_INVID = owner.INVID;
        document->ADC_DATA = std::make_unique<TKolvexStream>(QByteArray("%PDF-1.4 manual"));
        // The number of bytes in the text above: 8 for "%PDF-1.4", one blank and 6 for "manual".
        document->ADC_SIZE = 15;
        Database()->DOCUMENTS_AddDocument(*document, true);
        owner.AddDocumentTreeEntry(owner.DocumentTree->GetRootEntry(), owner.Add(std::move(document)));
        Database()->DOCUMENTS_HandleStructure(owner.NewDocTree ? tecmd_insert : tecmd_update, owner);
    }
    const auto link = [this](const QString& Name, const QString& Target) {
        TADCObjects owner;
        owner.PRJID = u"P00001"_s;
        owner.INVID = InvID(B1);
        Database()->DOCUMENTS_GetADCObjects(owner);
        auto document = std::make_unique<TADCObject>();
        document->ADC_TYPE = u"ADCL"_s;
        document->ADC_NAME = Name;
        // For a link this field holds the name of another document and not a path.
        document->ADC_FILE = Target;
        document->ADC_PRJID = owner.PRJID;
        document->ADC_INVID = owner.INVID;
        Database()->DOCUMENTS_AddDocument(*document, false);
        owner.AddDocumentTreeEntry(owner.DocumentTree->GetRootEntry(), owner.Add(std::move(document)));
        // B1 has a stored tree from its first two documents, so the row is updated in every call.
        Database()->DOCUMENTS_HandleStructure(tecmd_update, owner);
    };
    link(u"To manual"_s, u"Manual"_s);
    link(u"To nothing"_s, u"Nowhere"_s);
    QStringList opened;
    SetADCOpenProc([&opened](const QString& Target, bool) { opened.append(Target); });
    TKOMDB_DocumentElement* toManual = DocumentNode(B1, u"To manual"_s);
    ASSERT_NE(toManual, nullptr);
    Select(*toManual);
    // The link is started like any document. It is resolved to the manual, which then takes the
    // way of a PDF, so the opener gets a copy of the manual's data.
    Window->ShowKolvexMethod(CWT_ADCStartMethod, -1, nullptr, {}, toManual, ewpt_Ignore, {});
    ASSERT_EQ(opened.size(), 1);
    QFile copy(opened.first());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("%PDF-1.4 manual"));
    EXPECT_TRUE(Exceptions.isEmpty());
    // No level has the target: the program error, nothing opened.
    opened.clear();
    TKOMDB_DocumentElement* toNothing = DocumentNode(B1, u"To nothing"_s);
    ASSERT_NE(toNothing, nullptr);
    Select(*toNothing);
    // The link function is called directly this time. Its error has to name the target looked for,
    // or the user could not tell which link is broken.
    Window->ShowKolvexMethod(CWT_FuncADCShowADCL, -1, nullptr, {}, toNothing, ewpt_Ignore, {});
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(Exceptions.size(), 1);
    EXPECT_TRUE(Exceptions.first().contains(u"Nowhere"_s)) << Exceptions.first().toStdString();
    Exceptions.clear();
}

// The object queries' depth import as the program installs it at start.
TEST_F(DocumentManagerTest, TheInstalledDepthImportReadsDepthsWithAPoint)
{
    IKolvexDocImportDepths* depths = KolvexDocImportDepths();
    ASSERT_NE(depths, nullptr) << "installed at start";
    // The last group allows an x here, so the second file is parsed and its item exists. Its end
    // depth "x" cannot be turned into a number, and that is what keeps it out of the entries
    // below.
    depths->ProcessExpression({u"C:\\Photos\\b12_3.50_5.00.jpg"_s, u"/photos/B12_5.00_x.jpg"_s, u"/photos/B7_0_1.jpg"_s},
                              u"(?<OBJECTNAME>[A-Z0-9]+)_(?<DEPTHFROM>[0-9.]+)_(?<DEPTHTO>[0-9.x]+)"_s);
    // The item whose depth is no number is left out; another object's item too.
    const QList<IKolvexDocImportDepths::TEntry> entries = depths->GetCollectionByObjectName(u"B12"_s);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].FileName, u"C:\\Photos\\b12_3.50_5.00.jpg"_s);
    // The lookup ignores case, but the entry keeps the spelling of the file name. The document
    // name is built from the same spelling and from the depths as written, "3.50" and not "3.5".
    EXPECT_EQ(entries[0].ObjectName, u"b12"_s);
    EXPECT_EQ(entries[0].DocumentName, u"b12_3.50_5.00"_s);
    EXPECT_DOUBLE_EQ(entries[0].DepthTop, 3.5);
    EXPECT_DOUBLE_EQ(entries[0].DepthBottom, 5.0);
    // A new parse replaces the last one.
    depths->ProcessExpression({u"/photos/B7_0_1.jpg"_s}, u"(?<OBJECTNAME>[A-Z0-9]+)_(?<DEPTHFROM>\\d+)_(?<DEPTHTO>\\d+)"_s);
    // B12 is gone after the second parse, so the results do not add up over several calls. A
    // caller has to fetch its entries before it starts the next expression.
    EXPECT_TRUE(depths->GetCollectionByObjectName(u"B12"_s).isEmpty());
    EXPECT_EQ(depths->GetCollectionByObjectName(u"b7"_s).size(), 1);
}

// The object queries' core-photo import with the installed depth import: the photo of B12 goes
// into the borehole's archive with its depth range.
TEST_F(DocumentManagerTest, TheCorePhotoImportFilesThePhotoWithItsDepths)
{
    InstallDatabaseType();
    Database()->DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
    // The borehole gets the short name that the file carries. The file is spelled with a small b,
    // so the import has to find the object without regard to case.
    Run(u"UPDATE "_s + Table(u"LOC_BH_HEAD"_s) + u" SET SHORTNAME = 'B12' WHERE LOCID = "_s + QString::number(B1));
    // The node's query is held by its base type; the cast gives null when it is of another class,
    // and the test stops there.
    auto* query = dynamic_cast<TKClass_KQQuery*>(ObjectNode(B1)->PKQ_TKQuery);
    ASSERT_NE(query, nullptr);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString photo = folder.filePath(u"b12_3.50_5.00.jpg"_s);
    {
        QFile file(photo);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("jpeg bytes");
    }
    TStringList protocol;
    // SHORTNAME is the field compared with the object name from the file, BHIMG the description
    // type whose table takes the depths. The two flags ask for the depths and for the file to be
    // stored.
    query->OBJECTS_ImportDocumentFiles(QString(), u"jpg"_s, u"SHORTNAME"_s, QString(),
                                       u"(?<OBJECTNAME>[A-Z0-9]+)_(?<DEPTHFROM>[0-9.]+)_(?<DEPTHTO>[0-9.]+)"_s,
                                       u"BHIMG"_s, {photo}, protocol, *Database(), 0,
                                       TKClass_KQQuery::tido_Depth | TKClass_KQQuery::tido_SaveAsFile);
    EXPECT_TRUE(Exceptions.isEmpty());
    const QString names = Text(u"SELECT ADC_NAME FROM "_s + Table(u"ADC_ADCDATA"_s) + u" WHERE ADC_DESC = 'BHIMG'"_s);
    // The document takes its name from the object and the depths. If it is missing, the protocol
    // of the import is printed and tells why the file was passed over.
    EXPECT_EQ(names, u"b12_3.50_5.00"_s) << protocol.ToQStringList().join(u'\n').toStdString();
    // "3.50" and "5.00" reached the table as numbers, so they read back as 3.5 and 5.0.
    EXPECT_EQ(Text(u"SELECT CAST(DEPTHTOP AS TEXT) || '|' || CAST(DEPTHBOT AS TEXT) FROM "_s + Table(u"ADC_BHIMGD"_s)),
              u"3.5|5.0"_s);
}

// A database without description types: the object node still offers the manager, whose hint
// leads to the registration; afterwards the tree is shown and the documents nodes appear.
TEST_F(DocumentManagerTest, TheObjectNodeOffersTheManagerToRegisterTheFirstType)
{
    InstallSystemType();
    TKOMDB_Object* object = ObjectNode(B1);
    Select(*object);
    // B1 has two documents in the tables, but without a registered type they are not shown below
    // the object.
    EXPECT_EQ(KOMGetDocumentsChild(*object), nullptr) << "no documents shown without a registered type";
    bool hinted = false;
    QStringList shown;
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TADCMan*>(dialog);
        ASSERT_NE(form, nullptr);
        hinted = form->LoadState() == adcms_SystemTypesOnly && !form->BTLocType1->isHidden();
        // The click opens the registration dialog, which the driver can answer only after this
        // handler has returned. The timer starts it from the manager's own event loop, and the
        // manager stays open until the last click.
        QTimer::singleShot(0, form, [form, &shown] {
            form->BTLocType1->click();
            // Reached after the registration dialog has closed, so the captions are those of the
            // tree that appeared in its place.
            shown = Captions(Child(Root(*form), MessageText(2857)));
            form->ButtonEnd->click();
        });
    });
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* registration = qobject_cast<TDlgAddADCReg*>(dialog);
        ASSERT_NE(registration, nullptr);
        registration->LVAvailable->setCurrentRow(0);
        registration->BTRegister->click();
        registration->ButtonClose->click();
    });
    ASSERT_TRUE(StartOffered(MessageText(2843)));
    // Gives the work posted on closing the manager time to finish, with a limit so that a missing
    // result fails the checks below and does not hang.
    for (int i = 0; i < 20 && shown.isEmpty(); ++i)
        ProcessEvents();
    EXPECT_TRUE(hinted);
    EXPECT_EQ(shown, (QStringList{u"Report"_s, u"Photo"_s}));
    // The registration has changed the database's definitions and not just the form, which is why
    // the object manager shows documents on its nodes from here on.
    EXPECT_TRUE(Database()->DatabaseOTD().HasObjectType(u"BHIMG"_s));
    EXPECT_TRUE(Database()->DOCUMENTS_ShowDocumentsOnNode(adcn_Location)) << "its documents are shown from now on";
}

} // namespace
} // namespace Meth_ADCManager_test

#include "Meth_ADCManager_test.moc"
