// The picture export dialog and the projection dialog, driven as a user would.
#include "graphics/window/frames/DLG_GRF_ExportBild.h"
#include "graphics/window/frames/DLG_GRF_ProjectionSystem.h"

#include "core/collections/KolvexRegistry.h"
#include "core/util/NumberUtils.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/window/KL_TC.h"
#include "tests/graphics/window/frames/GraphicsWindow_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>
#include <QtWidgets/QTableWidget>

namespace ExportDialogs_test {
namespace {

// Replaces a field's text through key events rather than setText, because QLineEdit reports
// textEdited for user edits but not for setText. Selecting all and pressing Delete first clears
// the old value, so an empty text simply leaves the field empty; the zero-scale test relies on
// that.
void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Finds a dialog child by object name, so the names used in the tests must match the dialog's
// exactly. The check is an EXPECT because gtest's ASSERT macros need a function returning void; a
// missing child is reported by name and nullptr is returned.
template <class T>
T* child(QWidget* dialog, const char* name)
{
    T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// ---------------------------------------------------------------------------------------------
// The picture export dialog

class ExportBildDialogTest : public GraphicsWindowTest {};

// Sizes are in 1/10 mm and an inch has 254 of those, so pixels = dpi * size / 254, rounded. For
// 2100: 300 * 2100 / 254 = 2480.3, shown as 2480, and back 1000 * 254 / 2100 = 120.95, shown as
// 121.
TEST_F(ExportBildDialogTest, PixelsAndDPIFollowEachOtherThroughThePageSize)
{
    struct TCase {
        const char* Name;
        qint32 CurMaxSize;
        qint32 DPI;
        qint32 Portal;
        qint32 MaxRes;
        const char* ShownPixels;
        const char* ShownDPI;
        const char* TypedField;   // "pixels" or "dpi"
        const char* Typed;
        const char* OtherAfter;
    };
    // A portal resolution of -1 leaves the dpi in charge; 1000 wins over the 300 dpi and the dpi
    // field is derived from it. With a page size of 0 nothing can be derived, so the field starts
    // from MaxRes (640) and typing 1000 pixels leaves the dpi at 300.
    const TCase cases[] = {
        {"A4 at 300 dpi", 2100, 300, -1, 0, "2480", "300", "pixels", "1000", "121"},
        {"dpi typed", 2100, 300, -1, 0, "2480", "300", "dpi", "150", "1240"},
        {"portal resolution overrides the dpi", 2100, 300, 1000, 0, "1000", "121", "dpi", "300", "2480"},
        {"empty page: no link", 0, 300, -1, 640, "640", "300", "pixels", "1000", "300"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new driver for each case keeps the unexpected dialogs of one case out of the next
        // one's check.
        TModalDialogDriver driver;
        QString pixels, dpi, other;
        // The handler has to be registered before the dialog is shown, since the modal call below
        // returns only once the dialog is closed. Results leave through captured locals, and an
        // ASSERT in here ends just the handler, not the test.
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* resolution = child<TKolvexSpinEdit>(dialog, "EDResolution");
            auto* dpiField = child<TKolvexSpinEdit>(dialog, "EDDPI");
            // Both texts are read before typing, as typing in one field rewrites the other.
            pixels = resolution->Text();
            dpi = dpiField->Text();
            const bool typePixels = QByteArray(c.TypedField) == "pixels";
            typeInto(typePixels ? resolution : dpiField, QString::fromLatin1(c.Typed));
            other = (typePixels ? dpiField : resolution)->Text();
            ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK")));
        });
        TKL_ExportParams params;
        params.FileType = kleft_PNG;
        params.CurMaxSize = c.CurMaxSize;
        params.DPI = c.DPI;
        params.PortalResolution = c.Portal;
        params.MaxRes = c.MaxRes;
        ASSERT_TRUE(ShowExportBildDialog(params, QPoint(400, 300)));
        EXPECT_EQ(pixels, QString::fromLatin1(c.ShownPixels));
        EXPECT_EQ(dpi, QString::fromLatin1(c.ShownDPI));
        EXPECT_EQ(other, QString::fromLatin1(c.OtherAfter));
        const bool typePixels = QByteArray(c.TypedField) == "pixels";
        // MaxRes receives the pixel count whichever field was typed into: typing 150 dpi must give
        // 1240, the value shown in the other field.
        EXPECT_EQ(params.MaxRes, typePixels ? QByteArray(c.Typed).toInt() : QByteArray(c.OtherAfter).toInt());
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
    EXPECT_EQ(ExportPixelsOfDPI(300, 2100), 2480);
    EXPECT_EQ(ExportDPIOfPixels(1000, 2100), 121);
    // A page size of 0 gives 0 instead of a division by zero.
    EXPECT_EQ(ExportDPIOfPixels(1000, 0), 0);
}

TEST_F(ExportBildDialogTest, OKTakesTheChoicesAndEachTypeShowsItsOptions)
{
    TModalDialogDriver driver;
    struct TShown {
        bool Picture, Depth, Quality, Metafile, DXF;
    };
    QList<TShown> shown;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        // JPG comes last on purpose: the type stays selected, so the quality slider set below is
        // enabled and the dialog ends with kleft_JPG.
        for (const char* type : {"RBPNG", "RBBMP", "RBEMF", "RBDXF", "RBJPG"}) {
            child<TKolvexRadioButton>(dialog, type)->click();
            // isVisibleTo asks whether the group would show inside the dialog, so the answer
            // depends on the selected type and not on whether the dialog itself is on screen.
            shown.append({child<QWidget>(dialog, "GBPicture")->isVisibleTo(dialog),
                          child<QWidget>(dialog, "RGColRes")->isEnabled(), child<QSlider>(dialog, "TBJPGQuality")->isEnabled(),
                          child<QWidget>(dialog, "GBMetafile")->isVisibleTo(dialog),
                          child<QWidget>(dialog, "GBDXF")->isVisibleTo(dialog)});
        }
        child<TKolvexRadioButton>(dialog, "RBColRes2")->click();
        child<QSlider>(dialog, "TBJPGQuality")->setValue(40);
        EXPECT_EQ(child<QLabel>(dialog, "LBJPGValue")->text(), QStringLiteral("40"));
        typeInto(child<TKolvexSpinEdit>(dialog, "EDResolution"), QStringLiteral("800"));
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK")));
    });
    TKL_ExportParams params;
    params.CurMaxSize = 2970;
    ASSERT_TRUE(ShowExportBildDialog(params, QPoint(300, 300)));
    ASSERT_EQ(shown.size(), 5);
    // PNG, BMP, EMF, DXF, JPG.
    const TShown expected[] = {{true, false, false, false, false},
                               {true, true, false, false, false},
                               {false, true, false, true, false},
                               {false, true, false, false, true},
                               {true, true, true, false, false}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(shown[i].Picture, expected[i].Picture) << i;
        // Depth and quality are compared just for types that show the picture group. The EMF and
        // DXF rows hold values for them in the table, but those are never checked.
        if (expected[i].Picture) {
            EXPECT_EQ(shown[i].Depth, expected[i].Depth) << i;
            EXPECT_EQ(shown[i].Quality, expected[i].Quality) << i;
        }
        EXPECT_EQ(shown[i].Metafile, expected[i].Metafile) << i;
        EXPECT_EQ(shown[i].DXF, expected[i].DXF) << i;
    }
    EXPECT_EQ(params.FileType, kleft_JPG);
    EXPECT_EQ(params.ColRes, 2);
    // ColRes is the index of the chosen radio button, not a bit count; index 2 stands for 8 bits.
    EXPECT_EQ(ExportColorBits(params.ColRes), 8);
    EXPECT_EQ(params.JPGCom, 40);
    EXPECT_EQ(params.MaxRes, 800);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, QStringLiteral("Export graphic"));
}

// Two storage rules meet here: file type and resolution reach the parameters on OK, while the DXF
// choices go into the graphic options and the registry on the click itself, so Cancel does not
// undo them.
TEST_F(ExportBildDialogTest, CancelKeepsTheParametersButTheDXFChoicesAreStoredAtOnce)
{
    GraphicOptions().DXFExportScaleValue = 50;   // any other value shows 1 cm
    TModalDialogDriver driver;
    bool cmShown = false;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        child<TKolvexRadioButton>(dialog, "RBDXF")->click();
        // Has to be read before the 1 mm button is clicked further down, which would uncheck this
        // one.
        cmShown = child<TKolvexRadioButton>(dialog, "RBDXFUnit1cm")->isChecked();
        child<TKolvexRadioButton>(dialog, "RBLinearStructure")->click();
        child<TKolvexCheckBox>(dialog, "CBRemoveSolids")->click();
        child<TKolvexRadioButton>(dialog, "RBDXFUnit1mm")->click();
        QTest::keyClick(child<QWidget>(dialog, "EDDPI"), Qt::Key_F1);
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, QStringLiteral("Cancel")));
    });
    TKL_ExportParams params;
    params.FileType = kleft_BMP;
    params.CurMaxSize = 2100;
    params.MaxRes = 77;
    EXPECT_FALSE(ShowExportBildDialog(params, QPoint(300, 300)));
    // The DXF button was clicked in the dialog, yet the caller's BMP survives the Cancel.
    EXPECT_EQ(params.FileType, kleft_BMP);
    EXPECT_EQ(params.MaxRes, 77);
    EXPECT_TRUE(cmShown);
    EXPECT_FALSE(GraphicOptions().DXFExportBlockStructure());
    EXPECT_TRUE(GraphicOptions().DXFRemoveSolids());
    EXPECT_EQ(GraphicOptions().DXFExportScale(), 10);
    // The defaults passed to these three reads are the opposite of, or differ from, the expected
    // values, so an entry that was never written fails the test instead of passing by default.
    EXPECT_FALSE(ReadSystemRegistryBool(kGraphicOptionsKey, kGraphicOptionsSection, QStringLiteral("DXFExportBlockStructure"), true));
    EXPECT_TRUE(ReadSystemRegistryBool(kGraphicOptionsKey, kGraphicOptionsSection, QStringLiteral("DXFRemoveSolids"), false));
    EXPECT_EQ(ReadSystemRegistryInteger(kGraphicOptionsKey, kGraphicOptionsSection, QStringLiteral("DXFExportScale"), 0), 10);
    // F1 in the dpi field must ask for exactly one help topic.
    EXPECT_EQ(Help.Topics, QList<qint32>{3470});
}

// ---------------------------------------------------------------------------------------------
// The projection dialog

class ProjectionDialogTest : public GraphicsWindowTest {
protected:
    // The base fixture is set up first and torn down last, so the page lives entirely within it.
    // The scales are left alone here; the tests count on their initial value of 0.01.
    void SetUp() override
    {
        GraphicsWindowTest::SetUp();
        Page = TK_Kolvex::CreateRoot<TKClass_GraphicPage>();
        TKClass_ProjectionParams* p = Page->ProjectionParams();
        p->SetPaperPosX(1234);
        p->SetPaperPosY(500);
        p->SetWorldPosX(3500000.5);
        p->SetWorldPosY(5800000);
    }
    void TearDown() override
    {
        Page.reset();
        GraphicsWindowTest::TearDown();
    }
    // Column 0 holds the factor and column 1 the name. The cells must already have items, because
    // QTableWidget::item returns nullptr for a cell without one.
    static void SetCell(QTableWidget* grid, int row, const QString& factor, const QString& name)
    {
        grid->item(row, 0)->setText(factor);
        grid->item(row, 1)->setText(name);
    }
    TKOwned<TKClass_GraphicPage> Page;
};

TEST_F(ProjectionDialogTest, FieldsShowCentimetresAndUnitsPerCentimetreAndWriteAtOnce)
{
    TModalDialogDriver driver;
    QStringList shown;
    double scaleWhileShown = 0;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        for (const char* name : {"EDPaperPosX", "EDPaperPosY", "EDWorldPosX", "EDScaleX"})
            shown.append(child<TRealEdit>(dialog, name)->Text());
        typeInto(child<TRealEdit>(dialog, "EDPaperPosX"), QStringLiteral("3.5"));
        typeInto(child<TRealEdit>(dialog, "EDScaleY"), QStringLiteral("2"));
        // Read while the dialog is still open, to show that the scale is written on typing and
        // does not wait for OK.
        scaleWhileShown = Page->ProjectionParams()->ScaleY();
        child<TKolvexCheckBox>(dialog, "CBUseProjection")->click();
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK")));
    });
    EXPECT_TRUE(ShowProjectionSystemDialog(*Page, QPoint(500, 400)));
    ASSERT_EQ(shown.size(), 4);
    // Paper positions are stored in 1/10 mm and shown in centimetres with two decimals: 1234
    // becomes 12.34, and the typed 3.5 is stored as 350. Scales go the other way by the same 100,
    // so a typed 2 per cm is stored as 0.02.
    EXPECT_EQ(shown[0], QStringLiteral("12.34"));
    EXPECT_EQ(shown[1], QStringLiteral("5.00"));
    EXPECT_EQ(shown[2], QStringLiteral("3500000.5000"));
    // Compared as a number, so the count of decimals shown does not matter.
    EXPECT_EQ(StrToRealDef0(shown[3]), 1.0) << "0.01 world units per 1/10 mm shows 1 per cm";
    EXPECT_DOUBLE_EQ(scaleWhileShown, 0.02);
    const TKClass_ProjectionParams* p = Page->ProjectionParams();
    EXPECT_EQ(p->PaperPosX(), 350);
    EXPECT_DOUBLE_EQ(p->ScaleX(), 0.01);
    EXPECT_DOUBLE_EQ(p->ScaleY(), 0.02);
    EXPECT_TRUE(p->UseProjection());
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, QStringLiteral("Projection parameter..."));
    EXPECT_TRUE(driver.Records()[0].Geometry.contains(QPoint(500, 400)));
}

TEST_F(ProjectionDialogTest, UnitRowsWithoutAFactorAreDroppedAndNamesCut)
{
    TModalDialogDriver driver;
    QStringList previewBefore, previewAfter;
    bool okFocused = false;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* position = child<QTableWidget>(dialog, "GRPositionUnits");
        auto* size = child<QTableWidget>(dialog, "GRSizeUnits");
        EXPECT_EQ(position->rowCount(), 19);
        EXPECT_EQ(size->item(0, 0)->text(), QStringLiteral("100000")) << "the size units, largest first";
        EXPECT_EQ(size->item(0, 1)->text(), QStringLiteral("km"));
        // Zero, empty and non-numeric factors must vanish on OK. The comma in 1,5 is read as a
        // decimal separator, and the factors are entered out of order to show the sorting.
        const struct {
            const char* Factor;
            const char* Name;
        } rows[] = {{"0", "zero"}, {"", "empty"}, {"abc", "text"}, {"1,5", "  half  "},
                    {"1000", "a name of more than twenty characters"}, {"2.5", "b"}};
        for (int i = 0; i < 6; ++i)
            SetCell(position, i, QString::fromLatin1(rows[i].Factor), QString::fromLatin1(rows[i].Name));
        // Emptying both cells of the first size unit removes it from the page, leaving two.
        SetCell(size, 0, QString(), QString());
        // Taken before the projection is switched on, to have something to compare the refreshed
        // preview with.
        previewBefore.append(child<QLabel>(dialog, "LBBottomRightX")->text());
        child<TKolvexCheckBox>(dialog, "CBUseProjection")->click();
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, QStringLiteral("Refresh")));
        // Checked straight after Refresh, which is expected to move the focus to OK.
        okFocused = child<QWidget>(dialog, "ButtonOK")->hasFocus();
        previewAfter.append(child<QLabel>(dialog, "LBBottomRightX")->text());
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK")));
    });
    EXPECT_TRUE(ShowProjectionSystemDialog(*Page, QPoint(500, 400)));
    const TKClass_ProjectionUnits* position = Page->PositionUnits();
    ASSERT_EQ(position->Count(), 3);
    QStringList names;
    QList<double> factors;
    for (qsizetype i = 0; i < position->Count(); ++i) {
        names.append(position->Unit(i)->ProjectionUnitName());
        factors.append(position->Unit(i)->ProjectionUnitFactor());
    }
    // Units come back largest factor first, not in row order. The long name is cut to 20
    // characters, the last of which is a space that trimming removes, leaving 19; the blanks
    // around half go too.
    EXPECT_EQ(factors, (QList<double>{1000, 2.5, 1.5}));
    EXPECT_EQ(names, (QStringList{QStringLiteral("a name of more than"), QStringLiteral("b"), QStringLiteral("half")}));
    EXPECT_EQ(Page->SizeUnits()->Count(), 2) << "the emptied row is dropped";
    EXPECT_TRUE(okFocused);
    // Guards the index below: the list stays empty if the handler stopped early.
    ASSERT_EQ(previewAfter.size(), 1);
    EXPECT_NE(previewBefore, previewAfter) << "the preview follows the projection";
    EXPECT_TRUE(previewAfter[0].startsWith(QStringLiteral("X: ")));
}

TEST_F(ProjectionDialogTest, AScaleOfZeroIsRefusedAndTheOldValueKept)
{
    TModalDialogDriver driver;
    QString restored;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* scale = child<TRealEdit>(dialog, "EDScaleX");
        typeInto(scale, QStringLiteral("0"));
        // The rest is posted to the event loop, so this handler can return with the 0 still in the
        // field before the warnings open. The dialog and scale pointers are captured by value
        // because they are locals of the handler; restored belongs to the test body, which is
        // still waiting in the modal call.
        QTimer::singleShot(0, dialog, [&, dialog, scale] {
            // Leaving the field warns (the box is answered by the next expectation).
            child<QWidget>(dialog, "EDWorldPosX")->setFocus(Qt::TabFocusReason);
            // Lets pending events run before the field is read back.
            QApplication::processEvents();
            restored = scale->Text();
            // OK with an empty scale warns again and keeps the dialog until the value is back.
            typeInto(scale, QString());
            ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK")));
            // A first OK that was refused leaves the dialog open with the old scale restored, so a
            // second one can close it.
            if (dialog->isVisible()) {
                ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK")));
            }
        });
    });
    // These two answer the warning boxes in order: one for leaving the field with 0, one for
    // pressing OK with it empty.
    driver.ExpectClick(QStringLiteral("OK"));
    driver.ExpectClick(QStringLiteral("OK"));
    EXPECT_TRUE(ShowProjectionSystemDialog(*Page, QPoint(500, 400)));
    EXPECT_DOUBLE_EQ(Page->ProjectionParams()->ScaleX(), 0.01);
    EXPECT_EQ(StrToRealDef0(restored), 1.0);
    // Record 0 is the projection dialog itself; 1 and 2 are the warnings.
    ASSERT_EQ(driver.Records().size(), 3);
    for (int i : {1, 2}) {
        EXPECT_EQ(driver.Records()[i].Title, QStringLiteral("Input control")) << i;
        EXPECT_EQ(driver.Records()[i].Icon, QStringLiteral("warning")) << i;
    }
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

} // namespace
} // namespace ExportDialogs_test
