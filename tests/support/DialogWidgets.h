#pragma once

#include <QtCore/QString>

class QAbstractButton;
class QWidget;

// Finding and pressing the widgets of a window as a user sees them. Qt only: shared by the
// modal-dialog driver of the in-process tests and by the window driver that the program test
// loads into the program.

// The active modal widget while it is shown; null when none is.
QWidget* ActiveModalDialog();
// The visible button of the window with the caption as shown (with its "&"); null when none.
QAbstractButton* FindVisibleButton(QWidget* window, const QString& caption);
// A left click in the middle of the widget.
void ClickInTheMiddle(QWidget* widget);
