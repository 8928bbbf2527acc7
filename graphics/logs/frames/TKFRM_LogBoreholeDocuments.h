#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class QButtonGroup;
class QSlider;
class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexPanel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The documents drawn beside a log (TKClass_LogBoreholeDocuments): scaling (202), the
// horizontal detail (202), the left cut within the largest possible cut (201) and the alignment
// (202). The largest cut is computed while the documents are drawn; refresh kind 7 brings it to
// the cut controls.
class TKFRM_LogBoreholeDocuments : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_LogBoreholeDocuments, TKLogPropertyFrame)
public:
    explicit TKFRM_LogBoreholeDocuments(QWidget* owner);

    void RefreshPropertyFrameData(qint32 Param) override;

    TKolvexCheckBox* cbx_MaxWidthScale = nullptr;
    TKolvexCheckBox* cbx_AlignFull = nullptr;
    TKolvexCheckBox* cbx_DisplayStatic = nullptr;
    TKolvexLabel* lbl_PosLeft = nullptr;
    TKolvexSpinEdit* tbx_PosLeft = nullptr;
    TKolvexLabel* lbl_PosRight = nullptr;
    TKolvexSpinEdit* tbx_PosRight = nullptr;
    TKolvexLabel* lbl_CutLeft = nullptr;
    QSlider* TrackCutLeft = nullptr;
    TKolvexLabel* lbl_CutLeft2 = nullptr;
    TKolvexSpinEdit* tbx_CutLeft = nullptr;
    TKolvexPanel* pan_Align = nullptr;
    TKolvexRadioButton* rbt_AlignLeft = nullptr;
    TKolvexRadioButton* rbt_AlignCenter = nullptr;
    TKolvexRadioButton* rbt_AlignRight = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void FillCut();
    void UpdateEnabled();
    void CutEditChange();
    void TrackChange(int Position);
    void PosChange();

    QButtonGroup* FAlignGroup = nullptr;   // owned by the frame
};
