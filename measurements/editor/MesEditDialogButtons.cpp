/*
 * Builds the OK and Cancel row for a dialog; captions and click handling are left to the caller.
 */
#include "measurements/editor/MesEditDialogButtons.h"

#include <QtCore/QString>
#include <QtWidgets/QDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>

QHBoxLayout* NewMesEditDialogButtons(QDialog& Dialog, QPushButton*& ButtonOK, QPushButton*& ButtonCancel,
                                     const char* OKName, const char* CancelName)
{
    ButtonOK = new QPushButton(&Dialog);
    ButtonOK->setObjectName(QString::fromLatin1(OKName));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(&Dialog);
    ButtonCancel->setObjectName(QString::fromLatin1(CancelName));
    // Has no parent yet: the caller must add it to a layout, whereas the buttons already belong to
    // the dialog.
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ButtonOK);
    row->addWidget(ButtonCancel);
    return row;
}
