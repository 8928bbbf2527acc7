#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKFRM_OtherLayer;
class TKFRM_ZReihenfolge;
class TKolvexBevel;
class TKolvexEdit;
class TKolvexLabel;

// An element or a group: its name (string property 17 of its placement; 208 after each change,
// trailing blanks removed), read-only while other elements of the document refer to it by name;
// below a bevel its layer ("SubFrameLayer") and its drawing order ("SubFrameZReihe").
class TKFRM_ElementarBasic : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ElementarBasic, TK3PropertyFrame)
public:
    explicit TKFRM_ElementarBasic(QWidget* owner);
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;

    // Tells why the name cannot change: message 3455 with the referring elements' names, at
    // the frame's centre; the focus goes back to the property tree.
    void ShowReferringElements();

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexBevel* Separator = nullptr;
    TKFRM_OtherLayer* SubFrameLayer = nullptr;
    TKFRM_ZReihenfolge* SubFrameZReihe = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FExplaining = false;
};
