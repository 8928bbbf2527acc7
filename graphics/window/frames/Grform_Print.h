#pragma once

// The overlap dialog of printing with tiling: the overlap of neighbouring sheets in whole
// millimetres, asked for when the page is larger than the paper.

#include "ui/forms/KolvexBaseForms.h"

class QLabel;
class TKolvexButton;
class TKolvexSpinEdit;

class TDlgOverlap : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgOverlap(QWidget* owner = nullptr);

    QLabel* LBInfo1 = nullptr;
    QLabel* LBInfo2 = nullptr;
    QLabel* LBInfo3 = nullptr;
    QLabel* LBOver = nullptr;
    // Whole millimetres.
    TKolvexSpinEdit* REOver = nullptr;
    QLabel* LBUnit = nullptr;
    TKolvexButton* ButtonOK = nullptr;
    TKolvexButton* ButtonCancel = nullptr;
    TKolvexButton* ButtonHelp = nullptr;

    void SetControlResources() override;
    void CallHelp() override;

protected:
    void AfterConstruction() override;
};

// The dialog centred on Parent (the main form without one) with the overlap (tenths of a
// millimetre) in whole millimetres; OK stores the field × 10 and gives true, Cancel keeps the
// overlap and gives false.
bool ShowOverlapDialog(qint32& Overlap, QWidget* Parent = nullptr);
