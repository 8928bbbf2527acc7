#pragma once

#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <initializer_list>
#include <utility>

class QBoxLayout;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class TKOMDB_Database;
class TKOMDB_Databases;
class TKolvexCustomEdit;

// The building blocks the command forms of the library share.

// A child widget with its object name, the name tests and the help pictures look it up by.
template <class T>
T* NamedChild(QWidget* Parent, const char* Name)
{
    auto* widget = new T(Parent);
    widget->setObjectName(QString::fromLatin1(Name));
    return widget;
}
// A line edit of the program taking at most MaxLength characters.
TKolvexCustomEdit* NamedEdit(QWidget* Parent, const char* Name, int MaxLength);
// A push button; the default one takes Enter.
QPushButton* NamedButton(QWidget* Parent, const char* Name, bool Default = false);
// The row of the buttons at the foot of a form, right-aligned after the ones on the left.
QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> Right, std::initializer_list<QWidget*> Left = {});
// The head of a form: the command's picture beside its texts, one below the other.
QHBoxLayout* HeadRow(QLabel* Image, std::initializer_list<QWidget*> Texts);
// The labelled fields of a form, one row each, every label the buddy of its field; laid out on
// the parent when one is given.
QGridLayout* FieldGrid(std::initializer_list<std::pair<QLabel*, QWidget*>> Rows, QWidget* Parent = nullptr);
// The captions OK, Cancel and Help (messages 1651, 1652, 2684); a button not given is skipped.
void SetButtonCaptions(QPushButton* OK, QPushButton* Cancel, QPushButton* Help);
// The picture of the method image list at the index.
void SetMethodPicture(QLabel* Image, qint32 Index);

// The names of the program's databases other than Own (compared without case), in their order,
// as the list's entries.
void FillOtherDatabases(QListWidget* List, const QString& Own);
// The database node of the list's current entry; none without one.
TKOMDB_Database* CurrentListDatabase(const QListWidget* List, const TKOMDB_Databases* Databases);
