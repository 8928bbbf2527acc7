// Running an object query: its single queries in list order as a union, or its sequence queries
// as an intersection, and the parameters of a sequence.
#include "queries/object/TK_KQQuery.h"

#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_ProjectObjects.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_KQWhere.h"

bool TKClass_KQQuery::IsExecuted() const
{
    return GetQueryExecuteType() == kqqet_group || FExecuted;
}

bool TKClass_KQQuery::HasParams() const
{
    return GetQueryExecuteType() != kqqet_group && GetQueries()->GetSingleQueries()->HasParams();
}

void TKClass_KQQuery::ExecuteQuery(TPJO_Database& Database, TK_Kolvex* Project, quint8 ParamsSourceOptions)
{
    // A group is never run; it counts as executed.
    if (IsExecuted() || !Database.IsOpen())
        return;
    const TKClass_ProjectParams* project = nullptr;
    if (Project) {
        IKolvexProjectObjects* projects = KolvexProjectObjects();
        if (!projects)
            return;
        project = &projects->ProjectParamsOf(*Project);
    }
    const auto run = [&](TK_Kolvex* Item, TKQ_ParamsSourceOptions Options) {
        auto* single = dynamic_cast<TKClass_KQSingleQuery*>(Item);
        if (!single)
            return;
        if (project)
            single->ExecuteProjekt(Database, *project, Options);
        else
            single->ExecuteDatabase(Database, Options);
        FRecCnt += single->Inserted;
    };
    TKClass_KQQueries* queries = GetQueries();
    TKClass_KQResult* result = GetQueryResult();
    if (queries->ExecuteSequence()) {
        // The first sequence query fills the result, each later one keeps what it finds again.
        if (!CheckSequenceParams(Database, ParamsSourceOptions))
            return;
        result->Clear();
        FRecCnt = 0;
        const TKClass_KQSingleQueries* sequence = queries->GetSequenceQueries();
        for (qsizetype i = 0; i < sequence->Count(); ++i)
            run(sequence->SingleQuery(i), ParamsSourceOptions | KQParamsSourceBit(tsqps_DisableDialog));
        FExecuted = true;
        return;
    }
    // Each single query adds the hits it has and the result has not: the union.
    result->Clear();
    FRecCnt = 0;
    const TKClass_KQSingleQueries* singles = queries->GetSingleQueries();
    for (qsizetype i = 0; i < singles->Count(); ++i)
        run(singles->SingleQuery(i), ParamsSourceOptions);
    FExecuted = true;
    ReSortResultObjects();
    GetNewParams = false;
}

bool TKClass_KQQuery::CheckSequenceParams(TPJO_Database& Database, quint8 ParamsSourceOptions)
{
    TKClass_KQSingleQueries* sequence = GetQueries()->GetSequenceQueries();
    if (GetNewParams) {
        GetNewParams = false;
        return ExecuteSequenceParamsDlg(Database);
    }
    if (ParamsSourceOptions & KQParamsSourceBit(tsqps_DisableDialog)) {
        sequence->ShowSequenceParamDialog(Database, ParamsSourceOptions | KQParamsSourceBit(tsqps_DefaultValue));
        return true;
    }
    if (sequence->Count() > 0 && !sequence->ShowSequenceParamDialog(Database, ParamsSourceOptions))
        return true;
    return ExecuteSequenceParamsDlg(Database);
}

bool TKClass_KQQuery::AskNewParams(TPJO_Database& Database)
{
    // What a parameter dialog may change of a condition, to put back after a cancel.
    struct TParamState {
        TKClass_KQAnd* Condition;
        QString RuntimeParam, FinalCondition, FinalOperator, LastParamValue, LastOperator;
    };
    const TKClass_KQSingleQueries* singles = GetQueries()->GetSingleQueries();
    QList<TParamState> before;
    for (qsizetype i = 0; i < singles->Count(); ++i) {
        if (auto* single = dynamic_cast<TKClass_KQSingleQuery*>(singles->SingleQuery(i))) {
            single->GetWhere()->ForEachCondition([&before](TKClass_KQAnd& condition) {
                if (condition.IsParam())
                    before.append({&condition, condition.RuntimeParam, condition.FinalCondition,
                                   condition.FinalOperator, condition.LastParamValue(), condition.LastOperator()});
            });
        }
    }
    for (qsizetype i = 0; i < singles->Count(); ++i) {
        auto* single = dynamic_cast<TKClass_KQSingleQuery*>(singles->SingleQuery(i));
        if (!single || single->GetQueryType() == kqsqt_UserSQL || !single->GetWhere()->HasParams())
            continue;
        if (!single->GetQueryParamsFromDlg(Database)) {
            for (const TParamState& state : before) {
                state.Condition->RuntimeParam = state.RuntimeParam;
                state.Condition->FinalCondition = state.FinalCondition;
                state.Condition->FinalOperator = state.FinalOperator;
                state.Condition->SetLastParamValue(state.LastParamValue);
                state.Condition->SetLastOperator(state.LastOperator);
            }
            return false;
        }
    }
    return true;
}

bool TKClass_KQQuery::ExecuteSequenceParamsDlg(TPJO_Database& Database)
{
    TKQuerySequenceDialogArguments arguments;
    arguments.Query = this;
    arguments.Database = &Database;
    return ShowKolvexDialog(kdlg_QuerySequence, arguments) == mrOk;
}

void TKClass_KQQuery::ReSortResultObjects()
{
    TKClass_KQResultObjects* objects = GetQueryResult()->GetObjects();
    if (objects->Count() == 0)
        return;
    switch (GetQueries()->GetSortType()) {
    case kqsqs_AscSort:
        objects->SortUp(true);
        break;
    case kqsqs_DescSort:
        objects->SortDown(true);
        break;
    default:
        break;
    }
}
