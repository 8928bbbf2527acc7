/*
 * Builds a panel with one check box and two embedded frames, one for a font and one for a line.
 * The constructor stacks them from top to bottom, taking each position from the bottom edge of the
 * control above, and binds the check box to its property. FillEdits then copies the state of the
 * edited object into the check box, while each embedded frame finds its own object through the
 * function given to AddSubFrameByName.
 */
#include "graphics/charts/frames/FRM_DataSeqPeakValues.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/TK_DataSeqGraphic.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <algorithm>

namespace FRM_DataSeqPeakValues_impl {
namespace {

constexpr quint16 kChangeRecalcElement = 202;

} // namespace
} // namespace FRM_DataSeqPeakValues_impl

TKFRM_DataSeqPeakValues::TKFRM_DataSeqPeakValues(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_DataSeqPeakValues_impl;
    using P = TKClass_DataSeqPeakValues;
    // The embedded frames take the frame panel's width.
    SetDesignSize(320, 1);
    CBDrawValues = MakeFrameCheckBox(FramePanel(), "CBDrawValues", MessageText(1298), 8, 8, 300);
    BindBoolean(CBDrawValues, P::PropDrawValues, kChangeRecalcElement);
    int bottom = MakeFrameLabel(FramePanel(), "LBFont", GetResMessageColon(1022), 8, 34)->BottomEnd() + 4;
    // The function picks the font out of the edited object and yields null if that object is not a
    // peak values object. No frame may come back, so bottom already points below the label and
    // moves on only when SubFrameFont exists.
    SubFrameFont = AddSubFrameByName(QStringLiteral("TKFRM_FontBasic"), QStringLiteral("SubFrameFont"), 0, bottom,
                                     [](TK_Kolvex* object) -> TK_Kolvex* {
                                         const auto* peaks = ObjectAs<P>(object);
                                         return peaks ? peaks->Schriftart() : nullptr;
                                     });
    if (SubFrameFont)
        bottom = SubFrameFont->BottomEnd();
    bottom = MakeFrameLabel(FramePanel(), "LBLine", GetResMessageColon(1167), 8, bottom + 6)->BottomEnd() + 4;
    SubFrameLine = AddSubFrameByName(QStringLiteral("TKFRM_BasicLineHorz"), QStringLiteral("SubFrameLine"), 0, bottom,
                                     [](TK_Kolvex* object) -> TK_Kolvex* {
                                         const auto* peaks = ObjectAs<P>(object);
                                         return peaks ? peaks->Anstrich() : nullptr;
                                     });
    int width = 320;
    if (SubFrameLine) {
        bottom = SubFrameLine->BottomEnd();
        // The panel grows with the line frame but never drops below 320: a frame 350 wide gives
        // 350, one 300 wide leaves 320.
        width = std::max(width, SubFrameLine->width());
    }
    SetDesignSize(width, bottom + 4);
}

void TKFRM_DataSeqPeakValues::FillEdits()
{
    if (const auto* peaks = PropertyObjectAs<TKClass_DataSeqPeakValues>())
        CBDrawValues->setChecked(peaks->DrawValues());
}

void TKFRM_DataSeqPeakValues::FillHelpValues()
{
    CBDrawValues->setChecked(true);
}
