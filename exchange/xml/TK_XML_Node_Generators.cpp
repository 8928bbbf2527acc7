// The generators of the node tree: layers, sub-layers, piezometers and their casing, the rock
// components of a coded petrography (SEP3 and the Tarbeck mapping), and the SEP3 colour and
// genesis kinds.
#include "exchange/xml/TK_XML_Node.h"

#include "config/TK_CalculatedLocTypeVars.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/FloatText.h"
#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextUtils.h"
#include "dictionaries/KolvexTreeSep3.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "exchange/xml/TK_XML_TransformNode.h"
#include "projects/TK_KolvexObject.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"

#include <array>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace TK_XML_Node_Generators_impl {
namespace {

// The message takes two arguments wherever it is used here: the whole coded text of the field and
// the single code in it that was not recognised.
constexpr quint16 kMsgWrongLayerDescription = 8291;
// Both layer generators hand the same decimals and inclination factor to SetLAYERInfo, so depths
// of layers and sub-layers are prepared alike.
constexpr qint32 kLayerDecimals = 2;
constexpr double kInclinationFactor = 1.0;
// The mapping has eleven entries but a record yields at most nine rows. When no entry is skipped,
// the last two, PET20 and PET21, are cut off, so the order of kTarbeckMapping decides what is
// dropped.
constexpr int kMaxTarbeckRows = 9;

// The columns of the rock table.
enum TRockColumn : qint32 { rcRockName, rcPercentage, rcRockColor, rcRockColorMixture, rcPercentageFrom, rcPercentageTo };

// The petrography mapping of the Tarbeck lithology.
struct TLithoMapping {
    const char16_t* FldName;
    // A zero in one of the three numbers means that its column is left unset in the rock row, not
    // that 0 is written.
    double Percentage;
    double PercentageFrom;
    double PercentageTo;
};
// An entry gives either a fixed share or a range: PET7 yields PERCENTAGE 20 with no range, PET5
// yields 30 to 50 with no PERCENTAGE. The order is also the order of the rows.
constexpr std::array<TLithoMapping, 11> kTarbeckMapping = {{
    {u"PET5", 0, 30, 50},
    {u"PET6", 0, 30, 50},
    {u"PET7", 20, 0, 0},
    {u"PET16", 20, 0, 0},
    {u"PET17", 20, 0, 0},
    {u"PET8", 10, 0, 0},
    {u"PET18", 10, 0, 0},
    {u"PET19", 10, 0, 0},
    {u"PET9", 0, 1, 4},
    {u"PET20", 0, 1, 4},
    {u"PET21", 0, 1, 4},
}};
// Stands in for the whole mapping when the kind of rock calls for one component; its field PET5
// then counts as 100 instead of the range 30 to 50.
constexpr TLithoMapping kTarbeckSingle = {u"PET5", 100, 0, 0};

const QString kSep3Type = u"ABDBSEP3"_s;
const QString kTarbeckType = u"WRUISAG"_s;

// The rock table of the lithology generators: six text fields of width 254.
TKOwned<TKClass_Table> newRockTable()
{
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    TKClass_FieldDefs* fields = table->GetFieldDefs();
    // The names must stay in the order of TRockColumn, because the generators fill the rows by
    // column index. Count() + 1 numbers the fields 1 to 6 as they are added.
    for (const QString& name : {u"ROCKNAME"_s, u"PERCENTAGE"_s, u"ROCKCOLOR"_s, u"ROCKCOLORMIXTURE"_s,
                                u"PERCENTAGEFROM"_s, u"PERCENTAGETO"_s})
        fields->AddField(name, u"C"_s, 254, 0, quint16(fields->Count() + 1), 0, name);
    return table;
}

const TKClass_Dictionary* loadedDictionary(const QString& Descriptor)
{
    // The cast gives null both when nothing is found and when the object found is of another
    // class; the generators then return without touching the node.
    return dynamic_cast<const TKClass_Dictionary*>(GetDictionaryByDescriptor(Descriptor));
}

bool isObjectType(const TKClass_KolvexObject* Object, const QString& Type)
{
    return Object && Object->GetObjectDescriptor().compare(Type, Qt::CaseInsensitive) == 0;
}

// The value of the field of the record by name, through the record's structure.
QString fieldValue(const TCallParam& P, const QString& Field)
{
    // Without a record XML_RecordStructure returns null, so the index stays -1 and P.Rec is not
    // dereferenced. An unknown field name ends in the same empty string.
    const TKClass_TableStructure* structure = XML_RecordStructure(P);
    const TKClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
    const qint32 index = fields ? fields->FindFieldIndex(Field) : -1;
    return index >= 0 ? P.Rec->GetValue(index) : QString();
}

// The code nodes of the parsed text with their resolution, in order.
template <class Visit>
void forEachCode(TKolvexTreeSEP3& Tree, const Visit& visit)
{
    // The visitor steers the walk: true goes on to the next node, false ends it. Nodes for which
    // no code information is available are passed over without calling it.
    TKClass_KolvexTreeNodes* items = Tree.Items();
    for (TKClass_KolvexTreeNode* node = items ? items->GetFirstNode() : nullptr; node; node = node->GetNext()) {
        TSEP3_NodeCodeInfo info;
        if (!Tree.GetNodeCodeInfo(node, 0, TWB_WhatText::Klartext, info))
            continue;
        if (!visit(info))
            return;
    }
}

// The text parsed with the dictionary into the tree.
TKOwned<TKolvexTreeSEP3> parsed(const TKClass_Dictionary& Dictionary, const QString& Text)
{
    TKOwned<TKolvexTreeSEP3> tree = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
    // A dictionary without a description is still parsed with, using an empty descriptor and the
    // KA4 switch off.
    const TKClass_DictionaryDescription* description = Dictionary.Description();
    tree->CreateTree(description ? description->Descriptor() : QString(), description && description->IsKA4(),
                     TrimRightText(Text), 0.0, 0.0, false, 0);
    return tree;
}

bool isUnknownCode(const TSEP3_NodeCodeInfo& Info)
{
    // Both tests are needed: a code that is missing from the dictionary but was given some other
    // type by the parser does not count as unknown.
    return !Info.CodeFound && Info.TheType == sct_Unknown;
}

QString percentText(double Value)
{
    return FloatToStrShort(Value);
}

// The translation of the first code of Text that the nodes translate among the codes Takes
// accepts; every unknown code before it is reported as an export error of ErrorType for the node
// Tag. Empty when no code is translated.
template <class Takes>
QString firstTranslation(IKolvexXMLDocument& Document, const QString& Tag, TExportErrorType ErrorType,
                         const TKClass_Dictionary& Dictionary, const QString& Text,
                         const TKClass_XML_TransformNodes* Nodes, const Takes& takes)
{
    QString translation;
    const TKOwned<TKolvexTreeSEP3> tree = parsed(Dictionary, Text);
    // The visitor's last return value drives the search: a code that is accepted but has no
    // translation lets the walk go on, the first non-empty translation ends it. Unknown codes
    // after that point are therefore not reported.
    forEachCode(*tree, [&](const TSEP3_NodeCodeInfo& info) {
        if (isUnknownCode(info)) {
            Document.AddExportError(ErrorType, Tag, GetResMessageFmt(kMsgWrongLayerDescription, {Text, info.TheCode}));
            return true;
        }
        if (!takes(info))
            return true;
        // Without a code list each accepted code gives an empty translation, so the walk runs to
        // the end of the text and still reports the unknown codes on its way.
        translation = Nodes ? Nodes->TryTransform(info.TheCode) : QString();
        return translation.isEmpty();
    });
    return translation;
}

} // namespace
} // namespace TK_XML_Node_Generators_impl

// Adds one filled copy of this node to the parent for each layer and then removes the node itself,
// which served as the template. When the source table, the layer table or the parent is missing,
// it returns early and the node stays where it is.
void TKClass_XML_Node::GenerateLayers(const TCallParam& ACallParam)
{
    TKClass_KolvexObject* object = LocObj();
    const QString source = TransformItem()->XML_TransformItem_Table()->SourceTable();
    TKClass_Table* table = object ? object->TABLES_FindTable(source) : nullptr;
    if (!table)
        return;
    TKClass_Table* layers = nullptr;
    // A configurable layer description keeps its layers in its class data, not in records: the
    // copies are made over its layers as an ordinary layer table.
    TKOwned<TKClass_Table> descriptionRows;
    if (table->GetRecordCount() == 0) {
        descriptionRows = TK_Kolvex::CreateRoot<TKClass_Table>();
        if (object->LAYERS_CreateDescriptionTable(source, *descriptionRows))
            layers = descriptionRows.get();
    }
    if (!layers && table->GetTableType() == 2) {
        layers = table;
    } else if (!layers && table->GetTableType() == 19) {
        // VersionFromMacro: the version of the layer description; a non-integer gives version 0.
        qint32 version = -1;
        // "3" selects the temporary table of version 3. The reset to -1 makes the outcome
        // independent of whatever a failed conversion leaves in version.
        if (!TryTextToInt32(TrimText(TranslateMacro(*this, u"$INTV$"_s, ACallParam)), version))
            version = -1;
        // Brings a failed conversion and a negative number to the same version, so both "abc" and
        // "-2" end up at 0.
        if (version < 0)
            version = 0;
        layers = object->TABLES_FindTable(TKClass_KolvexObject::TTABS_GetTempTabDesc(u"SV_V"_s, version));
    }
    if (!layers)
        return;
    TKClass_XML_Node* parent = ParentNode();
    if (!parent)
        return;
    // The pattern is taken before any copy is filled, so each layer starts from the unfilled
    // template and not from the texts of the layer before.
    const TKOwned<TKClass_XML_Node> pattern = NewTemplateCopy();
    const double elevation = object->GENDATA_GetElevation();
    const TKClass_TableStructure* structure = layers->GetTableStructure();
    // An index of -1 switches the counter filter in the loop off; it results when the table is not
    // depth-numbered or has no structure.
    const qint32 counterField = layers->IsDepthNumbered() && structure ? structure->GetDepthLayerCntFld() : -1;
    // The description's rows carry both depths of their layer.
    const qint32 fromField = descriptionRows && structure ? structure->GetDepthFromFldNr() : -1;
    const qint32 toField = descriptionRows && structure ? structure->GetDepthToFldNr() : -1;
    for (qsizetype i = 0; i < layers->GetRecordCount(); ++i) {
        TKClass_Record* record = layers->GetRecord(i);
        // In a depth-numbered table a counter other than 0 marks a component of a layer. Those
        // records get no layer node here; GenerateSubLayers asks for them with the same counter
        // field.
        if (counterField >= 0 && record->GetValueInt(counterField) != 0)
            continue;
        double top = 0.0;
        double bottom = 0.0;
        if (fromField >= 0 && toField >= 0) {
            top = record->GetValueReal(fromField);
            bottom = record->GetValueReal(toField);
        } else {
            object->LAYERS_GetLayerBegEnd(layers, record, top, bottom);
        }
        TKClass_XML_Node* copy = parent->AddCopyOf(*pattern);
        // The calculated variables are one object shared by all copies and overwritten per layer.
        // They have to be set before TransformSelf, since the macros of the copy read them through
        // TranslateMacro; the other order would print the depths of the previous layer.
        if (ACallParam.CalcVars)
            ACallParam.CalcVars->SetLAYERInfo(TK_XML_Node_Generators_impl::kLayerDecimals, top, bottom, elevation,
                                              TK_XML_Node_Generators_impl::kInclinationFactor);
        // The layer table goes along as the master table, which is where a sub-layer generator
        // inside the copy looks for its components.
        copy->TransformSelf({record, ACallParam.CalcVars, layers, ACallParam.Settings});
    }
    DeleteFromParent();
}

// Works like GenerateLayers one level down: the record in the call is the layer, the master table
// holds its components, and each component gets a filled copy. Without a table structure the node
// is removed and nothing replaces it.
void TKClass_XML_Node::GenerateSubLayers(const TCallParam& ACallParam)
{
    TKClass_Table* master = ACallParam.MasterTab;
    const TKClass_TableStructure* structure = master ? master->GetTableStructure() : nullptr;
    if (!structure) {
        DeleteFromParent();
        return;
    }
    TKClass_XML_Node* parent = ParentNode();
    TKClass_KolvexObject* object = LocObj();
    if (!parent || !object)
        return;
    const double elevation = object->GENDATA_GetElevation();
    const TKOwned<TKClass_XML_Node> pattern = NewTemplateCopy();
    // From here on only values fetched beforehand are used (parent, object, pattern, elevation),
    // because the node is no longer part of the tree. LocObj and ParentNode must therefore be
    // asked before this call.
    DeleteFromParent();
    const qint32 layerIDField = structure->GetDepthLayerIDFld();
    // Without a record or an ID field the lookup below is made with the layer ID -1.
    const qint32 layerID = ACallParam.Rec && layerIDField >= 0 ? ACallParam.Rec->GetValueInt(layerIDField) : -1;
    QList<TKClass_Record*> components;
    object->LAYERS_GetLayerComponents(master, layerIDField, layerID, structure->GetDepthLayerCntFld(), components);
    for (TKClass_Record* component : std::as_const(components)) {
        if (!component)
            continue;
        double top = 0.0;
        double bottom = 0.0;
        object->LAYERS_GetLayerBegEnd(master, component, top, bottom);
        if (ACallParam.CalcVars)
            ACallParam.CalcVars->SetLAYERInfo(TK_XML_Node_Generators_impl::kLayerDecimals, top, bottom, elevation,
                                              TK_XML_Node_Generators_impl::kInclinationFactor);
        TKClass_XML_Node* copy = parent->AddCopyOf(*pattern);
        copy->TransformSelf({component, ACallParam.CalcVars, master, ACallParam.Settings});
    }
}

// Replaces the node with one copy for each runtime table that has records. The copies stand where
// the node stood and keep the order of the tables.
void TKClass_XML_Node::GeneratePiezometers(const TCallParam& ACallParam)
{
    TKClass_XML_Node* parent = ParentNode();
    TKClass_KolvexObject* object = LocObj();
    if (!parent)
        return;
    TKClass_XML_Nodes* siblings = parent->XML_Nodes();
    // The place has to be read before DeleteFromParent, since the node can't be found among its
    // siblings afterwards.
    const qsizetype position = siblings->IndexOf(this);
    const TKOwned<TKClass_XML_Node> pattern = NewTemplateCopy();
    DeleteFromParent();
    // The rows that carry the TOURID live in this local table. It must outlast the loop, because
    // each copy is filled from its row.
    TKOwned<TKClass_Table> tours = TK_Kolvex::CreateRoot<TKClass_Table>();
    tours->GetFieldDefs()->AddField(u"TOURID"_s, u"N"_s, 10, 0, 1, 0, u"TOURID"_s);
    const TKClass_Tables* runtimeTables = object ? object->RTTabs.get() : nullptr;
    // The tables are taken from last to first because each copy is moved to the same position and
    // pushes the earlier ones back. With tables A, B, C and position 2, C lands on 2, then B, then
    // A, which leaves A, B, C from 2 on. Without runtime tables the loop starts at -1 and doesn't
    // run.
    for (qsizetype i = runtimeTables ? runtimeTables->Count() - 1 : -1; i >= 0; --i) {
        TKClass_Table* table = runtimeTables->Table(i);
        if (!table || table->GetRecordCount() == 0)
            continue;
        TKClass_Record* tour = tours->AppendRecord();
        // The number is the table's place among all runtime tables, counted from 1, so skipped
        // empty tables leave gaps: with the second of three empty, the values are 1 and 3.
        tour->SetValue(0, QString::number(i + 1));
        TKClass_XML_Node* copy = parent->AddCopyOf(*pattern);
        // The record and the master table differ on purpose here. Macros of the copy resolve
        // against the TOURID row, found through the record's own parent table, while a casing
        // generator below gets the piezometer table as master table.
        copy->TransformSelf({tour, ACallParam.CalcVars, table, ACallParam.Settings});
        // A copy can be marked deleted while it is transformed, and then it isn't placed. The
        // bound keeps the target inside the list if the siblings have become fewer than the
        // remembered position.
        if (!copy->Deleted())
            siblings->MoveItem(siblings->IndexOf(copy), qBound(qsizetype(0), position, siblings->Count() - 1));
    }
}

// Repeats the node over the records of the master table, which GeneratePiezometers sets to the
// runtime table at hand. The node itself is removed in either case, so without a master table
// nothing remains of it.
void TKClass_XML_Node::GenerateCasing(const TCallParam& ACallParam)
{
    if (ACallParam.MasterTab)
        MultiplyNode(ACallParam, *ACallParam.MasterTab, false);
    DeleteFromParent();
}

// Splits the coded petrography into main and secondary components, works out a percentage for each
// and repeats the node over the resulting rock table. The node is left untouched if the object is
// of another type, or if the record, document, dictionary or petrography is missing.
void TKClass_XML_Node::GenerateLithoSEP3(const TCallParam& ACallParam)
{
    using namespace TK_XML_Node_Generators_impl;
    const TKClass_KolvexObject* object = LocObj();
    IKolvexXMLDocument* document = Document();
    const TKClass_Dictionary* dictionary = loadedDictionary(Sep3Dictionaries::Petro);
    if (!isObjectType(object, kSep3Type) || !ACallParam.Rec || !document || !dictionary)
        return;
    const quint32 mainType = dictionary->TYPES_GetTypeIDByTypeOption(Sep3Types::OptMainComponent);
    const quint32 secondaryType = dictionary->TYPES_GetTypeIDByTypeOption(Sep3Types::OptSecondaryComponent);
    std::vector<quint32> excluded;
    // A name that the dictionary doesn't know has the ID 0 and is left out, so the later test runs
    // over real type IDs.
    for (const QString& name : {u"PetN_dif"_s, u"PetN_Z"_s, u"Ergaenz_"_s, u"Spetro_"_s, u"Fossil_"_s, u"Min_"_s}) {
        if (const quint32 id = dictionary->TYPES_GetTypeID(name); id != 0)
            excluded.push_back(id);
    }
    // The SEP3 columns are addressed by fixed index: 9 for petrography and 11 for colour here, 2
    // and 10 in the colour and genesis methods below. A change in the column order of that table
    // has to be followed in all of them.
    const QString petrography = ACallParam.Rec->GetValue(9);
    if (petrography.isEmpty())
        return;
    const QString colour = ACallParam.Rec->GetValue(11);
    struct TComponent {
        QString Code;
        qint32 Weight;
    };
    std::vector<TComponent> mains;
    std::vector<TComponent> secondaries;
    const TKOwned<TKolvexTreeSEP3> tree = parsed(*dictionary, petrography);
    forEachCode(*tree, [&](const TSEP3_NodeCodeInfo& info) {
        // An unknown code is reported and skipped, and the walk goes on, so the remaining
        // components still reach the rock table.
        if (isUnknownCode(info)) {
            document->AddExportError(eet_Sep3Litho, TagName(),
                                     GetResMessageFmt(kMsgWrongLayerDescription, {petrography, info.TheCode}));
            return true;
        }
        // The exclusion holds for secondary components alone. A code that carries the main type is
        // listed as a main component even if it also has an excluded type.
        const bool isExcluded =
            std::any_of(excluded.begin(), excluded.end(), [&](quint32 id) { return info.HasType(id); });
        // A secondary component without a number of its own gets the weight 3, which is 3/5 of a
        // full share in the formula below.
        if (secondaryType != 0 && info.HasType(secondaryType) && !isExcluded)
            secondaries.push_back({info.TheCode, info.Zahl == 0 ? 3 : qint32(info.Zahl)});
        if (mainType != 0 && info.HasType(mainType))
            mains.push_back({info.TheCode, 0});
        return true;
    });
    const qsizetype n = qsizetype(mains.size());
    const qsizetype m = qsizetype(secondaries.size());
    std::vector<double> secondaryPercentages;
    double secondarySum = 0.0;
    for (const TComponent& component : secondaries) {
        // A main component counts 1.2 parts and a secondary one 1 part, scaled by weight / 5. One
        // main and two secondaries with weights 3 and 5 give 100 / 3.2 = 31.25, hence 18.75 and
        // 31.25. With no components at all the loop doesn't run, so the zero divisor isn't
        // reached.
        const double value = RoundToDecimals(100.0 / (double(n) * 1.2 + double(m)) * component.Weight / 5.0, 2);
        secondaryPercentages.push_back(value);
        secondarySum += value;
    }
    // The main components share equally what the secondaries leave: 100 - 50 = 50 in the example
    // above. Because of the rounding the total can miss 100 slightly: three mains alone get 33.33
    // each, 99.99 together.
    const double mainPercentage = n == 0 ? 0.0 : RoundToDecimals((m > 0 ? 100.0 - secondarySum : 100.0) / double(n), 2);
    // Stops with an exception before any row is built, so that no infinite or undefined percentage
    // is written out as text.
    if (!std::isfinite(secondarySum) || !std::isfinite(mainPercentage))
        throw EKolvexError::CreateStr(u"internal Error: 5253/210111    AN="_s + QString::number(m) + u"AH="_s +
                                      QString::number(n));
    const TKOwned<TKClass_Table> rocks = newRockTable();
    const auto addRow = [&](const QString& Code, double Percentage) {
        TKClass_Record* row = rocks->AppendRecord();
        row->SetValue(rcRockName, Code);
        row->SetValue(rcPercentage, percentText(Percentage));
        // Each component carries the complete colour text of the record, not a colour of its own.
        // The columns for the colour mixture and the range stay unset.
        row->SetValue(rcRockColor, colour);
    };
    for (const TComponent& component : mains)
        addRow(component.Code, mainPercentage);
    // The percentages were pushed in the order of secondaries, so the same index belongs to both
    // lists.
    for (size_t i = 0; i < secondaries.size(); ++i)
        addRow(secondaries[i].Code, secondaryPercentages[i]);
    MultiplyNode(ACallParam, *rocks, true);
}

// Builds the rock table from the PET fields of the record instead of from a coded text. The field
// PET1B4 decides whether the full mapping or the single entry applies; if it is empty, the node
// stays as it is.
void TKClass_XML_Node::GenerateLithoTarbeck(const TCallParam& ACallParam)
{
    using namespace TK_XML_Node_Generators_impl;
    if (!isObjectType(LocObj(), kTarbeckType) || !ACallParam.Rec)
        return;
    const QString kind = fieldValue(ACallParam, u"PET1B4"_s);
    if (kind.isEmpty())
        return;
    const QChar c1 = kind.at(0);
    // A one-character kind gets a null character as its second, which never equals V.
    const QChar c2 = kind.size() > 1 ? kind.at(1) : QChar();
    std::vector<TLithoMapping> mappings;
    // Either letter is enough and the case matters: "SX" and "UV" take the full mapping, "U" and
    // "s" take PET5 alone at 100.
    if (c1 == u'S' || c2 == u'V')
        mappings.assign(kTarbeckMapping.begin(), kTarbeckMapping.end());
    else
        mappings.push_back(kTarbeckSingle);
    const TKOwned<TKClass_Table> rocks = newRockTable();
    for (const TLithoMapping& mapping : mappings) {
        const QString value = fieldValue(ACallParam, QString::fromUtf16(mapping.FldName));
        // The value ".." marks a component that isn't given. It makes no row and so doesn't use up
        // one of the nine.
        if (rocks->GetRecordCount() >= kMaxTarbeckRows || value == u".."_s)
            continue;
        TKClass_Record* row = rocks->AppendRecord();
        row->SetValue(rcRockName, value);
        if (mapping.Percentage > 0)
            row->SetValue(rcPercentage, percentText(mapping.Percentage));
        if (mapping.PercentageFrom > 0)
            row->SetValue(rcPercentageFrom, percentText(mapping.PercentageFrom));
        if (mapping.PercentageTo > 0)
            row->SetValue(rcPercentageTo, percentText(mapping.PercentageTo));
    }
    MultiplyNode(ACallParam, *rocks, true);
}

// Sets the node text to the translation of the first fitting colour code in the record, with the
// search left to firstTranslation.
void TKClass_XML_Node::EvaluateColorSEP3(const TCallParam& ACallParam)
{
    using namespace TK_XML_Node_Generators_impl;
    IKolvexXMLDocument* document = Document();
    const TKClass_Dictionary* dictionary = loadedDictionary(Sep3Dictionaries::Farbe);
    if (!isObjectType(LocObj(), kSep3Type) || !ACallParam.Rec || !dictionary || !document)
        return;
    const QString colour = ACallParam.Rec->GetValue(2);
    if (colour.isEmpty())
        return;
    TKClass_XML_TransformItem_ColorSEP3* settings = TransformItem()->XML_TransformItem_ColorSEP3();
    // The setting chooses which type of code is accepted. If the dictionary doesn't know that
    // type, wanted is 0 and the filter below refuses each code, but unknown codes are still
    // reported.
    const quint32 wanted =
        dictionary->TYPES_GetTypeID(settings->Target() == s3ct_Color ? u"Farbe_G"_s : u"Farbe_rein"_s);
    const QString translation =
        firstTranslation(*document, TagName(), eet_Sep3Farbe, *dictionary, colour, settings->RuntimeNodes(),
                         [wanted](const TSEP3_NodeCodeInfo& info) { return wanted != 0 && info.HasType(wanted); });
    // Without a translation the node text isn't touched.
    if (translation.isEmpty())
        settings->ClearRuntimeNodes();
    else
        SetNodeText(translation);
}

// Same course as EvaluateColorSEP3, with two differences: codes of each known type are accepted,
// and an empty field doesn't lead to an early return but to the branch without a translation.
void TKClass_XML_Node::EvaluateGeneseSEP3(const TCallParam& ACallParam)
{
    using namespace TK_XML_Node_Generators_impl;
    IKolvexXMLDocument* document = Document();
    const TKClass_Dictionary* dictionary = loadedDictionary(Sep3Dictionaries::Genes);
    if (!isObjectType(LocObj(), kSep3Type) || !ACallParam.Rec || !dictionary || !document)
        return;
    const QString genesis = ACallParam.Rec->GetValue(10);
    TKClass_XML_TransformItem_GeneseSEP3* settings = TransformItem()->XML_TransformItem_GeneseSEP3();
    const QString translation =
        firstTranslation(*document, TagName(), eet_Sep3Genese, *dictionary, genesis, settings->RuntimeNodes(),
                         [](const TSEP3_NodeCodeInfo&) { return true; });
    if (translation.isEmpty())
        settings->ClearRuntimeNodes();
    else
        SetNodeText(translation);
}
