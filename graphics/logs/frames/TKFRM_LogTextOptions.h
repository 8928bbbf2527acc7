#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKClass_Log;
class TKClass_LogTextOptions;
class TKolvexCBDropDownList;
class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexRadioButton;

// The text options of a log's texts (TKClass_LogText, editing its TKClass_LogTextOptions): depth
// and layer-data texts (202; the inclination 201, depth related remarks 203), the alignment to
// the layer (202), the translation type (203, no libraries loaded) and the tags in a horizontal
// line frame ("SubFrameTicks") once the graphics window's frames are registered.
class TKFRM_LogTextOptions : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_LogTextOptions, TKLogPropertyFrame)
public:
    explicit TKFRM_LogTextOptions(QWidget* owner);

    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;

    TKolvexLabel* LBLeftText = nullptr;
    TKolvexCheckBox* CBDepth = nullptr;
    TKolvexCheckBox* CBDepthAbs = nullptr;
    TKolvexCheckBox* CBAngle = nullptr;
    TKolvexCheckBox* CBData = nullptr;
    TKolvexCheckBox* CBComp = nullptr;
    TKolvexCheckBox* CBOnlyBottom = nullptr;
    TKolvexLabel* LBNorm = nullptr;
    TKolvexCBDropDownList* CBL_TRC = nullptr;
    TKolvexLabel* LBSelNorm = nullptr;
    TKolvexLabel* LBAusr = nullptr;
    TKolvexRadioButton* RBAlignAuto = nullptr;
    TKolvexRadioButton* RBTop = nullptr;
    TKolvexRadioButton* RBCenter = nullptr;
    TKolvexRadioButton* RBBottom = nullptr;
    TKolvexLabel* LBTicks = nullptr;
    TK3PropertyFrame* SubFrameTicks = nullptr;   // none while the frame class is not registered

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    TKClass_LogTextOptions* Options() const;
    void SwitchClick(quint16 Code, void (TKClass_LogTextOptions::*Set)(bool), bool On);
    void CompClick(bool On);
    void AlignClick(quint8 Align);
    void TRCChange();
    void UpdateEnabled();
    void UpdateSelNorm(quint8 Stored);

    TKClass_Log* FLog = nullptr;   // not owned
};
