#pragma once

#include "ui/frames/TK3PropertyFrame.h"

#include <QtCore/QList>

class TKolvexBevel;
class TKolvexCheckBox;
class TKolvexGroupBox;
class TKolvexImage;
class TKolvexLabel;
class TKolvexButton;
class TKolvexSpeedButton;
class TKClass_MultiSelectedObjects;

// The frames of groups and of the multiple selection. They report to the graphics window with
// change codes: 290 zoom to the element, 261 dissolve the group, 264 and 265 lock and unlock
// the selected groups' elements, 254 anchors changed.

// Shown for an element inside a group (key TKHint_DblClickSelect; the bound object is the
// element): the hint 3095 "Doubleclick element to select and edit", the element's layer name
// (empty for an object that is no element) and the button 3099 "Zoom to element" (290).
class TKFRM_HintDblClickSelect : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_HintDblClickSelect, TK3PropertyFrame)
public:
    explicit TKFRM_HintDblClickSelect(QWidget* owner);
    void SetupEdits() override;

    TKolvexLabel* LBHint = nullptr;
    TKolvexImage* Leg1 = nullptr;
    TKolvexLabel* LBAuf = nullptr;
    TKolvexButton* BtZoom = nullptr;
};

// The commands of a group: 1530 "Ungroup" (261), 1531 "Lock elements" (264), 1532 "Unlock
// element" (265), with the glyphs 13, 14 and 15 of the tool image list.
class TKFRM_SimpleGroupOptions : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SimpleGroupOptions, TK3PropertyFrame)
public:
    explicit TKFRM_SimpleGroupOptions(QWidget* owner);

    TKolvexSpeedButton* BtUngroup = nullptr;
    TKolvexSpeedButton* BtLock = nullptr;
    TKolvexSpeedButton* BtUnlock = nullptr;
};

// The placement of a plain group (key TKFrame_SimpeGroupPos): the rectangle position frame
// "SubFramePos" (TKFRM_BasicRectPos, found by name in the frame-class registry, its origin
// axes removed through its invokable RemovePNAxis), and 10 units below a separator the group
// options "SubFrameGrp". Both take the frame's object and set up together. Without a rectangle
// position frame in this run only the group options are shown.
class TKFRM_SimpleGroupPos : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SimpleGroupPos, TK3PropertyFrame)
public:
    explicit TKFRM_SimpleGroupPos(QWidget* owner);
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;

    TK3PropertyFrame* SubFramePos = nullptr;
    TKolvexBevel* Separator = nullptr;
    TKFRM_SimpleGroupOptions* SubFrameGrp = nullptr;
};

// The anchors of a multiple selection (TKClass_MultiAnchorsGrp): nine speed buttons for the
// anchor types and the check box 8693 "Dynamic positioning" in the group box 8678 "Anchors".
// A button sets its type with the check box's state on every selected element and posts 254;
// the check box applies the first element's type with the new state.
class TKFRM_MultiAnchorsGroup : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_MultiAnchorsGroup, TK3PropertyFrame)
public:
    explicit TKFRM_MultiAnchorsGroup(QWidget* owner);
    // The first element's dynamic flag and the button of its type (none for an unknown type).
    void SetupEdits() override;

    TKolvexGroupBox* GBAnchors = nullptr;
    // In anchor-type order: SB_LeftTop (0) to SB_RightBottom (8).
    QList<TKolvexSpeedButton*> AnchorButtons;
    TKolvexCheckBox* cbx_dynamic = nullptr;

private:
    TKClass_MultiSelectedObjects* Selection() const;
    void Apply(quint8 AnchorType);
};

// Registers the four frames by name.
void RegisterGroupFrames();
