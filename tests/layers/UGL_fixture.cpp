/*
 * Builds the small world that the layer tests run in: two dictionaries, a ground configuration and
 * helpers that make boreholes, layers, samples and whole objects from them. SetUp saves the
 * dictionaries as files, registers them and then installs the configuration through a file as
 * well, so the tests work with loaded data and not with the objects built here; TearDown releases
 * things in reverse order. The helpers depend on the ids chosen in MakeConfiguration: NewBorehole
 * selects standard 3, SetGroundType creates the properties linked to a ground type, and only then
 * can SetValue find them. NewObject embeds the same model in tables, from which BoreholeOf fetches
 * the borehole.
 */
#include "tests/layers/UGL_fixture.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/legacy/KL3_SClasses.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodeGrammar.h"
#include "dictionaries/TK_DictionaryCodeTypes.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryParam.h"
#include "dictionaries/TK_DictionaryParamDef.h"
#include "dictionaries/TK_DictionaryParamDefs.h"
#include "dictionaries/TK_DictionaryParams.h"
#include "dictionaries/TK_DictionaryTypeParam.h"
#include "dictionaries/TK_DictionaryTypeParams.h"
#include "dictionaries/TK_UGL_Conf.h"
#include "dictionaries/UGL_REG.h"
#include "layers/LayersStart.h"
#include "layers/TK_UGL_Borehole.h"
#include "layers/TK_UGL_Description.h"
#include "layers/TK_UGL_GroundType.h"
#include "layers/TK_UGL_GroundTypes.h"
#include "layers/TK_UGL_Layer.h"
#include "layers/TK_UGL_LayerData.h"
#include "layers/TK_UGL_Layers.h"
#include "layers/TK_UGL_Properties.h"
#include "layers/TK_UGL_Property.h"
#include "layers/TK_UGL_Sample.h"
#include "layers/TK_UGL_SampleData.h"
#include "layers/TK_UGL_Samples.h"
#include "layers/TK_UGL_SubLayer.h"
#include "layers/TK_UGL_SubLayers.h"
#include "layers/UGL_Model.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace UGL_fixture_impl {
namespace {

// Wraps templates in a complete XSLT 1.0 style sheet. With the text output method the result is
// plain text, without tags or an XML declaration.
QString sheet(const QString& templates)
{
    return u"<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
           "<xsl:output method=\"text\"/>"_s +
           templates + u"</xsl:stylesheet>"_s;
}

// A sand layer from 1.50 to 3.00 m with the grain "S,u" gives "1.50-3.00 m: Sand Sand schluffig":
// the ground type's name, then the contents. The path .//CONTENT also reaches contents nested in
// TRANSITION or ATTRIBUTES, but the transition's own text is not printed. Further ground types
// follow after " / ".
const QString kMainSheet = sheet(
    u"<xsl:template match=\"/MAINLAYER\"><xsl:value-of select=\"concat(@From,'-',@To,' ',@Unit,': ')\"/>"
    "<xsl:for-each select=\"INTERBEDDING/GROUNDTYPE\"><xsl:if test=\"position() &gt; 1\"> / </xsl:if>"
    "<xsl:value-of select=\"@Name\"/><xsl:for-each select=\".//CONTENT\">"
    "<xsl:value-of select=\"concat(' ',@Value)\"/></xsl:for-each></xsl:for-each></xsl:template>"_s);
// Prints names only and puts nothing between them, so sand and clay together give "Sub SandClay".
const QString kSubSheet = sheet(u"<xsl:template match=\"/SUBLAYER\">Sub <xsl:for-each select=\"INTERBEDDING/GROUNDTYPE\">"
                                "<xsl:value-of select=\"@Name\"/></xsl:for-each></xsl:template>"_s);
// In XSLT 1.0 value-of takes the first node of a set, so an interbedded layer yields just the code
// of its first ground type, for example "S".
const QString kShortSheet =
    sheet(u"<xsl:template match=\"/MAINLAYER\"><xsl:value-of select=\"INTERBEDDING/GROUNDTYPE/@Code\"/>"
          "</xsl:template>"_s);

// Appends a parameter with its text for language 1. Other languages are added afterwards through
// FindParam, as SetUp does for $TRPLUS.
void addParam(TKClass_Dictionary& dictionary, const QString& name, const QString& content)
{
    auto* param = ObjectAs<TKClass_DictionaryParam>(
        dictionary.Params()->AddClassToCollection(ClassOf<TKClass_DictionaryParam>()));
    param->SetParamName(name);
    param->GetParamDefs()->LanguageParamDefNeeded(1)->SetContent(content);
}

// Gives a code its text and grammar in one further language. The adaptation to other grammars is
// switched on here; with SetUseGrammar(false) the text would be written as stored.
void addLanguage(TKClass_DictionaryCode& code, quint16 language, const QString& text, TCWB_GrammatikType grammar)
{
    TKClass_DictionaryCodeDef* definition = code.GetCodeDefs()->LanguageCodeDefNeeded(language);
    definition->SetLong(text);
    definition->GetGrammar()->SetGrammarType(grammar);
    definition->GetGrammar()->SetUseGrammar(true);
}

// An empty dictionary name makes a free-text property, such as Remark. The id is what ground type
// links and SetValue refer to.
TKClass_UGL_Conf_Property* addProperty(TKClass_UGL_Conf_Standard& standard, quint16 id, const QString& name,
                                       const QString& dictionary)
{
    TKClass_UGL_Conf_Property* property = standard.GetUGL_Conf_Properties()->AddProperty();
    property->SetGUID(id);
    property->SetName(name);
    property->SetDictionary(dictionary);
    return property;
}

// The order of links is kept: it is the order in which the properties of such a ground type are
// created and written.
TKClass_UGL_Conf_GroundType* addGroundType(TKClass_UGL_Conf_Standard& standard, quint16 id, const QString& name,
                                           const QString& code, std::initializer_list<quint16> links)
{
    TKClass_UGL_Conf_GroundType* type = standard.GetUGL_Conf_GroundTypes()->AddGroundType();
    type->SetGUID(id);
    type->SetName(name);
    type->SetCode(code);
    for (const quint16 link : links)
        type->GetUGL_Conf_PropertyLinks()->AddLink()->SetGUID(link);
    return type;
}

} // namespace
} // namespace UGL_fixture_impl

using namespace UGL_fixture_impl;

// Object and layer classes are both needed, since NewObject makes an object whose ground table
// carries a TKClass_UGL_Borehole.
void UGLFixture::RegisterClasses()
{
    RegisterDictionaryTestClasses();
    RegisterOldLocTypeClasses();
    RegisterOldListClasses();
    RegisterKolvexObjectClasses();
    RegisterLayersClasses();
}

void UGLFixture::SetUp()
{
    DictionaryRegistrationFixture::SetUp();
    // NewObject later takes its table templates, such as LOCHEAD and LOCPRBS, from these
    // structures.
    CreateSystemStructures();

    // Each entry has the form code=text, so "w=wechsellagernd" gives the code w and its text in
    // the base language.
    TKOwned<TKClass_Dictionary> interbedding =
        MakeDictionary(u"UGLINT"_s, {u"no=einheitlich"_s, u"w=wechsellagernd"_s, u"x=mit Lagen"_s});
    // The file is named after the dictionary, the same name used for its registration below. The
    // object built here is only the source of the file.
    interbedding->SaveKolvexClassToFile(SystemFolder() + u"UGLINT.KSD"_s);

    TKOwned<TKClass_Dictionary> grain =
        MakeDictionary(u"UGLGRAIN"_s, {u"G=Kies"_s, u"S=Sand"_s, u"gr=grau"_s, u"hl=hell"_s, u"u=schluffig"_s});
    TKClass_DictionaryCodes* codes = grain->Codes();
    for (qsizetype i = 0; i < codes->Count(); ++i) {
        TKClass_DictionaryCode* code = codes->CodeItem(i);
        // Only S and G become main kinds through type 1; u, gr and hl stay without a type, and the
        // XML tests rely on that difference.
        if (code->Code() == u"S"_s || code->Code() == u"G"_s)
            code->GetCodeTypes()->GetTypes()->AddID(1);
        // The two codes form a pair for the grammar tests: gr is stored in its masculine form and
        // hl in its feminine form, in languages 8 and 22 alike.
        if (code->Code() == u"gr"_s) {
            addLanguage(*code, 8, u"grigio"_s, gcgrat_man);
            addLanguage(*code, 22, u"серый"_s, gcgrat_man);
        }
        if (code->Code() == u"hl"_s) {
            addLanguage(*code, 8, u"chiara"_s, gcgrat_frau);
            addLanguage(*code, 22, u"светлая"_s, gcgrat_frau);
        }
    }
    auto* type = ObjectAs<TKClass_DictionaryTypeParam>(
        grain->TypeParams()->AddClassToCollection(ClassOf<TKClass_DictionaryTypeParam>()));
    // Must equal the id given to S and G above, as it links those codes to the type name Hauptart.
    type->SetTypeID(1);
    type->SetTypeName(u"Hauptart"_s);
    // These are the words for "-" and "+" between two codes, so "S-G" is written with the
    // transition text "bis".
    addParam(*grain, u"$TRMINUS"_s, u"bis"_s);
    addParam(*grain, u"$TRPLUS"_s, u"und"_s);
    // Works only after addParam has created $TRPLUS. $TRMINUS gets no text of its own for language
    // 22.
    grain->Params()->FindParam(u"$TRPLUS"_s)->GetParamDefs()->LanguageParamDefNeeded(22)->SetContent(u"и прочий"_s);
    // Placed after the last change to the codes and before saving, so that the runtime data
    // matches the codes when the file is written.
    grain->REFRESH_CodesRuntimes();
    grain->SaveKolvexClassToFile(SystemFolder() + u"UGLGRAIN.KSD"_s);

    Registration->AddRegistrationItem(u"UGLINT"_s, u"Interbedding"_s, true, 1, 0, QString());
    // The last argument lists the characters that can stand between codes, as in "S,u", "S-G" and
    // "S+G".
    Registration->AddRegistrationItem(u"UGLGRAIN"_s, u"Grain"_s, true, 1, 0x230, u",-+"_s);

    // InstallConfiguration works through Configs, so the global collection has to exist and be
    // stored in the member first. Configs only borrows it; FreeUGLConfigs releases it.
    CreateUGLConfigs();
    Configs = UGLConfigs();
    TKOwned<TKClass_UGL_Conf> configuration = MakeConfiguration();
    InstallConfiguration(*configuration);
}

void UGLFixture::TearDown()
{
    // Freeing the collection also ends the life of what Config() returned, so Configs is cleared
    // at once and no stale pointer remains.
    FreeUGLConfigs();
    Configs = nullptr;
    FreeSystemStructures();
    DictionaryRegistrationFixture::TearDown();
}

// Returns a fresh configuration that is not yet in use. A test can change it and pass it to
// InstallConfiguration to run with a variant.
TKOwned<TKClass_UGL_Conf> UGLFixture::MakeConfiguration()
{
    TKOwned<TKClass_UGL_Conf> configuration = TK_Kolvex::CreateRoot<TKClass_UGL_Conf>();
    // Standard 3 is the one NewBorehole selects, so the ids below are the ones that the layer
    // helpers accept.
    TKClass_UGL_Conf_Standard* din = configuration->GetUGL_Conf_Standards()->AddStandard();
    din->SetGUID(3);
    din->SetName(u"DIN"_s);
    din->SetInterbeddedDictionary(u"UGLINT"_s);
    din->GetUGL_Conf_Samples()->SetSampleTypes(u"KP,SP"_s);
    addProperty(*din, 12, u"Grain"_s, u"UGLGRAIN"_s);
    addProperty(*din, 13, u"Remark"_s, QString());
    // SetUp registers no dictionary called UGLMISS. Property 14 thus covers the case of a named
    // but unavailable dictionary, where values are treated as plain text.
    addProperty(*din, 14, u"Colour"_s, u"UGLMISS"_s);
    TKClass_UGL_Conf_GroundType* sand = addGroundType(*din, 1, u"Sand"_s, u"S"_s, {12, 13, 14});
    // Link 0 is the Grain property because 12 comes first in the list above; reordering that list
    // would move the required flag to another property.
    sand->GetUGL_Conf_PropertyLinks()->Link(0)->SetMainRequired(true);
    sand->SetClassNameDescriptionMacro(u"Sand $12$"_s);
    // Remark comes before Grain here. Since free text supplies no grammar, clay also serves to
    // test what happens when the first property finds none.
    addGroundType(*din, 2, u"Clay"_s, u"T"_s, {13, 12});
    din->GetUGL_Conf_TransStyleSheets()->SetName(u"Default"_s);
    din->GetUGL_Conf_TransStyleSheets()->SetMacroName(u"$GEOLDESC$"_s);
    din->GetUGL_Conf_TransStyleSheets()->GetMainLayerXSL()->SetContent(kMainSheet);
    din->GetUGL_Conf_TransStyleSheets()->GetSubLayerXSL()->SetContent(kSubSheet);
    // The extended style sits beside the default one under its own macro name and asks for
    // language 22, while it shares the sublayer sheet with the default.
    TKClass_UGL_Conf_TransStyleSheets* shortStyle = din->GetUGL_Conf_ExtendedTransStyleSheets()->AddSheets();
    shortStyle->SetName(u"Short"_s);
    shortStyle->SetMacroName(u"SHORTDESC"_s);
    shortStyle->SetTranslateTRC(22);
    shortStyle->GetMainLayerXSL()->SetContent(kShortSheet);
    shortStyle->GetSubLayerXSL()->SetContent(kSubSheet);
    // Has only an id and a name; no properties, ground types or style sheets are added to it here.
    TKClass_UGL_Conf_Standard* en = configuration->GetUGL_Conf_Standards()->AddStandard();
    en->SetGUID(5);
    en->SetName(u"EN"_s);
    return configuration;
}

// Puts a configuration into use by writing it to the system folder and loading it back. Later
// changes to the object passed in have no effect until it is installed again.
void UGLFixture::InstallConfiguration(TKClass_UGL_Conf& Configuration)
{
    Configuration.SaveConfigurationFile(SystemFolder() + u"K1GROUND.UGL"_s);
    // The loaded configuration is dropped first, so that the check below reads the file just
    // written. Pointers obtained from Config() before this call must not be used afterwards.
    Configs->DeleteUGL(UGLGroundConfigName);
    ASSERT_TRUE(Configs->CheckLoadUGL(SystemFolder(), UGLGroundConfigName));
}

TKClass_UGL_Conf* UGLFixture::Config() const { return Configs->FindUGL(UGLGroundConfigName); }

TKOwned<TKClass_UGL_Borehole> UGLFixture::NewBorehole()
{
    TKOwned<TKClass_UGL_Borehole> borehole = TK_Kolvex::CreateRoot<TKClass_UGL_Borehole>();
    borehole->SetStandardId(3);
    return borehole;
}

// Layers are appended, and the top of each comes from the bottom of the one before, so add them
// with increasing depth: 1.5 and then 3.0 give a second layer from 1.5 to 3.0. An id of 0 leaves
// the ground type unset.
TKClass_UGL_Layer* UGLFixture::AddLayer(TKClass_UGL_Borehole& Borehole, double Bottom, quint16 GroundTypeId)
{
    // The layer joins the borehole before its ground type is set, since the standard that gives
    // the id its meaning is held by the borehole.
    TKClass_UGL_Layer* layer = Borehole.GetLayerData()->GetUGL_Layers()->AddLayer();
    layer->SetBottom(Bottom);
    if (GroundTypeId != 0)
        SetGroundType(*layer->GetUGL_Description()->MainGroundType(), GroundTypeId);
    return layer;
}

// Bottom counts from the top of the sample, not from the surface: 0.25 in a sample that starts at
// 1.0 ends at a depth of 1.25.
TKClass_UGL_Layer* UGLFixture::AddSampleLayer(TKClass_UGL_Sample& Sample, double Bottom, quint16 GroundTypeId)
{
    TKClass_UGL_Layer* layer = Sample.GetLayerData()->GetUGL_Layers()->AddLayer();
    layer->SetBottom(Bottom);
    if (GroundTypeId != 0)
        SetGroundType(*layer->GetUGL_Description()->MainGroundType(), GroundTypeId);
    return layer;
}

// The new sublayer belongs to the layer and has neither depth flags nor a ground type yet; the
// caller sets what the test needs.
TKClass_UGL_SubLayer* UGLFixture::AddSubLayer(TKClass_UGL_Layer& Layer)
{
    return Layer.GetUGL_SubLayers()->AddSubLayer();
}

// Top and Bottom are depths in the borehole. The layers of the sample are placed relative to
// SampleTop.
TKClass_UGL_Sample* UGLFixture::AddSample(TKClass_UGL_Borehole& Borehole, const QString& INVID, double Top,
                                          double Bottom, const QString& Type)
{
    TKClass_UGL_Sample* sample = Borehole.GetSampleData()->GetUGL_Samples()->AddSample();
    sample->SetINVID(INVID);
    sample->SampleTop = Top;
    sample->SampleBottom = Bottom;
    sample->SampleType = Type;
    return sample;
}

// Setting the id alone creates no properties. The second call adds those linked to the ground
// type, for example 12, 13 and 14 for sand, and SetValue depends on them.
void UGLFixture::SetGroundType(TKClass_UGL_GroundType& GroundType, quint16 Id)
{
    GroundType.SetGroundTypeId(Id);
    GroundType.PrepareNeededProperties(Id, true);
}

void UGLFixture::SetValue(TKClass_UGL_GroundType& GroundType, quint16 PropertyId, const QString& Value)
{
    TKClass_UGL_Property* property = GroundType.GetUGL_Properties()->FindByPropertyId(PropertyId);
    // A missing property fails the test and prints its id. The assertion leaves only this helper,
    // so the calling test still runs on.
    ASSERT_NE(property, nullptr) << PropertyId;
    property->SetPropertyValue(Value);
}

// Makes an object with a general, a ground and a sample table, and on request a table of layer
// classes. DepthNumberedClasses matters only together with WithClassTable.
TKOwned<TKClass_KolvexObject> UGLFixture::NewObject(bool WithClassTable, bool DepthNumberedClasses) const
{
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    TKClass_ObjectTypeDefinitions& definitions = *object->GetObjectTypeDefinitions();
    TKClass_TableStructures* structures = definitions.GetTableStructures();

    auto* main = ObjectAs<TKClass_TableStructure>(structures->AddClassToCollection(ClassOf<TKClass_TableStructure>()));
    // Here and in the blocks below, the template is assigned first, because names, options and
    // fields set before it could be replaced by those of the template.
    main->AssignClass(GetSystemStructure(u"LOCHEAD"_s));
    main->Description()->SetTab_Desc(u"K1LOCGEN"_s);
    main->Description()->SetTab_Name(u"General data"_s);
    main->Description()->SetTab_Type(1);
    main->Description()->SetTab_Opt(1u << TKClass_TableDescription::OptMainTab);
    main->Description()->SetTab_InvestigationType(u"BOR"_s);
    main->FieldDefs()->AddField(u"SHORTNAME"_s, u"C"_s, 15, 0);

    // The ground table's structure comes from the installed configuration, so SetUp must have run.
    // Its name K1GROUND is not set here but has to match the list of tables below.
    const TKOwned<TKClass_TableStructure> layerStructure = Config()->CreateLayerTableStructure(false);
    auto* layers = ObjectAs<TKClass_TableStructure>(structures->AddClassToCollection(ClassOf<TKClass_TableStructure>()));
    layers->AssignClass(layerStructure.get());

    auto* samples = ObjectAs<TKClass_TableStructure>(structures->AddClassToCollection(ClassOf<TKClass_TableStructure>()));
    samples->AssignClass(GetSystemStructure(u"LOCPRBS"_s));
    samples->Description()->SetTab_Desc(u"K1SAMPLE"_s);
    samples->Description()->SetTab_Name(u"Samples"_s);
    samples->Description()->SetTab_Type(9);
    samples->Description()->SetTab_Opt(0);
    samples->Description()->SetTab_InvestigationType(u"PRB"_s);
    // Keep the order of these two fields: AddSampleRecord addresses columns by number and puts the
    // test type into column 7.
    samples->FieldDefs()->AddField(u"INVDATE"_s, u"C"_s, 10, 0);
    samples->FieldDefs()->AddField(u"TESTTYPE"_s, u"C"_s, 10, 0);

    // The names must equal the Tab_Desc values above, since the object type refers to its tables
    // by name.
    QStringList tables = {u"K1LOCGEN"_s, u"K1GROUND"_s, u"K1SAMPLE"_s};
    if (WithClassTable) {
        auto* classes =
            ObjectAs<TKClass_TableStructure>(structures->AddClassToCollection(ClassOf<TKClass_TableStructure>()));
        // The numbered variant needs both parts: the LOCDEPTN template here and the OptDepthNumb
        // bit in the options below.
        classes->AssignClass(GetSystemStructure(DepthNumberedClasses ? u"LOCDEPTN"_s : u"LOCDEPTH"_s));
        classes->Description()->SetTab_Desc(u"K1SRCLAS"_s);
        classes->Description()->SetTab_Name(u"Layer classes"_s);
        classes->Description()->SetTab_Type(2);
        classes->Description()->SetTab_Opt(DepthNumberedClasses ? 1u << TKClass_TableDescription::OptDepthNumb : 0);
        classes->FieldDefs()->AddField(u"ROCK"_s, u"C"_s, 40, 0);
        tables.append(u"K1SRCLAS"_s);
    }
    // Comes after the structures have been added, so that the check on the next line can find the
    // tables named in the type.
    definitions.AppendObjectType({u"K1BORLOG"_s, u"Borehole log"_s, 0, tables});
    definitions.CheckObjectTypeStructures();
    // Project AB1234 and location 7 fit the sample ids used in the tests, such as
    // AB12340007PRB001, where the location has four digits and PRB is the investigation type of
    // the sample table.
    object->GetParams()->SetProjectID(u"AB1234"_s);
    object->GetParams()->SetLOCID(7);
    // Creates the two tables that BoreholeOf and AddSampleRecord look up. The class table is only
    // defined, not created here.
    object->TABLES_TableNeeded(u"K1GROUND"_s);
    object->TABLES_TableNeeded(u"K1SAMPLE"_s);
    return object;
}

// Returns null if the object has no ground table, so callers should check the result. The borehole
// belongs to the table and must not outlive the object.
TKClass_UGL_Borehole* UGLFixture::BoreholeOf(TKClass_KolvexObject& Object)
{
    const TKClass_Table* table = Object.TABLES_FindTable(u"K1GROUND"_s);
    return table ? ObjectAs<TKClass_UGL_Borehole>(table->GetTableClassData()) : nullptr;
}

void UGLFixture::AddSampleRecord(TKClass_KolvexObject& Object, const QString& INVID, const QString& Top,
                                 const QString& Bottom, const QString& Name, const QString& TestType)
{
    TKClass_Table* table = Object.TABLES_FindTable(u"K1SAMPLE"_s);
    ASSERT_NE(table, nullptr);
    // Numbers follow the current count, so the first record of an empty table gets 1 and the next
    // one 2.
    TKClass_Record* record = table->GetTableData()->AppendRecord(qint32(table->GetRecordCount() + 1), false);
    // Columns are fixed by number and the depths are passed as text. Column 6 is left unset.
    record->SetValue(2, INVID);
    record->SetValue(3, Top);
    record->SetValue(4, Bottom);
    record->SetValue(5, Name);
    record->SetValue(7, TestType);
}
