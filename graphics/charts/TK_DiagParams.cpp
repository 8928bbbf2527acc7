// STORED FORMAT: the parameter list of hydrochemical diagrams. A change needs a round-trip test.
#include "graphics/charts/TK_DiagParams.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/charts/TK_DiagParam.h"
#include "measurements/TK_MesdataInvidList.h"
#include "measurements/data/KolvexHydroChemicalEvaluation.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"

#include <cmath>
#include <limits>

// Evaluates water analyses and supplies the values for Piper, Durov and formation diagrams.
// Analysis values enter a Datensatz either through the configurable field names of the collection
// items (SetValuesFromRecord) or through the fixed field tables (ReadAnalysisRecord).
// EvaluateAnalysis then fills gaps, converts to milliequivalents and checks the ion balance, and
// the Calculate methods go on to the diagram values if the analysis is feasible. The evaluation
// overwrites the Datensatz in place, so it has to be loaded anew before each run.
const std::array<TChartParam, kHydroChemSlotCount> kChartParams = {{
    {0, 0, "Ca", "WAS:CA"},
    {1, 0, "Mg", "WAS:MG"},
    {2, 0, "Na", "WAS:NA"},
    {3, 0, "K", "WAS:K"},
    {4, 0, "HCO3", "WAS:HCO3"},
    {5, 0, "CO3", "WAS:CO3"},
    {6, 0, "Cl", "WAS:CL"},
    {7, 0, "SO4", "WAS:SO4"},
    {8, 0, "Fe", "WAS:FE_G"},
    {9, 0, "Mn", "WAS:MN"},
    {10, 0, "NH4", "WAS:NH4"},
    {11, 0, "NO3", "WAS:NO3"},
    {12, 0, "NO2", "WAS:NO2"},
    {13, 0, "PO4", "WAS:PO4"},
    {14, 3379, "", "WAS:AR"},
    {15, 3380, "", "WAS:PH"},
    {16, 3381, "", "WAS:MWERT"},
    {17, 3382, "", "WAS:PWERT"},
    {18, 3383, "", "WAS:KH"},
    {19, 3384, "", "WAS:GH"},
    {20, 3385, "", "WAS:CSV_MN"},
    {21, 3386, "", "WAS:LEITF"},
}};

// Row slot - 1 must describe that slot, because ShortName and the conversion index the table by
// position. The factors turn slots 1 to 14 into milliequivalents, so 100 of Ca becomes 100 *
// 0.0499 = 4.99. Slots 15 to 22 are not converted and carry 0.
const std::array<TFieldLink, kHydroChemSlotCount> kFieldLinks = {{
    {1, "CA", true, 0.0499, "Ca"},
    {2, "MG", true, 0.0822, "Mg"},
    {3, "NA", true, 0.0435, "Na"},
    {4, "K", true, 0.0256, "K"},
    {5, "HCO3", true, 0.0164, "HCO3"},
    {6, "CO3", true, 0.0333, "CO3"},
    {7, "CL", true, 0.0282, "Cl"},
    {8, "SO4", true, 0.0208, "SO4"},
    {9, "FE_G", true, 0.0358, "Fe"},
    {10, "MN", true, 0.0364, "Mn"},
    {11, "NH4", true, 0.0554, "NH4"},
    {12, "NO3", true, 0.0161, "NO3"},
    {13, "NO2", true, 0.0217, "NO2"},
    {14, "PO4_O", true, 0.0316, "PO4(o)"},
    {15, "AR", false, 0, "Abdampfrückst."},
    {16, "PH", false, 0, "pH"},
    {17, "MWERT", false, 0, "m-Wert"},
    {18, "PWERT", false, 0, "p-Wert"},
    {19, "KH", false, 0, "°KH"},
    {20, "GH", false, 0, "°GH"},
    {21, "CSV_MN", false, 0, "CSV"},
    {22, "LEITF", false, 0, "el. Leitf."},
}};

// Row order is the order of preference: once a substitute has filled a slot, later rows for it are
// skipped. With slot 9 empty, FE_3 is tried before FE_2. An NO3_N of 10 fills slot 12 with 44.29.
const std::array<TFieldSubst, 8> kFieldSubsts = {{
    {9, "FE_3", 1},
    {9, "FE_2", 1},
    {11, "NH4_N", 1.286},
    {12, "NO3_N", 4.429},
    {13, "NO2_N", 3.286},
    {14, "PO4_O_P", 3.067},
    {14, "PO4_G", 1},
    {14, "PO4_G_P", 3.067},
}};

namespace TK_DiagParams_impl {
namespace {

using namespace Qt::StringLiterals;

// Marks a missing major compound and an unavailable result. It lies outside the ranges
// FixNegativeValue changes, so it passes through that function intact.
constexpr double kMissing = -999;
// Compared with the derived carbonates to tell whether a derivation has supplied a value; 0 is a
// valid derived amount.
constexpr double kNotDerived = -99;
// Stands in for a missing minor compound. Being tiny and positive, it can enter the ion sums,
// which kMissing could not.
constexpr double kMissingMinor = 1e-5;
// Used as a relative limit for hydrogen carbonate and as an absolute one for carbonate and the
// hardness comparison.
constexpr double kTolerance = 0.02;
constexpr quint16 kMsgParameterList = 3700;

// A field the table does not have reads as 0, which the evaluation treats as not analysed.
double FieldValue(const TKClass_FieldDefs& defs, const TKClass_Record& record, const QString& name)
{
    const qint32 index = defs.FindFieldIndex(name);
    return index < 0 ? 0.0 : record.GetValueReal(index);
}

QString ShortName(int slot)
{
    return QString::fromUtf8(kFieldLinks[static_cast<size_t>(slot - 1)].ShortName);
}

// A pH of 0 means no measurement here, not an extreme acid.
bool PHAnalysed(double ph)
{
    return ph > 0 && ph <= 14;
}

// One evaluation run with its derived carbonates and findings.
class TEvaluation {
public:
    // Keeps a reference, so the Datensatz must outlive the evaluation and receives its changes.
    explicit TEvaluation(Datensatz& daten)
        : D(daten)
    {
    }

    // The order of the steps is fixed. Derived carbonates must be in place before missing
    // compounds are counted, the count sets the markers that the conversion leaves alone, and the
    // estimate and both checks work on converted amounts.
    void Run(TStringList* list, quint8 mode, double& ib)
    {
        // Recorded before any step changes the slots. A negative entry counts as analysed here; a
        // 0 does not.
        for (int slot = 1; slot <= kHydroChemSlotCount; ++slot)
            Analysed[slot] = slot == khs_PH ? PHAnalysed(D.Slot(slot)) : D.Slot(slot) != 0;
        SubstituteCarbonates();
        CheckMainCompounds();
        ConvertToMilliEquivalents();
        if (D.Durchfuehrbarkeit == 1)
            EstimateMissingMainCompound();
        CheckTotalHardness();
        D.Plausibility = 0;
        if (D.Durchfuehrbarkeit > 0)
            CalcIonBalance();
        // Tested after the estimate, since a failed estimate also lowers the feasibility to 0.
        if (D.Durchfuehrbarkeit == 0) {
            D.Fehler = kMissing;
            D.TDS = kMissing;
        }
        Log.Ionenbilanzfehler = D.Fehler;
        Log.Ionenbilanz_plausi = D.Plausibility == 1;
        if (list) {
            // Taken after the conversion, so the protocol receives the final slot contents, not
            // the amounts read.
            Carbonates.HCO3 = D.Slot(khs_HCO3);
            Carbonates.CO3 = D.Slot(khs_CO3);
            WriteEvaluationProtocol(*list, mode, Log, Carbonates);
        }
        // Other modes leave ib as the caller set it. The error is a fraction in D.Fehler and a
        // percentage in ib: 0.015 becomes 1.5.
        if (mode == 1 || mode == 2)
            ib = D.Fehler == kMissing ? kMissing : D.Fehler * 100;
    }

    const TDiagramInfoLog& Findings() const { return Log; }

private:
    // Derives carbonates from the m and p values, from m alone and from the carbonate hardness,
    // compares them with analysed amounts and then fills the slots that were not analysed.
    void SubstituteCarbonates()
    {
        auto& cells = Log.Karbonat_Subst_Plausi;
        qint32& source = Log.Karbonat_Subst;
        const bool hco3 = Analysed[khs_HCO3];
        const bool co3 = Analysed[khs_CO3];
        if (hco3 || co3)
            source = kcs_Analysed;
        // References into the Datensatz, so the corrected signs are kept there too.
        double& m = D.Slot(khs_MWert);
        double& p = D.Slot(khs_PWert);
        bool fromMP = false;
        if (Analysed[khs_MWert] && Analysed[khs_PWert] && p > 0) {
            m = FixNegativeValue(m);
            p = FixNegativeValue(p);
            // p above m would give a negative carbonate: nothing is derived from the two.
            if (p <= m) {
                fromMP = true;
                if (source != kcs_Analysed)
                    source = kcs_MPValue;
                // With m = 5 and p = 1 this gives (5 - 2) * 61 = 183 hydrogen carbonate and 2 *
                // 30.03 = 60.06 carbonate. At p = m / 2 or above no hydrogen carbonate is left: m
                // = 4 and p = 3 give (4 - 3) * 2 * 30.03 = 60.06 carbonate. At p = m both are 0.
                if (p > 0 && p < m / 2) {
                    Carbonates.HCO3_MP = (m - 2 * p) * 61;
                    Carbonates.CO3_MP = 2 * p * 30.03;
                }
                if (p > 0 && m > 0 && p == m / 2) {
                    Carbonates.HCO3_MP = 0;
                    Carbonates.CO3_MP = 2 * p * 30.03;
                }
                if (p > m / 2) {
                    Carbonates.HCO3_MP = 0;
                    Carbonates.CO3_MP = (m - p) * 2 * 30.03;
                }
                if (p == m) {
                    Carbonates.HCO3_MP = 0;
                    Carbonates.CO3_MP = 0;
                }
            }
        }
        // Used when there is no p value; m = 3 then gives 183.
        const bool fromM = Analysed[khs_MWert] && !Analysed[khs_PWert];
        if (fromM) {
            m = FixNegativeValue(m);
            Carbonates.HCO3_M = m * 61;
            // The comparisons rely on the numeric order of the source codes, so renumbering them
            // changes which source is reported.
            if (source < kcs_MPValue)
                source = kcs_MValue;
        }
        const bool fromKH = Analysed[khs_KH];
        if (fromKH) {
            double& kh = D.Slot(khs_KH);
            kh = FixNegativeValue(kh);
            // A hardness of 10 gives 218. It is derived even if a stronger source exists, because
            // the comparison below uses it.
            Carbonates.HCO3_KH = kh * 21.8;
            if (source < kcs_MValue)
                source = kcs_CarbonateHardness;
        }

        // Copied before the slots are filled, so the comparisons see the analysed amounts.
        const double vHCO3 = D.Slot(khs_HCO3);
        const double vCO3 = D.Slot(khs_CO3);
        // Divides by the analysed hydrogen carbonate, so it may be called just in the branches
        // where hco3 holds and the value is not 0.
        const auto relative = [vHCO3](double derived) { return std::abs((vHCO3 - derived) / vHCO3); };
        // Row 0 of the cells is for both carbonates analysed, row 1 for hydrogen carbonate alone.
        // Columns 0 and 1 compare the two amounts from m and p, column 2 the one from m and column
        // 3 the one from the hardness. An analysed 200 against 198.25 from m = 3.25 deviates by
        // 0.00875 and passes.
        if (hco3 && co3) {
            if (fromMP) {
                cells[0][0] = relative(Carbonates.HCO3_MP) <= kTolerance;
                cells[0][1] = std::abs(vCO3 - Carbonates.CO3_MP) <= kTolerance;
            }
            if (fromM)
                cells[0][2] = relative(Carbonates.HCO3_M) <= kTolerance;
            // The hardness covers both carbonates, so their sum is compared in milliequivalents.
            if (fromKH)
                cells[0][3] = std::abs(0.0164 * vHCO3 + 0.0333 * vCO3 - 0.0164 * Carbonates.HCO3_KH) <= kTolerance;
        } else if (hco3) {
            if (fromMP)
                cells[1][0] = relative(Carbonates.HCO3_MP) <= kTolerance;
            if (fromM)
                cells[1][2] = relative(Carbonates.HCO3_M) <= kTolerance;
            if (fromKH)
                cells[1][3] = relative(Carbonates.HCO3_KH) <= kTolerance;
        }

        // Hardness comes before m alone here, although m ranks higher as a source. With m = 3 and
        // a hardness of 10 the slot gets 218, and the source is switched to the hardness.
        if (!hco3) {
            if (Carbonates.HCO3_MP != kNotDerived) {
                D.Slot(khs_HCO3) = Carbonates.HCO3_MP;
            } else if (Carbonates.HCO3_KH != kNotDerived) {
                D.Slot(khs_HCO3) = Carbonates.HCO3_KH;
                // The protocol names the source actually used.
                if (source != kcs_Analysed)
                    source = kcs_CarbonateHardness;
            } else if (Carbonates.HCO3_M != kNotDerived) {
                D.Slot(khs_HCO3) = Carbonates.HCO3_M;
            }
        }
        // Carbonate can be filled from m and p together; the other two derivations give hydrogen
        // carbonate alone.
        if (!co3 && Carbonates.CO3_MP != kNotDerived)
            D.Slot(khs_CO3) = Carbonates.CO3_MP;
        // Derived amounts now count as analysed, but a derived 0 does not: with p = m / 2 hydrogen
        // carbonate is treated as missing in the next step.
        Analysed[khs_HCO3] = D.Slot(khs_HCO3) > 0;
        Analysed[khs_CO3] = D.Slot(khs_CO3) > 0;
    }

    void CheckMainCompounds()
    {
        // The five full compounds weigh 1 and each alkali 0.5, which makes 6. Potassium missing
        // leaves 5.5, both alkalis or calcium missing leaves 5, and each of these gives grade 1.
        // Calcium and potassium missing leaves 4.5 and grade 0. Carbonate is not counted.
        double count = 6.0;
        for (const int slot : {khs_Ca, khs_Mg, khs_Na, khs_K, khs_HCO3, khs_Cl, khs_SO4}) {
            if (Analysed[slot]) {
                D.Slot(slot) = FixNegativeValue(D.Slot(slot));
            } else {
                // The negative marker is what the conversion skips and the estimate looks for.
                D.Slot(slot) = kMissing;
                Log.fehlend_hauptinhalte = JoinComma(Log.fehlend_hauptinhalte, ShortName(slot));
                count -= slot == khs_Na || slot == khs_K ? 0.5 : 1.0;
            }
        }
        for (int slot = khs_Fe; slot <= khs_PO4; ++slot) {
            if (Analysed[slot]) {
                D.Slot(slot) = FixNegativeValue(D.Slot(slot));
            } else {
                D.Slot(slot) = kMissingMinor;
                Log.fehlend_nebeninhalte = JoinComma(Log.fehlend_nebeninhalte, ShortName(slot));
            }
        }
        // One alkali missing (5.5) is estimated like any single missing major compound.
        if (count < 5)
            D.Durchfuehrbarkeit = 0;
        else if (count < 6)
            D.Durchfuehrbarkeit = 1;
        else
            D.Durchfuehrbarkeit = 2;
        // Logged before the estimate, so the log keeps grade 1 even if the estimate fails and sets
        // the feasibility to 0.
        Log.Hauptinhalte_vollst = D.Durchfuehrbarkeit;
        Log.Nebeninhalte_vollst = Log.fehlend_nebeninhalte.isEmpty();
    }

    void ConvertToMilliEquivalents()
    {
        for (int slot = khs_Ca; slot <= khs_PO4; ++slot) {
            // A scaled marker would no longer equal kMissing, so missing compounds are left out.
            if (D.Slot(slot) != kMissing)
                D.Slot(slot) *= kFieldLinks[static_cast<size_t>(slot - 1)].MmolFactor;
        }
    }

    // Solves the ion balance for the one missing major compound, or for both alkalis together, so
    // that cations and anions become equal.
    void EstimateMissingMainCompound()
    {
        for (int slot = khs_Ca; slot <= khs_SO4; ++slot) {
            if (D.Slot(slot) >= 0)
                continue;
            // The marker has to go before the sums are taken, or -999 would enter them.
            D.Slot(slot) = 0;
            // Sodium then takes the total of both alkalis, and potassium is set to 0 so that the
            // loop does not estimate it again. With anions of 6 and other cations of 4.5, sodium
            // gets 1.5.
            const bool bothAlkalis = slot == khs_Na && !Analysed[khs_K];
            if (bothAlkalis)
                D.Slot(khs_K) = 0;
            // Potassium missing alone is estimated as sodium would be; with sodium it stays 0.
            if (slot <= khs_Na || (slot == khs_K && Analysed[khs_Na]))
                D.Slot(slot) = AnionSum(D) - CationSum(D);
            else if (slot >= khs_HCO3)
                D.Slot(slot) = CationSum(D) - AnionSum(D);
            Log.subst_Hauptinhalt_plausi = true;
            Log.subst_Hauptinhalt_wert = D.Slot(slot);
            Log.substituierter_Hauptinhalt = Analysed[khs_Na] || Analysed[khs_K] ? ShortName(slot) : u"Total alkalis"_s;
            // A negative amount cannot be a concentration: anions of 4 against cations of 4.5
            // would give -0.5. The slot is marked missing again, and Run then reports no balance
            // error or sum.
            if (D.Slot(slot) < 0) {
                D.Slot(slot) = kMissing;
                D.Durchfuehrbarkeit = 0;
                Log.subst_Hauptinhalt_plausi = false;
            }
        }
    }

    void CheckTotalHardness()
    {
        const double ca = D.Slot(khs_Ca);
        const double mg = D.Slot(khs_Mg);
        const double gh = D.Slot(khs_GH);
        if (ca > 0 && mg > 0 && gh > 0) {
            // Calcium and magnesium are in milliequivalents by now, while the hardness slot is
            // unconverted. Amounts of 4 and 1 correspond to 14; a stated hardness of 12 deviates
            // by 2 / 12 = 0.167 and is logged. The finding does not change the feasibility.
            const double d = ((ca + mg) * 2.8 - gh) / gh;
            if (std::abs(d) > 0.05) {
                Log.Gesamthaerte_plausi = false;
                Log.Gesamthaerte_fehler = d;
            }
        }
    }

    void CalcIonBalance()
    {
        // The sum covers the converted slots 1 to 14, so the limits below are in milliequivalents
        // too.
        double tds = 0;
        for (int slot = khs_Ca; slot <= khs_PO4; ++slot)
            tds += D.Slot(slot);
        D.TDS = tds;
        // An estimated compound closes the balance by construction, so an error is computed just
        // for complete analyses.
        if (D.Durchfuehrbarkeit == 2) {
            // Cations of 5.1 and anions of 4.9 give 0.2 / 5 = 0.04, too much for the limit of 0.02
            // at a sum of 10. Cations of 2.04 and anions of 1.96 also give 0.04, which passes
            // because sums below 5 are allowed 0.05.
            D.Fehler = (CationSum(D) - AnionSum(D)) / (0.5 * D.TDS);
            const double limit = D.TDS < 5 ? 0.05 : 0.02;
            D.Plausibility = std::abs(D.Fehler) < limit ? 1 : 0;
        } else {
            D.Plausibility = 0;
            D.Fehler = kMissing;
        }
    }

    Datensatz& D;
    // One entry more than there are slots, since slots are numbered from 1; entry 0 is not used.
    bool Analysed[kHydroChemSlotCount + 1] = {};
    TDiagramInfoLog Log;
    TCarbonateValues Carbonates;
};

// The record path of the evaluation as the macro parser asks for it.
class THydroChemicalEvaluationService final : public IKolvexHydroChemicalEvaluation {
public:
    // Works on a Datensatz of its own, so calls share no state. The result is false and AIBValue
    // -999 for a mode other than 1 or 2 and for an analysis that is not complete.
    bool PVR_GetIonenBilanz(const TKClass_FieldDefs& AFieldDefs, const TKClass_Record& ARecord, TStringList* AProtokoll,
                            double& AIBValue, quint8 APModus) const override
    {
        Datensatz daten;
        ReadAnalysisRecord(daten, AFieldDefs, ARecord);
        double ib = kMissing;
        EvaluateAnalysis(daten, AProtokoll, APModus, ib);
        AIBValue = ib;
        return ib != kMissing;
    }

    bool DiagramValues(TK_Kolvex& DiagParams, TKHydroChemDiagram Diagram, const TKClass_FieldDefs& FieldDefs,
                       const TKClass_Record& Record, THydroChemDiagramPoints& Points) const override
    {
        // Cleared first, so each false return hands back empty points.
        Points = {};
        auto* params = ObjectAs<TKClass_DiagParams>(&DiagParams);
        if (!params)
            return false;
        // Needed for each diagram, as the evaluation overwrites the loaded values.
        params->SetValuesFromRecord(Record, FieldDefs);
        switch (Diagram) {
        case khcd_Piper: {
            params->CalculatePiper();
            const Piper_Parameter& piper = params->PiperResults();
            // An infeasible analysis skips the calculation and leaves the piper results of an
            // earlier record in place, so Computed alone would not be enough. The other two
            // diagrams follow the same rule.
            if (!params->Durchfuehrbar() || !piper.Computed)
                return false;
            Points = {3, {piper.x_Kation, piper.x_Anion, piper.x_Vierstoff},
                      {piper.y_Kation, piper.y_Anion, piper.y_Vierstoff}};
            return true;
        }
        case khcd_Durov: {
            params->CalculateDurov();
            const Durov_Parameter& durov = params->DurovResults();
            if (!params->Durchfuehrbar() || !durov.Computed)
                return false;
            // The square's point lies below the anion point and beside the cation point.
            Points = {3, {durov.x_Kation, durov.x_Anion, durov.x_Anion}, {durov.y_Kation, durov.y_Anion, durov.y_Kation}};
            return true;
        }
        case khcd_Genese: {
            params->CalculateGenese();
            const Valjasko_Parameter& genese = params->GeneseResults();
            if (!params->Durchfuehrbar() || !genese.Computed)
                return false;
            // A formation diagram has a single point; the remaining places are filled with 0.
            Points = {1, {genese.x, 0, 0}, {genese.y, 0, 0}};
            return true;
        }
        }
        return false;
    }
};

} // namespace
} // namespace TK_DiagParams_impl

double FixNegativeValue(double x)
{
    if (x > -100 && x < -50)
        return 0;
    if (x > -50 && x < 0)
        return -x;
    return x;
}

double CationSum(const Datensatz& Daten)
{
    double sum = 0;
    // Listed one by one because the minor slots mix cations and anions. The slots must be
    // converted and free of missing markers for the sum to mean anything.
    for (const int slot : {khs_Ca, khs_Mg, khs_Na, khs_K, khs_Fe, khs_Mn, khs_NH4})
        sum += Daten.Slot(slot);
    const double ph = Daten.Slot(khs_PH);
    // Without the check an unread pH of 0 would add 10^0 = 1 to the cations.
    if (TK_DiagParams_impl::PHAnalysed(ph))
        sum += std::pow(10.0, -ph);
    return sum;
}

double AnionSum(const Datensatz& Daten)
{
    double sum = 0;
    for (const int slot : {khs_HCO3, khs_CO3, khs_Cl, khs_SO4, khs_NO3, khs_NO2, khs_PO4})
        sum += Daten.Slot(slot);
    return sum;
}

// Assigns slots 1 to 22 from the record, so no amount from an earlier record remains, and then
// tries the substitute fields for slots that are still 0.
void ReadAnalysisRecord(Datensatz& Daten, const TKClass_FieldDefs& AFieldDefs, const TKClass_Record& ARecord)
{
    using namespace TK_DiagParams_impl;
    for (const TFieldLink& link : kFieldLinks) {
        // The unit factor of slots 1-14 is 1.
        Daten.Slot(link.Index) = FieldValue(AFieldDefs, ARecord, QString::fromLatin1(link.FName));
    }
    for (const TFieldSubst& subst : kFieldSubsts) {
        if (Daten.Slot(subst.Index) != 0)
            continue;
        const double value = FieldValue(AFieldDefs, ARecord, QString::fromLatin1(subst.FName));
        if (value != 0)
            Daten.Slot(subst.Index) = value * subst.MmolFaktor;
    }
}

// Must run once per loaded Daten, since a second run would convert the amounts again. A null List
// suppresses the protocol and a null LogOut the findings.
void EvaluateAnalysis(Datensatz& Daten, TStringList* List, quint8 Mode, double& IB, TDiagramInfoLog* LogOut)
{
    TK_DiagParams_impl::TEvaluation evaluation(Daten);
    evaluation.Run(List, Mode, IB);
    if (LogOut)
        *LogOut = evaluation.Findings();
}

// ---------------------------------------------------------------------------------------------

void TKClass_DiagParams::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_DiagParam>());
}

void TKClass_DiagParams::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // The list is a raw owning pointer, so a second initialisation must not allocate over it.
    if (!FProtokoll)
        FProtokoll = new TStringList;
    FDaten = Datensatz();
    FPiperResults = Piper_Parameter();
    FDurovResults = Durov_Parameter();
    FGeneseResults = Valjasko_Parameter();
}

void TKClass_DiagParams::FreeRuntimeFields()
{
    delete FProtokoll;
    // Set to null so that a later InitRuntimeFields creates a new list.
    FProtokoll = nullptr;
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_DiagParams::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    // Adds the slots the loaded collection lacks and leaves existing items with their own field
    // names. It follows the base class call, so a collection without items receives all 22.
    for (const TChartParam& row : kChartParams) {
        if (FindByID(static_cast<qint16>(row.ID)))
            continue;
        auto* item = static_cast<TKClass_DiagParam*>(AddClassToCollection(ClassOf<TKClass_DiagParam>()));
        item->SetID(static_cast<qint16>(row.ID));
        item->SetParameterName(QString::fromLatin1(row.KolvexParamName));
    }
}

TKClass_DiagParam* TKClass_DiagParams::Item(qsizetype index) const
{
    return ObjectAs<TKClass_DiagParam>(CollectionItemClass(index));
}

// With duplicate IDs the first item in the collection wins.
TKClass_DiagParam* TKClass_DiagParams::FindByID(qint16 id) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_DiagParam* item = Item(i);
        if (item && item->ID() == id)
            return item;
    }
    return nullptr;
}

void TKClass_DiagParams::SetValuesFromRecord(const TKClass_Record& ADS, const TKClass_FieldDefs& AFieldDefs)
{
    // Items are cleared by position because those with an ID outside 0 to 21 are not reached by
    // the next loop.
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_DiagParam* item = Item(i))
            item->ParamValue = 0;
    }
    for (qint16 id = 0; id < kHydroChemSlotCount; ++id) {
        // The full parameter name with its prefix is looked up, and the substitute fields of
        // kFieldSubsts play no part on this path.
        if (TKClass_DiagParam* item = FindByID(id))
            item->ParamValue = TK_DiagParams_impl::FieldValue(AFieldDefs, ADS, item->ParameterName());
    }
    const qsizetype last = std::min<qsizetype>(Count(), kHydroChemSlotCount);
    for (qsizetype i = 0; i < last; ++i) {
        // The loop variable serves as ID, not as position, so the order of the items does not
        // matter. A slot without an item keeps its previous amount.
        if (const TKClass_DiagParam* item = FindByID(static_cast<qint16>(i)))
            FDaten.Param[static_cast<size_t>(i)] = item->ParamValue;
    }
}

// Expects values freshly loaded by SetValuesFromRecord. Mode 0 leaves ib at 0, and it is not used;
// the findings go to the protocol.
void TKClass_DiagParams::CalculatePiper()
{
    double ib = 0;
    EvaluateAnalysis(FDaten, FProtokoll, 0, ib);
    if (Durchfuehrbar())
        CalcPiperValues(FDaten, FPiperResults, *FProtokoll);
}

void TKClass_DiagParams::CalculateDurov()
{
    double ib = 0;
    EvaluateAnalysis(FDaten, FProtokoll, 0, ib);
    // Skipped for an infeasible analysis, which leaves FDurovResults as it was.
    if (Durchfuehrbar())
        CalcDurovValues(FDaten, FDurovResults, *FProtokoll);
}

void TKClass_DiagParams::CalculateGenese()
{
    double ib = 0;
    EvaluateAnalysis(FDaten, FProtokoll, 0, ib);
    if (Durchfuehrbar())
        CalcValjaskoGenesis(FDaten, FGeneseResults, *FProtokoll);
}

void TKClass_DiagParams::PVR_GetIonenBilanz(const TKClass_FieldDefs& AFieldDefs, const TKClass_Record& ARecord,
                                            TStringList* AProtokoll, double& AIBValue, quint8 APModus)
{
    // Overwrites FDaten, so amounts loaded for a diagram are gone afterwards. AIBValue is written
    // in modes 1 and 2.
    ReadAnalysisRecord(FDaten, AFieldDefs, ARecord);
    EvaluateAnalysis(FDaten, AProtokoll, APModus, AIBValue);
}

void TKClass_DiagParams::PVR_CheckIonenBilanz(const TKClass_FieldDefs& AFieldDefs, const TKClass_Record& ARecord,
                                              TStringList* AProtokoll)
{
    double ib = 0;
    // The balance value is dropped; what counts is the text written to AProtokoll.
    PVR_GetIonenBilanz(AFieldDefs, ARecord, AProtokoll, ib, 1);
}

void TKClass_DiagParams::ClearProtokoll()
{
    FProtokoll->Clear();
}

void TKClass_DiagParams::AddProtokollHeader(const QString& AValue)
{
    FProtokoll->Add(AValue);
}

QString TKClass_DiagParams::GetProtokoll() const
{
    QString text;
    for (qsizetype i = 0; i < FProtokoll->Count(); ++i) {
        // The separator goes between lines, so the text does not end with a line break.
        if (i > 0)
            text += QStringLiteral("\r\n");
        text += FProtokoll->Strings(i);
    }
    return text;
}

void TKClass_DiagParams::GetUsedDatTypes(TStringList& AList) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_DiagParam* item = Item(i);
        if (!item)
            continue;
        // "WAS:CA" contributes "WAS". Names without a colon or with nothing before it are skipped,
        // and a prefix already in the list is not added twice.
        const QString name = item->ParameterName();
        const qsizetype colon = name.indexOf(u':');
        if (colon < 0)
            continue;
        QString prefix = name.left(colon);
        while (!prefix.isEmpty() && prefix.back().isSpace())
            prefix.chop(1);
        if (!prefix.isEmpty() && AList.IndexOf(prefix) < 0)
            AList.Add(prefix);
    }
}

double TKClass_DiagParams::GetParamValue(qsizetype index) const
{
    // The index is the position in the collection, not the ID. An invalid one gives NaN, which has
    // to be tested with isnan because it compares unequal to itself.
    const TKClass_DiagParam* item = index >= 0 && index < Count() ? Item(index) : nullptr;
    return item ? item->ParamValue : std::numeric_limits<double>::quiet_NaN();
}

QString TKClass_DiagParams::UserClassName() const
{
    return MessageText(TK_DiagParams_impl::kMsgParameterList);
}

void TKClass_DiagParams::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = tcfb_hidebuttons;
    options.CollectionClass = ClassOf<TKClass_DiagParam>();
    options.PropsMsg = 203;
    options.HintRes = 3256;
    // No minimum is needed, since AfterInitProperties restores missing parameters.
    options.MinItemCount = 0;
}

void InstallHydroChemicalEvaluation()
{
    // Static, because the installed pointer has to stay valid after this function returns.
    // Repeated calls install the same object.
    static TK_DiagParams_impl::THydroChemicalEvaluationService service;
    InstallKolvexHydroChemicalEvaluation(&service);
}
