/*
 * Shows and edits the depth rule of a packet sequence: a free/check switch, an interval and the
 * way the sequence must relate to it. SetupEdits copies the TKClass_SVQ_FolgeDepth object into the
 * controls; the radio handlers write a user's choice straight back, and the two spin edits are
 * bound to their properties through BindReal. The interval depends on the switch, so loading, a
 * click and the help mode each end in UpdateEnabled.
 */
#include "queries/frames/FRM_SVQ_FolgeDepth.h"

#include "core/messages/MessageText.h"
#include "queries/frames/FRM_SVQ_Controls.h"
#include "queries/layer/TK_SVQ_FolgeDepth.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QButtonGroup>

TKFRM_SVQ_FolgeDepth::TKFRM_SVQ_FolgeDepth(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 200);
    SetPostPropertyChange(false);
    SetAutoClassValid(true);
    GBDepth = MakeSVQGroupBox(FramePanel(), "GBDepth", MessageText(4526), 8, 8, 344, 186);
    RBFree = MakeFrameRadioButton(GBDepth, "RBFree", MessageText(4527), 8, 20, 328);
    RBCheck = MakeFrameRadioButton(GBDepth, "RBCheck", MessageText(4528), 8, 44, 328);
    // Both sets of radio buttons have GBDepth as parent, where Qt would treat them as one
    // exclusive set. A button group for each lets one button of Check and one of Range be checked
    // together.
    Check = MakeSVQChoice(this, TKClass_SVQ_FolgeDepth::PropTiefenCheck,
                          {{RBFree, 0}, {RBCheck, 1}}, [this](int value) {
        auto* depth = PropertyObjectAs<TKClass_SVQ_FolgeDepth>();
        if (FInSetup || !depth)
            return;
        depth->SetTiefenCheck(value == 1);
        UpdateEnabled();
    });
    LBMin = MakeFrameLabel(GBDepth, "LBMin", MessageText(4532), 28, 72);
    EDMin = MakeFrameFloatSpinEdit(GBDepth, "EDMin", 120, 68, 80, 2);
    BindReal(EDMin, TKClass_SVQ_FolgeDepth::PropTiefeMin, 0);
    LBMax = MakeFrameLabel(GBDepth, "LBMax", MessageText(3013), 208, 72);
    EDMax = MakeFrameFloatSpinEdit(GBDepth, "EDMax", 240, 68, 80, 2);
    BindReal(EDMax, TKClass_SVQ_FolgeDepth::PropTiefeMax, 0);
    RBBegin = MakeFrameRadioButton(GBDepth, "RBBegin", MessageText(4529), 28, 104, 308);
    RBFull = MakeFrameRadioButton(GBDepth, "RBFull", MessageText(4530), 28, 128, 308);
    RBEnd = MakeFrameRadioButton(GBDepth, "RBEnd", MessageText(4531), 28, 152, 308);
    Range = MakeSVQChoice(this, TKClass_SVQ_FolgeDepth::PropTiefenBereich,
                          {{RBBegin, qlf_begin}, {RBFull, qlf_full}, {RBEnd, qlf_end}}, [this](int value) {
        auto* depth = PropertyObjectAs<TKClass_SVQ_FolgeDepth>();
        if (FInSetup || !depth)
            return;
        depth->SetTiefenBereich(TSVQ_FolgenTiefe(value));
    });
}

void TKFRM_SVQ_FolgeDepth::UpdateEnabled()
{
    // checkedId is -1 when no button is checked, so the interval is disabled then too, as with id
    // 0 for free.
    const bool check = Check->checkedId() == 1;
    for (QWidget* control :
         std::initializer_list<QWidget*>{LBMin, EDMin, LBMax, EDMax, RBBegin, RBFull, RBEnd})
        control->setEnabled(check);
}

void TKFRM_SVQ_FolgeDepth::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* depth = PropertyObjectAs<TKClass_SVQ_FolgeDepth>();
    if (!depth)
        return;
    SetSVQChoice(Check, depth->TiefenCheck() ? 1 : 0);
    EDMin->SetValue(depth->TiefeMin());
    EDMax->SetValue(depth->TiefeMax());
    SetSVQChoice(Range, depth->TiefenBereich());
    UpdateEnabled();
}

void TKFRM_SVQ_FolgeDepth::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    // Fixed choices stand in for an object here; with id 0 set, UpdateEnabled disables the
    // interval and its kind.
    SetSVQChoice(Check, 0);
    SetSVQChoice(Range, qlf_begin);
    UpdateEnabled();
}
