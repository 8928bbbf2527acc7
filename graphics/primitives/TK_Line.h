#pragma once

// STORED FORMAT: lines are stored in every graphic element, template and their files. A change
// needs a round-trip test.

#include "core/legacy/KL3_Signs.h"   // TSymDrawType
#include "core/model/TK_Kolvex.h"

#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtGui/QPen>

class IKolvexLineExportGroup;
class TKolvexDC;
class TWO_System;
struct TKLBT_BaseLineParam;

// ---- Process-wide values of the pen creation ----
// The factor by which printing widens pixel-wide lines: normally 1; the printing of graphic
// documents sets the graphics option's line print factor while it draws.
qint32 PrintPenFactor();
void SetPrintPenFactor(qint32 value);
// Sets the factor for its lifetime and restores the previous one.
class TPrintPenFactorGuard {
public:
    explicit TPrintPenFactorGuard(qint32 factor)
        : FSaved(PrintPenFactor())
    {
        SetPrintPenFactor(factor);
    }
    ~TPrintPenFactorGuard() { SetPrintPenFactor(FSaved); }
    TPrintPenFactorGuard(const TPrintPenFactorGuard&) = delete;
    TPrintPenFactorGuard& operator=(const TPrintPenFactorGuard&) = delete;

private:
    qint32 FSaved;
};
// Whether lines of paper widths get geometric pens (true; cosmetic pens otherwise).
bool UseGeometricPens();
void SetUseGeometricPens(bool value);

// A pen of the platform's pen style (0 solid ... 5 null), width in pixels (0: the thinnest) and
// colour; and the invisible pen.
QPen CreateGDIPen(quint32 Style, qint32 Width, quint32 Color);
QPen CreateNullPen();

// The line style of everything the graphics draw with a pen (class id 104): outlines,
// boundaries, grid and tick lines, axes, separator and consistency lines. It makes the pen for a
// world system, draws lines, chains, circles, rectangles, arcs, chords and pies with it, hands
// them to a DXF export group instead when one is given (nothing is then drawn and no pen made),
// and draws the special vertical patterns of consistency marks. With Style 0 every drawing
// operation does nothing, except the Make operations, which use the device context's pen.
class TKClass_Line : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Line, TK_Kolvex)
public:
    static constexpr quint8 PropStyle = 1;
    static constexpr quint8 PropColor = 2;
    static constexpr quint8 PropExtendedPen = 3;
    static constexpr quint8 PropWidth = 4;
    static constexpr quint8 PropWidthHMM = 5;

    // 0 no line; 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot; higher values further
    // entries of the pen-style palette.
    quint8 Style() const { return GetPVByte(PropStyle); }
    void SetStyle(quint8 value) { SetPVByte(PropStyle, value); }
    qint32 Color() const { return GetPVInt32(PropColor); }
    void SetColor(qint32 value) { SetPVInt32(PropColor, value); }
    // True: the width is WidthHMM on paper; false: Width in device pixels.
    bool ExtendedPen() const { return GetPVBoolean(PropExtendedPen); }
    void SetExtendedPen(bool value) { SetPVBoolean(PropExtendedPen, value); }
    quint8 Width() const { return GetPVByte(PropWidth); }
    void SetWidth(quint8 value) { SetPVByte(PropWidth, value); }
    // Hundredths of a millimetre.
    quint16 WidthHMM() const { return GetPVWord16(PropWidthHMM); }
    void SetWidthHMM(quint16 value) { SetPVWord16(PropWidthHMM, value); }
    // The platform's pen style of the pen-style palette's entry at Style; 0 without an entry.
    quint16 WinStyle() const;
    // Style from a platform pen style: solid 1, dash 2, dot 3, dash-dot 4, dash-dot-dot 5, null
    // 0; inside-frame and other styles leave it.
    void SetStdPenStyle(quint32 PenStyle);

    // The pen for the world system (the caller selects it).
    QPen CreatePen(const TWO_System& World) const;

    // ---- Drawing with the line's own pen (selected and restored) ----
    void DrawDCWorld(TKolvexDC& DC, const TWO_System& World, double X1, double Y1, double X2, double Y2) const;
    // Device pixels; the world system only scales the pen width.
    void DrawDCDevice(TKolvexDC& DC, const TWO_System& World, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2) const;
    void DrawExpWorld(IKolvexLineExportGroup* ParentClass, const TWO_System& World, qint32 Layer, double X1,
                      double Y1, double X2, double Y2) const;
    void DrawWorld(TKolvexDC* DC, IKolvexLineExportGroup* ParentClass, const TWO_System& World, qint32 Layer,
                   double X1, double Y1, double X2, double Y2) const;
    // A chain of C - 1 strokes through 2 to 4 points.
    void DrawDCWorldAnstrich(TKolvexDC& DC, const TWO_System& World, qint32 C, double X1, double Y1, double X2,
                             double Y2, double X3, double Y3, double X4, double Y4) const;
    void DrawExpWorldAnstrich(IKolvexLineExportGroup* ParentClass, const TWO_System& World, qint32 Layer, qint32 C,
                              double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                              double Y4) const;
    void DrawWorldAnstrich(TKolvexDC* DC, IKolvexLineExportGroup* ParentClass, const TWO_System& World,
                           qint32 Layer, qint32 C, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                           double X4, double Y4) const;
    // The pen is selected only for a device context; the circle is not filled (ForceFill is
    // not used).
    void DrawCircle(TKolvexDC* DC, IKolvexLineExportGroup* ParentClass, const TWO_System& World, qint32 Layer,
                    double X, double Y, double R, bool ForceFill) const;
    void DrawCircle(TKolvexDC& DC, const TWO_System& World, double X, double Y, double R) const;
    // The interior takes the device context's brush.
    void DrawRectangle(TKolvexDC& DC, const TWO_System& World, double X1, double Y1, double X2, double Y2) const;
    void DrawArcChordPie(TKolvexDC* DC, IKolvexLineExportGroup* ParentClass, const TWO_System& World, qint32 Layer,
                         TSymDrawType What, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                         double X4, double Y4) const;
    // A special vertical pattern along x = X1 from Y1 down to Y2 (Y1 < Y2): 1 line, 2 dashes,
    // 3 waves, 4 saw-tooth, 5 half circles, 6 to 8 filled dots (with lines), 9 point circles,
    // 10 to 12 open circles (with lines), 13 and 14 ladders; others nothing. Par1 is the period,
    // Par2 the gap of dashes or the offset of the accompanying line, Breite the ladder's width;
    // Doppelt draws two patterns side by side, Welle2Dash the second wave dotted. A failure
    // inside the pattern ends it quietly (and is logged).
    void DrawWorldSpecial(TKolvexDC* DC, IKolvexLineExportGroup* ParentClass, const TWO_System& World, qint32 Layer,
                          qint32 SpecialType, qint32 X1, qint32 Y1, qint32 Y2, qint32 Breite, qint32 Par1,
                          qint32 Par2, bool Doppelt, bool Welle2Dash) const;

    // ---- With the device context's pen (and brush) ----
    void MakeLine(TKolvexDC* DC, IKolvexLineExportGroup* ParentClass, const TWO_System& World, qint32 Layer,
                  double X1, double Y1, double X2, double Y2) const;
    void MakeLine(TKolvexDC* DC, IKolvexLineExportGroup* ParentClass, const TWO_System& World, qint32 Layer,
                  const QPointF& P1, const QPointF& P2) const;
    // With an export group and ForceFill, concentric circles for every smaller whole pixel
    // radius follow.
    void MakeCircle(TKolvexDC* DC, IKolvexLineExportGroup* ParentClass, const TWO_System& World, qint32 Layer,
                    double X, double Y, double R, bool ForceFill) const;
    void MakeCircle(TKolvexDC* DC, IKolvexLineExportGroup* ParentClass, const TWO_System& World, qint32 Layer,
                    const QPointF& Centre, double R, bool ForceFill) const;
    // SymArc, SymChord or SymPie (other kinds nothing); an export group takes arcs only.
    void MakeArcChordPie(TKolvexDC* DC, IKolvexLineExportGroup* ParentClass, const TWO_System& World, qint32 Layer,
                         TSymDrawType What, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                         double X4, double Y4) const;
    void MakeArcChordPie(TKolvexDC* DC, IKolvexLineExportGroup* ParentClass, const TWO_System& World, qint32 Layer,
                         TSymDrawType What, const QPointF& P1, const QPointF& P2, const QPointF& P3,
                         const QPointF& P4) const;

    // The previous version's line: not extended, Style, Color and Width from the record.
    void CONV3TO5(const TKLBT_BaseLineParam& V3Params);

    // ---- Rubber bands ----
    // A dotted one-pixel black rectangle drawn inverting (not-XOR) on the device context (the
    // overlay image of the paint surface): drawing the same rectangle again removes it. Pen and
    // mix mode are restored.
    static void DrawXorRectangle(TKolvexDC& DC, const QPoint& P1, const QPoint& P2);
    // Removes the band Anchor-OldCorner, draws Anchor-NewCorner and stores NewCorner.
    static void MoveXorRectangle(TKolvexDC& DC, const QPoint& Anchor, const QPoint& NewCorner, QPoint& OldCorner);

    // By the owner (the first rule whose owner class is an ancestor, the line's ident in it):
    // "Outline", "Main division", "Boundaries", "Sides" ...; message 1025 "Line type" without a
    // rule.
    QString UserClassName() const override;
    // 201: redraw.
    quint16 ClassChangeMsg() const override { return 201; }
    // 31 in an outline or as ident 5 of a report layout; 19 as ident 3 of groundwater options or
    // ident 2 of sample options; 87 otherwise.
    qint32 ClassImageIndex() const override;

protected:
    TKClass_Line() = default;
    void InitProperties() override;

private:
    void DrawSpecialPattern(TKolvexDC* DC, IKolvexLineExportGroup* ParentClass, const TWO_System& World,
                            qint32 Layer, qint32 SpecialType, qint32 X1, qint32 Y1, qint32 Y2, qint32 Breite,
                            qint32 Par1, qint32 Par2, bool Doppelt, bool Welle2Dash) const;
};
