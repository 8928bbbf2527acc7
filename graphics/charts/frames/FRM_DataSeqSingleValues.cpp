/*
 * Edits how single values are written beside symbols: visibility, text offset, decimals, an
 * optional macro and the font. Most controls write straight to the table object through Edit, with
 * a change code that depends on the property: the offsets ask for a redraw, the decimals for a
 * recalculation of the element. The macro is changed only through a dialog that MacroEnter opens.
 * FillEdits loads the controls and also decides whether the macro controls can be used at all.
 */
#include "graphics/charts/frames/FRM_DataSeqSingleValues.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/TK_DataSeqGraphic.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/document/frames/KolvexFrameUnits.h"
#include "graphics/primitives/TK_Font.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include <QtWidgets/QAbstractButton>

#include <cmath>

namespace FRM_DataSeqSingleValues_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kChangeRecalcElement = 202;
constexpr quint16 kChangeRecalc = 203;
constexpr quint16 kMsgTextMacro = 1941;
constexpr quint16 kMsgAvailableFields = 1143;
// Applies in both directions, so each offset runs from -50 to 50 mm in steps of 0.1.
constexpr double kOffsetLimitMM = 50;

} // namespace
} // namespace FRM_DataSeqSingleValues_impl

TKFRM_DataSeqSingleValues::TKFRM_DataSeqSingleValues(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_DataSeqSingleValues_impl;
    using T = TKClass_DataSeqTable;
    // The embedded frames take the frame panel's width.
    SetDesignSize(320, 1);
    CBDrawValues = MakeFrameCheckBox(FramePanel(), "CBDrawValues", MessageText(1295), 8, 8, 300);
    MakeFrameLabel(FramePanel(), "LBTextOffset", GetResMessageColon(3364), 8, 36);
    MakeFrameLabel(FramePanel(), "LBTextOffsetX", QStringLiteral("X:"), 130, 36);
    EDTextOffsetX =
        MakeChartFrameSpin(FramePanel(), "EDTextOffsetX", 148, 33, 70, -kOffsetLimitMM, kOffsetLimitMM, 0.1, 1);
    MakeFrameLabel(FramePanel(), "LBTextOffsetY", QStringLiteral("Y:"), 224, 36);
    EDTextOffsetY =
        MakeChartFrameSpin(FramePanel(), "EDTextOffsetY", 240, 33, 70, -kOffsetLimitMM, kOffsetLimitMM, 0.1, 1);
    CBUseDecimals = MakeFrameCheckBox(FramePanel(), "CBUseDecimals", GetResMessageColon(1226), 8, 62, 186);
    EDDecimals = MakeChartFrameSpin(FramePanel(), "EDDecimals", 200, 60, 60, 0, 5);
    LBMacro = MakeFrameLabel(FramePanel(), "LBMacro", GetResMessageColon(4625), 8, 90);
    EDMacro = MakeChartFrameBtnEdit(FramePanel(), "EDMacro", 8, 108, 302);
    // The text is only displayed here. Typing into it would bypass the dialog, and no handler
    // would store the result.
    EDMacro->SetReadOnly(true);
    // The macro field starts at 108, so 136 leaves 28 for its row. Without an embedded font frame
    // this value stands, and the panel becomes 140 high.
    int bottom = 136;
    SubFrameFont = AddSubFrameByName(QStringLiteral("TKFRM_FontBasicOpaque"), QStringLiteral("SubFrameFont"), 0,
                                     bottom, [](TK_Kolvex* object) -> TK_Kolvex* {
                                         const auto* table = ObjectAs<T>(object);
                                         return table ? table->Schriftart() : nullptr;
                                     });
    if (SubFrameFont)
        bottom = SubFrameFont->BottomEnd();

    BindBoolean(CBDrawValues, T::PropDrawValues, kChangeRecalcElement);
    SetPropertyTag(EDTextOffsetX, T::PropTextOffsetX);
    OnSpinValue(this, EDTextOffsetX, [this](double value) {
        // The field shows millimetres while the table holds a whole number, in tenths of a
        // millimetre going by the converter's name. At that scale the limit of 50 mm becomes 500,
        // which fits easily into qint16.
        Edit<T>(kChangeRedraw, [&](T& table) { table.SetTextOffsetX(qint16(kFrameUnitTenthsMM.Stored(value))); });
    });
    SetPropertyTag(EDTextOffsetY, T::PropTextOffsetY);
    OnSpinValue(this, EDTextOffsetY, [this](double value) {
        Edit<T>(kChangeRedraw, [&](T& table) { table.SetTextOffsetY(qint16(kFrameUnitTenthsMM.Stored(value))); });
    });
    SetPropertyTag(CBUseDecimals, T::PropUseDecimals);
    connect(CBUseDecimals, &QAbstractButton::toggled, this, [this](bool on) {
        // The decimals field is enabled or disabled only after the table has taken the new
        // setting, so it does not follow a change that failed.
        if (Edit<T>(kChangeRecalcElement, [&](T& table) { table.SetUseDecimals(on); }))
            UpdateEnabled();
    });
    SetPropertyTag(EDDecimals, T::PropDecimals);
    OnSpinValue(this, EDDecimals, [this](double value) {
        // The spin edit delivers a double, and a bare cast would cut off the fraction: 2.9999
        // would become 2, while lround gives 3. The range 0 to 5 keeps the result within quint8.
        Edit<T>(kChangeRecalcElement, [&](T& table) { table.SetDecimals(quint8(std::lround(value))); });
    });
    SetPropertyTag(EDMacro, T::PropOptionalMacro);
    OnEnterOrButton(EDMacro, [this] { MacroEnter(); });
    SetDesignSize(320, bottom + 4);
}

void TKFRM_DataSeqSingleValues::FillEdits()
{
    const auto* table = PropertyObjectAs<TKClass_DataSeqTable>();
    if (!table)
        return;
    CBDrawValues->setChecked(table->DrawValues());
    EDTextOffsetX->SetValue(kFrameUnitTenthsMM.Shown(table->TextOffsetX()));
    EDTextOffsetY->SetValue(kFrameUnitTenthsMM.Shown(table->TextOffsetY()));
    CBUseDecimals->setChecked(table->UseDecimals());
    EDDecimals->SetIntValue(table->Decimals());
    EDMacro->SetText(table->OptionalMacro());
    // Whether a macro is possible depends on the table, not on another control, so this is set
    // here and not in UpdateEnabled.
    const bool macro = table->OptionalMacroAllowed();
    LBMacro->setEnabled(macro);
    EDMacro->setEnabled(macro);
    UpdateEnabled();
}

void TKFRM_DataSeqSingleValues::FillHelpValues()
{
    CBDrawValues->setChecked(true);
    EDTextOffsetX->SetValue(1.5);
    EDTextOffsetY->SetValue(0);
    CBUseDecimals->setChecked(true);
    EDDecimals->SetIntValue(2);
    EDMacro->SetText(QString());
    UpdateEnabled();
}

// Reads the check box and not the table, which lets the help values use it without an object.
void TKFRM_DataSeqSingleValues::UpdateEnabled()
{
    EDDecimals->setEnabled(CBUseDecimals->isChecked());
}

void TKFRM_DataSeqSingleValues::MacroEnter()
{
    using namespace FRM_DataSeqSingleValues_impl;
    using T = TKClass_DataSeqTable;
    auto* table = PropertyObjectAs<T>();
    // The macro permission is tested again here, so the dialog stays closed for such a table even
    // if the handler is called some other way.
    if (FInSetup || !table || !table->OptionalMacroAllowed())
        return;
    QString macro = table->OptionalMacro();
    // The dialog edits a local copy of the macro. The table, the field and the change message are
    // touched only if it returns true; otherwise the old macro stays.
    if (EditMakroDialogCaption(table, T::PropOptionalMacro, MessageText(kMsgTextMacro), GetCenterPos(), macro,
                               tedmt_formel, GetResMessageColon(kMsgAvailableFields))) {
        table->SetOptionalMacro(macro);
        {
            // The field is refreshed inside a setup scope, which closes before the change is
            // announced.
            TKFrameSetup setup(this);
            EDMacro->SetText(macro);
        }
        PropertyChange(kChangeRecalc);
    }
    // Runs after a cancelled dialog too, so the focus does not stay in the macro field.
    SetFocusToTreeView();
}
