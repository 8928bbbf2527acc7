/*
 * Drives the modal input dialogs for text, dates, numbers, ranges and table selection the way a
 * user would. A test queues a callback on a TModalDialogDriver and then calls the dialog function,
 * which blocks until the dialog closes. The callback runs while the dialog is open: it finds the
 * controls by object name, types or clicks, and has to end the dialog itself. What it sees goes
 * into locals captured by reference, which are checked after the call, together with the return
 * value and the caller's variable.
 */
#include "ui/controls/KolvexValueDialogs.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/DateTimeText.h"
#include "core/util/FormatSettings.h"
#include "db/commands/KDO_DateTimeTexts.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexDictionaryQuery.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtTest/QTest>

namespace KolvexValueDialogs_test {
namespace {

class ValueDialogsTest : public TKolvexUiTest {
protected:
    // The tests compare labels and message boxes with these exact words, so a change here needs
    // the same change in the expectations. The range dialog, for example, turns text 1149, "from",
    // into the label "from:".
    void SetUp() override
    {
        TKolvexUiTest::SetUp();
        RegisterFallbackMessageText(1149, QStringLiteral("from"));
        RegisterFallbackMessageText(1150, QStringLiteral("to"));
        // Longer than the 60 characters at which a message box wraps, so the range test expects
        // this text with a line break in it.
        RegisterFallbackMessageText(1222,
                                    QStringLiteral("The user-defined scale must have a higher 'to value' than 'from value'."));
        RegisterFallbackMessageText(1635, QStringLiteral("Input control"));
        RegisterFallbackMessageText(1645, QStringLiteral("The date %s is invalid!"));
        RegisterFallbackMessageText(5908, QStringLiteral("Input required!"));
    }
    void TearDown() override
    {
        // The range test installs its own decimal separator; without this reset the choice would
        // stay in force for the tests that follow.
        ResetFormatSettings();
        TKolvexUiTest::TearDown();
    }
};

// Searches all levels below the dialog for an object with this type and exact name. A miss is
// recorded with the name and null is returned; ASSERT_NE cannot be used here, because it needs a
// function that returns void.
template <class T>
T* Child(QWidget* dialog, const char* name)
{
    T* child = dialog->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Gives the date as the double the date dialogs read and write. A date that cannot be encoded
// counts as a test failure at this point rather than showing up later as a puzzling comparison.
double EncodeDate(int year, int month, int day)
{
    double date = 0;
    EXPECT_TRUE(TryEncodeDate(year, month, day, date));
    return date;
}

// Selecting everything first makes the typed keys replace the old text instead of extending it.
// The text arrives as single key events, as from a keyboard. An empty text sends no key at all and
// so leaves the old text standing.
void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Presses a key on the dialog's focused control with a driver of its own for the message boxes
// the key opens (each answered with OK); returns "title|text|icon" of each box.
QStringList KeyWithMessages(QWidget* target, int key, int boxes = 1)
{
    // The key press blocks in the message box's own event loop, so the answers must be queued
    // before the key is sent. The boxes open and close inside the keyClick call, and the records
    // are complete when it returns.
    TModalDialogDriver inner;
    for (int i = 0; i < boxes; ++i)
        inner.ExpectClick(QStringLiteral("OK"));
    QTest::keyClick(target, Qt::Key(key));
    QStringList out;
    for (const TModalDialogRecord& r : inner.Records())
        out << r.Title + u'|' + r.Text + u'|' + r.Icon;
    return out;
}

// --- Text

TEST_F(ValueDialogsTest, StringResultTellsWhetherTheTextChanged)
{
    // Result is the return value and After the caller's variable. Confirming alone does not give
    // true: "Sand  " loses its trailing blanks, equals the start text and gives false, while
    // "Gravel   " comes back as "Gravel" with true.
    struct TCase {
        const char* Name;
        const char* Typed;   // null: leave the text as it is
        int Key;
        bool Result;
        const char* After;
    };
    const TCase cases[] = {
        {"unchanged text confirmed", nullptr, Qt::Key_Return, false, "Sand"},
        {"changed text without trailing blanks", "Gravel   ", Qt::Key_Return, true, "Gravel"},
        {"only trailing blanks added", "Sand  ", Qt::Key_Return, false, "Sand"},
        {"escape", "Clay", Qt::Key_Escape, false, "Sand"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Driver, captured strings and start text are made anew for each row, so no row sees the
        // outcome of the one before.
        TModalDialogDriver driver;
        QString shown;
        QString prompt;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* edit = Child<TKolvexEdit>(dialog, "EDString");
            shown = edit->text();
            prompt = Child<TKolvexLabel>(dialog, "LB1")->text();
            if (c.Typed)
                TypeInto(edit, QString::fromLatin1(c.Typed));
            QTest::keyClick(edit, Qt::Key(c.Key));
        });
        QString text = QStringLiteral("Sand");
        // Input is not required here, and the limit of 20 exceeds the longest typed text, the 9
        // characters of "Gravel   ", so a shortened result can come only from the trimming.
        EXPECT_EQ(InputStringDialog(text, QStringLiteral("Name"), false, QPoint(80, 90), 20), c.Result);
        EXPECT_EQ(text, QString::fromLatin1(c.After));
        // Both strings were filled inside the callback. Had the dialog not opened, they would
        // still be empty and these checks would fail.
        EXPECT_EQ(shown, u"Sand");
        EXPECT_EQ(prompt, u"Name");
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
}

// Cancel throws the typed "Clay" away and returns false, although the text would have met the
// requirement of non-blank input.
TEST_F(ValueDialogsTest, StringCancelButtonLeavesTheText)
{
    TModalDialogDriver driver;
    QPoint topLeft;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        // Read while the dialog is on screen, since it is gone once the call returns. The frame
        // geometry includes the window border, so the point passed in names the outer corner of
        // the window.
        topLeft = dialog->frameGeometry().topLeft();
        TypeInto(Child<TKolvexEdit>(dialog, "EDString"), QStringLiteral("Clay"));
        QTest::mouseClick(Child<TKolvexSpeedButton>(dialog, "BtCancel"), Qt::LeftButton);
    });
    QString text = QStringLiteral("Sand");
    EXPECT_FALSE(InputStringDialog(text, QStringLiteral("Name"), true, QPoint(80, 90), -1));
    EXPECT_EQ(text, u"Sand");
    EXPECT_EQ(topLeft, QPoint(80, 90));
}

// Three blanks count as no input: Return brings up the message, and the dialog stays open with the
// blanks still in the edit. The second attempt ends through the OK button, so both ways of
// confirming are used.
TEST_F(ValueDialogsTest, RequiredStringRefusesBlanksAndKeepsTheDialogOpen)
{
    TModalDialogDriver driver;
    QStringList messages;
    bool open = false;
    QString kept;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* edit = Child<TKolvexEdit>(dialog, "EDString");
        TypeInto(edit, QStringLiteral("   "));
        // The outer callback is still running at this point, so the message box has to be answered
        // by the helper's own driver.
        messages = KeyWithMessages(edit, Qt::Key_Return);
        open = dialog->isVisible();
        kept = edit->text();
        // Replaces the blanks that were kept; without the selection in TypeInto the text would
        // become "   Silt".
        TypeInto(edit, QStringLiteral("Silt"));
        QTest::mouseClick(Child<TKolvexSpeedButton>(dialog, "BtOK"), Qt::LeftButton);
    });
    QString text;
    // A length of -1 does not cut the input: "Silt" comes back whole.
    EXPECT_TRUE(InputStringDialog(text, QStringLiteral("Name"), true, QPoint(80, 90), -1));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Input control|Input required!|information")});
    EXPECT_TRUE(open);
    EXPECT_EQ(kept, u"   ");
    EXPECT_EQ(text, u"Silt");
}

// Eight letters are typed against a limit of 5, so F, G and H are dropped and "ABCDE" is returned.
TEST_F(ValueDialogsTest, StringMaxLengthLimitsTyping)
{
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* edit = Child<TKolvexEdit>(dialog, "EDString");
        TypeInto(edit, QStringLiteral("ABCDEFGH"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QString text;
    EXPECT_TRUE(InputStringDialog(text, QStringLiteral("Code"), false, QPoint(80, 90), 5));
    EXPECT_EQ(text, u"ABCDE");
}

// --- Dictionary text

// A dictionary registration with one loaded dictionary, "SOIL", whose query appends a code.
class TTestDictionaries : public IKolvexDictionaryEditQuery {
public:
    // Logs the name before deciding, so a test can tell a refused query from one that was never
    // made. For an unknown dictionary it returns false and leaves the query as it came.
    bool EDIT_QueryDict(const QString& descriptor, TKolvexDictEditQuery& query) override
    {
        Asked << descriptor;
        // Ignores case, so the "soil" of the test reaches the dictionary "SOIL".
        if (descriptor.compare(QStringLiteral("SOIL"), Qt::CaseInsensitive) != 0)
            return false;
        InputTypes << query.InpFldType;
        // Appends to the text in the edit, "S" becoming "S, G", and puts the caret behind it at
        // position 4 with nothing selected.
        query.EditText = query.EditText + QStringLiteral(", G");
        query.EditSelStart = int(query.EditText.size());
        query.EditSelLength = 0;
        return true;
    }
    // Holds the names as they were passed in, "soil" and not "SOIL", with refused ones included;
    // InputTypes grows with accepted queries only.
    QStringList Asked;
    QList<quint8> InputTypes;
};

class DictionaryDialogTest : public ValueDialogsTest {
protected:
    // The registration was given the address of the member Dictionaries. TearDown runs before the
    // fixture object is destroyed, so the registration is withdrawn while that object still
    // exists.
    void TearDown() override
    {
        InstallKolvexDictionaryEditQuery(nullptr);
        ValueDialogsTest::TearDown();
    }

    // Presses the dictionary button (F2) and confirms.
    bool Run(const QString& dict, QString& text, QString& afterQuery)
    {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* edit = Child<TKolvexDictEdit>(dialog, "EDString");
            QTest::keyClick(edit, Qt::Key_F2);
            // Taken between F2 and Return, which separates what the query wrote into the edit from
            // what the dialog hands back.
            afterQuery = edit->text();
            QTest::keyClick(edit, Qt::Key_Return);
        });
        const bool result = InputStringDictDialog(dict, text, QStringLiteral("Soil"), false, QPoint(50, 50));
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        return result;
    }

    // GoogleTest builds a new fixture object for each test, so both logs start empty.
    TTestDictionaries Dictionaries;
};

// The query turns "S" into "S, G". That differs from the start text, so confirming returns true,
// and the log shows one query with the multiple-input type.
TEST_F(DictionaryDialogTest, QueryOfALoadedDictionaryChangesTheText)
{
    InstallKolvexDictionaryEditQuery(&Dictionaries);
    QString text = QStringLiteral("S");
    QString afterQuery;
    EXPECT_TRUE(Run(QStringLiteral("soil"), text, afterQuery));
    EXPECT_EQ(afterQuery, u"S, G");
    EXPECT_EQ(text, u"S, G");
    EXPECT_EQ(Dictionaries.Asked, QStringList{QStringLiteral("soil")});
    EXPECT_EQ(Dictionaries.InputTypes, QList<quint8>{DictQueryInputMulti});
}

// F2 leaves "S" alone both when nothing is registered and when the registered object refuses
// "ROCK". The text is then confirmed unchanged, which gives false.
TEST_F(DictionaryDialogTest, WithoutTheDictionaryTheQueryDoesNothing)
{
    for (bool registered : {false, true}) {
        SCOPED_TRACE(registered ? "dictionary not loaded" : "no registration");
        InstallKolvexDictionaryEditQuery(registered ? &Dictionaries : nullptr);
        QString text = QStringLiteral("S");
        QString afterQuery;
        EXPECT_FALSE(Run(QStringLiteral("ROCK"), text, afterQuery));
        EXPECT_EQ(afterQuery, u"S");
        EXPECT_EQ(text, u"S");
    }
    // One entry for two passes: the first pass had no registration and could not reach the object.
    EXPECT_EQ(Dictionaries.Asked, QStringList{QStringLiteral("ROCK")});
}

// --- Date

TEST_F(ValueDialogsTest, DateShownInTheProgramsFormAndReadBack)
{
    const double start = EncodeDate(2024, 3, 7);
    TModalDialogDriver driver;
    QString shown;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* edit = Child<TKolvexPictureEdit>(dialog, "PEDate");
        shown = edit->Text();
        // Both the typed and the expected text go through KDO_DateToText, so the test holds for
        // whatever date form that function produces.
        edit->SetEditText(KDO_DateToText(EncodeDate(2025, 12, 24)));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    double date = start;
    EXPECT_TRUE(InputDateDialog(date, QStringLiteral("Date"), QPoint(60, 60)));
    EXPECT_EQ(shown, KDO_DateToText(start));
    EXPECT_EQ(date, EncodeDate(2025, 12, 24));
}

// An impossible date brings up a message and leaves the dialog open. An emptied edit is accepted
// and sets the caller's date to 0, which stands for no date.
TEST_F(ValueDialogsTest, DateEmptyGivesNoDateAndAnInvalidDateIsRefused)
{
    TModalDialogDriver driver;
    QStringList messages;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* edit = Child<TKolvexPictureEdit>(dialog, "PEDate");
        // 45 is neither a day nor a month, so the text is invalid whichever of the two comes
        // first.
        edit->SetEditText(QStringLiteral("45/45/2024"));
        messages = KeyWithMessages(edit, Qt::Key_Return);
        // The refused text has to go first, otherwise the second Return would meet it again and
        // the dialog would not close.
        edit->clear();
        QTest::keyClick(edit, Qt::Key_Return);
    });
    double date = EncodeDate(2024, 3, 7);
    EXPECT_TRUE(InputDateDialog(date, QStringLiteral("Date"), QPoint(60, 60)));
    // Stops the test unless there is exactly one message, since the next line reads element 0.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(u"Input control|The date ")) << messages[0].toStdString();
    EXPECT_EQ(date, 0);
}

// --- The dialog kinds of model code

TEST_F(ValueDialogsTest, ModelCodeOpensTheDialogsThroughTheirKinds)
{
    // One driver serves three dialogs in turn, each callback being queued just before its
    // ShowKolvexDialog call. The argument objects carry prompt, position and start value in and
    // the result out; the return value tells OK from Cancel.
    TModalDialogDriver driver;
    QPoint topLeft;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        topLeft = dialog->frameGeometry().topLeft();
        auto* edit = Child<TKolvexEdit>(dialog, "EDString");
        TypeInto(edit, QStringLiteral("Gravel"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    TKInputStringArguments text(QStringLiteral("Soil"), QPoint(70, 80), QStringLiteral("Sand"));
    EXPECT_EQ(ShowKolvexDialog(kdlg_InputString, text), mrOk);
    EXPECT_EQ(text.Text, u"Gravel");
    EXPECT_EQ(topLeft, QPoint(70, 80));

    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* edit = Child<TKolvexPictureEdit>(dialog, "PEDate");
        edit->SetEditText(KDO_DateToText(EncodeDate(2013, 12, 31)));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    TKInputDateArguments date(QStringLiteral("Date"), QPoint(60, 60), EncodeDate(2024, 3, 7));
    EXPECT_EQ(ShowKolvexDialog(kdlg_InputDate, date), mrOk);
    EXPECT_EQ(date.Value, EncodeDate(2013, 12, 31));

    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        // The key goes to the focused control, as it would from a keyboard, or to the dialog
        // itself if nothing has the focus.
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
    });
    TKInputNumberArguments number(QStringLiteral("Depth"), QPoint(60, 60), 2.5);
    EXPECT_EQ(ShowKolvexDialog(kdlg_InputNumber, number), mrCancel);
    EXPECT_EQ(number.Value, 2.5);
    // The dictionary dialog is checked for its registration but not opened.
    EXPECT_TRUE(HasKolvexDialog(kdlg_InputStringDict));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

// --- Real

TEST_F(ValueDialogsTest, RealValueClampedToTheRange)
{
    // Min and Max limit the result on confirming: 25 in 0 to 10 becomes 10, and -9 in -5 to 10
    // becomes -5. Equal limits of 0 and 0 mean no limit, so 2500 passes unchanged.
    struct TCase {
        double Min;
        double Max;
        const char* Typed;
        double Result;
    };
    const TCase cases[] = {{0, 10, "4.5", 4.5}, {0, 10, "25", 10}, {-5, 10, "-9", -5}, {0, 0, "2500", 2500}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        TModalDialogDriver driver;
        QString label;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            label = Child<TKolvexLabel>(dialog, "LB2")->text();
            auto* edit = Child<TKolvexSpinEdit>(dialog, "EDReal");
            edit->setText(QString::fromLatin1(c.Typed));
            QTest::mouseClick(Child<TKolvexSpeedButton>(dialog, "BtOK"), Qt::LeftButton);
        });
        // None of the four results equals this start value, so a dialog that failed to write its
        // result would be noticed.
        double value = 1;
        EXPECT_TRUE(InputRealDialog(value, QStringLiteral("Scale"), QStringLiteral("Value"), c.Min, c.Max, 2, 0.5,
                                    QPoint(60, 60)));
        EXPECT_EQ(value, c.Result);
        EXPECT_EQ(label, u"Value");
    }
}

// --- Range

TEST_F(ValueDialogsTest, RangeNeedsAGreaterSecondValueAndKeepsWhatWasTyped)
{
    // Runs once with a decimal comma and once with a point, so the start value 1.5 has to appear
    // as "1,5" and then as "1.5".
    for (QChar separator : {u',', u'.'}) {
        TFormatSettings settings;
        settings.DecimalSeparator = separator;
        InstallFormatSettings(settings);
        const QString oneHalf = QStringLiteral("1") + separator + u'5';
        TModalDialogDriver driver;
        QStringList messages;
        QString shownFrom;
        QString fromAfter;
        QString toAfter;
        QString focused;
        QStringList labels;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* from = Child<TKolvexSpinEdit>(dialog, "REVon");
            auto* to = Child<TKolvexSpinEdit>(dialog, "REBis");
            shownFrom = from->text();
            focused = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
            labels << Child<TKolvexLabel>(dialog, "LBVon")->text() << Child<TKolvexLabel>(dialog, "LBBis")->text();
            from->setText(QStringLiteral("3"));
            to->setText(QStringLiteral("3"));
            // Equal values, 3 and 3, are refused: the second has to be strictly greater than the
            // first.
            messages = KeyWithMessages(to, Qt::Key_Return);
            // The values typed stay after the message.
            fromAfter = from->text();
            toAfter = to->text();
            from->setText(QStringLiteral("1"));
            to->setText(QStringLiteral("2"));
            QTest::keyClick(to, Qt::Key_Return);
        });
        double a = 1.5;
        double b = 20;
        EXPECT_TRUE(InputRangeDialog(a, b, 1, QPoint(60, 60)));
        EXPECT_EQ(shownFrom, oneHalf);
        // The third argument of InputRangeDialog picks the edit that gets the focus: 1 gives the
        // second, and 0 in the cancel test gives the first.
        EXPECT_EQ(focused, u"REBis");
        EXPECT_EQ(labels, (QStringList{QStringLiteral("from:"), QStringLiteral("to:")}));
        // (The message box wraps its text at 60 characters.)
        EXPECT_EQ(messages, QStringList{QStringLiteral("Input control|The user-defined scale must have a higher 'to "
                                                       "value' than \n'from value'.|warning")});
        // The edits still hold "3" and "3" after the message and were not set back to 1.5 and 20.
        EXPECT_EQ(fromAfter, u"3");
        EXPECT_EQ(toAfter, u"3");
        EXPECT_EQ(a, 1);
        EXPECT_EQ(b, 2);
    }
}

// Escape drops the 7 entered as first value; a and b stay 1 and 2 and the call returns false.
TEST_F(ValueDialogsTest, RangeCancelLeavesBothValues)
{
    TModalDialogDriver driver;
    QString focused;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        focused = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
        Child<TKolvexSpinEdit>(dialog, "REVon")->setText(QStringLiteral("7"));
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
    });
    double a = 1;
    double b = 2;
    EXPECT_FALSE(InputRangeDialog(a, b, 0, QPoint(60, 60)));
    EXPECT_EQ(focused, u"REVon");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
}

// --- Table selection

class TKTableListOwner : public TK_Kolvex {
    TK_DECLARE_CLASS(TKTableListOwner, TK_Kolvex)
public:
    // Puts the property number into the text, so the test can see that the 7 given to
    // SelectTableDialog arrives here.
    QString TabList_GetInfoHint(qint32 propId) const override
    {
        return QStringLiteral("Tables of property %1").arg(propId);
    }
    void TabList_AddListItems(TK_Kolvex*, qint32, TStringList& list) override
    {
        // The bracketed part is what a preselection is matched against; the number comes back in
        // front of the chosen caption.
        TabList_AddListItem(list, QStringLiteral("Boreholes [BH]"), 3);
        TabList_AddListItem(list, QStringLiteral("Samples [SA]"), 4);
        TabList_AddListItem(list, QStringLiteral("Wells [WE]"), 5);
    }

protected:
    TKTableListOwner() = default;
};

// An object that hands its table list to another.
class TKTableListUser : public TK_Kolvex {
    TK_DECLARE_CLASS(TKTableListUser, TK_Kolvex)
public:
    // The dialog asks this object for a handler and takes the table list from the one returned;
    // with null the list stays empty.
    TK_Kolvex* GetFrameInfoHandler() override { return Handler; }
    TK_Kolvex* Handler = nullptr;

protected:
    TKTableListUser() = default;
};

TEST_F(ValueDialogsTest, TableSelectionFromTheFrameInfoHandler)
{
    TKOwned<TKTableListOwner> owner = TK_Kolvex::CreateRoot<TKTableListOwner>();
    TKOwned<TKTableListUser> user = TK_Kolvex::CreateRoot<TKTableListUser>();
    // Handler is a plain pointer. The owner is declared first and so destroyed last, which keeps
    // the pointer valid for as long as the user object exists.
    user->Handler = owner.get();
    TModalDialogDriver driver;
    QString info;
    QString label;
    QStringList captions;
    QString preselected;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        info = Child<TKolvexLabel>(dialog, "LBInfo")->text();
        label = Child<TKolvexLabel>(dialog, "LBTables")->text();
        auto* view = Child<TKolvexListView>(dialog, "TableView");
        for (int i = 0; i < view->Count(); ++i)
            captions << view->Item(i)->Caption();
        preselected = view->GetFirstSelected() ? view->GetFirstSelected()->Caption() : QString();
        view->SelectItem(view->Item(2), true);
        TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK"));
    });
    // The text goes in and comes out in different forms: "SA" preselects "Samples [SA]", and
    // choosing the third entry returns its number, a tab and the full caption, "5\tWells [WE]".
    QString desc = QStringLiteral("SA");
    EXPECT_TRUE(SelectTableDialog(user.get(), 7, 1, TSelectTableOptions(), QStringLiteral("Tables"),
                                  QStringLiteral("Table"), desc, QPoint(300, 300)));
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, u"Tables");
    EXPECT_EQ(driver.Records()[0].DefaultButton, u"OK");
    EXPECT_EQ(info, u"Tables of property 7");
    EXPECT_EQ(label, u"Table:");
    EXPECT_EQ(captions,
              (QStringList{QStringLiteral("Boreholes [BH]"), QStringLiteral("Samples [SA]"), QStringLiteral("Wells [WE]")}));
    EXPECT_EQ(preselected, u"Samples [SA]");
    EXPECT_EQ(desc, u"5\tWells [WE]");
}

// OK without a selected entry does not close the dialog, so the callback has to press Cancel, or
// the call would not return. The caller's text stays "SA".
TEST_F(ValueDialogsTest, TableSelectionWithoutHandlerStaysEmptyAndOKNeedsAnEntry)
{
    TKOwned<TKTableListUser> user = TK_Kolvex::CreateRoot<TKTableListUser>();
    TModalDialogDriver driver;
    // Starts at -1, so the 0 expected below also proves that the callback ran.
    int count = -1;
    bool openAfterOK = false;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        count = Child<TKolvexListView>(dialog, "TableView")->Count();
        TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK"));
        openAfterOK = dialog->isVisible();
        TModalDialogDriver::ClickButton(dialog, QStringLiteral("Cancel"));
    });
    QString desc = QStringLiteral("SA");
    EXPECT_FALSE(SelectTableDialog(user.get(), 7, 1, TSelectTableOptions(), QStringLiteral("Tables"),
                                   QStringLiteral("Table"), desc, QPoint(300, 300)));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(openAfterOK);
    EXPECT_EQ(desc, u"SA");
}

} // namespace
} // namespace KolvexValueDialogs_test
