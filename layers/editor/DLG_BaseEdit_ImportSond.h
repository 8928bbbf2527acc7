#pragma once

// The sounding import dialog: the import filter and the data file, the first lines of the
// file, the column layout of the free filter, and whether new data sequences are made or the
// values go into the current one.

#include "ui/forms/KolvexBaseForms.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class TKClass_DataSeqImportFilter;
class TKClass_DataSeqImportFiltersDefs;
class TRangeEdit;
class TRequEdit;

class TDlgImpSon : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgImpSon(QWidget* owner = nullptr);

    // Descriptor of the chosen filter.
    QString DlgFltDesc;
    // The chosen filter of the program's filter set (not owned).
    TKClass_DataSeqImportFilter* DlgImpFilter = nullptr;

    // The radio group's entries: new data sequences, and, when a data sequence is named,
    // the values into that one.
    void SetCurrentDataSequence(const QString& Name);

    void FormCreate();
    void FormShow();
    void LBDescClick();
    void RG1Click();
    void ShowParams();
    void BTFileClick();
    // The part of BTFileClick after the file dialog: the file becomes the filter's import file
    // and its first 100 lines are shown. A file that cannot be read raises 1686 with its name
    // and leaves no file chosen.
    void ChooseImportFile(const QString& FileName);
    void TBNewClick();
    void TBWorkClick();
    void TBDeleteClick();
    // Writes the filter set to SONIFLTR.SYS of the system library folder and refills the
    // list, also when writing fails; the failure is passed on afterwards.
    void StoreImpFlt();
    void ButtonOKClick();
    void CallHelp() override;

    // Selects the list entry and applies it.
    void SelectFilterEntry(int Index);

    QLabel* LBIF = nullptr;
    QListWidget* LBDesc = nullptr;
    QToolButton* TBWork = nullptr;
    QToolButton* TBDelete = nullptr;
    QToolButton* TBNew = nullptr;
    QPushButton* BTFile = nullptr;
    QLabel* LBImpFName = nullptr;
    QPlainTextEdit* MemoFile = nullptr;
    QLabel* LBTiefe = nullptr;
    TRangeEdit* RETiefe = nullptr;
    QLabel* LBBegData = nullptr;
    TRangeEdit* REBegData = nullptr;
    QLabel* LBColNums = nullptr;
    TRangeEdit* REColNums = nullptr;
    QLabel* LBChar = nullptr;
    TRequEdit* EdChar = nullptr;
    QLabel* LBReduk = nullptr;
    TRangeEdit* REReduk = nullptr;
    QLabel* LBDecV = nullptr;
    TRangeEdit* REDecV = nullptr;
    QGroupBox* RG1 = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    // The index of the chosen entry of RG1; -1 when none.
    int RG1ItemIndex() const;
    void SetRG1ItemIndex(int Index);

protected:
    void AfterConstruction() override;
    void SetControlResources() override;
    void showEvent(QShowEvent* event) override;

private:
    TKClass_DataSeqImportFiltersDefs* Filters() const;
    void FillFilterList();
    QList<QWidget*> ParameterControls() const;
    QList<TRequEdit*> ParameterInputs() const;

    QButtonGroup* FRG1Buttons = nullptr;
    QRadioButton* FRGNew = nullptr;
    QRadioButton* FRGOne = nullptr;
    QString FCurrentDataSequence;
    bool FShown = false;
};

// Shows the import dialog centred over its parent, starting from the filter of the descriptor.
// On OK true and the chosen descriptor; the chosen filter then carries ImportFileName,
// ImportOneMR and UsedReduction for the import.
bool ShowImportSoundingDialog(QString& FilterDesc, const QString& CurrentDataSequence);

// SONIFLTR.SYS of the system library folder (found regardless of letter case); empty without
// a configured folder.
QString DataSeqImportFiltersFilePath();
