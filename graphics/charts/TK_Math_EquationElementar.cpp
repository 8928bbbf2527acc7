// STORED FORMAT: equations are held in graphic and layout documents. A change needs a
// round-trip test.
#include "graphics/charts/TK_Math_EquationElementar.h"

#include "core/collections/TStringList.h"
#include "tables/TK_Table.h"

#include <limits>

// Base of the fitted equations: it owns a value table and an error stack, both made in
// InitRuntimeFields and released in FreeRuntimeFields, while derived classes supply the fit and
// GetY.
TKClass_Math_EquationElementar::TKClass_Math_EquationElementar() = default;
TKClass_Math_EquationElementar::~TKClass_Math_EquationElementar() = default;

void TKClass_Math_EquationElementar::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FValueTab = TK_Kolvex::CreateRoot<TKClass_Table>();
    FErrorStack = std::make_unique<TStringList>();
}

void TKClass_Math_EquationElementar::FreeRuntimeFields()
{
    FValueTab.reset();
    FErrorStack.reset();
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_Math_EquationElementar::DetermineEquationFromValueTab(const TKClass_Table&) {}

double TKClass_Math_EquationElementar::GetY(double) const
{
    return std::numeric_limits<double>::quiet_NaN();
}

QString TKClass_Math_EquationElementar::GetEquationString() const
{
    return {};
}

double TKClass_Math_EquationElementar::GetTolerantY(double Percentage, double x) const
{
    // GetY is virtual, so the shift applies to the derived curve. With a y range of 0 to 50, 10
    // percent adds 5 and -10 percent subtracts 5; a NaN from GetY stays NaN.
    return GetY(x) + Percentage * (FYMax - FYMin) / 100.0;
}
