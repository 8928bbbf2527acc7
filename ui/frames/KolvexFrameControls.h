#pragma once

#include <QtCore/QString>

#include <initializer_list>

class QAbstractButton;
class QButtonGroup;
class QObject;
class QWidget;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// Builders of the plain controls of property frames: each names the control (its form name),
// places it and gives it its caption.
TKolvexLabel* MakeFrameLabel(QWidget* parent, const char* name, const QString& caption, int left, int top);
// An edit of the frames' standard height (21).
TKolvexEdit* MakeFrameEdit(QWidget* parent, const char* name, int left, int top, int width);
// A check box and a radio button of the frames' standard height (19).
TKolvexCheckBox* MakeFrameCheckBox(QWidget* parent, const char* name, const QString& caption, int left, int top,
                                   int width);
TKolvexRadioButton* MakeFrameRadioButton(QWidget* parent, const char* name, const QString& caption, int left, int top,
                                         int width);
// A spin edit of real numbers with the given decimals, of the frames' standard height (21).
TKolvexSpinEdit* MakeFrameFloatSpinEdit(QWidget* parent, const char* name, int left, int top, int width, int decimals);
// An exclusive group of the buttons, owned by owner.
QButtonGroup* MakeFrameButtonGroup(QObject* owner, std::initializer_list<QAbstractButton*> buttons);
