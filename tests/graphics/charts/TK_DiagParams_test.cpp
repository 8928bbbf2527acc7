/*
 * Checks the hydrochemical evaluation at three levels: the reading of a record into slots, the
 * evaluation of one analysis, and its use through the parameter list and the macro parser. Most
 * tests build a record with RecordOf (values by field name) or AnalysisOf (values by slot in
 * mmol(eq)/l), pass it to Evaluate and compare the slots, the codes and the log that come back.
 * Slots count from 1 while item IDs and kFieldLinks count from 0, so slot 9 is the item with ID 8.
 * The value -999 marks something missing or not calculated and is compared unscaled.
 */
#include "graphics/charts/TK_DiagParams.h"

#include "config/KolvexStartupSteps.h"
#include "core/collections/TStringList.h"
#include "graphics/charts/GraphicsChartsStart.h"
#include "graphics/charts/TK_DiagParam.h"
#include "graphics/charts/TK_HydroChemDiagrams.h"
#include "measurements/data/KolvexHydroChemicalEvaluation.h"
#include "measurements/data/TK_MacroParser.h"
#include "measurements/TK_CalcFormula.h"
#include "tests/graphics/charts/HydroChem_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TK_DiagParams_test {
namespace {

using namespace Qt::StringLiterals;

using HydroChemEvaluationTest = HydroChemFixture;

// Each slot as the evaluation reads and names it.
TEST_F(HydroChemEvaluationTest, EverySlotReadsItsFieldAndCarriesItsNamesAndFactor)
{
    // Field is the name in the analysis record, DefaultName the parameter name a new item starts
    // with. The two differ in slot 14, which reads PO4_O but is named WAS:PO4.
    struct Row {
        int Slot;
        const char* Field;
        const char* DefaultName;
        const char* DisplayName;
        double Factor;
        const char* ShortName;
    };
    // The factor turns mg/l into mmol(eq)/l: 40 mg/l of calcium times 0.0499 gives 1.996. Slots 15
    // to 22 are not ion concentrations to be converted and carry the factor 0.
    const Row rows[] = {
        {1, "CA", "WAS:CA", "Ca", 0.0499, "Ca"},
        {2, "MG", "WAS:MG", "Mg", 0.0822, "Mg"},
        {3, "NA", "WAS:NA", "Na", 0.0435, "Na"},
        {4, "K", "WAS:K", "K", 0.0256, "K"},
        {5, "HCO3", "WAS:HCO3", "HCO3", 0.0164, "HCO3"},
        {6, "CO3", "WAS:CO3", "CO3", 0.0333, "CO3"},
        {7, "CL", "WAS:CL", "Cl", 0.0282, "Cl"},
        {8, "SO4", "WAS:SO4", "SO4", 0.0208, "SO4"},
        {9, "FE_G", "WAS:FE_G", "Fe", 0.0358, "Fe"},
        {10, "MN", "WAS:MN", "Mn", 0.0364, "Mn"},
        {11, "NH4", "WAS:NH4", "NH4", 0.0554, "NH4"},
        {12, "NO3", "WAS:NO3", "NO3", 0.0161, "NO3"},
        {13, "NO2", "WAS:NO2", "NO2", 0.0217, "NO2"},
        {14, "PO4_O", "WAS:PO4", "PO4", 0.0316, "PO4(o)"},
        {15, "AR", "WAS:AR", "Rresidue", 0, "Abdampfrückst."},
        {16, "PH", "WAS:PH", "pH-value", 0, "pH"},
        {17, "MWERT", "WAS:MWERT", "m-value", 0, "m-Wert"},
        {18, "PWERT", "WAS:PWERT", "p-value", 0, "p-Wert"},
        {19, "KH", "WAS:KH", "Carbonate hardness", 0, "°KH"},
        {20, "GH", "WAS:GH", "Total hardness", 0, "°GH"},
        {21, "CSV_MN", "WAS:CSV_MN", "Chemical oxygen requirement", 0, "CSV"},
        {22, "LEITF", "WAS:LEITF", "Electrical conductivity", 0, "el. Leitf."},
    };
    TKOwned<TKClass_DiagParams> params = TK_Kolvex::CreateRoot<TKClass_DiagParams>();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Slot);
        // Comparing link.Index with the slot guards the order of the table: an entry inserted in
        // the wrong place would shift the later ones away from their slots.
        const TFieldLink& link = kFieldLinks[static_cast<size_t>(row.Slot - 1)];
        EXPECT_EQ(link.Index, row.Slot);
        EXPECT_STREQ(link.FName, row.Field);
        EXPECT_EQ(link.UnitFaktor, row.Slot <= 14);
        EXPECT_DOUBLE_EQ(link.MmolFactor, row.Factor);
        // Short names such as "°KH" hold characters outside ASCII, so both sides are decoded as
        // UTF-8, unlike the Latin-1 names below.
        EXPECT_EQ(QString::fromUtf8(link.ShortName), QString::fromUtf8(row.ShortName));
        const TKClass_DiagParam* item = params->FindByID(static_cast<qint16>(row.Slot - 1));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ParameterName(), QString::fromLatin1(row.DefaultName));
        EXPECT_EQ(item->UserClassName(), QString::fromLatin1(row.DisplayName));

        // The record path reads the slot from its field and nothing else.
        TKOwned<TKClass_Record> record = RecordOf({{QString::fromLatin1(row.Field), 7.25}});
        Datensatz daten;
        // The slots start at 3 so that one the reading leaves untouched shows up. Filled with CA =
        // 7.25, slot 1 has to be 7.25 and the other 21 have to be 0, not 3.
        daten.Param.fill(3);
        ReadAnalysisRecord(daten, *Fields, *record);
        for (int slot = 1; slot <= kHydroChemSlotCount; ++slot)
            EXPECT_DOUBLE_EQ(daten.Slot(slot), slot == row.Slot ? 7.25 : 0) << slot;
    }
}

// A slot that is exactly 0 takes the first non-zero substitute, times its factor.
TEST_F(HydroChemEvaluationTest, ZeroSlotsTakeTheirSubstitutesInOrder)
{
    // Values holds the fields present in the record. Expected is the slot right after reading,
    // before any conversion to mmol(eq)/l.
    struct Case {
        int Slot;
        QMap<QString, double> Values;
        double Expected;
    };
    // The third PO4 row from the top of its group shows the factor belongs to the substitute:
    // PO4_G_P = 9 gives 27.603, while PO4_G = 7 is taken as it is. With PO4_O_P = 2 present, 6.134
    // wins although both later substitutes are larger. The last row checks that an iron substitute
    // does not reach manganese.
    const Case cases[] = {
        {9, {{u"FE_3"_s, 2}, {u"FE_2"_s, 5}}, 2},
        {9, {{u"FE_2"_s, 5}}, 5},
        {9, {{u"FE_G"_s, 1}, {u"FE_3"_s, 2}}, 1},
        {11, {{u"NH4_N"_s, 2}}, 2 * 1.286},
        {12, {{u"NO3_N"_s, 2}}, 2 * 4.429},
        {13, {{u"NO2_N"_s, 2}}, 2 * 3.286},
        {14, {{u"PO4_O_P"_s, 2}, {u"PO4_G"_s, 7}, {u"PO4_G_P"_s, 9}}, 2 * 3.067},
        {14, {{u"PO4_G"_s, 7}, {u"PO4_G_P"_s, 9}}, 7},
        {14, {{u"PO4_G_P"_s, 9}}, 9 * 3.067},
        {14, {{u"PO4_O"_s, 0.5}, {u"PO4_G"_s, 7}}, 0.5},
        {10, {{u"FE_3"_s, 2}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Slot);
        TKOwned<TKClass_Record> record = RecordOf(c.Values);
        Datensatz daten;
        ReadAnalysisRecord(daten, *Fields, *record);
        EXPECT_DOUBLE_EQ(daten.Slot(c.Slot), c.Expected);
    }
    // The diagram path reads no substitute.
    TKOwned<TKClass_DiagParams> params = TK_Kolvex::CreateRoot<TKClass_DiagParams>();
    // ID 8 is slot 9, iron. The item gets the bare field name, because its default WAS:FE_G is not
    // the name the analysis record uses.
    params->FindByID(8)->SetParameterName(u"FE_G"_s);
    params->SetValuesFromRecord(*RecordOf({{u"FE_3"_s, 2}}), *Fields);
    // The same record, FE_3 = 2 without FE_G, gives 2 through ReadAnalysisRecord in the first case
    // above.
    EXPECT_EQ(params->Daten().Slot(khs_Fe), 0);
}

// Negative values fall into bands. Above -50 the sign is dropped, so -49.9 becomes 49.9; between
// -50 and -100 the result is 0, as for -60 and -99.9. The bounds -50 and -100 themselves are kept,
// as is -999, so the missing marker survives.
TEST(HydroChemFixNegativeValue, BelowLimitValuesAreUsedAndMarkersKept)
{
    const std::pair<double, double> cases[] = {{-0.5, 0.5}, {-49.9, 49.9}, {-50, -50}, {-60, 0},  {-99.9, 0},
                                               {-100, -100}, {-999, -999}, {0, 0},       {3.2, 3.2}};
    for (const auto& [in, out] : cases)
        EXPECT_DOUBLE_EQ(FixNegativeValue(in), out) << in;
}

// Below-limit values of analysed compounds and of m, p and KH are used by their limit; carbonate
// keeps its value.
TEST_F(HydroChemEvaluationTest, BelowLimitValuesEnterTheEvaluation)
{
    // Calcium -0.5 is read as 0.5 and becomes 0.02495 mmol(eq)/l; magnesium -60 lies in the band
    // that gives 0. Bicarbonate is left out of the record so that it has to come from KH.
    const TResult r = Evaluate(*RecordOf({{u"CA"_s, -0.5}, {u"MG"_s, -60}, {u"FE_G"_s, -2}, {u"CO3"_s, -5}, {u"KH"_s, -3}, {u"NA"_s, -999}}), 0);
    EXPECT_DOUBLE_EQ(r.Daten.Slot(khs_Ca), 0.5 * 0.0499);
    EXPECT_EQ(r.Daten.Slot(khs_Mg), 0);
    EXPECT_DOUBLE_EQ(r.Daten.Slot(khs_Fe), 2 * 0.0358);
    EXPECT_DOUBLE_EQ(r.Daten.Slot(khs_CO3), -5 * 0.0333);
    // KH has no conversion factor, so its slot holds the 3 degrees themselves.
    EXPECT_DOUBLE_EQ(r.Daten.Slot(khs_KH), 3);
    // Bicarbonate from the hardness limit: 3 x 21.8 mg/l.
    EXPECT_DOUBLE_EQ(r.Daten.Slot(khs_HCO3), 3 * 21.8 * 0.0164);
    // -999 read from a record stays the missing marker and is not converted.
    EXPECT_EQ(r.Daten.Slot(khs_Na), -999);
    // K, Cl and SO4 have no value in the record. Magnesium also ends at 0 but was given as below a
    // limit, so it is not listed, and bicarbonate has been derived from the hardness.
    EXPECT_EQ(r.Log.fehlend_hauptinhalte, u"K, Cl, SO4"_s);
}

// Analyses in mmol(eq)/l and what the evaluation makes of them.
TEST_F(HydroChemEvaluationTest, AnalysesGiveTheirFeasibilityBalanceAndEstimate)
{
    // Change is applied to the complete analysis. Durchfuehrbarkeit is 2 for a complete analysis,
    // 1 when a gap was closed by an estimate and 0 when no evaluation was possible. Sodium and
    // potassium together count as one gap; sodium and calcium are two.
    struct Case {
        const char* Name;
        QMap<int, double> Change;   // slot -> value; -1 removes the slot
        qint32 Durchfuehrbarkeit;
        qint32 Plausibility;
        int EstimatedSlot;          // 0 none
        double Estimate;
        const char* Missing;
    };
    // Complete(): cations 2.1 + 1 + 1.5 + 0.5 + 0.03, anions 3 + 1 + 1 + 0.03.
    const Case cases[] = {
        {"complete", {}, 2, 1, 0, 0, ""},
        {"calcium", {{khs_Ca, -1}}, 1, 0, khs_Ca, 5.03 - 3.03, "Ca"},
        {"magnesium", {{khs_Mg, -1}}, 1, 0, khs_Mg, 5.03 - 4.13, "Mg"},
        {"sodium alone", {{khs_Na, -1}}, 1, 0, khs_Na, 5.03 - 3.63, "Na"},
        {"potassium alone", {{khs_K, -1}}, 1, 0, khs_K, 5.03 - 4.63, "K"},
        {"both alkalis", {{khs_Na, -1}, {khs_K, -1}}, 1, 0, khs_Na, 5.03 - 3.13, "Na, K"},
        {"bicarbonate", {{khs_HCO3, -1}}, 1, 0, khs_HCO3, 5.13 - 2.03, "HCO3"},
        {"chloride", {{khs_Cl, -1}}, 1, 0, khs_Cl, 5.13 - 4.03, "Cl"},
        {"sulphate", {{khs_SO4, -1}}, 1, 0, khs_SO4, 5.13 - 4.03, "SO4"},
        {"two missing", {{khs_Ca, -1}, {khs_Cl, -1}}, 0, 0, 0, 0, "Ca, Cl"},
        {"sodium and calcium", {{khs_Ca, -1}, {khs_Na, -1}}, 0, 0, 0, 0, "Ca, Na"},
        {"negative estimate", {{khs_Ca, -1}, {khs_Mg, 4}}, 0, 0, 0, 0, "Ca"},
        {"implausible", {{khs_Ca, 3}}, 2, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QMap<int, double> slots = Complete();
        for (auto it = c.Change.begin(); it != c.Change.end(); ++it) {
            if (it.value() < 0)
                slots.remove(it.key());
            else
                slots.insert(it.key(), it.value());
        }
        // Modes 1 and 2 have to agree on everything checked here, so both run over the same
        // expectations.
        for (const quint8 mode : {1, 2}) {
            const TResult r = Evaluate(*AnalysisOf(slots), mode);
            EXPECT_EQ(r.Daten.Durchfuehrbarkeit, c.Durchfuehrbarkeit);
            EXPECT_EQ(r.Daten.Plausibility, c.Plausibility);
            EXPECT_EQ(r.Log.fehlend_hauptinhalte, QString::fromLatin1(c.Missing));
            // The source stays kcs_None when bicarbonate is missing, even where the balance
            // supplies an estimate for it: an estimate is not a derivation from m, p or KH.
            EXPECT_EQ(r.Log.Karbonat_Subst, slots.contains(khs_HCO3) ? kcs_Analysed : kcs_None);
            if (c.Durchfuehrbarkeit == 2) {
                // For the complete analysis the sums are 5.13 and 5.03: TDS 10.16, error 0.1 /
                // 5.08 = 0.0197, and IB the same in percent. With calcium raised to 3 the error is
                // 1 / 5.53, about 18 %, which is why that case is implausible.
                const double c1 = CationSum(r.Daten), a1 = AnionSum(r.Daten);
                EXPECT_NEAR(r.Daten.TDS, c1 + a1, 1e-9);
                EXPECT_NEAR(r.Daten.Fehler, (c1 - a1) / (0.5 * r.Daten.TDS), 1e-12);
                EXPECT_NEAR(r.IB, r.Daten.Fehler * 100, 1e-9);
            } else {
                // An estimate is chosen so that the sums match, so an error worked out from it
                // would be 0 and say nothing. The marker is expected instead.
                EXPECT_EQ(r.Daten.Fehler, -999);
                EXPECT_EQ(r.IB, -999);
            }
            if (c.Durchfuehrbarkeit == 0) {
                EXPECT_EQ(r.Daten.TDS, -999);
            }
            if (c.EstimatedSlot != 0) {
                EXPECT_TRUE(r.Log.subst_Hauptinhalt_plausi);
                // The estimate is the gap between the two sums. Without calcium the cations come
                // to 3.03 against 5.03 anions, which leaves 2; without bicarbonate the anions come
                // to 2.03 against 5.13 cations, which leaves 3.1.
                EXPECT_NEAR(r.Daten.Slot(c.EstimatedSlot), c.Estimate, 1e-6);
                EXPECT_NEAR(r.Log.subst_Hauptinhalt_wert, c.Estimate, 1e-6);
                // The total includes the estimate: twice 5.03 for a missing cation, twice 5.13 for
                // a missing anion. Without it the calcium case would stop at 8.06.
                EXPECT_GT(r.Daten.TDS, 10);
            }
        }
    }
    // Both alkalis: potassium 0 and the estimate named as the total.
    QMap<int, double> alkalis = Complete();
    // Sodium takes the whole gap of 5.03 - 3.13 = 1.9, so potassium has to be 0 or the alkalis
    // would count twice.
    alkalis.remove(khs_Na);
    alkalis.remove(khs_K);
    const TResult both = Evaluate(*AnalysisOf(alkalis));
    EXPECT_EQ(both.Daten.Slot(khs_K), 0);
    EXPECT_EQ(both.Log.substituierter_Hauptinhalt, u"Total alkalis"_s);
    // A failed estimate puts the marker back.
    QMap<int, double> negative = Complete();
    // Magnesium 4 lifts the remaining cations to 6.03, above the 5.03 of the anions. The estimate
    // for calcium would be -1, which is refused.
    negative.remove(khs_Ca);
    negative.insert(khs_Mg, 4);
    const TResult failed = Evaluate(*AnalysisOf(negative));
    EXPECT_EQ(failed.Daten.Slot(khs_Ca), -999);
    EXPECT_FALSE(failed.Log.subst_Hauptinhalt_plausi);
    EXPECT_EQ(failed.Log.Hauptinhalte_vollst, 1);
}

// The limits after DVWK 1992: 5 % below a total of 5 mmol(eq)/l, 2 % from 5 on.
TEST_F(HydroChemEvaluationTest, PlausibilityLimitChangesAtATotalOfFive)
{
    struct Case {
        double TDS;
        double Error;
        qint32 Plausibility;
    };
    // An error of 4.9 % passes at a total of 4.9 and fails at 5.0, so the stricter limit already
    // applies at exactly 5. The other two rows keep the limits from being too wide or too narrow:
    // 1.9 % passes at 5.0, 5.1 % fails at 4.9.
    for (const Case& c : {Case{4.9, 0.049, 1}, Case{5.0, 0.049, 0}, Case{5.0, 0.019, 1}, Case{4.9, 0.051, 0}}) {
        // Cations and anions with C + A = TDS and (C - A) / (TDS / 2) = error; minors analysed,
        // negligible.
        const double cations = c.TDS / 2 + c.Error * c.TDS / 4, anions = c.TDS / 2 - c.Error * c.TDS / 4;
        // For TDS 5 and error 0.019 the sums are 2.52375 and 2.47625; their difference 0.0475 over
        // 2.5 gives 0.019 again. Calcium and bicarbonate take what the fixed amounts of the other
        // main constituents leave over.
        QMap<int, double> slots{{khs_Ca, cations - 1.5}, {khs_Mg, 0.5}, {khs_Na, 0.5}, {khs_K, 0.5},
                                {khs_HCO3, anions - 1}, {khs_Cl, 0.5}, {khs_SO4, 0.5}};
        // The six minor slots add at most 6e-9 to the sums, well inside the tolerance of 1e-6.
        for (int slot = khs_Fe; slot <= khs_PO4; ++slot)
            slots.insert(slot, 1e-9);
        const TResult r = Evaluate(*AnalysisOf(slots));
        SCOPED_TRACE(c.TDS);
        EXPECT_NEAR(r.Daten.TDS, c.TDS, 1e-6);
        EXPECT_NEAR(r.Daten.Fehler, c.Error, 1e-6);
        EXPECT_EQ(r.Daten.Plausibility, c.Plausibility);
    }
}

// Bicarbonate and carbonate from m, p and KH (mg/l before the conversion).
TEST_F(HydroChemEvaluationTest, CarbonatesAreDerivedFromAlkalinityAndHardness)
{
    struct Case {
        const char* Name;
        QMap<QString, double> Values;
        qint32 Source;
        double HCO3;   // mg/l, -999 missing
        double CO3;    // mg/l
    };
    // With m and p, bicarbonate is (m - 2p) x 61 and carbonate 2p x 30.03 while p is at most half
    // of m: m 2 and p 0.5 give 61 and 30.03. Above half, carbonate is 2(m - p) x 30.03 and no
    // bicarbonate is left, which is reported as -999 and not as 0. Alone, m gives m x 61 and KH
    // gives KH x 21.8, so 5 degrees are 109 mg/l.
    const Case cases[] = {
        {"m and p", {{u"MWERT"_s, 2}, {u"PWERT"_s, 0.5}}, kcs_MPValue, 61, 30.03},
        {"p half of m", {{u"MWERT"_s, 2}, {u"PWERT"_s, 1}}, kcs_MPValue, -999, 60.06},
        {"p above half", {{u"MWERT"_s, 2}, {u"PWERT"_s, 1.5}}, kcs_MPValue, -999, 30.03},
        {"p equal to m", {{u"MWERT"_s, 2}, {u"PWERT"_s, 2}}, kcs_MPValue, -999, 0},
        // p above m would give a negative carbonate: nothing is derived from m and p.
        {"p above m", {{u"MWERT"_s, 1}, {u"PWERT"_s, 2}}, kcs_None, -999, 0},
        {"p above m with KH", {{u"MWERT"_s, 1}, {u"PWERT"_s, 2}, {u"KH"_s, 5}}, kcs_CarbonateHardness, 109, 0},
        {"m only", {{u"MWERT"_s, 2}}, kcs_MValue, 122, 0},
        {"negative m", {{u"MWERT"_s, -2}}, kcs_MValue, 122, 0},
        {"KH only", {{u"KH"_s, 5}}, kcs_CarbonateHardness, 109, 0},
        // Bicarbonate takes the hardness value, and the source says so.
        {"m and KH", {{u"MWERT"_s, 2}, {u"KH"_s, 5}}, kcs_CarbonateHardness, 109, 0},
        {"m, p and KH", {{u"MWERT"_s, 2}, {u"PWERT"_s, 0.5}, {u"KH"_s, 5}}, kcs_MPValue, 61, 30.03},
        {"analysed", {{u"HCO3"_s, 100}, {u"MWERT"_s, 2}}, kcs_Analysed, 100, 0},
        {"carbonate analysed", {{u"CO3"_s, 10}, {u"MWERT"_s, 2}}, kcs_Analysed, 122, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QMap<QString, double> values = c.Values;
        values.insert(u"CA"_s, 40);
        const TResult r = Evaluate(*RecordOf(values), 0);
        EXPECT_EQ(r.Log.Karbonat_Subst, c.Source);
        // A missing bicarbonate keeps the marker -999 without the factor, while a missing
        // carbonate is plain 0 and can be scaled on the next line.
        EXPECT_NEAR(r.Daten.Slot(khs_HCO3), c.HCO3 == -999 ? -999 : c.HCO3 * 0.0164, 1e-9);
        EXPECT_NEAR(r.Daten.Slot(khs_CO3), c.CO3 * 0.0333, 1e-9);
    }
}

// Karbonat_Subst_Plausi is a table of checks that start as passed. Row 1 is used when bicarbonate
// and carbonate are both analysed, row 2 when only bicarbonate is. Columns 1 and 2 compare with
// the bicarbonate and the carbonate from m and p, column 3 with m alone, column 4 with KH.
TEST_F(HydroChemEvaluationTest, ContradictingCarbonatesAndHardnessClearTheirChecks)
{
    struct Case {
        const char* Name;
        QMap<QString, double> Values;
        int Row, Column;   // the cleared cell, 0 none
        bool Hardness;
    };
    // From m 2 and p 0.5 follow 61 mg/l of bicarbonate: 70 contradicts that, 61.5 is near enough.
    // An analysed 100 contradicts both the 122 from m = 2 and the 130.8 from KH = 6.
    const Case cases[] = {
        {"bicarbonate against m/p", {{u"HCO3"_s, 70}, {u"MWERT"_s, 2}, {u"PWERT"_s, 0.5}}, 2, 1, true},
        {"bicarbonate agrees with m/p", {{u"HCO3"_s, 61.5}, {u"MWERT"_s, 2}, {u"PWERT"_s, 0.5}}, 0, 0, true},
        {"bicarbonate against m", {{u"HCO3"_s, 100}, {u"MWERT"_s, 2}}, 2, 3, true},
        {"bicarbonate against KH", {{u"HCO3"_s, 100}, {u"KH"_s, 6}}, 2, 4, true},
        {"both against m/p carbonate", {{u"HCO3"_s, 61}, {u"CO3"_s, 40}, {u"MWERT"_s, 2}, {u"PWERT"_s, 0.5}}, 1, 2, true},
        {"both against m", {{u"HCO3"_s, 61}, {u"CO3"_s, 40}, {u"MWERT"_s, 3}}, 1, 3, true},
        {"both against KH", {{u"HCO3"_s, 61}, {u"CO3"_s, 40}, {u"KH"_s, 6}}, 1, 4, true},
        // Ca 2 and Mg 1 mmol(eq)/l are 8.4 degrees of hardness.
        {"hardness agrees", {{u"CA"_s, 2 / 0.0499}, {u"MG"_s, 1 / 0.0822}, {u"GH"_s, 8.4}}, 0, 0, true},
        {"hardness differs", {{u"CA"_s, 2 / 0.0499}, {u"MG"_s, 1 / 0.0822}, {u"GH"_s, 10}}, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TResult r = Evaluate(*RecordOf(c.Values), 0);
        // The loops cover the whole table, so a contradiction that clears a second cell fails too.
        // A case with row 0 matches no cell and expects them all set.
        for (int row = 1; row <= 3; ++row) {
            for (int column = 1; column <= 4; ++column)
                EXPECT_EQ(r.Log.Karbonat_Subst_Plausi[row - 1][column - 1], !(row == c.Row && column == c.Column)) << row << column;
        }
        EXPECT_EQ(r.Log.Gesamthaerte_plausi, c.Hardness);
        if (!c.Hardness) {
            // The error is signed and relative to the hardness given: (8.4 - 10) / 10 = -0.16.
            EXPECT_NEAR(r.Log.Gesamthaerte_fehler, (3 * 2.8 - 10) / 10, 1e-9);
        }
    }
}

// The same parameter list evaluates one record after another; nothing carries over.
TEST_F(HydroChemEvaluationTest, EachRecordIsEvaluatedOnItsOwn)
{
    TKOwned<TKClass_DiagParams> params = TK_Kolvex::CreateRoot<TKClass_DiagParams>();
    QMap<int, double> twoMissing = Complete();
    twoMissing.remove(khs_Ca);
    twoMissing.remove(khs_Mg);
    QMap<int, double> sodium = Complete();
    sodium.remove(khs_Na);
    QMap<int, double> withM = Complete();
    withM.remove(khs_HCO3);
    // The m-value is chosen to replace the removed bicarbonate exactly: about 2.999 x 61 gives
    // 182.9 mg/l, and times 0.0164 the 3 mmol(eq)/l of the complete analysis. The balance is
    // therefore the same in the steps with code 2.
    withM.insert(khs_MWert, 3 / 0.0164 / 61);

    struct Step {
        QMap<int, double> Slots;
        qint32 Durchfuehrbarkeit;
    };
    // The order matters. The hopeless analysis follows a complete one and an estimated one, and
    // complete ones follow hopeless ones, so a slot, code or estimate left behind would change the
    // next result.
    const Step steps[] = {{Complete(), 2}, {twoMissing, 0}, {sodium, 1}, {twoMissing, 0}, {withM, 2}, {Complete(), 2}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        TStringList protocol;
        double ib = 0;
        params->PVR_GetIonenBilanz(*Fields, *AnalysisOf(steps[i].Slots), &protocol, ib, 1);
        EXPECT_EQ(params->Daten().Durchfuehrbarkeit, steps[i].Durchfuehrbarkeit);
        EXPECT_EQ(params->Durchfuehrbar(), steps[i].Durchfuehrbarkeit > 0);
        if (steps[i].Durchfuehrbarkeit == 2) {
            EXPECT_NEAR(ib, 100 * 0.1 / 5.08, 1e-3);
            // Without m the protocol has no carbonate line.
            EXPECT_EQ(protocol.Count(), i == 4 ? 4 : 3);
        }
    }
}

TEST_F(HydroChemEvaluationTest, ParameterListCompletesItsItemsAndAnswersByPosition)
{
    TKOwned<TKClass_DiagParams> params = TK_Kolvex::CreateRoot<TKClass_DiagParams>();
    ASSERT_EQ(params->Count(), kHydroChemSlotCount);
    EXPECT_EQ(params->UserClassName(), u"Parameter list"_s);
    // The blank before the colon is deliberate: the data type has to come out as LAB below. The
    // plain CO3 has no data type and adds none to that list.
    params->Item(0)->SetParameterName(u"LAB :CA"_s);
    params->Item(5)->SetParameterName(u"CO3"_s);

    // A stored list with only some items gets the others when loaded.
    TKOwned<TKClass_DiagParams> partial = TK_Kolvex::CreateRoot<TKClass_DiagParams>();
    // Removing item 0 moves the others up, so the last item, ID 21, is the one that remains.
    while (partial->Count() > 1)
        partial->FreeCollectionItem(partial->Item(0));
    ASSERT_EQ(partial->Item(0)->ID(), 21);
    partial->Item(0)->SetParameterName(u"XYZ:LF"_s);
    // Saving and loading runs the completion: the stored item keeps its changed name and the 21
    // added ones get their defaults.
    TKOwned<TK_Kolvex> loaded = FromRecord(Record(*partial), nullptr, false);
    auto* reloaded = ObjectAs<TKClass_DiagParams>(loaded.get());
    ASSERT_NE(reloaded, nullptr);
    ASSERT_EQ(reloaded->Count(), kHydroChemSlotCount);
    EXPECT_EQ(reloaded->FindByID(21)->ParameterName(), u"XYZ:LF"_s);
    EXPECT_EQ(reloaded->FindByID(0)->ParameterName(), u"WAS:CA"_s);

    TStringList types;
    params->GetUsedDatTypes(types);
    EXPECT_EQ(types.CommaText(), u"LAB,WAS"_s);

    // Values by position; NaN past the last item; the slots take the items by ID.
    Fields->AddField(u"WAS:MG"_s, u"N"_s, 12, 4);
    // The field names repeat the parameter names in full, blank included, because the values are
    // looked up by that name.
    Fields->AddField(u"LAB :CA"_s, u"N"_s, 12, 4);
    params->SetValuesFromRecord(*RecordOf({{u"WAS:MG"_s, 12}, {u"LAB :CA"_s, 40}, {u"CO3"_s, 6}}), *Fields);
    EXPECT_EQ(params->GetParamValue(0), 40);
    EXPECT_EQ(params->GetParamValue(1), 12);
    EXPECT_EQ(params->GetParamValue(5), 6);
    // NaN is unequal to itself, so it needs isnan. Both ends are tried, one past the last item and
    // one before the first.
    EXPECT_TRUE(std::isnan(params->GetParamValue(kHydroChemSlotCount)));
    EXPECT_TRUE(std::isnan(params->GetParamValue(-1)));
    // The slots get the values as read, 40 and not 1.996. Sodium still asks for WAS:NA, which is
    // not among the fields, and gets 0.
    EXPECT_EQ(params->Daten().Slot(khs_Ca), 40);
    EXPECT_EQ(params->Daten().Slot(khs_Mg), 12);
    EXPECT_EQ(params->Daten().Slot(khs_Na), 0);
}

// The macro parser's ion-balance function answers through the installed evaluation.
TEST_F(HydroChemEvaluationTest, RecordFormulaWithTheIonBalanceCalculatesOnceInstalled)
{
    // Taking out the installed evaluation first proves that the startup step puts one in. The
    // previous one is kept and restored at the end, because it is shared by the whole process.
    IKolvexHydroChemicalEvaluation* before = InstallKolvexHydroChemicalEvaluation(nullptr);
    // The library's start installs it among the services.
    TKStartupSteps steps;
    RegisterGraphicsChartsStartupSteps(steps);
    const TKStartupStep* install = nullptr;
    for (const TKStartupStep* step : steps.Steps()) {
        if (step->Name == u"hydrochemical evaluation"_s)
            install = step;
    }
    ASSERT_NE(install, nullptr);
    EXPECT_EQ(install->Position, kstp_Services);
    install->Start();
    ASSERT_NE(KolvexHydroChemicalEvaluation(), nullptr);

    TKOwned<TKClass_Record> record = AnalysisOf(Complete());
    const TResult mode1 = Evaluate(*record, 1);
    TKOwned<TKClass_MacroParser> parser = TK_Kolvex::CreateRoot<TKClass_MacroParser>();
    bool ok = false;
    // The formula is prepared once and then calculated for two records, so the second call also
    // shows that no value is kept from the first.
    parser->InitializeRecordFormula(u"ionbalance() * 2"_s, *Fields, 0);
    // The balance is 1.9685 %, so the formula gives about 3.937. It has to match the evaluation in
    // mode 1.
    EXPECT_NEAR(parser->CalculateRecordFormula(*record, ok), mode1.IB * 2, 1e-9);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(mode1.IB, 100 * 0.1 / 5.08, 1e-3);

    // An analysis that cannot be evaluated gives no value.
    QMap<int, double> twoMissing = Complete();
    twoMissing.remove(khs_Ca);
    twoMissing.remove(khs_Cl);
    // Two missing constituents give code 0. The failure is reported through ok, and the returned
    // number is not looked at.
    parser->CalculateRecordFormula(*AnalysisOf(twoMissing), ok);
    EXPECT_FALSE(ok);
    InstallKolvexHydroChemicalEvaluation(before);
}

} // namespace
} // namespace TK_DiagParams_test
