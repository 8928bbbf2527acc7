#include "dictionaries/frames/Dlg_Dicedit_Codeinput.h"

#include "core/messages/KolvexMessages.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryParam.h"
#include "dictionaries/TK_DictionaryParams.h"
#include "dictionaries/TK_DictionaryTypeParam.h"
#include "dictionaries/TK_DictionaryTypeParams.h"
#include "tests/dictionaries/Dictionaries_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace DictionaryEditorDialogs_test {
namespace {

QString Flat(QString text)
{
    return text.remove(u'\n');
}

class DictionaryEditorDialogsTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        StartTestMessages([] { RegisterDictionaryTestClasses(); });
        TKolvexUiTest::SetUp();
    }
    void TearDown() override
    {
        TKolvexUiTest::TearDown();
        StopTestMessages();
    }

    // "BODEN" in language 1: codes G "Gravel", S "Sand", U "Silt"; the parameter "$TRNUMB1" and
    // the type parameter 5 "Main type".
    static TKOwned<TKClass_Dictionary> SoilDictionary(const QString& descriptor = QStringLiteral("BODEN"))
    {
        TKOwned<TKClass_Dictionary> dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
        dictionary->Description()->SetDescriptor(descriptor);
        dictionary->Description()->SetLanguageID(1);
        dictionary->Description()->SetAllowCodeChange(true);
        for (const auto& [code, text] : {std::pair{"G", "Gravel"}, {"S", "Sand"}, {"U", "Silt"}}) {
            auto* item = ObjectAs<TKClass_DictionaryCode>(
                dictionary->Codes()->AddClassToCollection(ClassOf<TKClass_DictionaryCode>()));
            item->SetCode(QString::fromLatin1(code));
            item->SetDefaultLong(QString::fromLatin1(text));
        }
        auto* param = ObjectAs<TKClass_DictionaryParam>(
            dictionary->Params()->AddClassToCollection(ClassOf<TKClass_DictionaryParam>()));
        param->SetParamName(QStringLiteral("$TRNUMB1"));
        auto* type = ObjectAs<TKClass_DictionaryTypeParam>(
            dictionary->TypeParams()->AddClassToCollection(ClassOf<TKClass_DictionaryTypeParam>()));
        type->SetTypeID(5);
        type->SetTypeName(QStringLiteral("Main type"));
        dictionary->REFRESH_CodesRuntimes();
        return dictionary;
    }
};

struct TCodeCase {
    const char* Name;
    const char* Descriptor;
    qsizetype CodePos;
    const char* OldCode;
    const char* Code;
    const char* DbCode;
    const char* Text;
    int MessageId;        // 0: accepted
    const char* Focus;    // the field that takes the focus after the message
    int Result;           // the result when accepted
};

// Each case fills the dialog, presses OK and answers the message box, if any; an accepted case
// closes the dialog with its result, a refused one is closed with Cancel after the message.
TEST_F(DictionaryEditorDialogsTest, CodeDialogChecksInOrderAndKeepsTheInput)
{
    const TCodeCase cases[] = {
        {"empty code", "BODEN", -1, "", "  ", "", "Clay", 1770, "EdCode", 0},
        {"empty code before empty text", "BODEN", -1, "", "", "", "", 1770, "EdCode", 0},
        {"empty text", "BODEN", -1, "", "T", "", " ", 1769, "EdText", 0},
        {"inner blank", "BODEN", -1, "", "T X", "", "Clay", 1801, "EdCode", 0},
        {"inner blank in the map grid", "WTDGK5", -1, "", "T X", "", "Clay", 0, "", 2},
        {"leading blank in the map grid", "WTDGK5", -1, "", " T", "", "Clay", 1801, "EdCode", 0},
        {"blank in the DB code", "BODEN", -1, "", "T", "T 1", "Clay", 1801, "EdDbCode", 0},
        {"code used", "BODEN", -1, "", "S", "", "Clay", 1771, "EdCode", 0},
        {"parameter name in other case", "BODEN", -1, "", "$trnumb1", "", "Clay", 1771, "EdCode", 0},
        {"type number used", "BODEN", -1, "", "$typ5", "", "Clay", 1771, "EdCode", 0},
        {"new type number", "BODEN", -1, "", "$TYP6", "", "Second type", 0, "", 2},
        {"text used by another code", "BODEN", -1, "", "T", "", "Sand", 1772, "EdText", 0},
        {"text used, entry a parameter", "BODEN", -1, "", "$NEW", "", "Gravel", 1772, "EdText", 0},
        {"code check before text check", "BODEN", -1, "", "G", "", "Gravel", 1771, "EdCode", 0},
        {"trailing blanks dropped", "BODEN", -1, "", "T  ", "T1  ", "Clay  ", 0, "", 2},
        {"own code and text kept", "BODEN", 1, "S", "S", "", "Sand", 0, "", 1},
        {"only the text changed", "BODEN", 1, "S", "S", "", "Fine sand", 0, "", 1},
        {"code changed", "BODEN", 1, "S", "SA", "", "Sand", 0, "", 2},
        {"changed to the code of another", "BODEN", 1, "S", "U", "", "Sand", 1771, "EdCode", 0},
        {"changed to the text of another", "BODEN", 1, "S", "S", "", "Silt", 1772, "EdText", 0},
    };
    for (const TCodeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TKClass_Dictionary> dictionary = SoilDictionary(QString::fromLatin1(c.Descriptor));
        if (c.MessageId != 0) {
            // Refused: OK on the shown dialog, the warning answered, the dialog still open.
            auto* dialog = TKolvexSubForm::Create<TCodeDlg>(nullptr);
            dialog->TheDic = dictionary.get();
            dialog->TheCodePos = c.CodePos;
            dialog->show();
            dialog->EdCode->setText(QString::fromLatin1(c.Code));
            dialog->EdDbCode->setText(QString::fromLatin1(c.DbCode));
            dialog->EdText->setText(QString::fromLatin1(c.Text));
            TModalDialogDriver driver;
            driver.Expect([&](QWidget* box, const TModalDialogRecord& record) {
                EXPECT_EQ(Flat(record.Text), GetResMessage(quint16(c.MessageId)));
                EXPECT_EQ(record.Title, GetResMessage(1635));
                EXPECT_EQ(record.Icon, QStringLiteral("warning"));
                box->close();
            });
            dialog->ButtonOK->click();
            EXPECT_EQ(driver.Records().size(), 1);
            EXPECT_TRUE(driver.Unexpected().isEmpty());
            EXPECT_EQ(dialog->ModalResult(), mrNone);
            ASSERT_NE(dialog->focusWidget(), nullptr);
            EXPECT_EQ(dialog->focusWidget()->objectName(), QString::fromLatin1(c.Focus));
            EXPECT_EQ(dialog->EdCode->text(), QString::fromLatin1(c.Code));
            EXPECT_EQ(dialog->EdText->text(), QString::fromLatin1(c.Text));
            dialog->Free();
            continue;
        }
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            dialog->findChild<QLineEdit*>(QStringLiteral("EdCode"))->setText(QString::fromLatin1(c.Code));
            dialog->findChild<QLineEdit*>(QStringLiteral("EdDbCode"))->setText(QString::fromLatin1(c.DbCode));
            dialog->findChild<QLineEdit*>(QStringLiteral("EdText"))->setText(QString::fromLatin1(c.Text));
            dialog->findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
        });
        QString code = QString::fromLatin1(c.OldCode);
        QString dbCode;
        QString text = c.CodePos >= 0 ? dictionary->Codes()->CodeItem(c.CodePos)->DefaultLong() : QString();
        const int result =
            CodeInputDialog(c.CodePos < 0 ? 1799 : 1800, dictionary.get(), c.CodePos, code, dbCode, text);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        EXPECT_EQ(result, c.Result);
        EXPECT_EQ(code, QString::fromLatin1(c.Code).trimmed());
        EXPECT_EQ(dbCode, QString::fromLatin1(c.DbCode).trimmed());
        EXPECT_EQ(text, QString::fromLatin1(c.Text).trimmed());
    }
}

// "$TYP" followed by letters goes to the error handler; the dialog stays open with the input.
TEST_F(DictionaryEditorDialogsTest, CodeDialogTypeNumberThatIsNoNumberKeepsTheDialogOpen)
{
    TKOwned<TKClass_Dictionary> dictionary = SoilDictionary();
    bool stillOpen = false;
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        EXPECT_EQ(record.Title, GetResMessage(1799));
        dialog->findChild<QLineEdit*>(QStringLiteral("EdCode"))->setText(QStringLiteral("$TYPAB"));
        dialog->findChild<QLineEdit*>(QStringLiteral("EdText"))->setText(QStringLiteral("Letters"));
        dialog->findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
        stillOpen = static_cast<TKolvexSubForm*>(dialog)->ModalResult() == mrNone;
        dialog->findChild<QPushButton*>(QStringLiteral("ButtonCancel"))->click();
    });
    QString code;
    QString dbCode;
    QString text;
    EXPECT_EQ(CodeInputDialog(1799, dictionary.get(), -1, code, dbCode, text), 0);
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(Exceptions.size(), 1);
    EXPECT_TRUE(Exceptions[0].contains(QStringLiteral("AB")));
    Exceptions.clear();
    EXPECT_TRUE(code.isEmpty());
}

}   // namespace
}   // namespace DictionaryEditorDialogs_test
