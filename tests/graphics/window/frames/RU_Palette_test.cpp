/*
 * Drives the floating palette window with simulated clicks and menu actions, first alone and then
 * hosted by the graphics window. The path tested runs from a style button to the grid of entries,
 * through Apply or a double click to the program-wide selected style and index, and on as a
 * palette command to the main window stub, with 2 for apply and 1 for close. The stub records
 * commands, and the host tests pass them to the window themselves. Place, rolled state and
 * visibility travel through stored settings, which the fixture resets before each test.
 */
#include "graphics/window/frames/RU_Palette.h"

#include "core/collections/KolvexRegistry.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "graphics/primitives/TK_FontPalette.h"
#include "graphics/primitives/TK_GraphicSignPalette.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_LinePalette.h"
#include "graphics/primitives/TK_NamedLine.h"
#include "graphics/primitives/TK_SymbolPalette.h"
#include "graphics/primitives/TK_UserPalette.h"
#include "graphics/primitives/frames/SignBox.h"
#include "graphics/window/frames/GRFMain.h"
#include "graphics/window/frames/Grform.h"
#include "tests/graphics/window/frames/GraphicsMainWindow_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtGui/QAction>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>

namespace RU_Palette_test {
namespace {

const QString kKey = QStringLiteral("ChildWindows\\GRFMAIN");
const QString kSection = QStringLiteral("UserPalOpt");
// Its 24 characters exceed the 15 that the name label shows, so the label is expected to read
// "Geology and hyd".
const QString kLongName = QStringLiteral("Geology and hydrogeology");

qint32 Stored(const QString& Name, qint32 Default = -99)
{
    // The default of -99 is not a value the tests store, so a setting that was never written
    // stands out from a stored 0 or 1.
    return ReadSystemRegistryInteger(kKey, kSection, Name, Default);
}

void Store(const QString& Name, qint32 Value)
{
    WriteSystemRegistryInteger(kKey, kSection, Name, Value);
}

// Two user palettes in a folder of their own (the second with a long name), loaded as the
// program's registry with the first active; the palette's stored state cleared.
class PaletteWindowTest : public GraphicsMainWindowTest {
protected:
    void SetUp() override
    {
        GraphicsMainWindowTest::SetUp();
        ASSERT_TRUE(PalFolder.isValid());
        // Files and settings have to be in place before InitUserPalettes, which loads the palettes
        // from the stored directory and picks the active one by its name. The tests count on
        // Standard having index 0 and the long name index 1.
        SavePalette(QStringLiteral("A.PAL"), QStringLiteral("Standard"), 3);
        SavePalette(QStringLiteral("B.PAL"), kLongName, 5);
        WriteSystemRegistryString(kKey, kSection, QStringLiteral("Directory"), PalFolder.path() + u'/');
        WriteSystemRegistryString(kKey, kSection, QStringLiteral("Active"), QStringLiteral("Standard"));
        // Left and top 0 mean that no place is stored, visible 0 that the palette stays closed at
        // the start, and state 1 that it is rolled down.
        for (const char* name : {"PalLeft", "PalTop", "PalVisible"})
            Store(QString::fromLatin1(name), 0);
        Store(QStringLiteral("PalState"), 1);
        InitUserPalettes();
        ASSERT_EQ(UserPalettesREG()->Count(), 2);
        // The selection is program-wide and outlives a palette window, so a pick from an earlier
        // test would otherwise remain.
        SetSelectedPaletteStyle(sbsNone);
        SetSelectedPaletteIndex(0);
    }
    void TearDown() override
    {
        FreeUserPalettes();
        GraphicsMainWindowTest::TearDown();
    }
    // A palette with Lines line types (styles 1, 2, ...) besides its first entries.
    void SavePalette(const QString& File, const QString& Name, int Lines)
    {
        TKOwned<TKClass_UserPalette> palette = TK_Kolvex::CreateRoot<TKClass_UserPalette>();
        palette->SetPaletteName(Name);
        for (int i = 1; i <= Lines; ++i) {
            TKClass_Line* line = palette->LinePalette()->AddEntry(QStringLiteral("Line %1").arg(i))->Line();
            // The lines differ in grey and, for up to five of them, in style: i = 3 gives style 3
            // and color 0x030303, i = 5 gives style 0. A new palette already has one line entry,
            // so Lines = 3 yields 4 entries and Lines = 5 yields 6, the counts the tests expect.
            line->SetStyle(i % 5);
            line->SetColor(0x010101 * i);
        }
        palette->SaveKolvexClassToFile(PalFolder.filePath(File));
    }
    static QList<QPair<int, qintptr>> PaletteCommands(const TKolvexMainWindowStub& Stub)
    {
        QList<QPair<int, qintptr>> commands;
        for (const auto& command : Stub.Commands()) {
            // Order and repeats are kept, so a test can compare the whole list of reports or just
            // the last one.
            if (command.first == kmc_PaletteMessage)
                commands.append(command);
        }
        return commands;
    }
    TRU_Palette* NewPalette()
    {
        Palette = TKolvexSubForm::Create<TRU_Palette>(Main);
        Palette->show();
        return Palette;
    }
    // A left click on the entry's cell of the sign box.
    static void ClickEntry(TRU_Palette& Pal, int Row, int Col, bool Double = false)
    {
        TSgnDrawGrid* grid = Pal.SignBox->SgnGrid;
        // visualRect answers in viewport coordinates, so the click goes to the viewport and not to
        // the grid itself.
        const QRect cell = grid->visualRect(grid->model()->index(Row, Col));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        if (Double)
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    QTemporaryDir PalFolder;
    QPointer<TRU_Palette> Palette;
};

TEST_F(PaletteWindowTest, EachStyleButtonShowsItsEntriesInItsGrid)
{
    TRU_Palette* pal = NewPalette();
    EXPECT_TRUE(pal->BtPalFill->isChecked()) << "fills at start";
    EXPECT_EQ(pal->SignBox->SgnStyle(), sbsUsrFill);
    EXPECT_TRUE(pal->SignBox->ShowNames());
    // Color comes first because Fill is already down at the start; ending with Fill makes that
    // button act as well. Cols and Rows describe the visible grid and not its content: the line
    // types show 6 rows although Standard has 4 line entries.
    const struct {
        TKolvexSpeedButton* Button;
        TSignStyle Style;
        int Cols;
        int Rows;
        const char* Hint;
    } cases[] = {
        {pal->BtPalColor, sbsUsrColor, 2, 3, "Colors"},
        {pal->BtPalLine, sbsUsrLine, 1, 6, "Line types"},
        {pal->BtPalFont, sbsUsrFont, 1, 4, "Fonts"},
        {pal->BtPalSymbol, sbsUsrSymb, 2, 3, "Symbols"},
        {pal->BtPalFill, sbsUsrFill, 2, 3, "Fill pattern"},
    };
    for (const auto& c : cases) {
        QTest::mouseClick(c.Button, Qt::LeftButton);
        EXPECT_TRUE(c.Button->isChecked()) << c.Hint;
        EXPECT_EQ(pal->SignBox->SgnStyle(), c.Style) << c.Hint;
        EXPECT_EQ(pal->SignBox->ColCnt(), c.Cols) << c.Hint;
        EXPECT_EQ(pal->SignBox->RowCnt(), c.Rows) << c.Hint;
        EXPECT_EQ(pal->SignBox->EntryCount(), ActiveUserPalette()->PaletteCount(c.Style)) << c.Hint;
        EXPECT_EQ(c.Button->toolTip(), QString::fromLatin1(c.Hint));
    }
    EXPECT_EQ(pal->windowTitle(), QStringLiteral("Palettes"));
    EXPECT_EQ(pal->szCaption, QStringLiteral("  Palettes"));
    EXPECT_EQ(pal->BtnAssign->text(), QStringLiteral("Apply"));
    EXPECT_TRUE(pal->BtnAssign->isDefault());
    EXPECT_EQ(pal->WorkMenuItem->text(), QStringLiteral("Edit current palette"));
    EXPECT_TRUE(pal->windowFlags() & Qt::Tool);
    EXPECT_TRUE(pal->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(pal->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(pal->WinScale, 1.0);
}

TEST_F(PaletteWindowTest, ApplyAndDoubleClickPickTheEntryAndPostCommand22With2)
{
    TRU_Palette* pal = NewPalette();
    QTest::mouseClick(pal->BtPalLine, Qt::LeftButton);
    ClickEntry(*pal, 2, 0);
    // The line grid has a single column, so row 2 is also index 2.
    EXPECT_EQ(pal->SignBox->SgnIndex(), 2);
    EXPECT_TRUE(PaletteCommands(*Main).isEmpty()) << "picking alone assigns nothing";
    QTest::mouseClick(pal->BtnAssign, Qt::LeftButton);
    // The command is posted, so the stub is looked at only after the pending events have run.
    ProcessEvents();
    EXPECT_EQ(SelectedPaletteStyle(), sbsUsrLine);
    EXPECT_EQ(SelectedPaletteIndex(), 2);
    EXPECT_EQ(PaletteCommands(*Main), (QList<QPair<int, qintptr>>{{kmc_PaletteMessage, 2}}));

    Main->ClearCommands();
    QTest::mouseClick(pal->BtPalFill, Qt::LeftButton);
    QTest::mouseClick(pal->BtPalLine, Qt::LeftButton);
    ClickEntry(*pal, 1, 0, true);
    ProcessEvents();
    EXPECT_EQ(SelectedPaletteStyle(), sbsUsrLine);
    EXPECT_EQ(SelectedPaletteIndex(), 1);
    EXPECT_FALSE(PaletteCommands(*Main).isEmpty());
    // Only the last report is compared. The helper sends a single click and then a double click,
    // and the number of reports that come from this is left open.
    EXPECT_EQ(PaletteCommands(*Main).last(), (QPair<int, qintptr>{kmc_PaletteMessage, 2}));
}

TEST_F(PaletteWindowTest, ChoosingAPaletteMakesItActiveAndStoresItsName)
{
    TRU_Palette* pal = NewPalette();
    const QList<QAction*>& items = pal->PaletteItems();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), QStringLiteral("Standard (") + PalFolder.filePath(QStringLiteral("A.PAL")) + u')');
    EXPECT_EQ(items[1]->text(), kLongName + QStringLiteral(" (") + PalFolder.filePath(QStringLiteral("B.PAL")) + u')')
        << "the whole name in the menu";
    EXPECT_TRUE(items[0]->isChecked());
    EXPECT_FALSE(items[1]->isChecked());
    ASSERT_EQ(pal->PalMenu->actions().size(), 4) << "the palettes, a separator and the edit item";
    EXPECT_TRUE(pal->PalMenu->actions()[2]->isSeparator());
    EXPECT_EQ(pal->PalMenu->actions()[3], pal->WorkMenuItem);
    EXPECT_EQ(pal->LBPalName->text(), QStringLiteral("Standard"));

    QTest::mouseClick(pal->BtPalLine, Qt::LeftButton);
    // An entry other than the first is picked, so that the return to index 0 after the change of
    // palette can be seen.
    ClickEntry(*pal, 2, 0);
    ASSERT_EQ(pal->SignBox->EntryCount(), 4);
    items[1]->trigger();
    EXPECT_EQ(ActiveUserPalette(), UserPalettesREG()->Palette(1));
    EXPECT_EQ(pal->LBPalName->text(), kLongName.left(15)) << "shortened in the label";
    EXPECT_FALSE(items[0]->isChecked());
    EXPECT_TRUE(items[1]->isChecked());
    EXPECT_EQ(pal->ActMenuItem, items[1]);
    // This is the setting SetUp fills before InitUserPalettes, so the choice carries over to the
    // next loading of the palettes.
    EXPECT_EQ(ReadSystemRegistryString(kKey, kSection, QStringLiteral("Active"), QString()), kLongName);
    EXPECT_EQ(pal->SignBox->SgnStyle(), sbsUsrLine) << "the same style";
    EXPECT_EQ(pal->SignBox->SgnIndex(), 0) << "from its first entry";
    EXPECT_EQ(pal->SignBox->EntryCount(), 6) << "the entries of the new palette";
}

TEST_F(PaletteWindowTest, RollingUpLeavesTheTitleBarAndRollingDownTheFullHeight)
{
    TRU_Palette* pal = NewPalette();
    const int full = pal->height();
    EXPECT_EQ(pal->nMaxHeight, full);
    EXPECT_TRUE(pal->btnRollDown->isHidden());
    // A QRect built from two points includes both corners, so the bar still covers the pixel row y
    // = 20.
    EXPECT_EQ(pal->rcTitleBar, QRect(QPoint(3, 3), QPoint(pal->width() - 3, 20)));
    // right() is the last pixel column inside a QRect, hence the + 1 for the outer edge. The close
    // button ends 4 pixels before the window's edge, and the roll-up button ends 2 pixels before
    // the close button.
    EXPECT_EQ(pal->btnClose->geometry().right() + 1, pal->width() - 4);
    EXPECT_EQ(pal->btnRollUp->geometry().right() + 1, pal->btnClose->x() - 2);
    EXPECT_EQ(pal->btnMenu->pos(), QPoint(pal->btnClose->x(), 25));

    QTest::mouseClick(pal->btnRollUp, Qt::LeftButton);
    EXPECT_EQ(pal->height(), pal->btnRollDown->height() + 8);
    EXPECT_TRUE(pal->IsRolledUp());
    EXPECT_FALSE(pal->btnRollDown->isHidden());
    EXPECT_TRUE(pal->btnRollUp->isHidden());
    EXPECT_EQ(pal->btnRollDown->pos(), pal->btnRollUp->pos()) << "in the roll-up button's place";

    QTest::mouseClick(pal->btnRollDown, Qt::LeftButton);
    EXPECT_EQ(pal->height(), full);
    EXPECT_FALSE(pal->IsRolledUp());
    EXPECT_TRUE(pal->btnRollDown->isHidden());
}

TEST_F(PaletteWindowTest, ARolledUpPaletteComesBackRolledUpAtItsNextActivation)
{
    // The result is false when the window does not become active within the waiting time. The test
    // asserts on it, since the palette stores its rolled state on losing the activation and
    // applies it on gaining it.
    const auto activate = [](QWidget* Widget) {
        Widget->activateWindow();
        return QTest::qWaitForWindowActive(Widget);
    };
    // A window of its own takes the activation (the main window would keep its tool window
    // active).
    QWidget elsewhere;
    elsewhere.resize(100, 100);
    elsewhere.show();
    TRU_Palette* pal = NewPalette();
    ASSERT_TRUE(activate(pal));
    ASSERT_TRUE(activate(&elsewhere));
    // Moving the activation elsewhere is what writes PalState: 1 for rolled down, 0 for rolled up.
    EXPECT_EQ(Stored(QStringLiteral("PalState")), 1) << "rolled down";
    ASSERT_TRUE(activate(pal));
    QTest::mouseClick(pal->btnRollUp, Qt::LeftButton);
    ASSERT_TRUE(activate(&elsewhere));
    EXPECT_EQ(Stored(QStringLiteral("PalState")), 0) << "rolled up";

    // The next palette opens rolled down and rolls up when it is activated.
    pal->close();
    // The first palette is freed, so the stored PalState is what carries the rolled state over to
    // the second one.
    pal->Free();
    TRU_Palette* again = NewPalette();
    EXPECT_FALSE(again->IsRolledUp());
    ASSERT_TRUE(activate(again));
    EXPECT_TRUE(again->IsRolledUp());
    EXPECT_EQ(again->height(), again->btnRollDown->height() + 8);

    QTest::mouseClick(again->btnRollDown, Qt::LeftButton);
    ASSERT_TRUE(activate(&elsewhere));
    EXPECT_EQ(Stored(QStringLiteral("PalState")), 1);
    ASSERT_TRUE(activate(again));
    EXPECT_FALSE(again->IsRolledUp()) << "stored rolled down";
}

TEST_F(PaletteWindowTest, ClosingStoresThePlaceAndPostsCommand22With1)
{
    TRU_Palette* pal = NewPalette();
    pal->move(123, 77);
    QTest::mouseClick(pal->btnClose, Qt::LeftButton);
    ProcessEvents();
    EXPECT_FALSE(pal->isVisible());
    EXPECT_EQ(Stored(QStringLiteral("PalLeft")), 123);
    EXPECT_EQ(Stored(QStringLiteral("PalTop")), 77);
    EXPECT_EQ(PaletteCommands(*Main), (QList<QPair<int, qintptr>>{{kmc_PaletteMessage, 1}}));
}

TEST_F(PaletteWindowTest, APressOnTheTitleBarHandsTheMoveToTheWindowSystem)
{
    TRU_Palette* pal = NewPalette();
    // The point lies in the title bar, which ends at y = 20. A press there starts the drag state,
    // and a release without a move ends it.
    QTest::mousePress(pal, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(pal->bDragging);
    QTest::mouseRelease(pal, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(pal->bDragging);
    QTest::mousePress(pal, Qt::LeftButton, {}, QPoint(10, 10));
    // The event is built by hand to say that no button changed while the left one is held, as in a
    // move during a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 12), pal->mapToGlobal(QPointF(30, 12)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pal, &move);
    EXPECT_FALSE(pal->bDragging) << "the window system moves it from here on";
    QTest::mouseRelease(pal, Qt::LeftButton, {}, QPoint(30, 12));
    QTest::mousePress(pal, Qt::LeftButton, {}, QPoint(10, 40));
    EXPECT_FALSE(pal->bDragging) << "below the title bar";
    QTest::mouseRelease(pal, Qt::LeftButton, {}, QPoint(10, 40));
}

TEST_F(PaletteWindowTest, EditCurrentPaletteEditsThePickedEntryAndSavesThePalette)
{
    TRU_Palette* pal = NewPalette();
    QTest::mouseClick(pal->BtPalLine, Qt::LeftButton);
    ClickEntry(*pal, 2, 0);
    const QString file = ActiveUserPalette()->PaletteFileName;
    const QDateTime before = QFileInfo(file).lastModified();

    TModalDialogDriver driver;
    // The answer is queued before the trigger, because the modal dialog keeps trigger from
    // returning until it is closed.
    driver.ExpectClick(QStringLiteral("Cancel"));
    pal->WorkMenuItem->trigger();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(pal->SignBox->SgnIndex(), 2) << "the same entry";
    EXPECT_EQ(QFileInfo(file).lastModified(), before) << "nothing saved after Cancel";

    // The name is changed on the palette directly, not in the dialog; OK then has to refresh the
    // label and the menu and write the file. The label shows the first 15 characters, which end
    // exactly after "Renamed palette".
    ActiveUserPalette()->SetPaletteName(QStringLiteral("Renamed palette name"));
    driver.ExpectClick(QStringLiteral("OK"));
    pal->WorkMenuItem->trigger();
    ASSERT_EQ(driver.Records().size(), 2);
    EXPECT_EQ(pal->LBPalName->text(), QStringLiteral("Renamed palette"));
    EXPECT_TRUE(pal->ActMenuItem->text().startsWith(QStringLiteral("Renamed palette name (")));
    EXPECT_EQ(pal->SignBox->SgnIndex(), 2);
    // Loading the file into a fresh palette checks what was written, not the object that is still
    // in memory.
    TKOwned<TKClass_UserPalette> saved = TK_Kolvex::CreateRoot<TKClass_UserPalette>();
    saved->LoadKolvexClassFromFile(file, true);
    EXPECT_EQ(saved->PaletteName(), QStringLiteral("Renamed palette name")) << "saved";
}

TEST(PalClampPosition, StoredPlacesOffTheScreenBecomeZero)
{
    // A place is kept when it is above 0 and at most the extent less 20, so that 20 pixels remain
    // on the screen: 1024 - 20 = 1004 stays, 1005 becomes 0. For an extent of 768 the limit is
    // 748, far below 20000.
    const struct {
        qint32 Stored;
        qint32 Extent;
        qint32 Result;
    } cases[] = {
        {-5, 1024, 0}, {20000, 768, 0}, {0, 1024, 0}, {300, 1024, 300}, {1004, 1024, 1004}, {1005, 1024, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PalClampPosition(c.Stored, c.Extent), c.Result) << c.Stored << " on " << c.Extent;
}

// ---- The palette hosted by the graphics window ----

class PaletteHostTest : public PaletteWindowTest {
protected:
    TGRF_MAIN* StartWindow()
    {
        Window = Start();
        return Window;
    }
    // Command 230 as the window's command runs it.
    void TogglePalette() { Window->CmdViewPal->trigger(); }
    static QPoint CentredPlace(const QWidget& Widget)
    {
        return Widget.screen()->availableGeometry().center() - Widget.rect().center();
    }
    // Set by StartWindow and not owned here. After the window is closed it must not be used until
    // StartWindow has set it again.
    TGRF_MAIN* Window = nullptr;
};

TEST_F(PaletteHostTest, Command230OpensAndClosesThePaletteAtItsStoredPlace)
{
    ASSERT_TRUE(StartWindow());
    EXPECT_EQ(Window->PalWindow(), nullptr) << "not open at the first start";
    EXPECT_EQ(GetTag(Window->CmdViewPal), 230);
    EXPECT_TRUE(Window->CommandAllowed(230));

    const QSize screen = Window->screen()->geometry().size();
    // Each axis is judged on its own, and one whose stored value is 0 or out of range is centred.
    // On a screen 768 pixels high the last case has top 749, one more than the limit of 748, so
    // only its left place of 40 is kept.
    const struct {
        qint32 Left;
        qint32 Top;
        bool LeftKept;
        bool TopKept;
    } cases[] = {
        {-5, 20000, false, false},
        {300, 200, true, true},
        {0, 200, false, true},
        {screen.width() - 10, 100, false, true},
        {40, screen.height() - 19, true, false},
    };
    for (const auto& c : cases) {
        Store(QStringLiteral("PalLeft"), c.Left);
        Store(QStringLiteral("PalTop"), c.Top);
        TogglePalette();
        TRU_Palette* pal = Window->PalWindow();
        ASSERT_NE(pal, nullptr);
        EXPECT_TRUE(pal->isVisible());
        EXPECT_TRUE(Window->CmdViewPal->isChecked());
        EXPECT_EQ(pal->parent(), Window) << "owned by the window";
        const QPoint centred = CentredPlace(*pal);
        EXPECT_EQ(pal->pos(), QPoint(c.LeftKept ? c.Left : centred.x(), c.TopKept ? c.Top : centred.y()))
            << c.Left << ", " << c.Top;
        // The palette moves away from the tested place, so that the values read back below can
        // only come from this closing.
        pal->move(250, 150);
        TogglePalette();
        EXPECT_EQ(Window->PalWindow(), nullptr) << "closed and freed";
        EXPECT_FALSE(Window->CmdViewPal->isChecked());
        EXPECT_EQ(Stored(QStringLiteral("PalLeft")), 250);
        EXPECT_EQ(Stored(QStringLiteral("PalTop")), 150);
        EXPECT_EQ(Stored(QStringLiteral("PalVisible")), 0) << "closed by the command, it stays closed";
    }
}

TEST_F(PaletteHostTest, ThePaletteReportsReachTheWindowThroughCommand22)
{
    ASSERT_TRUE(StartWindow());
    TKGPaintForm* surface = Window->ActiveSurface();
    TKClass_Graphic* document = surface->GGraphic();
    auto* selected = ObjectAs<TKClass_DrawRectangle>(
        document->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_DrawRectangle>()));
    auto* other = ObjectAs<TKClass_DrawRectangle>(
        document->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_DrawRectangle>()));
    // Both elements are alike in layer and rectangle, so the selection is what tells them apart
    // when the line is assigned.
    for (TKClass_DrawRectangle* element : {selected, other}) {
        element->Basic()->SetLayer(document->ActLayer());
        element->SetElementRectangle(QRect(100, 100, 500, 300));
    }
    selected->Basic()->SetSelected(true);
    ASSERT_NE(selected->OutLine(), nullptr);
    const qint32 otherStyle = other->OutLine()->Style();

    TogglePalette();
    TRU_Palette* pal = Window->PalWindow();
    ASSERT_NE(pal, nullptr);
    QTest::mouseClick(pal->BtPalLine, Qt::LeftButton);
    ClickEntry(*pal, 3, 0);
    QTest::mouseClick(pal->BtnAssign, Qt::LeftButton);
    ProcessEvents();
    // The stub has recorded the report but not delivered it, so the document is still unchanged at
    // this point.
    ASSERT_EQ(PaletteCommands(*Main).last(), (QPair<int, qintptr>{kmc_PaletteMessage, 2}));
    // The main window passes the report on.
    Window->MsgFromPalette(kmc_PaletteMessage, 2);
    const TKClass_Line* picked = ActiveUserPalette()->LinePalette()->Entry(3)->Line();
    EXPECT_EQ(selected->OutLine()->Style(), picked->Style());
    EXPECT_EQ(selected->OutLine()->Color(), picked->Color());
    EXPECT_EQ(other->OutLine()->Style(), otherStyle) << "only the selection";
    EXPECT_TRUE(document->IsBadGraph) << "the document is marked changed";
    EXPECT_FALSE(Window->PropConnectionStopped);

    QTest::mouseClick(pal->btnClose, Qt::LeftButton);
    ProcessEvents();
    EXPECT_EQ(PaletteCommands(*Main).last(), (QPair<int, qintptr>{kmc_PaletteMessage, 1}));
    EXPECT_TRUE(Window->CmdViewPal->isChecked()) << "until the report arrives";
    Window->MsgFromPalette(kmc_PaletteMessage, 1);
    EXPECT_FALSE(Window->CmdViewPal->isChecked());

    // Shown again, the closed palette is the same window.
    TogglePalette();
    // The close button only hides the palette, so the host shows the same window again, whereas
    // closing it with command 230 frees it and PalWindow becomes null.
    EXPECT_EQ(Window->PalWindow(), pal);
    EXPECT_TRUE(pal->isVisible());
}

TEST_F(PaletteHostTest, ThePaletteHidesAndReappearsWithTheWindow)
{
    ASSERT_TRUE(StartWindow());
    TogglePalette();
    TRU_Palette* pal = Window->PalWindow();
    ASSERT_NE(pal, nullptr);
    // The graphics window may sit inside another top-level window, and minimising applies to that
    // one.
    QWidget* top = Window->window();

    top->showMinimized();
    ProcessEvents();
    EXPECT_FALSE(pal->isVisible()) << "minimised with the window";
    top->showNormal();
    ProcessEvents();
    EXPECT_TRUE(pal->isVisible()) << "restored with it";

    Window->hide();
    EXPECT_FALSE(pal->isVisible()) << "hidden with the window";
    Window->show();
    EXPECT_TRUE(pal->isVisible());

    // Closed before, it stays closed.
    QTest::mouseClick(pal->btnClose, Qt::LeftButton);
    ProcessEvents();
    // The palette window still exists here, merely closed by its button. Restoring or showing the
    // host must tell this apart from a palette that it hid itself.
    top->showMinimized();
    ProcessEvents();
    top->showNormal();
    ProcessEvents();
    EXPECT_FALSE(pal->isVisible());
    Window->hide();
    Window->show();
    EXPECT_FALSE(pal->isVisible());
}

TEST_F(PaletteHostTest, AnOpenPaletteOpensAgainAtTheNextStart)
{
    // Stored before the start, because the window decides while starting whether to open the
    // palette.
    Store(QStringLiteral("PalVisible"), 1);
    ASSERT_TRUE(StartWindow());
    ASSERT_NE(Window->PalWindow(), nullptr);
    EXPECT_TRUE(Window->PalWindow()->isVisible());
    EXPECT_TRUE(Window->CmdViewPal->isChecked());

    // Closing the window stores the palette as visible.
    QPointer<TRU_Palette> pal = Window->PalWindow();
    Main->Methods().CloseKolvexMethod(CWT_GrfMain);
    ProcessEvents();
    EXPECT_TRUE(pal.isNull());
    // Closing the whole window leaves 1 here, unlike command 230, which stores 0. This difference
    // is what brings an open palette back at the next start.
    EXPECT_EQ(Stored(QStringLiteral("PalVisible")), 1);

    Store(QStringLiteral("PalVisible"), 0);
    ASSERT_TRUE(StartWindow());
    EXPECT_EQ(Window->PalWindow(), nullptr);
}

} // namespace
} // namespace RU_Palette_test
