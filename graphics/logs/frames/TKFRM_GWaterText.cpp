/*
 * Edits which texts a groundwater column shows, their decimals and, in an embedded frame, their
 * font. The check boxes share one handler pattern: store the option, refresh the enabling, then
 * announce the change. UpdateEnabled reads the stored options and not the boxes, so it has to run
 * after the store. The surrounding graphic element can override the angle box.
 */
#include "graphics/logs/frames/TKFRM_GWaterText.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/logs/TK_DrawGWater.h"
#include "graphics/primitives/TK_Font.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

#include <cmath>

namespace TKFRM_GWaterText_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kChangeRecalc = 202;

} // namespace
} // namespace TKFRM_GWaterText_impl

TKFRM_GWaterText::TKFRM_GWaterText(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    using namespace TKFRM_GWaterText_impl;
    MakeFrameLabel(FramePanel(), "LBLeftText", GetResMessageColon(1129), 8, 8);
    CBDepth = MakeFrameCheckBox(FramePanel(), "CBDepth", MessageText(1130), 16, 26, 280);
    CBDepthAbs = MakeFrameCheckBox(FramePanel(), "CBDepthAbs", MessageText(1131), 32, 47, 264);
    CBAngle = MakeFrameCheckBox(FramePanel(), "CBAngle", MessageText(5819), 32, 68, 264);
    MakeFrameLabel(FramePanel(), "LBKomma", GetResMessageColon(1226), 32, 92);
    EdKomma = MakeSpin("EdKomma", 200, 89, 60, 0, 5);
    // The two data boxes use the same message text and are told apart only by the added number.
    CBData = MakeFrameCheckBox(FramePanel(), "CBData", MessageText(1232) + QStringLiteral(" 1"), 16, 116, 280);
    CBDataExt = MakeFrameCheckBox(FramePanel(), "CBDataExt", MessageText(1232) + QStringLiteral(" 2"), 16, 137, 280);
    TKolvexLabel* font = MakeFrameLabel(FramePanel(), "LBFont", MessageText(1022), 8, 162);
    qint32 bottom = font->BottomEnd() + 4;
    // The lambda gives the sub-frame the font of the text options, or null for an object of
    // another class.
    SubFrameFont = AddSubFrameByName(QStringLiteral("TKFRM_FontBasicOpaque"), QStringLiteral("SubFrameFont"), 0,
                                     bottom, [](TK_Kolvex* object) -> TK_Kolvex* {
                                         const auto* options = ObjectAs<TKClass_GWaterTextOptions>(object);
                                         return options ? options->Schriftart() : nullptr;
                                     });
    // Without a sub-frame, the design height is measured from just below the font label.
    if (SubFrameFont)
        bottom = SubFrameFont->BottomEnd();
    using O = TKClass_GWaterTextOptions;
    const auto check = [this](TKolvexCheckBox* box, quint8 prop, quint16 code, void (O::*set)(bool)) {
        SetPropertyTag(box, prop);
        connect(box, &QAbstractButton::toggled, this, [this, code, set](bool on) {
            // Passing 0 leaves the change code to PropertyChange below, so the boxes are already
            // up to date when the change is announced. If Edit returns false, neither step runs.
            if (Edit<O>(0, [&](O& options) { (options.*set)(on); })) {
                UpdateEnabled();
                PropertyChange(code);
            }
        });
    };
    check(CBDepth, O::PropDrawDepth, kChangeRecalc, &O::SetDrawDepth);
    check(CBDepthAbs, O::PropAbsoluteDepth, kChangeRecalc, &O::SetAbsoluteDepth);
    check(CBAngle, O::PropUseObjectAngle, kChangeRedraw, &O::SetUseObjectAngle);
    check(CBData, O::PropDrawData, kChangeRecalc, &O::SetDrawData);
    check(CBDataExt, O::PropDrawDataExt, kChangeRecalc, &O::SetDrawDataExt);
    SetPropertyTag(EdKomma, O::PropDecimals);
    connect(EdKomma, &QLineEdit::textChanged, this, [this] {
        // Input without a number is not stored. A typed 2.5 is rounded to 3, as halves go away
        // from zero.
        if (const std::optional<double> value = TypedValue(EdKomma))
            Edit<O>(kChangeRecalc, [&](O& options) { options.SetDecimals(quint8(std::lround(*value))); });
    });
    SetDesignSize(320, bottom + 4);
}

void TKFRM_GWaterText::FillEdits()
{
    const auto* options = PropertyObjectAs<TKClass_GWaterTextOptions>();
    if (!options)
        return;
    CBDepth->setChecked(options->DrawDepth());
    CBDepthAbs->setChecked(options->AbsoluteDepth());
    CBAngle->setChecked(options->UseObjectAngle());
    EdKomma->SetValue(options->Decimals());
    CBData->setChecked(options->DrawData());
    CBDataExt->setChecked(options->DrawDataExt());
    // Has to follow the fills, because it may tick CBAngle although the stored option is off.
    UpdateEnabled();
}

// Sample values: depth and first data text on, two decimals. The other boxes are not touched.
void TKFRM_GWaterText::FillHelpValues()
{
    CBDepth->setChecked(true);
    CBData->setChecked(true);
    EdKomma->SetValue(2);
}

// The elevation box is usable only while the stored options draw the depth. With no options object
// nothing changes.
void TKFRM_GWaterText::UpdateEnabled()
{
    const auto* options = PropertyObjectAs<TKClass_GWaterTextOptions>();
    if (!options)
        return;
    CBDepthAbs->setEnabled(options->DrawDepth());
    TKClass_GraphicElementar* element = GraphicElement();
    // An element that draws with its angle fixes the box as ticked, whether or not the depth is
    // drawn; otherwise the box follows the depth option.
    if (element && element->UseAngleInGraphic()) {
        // UpdateEnabled is also reached from a click, outside FillEdits, so the forced tick is
        // wrapped in its own setup. setChecked emits toggled when the state changes, and that
        // would lead back into the handler of this box.
        TKFrameSetup setup(this);
        CBAngle->setChecked(true);
        CBAngle->setEnabled(false);
    } else {
        CBAngle->setEnabled(options->DrawDepth());
    }
}
