#pragma once

#include "measurements/data/TKolvexImportHelper.h"
#include "ui/forms/KolvexBaseForms.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TKClass_FieldDefs;
class TKClass_KMesImportDataSource;
class TKolvexCxTreeList;
class TKolvexPanel;

// The layout of an import table: by row, by column (with its grouping, parameter and value
// fields) or an instrument export of a text file. It edits the caller's import source.
class TDlg_KolvexImport_DataSourceOptions : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlg_KolvexImport_DataSourceOptions(QWidget* owner = nullptr);

    // Set before the dialog is shown (not owned).
    TKClass_KMesImportDataSource* Options = nullptr;
    TKClass_FieldDefs* OriginalStructure = nullptr;
    TKolvexImportFileType FileType = kift_noselected;

    QLabel* LBHint = nullptr;
    QRadioButton* RBSDM = nullptr;
    QRadioButton* RBLDM = nullptr;
    QRadioButton* RBOCT = nullptr;
    QLabel* LBGroupFields = nullptr;
    TKolvexPanel* PNGroupFields = nullptr;
    TKolvexCxTreeList* TLGroupFields = nullptr;
    QLabel* LBParamField = nullptr;
    QComboBox* CBParamField = nullptr;
    QLabel* LBValueField = nullptr;
    QComboBox* CBValueField = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void FormCreate();
    // Fills the controls from the options and the original structure.
    void FormShow();
    void ChooseSDM();
    void ChooseLDM();
    void ChooseOCT();
    void ButtonOKClick();
    void ButtonHelpClick();
    void CallHelp() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ChooseFormat(quint8 Format);
    void UpdateEnabled();
    bool FShown = false;
};

// Shows the dialog over the active window: true only when the user confirmed and the options
// differ from before; cancelling restores them.
bool ShowDataSourceOptions(TKClass_KMesImportDataSource* Options, TKClass_FieldDefs* OriginalStructure,
                           TKolvexImportFileType FileType);
