#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexCBDropDownList;
class TKolvexCheckBox;
class TKolvexLabel;

// The sub-layers (TKClass_SubLayers): drawn (tree, 203), and the object type whose standard
// presents the components; choosing one rebuilds the node's children and reports nothing.
class TKFRM_LogSubLayers : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_LogSubLayers, TKLogPropertyFrame)
public:
    explicit TKFRM_LogSubLayers(QWidget* owner);

    TKolvexCheckBox* CBDrawSubLayers = nullptr;
    TKolvexLabel* LBConfig = nullptr;
    TKolvexCBDropDownList* CBLocTypes = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void ConfigChange();
};
