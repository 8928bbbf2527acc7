#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexCheckBox;
class TKolvexGroupBox;
class TKolvexSpinEdit;

// How the occurrences of a layer packet are combined across enclosed packets: three limits,
// each spin edit enabled with its check box; the count is stored rounded to an integer.
class TKFRM_SVQ_PaketGeneral : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_SVQ_PaketGeneral, TK3PropertyFrame)
public:
    explicit TKFRM_SVQ_PaketGeneral(QWidget* owner);
    void SetupEdits() override;

    TKolvexGroupBox* GBGeneral = nullptr;
    TKolvexGroupBox* GBLimits = nullptr;
    TKolvexCheckBox* CBMaechtEinzel = nullptr;
    TKolvexSpinEdit* EDMaechtEinzel = nullptr;
    TKolvexCheckBox* CBMaechtSumme = nullptr;
    TKolvexSpinEdit* EDMaechtSumme = nullptr;
    TKolvexCheckBox* CBAnzahlEinzel = nullptr;
    TKolvexSpinEdit* EDAnzahlEinzel = nullptr;

private:
    void UpdateEnabled();
};
