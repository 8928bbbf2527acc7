#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexBtnEdit;
class TKolvexGDIComboBox;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The web output of a graphic document (TKClass_KLGraphicWebConfig): resolution and refresh
// interval, background colour, picture format, alignment and the HTML template, picked from the
// graphic's folder. Every edit reports 299.
class TKFRM_KLGraphicWebConfig : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KLGraphicWebConfig, TK3PropertyFrame)
public:
    explicit TKFRM_KLGraphicWebConfig(QWidget* owner);
    void SetupEdits() override;

    TKolvexLabel* LBResolution = nullptr;
    TKolvexSpinEdit* EDResolution = nullptr;
    TKolvexLabel* LBRefresh = nullptr;
    TKolvexSpinEdit* EDRefresh = nullptr;
    TKolvexLabel* LBBKColor = nullptr;
    TKolvexGDIComboBox* BKColorBox = nullptr;
    TKolvexGroupBox* GBImageType = nullptr;
    TKolvexRadioButton* RBPNG = nullptr;
    TKolvexRadioButton* RBJPG = nullptr;
    TKolvexGroupBox* GBAlign = nullptr;
    TKolvexRadioButton* RBLeft = nullptr;
    TKolvexRadioButton* RBCentre = nullptr;
    TKolvexRadioButton* RBRight = nullptr;
    TKolvexLabel* LBTemplate = nullptr;
    TKolvexBtnEdit* EDTemplate = nullptr;

    // The template picker: the files the web configuration offers; the chosen name is stored.
    void EDTemplateBtnClick();

private:
    void Changed(const std::function<void(TK_Kolvex&)>& write);
};
