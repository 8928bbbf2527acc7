#pragma once

// The dialogs of printing the layout overview's layouts per object: printer or one PDF file per
// object (TDLG_Print_Printer) and the layouts of a report (TDlg_GRF_PrintReport). They answer
// the print routines' dialog kinds, registered at start.

#include "ui/forms/KolvexBaseForms.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QToolButton;
class TKClass_QVLayoutFolder;
class TKolvexButton;
class TKolvexPanel;

class TDLG_Print_Printer : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDLG_Print_Printer(QWidget* owner = nullptr);

    QGroupBox* GBOpt = nullptr;
    QLabel* LBObjects = nullptr;
    QRadioButton* RB1 = nullptr;
    QRadioButton* RB2 = nullptr;
    QLabel* LBFolderName = nullptr;
    QLineEdit* EDFolderName = nullptr;
    QToolButton* EDFolderButton = nullptr;
    TKolvexPanel* PNNames = nullptr;
    QLabel* LBFiles = nullptr;
    QRadioButton* RBNames = nullptr;
    QRadioButton* RBIdent = nullptr;
    TKolvexButton* ButtonOK = nullptr;
    TKolvexButton* ButtonCancel = nullptr;
    // The chosen folder with a trailing delimiter.
    QString DestName;

    void SetControlResources() override;
    // OK needs the printer or a folder; the folder controls follow the PDF choice.
    void UpdateControlState();
    // The folder selection (recent folder "PrintToFile").
    void SelectFolder();

protected:
    void AfterConstruction() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class TDlg_GRF_PrintReport : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlg_GRF_PrintReport(QWidget* owner = nullptr);

    QLabel* LBHint = nullptr;
    // One checkable item per layout of the report, ticked at start.
    QListWidget* LV = nullptr;
    TKolvexButton* ButtonOK = nullptr;
    TKolvexButton* ButtonCancel = nullptr;

    void SetControlResources() override;
    void FillFromReport(TKClass_QVLayoutFolder* Report);

protected:
    void AfterConstruction() override;
};

// Registers the dialogs of the print routines' kinds (per object, report, print file) and
// removes them.
void RegisterQVLayoutPrintDialogs();
void UnregisterQVLayoutPrintDialogs();
