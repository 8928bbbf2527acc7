/*
 * Checks single dictionary codes with their language definitions, parameters and draw signs. Most
 * tests write through one setter and read the effect through another accessor, so they pin how
 * stored texts and option bits turn into the values callers see. A code owns a collection of
 * definitions, one per language, and the default texts go through the definition in the
 * dictionary's default language. Several results therefore depend on whether the code sits in a
 * dictionary or stands alone as a root object. The later tests cover validation messages,
 * displayed names, sign tables and the pattern data handed to drawing.
 */
#include "core/messages/KolvexMessages.h"
#include "dictionaries/DictionaryCodePacking.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodeSign.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryParam.h"
#include "dictionaries/TK_DictionaryParamDef.h"
#include "dictionaries/TK_DictionaryParamDefs.h"
#include "dictionaries/TK_DictionaryParams.h"
#include "tests/dictionaries/Dictionaries_fixture.h"

#include <gtest/gtest.h>

namespace TK_DictionaryCode_test {
namespace {

class CodeTest : public DictionaryFixture {};

// The stored text stays as it was written; the shortening happens when a translation is read.
// Language 0 asks for the default language, which is 1 in this dictionary.
TEST_F(CodeTest, TranslationTexts)
{
    struct Case {
        QString stored;
        QString translated;
    };
    // The long text is cut at its last opening bracket and the blanks before the cut go too. "a
    // [b] c [d]" has brackets at 2 and 8, so the cut at 8 leaves "a [b] c". A closing bracket is
    // not needed, as "x[" shows. A bracket at position 0 cuts nothing, because that would leave no
    // text at all.
    const Case longCases[] = {
        {QStringLiteral("Sand [fS]"), QStringLiteral("Sand")},
        {QStringLiteral("[fS] Sand"), QStringLiteral("[fS] Sand")},
        {QStringLiteral("a [b] c [d]"), QStringLiteral("a [b] c")},
        {QStringLiteral("Sand   ["), QStringLiteral("Sand")},
        {QStringLiteral("x["), QStringLiteral("x")},
        {QStringLiteral("Sand"), QStringLiteral("Sand")},
        {QString(), QString()},
    };
    auto dictionary = NewDictionary();
    // One code serves both tables: each round overwrites the text of the previous one, so a value
    // remembered from an earlier read would show up as a mismatch.
    auto* code = AddCode(dictionary->Codes(), QStringLiteral("S"), QString());
    for (const Case& c : longCases) {
        code->SetDefaultLong(c.stored);
        EXPECT_EQ(code->TranslationLong(0), c.translated) << c.stored.toStdString();
    }
    // A blank in single quotes lets a norm text consist of just a blank. The quotes must enclose
    // something, so two quotes alone stay as they are, and a further blank after the closing quote
    // also keeps the text unchanged.
    const Case normCases[] = {
        {QStringLiteral("' '"), QStringLiteral(" ")},
        {QStringLiteral("''"), QStringLiteral("''")},
        {QStringLiteral("' ' "), QStringLiteral("' ' ")},
        {QStringLiteral("S"), QStringLiteral("S")},
    };
    for (const Case& c : normCases) {
        code->SetDefaultNormText(c.stored);
        EXPECT_EQ(code->TranslationNorm(0), c.translated) << c.stored.toStdString();
    }
    // Another language reads its own definition; a language without one gives nothing.
    auto* english = code->GetCodeDefs()->LanguageCodeDefNeeded(2);
    english->SetLong(QStringLiteral("Sand [S]"));
    english->SetNorm(QStringLiteral("' '"));
    EXPECT_EQ(code->TranslationLong(2), QStringLiteral("Sand"));
    EXPECT_EQ(code->TranslationNorm(2), QStringLiteral(" "));
    // Naming the default language by its own number gives the same text as 0. The new definition
    // for language 2 must not have changed that.
    EXPECT_EQ(code->TranslationLong(1), code->TranslationLong(0));
    // There is no fallback to the default language: a caller asking for language 7 gets an empty
    // text although language 1 has one.
    EXPECT_EQ(code->TranslationLong(7), QString());
    EXPECT_EQ(code->TranslationNorm(7), QString());
}

// The default language is taken from the dictionary when the object is placed in it. A text
// written through a default setter must land in a definition of that language, here 2, and not in
// a second one beside it.
TEST_F(CodeTest, NewCodesAndParametersGetTheirDefaultLanguage)
{
    auto dictionary = NewDictionary(QStringLiteral("BODEN"), 2);
    auto* code = AddCode(dictionary->Codes(), QStringLiteral("S"), QStringLiteral("Sand"));
    ASSERT_EQ(code->GetCodeDefs()->Count(), 1);
    EXPECT_EQ(code->GetCodeDefs()->DefaultLanguageID(), 2);
    EXPECT_EQ(code->GetCodeDefs()->CodeDef(0)->LanguageID(), 2);
    EXPECT_EQ(code->GetCodeDefs()->CodeDef(0)->Long(), QStringLiteral("Sand"));

    // The parameter is added to the dictionary's collection before its content is written, so its
    // default definition already carries language 2 when SetDefaultContent looks for it.
    auto* param = ObjectAs<TKClass_DictionaryParam>(
        dictionary->Params()->AddClassToCollection(ClassOf<TKClass_DictionaryParam>()));
    param->SetParamName(QStringLiteral("$TRNUMB3"));
    param->SetDefaultContent(QStringLiteral("30"));
    // This adds a second definition beside the default one. The next check makes sure that
    // language 2 stays the default although language 1 has the lower number.
    param->GetParamDefs()->LanguageParamDefNeeded(1)->SetNorm(QStringLiteral("n1"));
    EXPECT_EQ(param->GetParamDefs()->DefaultParamDef()->LanguageID(), 2);
    EXPECT_TRUE(param->IsTRNUMBVar());
    // Parameter names are matched without regard to case, and language 0 leads to the definition
    // in language 2, which holds "30".
    EXPECT_EQ(dictionary->Params()->GetParamContent(QStringLiteral("$trnumb3"), 0), QStringLiteral("30"));
    EXPECT_EQ(dictionary->Params()->GetParamNorm(QStringLiteral("$TRNUMB3"), 1), QStringLiteral("n1"));
    // Both misses read as an empty text: a known parameter without a definition in language 5, and
    // a name that no parameter has. A caller cannot tell the two apart by the result.
    EXPECT_EQ(dictionary->Params()->GetParamContent(QStringLiteral("$TRNUMB3"), 5), QString());
    EXPECT_EQ(dictionary->Params()->GetParamContent(QStringLiteral("$TRNUMB4"), 0), QString());

    // Outside a dictionary the default language is 0.
    auto loose = TK_Kolvex::CreateRoot<TKClass_DictionaryCode>();
    ASSERT_EQ(loose->GetCodeDefs()->Count(), 1);
    EXPECT_EQ(loose->GetCodeDefs()->CodeDef(0)->LanguageID(), 0);
    loose->SetDefaultLong(QStringLiteral("Loose"));
    EXPECT_EQ(loose->DefaultLong(), QStringLiteral("Loose"));
    // Without a default definition the default texts read empty and writing does nothing.
    loose->GetCodeDefs()->FreeAll();
    loose->SetDefaultLong(QStringLiteral("ignored"));
    EXPECT_EQ(loose->DefaultLong(), QString());
    EXPECT_EQ(loose->GetCodeDefs()->Count(), 0);
}

// The group options are a bit word, while the type is a number from 1 to 6 that stands for bits 0
// to 5, with 0 for none of them. HasCodeGroupOption takes the bit number, not the type.
TEST_F(CodeTest, CodeGroupOptionType)
{
    auto code = TK_Kolvex::CreateRoot<TKClass_DictionaryCode>();
    // With bits 2 and 4 set the lowest one decides, so the type is 2 + 1 = 3.
    code->SetCodeGroupOptions((1u << 2) | (1u << 4));
    EXPECT_EQ(code->CodeGroupOptionType(), 3);
    EXPECT_TRUE(code->HasCodeGroupOption(4));
    EXPECT_FALSE(code->HasCodeGroupOption(3));
    // Bit 6 lies beyond the six types and reads as type 0, although the word itself is not zero.
    code->SetCodeGroupOptions(1u << 6);
    EXPECT_EQ(code->CodeGroupOptionType(), 0);
    for (int type = 1; type <= 6; ++type) {
        // Setting a type replaces the whole word. Bit 6 from the step above is gone after the
        // first round, and no round leaves the bit of the previous type behind.
        code->SetCodeGroupOptionType(type);
        EXPECT_EQ(code->CodeGroupOptions(), 1u << (type - 1));
        EXPECT_EQ(code->CodeGroupOptionType(), type);
    }
    // A type outside 1 to 6 clears the word. The range has to be tested before the shift, since
    // shifting by -1 - 1 = -2 would be undefined.
    code->SetCodeGroupOptionType(7);
    EXPECT_EQ(code->CodeGroupOptions(), 0u);
    code->SetCodeGroupOptionType(-1);
    EXPECT_EQ(code->CodeGroupOptions(), 0u);

    // The log groups 1 and 3 count as consistency, while 0, 2 and 4 do not. The group number is
    // streamed so that a failure names its round.
    for (int group = 0; group <= 4; ++group) {
        code->SetSymbolLogGroup(quint8(group));
        EXPECT_EQ(code->IsKonsistenz(), group == 1 || group == 3) << group;
    }
}

// The named options are views on single bits of one word. Two setters in a row must add up to 8 +
// 128 = 136, and writing the whole word replaces both of them.
TEST_F(CodeTest, BaseOptionBitsAreProperties)
{
    auto code = TK_Kolvex::CreateRoot<TKClass_DictionaryCode>();
    code->SetGraphicOptionRemoveSign(true);
    code->SetTranslateOptionTopDepthOnly(true);
    EXPECT_EQ(code->CodeBaseOptions(), (1u << 3) | (1u << 7));
    code->SetCodeBaseOptions(1u << 6);
    EXPECT_TRUE(code->GetTranslateOptionUseCommaSeparator());
    EXPECT_FALSE(code->GetGraphicOptionRemoveSign());
}

// The option word is a packed form of several properties that are kept separately. Reading it back
// rebuilds it from those properties, so the result can differ from the word that was set.
TEST_F(CodeTest, ObjectCodeOptionWord)
{
    struct Case {
        const char* name;
        quint32 word;
        bool removeSeparator, colon, parenthesis, removeSign;
        TDictCodeTranslateNumberType numberType;
        // Differs from the input word where several number bits compete or where bits without a
        // property were set.
        quint32 written;   // GetObjectCodeOpt afterwards
    };
    // The number type holds one value but has six bits in the word: 2, 3, 4, 8, 9 and 10. When
    // several are set, one wins and the others are lost. For bits 2, 4 and 10 the word is 4 + 16 +
    // 1024 = 1044; bit 4 wins, and 16 is written back. Bits 0, 11 and 31 have no property and
    // vanish.
    const Case cases[] = {
        {"nothing", 0, false, false, false, false, dctnu_Empty, 0},
        {"bit 1", 1u << 1, true, false, false, false, dctnu_Empty, 1u << 1},
        {"bits 5 6 7", 0xE0, false, true, true, true, dctnu_Empty, 0xE0},
        {"Menge1", 1u << 2, false, false, false, false, dctnu_Menge1, 1u << 2},
        {"Anteil1", 1u << 3, false, false, false, false, dctnu_Anteil1, 1u << 3},
        {"Anteil2", 1u << 4, false, false, false, false, dctnu_Anteil2, 1u << 4},
        {"Menge2", 1u << 8, false, false, false, false, dctnu_Menge2, 1u << 8},
        {"Qualitaet", 1u << 9, false, false, false, false, dctnu_Qualität, 1u << 9},
        {"Menge3", 1u << 10, false, false, false, false, dctnu_Menge3, 1u << 10},
        {"bit 3 before bit 2", (1u << 2) | (1u << 3), false, false, false, false, dctnu_Anteil1, 1u << 3},
        {"bit 4 before bit 2", (1u << 2) | (1u << 4) | (1u << 10), false, false, false, false, dctnu_Anteil2, 1u << 4},
        {"unused bits", 1u | (1u << 11) | 0x80000000u, false, false, false, false, dctnu_Empty, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto code = TK_Kolvex::CreateRoot<TKClass_DictionaryCode>();
        // Base option bit 4 is what SyntaxOptionMeasurementPoint reads. It has no place in the
        // option word, so unpacking a word must change just its own properties and leave this one
        // set.
        code->SetCodeBaseOptions(1u << 4);   // untouched by the option word
        code->SetObjectCodeOpt(c.word);
        EXPECT_EQ(code->TranslateOptionRemoveSeparator(), c.removeSeparator);
        EXPECT_EQ(code->SyntaxOptionColon(), c.colon);
        EXPECT_EQ(code->SyntaxOptionParenthesis(), c.parenthesis);
        EXPECT_EQ(code->GetGraphicOptionRemoveSign(), c.removeSign);
        EXPECT_EQ(code->GetTranslateNumberType(), c.numberType);
        EXPECT_TRUE(code->SyntaxOptionMeasurementPoint());
        EXPECT_EQ(code->GetObjectCodeOpt(), c.written);
    }
}

// Validation stops at the first violation, and the expected message numbers show the order: the
// empty code comes before the empty long text. The blank rules depend on the descriptor of the
// surrounding dictionary.
TEST_F(CodeTest, ValidationOfCodes)
{
    struct Case {
        const char* name;
        QString descriptor;   // empty: outside a dictionary
        QString code;
        QString codeDB;
        QString defaultLong;
        quint16 message;   // 0: valid
    };
    const QString ordinary = QStringLiteral("BODEN");
    // Written in lower case on purpose, because the map grid descriptor is recognised without
    // regard to case. In such a dictionary blanks inside a code are allowed, but blanks at either
    // end are still refused, in the code and in the DB code alike.
    const QString dgk5 = QStringLiteral("wtdgk5");
    const Case cases[] = {
        {"valid", ordinary, QStringLiteral("fS"), QStringLiteral("fs"), QStringLiteral("Fine sand"), 0},
        {"empty code", ordinary, QString(), QString(), QStringLiteral("Fine sand"), 1770},
        {"empty code before empty text", ordinary, QString(), QString(), QString(), 1770},
        {"empty long text", ordinary, QStringLiteral("fS"), QString(), QString(), 1769},
        {"inner blank", ordinary, QStringLiteral("f S"), QString(), QStringLiteral("Fine sand"), 1801},
        {"inner blank in DB code", ordinary, QStringLiteral("fS"), QStringLiteral("f s"), QStringLiteral("Fine sand"),
         1801},
        {"inner blank, map grid", dgk5, QStringLiteral("f S"), QStringLiteral("f s"), QStringLiteral("Fine sand"), 0},
        {"leading blank", ordinary, QStringLiteral(" fS"), QString(), QStringLiteral("Fine sand"), 1801},
        {"leading blank, map grid", dgk5, QStringLiteral(" fS"), QString(), QStringLiteral("Fine sand"), 1801},
        {"trailing blank in DB code, map grid", dgk5, QStringLiteral("fS"), QStringLiteral("fs "),
         QStringLiteral("Fine sand"), 1801},
        {"blank outside a dictionary", QString(), QStringLiteral("f S"), QString(), QStringLiteral("Fine sand"), 0},
        {"empty text outside a dictionary", QString(), QStringLiteral("fS"), QString(), QString(), 1769},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These two own whatever the round creates, and code is a plain pointer into one of them.
        // They are declared outside the branches so that the object lives until the checks at the
        // end.
        TKOwned<TKClass_Dictionary> dictionary;
        TKOwned<TKClass_DictionaryCode> loose;
        TKClass_DictionaryCode* code = nullptr;
        // Without a dictionary there is no descriptor to consult and the blank rule does not
        // apply, so "f S" passes. The long text is still required.
        if (c.descriptor.isEmpty()) {
            loose = TK_Kolvex::CreateRoot<TKClass_DictionaryCode>();
            code = loose.get();
            code->SetCode(c.code);
            code->SetDefaultLong(c.defaultLong);
        } else {
            dictionary = NewDictionary(c.descriptor);
            code = AddCode(dictionary->Codes(), c.code, c.defaultLong);
        }
        code->SetCodeDB(c.codeDB);
        TTK_ValidInfo info;
        EXPECT_EQ(code->ClassIsValid(info), c.message == 0);
        // A valid code must leave the message empty, not just return true. On failure the info
        // also points at the offending object.
        EXPECT_EQ(info.ErrorMessage, c.message ? GetResMessage(c.message) : QString());
        if (c.message) {
            EXPECT_EQ(info.InvalidClass, code);
        }
    }
    EXPECT_EQ(GetResMessage(1801), QStringLiteral("The code / DB-code cannot contain empty spaces."));
}

// The code string identifies the object in its name, path and sort value, whereas the list box
// shows the long text.
TEST_F(CodeTest, ShownNamesAndSignTables)
{
    auto dictionary = NewDictionary();
    auto* code = AddCode(dictionary->Codes(), QStringLiteral("fS"), QStringLiteral("Fine sand"));
    EXPECT_EQ(code->UserClassName(), QStringLiteral("fS"));
    EXPECT_EQ(code->CollectionItemListBoxText(), QStringLiteral("Fine sand"));
    EXPECT_EQ(code->ObjectPathCollectionItemIdentifier(), QStringLiteral("fS"));
    EXPECT_EQ(code->GetSortValue(), QVariant(QStringLiteral("fS")));
    TKClass_DictionaryCodeDefs* codeDefs = code->GetCodeDefs();
    EXPECT_EQ(codeDefs->UserClassName(), GetResMessage(1795));
    EXPECT_EQ(codeDefs->DefaultCodeDef()->UserClassName(), QStringLiteral("German"));
    auto* unknown = codeDefs->LanguageCodeDefNeeded(9);
    EXPECT_EQ(unknown->UserClassName(), GetResMessage(3469));
    // Here 0 is taken as a plain language number and not as the default: a definition for language
    // 0 is created, and it shows the same text as the unknown language 9. With the default one
    // that makes three.
    EXPECT_EQ(codeDefs->LanguageCodeDefNeeded(0)->UserClassName(), GetResMessage(3469));
    EXPECT_EQ(codeDefs->Count(), 3);
    // Asking again returns the existing definition, so repeated calls do not pile up duplicates.
    EXPECT_EQ(codeDefs->LanguageCodeDefNeeded(9), unknown);
    EXPECT_EQ(dictionary->Codes()->UserClassName(), GetResMessage(4071));

    TCollectionOptions options;
    codeDefs->GetCollectionClassInfo(options);
    EXPECT_EQ(options.MinItemCount, 1);
    EXPECT_EQ(options.HintRes, 3256);
    EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton);
    EXPECT_EQ(options.CollectionClass, TK_KolvexClass::Of<TKClass_DictionaryCodeDef>());

    // The sign table of the language, with its library loaded; none for a language without one.
    TKClass_DictionaryCodeSign* sign = codeDefs->DefaultCodeDef()->GetSign();
    EXPECT_EQ(sign->SignTableNeeded(), QStringLiteral("ZOZAVAD"));
    EXPECT_EQ(unknown->GetSign()->SignTableNeeded(), QString());
    // One entry shows that the lookup for language 9 loaded nothing. The sign finds its table
    // through the definition that owns it, so the loose sign below has no language and gets an
    // empty name.
    EXPECT_EQ(SignRegistry.Loaded, QStringList{QStringLiteral("ZOZAVAD")});
    auto looseSign = TK_Kolvex::CreateRoot<TKClass_DictionaryCodeSign>();
    EXPECT_EQ(looseSign->SignTableNeeded(), QString());
    EXPECT_EQ(looseSign->UserClassName(), GetResMessage(1561));
}

// DrawSign turns the flat sign properties into the structure used for drawing. The second pattern
// decides its shape: with one pattern a single main entry has SQu 1, with two patterns both
// entries have SQu 3.
TEST_F(CodeTest, DrawSignOfOneAndTwoPatterns)
{
    auto sign = TK_Kolvex::CreateRoot<TKClass_DictionaryCodeSign>();
    EXPECT_EQ(sign->BackColor(), 0xFFFFFFu);
    EXPECT_EQ(sign->BarWide(), 100);
    sign->SetSign1(12);
    sign->SetSignColor(0x0000FF);
    sign->SetTransparent(true);
    TDrawSign one = sign->DrawSign();
    EXPECT_EQ(one.MainSignC, 1);
    EXPECT_EQ(one.MainSign[0].SIdx, 12);
    EXPECT_EQ(one.MainSign[0].SQu, 1);
    EXPECT_EQ(one.NebenSign.SIdx, 0);
    EXPECT_EQ(one.BackColor, 0xFFFFFFu);
    EXPECT_EQ(one.SignColor, 0x0000FFu);
    EXPECT_TRUE(one.Transparent);
    EXPECT_EQ(one.AddSignC, 0);
    // Setting the second pattern must leave the first in its slot: 12 stays at index 0 and 40
    // follows at index 1.
    sign->SetSign2(40);
    sign->SetBackColor(0x00FF00);
    TDrawSign two = sign->DrawSign();
    EXPECT_EQ(two.MainSignC, 2);
    EXPECT_EQ(two.MainSign[0].SIdx, 12);
    EXPECT_EQ(two.MainSign[0].SQu, 3);
    EXPECT_EQ(two.MainSign[1].SIdx, 40);
    EXPECT_EQ(two.MainSign[1].SQu, 3);
    EXPECT_EQ(two.BackColor, 0x00FF00u);
}

} // namespace
} // namespace TK_DictionaryCode_test
