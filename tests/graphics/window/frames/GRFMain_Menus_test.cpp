/*
 * Tests the commands of the graphics window on two levels. First the tables are asked directly,
 * without a window: a command state or key state goes in, and an enabled flag, a text or a key
 * action comes out. Then a real window with two rectangles, or with a layout list, is driven
 * through its menus, keys, wheel and tool buttons, and the document is checked afterwards. Modal
 * dialogs are answered by a driver whose expectations must be queued before the click that opens
 * them. Language, element clipboard, printer hooks and stored layout-list settings reach beyond a
 * single window, so the code sets them up or puts them back around the tests that use them.
 */
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_StreamClipboard.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/KolvexReportElement.h"
#include "graphics/document/TEXO_Excel.h"
#include "graphics/document/TK_DrawLine.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects_Factory.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_MObjectFrame.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/primitives/EXT_PRN.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/window/frames/GRFMain_Commands.h"
#include "graphics/window/frames/Grform.h"
#include "queries/object/QueriesObjectStart.h"
#include "tests/graphics/window/frames/GraphicsMainWindow_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/frames/TK3PropertyFrame.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

using namespace Qt::StringLiterals;

namespace GRFMain_Menus_test {
namespace {

// A file that can't be opened yields an empty array, so the checks for a signature or an ending
// fail on it instead of needing an error path of their own.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A report element that writes one row into the workbook.
class TKClass_MenuReport : public TKClass_PaintProbe, public IKolvexReportElement {
    TK_DECLARE_CLASS(TKClass_MenuReport, TKClass_PaintProbe)
public:
    void DATA_DefineCols(const TStringList&) override {}
    void SetReportDataSourceDescriptor(const QString&) override {}
    QList<QStringList> ReportContentRows() override { return {}; }
    void IntExportToAGS(TStringList&, qint32&, bool) override {}
    qint32 GetPagePictEnd(qint32) override { return 0; }
    // LineIndex belongs to the caller and is moved past the row just written, so the next writer
    // on the same sheet continues below it.
    void IntExportToExcel(TEXO_Excel& Workbook, qint32 SheetIndex, qint32& LineIndex) override
    {
        Workbook.SetCell(SheetIndex, LineIndex++, 0, u"Borehole"_s);
    }

protected:
    // Objects come from the class mechanism, by AddClassToCollection with ClassOf, and not by a
    // direct constructor call.
    TKClass_MenuReport() = default;
};
// The id under which the class is registered in the test that exports a report; it has to be free
// in the class registry.
constexpr quint16 MenuReportClassID = 64196;

// A printer without a system queue, and the print dialog answered with print to file.
class TPdfPrinterList : public IKolvexPrinterList {
public:
    // The single name offered here is the one the print test sets as the device name; the two have
    // to match.
    QStringList PrinterNames() const override { return {u"Test PDF"_s}; }
};
class TToFilePrintDialog : public IKolvexPrintDialog {
public:
    // Returning true stands for a confirmed dialog. The printer is left as it came and only the
    // options change: one copy, printed to a file, which makes the caller ask for a file name
    // next. Calls counts how often the dialog was run.
    bool Execute(QPrinter&, TKolvexPrintDialogOptions& Options) override
    {
        ++Calls;
        Options.Copies = 1;
        Options.PrintToFile = true;
        return true;
    }
    int Calls = 0;
};

// ---- The tables, without widgets ----

struct TStates {
    TGRFCommandState None;
    TGRFCommandState Graphic;      // an editable graphic
    TGRFCommandState Quick;        // a quick layout: not editable
    TGRFCommandState LayoutList;   // a layout-list page showing another list than the standard one
    TGRFCommandState Standard;     // the standard layout list
    TGRFCommandState System;       // a system layout list
    TGRFCommandState Report;       // a layout-list page in its active report, between two layouts
    TGRFCommandState Selection;    // an editable graphic with a movable, copyable selection
    TGRFCommandState Overview;     // a quick layout with objects in the overview

    // States are built by copying and then adding flags, so the order matters: a flag set on
    // Graphic after LayoutList was copied would not reach LayoutList, Standard, System or Report.
    // None keeps its defaults.
    TStates()
    {
        Graphic.HasPage = true;
        Graphic.Editable = true;
        Quick.HasPage = true;
        LayoutList = Graphic;
        LayoutList.LayoutListPage = true;
        Standard = LayoutList;
        Standard.StandardLayoutList = true;
        System = LayoutList;
        System.SystemLayoutList = true;
        Report = LayoutList;
        Report.ActiveReport = true;
        Report.PrevReportLayout = true;
        Report.NextReportLayout = true;
        Selection = Graphic;
        Selection.HasElements = true;
        Selection.CanCutDelete = true;
        Selection.CanCopy = true;
        Selection.CanDuplicate = true;
        Selection.CanEditAll = true;
        Selection.FuncForSel = true;
        Selection.CanUndo = true;
        Overview = Quick;
        Overview.QuickLayoutHasObjects = true;
    }
};

TEST(GraphicsWindowCommandStatus, LayoutListsReportsAndTheOverviewByPageKind)
{
    // The rows of the table hold references to these states, so the object has to outlive the
    // table.
    const TStates s;
    struct TCase {
        qint32 Tag;
        const TGRFCommandState& State;
        bool Status;
    };
    // Neighbouring rows differ in as few flags as possible. For 221, LayoutList gives false and
    // Report true, and the two states differ only in the active report and its neighbours. For
    // 915, Quick and Overview differ only in QuickLayoutHasObjects. A failing row thus points at
    // the flag that is judged wrongly.
    const QList<TCase> cases{
        // Choose a layout only on a layout-list page.
        {220, s.Graphic, false}, {220, s.LayoutList, true}, {220, s.None, false},
        // Report neighbours.
        {221, s.LayoutList, false}, {221, s.Report, true}, {222, s.LayoutList, false}, {222, s.Report, true},
        // The standard layout list: not while it is shown, always on other pages.
        {223, s.Standard, false}, {223, s.LayoutList, true}, {223, s.Graphic, true}, {223, s.Quick, true},
        // Report printing needs an active report.
        {1009, s.LayoutList, false}, {1009, s.Report, true},
        {1003, s.System, false}, {1003, s.Standard, true},
        // Overview buttons; 917 is never enabled.
        {911, s.Quick, true}, {914, s.Quick, true}, {915, s.Quick, false}, {915, s.Overview, true},
        {917, s.Overview, false}, {241, s.Quick, true}, {233, s.Quick, true}, {233, s.None, false},
        // Tools that draw need an editable document; the pointer does not.
        {1051, s.Quick, true}, {1061, s.Quick, false}, {231, s.LayoutList, true},
        // Menu-only commands have no status of their own.
        {105, s.Selection, false}, {230, s.Graphic, false}, {1004, s.Graphic, false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(GRFControlStatus(c.Tag, c.State), c.Status) << c.Tag;
}

TEST(GraphicsWindowMenuTable, EveryItemIsEnabledByItsRule)
{
    const TStates s;
    // These three extend a shared state by what only a few rows need: an open panel, a filled
    // clipboard, reports with a section line. They are named variables because the rows keep
    // references to them.
    TGRFCommandState panel = s.Selection;
    panel.PropsShown = true;
    TGRFCommandState paste = s.Graphic;
    paste.CanPaste = true;
    TGRFCommandState sections = s.Selection;
    sections.HasReports = true;
    sections.HasSectionLine = true;
    struct TCase {
        const char* Item;
        const TGRFCommandState& State;
        bool Enabled;
    };
    // Many items appear twice, with a state in which the rule holds and one in which it does not.
    // "CmdEditPaste", for example, is false for Graphic and true for paste, which adds nothing but
    // CanPaste.
    const QList<TCase> cases{
        {"CmdFileNew", s.Quick, true},          {"CmdFileNew", s.None, false},
        {"CmdFileSave", s.System, false},       {"CmdFileSave", s.LayoutList, true},
        {"CmdFilePage", s.Quick, false},        {"CmdFilePage", s.Graphic, true},
        {"CmdFileExport", s.Graphic, false},    {"CmdFileExport", s.Selection, true},
        {"CMDFileExportReport", s.Selection, false}, {"CMDFileExportReport", sections, true},
        {"CmdFileImport", s.Quick, false},      {"CmdFileImport", s.Graphic, true},
        {"CmdFileImportGOK", s.Graphic, false}, {"CmdFileImportGOK", sections, true},
        {"CmdEditKLL", s.Graphic, false},       {"CmdEditKLL", s.LayoutList, true},
        {"CmdEditKLLConfig", s.System, false},  {"CmdEditKLLConfig", s.LayoutList, true},
        {"CmdEditBack", s.Graphic, false},      {"CmdEditBack", s.Selection, true},
        {"CmdEditRecall", s.Selection, false},
        {"CmdEditCut", s.Graphic, false},       {"CmdEditCut", s.Selection, true},
        {"CmdEditCopy", s.Selection, true},     {"CmdEditCopyAll", s.Graphic, false},
        {"CmdEditPaste", s.Graphic, false},     {"CmdEditPaste", paste, true},
        {"CmdEditDuplicate", s.Selection, true}, {"CmdEditSelEqual", s.Selection, false},
        {"CmdEditObjParams", s.Selection, true}, {"CmdEditObjParams", panel, false},
        {"CmdDefKLL", s.Standard, false},       {"CmdDefKLL", s.Graphic, true},
        {"CmdNextPage", s.Graphic, false},      {"CmdSigDef", s.Graphic, false},
        {"CmdCreateGroup", s.Selection, false}, {"CmdArangeForward", s.Selection, true},
        {"CmdUnFix", s.Graphic, false},         {"CmdUnFix", s.Selection, true},
        {"CmdSelectLayer", s.Quick, false},     {"CmdArangeNN", s.Selection, false},
        {"CmdOptPrj", s.Quick, true},           {"CmdOptVPrj", s.Quick, false},
        {"CmdOptEnv", s.Quick, true},           {"CmdAttribute", s.Quick, false},
        {"CmdGeoProfil", s.Graphic, true},      {"CmdLageplan", s.None, false},
    };
    for (const TCase& c : cases) {
        // Rule and tag both come from the table entry found by name, so a wrong rule and a wrong
        // tag in the menu table show up alike. The assertion stops the test before a missing entry
        // would be dereferenced.
        const TGRFMenuItemDef* item = GRFFindMenuItem(QString::fromLatin1(c.Item));
        ASSERT_NE(item, nullptr) << c.Item;
        EXPECT_EQ(GRFMenuRuleHolds(item->Rule, item->Tag, c.State), c.Enabled) << c.Item;
    }
}

// The tables' texts need the program's message texts.
class GraphicsWindowMenuTextTest : public GraphicsWindowTest {};

TEST_F(GraphicsWindowMenuTextTest, TextsCarryTheirDotsAndKeysAfterATab)
{
    // Expected texts are partly taken from the message table and partly spelled out. The
    // spelled-out English ones tie this test to the message language in force when it runs.
    const QList<QPair<const char*, QString>> cases{
        {"CmdFileNew", u"&New\tCtrl+N"_s},
        {"CmdEditKLLSelect", MessageText(1423) + u"..."_s},
        {"CmdEditKLLConfig", MessageText(2427) + u"..."_s},
        {"CmdOptEnv", MessageText(1544) + u"..."_s},
        {"CmdEditObjParams", MessageText(1096) + u"\tF11"_s},
        {"CmdUnFix", u"Make movable\tCtrl+M"_s},
    };
    for (const auto& [name, text] : cases) {
        const TGRFMenuItemDef* item = GRFFindMenuItem(QString::fromLatin1(name));
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(GRFMenuItemText(*item), text) << name;
    }
    // The flag says whether there is a step to undo. Without one the given name is ignored and the
    // plain text appears; with one the name is used as it stands, already carrying its mnemonic
    // and key; with a flag but an empty name the plain text is the fallback.
    EXPECT_EQ(GRFUndoItemText(false, u"Move"_s), u"&Undo\tCtrl+Z"_s);
    EXPECT_EQ(GRFUndoItemText(true, u"&Undo: Move\tCtrl+Z"_s), u"&Undo: Move\tCtrl+Z"_s);
    EXPECT_EQ(GRFUndoItemText(true, QString()), u"&Undo\tCtrl+Z"_s);

    // Tags appear once per menu item, and every sub-menu item names a sub-menu.
    for (const TGRFMenuDef& menu : GRFMenus()) {
        for (const TGRFMenuItemDef& item : GRFMenuItems(menu.Kind)) {
            if (!item.Parent)
                continue;
            // A parent is given by name only, so a misspelt one would go unnoticed until the menu
            // is built. Here it must resolve to an item that carries the sub-menu flag.
            const TGRFMenuItemDef* parent = GRFFindMenuItem(QString::fromLatin1(item.Parent));
            ASSERT_NE(parent, nullptr) << item.Name;
            EXPECT_TRUE(parent->Flags & grff_SubMenu) << item.Name;
        }
    }
}

TEST(GraphicsWindowMenuTable, TheTextOnlyCaptionShowsTheKeyAndSetsNoShortcut)
{
    struct TRow {
        const char* Text;
        const char* Caption;
    };
    // The marker "|s" becomes a tab, so "Save|sCtrl+S" turns into "Save", a tab and "Ctrl+S". The
    // second row holds a backslash followed by the letter t, not a tab character, and passes
    // through unchanged.
    const TRow rows[] = {
        {"Save|sCtrl+S", "Save\tCtrl+S"},
        {"&Copy\\tCtrl+C", "&Copy\\tCtrl+C"},
        {"&Print...|sCtrl+Shift+P", "&Print...\tCtrl+Shift+P"},
        {"Plain", "Plain"},
    };
    for (const TRow& row : rows) {
        // The action starts with another text and with Ctrl+O, so that both the new caption and
        // the removal of the old shortcut can be seen. An action that had no shortcut to begin
        // with would prove nothing.
        QAction item(u"old"_s);
        item.setShortcut(QKeySequence(u"Ctrl+O"_s));
        SetMenuItemCaptionText(&item, QString::fromUtf8(row.Text));
        EXPECT_EQ(item.text(), QString::fromUtf8(row.Caption)) << row.Text;
        EXPECT_TRUE(item.shortcut().isEmpty()) << row.Text;
    }
    // An empty text means "leave the caption alone" and does not blank the item.
    QAction kept(u"Keep"_s);
    SetMenuItemCaptionText(&kept, QString());
    EXPECT_EQ(kept.text(), u"Keep"_s);
}

TEST(GraphicsWindowKeyTable, KeysByModifiersFieldOverviewAndLanguage)
{
    // A default-constructed flag set holds no modifier.
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    // Each of the other states is a copy of plain with one field changed, so a row that differs
    // from its plain counterpart differs because of that field. The movable selection is part of
    // plain because the arrow and Shift+Page rows depend on it.
    TGRFKeyState plain;
    plain.SelectionMovable = true;
    TGRFKeyState field = plain;
    field.FieldActive = true;
    TGRFKeyState overview = plain;
    overview.Overview = true;
    TGRFKeyState german = plain;
    german.German = true;
    TGRFKeyState fixed = plain;
    fixed.SelectionMovable = false;
    struct TCase {
        int Key;
        Qt::KeyboardModifiers Modifiers;
        const TGRFKeyState& State;
        TGRFKeyActionKind Kind;
        qint32 Tag;
        // The offsets default to 0, so rows that are not moves can leave them out and are still
        // checked for moving nothing.
        qint32 DX = 0;
        qint32 DY = 0;
    };
    // The rows also settle what happens when modifiers meet. Ctrl+Shift+Up moves by -10, so Shift
    // wins over Ctrl, while Ctrl+Alt+A gives nothing. Several keys share one command: Ctrl+X and
    // Shift+Delete both lead to 107, Ctrl+C and Ctrl+Insert to 108. Up is negative because y grows
    // downwards.
    const QList<TCase> cases{
        // Arrows: Shift 10, else Ctrl 1, nothing without either, in a field or the overview.
        {Qt::Key_Left, shift, plain, grfk_MoveSelection, 0, -10, 0},
        {Qt::Key_Down, ctrl, plain, grfk_MoveSelection, 0, 0, 1},
        {Qt::Key_Up, ctrlShift, plain, grfk_MoveSelection, 0, 0, -10},
        {Qt::Key_Right, none, plain, grfk_None, 0},
        {Qt::Key_Right, shift, field, grfk_None, 0},
        {Qt::Key_Right, shift, overview, grfk_None, 0},
        // Make movable follows the language.
        {Qt::Key_M, ctrl, plain, grfk_Command, 209},
        {Qt::Key_B, ctrl, plain, grfk_None, 0},
        {Qt::Key_B, ctrl, german, grfk_Command, 209},
        {Qt::Key_M, ctrl, german, grfk_None, 0},
        // The clipboard keys stay in an active field.
        {Qt::Key_C, ctrl, plain, grfk_Command, 108},
        {Qt::Key_C, ctrl, field, grfk_None, 0},
        {Qt::Key_V, ctrl, field, grfk_None, 0},
        {Qt::Key_X, ctrl, plain, grfk_Command, 107},
        {Qt::Key_Z, ctrl, plain, grfk_Command, 105},
        {Qt::Key_Z, ctrlShift, plain, grfk_Command, 106},
        {Qt::Key_Z, ctrl, field, grfk_None, 0},
        {Qt::Key_Insert, ctrl, plain, grfk_Command, 108},
        {Qt::Key_Insert, shift, plain, grfk_Command, 110},
        {Qt::Key_Insert, shift, field, grfk_None, 0},
        {Qt::Key_Delete, none, plain, grfk_DeleteKey, 111},
        {Qt::Key_Delete, shift, plain, grfk_DeleteKey, 107},
        {Qt::Key_Delete, none, field, grfk_None, 0},
        // In the overview Delete, Insert and the Ctrl keys do nothing; F10 switches back.
        {Qt::Key_Delete, none, overview, grfk_None, 0},
        {Qt::Key_A, ctrl, overview, grfk_None, 0},
        {Qt::Key_F10, none, overview, grfk_SwitchOverview, 0},
        {Qt::Key_F10, ctrl, plain, grfk_None, 0},
        {Qt::Key_F11, none, overview, grfk_Properties, 0},
        // Ctrl keys without Alt.
        {Qt::Key_A, ctrlAlt, plain, grfk_None, 0},
        {Qt::Key_A, ctrl, plain, grfk_Command, 113},
        {Qt::Key_E, ctrl, plain, grfk_Command, 210},
        {Qt::Key_F, ctrl, plain, grfk_Command, 208},
        {Qt::Key_G, ctrl, plain, grfk_Command, 201},
        {Qt::Key_U, ctrl, plain, grfk_Command, 202},
        {Qt::Key_D, ctrl, plain, grfk_Command, 112},
        {Qt::Key_F4, ctrl, plain, grfk_Command, 1005},
        {Qt::Key_T, ctrl, plain, grfk_CommandIfEnabled, 226},
        {Qt::Key_Tab, ctrl, plain, grfk_ChangePage, 0},
        // Page keys: Ctrl steps pages, Shift arranges a movable selection outside the overview.
        {Qt::Key_PageUp, ctrl, overview, grfk_CommandIfEnabled, 229},
        {Qt::Key_PageDown, ctrl, plain, grfk_CommandIfEnabled, 228},
        {Qt::Key_PageUp, shift, plain, grfk_Command, 206},
        {Qt::Key_PageDown, shift, plain, grfk_Command, 207},
        {Qt::Key_PageDown, shift, fixed, grfk_None, 0},
        {Qt::Key_PageDown, shift, overview, grfk_None, 0},
        {Qt::Key_PageDown, none, plain, grfk_None, 0},
    };
    for (const TCase& c : cases) {
        const TGRFKeyAction action = GRFKeyAction(c.Key, c.Modifiers, c.State);
        // Turns the row's key and modifiers back into readable text such as "Ctrl+A", so that a
        // failure names its row.
        const QString key = QKeySequence(int(c.Modifiers) | c.Key).toString();
        EXPECT_EQ(action.Kind, c.Kind) << key.toStdString();
        EXPECT_EQ(action.Tag, c.Tag) << key.toStdString();
        EXPECT_EQ(action.DX, c.DX) << key.toStdString();
        EXPECT_EQ(action.DY, c.DY) << key.toStdString();
    }
    // Direction is a separate field of the action. The table above checks only kind, tag and
    // offsets, so Back is checked here for both directions.
    EXPECT_TRUE(GRFKeyAction(Qt::Key_Tab, ctrlShift, plain).Back) << "Ctrl+Shift+Tab goes back";
    EXPECT_FALSE(GRFKeyAction(Qt::Key_Tab, ctrl, plain).Back);
}

// ---- The window ----

// A frame for elements with one input field.
class TKFRM_TestRectangle : public TK3PropertyFrame {
    // The frame shown in the properties panel when a test needs a real input field with the focus.
    // It is registered for the elements' base class in the test that uses it.
    TK_DECLARE_FRAME(TKFRM_TestRectangle, TK3PropertyFrame)
public:
    explicit TKFRM_TestRectangle(QWidget* owner)
        : TK3PropertyFrame(owner)
    {
        SetDesignSize(240, 40);
        EDName = new TKolvexEdit(FramePanel());
        EDName->setGeometry(8, 8, 200, 21);
    }
    // Does nothing, so a text typed or set by the test is not overwritten by values from the
    // element.
    void SetupEdits() override {}
    TKolvexEdit* EDName = nullptr;
};

// The graphics window with two rectangles A and B on its page, undo prepared, shown.
class GraphicsWindowMenuTest : public GraphicsMainWindowTest {
protected:
    // Runs in a fixed order. The classes are registered before the window starts, the rectangles
    // are added before the undo store is initialised, and the changed flag is cleared last. Adding
    // A and B therefore counts neither as an undo step nor as a change, and a test that finds
    // IsBadGraph set knows its own action did it.
    void SetUp() override
    {
        GraphicsMainWindowTest::SetUp();
        RegisterProjectDatabaseClasses();
        RegisterQueryPartClasses();
        Window = Start();
        ASSERT_NE(Window, nullptr);
        Window->resize(900, 700);
        Window->show();
        ProcessEvents();
        Surface = Window->ActiveSurface();
        ASSERT_NE(Surface, nullptr);
        A = AddRect(QRect(100, 100, 400, 300), u"A"_s);
        B = AddRect(QRect(700, 100, 400, 300), u"B"_s);
        Document().CalcAllDraw();
        Document().InitialisizeBackSteps();
        Document().ResetBackStream();
        Document().IsBadGraph = false;
        Surface->ZoomToPage();
        ProcessEvents();
        // Taken after all the setup, as the reference for checks that an element has not moved.
        AAtStart = Rect(A);
        BAtStart = Rect(B);
        // Remembered before a test can switch the message language, so that TearDown can put it
        // back.
        Language = UserLanguageIndex();
        // Neither test nor window touches the desktop's clipboard for elements.
        PreviousClipboard = SetClipboardBackend(&Clipboard);
    }
    void TearDown() override
    {
        // The replaced backend is a member of this fixture and dies with it, so the program has to
        // be pointed back to the earlier one first. This and the language are restored before the
        // base class takes its own setup down.
        SetClipboardBackend(PreviousClipboard);
        SetUserLanguageIndex(Language);
        GraphicsMainWindowTest::TearDown();
    }
    // Adds the rectangle behind the objects already there, on the active layer. The collection
    // keeps the object and the caller gets a plain pointer; tests that delete a rectangle go on by
    // counting objects and don't return to that pointer.
    TKClass_DrawRectangle* AddRect(const QRect& R, const QString& Name)
    {
        auto* rect = ObjectAs<TKClass_DrawRectangle>(Objects()->AddClassToCollection(ClassOf<TKClass_DrawRectangle>()));
        rect->Basic()->SetLayer(Document().ActLayer());
        rect->Basic()->SetElementName(Name);
        rect->SetElementRectangle(R);
        return rect;
    }
    void Select(std::initializer_list<TKClass_GraphicElementar*> Elements)
    {
        // Everything is deselected first, so the selection afterwards is exactly the given list;
        // an empty list clears it.
        Document().SetAllSelectionFlag(false);
        for (TKClass_GraphicElementar* element : Elements)
            element->SetSelectionFlag(true);
        // The flags were set directly on the elements, so the surface has to be told before the
        // window recomputes which controls are enabled. In the opposite order the controls would
        // be judged by the old selection.
        Surface->SelectionChangedSelectUnknown();
        Window->SetControlStatus();
    }
    TKClass_Graphic& Document() const { return *Surface->GGraphic(); }
    TKClass_GraphicObjects* Objects() const { return Document().GetGraphicObjects(); }
    QMenu* Opened(TGRFMenuKind Kind)
    {
        // popup() returns at once, unlike exec(), so the test can go on with the menu open.
        // Showing a menu emits aboutToShow, which gives the window the chance to refresh its
        // items; the tests therefore read texts and states after this call.
        QMenu* menu = Window->Menu(Kind);
        menu->popup(QPoint(10, 10));
        return menu;
    }
    QAction* Item(TGRFMenuKind Kind, const char* Name) const
    {
        // The search covers nested children, so items of sub-menus are found from the top menu as
        // well. An unknown name gives null.
        return Window->Menu(Kind)->findChild<QAction*>(QString::fromLatin1(Name));
    }
    // Clicks the item of the open menu as a user would.
    static void Click(QMenu* Menu, QAction* Item)
    {
        // A failed assertion leaves only this helper, not the test that called it. Visibility
        // matters because the click goes to the item's place in the menu, which a hidden item does
        // not have.
        ASSERT_NE(Item, nullptr);
        ASSERT_TRUE(Item->isVisible());
        QTest::mouseClick(Menu, Qt::LeftButton, {}, Menu->actionGeometry(Item).center());
        ProcessEvents();
    }
    void ClickItem(TGRFMenuKind Kind, const char* Name)
    {
        QMenu* menu = Opened(Kind);
        Click(menu, Item(Kind, Name));
        menu->close();
    }
    // Opens the menu, then its sub-menu, and clicks the item there.
    void ClickSubItem(TGRFMenuKind Kind, const char* Sub, const char* Name)
    {
        QMenu* menu = Opened(Kind);
        QAction* subItem = Item(Kind, Sub);
        ASSERT_NE(subItem, nullptr);
        ASSERT_TRUE(subItem->isEnabled()) << Sub;
        QMenu* sub = subItem->menu();
        ASSERT_NE(sub, nullptr);
        // Opens the sub-menu directly beside its item instead of relying on the hover delay. Both
        // menus have to be on screen, because the item's geometry is known only in a menu that is
        // laid out.
        sub->popup(menu->mapToGlobal(menu->actionGeometry(subItem).topRight()));
        QAction* item = Item(Kind, Name);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled()) << Name;
        Click(sub, item);
        sub->close();
        menu->close();
    }
    // Polylines read from an ungenerate line file onto the active layer.
    void AddPolylines(const QByteArray& Lines)
    {
        // The file goes into the test's temporary folder and is closed before it is read, so that
        // all buffered bytes are on disk when the loader opens it. The same name is used on each
        // call, so a later call replaces the earlier content.
        const QString path = Folder.filePath(u"source.lin"_s);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Lines);
        file.close();
        TKL_ELM_UngResult result;
        Objects()->LoadUngenerateLin(path, Objects(), Document().ActLayer(), result);
        Document().CalcAllDraw();
    }
    static QString EditText(QWidget* Dialog, const char* Name)
    {
        auto* edit = Dialog->findChild<TKolvexSpinEdit*>(QString::fromLatin1(Name));
        // A missing edit gives an empty text, which then fails the comparison in the test instead
        // of crashing inside the dialog callback.
        return edit ? edit->Text() : QString();
    }
    static QStringList VisibleItems(QMenu* Menu)
    {
        // Returns object names in menu order and leaves separators out, so whole lists can be
        // compared and the order of the items is checked along with their visibility.
        QStringList visible;
        for (QAction* action : Menu->actions())
            if (action->isVisible() && !action->isSeparator())
                visible.append(action->objectName());
        return visible;
    }
    bool Fixed(const TKClass_GraphicElementar* Element) const
    {
        // Style is a set of bits, so only the one for fixed elements is tested and other style
        // bits have no influence.
        return (Element->Basic()->Style() & TKClass_GraphicBasic::gsb_Fixed) != 0;
    }
    static QRect Rect(const TKClass_GraphicElementar* Element) { return Element->ElementRectangle(); }

    TGRF_MAIN* Window = nullptr;
    TKGPaintForm* Surface = nullptr;
    TKClass_DrawRectangle* A = nullptr;
    TKClass_DrawRectangle* B = nullptr;
    QRect AAtStart;
    QRect BAtStart;
    // The initial 1 is what TearDown would set if SetUp stopped before it had read the real index.
    quint8 Language = 1;
    // Holds copied elements in memory in place of the desktop's clipboard, and counts its
    // replacements, which lets a test show that nothing was copied.
    TKMemoryClipboard Clipboard;
    TKClipboardBackend* PreviousClipboard = nullptr;
};

TEST_F(GraphicsWindowMenuTest, SixMenuButtonsWhoseItemsShowKeysAsTextOnly)
{
    // Only buttons that own a menu are collected, and the comparison covers number, order and
    // captions at once.
    QStringList buttons;
    for (QToolButton* button : Window->GRFTBMenu->findChildren<QToolButton*>())
        if (button->menu())
            buttons.append(button->text());
    EXPECT_EQ(buttons, (QStringList{MessageText(1660), MessageText(1666), MessageText(1100), MessageText(1106),
                                    MessageText(1263), MessageText(1317)}));
    qsizetype items = 0;
    for (const TGRFMenuDef& def : GRFMenus()) {
        for (QAction* action : Window->Menu(def.Kind)->findChildren<QAction*>()) {
            EXPECT_TRUE(action->shortcut().isEmpty()) << action->objectName().toStdString();
            ++items;
        }
    }
    // A lower bound that keeps the loop honest: with empty menus, the shortcut checks above would
    // pass without having looked at anything.
    EXPECT_GT(items, 50);
    EXPECT_EQ(Item(grfm_Edit, "CmdEditCopy")->text(), u"&Copy\tCtrl+C"_s);
    EXPECT_TRUE(Window->Menu(grfm_View)->actions().contains(Window->CmdViewPal)) << "the palette command is the View menu's item";
    // The export and import items are sub-menus with their own items.
    QAction* exportItem = Item(grfm_File, "CmdFileExport");
    ASSERT_NE(exportItem, nullptr);
    ASSERT_NE(exportItem->menu(), nullptr);
    EXPECT_EQ(VisibleItems(exportItem->menu()),
              (QStringList{u"CmdFileExportImage"_s, u"CMDFileExportPoly"_s, u"CMDFileExportReport"_s}));
}

TEST_F(GraphicsWindowMenuTest, TheEditMenuFollowsTheSelectionUndoAndClipboard)
{
    QMenu* edit = Opened(grfm_Edit);
    EXPECT_EQ(Item(grfm_Edit, "CmdEditBack")->text(), u"&Undo\tCtrl+Z"_s) << "nothing to undo";
    EXPECT_FALSE(Item(grfm_Edit, "CmdEditBack")->isEnabled());
    EXPECT_FALSE(Item(grfm_Edit, "CmdEditCut")->isEnabled()) << "nothing selected";
    EXPECT_TRUE(Item(grfm_Edit, "CmdEditSelAll")->isEnabled());
    EXPECT_FALSE(Item(grfm_Edit, "CmdEditPaste")->isEnabled()) << "an empty clipboard";
    Click(edit, Item(grfm_Edit, "CmdEditSelAll"));
    // The two rectangles from SetUp, A and B.
    EXPECT_EQ(Document().K4_CountSelected, 2);

    edit = Opened(grfm_Edit);
    EXPECT_TRUE(Item(grfm_Edit, "CmdEditCut")->isEnabled());
    Click(edit, Item(grfm_Edit, "CmdEditCut"));
    EXPECT_EQ(Objects()->Count(), 0) << "cut deletes the selection";
    ASSERT_NE(Clipboard.MimeData(), nullptr) << "after copying it";

    // The Undo item names the step it would undo; undo brings the rectangles back.
    edit = Opened(grfm_Edit);
    QAction* undo = Item(grfm_Edit, "CmdEditBack");
    EXPECT_TRUE(undo->isEnabled());
    // The text has to be the one the surface gives for its current undo step, so menu and undo
    // store can't drift apart.
    EXPECT_EQ(undo->text(), Surface->GetBackStepMenuName());
    EXPECT_NE(undo->text(), MessageText(1667));
    Click(edit, undo);
    EXPECT_EQ(Objects()->Count(), 2);

    // Paste reads "Paste image" while the clipboard holds only a picture.
    edit = Opened(grfm_Edit);
    EXPECT_EQ(Item(grfm_Edit, "CmdEditPaste")->text(), MessageText(1670)) << "the cut elements";
    edit->close();
    auto* picture = new QMimeData;
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    picture->setImageData(image);
    // Replaces the cut elements by a picture alone. The item stays enabled but changes its text,
    // from message 1670 to message 4675.
    Clipboard.SetMimeData(picture);
    Opened(grfm_Edit);
    EXPECT_EQ(Item(grfm_Edit, "CmdEditPaste")->text(), MessageText(4675));
    EXPECT_TRUE(Item(grfm_Edit, "CmdEditPaste")->isEnabled());
    Window->Menu(grfm_Edit)->close();

    // Object properties opens the panel, and is disabled while it shows.
    ClickItem(grfm_Edit, "CmdEditObjParams");
    EXPECT_TRUE(Window->Props_PageActive());
    // The menu has to be opened again, because the state of its items is read from the window at
    // that moment and the panel was still closed before.
    Opened(grfm_Edit);
    EXPECT_FALSE(Item(grfm_Edit, "CmdEditObjParams")->isEnabled());
    Window->Menu(grfm_Edit)->close();
}

TEST_F(GraphicsWindowMenuTest, ArrangeAndViewItemsRunOnTheSelection)
{
    Opened(grfm_Arange);
    EXPECT_FALSE(Item(grfm_Arange, "CmdFix")->isEnabled()) << "nothing selected";
    Window->Menu(grfm_Arange)->close();
    Select({A});
    ClickItem(grfm_Arange, "CmdFix");
    EXPECT_TRUE(Fixed(A));
    EXPECT_FALSE(Fixed(B));
    Select({A});
    ClickItem(grfm_Arange, "CmdUnFix");
    EXPECT_FALSE(Fixed(A));

    Select({A});
    ClickItem(grfm_Arange, "CmdArangeForward");
    // A was added first and stood at index 0, with B at 1. One step forward swaps them, so A is
    // now at 1 and is drawn later than B.
    EXPECT_EQ(Objects()->Element(1), A) << "one step forward";

    // Zoom to page from the menu changes no tool.
    QTest::mouseClick(Window->ToolButton(u"TB_Line"_s), Qt::LeftButton);
    // Leaves the page at factor 3, so that the return to 1.0 can only come from the menu item. The
    // line tool was picked before and must still be active, both in the surface and on its button.
    Surface->ZoomToXY(Surface->ZoomX, Surface->ZoomY, 3.0);
    ClickItem(grfm_View, "CmdZoomPage");
    EXPECT_DOUBLE_EQ(Surface->ZoomFactor, 1.0);
    EXPECT_EQ(Surface->KLObjType, KLOT_Line);
    EXPECT_TRUE(Window->ToolButton(u"TB_Line"_s)->isChecked());

    // The fill-pattern definition shows only for such graphics.
    Opened(grfm_View);
    EXPECT_FALSE(Item(grfm_View, "CmdSigDef")->isVisible());
    Window->Menu(grfm_View)->close();

    // Choose drawing layer: nothing selected, the panel shown.
    Select({B});
    ClickItem(grfm_Arange, "CmdSelectLayer");
    EXPECT_EQ(Document().K4_CountSelected, 0);
    EXPECT_TRUE(Window->Props_PageActive());
}

TEST_F(GraphicsWindowMenuTest, AMenuItemWhoseRuleNoLongerHoldsDoesNothing)
{
    Select({A});
    QMenu* edit = Opened(grfm_Edit);
    QAction* remove = Item(grfm_Edit, "CmdEditDelete");
    ASSERT_TRUE(remove->isEnabled());
    // The selection goes while the menu is open.
    Document().SetAllSelectionFlag(false);
    Surface->SelectionChangedSelectUnknown();
    // The item was enabled when the menu opened. The count staying at 2 shows that the command
    // goes by the selection at the moment of the trigger and not by what the menu showed.
    remove->trigger();
    edit->close();
    EXPECT_EQ(Objects()->Count(), 2);
}

TEST_F(GraphicsWindowMenuTest, TheFileMenuFromATabOnALayoutListPage)
{
    // A layout list with two layouts on its own page.
    TKOwned<TKClass_LayoutList> list = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
    // The ids are what a layout list uses to name its layouts, so each layout gets its own before
    // it is moved into the list.
    for (quint16 id : {1, 2}) {
        TKOwned<TKClass_Graphic> layout = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        layout->SetLListID(id);
        list->AtInsertLayout(list->LayoutCount(), std::move(layout));
    }
    const QString file = Folder.filePath(u"List.kll"_s);
    list->SaveToFileExt(file);

    // From a tab of a graphic page the layout-list item is hidden; on a list page it shows.
    const auto openFromTab = [this] {
        // Sends the context-menu event to the middle of the current tab, as a right click there
        // would. sendEvent delivers it before returning, so the items are already prepared for the
        // tab when they are read.
        QTabBar* tabs = Window->PageCt->tabBar();
        const QPoint at = tabs->tabRect(tabs->currentIndex()).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, tabs->mapToGlobal(at));
        QApplication::sendEvent(tabs, &event);
        const QStringList visible = VisibleItems(Window->PUFilePopup);
        Window->PUFilePopup->close();
        return visible;
    };
    EXPECT_FALSE(openFromTab().contains(u"CmdEditKLL"_s));
    Window->LoadFile(file, false, false, false);
    ASSERT_TRUE(Window->ActiveSurface()->IsLayoutListPage());
    const QStringList fromTab = openFromTab();
    EXPECT_TRUE(fromTab.contains(u"CmdEditKLL"_s));
    for (const char* hidden : {"CmdFileNew", "CmdFileOpen", "CmdFileImport", "CmdFileWinClose", "CmdHist1"})
        EXPECT_FALSE(fromTab.contains(QString::fromLatin1(hidden))) << hidden;
    // Prepares the same popup for the menu button again, after the tab had hidden part of its
    // items. The layout-list entry must then be there with its sub-menu and its configuration item
    // enabled.
    Window->PrepareFileMenu(false);
    QAction* kll = Item(grfm_File, "CmdEditKLL");
    ASSERT_NE(kll->menu(), nullptr);
    EXPECT_TRUE(kll->isEnabled());
    EXPECT_TRUE(Window->PUFilePopup->findChild<QAction*>(u"CmdEditKLLConfig"_s)->isEnabled());
}

TEST_F(GraphicsWindowMenuTest, TheSectionToolsRightClickOffersItsSettings)
{
    QToolButton* section = Window->ToolButton(u"TB_Section"_s);
    ASSERT_NE(section, nullptr);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), section->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(section, &event);
    ASSERT_TRUE(Window->PUSectionTool->isVisible());
    QAction* prefs = Window->PUSectionTool->findChild<QAction*>(u"CmdSectionToolPrefs"_s);
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->text(), MessageText(1545));
    EXPECT_EQ(GetTag(prefs), 1020);
    // The click below opens a modal dialog and returns only after it has closed, so the answer has
    // to be queued first.
    TModalDialogDriver driver;
    driver.ExpectClick(u"Cancel"_s);
    Click(Window->PUSectionTool, prefs);
    EXPECT_EQ(driver.Records().size(), 1) << "the section-tool settings dialog";
}

// ---- Exports, projection, attribution and the fill-pattern text from the menus ----

TEST_F(GraphicsWindowMenuTest, TheExportItemsWriteThePictureThePolylinesAndTheReport)
{
    // One line with the id 1 and three points; the first END closes that line and the second the
    // file.
    AddPolylines("1\n100 200\n300 400\n500 200\nEND\nEND\n");
    // Picture: PNG at the dialog's resolution, then the file. A small page keeps the picture
    // small at the dialog's usual 300 dpi, which the dialog remembers for the session.
    Document().GetGraphicPage()->PageParams()->SetPageSizeX(600);
    // Page sizes count in tenths of a millimetre: 600 by 400 is a page of 60 by 40 mm.
    Document().GetGraphicPage()->PageParams()->SetPageSizeY(400);
    const QString picture = Folder.filePath(u"page.png"_s);
    QString pixels;
    {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            dialog->findChild<TKolvexRadioButton*>(u"RBPNG"_s)->click();
            auto* dpi = dialog->findChild<TKolvexSpinEdit*>(u"EDDPI"_s);
            dpi->setFocus();
            // The old value is selected so that the typed digits replace it and are not added to
            // it. Typing, unlike setting the value, also lets the dialog update the resolution
            // that is read next.
            dpi->selectAll();
            QTest::keyClicks(dpi, u"300"_s);
            pixels = EditText(dialog, "EDResolution");
            ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, u"OK"_s));
        });
        driver.Expect(
            [&](QWidget* dialog, const TModalDialogRecord&) { TModalDialogDriver::ChooseFile(dialog, picture); });
        // Opens two dialogs one after the other, the export settings and then the file choice;
        // they take the queued expectations in that order.
        ClickSubItem(grfm_File, "CmdFileExport", "CmdFileExportImage");
        EXPECT_EQ(driver.Records().size(), 2);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
    const QImage image(picture);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(pixels, u"709"_s) << "60 mm at 300 dpi";
    // 60 mm are 60 / 25.4 * 300 = 708.7 pixels and 40 mm are 472.4; the file has 709 by 473, in
    // both cases the next whole number above. The size is read from the written file, the text in
    // pixels from the dialog, so the two are checked against each other.
    EXPECT_EQ(image.size(), QSize(709, 473));

    // Polylines: one feature, read back by the import.
    const QString lines = Folder.filePath(u"out.lin"_s);
    {
        TModalDialogDriver driver;
        driver.Expect(
            [&](QWidget* dialog, const TModalDialogRecord&) { TModalDialogDriver::ChooseFile(dialog, lines); });
        ClickSubItem(grfm_File, "CmdFileExport", "CMDFileExportPoly");
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
    // The export ends its lines with a carriage return and a line feed, although the source of the
    // polyline had line feeds only. Reading the file into a fresh graphic then shows that the
    // import accepts this form.
    EXPECT_TRUE(FileBytes(lines).endsWith("END\r\nEND\r\n")) << FileBytes(lines).constData();
    TKOwned<TKClass_Graphic> other = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    TKL_ELM_UngResult result;
    other->GetGraphicObjects()->LoadUngenerateLin(lines, other->GetGraphicObjects(), 0, result);
    EXPECT_EQ(result.PolyC, 1);

    // The report item needs a report; then its rows go to a workbook.
    Opened(grfm_File);
    EXPECT_FALSE(Item(grfm_File, "CMDFileExportReport")->isEnabled());
    Window->PUFilePopup->close();
    // The class registry outlives a single test, so the class is registered only if the id is not
    // yet taken. Repeating the test in one run would otherwise register it twice.
    if (!GetKolvexClass(MenuReportClassID))
        RegisterModelClass<TKClass_MenuReport>(MenuReportClassID);
    auto* frame = ObjectAs<TKClass_MObjectFrame>(Objects()->AddClassToCollection(ClassOf<TKClass_MObjectFrame>()));
    // The report sits in the group of a frame and not directly on the page, so both the rule of
    // the menu item and the export have to look into groups to find it.
    auto* report = ObjectAs<TKClass_MenuReport>(frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_MenuReport>()));
    report->Basic()->SetIdent(KLOT_ELTable);
    const QString workbook = Folder.filePath(u"report.xlsx"_s);
    {
        TModalDialogDriver driver;
        driver.Expect(
            [&](QWidget* dialog, const TModalDialogRecord&) { TModalDialogDriver::ChooseFile(dialog, workbook); });
        ClickSubItem(grfm_File, "CmdFileExport", "CMDFileExportReport");
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
    // An OpenXML workbook is a ZIP archive, and those begin with the letters PK.
    EXPECT_TRUE(FileBytes(workbook).startsWith("PK")) << "an OpenXML package";
}

TEST_F(GraphicsWindowMenuTest, TheProjectionModelItemEditsThePageWithAnUndoStep)
{
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* world = dialog->findChild<TRealEdit*>(u"EDWorldPosX"_s);
        ASSERT_NE(world, nullptr);
        // Focus, selection and key strokes imitate the user, so the value passes through the edit
        // field's own input handling before OK takes it over.
        world->setFocus();
        world->selectAll();
        QTest::keyClicks(world, u"5000"_s);
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, u"OK"_s));
    });
    ClickItem(grfm_Options, "CmdOptVPrj");
    EXPECT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(Document().GetGraphicPage()->ProjectionParams()->WorldPosX(), 5000);
    EXPECT_EQ(Surface->GetBackStepMenuName(), u"&Undo: Change projection parameters\tCtrl+Z"_s);
}

TEST_F(GraphicsWindowMenuTest, AttributionTakesTheChosenObjectTypeIntoTheDocument)
{
    CreateObjectTypeDefinitions();
    // The definitions are reached through a global accessor. The guard frees them on every way
    // out, including an assertion that ends the test early.
    struct TDefinitionsGuard {
        ~TDefinitionsGuard() { FreeObjectTypeDefinitions(); }
    } guard;
    ObjectTypeDefinitions()->AppendObjectType({u"GISA"_s, u"Map attributes"_s, 0x20, {}});
    ObjectTypeDefinitions()->AppendObjectType({u"GISB"_s, u"Well attributes"_s, 0x20, {}});
    // Builds the answer for the type dialog. Caption and button are captured by value because the
    // answer runs later, when the dialog opens, and the strings passed in are temporaries that are
    // gone by then.
    const auto choose = [](const QString& Caption, const QString& Button) {
        return [Caption, Button](QWidget* dialog, const TModalDialogRecord&) {
            auto* list = dialog->findChild<TKolvexListView*>(u"SysTypes"_s);
            ASSERT_NE(list, nullptr);
            list->SelectItem(list->FindItemByCaption(Caption, false), true);
            ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, Button));
        };
    };
    // Reads the descriptor anew on each call, so the checks see the document as it is after each
    // dialog and not a value kept from before.
    const auto descriptor = [this] { return Document().GetGraphicAttributes()->ObjectTypeDescription()->Descriptor(); };
    {
        // An empty structure takes the type without asking.
        TModalDialogDriver driver;
        driver.Expect(choose(u"Well attributes"_s, u"OK"_s));
        ClickItem(grfm_Extras, "CmdAttribute");
        EXPECT_EQ(driver.Records().size(), 1);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
    EXPECT_EQ(descriptor(), u"GISB"_s);
    EXPECT_TRUE(Document().IsBadGraph) << "the document is changed";
    {
        TModalDialogDriver driver;
        driver.Expect(choose(u"Map attributes"_s, u"Cancel"_s));
        ClickItem(grfm_Extras, "CmdAttribute");
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
    EXPECT_EQ(descriptor(), u"GISB"_s) << "cancel keeps the type";
}

TEST_F(GraphicsWindowMenuTest, TheFillPatternItemShowsTheSignTextOfAPatternDrawing)
{
    Document().SetDescription(u"Muster"_s);
    TKClass_GraphicLayers* layers = Document().GetGraphicLayers();
    // The two layers are found by their fixed names and made if needed. The rectangle on the one
    // gives the size of the pattern cell, and what lies on the other is taken as its symbols; the
    // name of the layer, not the kind of element, decides the role.
    const quint8 cell = layers->LayerNeeded(TKClass_Graphic::SignRectangleLayerName, true, false)->Number();
    const quint8 symbols = layers->LayerNeeded(TKClass_Graphic::SignSymbolsLayerName, true, false)->Number();
    AddRect(QRect(1000, 1000, 200, 200), u"cell"_s)->Basic()->SetLayer(cell);
    auto* line = ObjectAs<TKClass_DrawLine>(Objects()->AddClassToCollection(ClassOf<TKClass_DrawLine>()));
    line->Basic()->SetLayer(symbols);
    // The line starts at the cell's own corner (1000, 1000), so its coordinates relative to the
    // cell start at 0,0.
    line->Basic()->SetXPos(1000);
    line->Basic()->SetYPos(1000);
    line->Basic()->SetXWide(200);
    line->Basic()->SetYWide(0);
    Document().CalcAllDraw();

    Opened(grfm_View);
    ASSERT_TRUE(Item(grfm_View, "CmdSigDef")->isVisible()) << "a fill-pattern drawing";
    Window->Menu(grfm_View)->close();
    TModalDialogDriver driver;
    QString shown;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* memo = dialog->findChild<TKolvexMemo*>(u"AMemo"_s);
        ASSERT_NE(memo, nullptr);
        shown = memo->toPlainText();
        // The text is copied out before the button closes the dialog, because the memo does not
        // have to exist after that.
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, MessageText(1659)));
    });
    ClickItem(grfm_View, "CmdSigDef");
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, MessageText(2838));
    // Page units are divided by ten: the cell of 200 by 200 becomes [20,20], and the line of width
    // 200 and height 0 runs from 0,0 to 20,0. The heading is the description set on the document.
    EXPECT_EQ(shown, u"Muster[20,20]\nSymbol1:\nLine=0,0,20,0"_s);
}

// ---- Keys ----

TEST_F(GraphicsWindowMenuTest, ArrowKeysMoveTheSelectionOnlyWithShiftOrCtrl)
{
    Select({A});
    const QRect before = Rect(A);
    Surface->setFocus();
    // Shift moves by 10 and Ctrl by 1, the steps of the key table. The offsets add up: after
    // Shift+Right and Ctrl+Up the rectangle stands at +10, -1, and the plain arrow leaves it
    // there.
    QTest::keyClick(Surface, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Rect(A), before.translated(10, 0));
    QTest::keyClick(Surface, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(Rect(A), before.translated(10, -1));
    QTest::keyClick(Surface, Qt::Key_Left);
    EXPECT_EQ(Rect(A), before.translated(10, -1)) << "not handled by the window";
    EXPECT_EQ(Rect(B), BAtStart) << "only the selection moves";
}

TEST_F(GraphicsWindowMenuTest, MakeMovableFollowsTheMessageLanguage)
{
    Select({A});
    Surface->setFocus();
    QTest::keyClick(Surface, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(Fixed(A));
    // Index 0 is German and 1 is English. The switch happens while the window is open, so the key
    // has to be judged by the language at the time of the press and not by the one at the start.
    SetUserLanguageIndex(0);
    Select({A});
    QTest::keyClick(Surface, Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(Fixed(A)) << "German: Ctrl+M is not make movable";
    QTest::keyClick(Surface, Qt::Key_B, Qt::ControlModifier);
    EXPECT_FALSE(Fixed(A));

    SetUserLanguageIndex(1);
    Select({A});
    // Fixes A again, so that the next two keys have something to undo: Ctrl+B must now leave it
    // fixed and only Ctrl+M may release it, the reverse of the German case.
    QTest::keyClick(Surface, Qt::Key_F, Qt::ControlModifier);
    Select({A});
    QTest::keyClick(Surface, Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(Fixed(A));
    QTest::keyClick(Surface, Qt::Key_M, Qt::ControlModifier);
    EXPECT_FALSE(Fixed(A));
}

TEST_F(GraphicsWindowMenuTest, CtrlCInAFieldOfThePropertiesPanelCopiesText)
{
    // Registered for the base class of the elements, so the rectangle A gets this frame through
    // its ancestry.
    FrameClassRegistry()->RegisterClass(ClassOf<TKClass_GraphicElementar>(), FrameClassOf<TKFRM_TestRectangle>());
    Select({A});
    Window->Props_Show();
    ProcessEvents();
    ASSERT_TRUE(Window->Props_PageActive());
    // Choosing the node of A in the panel's tree is what brings up its frame. Events are processed
    // afterwards, and only then are the active frames read.
    ASSERT_NE(GraphicFrameHandler()->DoTVSelectNodeByObject(A), nullptr);
    ProcessEvents();
    ASSERT_EQ(GraphicFrameHandler()->ActiveFrames().size(), 1);
    auto* frame = dynamic_cast<TKFRM_TestRectangle*>(GraphicFrameHandler()->ActiveFrames().first());
    ASSERT_NE(frame, nullptr);
    QLineEdit* field = frame->EDName;
    field->setText(u"typed"_s);
    field->setFocus();
    field->selectAll();
    ProcessEvents();
    ASSERT_TRUE(Window->PropsEditFieldActive());
    // Two clipboards are in play: the field copies text to the one of the application, while
    // elements go to the fixture's own. The known text "before" and the counter taken next show
    // which of them was written.
    QGuiApplication::clipboard()->setText(u"before"_s);
    const int replaced = Clipboard.Replacements();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"typed"_s) << "the field copied its text";
    EXPECT_EQ(Clipboard.Replacements(), replaced) << "no elements copied";
    // Delete in the field deletes no element either.
    QTest::keyClick(field, Qt::Key_Delete);
    EXPECT_EQ(Objects()->Count(), 2);

    // On the surface Ctrl+C copies the selected element.
    Surface->setFocus();
    ProcessEvents();
    ASSERT_FALSE(Window->PropsEditFieldActive());
    QTest::keyClick(Surface, Qt::Key_C, Qt::ControlModifier);
    EXPECT_GT(Clipboard.Replacements(), replaced);
    // Starts as true, so the false expected below must have been written by the call.
    bool pasteImageOnly = true;
    EXPECT_TRUE(Surface->AllowEditPaste(pasteImageOnly));
    EXPECT_FALSE(pasteImageOnly) << "elements, not a picture";
}

TEST_F(GraphicsWindowMenuTest, DeleteAndUndoKeysActOutsideTheOverview)
{
    Select({A});
    Surface->setFocus();
    QTest::keyClick(Surface, Qt::Key_Delete);
    EXPECT_EQ(Objects()->Count(), 1) << "outside the overview Delete deletes the selection";
    QTest::keyClick(Surface, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Objects()->Count(), 2) << "and Ctrl+Z undoes it";
}

// ---- Wheel ----

TEST_F(GraphicsWindowMenuTest, TheWheelScrollsInsideTheSurfaceOnly)
{
    // At factor 4 the page is larger than the viewport, which gives the scroll bars room to move;
    // at page zoom the steps below might have nowhere to go.
    Surface->ZoomToXY(Surface->ZoomX, Surface->ZoomY, 4.0);
    ProcessEvents();
    QWidget* client = Surface->viewport();
    const QPoint inside = client->mapToGlobal(client->rect().center());
    // Five pixels left of and above the viewport's corner. The window gets the position in screen
    // coordinates, so both points are converted first.
    const QPoint outside = client->mapToGlobal(QPoint(-5, -5));
    const qint32 x = Surface->HorzPosition();
    const qint32 y = Surface->VertPosition();
    bool handled = false;
    Window->HandleMouseWheelDown({}, inside, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(Surface->VertPosition(), y + 8);
    Window->HandleMouseWheelUp({}, inside, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(Surface->VertPosition(), y);
    Window->WheelScroll(true, true, inside, handled);
    EXPECT_EQ(Surface->HorzPosition(), x + 8) << "the middle button scrolls horizontally";
    EXPECT_EQ(Surface->VertPosition(), y);

    // The variable was last checked as true, so the false afterwards shows that the call itself
    // reports the event as not handled, besides leaving the position alone.
    Window->HandleMouseWheelDown({}, outside, handled);
    EXPECT_FALSE(handled);
    EXPECT_EQ(Surface->VertPosition(), y);
}

// ---- Layout lists ----

class GraphicsWindowLayoutListCommandTest : public GraphicsMainWindowTest {
protected:
    // Clears the stored standard list, report and index before the window starts, since such
    // settings could remain from an earlier test. Then it writes a list file with the layouts 1, 2
    // and 4 and a report R made of 2 and 4.
    void SetUp() override
    {
        GraphicsMainWindowTest::SetUp();
        for (const char* name : {"Default", "Report"})
            WriteSystemRegistryString(kKey, kSection, QString::fromLatin1(name), QString());
        WriteSystemRegistryInteger(kKey, kSection, u"Index"_s, 0);
        Window = Start();
        ASSERT_NE(Window, nullptr);
        Window->show();
        ListFile = Folder.filePath(u"Field.KLL"_s);
        TKOwned<TKClass_LayoutList> list = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
        // The gap in the ids keeps id and position apart: the layout with id 4 is the third one,
        // so code that confused the two would show the wrong layout or none.
        for (quint16 id : {1, 2, 4}) {
            TKOwned<TKClass_Graphic> layout = TK_Kolvex::CreateRoot<TKClass_Graphic>();
            layout->SetDescription(QStringLiteral("Layout %1").arg(id));
            layout->SetLListID(id);
            list->AtInsertLayout(list->LayoutCount(), std::move(layout));
        }
        TKClass_LayoutReport* report = list->Reports()->AddReport(u"R"_s);
        report->LayoutIDs()->AddID(2);
        report->LayoutIDs()->AddID(4);
        list->SaveToFileExt(ListFile);
    }
    qint32 ShownId() const
    {
        TKGPaintForm* surface = Window->ActiveSurface();
        // -1 stands for no page or no graphic and can't be mistaken for one of the ids used here.
        return surface && surface->GGraphic() ? surface->GGraphic()->LListID() : -1;
    }
    bool Enabled(const char* Button) const { return Window->ToolButton(QString::fromLatin1(Button))->isEnabled(); }

    const QString kKey = u"ChildWindows\\GRFMAIN"_s;
    const QString kSection = u"LayoutList"_s;
    TGRF_MAIN* Window = nullptr;
    QString ListFile;
};

TEST_F(GraphicsWindowLayoutListCommandTest, ReportLayoutButtonsStepThroughTheActiveReport)
{
    EXPECT_FALSE(Enabled("TB_SelectLayout")) << "a graphic page";
    EXPECT_TRUE(Enabled("TB_ShowDefKLL"));
    Window->LoadFile(ListFile, false, false, false);
    ASSERT_TRUE(Window->ActiveSurface()->IsLayoutListPage());
    // Recomputes the buttons for the page just loaded, so the checks below don't depend on when
    // the window would do it by itself.
    Window->SetControlStatus();
    EXPECT_TRUE(Enabled("TB_SelectLayout"));
    EXPECT_FALSE(Enabled("TB_NextReportLayout")) << "no active report";
    EXPECT_FALSE(Enabled("TB_PrintReport"));

    // The prefix tells a report name from a layout name. Activating R shows its first layout, 2,
    // which has a successor but no predecessor; after one step the report is at 4, its end, and
    // the two buttons change roles.
    ASSERT_TRUE(Window->SetNewLayoutListLayout(Window->ActivePage(), u"REPORT:R"_s, false));
    EXPECT_EQ(ShownId(), 2);
    EXPECT_FALSE(Enabled("TB_PrevReportLayout"));
    EXPECT_TRUE(Enabled("TB_NextReportLayout"));
    EXPECT_TRUE(Enabled("TB_PrintReport"));
    QTest::mouseClick(Window->ToolButton(u"TB_NextReportLayout"_s), Qt::LeftButton);
    EXPECT_EQ(ShownId(), 4);
    EXPECT_FALSE(Enabled("TB_NextReportLayout"));
    EXPECT_TRUE(Enabled("TB_PrevReportLayout"));
    QTest::mouseClick(Window->ToolButton(u"TB_PrevReportLayout"_s), Qt::LeftButton);
    EXPECT_EQ(ShownId(), 2);

    // The prefix is known but the name is not. The call returns false, and the page stays on the
    // layout it had.
    EXPECT_FALSE(Window->SetNewLayoutListLayout(Window->ActivePage(), u"LAYOUT:Missing"_s, false));
    EXPECT_EQ(ShownId(), 2) << "an unknown name changes nothing";
}

TEST_F(GraphicsWindowLayoutListCommandTest, ConfiguringAppliesTheLayoutShownBefore)
{
    Window->LoadFile(ListFile, false, false, false);
    // This form takes the layout's id, not its place. Choosing 4 and not the first layout makes it
    // visible whether the editor brings back the same one.
    Window->SetNewLayoutListLayout(Window->ActivePage(), 4, false);
    ASSERT_EQ(ShownId(), 4);
    TModalDialogDriver driver;
    driver.Expect([](QWidget* Dialog, const TModalDialogRecord&) {
        // Rejecting the dialog is the same as Cancel, so the list itself is not changed and only
        // the return to the shown layout is tested.
        if (auto* dialog = qobject_cast<QDialog*>(Dialog))
            dialog->reject();
    });
    QMenu* file = Window->PUFilePopup;
    file->popup(QPoint(10, 10));
    QAction* config = file->findChild<QAction*>(u"CmdEditKLLConfig"_s);
    ASSERT_NE(config, nullptr);
    ASSERT_TRUE(config->isEnabled());
    config->trigger();
    file->close();
    EXPECT_EQ(driver.Records().size(), 1) << "the class editor of the list";
    EXPECT_EQ(ShownId(), 4);
}

TEST_F(GraphicsWindowLayoutListCommandTest, ThePrintReportButtonPrintsTheActiveReportToTheChosenFile)
{
    TPdfPrinterList printers;
    TToFilePrintDialog printDialog;
    // The program gets plain pointers to two local objects. The guard is declared after them and
    // is therefore destroyed first, taking both pointers back while the objects still exist, also
    // when an assertion ends the test early.
    SetKolvexPrinterList(&printers);
    SetKolvexPrintDialog(&printDialog);
    struct TPrinterGuard {
        ~TPrinterGuard()
        {
            SetKolvexPrintDialog(nullptr);
            SetKolvexPrinterList(nullptr);
        }
    } guard;
    Window->LoadFile(ListFile, false, false, false);
    ASSERT_TRUE(Window->SetNewLayoutListLayout(Window->ActivePage(), u"REPORT:R"_s, false));
    // Has to be the name that the printer list above offers.
    Window->ActiveSurface()->KolvexPrinter()->SetDeviceName(u"Test PDF"_s);
    ASSERT_TRUE(Enabled("TB_PrintReport"));
    const QString pdf = Folder.filePath(u"report.pdf"_s);
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { TModalDialogDriver::ChooseFile(dialog, pdf); });
    QTest::mouseClick(Window->ToolButton(u"TB_PrintReport"_s), Qt::LeftButton);
    EXPECT_EQ(printDialog.Calls, 1) << "the printer dialog first";
    EXPECT_EQ(driver.Records().size(), 1) << "then the file, since the dialog chose print to file";
    // A PDF file begins with this signature; an empty or unwritten file would fail here too.
    EXPECT_TRUE(FileBytes(pdf).startsWith("%PDF"));
}

TEST_F(GraphicsWindowLayoutListCommandTest, TheStandardLayoutListOpensOnANewPage)
{
    // Without a standard list: 1591 with its name.
    try {
        Window->ShowDefaultLayoutList();
        // Reached only if no error was thrown, since the call before has to leave the block
        // through the exception.
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& error) {
        // Only the first 20 characters are compared, because further on the message contains the
        // inserted name in place of its placeholder.
        EXPECT_TRUE(error.Message().startsWith(MessageText(1591).left(20))) << error.Message().toStdString();
    }
    EXPECT_EQ(Window->GRFPages.Count(), 1);

    // The settings are written while the window is already open, so the list and its layout have
    // to be looked up at the click. Index holds a layout id here: 4 is expected as the shown id,
    // not as a position.
    WriteSystemRegistryString(kKey, kSection, u"Default"_s, ListFile);
    WriteSystemRegistryInteger(kKey, kSection, u"Index"_s, 4);
    QTest::mouseClick(Window->ToolButton(u"TB_ShowDefKLL"_s), Qt::LeftButton);
    EXPECT_EQ(Window->GRFPages.Count(), 2);
    ASSERT_TRUE(Window->ActiveSurface()->IsDefaultList());
    EXPECT_EQ(ShownId(), 4) << "at its stored layout";
    EXPECT_FALSE(Enabled("TB_ShowDefKLL")) << "while it shows";
    // The button and the command test must agree: both refuse the standard list while it is the
    // one being shown.
    EXPECT_FALSE(Window->CommandAllowed(223));
}

} // namespace
} // namespace GRFMain_Menus_test
