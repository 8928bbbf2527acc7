#pragma once

// STORED FORMAT: equations are held in graphic and layout documents. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

#include <memory>

class TKClass_Table;
class TStringList;

// A value as a function of depth, y = f(x), fitted to a value table whose records hold x in
// field 0 and y in field 1 (class id 779). No stored properties.
class TKClass_Math_EquationElementar : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Math_EquationElementar, TK_Kolvex)
public:
    static constexpr qint32 FieldX = 0;
    static constexpr qint32 FieldY = 1;

    // Fits the equation to the table; here nothing.
    virtual void DetermineEquationFromValueTab(const TKClass_Table& ValueTab);
    // y at x; here NaN.
    virtual double GetY(double x) const;
    // The formula text; here empty.
    virtual QString GetEquationString() const;
    // y(x) moved by the percentage of the y range of the last fitted table.
    double GetTolerantY(double Percentage, double x) const;

    // ---- Run time ----
    TKClass_Table* ValueTab() const { return FValueTab.get(); }
    TStringList* ErrorStack() const { return FErrorStack.get(); }
    // The smallest and largest y of the last fitted table.
    double YMin() const { return FYMin; }
    double YMax() const { return FYMax; }

    qint32 ClassImageIndex() const override { return 58; }

protected:
    TKClass_Math_EquationElementar();
    ~TKClass_Math_EquationElementar() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

    TKOwned<TKClass_Table> FValueTab;
    std::unique_ptr<TStringList> FErrorStack;
    double FYMin = 0.0;
    double FYMax = 0.0;
};
