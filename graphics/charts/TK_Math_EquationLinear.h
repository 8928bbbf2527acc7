#pragma once

// STORED FORMAT: equations are held in graphic and layout documents. A change needs a
// round-trip test.

#include "graphics/charts/TK_Math_EquationElementar.h"

#include <limits>

// The straight line y = m·x + n (class id 780); m and n are NaN until a table is fitted.
class TKClass_Math_EquationLinear : public TKClass_Math_EquationElementar {
    TK_DECLARE_CLASS(TKClass_Math_EquationLinear, TKClass_Math_EquationElementar)
public:
    double m = std::numeric_limits<double>::quiet_NaN();
    double n = std::numeric_limits<double>::quiet_NaN();

    // The least-squares line through the records, and the y range of the table. Without two
    // distinct x values there is no slope: m and n become NaN.
    void DetermineEquationFromValueTab(const TKClass_Table& ValueTab) override;
    // NaN while m or n is NaN.
    double GetY(double x) const override;
    // Message 4989 "y=%8.4f" with n when m is 0, else 4988 "y=%8.4fx + %8.4f" with m and n.
    QString GetEquationString() const override;
    // Whether a fit gave a line.
    bool IsDetermined() const;

    // Message 4953 "Linear equation".
    QString UserClassName() const override;

protected:
    TKClass_Math_EquationLinear() = default;
};
