#include "graphics/charts/frames/ChartFrameControls.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_Kolvex.h"
#include "core/util/TextUtils.h"
#include "graphics/charts/element/TK_DrawKDChart.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TK3PropertyFrame.h"

#include <QtCore/QSignalBlocker>
#include <QtCore/QTimer>

#include <memory>

#include <utility>

TKolvexBtnEdit* MakeChartFormulaField(QWidget* Parent, const char* Name, int Left, int Top, int Width,
                                      std::function<void()> Edit)
{
    auto* field = new TKolvexBtnEdit(Parent);
    field->setObjectName(QString::fromLatin1(Name));
    field->SetBtnType(bt_3Dots);
    field->setGeometry(Left, Top, Width, 21);
    field->setReadOnly(true);
    // A click on the button of a field without the focus enters the field too: the dialog opens
    // once, after the event, for both.
    auto pending = std::make_shared<bool>(false);
    auto run = [field, Edit = std::move(Edit), pending](QObject*) {
        if (*pending)
            return;
        *pending = true;
        QTimer::singleShot(0, field, [field, Edit, pending] {
            const std::shared_ptr<bool> flag = pending;
            if (field->isEnabled())
                Edit();
            *flag = false;
        });
    };
    field->OnEnter = run;
    field->OnBtnClick = run;
    return field;
}

TKolvexSpinEdit* MakeChartSpin(QWidget* Parent, const char* Name, int Left, int Top, int Width, double MinValue,
                               double MaxValue, quint8 Decimals)
{
    auto* spin = new TKolvexSpinEdit(Parent);
    spin->setObjectName(QString::fromLatin1(Name));
    spin->setGeometry(Left, Top, Width, 21);
    if (Decimals > 0) {
        spin->SetSpinValueType(vtFloat);
        spin->SetFloatDecimals(Decimals);
    }
    spin->SetMinValue(MinValue);
    spin->SetMaxValue(MaxValue);
    return spin;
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
    QString macro = Field->Text();
    if (!EditChartMacro(Frame, object, PropID, Caption, MacroType, macro))
        return false;
    macro = TrimRightText(macro);
    {
        const QSignalBlocker blocker(Field);
        Field->SetText(macro);
    }
    object->SetPVString(PropID, macro);
    Frame->PropertyChange(ChangeCode);
    return true;
}

void TKChartMFrameGroup::Make(QWidget* Parent, int Left, int Top, quint16 LabelMessage, double MinValue)
{
    Group = new TKolvexGroupBox(Parent);
    Group->setObjectName(QStringLiteral("GBMultiFrame"));
    Group->setTitle(MessageText(2998));
    Group->setGeometry(Left, Top, 312, 52);
    Label = new TKolvexLabel(Group);
    Label->setObjectName(QStringLiteral("LBObjectNumber"));
    Label->SetCaption(GetResMessageColon(LabelMessage));
    Label->move(10, 24);
    Label->adjustSize();
    Spin = MakeChartSpin(Group, "EDObjectNumber", 220, 20, 80, MinValue, 65000);
}

void TKChartMFrameGroup::Enable(const TKClass_GraphicElementar* Element)
{
    SetEnabled(Element && Element->INFO_IsPartOfMFrame());
}

void TKChartMFrameGroup::SetEnabled(bool Enabled)
{
    Group->setEnabled(Enabled);
    Label->setEnabled(Enabled);
    Spin->setEnabled(Enabled);
}

void TKChartMFrameGroup::UpdateHint(TKClass_GraphicElementar* Element, qint32 ObjectIndex)
{
    const QString hint = Element ? Element->MFrameObjectNameHint(ObjectIndex) : QString();
    Group->setToolTip(hint);
    Spin->setToolTip(hint);
}

QString ChartFieldEntryName(const QString& Text)
{
    const QString bracketed = ExtractBracketed(Text, u'[', u']');
    if (!bracketed.isEmpty() || Text.contains(u']'))
        return TrimText(bracketed);
    return TrimText(Text);
}

TKClass_DrawKDChart* ChartElementAbove(const TK_Kolvex* Object)
{
    return Object ? ObjectAs<TKClass_DrawKDChart>(Object->GetParentClass(ClassOf<TKClass_DrawKDChart>())) : nullptr;
}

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
    for (TKolvexSpinEdit* position : {X, Y})
        position->SetIncrement(Absolute ? 1 : 0.01);
}
