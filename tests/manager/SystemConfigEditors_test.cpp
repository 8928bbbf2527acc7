// The configuration editors of the system tree, started on the real main window and driven
// through the property dialog: the refusal while other method windows are open, view-only and
// edit options, OK saving to the file (compared after reloading), Cancel restoring the global
// object, the grain-size import with new and existing names and an invalid file, and the
// conversion editor on a type with and without file and with a damaged file.

#include "config/KolvexConfigServices.h"
#include "config/KolvexStartupSteps.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_HTTP.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_KolvexStartup.h"
#include "config/TK_KolvexUsers.h"
#include "config/TK_PaperSizes.h"
#include "config/TK_SystemPaperSizes.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "foundation/FoundationStart.h"
#include "foundation/TK_Pendra_Analyses.h"
#include "foundation/TK_Pendra_Config.h"
#include "lab/TK_GrainConfiguration.h"
#include "layers/convert/LayersConvertStart.h"
#include "manager/Dlg_KolvexInfo7.h"
#include "manager/MainForm.h"
#include "manager/SystemCommands.h"
#include "manager/SystemConfigEditors.h"
#include "tests/manager/nodes/SystemTree_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "config/frames/KolvexConfigFrames.h"
#include "config/frames/TKFRM_KolvexUser.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TKFRM_Collection.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKFRM_HTTP_ProxyConfig.h"
#include "ui/frames/TKolvexClassEditPanel.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace SystemConfigEditors_test {
namespace {

// Drives the editors through the real main window: a test queues an action on Driver for the next
// modal dialog, then Run starts the method, and the queued action answers the dialog that opens.
// The queue has to be filled before Run, because nothing else presses a button. OnPropertyDialog
// also records in Seen how the dialog looked when it opened, so view-only and edit runs can be
// told apart afterwards. Results are then checked twice, in the shared configuration objects and
// in fresh objects read back from disk or the settings. Expected captions are fetched by message
// number instead of being spelled out.
QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// Looks the expected text up by its number, so a comparison such as M(4207) follows the message
// table and does not depend on wording.
QString M(quint16 id)
{
    return MessageText(id);
}

// The foundation-analysis link as it would install itself: a configuration object of its own.
class TTestFoundationAnalysis : public IKolvexFoundationAnalysisConfig {
public:
    // The editor reaches this object only as a TK_Kolvex pointer, so a grain configuration serves
    // as well as any other class that can hold collections and be saved.
    TTestFoundationAnalysis() : Configuration(TK_Kolvex::CreateRoot<TKClass_GrainConfiguration>()) {}
    // Hands out a plain pointer while the link keeps ownership, so the link has to live for as
    // long as it is installed and an editor may use it.
    TK_Kolvex* GlobalConfiguration() override { return Configuration.get(); }
    // Counts the calls instead of loading dictionaries, which lets a test tell a saving run (1)
    // from a refused or cancelled one (0).
    void PrepareDictionaries() override { ++Prepared; }
    TKOwned<TKClass_GrainConfiguration> Configuration;
    int Prepared = 0;
};

// What the property dialog showed.
struct TPropertyDialogSeen {
    QString Title;
    // Whether OK belongs to the shown buttons of the dialog; a view-only dialog hides it.
    bool OKVisible = false;
    // Captured because the caption depends on the mode: a view-only dialog labels the button with
    // message 2730.
    QString CancelCaption;
};

// Window, Root(), SetEditMode, RereadIni and TestFolder come from the base fixture; this class
// adds the method registration, the dialog handling and the helpers that write and read grain
// files.
class ConfigEditorsTest : public SystemTreeTest {
protected:
    void SetUp() override
    {
        // Window comes from the base fixture and is used right below, so the base has to be set up
        // first.
        SystemTreeTest::SetUp();
        // The program registers the conversion classes with the layer library's start.
        RegisterLayersConvertClasses();
        // No foundation-analysis link is installed at this point, so CWT_PendraConfig stays
        // unbound. A test that installs a link has to call this again before it can start that
        // editor.
        RegisterSystemTreeMethods(Window->MethodHandler());
    }
    void TearDown() override
    {
        // A link declared in a test body is already destroyed when this runs. Clearing the
        // installed pointer first keeps the base teardown from reaching it.
        InstallKolvexFoundationAnalysisConfig(nullptr);
        SystemTreeTest::TearDown();
    }

    // Queues the handling of the next property dialog: Change runs on the open dialog, then OK
    // or Cancel is pressed.
    void OnPropertyDialog(bool PressOK, const std::function<void()>& Change = {})
    {
        // PressOK and Change are captured by value because the action runs later, inside Run, when
        // this call has long returned. What Change itself refers to are locals of the test, and
        // those still exist then.
        Driver.Expect([this, PressOK, Change](QWidget* dialog, const TModalDialogRecord&) {
            auto* properties = qobject_cast<TDlg_TKProp*>(dialog);
            ASSERT_NE(properties, nullptr);
            // Recorded before Change runs, so the entry describes the dialog as it opened.
            // isVisibleTo asks about the button relative to its dialog and does not depend on
            // whether the dialog itself is on screen yet.
            Seen.append({properties->windowTitle(), properties->ButtonOK->isVisibleTo(properties),
                         properties->ButtonCancel->text()});
            // The change has to come before the button, so that OK has something to save and
            // Cancel something to undo. A failed ASSERT inside Change leaves only Change, and the
            // button is still pressed, so the dialog does not stay open.
            if (Change)
                Change();
            (PressOK ? properties->ButtonOK : properties->ButtonCancel)->click();
        });
    }
    // Starts the method on the node and lets pending events run, so that callers see the finished
    // state. An exception thrown by the editor passes through to the caller; the tests for a
    // missing or damaged file catch it there.
    void Run(TMethodIdent Ident, TK_Kolvex* Node)
    {
        Window->ShowKolvexMethod(Ident, -1, nullptr, {}, Node, ewpt_Ignore, {});
        ProcessEvents();
    }
    QString GrainFile() const { return GrainConfigurationFileName(); }
    // A grain-size file whose sieve sets and identification rules have the names.
    void WriteGrainFile(const QString& FileName, const QStringList& FilterSets, const QStringList& Idents)
    {
        // Built in a root object of its own, so writing a file leaves the global grain
        // configuration untouched until LoadSystemGrainConfiguration is called.
        TKOwned<TKClass_GrainConfiguration> configuration = TK_Kolvex::CreateRoot<TKClass_GrainConfiguration>();
        for (const QString& name : FilterSets)
            configuration->Collection(TKClass_GrainConfiguration::ObjFilterSets)->AddItem(name);
        for (const QString& name : Idents)
            configuration->Collection(TKClass_GrainConfiguration::ObjIdents)->AddItem(name);
        configuration->SaveToFile(FileName);
    }
    static QStringList Names(const TKClass_GrainConfiguration& Configuration, quint8 Ident)
    {
        // The names come in collection order, and the tests compare complete lists, so they check
        // the order and the absence of duplicates as well as the presence of a name.
        return Configuration.Collection(Ident)->Names();
    }

    // The texts of the tree's nodes, depth first.
    static QStringList TreeTexts(const TKolvexTreeView& Tree)
    {
        QStringList texts;
        for (TKolvexTreeNode* node : Tree.AllNodes())
            texts.append(node->Text());
        return texts;
    }
    static void ClickNode(TKolvexTreeView& Tree, TKolvexTreeNode* Node)
    {
        // visualItemRect is relative to the viewport, so the item is scrolled into view first;
        // otherwise the click could land outside the visible area. The events processed afterwards
        // let the tree react to the new selection before the caller looks for the matching frame.
        Tree.scrollToItem(Node);
        QTest::mouseClick(Tree.viewport(), Qt::LeftButton, {}, Tree.visualItemRect(Node).center());
        ProcessEvents();
    }
    // Types into the edit as a user does and leaves it.
    static void TypeText(QWidget* Edit, const QString& Text)
    {
        // Callers pass the result of findChild directly, so a missing control ends here as a test
        // failure and not as a null access.
        ASSERT_NE(Edit, nullptr);
        Edit->setFocus(Qt::TabFocusReason);
        // Selecting the old content makes the typed text replace it. In a widget that is not a
        // QLineEdit the text is typed into whatever is already there.
        if (auto* line = qobject_cast<QLineEdit*>(Edit))
            line->selectAll();
        QTest::keyClicks(Edit, Text);
        // Losing the focus ends the input as leaving the field does; a QLineEdit reports
        // editingFinished at this moment.
        Edit->clearFocus();
        ProcessEvents();
    }

    TModalDialogDriver Driver;
    // One entry per property dialog handled through OnPropertyDialog, in opening order. Its size
    // also shows that a refused start opened nothing.
    QList<TPropertyDialogSeen> Seen;
};

// The frame classes registered as the program does it at start, for the lifetime of the object.
class TFrameRegistration {
public:
    // The registry is created before the frame classes are entered into it, and the destructor
    // takes things down in reverse. Tests declare the object as their first local, so it outlives
    // the dialog that builds its frames from the registry.
    TFrameRegistration()
    {
        InitFrameClassRegistry();
        StartConfigFrames();
        RegisterFrameClasses();
    }
    ~TFrameRegistration()
    {
        StopConfigFrames();
        FreeFrameClassRegistry();
    }
};

// Three editors are started one after the other while a BAS editor window is open; each must
// answer with message 2570 under its own caption instead of opening.
TEST_F(ConfigEditorsTest, EditorsRefuseWhileAnotherMethodWindowIsOpen)
{
    // Without an installed link CWT_PendraConfig would not be bound, and its refusal could not be
    // tested.
    TTestFoundationAnalysis link;
    InstallKolvexFoundationAnalysisConfig(&link);
    RegisterSystemTreeMethods(Window->MethodHandler());
    RegisterMethod(CWT_BASEditor, 1);
    ASSERT_NE(StartMethod(CWT_BASEditor, &Root()), nullptr);
    struct Row {
        TMethodIdent Ident;
        quint16 Caption;
    };
    for (const Row& row : {Row{CWT_EditUGLConfig, 5853}, Row{CWT_PendraConfig, 4972}, Row{CWT_KolvexUsersConfig, 4207}}) {
        SCOPED_TRACE(row.Caption);
        // The number of dialogs so far; the check after Run allows exactly one more, so the three
        // rows take the count from 0 to 1, 2 and 3.
        const qsizetype before = Driver.Records().size();
        Driver.Expect([](QWidget* dialog, const TModalDialogRecord& record) {
            TModalDialogDriver::ClickButton(dialog, record.Buttons.value(0));
        });
        Run(row.Ident, &Root());
        ASSERT_EQ(Driver.Records().size(), before + 1);
        // The box breaks its text into lines, so the line breaks are taken out before the
        // comparison with the message.
        EXPECT_EQ(QString(Driver.Records().last().Text).remove(u'\n'), M(2570));
        EXPECT_EQ(Driver.Records().last().Title, M(row.Caption));
    }
    EXPECT_TRUE(Seen.isEmpty());
    // The dictionaries are prepared again after a save, so a refused editor must leave the counter
    // at 0.
    EXPECT_EQ(link.Prepared, 0);
}

// Checks the binding first, then runs the same editor twice, once for viewing and once with the
// right to edit, and tells the two apart by title 4981 or 4980.
TEST_F(ConfigEditorsTest, TheFoundationAnalysisEditorIsBoundOnlyWithTheLink)
{
    EXPECT_FALSE(Window->MethodHandler().CanStart(CWT_PendraConfig));
    TTestFoundationAnalysis link;
    InstallKolvexFoundationAnalysisConfig(&link);
    RegisterSystemTreeMethods(Window->MethodHandler());
    ASSERT_TRUE(Window->MethodHandler().CanStart(CWT_PendraConfig));
    // Outside edit mode: viewing only.
    SetEditMode(false);
    OnPropertyDialog(false);
    Run(CWT_PendraConfig, &Root());
    // With these two entries the next start opens for editing, with OK visible, where the previous
    // one offered viewing only.
    RereadIni(Q("SysObjChange=1\r\nEditPendraConfig=1\r\n"));
    // The item is added to the link's own object while the dialog is open; OK then has to write
    // that object to its file.
    OnPropertyDialog(true, [&] { link.Configuration->Collection(1)->AddItem(Q("Pile")); });
    Run(CWT_PendraConfig, &Root());
    ASSERT_EQ(Seen.size(), 2);
    EXPECT_EQ(Seen[0].Title, M(4981));
    EXPECT_FALSE(Seen[0].OKVisible);
    EXPECT_EQ(Seen[0].CancelCaption, M(2730));
    EXPECT_EQ(Seen[1].Title, M(4980));
    EXPECT_TRUE(Seen[1].OKVisible);
    // Saved to its file, and its dictionaries registered again.
    TKOwned<TKClass_GrainConfiguration> reloaded = TK_Kolvex::CreateRoot<TKClass_GrainConfiguration>();
    reloaded->LoadFromFile(ProgramConfig()->GetConfigSystem()->PendraConfFile());
    EXPECT_EQ(Names(*reloaded, 1), QStringList{Q("Pile")});
    // Two dialogs ran, but only the one closed with OK counts: viewing must not prepare the
    // dictionaries.
    EXPECT_EQ(link.Prepared, 1);
}

// The link itself, started as the program starts it: its system-file step loads the
// configuration file, the system node offers the command, the command started there edits the
// loaded configuration and saves it, and the about window names the file's version.
TEST_F(ConfigEditorsTest, TheLinksConfigurationIsLoadedOfferedEditedAndSaved)
{
    TKStartupSteps& steps = KolvexStartupSteps();
    RegisterFoundationStartupSteps(steps);
    steps.Start(kstp_Services);
    const QString fileName = ProgramConfig()->GetConfigSystem()->PendraConfFile();
    {
        // The file has to be there before the system-file step below loads it. It carries a
        // version and one analysis, so a later check can tell a changed value from content that
        // was simply lost.
        TKOwned<TKClass_Pendra_Config> written = TK_Kolvex::CreateRoot<TKClass_Pendra_Config>();
        written->SetConfigFileVersion(Q("3.1"));
        written->Pendra_Analyses()->AddAnalyse()->SetName(Q("Bearing"));
        QDir().mkpath(QFileInfo(fileName).absolutePath());
        written->SaveKolvexClassToFile(fileName);
    }
    steps.SystemFileSlot(ksfs_FoundationAnalysisConfig).Load(ProgramConfig()->GetConfigSystem()->SyslibFolder());
    ASSERT_NE(KolvexFoundationAnalysisConfig(), nullptr);
    // The registration in SetUp ran before the link was there, so it is repeated to bind the
    // command.
    RegisterSystemTreeMethods(Window->MethodHandler());
    ASSERT_TRUE(Window->MethodHandler().CanStart(CWT_PendraConfig));

    // The about window's version line.
    TSplashForm* about = TKolvexSubForm::Create<TSplashForm>(nullptr);
    about->IsInfo(true);
    // isHidden tells whether the label itself was hidden. isVisible would also depend on the form,
    // which this test does not show.
    EXPECT_FALSE(about->lbl_PendraVersion->isHidden());
    EXPECT_EQ(about->lbl_PendraVersion->text(), Q("Pendra configuration file: 3.1"));
    about->Free();

    // Offered by the system node with the right to edit, and started from there.
    RereadIni(Q("SysObjChange=1\r\nEditPendraConfig=1\r\n"));
    bool offered = false;
    // Identifier and caption must match on the same entry; two different methods that each match
    // one of them do not count.
    for (const TKOMSYMethod& method : MethodsOf(Root()))
        offered = offered || (method.Ident == CWT_PendraConfig && method.Caption == M(4972));
    EXPECT_TRUE(offered);
    // Edits the loaded global object while the dialog is open, taking the version from 3.1 to 3.2.
    OnPropertyDialog(true, [] { PendraGlobalConfig()->SetConfigFileVersion(Q("3.2")); });
    Run(CWT_PendraConfig, &Root());
    ASSERT_EQ(Seen.size(), 1);
    EXPECT_EQ(Seen[0].Title, M(4980));
    TKOwned<TKClass_Pendra_Config> saved = TK_Kolvex::CreateRoot<TKClass_Pendra_Config>();
    saved->LoadConfigFile(fileName);
    EXPECT_EQ(saved->ConfigFileVersion(), Q("3.2"));
    // The analysis was not touched in the dialog, so finding it again shows that the save writes
    // the whole configuration.
    ASSERT_EQ(saved->Pendra_Analyses()->Count(), 1);
    EXPECT_EQ(saved->Pendra_Analyses()->Analyse(0)->Name(), Q("Bearing"));
    // The dictionaries are registered again after the save.
    ASSERT_NE(SystemDictionaryRegistration(), nullptr);
    EXPECT_NE(SystemDictionaryRegistration()->FindLoadedDictionary(Q("$GEGBEHA")), nullptr);
}

// The same change, one added user, is made under Cancel and then under OK, and its fate is
// followed in the global object and in the file.
TEST_F(ConfigEditorsTest, UsersAreSavedOnOKAndRestoredOnCancel)
{
    TKClass_KolvexUsersConfig* users = KolvexUsersConfig();
    ASSERT_NE(users, nullptr);
    const QString fileName = ProgramConfig()->GetConfigSystem()->KolvexUsersConfFile();
    // With the file gone at the start, its existence later can only come from the run closed with
    // OK.
    QFile::remove(fileName);
    OnPropertyDialog(false, [&] { users->KolvexUsers()->AddUser(); });
    Run(CWT_KolvexUsersConfig, &Root());
    // Read through the pointer taken before the dialog, so Cancel has to restore the content of
    // this very object and not put another one in its place.
    EXPECT_EQ(users->KolvexUsers()->Count(), 0);
    EXPECT_FALSE(QFileInfo::exists(fileName));
    OnPropertyDialog(true, [&] { users->KolvexUsers()->AddUser(); });
    Run(CWT_KolvexUsersConfig, &Root());
    ASSERT_EQ(Seen.size(), 2);
    EXPECT_EQ(Seen[1].Title, M(4207));
    ASSERT_TRUE(QFileInfo::exists(fileName));
    TKClass_KolvexUsersConfig::LoadConfigFile(fileName);
    // The configuration is asked for again after the load, so the check does not rely on the
    // earlier pointer still being the current one.
    EXPECT_EQ(KolvexUsersConfig()->KolvexUsers()->Count(), 1);
}

// The user settings show their proxy configuration below their root: a proxy set in its frame
// is saved and read back.
TEST_F(ConfigEditorsTest, UserSettingsOfferTheProxyWhichIsSavedAndReadBack)
{
    const TFrameRegistration frames;
    QStringList nodes;
    // The node texts are collected while the dialog is open and compared after Run, since the tree
    // belongs to the dialog.
    OnPropertyDialog(true, [&] {
        auto* panel = QApplication::activeModalWidget()->findChild<TKolvexClassEditPanel*>();
        ASSERT_NE(panel, nullptr);
        nodes = TreeTexts(*panel->PropertyTV);
        TKolvexTreeNode* proxy = panel->PropertyTV->FindNodeByCaption(M(1701), true, false);
        ASSERT_NE(proxy, nullptr) << nodes.join(u'|').toStdString();
        ClickNode(*panel->PropertyTV, proxy);
        // Looked up after the click, because the frame in FrameBox belongs to the selected node.
        auto* frame = panel->FrameBox->findChild<TKFRM_HTTP_ProxyConfig*>();
        ASSERT_NE(frame, nullptr);
        frame->CBUseProxy->click();
        TypeText(frame->EDServer, Q("proxy.example.org"));
        TypeText(frame->EDPort, Q("8080"));
    });
    Run(CWT_User_Config, &Root());
    ASSERT_EQ(Seen.size(), 1);
    // Exactly two nodes, the root of the settings and the proxy below it, in this order.
    EXPECT_EQ(nodes, (QStringList{M(5451), M(1701)}));
    TKOwned<TKClass_HTTP_ProxyConfig> saved = TK_Kolvex::CreateRoot<TKClass_HTTP_ProxyConfig>();
    // A new object reads the stored settings, so the values cannot come from the one the dialog
    // edited. The port typed as text comes back as the number 8080.
    saved->REGRestore();
    EXPECT_TRUE(saved->UseProxy());
    EXPECT_EQ(saved->ProxyServer(), Q("proxy.example.org"));
    EXPECT_EQ(saved->ProxyPort(), 8080);
}

// The users configuration shows the list of users below its root: a user added there is saved
// and read back.
TEST_F(ConfigEditorsTest, TheUsersConfigurationOffersTheListToAddAUserTo)
{
    const TFrameRegistration frames;
    const QString fileName = ProgramConfig()->GetConfigSystem()->KolvexUsersConfFile();
    QFile::remove(fileName);
    QStringList nodes;
    OnPropertyDialog(true, [&] {
        auto* panel = QApplication::activeModalWidget()->findChild<TKolvexClassEditPanel*>();
        ASSERT_NE(panel, nullptr);
        // Taken before a user is added, so the comparison after Run expects just the root and the
        // list.
        nodes = TreeTexts(*panel->PropertyTV);
        TKolvexTreeNode* list = panel->PropertyTV->FindNodeByCaption(M(4208), true, false);
        ASSERT_NE(list, nullptr) << nodes.join(u'|').toStdString();
        ClickNode(*panel->PropertyTV, list);
        auto* collection = panel->FrameBox->findChild<TKFRM_Collection*>();
        ASSERT_NE(collection, nullptr);
        collection->SB_Add->click();
        ProcessEvents();
        // A user that has no name yet appears under the caption of message 1042, which is how the
        // new node is found.
        TKolvexTreeNode* added = panel->PropertyTV->FindNodeByCaption(M(1042), true, false);
        ASSERT_NE(added, nullptr) << TreeTexts(*panel->PropertyTV).join(u'|').toStdString();
        ClickNode(*panel->PropertyTV, added);
        auto* user = panel->FrameBox->findChild<TKFRM_KolvexUser*>();
        ASSERT_NE(user, nullptr);
        TypeText(user->findChild<QLineEdit*>(Q("EDName")), Q("A. Walker"));
        TypeText(user->findChild<QLineEdit*>(Q("EDDBLogin")), Q("walker"));
    });
    Run(CWT_KolvexUsersConfig, &Root());
    ASSERT_EQ(Seen.size(), 1);
    EXPECT_EQ(nodes, (QStringList{M(4207), M(4208)}));
    ASSERT_TRUE(QFileInfo::exists(fileName));
    TKClass_KolvexUsersConfig::LoadConfigFile(fileName);
    const TKClass_KolvexUsers* users = KolvexUsersConfig()->KolvexUsers();
    ASSERT_EQ(users->Count(), 1);
    EXPECT_EQ(users->User(0)->UserDisplayName(), Q("A. Walker"));
    // The login was typed as "walker" and is found as "WALKER": the lookup ignores case.
    EXPECT_EQ(users->FindUser(Q("WALKER")), users->User(0));
}

// Covers the start without a loaded file, Cancel, OK and a foreign node in turn. In contrast to
// the foundation-analysis editor, OK stays available outside edit mode.
TEST_F(ConfigEditorsTest, TheGrainEditorNeedsItsFileAndKeepsOKWhenOnlyViewing)
{
    TKOMSY_GrainConfiguration* node = ExpandedRoot().GetSystemClass<TKOMSY_GrainConfiguration>();
    ASSERT_NE(node, nullptr);
    LoadSystemGrainConfiguration(QString());
    try {
        Run(CWT_GrainConfiguration, node);
        // Reached only if Run did not throw; without this line a missing error would go unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 5811);
        // The message has to name the file, compared here by its bare name without the folder.
        EXPECT_TRUE(e.Message().contains(QFileInfo(GrainFile()).fileName()));
    }
    WriteGrainFile(GrainFile(), {Q("DIN")}, {});
    LoadSystemGrainConfiguration(QString());
    TKClass_GrainConfiguration* global = KolvexGrainConfiguration();
    ASSERT_TRUE(global->LoadedFromFile);
    SetEditMode(false);
    // Cancel: the global object as it was, the file untouched.
    OnPropertyDialog(false, [&] { global->Collection(TKClass_GrainConfiguration::ObjFilterSets)->AddItem(Q("Lost")); });
    Run(CWT_GrainConfiguration, node);
    EXPECT_EQ(Names(*global, TKClass_GrainConfiguration::ObjFilterSets), QStringList{Q("DIN")});
    // Edit mode is still off, yet OK saves: the reloaded file must hold DIN followed by ISO,
    // without the "Lost" entry of the cancelled run.
    OnPropertyDialog(true, [&] { global->Collection(TKClass_GrainConfiguration::ObjFilterSets)->AddItem(Q("ISO")); });
    Run(CWT_GrainConfiguration, node);
    ASSERT_EQ(Seen.size(), 2);
    EXPECT_EQ(Seen[0].Title, GetResMessageColon(4886));
    EXPECT_TRUE(Seen[0].OKVisible);
    TKOwned<TKClass_GrainConfiguration> reloaded = TK_Kolvex::CreateRoot<TKClass_GrainConfiguration>();
    reloaded->LoadFromFile(GrainFile());
    EXPECT_EQ(Names(*reloaded, TKClass_GrainConfiguration::ObjFilterSets), (QStringList{Q("DIN"), Q("ISO")}));
    // Other nodes are refused.
    Run(CWT_GrainConfiguration, &Root());
    EXPECT_EQ(Seen.size(), 2);
}

TEST_F(ConfigEditorsTest, TheGrainImportAddsOnlyNewNamesAndAlwaysSaves)
{
    WriteGrainFile(GrainFile(), {Q("DIN"), Q("ISO")}, {Q("Sand")});
    LoadSystemGrainConfiguration(QString());
    TKClass_GrainConfiguration* global = KolvexGrainConfiguration();
    const QString same = TestFolder + Q("same.kxc");
    const QString more = TestFolder + Q("more.kxc");
    const QString broken = TestFolder + Q("broken.kxc");
    // The first file holds only known names in another order; the second mixes the known ISO with
    // the new ASTM and Gravel.
    WriteGrainFile(same, {Q("ISO"), Q("DIN")}, {Q("Sand")});
    WriteGrainFile(more, {Q("ISO"), Q("ASTM")}, {Q("Gravel")});
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a configuration");
    file.close();
    struct Shown {
        QString Status;
        QColor Color;
        bool OK = false;
        // Recorded because OK does not close this window; several files can be imported in one
        // session.
        bool Open = false;
    };
    QList<Shown> shown;
    // One queued action handles the whole window: the invalid file, the file without new names,
    // the file with new ones, then Cancel. Three snapshots are taken on the way.
    Driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TGrainConfigurationImport*>(dialog);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->windowTitle(), M(5775) + Q(" - ") + M(2303));
        EXPECT_EQ(form->lbl_KXC->text(), M(5437));
        EXPECT_FALSE(form->ButtonOK->isEnabled());
        const auto look = [&] {
            shown.append({form->lbl_Status->text(), form->lbl_Status->palette().color(QPalette::WindowText),
                          form->ButtonOK->isEnabled(), form->isVisible()});
        };
        form->ChooseFile(broken);
        look();
        form->ChooseFile(same);
        // From here on the file is gone, so the reload at the end can only read what an import
        // wrote.
        QFile::remove(GrainFile());
        form->ButtonOK->click();
        look();
        form->ChooseFile(more);
        form->ButtonOK->click();
        look();
        form->ButtonCancel->click();
    });
    Run(CWT_GrainConfigurationImport, &Root());
    ASSERT_EQ(shown.size(), 3);
    // An invalid file gives a red status and leaves OK disabled, so nothing can be taken over from
    // it.
    EXPECT_EQ(shown[0].Status, M(5455));
    EXPECT_EQ(shown[0].Color, QColor(Qt::red));
    EXPECT_FALSE(shown[0].OK);
    EXPECT_EQ(shown[1].Status, M(1043));
    EXPECT_EQ(shown[1].Color, QColor(Qt::black));
    EXPECT_TRUE(shown[1].Open);
    EXPECT_TRUE(shown[2].Open);
    // Existing names changed nothing; the file was written anyway. New names were appended.
    TKOwned<TKClass_GrainConfiguration> reloaded = TK_Kolvex::CreateRoot<TKClass_GrainConfiguration>();
    // DIN and ISO keep their places, ISO is not doubled and ASTM follows at the end; the global
    // object must show the same list as the file.
    reloaded->LoadFromFile(GrainFile());
    EXPECT_EQ(Names(*reloaded, TKClass_GrainConfiguration::ObjFilterSets),
              (QStringList{Q("DIN"), Q("ISO"), Q("ASTM")}));
    EXPECT_EQ(Names(*reloaded, TKClass_GrainConfiguration::ObjIdents), (QStringList{Q("Sand"), Q("Gravel")}));
    EXPECT_EQ(Names(*global, TKClass_GrainConfiguration::ObjFilterSets), (QStringList{Q("DIN"), Q("ISO"), Q("ASTM")}));
}

TEST_F(ConfigEditorsTest, TheConversionEditorStartsEmptyCreatesTheFileAndReportsADamagedOne)
{
    auto& types = *ExpandedRoot().GetSystemClass<TKOMSY_ObjectTypes>();
    Expand(types);
    auto* bohrung = ObjectAs<TKOMSY_ObjectType>(types.ChildNode(0));
    ASSERT_NE(bohrung, nullptr);
    // The expected file name is built from this type, so the test stops here if the first child is
    // a different one.
    ASSERT_EQ(bohrung->ObjectTypeDesc, Q("BOHRUNG"));
    const QString fileName = ProgramConfig()->GetConfigSystem()->GetConfigFolder() + Q("BOHRUNG.CNV");
    QFile::remove(fileName);
    // OK without a change is enough to create the file.
    OnPropertyDialog(true);
    Run(CWT_ObjConvertConfig, bohrung);
    ASSERT_EQ(Seen.size(), 1);
    EXPECT_EQ(Seen[0].Title, M(6110));
    EXPECT_TRUE(QFileInfo::exists(fileName));
    // The file it wrote opens again.
    OnPropertyDialog(false);
    Run(CWT_ObjConvertConfig, bohrung);
    EXPECT_EQ(Seen.size(), 2);
    // A damaged file: the error carries 6100 and nothing opens.
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("damaged");
    file.close();
    try {
        Run(CWT_ObjConvertConfig, bohrung);
        // Turns a damaged file that opens without an error into a failure, which the catch block
        // alone could not detect.
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& e) {
        // Looks through the list of errors, so 6100 may stand next to the message of the
        // underlying failure.
        EXPECT_TRUE(e.Errors().contains(M(6100)));
    }
    EXPECT_EQ(Seen.size(), 2);
}

TEST_F(ConfigEditorsTest, PaperSizesAreViewedOutsideEditModeAndSavedInIt)
{
    TKClass_SystemPaperSizes* global = KolvexApplicationContext().SystemPaperSizes();
    ASSERT_NE(global, nullptr);
    TKOMSY_PaperSizes* node = ExpandedRoot().GetSystemClass<TKOMSY_PaperSizes>();
    const QString fileName = TKClass_SystemPaperSizes::SystemFileName();
    QFile::remove(fileName);
    // The number of sizes before any dialog; the action below compares with it while the second
    // dialog is still open.
    const qsizetype before = global->PaperSizes()->Count();
    SetEditMode(false);
    OnPropertyDialog(false);
    Run(CWT_PaperSizes, node);
    SetEditMode(true);
    OnPropertyDialog(true, [&] {
        // The dialog edits a work copy: the global sizes change only on OK.
        EXPECT_EQ(global->PaperSizes()->Count(), before);
    });
    Run(CWT_PaperSizes, node);
    ASSERT_EQ(Seen.size(), 2);
    EXPECT_EQ(Seen[0].Title, M(8673));
    EXPECT_FALSE(Seen[0].OKVisible);
    EXPECT_EQ(Seen[0].CancelCaption, M(2730));
    EXPECT_TRUE(Seen[1].OKVisible);
    // The file was removed at the start, so OK wrote it even though nothing was changed.
    EXPECT_TRUE(QFileInfo::exists(fileName));
}

TEST_F(ConfigEditorsTest, TheGroundDescriptionEditorWithoutConfigurationsOffersNoOK)
{
    // Both variables start with the opposite of what is expected, so the test fails if the dialog
    // action never runs.
    bool okEnabled = true;
    int rows = -1;
    Driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TMethSystemEditUGLConfig*>(dialog);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->windowTitle(), M(5853));
        rows = form->UGLList->count();
        okEnabled = form->ButtonOK->isEnabled();
        form->ButtonCancel->click();
    });
    Run(CWT_EditUGLConfig, &Root());
    EXPECT_EQ(rows, 0);
    EXPECT_FALSE(okEnabled);
}

} // namespace
} // namespace SystemConfigEditors_test
