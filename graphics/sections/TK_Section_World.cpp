// A cross section between its drawing and the world along its line: surfaces cut by the line,
// drawing points back to world points, and the line as a point file with stations.
#include "graphics/sections/TK_Section.h"

#include "core/collections/TStringList.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextFiles.h"
#include "graphics/document/TK_DrawLine.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_WorldPoints3D.h"
#include "graphics/sections/TK_SectionObjects.h"
#include "graphics/sections/TK_SectionParams.h"
#include "graphics/sections/TK_World3DObjects.h"
#include "tables/TK_Record.h"

// Each point that CheckBrgVertical accepts is appended to PolyLine as a paper position plus its
// distance along the line and its height. Points it turns down are left out without notice, so
// PolyLine can end up with fewer points than the input. The result tells whether PolyLine holds
// points at all, including those it already had before the call.
bool TKClass_Section::LoadTin(const TKClass_ProjectionParams& Projection, const QList<TRealPoint3D>& Points,
                              TKClass_PolyPoints& PolyLine)
{
    CalcLenDistanz();
    const TKClass_SectionParams* params = SectionParams();
    const double horizontal = params ? params->HorizontalScale() / 10000.0 : 0.0;
    const double vertical = Projection.ScaleY() / 100.0;
    // Both scales are divisors below. Missing section parameters give a horizontal scale of 0 and
    // end here too, before a point is added.
    if (horizontal == 0.0 || vertical == 0.0)
        return PolyLine.Count() > 0;
    // One throwaway object carries each point in turn through the section's own check and distance
    // methods. It is not added to the section and goes away on return.
    const TKOwned<TKClass_SectionObject> probe = TK_Kolvex::CreateRoot<TKClass_SectionObject>();
    probe->SetPositionType(spt_projection);
    for (const TRealPoint3D& point : Points) {
        probe->SetXCalcCoord(point.x);
        probe->SetYCalcCoord(point.y);
        if (!CheckBrgVertical(*probe))
            continue;
        const double distance = CalcAbstand(*probe);
        // With a HorizontalScale of 200, horizontal is 0.02, so a distance of 12.5 lies 625 paper
        // units to the right of PaperPosX.
        const qint32 x = Projection.PaperPosX() + qint32(RoundHalfEven(distance / horizontal));
        // Paper y grows downwards, so the height is subtracted from the world position of the top.
        // With WorldPosY 10000, ScaleY 50 and z 98 this gives (100 - 98) / 0.5, which is 4 units
        // below PaperPosY.
        const qint32 y = Projection.PaperPosY() + qint32(RoundHalfEven((Projection.WorldPosY() / 100.0 - point.z) / vertical));
        // Distance and height are stored times 100, the same factor that CalcWorldVertex divides
        // out of PX and PY.
        PolyLine.AddPoint(x, y, distance * 100.0, point.z * 100.0, false);
    }
    return PolyLine.Count() > 0;
}

// Turns a drawing vertex into a world point: PX is the station along the line and PY the height,
// both times 100. A station before the start or past the end is extended along the first or last
// segment that has a length. False means that the line has fewer than two points or no segment
// with a length; X, Y and Z are then left as they were.
bool TKClass_Section::CalcWorldVertex(double PX, double PY, double& X, double& Y, double& Z)
{
    const TKClass_SectionPoints* points = SectionPoints();
    if (!points || points->Count() < 2)
        return false;
    CalcLenDistanz();
    const double station = PX / 100.0;
    // The segments that carry a station: those of some length.
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 1; i < points->Count(); ++i) {
        if (points->Point(i)->Distanz > 0.0) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return false;
    // Stays in force when no segment reaches past the station, so the last usable segment is
    // extended beyond its end.
    qsizetype segment = last;
    double along = 0.0;
    double start = 0.0;
    if (station < 0.0) {
        segment = first;
        along = station;
    } else {
        for (qsizetype i = 1; i < points->Count(); ++i) {
            const double length = points->Point(i)->Distanz;
            // The comparison is strict, so a station exactly on a vertex belongs to the next
            // segment with a length, at its start. Zero lengths are passed over because they would
            // be the divisor of ratio.
            if (length > 0.0 && start + length > station) {
                segment = i;
                break;
            }
            // Leaves before the last length is added, so start remains the station where that
            // segment begins. With lengths 10, 0 and 5, station 12 gives along 2 and ratio 0.4,
            // while station 20 gives along 10 and ratio 2.
            if (i == last)
                break;
            start += length;
        }
        along = station - start;
    }
    const TKClass_SectionPoint* from = points->Point(segment - 1);
    const TKClass_SectionPoint* to = points->Point(segment);
    const double ratio = along / to->Distanz;
    X = from->XCoord() + ratio * (to->XCoord() - from->XCoord());
    Y = from->YCoord() + ratio * (to->YCoord() - from->YCoord());
    Z = PY / 100.0;
    return true;
}

// Writes the vertices of the line with their station in the place of the height. Without points no
// file is written; a single point is enough.
void TKClass_Section::SaveSectionLineAsUngenerateTin(const QString& FileName)
{
    const TKClass_SectionPoints* points = SectionPoints();
    if (!points || points->Count() == 0)
        return;
    CalcLenDistanz();
    const TKOwned<TKClass_WorldPoints3D> file = TK_Kolvex::CreateRoot<TKClass_WorldPoints3D>();
    double station = 0.0;
    for (qsizetype i = 0; i < points->Count(); ++i) {
        const TKClass_SectionPoint* point = points->Point(i);
        station += point->Distanz;
        // The running sum is rounded, not each length, so rounding errors do not add up. Stations
        // 0, 10 and 15.5 are written as 0, 1000 and 1550.
        file->AddPoint(point->XCoord(), point->YCoord(), double(RoundHalfEven(station * 100.0)));
    }
    TStringList lines;
    file->SaveToUngenerateTin(lines, true);
    SaveTextFile(FileName, lines.Text());
}

void TKClass_Section::Create3DObjects(const TKClass_GraphicObjects& Elements, TKClass_World3DObjects& Objects3D)
{
    // Done before the checks, so a section without a usable line reports zero counts. Only the
    // counters start over; new objects are appended to what the collection holds.
    Objects3D.ResetCounters();
    const TKClass_SectionPoints* points = SectionPoints();
    if (!points || points->Count() < 2)
        return;
    CalcLenDistanz();
    const auto newObject = [&Objects3D](TKClass_GraphicElementar& Element, quint8 Type) {
        auto* object = ObjectAs<TKClass_World3DObject>(Objects3D.AddClassToCollection(ClassOf<TKClass_World3DObject>()));
        object->SetObjectType(Type);
        object->GraphicDrawElement = &Element;
        return object;
    };
    // The result depends on the element's own record alone: true when it exists and is not empty.
    // The attribute counters are built on it.
    const auto copyRecord = [](const TKClass_GraphicElementar& Element, TKClass_World3DObject& Object) {
        const TKClass_Record* record = Element.GetAttributeRecord();
        if (record && Object.AttributeRecord())
            Object.AttributeRecord()->AssignClass(record);
        return record && !record->IsEmpty();
    };
    for (qsizetype i = 0; i < Elements.Count(); ++i) {
        TKClass_GraphicElementar* element = Elements.Element(i);
        if (auto* polyline = ObjectAs<TKClass_DrawPolyLine>(element)) {
            const TKClass_PolyPoints* vertices = polyline->PolyPoints();
            if (!vertices || vertices->Count() <= 1)
                continue;
            polyline->ATTRIBUTES_CheckType();
            const bool closed = polyline->IsClosed();
            TKClass_World3DObject* object = newObject(*polyline, closed ? KLOT_EPolyLine : KLOT_ELine);
            // Vertices go through CalcWorldVertex one by one and keep their order; one that cannot
            // be converted is left out.
            for (qsizetype p = 0; p < vertices->Count(); ++p) {
                const TKClass_PolyPoint* vertex = vertices->PointAt(p);
                double x = 0;
                double y = 0;
                double z = 0;
                if (vertex && CalcWorldVertex(vertex->RX(), vertex->RY(), x, y, z))
                    object->WorldPoints3D()->AddPoint(x, y, z);
            }
            const bool attributes = copyRecord(*polyline, *object);
            if (closed) {
                ++Objects3D.PolyLineObjectCount;
                Objects3D.AttrPolyLineObjectCount += attributes ? 1 : 0;
            } else {
                ++Objects3D.LineObjectCount;
                Objects3D.AttrLineObjectCount += attributes ? 1 : 0;
            }
        } else if (auto* line = ObjectAs<TKClass_DrawLine>(element)) {
            const TKClass_GraphicBasic* basic = line->Basic();
            double x = 0;
            double y = 0;
            double z = 0;
            // The start is converted before the object is made, so a line that fails here leaves
            // neither an object nor a count.
            if (!basic || !CalcWorldVertex(basic->RXPos(), basic->RYPos(), x, y, z))
                continue;
            TKClass_World3DObject* object = newObject(*line, KLOT_ELine);
            object->WorldPoints3D()->AddPoint(x, y, z);
            // RXWide and RYWide are offsets from the start, so the end is their sum: a start of
            // 500 with a width of 300 ends at 800, which is station 8.
            if (CalcWorldVertex(basic->RXPos() + basic->RXWide(), basic->RYPos() + basic->RYWide(), x, y, z))
                object->WorldPoints3D()->AddPoint(x, y, z);
            ++Objects3D.LineObjectCount;
            Objects3D.AttrLineObjectCount += copyRecord(*line, *object) ? 1 : 0;
        }
    }
}
