#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QCheckBox;
class QLabel;
class QPushButton;

// The installation's remote-support program (setting "RemoteSupportProgram" under
// "UserSettings\Support", empty by default): started only when it names an existing program.
QString RemoteSupportProgram();

// The remote-support window of the info menu ("Online support request"): how to reach the
// hotline, and "Proceed" starts the installation's own remote-support program, when one is
// configured, as an argument list without waiting. Nothing is downloaded.
class TMethOnlineSupport : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMethOnlineSupport(QWidget* owner = nullptr);

    QLabel* TracingLabel = nullptr;
    QLabel* LBHelp = nullptr;
    QWidget* Panel_Step1 = nullptr;
    QLabel* LB_CheckBoxHelp = nullptr;
    QCheckBox* CB_Download = nullptr;
    QWidget* Panel_Step2 = nullptr;
    QLabel* LB_ContactSupportTeam = nullptr;
    QPushButton* ButtonExecute = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void SetControlResources() override;
    void CallHelp() override;
    bool LoadObjToMethod() override { return true; }
    void ExecuteClick();
};

// Shows the window modally over the main window.
void ShowOnlineSupportWindow();
