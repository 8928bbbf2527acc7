#pragma once

#include <QtCore/QtGlobal>

class TKClass_FieldDefs;
class TKClass_Record;
class TStringList;

// The hydrochemical evaluation of measurement records as the macro parser asks for it. The
// charts library implements it and installs it at start; until then the ion balance cannot be
// calculated.
class IKolvexHydroChemicalEvaluation {
public:
    // The ion balance of a water analysis record (PVR_GetIonenBilanz): reads the record over its
    // field definitions and evaluates it in mode APModus, writing the protocol into AProtokoll
    // when one is given. AIBValue receives the ion-balance error in percent; false when it
    // cannot be computed.
    virtual bool PVR_GetIonenBilanz(const TKClass_FieldDefs& AFieldDefs, const TKClass_Record& ARecord,
                                    TStringList* AProtokoll, double& AIBValue, quint8 APModus) const = 0;

protected:
    ~IKolvexHydroChemicalEvaluation() = default;
};

// The installed evaluation (not owned), none before; Install returns the previous one.
IKolvexHydroChemicalEvaluation* KolvexHydroChemicalEvaluation();
IKolvexHydroChemicalEvaluation* InstallKolvexHydroChemicalEvaluation(IKolvexHydroChemicalEvaluation* Evaluation);
