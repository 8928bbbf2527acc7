/*
 * Shows a modal popup that edits one number, and takes short condition texts apart to test a
 * number against them. InputNumberDialog fills the popup, runs it and writes the caller's number
 * back after confirmation. The condition functions rest on two positions, the end of the field and
 * the start of the value; the operator is whatever lies between them. CheckNumberInput joins the
 * parts: it reads the value, cuts out the operator and compares.
 */
#include "ui/controls/TFRM_Dlg_Number.h"

#include "core/collections/KolvexConstantsText.h"
#include "core/util/FloatText.h"
#include "core/util/NumberParsing.h"
#include "core/util/TextUtils.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"

#include <memory>

namespace TFRM_Dlg_Number_impl {
namespace {

constexpr quint16 kMsgInputControl = 1635;
constexpr quint16 kMsgInvalidNumber = 7038;

// 1-based position of the first occurrence; 0 when there is none.
qint32 Pos(const QString& text, const QString& part)
{
    return qint32(text.indexOf(part)) + 1;
}

} // namespace
} // namespace TFRM_Dlg_Number_impl

TFRM_Dlg_Number::TFRM_Dlg_Number(QWidget* owner)
    : TKolvexValuePopup(owner)
{
    setObjectName(QStringLiteral("FRM_Dlg_Number"));
    EDNumber = new TKolvexEdit(BorderPanel);
    EDNumber->setObjectName(QStringLiteral("EDNumber"));
}

int TFRM_Dlg_Number::LayoutInputs(int clientWidth)
{
    LB1->move(8, 6);
    EDNumber->setGeometry(8, 24, clientWidth - 16, 21);
    return EDNumber->y() + EDNumber->height();
}

void TFRM_Dlg_Number::InitInputs()
{
    EDNumber->SetText(InitialText);
    EDNumber->selectAll();
    EDNumber->setFocus();
}

bool TFRM_Dlg_Number::CanConfirm()
{
    using namespace TFRM_Dlg_Number_impl;
    if (IsValidFloatText(EDNumber->Text()))
        return true;
    MsgBoxResOK(kMsgInvalidNumber, kMsgInputControl, mtError);
    return false;
}

bool InputNumberDialog(double& AValue, const QString& Prompt, const QPoint& APoint)
{
    // The deleter releases the form through its own Free(), on the cancelled path as well as on
    // the confirmed one.
    std::unique_ptr<TFRM_Dlg_Number, void (*)(TKolvexSubForm*)> dialog(
        TKolvexSubForm::Create<TFRM_Dlg_Number>(nullptr), [](TKolvexSubForm* form) { form->Free(); });
    dialog->LB1->SetCaption(Prompt);
    dialog->InitialText = FloatToTextGeneral(AValue, 15, 0, LocaleDecimalSeparator());
    dialog->FitHeight(220);
    dialog->MoveToPosition(APoint, ewpt_TopLeft);
    if (dialog->ShowModal() != mrOk)
        return false;
    double value = 0;
    // AValue is written only when the text parses; cancelling leaves the caller's number as it
    // was.
    if (TryTextToFloat(dialog->EDNumber->Text(), value))
        AValue = value;
    return true;
}

bool InputNumberDialogAtEdit(double& AValue, const QString& Prompt, const QWidget* Edit)
{
    const QPoint point = Edit ? Edit->mapToGlobal(QPoint(1, 1)) : QPoint(-1, -1);
    return InputNumberDialog(AValue, Prompt, point);
}

// ---------------------------------------------------------------------------------------------
// Condition texts

qint32 ConditionValueStart(const QString& Condition)
{
    using TFRM_Dlg_Number_impl::Pos;
    struct TStep {
        const char* Operator;
        qint32 Offset;
    };
    // The order matters because the last match wins. In "DEPTH >= 5" the ">" at 7 gives 8, then
    // the "=" at 8 gives 9, just past the operator. With "=" tested first the result would be 8
    // and the "=" would fall into the value.
    static const TStep steps[] = {{"<", 1},       {">", 1},       {"=", 1},          {" LIKE ", 6},
                                  {" HAS ", 5},   {"IS NULL", 3}, {"IS NOT NULL", 7}};
    qint32 result = 0;
    for (const TStep& step : steps) {
        const qint32 p = Pos(Condition, QString::fromLatin1(step.Operator));
        if (p > 0)
            result = p + step.Offset;
    }
    return result;
}

qint32 ConditionFieldEnd(const QString& Condition)
{
    using TFRM_Dlg_Number_impl::Pos;
    // Here "=" comes first, so that a "<" or ">" standing before it wins: in "DEPTH >= 5" the "="
    // gives 7, then the ">" gives 6, the length of "DEPTH ".
    static const char* const operators[] = {"=", ">", "<", " LIKE ", " HAS ", "IS NULL", "IS NOT NULL"};
    qint32 result = 0;
    for (const char* op : operators) {
        const qint32 p = Pos(Condition, QString::fromLatin1(op));
        if (p > 0)
            result = p - 1;
    }
    return result;
}

QString NumberInputValuePart(const QString& Condition)
{
    const qint32 fieldEnd = ConditionFieldEnd(Condition);
    const qint32 valueStart = ConditionValueStart(Condition);
    // For "DEPTH >= 5" this is 9 - 6 - 1 = 2 characters from index 6. Without an operator both
    // positions are 0, the length is -1 and the result is empty.
    const qint32 length = valueStart - fieldEnd - 1;
    if (length <= 0)
        return QString();
    return Condition.mid(fieldEnd, length);
}

QString NumberInputOperand(const QString& Condition)
{
    // Without an operator the position is 0; raised to 1, it makes the whole text the value.
    const qint32 valueStart = qMax(ConditionValueStart(Condition), 1);
    QString value = TrimText(Condition.mid(valueStart - 1));
    qsizetype end = value.size();
    while (end > 0 && (value.at(end - 1) == u')' || value.at(end - 1) == u' '))
        --end;
    value.truncate(end);
    return value;
}

QString TrimNumberInput(const QString& Condition)
{
    const QString field = Condition.left(ConditionFieldEnd(Condition));
    qsizetype start = 0;
    while (start < field.size() && (field.at(start) == u' ' || field.at(start) == u'('))
        ++start;
    return TrimText(field.mid(start));
}

bool CompareByOperator(const QString& Op, double X, double Value)
{
    if (Op == u">")
        return X > Value;
    if (Op == u">=")
        return X >= Value;
    if (Op == u"<")
        return X < Value;
    if (Op == u"<=")
        return X <= Value;
    if (Op == u"=")
        return X == Value;
    // The operator is not trimmed or normalised, so " LIKE ", "<>" and an empty text end here.
    return false;
}

bool CheckNumberInput(const QString& Condition, double X)
{
    double value = 0;
    if (!TryTextToFloat(NumberInputOperand(Condition), value))
        return false;
    return CompareByOperator(NumberInputValuePart(Condition), X, value);
}
