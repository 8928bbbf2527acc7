/*
 * Edits how a depth axis is divided, with two radio buttons choosing between a step and a number
 * of divisions. FillEdits loads the object into the controls; user changes go back through Edit
 * with the redraw code, the numbers only when TypedValue yields one. ModeClick stores the chosen
 * mode, and UpdateEnabling leaves only the number box of that mode usable.
 */
#include "graphics/logs/frames/TKFRM_DepthAxisParams.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/TK_DataSeqAxes.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <cmath>

namespace TKFRM_DepthAxisParams_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;

// Creates a number box of fixed size whose limits the caller gives. With decimals 0 the value type
// is left as the control sets it up; a positive count switches both type settings to float before
// the decimals are set.
TKolvexSpinEdit* MakeSpin(QWidget* parent, const char* name, int left, int top, double minValue, double maxValue,
                          quint8 decimals)
{
    auto* spin = new TKolvexSpinEdit(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setGeometry(left, top, 90, 21);
    if (decimals > 0) {
        spin->SetSpinValueType(vtFloat);
        spin->SetValueType(vtFloat);
        spin->SetFloatDecimals(decimals);
        spin->SetDecimal(decimals);
    }
    spin->SetMinValue(minValue);
    spin->SetMaxValue(maxValue);
    return spin;
}

// Halves round away from zero, so 4.5 becomes 5. A quint8 holds 0 to 255, and the upper limit of
// 50 given to both count boxes lies well inside that.
quint8 WholeByte(double value)
{
    return quint8(std::lround(value));
}

} // namespace
} // namespace TKFRM_DepthAxisParams_impl

TKFRM_DepthAxisParams::TKFRM_DepthAxisParams(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace TKFRM_DepthAxisParams_impl;
    RBMain = MakeFrameRadioButton(FramePanel(), "RBMain", GetResMessageColon(1220), 8, 8, 190);
    REEdit = MakeSpin(FramePanel(), "REEdit", 200, 7, 0, 10000, 3);
    MakeFrameLabel(FramePanel(), "LBUnit", QStringLiteral("m"), 296, 10);
    LBOder = MakeFrameLabel(FramePanel(), "LBOder", MessageText(3190), 24, 32);
    RBAnzahl = MakeFrameRadioButton(FramePanel(), "RBAnzahl", GetResMessageColon(3191), 8, 52, 190);
    EdAnzahl = MakeSpin(FramePanel(), "EdAnzahl", 200, 51, 2, 50, 0);
    LBHelp = MakeFrameLabel(FramePanel(), "LBHelp", MessageText(1227), 8, 86);
    EdHelp = MakeSpin(FramePanel(), "EdHelp", 200, 83, 0, 50, 0);
    MakeFrameButtonGroup(this, {RBMain, RBAnzahl});
    // Both buttons carry the same tag because together they show one boolean: RBAnzahl stands for
    // true, RBMain for false.
    SetPropertyTag(RBMain, TKClass_DepthAxisParams::PropUseAnzahlHaupt);
    SetPropertyTag(RBAnzahl, TKClass_DepthAxisParams::PropUseAnzahlHaupt);
    SetPropertyTag(REEdit, TKClass_DepthAxisParams::PropStep);
    SetPropertyTag(EdAnzahl, TKClass_DepthAxisParams::PropAnzahlHaupt);
    SetPropertyTag(EdHelp, TKClass_DepthAxisParams::PropAnzahlTeil);
    // A switch toggles two buttons, one off and one on; reacting only to the one going on gives a
    // single ModeClick per switch.
    connect(RBMain, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            ModeClick(false);
    });
    connect(RBAnzahl, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            ModeClick(true);
    });
    connect(REEdit, &QLineEdit::textChanged, this, [this] {
        // Text that gives no number leaves the stored step as it was, for instance while the user
        // is still typing.
        if (const std::optional<double> value = TypedValue(REEdit))
            Edit<TKClass_DepthAxisParams>(kChangeRedraw, [&](TKClass_DepthAxisParams& p) { p.SetStep(*value); });
    });
    connect(EdAnzahl, &QLineEdit::textChanged, this, [this] {
        if (const std::optional<double> value = TypedValue(EdAnzahl))
            Edit<TKClass_DepthAxisParams>(kChangeRedraw,
                                          [&](TKClass_DepthAxisParams& p) { p.SetAnzahlHaupt(WholeByte(*value)); });
    });
    connect(EdHelp, &QLineEdit::textChanged, this, [this] {
        if (const std::optional<double> value = TypedValue(EdHelp))
            Edit<TKClass_DepthAxisParams>(kChangeRedraw,
                                          [&](TKClass_DepthAxisParams& p) { p.SetAnzahlTeil(WholeByte(*value)); });
    });
    SetDesignSize(320, 112);
}

void TKFRM_DepthAxisParams::FillEdits()
{
    const auto* params = PropertyObjectAs<TKClass_DepthAxisParams>();
    if (!params)
        return;
    (params->UseAnzahlHaupt() ? RBAnzahl : RBMain)->setChecked(true);
    REEdit->SetValue(params->Step());
    EdAnzahl->SetValue(params->AnzahlHaupt());
    EdHelp->SetValue(params->AnzahlTeil());
    // Needed even after setChecked: toggled is not emitted when the button was already checked,
    // and then ModeClick would not run.
    UpdateEnabling();
}

// Shows sample values without reading an object: step mode, a step of 10 and 5 divisions. EdHelp
// keeps its content.
void TKFRM_DepthAxisParams::FillHelpValues()
{
    RBMain->setChecked(true);
    REEdit->SetValue(10);
    EdAnzahl->SetValue(5);
    UpdateEnabling();
}

// Works from the buttons and not from the object, so it also serves the help values. EdHelp
// applies to both modes and is not switched here.
void TKFRM_DepthAxisParams::UpdateEnabling()
{
    REEdit->setEnabled(RBMain->isChecked());
    EdAnzahl->setEnabled(RBAnzahl->isChecked());
}

void TKFRM_DepthAxisParams::ModeClick(bool divisions)
{
    using namespace TKFRM_DepthAxisParams_impl;
    // The boxes follow the button first, whatever Edit then does with the change.
    UpdateEnabling();
    Edit<TKClass_DepthAxisParams>(kChangeRedraw, [&](TKClass_DepthAxisParams& p) { p.SetUseAnzahlHaupt(divisions); });
}
