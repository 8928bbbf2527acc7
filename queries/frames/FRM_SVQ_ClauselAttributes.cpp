/*
 * Edits how a condition treats attributes: one choice of four, a set of required codes, and a
 * second set read as "only" or "excluding". The first choice governs the rest, as UpdateEnabled
 * opens the code edits for just two of its values. SetupEdits loads both choices and both sets
 * under a guard, then calls UpdateEnabled itself, because the choice handlers return during setup.
 */
#include "queries/frames/FRM_SVQ_ClauselAttributes.h"

#include "core/messages/MessageText.h"
#include "queries/layer/TK_SVQ_Clausel.h"
#include "queries/layer/TK_SVQ_ClauselAttributes.h"
#include "queries/layer/TK_SVQ_SearchDef.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QButtonGroup>

TKFRM_SVQ_ClauselAttributes::TKFRM_SVQ_ClauselAttributes(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 392);
    SetPostPropertyChange(false);
    SetAutoClassValid(true);
    GBAttr = MakeSVQGroupBox(FramePanel(), "GBAttr", MessageText(4108), 8, 8, 344, 118);
    RBEgal = MakeFrameRadioButton(GBAttr, "RBEgal", MessageText(4098), 8, 20, 328);
    RBOhne = MakeFrameRadioButton(GBAttr, "RBOhne", MessageText(4110), 8, 44, 328);
    RBCan = MakeFrameRadioButton(GBAttr, "RBCan", MessageText(4111), 8, 68, 328);
    RBMust = MakeFrameRadioButton(GBAttr, "RBMust", MessageText(4113), 8, 92, 328);
    Attr = MakeSVQChoice(this, TKClass_SVQ_ClauselAttributes::PropClauselAttr,
                         {{RBEgal, qcpa_egal}, {RBOhne, qcpa_ohne}, {RBCan, qcpa_can}, {RBMust, qcpa_must}},
                         [this](int value) {
                             auto* attributes = PropertyObjectAs<TKClass_SVQ_ClauselAttributes>();
                             if (FInSetup || !attributes)
                                 return;
                             attributes->SetClauselAttr(TSVQ_CodePosAttr(value));
                             // Follows a user's choice at once; the codes already entered are
                             // disabled here, not cleared.
                             UpdateEnabled();
                         });
    // The frame's object is the attributes part, so the condition is found by walking up to the
    // parent of that class. The result is null without an object or such a parent. Both groups of
    // edits below share this lookup.
    auto condition = [this] {
        TK_Kolvex* object = GetPropertyClassObject();
        return object ? dynamic_cast<TKClass_SVQ_Clausel*>(
                            object->GetParentClass(TK_KolvexClass::Of<TKClass_SVQ_Clausel>()))
                      : nullptr;
    };
    GBMust = MakeSVQGroupBox(FramePanel(), "GBMust", MessageText(4102), 8, 132, 344, 104);
    // The search definition is fetched through the attributes object on each call, so the edits
    // write to the object shown at that time.
    MustEdits.Build(this, GBMust, QStringLiteral("Must"), 20, [this]() -> TKClass_SVQ_SearchDef* {
        auto* attributes = PropertyObjectAs<TKClass_SVQ_ClauselAttributes>();
        return attributes ? attributes->ClauselAttrMust() : nullptr;
    }, condition);
    GBOE = MakeSVQGroupBox(FramePanel(), "GBOE", MessageText(4119), 8, 242, 344, 150);
    RBOnly = MakeFrameRadioButton(GBOE, "RBOnly", MessageText(4116), 8, 20, 328);
    RBExcl = MakeFrameRadioButton(GBOE, "RBExcl", MessageText(4117), 8, 42, 328);
    OnlyExcl = MakeSVQChoice(this, TKClass_SVQ_ClauselAttributes::PropClauselAttrOE,
                             {{RBOnly, qcp_only}, {RBExcl, qcp_excl}}, [this](int value) {
        auto* attributes = PropertyObjectAs<TKClass_SVQ_ClauselAttributes>();
        if (FInSetup || !attributes)
            return;
        attributes->SetClauselAttrOE(TSVQ_CodePosOnlyExcl(value));
    });
    OEEdits.Build(this, GBOE, QStringLiteral("OE"), 66, [this]() -> TKClass_SVQ_SearchDef* {
        auto* attributes = PropertyObjectAs<TKClass_SVQ_ClauselAttributes>();
        return attributes ? attributes->ClauselAttrOEDef() : nullptr;
    }, condition);
}

// Enables the code edits and the only/excluding buttons for qcpa_can and qcpa_must. It reads the
// checked button and not the object, so the choice has to be set first. With RBOhne checked, or no
// button at all (id -1), everything here is disabled.
void TKFRM_SVQ_ClauselAttributes::UpdateEnabled()
{
    const int attr = Attr->checkedId();
    const bool codes = attr == qcpa_can || attr == qcpa_must;
    MustEdits.SetEnabled(codes);
    OEEdits.SetEnabled(codes);
    RBOnly->setEnabled(codes);
    RBExcl->setEnabled(codes);
}

void TKFRM_SVQ_ClauselAttributes::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* attributes = PropertyObjectAs<TKClass_SVQ_ClauselAttributes>();
    if (!attributes)
        return;
    SetSVQChoice(Attr, attributes->ClauselAttr());
    MustEdits.Fill(attributes->ClauselAttrMust());
    // Loaded whatever the first choice is, so stored values stay visible even when their controls
    // are disabled.
    SetSVQChoice(OnlyExcl, attributes->ClauselAttrOE());
    OEEdits.Fill(attributes->ClauselAttrOEDef());
    UpdateEnabled();
}

void TKFRM_SVQ_ClauselAttributes::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    SetSVQChoice(Attr, qcpa_can);
    SetSVQChoice(OnlyExcl, qcp_only);
    // Works without a property object, as it depends on the button alone; qcpa_can set above
    // leaves the code edits enabled in the help picture.
    UpdateEnabled();
}
