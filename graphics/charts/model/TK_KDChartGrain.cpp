// STORED FORMAT: grain-size charts. A change needs a round-trip test.
#include "graphics/charts/model/TK_KDChartGrain.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_Property.h"
#include "core/util/TextUtils.h"
#include "graphics/charts/TK_KDChartAxis.h"
#include "graphics/charts/TK_KDChartParameter.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "lab/TK_GrainConfiguration.h"

namespace TK_KDChartGrain_impl {
namespace {

// Sets up a grain-size chart's axes, area fill, curve set and drawing switches with their
// defaults, and reports what its two axes refer to. InitProperties creates the sub-objects, and
// the accessors then fetch them by the same property ids. AxisDefined and GetUsedDatTypes both
// reach an axis's parameter through parameterOf, so a missing axis or parameter counts as
// undefined or is passed over.
constexpr quint16 kMsgParticleSizeDistribution = 5394;
// Pale cyan as a colour value (red in the low byte).
constexpr qint32 kChartAreaColor = 16777167;

// Passes a missing axis on as a missing parameter, so callers need only one null test.
const TKClass_KDChartParameter* parameterOf(const TKClass_KDChartAxis* axis)
{
    return axis ? axis->ChartParameter() : nullptr;
}

} // namespace
} // namespace TK_KDChartGrain_impl


void TKClass_KDChartGrain::InitProperties()
{
    using namespace TK_KDChartGrain_impl;
    TK_Kolvex::InitProperties();
    // The defaults are written only when this call returns true. XAxis() is then used without a
    // null test, so the new object must already be reachable under ObjXAxis.
    if (InitKolvexClass(ClassOf<TKClass_KDChartAxis>(), ObjXAxis, 1)) {
        if (TKClass_ValueAxisParams* axis = XAxis()->AxisParams()) {
            axis->SetUserRange(true);
            // A logarithmic axis has no place for zero, so the lower bound must stay positive.
            // From 0.001 (10^-3) to 100 (10^2) is five decades, the same number that
            // SetAnzahlHaupt receives.
            axis->SetUserVon(0.001);
            axis->SetUserBis(100);
            axis->SetLogScale(true);
            axis->SetCutDec(true);
            axis->SetAnzahlHaupt(5);
            axis->SetAnzahlTeil(9);
            axis->SetDecimals(4);
        }
    }
    if (InitKolvexClass(ClassOf<TKClass_KDChartAxis>(), ObjYAxis, 2)) {
        if (TKClass_ValueAxisParams* axis = YAxis()->AxisParams()) {
            axis->SetUserRange(true);
            // Zero is allowed as the lower bound here because this axis is not switched to a log
            // scale.
            axis->SetUserVon(0);
            axis->SetUserBis(100);
            axis->SetCutDec(true);
            axis->SetAnzahlHaupt(10);
            axis->SetAnzahlTeil(0);
        }
    }
    if (InitKolvexClass(ClassOf<TKClass_SignOutLine>(), ObjSignOutLine, 3)) {
        SignOutLine()->SetSolidSingleColor(kChartAreaColor);
        SignOutLine()->PrepareSymbolSignOutLine();
    }
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawCurveArea))
        SetDrawCurveArea(0);
    InitKolvexClass(ClassOf<TKClass_GrainConfCurveAreas>(), ObjCurveArea, 0);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawSum))
        SetDrawSum(true);
}

TKClass_KDChartAxis* TKClass_KDChartGrain::XAxis() const
{
    using namespace TK_KDChartGrain_impl;
    return GetObjectAs<TKClass_KDChartAxis>(ObjXAxis);
}

TKClass_KDChartAxis* TKClass_KDChartGrain::YAxis() const
{
    using namespace TK_KDChartGrain_impl;
    return GetObjectAs<TKClass_KDChartAxis>(ObjYAxis);
}

TKClass_SignOutLine* TKClass_KDChartGrain::SignOutLine() const
{
    using namespace TK_KDChartGrain_impl;
    return GetObjectAs<TKClass_SignOutLine>(ObjSignOutLine);
}

TKClass_GrainConfCurveAreas* TKClass_KDChartGrain::CurveArea() const
{
    using namespace TK_KDChartGrain_impl;
    return GetObjectAs<TKClass_GrainConfCurveAreas>(ObjCurveArea);
}

// The chart keeps its own set object and only its content is overwritten, so the source stays with
// the caller.
void TKClass_KDChartGrain::AssignCurveArea(const TKClass_GrainConfCurveAreas* Source)
{
    using namespace TK_KDChartGrain_impl;
    TKClass_GrainConfCurveAreas* own = CurveArea();
    if (!own)
        return;
    if (Source) {
        own->AssignClass(Source);
    } else {
        // A newly created set serves as the empty source and is needed only for the assignment.
        TKOwned<TKClass_GrainConfCurveAreas> empty = TK_Kolvex::CreateRoot<TKClass_GrainConfCurveAreas>();
        own->AssignClass(empty.get());
    }
}

bool TKClass_KDChartGrain::AxisDefined() const
{
    using namespace TK_KDChartGrain_impl;
    const TKClass_KDChartParameter* x = parameterOf(XAxis());
    const TKClass_KDChartParameter* y = parameterOf(YAxis());
    // A formula made up only of blanks counts as missing, and one missing formula is enough for
    // false.
    return x && y && !TrimText(x->Formula()).isEmpty() && !TrimText(y->Formula()).isEmpty();
}

void TKClass_KDChartGrain::GetUsedDatTypes(TStringList& List) const
{
    using namespace TK_KDChartGrain_impl;
    // Emptied once, before the loop: clearing per axis would lose the x types when y is handled.
    List.Clear();
    for (const TKClass_KDChartAxis* axis : {XAxis(), YAxis()}) {
        if (const TKClass_KDChartParameter* parameter = parameterOf(axis))
            parameter->GetUsedDatTypes(List);
    }
}

QString TKClass_KDChartGrain::UserClassName() const
{
    using namespace TK_KDChartGrain_impl;
    return MessageText(kMsgParticleSizeDistribution);
}
