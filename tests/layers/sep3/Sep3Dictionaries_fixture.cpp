#include "tests/layers/sep3/Sep3Dictionaries_fixture.h"

#include "dictionaries/DictionaryOptions.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeTypes.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryTypeParam.h"
#include "dictionaries/TK_DictionaryTypeParams.h"
#include "layers/convert/TK_SvzCodeTransformDictionaries.h"
#include "layers/convert/TK_SvzCodeTransformDictionary.h"

namespace Sep3Dictionaries_fixture {
namespace {

using namespace Sep3FixtureTypes;

struct TTypeEntry {
    quint32 ID;
    const char* Name;
    quint32 Option;
};

// Every dictionary has every type: the names are the ones the rules ask for.
constexpr TTypeEntry kTypes[] = {
    {PetH, "PetH_", 2},         {PetN, "PetN_", 7},           {PetNdif, "PetN_dif", 0}, {PetNS, "PetN_S", 0},
    {PetNO, "PetN_O", 0},       {Min, "Min_", 0},             {Fossil, "Fossil_", 0},   {SpetroOz, "Spetro_Oz", 0},
    {SpetroOh, "Spetro_Oh", 0}, {SpetroCa, "Spetro_Ca", 0},   {Attri, "Attri_", 0},     {Art, "Art_", 0},
    {ArtA, "Art_A", 0},         {ArtB, "Art_B", 0},           {ArtM, "Art_M", 0},       {AttriInt, "Attri_int", 0},
    {AttriW, "Attri_W", 0},     {AttriM, "Attri_M", 0},       {Degree, "grad", 0},      {Depth, "tiefe", 4},
    {Genese, "Genese_", 2},     {GenesePG, "Genese_PG", 0},   {Strat, "Strat_", 2},     {Farbe, "Farbe_", 2},
    {Zusatz, "Spezu_", 2},      {Kons, "Kons_", 2},           {Kalk, "Grad_Kalk", 2},   {Bohr, "Bohr_", 2},
    {LayerType, "Sart_", 0},    {SartA, "Sart_A", 0},         {SartB, "Sart_B", 0},     {SartM, "Sart_M", 0},
    {Supplement, "Beiwort_", 0}, {Mixed, "Gemisch_", 0},      {Transition, "Uebergang_", 0},
};

} // namespace
} // namespace Sep3Dictionaries_fixture

TSep3FixtureDictionaries::TSep3FixtureDictionaries()
{
    using namespace Sep3FixtureTypes;
    const QList<quint32> rockAttributes{Attri, PetN, Depth, AttriW, AttriInt, AttriM};
    const QList<quint32> classAttributes{Attri, PetN, PetNS, PetNO, Min, Fossil};
    Make(QStringLiteral("S3PETRO"), QStringLiteral(",()-+"),
         {{"S", {PetH}, {Transition}, rockAttributes},
          {"G", {PetH}, {Transition}, rockAttributes},
          {"U", {PetH}, {Transition}, rockAttributes},
          {"fS", {PetH}, {Transition}, rockAttributes},
          {"Lc", {PetH}, {RockTransition}, rockAttributes},
          {"Sst", {PetH}, {}, rockAttributes},
          {"Tst", {PetH}, {}, rockAttributes},
          {"B", {PetH}, {}, rockAttributes},
          {"Kla", {PetH}, {}, classAttributes},
          {"Bio", {PetH}, {}, classAttributes},
          {"Min", {PetH}, {}, classAttributes},
          {"Fo", {PetH}, {}, classAttributes},
          {"UE", {PetH}, {}, classAttributes},
          {"s", {PetN}, {}, {Attri}},
          {"g", {PetN}, {}, {Attri}},
          {"u", {PetN}, {}, {Attri, ArtM}, true},
          {"t", {PetN}, {}, {Attri}},
          {"h", {PetN}, {}, {Attri, SpetroOz}},
          {"c1", {PetN}, {}, {Attri}},
          {"c2", {PetN}, {}, {Attri}},
          {"fe", {Attri}, {}, {}},
          {"wu", {Attri}, {}, {}},
          {"lw", {Attri}, {}, {}},
          {"kf", {AttriW}, {}, {Depth}},
          {"ft", {Attri, Supplement}, {}, {}},
          {"st", {AttriInt, Supplement}, {}, {}},
          {"oz", {SpetroOz, Supplement}, {}, {}},
          {"zwi", {Supplement}, {}, {}},
          {"ms", {ArtM}, {}, {}},
          {"Mg", {Mixed}, {}, {Attri, PetN}},
          {"ks", {PetN, PetNS}, {}, {Attri}},
          {"hu", {PetN, PetNS, PetNO}, {}, {Attri}},
          {"qz", {Min}, {}, {Attri}},
          {"mu", {Fossil}, {}, {Attri}},
          {"gs", {Min}, {}, {PetH}},
          {"dn", {ArtB}, {}, {}},
          {"mx", {ArtM, Supplement}, {}, {}},
          {"dv", {ArtB, Attri, Supplement}, {}, {}},
          {"KA", {}, {}, {}}});
    Make(QStringLiteral("S3GENES"), QStringLiteral(",()-"),
         {{"fl", {Genese}, {}, {Attri}},
          {"ma", {Genese}, {}, {Attri}},
          {"bo", {Genese}, {}, {Attri}},
          {"Sst", {Genese, GenesePG}, {}, {Attri}},
          {"Tst", {Genese, GenesePG}, {}, {Attri}}});
    Make(QStringLiteral("S3STRAT"), QStringLiteral(",-"),
         {{"q", {Strat}, {QTransition}, {}}, {"qh", {Strat}, {QhTransition}, {}}});
    Make(QStringLiteral("S3FARBE"), QStringLiteral(",()-"),
         {{"gr", {Farbe}, {}, {Attri, Art}},
          {"br", {Farbe}, {}, {Attri, Art}},
          {"d", {Farbe}, {}, {Attri, Art}},
          {"sm", {Attri}, {}, {}},
          {"h", {Attri, Supplement}, {}, {}},
          {"hel", {Art, Supplement}, {}, {}},
          {"smd", {Supplement}, {}, {}}});
    Make(QStringLiteral("S3ZUSAT"), QStringLiteral(",()-"), {{"zz", {Zusatz}, {}, {}}, {"et", {Zusatz}, {}, {}}});
    Make(QStringLiteral("S3BSBG"), QStringLiteral(",()-"), {{"fe", {Kons}, {}, {}}, {"we", {Kons}, {}, {}}});
    Make(QStringLiteral("S3BSBV"), QStringLiteral(",()-"), {{"ra", {Bohr}, {}, {}}});
    const QList<quint32> kindAttributes{Attri, ArtB, LayerType};
    Make(QStringLiteral("S3SART"), QStringLiteral(",()-"),
         {{"lag", {LayerType, SartA}, {}, kindAttributes},
          {"lg", {LayerType, SartB}, {}, kindAttributes},
          {"zwi", {LayerType}, {}, kindAttributes},
          {"B", {LayerType, SartB}, {}, kindAttributes},
          {"c2", {LayerType}, {}, kindAttributes},
          {"dn", {ArtB}, {}, {}}});
    Make(QStringLiteral("S3KALK"), QStringLiteral(",()-"), {{"k0", {Kalk}, {}, {}}, {"k1", {Kalk}, {}, {}}});
    Transformer = TK_Kolvex::CreateRoot<TKClass_SvzCodeTransformer>();
    AddTable("CODE", "CODE", "S3PETRO", {"fs>fS", "Ss>S", "Ss>G", "T>U", "xa>xb", "xb>xa", "xc>kf:3"});
    AddTable("CODE", "CODE", "S3FARBE", {"dk>d", "hl>h", "braun>br"});
    AddTable("EXACT", "CODE", "S3PETRO", {"Mutterboden>U(h)"});
    AddTable("PHRASE", "CODE", "S3PETRO", {"'sehr sandig'>s", "ca.>->"});
    AddTable("KLAR", "CODE", "S3PETRO",
             {"'hart'>fe", "'Wurzeln'>[TYP=T]wu|E:", "'Holz'>I:Ho", "'mit Kies'>g&E:", "'sandig kiesig'>s,g"});
    AddTable("UPPER", "LOWER", "S3PETRO", {"S>s", "G>g", "U>u"});
}

TSep3FixtureDictionaries::~TSep3FixtureDictionaries()
{
    Uninstall();
    Transformer.reset();
    Registration.Dictionaries.clear();
    FOwned.clear();
}

void TSep3FixtureDictionaries::Install()
{
    if (FInstalled)
        return;
    FPrevious = InstallKolvexDictionaryRegistration(&Registration);
    FInstalled = true;
}

void TSep3FixtureDictionaries::Uninstall()
{
    if (!FInstalled)
        return;
    InstallKolvexDictionaryRegistration(FPrevious);
    FInstalled = false;
}

TKClass_Dictionary* TSep3FixtureDictionaries::Make(const QString& descriptor, const QString& delimiters,
                                                   const std::vector<TCodeEntry>& codes)
{
    using namespace Sep3Dictionaries_fixture;
    TKOwned<TKClass_Dictionary> dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
    dictionary->PrepareEmptyDictionary(descriptor, descriptor, delimiters,
                                       DictionaryOptions::SEP3 | DictionaryOptions::ExtIntCodes, 1);
    for (const TCodeEntry& entry : codes) {
        auto* code = ObjectAs<TKClass_DictionaryCode>(
            dictionary->Codes()->AddClassToCollection(ClassOf<TKClass_DictionaryCode>()));
        code->SetCode(QString::fromUtf8(entry.Code));
        code->SetDefaultLong(QString::fromUtf8(entry.Code));
        if (entry.Counted)
            code->SetTranslateNumberType(dctnu_Anteil1);
        TKClass_DictionaryCodeTypes* types = code->GetCodeTypes();
        for (const quint32 id : entry.Types)
            types->GetTypes()->AddID(id);
        for (const quint32 id : entry.Transitions)
            types->GetTransitions()->AddID(id);
        for (const quint32 id : entry.Attributes)
            types->GetAttributes()->AddID(id);
    }
    dictionary->REFRESH_CodesRuntimes();
    for (const TTypeEntry& entry : kTypes) {
        auto* type = ObjectAs<TKClass_DictionaryTypeParam>(
            dictionary->TypeParams()->AddClassToCollection(ClassOf<TKClass_DictionaryTypeParam>()));
        type->SetTypeID(entry.ID);
        type->SetTypeName(QString::fromLatin1(entry.Name));
        type->SetTypeOption(entry.Option);
    }
    TKClass_Dictionary* made = dictionary.get();
    FOwned.push_back(std::move(dictionary));
    Registration.Dictionaries.insert(descriptor.toUpper(), made);
    return made;
}

void TSep3FixtureDictionaries::AddTable(const QString& typeIn, const QString& typeOut, const QString& dictionary,
                                        const QStringList& pairs)
{
    TKClass_SvzCodeTransformDictionary* table = Transformer->GetTransformDictionaries()->AddDictionary();
    table->SetTypeIn(typeIn);
    table->SetTypeOut(typeOut);
    table->SetDictionaryName(dictionary);
    for (const QString& pair : pairs) {
        const qsizetype split = pair.indexOf(u'>');
        table->AddCodePair(pair.left(split), pair.mid(split + 1));
    }
    table->BuildAlternatives();
}

