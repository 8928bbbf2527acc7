#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKFRM_PendraO_ModelNorms;
class TKolvexButton;
class TKolvexLabel;
class TKolvexPanel;

// One analysis of a ground model, an action or a run: its type and the norms chosen for each
// of its models; in a generator "All models" and "Reset" choose every or the default norms.
class TKFRM_PendraO_Analyse : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_PendraO_Analyse, TK3PropertyFrame)
public:
    explicit TKFRM_PendraO_Analyse(QWidget* owner);

    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool ShowErrorMessage) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // Every norm (All models) or the default norms (Reset) of every model.
    void SelectNorms(bool DefaultItems);

    TKolvexLabel* LBType = nullptr;
    TKolvexLabel* LBName = nullptr;
    TKolvexPanel* PNButtons = nullptr;
    TKolvexButton* BTAllModels = nullptr;
    TKolvexButton* BTReset = nullptr;
    TKolvexPanel* PNModelNorms = nullptr;
    TKFRM_PendraO_ModelNorms* ModelNormsFrame = nullptr;

private:
    void BindModelNorms();
    void Arrange();
};
