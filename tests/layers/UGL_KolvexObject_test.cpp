// The project object's layer features on an object whose layers are kept in the configurable
// layer description of "K1GROUND": pictures, components, texts, table choice, search and
// replace, unit conversion, depth selections, layer-query texts, AGS rows, ground units and the
// layer preview.
#include "tests/layers/UGL_fixture.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "tables/TK_TableStructures.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "db/project/PJ_Services.h"
#include "graphics/primitives/GDI_KTC.h"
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
#include "layers/TK_UGL_SubLayer.h"
#include "layers/TK_UGL_SubLayers.h"
#include "projects/KolvexAGSRows.h"
#include "projects/SV_GraphicPics.h"
#include "projects/TK_KolvexObject.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include <QtCore/QFile>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace UGL_KolvexObject_test {
namespace {

// ---- Doubles of the query views and of the layer-query registry.

struct TSelector final : IKolvexQuerySelector {
    // The overrides below hand these fields back unchanged. HasAny is not derived from Expression,
    // so a case whose text contains '%ANY' has to set the flag itself.
    QString Expression;
    QString Table;
    bool DataType = false;
    bool HasAny = false;
    // Two strings alone give a plain selector. The third position is the data-type flag and the
    // fourth is HasAny, so a HAS case passes false, true.
    TSelector(QString expression, QString table, bool dataType = false, bool hasAny = false)
        : Expression(std::move(expression))
        , Table(std::move(table))
        , DataType(dataType)
        , HasAny(hasAny)
    {
    }
    QString SelectorExpression() const override { return Expression; }
    QString SelectorTableDesc() const override { return Table; }
    bool IsDataTypeSelection() const override { return DataType; }
    bool ContainsHasAny() const override { return HasAny; }
};

// Holds its selectors by value, so a case's selector is copied in and the case table stays
// unchanged.
struct TPreSelection final : IKolvexPreSelection {
    std::vector<TSelector> Selectors;
    qsizetype SelectorCount() const override { return qsizetype(Selectors.size()); }
    // The pointer leads into the vector and holds only until Selectors is changed. An index out of
    // range raises std::out_of_range through at().
    const IKolvexQuerySelector* SelectorAt(qsizetype index) const override { return &Selectors.at(size_t(index)); }
};

// A registry that loads every file and answers the classification with Error, or raises.
class TLayerQueries final : public IKolvexSystemQueries {
public:
    // Tests change this between calls to let the same installed double first succeed and then
    // fail.
    qint32 Error = klqce_OK;
    bool Raise = false;
    QString LoadedFile;
    // Stays at -1 until a classification is asked for, which tells "not called" apart from "called
    // with an empty table".
    qsizetype TableRecords = -1;

    TK_Kolvex* FindReplaceDefaultQuery(TKDODatabase&, TKQ_QueryResultType, const QString&) override { return nullptr; }
    TK_Kolvex* FindSystemQueryByFileName(const QString&) override { return nullptr; }
    TKOwned<TK_Kolvex> LoadLayerQueryIgnExc(const QString&) override { return nullptr; }
    TKOwned<TK_Kolvex> LoadLayerQuery(const QString& FileName) override
    {
        // Kept so that a test can check which spelling of the file name the object found on disk.
        LoadedFile = FileName;
        // An empty root object is enough, because the classification below ignores the query it is
        // given.
        return TK_Kolvex::CreateRoot<TK_Kolvex>();
    }
    using IKolvexSystemQueries::SVQ_CalcClassificationSign;
    // Overriding one overload would hide the others of that name, so the using declaration above
    // keeps them visible. The parameters left unnamed play no part in the answer.
    qint32 SVQ_CalcClassificationSign(TK_Kolvex&, TK_Kolvex&, TKClass_Table& LayerTable, TSVQ_LayerQueryOperation,
                                      bool, TSVO_LayerPics&) override
    {
        // Taken before the raise, so the count is recorded in the failing case too.
        TableRecords = LayerTable.GetRecordCount();
        if (Raise)
            throw EKolvexError::CreateStr(u"broken"_s);
        return Error;
    }
};

// The values of a row, unquoted.
QStringList valuesOf(const QString& row)
{
    // Reads the row character by character and remembers whether it stands inside quotes. The row
    // "a""b","" gives the two values a"b and the empty string.
    QStringList values;
    QString value;
    bool inQuotes = false;
    for (qsizetype i = 0; i < row.size(); ++i) {
        const QChar c = row.at(i);
        if (c == u'"') {
            // Two quotes in a row inside a quoted value stand for one. The second is skipped,
            // otherwise it would be taken as the end of the value.
            if (inQuotes && i + 1 < row.size() && row.at(i + 1) == u'"') {
                value += u'"';
                ++i;
            } else {
                inQuotes = !inQuotes;
            }
        } else if (c == u',' && !inQuotes) {
            // Only a comma outside quotes ends a value; one inside belongs to the text.
            values << value;
            value.clear();
        } else {
            value += c;
        }
    }
    // No comma follows the last value, so it is added here. A row with n separating commas gives n
    // + 1 values, and an empty row gives one empty value.
    values << value;
    return values;
}

// Copies the rows into a QStringList, so that a whole result can be compared with one expectation.
QStringList rowsOf(const TStringList& list)
{
    QStringList rows;
    for (qsizetype i = 0; i < list.Count(); ++i)
        rows << list.Strings(i);
    return rows;
}

// ---- The shared description: two main layers of ground unit "Q".
//   layer 0, 0 to 2.5: Sand (geology code "sand" in property 26), "Sand" + line break +
//     "kiesig", legend 101 ("101.0000"), class names "Sand; Kies"; sub-layers "Lens" from 1.25
//     to 2.5 (clay, plotted, transparent) and "Band" without depths of its own;
//   layer 1, 2.5 to 6: interbedded sand and clay, "Wechsel", no legend.
class UGLObjectTest : public UGLFixture {
protected:
    // Builds on the base fixture and uses fatal assertions: if one of them fails here, gtest does
    // not run the test body, so the tests can use Object and Borehole without checking them.
    void SetUp() override
    {
        UGLFixture::SetUp();
        // The entry is in upper case while the property set further down holds "sand". The AGS
        // rows expect "SAND" and "Sand fein" for it, so the lookup has to work without regard to
        // case.
        TKOwned<TKClass_Dictionary> geology = MakeDictionary(u"BRSTBGSC"_s, {u"SAND=Sand fein"_s});
        geology->SaveKolvexClassToFile(SystemFolder() + u"BRSTBGSC.KSD"_s);
        // The dictionary is first written to the system folder and registered under its name, and
        // only then loaded by that name.
        Registration->AddRegistrationItem(u"BRSTBGSC"_s, u"Geology"_s, true, 1, 0, QString());
        ASSERT_NE(Registration->LoadDictionary(u"BRSTBGSC"_s, nullptr), nullptr);

        Object = NewObject(true);
        Borehole = BoreholeOf(*Object);
        ASSERT_NE(Borehole, nullptr);
        // The general data get an extra field for the long name. It has to be in the structure
        // before the content is set; the assertion after it makes sure that the value arrived,
        // since the AGS rows begin with it.
        Object->GetObjectTypeDefinitions()->GetTableStructures()->TableStructureByDescriptor(u"K1LOCGEN"_s)->FieldDefs()->AddField(
            u"LONGNAME"_s, u"C"_s, 40, 0);
        Object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"B 12"_s, true, false);
        ASSERT_EQ(Object->GENDATA_GetFieldContent(u"LONGNAME"_s), u"B 12"_s);

        // Only the bottom is given. A layer's top is the bottom of the layer before it, or 0 for
        // the first, so this layer is 0 to 2.5 and the next one starts at 2.5.
        TKClass_UGL_Layer* sand = AddLayer(*Borehole, 2.5, 1);
        // The line break is there on purpose: search and replace and the report rows must keep it,
        // while the AGS rows write a blank in its place.
        sand->SetDescriptionText(u"Sand\r\nkiesig"_s);
        sand->SetGroundUnit(u"Q"_s);
        TKClass_UGL_Description* description = sand->GetUGL_Description();
        description->ClassIds = u"1; 2"_s;
        description->ClassNames = u"Sand; Kies"_s;
        // Stored with four decimals, but written to the AGS rows as the whole number 101.
        description->ClassValue = u"101.0000"_s;
        auto* code = ObjectAs<TKClass_UGL_Property>(description->MainGroundType()->GetUGL_Properties()->AddClassToCollection(
            ClassOf<TKClass_UGL_Property>()));
        code->SetPropertyId(26);
        code->SetPropertyValue(u"sand"_s);
        SetValue(*description->MainGroundType(), 12, u"S"_s);

        TKClass_UGL_SubLayer* lens = AddSubLayer(*sand);
        lens->SetAtDepth(false);
        lens->SetTop(1.25);
        // A depth of a sub-layer counts only with its flag. Setting the value alone would leave
        // the AGS column empty.
        lens->SetHasTop(true);
        lens->SetBottom(2.5);
        lens->SetHasBottom(true);
        // Without this flag the sub-layer gives no component, however complete its depths are.
        lens->SetPlotToGraphic(true);
        lens->SetTransparentGraphic(true);
        lens->SetDescriptionText(u"Lens"_s);
        SetGroundType(*lens->GetUGL_Description()->MainGroundType(), 2);
        // Neither depth flag is set for this one. It therefore has empty depths in the AGS rows
        // and takes the range of its layer, 0 to 2.5, where texts are placed.
        TKClass_UGL_SubLayer* band = AddSubLayer(*sand);
        band->SetAtDepth(false);
        band->SetDescriptionText(u"Band"_s);
        SetGroundType(*band->GetUGL_Description()->MainGroundType(), 1);

        TKClass_UGL_Layer* mixed = AddLayer(*Borehole, 6.0, 1);
        mixed->SetDescriptionText(u"Wechsel"_s);
        mixed->SetGroundUnit(u"Q"_s);
        TKClass_UGL_Description* interbedded = mixed->GetUGL_Description();
        // The code has to be set before the ground types are counted. The count then brings the
        // collection to two entries, and only after that does index 1 exist.
        interbedded->SetInterbeddingCode(u"w"_s);
        interbedded->CheckGroundTypeCount();
        ASSERT_EQ(interbedded->GetUGL_GroundTypes()->Count(), 2);
        SetGroundType(*interbedded->GetUGL_GroundTypes()->GroundType(1), 2);
    }
    void TearDown() override
    {
        // The doubles are locals of the test bodies and are gone by now, so their pointer has to
        // be taken out before anything asks the registry again.
        InstallKolvexSystemQueries(nullptr);
        // Released before the base fixture takes its own part down, in the reverse order of SetUp.
        // Borehole leads into this object and must not be used from here on.
        Object.reset();
        UGLFixture::TearDown();
    }

    // The method is const, but the layer it returns can be changed, and tests use it to vary the
    // shared description.
    TKClass_UGL_Layer* Layer(qsizetype index) const { return Borehole->GetLayerData()->GetUGL_Layers()->Layer(index); }
    // Builds a layer structure just for the question. The name is returned by value, so it
    // outlives the structure that is dropped at the end.
    QString FieldName(qint32 field) const
    {
        const TKOwned<TKClass_TableStructure> structure = Borehole->CreateLayerTableStructure();
        return structure->FieldDefs()->GetFieldDef(field)->Field_Name();
    }
    // The depth fields are asked for instead of being written out, so macros and row lookups
    // follow the structure the borehole creates.
    QString DepthFromName() const { return FieldName(Borehole->CreateLayerTableStructure()->GetDepthFromFldNr()); }
    QString DepthToName() const { return FieldName(Borehole->CreateLayerTableStructure()->GetDepthToFldNr()); }
    // Writes a record of the ordinary class table, with the bottom in field 2 and the rock code in
    // field 3. The top is not stored; it follows from the record before.
    void AddClassRecord(TKClass_KolvexObject& object, const QString& bottom, const QString& rock)
    {
        TKClass_Table* table = object.TABLES_TableNeeded(u"K1SRCLAS"_s);
        // The number is the count before the append plus one, so the records are numbered from 1.
        TKClass_Record* record = table->GetTableData()->AppendRecord(qint32(table->GetRecordCount() + 1), false);
        record->SetValue(2, bottom);
        record->SetValue(3, rock);
    }

    TKOwned<TKClass_KolvexObject> Object;
    // Not owned; it leads into Object and is valid as long as that lives.
    TKClass_UGL_Borehole* Borehole = nullptr;
};

// ---- Pictures and components.

TEST_F(UGLObjectTest, LayersBecomePicturesAndInterbeddedGroundTypesEqualSubPictures)
{
    // The range is left at its default here, so the pictures cover the whole description from 0 to
    // 6.
    TSVO_LayerPics pictures;
    qint32 breakProz = 0;
    ASSERT_TRUE(Object->LAYERS_CalculateTablePictures(u"K1GROUND"_s, 0, pictures, breakProz));
    EXPECT_EQ(breakProz, 73);
    ASSERT_EQ(pictures.Count(), 2);
    EXPECT_DOUBLE_EQ(pictures.Item(0).HG, 0.0);
    EXPECT_DOUBLE_EQ(pictures.Item(0).LG, 2.5);
    EXPECT_EQ(pictures.Item(0).DrawType, svoldt_mainlayer);
    // The plotted lens does not show up here; sub-layers go through the components, and
    // sub-pictures are kept for interbedding.
    EXPECT_FALSE(pictures.Item(0).HasSubPics());

    const TSVO_LayerPic& mixed = pictures.Item(1);
    EXPECT_DOUBLE_EQ(mixed.HG, 2.5);
    EXPECT_DOUBLE_EQ(mixed.LG, 6.0);
    EXPECT_EQ(mixed.DrawType, svoldt_interbedding);
    // The interbedded layer has no fill sign of its own, since its ground types are drawn by the
    // sub-pictures.
    EXPECT_TRUE(IsDINSignEmpty(mixed.FillSign));
    ASSERT_TRUE(mixed.HasSubPics());
    ASSERT_EQ(mixed.SubPics->Count(), 2);
    for (const TSVO_ComponentPic& sub : *mixed.SubPics) {
        // Two ground types share the layer equally, 100 / 2 = 50. Only the share is divided; both
        // sub-pictures keep the full range from 2.5 to 6.
        EXPECT_EQ(sub.Anteil, 50);
        EXPECT_DOUBLE_EQ(sub.HG, 2.5);
        EXPECT_DOUBLE_EQ(sub.LG, 6.0);
        EXPECT_EQ(sub.DrawType, svocdt_layer);
    }

    // A window clips the layers it touches.
    TSVO_LayerPics window;
    // The automatic range is switched off so that Von and Bis count. The window from 2 to 3 cuts
    // the first layer to 2 to 2.5 and the second to 2.5 to 3.
    window.AutoRange = false;
    window.Von = 2.0;
    window.Bis = 3.0;
    ASSERT_TRUE(Object->LAYERS_CalculateTablePictures(u"K1GROUND"_s, 0, window, breakProz));
    ASSERT_EQ(window.Count(), 2);
    EXPECT_DOUBLE_EQ(window.Item(0).HG, 2.0);
    EXPECT_DOUBLE_EQ(window.Item(0).LG, 2.5);
    EXPECT_DOUBLE_EQ(window.Item(1).HG, 2.5);
    EXPECT_DOUBLE_EQ(window.Item(1).LG, 3.0);
}

TEST_F(UGLObjectTest, PlottedSubLayersAreComponentsWithTheirTransparency)
{
    // The description has two sub-layers, but only the one with the plot flag may come back, with
    // its own depths and not those of its layer.
    TSVO_ComponentPics components;
    ASSERT_TRUE(Object->LAYERS_ComponentsK1(u"K1GROUND"_s, components));
    ASSERT_EQ(components.Count(), 1) << "the band is not plotted";
    EXPECT_DOUBLE_EQ(components.Item(0).HG, 1.25);
    EXPECT_DOUBLE_EQ(components.Item(0).LG, 2.5);
    EXPECT_TRUE(components.Item(0).Transparent);
    EXPECT_EQ(components.Item(0).DrawType, svocdt_layer);

    // With the lens taken out no plotted sub-layer is left, and the result reports that by false.
    Layer(0)->GetUGL_SubLayers()->SubLayer(0)->SetPlotToGraphic(false);
    TSVO_ComponentPics none;
    EXPECT_FALSE(Object->LAYERS_ComponentsK1(u"K1GROUND"_s, none));
}

// ---- Texts.

TEST_F(UGLObjectTest, MacroFillsTheRuntimeRecordPerLayerAndSubLayer)
{
    // Each section sign closes a section. The first section is filled once for a main layer and
    // the second once for each of its sub-layers, so the first layer's text ends with "; Lens [];
    // Band []".
    const QString macro = u"$"_s + DepthFromName() + u"$-$"_s + DepthToName() +
                          u"$ $GEOLDESC$ [$GROUNDUNIT$] $SHORTDESC$\u00A7; $GEOLDESC$ [$GROUNDUNIT$]\u00A7"_s;
    TSVO_LayerTexts texts;
    // The flag after the two zero depths asks for the whole range, so both layers are listed. With
    // no list for sub-layer texts given, their sections are added to the text of the layer.
    Object->LAYERS_CalculateMacro(nullptr, u"K1GROUND"_s, 0, 0, 0, true, {}, macro, 1.0, texts, nullptr);
    ASSERT_EQ(texts.Count(), 2);
    EXPECT_DOUBLE_EQ(texts.Item(0).LG, 2.5);
    // A text made from the description has no record of a table behind it.
    EXPECT_EQ(texts.Item(0).LayerRecord, nullptr);
    EXPECT_DOUBLE_EQ(texts.Item(1).LG, 6.0);
    const QString first = texts.Item(0).TheText;
    // The depths with the decimals of the depth-to field.
    EXPECT_TRUE(first.startsWith(u"0.0000-2.5000 "_s)) << first.toStdString();
    EXPECT_TRUE(first.contains(u"kiesig [Q] S"_s)) << "the ground unit and the special style's text of the layer";
    EXPECT_TRUE(first.contains(u"; Lens []; Band []"_s)) << "sub-layers carry no ground unit: " << first.toStdString();
    EXPECT_TRUE(texts.Item(1).TheText.startsWith(u"2.5000-6.0000 Wechsel [Q]"_s)) << texts.Item(1).TheText.toStdString();

    // Within a window only the layers it touches; the sub-layer sections go apart.
    TSVO_LayerTexts windowTexts;
    TSVO_SubLayerTexts subTexts;
    // The range from 1 to 2 lies inside the first layer, so the second gives no text. Because a
    // list for them is passed, the sub-layer sections go there and no longer into the layer's
    // text.
    Object->LAYERS_CalculateMacro(nullptr, u"K1GROUND"_s, 0, 1.0, 2.0, false, {}, macro, 1.0, windowTexts,
                                  &subTexts);
    ASSERT_EQ(windowTexts.Count(), 1);
    EXPECT_FALSE(windowTexts.Item(0).TheText.contains(u"Lens"_s));
    ASSERT_EQ(subTexts.Count(), 2);
    std::vector<std::pair<double, double>> placed;
    // The entries are told apart by their text, so the test does not depend on their order in the
    // list.
    for (const TSVO_SubLayerText& text : subTexts) {
        if (text.TheText.contains(u"Lens"_s)) {
            EXPECT_DOUBLE_EQ(text.HG, 1.25);
            EXPECT_DOUBLE_EQ(text.LG, 2.5);
            // The text stands at the middle of the sub-layer, (1.25 + 2.5) / 2 = 1.875, but is
            // sorted by its top at 1.25.
            EXPECT_DOUBLE_EQ(text.BeiTiefe, 1.875);
            EXPECT_DOUBLE_EQ(text.SortTiefe, 1.25);
        } else {
            EXPECT_TRUE(text.TheText.contains(u"Band"_s));
            // A sub-layer without depths of its own takes those of its layer, and therefore sorts
            // at 0.
            EXPECT_DOUBLE_EQ(text.HG, 0.0);
            EXPECT_DOUBLE_EQ(text.LG, 2.5);
            EXPECT_DOUBLE_EQ(text.SortTiefe, 0.0);
        }
    }
}

TEST_F(UGLObjectTest, DefaultMacroIsTheDescriptions)
{
    // An ordinary table could have a macro for each kind of translation; for the description all
    // three kinds have to give the same one. The backslashes are part of the macro text.
    for (const TTranslateTextKind kind : {TTranslateTextKind::DIN, TTranslateTextKind::SEP, TTranslateTextKind::Klartext})
        EXPECT_EQ(Object->LAYERS_GetDefaultMacro(u"K1GROUND"_s, 0, kind), u"$GEOLDESC$\\\u00A7\\$GEOLDESC$\u00A7"_s);
}

// ---- Table choice, search and replace, unit conversion.

TEST_F(UGLObjectTest, TableChoiceCountsTheLayersOfTheDescription)
{
    // The table itself holds no records although the description has two layers. The choice below
    // can therefore only come from counting the layers.
    ASSERT_EQ(Object->TABLES_GetRecordCount(u"K1GROUND"_s), 0);
    EXPECT_EQ(Object->LAYERS_AutoFindTable(), u"K1GROUND"_s);

    TKOwned<TKClass_KolvexObject> empty = NewObject(true);
    // With neither layers nor records there is nothing to choose, and the name stays empty. One
    // record in the class table is then enough to have it chosen.
    EXPECT_EQ(empty->LAYERS_AutoFindTable(), QString());
    AddClassRecord(*empty, u"2"_s, u"SAND"_s);
    EXPECT_EQ(empty->LAYERS_AutoFindTable(), u"K1SRCLAS"_s);
}

TEST_F(UGLObjectTest, SearchAndReplaceGoesToTheDescription)
{
    // Starts as true so that the false expected below proves the call has written it.
    bool readOnly = true;
    // The hit is in the first layer's text only. The class names of that layer also contain
    // "Sand", but they are a different field and do not count.
    EXPECT_EQ(Object->TABLES_SearchAndReplace(u"K1GROUND"_s, u"GEOLDESC"_s, u"Sand"_s, u"Kies"_s, readOnly, false), 1);
    EXPECT_FALSE(readOnly);
    EXPECT_EQ(Layer(0)->DescriptionText(), u"Kies\r\nkiesig"_s);
    // The text lives in the description, but the change has to be marked on the table's data as
    // well.
    EXPECT_TRUE(Object->TABLES_FindTable(u"K1GROUND"_s)->GetTableData()->WasUpdateC);
    // Both main layers carry "Q", which gives 2. The sub-layers have no ground unit and add
    // nothing.
    EXPECT_EQ(Object->TABLES_SearchAndReplace(u"K1GROUND"_s, u"GROUNDUNIT"_s, u"Q"_s, u"H"_s, readOnly, false), 2);
    EXPECT_EQ(Layer(1)->GroundUnit(), u"H"_s);
    EXPECT_EQ(Object->TABLES_SearchAndReplace(u"K1GROUND"_s, u"GEOLDESC"_s, u"Fels"_s, u"X"_s, readOnly, false), 0);
}

TEST_F(UGLObjectTest, UnitConversionConvertsTheDescription)
{
    // Dynamic units are an option of the object type, so it is switched on before the conversion
    // is asked for.
    Object->GetObjectType()->SetOptionBit(TKClass_ObjectType::OptDynamicUnits, true);
    Object->UNITS_CheckConversion(tuc_imperial, {});
    ASSERT_EQ(Object->ActConversionType, ucv_Metric2Imperial);
    // The depths go from metres to feet and are rounded to two decimals: 2.5 * 3.28084 = 8.2021
    // becomes 8.2, 6 gives 19.69 and 1.25 gives 4.1. The narrow tolerance checks the rounding too.
    EXPECT_NEAR(Layer(0)->Bottom(), 8.2, 1e-9);
    EXPECT_NEAR(Layer(1)->Bottom(), 19.69, 1e-9);
    EXPECT_NEAR(Layer(0)->GetUGL_SubLayers()->SubLayer(0)->Top(), 4.1, 1e-9);
}

// ---- Depths and depth selections.

TEST_F(UGLObjectTest, MinMaxDepthOfTheDescription)
{
    // The depths here are not negative, so -1 shows whether a value was written.
    double top = -1.0;
    double bottom = -1.0;
    Object->LAYERS_UGL_GetMinMaxDepth(top, bottom);
    EXPECT_DOUBLE_EQ(top, 0.0);
    EXPECT_DOUBLE_EQ(bottom, 6.0);

    TKOwned<TKClass_KolvexObject> empty = NewObject();
    // An object without layers must leave the caller's values as they were and not set them to 0.
    double unchangedTop = -1.0;
    double unchangedBottom = -1.0;
    empty->LAYERS_UGL_GetMinMaxDepth(unchangedTop, unchangedBottom);
    EXPECT_DOUBLE_EQ(unchangedTop, -1.0);
    EXPECT_DOUBLE_EQ(unchangedBottom, -1.0);
}

TEST_F(UGLObjectTest, DepthSelectorsAndTheirTables)
{
    TKOwned<TKClass_KolvexObject> empty = NewObject(true);
    // Counts tells whether the selector is a depth selector on the object, and Used is the table
    // that is really read, which may differ from the one the selector names.
    struct Case {
        const char* Name;
        TKClass_KolvexObject* On;
        TSelector Selector;
        bool Counts;
        QString Used;
    };
    // Object now has layers as well as class records, so either table stays as named. The empty
    // object has neither, and there each of the two names is exchanged for the other.
    AddClassRecord(*Object, u"2"_s, u"SAND"_s);
    const std::vector<Case> cases = {
        {"a description with layers stays", Object.get(), {u"$GEOLDESC$ LIKE 'S%'"_s, u"K1GROUND"_s}, true,
         u"K1GROUND"_s},
        {"a description without layers is read as the class table", empty.get(),
         {u"$ROCK$ = 'SAND'"_s, u"K1GROUND"_s}, true, u"K1SRCLAS"_s},
        {"a class table with records stays", Object.get(), {u"$ROCK$ = 'SAND'"_s, u"K1SRCLAS"_s}, true,
         u"K1SRCLAS"_s},
        {"a class table without records is read as the description", empty.get(),
         {u"$GEOLDESC$ = 'x'"_s, u"K1SRCLAS"_s}, true, u"K1GROUND"_s},
        {"no expression", Object.get(), {QString(), u"K1GROUND"_s}, false, QString()},
        {"a data-type selection", Object.get(), {u"$A$ = 1"_s, u"K1GROUND"_s, true}, false, QString()},
        {"HAS with %ANY", Object.get(), {u"$A$ HAS '%ANY'"_s, u"K1GROUND"_s, false, true}, false, QString()},
        {"not a layer table", Object.get(), {u"$A$ = 1"_s, u"K1SAMPLE"_s}, false, u"K1SAMPLE"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Stays empty when the selector is refused for its form. For a table without layers the
        // name is still filled in, so only the returned structure tells whether the selector
        // counts.
        QString used;
        const TKClass_TableStructure* structure = c.On->LAYERS_IsDepthSelector(c.Selector, used);
        EXPECT_EQ(structure != nullptr, c.Counts);
        EXPECT_EQ(used, c.Used);
        // The same selector alone in a selection must lead to the same answer, which ties both
        // methods together.
        TPreSelection selection;
        selection.Selectors.push_back(c.Selector);
        EXPECT_EQ(c.On->LAYERS_HasDepthSelection(&selection), c.Counts);
    }
    // No selection means no depth selection, yet the check holds at any depth, because nothing
    // restricts it.
    EXPECT_FALSE(Object->LAYERS_HasDepthSelection(nullptr));
    EXPECT_TRUE(Object->LAYERS_CheckDepthSelection(nullptr, 1.0));
}

TEST_F(UGLObjectTest, DepthSelectionHoldsOnTheLayerAtTheDepth)
{
    // The records run from 0 to 2 and from 2 to 5, while the layers of the description run from 0
    // to 2.5 and from 2.5 to 6. A depth is looked up separately in the table of each selector.
    AddClassRecord(*Object, u"2"_s, u"SAND"_s);
    AddClassRecord(*Object, u"5"_s, u"CLAY"_s);
    struct Case {
        const char* Name;
        std::vector<TSelector> Selectors;
        double Depth;
        bool Holds;
    };
    // At 3.0 the record is CLAY and the layer is "Wechsel": 'C%' holds, 'S%' fails, and so the
    // pair fails. With the HAS selector in its place only 'C%' counts and the selection holds.
    // Depth 5.0 is the bottom of the last record and still belongs to it. For 'Sand%' the wildcard
    // must also run across the line break in the text.
    const std::vector<Case> cases = {
        {"description: the layer at the depth", {{u"$GEOLDESC$ LIKE 'Sand%'"_s, u"K1GROUND"_s}}, 1.0, true},
        {"description: the next layer", {{u"$GEOLDESC$ LIKE 'Sand%'"_s, u"K1GROUND"_s}}, 4.0, false},
        {"description: below the last layer", {{u"$GEOLDESC$ LIKE '%'"_s, u"K1GROUND"_s}}, 7.0, false},
        {"records: one-character wildcard", {{u"$ROCK$ LIKE 'S_ND'"_s, u"K1SRCLAS"_s}}, 1.0, true},
        {"records: multi-character wildcard", {{u"$ROCK$ LIKE 'C%'"_s, u"K1SRCLAS"_s}}, 5.0, true},
        {"records: no record at the depth", {{u"$ROCK$ LIKE '%'"_s, u"K1SRCLAS"_s}}, 9.0, false},
        {"every selector must hold", {{u"$ROCK$ LIKE 'C%'"_s, u"K1SRCLAS"_s}, {u"$GEOLDESC$ LIKE 'S%'"_s, u"K1GROUND"_s}},
         3.0, false},
        {"selectors that do not count are ignored",
         {{u"$ROCK$ LIKE 'C%'"_s, u"K1SRCLAS"_s}, {u"$A$ HAS '%ANY'"_s, u"K1GROUND"_s, false, true}}, 3.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TPreSelection selection;
        selection.Selectors = c.Selectors;
        EXPECT_EQ(Object->LAYERS_CheckDepthSelection(&selection, c.Depth), c.Holds);
    }
}

// ---- Layer queries.

TEST_F(UGLObjectTest, DescriptionBecomesTheLayerTableOfTheQueries)
{
    // A table of its own without a parent, which the object fills from its description.
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    Object->SVQ_GroundDescriptionPrepareTable(*table);
    EXPECT_EQ(table->GetRecordCount(), 4) << "two main layers and two sub-layers";

    TKOwned<TKClass_Table> untouched = TK_Kolvex::CreateRoot<TKClass_Table>();
    // Taking the table away takes the description with it, and a table passed in afterwards must
    // stay empty.
    Object->TABLES_DeleteTable(u"K1GROUND"_s);
    Object->SVQ_GroundDescriptionPrepareTable(*untouched);
    EXPECT_EQ(untouched->GetRecordCount(), 0);
}

// The rows a report reads: one per main layer (no sub-layers), its depths, text, classes and
// unit in the fields of the description's layer structure; a translated macro reads them.
TEST_F(UGLObjectTest, DescriptionBecomesTheRowsOfAReport)
{
    TKOwned<TKClass_Table> rows = TK_Kolvex::CreateRoot<TKClass_Table>();
    ASSERT_TRUE(Object->LAYERS_CreateDescriptionTable(u"K1GROUND"_s, *rows));
    ASSERT_EQ(rows->GetRecordCount(), 2) << "the sub-layers are no rows of their own";
    const TKClass_FieldDefs* fields = rows->GetFieldDefs();
    // Looks a field up by its name, so the checks below do not depend on its position in the
    // structure.
    const auto value = [&](qsizetype row, const QString& field) {
        return rows->GetRecord(row)->GetValue(fields->FindFieldIndex(field));
    };
    // Compared as numbers, since the number of decimals in the rows is not the point here.
    EXPECT_EQ(value(0, DepthFromName()).toDouble(), 0.0);
    EXPECT_EQ(value(0, DepthToName()).toDouble(), 2.5);
    EXPECT_EQ(value(1, DepthFromName()).toDouble(), 2.5);
    EXPECT_EQ(value(1, DepthToName()).toDouble(), 6.0);
    EXPECT_EQ(value(0, u"GEOLDESC"_s), u"Sand\r\nkiesig"_s);
    EXPECT_EQ(value(1, u"GEOLDESC"_s), u"Wechsel"_s);
    EXPECT_EQ(value(0, u"GROUNDUNIT"_s), u"Q"_s);
    // The class names stand two fields after the description text, which is why this one index is
    // needed as a number.
    const qint32 text = fields->FindFieldIndex(u"GEOLDESC"_s);
    EXPECT_EQ(rows->GetRecord(0)->GetValue(text + 2), u"Sand; Kies"_s) << "the classes beside the text";
    // The format after the @ gives two decimals, so the bottom 6 of the second layer is written as
    // 6.00.
    EXPECT_EQ(Object->TRANSLATE_RecordData(u"$"_s + DepthToName() + u"@1.2$ $GROUNDUNIT$"_s, rows->GetRecord(1),
                                           rows->GetTableStructure(), {}, 0),
              u"6.00 Q"_s);

    // Without the description there are no rows, and the table is left alone.
    TKOwned<TKClass_Table> untouched = TK_Kolvex::CreateRoot<TKClass_Table>();
    Object->TABLES_DeleteTable(u"K1GROUND"_s);
    EXPECT_FALSE(Object->LAYERS_CreateDescriptionTable(u"K1GROUND"_s, *untouched));
    EXPECT_EQ(untouched->GetRecordCount(), 0);
    EXPECT_FALSE(Object->LAYERS_CreateDescriptionTable(u"K1SRCLAS"_s, *untouched)) << "an ordinary table";
}

TEST_F(UGLObjectTest, LayerQueryTextsAreListedForEveryPicture)
{
    // The pictures are put together by hand here, one with a record and one without. The table
    // owns the record and has to live as long as the picture that points to it.
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    TKClass_Record* record = table->AppendRecord();
    record->SetValue(3, u"1"_s);
    record->SetValue(4, u"3"_s);
    TSVO_LayerPics pictures;
    TSVO_LayerPic withRecord(1.0, 3.0);
    withRecord.LayerRecord = record;
    pictures.Add(std::move(withRecord));
    pictures.Add(TSVO_LayerPic(3.0, 5.0));

    TSVO_LayerTexts texts;
    // Without pictures there is nothing to list: the result is false and the list stays empty.
    EXPECT_FALSE(Object->SVQ_CalcKLQTexte(u"Layer"_s, TSVO_LayerPics(), texts));
    EXPECT_TRUE(texts.IsEmpty());
    ASSERT_TRUE(Object->SVQ_CalcKLQTexte(u"Layer"_s, pictures, texts));
    ASSERT_EQ(texts.Count(), 2);
    EXPECT_DOUBLE_EQ(texts.Item(0).LG, 3.0);
    // The text asked for contains no field, so it comes back as it stands for the picture with a
    // record.
    EXPECT_EQ(texts.Item(0).TheText, u"Layer"_s);
    EXPECT_DOUBLE_EQ(texts.Item(1).LG, 5.0);
    EXPECT_EQ(texts.Item(1).TheText, QString()) << "no record, no text, but listed";
}

TEST_F(UGLObjectTest, AGSLegendCheck)
{
    // As long as no such file exists, the message names the full path with the upper-case file
    // name.
    const QString file = SystemFolder() + u"AGSLEGEND.KLQ"_s;
    EXPECT_EQ(Object->SVQ_GroundDescriptionCreateAGSLegend(), GetResMessageFmt(3692, {QVariant(file)}));

    // Found without regard to case; the built-in registry cannot load it: error 1.
    {
        // The block closes the file, and so writes its content, before the object looks for it.
        QFile query(SystemFolder() + u"agslegend.klq"_s);
        ASSERT_TRUE(query.open(QIODevice::WriteOnly));
        query.write("query");
    }
    EXPECT_EQ(Object->SVQ_GroundDescriptionCreateAGSLegend(), GetResMessage(4402));

    TLayerQueries queries;
    InstallKolvexSystemQueries(&queries);
    // An empty string means success; every failure in this test comes back as a message text.
    EXPECT_EQ(Object->SVQ_GroundDescriptionCreateAGSLegend(), QString());
    // The loaded name has the spelling found on disk, not the upper-case one that was searched
    // for.
    EXPECT_TRUE(queries.LoadedFile.endsWith(u"agslegend.klq"_s)) << queries.LoadedFile.toStdString();
    EXPECT_EQ(queries.TableRecords, 4) << "the description as the layer table";
    // Loading still works, but the classification now returns an error value, which is turned into
    // the message for that value.
    queries.Error = klqce_calc;
    EXPECT_EQ(Object->SVQ_GroundDescriptionCreateAGSLegend(), GetResMessage(4406));
    // The raise comes before the error value is returned. The exception must not leave the method;
    // it is reported with the same message as a query that cannot be loaded.
    queries.Raise = true;
    EXPECT_EQ(Object->SVQ_GroundDescriptionCreateAGSLegend(), GetResMessage(4402));
}

TEST(ClassErrorMessages, ProblemAndSolutionByErrorValue)
{
    struct Case {
        qint32 Value;
        bool Single;
        quint16 Problem;
        quint16 Solution;
    };
    // Values 0 and 7 leave both numbers alone, and 4 sets only the problem. For 5 the solution
    // depends on the Single flag. 0x81 is 1 with the highest bit of the byte set and has to give
    // the same pair as 1.
    const std::vector<Case> cases = {
        {0, false, 7, 7},         {1, false, 4402, 4403}, {2, false, 4404, 4405}, {3, false, 4450, 0},
        {4, false, 1186, 7},      {5, false, 4406, 4407}, {5, true, 4406, 4451},  {6, false, 2282, 0},
        {7, false, 7, 7},         {0x81, false, 4402, 4403},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        // Both start at 7, a number none of the cases sets, so a 7 afterwards means that the
        // method left it untouched.
        quint16 problem = 7;
        quint16 solution = 7;
        KolvexSystemQueries().GetClassErrorMessageIDs(c.Value, c.Single, problem, solution);
        EXPECT_EQ(problem, c.Problem);
        EXPECT_EQ(solution, c.Solution);
    }
}

// ---- AGS rows.

TEST_F(UGLObjectTest, AGS4Rows)
{
    TStringList geol;
    TStringList detl;
    TStringList abbr;
    // The missing legend query is reported in the result, but the rows are written all the same
    // with the classes the description already has.
    const QString legend = Object->LAYERS_ToAGS(geol, detl, abbr, false);
    EXPECT_EQ(legend, GetResMessageFmt(3692, {QVariant(SystemFolder() + u"AGSLEGEND.KLQ"_s)}));
    // The line break of the description has become a blank and 101.0000 has become 101. The code
    // comes in upper case with its dictionary text behind it; the second layer has neither, so
    // those places stay empty but are still written.
    EXPECT_EQ(rowsOf(geol), QStringList({
                                u"\"DATA\",\"B 12\",\"0.00\",\"2.50\",\"Sand kiesig\",\"101\",\"\",\"Q\",\"SAND\",\"Sand fein\""_s,
                                u"\"DATA\",\"B 12\",\"2.50\",\"6.00\",\"Wechsel\",\"\",\"\",\"Q\",\"\",\"\""_s,
                            }));
    EXPECT_EQ(rowsOf(abbr), QStringList({u"\"DATA\",\"GEOL_LEG\",\"101\",\"Sand; Kies\""_s}))
        << "no row for the layer without legend";
    // The lens has its own depths. The band has no depth flags, so its columns are empty and do
    // not show the range of the layer.
    EXPECT_EQ(rowsOf(detl), QStringList({
                                u"\"DATA\",\"B 12\",\"1.25\",\"2.50\",\"Lens\""_s,
                                u"\"DATA\",\"B 12\",\"\",\"\",\"Band\""_s,
                            }));
}

TEST_F(UGLObjectTest, AGS31RowsAndSubLayerDepthsSetOnlyByTheirFlags)
{
    // The stored bottom stays 2.5; only the flag goes, and that alone must empty the column.
    Layer(0)->GetUGL_SubLayers()->SubLayer(0)->SetHasBottom(false);
    // Gives the second layer the same legend number but no class names, so its abbreviation row
    // ends in an empty text.
    Layer(1)->GetUGL_Description()->ClassValue = u"101.0000"_s;
    TStringList geol;
    TStringList detl;
    TStringList abbr;
    Object->LAYERS_ToAGS(geol, detl, abbr, true);
    // These rows have no leading DATA value. The geology code stands right after the legend and
    // its dictionary text is left out, which makes eight values in a row.
    EXPECT_EQ(rowsOf(geol), QStringList({
                                u"\"B 12\",\"0.00\",\"2.50\",\"Sand kiesig\",\"101\",\"SAND\",\"\",\"Q\""_s,
                                u"\"B 12\",\"2.50\",\"6.00\",\"Wechsel\",\"101\",\"\",\"\",\"Q\""_s,
                            }));
    EXPECT_EQ(rowsOf(abbr), QStringList({u"\"GEOL_LEG\",\"101\",\"Sand; Kies\""_s, u"\"GEOL_LEG\",\"101\",\"\""_s}))
        << "two layers with one legend number give two rows";
    EXPECT_EQ(rowsOf(detl), QStringList({u"\"B 12\",\"1.25\",\"\",\"Lens\""_s, u"\"B 12\",\"\",\"\",\"Band\""_s}));
}

TEST_F(UGLObjectTest, AGSRowsNeedLayers)
{
    TKOwned<TKClass_KolvexObject> empty = NewObject();
    TStringList geol;
    TStringList detl;
    TStringList abbr;
    // The legend query is missing here too, but without layers the method returns before reporting
    // it.
    EXPECT_EQ(empty->LAYERS_ToAGS(geol, detl, abbr, false), QString());
    EXPECT_EQ(geol.Count() + detl.Count() + abbr.Count(), 0);
}

// Long values are spread over continuation rows of at most 240 characters; the pieces put
// together give the value again.
TEST(AGS31Rows, LongValuesGoOnInContinuationRows)
{
    // Digits in a fixed order make a lost, doubled or exchanged piece visible when the pieces are
    // joined again.
    const QString digits = u"0123456789"_s;
    QString long500;
    for (int i = 0; i < 50; ++i)
        long500 += digits;
    // Index is the place of the value in a row, counted from 0, and ToFollow the number of values
    // still to come after it. Index + 1 + ToFollow is 8 in these cases, the length of a layer row
    // in this format.
    struct Case {
        const char* Name;
        QString Head;
        QString Value;
        qsizetype Index;
        qsizetype ToFollow;
        qsizetype Rows;
    };
    const QString head40 = u"\"B 12 with a long identifier\",\"0.00\",\"1\""_s;
    // The lengths depend on this head, quotes and commas included, so a change to its text has to
    // be noticed here.
    ASSERT_EQ(head40.size(), 40);
    // For the first case a closed row needs 3 characters for the comma and quotes and 12 for four
    // empty values. The first row has 240 - 40 - 15 = 185 left for text, a continuation row 240 -
    // 14 - 15 = 211, and the last takes 104. Of 300 quotes, doubled to 600 characters, the rows
    // take 92, 105 and 103.
    const std::vector<Case> cases = {
        {"description after 40 characters", head40, long500, 3, 4, 3},
        {"legend", head40, long500, 4, 3, 3},
        {"geology code", head40, long500, 5, 2, 3},
        {"the empty value's place", head40, long500, 6, 1, 3},
        {"stratum, the last value", head40, long500, 7, 0, 3},
        {"a short value stays in the row", head40, u"Sand"_s, 3, 4, 1},
        {"quotes are doubled and counted", head40, QString(300, u'"'), 3, 4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TStringList rows;
        rows.Add(c.Head);
        KolvexAGS::AppendAGS31Value(rows, c.Value, c.Index, c.ToFollow);
        ASSERT_EQ(rows.Count(), c.Rows);
        QString joined;
        for (qsizetype r = 0; r < rows.Count(); ++r) {
            const QString row = rows.Strings(r);
            EXPECT_LE(row.size(), KolvexAGS::AGS31MaxRowLength) << r;
            const QStringList values = valuesOf(row);
            // The first row has the three values of the head in front whatever Index says. A
            // continuation row has the mark and empty values up to Index.
            const qsizetype before = r == 0 ? 3 : c.Index;
            // A row that is continued is closed with empty values for those to follow. The last
            // row ends with the piece itself, so that the next values can be added to it.
            ASSERT_EQ(values.size(), before + 1 + (r + 1 < rows.Count() ? c.ToFollow : 0)) << r;
            if (r > 0) {
                EXPECT_EQ(values.at(0), u"<CONT>"_s);
                for (qsizetype v = 1; v < c.Index; ++v)
                    EXPECT_EQ(values.at(v), QString()) << v;
            }
            // The row limit has to be used up in every row but the last, or the value would take
            // more rows than needed.
            if (r + 1 < rows.Count()) {
                // A doubled quote that does not fit leaves one character free.
                EXPECT_GE(row.size(), KolvexAGS::AGS31MaxRowLength - (c.Value.contains(u'"') ? 1 : 0))
                    << "a closed row is filled up";
                for (qsizetype v = c.Index + 1; v < values.size(); ++v)
                    EXPECT_EQ(values.at(v), QString());
            }
            // Doubled quotes were already reduced by valuesOf, so the pieces must add up to the
            // value as it was passed in.
            joined += values.at(before);
        }
        EXPECT_EQ(joined, c.Value);
    }
}

TEST(AGS31Rows, EmptyValuesTrimmedPiecesAndDetlPieces)
{
    TStringList rows;
    rows.Add(u"\"A\""_s);
    // An empty value still takes its place in the row, otherwise the values after it would move
    // forward.
    KolvexAGS::AppendAGS31Value(rows, QString(), 3, 1);
    EXPECT_EQ(rows.Strings(0), u"\"A\",\"\""_s);

    // A piece that ends in blanks is written without them.
    TStringList trimmed;
    trimmed.Add(u"\"A\""_s);
    // The head and the separators take 3 + 3 characters, so the first piece is 234 long: 231
    // letters and three of the six blanks. These three are dropped, and the other three start the
    // next row.
    const QString value = QString(231, u'x') + u"      tail"_s;
    KolvexAGS::AppendAGS31Value(trimmed, value, 1, 0);
    ASSERT_EQ(trimmed.Count(), 2);
    EXPECT_EQ(valuesOf(trimmed.Strings(0)).at(1), QString(231, u'x'));
    EXPECT_EQ(valuesOf(trimmed.Strings(1)).at(1), u"   tail"_s) << "the rest goes on as it stands";

    TStringList detl;
    // The text of a sub-layer is cut into pieces of 190 characters, here 190 + 190 + 20, whatever
    // the length of the head. The continuation rows leave both depths empty.
    KolvexAGS::AppendAGS31Detl(detl, u"\"B\",\"1.00\",\"\""_s, QString(400, u'a'));
    ASSERT_EQ(detl.Count(), 3);
    EXPECT_EQ(valuesOf(detl.Strings(0)).at(3).size(), 190);
    EXPECT_EQ(valuesOf(detl.Strings(1)), QStringList({u"<CONT>"_s, QString(), QString(), QString(190, u'a')}));
    EXPECT_EQ(valuesOf(detl.Strings(2)).at(3).size(), 20);
    TStringList emptyDetl;
    // A sub-layer without text still gets its row, so its depths are not lost.
    KolvexAGS::AppendAGS31Detl(emptyDetl, u"\"B\",\"\",\"\""_s, QString());
    EXPECT_EQ(rowsOf(emptyDetl), QStringList({u"\"B\",\"\",\"\",\"\""_s}));
}

// ---- Ground units.

TEST_F(UGLObjectTest, GroundUnitsOfADepthSeries)
{
    // With the layer added next, the units are Q from 0 to 2.5, T from 2.5 to 6 and Q again from 6
    // to 8.
    Layer(1)->SetGroundUnit(u"T"_s);
    AddLayer(*Borehole, 8.0, 1)->SetGroundUnit(u"Q"_s);
    TKOwned<TKClass_Table> data = TK_Kolvex::CreateRoot<TKClass_Table>();
    // Field 0 holds the depth and field 2 the unit. The depths 1 and 2 fall into the first Q, 4
    // into T and 7 into the second Q; 9 lies below the last layer and must keep its old value.
    for (const char16_t* depth : {u"1.0", u"2.0", u"4.0", u"7.0", u"9.0"}) {
        TKClass_Record* record = data->AppendRecord();
        record->SetValue(0, QString::fromUtf16(depth));
        record->SetValue(2, u"old"_s);
    }
    TKOwned<TKClass_Table> ranges = TK_Kolvex::CreateRoot<TKClass_Table>();
    // The layer table and the field to read are given by the macro text.
    Object->LAYERS_AddGroundUnitData(*data, *ranges, u"$K1GROUND.GROUNDUNIT$"_s);
    QStringList units;
    for (qsizetype i = 0; i < data->GetRecordCount(); ++i)
        units << data->GetRecord(i)->GetValue(2);
    EXPECT_EQ(units, QStringList({u"Q"_s, u"Q"_s, u"T"_s, u"Q"_s, u"old"_s}));
    QStringList added;
    for (qsizetype i = 0; i < ranges->GetRecordCount(); ++i)
        added << ranges->GetRecord(i)->GetValue(0) + u'-' + ranges->GetRecord(i)->GetValue(1) + u' ' +
                     ranges->GetRecord(i)->GetValue(2);
    // The ranges are grouped by unit in the order the units are first met, not by depth. Three
    // records have Q, but each of its two ranges is added only once.
    EXPECT_EQ(added, QStringList({u"0.00-2.50 Q"_s, u"6.00-8.00 Q"_s, u"2.50-6.00 T"_s})) << "each unit once";

    TKOwned<TKClass_Table> none = TK_Kolvex::CreateRoot<TKClass_Table>();
    // A field of a table without layers adds no ranges.
    Object->LAYERS_AddGroundUnitData(*data, *none, u"$K1SAMPLE.X$"_s);
    EXPECT_EQ(none->GetRecordCount(), 0);
}

// ---- Layer preview.

class UGLPreviewTest : public UGLObjectTest {
protected:
    void SetUp() override
    {
        UGLObjectTest::SetUp();
        // A sub-layer in the second layer from its middle to its bottom and a third layer.
        TKClass_UGL_SubLayer* lower = AddSubLayer(*Layer(1));
        lower->SetAtDepth(false);
        lower->SetTop(4.25);
        lower->SetHasTop(true);
        lower->SetBottom(6.0);
        lower->SetHasBottom(true);
        AddLayer(*Borehole, 9.0, 1);
        // The scratch object starts with a sample record, so that a test can tell whether the
        // preview frees the old tables first.
        Scratch = NewObject(true);
        AddSampleRecord(*Scratch, u"X"_s, u"0"_s, u"1"_s, u"S"_s, u"KP"_s);
    }
    TKClass_UGL_Borehole* ScratchBorehole() const { return BoreholeOf(*Scratch); }
    // Collects the bottoms of the previewed layers; they show both which layers were taken over
    // and to which depths they were moved.
    std::vector<double> ScratchBottoms() const
    {
        std::vector<double> bottoms;
        const TKClass_UGL_Layers* layers = ScratchBorehole()->GetLayerData()->GetUGL_Layers();
        for (qsizetype i = 0; i < layers->Count(); ++i)
            bottoms.push_back(layers->Layer(i)->Bottom());
        return bottoms;
    }

    TKOwned<TKClass_KolvexObject> Scratch;
};

TEST_F(UGLPreviewTest, DrawingDepthsAroundTheEditedLayer)
{
    // One layer before and one after the edited layer are taken. For drawing, the neighbours are 1
    // thick and the edited layer 4, which gives the bottoms 1, 5 and 6. The result is the index of
    // the edited layer in the scratch object.
    ASSERT_EQ(Scratch->LAYERS_AdHocLayerEdit_Change(*Object, u"K1GROUND"_s, QString(), 1, -1, 1, 1, true, nullptr), 1);
    EXPECT_EQ(Scratch->TABLES_FindTable(u"K1SAMPLE"_s), nullptr) << "the scratch tables are freed first";
    EXPECT_EQ(ScratchBottoms(), std::vector<double>({1.0, 5.0, 6.0}));
    const TKClass_UGL_Layer* edited = ScratchBorehole()->GetLayerData()->GetUGL_Layers()->Layer(1);
    EXPECT_DOUBLE_EQ(edited->GetTop(), 1.0);
    const TKClass_UGL_SubLayer* lower = edited->GetUGL_SubLayers()->SubLayer(0);
    // The sub-layer keeps its relative place. Its top at 4.25 is the middle of 2.5 to 6, so it
    // goes to 1 + 0.5 * 4 = 3, and its bottom goes to the new bottom at 5.
    EXPECT_DOUBLE_EQ(lower->Top(), 3.0);
    EXPECT_DOUBLE_EQ(lower->Bottom(), 5.0);
    EXPECT_EQ(ScratchBorehole()->StandardId(), Borehole->StandardId());
    // The source is not changed.
    EXPECT_DOUBLE_EQ(Layer(1)->Bottom(), 6.0);
    EXPECT_DOUBLE_EQ(Layer(1)->GetUGL_SubLayers()->SubLayer(0)->Top(), 4.25);
}

TEST_F(UGLPreviewTest, CasesOfTheDescriptionPreview)
{
    struct Case {
        const char* Name;
        qint32 ActDS;
        qint32 Prev;
        qint32 Next;
        bool Drawing;
        qint32 Result;
        std::vector<double> Bottoms;
    };
    // ActDS counts from 0 for a description. Prev and Next are upper limits: with five wanted and
    // two there, two are taken and the edited layer ends at 1 + 1 + 4 = 6. An index without a
    // layer gives 0, which is also the result for the first layer, so only the empty list tells
    // them apart.
    const std::vector<Case> cases = {
        {"the first layer", 0, 1, 1, true, 0, {4.0, 5.0}},
        {"the last layer", 2, 1, 3, true, 1, {1.0, 5.0}},
        {"more previous layers than there are", 2, 5, 0, true, 2, {1.0, 2.0, 6.0}},
        {"real depths", 1, 1, 1, false, 1, {2.5, 6.0, 9.0}},
        {"no layer edited", -1, 1, 1, true, 0, {}},
        {"an index outside the description", 7, 1, 1, true, 0, {}},
    };
    // All cases share one scratch object, so each call also has to clear away what the call before
    // it left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Scratch->LAYERS_AdHocLayerEdit_Change(*Object, u"K1GROUND"_s, QString(), c.ActDS, -1, c.Prev, c.Next,
                                                        c.Drawing, nullptr),
                  c.Result);
        EXPECT_EQ(ScratchBottoms(), c.Bottoms);
    }
}

TEST_F(UGLPreviewTest, LayerOfZeroThicknessAndSampleLayers)
{
    // The sub-layer of a layer without thickness is moved by its distance from the top.
    Layer(1)->SetBottom(2.5);
    // The layer now runs from 2.5 to 2.5, so there is no thickness to relate the sub-layer's
    // depths to. Its bottom lies 0.25 below the top; times the drawn thickness of 4 this is 1,
    // which puts it at 1 + 1 = 2.
    TKClass_UGL_SubLayer* point = Layer(1)->GetUGL_SubLayers()->SubLayer(0);
    point->SetTop(2.5);
    point->SetBottom(2.75);
    ASSERT_EQ(Scratch->LAYERS_AdHocLayerEdit_Change(*Object, u"K1GROUND"_s, QString(), 1, -1, 1, 0, true, nullptr), 1);
    const TKClass_UGL_SubLayer* copy =
        ScratchBorehole()->GetLayerData()->GetUGL_Layers()->Layer(1)->GetUGL_SubLayers()->SubLayer(0);
    EXPECT_DOUBLE_EQ(copy->Top(), 1.0);
    EXPECT_DOUBLE_EQ(copy->Bottom(), 2.0);

    // With a sample name the layers come from that sample and no longer from the borehole. At real
    // depths their bottoms come back as they were set.
    TKClass_UGL_Sample* sample = AddSample(*Borehole, u"AB1234-7-1"_s, 1.0, 3.0);
    AddSampleLayer(*sample, 0.5, 1);
    AddSampleLayer(*sample, 2.0, 1);
    EXPECT_EQ(Scratch->LAYERS_AdHocLayerEdit_Change(*Object, u"K1GROUND"_s, u"AB1234-7-1"_s, 1, -1, 1, 1, false, nullptr),
              1);
    EXPECT_EQ(ScratchBottoms(), std::vector<double>({0.5, 2.0}));
    // An unknown sample gives no layers, and the layers of the call before are gone as well.
    EXPECT_EQ(Scratch->LAYERS_AdHocLayerEdit_Change(*Object, u"K1GROUND"_s, u"none"_s, 0, -1, 1, 1, false, nullptr), 0);
    EXPECT_EQ(ScratchBottoms(), std::vector<double>());
}

TEST_F(UGLPreviewTest, OrdinaryTableRecordsAreCopiedWithTheEditedRecordInPlace)
{
    for (const char16_t* bottom : {u"2", u"5", u"9", u"12"})
        AddClassRecord(*Object, QString::fromUtf16(bottom), u"R"_s + QString::fromUtf16(bottom));
    // The record being edited belongs to no table. It stands for the stored record, whose bottom
    // is 9, with a changed bottom of 8.
    TKOwned<TKClass_Record> edited = TK_Kolvex::CreateRoot<TKClass_Record>();
    edited->SetValue(2, u"8"_s);
    edited->SetValue(3, u"EDITED"_s);
    auto bottoms = [this] {
        QStringList values;
        const TKClass_Table* table = Scratch->TABLES_FindTable(u"K1SRCLAS"_s);
        // The table may be missing in the scratch object; the list is then simply empty.
        for (qsizetype i = 0; table && i < table->GetRecordCount(); ++i)
            values << table->GetRecord(i)->GetValue(2) + u' ' + table->GetRecord(i)->GetValue(3);
        return values;
    };
    // For an ordinary table the edited record is given by its number, counted from 1, so 3 means
    // the record with bottom 9. The result is still an index from 0. Drawing depths are written
    // with two decimals.
    EXPECT_EQ(Scratch->LAYERS_AdHocLayerEdit_Change(*Object, u"K1SRCLAS"_s, QString(), 3, -1, 1, 1, true, edited.get()),
              1);
    EXPECT_EQ(bottoms(), QStringList({u"1.00 R5"_s, u"5.00 EDITED"_s, u"6.00 R12"_s}));
    // Record 1 has none before it, so the two wanted are not found and the edited record comes
    // first. Real depths are copied as they are stored, even though 8 now stands above 5.
    EXPECT_EQ(Scratch->LAYERS_AdHocLayerEdit_Change(*Object, u"K1SRCLAS"_s, QString(), 1, -1, 2, 1, false, edited.get()),
              0);
    EXPECT_EQ(bottoms(), QStringList({u"8 EDITED"_s, u"5 R5"_s}));
    EXPECT_EQ(Object->TABLES_FindTable(u"K1SRCLAS"_s)->GetRecord(2)->GetValue(2), u"9"_s) << "the source stays";
    EXPECT_EQ(Scratch->LAYERS_AdHocLayerEdit_Change(*Object, u"K1NONE"_s, QString(), 1, -1, 1, 1, false, edited.get()),
              0)
        << "no such source table";
}

} // namespace
} // namespace UGL_KolvexObject_test

namespace UGL_KolvexObject_test {
namespace {

// A depth-numbered table: main layers 0-2, 2-6 (layer 2 with the sub-records 3-4 and one
// without depths), 6-9; the second sub-record of layer 2 is being edited.
class UGLDepthNumberedPreviewTest : public UGLFixture {
protected:
    // Field 2 is the layer number, 3 the counter within the layer, 4 and 5 the depths and 6 the
    // rock code. Counter 0 marks the main record, which stores only its bottom.
    void SetUp() override
    {
        UGLFixture::SetUp();
        Source = NewObject(true, true);
        Scratch = NewObject(true, true);
        add(1, 0, u""_s, u"2"_s, u"A"_s);
        add(2, 0, u""_s, u"6"_s, u"B"_s);
        add(2, 1, u"3"_s, u"4"_s, u"B1"_s);
        add(2, 2, u""_s, u""_s, u"B2"_s);
        add(3, 0, u""_s, u"9"_s, u"C"_s);
        Edited = TK_Kolvex::CreateRoot<TKClass_Record>();
        Edited->SetValue(2, u"2"_s);
        Edited->SetValue(3, u"2"_s);
        // The edited record has depths, 5 to 6, while the stored one has none. Depths in the
        // result can therefore only come from the edited record.
        Edited->SetValue(4, u"5"_s);
        Edited->SetValue(5, u"6"_s);
        Edited->SetValue(6, u"EDITED"_s);
    }
    void add(qint32 layer, qint32 counter, const QString& from, const QString& to, const QString& rock)
    {
        TKClass_Table* table = Source->TABLES_TableNeeded(u"K1SRCLAS"_s);
        TKClass_Record* record = table->GetTableData()->AppendRecord(qint32(table->GetRecordCount() + 1), false);
        record->SetValue(2, QString::number(layer));
        record->SetValue(3, QString::number(counter));
        record->SetValue(4, from);
        record->SetValue(5, to);
        record->SetValue(6, rock);
    }
    // Writes each record as from-to and rock. A main record has no upper depth, so its row begins
    // with the hyphen.
    QStringList rows() const
    {
        QStringList values;
        const TKClass_Table* table = Scratch->TABLES_FindTable(u"K1SRCLAS"_s);
        for (qsizetype i = 0; table && i < table->GetRecordCount(); ++i) {
            const TKClass_Record* record = table->GetRecord(i);
            values << record->GetValue(4) + u'-' + record->GetValue(5) + u' ' + record->GetValue(6);
        }
        return values;
    }

    TKOwned<TKClass_KolvexObject> Source;
    TKOwned<TKClass_KolvexObject> Scratch;
    TKOwned<TKClass_Record> Edited;
};

TEST_F(UGLDepthNumberedPreviewTest, SubRecordsAreScaledIntoTheEditedLayer)
{
    // The two numbers after the empty sample name are the layer number and the counter. Layer 2
    // moves from 2 to 6 to 1 to 5 and keeps its thickness of 4, so its sub-records are only
    // shifted: 3 to 4 becomes 2 to 3, and 5 to 6 becomes 4 to 5.
    ASSERT_EQ(Scratch->LAYERS_AdHocLayerEdit_Change(*Source, u"K1SRCLAS"_s, QString(), 2, 2, 1, 1, true, Edited.get()),
              1);
    EXPECT_EQ(rows(), QStringList({u"-1.00 A"_s, u"-5.00 B"_s, u"2.00-3.00 B1"_s, u"4.00-5.00 EDITED"_s, u"-6.00 C"_s}));

    // Real depths; the first layer has no layer before it.
    ASSERT_EQ(Scratch->LAYERS_AdHocLayerEdit_Change(*Source, u"K1SRCLAS"_s, QString(), 2, 2, 1, 0, false, Edited.get()),
              1);
    EXPECT_EQ(rows(), QStringList({u"-2 A"_s, u"-6 B"_s, u"3-4 B1"_s, u"5-6 EDITED"_s}));
    // Layer 1 has no sub-records, so nothing is there for the edited record to replace. Only the
    // main record is drawn, with the full thickness of 4.
    ASSERT_EQ(Scratch->LAYERS_AdHocLayerEdit_Change(*Source, u"K1SRCLAS"_s, QString(), 1, 1, 1, 0, true, Edited.get()),
              0);
    EXPECT_EQ(rows(), QStringList({u"-4.00 A"_s}));
}

TEST_F(UGLDepthNumberedPreviewTest, ALayerWithoutThicknessGetsNoSubRecords)
{
    // Record 1 is the main record of layer 2. With its bottom at 2 it starts and ends at the same
    // depth, so there is nothing to scale by: the layer is still drawn from 1 to 5, but its
    // sub-records, the edited one included, are left out.
    Source->TABLES_FindTable(u"K1SRCLAS"_s)->GetRecord(1)->SetValue(5, u"2"_s);
    ASSERT_EQ(Scratch->LAYERS_AdHocLayerEdit_Change(*Source, u"K1SRCLAS"_s, QString(), 2, 2, 1, 1, true, Edited.get()),
              1);
    EXPECT_EQ(rows(), QStringList({u"-1.00 A"_s, u"-5.00 B"_s, u"-6.00 C"_s}));
}

} // namespace
} // namespace UGL_KolvexObject_test

namespace UGL_KolvexObject_test {
namespace {

// The legend query writes the classes into the descriptions before the rows take them.
class TClassifyingQueries final : public IKolvexSystemQueries {
public:
    TK_Kolvex* FindReplaceDefaultQuery(TKDODatabase&, TKQ_QueryResultType, const QString&) override { return nullptr; }
    TK_Kolvex* FindSystemQueryByFileName(const QString&) override { return nullptr; }
    TKOwned<TK_Kolvex> LoadLayerQueryIgnExc(const QString&) override { return nullptr; }
    // Succeeds for any file, so the file on disk only has to exist and its content does not
    // matter.
    TKOwned<TK_Kolvex> LoadLayerQuery(const QString&) override { return TK_Kolvex::CreateRoot<TK_Kolvex>(); }
    using IKolvexSystemQueries::SVQ_CalcClassificationSign;
    qint32 SVQ_CalcClassificationSign(TK_Kolvex&, TK_Kolvex&, TKClass_Table& LayerTable, TSVQ_LayerQueryOperation,
                                      bool, TSVO_LayerPics&) override
    {
        for (qsizetype i = 0; i < LayerTable.GetRecordCount(); ++i) {
            // The tag of a row leads back to the description it was made from, so writing here
            // changes the object itself and not a copy in the table. Rows with another tag or none
            // are passed over.
            if (auto* description = ObjectAs<TKClass_UGL_Description>(LayerTable.GetRecord(i)->KolvexTag)) {
                description->ClassValue = u"202.0000"_s;
                description->ClassNames = u"Classified"_s;
            }
        }
        return klqce_OK;
    }
};

TEST_F(UGLObjectTest, AGSRowsTakeTheClassesOfTheLegendQuery)
{
    QFile query(SystemFolder() + u"AGSLEGEND.KLQ"_s);
    ASSERT_TRUE(query.open(QIODevice::WriteOnly));
    // An empty file is enough, since the double does not read it.
    query.close();
    TClassifyingQueries queries;
    InstallKolvexSystemQueries(&queries);
    TStringList geol;
    TStringList detl;
    TStringList abbr;
    // The query must run before the rows are built; otherwise they would still show the legend 101
    // and the old class names.
    EXPECT_EQ(Object->LAYERS_ToAGS(geol, detl, abbr, false), QString());
    ASSERT_EQ(geol.Count(), 2);
    // Place 5 is the legend number. The second layer had none before, so the value can only come
    // from the query.
    EXPECT_EQ(valuesOf(geol.Strings(1)).at(5), u"202"_s);
    EXPECT_EQ(rowsOf(abbr), QStringList({u"\"DATA\",\"GEOL_LEG\",\"202\",\"Classified\""_s,
                                         u"\"DATA\",\"GEOL_LEG\",\"202\",\"Classified\""_s}));
}

} // namespace
} // namespace UGL_KolvexObject_test
