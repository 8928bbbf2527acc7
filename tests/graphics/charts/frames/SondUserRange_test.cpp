// The user-range dialog of the value axes on its own, driven through the modal driver, and the
// range it brings into the value-axis parameters from each frame that opens it.
#include "graphics/charts/frames/FRMDLG_SondUserRange.h"

#include "graphics/charts/TK_DataSeq.h"
#include "graphics/charts/TK_DataSeqAxes.h"
#include "graphics/charts/TK_DataSeqSerie.h"
#include "graphics/charts/TK_DrawDataSequence.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/frames/FRM_DataSeqValueAxisEachSerie.h"
#include "graphics/charts/frames/FRM_ValueAxisParams.h"
#include "graphics/charts/frames/FRM_ValueAxisRange.h"
#include "tests/graphics/charts/frames/AxisFrames_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace SondUserRange_test {
namespace {

// Exercises the modal range dialog by registering a callback with TModalDialogDriver and then
// making the call that opens the dialog. That call returns only when the dialog has closed, so the
// callback has to be registered beforehand, and it must also close the dialog. Callbacks write
// what they see into locals captured by reference, and most checks on these follow after the
// return. The first tests call SondUserRangeDialog directly and look at its in and out values; the
// later ones open it through three frames and look at the value-axis parameters, the frame's edits
// and the reported codes.
const QString kToAboveFrom = u"The user-defined scale must have a higher 'to value' than 'from value'."_s;

class SondUserRangeTest : public AxisFramesFixture {
protected:
    // The controls are looked up by object name, so a callback needs no more than the plain
    // QWidget it is given. Focused returns the same names, which lets tests compare the focus with
    // "REVon" or "REBis".
    static TKolvexSpinEdit* From(QWidget* dialog) { return Child<TKolvexSpinEdit>(dialog, "REVon"); }
    static TKolvexSpinEdit* To(QWidget* dialog) { return Child<TKolvexSpinEdit>(dialog, "REBis"); }
    static TKolvexCheckBox* Box(QWidget* dialog) { return Child<TKolvexCheckBox>(dialog, "CBUserRange"); }
    // The user comes back to the frames window after a dialog.
    void ActivateWindow()
    {
        // In a window that is not active, setFocus only notes the widget and sends no focus event
        // yet. Tests that enter an edit therefore have to wait here first.
        Window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    }
    static QString Focused()
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    // Presses the key in the edit; the message boxes it brings are confirmed and returned as
    // caption and text.
    static QStringList KeyWithMessages(QWidget* target, int key)
    {
        // A second driver, used while the callback of the outer one is still running: the message
        // box opens on top of the range dialog. The key press returns after the box is confirmed,
        // so the records are complete when they are read below.
        TModalDialogDriver inner;
        inner.ExpectClick(u"OK"_s);
        QTest::keyClick(target, Qt::Key(key));
        QStringList out;
        for (const TModalDialogRecord& r : inner.Records())
            out << r.Title + u'|' + r.Text.simplified();   // the box breaks long lines
        return out;
    }
};

TEST_F(SondUserRangeTest, TheBoxDecidesWhatTheEditsShowAndTypingChecksIt)
{
    TModalDialogDriver driver;
    QStringList seen;
    QString focused;
    QPoint corner;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        corner = dialog->geometry().topLeft();
        focused = Focused();
        // Adds one entry with the box and both edits, for example "on 7 42".
        const auto state = [&] {
            seen << (Box(dialog)->isChecked() ? u"on "_s : u"off "_s) + From(dialog)->text() + u' ' + To(dialog)->text();
        };
        state();   // unchecked: the automatic range
        TypeInto(From(dialog), u"7"_s);
        state();   // typing checks the box
        // Unchecking puts -3 and 42 back into the edits and the typed 7 is lost. Checking again
        // keeps what is shown, which is why the result is -3 and neither 7 nor the 1 passed in.
        Click(Box(dialog));
        state();   // unchecked again: the automatic range
        Click(Box(dialog));
        state();   // checked: what is shown stays
        TypeInto(To(dialog), u"50.25"_s);
        QTest::keyClick(To(dialog), Qt::Key_Return);
    });
    // The passed values 1 and 2 differ from the automatic -3 and 42, so the texts reveal which
    // pair the dialog shows while the flag is off.
    bool user = false;
    double from = 1;
    double to = 2;
    // The number after the point selects the edit that gets the focus: 1 leads to REBis here, 0
    // leads to REVon in the next test. The last two values are the automatic range.
    ASSERT_TRUE(SondUserRangeDialog(user, from, to, QPoint(120, 90), 1, -3, 42));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(corner, QPoint(120, 90));
    EXPECT_EQ(focused, u"REBis");
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(seen, (QStringList{u"off -3 42"_s, u"on 7 42"_s, u"off -3 42"_s, u"on -3 42"_s}));
    EXPECT_TRUE(user);
    EXPECT_DOUBLE_EQ(from, -3);
    EXPECT_DOUBLE_EQ(to, 50.25);
}

TEST_F(SondUserRangeTest, AUserRangeShowsItsOwnValuesAndCancelKeepsThem)
{
    TModalDialogDriver driver;
    QString shown;
    QString focused;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        shown = From(dialog)->text() + u' ' + To(dialog)->text();
        focused = Focused();
        // Gives Cancel something to throw away: the 9 must not reach the caller's 0.5.
        TypeInto(From(dialog), u"9"_s);
        QTest::keyClick(From(dialog), Qt::Key_Escape);
    });
    bool user = true;
    double from = 0.5;
    double to = 20;
    EXPECT_FALSE(SondUserRangeDialog(user, from, to, QPoint(60, 60), 0, -3, 42));
    EXPECT_EQ(shown, u"0.5 20"_s);
    EXPECT_EQ(focused, u"REVon");
    EXPECT_TRUE(user);
    EXPECT_DOUBLE_EQ(from, 0.5);
    EXPECT_DOUBLE_EQ(to, 20);
}

TEST_F(SondUserRangeTest, ToMustExceedFromOnlyForAUserRange)
{
    struct TRow {
        const char* Name;
        bool User;
        double From;
        double To;
        bool Accepted;
    };
    // The comparison applies only while the box is checked. The pairs 3 to 3 and 5 to 1 are
    // refused as a user range and accepted as an automatic one.
    const TRow rows[] = {
        {"user range, equal", true, 3, 3, false},
        {"user range, inverted", true, 5, 1, false},
        {"user range, growing", true, 1, 2, true},
        {"automatic range, equal", false, 3, 3, true},
        {"automatic range, inverted", false, 5, 1, true},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        TModalDialogDriver driver;
        QStringList messages;
        bool stayedOpen = false;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            // Accepted rows close on Return without a message, so they leave before the part that
            // waits for a box.
            if (row.Accepted) {
                QTest::keyClick(From(dialog), Qt::Key_Return);
                return;
            }
            messages = KeyWithMessages(From(dialog), Qt::Key_Return);
            stayedOpen = dialog->isVisible();
            // A refused Return leaves the dialog open, and Escape then has to end it so that the
            // opening call can return. If it had closed after all, no key is sent to it.
            if (stayedOpen)
                QTest::keyClick(From(dialog), Qt::Key_Escape);
        });
        bool user = row.User;
        double from = row.From;
        double to = row.To;
        // The automatic range is the row's, so that the unchecked box shows the same values.
        EXPECT_EQ(SondUserRangeDialog(user, from, to, QPoint(60, 60), 0, row.From, row.To), row.Accepted);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        if (!row.Accepted) {
            EXPECT_EQ(messages, QStringList{u"Input control|"_s + kToAboveFrom});
            EXPECT_TRUE(stayedOpen) << "the dialog stays open after the message";
        }
        // No row changes an edit, so the three values come back as they went in, whether the
        // dialog was accepted or cancelled.
        EXPECT_EQ(user, row.User);
        EXPECT_DOUBLE_EQ(from, row.From);
        EXPECT_DOUBLE_EQ(to, row.To);
    }
}

TEST_F(SondUserRangeTest, EditsTakeHalfABillionEitherWayWithEightDecimals)
{
    struct TRow {
        const char* TypedFrom;
        const char* TypedTo;
        const char* ShownFrom;   // after leaving the edit
        double From;
        double To;
    };
    // Values beyond the limits are pulled to them, -900000000 to -500000000. Surplus decimals are
    // cut and not rounded: 0.123456789 becomes 0.12345678, where rounding would give 0.12345679.
    const TRow rows[] = {
        {"-500000000", "500000000", "-500000000", -500000000, 500000000},
        {"-900000000", "900000000", "-500000000", -500000000, 500000000},
        {"0.123456789", "1", "0.12345678", 0.12345678, 1},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.TypedFrom);
        TModalDialogDriver driver;
        QString shownFrom;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            TypeInto(From(dialog), QString::fromLatin1(row.TypedFrom));
            TypeInto(To(dialog), QString::fromLatin1(row.TypedTo));
            // Read only after typing into the other edit, because the limits show in the text once
            // the first edit has been left.
            shownFrom = From(dialog)->text();
            QTest::keyClick(To(dialog), Qt::Key_Return);
        });
        bool user = true;
        double from = 0;
        double to = 1;
        // The automatic range of 0 to 0 plays no part here, since the user range is switched on.
        ASSERT_TRUE(SondUserRangeDialog(user, from, to, QPoint(60, 60), 0, 0, 0));
        EXPECT_EQ(shownFrom, QString::fromLatin1(row.ShownFrom));
        EXPECT_DOUBLE_EQ(from, row.From);
        EXPECT_DOUBLE_EQ(to, row.To);
    }
}

// ---------------------------------------------------------------------------------------------
// The range from the frames

// One frame that opens the dialog, on value-axis parameters of its kind, and where the dialog
// is expected.
struct TCaller {
    const char* Name;
    // Returns the common base, so one test body can work with the box and the edits of all three
    // frames.
    std::function<TKValueAxisFrame*(AxisFramesFixture&, TKClass_ValueAxisParams*)> Open;
    // Evaluated on the open frame, because a global position depends on where that frame lies on
    // the screen.
    std::function<QPoint(TKValueAxisFrame*)> Corner;
};

// Repeats each check for all three frames that open the dialog, so a difference between them shows
// up as a failure under the caller's name.
class RangeFromFramesTest : public SondUserRangeTest {
protected:
    template <class TFrame>
    static TCaller Caller(const char* name, std::function<QPoint(TKValueAxisFrame*)> corner)
    {
        return {name,
                [](AxisFramesFixture& fixture, TKClass_ValueAxisParams* params) -> TKValueAxisFrame* {
                    // The downcast holds only if the fixture passed in really is a
                    // RangeFromFramesTest. Both tests pass *this, which meets that.
                    return static_cast<RangeFromFramesTest&>(fixture).Open<TFrame>(params);
                },
                std::move(corner)};
    }
    static QPoint BelowTheRangeLabel(TKValueAxisFrame* frame)
    {
        // Five pixels under the label's lower left corner: with a label 20 pixels high that is the
        // point (0, 25) in its own coordinates, mapped to the screen.
        return frame->LBRange->mapToGlobal(QPoint(0, frame->LBRange->height() + 5));
    }
    static QPoint AtTheBox(TKValueAxisFrame* frame) { return frame->CBUserRange->mapToGlobal(QPoint(0, 0)); }
    std::vector<TCaller> Callers() const
    {
        return {Caller<TKFRM_ValueAxisParams>("parameters frame", &BelowTheRangeLabel),
                Caller<TKFRM_ValueAxisRange>("range frame", &AtTheBox),
                Caller<TKFRM_DataSeqValueAxisEachSerie>("series axis frame", &BelowTheRangeLabel)};
    }
};

TEST_F(RangeFromFramesTest, ALogarithmicAxisStoresNoNegativeEnds)
{
    struct TRow {
        const char* Name;
        bool Log;
        const char* TypedFrom;
        const char* TypedTo;
        double From;
        double To;
    };
    // On a logarithmic axis a negative start becomes 0 and a negative end becomes 1, so -5 to -1
    // is stored as 0 to 1. An end of 10 is kept beside a corrected start, and a linear axis stores
    // -5 to -1 as typed.
    const TRow rows[] = {
        {"logarithmic, both negative", true, "-5", "-1", 0, 1},
        {"logarithmic, from negative", true, "-5", "10", 0, 10},
        {"logarithmic, positive", true, "2", "8", 2, 8},
        {"linear, both negative", false, "-5", "-1", -5, -1},
    };
    for (const TCaller& caller : Callers()) {
        for (const TRow& row : rows) {
            SCOPED_TRACE(std::string(caller.Name) + ", " + row.Name);
            // Each combination gets its own element, so no range or flag is carried over from the
            // row before.
            TKClass_DrawDataSequence* element = NewDataSequence();
            TKClass_ValueAxisParams* params = Serie(element, 0)->ParamAxisSerie();
            params->SetLogScale(row.Log);
            TKValueAxisFrame* frame = caller.Open(*this, params);
            // Drops whatever opening the frame may have reported; the list compared at the end
            // then belongs to the dialog alone.
            TakeCodes();
            TModalDialogDriver driver;
            QPoint corner;
            driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
                corner = dialog->geometry().topLeft();
                TypeInto(From(dialog), QString::fromLatin1(row.TypedFrom));
                TypeInto(To(dialog), QString::fromLatin1(row.TypedTo));
                QTest::keyClick(To(dialog), Qt::Key_Return);
            });
            Click(frame->CBUserRange);
            EXPECT_TRUE(driver.Unexpected().isEmpty());
            EXPECT_EQ(corner, caller.Corner(frame));
            EXPECT_TRUE(params->UserRange());
            EXPECT_DOUBLE_EQ(params->UserVon(), row.From);
            EXPECT_DOUBLE_EQ(params->UserBis(), row.To);
            EXPECT_TRUE(frame->CBUserRange->isChecked());
            // The edits must show the corrected value and not the typed one: after -5 on a
            // logarithmic axis the frame reads 0.
            EXPECT_DOUBLE_EQ(frame->REUserXV->Value(), row.From);
            EXPECT_DOUBLE_EQ(frame->REUserXB->Value(), row.To);
            EXPECT_EQ(Tree->window()->focusWidget(), static_cast<QWidget*>(Tree)) << "the focus returns to the tree";
            EXPECT_EQ(TakeCodes(), QList<qintptr>{213});
        }
    }
}

TEST_F(RangeFromFramesTest, EnteringAValueOpensTheDialogOnItAndCancelStoresNothing)
{
    for (const TCaller& caller : Callers()) {
        SCOPED_TRACE(caller.Name);
        TKClass_DrawDataSequence* element = NewDataSequence();
        TKClass_ValueAxisParams* params = Serie(element, 0)->ParamAxisSerie();
        params->SetUserRange(true);
        params->SetUserVon(10);
        params->SetUserBis(20);
        TKValueAxisFrame* frame = caller.Open(*this, params);
        TakeCodes();
        // Both edits are entered in turn on the same frame, and the dialog is expected to open
        // with the focus in the matching field.
        for (TKolvexSpinEdit* edit : {frame->REUserXV, frame->REUserXB}) {
            TModalDialogDriver driver;
            QString focused;
            driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
                focused = Focused();
                TypeInto(From(dialog), u"15"_s);
                QTest::keyClick(From(dialog), Qt::Key_Escape);
            });
            // The previous dialog may have left the frames window inactive, and then entering the
            // edit would send no focus event.
            ActivateWindow();
            edit->setFocus(Qt::MouseFocusReason);
            ProcessEvents();
            // Exactly one dialog: handing the focus back after Cancel must not open another.
            EXPECT_EQ(driver.Records().size(), 1);
            EXPECT_EQ(focused, edit == frame->REUserXV ? u"REVon"_s : u"REBis"_s);
            EXPECT_DOUBLE_EQ(params->UserVon(), 10);
            EXPECT_DOUBLE_EQ(params->UserBis(), 20);
            EXPECT_EQ(frame->REUserXV->text(), u"10"_s);
            EXPECT_EQ(Tree->window()->focusWidget(), static_cast<QWidget*>(Tree));
            EXPECT_EQ(TakeCodes(), QList<qintptr>{213}) << "reported after Cancel as well";
        }
        // A box checked to open the dialog shows the stored flag again after Cancel.
        params->SetUserRange(false);
        // Opened again so that the frame starts from the cleared flag and shows its box unchecked.
        frame = caller.Open(*this, params);
        TModalDialogDriver driver;
        driver.ExpectKey(Qt::Key_Escape);
        Click(frame->CBUserRange);
        EXPECT_EQ(driver.Records().size(), 1);
        EXPECT_FALSE(params->UserRange());
        // The click had checked the box before the dialog came up, so the frame has to take that
        // back itself.
        EXPECT_FALSE(frame->CBUserRange->isChecked());
    }
}

} // namespace
} // namespace SondUserRange_test
