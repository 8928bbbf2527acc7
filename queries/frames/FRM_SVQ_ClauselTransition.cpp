/*
 * Builds and loads the controls for how a condition's code may combine with other codes. The
 * constructor wires each control to the bound transition object: a user change goes through a
 * handler straight into the object, while SetupEdits carries the object's values the other way.
 * Both directions touch the same widgets, so the loading code runs under a TKFrameSetup and the
 * choice handlers return while FInSetup is set. UpdateEnabled derives the state of the lower two
 * groups from the widgets alone, so it has to run after they hold their final values.
 */
#include "queries/frames/FRM_SVQ_ClauselTransition.h"

#include "core/messages/MessageText.h"
#include "queries/layer/TK_SVQ_Clausel.h"
#include "queries/layer/TK_SVQ_ClauselTransition.h"
#include "queries/layer/TK_SVQ_SearchDef.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QButtonGroup>

TKFRM_SVQ_ClauselTransition::TKFRM_SVQ_ClauselTransition(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 448);
    SetPostPropertyChange(false);
    SetAutoClassValid(true);
    GBMain = MakeSVQGroupBox(FramePanel(), "GBMain", MessageText(4101), 8, 8, 344, 170);
    RBEgal = MakeFrameRadioButton(GBMain, "RBEgal", MessageText(4098), 8, 20, 328);
    RBAllein = MakeFrameRadioButton(GBMain, "RBAllein", MessageText(4103), 8, 44, 328);
    RBCan = MakeFrameRadioButton(GBMain, "RBCan", MessageText(4104), 8, 68, 328);
    RBMust = MakeFrameRadioButton(GBMain, "RBMust", MessageText(4112), 8, 92, 328);
    Main = MakeSVQChoice(this, TKClass_SVQ_ClauselTransition::PropClauselMain,
                         {{RBEgal, qcpm_egal}, {RBAllein, qcpm_allein}, {RBCan, qcpm_can}, {RBMust, qcpm_must}},
                         [this](int value) {
                             auto* transition = PropertyObjectAs<TKClass_SVQ_ClauselTransition>();
                             if (FInSetup || !transition)
                                 return;
                             // The object is written before UpdateEnabled, which reads the button
                             // group and not the object.
                             transition->SetClauselMain(TSVQ_CodePosMain(value));
                             UpdateEnabled();
                         });
    CBTransition = MakeFrameCheckBox(GBMain, "CBTransition", MessageText(4105), 28, 118, 308);
    BindBoolean(CBTransition, TKClass_SVQ_ClauselTransition::PropAllowTransition, 0);
    LBAndOr = MakeFrameLabel(GBMain, "LBAndOr", MessageText(4121), 48, 138);
    CBSequence = MakeFrameCheckBox(GBMain, "CBSequence", MessageText(4106), 28, 146, 308);
    BindBoolean(CBSequence, TKClass_SVQ_ClauselTransition::PropAllowSequence, 0);
    // These handlers store nothing; they only let the lower groups follow the two boxes, and
    // during setup they leave that to the single UpdateEnabled call at the end.
    for (TKolvexCheckBox* box : {CBTransition, CBSequence})
        connect(box, &QAbstractButton::toggled, this, [this] {
            if (!FInSetup)
                UpdateEnabled();
        });

    // Looks up the enclosing condition anew on each call, so it follows whatever object the frame
    // is bound to. It gives null without an object or without such an ancestor, and the dictionary
    // functions of both edit groups then do nothing.
    auto condition = [this] {
        TK_Kolvex* object = GetPropertyClassObject();
        return object ? dynamic_cast<TKClass_SVQ_Clausel*>(
                            object->GetParentClass(TK_KolvexClass::Of<TKClass_SVQ_Clausel>()))
                      : nullptr;
    };
    GBMust = MakeSVQGroupBox(FramePanel(), "GBMust", MessageText(4102), 8, 184, 344, 104);
    MustEdits.Build(this, GBMust, QStringLiteral("Must"), 20, [this]() -> TKClass_SVQ_SearchDef* {
        auto* transition = PropertyObjectAs<TKClass_SVQ_ClauselTransition>();
        return transition ? transition->ClauselMainMust() : nullptr;
    }, condition);
    GBOE = MakeSVQGroupBox(FramePanel(), "GBOE", MessageText(4107), 8, 294, 344, 150);
    RBOnly = MakeFrameRadioButton(GBOE, "RBOnly", MessageText(4116), 8, 20, 328);
    RBExcl = MakeFrameRadioButton(GBOE, "RBExcl", MessageText(4117), 8, 42, 328);
    OnlyExcl = MakeSVQChoice(this, TKClass_SVQ_ClauselTransition::PropClauselMainOE,
                             {{RBOnly, qcp_only}, {RBExcl, qcp_excl}}, [this](int value) {
        auto* transition = PropertyObjectAs<TKClass_SVQ_ClauselTransition>();
        if (FInSetup || !transition)
            return;
        transition->SetClauselMainOE(TSVQ_CodePosOnlyExcl(value));
    });
    OEEdits.Build(this, GBOE, QStringLiteral("OE"), 66, [this]() -> TKClass_SVQ_SearchDef* {
        auto* transition = PropertyObjectAs<TKClass_SVQ_ClauselTransition>();
        return transition ? transition->ClauselMainOEDef() : nullptr;
    }, condition);
}

void TKFRM_SVQ_ClauselTransition::UpdateEnabled()
{
    const int main = Main->checkedId();
    // Both parts are needed: with qcpm_must and neither box checked the result is false, and with
    // qcpm_allein it is false even if both boxes are checked. With no button checked checkedId()
    // is -1, which also disables the groups.
    const bool group =
        (main == qcpm_can || main == qcpm_must) && (CBTransition->isChecked() || CBSequence->isChecked());
    MustEdits.SetEnabled(group);
    OEEdits.SetEnabled(group);
    RBOnly->setEnabled(group);
    RBExcl->setEnabled(group);
}

void TKFRM_SVQ_ClauselTransition::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* transition = PropertyObjectAs<TKClass_SVQ_ClauselTransition>();
    if (!transition)
        return;
    SetSVQChoice(Main, transition->ClauselMain());
    CBTransition->setChecked(transition->AllowTransition());
    CBSequence->setChecked(transition->AllowSequence());
    MustEdits.Fill(transition->ClauselMainMust());
    SetSVQChoice(OnlyExcl, transition->ClauselMainOE());
    OEEdits.Fill(transition->ClauselMainOEDef());
    // Needed here because the handlers skip it during setup; by now the choice and both boxes are
    // loaded.
    UpdateEnabled();
}

void TKFRM_SVQ_ClauselTransition::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    // Choice and boxes are set to a combination for which UpdateEnabled enables everything:
    // qcpm_can with at least one box checked. The sample codes go only into the edit, since its
    // handler does not store during setup.
    SetSVQChoice(Main, qcpm_can);
    CBTransition->setChecked(true);
    CBSequence->setChecked(true);
    SetSVQChoice(OnlyExcl, qcp_only);
    MustEdits.EDCodes->SetText(QStringLiteral("%G,%X,%C"));
    UpdateEnabled();
}
