/*
 * Reads and combines the results that a classification run leaves in its work records. The
 * fulfilled entries of CalcLay decide which definition a record stands for, and the three result
 * getters bring a layer, a packet or a sequence into one common form. Such results are appended to
 * GenDetails of a merged record, whose own uniqueness is then derived from them. The containers at
 * the end own their records through unique pointers and hand them on by moving.
 */
#include "queries/layer/TK_SVQ_WorkRecords.h"

#include "core/model/TK_KolvexCollection.h"
#include "queries/layer/TK_SVQ_LayerQuery.h"

#include <algorithm>
#include <iterator>

qsizetype TSVQ_CalculatedLayers::TrueCount() const
{
    return std::count_if(CalculatedLayers.begin(), CalculatedLayers.end(),
                         [](const TSVQ_CalculatedSingleLayer& Entry) { return Entry.LayerTrue; });
}

void TSVQ_CalculatedLayers::Clear()
{
    TrueClausels.clear();
    CalculatedLayers.clear();
}

bool TSVO_QSSchicht::IsOneTrueLayerIDInList(const TKClass_IDList& IDs) const
{
    return std::any_of(CalcLay.CalculatedLayers.begin(), CalcLay.CalculatedLayers.end(),
                       [&IDs](const TSVQ_CalculatedSingleLayer& Entry) {
                           return Entry.LayerTrue && IDs.HasID(Entry.LayerID);
                       });
}

bool TSVO_QSSchicht::AllTrueLayerIDsInList(const TKClass_IDList& IDs) const
{
    bool someTrue = false;
    for (const TSVQ_CalculatedSingleLayer& entry : CalcLay.CalculatedLayers) {
        if (!entry.LayerTrue)
            continue;
        if (!IDs.HasID(entry.LayerID))
            return false;
        someTrue = true;
    }
    // Stays false when no entry was fulfilled, so an unclassified record doesn't pass as matching
    // the list.
    return someTrue;
}

TKClass_SVQ_Layer* TSVO_QSSchicht::FirstTrueLayer(const TKClass_SVQ_LayerQuery& Query) const
{
    for (const TSVQ_CalculatedSingleLayer& entry : CalcLay.CalculatedLayers) {
        // The search ends at the first fulfilled entry even if the query doesn't know its id;
        // later fulfilled entries are not tried.
        if (entry.LayerTrue)
            return Query.FindLayer(entry.LayerID);
    }
    return nullptr;
}

void TSVO_QSSchicht::GetExecuteResult(TSVO_KLQExecuteResult& Result) const
{
    // These values remain if the loop finds no fulfilled entry; the last true is ExprError and
    // means there is no value.
    Result = {PLayerRecord, HG, LG, 0, true, 0.0, true};
    for (const TSVQ_CalculatedSingleLayer& entry : CalcLay.CalculatedLayers) {
        if (!entry.LayerTrue)
            continue;
        Result.MainID = entry.LayerID;
        // With ids 4 and 9 fulfilled, MainID becomes 4 and Unique false.
        Result.Unique = CalcLay.TrueCount() == 1;
        Result.ExprValue = entry.ExprValue;
        Result.ExprError = entry.ExprErr;
        return;
    }
}

bool TSVO_QSSchicht::SomeDetailNotUnique() const
{
    // Without details this is false, so such a packet counts as unique.
    return std::any_of(GenDetails.begin(), GenDetails.end(),
                       [](const TSVO_KLQExeResult& Detail) { return !Detail.KLQExecuteResult.Unique; });
}

void TSVO_QSSchicht::GetGeneralResult(TSVO_KLQExecuteResult& Result) const
{
    Result = {nullptr, HG, LG, PaketID, !SomeDetailNotUnique(), PaketExprValue, PaketExprError};
}

void TSVO_QSSchicht::GetFolgeResult(TSVO_KLQExecuteResult& Result) const
{
    Result = {nullptr, HG, LG, FolgeID, FolgeID == 0 || !SomeDetailNotUnique(), 0.0, true};
}

void TSVO_QSSchicht::AddExecuteResultToGenDetails(const TSVO_QSSchicht& Other)
{
    TSVO_KLQExeResult detail;
    // The detail is a snapshot: later changes to Other don't reach it, but its PLayerRecord still
    // points to the same layer record.
    Other.GetExecuteResult(detail.KLQExecuteResult);
    GenDetails.push_back(detail);
}

void TSVO_QSSchicht::AddGeneralResultToGenDetails(const TSVO_QSSchicht& Other)
{
    TSVO_KLQExeResult detail;
    Other.GetGeneralResult(detail.KLQExecuteResult);
    GenDetails.push_back(detail);
}

void TSVO_QSSchicht::MoveGenDetails(TSVO_QSSchicht& Other)
{
    // Inserting a vector's own range into itself is not allowed, and the clear below would drop
    // the details.
    if (&Other == this)
        return;
    GenDetails.insert(GenDetails.end(), Other.GenDetails.begin(), Other.GenDetails.end());
    Other.GenDetails.clear();
}

TSVO_QMSchicht::TSVO_QMSchicht()
    : MSchicht(std::make_unique<TSVO_QSSchicht>())
{
}

void TSVO_QMSchicht::SetHGLG(double Top, double Bottom)
{
    MSchicht->HG = Top;
    MSchicht->RangeHG = Top;
    MSchicht->LG = Bottom;
    MSchicht->RangeLG = Bottom;
}

double TSVO_QMSchicht::RangeMaecht() const
{
    return MSchicht->RangeLG - MSchicht->RangeHG;
}

TSVO_QMSchicht* TSVO_QSchichten::Add(std::unique_ptr<TSVO_QMSchicht> Record)
{
    Schichten.push_back(std::move(Record));
    // The record lives on the heap, so this pointer stays valid when the vector grows.
    return Schichten.back().get();
}

void TSVO_QSchichten::AddFrom(TSVO_QSchichten& Other)
{
    if (&Other == this)
        return;
    Schichten.insert(Schichten.end(), std::make_move_iterator(Other.Schichten.begin()),
                     std::make_move_iterator(Other.Schichten.end()));
    // After the move the other list holds only null pointers, which Item would hand out.
    Other.Schichten.clear();
}
