/*
 * Checks how a condition text such as DEPTH >= 5 is split into field, operator and value, how a
 * number is tested against it, and how the number popup edits a value. The text tests open no
 * window and run each table row through the split functions and then through the check with three
 * numbers. The popup tests first register a handler with a dialog driver and then call the dialog
 * function, so the handler types while that call waits. Both groups read the same decimal
 * separator, so one that a test installs has to be reset afterwards.
 */
#include "ui/controls/TFRM_Dlg_Number.h"

#include "core/messages/MessageText.h"
#include "core/util/FormatSettings.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"

#include <QtTest/QTest>

#include <array>

namespace TFRM_Dlg_Number_test {
namespace {

// --- Condition texts (no windows)

struct TConditionCase {
    const char* Name;
    QString Condition;
    // One-based position of the first character after the operator, which may be a blank: in DEPTH
    // >= 5 the operator covers positions 7 and 8, so this is 9. It is 0 without an operator.
    qint32 ValueStart;
    // Number of characters before the operator, blanks and an opening bracket included: 6 for
    // DEPTH >= 5, 7 with a bracket in front.
    qint32 FieldEnd;
    const char* Field;
    // LIKE and HAS keep the blank on both sides and IS the one behind it, so these texts have to
    // match with their blanks.
    const char* Operator;
    const char* Operand;
    // CheckNumberInput for 4.99, 5 and 6.
    std::array<bool, 3> Checks;
};

QString Blanks(int n)
{
    return QString(n, u' ');
}

TEST(ConditionTexts, SplitAndCheckByTable)
{
    const TConditionCase cases[] = {
        {"greater or equal", QStringLiteral("DEPTH >= 5"), 9, 6, "DEPTH", ">=", "5", {false, true, true}},
        {"greater", QStringLiteral("DEPTH > 5"), 8, 6, "DEPTH", ">", "5", {false, false, true}},
        {"less", QStringLiteral("DEPTH < 5"), 8, 6, "DEPTH", "<", "5", {true, false, false}},
        {"less or equal", QStringLiteral("DEPTH <= 5"), 9, 6, "DEPTH", "<=", "5", {true, true, false}},
        {"equal", QStringLiteral("DEPTH = 5"), 8, 6, "DEPTH", "=", "5", {false, true, false}},
        {"unequal is never true", QStringLiteral("DEPTH <> 5"), 9, 6, "DEPTH", "<>", "5", {false, false, false}},
        {"no blanks", QStringLiteral("DEPTH>=5"), 8, 5, "DEPTH", ">=", "5", {false, true, true}},
        {"value no number", QStringLiteral("DEPTH >= abc"), 9, 6, "DEPTH", ">=", "abc", {false, false, false}},
        {"brackets and trailing blank", QStringLiteral("(DEPTH >= 5)) "), 10, 7, "DEPTH", ">=", "5",
         {false, true, true}},
        {"like", QStringLiteral("NAME LIKE 'S%'"), 11, 4, "NAME", " LIKE ", "'S%'", {false, false, false}},
        {"has", QStringLiteral("CODES HAS G"), 11, 5, "CODES", " HAS ", "G", {false, false, false}},
        {"is null", QStringLiteral("A IS NULL"), 6, 2, "A", "IS ", "NULL", {false, false, false}},
        {"is not null", QStringLiteral("A IS NOT NULL"), 10, 2, "A", "IS NOT ", "NULL", {false, false, false}},
        {"no operator", QStringLiteral("DEPTH"), 0, 0, "", "", "DEPTH", {false, false, false}},
        {"longer than 255 characters", Blanks(260) + QStringLiteral("DEPTH >= 5"), 269, 266, "DEPTH", ">=", "5",
         {false, true, true}},
    };
    for (const TConditionCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ConditionValueStart(c.Condition), c.ValueStart);
        EXPECT_EQ(ConditionFieldEnd(c.Condition), c.FieldEnd);
        EXPECT_EQ(TrimNumberInput(c.Condition), QString::fromLatin1(c.Field));
        EXPECT_EQ(NumberInputValuePart(c.Condition), QString::fromLatin1(c.Operator));
        // The operand loses closing brackets and blanks at its end, so 5)) gives 5; without an
        // operator it is the whole text.
        EXPECT_EQ(NumberInputOperand(c.Condition), QString::fromLatin1(c.Operand));
        // The three numbers lie just below, on and above the 5 of the rows, which tells > from >=
        // and < from <=. An operand that is no number makes the check false for all three.
        EXPECT_EQ(CheckNumberInput(c.Condition, 4.99), c.Checks[0]);
        EXPECT_EQ(CheckNumberInput(c.Condition, 5), c.Checks[1]);
        EXPECT_EQ(CheckNumberInput(c.Condition, 6), c.Checks[2]);
    }
}

TEST(ConditionTexts, CompareByOperatorTakesOnlyTheExactOperators)
{
    EXPECT_TRUE(CompareByOperator(QStringLiteral(">"), 2, 1));
    EXPECT_FALSE(CompareByOperator(QStringLiteral(">"), 1, 1));
    EXPECT_TRUE(CompareByOperator(QStringLiteral("<="), 1, 1));
    EXPECT_TRUE(CompareByOperator(QStringLiteral("="), 1.5, 1.5));
    // None of these is taken, and the result is then false. With equal numbers => would be true if
    // it were read as >=.
    for (const char* op : {"<>", " > ", "=>", " LIKE ", ""})
        EXPECT_FALSE(CompareByOperator(QString::fromLatin1(op), 1, 1)) << op;
}

// The value of a condition is read in the locale's number form.
TEST(ConditionTexts, ValueReadWithTheLocaleSeparator)
{
    TFormatSettings comma;
    comma.DecimalSeparator = u',';
    InstallFormatSettings(comma);
    EXPECT_TRUE(CheckNumberInput(QStringLiteral("DEPTH >= 2,5"), 2.5));
    EXPECT_FALSE(CheckNumberInput(QStringLiteral("DEPTH >= 2,5"), 2.4));
    // Under the comma setting 2.5 is no number, so the condition fails even for 3, which is
    // greater.
    EXPECT_FALSE(CheckNumberInput(QStringLiteral("DEPTH >= 2.5"), 3));
    ResetFormatSettings();
    EXPECT_TRUE(CheckNumberInput(QStringLiteral("DEPTH >= 2.5"), 3));
}

// --- The number popup

class NumberDialogTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        TKolvexUiTest::SetUp();
        RegisterFallbackMessageText(1635, QStringLiteral("Input control"));
        RegisterFallbackMessageText(7038, QStringLiteral("Invalid Number!"));
    }
    void TearDown() override
    {
        // Runs after a failed test too, so a separator installed there does not reach the next
        // test.
        ResetFormatSettings();
        TKolvexUiTest::TearDown();
    }
};

TKolvexEdit* NumberEdit(QWidget* dialog)
{
    return dialog->findChild<TKolvexEdit*>(QStringLiteral("EDNumber"));
}

void TypeInto(QLineEdit* edit, const QString& text)
{
    // With the old text selected, the first key replaces it instead of adding to it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

TEST_F(NumberDialogTest, ShowsAndReadsTheLocaleNumberForm)
{
    struct TCase {
        QChar Separator;
        double Start;
        const char* Shown;
        const char* Typed;
        double Result;
    };
    const TCase cases[] = {
        {u',', 2.25, "2,25", "1,5", 1.5},
        {u'.', 2.25, "2.25", "1.5", 1.5},
    };
    for (const TCase& c : cases) {
        TFormatSettings settings;
        settings.DecimalSeparator = c.Separator;
        InstallFormatSettings(settings);
        TModalDialogDriver driver;
        QString shown;
        // The handler has to be registered before the dialog opens, since InputNumberDialog
        // returns once the dialog is closed.
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            TKolvexEdit* edit = NumberEdit(dialog);
            shown = edit->text();
            TypeInto(edit, QString::fromLatin1(c.Typed));
            QTest::keyClick(edit, Qt::Key_Return);
        });
        double value = c.Start;
        EXPECT_TRUE(InputNumberDialog(value, QStringLiteral("Depth"), QPoint(100, 100)));
        EXPECT_EQ(shown, QString::fromLatin1(c.Shown));
        EXPECT_DOUBLE_EQ(value, c.Result);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
}

TEST_F(NumberDialogTest, LettersAreRefusedAndTheDialogStaysWithTheInput)
{
    TModalDialogDriver driver;
    QStringList messages;
    QString afterRefusal;
    bool stillOpen = false;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        TKolvexEdit* edit = NumberEdit(dialog);
        TypeInto(edit, QStringLiteral("abc"));
        {
            // The refusal message opens while the number dialog's handler is still running, so a
            // second driver answers it; it has to be waiting before Return is pressed.
            TModalDialogDriver inner;
            inner.ExpectClick(QStringLiteral("OK"));
            QTest::keyClick(edit, Qt::Key_Return);
            for (const TModalDialogRecord& r : inner.Records())
                messages << r.Title + u'|' + r.Text + u'|' + r.Icon;
        }
        // Both are read before Escape, which closes the dialog and would hide whether it had
        // stayed open.
        stillOpen = dialog->isVisible();
        afterRefusal = edit->text();
        QTest::keyClick(edit, Qt::Key_Escape);
    });
    double value = 7;
    EXPECT_FALSE(InputNumberDialog(value, QStringLiteral("Depth"), QPoint(100, 100)));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Input control|Invalid Number!|error")});
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(afterRefusal, u"abc");
    EXPECT_EQ(value, 7);
}

TEST_F(NumberDialogTest, OpensAtTheEditsClientPoint)
{
    QWidget window;
    window.setGeometry(200, 150, 300, 100);
    auto* edit = new TKolvexEdit(&window);
    edit->setGeometry(20, 30, 100, 21);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    TModalDialogDriver driver;
    QPoint topLeft;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        topLeft = dialog->frameGeometry().topLeft();
        QTest::keyClick(NumberEdit(dialog), Qt::Key_Escape);
    });
    double value = 1;
    EXPECT_FALSE(InputNumberDialogAtEdit(value, QStringLiteral("Depth"), edit));
    // The popup's frame corner lies one pixel inside the edit's corner: with the window's client
    // area at 200, 150 and the edit at 20, 30 this is 221, 181.
    EXPECT_EQ(topLeft, edit->mapToGlobal(QPoint(1, 1)));
}

} // namespace
} // namespace TFRM_Dlg_Number_test
