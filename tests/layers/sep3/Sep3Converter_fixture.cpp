#include "tests/layers/sep3/Sep3Converter_fixture.h"

#include "dictionaries/DictionaryOptions.h"
#include "dictionaries/KolvexTreeSep3.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeTypes.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryTypeParam.h"
#include "dictionaries/TK_DictionaryTypeParams.h"
#include "layers/convert/TK_SvzCodeTransformDictionaries.h"
#include "layers/convert/TK_SvzCodeTransformDictionary.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_TableDescription.h"

namespace Sep3Converter_fixture {
namespace {

using namespace Sep3FixtureTypes;

struct TTypeSpec {
    quint32 ID;
    const char* Name;
    quint32 Option;
};

// Every dictionary has every type: the names are the ones the rules ask for.
constexpr TTypeSpec kTypes[] = {
    {PetH, "PetH_", 2},      {PetN, "PetN_", 7},      {Attri, "Attri_", 0},       {Depth, "tiefe", 4},
    {Genese, "Genese_", 2},  {GenesePG, "Genese_PG", 0}, {Strat, "Strat_", 2},     {Farbe, "Farbe_", 2},
    {Zusatz, "Spezu_", 2},   {Kons, "Kons_", 2},      {Kalk, "Grad_Kalk", 2},     {LayerType, "Sart_A", 0},
    {Transition, "Uebergang_", 0},
};

} // namespace
} // namespace Sep3Converter_fixture

void Sep3ConverterFixture::SetUp()
{
    using namespace Sep3FixtureTypes;
    DictionaryFixture::SetUp();
    const QList<quint32> rockAttributes{Attri, PetN, Depth};
    Make(QStringLiteral("S3PETRO"), QStringLiteral(",()-+"),
         {{"S", {PetH}, {Transition}, rockAttributes},
          {"G", {PetH}, {Transition}, rockAttributes},
          {"U", {PetH}, {Transition}, rockAttributes},
          {"fS", {PetH}, {Transition}, rockAttributes},
          {"Lc", {PetH}, {}, rockAttributes},
          {"s", {PetN}, {}, {Attri}},
          {"g", {PetN}, {}, {Attri}},
          {"u", {PetN}, {}, {Attri}},
          {"t", {PetN}, {}, {Attri}},
          {"h", {PetN}, {}, {Attri}},
          {"fe", {Attri}, {}, {}},
          {"wu", {Attri}, {}, {}},
          {"KA", {}, {}, {}}});
    Make(QStringLiteral("S3GENES"), QStringLiteral(",()-"),
         {{"fl", {Genese}, {}, {Attri}},
          {"ma", {Genese}, {}, {Attri}},
          {"bo", {Genese}, {}, {Attri}},
          {"Sst", {Genese, GenesePG}, {}, {Attri}},
          {"Tst", {Genese, GenesePG}, {}, {Attri}}});
    Make(QStringLiteral("S3STRAT"), QStringLiteral(",-"), {{"q", {Strat}, {}, {}}, {"qh", {Strat}, {}, {}}});
    Make(QStringLiteral("S3FARBE"), QStringLiteral(",()-"),
         {{"gr", {Farbe}, {}, {Attri}},
          {"br", {Farbe}, {}, {Attri}},
          {"d", {Farbe}, {}, {Attri}},
          {"sm", {Attri}, {}, {}},
          {"h", {Attri}, {}, {}}});
    Make(QStringLiteral("S3ZUSAT"), QStringLiteral(",()-"), {{"zz", {Zusatz}, {}, {}}});
    Make(QStringLiteral("S3BSBG"), QStringLiteral(",()-"), {{"fe", {Kons}, {}, {}}, {"we", {Kons}, {}, {}}});
    Make(QStringLiteral("S3SART"), QStringLiteral(",()-"),
         {{"lag", {LayerType}, {}, {Attri}}, {"zwi", {LayerType}, {}, {Attri}}});
    Make(QStringLiteral("S3KALK"), QStringLiteral(",()-"), {{"k0", {Kalk}, {}, {}}, {"k1", {Kalk}, {}, {}}});
    FPrevious = InstallKolvexDictionaryRegistration(&Registration);

    Transformer = TK_Kolvex::CreateRoot<TKClass_SvzCodeTransformer>();
    AddTable("CODE", "CODE", "S3PETRO", {"fs>fS", "Ss>S", "Ss>G", "T>U"});
    AddTable("CODE", "CODE", "S3FARBE", {"dk>d", "hl>h", "braun>br"});
    AddTable("EXACT", "CODE", "S3PETRO", {"Mutterboden>U(h)"});
    AddTable("PHRASE", "CODE", "S3PETRO", {"'sehr sandig'>s", "ca.>->"});
    AddTable("KLAR", "CODE", "S3PETRO",
             {"'hart'>fe", "'Wurzeln'>[TYP=T]wu|E:", "'Holz'>I:Ho", "'mit Kies'>g&E:", "'sandig kiesig'>s,g"});
    AddTable("UPPER", "LOWER", "S3PETRO", {"S>s", "G>g", "U>u"});
    Tree = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
}

void Sep3ConverterFixture::TearDown()
{
    Tree.reset();
    Transformer.reset();
    FLayerTable.reset();
    InstallKolvexDictionaryRegistration(FPrevious);
    Registration.Dictionaries.clear();
    FOwned.clear();
    DictionaryFixture::TearDown();
}

TKClass_Dictionary* Sep3ConverterFixture::Make(const QString& descriptor, const QString& delimiters,
                                               const std::vector<TCodeSpec>& codes)
{
    using namespace Sep3Converter_fixture;
    TKOwned<TKClass_Dictionary> dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
    dictionary->PrepareEmptyDictionary(descriptor, descriptor, delimiters, DictionaryOptions::SEP3, 1);
    for (const TCodeSpec& spec : codes) {
        TKClass_DictionaryCode* code =
            AddCode(dictionary->Codes(), QString::fromUtf8(spec.Code), QString::fromUtf8(spec.Code));
        TKClass_DictionaryCodeTypes* types = code->GetCodeTypes();
        for (const quint32 id : spec.Types)
            types->GetTypes()->AddID(id);
        for (const quint32 id : spec.Transitions)
            types->GetTransitions()->AddID(id);
        for (const quint32 id : spec.Attributes)
            types->GetAttributes()->AddID(id);
    }
    dictionary->REFRESH_CodesRuntimes();
    for (const TTypeSpec& spec : kTypes) {
        auto* type = ObjectAs<TKClass_DictionaryTypeParam>(
            dictionary->TypeParams()->AddClassToCollection(ClassOf<TKClass_DictionaryTypeParam>()));
        type->SetTypeID(spec.ID);
        type->SetTypeName(QString::fromLatin1(spec.Name));
        type->SetTypeOption(spec.Option);
    }
    TKClass_Dictionary* made = dictionary.get();
    FOwned.push_back(std::move(dictionary));
    Registration.Dictionaries.insert(descriptor.toUpper(), made);
    return made;
}

void Sep3ConverterFixture::AddTable(const QString& typeIn, const QString& typeOut, const QString& dictionary,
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

std::unique_ptr<TSEP3TreeConverter> Sep3ConverterFixture::NewConverter(bool WithTransformer,
                                                                       TKClass_ObjectConvertOptions* Options,
                                                                       bool WithInterpretation)
{
    return std::make_unique<TSEP3TreeConverter>(Tree.get(), &Statistic, Options,
                                                WithTransformer ? Transformer.get() : nullptr, WithInterpretation);
}

TKOwned<TKolvexTreeSEP3> Sep3ConverterFixture::Parse(const QString& text, const QString& dictionary)
{
    TKOwned<TKolvexTreeSEP3> tree = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
    tree->CreateTreeSEP3(dictionary, text, 0, 0, false);
    return tree;
}

TKClass_Record* Sep3ConverterFixture::NewLayerRecord(const QStringList& values)
{
    if (!FLayerTable) {
        FLayerTable = TK_Kolvex::CreateRoot<TKClass_Table>();
        TKClass_TableDescription* description = FLayerTable->GetTableStructure()->Description();
        description->SetTab_Desc(QStringLiteral("SEPSVZ"));
        description->SetTab_Type(2);
        for (const char* name : {"LOCID", "TIEFE_VON", "TIEFE_BIS", "STRAT", "PETRO", "GENESE", "FARBE", "ZUSATZ",
                                 "ERGBEM", "BESCHBG", "BESCHBV", "GRUPPE", "KALK", "BEMERK"})
            FLayerTable->GetFieldDefs()->AddField(QString::fromLatin1(name), QStringLiteral("C"), 254, 0);
    }
    TKClass_Record* record = FLayerTable->AppendRecord();
    for (qsizetype i = 0; i < values.size(); ++i)
        record->SetValue(qint32(i), values.at(i));
    return record;
}

QStringList Sep3ConverterFixture::TextsOf(const TStringList& list)
{
    QStringList texts;
    for (qsizetype i = 0; i < list.Count(); ++i)
        texts.append(list.Strings(i));
    return texts;
}
