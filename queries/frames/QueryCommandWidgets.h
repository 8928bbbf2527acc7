#pragma once

#include <QtCore/QString>

#include <initializer_list>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

// Small helpers of the query commands' forms.
namespace QueryCommandWidgets {

// A child of the widget type with the object name.
template <class T>
T* Named(QWidget* Parent, const char* Name)
{
    auto* child = new T(Parent);
    child->setObjectName(QString::fromLatin1(Name));
    return child;
}
QPushButton* Button(QWidget* Parent, const char* Name, bool Default = false);
// The buttons right-aligned.
QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> Buttons);
// The picture of the method image list at the index.
void SetMethodPicture(QLabel* Image, int Index);

} // namespace QueryCommandWidgets
