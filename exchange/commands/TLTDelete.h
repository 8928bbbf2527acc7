#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QCheckBox;
class QLabel;
class QPushButton;

// Uninstalls an object type from the system configuration (method CWT_DeleteLT), with its
// dictionary and mask files when asked. Offered only to a user who may change the system
// configuration.
class TLTDelete : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TLTDelete(QWidget* owner = nullptr);

    QLabel* MethodIcon = nullptr;
    QLabel* LBQuestion = nullptr;
    QLabel* LBName = nullptr;
    QLabel* LBHelp = nullptr;
    QCheckBox* CBFiles = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    // The descriptor of the node's object type.
    QString ObjectTypeDesc;

    void SetControlResources() override;
    void CallHelp() override;
    // The node assignment: an installed object type's node, and the right to change the
    // system configuration.
    bool LoadObjToMethod() override;
    // Removes the type (with its files when ticked), saves the definitions to the system
    // library folder and refreshes the system nodes (command 70).
    void ButtonOKClick();

protected:
    void AfterConstruction() override;
};
