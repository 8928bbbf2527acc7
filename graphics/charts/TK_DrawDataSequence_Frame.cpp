/*
 * Draws one page of a data-sequence element: background, axes, grid, captions and series.
 * DrawDataSequencePage works out the depth range and shared geometry, packs them into a TFrmPage
 * and starts one common track, or one track per series when they stand side by side. A track picks
 * its axis, then mixes calls to DrawRahmen for ticks, labels and grid with calls to DrawGraphic
 * for the series, in an order the layout options choose. Widths and margins come from the
 * element's calculation, which has to run first. An axis can serve several series, so
 * CalcGraphicParams is repeated before it is used.
 */
#include "graphics/charts/TK_DrawDataSequence_Frame.h"

#include "core/util/FloatText.h"
#include "core/util/GeometryUtils.h"
#include "core/util/NumberUtils.h"
#include "core/util/ValueFormats.h"
#include "graphics/charts/TK_DataSeq.h"
#include "graphics/charts/TK_DataSeqAxes.h"
#include "graphics/charts/TK_DataSeqGraphic.h"
#include "graphics/charts/TK_DataSeqLayout.h"
#include "graphics/charts/TK_DataSeqSerie.h"
#include "graphics/charts/TK_DataSeqSeries.h"
#include "graphics/charts/TK_DrawDataSequence.h"
#include "graphics/charts/TK_DrawDataSequence_Series.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/TK_Axis.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/World.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace TK_DrawDataSequence_Frame_impl {
namespace {

// Rounds halves to even, so 2.5 gives 2 and 3.5 gives 4, and clamps to the coordinate limit before
// the cast to qint32 could overflow. The negated comparison also catches NaN, which ends at the
// lower limit.
qint32 frmRound(double Value)
{
    const double r = RoundHalfEvenReal(Value);
    if (!(r > -kDataSeqCoordinateLimit))
        return -kDataSeqCoordinateLimit;
    return r > kDataSeqCoordinateLimit ? kDataSeqCoordinateLimit : qint32(r);
}

// Zero and negative values count as 0 instead of putting minus infinity or NaN into a coordinate.
double frmLog10(double Value)
{
    return Value > 0 ? std::log10(Value) : 0.0;
}

qint32 frmTickLength(const TKClass_TickLine* Tick)
{
    return Tick ? Tick->TickLength() : 0;
}

qint32 frmLargerTick(const TKClass_Axis* Axis)
{
    return Axis ? std::max(frmTickLength(Axis->GetMainTick()), frmTickLength(Axis->GetHelpTick())) : 0;
}

const TKClass_Axis* frmTopLeft(const TKClass_AxisGraphic* Graphic)
{
    return Graphic ? Graphic->GetTopLeft() : nullptr;
}

const TKClass_Axis* frmBottomRight(const TKClass_AxisGraphic* Graphic)
{
    return Graphic ? Graphic->GetBottomRight() : nullptr;
}

// A tick of an axis: its line from (X1, Y1) to (X2, Y2).
void frmLine(const TKClass_Line* Line, TKolvexDC* DC, TKClass_GrfExpGroup* Group, const TWO_System& World,
             quint8 Layer, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2)
{
    if (Line && (X1 != X2 || Y1 != Y2))
        Line->DrawWorld(DC, Group, World, Layer, X1, Y1, X2, Y2);
}

const TKClass_Line* frmTickLine(const TKClass_Axis* Axis, bool Main)
{
    if (!Axis)
        return nullptr;
    const TKClass_TickLine* tick = Main ? Axis->GetMainTick() : Axis->GetHelpTick();
    return tick ? tick->Line() : nullptr;
}

qint32 frmTick(const TKClass_Axis* Axis, bool Main)
{
    return Axis ? frmTickLength(Main ? Axis->GetMainTick() : Axis->GetHelpTick()) : 0;
}

const TKClass_Line* frmGridLine(const TKClass_DataSeqGridLines* Lines, bool Main)
{
    return Lines ? (Main ? Lines->MainLine() : Lines->HelpLine()) : nullptr;
}

TKOwned<TKClass_DrawText> frmText(TKClass_DrawDataSequence& Element, quint8 Layer, const TKClass_Font* Font)
{
    TKOwned<TKClass_DrawText> text = TK_Kolvex::CreateRoot<TKClass_DrawText>();
    text->PrepareSimpleText(&Element, Layer, Font);
    text->BuildExpGroup = false;
    return text;
}

QString frmValueLabel(double Value, quint8 Decimals, bool CutDec, bool UseExponent)
{
    QString text = UseExponent ? FloatToExpTextLocal(Value) : FloatToStrFixedLocal(Value, Decimals);
    if (CutDec && !UseExponent)
        text = NormalizeDecimalText(text);
    return text;
}

} // namespace
} // namespace TK_DrawDataSequence_Frame_impl

// FrameParts picks the axes and what is drawn for them, ticks with labels or grid, so a track can
// call this several times and put curves in between. Mind the order of the plain doubles: PageEnd
// comes before PageBeg and MaxValue before MinValue, and a swap still compiles. Track is the value
// area without the column of single values.
void DrawRahmen(TKClass_DrawDataSequence& Element, const TWO_System& World, TKolvexDC* DC, quint8 FrameParts,
                qint32 MiniTableWide, double PageEnd, double PageBeg, double MaxValue, double MinValue,
                TKClass_ValueAxisParams& Axis, const TKRect& Track, const TKL_DrawOptions& DrawOptions,
                TKClass_GrfExpGroup* ExportGroup)
{
    namespace impl = TK_DrawDataSequence_Frame_impl;
    const TKClass_ScaleParams* scale = Element.GetGroupScaleProperties();
    const TKClass_DataSeq* params = Element.SOParams();
    const TKClass_GraphicBasic* basic = Element.Basic();
    if (!scale || !params || !basic)
        return;
    // Depth per drawing unit, a divisor below; 0 is replaced by 1.
    const double S = scale->GraphicOutScale() == 0 ? 1.0 : scale->GraphicOutScale();
    const quint8 layer = basic->Layer();
    const qint32 left = Track.Left;
    const qint32 top = Track.Top;
    const qint32 right = Track.Right;
    const qint32 bottom = Track.Bottom;
    // Left edge of the single-value column; the left depth ticks hang here, not at the value area.
    const qint32 xd = left - MiniTableWide;
    const bool ticks = FrameParts & dsfrpt_AxisTicks;
    const bool grid = FrameParts & dsfrpt_AxisGrid;
    const TKClass_DataSeqGrid* gitter = params->Layout() ? params->Layout()->Gitter() : nullptr;
    const TKClass_DataSeqGridLines* gridHor = gitter ? gitter->GridHor() : nullptr;
    const TKClass_DataSeqGridLines* gridVer = gitter ? gitter->GridVer() : nullptr;

    const TKClass_DepthAxis* depthAxis = params->TiefenAchse();
    const TKClass_DepthAxisParams* depthScale = depthAxis ? depthAxis->Skala() : nullptr;
    if ((FrameParts & dsfrpt_DepthAxis) && depthScale && depthScale->Step() > 0) {
        const TKClass_DepthAxisText* labels = depthAxis->Beschriftung();
        const TKClass_Axis* leftAxis = impl::frmTopLeft(depthAxis->Darstellung());
        const TKClass_Axis* rightAxis = impl::frmBottomRight(depthAxis->Darstellung());
        const qint32 TL = impl::frmLargerTick(leftAxis);
        const bool withText = ticks && labels && labels->DrawText();
        TKOwned<TKClass_DrawText> text;
        qint32 h = 0;
        if (withText) {
            text = impl::frmText(Element, layer, labels->Schriftart());
            qint32 w = 0;
            if (labels->Schriftart())
                labels->Schriftart()->GetTextExtend(World, QStringLiteral("8"), w, h);
        }
        // Converts depth to labelled depth. The object's angle counts here only if the graphic
        // does not already include it, and a factor of 0 or less falls back to 1 because f is a
        // divisor.
        double f = 1.0;
        if (!Element.UseAngleInGraphic() && labels && labels->UseObjectAngle())
            f = Element.GetAngleFactorFromFrame();
        if (f <= 0)
            f = 1.0;
        double s = depthScale->Step();
        qint32 digit = 0;
        // Replaces step and digit by ones that suit the wished number of main ticks, so the step
        // is tested again below.
        if (depthScale->UseAnzahlHaupt())
            NiceAxisStep(depthScale->AnzahlHaupt(), s, digit, 0.0, (PageEnd - PageBeg) * f);
        if (s > 0) {
            // Two steps of reserve at both ends; tickAt drops what falls outside. For a page from
            // 10 to 20 with step 5 and factor 1 the index runs from 0 to 6, and just 10, 15 and 20
            // are drawn. The reserve matters because absolute labels shift the ticks by part of a
            // step.
            const qint32 first = qint32(std::trunc(PageBeg * f / s)) - 2;
            const qint32 last = qint32(std::trunc(PageEnd * f / s)) + 2;
            const bool abs = labels && labels->AbsTiefe();
            double E = 0;
            if (abs) {
                double maxElevation = 0;
                if (Element.INFO_IsPartOfMFrame() && Element.MFrameUseElevation(maxElevation))
                    E = maxElevation;
                else if (Element.Series())
                    E = Element.Series()->FirstSeriesElevation();
            }
            // Absolute labels sit on round elevations, not on round depths. With E = 103.7 and
            // step 5, B is 100: index 0 is labelled 100 and lies at depth 3.7, index 1 is labelled
            // 95 and lies at 8.7.
            const double B = abs ? std::trunc(E / s) * s : 0.0;
            const qint32 teil = depthScale->AnzahlTeil();
            // Distance between help ticks in drawing units: step 5, f 1, S 0.01 and 4 help ticks
            // give 500 / 5 = 100.
            const double help = s / (f * S) / (teil + 1);
            auto value = [&](qint32 i) {
                // Multiplying by the index avoids adding up errors from tick to tick, and the
                // rounding removes what a fractional step leaves over.
                const double v = i * s;
                return depthScale->UseAnzahlHaupt() ? RoundToDecimals(v, -digit) : v;
            };
            auto offset = [&](double v) {
                return abs ? impl::frmRound((E - (B - v) - PageBeg * f) / (f * S))
                           : impl::frmRound((v - PageBeg * f) / (f * S));
            };
            auto tickAt = [&](qint32 y, bool main) {
                if (y < top || y > bottom)
                    return false;
                if (ticks) {
                    impl::frmLine(impl::frmTickLine(leftAxis, main), DC, ExportGroup, World, layer,
                                  xd - impl::frmTick(leftAxis, main), y, xd, y);
                    impl::frmLine(impl::frmTickLine(rightAxis, main), DC, ExportGroup, World, layer, right, y,
                                  right + impl::frmTick(rightAxis, main), y);
                }
                if (grid && y != top && y != bottom)
                    impl::frmLine(impl::frmGridLine(gridHor, main), DC, ExportGroup, World, layer, left, y, right, y);
                return true;
            };
            for (qint32 i = first; i <= last; ++i) {
                const double v = value(i);
                const qint32 yi = offset(v);
                const qint32 yPrev = offset(value(i - 1));
                // A label needs more than one text height of distance from the top edge, so a tick
                // right on the edge has none.
                if (tickAt(top + yi, true) && withText && yi > h)
                    text->AlignedTextOut(DC, ExportGroup, World, DrawOptions, 10, false, xd - TL - 10, top + yi,
                                         FloatToStrFixedLocal(abs ? B - v : v, labels->AnzKomma()), false);
                // Help ticks start at the previous main tick, so the pass for index i fills the
                // step before it. With yPrev 0 and help 100, four of them lie at 100, 200, 300 and
                // 400. Rounding the product keeps errors from piling up.
                for (qint32 k = 1; k <= teil; ++k)
                    tickAt(top + yPrev + impl::frmRound(help * k), false);
            }
        }
    }

    if (!(FrameParts & dsfrpt_ValueAxis))
        return;
    const TKClass_ValueAxis* valueAxis = params->ParameterAchse();
    const TKClass_ValueAxisText* labels = valueAxis ? valueAxis->Beschriftung() : nullptr;
    const TKClass_Axis* topAxis = impl::frmTopLeft(valueAxis ? valueAxis->Darstellung() : nullptr);
    const TKClass_Axis* bottomAxis = impl::frmBottomRight(valueAxis ? valueAxis->Darstellung() : nullptr);
    const qint32 TL = impl::frmLargerTick(topAxis);
    const bool withText = ticks && labels && labels->DrawText();
    TKOwned<TKClass_DrawText> text;
    if (withText)
        text = impl::frmText(Element, layer, labels->Schriftart());
    // A user range replaces the data range for ticks and labels, while GetOutHorScale is given the
    // data range and the track width.
    double minV = Axis.UserRange() ? Axis.UserVon() : MinValue;
    double maxV = Axis.UserRange() ? Axis.UserBis() : MaxValue;
    quint8 decimals = labels ? labels->AnzKomma() : 0;
    bool cutDec = labels && labels->CutDec();
    bool useExponent = labels && labels->UseExponent();
    if (labels && labels->SeparateAxisOnSeries()) {
        decimals = Axis.Decimals();
        cutDec = Axis.CutDec();
        useExponent = Axis.UseExponent();
    }
    // Value per drawing unit, on a logarithmic axis decades per unit. 0 becomes 1 because H
    // divides below.
    double H = Axis.GetOutHorScale(MinValue, MaxValue, right - left);
    if (H == 0)
        H = 1.0;
    const bool mirrored = Axis.Spiegel();
    const qint32 teil = Axis.AnzahlTeil();
    // d is the distance from the start of the scale; a mirrored axis counts it from the right
    // edge. With a track from 100 to 500, d = 50 lies at 150, or at 450 when mirrored.
    auto xAt = [&](qint32 d) { return mirrored ? right - d : left + d; };
    auto tickAt = [&](qint32 d, bool main, const QString& label) {
        const qint32 x = xAt(d);
        // The loops below may run past the range; surplus ticks end here, together with their grid
        // lines and labels.
        if (x < left || x > right)
            return;
        if (ticks) {
            impl::frmLine(impl::frmTickLine(topAxis, main), DC, ExportGroup, World, layer, x,
                          top - impl::frmTick(topAxis, main), x, top);
            impl::frmLine(impl::frmTickLine(bottomAxis, main), DC, ExportGroup, World, layer, x, bottom, x,
                          bottom + impl::frmTick(bottomAxis, main));
        }
        if (grid && x != left && x != right)
            impl::frmLine(impl::frmGridLine(gridVer, main), DC, ExportGroup, World, layer, x, top, x, bottom);
        if (main && withText)
            text->AlignedTextOut(DC, ExportGroup, World, DrawOptions, 14, false, x, top - TL - 10, label, false);
    };
    if (Axis.LogScale()) {
        const double lm = Axis.LogMulti;
        const double helpStep = 10.0 / (teil + 1);
        // One decade more than the maximum reaches, so that the help ticks of the decade begun
        // last are drawn. With LogMulti 1 and maximum 500, last is 2 + 1 = 3, and the tick for
        // 1000 lies beyond the maximum.
        const qint32 last = qint32(std::trunc(impl::frmLog10(maxV * lm))) + 1;
        for (qint32 i = 0; i <= last; ++i) {
            qint32 di = impl::frmRound(i / H);
            qint32 dPrev = impl::frmRound((i - 1) / H);
            double label = minV;
            if (i > 0) {
                label = std::pow(10.0, i) / lm;
                const double previous = std::pow(10.0, i - 1) / lm;
                if (minV > 0) {
                    // Positions count from the logarithm of the minimum: with minV 1, LogMulti 1
                    // and H 0.01, the value 10 lies at 100 and the value 100 at 200.
                    di = impl::frmRound((impl::frmLog10(label * lm) - impl::frmLog10(minV * lm)) / H);
                    dPrev = impl::frmRound((impl::frmLog10(previous * lm) - impl::frmLog10(minV * lm)) / H);
                }
                if (label < minV || previous < minV)
                    continue;
            }
            tickAt(di, true, impl::frmValueLabel(label, decimals, cutDec, useExponent));
            if (i > 0)
                for (qint32 k = 1; k <= teil; ++k)
                    tickAt(dPrev + impl::frmRound(impl::frmLog10(helpStep * k) / H), false, {});
        }
        return;
    }
    double s = Axis.Step();
    qint32 first = 0;
    qint32 last = -1;
    // With a wished number of ticks the index counts from the minimum, otherwise ticks fall on
    // multiples of the step. For minimum 2 and step 3 that means 2, 5, 8 against 3, 6, 9.
    if (Axis.UseAnzahlHaupt()) {
        Axis.CalcAnzahlHauptStep(minV, maxV, s);
        if (s != 0)
            last = qint32(std::trunc((maxV - minV) / s)) + 1;
    } else {
        GridIndexRange(first, last, minV, maxV, s);
    }
    if (s == 0)
        return;
    const double help = s / H / (teil + 1);
    auto valueAt = [&](qint32 i) {
        return Axis.UseAnzahlHaupt() ? RoundToDecimals(minV + i * s, -Axis.RoundToRange) : i * s;
    };
    // Goes one index beyond last, because help ticks are drawn from the previous main tick: a
    // part-step at the end gets its help ticks this way, and tickAt drops the rest.
    for (qint32 i = first; i <= last + 1; ++i) {
        const double value = valueAt(i);
        const qint32 di = impl::frmRound((value - minV) / H);
        const qint32 dPrev = impl::frmRound((valueAt(i - 1) - minV) / H);
        tickAt(di, true, impl::frmValueLabel(value, decimals, cutDec, useExponent));
        for (qint32 k = 1; k <= teil; ++k)
            tickAt(dPrev + impl::frmRound(help * k), false, {});
    }
}

namespace TK_DrawDataSequence_Frame_impl {
namespace {

// One page of the element: its geometry and what every track shares.
struct TFrmPage {
    TKClass_DrawDataSequence& Element;
    TKolvexDC* DC;
    TKClass_GrfExpGroup* Group;
    const TKL_DrawOptions& Options;
    const TWO_System& World;
    const TKClass_DataSeq& Params;
    TKClass_DataSeqSeries& Series;
    quint8 Layer = 0;
    qint32 YPos = 0;
    double PageBeg = 0;
    double PageEnd = 0;
    qint32 Top = 0;
    qint32 Bottom = 0;
    qint32 NullBase = 0;   // minus the group's largest BasePY while the null base moves, else 0
    bool UseMasterSkala = false;
    bool AxisEachSerie = false;
};

// CurvesBars and TablesSymbols split a track's series so that frame lines can go in between; All
// draws them in list order in one go.
enum class TFrmPass { CurvesBars, TablesSymbols, All };

// The axis and value range of a series: the common ones with UseMasterSkala, else its own.
TKClass_ValueAxisParams* frmSerieAxis(TFrmPage& P, TKClass_DataSeqSerie& Serie, double& Min, double& Max)
{
    // Min and Max are set on both ways. The returned axis can be null, so callers have to test it.
    if (P.UseMasterSkala) {
        P.Element.GetDataSeqValueRange(Min, Max);
        return P.Params.ParameterAchse() ? P.Params.ParameterAchse()->Skala() : nullptr;
    }
    const TDataSequenceSeriesData* data = Serie.SeriesData();
    Min = data ? data->MinValue : 0.0;
    Max = data ? data->MaxValue : 0.0;
    return Serie.ParamAxisSerie();
}

TDataSeqDrawType frmDrawType(const TKClass_DataSeqSerie& Serie)
{
    return Serie.Graphic() ? Serie.Graphic()->DrawType() : dsqdt_Curve;
}

bool frmDrawsSingleValues(const TKClass_DataSeqSerie& Serie)
{
    return Serie.Graphic() && Serie.Graphic()->DrawMiniTable();
}

// The series of a track in one pass, each draw into a group of its own named after the series.
void frmDrawSeries(TFrmPage& P, TKClass_DataSeqSerie* One, TFrmPass Pass, qint32 MiniTableWide, const TKRect& Track)
{
    auto drawOne = [&](TKClass_DataSeqSerie& serie, TDataSeqDrawType type) {
        TKClass_GrfExpGroup* group = nullptr;
        if (P.Group) {
            // Groups are added only when P.Group is set. A series drawn as curve with symbols gets
            // two of the same name, one per call.
            group = P.Group->AddGroup();
            group->SetBaseInfo(Track.Left, Track.Top, Track.Right, Track.Bottom, P.Layer, serie.UserClassName());
        }
        DrawGraphic(P.Element, P.World, P.DC, type, serie, MiniTableWide, P.PageEnd, P.PageBeg, Track, P.Options,
                    group);
    };
    auto passOf = [&](TKClass_DataSeqSerie& serie) {
        const TDataSeqDrawType type = frmDrawType(serie);
        const bool first = Pass != TFrmPass::TablesSymbols;
        const bool second = Pass != TFrmPass::CurvesBars;
        // A series with curve and symbols is split over both passes, symbols later and therefore
        // on top. Under All both flags are true and the two calls follow each other.
        if (type == dsqdt_CurveSymbols) {
            if (first)
                drawOne(serie, dsqdt_Curve);
            if (second)
                drawOne(serie, dsqdt_symbols);
        } else if ((type == dsqdt_Curve || type == dsqdt_bar) ? first : second) {
            drawOne(serie, type);
        }
    };
    // The track has already set up this axis. With several series the loop sets the axis up again
    // before each one, so that DrawGraphic finds the range of the series being drawn.
    if (One) {
        passOf(*One);
        return;
    }
    for (qsizetype i = 0; i < P.Series.Count(); ++i) {
        TKClass_DataSeqSerie* serie = P.Series.Serie(i);
        double min = 0;
        double max = 0;
        if (TKClass_ValueAxisParams* axis = frmSerieAxis(P, *serie, min, max))
            axis->CalcGraphicParams(min, max);
        passOf(*serie);
    }
}

void frmCaption(TFrmPage& P, TKClass_DataSeqSerie& Serie, qint32 Left, qint32 Right, qint32 YOffset)
{
    const TKClass_DataSeqLayout* layout = P.Params.Layout();
    const TKClass_DataSeqCaption* caption = layout ? layout->SeqCaption() : nullptr;
    if (!caption || !caption->DrawCaption())
        return;
    const QString text = Serie.GetCaptionParamName(P.Element.SerieFrameObject(Serie));
    if (text.isEmpty())
        return;
    // The caption spans the column of single values too. XOffset goes to both sides, so it moves
    // the rectangle without changing its width.
    const qint32 left = Left - (frmDrawsSingleValues(Serie) ? P.Element.WertWide : 0);
    const TKRect rect{left + caption->XOffset(), P.YPos + YOffset + caption->YOffset(), Right + caption->XOffset(),
                      P.YPos + YOffset + P.Element.CaptionPlaceHigh + caption->YOffset()};
    TKOwned<TKClass_DrawText> out = frmText(P.Element, P.Layer, caption->Schriftart());
    out->RectangleTextOutFontAlign(P.DC, P.Group, P.World, P.Options, false, rect, text);
}

// One track: for all series (One none) or for one series, from Left to Right.
void frmDrawTrack(TFrmPage& P, TKClass_DataSeqSerie* One, qint32 Left, qint32 Right)
{
    const TKClass_ValueAxis* valueAxis = P.Params.ParameterAchse();
    double min = 0;
    double max = 0;
    P.Element.GetDataSeqValueRange(min, max);
    // The common scale is the default. Without UseMasterSkala a single series brings its own axis,
    // and a common track with an axis per series takes that of the first; the others are added in
    // captionAndAxes. Without an axis the track stays empty, curves included.
    TKClass_ValueAxisParams* axis = valueAxis ? valueAxis->Skala() : nullptr;
    TKClass_DataSeqSerie* first = P.Series.Count() > 0 ? P.Series.Serie(0) : nullptr;
    if (One && !P.UseMasterSkala)
        axis = frmSerieAxis(P, *One, min, max);
    else if (!One && !P.UseMasterSkala && P.AxisEachSerie && first)
        axis = frmSerieAxis(P, *first, min, max);
    if (!axis)
        return;

    bool frame = true;
    qint32 m = 0;
    if (One) {
        frame = frmDrawType(*One) != dsqdt_table;
        m = frmDrawsSingleValues(*One) ? P.Element.WertWide : 0;
    } else {
        // False for an empty list, so an element without series still shows its frame.
        bool allTables = P.Series.Count() > 0;
        for (qsizetype i = 0; i < P.Series.Count(); ++i)
            allTables = allTables && frmDrawType(*P.Series.Serie(i)) == dsqdt_table;
        frame = !allTables;
        m = P.Element.WertWide;
    }
    axis->CalcGraphicParams(min, max);

    const TKRect track{Left, P.Top, Right, P.Bottom};
    const TKClass_DataSeqLayout* layout = P.Params.Layout();
    if (layout && layout->BackFill()) {
        TKOwned<TKClass_DrawRectangle> back = TK_Kolvex::CreateRoot<TKClass_DrawRectangle>();
        back->SimpleRectangleOut(&P.Element, P.Layer, P.DC, P.Group, P.World, layout->BackFill(), P.Options, track);
    }
    const TKClass_DataSeqGrid* grid = layout ? layout->Gitter() : nullptr;
    const TKClass_DepthAxis* depthAxis = P.Params.TiefenAchse();
    const TKClass_AxisGraphic* depthLines = depthAxis ? depthAxis->Darstellung() : nullptr;
    const TKClass_AxisGraphic* valueLines = valueAxis ? valueAxis->Darstellung() : nullptr;
    auto axisLine = [](const TKClass_Axis* a) { return a ? a->GetAxisLine() : nullptr; };
    auto rahmen = [&](quint8 parts, const TKRect& rect, TKClass_ValueAxisParams& ax, double mn, double mx) {
        DrawRahmen(P.Element, P.World, P.DC, parts, m, P.PageEnd, P.PageBeg, mx, mn, ax, rect, P.Options, P.Group);
    };
    auto ticksAndLabels = [&] {
        // While the null base is moved, the depth axis stays with the lowered track and the value
        // axis is drawn at its usual height. With YPos 0 and a base of 90 the track starts at 180,
        // and 180 - 90 puts the value axis back at 90.
        if (P.NullBase == 0) {
            rahmen(dsfrpt_DepthAxis | dsfrpt_ValueAxis | dsfrpt_AxisTicks, track, *axis, min, max);
            return;
        }
        rahmen(dsfrpt_DepthAxis | dsfrpt_AxisTicks, track, *axis, min, max);
        TKRect raised = track;
        raised.Top = P.Top + P.NullBase;
        rahmen(dsfrpt_ValueAxis | dsfrpt_AxisTicks, raised, *axis, min, max);
        frmLine(axisLine(frmTopLeft(valueLines)), P.DC, P.Group, P.World, P.Layer, Left - m, raised.Top, Right,
                raised.Top);
    };
    auto bottomRightLines = [&] {
        frmLine(axisLine(frmBottomRight(depthLines)), P.DC, P.Group, P.World, P.Layer, Right, P.Top, Right, P.Bottom);
        frmLine(axisLine(frmBottomRight(valueLines)), P.DC, P.Group, P.World, P.Layer, Left - m, P.Bottom, Right,
                P.Bottom);
    };
    auto topLeftLines = [&] {
        frmLine(axisLine(frmTopLeft(valueLines)), P.DC, P.Group, P.World, P.Layer, Left - m, P.Top, Right, P.Top);
        frmLine(axisLine(frmTopLeft(depthLines)), P.DC, P.Group, P.World, P.Layer, Left - m, P.Top, Left - m,
                P.Bottom);
        if (m >= 1 && grid)
            frmLine(grid->Begrenzungslinie(), P.DC, P.Group, P.World, P.Layer, Left, P.Top, Left, P.Bottom);
    };
    auto frameBlock = [&] {
        if (frame)
            ticksAndLabels();
        bottomRightLines();
        if (frame)
            rahmen(dsfrpt_DepthAxis | dsfrpt_ValueAxis | dsfrpt_AxisGrid, track, *axis, min, max);
        topLeftLines();
    };
    auto captionAndAxes = [&] {
        if (One) {
            frmCaption(P, *One, Left, Right, 0);
            return;
        }
        if (first)
            frmCaption(P, *first, Left, Right, 0);
        if (!P.AxisEachSerie)
            return;
        for (qsizetype i = 1; i < P.Series.Count(); ++i) {
            TKClass_DataSeqSerie* serie = P.Series.Serie(i);
            TKClass_ValueAxisParams* own = serie->ParamAxisSerie();
            if (frmDrawType(*serie) == dsqdt_table || !own || !own->DrawAxis())
                continue;
            const TDataSequenceSeriesData* data = serie->SeriesData();
            const double mn = data ? data->MinValue : 0.0;
            const double mx = data ? data->MaxValue : 0.0;
            own->CalcGraphicParams(mn, mx);
            TKRect moved = track;
            // A further axis is moved by its own offset and gets no grid, so the grid lines belong
            // to the track's main axis.
            moved.Top = P.Top + own->YDrawOffset() + P.NullBase;
            rahmen(dsfrpt_ValueAxis | dsfrpt_AxisTicks, moved, *own, mn, mx);
            frmLine(axisLine(frmTopLeft(valueLines)), P.DC, P.Group, P.World, P.Layer, Left - m, moved.Top, Right,
                    moved.Top);
            frmCaption(P, *serie, Left, Right, own->YDrawOffset());
        }
    };

    const bool foreground = grid && grid->Vordergrund();
    const TKClass_DataSeqSeriesExtOptions* ext = P.Params.DrawSeries() ? P.Params.DrawSeries()->SeriesExtOptions()
                                                                         : nullptr;
    // The order decides what covers what. In the foreground case grid and lines go over the
    // finished series.
    if (foreground) {
        frmDrawSeries(P, One, TFrmPass::All, m, track);
        captionAndAxes();
        frameBlock();
    } else if (ext && ext->OriginalDrawOrder()) {
        // Frame first, then the series in list order, so a later curve can cover the symbols of an
        // earlier series.
        frameBlock();
        frmDrawSeries(P, One, TFrmPass::All, m, track);
        captionAndAxes();
    } else {
        // Default order: the grid goes under curves and bars, the top and left lines over them,
        // and the tables and symbols of the whole track come last, so that no curve hides a
        // symbol.
        if (frame) {
            rahmen(dsfrpt_DepthAxis | dsfrpt_ValueAxis | dsfrpt_AxisGrid, track, *axis, min, max);
            ticksAndLabels();
        }
        bottomRightLines();
        frmDrawSeries(P, One, TFrmPass::CurvesBars, m, track);
        topLeftLines();
        frmDrawSeries(P, One, TFrmPass::TablesSymbols, m, track);
        captionAndAxes();
    }
}

} // namespace
} // namespace TK_DrawDataSequence_Frame_impl

void DrawDataSequencePage(TKClass_DrawDataSequence& Element, TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                          const TKL_DrawOptions& DrawOptions, const TWO_System& World)
{
    namespace impl = TK_DrawDataSequence_Frame_impl;
    TKClass_ScaleParams* scale = Element.GetGroupScaleProperties();
    const TKClass_DataSeq* params = Element.SOParams();
    TKClass_DataSeqSeries* series = Element.Series();
    TKClass_GraphicBasic* basic = Element.Basic();
    if (!scale || !params || !series || !basic)
        return;
    const double S = scale->GraphicOutScale() == 0 ? 1.0 : scale->GraphicOutScale();
    TKClass_GrfExpGroup* group = Element.CheckExportBlock(ExportGroup, {});
    const qint32 page = Element.GetGraphActPage();

    TKClass_GraphicElementar* master = Element.GetMasterElementFromGroup();
    double pageBeg = 0;
    double pageEnd = 0;
    double maxDepth = 0;
    // An element without data has no depths of its own. It borrows page limits and depth from the
    // group's master, so its frame covers the same range; with user breaks the limits are asked
    // from the element itself.
    if (Element.CheckDrawWithOutData() && master && master != &Element) {
        if (scale->UserBreak()) {
            pageBeg = Element.GetDrawVonUserBreak(page);
            pageEnd = Element.GetDrawBisUserBreak(page);
        } else {
            pageBeg = master->GetPageBeg(page);
            pageEnd = master->GetPageEnd(page);
        }
        maxDepth = master->GetMaxTiefe();
    } else {
        pageBeg = Element.GetPageBeg(page);
        pageEnd = Element.GetPageEnd(page);
        maxDepth = Element.GetMaxTiefe();
    }
    if (pageBeg < 0)
        pageBeg = 0;
    const TKClass_DataSeqGrid* grid = params->Layout() ? params->Layout()->Gitter() : nullptr;
    // Decides how far a page may go below the deepest depth. For a usable height of 1000 and S
    // 0.01, L is 10. A page from 20 to 32 with a deepest depth of 25 ends at 30 with BisEndtiefe,
    // and at 25 without.
    if (grid && grid->BisEndtiefe()) {
        const double L = (basic->YWide() - basic->BasePY()) * S;
        if (pageEnd > maxDepth && pageEnd - pageBeg >= L)
            pageEnd = pageBeg + L;
    } else if (pageEnd > maxDepth) {
        pageEnd = maxDepth;
    }
    Element.SelectedMFrameObjectID = Element.MFrameGetCurrentSelectedObjectINVID();

    // Members follow the page count of their master; without a master they draw nothing.
    const bool drawsPage = Element.IsMaster ? page <= Element.GetPageC()
                                            : master && master->GetPageC() >= page;
    if (!drawsPage || !(pageEnd > pageBeg))
        return;

    impl::TFrmPage p{Element, DC, group ? group : ExportGroup, DrawOptions, World, *params, *series};
    p.Layer = basic->Layer();
    p.YPos = basic->YPos();
    p.PageBeg = pageBeg;
    p.PageEnd = pageEnd;
    p.Top = basic->YPos() + basic->BasePY();
    // On the page that starts at depth 0 the track is lowered by the group's largest top margin.
    // NullBase keeps the negative amount, so that the value axis can be raised again.
    if (pageBeg == 0 && scale->MoveNullBase()) {
        const qint32 largest = Element.GetGroupMaxBasePY();
        p.NullBase = -largest;
        p.Top += largest;
    }
    p.Bottom = p.Top + impl::frmRound((pageEnd - pageBeg) / S);
    p.UseMasterSkala = params->ParameterAchse() && params->ParameterAchse()->UseMasterSkala();
    const TKClass_DataSeqSeriesOptions* options = params->SeriesOptions();
    p.AxisEachSerie = options && options->ParameterAxisEachSerie();

    if (!options || !options->ArangeHorizontal()) {
        impl::frmDrawTrack(p, nullptr, basic->XPos() + basic->BasePX() + Element.WertWide,
                           basic->XPos() + Element.InnerRight);
        return;
    }
    // Automatic width shares the element evenly in whole units: 800 for three series gives 266.
    // The test for 0 avoids a division by zero.
    const qint32 w = options->AutoHorizontalWide()
                         ? (Element.UsedArangedSeriesCount == 0 ? basic->XWide()
                                                                : basic->XWide() / Element.UsedArangedSeriesCount)
                         : options->UserHorizontalWide();
    qint32 x = basic->XPos();
    for (qsizetype i = 0; i < series->Count(); ++i) {
        TKClass_DataSeqSerie* serie = series->Serie(i);
        // Has to match the count in PrepareCalculation, or the shared width no longer fits the
        // tracks drawn.
        if (!options->DrawEmptySeries() && serie->IsEmptySerie())
            continue;
        double min = 0;
        double max = 0;
        TKClass_ValueAxisParams* axis = impl::frmSerieAxis(p, *serie, min, max);
        if (axis)
            axis->CalcGraphicParams(min, max);
        const qint32 start = basic->BasePX() + x;
        const qint32 left = start + (impl::frmDrawsSingleValues(*serie) ? Element.WertWide : 0);
        // An axis without a width of its own fills its share up to the right margin; a set width
        // counts from the left edge of the value area.
        const qint32 right = (!axis || axis->ActGraphicWide == -1) ? x + w - Element.MinRightPlace
                                                                    : left + axis->ActGraphicWide;
        impl::frmDrawTrack(p, serie, left, right);
        // x moves without BasePX, which start adds again for each track. With start 150, right 350
        // and a distance of 20, the next track begins 220 further on.
        x += options->AutoHorizontalDistance() ? w : options->UserHorizontalDistance() + right - start;
    }
}
