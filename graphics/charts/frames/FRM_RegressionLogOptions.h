#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexBtnEdit;
class TKolvexCheckBox;
class TKolvexImage;
class TKolvexLabel;

// The log files of a regression (TKClass_RegressionLogOptions): their folder, typed or chosen,
// and which records they list. An edit recalculates only when the options can log afterwards.
class TKFRM_RegressionLogOptions : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_RegressionLogOptions, TKElementPropertyFrame)
public:
    explicit TKFRM_RegressionLogOptions(QWidget* owner);

    TKolvexImage* IMFolder = nullptr;
    TKolvexBtnEdit* EDFolder = nullptr;
    TKolvexCheckBox* CBMissing = nullptr;
    TKolvexLabel* LBMissing = nullptr;
    TKolvexCheckBox* CBMerged = nullptr;
    TKolvexLabel* LBMerged = nullptr;
    TKolvexCheckBox* CBInputValues = nullptr;
    TKolvexCheckBox* CBWarnings = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void FolderClick();
    // The write, then 203 when the options can log.
    template <class F>
    void EditOptions(F&& Write);
};
