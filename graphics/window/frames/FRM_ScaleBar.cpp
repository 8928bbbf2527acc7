/*
 * Edits the division count and the left or right alignment of a scale bar through property indexes
 * on a plain TK_Kolvex, without needing its concrete class. FillEdits reads both properties into
 * the controls, and the two change handlers write them back through Edit, each with its own change
 * code. The alignment is a pair of radio buttons stored as 0 or 1.
 */
#include "graphics/window/frames/FRM_ScaleBar.h"

#include "core/messages/MessageText.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QButtonGroup>

#include <cmath>

namespace FRM_ScaleBar_impl {
namespace {

constexpr quint16 kMsgDivisions = 3191;
constexpr quint16 kMsgAlignment = 1048;
constexpr quint16 kMsgLeft = 1017;
constexpr quint16 kMsgRight = 1019;
constexpr quint16 kChangeDividers = 201;
constexpr quint16 kChangeAlignment = 202;

} // namespace
} // namespace FRM_ScaleBar_impl

TKFRM_ScaleBar::TKFRM_ScaleBar(QWidget* owner) : TKElementPropertyFrame(owner)
{
    using namespace FRM_ScaleBar_impl;
    MakeFrameLabel(FramePanel(), "LBDividers", MessageText(kMsgDivisions) + u':', 8, 11);
    ED_DividerCount = new TKolvexSpinEdit(FramePanel());
    ED_DividerCount->setObjectName(QStringLiteral("ED_DividerCount"));
    ED_DividerCount->setGeometry(180, 8, 60, 21);
    ED_DividerCount->SetMinValue(4);
    // 255 is also the largest value a quint8 holds, the type to which DividersChange converts the
    // number.
    ED_DividerCount->SetMaxValue(255);
    ED_DividerCount->SetIncrement(1);
    auto* group = new TKolvexGroupBox(FramePanel());
    group->setObjectName(QStringLiteral("GBAlignment"));
    group->setTitle(MessageText(kMsgAlignment));
    group->setGeometry(8, 36, 240, 48);
    RB1 = MakeFrameRadioButton(group, "RB1", MessageText(kMsgLeft), 10, 22, 100);
    RB2 = MakeFrameRadioButton(group, "RB2", MessageText(kMsgRight), 120, 22, 100);
    MakeFrameButtonGroup(this, {RB1, RB2});
    SetPropertyTag(ED_DividerCount, PropDividers);
    SetPropertyTag(RB1, PropAlignment);
    SetPropertyTag(RB2, PropAlignment);
    SetDesignSize(256, 90);
    connect(ED_DividerCount, &QLineEdit::textChanged, this, &TKFRM_ScaleBar::DividersChange);
    // Connecting RB1 alone is enough: the two buttons exclude each other, so RB1 toggles on a
    // switch in either direction. Connecting RB2 too would write the property twice per switch.
    connect(RB1, &QAbstractButton::toggled, this, &TKFRM_ScaleBar::AlignmentChange);
}

void TKFRM_ScaleBar::FillEdits()
{
    const TK_Kolvex* bar = GetPropertyClassObject();
    if (!bar)
        return;
    ED_DividerCount->SetIntValue(bar->GetPVByte(PropDividers));
    const int alignment = bar->GetPropertyValueOrZero(PropAlignment).toInt();
    // Qt ignores an attempt to uncheck the checked button of an exclusive pair. Going from left to
    // right therefore takes effect on the following line, where checking RB2 clears RB1.
    RB1->setChecked(alignment == 0);
    RB2->setChecked(alignment == 1);
}

// Sample display with the smallest permitted count and left alignment; no bound object is read.
void TKFRM_ScaleBar::FillHelpValues()
{
    ED_DividerCount->SetIntValue(4);
    RB1->setChecked(true);
}

void TKFRM_ScaleBar::DividersChange()
{
    using namespace FRM_ScaleBar_impl;
    // While the edit holds no usable number, for example in the middle of typing, the object keeps
    // its previous count.
    const std::optional<double> value = TypedValue(ED_DividerCount);
    if (!value)
        return;
    Edit<TK_Kolvex>(kChangeDividers,
                    [&](TK_Kolvex& bar) { bar.SetPVByte(PropDividers, quint8(std::lround(*value))); });
}

void TKFRM_ScaleBar::AlignmentChange()
{
    using namespace FRM_ScaleBar_impl;
    // With neither button checked there is no choice to store, so the property is left as it is.
    if (!RB1->isChecked() && !RB2->isChecked())
        return;
    Edit<TK_Kolvex>(kChangeAlignment, [&](TK_Kolvex& bar) {
        bar.SetPropertyValueEnum(PropAlignment, QVariant::fromValue<quint8>(RB1->isChecked() ? 0 : 1));
    });
}
