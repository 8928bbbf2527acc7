/*
 * Checks how the settings of a code definition are squeezed into the integer fields of the older
 * TWBO_SignDef and read back. Most tests fill a Settings value, apply it to a code, pack it with
 * CreateSignDef, and compare either the raw bits or a second code filled from the packed object.
 * The others start from hand-made bits or from a legacy file, so unpacking is tested without the
 * packer. Two kinds of content are kept apart throughout: what belongs to one language's
 * definition, and the code-wide parts that travel with the default language alone.
 */
#include "core/legacy/KL3_Dictionaries.h"
#include "dictionaries/DictionaryCodePacking.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodeGrammar.h"
#include "dictionaries/TK_DictionaryCodeGraphic.h"
#include "dictionaries/TK_DictionaryCodeSign.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "tests/dictionaries/Dictionaries_fixture.h"

#include <gtest/gtest.h>

namespace DictionaryCodePacking_test {
namespace {

// The settings of one code definition with the code-wide parts, as packed.
struct Settings {
    // Intensity shares the low byte of Opt1 with the symbol-log group, so the default of 7 comes
    // back just while the group is 0.
    quint8 intensity = 7;
    quint16 sign1 = 101;
    quint16 sign2 = 202;
    quint32 signColor = 0x123456;
    quint32 backColor = 0xABCDEF;
    quint8 barWide = 80;
    QString formula = QStringLiteral("x*2");
    // The graphic values differ from one another, so a field packed into another's place shows up
    // as a wrong number.
    quint16 graphicType = 0x34;
    quint16 symbolNumber = 0x56;
    quint8 lineStyle = 0x78;
    quint8 drawOrder = 5;
    quint8 textAlign = 6;
    bool useGrammar = true;
    TCWB_GrammatikType grammarType = kcgrat_frau;
    QString norm = QStringLiteral("fS");
    // Code-wide.
    quint8 symbolLogGroup = 0;
    quint32 codeGroupOptions = 0x21;
    bool measurementPoint = true;
    // The one syntax or translate flag here that is false. In the expected Opt1 bits 8, 10 and 11
    // are set and bit 9 is clear.
    bool wellDesignPoint = false;
    bool commaSeparator = true;
    bool topDepthOnly = true;
};

class PackingTest : public DictionaryFixture {
protected:
    void SetUp() override
    {
        DictionaryFixture::SetUp();
        Dictionary = NewDictionary();
        Code = AddCode(Dictionary->Codes(), QStringLiteral("fS"), QStringLiteral("Fine sand"));
    }
    void TearDown() override
    {
        // The dictionary goes first, while the services that the base fixture installed are still
        // there. Code points into it and is invalid from here on.
        Dictionary.reset();
        DictionaryFixture::TearDown();
    }

    // Writes both the definition and the code-wide settings of its code, even when def is for
    // another language. Each setter is called, so a repeated call leaves nothing from the settings
    // applied before.
    static void Apply(TKClass_DictionaryCode* code, TKClass_DictionaryCodeDef* def, const Settings& s)
    {
        TKClass_DictionaryCodeSign* sign = def->GetSign();
        sign->SetIntensity(s.intensity);
        sign->SetSign1(s.sign1);
        sign->SetSign2(s.sign2);
        sign->SetSignColor(s.signColor);
        sign->SetBackColor(s.backColor);
        sign->SetBarWide(s.barWide);
        sign->SetPercentFormula(s.formula);
        TKClass_DictionaryCodeGraphic* graphic = def->GetGraphic();
        graphic->SetGraphicType(s.graphicType);
        graphic->SetSymbolNumber(s.symbolNumber);
        graphic->SetLineStyle(s.lineStyle);
        graphic->SetDrawOrder(s.drawOrder);
        graphic->SetTextAlign(s.textAlign);
        def->GetGrammar()->SetUseGrammar(s.useGrammar);
        def->GetGrammar()->SetGrammarType(s.grammarType);
        def->SetNorm(s.norm);
        code->SetSymbolLogGroup(s.symbolLogGroup);
        code->SetCodeGroupOptions(s.codeGroupOptions);
        code->SetSyntaxOptionMeasurementPoint(s.measurementPoint);
        code->SetSyntaxOptionWellDesignPoint(s.wellDesignPoint);
        code->SetTranslateOptionUseCommaSeparator(s.commaSeparator);
        code->SetTranslateOptionTopDepthOnly(s.topDepthOnly);
    }

    // Packs the default definition of the code and unpacks it into a fresh code.
    TKClass_DictionaryCode* RoundTripDefault(const Settings& s, TWBO_SignDefR* packed = nullptr)
    {
        TKClass_DictionaryCodeDef* def = Code->GetCodeDefs()->DefaultCodeDef();
        Apply(Code, def, s);
        // The second argument asks for the code-wide parts to be packed too; the test for other
        // languages passes false.
        const TKOwned<TWBO_SignDef> signDef = Code->CreateSignDef(def, true);
        // Copied out because signDef is released when this method returns.
        if (packed)
            *packed = signDef->TheSignDef;
        // The target joins the same dictionary as Code and stays there until it is freed or
        // TearDown runs, so tests that loop free it themselves.
        auto* target = AddCode(Dictionary->Codes(), QStringLiteral("T"), QStringLiteral("Target"));
        target->AssignDefaultLanguageSignDef(signDef.get());
        return target;
    }

    TKOwned<TKClass_Dictionary> Dictionary;
    TKClass_DictionaryCode* Code = nullptr;
};

// Compares the parts of one definition. Symbol-log group, group options and flags belong to the
// code and must be checked by the caller.
void ExpectDefinition(const TKClass_DictionaryCodeDef* def, const Settings& s)
{
    const TKClass_DictionaryCodeSign* sign = def->GetSign();
    EXPECT_EQ(sign->Intensity(), s.intensity);
    EXPECT_EQ(sign->Sign1(), s.sign1);
    EXPECT_EQ(sign->Sign2(), s.sign2);
    EXPECT_EQ(sign->SignColor(), s.signColor);
    EXPECT_EQ(sign->BackColor(), s.backColor);
    EXPECT_EQ(sign->BarWide(), s.barWide);
    EXPECT_EQ(sign->PercentFormula(), s.formula);
    const TKClass_DictionaryCodeGraphic* graphic = def->GetGraphic();
    EXPECT_EQ(graphic->GraphicType(), s.graphicType);
    EXPECT_EQ(graphic->SymbolNumber(), s.symbolNumber);
    EXPECT_EQ(graphic->LineStyle(), s.lineStyle);
    EXPECT_EQ(graphic->DrawOrder(), s.drawOrder);
    EXPECT_EQ(graphic->TextAlign(), s.textAlign);
    EXPECT_EQ(def->GetGrammar()->UseGrammar(), s.useGrammar);
    EXPECT_EQ(def->GetGrammar()->GetGrammarType(), s.grammarType);
    EXPECT_EQ(def->Norm(), s.norm);
}

TEST_F(PackingTest, DefaultLanguageRoundTrip)
{
    const Settings s;
    TWBO_SignDefR packed;
    const TKClass_DictionaryCode* target = RoundTripDefault(s, &packed);
    // Holds the language id: 1 for the default language of this dictionary, 2 for the English
    // definition in the next test.
    EXPECT_EQ(packed.TrcDrv, 1);
    // Intensity 7 in the low byte, three set flags at bits 8, 10 and 11, grammar type 2 from bit
    // 16 and the use-grammar flag at bit 20, together 0x120D07.
    EXPECT_EQ(quint32(packed.Opt1), 7u | (1u << 8) | (1u << 10) | (1u << 11) | (2u << 16) | (1u << 20));
    // Graphic type in bits 0-7, line style in 8-15, draw order in 16-18, text alignment in 19-21
    // and symbol number from 24. With the default settings this gives 0x56357834.
    EXPECT_EQ(quint32(packed.Opt2), 0x34u | (0x78u << 8) | (5u << 16) | (6u << 19) | (0x56u << 24));
    EXPECT_EQ(packed.Opt3, 0x21);
    EXPECT_EQ(packed.LineC, 0u);
    EXPECT_EQ(packed.RelStart, 0);
    EXPECT_EQ(packed.RelFormel, QStringLiteral("x*2"));
    ExpectDefinition(target->GetCodeDefs()->DefaultCodeDef(), s);
    EXPECT_EQ(target->CodeGroupOptions(), 0x21u);
    EXPECT_TRUE(target->SyntaxOptionMeasurementPoint());
    EXPECT_FALSE(target->SyntaxOptionWellDesignPoint());
    EXPECT_TRUE(target->GetTranslateOptionUseCommaSeparator());
    EXPECT_TRUE(target->TranslateOptionTopDepthOnly());
    EXPECT_EQ(target->SymbolLogGroup(), 0);
}

TEST_F(PackingTest, OtherLanguagesCarryNoCodeWideParts)
{
    const Settings s;
    TKClass_DictionaryCodeDef* english = Code->GetCodeDefs()->LanguageCodeDefNeeded(2);
    Apply(Code, english, s);
    // Set after Apply, which had written group 0. Were the group packed here, the low byte would
    // be 18 (3 + 15); the expected 7 shows that the intensity was written instead.
    Code->SetSymbolLogGroup(3);
    const TKOwned<TWBO_SignDef> signDef = Code->CreateSignDef(english, false);
    const TWBO_SignDefR& packed = signDef->TheSignDef;
    EXPECT_EQ(packed.TrcDrv, 2);
    EXPECT_EQ(quint32(packed.Opt1), 7u | (2u << 16) | (1u << 20));
    EXPECT_EQ(packed.Opt3, 0);
    auto* target = AddCode(Dictionary->Codes(), QStringLiteral("T"), QStringLiteral("Target"));
    TKClass_DictionaryCodeDef* targetEnglish = target->GetCodeDefs()->LanguageCodeDefNeeded(2);
    // Converts into a single definition. AssignDefaultLanguageSignDef, used for the default
    // language, also fills the code-wide parts.
    targetEnglish->ConvertFromObject(signDef.get());
    ExpectDefinition(targetEnglish, s);
    // The code-wide parts stay untouched.
    EXPECT_EQ(target->CodeGroupOptions(), 0u);
    EXPECT_EQ(target->SymbolLogGroup(), 0);
    EXPECT_FALSE(target->SyntaxOptionMeasurementPoint());
    // A null definition is accepted and gives no packed object.
    EXPECT_EQ(Code->CreateSignDef(nullptr, true), nullptr);
}

TEST_F(PackingTest, BoundaryValues)
{
    struct Case {
        const char* name;
        std::function<void(Settings&)> set;
        std::function<void(Settings&)> expected;   // what comes back
    };
    // The low byte holds an intensity up to 15 or, from 16 on, a group, so intensity 16 would read
    // back as group 1 and is dropped to 0. A group from 1 to 15 displaces the intensity. Draw
    // order and alignment keep three bits (9 is 0b1001 and returns as 1), graphic type and symbol
    // number keep eight (0x2AB returns as 0xAB). Grammar type 7 returns as unknown.
    const Case cases[] = {
        {"intensity 15", [](Settings& s) { s.intensity = 15; }, [](Settings&) {}},
        {"intensity 16 is not written", [](Settings& s) { s.intensity = 16; }, [](Settings& s) { s.intensity = 0; }},
        {"intensity 20 is not written", [](Settings& s) { s.intensity = 20; }, [](Settings& s) { s.intensity = 0; }},
        {"symbol-log group 1", [](Settings& s) { s.symbolLogGroup = 1; }, [](Settings& s) { s.intensity = 0; }},
        {"symbol-log group 15", [](Settings& s) { s.symbolLogGroup = 15; }, [](Settings& s) { s.intensity = 0; }},
        {"grammar type 0", [](Settings& s) { s.grammarType = kcgrat_unknown; }, [](Settings&) {}},
        {"grammar type 1", [](Settings& s) { s.grammarType = kcgrat_man; }, [](Settings&) {}},
        {"grammar type 3", [](Settings& s) { s.grammarType = kcgrat_es; }, [](Settings&) {}},
        {"grammar type 4", [](Settings& s) { s.grammarType = kcgrat_mehrzahl; }, [](Settings&) {}},
        {"grammar type 7", [](Settings& s) { s.grammarType = TCWB_GrammatikType(7); },
         [](Settings& s) { s.grammarType = kcgrat_unknown; }},
        {"draw order 7", [](Settings& s) { s.drawOrder = 7; }, [](Settings&) {}},
        {"draw order 9", [](Settings& s) { s.drawOrder = 9; }, [](Settings& s) { s.drawOrder = 1; }},
        {"text alignment 7", [](Settings& s) { s.textAlign = 7; }, [](Settings&) {}},
        {"text alignment 9", [](Settings& s) { s.textAlign = 9; }, [](Settings& s) { s.textAlign = 1; }},
        {"sign numbers 65535", [](Settings& s) { s.sign1 = 65535; s.sign2 = 65535; }, [](Settings&) {}},
        {"sign numbers 32768", [](Settings& s) { s.sign1 = 32768; s.sign2 = 0; }, [](Settings&) {}},
        {"graphic type and symbol number above a byte",
         [](Settings& s) { s.graphicType = 0x1FF; s.symbolNumber = 0x2AB; },
         [](Settings& s) { s.graphicType = 0xFF; s.symbolNumber = 0xAB; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings s;
        c.set(s);
        // Copied after set has run, so the expected function names just the fields that do not
        // come back as given.
        Settings expected = s;
        c.expected(expected);
        TKClass_DictionaryCode* target = RoundTripDefault(s);
        ExpectDefinition(target->GetCodeDefs()->DefaultCodeDef(), expected);
        // Compared with the input and not with an expected value, because none of the cases may
        // lose the group.
        EXPECT_EQ(target->SymbolLogGroup(), s.symbolLogGroup);
        // Frees the code so that the next round does not add a second T beside it.
        Dictionary->Codes()->FreeCollectionItem(target);
    }
}

TEST_F(PackingTest, ThreeBitFieldsNeverSpill)
{
    Settings s;
    s.drawOrder = 9;     // 0b1001: bits 16-18 get 0b001, bit 19 must not get the 1
    // Leaves bits 19-21 empty, so a draw order running over its three bits would be visible at bit
    // 19.
    s.textAlign = 0;
    // 9 is 0b1001, whose top bit would land on bit 19 of Opt1, outside the three bits for the
    // grammar type.
    s.grammarType = TCWB_GrammatikType(9);
    s.useGrammar = false;
    TKClass_DictionaryCodeDef* def = Code->GetCodeDefs()->DefaultCodeDef();
    Apply(Code, def, s);
    const quint32 opt2 = quint32(Code->CreateSignDef(def, true)->TheSignDef.Opt2);
    EXPECT_EQ((opt2 >> 16) & 0x7, 1u);
    EXPECT_EQ(opt2 & (1u << 19), 0u);
    const quint32 opt1 = quint32(Code->CreateSignDef(def, true)->TheSignDef.Opt1);
    EXPECT_EQ(opt1 & (1u << 19), 0u);
    EXPECT_EQ(opt1 & (1u << 20), 0u);
    // 8 has no bits within the three kept, so the field becomes 0, while an alignment of 7 fills
    // its own field and must leave bit 22 clear.
    s.drawOrder = 8;
    s.textAlign = 7;
    Apply(Code, def, s);
    const quint32 aligned = quint32(Code->CreateSignDef(def, true)->TheSignDef.Opt2);
    EXPECT_EQ((aligned >> 16) & 0x7, 0u);
    EXPECT_EQ((aligned >> 19) & 0x7, 7u);
    EXPECT_EQ(aligned & (1u << 22), 0u);
    // The intensity of 20 leaves the low byte 0 (no group).
    s.intensity = 20;
    Apply(Code, def, s);
    EXPECT_EQ(quint32(Code->CreateSignDef(def, true)->TheSignDef.Opt1) & 0xFF, 0u);
}

TEST_F(PackingTest, UnpackingReadsGrammarTypeFromFourBitsAndGroupsFrom16To30)
{
    struct Case {
        quint32 opt1;
        TCWB_GrammatikType grammarType;
        quint8 intensity;
        quint8 group;
    };
    // Grammar values 0xC and 8|2 show that four bits are read: with three they would come out as 4
    // (kcgrat_mehrzahl) and 2 (kcgrat_frau) instead of unknown. In the low byte 15 is still an
    // intensity, 16 is group 1 and 30 is group 15 (value minus 15), while 31 is neither and leaves
    // both 0.
    const Case cases[] = {
        {4u << 16, kcgrat_mehrzahl, 0, 0},
        {5u << 16, kcgrat_unknown, 0, 0},
        {0xCu << 16, kcgrat_unknown, 0, 0},
        {(8u | 2u) << 16, kcgrat_unknown, 0, 0},
        {15, kcgrat_unknown, 15, 0},
        {16, kcgrat_unknown, 0, 1},
        {30, kcgrat_unknown, 0, 15},
        {31, kcgrat_unknown, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opt1);
        // Built straight from the raw Opt1, since the packer keeps bit 19 clear and so cannot
        // produce the four-bit grammar values.
        const TKOwned<TWBO_SignDef> signDef =
            TWBO_SignDef::Create(1, qint32(c.opt1), 0, 0, QString(), 0, 0, 0, 0xFFFFFF, 100, 0);
        auto* target = AddCode(Dictionary->Codes(), QStringLiteral("T"), QStringLiteral("Target"));
        target->AssignDefaultLanguageSignDef(signDef.get());
        const TKClass_DictionaryCodeDef* def = target->GetCodeDefs()->DefaultCodeDef();
        EXPECT_EQ(def->GetGrammar()->GetGrammarType(), c.grammarType);
        EXPECT_EQ(def->GetSign()->Intensity(), c.intensity);
        EXPECT_EQ(target->SymbolLogGroup(), c.group);
        Dictionary->Codes()->FreeCollectionItem(target);
    }
}

TEST_F(PackingTest, DefinitionsOfTheLegacyFixtureConvert)
{
    // The owner must outlive the pointers taken from it below (dic, din and cyrillic), as they
    // refer to objects inside the loaded dictionary.
    const TKOwned<TKBaseObject> object = ReadLegacyFixture(QStringLiteral("dicstm_1_2_cyrillic.kdd"));
    const auto* dic = ObjectAs<TWBO_DIC>(object.get());
    ASSERT_TRUE(dic);
    const TWBO_CodeDIN* din = dic->CODE_GetSignDefs(QStringLiteral("AB"));
    ASSERT_TRUE(din);
    const TWBO_SignDef* cyrillic = din->ReturnSignDef(22);
    ASSERT_TRUE(cyrillic);
    auto* code = AddCode(Dictionary->Codes(), QStringLiteral("AB"), QStringLiteral("Gravel"));
    TKClass_DictionaryCodeDef* def = code->GetCodeDefs()->LanguageCodeDefNeeded(22);
    // ConvertFromObject takes a non-const object while the lookup returns a const one, hence the
    // cast.
    def->ConvertFromObject(const_cast<TWBO_SignDef*>(cyrillic));
    EXPECT_EQ(def->LanguageID(), 22);
    EXPECT_EQ(def->Norm(), QStringLiteral("Гравий"));
    EXPECT_EQ(def->GetSign()->Intensity(), 1);
    EXPECT_EQ(def->GetSign()->Sign1(), 11);
    EXPECT_EQ(def->GetSign()->Sign2(), 12);
    EXPECT_EQ(def->GetSign()->SignColor(), 0xFFu);
    EXPECT_EQ(def->GetSign()->BarWide(), 80);
    EXPECT_EQ(def->GetSign()->PercentFormula(), QStringLiteral("x*2"));
    // Language 0 asks for the default definition. Assigning it after the Cyrillic one fills the
    // default norm text and the code-wide options, which ConvertFromObject does not touch.
    code->AssignDefaultLanguageSignDef(din->ReturnSignDef(0));
    EXPECT_EQ(code->DefaultNormText(), QStringLiteral("Kies"));
    // All 32 bits are set in the legacy file, so the group options must pass through the packed
    // field without losing the top bit.
    EXPECT_EQ(code->CodeGroupOptions(), 0xFFFFFFFFu);
}

} // namespace
} // namespace DictionaryCodePacking_test
