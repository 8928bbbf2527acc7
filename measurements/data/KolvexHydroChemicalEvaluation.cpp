/*
 * Holds one process-wide pointer through which callers reach the evaluation implemented elsewhere.
 */
#include "measurements/data/KolvexHydroChemicalEvaluation.h"

#include "measurements/TK_MesdataInvidList.h"

namespace {
IKolvexHydroChemicalEvaluation* gEvaluation = nullptr;
} // namespace

IKolvexHydroChemicalEvaluation* KolvexHydroChemicalEvaluation()
{
    return gEvaluation;
}

IKolvexHydroChemicalEvaluation* InstallKolvexHydroChemicalEvaluation(IKolvexHydroChemicalEvaluation* Evaluation)
{
    // Returning the former pointer lets a caller restore it later; passing null uninstalls.
    IKolvexHydroChemicalEvaluation* previous = gEvaluation;
    gEvaluation = Evaluation;
    return previous;
}

bool IKolvexHydroChemicalEvaluation::DiagramValues(TK_Kolvex&, TKHydroChemDiagram, const TKClass_FieldDefs&,
                                                   const TKClass_Record&, THydroChemDiagramPoints& Points) const
{
    // Resets the result, so no points of an earlier call remain.
    Points = {};
    return false;
}
