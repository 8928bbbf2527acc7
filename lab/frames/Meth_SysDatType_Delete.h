#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QCheckBox;
class QLabel;
class QPushButton;

// De-installs a data type of the system's measurement description (CWT_MesDatTypDelete),
// with the dictionaries no other data type uses when asked.
class TDatTypDelete : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TDatTypDelete(QWidget* Owner = nullptr);

    QLabel* MethodIcon = nullptr;
    QLabel* LBQuestion = nullptr;
    QLabel* LBName = nullptr;
    QLabel* LBHint = nullptr;
    QCheckBox* CBDictionaries = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    QString DataTypeDesc;

    void SetControlResources() override;
    void CallHelp() override;
    bool LoadObjToMethod() override;
    // Closes; with the right to edit the system it first removes the data type (and unused
    // dictionaries when ticked), saves the configuration and refreshes the system nodes.
    void ButtonOKClick();

protected:
    void AfterConstruction() override;
};
