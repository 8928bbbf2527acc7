// STORED FORMAT: equations are held in graphic and layout documents. A change needs a
// round-trip test.
#include "graphics/charts/TK_Math_EquationTransform.h"

#include "graphics/charts/TK_Math_EquationLinear.h"

#include <cmath>

// Chains two straight lines: DetermineEquation fits each to its own table with temporary linear
// equations and copies out the four coefficients, which GetY then applies in order.
void TKClass_Math_EquationTransform::DetermineEquation(const TKClass_Table& FirstValueTab,
                                                       const TKClass_Table& SecondValueTab)
{
    const TKOwned<TKClass_Math_EquationLinear> first = TK_Kolvex::Create<TKClass_Math_EquationLinear>();
    const TKOwned<TKClass_Math_EquationLinear> second = TK_Kolvex::Create<TKClass_Math_EquationLinear>();
    first->DetermineEquationFromValueTab(FirstValueTab);
    second->DetermineEquationFromValueTab(SecondValueTab);
    m1 = first->m;
    n1 = first->n;
    m2 = second->m;
    n2 = second->n;
}

double TKClass_Math_EquationTransform::GetY(double x) const
{
    if (std::isnan(m1) || std::isnan(n1) || std::isnan(m2) || std::isnan(n2))
        return std::numeric_limits<double>::quiet_NaN();
    // The first line's result is the x of the second: with m1 = 2, n1 = 1, m2 = 3, n2 = 4, x = 5
    // gives 11 and then 37.
    return m2 * (m1 * x + n1) + n2;
}
