#include "config/frames/KolvexConfigFrameControls.h"

#include "core/messages/MessageText.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

QString ConfigFrameLabelText(quint16 message)
{
    return MessageText(message) + u':';
}

TKolvexMemo* MakeConfigFrameMemo(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* memo = new TKolvexMemo(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setGeometry(left, top, width, height);
    return memo;
}

TKolvexCheckBox* MakeConfigFrameCheckBox(QWidget* parent, const char* name, const QString& caption, int left, int top,
                                         int width)
{
    auto* box = new TKolvexCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->SetCaption(caption);
    box->setGeometry(left, top, width, 19);
    return box;
}

TKolvexRadioButton* MakeConfigFrameRadioButton(QWidget* parent, const char* name, const QString& caption, int left,
                                               int top, int width)
{
    auto* button = new TKolvexRadioButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->SetCaption(caption);
    button->setGeometry(left, top, width, 19);
    return button;
}

TKolvexSpinEdit* MakeConfigFrameSpinEdit(QWidget* parent, const char* name, int left, int top, int width,
                                         int decimals)
{
    auto* spin = new TKolvexSpinEdit(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setGeometry(left, top, width, 21);
    spin->SetMinValue(0);
    spin->SetMaxValue(0);
    SetConfigFrameSpinDecimals(spin, decimals);
    return spin;
}

void SetConfigFrameSpinDecimals(TKolvexSpinEdit* spin, int decimals)
{
    // Changing the decimals writes the value again: that is no edit.
    const QSignalBlocker block(spin);
    const bool empty = spin->Text().isEmpty();
    const double value = spin->Value();
    if (decimals <= 0) {
        spin->SetSpinValueType(vtInteger);
        spin->SetFloatDecimals(0);
    } else {
        spin->SetSpinValueType(vtFloat);
        spin->SetFloatDecimals(static_cast<quint8>(qMin(decimals, 15)));
    }
    if (empty)
        spin->clear();
    else
        spin->SetValue(value);
}
