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
    return someTrue;
}

TKClass_SVQ_Layer* TSVO_QSSchicht::FirstTrueLayer(const TKClass_SVQ_LayerQuery& Query) const
{
    for (const TSVQ_CalculatedSingleLayer& entry : CalcLay.CalculatedLayers) {
        if (entry.LayerTrue)
            return Query.FindLayer(entry.LayerID);
    }
    return nullptr;
}

void TSVO_QSSchicht::GetExecuteResult(TSVO_KLQExecuteResult& Result) const
{
    Result = {PLayerRecord, HG, LG, 0, true, 0.0, true};
    for (const TSVQ_CalculatedSingleLayer& entry : CalcLay.CalculatedLayers) {
        if (!entry.LayerTrue)
            continue;
        Result.MainID = entry.LayerID;
        Result.Unique = CalcLay.TrueCount() == 1;
        Result.ExprValue = entry.ExprValue;
        Result.ExprError = entry.ExprErr;
        return;
    }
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
    return Schichten.back().get();
}

void TSVO_QSchichten::AddFrom(TSVO_QSchichten& Other)
{
    if (&Other == this)
        return;
    Schichten.insert(Schichten.end(), std::make_move_iterator(Other.Schichten.begin()),
                     std::make_move_iterator(Other.Schichten.end()));
    Other.Schichten.clear();
}
