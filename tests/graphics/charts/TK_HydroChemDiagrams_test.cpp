/*
 * Tests how ion amounts become points in the Piper, Durov and formation diagrams, and which German
 * or English lines explain the result. The first tests call the calculation functions directly
 * with a hand-filled Datensatz; they return whether a point exists, fill a result struct and
 * append to a protocol list. The later ones go through the chart objects, where values must be
 * loaded from a record before the calculation runs and Durchfuehrbar must be asked before the
 * results are used. The last test checks how a parameter finds the graphic element above it.
 */
#include "graphics/charts/TK_HydroChemDiagrams.h"

#include "core/collections/TStringList.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/TK_DiagParam.h"
#include "graphics/charts/TK_DiagParams.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "tests/graphics/charts/HydroChem_fixture.h"

#include <gtest/gtest.h>

namespace TK_HydroChemDiagrams_test {
namespace {

using namespace Qt::StringLiterals;

// An evaluated analysis in mmol(eq)/l, complete unless said otherwise.
Datensatz Evaluated(const QMap<int, double>& slots, qint32 durchfuehrbarkeit = 2, double tds = 10, double fehler = 0)
{
    // Slots that the map leaves out keep the value of a new Datensatz. The tests with zero
    // denominators depend on this, since they name just the ions that are present.
    Datensatz daten;
    for (auto it = slots.begin(); it != slots.end(); ++it)
        daten.Slot(it.key()) = it.value();
    daten.Durchfuehrbarkeit = durchfuehrbarkeit;
    daten.TDS = tds;
    daten.Fehler = fehler;
    return daten;
}

// Turns a protocol into a QStringList, so that a test can compare it as a whole or count equal
// lines.
QStringList Lines(const TStringList& list)
{
    QStringList lines;
    for (qsizetype i = 0; i < list.Count(); ++i)
        lines.append(list.Strings(i));
    return lines;
}

// Calcium and bicarbonate with the other compounds negligible: the corners of the diagrams.
TEST(HydroChemDiagramValues, CalciumBicarbonateWaterLiesInTheCorners)
{
    // A share of 1e-9 in 10 is 1e-10, far below the tolerance of 1e-6, so calcium and bicarbonate
    // count as 100 percent while no amount is exactly 0.
    const double tiny = 1e-9;
    const Datensatz daten = Evaluated({{khs_Ca, 10}, {khs_Mg, tiny}, {khs_Na, tiny}, {khs_K, tiny}, {khs_HCO3, 10},
                                       {khs_CO3, tiny}, {khs_Cl, tiny}, {khs_SO4, tiny}});
    TStringList protocol;
    Piper_Parameter piper;
    ASSERT_TRUE(CalcPiperValues(daten, piper, protocol));
    EXPECT_TRUE(piper.Computed);
    // With a calcium share of 1 the point lies at -1 - 0.02. The 0.02 is the gap that moves the
    // cation triangle to the left and the anion triangle to the right.
    EXPECT_NEAR(piper.x_Kation, -1.02, 1e-6);
    EXPECT_NEAR(piper.y_Kation, 0, 1e-6);
    EXPECT_NEAR(piper.x_Anion, 0.02, 1e-6);
    EXPECT_NEAR(piper.y_Anion, 0, 1e-6);
    EXPECT_NEAR(piper.x_Vierstoff, -0.5, 1e-6);
    // Both full shares add up to 1, which gives 0.866 for the height plus the gap of 0.02.
    EXPECT_NEAR(piper.y_Vierstoff, 0.886, 1e-3);
    Durov_Parameter durov;
    ASSERT_TRUE(CalcDurovValues(daten, durov, protocol));
    EXPECT_NEAR(durov.x_Kation, 0, 1e-6);
    EXPECT_NEAR(durov.y_Kation, 0, 1e-6);
    EXPECT_NEAR(durov.x_Anion, 0, 1e-6);
    EXPECT_NEAR(durov.y_Anion, 1, 1e-6);
    // A point that can be computed leaves no line in the protocol; these two functions write to it
    // when they fail.
    EXPECT_EQ(protocol.Count(), 0);
}

TEST(HydroChemDiagramValues, MixedWaterGivesPiperAndDurovPoints)
{
    // Cations 2 Ca, 1 Mg, 1 Na (+ 1 K only in Piper); anions 2 HCO3, 1 Cl, 1 SO4 (+ CO3 only in Piper).
    const Datensatz daten = Evaluated({{khs_Ca, 2}, {khs_Mg, 1}, {khs_Na, 1}, {khs_K, 1}, {khs_HCO3, 2}, {khs_CO3, 1},
                                       {khs_Cl, 1}, {khs_SO4, 1}, {khs_PH, 7}});
    TStringList protocol;
    Piper_Parameter piper;
    ASSERT_TRUE(CalcPiperValues(daten, piper, protocol));
    // The cations add up to 5, and the pH of 7 adds 10 to the power of -7. The term looks
    // negligible but shifts the calcium share by about 8e-9, well above the tolerance of 1e-12.
    // The anion sum stays at exactly 5.
    const double c = 5 + 1e-7, g = 2 / c, h = 1 / c, m = 1 / 5.0, r = 1 / 5.0;
    EXPECT_NEAR(piper.x_Kation, -g - 0.866 * h / 1.732 - 0.02, 1e-12);
    EXPECT_NEAR(piper.y_Kation, 0.866 * h, 1e-12);
    EXPECT_NEAR(piper.x_Anion, 0.866 * m / 1.732 + r + 0.02, 1e-12);
    EXPECT_NEAR(piper.y_Anion, 0.866 * m, 1e-12);
    // The upper point combines both triangles: the shares are about 0.4 and 0.2 on the left, 0.2
    // and 0.2 on the right, so x is (-0.6 + 0.4) * 0.5 = -0.1 and y is 0.866 + 0.02.
    EXPECT_NEAR(piper.x_Vierstoff, (-g - h + m + r) * 0.5, 1e-12);
    EXPECT_NEAR(piper.y_Vierstoff, std::sqrt(3.0) / 2 * (m + r + g + h) + 0.02, 1e-12);
    Durov_Parameter durov;
    ASSERT_TRUE(CalcDurovValues(daten, durov, protocol));
    // Durov leaves out potassium and carbonate, so both sums are 4 and the shares 0.5, 0.25 and
    // 0.25. If potassium counted, the share of 1 would be 0.2 and this check would fail.
    EXPECT_NEAR(durov.x_Kation, -std::sqrt(3.0) / 2 * 0.25, 1e-12);
    EXPECT_NEAR(durov.y_Kation, 0.5 * 0.25 + 0.25, 1e-12);
    EXPECT_NEAR(durov.x_Anion, 0.5 * 0.25 + 0.25, 1e-12);
    EXPECT_NEAR(durov.y_Anion, std::sqrt(3.0) / 2 * 0.25 + 1, 1e-12);
}

// Covers the four water types with balanced analyses, then the full protocol text and an analysis
// that fits no genesis rule.
TEST(HydroChemDiagramValues, WaterTypeAndGenesisOfWorkedAnalyses)
{
    struct Case {
        const char* Name;
        QMap<int, double> Slots;
        qint32 Typ;
        double T1, T2, X, Y;
        qint32 Genese;
        const char* Text;
    };
    // Types 1 and 4 are drawn in slanted axes, hence this factor: type 1 lies at x = -c30 * t1 and
    // y = 0.5 * t1 + t2, type 4 at x = t1 + 0.5 * t2 and y = -c30 * t2. Types 2 and 3 use t1 and
    // t2 directly as x and y.
    const double c30 = std::sqrt(3.0) / 2;
    // The numbers of the first row work out as follows: bicarbonate less calcium and magnesium is
    // 5 - 2 - 1 = 2, and with chloride and sulphate that makes 3.2. So t1 is 2 / 3.2 = 0.625, t2
    // is 0.2 / 3.2 = 0.0625, and y is 0.3125 + 0.0625 = 0.375.
    const Case cases[] = {
        {"sodium carbonate water", {{khs_Ca, 2}, {khs_Mg, 1}, {khs_Na, 2.2}, {khs_K, 1}, {khs_HCO3, 5}, {khs_Cl, 1}, {khs_SO4, 0.2}},
         1, 0.625, 0.0625, -c30 * 0.625, 0.375, 6, "6"},
        {"magnesium sulphate water", {{khs_Ca, 1}, {khs_Mg, 2.5}, {khs_Na, 2.5}, {khs_K, 0}, {khs_HCO3, 2}, {khs_Cl, 3}, {khs_SO4, 1}},
         3, 0.5, 0.4, 0.5, 0.4, 5, "4, 5"},
        {"sulphate sodium water", {{khs_Ca, 3}, {khs_Mg, 1}, {khs_Na, 1}, {khs_K, 0}, {khs_HCO3, 1}, {khs_Cl, 1}, {khs_SO4, 3}},
         2, 0.75, 0.75, 0.75, 0.75, 2, "2"},
        {"chloride water", {{khs_Ca, 4}, {khs_Mg, 0.2}, {khs_Na, 1.8}, {khs_K, 0}, {khs_HCO3, 1}, {khs_Cl, 4}, {khs_SO4, 1}},
         4, 0.05, 0.5, 0.3, -c30 * 0.5, 8, "8"},
        {"boundary of rule 6", {{khs_Ca, 1}, {khs_Mg, 1}, {khs_Na, 5}, {khs_K, 0}, {khs_HCO3, 6}, {khs_Cl, 0.5}, {khs_SO4, 0.5}},
         1, 4.0 / 5, 0.5 / 5, -c30 * 0.8, 0.5 * 0.8 + 0.1, 6, "6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new list for each case, because the calculation appends and the checks below count
        // lines from the start.
        TStringList protocol;
        Valjasko_Parameter result;
        ASSERT_TRUE(CalcValjaskoGenesis(Evaluated(c.Slots), result, protocol));
        EXPECT_EQ(result.Typ, c.Typ);
        EXPECT_NEAR(result.t1, c.T1, 1e-12);
        EXPECT_NEAR(result.t2, c.T2, 1e-12);
        EXPECT_NEAR(result.x, c.X, 1e-12);
        EXPECT_NEAR(result.y, c.Y, 1e-12);
        EXPECT_EQ(result.Genese_typ, c.Genese);
        // More than one rule can match. The second case then lists both in the text, "4, 5", while
        // Genese_typ holds a single number, 5.
        EXPECT_EQ(result.GenesisText, QString::fromLatin1(c.Text));
        // A complete run writes three lines in a fixed order: water type, genesis type and
        // certainty of the interpretation.
        ASSERT_EQ(protocol.Count(), 3);
        EXPECT_EQ(protocol.Strings(1), u"* Genese-Typ nach Rechlin : "_s + QString::fromLatin1(c.Text));
    }
    // The first case word by word.
    TStringList protocol;
    Valjasko_Parameter result;
    // An estimated analysis is never certain.
    CalcValjaskoGenesis(Evaluated(cases[0].Slots, 1, 10, -999), result, protocol);
    EXPECT_NEAR(result.x, -0.541, 1e-3);
    EXPECT_EQ(Lines(protocol), (QStringList{u"* Typ nach Valjasko/Rechlin : Natrium-Karbonat-Typ "_s, u"* Genese-Typ nach Rechlin : 6"_s,
                                            u"* keine Interpretationsicherheit für Valjasko-Diagramm und Genese-Typ !"_s}));
    // Outside every rule of its type.
    CalcValjaskoGenesis(Evaluated({{khs_Ca, 1}, {khs_Mg, 1}, {khs_Na, 1}, {khs_HCO3, 2.1}, {khs_Cl, 0.5}, {khs_SO4, 0.4}}), result,
                        protocol);
    // The water type is still found when no genesis rule applies; the result then carries -1 as
    // its genesis type and the protocol says so in the line before the last. Reading from the end
    // works although the list still holds the lines of the call before.
    EXPECT_EQ(result.Typ, 1);
    EXPECT_EQ(result.Genese_typ, -1);
    EXPECT_EQ(protocol.Strings(protocol.Count() - 2), u"* kein markanter Genese-Typ nach Rechlin "_s);
    const QString typeTexts[] = {u"* Typ nach Valjasko/Rechlin/Schirrmeister : Sulfat-Natrium-Typ "_s,
                                 u"* Typ nach Valjasko/Rechlin/Schirrmeister : Magnesium-Sulfat-Typ"_s,
                                 u"* Typ nach Valjasko/Rechlin/Schirrmeister : Chlorid-Typ"_s};
    // The line for type 1 was compared above, so the loop starts at 2 and the array index is typ -
    // 2.
    for (qint32 typ = 2; typ <= 4; ++typ)
        EXPECT_EQ(HydroChemTexts::WaterTypeLine(typ), typeTexts[typ - 2]);
}

TEST(HydroChemDiagramValues, InterpretationNeedsAnExactCompleteAnalysis)
{
    struct Case {
        qint32 Durchfuehrbarkeit;
        double TDS, Fehler;
        qint32 Interpretation;
    };
    // The error allowed grows with the total: 0.015 is accepted at 8 but refused at 6, and 0.049
    // still passes at 20. Up to a total of 5 the limit lies between 0.005, which passes, and
    // 0.006. The last row fails through its first value, which marks the analysis as estimated.
    const Case cases[] = {
        {2, 8, 0.015, 1}, {2, 6, 0.015, 0}, {2, 6, -0.009, 1}, {2, 4, 0.005, 1}, {2, 4, 0.006, 0},
        // A total of exactly 5 belongs to the first class.
        {2, 5, 0.005, 1}, {2, 5, 0.006, 0}, {2, 12, 0.03, 1}, {2, 20, 0.049, 1}, {2, 20, 0.051, 0},
        {1, 8, -999, 0},
    };
    const QMap<int, double> water{{khs_Ca, 2}, {khs_Mg, 1}, {khs_Na, 2.2}, {khs_K, 1}, {khs_HCO3, 5}, {khs_Cl, 1}, {khs_SO4, 0.2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.TDS);
        TStringList protocol;
        Valjasko_Parameter result;
        // An uncertain interpretation is no failure: the function returns true in all these cases
        // and reports the doubt in Interpretation and in the last protocol line.
        ASSERT_TRUE(CalcValjaskoGenesis(Evaluated(water, c.Durchfuehrbarkeit, c.TDS, c.Fehler), result, protocol));
        EXPECT_EQ(result.Interpretation, c.Interpretation);
        EXPECT_EQ(protocol.Strings(protocol.Count() - 1),
                  c.Interpretation ? u"* Interpretationsicherheit für Valjasko-Diagramm und Genese-Typ vorhanden"_s
                                   : u"* keine Interpretationsicherheit für Valjasko-Diagramm und Genese-Typ !"_s);
    }
}

// A zero denominator gives no point: the result says so, keeps its values, and the protocol
// tells why (in the program's message).
using HydroChemNoPointTest = HydroChemFixture;

TEST_F(HydroChemNoPointTest, ZeroDenominatorsGiveNoPoint)
{
    // This analysis can be computed for all three diagrams. It fills the results first, so that a
    // later failure has earlier values to preserve.
    const Datensatz good = Evaluated({{khs_Ca, 2}, {khs_Mg, 1}, {khs_Na, 2.2}, {khs_K, 1}, {khs_HCO3, 5}, {khs_Cl, 1}, {khs_SO4, 0.2}});
    const QString reason = u"No diagram point: a sum of ion concentrations that the diagram divides by is 0."_s;
    struct Case {
        const char* Name;
        QMap<int, double> Slots;
        bool Piper, Durov, Genese;   // computable
    };
    // In the first row potassium and carbonate count for Piper, giving sums of 1, whereas Durov
    // ignores them and is left with sums of 0. A missing side stops both of these diagrams but not
    // the genesis calculation.
    const Case cases[] = {
        {"only potassium and carbonate", {{khs_K, 1}, {khs_CO3, 1}}, true, false, true},
        {"no anions", {{khs_Ca, 1}, {khs_Na, 1}}, false, false, true},
        {"no cations", {{khs_Cl, 1}}, false, false, true},
        // Type 1 with bicarbonate equal to calcium and nothing else: D1 is 0.
        {"type 1 balanced carbonate", {{khs_Ca, 2}, {khs_HCO3, 2}}, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TStringList protocol;
        Piper_Parameter piper;
        Durov_Parameter durov;
        Valjasko_Parameter genese;
        CalcPiperValues(good, piper, protocol);
        CalcDurovValues(good, durov, protocol);
        CalcValjaskoGenesis(good, genese, protocol);
        const Piper_Parameter piperBefore = piper;
        const Valjasko_Parameter geneseBefore = genese;
        // Empties the list so that the count below covers just the three calls that follow.
        protocol.Clear();
        const Datensatz daten = Evaluated(c.Slots);
        EXPECT_EQ(CalcPiperValues(daten, piper, protocol), c.Piper);
        EXPECT_EQ(CalcDurovValues(daten, durov, protocol), c.Durov);
        EXPECT_EQ(CalcValjaskoGenesis(daten, genese, protocol), c.Genese);
        // Computed has to follow the latest call even though the coordinates stay, so it is the
        // one sign that tells an old point from a new one.
        EXPECT_EQ(piper.Computed, c.Piper);
        EXPECT_EQ(durov.Computed, c.Durov);
        EXPECT_EQ(genese.Computed, c.Genese);
        if (!c.Piper) {
            EXPECT_EQ(piper.x_Kation, piperBefore.x_Kation);
        }
        if (!c.Genese) {
            EXPECT_EQ(genese.x, geneseBefore.x);
        }
        // Each failing calculation must add the reason exactly once. Without anions, for example,
        // Piper and Durov fail and the line is expected twice.
        const qsizetype failures = (c.Piper ? 0 : 1) + (c.Durov ? 0 : 1) + (c.Genese ? 0 : 1);
        EXPECT_EQ(Lines(protocol).count(reason), failures);
    }
}

using HydroChemChartTest = HydroChemFixture;

// The chart kinds own their parameter list; a record goes in, the point and the protocol come
// out, and a record that cannot be evaluated leaves the last point for callers that test
// Durchfuehrbar first.
TEST_F(HydroChemChartTest, ChartKindsComputeTheirPointsFromRecords)
{
    TKOwned<TKClass_KDChartGenese> chart = TK_Kolvex::CreateRoot<TKClass_KDChartGenese>();
    TKOwned<TKClass_KDChartPiper> piper = TK_Kolvex::CreateRoot<TKClass_KDChartPiper>();
    TKOwned<TKClass_KDChartDurov> durov = TK_Kolvex::CreateRoot<TKClass_KDChartDurov>();
    EXPECT_EQ(chart->UserClassName(), u"Formation diagram (DOSV)"_s);
    EXPECT_EQ(piper->UserClassName(), u"Piper diagram"_s);
    EXPECT_EQ(durov->UserClassName(), u"Durov diagram"_s);
    EXPECT_EQ(chart->ClassImageIndex(), 138);
    EXPECT_EQ(piper->ClassImageIndex(), 136);
    EXPECT_EQ(durov->ClassImageIndex(), 137);
    TKClass_DiagParams* params = chart->Params();
    ASSERT_NE(params, nullptr);
    ASSERT_NE(piper->Params(), nullptr);
    EXPECT_EQ(params->Count(), kHydroChemSlotCount);
    // The same parameter answers with a different help topic in each chart, so it takes the number
    // from the kind of diagram it belongs to.
    EXPECT_EQ(params->FindByID(0)->GetHelpClassID(nullptr), 627);
    EXPECT_EQ(piper->Params()->FindByID(0)->GetHelpClassID(nullptr), 641);
    EXPECT_EQ(durov->Params()->FindByID(0)->GetHelpClassID(nullptr), 624);

    // The diagram reads fields with their data-type prefix.
    for (const TChartParam& row : kChartParams)
        Fields->AddField(QString::fromLatin1(row.KolvexParamName), u"N"_s, 12, 4);
    // Builds a record from amounts in mmol(eq)/l. Dividing by MmolFactor undoes the conversion
    // made on reading, so an amount of 2 arrives as 2 again; slots above khs_PO4 are stored
    // unchanged. Slot numbers start at 1 and the tables at 0, hence key - 1.
    const auto water = [this](const QMap<int, double>& slots) {
        QMap<QString, double> values;
        for (auto it = slots.begin(); it != slots.end(); ++it)
            values.insert(QString::fromLatin1(kChartParams[static_cast<size_t>(it.key() - 1)].KolvexParamName),
                          it.key() <= khs_PO4 ? it.value() / kFieldLinks[static_cast<size_t>(it.key() - 1)].MmolFactor : it.value());
        return RecordOf(values);
    };
    QMap<int, double> sodiumCarbonate{{khs_Ca, 2}, {khs_Mg, 1}, {khs_Na, 2.2}, {khs_K, 1}, {khs_HCO3, 5}, {khs_Cl, 1}, {khs_SO4, 0.2}};
    // This header is written before the calculation on purpose: its absence further down proves
    // that the protocol was emptied.
    params->AddProtokollHeader(u"Sample 1"_s);
    params->SetValuesFromRecord(*water(sodiumCarbonate), *Fields);
    params->CalculateGenese();
    ASSERT_TRUE(params->Durchfuehrbar());
    EXPECT_EQ(params->GeneseResults().Typ, 1);
    EXPECT_EQ(params->GeneseResults().Genese_typ, 6);
    // These amounts passed through the factor and the record, and the check allows 1e-6 where the
    // direct test allows 1e-12.
    EXPECT_NEAR(params->GeneseResults().y, 0.375, 1e-6);
    const QStringList lines = params->GetProtokoll().split(u"\r\n"_s);
    // The calculation empties the protocol first; the minor compounds are missing.
    EXPECT_EQ(lines.first(), u"Major compounds fully analysed (Ca,Mg,Na,K,HCO3/CO3,Cl,SO4)"_s);
    // The last three lines are those of the genesis calculation; mid takes the water type and the
    // genesis type and leaves out the certainty line.
    EXPECT_EQ(lines.mid(lines.size() - 3, 2),
              (QStringList{u"* Typ nach Valjasko/Rechlin : Natrium-Karbonat-Typ "_s, u"* Genese-Typ nach Rechlin : 6"_s}));
    EXPECT_FALSE(lines.contains(u"Sample 1"_s));

    // Calcium and chloride missing: nothing to compute, the last point stays.
    sodiumCarbonate.remove(khs_Ca);
    sodiumCarbonate.remove(khs_Cl);
    // The new record lacks both fields, so the values loaded before must not linger in the list;
    // otherwise the analysis would still count as feasible.
    params->SetValuesFromRecord(*water(sodiumCarbonate), *Fields);
    params->CalculateGenese();
    EXPECT_FALSE(params->Durchfuehrbar());
    EXPECT_EQ(params->GeneseResults().Genese_typ, 6);
    EXPECT_TRUE(params->GetProtokoll().contains(u"Evaluation of ion balance impossible - interpretation uncertain"_s));

    // Carbonate is not in this record at all, and the analysis still counts as feasible because
    // bicarbonate is given.
    piper->Params()->SetValuesFromRecord(*water({{khs_Ca, 10}, {khs_Mg, 1e-9}, {khs_Na, 1e-9}, {khs_K, 1e-9}, {khs_HCO3, 10},
                                                 {khs_Cl, 1e-9}, {khs_SO4, 1e-9}}),
                                         *Fields);
    piper->Params()->CalculatePiper();
    ASSERT_TRUE(piper->Params()->Durchfuehrbar());
    EXPECT_NEAR(piper->Params()->PiperResults().x_Kation, -1.02, 1e-4);
    durov->Params()->SetValuesFromRecord(*water({{khs_Ca, 10}, {khs_Mg, 1e-9}, {khs_Na, 1e-9}, {khs_K, 1e-9}, {khs_HCO3, 10},
                                                 {khs_Cl, 1e-9}, {khs_SO4, 1e-9}}),
                                         *Fields);
    durov->Params()->CalculateDurov();
    EXPECT_NEAR(durov->Params()->DurovResults().y_Anion, 1, 1e-4);

    // Stored with the chart: the parameter list comes back with its names.
    params->FindByID(2)->SetParameterName(u"LAB:NA"_s);
    // The chart is written to a record and read without a parent. The result stays owned by
    // loaded, and reloaded merely points into it.
    TKOwned<TK_Kolvex> loaded = FromRecord(Record(*chart), nullptr, false);
    auto* reloaded = ObjectAs<TKClass_KDChartGenese>(loaded.get());
    ASSERT_NE(reloaded, nullptr);
    ASSERT_NE(reloaded->Params(), nullptr);
    // A new chart already has its full list, so an equal count shows that loading does not add the
    // stored entries on top of it.
    EXPECT_EQ(reloaded->Params()->Count(), kHydroChemSlotCount);
    EXPECT_EQ(reloaded->Params()->FindByID(2)->ParameterName(), u"LAB:NA"_s);
}

// The graphic element that holds the diagram answers for its parameters.
TEST_F(HydroChemChartTest, GraphicElementAnswersForTheParameters)
{
    TKOwned<TKClass_Graphic> document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    TK_Kolvex* element = document->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_TestElement>());
    ASSERT_NE(element, nullptr);
    TKOwned<TKClass_KDChartDurov> owned = TK_Kolvex::CreateChild<TKClass_KDChartDurov>(element);
    // The plain pointer is taken before release empties the owner; from then on the element holds
    // the chart and keeps the pointer valid.
    TKClass_KDChartDurov* durov = owned.get();
    element->SetObject(9, owned.release());
    TKClass_DiagParam* item = durov->Params()->FindByID(4);
    ASSERT_NE(item, nullptr);
    // The parameter sits below the list and the chart, and the search upwards ends at the graphic
    // element, not at the chart.
    EXPECT_EQ(item->GetFrameInfoHandler(), element);
    EXPECT_EQ(item->UserClassName(), u"HCO3"_s);
    TKOwned<TKClass_DiagParam> alone = TK_Kolvex::CreateRoot<TKClass_DiagParam>();
    // Without anything above it, a parameter returns itself and not null, so callers get an object
    // in this case too.
    EXPECT_EQ(alone->GetFrameInfoHandler(), alone.get());
    alone->SetID(22);
    // An ID without a known name, such as 22, gives an empty string.
    EXPECT_EQ(alone->UserClassName(), QString());
}

} // namespace
} // namespace TK_HydroChemDiagrams_test
