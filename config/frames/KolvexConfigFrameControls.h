#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include "ui/frames/KolvexFrameControls.h"

class QWidget;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// Small builders of the configuration frames' controls: each names the control (its form name),
// places it and gives it its caption.

// The text of the message followed by ":".
QString ConfigFrameLabelText(quint16 message);
TKolvexMemo* MakeConfigFrameMemo(QWidget* parent, const char* name, int left, int top, int width, int height);
TKolvexCheckBox* MakeConfigFrameCheckBox(QWidget* parent, const char* name, const QString& caption, int left, int top,
                                         int width);
TKolvexRadioButton* MakeConfigFrameRadioButton(QWidget* parent, const char* name, const QString& caption, int left,
                                               int top, int width);
// A spin edit for reals with the decimals (0 counts in whole numbers), unbounded.
TKolvexSpinEdit* MakeConfigFrameSpinEdit(QWidget* parent, const char* name, int left, int top, int width,
                                         int decimals);
// Sets the decimals of a spin edit (0: whole numbers) and writes its value again (an empty edit
// stays empty); the edit reports no change.
void SetConfigFrameSpinDecimals(TKolvexSpinEdit* spin, int decimals);
