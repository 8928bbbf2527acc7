// The depth scale's frames in a property pane: the axis frame's enabling rules, the direction
// clearing a user range, the cross section's heights, the range popup opened from the check
// box and the range fields, the spins held to their ranges, and the view and label frames.
#include "graphics/depthscale/frames/GraphicsDepthScaleFrames.h"
#include "graphics/depthscale/frames/TKFRM_DepthScaleAxis.h"
#include "graphics/depthscale/frames/TKFRM_DepthScaleGraphic.h"
#include "graphics/depthscale/frames/TKFRM_DepthScaleText.h"

#include "config/ClassIDRegistry.h"
#include "core/messages/MessageText.h"
#include "graphics/depthscale/GraphicsDepthScaleStart.h"
#include "graphics/depthscale/TK_DepthScale.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtCore/QLocale>
#include <QtCore/QScopeGuard>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DepthScaleFrames_test {
namespace {

// Passed to the fixture's constructor as a function pointer. It covers the stream, primitive,
// document and depth scale classes that the tests work with, the depth scale's own coming last.
void RegisterDepthScaleFramesTestClasses()
{
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
    RegisterGraphicsDepthScaleClasses();
}

// The heights a section would give: from 104.5 down to 92.
bool TestSectionHeights(const TK_Kolvex*, double& MinNN, double& MaxNN)
{
    // The low height goes into MinNN and the high one into MaxNN. The axis takes them the other
    // way round: its range runs from MaxNN to MinNN, so 104.5 ends up in RangeFrom and 92 in
    // RangeTo.
    MinNN = 92;
    MaxNN = 104.5;
    return true;
}

class DepthScaleFramesTest : public GraphicsFramesFixture {
protected:
    DepthScaleFramesTest() : GraphicsFramesFixture(&RegisterDepthScaleFramesTestClasses) {}
    void StartFrames() override { StartGraphicsDepthScaleFrames(); }
    void SetUp() override
    {
        GraphicsFramesFixture::SetUp();
        // A default-constructed QLocale is a copy of the current default, so it must be read
        // before the next line replaces it. The C locale fixes the decimal point: expected texts
        // such as "104.500" and typed ones such as "12.5" would otherwise depend on the machine's
        // settings.
        FPrevious = QLocale();
        QLocale::setDefault(QLocale::c());
        Scale = static_cast<TKClass_DepthScale*>(Keep(TK_Kolvex::CreateRoot<TKClass_DepthScale>()));
        Axis = Scale->Axis();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use Axis
        // without checking it again. TearDown still runs.
        ASSERT_NE(Axis, nullptr);
    }
    void TearDown() override
    {
        // The installed function outlives a single test. Left in place, it would make the section
        // panel appear in a later test that expects it hidden.
        InstallDepthScaleSectionHeights(nullptr);
        QLocale::setDefault(FPrevious);
        // Detaches the handler from the depth scale before the base class clears up.
        Handler->SetPropertyObject(nullptr);
        GraphicsFramesFixture::TearDown();
    }
    // Tests that set values directly on the axis call this again afterwards, so that the frame
    // they examine was opened on the current values.
    TKFRM_DepthScaleAxis* OpenAxis() { return OpenFrame<TKFRM_DepthScaleAxis>(Scale, Axis); }
    // Searches by object name below the given dialog. The popup's edits have the same names as the
    // frame's own range fields, so the search has to start at the dialog to reach the right pair.
    static TKolvexSpinEdit* RangeEdit(QWidget* dialog, const char* name)
    {
        return dialog->findChild<TKolvexSpinEdit*>(QString::fromLatin1(name));
    }
    // For steps that may report more than once, such as typing: at least one code must have
    // arrived and each must equal Code. Where the number of reports matters, the tests compare the
    // whole list instead. The ASSERT leaves only this helper, not the calling test.
    void ExpectOnly(qintptr Code)
    {
        const QList<qintptr> codes = TakeCodes();
        ASSERT_FALSE(codes.isEmpty()) << Code;
        for (qintptr code : codes)
            EXPECT_EQ(code, Code);
    }

    TKClass_DepthScale* Scale = nullptr;
    TKClass_DepthScaleAxis* Axis = nullptr;
    QLocale FPrevious;
};

TEST_F(DepthScaleFramesTest, TheFramesAreRegisteredAndShowTheirNodes)
{
    for (const char* name : {"TKFRM_DepthScaleAxis", "TKFRM_DepthScaleGraphic", "TKFRM_DepthScaleText"})
        EXPECT_NE(FindFrameClassByName(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_NE(OpenAxis(), nullptr);
    EXPECT_NE(OpenFrame<TKFRM_DepthScaleGraphic>(Scale, Scale->Graphic()), nullptr);
    EXPECT_NE(OpenFrame<TKFRM_DepthScaleText>(Scale, Scale->Text()), nullptr);
}

TEST_F(DepthScaleFramesTest, TheAxisEnablingRulesFollowEveryChange)
{
    // The first five members are written to the axis, the remaining seven are the expected enabled
    // states. Range stands for both range fields.
    struct TCase {
        TDepthScaleDirection Direction;
        bool UserRange, CrossSectionHeight, UseAnzahlHaupt, UseObjectAngle;
        // CBUserRange, range fields, CBSection, EdMain, EdAnzahlMain, EDFactor, CBStart0
        bool User, Range, Section, Main, Count, Factor, Start0;
    };
    // Read together, the rows give the rules. CBSection needs dsc_absolute; a section height locks
    // the box and the range fields even with UserRange set (third row); EdMain and EdAnzahlMain
    // exclude each other; an object angle disables EDFactor; a user range disables CBStart0.
    for (const TCase& c : {TCase{dsc_down, false, false, false, false, true, false, false, true, false, true, true},
                           TCase{dsc_up, true, false, true, false, true, true, false, false, true, true, false},
                           TCase{dsc_absolute, true, true, false, true, false, false, true, true, false, false, false},
                           TCase{dsc_absolute, false, false, false, false, true, false, true, true, false, true, true}}) {
        Axis->SetDirection(c.Direction);
        Axis->SetUserRange(c.UserRange);
        Axis->SetCrossSectionHeight(c.CrossSectionHeight);
        Axis->SetUseAnzahlHaupt(c.UseAnzahlHaupt);
        Axis->SetUseObjectAngle(c.UseObjectAngle);
        TKFRM_DepthScaleAxis* frame = OpenAxis();
        ASSERT_NE(frame, nullptr);
        const QList<bool> shown{frame->CBUserRange->isEnabled(), frame->REVon->isEnabled(), frame->REBis->isEnabled(),
                                frame->CBSection->isEnabled(),   frame->EdMain->isEnabled(), frame->EdAnzahlMain->isEnabled(),
                                frame->EDFactor->isEnabled(),    frame->CBStart0->isEnabled()};
        // c.Range appears twice, for REVon and REBis. The extra parentheses are needed because the
        // preprocessor would otherwise split the braced list at its commas into further macro
        // arguments.
        EXPECT_EQ(shown, (QList<bool>{c.User, c.Range, c.Range, c.Section, c.Main, c.Count, c.Factor, c.Start0}))
            << int(c.Direction) << c.UserRange << c.CrossSectionHeight;
    }

    // Choosing "Datum" enables the section option; a new direction clears a user range.
    Axis->SetDirection(dsc_down);
    // The range starts switched on so that the click on RB2 has something to clear.
    Axis->SetUserRange(true);
    Axis->SetCrossSectionHeight(false);
    Axis->SetUseAnzahlHaupt(false);
    Axis->SetUseObjectAngle(false);
    TKFRM_DepthScaleAxis* frame = OpenAxis();
    ASSERT_NE(frame, nullptr);
    // Drops whatever was reported up to here, so the lists compared below hold only the codes
    // caused by the clicks.
    TakeCodes();
    EXPECT_FALSE(frame->CBSection->isEnabled());
    frame->RB2->click();
    EXPECT_EQ(Axis->Direction(), dsc_up);
    EXPECT_FALSE(Axis->UserRange());
    EXPECT_FALSE(frame->CBUserRange->isChecked());
    EXPECT_TRUE(frame->CBStart0->isEnabled());
    // The click changes both the direction and the user range, yet exactly one 202 is reported.
    EXPECT_EQ(TakeCodes(), QList<qintptr>{202});
    frame->RB3->click();
    EXPECT_EQ(Axis->Direction(), dsc_absolute);
    EXPECT_TRUE(frame->CBSection->isEnabled());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{202});

    // Count instead of step, inclination: each switches its edits.
    frame->RBAnzahl->click();
    EXPECT_TRUE(Axis->UseAnzahlHaupt());
    EXPECT_FALSE(frame->EdMain->isEnabled());
    EXPECT_TRUE(frame->EdAnzahlMain->isEnabled());
    frame->CBAngle->click();
    EXPECT_TRUE(Axis->UseObjectAngle());
    EXPECT_FALSE(frame->EDFactor->isEnabled());
    // No codes were taken since the click on RBAnzahl, so this covers both that click and the one
    // on CBAngle.
    ExpectOnly(202);
}

TEST_F(DepthScaleFramesTest, TheSectionOptionShowsOnlyInsideASectionAndTakesItsHeights)
{
    Axis->SetDirection(dsc_absolute);
    TKFRM_DepthScaleAxis* frame = OpenAxis();
    ASSERT_NE(frame, nullptr);
    // isHidden tells whether the panel itself was hidden. isVisible would also be false when
    // merely a parent is not shown.
    EXPECT_TRUE(frame->PNSection->isHidden()) << "outside a cross section";

    InstallDepthScaleSectionHeights(&TestSectionHeights);
    frame = OpenAxis();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->PNSection->isHidden());
    TakeCodes();
    frame->CBSection->click();
    EXPECT_TRUE(Axis->CrossSectionHeight());
    // One click sets the section option, the user range and both heights. The box is then
    // disabled, as in the third row of the enabling table.
    EXPECT_TRUE(Axis->UserRange());
    EXPECT_DOUBLE_EQ(Axis->RangeFrom(), 104.5);
    EXPECT_DOUBLE_EQ(Axis->RangeTo(), 92.0);
    EXPECT_EQ(frame->REVon->Text(), u"104.500"_s);
    EXPECT_FALSE(frame->CBUserRange->isEnabled());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{202});
}

TEST_F(DepthScaleFramesTest, TheRangePopupOpensBelowTheBoxAndItsCancelSwitchesTheRangeOffAgain)
{
    Axis->SetDirection(dsc_down);
    Axis->SetUserRange(false);
    Axis->SetRangeFrom(1);
    Axis->SetRangeTo(4);
    TKFRM_DepthScaleAxis* frame = OpenAxis();
    ASSERT_NE(frame, nullptr);
    TakeCodes();
    // Global coordinates of the point 5 pixels under the box's lower left corner, for comparison
    // with the popup's geometry.
    const QPoint below = frame->CBUserRange->mapToGlobal(QPoint(0, frame->CBUserRange->height() + 5));

    // Cancelled from the box: the range is off again, nothing reported.
    {
        TModalDialogDriver driver;
        // The action has to be queued before the click, because the click does not return until
        // the popup is closed. No pending action afterwards proves that the popup really opened.
        driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_Escape);
        });
        frame->CBUserRange->click();
        EXPECT_EQ(driver.PendingActions(), 0);
    }
    EXPECT_FALSE(Axis->UserRange());
    EXPECT_FALSE(frame->CBUserRange->isChecked());
    EXPECT_TRUE(TakeCodes().isEmpty());

    // Confirmed: the three values written, reported once.
    QPoint corner;
    QString focused;
    {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            // Position and focus are copied out while the dialog exists and compared after the
            // click has returned.
            corner = dialog->geometry().topLeft();
            focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            TypeInto(RangeEdit(dialog, "REVon"), u"2"_s);
            TypeInto(RangeEdit(dialog, "REBis"), u"12.5"_s);
            QTest::keyClick(RangeEdit(dialog, "REBis"), Qt::Key_Return);
        });
        frame->CBUserRange->click();
        EXPECT_EQ(driver.PendingActions(), 0);
    }
    EXPECT_EQ(corner, below) << "5 pixels below the box";
    EXPECT_EQ(focused, u"REVon"_s);
    EXPECT_TRUE(Axis->UserRange());
    EXPECT_DOUBLE_EQ(Axis->RangeFrom(), 2.0);
    EXPECT_DOUBLE_EQ(Axis->RangeTo(), 12.5);
    EXPECT_EQ(frame->REBis->Text(), u"12.500"_s);
    EXPECT_TRUE(frame->REBis->isEnabled());
    EXPECT_FALSE(frame->CBStart0->isEnabled());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{202});

    // The to field opens it with the focus on to; a cancel there changes nothing.
    {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            TypeInto(RangeEdit(dialog, "REBis"), u"30"_s);
            QTest::keyClick(RangeEdit(dialog, "REBis"), Qt::Key_Escape);
        });
        QTest::mouseClick(frame->REBis, Qt::LeftButton);
        EXPECT_EQ(driver.PendingActions(), 0);
    }
    EXPECT_EQ(focused, u"REBis"_s);
    EXPECT_DOUBLE_EQ(Axis->RangeTo(), 12.5);
    // Unlike a cancel after ticking the box, a cancel from a field leaves the range switched on,
    // and the typed 30 is dropped.
    EXPECT_TRUE(Axis->UserRange());
    EXPECT_TRUE(TakeCodes().isEmpty());

    // Unchecking switches the range off without asking.
    frame->CBUserRange->click();
    EXPECT_FALSE(Axis->UserRange());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{202});
}

TEST_F(DepthScaleFramesTest, SpinsStoreTheirValuesWithinTheirRanges)
{
    // Enables EdAnzahlMain, which is focused and typed into below.
    Axis->SetUseAnzahlHaupt(true);
    TKFRM_DepthScaleAxis* frame = OpenAxis();
    ASSERT_NE(frame, nullptr);
    TakeCodes();
    TypeInto(frame->EdHelp, u"150"_s);
    // The axis gets the bounded value while typing: 150 is stored as 100.
    EXPECT_EQ(Axis->AnzahlTeil(), 100);
    // Leaving the spin writes the bounded value back into it.
    frame->EdAnzahlMain->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(frame->EdHelp->Text(), u"100"_s);
    ExpectOnly(201);
    TypeInto(frame->EdAnzahlMain, u"70"_s);
    EXPECT_EQ(Axis->AnzahlHaupt(), 50);
    // Here the lower bound acts: zero becomes 0.001.
    TypeInto(frame->EDFactor, u"0.0000"_s);
    EXPECT_DOUBLE_EQ(Axis->Factor(), 0.001);
    // EdMain is disabled while the count is in use, so the step must be chosen before typing into
    // it.
    frame->RBMain->click();
    TypeInto(frame->EdMain, u"2.5"_s);
    EXPECT_DOUBLE_EQ(Axis->Step(), 2.5);
    ExpectOnly(202);

    frame->SetHelpCtrlClassMode(1);
    EXPECT_TRUE(frame->RB1->isChecked());
    EXPECT_TRUE(frame->RBMain->isChecked());
    // The axis still holds 100 from the typing above, so in help mode the spin shows a value of
    // its own instead of the axis's.
    EXPECT_DOUBLE_EQ(frame->EdHelp->Value(), 1.0);
    EXPECT_EQ(frame->REVon->Text(), u"0.000"_s);
    EXPECT_TRUE(TakeCodes().isEmpty()) << "help mode writes nothing";
}

TEST_F(DepthScaleFramesTest, TheViewAndLabelFramesWriteTheirFieldsAndBindTheirSubFrames)
{
    TKClass_DepthScaleGraphic* graphic = Scale->Graphic();
    // Starts from another draw type so that the click on RBRectangle is a real change.
    graphic->SetDrawType(dsdt_simple);
    auto* view = OpenFrame<TKFRM_DepthScaleGraphic>(Scale, graphic);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->SubFrameAxis, nullptr);
    EXPECT_EQ(view->SubFrameAxis->GetPropertyClassObject(), graphic->AxisLine());
    // The width is stored as an integer in tenths of a millimetre and shown in millimetres: 1.5 is
    // stored as 15, and 9 is held to 5, stored as 50. Dividing by 10.0 keeps the fraction.
    EXPECT_DOUBLE_EQ(view->EDRectWidth->Value(), graphic->RectangleWidth() / 10.0);
    EXPECT_FALSE(view->LBSimple->pixmap().isNull());
    TakeCodes();
    view->RBRectangle->click();
    EXPECT_EQ(graphic->DrawType(), dsdt_rectangles);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{201});
    TypeInto(view->EDRectWidth, u"1.5"_s);
    EXPECT_EQ(graphic->RectangleWidth(), 15);
    TypeInto(view->EDRectWidth, u"9"_s);
    EXPECT_EQ(graphic->RectangleWidth(), 50) << "at most 5 mm";
    ExpectOnly(202);

    TKClass_DepthScaleText* text = Scale->Text();
    text->SetTickOrientation(dsto_right);
    auto* labels = OpenFrame<TKFRM_DepthScaleText>(Scale, text);
    ASSERT_NE(labels, nullptr);
    ASSERT_NE(labels->SubFrameFont, nullptr);
    // The sub-frame edits the label's own font object, not a copy.
    EXPECT_EQ(labels->SubFrameFont->GetPropertyClassObject(), text->Schriftart());
    EXPECT_TRUE(labels->RBRight->isChecked());
    TakeCodes();
    labels->RBLeft->click();
    EXPECT_EQ(text->TickOrientation(), dsto_left);
    // The orientation reports 201 once, while the decimals typed below report 202, so the codes
    // are taken separately.
    EXPECT_EQ(TakeCodes(), QList<qintptr>{201});
    TypeInto(labels->EdKomma, u"3"_s);
    EXPECT_EQ(text->AnzKomma(), 3);
    ExpectOnly(202);
}

} // namespace
} // namespace DepthScaleFrames_test
