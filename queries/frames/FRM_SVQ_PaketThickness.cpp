#include "queries/frames/FRM_SVQ_PaketThickness.h"

#include "core/messages/MessageText.h"
#include "queries/frames/FRM_SVQ_Controls.h"
#include "queries/layer/TK_SVQ_PaketThickness.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QButtonGroup>

TKFRM_SVQ_PaketThickness::TKFRM_SVQ_PaketThickness(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 176);
    SetPostPropertyChange(false);
    SetAutoClassValid(true);
    GBThickness = MakeSVQGroupBox(FramePanel(), "GBThickness", MessageText(4480), 8, 8, 344, 162);
    RBFree = MakeFrameRadioButton(GBThickness, "RBFree", MessageText(4481), 8, 20, 328);
    RBFixed = MakeFrameRadioButton(GBThickness, "RBFixed", MessageText(4482), 8, 44, 328);
    Fixed = MakeSVQChoice(this, TKClass_SVQ_PaketThickness::PropLegeMaechtFest,
                          {{RBFree, 0}, {RBFixed, 1}}, [this](int value) {
        auto* thickness = PropertyObjectAs<TKClass_SVQ_PaketThickness>();
        if (FInSetup || !thickness)
            return;
        thickness->SetLegeMaechtFest(value == 1);
        UpdateEnabled();
    });
    LBMin = MakeFrameLabel(GBThickness, "LBMin", MessageText(4483), 28, 72);
    EDMin = MakeFrameFloatSpinEdit(GBThickness, "EDMin", 120, 68, 80, 2);
    BindReal(EDMin, TKClass_SVQ_PaketThickness::PropMinMaecht, 0);
    LBMax = MakeFrameLabel(GBThickness, "LBMax", MessageText(3013), 208, 72);
    EDMax = MakeFrameFloatSpinEdit(GBThickness, "EDMax", 240, 68, 80, 2);
    BindReal(EDMax, TKClass_SVQ_PaketThickness::PropMaxMaecht, 0);
    RBIncluding = MakeFrameRadioButton(GBThickness, "RBIncluding", MessageText(4490), 28, 104, 308);
    RBExcluding = MakeFrameRadioButton(GBThickness, "RBExcluding", MessageText(4491), 28, 128, 308);
    Including = MakeSVQChoice(this, TKClass_SVQ_PaketThickness::PropMaechtIncZw,
                              {{RBIncluding, 1}, {RBExcluding, 0}}, [this](int value) {
        auto* thickness = PropertyObjectAs<TKClass_SVQ_PaketThickness>();
        if (FInSetup || !thickness)
            return;
        thickness->SetMaechtIncZw(value == 1);
    });
}

void TKFRM_SVQ_PaketThickness::UpdateEnabled()
{
    const bool fixed = Fixed->checkedId() == 1;
    for (QWidget* control : std::initializer_list<QWidget*>{LBMin, EDMin, LBMax, EDMax, RBIncluding, RBExcluding})
        control->setEnabled(fixed);
}

void TKFRM_SVQ_PaketThickness::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* thickness = PropertyObjectAs<TKClass_SVQ_PaketThickness>();
    if (!thickness)
        return;
    SetSVQChoice(Fixed, thickness->LegeMaechtFest() ? 1 : 0);
    EDMin->SetValue(thickness->MinMaecht());
    EDMax->SetValue(thickness->MaxMaecht());
    SetSVQChoice(Including, thickness->MaechtIncZw() ? 1 : 0);
    UpdateEnabled();
}

void TKFRM_SVQ_PaketThickness::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    SetSVQChoice(Fixed, 0);
    EDMin->SetValue(5);
    EDMax->SetValue(9999);
    SetSVQChoice(Including, 1);
    UpdateEnabled();
}
