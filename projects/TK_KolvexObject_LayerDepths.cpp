// Depth ranges of layer records: the one rule every layer feature (drawing, texts, validation,
// the layer sheet) takes a record's top and bottom from, the record at a depth, the drawers'
// table walk and the records that make up one layer.

#include "projects/TK_KolvexObject.h"

#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include <QtCore/QHash>

#include <algorithm>

namespace TK_KolvexObject_LayerDepths_impl {
namespace {

// The depth fields of a layer table and its layout.
struct TLayerLayout {
    qint32 DepthFrom = -1;
    qint32 DepthTo = -1;
    qint32 LayerID = -1;
    qint32 Counter = -1;
    bool DepthNumbered = false;
    bool NullBased = false;

    explicit TLayerLayout(const TKClass_TableStructure& structure)
        : DepthFrom(structure.GetDepthFromFldNr())
        , DepthTo(structure.GetDepthToFldNr())
        , LayerID(structure.GetDepthLayerIDFld())
        , Counter(structure.GetDepthLayerCntFld())
        , DepthNumbered(structure.Description()->IsDepthNumb())
        , NullBased(structure.Description()->IsNullBased())
    {
    }
    bool IsMain(const TKClass_Record& record) const { return record.GetValueInt(Counter) == 0; }
};

// A depth text read with "," or "." as separator; 0 when it is not a number.
double depthOf(const TKClass_Record* record, qint32 field)
{
    return record ? record->GetValueReal(field) : 0.0;
}

struct TLayerRange {
    double From = 0;
    double To = 0;
    bool HGCalculated = false;
    bool LGCalculated = false;
};

// A depth-numbered record: the range of its main layer (the first main record of its layer id,
// and the main record before that), then a sub-record's own depth texts.
TLayerRange depthNumberedRange(const TLayerLayout& layout, const TKClass_Record& record,
                               const TKClass_Record* mainRecord, const TKClass_Record* mainBefore)
{
    TLayerRange range;
    if (layout.IsMain(record)) {
        range.To = depthOf(&record, layout.DepthTo);
        range.From = depthOf(mainBefore, layout.DepthTo);
        return range;
    }
    if (mainRecord) {
        range.To = depthOf(mainRecord, layout.DepthTo);
        range.From = depthOf(mainBefore, layout.DepthTo);
    }
    if (record.GetValueEmpty(layout.DepthFrom))
        range.HGCalculated = true;
    else
        range.From = depthOf(&record, layout.DepthFrom);
    if (record.GetValueEmpty(layout.DepthTo))
        range.LGCalculated = true;
    else
        range.To = depthOf(&record, layout.DepthTo);
    return range;
}

// A record of another table between its neighbours in table order (none at the ends).
TLayerRange plainRange(const TLayerLayout& layout, const TKClass_Record& record, const TKClass_Record* previous,
                       const TKClass_Record* next)
{
    TLayerRange range;
    const double own = depthOf(&record, layout.DepthTo);
    if (layout.NullBased) {
        // The depth of a null-based record is the top of its layer; the next record's depth is
        // its bottom, and the last record has no bottom (an empty range at its top).
        range.From = own;
        range.To = next ? depthOf(next, layout.DepthTo) : own;
        return range;
    }
    range.To = own;
    if (own >= 0) {
        range.From = previous ? std::max(0.0, depthOf(previous, layout.DepthTo)) : 0.0;
    } else {
        // Above the reference level: from this depth down to the next bottom, at most 0.
        range.From = own;
        range.To = next ? std::min(0.0, depthOf(next, layout.DepthTo)) : 0.0;
    }
    return range;
}

bool rangeHolds(const TLayerRange& range, double depth)
{
    if (depth == 0)
        return range.From == 0 && range.To >= 0;
    return range.From < depth && depth <= range.To;
}

} // namespace
} // namespace TK_KolvexObject_LayerDepths_impl

using namespace TK_KolvexObject_LayerDepths_impl;

void TKClass_KolvexObject::LAYERS_GetLayerBegEnd(const TKClass_Table* Table, const TKClass_Record* LayerRecord,
                                                 double& DepthFrom, double& DepthTo, bool& HGCalculated,
                                                 bool& LGCalculated) const
{
    DepthFrom = 0;
    DepthTo = 0;
    HGCalculated = false;
    LGCalculated = false;
    const TKClass_TableStructure* structure = Table ? Table->GetTableStructure() : nullptr;
    if (!structure || !LayerRecord)
        return;
    const TLayerLayout layout(*structure);
    TLayerRange range;
    if (layout.DepthNumbered) {
        const qint32 layerID = LayerRecord->GetValueInt(layout.LayerID);
        qsizetype position = -1;
        const TKClass_Record* mainRecord =
            layout.IsMain(*LayerRecord) ? LayerRecord
                                        : Table->FindMainRecord(layerID, layout.LayerID, position, layout.Counter);
        const TKClass_Record* mainBefore =
            Table->FindPreviousMainRecord(layerID, layout.LayerID, position, layout.Counter);
        range = depthNumberedRange(layout, *LayerRecord, mainRecord, mainBefore);
    } else {
        const TKClass_TableData* data = Table->GetTableData();
        const qsizetype index = data->IndexOf(LayerRecord);
        const TKClass_Record* previous = index > 0 ? data->Record(index - 1) : nullptr;
        const TKClass_Record* next = index >= 0 && index + 1 < data->Count() ? data->Record(index + 1) : nullptr;
        range = plainRange(layout, *LayerRecord, previous, next);
    }
    DepthFrom = range.From;
    DepthTo = range.To;
    HGCalculated = range.HGCalculated;
    LGCalculated = range.LGCalculated;
}

void TKClass_KolvexObject::LAYERS_GetLayerBegEnd(const TKClass_Table* Table, const TKClass_Record* LayerRecord,
                                                 double& DepthFrom, double& DepthTo) const
{
    bool top = false;
    bool bottom = false;
    LAYERS_GetLayerBegEnd(Table, LayerRecord, DepthFrom, DepthTo, top, bottom);
}

void TKClass_KolvexObject::LAYERS_GetLayerBegEnd(const QString& TableDescriptor, const TKClass_Record* LayerRecord,
                                                 double& DepthFrom, double& DepthTo) const
{
    LAYERS_GetLayerBegEnd(TABLES_FindTable(TableDescriptor), LayerRecord, DepthFrom, DepthTo);
}

QString TKClass_KolvexObject::LAYERS_GetMainFromTo(const TKClass_Table* Table, qint32 ActLayerId,
                                                   const QString& ExtFld, double& DepthFrom, double& DepthTo) const
{
    DepthFrom = 0;
    DepthTo = 0;
    const TKClass_TableStructure* structure = Table ? Table->GetTableStructure() : nullptr;
    if (!structure)
        return QString();
    const TLayerLayout layout(*structure);
    qsizetype position = -1;
    const TKClass_Record* mainRecord = Table->FindMainRecord(ActLayerId, layout.LayerID, position, layout.Counter);
    if (!mainRecord)
        return QString();
    DepthTo = depthOf(mainRecord, layout.DepthTo);
    if (position > 0)
        DepthFrom = depthOf(Table->FindRecord(position - 1, -1, layout.Counter, layout.LayerID), layout.DepthTo);
    return ExtFld.isEmpty() ? QString() : mainRecord->GetValue(structure->FieldDefs()->FindFieldIndex(ExtFld));
}

QString TKClass_KolvexObject::LAYERS_GetMainFromTo(const QString& TableDesc, qint32 ActLayerId, const QString& ExtFld,
                                                   double& DepthFrom, double& DepthTo) const
{
    return LAYERS_GetMainFromTo(TABLES_FindTable(TableDesc), ActLayerId, ExtFld, DepthFrom, DepthTo);
}

TKClass_Record* TKClass_KolvexObject::LAYERS_GetRecordByDepth(const QString& TabDesc, double ADepth) const
{
    const TKClass_Table* table = TABLES_FindTable(TabDesc);
    const TKClass_TableStructure* structure = table ? table->GetTableStructure() : nullptr;
    if (!structure || table->GetRecordCount() == 0)
        return nullptr;
    const TLayerLayout layout(*structure);
    const TKClass_TableData* data = table->GetTableData();
    if (!layout.DepthNumbered) {
        for (qsizetype i = 0; i < data->Count(); ++i) {
            const TKClass_Record* previous = i > 0 ? data->Record(i - 1) : nullptr;
            const TKClass_Record* next = i + 1 < data->Count() ? data->Record(i + 1) : nullptr;
            if (rangeHolds(plainRange(layout, *data->Record(i), previous, next), ADepth))
                return data->Record(i);
        }
        return nullptr;
    }
    // The main records in order, each with the range LAYERS_GetLayerBegEnd gives it, in one
    // pass: the main record before the first main record of each layer id is remembered.
    QList<const TKClass_Record*> mains;
    QHash<qint32, qsizetype> firstMainOfLayer;
    for (qsizetype i = 0; i < data->Count(); ++i) {
        TKClass_Record* record = data->Record(i);
        if (!layout.IsMain(*record))
            continue;
        const qint32 layerID = record->GetValueInt(layout.LayerID);
        const qsizetype first = firstMainOfLayer.value(layerID, mains.size());
        if (first == mains.size())
            firstMainOfLayer.insert(layerID, first);
        mains.append(record);
        const TKClass_Record* mainBefore = first > 0 ? mains.at(first - 1) : nullptr;
        if (rangeHolds(depthNumberedRange(layout, *record, record, mainBefore), ADepth))
            return record;
    }
    return nullptr;
}

bool TKClass_KolvexObject::LAYERS_CheckRecordRange(const TKClass_Table* Table, const TKClass_Record* LayerRecord,
                                                   qsizetype I, bool IsNullBased, bool IsDepthNumb,
                                                   qint32 DepthFromFld, qint32 DepthToFld, double& HG,
                                                   double& LG) const
{
    if (!Table || !LayerRecord)
        return false;
    const TKClass_Record* next = Table->FindRecord(I + 1);
    if (IsNullBased && !IsDepthNumb) {
        if (next) {
            LG = depthOf(next, DepthToFld);
            return true;
        }
        LG = depthOf(LayerRecord, DepthToFld);
        return false;
    }
    LG = depthOf(LayerRecord, DepthToFld);
    if (IsDepthNumb || DepthFromFld >= 0) {
        const double top = depthOf(LayerRecord, DepthFromFld);
        if (top < 0) {
            HG = top;
            if (DepthFromFld < 0 && LG > 0)
                LG = 0;
        }
    } else if (LG < 0) {
        HG = LG;
        LG = next ? std::min(0.0, depthOf(next, DepthToFld)) : 0.0;
    }
    return true;
}

qsizetype TKClass_KolvexObject::LAYERS_GetLayerRecordPointers(const QString& TabDesc, bool WithSubs,
                                                              QList<TKClass_Record*>& ResultRecords) const
{
    const TKClass_Table* table = TABLES_FindTable(TabDesc);
    if (!table)
        return 0;
    const TKClass_TableData* data = table->GetTableData();
    const TKClass_TableStructure* structure = table->GetTableStructure();
    if (!structure || !structure->Description()->IsDepthNumb()) {
        ResultRecords.reserve(ResultRecords.size() + data->Count());
        for (qsizetype i = 0; i < data->Count(); ++i)
            ResultRecords.append(data->Record(i));
        return ResultRecords.size();
    }
    const TLayerLayout layout(*structure);
    // The sub-records of each layer id in table order, gathered in one pass: a main record is
    // followed by every sub-record of the whole table whose layer id reads as its own.
    QHash<qint32, QList<TKClass_Record*>> subRecords;
    if (WithSubs) {
        for (qsizetype i = 0; i < data->Count(); ++i) {
            TKClass_Record* record = data->Record(i);
            if (!record->GetValueEmpty(layout.LayerID) && !layout.IsMain(*record))
                subRecords[record->GetValueInt(layout.LayerID)].append(record);
        }
    }
    for (qsizetype i = 0; i < data->Count(); ++i) {
        TKClass_Record* record = data->Record(i);
        if (!layout.IsMain(*record))
            continue;
        ResultRecords.append(record);
        if (!WithSubs || record->GetValueEmpty(layout.LayerID))
            continue;
        const auto subs = subRecords.constFind(record->GetValueInt(layout.LayerID));
        if (subs != subRecords.constEnd())
            ResultRecords.append(*subs);
    }
    return ResultRecords.size();
}

qsizetype TKClass_KolvexObject::LAYERS_GetLayerComponents(const TKClass_Table* LayerTab, qint32 LayerIDFld,
                                                          qint32 LayerID, qint32 LayerCntFld,
                                                          QList<TKClass_Record*>& Comps) const
{
    Comps.clear();
    if (!LayerTab)
        return 0;
    const TKClass_TableData* data = LayerTab->GetTableData();
    for (qsizetype i = 0; i < data->Count(); ++i) {
        TKClass_Record* record = data->Record(i);
        if (record->GetValueInt(LayerIDFld) == LayerID && record->GetValueInt(LayerCntFld) != 0)
            Comps.append(record);
    }
    return Comps.size();
}
