/*
 * Lets the user pick a polyline's curve type and spline quality and writes both to the bound
 * TKClass_PolyCurve. FillEdits loads the controls from the curve, and FillHelpValues loads samples
 * without one. The two change handlers go the other way, through Edit with the recalculate code.
 * The list index doubles as the enum value throughout, and UpdateEnabling derives the state of the
 * quality field from it.
 */
#include "graphics/window/frames/FRM_PolyCurve.h"

#include "core/messages/MessageText.h"
#include "core/util/NumberUtils.h"
#include "graphics/primitives/TK_PolyCurve.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_PolyCurve_impl {
namespace {

constexpr quint16 kMsgQuality = 1230;
constexpr quint16 kMsgLinear = 1221;
constexpr quint16 kMsgSpline = 1228;
constexpr quint16 kMsgBezier = 5375;
constexpr quint16 kChangeRecalculate = 202;

} // namespace
} // namespace FRM_PolyCurve_impl

TKFRM_PolyCurve::TKFRM_PolyCurve(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_PolyCurve_impl;
    ddl_CurveType = new TKolvexCBDropDownList(FramePanel());
    ddl_CurveType->setObjectName(QStringLiteral("ddl_CurveType"));
    ddl_CurveType->setGeometry(8, 8, 200, 21);
    // The order must match TKolvexPolyCurveType, because the index is cast to that enum and
    // compared with its values.
    for (const quint16 item : {kMsgLinear, kMsgSpline, kMsgBezier})
        ddl_CurveType->addItem(MessageText(item));
    LBQuality = MakeFrameLabel(FramePanel(), "LBQuality", MessageText(kMsgQuality) + u':', 8, 40);
    EDQ = new TKolvexSpinEdit(FramePanel());
    EDQ->setObjectName(QStringLiteral("EDQ"));
    EDQ->setGeometry(140, 37, 60, 21);
    EDQ->SetMinValue(1);
    EDQ->SetMaxValue(50);
    SetPropertyTag(ddl_CurveType, TKClass_PolyCurve::PropPolyCurveType);
    SetPropertyTag(EDQ, TKClass_PolyCurve::PropSplineQuality);
    SetDesignSize(320, 66);
    // Connected last: adding the first item to an empty combo box moves its index from -1 to 0,
    // which would already call the handler.
    connect(ddl_CurveType, &QComboBox::currentIndexChanged, this, &TKFRM_PolyCurve::CurveTypeChange);
    connect(EDQ, &QLineEdit::textChanged, this, &TKFRM_PolyCurve::QualityChange);
}

void TKFRM_PolyCurve::FillEdits()
{
    const auto* curve = PropertyObjectAs<TKClass_PolyCurve>();
    if (!curve)
        return;
    const int type = int(curve->PolyCurveType());
    // With three entries, a stored type of 3 or more selects nothing (-1), and CurveTypeChange
    // ignores that index.
    ddl_CurveType->setCurrentIndex(type < ddl_CurveType->count() ? type : -1);
    EDQ->SetIntValue(curve->SplineQuality());
    UpdateEnabling();
}

void TKFRM_PolyCurve::FillHelpValues()
{
    ddl_CurveType->setCurrentIndex(tkpdt_spline);
    EDQ->SetIntValue(10);
    UpdateEnabling();
}

void TKFRM_PolyCurve::UpdateEnabling()
{
    const int type = ddl_CurveType->currentIndex();
    const bool spline = type == tkpdt_spline || type == tkpdt_bezier;
    EDQ->setEnabled(spline);
    LBQuality->setEnabled(spline);
}

void TKFRM_PolyCurve::CurveTypeChange()
{
    using namespace FRM_PolyCurve_impl;
    const int type = ddl_CurveType->currentIndex();
    if (type < 0)
        return;
    Edit<TKClass_PolyCurve>(kChangeRecalculate, [&](TKClass_PolyCurve& curve) {
        // The type is set before the quality field is enabled or greyed to match the new
        // selection.
        curve.SetPolyCurveType(TKolvexPolyCurveType(type));
        UpdateEnabling();
    });
}

void TKFRM_PolyCurve::QualityChange()
{
    using namespace FRM_PolyCurve_impl;
    const std::optional<double> value = TypedValue(EDQ);
    // Text that yields no number leaves the stored quality as it was.
    if (!value)
        return;
    Edit<TKClass_PolyCurve>(kChangeRecalculate,
                            [&](TKClass_PolyCurve& curve) { curve.SetSplineQuality(qint32(RoundHalfEven(*value))); });
}
