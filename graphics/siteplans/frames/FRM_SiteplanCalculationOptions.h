#pragma once

#include "ui/frames/TK3PropertyFrame.h"

#include <functional>

class TKClass_SitePlanParams;
class TKolvexCheckBox;
class TKolvexSpinEdit;

// The label placement options of a site plan, kept by the parameters that own the options node;
// every edit reports 243.
class TKFRM_SiteplanCalculationOptions : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SiteplanCalculationOptions, TK3PropertyFrame)
public:
    explicit TKFRM_SiteplanCalculationOptions(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexCheckBox* CBIgnoreLimits = nullptr;
    TKolvexCheckBox* CBIgnoreOverlapping = nullptr;
    TKolvexCheckBox* CBTickToSymbolCenter = nullptr;
    TKolvexCheckBox* CBTextAlignToTick = nullptr;
    TKolvexSpinEdit* EDML = nullptr;

private:
    TKClass_SitePlanParams* Params() const;
    void EditParams(const std::function<void(TKClass_SitePlanParams&)>& write);
};
