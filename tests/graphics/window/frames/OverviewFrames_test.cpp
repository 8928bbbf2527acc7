// The frames the graphics window shows for the nodes of its layout overview, opened through the
// frame handler: the favourites view with its full-view switch, a layout that could not be
// loaded, the steps of a folder and the hint above the quick-view settings tree.
#include "graphics/window/frames/FRM_GraphicQVClasses.h"
#include "graphics/window/frames/FRM_GraphicQVConfig.h"
#include "graphics/window/frames/FRM_QVC_Coordinates.h"
#include "graphics/window/frames/FRM_QVC_MFrameStartElevation.h"
#include "graphics/window/frames/FRM_QVC_SaveSettings.h"
#include "graphics/window/frames/FRM_QVC_PrintPageStartNumber.h"
#include "graphics/window/frames/FRM_QVConfigTree.h"
#include "graphics/window/frames/FRM_QVErrorLayout.h"
#include "graphics/window/frames/FRM_QVLayout.h"
#include "graphics/window/frames/FRM_QVLayoutFolder.h"
#include "graphics/window/frames/FRM_QVLayoutsConfig.h"
#include "graphics/window/frames/FRM_QVLayoutsFavoured.h"

#include "config/ClassIDRegistry.h"
#include "core/collections/KolvexRegistry.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_DrawVarText.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicQVConfig.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/document/TK_MObjectFrame.h"
#include "db/project/TK_KQResult.h"
#include "manager/nodes/TKOMNodeDrag.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "ui/frames/TKE_TreeViewHandlers.h"
#include "graphics/document/TK_QVC_FrameSettings.h"
#include "graphics/document/TK_QVConfigs.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/window/TK_QVConfigTree.h"
#include "graphics/siteplans/GraphicsSitePlansStart.h"
#include "graphics/siteplans/TK_SitePlanParams.h"
#include "reports/kinds/ReportsKindsStart.h"
#include "reports/kinds/TK_QVC_ListComparison.h"
#include "reports/kinds/TK_QVC_MesProgram.h"
#include "graphics/window/KL_TC.h"
#include "graphics/window/TK_QVLayouts.h"
#include "graphics/window/frames/GraphicsLayoutFrames.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "tests/graphics/window/frames/FrameRegistration_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtGui/QDropEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtTest/QTest>
#include "tests/ui/forms/IconTheme_fixture.h"
#include <QtWidgets/QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace OverviewFrames_test {
namespace {

using Codes = QList<qintptr>;

// The file dialog answered with the path, as a user picks or types the name.
void ChooseFile(QWidget* Dialog, const QString& Path)
{
    // ASSERT_NE returns only from this helper, so a wrong dialog ends the answer here while the
    // calling test runs on. The class name in the message then tells which dialog came up instead.
    auto* fileDialog = qobject_cast<QFileDialog*>(Dialog);
    ASSERT_NE(fileDialog, nullptr) << Dialog->metaObject()->className();
    const QFileInfo info(Path);
    // The directory goes in first and the bare name after it, so the name is resolved there: for
    // /tmp/x/Site.KLL the dialog gets the directory /tmp/x and the text Site.KLL.
    fileDialog->setDirectory(info.path());
    // The object names are those of Qt's own widget dialog. A native dialog has no such child
    // widgets, and the lookup would give null.
    auto* edit = fileDialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
    ASSERT_NE(edit, nullptr);
    edit->setText(info.fileName());
    auto* box = fileDialog->findChild<QDialogButtonBox*>(u"buttonBox"_s);
    ASSERT_NE(box, nullptr);
    // This button exists in a dialog that opens files. One that saves has a Save button in its
    // place, and button() would return null.
    box->button(QDialogButtonBox::Open)->click();
}

// Number under which the element class is registered below. It has to differ from that of the
// other test element.
constexpr quint16 kHandlerElement = 64196;

// An element that handles every quick-view setting, so that each offered setting is live.
class TKTest_QVHandlerElement : public TKClass_DrawRectangle {
    TK_DECLARE_CLASS(TKTest_QVHandlerElement, TKClass_DrawRectangle)
public:
    // The argument is ignored and the element names itself, so one such element in a graphic is
    // enough to make a setting of whatever class live.
    TKClass_GraphicElementar* QView_IAmQVClassHandler(TK_Kolvex*) override { return this; }

protected:
    TKTest_QVHandlerElement() = default;
};

constexpr quint16 kListWorkLockedElement = 64198;

// An element that forbids editing the object list of multi-object frames.
class TKTest_ListWorkLockedElement : public TKClass_DrawRectangle {
    TK_DECLARE_CLASS(TKTest_ListWorkLockedElement, TKClass_DrawRectangle)
public:
    // One element of this kind in a working copy locks the object list of the whole layout frame,
    // as the drop test shows through DisabledListWork.
    bool DisableMFrameObjektListWork() override { return true; }

protected:
    TKTest_ListWorkLockedElement() = default;
};

// Handed to the base fixture as a function pointer. The report and site-plan classes are left out
// here, and the one test that needs them registers them itself.
void RegisterOverviewTestClasses()
{
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
    RegisterQVLayoutsClasses();
    RegisterQVConfigTreeClasses();
    RegisterModelClass<TKTest_QVHandlerElement>(kHandlerElement);
    RegisterModelClass<TKTest_ListWorkLockedElement>(kListWorkLockedElement);
}

// Adds an overview with one folder to the frame handler, tree and code list that the base fixture
// brings. Fixtures derived from it run its SetUp first and its TearDown last, because their own
// objects are built on the folder or shown by the same handler.
class OverviewFramesTest : public GraphicsFramesFixture {
protected:
    OverviewFramesTest() : GraphicsFramesFixture(&RegisterOverviewTestClasses) {}
    void StartFrames() override
    {
        StartGraphicsDocumentFrames();
        RegisterGraphicsLayoutFrames();
    }
    void SetUp() override
    {
        // The base comes up before the first model object is created, and TearDown runs the other
        // way round.
        GraphicsFramesFixture::SetUp();
        Overview = TK_Kolvex::CreateRoot<TKClass_QVLayouts>();
        // The overview owns the folder. The raw pointer is valid until Overview is reset.
        Folder = Overview->LayoutFolders()->AddFolder();
        Folder->LayoutFolderType = qvlft_folder;
    }
    void TearDown() override
    {
        // The handler lets go of the shown node while the node still exists, and the events
        // pending for its frame are worked off. With the overview freed first, the frame would
        // still point to it.
        Handler->SetPropertyObject(nullptr);
        ProcessEvents();
        Overview.reset();
        GraphicsFramesFixture::TearDown();
    }

    // The frame of type T the handler shows for the node, with the codes of the opening taken.
    template <class T>
    T* Open(TK_Kolvex* Node)
    {
        // Clearing first makes the handler set up the frame anew even when the same node is opened
        // twice. Tests rely on this after changing the model behind the frame, and a frame pointer
        // from an earlier call must not be used afterwards.
        Handler->SetPropertyObject(nullptr);
        Handler->SetPropertyObject(Node);
        Handler->DoTVSelectNodeByObject(Node);
        ProcessEvents();
        // Codes posted by the opening itself are dropped, so a later TakeCodes reports only what
        // the test has caused since.
        TakeCodes();
        // The type alone is not enough, as a frame of the same class may still be there for
        // another node. The node it holds decides.
        for (T* frame : Box->findChildren<T*>()) {
            if (frame->GetPropertyClassObject() == Node)
                return frame;
        }
        // Null is an ordinary result and no failure by itself. Several tests use it to prove that
        // a node is not shown in a frame of this class.
        return nullptr;
    }

    TKOwned<TKClass_QVLayouts> Overview;
    // Owned by Overview, so it is never freed here.
    TKClass_QVLayoutFolder* Folder = nullptr;
};

TEST_F(OverviewFramesTest, FramesAreRegisteredForTheOverviewNodes)
{
    using namespace FrameRegistrationFixture;
    // The first two names stand for frames picked by the state of a node and not by its class
    // alone: the overview opens its favourites frame when ShowFavouredLayouts is set, and a layout
    // opens the error frame when it has no working copy.
    ExpectFramesRegistered({{"TKFrame_QVLayoutsFavoured", FrameClassOf<TKFRM_QVLayoutsFavoured>()},
                            {"TKFrame_QVErrorLayout", FrameClassOf<TKFRM_QVErrorLayout>()},
                            {"TKClass_QVLayoutFolder", FrameClassOf<TKFRM_QVLayoutFolder>()},
                            {"TKClass_QVConfigTree", FrameClassOf<TKFRM_QVConfigTree>()},
                            {"TKClass_GraphicQVClasses", FrameClassOf<TKFRM_GraphicQVClasses>()},
                            {"TKClass_GraphicQVConfig", FrameClassOf<TKFRM_GraphicQVConfig>()},
                            {"TKClass_QVC_MFrameStartElevation", FrameClassOf<TKFRM_QVC_MFrameStartElevation>()},
                            {"TKClass_QVC_Coordinates", FrameClassOf<TKFRM_QVC_Coordinates>()},
                            {"TKClass_QVLayouts", FrameClassOf<TKFRM_QVLayoutsConfig>()}},
                           {});
}

TEST_F(OverviewFramesTest, FavouritesFrameStoresTheFullViewKindAndLeavesTheFavourites)
{
    // All layouts shown: the favourites frame is not the overview's frame.
    Overview->ShowFavouredLayouts = false;
    // Null here means that no favourites frame holds the overview after opening.
    EXPECT_EQ(Open<TKFRM_QVLayoutsFavoured>(Overview.get()), nullptr);

    // The flag counts when the node is opened, so the same node gets another frame class on the
    // next Open.
    Overview->ShowFavouredLayouts = true;
    // Stored before the opening, so that the checked button below can only come from the model.
    Overview->Config()->AutoFullScreenType = qvft_startlayout;
    TKFRM_QVLayoutsFavoured* frame = Open<TKFRM_QVLayoutsFavoured>(Overview.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->RBStart->isChecked());
    EXPECT_EQ(frame->BTShowAv->text(), MessageText(1097));
    EXPECT_EQ(frame->GBAutoFull->title(), MessageText(1099));

    // A click stores the kind at once, without a change code.
    struct TRow {
        TKolvexRadioButton* Button;
        QVLConfigAutoFullScreenType Kind;
    };
    // RBStart is already checked and therefore comes last. The stored kind runs from start layout
    // to portal, ever, never and back to start layout, so each click brings a real change that the
    // next line can see.
    for (const TRow row : {TRow{frame->RBPortal, qvft_startportallayout}, TRow{frame->RBYes, qvft_ever},
                           TRow{frame->RBNo, qvft_never}, TRow{frame->RBStart, qvft_startlayout}}) {
        row.Button->click();
        EXPECT_EQ(Overview->Config()->AutoFullScreenType, row.Kind) << row.Button->objectName().toStdString();
        // TakeCodes hands over the posted codes and empties the list, so each pass sees its own
        // codes only.
        EXPECT_EQ(TakeCodes(), Codes{});
    }

    // The frame's part ends with posting 285. The test does not look at what the owner makes of
    // the code.
    frame->BTShowAv->click();
    EXPECT_EQ(TakeCodes(), Codes{285});

    // Opened again the frame shows the stored kind.
    Overview->Config()->AutoFullScreenType = qvft_ever;
    // The kind was changed in the model without telling the frame, so it takes a new opening to
    // show it.
    frame = Open<TKFRM_QVLayoutsFavoured>(Overview.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->RBYes->isChecked());
    EXPECT_FALSE(frame->RBStart->isChecked());
}

TEST_F(OverviewFramesTest, LayoutWithoutWorkingCopyShowsItsLoadProblem)
{
    // A layout fresh from AddLayout has no graphic. The assertion below secures that, since the
    // error frame depends on it.
    TKClass_QVLayout* layout = Folder->FolderObjects()->AddLayout();
    // Two lines on purpose: the comparison with the memo's plain text also proves that the line
    // break survives.
    layout->LoadException = u"The file 'Site.kgr' is damaged.\nRecord 12 cannot be read."_s;
    ASSERT_EQ(layout->GGraphic, nullptr);

    TKFRM_QVErrorLayout* frame = Open<TKFRM_QVErrorLayout>(layout);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBHint->text(), MessageText(3505));
    EXPECT_EQ(frame->LBPro->text(), MessageText(1182));
    EXPECT_EQ(frame->ProMemo->toPlainText(), layout->LoadException);
    // The user can read the problem but not edit it.
    EXPECT_TRUE(frame->ProMemo->isReadOnly());
}

TEST_F(OverviewFramesTest, HintFramesShowTheirTextsAcrossTheFrameWidth)
{
    TKFRM_QVLayoutFolder* folderFrame = Open<TKFRM_QVLayoutFolder>(Folder);
    ASSERT_NE(folderFrame, nullptr);
    const QList<TKolvexLabel*> panels{folderFrame->P1, folderFrame->P2, folderFrame->P3, folderFrame->P4};
    // Message numbers in the order of the panels from top to bottom; both lists share the index i.
    const quint16 texts[] = {3516, 3517, 3518, 3519};
    // The narrow and the wide pass use the same frame, so the panels have to be placed again after
    // a resize and not only at the opening.
    for (int width : {260, 520}) {
        folderFrame->resize(width, folderFrame->height());
        // The geometry is read only after the resize has been worked off, otherwise the values of
        // the previous width could be compared.
        ProcessEvents();
        // Starting at -1 lets the first panel sit at y 0, since 0 is greater than -1.
        int bottom = -1;
        for (int i = 0; i < panels.size(); ++i) {
            EXPECT_EQ(panels[i]->text(), MessageText(texts[i]));
            EXPECT_TRUE(panels[i]->wordWrap());
            // Left margin, label and an equal right margin fill the width exactly. With a margin
            // of 8 at width 260 the label would be 244 wide: 8 + 244 + 8 = 260.
            EXPECT_EQ(panels[i]->x() + panels[i]->width() + panels[i]->x(), width) << i << " at " << width;
            // bottom() is the last pixel row inside a rectangle, so a panel that starts one row
            // below it touches the one above without overlapping. Hence greater and not greater or
            // equal.
            EXPECT_GT(panels[i]->y(), bottom) << "panel " << i << " overlaps the one above at " << width;
            // A label lower than heightForWidth would cut off wrapped lines, which shows first in
            // the narrow pass.
            EXPECT_GE(panels[i]->height(), panels[i]->heightForWidth(panels[i]->width()));
            bottom = panels[i]->geometry().bottom();
        }
    }

    // Declared before the settings tree that points to it. Locals are destroyed in reverse order,
    // so the graphic outlives the tree.
    TKOwned<TKClass_Graphic> graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    TKOwned<TKClass_QVConfigTree> settings = TK_Kolvex::CreateRoot<TKClass_QVConfigTree>();
    // The tree is created as a root of its own and gets its parent by hand. This link does not
    // make the graphic its owner; the local variable stays that.
    settings->ParentKolvex = graphic.get();
    TKFRM_QVConfigTree* treeFrame = Open<TKFRM_QVConfigTree>(settings.get());
    ASSERT_NE(treeFrame, nullptr);
    // Both hints stand in one label with an empty line between them.
    EXPECT_EQ(treeFrame->LBHint->text(), QString(MessageText(3574) + u"\n\n" + MessageText(3589)));
    // TearDown would clear the handler too late here: the settings and the graphic are locals and
    // are gone by then.
    Handler->SetPropertyObject(nullptr);
    ProcessEvents();
}

// The catalogue of quick settings as the layout's author opens it, with the classes the report
// and site-plan libraries register at start: every group shows the settings it lists.
TEST_F(OverviewFramesTest, TheSettingsCatalogueShowsTheReportAndSitePlanSettings)
{
    // These two libraries are not part of the common registration, and their classes have to be
    // known before the tree is built from them.
    RegisterGraphicsSitePlansClasses();
    RegisterReportsKindsClasses();
    TKOwned<TKClass_Graphic> graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    TKOwned<TKClass_QVConfigTree> settings = TK_Kolvex::CreateRoot<TKClass_QVConfigTree>();
    settings->ParentKolvex = graphic.get();
    settings->SetCheckState();
    // The frame itself is not examined. Opening the node is what brings the settings into the
    // handler's tree, which is walked below.
    ASSERT_NE(Open<TKFRM_QVConfigTree>(settings.get()), nullptr);
    Tree->expandAll();
    ProcessEvents();
    // Collects the child texts of every item with the caption, at whatever depth it stands. A
    // missing group yields an empty list, so the comparison fails and nothing crashes; two groups
    // of the same name would have their children joined.
    const auto children = [&](const QString& Group) {
        QStringList texts;
        for (QTreeWidgetItemIterator it(Tree); *it; ++it) {
            if ((*it)->text(0) != Group)
                continue;
            for (int i = 0; i < (*it)->childCount(); ++i)
                texts.append((*it)->child(i)->text(0));
        }
        return texts;
    };
    // The expected captions come from the classes themselves. An empty name is ruled out first,
    // because it would say nothing about the entry in the tree.
    const QString scale = TK_Kolvex::CreateRoot<TKClass_QVC_SiteplanScale>()->UserClassName();
    ASSERT_FALSE(scale.isEmpty());
    // The lists are compared as a whole, so a missing entry, an extra one or another order fails.
    const struct {
        const char* Group;
        QStringList Settings;
    } groups[] = {
        {"Reports", {TK_Kolvex::CreateRoot<TKClass_QVC_ListComparison>()->UserClassName(),
                     TK_Kolvex::CreateRoot<TKClass_QVC_MesProgram>()->UserClassName()}},
        {"Site plan", {scale}},
    };
    // EXPECT and not ASSERT, so a wrong first group does not hide the result for the second.
    for (const auto& group : groups)
        EXPECT_EQ(children(QString::fromLatin1(group.Group)), group.Settings) << group.Group;
    // The names are pinned to fixed texts as well. Without this, expected and shown captions would
    // come from the same UserClassName, and a change to it would go unnoticed.
    EXPECT_EQ(groups[0].Settings, (QStringList{u"List comparison"_s, u"Measurement program"_s}));
    Handler->SetPropertyObject(nullptr);
    ProcessEvents();
}

TEST_F(OverviewFramesTest, SettingsFrameAddsRefreshesAndRemovesLayoutLists)
{
    // The directory and the file in it are deleted when this object goes out of scope.
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString file = temp.filePath(u"Site.KLL"_s);
    // Writes the file of an empty layout list. The list object lives only for this statement, and
    // the file is what the frame is given.
    TK_Kolvex::CreateRoot<TKClass_LayoutList>()->SaveToFileExt(file);
    ASSERT_TRUE(QFileInfo::exists(file));
    // Counts afresh with a new string list on each call, so an earlier result cannot mix in.
    const auto entries = [&] {
        TStringList items;
        Overview->Config()->LayoutLists()->GetItems(items, false);
        return items.Count();
    };
    // The counts below are relative to this one, so the test does not depend on the configuration
    // starting out empty.
    const qsizetype before = entries();

    TKFRM_QVLayoutsConfig* frame = Open<TKFRM_QVLayoutsConfig>(Overview.get());
    ASSERT_NE(frame, nullptr);
    // Nothing is selected yet, and both buttons act on the selected list.
    EXPECT_FALSE(frame->SB_Delete1->isEnabled());
    EXPECT_FALSE(frame->SB_Refresh1->isEnabled());

    TModalDialogDriver driver;
    // The answer must be queued before the click: a modal dialog runs its own event loop inside
    // click(), which returns only once the dialog is closed.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { ChooseFile(dialog, file); });
    frame->SB_Add1->click();
    // The list is found by its folder type and its path together.
    ASSERT_NE(Overview->FindARootFolder(qvlft_layoutlist, file), nullptr);
    EXPECT_EQ(entries(), before + 1);
    // ASSERT, because the row computed next is used for selecting and must exist.
    ASSERT_EQ(frame->LBLayoutLists->count(), before + 1);
    // The new entry is taken to be the last one: with one list before, the count is 2 and the row
    // is 1.
    const int row = frame->LBLayoutLists->count() - 1;

    // The same list again: refused with a message, nothing added.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { ChooseFile(dialog, file); });
    // Two answers are queued for the one click: the file dialog comes first, then the message that
    // refuses the duplicate.
    driver.ExpectClick(MsgDlgButtonCaption(mbOK));
    frame->SB_Add1->click();
    // One file dialog from the first add, another from the second, and the message. The message is
    // therefore record 2.
    ASSERT_EQ(driver.Records().size(), 3);
    // The box may break a long text into lines, even within the path. simplified() turns line
    // breaks into spaces and remove() drops the spaces; the pattern loses its spaces too, so only
    // the characters that matter are compared.
    EXPECT_EQ(driver.Records()[2].Text.simplified().remove(u' '), FormatMessagePattern(MessageText(3539), {file}).remove(u' '));
    EXPECT_EQ(driver.Records()[2].Title, MessageText(1084));
    EXPECT_EQ(entries(), before + 1);

    // Selecting the row is what makes the two buttons usable.
    frame->LBLayoutLists->setCurrentRow(row);
    EXPECT_TRUE(frame->SB_Delete1->isEnabled());
    EXPECT_TRUE(frame->SB_Refresh1->isEnabled());
    // Only the presence of the folder is checked afterwards. A pointer kept from before the
    // refresh could not be relied on.
    frame->SB_Refresh1->click();
    EXPECT_NE(Overview->FindARootFolder(qvlft_layoutlist, file), nullptr) << "rebuilt";

    // No keeps the entry; Yes removes the root folder and the entry.
    for (const bool yes : {false, true}) {
        frame->LBLayoutLists->setCurrentRow(row);
        driver.ExpectClick(MsgDlgButtonCaption(yes ? mbYes : mbNo));
        frame->SB_Delete1->click();
        const TModalDialogRecord& asked = driver.Records().last();
        EXPECT_EQ(asked.Text.simplified().remove(u' '), FormatMessagePattern(MessageText(3540), {file}).remove(u' '));
        // With No as the default button, pressing Enter keeps the entry.
        EXPECT_EQ(asked.DefaultButton, MsgDlgButtonCaption(mbNo));
        // The folder must still exist exactly when the answer was No: in the first pass both sides
        // are true, in the second both are false.
        EXPECT_EQ(Overview->FindARootFolder(qvlft_layoutlist, file) != nullptr, !yes);
        EXPECT_EQ(entries(), yes ? before : before + 1);
    }
    EXPECT_EQ(frame->LBLayoutLists->count(), before);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    // Adding, refreshing and deleting lists work on the overview directly. The whole test so far
    // has posted no code.
    EXPECT_EQ(TakeCodes(), Codes{});
}

TEST_F(OverviewFramesTest, SettingsFrameWritesTheDisplayOptionsAtOnce)
{
    // The options are shared by the whole program and not part of the overview, so both get a
    // known start value. The two values differ, which would reveal check boxes wired to the wrong
    // option.
    GraphicOptions().QVDisplayGroups = false;
    GraphicOptions().QVDisplayEmpty = true;
    TKFRM_QVLayoutsConfig* frame = Open<TKFRM_QVLayoutsConfig>(Overview.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->CBDisplayGroups->isChecked());
    EXPECT_TRUE(frame->CBDisplayEmpty->isChecked());
    // One click on each box flips it: groups go from false to true, empty ones from true to false.
    frame->CBDisplayGroups->click();
    frame->CBDisplayEmpty->click();
    EXPECT_TRUE(GraphicOptions().QVDisplayGroups);
    EXPECT_FALSE(GraphicOptions().QVDisplayEmpty);
    // The default passed for a missing entry is the opposite of the expected value. If the click
    // had not written the entry, the default would come back and the check would fail.
    EXPECT_TRUE(ReadSystemRegistryBool(kGraphicOptionsKey, kGraphicOptionsSection, u"QVDisplayGroups"_s, false));
    EXPECT_FALSE(ReadSystemRegistryBool(kGraphicOptionsKey, kGraphicOptionsSection, u"QVDisplayEmpty"_s, true));
    EXPECT_EQ(TakeCodes(), Codes{});
}

// A node of the object manager that may go to the layout overview and hands it one object.
class TOverviewDropNode : public TKOM_Elementar {
    TK_DECLARE_CLASS(TOverviewDropNode, TKOM_Elementar)
public:
    // The caption serves as the node's name in its tree and as the name of the object it hands
    // over.
    QString Caption = u"node"_s;
    qint32 LocationID = 1;
    // Lets a test turn the permission off and on again for the same node.
    bool ToOverview = true;
    QList<bool> Handed;   // the append flag of each hand-over

    TKOMNodeKind GetKOMNodeKind() const override { return komnk_Object; }
    QString UserClassName() const override { return Caption; }
    // One destination is accepted, and only while ToOverview is set. Other destinations are
    // refused whatever the flag says.
    bool CanDragDrop(TKOMDragDropDest Dest) override { return Dest == tkomdd_QVLayout && ToOverview; }
    TKGraphicDataNodeKind GraphicDataNodeKind() const override { return kgdnk_Object; }
    TKClass_DatabaseProject* GraphicDataNodeProject() const override { return nullptr; }
    qint32 GraphicDataNodeLocationID() const override { return LocationID; }
    TKClass_ProjectParams* GraphicDataNodeProjectParams() const override { return nullptr; }
    bool GraphicDataNodeAddObjectsToQueryResult(TKClass_KQResult* Result, bool AppendData) override
    {
        // Noted before anything else, so the length of the list is the number of hand-overs. A
        // refused drop must leave it unchanged.
        Handed.append(AppendData);
        // The object is added whatever the append flag says. Whether the caller asked for
        // appending shows only in Handed.
        Result->GetObjects()->AddLocationObject(u"P00001"_s, LocationID, Caption);
        return true;
    }

protected:
    TOverviewDropNode() = default;
};

// A layout of the overview with a working copy, the overview holding seven objects.
class QVLayoutFrameTest : public OverviewFramesTest {
protected:
    void SetUp() override
    {
        // Folder exists only after this call.
        OverviewFramesTest::SetUp();
        Layout = Folder->FolderObjects()->AddLayout();
        // Without a graphic the layout would open the error frame instead of its own.
        Layout->GGraphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        // Location i gets the name B i and stands at index i - 1: B 1 at 0, B 7 at 6. The row
        // numbers in the tests follow from this.
        for (int i = 1; i <= 7; ++i)
            Hits()->AddLocationObject(u"P00001"_s, i, u"B %1"_s.arg(i));
    }
    // The objects belong to the overview and not to the layout. Changes made through this pointer
    // reach the frame only with a refresh or a new opening.
    TKClass_KQResultObjects* Hits() { return Overview->KOMObjects()->GetObjects(); }
    // The order in the model. Tests compare it with Shown, the order in the view, so a view that
    // lags behind or sorts differently is noticed.
    QStringList Names()
    {
        QStringList names;
        for (qsizetype i = 0; i < Hits()->Count(); ++i)
            names << Hits()->Object(i)->VisName();
        return names;
    }
    static QStringList Shown(const TKolvexListView* View)
    {
        QStringList names;
        for (int i = 0; i < View->Count(); ++i)
            names << View->Item(i)->Caption();
        return names;
    }
    // Rows come out in ascending order, whatever the order of selecting, and can be compared with
    // a plain list.
    static QList<int> SelectedRows(const TKolvexListView* View)
    {
        QList<int> rows;
        for (int i = 0; i < View->Count(); ++i) {
            if (View->Item(i)->isSelected())
                rows << i;
        }
        return rows;
    }
    // The working copy offers quick settings that its handler element makes live.
    void OfferQuickSettings()
    {
        TKClass_Graphic* graphic = Layout->GGraphic.get();
        // Settings are offered by the class list, but they become live through an element that
        // handles them. Without this one the frame would have no setting to show.
        graphic->GetGraphicObjects()->AddClassToCollection(ClassOf<TKTest_QVHandlerElement>());
        TKClass_GraphicQVClasses* classes = graphic->GetQVConfig()->GraphicQVClasses();
        // The order counts: tests expect the frame for the page start number as the second
        // sub-frame.
        for (const char* name : {"TKClass_QVC_Layers", "TKClass_QVC_PrintPageStartNumber"})
            ObjectAs<TKClass_GraphicQVClass>(classes->AddClassToCollection(ClassOf<TKClass_GraphicQVClass>()))
                ->SetQVClassID(GetKolvexClassGUID(QString::fromLatin1(name)));
        // Comes last because it builds the live settings from the handler element and the class
        // list. Entries added later are not live until the next call.
        graphic->QView_RefreshClasses();
    }
    // Clearing first leaves exactly one selected row. Selecting can itself post codes, so tests
    // that compare codes exactly call TakeCodes after it.
    void Select(TKFRM_QVLayout* Frame, int Row)
    {
        Frame->ObjectsView->clearSelection();
        Frame->ObjectsView->Item(Row)->setSelected(true);
    }

    // Owned by the overview through Folder; never freed here.
    TKClass_QVLayout* Layout = nullptr;
};

TEST_F(QVLayoutFrameTest, LayoutWithAWorkingCopyOpensItsFrame)
{
    // Asks the registry directly, before anything is shown, so a wrong choice of class is told
    // apart from a frame that fails to open.
    EXPECT_EQ(FrameClassRegistry()->FindClass(Layout, nullptr), FrameClassOf<TKFRM_QVLayout>());
    TKFRM_QVLayout* frame = Open<TKFRM_QVLayout>(Layout);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Shown(frame->ObjectsView), Names());
    EXPECT_EQ(frame->SB_Out->toolTip(), QString(MessageText(1704) + u" / " + MessageText(2438)));
    EXPECT_EQ(frame->PN->text(), GetResMessageColon(3512));

    // Without a working copy the layout shows its load problem instead.
    Layout->GGraphic.reset();
    EXPECT_EQ(Open<TKFRM_QVLayout>(Layout), nullptr);
    // The layout is opened a second time because Open finds frames of one type only. The null
    // above alone would not prove that the load problem is shown.
    EXPECT_NE(Open<TKFRM_QVErrorLayout>(Layout), nullptr);
}

// Objects that reach the overview while the frame shows (the window assigns the node's objects
// after the layout is chosen) are listed on the full refresh, and output becomes possible.
TEST_F(QVLayoutFrameTest, AFullRefreshListsObjectsThatArrivedLater)
{
    // The frame is opened on an empty list, as it is when the layout is chosen before the objects
    // arrive.
    Hits()->Clear();
    TKFRM_QVLayout* frame = Open<TKFRM_QVLayout>(Layout);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->ObjectsView->Count(), 0);
    EXPECT_FALSE(frame->SB_Out->isEnabled());
    // As a node hands them over: without a sort id.
    Hits()->AddLocationObject(u"P00001"_s, 9, u"B 9"_s)->SortID = 0;
    // 0 is the full refresh, which reads the object list again. The other tests use 3, which marks
    // the page, and 4, which looks at the working copy.
    frame->RefreshPropertyFrameData(0);
    EXPECT_EQ(Shown(frame->ObjectsView), QStringList{u"B 9"_s});
    EXPECT_TRUE(frame->SB_Out->isEnabled());
    EXPECT_EQ(TakeCodes(), Codes{}) << "a refresh posts nothing";
}

// Seven objects on pages of three: start indexes 0, 3 and 6 are reachable, and the frame marks
// the objects of the page the window shows.
TEST_F(QVLayoutFrameTest, PagingStepsBySingleFramesAndStopsAtTheLastPage)
{
    // Set before the opening, which works out from it whether the paging buttons are usable.
    Layout->SingleFrameCount = 3;
    TKFRM_QVLayout* frame = Open<TKFRM_QVLayout>(Layout);
    ASSERT_NE(frame, nullptr);
    // One click and the state expected after it. The rows build on each other and cannot be
    // reordered.
    struct TRow {
        TKolvexSpeedButton* Button;
        qint32 Start;
        bool Prev;
        bool Next;
    };
    EXPECT_FALSE(frame->SB_Prev->isEnabled());
    EXPECT_TRUE(frame->SB_Next->isEnabled());
    // The start index runs 0, 3, 6, 3, 0. At 3 the page ends before index 6, which is still an
    // object, so Next stays on; at 6 the next page would start at 9, beyond the seven objects, so
    // Next goes off.
    for (const TRow& row : {TRow{frame->SB_Next, 3, true, true}, TRow{frame->SB_Next, 6, true, false},
                            TRow{frame->SB_Prev, 3, true, true}, TRow{frame->SB_Prev, 0, false, true}}) {
        row.Button->click();
        EXPECT_EQ(Layout->ObjectStartIndex, row.Start);
        // Exactly one code for each click.
        EXPECT_EQ(TakeCodes(), Codes{281});
        EXPECT_EQ(frame->SB_Prev->isEnabled(), row.Prev) << row.Start;
        EXPECT_EQ(frame->SB_Next->isEnabled(), row.Next) << row.Start;
    }

    // Set in the model behind the frame, as the window does when it pages by itself. Refresh 3
    // then brings the selection into line.
    Layout->ObjectStartIndex = 6;
    frame->RefreshPropertyFrameData(3);
    // The last page is not full: of the indexes 6, 7 and 8 only 6 exists.
    EXPECT_EQ(SelectedRows(frame->ObjectsView), (QList<int>{6}));
    Layout->ObjectStartIndex = 3;
    frame->RefreshPropertyFrameData(3);
    EXPECT_EQ(SelectedRows(frame->ObjectsView), (QList<int>{3, 4, 5}));
    EXPECT_EQ(TakeCodes(), Codes{}) << "marking the page posts nothing";

    // Selecting an object does not page while a page holds several objects.
    Select(frame, 1);
    // Row 1 lies on the first page, yet the window stays on the page that starts at 3.
    EXPECT_EQ(Layout->ObjectStartIndex, 3);
    EXPECT_EQ(TakeCodes(), Codes{});
}

TEST_F(QVLayoutFrameTest, WithOneSingleFrameTheSelectedObjectIsShown)
{
    // With one object on a page, the start index and the row of the shown object are the same
    // number.
    Layout->SingleFrameCount = 1;
    TKFRM_QVLayout* frame = Open<TKFRM_QVLayout>(Layout);
    ASSERT_NE(frame, nullptr);
    Select(frame, 4);
    EXPECT_EQ(Layout->ObjectStartIndex, 4);
    // The frame remembers the row it has reported. This lets it tell a new choice from a click on
    // the same object.
    EXPECT_EQ(frame->LastSingleSelectedIndex, 4);
    // value(0) looks at the first code and gives 0 for an empty list, so a missing code fails the
    // check without reading past the end.
    EXPECT_EQ(TakeCodes().value(0), 281);
    // The same object again changes nothing.
    QTest::mouseClick(frame->ObjectsView->viewport(), Qt::LeftButton, {},
                      frame->ObjectsView->visualItemRect(frame->ObjectsView->Item(4)).center());
    // The click went to the viewport, where an item view takes its mouse events, and hit row 4,
    // which is already shown. No second 281 may follow.
    EXPECT_EQ(TakeCodes(), Codes{});
}

TEST_F(QVLayoutFrameTest, MultiObjectFrameTakesTheSelectedObjectInsteadOfPaging)
{
    // Added before the opening, since the frame picks its way of working from the content of the
    // working copy.
    auto* multi = ObjectAs<TKClass_MObjectFrame>(
        Layout->GGraphic->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_MObjectFrame>()));
    ASSERT_TRUE(Layout->HasMFrame());
    // With this count, selecting a row would page if there were no multi-object frame. The test
    // therefore shows that the frame takes precedence.
    Layout->SingleFrameCount = 1;
    TKFRM_QVLayout* frame = Open<TKFRM_QVLayout>(Layout);
    ASSERT_NE(frame, nullptr);
    // Seven objects on pages of one would otherwise leave Next usable.
    EXPECT_FALSE(frame->SB_Prev->isEnabled());
    EXPECT_FALSE(frame->SB_Next->isEnabled());

    // Clearing and selecting are done separately here. The codes are taken in between, so the
    // exact comparison below covers the selection alone.
    frame->ObjectsView->clearSelection();
    TakeCodes();
    frame->ObjectsView->Item(2)->setSelected(true);
    // The multi-object frame is told the identity of the object and not its row, so the choice
    // does not depend on the order of the list.
    EXPECT_EQ(multi->FrameParams()->CurrentSelectedObjectINVID, Hits()->Object(2)->ObjectIdent());
    EXPECT_EQ(Layout->ObjectStartIndex, 0) << "no paging";
    EXPECT_EQ(TakeCodes(), Codes{282});
    // A click on the selected object reports nothing new.
    QTest::mouseClick(frame->ObjectsView->viewport(), Qt::LeftButton, {},
                      frame->ObjectsView->visualItemRect(frame->ObjectsView->Item(2)).center());
    EXPECT_EQ(TakeCodes(), Codes{});
    QTest::mouseClick(frame->ObjectsView->viewport(), Qt::LeftButton, {},
                      frame->ObjectsView->visualItemRect(frame->ObjectsView->Item(5)).center());
    EXPECT_EQ(multi->FrameParams()->CurrentSelectedObjectINVID, Hits()->Object(5)->ObjectIdent());
    // Moving from one row to another can change the selection in more than one step, so only the
    // first code is compared.
    EXPECT_EQ(TakeCodes().value(0), 282);
}

TEST_F(QVLayoutFrameTest, ObjectListIsEditedInPlace)
{
    TKFRM_QVLayout* frame = Open<TKFRM_QVLayout>(Layout);
    ASSERT_NE(frame, nullptr);
    // The opening may leave rows selected. The check for the unusable Delete button needs an empty
    // selection.
    frame->ObjectsView->clearSelection();
    TakeCodes();
    EXPECT_FALSE(frame->SB_Delete->isEnabled()) << "nothing selected";
    // Editing the collection depends on the number of objects and not on the selection.
    EXPECT_TRUE(frame->SB_Work->isEnabled());

    Select(frame, 1);
    TakeCodes();
    // Row 1 is B 2. Moving it up swaps it with B 1 in row 0.
    frame->SB_Up->click();
    EXPECT_EQ(Names().mid(0, 2), (QStringList{u"B 2"_s, u"B 1"_s}));
    EXPECT_EQ(TakeCodes(), Codes{280});
    // No row is selected again before this click, so it works only if the selection has followed B
    // 2 to row 0. Had it stayed on row 1, B 1 would move down instead and the check would fail.
    frame->SB_Down->click();
    EXPECT_EQ(Names().mid(0, 2), (QStringList{u"B 1"_s, u"B 2"_s}));
    EXPECT_EQ(TakeCodes(), Codes{280});

    // Delete asks first; No keeps the list.
    TModalDialogDriver driver;
    // No goes first and leaves seven objects, so the Yes pass starts from the same list and ends
    // with six.
    for (const bool yes : {false, true}) {
        Select(frame, 1);
        TakeCodes();
        driver.ExpectClick(MsgDlgButtonCaption(yes ? mbYes : mbNo));
        frame->SB_Delete->click();
        EXPECT_EQ(driver.Records().last().Text, QString(MessageText(1717) + u'?'));
        EXPECT_EQ(driver.Records().last().Title, MessageText(1732));
        EXPECT_EQ(driver.Records().last().DefaultButton, MsgDlgButtonCaption(mbNo));
        EXPECT_EQ(Names().size(), yes ? 6 : 7);
        // A refused deletion changes nothing and must not report a change.
        EXPECT_EQ(TakeCodes(), yes ? Codes{280} : Codes{});
    }
    // The two moves cancelled each other out, so row 1 was B 2 again when it was deleted.
    EXPECT_FALSE(Names().contains(u"B 2"_s));
    EXPECT_EQ(Shown(frame->ObjectsView), Names());
    EXPECT_TRUE(driver.Unexpected().isEmpty());

    // One object left: nothing to edit in the collection dialog, and no objects: no output.
    while (Hits()->Count() > 1)
        Hits()->AtFree(0);
    // The objects were removed behind the frame, so it is opened again to work out its buttons
    // from the single object left.
    frame = Open<TKFRM_QVLayout>(Layout);
    EXPECT_FALSE(frame->SB_Work->isEnabled());
    EXPECT_TRUE(frame->SB_Out->isEnabled());
    // Removes the last object. Both output and paging need at least something to show.
    Hits()->AtFree(0);
    frame = Open<TKFRM_QVLayout>(Layout);
    EXPECT_FALSE(frame->SB_Out->isEnabled());
    EXPECT_FALSE(frame->SB_Next->isEnabled());
}

// Only the printer is offered; a file output stored earlier falls back to it, and the output
// button posts its code.
TEST_F(QVLayoutFrameTest, OutputIsThePrinterOnly)
{
    // The overview and the layout each remember an output, and they hold two different file kinds
    // here. Both have to be replaced.
    Overview->LastPrintDest = qvlprd_png;
    Layout->PrintDestination = qvlprd_dxf;
    TKFRM_QVLayout* frame = Open<TKFRM_QVLayout>(Layout);
    ASSERT_NE(frame, nullptr);
    // ASSERT, because the text of entry 0 is read next.
    ASSERT_EQ(frame->CBDest->count(), 1);
    EXPECT_EQ(frame->CBDest->itemText(0), MessageText(2615));
    EXPECT_EQ(frame->LBDest->text(), GetResMessageColon(2613));
    // The opening itself has written the printer into both places; nothing was clicked so far.
    EXPECT_EQ(Layout->PrintDestination, qvlprd_printer);
    EXPECT_EQ(Overview->LastPrintDest, qvlprd_printer);
    // The seven objects of the fixture keep the button usable. A click on a disabled button would
    // do nothing and post no code.
    frame->SB_Out->click();
    EXPECT_EQ(TakeCodes(), Codes{283});
}

// Nodes of the object manager are appended with Ctrl held, looked up again on the drop.
TEST_F(QVLayoutFrameTest, DroppedNodesAreAppendedOnlyWithCtrl)
{
    // A tree of its own stands in for the object manager. It and its handler are declared before
    // the nodes, so they outlive them.
    TKolvexTreeView nodeTree;
    TKE_ComCtrlTreeViewHandler nodeHandler;
    nodeHandler.SetTreeView(&nodeTree);
    TKOwned<TOverviewDropNode> root = TK_Kolvex::CreateRoot<TOverviewDropNode>();
    root->SetTreeViewUI_Handler(&nodeHandler);
    root->TreeViewUI_AddRootClassNode();
    TKOwned<TOverviewDropNode> child = TK_Kolvex::CreateChild<TOverviewDropNode>(root.get());
    child->Caption = u"B 8"_s;
    child->LocationID = 8;
    // The root takes over ownership and the unique handle is empty afterwards, so the node is
    // reached through the returned pointer. The cast holds because the child was created as this
    // class.
    auto* node = static_cast<TOverviewDropNode*>(root->InsertChildNode(std::move(child)));
    // The dragged data does not suffice: on the drop the frame looks the node up again through the
    // selection in its tree.
    nodeTree.setCurrentItem(TKolvexTreeNode::FromHandle(node->TreeNodeUI()));

    TKFRM_QVLayout* frame = Open<TKFRM_QVLayout>(Layout);
    ASSERT_NE(frame, nullptr);
    // The root below which the frame looks for the dropped node.
    frame->DragNodeRoot = root.get();
    const auto drop = [&](Qt::KeyboardModifiers Keys) {
        // The events keep only a raw pointer to the data. sendEvent delivers them before it
        // returns, so the data lives long enough and is freed with the lambda's scope.
        std::unique_ptr<QMimeData> data(KOMNodeMimeData(*node));
        ASSERT_TRUE(data->hasFormat(KOMNodeMimeType()));
        const QPoint at(20, 20);
        // A drop is preceded by a drag enter, as in a real drag. Both events carry the same keys,
        // because Ctrl decides whether the nodes are taken.
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Keys);
        QApplication::sendEvent(frame->ObjectsView->viewport(), &enter);
        QDropEvent event(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Keys);
        QApplication::sendEvent(frame->ObjectsView->viewport(), &event);
    };

    drop({});
    EXPECT_EQ(Names().size(), 7) << "without Ctrl nothing is taken";
    EXPECT_TRUE(node->Handed.isEmpty());
    // Ctrl is held from here on, so the refusal can come only from the node's own permission.
    node->ToOverview = false;
    drop(Qt::ControlModifier);
    EXPECT_TRUE(node->Handed.isEmpty()) << "a node that may not go to the overview";
    node->ToOverview = true;

    drop(Qt::ControlModifier);
    // Three drops so far and one hand-over, with the append flag set: the seven objects stay and B
    // 8 is added behind them.
    EXPECT_EQ(node->Handed, (QList<bool>{true}));
    ASSERT_EQ(Names().size(), 8);
    EXPECT_EQ(Names().last(), u"B 8"_s);
    EXPECT_EQ(Shown(frame->ObjectsView), Names());
    // Codes were last taken at the opening, so this also proves that the two refused drops posted
    // nothing.
    EXPECT_EQ(TakeCodes(), Codes{280});

    // A node no longer selected in its tree is not taken.
    nodeTree.setCurrentItem(nullptr);
    // The data still names the node, but with no current item in the tree the lookup finds nothing
    // to take.
    drop(Qt::ControlModifier);
    EXPECT_EQ(Names().size(), 8);

    // A working copy that forbids list work takes no drops and offers no list editing.
    Layout->GGraphic->GetGraphicObjects()->AddClassToCollection(ClassOf<TKTest_ListWorkLockedElement>());
    // The lock is noticed when the frame is set up, so the layout is opened again after the
    // element was added.
    frame = Open<TKFRM_QVLayout>(Layout);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->DisabledListWork);
    // The frame was set up again, so it is told the root once more. Otherwise the refusal below
    // might come from a missing root and not from the lock.
    frame->DragNodeRoot = root.get();
    // With a row selected the buttons would be usable; that they are not is due to the lock alone.
    Select(frame, 1);
    for (const TKolvexSpeedButton* button : {frame->SB_Delete, frame->SB_Up, frame->SB_Down, frame->SB_Work})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    // The node is selected again for the same reason: everything a drop needs is present except
    // the right to change the list.
    nodeTree.setCurrentItem(TKolvexTreeNode::FromHandle(node->TreeNodeUI()));
    drop(Qt::ControlModifier);
    EXPECT_EQ(Names().size(), 8);
    // Still the one hand-over from before, so the node was not even asked.
    EXPECT_EQ(node->Handed.size(), 1);
    // The frame points to the local root, so it has to go before the root and the tree are
    // destroyed.
    Handler->SetPropertyObject(nullptr);
    ProcessEvents();
}

TEST_F(QVLayoutFrameTest, LayoutWithoutQuickSettingsShowsOnlyTheHint)
{
    TKFRM_QVLayout* frame = Open<TKFRM_QVLayout>(Layout);
    ASSERT_NE(frame, nullptr);
    // The fixture's working copy offers nothing, as OfferQuickSettings was not called. Without
    // settings there is nothing to save either, so the save frame is not created.
    EXPECT_TRUE(frame->SubFrames.isEmpty());
    EXPECT_EQ(frame->SaveFrame, nullptr);
    EXPECT_TRUE(frame->findChildren<TFRM_QVC_SaveSettings*>().isEmpty());
    // isVisibleTo asks whether the label would show once the frame does, so the answer does not
    // depend on the window being visible.
    EXPECT_TRUE(frame->LBQVHint->isVisibleTo(frame));
    EXPECT_EQ(frame->LBQVHint->text(), MessageText(3576));
}

// The save hint below the quick settings of a narrow pane: every line of it within the frame,
// the button below it.
TEST_F(QVLayoutFrameTest, TheSaveHintTakesTheLinesItNeedsInANarrowPane)
{
    // Must precede the opening, because the sub-frames are built from the settings that are live
    // at that moment.
    OfferQuickSettings();
    // The pane is narrowed before the frame exists, so the frame is laid out for 250 pixels from
    // the start and the hint has to wrap.
    Border->resize(250, Border->height());
    Box->resize(250, Box->height());
    ProcessEvents();
    TKFRM_QVLayout* frame = Open<TKFRM_QVLayout>(Layout);
    ASSERT_NE(frame, nullptr);
    TFRM_QVC_SaveSettings* save = frame->SaveFrame;
    ASSERT_NE(save, nullptr);
    const TKolvexLabel* hint = save->PNHint;
    EXPECT_LE(hint->geometry().right(), save->width()) << "the hint ends inside the frame";
    EXPECT_GE(hint->height(), hint->heightForWidth(hint->width())) << "no line of the hint is cut";
    // The checks form a chain from the inside out: hint above the button, button within the save
    // frame, save frame within the layout frame. A height worked out for a wider hint would break
    // one of the links.
    EXPECT_GT(save->BTSave->y(), hint->geometry().bottom());
    EXPECT_GE(save->height(), save->BTSave->geometry().bottom());
    EXPECT_GE(frame->height(), save->geometry().bottom());
}

TEST_F(QVLayoutFrameTest, QuickSettingsAreFollowedByTheSaveSubFrame)
{
    OfferQuickSettings();
    TKFRM_QVLayout* frame = Open<TKFRM_QVLayout>(Layout);
    ASSERT_NE(frame, nullptr);
    // One sub-frame for each of the two settings. The save frame is kept apart in SaveFrame and is
    // not counted.
    ASSERT_EQ(frame->SubFrames.size(), 2);
    EXPECT_FALSE(frame->LBQVHint->isVisibleTo(frame));
    EXPECT_GE(frame->SubFrames[0]->y(), frame->PN->geometry().bottom()) << "below the heading";
    TFRM_QVC_SaveSettings* save = frame->SaveFrame;
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->objectName(), u"SubFrameSaveQVC"_s);
    // The save frame works on the layout, whereas the other sub-frames work on their settings.
    EXPECT_EQ(save->GetPropertyClassObject(), Layout);
    EXPECT_GT(save->y(), frame->SubFrames[1]->geometry().bottom());
    EXPECT_EQ(save->PNHint->text(), MessageText(3660));
    EXPECT_GT(save->height(), 0);
    EXPECT_GE(frame->height(), save->geometry().bottom());
    EXPECT_FALSE(save->BTSave->isEnabled()) << "nothing changed yet";

    // A sub-frame's edit reaches the owner through the layout frame.
    auto* page = qobject_cast<TKFRM_QVC_PrintPageStartNumber*>(frame->SubFrames[1]);
    ASSERT_NE(page, nullptr);
    TypeInto(page->REStartPage, u"7"_s);
    // The first code is the sub-frame's own 202, passed on unchanged by the layout frame.
    EXPECT_EQ(TakeCodes().value(0), 202);

    // Only refresh 4 looks at the working copy again.
    Layout->GGraphic->IsBadQVCGraph = true;
    // The working copy is already marked, yet refresh 3 only marks the page and leaves the button
    // as it was.
    frame->RefreshPropertyFrameData(3);
    EXPECT_FALSE(save->BTSave->isEnabled());
    frame->RefreshPropertyFrameData(4);
    ASSERT_TRUE(save->BTSave->isEnabled());
    save->BTSave->click();
    // The 202 of the edit was taken above, so the click alone accounts for this code.
    EXPECT_EQ(TakeCodes(), Codes{284});

    // Saving in the overview forbidden: the sub-frame takes no room.
    Layout->GGraphic->GetQVConfig()->SetSaveQVWriteProtect(true);
    // The protection takes effect when the frame is set up.
    frame = Open<TKFRM_QVLayout>(Layout);
    ASSERT_NE(frame, nullptr);
    // The save frame is still created and only its height is zero, so a null SaveFrame means no
    // quick settings and not a forbidden save.
    ASSERT_NE(frame->SaveFrame, nullptr);
    EXPECT_EQ(frame->SaveFrame->height(), 0);
}

// The quick-view class list of a layout being designed, with three offered settings.
class GraphicQVClassesFrameTest : public OverviewFramesTest {
protected:
    void SetUp() override
    {
        OverviewFramesTest::SetUp();
        Graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        // The handler element and the class entries go in first and the refresh last, since the
        // live settings are built from both.
        Graphic->GetGraphicObjects()->AddClassToCollection(ClassOf<TKTest_QVHandlerElement>());
        for (const char* name : {"TKClass_QVC_Layers", "TKClass_QVC_PrintPageStartNumber", "TKClass_QVC_ScaleParamsVerScale"})
            Offer(QString::fromLatin1(name));
        Graphic->QView_RefreshClasses();
    }
    void TearDown() override
    {
        // The frames show nodes inside Graphic. The base clears the handler too, but only after
        // Graphic would be gone.
        Handler->SetPropertyObject(nullptr);
        ProcessEvents();
        Graphic.reset();
        OverviewFramesTest::TearDown();
    }
    TKClass_GraphicQVClasses* Classes() { return Graphic->GetQVConfig()->GraphicQVClasses(); }
    // Only adds the entry to the list. The settings become live with QView_RefreshClasses, which
    // the caller runs afterwards or leaves out on purpose to make a rebuild visible.
    void Offer(const QString& ClassName)
    {
        ObjectAs<TKClass_GraphicQVClass>(Classes()->AddClassToCollection(ClassOf<TKClass_GraphicQVClass>()))
            ->SetQVClassID(GetKolvexClassGUID(ClassName));
    }
    // The class names of the list and of the live settings, in order.
    QStringList Offered()
    {
        // Each entry holds only the id of its class, so the name is looked up in the registry. The
        // ids in the list must belong to registered classes.
        QStringList names;
        for (qsizetype i = 0; i < Classes()->Count(); ++i)
            names << GetKolvexClass(Classes()->QVClass(i)->QVClassID())->ClassName();
        return names;
    }
    QStringList Live()
    {
        QStringList names;
        // There may be no live settings at all. The loop condition tests the pointer, so the
        // result is then an empty list.
        TKClass_QVConfigs* live = Graphic->QView_Configs();
        for (qsizetype i = 0; live && i < live->Count(); ++i)
            names << live->CollectionItemClass(i)->ClassName();
        return names;
    }
    void Select(TKFRM_GraphicQVClasses* Frame, int Row)
    {
        Frame->SeriesView->clearSelection();
        Frame->SeriesView->Item(Row)->setSelected(true);
    }

    TKOwned<TKClass_Graphic> Graphic;
};

TEST_F(GraphicQVClassesFrameTest, ReorderingRebuildsTheQuickViewObjects)
{
    TKFRM_GraphicQVClasses* frame = Open<TKFRM_GraphicQVClasses>(Classes());
    ASSERT_NE(frame, nullptr);
    // The frame was given the class list and has found the graphic above it, which it needs for
    // the rebuild.
    EXPECT_EQ(frame->TheGraphic, Graphic.get());
    ASSERT_EQ(frame->SeriesView->Count(), 3);
    EXPECT_FALSE(frame->SB_Up->isEnabled()) << "nothing selected";

    const QString layers = u"TKClass_QVC_Layers"_s, page = u"TKClass_QVC_PrintPageStartNumber"_s,
                  scale = u"TKClass_QVC_ScaleParamsVerScale"_s;
    // Row 2 is the scale setting. One step up puts it before the page number: layers, scale, page.
    Select(frame, 2);
    ASSERT_TRUE(frame->SB_Up->isEnabled());
    frame->SB_Up->click();
    EXPECT_EQ(Offered(), (QStringList{layers, scale, page}));
    // The test itself does not refresh here, so the click must have rebuilt the live settings.
    EXPECT_EQ(Live(), Offered()) << "the live settings follow the new order";
    EXPECT_EQ(TakeCodes(), Codes{293});

    // Nothing moves above the first entry: no rebuild, no code.
    Select(frame, 0);
    frame->SB_Up->click();
    EXPECT_EQ(Offered(), (QStringList{layers, scale, page}));
    EXPECT_EQ(TakeCodes(), Codes{});

    // Row 0 is still selected from the step above, so layers moves below scale: scale, layers,
    // page.
    frame->SB_Down->click();
    EXPECT_EQ(Offered(), (QStringList{scale, layers, page}));
    EXPECT_EQ(Live(), Offered());
    EXPECT_EQ(TakeCodes(), Codes{293});
}

// The buttons of the quick-settings list and of the overview's layout lists show theme glyphs.
TEST_F(GraphicQVClassesFrameTest, TheEditAndRefreshButtonsShowThemeGlyphs)
{
    TKFRM_GraphicQVClasses* classes = Open<TKFRM_GraphicQVClasses>(Classes());
    ASSERT_NE(classes, nullptr);
    // Collected before the next opening, which takes this frame off the handler.
    QList<TImageUse> uses = ToolImageUses(*classes);
    TKFRM_QVLayoutsConfig* lists = Open<TKFRM_QVLayoutsConfig>(Overview.get());
    ASSERT_NE(lists, nullptr);
    uses += ToolImageUses(*lists);
    QStringList tools;
    for (const TImageUse& use : uses)
        tools.append(use.User);
    EXPECT_TRUE(tools.contains(u"tool SB_Work"_s)) << tools.join(u", "_s).toStdString();
    // Either object name will do for the refresh button.
    EXPECT_TRUE(tools.contains(u"tool SB_Refresh1"_s) || tools.contains(u"tool SB_Refresh"_s)) << tools.join(u", "_s).toStdString();
    EXPECT_EQ(UnresolvedImageUses(uses), QStringList());
}

TEST_F(GraphicQVClassesFrameTest, SaveInOverviewIsTheInverseOfTheWriteProtection)
{
    struct TRow {
        bool Protected;
    };
    // Both start states are tried, because a box that was simply always checked at the opening
    // would pass with one of them.
    for (const TRow row : {TRow{false}, TRow{true}}) {
        Graphic->GetQVConfig()->SetSaveQVWriteProtect(row.Protected);
        TKFRM_GraphicQVClasses* frame = Open<TKFRM_GraphicQVClasses>(Classes());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->cbx_QickSettingsStandard->isChecked(), !row.Protected);
        frame->cbx_QickSettingsStandard->click();
        // The click flips the protection: with false at the start the box is checked, the click
        // clears it and the protection becomes true.
        EXPECT_EQ(Graphic->GetQVConfig()->SaveQVWriteProtect(), !row.Protected);
        EXPECT_EQ(TakeCodes(), Codes{293});
    }
}

TEST_F(GraphicQVClassesFrameTest, EditOpensTheSettingsTreeAndOnlyOkRebuilds)
{
    TKFRM_GraphicQVClasses* frame = Open<TKFRM_GraphicQVClasses>(Classes());
    ASSERT_NE(frame, nullptr);
    // An entry added behind the graphic's back shows only once the quick-view objects are rebuilt.
    Offer(u"TKClass_QVC_MFrameStartElevation"_s);
    // Four entries in the list, three of them live. This gap makes a rebuild visible: the number
    // of live settings stays at three without one and becomes four with it.
    ASSERT_EQ(Live().size(), 3);

    TModalDialogDriver driver;
    driver.ExpectClick(MsgDlgButtonCaption(mbCancel));
    frame->SB_Work->click();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, MessageText(3512)) << "the settings tree";
    // Cancel leaves the gap as it is, and no code is posted.
    EXPECT_EQ(Live().size(), 3);
    EXPECT_EQ(TakeCodes(), Codes{});

    driver.ExpectClick(MsgDlgButtonCaption(mbOK));
    frame->SB_Work->click();
    ASSERT_EQ(driver.Records().size(), 2);
    EXPECT_EQ(Live().size(), 4);
    EXPECT_EQ(frame->SeriesView->Count(), 4) << "the frame is set up again";
    EXPECT_EQ(TakeCodes(), Codes{293});
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(GraphicQVClassesFrameTest, ConfigurationFrameStacksTheSettingFramesInListOrder)
{
    TKFRM_GraphicQVConfig* frame = Open<TKFRM_GraphicQVConfig>(Graphic->GetQVConfig());
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->LBQVHint->isVisibleTo(frame));
    ASSERT_EQ(frame->SubFrames.size(), 3);
    TKClass_QVConfigs* live = Graphic->QView_Configs();
    int bottom = -1;
    for (int i = 0; i < 3; ++i) {
        TK3PropertyFrame* sub = frame->SubFrames[i];
        // The frames follow the live settings index by index.
        EXPECT_EQ(sub->GetPropertyClassObject(), live->CollectionItemClass(i));
        EXPECT_EQ(sub->objectName(), QString(u"SubFrame"_s + live->CollectionItemClass(i)->ClassName()));
        // A 3-pixel bevel between two frames, none above the first.
        EXPECT_EQ(sub->y(), i == 0 ? 0 : bottom + 1 + 3) << i;
        // Worked example for the check above: a first frame of height 50 has its bottom at 49, the
        // bevel takes rows 50 to 52 and the next frame starts at 49 + 1 + 3 = 53.
        bottom = sub->geometry().bottom();
    }
    // One bevel less than there are frames: two for three.
    EXPECT_EQ(frame->findChildren<TKolvexBevel*>().size(), 2);

    // A sub-frame's edit reaches the owner through the configuration frame.
    auto* page = qobject_cast<TKFRM_QVC_PrintPageStartNumber*>(frame->SubFrames[1]);
    ASSERT_NE(page, nullptr);
    TypeInto(page->REStartPage, u"7"_s);
    EXPECT_EQ(TakeCodes().value(0), 202);
    // The typed value has also reached the live setting, not only the field.
    EXPECT_EQ(ObjectAs<TKClass_QVC_PrintPageStartNumber>(live->CollectionItemClass(1))->StartNumber(), 7);

    // Without live settings only the hint shows.
    while (Classes()->Count() > 0)
        Classes()->AtFree(0);
    // Emptying the class list does not remove the live settings; the refresh does.
    Graphic->QView_RefreshClasses();
    frame = Open<TKFRM_GraphicQVConfig>(Graphic->GetQVConfig());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->SubFrames.isEmpty());
    EXPECT_TRUE(frame->LBQVHint->isVisibleTo(frame));
    EXPECT_EQ(frame->LBQVHint->text(), MessageText(3576));
}

TEST_F(GraphicQVClassesFrameTest, StartElevationIsAskedForInTheRealNumberDialog)
{
    Offer(u"TKClass_QVC_MFrameStartElevation"_s);
    Graphic->QView_RefreshClasses();
    // The three settings of the fixture take the indexes 0 to 2, so the one added last is at 3.
    auto* setting = ObjectAs<TKClass_QVC_MFrameStartElevation>(Graphic->QView_Configs()->CollectionItemClass(3));
    ASSERT_NE(setting, nullptr);
    setting->SetStartElevation(12.5);
    TKFRM_QVC_MFrameStartElevation* frame = Open<TKFRM_QVC_MFrameStartElevation>(setting);
    ASSERT_NE(frame, nullptr);
    EXPECT_DOUBLE_EQ(frame->EDStart->Value(), 12.5);

    // The rows build on each other: Cancel comes first and has to keep 12.5, then -250.25 is
    // within the range and stored as typed, and 250000 is cut to 100000. Only the two confirmed
    // rows post a code.
    struct TRow {
        const char* Typed;
        bool Confirm;
        double Stored;
        Codes Posted;
    };
    // Cancel keeps the value; OK stores it clamped to -100000 ... 100000.
    for (const TRow& row : {TRow{"300", false, 12.5, {}}, TRow{"-250.25", true, -250.25, {203}},
                            TRow{"250000", true, 100000, {203}}}) {
        SCOPED_TRACE(row.Typed);
        // A new driver for each row, so the number of records is that of this row's dialogs alone.
        TModalDialogDriver driver;
        QString title;
        // The dialog opens from the focus change further down, so its answer is prepared first.
        // The title is copied inside, while the dialog still exists.
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            title = dialog->findChild<TKolvexLabel*>(u"LB1"_s)->text();
            dialog->findChild<TKolvexSpinEdit*>(u"EDReal"_s)->setText(QString::fromLatin1(row.Typed));
            QTest::mouseClick(dialog->findChild<QWidget*>(row.Confirm ? u"BtOK"_s : u"BtCancel"_s), Qt::LeftButton);
        });
        Window->activateWindow();
        // Takes the focus away from the field. Without this the field could still hold it from the
        // previous row, and setFocus would then cause no focus event and open no dialog.
        Tree->setFocus();
        ProcessEvents();
        // The field is entered as by a mouse click, and this opens the number dialog.
        frame->EDStart->setFocus(Qt::MouseFocusReason);
        ProcessEvents();
        EXPECT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(title, GetResMessageColon(4181));
        EXPECT_DOUBLE_EQ(setting->StartElevation(), row.Stored);
        // The field shows the stored value and not the typed one, so after 250000 it reads 100000.
        EXPECT_DOUBLE_EQ(frame->EDStart->Value(), row.Stored);
        EXPECT_EQ(TakeCodes(), row.Posted);
    }
}

TEST_F(GraphicQVClassesFrameTest, CoordinatesAreStoredAtOnceAndEditedInTheFrameDialog)
{
    Offer(u"TKClass_QVC_Coordinates"_s);
    Graphic->QView_RefreshClasses();
    auto* setting = ObjectAs<TKClass_QVC_Coordinates>(Graphic->QView_Configs()->CollectionItemClass(3));
    ASSERT_NE(setting, nullptr);
    setting->SetX(10);
    setting->SetY(20);
    TKFRM_QVC_Coordinates* frame = Open<TKFRM_QVC_Coordinates>(setting);
    ASSERT_NE(frame, nullptr);
    EXPECT_DOUBLE_EQ(frame->REX->Value(), 10);
    EXPECT_DOUBLE_EQ(frame->REY->Value(), 20);

    // Typed values are stored without a change code.
    frame->REY->setText(u"4321.125"_s);
    // Typing writes through to the setting at once, without a dialog.
    EXPECT_DOUBLE_EQ(setting->Y(), 4321.125);
    EXPECT_EQ(TakeCodes(), Codes{});

    // Cancel runs first and must leave X at 10; the OK row then stores 5000.5 and posts one code.
    struct TRow {
        bool Confirm;
        double StoredX;
        Codes Posted;
    };
    for (const TRow& row : {TRow{false, 10, {}}, TRow{true, 5000.5, {310}}}) {
        SCOPED_TRACE(row.Confirm);
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            // The dialog holds a second frame of the same class as the one in the window. The
            // values are typed into this inner one.
            auto* inner = dialog->findChild<TKFRM_QVC_Coordinates*>();
            ASSERT_NE(inner, nullptr);
            // The inner frame knows that it stands in a dialog. Otherwise entering its fields
            // would open a further dialog.
            EXPECT_TRUE(inner->InDialog());
            inner->REX->setText(u"5000.5"_s);
            QTest::mouseClick(dialog->findChild<QWidget*>(row.Confirm ? u"BtOK"_s : u"BtCancel"_s), Qt::LeftButton);
        });
        Window->activateWindow();
        Tree->setFocus();
        ProcessEvents();
        frame->REX->setFocus(Qt::MouseFocusReason);
        ProcessEvents();
        EXPECT_EQ(driver.Records().size(), 1) << "one dialog, none from the fields inside it";
        EXPECT_DOUBLE_EQ(setting->X(), row.StoredX);
        // The dialog covers both coordinates, so Y must come through Cancel and OK with the value
        // typed earlier.
        EXPECT_DOUBLE_EQ(setting->Y(), 4321.125);
        // The outer frame is brought into line with the setting after the dialog has closed.
        EXPECT_DOUBLE_EQ(frame->REX->Value(), row.StoredX);
        EXPECT_EQ(TakeCodes(), row.Posted);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
}

} // namespace
} // namespace OverviewFrames_test
