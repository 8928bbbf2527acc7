// STORED FORMAT: the hydrochemical diagram kinds. A change needs a round-trip test.
#include "graphics/charts/TK_HydroChemDiagrams.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/charts/TK_DiagParams.h"

#include <cmath>
#include <numbers>

namespace TK_HydroChemDiagrams_impl {
namespace {

// Turns an evaluated ion analysis into plot coordinates for three diagram kinds, whose chart
// classes share one parameter list. Each calculation forms its denominators first and leaves
// through NoPoint if one is zero, so coordinates are written only once the divisions are possible.
// The genesis calculation first picks a water type, which then selects the denominator, the two
// ratios, the projection and the rules to try.
constexpr quint16 kMsgPiper = 6776;
constexpr quint16 kMsgDurov = 3737;
constexpr quint16 kMsgGenese = 3738;
constexpr quint16 kMsgNoPointZeroDenominator = 11100;

double HydroCosDeg(double degrees)
{
    return std::cos(degrees * std::numbers::pi / 180.0);
}

double HydroSinDeg(double degrees)
{
    return std::sin(degrees * std::numbers::pi / 180.0);
}

template <class Result>
bool NoPoint(Result& result, TStringList& protokoll)
{
    result.Computed = false;
    protokoll.Add(MessageText(kMsgNoPointZeroDenominator));
    return false;
}

} // namespace
} // namespace TK_HydroChemDiagrams_impl

bool CalcPiperValues(const Datensatz& Daten, Piper_Parameter& Result, TStringList& Protokoll)
{
    using namespace TK_HydroChemDiagrams_impl;
    // A pH outside the open range 0 to 14 adds no hydrogen; without the check a pH of 0 would add
    // 1 to the cation sum.
    const double ph = Daten.Slot(khs_PH);
    // The hydrogen ions enter the cations as the sum of the evaluation does.
    const double h = ph > 0 && ph < 14 ? std::pow(10.0, -ph) : 0.0;
    const double c = Daten.Slot(khs_Ca) + Daten.Slot(khs_Mg) + Daten.Slot(khs_Na) + Daten.Slot(khs_K) + Daten.Slot(khs_Fe) +
                     Daten.Slot(khs_Mn) + Daten.Slot(khs_NH4) + h;
    const double a = Daten.Slot(khs_HCO3) + Daten.Slot(khs_CO3) + Daten.Slot(khs_Cl) + Daten.Slot(khs_SO4) + Daten.Slot(khs_NO3) +
                     Daten.Slot(khs_NO2);
    if (c == 0 || a == 0)
        return NoPoint(Result, Protokoll);
    // Sodium, potassium, ammonium and hydrogen count only in c, and HCO3 and CO3 only in a, so
    // they form the remainder to 1 of each triangle.
    const double g = (Daten.Slot(khs_Ca) + Daten.Slot(khs_Fe) + Daten.Slot(khs_Mn)) / c;
    const double hm = Daten.Slot(khs_Mg) / c;
    const double m = (Daten.Slot(khs_SO4) + Daten.Slot(khs_NO3) + Daten.Slot(khs_NO2)) / a;
    const double r = Daten.Slot(khs_Cl) / a;
    // 0.866 / 1.732 is 0.5, the half side of a unit triangle. Pure calcium lands at (-1.02, 0),
    // pure magnesium at (-0.52, 0.866); the 0.02 keeps the two triangles 0.04 apart.
    Result.x_Kation = -g - 0.866 * hm / 1.732 - 0.02;
    Result.y_Kation = 0.866 * hm;
    Result.x_Anion = 0.866 * m / 1.732 + r + 0.02;
    Result.y_Anion = 0.866 * m;
    // Only the sums g + hm and m + r matter here. With 0.7 and 0.4 the point is x = -0.15 and y =
    // 0.866 * 1.1 + 0.02, about 0.973.
    Result.x_Vierstoff = (-g - hm + m + r) * 0.5;
    Result.y_Vierstoff = HydroSinDeg(60) * (m + r + g + hm) + 0.02;
    Result.Computed = true;
    return true;
}

bool CalcDurovValues(const Datensatz& Daten, Durov_Parameter& Result, TStringList& Protokoll)
{
    using namespace TK_HydroChemDiagrams_impl;
    const double c = Daten.Slot(khs_Ca) + Daten.Slot(khs_Mg) + Daten.Slot(khs_Na);
    const double a = Daten.Slot(khs_Cl) + Daten.Slot(khs_SO4) + Daten.Slot(khs_HCO3);
    if (c == 0 || a == 0)
        return NoPoint(Result, Protokoll);
    // The cation triangle leans left on the edge from (0, 0) for calcium to (0, 1) for sodium. The
    // anion triangle stands on the line y = 1, hence the + 1 below.
    Result.x_Kation = -HydroCosDeg(30) * Daten.Slot(khs_Mg) / c;
    Result.y_Kation = HydroCosDeg(60) * Daten.Slot(khs_Mg) / c + Daten.Slot(khs_Na) / c;
    Result.x_Anion = HydroCosDeg(60) * Daten.Slot(khs_SO4) / a + Daten.Slot(khs_Cl) / a;
    Result.y_Anion = HydroCosDeg(30) * Daten.Slot(khs_SO4) / a + 1;
    Result.Computed = true;
    return true;
}

double InterpretationLimit(double TDS)
{
    // A total of exactly 5 belongs to the first class.
    if (TDS <= 5)
        return 0.005;
    // Upper bounds are inclusive: 7.5 still gives 0.01, 7.6 already 0.02.
    if (TDS <= 7.5)
        return 0.01;
    if (TDS <= 10)
        return 0.02;
    if (TDS <= 15)
        return 0.03;
    return 0.05;
}

bool CalcValjaskoGenesis(const Datensatz& Daten, Valjasko_Parameter& Result, TStringList& Protokoll)
{
    using namespace TK_HydroChemDiagrams_impl;
    const double ca = Daten.Slot(khs_Ca), mg = Daten.Slot(khs_Mg), na = Daten.Slot(khs_Na), k = Daten.Slot(khs_K);
    const double hco3 = Daten.Slot(khs_HCO3), co3 = Daten.Slot(khs_CO3), cl = Daten.Slot(khs_Cl), so4 = Daten.Slot(khs_SO4);
    const double a = hco3 + co3;
    const double b = ca + mg;
    // The order of the tests matters, as each type assumes that the earlier ones failed. With ca
    // 4, mg 2 and a 3, an so4 of 3 gives type 2, 2 gives type 3 and 0.5 gives type 4.
    qint32 typ = 0;
    if (a >= b)
        typ = 1;
    else if (b <= a + so4)
        typ = 2;
    else if (a + so4 >= ca)
        typ = 3;
    else
        typ = 4;

    double denominator = 0;
    switch (typ) {
    case 1:
        denominator = hco3 + co3 + cl + so4 - ca - mg;
        break;
    case 2:
        denominator = cl + so4;
        break;
    case 3:
        denominator = mg + na + k;
        break;
    default:
        denominator = na + k + ca + mg - hco3 - co3 - so4;
        break;
    }
    // An analysis with all ions at 0 arrives here as type 1, since 0 >= 0 holds, and gets no
    // point.
    if (denominator == 0)
        return NoPoint(Result, Protokoll);

    double t1 = 0, t2 = 0, x = 0, y = 0;
    qint32 genese = -1;
    QString text;
    // Bounds are inclusive, so several rules can hold. The number keeps the last one while the
    // text collects them all: type 3 with t1 = 0.5 and t2 = 0.4 gives 5 and "4, 5".
    const auto rule = [&](bool holds, qint32 number) {
        if (holds) {
            genese = number;
            text = JoinComma(text, QString::number(number));
        }
    };
    switch (typ) {
    case 1:
        t1 = (hco3 + co3 - ca - mg) / denominator;
        t2 = so4 / denominator;
        // The types adjoin in one plot: type 1 lies left of the unit square, types 2 and 3 share
        // the square along its diagonal, and type 4 hangs below it.
        x = -HydroCosDeg(30) * t1;
        y = HydroCosDeg(60) * t1 + t2;
        rule(t1 >= 0.5 && t1 <= 0.8 && t2 <= 0.1, 6);
        break;
    case 2:
        t1 = (ca + mg - hco3 - co3) / denominator;
        t2 = so4 / denominator;
        x = t1;
        y = t2;
        rule(t1 >= 0.8, 1);
        rule(t1 >= 0.45 && t2 >= 0.65 && t2 <= 0.85, 2);
        rule(t1 >= 0.15 && t2 >= 0.5 && t2 <= 0.65, 3);
        rule(t1 >= 0.4 && t1 <= 0.6 && t2 <= 0.65, 4);
        break;
    case 3:
        t1 = mg / denominator;
        t2 = (hco3 + co3 + so4 - ca) / denominator;
        x = t1;
        y = t2;
        rule(t2 >= 0.4 && t1 >= 0.4 && t1 <= 0.6, 4);
        rule(t2 <= 0.4 && t1 >= 0.4 && t1 <= 0.6, 5);
        break;
    default:
        t1 = mg / denominator;
        t2 = (ca - hco3 - co3 - so4) / denominator;
        x = HydroCosDeg(60) * t2 + t1;
        y = -HydroCosDeg(30) * t2;
        rule(t2 <= 0.2 && t1 <= 0.1, 7);
        // This rule tests the plotted position, so x and y must be set before it; y >= -0.1 admits
        // t2 up to about 0.115.
        rule(y >= -0.1 && x >= 0.4 && x <= 0.6, 5);
        rule(t2 <= 0.7 && t1 <= 0.7, 8);
        break;
    }

    // Uncertainty does not suppress the point, it only changes the flag and the protocol line. At
    // a TDS of 8 the limit is 0.02, so a Fehler of -0.015 passes.
    const bool certain = Daten.Durchfuehrbarkeit == 2 && std::abs(Daten.Fehler) <= InterpretationLimit(Daten.TDS);
    Protokoll.Add(HydroChemTexts::WaterTypeLine(typ));
    Protokoll.Add(HydroChemTexts::GenesisLine(text));
    Protokoll.Add(HydroChemTexts::InterpretationLine(certain));

    Result.x = x;
    Result.y = y;
    Result.Typ = typ;
    Result.Interpretation = certain ? 1 : 0;
    // Without a matching rule this stays -1 with an empty text, yet the point still counts as
    // computed.
    Result.Genese_typ = genese;
    Result.t1 = t1;
    Result.t2 = t2;
    Result.GenesisText = text;
    Result.Computed = true;
    return true;
}

// ---------------------------------------------------------------------------------------------

void TKClass_KDChartHydroChem::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The derived kinds inherit this child, and Params looks it up under the same number.
    InitKolvexClass(ClassOf<TKClass_DiagParams>(), ObjParams, 1);
}

TKClass_DiagParams* TKClass_KDChartHydroChem::Params() const
{
    return GetObjectAs<TKClass_DiagParams>(ObjParams);
}

QString TKClass_KDChartPiper::UserClassName() const
{
    return MessageText(TK_HydroChemDiagrams_impl::kMsgPiper);
}

QString TKClass_KDChartDurov::UserClassName() const
{
    return MessageText(TK_HydroChemDiagrams_impl::kMsgDurov);
}

QString TKClass_KDChartGenese::UserClassName() const
{
    return MessageText(TK_HydroChemDiagrams_impl::kMsgGenese);
}
