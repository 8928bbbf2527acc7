/*
 * Edits whether a sequence's heading is drawn, where it stands and in which font. The offsets are
 * shown in millimetres and stored in tenths; kFrameUnitTenthsMM converts them in the spin handlers
 * on the way in and in FillEdits on the way out. The font belongs to an embedded frame that gets
 * the caption's font object as its own property. The constructor carries the lower edge along, so
 * the frame's height follows that of the embedded one.
 */
#include "graphics/charts/frames/FRM_DataSeqCaption.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/TK_DataSeqLayout.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/document/frames/KolvexFrameUnits.h"
#include "graphics/primitives/TK_Font.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_DataSeqCaption_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kChangeRecalcElement = 202;
// 500 mm are 5000 tenths, which fits the qint16 handed to the setters on either side of zero.
constexpr double kOffsetLimitMM = 500;

} // namespace
} // namespace FRM_DataSeqCaption_impl

TKFRM_DataSeqCaption::TKFRM_DataSeqCaption(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_DataSeqCaption_impl;
    using C = TKClass_DataSeqCaption;
    // The embedded frames take the frame panel's width.
    SetDesignSize(320, 1);
    CBDrawCaption = MakeFrameCheckBox(FramePanel(), "CBDrawCaption", MessageText(1304), 8, 8, 300);
    MakeFrameLabel(FramePanel(), "LBPosition", GetResMessageColon(2471), 8, 36);
    MakeFrameLabel(FramePanel(), "LBXOffset", QStringLiteral("X:"), 130, 36);
    EDXOffset = MakeChartFrameSpin(FramePanel(), "EDXOffset", 148, 33, 70, -kOffsetLimitMM, kOffsetLimitMM, 1, 1);
    MakeFrameLabel(FramePanel(), "LBYOffset", QStringLiteral("Y:"), 224, 36);
    EDYOffset = MakeChartFrameSpin(FramePanel(), "EDYOffset", 240, 33, 70, -kOffsetLimitMM, kOffsetLimitMM, 1, 1);
    TKolvexLabel* font = MakeFrameLabel(FramePanel(), "LBFont", GetResMessageColon(1022), 8, 64);
    // The lower edge so far; it moves on below the font frame if there is one, and otherwise stays
    // under the label.
    int bottom = font->BottomEnd() + 4;
    SubFrameFont = AddSubFrameByName(QStringLiteral("TKFRM_FontBasic"), QStringLiteral("SubFrameFont"), 0, bottom,
                                     [](TK_Kolvex* object) -> TK_Kolvex* {
                                         const auto* caption = ObjectAs<C>(object);
                                         return caption ? caption->Schriftart() : nullptr;
                                     });
    if (SubFrameFont)
        bottom = SubFrameFont->BottomEnd();

    BindBoolean(CBDrawCaption, C::PropDrawCaption, kChangeRecalcElement);
    SetPropertyTag(EDXOffset, C::PropXOffset);
    SetPropertyTag(EDYOffset, C::PropYOffset);
    // An entry of 2.5 mm is stored as 25.
    OnSpinValue(this, EDXOffset, [this](double value) {
        Edit<C>(kChangeRedraw, [&](C& caption) { caption.SetXOffset(qint16(kFrameUnitTenthsMM.Stored(value))); });
    });
    OnSpinValue(this, EDYOffset, [this](double value) {
        Edit<C>(kChangeRedraw, [&](C& caption) { caption.SetYOffset(qint16(kFrameUnitTenthsMM.Stored(value))); });
    });
    // The first call fixed the width for the embedded frame; the true height is known only here.
    SetDesignSize(320, bottom + 4);
}

void TKFRM_DataSeqCaption::FillEdits()
{
    const auto* caption = PropertyObjectAs<TKClass_DataSeqCaption>();
    if (!caption)
        return;
    CBDrawCaption->setChecked(caption->DrawCaption());
    EDXOffset->SetValue(kFrameUnitTenthsMM.Shown(caption->XOffset()));
    EDYOffset->SetValue(kFrameUnitTenthsMM.Shown(caption->YOffset()));
}

void TKFRM_DataSeqCaption::FillHelpValues()
{
    CBDrawCaption->setChecked(true);
    EDXOffset->SetValue(0);
    // A shown value in millimetres, set straight into the field without the conversion that
    // FillEdits needs.
    EDYOffset->SetValue(2.5);
}
