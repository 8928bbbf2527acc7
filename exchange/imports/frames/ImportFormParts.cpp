/*
 * Builds the button row for the import and export forms and hands the three buttons back through
 * the reference parameters, without texts or handlers.
 */
#include "exchange/imports/frames/ImportFormParts.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

QHBoxLayout* ImportButtonRow(QWidget* Form, QPushButton*& OK, QPushButton*& Cancel, QPushButton*& Help)
{
    // Has no parent yet: the caller must add it to the form's layout.
    auto* buttons = new QHBoxLayout;
    OK = new QPushButton(Form);
    OK->setObjectName(u"ButtonOK"_s);
    Cancel = new QPushButton(Form);
    Cancel->setObjectName(u"ButtonCancel"_s);
    Help = new QPushButton(Form);
    Help->setObjectName(u"ButtonHelp"_s);
    buttons->addStretch();
    buttons->addWidget(OK);
    buttons->addWidget(Cancel);
    buttons->addWidget(Help);
    return buttons;
}
