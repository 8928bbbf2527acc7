#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKFRM_OtherLayer;
class TKFRM_ZReihenfolge;
class TKolvexBevel;

// Several selected elements (TKClass_MultiSelectedObjects): their layer ("SubFrameLayer") and,
// below a bevel, their drawing order ("SubFrameZReihe"); the codes are the sub-frames'.
class TKFRM_MultiSelection : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_MultiSelection, TK3PropertyFrame)
public:
    explicit TKFRM_MultiSelection(QWidget* owner);
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;

    TKFRM_OtherLayer* SubFrameLayer = nullptr;
    TKolvexBevel* Separator = nullptr;
    TKFRM_ZReihenfolge* SubFrameZReihe = nullptr;
};
