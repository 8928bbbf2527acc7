// STORED FORMAT: the symbols of symbol libraries. A change needs a round-trip test.
#include "graphics/primitives/TK_BasicSymbol.h"

#include "core/legacy/KL3_Signs.h"
#include "graphics/primitives/TK_BasicSign.h"

#include <QtCore/QPoint>

#include <vector>

namespace TK_BasicSymbol_impl {
namespace {

// The symbol box 0..100 on the metafile's -10000..10000, y turned round.
qint64 cgmX(qint32 x)
{
    // Maps 0 to -10000, 50 to 0 and 100 to 10000. Widening to 64 bits before the multiplication
    // keeps large coordinates from overflowing 32 bits.
    return 200 * qint64(x) - 10000;
}
qint64 cgmY(qint32 y)
{
    // The opposite sign turns the axis round: 0 gives 10000 and 100 gives -10000.
    return 10000 - 200 * qint64(y);
}

QString numbers(std::initializer_list<qint64> values)
{
    QString text;
    // Each number brings its own leading blank, so the text can follow a keyword or another call's
    // result directly; writeCommands builds a polygon that way.
    for (const qint64 v : values) {
        text += u' ';
        text += QString::number(v);
    }
    return text;
}

QString statement(const char* keyword, std::initializer_list<qint64> values)
{
    return QLatin1String(keyword) + numbers(values) + u';';
}

void writeCommands(const TKClass_BasicDrawCommands* commands, bool fill, QStringList& lines)
{
    // A missing command list writes nothing, because the loop condition tests the pointer before
    // the count.
    for (qsizetype c = 0; commands && c < commands->Count(); ++c) {
        const TKClass_BasicDrawCommand* command = commands->Command(c);
        if (!command)
            continue;
        const TKClass_IntPoints2D* points = command->Points();
        // Holds the points in symbol coordinates, not yet mapped, and only the polyline case uses
        // them. The other types read the fixed points 1 to 4 below, where a missing point counts
        // as 0 and is mapped like a real one.
        std::vector<QPoint> p;
        for (qsizetype i = 0; points && i < points->Count(); ++i)
            p.emplace_back(points->GetX(i), points->GetY(i));
        const qint64 x1 = cgmX(command->X1());
        const qint64 y1 = cgmY(command->Y1());
        const qint64 x2 = cgmX(command->X2());
        const qint64 y2 = cgmY(command->Y2());
        const qint64 x3 = cgmX(command->X3());
        const qint64 y3 = cgmY(command->Y3());
        const qint64 x4 = cgmX(command->X4());
        const qint64 y4 = cgmY(command->Y4());
        // Integer halves truncate towards zero.
        const qint64 cx = x1 + (x2 - x1) / 2;
        // Mapped coordinates are multiples of 200, so the half is exact. Corners (20,30) and
        // (80,70) map to (-6000,4000) and (6000,-4000) and give the centre (0,0).
        const qint64 cy = y1 + (y2 - y1) / 2;
        // Shared by arc, chord and pie. The last number, the radius, is half the width of the
        // bounding rectangle; its height does not enter it.
        const auto arcCentre = [&] {
            lines.append(statement("ARCCTR", {cx, cy, cx - x4, cy - y4, cx - x3, cy - y3, (x2 - x1) / 2}));
        };
        switch (command->CommandType()) {
        // Writes the centre and then one end point of each half axis. The corners (20,30) and
        // (80,70) give "ELLIPSE 0 0 -6000 0 0 4000;".
        case SymEllipse: lines.append(statement("ELLIPSE", {cx, cy, x1, cy, cx, y1})); break;
        case SymRectangle: lines.append(statement("RECT", {x1, y1, x2, y2})); break;
        case SymLine: lines.append(statement("LINE", {x1, y1, x2, y2})); break;
        case SymPoly:
            // A polygon needs at least three points. Outlines and shorter lists go to the else
            // branch as single lines.
            if (fill && p.size() > 2) {
                QString text = QStringLiteral("POLYGON");
                for (const QPoint& point : p)
                    text += numbers({cgmX(point.x()), cgmY(point.y())});
                lines.append(text + u';');
            } else {
                // Writing i + 1 < size() instead of i < size() - 1 matters for an empty list,
                // where the unsigned subtraction would wrap round. Three points give two lines;
                // the last point is not joined to the first.
                for (std::size_t i = 0; i + 1 < p.size(); ++i)
                    lines.append(statement("LINE", {cgmX(p[i].x()), cgmY(p[i].y()), cgmX(p[i + 1].x()),
                                                    cgmY(p[i + 1].y())}));
            }
            break;
        case SymArc: arcCentre(); break;
        case SymChord:
            arcCentre();
            lines.append(statement("LINE", {x3, y3, x4, y4}));
            break;
        case SymPie:
            arcCentre();
            lines.append(statement("LINE", {x3, y3, cx, cy}));
            lines.append(statement("LINE", {x4, y4, cx, cy}));
            break;
        // The x of the second point is the radius, a length, so it is scaled without the offset:
        // 25 gives 5000, whereas cgmX would give -5000.
        case SymCircle: lines.append(statement("CIRCLE", {x1, y1, 200 * qint64(command->X2())})); break;
        default: break;
        }
    }
}

} // namespace
} // namespace TK_BasicSymbol_impl

void TKClass_BasicSymbol::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord16>(), PropSymbolNumber);
    InitProperty(ClassOf<TK_PropertyString>(), PropSymbolName);
    InitKolvexClass(ClassOf<TKClass_BasicDrawCommands>(), ObjFillDrawCommands);
    InitKolvexClass(ClassOf<TKClass_BasicDrawCommands>(), ObjEmptyDrawCommands);
}

TKClass_BasicDrawCommands* TKClass_BasicSymbol::FillDrawCommands() const
{
    return GetObjectAs<TKClass_BasicDrawCommands>(ObjFillDrawCommands);
}

TKClass_BasicDrawCommands* TKClass_BasicSymbol::EmptyDrawCommands() const
{
    return GetObjectAs<TKClass_BasicDrawCommands>(ObjEmptyDrawCommands);
}

bool TKClass_BasicSymbol::HasCommands() const
{
    const TKClass_BasicDrawCommands* fill = FillDrawCommands();
    const TKClass_BasicDrawCommands* empty = EmptyDrawCommands();
    return (fill && fill->Count() > 0) || (empty && empty->Count() > 0);
}

void TKClass_BasicSymbol::CreateCGM(QStringList& CGMLines) const
{
    using namespace TK_BasicSymbol_impl;
    // Lines are appended to whatever the caller's list already holds. A symbol without commands
    // still yields a complete frame of seven lines.
    CGMLines.append(QStringLiteral("BEGMF;"));
    CGMLines.append(QStringLiteral("BEGPIC \"%1\";").arg(SymbolName()));
    // This extent and the mapping in cgmX and cgmY belong together; changing one without the other
    // shifts or scales the drawing.
    CGMLines.append(statement("vdcext", {-10000, -10000, 10000, 10000}));
    CGMLines.append(QStringLiteral("BEGPICBODY;"));
    CGMLines.append(QStringLiteral("linewidth 2;"));
    const TKClass_BasicDrawCommands* empty = EmptyDrawCommands();
    // Outlines are written before the filled commands, so in drawing order the filled shapes come
    // on top.
    if (empty && empty->Count() > 0)
        writeCommands(empty, false, CGMLines);
    const TKClass_BasicDrawCommands* fill = FillDrawCommands();
    if (fill && fill->Count() > 0) {
        // Set only after the outlines have been written, so the solid interior style applies to
        // the filled commands alone.
        CGMLines.append(QStringLiteral("INTSTYLE SOLID;"));
        writeCommands(fill, true, CGMLines);
    }
    CGMLines.append(QStringLiteral("ENDPIC;"));
    CGMLines.append(QStringLiteral("ENDMF;"));
}

void TKClass_BasicSymbol::ConvertFromObject(TKBaseObject* source)
{
    // A source of another class is turned away before the first change, so the symbol keeps its
    // number, name and commands.
    const auto* old = ObjectAs<TSymDraw>(source);
    if (!old)
        return;
    SetSymbolNumber(quint16(old->SymNumb));
    SetSymbolName(old->SymName);
    // Each list empties itself before taking over the old figures, so nothing has to be cleared
    // here. The old symbol keeps ownership of the lists it lends.
    FillDrawCommands()->ConvertFromObject(old->FullDraw.get());
    EmptyDrawCommands()->ConvertFromObject(old->EmptyDraw.get());
}
