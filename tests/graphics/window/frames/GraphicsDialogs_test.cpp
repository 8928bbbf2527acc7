/*
 * Drives the snap and the preferences dialog, either modally through their Show functions or
 * directly on a form made with Create. In a modal run the action is handed to a TModalDialogDriver
 * first, because the Show call returns only after the dialog has closed and the action does its
 * typing and clicking inside it. What the dialog stored is checked afterwards. The preferences
 * tests work on state outside the form, namely GraphicOptions, sections of the system registry and
 * the sign registry, so their fixture sets up files and settings before each test and clears them
 * after it.
 */
#include "core/collections/KolvexRegistry.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_SignLib.h"
#include "graphics/primitives/TK_TranslationTypes.h"
#include "graphics/primitives/frames/SignBox.h"
#include "graphics/window/KL_TC.h"
#include "graphics/window/frames/DLG_GRF_ObjectSnap.h"
#include "graphics/window/frames/DLG_GRF_Umgebung.h"
#include "tests/graphics/window/frames/GraphicsWindow_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMainWindowStub.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>

namespace GraphicsDialogs_test {
namespace {

// Replaces the text by key events, so the field's own input handling takes part, which setting the
// text directly would not guarantee.
void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Looks up a descendant by object name and type. A miss records a failure that prints the name and
// gives null, so these names must match the ones set in the dialogs.
template <class T>
T* child(QWidget* dialog, const char* name)
{
    T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// ---------------------------------------------------------------------------------------------
// The snap dialog

class ObjectSnapDialogTest : public GraphicsWindowTest {};

// The caller's distance is in tenths of a millimetre and the field in whole millimetres: 20 is
// shown as 2, and typing 5 gives back 50.
TEST_F(ObjectSnapDialogTest, ShowsMillimetresAndStoresTenthsOnOK)
{
    TModalDialogDriver driver;
    QString shown;
    driver.Expect([&shown](QWidget* dialog, const TModalDialogRecord&) {
        auto* field = child<TKolvexSpinEdit>(dialog, "EDSnap");
        shown = field->Text();
        typeInto(field, QStringLiteral("5"));
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK")));
    });
    qint32 distance = 20;
    EXPECT_TRUE(ShowObjectSnapDialog(distance, QPoint(300, 200)));
    EXPECT_EQ(shown, QStringLiteral("2"));
    EXPECT_EQ(distance, 50);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, QStringLiteral("Snap"));
    // The dialog is centred on the point passed in; the two pixels of tolerance absorb rounding
    // when its size is halved.
    EXPECT_NEAR(driver.Records()[0].Geometry.center().x(), 300, 2);
    EXPECT_NEAR(driver.Records()[0].Geometry.center().y(), 200, 2);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(ObjectSnapDialogTest, CancelKeepsTheDistanceAndF1OpensItsTopic)
{
    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* field = child<TKolvexSpinEdit>(dialog, "EDSnap");
        typeInto(field, QStringLiteral("9"));
        QTest::keyClick(field, Qt::Key_F1);
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, QStringLiteral("Cancel")));
    });
    // 35 is no whole number of millimetres, so a cancelled dialog that wrote its field back would
    // be noticed even without the typed 9.
    qint32 distance = 35;
    EXPECT_FALSE(ShowObjectSnapDialog(distance, QPoint(100, 100)));
    EXPECT_EQ(distance, 35);
    EXPECT_EQ(Help.Topics, QList<qint32>{3379});
}

TEST_F(ObjectSnapDialogTest, FieldAcceptsOneToFiftyAndTheHelpPictureShowsTwo)
{
    auto* dialog = TKolvexSubForm::Create<TDLG_GRF_ObjectSnap>();
    // The conversion cuts off and does not round: 499 tenths become 49, not 50.
    dialog->SetSnapDistance(499);
    EXPECT_EQ(dialog->EDSnap->Text(), QStringLiteral("49"));
    EXPECT_EQ(dialog->EDSnap->MaxLength(), 2);
    dialog->EDSnap->SetText(QStringLiteral("77"));
    // 77 fits the two characters but exceeds the limit, so the result is held at 50 mm, that is
    // 500 tenths.
    EXPECT_EQ(dialog->SnapDistance(), 500);
    dialog->SetHelpCtrlClassMode(1);
    EXPECT_EQ(dialog->EDSnap->Text(), QStringLiteral("2"));
    // The form was made by hand and never ran modally, so the test has to free it.
    dialog->Free();
}

// ---------------------------------------------------------------------------------------------
// The preferences dialog

class PreferencesDialogTest : public GraphicsWindowTest {
protected:
    // Writes three small sign libraries and the settings first and starts the sign registry last,
    // so that it finds the files and begins with NENNORM as default.
    void SetUp() override
    {
        GraphicsWindowTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        // Ends in a slash because the file names are appended to it directly.
        Syslib = Folder.path() + u'/';
        for (const char* name : {"ZOZAVAD", "NENNORM", "OTHER"}) {
            TKOwned<TKClass_SignLib> library = TK_Kolvex::CreateRoot<TKClass_SignLib>();
            qint32 line = 0;
            library->CreateFromASCII({QStringLiteral("[Dots#1][TYP1A][80FFFF]"), QStringLiteral("FullRectangle=-1,-1,1,1")},
                                     QString(), 0, line);
            library->SetLibName(QString::fromLatin1(name));
            library->SaveKolvexClassToFile(Syslib + QString::fromLatin1(name) + QStringLiteral(".SGN"));
        }
        CreateTranslationTypes();
        WriteSystemRegistryString(kGraphicOptionsKey, kUserPalOptSection, QStringLiteral("DefaultSignLIB"),
                                  QStringLiteral("NENNORM"));
        // The mixed case matters: the dialog shows this path in capitals, and the test on OK
        // checks that the stored text keeps its case.
        WriteSystemRegistryString(kGraphicOptionsKey, kUserPalOptSection, QStringLiteral("Directory"),
                                  QStringLiteral("/home/user/Palettes/"));
        InitSignRegistry(Syslib);
    }
    // Frees in the reverse order of SetUp and erases the three sections, so that settings stored
    // by one test do not reach the next.
    void TearDown() override
    {
        FreeSignRegistry();
        FreeTranslationTypes();
        for (const QString& section : {kGraphicOptionsSection, kWMFEMFSection, kUserPalOptSection})
            EraseSystemRegistrySection(kGraphicOptionsKey, section);
        GraphicsWindowTest::TearDown();
    }
    // The default "(none)" tells a missing entry from one that is present but empty.
    static QString Setting(const QString& section, const QString& name)
    {
        return ReadSystemRegistryString(kGraphicOptionsKey, section, name, QStringLiteral("(none)"));
    }
    QTemporaryDir Folder;
    QString Syslib;
};

// Presets the options, compares them with the controls inside the dialog, edits some, and after OK
// checks the options, the system registry and the sign registry.
TEST_F(PreferencesDialogTest, ControlsShowTheOptionsAndOKStoresTheEdits)
{
    TKL_GraphicOptions& o = GraphicOptions();
    o.SetMarkerWide(4);
    // The option counts one more than the user sees: 8 is shown as 7, and the 20 typed below
    // becomes 21 while the registry entry reads 20.
    o.UndoSteps = 8;
    o.ShowAnchorPointValue = true;
    // 1 stands for the right-hand radio button and 0 for the left-hand one.
    o.PropertyAlign = 1;
    o.WMFToClipBoard = false;
    o.Scale = 2.5;
    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* tabs = child<QTabWidget>(dialog, "PageControl");
        EXPECT_EQ(tabs->currentIndex(), 0);
        EXPECT_EQ(tabs->tabText(2), QStringLiteral("Print / WMF/EMF export"));
        EXPECT_EQ(child<TKolvexSpinEdit>(dialog, "EDMarkerWide")->Text(), QStringLiteral("4"));
        EXPECT_EQ(child<TKolvexSpinEdit>(dialog, "EDUndoSteps")->Text(), QStringLiteral("7"));
        EXPECT_EQ(child<TKolvexSpinEdit>(dialog, "EDUndoMemory")->Text(), QStringLiteral("5000"));
        EXPECT_TRUE(child<TKolvexCheckBox>(dialog, "CHShowAnchorPoint")->isChecked());
        EXPECT_TRUE(child<TKolvexRadioButton>(dialog, "RBPropertyRight")->isChecked());
        EXPECT_TRUE(child<TKolvexRadioButton>(dialog, "RBEMF")->isChecked());
        EXPECT_EQ(child<TKolvexEdit>(dialog, "EDScale")->Text(), QStringLiteral("2.5"));
        EXPECT_EQ(child<TKolvexGDIComboBox>(dialog, "CBFixedSelectionColor")->GDIColor(), 0x50A7FF);
        EXPECT_EQ(child<QLabel>(dialog, "LBPaletteFolder")->text(), QStringLiteral("/HOME/USER/PALETTES/"));
        EXPECT_EQ(child<QLabel>(dialog, "LBUndoInfo")->text(), QStringLiteral("(Currently 3 kB memory is occupied by 4 steps.)"));
        EXPECT_EQ(child<QComboBox>(dialog, "CBDefaultSignTable")->currentText(), QStringLiteral("NENNORM"));
        // No setting exists for this box, yet it preselects ZOZAVAD; its three entries are the
        // libraries written in SetUp.
        EXPECT_EQ(child<QComboBox>(dialog, "CBChangeZOZAVAD")->currentText(), QStringLiteral("ZOZAVAD"));
        EXPECT_EQ(child<QComboBox>(dialog, "CBChangeZOZAVAD")->count(), 3);

        typeInto(child<TKolvexSpinEdit>(dialog, "EDMarkerWide"), QStringLiteral("6"));
        typeInto(child<TKolvexSpinEdit>(dialog, "EDUndoSteps"), QStringLiteral("20"));
        // A decimal comma is accepted as well as a point, so this is stored as 0.75.
        typeInto(child<TKolvexEdit>(dialog, "EDScale"), QStringLiteral("0,75"));
        child<TKolvexRadioButton>(dialog, "RBWMF")->click();
        child<TKolvexRadioButton>(dialog, "RBPropertyLeft")->click();
        child<TKolvexCheckBox>(dialog, "CHShowFrameIcons")->click();
        child<QComboBox>(dialog, "CBDefaultSignTable")->setCurrentText(QStringLiteral("OTHER"));
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK")));
    });
    // The usage text follows from these arguments: 5 entries are shown as 4 steps, and 3 * 1024 +
    // 500 = 3572 bytes are cut to 3 kB.
    EXPECT_TRUE(ShowGraphicPreferencesDialog(5, 3 * 1024 + 500));
    EXPECT_TRUE(Exceptions.isEmpty()) << Exceptions.join(u'\n').toStdString();
    EXPECT_EQ(o.MarkerWide(), 6);
    EXPECT_EQ(o.MarkerWide1(), 7);
    EXPECT_EQ(o.UndoSteps, 21) << "20 steps kept";
    EXPECT_DOUBLE_EQ(o.Scale, 0.75);
    EXPECT_TRUE(o.WMFToClipBoard);
    EXPECT_EQ(o.PropertyAlign, 0);
    EXPECT_FALSE(o.ShowFrameIcons());
    // The default -1 lies outside the valid values, so an entry that was not written cannot pass
    // as a stored one.
    EXPECT_EQ(ReadSystemRegistryInteger(kGraphicOptionsKey, kGraphicOptionsSection, QStringLiteral("UndoStepCount"), -1), 20);
    EXPECT_EQ(ReadSystemRegistryInteger(kGraphicOptionsKey, kGraphicOptionsSection, QStringLiteral("MarkerWide"), -1), 6);
    EXPECT_EQ(Setting(kUserPalOptSection, QStringLiteral("Directory")), QStringLiteral("/home/user/Palettes/"))
        << "stored as chosen, not as shown";
    EXPECT_EQ(Setting(kUserPalOptSection, QStringLiteral("DefaultSignLIB")), QStringLiteral("OTHER"));
    ASSERT_NE(SignRegistry(), nullptr);
    // OK also switches the running sign registry, not just the stored setting.
    EXPECT_EQ(SignRegistry()->DefaultSignTable(), QStringLiteral("OTHER"));
    EXPECT_NE(SignRegistry()->FindSignLib(QStringLiteral("OTHER")), nullptr);
}

TEST_F(PreferencesDialogTest, CancelChangesNothing)
{
    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        typeInto(child<TKolvexSpinEdit>(dialog, "EDMarkerWide"), QStringLiteral("9"));
        child<QComboBox>(dialog, "CBDefaultSignTable")->setCurrentText(QStringLiteral("OTHER"));
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, QStringLiteral("Cancel")));
    });
    EXPECT_FALSE(ShowGraphicPreferencesDialog(0, 0));
    // 3 is the width without any stored setting; the missing entry below shows that Cancel did not
    // write even the old value.
    EXPECT_EQ(GraphicOptions().MarkerWide(), 3);
    EXPECT_EQ(Setting(kGraphicOptionsSection, QStringLiteral("MarkerWide")), QStringLiteral("(none)"));
    EXPECT_EQ(Setting(kUserPalOptSection, QStringLiteral("DefaultSignLIB")), QStringLiteral("NENNORM"));
    EXPECT_EQ(SignRegistry()->DefaultSignTable(), QStringLiteral("NENNORM"));
}

// Values at the limits are kept, 0 and 20 steps or 100 and 20000 kB. Those outside are not moved
// to the nearest limit: 25 steps give 10, held as 11, and 99 kB give 5000 kB.
TEST_F(PreferencesDialogTest, SpinValuesOutsideTheirRangesFallBack)
{
    struct TCase {
        QString Steps;
        QString Memory;
        qint32 HeldSteps;
        qint32 HeldBytes;
    };
    const TCase cases[] = {
        {QStringLiteral("25"), QStringLiteral("99"), 11, 5000 * 1024},
        {QStringLiteral("-1"), QStringLiteral("20001"), 11, 5000 * 1024},
        {QStringLiteral("0"), QStringLiteral("100"), 1, 100 * 1024},
        {QStringLiteral("20"), QStringLiteral("20000"), 21, 20000 * 1024},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Steps.toStdString() + " / " + c.Memory.toStdString());
        auto* dialog = TKolvexSubForm::Create<TDLG_GRF_Umgebung>();
        // Setup fills the controls from the options, so it has to precede the texts set below. The
        // options carry over from one row to the next.
        dialog->Setup();
        // Values the spin edits have not checked yet, as when OK is pressed with the keyboard.
        dialog->EDUndoSteps->SetText(c.Steps);
        dialog->EDUndoMemory->SetText(c.Memory);
        // Called directly without a modal loop, so the outcome is read from the form's
        // ModalResult.
        dialog->ButtonOKClick();
        EXPECT_EQ(dialog->ModalResult(), mrOk);
        EXPECT_EQ(GraphicOptions().UndoSteps, c.HeldSteps);
        EXPECT_EQ(GraphicOptions().UndoMemoryBytes, c.HeldBytes);
        dialog->Free();
    }
}

TEST_F(PreferencesDialogTest, ExecutePostsTheCommandAndStaysOpen)
{
    // Drops commands posted earlier, so that the 36 found at the end comes from this dialog.
    MainWindow()->ClearCommands();
    TModalDialogDriver driver;
    bool stillOpen = false;
    driver.Expect([&stillOpen](QWidget* dialog, const TModalDialogRecord&) {
        auto* tabs = child<QTabWidget>(dialog, "PageControl");
        // The button sits on the fourth tab, which must be in front for the mouse click to reach
        // it.
        tabs->setCurrentIndex(3);
        child<QComboBox>(dialog, "CBChangeZOZAVAD")->setCurrentText(QStringLiteral("OTHER"));
        QTest::mouseClick(child<TKolvexButton>(dialog, "BTExecute"), Qt::LeftButton);
        // Noted while the dialog runs, because after the Show call there is no open dialog left to
        // ask.
        stillOpen = dialog->isVisible();
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, QStringLiteral("Cancel")));
    });
    EXPECT_FALSE(ShowGraphicPreferencesDialog(0, 0));
    ProcessEvents();
    EXPECT_TRUE(stillOpen);
    // Execute stores its choice at once, so the later Cancel does not take it back.
    EXPECT_EQ(Setting(kUserPalOptSection, QStringLiteral("ChangeZOZAVAD")), QStringLiteral("OTHER"));
    EXPECT_TRUE(MainWindow()->CommandNumbers().contains(36)) << "the fill patterns are reloaded";
}

TEST_F(PreferencesDialogTest, HelpFollowsTheTabAndTheHelpPictureModes)
{
    auto* dialog = TKolvexSubForm::Create<TDLG_GRF_Umgebung>();
    dialog->Setup();
    // Each of these tabs has its own topic, 3226 plus the tab index.
    for (int tab : {0, 1, 2}) {
        dialog->PageControl->setCurrentIndex(tab);
        QTest::mouseClick(dialog->ButtonHelp, Qt::LeftButton);
    }
    EXPECT_EQ(Help.Topics, (QList<qint32>{3226, 3227, 3228}));
    // The help picture modes 2 and 3 bring the tab with index mode - 1 to the front.
    dialog->SetHelpCtrlClassMode(2);
    EXPECT_EQ(dialog->PageControl->currentIndex(), 1);
    dialog->SetHelpCtrlClassMode(3);
    EXPECT_EQ(dialog->PageControl->currentIndex(), 2);
    // With nothing recorded the text stays at 0 steps, although otherwise one less than the count
    // is shown.
    dialog->SetUndoUsage(0, 0);
    EXPECT_EQ(dialog->LBUndoInfo->text(), QStringLiteral("(Currently 0 kB memory is occupied by 0 steps.)"));
    dialog->Free();
}

} // namespace
} // namespace GraphicsDialogs_test
