#pragma once

#include <QtCore/QtGlobal>

#include <array>

class TK_Kolvex;
class TKClass_FieldDefs;
class TKClass_Record;
class TStringList;
enum TKHydroChemDiagram : quint8;

// The points one record gives in a hydrochemical diagram, in chart coordinates: Piper the cation,
// anion and diamond points, Durov the cation, anion and square points, the formation diagram one.
struct THydroChemDiagramPoints {
    qint32 Count = 0;
    std::array<double, 3> X{};
    std::array<double, 3> Y{};
};

// The hydrochemical evaluation of measurement records as the macro parser and the chart-series
// builders ask for it. The charts library implements it and installs it at start; until then the
// ion balance cannot be calculated and the diagrams get no points.
class IKolvexHydroChemicalEvaluation {
public:
    // The ion balance of a water analysis record (PVR_GetIonenBilanz): reads the record over its
    // field definitions and evaluates it in mode APModus, writing the protocol into AProtokoll
    // when one is given. AIBValue receives the ion-balance error in percent; false when it
    // cannot be computed.
    virtual bool PVR_GetIonenBilanz(const TKClass_FieldDefs& AFieldDefs, const TKClass_Record& ARecord,
                                    TStringList* AProtokoll, double& AIBValue, quint8 APModus) const = 0;
    // The diagram path of a diagram's parameter list (the charts' TKClass_DiagParams, not owned):
    // the list takes its values from the record, runs the diagram's calculation, which writes
    // its protocol into the list, and gives the record's points. False when the record draws no
    // point (the evaluation is not possible, or a sum in the diagram's formulas is zero); none
    // here.
    virtual bool DiagramValues(TK_Kolvex& DiagParams, TKHydroChemDiagram Diagram, const TKClass_FieldDefs& FieldDefs,
                               const TKClass_Record& Record, THydroChemDiagramPoints& Points) const;

protected:
    ~IKolvexHydroChemicalEvaluation() = default;
};

// The installed evaluation (not owned), none before; Install returns the previous one.
IKolvexHydroChemicalEvaluation* KolvexHydroChemicalEvaluation();
IKolvexHydroChemicalEvaluation* InstallKolvexHydroChemicalEvaluation(IKolvexHydroChemicalEvaluation* Evaluation);
