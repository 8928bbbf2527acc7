#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QPushButton;
class IKolvexGraphicElementAttributesAccess;

// The button that opens the attribute record of a graphic element in the record mask dialog.
// Enabled only when the element's graphic defines attributes and has attribute definitions; a
// confirmed dialog reports 293.
class TKFRM_GraphicElementAttributes : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_GraphicElementAttributes, TK3PropertyFrame)
public:
    explicit TKFRM_GraphicElementAttributes(QWidget* owner);

    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;

    QPushButton* BTAttr = nullptr;
    void BTAttrClick();

private:
    IKolvexGraphicElementAttributesAccess* FElement = nullptr;   // the bound object or its owning element
};
