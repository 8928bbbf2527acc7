/*
 * Declares a property frame with a single memo, which SetupEdits fills from the edited object and
 * which writes back through the binding made in the constructor; the controls are null until that
 * constructor creates them.
 */
#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QButtonGroup;
class TKolvexCBDropDownList;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexRadioButton;
class TKolvexSpeedButton;

// The WKT kind: the macro text (carriage returns removed, trimmed), reporting 308.
class TKFRM_XML_TransformItem_WKTCoords : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_XML_TransformItem_WKTCoords, TK3PropertyFrame)
public:
    explicit TKFRM_XML_TransformItem_WKTCoords(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* Label1 = nullptr;
    TKolvexMemo* Memo1 = nullptr;
};
