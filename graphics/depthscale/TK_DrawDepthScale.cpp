// STORED FORMAT: the depth-scale element. A change needs a round-trip test.
#include "graphics/depthscale/TK_DrawDepthScale.h"

#include "core/legacy/KL3_ElementKinds.h"
#include "core/messages/MessageText.h"
#include "core/util/FloatText.h"
#include "core/util/GeometryUtils.h"
#include "core/util/NumberUtils.h"
#include "graphics/depthscale/TK_DepthScale.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/primitives/TK_Axis.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace TK_DrawDepthScale_impl {
namespace {

constexpr quint16 kMsgDepthScale = 1214;
constexpr qint32 kHelpElement = 39;
constexpr qint32 kHelpPlacement = 61;

// Label lengths in characters: at most two are sized as four, more than 30 as 30.
constexpr qint32 kShortLabel = 2;
constexpr qint32 kShortLabelSize = 4;
constexpr qint32 kLongestLabel = 30;
// The gap between the labels and the rectangle column or the line.
constexpr qint32 kLabelGap = 20;
constexpr qint32 kHelpTickDefault = 15;
// Tick lengths are stored in a byte.
constexpr qint32 kMaxTickLength = 255;
// Alignment words of the labels: bottom-left and bottom-right.
constexpr quint16 kAlignBottomLeft = 8;
constexpr quint16 kAlignBottomRight = 10;

// Round: the nearest integer, halves to even, inside the 32-bit range.
qint32 roundCoord(double value)
{
    // Clamping to half the 32-bit range, not the full range, leaves headroom, so that adding the
    // result to an ordinary paper coordinate, as DivisionY does, cannot overflow.
    const qint64 rounded = RoundHalfEven(value);
    return qint32(std::clamp<qint64>(rounded, std::numeric_limits<qint32>::min() / 2,
                                      std::numeric_limits<qint32>::max() / 2));
}

// Trunc: toward zero, inside the 32-bit range.
qint32 truncDivision(double value)
{
    // The same half-range limit keeps the later "- 2", "+ 2" and "+ MaxDivisions" of CalcParams
    // from overflowing when a tiny step gives a huge quotient.
    const qint64 truncated = TruncTowardZero(value);
    return qint32(std::clamp<qint64>(truncated, std::numeric_limits<qint32>::min() / 2,
                                      std::numeric_limits<qint32>::max() / 2));
}

} // namespace
} // namespace TK_DrawDepthScale_impl

using namespace TK_DrawDepthScale_impl;

// ---- Schema ----

void TKClass_DrawDepthScale::InitProperties()
{
    // The base registers its own properties first. The ids used below are part of the stored
    // format, so they must keep their values.
    TKClass_GraphicElementar::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
    InitKolvexClass(ClassOf<TKClass_DepthScale>(), ObjDepthScale, 2);
}

void TKClass_DrawDepthScale::InitRuntimeFields()
{
    // UsedStep, UsedFactor and OutScale start at 1 and not at 0 because the division methods
    // divide by the scale and the factor, even before the first CalcParams.
    TKClass_GraphicElementar::InitRuntimeFields();
    ATextHigh = 0;
    BegM = 0;
    EndM = 0;
    UsedStep = 1;
    UsedFactor = 1;
    StartNN = 0;
    RoundToRange = 0;
    NNHoehe = 0;
    OutScale = 1;
}

void TKClass_DrawDepthScale::AfterInitProperties()
{
    TKClass_GraphicElementar::AfterInitProperties();
    if (TKClass_GraphicBasic* basic = Basic())
        basic->SetIdent(KLOT_EMSkala);
}

void TKClass_DrawDepthScale::InitHelpClassID()
{
    FHelpClassID = kHelpElement;
    SetSubObjectHelpClassID(Basic(), kHelpPlacement);
}

TKClass_DepthScale* TKClass_DrawDepthScale::DrawParam() const
{
    return GetObjectAs<TKClass_DepthScale>(ObjDepthScale);
}

QString TKClass_DrawDepthScale::UserClassName() const
{
    const TKClass_GraphicBasic* basic = Basic();
    const QString name = basic ? basic->ElementName() : QString();
    return name.isEmpty() ? MessageText(kMsgDepthScale) : name;
}

QString TKClass_DrawDepthScale::GetObjName() { return MessageText(kMsgDepthScale); }

TK_Kolvex* TKClass_DrawDepthScale::TreeViewUI_DefaultClass()
{
    const TKClass_DepthScale* params = DrawParam();
    return params ? params->Axis() : nullptr;
}

void TKClass_DrawDepthScale::CheckStyle()
{
    RemoveStyle(TKClass_GraphicBasic::gsb_MoveV | TKClass_GraphicBasic::gsb_ScaleV);
}

bool TKClass_DrawDepthScale::GetMinElWide(qint32 UserWidth, qint32& Width, double& TopDepth, double& BottomDepth)
{
    // -1 gives 200, 30 is raised to 50, and 120 stays 120.
    Width = std::max(UserWidth == -1 ? DefaultScaleWide : UserWidth, MinScaleWide);
    TopDepth = 0;
    BottomDepth = 0;
    return true;
}

// ---- The divisions ----

qint32 TKClass_DrawDepthScale::RectangleColumn() const
{
    const TKClass_DepthScale* params = DrawParam();
    const TKClass_DepthScaleGraphic* graphic = params ? params->Graphic() : nullptr;
    // The 0 for a plain line lets callers add or subtract the column width without asking for the
    // draw type; DrawToDevice also takes it as "no column".
    return graphic && graphic->DrawType() == dsdt_rectangles ? graphic->RectangleWidth() : 0;
}

// Works in place: begin, end and offset are inputs and results, so a caller must pass fresh values
// for each page. It also overwrites the run-time fields that DivisionValue, DivisionText and
// DivisionY read, so those three belong to the page of the latest call. Without an axis or a
// placement it returns true and leaves the fields as they were.
bool TKClass_DrawDepthScale::CalcParams(double& TBeg, double& TEnd, qint32& YPosMaster)
{
    const TKClass_DepthScale* params = DrawParam();
    const TKClass_DepthScaleAxis* axis = params ? params->Axis() : nullptr;
    const TKClass_GraphicBasic* basic = Basic();
    if (!axis || !basic)
        return true;
    // The scale is a divisor below and in DivisionY. The negated comparison also catches NaN,
    // which "OutScale <= 0" would let through; factor and step are guarded in the same way.
    OutScale = GetOutScaleFromFrame();
    if (!(OutScale > 0))
        OutScale = 1;
    const double S = OutScale;
    NNHoehe = GetOverAllNNHoehe();

    // The order decides: an angle already applied in the graphic gives factor 1 whatever the axis
    // says, then comes the factor from the frame, and the axis's own factor is used only when
    // neither applies.
    if (UseAngleInGraphic())
        UsedFactor = 1;
    else if (axis->UseObjectAngle())
        UsedFactor = GetAngleFactorFromFrame();
    else
        UsedFactor = axis->Factor();
    if (!(UsedFactor > 0))
        UsedFactor = 1;

    TKClass_GraphicElementar* master = GetMasterElementFromGroup();
    // The length in metres comes from the master's page; the element's own height times the scale
    // stands in when there is no master. It is turned into label units before the step is chosen
    // from the number of divisions.
    const double pageLength = master ? master->GetPageMeter() : basic->YWide() * S;
    RoundToRange = 0;
    if (axis->UseAnzahlHaupt())
        NiceAxisStep(axis->AnzahlHaupt(), UsedStep, RoundToRange, 0.0, pageLength * UsedFactor);
    else
        UsedStep = axis->Step();
    if (!(UsedStep > 0))
        UsedStep = 1;

    const TDepthScaleDirection direction = axis->Direction();
    // Division 0 of an elevation scale is a multiple of the step, so labels are round numbers.
    // Elevation 123.4 with step 5 gives trunc(24.68) * 5 = 120, and division 1 is then 115.
    StartNN = direction == dsc_absolute ? double(TruncTowardZero(NNHoehe / UsedStep)) * UsedStep : 0.0;

    bool outside = false;
    if (!axis->UserRange()) {
        // A range that begins above the top is cut at depth 0, and the offset grows by the part
        // removed so that the rest keeps its place: from -2 m at 0.01 m per unit, the offset moves
        // down by 200 units.
        if (TBeg < 0 && axis->StartByNull()) {
            YPosMaster += roundCoord(std::fabs(TBeg) / S);
            TBeg = 0;
        }
    } else {
        // The depths at the element's upper and lower edge, because a user range may reach beyond
        // the master's range as far as the element does. With S 0.01, range 10 to 30, offset 100
        // and height 2500, top is 10 - 1 = 9 and bottom is 30 + 0.01 * (2500 - 100 - 2000) = 34.
        const double top = TBeg - S * YPosMaster;
        const double bottom = TEnd + S * (basic->YWide() - YPosMaster - roundCoord((TEnd - TBeg) / S));
        double from = axis->RangeFrom();
        double to = axis->RangeTo();
        // Heights and elevations are turned into values that grow downwards, like the depths they
        // are compared with. For elevations the range must run from high to low: at elevation 100,
        // 95 to 80 becomes 5 to 20.
        if (direction == dsc_up) {
            from = -from;
            to = -to;
        } else if (direction == dsc_absolute) {
            from = NNHoehe - from;
            to = NNHoehe - to;
        }
        // A range that only touches an edge counts as outside. TBeg, TEnd and the offset then stay
        // unchanged.
        if (top >= to || bottom <= from) {
            outside = true;
        } else {
            const double oldBegin = TBeg;
            TBeg = std::max(top, from);
            TEnd = std::min(to, bottom);
            // The offset follows the new begin in both directions; it shrinks when the user range
            // starts above the master's range.
            YPosMaster += roundCoord((TBeg - oldBegin) / S);
        }
    }
    // The two extra divisions at each end make up for truncation toward zero and for the absolute
    // start, which can lie almost a step away from the elevation. They also supply the partly
    // visible intervals at the ends; DrawToDevice clips what falls outside.
    BegM = truncDivision(TBeg * UsedFactor / UsedStep) - 2;
    EndM = truncDivision(TEnd * UsedFactor / UsedStep) + 2;
    // Bounds the loops over the divisions when the step is very small for the range.
    EndM = std::min(EndM, BegM + MaxDivisions);
    return outside;
}

double TKClass_DrawDepthScale::DivisionValue(qint32 M) const
{
    const TKClass_DepthScale* params = DrawParam();
    const TKClass_DepthScaleAxis* axis = params ? params->Axis() : nullptr;
    // With a division count the product is rounded to the decimals of the step, which removes
    // binary residue: for RoundToRange -1, 3 * 0.1 becomes 0.3 and not 0.30000000000000004.
    double value = M * UsedStep;
    if (axis && axis->UseAnzahlHaupt())
        value = RoundToDecimals(value, -RoundToRange);
    return axis && axis->Direction() == dsc_absolute ? StartNN - value : value;
}

QString TKClass_DrawDepthScale::DivisionText(qint32 M) const
{
    const TKClass_DepthScale* params = DrawParam();
    const quint8 decimals = params && params->Text() ? params->Text()->AnzKomma() : 0;
    const double value = DivisionValue(M);
    if (!params || !params->Axis() || params->Axis()->Direction() != dsc_up)
        return FloatToStrFixedLocal(value, decimals);
    // A height: the depth with "-" in front, also at 0; above the top the height itself.
    const QString magnitude = FloatToStrFixedLocal(std::fabs(value), decimals);
    return value < 0 ? magnitude : QStringLiteral("-") + magnitude;
}

qint32 TKClass_DrawDepthScale::DivisionY(qint32 M, qint32 Top, double TBeg) const
{
    const TKClass_DepthScale* params = DrawParam();
    const bool absolute = params && params->Axis() && params->Axis()->Direction() == dsc_absolute;
    const double value = DivisionValue(M);
    // An elevation is turned back into a distance below the object's elevation, so y grows with M
    // in all directions. Elevation 123.4, step 5 and M 1 give value 115 and distance 8.4.
    const double labelDepth = absolute ? NNHoehe - value : value;
    // Dividing by the factor leads from label units back to depth, dividing by the scale to paper
    // units. Factor 0.5, S 0.01, TBeg 4 and value 10 give (10 - 2) / 0.005 = 1600 units below Top.
    return Top + roundCoord((labelDepth - TBeg * UsedFactor) / (UsedFactor * OutScale));
}

// ---- Calculation ----

void TKClass_DrawDepthScale::SetScaleWidth(qint32 Width)
{
    TKClass_GraphicBasic* basic = Basic();
    if (!basic || Width == basic->XWide())
        return;
    const TKClass_DepthScale* params = DrawParam();
    // The position must change before the width, since it is worked out from the old width. XPos
    // 100 and width 200 with a new width of 260 give XPos 40; the right edge stays at 300.
    if (params && params->Text() && params->Text()->TickOrientation() == dsto_left)
        basic->SetXPos(basic->XPos() + basic->XWide() - Width);
    basic->SetXWide(Width);
}

void TKClass_DrawDepthScale::CalcDraw(TKolvexDC& CalcDC)
{
    AddRectToUpdNew(ScreenRefreshRectangle);
    // Cleared first, so each early exit and error branch leaves the element marked as not
    // calculated, and DrawToDevice then draws at most the placeholder.
    CalcOK = false;
    CalcError = 0;
    TKClass_GraphicBasic* basic = Basic();
    TKClass_DepthScale* params = DrawParam();
    if (!basic || !params || !params->Axis() || !params->Text() || !params->Graphic()) {
        TKClass_GraphicElementar::CalcDraw(CalcDC);
        return;
    }
    const qint32 R = RectangleColumn();
    TKClass_GraphicElementar* master = GetMasterElementFromGroup();
    // The checks build on each other: the master's pages are read only once it exists, is another
    // element and has been calculated itself.
    if (!master || master == this) {
        CalcError = 10;
    } else if (!master->CalcOK) {
        CalcError = 1;
    } else if (params->Axis()->Direction() == dsc_absolute && GetFirstNNHoehe() == UnknownElevation) {
        CalcError = 11;
    } else {
        qint32 longest = 0;
        const qint32 masterTop = master->Basic() ? master->Basic()->YPos() - basic->YPos() : 0;
        // The element has one width for all pages, so labels of each page count. Those of the
        // extra divisions at the ends count too, although they may not be drawn.
        for (qint32 page = 1; page <= master->GetPageC(); ++page) {
            double begin = master->GetPageBeg(page);
            double end = master->GetPageEnd(page);
            qint32 top = masterTop;
            if (CalcParams(begin, end, top))
                continue;
            for (qint32 M = BegM; M <= EndM; ++M)
                longest = std::max(longest, qint32(DivisionText(M).size()));
        }
        if (longest <= kShortLabel)
            longest = kShortLabelSize;
        longest = std::min(longest, kLongestLabel);
        qint32 width = 0;
        ATextHigh = 0;
        if (const TKClass_Font* font = params->Text()->Schriftart()) {
            // The text is measured on a page system built from the frame's page size and not on
            // CalcDC. A row of eights stands for the longest label. Without a font, width and
            // ATextHigh stay 0.
            const TWO_System page = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
            font->GetTextExtend(page, QString(longest, u'8'), width, ATextHigh);
        }
        SetScaleWidth(width + R + kLabelGap);
        CalcOK = true;
    }
    CalcWorldCoord();
    TKClass_DepthScaleGraphic* graphic = params->Graphic();
    TKClass_TickLine* mainTick = graphic->MainTick();
    TKClass_TickLine* helpTick = graphic->HelpTick();
    // An automatic main tick spans the width left beside the rectangle column. The limit matters
    // because the length is later cast to a byte, where 256 would become 0.
    if (mainTick)
        mainTick->DefaultLength = std::clamp(basic->XWide() - R, 0, kMaxTickLength);
    if (helpTick)
        helpTick->DefaultLength = kHelpTickDefault;
    for (TKClass_TickLine* tick : {mainTick, helpTick}) {
        if (!tick)
            continue;
        // An automatic length follows the width, whereas a fixed length can widen the element:
        // column 10 and tick 250 turn a width of 200 into 260. This also runs after a calculation
        // error.
        if (tick->AutoLength())
            tick->SetTickLength(quint8(tick->DefaultLength));
        else if (basic->XWide() < R + tick->TickLength())
            SetScaleWidth(R + tick->TickLength());
    }
    TKClass_GraphicElementar::CalcDraw(CalcDC);
}

// ---- Drawing ----

bool TKClass_DrawDepthScale::ErrorFrameColor(quint32& Color)
{
    // Tested before the section layer, so an element without a frame object gets its placeholder
    // there too. Color is written only when the result is true.
    if (!GetLoadedFrameObject()) {
        Color = ErrorNoObject;
        return true;
    }
    if (ElementInSectionLayer())
        return false;
    Color = ErrorNoData;
    return true;
}

void TKClass_DrawDepthScale::DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                          const TKL_DrawOptions& DrawOptions, const TWO_System& World)
{
    // Needs a device: a call that only exports gets no placeholder.
    const auto placeholder = [&] {
        if (quint32 color = 0; DC && DrawOptionsShowNoData(DrawOptions) && ErrorFrameColor(color))
            DrawErrorFaks(*DC, World, color);
    };
    TKClass_GraphicBasic* basic = Basic();
    TKClass_DepthScale* params = DrawParam();
    TKClass_GraphicGroup* group = INFO_GetGraphicGroup();
    TKClass_GraphicElementar* master = GetMasterElementFromGroup();
    if (!CalcOK || !basic || !params || !group || !master || master == this) {
        placeholder();
        return;
    }
    const TKClass_DepthScaleAxis* axis = params->Axis();
    const TKClass_DepthScaleText* labels = params->Text();
    const TKClass_DepthScaleGraphic* graphic = params->Graphic();
    TKClass_Line* axisLine = graphic ? graphic->AxisLine() : nullptr;
    const TKClass_TickLine* mainTick = graphic ? graphic->MainTick() : nullptr;
    const TKClass_TickLine* helpTick = graphic ? graphic->HelpTick() : nullptr;
    const qint32 page = GetGraphActPage();
    if (!axis || !labels || !axisLine || !mainTick || !helpTick || master->GetPageC() < page) {
        placeholder();
        return;
    }
    const double maxDepth = master->GetMaxTiefe();
    double begin = 0;
    double end = 0;
    qint32 offset = 0;
    group->GetMaxPageBegEndT(page, begin, end, offset);
    // CalcParams is run again because its fields still hold the last page measured by CalcDraw. It
    // also adjusts begin, end and offset, so the coordinates below must be derived after it.
    if (begin > end || CalcParams(begin, end, offset)) {
        placeholder();
        return;
    }
    TKClass_GrfExpGroup* exportGroup = ExportGroup ? CheckExportBlock(ExportGroup, QString()) : nullptr;
    const quint8 layer = basic->Layer();
    const double S = OutScale;
    TKOwned<TKClass_DrawText> text = TK_Kolvex::CreateRoot<TKClass_DrawText>();
    text->PrepareSimpleText(this, layer, labels->Schriftart());
    text->BuildExpGroup = false;
    TKOwned<TKClass_SignOutLine> fill = TK_Kolvex::CreateRoot<TKClass_SignOutLine>();
    // Fill and outline both come from the scale line, so changing that line's style changes the
    // rectangles with it.
    fill->SetSolidSingleColor(axisLine->Color());
    fill->OutLine()->AssignClass(axisLine);

    const bool left = labels->TickOrientation() == dsto_left;
    const qint32 R = RectangleColumn();
    const qint32 top = basic->YPos() + offset;
    const qint32 bottom = top + roundCoord((end - begin) / S);
    // E is the scale line and inner the far side of the rectangle column. Main ticks run from E
    // across the column, help ticks start at inner. With dsto_left, XPos 100, width 200, column 10
    // and tick 50: E 300, inner 290, V 250.
    const qint32 E = left ? basic->XPos() + basic->XWide() : basic->XPos();
    const qint32 inner = left ? E - R : E + R;
    const qint32 U = E;
    const qint32 V = left ? E - mainTick->TickLength() : E + mainTick->TickLength();
    const auto line = [&](const TKClass_Line* Line, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2) {
        if (Line)
            Line->DrawWorld(DC, exportGroup, World, layer, X1, Y1, X2, Y2);
    };
    line(axisLine, E, top, E, bottom);

    const qint32 helpTicks = axis->AnzahlTeil();
    // Paper distance between help ticks, kept as a fraction: step 1 at S 0.01 and factor 1 with 4
    // help ticks gives 100 / 5 = 20. Rounding H * i for each tick keeps rounding errors from
    // adding up.
    const double H = UsedStep / (S * UsedFactor) / (helpTicks + 1);
    const qint32 helpLength = helpTick->TickLength();
    // Each pass handles the interval from division M - 1 to M, then the main tick and label of M
    // itself.
    for (qint32 M = BegM; M <= EndM; ++M) {
        const qint32 y1 = DivisionY(M - 1, top, begin);
        const qint32 y2 = DivisionY(M, top, begin);
        if (R > 0 && y2 > top && y1 < bottom) {
            const qint32 from = std::max(y1, top);
            const qint32 to = std::min(y2, bottom);
            // Compared with 0 and not with 1 because the remainder of a negative odd M is -1.
            // Parity belongs to the division number, so the pattern does not restart on each page.
            // Even intervals get only their inner edge.
            if (M % 2 != 0)
                fill->DrawRectangle(DC, exportGroup, World, layer, std::min(E, inner), from, std::max(E, inner), to,
                                    true);
            else
                line(axisLine, inner, from, inner, to);
        }
        if (helpTicks > 0 && helpLength > 0) {
            for (qint32 i = 1; i <= helpTicks; ++i) {
                const qint32 y = y1 + roundCoord(H * i);
                if (y >= top && y <= bottom)
                    line(helpTick->Line(), inner, y, left ? inner - helpLength : inner + helpLength, y);
            }
        }
        // Comes after the column and the help ticks, because the interval that crosses the bottom
        // still needs them although its closing division lies outside.
        if (y2 < top || y2 > bottom)
            continue;
        if (U != V)
            line(mainTick->Line(), U, y2, V, y2);
        // Labels stand on their tick. Where there is less than a label height below the top, the
        // label hangs under the tick: 10 units of room and height 30 give y2 + 30.
        const qint32 y = y2 - top < ATextHigh ? y2 + ATextHigh : y2;
        if (left)
            text->AlignedTextOut(DC, exportGroup, World, DrawOptions, kAlignBottomRight, false,
                                 basic->XPos() + basic->XWide() - R - kLabelGap, y, DivisionText(M), false);
        else
            text->AlignedTextOut(DC, exportGroup, World, DrawOptions, kAlignBottomLeft, false,
                                 basic->XPos() + R + kLabelGap, y, DivisionText(M), false);
    }
    // Closes the scale at the master's greatest depth with an unlabelled tick, even between two
    // divisions. A range that ends earlier, for example at a user limit, gets none.
    if (SameRealValue(end, maxDepth) && U != V) {
        const qint32 y = top + roundCoord((maxDepth - begin) / S);
        line(mainTick->Line(), U, y, V, y);
    }
}

void TKClass_DrawDepthScale::DrawFaks(TKolvexDC& DC, qint32 Mode, qint32 ByX, qint32 ByY, qint32 Corner,
                                      const TWO_System& World)
{
    const TKClass_GraphicBasic* basic = Basic();
    if (Corner != 0 || !basic) {
        TKClass_GraphicElementar::DrawFaks(DC, Mode, ByX, ByY, Corner, World);
        return;
    }
    // ByX and ByY only shift the outline; the stored placement is not touched.
    const qint32 x = basic->XPos() + ByX;
    const qint32 y = basic->YPos() + ByY;
    const qint32 right = x + basic->XWide();
    const qint32 bottom = y + basic->YWide();
    const qint32 middle = y + basic->YWide() / 2;
    World.Line(DC, x, y, x, bottom);
    World.Line(DC, x, y, right, y);
    World.Line(DC, x, bottom, right, bottom);
    World.Line(DC, x, middle, right, middle);
}
