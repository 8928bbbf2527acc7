#pragma once

// Chart drawings recorded into DXF export groups: every figure as a line of text.

#include "core/model/TK_ClassDescriptor.h"
#include "graphics/primitives/World.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

class TKClass_DataSeqSymbol;
class TKClass_GrfExpGroup;

namespace KDChartDrawing_fixture {

// The figures of the group in order, nested groups as "group <name> {" ... "}":
// "open x,y x,y ..." and "closed ..." (lines and polylines), "hatch #rrggbb x,y ..." (the DXF colour
// of the fill), "text <text> x,y".
QStringList ExportedItems(const TKClass_GrfExpGroup& Group);
// The items of one kind ("open", "hatch" ...), nested groups included.
QStringList ExportedItems(const TKClass_GrfExpGroup& Group, const QString& Kind);
// The names of the group's direct sub-groups.
QStringList SubGroupNames(const TKClass_GrfExpGroup& Group);

// A symbol registry for the lifetime of the object with the library "TEST" whose symbol 1 is a
// filled square; SetSymbol makes a chart symbol of it, filled with the colour.
class TTestSymbolLibrary {
public:
    TTestSymbolLibrary();
    ~TTestSymbolLibrary();
    TTestSymbolLibrary(const TTestSymbolLibrary&) = delete;
    TTestSymbolLibrary& operator=(const TTestSymbolLibrary&) = delete;
    static void SetSymbol(TKClass_DataSeqSymbol& Symbol, qint32 Color, qint16 XWide, qint16 YWide);

private:
    QTemporaryDir FFolder;
};

// An empty export group.
TKOwned<TKClass_GrfExpGroup> NewExportGroup();

// The page 2000 x 1000 drawn 1:1, and a chart world that maps the unit square onto the plot
// area from (100, 100) to (1100, 600) of that page.
TWO_System PageWorld();
TWO_System UnitChartWorld();

} // namespace KDChartDrawing_fixture
