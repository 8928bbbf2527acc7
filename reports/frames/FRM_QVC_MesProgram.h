#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCBDropDownList;
class TKolvexLabel;

// The quick-view choice of a report's measurement program: the data type (changeable only when
// the setting allows it) and the program of that data type, "<All parameters>" first for an
// empty program. Every choice posts 203.
class TKFRM_QVC_MesProgram : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_QVC_MesProgram, TKElementPropertyFrame)
public:
    explicit TKFRM_QVC_MesProgram(QWidget* owner);

    TKolvexLabel* LBDatType = nullptr;
    TKolvexCBDropDownList* CBx_DatType = nullptr;
    TKolvexLabel* LBMesprog = nullptr;
    TKolvexCBDropDownList* CBx_Mesprog = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
