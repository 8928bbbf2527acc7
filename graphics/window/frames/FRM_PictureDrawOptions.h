#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QGroupBox;
class QPushButton;
class TKClass_PictureDrawOptions;
class TKolvexCheckBox;
class TKolvexGDIComboBox;
class TKolvexRadioButton;

// How a picture is drawn (TKClass_PictureDrawOptions): opaque, transparent or with a
// transparent colour, the proportions kept; each posts 201. "Fit to page" posts 214 and "Fit to
// portal page resolution" 215 without writing. An object graphic offers no raster options.
class TKFRM_PictureDrawOptions : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_PictureDrawOptions, TK3PropertyFrame)
public:
    explicit TKFRM_PictureDrawOptions(QWidget* owner);
    void SetupEdits() override;

    TKClass_PictureDrawOptions* Options() const;

    TKolvexCheckBox* CBKeep = nullptr;
    QGroupBox* GBRastOpt = nullptr;
    TKolvexRadioButton* RBOpaque = nullptr;
    TKolvexRadioButton* RBTransp = nullptr;
    TKolvexRadioButton* RBTC = nullptr;
    TKolvexGDIComboBox* ColorBox = nullptr;
    QPushButton* BTPage = nullptr;
    QPushButton* BTPortal = nullptr;

private:
    void RasterChanged();
};
