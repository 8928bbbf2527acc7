#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

class QWidget;
class TKolvexEdit;
class TKolvexLabel;

// Small builders of the dictionary frames' controls: each names the control (its form name),
// places it and gives it its caption.

// The change codes the dictionary frames report: a change of what the tree shows, and of any
// other value.
constexpr quint16 kDictionaryFrameChangeName = 208;
constexpr quint16 kDictionaryFrameChangeValue = 203;

TKolvexLabel* MakeDictionaryFrameLabel(QWidget* parent, const char* name, const QString& caption, int left, int top);
TKolvexEdit* MakeDictionaryFrameEdit(QWidget* parent, const char* name, int left, int top, int width);
// The text without blanks at its end.
QString DictionaryFrameTrimRight(const QString& text);
