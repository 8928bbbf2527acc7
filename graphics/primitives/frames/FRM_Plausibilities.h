#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QPushButton;
class TKolvexPanel;

// The plausibility rules of a measurement description: their collection frame below, and the
// import and export of rules above, offered only to users who may edit the system
// configuration. The bound collection imports and exports through IKolvexPlausibilitiesAccess.
class TKFRM_Plausibilities : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_Plausibilities, TK3PropertyFrame)
public:
    explicit TKFRM_Plausibilities(QWidget* owner);

    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;

    TKolvexPanel* TopPanel = nullptr;
    TKolvexPanel* BottomPanel = nullptr;
    QPushButton* btn_Import = nullptr;
    QPushButton* btn_Export = nullptr;
    TK3PropertyFrame* CollectionFrame = nullptr;

    void ImportClick();
    void ExportClick();
};
