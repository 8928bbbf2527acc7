// The page, paper-format and scale frames and their pop-up dialogs driven headless as a user
// would: filled from a small document, edited through their controls and dialogs, the model and
// PAPERSIZES.SYS afterwards and the change codes posted.
#include "graphics/window/frames/FRM_DLG_PageSizes.h"
#include "graphics/window/frames/FRM_DLG_PageWrap.h"
#include "graphics/window/frames/FRM_DLG_ScaleRange.h"
#include "graphics/window/frames/FRM_GraphicExtConfig.h"
#include "graphics/window/frames/FRM_GraphicLayoutOverviewConfig.h"
#include "graphics/window/frames/FRM_Graphic_PaperSizes.h"
#include "ui/grid/KolvexCxTreeList.h"
#include "graphics/window/frames/FRM_PageParams.h"
#include "graphics/window/frames/FRM_PaperSize.h"
#include "graphics/window/frames/FRM_ScaleBar.h"
#include "graphics/window/frames/FRM_ScaleParams.h"
#include "graphics/window/frames/GraphicsPageFrames.h"
#include "graphics/window/frames/GraphicsWindowFrames.h"

#include "config/ClassIDRegistry.h"
#include "config/KolvexStartupSteps.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_PaperSizes.h"
#include "config/TK_SystemPaperSizes.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_Property.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicExtConfig.h"
#include "core/model/TK_KolvexStringList.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/siteplans/GraphicsSitePlansStart.h"
#include "graphics/siteplans/TK_EGIS_MapLayout.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "tests/graphics/window/frames/FrameRegistration_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <functional>

namespace PageScaleFrames_test {
namespace {

// Expected texts are looked up by number, so the checks hold whatever wording MessageText()
// returns for it.
QString M(quint16 id)
{
    return MessageText(id);
}

// Handed to the base fixture by address. It registers the stream classes first and then the
// primitives, document and site plan classes, which the tests create as roots or reach through a
// document.
void RegisterPageTestClasses()
{
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
    RegisterGraphicsSitePlansClasses();
}

// Gives each test a temporary installation (KOLVEX.INI and a SYSLIB folder), a new graphic
// document and at most one open frame. A test usually sets the model, opens a frame with Open(),
// works its controls, and then compares the model with the codes returned by TakeCodes(), which
// also empties the list for the next step. Reactions to modal dialogs are queued on a
// TModalDialogDriver before the control is used, because the dialog takes over the event loop once
// it opens.
class PageScaleFramesTest : public GraphicsFramesFixture {
protected:
    PageScaleFramesTest() : GraphicsFramesFixture(&RegisterPageTestClasses) {}
    void SetUp() override
    {
        GraphicsFramesFixture::SetUp();
        // The temporary folder and SYSLIB have to exist before WriteIni(), which creates
        // KOLVEX.INI in the folder and names SYSLIB as the system path.
        ASSERT_TRUE(Folder.isValid());
        SysLib = Folder.filePath(QStringLiteral("SYSLIB"));
        ASSERT_TRUE(QDir().mkpath(SysLib));
        WriteIni(true);
        Document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        // Params is borrowed from Document and is valid only until TearDown() resets it.
        Params = Document->GetGraphicPage()->PageParams();
        ASSERT_NE(Params, nullptr);
    }
    // FramesAreRegisteredAtStart first checks the registrations made here, then empties the name
    // index and repeats them through the library's start step.
    void StartFrames() override { RegisterGraphicsPageFrames(); }
    void TearDown() override
    {
        // Set-up is undone backwards: the frame goes first because it can still refer to the
        // parameters inside Document, then the document, then the configuration, and the base
        // fixture last.
        delete Frame;
        Frame = nullptr;
        Document.reset();
        FreeProgramConfig();
        GraphicsFramesFixture::TearDown();
    }
    // KOLVEX.INI with the system folder and the edit lock off (editable) or on.
    void WriteIni(bool editable)
    {
        // The old configuration is freed first so that CreateProgramConfig() reads the file
        // written here. A test may therefore call this again halfway through to turn the lock on
        // or off; a frame already open follows only after another SetupEdits().
        FreeProgramConfig();
        QFile ini(Folder.filePath(QStringLiteral("KOLVEX.INI")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // SysLib has no trailing slash, so the format adds one. SysObjChange=1 means editable and
        // 0 means locked.
        ini.write(QStringLiteral("[System]\r\nSysPath=%1/\r\nSysObjChange=%2\r\n")
                      .arg(SysLib, editable ? QStringLiteral("1") : QStringLiteral("0"))
                      .toUtf8());
        // Closing writes out the buffered bytes, which must be on disk before the configuration is
        // read from the folder.
        ini.close();
        CreateProgramConfig(Folder.path());
    }
    QString SystemFile() const { return QDir(SysLib).filePath(QStringLiteral("PAPERSIZES.SYS")); }
    // PAPERSIZES.SYS with formats of the names and sizes (cm).
    void WriteSystemFile(const QList<std::tuple<QString, double, double>>& Formats)
    {
        // The list is built from nothing on each call and saved by the program's own class, so the
        // file afterwards holds just the given formats, in the given order and in the form the
        // frames read.
        TKOwned<TKClass_SystemPaperSizes> sizes = TK_Kolvex::CreateRoot<TKClass_SystemPaperSizes>();
        for (const auto& [name, width, height] : Formats)
            sizes->PaperSizes()->AddPaperSize(name, width, height);
        sizes->SaveKolvexClassToFile(SystemFile());
    }
    QStringList SystemFileNames()
    {
        // Loads the file into a new object, so the names show what was really saved and not what a
        // frame holds in memory. They come back in file order, which the tests compare too.
        TKOwned<TKClass_SystemPaperSizes> sizes = TK_Kolvex::CreateRoot<TKClass_SystemPaperSizes>();
        sizes->LoadKolvexClassFromFile(SystemFile(), true);
        QStringList names;
        for (qsizetype i = 0; i < sizes->PaperSizes()->Count(); ++i)
            names.append(sizes->PaperSizes()->PaperSize(i)->Name());
        return names;
    }
    void SetPaper(double width, double height, bool user = false, const QString& name = QString())
    {
        // Writes straight to the document's paper size, in centimetres, and is called before the
        // frame is opened, so the frame meets these values when it is filled.
        Params->PaperSize()->SetWidth(width);
        Params->PaperSize()->SetHeight(height);
        Params->PaperSize()->SetIsUserDefined(user);
        Params->PaperSize()->SetName(name);
    }
    // Opens a frame of the given type in Box and binds it to the object. The previous frame is
    // deleted first, so a pointer returned earlier is invalid after the next call; the new one is
    // kept in Frame for TearDown() to delete. The object is set before SetupEdits(), which fills
    // and enables the controls from it.
    template <class TFrame>
    TFrame* Open(TK_Kolvex* object)
    {
        delete Frame;
        auto* frame = new TFrame(Box);
        Frame = frame;
        frame->show();
        frame->SetPropertyClassObject(object, Handler.get());
        frame->SetupEdits();
        return frame;
    }
    static void Click(QAbstractButton* button)
    {
        // Check boxes and radio buttons react only on their indicator and label, and the middle of
        // a stretched one may be blank. A point 7 pixels from the left at half height hits the
        // indicator and also lies within an ordinary button.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
    }
    // Runs the trigger and waits until the driver has seen the number of dialogs.
    static void WaitForDialogs(const TModalDialogDriver& driver, qsizetype count)
    {
        // The caller must already have used the control, as this loop only polls. It gives up
        // silently after 100 rounds of 20 ms, about 2 seconds, so the callers check the number of
        // records themselves.
        for (int i = 0; i < 100 && driver.Records().size() < count; ++i)
            QTest::qWait(20);
        ProcessEvents();
    }
    // Runs the step once the driver's current action has returned, so that a message box the
    // step opens is the next dialog the driver finds.
    static void Later(QObject* context, std::function<void()> step)
    {
        // The timer is tied to context: if that object is destroyed before the event loop comes
        // round, the step is dropped instead of running on a dead widget.
        QTimer::singleShot(0, context, std::move(step));
    }
    // The refusal box: its button, then (after it closed) the step on the dialog left open.
    static void ExpectRefusal(TModalDialogDriver& driver, QObject* context, std::function<void()> after)
    {
        // context and after are captured by value because the handler runs long after this
        // function has returned. Whatever after itself captures by reference has to outlive the
        // dialog, which is why the tests pass locals declared outside the handlers.
        driver.Expect([context, after](QWidget* dialog, const TModalDialogRecord& record) {
            TModalDialogDriver::ClickButton(dialog, record.Buttons.value(0));
            Later(context, after);
        });
    }
    static void ClickFirstButton(TModalDialogDriver& driver)
    {
        // For boxes that need no further step on the dialog beneath them.
        driver.Expect([](QWidget* dialog, const TModalDialogRecord& record) {
            TModalDialogDriver::ClickButton(dialog, record.Buttons.value(0));
        });
    }

    // QTemporaryDir deletes the folder and its contents when the fixture is destroyed, which is
    // after TearDown() has freed the configuration.
    QTemporaryDir Folder;
    QString SysLib;
    TKOwned<TKClass_Graphic> Document;
    TKClass_PageParams* Params = nullptr;
    // The frame opened last, or null. It is deleted explicitly by Open() and TearDown() although
    // Box is its parent; a deleted Qt child removes itself from its parent, so it is not deleted
    // twice.
    TK3PropertyFrame* Frame = nullptr;
};

TEST_F(PageScaleFramesTest, FramesAreRegisteredAtStart)
{
    FrameRegistrationFixture::ExpectFramesRegistered(
        {
            {"TKClass_PageParams", FrameClassOf<TKFRM_PageParams>()},
            {"TKClass_PaperSize", FrameClassOf<TKFRM_PaperSize>()},
            {"TKClass_ScaleParams", FrameClassOf<TKFRM_ScaleParams>()},
            {"TKClass_GraphicExtConfig", FrameClassOf<TKFRM_GraphicExtConfig>()},
            {"TKClass_GraphicLayoutOverviewConfig", FrameClassOf<TKFRM_GraphicLayoutOverviewConfig>()},
            {"TKClass_ScaleBar", FrameClassOf<TKFRM_ScaleBar>()},
        },
        {});
    // The library's start step does it.
    ResetFrameNameIndex();
    // Proves that the index is really empty, so the names found at the end can come only from the
    // start step.
    ASSERT_EQ(FindFrameClassByName(QStringLiteral("TKFRM_PageParams")), nullptr);
    TKStartupSteps steps;
    RegisterGraphicsWindowStartupSteps(steps);
    // Only the step with this name is run. If it were renamed, nothing would be registered and
    // each lookup below would fail.
    for (const TKStartupStep* step : steps.Steps()) {
        if (step->Name == QStringLiteral("graphics page and scale frames"))
            step->Start();
    }
    for (const char* name :
         {"TKFRM_PageParams", "TKFRM_PaperSize", "TKFRM_ScaleParams", "TKFRM_ScaleBar", "TKFRM_GraphicSelector"})
        EXPECT_NE(FindFrameClassByName(QString::fromLatin1(name)), nullptr) << name;
}

// The size dialog refuses a side outside 5 to 1000 cm with 1054 and stays open; the limits pass.
TEST_F(PageScaleFramesTest, SizeDialogRefusesSidesOutsideTheRange)
{
    struct TCase {
        const char* Width;
        const char* Height;
        bool Refused;
    };
    // The refused cases put one side just beyond a limit and leave the other valid, so a refusal
    // can be traced to a single field. The accepted ones use both limits themselves, once each way
    // round.
    const TCase cases[] = {{"4.99", "20", true},   {"1000.01", "20", true}, {"20", "4.99", true},
                           {"20", "1000.01", true}, {"5", "1000", false},    {"1000", "5", false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Width) + " x " + c.Height);
        TModalDialogDriver driver;
        bool stayedOpen = false;
        bool focusOnField = false;
        const double width = QString::fromLatin1(c.Width).toDouble();
        // Chooses the field that receives the typing and the Enter key: the one at fault, or the
        // width when both are valid. For 20 x 4.99 the width is in range and the case is refused,
        // so this is false and the height is used.
        const bool widthFocus = width < 5 || width > 1000 || !c.Refused;
        TGRF_PageSizes* shown = nullptr;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* sizes = qobject_cast<TGRF_PageSizes*>(dialog);
            ASSERT_NE(sizes, nullptr);
            shown = sizes;
            EXPECT_TRUE(sizes->windowFlags().testFlag(Qt::FramelessWindowHint));
            // The user types into the focused field and presses Enter there; the other field
            // holds its value already (leaving a spin edit would bound what it holds).
            TKolvexSpinEdit* focused = widthFocus ? sizes->REX : sizes->REY;
            TKolvexSpinEdit* other = widthFocus ? sizes->REY : sizes->REX;
            // Recorded here because typing and closing follow; it is checked after the dialog has
            // returned.
            focusOnField = sizes->focusWidget() == focused;
            other->setText(QString::fromLatin1(widthFocus ? c.Height : c.Width));
            QTest::keyClicks(focused, QString::fromLatin1(widthFocus ? c.Width : c.Height));
            // Enter on a bad value opens the refusal box from within the key event. Sent directly,
            // it would keep this handler from returning, and the driver could not take the box as
            // its next dialog.
            Later(sizes, [focused] { QTest::keyClick(focused, Qt::Key_Return); });
        });
        if (c.Refused) {
            // The size dialog is still running after the refusal, so this step has to cancel it;
            // otherwise ExecutePageSizesDialog() would not return.
            ExpectRefusal(driver, Box, [&] {
                stayedOpen = shown && shown->isVisible();
                if (stayedOpen)
                    Click(shown->BTCancel);
            });
        }
        // Sides go in and out as whole hundredths of a centimetre: 2100 x 2970 is 21 x 29.7 cm,
        // and a typed 1000 comes back as 100000.
        qint32 x = 2100, y = 2970;
        // The fourth argument names the field that has the focus at the start, 1 for the width and
        // 2 for the height.
        const bool changed = ExecutePageSizesDialog(Box, x, y, widthFocus ? 1 : 2, QPoint(100, 100));
        EXPECT_TRUE(focusOnField);
        EXPECT_EQ(stayedOpen, c.Refused);
        EXPECT_EQ(changed, !c.Refused);
        if (c.Refused) {
            ASSERT_EQ(driver.Records().size(), 2);
            // Line feeds are taken out of the shown text so that the way the box wraps it does not
            // matter. The other refusal checks do the same.
            EXPECT_EQ(QString(driver.Records()[1].Text).remove(u'\n'), M(1054));
            EXPECT_EQ(driver.Records()[1].Title, M(1635));
            EXPECT_EQ(x, 2100);
        } else {
            EXPECT_EQ(x, qint32(QString::fromLatin1(c.Width).toDouble() * 100));
            EXPECT_EQ(y, qint32(QString::fromLatin1(c.Height).toDouble() * 100));
        }
    }
    // Confirming the values as they are reports no change.
    TModalDialogDriver driver;
    // The result tells whether the size changed, not whether the dialog was confirmed, so Enter on
    // untouched values gives false.
    driver.ExpectKey(Qt::Key_Return);
    qint32 x = 2100, y = 2970;
    EXPECT_FALSE(ExecutePageSizesDialog(Box, x, y, 1, QPoint(100, 100)));
    EXPECT_EQ(driver.Records().size(), 1);
}

TEST_F(PageScaleFramesTest, LandscapeStandardSizeSelectsItsFormat)
{
    // A4 lying on its side. The entry has to be found with the sides exchanged, and filling the
    // frame also writes the found name into the model.
    SetPaper(29.7, 21);
    auto* frame = Open<TKFRM_PageParams>(Params);
    EXPECT_EQ(frame->ddl_PaperSizes->currentText(), QStringLiteral("A4"));
    EXPECT_EQ(Params->PaperSize()->Name(), QStringLiteral("A4"));
    EXPECT_TRUE(frame->rb_Landscape->isChecked());
    EXPECT_EQ(frame->EDX->text(), QStringLiteral("29.70"));
    EXPECT_FALSE(frame->cbx_UserDefined->isChecked());
    EXPECT_TRUE(frame->ddl_PaperSizes->isEnabled());
    EXPECT_FALSE(frame->EDX->isEnabled());
    // Kept in hundredths of a centimetre: 29.7 cm gives 2970.
    EXPECT_EQ(Params->OldPageSizeX, 2970);
    EXPECT_TRUE(TakeCodes().isEmpty()) << "filling posts nothing";

    // Another format keeps the orientation of the buttons; portrait swaps the sides.
    const int a3 = frame->ddl_PaperSizes->findText(QStringLiteral("A3"));
    // An index of 0 would not do, because the entry before A3 is selected first.
    ASSERT_GT(a3, 0);
    // Placing the list one entry above A3 and pressing Down makes the change a user's choice. The
    // single 263 below shows that the step made by code posted nothing of its own.
    frame->ddl_PaperSizes->setCurrentIndex(a3 - 1);
    frame->ddl_PaperSizes->setFocus();
    QTest::keyClick(frame->ddl_PaperSizes, Qt::Key_Down);
    ASSERT_EQ(frame->ddl_PaperSizes->currentText(), QStringLiteral("A3"));
    // A3 is 29.7 x 42 cm; with landscape still checked the longer side becomes the width.
    EXPECT_DOUBLE_EQ(Params->PaperSize()->Width(), 42);
    EXPECT_DOUBLE_EQ(Params->PaperSize()->Height(), 29.7);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{263});
    Click(frame->rb_Portrait);
    EXPECT_DOUBLE_EQ(Params->PaperSize()->Width(), 29.7);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{263});
    Click(frame->rb_Portrait);
    EXPECT_TRUE(TakeCodes().isEmpty()) << "the same orientation changes nothing";
}

// A confirmed size matching no entry becomes "User-defined" and removes the quick settings of
// that name; one equal to a listed format clears the flag.
TEST_F(PageScaleFramesTest, UserDefinedSizeFromTheSizeDialog)
{
    SetPaper(30, 40, true, QStringLiteral("Poster"));
    TKClass_PaperSizes* quick = Params->PaperSizes();
    // Two entries of the user-defined name stand on either side of "Kept". Both have to go, so a
    // removal that stops at the first match, or one that clears the whole list, fails the count
    // below.
    quick->AddPaperSize(M(1219), 50, 60);
    quick->AddPaperSize(QStringLiteral("Kept"), 70, 80);
    quick->AddPaperSize(M(1219), 33, 44);
    auto* frame = Open<TKFRM_PageParams>(Params);
    ASSERT_TRUE(frame->cbx_UserDefined->isChecked());
    EXPECT_FALSE(frame->ddl_PaperSizes->isEnabled());
    ASSERT_TRUE(frame->EDX->isEnabled());

    // Opens the size dialog by entering the width field, types both sides and confirms. The dialog
    // is started by the focus arriving there, so each call first moves the focus elsewhere;
    // setting it on a field that already has it would trigger nothing.
    const auto typeSize = [&](const QString& width, const QString& height) {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* sizes = qobject_cast<TGRF_PageSizes*>(dialog);
            ASSERT_NE(sizes, nullptr);
            EXPECT_EQ(sizes->focusWidget(), sizes->REX);
            GraphicsFramesFixture::TypeInto(sizes->REX, width);
            GraphicsFramesFixture::TypeInto(sizes->REY, height);
            Click(sizes->BTOK);
        });
        // Entering the width field from elsewhere in the frame, its window active again.
        Window->activateWindow();
        // Focus events reach a widget only in the active window, and the dialog of the previous
        // call may have taken the activation away.
        EXPECT_TRUE(QTest::qWaitForWindowActive(Window.get()));
        frame->cbx_AsQuicksetting->setFocus(Qt::TabFocusReason);
        ProcessEvents();
        frame->EDX->setFocus(Qt::MouseFocusReason);
        WaitForDialogs(driver, 1);
        EXPECT_EQ(driver.Records().size(), 1);
    };
    // 31 x 45.5 equals no listed format, so the size stays user-defined and takes the name of
    // message 1219.
    typeSize(QStringLiteral("31"), QStringLiteral("45.5"));
    EXPECT_DOUBLE_EQ(Params->PaperSize()->Width(), 31);
    EXPECT_DOUBLE_EQ(Params->PaperSize()->Height(), 45.5);
    EXPECT_TRUE(Params->PaperSize()->IsUserDefined());
    EXPECT_EQ(Params->PaperSize()->Name(), M(1219));
    ASSERT_EQ(quick->Count(), 1);
    EXPECT_EQ(quick->PaperSize(0)->Name(), QStringLiteral("Kept"));
    EXPECT_EQ(TakeCodes(), QList<qintptr>{263});
    EXPECT_EQ(frame->EDY->text(), QStringLiteral("45.50"));

    // 21 x 29.7 is the listed A4, which ends the user-defined state and brings the list back into
    // use.
    typeSize(QStringLiteral("21"), QStringLiteral("29.7"));
    EXPECT_FALSE(Params->PaperSize()->IsUserDefined());
    EXPECT_EQ(Params->PaperSize()->Name(), QStringLiteral("A4")) << "the refill names the matching entry";
    EXPECT_EQ(frame->ddl_PaperSizes->currentText(), QStringLiteral("A4"));
    EXPECT_EQ(TakeCodes(), QList<qintptr>{263});
}

TEST_F(PageScaleFramesTest, QuickSettingReleaseAddsTheSizeOnce)
{
    SetPaper(21, 29.7, false, QStringLiteral("A4"));
    auto* frame = Open<TKFRM_PageParams>(Params);
    ASSERT_EQ(Params->PaperSizes()->Count(), 0);
    Click(frame->cbx_AsQuicksetting);
    EXPECT_TRUE(Params->AllowQuickConfig());
    ASSERT_EQ(Params->PaperSizes()->Count(), 1);
    // The key joins both sides in thousandths of a centimetre: 21 becomes 21000 and 29.7 becomes
    // 29700.
    EXPECT_EQ(Params->PaperSizes()->PaperSize(0)->Ident(), QStringLiteral("21000+29700"));
    EXPECT_EQ(TakeCodes(), QList<qintptr>{293});
    // The first click switches the quick setting off and the second switches it on again. Each
    // posts its own 293, yet the second finds the key already present and adds no entry.
    Click(frame->cbx_AsQuicksetting);
    Click(frame->cbx_AsQuicksetting);
    EXPECT_EQ(Params->PaperSizes()->Count(), 1) << "a size of the same key is only marked";
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{293, 293}));
}

TEST_F(PageScaleFramesTest, SaveFormatIsDisabledWhileTheConfigurationIsLocked)
{
    SetPaper(30, 40, true);
    // The lock is written before the frame is opened, so the first filling already has to respect
    // it.
    WriteIni(false);
    auto* frame = Open<TKFRM_PageParams>(Params);
    EXPECT_TRUE(TKFRM_PageParams::SystemConfigLocked());
    EXPECT_FALSE(frame->btn_AddToSystem->isEnabled());
    EXPECT_EQ(frame->btn_AddToSystem->toolTip(), M(8689));
    EXPECT_TRUE(frame->EDX->isEnabled()) << "the size itself can still be edited";
    WriteIni(true);
    // The open frame takes up the changed configuration when its controls are set up again; it
    // need not be reopened.
    frame->SetupEdits();
    EXPECT_TRUE(frame->btn_AddToSystem->isEnabled());
    EXPECT_TRUE(frame->btn_AddToSystem->toolTip().isEmpty());
}

// Saving re-reads PAPERSIZES.SYS, so a format another user saved meanwhile is kept; a name in
// use (in the list or in the file, in any letter case) is refused with 1036.
TEST_F(PageScaleFramesTest, SaveFormatKeepsFormatsOthersSaved)
{
    SetPaper(30, 40, true);
    WriteSystemFile({{QStringLiteral("Site sheet"), 50, 70}});
    auto* frame = Open<TKFRM_PageParams>(Params);
    // Another user saves a format after the frame was filled.
    WriteSystemFile({{QStringLiteral("Site sheet"), 50, 70}, {QStringLiteral("Plan roll"), 90, 300}});

    // Saves the current size under the given name and returns the driver's records. They are
    // returned by value because the driver ends with the call. For a refused name the answer to
    // the box is queued before the click, as the box follows the name dialog at once.
    const auto save = [&](const QString& name, bool refused) {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* edit = dialog->findChild<TKolvexEdit*>();
            ASSERT_NE(edit, nullptr);
            GraphicsFramesFixture::TypeInto(edit, name);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        if (refused)
            ClickFirstButton(driver);
        Click(frame->btn_AddToSystem);
        WaitForDialogs(driver, refused ? 2 : 1);
        return driver.Records();
    };
    // "a4" clashes with a format of the list. "PLAN ROLL" clashes only with the entry written
    // after the frame was filled, so refusing it needs a fresh look at the file.
    for (const QString& used : {QStringLiteral("a4"), QStringLiteral("PLAN ROLL")}) {
        SCOPED_TRACE(used.toStdString());
        const QList<TModalDialogRecord> records = save(used, true);
        ASSERT_EQ(records.size(), 2);
        // The message carries the name as typed, "PLAN ROLL", and not the spelling stored in the
        // file.
        EXPECT_EQ(QString(records[1].Text).remove(u'\n'), M(1036).replace(QStringLiteral("%s"), used));
        EXPECT_EQ(records[1].Title, M(8675));
        // A refused name must leave the file with its two formats in their old order.
        EXPECT_EQ(SystemFileNames(), (QStringList{QStringLiteral("Site sheet"), QStringLiteral("Plan roll")}));
    }
    // One record means that no refusal box appeared. The blanks after the name are cut off before
    // it is saved, and the format goes to the end of the file.
    ASSERT_EQ(save(QStringLiteral("Poster  "), false).size(), 1);
    EXPECT_EQ(SystemFileNames(),
              (QStringList{QStringLiteral("Site sheet"), QStringLiteral("Plan roll"), QStringLiteral("Poster")}));
    // (The installation's list is not loaded in this fixture, so the refilled working list holds
    // the saved format as the document's own.)
    EXPECT_EQ(Params->PaperSize()->Name(), QStringLiteral("Poster"));
    EXPECT_NE(frame->ddl_PaperSizes->findText(QStringLiteral("Poster")), -1);
    EXPECT_TRUE(TakeCodes().isEmpty()) << "saving a format posts nothing";
}

// A PAPERSIZES.SYS that cannot be read is neither overwritten nor extended.
TEST_F(PageScaleFramesTest, SaveFormatLeavesADamagedFileAsItWas)
{
    SetPaper(30, 40, true);
    QFile file(SystemFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Any bytes that do not load as a paper list will do; they are kept so that the file can be
    // compared byte for byte afterwards.
    const QByteArray damaged("not a paper list");
    file.write(damaged);
    // Closed so that the frame reads the complete contents and the same QFile can be opened again
    // for reading at the end.
    file.close();
    auto* frame = Open<TKFRM_PageParams>(Params);
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* edit = dialog->findChild<TKolvexEdit*>();
        ASSERT_NE(edit, nullptr);
        GraphicsFramesFixture::TypeInto(edit, QStringLiteral("Poster"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    // The name itself is acceptable, so the second dialog is the error box about the file, as its
    // icon confirms.
    ClickFirstButton(driver);
    Click(frame->btn_AddToSystem);
    WaitForDialogs(driver, 2);
    ASSERT_EQ(driver.Records().size(), 2);
    EXPECT_EQ(driver.Records()[1].Icon, QStringLiteral("error"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
    EXPECT_TRUE(Params->PaperSize()->IsUserDefined()) << "the document's size is left as it was";
}

// The model holds centimetres whatever unit is shown.
TEST_F(PageScaleFramesTest, PaperSizeFrameKeepsCentimetresInTheModel)
{
    TKOwned<TKClass_PaperSize> size = TK_Kolvex::CreateRoot<TKClass_PaperSize>();
    size->SetName(QStringLiteral("Poster"));
    // 25.4 and 50.8 cm are exactly 10 and 20 inches, which makes the texts after switching units
    // easy to check.
    size->SetWidth(25.4);
    size->SetHeight(50.8);
    auto* frame = Open<TKFRM_PaperSize>(size.get());
    EXPECT_TRUE(frame->rbt_Metric->isChecked());
    // Centimetres are shown with one decimal, inches with two.
    EXPECT_EQ(frame->tbx_Width->text(), QStringLiteral("25.4"));
    EXPECT_DOUBLE_EQ(frame->tbx_Width->MinValue(), 5);
    EXPECT_DOUBLE_EQ(frame->tbx_Width->MaxValue(), 1000);

    Click(frame->rbt_Us);
    EXPECT_TRUE(frame->ShowsInches());
    EXPECT_EQ(frame->tbx_Width->text(), QStringLiteral("10.00"));
    EXPECT_EQ(frame->tbx_Height->text(), QStringLiteral("20.00"));
    // The limits follow the unit shown: 1000 cm / 2.54 is about 393.70 inches.
    EXPECT_NEAR(frame->tbx_Width->MaxValue(), 393.70, 0.01);
    EXPECT_DOUBLE_EQ(size->Width(), 25.4) << "showing inches changes no value";
    GraphicsFramesFixture::TypeInto(frame->tbx_Width, QStringLiteral("12"));
    // 12 inches times 2.54 gives 30.48 cm.
    EXPECT_NEAR(size->Width(), 30.48, 1e-9) << "typed inches are stored as centimetres";
    EXPECT_TRUE(frame->FrameIsValid(false));
    EXPECT_NEAR(size->Width(), 30.48, 1e-9) << "leaving in inch mode converts nothing again";
    Click(frame->rbt_Metric);
    // Only the display is rounded, from 30.48 to 30.5.
    EXPECT_EQ(frame->tbx_Width->text(), QStringLiteral("30.5"));
    EXPECT_DOUBLE_EQ(size->Height(), 50.8);
    EXPECT_TRUE(TakeCodes().isEmpty()) << "sizes post nothing";

    GraphicsFramesFixture::TypeInto(frame->tbx_Name, QStringLiteral("Roll"));
    EXPECT_EQ(size->Name(), QStringLiteral("Roll"));
    const QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    // Typing may post the code more than once. The list is compared with one of its own length
    // filled with 208, which leaves the number open but admits no other code; later tests use the
    // same comparison.
    EXPECT_EQ(codes, QList<qintptr>(codes.size(), 208));
}

TEST_F(PageScaleFramesTest, ScaleBarFrameBindsByIndexWithinTheByteRange)
{
    TKOwned<TKClass_ScaleBar> bar = TK_Kolvex::CreateRoot<TKClass_ScaleBar>();
    bar->SetDividers(6);
    // The second radio button stands for right alignment, and the first, clicked further down, for
    // left.
    bar->SetAlignment(taRightJustify);
    auto* frame = Open<TKFRM_ScaleBar>(bar.get());
    EXPECT_EQ(frame->ED_DividerCount->text(), QStringLiteral("6"));
    EXPECT_TRUE(frame->RB2->isChecked());
    EXPECT_TRUE(TakeCodes().isEmpty());
    const struct {
        const char* Typed;
        int Stored;
    } cases[] = {{"3", 4}, {"4", 4}, {"12", 12}, {"255", 255}, {"300", 255}};
    // A typed 3 is raised to the lower bound of 4, and 300 is cut to 255, the largest value a byte
    // can hold. 4 and 255 themselves pass unchanged.
    for (const auto& c : cases) {
        GraphicsFramesFixture::TypeInto(frame->ED_DividerCount, QString::fromLatin1(c.Typed));
        EXPECT_EQ(bar->Dividers(), c.Stored) << c.Typed;
    }
    // Takes the focus out of the divider field, so anything posted on leaving it is collected here
    // and the 202 of the alignment click later stands alone.
    Tree->setFocus();
    const QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes, QList<qintptr>(codes.size(), 201));
    Click(frame->RB1);
    EXPECT_EQ(bar->Alignment(), taLeftJustify);
    EXPECT_EQ(bar->UnitText(), QStringLiteral("m")) << "the map units are not the frame's";
    EXPECT_EQ(TakeCodes(), QList<qintptr>{202});
}

TEST_F(PageScaleFramesTest, ScaleFrameEnablingFollowsFieldFitAndBreaks)
{
    TKOwned<TKClass_ScaleParams> scale = TK_Kolvex::CreateRoot<TKClass_ScaleParams>();
    scale->SetAutoRange(false);
    auto* frame = Open<TKFRM_ScaleParams>(scale.get());
    EXPECT_EQ(frame->REScale->text(), QStringLiteral("100"));
    EXPECT_TRUE(frame->REScale->isEnabled());
    EXPECT_DOUBLE_EQ(frame->REScale->Increment(), 10);

    // A scale field disables the scale options whatever the others say.
    frame->CBHeadFields->setEditText(QStringLiteral("  SCALE  "));
    // The blanks around the typed field name are not stored.
    EXPECT_EQ(scale->ScaleField(), QStringLiteral("SCALE"));
    EXPECT_FALSE(frame->REScale->isEnabled());
    EXPECT_FALSE(frame->CBAutoScale->isEnabled());
    EXPECT_FALSE(frame->CBFitToPage->isEnabled());
    // With the field cleared the options come back, which shows that they were disabled by the
    // scale field and by nothing else.
    frame->CBHeadFields->setEditText(QString());
    EXPECT_TRUE(frame->CBFitToPage->isEnabled());
    // Throws away the codes posted so far, so the check further down covers only the clicks on the
    // check boxes.
    TakeCodes();

    Click(frame->CBFitToPage);
    EXPECT_TRUE(scale->FitToPage());
    EXPECT_FALSE(frame->REScale->isEnabled());
    // Undoes the fit, so that the next block starts from enabled options.
    Click(frame->CBFitToPage);

    // Automatic breaks exclude user-defined ones and the scale options.
    Click(frame->CBAutoBreak);
    EXPECT_TRUE(scale->AutoBreak());
    EXPECT_FALSE(frame->CBUserBreak->isEnabled());
    EXPECT_FALSE(frame->CBAutoScale->isEnabled());
    Click(frame->CBAutoBreak);
    EXPECT_TRUE(frame->CBUserBreak->isEnabled());
    const QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes, QList<qintptr>(codes.size(), 206));

    // "m/ft" steps the scale by 1.
    frame->CBUFactor->setCurrentIndex(3);
    EXPECT_EQ(scale->ScaleUnitFactor(), scuf_mft);
    EXPECT_DOUBLE_EQ(frame->REScale->Increment(), 1);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{206});
    GraphicsFramesFixture::TypeInto(frame->REScale, QStringLiteral("250"));
    EXPECT_EQ(scale->Scale(), 250u);
}

// Checking "User-defined" opens the page-break dialog; cancelling it without a stored depth
// switches the break off again, a confirmed depth disables "automatically optimize".
TEST_F(PageScaleFramesTest, UserPageBreakThroughItsDialog)
{
    TKOwned<TKClass_ScaleParams> scale = TK_Kolvex::CreateRoot<TKClass_ScaleParams>();
    auto* frame = Open<TKFRM_ScaleParams>(scale.get());
    {
        // Each round has its own driver, so its records start again from 0.
        TModalDialogDriver driver;
        driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
            auto* wrap = qobject_cast<TFRMDLG_PageWrap*>(dialog);
            ASSERT_NE(wrap, nullptr);
            // The dialog opens with the break already switched on, because the click that led here
            // asked for one.
            EXPECT_TRUE(wrap->CBWrap->isChecked());
            Click(wrap->BTCancel);
        });
        Click(frame->CBUserBreak);
        WaitForDialogs(driver, 1);
        ASSERT_EQ(driver.Records().size(), 1);
    }
    // Cancelling has to restore all of it: the model flag, the check box, the locked depth field
    // and the access to automatic breaks.
    EXPECT_FALSE(scale->UserBreak());
    EXPECT_FALSE(frame->CBUserBreak->isChecked());
    EXPECT_FALSE(frame->REBreak->isEnabled());
    EXPECT_TRUE(frame->CBAutoBreak->isEnabled());
    // Codes of the cancelled round are dropped so that the next check counts only the confirmed
    // one.
    TakeCodes();
    {
        TModalDialogDriver driver;
        TFRMDLG_PageWrap* shown = nullptr;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            shown = qobject_cast<TFRMDLG_PageWrap*>(dialog);
            ASSERT_NE(shown, nullptr);
            GraphicsFramesFixture::TypeInto(shown->REBei, QStringLiteral("0"));
            // OK with a depth of 0 opens the refusal box, so the click waits until this handler
            // has returned and the driver is free to take the box.
            Later(shown, [&] { Click(shown->BTOK); });
        });
        // After the refusal the same dialog is corrected to 12.5 and confirmed, so only two
        // dialogs are recorded in all.
        ExpectRefusal(driver, Box, [&] {
            ASSERT_TRUE(shown->isVisible()) << "a break at 0 is refused";
            GraphicsFramesFixture::TypeInto(shown->REBei, QStringLiteral("12.5"));
            Click(shown->BTOK);
        });
        Click(frame->CBUserBreak);
        WaitForDialogs(driver, 2);
        ASSERT_EQ(driver.Records().size(), 2);
        EXPECT_EQ(QString(driver.Records()[1].Text).remove(u'\n'), M(2603));
    }
    EXPECT_TRUE(scale->UserBreak());
    EXPECT_DOUBLE_EQ(scale->UserBreakBy(), 12.5);
    EXPECT_EQ(frame->REBreak->text(), QStringLiteral("12.50"));
    EXPECT_FALSE(frame->CBAutoBreak->isEnabled());
    // One code for the whole round: neither the refused 0 nor the correction posts anything extra.
    EXPECT_EQ(TakeCodes(), QList<qintptr>{206});
    // Switching the break off opens no dialog. It sets the stored depth back to 0 and makes the
    // automatic break available again.
    Click(frame->CBUserBreak);
    EXPECT_DOUBLE_EQ(scale->UserBreakBy(), 0);
    EXPECT_TRUE(frame->CBAutoBreak->isEnabled());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{206});
}

// "to" equal to "from" passes only with "automatic"; typing clears "automatic".
TEST_F(PageScaleFramesTest, RangeDialogNeedsToAboveFromUnlessAutomatic)
{
    struct TCase {
        const char* From;
        const char* To;
        bool Automatic;
        bool Refused;
    };
    // 5 to 5 and 5 to 4 are refused as a manual range, 5 to 5 passes once "automatic" is checked,
    // and 2 to 7.5 passes as typed.
    const TCase cases[] = {{"5", "5", false, true}, {"5", "4", false, true}, {"5", "5", true, false},
                           {"2", "7.5", false, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.From) + ".." + c.To + (c.Automatic ? " auto" : ""));
        TModalDialogDriver driver;
        bool autoCleared = false;
        TFRM_DLG_ScaleRange* shown = nullptr;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* range = qobject_cast<TFRM_DLG_ScaleRange*>(dialog);
            ASSERT_NE(range, nullptr);
            shown = range;
            GraphicsFramesFixture::TypeInto(range->REVon, QString::fromLatin1(c.From));
            GraphicsFramesFixture::TypeInto(range->REBis, QString::fromLatin1(c.To));
            // The dialog starts with "automatic" checked, so finding it clear here is the effect
            // of the typing alone. It has to be read before the automatic case checks it again.
            autoCleared = !range->CBAutoRange->isChecked();
            if (c.Automatic) {
                Click(range->CBAutoRange);
                // 8 is the last argument of ExecuteScaleRangeDialog() below and replaces the typed
                // 5 as soon as "automatic" is checked.
                EXPECT_EQ(range->REBis->text(), QStringLiteral("8.00")) << "the automatic end";
            }
            Later(range, [range] { Click(range->BTOK); });
        });
        if (c.Refused) {
            // The range dialog stays open behind the refusal box, so it has to be cancelled for
            // the call below to return.
            ExpectRefusal(driver, Box, [&] {
                EXPECT_TRUE(shown->isVisible());
                Click(shown->BTCancel);
            });
        }
        // These start values double as the expected result after a cancel, since the call may
        // change them only when it is confirmed.
        bool automatic = true;
        double from = 0, to = 8;
        const bool confirmed = ExecuteScaleRangeDialog(Box, automatic, from, to, 1, QPoint(50, 50), 8);
        EXPECT_TRUE(autoCleared);
        EXPECT_EQ(confirmed, !c.Refused);
        if (c.Refused) {
            ASSERT_EQ(driver.Records().size(), 2);
            EXPECT_EQ(QString(driver.Records()[1].Text).remove(u'\n'), M(1037));
            EXPECT_TRUE(automatic) << "cancelled: unchanged";
        } else if (!c.Automatic) {
            EXPECT_FALSE(automatic);
            EXPECT_DOUBLE_EQ(to, 7.5);
        } else {
            EXPECT_TRUE(automatic);
            // The typed 5 is dropped: an automatic range starts at 0.
            EXPECT_DOUBLE_EQ(from, 0);
        }
    }
}

// Entering "to" opens the range dialog; the frame stores the confirmed range and posts 207.
TEST_F(PageScaleFramesTest, ScaleFrameTakesTheRangeFromTheDialog)
{
    TKOwned<TKClass_ScaleParams> scale = TK_Kolvex::CreateRoot<TKClass_ScaleParams>();
    auto* frame = Open<TKFRM_ScaleParams>(scale.get());
    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* range = qobject_cast<TFRM_DLG_ScaleRange*>(dialog);
        ASSERT_NE(range, nullptr);
        // The dialog starts in the field that matches the one entered in the frame, here the end
        // of the range.
        EXPECT_EQ(range->focusWidget(), range->REBis);
        GraphicsFramesFixture::TypeInto(range->REVon, QStringLiteral("1"));
        GraphicsFramesFixture::TypeInto(range->REBis, QStringLiteral("9"));
        Click(range->BTOK);
    });
    // The focus alone opens the dialog; nothing is typed into the frame's own field.
    frame->REBis->setFocus(Qt::MouseFocusReason);
    WaitForDialogs(driver, 1);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_FALSE(scale->AutoRange());
    EXPECT_DOUBLE_EQ(scale->RangeFrom(), 1);
    EXPECT_DOUBLE_EQ(scale->RangeTo(), 9);
    EXPECT_FALSE(frame->CBAutoRange->isChecked());
    // The flag and both ends change together and post a single 207.
    EXPECT_EQ(TakeCodes(), QList<qintptr>{207});
    // Back to automatic: from 0, to the automatic end (no group above: 0).
    Click(frame->CBAutoRange);
    EXPECT_TRUE(scale->AutoRange());
    EXPECT_DOUBLE_EQ(scale->RangeFrom(), 0);
    EXPECT_DOUBLE_EQ(scale->RangeTo(), 0);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{207});
}

TEST_F(PageScaleFramesTest, ExtendedConfigurationSwitchesAndParameters)
{
    TKOwned<TKClass_GraphicExtConfig> config = TK_Kolvex::CreateRoot<TKClass_GraphicExtConfig>();
    // The parameter list has to exist as soon as the configuration is created, because the next
    // line writes into it.
    ASSERT_NE(config->GraphicExtParameters(), nullptr);
    // The model text uses CR LF, while the memo's plain text has LF alone, hence the different
    // strings here and below.
    config->GraphicExtParameters()->SetText(QStringLiteral("Width=3\r\nColour=red"));
    config->SetLayoutOverviewConfiguration(true);
    auto* frame = Open<TKFRM_GraphicExtConfig>(config.get());
    EXPECT_FALSE(frame->CBPortalFunctions->isChecked());
    EXPECT_TRUE(frame->CBLayoutOverviewConfig->isChecked());
    EXPECT_EQ(frame->EDParams->toPlainText(), QStringLiteral("Width=3\nColour=red"));
    EXPECT_TRUE(TakeCodes().isEmpty());

    Click(frame->CBPortalFunctions);
    EXPECT_TRUE(config->EnablePortalFunctions());
    // The two switches post different codes, 292 for the portal functions and 293 for the layout
    // overview.
    EXPECT_EQ(TakeCodes(), QList<qintptr>{292});
    Click(frame->CBLayoutOverviewConfig);
    EXPECT_FALSE(config->LayoutOverviewConfiguration());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{293});

    frame->EDParams->setFocus();
    frame->EDParams->selectAll();
    QTest::keyClick(frame->EDParams, Qt::Key_Delete);
    // Typed as two lines with blanks before the first and after the last; neither set of blanks
    // reaches the stored items.
    QTest::keyClicks(frame->EDParams, QStringLiteral("  Depth=5"));
    QTest::keyClick(frame->EDParams, Qt::Key_Return);
    QTest::keyClicks(frame->EDParams, QStringLiteral("Scale=100  "));
    EXPECT_EQ(config->GraphicExtParameters()->Count(), 2);
    EXPECT_EQ(config->GraphicExtParameters()->Items(0), QStringLiteral("Depth=5"));
    EXPECT_EQ(config->GraphicExtParameters()->Items(1), QStringLiteral("Scale=100"));
    const QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes, QList<qintptr>(codes.size(), 293));
}

// The overview's object condition is stored as typed, only the outer blanks removed.
TEST_F(PageScaleFramesTest, OverviewConditionIsStoredAsTyped)
{
    TKOwned<TKClass_GraphicLayoutOverviewConfig> config =
        TK_Kolvex::CreateRoot<TKClass_GraphicLayoutOverviewConfig>();
    config->SetObjectCondition(QStringLiteral("$DEPTH$ > 5"));
    auto* frame = Open<TKFRM_GraphicLayoutOverviewConfig>(config.get());
    EXPECT_EQ(frame->EDCondition->toPlainText(), QStringLiteral("$DEPTH$ > 5"));
    EXPECT_TRUE(TakeCodes().isEmpty());
    frame->EDCondition->setFocus();
    frame->EDCondition->selectAll();
    QTest::keyClick(frame->EDCondition, Qt::Key_Delete);
    // The double blanks around "and" and the one inside the quotes must survive, as only the ends
    // of the text are trimmed.
    QTest::keyClicks(frame->EDCondition, QStringLiteral("  $NAME$ = 'B 1'  and  $X$ > 2  "));
    EXPECT_EQ(config->ObjectCondition(), QStringLiteral("$NAME$ = 'B 1'  and  $X$ > 2"));
    const QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes, QList<qintptr>(codes.size(), 293));
}

// "Build..." opens the macro dialog in macro mode with the memo's text; OK puts the result in the
// memo, which stores it (293); Cancel changes nothing.
TEST_F(PageScaleFramesTest, OverviewConditionBuiltInTheMacroDialog)
{
    TKOwned<TKClass_GraphicLayoutOverviewConfig> config =
        TK_Kolvex::CreateRoot<TKClass_GraphicLayoutOverviewConfig>();
    config->SetObjectCondition(QStringLiteral("$DEPTH$ > 5"));
    auto* frame = Open<TKFRM_GraphicLayoutOverviewConfig>(config.get());
    EXPECT_EQ(frame->BTCreate->text(), M(3138) + QStringLiteral("..."));

    // One driver serves both rounds, so its record count runs on from 1 after the cancel to 2
    // after OK.
    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord& record) {
        EXPECT_EQ(record.Title, M(1941));
        auto* macro = qobject_cast<TKFRM_DLG_EditMakro*>(dialog);
        ASSERT_NE(macro, nullptr);
        EXPECT_EQ(macro->MacroType(), tedmt_makro);
        EXPECT_EQ(macro->Makro->toPlainText(), QStringLiteral("$DEPTH$ > 5"));
        QTest::mouseClick(macro->ButtonCancel, Qt::LeftButton);
    });
    // The dialog runs inside the click, which returns only after it has closed, so no waiting is
    // needed before the checks.
    Click(frame->BTCreate);
    EXPECT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(config->ObjectCondition(), QStringLiteral("$DEPTH$ > 5"));
    EXPECT_TRUE(TakeCodes().isEmpty()) << "cancelled";

    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* macro = qobject_cast<TKFRM_DLG_EditMakro*>(dialog);
        ASSERT_NE(macro, nullptr);
        // The text replaces the old condition completely, and its outer blanks are gone once the
        // memo has stored it.
        macro->Makro->setPlainText(QStringLiteral(" $DEPTH$ > 5 and $NAME$ = 'B 1' "));
        QTest::mouseClick(macro->ButtonOK, Qt::LeftButton);
    });
    Click(frame->BTCreate);
    EXPECT_EQ(driver.Records().size(), 2);
    EXPECT_EQ(config->ObjectCondition(), QStringLiteral("$DEPTH$ > 5 and $NAME$ = 'B 1'"));
    const QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes, QList<qintptr>(codes.size(), 293));
    // Confirms that neither round opened a dialog without a queued reaction.
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

// The layout overview's formats of a document: checked entries are the quick-setting list; a
// format only the document knows is offered for the installation's list.
TEST_F(PageScaleFramesTest, OfferedPaperFormatsFollowTheCheckList)
{
    SetPaper(21, 29.7, false, QStringLiteral("A4"));
    Params->SetAllowQuickConfig(true);
    // A4 is a standard format, whereas "Plotter" exists only in this document and is the entry
    // that brings up the warning.
    Params->PaperSizes()->AddPaperSize(QStringLiteral("A4"), 21, 29.7);
    Params->PaperSizes()->AddPaperSize(QStringLiteral("Plotter"), 90, 120);
    EXPECT_EQ(FrameClassRegistry()->FindClass(Params->PaperSizes(), nullptr),
              FrameClassOf<TKFRM_Graphic_PaperSizes>());
    // Written before the frame is opened; it does not contain "Plotter", so that format can still
    // be offered to the installation.
    WriteSystemFile({{QStringLiteral("Site sheet"), 50, 70}});
    auto* frame = Open<TKFRM_Graphic_PaperSizes>(Params->PaperSizes());
    // Finds a row by the name in its first column, or returns null. Each use searches again, so no
    // row pointer is kept across a change of the list.
    const auto node = [frame](const QString& name) -> TKolvexCxTreeListNode* {
        for (int i = 0; i < frame->TLSizes->topLevelItemCount(); ++i) {
            if (frame->TLSizes->TopNode(i)->Text(0) == name)
                return frame->TLSizes->TopNode(i);
        }
        return nullptr;
    };
    ASSERT_NE(node(QStringLiteral("Plotter")), nullptr);
    ASSERT_NE(node(QStringLiteral("A3")), nullptr);
    EXPECT_TRUE(node(QStringLiteral("Plotter"))->Checked());
    EXPECT_TRUE(node(QStringLiteral("A4"))->Checked());
    EXPECT_FALSE(node(QStringLiteral("A3"))->Checked());
    EXPECT_EQ(node(QStringLiteral("Plotter"))->Text(1), QStringLiteral("90.00"));
    EXPECT_TRUE(frame->PNWarning->isVisibleTo(frame)) << "a format only the document knows";
    EXPECT_TRUE(TakeCodes().isEmpty());

    // The new entry takes the place it has in the list shown, before A4, and is not appended
    // behind "Plotter".
    node(QStringLiteral("A3"))->SetChecked(true);
    QStringList offered;
    for (qsizetype i = 0; i < Params->PaperSizes()->Count(); ++i)
        offered.append(Params->PaperSizes()->PaperSize(i)->Name());
    EXPECT_EQ(offered, (QStringList{QStringLiteral("A3"), QStringLiteral("A4"), QStringLiteral("Plotter")}))
        << "in working-list order";
    EXPECT_EQ(TakeCodes(), QList<qintptr>{293});
    for (const QString& name : {QStringLiteral("A3"), QStringLiteral("A4"), QStringLiteral("Plotter")})
        node(name)->SetChecked(false);
    // Clearing the last check leaves an empty list, and each of the three changes posts its own
    // code.
    EXPECT_EQ(Params->PaperSizes()->Count(), 0);
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{293, 293, 293}));

    // "Plotter" is no longer checked by now but is still saved: the button works on the formats
    // the installation lacks, not on the checked ones. The entry already in the file is kept in
    // front of it.
    Click(frame->btn_Warning);
    EXPECT_EQ(SystemFileNames(), (QStringList{QStringLiteral("Site sheet"), QStringLiteral("Plotter")}));
    WriteIni(false);
    frame->SetupEdits();
    EXPECT_FALSE(frame->btn_Warning->isEnabled()) << "locked configuration";
}

} // namespace
} // namespace PageScaleFrames_test
