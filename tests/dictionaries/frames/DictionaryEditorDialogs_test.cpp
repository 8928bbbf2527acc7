/*
 * Drives the dictionary editor's dialogs for codes, properties, languages and code types, and then
 * its grid model, on small dictionaries built in memory. Some dialogs are created directly and
 * shown without blocking, so that their state after a refused OK can be examined; these are
 * released with Free. Others run through their blocking entry functions, where a
 * TModalDialogDriver fills in and closes the window. An expectation must be queued before the
 * click or call that opens its window, because that call returns only once the window is closed.
 * The grid test opens no window and compares what TMyDic and TEditDictModel show with what is
 * stored in the dictionary.
 */
#include "dictionaries/frames/Dlg_Dicedit_Codeinput.h"
#include "dictionaries/frames/Dlg_Dicedit_Codetypes.h"
#include "dictionaries/TK_DictionaryCodeTypes.h"
#include "ui/controls/KolvexVisComponents.h"
#include "dictionaries/frames/Dlg_SelectDicLang.h"
#include "dictionaries/frames/Dlg_SelectDicSettings.h"
#include "dictionaries/frames/meth_editdict.h"

#include "core/model/TK_KolvexCollection.h"
#include "dictionaries/TK_DictionaryParamDef.h"
#include "dictionaries/TK_DictionaryParamDefs.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/TK_DictionaryRegistrationItem.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"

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
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace DictionaryEditorDialogs_test {
namespace {

// Message boxes may break their text over several lines. Removing the breaks, with no blank put in
// their place, lets the text be compared with the plain resource message.
QString Flat(QString text)
{
    return text.remove(u'\n');
}

// The fake languages with their id list.
class TListedLanguages : public TFakeTranslationTypes {
public:
    QList<quint16> GetTypeIds() const override
    {
        // The ids are sorted so that the order of the languages does not depend on how Names keeps
        // its keys; the language test compares the offered names in a fixed order.
        QList<quint16> ids = Names.keys();
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

class DictionaryEditorDialogsTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        // The messages are started before the base fixture is set up and stopped after it is torn
        // down, so they are available during the whole life of the user interface.
        StartTestMessages([] { RegisterDictionaryTestClasses(); });
        TKolvexUiTest::SetUp();
        InstallKolvexTranslationTypes(&Languages);
    }
    void TearDown() override
    {
        // Only a pointer to the Languages member was installed, so it is withdrawn before the
        // fixture object is destroyed.
        InstallKolvexTranslationTypes(nullptr);
        TKolvexUiTest::TearDown();
        StopTestMessages();
    }

    // Each test gets its own fixture object, so a language inserted by one test is not there in
    // the next.
    TListedLanguages Languages;

    // "BODEN" in language 1: codes G "Gravel", S "Sand", U "Silt"; the parameter "$TRNUMB1" and
    // the type parameter 5 "Main type".
    static TKOwned<TKClass_Dictionary> SoilDictionary(const QString& descriptor = QStringLiteral("BODEN"))
    {
        TKOwned<TKClass_Dictionary> dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
        dictionary->Description()->SetDescriptor(descriptor);
        dictionary->Description()->SetLanguageID(1);
        // The editing tests need this permission. The tests for types and for the grid switch it
        // off for a while to check the locked state.
        dictionary->Description()->SetAllowCodeChange(true);
        // The order fixes the positions 0 for G, 1 for S and 2 for U, which tests use when they
        // address a code by its index.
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
        // The number shows up again in codes of the form "$TYP" plus id: the grid lists this entry
        // as "$TYP5", and the code dialog refuses "$typ5" as already used.
        type->SetTypeID(5);
        type->SetTypeName(QStringLiteral("Main type"));
        dictionary->REFRESH_CodesRuntimes();
        return dictionary;
    }
};

struct TCodeCase {
    const char* Name;
    const char* Descriptor;
    // The value -1 stands for a new code; otherwise it is the index of the code being edited,
    // whose own code and text do not count as duplicates.
    qsizetype CodePos;
    const char* OldCode;
    const char* Code;
    const char* DbCode;
    const char* Text;
    int MessageId;        // 0: accepted
    const char* Focus;    // the field that takes the focus after the message
    // A kept code gives 1, and a new or changed code gives 2. So S with the text "Fine sand" gives
    // 1, while S renamed to SA gives 2.
    int Result;           // the result when accepted
};

// Each case fills the dialog, presses OK and answers the message box, if any; an accepted case
// closes the dialog with its result, a refused one is closed with Cancel after the message.
TEST_F(DictionaryEditorDialogsTest, CodeDialogChecksInOrderAndKeepsTheInput)
{
    // Several rows fix the order of the checks. With code and text both empty, 1770 for the code
    // comes first. "G" with "Gravel" breaks both uniqueness rules, yet only 1771 for the code is
    // reported. The descriptor "WTDGK5" accepts an inner blank as in "T X" but still refuses a
    // leading one. Trailing blanks are no error: "T  " is accepted and comes back as "T".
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
            // Without the entry function nobody else fills these members, so the dictionary and
            // the position are set before the dialog is shown and OK runs the checks.
            dialog->TheDic = dictionary.get();
            dialog->TheCodePos = c.CodePos;
            dialog->show();
            dialog->EdCode->setText(QString::fromLatin1(c.Code));
            dialog->EdDbCode->setText(QString::fromLatin1(c.DbCode));
            dialog->EdText->setText(QString::fromLatin1(c.Text));
            // The click on OK below blocks in the message box, so the driver and its expectation
            // have to exist first.
            TModalDialogDriver driver;
            driver.Expect([&](QWidget* box, const TModalDialogRecord& record) {
                EXPECT_EQ(Flat(record.Text), GetResMessage(quint16(c.MessageId)));
                EXPECT_EQ(record.Title, GetResMessage(1635));
                EXPECT_EQ(record.Icon, QStringLiteral("warning"));
                // Closing the box ends its modal loop and lets the click on OK return.
                box->close();
            });
            dialog->ButtonOK->click();
            // Exactly one box may appear: the checks stop at the first one that fails.
            EXPECT_EQ(driver.Records().size(), 1);
            EXPECT_TRUE(driver.Unexpected().isEmpty());
            // mrNone means that the refused OK has set no result, so the dialog counts as still
            // open.
            EXPECT_EQ(dialog->ModalResult(), mrNone);
            ASSERT_NE(dialog->focusWidget(), nullptr);
            EXPECT_EQ(dialog->focusWidget()->objectName(), QString::fromLatin1(c.Focus));
            // The edits keep the raw input, blanks included, so the user can correct it; trimming
            // shows only in the values of an accepted dialog.
            EXPECT_EQ(dialog->EdCode->text(), QString::fromLatin1(c.Code));
            EXPECT_EQ(dialog->EdText->text(), QString::fromLatin1(c.Text));
            dialog->Free();
            continue;
        }
        TModalDialogDriver driver;
        // CodeInputDialog creates the dialog itself, so the fields are reached by their object
        // names from inside the callback.
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            dialog->findChild<QLineEdit*>(QStringLiteral("EdCode"))->setText(QString::fromLatin1(c.Code));
            dialog->findChild<QLineEdit*>(QStringLiteral("EdDbCode"))->setText(QString::fromLatin1(c.DbCode));
            dialog->findChild<QLineEdit*>(QStringLiteral("EdText"))->setText(QString::fromLatin1(c.Text));
            dialog->findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
        });
        QString code = QString::fromLatin1(c.OldCode);
        QString dbCode;
        // When a code is edited, the text goes in as its present long text; for a new code it
        // starts empty.
        QString text = c.CodePos >= 0 ? dictionary->Codes()->CodeItem(c.CodePos)->DefaultLong() : QString();
        const int result =
            CodeInputDialog(c.CodePos < 0 ? 1799 : 1800, dictionary.get(), c.CodePos, code, dbCode, text);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        EXPECT_EQ(result, c.Result);
        // The three variables carry values in and out. They come back trimmed at both ends, while
        // an inner blank as in "T X" stays.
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
        // The state is read inside the callback, between OK and Cancel, because the dialog has
        // already been closed when the entry function returns.
        stillOpen = static_cast<TKolvexSubForm*>(dialog)->ModalResult() == mrNone;
        dialog->findChild<QPushButton*>(QStringLiteral("ButtonCancel"))->click();
    });
    QString code;
    QString dbCode;
    QString text;
    // The dialog ends through Cancel, which gives 0 and leaves the caller's code untouched, as the
    // check at the end shows.
    EXPECT_EQ(CodeInputDialog(1799, dictionary.get(), -1, code, dbCode, text), 0);
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(Exceptions.size(), 1);
    // The collected message names "AB", the part behind "$TYP" that could not be read as a number.
    EXPECT_TRUE(Exceptions[0].contains(QStringLiteral("AB")));
    // The expected exception is taken out of the fixture's list once it has been checked.
    Exceptions.clear();
    EXPECT_TRUE(code.isEmpty());
}

// Bits 5 to 9 follow the check boxes; the name is checked against the other entries ignoring
// case, and a refused name leaves the entry with its old name and the dialog open.
TEST_F(DictionaryEditorDialogsTest, PropertiesDialogWritesOptionsAndRefusesNames)
{
    TKOwned<TKClass_DictionaryRegistration> registration = TK_Kolvex::CreateRoot<TKClass_DictionaryRegistration>();
    // This second entry supplies the name that the other one must not take.
    registration->AddRegistrationItem(QStringLiteral("OTHER"), QStringLiteral("Rock types"), false, 1, 0, QString());
    TKClass_DictionaryRegistrationItem* item = registration->AddRegistrationItem(
        QStringLiteral("BODEN"), QStringLiteral("Soils"), false, 1, 0, QString());
    // Bit 6 has a check box in the dialog, bit 0 has none. Bit 0 is set so that the later
    // comparisons show whether storing keeps bits outside the dialog's range.
    item->SetOptions((1u << 6) | (1u << 0));
    item->SetDelimiters(QStringLiteral(",;"));

    auto* dialog = TKolvexSubForm::Create<TDlgSelDicSettings>(nullptr);
    // The second argument decides whether the name can be edited; with false, further down, the
    // name field is disabled.
    dialog->SetupEdits(item, true);
    dialog->show();
    EXPECT_FALSE(dialog->Cbx_NumbAsQuantity->isChecked());
    EXPECT_TRUE(dialog->Cbx_KeyCombine->isChecked());
    EXPECT_EQ(dialog->EdCutChars->text(), QStringLiteral(",;"));

    // A name of blanks only counts as empty and gives 1643. "ROCK TYPES" collides with "Rock
    // types" because case is ignored, and gives 4171.
    struct TNameCase {
        const char* Name;
        int MessageId;
    } names[] = {{"   ", 1643}, {"ROCK TYPES", 4171}};
    for (const TNameCase& n : names) {
        SCOPED_TRACE(n.Name);
        dialog->EDName->setText(QString::fromLatin1(n.Name));
        TModalDialogDriver driver;
        QString shown;
        driver.Expect([&](QWidget* box, const TModalDialogRecord& record) {
            shown = Flat(record.Text);
            EXPECT_EQ(record.Title, GetResMessage(1635));
            box->close();
        });
        dialog->ButtonOK->click();
        // Message 4171 has a placeholder for the name, which must be filled with the spelling
        // typed by the user, not with that of the existing entry.
        EXPECT_EQ(shown, n.MessageId == 4171 ? GetResMessage(4171).replace(QStringLiteral("%s"), QStringLiteral("ROCK TYPES"))
                                             : GetResMessage(1643));
        EXPECT_EQ(dialog->ModalResult(), mrNone);
        EXPECT_EQ(item->DisplayName(), QStringLiteral("Soils"));
        EXPECT_EQ(dialog->focusWidget(), dialog->EDName);
    }
    EXPECT_EQ(item->Options(), (1u << 6) | (1u << 0));   // nothing written before OK succeeds

    // Each click toggles its box. Starting from bits 6 and 0, the three clicks set bit 5, clear
    // bit 6 and set bit 9.
    dialog->Cbx_NumbAsQuantity->click();
    dialog->Cbx_KeyCombine->click();
    dialog->Cbx_KlartextNotAllowed->click();
    dialog->EdCutChars->setText(QStringLiteral(" ,/ "));
    dialog->EDName->setText(QStringLiteral(" Soil types "));
    dialog->ButtonOK->click();
    EXPECT_EQ(dialog->ModalResult(), mrOk);
    EXPECT_EQ(item->DisplayName(), QStringLiteral("Soil types"));
    // The value goes from 65 (64 + 1) to 545 (512 + 32 + 1). The 1 is bit 0, which the dialog has
    // carried over unchanged.
    EXPECT_EQ(item->Options(), (1u << 5) | (1u << 9) | (1u << 0));
    // The delimiters are trimmed at both ends like the name: " ,/ " is stored as ",/".
    EXPECT_EQ(item->Delimiters(), QStringLiteral(",/"));
    dialog->Free();

    // A disabled name is not checked: a duplicate stays and the options are stored.
    item->SetDisplayName(QStringLiteral("Rock types"));
    dialog = TKolvexSubForm::Create<TDlgSelDicSettings>(nullptr);
    dialog->SetupEdits(item, false);
    dialog->show();
    EXPECT_FALSE(dialog->EDName->isEnabled());
    dialog->Cbx_DecodeOnInput->click();
    // A driver without expectations records any window that appears, so an empty record list shows
    // that no warning came up.
    TModalDialogDriver none;
    dialog->ButtonOK->click();
    EXPECT_TRUE(none.Records().isEmpty());
    EXPECT_EQ(dialog->ModalResult(), mrOk);
    // Bit 7 joins the options stored by the first dialog, which gives 673 (545 + 128).
    EXPECT_EQ(item->Options(), (1u << 5) | (1u << 7) | (1u << 9) | (1u << 0));
    dialog->Free();
}

// The languages of the codes are listed with the shown one selected; only the others are
// offered for adding, and an added one is listed, selected and remembered.
TEST_F(DictionaryEditorDialogsTest, LanguageDialogOffersOnlyUnusedLanguages)
{
    // The third language has to be known before SetupEdits runs, since the list of languages to
    // offer is already complete right after it.
    Languages.Names.insert(3, QStringLiteral("French"));
    TKOwned<TKClass_Dictionary> dictionary = SoilDictionary();
    // The test depends on language 1 being in use by the codes; that is why German is listed and
    // not offered.
    ASSERT_TRUE(dictionary->Codes()->Languages().HasID(1));

    auto* dialog = TKolvexSubForm::Create<TDlgSelDicLang>(nullptr);
    dialog->SetupEdits(dictionary.get(), 1, true, QPoint(10, 10));
    dialog->show();
    ASSERT_EQ(dialog->Lbx_DicLanguages->count(), 1);
    EXPECT_EQ(dialog->Lbx_DicLanguages->item(0)->text(), QStringLiteral("German"));
    EXPECT_EQ(dialog->SelectedLanguageId(), 1);
    EXPECT_EQ(dialog->FAllPossibleTRC, (QStringList{QStringLiteral("English"), QStringLiteral("French")}));
    EXPECT_TRUE(dialog->SB_Delete->isHidden());

    TModalDialogDriver driver;
    QStringList offered;
    driver.Expect([&](QWidget* choose, const TModalDialogRecord& record) {
        EXPECT_EQ(record.Title, GetResMessage(5728));
        auto* list = choose->findChild<QComboBox*>();
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->count(); ++i)
            offered.append(list->itemText(i));
        // Index 1 is "French" in the offered list, which has id 3. Picking an entry other than the
        // first shows that the choice made in the list is the one used.
        list->setCurrentIndex(1);
        QPushButton* ok = nullptr;
        // The OK button is found by its caption from message 1651. If it is not found, the
        // assertion leaves only this lambda, not the whole test.
        for (QPushButton* b : choose->findChildren<QPushButton*>())
            if (b->text() == GetResMessage(1651))
                ok = b;
        ASSERT_NE(ok, nullptr);
        ok->click();
    });
    dialog->SB_Add->click();
    EXPECT_EQ(offered, (QStringList{QStringLiteral("English"), QStringLiteral("French")}));
    ASSERT_EQ(dialog->Lbx_DicLanguages->count(), 2);
    EXPECT_EQ(dialog->SelectedLanguageId(), 3);
    EXPECT_TRUE(dialog->FAddedIds->HasID(3));
    // A language that has been added is no longer offered, so only English is left.
    EXPECT_EQ(dialog->FAllPossibleTRC, QStringList{QStringLiteral("English")});

    dialog->Lbx_DicLanguages->clearSelection();
    // Without a selected row there is no language to report, which is expressed as -1.
    EXPECT_EQ(dialog->SelectedLanguageId(), -1);
    dialog->Free();

    // Without editing rights the add button is disabled.
    dialog = TKolvexSubForm::Create<TDlgSelDicLang>(nullptr);
    // Language 2 is not among the languages of the codes, so no row is selected and the id is -1.
    dialog->SetupEdits(dictionary.get(), 2, false, QPoint(10, 10));
    EXPECT_FALSE(dialog->SB_Add->isEnabled());
    EXPECT_EQ(dialog->SelectedLanguageId(), -1);
    dialog->Free();
}

// Plus offers the type parameters and refuses an id the list holds with 2812; minus removes the
// selected id; the dialog reports true only after OK with a change.
TEST_F(DictionaryEditorDialogsTest, TypesDialogAddsRemovesAndRefusesDuplicates)
{
    TKOwned<TKClass_Dictionary> dictionary = SoilDictionary();
    // A second type parameter is needed, because the only other one is already assigned to the
    // code below and could serve just for the duplicate case.
    auto* second = ObjectAs<TKClass_DictionaryTypeParam>(
        dictionary->TypeParams()->AddClassToCollection(ClassOf<TKClass_DictionaryTypeParam>()));
    second->SetTypeID(6);
    second->SetTypeName(QStringLiteral("Side type"));
    // The pointer leads to the types held by the first code, G. The dialog works on this same
    // object, so the test can follow its changes here.
    TKClass_DictionaryCodeTypes* types = dictionary->Codes()->CodeItem(0)->GetCodeTypes();
    types->GetTypes()->AddID(5);

    auto* dialog = TKolvexSubForm::Create<TDLG_DicEdit_CodeTypes>(nullptr);
    // Dic and CTypes have to be set before SetupEdits, which fills the lists from them and sets
    // the state of the buttons.
    dialog->Dic = dictionary.get();
    dialog->CTypes = types;
    dialog->SetupEdits();
    dialog->show();
    // The texts are there from the start.
    EXPECT_EQ(dialog->ThePageCtl->tabText(0), GetResMessage(2675));
    EXPECT_EQ(dialog->LTypTyp->text(), GetResMessage(2811));
    EXPECT_EQ(dialog->ButtonOK->text(), GetResMessage(1651));
    ASSERT_EQ(dialog->LBTypTyp->count(), 1);
    // A row shows the name, a tab and the id in brackets.
    EXPECT_EQ(dialog->LBTypTyp->item(0)->text(), QStringLiteral("Main type\t[5]"));
    EXPECT_EQ(dialog->LBUebTyp->count(), 0);

    // Queues one step for the selection window: find the row by its caption, select it and press
    // OK. The step runs only later, so the caption is captured by value.
    const auto pick = [](TModalDialogDriver& driver, const char* caption) {
        driver.Expect([caption](QWidget* choose, const TModalDialogRecord&) {
            auto* view = choose->findChild<TKolvexListView*>(QStringLiteral("DescView"));
            ASSERT_NE(view, nullptr);
            TKolvexListItem* item = view->FindItemByCaption(QString::fromLatin1(caption), false);
            ASSERT_NE(item, nullptr);
            view->SelectItem(item, true);
            TModalDialogDriver::ClickButton(choose, QStringLiteral("OK"));
        });
    };
    {
        // Two windows follow one click: first the selection, then the refusal. The expectations
        // are queued in the order in which the windows open.
        TModalDialogDriver driver;
        pick(driver, "Main type");
        driver.Expect([](QWidget* box, const TModalDialogRecord& record) {
            EXPECT_EQ(Flat(record.Text), GetResMessage(2812));
            EXPECT_EQ(record.Title, GetResMessage(2811));
            box->close();
        });
        dialog->BtTypPlus->click();
        // No pending action means that both windows really appeared; otherwise the checks inside
        // the callbacks would never have run.
        EXPECT_EQ(driver.PendingActions(), 0);
        EXPECT_FALSE(dialog->CTypesChange);
        EXPECT_EQ(types->GetTypes()->Count(), 1);
    }
    {
        // The second type goes into the transitions, a list of its own, so it is not compared with
        // the id 5 in the types.
        TModalDialogDriver driver;
        pick(driver, "Side type");
        dialog->BtUebPlus->click();
        EXPECT_EQ(driver.PendingActions(), 0);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
    EXPECT_TRUE(dialog->CTypesChange);
    EXPECT_TRUE(types->GetTransitions()->HasID(6));
    ASSERT_EQ(dialog->LBUebTyp->count(), 1);
    // Minus works on the selected row, so the row is made current first.
    dialog->LBTypTyp->setCurrentRow(0);
    dialog->BtTypMin->click();
    // The id has left the code's own types although OK was never pressed: plus and minus act at
    // once on the object in CTypes.
    EXPECT_EQ(types->GetTypes()->Count(), 0);
    EXPECT_EQ(dialog->LBTypTyp->count(), 0);
    dialog->Free();

    // Without code changes every plus and minus button is disabled.
    dictionary->Description()->SetAllowCodeChange(false);
    dialog = TKolvexSubForm::Create<TDLG_DicEdit_CodeTypes>(nullptr);
    dialog->Dic = dictionary.get();
    dialog->CTypes = types;
    dialog->SetupEdits();
    EXPECT_FALSE(dialog->BtTypPlus->isEnabled());
    EXPECT_FALSE(dialog->BtAttMin->isEnabled());
    dialog->Free();
    // The permission is given back so that the entry function below runs under the same conditions
    // as the first dialog.
    dictionary->Description()->SetAllowCodeChange(true);

    // The entry function: OK without a change is no change; Cancel after a change neither.
    for (const char* button : {"OK", "Cancel"}) {
        SCOPED_TRACE(button);
        TModalDialogDriver driver;
        driver.Expect([button](QWidget* shown, const TModalDialogRecord& record) {
            // The title consists of message 2675 and the code that was passed in.
            EXPECT_EQ(record.Title, GetResMessage(2675) + QStringLiteral(" : G"));
            if (QString::fromLatin1(button) == QStringLiteral("Cancel"))
                shown->findChild<QToolButton*>(QStringLiteral("BtAttMin"))->click();
            auto* close = shown->findChild<QPushButton*>(QString::fromLatin1(button) == QStringLiteral("OK")
                                                              ? QStringLiteral("ButtonOK")
                                                              : QStringLiteral("ButtonCancel"));
            ASSERT_NE(close, nullptr);
            close->click();
        });
        EXPECT_FALSE(CodeTypesDialog(dictionary.get(), QStringLiteral("G"), types));
        EXPECT_EQ(driver.PendingActions(), 0);
    }
}

// Rows of codes, parameters and types; the "D" code of an empty dictionary; the cell rules of
// the default and another language; storing with the apostrophe of the display.
TEST_F(DictionaryEditorDialogsTest, EditorGridModelRowsAndCellRules)
{
    TKOwned<TKClass_Dictionary> empty = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
    empty->Description()->SetLanguageID(1);
    // Building the model from a dictionary without codes adds the code "D" with the text "Dummy"
    // to the dictionary itself, as its count of 1 shows. Two rows result, since row 0 is the
    // header.
    TMyDic dummy(empty.get());
    ASSERT_EQ(dummy.RowCount(), 2);
    EXPECT_EQ(dummy.InpCodeList[1], QStringLiteral("D"));
    EXPECT_EQ(dummy.TextList(1)->at(1), QStringLiteral("Dummy"));
    EXPECT_EQ(empty->Codes()->Count(), 1);
    TKOwned<TKClass_Dictionary> outside = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
    // With language 200 no dummy is created: only the header row remains, and the dictionary stays
    // empty.
    outside->Description()->SetLanguageID(200);
    EXPECT_EQ(TMyDic(outside.get()).RowCount(), 1);
    EXPECT_EQ(outside->Codes()->Count(), 0);

    TKOwned<TKClass_Dictionary> dictionary = SoilDictionary();
    auto* param = ObjectAs<TKClass_DictionaryParam>(
        dictionary->Params()->AddClassToCollection(ClassOf<TKClass_DictionaryParam>()));
    param->SetParamName(QStringLiteral("$SEP"));
    // The content ends in a blank on purpose, to bring out the apostrophe that the display adds.
    param->GetParamDefs()->LanguageParamDefNeeded(1)->SetContent(QStringLiteral("and "));
    TEditDictModel model;
    model.SetDictionary(dictionary.get(), 1, true);
    // Three codes, two parameters and one type parameter make six rows. The header is not counted
    // here, unlike in TMyDic.
    ASSERT_EQ(model.rowCount(), 6);
    const QStringList column0 = {"G", "S", "U", "$TRNUMB1", "$SEP", "$TYP5"};
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(model.data(model.index(r, 0), Qt::DisplayRole).toString(), column0[r]);
    // A trailing blank would be invisible in the grid, so the cell shows an apostrophe behind it:
    // "and " appears as "and '".
    EXPECT_EQ(model.data(model.index(4, 2), Qt::DisplayRole).toString(), QStringLiteral("and '"));
    EXPECT_EQ(model.data(model.index(5, 2), Qt::DisplayRole).toString(), QStringLiteral("Main type"));
    EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
              GetResMessage(1780) + QStringLiteral(" German"));
    EXPECT_EQ(model.data(model.index(1, 0), Qt::ToolTipRole).toString(), QStringLiteral("Sand"));

    // (language, row, column) -> editable; rows count from 1 under the header.
    struct TRule {
        int Language;
        int Row;
        int Column;
        bool Editable;
    } rules[] = {
        {1, 1, 0, false}, {1, 1, 1, true},  {1, 1, 2, false}, {2, 1, 2, true},  {1, 4, 2, true},
        {2, 4, 2, false}, {1, 5, 1, false}, {2, 5, 2, true},  {1, 6, 2, true},  {2, 6, 2, false},
    };
    // Row 1 is the code G, row 4 "$TRNUMB1", row 5 "$SEP" and row 6 "$TYP5". The long text of the
    // code can be edited in language 2 but not in language 1, where it is the default text. For
    // "$TRNUMB1" and the type it is the other way round: language 1 only.
    for (const TRule& rule : rules) {
        SCOPED_TRACE(testing::Message() << rule.Language << "/" << rule.Row << "/" << rule.Column);
        model.SetShownLanguage(rule.Language);
        // CellEditable takes the column first and counts rows from the header, so its row 1 is row
        // 0 in an index of the model.
        EXPECT_EQ(model.CellEditable(rule.Column, rule.Row), rule.Editable);
    }
    dictionary->Description()->SetAllowCodeChange(false);
    // The last rule left language 2 shown. Both cells below were editable in language 1, so their
    // refusal now comes from the withdrawn permission alone.
    model.SetShownLanguage(1);
    EXPECT_FALSE(model.CellEditable(1, 1));
    EXPECT_FALSE(model.CellEditable(2, 6));
    dictionary->Description()->SetAllowCodeChange(true);
    // The third argument locks the model as a whole: the cell is not editable even though the
    // dictionary allows changes again.
    model.SetDictionary(dictionary.get(), 1, false);
    EXPECT_FALSE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);

    // Storing: DB code without blanks, another language's text, the parameter apostrophe.
    model.SetDictionary(dictionary.get(), 1, true);
    // Blanks are removed everywhere in a DB code, not only at the end, so "G 1  " is stored as
    // "G1".
    EXPECT_TRUE(model.setData(model.index(0, 1), QStringLiteral("G 1  "), Qt::EditRole));
    EXPECT_EQ(dictionary->Codes()->CodeItem(0)->CodeDB(), QStringLiteral("G1"));
    EXPECT_TRUE(model.Changed());
    // The code column cannot be written through the model, even when setData is called directly.
    EXPECT_FALSE(model.setData(model.index(0, 0), QStringLiteral("X"), Qt::EditRole));
    // Storing reverses the display: the apostrophe behind a blank is taken off and the blank
    // stays, so an unchanged cell does not alter the content.
    EXPECT_TRUE(model.setData(model.index(4, 2), QStringLiteral("and '"), Qt::EditRole));
    EXPECT_EQ(param->GetParamDefs()->FindParamDef(1)->Content(), QStringLiteral("and "));
    // Here the apostrophe follows a letter, so it belongs to the content and is kept.
    EXPECT_TRUE(model.setData(model.index(4, 2), QStringLiteral("o'"), Qt::EditRole));
    EXPECT_EQ(param->GetParamDefs()->FindParamDef(1)->Content(), QStringLiteral("o'"));
    // A type name loses its trailing blank, unlike the content of a parameter, where the blank has
    // a meaning.
    EXPECT_TRUE(model.setData(model.index(5, 2), QStringLiteral("First type "), Qt::EditRole));
    EXPECT_EQ(dictionary->TypeParams()->TypeParam(0)->TypeName(), QStringLiteral("First type"));

    model.SetShownLanguage(2);
    EXPECT_TRUE(model.setData(model.index(1, 2), QStringLiteral("sand"), Qt::EditRole));
    // The text goes into the code's entry for language 2, while the default text "Sand" stays as
    // it was.
    EXPECT_EQ(dictionary->Codes()->CodeItem(1)->GetCodeDefs()->FindCodeDef(2)->Long(), QStringLiteral("sand"));
    EXPECT_EQ(dictionary->Codes()->CodeItem(1)->DefaultLong(), QStringLiteral("Sand"));
    EXPECT_EQ(model.data(model.index(1, 2), Qt::DisplayRole).toString(), QStringLiteral("sand"));
    // Empty input clears the text but leaves the entry for the language in place: FindCodeDef must
    // still return an object in the next check. An empty and a null QString compare as equal
    // there.
    EXPECT_TRUE(model.setData(model.index(1, 2), QStringLiteral(""), Qt::EditRole));
    EXPECT_EQ(dictionary->Codes()->CodeItem(1)->GetCodeDefs()->FindCodeDef(2)->Long(), QString());
}

}   // namespace
}   // namespace DictionaryEditorDialogs_test
