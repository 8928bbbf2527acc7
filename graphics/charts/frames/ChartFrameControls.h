#pragma once

#include <QtCore/QtGlobal>

#include <functional>

class QObject;
class QWidget;
class TKolvexBtnEdit;
class TKolvexCBDropDownList;
class TKolvexSpin;
class TKolvexSpinEdit;

// Builders of the controls the chart frames share beyond ui/frames/KolvexFrameControls.h.

// A spin edit of the frames' standard height (21) with its range, step and decimals (0: whole
// numbers). Equal limits leave the range unchecked.
TKolvexSpinEdit* MakeChartFrameSpin(QWidget* parent, const char* name, int left, int top, int width, double minValue,
                                    double maxValue, double increment = 1, int decimals = 0);
// An edit with a three-dots button, of the frames' standard height.
TKolvexBtnEdit* MakeChartFrameBtnEdit(QWidget* parent, const char* name, int left, int top, int width);
// A drop-down list of fixed entries.
TKolvexCBDropDownList* MakeChartFrameList(QWidget* parent, const char* name, int left, int top, int width);
// Calls Changed with the value typed into or spun in the spin edit, bounded to its range; an
// empty text or one that is no number calls nothing. The frame's in-setup flag is the caller's
// business (its edit pattern ignores writes while filling).
void OnSpinValue(QObject* context, TKolvexSpin* spin, std::function<void(double)> Changed);
