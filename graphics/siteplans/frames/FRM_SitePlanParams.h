#pragma once

#include "ui/frames/TK3PropertyFrame.h"

#include <QtCore/QString>

#include <functional>

class TKClass_SitePlan;
class TKClass_SitePlanParams;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexPanel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The plan's size on paper and the smallest paper format that holds it placed at the paper
// position (all in hundredths of a centimetre), as the parameters frame shows them:
// Size " = 18.0 x 25.0 cm", Format "A4 Portrait ( 21.0 x 29.7 cm )", ">A0 ( ... )" with the plan's
// size, or message 1371 when no format holds it. Numbers in the user's locale.
struct TSitePlanPaperText {
    QString Size;
    QString Format;
};
TSitePlanPaperText SitePlanPaperText(qint32 PlanLCMM, qint32 PlanHCMM, qint32 PaperX, qint32 PaperY);

// Scale, size and position of a site plan (TKClass_SitePlanParams): the scale given or computed
// from the paper size (235), the position on paper (293) and the automatic page layout.
class TKFRM_SitePlanParams : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SitePlanParams, TK3PropertyFrame)
public:
    explicit TKFRM_SitePlanParams(QWidget* owner);
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;
    // 9: the plan's size changed, the paper text is refreshed.
    void RefreshPropertyFrameData(qint32 Param) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexGroupBox* GBScale = nullptr;
    TKolvexRadioButton* RBSizeScale = nullptr;
    TKolvexRadioButton* RBSizePaper = nullptr;
    TKolvexPanel* PNScale = nullptr;
    TKolvexPanel* PNSize = nullptr;
    TKolvexSpinEdit* EdMapScale = nullptr;
    TKolvexSpinEdit* EDWidth = nullptr;
    TKolvexSpinEdit* EDHeight = nullptr;
    TKolvexEdit* EDSConstrains = nullptr;
    TKolvexLabel* LBSizeScale = nullptr;
    TKolvexSpinEdit* ST4REPosX = nullptr;
    TKolvexSpinEdit* ST4REPosY = nullptr;
    TKolvexCheckBox* CBKPage = nullptr;
    TKolvexLabel* LBPaperSize = nullptr;
    TKolvexLabel* ST4LBMinT = nullptr;

private:
    TKClass_SitePlanParams* Params() const;
    // Writes when not filling and bound, then reports the code.
    void EditParams(quint16 ChangeCode, const std::function<void(TKClass_SitePlanParams&)>& write);
    void ShowSizeKind(bool SizeOnPaper);
    void RefreshScaleLabel();
    void RefreshPaperText();

    TKClass_SitePlan* FSitePlan = nullptr;   // not owned
};
