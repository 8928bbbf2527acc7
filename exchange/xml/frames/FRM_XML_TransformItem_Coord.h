#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QButtonGroup;
class TKolvexCBDropDownList;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexRadioButton;
class TKolvexSpeedButton;

// The coordinate kind: the EPSG macros of the source and target systems, the coordinate macros,
// the code list and the 3D or 2D transformation, each reporting 308.
class TKFRM_XML_TransformItem_Coord : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_XML_TransformItem_Coord, TK3PropertyFrame)
public:
    explicit TKFRM_XML_TransformItem_Coord(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* Label1 = nullptr;
    TKolvexLabel* Label2 = nullptr;
    TKolvexLabel* Label3 = nullptr;
    TKolvexLabel* Label4 = nullptr;
    TKolvexLabel* Label5 = nullptr;
    TKolvexLabel* Label6 = nullptr;
    TKolvexEdit* Edit_SourceEPSGMacro = nullptr;
    TKolvexEdit* Edit_DestEPSGMacro = nullptr;
    TKolvexEdit* Edit_XCoordMacro = nullptr;
    TKolvexEdit* Edit_YCoordMacro = nullptr;
    TKolvexEdit* Edit_ZCoordMacro = nullptr;
    TKolvexEdit* Edit_ListName = nullptr;
    TKolvexRadioButton* RB_Use3D = nullptr;
    TKolvexRadioButton* RB_Use2D = nullptr;
    QButtonGroup* ZGroup = nullptr;
};
