#pragma once

// The parts the measured-value export forms share: the head with the method's icon, bold title
// and help text, the button row, handlers that report their exceptions, and the measurement
// query of the form's node with its data types offered as "name [descriptor]".

#include "ui/forms/KolvexApplication.h"

#include <QtCore/QString>

class IKolvexObjectQuery;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QObject;
class QPushButton;
class QWidget;
class TKOM_Elementar;
class TKOMDB_MesQuery;
class TStringList;

struct TKMethodFormHead {
    QLabel* Icon = nullptr;
    QLabel* Title = nullptr;
    QLabel* Help = nullptr;
    QGridLayout* Layout = nullptr;
};

// The icon (named "MethodIcon", IconSize square) beside the bold title over the wrapped help.
TKMethodFormHead BuildMethodFormHead(QWidget* Form, int IconSize);
// A button of the form named Name: the default button, or one that never becomes the default.
QPushButton* MethodFormButton(QWidget* Parent, const QString& Name, bool Default = false,
                              const QString& Text = QString());
// Help on the left, OK and Cancel on the right.
QHBoxLayout* MethodFormButtonRow(QPushButton* Help, QPushButton* OK, QPushButton* Cancel);

// A slot calling the form's handler; an exception it throws is reported, not passed to Qt.
template <class Form>
auto GuardedFormHandler(Form* form, void (Form::*handler)())
{
    return [form, handler] {
        try {
            (form->*handler)();
        } catch (...) {
            HandleCurrentException(form);
        }
    };
}

// The measurement-query node above the node (or the node itself); none without a node.
TKOMDB_MesQuery* MesQueryNodeOf(const TKOM_Elementar* Node);
// That node's object query, executed first where it is not yet.
IKolvexObjectQuery* ExecutedMesObjectQuery(const TKOM_Elementar* Node);

// The descriptor of a data-type entry (the text in its last square brackets).
QString DataTypeEntryDescriptor(const QString& Entry);
// The entries "name [descriptor]" of the data types (names with their data-type objects; a name
// without one is its own descriptor), replacing the combo's items.
void FillDataTypeCombo(QComboBox* Combo, const TStringList& DataTypes);
// The entry whose descriptor equals the descriptor without case; -1 when there is none.
int DataTypeEntryIndex(const QComboBox* Combo, const QString& Descriptor);
