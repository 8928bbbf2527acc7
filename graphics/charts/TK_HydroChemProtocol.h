#pragma once

// The protocol of a hydrochemical evaluation: the findings of one run written as full sentences
// (mode 0, diagrams), one line per finding with a heading (mode 1, the measurement editor) or a
// two-line summary (mode 2). The texts are shown to users as they stand.

#include <QtCore/QString>
#include <QtCore/QtGlobal>

class TStringList;

// Carbonate sources of an evaluation.
enum : qint32 {
    kcs_None = 0,
    kcs_CarbonateHardness = 1,
    kcs_MValue = 2,
    kcs_MPValue = 3,
    kcs_Analysed = 4,
};

// The findings of one evaluation run, handed to the protocol writer.
struct TDiagramInfoLog {
    qint32 Hauptinhalte_vollst = 0;      // 0 evaluation impossible, 1 one estimated, 2 complete
    bool Nebeninhalte_vollst = true;
    QString fehlend_hauptinhalte;         // missing major compounds, joined with ", "
    QString fehlend_nebeninhalte;         // missing minor compounds, joined with ", "
    qint32 Karbonat_Subst = kcs_None;
    QString substituierter_Hauptinhalt;   // symbol of the estimated compound or "Total alkalis"
    bool subst_Hauptinhalt_plausi = false;
    double subst_Hauptinhalt_wert = 0;    // mmol(eq)/l
    double Ionenbilanzfehler = -999;
    bool Ionenbilanz_plausi = false;
    // Rows 1-3, columns 1-4 at [row - 1][column - 1]: false where two carbonate values disagree.
    bool Karbonat_Subst_Plausi[3][4] = {{true, true, true, true}, {true, true, true, true}, {true, true, true, true}};
    bool Gesamthaerte_plausi = true;
    double Gesamthaerte_fehler = 0;       // relative deviation of the total hardness
};

// The bicarbonate and carbonate values an evaluation derived (mg/l, -99 when not derived) and the
// evaluated bicarbonate and carbonate (mmol(eq)/l).
struct TCarbonateValues {
    double HCO3_MP = -99;
    double HCO3_M = -99;
    double HCO3_KH = -99;
    double CO3_MP = -99;
    double HCO3 = 0;
    double CO3 = 0;
};

// Replaces the list's content with the protocol of the run in the mode (0, 1 or 2).
void WriteEvaluationProtocol(TStringList& List, quint8 Mode, const TDiagramInfoLog& Log, const TCarbonateValues& Carbonates);

// The lines the formation diagram appends after the evaluation protocol.
namespace HydroChemTexts {
// By water type 1 to 4.
QString WaterTypeLine(qint32 Typ);
// "* Genese-Typ nach Rechlin : " and the genesis numbers, or the line for no genesis type.
QString GenesisLine(const QString& GenesisNumbers);
QString InterpretationLine(bool Certain);
} // namespace HydroChemTexts
