/*
 * Checks that the dictionary model classes are registered under their table ids and that a filled
 * dictionary comes back unchanged in content from the class stream. The second test sets values in
 * the parts of one dictionary, namely description, codes, parameters, type parameters and tree,
 * sends it through StreamRoundTrip, and examines the copy by lookups and by whole-object
 * comparison with the originals. The source dictionary has to stay alive for those comparisons,
 * because sand, type and node are pointers into it.
 */
#include "config/ClassIDRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexCollection.h"
#include "dictionaries/DictionaryClasses.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodeGraphic.h"
#include "dictionaries/TK_DictionaryCodeSign.h"
#include "dictionaries/TK_DictionaryCodeTypes.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryParam.h"
#include "dictionaries/TK_DictionaryParams.h"
#include "dictionaries/TK_DictionaryTree.h"
#include "dictionaries/TK_DictionaryTreeNode.h"
#include "dictionaries/TK_DictionaryTreeNodes.h"
#include "dictionaries/TK_DictionaryTypeParam.h"
#include "dictionaries/TK_DictionaryTypeParams.h"
#include "tests/dictionaries/Dictionaries_fixture.h"

#include <gtest/gtest.h>

namespace DictionaryClasses_test {
namespace {

class DictionaryClassesTest : public DictionaryFixture {};

TEST_F(DictionaryClassesTest, ClassesAreRegisteredUnderTheIdsOfTheClassIdTable)
{
    const QList<TK_KolvexClass>& classes = DictionaryModelClasses();
    // Pins the number of model classes, so adding one to the list means changing this value too.
    ASSERT_EQ(classes.size(), 22);
    for (const TK_KolvexClass& cls : classes) {
        // Goes from name to id and from the id back to the class. An id of 0 means the table has
        // no entry, and the ASSERT then ends the test at the first such class.
        const quint16 id = KolvexClassIDOf(cls->ClassName());
        ASSERT_NE(id, 0) << cls->ClassNameLatin1();
        EXPECT_EQ(GetKolvexClass(id), cls) << cls->ClassNameLatin1();
    }
    // The loop accepts any ids that agree with each other, so one id is also pinned as a literal.
    EXPECT_EQ(KolvexClassIDOf(QStringLiteral("TKClass_Dictionary")), 878);
}

TEST_F(DictionaryClassesTest, DictionaryContentSurvivesTheClassStream)
{
    auto dictionary = NewDictionary(QStringLiteral("BODEN"), 1, 0x230);
    dictionary->Description()->SetDisplayName(QStringLiteral("Soil"));
    dictionary->Description()->SetDelimiters(QStringLiteral(",-"));
    TKClass_DictionaryCodes* codes = dictionary->Codes();
    auto* sand = AddCode(codes, QStringLiteral("S"), QStringLiteral("Sand"), QStringLiteral("S-norm"));
    sand->SetCodeDB(QStringLiteral("s"));
    sand->SetCodeBaseOptions(0x55);
    sand->SetTranslateNumberType(dctnu_Qualität);
    sand->SetCodeGroupOptions(0x3);
    sand->SetSymbolLogGroup(3);
    sand->GetCodeTypes()->GetTypes()->AddID(7);
    sand->GetCodeTypes()->GetAttributes()->AddID(9);
    // Asks for a definition in language 2, which the code did not have yet. This is why the loaded
    // codes report the languages "1,2" further down.
    TKClass_DictionaryCodeDef* english = sand->GetCodeDefs()->LanguageCodeDefNeeded(2);
    english->SetLong(QStringLiteral("Sand (en)"));
    // The largest 16-bit value, which would not survive being stored as a signed or narrower
    // number.
    english->GetSign()->SetSign1(65535);
    english->GetSign()->SetTransparent(true);
    english->GetGraphic()->SetTextAlign(5);
    // Appended after S on purpose for the order check: the source holds S, G1, the loaded copy G1,
    // S.
    AddCode(codes, QStringLiteral("G1"), QStringLiteral("Gravel"));
    auto* param = ObjectAs<TKClass_DictionaryParam>(dictionary->Params()->AddClassToCollection(ClassOf<TKClass_DictionaryParam>()));
    param->SetParamName(QStringLiteral("$TRMINUS"));
    param->SetDefaultContent(QStringLiteral("to"));
    auto* type = ObjectAs<TKClass_DictionaryTypeParam>(
        dictionary->TypeParams()->AddClassToCollection(ClassOf<TKClass_DictionaryTypeParam>()));
    type->SetTypeID(7);
    type->SetTypeName(QStringLiteral("Main"));
    type->SetTypeOption(4);
    type->GetTypeTypes()->GetTransitions()->AddID(8);
    auto* node = dictionary->DictionaryTree()->RootNode()->GetChildNodes()->AddNode(dicttn_class, QStringLiteral("Sands"));
    // The node data, not the caption "Sands", is the key by which the tree entry is searched after
    // loading.
    node->SetNodeData(QStringLiteral("SAND"));
    node->GetChildNodes()->AddNode(dicttn_code, QStringLiteral("S"));

    const TKOwned<TK_Kolvex> loaded = StreamRoundTrip(*dictionary);
    // The cast holds because StreamRoundTrip creates the object from the source's class. The copy
    // belongs to loaded and lives as long as it does.
    const auto* copy = static_cast<TKClass_Dictionary*>(loaded.get());
    EXPECT_EQ(copy->Description()->Descriptor(), QStringLiteral("BODEN"));
    EXPECT_EQ(copy->Description()->Options(), 0x230u);
    // The delimiters were set as ",-" and their first character is found here as the main
    // delimiter of the loaded description.
    EXPECT_EQ(copy->Description()->Dic_CutDef, QChar(u','));
    // Sorted on loading: G1 before S.
    ASSERT_EQ(copy->Codes()->Count(), 2);
    const TKClass_DictionaryCode* loadedSand = copy->Codes()->SEARCH_SearchCode(QStringLiteral("S"), false);
    ASSERT_EQ(loadedSand, copy->Codes()->CodeItem(1));
    // Covers the fields that are not compared one by one below, such as the base options 0x55 and
    // the group options 0x3.
    EXPECT_TRUE(loadedSand->Compare_ClassIdenticalWith(sand));
    EXPECT_EQ(loadedSand->GetTranslateNumberType(), dctnu_Qualität);
    EXPECT_EQ(loadedSand->GetCodeTypes()->GetTypes()->GetID(0), 7u);
    EXPECT_TRUE(loadedSand->GetCodeTypes()->HasTypeInfo());
    // Item 0 is G1, which was given no types or attributes, so loading must not make up type
    // information for it.
    EXPECT_FALSE(copy->Codes()->CodeItem(0)->GetCodeTypes()->HasTypeInfo());
    // FindCodeDef is used because LanguageCodeDefNeeded would supply a definition even if the
    // stream had lost it.
    const TKClass_DictionaryCodeDef* loadedEnglish = loadedSand->GetCodeDefs()->FindCodeDef(2);
    ASSERT_TRUE(loadedEnglish);
    EXPECT_EQ(loadedEnglish->GetSign()->Sign1(), 65535);
    EXPECT_EQ(loadedEnglish->GetGraphic()->TextAlign(), 5);
    EXPECT_EQ(copy->Codes()->Languages().GetSeparatedIDs(u','), QStringLiteral("1,2"));
    // Stored as "$TRMINUS" and asked for in lower case, so parameter names must be found ignoring
    // case.
    EXPECT_EQ(copy->Params()->GetParamContent(QStringLiteral("$trminus"), 0), QStringLiteral("to"));
    EXPECT_EQ(copy->TypeParams()->FindParamByTypeOption(4)->TypeName(), QStringLiteral("Main"));
    // An option that no type parameter has gives null and not some nearest match.
    EXPECT_EQ(copy->TypeParams()->FindParamByTypeOption(5), nullptr);
    EXPECT_TRUE(copy->TypeParams()->TypeParam(0)->Compare_ClassIdenticalWith(type));
    const TKClass_DictionaryTreeNode* sands = copy->DictionaryTree()->GetTreeClassEntryByClassData(QStringLiteral("SAND"));
    ASSERT_TRUE(sands);
    EXPECT_TRUE(sands->Compare_ClassIdenticalWith(node));
    EXPECT_TRUE(copy->DictionaryTree()->RootNode()->IsClassNode());
}

} // namespace
} // namespace DictionaryClasses_test
