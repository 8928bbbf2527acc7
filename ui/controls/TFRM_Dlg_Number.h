#pragma once

#include "ui/controls/KolvexValueDialogs.h"

#include <QtCore/QPoint>
#include <QtCore/QString>

class TKolvexEdit;
class QWidget;

// The number popup and the texts of simple conditions.

class TFRM_Dlg_Number : public TKolvexValuePopup {
    Q_OBJECT
public:
    explicit TFRM_Dlg_Number(QWidget* owner = nullptr);

    TKolvexEdit* EDNumber = nullptr;
    QString InitialText;

protected:
    // The text must be a number with the locale's decimal separator.
    bool CanConfirm() override;
    void InitInputs() override;
    int LayoutInputs(int clientWidth) override;
};

// The edit shows AValue in the locale's general number form; on confirmation AValue becomes
// the number read from the text.
bool InputNumberDialog(double& AValue, const QString& Prompt, const QPoint& APoint);
// The same with the popup's top-left corner at the screen point of the edit's client point (1, 1).
bool InputNumberDialogAtEdit(double& AValue, const QString& Prompt, const QWidget* Edit);

// Condition texts: a field, an operator and a value, for example "DEPTH >= 5", "(DEPTH < 2)",
// "NAME LIKE 'S%'", "A IS NULL". Operators: "<", ">", "=" and their combinations, " LIKE ",
// " HAS ", "IS NULL" and "IS NOT NULL". Positions are 1-based and 32-bit (texts of any length).

// Where the value begins: 0 to start with; then, each overriding the one before when present,
// the first "<" + 1, ">" + 1, "=" + 1, " LIKE " + 6, " HAS " + 5, "IS NULL" + 3, "IS NOT NULL" + 7.
qint32 ConditionValueStart(const QString& Condition);
// The number of characters before the operator: 0 to start with; then, overriding in this
// order, the first "=", ">", "<", " LIKE ", " HAS ", "IS NULL", "IS NOT NULL" minus 1.
qint32 ConditionFieldEnd(const QString& Condition);
// The operator text between the two positions, blanks included (">=", " LIKE ", "IS ").
QString NumberInputValuePart(const QString& Condition);
// The value from ConditionValueStart to the end, trimmed, trailing ")" and blanks removed.
QString NumberInputOperand(const QString& Condition);
// The field: leading blanks and "(" skipped, up to ConditionFieldEnd, trimmed.
QString TrimNumberInput(const QString& Condition);
// X compared with Value by ">", ">=", "<", "<=" or "=" (the exact text); false for any other.
bool CompareByOperator(const QString& Op, double X, double Value);
// False when the value is no number in the locale's form; else CompareByOperator with the
// operator text, X and the value.
bool CheckNumberInput(const QString& Condition, double X);
