/*
 * Edits the width and height of a symbol with two spin edits. A changed value is converted from
 * millimetres to the stored unit and written to the symbol with a redraw code; FillEdits converts
 * the other way. The two sizes are independent, so changing one does not adjust the other.
 */
#include "graphics/charts/frames/FRM_DataSeqSymbol.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/document/frames/KolvexFrameUnits.h"
#include "ui/controls/KVEdit.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_DataSeqSymbol_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;
// Upper limit for both sides; the lower limit is 0, so a negative size cannot be chosen with the
// spin edits.
constexpr double kSizeLimitMM = 50;

} // namespace
} // namespace FRM_DataSeqSymbol_impl

TKFRM_DataSeqSymbol::TKFRM_DataSeqSymbol(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_DataSeqSymbol_impl;
    using S = TKClass_DataSeqSymbol;
    MakeFrameLabel(FramePanel(), "LBSize", MessageText(2599) + QStringLiteral(" (mm):"), 8, 8);
    MakeFrameLabel(FramePanel(), "LBWidth", GetResMessageColon(1050), 8, 34);
    EDWidth = MakeChartFrameSpin(FramePanel(), "EDWidth", 80, 31, 70, 0, kSizeLimitMM, 0.1, 1);
    MakeFrameLabel(FramePanel(), "LBHeight", GetResMessageColon(1051), 164, 34);
    EDHeight = MakeChartFrameSpin(FramePanel(), "EDHeight", 236, 31, 70, 0, kSizeLimitMM, 0.1, 1);
    SetPropertyTag(EDWidth, S::PropXWide);
    OnSpinValue(this, EDWidth, [this](double value) {
        // The conversion must mirror the one in FillEdits, or a size would change merely by being
        // shown and stored again. If the unit is tenths of a millimetre, as the converter's name
        // says, 2.5 mm is kept as 25.
        Edit<S>(kChangeRedraw, [&](S& symbol) { symbol.SetXWide(qint16(kFrameUnitTenthsMM.Stored(value))); });
    });
    SetPropertyTag(EDHeight, S::PropYWide);
    OnSpinValue(this, EDHeight, [this](double value) {
        Edit<S>(kChangeRedraw, [&](S& symbol) { symbol.SetYWide(qint16(kFrameUnitTenthsMM.Stored(value))); });
    });
    SetDesignSize(320, 60);
}

void TKFRM_DataSeqSymbol::FillEdits()
{
    const auto* symbol = PropertyObjectAs<TKClass_DataSeqSymbol>();
    if (!symbol)
        return;
    EDWidth->SetValue(kFrameUnitTenthsMM.Shown(symbol->XWide()));
    EDHeight->SetValue(kFrameUnitTenthsMM.Shown(symbol->YWide()));
}

void TKFRM_DataSeqSymbol::FillHelpValues()
{
    EDWidth->SetValue(2);
    EDHeight->SetValue(2);
}
