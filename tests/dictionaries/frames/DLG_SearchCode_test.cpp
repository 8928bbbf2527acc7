/*
 * Opens the code search dialog over small dictionaries and checks what its list, tree, search
 * text, options and choice list offer and which result they leave in ResString. Most tests go
 * through Open, which sets the dialog's inputs before showing it and keeps it in the fixture's
 * Dialog member; the last but one calls the modal search functions instead. The list kind and the
 * matching options live in the shared DictionarySearchSettings, so a test that depends on the list
 * kind either sets it before opening or expects the long-text list. A test that opens a second
 * dialog first frees the earlier one and resets the member.
 */
#include "dictionaries/frames/DLG_SearchCode.h"

#include "core/messages/KolvexMessages.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "tests/dictionaries/TK_Dictionary_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/UiContext.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

namespace DLG_SearchCode_test {
namespace {

// The search dialog over the soil dictionary (BODEN: norm texts not unique, a class tree).
class SearchCodeTest : public SoilDictionaryFixture {
protected:
    void TearDown() override
    {
        // The dialog works on the fixture's dictionary, so it has to go before the base class
        // tears down. Pending events are run in between, while the dictionary is still there.
        if (Dialog)
            Dialog->Free();
        QApplication::processEvents();
        SoilDictionaryFixture::TearDown();
    }

    // A dialog over the dictionary, shown (and so activated).
    TDlgSearchCode* Open(TKClass_Dictionary* dictionary, const QString& codes = QString(),
                         const QString& classData = QString(), TSIDOptions options = {})
    {
        // Overwrites the member without freeing an earlier dialog, so a test must do that before
        // calling Open again.
        Dialog = TKolvexSubForm::Create<TDlgSearchCode>(nullptr);
        Dialog->TheDic = dictionary;
        Dialog->TheCodes = codes;
        Dialog->IClass = classData;
        Dialog->SIDOptions = options;
        // The inputs above must be set by now: showing the dialog fills the list from them, and
        // any warning about an empty selection appears during this step.
        Dialog->show();
        QApplication::processEvents();
        return Dialog;
    }

    static QStringList Entries(const QListWidget* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->item(i)->text());
        return texts;
    }
    // An empty result means that nothing is selected; of several selected items only the first
    // counts.
    static QString Selected(const QListWidget* list)
    {
        const QList<QListWidgetItem*> items = list->selectedItems();
        return items.isEmpty() ? QString() : items.first()->text();
    }

    // A dictionary with unique norm texts and no tree.
    static TKOwned<TKClass_Dictionary> Gravel()
    {
        auto gravel = NewDictionary(QStringLiteral("KIES"));
        gravel->PrepareEmptyDictionary(QStringLiteral("KIES"), QStringLiteral("Kiese"), QStringLiteral(","), 0, 1);
        AddCode(gravel->Codes(), QStringLiteral("fG"), QStringLiteral("Feinkies"), QStringLiteral("fG"));
        AddCode(gravel->Codes(), QStringLiteral("gG"), QStringLiteral("Grobkies"), QStringLiteral("gG"));
        // Called once all codes are in, so that the derived data covers both of them.
        gravel->REFRESH_CodesRuntimes();
        return gravel;
    }

    // Set by Open and released with Free, either by the test or by TearDown. A test that frees it
    // must set it to null, or TearDown would free it a second time.
    TDlgSearchCode* Dialog = nullptr;
};

TEST_F(SearchCodeTest, NormTextsAreOfferedOnlyWhenUnique)
{
    // Duplicate norm texts: the choice is disabled and a stored norm-text list kind falls back.
    DictionarySearchSettings().ListKind = 2;
    Open(Soil.get());
    EXPECT_FALSE(Dialog->CanShowNorm);
    EXPECT_FALSE(Dialog->RBNorm->isEnabled());
    // The fallback is written back to the shared settings and not just applied to this dialog,
    // which is why the second half sets kind 2 again.
    EXPECT_EQ(DictionarySearchSettings().ListKind, 0);
    EXPECT_TRUE(Dialog->RBKlar->isChecked());
    EXPECT_TRUE(Entries(Dialog->LBKlar).contains(QStringLiteral("Feinsand")));
    EXPECT_EQ(Dialog->windowTitle(), GetResMessage(1747) + QStringLiteral(": Boden"));
    Dialog->Free();
    Dialog = nullptr;

    // Unique norm texts: the norm list is offered and kept.
    auto gravel = Gravel();
    DictionarySearchSettings().ListKind = 2;
    Open(gravel.get());
    EXPECT_TRUE(Dialog->CanShowNorm);
    EXPECT_TRUE(Dialog->RBNorm->isEnabled());
    EXPECT_TRUE(Dialog->RBNorm->isChecked());
    // For gravel the norm texts equal the codes, so this list alone could not tell the two kinds
    // apart; the checked norm button above does.
    EXPECT_EQ(Entries(Dialog->LBKlar), QStringList({"fG", "gG"}));
    // Without a tree only the list is shown and the view buttons are hidden.
    EXPECT_FALSE(Dialog->RBTree->isVisible());
    EXPECT_FALSE(Dialog->TVBorder->isVisible());
}

TEST_F(SearchCodeTest, ListKindsGiveTheResultByTable)
{
    auto gravel = Gravel();
    struct TCase {
        int Kind;
        TSIDOptions Options;
        const char* Entry;
        const char* ResLabel;
        const char* ResString;
    };
    // Kind 0 lists long texts, 1 codes and 2 norm texts. The label shows the counterpart of the
    // entry, the code for kind 0 and the long text otherwise. The result follows the option alone:
    // with kind 1 and sido_GetLong the entry "gG" gives "Grobkies", without the option "gG".
    const TCase cases[] = {
        {0, {}, "Grobkies", "gG", "gG"},
        {0, sido_GetLong, "Grobkies", "gG", "Grobkies"},
        {1, {}, "gG", "Grobkies", "gG"},
        {1, sido_GetLong, "gG", "Grobkies", "Grobkies"},
        {2, {}, "gG", "Grobkies", "gG"},
        {2, sido_GetLong, "gG", "Grobkies", "Grobkies"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Kind);
        DictionarySearchSettings().ListKind = c.Kind;
        Open(gravel.get(), QString(), QString(), c.Options);
        const QList<QListWidgetItem*> found = Dialog->LBKlar->findItems(QString::fromUtf8(c.Entry), Qt::MatchExactly);
        // A fatal check, because first() below needs an item.
        ASSERT_EQ(found.size(), 1);
        Dialog->LBKlar->setCurrentItem(found.first());
        EXPECT_EQ(Dialog->ResLabel->text(), QString::fromUtf8(c.ResLabel));
        EXPECT_EQ(Dialog->ResString, QString::fromUtf8(c.ResString));
        EXPECT_EQ(Dialog->LBDin->text(), QStringLiteral("gG"));
        // The settings and options are given before a dialog is shown, so each case gets a new
        // one.
        Dialog->Free();
        Dialog = nullptr;
    }
}

TEST_F(SearchCodeTest, ClickingAListKindRebuildsAndKeepsTheCode)
{
    Open(Soil.get(), QStringLiteral("fS"));
    // The field's code is preselected.
    EXPECT_EQ(Selected(Dialog->LBKlar), QStringLiteral("Feinsand"));
    Dialog->RBCode->click();
    EXPECT_EQ(DictionarySearchSettings().ListKind, 1);
    EXPECT_TRUE(Entries(Dialog->LBKlar).contains(QStringLiteral("mS")));
    // The selection is carried over by code, not by text: "Feinsand" in the long-text list becomes
    // "fS" in the code list.
    EXPECT_EQ(Selected(Dialog->LBKlar), QStringLiteral("fS"));
    EXPECT_EQ(Dialog->ResLabel->text(), QStringLiteral("Feinsand"));
}

TEST_F(SearchCodeTest, SearchTextMatchingFollowsTheOptions)
{
    Open(Soil.get());
    struct TCase {
        bool Full;
        bool CaseSensitive;
        const char* Text;
        QStringList Expected;
    };
    // Without the full-text option an entry must start with the text, with it the text may stand
    // anywhere. "sand" in full-text mode finds five entries when case is ignored; "Sand" with case
    // respected finds two, because "Feinsand" contains it only in lower case.
    const TCase cases[] = {
        {false, false, "sa", {"Sand", "Sand sicher"}},
        {false, true, "sa", {}},
        {false, true, "Sa", {"Sand", "Sand sicher"}},
        {true, false, "sand", {"Feinsand", "Grobsand", "Mittelsand", "Sand", "Sand sicher"}},
        {true, true, "Sand", {"Sand", "Sand sicher"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        // A click toggles, so it is sent only when the box differs from the wanted state. Unlike
        // setChecked, it also emits clicked, as a user's click does.
        if (Dialog->CBFull->isChecked() != c.Full)
            Dialog->CBFull->click();
        if (Dialog->CBCas->isChecked() != c.CaseSensitive)
            Dialog->CBCas->click();
        Dialog->LBEdit->clear();
        QTest::keyClicks(Dialog->LBEdit, QString::fromUtf8(c.Text));
        EXPECT_EQ(Entries(Dialog->LBKlar), c.Expected);
        // The options are the run's.
        EXPECT_EQ(DictionarySearchSettings().FullText, c.Full);
        // The box means "respect case" while the setting means "ignore case", hence the negation.
        EXPECT_EQ(DictionarySearchSettings().CaseInsensitive, !c.CaseSensitive);
    }
}

TEST_F(SearchCodeTest, TypingSwitchesToTheListAndLocksTheViewButtons)
{
    Open(Soil.get());
    ASSERT_TRUE(Dialog->CanShowTree());
    EXPECT_TRUE(Dialog->RBListe->isChecked());
    Dialog->RBTree->click();
    EXPECT_TRUE(Dialog->TreeShown());
    EXPECT_TRUE(Dialog->TVBorder->isVisible());
    EXPECT_FALSE(Dialog->LBKlar->isVisible());
    // The choice of list kind applies to the list, so it is locked while the tree is shown.
    EXPECT_FALSE(Dialog->GB1->isEnabled());

    QTest::keyClicks(Dialog->LBEdit, QStringLiteral("Sch"));
    // The view changes while the text is being typed; the full text shows that no key is lost in
    // the switch.
    EXPECT_EQ(Dialog->LBEdit->text(), QStringLiteral("Sch"));
    EXPECT_FALSE(Dialog->TreeShown());
    EXPECT_TRUE(Dialog->LBKlar->isVisible());
    EXPECT_FALSE(Dialog->RBTree->isEnabled());
    EXPECT_FALSE(Dialog->RBListe->isEnabled());
    EXPECT_TRUE(Dialog->GB1->isEnabled());
    EXPECT_EQ(Entries(Dialog->LBKlar), QStringList({"Schluff"}));

    // The lock lasts only as long as there is a search text.
    Dialog->LBEdit->clear();
    EXPECT_TRUE(Dialog->RBTree->isEnabled());
    EXPECT_TRUE(Dialog->RBListe->isEnabled());
}

TEST_F(SearchCodeTest, TheTreeGivesCodesAndTheListGivesHints)
{
    Open(Soil.get());
    // The hint of a list entry is the path of its code in the tree.
    const QList<QListWidgetItem*> fine = Dialog->LBKlar->findItems(QStringLiteral("Feinsand"), Qt::MatchExactly);
    ASSERT_EQ(fine.size(), 1);
    // One line per level from the dictionary's title down to the code, each indented by three more
    // spaces: 0, 3, 6 and 9 here. The last line joins code and long text.
    EXPECT_EQ(Dialog->ListItemHint(fine.first()),
              QStringLiteral("Boden\r\n   Sande\r\n      Feine\r\n         fS - Feinsand"));
    EXPECT_EQ(Dialog->LBKlar->toolTipDuration(), 8000);
    EXPECT_EQ(Dialog->DictionaryView->toolTipDuration(), 8000);

    // The code selected in the list is selected in the tree.
    Dialog->LBKlar->setCurrentItem(fine.first());
    Dialog->RBTree->click();
    ASSERT_TRUE(Dialog->TreeShown());
    EXPECT_EQ(Dialog->GetTreeViewCode(), QStringLiteral("fS"));
    EXPECT_EQ(Dialog->ResLabel->text(), QStringLiteral("fS"));
    EXPECT_EQ(Dialog->LBDin->text(), QStringLiteral("fS"));
    EXPECT_EQ(Dialog->ResString, QStringLiteral("fS"));

    // A class node gives nothing and OK does not close.
    TKolvexCxTreeListNode* sande = Dialog->DictionaryView->FindNode(QStringLiteral("Sande"), 0, stst_CaseSensitive);
    ASSERT_NE(sande, nullptr);
    // Moving from a code to a class node must also clear the earlier result "fS"; otherwise OK
    // would return a code that is no longer selected.
    Dialog->DictionaryView->setCurrentItem(sande);
    EXPECT_TRUE(Dialog->ResString.isEmpty());
    Dialog->ButtonOKClick();
    EXPECT_EQ(Dialog->ModalResult(), mrNone);
}

TEST_F(SearchCodeTest, ClassDataHideTheTreeAndAnEmptySelectionWarns)
{
    // Class data that select codes: no tree, the list holds them.
    Open(Soil.get(), QString(), QStringLiteral("U\tSAND"));
    EXPECT_FALSE(Dialog->CanShowTree());
    EXPECT_FALSE(Dialog->RBTree->isVisible());
    EXPECT_FALSE(Dialog->TVBorder->isVisible());
    EXPECT_FALSE(Entries(Dialog->LBKlar).isEmpty());
    Dialog->Free();
    Dialog = nullptr;

    // Class data that select nothing: the warning names the dictionary.
    TModalDialogDriver driver;
    // Queued before Open, because the warning is modal and comes up while the dialog is being
    // shown.
    driver.ExpectClick(QStringLiteral("OK"));
    Open(Soil.get(), QString(), QStringLiteral("U\tLEER"));
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, GetResMessage(1747));
    EXPECT_EQ(driver.Records()[0].Icon, QStringLiteral("warning"));
    EXPECT_EQ(QString(driver.Records()[0].Text).remove(u'\n'),
              GetResMessageFmt(2803, {QStringLiteral("Boden")}).remove(u'\n'));
    // The dialog stays open after the warning, with an empty list.
    EXPECT_EQ(Dialog->LBKlar->count(), 0);
    // The tree is not offered either when it is switched off.
    Dialog->Free();
    Dialog = nullptr;
    Open(Soil.get(), QString(), QString(), sido_DisableTreeSearch);
    EXPECT_FALSE(Dialog->CanShowTree());
}

TEST_F(SearchCodeTest, MultiLongModeEditsTheChoiceList)
{
    const TSIDOptions multi = sido_GetLong | sido_EditMultiLong;
    // The field's codes become their long texts; an unknown code stays as it is.
    Open(Soil.get(), QStringLiteral(" S, ,U,Q "), QString(), multi);
    EXPECT_TRUE(Dialog->PN2->isVisible());
    EXPECT_FALSE(Dialog->PN1->isVisible());
    EXPECT_EQ(Entries(Dialog->LBMultiLong), QStringList({"Sand", "Schluff", "Q"}));

    // Adding the selected text, then OK: the codes in list order, texts without code left out.
    const QList<QListWidgetItem*> fine = Dialog->LBKlar->findItems(QStringLiteral("Feinsand"), Qt::MatchExactly);
    ASSERT_EQ(fine.size(), 1);
    Dialog->LBKlar->setCurrentItem(fine.first());
    QTest::mouseClick(Dialog->BtPlus, Qt::LeftButton);
    EXPECT_EQ(Entries(Dialog->LBMultiLong), QStringList({"Sand", "Schluff", "Q", "Feinsand"}));
    // Row 0 is "Sand"; removing it leaves "Schluff", "Q" and "Feinsand".
    Dialog->LBMultiLong->setCurrentRow(0);
    QTest::mouseClick(Dialog->BtMin, Qt::LeftButton);
    Dialog->ButtonOKClick();
    EXPECT_EQ(Dialog->ModalResult(), mrOk);
    // The choice list shows long texts, yet the result holds codes, joined by a comma: U for
    // "Schluff" and fS for "Feinsand". "Q" matches no long text and drops out.
    EXPECT_EQ(Dialog->ResString, QStringLiteral("U,fS"));
    Dialog->Free();
    Dialog = nullptr;

    // An empty choice list gives an empty result and still closes with OK.
    Open(Soil.get(), QString(), QString(), multi);
    EXPECT_EQ(Dialog->LBMultiLong->count(), 0);
    // Differs from the class node case above, where OK refuses to close: in this mode an empty
    // choice is a valid answer.
    Dialog->ButtonOKClick();
    EXPECT_EQ(Dialog->ModalResult(), mrOk);
    EXPECT_TRUE(Dialog->ResString.isEmpty());
}

TEST_F(SearchCodeTest, TheModalSearchReturnsTheChoice)
{
    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* search = qobject_cast<TDlgSearchCode*>(dialog);
        ASSERT_NE(search, nullptr);
        // "Schl" leaves "Schluff" as the match, which replaces the preselected code S; the result
        // below is its code U.
        QTest::keyClicks(search->LBEdit, QStringLiteral("Schl"));
        TModalDialogDriver::ClickButton(dialog, GetResMessage(1750));
    });
    QString result;
    EXPECT_TRUE(SearchDictionaryCode(Soil.get(), QStringLiteral("S"), result));
    EXPECT_EQ(result, QStringLiteral("U"));

    // Leaving the dialog by this button makes the search return false, so a caller must check the
    // return value before using result.
    driver.ExpectClick(GetResMessage(1652));
    EXPECT_FALSE(SearchDictionaryCodeExt(Soil.get(), QStringLiteral("S"), QString(), QString(), QString(),
                                         sido_GetLong, result));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(SearchCodeTest, HelpAndSampleContent)
{
    // A context that already exists is used and left in place; only one created here is freed at
    // the end.
    const bool ownContext = !UiContext::Exists();
    if (ownContext)
        UiContext::Init();
    TRecordingHelpService help;
    IKolvexHelpService* previous = UiContext::Get().HelpService();
    UiContext::Get().SetHelpService(&help);
    Open(Soil.get());
    QTest::mouseClick(Dialog->ButtonHelp, Qt::LeftButton);
    EXPECT_EQ(help.Topics, QList<qint32>{332});
    // The recording service is a local object, so the previous one is put back before it goes out
    // of scope.
    UiContext::Get().SetHelpService(previous);

    Dialog->SetHelpCtrlClassMode(1);
    EXPECT_EQ(Dialog->LBKlar->count(), 8);
    // The sample entries are numbered from 1, so the last row, index 7, ends in 8.
    EXPECT_EQ(Dialog->LBKlar->item(7)->text(), GetResMessage(1160) + QStringLiteral(" 8"));
    EXPECT_EQ(Dialog->LabelCode->text(), QStringLiteral("CODE2"));
    EXPECT_EQ(Dialog->ResLabel->text(), QStringLiteral("CODE1"));
    EXPECT_EQ(Dialog->LBDin->text(), QStringLiteral("N1"));
    // Freed here and not left to TearDown, so that the dialog is gone before the context may be
    // freed.
    Dialog->Free();
    Dialog = nullptr;
    if (ownContext)
        UiContext::Free();
}

} // namespace
} // namespace DLG_SearchCode_test
