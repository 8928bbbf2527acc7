#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class QComboBox;
class TKolvexGDIComboBox;
class TKolvexRadioButton;

// The fill colour of a point-symbol scene: fixed or read from a field, opaque or transparent;
// every edit reports 201.
class TKFRM_SitePlanColorType : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SitePlanColorType, TKElementPropertyFrame)
public:
    explicit TKFRM_SitePlanColorType(QWidget* owner);

    TKolvexGDIComboBox* ColorBox = nullptr;
    TKolvexRadioButton* RBNoRead = nullptr;
    TKolvexRadioButton* RBRead = nullptr;
    QComboBox* CBVars = nullptr;
    TKolvexRadioButton* RBOp = nullptr;
    TKolvexRadioButton* RBTrans = nullptr;

protected:
    void FillEdits() override;

private:
    void SetEnabling();
};
