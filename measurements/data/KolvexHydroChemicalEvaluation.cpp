#include "measurements/data/KolvexHydroChemicalEvaluation.h"

namespace {
IKolvexHydroChemicalEvaluation* gEvaluation = nullptr;
} // namespace

IKolvexHydroChemicalEvaluation* KolvexHydroChemicalEvaluation()
{
    return gEvaluation;
}

IKolvexHydroChemicalEvaluation* InstallKolvexHydroChemicalEvaluation(IKolvexHydroChemicalEvaluation* Evaluation)
{
    IKolvexHydroChemicalEvaluation* previous = gEvaluation;
    gEvaluation = Evaluation;
    return previous;
}
