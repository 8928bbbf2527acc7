/*
 * Turns the depth-ordered pictures of a data series into coordinates and paints them as a curve,
 * bars, a table or symbols. DrawGraphic gathers scale, axis, table and marker settings into one
 * record, which must be complete before BuildDataSeqPoints runs over an object. That stage cuts
 * the data to the page and collects points, outlier marks, separators and texts without painting.
 * Marks and texts are then painted first, followed by the stage for the draw type; curves and bars
 * pass through a point table. Line colours and symbol definitions are shared between objects, so
 * they are changed only briefly and put back.
 */
#include "graphics/charts/TK_DrawDataSequence_Series.h"

#include "core/messages/MessageText.h"
#include "core/util/NumberUtils.h"
#include "core/util/ValueFormats.h"
#include "graphics/charts/TK_DataSeq.h"
#include "graphics/charts/TK_DataSeqAxes.h"
#include "graphics/charts/TK_DataSeqSerie.h"
#include "graphics/charts/TK_DrawDataSequence.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/document/KL_CurveTable.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/TK_Axis.h"
#include "graphics/primitives/TK_AngleParam.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/World.h"
#include "projects/SV_GraphicPics.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace TK_DrawDataSequence_Series_impl {
namespace {

constexpr quint16 kSerMsgNotIdentified = 1301;
constexpr quint16 kSerMsgNotTested = 1302;
constexpr quint16 kSerMsgNotFound = 1303;
constexpr quint32 kSerHighlightColor = 255;
constexpr qint32 kSerSelectedIdLength = 10;

qint32 serRound(double Value)
{
    const double r = RoundHalfEvenReal(Value);
    // Written as a negated comparison so that NaN, which fails every comparison, also ends up at
    // the lower limit. The limits must be applied before the cast, since converting an
    // out-of-range double to an integer is undefined.
    if (!(r > -kDataSeqCoordinateLimit))
        return -kDataSeqCoordinateLimit;
    if (r > kDataSeqCoordinateLimit)
        return kDataSeqCoordinateLimit;
    return qint32(r);
}

// Zero and negative input gives 0 instead of minus infinity or NaN, so a logarithmic axis whose
// lower bound is 0 still yields finite coordinates.
double serLog10(double Value)
{
    return Value > 0 ? std::log10(Value) : 0.0;
}

// The height of the digit "8" stands for the line height of the font. Without a font the height is
// 0, and marker rows and table texts are then placed without any allowance for text.
qint32 serTextHeight(const TKClass_Font* Font, const TWO_System& World)
{
    qint32 width = 0;
    qint32 height = 0;
    if (Font)
        Font->GetTextExtend(World, QStringLiteral("8"), width, height);
    return height;
}

// The longer of the main and help ticks counts; a missing axis or tick counts as 0. DrawGraphic
// uses it to start marker texts beyond the ticks.
qint32 serTickLength(const TKClass_Axis* Axis)
{
    if (!Axis)
        return 0;
    const qint32 main = Axis->GetMainTick() ? Axis->GetMainTick()->TickLength() : 0;
    const qint32 help = Axis->GetHelpTick() ? Axis->GetHelpTick()->TickLength() : 0;
    return std::max(main, help);
}

QString serLocalDecimals(const QString& Text)
{
    return DotToLocalDecimalSep(Text);
}

// One picture as the point stage reads it.
struct TSerPic {
    double Depth = 0.0;
    double Wert = 0.0;
    double SecWert = 0.0;
    bool WertOK = false;
    bool SecWertOK = false;
    bool Calculated = false;
    QString Text;
    quint32 Color = 0xFFFFFF;
    double Angle = 0.0;
};

// Builds a fresh copy on each call, so the loops in BuildDataSeqPoints can read a neighbouring
// picture without disturbing the current one.
TSerPic serReadPic(const TDataSequenceObjectData& Object, qsizetype Index)
{
    TSerPic pic;
    Object.GetSonYWert(Index, pic.Depth, pic.Wert, pic.SecWert, pic.WertOK, pic.SecWertOK, pic.Calculated, pic.Text,
                       pic.Color);
    Object.GetSonAngle(Index, pic.Angle);
    return pic;
}

// The values of A and B at Depth, linear between their depths (the mean at equal depths); when
// only one of them has a value, that value. The second value only when both have one.
TSerPic serInterpolate(const TSerPic& A, const TSerPic& B, double Depth)
{
    TSerPic pic;
    pic.Depth = Depth;
    const double span = B.Depth - A.Depth;
    // With A at depth 2 and value 10, B at depth 4 and value 20, depth 3 gives f = 0.5 and the
    // value 15. The test for a zero span prevents a division by zero when both lie at the same
    // depth.
    const double f = span == 0 ? 0.5 : (Depth - A.Depth) / span;
    // WertOK first means that both values exist, which the next line needs to choose between
    // interpolating and copying. Only afterwards is it widened to mean that at least one exists,
    // so the order of these lines matters.
    pic.WertOK = A.WertOK && B.WertOK;
    pic.Wert = pic.WertOK ? A.Wert + (B.Wert - A.Wert) * f : (A.WertOK ? A.Wert : B.Wert);
    pic.WertOK = A.WertOK || B.WertOK;
    pic.SecWertOK = A.SecWertOK && B.SecWertOK;
    if (pic.SecWertOK)
        pic.SecWert = A.SecWert + (B.SecWert - A.SecWert) * f;
    // The colour comes from the second picture. Text, angle and the calculated flag keep their
    // defaults, so an interpolated point carries no text of its own.
    pic.Color = B.Color;
    return pic;
}

// Collects the drawing data of one object while its points are added from top to bottom. It keeps
// a reference to the settings, which must outlive it, and remembers the last point and marker row,
// so a new builder is needed for each object.
class TSerPointBuilder {
public:
    TSerPointBuilder(const TDataSeqPointSettings& Settings)
        : S(Settings)
    {
    }

    // A point of the picture at its depth; Normal: texts and markers belong to it.
    void Add(const TSerPic& Pic, double Depth, bool Normal, bool WithTexts)
    {
        // A picture without a value is placed at the X of 0; for curves and bars the Gap flag set
        // below marks such a point.
        const qint32 x = DataSeqValueToX(S, Pic.WertOK ? Pic.Wert : 0.0);
        const qint32 y = DataSeqDepthToY(S, Depth);
        const qint32 x2 = Pic.SecWertOK ? DataSeqValueToX(S, Pic.SecWert) : 0;
        TDataSeqDrawPoint point;
        point.X = x;
        point.Y = y;
        point.X2 = x2;
        point.Color = Pic.Color;
        if (Normal)
            point.Text = Pic.Text;
        switch (S.DrawType) {
        case dsqdt_bar:
            point.Gap = !Pic.WertOK;
            // A bar holds its value from the previous depth down to its own, so the new X is first
            // added at the previous Y. With the last point at Y 100 and a new one at X 40, Y 150,
            // the points (40,100) and (40,150) are added. The step has its text cleared so that
            // the text occurs once.
            if (FPrevious) {
                TDataSeqDrawPoint step = point;
                step.Y = FPrevious->y();
                step.Text.clear();
                R.Points.push_back(step);
            }
            R.Points.push_back(point);
            break;
        case dsqdt_symbols:
            // Leaves before the marker and table text as well, so a symbol picture without a value
            // leaves no trace in the result.
            if (!Pic.WertOK)
                return;
            point.Angle = Pic.Angle;
            if (Pic.SecWertOK) {
                point.BothValues = true;
                // Rounding to six decimals removes floating-point residue from the subtraction,
                // such as 0.30000000000000004 becoming 0.3.
                point.Diff = std::round((Pic.SecWert - Pic.Wert) * 1e6) / 1e6;
            } else {
                point.X2 = 0;
            }
            R.Points.push_back(point);
            break;
        default:
            point.Gap = !Pic.WertOK;
            point.Angle = Pic.Angle;
            R.Points.push_back(point);
            break;
        }
        // Has to follow the switch, because AddTableText finds the upper edge of the row from the
        // points already stored, including this one.
        if (Normal) {
            AddMarker(x, y, Pic);
            if (WithTexts)
                AddTableText(y, Pic);
        }
        FPrevious = QPoint(x, y);
    }

    TDataSeqPointResult R;

private:
    void AddMarker(qint32 X, qint32 Y, const TSerPic& Pic)
    {
        if (!S.PeakValues || S.DrawType == dsqdt_table || (S.DrawType == dsqdt_symbols && S.CurveSymbolsSerie))
            return;
        // Only a value that runs past the right edge of the track gets a marker, and it must be a
        // real value, not the 0 used in place of a missing one.
        if (!Pic.WertOK || X <= S.Track.Right)
            return;
        qint32 row = Y;
        // Rows are pushed down so that texts do not overlap: with a text height of 30 and the last
        // row at 100, a point at Y 110 is labelled at 130.
        if (FMarkRow && Y < *FMarkRow + S.PeakTextHeight)
            row = *FMarkRow + S.PeakTextHeight;
        // Stored before the check against the bottom, so a row that was dropped still pushes the
        // following markers down and they do not jump back into occupied space.
        FMarkRow = row;
        if (row > S.ElementBottom)
            return;
        const qint32 r = S.Track.Right;
        const qint32 o = S.PeakOffset;
        TDataSeqPeakMark mark;
        // The leader leaves the track edge at the true Y, crosses the tick area, slants to the
        // possibly shifted row and ends in a short level piece 10 units before the text.
        mark.Leader = {QPoint(r, Y), QPoint(r + o, Y), QPoint(r + o + 20, row), QPoint(r + o + 30, row)};
        mark.Text = Pic.Text;
        mark.TextX = r + o + 40;
        R.Marks.push_back(mark);
    }

    void AddTableText(qint32 Y, const TSerPic& Pic)
    {
        if (!S.TableValues || S.DrawType == dsqdt_symbols || S.CurveSymbolsSerie)
            return;
        const bool table = S.DrawType == dsqdt_table;
        // Done before the text is tested for being empty, so a suppressed value still gets its
        // separator beside the track.
        if (!table)
            R.SeparatorYs.push_back(Y);
        const QString text = DataSeqTableValueText(S, Pic.WertOK, Pic.Wert, Pic.Text);
        if (text.isEmpty())
            return;
        const qint32 top = S.Track.Top;
        const qint32 bottom = S.Track.Bottom;
        const qsizetype n = qsizetype(R.Points.size());
        // The second-last point marks the upper edge of the row. For bars that is the step point,
        // which carries the previous depth's Y, so the same lookup serves all types. With fewer
        // than two points the row starts at the track top.
        const qint32 yp = n >= 2 ? R.Points[std::size_t(n - 2)].Y : top;
        const qint32 t = S.TableTextHeight;
        qint32 ty = 0;
        switch (S.VerticalTextAlign) {
        case 1:
            ty = yp + t + (S.SeparatorLineStyled ? 5 : 0);
            break;
        case 2:
            ty = Y;
            break;
        default:
            // Centres the text in its row: with the edges at 100 and 200 and a text height of 20,
            // the result is 200 + 10 - 50 = 160, so the text spans 140 to 160 around the middle at
            // 150.
            ty = Y + t / 2 - (Y - yp) / 2;
            break;
        }
        // Y is the lower edge of the text, hence the text height in the upper check. The bottom
        // check comes second and wins if the track is lower than one line of text.
        if (ty - t < top)
            ty = top + t;
        if (ty > bottom)
            ty = bottom;
        TDataSeqTableText entry;
        entry.Text = text;
        entry.Y = ty;
        if (table) {
            entry.X = S.Track.Left + (S.Track.Right - S.Track.Left) / 2;
            entry.Align = 14;
        } else {
            entry.X = S.Track.Left - 10;
            entry.Align = 10;
        }
        R.Texts.push_back(entry);
    }

    const TDataSeqPointSettings& S;
    std::optional<QPoint> FPrevious;
    std::optional<qint32> FMarkRow;
};

} // namespace
} // namespace TK_DrawDataSequence_Series_impl

using namespace TK_DrawDataSequence_Series_impl;

// Maps a value to the track, with the scale given as value units per coordinate unit: lower bound
// 0, scale 0.1 and Track.Left 200 put the value 50 at 700. The result is not clipped to the track,
// and AddMarker relies on this to recognise values beyond its right edge.
qint32 DataSeqValueToX(const TDataSeqPointSettings& Settings, double Value)
{
    const double lower = Settings.UserRange ? Settings.UserVon : Settings.MinValue;
    double v = Value;
    // When zeros are not to be shown, a zero is moved just below a non-negative lower bound, so
    // that on a fine enough scale it falls left of the track and on a logarithmic one it takes the
    // -1 exit below.
    if (v == 0 && lower >= 0 && Settings.TableValues && !Settings.UseNullValues)
        v = -0.1;
    const double h = Settings.HorScale == 0 ? 1.0 : Settings.HorScale;
    if (Settings.LogScale) {
        // Values below the lower bound have no place on the logarithmic axis and get the fixed
        // coordinate -1, which does not depend on Track.Left.
        if (v < lower)
            return -1;
        return serRound((serLog10(v * Settings.LogMulti) - serLog10(lower * Settings.LogMulti)) / h +
                            Settings.Track.Left);
    }
    return serRound((v - lower) / h + Settings.Track.Left);
}

qint32 DataSeqDepthToY(const TDataSeqPointSettings& Settings, double Depth)
{
    const double s = Settings.OutScale == 0 ? 1.0 : Settings.OutScale;
    // Depth is measured from the start of the page: page start 10, depth 12, scale 0.01 and track
    // top 50 give Y 250. A scale of 0 is replaced by 1 to avoid dividing by zero.
    return serRound(Settings.Track.Top + RoundHalfEvenReal((Depth - Settings.PageBeg) / s));
}

QString DataSeqTableValueText(const TDataSeqPointSettings& Settings, bool WertOK, double Wert, const QString& Text)
{
    if (!WertOK)
        return Text;
    // Comes before the interpretation of special values, so a zero is replaced by its message text
    // only if null values are in use.
    if (!Settings.UseNullValues && Wert == 0)
        return {};
    QString text = Text;
    if (Settings.InterpretValues) {
        if (Wert == 0)
            return MessageText(kSerMsgNotIdentified);
        if (Wert == -88)
            return MessageText(kSerMsgNotTested);
        if (Wert == -99)
            return MessageText(kSerMsgNotFound);
        // A negative number that is not one of the special values is shown as a "less than"
        // result: "-0.5" becomes "<0.5".
        text.replace(u'-', u'<');
    }
    if (Settings.UseDecimals)
        text = FormatNumberTextDefault(text, Settings.Decimals);
    return serLocalDecimals(text);
}

// Cuts one object's pictures to the page from PageBeg to PageEnd and adds points at the page edges
// where the draw type needs them. Both loops stop at the first depth past a limit, so the pictures
// must be sorted by rising depth. An empty object gives an empty result.
TDataSeqPointResult BuildDataSeqPoints(const TDataSeqPointSettings& Settings, const TDataSequenceObjectData& Object)
{
    const double P = Settings.PageBeg;
    const double Q = Settings.PageEnd;
    const TDataSeqDrawType type = Settings.DrawType;
    const bool flag = type == dsqdt_table || type == dsqdt_symbols;
    const qsizetype count = Object.SONPics.Count();
    TSerPointBuilder builder(Settings);

    // The point above the page.
    qsizetype firstOnPage = -1;
    for (qsizetype i = 0; i < count; ++i) {
        if (serReadPic(Object, i).Depth >= P) {
            firstOnPage = i;
            break;
        }
    }
    TSVO_DataSeqRangeInfo info;
    info.Reset();
    Object.GetBeforePageRangeInfo(P, info);
    if (firstOnPage >= 0 && type != dsqdt_symbols) {
        const TSerPic first = serReadPic(Object, firstOnPage);
        if (type == dsqdt_bar) {
            // A bar's value reaches up from its own depth, so the first picture on the page
            // already applies at the page top. These edge points are not Normal, so they get
            // neither marker nor text.
            if (first.Depth > P || (info.BeforeRangeFnd && P > info.BeforeRangeDepth))
                builder.Add(first, P, false, false);
        } else if (info.BeforeRangeFnd) {
            TSerPic before;
            before.Depth = info.BeforeRangeDepth;
            before.Wert = info.BeforeRangeValue;
            before.WertOK = true;
            before.SecWert = info.BeforeRangeSecValue;
            before.SecWertOK = info.BeforeRangeSecFnd;
            const double d = info.BeforeRangeDepth;
            if (d >= P && d < first.Depth)
                builder.Add(before, d, false, false);
            else if (d < P)
                builder.Add(serInterpolate(before, first, P), P, false, false);
        }
    }

    for (qsizetype i = 0; i < count; ++i) {
        const TSerPic pic = serReadPic(Object, i);
        const double d = pic.Depth;
        if (d > Q) {
            // A curve leaves the page at the value interpolated for its end; without an earlier
            // picture the value of this one is used. A bar keeps its own value down to the edge,
            // while tables and symbols simply end.
            if (type == dsqdt_Curve || type == dsqdt_CurveSymbols)
                builder.Add(i > 0 ? serInterpolate(serReadPic(Object, i - 1), pic, Q) : pic, Q, true, true);
            else if (type == dsqdt_bar)
                builder.Add(pic, Q, true, true);
            break;
        }
        if (type == dsqdt_bar) {
            if (d == P) {
                // A bar ending exactly at the page top has no height on this page, so the value of
                // the next picture is started there instead. Without a next picture there is
                // nothing to add.
                if (i + 1 < count)
                    builder.Add(serReadPic(Object, i + 1), P, false, false);
            } else if (d > P) {
                builder.Add(pic, d, true, true);
            }
        } else if (d >= P && (!flag || !pic.Calculated)) {
            // Tables and symbols leave out calculated pictures; curves keep them. A picture
            // exactly at the page top gets its point and possibly a marker but no table text,
            // since its row would lie above the page.
            builder.Add(pic, d, true, d > P);
        }
        // Ends the loop when the page end is met exactly, otherwise the next, deeper picture would
        // add a second point at the same edge.
        if (d == Q)
            break;
    }
    return builder.R;
}

// The column numbers are the contract with the curve table functions that DrawFinalCurve calls
// with this table, so the order may not change on this side alone. Records are appended; existing
// ones stay.
void FillDataSeqPointTable(const std::vector<TDataSeqDrawPoint>& Points, TKClass_Table& Table)
{
    for (const TDataSeqDrawPoint& point : Points) {
        TKClass_Record* record = Table.AppendRecord();
        record->SetValueInt(0, point.X);
        record->SetValueInt(1, point.Y);
        record->SetValueInt(2, point.X2);
        record->SetValueReal(3, 6, u'.', point.Diff);
        record->SetValueInt(4, point.Gap ? 1 : 0);
        record->SetValueInt(5, point.BothValues ? 1 : 0);
        record->SetValue(6, point.Text);
        record->SetValueInt(7, qint64(point.Color));
        record->SetValueReal(8, point.Angle);
    }
}

namespace TK_DrawDataSequence_Series_impl {
namespace {

// What the painting stage shares between the objects of a series.
struct TSerPaint {
    TKClass_DrawDataSequence& Element;
    const TWO_System& World;
    TKolvexDC* DC;
    TKClass_GrfExpGroup* Group;
    const TKL_DrawOptions& Options;
    TKClass_DataSeqSerie& Serie;
    const TKClass_DataSeqGraphic& Graphic;
    const TDataSeqPointSettings& Settings;
    quint8 Layer;
    bool Mirrored;
};

TKOwned<TKClass_DrawText> serTextService(TSerPaint& P, const TKClass_Font* Font)
{
    TKOwned<TKClass_DrawText> text = TK_Kolvex::CreateRoot<TKClass_DrawText>();
    text->PrepareSimpleText(&P.Element, P.Layer, Font);
    text->BuildExpGroup = false;
    return text;
}

// Swaps the outline colour of a line for the highlight and restores it.
class TSerHighlight {
public:
    TSerHighlight(TKClass_Line* Line, bool On)
        : FLine(On ? Line : nullptr)
    {
        if (FLine) {
            FSaved = FLine->Color();
            FLine->SetColor(qint32(kSerHighlightColor));
        }
    }
    ~TSerHighlight()
    {
        if (FLine)
            FLine->SetColor(FSaved);
    }
    // Copying is ruled out because a second instance would write the saved colour back a second
    // time, at an unrelated moment.
    TSerHighlight(const TSerHighlight&) = delete;
    TSerHighlight& operator=(const TSerHighlight&) = delete;

private:
    TKClass_Line* FLine;
    qint32 FSaved = 0;
};

void serDrawMarksAndTexts(TSerPaint& P, const TDataSeqPointResult& R)
{
    const TKRect& track = P.Settings.Track;
    if (const TKClass_DataSeqPeakValues* peak = P.Graphic.Ausreisser(); peak && !R.Marks.empty()) {
        TKOwned<TKClass_DrawText> text = serTextService(P, peak->Schriftart());
        for (const TDataSeqPeakMark& mark : R.Marks) {
            // The leader line and the text are independent: a marker without a line still shows
            // its text, and one without text still shows its line.
            if (const TKClass_Line* line = peak->Anstrich())
                line->DrawWorldAnstrich(P.DC, P.Group, P.World, P.Layer, 4, mark.Leader[0].x(), mark.Leader[0].y(),
                                        mark.Leader[1].x(), mark.Leader[1].y(), mark.Leader[2].x(),
                                        mark.Leader[2].y(), mark.Leader[3].x(), mark.Leader[3].y());
            if (!mark.Text.isEmpty())
                text->AlignedTextOut(P.DC, P.Group, P.World, P.Options, 8, false, mark.TextX, mark.Leader[3].y(),
                                     mark.Text, false);
        }
    }
    const TKClass_DataSeqTable* table = P.Graphic.Tabelle();
    if (!table)
        return;
    if (const TKClass_Line* line = table->Zwischenlinie())
        for (qint32 y : R.SeparatorYs)
            line->DrawWorld(P.DC, P.Group, P.World, P.Layer, track.Left, y, track.Left - P.Settings.MiniTableWide, y);
    if (R.Texts.empty())
        return;
    TKOwned<TKClass_DrawText> text = serTextService(P, table->Schriftart());
    for (const TDataSeqTableText& entry : R.Texts)
        text->AlignedTextOut(P.DC, P.Group, P.World, P.Options, entry.Align, false, entry.X, entry.Y, entry.Text,
                             false);
}

void DrawFinalCurve(TSerPaint& P, const TKClass_Table& Points, bool Highlight)
{
    const TKRect& clip = P.Settings.Track;
    const bool colorLegend = P.Serie.HasColorLegend();
    if (colorLegend)
        DrawCurveTableColorLegend(P.World, P.DC, P.Group, &Points, clip, P.Layer, P.Settings.DrawType == dsqdt_bar,
                                  false, P.Mirrored, P.Options);
    // A statistic series ends here with at most its colour legend; neither link nor curve is
    // drawn.
    if (P.Serie.SerieType() == dsst_statistic)
        return;
    const TKClass_DataSeqCurve* curve = P.Graphic.Curve();
    TKClass_SignOutLine* sign = curve ? curve->SignOutLine() : nullptr;
    if (!sign)
        return;
    // Lives until the end of the function, so the link and the curve are both painted in the
    // highlight colour before the old one returns.
    TSerHighlight highlight(sign->OutLine(), Highlight);
    const TKClass_DataSeqLink* link = P.Graphic.Link();
    const bool useLink = link && link->UseLink();
    if (useLink)
        DrawCurveTableLink(P.World, P.DC, P.Group, *sign, &Points, clip, P.Layer, colorLegend, false, P.Mirrored,
                           P.Options);
    const quint8 flags = CurveTableDrawFlags(P.Mirrored, false, curve->CloseToAxis(), useLink, colorLegend, false, false);
    DrawCurveTable(P.World, P.DC, P.Group, flags, *sign, &Points, clip, P.Layer, P.Options);
}

// Draws just the row lines across the track; the values were already written by
// serDrawMarksAndTexts. Line style 0 means that no lines are drawn.
void DrawFinalTable(TSerPaint& P, const std::vector<TDataSeqDrawPoint>& Points)
{
    const TKClass_DataSeqTable* table = P.Graphic.Tabelle();
    const TKClass_Line* line = table ? table->Zwischenlinie() : nullptr;
    if (Points.empty() || !line || line->Style() == 0)
        return;
    for (const TDataSeqDrawPoint& point : Points)
        line->DrawWorld(P.DC, P.Group, P.World, P.Layer, P.Settings.Track.Left, point.Y, P.Settings.Track.Right,
                        point.Y);
}

void DrawFinalSymbols(TSerPaint& P, const std::vector<TDataSeqDrawPoint>& Points, bool Highlight)
{
    const qint32 left = P.Settings.Track.Left;
    const qint32 right = P.Settings.Track.Right;
    const TKClass_DataSeqSymbol* symbol = P.Graphic.Symbol();
    TKClass_GraphicSymbol* graphicSymbol = symbol ? symbol->Symbol() : nullptr;
    const TKClass_DataSeqTable* table = P.Graphic.Tabelle();
    const TKClass_DataSeqLink* link = P.Graphic.Link();
    const TKClass_AngleParam* angleParam = P.Graphic.AngleParam();
    TKOwned<TKClass_DrawText> valueText = serTextService(P, table ? table->Schriftart() : nullptr);
    TKOwned<TKClass_DrawText> linkText = serTextService(P, link ? link->Schriftart() : nullptr);
    for (const TDataSeqDrawPoint& point : Points) {
        // Tested before mirroring, so the check uses the same coordinates as the point. The second
        // value is clamped to the track instead, which keeps the link line visible up to its edge.
        if (point.X < left || point.X > right)
            continue;
        // Mirroring reflects about the middle of the track: with edges at 100 and 500, X 150
        // becomes 450.
        const qint32 x = P.Mirrored ? right + left - point.X : point.X;
        qint32 x2 = std::clamp(point.X2, left, right);
        if (P.Mirrored)
            x2 = right + left - x2;
        if (point.BothValues && link && link->Line())
            link->Line()->DrawWorld(P.DC, P.Group, P.World, P.Layer, x, point.Y, x2, point.Y);
        if (graphicSymbol && symbol) {
            TSerHighlight highlight(graphicSymbol->SignOutLine() ? graphicSymbol->SignOutLine()->OutLine() : nullptr,
                                 Highlight);
            TKClass_SingleSymbol* defs = graphicSymbol->SymbolDefs();
            // The symbol definition is changed only while this point is drawn.
            const quint16 savedAngle = defs ? defs->SymbolAngle() : 0;
            const bool savedScale = defs && defs->ScaleRotatedSymbol();
            if (defs) {
                defs->SetScaleRotatedSymbol(false);
                if (angleParam) {
                    const double angle = angleParam->Angle(point.Angle);
                    // An angle of 0 leaves the angle set in the definition in force. Other angles
                    // are passed in tenths, so 12.5 goes in as 125.
                    if (angle != 0)
                        defs->SetSymbolAngle(
                            TKClass_SingleSymbol::ConvertAngleToWord(qint32(RoundHalfEven(angle * 10))));
                }
            }
            const qint32 xw = symbol->XWide();
            const qint32 yw = symbol->YWide();
            // The symbol is placed by its corner, so half its width and height are subtracted to
            // centre it on the point.
            graphicSymbol->DrawSymbolToWorld(P.DC, P.Group, P.World, P.Layer, x - xw / 2, point.Y - yw / 2, xw, yw);
            if (defs) {
                // The definition belongs to the series and is used again for the next point and
                // object; without this the rotation would carry over to them.
                defs->SetSymbolAngle(savedAngle);
                defs->SetScaleRotatedSymbol(savedScale);
            }
        }
        if (table && table->DrawValues()) {
            QString text = point.Text;
            if (table->UseDecimals())
                text = FormatNumberTextDefault(text, table->Decimals());
            valueText->AlignedTextOut(P.DC, P.Group, P.World, P.Options, 14, false, x + table->TextOffsetX(),
                                      point.Y + table->TextOffsetY() + P.Settings.TableTextHeight / 2,
                                      serLocalDecimals(text), false);
        }
        if (point.BothValues && link && link->ShowDifferenzValues())
            linkText->AlignedTextOut(P.DC, P.Group, P.World, P.Options, 14, false, x + (x2 - x) / 2, point.Y,
                                     FloatToStrFixedLocal(point.Diff, link->AnzahlKomma()), false);
    }
}

} // namespace
} // namespace TK_DrawDataSequence_Series_impl

// Paints one series on one page section. Nothing is drawn if the scale, parameters, graphic, basic
// data, series data or value axis is missing.
void DrawGraphic(TKClass_DrawDataSequence& Element, const TWO_System& World, TKolvexDC* DC,
                 TDataSeqDrawType DrawType, TKClass_DataSeqSerie& Serie, qint32 MiniTableWide, double PageEnd,
                 double PageBeg, const TKRect& Track, const TKL_DrawOptions& DrawOptions,
                 TKClass_GrfExpGroup* ExportGroup)
{
    const TKClass_ScaleParams* scale = Element.GetGroupScaleProperties();
    const TKClass_DataSeq* params = Element.SOParams();
    const TKClass_DataSeqGraphic* graphic = Serie.Graphic();
    const TKClass_GraphicBasic* basic = Element.Basic();
    TDataSequenceSeriesData* data = Serie.SeriesData();
    if (!scale || !params || !graphic || !basic || !data)
        return;

    TDataSeqPointSettings s;
    s.Track = Track;
    s.MiniTableWide = MiniTableWide;
    s.PageBeg = PageBeg;
    s.PageEnd = PageEnd;
    s.OutScale = scale->GraphicOutScale();
    s.DrawType = DrawType;
    // Taken from the series, not from the DrawType argument, as the two can differ. The builder
    // uses it to leave out table texts, and also markers when such a series is painted as symbols.
    s.CurveSymbolsSerie = graphic->DrawType() == dsqdt_CurveSymbols;
    double minValue = data->MinValue;
    double maxValue = data->MaxValue;
    TKClass_ValueAxisParams* axis = Serie.ParamAxisSerie();
    // With a master scale, the element's common value range and axis replace those of the series,
    // so that series drawn on it share one mapping.
    if (params->ParameterAchse() && params->ParameterAchse()->UseMasterSkala()) {
        Element.GetDataSeqValueRange(minValue, maxValue);
        axis = params->ParameterAchse()->Skala();
    }
    if (!axis)
        return;
    s.MinValue = minValue;
    s.HorScale = axis->GetOutHorScale(minValue, maxValue, Track.Right - Track.Left);
    s.UserRange = axis->UserRange();
    s.UserVon = axis->UserVon();
    s.LogScale = axis->LogScale();
    s.LogMulti = axis->LogMulti;
    if (const TKClass_DataSeqTable* table = graphic->Tabelle()) {
        s.TableValues = table->DrawValues();
        s.UseNullValues = table->UseNullValues();
        s.InterpretValues = table->InterpretValues();
        s.UseDecimals = table->UseDecimals();
        s.Decimals = table->Decimals();
        s.VerticalTextAlign = table->VerticalTextAlign();
        s.SeparatorLineStyled = table->Zwischenlinie() && table->Zwischenlinie()->Style() != 0;
        s.TableTextHeight = serTextHeight(table->Schriftart(), World);
    }
    if (const TKClass_DataSeqPeakValues* peak = graphic->Ausreisser()) {
        s.PeakValues = peak->DrawValues();
        s.PeakTextHeight = serTextHeight(peak->Schriftart(), World);
    }
    const TKClass_DepthAxis* depthAxis = params->TiefenAchse();
    // The extra 10 units keep the bend of a marker's leader clear of the ticks.
    s.PeakOffset = serTickLength(depthAxis && depthAxis->Darstellung() ? depthAxis->Darstellung()->GetBottomRight()
                                                                    : nullptr) +
                   10;
    s.ElementBottom = basic->YPos() + basic->YWide();

    TSerPaint paint{Element, World, DC, ExportGroup, DrawOptions, Serie, *graphic, s, basic->Layer(),
                       axis->Spiegel()};
    auto drawObject = [&](const TDataSequenceObjectData& object, bool highlight) {
        // Points are built anew for each object, so marker rows of one object do not push down
        // those of another.
        const TDataSeqPointResult result = BuildDataSeqPoints(s, object);
        serDrawMarksAndTexts(paint, result);
        switch (DrawType) {
        case dsqdt_Curve:
        case dsqdt_bar:
        case dsqdt_CurveSymbols: {
            TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
            FillDataSeqPointTable(result.Points, *table);
            DrawFinalCurve(paint, *table, highlight);
            break;
        }
        case dsqdt_table:
            DrawFinalTable(paint, result.Points);
            break;
        case dsqdt_symbols:
            DrawFinalSymbols(paint, result.Points, highlight);
            break;
        }
    };

    if (data->ObjectData.empty())
        return;
    if (!Serie.ShowAllMFrameObjects()) {
        // A single shown object is never highlighted, even if it is the selected one.
        drawObject(*data->ObjectData.front(), false);
        return;
    }
    // The selected object is found by project id and location number, the first 10 characters
    // of its identifier.
    const QString selected = Element.SelectedMFrameObjectID.left(kSerSelectedIdLength);
    const TDataSequenceObjectData* held = nullptr;
    for (const std::unique_ptr<TDataSequenceObjectData>& object : data->ObjectData) {
        // Only the first match is held back; further objects with the same 10 characters are drawn
        // normally. An empty selection must be ruled out, since it would match an object with an
        // empty identifier.
        if (!held && !selected.isEmpty() &&
            object->INVID.left(kSerSelectedIdLength).compare(selected, Qt::CaseInsensitive) == 0) {
            held = object.get();
            continue;
        }
        drawObject(*object, false);
    }
    // Drawn last so that the highlighted object lies on top of the others.
    if (held)
        drawObject(*held, true);
}
