/*
 * Edits the scale of a value axis: its range, its division by step or by count, the logarithmic
 * scale and the number format. The handlers write the parameter object inside Edit and report 201,
 * 202 or 203, depending on the property. The bounds of the step field are worked out from the
 * object and not from the controls, so UpdateStepBounds has to follow a write to the range or the
 * scale type. The two range ends are shown read-only and changed in a dialog that opens when one
 * of them is entered.
 */
#include "graphics/charts/frames/FRM_KDChartAxisScale.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/NumberUtils.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/frames/ChartAxisStepBounds.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/charts/model/TK_KDChartCircle.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <algorithm>

namespace FRM_KDChartAxisScale_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kChangeRecalculate = 202;
constexpr quint16 kChangePicture = 203;
constexpr int kLeftInput = 190;

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The clamp comes before the
// narrowing to quint8: with a maximum of 100, an input of 300 gives 100, where the cast alone
// would wrap it to 44. Negative input gives 0. The maximum must not exceed 255.
quint8 RoundedByte(double value, int maximum)
{
    return quint8(std::clamp<qint64>(RoundHalfEven(value), 0, maximum));
}

} // namespace
} // namespace FRM_KDChartAxisScale_impl

TKFRM_KDChartAxisScale::TKFRM_KDChartAxisScale(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_KDChartAxisScale_impl;
    using Params = TKClass_ValueAxisParams;
    QWidget* panel = FramePanel();
    LBRange = MakeFrameLabel(panel, "LBRange", GetResMessageColon(1148), 8, 8);
    RBAuto = MakeFrameRadioButton(panel, "RBAuto", MessageText(1139), 16, 26, 150);
    RBUser = MakeFrameRadioButton(panel, "RBUser", MessageText(1280), kLeftInput - 10, 26, 140);
    // This pair and the step/count pair below need a group each; as buttons of one parent they
    // would otherwise exclude one another, and choosing a step would clear the range choice.
    MakeFrameButtonGroup(this, {RBAuto, RBUser});
    CBRound = MakeFrameCheckBox(panel, "CBRound", MessageText(5933), 32, 48, 140);
    LBMin = MakeFrameLabel(panel, "LBMin", GetResMessageColon(5934), 32, 73);
    EDRoundPercent = MakeChartFrameSpin(panel, "EDRoundPercent", 80, 70, 60, 0, 100);
    LBPercent = MakeFrameLabel(panel, "LBPercent", QStringLiteral("%"), 144, 73);
    LBVon = MakeFrameLabel(panel, "LBVon", GetResMessageColon(1149), kLeftInput, 51);
    EDVon = MakeFrameEdit(panel, "EDVon", kLeftInput + 40, 48, 90);
    LBBis = MakeFrameLabel(panel, "LBBis", GetResMessageColon(1150), kLeftInput, 73);
    EDBis = MakeFrameEdit(panel, "EDBis", kLeftInput + 40, 70, 90);
    // Typing is ruled out here, so the values change through EditRange alone and no text handler
    // is needed.
    for (TKolvexEdit* field : {EDVon, EDBis})
        field->setReadOnly(true);
    RBStep = MakeFrameRadioButton(panel, "RBStep", GetResMessageColon(1220), 8, 102, 176);
    // These bounds are a start value; UpdateStepBounds replaces them as soon as an axis object is
    // shown.
    EDStep = MakeChartFrameSpin(panel, "EDStep", kLeftInput, 100, 130, 0, 1000000, 1, 6);
    LBOder = MakeFrameLabel(panel, "LBOder", MessageText(3190), 26, 124);
    RBCount = MakeFrameRadioButton(panel, "RBCount", GetResMessageColon(3191), 8, 144, 176);
    EDCount = MakeChartFrameSpin(panel, "EDCount", kLeftInput, 142, 60, 1, 50);
    MakeFrameButtonGroup(this, {RBStep, RBCount});
    LBHelp = MakeFrameLabel(panel, "LBHelp", MessageText(1227), 8, 173);
    EDHelp = MakeChartFrameSpin(panel, "EDHelp", kLeftInput, 170, 60, 0, 50);
    CBLog = MakeFrameCheckBox(panel, "CBLog", MessageText(1282), 8, 198, 170);
    CBMirror = MakeFrameCheckBox(panel, "CBMirror", MessageText(1305), kLeftInput, 198, 130);
    LBDecimals = MakeFrameLabel(panel, "LBDecimals", GetResMessageColon(1226), 8, 227);
    EDDecimals = MakeChartFrameSpin(panel, "EDDecimals", kLeftInput, 224, 60, 0, 8);
    CBCutDec = MakeFrameCheckBox(panel, "CBCutDec", MessageText(1193), 8, 250, 312);
    CBThousand = MakeFrameCheckBox(panel, "CBThousand", MessageText(3037), 8, 272, 312);
    SetDesignSize(330, 298);
    SetExecAsDialogMsg(kChangePicture);

    SetPropertyTag(RBAuto, Params::PropUserRange);
    SetPropertyTag(RBUser, Params::PropUserRange);
    SetPropertyTag(EDVon, Params::PropUserVon);
    SetPropertyTag(EDBis, Params::PropUserBis);
    SetPropertyTag(RBStep, Params::PropUseAnzahlHaupt);
    SetPropertyTag(RBCount, Params::PropUseAnzahlHaupt);
    SetPropertyTag(EDStep, Params::PropStep);
    SetPropertyTag(EDCount, Params::PropAnzahlHaupt);
    SetPropertyTag(EDHelp, Params::PropAnzahlTeil);
    SetPropertyTag(EDRoundPercent, Params::PropRoundPercent);

    // The buttons exclude each other, so pressing RBAuto unchecks RBUser and the handler runs for
    // both directions. The range is written before UpdateStepBounds, which reads it back from the
    // object.
    connect(RBUser, &QAbstractButton::toggled, this, [this] {
        // One handler for the pair: the user range is what "User-defined" shows.
        Edit<Params>(kChangePicture, [&](Params& params) {
            params.SetUserRange(RBUser->isChecked());
            params.TreeViewUI_RefreshChildNodes(true);
            UpdateEnabling();
            UpdateStepBounds();
        });
    });
    BindBoolean(CBRound, Params::PropRoundAuto, kChangePicture);
    // A second connection next to the binding above: the percent field depends on this box, and
    // its enabled state must follow the toggle whether or not a parameter object is edited.
    connect(CBRound, &QAbstractButton::toggled, this, &TKFRM_KDChartAxisScale::UpdateEnabling);
    connect(EDRoundPercent, &QLineEdit::textChanged, this, [this] {
        const std::optional<double> value = TypedValue(EDRoundPercent);
        if (value)
            Edit<Params>(kChangePicture, [&](Params& params) { params.SetRoundPercent(RoundedByte(*value, 100)); });
    });
    // The number tells EditRange which end was entered, 0 for the start and 1 for the end, and is
    // passed on to the dialog.
    EDVon->OnEnter = [this](QObject*) { EditRange(0); };
    EDBis->OnEnter = [this](QObject*) { EditRange(1); };
    // Serves RBStep as well: choosing the step unchecks RBCount, which stores false and moves the
    // enabled state from the count field to the step field.
    connect(RBCount, &QAbstractButton::toggled, this, [this] {
        Edit<Params>(kChangePicture, [&](Params& params) {
            params.SetUseAnzahlHaupt(RBCount->isChecked());
            UpdateEnabling();
        });
    });
    // Unlike the counts, the step is stored as TypedValue returns it, without rounding to a whole
    // number.
    connect(EDStep, &QLineEdit::textChanged, this, [this] {
        const std::optional<double> value = TypedValue(EDStep);
        if (value)
            Edit<Params>(kChangePicture, [&](Params& params) { params.SetStep(*value); });
    });
    connect(EDCount, &QLineEdit::textChanged, this, [this] {
        const std::optional<double> value = TypedValue(EDCount);
        if (value)
            Edit<Params>(kChangePicture, [&](Params& params) { params.SetAnzahlHaupt(RoundedByte(*value, 50)); });
    });
    // The one property here reported with 201; the count of the main division above is reported
    // with 203.
    connect(EDHelp, &QLineEdit::textChanged, this, [this] {
        const std::optional<double> value = TypedValue(EDHelp);
        if (value)
            Edit<Params>(kChangeRedraw, [&](Params& params) { params.SetAnzahlTeil(RoundedByte(*value, 50)); });
    });
    connect(CBLog, &QAbstractButton::toggled, this, [this](bool checked) {
        Edit<Params>(kChangePicture, [&](Params& params) {
            // The scale type has to be stored first, as UpdateStepBounds asks the object and not
            // the check box.
            params.SetLogScale(checked);
            UpdateStepBounds();
        });
    });
    BindBoolean(CBMirror, Params::PropSpiegel, kChangePicture);
    connect(EDDecimals, &QLineEdit::textChanged, this, [this] {
        const std::optional<double> value = TypedValue(EDDecimals);
        if (value)
            Edit<Params>(kChangeRecalculate, [&](Params& params) { params.SetDecimals(RoundedByte(*value, 8)); });
    });
    BindBoolean(CBCutDec, Params::PropCutDec, kChangeRecalculate);
    BindBoolean(CBThousand, Params::PropUseThousandSeparator, kChangeRecalculate);
}

void TKFRM_KDChartAxisScale::FillEdits()
{
    const auto* params = PropertyObjectAs<TKClass_ValueAxisParams>();
    // A circle chart has no use of this box in the frame, so it is hidden when the axis lies below
    // one. This runs before the null check, so that without an object the box is visible again and
    // not left hidden by the axis shown before.
    CBMirror->setVisible(!params || !params->HasAsParent(ClassOf<TKClass_KDChartCircle>()));
    if (!params)
        return;
    (params->UserRange() ? RBUser : RBAuto)->setChecked(true);
    CBRound->setChecked(params->RoundAuto());
    EDRoundPercent->SetIntValue(params->RoundPercent());
    ShowRange();
    (params->UseAnzahlHaupt() ? RBCount : RBStep)->setChecked(true);
    CBLog->setChecked(params->LogScale());
    // The bounds are set before the step, so that the value meets the range of its own axis and
    // not that of the axis shown before.
    UpdateStepBounds();
    EDStep->SetValue(params->Step());
    EDCount->SetIntValue(params->AnzahlHaupt());
    EDHelp->SetIntValue(params->AnzahlTeil());
    CBMirror->setChecked(params->Spiegel());
    EDDecimals->SetIntValue(params->Decimals());
    CBCutDec->setChecked(params->CutDec());
    CBThousand->setChecked(params->UseThousandSeparator());
    UpdateEnabling();
}

void TKFRM_KDChartAxisScale::FillHelpValues()
{
    RBAuto->setChecked(true);
    CBRound->setChecked(true);
    EDRoundPercent->SetIntValue(5);
    EDVon->SetText(FloatToStrLocal(0));
    EDBis->SetText(FloatToStrLocal(100));
    RBCount->setChecked(true);
    // UpdateStepBounds does nothing without a parameter object, so the wide bounds of the
    // constructor are restored by hand. Bounds left over from an axis could otherwise exclude the
    // sample step of 10.
    EDStep->SetMinValue(0);
    EDStep->SetMaxValue(1000000);
    EDStep->SetValue(10);
    EDHelp->SetIntValue(4);
    EDDecimals->SetIntValue(2);
    UpdateEnabling();
}

// Works from the check states alone, so it also serves the help values, where no object is needed.
// Automatic with rounding on enables the percent field and disables both range ends. User-defined
// does the reverse, and the percent field stays disabled even if CBRound is still checked, because
// the box itself has no effect then.
void TKFRM_KDChartAxisScale::UpdateEnabling()
{
    const bool user = RBUser->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(LBVon), static_cast<QWidget*>(EDVon),
                             static_cast<QWidget*>(LBBis), static_cast<QWidget*>(EDBis)})
        control->setEnabled(user);
    CBRound->setEnabled(!user);
    const bool percent = !user && CBRound->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(LBMin), static_cast<QWidget*>(EDRoundPercent),
                             static_cast<QWidget*>(LBPercent)})
        control->setEnabled(percent);
    EDStep->setEnabled(RBStep->isChecked());
    EDCount->setEnabled(RBCount->isChecked());
}

// Must run again after a change to any of the four values passed on below; here that is the range
// choice, the logarithmic box, the range dialog and the filling of the frame.
void TKFRM_KDChartAxisScale::UpdateStepBounds()
{
    const auto* params = PropertyObjectAs<TKClass_ValueAxisParams>();
    if (!params)
        return;
    const TChartAxisStepBounds bounds =
        ChartAxisStepBounds(params->LogScale(), params->UserRange(), params->UserVon(), params->UserBis());
    EDStep->SetMinValue(bounds.Minimum);
    EDStep->SetMaxValue(bounds.Maximum);
}

void TKFRM_KDChartAxisScale::ShowRange()
{
    const auto* params = PropertyObjectAs<TKClass_ValueAxisParams>();
    if (!params)
        return;
    // Showing stored values is marked as setup, as this is also called from EditRange, outside the
    // filling of the frame.
    TKFrameSetup setup(this);
    EDVon->SetText(FloatToStrLocal(params->UserVon()));
    EDBis->SetText(FloatToStrLocal(params->UserBis()));
}

void TKFRM_KDChartAxisScale::EditRange(quint8 DefField)
{
    using namespace FRM_KDChartAxisScale_impl;
    auto* params = PropertyObjectAs<TKClass_ValueAxisParams>();
    // Testing EDVon is enough for both ends, since UpdateEnabling switches the two edits together.
    if (FInSetup || !params || !EDVon->isEnabled())
        return;
    double from = params->UserVon();
    double to = params->UserBis();
    // The dialog works on local copies, so the object keeps its range until the input is
    // confirmed. It is placed at the lower left corner of RBUser.
    if (InputRangeDialog(from, to, DefField, RBUser->mapToGlobal(QPoint(0, RBUser->height())))) {
        // No logarithm is taken here: the axis treats a start of 0 on a logarithmic scale.
        if (CBLog->isChecked()) {
            // The ends are limited separately: -5 to 100 becomes 0 to 100, and -5 to -2 becomes 0
            // to 1. The end goes to 1 and not to 0, so that a wholly negative input still leaves a
            // range with some width.
            if (from < 0)
                from = 0;
            if (to < 0)
                to = 1;
        }
        params->SetUserVon(from);
        params->SetUserBis(to);
        // Both calls read the object, so they come after the two writes: first the texts, then the
        // step bounds for the new range.
        ShowRange();
        UpdateStepBounds();
    }
    SetFocusToTreeView();
    PropertyChange(kChangePicture);
}
