// The small map of the site-plan tool window: the objects, their extent and the final plan frame
// in pixels of the window's canvas, zoomed and scrolled by the tool window.
#include "graphics/siteplans/TK_SitePlan.h"

#include "graphics/siteplans/TK_SitePlanObject.h"
#include "graphics/siteplans/TK_SitePlanParams.h"

#include <QtGui/QPaintDevice>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace TK_SitePlanToolMap_impl {
namespace {

// The map keeps this many pixels free around the drawn area.
constexpr qint32 kMapBorder = 40;
// MapZoom doubles and halves the factor, so from 1 it takes seven steps to reach this limit (2 to
// the power of 7).
constexpr qint32 kMaxScaleFactor = 128;
// In pixels and independent of the zoom, so the circles stay the same size at every factor.
constexpr qint32 kObjectRadius = 3;
// The name's top left corner relative to the object's point.
constexpr qint32 kNameOffsetX = -7;
constexpr qint32 kNameOffsetY = -16;

// round(Value), or 0 when it cannot be computed or held.
qint32 MapPixel(double Value)
{
    // The range is tested on the double, because converting a value that a qint32 cannot hold is
    // undefined in C++. The finite test also catches NaN, which would pass the comparison.
    if (!std::isfinite(Value) || std::fabs(Value) > 2147483647.0)
        return 0;
    return qint32(std::nearbyint(Value));
}

// Without a device the size is Qt's invalid -1 by -1. DrawMapFrame then returns early, and
// DrawMapObjects skips every object.
QSize MapSize(const QPainter& TheMap)
{
    const QPaintDevice* device = TheMap.device();
    return device ? QSize(device->width(), device->height()) : QSize();
}

} // namespace
} // namespace TK_SitePlanToolMap_impl

using namespace TK_SitePlanToolMap_impl;

void TKClass_SitePlan::ClearMap(QPainter& TheMap) const
{
    TheMap.fillRect(QRect(QPoint(0, 0), MapSize(TheMap)), Qt::white);
}

// Has to run before DrawMapObjects: it sets MapScreenScale and, as its last step, has CalcBrgKoord
// store each object's pixel position. An early return leaves the positions of the previous run in
// place.
void TKClass_SitePlan::DrawMapFrame(qint32 VX, qint32 VY, QPainter& TheMap)
{
    const TKClass_SitePlanParams* params = SitePlanParams();
    const TKClass_SitePlanObjects* objects = SitePlanObjects();
    const QSize size = MapSize(TheMap);
    // A map of the border's width or less has no room to draw in (its scale would divide by 0
    // or flip the map).
    if (!params || !objects || size.width() <= kMapBorder || size.height() <= kMapBorder)
        return;
    // The drawn area encloses both the final frame and the objects' extent, so objects outside the
    // frame still fit on the map.
    double minX = std::min(params->FinalMinR, objects->ObjectsMinR);
    double maxX = std::max(params->FinalMaxR, objects->ObjectsMaxR);
    double minY = std::min(params->FinalMinH, objects->ObjectsMinH);
    double maxY = std::max(params->FinalMaxH, objects->ObjectsMaxH);
    // One twentieth of the width, rounded to whole plan units, is added on all four sides, also
    // above and below. A width of 1000 gives 50 and a total of 1100; a width of 10 or less gives
    // 0.
    const double margin = std::nearbyint((maxX - minX) / 20.0);
    minX -= margin;
    maxX += margin;
    minY -= margin;
    maxY += margin;
    // Plan units per pixel. The larger ratio wins so that both directions fit: an area of 1100 by
    // 600 on a canvas of 440 by 340 gives max(600/300, 1100/400) = 2.75, and at zoom factor 2 it
    // becomes 1.375.
    MapScreenScale = std::max((maxY - minY) / double(size.height() - kMapBorder),
                              (maxX - minX) / double(size.width() - kMapBorder))
                     / double(std::max(1, MapScaleFactor));
    // Written as a negated comparison so that NaN is rejected too. A scale of 0 arises when the
    // area has no extent in either direction.
    if (!(MapScreenScale > 0.0) || !std::isfinite(MapScreenScale))
        return;
    const bool south = params->SouthernHemisphere();
    const auto pixelX = [&](double x) { return VX + MapPixel((x - minX) / MapScreenScale); };
    // Pixels count downwards, so the largest y is at the top; on the southern hemisphere the axis
    // is turned round and the smallest y is at the top.
    const auto pixelY = [&](double y) {
        return VY + MapPixel(south ? (y - minY) / MapScreenScale : (maxY - y) / MapScreenScale);
    };
    // The corners can arrive in reverse order, as the southern axis swaps top and bottom.
    // Normalizing restores left before right and top before bottom, which the grid loops rely on.
    const auto rectOf = [&](double x1, double y1, double x2, double y2) {
        return QRect(QPoint(pixelX(x1), pixelY(y1)), QPoint(pixelX(x2), pixelY(y2))).normalized();
    };

    TheMap.save();
    TheMap.setBrush(Qt::NoBrush);
    if (objects->Count() > 0) {
        TheMap.setPen(QPen(Qt::black, 0));
        TheMap.drawRect(rectOf(objects->ObjectsMinR, objects->ObjectsMaxH, objects->ObjectsMaxR, objects->ObjectsMinH));
    }
    const QRect frame = rectOf(params->FinalMinR, params->FinalMaxH, params->FinalMaxR, params->FinalMinH);
    TheMap.setPen(QPen(Qt::red, 0));
    TheMap.drawRect(frame);
    const double step = params->RoundStep();
    if (PrevShowGitt && step > 0.0 && std::isfinite(step)) {
        const double spanX = params->FinalMaxR - params->FinalMinR;
        const double spanY = params->FinalMaxH - params->FinalMinH;
        const double countX = std::trunc(spanX / step);
        const double countY = std::trunc(spanY / step);
        // The limit is checked before the casts to qint32 and also bounds the two loops when the
        // step is tiny compared with the frame.
        if (std::isfinite(countX) && std::isfinite(countY) && countX < 100000.0 && countY < 100000.0) {
            TheMap.setPen(QPen(Qt::gray, 0));
            for (qint32 k = 0; k <= qint32(countX); ++k) {
                // Lines are counted from the frame's left edge, and those on an edge are left out.
                // With a span of 1000, a step of 250 and a scale of 2.5 they fall at 100, 200 and
                // 300; k = 0 and k = 4 hit the frame itself.
                const qint32 x = frame.left() + MapPixel(step * k / MapScreenScale);
                if (x > frame.left() && x < frame.right())
                    TheMap.drawLine(x, frame.top(), x, frame.bottom());
            }
            for (qint32 k = 0; k <= qint32(countY); ++k) {
                const qint32 y = frame.top() + MapPixel(step * k / MapScreenScale);
                if (y > frame.top() && y < frame.bottom())
                    TheMap.drawLine(frame.left(), y, frame.right(), y);
            }
        }
    }
    TheMap.restore();
    CalcBrgKoord(MapScreenScale, maxY, maxX, minY, minX);
}

// Stores positions without the scroll offset, which DrawMapObjects adds when drawing. With a left
// edge of 100 and a scale of 2.5, an object at x 600 gets pixel 200. The y formula must match the
// one in DrawMapFrame, or objects would drift from the frame.
void TKClass_SitePlan::CalcBrgKoord(double Scale, double MaH, double, double MiH, double MiR)
{
    TKClass_SitePlanObjects* objects = SitePlanObjects();
    const TKClass_SitePlanParams* params = SitePlanParams();
    if (!objects || !params)
        return;
    const bool south = params->SouthernHemisphere();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TKClass_SitePlanObject* object = objects->Object(i);
        if (!object)
            continue;
        object->MapPapX = MapPixel((object->PlanX() - MiR) / Scale);
        object->MapPapY = MapPixel(south ? (object->PlanY() - MiH) / Scale : (MaH - object->PlanY()) / Scale);
    }
}

void TKClass_SitePlan::DrawMapObjects(qint32 VX, qint32 VY, QPainter& TheMap, qsizetype FocusedIndex) const
{
    const TKClass_SitePlanObjects* objects = SitePlanObjects();
    const QSize size = MapSize(TheMap);
    if (!objects)
        return;
    TheMap.save();
    TheMap.setBrush(Qt::NoBrush);
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        const TKClass_SitePlanObject* object = objects->Object(i);
        if (!object)
            continue;
        const qint32 x = VX + object->MapPapX;
        const qint32 y = VY + object->MapPapY;
        // An object whose point lies on or beyond the canvas edge is left out together with its
        // name.
        if (x <= 0 || y <= 0 || x >= size.width() || y >= size.height())
            continue;
        TheMap.setPen(QPen(i == FocusedIndex ? Qt::red : Qt::black, 0));
        TheMap.drawEllipse(QPoint(x, y), kObjectRadius, kObjectRadius);
        if (PrevShowNames) {
            const QFontMetrics metrics(TheMap.font());
            // drawText expects the baseline, so the font's ascent is added to turn the offset of
            // the top edge into one.
            TheMap.drawText(QPoint(x + kNameOffsetX, y + kNameOffsetY + metrics.ascent()), object->LongName());
        }
    }
    TheMap.restore();
}

// Changes only the factor and the two scroll positions; MapScreenScale follows at the next
// DrawMapFrame. Every tool other than ZoomIn zooms out.
void TKClass_SitePlan::MapZoom(TSitePlanMapToolType ActPntType, const QPoint& MPoint, TKSitePlanMapScroll& VerSB,
                               TKSitePlanMapScroll& HorSB)
{
    const qint32 oldFactor = std::max(1, MapScaleFactor);
    MapScaleFactor = ActPntType == TSitePlanMapToolType::ZoomIn ? std::min(oldFactor * 2, kMaxScaleFactor)
                                                                 : std::max(oldFactor / 2, 1);
    const auto scrolled = [&](qint32 Mouse, const TKSitePlanMapScroll& Bar) {
        // Shifts the bar by as much as the mouse coordinate grows or shrinks with the factor. From
        // factor 1 to 2 with the mouse at 150 and the bar at 30: 300 + 30 - 150 = 180. At a zoom
        // limit the factor stays and so does the position, if it is in range.
        const qint32 position =
            qint32(std::nearbyint(double(MapScaleFactor) * (double(Mouse) / double(oldFactor)))) + Bar.Position - Mouse;
        // A negative Max is raised to 0, because std::clamp requires a lower bound no greater than
        // the upper one.
        return std::clamp(position, 0, std::max(0, Bar.Max));
    };
    HorSB.Position = scrolled(MPoint.x(), HorSB);
    VerSB.Position = scrolled(MPoint.y(), VerSB);
}
