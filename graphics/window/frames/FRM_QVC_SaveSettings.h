#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKClass_Graphic;
class TKolvexButton;
class TKolvexLabel;

// Below the quick settings of an overview layout: keeps the changed quick settings in the layout
// (posts 284). Enabled while the working copy has changed quick settings; no height when the
// layout's quick-view configuration forbids saving in the overview. Bound to the layout
// (TKClass_QVLayout); not registered for any class.
class TFRM_QVC_SaveSettings : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TFRM_QVC_SaveSettings, TK3PropertyFrame)
public:
    explicit TFRM_QVC_SaveSettings(QWidget* owner);
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;
    // Param 4: the save button follows the working copy.
    void RefreshPropertyFrameData(qint32 Param) override;

    TKolvexLabel* PNHint = nullptr;
    TKolvexButton* BTSave = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TKClass_Graphic* WorkingCopy() const;
    // The hint takes the lines it needs at the frame's width, the button below it; no height at
    // all while saving is forbidden.
    void ArrangeControls();
    bool FNoSaving = false;
};
