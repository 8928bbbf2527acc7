/*
 * Binds dictionary property frames to model objects, types and clicks in their controls and checks
 * what arrives in the model. Bound() sets the object first and then fills the edits; from there
 * typing writes through, with blanks trimmed by rules that differ from field to field. The code,
 * definition, description and tree node frames work on the fixture's dictionary Soil, so an edit
 * in one frame can show up in another. Tests that install a sign registry, search procedure or
 * language list replace it again before they end, because these are installed globally and refer
 * to objects of the test.
 */
#include "dictionaries/frames/DictionaryEditQuery.h"
#include "dictionaries/frames/DictionaryFrames.h"
#include "dictionaries/frames/FRM_DictionaryCode.h"
#include "dictionaries/frames/FRM_DictionaryCodeDef.h"
#include "dictionaries/frames/FRM_DictionaryCodeSign.h"
#include "dictionaries/frames/FRM_DictionaryDescription.h"
#include "dictionaries/frames/FRM_DictionaryRegistrationItem.h"
#include "dictionaries/frames/FRM_DictionaryTreeNode.h"

#include "core/legacy/KL3_Signs.h"
#include "core/messages/KolvexMessages.h"
#include "dictionaries/DictionaryOptions.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodeSign.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryRegistrationItem.h"
#include "dictionaries/TK_DictionaryTree.h"
#include "dictionaries/TK_DictionaryTreeNode.h"
#include "dictionaries/TK_DictionaryTreeNodes.h"
#include "tests/dictionaries/TK_Dictionary_fixture.h"
#include "tests/dictionaries/frames/SignPickers_fixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexDictionaryQuery.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKFRM_Collection.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QSpinBox>

#include <gtest/gtest.h>

#include <memory>

namespace DictionaryFrames_test {
namespace {

// Typing replaces the edit's text as a user would: select all, then type.
void TypeInto(QLineEdit* edit, const QString& text)
{
    // Delete empties the edit even when the new text is empty. No focus change or Return follows
    // the keys, so the checks after a call rely on the frame writing to the model while the user
    // types.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// A frame bound to the object and filled.
template <class T>
std::unique_ptr<T> Bound(TK_Kolvex* object)
{
    // SetupEdits reads from the bound object, so the binding has to come first. The caller owns
    // the frame but not the object, which must outlive it; tests that create their own object
    // therefore declare it before the frame.
    auto frame = std::make_unique<T>(nullptr);
    frame->SetPropertyClassObject(object, nullptr);
    frame->SetupEdits();
    return frame;
}

class DictionaryFramesTest : public SoilDictionaryFixture {
protected:
    // Looks the code up in the shared dictionary. The result is a plain pointer that the tests use
    // but never free.
    TKClass_DictionaryCode* Code(const QString& code) const
    {
        QChar fz = u' ';
        return Soil->SEARCH_CODEExt(code, fz);
    }
};

TEST_F(DictionaryFramesTest, CodeAndDescriptionFramesFollowTheirTrimmingRules)
{
    TKClass_DictionaryCode* sand = Code(QStringLiteral("mS"));
    ASSERT_NE(sand, nullptr);
    auto codeFrame = Bound<TKFRM_DictionaryCode>(sand);
    EXPECT_EQ(codeFrame->EDCode->text(), QStringLiteral("mS"));
    EXPECT_EQ(codeFrame->EDLong->text(), QStringLiteral("Mittelsand"));
    EXPECT_TRUE(codeFrame->AutoClassValid());
    // Typed with blanks on both sides, in front and again on both sides, to show that these three
    // fields are trimmed at either end.
    TypeInto(codeFrame->EDCode, QStringLiteral(" fS "));
    TypeInto(codeFrame->EDCodeDB, QStringLiteral("  FS"));
    TypeInto(codeFrame->EDLong, QStringLiteral(" Sand "));
    EXPECT_EQ(sand->Code(), QStringLiteral("fS"));
    EXPECT_EQ(sand->CodeDB(), QStringLiteral("FS"));
    EXPECT_EQ(sand->DefaultLong(), QStringLiteral("Sand"));

    // The definition frame trims as well.
    TKClass_DictionaryCodeDef* definition = sand->GetCodeDefs()->DefaultCodeDef();
    ASSERT_NE(definition, nullptr);
    auto definitionFrame = Bound<TKFRM_DictionaryCodeDef>(definition);
    // The long text typed into the code frame comes back here, so DefaultLong() and the default
    // definition's Long() are the same data seen through two frames.
    EXPECT_EQ(definitionFrame->EDLong->text(), QStringLiteral("Sand"));
    TypeInto(definitionFrame->EDLong, QStringLiteral(" Mittelsand  "));
    EXPECT_EQ(definition->Long(), QStringLiteral("Mittelsand"));

    // The description frame keeps the display name as typed, trims the rest, and the new
    // delimiters cut at once.
    auto descriptionFrame = Bound<TKFRM_DictionaryDescription>(Soil.get());
    EXPECT_EQ(descriptionFrame->EDDesc->text(), QStringLiteral("BODEN"));
    EXPECT_EQ(descriptionFrame->EDDelis->text(), QStringLiteral(",-"));
    TypeInto(descriptionFrame->EDName, QStringLiteral(" Soil "));
    TypeInto(descriptionFrame->EDDesc, QStringLiteral(" SOIL "));
    TypeInto(descriptionFrame->EDDelis, QStringLiteral(" ;- "));
    const TKClass_DictionaryDescription* description = Soil->Description();
    EXPECT_EQ(description->DisplayName(), QStringLiteral(" Soil "));
    EXPECT_EQ(description->Descriptor(), QStringLiteral("SOIL"));
    EXPECT_EQ(description->Delimiters(), QStringLiteral(";-"));
    // The first delimiter becomes the cut character. Trimming has to come before that: taken from
    // " ;- " as typed, the cut character would be a blank.
    EXPECT_EQ(description->Dic_CutDef, QChar(u';'));

    // Filling the frames writes nothing.
    descriptionFrame->SetupEdits();
    codeFrame->SetupEdits();
    EXPECT_EQ(description->DisplayName(), QStringLiteral(" Soil "));
    EXPECT_EQ(sand->Code(), QStringLiteral("fS"));
    // Help-screenshot samples are shown, not stored.
    descriptionFrame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(descriptionFrame->EDName->text(), QStringLiteral("Principal Soil Type"));
    // The edit now differs from the model. If showing the sample went through the same path as
    // typing, the display name would be overwritten here.
    EXPECT_EQ(description->DisplayName(), QStringLiteral(" Soil "));
}

TEST_F(DictionaryFramesTest, TreeNodeFrameSwitchesBetweenCodeAndClass)
{
    TKClass_DictionaryTreeNode* sande = ClassNode(QStringLiteral("Sande"));
    ASSERT_NE(sande, nullptr);
    // Takes the last child, which needs a non-empty list; the two checks below make sure it is the
    // code node "mS" before the frame is bound to it.
    TKClass_DictionaryTreeNode* mS = sande->GetChildNodes()->Node(sande->GetChildNodes()->Count() - 1);
    ASSERT_TRUE(mS->IsCodeNode());
    ASSERT_EQ(mS->NodeName(), QStringLiteral("mS"));

    auto frame = Bound<TKFRM_DictionaryTreeNode>(mS);
    // Needed for the isVisible checks: Qt reports a child widget as not visible as long as its
    // parent window is hidden.
    frame->show();
    EXPECT_EQ(frame->DictionaryTree, Soil->DictionaryTree());
    EXPECT_TRUE(frame->RB1->isChecked());
    EXPECT_TRUE(frame->EDCode->isVisible());
    EXPECT_FALSE(frame->EDClassNode->isVisible());
    EXPECT_FALSE(frame->EDClassData->isVisible());
    EXPECT_EQ(frame->LBCap->text(), GetResMessageColon(1778));
    EXPECT_EQ(frame->EDCode->Dict(), QStringLiteral("BODEN"));
    // The collection frame sits inside this frame, so the panel must reach at least down to its
    // lower end.
    EXPECT_GE(frame->FramePanel()->height(), frame->CollectionFrame->BottomEnd());

    // Code to class: the name stays and the class edit shows it.
    frame->RB2->click();
    // The radio button changes the type of the node itself, not just which edits are shown.
    EXPECT_EQ(mS->NodeType(), dicttn_class);
    EXPECT_EQ(mS->NodeName(), QStringLiteral("mS"));
    EXPECT_EQ(frame->EDClassNode->text(), QStringLiteral("mS"));
    EXPECT_TRUE(frame->EDClassNode->isVisible());
    EXPECT_TRUE(frame->EDClassData->isVisible());
    EXPECT_EQ(frame->LBCap->text(), GetResMessageColon(5843));
    // A class name keeps leading blanks, the class data lose trailing ones.
    TypeInto(frame->EDClassNode, QStringLiteral(" Mittel  "));
    TypeInto(frame->EDClassData, QStringLiteral("MITTEL  "));
    // The name " Mittel  " loses its two trailing blanks and keeps the leading one, unlike a code,
    // which is trimmed on both sides.
    EXPECT_EQ(mS->NodeName(), QStringLiteral(" Mittel"));
    EXPECT_EQ(mS->NodeData(), QStringLiteral("MITTEL"));
    // Back to a code: the code loses the blanks on both sides.
    frame->RB1->click();
    EXPECT_EQ(mS->NodeType(), dicttn_code);
    TypeInto(frame->EDCode, QStringLiteral(" mS "));
    EXPECT_EQ(mS->NodeName(), QStringLiteral("mS"));

    // Binding a class node shows its data and its children in the collection frame.
    frame->SetPropertyClassObject(sande, nullptr);
    // Binding another node to an existing frame takes the same two steps as in Bound(): without
    // the refill the controls would still show "mS".
    frame->SetupEdits();
    EXPECT_TRUE(frame->RB2->isChecked());
    EXPECT_EQ(frame->EDClassData->text(), QStringLiteral("SAND"));
    // Compared by address: the collection frame works on the node's own list of children, not on a
    // copy.
    EXPECT_EQ(frame->CollectionFrame->GetPropertyClassObject(), sande->GetChildNodes());
}

TEST_F(DictionaryFramesTest, TheCodeEditOfATreeNodeQueriesItsDictionary)
{
    QString shownCodes;
    // Starts with a value other than the expected one, so the check of the options below fails if
    // the procedure is not called.
    TSIDOptions shownOptions = sido_DisableTreeSearch;
    // Takes the place of a real search: it records what it was asked and answers "gS" as if the
    // user had picked it. It holds references to the two locals above, so it has to be removed
    // before they go out of scope.
    SetSearchDictionaryCodeProc([&](const TKClass_Dictionary*, const QString& codes, const QString&, const QString&,
                                    const QString&, TSIDOptions options, QString& result) {
        shownCodes = codes;
        shownOptions = options;
        result = QStringLiteral("gS");
        return true;
    });
    TKClass_DictionaryTreeNode* sande = ClassNode(QStringLiteral("Sande"));
    TKClass_DictionaryTreeNode* s = sande->GetChildNodes()->Node(0);
    auto frame = Bound<TKFRM_DictionaryTreeNode>(s);
    EXPECT_TRUE(frame->EDCodeQueryDict(frame->EDCode, frame->EDCode->Dict()));
    // The search is given the code that stands in the edit, here the name of the first child node.
    EXPECT_EQ(shownCodes, QStringLiteral("S"));
    EXPECT_EQ(shownOptions, TSIDOptions());
    EXPECT_EQ(frame->EDCode->text(), QStringLiteral("gS"));
    // The picked code reaches the node as well as the edit, with no typing in between.
    EXPECT_EQ(s->NodeName(), QStringLiteral("gS"));

    // A node outside a dictionary has no code search.
    TKOwned<TKClass_DictionaryTreeNode> loose = TK_Kolvex::CreateRoot<TKClass_DictionaryTreeNode>();
    loose->SetNodeType(dicttn_code);
    auto looseFrame = Bound<TKFRM_DictionaryTreeNode>(loose.get());
    // The search procedure is still installed at this point, so the refusal is not caused by a
    // missing one.
    EXPECT_FALSE(looseFrame->EDCodeQueryDict(looseFrame->EDCode, QString()));
    // Clears the procedure, whose captured locals end with this test.
    SetSearchDictionaryCodeProc({});
}

// The sign table "ZOZAVAD" with patterns 1, 2 and the additive 10, each with its own colour (the
// sign box shows the same table of the sign registry).
class TPatternRegistry final : public IKolvexSignRegistry {
public:
    TSgnDrawType GetSignTypeByNumber(const QString& descriptor, qint32 number) const override
    {
        // Other tables are answered with SgnInvalid, and so are numbers other than 1, 2 and 10.
        // Interface methods that are not overridden here keep their defaults.
        if (descriptor != QStringLiteral("ZOZAVAD"))
            return SgnInvalid;
        return number == 10 ? SgnAddA : number == 1 || number == 2 ? Sgn1A : SgnInvalid;
    }
    quint32 GetSignColorByNumber(const QString&, qint32 number) const override
    {
        // Numbers other than 1 and 2 get the blue of pattern 10, whatever the table. Red is in the
        // lowest byte, so 0x0000FF is red.
        return number == 1 ? 0x0000FF : number == 2 ? 0x00FF00 : 0xFF0000;
    }
};

class SignFrameTest : public DictionaryFramesTest {
protected:
    void SetUp() override
    {
        // The base class comes first: it prepares the dictionary that Code() searches, and the
        // registry of this class then takes over for the frame tests.
        DictionaryFramesTest::SetUp();
        InstallKolvexSignRegistry(&Patterns);
        // The rows must agree with TPatternRegistry and with the order of Numbers, because Choose
        // and Shown work by cell.
        LoadPickerSignTable(QStringLiteral("ZOZAVAD"), {{1, 0x0000FF}, {2, 0x00FF00}, {10, 0xFF0000}});
        Definition = Code(QStringLiteral("S"))->GetCodeDefs()->DefaultCodeDef();
        // In GoogleTest a fatal failure in SetUp skips the test body, so the tests can use
        // Definition and Sign without checking them again.
        ASSERT_NE(Definition, nullptr);
        Sign = Definition->GetSign();
        ASSERT_NE(Sign, nullptr);
    }
    void TearDown() override
    {
        // Gives the global registry back to the base fixture before Patterns is destroyed and
        // before the base TearDown runs.
        InstallKolvexSignRegistry(&SignRegistry);
        FreeSignRegistry();
        DictionaryFramesTest::TearDown();
    }
    // The patterns in table order.
    static inline const QList<qint32> Numbers{1, 2, 10};
    static void Choose(TKFRM_DictionaryCodeSign& frame, qint32 number)
    {
        // The number must be one of Numbers, as indexOf gives -1 for others. Pattern 10 is at
        // index 2 and so clicks cell 2.
        ClickPickerCell(*frame.TheSignBox, qint32(Numbers.indexOf(number)));
    }
    static qint32 Shown(const TKFRM_DictionaryCodeSign& frame)
    {
        // Expects the highlighted cell and the box's own index to agree, then returns the pattern
        // number, or -1 for a cell outside the list.
        const qint32 cell = SelectedPickerCell(*frame.TheSignBox);
        EXPECT_EQ(cell, frame.TheSignBox->SgnIndex());
        return cell >= 0 && cell < Numbers.size() ? Numbers[cell] : -1;
    }

    TPatternRegistry Patterns;
    // Both point into the dictionary of the fixture and are looked up afresh for each test.
    TKClass_DictionaryCodeDef* Definition = nullptr;
    TKClass_DictionaryCodeSign* Sign = nullptr;
};

TEST_F(SignFrameTest, StandardColoursFollowTheFirstPattern)
{
    Sign->SetSign1(1);
    Sign->SetSign2(2);
    // The background equals the table colour of pattern 1 and the sign colour is 0. Together these
    // make the frame open on RBDefault.
    Sign->SetBackColor(0x0000FF);
    Sign->SetSignColor(0);
    auto frame = Bound<TKFRM_DictionaryCodeSign>(Sign);
    EXPECT_EQ(frame->SignTab, QStringLiteral("ZOZAVAD"));
    EXPECT_EQ(frame->TheSignBox->SgnStyle(), sbsVector);
    EXPECT_EQ(frame->TheSignBox->GetSignTable(), QStringLiteral("ZOZAVAD"));
    EXPECT_EQ(frame->TheSignBox->EntryCount(), 3);
    EXPECT_EQ(Shown(*frame), 1);
    EXPECT_TRUE(frame->RBS1->isChecked());
    EXPECT_TRUE(frame->RBDefault->isChecked());
    EXPECT_FALSE(frame->BackColBox->isEnabled());
    EXPECT_FALSE(frame->LBC->isEnabled());
    EXPECT_TRUE(frame->RBS2->isEnabled());

    // Another first pattern brings its table colour and sign colour 0.
    Choose(*frame, 2);
    EXPECT_EQ(Sign->Sign1(), 2);
    EXPECT_EQ(Sign->BackColor(), 0x00FF00u);
    EXPECT_EQ(Sign->SignColor(), 0u);
    EXPECT_EQ(PickerColor(*frame->BackColBox), 0x00FF00u);
    // The text gives the table, then the first and the second pattern. Both are 2 here: the first
    // was just chosen, the second was set before binding.
    EXPECT_EQ(frame->PreviewText(), QStringLiteral("ZOZAVAD 2/2"));

    // The second pattern is chosen with RBS2.
    frame->RBS2->click();
    EXPECT_EQ(Shown(*frame), 2);
    // With RBS2 selected the same box writes the second pattern; the first stays at 2, and going
    // back to RBS1 highlights it again.
    Choose(*frame, 1);
    EXPECT_EQ(Sign->Sign2(), 1);
    EXPECT_EQ(Sign->Sign1(), 2);
    EXPECT_EQ(Shown(*frame), 1);
    frame->RBS1->click();
    EXPECT_EQ(Shown(*frame), 2);

    // An additive first pattern clears the second one and disables its choice.
    frame->RBS1->click();
    Choose(*frame, 10);
    EXPECT_EQ(Sign->Sign1(), 10);
    // The second pattern was 1 before the additive 10 was chosen.
    EXPECT_EQ(Sign->Sign2(), 0);
    EXPECT_FALSE(frame->RBS2->isEnabled());
    Choose(*frame, 1);
    // The lock depends on the current first pattern, so a choice that is not additive lifts it
    // again.
    EXPECT_TRUE(frame->RBS2->isEnabled());
}

TEST_F(SignFrameTest, UserColoursAreKeptAndWritten)
{
    Sign->SetSign1(1);
    // Pattern 1 has the table colour 0x0000FF, so this background alone makes the frame open on
    // RBUser although the sign colour is 0.
    Sign->SetBackColor(0x84C4FF);
    Sign->SetSignColor(0);
    Sign->SetIntensity(3);
    Definition->SetNorm(QStringLiteral("S"));
    auto frame = Bound<TKFRM_DictionaryCodeSign>(Sign);
    // A background other than the table's is a user colour.
    EXPECT_TRUE(frame->RBUser->isChecked());
    EXPECT_TRUE(frame->BackColBox->isEnabled());
    EXPECT_EQ(PickerColor(*frame->BackColBox), 0x84C4FFu);
    EXPECT_EQ(frame->BackColBox->GDIStyle(), sbsUniqueColor);
    EXPECT_EQ(frame->BackColBox->ColTab(), QStringLiteral("ZOZAVAD"));
    EXPECT_EQ(frame->EdInt->value(), 3);
    EXPECT_EQ(frame->EdNormText->text(), QStringLiteral("S"));

    ChoosePickerFreeColor(*frame->SignColBox, 0x112233);
    EXPECT_EQ(Sign->SignColor(), 0x112233u);
    // A background colour of the table's own colours (after the free colour, item 0).
    ChoosePickerItem(*frame->BackColBox, 2);
    EXPECT_EQ(Sign->BackColor(), 0x00FF00u);
    // Needed for the next step: pattern 2 has the green just chosen as its own colour, so with
    // green left in place a kept background could not be told from a replaced one.
    ChoosePickerFreeColor(*frame->BackColBox, 0x84C4FF);
    EXPECT_EQ(Sign->BackColor(), 0x84C4FFu);
    // A new first pattern keeps the user's colours.
    Choose(*frame, 2);
    EXPECT_EQ(Sign->BackColor(), 0x84C4FFu);
    EXPECT_EQ(Sign->SignColor(), 0x112233u);
    // A spin box signals a value set by program as well, so this reaches the model like user
    // input.
    frame->EdInt->setValue(7);
    EXPECT_EQ(Sign->Intensity(), 7);
    TypeInto(frame->EdNormText, QStringLiteral(" mS  "));
    // The norm text loses trailing blanks only: " mS  " becomes " mS".
    EXPECT_EQ(Definition->Norm(), QStringLiteral(" mS"));

    // Standard colours reset both.
    frame->RBDefault->click();
    // The standard background comes from the current first pattern 2, not from pattern 1, with
    // which the frame was opened.
    EXPECT_EQ(Sign->BackColor(), 0x00FF00u);
    EXPECT_EQ(Sign->SignColor(), 0u);
    EXPECT_FALSE(frame->SignColBox->isEnabled());
}

// Translation types with a gap in their ids.
class TGapLanguages final : public IKolvexTranslationTypes {
public:
    // Id 2 is missing, so list position and id drift apart: position 0 is id 1, but position 1 is
    // id 3. A frame that derived the id from the position by adding one would store 2.
    bool HasTranslationType(quint16 id) const override { return id == 1 || id == 3; }
    QString GetTypeName(quint16 id) const override
    {
        return id == 1 ? QStringLiteral("German") : id == 3 ? QStringLiteral("French") : QString();
    }
    QList<quint16> GetTypeIds() const override { return {1, 3}; }
};

TEST_F(DictionaryFramesTest, RegistrationEntryFrameChoosesLanguagesByIdAndSetsOptionBits)
{
    TGapLanguages languages;
    // Installed by address although it is a local variable, so the fixture's own list must be back
    // in place before the test returns.
    InstallKolvexTranslationTypes(&languages);
    TKOwned<TKClass_DictionaryRegistrationItem> entry = TK_Kolvex::CreateRoot<TKClass_DictionaryRegistrationItem>();
    entry->SetDescriptor(QStringLiteral("BODEN"));
    entry->SetDisplayName(QStringLiteral("Boden"));
    entry->SetLanguageID(3);
    // Option2 is shown in the list, while SEP3 is not and serves to show that foreign bits
    // survive.
    entry->SetOptions(DictionaryOptions::FrameOption2 | DictionaryOptions::SEP3);
    auto frame = Bound<TKFRM_DictionaryRegistrationItem>(entry.get());
    EXPECT_EQ(frame->FAllPossibleTRC.Count(), 2);
    EXPECT_EQ(frame->ddl_TRC->currentText(), QStringLiteral("French"));
    EXPECT_EQ(frame->tbx_Desc->text(), QStringLiteral("BODEN"));
    EXPECT_TRUE(frame->tbx_Desc->isReadOnly());

    frame->ddl_TRC->setCurrentIndex(0);
    EXPECT_EQ(entry->LanguageID(), 1);
    frame->ddl_TRC->setCurrentIndex(1);
    // The second position stores id 3, not 2.
    EXPECT_EQ(entry->LanguageID(), 3);

    // The options: Option1 bit 1, Option2 bit 2; the other bits stay.
    ASSERT_EQ(frame->OptionsList->topLevelItemCount(), 2);
    TKolvexCxTreeListNode* option1 = frame->OptionsList->TopNode(0);
    TKolvexCxTreeListNode* option2 = frame->OptionsList->TopNode(1);
    EXPECT_EQ(option1->Text(0), QStringLiteral("Option1"));
    EXPECT_FALSE(option1->Checked());
    EXPECT_TRUE(option2->Checked());
    option1->SetChecked(true);
    // Checking adds one bit to the two already set, and unchecking Option2 below removes just that
    // bit again.
    EXPECT_EQ(entry->Options(),
              DictionaryOptions::FrameOption1 | DictionaryOptions::FrameOption2 | DictionaryOptions::SEP3);
    option2->SetChecked(false);
    EXPECT_EQ(entry->Options(), DictionaryOptions::FrameOption1 | DictionaryOptions::SEP3);

    // An entry without language shows none.
    entry->SetLanguageID(0);
    frame->SetupEdits();
    // No language has id 0, so nothing is selected. The empty selection must not be written back
    // either, which the next check covers.
    EXPECT_EQ(frame->ddl_TRC->currentIndex(), -1);
    EXPECT_EQ(entry->LanguageID(), 0);
    // Puts the fixture's list back before the local one is destroyed.
    InstallKolvexTranslationTypes(&TranslationTypes);
}

TEST_F(DictionaryFramesTest, TheStartRegistersTheFramesAndTheQuery)
{
    // The name lookup is global, so it is reset before the start and again at the end to keep this
    // test apart from others.
    ResetFrameNameIndex();
    // Another query may already be installed. It is remembered so that the end of the test can
    // check that stopping brings it back.
    IKolvexDictionaryEditQuery* before = KolvexDictionaryEditQuery();
    StartDictionaryFrames();
    EXPECT_NE(KolvexDictionaryEditQuery(), nullptr);
    for (const char* name : {"TKFRM_DictionaryDescription", "TKFRM_DictionaryCode", "TKFRM_DictionaryCodeDef",
                             "TKFRM_DictionaryCodeSign", "TKFRM_DictionaryTreeNode",
                             "TKFRM_DictionaryRegistrationItem"}) {
        SCOPED_TRACE(name);
        TK3PropertyFrameClass frame = FindFrameClassByName(QString::fromLatin1(name));
        ASSERT_NE(frame, nullptr);
        // The class found under a name must also report that name itself, which would catch an
        // entry filed under a wrong name.
        EXPECT_EQ(frame->ClassName(), QString::fromLatin1(name));
    }
    // The table pairs the model classes with these frames by name.
    bool paired = false;
    // Goes through the whole table and collects with |=, so the position of the row does not
    // matter.
    for (const TKolvexFrameRegistrationRow& row : KolvexFrameRegistrationTable())
        paired |= QString::fromLatin1(row.KeyName) == QStringLiteral("TKClass_DictionaryCode")
                  && QString::fromLatin1(row.FrameName) == QStringLiteral("TKFRM_DictionaryCode");
    EXPECT_TRUE(paired);
    StopDictionaryFrames();
    EXPECT_EQ(KolvexDictionaryEditQuery(), before);
    ResetFrameNameIndex();
}

} // namespace
} // namespace DictionaryFrames_test
