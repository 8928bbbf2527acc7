#pragma once

// STORED FORMAT: the parameter list of hydrochemical diagrams. A change needs a round-trip test.
//
// The hydrochemical evaluation of a water analysis: 22 value slots read from a record (or from
// the list's parameters), carbonates derived from alkalinity or carbonate hardness, the check
// of major and minor compounds, the conversion to mmol(eq)/l, the estimate of one missing major
// compound, the hardness check and the ion balance after DVWK 1992.
// Markers: -999 a missing major compound or an impossible result, -99 a carbonate value not
// derived, 1e-5 (mg/l) a missing minor compound.

#include "core/model/TK_Kolvex.h"
#include "graphics/charts/TK_HydroChemDiagrams.h"
#include "graphics/charts/TK_HydroChemProtocol.h"

#include <array>

class TKClass_DiagParam;
class TKClass_FieldDefs;
class TKClass_Record;
class TStringList;

constexpr int kHydroChemSlotCount = 22;

// Slot numbers (1-based, as in the protocol).
enum : int {
    khs_Ca = 1, khs_Mg, khs_Na, khs_K, khs_HCO3, khs_CO3, khs_Cl, khs_SO4,
    khs_Fe, khs_Mn, khs_NH4, khs_NO3, khs_NO2, khs_PO4,
    khs_Residue, khs_PH, khs_MWert, khs_PWert, khs_KH, khs_GH, khs_CSV, khs_LeitF,
};

// One row per parameter ID (slot - 1): display-name message (0 none), the name used without
// one, the default ParameterName.
struct TChartParam {
    qint32 ID;
    quint16 SI_Res;
    const char* SI_Name;
    const char* KolvexParamName;
};
extern const std::array<TChartParam, kHydroChemSlotCount> kChartParams;

// One row per slot: the field the record path reads, whether a unit factor (1) applies, the
// factor from mg/l to mmol(eq)/l (0 for slots without conversion) and the protocol's short name.
struct TFieldLink {
    int Index;
    const char* FName;
    bool UnitFaktor;
    double MmolFactor;
    const char* ShortName;
};
extern const std::array<TFieldLink, kHydroChemSlotCount> kFieldLinks;

// Substitute fields, tried in order when a slot's own field gave exactly 0.
struct TFieldSubst {
    int Index;
    const char* FName;
    double MmolFaktor;
};
extern const std::array<TFieldSubst, 8> kFieldSubsts;

// The evaluation record, slots 1-22 at Param[slot - 1].
struct Datensatz {
    std::array<double, kHydroChemSlotCount> Param{};
    double TDS = -999;
    double Fehler = -999;
    qint32 Durchfuehrbarkeit = 0;
    qint32 Plausibility = 0;

    double& Slot(int slot) { return Param[static_cast<size_t>(slot - 1)]; }
    double Slot(int slot) const { return Param[static_cast<size_t>(slot - 1)]; }
};

// -50 < x < 0 becomes -x, -100 < x < -50 becomes 0; all else stays.
double FixNegativeValue(double x);
// Cation and anion sums (mmol(eq)/l) of converted slots; the cations add 10^-pH when the pH is
// analysed (0 < pH <= 14).
double CationSum(const Datensatz& Daten);
double AnionSum(const Datensatz& Daten);
// Fills the slots from the record (fields of kFieldLinks, then the substitutes).
void ReadAnalysisRecord(Datensatz& Daten, const TKClass_FieldDefs& AFieldDefs, const TKClass_Record& ARecord);
// Evaluates the slots in place; writes the protocol in the mode into List when given. In modes 1
// and 2 IB receives the ion-balance error in percent (-999 when impossible); mode 0 leaves it.
// LogOut, when given, receives the findings of the run.
void EvaluateAnalysis(Datensatz& Daten, TStringList* List, quint8 Mode, double& IB, TDiagramInfoLog* LogOut = nullptr);

// The parameter list of a hydrochemical diagram (class id 361), which carries out the evaluation
// and the diagram computations.
class TKClass_DiagParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DiagParams, TK_Kolvex)
public:
    TKClass_DiagParam* Item(qsizetype index) const;
    // The item with the ID, or none.
    TKClass_DiagParam* FindByID(qint16 id) const;

    // The diagram path: items take their values from the record's fields named by
    // ParameterName, then the slots take the values of the items by ID.
    void SetValuesFromRecord(const TKClass_Record& ADS, const TKClass_FieldDefs& AFieldDefs);
    // The evaluation in mode 0 into the protocol, then, when possible, the diagram values.
    void CalculatePiper();
    void CalculateDurov();
    void CalculateGenese();
    // The record path: reads the record's fields and evaluates in the mode.
    void PVR_GetIonenBilanz(const TKClass_FieldDefs& AFieldDefs, const TKClass_Record& ARecord, TStringList* AProtokoll,
                            double& AIBValue, quint8 APModus);
    void PVR_CheckIonenBilanz(const TKClass_FieldDefs& AFieldDefs, const TKClass_Record& ARecord, TStringList* AProtokoll);

    void ClearProtokoll();
    void AddProtokollHeader(const QString& AValue);
    // The protocol, lines separated by CR LF.
    QString GetProtokoll() const;
    QString Protokoll() const { return GetProtokoll(); }
    const TStringList& ProtokollLines() const { return *FProtokoll; }

    // The data-type prefixes (before the first ":") of the parameter names, each once.
    void GetUsedDatTypes(TStringList& AList) const;
    // ParamValue of the item at the position; NaN past the last item.
    double GetParamValue(qsizetype index) const;
    void SetParamValue(qsizetype, double) {}
    bool GetDurchfuehrbar() const { return FDaten.Durchfuehrbarkeit > 0; }
    bool Durchfuehrbar() const { return GetDurchfuehrbar(); }

    const Datensatz& Daten() const { return FDaten; }
    Datensatz& Daten() { return FDaten; }
    const Piper_Parameter& PiperResults() const { return FPiperResults; }
    const Durov_Parameter& DurovResults() const { return FDurovResults; }
    const Valjasko_Parameter& GeneseResults() const { return FGeneseResults; }

    // "Parameter list".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 132; }
    quint16 ClassChangeMsg() const override { return 203; }
    // No buttons, items of TKClass_DiagParam, change 203, hint 3256, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // Appends an item with the default name for every ID 0 to 21 no item has.
    void AfterInitProperties() override;

protected:
    TKClass_DiagParams() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

private:
    TStringList* FProtokoll = nullptr;
    Datensatz FDaten;
    Piper_Parameter FPiperResults;
    Durov_Parameter FDurovResults;
    Valjasko_Parameter FGeneseResults;
};

// Installs the record path of the evaluation for the macro parser's ion-balance function.
void InstallHydroChemicalEvaluation();
