/*
 * Edits the value table of a series: which values appear, their decimals, the vertical alignment,
 * the font and the line between rows. The constructor lays out the controls first, since the
 * height of the embedded frames decides the final size, and connects them to the table afterwards.
 * User changes then go to the table through bindings or Edit, and FillEdits brings its state back
 * into the controls. The embedded frames receive the table's font and line objects through small
 * lookup functions.
 */
#include "graphics/charts/frames/FRM_DataSeqTable.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/TK_DataSeqGraphic.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

#include <algorithm>
#include <cmath>

namespace FRM_DataSeqTable_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kChangeRecalcElement = 202;
// The stored vertical alignments: 0 centre, 1 top, 2 bottom.
constexpr quint8 kAlignCentre = 0;
// These numbers are stored in the table, so they must stay as they are; their order differs from
// that of the buttons on the panel, which is top, centre, bottom.
constexpr quint8 kAlignTop = 1;
constexpr quint8 kAlignBottom = 2;

} // namespace
} // namespace FRM_DataSeqTable_impl

TKFRM_DataSeqTable::TKFRM_DataSeqTable(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_DataSeqTable_impl;
    using T = TKClass_DataSeqTable;
    // The embedded frames take the frame panel's width.
    SetDesignSize(320, 1);
    CBDrawValues = MakeFrameCheckBox(FramePanel(), "CBDrawValues", MessageText(1295), 8, 8, 300);
    CBUseNullValues = MakeFrameCheckBox(FramePanel(), "CBUseNullValues", MessageText(1296), 8, 31, 300);
    CBInterpretValues = MakeFrameCheckBox(FramePanel(), "CBInterpretValues", MessageText(1297), 8, 54, 300);
    CBUseDecimals = MakeFrameCheckBox(FramePanel(), "CBUseDecimals", GetResMessageColon(1226), 8, 80, 186);
    EDDecimals = MakeChartFrameSpin(FramePanel(), "EDDecimals", 200, 78, 60, 0, 5);
    RBTop = MakeFrameRadioButton(FramePanel(), "RBTop", MessageText(1020), 8, 106, 96);
    RBCentre = MakeFrameRadioButton(FramePanel(), "RBCentre", MessageText(1018), 108, 106, 96);
    RBBottom = MakeFrameRadioButton(FramePanel(), "RBBottom", MessageText(1021), 208, 106, 96);
    MakeFrameButtonGroup(this, {RBTop, RBCentre, RBBottom});
    int bottom = MakeFrameLabel(FramePanel(), "LBFont", GetResMessageColon(1022), 8, 134)->BottomEnd() + 4;
    // The lookup function yields null when the edited object is not a table. If no frame is
    // created, the line label moves up to just below the font label.
    SubFrameFont = AddSubFrameByName(QStringLiteral("TKFRM_FontBasic"), QStringLiteral("SubFrameFont"), 0, bottom,
                                     [](TK_Kolvex* object) -> TK_Kolvex* {
                                         const auto* table = ObjectAs<T>(object);
                                         return table ? table->Schriftart() : nullptr;
                                     });
    if (SubFrameFont)
        bottom = SubFrameFont->BottomEnd();
    bottom = MakeFrameLabel(FramePanel(), "LBLine", GetResMessageColon(3060), 8, bottom + 6)->BottomEnd() + 4;
    SubFrameLine = AddSubFrameByName(QStringLiteral("TKFRM_BasicLineHorz"), QStringLiteral("SubFrameLine"), 0, bottom,
                                     [](TK_Kolvex* object) -> TK_Kolvex* {
                                         const auto* table = ObjectAs<T>(object);
                                         return table ? table->Zwischenlinie() : nullptr;
                                     });
    int width = 320;
    if (SubFrameLine) {
        bottom = SubFrameLine->BottomEnd();
        // Keeps a wide line frame from being cut off: 360 widens the panel to 360, while 280
        // leaves it at 320.
        width = std::max(width, SubFrameLine->width());
    }

    BindBoolean(CBDrawValues, T::PropDrawValues, kChangeRecalcElement);
    BindBoolean(CBUseNullValues, T::PropUseNullValues, kChangeRecalcElement);
    BindBoolean(CBInterpretValues, T::PropInterpretValues, kChangeRecalcElement);
    SetPropertyTag(CBUseDecimals, T::PropUseDecimals);
    connect(CBUseDecimals, &QAbstractButton::toggled, this, [this](bool on) {
        // The decimals count only matters while this option is on. The field follows the switch
        // only if the table accepted the edit.
        if (Edit<T>(kChangeRecalcElement, [&](T& table) { table.SetUseDecimals(on); }))
            EDDecimals->setEnabled(on);
    });
    SetPropertyTag(EDDecimals, T::PropDecimals);
    OnSpinValue(this, EDDecimals, [this](double value) {
        // Rounds to the nearest whole number before narrowing, since a cast alone would turn
        // 1.9999 into 1. The spin range 0 to 5 fits quint8.
        Edit<T>(kChangeRecalcElement, [&](T& table) { table.SetDecimals(quint8(std::lround(value))); });
    });
    // Wires one radio button to one stored alignment. All three share the same property tag, and
    // value is captured by copy because the handler outlives this call. Only the button going on
    // writes, so moving from top to bottom stores 2 once and the button going off stores nothing.
    const auto align = [this](TKolvexRadioButton* button, quint8 value) {
        SetPropertyTag(button, T::PropVerticalTextAlign);
        connect(button, &QAbstractButton::toggled, this, [this, value](bool on) {
            if (on)
                Edit<T>(kChangeRedraw, [&](T& table) { table.SetVerticalTextAlign(value); });
        });
    };
    align(RBTop, kAlignTop);
    align(RBCentre, kAlignCentre);
    align(RBBottom, kAlignBottom);
    SetDesignSize(width, bottom + 4);
}

void TKFRM_DataSeqTable::FillEdits()
{
    using namespace FRM_DataSeqTable_impl;
    const auto* table = PropertyObjectAs<TKClass_DataSeqTable>();
    if (!table)
        return;
    CBDrawValues->setChecked(table->DrawValues());
    CBUseNullValues->setChecked(table->UseNullValues());
    CBInterpretValues->setChecked(table->InterpretValues());
    CBUseDecimals->setChecked(table->UseDecimals());
    EDDecimals->SetIntValue(table->Decimals());
    // Set directly and not left to the toggle handler: Qt emits toggled only when the state really
    // changes, so a box that already matches the table would leave the field in its earlier state.
    EDDecimals->setEnabled(table->UseDecimals());
    // Centre is the fallback as well as the value 0: 1 selects top, 2 selects bottom, and any
    // other number shows as centre without being rewritten here.
    const quint8 align = table->VerticalTextAlign();
    (align == kAlignTop ? RBTop : align == kAlignBottom ? RBBottom : RBCentre)->setChecked(true);
}

void TKFRM_DataSeqTable::FillHelpValues()
{
    CBDrawValues->setChecked(true);
    CBUseNullValues->setChecked(false);
    CBInterpretValues->setChecked(false);
    CBUseDecimals->setChecked(true);
    EDDecimals->SetIntValue(2);
    EDDecimals->setEnabled(true);
    // Sample values have no table behind them, so the enabled state of the decimals field and the
    // alignment are given outright to match the checked options.
    RBCentre->setChecked(true);
}
