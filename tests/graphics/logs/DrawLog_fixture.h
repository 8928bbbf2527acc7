#pragma once

#include "graphics/primitives/GDI_KTC.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "tests/graphics/logs/LogTestFrame_fixture.h"
#include "tests/graphics/document/ElementGeometry_fixture.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

#include <ostream>

class TKClass_DrawLog;
class TKClass_KolvexObject;
class TKClass_LoadedKolvexObjects;
class TKClass_ScaleParams;
class TKClass_Log;
class TKClass_Table;

// One fill, mark or group the column drew into an export group: its block name and rectangle.
struct TLogBlock {
    QString Name;
    TKRect Rect;
    bool operator==(const TLogBlock& other) const
    {
        return Name == other.Name && Rect.Left == other.Rect.Left && Rect.Top == other.Rect.Top &&
               Rect.Right == other.Rect.Right && Rect.Bottom == other.Rect.Bottom;
    }
};
inline void PrintTo(const TLogBlock& b, std::ostream* os)
{
    *os << b.Name.toStdString() << " (" << b.Rect.Left << ", " << b.Rect.Top << ", " << b.Rect.Right << ", "
        << b.Rect.Bottom << ')';
}

// The geometry fixture with the log classes, the layer-query classes, the fixed translation types
// and a sign registry holding the library "TST". A single-object frame at (100, 100), 1800 ×
// 2700, scale 1:100 (0.01 m per 1/10 mm), automatic range, no automatic scaling; a log in it at
// (200, 200), 800 × 2500 with its log font of 10 points.
class DrawLogFixture : public ElementGeometryFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    void RegisterClasses() override;

    // A project object of the type with the layer table "LAYERS" (type 2: DEPTH 2, SOIL 3, EGART
    // 4), one record per bottom depth, entered as the frame object.
    TKClass_KolvexObject* SetFrameObject(const QString& Type, const QList<double>& Bottoms);
    // The layers of the log set directly (top, bottom pairs from consecutive depths), each with
    // its own sign number 1, 2, ...
    void SetLayers(const QList<double>& Depths);
    // Pictures rebuilt and the log calculated.
    void Calculate();
    // The column of the page drawn into a new export group; the groups and fills it holds, the
    // nested names with their parent's name first ("BoreholeLog/MAINLAYER1").
    QList<TLogBlock> DrawBlocks(qint32 Page = 1);
    QStringList DrawNames(qint32 Page = 1);
    TKClass_Log& Log() const;

    TKClass_LogTestFrame* Frame = nullptr;
    TKOwned<TKClass_LoadedKolvexObjects> LoadedObjects;
    TKClass_DrawLog* Element = nullptr;
    TKOwned<TKClass_GrfExpGroup> Export;
};
