#pragma once

// STORED FORMAT: table selections are stored inside the data sources of sample columns, reports
// and charts. Property ids and types are part of it. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

// A post-selection: one condition over the records of a result table, with at most one
// parameter placeholder (class id 338). Here the stored part and the effective condition; the
// quick settings, the parameter dialog and the field lists come with the selection's behaviour.
class TKClass_TableSelection : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TableSelection, TK_Kolvex)
public:
    static constexpr quint8 PropExpressionMacro = 1;
    static constexpr quint8 PropSelectionName = 2;
    static constexpr quint8 PropSelectorDefaultParam = 3;

    QString ExpressionMacro() const { return GetPVString(PropExpressionMacro); }
    void SetExpressionMacro(const QString& Value) { SetPVString(PropExpressionMacro, Value); }
    QString SelectionName() const { return GetPVString(PropSelectionName); }
    void SetSelectionName(const QString& Value) { SetPVString(PropSelectionName, Value); }
    QString SelectorDefaultParam() const { return GetPVString(PropSelectorDefaultParam); }
    void SetSelectorDefaultParam(const QString& Value) { SetPVString(PropSelectorDefaultParam, Value); }

    // The condition: the macro with its placeholder ("%NUMERICPARAM", else "%STRINGPARAM", else
    // "%DATEPARAM", ignoring case) replaced by the stored parameter as a selector does it (a
    // text or date in single quotes, a number as stored); the macro as it is without one.
    QString GetExpression() const;
    QString Expression() const { return GetExpression(); }

    // Inside a sample data source (class id 260) "Selection" (7550), elsewhere "Post-selection"
    // (3323).
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 120; }
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_TableSelection() = default;
    void InitProperties() override;
};
