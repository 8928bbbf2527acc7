#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKClass_Graphic;
class TKolvexImage;
class TKolvexLabel;
class TKolvexSpeedButton;

// Sub-frame: the drawing layer of an element or of a multiple selection. The button opens the
// layer choice under itself; another layer than the current one goes to the document's layer
// list as the layer to change to and 274 is posted (the surface moves the selection).
class TKFRM_OtherLayer : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_OtherLayer, TK3PropertyFrame)
public:
    explicit TKFRM_OtherLayer(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The document of the element or of the selection; none when unbound.
    TKClass_Graphic* Graphic() const;
    // The layer shown: -1 before set-up and for a selection on several layers.
    qint32 Layer() const { return FLayer; }
    // Opens the layer choice under the button with the shown layer preselected.
    void ChooseLayer();

    TKolvexLabel* LBLayer = nullptr;
    TKolvexImage* ImgLayer = nullptr;
    TKolvexLabel* LBAuf = nullptr;
    TKolvexSpeedButton* BTOtherLayer = nullptr;

private:
    qint32 FLayer = -1;
};
