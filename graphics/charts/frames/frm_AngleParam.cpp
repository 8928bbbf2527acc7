/*
 * Lays out the controls for an angle parameter and keeps them in step with it. FillEdits loads the
 * stored values, and the handlers connected in the constructor write typed or clicked values back,
 * rounded and limited to what the parameter takes. The formula is edited through a dialog, while
 * the title is bound directly to its property. SetPropertyClassObject also decides whether the
 * name panel at the bottom is part of the frame.
 */
#include "graphics/charts/frames/frm_AngleParam.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/NumberUtils.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/primitives/TK_AngleParam.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "graphics/primitives/TK_SegmentDef.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <algorithm>

namespace frm_AngleParam_impl {
namespace {

constexpr quint16 kChangeRecalculate = 202;
constexpr quint16 kChangePicture = 203;
constexpr int kNameTop = 184;
constexpr int kNameHeight = 34;

// The segment count lives in a simple definition inside the segment definition. Null comes back if
// either is absent, and the callers then leave the count alone.
TKClass_SimpleSegmentDef* SimpleSegments(const TKClass_AngleParam& angle)
{
    const TKClass_SegmentDef* segments = angle.GetSegmentDef();
    return segments ? segments->GetSimpleSegmentDef() : nullptr;
}

} // namespace
} // namespace frm_AngleParam_impl

TKFRM_AngleParam::TKFRM_AngleParam(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace frm_AngleParam_impl;
    using Angle = TKClass_AngleParam;
    QWidget* panel = FramePanel();
    LBHint = MakeFrameLabel(panel, "LBHint", MessageText(8207), 8, 6);
    // Automatic sizing is turned off so that the wrapped hint keeps its fixed box of 312 by 30 and
    // does not run into the formula row at 40.
    LBHint->SetAutoSize(false);
    LBHint->setWordWrap(true);
    LBHint->setGeometry(8, 6, 312, 30);
    LBFormula = MakeFrameLabel(panel, "LBFormula", GetResMessageColon(3050), 8, 43);
    Edt_Formula = MakeChartFormulaField(panel, "Edt_Formula", 150, 40, 170, [this] { EditFormula(); });
    LBDividerCount = MakeFrameLabel(panel, "LBDividerCount", GetResMessageColon(3191), 8, 70);
    ED_DividerCount = MakeChartFrameSpin(panel, "ED_DividerCount", 250, 67, 70, 4, 255);
    LBZeroPos = MakeFrameLabel(panel, "LBZeroPos", MessageText(4911), 8, 97);
    ED_ZeroPos = MakeChartFrameSpin(panel, "ED_ZeroPos", 250, 94, 70, 0, 359);
    GBDirection = new TKolvexGroupBox(panel);
    GBDirection->setObjectName(QStringLiteral("GBDirection"));
    GBDirection->setTitle(MessageText(5041));
    GBDirection->setGeometry(8, 122, 312, 56);
    RB_Positiv = MakeFrameRadioButton(GBDirection, "RB_Positiv", MessageText(8160), 10, 26, 140);
    RB_Negativ = MakeFrameRadioButton(GBDirection, "RB_Negativ", MessageText(8209), 160, 26, 140);
    MakeFrameButtonGroup(this, {RB_Positiv, RB_Negativ});
    PNName = new TKolvexPanel(panel);
    PNName->setObjectName(QStringLiteral("PNName"));
    PNName->setGeometry(0, kNameTop, 330, kNameHeight);
    LBShowName = MakeFrameLabel(PNName, "LBShowName", GetResMessageColon(6380), 8, 11);
    Edt_ShowName = MakeFrameEdit(PNName, "Edt_ShowName", 150, 8, 170);
    SetDesignSize(330, kNameTop + kNameHeight);

    SetPropertyTag(Edt_Formula, Angle::PropFormula);
    // The count is tagged with the child object because it is stored there and not as a property
    // of the angle itself.
    SetPropertyTag(ED_DividerCount, Angle::ObjSegmentDef);
    SetPropertyTag(ED_ZeroPos, Angle::PropZeroPosition);
    SetPropertyTag(RB_Positiv, Angle::PropDirection);
    SetPropertyTag(RB_Negativ, Angle::PropDirection);
    BindString(Edt_ShowName, Angle::PropTitle, kChangeRecalculate, kbn_VisibleName);
    connect(ED_DividerCount, &QLineEdit::textChanged, this, [this] {
        const std::optional<double> value = TypedValue(ED_DividerCount);
        if (!value)
            return;
        Edit<Angle>(kChangePicture, [&](Angle& angle) {
            // Rounding comes first, then the limits, and the cast to a byte last, so that it
            // cannot wrap: 4.5 gives 4, 5.5 gives 6, 3 is raised to 4 and 300 is cut to 255.
            if (TKClass_SimpleSegmentDef* segments = SimpleSegments(angle))
                segments->SetSegmentCount(quint8(std::clamp<qint64>(RoundHalfEven(*value), 4, 255)));
        });
    });
    connect(ED_ZeroPos, &QLineEdit::textChanged, this, [this] {
        const std::optional<double> value = TypedValue(ED_ZeroPos);
        if (value)
            Edit<Angle>(kChangePicture, [&](Angle& angle) {
                // Values past the end are held there and not turned round the circle: 359.6 rounds
                // to 360 and is stored as 359, not 0.
                angle.SetZeroPosition(quint16(std::clamp<qint64>(RoundHalfEven(*value), 0, 359)));
            });
    });
    // One handler for the pair: the counter-clockwise button says which direction it is.
    connect(RB_Negativ, &QAbstractButton::toggled, this, [this](bool checked) {
        Edit<Angle>(kChangePicture, [&](Angle& angle) { angle.SetDirection(checked ? rot_negativ : rot_positiv); });
    });
}

// The name panel is the lowest part, so leaving it out only shortens the frame from 218 to 184.
// With no angle set, the panel is shown.
void TKFRM_AngleParam::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    using namespace frm_AngleParam_impl;
    TKElementPropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const auto* angle = PropertyObjectAs<TKClass_AngleParam>();
    const bool name = !angle || !angle->IsCircleChart();
    PNName->setVisible(name);
    SetDesignSize(330, kNameTop + (name ? kNameHeight : 0));
}

// Without a simple segment definition the count edit keeps what it showed before. A direction
// other than rot_negativ checks RB_Positiv.
void TKFRM_AngleParam::FillEdits()
{
    const auto* angle = PropertyObjectAs<TKClass_AngleParam>();
    if (!angle)
        return;
    Edt_ShowName->SetText(angle->Title());
    Edt_Formula->SetText(angle->Formula());
    if (const TKClass_SimpleSegmentDef* segments = frm_AngleParam_impl::SimpleSegments(*angle))
        ED_DividerCount->SetIntValue(segments->SegmentCount());
    ED_ZeroPos->SetIntValue(angle->ZeroPosition());
    (angle->GetDirection() == rot_negativ ? RB_Negativ : RB_Positiv)->setChecked(true);
}

// Runs from the button of the formula field and does nothing without an angle. The prompt is built
// from the angle, and the change is posted with 203.
void TKFRM_AngleParam::EditFormula()
{
    using namespace frm_AngleParam_impl;
    if (const auto* angle = PropertyObjectAs<TKClass_AngleParam>())
        EditChartFormulaField(this, Edt_Formula, TKClass_AngleParam::PropFormula,
                              ChartParameterPrompt(*angle, QStringLiteral(": ")), tedmt_formel, kChangePicture);
}
