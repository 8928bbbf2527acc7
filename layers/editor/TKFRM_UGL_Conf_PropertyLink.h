#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexCheckBox;
class TKolvexGroupBox;
class TKolvexSpinEdit;

// The editor of a property used by a configured ground type: the linked property's identifier
// and whether it is visible and required in main layers and in sub-layers.
class TKFRM_UGL_Conf_PropertyLink : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_UGL_Conf_PropertyLink, TK3PropertyFrame)
public:
    explicit TKFRM_UGL_Conf_PropertyLink(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexGroupBox* GroupBox1 = nullptr;
    TKolvexSpinEdit* EDGUID = nullptr;
    TKolvexCheckBox* CBMainVis = nullptr;
    TKolvexCheckBox* CBMainReq = nullptr;
    TKolvexCheckBox* CBSubVis = nullptr;
    TKolvexCheckBox* CBSubReq = nullptr;

private:
    TKolvexCheckBox* MakeCheckBox(const char* name, quint16 caption, quint16 layerKind, quint8 ident, int left, int top);
};
