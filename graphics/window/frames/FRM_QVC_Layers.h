#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKClass_Graphic;
class TKClass_Layers;
class TKolvexCxTreeList;
class TKolvexCxTreeListNode;

// The drawing layers of the shown document that are released as quick setting
// (TKClass_QVC_Layers): a check list of their visibility. A tick sets the layer's Visible,
// rebuilds the layer tables and posts 271. The frame is 35 pixels high plus 22 per such layer,
// at most 169.
class TKFRM_QVC_Layers : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_QVC_Layers, TK3PropertyFrame)
public:
    explicit TKFRM_QVC_Layers(QWidget* owner);
    // Binds and takes the height from the number of quick-setting layers.
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The document above the setting; none outside one.
    TKClass_Graphic* Graphic() const;
    TKClass_Layers* Layers() const;
    // The frame height for that many quick-setting layers.
    static int FrameHeightFor(qint32 QuickLayers);

    TKolvexCxTreeList* TreeLayers = nullptr;

private:
    void LayerToggled(TKolvexCxTreeListNode* Node);
};
