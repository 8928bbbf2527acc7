#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include "ui/frames/KolvexFrameControls.h"

class QWidget;
class TKolvexEdit;
class TKolvexLabel;

// Small builders of the dictionary frames' controls: each names the control (its form name),
// places it and gives it its caption.

// The change codes the dictionary frames report: a change of what the tree shows, and of any
// other value.
constexpr quint16 kDictionaryFrameChangeName = 208;
constexpr quint16 kDictionaryFrameChangeValue = 203;

// The text without blanks at its end.
QString DictionaryFrameTrimRight(const QString& text);
