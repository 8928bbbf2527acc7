#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"
#include "graphics/window/frames/FRM_RectPosAlign.h"

#include <QtCore/QString>

#include <array>

class QToolButton;
class TKClass_GraphicBasic;
class TKClass_GraphicElementar;
class TKClass_GraphicPage;
class TKolvexCheckBox;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexPanel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The anchor buttons of the position frame: the anchor type of each button, in the order of
// the buttons (SB_LeftTop, SB_Left, SB_LeftBottom, SB_Top, SB_Center, SB_Bottom, SB_RightTop,
// SB_Right, SB_RightBottom), and the anchor bits it stores.
struct TKRectPosAnchorButton {
    const char* Name;
    quint8 AnchorType;
    quint8 Bits;
};
inline constexpr std::array<TKRectPosAnchorButton, 9> kRectPosAnchorButtons{{
    {"SB_LeftTop", 0, 3}, {"SB_Left", 1, 11}, {"SB_LeftBottom", 2, 9},
    {"SB_Top", 3, 7}, {"SB_Center", 4, 15}, {"SB_Bottom", 5, 13},
    {"SB_RightTop", 6, 6}, {"SB_Right", 7, 14}, {"SB_RightBottom", 8, 12},
}};

// The coordinate labels by element kind (line, text, ellipse/symbol/circle, others) and which
// of the four fields are editable from the element's move and scale permissions.
struct TKRectPosLabels {
    std::array<QString, 4> Texts;
    bool ShowSecond = true;
    bool ShowFourth = true;
};
TKRectPosLabels RectPosLabels(const TKClass_GraphicElementar* Element);
std::array<bool, 4> RectPosFieldsEnabled(const TKClass_GraphicElementar* Element, bool BothFixed);

// Where a graphic element sits on its page (its placement, TKClass_GraphicBasic): the four
// coordinates in centimetres (typed in the position dialog, 250), the axis lengths of charts
// (250), the fix state (251 both fixed, 252 released, 253 the others), the anchors (254, the
// origin reset to none), the alignment buttons and dynamic positioning (293: the document is
// marked changed).
class TKFRM_BasicRectPos : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_BasicRectPos, TKElementPropertyFrame)
public:
    explicit TKFRM_BasicRectPos(QWidget* owner);

    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void RefreshPropertyFrameData(qint32 Param) override;
    // Hides the axis-length panel and shrinks the frame by its height.
    Q_INVOKABLE void RemovePNAxis();

    TKClass_GraphicElementar* Element() const { return FElement; }
    TKClass_GraphicPage* Page() const;

    std::array<TKolvexLabel*, 4> LBCoord{};
    TKolvexSpinEdit* REX1 = nullptr;
    TKolvexSpinEdit* REY1 = nullptr;
    TKolvexSpinEdit* REX2 = nullptr;
    TKolvexSpinEdit* REY2 = nullptr;
    TKolvexPanel* PNAxis = nullptr;
    TKolvexLabel* LBXAxis = nullptr;
    TKolvexLabel* LBYAxis = nullptr;
    TKolvexSpinEdit* REXAxis = nullptr;
    TKolvexSpinEdit* REYAxis = nullptr;
    TKolvexGroupBox* GBFixed = nullptr;
    TKolvexRadioButton* RBNotFixed = nullptr;
    TKolvexRadioButton* RBVertFixed = nullptr;
    TKolvexRadioButton* RBHorzFixed = nullptr;
    TKolvexRadioButton* RBBothFixed = nullptr;
    TKolvexLabel* LBAnchors = nullptr;
    std::array<QToolButton*, 9> SBAnchors{};
    TKolvexLabel* LBHorAlign = nullptr;
    TKolvexLabel* LBVerAlign = nullptr;
    // btn_AlignLeft, btn_AlignCenterHorizontal, btn_AlignRight, btn_AlignTop,
    // btn_AlignCenterVertical, btn_AlignBottom.
    std::array<QToolButton*, KolvexRectPosAlign::ButtonCount> AlignButtons{};
    TKolvexCheckBox* cbx_dynamic = nullptr;

    // The edits of the four coordinates, field 1 to 4.
    TKolvexSpinEdit* CoordEdit(int Field) const;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TKClass_GraphicBasic* Basic() const;
    void SetLabels();
    void UpdateEnabling();
    void UpdateAlignButtons();
    void ShowCoordinates();
    void EditCoordinates(int Field);
    void AxisChange();
    void FixClick(TKolvexRadioButton* button);
    void AnchorClick(int index);
    void AlignClick(KolvexRectPosAlign::TAlignButton button);
    void DynamicClick();

    TKClass_GraphicElementar* FElement = nullptr;
    bool FDialogOpen = false;
};
