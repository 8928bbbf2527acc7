#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class QButtonGroup;
class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexRadioButton;

// A conditional cell design of a report column: its name (293), the kind of condition, the
// condition text (edited in the macro-field dialog) and, for a cell content condition, the type
// the content is compared as (203).
class TKFRM_KReportCellDesign : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KReportCellDesign, TKElementPropertyFrame)
public:
    explicit TKFRM_KReportCellDesign(QWidget* owner);

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexRadioButton* RBConditionRecord = nullptr;
    TKolvexRadioButton* RBCondResult = nullptr;
    TKolvexRadioButton* RBCondConf = nullptr;
    TKolvexLabel* LBCondition = nullptr;
    TKolvexMemo* TextMemo = nullptr;
    TKolvexGroupBox* GBCellFormat = nullptr;
    TKolvexRadioButton* RBNum = nullptr;
    TKolvexRadioButton* RBAlpha = nullptr;
    TKolvexRadioButton* RBDate = nullptr;

    // Opens the macro-field dialog for the condition (what entering the memo does).
    void EditCondition();

protected:
    void FillEdits() override;
    void FillHelpValues() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateEnabling();

    QButtonGroup* FCondition = nullptr;
    QButtonGroup* FFormat = nullptr;
    bool FDialogOpen = false;
};
