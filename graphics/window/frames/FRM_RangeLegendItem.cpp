/*
 * Builds the editor for one legend range: two rows with a comparison choice and a number, and a
 * sub-frame for the range's sign. One local lambda wires both rows, taking the item's setters as
 * member pointers, so the lower and upper bound behave alike. A change goes through Edit into the
 * item, and only if that succeeds are the class name and, for a comparison, the enabled state
 * refreshed. FillEdits goes the other way and ends by recomputing the enabled state from the radio
 * buttons.
 */
#include "graphics/window/frames/FRM_RangeLegendItem.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/window/frames/FRM_SimpleVectorSign.h"
#include "queries/layer/TK_RangeLegendItem.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QButtonGroup>

#include <optional>

namespace FRM_RangeLegendItem_impl {
namespace {

constexpr quint16 kMsgValueRange = 2266;
constexpr quint16 kMsgAnd = 2402;

// Positions inside a panel are relative to it, so both bound rows use the same child coordinates.
// A radio button at 6 appears at 6 in the panel placed at 0 and at 56 in the one placed at 50.
TKolvexPanel* makePanel(QWidget* parent, const char* name, int top)
{
    auto* panel = new TKolvexPanel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(0, top, 320, 30);
    return panel;
}

} // namespace
} // namespace FRM_RangeLegendItem_impl

TKFRM_RangeLegendItem::TKFRM_RangeLegendItem(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_RangeLegendItem_impl;
    using I = TKClass_RangeLegendItem;
    SetAutoClassValid(true);
    SetDesignSize(320, 82);
    PNMin = makePanel(FramePanel(), "PNMin", 0);
    LBRange = MakeFrameLabel(PNMin, "LBRange", GetResMessageColon(kMsgValueRange), 8, 8);
    RBMinNe = MakeFrameRadioButton(PNMin, "RBMinNe", QStringLiteral(">"), 100, 6, 40);
    RBMinE = MakeFrameRadioButton(PNMin, "RBMinE", QStringLiteral(">="), 140, 6, 46);
    RBMinNo = MakeFrameRadioButton(PNMin, "RBMinNo", QStringLiteral("|"), 186, 6, 36);
    EDMinValue = MakeFrameFloatSpinEdit(PNMin, "EDMinValue", 226, 4, 86, 2);
    LBAnd = MakeFrameLabel(FramePanel(), "LBAnd", MessageText(kMsgAnd), 100, 33);
    PNMax = makePanel(FramePanel(), "PNMax", 50);
    RBMaxNe = MakeFrameRadioButton(PNMax, "RBMaxNe", QStringLiteral("<"), 100, 6, 40);
    RBMaxE = MakeFrameRadioButton(PNMax, "RBMaxE", QStringLiteral("<="), 140, 6, 46);
    RBMaxNo = MakeFrameRadioButton(PNMax, "RBMaxNo", QStringLiteral("|"), 186, 6, 36);
    EDMaxValue = MakeFrameFloatSpinEdit(PNMax, "EDMaxValue", 226, 4, 86, 2);
    // The sub-frame is bound to the item's Sign(), not to the item itself; the function yields
    // null when the object is not a range item. It starts at 82: PNMax begins at 50, is 30 high,
    // and 2 are left as a gap.
    SubFrameSign = static_cast<TKFRM_SimpleVectorSign*>(
        AddSubFrame(FrameClassOf<TKFRM_SimpleVectorSign>(), QStringLiteral("SubFrameSign"), 0, PNMax->y() + PNMax->height() + 2,
                    [](TK_Kolvex* object) -> TK_Kolvex* {
                        const auto* item = ObjectAs<I>(object);
                        return item ? item->Sign() : nullptr;
                    }));
    // Replaces the first design size, because the final height is known only once the sign's frame
    // exists.
    SetDesignSize(320, SubFrameSign->BottomEnd());

    // The ids are the comparisons: 0 no bound, 1 strict, 2 inclusive.
    const auto bound = [this](std::initializer_list<QAbstractButton*> buttons, TKolvexSpinEdit* edit, quint8 stateIdent,
                              quint8 valueIdent, void (I::*setState)(TRangeLegendItemComp),
                              void (I::*setValue)(double)) {
        QButtonGroup* group = MakeFrameChoiceGroup(this, buttons);
        for (QAbstractButton* button : buttons)
            SetPropertyTag(button, stateIdent);
        // A switch of radio buttons emits idToggled twice, once for the button going off and once
        // for the one going on. Testing on stores just the new comparison.
        connect(group, &QButtonGroup::idToggled, this, [this, setState](int id, bool on) {
            if (on && Edit<I>(0, [&](I& item) { (item.*setState)(TRangeLegendItemComp(id)); })) {
                UpdateEnabling();
                RefreshClassName();
            }
        });
        SetPropertyTag(edit, valueIdent);
        // Text that yields no number leaves the item's last value in place. The setter is captured
        // by copy, since the parameters of bound are gone by the time the signal arrives.
        connect(edit, &QLineEdit::textChanged, this, [this, edit, setValue] {
            const std::optional<double> value = TypedValue(edit);
            if (value && Edit<I>(0, [&](I& item) { (item.*setValue)(*value); }))
                RefreshClassName();
        });
    };
    // The button order none, strict, inclusive has to match the ids 0, 1, 2, because the handler
    // casts the id straight to TRangeLegendItemComp.
    bound({RBMinNo, RBMinNe, RBMinE}, EDMinValue, I::PropMinState, I::PropMinValue, &I::SetMinState, &I::SetMinValue);
    bound({RBMaxNo, RBMaxNe, RBMaxE}, EDMaxValue, I::PropMaxState, I::PropMaxValue, &I::SetMaxState, &I::SetMaxValue);
}

// The comparisons are set before UpdateEnabling, which reads the radio buttons and not the item.
// The button groups are not kept as fields, so they are reached through one of their buttons.
void TKFRM_RangeLegendItem::FillEdits()
{
    const auto* item = PropertyObjectAs<TKClass_RangeLegendItem>();
    if (!item)
        return;
    SetFrameChoice(RBMinNo->group(), item->MinState());
    SetFrameChoice(RBMaxNo->group(), item->MaxState());
    EDMinValue->SetValue(item->MinValue());
    EDMaxValue->SetValue(item->MaxValue());
    UpdateEnabling();
}

// Shows a sample range, greater than 10 and at most 50, without touching an item.
void TKFRM_RangeLegendItem::FillHelpValues()
{
    RBMinNe->setChecked(true);
    EDMinValue->SetValue(10);
    RBMaxE->setChecked(true);
    EDMaxValue->SetValue(50);
    UpdateEnabling();
}

// Only the enabled state changes here; a number stays in its edit when its bound is switched to
// none, so it is still there when the bound is chosen again.
void TKFRM_RangeLegendItem::UpdateEnabling()
{
    EDMinValue->setEnabled(!RBMinNo->isChecked());
    EDMaxValue->setEnabled(!RBMaxNo->isChecked());
}
