/*
 * Drives the object data editor through a stub of the main window and checks what a user or
 * another part of the program would notice: the message without an object, tools, options, toolbar
 * layout, previews, language, keys and posted messages. Most tests start the editor as a
 * registered method on an opaque node; those about options and centring create one outside the
 * main window and free it themselves. Options and toolbar layout live in the registry and the
 * layer-text font in shared state, so the fixture clears them before a test and a second editor
 * can show what the first one left. A derived fixture adds the system structures and a real object
 * for the tests that mark tables as changed.
 */
#include "layers/editor/Meth_BaseEdit.h"

#include "config/ClassIDRegistry.h"
#include "config/KolvexStartupSteps.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Property.h"
#include "lab/TK_DataEditNodeInfo.h"
#include "layers/editor/Kl_GraphicBox.h"
#include "layers/editor/LayerTextDisplay.h"
#include "layers/editor/LayersEditorStart.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_InputMaskRegistration.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/layers/editor/BaseEditNodes_fixture.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/KolvexObjectTestClasses.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/ui/forms/IconTheme_fixture.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/KolvexObjectDataEditor.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"
#include "ui/grid/TKolvexCxTableView.h"
#include "ui/grid/TKolvexCxViewSettingsController.h"

#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolBar>

#include <QtCore/QPointer>

#include <gtest/gtest.h>

#include <QtCore/QSet>

#include <cstdlib>
#include <functional>
#include <variant>

using namespace Qt::StringLiterals;

namespace Meth_BaseEdit_test {
namespace {

// An editor whose key handler records the keys it gets and consumes them.
class TRecordingEditor : public TBAS_EDITOR {
public:
    using TBAS_EDITOR::TBAS_EDITOR;
    // Keys in the order of arrival; a key delivered twice would show up as an extra entry.
    QList<int> Keys;

protected:
    // Does not call the inherited handler, so the keys have no effect on the editor. Accepting the
    // event keeps Qt from passing it on to the parent widget.
    void KeyDown(QKeyEvent* event) override
    {
        Keys.append(event->key());
        event->accept();
    }
};

// Common ground of the tests: messages, main window and an editor registration, with stored
// options and layout emptied. Derived fixtures choose their persistent classes by overriding
// Classes.
class BaseEditTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        TKolvexUiTest::SetUp();
        // Classes is virtual and runs from SetUp, after construction, so the override of a derived
        // fixture is the one called.
        StartTestMessages(Classes());
        ResetLayerTextDisplay();
        // An editor writes its options when it is destroyed. Without this erase the values left by
        // one test would be the starting values of the next.
        EraseSystemRegistrySection(kBasEditOptionsKey, kBasEditOptionsSection);
        // An empty string counts as no stored layout, so the toolbars start in their default
        // docks.
        WriteRegistryString(kBasToolbarsKey, QString(), u"TBAS_EDITOR"_s, QString());
        Main = MainWindow();
        // Start finds the editor through its identifier on this handler, so the registration has
        // to come before the first start.
        RegisterLayersEditorMethods(Main->MethodHandler());
        ProcessEvents();
    }
    void TearDown() override
    {
        // Events still queued are delivered while messages and main window exist; the order here
        // is the reverse of SetUp.
        ProcessEvents();
        StopTestMessages();
        ResetLayerTextDisplay();
        TKolvexUiTest::TearDown();
    }

    // Starts the editor through the main window as command 2 does, on an opaque node.
    TBAS_EDITOR* Start()
    {
        auto* form = Main->ShowKolvexMethod(CWT_BASEditor, -1, nullptr, {}, Node(), ewpt_Ignore, QPoint());
        ProcessEvents();
        // Gives null when no form was made or when it is not an editor, which is why the callers
        // assert the result before using it.
        return qobject_cast<TBAS_EDITOR*>(form);
    }
    // Closes by identifier and then lets the pending events run, so that the form has really gone
    // when the call returns.
    void Close()
    {
        Main->Methods().CloseKolvexMethod(CWT_BASEditor);
        ProcessEvents();
    }
    // An editor of its own, outside the main window; freed by the caller.
    static TBAS_EDITOR* Create()
    {
        return qobject_cast<TBAS_EDITOR*>(
            TKolvexMethodForm::CreateMethodForm(MethodClassOf<TBAS_EDITOR>(), nullptr, nullptr));
    }
    TK_Kolvex* Node() { return FNode.get(); }
    // The persistent classes of the test; the message classes by default.
    virtual std::function<void()> Classes() const { return {}; }

    // Leaves at most one value in the section: it is erased first, and the empty alternative then
    // writes nothing. That is how a missing option is told apart from a stored 0 or an empty text.
    static void WriteOption(const QString& name, const std::variant<std::monostate, qint32, QString>& value)
    {
        EraseSystemRegistrySection(kBasEditOptionsKey, kBasEditOptionsSection);
        if (const auto* number = std::get_if<qint32>(&value))
            WriteSystemRegistryInteger(kBasEditOptionsKey, kBasEditOptionsSection, name, *number);
        else if (const auto* text = std::get_if<QString>(&value))
            WriteSystemRegistryString(kBasEditOptionsKey, kBasEditOptionsSection, name, *text);
    }
    static qint32 StoredInteger(const QString& name)
    {
        // -12345 is the answer for a missing value; the tests store no such number, so it cannot
        // be mistaken for a real option.
        return ReadSystemRegistryInteger(kBasEditOptionsKey, kBasEditOptionsSection, name, -12345);
    }

    TKolvexMainWindowStub* Main = nullptr;
    // Owned by the fixture and destroyed only after TearDown, so the node outlives the forms that
    // were started on it.
    TKOwned<TBasTestNode> FNode = TK_Kolvex::CreateRoot<TBasTestNode>();
};

// ---------------------------------------------------------------------------------------------
// Start, caption, message

TEST_F(BaseEditTest, StartedOnANodeShowsTheNoObjectMessageCentred)
{
    TBAS_EDITOR* editor = Start();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Main->Methods().FindMethodForm(CWT_BASEditor), editor);
    EXPECT_EQ(editor->MShowType, CWS_NoModal);
    EXPECT_EQ(editor->MPositionType, MPS_All);
    EXPECT_EQ(editor->windowTitle(), u"Data management"_s);
    // The refused node is still the editor's current class; refusing concerns the page, not the
    // assignment.
    EXPECT_EQ(editor->KOMClass(), Node());
    EXPECT_EQ(editor->LabMessage->text(), u"The current Kolvex object is not a object or measurement point."_s);
    EXPECT_EQ(editor->LabMessage->size(), QSize(270, 72));
    EXPECT_TRUE(editor->LabMessage->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(editor->LabMessage->wordWrap());
    const QSize box = editor->ScrollWin->viewport()->size();
    // Compares doubled positions to avoid halves: at a width of 501 the label stands at 115, and
    // 230 + 270 differs from 501 by 1. The limit of 2 allows for the rounding of one pixel.
    EXPECT_LE(std::abs(editor->LabMessage->x() * 2 + 270 - box.width()), 2) << box.width();
    EXPECT_LE(std::abs(editor->LabMessage->y() * 2 + 72 - box.height()), 2) << box.height();
    EXPECT_FALSE(editor->EditorActive());
    EXPECT_EQ(editor->GBActEditor, TITEditor);
    EXPECT_TRUE(editor->ToolButton(151)->isChecked()) << "the general-data page button is down";
    EXPECT_TRUE(editor->LBStartQuery->isHidden());
    EXPECT_EQ(editor->LBStartQuery->text(), u"Click here to load and edit objects of the query /group."_s);
    EXPECT_EQ(editor->TourTabSet->count(), 9);
    EXPECT_EQ(editor->TourTabSet->tabText(8), u"9"_s);
    EXPECT_TRUE(editor->TourTabSet->isHidden());
    EXPECT_EQ(editor->FullTextPanels.size(), kBasFullTextPanelCount);
    // The panel names count from 0, so FTP_20 is the name of the twenty-first and last panel.
    EXPECT_EQ(editor->FullTextPanels.last()->objectName(), u"FTP_20"_s);
    ASSERT_NE(editor->ViewSettings, nullptr);
    EXPECT_EQ(editor->ViewSettings->parentWidget(), editor->BASTBGRID);

    // The command protocol finds the running editor through its interface.
    EXPECT_EQ(RunningObjectDataEditor(), static_cast<IKolvexObjectDataEditor*>(editor));
    // Another node gets the same message; nothing is accepted.
    TKOwned<TBasTestNode> otherNode = TK_Kolvex::CreateRoot<TBasTestNode>();
    // The answer is false and no page becomes active, but the message is set anew from its number,
    // not from the text literal above.
    EXPECT_FALSE(editor->TreeViewChange(otherNode.get()));
    EXPECT_EQ(editor->LabMessage->text(), MessageText(kMsgBasNoObject));
    EXPECT_FALSE(editor->EditorActive());
    Close();
    EXPECT_EQ(Main->Methods().FindMethodForm(CWT_BASEditor), nullptr);
    // The interface lookup must not keep a pointer to the closed editor; both ways of finding it
    // have to answer null.
    EXPECT_EQ(RunningObjectDataEditor(), nullptr);
}

TEST_F(BaseEditTest, RegistrationBindsTheEditorToItsIdentifier)
{
    const TKolvexMethodRegistration* registration = Main->MethodHandler().Registration(CWT_BASEditor);
    ASSERT_NE(registration, nullptr);
    EXPECT_EQ(registration->ShowType, CWS_NoModal);
    EXPECT_EQ(registration->PositionType, MPS_All);
    // Compares the characters of the class name, since two equal literals need not share an
    // address.
    EXPECT_STREQ(registration->MethodClass->ClassName, "TBAS_EDITOR");
}

TEST_F(BaseEditTest, StartupStepsBindTheEditorOnTheMainWindowsHandler)
{
    TKolvexMethodHandler& handler = Main->MethodHandler();
    // 72 differs from the default 10, so the check after the start can tell a reset from a value
    // that was never touched.
    LayerTextDisplay().FontSize = 72;
    TKStartupSteps steps;
    RegisterLayersEditorStartupSteps(steps);
    steps.Start(kstp_UserInterface);
    EXPECT_EQ(LayerTextDisplay().FontSize, 10) << "the start resets the layer-text font";
    // SetUp has already registered the editor directly. Dropping and rebuilding the registrations
    // removes that entry, so finding the editor afterwards proves that the startup step supplies
    // it.
    handler.UnRegisterMethodClasses();
    handler.RegisterMethodClasses();
    EXPECT_NE(handler.Registration(CWT_BASEditor), nullptr);
    steps.Stop();
    // The same rebuild after Stop must find nothing, which shows that the step has withdrawn its
    // part and not merely left an old entry behind.
    handler.UnRegisterMethodClasses();
    handler.RegisterMethodClasses();
    EXPECT_EQ(handler.Registration(CWT_BASEditor), nullptr) << "the stop removes the registration";
}

// ---------------------------------------------------------------------------------------------
// The tool table

TEST_F(BaseEditTest, ToolsCarryTheirTagsImagesHintsAndToolbars)
{
    struct Row {
        int tag;
        const char* name;
        const char* toolbar;
        int image;
        QString hint;
        bool visible;
    };
    // Visible as the editor shows them on a node without object: the result, link, table, layer
    // copy and tree preview buttons are hidden then.
    const Row rows[] = {
        {102, "TB_Edit", "BASTBMain", 56, u"Edit object data"_s, true},
        {146, "TB_Help", "BASTBMain", 20, u"Help"_s, true},
        {145, "TB_Docs", "BASTBMain", 63, u"Document management"_s, false},
        {159, "TB_DMD", "BASTBMain", 85, u"Result tables"_s, false},
        {154, "TB_Link", "BASTBMain", 96, u"Links"_s, false},
        {168, "TB_ASBDULP", "BASTBASB", 97, u"Input form"_s, false},
        {160, "TB_ASBStm", "BASTBASB", 103, u"Additional information"_s, true},
        {167, "TB_ASBGet", "BASTBASB", 122, u"Copy well-design data from another object"_s, false},
        {169, "TB_SVZTIT", "BASTBSV", 102, u"Titel data"_s, true},
        {172, "TB_SVZSub", "BASTBSV", 125, u"Sublayer description"_s, true},
        {174, "TB_HNMSUB", "BASTBHNM", 126, u"Pumping test and measurement values"_s, true},
        {116, "TB_SelectTable", "BASTBEDIT", 85, u"Layer table"_s, false},
        {179, "TB_HOMVCopyLayers", "BASTBEDIT", 60, u"Import layer data from the field classification"_s, false},
        {128, "TB_PrevSEP3", "BASTBEDIT", 99, u"Tree structure of the input."_s, false},
        {143, "TB_SVQuery", "BASTBEDIT", 101, u"Layer query"_s, false},
        {181, "TB_SelectStyleSheet", "BASTBEDIT", 163, u"Layer description type"_s, false},
    };
    TBAS_EDITOR* editor = Start();
    ASSERT_NE(editor, nullptr);
    const TKolvexImageList* glyphs = GlobalImageList(kil_GlyphImagesEnabled);
    ASSERT_NE(glyphs, nullptr);
    // 163 is the highest image number in the rows. The list must hold more than that many images,
    // or the last row would ask for one that does not exist.
    ASSERT_GT(glyphs->Count(), 163);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QAbstractButton* button = editor->ToolButton(row.tag);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->objectName(), QString::fromLatin1(row.name));
        EXPECT_EQ(GetTag(button), row.tag);
        EXPECT_EQ(button->parentWidget()->objectName(), QString::fromLatin1(row.toolbar));
        EXPECT_EQ(button->toolTip(), row.hint);
        EXPECT_EQ(editor->ToolVisible(row.tag), row.visible);
        // Both images are converted to the same format because QImage also counts a different
        // pixel format as a difference. The icon is drawn at the size of the expected glyph so
        // that no scaling gets in.
        const QImage expected = glyphs->Image(row.image).convertToFormat(QImage::Format_ARGB32);
        const QImage shown = button->icon().pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown, expected);
    }
    // Every tool of the table exists once under its tag.
    QSet<int> tags;
    // The tag is the key by which ToolButton finds a button. A repeated tag would make one of two
    // tools unreachable, so the set has to grow with each entry, up to 53.
    for (const TBasEditorTool& tool : BasEditorTools()) {
        EXPECT_FALSE(tags.contains(tool.Tag)) << tool.Name;
        tags.insert(tool.Tag);
        EXPECT_EQ(editor->ToolButton(tool.Tag)->objectName(), QString::fromLatin1(tool.Name));
    }
    EXPECT_EQ(tags.size(), 53);
    // The toolbars' order of tools: the well bar from left to right.
    QStringList wellTools;
    for (QAction* action : editor->BASTBASB->actions()) {
        // Separators are actions of the toolbar too and are left out; what remains is the order of
        // the buttons as the user sees it.
        if (QWidget* widget = editor->BASTBASB->widgetForAction(action); widget && !action->isSeparator())
            wellTools.append(widget->objectName());
    }
    EXPECT_EQ(wellTools, QStringList({u"TB_ASBDULP"_s, u"TB_ASBBl"_s, u"TB_ASBSp"_s, u"TB_ASBVf"_s, u"TB_ASBRo"_s,
                                      u"TB_ASBFi"_s, u"TB_ASBSe"_s, u"TB_ASBStm"_s, u"TB_ASBGet"_s}));
    EXPECT_EQ(editor->BASTBEDIT->orientation(), Qt::Vertical);
    EXPECT_EQ(editor->DockWindow->toolBarArea(editor->BASTBEDIT), Qt::RightToolBarArea);
    EXPECT_FALSE(editor->BASTBMain->isFloatable());
}

TEST_F(BaseEditTest, EveryToolAndPageButtonShowsAThemedGlyphAndItsHint)
{
    TBAS_EDITOR* editor = Start();
    ASSERT_NE(editor, nullptr);
    // The glyphs of the table and of the buttons the editor shows, the casing tabs' mark too.
    QList<TImageUse> uses = ToolImageUses(*editor);
    for (const TBasEditorTool& tool : BasEditorTools())
        uses.append({kil_GlyphImagesEnabled, tool.Image, QString::fromLatin1(tool.Name)});
    uses.append({kil_GlyphImagesEnabled, 98, u"casing tab with data"_s});
    // With 53 tools the bound is 106. The loop and the casing mark give 54 of them, so the
    // editor's own buttons have to supply at least 52; an empty collection from the window would
    // not pass.
    EXPECT_GE(uses.size(), 2 * qsizetype(BasEditorTools().size()));
    EXPECT_EQ(UnresolvedImageUses(uses), QStringList());
    EXPECT_EQ(ToolsWithoutGlyphOrHint(*editor), QStringList());
    // Each tool's hint is its tool tip and its accessible name, also after a page changed it.
    for (const TBasEditorTool& tool : BasEditorTools()) {
        QAbstractButton* button = editor->ToolButton(tool.Tag);
        ASSERT_NE(button, nullptr) << tool.Name;
        // The hints are compared with the message text of the table's number, so the check holds
        // in whichever language the messages are loaded.
        EXPECT_EQ(button->toolTip(), MessageText(tool.Hint)) << tool.Name;
        EXPECT_EQ(button->accessibleName(), MessageText(tool.Hint)) << tool.Name;
    }
    QAbstractButton* previous = editor->ToolButton(120);
    // Only the tool tip is set here. The accessible name has to follow by itself, as the code that
    // changes a hint does not set it separately.
    previous->setToolTip(MessageText(2156));
    EXPECT_EQ(previous->accessibleName(), MessageText(2156));
}

TEST_F(BaseEditTest, TagsFollowTheDeclarationOrder)
{
    TBAS_EDITOR* editor = Start();
    ASSERT_NE(editor, nullptr);
    const QStringList well = {u"TB_ASBStm"_s, u"TB_ASBBl"_s, u"TB_ASBSp"_s, u"TB_ASBVf"_s,
                              u"TB_ASBRo"_s,  u"TB_ASBFi"_s, u"TB_ASBSe"_s};
    // Tags run on without a gap from 160, so position 3 is tag 163, TB_ASBVf. Inserting a button
    // in the middle would shift the tags that commands and tests use.
    for (int i = 0; i < well.size(); ++i)
        EXPECT_EQ(editor->ToolButton(160 + i)->objectName(), well[i]) << 160 + i;
    const QStringList record = {u"TB_InsertLine"_s, u"TB_CopyLine"_s, u"TB_DeleteLine"_s, u"TB_CheckSyntax"_s,
                                u"TB_PrevGraph"_s,  u"TB_PrevDIN"_s,  u"TB_PrevSEP3"_s};
    // The same rule from 122 on: position 4 is 126, TB_PrevGraph, the preview toggle used in many
    // tests here.
    for (int i = 0; i < record.size(); ++i)
        EXPECT_EQ(editor->ToolButton(122 + i)->objectName(), record[i]) << 122 + i;
}

TEST_F(BaseEditTest, ButtonGroupsKeepOneDownOrAllowAllUp)
{
    TBAS_EDITOR* editor = Start();
    ASSERT_NE(editor, nullptr);
    // Without an object every tool is disabled; the groups are tested on enabled buttons.
    for (int tag : {151, 155, 161, 165, 126})
        editor->ToolButton(tag)->setEnabled(true);
    // Page buttons: one is always down.
    QAbstractButton* stamm = editor->ToolButton(151);
    QAbstractButton* layers = editor->ToolButton(155);
    EXPECT_TRUE(stamm->isChecked());
    layers->click();
    EXPECT_TRUE(layers->isChecked());
    EXPECT_FALSE(stamm->isChecked());
    // The second click on a pressed page button must leave it down, because there is always one
    // current page.
    layers->click();
    EXPECT_TRUE(layers->isChecked()) << "a page button does not go up by itself";
    // Well table buttons: one down at a time, all up allowed.
    QAbstractButton* borehole = editor->ToolButton(161);
    QAbstractButton* filter = editor->ToolButton(165);
    borehole->click();
    filter->click();
    EXPECT_TRUE(filter->isChecked());
    EXPECT_FALSE(borehole->isChecked());
    // Unlike the page buttons, this group lets the pressed button go up again and then has none
    // down.
    filter->click();
    EXPECT_FALSE(filter->isChecked());
    // The preview toggle goes up and down.
    QAbstractButton* preview = editor->ToolButton(126);
    EXPECT_TRUE(preview->isChecked());
    // The commands before refreshed the tool states, which disable every tool without an object.
    preview->setEnabled(true);
    preview->click();
    EXPECT_FALSE(preview->isChecked());
}

TEST_F(BaseEditTest, DataSequencePanelTexts)
{
    TBAS_EDITOR* editor = Start();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->SNDPanel->isHidden());
    EXPECT_EQ(editor->SNDPanel->width(), 317);
    EXPECT_EQ(editor->SNDPanelCaption->text(), u"Data sequence:"_s);
    EXPECT_EQ(editor->ToolButton(244)->text(), u"Export (.CSV)"_s);
    EXPECT_EQ(editor->ToolButton(244)->objectName(), u"btn_SNDExport"_s);
    EXPECT_EQ(editor->ToolButton(129)->text(), u"New"_s);
    EXPECT_EQ(editor->ToolButton(134)->text(), u"Calculating sequences"_s);
    // Found by its tag and asked for its tag again: the lookup and the stored tag must agree for
    // buttons outside the toolbars too.
    EXPECT_EQ(GetTag(editor->ToolButton(133)), 133);
    EXPECT_EQ(editor->SNDRB_PCPT->text(), u"Piezo Cone Penetration Test Results"_s);
    EXPECT_EQ(editor->SNDRB_DP->text(), u"Design Profiles"_s);
    EXPECT_EQ(editor->SNDRB_USER->text(), u"General Data"_s);
    EXPECT_TRUE(editor->LBAutoTiefe->text().isEmpty());
    EXPECT_EQ(editor->LB_SndNames->TabPos(), 200);
}

// ---------------------------------------------------------------------------------------------
// Options

TEST_F(BaseEditTest, OptionsReadWithTheirDefaults)
{
    using Stored = std::variant<std::monostate, qint32, QString>;
    // One stored value and one check on the freshly made editor. The check gets the editor but may
    // look at the shared layer-text state instead, as the font rows do.
    struct Row {
        const char* label;
        QString name;
        Stored stored;
        std::function<bool(TBAS_EDITOR&)> check;
    };
    // These helpers return the check for a row. They capture the expected value by copy, since the
    // returned function outlives the helper's own parameter.
    const auto fontSize = [](int expected) {
        return [expected](TBAS_EDITOR&) { return LayerTextDisplay().FontSize == expected; };
    };
    const auto fontName = [](const QString& expected) {
        return [expected](TBAS_EDITOR&) { return LayerTextDisplay().FontName == expected; };
    };
    const auto fontBold = [](bool expected) {
        return [expected](TBAS_EDITOR&) { return LayerTextDisplay().FontBold == expected; };
    };
    const auto fullText = [](bool expected) { return [expected](TBAS_EDITOR& e) { return e.TheSchichtFull == expected; }; };
    const auto height = [](int expected) { return [expected](TBAS_EDITOR& e) { return e.PNFullText->height() == expected; }; };
    const auto preview = [](bool expected) {
        return [expected](TBAS_EDITOR& e) { return e.ToolButton(126)->isChecked() == expected; };
    };
    // Sizes from -13 to -9 become 10, tried at both ends and at -11, while -14, -8, 0 and 72 stay
    // as stored. Bold and preview are on for the non-zero numbers tried, but the full text is on
    // only for 1, so a 2 gives different results. A text stored where a number belongs gives the
    // default.
    const Row rows[] = {
        {"size missing", u"FontSize"_s, Stored{}, fontSize(10)},
        {"size -11", u"FontSize"_s, Stored{-11}, fontSize(10)},
        {"size -13", u"FontSize"_s, Stored{-13}, fontSize(10)},
        {"size -9", u"FontSize"_s, Stored{-9}, fontSize(10)},
        {"size -14", u"FontSize"_s, Stored{-14}, fontSize(-14)},
        {"size -8", u"FontSize"_s, Stored{-8}, fontSize(-8)},
        {"size 0", u"FontSize"_s, Stored{0}, fontSize(0)},
        {"size 72", u"FontSize"_s, Stored{72}, fontSize(72)},
        {"size text", u"FontSize"_s, Stored{u"big"_s}, fontSize(10)},
        {"name missing", u"FontName"_s, Stored{}, fontName(u"Courier New"_s)},
        {"name Arial", u"FontName"_s, Stored{u"Arial"_s}, fontName(u"Courier New"_s)},
        {"name FixedSys", u"FontName"_s, Stored{u"FixedSys"_s}, fontName(u"FixedSys"_s)},
        {"name Courier New", u"FontName"_s, Stored{u"Courier New"_s}, fontName(u"Courier New"_s)},
        {"bold missing", u"FontBold"_s, Stored{}, fontBold(true)},
        {"bold 0", u"FontBold"_s, Stored{0}, fontBold(false)},
        {"bold 1", u"FontBold"_s, Stored{1}, fontBold(true)},
        {"bold 2", u"FontBold"_s, Stored{2}, fontBold(true)},
        {"bold text", u"FontBold"_s, Stored{u"no"_s}, fontBold(true)},
        {"full text missing", u"FullTextEditor"_s, Stored{}, fullText(false)},
        {"full text 1", u"FullTextEditor"_s, Stored{1}, fullText(true)},
        {"full text 2", u"FullTextEditor"_s, Stored{2}, fullText(false)},
        {"height missing", u"TextPreviewHeight"_s, Stored{}, height(300)},
        {"height 180", u"TextPreviewHeight"_s, Stored{180}, height(180)},
        {"height text", u"TextPreviewHeight"_s, Stored{u"tall"_s}, height(300)},
        {"preview missing", u"GraphicPreview"_s, Stored{}, preview(true)},
        {"preview 0", u"GraphicPreview"_s, Stored{0}, preview(false)},
        {"preview 5", u"GraphicPreview"_s, Stored{5}, preview(true)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // The font settings are shared and outlive an editor. Without the reset a row could pass
        // on the value read for the row before.
        ResetLayerTextDisplay();
        // The value has to be stored before Create, because the options are read while the editor
        // is being made.
        WriteOption(row.name, row.stored);
        TBAS_EDITOR* editor = Create();
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(row.check(*editor));
        // Freeing writes the current options back to the section; WriteOption erases them again at
        // the start of the next row.
        editor->Free();
    }
}

TEST_F(BaseEditTest, OptionsAreWrittenOnDestruction)
{
    for (const bool bold : {false, true}) {
        SCOPED_TRACE(bold);
        EraseSystemRegistrySection(kBasEditOptionsKey, kBasEditOptionsSection);
        TBAS_EDITOR* editor = Create();
        ASSERT_NE(editor, nullptr);
        // Full text and bold are given opposite values in both passes. If one were written under
        // the other's name, the checks for 0 and 1 below would fail.
        editor->TheSchichtFull = !bold;
        editor->PNFullText->setFixedHeight(bold ? 150 : 220);
        LayerTextDisplay().FontName = u"FixedSys"_s;
        LayerTextDisplay().FontSize = 72;
        LayerTextDisplay().FontBold = bold;
        // Nothing is written before the window goes.
        EXPECT_EQ(StoredInteger(u"FontSize"_s), -12345);
        editor->Free();
        EXPECT_EQ(StoredInteger(u"FullTextEditor"_s), bold ? 0 : 1);
        // In the first pass, with bold off, the expected values are 1 for the full text, 220 for
        // the height and 0 for bold.
        EXPECT_EQ(StoredInteger(u"TextPreviewHeight"_s), bold ? 150 : 220);
        EXPECT_EQ(ReadSystemRegistryString(kBasEditOptionsKey, kBasEditOptionsSection, u"FontName"_s, QString()),
                  u"FixedSys"_s);
        EXPECT_EQ(StoredInteger(u"FontSize"_s), 72);
        EXPECT_EQ(StoredInteger(u"FontBold"_s), bold ? 1 : 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Toolbar layout

TEST_F(BaseEditTest, ToolbarLayoutComesBackWithThePageToolbarsHidden)
{
    TBAS_EDITOR* editor = Start();
    ASSERT_NE(editor, nullptr);
    // The user moves the edit toolbar to the left and the main toolbar to the bottom while the
    // well page's toolbars are shown.
    editor->DockWindow->addToolBar(Qt::LeftToolBarArea, editor->BASTBEDIT);
    editor->DockWindow->addToolBar(Qt::BottomToolBarArea, editor->BASTBMain);
    // These bars belong to single pages. They are shown so that the saved layout records them as
    // visible; restoring it must bring back the docks but not this visibility.
    editor->BASTBASB->show();
    editor->BASTBSV->show();
    editor->BASTBHNM->show();
    editor->BASTBGRID->show();
    // QPointer turns null when the object is destroyed, while a plain pointer could match a new
    // editor at the same address.
    const QPointer<TBAS_EDITOR> closed(editor);
    Close();
    ASSERT_TRUE(closed.isNull()) << "the first editor is gone (its address may be taken again)";

    TBAS_EDITOR* again = Start();
    ASSERT_NE(again, nullptr);
    // The places come from the stored layout, since the defaults of these two bars are the right
    // and the top area.
    EXPECT_EQ(again->DockWindow->toolBarArea(again->BASTBEDIT), Qt::LeftToolBarArea);
    EXPECT_EQ(again->DockWindow->toolBarArea(again->BASTBMain), Qt::BottomToolBarArea);
    EXPECT_FALSE(again->BASTBMain->isHidden());
    EXPECT_FALSE(again->BASTBEDIT->isHidden());
    for (QToolBar* bar : {again->BASTBASB, again->BASTBSV, again->BASTBHNM, again->BASTBGRID})
        EXPECT_TRUE(bar->isHidden()) << bar->objectName().toStdString();
    Close();
}

TEST_F(BaseEditTest, ToolbarsStartInTheirDefaultDocksWithoutAStoredLayout)
{
    // Has to be written before Start, as the layout is read while the editor starts. A text that
    // cannot be restored must lead to the default docks, not to an error or missing bars.
    WriteRegistryString(kBasToolbarsKey, QString(), u"TBAS_EDITOR"_s, u"not a layout"_s);
    TBAS_EDITOR* editor = Start();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->DockWindow->toolBarArea(editor->BASTBMain), Qt::TopToolBarArea);
    EXPECT_EQ(editor->DockWindow->toolBarArea(editor->BASTBEDIT), Qt::RightToolBarArea);
    EXPECT_EQ(editor->DockWindow->toolBarArea(editor->BASTBASB), Qt::TopToolBarArea);
    // A break before the bar means that it begins a new row in its dock area, even while it is
    // hidden.
    EXPECT_TRUE(editor->DockWindow->toolBarBreak(editor->BASTBASB)) << "the well toolbar starts the second row";
    EXPECT_TRUE(editor->BASTBASB->isHidden());
    EXPECT_FALSE(editor->BASTBMain->isHidden());
    Close();
}

// ---------------------------------------------------------------------------------------------
// Previews and page clearing

TEST_F(BaseEditTest, FullTextPanelsShowTheFirstTwentyOneTexts)
{
    TBAS_EDITOR* editor = Start();
    ASSERT_NE(editor, nullptr);
    struct Row {
        int count;
        int current;   // index of the text that begins with ">", -1 for none
    };
    // Panels exist for the indexes 0 to 20. With 25 texts the last four are dropped, and with the
    // current one at 22 no panel becomes bold. The row with no texts has to clear the names the
    // panels carry after the start.
    const Row rows[] = {{0, -1}, {5, 2}, {21, 20}, {25, 0}, {25, 22}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.count << " texts, current " << row.current);
        QStringList texts;
        for (int i = 0; i < row.count; ++i)
            texts.append((i == row.current ? u">"_s : QString()) + u"Layer %1"_s.arg(i));
        // Only the first character ">" marks the current text. It is taken off for the caption, so
        // the text at index 2 of the second row reads "Layer 2" and is bold.
        editor->GraphicBox->FullTextList = TStringList(texts);
        editor->RefreshFullTextPanels();
        for (int i = 0; i < kBasFullTextPanelCount; ++i) {
            TKolvexCaptionPanel* panel = editor->FullTextPanels[i];
            EXPECT_EQ(panel->Caption(), i < row.count ? u"Layer %1"_s.arg(i) : QString()) << i;
            EXPECT_EQ(panel->CaptionLabel()->font().bold(), i == row.current) << i;
        }
    }
}

TEST_F(BaseEditTest, CurrentLayerTextIsScrolledIntoView)
{
    TBAS_EDITOR* editor = Start();
    ASSERT_NE(editor, nullptr);
    editor->resize(800, 600);
    // 100 pixels are far too few for all the panels, so the text at index 19 lies below the
    // visible part until the area is scrolled.
    editor->PNFullText->setFixedHeight(100);
    QStringList texts;
    for (int i = 0; i < kBasFullTextPanelCount; ++i)
        texts.append((i == 19 ? u">"_s : QString()) + u"Layer %1 with a description that is long enough"_s.arg(i));
    editor->GraphicBox->FullTextList = TStringList(texts);
    ASSERT_TRUE(editor->ToolButton(126)->isChecked());
    // The panels are shown and the events processed before the refresh, because the scroll
    // position is worked out from laid-out geometry.
    editor->ShowPreviewPanels();
    ProcessEvents();
    editor->RefreshFullTextPanels();
    ProcessEvents();
    EXPECT_TRUE(editor->PNFullText->isVisible());
    TKolvexCaptionPanel* current = editor->FullTextPanels[19];
    EXPECT_EQ(current->Caption(), u"Layer 19 with a description that is long enough"_s);
    // The visible part in the coordinates of the scrolled content: it starts at the value of the
    // scroll bar and has the size of the viewport. The geometry of the panels uses the same
    // coordinates, so the two can be compared directly.
    const QRect visible(QPoint(0, editor->PNFullTextScroll->verticalScrollBar()->value()),
                        editor->PNFullTextScroll->viewport()->size());
    EXPECT_GT(editor->PNFullTextScroll->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(visible.intersects(current->geometry())) << current->geometry().y();
    // The panels stand one under the other from 5 pixels down.
    EXPECT_EQ(editor->FullTextPanels[0]->y(), 5);
    // bottom() of a QRect is its last row inside, y + height - 1. A panel at 5 with a height of 20
    // ends at 24, and the next one has to start at 25.
    for (int i = 1; i < kBasFullTextPanelCount; ++i)
        EXPECT_EQ(editor->FullTextPanels[i]->y(), editor->FullTextPanels[i - 1]->geometry().bottom() + 1) << i;
}

TEST_F(BaseEditTest, PreviewPanelsFollowTheGraphicPreviewButton)
{
    TBAS_EDITOR* editor = Start();
    ASSERT_NE(editor, nullptr);
    QAbstractButton* preview = editor->ToolButton(126);
    ASSERT_TRUE(preview->isChecked());
    // Called directly, without a click on the button: the method reads the state of the button
    // each time and does not depend on a change of it.
    editor->ShowPreviewPanels();
    EXPECT_FALSE(editor->GPPan->isHidden());
    EXPECT_FALSE(editor->PNFullText->isHidden());
    EXPECT_FALSE(editor->FullTextSplitter->isHidden());
    EXPECT_EQ(editor->GPPan->width(), 90);

    editor->HidePreviewPanels();
    EXPECT_TRUE(editor->GPPan->isHidden());
    EXPECT_TRUE(editor->PNFullText->isHidden());
    EXPECT_TRUE(editor->FullTextSplitter->isHidden());

    preview->setChecked(false);
    // The panels are hidden at this point, and with the button up the call that normally shows
    // them has to leave them so.
    editor->ShowPreviewPanels();
    EXPECT_TRUE(editor->GPPan->isHidden());
    EXPECT_TRUE(editor->PNFullText->isHidden());
    EXPECT_TRUE(editor->FullTextSplitter->isHidden());
}

TEST_F(BaseEditTest, ClearMethodHidesThePagePartsAndShowsTheScrollBox)
{
    TBAS_EDITOR* editor = Start();
    ASSERT_NE(editor, nullptr);
    // Each part is first put into the opposite of the expected state, so a part that ClearMethod
    // misses is noticed.
    editor->ClassEditBevel->show();
    editor->TourTabSet->show();
    editor->FullTextPanel->show();
    editor->SNDPanel->show();
    editor->BASTBGRID->show();
    editor->ScrollWin->hide();
    editor->ScrollWinComponentBorder->hide();
    editor->ClearMethod();
    // The list needs one common element type, hence the casts from the various widget classes to
    // QWidget.
    for (QWidget* hidden : {editor->ClassEditBevel, static_cast<QWidget*>(editor->TourTabSet), static_cast<QWidget*>(editor->FullTextPanel),
                            static_cast<QWidget*>(editor->SNDPanel), static_cast<QWidget*>(editor->BASTBGRID)})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_FALSE(editor->ScrollWin->isHidden());
    EXPECT_FALSE(editor->ScrollWinComponentBorder->isHidden());
    EXPECT_FALSE(editor->EditorActive());
}

TEST_F(BaseEditTest, MessageIsCentredWithHalvesRoundedToEven)
{
    TBAS_EDITOR* editor = Create();
    ASSERT_NE(editor, nullptr);
    // Qt holds back the resize event of a hidden widget until it is shown. The window must be
    // visible for the resizes below to move the label at once.
    editor->show();
    ProcessEvents();
    struct Row {
        QSize box;
        QPoint place;
    };
    // Label 270 x 72: halves 135 and 36. 250.5 rounds to 250, 251.5 to 252.
    const Row rows[] = {
        {{500, 300}, {115, 114}},
        {{501, 301}, {115, 114}},
        {{503, 303}, {117, 116}},
        {{271, 73}, {1, 0}},
    };
    // Width 503 gives 251.5, rounded to 252, and 252 - 135 = 117. Width 501 gives 250.5, rounded
    // to 250, and so 115, the same as for 500. Rounding halves up would give 116 there. In the
    // last row 135.5 becomes 136 and leaves 1, while 36.5 becomes 36 and leaves 0.
    for (const Row& row : rows) {
        editor->ScrollWin->viewport()->resize(row.box);
        EXPECT_EQ(editor->LabMessage->pos(), row.place) << row.box.width() << 'x' << row.box.height();
    }
    editor->Free();
}

// ---------------------------------------------------------------------------------------------
// Language and keys

TEST_F(BaseEditTest, LanguageChangeRefreshesTextsButKeepsStates)
{
    TBAS_EDITOR* editor = Start();
    ASSERT_NE(editor, nullptr);
    QAbstractButton* preview = editor->ToolButton(126);
    preview->setChecked(false);
    editor->PNFullText->setFixedHeight(140);
    // The stored values are made to contradict the state on screen. If the language change read
    // the options again, the preview would be checked and the height would be 260.
    WriteSystemRegistryInteger(kBasEditOptionsKey, kBasEditOptionsSection, u"GraphicPreview"_s, 1);
    WriteSystemRegistryInteger(kBasEditOptionsKey, kBasEditOptionsSection, u"TextPreviewHeight"_s, 260);
    // Each text is replaced by a wrong one, so that a text the refresh leaves out stays visible as
    // stale.
    editor->ToolButton(128)->setToolTip(u"stale"_s);
    editor->ToolButton(244)->setText(u"stale"_s);
    editor->LabMessage->setText(u"stale"_s);
    editor->setWindowTitle(u"stale"_s);

    editor->LanguageChanged();
    EXPECT_EQ(editor->ToolButton(128)->toolTip(), u"Tree structure of the input."_s);
    EXPECT_EQ(editor->ToolButton(244)->text(), u"Export (.CSV)"_s);
    EXPECT_EQ(editor->LabMessage->text(), MessageText(kMsgBasNoObject));
    EXPECT_EQ(editor->windowTitle(), u"Data management"_s);
    EXPECT_FALSE(preview->isChecked()) << "the toggle keeps the user's state";
    EXPECT_EQ(editor->PNFullText->height(), 140) << "the stored height is read only once";

    // An empty message stays empty.
    editor->LabMessage->clear();
    editor->LanguageChanged();
    EXPECT_TRUE(editor->LabMessage->text().isEmpty());
}

TEST_F(BaseEditTest, TabAndArrowKeysReachTheKeyHandler)
{
    // Puts the recording class under the same identifier, so that the normal start creates it in
    // place of the usual editor.
    Main->MethodHandler().RegisterMethod(CWT_BASEditor, {MethodClassOf<TRecordingEditor>(), CWS_NoModal, MPS_All});
    // The recording class declares no meta-object of its own, so a plain dynamic_cast is used;
    // qobject_cast needs Q_OBJECT in the target class.
    auto* editor = dynamic_cast<TRecordingEditor*>(Start());
    ASSERT_NE(editor, nullptr);
    editor->LB_SndNames->setFocus();
    // Qt normally uses these keys itself, to move the focus or the selection, before a window sees
    // them. They are the ones that need special care to reach KeyDown.
    const QList<int> keys = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
    for (const int key : keys)
        QTest::keyClick(editor->ScrollWin, Qt::Key(key));
    // Equality of the lists asks for the same order and for one delivery of each key, not just for
    // their arrival.
    EXPECT_EQ(editor->Keys, keys);
    // Keys outside the window do not reach it.
    editor->Keys.clear();
    QTest::keyClick(Main, Qt::Key_Tab);
    EXPECT_TRUE(editor->Keys.isEmpty());
}

// ---------------------------------------------------------------------------------------------
// The editors' change event, start parameters and the class panel's reports

TEST_F(BaseEditTest, ChangeEventOfTheEditorsRefreshesTheFullTextPreview)
{
    TBAS_EDITOR* editor = Start();
    ASSERT_NE(editor, nullptr);
    editor->GraphicBox->FullTextList = TStringList(QStringList({u"Sand"_s, u">Clay, grey"_s}));
    // The panel still shows its own name, since setting the list alone refreshes nothing; the
    // captions below can only come from the event.
    ASSERT_EQ(editor->FullTextPanels[1]->Caption(), u"FTP_1"_s) << "not refreshed before the change";
    // The handler has to manage without a second argument, as null is passed for it here.
    editor->AdHocChangeEvent(editor->GraphicBox, nullptr);
    EXPECT_EQ(editor->FullTextPanels[0]->Caption(), u"Sand"_s);
    EXPECT_EQ(editor->FullTextPanels[1]->Caption(), u"Clay, grey"_s);
    EXPECT_TRUE(editor->FullTextPanels[1]->CaptionLabel()->font().bold());
    EXPECT_EQ(editor->FullTextPanels[2]->Caption(), QString());
}

TEST_F(BaseEditTest, StartParameterOfTheQueryIsRecorded)
{
    TBAS_EDITOR* editor = Start();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->FDataEditNodeInfo, nullptr) << "the node information exists from the start";
    TKOwned<TK_PropertyString> other = TK_Property::Create<TK_PropertyString>(1);
    // The value part is the same as in the accepted parameter further down; only the name before
    // the equals sign differs, so the name must decide.
    other->Value = u"OtherQuery=Q7"_s;
    editor->AssignStartParams(other.get());
    EXPECT_FALSE(editor->FStartFromQuery);
    editor->AssignStartParams(nullptr);
    EXPECT_FALSE(editor->FStartFromQuery);
    TKOwned<TK_PropertyString> query = TK_Property::Create<TK_PropertyString>(1);
    query->Value = u"BaseEditQuery=Q7"_s;
    editor->AssignStartParams(query.get());
    EXPECT_TRUE(editor->FStartFromQuery);
    // What follows the equals sign is kept: "BaseEditQuery=Q7" leaves Q7.
    EXPECT_EQ(editor->StartQueryParam, u"Q7"_s);
    // The message of a refused node ends the request.
    TKOwned<TBasTestNode> otherNode = TK_Kolvex::CreateRoot<TBasTestNode>();
    editor->TreeViewChange(otherNode.get());
    EXPECT_FALSE(editor->FStartFromQuery);
}

// An editor with a project object: its general data a class table ("K1GRACTN") and a layer
// table "LAYERS".
class BaseEditObjectTest : public BaseEditTest {
protected:
    std::function<void()> Classes() const override
    {
        // Handed to StartTestMessages by the base SetUp, which runs before the system structures
        // and the objects of these tests are created.
        return [] {
            RegisterStreamClasses();
            RegisterCollStreamClasses();
            RegisterOldLocTypeClasses();
            RegisterOldListClasses();
            RegisterKolvexObjectClasses();
            RegisterTestClassDataClasses();
            RegisterInputMaskRegistrationClasses();
        };
    }
    void SetUp() override
    {
        // The base comes first because it registers the classes and starts the messages; the two
        // system objects are built on top of that.
        BaseEditTest::SetUp();
        CreateSystemStructures();
        CreateSystemInputMaskRegistration();
    }
    void TearDown() override
    {
        // The base also goes first here: it still processes queued events for the editor, and
        // these may need the system objects. They are then freed in the reverse order of their
        // creation.
        BaseEditTest::TearDown();
        FreeSystemInputMaskRegistration();
        FreeSystemStructures();
    }

    // Rebuilds the common test object so that its general data lie in one class table. The caller
    // gets the ownership and a table set without update marks.
    static TKOwned<TKClass_KolvexObject> NewObject()
    {
        TKOwned<TKClass_KolvexObject> object = NewTestObject();
        TKClass_TableStructures* structures = object->GetObjectTypeDefinitions()->GetTableStructures();
        structures->DeleteTableStructure(u"GD_MAIN"_s);
        structures->DeleteTableStructure(u"GD_EXTRA"_s);
        // The structure is looked up under its old name and kept, as the rename that follows would
        // make this lookup fail.
        TKClass_TableStructure* classData = object->TABLES_FindStructure(u"K1GRDYDA"_s);
        RenameTable(*object, u"K1GRDYDA"_s, u"K1GRACTN"_s);
        classData->Description()->SetTab_Type(1);
        // The descriptor has to name the table by its new name, or the object type would still
        // point to the one that no longer exists.
        object->GetObjectType()->SetDescriptor(u"K1GRACTN"_s);
        object->TABLES_CreateObjectTable(u"K1GRACTN"_s);
        object->TABLES_TableNeeded(u"LAYERS"_s);
        // Comes last, after both tables exist, so that nothing done while building the object
        // counts as a change. The test below asserts unset flags at its start.
        object->TABLES_ResetUpdateFlags();
        return object;
    }
};

TEST_F(BaseEditObjectTest, LayerDescriptionChangesMarkTheTableOfThePage)
{
    TBAS_EDITOR* editor = Start();
    ASSERT_NE(editor, nullptr);
    // The report itself names no table. On the layer page the table to mark is found through this
    // stored name, so it has to be set before the first message.
    SystemInputMaskRegistration()->LastUsedLayerTable = u"LAYERS"_s;
    const quint16 change = KolvexGClassPropertyChangeMessage();
    struct Row {
        const char* label;
        GBEditorType page;
        quint16 ident;
        qintptr first;
        qintptr second;
        bool classTableUpdated;
        bool layerTableUpdated;
    };
    // A table is marked only when message, both numbers and page fit: change with 100 and 296
    // marks the class table on the general page and LAYERS on the layer page. Replacing 296 by 12,
    // 100 by 101 or the message itself marks nothing, and neither does the sample page.
    const Row rows[] = {
        {"general data, layer description changed", TITEditor, change, 100, 296, true, false},
        {"layers, layer description changed", SCHEditor, change, 100, 296, false, true},
        {"general data, another change code", TITEditor, change, 100, 12, false, false},
        {"layers, another node selected", SCHEditor, change, 101, 0, false, false},
        {"samples, layer description changed", SEDEditor, change, 100, 296, false, false},
        {"another message", SCHEditor, KolvexMK3Message(), 100, 296, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // The editor holds a raw pointer, so the object of the previous row is freed before it is
        // replaced. A new object per row also brings unset flags.
        FreeAndNil(editor->KolvexObject);
        editor->KolvexObject = NewObject().release();
        // Both pointers belong to the object just made and are fetched again for each row; those
        // of the row before went with their object.
        const TKClass_Table* classTable = editor->KolvexObject->GENDATA_GetKolvexClassTable();
        const TKClass_Table* layerTable = editor->KolvexObject->TABLES_FindTable(u"LAYERS"_s);
        ASSERT_NE(classTable, nullptr);
        ASSERT_NE(layerTable, nullptr);
        ASSERT_FALSE(classTable->GetTableData()->WasUpdateC);
        ASSERT_FALSE(layerTable->GetTableData()->WasUpdateC);
        editor->GBActEditor = row.page;
        // Posting only queues the message. The flags can be read after ProcessEvents has delivered
        // it.
        PostKolvexMessage(editor, row.ident, row.first, row.second);
        ProcessEvents();
        EXPECT_EQ(classTable->GetTableData()->WasUpdateC, row.classTableUpdated);
        EXPECT_EQ(layerTable->GetTableData()->WasUpdateC, row.layerTableUpdated);
    }
    // Without an object the reports are ignored.
    FreeAndNil(editor->KolvexObject);
    editor->GBActEditor = SCHEditor;
    PostKolvexMessage(editor, change, 100, 296);
    ProcessEvents();
    // An exception raised while the message is handled does not reach the test by itself; the list
    // collected by the fixture has to be empty, and its contents are printed otherwise.
    EXPECT_TRUE(Exceptions.isEmpty()) << Exceptions.join(u'\n').toStdString();
    Close();
}

} // namespace
} // namespace Meth_BaseEdit_test
