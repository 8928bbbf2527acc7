/*
 * Edits the length of a tick line, its automatic flag and, through a nested line frame, the line
 * it is drawn with. FillEdits carries the object's values into the controls; LengthChange and
 * AutoClick carry them back through Edit with the same change code. The two directions meet in
 * AutoClick, which writes the default length to the object and also shows it in the edit. The edit
 * is enabled exactly while the length is not automatic, and both FillEdits and AutoClick have to
 * keep that rule.
 */
#include "graphics/window/frames/FRM_BasicTickLineHorz.h"

#include "core/messages/MessageText.h"
#include "graphics/document/frames/KolvexFrameUnits.h"
#include "graphics/primitives/TK_Axis.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/window/frames/FRM_BasicLineHorz.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <algorithm>

namespace FRM_BasicTickLineHorz_impl {
namespace {

constexpr quint16 kMsgLength = 1363;
constexpr quint16 kMsgAutomatic = 1139;
constexpr quint16 kChangeRecalculate = 202;

} // namespace
} // namespace FRM_BasicTickLineHorz_impl

TKFRM_BasicTickLineHorz::TKFRM_BasicTickLineHorz(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_BasicTickLineHorz_impl;
    LBLength = MakeFrameLabel(FramePanel(), "LBLength", MessageText(kMsgLength) + u':', 8, 11);
    EDTickLen = new TKolvexSpinEdit(FramePanel());
    EDTickLen->setObjectName(QStringLiteral("EDTickLen"));
    EDTickLen->setGeometry(100, 8, 70, 21);
    EDTickLen->SetSpinValueType(vtFloat);
    EDTickLen->SetValueType(vtFloat);
    EDTickLen->SetFloatDecimals(1);
    EDTickLen->SetDecimal(1);
    EDTickLen->SetMinValue(0);
    // The limit is the largest stored length in display units, so a value within it fits the
    // quint8 that LengthChange casts to.
    EDTickLen->SetMaxValue(kFrameUnitTickLength.Shown(kFrameUnitTickLength.MaxStored));
    EDTickLen->SetIncrement(1);
    CBAuto = MakeFrameCheckBox(FramePanel(), "CBAuto", MessageText(kMsgAutomatic), 180, 9, 130);
    SetPropertyTag(EDTickLen, TKClass_TickLine::PropTickLength);
    SetPropertyTag(CBAuto, TKClass_TickLine::PropAutoLength);
    const qint32 lineTop = LBLength->y() + LBLength->height() + 8;
    // The sub-frame starts 8 pixels below the lower of label and edit: the edit ends at 8 + 21 =
    // 29, so the top is 37 or more. The lambda picks the object the sub-frame edits, the line
    // inside the tick, and gives null for an object of another class.
    SubFrameLine = AddSubFrame(FrameClassOf<TKFRM_BasicLineHorz>(), QStringLiteral("SubFrameLine"), 0,
                               std::max(lineTop, EDTickLen->y() + EDTickLen->height() + 8), [](TK_Kolvex* object) {
                                   auto* tick = dynamic_cast<TKClass_TickLine*>(object);
                                   return tick ? static_cast<TK_Kolvex*>(tick->Line()) : nullptr;
                               });
    SetDesignSize(std::max(320, SubFrameLine->width()), SubFrameLine->BottomEnd());
    // Connected last, so the setup calls above cannot reach the slots.
    connect(EDTickLen, &QLineEdit::textChanged, this, &TKFRM_BasicTickLineHorz::LengthChange);
    connect(CBAuto, &QAbstractButton::toggled, this, &TKFRM_BasicTickLineHorz::AutoClick);
}

void TKFRM_BasicTickLineHorz::FillEdits()
{
    const auto* tick = PropertyObjectAs<TKClass_TickLine>();
    if (!tick)
        return;
    EDTickLen->SetValue(kFrameUnitTickLength.Shown(tick->TickLength()));
    CBAuto->setChecked(tick->AutoLength());
    EDTickLen->setEnabled(!tick->AutoLength());
}

void TKFRM_BasicTickLineHorz::FillHelpValues()
{
    EDTickLen->SetValue(1.0);
    CBAuto->setChecked(false);
    EDTickLen->setEnabled(true);
}

void TKFRM_BasicTickLineHorz::LengthChange()
{
    using namespace FRM_BasicTickLineHorz_impl;
    // Text that yields no value, as while the user retypes the number, leaves the stored length as
    // it was.
    const std::optional<double> value = TypedValue(EDTickLen);
    if (!value)
        return;
    Edit<TKClass_TickLine>(kChangeRecalculate, [&](TKClass_TickLine& tick) {
        tick.SetTickLength(quint8(kFrameUnitTickLength.Stored(*value)));
    });
}

void TKFRM_BasicTickLineHorz::AutoClick()
{
    using namespace FRM_BasicTickLineHorz_impl;
    Edit<TKClass_TickLine>(kChangeRecalculate, [&](TKClass_TickLine& tick) {
        const bool automatic = CBAuto->isChecked();
        tick.SetAutoLength(automatic);
        if (automatic) {
            // Clamped before the cast to quint8: a default of 300 ends at the maximum instead of
            // wrapping round to 44.
            const qint64 length = std::clamp<qint64>(tick.DefaultLength, 0, kFrameUnitTickLength.MaxStored);
            tick.SetTickLength(quint8(length));
            // Showing the default writes nothing more.
            TKFrameSetup setup(this);
            EDTickLen->SetValue(kFrameUnitTickLength.Shown(length));
        }
        // Switching automatic off writes the flag alone, so the last length stays stored and
        // becomes editable again.
        EDTickLen->setEnabled(!automatic);
    });
}
