// STORED FORMAT: site-plan parameters. A change needs a round-trip test.
#include "graphics/siteplans/TK_SitePlanParams.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/util/NumberUtils.h"
#include "graphics/primitives/World.h"
#include "graphics/siteplans/TK_SitePlanScene.h"

#include <cmath>

namespace TK_SitePlanParams_impl {
namespace {

// Works out which world rectangle a site plan shows and at which scale. FrameChanged drives it:
// CalcFinalValues derives the final frame from the stored limits, by a fit to whole grid cells or
// by plain rounding, then the scale follows from that frame and the frame is widened to the
// paper's shape. The layout overview steps in through SetQVCMapScale and SetQVCMapStart, whose two
// flags change what later runs of CalcFinalValues do, so the scale has to be set before the start
// point. The frame, the last grid fit and the flags exist only at run time.
constexpr quint16 kMsgScale = 1120;
constexpr quint16 kMsgPosition = 1256;
constexpr quint16 kMsgProcessingOptions = 1469;
// The search of the scale steps ends above this.
constexpr double kScaleStepLimit = 1e20;
constexpr double kWideningStart = 1.1;
constexpr double kWideningIncrement = 0.1;

// The number of whole steps i = 1, 2, ... for which Max - i x Step stays above Limit.
double StepsAbove(double Max, double Limit, double Step)
{
    // With Max 10, Limit 4 and Step 2, q is 3 and the result 2, because a third step would land on
    // 4 and not above it. A zero Step gives an infinite or NaN q, which counts as no steps.
    const double q = (Max - Limit) / Step;
    if (!std::isfinite(q) || q <= 0.0)
        return 0.0;
    return std::ceil(q) - 1.0;
}

// Rounded outward to whole steps (an empty range stays empty); +0 for a zero.
double FloorToStep(double Value, double Step)
{
    return std::floor(Value / Step) * Step + 0.0;
}

double CeilToStep(double Value, double Step)
{
    return std::ceil(Value / Step) * Step + 0.0;
}

} // namespace
} // namespace TK_SitePlanParams_impl

// ---------------------------------------------------------------------------------------------
// TKClass_SitePlanParams

void TKClass_SitePlanParams::InitProperties()
{
    // A default is written only where InitProperty returns true; otherwise the value already there
    // is left alone.
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropScale))
        SetScale(25000.0);
    InitProperty(ClassOf<TK_PropertyReal>(), PropMeridian);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropRoundCorners))
        SetRoundCorners(true);
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropRoundStep))
        SetRoundStep(1000.0);
    InitProperty(ClassOf<TK_PropertyByte>(), PropSouthernHemisphere);
    InitProperty(ClassOf<TK_PropertyByte>(), PropLabelsOutside);
    InitProperty(ClassOf<TK_PropertyByte>(), PropLabelsOverlap);
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropMaxTagLength))
        SetMaxTagLength(15);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTagToCentre))
        SetTagToCentre(true);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropPaperX);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropPaperY);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAutoPageLayout))
        SetAutoPageLayout(true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropOldFlag))
        SetPVBoolean(PropOldFlag, true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropLabelsToTagLine))
        SetLabelsToTagLine(true);
    for (const quint8 ident : {PropMinX, PropMaxX, PropMinY, PropMaxY})
        InitProperty(ClassOf<TK_PropertyReal>(), ident);
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropCoordFactor))
        SetCoordFactor(1.0);
    InitProperty(ClassOf<TK_PropertyByte>(), PropSizeOnPaper);
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropPaperWidth))
        SetPaperWidth(1000);
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropPaperHeight))
        SetPaperHeight(1000);
    InitProperty(ClassOf<TK_PropertyByte>(), PropAutoLimits);
    if (InitProperty(ClassOf<TK_PropertyString>(), PropScaleSteps))
        SetScaleSteps(QStringLiteral("1,2,5"));
    if (InitProperty(ClassOf<TK_PropertyString>(), PropXField))
        SetXField(QStringLiteral("XCOORD"));
    if (InitProperty(ClassOf<TK_PropertyString>(), PropYField))
        SetYField(QStringLiteral("YCOORD"));
}

void TKClass_SitePlanParams::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    SiteplanCalculationOptions = TK_Kolvex::CreateRoot<TKClass_SiteplanCalculationOptions>();
    // The parent link is set by hand because the node is created as a root; its Params() finds
    // these parameters through it.
    SiteplanCalculationOptions->ParentKolvex = this;
    FinalMinR = FinalMaxR = FinalMinH = FinalMaxH = 0.0;
    FitFinalMinR = FitFinalMaxR = FitFinalMinH = FitFinalMaxH = 0.0;
    FitStepWide = 0.0;
    FinalValuesFited = false;
    QVScaleSetting = false;
    QVStartSetting = false;
}

void TKClass_SitePlanParams::FreeRuntimeFields()
{
    // The node goes before the base frees its own state, since its parent link points back here.
    SiteplanCalculationOptions.reset();
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_SitePlanParams::SetLimits(double AMinX, double AMaxX, double AMinY, double AMaxY)
{
    SetMinX(AMinX);
    SetMaxX(AMaxX);
    SetMinY(AMinY);
    SetMaxY(AMaxY);
}

void TKClass_SitePlanParams::FrameChanged()
{
    // The scale must come from the frame before it is widened to the paper's shape.
    // CalculateFinalFrame starts again from CalcFinalValues, so the widening is not applied on top
    // of an earlier one.
    CalculateAutoScale();
    CalculateFinalFrame();
}

void TKClass_SitePlanParams::CalculateAutoScale()
{
    CalcFinalValues();
    if (SizeOnPaper())
        SetScale(CalcScaleFromExtent(FinalMaxH, FinalMinH, FinalMaxR, FinalMinR));
}

void TKClass_SitePlanParams::CalculateFinalFrame()
{
    CalcFinalValues();
    if (!SizeOnPaper())
        return;
    // The widened frame goes into locals first, so that on failure the frame from CalcFinalValues
    // stays whole.
    double x1 = 0.0;
    double x2 = 0.0;
    double y1 = 0.0;
    double y2 = 0.0;
    if (!FitExtentToAspectRatio(FinalMinR, FinalMaxR, FinalMinH, FinalMaxH, PaperWidth(), PaperHeight(), x1, x2, y1,
                                y2))
        return;
    FinalMinR = x1;
    FinalMaxR = x2;
    FinalMinH = y1;
    FinalMaxH = y2;
}

QList<qint64> TKClass_SitePlanParams::ScaleStepValues() const
{
    QList<qint64> steps;
    // The order of the text is kept, and blanks around a number do no harm: "1, 2,x,5" gives 1, 2
    // and 5. An empty text gives one empty token, which is skipped, so the list is empty.
    for (const QString& token : ScaleSteps().split(u',')) {
        bool ok = false;
        const qint64 step = token.trimmed().toLongLong(&ok);
        if (ok)
            steps << step;
    }
    return steps;
}

double TKClass_SitePlanParams::CalcScaleFromExtent(double AMaxY, double AMinY, double AMaxX, double AMinX) const
{
    using namespace TK_SitePlanParams_impl;
    const double f = CoordFactor();
    const double sx = CalcRoundedMapScale(PaperWidth(), f * (AMaxX - AMinX));
    const double sy = CalcRoundedMapScale(PaperHeight(), f * (AMaxY - AMinY));
    // The larger of the two scales is taken so that the frame fits the paper in both directions.
    const double scale = qMax(RoundHalfEvenReal(sx), RoundHalfEvenReal(sy));
    if (ScaleSteps().isEmpty() || !(scale < kScaleStepLimit))
        return scale;
    const QList<qint64> steps = ScaleStepValues();
    if (steps.isEmpty())
        return scale;
    // Tries the steps times 1, 10, 100 and so on, and takes the first product that reaches the
    // scale. With "1,2,5" a scale of 13400 gives 20000, as 5000 and 10000 are too small. The steps
    // are tried in the order written: "5,2,1" would give 50000 for the same scale, so they should
    // ascend. Steps of 0 or below never reach a positive scale, and with no match the scale is
    // returned unchanged.
    for (double t = 1.0; t <= kScaleStepLimit; t *= 10.0)
        for (const qint64 step : steps)
            if (t * double(step) >= scale)
                return t * double(step);
    return scale;
}

void TKClass_SitePlanParams::CalcFinalValues()
{
    if (AutoLimits() && SizeOnPaper() && PaperWidth() > 0 && PaperHeight() > 0) {
        // The overview's start point keeps the frame as it is.
        if (QVStartSetting)
            return;
        // A failed fit may leave a half-tried frame behind; the plain case below rewrites all four
        // values from the limits.
        if (CalcGridFitValues())
            return;
    }
    CalcPlainFinalValues();
}

void TKClass_SitePlanParams::CalcPlainFinalValues()
{
    using namespace TK_SitePlanParams_impl;
    // Cleared so that SetQVCMapScale centres on this frame and not on an older grid fit, whose
    // values stay in the Fit fields.
    FinalValuesFited = false;
    const double step = RoundStep();
    if (RoundCorners() && step > 0.0) {
        // Outward to whole steps, so that no object at a negative or fractional limit falls
        // outside the plan.
        FinalMinR = FloorToStep(MinX(), step);
        FinalMaxR = CeilToStep(MaxX(), step);
        FinalMinH = FloorToStep(MinY(), step);
        FinalMaxH = CeilToStep(MaxY(), step);
        return;
    }
    FinalMinR = MinX();
    FinalMaxR = MaxX();
    FinalMinH = MinY();
    FinalMaxH = MaxY();
}

bool TKClass_SitePlanParams::FitToGrid(double CellSize, qint32 DivisionsX, qint32 DivisionsY, double& Step)
{
    using namespace TK_SitePlanParams_impl;
    // A scale set by the overview must survive the fit, so it is recomputed only without one.
    if (!QVScaleSetting)
        SetScale(CalcScaleFromExtent(FinalMaxH, FinalMinH, FinalMaxR, FinalMinR));
    // At scale 1, 10000 paper units make one world unit: a cell of 100 paper units at scale 50000
    // is a step of 500.
    Step = Scale() * CellSize / 10000.0;
    if (!std::isfinite(Step) || Step <= 0.0)
        return false;
    // The lower edges snap down to a step and the upper ones follow from the cell count, so
    // snapping can push the upper edge below the limit. With a step of 500 and 10 cells, limits
    // 300 to 5200 give a frame of 0 to 5000, which misses 5200, and the result is false.
    FinalMinR = FloorToStep(FinalMinR, Step);
    FinalMaxR = FinalMinR + DivisionsX * Step;
    FinalMinH = FloorToStep(FinalMinH, Step);
    FinalMaxH = FinalMinH + DivisionsY * Step;
    return FinalMinR <= MinX() && FinalMaxR >= MaxX() && FinalMinH <= MinY() && FinalMaxH >= MaxY();
}

bool TKClass_SitePlanParams::CalcGridFitValues()
{
    using namespace TK_SitePlanParams_impl;
    ISitePlanOwner* plan = FindSitePlanOwner(this);
    const TKClass_SitePlanScenes* scenes = plan ? plan->SitePlanScenes() : nullptr;
    // A positive count implies that a plan was found, which is why plan is used further down
    // without another test.
    const qint32 n = scenes ? scenes->MinGridStepCount() : 0;
    if (n <= 0)
        return false;
    const double w = PaperWidth();
    const double h = PaperHeight();
    const double cell = qMin(w, h) / n;
    if (!(cell > 0.0))
        return false;
    // Cells are square: the shorter side of the paper takes n of them and the longer side as many
    // as its length allows, rounded. Paper of 1000 x 1500 with n = 10 has cells of 100, 10 across
    // and 15 up.
    qint32 nx = n;
    qint32 ny = n;
    if (w < h)
        ny = qint32(RoundHalfEven(n * h / w));
    else if (h < w)
        nx = qint32(RoundHalfEven(n * w / h));

    double step = 0.0;
    if (QVScaleSetting) {
        // One fitting step at the overview's scale, not centred.
        FitToGrid(cell, nx, ny, step);
        return true;
    }
    FinalMinR = MinX();
    FinalMaxR = MaxX();
    FinalMinH = MinY();
    FinalMaxH = MaxY();
    bool fitted = false;
    // The first pass tries the bare limits; each failure widens the frame for the next pass, until
    // one covers the limits or the factor reaches the cap.
    for (double k = kWideningStart; k < GridFitWideningCap; k += kWideningIncrement) {
        if (FitToGrid(cell, nx, ny, step)) {
            fitted = true;
            break;
        }
        // The widening is measured from the limits each time, not from the last attempt, so it
        // grows evenly. For limits 300 to 5200 and 10 cells, a factor of 1.1 adds 539 on each
        // side.
        const double wideX = k * (MaxX() - MinX()) / nx;
        const double wideY = k * (MaxY() - MinY()) / ny;
        FinalMinR = MinX() - wideX;
        FinalMaxR = MaxX() + wideX;
        FinalMinH = MinY() - wideY;
        FinalMaxH = MaxY() + wideY;
    }
    if (!fitted)
        return false;
    // The snapped frame has its spare cells mostly at the top and right, so half of them, in whole
    // steps, are moved to the other side. For a frame of -1000 to 9000, an upper limit of 5200 and
    // a step of 1000, three steps are spare and one is moved, giving -2000 to 8000. Whole steps
    // keep the edges on the grid, and the upper edge stays above the limit.
    if (plan->SitePlanHasObjects()) {
        const double shiftY = std::floor(StepsAbove(FinalMaxH, MaxY(), step) / 2.0) * step;
        FinalMinH -= shiftY;
        FinalMaxH -= shiftY;
        const double shiftX = std::floor(StepsAbove(FinalMaxR, MaxX(), step) / 2.0) * step;
        FinalMinR -= shiftX;
        FinalMaxR -= shiftX;
    }
    FitFinalMinR = FinalMinR;
    FitFinalMaxR = FinalMaxR;
    FitFinalMinH = FinalMinH;
    FitFinalMaxH = FinalMaxH;
    FitStepWide = step;
    FinalValuesFited = true;
    // Called last, so that the plan can read a complete fit. FrameChanged runs CalcFinalValues
    // twice, so one change can bring this call twice.
    plan->QView_ParametersChanged();
    return true;
}

bool TKClass_SitePlanParams::SetQVCMapScale(double Value)
{
    // Written this way round so that NaN is refused too.
    if (!(Value > 0.0))
        return false;
    SetScale(Value);
    QVScaleSetting = true;
    // A new scale drops an earlier start point, which would otherwise freeze the frame in
    // CalcFinalValues.
    QVStartSetting = false;
    if (SizeOnPaper()) {
        // The centre comes from the last grid fit where there is one, because the final frame is
        // snapped down after each scale change and would drift. With a paper width of 1000 and a
        // scale of 50000 the half width is 2500, so a centre of 3000 gives 500 to 5500.
        const double centerX = FinalValuesFited ? (FitFinalMinR + FitFinalMaxR) / 2.0 : (FinalMinR + FinalMaxR) / 2.0;
        const double centerY = FinalValuesFited ? (FitFinalMinH + FitFinalMaxH) / 2.0 : (FinalMinH + FinalMaxH) / 2.0;
        const double halfWidth = PaperWidth() * Value / 10000.0 / 2.0;
        const double halfHeight = PaperHeight() * Value / 10000.0 / 2.0;
        FinalMinR = centerX - halfWidth;
        FinalMaxR = centerX + halfWidth;
        FinalMinH = centerY - halfHeight;
        FinalMaxH = centerY + halfHeight;
    }
    return true;
}

void TKClass_SitePlanParams::SetQVCMapStart(double AMinY, double AMinX)
{
    QVStartSetting = true;
    // The size has to be read before the lower edges are overwritten. Note that Y comes before X
    // in the parameters.
    const double width = FinalMaxR - FinalMinR;
    const double height = FinalMaxH - FinalMinH;
    FinalMinR = AMinX;
    FinalMaxR = AMinX + width;
    FinalMinH = AMinY;
    FinalMaxH = AMinY + height;
}

QString TKClass_SitePlanParams::UserClassName() const
{
    using namespace TK_SitePlanParams_impl;
    return MessageText(kMsgScale) + QStringLiteral(" / ") + MessageText(kMsgPosition);
}

void TKClass_SitePlanParams::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

void TKClass_SitePlanParams::TreeViewUI_CreateChildNodes()
{
    if (SiteplanCalculationOptions)
        TreeViewUI_AddChildClass(SiteplanCalculationOptions.get());
}

// ---------------------------------------------------------------------------------------------
// TKClass_SiteplanCalculationOptions

TKClass_SitePlanParams* TKClass_SiteplanCalculationOptions::Params() const
{
    // Relies on the parent link that TKClass_SitePlanParams::InitRuntimeFields sets.
    return ObjectAs<TKClass_SitePlanParams>(ParentKolvex);
}

QString TKClass_SiteplanCalculationOptions::UserClassName() const
{
    return MessageText(TK_SitePlanParams_impl::kMsgProcessingOptions);
}

void TKClass_SiteplanCalculationOptions::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

// ---------------------------------------------------------------------------------------------
// TKClass_QVC_SiteplanScale

void TKClass_QVC_SiteplanScale::InitProperties()
{
    TKClass_QVC_Elementar::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropScale))
        SetScale(25000.0);
    InitProperty(ClassOf<TK_PropertyReal>(), PropMinX);
    InitProperty(ClassOf<TK_PropertyReal>(), PropMinY);
}

void TKClass_QVC_SiteplanScale::InitRuntimeFields()
{
    TKClass_QVC_Elementar::InitRuntimeFields();
    StateIndex = 0;
    StartStep = 0.0;
}

void TKClass_QVC_SiteplanScale::SetParams(double AStartStep, double AMinY, double AMinX, double AScale)
{
    // A plain field and not a property, unlike the other three values, so InitRuntimeFields resets
    // it to 0. Y comes before X here as well.
    StartStep = AStartStep;
    SetMinY(AMinY);
    SetMinX(AMinX);
    SetScale(AScale);
}

QString TKClass_QVC_SiteplanScale::UserClassName() const
{
    return MessageText(TK_SitePlanParams_impl::kMsgScale);
}
