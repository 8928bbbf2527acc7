#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class IKolvexPageParams;
class TKolvexCBDropDownList;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexRadioButton;

// The quick-view paper choice of a page (key TKFrame_QVC_PaperSizes): bound to the paper-size
// list that the page parameters own, it offers the list's sizes and the alignment, and writes
// the choice into the page's paper size (change code 263). A list without page parameters
// shows an empty choice. Freeing the frame ends the list's quick-view state.
class TKFRM_QVC_PaperSizes : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_QVC_PaperSizes, TK3PropertyFrame)
public:
    explicit TKFRM_QVC_PaperSizes(QWidget* owner);
    ~TKFRM_QVC_PaperSizes() override;

    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;

    TKolvexCBDropDownList* PaperSizeList() const { return ddl_PaperSizes; }
    TKolvexRadioButton* PortraitButton() const { return rbt_AlignPortrait; }
    TKolvexRadioButton* LandscapeButton() const { return rbt_AlignLandscape; }

private:
    void PaperSizeChosen(int index);
    void AlignClicked();

    TKolvexLabel* lbl_PaperSizes = nullptr;
    TKolvexCBDropDownList* ddl_PaperSizes = nullptr;
    TKolvexGroupBox* GBAlign = nullptr;
    TKolvexRadioButton* rbt_AlignPortrait = nullptr;
    TKolvexRadioButton* rbt_AlignLandscape = nullptr;
    IKolvexPageParams* FPageParams = nullptr;   // not owned
};
