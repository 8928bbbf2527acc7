#pragma once

#include "ui/forms/KolvexBaseForms.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The steps of the separate project-conversion program, for the pictures of the help system
// only: the forms convert nothing and their buttons have no handlers.
class TPrjConvert : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TPrjConvert(QWidget* owner = nullptr);

    // 1 source, 2 projects, 3 preview and protocol, 4 destination.
    quint8 m_Step = 1;

    QLabel* MethodImage = nullptr;
    QLabel* TracingCaption = nullptr;
    QLabel* LBHelp = nullptr;
    QWidget* Pan_Step1 = nullptr;
    QWidget* Pan_Step2 = nullptr;
    QWidget* Pan_Step3 = nullptr;
    QWidget* Pan_Step4 = nullptr;
    QRadioButton* RdB_StandardProject = nullptr;
    QComboBox* CmB_Sources = nullptr;
    QLabel* Lab_StandardProject = nullptr;
    QLabel* Lab_StdCount = nullptr;
    QRadioButton* RdB_UnregisteredProject = nullptr;
    QPushButton* Btn_DirSelect = nullptr;
    QLabel* Lab_DirSelect = nullptr;
    QLabel* Lab_UnregisteredProject = nullptr;
    QLabel* Lab_UnregCount = nullptr;
    QRadioButton* RdB_DbaseProject = nullptr;
    QPushButton* Btn_DBSelect = nullptr;
    QLabel* Lab_DBSelect = nullptr;
    QLabel* Lab_DbaseProject = nullptr;
    QLabel* Lab_DBCount = nullptr;
    QRadioButton* RdB_ProjectSelect = nullptr;
    QRadioButton* RdB_ProjectAll = nullptr;
    QListWidget* LVw_Projekte = nullptr;
    QLabel* Lab_ConvertContinue = nullptr;
    QCheckBox* CBx_ConvertContinue = nullptr;
    QPlainTextEdit* Mem_Protokoll = nullptr;
    QRadioButton* RdB_DBTreeDB = nullptr;
    QComboBox* CBx_Databases = nullptr;
    QLabel* Lab_SelectDatabase = nullptr;
    QRadioButton* RdB_DBCreateDB = nullptr;
    QPushButton* Btn_DBCreate = nullptr;
    QLabel* Lab_DBCreate = nullptr;
    QLabel* Lab_CreateDatabase = nullptr;
    QCheckBox* CBx_Zip = nullptr;
    QLabel* Lab_ZipAndDelete = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Back = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void SetControlResources() override;
    // Shows the step (1 to 4) as the help picture of it.
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void ShowStep();

protected:
    void AfterConstruction() override;
};

// The question the conversion program asks when a project cannot be converted.
class TDlgPrjConvertContinue : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgPrjConvertContinue(QWidget* owner = nullptr);

    QLabel* Lab_ErrorPrj = nullptr;
    QLabel* Lab_ErrorMessage = nullptr;
    QPlainTextEdit* AMemo = nullptr;
    QLabel* Lab_ConvertContinue = nullptr;
    QCheckBox* CBx_DeletePrj = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;

    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
};
