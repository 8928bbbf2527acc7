// Small services around the layer tables of an object: calculated summary tables, the flags and
// the regional-stratigraphy text of a FUMI layer record, the SEP layer table, the interpretation
// classes and group of a layer version, and the depth range of the sub-records of one layer.

#include "projects/TK_KolvexObject.h"

#include "projects/KolvexLayerVersionFields.h"

#include "core/util/NumberUtils.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_LayerInfo_impl {
namespace {

// Stands in for infinity when LAYERS_GetSubMinMax starts its search; it counts as larger than the
// amount of a depth that can occur.
constexpr double kUnboundedDepth = 1.7E38;

// The first field of a summary structure that holds values: behind the depth-to field, then
// behind "THICKNESS", then behind "THPERCENT", as far as the structure has them.
qint32 firstValueField(const TKClass_TableStructure& structure, qint32 thickness, qint32 percent)
{
    // The tests run in a fixed order and the last one that applies wins. With depth-to in field 2,
    // THICKNESS in 3 and THPERCENT in 4 the result is 5; without both columns it is 3.
    qint32 first = structure.GetDepthToFldNr() + 1;
    if (thickness >= 0)
        first = thickness + 1;
    if (percent >= 0)
        first = percent + 1;
    return first;
}

// The intervals of one value field: from the previous depth-to (0 for the first) to the
// record's depth-to, with the record's value; records 1 from, 2 to, 3 the value.
TKOwned<TKClass_Table> intervalList(const TKClass_Table* source, const TKClass_TableStructure* structure,
                                    const QString& fieldName)
{
    // A missing source gives an empty list and not a null pointer, so the caller can pass the
    // result on without a check.
    TKOwned<TKClass_Table> list = TK_Kolvex::CreateRoot<TKClass_Table>();
    if (!source || !structure)
        return list;
    const qint32 bottomField = structure->GetDepthToFldNr();
    const qint32 valueField = structure->FieldDefs()->FindFieldIndex(fieldName);
    const TKClass_TableData* data = source->GetTableData();
    // Only the depth-to is read from the source, so the records must run from top to bottom.
    // Depths-to of 1.5 and 4 give the intervals 0 to 1.5 and 1.5 to 4.
    double top = 0;
    for (qsizetype i = 0; i < data->Count(); ++i) {
        const TKClass_Record* record = data->Record(i);
        const double bottom = record->GetValueReal(bottomField);
        TKClass_Record* interval = list->AppendRecord();
        interval->SetValue(1, FloatToStrFixedDot(top, 2));
        interval->SetValue(2, FloatToStrFixedDot(bottom, 2));
        interval->SetValue(3, record->GetValue(valueField));
        top = bottom;
    }
    return list;
}

} // namespace
} // namespace TK_KolvexObject_LayerInfo_impl

using namespace TK_KolvexObject_LayerInfo_impl;

// Rebuilds one calculated table in three steps: an interval list per value field, the merge of
// these lists by CalculateSummaryLayerTable, and the copy of the merged layers into the target.
// False means that the structure or the target table is not there; a summary without layers still
// returns true.
bool TKClass_KolvexObject::LAYERS_CalculateSummaryTable(const QString& TableDesc)
{
    const TKClass_TableStructure* structure = TABLES_FindStructure(TableDesc);
    if (!structure)
        return false;
    const TKClass_FieldDefs* fields = structure->FieldDefs();
    const qint32 bottomField = structure->GetDepthToFldNr();
    const qint32 thicknessField = fields->FindFieldIndex(u"THICKNESS"_s);
    const qint32 percentField = fields->FindFieldIndex(u"THPERCENT"_s);
    const qint32 firstValue = firstValueField(*structure, thicknessField, percentField);

    // One interval list per value field, from the first plain layer table that has the field.
    const QList<TKClass_TableStructure*> structures = ObjectTypeStructures();
    // The vector owns the interval lists and the second list only borrows them, so both have to
    // stay alive until the merge has run.
    std::vector<TKOwned<TKClass_Table>> lists;
    QList<TKClass_Table*> sources;
    for (qint32 f = firstValue; f < fields->Count(); ++f) {
        const QString name = fields->GetFieldName(f);
        const TKClass_TableStructure* source = nullptr;
        for (const TKClass_TableStructure* candidate : structures) {
            const TKClass_TableDescription* description = candidate->Description();
            // Calculated tables are passed over, otherwise a summary could be fed from its own
            // earlier result or from another summary.
            if (description->Tab_Type() == 2 && !description->IsCalculated()
                && candidate->FieldDefs()->FindFieldIndex(name) >= 0) {
                source = candidate;
                break;
            }
        }
        const TKClass_Table* table = source ? TABLES_FindTable(source->Description()->Tab_Desc()) : nullptr;
        // A field without a source still adds its empty list. This keeps the place of a list equal
        // to f - firstValue, which the copy loop below relies on.
        lists.push_back(intervalList(table, source, name));
        sources.append(lists.back().get());
    }
    TKOwned<TKClass_Table> summary = TK_Kolvex::CreateRoot<TKClass_Table>();
    summary->CalculateSummaryLayerTable(sources, false);

    TKClass_Table* target = TABLES_TableNeeded(TableDesc);
    if (!target)
        return false;
    TKClass_TableData* data = target->GetTableData();
    // The old records go before it is known whether there are new ones, so a summary without
    // layers leaves the table empty.
    data->ClearRecords();
    const TKClass_TableData* layers = summary->GetTableData();
    // The depth-to of the last merged layer serves as the total thickness, as the first interval
    // starts at 0. It is the divisor of the percentages, hence the test for a value above 0.
    const double total = layers->Count() > 0 ? layers->Record(layers->Count() - 1)->GetValueReal(2) : 0.0;
    if (total > 0) {
        double previous = 0;
        for (qsizetype i = 0; i < layers->Count(); ++i) {
            const TKClass_Record* layer = layers->Record(i);
            const double bottom = layer->GetValueReal(2);
            // Thickness comes from neighbouring depths-to. Bottoms of 2.5 and 10 give 2.5 and 7.5,
            // which are 25 and 75 percent of the total of 10.
            const double thickness = bottom - previous;
            previous = bottom;
            TKClass_Record* record = target->AppendObjectRecord(false);
            record->SetValue(bottomField, layer->GetValue(2));
            record->SetValue(thicknessField, FloatToStrFixedDot(thickness, 2));
            record->SetValue(percentField, FloatToStrFixedDot(thickness / total * 100, 4));
            // Merged records hold from and to in fields 1 and 2 and the values from field 3 on, in
            // the order of the lists. With firstValue 5, target field 6 takes merged field 4.
            for (qint32 f = firstValue; f < fields->Count(); ++f)
                record->SetValue(f, layer->GetValue(3 + f - firstValue));
        }
    }
    // Set also when no record was added, because clearing the table is a change too.
    data->WasUpdateC = true;
    return true;
}

bool TKClass_KolvexObject::LAYERS_CalculateSummaryTables()
{
    bool filled = false;
    for (const TKClass_TableStructure* structure : ObjectTypeStructures()) {
        const TKClass_TableDescription* description = structure->Description();
        // The call stands left of the "or" so that it runs for each calculated table; the other
        // way round, the first success would stop the later tables from being filled. The result
        // is true if at least one succeeded.
        if (description->Tab_Type() == 2 && description->IsCalculated())
            filled = LAYERS_CalculateSummaryTable(description->Tab_Desc()) || filled;
    }
    return filled;
}

void TKClass_KolvexObject::LAYERS_GetFUMISchichtInfo(const TKClass_Record* ARecord,
                                                     const TKClass_TableStructure* Structure, bool& IsFUMIW,
                                                     bool& IsFUMIK, bool& IsFUMIABF, bool& HasRegStrat) const
{
    // The outputs are cleared first, so a caller gets four times false when the record or the
    // structure is null.
    IsFUMIW = false;
    IsFUMIK = false;
    IsFUMIABF = false;
    HasRegStrat = false;
    if (!ARecord || !Structure)
        return;
    const TKClass_FieldDefs* fields = Structure->FieldDefs();
    const qint32 codeField = fields->FindFieldIndex(u"HBS1"_s);
    const TKClass_FieldDef* codeDef = codeField >= 0 ? fields->GetFieldDef(codeField) : nullptr;
    QString dictionaryDesc;
    // The order of the tests matters: the dictionary descriptor is filled by
    // DICT_HasLoadedDictionary and used only after that call has succeeded. One code can have both
    // type 1 and type 2, so both flags may be set together.
    if (codeDef && codeDef->DICT_HasLoadedDictionary(dictionaryDesc) && !ARecord->GetValueEmpty(codeField)) {
        const QList<qint32> types = GetDictionaryByDescriptor(dictionaryDesc)->GetCodeTypes(ARecord->GetValue(codeField));
        IsFUMIW = types.contains(1);
        IsFUMIK = types.contains(2);
    }
    IsFUMIABF = !ARecord->GetValueEmpty(fields->FindFieldIndex(u"ABFOLGE"_s));
    HasRegStrat = !ARecord->GetValueEmpty(fields->FindFieldIndex(u"REG"_s));
}

QString TKClass_KolvexObject::LAYERS_GetFUMIRegStratClassData(const QString& ChronoStrat, const QString& ChronoDic,
                                                             qint32& CodeCount, bool& AlterOK) const
{
    Q_UNUSED(ChronoDic);
    // No age-order test is derived from the codes: the result stays "valid" in every case.
    AlterOK = true;
    CodeCount = 0;
    // An empty input gives an empty text, whereas an input of separators alone, such as " - ",
    // still gives the "S" prefix with a count of 0.
    if (ChronoStrat.isEmpty())
        return QString();
    QStringList codes;
    for (const QString& part : ChronoStrat.split(u'-')) {
        const QString code = part.trimmed();
        if (!code.isEmpty())
            codes.append(code);
    }
    // The count covers all codes found, although the text below takes two at most: "a-b-c" reports
    // 3 and writes only a and b.
    CodeCount = qint32(codes.size());
    // The quality belongs to the object and not to a code, so each code gets the same mark: 1 if
    // the field holds 3, otherwise 0. The input "a-b" with quality 3 gives S, "a,1" and "b,1",
    // each followed by a tab.
    const QString quality = GENDATA_GetFieldContentInteger(u"QUALITAET"_s) == 3 ? u"1"_s : u"0"_s;
    QString text = u"S\t"_s;
    for (qsizetype i = 0; i < std::min<qsizetype>(2, codes.size()); ++i)
        text += codes.at(i) + u',' + quality + u'\t';
    return text;
}

QString TKClass_KolvexObject::LAYERS_GetSEPTabDesc() const
{
    // The first matching structure in the order of ObjectTypeStructures wins; without a match the
    // text is empty.
    for (const TKClass_TableStructure* structure : ObjectTypeStructures()) {
        if (structure->IsSEPCombat(-1))
            return structure->Description()->Tab_Desc();
    }
    return QString();
}

bool TKClass_KolvexObject::LAYERS_TableHasIntKlassen(qint32 AnSvzID) const
{
    const TKClass_Table* version = TTABS_FindTempTable(SVTabs.get(), AnSvzID);
    // A version that is not found gives the same answer as one without classes. The search below
    // ends at the first record with a class.
    if (!version)
        return false;
    const TKClass_TableData* data = version->GetTableData();
    for (qsizetype i = 0; i < data->Count(); ++i) {
        if (!data->Record(i)->GetValueEmpty(KolvexLayerVersionFields::RecordClassField))
            return true;
    }
    return false;
}

void TKClass_KolvexObject::LAYERS_SetIntGruppe(qint32 AnSvzID, const QString& AnIntGrp)
{
    const TKClass_Table* version = TTABS_FindTempTable(SVTabs.get(), AnSvzID);
    if (!version)
        return;
    const TKClass_TableData* data = version->GetTableData();
    for (qsizetype i = 0; i < data->Count(); ++i) {
        // Writes the group to each record of the version, replacing what was there, also when the
        // new group is empty. The record state is set along with it to mark the record as changed.
        TKClass_Record* record = data->Record(i);
        record->SetValue(KolvexLayerVersionFields::RecordGroupField, AnIntGrp);
        record->SetRecordState(trst_update);
    }
}

bool TKClass_KolvexObject::LAYERS_GetSubMinMax(const QString& TabDesc, qint32 ActLayerId, double& MinDepth,
                                               double& MaxDepth) const
{
    // The limits start the wrong way round so that the first depth replaces both. They keep these
    // values when nothing is found, so a caller must look at the result before using them.
    MinDepth = kUnboundedDepth;
    MaxDepth = -kUnboundedDepth;
    const TKClass_Table* table = TABLES_FindTable(TabDesc);
    const TKClass_TableStructure* structure = table ? table->GetTableStructure() : nullptr;
    if (!structure)
        return false;
    const qint32 layerField = structure->GetDepthLayerIDFld();
    const qint32 counterField = structure->GetDepthLayerCntFld();
    const qint32 depthFields[] = {structure->GetDepthFromFldNr(), structure->GetDepthToFldNr()};
    bool found = false;
    const TKClass_TableData* data = table->GetTableData();
    for (qsizetype i = 0; i < data->Count(); ++i) {
        const TKClass_Record* record = data->Record(i);
        // Counter 0 marks the main record of a layer, which must not widen the range of its
        // sub-records. The ID is tested for empty first, so that an empty one never reaches the
        // number comparison.
        if (record->GetValueEmpty(layerField) || record->GetValueInt(layerField) != ActLayerId
            || record->GetValueInt(counterField) == 0)
            continue;
        // From and to are treated alike, so a record with only one of them still counts.
        // Sub-records of 1.2 to 1.5 and 1.4 to 2 give 1.2 and 2.
        for (const qint32 field : depthFields) {
            if (record->GetValueEmpty(field))
                continue;
            const double depth = record->GetValueReal(field);
            MinDepth = std::min(MinDepth, depth);
            MaxDepth = std::max(MaxDepth, depth);
            found = true;
        }
    }
    return found;
}
