#pragma once

// The drawing kinds of the well's pipe pieces and special installations: one function per kind,
// chosen from a table by the piece's DrawType, drawing through a canvas of page coordinates
// (1/10 mm, y downwards). TKClass_DrawWell draws onto a device context or into an export group
// with TKolvexWellOutputCanvas; the tests record the calls.

#include "core/model/KolvexTranslationTypes.h"   // TDrawSign
#include "core/model/TK_Stream.h"                // TKRect
#include "graphics/document/KolvexDrawOptions.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QString>

#include <memory>

class TK_Kolvex;
class TKClass_DrawText;
class TKClass_Font;
class TKClass_GrfExpGroup;
class TKClass_Line;
class TKolvexDC;
class TWO_System;
struct TSVO_WellPic;

// What the kinds draw with. Colours are Windows colour values (0x00BBGGRR).
class IKolvexWellCanvas {
public:
    virtual ~IKolvexWellCanvas() = default;
    // The rectangle filled with the pattern, outline and boundaries in the line; the background
    // stays where the fill is transparent.
    virtual void PatternRect(const TKRect& R, const TDrawSign& Sign, bool Transparent, const TKClass_Line& Line) = 0;
    // The rectangle filled in the colour; outlined with the line, in the fill colour without one.
    virtual void SolidRect(const TKRect& R, quint32 Color, const TKClass_Line* Line) = 0;
    // The closed polygon with the pattern as vector fill; outlined with the line unless none.
    virtual void PatternPolygon(const QList<QPoint>& Points, const TDrawSign& Sign, const TKClass_Line* Line) = 0;
    // The closed polygon filled in the colour; outlined with the line, in the fill colour without.
    virtual void SolidPolygon(const QList<QPoint>& Points, quint32 Color, const TKClass_Line* Line) = 0;
    virtual void Line(const TKClass_Line& Line, const QPoint& P1, const QPoint& P2) = 0;
    // The arc of the ellipse in the box, counter-clockwise from the ray to Start to the ray to End.
    virtual void Arc(const TKClass_Line& Line, const TKRect& Box, const QPoint& Start, const QPoint& End) = 0;
    // An unfilled circle.
    virtual void Circle(const TKClass_Line& Line, const QPoint& Centre, qint32 Radius) = 0;
    // Symbol SymbolNr of the library "ZOZAVAD" into the rectangle, filled with the pattern.
    virtual void Symbol(quint8 SymbolNr, const TKRect& R, const TDrawSign& Sign, const TKClass_Line& Line) = 0;
    // The water-level symbol of the kind with its tip at the point.
    virtual void WaterMark(const QPoint& Tip, quint8 Kind, quint32 Color) = 0;
    // A text of the well font whose alignment point (by the alignment word) is At; wrapped at
    // WrapWidth when it is above 0.
    virtual void Text(const QPoint& At, quint16 Align, qint32 WrapWidth, const QString& Text) = 0;
    // The height of the text wrapped at WrapWidth.
    virtual qint32 TextHeight(qint32 WrapWidth, const QString& Text) = 0;
};

// The values one piece is drawn with.
struct TWellPieceContext {
    TKRect R;
    const TSVO_WellPic* Pic = nullptr;
    // Borehole factor and horizontal scale of the drawing pass.
    double Bf = 1.0;
    double Hs = 1.0;
    bool DrawCasingWall = false;
    bool DrawColors = true;
    quint32 WallColor = 0xC8C8C8;
    quint8 SignTRC = 0;
    // The casing line with the piece's line type as its style, and the same forced solid.
    const TKClass_Line* Casing = nullptr;
    const TKClass_Line* SolidCasing = nullptr;
    // The default line of a new sign outline (the circles of kind 16).
    const TKClass_Line* PlainLine = nullptr;
};

// Rounded to the nearest integer, halves to even; a value that is not finite or beyond 32 bits
// raises EKolvexError, so that no layout value wraps.
qint32 WellRound(double Value);

// The wall width of the piece: round(Ws × bf / hs) for a positive Ws, else -round(Ws) (a
// negative Ws is a fixed width in 1/10 mm).
qint32 WellWallWidth(const TWellPieceContext& Context);

// The number of drawing kinds the table holds (0 to 20); other kinds draw nothing.
constexpr quint8 WellDrawKindCount = 21;

// Draws the piece by its DrawType.
void DrawWellPiece(IKolvexWellCanvas& Canvas, const TWellPieceContext& Context);

// The canvas of a drawing pass: onto the device context, or into the export group when one is
// given (the device context is then untouched).
class TKolvexWellOutputCanvas final : public IKolvexWellCanvas {
public:
    TKolvexWellOutputCanvas(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TWO_System& World, qint32 Layer,
                            const QString& SignTable, qint32 SignPenWidth, bool DrawColors, bool BitmapFill,
                            bool AutoScaleSign, quint8 SignTRC);
    ~TKolvexWellOutputCanvas() override;
    // The texts go through a free-standing text element of the font, on the owner's page and
    // layer, with the draw options.
    void PrepareTexts(TK_Kolvex* Owner, const TKClass_Font* Font, const TKL_DrawOptions& DrawOptions);

    void PatternRect(const TKRect& R, const TDrawSign& Sign, bool Transparent, const TKClass_Line& Line) override;
    void SolidRect(const TKRect& R, quint32 Color, const TKClass_Line* Line) override;
    void PatternPolygon(const QList<QPoint>& Points, const TDrawSign& Sign, const TKClass_Line* Line) override;
    void SolidPolygon(const QList<QPoint>& Points, quint32 Color, const TKClass_Line* Line) override;
    void Line(const TKClass_Line& Line, const QPoint& P1, const QPoint& P2) override;
    void Arc(const TKClass_Line& Line, const TKRect& Box, const QPoint& Start, const QPoint& End) override;
    void Circle(const TKClass_Line& Line, const QPoint& Centre, qint32 Radius) override;
    void Symbol(quint8 SymbolNr, const TKRect& R, const TDrawSign& Sign, const TKClass_Line& Line) override;
    void WaterMark(const QPoint& Tip, quint8 Kind, quint32 Color) override;
    void Text(const QPoint& At, quint16 Align, qint32 WrapWidth, const QString& Text) override;
    qint32 TextHeight(qint32 WrapWidth, const QString& Text) override;

private:
    void Outline(const QList<QPoint>& Points, const TKClass_Line& Line);

    TKolvexDC* FDC;
    TKClass_GrfExpGroup* FGroup;
    const TWO_System& FWorld;
    qint32 FLayer;
    QString FSignTable;
    qint32 FSignPenWidth;
    bool FDrawColors;
    bool FBitmapFill;
    bool FAutoScaleSign;
    quint8 FSignTRC;
    TKOwned<TKClass_DrawText> FText;
    const TKL_DrawOptions* FDrawOptions = nullptr;
};
