#pragma once

// STORED FORMAT: equations are held in graphic and layout documents. A change needs a
// round-trip test.

#include "graphics/charts/TK_Math_EquationElementar.h"

#include <limits>

// Two linear equations applied one after the other (class id 1012): y = m2·(m1·x + n1) + n2.
// All four are NaN at creation.
class TKClass_Math_EquationTransform : public TKClass_Math_EquationElementar {
    TK_DECLARE_CLASS(TKClass_Math_EquationTransform, TKClass_Math_EquationElementar)
public:
    double m1 = std::numeric_limits<double>::quiet_NaN();
    double n1 = std::numeric_limits<double>::quiet_NaN();
    double m2 = std::numeric_limits<double>::quiet_NaN();
    double n2 = std::numeric_limits<double>::quiet_NaN();

    // Fits one linear equation to each table and keeps their slopes and intercepts.
    void DetermineEquation(const TKClass_Table& FirstValueTab, const TKClass_Table& SecondValueTab);
    // NaN while any of the four is NaN.
    double GetY(double x) const override;

protected:
    TKClass_Math_EquationTransform() = default;
};
