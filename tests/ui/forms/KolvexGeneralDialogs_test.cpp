#include "ui/forms/KolvexGeneralDialogs.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtWidgets/QApplication>

#include <QtTest/QTest>

namespace KolvexGeneralDialogs_test {
namespace {

class GeneralDialogsTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        TKolvexUiTest::SetUp();
        RegisterFallbackMessageText(1635, QStringLiteral("Input control"));
        RegisterFallbackMessageText(1643, QStringLiteral("A name must be entered."));
        RegisterFallbackMessageText(1644, QStringLiteral("This name already exists."));
        RegisterFallbackMessageText(4000, QStringLiteral("New layer"));
        RegisterFallbackMessageText(4001, QStringLiteral("Copy the values"));
        RegisterFallbackMessageText(4002, QStringLiteral("Move the values"));
        Names.SetSorted(true);
        for (const char* name : {"Sand", "Gravel", "Clay"})
            Names.Add(QString::fromLatin1(name));
    }

    TStringList Names;
};

template <class T>
T* Child(QWidget* dialog, const char* name)
{
    T* child = dialog->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Clicks the button with a driver of its own answering each message box with OK; returns
// "title|text|icon" of each box.
QStringList ClickWithMessages(QWidget* dialog, const QString& caption, int boxes = 1)
{
    TModalDialogDriver inner;
    for (int i = 0; i < boxes; ++i)
        inner.ExpectClick(QStringLiteral("OK"));
    EXPECT_TRUE(TModalDialogDriver::ClickButton(dialog, caption));
    QStringList out;
    for (const TModalDialogRecord& r : inner.Records())
        out << r.Title + u'|' + r.Text + u'|' + r.Icon;
    return out;
}

// --- InputNameDialog

TEST_F(GeneralDialogsTest, NameInUseIsAcceptedUnchangedUnlessANewNameIsAsked)
{
    {
        SCOPED_TRACE("GetNewName false");
        TModalDialogDriver driver;
        QString shown;
        QString selected;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* edit = Child<TKolvexEdit>(dialog, "ED_Name");
            shown = edit->text();
            selected = edit->selectedText();
            TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK"));
        });
        QString name = QStringLiteral("Gravel");
        bool changed = true;
        EXPECT_TRUE(InputNameDialog(4000, name, &Names, true, false, 40, changed));
        EXPECT_FALSE(changed);
        EXPECT_EQ(name, u"Gravel");
        EXPECT_EQ(shown, u"Gravel");
        EXPECT_EQ(selected, u"Gravel");
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].Title, u"New layer");
        EXPECT_EQ(driver.Records()[0].DefaultButton, u"OK");
    }
    {
        SCOPED_TRACE("GetNewName true");
        TModalDialogDriver driver;
        QStringList messages;
        bool open = false;
        QString kept;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            messages = ClickWithMessages(dialog, QStringLiteral("OK"));
            open = dialog->isVisible();
            kept = Child<TKolvexEdit>(dialog, "ED_Name")->text();
            TModalDialogDriver::ClickButton(dialog, QStringLiteral("Cancel"));
        });
        QString name = QStringLiteral("Gravel");
        bool changed = true;
        EXPECT_FALSE(InputNameDialog(4000, name, &Names, true, true, 40, changed));
        EXPECT_EQ(messages, QStringList{QStringLiteral("Input control|This name already exists.|warning")});
        EXPECT_TRUE(open);
        EXPECT_EQ(kept, u"Gravel");
        EXPECT_EQ(name, u"Gravel");
    }
}

TEST_F(GeneralDialogsTest, NameTypedIsCheckedTrimmedAndLookedUpWithoutCase)
{
    struct TCase {
        const char* Name;
        const char* Typed;
        bool Required;
        const char* Message;   // null: accepted
        const char* Result;
        bool Changed;
    };
    const TCase cases[] = {
        {"trailing blanks removed", "Peat   ", true, nullptr, "Peat", true},
        {"in use in another case", "GRAVEL", true, "This name already exists.", nullptr, false},
        {"blanks only are empty", "   ", true, "A name must be entered.", nullptr, false},
        {"empty allowed when not required", "   ", false, nullptr, "", true},
        {"case change of the proposed name", "silt", true, nullptr, "silt", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TModalDialogDriver driver;
        QStringList messages;
        QString kept;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* edit = Child<TKolvexEdit>(dialog, "ED_Name");
            TypeInto(edit, QString::fromLatin1(c.Typed));
            messages = ClickWithMessages(dialog, QStringLiteral("OK"), c.Message ? 1 : 0);
            if (!dialog->isVisible())
                return;
            kept = edit->text();
            QTest::keyClick(edit, Qt::Key_Escape);
        });
        QString name = QStringLiteral("Silt");
        bool changed = false;
        const bool result = InputNameDialog(4000, name, &Names, c.Required, false, 40, changed);
        if (c.Message) {
            EXPECT_FALSE(result);
            EXPECT_EQ(messages, QStringList{QStringLiteral("Input control|") + QString::fromLatin1(c.Message)
                                            + QStringLiteral("|warning")});
            // The dialog stayed open with what the user typed.
            EXPECT_EQ(kept, QString::fromLatin1(c.Typed));
            EXPECT_EQ(name, u"Silt");
        } else {
            EXPECT_TRUE(result);
            EXPECT_TRUE(messages.isEmpty());
            EXPECT_EQ(name, QString::fromLatin1(c.Result));
            EXPECT_EQ(changed, c.Changed);
        }
    }
}

TEST_F(GeneralDialogsTest, NameMaxLengthAndTheSimpleForm)
{
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* edit = Child<TKolvexEdit>(dialog, "ED_Name");
        TypeInto(edit, QStringLiteral("ABCDEFGHIJ"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QString name;
    EXPECT_TRUE(InputNameDialogSimple(4000, name, true, false, 6));
    EXPECT_EQ(name, u"ABCDEF");
}

// --- SelectDescDialog

TEST_F(GeneralDialogsTest, DescriptionChosenFromTheList)
{
    TStringList list;
    list.Add(QStringLiteral("Sand\t[S]"));
    list.Add(QStringLiteral("Gravel\t[G]"));
    list.Add(QStringLiteral("Clay\t[T]"));
    struct TCase {
        const char* Name;
        const char* Start;
        const char* Pick;   // caption to pick; null keeps the preselection
        bool DoubleClick;
        const char* Preselected;
        const char* Result;
        bool Changed;
    };
    const TCase cases[] = {
        {"other entry by OK", "S", "Clay", false, "Sand", "T", true},
        {"other entry by double click", "G", "Sand", true, "Gravel", "S", true},
        {"same descriptor in another case", "g", nullptr, false, "Gravel", "g", false},
        {"unknown descriptor selects the first entry", "X", nullptr, false, "Clay", "T", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TModalDialogDriver driver;
        QString preselected;
        QStringList order;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* view = Child<TKolvexListView>(dialog, "DescView");
            for (int i = 0; i < view->Count(); ++i)
                order << view->Item(i)->Caption();
            preselected = view->GetFirstSelected() ? view->GetFirstSelected()->Caption() : QString();
            if (c.Pick) {
                TKolvexListItem* item = view->FindItemByCaption(QString::fromLatin1(c.Pick), false);
                ASSERT_NE(item, nullptr);
                view->SelectItem(item, true);
                if (c.DoubleClick) {
                    const QRect r = view->visualItemRect(item);
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
                    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
                    if (dialog->isVisible()) {
                        ADD_FAILURE() << "the double click did not close the dialog";
                        TModalDialogDriver::ClickButton(dialog, QStringLiteral("Cancel"));
                    }
                    return;
                }
            }
            TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK"));
            if (dialog->isVisible()) {
                ADD_FAILURE() << "OK did not close the dialog";
                TModalDialogDriver::ClickButton(dialog, QStringLiteral("Cancel"));
            }
        });
        QString desc = QString::fromLatin1(c.Start);
        bool changed = !c.Changed;
        EXPECT_TRUE(SelectDescDialog(list, 4000, desc, changed));
        EXPECT_EQ(preselected, QString::fromLatin1(c.Preselected));
        EXPECT_EQ(order, (QStringList{QStringLiteral("Clay"), QStringLiteral("Gravel"), QStringLiteral("Sand")}));
        EXPECT_EQ(desc, QString::fromLatin1(c.Result));
        EXPECT_EQ(changed, c.Changed);
    }
}

TEST_F(GeneralDialogsTest, DescriptionCancelAndAnEmptyList)
{
    TStringList list;
    list.Add(QStringLiteral("Sand\t[S]"));
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* view = Child<TKolvexListView>(dialog, "DescView");
        view->SelectItem(view->Item(0), true);
        QTest::keyClick(view, Qt::Key_Escape);
    });
    QString desc = QStringLiteral("X");
    EXPECT_FALSE(SelectDescDialogSimple(list, 4000, desc));
    EXPECT_EQ(desc, u"X");

    // Nothing to choose: OK does not close.
    TStringList empty;
    TModalDialogDriver second;
    bool open = false;
    second.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK"));
        open = dialog->isVisible();
        TModalDialogDriver::ClickButton(dialog, QStringLiteral("Cancel"));
    });
    EXPECT_FALSE(SelectDescDialogSimple(empty, 4000, desc));
    EXPECT_TRUE(open);
}

// --- SelectOneOfTwoDialog

TEST_F(GeneralDialogsTest, OneOfTwo)
{
    struct TCase {
        const char* Name;
        int Pick;       // 0 keeps the first
        int Close;      // 0 OK, 1 Cancel, 2 window closed
        qint32 Result;
    };
    const TCase cases[] = {
        {"first by default", 0, 0, 1},
        {"second", 2, 0, 2},
        {"cancel", 2, 1, 0},
        {"closed by the window", 2, 2, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TModalDialogDriver driver;
        QStringList captions;
        bool firstChecked = false;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* one = Child<TKolvexRadioButton>(dialog, "RBChoice1");
            auto* two = Child<TKolvexRadioButton>(dialog, "RBChoice2");
            captions << one->text() << two->text();
            firstChecked = one->isChecked();
            if (c.Pick == 2)
                QTest::mouseClick(two, Qt::LeftButton, Qt::NoModifier, QPoint(6, two->height() / 2));
            if (c.Close == 0)
                TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK"));
            else if (c.Close == 1)
                TModalDialogDriver::ClickButton(dialog, QStringLiteral("Cancel"));
            else
                dialog->close();
        });
        EXPECT_EQ(SelectOneOfTwoDialog(4000, 4001, 4002), c.Result);
        EXPECT_EQ(captions, (QStringList{QStringLiteral("Copy the values"), QStringLiteral("Move the values")}));
        EXPECT_TRUE(firstChecked);
    }
}

// The choice survives a message box shown over the dialog (the dialog becomes active again).
TEST_F(GeneralDialogsTest, OneOfTwoKeepsTheChoiceWhenActivatedAgain)
{
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* two = Child<TKolvexRadioButton>(dialog, "RBChoice2");
        QTest::mouseClick(two, Qt::LeftButton, Qt::NoModifier, QPoint(6, two->height() / 2));
        {
            TModalDialogDriver inner;
            inner.ExpectClick(QStringLiteral("OK"));
            MsgBoxOK(QStringLiteral("Note"), QStringLiteral("Caption"), mtInformation);
        }
        dialog->activateWindow();
        QApplication::processEvents();
        TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK"));
    });
    EXPECT_EQ(SelectOneOfTwoDialog(4000, 4001, 4002), 2);
}

} // namespace
} // namespace KolvexGeneralDialogs_test
