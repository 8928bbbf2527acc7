// STORED FORMAT: a change here needs a round-trip test.
#include "layers/TK_UGL_LayerData.h"

#include "core/messages/KolvexMessages.h"
#include "core/util/FloatText.h"
#include "core/util/NumberUtils.h"
#include "core/util/ValueFormats.h"
#include "dictionaries/TK_UGL_Conf.h"
#include "layers/TK_UGL_Borehole.h"
#include "layers/TK_UGL_Description.h"
#include "layers/TK_UGL_GroundType.h"
#include "layers/TK_UGL_GroundTypes.h"
#include "layers/TK_UGL_Layer.h"
#include "layers/TK_UGL_Layers.h"
#include "layers/TK_UGL_Properties.h"
#include "layers/TK_UGL_Property.h"
#include "layers/TK_UGL_Sample.h"
#include "layers/TK_UGL_SubLayer.h"
#include "layers/TK_UGL_SubLayers.h"
#include "layers/UGL_Model.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace TK_UGL_LayerData_impl {
namespace {

// Answers questions about the main layers of a borehole or sample: lookup by depth or ground unit,
// display texts, unit conversion, and a flat table with one record per main layer and sub-layer.
// The layers sit in one child object, and the methods reach them through GetUGL_Layers().
// Standard, unit type and configuration come from the enclosing borehole at each call, so the
// methods that need them have a fallback for when there is none. For the table, the field numbers
// are resolved once, then each record's values are gathered in TLayerRecordValues and written
// together.
constexpr quint16 kMsgBoreholeLog = 3957;
const QString kUnitSpec = u"m_ft.@8.2"_s;

// Pads with zeros to at least four digits: 12 gives "0012", while 12345 keeps its five digits.
QString fourDigits(qint64 value) { return u"%1"_s.arg(value, 4, 10, QChar(u'0')); }

// The values of one record of the layer table, collected first so that the record's value
// buffer is allocated once. Property values are read in place, without a copy: the texts of the
// borehole stay unchanged while the table is built.
class TLayerRecordValues {
public:
    // A text made for the record; it is kept until the record is written.
    void Add(qint32 Field, QString Value)
    {
        // A negative field index or an empty text leaves no entry, so callers can pass both
        // without testing first.
        if (Field < 0 || Value.isEmpty())
            return;
        // Moving a string keeps its characters where they are, so the view stays valid.
        FMade.push_back(std::move(Value));
        // The view has to come from the stored string, since Value has been moved from.
        AddView(Field, FMade.back());
    }
    // A text of the borehole's own.
    void AddView(qint32 Field, QStringView Value)
    {
        if (Field < 0 || Value.isEmpty())
            return;
        // Counts every text, also one that a later value for the same field replaces, so the sum
        // is an upper limit for Reserve.
        FCharacters += Value.size();
        FValues.emplace_back(Field, Value);
    }
    // The non-empty values of the ground type, each in the field of its property id (FieldOf:
    // the field index by property id, -1 for none).
    void AddGroundType(const TKClass_UGL_GroundType* GroundType, const std::vector<qint32>& FieldOf)
    {
        if (!GroundType)
            return;
        const TKClass_UGL_Properties* properties = GroundType->GetUGL_Properties();
        for (qsizetype i = 0; i < properties->Count(); ++i) {
            const TKClass_UGL_Property* property = properties->Property(i);
            const quint16 id = property->PropertyId();
            // FieldOf reaches only up to the highest property id found in the table structure, so
            // the size test must come before the index.
            if (id < FieldOf.size() && FieldOf[id] >= 0)
                AddView(FieldOf[id], property->PropertyValueView());
        }
    }
    // As TKClass_Record::SetValue for each value in turn: a field given twice keeps the place
    // of its first value and the text of its last.
    void WriteTo(TKClass_Record& Record)
    {
        TMEMClass_RecordValues& target = Record.MEMValues();
        target.Reserve(qsizetype(FValues.size()), FCharacters);
        // Taken before the loop because the first Append changes the count. An empty record needs
        // no search in the target; duplicates are then resolved within FValues alone.
        const bool fresh = target.Count() == 0;
        for (size_t i = 0; i < FValues.size(); ++i) {
            const qint32 field = FValues[i].first;
            // Append takes a 16-bit field number, and the cast would turn 65536 into field 0.
            if (field > 0xFFFF)
                continue;
            if (!fresh) {
                if (const qsizetype position = target.Find(field); position >= 0)
                    target.SetValueAt(position, FValues[i].second);
                else
                    target.Append(quint16(field), FValues[i].second);
                continue;
            }
            // With the values (2,"a"), (5,"b"), (2,"c"), the first pass looks ahead and appends
            // field 2 with "c", the second appends field 5 with "b", and the third finds field 2
            // earlier and is skipped.
            bool earlier = false;
            for (size_t k = 0; k < i && !earlier; ++k)
                earlier = FValues[k].first == field;
            if (earlier)
                continue;
            QStringView text = FValues[i].second;
            for (size_t k = i + 1; k < FValues.size(); ++k) {
                if (FValues[k].first == field)
                    text = FValues[k].second;
            }
            target.Append(quint16(field), text);
        }
        // The views point into FMade, so both lists are emptied together. This also readies the
        // collector for the next record.
        FValues.clear();
        FMade.clear();
        FCharacters = 0;
    }

private:
    // Field index and text in the order added. A text points either into FMade or to a string of
    // the caller, which must live until WriteTo.
    std::vector<std::pair<qint32, QStringView>> FValues;
    std::vector<QString> FMade;
    qsizetype FCharacters = 0;
};

// Changes Value in place; the result tells the caller whether to store it.
bool convert(double& Value, TUnitConversionType ConversionType)
{
    return ConvertUnitValue(Value, kUnitSpec, 2, 2, ConversionType);
}

} // namespace
} // namespace TK_UGL_LayerData_impl

using namespace TK_UGL_LayerData_impl;

void TKClass_UGL_LayerData::InitProperties()
{
    TK_Kolvex::InitProperties();
    // GetUGL_Layers() fetches the list by this index, and the other methods use it without a null
    // test, so it has to be set up here.
    InitKolvexClass(ClassOf<TKClass_UGL_Layers>(), ObjLayers, 1);
}

TKClass_UGL_Layers* TKClass_UGL_LayerData::GetUGL_Layers() const { return GetObjectAs<TKClass_UGL_Layers>(ObjLayers); }
TKClass_UGL_Borehole* TKClass_UGL_LayerData::Borehole() const { return UGL_Enclosing<TKClass_UGL_Borehole>(this); }
TKClass_UGL_Sample* TKClass_UGL_LayerData::Sample() const { return UGL_Enclosing<TKClass_UGL_Sample>(this); }

TKClass_UGL_Conf_Standard* TKClass_UGL_LayerData::UGL_Conf_Standard() const
{
    const TKClass_UGL_Borehole* borehole = Borehole();
    return borehole ? borehole->UGL_Conf_Standard() : nullptr;
}

TUnitType TKClass_UGL_LayerData::UnitType() const
{
    const TKClass_UGL_Borehole* borehole = Borehole();
    return borehole ? borehole->UnitType() : tuc_metric;
}

QString TKClass_UGL_LayerData::InterbeddedDictionaryName() const
{
    const TKClass_UGL_Conf_Standard* standard = UGL_Conf_Standard();
    return standard ? standard->InterbeddedDictionary() : QString();
}

QString TKClass_UGL_LayerData::LayerUserClassName(const TKClass_UGL_Description& Description) const
{
    QString text;
    if (Description.IsInterbedded()) {
        const QString code = Description.InterbeddingCode();
        const TKClass_Dictionary* dictionary = Description.GetInterbeddedDictionary();
        // Without a dictionary the bare code is shown. The blank follows in both cases, because
        // the choice is in brackets.
        text = (dictionary ? dictionary->TRANSLATE_Content(code, 0, TWB_WhatText::Klartext,
                                                           TTranslateOptions(tlo_AppendBlanks), false, 0)
                           : code) +
               u' ';
    }
    return text + Description.GetUGL_GroundTypes()->GetClassNameDescriptions();
}

QString TKClass_UGL_LayerData::GetDefaultMacro(TWB_WhatText) const
{
    return u"$GEOLDESC$"_s + u"\\§\\"_s + u"$GEOLDESC$"_s + u"§"_s;
}

TKClass_UGL_Layer* TKClass_UGL_LayerData::FindMainLayerByDepth(double ADepth) const
{
    const TKClass_UGL_Layers* layers = GetUGL_Layers();
    // A layer's top is taken as the bottom of the one before, so the list must be in depth order.
    // With bottoms 1.50 and 3.00, depth 1.50 gives the first layer, 2.00 the second and 3.50 none.
    double top = 0.0;
    for (qsizetype i = 0; i < layers->Count(); ++i) {
        TKClass_UGL_Layer* layer = layers->Layer(i);
        const double bottom = layer->Bottom();
        // Depth 0 needs its own case: no layer starting at 0 has a top less than 0, so the
        // half-open test would miss the first layer.
        if (SameRealValue(ADepth, 0.0) ? SameRealValue(top, 0.0)
                                       : UGL_DepthLess(top, ADepth) && UGL_DepthLessOrEqual(ADepth, bottom))
            return layer;
        top = bottom;
    }
    return nullptr;
}

bool TKClass_UGL_LayerData::FindAllLayerByGroundUnitName(const QString& AGroundUnit, TKClass_Table& ADepthTab) const
{
    bool found = false;
    const TKClass_UGL_Layers* layers = GetUGL_Layers();
    for (qsizetype i = 0; i < layers->Count(); ++i) {
        const TKClass_UGL_Layer* layer = layers->Layer(i);
        // The comparison is exact, including upper and lower case.
        if (layer->GroundUnit() != AGroundUnit)
            continue;
        // Records are added to those already in the table, and the values go in by field position,
        // so the caller's table needs these three fields in this order.
        TKClass_Record* record = ADepthTab.AppendRecord();
        record->SetValue(0, FloatToStrFixedDot(layer->GetTop(), 2));
        record->SetValue(1, FloatToStrFixedDot(layer->Bottom(), 2));
        record->SetValue(2, layer->GroundUnit());
        found = true;
    }
    return found;
}

void TKClass_UGL_LayerData::CreateKolvexLayerTable(TKClass_Table& LayerTable) const
{
    const TKClass_UGL_Borehole* borehole = Borehole();
    const TKClass_UGL_Conf* configuration = borehole ? borehole->m_Config() : nullptr;
    if (!configuration)
        return;
    {
        // This structure is only a template that is released at the end of the block; the field
        // numbers below are read from the table's own structure.
        const TKOwned<TKClass_TableStructure> structure = configuration->CreateLayerTableStructure(true);
        if (!structure)
            return;
        LayerTable.GetTableStructure()->AssignClass(structure.get());
    }
    const TKClass_TableStructure* structure = LayerTable.GetTableStructure();
    const qint32 layerIdField = structure->GetDepthLayerIDFld();
    const qint32 counterField = structure->GetDepthLayerCntFld();
    const qint32 fromField = structure->GetDepthFromFldNr();
    const qint32 toField = structure->GetDepthToFldNr();

    // The field of each property of the borehole's standard, found once.
    const QString prefix = u"UGL_"_s + fourDigits(borehole->StandardId()) + u'_';
    // Indexed by property id, with -1 for an id without a field. For standard 3 the prefix is
    // "UGL_0003_", so a field "UGL_0003_0012" at position 9 gives fieldOf[12] = 9.
    std::vector<qint32> fieldOf;
    const TKClass_FieldDefs* fields = structure->FieldDefs();
    for (qsizetype i = 0; i < fields->Count(); ++i) {
        const QString name = fields->GetFieldDef(i)->Field_Name();
        if (!name.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        bool number = false;
        const uint id = QStringView(name).mid(prefix.size()).toUInt(&number);
        // Rebuilding the name accepts only the padded form: "UGL_0003_12" also reads as 12 but is
        // refused. The upper limit matches the 16-bit property ids and bounds the size of fieldOf.
        if (!number || id > 0xFFFF || name.compare(prefix + fourDigits(id), Qt::CaseInsensitive) != 0)
            continue;
        if (id >= fieldOf.size())
            fieldOf.resize(id + 1, -1);
        // If two fields carry the same id, the first one is kept.
        if (fieldOf[id] < 0)
            fieldOf[id] = qint32(i);
    }

    // Declared outside the loop because the collector holds only a view of it. Sub-layers count
    // from 1, so 0 marks the main layer.
    const QString mainCounter = u"0"_s;
    TLayerRecordValues values;
    const TKClass_UGL_Layers* layers = GetUGL_Layers();
    for (qsizetype n = 0; n < layers->Count(); ++n) {
        const TKClass_UGL_Layer* layer = layers->Layer(n);
        TKClass_UGL_Description* description = layer->GetUGL_Description();
        // Shared by the main record and its sub-layer records, which ties them together. It must
        // outlive all their WriteTo calls, as it is added as a view.
        const QString layerId = QString::number(n);
        TKClass_Record* record = LayerTable.AppendRecord();
        values.AddView(layerIdField, layerId);
        values.AddView(counterField, mainCounter);
        // A main layer gets only its bottom; the from field is filled for sub-layers alone.
        values.Add(toField, FloatToStrFixedDot(layer->Bottom(), 2));
        // The record of an interbedded main layer carries just id, counter and bottom, without
        // property values.
        if (!description->IsInterbedded())
            values.AddGroundType(description->MainGroundType(), fieldOf);
        values.WriteTo(*record);
        record->KolvexTag = description;
        const TKClass_UGL_SubLayers* subLayers = layer->GetUGL_SubLayers();
        for (qsizetype k = 0; k < subLayers->Count(); ++k) {
            const TKClass_UGL_SubLayer* subLayer = subLayers->SubLayer(k);
            TKClass_UGL_Description* subDescription = subLayer->GetUGL_Description();
            TKClass_Record* subRecord = LayerTable.AppendRecord();
            values.AddView(layerIdField, layerId);
            // The third main layer with two sub-layers gives the id and counter pairs 2/0, 2/1 and
            // 2/2.
            values.Add(counterField, QString::number(k + 1));
            // A depth that the sub-layer does not have leaves its field out instead of writing a
            // number.
            if (subLayer->HasTop())
                values.Add(fromField, FloatToStrFixedDot(subLayer->Top(), 2));
            if (subLayer->HasBottom())
                values.Add(toField, FloatToStrFixedDot(subLayer->Bottom(), 2));
            values.AddGroundType(subDescription->MainGroundType(), fieldOf);
            values.WriteTo(*subRecord);
            subRecord->KolvexTag = subDescription;
        }
    }
}

double TKClass_UGL_LayerData::LastLayerBottom() const
{
    const TKClass_UGL_Layers* layers = GetUGL_Layers();
    // The count test keeps an empty list from asking for index -1.
    return layers->Count() > 0 ? layers->Layer(layers->Count() - 1)->Bottom() : 0.0;
}

void TKClass_UGL_LayerData::UnitConversion(TUnitConversionType ConversionType)
{
    const TKClass_UGL_Layers* layers = GetUGL_Layers();
    for (qsizetype i = 0; i < layers->Count(); ++i) {
        TKClass_UGL_Layer* layer = layers->Layer(i);
        // Only the bottom of a main layer is converted; the depth search uses it as the next
        // layer's top, so neighbours keep meeting. The unit type belongs to the borehole and is
        // not changed here.
        if (double bottom = layer->Bottom(); convert(bottom, ConversionType))
            layer->SetBottom(bottom);
        const TKClass_UGL_SubLayers* subLayers = layer->GetUGL_SubLayers();
        for (qsizetype k = 0; k < subLayers->Count(); ++k) {
            TKClass_UGL_SubLayer* subLayer = subLayers->SubLayer(k);
            if (double top = subLayer->Top(); convert(top, ConversionType))
                subLayer->SetTop(top);
            if (double bottom = subLayer->Bottom(); convert(bottom, ConversionType))
                subLayer->SetBottom(bottom);
        }
    }
}

QString TKClass_UGL_LayerData::UserClassName() const
{
    // Asked first, because a sample may itself lie inside a borehole.
    if (const TKClass_UGL_Sample* sample = Sample())
        return sample->UserClassName();
    return GetResMessage(kMsgBoreholeLog);
}

qint32 TKClass_UGL_LayerData::ClassImageIndex() const { return 28; }
quint16 TKClass_UGL_LayerData::ClassChangeMsg() const { return UGLChangeCode; }

qsizetype TKClass_UGL_LayerData::LayerCount() const { return GetUGL_Layers()->Count(); }

IKolvexUGLLayer* TKClass_UGL_LayerData::LayerAt(qsizetype Index) const { return GetUGL_Layers()->Layer(Index); }

IKolvexUGLLayer* TKClass_UGL_LayerData::LayerByDepth(double ADepth) const { return FindMainLayerByDepth(ADepth); }

IKolvexUGLLayer* TKClass_UGL_LayerData::AddLayerCopy(const IKolvexUGLLayer& Layer)
{
    // Only the concrete layer class can be copied into the collection. Another implementation of
    // the interface gives null and leaves the list as it was. Depths are not compared here, so the
    // caller has to keep the depth order.
    const auto* source = dynamic_cast<const TKClass_UGL_Layer*>(&Layer);
    if (!source)
        return nullptr;
    return ObjectAs<TKClass_UGL_Layer>(GetUGL_Layers()->AddClassCopyToCollection(source));
}
