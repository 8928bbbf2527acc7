#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The header of the documents beside a log (TKClass_LogBoreholeDocumentsHeader), 201: drawn,
// repeated on every page, and its pixel range given by the user. A new range discards the
// prepared header picture of the log's document set so that the next drawing prepares it again.
class TKFRM_LogBoreholeDocumentsHeader : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_LogBoreholeDocumentsHeader, TKLogPropertyFrame)
public:
    explicit TKFRM_LogBoreholeDocumentsHeader(QWidget* owner);

    TKolvexCheckBox* cbx_DrawHeader = nullptr;
    TKolvexCheckBox* cbx_RepeatHeader = nullptr;
    TKolvexCheckBox* cbx_UserSelection = nullptr;
    TKolvexLabel* lbl_PosTop = nullptr;
    TKolvexSpinEdit* tbx_PosTop = nullptr;
    TKolvexLabel* lbl_PosBottom = nullptr;
    TKolvexSpinEdit* tbx_PosBottom = nullptr;
    TKolvexLabel* lbl_Pixel = nullptr;

protected:
    void FillEdits() override;

private:
    void UpdateEnabled();
    void PosChange();
    void DiscardHeaderPicture();
};
