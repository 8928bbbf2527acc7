#include "graphics/charts/frames/ChartFrameControls.h"

#include "graphics/document/frames/TKElementPropertyFrame.h"
#include "ui/controls/KVEdit.h"

#include <QtWidgets/QLineEdit>

#include <optional>
#include <utility>

TKolvexSpinEdit* MakeChartFrameSpin(QWidget* parent, const char* name, int left, int top, int width, double minValue,
                                    double maxValue, double increment, int decimals)
{
    auto* spin = new TKolvexSpinEdit(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setGeometry(left, top, width, 21);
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

void OnSpinValue(QObject* context, TKolvexSpin* spin, std::function<void(double)> Changed)
{
    QObject::connect(spin, &QLineEdit::textChanged, context, [spin, changed = std::move(Changed)] {
        if (const std::optional<double> value = TKElementPropertyFrame::TypedValue(spin))
            changed(*value);
    });
}
