// The depth-axis frames driven as a user would, and the depth-range popup through the modal
// driver: its directions, the user-defined flag and what reaches the caller.
#include "graphics/logs/frames/TGRF_MeterRange.h"
#include "graphics/logs/frames/TKFRM_DepthAxisParams.h"
#include "graphics/logs/frames/TKFRM_DepthAxisText.h"

#include "graphics/charts/TK_DataSeqAxes.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/window/frames/FRM_FontBasic.h"
#include "tests/graphics/logs/frames/LogFrames_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DepthAxisFrames_test {
namespace {

// Property frames are opened on depth-axis objects, worked through their edits and boxes, and then
// checked on three sides: the object's values, which controls are enabled, and the change codes
// collected by the fixture. Taking the codes empties the collection, so each check covers just the
// steps since the one before it. The popup tests run the other way round: the driver gets its
// expectation first, because the call that shows the dialog returns only once the dialog is
// closed, and the expectation's lambda works the dialog in the meantime.
class DepthAxisFramesTest : public LogFramesFixture {
protected:
    // Every code posted since the last call is the code, and there was one.
    void ExpectOnly(qintptr code)
    {
        // Typing may post a code more than once, so the number is left open and only the value is
        // fixed. The emptiness check has to come first, because an empty list would equal the
        // empty list built from its own size.
        const QList<qintptr> codes = TakeCodes();
        ASSERT_FALSE(codes.isEmpty());
        EXPECT_EQ(codes, QList<qintptr>(codes.size(), code));
    }
};

TEST_F(DepthAxisFramesTest, DivisionByStepOrByNumberOfMainDivisions)
{
    TKOwned<TKClass_DepthAxisParams> params = TK_Kolvex::CreateRoot<TKClass_DepthAxisParams>();
    // Open names the frame type itself, so the mapping from the object's class to this frame has
    // to be asked from the registry separately.
    EXPECT_EQ(FrameClassRegistry()->FindClass(params.get(), nullptr), FrameClassOf<TKFRM_DepthAxisParams>());
    auto* frame = Open<TKFRM_DepthAxisParams>(params.get());
    EXPECT_TRUE(frame->RBMain->isChecked());
    EXPECT_TRUE(frame->REEdit->isEnabled());
    EXPECT_FALSE(frame->EdAnzahl->isEnabled());
    EXPECT_EQ(frame->REEdit->Text(), u"1.000"_s);
    EXPECT_EQ(frame->EdAnzahl->Text(), u"2"_s);
    EXPECT_TRUE(TakeCodes().isEmpty());

    TypeInto(frame->REEdit, u"2.5"_s);
    EXPECT_DOUBLE_EQ(params->Step(), 2.5);
    ExpectOnly(201);

    Click(frame->RBAnzahl);
    EXPECT_TRUE(params->UseAnzahlHaupt());
    EXPECT_FALSE(frame->REEdit->isEnabled());
    EXPECT_TRUE(frame->EdAnzahl->isEnabled());
    ExpectOnly(201);
    // No codes are taken between this entry and the next one, so the ExpectOnly that follows
    // covers both edits. Typing 12 is stored as 12, while 80 in the other edit ends as 50.
    TypeInto(frame->EdAnzahl, u"12"_s);
    EXPECT_EQ(params->AnzahlHaupt(), 12);
    TypeInto(frame->EdHelp, u"80"_s);
    EXPECT_EQ(params->AnzahlTeil(), 50) << "bounded to the edit's range";
    ExpectOnly(201);

    // The object still holds the division by number with 12 main divisions, yet the frame now
    // shows the step button checked and 5. This contrast proves that the sample values stay in the
    // controls.
    frame->SetHelpCtrlClassMode(1);
    EXPECT_TRUE(frame->RBMain->isChecked());
    EXPECT_EQ(frame->EdAnzahl->Text(), u"5"_s);
    EXPECT_FALSE(frame->EdAnzahl->isEnabled());
    EXPECT_TRUE(TakeCodes().isEmpty());
    EXPECT_TRUE(params->UseAnzahlHaupt()) << "the help picture writes nothing";
}

TEST_F(DepthAxisFramesTest, LabelSwitchesFollowTheLabelsAndTheElementsInclination)
{
    TKClass_DepthAxisText* text = Element->DepthAxisText();
    auto* frame = Open<TKFRM_DepthAxisText>(text);
    ASSERT_NE(frame->SubFrameFont, nullptr);
    EXPECT_EQ(frame->SubFrameFont->FrameClassType(), FrameClassOf<TKFRM_FontBasic>());
    EXPECT_EQ(frame->SubFrameFont->GetPropertyClassObject(), text->Schriftart());
    // The panel must end exactly where the embedded font frame ends, so a change in that frame's
    // height has to carry over to the panel.
    EXPECT_EQ(frame->FramePanel()->height(), frame->SubFrameFont->BottomEnd());
    ASSERT_TRUE(text->DrawText());
    EXPECT_TRUE(frame->CBAbsTiefe->isEnabled());
    EXPECT_TRUE(frame->CBAngle->isEnabled());

    Click(frame->CBDrawText);
    EXPECT_FALSE(text->DrawText());
    EXPECT_FALSE(frame->CBAbsTiefe->isEnabled());
    EXPECT_FALSE(frame->CBAngle->isEnabled());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{202});
    // The labels are switched on again first, since CBAngle is disabled without them and a
    // disabled box ignores clicks. The two clicks then give two codes in click order: 202 for the
    // labels and 201 for the inclination.
    Click(frame->CBDrawText);
    Click(frame->CBAngle);
    EXPECT_TRUE(text->UseObjectAngle());
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{202, 201}));
    TypeInto(frame->EdKomma, u"3"_s);
    EXPECT_EQ(text->AnzKomma(), 3);
    ExpectOnly(202);

    // An element that draws inclined depths: the switch is on and fixed, the label keeps its own.
    text->SetUseObjectAngle(false);
    TKOwned<TKClass_ScaleParams> scale = TK_Kolvex::CreateRoot<TKClass_ScaleParams>();
    scale->SetUseAngleInGraphic(true);
    // The element receives only the bare pointer, so it is set back to nullptr at the end of the
    // test, before scale goes out of scope and the fixture is torn down.
    Element->Scale = scale.get();
    frame = Open<TKFRM_DepthAxisText>(text);
    // The label's own flag was set to false just before, so a checked box can only come from the
    // element's scale. The flag must still be false afterwards, otherwise opening the frame would
    // have written the scale's setting into the label.
    EXPECT_TRUE(frame->CBAngle->isChecked());
    EXPECT_FALSE(frame->CBAngle->isEnabled());
    EXPECT_FALSE(text->UseObjectAngle());
    EXPECT_TRUE(TakeCodes().isEmpty());
    Element->Scale = nullptr;
}

// ---------------------------------------------------------------------------------------------
// The depth-range popup

class MeterRangeTest : public LogFramesFixture {};

TKolvexSpinEdit* RangeEdit(QWidget* dialog, const char* name)
{
    // The search goes by object name through the dialog's children and yields nullptr when none
    // matches, so the names passed in must stay equal to those the dialog gives its edits.
    return dialog->findChild<TKolvexSpinEdit*>(QString::fromLatin1(name));
}

TEST_F(MeterRangeTest, UserDefinedRangesMustGrowInTheAxisDirection)
{
    const QString toAbove = u"The user-defined scale must have a higher 'to value' than 'from value'."_s;
    const QString fromAbove = u"The user-defined scale must have a higher 'from value' than 'to value'"_s;
    struct TRow {
        const char* Name;
        quint8 Direction;
        bool User;
        double From;
        double To;
        QString Message;   // empty: accepted
    };
    // Direction 0 needs 'to' above 'from', directions 1 and 2 need the opposite, and equal values
    // fail both ways. So 5 to 1 is refused with direction 0 and accepted with direction 1. With
    // the user flag off the pair is not checked at all.
    const TRow rows[] = {
        {"downwards", 0, true, 1, 5, QString()},
        {"downwards, against it", 0, true, 5, 1, toAbove},
        {"downwards, equal", 0, true, 3, 3, toAbove},
        {"upwards", 1, true, 5, 1, QString()},
        {"upwards, against it", 1, true, 1, 5, fromAbove},
        {"upwards, equal", 2, true, 3, 3, fromAbove},
        {"not user-defined, any pair", 0, false, 5, 1, QString()},
        {"not user-defined, equal", 1, false, 3, 3, QString()},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        TModalDialogDriver driver;
        QStringList messages;
        bool stayedOpen = false;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            TKolvexSpinEdit* from = RangeEdit(dialog, "REVon");
            {
                // The message box opens while the Return key is still being handled, so a second
                // driver must exist around that key press to click it away. For accepted rows it
                // has no expectation.
                TModalDialogDriver inner;
                if (!row.Message.isEmpty())
                    inner.ExpectClick(u"OK"_s);
                QTest::keyClick(from, Qt::Key_Return);
                for (const TModalDialogRecord& r : inner.Records())
                    messages << r.Title + u'|' + r.Text.simplified();   // the box breaks long lines
            }
            stayedOpen = dialog->isVisible();
            // A refused range leaves the popup open, and ShowMeterRangeDialog would never return
            // to the test. Escape closes it, which is also why confirmed is false for these rows.
            if (stayedOpen)
                QTest::keyClick(from, Qt::Key_Escape);
        });
        // The dialog function writes its results into the variables passed to it, so each row
        // works on copies and can be compared with its untouched values afterwards.
        bool user = row.User;
        double from = row.From;
        double to = row.To;
        const bool confirmed = ShowMeterRangeDialog(row.Direction, user, from, QPoint(100, 100), 0, to);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        EXPECT_EQ(confirmed, row.Message.isEmpty());
        if (row.Message.isEmpty()) {
            EXPECT_TRUE(messages.isEmpty());
        } else {
            EXPECT_EQ(messages, QStringList{u"Input control|"_s + row.Message});
            EXPECT_TRUE(stayedOpen) << "the popup stays open after the message";
        }
        EXPECT_DOUBLE_EQ(from, row.From);
        EXPECT_DOUBLE_EQ(to, row.To);
        EXPECT_EQ(user, row.User);
    }
}

TEST_F(MeterRangeTest, ConfirmedValuesReachTheCallerAndCancelLeavesThem)
{
    struct TRow {
        const char* Name;
        quint8 DefField;
        bool Confirm;
    };
    for (const TRow& row : {TRow{"confirmed, focus on from", 0, true}, TRow{"cancelled, focus on to", 1, false}}) {
        SCOPED_TRACE(row.Name);
        TModalDialogDriver driver;
        QString shownFrom;
        QString focused;
        QPoint corner;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            // Position, text and focus are read before anything is typed, since typing replaces
            // the text and can move the focus.
            corner = dialog->geometry().topLeft();
            shownFrom = RangeEdit(dialog, "REVon")->text();
            focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            TKolvexSpinEdit* to = RangeEdit(dialog, "REBis");
            TypeInto(RangeEdit(dialog, "REVon"), u"2"_s);
            TypeInto(to, u"12.5"_s);
            Click(dialog->findChild<TKolvexCheckBox*>(u"CBUserRange"_s));
            QTest::keyClick(to, row.Confirm ? Qt::Key_Return : Qt::Key_Escape);
        });
        // The starting values differ from what the lambda enters, so both outcomes can be told
        // apart: confirming turns 1.5 and 4 into 2 and 12.5 and the flag into true, while
        // cancelling must leave 1.5, 4 and false.
        bool user = false;
        double from = 1.5;
        double to = 4;
        EXPECT_EQ(ShowMeterRangeDialog(0, user, from, QPoint(100, 100), row.DefField, to), row.Confirm);
        EXPECT_EQ(shownFrom, u"1.500"_s);
        EXPECT_EQ(corner, QPoint(100, 100)) << "the popup's top-left corner at the point";
        EXPECT_EQ(focused, row.DefField == 0 ? u"REVon"_s : u"REBis"_s);
        EXPECT_DOUBLE_EQ(from, row.Confirm ? 2 : 1.5);
        EXPECT_DOUBLE_EQ(to, row.Confirm ? 12.5 : 4);
        EXPECT_EQ(user, row.Confirm);
    }
}

} // namespace
} // namespace DepthAxisFrames_test
