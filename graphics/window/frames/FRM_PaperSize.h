#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexEdit;
class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// One paper format (TKClass_PaperSize): its name (208) and its height and width, shown in
// centimetres or inches. The model always holds centimetres; inches exist only in the edits, so
// a save or redraw while inches are shown reads the right size.
class TKFRM_PaperSize : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_PaperSize, TKElementPropertyFrame)
public:
    explicit TKFRM_PaperSize(QWidget* owner);

    TKolvexEdit* tbx_Name = nullptr;
    TKolvexRadioButton* rbt_Metric = nullptr;
    TKolvexRadioButton* rbt_Us = nullptr;
    TKolvexLabel* LBHeight = nullptr;
    TKolvexSpinEdit* tbx_Height = nullptr;
    TKolvexLabel* LBWidth = nullptr;
    TKolvexSpinEdit* tbx_Width = nullptr;

    // Inches are shown.
    bool ShowsInches() const { return FInches; }
    // Accepts always; the model is in centimetres already.
    bool FrameIsValid(bool ShowErrorMessage) override;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void ShowSizes(double WidthCm, double HeightCm);
    void NameChange();
    void SizeChange(bool Height);
    void UnitChange();

    bool FInches = false;
};
