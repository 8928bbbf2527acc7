#pragma once

#include <QtCore/QList>
#include <QtCore/QtGlobal>

class QLabel;
class QPushButton;
class QWidget;

// The parts the object and object-type command forms share: the command's picture at the top
// left beside its texts, the form's controls below them and a row of buttons at the bottom,
// the help button at its left.

// A picture label of the method images' size.
QLabel* NewMethodIcon(QWidget& Form);
// Shows the method image of the index (nothing while the image lists are not loaded).
void SetMethodIcon(QLabel& Icon, qint32 Image);
// A label in bold type.
QLabel* NewBoldLabel(QWidget& Parent, const char* Name);
// A push button of the name; the default button of the form when asked, never an automatic
// default otherwise.
QPushButton* NewFormButton(QWidget& Form, const char* Name, bool IsDefault = false);
// Lays the form out: the picture beside the texts, the body's widgets below (the first of
// weight Stretch), the buttons in a row at the right and the help button at the left.
void LayOutCommandForm(QWidget& Form, QLabel* Icon, const QList<QWidget*>& Texts, const QList<QWidget*>& Body,
                       const QList<QPushButton*>& Buttons, QPushButton* Help = nullptr, int Stretch = 0);
// "OK", "Cancel" and "&Help" of the message tables.
void SetOKCancelHelpTexts(QPushButton* OK, QPushButton* Cancel, QPushButton* Help);
