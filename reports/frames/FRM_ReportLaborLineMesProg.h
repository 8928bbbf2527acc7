#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexBtnEdit;
class TKolvexCBDropDownList;
class TKolvexCheckBox;
class TKolvexImage;
class TKolvexLabel;
class TKolvexSpinEdit;

// The measurement program of a laboratory-control line: its data type and program, and the
// number of significant figures of its values (203 each).
class TKFRM_ReportLaborLineMesProg : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ReportLaborLineMesProg, TKElementPropertyFrame)
public:
    explicit TKFRM_ReportLaborLineMesProg(QWidget* owner);

    TKolvexLabel* LBDatType = nullptr;
    TKolvexImage* Leg1 = nullptr;
    TKolvexBtnEdit* Edit_DatType = nullptr;
    TKolvexLabel* LBMesprog = nullptr;
    TKolvexCBDropDownList* Cbx_Messprogramm = nullptr;
    TKolvexCheckBox* cbx_UseSignifikant = nullptr;
    TKolvexSpinEdit* tbx_SignifikantAnzahl = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void FillPrograms();
    void RefreshNames();
    void EditDatTypeBtnClick();
};
