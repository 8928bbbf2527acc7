#include "dictionaries/KolvexTreeSep3.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexTree.h"
#include "dictionaries/DictionaryCodeStringServices.h"
#include "dictionaries/DictionaryOptions.h"
#include "dictionaries/KolvexSep3Markers.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeTypes.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "tests/dictionaries/CodeStrings_fixture.h"

#include <gtest/gtest.h>

namespace KolvexTreeSep3_KA4_test {
namespace {

// Every soil-mapping field of the fixture has the same codes. Their type ids are the numbers the
// field rules compare; "x", "y", "z" and "w" have a type no rule knows. Every code allows a
// quantifier digit, shares one transition id and allows every type as attribute.
struct KabCode {
    const char* code;
    quint32 type;
};
const KabCode kCodes[] = {
    {"ap", 6},  {"aq", 7},  {"ar", 58}, {"lag", 6}, {"di", 3},  {"po", 4},  {"hu", 16}, {"hy", 17},
    {"hr", 18}, {"gr", 20}, {"st", 27}, {"be", 28}, {"pa", 30}, {"ho", 2},  {"tr", 43}, {"sp", 44},
    {"sq", 44}, {"ag", 45}, {"fo", 59}, {"fs", 60}, {"rl", 61}, {"sm", 56}, {"x", 99},  {"y", 99},
    {"z", 99},  {"w", 99},  {"u", 99},  {"v", 99},  {"dsm", 99}, {"a-b", 99}, {"a", 99}, {"b", 99},
};
const char* const kFields[] = {"KABBODSO", "KABHUMUS", "KABHYDRO", "KABHYDRR", "KABKALK",
                               "KABFEUCH", "KABWURZL", "KABHORIZ", "KABGEFOR", "KABGAENG",
                               "KABBMENG", "KABVEGET", "KABBOTYP", "KABBOSUB", "KABSFEUC"};

class KA4Fixture : public DictionaryFixture {
protected:
    void SetUp() override
    {
        DictionaryFixture::SetUp();
        QList<quint32> allTypes;
        for (const KabCode& c : kCodes)
            allTypes << c.type;
        for (const char* field : kFields) {
            TKOwned<TKClass_Dictionary> dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
            const QString descriptor = QString::fromLatin1(field);
            dictionary->PrepareEmptyDictionary(descriptor, descriptor, QStringLiteral(",()-"),
                                               DictionaryOptions::SEP3 | DictionaryOptions::KA4 | DictionaryOptions::ExtIntCodes, 1);
            for (const KabCode& spec : kCodes) {
                const QString code = QString::fromUtf8(spec.code);
                TKClass_DictionaryCode* made = AddCode(dictionary->Codes(), code, QStringLiteral("L_") + code);
                made->SetTranslateNumberType(dctnu_Anteil1);
                TKClass_DictionaryCodeTypes* types = made->GetCodeTypes();
                types->GetTypes()->AddID(spec.type);
                types->GetTransitions()->AddID(90);
                for (const quint32 id : allTypes)
                    types->GetAttributes()->AddID(id);
            }
            dictionary->REFRESH_CodesRuntimes();
            Registration.Add(dictionary.get());
            FOwned.push_back(std::move(dictionary));
        }
        FPrevious = InstallKolvexDictionaryRegistration(&Registration);
    }
    void TearDown() override
    {
        InstallKolvexDictionaryRegistration(FPrevious);
        FOwned.clear();
        DictionaryFixture::TearDown();
    }

    static TKOwned<TKolvexTreeSEP3> NewTree() { return TK_Kolvex::CreateRoot<TKolvexTreeSEP3>(); }

    TKClass_Dictionary* Dictionary(const QString& descriptor) const
    {
        return Registration.Dictionaries.value(descriptor);
    }

    TFixtureDictionaryRegistration Registration;

private:
    std::vector<TKOwned<TKClass_Dictionary>> FOwned;
    IKolvexDictionaryRegistration* FPrevious = nullptr;
};

// The prepared text shown with the masked separators as the letters L, M, O, C.
QString shownPrepared(QString text)
{
    using namespace KolvexSep3Markers;
    text.replace(QChar(LiteralComma), QStringLiteral("<,>"));
    text.replace(QChar(LiteralMinus), QStringLiteral("<->"));
    text.replace(QChar(LiteralOpen), QStringLiteral("<(>"));
    text.replace(QChar(LiteralClose), QStringLiteral("<)>"));
    return text;
}

TEST_F(KA4Fixture, PreparationAndFinishedTrees)
{
    struct Case {
        const char* field;
        const char* input;
        qint32 part;
        const char* prepared;
        const char* tree;
    };
    const Case cases[] = {
        // "-" is part of a vegetation code, "+" joins.
        {"KABVEGET", "a-b", 0, "a<->b", "#[a-b]"},
        {"KABVEGET", "a+b", 0, "a-b", "#[-[a|b]]"},
        // Soil types: "/" and "\" overlay, "//" underlays, "," is literal.
        {"KABBOTYP", "a/b", 0, "a(b)", "#[a[@[b]]]"},
        {"KABBOTYP", "a//b", 0, "a,b", "#[¶[a|b]]"},
        {"KABBOTYP", "a/b/d", 0, "a(b(d))", "#[a[@[b[@[d]]]]]"},
        {"KABBOTYP", "a\\b", 0, "a(b)", "#[a[@[b]]]"},
        {"KABBOTYP", "a,b/c//d", 0, "a<,>b(c,d)", "#[a,b[@[¶[c|d]]]]"},
        // Substrates: every bracket and separator typed is literal; "//", "/", "\" enumerate.
        {"KABBOSUB", "a-b,c(d)/e//f\\g", 0, "a<->b<,>c<(>d<)>,e,f,g", "#[¶[a-b,c(d)|e|f|g]]"},
        {"KABHORIZ", "a,b+c", 0, "a<,>b,c", "#[¶[a,b|c]]"},
        {"KABSFEUC", "a,b-c/d", 0, "a<,>b<->c-d", "#[-[a,b-c|d]]"},
        // The bracketed key becomes the head of the statement.
        {"KABHUMUS", "h4,lag(h2)", 0, "h4,lag(h2)", "#[¶[h4|h2[@[lag]]]]"},
        {"KABKALK", "a(b(c))", 0, "a(b(c))", "#[c[@[b[@[a]]]]]"},
        {"KABKALK", "a(b,c)", 0, "a(b,c)", "#[¶[b|c|@[a]]]"},
        // Labels lose their free text up to the bracket, wherever it occurs.
        {"KABBODSO", "dsm:abc(x)", 0, "dsm(x)", "#[x[@[dsm]]]"},
        {"KABBODSO", "dsm:abc(x),dsm:abc(y)", 0, "dsm(x),dsm(y)", "#[¶[x[@[dsm]]|y[@[dsm]]]]"},
        {"KABBODSO", "dsm:abc", 0, "dsm:abc", "#[dsm:abc]"},
        {"KABGEFOR", "dsm:abc(x)", 0, "dsm:abc(x)", "#[dsm:abc[@[x]]]"},
        // Hydromorphic features: ";" enumerates; inversion only with a bracket or as second part.
        {"KABHYDRO", "x;y", 0, "x,y", "#[¶[x|y]]"},
        {"KABHYDRO", "x(y)", 0, "x(y)", "#[y[@[x]]]"},
        {"KABHYDRR", "x", 1, "x", "#[x]"},
        // The letters that once stood for literal separators stay letters.
        {"KABBOSUB", "ÈÉ,ËÌÅ", 0, "ÈÉ<,>ËÌÅ", "#[ÈÉ,ËÌÅ]"},
        {"KABVEGET", "aÉb+ÈËÌ", 0, "aÉb-ÈËÌ", "#[-[aÉb|ÈËÌ]]"},
        {"KABBOTYP", "È/Ì", 0, "È(Ì)", "#[È[@[Ì]]]"},
        {"KABHUMUS", "Ë(Å)", 0, "Ë(Å)", "#[Å[@[Ë]]]"},
    };
    for (const Case& c : cases) {
        const QString field = QString::fromLatin1(c.field);
        const QString input = QString::fromUtf8(c.input);
        EXPECT_EQ(shownPrepared(TKolvexTreeSEP3::PrepareKA4Expression(field, input)), QString::fromUtf8(c.prepared))
            << c.field << " " << c.input;
        const auto tree = NewTree();
        tree->CreateTree(field, true, input, 0, 0, false, c.part);
        EXPECT_EQ(tree->DumpTree(), QString::fromUtf8(c.tree)) << c.field << " " << c.input;
        EXPECT_EQ(shownPrepared(tree->OriExpression), QString::fromUtf8(c.prepared)) << c.input;
    }
    // Without the soil-mapping flag the same field is a plain SEP3 string.
    const auto plain = NewTree();
    plain->CreateTree(QStringLiteral("KABVEGET"), false, QStringLiteral("a-b"), 0, 0, false, 0);
    EXPECT_EQ(plain->DumpTree(), QStringLiteral("#[-[a|b]]"));
}

QString nodeName(const TKolvexTreeSEP3& tree, const TKClass_KolvexTreeNode* node)
{
    if (!node)
        return QStringLiteral("-none-");
    if (node == tree.Sep3Root())
        return QStringLiteral("#");
    return node->Text();
}

TEST_F(KA4Fixture, FieldRules)
{
    struct Case {
        const char* field;
        const char* input;
        qint32 error;
        const char* at;
    };
    const Case cases[] = {
        // 1: appearance keys.
        {"KABHORIZ", "y+ap-x", 9258, "ap"},
        {"KABHORIZ", "ap-x", 0, ""},
        {"KABHYDRO", "hy3;ap", 9253, "ap"},
        {"KABBODSO", "ap(di),x", 0, ""},
        // 2: no key without attributes after one with attributes.
        {"KABKALK", "x(ap),y", 9259, "y"},
        {"KABKALK", "y,x(ap)", 0, ""},
        {"KABBMENG", "x(y),z", 9259, "z"},
        // 3: distribution and position keys.
        {"KABBODSO", "di-ap,po", 9246, "ap"},
        {"KABBODSO", "di", 9255, "#"},
        {"KABBODSO", "x(di)", 0, ""},
        // 4: vegetation.
        {"KABVEGET", "sp+x", 9247, "x"},
        {"KABVEGET", "x+sp", 9247, "x"},
        {"KABVEGET", "ag", 9252, "ag"},
        {"KABVEGET", "fo,sp,ag", 0, ""},
        {"KABVEGET", "fo,x", 9247, "x"},
        {"KABVEGET", "fo,sp+x", 9247, "fo"},
        {"KABVEGET", "fo,sp,x", 9247, "sp"},
        {"KABVEGET", "fo,sp+sq,ag", 0, ""},
        {"KABVEGET", "fo,sp,ag,x", 9263, "x"},
        // 5: horizons.
        {"KABHORIZ", "x+y", 9248, "x"},
        {"KABHORIZ", "rl-x", 9250, "rl"},
        {"KABHORIZ", "rl+ho-ho-ho", 9249, "ho"},
        {"KABHORIZ", "rl+ho-ho", 0, ""},
        // 6: soil types.
        {"KABBOTYP", "x", 9260, "x"},
        {"KABBOTYP", "x3", 0, ""},
        {"KABBOTYP", "x3/y", 9260, "y"},
        {"KABBOTYP", "x/y3", 0, ""},
        {"KABBOTYP", "x3/y3", 9261, "x3"},
        {"KABBOTYP", "x/y/z", 9265, "x"},
        {"KABBOTYP", "x3//y//z", 9266, "z"},
        {"KABBOTYP", "x3//y", 0, ""},
        {"KABBOTYP", "x//y", 9260, "x"},
        {"KABBOTYP", "x-y//z-w//u-v", 9267, "¶"},
        {"KABBOTYP", "x-y-z-w", 9254, "x"},
        {"KABBOTYP", "x-y3", 0, ""},
        // 7 and 8: fixed sequences.
        {"KABGEFOR", "st,be,gr", 0, ""},
        {"KABGEFOR", "st", 0, ""},
        {"KABGEFOR", "be", 9256, "#"},
        {"KABGEFOR", "st,x", 9256, "#"},
        {"KABGAENG", "pa,gr", 0, ""},
        {"KABGAENG", "gr", 9257, "#"},
        {"KABGAENG", "pa,gr,gr", 9264, "gr"},
        // 9: at most two soil-moisture keys.
        {"KABSFEUC", "sm/sm", 0, ""},
        {"KABSFEUC", "sm/sm/sm", 9262, "sm"},
        // 10: a second humus level with its position.
        {"KABHUMUS", "hu,lag(hu)", 0, ""},
        {"KABHUMUS", "hu,x", 9269, "x"},
        {"KABHUMUS", "hu,hu", 9269, "#"},
        {"KABHUMUS", "hu,x(hu)", 9269, "x"},
        // 11: hydromorphic features, with the ";" split.
        {"KABHYDRO", "hy3", 0, ""},
        {"KABHYDRO", "hy", 9260, "hy"},
        {"KABHYDRO", "x3", 9268, "x3"},
        {"KABHYDRO", "hy3,aq,gr", 0, ""},
        {"KABHYDRO", "hy3,gr", 9268, "gr"},
        {"KABHYDRO", "hy3,aq,gr,gr", 9268, "gr"},
        {"KABHYDRO", "hy3;y", 9268, "y"},
        {"KABHYDRO", "hy3 ;ap(hy)", 0, ""},
        {"KABHYDRO", "hy;ap(hy)", 9260, "hy"},
        {"KABHYDRO", "hy3;ap(x)", 9268, "x"},
        {"KABHYDRO", "hy3;x(hy)", 9268, "x"},
        {"KABHYDRR", "hr3", 0, ""},
        {"KABHYDRR", "hy3", 9268, "hy3"},
        // The SEP3 checks come first; the soil-type field has no bracket check.
        {"KABGEFOR", "st,qq", 1857, "qq"},
        {"KABGEFOR", "st,", 1853, "#"},
        {"KABBOSUB", "a", 0, ""},
        {"KABBOSUB", "", 0, ""},
    };
    for (const Case& c : cases) {
        const auto tree = NewTree();
        TTK_ValidInfo info;
        info.ErrorNumber2 = 77;
        const TKClass_KolvexTreeNode* faulty =
            tree->CheckSyntax(QString::fromLatin1(c.field), true, QString::fromUtf8(c.input), info);
        EXPECT_EQ(info.ErrorNumber, c.error) << c.field << " " << c.input;
        if (c.error == 0) {
            EXPECT_EQ(faulty, nullptr) << c.field << " " << c.input;
            continue;
        }
        EXPECT_EQ(nodeName(*tree, faulty).replace(QChar(KolvexSep3Markers::Enumeration), u'¶'),
                  QString::fromUtf8(c.at))
            << c.field << " " << c.input;
        if (c.error >= 9246) {
            EXPECT_EQ(info.ErrorNumber2, 0) << c.input;
        }
    }
}

TEST_F(KA4Fixture, HydroPartsAreCheckedInOrder)
{
    // The first part's error wins; the second part is built with its own index.
    const auto tree = NewTree();
    TTK_ValidInfo info;
    EXPECT_NE(tree->CheckSyntax(QStringLiteral("KABHYDRO"), true, QStringLiteral("x3;y"), info), nullptr);
    EXPECT_EQ(info.ErrorNumber, 9268);
    EXPECT_EQ(tree->OriExpression, QStringLiteral("x3"));
    EXPECT_EQ(tree->CheckSyntax(QStringLiteral("KABHYDRO"), true, QStringLiteral("hy3;ap(hy)"), info), nullptr);
    EXPECT_EQ(tree->OriExpression, QStringLiteral("ap(hy)"));
    EXPECT_EQ(tree->DumpTree(), QStringLiteral("#[hy[@[ap]]]"));
    // Outside the hydromorphic fields ";" is no split.
    EXPECT_NE(tree->CheckSyntax(QStringLiteral("KABGEFOR"), true, QStringLiteral("st;be"), info), nullptr);
    EXPECT_EQ(info.ErrorNumber, 1857);
}

TEST_F(KA4Fixture, CharacterReplacement)
{
    EXPECT_EQ(TKolvexTreeSEP3::ReplaceCharInText(QStringLiteral("a-b-c"), u'-', u'+'), QStringLiteral("a+b+c"));
    const auto tree = NewTree();
    tree->CreateTree(QStringLiteral("KABVEGET"), true, QStringLiteral("a-b+x"), 0, 0, false, 0);
    tree->ReplaceCharInNodes(u'-', u'~');
    EXPECT_EQ(tree->DumpTree(), QStringLiteral("#[~[a~b|x]]"));
}

TEST_F(KA4Fixture, CodeStringsCheckAndTranslateSoilMappingFields)
{
    IKolvexSEP3CodeStrings* previous = KolvexSEP3CodeStrings();
    InstallSEP3CodeParser();
    TKClass_Dictionary* hydro = Dictionary(QStringLiteral("KABHYDRO"));
    ASSERT_NE(hydro, nullptr);
    TTK_ValidInfo info;
    EXPECT_TRUE(hydro->SYNTAX_CheckSEP3KA4(QStringLiteral("hy3,aq"), info));
    EXPECT_FALSE(hydro->SYNTAX_CheckSEP3KA4(QStringLiteral("hy3;x"), info));
    EXPECT_EQ(info.ErrorNumber, 9268);
    EXPECT_EQ(info.ErrorMessage.trimmed(), MessageText(9268));
    EXPECT_EQ(info.ErrorStart, 4);
    EXPECT_EQ(info.ErrorLength, 1);
    // The faulty code of the second part is shown where it stands in the second part.
    EXPECT_FALSE(hydro->SYNTAX_CheckSEP3KA4(QStringLiteral("hy3;y"), info));
    EXPECT_EQ(info.ErrorNumber, 9268);
    EXPECT_EQ(info.ErrorStart, 4);
    // A literal "-" is read back into the text that is translated.
    TKClass_Dictionary* veget = Dictionary(QStringLiteral("KABVEGET"));
    EXPECT_EQ(veget->TRANSLATE_Content(QStringLiteral("a-b"), 0, TWB_WhatText::Klartext, tlo_AppendBlanks, false, 0),
              QStringLiteral("L_a-b"));
    // Every code of a field with attribute inversion is translated, in the order typed.
    TKClass_Dictionary* humus = Dictionary(QStringLiteral("KABHUMUS"));
    EXPECT_EQ(humus->TRANSLATE_Content(QStringLiteral("hu,lag(ap)"), 0, TWB_WhatText::Klartext, tlo_AppendBlanks, false, 0),
              QStringLiteral("L_hu, L_lag (L_ap)"));
    InstallKolvexSEP3CodeStrings(previous);
}

} // namespace
} // namespace KolvexTreeSep3_KA4_test
