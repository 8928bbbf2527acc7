#pragma once

#include "ui/frames/TK3PropertyFrame.h"

#include <array>

class TKolvexCheckBox;

// The options of a conversion: four check boxes, each with its explanation below.
class TKFRM_ObjectConvertOptions : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ObjectConvertOptions, TK3PropertyFrame)
public:
    explicit TKFRM_ObjectConvertOptions(QWidget* owner);

    void SetupEdits() override;

    // In property order 1 to 4.
    TKolvexCheckBox* OptionBox(int index) const { return FBoxes.at(index); }

private:
    TKolvexCheckBox* CBx_UncompleteTranslation = nullptr;
    TKolvexCheckBox* CBx_MainRockCorrect = nullptr;
    TKolvexCheckBox* CBx_ExtractErrata = nullptr;
    TKolvexCheckBox* CBx_ExtractSublayers = nullptr;
    std::array<TKolvexCheckBox*, 4> FBoxes{};
};
