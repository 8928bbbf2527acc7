/*
 * Finds an object's enclosing ground model, action or run by class id and asks the owner what the
 * analyses need to know.
 */
#include "foundation/PendraAnalysesOwner.h"

#include "foundation/PendraLinkIDs.h"

TK_Kolvex* PendraEnclosingGroundMass(const TK_Kolvex& object)
{
    return object.GetParentClass(PendraOGroundMassClassID);
}

TK_Kolvex* PendraEnclosingAction(const TK_Kolvex& object)
{
    return object.GetParentClass(PendraActionClassID);
}

TK_Kolvex* PendraEnclosingRun(const TK_Kolvex& object)
{
    return object.GetParentClass(PendraOAnalyseExecuteClassID);
}

IPendraAnalysesOwner* PendraAnalysesOwner(TK_Kolvex* owner)
{
    // This cast crosses from TK_Kolvex to an unrelated base; null stays null.
    return dynamic_cast<IPendraAnalysesOwner*>(owner);
}

bool PendraOwnerIsGenerator(TK_Kolvex* owner)
{
    const IPendraAnalysesOwner* answers = PendraAnalysesOwner(owner);
    return answers && answers->IsGenerator();
}
