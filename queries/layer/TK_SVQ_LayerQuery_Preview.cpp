/*
 * Classifies one layer record on request and returns the outcome as plain records of names and
 * values, the main layer first and its sub-layers after it. The order of calls matters: the
 * classification is prepared, the record is collected into a working list, the list is calculated,
 * and only then are the results read. The ids found by the calculation are turned into names
 * through the query's own definitions.
 */
#include "queries/layer/TK_SVQ_LayerQuery.h"

#include "projects/TK_KolvexObject.h"
#include "queries/layer/TK_SVQ_Clausel.h"
#include "queries/layer/TK_SVQ_Layer.h"
#include "queries/layer/TK_SVQ_WorkRecords.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"

// The classification of one layer and its sub-layers as the layer-query preview shows it.

namespace TK_SVQ_LayerQuery_Preview_impl {
namespace {

// Serves main layer and sub-layers alike. An id for which the query finds no definition or
// condition is left out without an error.
IKolvexSystemQueries::TLayerClassRecord resultRecord(const TKClass_SVQ_LayerQuery& Query, const TSVO_QSSchicht& Record)
{
    IKolvexSystemQueries::TLayerClassRecord result;
    result.Top = Record.HG;
    result.Bottom = Record.LG;
    for (const TSVQ_CalculatedSingleLayer& entry : Record.CalcLay.CalculatedLayers) {
        if (!entry.LayerTrue)
            continue;
        if (const TKClass_SVQ_Layer* layer = Query.FindLayer(entry.LayerID))
            result.Layers.append({entry.LayerID, layer->LayerName()});
    }
    TSVO_KLQExecuteResult execute;
    Record.GetExecuteResult(execute);
    result.CalculationFailed = execute.ExprError;
    // A failed expression reports 0.0, so CalculationFailed must be read first to tell it from a
    // calculated 0.
    result.CalculationValue = execute.ExprError ? 0.0 : execute.ExprValue;
    for (const qint32 id : Record.CalcLay.TrueClausels) {
        if (const TKClass_SVQ_Clausel* condition = Query.FindClausel(id))
            result.Conditions.append({id, condition->ClauselName()});
    }
    return result;
}

} // namespace
} // namespace TK_SVQ_LayerQuery_Preview_impl

bool TKClass_SVQ_LayerQuery::ClassifyLayerWithSubLayers(TKClass_KolvexObject& SVObj, qint32 ClassificationID,
                                                        const QString& LayerTableDesc, qint32 RecordNumber,
                                                        qint32 LayerID,
                                                        IKolvexSystemQueries::TLayerClassification& Result)
{
    using namespace TK_SVQ_LayerQuery_Preview_impl;
    // Cleared before the checks, so a false return leaves no records of an earlier call behind.
    Result = {};
    const TKClass_Table* table = SVObj.TABLES_FindTable(LayerTableDesc);
    const TKClass_TableStructure* structure = table ? table->GetTableStructure() : nullptr;
    // RecordNumber counts from 1 and the table access from 0: number 1 reads index 0, while 0 or a
    // negative number gives no record and the call returns false.
    TKClass_Record* record = RecordNumber >= 1 ? SVObj.TABLES_GetRecord(LayerTableDesc, RecordNumber - 1, LayerID) : nullptr;
    // Tested before the preparation, so no preview starts while the query is running.
    if (!FindClassification(ClassificationID) || !structure || !record || Running())
        return false;
    SVQ_PrepareClassification(SVObj, ClassificationID, LayerTableDesc);
    Result.SignTableDesc = SignDesc();
    TSVO_QSchichten records;
    SVQ_AddSchichtToQSchichten(SVObj, *table, record, 0.0, 0.0, false, records);
    SVQ_CalcClassificationForSchichten(SVObj, ClassificationID, *structure, records);
    if (records.Count() == 0)
        return false;
    // One record was added, so the first entry is the main layer, and its sub-layers hang below it
    // in SubSchichten. The references point into records, which must live until the results are
    // copied.
    const TSVO_QMSchicht& main = *records.Item(0);
    main.MSchicht->GetClassSign(*this, structure, Result.MainSign);
    Result.Records.append(resultRecord(*this, *main.MSchicht));
    for (const std::unique_ptr<TSVO_QSSchicht>& sub : main.SubSchichten)
        Result.Records.append(resultRecord(*this, *sub));
    return true;
}
