/*
 * Drives the dictionary editor form against real dictionary files in a temporary system folder.
 * The base fixture sets up configuration, registration and files, and Open hands the form a copy
 * of a registration entry; the tests then select grid rows, click buttons or set controls. Results
 * are read in three places: the grid model, the dictionary in memory (FCurrentDic) and the file on
 * disk (Saved). Modal dialogs block the click that opens them, so their answers are queued in a
 * TModalDialogDriver beforehand. Derived fixtures add restricted user rights or the sign and
 * colour tables of the detail panel.
 */
#include "dictionaries/frames/DictionaryFrameMethods.h"
#include "dictionaries/frames/meth_editdict.h"
#include "dictionaries/frames/Dlg_Dicedit_Codetypes.h"
#include "dictionaries/frames/DLG_ALLG_DictionarySign.h"
#include "dictionaries/frames/DLG_GRF_BMPBackground.h"
#include "dictionaries/frames/DictionarySignControls.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "tests/dictionaries/frames/SignPickers_fixture.h"
#include "dictionaries/frames/Dlg_Dicedit_Showtree.h"
#include "dictionaries/TK_DictionaryCodeGrammar.h"
#include "dictionaries/TK_DictionaryCodeGraphic.h"
#include "dictionaries/TK_DictionaryCodeSign.h"
#include "ui/grid/KolvexCxTreeList.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigDictionaryEdit.h"
#include "core/messages/KolvexMessages.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryCodeTypes.h"
#include "graphics/primitives/TK_BrushStylePalette.h"
#include "core/model/TK_KolvexCollection.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryParam.h"
#include "dictionaries/TK_DictionaryParamDef.h"
#include "dictionaries/TK_DictionaryParamDefs.h"
#include "dictionaries/TK_DictionaryParams.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/TK_DictionaryRegistrationItem.h"
#include "dictionaries/TK_DictionaryTree.h"
#include "dictionaries/TK_DictionaryTreeNode.h"
#include "dictionaries/TK_DictionaryTreeNodes.h"
#include "dictionaries/TK_DictionaryTypeParam.h"
#include "dictionaries/TK_DictionaryTypeParams.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "tests/dictionaries/Dictionaries_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "core/legacy/KL3_Signs.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

namespace EditDict_test {
namespace {

// Removes line breaks from a message box text so that it compares equal to the message resource
// however the box wrapped it.
QString Flat(QString text)
{
    return text.remove(u'\n');
}

// A temporary installation (system folder Root + "SYSLIB/") with two file dictionaries:
// "SOIL" (language 1; codes G "Gravel", S "Sand", U "Silt", G also "gravel" in language 2; the
// parameter "$SEP" "and ", the type parameter 5 "Main type"; a class tree holding U) and
// "EMPTY" (language 1, no code). The logged-on user is "ANNA".
class EditDictTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        StartTestMessages([] { RegisterDictionaryTestClasses(); });
        InitStandardBrushStyles();   // the brush fills of the codes
        TKolvexUiTest::SetUp();
        ASSERT_TRUE(Dir.isValid());
        ASSERT_TRUE(QDir().mkpath(Dir.path() + QStringLiteral("/SYSLIB")));
        // The file has to exist before CreateProgramConfig is given the folder. With an empty
        // IniText no KOLVEX.INI is written, and the tests run on the configuration's defaults.
        if (const QByteArray ini = IniText(); !ini.isEmpty()) {
            QFile file(Dir.path() + QStringLiteral("/KOLVEX.INI"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(ini);
        }
        InstallDictionaryEditUserNameSource([] { return QStringLiteral("ANNA"); });
        CreateProgramConfig(Dir.path() + u'/');
        InstallKolvexTranslationTypes(&Languages);
        CreateSystemDictionaryRegistration();
        Registration = SystemDictionaryRegistration();
        WriteSoil();
        auto empty = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
        empty->Description()->SetDescriptor(QStringLiteral("EMPTY"));
        empty->Description()->SetDisplayName(QStringLiteral("Empty list"));
        empty->Description()->SetLanguageID(1);
        empty->SaveKolvexClassToFile(DictionarySystemFolder() + QStringLiteral("EMPTY.KSD"));
        Registration->AddRegistrationItem(QStringLiteral("SOIL"), QStringLiteral("Soil types"), false, 1, 0, QString());
        Registration->AddRegistrationItem(QStringLiteral("EMPTY"), QStringLiteral("Empty list"), false, 1, 0, QString());
        MainWindow();
        Form = TKolvexSubForm::Create<TEditDict>(nullptr);
        Form->MShowType = CWS_NoModal;
    }
    void TearDown() override
    {
        // Undoes SetUp step by step in reverse order: the form goes first, while the registration,
        // configuration and messages it was created on still exist, and the messages go last.
        Form->Free();
        FreeSystemDictionaryRegistration();
        InstallKolvexTranslationTypes(nullptr);
        FreeProgramConfig();
        InstallDictionaryEditUserNameSource(nullptr);
        TKolvexUiTest::TearDown();
        FreeStandardBrushStyles();
        StopTestMessages();
    }
    // Hook for derived fixtures. It is called from SetUp and not from a constructor, so the
    // override of the derived class takes effect.
    virtual QByteArray IniText() const { return {}; }

    // Also called in the middle of a test to put the file back to its three codes after an earlier
    // pass has saved over it.
    void WriteSoil()
    {
        auto soil = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
        soil->Description()->SetDescriptor(QStringLiteral("SOIL"));
        soil->Description()->SetDisplayName(QStringLiteral("Soil types"));
        soil->Description()->SetLanguageID(1);
        // The tests address these codes by position: G, S and U are code items 0, 1 and 2 and grid
        // rows 1, 2 and 3. A code added here shifts the parameter and type rows that follow them.
        for (const auto& [code, text] : {std::pair{"G", "Gravel"}, {"S", "Sand"}, {"U", "Silt"}}) {
            auto* item = ObjectAs<TKClass_DictionaryCode>(
                soil->Codes()->AddClassToCollection(ClassOf<TKClass_DictionaryCode>()));
            item->SetCode(QString::fromLatin1(code));
            item->GetCodeDefs()->LanguageCodeDefNeeded(1)->SetLong(QString::fromLatin1(text));
        }
        // G alone gets a text in language 2. S and U stay without a definition there, which the
        // tests on creating or not creating one depend on.
        soil->Codes()->CodeItem(0)->GetCodeDefs()->LanguageCodeDefNeeded(2)->SetLong(QStringLiteral("gravel"));
        auto* param = ObjectAs<TKClass_DictionaryParam>(
            soil->Params()->AddClassToCollection(ClassOf<TKClass_DictionaryParam>()));
        param->SetParamName(QStringLiteral("$SEP"));
        param->GetParamDefs()->LanguageParamDefNeeded(1)->SetContent(QStringLiteral("and "));
        auto* type = ObjectAs<TKClass_DictionaryTypeParam>(
            soil->TypeParams()->AddClassToCollection(ClassOf<TKClass_DictionaryTypeParam>()));
        type->SetTypeID(5);
        type->SetTypeName(QStringLiteral("Main type"));
        // U is the one code that the class tree uses, which is why deleting it is refused while G,
        // S or a new code can go.
        soil->DictionaryTree()->RootNode()->GetChildNodes()->AddNode(dicttn_code, QStringLiteral("U"));
        soil->REFRESH_CodesRuntimes();
        soil->SaveKolvexClassToFile(DictionarySystemFolder() + QStringLiteral("SOIL.KSD"));
    }

    // Starts the editor on a node copy of the entry.
    void Open(const char* descriptor)
    {
        Node = Registration->GetRegistrationItemByDescriptor(QString::fromLatin1(descriptor))->CreateCopy();
        ASSERT_TRUE(Form->TreeViewChange(Node.get()));
        ASSERT_TRUE(Form->FCurrentDic);
    }
    // The dictionary as the file in the system folder holds it.
    TKOwned<TKClass_Dictionary> Saved(const char* descriptor) const
    {
        // Reads into a fresh object instead of asking the registration, whose loaded dictionary
        // may hold changes that are not saved yet.
        auto dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
        dictionary->LoadKolvexClassFromFile(DictionarySystemFolder() + QString::fromLatin1(descriptor) +
                                            QStringLiteral(".KSD"), true);
        return dictionary;
    }
    // Takes the grid's row number, which starts at 1 like SelectedRow and Tabelle_SetSel, and a
    // column counted from 0: code, DB code, text. Cell(1, 2) therefore reads model index (0, 2),
    // the text of the first code.
    QString Cell(int gridRow, int column) const
    {
        return Form->Model->data(Form->Model->index(gridRow - 1, column), Qt::DisplayRole).toString();
    }
    QStringList Column0() const
    {
        QStringList codes;
        for (int r = 1; r <= Form->Model->rowCount(); ++r)
            codes.append(Cell(r, 0));
        return codes;
    }
    // Answers the code dialog with the values and OK.
    static void FillCodeDialog(TModalDialogDriver& driver, const QString& code, const QString& dbCode,
                               const QString& text)
    {
        // Captures by value, because the action runs when the dialog opens, after this function
        // has returned and its arguments may be gone.
        driver.Expect([=](QWidget* dialog, const TModalDialogRecord&) {
            dialog->findChild<QLineEdit*>(QStringLiteral("EdCode"))->setText(code);
            dialog->findChild<QLineEdit*>(QStringLiteral("EdDbCode"))->setText(dbCode);
            dialog->findChild<QLineEdit*>(QStringLiteral("EdText"))->setText(text);
            dialog->findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
        });
    }

    QTemporaryDir Dir;
    TFakeTranslationTypes Languages;
    TKClass_DictionaryRegistration* Registration = nullptr;
    // An owned copy, so it does not depend on the registration, which TearDown frees while this
    // member still exists.
    TKOwned<TK_Kolvex> Node;
    TEditDict* Form = nullptr;
};

TEST_F(EditDictTest, EmptyDictionaryGetsTheDummyCodeInMemoryOnly)
{
    Open("EMPTY");
    // A dictionary without codes is shown with one made-up row, "D" with the text "Dummy". The
    // file still counts 0 codes, so opening alone writes nothing.
    EXPECT_EQ(Column0(), QStringList{QStringLiteral("D")});
    EXPECT_EQ(Cell(1, 2), QStringLiteral("Dummy"));
    EXPECT_EQ(Form->windowTitle(), GetResMessage(1870));
    EXPECT_EQ(Saved("EMPTY")->Codes()->Count(), 0);
    // Nothing changed by the user: leaving does not ask.
    TModalDialogDriver driver;
    // With true the form may ask the save question. No answer is queued, and the empty record list
    // shows that no dialog came up, so the added dummy code does not count as a change.
    EXPECT_TRUE(Form->CanChangeNode(true));
    EXPECT_TRUE(driver.Records().isEmpty());
}

TEST_F(EditDictTest, GridShowsCodesParametersAndTypesAndSearches)
{
    Open("SOIL");
    // Row order of the grid: the codes, then the parameters under their names, then the type
    // parameters as "$TYP" plus their number, here 5.
    EXPECT_EQ(Column0(), (QStringList{"G", "S", "U", "$SEP", "$TYP5"}));
    // The stored content is "and " with a trailing blank; the grid closes such a text with an
    // apostrophe so that the blank can be seen.
    EXPECT_EQ(Cell(4, 2), QStringLiteral("and '"));
    EXPECT_EQ(Form->FOneTrcNumb, 1);
    EXPECT_EQ(Form->SelectedRow(), 1);

    // A code search without a match goes to the next greater code: there is no "T" between S and
    // U, so row 3 (U) is selected. The text search finds beginnings of the text: "Sil" gives Silt
    // in row 3, "Gr" gives Gravel in row 1. Column is the one searched in.
    struct TSearch {
        const char* Field;
        const char* Text;
        int Row;
        int Column;
    } searches[] = {
        {"EdSearchCode", "S", 2, 0},       {"EdSearchCode", "T", 3, 0},  {"EdSearchCode", "$", 4, 0},
        {"EdSearchText", "Sil", 3, 2},     {"EdSearchText", "Gr", 1, 2},
    };
    for (const TSearch& s : searches) {
        SCOPED_TRACE(testing::Message() << s.Field << " " << s.Text);
        auto* edit = Form->findChild<QLineEdit*>(QString::fromLatin1(s.Field));
        edit->setText(QString::fromLatin1(s.Text));
        // In Qt, setText does not emit textEdited, which is reserved for typing by the user, so
        // the signal that starts the search is sent by hand.
        Q_EMIT edit->textEdited(edit->text());
        EXPECT_EQ(Form->SelectedRow(), s.Row);
        EXPECT_EQ(Form->Tabelle->currentIndex().column(), s.Column);
    }
}

TEST_F(EditDictTest, NewChangeAndDeleteWithTheRefusals)
{
    Open("SOIL");
    {
        TModalDialogDriver driver;
        FillCodeDialog(driver, QStringLiteral("T"), QStringLiteral("T1"), QStringLiteral("Clay"));
        // The click returns after the dialog has closed; the answer therefore had to be queued in
        // the line before.
        Form->BtnNewCode->click();
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
    // The codes stay sorted; the new one is selected.
    EXPECT_EQ(Column0(), (QStringList{"G", "S", "T", "U", "$SEP", "$TYP5"}));
    EXPECT_EQ(Form->SelectedRow(), 3);
    EXPECT_EQ(Cell(3, 1), QStringLiteral("T1"));
    {
        TModalDialogDriver driver;
        // The "$TYP" prefix turns the entry into a type parameter instead of a code: the 7 becomes
        // its type number, and the list of types grows from one to two. The DB code is left empty.
        FillCodeDialog(driver, QStringLiteral("$TYP7"), QString(), QStringLiteral("Minor type"));
        Form->BtnNewCode->click();
    }
    EXPECT_EQ(Form->FCurrentDic->TypeParams()->Count(), 2);
    EXPECT_EQ(Form->FCurrentDic->TypeParams()->TypeParam(1)->TypeID(), 7u);
    EXPECT_EQ(Cell(Form->SelectedRow(), 0), QStringLiteral("$TYP7"));

    // Change: the selected code S becomes SA with a new text.
    Form->Tabelle_SetSel(2, 0);
    {
        TModalDialogDriver driver;
        driver.Expect([](QWidget* dialog, const TModalDialogRecord& record) {
            EXPECT_EQ(record.Title, GetResMessage(1800));
            EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("EdCode"))->text(), QStringLiteral("S"));
            EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("EdText"))->text(), QStringLiteral("Sand"));
            dialog->findChild<QLineEdit*>(QStringLiteral("EdCode"))->setText(QStringLiteral("SA"));
            dialog->findChild<QLineEdit*>(QStringLiteral("EdText"))->setText(QStringLiteral("Fine sand"));
            dialog->findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
        });
        Form->BtnChangeCode->click();
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
    // The row is looked up through the selection, since a changed code may be sorted to another
    // place. Here SA stays in row 2, between G and T.
    EXPECT_EQ(Cell(Form->SelectedRow(), 0), QStringLiteral("SA"));
    EXPECT_EQ(Cell(Form->SelectedRow(), 2), QStringLiteral("Fine sand"));

    // Delete: U is in the class tree; T goes without a question; the parameter row goes too.
    const auto refused = [&](int row, quint16 message) {
        // Each refusal must show exactly one box with the given message and leave the number of
        // codes as it was. The driver lives inside the lambda, so its records count this one
        // attempt.
        Form->Tabelle_SetSel(row, 0);
        const qsizetype before = Form->FCurrentDic->Codes()->Count();
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* box, const TModalDialogRecord& record) {
            EXPECT_EQ(Flat(record.Text), GetResMessage(message));
            EXPECT_EQ(record.Title, GetResMessage(1797));
            box->close();
        });
        Form->BtnDeleteCode->click();
        EXPECT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(Form->FCurrentDic->Codes()->Count(), before);
    };
    // The rows are now G, SA, T, U, so row 4 is the code used by the class tree.
    refused(4, 5852);
    // T was added in this test and is not in the class tree, so nothing holds it back.
    Form->Tabelle_SetSel(3, 0);
    {
        TModalDialogDriver driver;
        Form->BtnDeleteCode->click();
        EXPECT_TRUE(driver.Records().isEmpty());
    }
    EXPECT_EQ(Column0(), (QStringList{"G", "SA", "U", "$SEP", "$TYP5", "$TYP7"}));
    // With T gone the rows have moved up by one, and row 4 is now "$SEP". Deleting it must take
    // the entry out of Params and leave the codes alone.
    Form->Tabelle_SetSel(4, 0);
    Form->BtnDeleteCode->click();
    EXPECT_EQ(Column0(), (QStringList{"G", "SA", "U", "$TYP5", "$TYP7"}));
    EXPECT_EQ(Form->FCurrentDic->Params()->Count(), 0);
    EXPECT_TRUE(Form->DicChanged());

    // The file is untouched until saved.
    EXPECT_EQ(Saved("SOIL")->Codes()->Count(), 3);

    Open("EMPTY");
    // Row 1 is the dummy code, the only one of this dictionary. Its refusal has a message of its
    // own, and the count stays at 1.
    refused(1, 1796);
}

// Keys go where the focus is, as they do for a user: the first key of a cell opens its editor.
TEST_F(EditDictTest, ABlankTypedIntoTheDbCodeColumnDoesNothing)
{
    Open("SOIL");
    Form->FCurrentDic->Description()->SetAllowCodeChange(true);   // DB codes may be edited
    Form->show();
    Form->activateWindow();
    // Key events are sent to the focus widget, and QApplication has none before the window is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form));
    // Asks for the focus widget anew for each key: the first one goes to the grid and opens the
    // cell editor, which takes the focus and receives the remaining keys and Return. A widget
    // remembered from the start would keep sending them to the grid.
    const auto type = [](const QString& keys) {
        for (const QChar c : keys)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The delegate closes its editor by a queued call.
        QCoreApplication::processEvents();
    };
    Form->Tabelle_SetSel(1, 1);
    Form->Tabelle->setFocus();
    type(QStringLiteral("G1"));
    ASSERT_EQ(Form->FCurrentDic->Codes()->CodeItem(0)->CodeDB(), QStringLiteral("G1"));
    // The next input relies on the focus being back in the grid; otherwise its first key would not
    // open a cell editor.
    ASSERT_EQ(QApplication::focusWidget(), Form->Tabelle);

    // A blank as the first key must not start an edit. An editor opened by it would replace the
    // cell's content, and Return would then store an empty DB code over "G1".
    type(QStringLiteral(" "));
    EXPECT_EQ(Form->FCurrentDic->Codes()->CodeItem(0)->CodeDB(), QStringLiteral("G1"));
    EXPECT_EQ(QApplication::focusWidget(), Form->Tabelle) << "no editor was opened";
    // Blanks inside an edit are dropped when it is stored.
    type(QStringLiteral("G 2"));
    EXPECT_EQ(Form->FCurrentDic->Codes()->CodeItem(0)->CodeDB(), QStringLiteral("G2"));
}

TEST_F(EditDictTest, OtherLanguageEditsTextsButCreatesNoCode)
{
    Open("SOIL");
    EXPECT_TRUE(Form->BtnNewCode->isEnabled());
    // Switches the language by hand in three steps: the number kept in the form, the text column
    // of the model, and then the states of the controls, which the checks below read.
    Form->FOneTrcNumb = 2;
    Form->Model->SetShownLanguage(2);
    Form->SetControlStatus();
    // In a language other than the dictionary's own, codes can be neither added nor changed and
    // the text search is off, while the text cells stay editable.
    EXPECT_FALSE(Form->BtnNewCode->isEnabled());
    EXPECT_FALSE(Form->BtnChangeCode->isEnabled());
    EXPECT_FALSE(Form->EdSearchText->isEnabled());
    EXPECT_EQ(Cell(1, 2), QStringLiteral("gravel"));
    // Model rows start at 0, so this is S, which has no definition in language 2. Writing the cell
    // has to create one, or FindCodeDef(2) below would return null.
    EXPECT_TRUE(Form->Model->setData(Form->Model->index(1, 2), QStringLiteral("sand"), Qt::EditRole));
    EXPECT_TRUE(Form->DicChanged());
    EXPECT_EQ(Form->FCurrentDic->Codes()->CodeItem(1)->GetCodeDefs()->FindCodeDef(2)->Long(), QStringLiteral("sand"));
}

// Each answer to the save question: Yes writes the file, No reloads it and drops the change,
// Cancel keeps the window on its node with the change.
TEST_F(EditDictTest, SaveQuestionAnswers)
{
    // Traced from a file with three codes of which the editor deletes one. Yes writes the two
    // left, so file and editor both hold 2. No reloads the file, so both hold 3. Cancel leaves the
    // file at 3 and the editor at 2.
    struct TAnswer {
        const char* Button;
        bool Leaves;
        int SavedCodes;     // codes in the file afterwards
        int EditorCodes;    // codes in the editor's dictionary afterwards
    } answers[] = {{"&Yes", true, 2, 2}, {"&No", true, 3, 3}, {"Cancel", false, 3, 2}};
    for (const TAnswer& a : answers) {
        SCOPED_TRACE(a.Button);
        // An earlier pass may have saved two codes or left a changed dictionary loaded. Writing
        // the file again and unloading the dictionary makes Open read three codes in each pass.
        WriteSoil();
        Registration->UnLoadDictionary(QStringLiteral("SOIL"));
        Open("SOIL");
        // Row 1 is G, which the class tree does not use, so it is deleted without a dialog before
        // the driver exists.
        Form->Tabelle_SetSel(1, 0);
        Form->BtnDeleteCode->click();
        // With false the form must not ask; it just reports that there are unsaved changes. No
        // driver is set up at this point to answer a box.
        EXPECT_FALSE(Form->CanChangeNode(false));
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* box, const TModalDialogRecord& record) {
            EXPECT_EQ(Flat(record.Text), GetResMessage(1760).replace(QStringLiteral("%s"), QStringLiteral("Soil types")));
            EXPECT_EQ(record.Title, GetResMessage(1732));
            EXPECT_TRUE(TModalDialogDriver::ClickButton(box, QString::fromLatin1(a.Button)));
        });
        // Yes alone leads to a second box, the message that the dictionary was saved. It is queued
        // behind the question, as the driver hands out its actions in order, and a leftover action
        // would show up in PendingActions.
        if (QString::fromLatin1(a.Button) == QStringLiteral("&Yes")) {
            driver.Expect([](QWidget* box, const TModalDialogRecord& record) {
                EXPECT_EQ(Flat(record.Text), GetResMessage(1872).replace(QStringLiteral("%s"), QStringLiteral("Soil types")));
                box->close();
            });
        }
        EXPECT_EQ(Form->CanChangeNode(true), a.Leaves);
        EXPECT_EQ(driver.PendingActions(), 0);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        EXPECT_EQ(Saved("SOIL")->Codes()->Count(), a.SavedCodes);
        EXPECT_EQ(Registration->FindLoadedDictionary(QStringLiteral("SOIL"))->Codes()->Count(), a.EditorCodes);
        // After Cancel the change is still pending; after Yes it is in the file and after No it is
        // dropped.
        EXPECT_EQ(Form->DicChanged(), !a.Leaves);
    }
}

// The language dialog switches the text column; the properties dialog changes the entry, which
// saving writes into the registration file and the dictionary's description.
TEST_F(EditDictTest, LanguageAndPropertiesDialogs)
{
    Open("SOIL");
    {
        TModalDialogDriver driver;
        driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
            auto* list = dialog->findChild<QListWidget*>();
            ASSERT_NE(list, nullptr);
            const QList<QListWidgetItem*> english = list->findItems(QStringLiteral("English"), Qt::MatchExactly);
            ASSERT_EQ(english.size(), 1);
            list->setCurrentItem(english.first());
            dialog->findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
        });
        Form->TBtn_Trcs->click();
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        EXPECT_EQ(driver.PendingActions(), 0);
    }
    EXPECT_EQ(Form->FOneTrcNumb, 2);
    EXPECT_EQ(Cell(1, 2), QStringLiteral("gravel"));
    EXPECT_FALSE(Form->BtnNewCode->isEnabled());
    EXPECT_FALSE(Form->EdSearchText->isEnabled());
    // Showing another language is a matter of the view and must not lead to a save question.
    EXPECT_FALSE(Form->DicChanged());

    {
        TModalDialogDriver driver;
        driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
            dialog->findChild<QLineEdit*>(QStringLiteral("EDName"))->setText(QStringLiteral("Soil kinds"));
            // Changes an option besides the name, so that the comparison of the options at the end
            // covers a value that was really edited.
            dialog->findChild<QCheckBox*>(QStringLiteral("Cbx_KeyCombine"))->setChecked(true);
            dialog->findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
        });
        Form->TBtn_DicSettings->click();
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        EXPECT_EQ(driver.PendingActions(), 0);
    }
    // Changes to the registration entry have their own flag beside DicChanged. Saving has to reset
    // both, as checked after BTSave.
    EXPECT_TRUE(Form->FDicRegChanged);
    EXPECT_EQ(Form->FCurrentDic->Description()->DisplayName(), QStringLiteral("Soil kinds"));
    {
        TModalDialogDriver driver;
        driver.Expect([](QWidget* box, const TModalDialogRecord& record) {
            // The message already names "Soil kinds", since the new name went into the
            // dictionary's description when the properties dialog was closed.
            EXPECT_EQ(Flat(record.Text), GetResMessage(1872).replace(QStringLiteral("%s"), QStringLiteral("Soil kinds")));
            box->close();
        });
        Form->BTSave->click();
        EXPECT_EQ(driver.PendingActions(), 0);
    }
    EXPECT_FALSE(Form->FDicRegChanged);
    EXPECT_FALSE(Form->DicChanged());
    // The language shown stays after saving.
    EXPECT_EQ(Form->FOneTrcNumb, 2);
    // Loads a second registration from the folder. The one in memory was changed by the dialog and
    // would show the new name even if nothing had been written.
    auto saved = TK_Kolvex::CreateRoot<TKClass_DictionaryRegistration>();
    saved->LoadDictionaryRegistration(DictionarySystemFolder());
    ASSERT_TRUE(saved->GetRegistrationItemByDescriptor(QStringLiteral("SOIL")));
    EXPECT_EQ(saved->GetRegistrationItemByDescriptor(QStringLiteral("SOIL"))->DisplayName(), QStringLiteral("Soil kinds"));
    EXPECT_EQ(Saved("SOIL")->Description()->DisplayName(), QStringLiteral("Soil kinds"));
    // Name and options are stored twice, in the registration file and in the dictionary file, and
    // the two have to agree.
    EXPECT_EQ(Saved("SOIL")->Description()->Options(), saved->GetRegistrationItemByDescriptor(QStringLiteral("SOIL"))->Options());
}

// The types button edits a copy: Cancel keeps the types, OK with a change replaces them.
TEST_F(EditDictTest, TypesButtonReplacesTheTypesOnlyAfterAChange)
{
    Open("SOIL");
    Form->Tabelle_SetSel(2, 0);
    // The form is not shown in this test, so isVisible would be false for every child. isHidden
    // tells whether the button itself was hidden: a code row offers it, the parameter row 4 does
    // not.
    EXPECT_FALSE(Form->BTCodeTypes->isHidden());
    Form->Tabelle_SetSel(4, 0);
    EXPECT_TRUE(Form->BTCodeTypes->isHidden());
    Form->Tabelle_SetSel(2, 0);
    const auto run = [&](const char* close) {
        TModalDialogDriver driver;
        driver.Expect([close](QWidget* dialog, const TModalDialogRecord&) {
            // The types form may be the dialog itself or sit inside a host dialog. findChild looks
            // at descendants and not at the object it is called on, hence the second attempt by
            // cast.
            auto* types = dialog->findChild<TDLG_DicEdit_CodeTypes*>();
            auto* form = types ? types : qobject_cast<TDLG_DicEdit_CodeTypes*>(dialog);
            ASSERT_NE(form, nullptr);
            form->CTypes->GetTypes()->AddID(5);
            // The type is added straight to the dialog's copy, past its controls, so the flag that
            // reports a change has to be set by hand as well.
            form->CTypesChange = true;
            dialog->findChild<QPushButton*>(QString::fromLatin1(close))->click();
        });
        Form->BTCodeTypes->click();
        EXPECT_EQ(driver.PendingActions(), 0);
    };
    TKClass_DictionaryCodeTypes* types = Form->FCurrentDic->Codes()->CodeItem(1)->GetCodeTypes();
    run("ButtonCancel");
    EXPECT_FALSE(types->GetTypes()->HasID(5));
    EXPECT_FALSE(Form->DicChanged());
    run("ButtonOK");
    // The types are fetched again through the code, because OK replaces them and the pointer taken
    // before need not be the current object.
    EXPECT_TRUE(Form->FCurrentDic->Codes()->CodeItem(1)->GetCodeTypes()->GetTypes()->HasID(5));
    EXPECT_TRUE(Form->DicChanged());
}

TEST_F(EditDictTest, IsRegisteredAsCommand)
{
    TKolvexMethodHandler& handler = MainWindow()->MethodHandler();
    // Enters the frame's commands in the main window's handler; the test then checks that the
    // command number CWT_EditDic leads to the editor's class.
    RegisterDictionaryFrameMethods(handler);
    const TKolvexMethodRegistration* registration = handler.Registration(CWT_EditDic);
    ASSERT_TRUE(registration);
    EXPECT_EQ(QString::fromLatin1(registration->MethodClass->ClassName), QStringLiteral("TEditDict"));
}

// Outside the system-edit mode a dictionary not listed for the user opens read-only.
class EditDictViewTest : public EditDictTest {
protected:
    QByteArray IniText() const override
    {
        // The keys of the second section are dictionary descriptors, the values the users who may
        // edit them. The logged-on user is "ANNA", so EMPTY is hers, whatever the case of the
        // name, and SOIL is not. SysObjChange=0 switches the system-edit mode off, which would
        // otherwise open both for editing.
        return "[System]\r\nSysObjChange=0\r\n[DictionaryEdit]\r\nEMPTY=anna\r\nSOIL=bert\r\n";
    }
};

TEST_F(EditDictViewTest, RightsDecideBetweenEditingAndViewing)
{
    Open("SOIL");
    EXPECT_FALSE(Form->CanEdit());
    EXPECT_EQ(Form->windowTitle(), GetResMessage(1874));
    for (QWidget* control : std::initializer_list<QWidget*>{Form->BtnNewCode, Form->BtnChangeCode, Form->BtnDeleteCode,
                                                             Form->BTSave, Form->TBtn_DicSettings})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_TRUE(Form->EdSearchCode->isEnabled());
    for (int column = 0; column < 3; ++column)
        EXPECT_FALSE(Form->Model->flags(Form->Model->index(0, column)) & Qt::ItemIsEditable) << column;
    // QPushButton ignores click while it is disabled, so all three codes must still be there and
    // leaving needs no question.
    Form->BtnDeleteCode->click();
    EXPECT_EQ(Form->FCurrentDic->Codes()->Count(), 3);
    EXPECT_TRUE(Form->CanChangeNode(false));

    // The same form instance goes from viewing to editing: title and buttons have to follow the
    // rights of each dictionary that is opened.
    Open("EMPTY");
    EXPECT_TRUE(Form->CanEdit());
    EXPECT_EQ(Form->windowTitle(), GetResMessage(1870));
    EXPECT_TRUE(Form->BTSave->isEnabled());
}

// The sign table "ZOZAVAD" of language 1: patterns 1 (own colour red) and 40000 (grey); the sign
// picker shows the same table of the sign registry.
class TEditorPatterns final : public IKolvexSignRegistry {
public:
    QList<qint32> GetSignNumbers(const QString& descriptor) const override
    {
        // Any other table is empty, and through this list the sign type of an unknown number or
        // table becomes SgnInvalid.
        return descriptor == QStringLiteral("ZOZAVAD") ? QList<qint32>{1, 40000} : QList<qint32>{};
    }
    TSgnDrawType GetSignTypeByNumber(const QString& descriptor, qint32 number) const override
    {
        return GetSignNumbers(descriptor).contains(number) ? Sgn1A : SgnInvalid;
    }
    quint32 GetSignColorByNumber(const QString&, qint32 number) const override
    {
        // Colours hold red in the lowest byte, so 0x0000FF is red and not blue. The grey 0x808080
        // reads the same either way.
        return number == 1 ? 0x0000FF : 0x808080;
    }
};

class EditDictDetailTest : public EditDictTest {
protected:
    // The sign and colour tables come after the base setup, and TearDown releases them in reverse
    // before the base goes. The registry is installed as a pointer to the member Patterns, so it
    // has to be cleared while the fixture still exists.
    void SetUp() override
    {
        EditDictTest::SetUp();
        InitStandardColors();   // the general colour table of the colour pickers
        InstallKolvexSignRegistry(&Patterns);
        LoadPickerSignTable(QStringLiteral("ZOZAVAD"), {{1, 0x0000FF}, {40000, 0x808080}});
    }
    void TearDown() override
    {
        FreeSignRegistry();
        InstallKolvexSignRegistry(nullptr);
        FreeStandardColors();
        EditDictTest::TearDown();
    }
    // Finds a code by its exact text, independent of the grid rows, which also count parameters
    // and types. Returns nullptr if there is none.
    TKClass_DictionaryCode* CodeOf(const char* code) const
    {
        TKClass_DictionaryCodes* codes = Form->FCurrentDic->Codes();
        for (qsizetype i = 0; i < codes->Count(); ++i)
            if (codes->CodeItem(i)->Code() == QLatin1String(code))
                return codes->CodeItem(i);
        return nullptr;
    }
    template <class T>
    T* Control(const char* name) const
    {
        T* control = Form->findChild<T*>(QLatin1String(name));
        // ASSERT macros need a function returning void, so a missing control is reported by EXPECT
        // with its name, and the null pointer goes back to the caller.
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    TEditorPatterns Patterns;
};

// Every detail control of a code row stores into the definition of the shown language or the
// code, and showing the row again reads the values back.
TEST_F(EditDictDetailTest, DetailPanelStoresAndShowsTheSettingsOfACode)
{
    Open("SOIL");
    Form->Tabelle_SetSel(2, 0);   // S
    EXPECT_FALSE(Form->DicChanged());
    // The values are all different and none is 0, so a value stored in the wrong field or not
    // stored at all is noticed. 40000 is above 32767 and would not survive a signed 16-bit number.
    struct TSpin {
        const char* Name;
        int Value;
    } spins[] = {{"EdInt", 5},       {"REGrafikTyp", 7},  {"REGrfSymb", 40000},    {"RELineType", 3},
                 {"REDrawOrder", 9}, {"RETextAlign", 2},  {"REProzentWert", 60}};
    // In Qt, setValue, setText, setCurrentIndex and setChecked emit their change signals for calls
    // from code too, as long as the value changes. The form's handlers therefore store these
    // settings as they would a user's input.
    for (const TSpin& spin : spins)
        Control<QSpinBox>(spin.Name)->setValue(spin.Value);
    // Typed with blanks around it and expected without them below; the norm text loses its
    // trailing blanks in the same way.
    Form->EdFormel->setText(QStringLiteral(" a*2 "));
    Form->EdNormText->setText(QStringLiteral("Sd  "));
    Form->CBBTrNType->setCurrentIndex(3);
    Form->CBGroup->setCurrentIndex(2);
    Form->CBSpezGraphic->setCurrentIndex(15);
    Form->CBSyntaxOptionColon->setChecked(true);
    Form->CBTranslateOptionUseCommaSeparator->setChecked(true);
    EXPECT_TRUE(Form->DicChanged());

    TKClass_DictionaryCode* code = CodeOf("S");
    const TKClass_DictionaryCodeDef* def = code->GetCodeDefs()->FindCodeDef(1);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->GetSign()->Intensity(), 5);
    EXPECT_EQ(def->GetGraphic()->GraphicType(), 7);
    EXPECT_EQ(def->GetGraphic()->SymbolNumber(), 40000);
    EXPECT_EQ(def->GetGraphic()->LineStyle(), 3);
    EXPECT_EQ(def->GetGraphic()->DrawOrder(), 9);
    EXPECT_EQ(def->GetGraphic()->TextAlign(), 2);
    EXPECT_EQ(def->GetSign()->BarWide(), 60);
    EXPECT_EQ(def->GetSign()->PercentFormula(), QStringLiteral("a*2"));
    EXPECT_EQ(def->Norm(), QStringLiteral("Sd"));
    // The list index is stored as a number type: index 3 stands for dctnu_Menge1.
    EXPECT_EQ(code->GetTranslateNumberType(), dctnu_Menge1);
    EXPECT_EQ(code->CodeGroupOptionType(), 2);
    EXPECT_EQ(code->SymbolLogGroup(), 15);
    EXPECT_TRUE(code->SyntaxOptionColon());
    EXPECT_TRUE(code->GetTranslateOptionUseCommaSeparator());
    EXPECT_FALSE(code->SyntaxOptionParenthesis());
    // G is untouched.
    EXPECT_EQ(CodeOf("G")->CodeBaseOptions(), 0u);
    EXPECT_EQ(CodeOf("G")->GetCodeDefs()->FindCodeDef(1)->GetSign()->Intensity(), 0);

    // Going to G and back forces the panel to be filled again. G must show its own zeros and not
    // the values just entered for S, and the return to row 2 then proves that S is read from the
    // dictionary.
    Form->Tabelle_SetSel(1, 0);
    EXPECT_EQ(Form->EdInt->value(), 0);
    EXPECT_FALSE(Form->CBSyntaxOptionColon->isChecked());
    EXPECT_EQ(Form->CBGroup->currentIndex(), 0);
    Form->Tabelle_SetSel(2, 0);
    for (const TSpin& spin : spins)
        EXPECT_EQ(Control<QSpinBox>(spin.Name)->value(), spin.Value) << spin.Name;
    // The field now shows "Sd" without the blanks that were typed, so it holds the stored text and
    // not the old input.
    EXPECT_EQ(Form->EdNormText->text(), QStringLiteral("Sd"));
    EXPECT_EQ(Form->CBBTrNType->currentIndex(), 3);
    EXPECT_EQ(Form->CBSpezGraphic->currentIndex(), 15);
    EXPECT_TRUE(Form->CBTranslateOptionUseCommaSeparator->isChecked());

    // Saving keeps them.
    TModalDialogDriver driver;
    // Saving reports success in a box; without a queued answer it would be left unanswered.
    driver.Expect([](QWidget* box, const TModalDialogRecord&) { box->close(); });
    Form->BTSave->click();
    auto saved = Saved("SOIL");
    // Points into the dictionary held by "saved", which has to live as long as this pointer is
    // used. Item 1 is S, as the order of the codes survives saving.
    const TKClass_DictionaryCode* stored = saved->Codes()->CodeItem(1);
    EXPECT_EQ(stored->Code(), QStringLiteral("S"));
    EXPECT_EQ(stored->GetCodeDefs()->FindCodeDef(1)->GetGraphic()->SymbolNumber(), 40000);
    EXPECT_EQ(stored->SymbolLogGroup(), 15);
}

// In another language a code without definition shows zeros; the first change creates its
// definition there.
TEST_F(EditDictDetailTest, DetailOfAnotherLanguageCreatesTheDefinition)
{
    Open("SOIL");
    Form->ShowLanguage(2);
    Form->Tabelle_SetSel(2, 0);
    // Precondition of the test: if WriteSoil gave S a text in language 2, the change below would
    // prove nothing.
    ASSERT_EQ(CodeOf("S")->GetCodeDefs()->FindCodeDef(2), nullptr);
    EXPECT_EQ(Form->EdNormText->text(), QString());
    // Filling the panel with zeros and empty texts must not pass through the handlers as if it
    // were input, or merely selecting a row would mark the dictionary changed.
    EXPECT_FALSE(Form->DicChanged());
    Form->EdInt->setValue(4);
    const TKClass_DictionaryCodeDef* def = CodeOf("S")->GetCodeDefs()->FindCodeDef(2);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->GetSign()->Intensity(), 4);
    // The language 1 definition keeps its 0: the change goes to the shown language alone.
    EXPECT_EQ(CodeOf("S")->GetCodeDefs()->FindCodeDef(1)->GetSign()->Intensity(), 0);
}

// Which detail controls a row offers: the option tables by dictionary type, the grammar only
// for the generated dictionaries, the parameter and type rows only the norm text.
TEST_F(EditDictDetailTest, DetailEnableStatesFollowRowAndDictionary)
{
    Open("SOIL");
    // Row 1 is a code, row 4 the parameter and row 5 the type parameter. The last two cases run
    // with type 1 and as a generated dictionary, which would allow the extra options and the
    // grammar to a code; that these stay disabled shows that the kind of row decides first.
    struct TCase {
        const char* Name;
        int Row;
        quint32 Options;   // of the entry: bits 0 to 2 are the dictionary type
        bool Generated;
        bool CodeControls;
        bool TypeOneOptions;
        bool Grammar;
        bool Norm;
    } cases[] = {
        {"code, type 0", 1, 0, false, true, false, false, true},
        {"code, type 1", 1, 1, false, true, true, false, true},
        {"code, generated", 1, 0, true, true, false, true, true},
        {"parameter", 4, 1, true, false, false, false, true},
        {"type parameter", 5, 1, true, false, false, false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Form->FDicRegItem->SetOptions(c.Options);
        Form->FDicRegItem->Dic_UGLDict = c.Generated;
        // Selecting the row refreshes the control states, even when the row does not change: the
        // first three cases stay on row 1 and differ just in the entry's options and the generated
        // flag.
        Form->Tabelle_SetSel(c.Row, 0);
        for (QWidget* control : std::initializer_list<QWidget*>{
                 Form->EdInt, Form->REGrafikTyp, Form->REProzentWert, Form->EdFormel, Form->CBGroup,
                 Form->CBSpezGraphic, Form->BTSigDlg, Form->CBBTrNType, Form->CBSyntaxOptionColon,
                 Form->CBTranslateOptionUseCommaSeparator})
            EXPECT_EQ(control->isEnabled(), c.CodeControls) << control->objectName().toStdString();
        for (QWidget* control : std::initializer_list<QWidget*>{Form->CBSyntaxOptionMeasurementPoint,
                                                                Form->CBSyntaxOptionWellDesignPoint,
                                                                Form->CBTranslateOptionTopDepthOnly})
            EXPECT_EQ(control->isEnabled(), c.TypeOneOptions) << control->objectName().toStdString();
        EXPECT_EQ(Form->DDGram->isEnabled(), c.Grammar);
        EXPECT_EQ(Form->CBUseGram->isEnabled(), c.Grammar);
        EXPECT_EQ(Form->EdNormText->isEnabled(), c.Norm);
    }
    // The choice lists hold their texts in order.
    EXPECT_EQ(Form->CBBTrNType->count(), 7);
    EXPECT_EQ(Form->CBBTrNType->itemText(6), GetResMessage(4637));
    EXPECT_EQ(Form->CBSpezGraphic->count(), 16);
    EXPECT_EQ(Form->CBSpezGraphic->itemText(2), GetResMessage(1812));
    EXPECT_EQ(Form->DDGram->itemText(4), GetResMessage(4191));

    // Grammar of a generated dictionary.
    Form->FDicRegItem->Dic_UGLDict = true;
    Form->Tabelle_SetSel(1, 0);
    Form->DDGram->setCurrentIndex(2);
    Form->CBUseGram->setChecked(true);
    const TKClass_DictionaryCodeGrammar* grammar = CodeOf("G")->GetCodeDefs()->FindCodeDef(1)->GetGrammar();
    // Index 2 of the grammar list is stored as kcgrat_frau, in the definition of the shown
    // language.
    EXPECT_EQ(grammar->GetGrammarType(), kcgrat_frau);
    EXPECT_TRUE(grammar->UseGrammar());

    // The parameter's norm text goes to its definition, the type parameter's to its option.
    Form->Tabelle_SetSel(4, 0);
    Form->EdNormText->setText(QStringLiteral("and"));
    EXPECT_EQ(Form->FCurrentDic->Params()->Param(0)->GetParamDefs()->FindParamDef(1)->Norm(), QStringLiteral("and"));
    Form->Tabelle_SetSel(5, 0);
    // For a type parameter the norm field shows the option as a number, 0 when nothing was set.
    EXPECT_EQ(Form->EdNormText->text(), QStringLiteral("0"));
    Form->EdNormText->setText(QStringLiteral("12"));
    EXPECT_EQ(Form->FCurrentDic->TypeParams()->TypeParam(0)->TypeOption(), 12u);
    // "1x" is not a number, so the option keeps the 12 stored before instead of becoming 1 or 0.
    Form->EdNormText->setText(QStringLiteral("1x"));
    EXPECT_EQ(Form->FCurrentDic->TypeParams()->TypeParam(0)->TypeOption(), 12u);
}

// The fill button: the sign dialog on the language's sign table, a sign number above 32767
// kept through the dialog; the brush dialog for a graphic-type-7 code of a type-1 dictionary.
TEST_F(EditDictDetailTest, FillButtonEditsTheFillOfTheShownLanguage)
{
    Open("SOIL");
    Form->Tabelle_SetSel(1, 0);
    TKClass_DictionaryCodeSign* sign = CodeOf("G")->GetCodeDefs()->FindCodeDef(1)->GetSign();
    // Set directly in the definition, past the panel, before the dialog is opened. The number does
    // not fit a signed 16-bit value, so a dialog that narrowed it anywhere would return another
    // sign.
    sign->SetSign1(40000);
    sign->SetBackColor(0x808080);
    {
        TModalDialogDriver driver;
        driver.Expect([](QWidget* dialog, const TModalDialogRecord& record) {
            EXPECT_EQ(record.Title, GetResMessage(1561));
            auto* form = qobject_cast<TDlgWbSigParam*>(dialog);
            ASSERT_NE(form, nullptr);
            // The sign table follows the shown language: language 1 leads to this one, language 2
            // further down to "BS5930".
            EXPECT_EQ(form->WorkDP.SignTab, QStringLiteral("ZOZAVAD"));
            EXPECT_EQ(form->SignBox->GetSignTable(), QStringLiteral("ZOZAVAD"));
            EXPECT_EQ(form->SignBox->SgnIndex(), 1);   // 40000 is the second sign of the table
            EXPECT_EQ(SelectedPickerCell(*form->SignBox), 1);
            EXPECT_TRUE(form->RBFCDef->isChecked());
            EXPECT_TRUE(form->ButtonHelp->isVisibleTo(form));
            // One change unrelated to the sign number: OK has to store it and leave the 40000
            // alone.
            form->cbx_Transparent->click();
            form->ButtonOK->click();
        });
        Form->BTSigDlg->click();
        EXPECT_EQ(driver.PendingActions(), 0);
    }
    EXPECT_EQ(sign->Sign1(), 40000);
    EXPECT_TRUE(sign->Transparent());
    EXPECT_TRUE(Form->DicChanged());

    // A code without definition in language 2 opens on an empty fill and gets one on OK.
    Form->ShowLanguage(2);
    Form->Tabelle_SetSel(2, 0);
    {
        TModalDialogDriver driver;
        driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
            auto* form = qobject_cast<TDlgWbSigParam*>(dialog);
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->WorkDP.SignTab, QStringLiteral("BS5930"));
            // Without a definition the dialog starts from defaults: no sign and a white
            // background.
            EXPECT_EQ(form->WorkDP.SignNr1, 0);
            EXPECT_EQ(form->WorkDP.BackC, 0xFFFFFFu);
            form->ButtonCancel->click();
        });
        Form->BTSigDlg->click();
    }
    // Opening the dialog and cancelling it must not leave an empty definition behind.
    EXPECT_EQ(CodeOf("S")->GetCodeDefs()->FindCodeDef(2), nullptr);

    Form->ShowLanguage(1);
    // The brush dialog needs both conditions: dictionary type 1, set here in the entry, and
    // graphic type 7, set below in the definition of U. Otherwise the button opens the sign
    // dialog, as it did for G.
    Form->FDicRegItem->SetOptions(1);
    Form->Tabelle_SetSel(3, 0);   // U
    TKClass_DictionaryCodeDef* def = CodeOf("U")->GetCodeDefs()->FindCodeDef(1);
    def->GetGraphic()->SetGraphicType(7);
    def->GetSign()->SetSign1(2);
    {
        TModalDialogDriver driver;
        driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
            auto* form = qobject_cast<TDlgRaster*>(dialog);
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->SignIndex, 2);
            // The cell number is the brush number: the dialog opened with index 2 for the stored
            // 2, and cell 6 is stored as 6.
            ClickPickerCell(*form->SignBox, 6);
            // The general colour table's green (after the free colour, item 0).
            const qint32 green = StandardColors()->GetColorIndexByColor(0x00FF00);
            // A colour that is not in the table would give a negative index; with the 1 added, -1
            // would silently choose item 0, the free colour.
            ASSERT_GE(green, 0);
            ChoosePickerItem(*form->SColorBox, green + 1);
            form->ButtonOK->click();
        });
        Form->BTSigDlg->click();
        EXPECT_EQ(driver.PendingActions(), 0);
    }
    EXPECT_EQ(def->GetSign()->Sign1(), 6);
    EXPECT_EQ(def->GetSign()->SignColor(), 0x00FF00u);

    // The preview draws the kind of fill of the selected code: the framed brush for U, the
    // background colour of the sign fill for G.
    const auto preview = [this] {
        QImage image(80, 50, QImage::Format_RGB32);
        // Red is none of the expected colours, so a pixel the form did not paint makes the checks
        // fail.
        image.fill(Qt::red);
        QPainter painter(&image);
        Form->MonBoxPaint(painter, image.rect());
        return image;
    };
    QImage brush = preview();
    EXPECT_EQ(brush.pixelColor(2, 2), QColor(Qt::white));
    EXPECT_EQ(brush.pixelColor(8, 8), QColor(Qt::black));
    // The sign dialog above switched G to transparent. A transparent fill has no background to
    // paint, so this has to be undone before the preview is checked for it.
    sign->SetTransparent(false);
    Form->Tabelle_SetSel(1, 0);
    // The sign registry's preview: white, the background 8 pixels inside.
    try {
        InitSignRegistry(QString());
    } catch (const std::exception&) {
        // No default library here; the registry stays.
    }
    QImage signFill = preview();
    FreeSignRegistry();
    EXPECT_EQ(signFill.pixelColor(2, 2), QColor(Qt::white));
    // Pixel (20, 20) lies beyond the 8-pixel margin in both directions and shows the back colour
    // 0x808080 given to G at the start, while (2, 2) is still in the white margin.
    EXPECT_EQ(signFill.pixelColor(20, 20), QColor(0x80, 0x80, 0x80));
}

// The tree button is offered with a class tree; the dialog lists the tree, and its edit button
// marks the dictionary changed after OK in the properties dialog.
TEST_F(EditDictDetailTest, TreeButtonAndTreeDialog)
{
    Open("EMPTY");
    EXPECT_FALSE(Form->BTShowTree->isEnabled());
    Open("SOIL");
    EXPECT_TRUE(Form->BTShowTree->isEnabled());
    {
        TModalDialogDriver driver;
        driver.Expect([](QWidget* dialog, const TModalDialogRecord& record) {
            EXPECT_EQ(record.Title, GetResMessage(2802));
            auto* form = qobject_cast<TShowDicTree*>(dialog);
            ASSERT_NE(form, nullptr);
            // Not a dictionary of a layer object type: no edit button.
            EXPECT_FALSE(form->BTEdit->isVisibleTo(form));
            QStringList codes;
            for (TKolvexCxTreeListNode* node : form->DictionaryView->AllNodes())
                codes.append(node->text(0));
            EXPECT_TRUE(codes.contains(QStringLiteral("U"))) << codes.join(u',').toStdString();
            form->ButtonOK->click();
        });
        Form->BTShowTree->click();
        EXPECT_EQ(driver.PendingActions(), 0);
    }
    EXPECT_FALSE(Form->DicChanged());

    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        // Starts with the opposite of the expected result, so the dialog has to write the flag in
        // both passes: to false after Cancel and to true after OK.
        bool changed = !ok;
        TModalDialogDriver driver;
        driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
            auto* form = qobject_cast<TShowDicTree*>(dialog);
            ASSERT_NE(form, nullptr);
            EXPECT_TRUE(form->BTEdit->isEnabled());
            // The edit button opens a second modal dialog. Clicked directly, it would block inside
            // this action; the zero timer lets the action finish first, and the driver can then
            // serve the next dialog.
            QTimer::singleShot(0, form->BTEdit, &QPushButton::click);
        });
        driver.Expect([ok](QWidget* dialog, const TModalDialogRecord& record) {
            EXPECT_EQ(record.Title, QStringLiteral("Soil types"));
            EXPECT_NEAR(record.Geometry.width(), 700, 8);
            EXPECT_NEAR(record.Geometry.height(), 620, 8);
            EXPECT_TRUE(TModalDialogDriver::ClickButton(dialog, ok ? GetResMessage(1651) : GetResMessage(1652)))
                << record.Buttons.join(u',').toStdString();
            // Once the properties dialog has closed, the tree dialog is still open and holds up
            // DictionaryTreeDialog. The timer runs when its event loop continues, finds the
            // visible tree dialog among the top-level windows and closes it with OK.
            QTimer::singleShot(0, [] {
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (auto* tree = qobject_cast<TShowDicTree*>(top); tree && tree->isVisible())
                        tree->ButtonOK->click();
            });
        });
        // Called directly with true, since the form's own button opens the dialog for this
        // dictionary without an edit button.
        DictionaryTreeDialog(Form->FCurrentDic, true, changed, QPoint(100, 100));
        EXPECT_EQ(driver.PendingActions(), 0);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        // OK in the tree dialog is clicked in both passes, so the result depends on how the
        // properties dialog was closed.
        EXPECT_EQ(changed, ok);
    }
}

// Clearing leaves five blank rows and empty search fields; a new language of the program
// re-reads the texts.
TEST_F(EditDictDetailTest, ClearMethodAndLanguageChange)
{
    Open("SOIL");
    // Without textEdited no search starts; the fields just hold text that ClearMethod has to
    // remove.
    Form->EdSearchCode->setText(QStringLiteral("S"));
    Form->EdSearchText->setText(QStringLiteral("Sa"));
    Form->ClearMethod();
    EXPECT_EQ(Form->Model->rowCount(), 5);
    EXPECT_EQ(Cell(1, 0), QString());
    EXPECT_FALSE(Form->Model->flags(Form->Model->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(Form->EdSearchCode->text().isEmpty());
    EXPECT_TRUE(Form->EdSearchText->text().isEmpty());
    EXPECT_FALSE(Form->EdInt->isEnabled());
    // The blank rows belong to no dictionary, so there is nothing to save and leaving is allowed
    // at once.
    EXPECT_TRUE(Form->CanChangeNode(false));

    Open("SOIL");
    EXPECT_EQ(Cell(1, 0), QStringLiteral("G"));
    // Plants a wrong text in the list, so that the check below passes only if LanguageChanged
    // really reads the texts again.
    Form->CBBTrNType->setItemText(1, QStringLiteral("stale"));
    Form->LanguageChanged();
    EXPECT_EQ(Form->CBBTrNType->itemText(1), GetResMessage(1754));
    EXPECT_EQ(Form->Model->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), GetResMessage(1778));
    // The text column's heading is the message plus the name of the shown language; language 1 is
    // German here.
    EXPECT_EQ(Form->Model->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
              GetResMessage(1780) + QStringLiteral(" German"));
}

// Code and DB-code columns start 100 wide with the text column taking the rest; the code search
// field stays over the code column and the text search over the text column.
TEST_F(EditDictDetailTest, SearchFieldsLieOverTheirColumns)
{
    Open("SOIL");
    Form->resize(900, 600);
    Form->show();
    // Lets the layout and resize events run; before that the column widths and positions are not
    // final.
    ProcessEvents();
    EXPECT_EQ(Form->Tabelle->columnWidth(0), 100);
    EXPECT_EQ(Form->Tabelle->columnWidth(1), 100);
    EXPECT_GT(Form->Tabelle->columnWidth(2), 100);
    // The search fields and the grid's viewport may have different parents, so positions are
    // compared in the coordinates of the form.
    const auto left = [this](QWidget* widget) { return widget->mapTo(Form, QPoint(0, 0)).x(); };
    const int gridLeft = left(Form->Tabelle->viewport());
    EXPECT_NEAR(left(Form->EdSearchCode), gridLeft, 4);
    // The text column starts behind two columns of 100, so at 200. After the first is widened to
    // 150 it starts at 150 + 100 = 250, and the field has to follow.
    EXPECT_NEAR(left(Form->EdSearchText), gridLeft + 200, 4);
    Form->Tabelle->setColumnWidth(0, 150);
    ProcessEvents();
    EXPECT_EQ(Form->EdSearchCode->width(), 150);
    EXPECT_NEAR(left(Form->EdSearchText), gridLeft + 250, 4);
    // Writes a picture of the form to the path given in the environment variable, for a look at
    // the layout; without the variable nothing is saved.
    if (!qEnvironmentVariableIsEmpty("KOLVEX_TEST_GRAB"))
        Form->grab().save(qEnvironmentVariable("KOLVEX_TEST_GRAB"));
}

// Without the right to edit, no detail control can be used.
TEST_F(EditDictViewTest, DetailPanelIsReadOnlyWithoutTheRight)
{
    Open("SOIL");
    Form->Tabelle_SetSel(1, 0);
    // findChildren goes through the whole panel and also returns inner widgets, such as the line
    // edit of a spin box. Labels and frames are left out by the casts, since they take no input.
    for (QWidget* control : Form->DetailPanel->findChildren<QWidget*>()) {
        if (qobject_cast<QSpinBox*>(control) || qobject_cast<QCheckBox*>(control) ||
            qobject_cast<QComboBox*>(control) || qobject_cast<QLineEdit*>(control) ||
            control == Form->BTSigDlg || control == Form->BTCodeTypes) {
            EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
        }
    }
    // Calls the change handler directly, past the disabled control: the handler itself has to
    // respect the missing right and must not mark the dictionary changed.
    Form->EditChange(Form->EdInt);
    EXPECT_FALSE(Form->DicChanged());
}

}   // namespace
}   // namespace EditDict_test
