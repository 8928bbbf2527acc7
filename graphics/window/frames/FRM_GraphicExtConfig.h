#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexMemo;

// The extended configuration of a graphic document (TKClass_GraphicExtConfig): portal functions
// on or off (292), the layout-overview options on or off and the additional parameters (293).
// Both switches rebuild the object's child nodes, where the portal and overview settings show.
class TKFRM_GraphicExtConfig : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_GraphicExtConfig, TKElementPropertyFrame)
public:
    explicit TKFRM_GraphicExtConfig(QWidget* owner);

    TKolvexCheckBox* CBPortalFunctions = nullptr;
    TKolvexCheckBox* CBLayoutOverviewConfig = nullptr;
    TKolvexMemo* EDParams = nullptr;

protected:
    void FillEdits() override;

private:
    void PortalChange();
    void OverviewChange();
    void ParamsChange();
};
