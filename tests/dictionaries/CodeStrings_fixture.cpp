/*
 * Builds six small in-memory dictionaries and makes them findable by descriptor while a test runs.
 * SetUp creates them one after another through Make, fills in codes, language texts and
 * parameters, refreshes the runtime data of those with codes, and finally swaps its own
 * registration in for the installed one. Ownership stays in FOwned, while the named members and
 * the registration hold plain pointers. TearDown therefore has to put the previous registration
 * back before it releases the dictionaries.
 */
#include "tests/dictionaries/CodeStrings_fixture.h"

#include "dictionaries/DictionaryOptions.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodeGraphic.h"
#include "dictionaries/TK_DictionaryCodeSign.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryParam.h"
#include "dictionaries/TK_DictionaryParamDef.h"
#include "dictionaries/TK_DictionaryParamDefs.h"
#include "dictionaries/TK_DictionaryParams.h"

namespace CodeStrings_fixture_impl {
namespace {

// Content and norm go into the definition of language 1. A definition for language 2 is requested
// just when an English content is given, so with an empty one the parameter has no English
// definition from here.
void addParam(TKClass_Dictionary* dictionary, const QString& name, const QString& content, const QString& norm,
              const QString& englishContent = QString())
{
    TKClass_DictionaryParams* params = dictionary->Params();
    auto* param = ObjectAs<TKClass_DictionaryParam>(params->AddClassToCollection(ClassOf<TKClass_DictionaryParam>()));
    param->SetParamName(name);
    TKClass_DictionaryParamDef* german = param->GetParamDefs()->LanguageParamDefNeeded(1);
    german->SetContent(content);
    german->SetNorm(norm);
    if (!englishContent.isEmpty())
        param->GetParamDefs()->LanguageParamDefNeeded(2)->SetContent(englishContent);
}

void setLong(TKClass_DictionaryCode* code, quint16 language, const QString& text)
{
    code->GetCodeDefs()->LanguageCodeDefNeeded(language)->SetLong(text);
}

// The parenthesis option and group 2 are the same for both callers, so graphic type and background
// tell the codes apart: 11 with 0xFFFFFF for gw, 12 with 0x0000FF for gwa.
void groundwater(TKClass_DictionaryCode* code, quint16 graphicType, quint32 backColor)
{
    code->SetSyntaxOptionParenthesis(true);
    code->SetSymbolLogGroup(2);
    TKClass_DictionaryCodeDef* definition = code->CodeDefOfLanguage(0);
    definition->GetGraphic()->SetGraphicType(graphicType);
    definition->GetSign()->SetBackColor(backColor);
}

} // namespace
} // namespace CodeStrings_fixture_impl

void TFixtureDictionaryRegistration::Add(TKClass_Dictionary* dictionary)
{
    // The key is upper-cased to match the lookup, which upper-cases its argument too. It is taken
    // at this moment, so the descriptor must already be set, and a second dictionary with the same
    // descriptor replaces the first in the hash.
    Dictionaries.insert(dictionary->Description()->Descriptor().toUpper(), dictionary);
}

TKClass_Dictionary* CodeStringsFixture::Make(const QString& descriptor, const QString& delimiters, quint32 options)
{
    TKOwned<TKClass_Dictionary> dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
    dictionary->PrepareEmptyDictionary(descriptor, descriptor, delimiters, options, 1);
    // The plain pointer is taken before the move hands ownership to FOwned. It stays valid until
    // TearDown clears that vector.
    TKClass_Dictionary* made = dictionary.get();
    FOwned.push_back(std::move(dictionary));
    Registration.Add(made);
    return made;
}

void CodeStringsFixture::SetUp()
{
    using namespace CodeStrings_fixture_impl;
    DictionaryFixture::SetUp();

    Geol = Make(QStringLiteral("GEOL"), QStringLiteral(";,()-=+"),
                DictionaryOptions::TwoDelimiterLevels | DictionaryOptions::ExtIntCodes);
    TKClass_DictionaryCodes* codes = Geol->Codes();
    setLong(AddCode(codes, QStringLiteral("G"), QStringLiteral("Kies"), QStringLiteral("G")), 2, QStringLiteral("gravel"));
    AddCode(codes, QStringLiteral("S"), QStringLiteral("Sand"), QStringLiteral("s"))->SetCodeDB(QStringLiteral("SA"));
    AddCode(codes, QStringLiteral("S!"), QStringLiteral("Sand sicher"));
    AddCode(codes, QStringLiteral("ab"), QStringLiteral("Abraum"), QStringLiteral("ab"));
    AddCode(codes, QStringLiteral("u"), QStringLiteral("schluffig"), QStringLiteral("u"))
        ->SetTranslateNumberType(dctnu_Anteil1);
    AddCode(codes, QStringLiteral("T1"), QStringLiteral("Ton eins"));
    AddCode(codes, QStringLiteral("k"), QStringLiteral("Kote"))->SetSyntaxOptionColon(true);
    groundwater(AddCode(codes, QStringLiteral("gw"), QStringLiteral("Grundwasser")), 11, 0xFFFFFF);
    groundwater(AddCode(codes, QStringLiteral("gwa"), QStringLiteral("Grundwasser angebohrt")), 12, 0x0000FF);
    AddCode(codes, QStringLiteral("R"), QStringLiteral("Rest"))->SetTranslateOptionRemoveSeparator(true);
    // Called after the last code and its options are set, as for the other dictionaries with
    // codes; a new code belongs above this call.
    Geol->REFRESH_CodesRuntimes();
    addParam(Geol, QStringLiteral("$TRNUMB2"), QStringLiteral("20"), QStringLiteral("'"));
    addParam(Geol, QStringLiteral("$TRNUMB3"), QStringLiteral("30"), QStringLiteral("%MACRON"));
    addParam(Geol, QStringLiteral("$TRCODE2B"), QStringLiteral("schwach"), QString());
    addParam(Geol, QStringLiteral("$TRCODE3B"), QStringLiteral("stark"), QString());
    // The one parameter with an English content, so its text depends on the language: " bis " in
    // language 1, " to " in language 2.
    addParam(Geol, QStringLiteral("$TRMINUS"), QStringLiteral(" bis "), QStringLiteral("-"), QStringLiteral(" to "));
    addParam(Geol, QStringLiteral("$TRPLUS"), QStringLiteral(" und "), QStringLiteral("+"));
    // Has to follow the $TRNUMB parameters, from which the allowed numbers 2 and 3 come.
    Geol->PARAMS_PrepareAllowedNumbers();

    Komb = Make(QStringLiteral("KOMB"), QStringLiteral(",=-"), DictionaryOptions::ConcatCodes);
    TKClass_DictionaryCode* clay = AddCode(Komb->Codes(), QStringLiteral("t"), QStringLiteral("ton"));
    setLong(clay, 2, QStringLiteral("clay"));
    setLong(clay, 5, QStringLiteral("glina"));
    TKClass_DictionaryCode* sand = AddCode(Komb->Codes(), QStringLiteral("s"), QStringLiteral("sand"));
    // The English text of s equals its default text, so just t can show whether language 2 or the
    // default was used. Language 5 is not among the fake translation types, which know 1 and 2.
    setLong(sand, 2, QStringLiteral("sand"));
    setLong(sand, 5, QStringLiteral("pesok"));
    Komb->REFRESH_CodesRuntimes();

    Strat = Make(QStringLiteral("YKSTRAT"), QStringLiteral(",;()-="), 0);
    AddCode(Strat->Codes(), QStringLiteral("Mu"), QStringLiteral("Mutterboden"));
    AddCode(Strat->Codes(), QStringLiteral("A"), QStringLiteral("Auffuellung"));
    Strat->REFRESH_CodesRuntimes();

    Petro = Make(QStringLiteral("YKPETRO"), QStringLiteral(",;()-="), DictionaryOptions::ExtIntCodes);
    AddCode(Petro->Codes(), QStringLiteral("S"), QStringLiteral("Sand"))->SetCodeDB(QStringLiteral("SAND"));
    AddCode(Petro->Codes(), QStringLiteral("G"), QStringLiteral("Kies"));
    AddCode(Petro->Codes(), QStringLiteral("u"), QStringLiteral("schluffig"));
    // With u and u9 both present, the string "u9" can be a code of its own or u followed by a
    // number.
    AddCode(Petro->Codes(), QStringLiteral("u9"), QStringLiteral("schluffig neun"));
    Petro->REFRESH_CodesRuntimes();

    Colour = Make(QStringLiteral("YKFARBE"), QStringLiteral(",;()-="), DictionaryOptions::ConcatCodes);
    AddCode(Colour->Codes(), QStringLiteral("br"), QStringLiteral("braun"));
    AddCode(Colour->Codes(), QStringLiteral("h"), QStringLiteral("hell"));
    Colour->REFRESH_CodesRuntimes();

    Sep3 = Make(QStringLiteral("SEPDREI"), QStringLiteral(",;()-="), DictionaryOptions::SEP3);

    // Installed last, when all six dictionaries are complete. The returned previous registration
    // is kept for TearDown.
    FPrevious = InstallKolvexDictionaryRegistration(&Registration);
}

void CodeStringsFixture::TearDown()
{
    InstallKolvexDictionaryRegistration(FPrevious);
    // The hash holds plain pointers into FOwned, so it is emptied before the dictionaries are
    // destroyed.
    Registration.Dictionaries.clear();
    FOwned.clear();
    DictionaryFixture::TearDown();
}
