/*
 * Turns the findings of a hydrochemical evaluation into lines of a string list, in one of three
 * layouts chosen by the mode. The writer goes through the findings in a fixed order: major
 * compounds, carbonate source, minor compounds, ion balance, contradictions. Modes 0 and 1 add
 * entries as they go, while mode 2 first lays down two empty lines and fills them by position. The
 * functions at the end work apart from the writer: each returns a single German line and leaves it
 * to the caller to place it.
 */
#include "graphics/charts/TK_HydroChemProtocol.h"

#include "core/collections/TStringList.h"
#include "core/util/NumberUtils.h"

namespace TK_HydroChemProtocol_impl {
namespace {

using namespace Qt::StringLiterals;

// Breaks a line inside one list entry, so an entry can cover several displayed lines and the entry
// count is not the line count.
const QString kCRLF = u"\r\n"_s;
const QChar kTab = u'\t';

// Every number in the protocol passes through here, so a change of format reaches all the
// sentences at once.
QString Num(double value)
{
    return FloatToStrFixedDot(value, 2);
}

// Appends to line n of a mode-2 protocol: the prefix, a blank and the text on an empty line,
// else "," and the text.
void AppendToLine(TStringList& list, qsizetype line, const QString& prefix, const QString& text)
{
    const QString current = list.Strings(line);
    list.SetStrings(line, current.isEmpty() ? prefix + u' ' + text : current + u',' + text);
}

// Texts ending in a colon are completed with names or a number directly behind it; only
// kIonBalanceError gets a blank first.
const QString kMajorNotAnalysed = u"Major compound not analysed :"_s;
// Begins with a colon because the name of the estimated compound is put in front of it.
const QString kEstimated = u": estimated concentration using the ionic balance in mmol(eq)/l :"_s;
const QString kEstimateIncorrect = u"Estimation of concentration via ion balance incorrect for :"_s;
const QString kMajorComplete = u"Major compounds fully analysed (Ca,Mg,Na,K,HCO3/CO3,Cl,SO4)"_s;
const QString kHCO3FromKH = u"HCO3 in mg/l calculated via carbonate hardness :"_s;
const QString kHCO3FromM = u"HCO3 calculated in mg/l via m-Value :"_s;
const QString kHCO3FromMP = u"HCO3 from m-Value/p-Value in mg/l :"_s;
const QString kCO3FromMP = u"CO3 from m-Value/p-Value in mg/l :"_s;
const QString kMinorNotAnalysed = u"Minor compounds not analysed :"_s;
const QString kIonBalanceError = u"Ion balance error in % :"_s;
const QString kPlausible = u"Ion balance error plausible (after DVWK 1992)"_s;
const QString kImplausible = u"Ion balance error implausible (after DVWK 1992)"_s;
const QString kBalanceImpossible = u"Evaluation of ion balance impossible - interpretation uncertain"_s;
const QString kHCO3Analysed = u"HCO3 analysed in mg/l :"_s;
const QString kCO3Analysed = u"CO3 analysed in mg/l :"_s;

} // namespace
} // namespace TK_HydroChemProtocol_impl

void WriteEvaluationProtocol(TStringList& List, quint8 Mode, const TDiagramInfoLog& Log, const TCarbonateValues& Carbonates)
{
    using namespace TK_HydroChemProtocol_impl;
    List.Clear();
    if (Mode == 2) {
        List.Add(QString());
        List.Add(QString());
    }

    // Major compounds.
    if (Log.Hauptinhalte_vollst == 0 || Log.Hauptinhalte_vollst == 1) {
        const QString text = kMajorNotAnalysed + Log.fehlend_hauptinhalte;
        if (Mode == 0)
            List.Add(text);
        else if (Mode == 1)
            List.Add(u"* Major compounds missing"_s + kTab + text);
        else
            AppendToLine(List, 0, u"not analysed:"_s, Log.fehlend_hauptinhalte);
    }
    // Status 1 has already passed the block above, so an estimated compound is reported twice:
    // first as not analysed, then with the outcome of its estimate.
    if (Log.Hauptinhalte_vollst == 1) {
        if (Log.subst_Hauptinhalt_plausi) {
            const QString text = Log.fehlend_hauptinhalte + kEstimated + Num(Log.subst_Hauptinhalt_wert);
            if (Mode == 0)
                List.Add(text);
            else if (Mode == 1)
                List.Add(u"* Estimation via ion balance"_s + kTab + text);
            else
                AppendToLine(List, 1, u"estimated:"_s, Log.fehlend_hauptinhalte);
        } else {
            const QString text = kEstimateIncorrect + Log.fehlend_hauptinhalte + kCRLF + u"Estimated error for"_s;
            if (Mode == 0)
                List.Add(text);
            else if (Mode == 1)
                List.Add(u"* Estimation via the ion balance"_s + u' ' + u"  is false"_s + kTab + text);
        }
    }
    if (Log.Hauptinhalte_vollst == 2) {
        if (Mode == 0)
            List.Add(kMajorComplete);
        else if (Mode == 1)
            List.Add(u"* Major compounds"_s + kTab + kMajorComplete);
    }

    // Carbonate source.
    if (Mode != 2) {
        // Only values derived from hardness, m-value or m- and p-value are reported; kcs_None and
        // kcs_Analysed add no line.
        switch (Log.Karbonat_Subst) {
        case kcs_CarbonateHardness: {
            const QString text = kHCO3FromKH + Num(Carbonates.HCO3_KH);
            // The plus signs bind tighter than the conditional, so heading, tab and text together
            // form the mode 1 entry.
            List.Add(Mode == 0 ? text : u"* HCO3+CO3 calculated via °KH"_s + kTab + text);
            break;
        }
        case kcs_MValue: {
            const QString text = kHCO3FromM + Num(Carbonates.HCO3_M);
            List.Add(Mode == 0 ? text : u"* HCO3 calculated via m-Value"_s + kTab + text);
            break;
        }
        case kcs_MPValue: {
            // Both values go into one entry, because the m- and p-values together yield
            // bicarbonate and carbonate.
            const QString text = kHCO3FromMP + Num(Carbonates.HCO3_MP) + kCRLF + kCO3FromMP + Num(Carbonates.CO3_MP);
            List.Add(Mode == 0 ? text : u"HCO3 from m-Value/pValue"_s + kCRLF + u"* CO3 aus m-Value/p-Value"_s + kTab + text);
            break;
        }
        default:
            break;
        }
    }

    // Minor compounds.
    if (!Log.Nebeninhalte_vollst) {
        const QString text = kMinorNotAnalysed + Log.fehlend_nebeninhalte;
        if (Mode == 0)
            List.Add(text);
        else if (Mode == 1)
            List.Add(u"* Minor compounds missing"_s + kTab + text);
        else
            AppendToLine(List, 0, u"not analysed:"_s, Log.fehlend_nebeninhalte);
    }

    // Ion balance.
    if (Mode != 2) {
        // The balance is judged only for a complete analysis. With status 1 the missing compound
        // was itself estimated from the balance, so the balance can no longer check the result.
        if (Log.Hauptinhalte_vollst == 2) {
            // The error is held as a fraction: 0.035 is written as 3.50. This entry is the same in
            // modes 0 and 1; the verdict follows as an entry of its own.
            List.Add(kIonBalanceError + u' ' + Num(Log.Ionenbilanzfehler * 100));
            const QString text = Log.Ionenbilanz_plausi ? kPlausible : kImplausible;
            if (Mode == 0)
                List.Add(text);
            else
                List.Add((Log.Ionenbilanz_plausi ? u"* Ion balance plausible"_s : u"* Ion balance implausible"_s) + kTab + text);
        } else {
            List.Add(Mode == 0 ? kBalanceImpossible : u"* Ion balance cannot be evaluated"_s + kTab + kBalanceImpossible);
        }
    }

    // Contradictions.
    const auto cell = [&Log](int row, int column) { return Log.Karbonat_Subst_Plausi[row - 1][column - 1]; };
    // The total hardness alone is enough to open the section, even when no carbonate values
    // disagree.
    bool anyContradiction = !Log.Gesamthaerte_plausi;
    // All twelve cells count here. A false cell without a sentence of its own below, for example
    // one in row 3, still brings the heading.
    for (const auto& row : Log.Karbonat_Subst_Plausi) {
        for (const bool plausible : row)
            anyContradiction = anyContradiction || !plausible;
    }
    if (!anyContradiction)
        return;
    List.Add(QString(29, u'_'));
    List.Add(u"Contradictory parameters :"_s);
    List.Add(u" "_s);
    // Mode 2 reports only that there are contradictions: its list then has five entries, the two
    // summary lines and the three just added.
    if (Mode == 2)
        return;
    // Unlike the sections above, the carbonate sentences show their heading in mode 0 too; only
    // what stands between heading and values differs.
    const QString separator = Mode == 0 ? kCRLF : QString(kTab);
    // Converts mmol(eq)/l back to mg/l so that the value can be compared with the derived ones
    // printed beside it: 3.28 / 0.0164 gives 200.00.
    const QString hco3 = Num(Carbonates.HCO3 / 0.0164);
    // The column picks the pair compared: 1 is HCO3 and 2 is CO3 against the m/p-value, 3 is HCO3
    // against the m-value, 4 against the carbonate hardness. A false cell in row 1 or 2 gives the
    // same sentence, written once.
    if (!cell(1, 1) || !cell(2, 1))
        List.Add(u"HCO3 and m/p-Value implausible"_s + separator + kHCO3Analysed + hco3 + kCRLF + kHCO3FromMP + Num(Carbonates.HCO3_MP));
    // Carbonate has its own factor: 0.333 mmol(eq)/l becomes 10.00 mg/l. Only row 1 is consulted
    // for this column.
    if (!cell(1, 2))
        List.Add(u"CO3 and m/p-Value implausible"_s + separator + kCO3Analysed + Num(Carbonates.CO3 / 0.0333) + kCRLF + kCO3FromMP +
                 Num(Carbonates.CO3_MP));
    if (!cell(1, 3) || !cell(2, 3))
        List.Add(u"HCO3 and m-Value implausible"_s + separator + kHCO3Analysed + hco3 + kCRLF + kHCO3FromM + Num(Carbonates.HCO3_M));
    if (!cell(1, 4) || !cell(2, 4))
        List.Add(u"HCO3 and °KH implausible"_s + separator + kHCO3Analysed + hco3 + kCRLF + kHCO3FromKH + Num(Carbonates.HCO3_KH));
    // The deviation is a fraction like the ion balance error, so 0.12 is written as 12.00.
    if (!Log.Gesamthaerte_plausi) {
        const QString text = u"Percentage deviation calculated from total hardness (%) :"_s + Num(Log.Gesamthaerte_fehler * 100) + kCRLF +
                             u"(calculated from Erd alkali concentration)"_s;
        List.Add(Mode == 0 ? text : u"Total hardness and Erd alkalis implausible"_s + kTab + text);
    }
}

namespace HydroChemTexts {

using namespace Qt::StringLiterals;

// A type outside 1 to 4 gives an empty string, so a caller that adds the result unchecked gets an
// empty line.
QString WaterTypeLine(qint32 Typ)
{
    switch (Typ) {
    case 1:
        return u"* Typ nach Valjasko/Rechlin : Natrium-Karbonat-Typ "_s;
    case 2:
        return u"* Typ nach Valjasko/Rechlin/Schirrmeister : Sulfat-Natrium-Typ "_s;
    case 3:
        return u"* Typ nach Valjasko/Rechlin/Schirrmeister : Magnesium-Sulfat-Typ"_s;
    case 4:
        return u"* Typ nach Valjasko/Rechlin/Schirrmeister : Chlorid-Typ"_s;
    default:
        return QString();
    }
}

QString GenesisLine(const QString& GenesisNumbers)
{
    // Only a truly empty string selects the line for no type; a string of blanks would be shown as
    // numbers.
    if (GenesisNumbers.isEmpty())
        return u"* kein markanter Genese-Typ nach Rechlin "_s;
    return u"* Genese-Typ nach Rechlin : "_s + GenesisNumbers;
}

QString InterpretationLine(bool Certain)
{
    return Certain ? u"* Interpretationsicherheit für Valjasko-Diagramm und Genese-Typ vorhanden"_s
                   : u"* keine Interpretationsicherheit für Valjasko-Diagramm und Genese-Typ !"_s;
}

} // namespace HydroChemTexts
