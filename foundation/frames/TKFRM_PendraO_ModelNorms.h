#pragma once

#include "config/frames/TKFRM_InputPropertyValue.h"

#include <QtCore/QList>

class TKFRM_PendraO_ModelNorm;

// The norm choices of every model of an analysis, one model-norm frame below the other.
class TKFRM_PendraO_ModelNorms : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_PendraO_ModelNorms, TK3PropertyFrame)
public:
    explicit TKFRM_PendraO_ModelNorms(QWidget* owner);

    // One frame "ModelNorm" + i per model norm, the first at top 5.
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetFrameEditMode(bool EditMode) override;
    qint32 HorAlignInputPropertyValue(qint32 MaxLength) override;
    // Frees every sub-frame.
    void Clear();

    // Called after a change of any model's norm choice.
    TKolvexValueChangeNotify FModelsChangeNotify;
    QList<TKFRM_PendraO_ModelNorm*> SubFrames;

private:
    void Stack();
};
