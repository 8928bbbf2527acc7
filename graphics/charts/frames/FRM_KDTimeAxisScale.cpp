/*
 * Builds the frame for a time axis scale and writes edits into the property object. The two spin
 * edits and the mirror box store their value directly, while the logarithmic box goes through
 * LogScaleClick, because that switch may also have to change the text mode of the axis labels.
 * FillEdits works the other way, from the object to the controls.
 */
#include "graphics/charts/frames/FRM_KDTimeAxisScale.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/TK_KDTimeAxisScale.h"
#include "graphics/charts/TK_KDTimeAxisText.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/charts/timelines/TK_KDTimeLineAxis.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/frames/KolvexFrameControls.h"

#include <cmath>

namespace FRM_KDTimeAxisScale_impl {
namespace {

constexpr quint16 kMsgMain = 3191;
constexpr quint16 kMsgHelp = 1227;
constexpr quint16 kMsgLogScale = 1282;
constexpr quint16 kMsgMirror = 1305;
constexpr quint16 kMsgInformation = 3876;
constexpr quint16 kMsgLogNeedsRelative = 5509;
constexpr quint16 kCodeRedraw = 201;
constexpr quint16 kCodeCalcDraw = 202;

// The labels of the axis the scale belongs to; none outside an axis.
TKClass_KDTimeAxisText* AxisTextOf(const TK_Kolvex* Scale)
{
    // The downcast relies on GetParentClass having been asked for exactly this class. A null scale
    // or a scale outside an axis ends in a null result, which LogScaleClick takes as having no
    // labels to adapt.
    const auto* axis = Scale ? static_cast<const TKClass_KDTimeLineAxis*>(
                                   Scale->GetParentClass(ClassOf<TKClass_KDTimeLineAxis>()))
                             : nullptr;
    return axis ? axis->AxisText() : nullptr;
}

} // namespace
} // namespace FRM_KDTimeAxisScale_impl

TKFRM_KDTimeAxisScale::TKFRM_KDTimeAxisScale(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_KDTimeAxisScale_impl;
    using TScale = TKClass_KDTimeAxisScale;
    QWidget* panel = FramePanel();
    LBMain = MakeFrameLabel(panel, "LBMain", GetResMessageColon(kMsgMain), 8, 11);
    EDMain = MakeChartFrameSpin(panel, "EDMain", 230, 8, 80, 2, 50);
    LBHelp = MakeFrameLabel(panel, "LBHelp", MessageText(kMsgHelp), 8, 38);
    EDHelp = MakeChartFrameSpin(panel, "EDHelp", 230, 35, 80, 0, 50);
    CBLogScale = MakeFrameCheckBox(panel, "CBLogScale", MessageText(kMsgLogScale), 8, 62, 150);
    CBMirror = MakeFrameCheckBox(panel, "CBMirror", MessageText(kMsgMirror), 160, 62, 150);
    SetPropertyTag(EDMain, TScale::PropAnzahlHaupt);
    SetPropertyTag(EDHelp, TScale::PropAnzahlTeil);
    // This box gets a tag and its own handler instead of BindBoolean, since its new state may need
    // a confirmation before it is stored.
    SetPropertyTag(CBLogScale, TScale::PropLogScale);
    BindBoolean(CBMirror, TScale::PropSpiegel, kCodeRedraw);
    SetDesignSize(320, 88);

    // textChanged also comes for half-typed input, so nothing is stored unless TypedValue yields a
    // number. The number is rounded to the nearest integer before it is narrowed: 12.4 is stored
    // as 12, 12.5 as 13.
    connect(EDMain, &QLineEdit::textChanged, this, [this] {
        if (const auto value = TypedValue(EDMain))
            Edit<TScale>(kCodeCalcDraw, [&](TScale& scale) { scale.SetAnzahlHaupt(quint8(std::lround(*value))); });
    });
    connect(EDHelp, &QLineEdit::textChanged, this, [this] {
        if (const auto value = TypedValue(EDHelp))
            Edit<TScale>(kCodeRedraw, [&](TScale& scale) { scale.SetAnzahlTeil(quint8(std::lround(*value))); });
    });
    connect(CBLogScale, &QAbstractButton::toggled, this, &TKFRM_KDTimeAxisScale::LogScaleClick);
}

void TKFRM_KDTimeAxisScale::FillEdits()
{
    if (const auto* scale = PropertyObjectAs<TKClass_KDTimeAxisScale>()) {
        EDMain->SetValue(scale->AnzahlHaupt());
        EDHelp->SetValue(scale->AnzahlTeil());
        CBLogScale->setChecked(scale->LogScale());
        CBMirror->setChecked(scale->Spiegel());
    }
}

void TKFRM_KDTimeAxisScale::FillHelpValues()
{
    EDMain->SetValue(10);
    EDHelp->SetValue(1);
    CBLogScale->setChecked(false);
    CBMirror->setChecked(false);
}

void TKFRM_KDTimeAxisScale::LogScaleClick(bool On)
{
    using namespace FRM_KDTimeAxisScale_impl;
    auto* scale = PropertyObjectAs<TKClass_KDTimeAxisScale>();
    // toggled is emitted for setChecked from code too, so loading the box in FillEdits lands here.
    // Without the FInSetup test a mere load could ask the question and post a change.
    if (FInSetup || !scale)
        return;
    TKClass_KDTimeAxisText* text = AxisTextOf(scale);
    // Switching off does not ask, and neither does switching on when the labels are already
    // relative or there are none.
    if (On && text && text->TextMode() != tatm_relative) {
        if (MsgBoxAskPos(MessageText(kMsgLogNeedsRelative), MessageText(kMsgInformation), {mbYes, mbNo}, mbYes,
                         GetCenterPos(), mtConfirmation, ewpt_Center) != mrYes) {
            // The box is already checked at this point but nothing has been stored. On any answer
            // other than Yes the edits are set up again and both setters are skipped.
            SetupEdits();
            return;
        }
        // The labels are changed before the scale, so between the two calls the scale is not yet
        // logarithmic while its labels are still absolute.
        text->SetTextMode(tatm_relative);
    }
    scale->SetLogScale(On);
    PropertyChange(kCodeRedraw);
}
