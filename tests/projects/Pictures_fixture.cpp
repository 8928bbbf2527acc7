/*
 * Supplies tests with a SOILS dictionary whose codes carry signs, graphics and groups, a GWKIND
 * dictionary, and objects whose layer fields are linked to SOILS. SetUp installs the sign registry
 * and the translation types, then AddCodes turns each TPictureCode row into a dictionary line and
 * afterwards sets the properties of the code made from it. NewPictureObject builds the tables and
 * SetSignField links their fields to a dictionary by name, so the names used there must match
 * those given to AddCodes. TearDown uninstalls both before the base fixture ends.
 */
#include "tests/projects/Pictures_fixture.h"

#include "dictionaries/DictionaryClasses.h"
#include "dictionaries/DictionaryOptions.h"
#include "dictionaries/TK_Dictionary.h"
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
#include "dictionaries/TK_DictionaryRegistration.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include "tests/projects/CustomerObject_fixture.h"

using namespace Qt::StringLiterals;

namespace Pictures_fixture_impl {
namespace {

void addParam(TKClass_Dictionary* dictionary, const QString& name, const QString& content, const QString& norm)
{
    auto* param = ObjectAs<TKClass_DictionaryParam>(
        dictionary->Params()->AddClassToCollection(ClassOf<TKClass_DictionaryParam>()));
    param->SetParamName(name);
    // Content and norm belong to language 1, the same id NewPictureObject gives its LAY and NUMB
    // tables.
    TKClass_DictionaryParamDef* def = param->GetParamDefs()->LanguageParamDefNeeded(1);
    def->SetContent(content);
    def->SetNorm(norm);
}

} // namespace
} // namespace Pictures_fixture_impl

using namespace Pictures_fixture_impl;

TSgnDrawType TPictureSignRegistry::GetSignTypeByNumber(const QString& descriptor, qint32 number) const
{
    // Only numbers of SIGNS are known: 90 gives SgnAddA, 91 gives SgnAddB and any other number,
    // such as 12, gives Sgn4.
    if (descriptor != u"SIGNS"_s)
        return SgnInvalid;
    return number == 90 ? SgnAddA : number == 91 ? SgnAddB : Sgn4;
}

void PicturesFixture::RegisterClasses()
{
    LayersFixture::RegisterClasses();
    RegisterDictionaryClasses();
}

void PicturesFixture::SetUp()
{
    LayersFixture::SetUp();
    InstallKolvexSignRegistry(&Signs);
    InstallKolvexTranslationTypes(&Types);
    // Values left off the end of a row keep the defaults of TPictureCode, while a late value needs
    // those before it written out; that is why B spells out four zeros and 100 ahead of its width
    // rule "BWEN_GROBBODEN".
    TKClass_Dictionary* soils = AddCodes(
        u"SOILS"_s, u";,()-+"_s,
        {{u"G", u"gravel", u"G", 10, 11},
         {u"S", u"sand", u"S", 10, 12},
         {u"H", u"stones", u"H", 10, 14},
         {u"Y", u"rock", u"Y", 12, 13},
         {u"C", u"clay", u"C", 11, 15},
         {u"M", u"marl", u"M", 13, 16},
         {u"u", u"silty", u"u", 3, 21, 0, 0, 0, 0, 100, u"", 1},
         {u"t", u"clayey", u"t", 3, 22, 0, 0, 0, 0, 100, u"", 1},
         {u"o", u"organic", u"o", 3, 23},
         {u"ma", u"minor a", u"ma", 3, 61},
         {u"mb", u"minor b", u"mb", 3, 62},
         {u"mc", u"minor c", u"mc", 3, 63},
         {u"md", u"minor d", u"md", 3, 64},
         {u"me", u"minor e", u"me", 3, 65},
         {u"mf", u"minor f", u"mf", 3, 66},
         {u"mg", u"minor g", u"mg", 3, 67},
         {u"A", u"shells", u"A", 10, 90},
         {u"X", u"fill", u"X", 10, 31, 0, 0, 0, 0, 100, u"", 0, true},
         {u"B", u"boulders", u"B", 10, 17, 0, 0, 0, 0, 100, u"BWEN_GROBBODEN"},
         {u"P", u"part", u"P", 10, 18, 0, 0, 0, 0, 100, u"20%-50%"},
         {u"L", u"list", u"L", 10, 19, 0, 0, 0, 0, 100, u"G=40,S"},
         {u"K1", u"soft", u"", 0, 51, 0, 1, 4, 41},
         {u"K2", u"stiff", u"", 0, 52, 0, 1, 5, 42},
         {u"K3", u"hard", u"", 0, 53, 0, 1, 6, 43},
         {u"W", u"water", u"", 0, 0, 0, 2, 5, 0},
         {u"V", u"rest water", u"", 0, 0, 0, 2, 3, 0, 100, u"", 0, false, false, 0x0000FF}});
    addParam(soils, u"$TRNUMB1"_s, u"30"_s, QString());
    addParam(soils, u"$TRNUMB2"_s, u"15"_s, u"%MACRON"_s);
    addParam(soils, u"$TRNUMB3"_s, u"40"_s, QString());
    addParam(soils, u"$TRMINUS"_s, u" to "_s, u"-"_s);
    // Runs after the $TRNUMB parameters are added, so that they are there when the allowed numbers
    // are prepared.
    soils->PARAMS_PrepareAllowedNumbers();
    // The eighth value in each row repeats the code as a number, 13 for "13"; the norm stays
    // empty.
    AddCodes(u"GWKIND"_s, u","_s,
             {{u"1", u"level", u"", 0, 0, 0, 0, 1},
              {u"2", u"fell", u"", 0, 0, 0, 0, 2},
              {u"4", u"rest", u"", 0, 0, 0, 0, 4},
              {u"7", u"struck", u"", 0, 0, 0, 0, 7},
              {u"13", u"artesian", u"", 0, 0, 0, 0, 13}});
}

void PicturesFixture::TearDown()
{
    InstallKolvexTranslationTypes(nullptr);
    InstallKolvexSignRegistry(nullptr);
    LayersFixture::TearDown();
}

TKClass_Dictionary* PicturesFixture::AddCodes(const QString& Descriptor, const QString& Delimiters,
                                              std::initializer_list<TPictureCode> Codes)
{
    QStringList lines;
    // One line is the code, a tab and the long text, for example "G", tab, "gravel". The other row
    // values have no place in the line and are set in the second loop.
    for (const TPictureCode& c : Codes)
        lines << QString::fromUtf16(c.Code) + u'\t' + QString::fromUtf16(c.Long);
    TKClass_Dictionary* dictionary = SystemDictionaryRegistration()->CreateInMemDic(Descriptor, Descriptor, &lines, 1);
    // Only SOILS gets option bits; any other dictionary, GWKIND included, gets 0. Options and
    // delimiters are both set before PrepareDelimiters so that it works on the final values.
    dictionary->Description()->SetOptions(Descriptor == u"SOILS"_s
                                              ? DictionaryOptions::ExtIntCodes | DictionaryOptions::TwoDelimiterLevels
                                              : 0);
    dictionary->Description()->SetDelimiters(Delimiters);
    dictionary->Description()->PrepareDelimiters();
    for (const TPictureCode& c : Codes) {
        TKClass_DictionaryCode* code = dictionary->Codes()->SEARCH_SearchCode(QString::fromUtf16(c.Code), false);
        // The default definition is checked first because the norm, sign and graphic below are all
        // set through it.
        code->GetCodeDefs()->CheckDefaultItem();
        TKClass_DictionaryCodeDef* definition = code->GetCodeDefs()->DefaultCodeDef();
        definition->SetNorm(QString::fromUtf16(c.Norm));
        TKClass_DictionaryCodeSign* sign = definition->GetSign();
        sign->SetIntensity(c.Intensity);
        sign->SetSign1(c.Sign1);
        sign->SetSign2(c.Sign2);
        sign->SetSignColor(0);
        sign->SetBackColor(c.BackColor);
        sign->SetBarWide(c.Width);
        sign->SetPercentFormula(QString::fromUtf16(c.WidthRule));
        definition->GetGraphic()->SetGraphicType(c.DrawType);
        definition->GetGraphic()->SetSymbolNumber(c.Symbol);
        code->SetSymbolLogGroup(c.Kind);
        code->SetCodeGroupOptions(c.Groups);
        code->SetGraphicOptionRemoveSign(c.NoSign);
        code->SetTranslateOptionUseCommaSeparator(c.Comma);
    }
    // Refreshed once at the end, when the codes have their sign, graphic and group values.
    dictionary->REFRESH_CodesRuntimes();
    return dictionary;
}

TKOwned<TKClass_KolvexObject> PicturesFixture::NewPictureObject(const QString& Type, const QList<TCustomerTable>& More,
                                                                const QStringList& GenData)
{
    // These two tables come before those in More. Both are of type 2, but NUMB is depth-numbered,
    // so SOIL is field 3 in LAY and field 6 in NUMB.
    QList<TCustomerTable> tables{{u"LAY"_s, 2, {u"SOIL"_s, u"REM"_s, u"GRBMIN:N"_s, u"GRBMAX:N"_s}},
                                 {u"NUMB"_s, 2, {u"SOIL"_s, u"KONS"_s}, 1u << TKClass_TableDescription::OptDepthNumb}};
    tables += More;
    TKOwned<TKClass_KolvexObject> object = NewCustomerObject(Type, GenData, tables);
    SetSignField(*object, u"LAY"_s, u"SOIL"_s, u"SOILS"_s, 0b011);
    SetSignField(*object, u"NUMB"_s, u"SOIL"_s, u"SOILS"_s, 0b001);
    SetSignField(*object, u"NUMB"_s, u"KONS"_s, u"SOILS"_s, 0);
    // Tables passed in More are left out here and keep their language id.
    for (const QString& table : {u"LAY"_s, u"NUMB"_s})
        object->TABLES_FindStructure(table)->Description()->SetTab_LanguageID(1);
    return object;
}

void PicturesFixture::SetSignField(TKClass_KolvexObject& Object, const QString& Table, const QString& Field,
                                   const QString& Dictionary, quint32 Levels)
{
    TKClass_FieldDef* def = Object.TABLES_FindStructure(Table)->FieldDefs()->FindFieldDef(Field);
    def->SetField_Dic(Dictionary);
    // Starting from the stored options keeps the bits that do not stand for levels.
    quint32 options = def->Field_Opt();
    for (quint8 level = 1; level <= 3; ++level) {
        // Level 1 uses bit 2, level 2 bit 3 and level 3 bit 4. Levels 0b011 therefore sets 4 and 8
        // and clears 16, while Levels 0 clears all three and leaves just the dictionary link.
        const quint32 bit = 1u << (level + 1);
        options = (Levels & (1u << (level - 1))) ? options | bit : options & ~bit;
    }
    def->SetField_Opt(options);
}
