#pragma once

#include "config/frames/TKFRM_InputPropertyValue.h"

// The norm choice of one model of an analysis, edited as an input value of its own.
class TKFRM_PendraO_ModelNorm : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_PendraO_ModelNorm, TK3PropertyFrame)
public:
    explicit TKFRM_PendraO_ModelNorm(QWidget* owner);

    // Creates the value sub-frame at top 10 and binds it to the model norm's input value.
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool ShowErrorMessage) override;
    void SetFrameEditMode(bool EditMode) override;
    qint32 HorAlignInputPropertyValue(qint32 MaxLength) override;

    // Called after every change of the norm choice.
    TKolvexValueChangeNotify ModelChangeNotify;
    TKFRM_InputPropertyValue* InputFrame = nullptr;

private:
    void FitToInput();
};
