#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class QButtonGroup;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The parameters of a report column: name (293), width in millimetres (203 with footer lines,
// else 202), visibility and the removal of empty columns and repeated contents, use in footers
// (203), alignment and cell content type (201).
class TKFRM_ReportColParams : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ReportColParams, TKElementPropertyFrame)
public:
    explicit TKFRM_ReportColParams(QWidget* owner);

    TKolvexGroupBox* GBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexLabel* LBWide = nullptr;
    TKolvexSpinEdit* EDWide = nullptr;
    TKolvexLabel* LBmm = nullptr;
    TKolvexCheckBox* CBVisible = nullptr;
    TKolvexCheckBox* cbx_RemoveEmpty = nullptr;
    TKolvexCheckBox* CBRemove = nullptr;
    TKolvexLabel* LBRemove = nullptr;
    TKolvexCheckBox* CBRemLine = nullptr;
    TKolvexCheckBox* CBUseInFooter = nullptr;
    TKolvexGroupBox* GBAlign = nullptr;
    TKolvexRadioButton* RB1 = nullptr;
    TKolvexRadioButton* RB2 = nullptr;
    TKolvexRadioButton* RB3 = nullptr;
    TKolvexRadioButton* RB4 = nullptr;
    TKolvexRadioButton* RB5 = nullptr;
    TKolvexRadioButton* RB6 = nullptr;
    TKolvexLabel* LBFormat = nullptr;
    TKolvexRadioButton* RBNum = nullptr;
    TKolvexRadioButton* RBAlpha = nullptr;
    TKolvexRadioButton* RBDate = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    // 203 when the report of the column has a top or bottom footer line, else 202.
    quint16 WidthChangeCode() const;
    void UpdateEnabling();

    QButtonGroup* FHorAlign = nullptr;
    QButtonGroup* FVerAlign = nullptr;
    QButtonGroup* FFormat = nullptr;
};
