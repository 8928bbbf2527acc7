#pragma once

#include <QtCore/QString>

class QWidget;
class TKolvexEdit;
class TKolvexLabel;

// Builders of the plain controls of property frames: each names the control (its form name),
// places it and gives it its caption.
TKolvexLabel* MakeFrameLabel(QWidget* parent, const char* name, const QString& caption, int left, int top);
// An edit of the frames' standard height (21).
TKolvexEdit* MakeFrameEdit(QWidget* parent, const char* name, int left, int top, int width);
