// STORED FORMAT: graphic symbols. A change needs a round-trip test.
#include "graphics/primitives/TK_GraphicSymbol.h"

#include "core/legacy/KL3_DrawRecords.h"
#include "core/messages/MessageText.h"
#include "core/util/NumberUtils.h"
#include "graphics/primitives/GraphicsLog.h"
#include "graphics/primitives/TK_BasicSign.h"
#include "graphics/primitives/TK_BasicSymbol.h"
#include "graphics/primitives/TK_BasicSymbols.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TK_SymbolLib.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include <QtCore/QPoint>
#include <QtCore/QPointF>

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace TK_GraphicSymbol_impl {
namespace {

constexpr qint32 kWhite = 0xFFFFFF;
constexpr double kDegree = 0.0174532925199433;
constexpr double kHalfPi = 1.5707963268;
constexpr double kQuarterPi = 0.7853981634;
constexpr double kSqrt2 = 1.4142135624;
constexpr double kPi = 3.1415926535897932385;

// Half to even, within 32 bits.
qint32 roundInt(double value)
{
    // The clamp works on 64 bits before the narrowing, so a large result stops at the 32-bit limit
    // and does not wrap. 2.5 gives 2 and 3.5 gives 4.
    return qint32(std::clamp<qint64>(RoundHalfEven(value), -(qint64(1) << 31), (qint64(1) << 31) - 1));
}

// Unrounded point or vector, so that centres and scaled offsets keep their fractions until Plain
// rounds them to world units.
struct TRealPoint {
    double X = 0;
    double Y = 0;
    TRealPoint operator+(const TRealPoint& o) const { return {X + o.X, Y + o.Y}; }
    TRealPoint operator-(const TRealPoint& o) const { return {X - o.X, Y - o.Y}; }
    TRealPoint operator*(double f) const { return {X * f, Y * f}; }
    TRealPoint operator/(double f) const { return {X / f, Y / f}; }
};

// (x, y) -> (A x + B y + C, D x + E y + F).
struct TAffine {
    // The defaults are the identity, which FM keeps for a symbol that is not turned.
    double A = 1, B = 0, C = 0, D = 0, E = 1, F = 0;

    static TAffine Translation(double tx, double ty) { return {1, 0, tx, 0, 1, ty}; }
    static TAffine Scaling(double sx, double sy) { return {sx, 0, 0, 0, sy, 0}; }
    static TAffine Rotation(double theta)
    {
        const double c = std::cos(theta);
        const double s = std::sin(theta);
        // A quarter turn takes (1, 0) to (0, 1).
        return {c, -s, 0, s, c, 0};
    }
    // This after other: other applies first.
    TAffine operator*(const TAffine& o) const
    {
        // The other's shift passes through this matrix before its own shift is added: Scaling(2,
        // 2) * Translation(3, 0) takes x to 2x + 6.
        return {A * o.A + B * o.D, A * o.B + B * o.E, A * o.C + B * o.F + C,
                D * o.A + E * o.D, D * o.B + E * o.E, D * o.C + E * o.F + F};
    }
    TRealPoint Apply(const TRealPoint& p) const { return {A * p.X + B * p.Y + C, D * p.X + E * p.Y + F}; }
    // Rounds in the symbol's own percent units, before any scaling to the world.
    QPoint ApplyRounded(const QPoint& p) const
    {
        const TRealPoint r = Apply(TRealPoint{double(p.x()), double(p.y())});
        return QPoint(roundInt(r.X), roundInt(r.Y));
    }
};

// Offset from the centre, with w and h as full widths: w = 40 at phi 0 gives (20, 0). A negative
// width only starts the walk on the opposite side.
TRealPoint ellipsePoint(double w, double h, double phi)
{
    return {std::cos(phi) * w / 2, std::sin(phi) * h / 2};
}

// Draws the commands of one symbol into the world rectangle.
class TSymbolPainter {
public:
    // World and drawing are kept as references and must outlive the painter. The angle and scaling
    // option are read from defs here only, so later changes to defs have no effect.
    TSymbolPainter(TKolvexDC* dc, TKClass_GrfExpGroup* group, const TWO_System& world, qint32 layer, qint32 x,
                   qint32 y, qint32 xWide, qint32 yWide, const TKClass_SingleSymbol& defs,
                   TKClass_SignOutLine& drawing)
        : FDC(dc)
        , FGroup(group)
        , FWorld(world)
        , FLayer(layer)
        , FX(x)
        , FY(y)
        , FXWide(xWide)
        , FYWide(yWide)
        , FDrawing(drawing)
    {
        FRotated = defs.SymbolAngle() != 0;
        if (FRotated) {
            // The angle is stored in tenths of a degree: 450 is 45 degrees, or about 0.785
            // radians.
            const double theta = defs.SymbolAngle() / 10.0 * kDegree;
            const double k = std::trunc(theta / kHalfPi);
            // Whole quarter turns are taken off first, because the turned square has the same
            // extent after each of them. The factor shrinks the turned square back into its
            // original bounds: 1 at 0 degrees, about 0.707 at 45 and 1 again at 90.
            FScale = 1.0 / (kSqrt2 * std::sin(theta - k * kHalfPi + kQuarterPi));
            // Read from right to left: the centre (50, 50) of the 100 x 100 symbol grid moves to
            // the origin, scaling and rotation apply there, and the last shift moves it back. The
            // centre therefore maps onto itself.
            TAffine m = TAffine::Translation(50, 50) * TAffine::Rotation(theta);
            if (defs.ScaleRotatedSymbol())
                m = m * TAffine::Scaling(FScale, FScale);
            FM = m * TAffine::Translation(-50, -50);
        }
    }

    // With the drawing outline's pen and brush selected for a device, released on every path.
    template <typename Body>
    void Selected(Body&& body)
    {
        // An export has no device and so no pen or brush to select; the body alone fills the
        // group.
        if (!FDC) {
            body();
            return;
        }
        FDrawing.SelectPenAndBrush(*FDC, FWorld);
        try {
            body();
        } catch (...) {
            // Released before the exception travels on to DrawSymbolToWorld, so the device does
            // not keep a pen and brush belonging to the temporary drawing.
            FDrawing.ReleasePenAndBrush(*FDC);
            throw;
        }
        FDrawing.ReleasePenAndBrush(*FDC);
    }

    void Background()
    {
        // Covers the whole upright rectangle, also when the symbol itself is turned.
        FDrawing.MakeRectangle(FDC, FGroup, FWorld, FLayer, FX, FY, FX + FXWide, FY + FYWide, true);
    }

    void Commands(const TKClass_BasicDrawCommands& commands, bool fill)
    {
        // List order is drawing order: a later command lies over an earlier one.
        for (qsizetype i = 0; i < commands.Count(); ++i) {
            if (const TKClass_BasicDrawCommand* command = commands.Command(i))
                Command(*command, fill);
        }
    }

private:
    QPoint Plain(double x, double y) const
    {
        // Symbol coordinates are percentages of the rectangle: x = 25 with FXWide = 400 and FX =
        // 1000 gives 1100.
        return QPoint(roundInt(x * FXWide / 100.0) + FX,
                      roundInt(y * FYWide / 100.0) + FY);
    }
    QPoint Plain(const QPoint& p) const { return Plain(p.x(), p.y()); }
    QPoint Plain(const TRealPoint& p) const { return Plain(p.X, p.Y); }
    // The turn happens on the percent grid and the stretch to the rectangle follows, so in a
    // rectangle that is not square a turned shape is also distorted.
    QPoint Mapped(const QPoint& p) const { return FRotated ? Plain(FM.ApplyRounded(p)) : Plain(p); }

    void Poly(const std::vector<QPoint>& points, bool fill)
    {
        TKOwned<TKClass_PolyPoints> poly = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
        for (const QPoint& p : points)
            poly->AddSimplePoint(p, false);
        FDrawing.MakePoly(FDC, FGroup, FWorld, FLayer, *poly, fill);
    }

    void Command(const TKClass_BasicDrawCommand& command, bool fill)
    {
        const TKClass_IntPoints2D* points = command.Points();
        const QPoint p1(command.X1(), command.Y1());
        const QPoint p2(command.X2(), command.Y2());
        const QPoint p3(command.X3(), command.Y3());
        const QPoint p4(command.X4(), command.Y4());
        // Lines, arcs and circles go through the pen object itself; the other shapes go through
        // the drawing, which holds both pen and fill.
        TKClass_Line& line = *FDrawing.OutLine();
        switch (command.CommandType()) {
        case SymEllipse:
            if (!FRotated) {
                FDrawing.MakeEllipse(FDC, FGroup, FWorld, FLayer, Plain(p1), Plain(p2), fill);
            } else {
                // MakeEllipse takes the corners of an upright box and cannot express a turn, so a
                // polygon stands in. Its segment count follows the larger side: 1000 gives 200,
                // while 50 would give 10 and is raised to 20.
                const qint32 n = std::clamp<qint32>(roundInt(std::max(FXWide, FYWide) / 5.0), 20, 500);
                // Halved as a real number, so corners at 0 and 25 keep their centre at 12.5.
                const TRealPoint c0 = TRealPoint{double(p1.x() + p2.x()), double(p1.y() + p2.y())} / 2;
                const double w = double(roundInt(p1.x() - p2.x()));
                const double h = double(roundInt(p1.y() - p2.y()));
                std::vector<QPoint> polygon;
                polygon.reserve(std::size_t(n) + 1);
                // The loop includes n, which repeats the starting point and closes the curve;
                // hence the reserve of n + 1. Apply is used instead of Mapped because rounding to
                // whole percents would make the curve jagged.
                for (qint32 m = 0; m <= n; ++m)
                    polygon.push_back(Plain(FM.Apply(c0 + ellipsePoint(w, h, 2 * kPi * m / n))));
                Poly(polygon, fill);
            }
            break;
        case SymRectangle:
            if (!FRotated) {
                FDrawing.MakeRectangle(FDC, FGroup, FWorld, FLayer, Plain(p1), Plain(p2), fill);
            } else {
                // A turned rectangle is no longer given by two corners, so all four are mapped in
                // order around it, and the first is repeated to close it.
                Poly({Mapped(p1), Mapped(QPoint(p2.x(), p1.y())), Mapped(p2), Mapped(QPoint(p1.x(), p2.y())),
                      Mapped(p1)},
                     fill);
            }
            break;
        case SymLine: line.MakeLine(FDC, FGroup, FWorld, FLayer, QPointF(Mapped(p1)), QPointF(Mapped(p2))); break;
        case SymPoly: {
            std::vector<QPoint> polygon;
            // A command without a point list leaves the polygon empty.
            for (qsizetype i = 0; points && i < points->Count(); ++i)
                polygon.push_back(Mapped(QPoint(points->GetX(i), points->GetY(i))));
            Poly(polygon, fill);
            break;
        }
        case SymArc:
        case SymChord:
        case SymPie: {
            QPoint b1 = Plain(p1);
            QPoint b2 = Plain(p2);
            // MakeArcChordPie also needs an upright box. Only the box centre is turned, while its
            // corners keep their direction from the centre and are scaled; the turn itself comes
            // from the mapped p3 and p4. At a quarter turn, the box (20, 20)-(40, 40) has its
            // centre moved from (30, 30) to (70, 30) and becomes (60, 20)-(80, 40).
            if (FRotated) {
                const TRealPoint r1{double(p1.x()), double(p1.y())};
                const TRealPoint r2{double(p2.x()), double(p2.y())};
                const TRealPoint c0 = (r1 + r2) / 2;
                const TRealPoint c1 = FM.Apply(c0);
                b1 = Plain(c1 + (r1 - c0) * FScale);
                b2 = Plain(c1 + (r2 - c0) * FScale);
            }
            line.MakeArcChordPie(FDC, FGroup, FWorld, FLayer, command.CommandType(), QPointF(b1), QPointF(b2),
                                 QPointF(Mapped(p3)), QPointF(Mapped(p4)));
            break;
        }
        case SymCircle: {
            // X2 is the radius in percent. Taking the smaller of the two results keeps the circle
            // round in an oblong rectangle: 50 in 400 x 200 gives 100, not 200.
            const qint32 r = std::min(roundInt(p2.x() * FXWide / 100.0),
                                      roundInt(p2.x() * FYWide / 100.0));
            const QPoint centre = Mapped(p1);
            line.MakeCircle(FDC, FGroup, FWorld, FLayer, centre.x(), centre.y(),
                            roundInt(r * FScale), fill);
            break;
        }
        // An unknown command type draws nothing, and the remaining commands still run.
        default: break;
        }
    }

    // Null during an export; DrawSymbolToWorld hands over the device only when there is no group.
    TKolvexDC* FDC;
    TKClass_GrfExpGroup* FGroup;
    const TWO_System& FWorld;
    qint32 FLayer;
    qint32 FX;
    qint32 FY;
    qint32 FXWide;
    qint32 FYWide;
    TKClass_SignOutLine& FDrawing;
    bool FRotated = false;
    // Kept apart from FM because circle radii and arc boxes are scaled without being turned.
    double FScale = 1;
    TAffine FM;
};

} // namespace
} // namespace TK_GraphicSymbol_impl

void TKClass_GraphicSymbol::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_SingleSymbol>(), ObjSymbolDefs, 1);
    if (InitKolvexClass(ClassOf<TKClass_SignOutLine>(), ObjSignOutLine, 2))
        SignOutLine()->PrepareSymbolSignOutLine();
}

TKClass_SingleSymbol* TKClass_GraphicSymbol::SymbolDefs() const
{
    return GetObjectAs<TKClass_SingleSymbol>(ObjSymbolDefs);
}

TKClass_SignOutLine* TKClass_GraphicSymbol::SignOutLine() const
{
    return GetObjectAs<TKClass_SignOutLine>(ObjSignOutLine);
}

QString TKClass_GraphicSymbol::UserClassName() const
{
    return MessageText(2494);
}

void TKClass_GraphicSymbol::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(SymbolDefs());
    TreeViewUI_AddChildNode(SignOutLine());
}

void TKClass_GraphicSymbol::CONV3TO5(const TKLBT_SymbolParam& V3Params)
{
    SymbolDefs()->SetSymbTab(V3Params.SymbTab);
    SymbolDefs()->SetIndex(quint16(V3Params.SymbNr));
    SignOutLine()->CONV3TO5Raster(V3Params.SymbDraw);
    // Set after the raster conversion, so the record's BackMode has the last word. BackMode 0
    // makes the symbol transparent, and DrawSymbolToWorld then leaves out the white background.
    SignOutLine()->Sign()->Colors()->SetTransparent(V3Params.BackMode == 0);
}

void TKClass_GraphicSymbol::DrawSymbolToWorld(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass,
                                              const TWO_System& World, qint32 Layer, qint32 X, qint32 Y,
                                              qint32 XWide, qint32 YWide) const
{
    using namespace TK_GraphicSymbol_impl;
    // No exception leaves this method, so one failing symbol does not end the caller's drawing;
    // parts already drawn stay.
    try {
        const TSGN_SymReg* registry = SymbolRegistry();
        const TKClass_SingleSymbol* defs = SymbolDefs();
        // A missing registry, an unknown library and an empty one all end here quietly, without a
        // log entry.
        const TKClass_SymbolLib* library = registry ? registry->FindSymbolLib(defs->SymbTab()) : nullptr;
        if (!library || library->Symbols()->Count() == 0)
            return;
        const TKClass_BasicSymbol* symbol = library->GetSymbolByNumber(defs->Index());
        if (!symbol)
            symbol = library->Symbols()->Symbol(0);
        if (!symbol)
            return;

        // A scratch outline takes the changes each part needs, so the element's stored pen and
        // fill stay as they are. It is declared before the painter, which refers to it.
        TKOwned<TKClass_SignOutLine> drawing = CreateRoot<TKClass_SignOutLine>();
        // The group takes precedence: when both are given, the painter gets no device.
        TSymbolPainter painter(ParentClass ? nullptr : DC, ParentClass, World, Layer, X, Y, XWide, YWide, *defs,
                               *drawing);
        const TKClass_SignOutLine* own = SignOutLine();
        // The background comes first so that it lies beneath the symbol. Line style 0 gives it no
        // border; the drawing is set up before Selected, which selects pen and brush from it.
        if (!own->Sign()->Colors()->Transparent()) {
            drawing->OutLine()->SetStyle(0);
            drawing->SetBrushSign(1, kWhite);
            painter.Selected([&] { painter.Background(); });
        }
        // Only now, since the background needed style 0 on the same outline.
        drawing->OutLine()->AssignClass(own->OutLine());
        const TKClass_BasicDrawCommands* fill = symbol->FillDrawCommands();
        if (fill && fill->Count() > 0) {
            drawing->Sign()->AssignClass(own->Sign());
            // The element's Transparent flag governs the background only. Left on, it would also
            // drop the filled parts, for instance from a DXF export, which skips transparent
            // hatches.
            drawing->Sign()->Colors()->SetTransparent(false);
            painter.Selected([&] { painter.Commands(*fill, true); });
        }
        const TKClass_BasicDrawCommands* empty = symbol->EmptyDrawCommands();
        if (empty && empty->Count() > 0) {
            // The unfilled parts follow last, over the fills and with the same pen.
            drawing->SetBrushSign(0, kWhite);
            painter.Selected([&] { painter.Commands(*empty, false); });
        }
    } catch (const std::exception& e) {
        qCWarning(lcKolvexGraphics) << "symbol" << SymbolDefs()->SymbTab() << SymbolDefs()->Index()
                                    << "drawn incompletely:" << e.what();
    } catch (...) {
        qCWarning(lcKolvexGraphics) << "symbol" << SymbolDefs()->SymbTab() << SymbolDefs()->Index()
                                    << "drawn incompletely";
    }
}
