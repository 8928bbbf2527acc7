#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKClass_LogLayers;
class TKolvexCBDropDownList;
class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The layer column (TKClass_LogLayers): whether it is drawn (tree, 201), the translation type of
// its signs (203), and its width, automatic or given in whole millimetres (210). With automatic
// width the standard width of the translation type (of the loaded object for the automatic type)
// is stored; filling the frame stores it too, without a report.
class TKFRM_LogLayers : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_LogLayers, TKLogPropertyFrame)
public:
    explicit TKFRM_LogLayers(QWidget* owner);

    TKolvexCheckBox* CBDrawLayers = nullptr;
    TKolvexLabel* LBTRC = nullptr;
    TKolvexCBDropDownList* CBL_TRC = nullptr;
    TKolvexLabel* LBSelNorm = nullptr;
    TKolvexLabel* LBWidth = nullptr;
    TKolvexRadioButton* RBAutoWidth = nullptr;
    TKolvexRadioButton* RBUserWidth = nullptr;
    TKolvexSpinEdit* EdWidth = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void DrawLayersClick();
    void TRCChange();
    void WidthModeClick(bool automatic);
    void WidthChange();
    // The automatic width stored and shown; 210 reported when wanted and the width changed.
    void UpdateWidth(TKClass_LogLayers& layers, bool report);
    void UpdateSelNorm(const TKClass_LogLayers& layers);
};
