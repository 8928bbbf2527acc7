/*
 * Shows and edits a chart's value legend: whether it is drawn, its offset, size, decimals and
 * alignment. FillEdits copies the object's values into the controls, and the handlers connected in
 * the constructor carry each user change back through Edit, with one common redraw code. Lengths
 * pass through a unit conversion in both directions, because the controls show whole millimetres
 * while the object keeps finer units in 16 bits.
 */
#include "graphics/charts/frames/FRM_Chart_ValueLegend.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/NumberUtils.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/charts/model/TK_KDChartRose.h"
#include "graphics/document/frames/KolvexFrameUnits.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QButtonGroup>

#include <algorithm>

namespace FRM_Chart_ValueLegend_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;
constexpr quint8 kAlignLeft = 0;
constexpr quint8 kAlignRight = 2;

} // namespace
} // namespace FRM_Chart_ValueLegend_impl

TKFRM_Chart_ValueLegend::TKFRM_Chart_ValueLegend(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_Chart_ValueLegend_impl;
    using Legend = TKClass_Chart_ValueLegend;
    QWidget* panel = FramePanel();
    CBDraw = MakeFrameCheckBox(panel, "CBDraw", MessageText(1179), 8, 8, 200);
    LBPosition = MakeFrameLabel(panel, "LBPosition", MessageText(2471) + QStringLiteral(" (mm):"), 8, 36);
    LBX = MakeFrameLabel(panel, "LBX", QStringLiteral("X:"), 16, 59);
    // The limit follows from the qint16 storage in tenths of a millimetre: 3276 becomes 32760,
    // which still fits below 32767, while 3277 would become 32770 and overflow.
    EDX = MakeChartFrameSpin(panel, "EDX", 40, 56, 70, -3276, 3276);
    LBY = MakeFrameLabel(panel, "LBY", QStringLiteral("Y:"), 130, 59);
    EDY = MakeChartFrameSpin(panel, "EDY", 154, 56, 70, -3276, 3276);
    LBWidth = MakeFrameLabel(panel, "LBWidth", GetResMessageColon(1050), 8, 89);
    EDWidth = MakeChartFrameSpin(panel, "EDWidth", 154, 86, 70, 0, 3276);
    LBHeight = MakeFrameLabel(panel, "LBHeight", GetResMessageColon(1051), 8, 116);
    EDHeight = MakeChartFrameSpin(panel, "EDHeight", 154, 113, 70, 0, 3276);
    LBDecimals = MakeFrameLabel(panel, "LBDecimals", GetResMessageColon(7086), 8, 143);
    EDDecimals = MakeChartFrameSpin(panel, "EDDecimals", 154, 140, 70, 0, 10);
    LBAlign = MakeFrameLabel(panel, "LBAlign", GetResMessageColon(1168), 8, 170);
    RBLeft = MakeFrameRadioButton(panel, "RBLeft", MessageText(1017), 100, 168, 90);
    RBRight = MakeFrameRadioButton(panel, "RBRight", MessageText(1019), 200, 168, 90);
    FAlignGroup = MakeFrameButtonGroup(this, {RBLeft, RBRight});
    SetDesignSize(330, 196);

    BindBoolean(CBDraw, Legend::PropDrawLegend, kChangeRedraw);
    // The four lengths differ only in their control and property number, so one table and one
    // handler serve them all. A further length needs a range that fits the same 16-bit storage.
    const std::pair<TKolvexSpinEdit*, quint8> lengths[] = {{EDX, Legend::PropXOffset},
                                                           {EDY, Legend::PropYOffset},
                                                           {EDWidth, Legend::PropXWidth},
                                                           {EDHeight, Legend::PropYHeight}};
    for (const auto& [spin, ident] : lengths) {
        SetPropertyTag(spin, ident);
        // Both loop variables are captured as copies, because the handler outlives the loop. The
        // init captures are needed since structured bindings cannot be captured by plain name
        // before C++20.
        connect(spin, &QLineEdit::textChanged, this, [this, spin = spin, ident = ident] {
            const std::optional<double> value = TypedValue(spin);
            // Text that is no number, such as an empty edit halfway through typing, gives no
            // value, and the legend keeps its last one.
            if (value)
                Edit<Legend>(kChangeRedraw,
                             [&](Legend& legend) { legend.SetPVInt16(ident, qint16(kFrameUnitTenthsMM.Stored(*value))); });
        });
    }
    SetPropertyTag(EDDecimals, Legend::PropDecimals);
    connect(EDDecimals, &QLineEdit::textChanged, this, [this] {
        const std::optional<double> value = TypedValue(EDDecimals);
        if (value)
            Edit<Legend>(kChangeRedraw, [&](Legend& legend) {
                // The value is clamped before the cast to quint8, where -1 would otherwise turn
                // into 255. Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
                legend.SetDecimals(quint8(std::clamp<qint64>(RoundHalfEven(*value), 0, 10)));
            });
    });
    SetPropertyTag(RBLeft, Legend::PropAlign);
    SetPropertyTag(RBRight, Legend::PropAlign);
    for (const auto& [button, align] : {std::pair{RBLeft, kAlignLeft}, std::pair{RBRight, kAlignRight}}) {
        connect(button, &QAbstractButton::toggled, this, [this, align = align](bool checked) {
            // Switching the alignment toggles both buttons, one off and one on. Reacting only to
            // the checked one gives a single write per switch.
            if (checked)
                Edit<Legend>(kChangeRedraw, [&](Legend& legend) { legend.SetAlign(align); });
        });
    }
}

void TKFRM_Chart_ValueLegend::FillEdits()
{
    using namespace FRM_Chart_ValueLegend_impl;
    const auto* legend = PropertyObjectAs<TKClass_Chart_ValueLegend>();
    if (!legend)
        return;
    CBDraw->setChecked(legend->DrawLegend());
    EDX->SetIntValue(kFrameUnitTenthsMM.ShownWhole(legend->XOffset()));
    EDY->SetIntValue(kFrameUnitTenthsMM.ShownWhole(legend->YOffset()));
    EDWidth->SetIntValue(kFrameUnitTenthsMM.ShownWhole(legend->XWidth()));
    EDHeight->SetIntValue(kFrameUnitTenthsMM.ShownWhole(legend->YHeight()));
    EDDecimals->SetIntValue(legend->Decimals());
    // Another alignment checks neither button.
    FAlignGroup->setExclusive(false);
    // An exclusive group does not let its checked button be unchecked by code, so the mark of the
    // object shown before could remain. With exclusivity lifted, an alignment of 1 clears both
    // buttons.
    RBLeft->setChecked(legend->Align() == kAlignLeft);
    RBRight->setChecked(legend->Align() == kAlignRight);
    // Exclusivity has to be restored, or the user could check left and right together.
    FAlignGroup->setExclusive(true);
}

void TKFRM_Chart_ValueLegend::FillHelpValues()
{
    // Help mode sets only these three controls; the size, decimals and alignment are left as they
    // are.
    CBDraw->setChecked(true);
    EDX->SetIntValue(0);
    EDY->SetIntValue(0);
}
