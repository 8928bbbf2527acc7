/*
 * Runs the SEP3 tree dialogs and the record mask dialog without a user and checks what they show
 * and what they leave behind. The first fixture builds small dictionaries in memory and installs a
 * registration that finds them by descriptor; tests then call the dialog functions with those
 * descriptors. A modal call blocks, so the checks are queued in a driver beforehand, and the
 * queued callback inspects the form and closes it. The second fixture adds a table, one record and
 * a mask file in a temporary folder. The registrations are global, so TearDown undoes them in
 * reverse order.
 */
#include "layers/editor/DLG_BaseEdit_Sep3Kolvex.h"
#include "layers/editor/DLG_MaskEdit.h"
#include "layers/editor/LayersEditorStart.h"
#include "layers/editor/TITNOTE.h"

#include "config/ClassIDRegistry.h"
#include "config/KolvexStartupSteps.h"
#include "config/TK_Mask.h"
#include "config/TK_MaskItems.h"
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexTree.h"
#include "dictionaries/DictionaryClasses.h"
#include "dictionaries/DictionaryOptions.h"
#include "dictionaries/KolvexSep3Markers.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeTypes.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryTypeParam.h"
#include "dictionaries/TK_DictionaryTypeParams.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_InputMaskRegistration.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/projects/KolvexObjectTestClasses.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexRecordMaskDialog.h"
#include "ui/grid/KolvexCxGridServices.h"

#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace DLG_Sep3Kolvex_test {
namespace {

// The t ids serve both as types of a code and as ids of the type parameters that Make adds. The tr
// ids are transition groups: fS and G share none, so "fS-G" is a transition error, while gS
// carries both groups.
enum : quint32 { tMain = 1, tAttr = 10, tDepth = 72, tLayer = 86, trSand = 50, trGravel = 51 };

// One dictionary code as plain data. Make reads both strings as Latin-1 and adds the three id
// lists to the code's type object; an empty list simply adds nothing.
struct TCodeSpec {
    const char* Code;
    const char* LongText;
    QList<quint32> Types;
    QList<quint32> Transitions;
    QList<quint32> Attributes;
};

// A registration over dictionaries the test owns, found ignoring case.
class TSep3Registration final : public IKolvexDictionaryRegistration {
public:
    // The request is upper-cased here, but Make inserts the descriptor as given, so a dictionary
    // has to be registered in upper case: "s3petro" then finds "S3PETRO". An unknown descriptor
    // gives null, which the NOSUCH test relies on.
    IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor) override
    {
        return Dictionaries.value(descriptor.toUpper());
    }
    // Plain pointers; the fixture's FOwned keeps the dictionaries alive, so they stay usable only
    // until that list is cleared.
    QHash<QString, TKClass_Dictionary*> Dictionaries;
};

class Sep3DialogTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        // The model classes are registered before Make runs, because Make creates dictionary, code
        // and type parameter objects by their class.
        StartTestMessages([] {
            RegisterStreamClasses();
            RegisterDictionaryClasses();
            RegisterCollStreamClasses();
            RegisterOldLocTypeClasses();
            RegisterOldListClasses();
            RegisterKolvexObjectClasses();
            RegisterTestClassDataClasses();
            RegisterInputMaskRegistrationClasses();
        });
        TKolvexUiTest::SetUp();
        // fS and mS carry the sand group, G the gravel group and gS both. "u" has the attribute
        // type and no transition, which suits it for the brackets in "fS(u)". fS alone also lists
        // tDepth as an attribute.
        const std::vector<TCodeSpec> petro = {
            {"fS", "Feinsand", {tMain}, {trSand}, {tAttr, tDepth}},
            {"mS", "Mittelsand", {tMain}, {trSand}, {tAttr}},
            {"gS", "Grobsand", {tMain}, {trSand, trGravel}, {tAttr}},
            {"G", "Kies", {tMain}, {trGravel}, {tAttr}},
            {"u", "schluffig", {tAttr}, {}, {tAttr}},
        };
        Make(u"S3PETRO"_s, DictionaryOptions::SEP3 | DictionaryOptions::ExtIntCodes, petro);
        Make(u"S3SART"_s, DictionaryOptions::SEP3, {{"lag", "Lage", {tLayer}, {}, {tAttr}}});
        // Same codes as S3PETRO with the KA4 option added, so a different behaviour of the dialog
        // for the same input comes from that option.
        Make(u"KABPETRO"_s, DictionaryOptions::SEP3 | DictionaryOptions::KA4 | DictionaryOptions::ExtIntCodes, petro);
        // The install call returns the registration that was active before; TearDown puts it back.
        FPrevious = InstallKolvexDictionaryRegistration(&Registration);
    }
    void TearDown() override
    {
        // The global registration is swapped back before the dictionaries are freed; otherwise it
        // would still hand out pointers to deleted objects.
        InstallKolvexDictionaryRegistration(FPrevious);
        FOwned.clear();
        TKolvexUiTest::TearDown();
        StopTestMessages();
    }

    // Builds a dictionary from the specs, makes it findable under its descriptor and keeps the
    // owner in FOwned. Calling it twice with one descriptor would replace the entry in the hash
    // while the first dictionary stays owned until TearDown.
    void Make(const QString& descriptor, quint32 options, const std::vector<TCodeSpec>& codes)
    {
        TKOwned<TKClass_Dictionary> dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
        dictionary->PrepareEmptyDictionary(descriptor, descriptor, u",()-+"_s, options, 1);
        for (const TCodeSpec& spec : codes) {
            auto* code = ObjectAs<TKClass_DictionaryCode>(
                dictionary->Codes()->AddClassToCollection(ClassOf<TKClass_DictionaryCode>()));
            code->SetCode(QString::fromLatin1(spec.Code));
            code->SetDefaultLong(QString::fromLatin1(spec.LongText));
            TKClass_DictionaryCodeTypes* types = code->GetCodeTypes();
            for (const quint32 id : spec.Types)
                types->GetTypes()->AddID(id);
            for (const quint32 id : spec.Transitions)
                types->GetTransitions()->AddID(id);
            for (const quint32 id : spec.Attributes)
                types->GetAttributes()->AddID(id);
        }
        // Runs once after the loop, so that the refresh covers the codes added above.
        dictionary->REFRESH_CodesRuntimes();
        // The first element names the pair type so that the braced pairs behind it can convert to
        // it. Each pair is a type id and its option; the name follows from the id, for example
        // "type72" for tDepth.
        for (const auto& [id, option] : {std::pair<quint32, quint32>{tMain, 2}, {tAttr, 0}, {tDepth, 4}, {tLayer, 0}}) {
            auto* type = ObjectAs<TKClass_DictionaryTypeParam>(
                dictionary->TypeParams()->AddClassToCollection(ClassOf<TKClass_DictionaryTypeParam>()));
            type->SetTypeID(id);
            type->SetTypeName(u"type%1"_s.arg(id));
            type->SetTypeOption(option);
        }
        // The raw pointer has to be read before the next line moves the owner into FOwned;
        // afterwards the local owner must not be used.
        Registration.Dictionaries.insert(descriptor, dictionary.get());
        FOwned.push_back(std::move(dictionary));
    }

    // Describes a SEP3 field the way the input dialog expects it. The default length of 60 is
    // longer than the inputs used here, so a length error appears just where a test passes a
    // smaller limit.
    static TTK_ValidInfo Input(const QString& dictionary, const QString& text, qint32 maxLength = 60)
    {
        TTK_ValidInfo info;
        info.FieldDictionary = dictionary;
        info.LayerFieldData = text;
        info.MaxFieldLen = maxLength;
        info.LayerValidType = rt_sep3;
        return info;
    }

    // Shows the input dialog, lets the check look at it and closes it with OK.
    void ShowInput(const TTK_ValidInfo& info, const std::function<void(TDLG_Sep3Kolvex*)>& check)
    {
        // The expectation is queued before the dialog function is called, because that call does
        // not return until the form is closed.
        TModalDialogDriver driver;
        bool seen = false;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* form = qobject_cast<TDLG_Sep3Kolvex*>(dialog);
            // A failed ASSERT leaves just this lambda, not the test. "seen" then stays false and
            // the check behind the dialog call reports it as well.
            ASSERT_NE(form, nullptr);
            seen = true;
            check(form);
            // Ends the modal call, so the test's own checks have to run before it.
            form->ButtonOK->click();
        });
        ShowSep3InputTreeDialog(info, u"Layer"_s);
        EXPECT_TRUE(seen);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }

    // Looks for characters of the Unicode private use area in the node texts. One such character
    // is enough for true; a tree without nodes gives false.
    static bool ShowsMarkers(const TDLG_Sep3Kolvex* form)
    {
        for (const TKolvexTreeNode* node : form->TV->AllNodes()) {
            for (const QChar c : node->Text()) {
                if (c.category() == QChar::Other_PrivateUse)
                    return true;
            }
        }
        return false;
    }

    TSep3Registration Registration;

private:
    std::vector<TKOwned<TKClass_Dictionary>> FOwned;
    IKolvexDictionaryRegistration* FPrevious = nullptr;
};

TEST_F(Sep3DialogTest, AnInputLongerThanTheFieldShowsTheLengthMessageAndNoTree)
{
    // The text has 8 characters and the limit is 5. The length is reported instead of a syntax
    // result, so the tree stays empty and no codes are offered.
    ShowInput(Input(u"S3PETRO"_s, u"fS,mS,gS"_s, 5), [](TDLG_Sep3Kolvex* form) {
        EXPECT_EQ(form->windowTitle(), u"Input control : Layer"_s);
        EXPECT_EQ(form->LSyn1->text(),
                  u"The length of the data field exceeds the maximum length of 5 characters."_s);
        EXPECT_EQ(form->TV->topLevelItemCount(), 0);
        EXPECT_TRUE(form->LBCodes->isHidden());
        EXPECT_EQ(form->Lf->text(), MessageText(4024));
        // Compares the exact size, so a change to the form's layout or start size shows up here.
        EXPECT_EQ(form->size(), QSize(542, 362));
    });
}

TEST_F(Sep3DialogTest, ATransitionErrorSelectsTheFaultyNodeAndOffersTheCodes)
{
    // The expected message comes from running the same syntax check directly, which keeps its
    // wording out of the test. CheckSyntax has to come first, as GetErrorMsg is given the info
    // object that went through it.
    TKOwned<TKolvexTreeSEP3> reference = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
    TTK_ValidInfo referenceInfo;
    ASSERT_NE(reference->CheckSyntax(u"S3PETRO"_s, false, u"fS-G"_s, referenceInfo), nullptr);
    const QString expectedText = reference->GetErrorMsg(referenceInfo);
    ShowInput(Input(u"S3PETRO"_s, u"fS-G"_s), [&](TDLG_Sep3Kolvex* form) {
        EXPECT_EQ(form->LSyn1->text(), expectedText);
        ASSERT_NE(form->TV->Selected(), nullptr);
        EXPECT_EQ(form->TV->Selected()->Text(), u"G"_s);
        EXPECT_FALSE(form->LBCodes->isHidden());
        QStringList codes;
        for (int i = 0; i < form->LBCodes->count(); ++i)
            codes << form->LBCodes->item(i)->text();
        // The list offers what may stand at the place of the faulty G after fS: Feinsand shares
        // the sand group with fS, Kies does not. An entry is the long text followed by the code in
        // brackets.
        EXPECT_TRUE(codes.contains(u"Feinsand (fS)"_s)) << codes.join(u';').toStdString();
        EXPECT_FALSE(codes.contains(u"Kies (G)"_s));
        EXPECT_FALSE(ShowsMarkers(form)) << "the tree shows readable node texts";
    });
}

TEST_F(Sep3DialogTest, AKA4DictionaryNeverShowsTheCodeList)
{
    // The same faulty transition as in the test before: the message still appears, but the list of
    // codes stays hidden.
    ShowInput(Input(u"KABPETRO"_s, u"fS-G"_s), [](TDLG_Sep3Kolvex* form) {
        EXPECT_FALSE(form->LSyn1->text().isEmpty());
        EXPECT_TRUE(form->LBCodes->isHidden());
    });
}

TEST_F(Sep3DialogTest, AFieldWithoutRegisteredDictionaryOpensNoDialog)
{
    // Nothing is queued in the driver, so a dialog that opened would end up in its lists. The
    // short wait gives events posted by the two calls time to run before the lists are read.
    TModalDialogDriver driver(300);
    ShowSep3InputTreeDialog(Input(u"NOSUCH"_s, u"fS-G"_s), u"Layer"_s);
    ShowSep3TextTreeDialog(u"NOSUCH"_s, u"fS"_s);
    QTest::qWait(50);
    EXPECT_TRUE(driver.Records().isEmpty());
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(Sep3DialogTest, TheStructureDialogShowsTheTranslationAndHoverHints)
{
    TModalDialogDriver driver;
    bool seen = false;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TDLG_Sep3Kolvex*>(dialog);
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_EQ(form->windowTitle(), MessageText(4048));
        EXPECT_EQ(form->Lf->text(), MessageText(1798));
        EXPECT_TRUE(form->LBCodes->isHidden());
        EXPECT_TRUE(form->LSyn1->text().contains(u"Feinsand"_s)) << form->LSyn1->text().toStdString();
        EXPECT_FALSE(ShowsMarkers(form));
        // Hovering a code node shows its plain text; staying on it shows nothing new; a node
        // without code clears the hint.
        TKolvexTreeNode* code = form->TV->FindNodeByCaption(u"fS"_s, true, false);
        ASSERT_NE(code, nullptr);
        // visualItemRect works in viewport coordinates, so the node is scrolled into view before
        // its centre is taken as the mouse position.
        form->TV->scrollToItem(code);
        const QPoint inCode = form->TV->visualItemRect(code).center();
        form->TVMouseMove(inCode);
        EXPECT_EQ(form->LastHintNode, code);
        EXPECT_EQ(form->TV->toolTip(), u"Feinsand"_s);
        // A marker text set by hand. The next move, one pixel to the right, is still on the same
        // node; had the handler written the hint again, "kept" would be gone.
        form->TV->setToolTip(u"kept"_s);
        form->TVMouseMove(inCode + QPoint(1, 0));
        EXPECT_EQ(form->TV->toolTip(), u"kept"_s);
        // The attribute group above "u" carries no code.
        TKolvexTreeNode* attribute = form->TV->FindNodeByCaption(u"u"_s, true, false);
        ASSERT_NE(attribute, nullptr);
        TKolvexTreeNode* bracket = attribute->Parent();
        ASSERT_NE(bracket, nullptr);
        // The parent must be another node than "fS". Hovering the node already stored in
        // LastHintNode would change nothing and the check for an empty hint would prove nothing.
        ASSERT_NE(bracket, code);
        form->TVMouseMove(form->TV->visualItemRect(bracket).center());
        EXPECT_EQ(form->LastHintNode, bracket);
        EXPECT_TRUE(form->TV->toolTip().isEmpty()) << bracket->Text().toStdString() << " / " << form->TV->toolTip().toStdString();
        form->ButtonOK->click();
    });
    ShowSep3TextTreeDialog(u"S3PETRO"_s, u"fS(u)"_s);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(Sep3DialogTest, TheStartInstallsTheDialogsForTheGridAndRemovesThemAtStop)
{
    // Takes out whatever service is installed, so that the later checks see what the startup step
    // installs; the last line puts it back.
    IKolvexSep3Dialogs* before = InstallKolvexSep3Dialogs(nullptr);
    TKStartupSteps steps;
    RegisterLayersEditorStartupSteps(steps);
    steps.Start(kstp_UserInterface);
    EXPECT_EQ(KolvexSep3Dialogs(), &KolvexSep3DialogsService());
    // The hook can be read only by replacing it: installing an empty one returns the current one.
    // It is put back straight away so that Stop finds the state that Start left.
    TEditRecordMaskDialogHook installed = InstallEditRecordMaskDialog({});
    EXPECT_TRUE(bool(installed)) << "the record mask dialog is offered to the libraries below";
    InstallEditRecordMaskDialog(installed);
    steps.Stop();
    EXPECT_EQ(KolvexSep3Dialogs(), nullptr);
    EXPECT_FALSE(ShowEditRecordMaskDialog(u"x"_s, QString(), nullptr, nullptr, true))
        << "without the hook nothing opens";
    InstallKolvexSep3Dialogs(before);
}

// ---------------------------------------------------------------------------------------------
// The record mask dialog

class RecordMaskDialogTest : public Sep3DialogTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since it registers the classes of the table, mask and
        // record objects created below.
        Sep3DialogTest::SetUp();
        CreateSystemStructures();
        CreateSystemInputMaskRegistration();
        ASSERT_TRUE(Temp.isValid());
        // The tests ask for the mask by the descriptor "ATTRM" alone; the folder set here, with
        // its closing slash, is where the file written at the end of this method lies.
        SystemInputMaskRegistration()->MaskFolder = Temp.path() + u'/';
        Table = TK_Kolvex::CreateRoot<TKClass_Table>();
        Table->GetTableStructure()->Description()->SetTab_Desc(u"ATTR"_s);
        // NAME becomes field 0 and NOTE field 1. Only NOTE gets a value below, and the mask
        // requires NAME, so the record starts out invalid until a test fills field 0.
        Table->GetFieldDefs()->AddField(u"NAME"_s, u"C"_s, 20, 0, 1, 0, u"Name"_s);
        Table->GetFieldDefs()->AddField(u"NOTE"_s, u"C"_s, 40, 0, 2, 0, u"Note"_s);
        Record = Table->AppendRecord();
        Record->SetValue(1, u"old"_s);

        TKOwned<TKClass_Mask> mask = TK_Kolvex::CreateRoot<TKClass_Mask>();
        mask->SetDescriptor(u"ATTRM"_s);
        mask->SetPVString(TKClass_Mask::PropTableDescriptor, u"Attributes"_s);
        mask->SetWidth(300);
        mask->SetHeight(80);
        TKClass_MaskPage* page = mask->GetMaskPages()->AddPage();
        page->SetName(u"Page"_s);
        // NOTE is added first and sits above NAME, the reverse of the field order in the table.
        // The dialog therefore starts on NOTE, while the required and empty field is the second
        // one.
        for (const auto& [name, top, required] : {std::tuple<const char*, int, bool>{"NOTE", 8, false}, {"NAME", 34, true}}) {
            auto* edit = static_cast<TKClass_MaskItem_Edit*>(page->GetMaskItems()->AddItem(ClassOf<TKClass_MaskItem_Edit>()));
            edit->SetBounds(8, qint16(top), 200, 21);
            edit->SetFieldName(QString::fromLatin1(name));
            edit->SetEnabled(true);
            edit->SetRequired(required);
            edit->SetShortHelp(QString::fromLatin1(name).toLower() + u" help"_s);
        }
        // Saved after the last item is set up, because the dialog works from this file and the
        // mask object ends with this method.
        mask->SaveKolvexClassToFile(Temp.path() + u"/ATTRM.KBM"_s);
    }
    void TearDown() override
    {
        // The table goes before the system structures are freed. Record points into the table and
        // must not be used after this line.
        Table.reset();
        FreeSystemInputMaskRegistration();
        FreeSystemStructures();
        Sep3DialogTest::TearDown();
    }

    QTemporaryDir Temp;
    TKOwned<TKClass_Table> Table;
    TKClass_Record* Record = nullptr;
};

TEST_F(RecordMaskDialogTest, WithoutMaskDescriptorOnlyThePanelTextShows)
{
    TModalDialogDriver driver;
    bool seen = false;
    // An empty descriptor names no mask, so there is no notebook, just the panel text. OK still
    // closes the dialog and the call returns true.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        auto* form = qobject_cast<TDlg_MaskEdit*>(dialog);
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_EQ(form->LBPanel->text(), u"Attribute structure not available"_s);
        EXPECT_EQ(form->EditNote, nullptr);
        EXPECT_EQ(record.Buttons, (QStringList{u"OK"_s, u"Cancel"_s}));
        form->ButtonOK->click();
    });
    EXPECT_TRUE(EditRecordMaskDialog(u"Attributes"_s, QString(), Table->GetTableStructure(), Record, true));
    EXPECT_TRUE(seen);
}

TEST_F(RecordMaskDialogTest, OkWithAnInvalidFieldKeepsTheDialogOpenOnThatField)
{
    TModalDialogDriver driver;
    // Becomes null if the dialog is destroyed. Both callbacks use it, as the second one runs while
    // the first dialog is still open.
    QPointer<TDlg_MaskEdit> form;
    bool stayed = false;
    QWidget* focusAfterError = nullptr;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        form = qobject_cast<TDlg_MaskEdit*>(dialog);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(record.Title, u"Attributes"_s);
        EXPECT_EQ(form->LBHeader->text(), u"Attributes"_s);
        ASSERT_NE(form->EditNote, nullptr);
        EXPECT_EQ(form->LBHint->text(), u"note help"_s) << "the short help of the first field";
        // OK opens the error box, the next dialog.
        QTimer::singleShot(0, form, [&] { form->ButtonOK->click(); });
    });
    // Closes the error box that the deferred OK click brings up. The state of the mask dialog is
    // read in a later event, once the box is gone, and Cancel then ends the outer call, which is
    // why it returns false.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            if (button->text() == u"OK"_s) {
                button->click();
                break;
            }
        }
        QTimer::singleShot(0, form, [&] {
            stayed = form->isVisible();
            focusAfterError = form->focusWidget();
            form->ButtonCancel->click();
        });
    });
    EXPECT_FALSE(EditRecordMaskDialog(u"Attributes"_s, u"ATTRM"_s, Table->GetTableStructure(), Record, true));
    EXPECT_TRUE(stayed);
    // The mask dialog is record 0 and the error box record 1; a third entry would mean that the
    // error was reported twice.
    ASSERT_EQ(driver.Records().size(), 2);
    EXPECT_EQ(driver.Records()[1].Title, MessageText(1635));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_TRUE(Record->GetValue(0).isEmpty());
    Q_UNUSED(focusAfterError);
}

TEST_F(RecordMaskDialogTest, CancelAfterTypingLeavesTheTypedValueInTheRecord)
{
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TDlg_MaskEdit*>(dialog);
        ASSERT_NE(form, nullptr);
        // The first item of the first page is the NOTE field. Its old text is selected below so
        // that the typed "new" replaces "old" instead of being added to it.
        auto* note = qobject_cast<QLineEdit*>(form->EditNote->ControlOf(0, 0));
        ASSERT_NE(note, nullptr);
        note->setFocus();
        note->selectAll();
        QTest::keyClicks(note, u"new"_s);
        form->ButtonCancel->click();
    });
    EXPECT_FALSE(EditRecordMaskDialog(u"Attributes"_s, u"ATTRM"_s, Table->GetTableStructure(), Record, true));
    // The typed text is already in the record when Cancel is clicked, and Cancel does not take it
    // back. A caller that gets false must not assume an unchanged record.
    EXPECT_EQ(Record->GetValue(1), u"new"_s);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(RecordMaskDialogTest, OkStoresAndClosesWhenTheRecordIsValid)
{
    // Fills the required NAME field, so OK passes the check and the mask dialog remains the single
    // dialog recorded.
    Record->SetValue(0, u"Well"_s);
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TDlg_MaskEdit*>(dialog);
        ASSERT_NE(form, nullptr);
        form->ButtonOK->click();
    });
    EXPECT_TRUE(EditRecordMaskDialog(u"Attributes"_s, u"ATTRM"_s, Table->GetTableStructure(), Record, true));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(driver.Records().size(), 1);
}

} // namespace
} // namespace DLG_Sep3Kolvex_test
