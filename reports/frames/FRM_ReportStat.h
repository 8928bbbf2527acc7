#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class QButtonGroup;
class TKolvexBtnEdit;
class TKolvexCBDropDownList;
class TKolvexCheckBox;
class TKolvexGroupBox;
class TKolvexImage;
class TKolvexLabel;
class TKolvexRadioButton;

// The statistics report: grouping by time, merging of measuring points (of the object, or of all
// objects of a multi-object frame) and the parameter source with its data type and program.
// Every edit reports 203.
class TKFRM_ReportStat : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ReportStat, TKElementPropertyFrame)
public:
    explicit TKFRM_ReportStat(QWidget* owner);

    TKolvexGroupBox* Group1 = nullptr;
    TKolvexRadioButton* RB1 = nullptr;
    TKolvexRadioButton* RB2 = nullptr;
    TKolvexRadioButton* RB3 = nullptr;
    TKolvexGroupBox* Group2 = nullptr;
    TKolvexRadioButton* RB4 = nullptr;
    TKolvexRadioButton* RB5 = nullptr;
    TKolvexCheckBox* CB1 = nullptr;
    TKolvexLabel* LB1 = nullptr;
    TKolvexGroupBox* Group3 = nullptr;
    TKolvexRadioButton* RB6 = nullptr;
    TKolvexRadioButton* RB7_Auto = nullptr;
    TKolvexLabel* LB2 = nullptr;
    TKolvexCBDropDownList* Cbx_Messprogramm = nullptr;
    TKolvexLabel* LB3 = nullptr;
    TKolvexBtnEdit* Edit_DatType = nullptr;
    TKolvexImage* Leg1 = nullptr;
    // "<" + message 6367 + ">".
    QString AllParamsPlaceHolder;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    // CB1 only for merging the points of the object in a multi-object frame; disabled it is
    // unchecked and the merging of all objects switched off.
    void UpdateMergeBox();
    void UpdateSource();
    void FillPrograms();
    void RefreshReportNode();
    void EditDatTypeBtnClick();

    QButtonGroup* FPeriod = nullptr;
    QButtonGroup* FMerge = nullptr;
    QButtonGroup* FSource = nullptr;
};
