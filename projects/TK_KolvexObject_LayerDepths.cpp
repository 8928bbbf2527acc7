// Depth ranges of layer records: the one rule every layer feature (drawing, texts, validation,
// the layer sheet) takes a record's top and bottom from, the record at a depth, the drawers'
// table walk and the records that make up one layer.

#include "projects/TK_KolvexObject.h"

#include "db/project/PJ_Services.h"
#include "projects/KolvexObjectClassData.h"
#include "tables/KolvexSelections.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include <QtCore/QHash>

#include <algorithm>
#include <array>
#include <vector>

using namespace Qt::StringLiterals;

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

    TLayerLayout() = default;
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
TLayerRange depthNumberedRange(const TLayerLayout& layout, const TKClass_Record& record, bool isMain,
                               const TKClass_Record* mainRecord, const TKClass_Record* mainBefore)
{
    TLayerRange range;
    if (isMain) {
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

// The layer structure of one table, read once for many range queries (a drawer or a check asks
// for the range of every record): its layout, the position of every record, and per layer id
// its first main record and the main record before that. It answers only while it describes
// the table as it is: the same structure with the same table type and options, a copy of the
// record list that still shares the table's list (any change of a shared list detaches it),
// and no record value written on this thread since it was built. Without that it is built
// anew, once per table walk.
class TLayerIndex {
public:
    struct TMainLayer {
        const TKClass_Record* First = nullptr;
        const TKClass_Record* Before = nullptr;
    };

    bool Describes(const TKClass_Table& table, const TKClass_TableStructure& structure) const
    {
        if (FTable != &table || FStructure != &structure || !FRecords.isSharedWith(table.GetTableData()->RecordList())
            || FValueWrites != RecordValueWrites())
            return false;
        const TKClass_TableDescription* description = structure.Description();
        // The field numbers follow the table type and options (and, for type 16, the descriptor).
        return description->Tab_Type() == FType && description->Tab_Opt() == FOptions
               && (FType != 16 || description->Tab_Desc() == FDescriptor);
    }
    void Build(const TKClass_Table& table, const TKClass_TableStructure& structure)
    {
        FTable = &table;
        FStructure = &structure;
        FType = structure.Description()->Tab_Type();
        FOptions = structure.Description()->Tab_Opt();
        FDescriptor = structure.Description()->Tab_Desc();
        FLayout = TLayerLayout(structure);
        FRecords = table.GetTableData()->RecordList();
        FPosition.clear();
        FPosition.reserve(FRecords.size());
        for (qsizetype i = 0; i < FRecords.size(); ++i)
            FPosition.insert(FRecords.at(i), i);
        FLayers.clear();
        FMainLayers.clear();
        if (FLayout.DepthNumbered) {
            FLayers.reserve(size_t(FRecords.size()));
            const TKClass_Record* previousMain = nullptr;
            for (const TK_Object* item : std::as_const(FRecords)) {
                const auto* record = static_cast<const TKClass_Record*>(item);
                const TLayerOfRecord layer{record->GetValueInt(FLayout.LayerID), FLayout.IsMain(*record)};
                FLayers.push_back(layer);
                if (!layer.Main)
                    continue;
                if (!FMainLayers.contains(layer.LayerID))
                    FMainLayers.insert(layer.LayerID, {record, previousMain});
                previousMain = record;
            }
        }
        // Reading values writes none; the count is taken last all the same.
        FValueWrites = RecordValueWrites();
    }
    const TLayerLayout& Layout() const { return FLayout; }
    // The position of a record of the table, -1 for another record.
    qsizetype PositionOf(const TKClass_Record* record) const { return FPosition.value(record, -1); }
    // The layer id of a record of a depth-numbered table and whether it is a main layer; read
    // from the record when it is not one of the table.
    void LayerOf(const TKClass_Record& record, qint32& layerID, bool& main) const
    {
        const qsizetype position = PositionOf(&record);
        if (position >= 0 && size_t(position) < FLayers.size()) {
            layerID = FLayers[size_t(position)].LayerID;
            main = FLayers[size_t(position)].Main;
        } else {
            layerID = record.GetValueInt(FLayout.LayerID);
            main = FLayout.IsMain(record);
        }
    }
    TMainLayer MainLayerOf(qint32 layerID) const { return FMainLayers.value(layerID); }
    const TKClass_Record* RecordAt(qsizetype position) const
    {
        return position >= 0 && position < FRecords.size() ? static_cast<const TKClass_Record*>(FRecords.at(position))
                                                          : nullptr;
    }

private:
    // Compared, never followed: a table or structure freed since is told by its record list.
    const TKClass_Table* FTable = nullptr;
    const TKClass_TableStructure* FStructure = nullptr;
    quint16 FType = 0;
    quint32 FOptions = 0;
    QString FDescriptor;
    TLayerLayout FLayout;
    QList<TK_Object*> FRecords;
    quint64 FValueWrites = 0;
    QHash<const TK_Object*, qsizetype> FPosition;
    struct TLayerOfRecord {
        qint32 LayerID = 0;
        bool Main = false;
    };
    std::vector<TLayerOfRecord> FLayers;   // depth-numbered: per position
    QHash<qint32, TMainLayer> FMainLayers;
};

// The index of the table for the calling thread; the last tables asked for keep theirs.
const TLayerIndex& layerIndexOf(const TKClass_Table& table, const TKClass_TableStructure& structure)
{
    constexpr size_t kKept = 4;
    thread_local std::array<TLayerIndex, kKept> indexes;
    thread_local size_t next = 0;
    for (const TLayerIndex& index : indexes) {
        if (index.Describes(table, structure))
            return index;
    }
    TLayerIndex& index = indexes[next];
    next = (next + 1) % kKept;
    index.Build(table, structure);
    return index;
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
    const TLayerIndex& index = layerIndexOf(*Table, *structure);
    const TLayerLayout& layout = index.Layout();
    TLayerRange range;
    if (layout.DepthNumbered) {
        // The first main record of the layer id and the main record before it, as
        // FindMainRecord and FindPreviousMainRecord give them.
        qint32 layerID = 0;
        bool isMain = false;
        index.LayerOf(*LayerRecord, layerID, isMain);
        const TLayerIndex::TMainLayer main = index.MainLayerOf(layerID);
        range = depthNumberedRange(layout, *LayerRecord, isMain, isMain ? LayerRecord : main.First, main.Before);
    } else {
        const qsizetype position = index.PositionOf(LayerRecord);
        const TKClass_Record* previous = position > 0 ? index.RecordAt(position - 1) : nullptr;
        const TKClass_Record* next = position >= 0 ? index.RecordAt(position + 1) : nullptr;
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
        if (rangeHolds(depthNumberedRange(layout, *record, true, record, mainBefore), ADepth))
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

// ---------------------------------------------------------------------------------------------
// The configurable layer description and the depth conditions of a query's pre-selection.

IKolvexUGLDescription* TKClass_KolvexObject::TABLES_FindUGLDescription(const QString& TabDesc) const
{
    return ObjectAs<IKolvexUGLDescription>(TABLES_FindTableClassData(TabDesc, UGLBoreholeClassID));
}

void TKClass_KolvexObject::LAYERS_UGL_GetMinMaxDepth(double& ATop, double& ABottom) const
{
    const IKolvexUGLDescription* description = TABLES_FindUGLDescription(u"K1GROUND"_s);
    const IKolvexUGLLayerList* layers = description ? description->LayerList() : nullptr;
    if (!layers || layers->LayerCount() == 0)
        return;
    ATop = layers->LayerAt(0)->GetTop();
    ABottom = layers->LayerAt(layers->LayerCount() - 1)->Bottom();
}

const TKClass_TableStructure* TKClass_KolvexObject::LAYERS_IsDepthSelector(const IKolvexQuerySelector& ASelector,
                                                                           QString& UsedTable) const
{
    if (ASelector.SelectorExpression().isEmpty() || ASelector.IsDataTypeSelection() || ASelector.ContainsHasAny())
        return nullptr;
    UsedTable = ASelector.SelectorTableDesc();
    if (UsedTable.compare(u"K1SRCLAS"_s, Qt::CaseInsensitive) == 0) {
        const TKClass_Table* table = TABLES_FindTable(UsedTable);
        if (!table || table->GetRecordCount() == 0)
            UsedTable = u"K1GROUND"_s;
    } else if (UsedTable.compare(u"K1GROUND"_s, Qt::CaseInsensitive) == 0) {
        const IKolvexUGLDescription* description = TABLES_FindUGLDescription(UsedTable);
        const IKolvexUGLLayerList* layers = description ? description->LayerList() : nullptr;
        if (!layers || layers->LayerCount() == 0)
            UsedTable = u"K1SRCLAS"_s;
    }
    const TKClass_TableStructure* structure = TABLES_FindStructure(UsedTable);
    if (!structure || !structure->Description())
        return nullptr;
    const quint16 type = structure->Description()->Tab_Type();
    return type == 2 || type == 19 ? structure : nullptr;
}

bool TKClass_KolvexObject::LAYERS_HasDepthSelection(const IKolvexPreSelection* PreSelection) const
{
    if (!PreSelection)
        return false;
    for (qsizetype i = 0; i < PreSelection->SelectorCount(); ++i) {
        QString used;
        if (const IKolvexQuerySelector* selector = PreSelection->SelectorAt(i);
            selector && LAYERS_IsDepthSelector(*selector, used))
            return true;
    }
    return false;
}

bool TKClass_KolvexObject::LAYERS_CheckDepthSelection(const IKolvexPreSelection* PreSelection, double BottomDepth) const
{
    if (!PreSelection)
        return true;
    for (qsizetype i = 0; i < PreSelection->SelectorCount(); ++i) {
        const IKolvexQuerySelector* selector = PreSelection->SelectorAt(i);
        QString used;
        const TKClass_TableStructure* structure = selector ? LAYERS_IsDepthSelector(*selector, used) : nullptr;
        if (!structure)
            continue;
        if (structure->Description()->IsClassData()) {
            const IKolvexUGLDescription* description = TABLES_FindUGLDescription(used);
            if (!description || !description->CalulateLayerSelection(BottomDepth, selector->SelectorExpression()))
                return false;
            continue;
        }
        const TKClass_Record* record = LAYERS_GetRecordByDepth(used, BottomDepth);
        const TKClass_Table* table = TABLES_FindTable(used);
        bool valueMissing = false;
        if (!record || !table ||
            !EvaluateRecordCondition(selector->SelectorExpression(), record, table->GetFieldDefs(), u'_', u'%',
                                     valueMissing, false))
            return false;
    }
    return true;
}
