#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QPushButton;
class TKolvexBevel;
class TKolvexPanel;
class TKFRM_Collection;

// The queries of a graphic object frame: their single-query list in an embedded collection
// frame below the bevel, and "Refresh all queries", which reports 292.
class TKFRM_KQFrameQueries : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_KQFrameQueries, TK3PropertyFrame)
public:
    explicit TKFRM_KQFrameQueries(QWidget* owner);
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;

    QPushButton* BTRefresh = nullptr;
    TKolvexBevel* BVTop = nullptr;
    TKolvexPanel* PNCollection = nullptr;
    TKFRM_Collection* CollectionFrame = nullptr;
};
