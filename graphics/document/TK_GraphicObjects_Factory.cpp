// The element collection's factory operations: lines, rectangles and texts with a fixed style,
// the frame and coordinate grid of a map, its scale bar, and the ungenerate polyline import.
#include "graphics/document/TK_GraphicObjects_Factory.h"

#include "core/util/NumberUtils.h"

#include "graphics/document/TK_DrawLine.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/primitives/TKolvexDC.h"

#include <QtCore/QLocale>

#include <cmath>

namespace TK_GraphicObjects_Factory_impl {
namespace {

constexpr quint16 kStyleFixed = 32;
// Ticks run outward from the frame by this length, and the coordinate labels are anchored at their
// outer ends.
constexpr qint32 kGridTickLength = 20;
// An axis that would reach this many steps gets no grid at all instead of a cut-off one; see
// lineCount.
constexpr qint32 kMaxGridLines = 500;

// Creates the element inside the collection first and then sets it up in place, so the returned
// pointer is for further styling by the caller. Position and layer are set only when the element
// has a basic part.
template <class T>
T* AddElement(TKClass_GraphicObjects& objects, qint32 XPos, qint32 YPos, qint32 XWide, qint32 YWide, quint8 Layer)
{
    auto* element = ObjectAs<T>(objects.AddClassToCollection(ClassOf<T>()));
    if (TKClass_GraphicBasic* basic = element->Basic()) {
        basic->SetElementPosition(XPos, YPos, XWide, YWide);
        basic->SetLayer(Layer);
    }
    element->AddStyle(kStyleFixed);
    return element;
}

// A number with the decimals and the local decimal separator (no group separators).
QString LocalNumber(double value, qint32 decimals)
{
    QLocale locale;
    // Without this, a coordinate such as 4500000 would be broken up by the separators of the
    // user's locale.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', qMax(0, decimals));
}

// Whether a is strictly inside (lo, hi), or inside [lo, hi], with the tolerance of the
// coordinate arithmetic.
bool StrictlyInside(double value, double lo, double hi)
{
    // The tolerance grows with the size of the bounds: for a bound of 5000000 it is 0.005, while
    // the floor of 1.0 keeps it at 1e-9 near zero. Here it narrows the interval, so a value that
    // lies on a bound apart from rounding noise counts as outside.
    const double eps = 1e-9 * qMax(1.0, qMax(std::fabs(lo), std::fabs(hi)));
    return value > lo + eps && value < hi - eps;
}
bool Inside(double value, double lo, double hi)
{
    // The same tolerance widens the interval here, so a value on the bound still counts as inside.
    const double eps = 1e-9 * qMax(1.0, qMax(std::fabs(lo), std::fabs(hi)));
    return value >= lo - eps && value <= hi + eps;
}

} // namespace
} // namespace TK_GraphicObjects_Factory_impl

TKClass_DrawLine* TKClass_GraphicObjects::AddLine(qint32 XPos, qint32 YPos, qint32 XWide, qint32 YWide, quint8 Layer,
                                                  const TKClass_Line* LineProperties)
{
    using namespace TK_GraphicObjects_Factory_impl;
    auto* line = AddElement<TKClass_DrawLine>(*this, XPos, YPos, XWide, YWide, Layer);
    // Null properties leave the new line with the style it was created with.
    if (LineProperties)
        if (TKClass_Line* outline = line->OutLine())
            outline->AssignClass(LineProperties);
    return line;
}

// Wraps colour and width in a line style and passes it to the overload above, so both ways of
// adding a line share one path.
TKClass_DrawLine* TKClass_GraphicObjects::AddLine(qint32 XPos, qint32 YPos, qint32 XWide, qint32 YWide, quint8 Layer,
                                                  qint32 Color, quint16 Thickness)
{
    const TKOwned<TKClass_Line> style = TK_Kolvex::CreateRoot<TKClass_Line>();
    style->SetColor(Color);
    style->SetWidthHMM(Thickness);
    return AddLine(XPos, YPos, XWide, YWide, Layer, style.get());
}

TKClass_DrawRectangle* TKClass_GraphicObjects::AddRect(qint32 XPos, qint32 YPos, qint32 XWide, qint32 YWide,
                                                       quint8 ALayer, const TKClass_SignOutLine* ASignOutLine)
{
    using namespace TK_GraphicObjects_Factory_impl;
    auto* rectangle = AddElement<TKClass_DrawRectangle>(*this, XPos, YPos, XWide, YWide, ALayer);
    if (ASignOutLine)
        if (TKClass_SignOutLine* fill = rectangle->SignOutLine())
            fill->AssignClass(ASignOutLine);
    return rectangle;
}

// The element starts with width and height 0; its size is left to the calculation at the end,
// which needs the text, font, alignment and anchor to be set first.
TKClass_DrawText* TKClass_GraphicObjects::AddText(qint32 XPos, qint32 YPos, quint8 Layer, const QString& TheText,
                                                  const TKClass_Font* FontProperties, quint16 AAlign,
                                                  TKolvexDC& CalcDC)
{
    using namespace TK_GraphicObjects_Factory_impl;
    auto* text = AddElement<TKClass_DrawText>(*this, XPos, YPos, 0, 0, Layer);
    if (TKClass_TextOut* out = text->TextO())
        if (TKClass_TextParams* params = out->TextParams())
            params->SetText(TheText);
    if (TKClass_Font* font = text->Font()) {
        if (FontProperties)
            font->AssignClass(FontProperties);
        // Set after the font is assigned, so that AAlign wins over any alignment carried by
        // FontProperties.
        font->SetTextAlign(AAlign);
    }
    if (TKClass_GraphicBasic* basic = text->Basic()) {
        basic->SetXPos(XPos);
        basic->SetYPos(YPos);
    }
    text->CalcDraw(CalcDC);
    text->CalcWorldCoord();
    text->SetExtention();
    return text;
}

// Draws the borders first, then the grid lines with their ticks and labels, if a usable step
// results. The offsets come from the arguments; the offsets stored in Frame are not read here.
void TKClass_GraphicObjects::AddSitePlanFrame(const TKL_SitePlanFrameSettings& Frame, quint8 Layer, double MinRE,
                                              double MaxRE, double MinHE, double MaxHE, double MapScale,
                                              double CoordFactor, bool SouthernHemisphere, qint32 MapXPos,
                                              qint32 MapYPos, qint32 MapWidth, qint32 MapHeight, qint32 FrameOffsetX,
                                              qint32 FrameOffsetY)
{
    using namespace TK_GraphicObjects_Factory_impl;
    // The scale is a divisor in pageDistance below; with 0 not even the borders are drawn.
    if (MapScale == 0.0)
        return;
    double step = Frame.GridStep;
    // Both axes share one step, the smaller of the two rounded quotients. An extent of 1000 by 800
    // with StepCount 5 gives 200 and 160, so the step is 160. A quotient that rounds to 0, such as
    // 4 / 10, switches the grid off, as does a count of 0 or less.
    if (Frame.UseStepCount)
        step = Frame.StepCount > 0 ? double(qMin(RoundHalfEven((MaxRE - MinRE) / Frame.StepCount),
                                                  RoundHalfEven((MaxHE - MinHE) / Frame.StepCount)))
                                   : 0.0;
    TKolvexDC calcDC(KolvexReferenceDevice());

    // The frame lies outside the map by the offsets, and y grows downwards on the page. A map at x
    // 100 with width 1000 and offset 10 has its frame from 90 to 1110.
    const qint32 left = MapXPos - FrameOffsetX;
    const qint32 right = MapXPos + MapWidth + FrameOffsetX;
    const qint32 top = MapYPos - FrameOffsetY;
    const qint32 bottom = MapYPos + MapHeight + FrameOffsetY;
    if (Frame.DrawTopBorder)
        AddLine(left, top, right - left, 0, Layer, Frame.BorderLine);
    if (Frame.DrawBottomBorder)
        AddLine(left, bottom, right - left, 0, Layer, Frame.BorderLine);
    if (Frame.DrawLeftBorder)
        AddLine(left, top, 0, bottom - top, Layer, Frame.BorderLine);
    if (Frame.DrawRightBorder)
        AddLine(right, top, 0, bottom - top, Layer, Frame.BorderLine);
    // The borders are already in place at this point; only grid, ticks and labels need a positive
    // step, by which lineCount divides.
    if (step <= 0.0)
        return;

    // Converts a distance in map coordinates to page units. At scale 1000 with CoordFactor 1, a
    // distance of 50 becomes 50 / 0.1 = 500.
    const auto pageDistance = [&](double d) { return qint32(RoundHalfEven(d * CoordFactor / (MapScale / 10000.0))); };
    const TKOwned<TKClass_Font> font = TK_Kolvex::CreateRoot<TKClass_Font>();
    if (Frame.Font)
        font->AssignClass(Frame.Font);
    const auto label = [&](qint32 x, qint32 y, double value, bool rotated, quint16 align) {
        // One font object serves all labels, so the angle must be written on each call; otherwise
        // a label would take over the angle of the one before it.
        font->SetFontAngle(rotated ? 900 : 0);
        AddText(x, y, Layer, LocalNumber(value, Frame.TextDecimals), font.get(), align, calcDC);
    };
    // The number of grid lines from the first multiple of the step; none when out of range.
    const auto lineCount = [&](double minValue, double maxValue, double& first) -> qint64 {
        // Truncation can put the first multiple below the minimum: 1050 with step 100 starts at
        // 1000, and the loops filter that candidate out. Up to a maximum of 1430 the count is 4,
        // which stands for the five candidates 1000 to 1400.
        first = std::trunc(minValue / step) * step;
        const double count = std::trunc((maxValue - first) / step);
        // The loops run up to and including the count, so 0 still means one candidate and only -1
        // skips the axis. The test comes before the cast, which needs a finite value within range.
        if (!std::isfinite(count) || count < 0 || count >= kMaxGridLines)
            return -1;
        return qint64(count);
    };

    // North grid: horizontal lines, north up.
    if (Frame.DrawHorizontalGrid || Frame.LeftGridText || Frame.RightGridText) {
        double first = 0.0;
        const qint64 n = lineCount(MinHE, MaxHE, first);
        for (qint64 i = 0; i <= n; ++i) {
            // Distance of the candidate from the southern edge; it is negative when the first
            // multiple lies below the map. It is computed from the index, so rounding errors do
            // not add up from line to line.
            const double d = double(i) * step + first - MinHE;
            const qint32 y = MapYPos + MapHeight - pageDistance(d);
            // A grid line on the map edge is left out here, but its tick and label are still drawn
            // below, because Inside accepts the edge.
            if (Frame.DrawHorizontalGrid && StrictlyInside(MinHE + d, MinHE, MaxHE))
                AddLine(MapXPos, y, MapWidth, 0, Layer, Frame.GridLine);
            if (!Inside(MinHE + d, MinHE, MaxHE))
                continue;
            // For the southern hemisphere the labels count down from MaxHE. Between 1000 and 1400,
            // the line at distance 100 reads 1300 there and 1100 otherwise.
            const double value = SouthernHemisphere ? MaxHE - d : MinHE + d;
            if (Frame.LeftGridText) {
                AddLine(left - kGridTickLength, y, kGridTickLength, 0, Layer, Frame.GridLine);
                label(left - kGridTickLength, y, value, Frame.LeftGridTextRotate,
                      Frame.LeftGridTextRotate ? 14 : (i == 0 ? 10 : 2));
            }
            if (Frame.RightGridText) {
                AddLine(right, y, kGridTickLength, 0, Layer, Frame.GridLine);
                label(right + kGridTickLength, y, value, Frame.RightGridTextRotate,
                      Frame.RightGridTextRotate ? 6 : (i == 0 ? 8 : 0));
            }
        }
    }
    // East grid: vertical lines.
    if (Frame.DrawVerticalGrid || Frame.TopGridText || Frame.BottomGridText) {
        double first = 0.0;
        const qint64 n = lineCount(MinRE, MaxRE, first);
        for (qint64 i = 0; i <= n; ++i) {
            const double d = double(i) * step + first - MinRE;
            const qint32 x = MapXPos + pageDistance(d);
            if (Frame.DrawVerticalGrid && StrictlyInside(MinRE + d, MinRE, MaxRE))
                AddLine(x, MapYPos, 0, MapHeight, Layer, Frame.GridLine);
            if (!Inside(MinRE + d, MinRE, MaxRE))
                continue;
            const double value = MinRE + d;
            if (Frame.TopGridText) {
                AddLine(x, top - kGridTickLength, 0, kGridTickLength, Layer, Frame.GridLine);
                label(x, top - kGridTickLength, value, Frame.TopGridTextRotate, Frame.TopGridTextRotate ? 8 : 14);
            }
            if (Frame.BottomGridText) {
                AddLine(x, bottom, 0, kGridTickLength, Layer, Frame.GridLine);
                label(x, bottom + kGridTickLength, value, Frame.BottomGridTextRotate,
                      Frame.BottomGridTextRotate ? 10 : 6);
            }
        }
    }
}

namespace TK_GraphicObjects_Factory_impl {
namespace {

// Holds the one installed source for the whole program, null until it is set. It is returned by
// reference so that the installer can write to it.
TKL_SitePlanFrameSettingsSource& FrameSettingsSource()
{
    static TKL_SitePlanFrameSettingsSource source = nullptr;
    return source;
}

} // namespace
} // namespace TK_GraphicObjects_Factory_impl

// Replaces any source installed before; passing null removes it.
void InstallSitePlanFrameSettingsSource(TKL_SitePlanFrameSettingsSource Source)
{
    TK_GraphicObjects_Factory_impl::FrameSettingsSource() = Source;
}

bool GetSitePlanFrameSettings(const TK_Kolvex* Frame, TKL_SitePlanFrameSettings& Settings)
{
    const TKL_SitePlanFrameSettingsSource source = TK_GraphicObjects_Factory_impl::FrameSettingsSource();
    return source && Frame && source(Frame, Settings);
}

// Cuts the length of one part down to its first significant digit and multiplies it back, which
// gives round segment lengths. For 437 in 4 parts, 109.25 becomes 100.00 and the result is 400.
double TKClass_GraphicObjects::EGIS_NormalizeDistance(double ADistance, qint32 ADividerCount)
{
    if (ADividerCount == 0)
        return 0.0;
    QString text = QString::number(ADistance / ADividerCount, 'g', 15);
    bool firstKept = false;
    for (QChar& c : text) {
        if (c == QLatin1Char('.'))
            continue;
        // Stops at an exponent, so 2.5e+20 becomes 2.0e+20 with its magnitude intact. A leading
        // minus sign also ends the loop, which leaves a negative number as it is.
        if (!c.isDigit())
            break;
        // Leading zeros do not count as the digit to keep: 0.037 becomes 0.030.
        if (c == QLatin1Char('0'))
            continue;
        if (firstKept)
            c = QLatin1Char('0');
        firstKept = true;
    }
    return ADividerCount * text.toDouble();
}

void TKClass_GraphicObjects::EGIS_AddHorizontalScaleBar(quint8 ALayer, double VEXMin, double VEXMax,
                                                        qint32 AScreenMapWidth, qint32 AScreenScaleWidth,
                                                        qint32 ADividerCount, qint32 AXPos, qint32 ATop,
                                                        qint32 AHeight, qint32 AAlignment,
                                                        const TKClass_SignOutLine* AFirstBar,
                                                        const TKClass_SignOutLine* ASecondBar,
                                                        const TKClass_Font* AFont, const QString& AMapUnits)
{
    // An empty extent or map width gives no scale.
    if (AScreenMapWidth == 0 || !(VEXMax > VEXMin) || ADividerCount < 0)
        return;
    const qint32 segments = ADividerCount + 1;
    // Map units per page unit. An extent of 10000 on a width of 2000 gives 5; a wanted bar width
    // of 500 is then 2500 map units, which 4 segments turn into 4 * 600 = 2400, or 480 page units.
    const double u = (VEXMax - VEXMin) / AScreenMapWidth;
    const double length = EGIS_NormalizeDistance(AScreenScaleWidth * u, segments);
    const double units = RoundHalfEvenReal(length / u);
    // Keeps the cast to 32 bits below within range.
    if (!std::isfinite(units) || std::fabs(units) > 1e9)
        return;
    // All segments get the same whole width, so the bar can come out slightly shorter than
    // computed: 500 units in 3 segments give 166 each and 498 in total.
    const qint32 w = qint32(units) / segments;
    const qint32 total = segments * w;
    // Alignment 0 runs right of AXPos, 1 left of it, 2 centres the bar on it.
    for (qint32 d = 0; d <= ADividerCount; ++d) {
        // With AXPos 1000 and four segments of 120, alignment 0 starts at 1000 and goes right, 1
        // starts at 880 and goes left, and 2 starts at 760 and goes right. Under alignment 1 the
        // first bar style is therefore at the right end.
        const qint32 x = AAlignment == 1 ? AXPos - w * (d + 1) : (AAlignment == 2 ? AXPos - total / 2 + w * d : AXPos + w * d);
        AddRect(x, ATop, w, AHeight, ALayer, d % 2 == 0 ? AFirstBar : ASecondBar);
    }
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString text = locale.toString(length, 'g', 15) + QLatin1Char(' ') + AMapUnits;
    // In each alignment this is the middle of the bar: 1240, 760 and 1000 in the same example.
    const qint32 labelX = AAlignment == 1 ? AXPos - total / 2 : (AAlignment == 2 ? AXPos : AXPos + total / 2);
    TKolvexDC calcDC(KolvexReferenceDevice());
    AddText(labelX, ATop + AHeight + 5, ALayer, text, AFont, 6, calcDC);
}
