/*
 * Builds the controls that chart property frames share and runs the dialogs behind them. The Make
 * functions create named, placed edits, spins and lists; the Ask and Edit functions open a dialog
 * and hand its result back only when the user confirms. A formula travels from the field's
 * callback through EditChartFormulaField into the bound object's property, and then on to the
 * frame's change report. While a result is put into an edit, the frame's in-setup flag or a signal
 * blocker keeps the edit's own handlers quiet. Nothing is remembered here between calls.
 */
#include "graphics/charts/frames/ChartFrameControls.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_Kolvex.h"
#include "core/util/TextUtils.h"
#include "db/commands/KDO_DateTimeTexts.h"
#include "graphics/charts/element/TK_DrawKDChart.h"
#include "graphics/charts/frames/TGRF_KDTimeAxisTime.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/frames/TKElementPropertyFrame.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TK3PropertyFrame.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QSignalBlocker>
#include <QtCore/QString>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

#include <memory>
#include <optional>
#include <utility>

namespace ChartFrameControls_impl {
namespace {

constexpr quint16 kMsgOptionalFormula = 4616;
constexpr quint16 kMsgSample = 4223;
constexpr quint16 kMsgBreakAt = 3233;

} // namespace
} // namespace ChartFrameControls_impl

TKolvexSpinEdit* MakeChartFrameSpin(QWidget* parent, const char* name, int left, int top, int width, double minValue,
                                    double maxValue, double increment, int decimals)
{
    auto* spin = new TKolvexSpinEdit(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setGeometry(left, top, width, 21);
    // With 0 decimals the control keeps its default value type. A positive count switches both
    // type settings and both decimal settings together, so that what is typed and what is spun
    // agree; the count must fit a quint8.
    if (decimals > 0) {
        spin->SetSpinValueType(vtFloat);
        spin->SetValueType(vtFloat);
        spin->SetFloatDecimals(quint8(decimals));
        spin->SetDecimal(quint8(decimals));
    }
    spin->SetIncrement(increment);
    spin->SetMinValue(minValue);
    spin->SetMaxValue(maxValue);
    return spin;
}

TKolvexBtnEdit* MakeChartFrameBtnEdit(QWidget* parent, const char* name, int left, int top, int width)
{
    auto* edit = new TKolvexBtnEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetBtnType(bt_3Dots);
    edit->setGeometry(left, top, width, 21);
    return edit;
}

TKolvexCBDropDownList* MakeChartFrameList(QWidget* parent, const char* name, int left, int top, int width)
{
    auto* list = new TKolvexCBDropDownList(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(left, top, width, 21);
    return list;
}

TKolvexBtnEdit* MakeChartDialogEdit(QWidget* parent, const char* name, int left, int top, int width)
{
    TKolvexBtnEdit* edit = MakeChartFrameBtnEdit(parent, name, left, top, width);
    edit->setReadOnly(true);
    return edit;
}

TKolvexGroupBox* MakeChartGroup(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    return MakeFrameGroupBox(parent, name, caption, geometry);
}

// The handler hangs on textChanged, so it runs for each change of the text and not once at the
// end: typing "12" into an empty edit calls Changed with 1 and then with 12, provided both lie in
// the range. Text set by code arrives here as well. The connection ends when either the spin or
// the context is destroyed.
void OnSpinValue(QObject* context, TKolvexSpin* spin, std::function<void(double)> Changed)
{
    QObject::connect(spin, &QLineEdit::textChanged, context, [spin, changed = std::move(Changed)] {
        if (const std::optional<double> value = TKElementPropertyFrame::TypedValue(spin))
            changed(*value);
    });
}

TKClass_GraphicElementar* EnclosingGraphicElement(const TK_Kolvex* object)
{
    return object ? ObjectAs<TKClass_GraphicElementar>(object->GetParentGraphicElementar()) : nullptr;
}

QString OptionalFormulaSample()
{
    using namespace ChartFrameControls_impl;
    return GetResMessageColon(kMsgSample) + QStringLiteral(" $PARAM$ * 1.5");
}

bool AskOptionalFormula(QWidget* at, QString& Formula)
{
    using namespace ChartFrameControls_impl;
    // The dialog works on a copy, so a cancelled input leaves the caller's formula as it was.
    QString text = Formula;
    const QString prompt = MessageText(kMsgOptionalFormula) + QStringLiteral("; ") + OptionalFormulaSample();
    if (!InputStringDialog(text, prompt, false, at->mapToGlobal(QPoint(0, at->height())), -1))
        return false;
    Formula = text.trimmed();
    return true;
}

bool AskCutCurveDistance(QWidget* at, double& Distance)
{
    using namespace ChartFrameControls_impl;
    return InputRealDialog(Distance, GetResMessageColon(kMsgBreakAt), QStringLiteral("[m] :"), kCutCurveDistanceMin,
                           kCutCurveDistanceMax, 2, 0.1, at->mapToGlobal(QPoint(0, 0)));
}

QString ChartDateTimeText(double DateTime)
{
    return KDO_DateTimeToText(DateTime);
}

void EditChartDateTime(TK3PropertyFrame* Frame, TKolvexBtnEdit* Edit, bool Below, double DateTime,
                       const std::function<void(double DateTime)>& Confirmed)
{
    // While the frame fills its controls, nothing happens at all, and the focus stays where it is
    // too.
    if (Frame->InSetup())
        return;
    // DateTime is this function's own copy, which the dialog may change freely; the caller learns
    // the new value only through Confirmed.
    if (ShowKDTimeAxisTimeDialog(DateTime, Edit->mapToGlobal(QPoint(0, Below ? Edit->height() : 0)))) {
        {
            // The setup guard covers only the new text, so that handlers testing the in-setup flag
            // do not take it for user input. It must end before Confirmed runs, because a callback
            // that tests the same flag would otherwise write nothing.
            const TKFrameSetup setup(Frame);
            Edit->SetText(ChartDateTimeText(DateTime));
        }
        Confirmed(DateTime);
    }
    Frame->SetFocusToTreeView();
}

// Only the frame is watched through a QPointer. Owner, Select and the handler are captured as
// plain pointers, so the caller must make sure that they are still alive when the timer fires.
void RebuildTreeNodeLater(TK3PropertyFrame* frame, TK_Kolvex* Owner, TK_Kolvex* Select)
{
    TKolvexFrameHandler* handler = frame ? frame->ParentFrameHandler() : nullptr;
    if (!Owner || !handler)
        return;
    TK_Kolvex* bound = frame->GetPropertyClassObject();
    // The tree view serves as the timer's context: if it is destroyed first, Qt drops the pending
    // call. The application object stands in when there is no tree view.
    QObject* context = handler->PropertyTreeView();
    if (!context)
        context = QCoreApplication::instance();
    QTimer::singleShot(0, context, [guard = QPointer<TK3PropertyFrame>(frame), bound, handler, Owner, Select] {
        // The guard turns null when the frame is deleted. Comparing the bound object also catches
        // a frame that lives on but now shows another object, for which this rebuild was not
        // requested.
        if (!guard || guard->GetPropertyClassObject() != bound)
            return;
        // The rebuild has to come before the selection, since it replaces the child nodes and a
        // node selected earlier could be lost with them.
        Owner->TreeViewUI_RefreshChildNodes(true);
        if (Select)
            handler->DoTVSelectNodeByObject(Select);
    });
}

TKolvexBtnEdit* MakeChartFormulaField(QWidget* Parent, const char* Name, int Left, int Top, int Width,
                                      std::function<void()> Edit)
{
    TKolvexBtnEdit* field = MakeChartDialogEdit(Parent, Name, Left, Top, Width);
    // Whether the field is enabled is tested when the callback runs, not when it is built, so a
    // field disabled in the meantime opens no dialog.
    OnEnterOrButton(field, [field, Edit = std::move(Edit)] {
        if (field->isEnabled())
            Edit();
    });
    return field;
}

bool EditChartMacro(TK3PropertyFrame* Frame, TK_Kolvex* Object, quint8 PropID, const QString& Caption,
                    TEditMacroType MacroType, QString& Macro)
{
    QString text = Macro;
    const bool confirmed = EditMakroDialog(Object, PropID, Caption, Frame->GetCenterPos(), text, MacroType);
    if (confirmed)
        Macro = text;
    Frame->SetFocusToTreeView();
    return confirmed;
}

QString ChartParameterPrompt(const TK_Kolvex& Object, const QString& Separator)
{
    return MessageText(3050) + Separator + Object.UserClassName();
}

bool EditChartFormulaField(TK3PropertyFrame* Frame, TKolvexBtnEdit* Field, quint8 PropID, const QString& Caption,
                           TEditMacroType MacroType, quint16 ChangeCode)
{
    TK_Kolvex* object = Frame->GetPropertyClassObject();
    if (Frame->InSetup() || !object)
        return false;
    // The dialog starts from the text shown in the field, not from a fresh read of the property.
    QString macro = Field->Text();
    if (!EditChartMacro(Frame, object, PropID, Caption, MacroType, macro))
        return false;
    // Only blanks at the end are cut; leading ones are kept, so "  A + B  " becomes "  A + B".
    macro = TrimRightText(macro);
    {
        // With the field's signals blocked, showing the result triggers no textChanged handler;
        // the property is written once, explicitly, below.
        const QSignalBlocker blocker(Field);
        Field->SetText(macro);
    }
    // The property is set before the change is reported, so that whatever reacts to the code
    // already finds the new formula.
    object->SetPVString(PropID, macro);
    Frame->PropertyChange(ChangeCode);
    return true;
}

QString ChartFieldEntryName(const QString& Text)
{
    // "Nitrate [NO3]" gives "NO3", and " NO3 " without brackets gives "NO3" as well. Once a
    // closing bracket is present the bracket content decides even when it is empty: "Nitrate []"
    // gives an empty name, not the whole text.
    const QString bracketed = ExtractBracketed(Text, u'[', u']');
    if (!bracketed.isEmpty() || Text.contains(u']'))
        return TrimText(bracketed);
    return TrimText(Text);
}

TKClass_DrawKDChart* ChartElementAbove(const TK_Kolvex* Object)
{
    return Object ? ObjectAs<TKClass_DrawKDChart>(Object->GetParentClass(ClassOf<TKClass_DrawKDChart>())) : nullptr;
}

// Both values are converted in place and independently of each other. ToAxes must match what X and
// Y hold at the moment: a second call in the same direction would treat axis values as fractions.
void ConvertChartDesignPosition(const TKClass_DrawKDChart& Chart, bool ToAxes, double& X, double& Y)
{
    if (ToAxes) {
        X = Chart.GetDesignPolyPointX(X);
        Y = Chart.GetDesignPolyPointY(Y);
    } else {
        X = Chart.GetDesignPolyPointNormX(X);
        Y = Chart.GetDesignPolyPointNormY(Y);
    }
}

void SetChartDesignPositionSteps(TKolvexSpinEdit* X, TKolvexSpinEdit* Y, bool Absolute)
{
    // A relative position is a fraction of the plot area, so 0.01 moves it by one hundredth of the
    // plot, while a step of 1 would cross all of it. Only the step changes here; the numbers in
    // the edits are converted by ConvertChartDesignPosition.
    for (TKolvexSpinEdit* position : {X, Y})
        position->SetIncrement(Absolute ? 1 : 0.01);
}
