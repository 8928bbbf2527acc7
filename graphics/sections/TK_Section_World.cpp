// A cross section between its drawing and the world along its line: surfaces cut by the line,
// drawing points back to world points, and the line as a point file with stations.
#include "graphics/sections/TK_Section.h"

#include "core/collections/TStringList.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextFiles.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_WorldPoints3D.h"
#include "graphics/sections/TK_SectionObjects.h"
#include "graphics/sections/TK_SectionParams.h"

bool TKClass_Section::LoadTin(const TKClass_ProjectionParams& Projection, const QList<TRealPoint3D>& Points,
                              TKClass_PolyPoints& PolyLine)
{
    CalcLenDistanz();
    const TKClass_SectionParams* params = SectionParams();
    const double horizontal = params ? params->HorizontalScale() / 10000.0 : 0.0;
    const double vertical = Projection.ScaleY() / 100.0;
    if (horizontal == 0.0 || vertical == 0.0)
        return PolyLine.Count() > 0;
    const TKOwned<TKClass_SectionObject> probe = TK_Kolvex::CreateRoot<TKClass_SectionObject>();
    probe->SetPositionType(spt_projection);
    for (const TRealPoint3D& point : Points) {
        probe->SetXCalcCoord(point.x);
        probe->SetYCalcCoord(point.y);
        if (!CheckBrgVertical(*probe))
            continue;
        const double distance = CalcAbstand(*probe);
        const qint32 x = Projection.PaperPosX() + qint32(RoundHalfEven(distance / horizontal));
        const qint32 y = Projection.PaperPosY() + qint32(RoundHalfEven((Projection.WorldPosY() / 100.0 - point.z) / vertical));
        PolyLine.AddPoint(x, y, distance * 100.0, point.z * 100.0, false);
    }
    return PolyLine.Count() > 0;
}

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
    qsizetype segment = last;
    double along = 0.0;
    double start = 0.0;
    if (station < 0.0) {
        segment = first;
        along = station;
    } else {
        for (qsizetype i = 1; i < points->Count(); ++i) {
            const double length = points->Point(i)->Distanz;
            if (length > 0.0 && start + length > station) {
                segment = i;
                break;
            }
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
        file->AddPoint(point->XCoord(), point->YCoord(), double(RoundHalfEven(station * 100.0)));
    }
    TStringList lines;
    file->SaveToUngenerateTin(lines, true);
    SaveTextFile(FileName, lines.Text());
}
