#pragma once

// The filter editor of the sounding import: name, column layout and series of one filter.

#include "ui/forms/KolvexBaseForms.h"

class QLabel;
class QPushButton;
class TKClass_DataSeqImportFilter;
class TKolvexSpinEdit;
class TRangeEdit;
class TRequEdit;

class TDlgImpFilt : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgImpFilt(QWidget* owner = nullptr);

    // The filter edited (not owned); set before showing.
    TKClass_DataSeqImportFilter* DlgImpFilter = nullptr;
    // Number of the series shown, from 1.
    qint32 ActNo = 1;
    // True while the controls are filled.
    bool InActivate = true;

    void FormCreate();
    void FormShow();
    void MNoChange();
    // Stores the trimmed series name at the 0-based index; an empty one becomes "Series <index>".
    void ChangeSeriesName(qint32 Index);
    void ButtonOKClick();
    void CallHelp() override;

    QLabel* LBName = nullptr;
    TRequEdit* EdName = nullptr;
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
    QLabel* LBNames = nullptr;
    QLabel* LBWhat = nullptr;
    TKolvexSpinEdit* MNo = nullptr;
    QLabel* LBMName = nullptr;
    TRequEdit* EDMName = nullptr;
    QLabel* LBDecV = nullptr;
    TRangeEdit* REDecV = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

protected:
    void AfterConstruction() override;
    void SetControlResources() override;
    void showEvent(QShowEvent* event) override;

private:
    void ShowSeries();
    void StoreSeries();
    bool FShown = false;
};

// Shows the filter editor for the filter, centred over its parent; true on OK, the filter
// changed then.
bool EditImportFilter(TKClass_DataSeqImportFilter* Filter);
