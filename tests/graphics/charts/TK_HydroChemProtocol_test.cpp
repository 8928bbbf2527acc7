/*
 * Checks the text lines that evaluating a water analysis yields in modes 0, 1 and 2. The tests
 * start from the slots of Complete() or a small map of named values, take out or add a few
 * entries, and compare the resulting Lines with literal text. Mode 0 gives plain text, mode 1 puts
 * a title and a tab before many of the same texts, and mode 2 shrinks the result to one line of
 * missing and one of estimated compounds. Wording, decimals, line breaks and line order are all
 * compared.
 */
#include "graphics/charts/TK_HydroChemProtocol.h"

#include "graphics/charts/TK_DiagParams.h"
#include "tests/graphics/charts/HydroChem_fixture.h"

#include <gtest/gtest.h>

namespace TK_HydroChemProtocol_test {
namespace {

using namespace Qt::StringLiterals;

using HydroChemProtocolTest = HydroChemFixture;

const QString kComplete = u"Major compounds fully analysed (Ca,Mg,Na,K,HCO3/CO3,Cl,SO4)"_s;
const QString kImpossible = u"Evaluation of ion balance impossible - interpretation uncertain"_s;
const QString kSeparator = QString(29, u'_');

// Whole protocols in the three modes, line by line.
TEST_F(HydroChemProtocolTest, ProtocolsOfTypicalAnalysesInEveryMode)
{
    // Complete() holds 2.1 mmol(eq)/l calcium, yet the estimate below reads 2.00: it is the amount
    // that closes the ion balance, not the removed value.
    QMap<int, double> estimated = Complete();
    estimated.remove(khs_Ca);
    QMap<int, double> failed = estimated;
    // Raising magnesium from 1 to 4 adds 3 mmol(eq)/l to the cations, so the calcium needed to
    // close the balance falls from 2.00 to -1.00. A negative concentration is no estimate, hence
    // the error text.
    failed.insert(khs_Mg, 4);
    QMap<int, double> contradictory = Complete();
    // The analysed 3 mmol(eq)/l bicarbonate (182.93 mg/l) against 61 mg/l from m and p; the
    // carbonate from m and p (30.03 mg/l) enters the anions.
    contradictory.insert(khs_MWert, 2);
    // A p of 0.5 makes 1 mmol(eq)/l of carbonate, so a cation surplus of about 0.1 turns into a
    // deficit of about 0.9 and the balance error goes from 1.97 to -16.13.
    contradictory.insert(khs_PWert, 0.5);

    struct Case {
        const char* Name;
        QMap<int, double> Slots;
        quint8 Mode;
        QStringList Lines;
    };
    const QString contradiction = u"HCO3 analysed in mg/l :182.93\r\nHCO3 from m-Value/p-Value in mg/l :61.00"_s;
    // Mode 2 keeps its first two lines even when they are empty, so the complete analysis expects
    // two empty strings and not an empty list. For a contradiction it repeats the separator and
    // the heading but leaves out the details.
    const Case cases[] = {
        {"complete", Complete(), 0, {kComplete, u"Ion balance error in % : 1.97"_s, u"Ion balance error plausible (after DVWK 1992)"_s}},
        {"complete", Complete(), 1,
         {u"* Major compounds\t"_s + kComplete, u"Ion balance error in % : 1.97"_s,
          u"* Ion balance plausible\tIon balance error plausible (after DVWK 1992)"_s}},
        {"complete", Complete(), 2, {QString(), QString()}},
        {"estimated", estimated, 0,
         {u"Major compound not analysed :Ca"_s, u"Ca: estimated concentration using the ionic balance in mmol(eq)/l :2.00"_s, kImpossible}},
        {"estimated", estimated, 1,
         {u"* Major compounds missing\tMajor compound not analysed :Ca"_s,
          u"* Estimation via ion balance\tCa: estimated concentration using the ionic balance in mmol(eq)/l :2.00"_s,
          u"* Ion balance cannot be evaluated\t"_s + kImpossible}},
        {"estimated", estimated, 2, {u"not analysed: Ca"_s, u"estimated: Ca"_s}},
        {"failed estimate", failed, 0,
         {u"Major compound not analysed :Ca"_s, u"Estimation of concentration via ion balance incorrect for :Ca\r\nEstimated error for"_s,
          kImpossible}},
        {"failed estimate", failed, 1,
         {u"* Major compounds missing\tMajor compound not analysed :Ca"_s,
          u"* Estimation via the ion balance   is false\tEstimation of concentration via ion balance incorrect for :Ca\r\nEstimated error for"_s,
          u"* Ion balance cannot be evaluated\t"_s + kImpossible}},
        {"failed estimate", failed, 2, {u"not analysed: Ca"_s, QString()}},
        {"contradictory", contradictory, 0,
         {kComplete, u"Ion balance error in % : -16.13"_s, u"Ion balance error implausible (after DVWK 1992)"_s, kSeparator,
          u"Contradictory parameters :"_s, u" "_s, u"HCO3 and m/p-Value implausible\r\n"_s + contradiction}},
        {"contradictory", contradictory, 1,
         {u"* Major compounds\t"_s + kComplete, u"Ion balance error in % : -16.13"_s,
          u"* Ion balance implausible\tIon balance error implausible (after DVWK 1992)"_s, kSeparator, u"Contradictory parameters :"_s,
          u" "_s, u"HCO3 and m/p-Value implausible\t"_s + contradiction}},
        {"contradictory", contradictory, 2, {QString(), QString(), kSeparator, u"Contradictory parameters :"_s, u" "_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + " mode " + std::to_string(c.Mode));
        EXPECT_EQ(Evaluate(*AnalysisOf(c.Slots), c.Mode).Lines, c.Lines);
    }
}

TEST_F(HydroChemProtocolTest, MissingCompoundsCollectInTheSummaryLines)
{
    QMap<int, double> slots = Complete();
    slots.remove(khs_Ca);
    slots.remove(khs_Fe);
    // The major and the minor group are joined by a bare comma, while names within a group are
    // joined by a comma and a space. The missing iron does not prevent the calcium estimate.
    EXPECT_EQ(Evaluate(*AnalysisOf(slots), 2).Lines, (QStringList{u"not analysed: Ca,Fe"_s, u"estimated: Ca"_s}));

    slots = Complete();
    slots.remove(khs_Fe);
    slots.remove(khs_NO2);
    const QStringList full = Evaluate(*AnalysisOf(slots), 0).Lines;
    // The size must hold before the list is indexed: major compounds, minor compounds, balance
    // error and its verdict make four lines.
    ASSERT_EQ(full.size(), 4);
    EXPECT_EQ(full[1], u"Minor compounds not analysed :Fe, NO2"_s);
    EXPECT_EQ(Evaluate(*AnalysisOf(slots), 1).Lines[1], u"* Minor compounds missing\tMinor compounds not analysed :Fe, NO2"_s);
    EXPECT_EQ(Evaluate(*AnalysisOf(slots), 2).Lines, (QStringList{u"not analysed: Fe, NO2"_s, QString()}));

    // Two majors missing: no estimate line at all.
    slots = Complete();
    slots.remove(khs_Cl);
    slots.remove(khs_SO4);
    // One balance can supply one unknown, not two, so the verdict follows directly on the list of
    // missing compounds.
    EXPECT_EQ(Evaluate(*AnalysisOf(slots), 0).Lines, (QStringList{u"Major compound not analysed :Cl, SO4"_s, kImpossible}));
}

// The carbonate source line of each source, behind the line of the major compounds.
TEST_F(HydroChemProtocolTest, CarbonateSourceLines)
{
    struct Case {
        QMap<int, double> Extra;
        QString Mode0, Mode1;
    };
    const QString mp = u"HCO3 from m-Value/p-Value in mg/l :61.00\r\nCO3 from m-Value/p-Value in mg/l :30.03"_s;
    const QString kh = u"HCO3 in mg/l calculated via carbonate hardness :109.00"_s;
    const QString m = u"HCO3 calculated in mg/l via m-Value :122.00"_s;
    // With m 2 and p 0.5, bicarbonate is m - 2p = 1 mmol/l, or 61 mg/l. With m alone the whole 2
    // mmol/l counts, 122 mg/l. A hardness of 5 gives 5 * 21.8 = 109 mg/l.
    const Case cases[] = {
        {{{khs_MWert, 2}, {khs_PWert, 0.5}}, mp, u"HCO3 from m-Value/pValue\r\n* CO3 aus m-Value/p-Value\t"_s + mp},
        {{{khs_KH, 5}}, kh, u"* HCO3+CO3 calculated via °KH\t"_s + kh},
        {{{khs_MWert, 2}}, m, u"* HCO3 calculated via m-Value\t"_s + m},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Mode0.toStdString());
        QMap<int, double> slots = Complete();
        // An analysed bicarbonate would be checked against the derived one, as in the
        // contradiction test, instead of being replaced by it.
        slots.remove(khs_HCO3);
        slots.insert(c.Extra);
        // value(1) returns an empty string if the list is too short, so a lost line fails the
        // comparison and does not index past the end.
        EXPECT_EQ(Evaluate(*AnalysisOf(slots), 0).Lines.value(1), c.Mode0);
        EXPECT_EQ(Evaluate(*AnalysisOf(slots), 1).Lines.value(1), c.Mode1);
        // Bicarbonate derived from another source counts neither as missing nor as estimated.
        EXPECT_EQ(Evaluate(*AnalysisOf(slots), 2).Lines, (QStringList{QString(), QString()}));
    }
}

TEST_F(HydroChemProtocolTest, ContradictionLinesShowBothValues)
{
    // Hardness: Ca 2.1 and Mg 1 mmol(eq)/l are 8.68 degrees, not 10.
    QMap<int, double> slots = Complete();
    slots.insert(khs_GH, 10);
    const QString hardness = u"Percentage deviation calculated from total hardness (%) :-13.20\r\n(calculated from Erd alkali concentration)"_s;
    // mid(3) skips the compounds, the balance error and its verdict. The deviation is (8.68 - 10)
    // / 10 = -13.2 %.
    EXPECT_EQ(Evaluate(*AnalysisOf(slots), 0).Lines.mid(3), (QStringList{kSeparator, u"Contradictory parameters :"_s, u" "_s, hardness}));
    EXPECT_EQ(Evaluate(*AnalysisOf(slots), 1).Lines.last(), u"Total hardness and Erd alkalis implausible\t"_s + hardness);

    // Analysed bicarbonate and carbonate against m, p and KH: the analysed values in mg/l.
    QMap<QString, double> values{{u"CA"_s, 40}, {u"HCO3"_s, 61}, {u"CO3"_s, 40}, {u"MWERT"_s, 2}, {u"PWERT"_s, 0.5}};
    QStringList lines = Evaluate(*RecordOf(values), 0).Lines;
    EXPECT_EQ(lines.last(),
              u"CO3 and m/p-Value implausible\r\nCO3 analysed in mg/l :40.00\r\nCO3 from m-Value/p-Value in mg/l :30.03"_s);
    // Without p the whole m of 3 mmol/l counts as bicarbonate, 183 mg/l against the analysed 100.
    values = {{u"CA"_s, 40}, {u"HCO3"_s, 100}, {u"MWERT"_s, 3}};
    EXPECT_EQ(Evaluate(*RecordOf(values), 1).Lines.last(),
              u"HCO3 and m-Value implausible\tHCO3 analysed in mg/l :100.00\r\nHCO3 calculated in mg/l via m-Value :183.00"_s);
    values = {{u"CA"_s, 40}, {u"HCO3"_s, 100}, {u"KH"_s, 6}};
    EXPECT_EQ(Evaluate(*RecordOf(values), 0).Lines.last(),
              u"HCO3 and °KH implausible\r\nHCO3 analysed in mg/l :100.00\r\nHCO3 in mg/l calculated via carbonate hardness :130.80"_s);
}

} // namespace
} // namespace TK_HydroChemProtocol_test
