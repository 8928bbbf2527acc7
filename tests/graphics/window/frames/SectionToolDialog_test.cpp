/*
 * Drives the section tool dialog headless and checks which fill ends up in the caller's outline
 * object. SetUp builds a document with three picked layers, a solid result fill and a user palette
 * that reaches the program through a file and the registry. The dialog blocks while it is open, so
 * a test queues its clicks on a modal dialog driver first and then calls ShowSectionToolDialog.
 * Document, Result and the selected palette entry are shared between the fixture and the dialog,
 * and the checks read them after the dialog has closed. The last test calls the static drawing
 * functions directly on an image.
 */
#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/primitives/GDI_KTC.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GraphicSignPalette.h"
#include "graphics/primitives/TK_NamedGraphicSign.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_UserPalette.h"
#include "graphics/primitives/frames/SignBox.h"
#include "graphics/window/frames/DLG_GRF_SectionTool.h"
#include "tests/graphics/window/frames/GraphicsWindow_fixture.h"
#include "tests/support/ModalDialogDriver.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <functional>

namespace SectionToolDialog_test {
namespace {

// SetUp writes the palette folder and the active palette's name under this key and section before
// InitUserPalettes runs.
const QString kPalKey = QStringLiteral("ChildWindows\\GRFMAIN");
const QString kPalSection = QStringLiteral("UserPalOpt");

// Builds a fill of one sign at 100 percent. Item() counts from 1, so SignCount 1 goes with
// Item(1). Colours hold blue in the high byte and red in the low one: 0xFF0000 is blue.
TDIN_Sign Sign(qint16 Number, quint32 Back)
{
    TDIN_Sign sign;
    InitDINSign(sign);
    sign.SignCount = 1;
    sign.Item(1).SIdx = Number;
    sign.Item(1).SQu = 1;
    sign.Item(1).BackC = Back;
    sign.Item(1).Proz = 100;
    return sign;
}

// A document whose section tool picked three layers (the first of sign 12 on "ZOZAVAD", the last
// of sign 40 on "OTHER"), a red solid connection fill, and the active user palette "Field" with
// a striped fill and two colours.
class SectionToolDialogTest : public GraphicsWindowTest {
protected:
    // The order matters: the palette file and both registry strings must exist before
    // InitUserPalettes, or there is no active palette to find. A failed ASSERT here skips the test
    // body, but TearDown still runs.
    void SetUp() override
    {
        GraphicsWindowTest::SetUp();
        Document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        Pick(0, QStringLiteral("ZOZAVAD"), Sign(12, 0x00FF00));
        Pick(50, QStringLiteral("MIDDLE"), Sign(99, 0xFFFFFF));
        Pick(100, QStringLiteral("OTHER"), Sign(40, 0xFF0000));
        Result = TK_Kolvex::CreateRoot<TKClass_SignOutLine>();
        // The low byte is red, which is why the drawing test expects Qt::red from this fill.
        Result->SetSolidSingleColor(0x0000FF);

        ASSERT_TRUE(PalFolder.isValid());
        TKOwned<TKClass_UserPalette> palette = TK_Kolvex::CreateRoot<TKClass_UserPalette>();
        palette->SetPaletteName(QStringLiteral("Field"));
        palette->SignPalette()->AddEntry(QStringLiteral("Striped"))->GraphicSign()->SetVectorSign(
            QStringLiteral("STRIPES"), 33, 0x000000, 0x00FFFF, 0);
        palette->ColorPalette()->AddColor(QStringLiteral("Green"), 0x00FF00);
        palette->ColorPalette()->AddColor(QStringLiteral("Blue"), 0xFF0000);
        // The local palette object is released when SetUp ends; what the tests work with is the
        // palette loaded back from this file.
        palette->SaveKolvexClassToFile(PalFolder.filePath(QStringLiteral("FIELD.PAL")));
        // QTemporaryDir::path() ends without a separator, so one is appended.
        WriteSystemRegistryString(kPalKey, kPalSection, QStringLiteral("Directory"), PalFolder.path() + u'/');
        WriteSystemRegistryString(kPalKey, kPalSection, QStringLiteral("Active"), QStringLiteral("Field"));
        InitUserPalettes();
        ASSERT_NE(ActiveUserPalette(), nullptr);
        // The selection lives outside the fixture, and the palette test leaves it on a user
        // colour. Resetting it keeps the tests independent of their order.
        SetSelectedPaletteStyle(sbsNone);
        SetSelectedPaletteIndex(0);
    }
    void TearDown() override
    {
        FreeUserPalettes();
        Result.reset();
        Document.reset();
        GraphicsWindowTest::TearDown();
    }
    // Adds a layer whose rectangle is 10 wide and starts at Left. The item is handed to the tool's
    // list by raw pointer and is not deleted here.
    void Pick(qint32 Left, const QString& Table, const TDIN_Sign& Fill)
    {
        auto* item = new TKO_SectionToolItem();
        item->RightInfo.RightRect = TKRect{Left, 0, Left + 10, 10};
        item->SignTab = Table;
        item->DINSign = Fill;
        Document->SectionTool()->SectionToolItems().Insert(item);
    }
    // The dialog at (300, 250) driven by the action; its result.
    bool Run(const std::function<void(TDlgSectionTool&)>& Act, TModalDialogRecord* Record = nullptr)
    {
        TModalDialogDriver driver;
        // The lambda runs while ShowSectionToolDialog below is still blocking, so capturing locals
        // by reference is fine. An ASSERT inside it leaves only the lambda, not Run or the test.
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
            // Copied before the action, because the action usually closes the dialog.
            if (Record)
                *Record = record;
            auto* form = qobject_cast<TDlgSectionTool*>(dialog);
            ASSERT_NE(form, nullptr);
            Act(*form);
        });
        const bool result = ShowSectionToolDialog(Document.get(), Result.get(), QPoint(300, 250));
        // Checked after the dialog has returned: exactly one modal dialog may have appeared, so a
        // stray message box fails the test as well.
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        EXPECT_EQ(driver.Records().size(), 1);
        return result;
    }
    static void DoubleClick(QWidget* Box) { QTest::mouseDClick(Box, Qt::LeftButton, {}, Box->rect().center()); }
    // Reads through Result at each call, so a test sees the state the dialog left behind.
    const TKClass_MergedSign* Defs() const { return Result->Sign()->SignDefs(); }

    TKOwned<TKClass_Graphic> Document;
    TKOwned<TKClass_SignOutLine> Result;
    QTemporaryDir PalFolder;
};

TEST_F(SectionToolDialogTest, ADoubleClickOnTheLastLayerTakesItsFillAndOKConfirms)
{
    TModalDialogRecord record;
    QStringList texts;
    const bool ok = Run(
        [&texts](TDlgSectionTool& dialog) {
            // The captions are collected while the dialog exists and compared after it has closed.
            texts << dialog.GBPalette->title() << dialog.LBSign->text() << dialog.LBColor->text()
                  << dialog.BTEdit->text() << dialog.LBLeftHint->text();
            // The right box shows the layer picked at 100, sign 40 of "OTHER". Its vector fill
            // replaces the solid brush from SetUp, hence the FTGL_Vector check below.
            DoubleClick(dialog.RightSign);
            ASSERT_TRUE(TModalDialogDriver::ClickButton(&dialog, QStringLiteral("OK")));
        },
        &record);
    EXPECT_TRUE(ok);
    EXPECT_EQ(record.Title, QStringLiteral("Join layers"));
    // The dialog is centred on the given point; two pixels of tolerance absorb the rounding of an
    // integer centre.
    EXPECT_NEAR(record.Geometry.center().x(), 300, 2);
    EXPECT_NEAR(record.Geometry.center().y(), 250, 2);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Field"), QStringLiteral("Fill/Color:"),
                                  QStringLiteral("Background color:"), QStringLiteral("Edit..."),
                                  QStringLiteral("Double-click on fill to use as shown")}));
    EXPECT_EQ(Defs()->SignType(), FTGL_Vector);
    EXPECT_EQ(Defs()->SignTab(), QStringLiteral("OTHER"));
    EXPECT_EQ(Defs()->MainSign(1)->Number(), 40);
}

TEST_F(SectionToolDialogTest, TheFirstLayerOnTheLeftTheClassEditorCancelAndHelp)
{
    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TDlgSectionTool*>(dialog);
        ASSERT_NE(form, nullptr);
        DoubleClick(form->LeftSign);
        // This button asks for help and leaves the dialog open; topic 7426 is checked at the end.
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, MessageText(2684)));
        // The class editor opens after the driver's action has returned.
        QTimer::singleShot(0, dialog, [dialog] {
            // This click returns only once the class editor is closed, so Cancel is pressed on the
            // section dialog afterwards.
            ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, QStringLiteral("Edit...")));
            ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, QStringLiteral("Cancel")));
        });
    });
    // Queued as the second expectation, so it meets the class editor, which opens second, and
    // closes it with Escape.
    driver.ExpectKey(Qt::Key_Escape);
    EXPECT_FALSE(ShowSectionToolDialog(Document.get(), Result.get(), QPoint(300, 250)));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    // An ASSERT, because the next line reads the second record.
    ASSERT_EQ(driver.Records().size(), 2);
    EXPECT_EQ(driver.Records()[1].Title, Result->UserClassName());
    EXPECT_EQ(Help.Topics, QList<qint32>{7426});
    // The dialog edits the caller's fill in place; the caller drops it on cancel.
    EXPECT_EQ(Defs()->SignTab(), QStringLiteral("ZOZAVAD"));
    EXPECT_EQ(Defs()->MainSign(1)->Number(), 12);
}

TEST_F(SectionToolDialogTest, PaletteFillAndColourGoIntoTheConnectionFill)
{
    const qint32 striped = ActiveUserPalette()->GetEntryIndexByName(sbsUsrFill, QStringLiteral("Striped"));
    ASSERT_GE(striped, 0);
    const qint32 green = ActiveUserPalette()->GetEntryIndexByName(sbsUsrColor, QStringLiteral("Green"));
    ASSERT_GE(green, 0);
    Run([striped, green](TDlgSectionTool& dialog) {
        // The fill cell of the striped entry, then the colour below the first one.
        TSgnDrawGrid* grid = dialog.SignBox->SgnGrid;
        // The grid fills row by row, so the index splits into row and column: with 4 columns,
        // index 5 is row 1, column 1.
        const int cols = dialog.SignBox->ColCnt();
        const QRect cell = grid->visualRect(grid->model()->index(striped / cols, striped % cols));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        dialog.ColorBox->setFocus();
        // Setting the index in code does not count as a user's choice in Qt; the arrow key after
        // it does. From "Green" the Down key lands on "Blue", 0xFF0000, which is the colour
        // checked below.
        dialog.ColorBox->setCurrentIndex(green);
        QTest::keyClick(dialog.ColorBox, Qt::Key_Down);
        ASSERT_TRUE(TModalDialogDriver::ClickButton(&dialog, QStringLiteral("OK")));
    });
    EXPECT_EQ(Defs()->SignType(), FTGL_Vector);
    EXPECT_EQ(Defs()->SignTab(), QStringLiteral("STRIPES"));
    EXPECT_EQ(Defs()->MainSign(1)->Number(), 33);
    // A vector pattern takes the colour as its background, in its own colours.
    EXPECT_EQ(Result->Sign()->Colors()->BackColor(), 0xFF0000);
    EXPECT_TRUE(Result->Sign()->Colors()->OwnColors());
    EXPECT_EQ(SelectedPaletteStyle(), sbsUsrColor);
    // "Blue" was added right after "Green", so the selection is one further.
    EXPECT_EQ(SelectedPaletteIndex(), green + 1);
}

TEST_F(SectionToolDialogTest, ABrushFillTakesTheColourAsItsSignColour)
{
    const qint32 blue = ActiveUserPalette()->GetEntryIndexByName(sbsUsrColor, QStringLiteral("Blue"));
    // The Up key needs an entry above "Blue".
    ASSERT_GE(blue, 1);
    Run([blue](TDlgSectionTool& dialog) {
        dialog.ColorBox->setFocus();
        dialog.ColorBox->setCurrentIndex(blue);
        QTest::keyClick(dialog.ColorBox, Qt::Key_Up);
        ASSERT_TRUE(TModalDialogDriver::ClickButton(&dialog, QStringLiteral("OK")));
    });
    // No fill was picked, so the solid brush from SetUp remains and "Green" goes into its sign
    // colour instead of the background.
    EXPECT_EQ(Defs()->SignType(), FTGL_Brush);
    EXPECT_EQ(Result->Sign()->Colors()->SignColor(), 0x00FF00);
    EXPECT_TRUE(Result->Sign()->Colors()->OwnColors());
}

TEST_F(SectionToolDialogTest, TheConnectionFillIsDrawnOnTheBoxLessTwoPixels)
{
    QImage image(100, 80, QImage::Format_RGB32);
    // Starting from black shows that the white pixels checked below were really painted.
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        TDlgSectionTool::DrawResultSign(painter, image.rect(), Result.get());
    }
    EXPECT_EQ(QColor(image.pixel(50, 40)), QColor(Qt::red));
    // Column 99 and row 79 are the last of the 100 by 80 image; the fill stops short of them and
    // the cleared white shows.
    EXPECT_EQ(QColor(image.pixel(99, 40)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(50, 79)), QColor(Qt::white));

    // Without a fill or a picked layer the box is only cleared.
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        TDlgSectionTool::DrawResultSign(painter, image.rect(), nullptr);
        // This box covers columns 0 to 49, so the pixel at x 50 below was cleared by
        // DrawResultSign alone.
        TDlgSectionTool::DrawItemSign(painter, QRect(0, 0, 50, 80), nullptr);
    }
    EXPECT_EQ(QColor(image.pixel(50, 40)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(10, 10)), QColor(Qt::white));
}

} // namespace
} // namespace SectionToolDialog_test
