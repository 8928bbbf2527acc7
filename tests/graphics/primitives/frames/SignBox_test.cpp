/*
 * Drives the sign box and the drawing-style combo box through setters, mouse clicks, key presses
 * and emitted signals, then reads back grid, list, index and colour. PickerTest first builds the
 * shared globals: message and primitives classes, the palettes, and a sign registry holding a
 * small library called FIVE. The tests reach that library by name, so it has to be registered
 * before a widget is filled from it. TearDown frees these globals, and the widgets live inside the
 * test bodies so that they are gone by then. Many expected positions rest on the sizes of the
 * standard palettes, 20 brush styles and 16 colours.
 */
#include "graphics/primitives/frames/SignBox.h"

#include "core/messages/KolvexMessages.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_BrushStylePalette.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "graphics/primitives/TK_SignLib.h"
#include "graphics/primitives/frames/GraphicsSignScripts.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>

#include <gtest/gtest.h>

namespace SignBox_test {
namespace {

class PickerTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        // The order matters: classes are registered before CreateRoot builds a library, and the
        // registry exists before a library is put into it.
        TKolvexUiTest::SetUp();
        StartTestMessages([] {
            RegisterMessageClasses();
            RegisterGraphicsPrimitivesClasses();
        });
        CreateGraphicsPalettes();
        try {
            InitSignRegistry(QString());
        } catch (const std::exception&) {
            // No default library: the registry stays.
        }
        TKOwned<TKClass_SignLib> signs = TK_Kolvex::CreateRoot<TKClass_SignLib>();
        qint32 line = 0;
        QStringList table;
        // Two strings per sign, ten in all. arg() replaces both places of %1, so the first pass
        // gives [S1#1] and the last [S5#5]. The colour field is the same for all five, which the
        // unique-colour check relies on.
        for (int i = 1; i <= 5; ++i)
            table << QStringLiteral("[S%1#%1][TYP1A][00FFFF]").arg(i) << QStringLiteral("Line=0,0,2,2");
        signs->CreateFromASCII(table, QString(), 0, line);
        // The move hands the library to the registry, so signs must not be used after this line.
        SignRegistry()->RefreshSignLib(QStringLiteral("FIVE"), std::move(signs));
    }
    void TearDown() override
    {
        // Takes the globals down in the reverse order of SetUp, the base fixture last.
        FreeSignRegistry();
        FreeGraphicsPalettes();
        StopTestMessages();
        TKolvexUiTest::TearDown();
    }
    // A box of 3 columns and 4 visible rows.
    std::unique_ptr<TSignBox> Box(TSignStyle style)
    {
        auto box = std::make_unique<TSignBox>();
        box->resize(200, 240);
        box->SetColRowCnt(3, 4);
        // The table name is set for both styles. With sbsBitMap the entries still come from the
        // brush palette, as the count of 20 shows.
        box->SetSignTable(QStringLiteral("FIVE"));
        box->SetSgnStyle(style);
        box->show();
        // Lets the pending show and resize events run, so that a test reads the final layout.
        ProcessEvents();
        return box;
    }
    static void ClickCell(TSignBox& box, int row, int col)
    {
        // visualRect answers in viewport coordinates, so the click has to go to the viewport and
        // not to the grid itself, whose origin may differ by frame and headers.
        const QRect rect = box.SgnGrid->visualRect(box.SgnGrid->model()->index(row, col));
        QTest::mouseClick(box.SgnGrid->viewport(), Qt::LeftButton, {}, rect.center());
    }
};

TEST_F(PickerTest, SignBoxRowsFollowTheEntries)
{
    // Stops the test if the palette has another size, because the row counts below are worked out
    // from 20 entries.
    ASSERT_EQ(StandardBrushStyles()->Count(), 20);
    std::unique_ptr<TSignBox> brushes = Box(sbsBitMap);
    // 20 entries in 3 columns need 7 rows: six full ones hold 18 and the seventh holds the last
    // two.
    EXPECT_EQ(brushes->SgnGrid->rowCount(), 7);
    EXPECT_EQ(brushes->SgnGrid->columnCount(), 3);
    std::unique_ptr<TSignBox> signs = Box(sbsVector);
    // Five signs would fit in 2 rows, but the grid does not go below the 4 visible rows plus one.
    EXPECT_EQ(signs->SgnGrid->rowCount(), 5) << "at least RowCnt + 1";
    // The name list holds the names, sorted.
    ASSERT_TRUE(brushes->SgnCBN);
    EXPECT_EQ(brushes->SgnCBN->count(), 20);
    EXPECT_EQ(signs->SgnCBN->itemText(0), QStringLiteral("S1"));
}

TEST_F(PickerTest, SignBoxIndexIsKeptInsideTheEntries)
{
    std::unique_ptr<TSignBox> box = Box(sbsBitMap);
    int changes = 0;
    // Counts the change signal, to tell a choice made by the user from an index written by code.
    QObject::connect(box.get(), &TSignBox::SgnChange, [&changes] { ++changes; });
    box->SetSgnIndex(7);
    EXPECT_EQ(box->SgnIndex(), 7);
    // Entries run along the rows: 7 / 3 = 2 gives the row and 7 % 3 = 1 the column.
    EXPECT_EQ(box->SgnGrid->currentRow(), 2);
    EXPECT_EQ(box->SgnGrid->currentColumn(), 1);
    EXPECT_EQ(box->SgnCBN->currentText(), StandardBrushStyles()->GetBrushStyleName(7));
    // 25 lies beyond the last entry, 19. The index falls back to 0 instead of staying at 7 or
    // stopping at 19.
    box->SetSgnIndex(25);
    EXPECT_EQ(box->SgnIndex(), 0);
    EXPECT_EQ(box->SgnGrid->currentRow(), 0);
    EXPECT_EQ(box->SgnGrid->currentColumn(), 0);
    EXPECT_EQ(changes, 0) << "writing fires no event";

    // A click on an entry selects it and tells; one beyond the last does nothing.
    ClickCell(*box, 1, 2);
    EXPECT_EQ(box->SgnIndex(), 5);
    EXPECT_EQ(changes, 1);
    ClickCell(*box, 6, 2);   // entry 20 of 0..19
    EXPECT_EQ(box->SgnIndex(), 5);
    // The current cell must go back to row 1 as well, or the grid would mark an empty cell while
    // the index still says 5.
    EXPECT_EQ(box->SgnGrid->currentRow(), 1);
    EXPECT_EQ(changes, 1);

    // A name chosen in the list.
    const int item = box->SgnCBN->findText(StandardBrushStyles()->GetBrushStyleName(12));
    ASSERT_GE(item, 0);
    box->SgnCBN->setCurrentIndex(item);
    // Qt emits activated for a choice by the user and not for setCurrentIndex, so the test sends
    // the signal itself.
    Q_EMIT box->SgnCBN->activated(item);
    EXPECT_EQ(box->SgnIndex(), 12);
    EXPECT_EQ(changes, 2);
    // 12 / 3 = 4, so the list choice has moved the grid too.
    EXPECT_EQ(box->SgnGrid->currentRow(), 4);

    // Another style starts again at the first entry.
    box->SetSgnStyle(sbsVector);
    EXPECT_EQ(box->SgnIndex(), 0);
    // The name list is filled again for the new style. S1 shows that the brush names are gone and
    // the selection follows entry 0.
    EXPECT_EQ(box->SgnCBN->currentText(), QStringLiteral("S1"));
}

TEST_F(PickerTest, SignBoxResizesItsParts)
{
    std::unique_ptr<TSignBox> box = Box(sbsBitMap);
    box->resize(300, 300);
    ProcessEvents();
    // The border is 3 pixels narrower than the box, and its height leaves room for the name list
    // and 10 pixels more.
    EXPECT_EQ(box->SgnGridBorder->width(), 297);
    EXPECT_EQ(box->SgnGridBorder->height(), 300 - box->SgnCBN->height() - 10);
    // The divisor is the number of visible rows, 4, and not the grid's 7 rows.
    EXPECT_EQ(box->SgnGrid->rowHeight(0), (box->SgnGridBorder->height() - 4 - 4) / 4);
    const int scroll = box->SgnGrid->verticalScrollBar()->sizeHint().width();
    // The width of the scroll bar is taken off before sharing among the 3 columns. Integer
    // division drops a remainder, and one more pixel comes off each column.
    EXPECT_EQ(box->SgnGrid->columnWidth(0), (297 - scroll - 4) / 3 - 1);
    box->SetShowNames(false);
    // Hiding the names removes the list and clears the pointer, so SgnCBN has to be tested before
    // use. The label's height then takes the place of the list's in the layout.
    EXPECT_EQ(box->SgnCBN, nullptr);
    EXPECT_EQ(box->SgnGridBorder->height(), 300 - box->SgnLab->height() - 10);
}

TEST_F(PickerTest, ComboBoxColoursWithTheFreeColour)
{
    TKolvexGDIComboBox box;
    box.SetGDIStyle(sbsColor);
    ASSERT_EQ(StandardColors()->Count(), 16);
    // The free colour is item 0, ahead of the 16 table colours. That shifts the items by one:
    // table position n is item n + 1.
    EXPECT_EQ(box.count(), 17);
    box.SetGDIColor(0x123456);
    // A colour missing from the table goes to the free item, which keeps its value. Its table
    // position is -1.
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(box.GDIColor(), 0x123456);
    EXPECT_EQ(box.GDIIndex(), -1);
    const qint32 third = StandardColors()->GetColor(2);
    box.SetGDIColor(third);
    // GetColor(2) is the third table colour, so it is item 3 here while GDIIndex still says 2.
    EXPECT_EQ(box.currentIndex(), 3);
    EXPECT_EQ(box.GDIIndex(), 2);
    EXPECT_EQ(box.GDIColor(), third);
    // -1 is a valid position as long as the free colour is offered, unlike 99 below, which is
    // rejected.
    box.SetGDIIndex(-1);
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(box.GDIIndex(), -1);
    box.SetGDIIndex(99);
    EXPECT_EQ(box.GDIIndex(), 0) << "a rejected position gives 0";

    // Without the free colour: the table only, and no item for an unknown colour.
    box.SetCustomColorStyle(false);
    EXPECT_EQ(box.count(), 16);
    box.SetGDIColor(0x123456);
    EXPECT_EQ(box.currentIndex(), -1);
    box.SetGDIColor(third);
    EXPECT_EQ(box.GDIIndex(), 2);
    // The colours of a sign library.
    box.SetColTab(QStringLiteral("FIVE"));
    EXPECT_EQ(box.count(), 5);
    // The five signs share the colour 00FFFF, so the list shrinks from one item per sign to one
    // per different colour.
    box.SetGDIStyle(sbsUniqueColor);
    EXPECT_EQ(box.count(), 1) << "five signs of one colour";
}

TEST_F(PickerTest, ComboBoxFreeColourThroughTheDialog)
{
    TKolvexGDIComboBox box;
    box.SetGDIStyle(sbsColor);
    box.show();
    box.setFocus();
    int changes = 0;
    QObject::connect(&box, &TKolvexGDIComboBox::GDIChanged, [&changes] { ++changes; });
    // Starts away from item 0, so that the coming move to the free colour is a real change of
    // selection. Writing the position is not counted as a change.
    box.SetGDIIndex(3);

    // Item 0 chosen in the list, the dialog confirmed.
    {
        TModalDialogDriver driver;
        driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
            auto* colors = qobject_cast<QColorDialog*>(dialog);
            ASSERT_TRUE(colors);
            colors->setCurrentColor(QColor(0x10, 0x20, 0x30));
            colors->accept();
        });
        // Opening the list marks the coming choice as one made there. Without that mark,
        // activated(0) opens no dialog, as the last block shows.
        box.showPopup();
        box.setCurrentIndex(0);
        box.hidePopup();
        Q_EMIT box.activated(0);
        // No pending action means the dialog did open and the handler above ran.
        EXPECT_EQ(driver.PendingActions(), 0);
    }
    // Red is in the lowest byte, so QColor(0x10, 0x20, 0x30) is read back as 0x302010.
    EXPECT_EQ(box.GDIColor(), 0x302010);
    EXPECT_EQ(changes, 1);
    // Cancelled after a list choice: no change is passed on.
    {
        TModalDialogDriver driver;
        driver.Expect([](QWidget* dialog, const TModalDialogRecord&) { qobject_cast<QColorDialog*>(dialog)->reject(); });
        box.showPopup();
        box.hidePopup();
        Q_EMIT box.activated(0);
        EXPECT_EQ(driver.PendingActions(), 0);
    }
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(box.GDIColor(), 0x302010);
    // Enter on item 0 opens the dialog, whatever it answers; a key press unmarks the list.
    {
        TModalDialogDriver driver;
        driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
            auto* colors = qobject_cast<QColorDialog*>(dialog);
            colors->setCurrentColor(QColor(0xFF, 0, 0));
            colors->accept();
        });
        // No list is opened here: Enter reaches the dialog by a path of its own.
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_EQ(driver.PendingActions(), 0);
    }
    // Pure red, 0xFF in the lowest byte.
    EXPECT_EQ(box.GDIColor(), 0x0000FF);
    EXPECT_EQ(changes, 2);
    // A keyboard choice of item 0 opens nothing.
    {
        TModalDialogDriver driver;
        Q_EMIT box.activated(0);
        EXPECT_TRUE(driver.Records().isEmpty());
    }
    // The change is still passed on, although no dialog was shown and the colour stayed the same.
    EXPECT_EQ(changes, 3);
}

TEST_F(PickerTest, ComboBoxFontsAndCharacterSets)
{
    TKolvexGDIComboBox fonts;
    fonts.SetGDIStyle(sbsFont);
    ASSERT_GT(fonts.count(), 0);
    QStringList families = QFontDatabase::families();
    // The combo box lists a family once, so the expected list is reduced in the same way before
    // the sizes are compared.
    families.removeDuplicates();
    EXPECT_EQ(fonts.count(), families.size()) << "each family once";
    const QString first = fonts.itemText(0);
    fonts.SetGDIFontName(first);
    EXPECT_EQ(fonts.GDIFontName(), first);
    const int shown = fonts.currentIndex();
    fonts.SetGDIFontName(first.toUpper());
    EXPECT_EQ(fonts.currentIndex(), shown) << "the shown name in other letter case changes nothing";
    fonts.SetGDIFontName(QStringLiteral("no such face"));
    // An unknown face leaves the selection where it was instead of clearing it.
    EXPECT_EQ(fonts.currentIndex(), shown);
    EXPECT_EQ(fonts.GDIColor(), 0);
    fonts.SetGDIIndex(3);
    EXPECT_EQ(fonts.currentIndex(), shown) << "fonts ignore positions";

    TKolvexGDIComboBox sets;
    sets.SetGDIStyle(sbsCharSet);
    sets.setCurrentIndex(-1);
    EXPECT_EQ(sets.CharSet(), 1) << "no selection";
    if (sets.count() > 0) {
        for (int i = 1; i < sets.count(); ++i)
            EXPECT_LE(sets.itemText(i - 1).compare(sets.itemText(i), Qt::CaseInsensitive), 0);
        // Which sets are listed depends on the fonts of the machine, so set 0 is checked only if
        // it could be selected.
        sets.SetCharSet(0);
        if (sets.currentIndex() >= 0) {
            EXPECT_EQ(sets.CharSet(), 0);
        }
    }
    sets.SetCharSet(77);
    EXPECT_EQ(sets.currentIndex(), -1) << "the Macintosh set is never listed";
}

TEST_F(PickerTest, ComboBoxPositionsOfEveryStyle)
{
    TKolvexGDIComboBox box;
    // The table name is set before the style, since setting the style fills the list from it.
    box.ActSignTable = QStringLiteral("FIVE");
    box.SetGDIStyle(sbsVector);
    EXPECT_EQ(box.count(), 5);
    box.SetGDIIndex(4);
    EXPECT_EQ(box.GDIIndex(), 4);
    box.SetGDIIndex(5);
    // The last position is 4. A rejected 5 gives the first sign, not the last valid one.
    EXPECT_EQ(box.GDIIndex(), 0);
    box.SetGDIStyle(sbsLine);
    EXPECT_EQ(box.count(), 6);
    box.SetGDIStyle(sbsUsrLine);
    EXPECT_EQ(box.count(), 0) << "user styles have no items";
    // The picture of an item comes from the cell drawing.
    box.SetGDIStyle(sbsBitMap);
    box.resize(120, 24);
    box.SetGDIIndex(1);
    QImage image(120, 24, QImage::Format_RGB32);
    // Red is a colour the drawing should cover, so any pixel left red would show an area that was
    // not painted.
    image.fill(Qt::red);
    {
        QPainter painter(&image);
        box.DrawItem(painter, QRect(0, 0, 120, 24), 1, false);
    }
    EXPECT_EQ(image.pixel(60, 12), 0xFF000000u) << "brush style Full in black";
    // White in the corner shows that the drawing fills the background around the pattern.
    EXPECT_EQ(image.pixel(0, 0), 0xFFFFFFFFu);
}

TEST_F(PickerTest, ScriptServicesPickerIsASignBox)
{
    QWidget parent;
    IKolvexSignBox* picker = GraphicsSignScriptServices().CreateSignBox(&parent);
    ASSERT_TRUE(picker);
    // Scripts see the interface alone. The cast reaches the widget behind it, so the test can
    // check its style and send its signals.
    auto* box = qobject_cast<TSignBox*>(picker->Widget());
    ASSERT_TRUE(box);
    picker->ShowLibrary(TSignScriptKind::Pattern, QStringLiteral("FIVE"));
    EXPECT_EQ(picker->ShownLibrary(), QStringLiteral("FIVE"));
    EXPECT_EQ(box->SgnStyle(), sbsVector);
    picker->SetItemIndex(3);
    EXPECT_EQ(picker->ItemIndex(), 3);
    int doubleClicks = 0;
    picker->SetDoubleClickHandler([&doubleClicks] { ++doubleClicks; });
    Q_EMIT box->SgnDblClick();
    EXPECT_EQ(doubleClicks, 1);
    picker->ShowLibrary(TSignScriptKind::Pattern, QStringLiteral("NONE"));
    // A library that is not found gives -1, so the 3 set before does not survive the change of
    // library.
    EXPECT_EQ(picker->ItemIndex(), -1);
}

} // namespace
} // namespace SignBox_test
