#pragma once

// The canvas the sample and groundwater columns draw through, in page coordinates (1/10 mm, y
// downwards), and the 22 symbol kinds of a sample. The columns draw onto a device context or
// into an export group with TKolvexColumnOutputCanvas; the tests record the calls.

#include "core/model/TK_Stream.h"   // TKRect
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/primitives/GDI_KTC.h"   // TDIN_Sign

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QString>

class TK_Kolvex;
class TKClass_DrawText;
class TKClass_Font;
class TKClass_GrfExpGroup;
class TKClass_Line;
class TKolvexDC;
class TWO_System;
struct TSVO_SamplePic;

// What the columns draw with. Colours are Windows colour values (0x00BBGGRR). A figure is
// filled in FillColor and outlined with the line; Forced fills it also in exported output.
class IKolvexColumnCanvas {
public:
    virtual ~IKolvexColumnCanvas() = default;
    // A straight line; nothing for a line of style 0.
    virtual void Line(const TKClass_Line& Line, const QPoint& P1, const QPoint& P2) = 0;
    // A chain of strokes through 2 to 4 points (ticks and leaders); nothing for style 0.
    virtual void Ticks(const TKClass_Line& Line, const QList<QPoint>& Points) = 0;
    // The arc of the ellipse in the box, counter-clockwise from the ray to Start to the ray to End.
    virtual void Arc(const TKClass_Line& Line, const TKRect& Box, const QPoint& Start, const QPoint& End) = 0;
    virtual void Rectangle(const TKRect& R, quint32 FillColor, const TKClass_Line& Outline, bool Forced) = 0;
    virtual void Circle(const QPoint& Centre, qint32 Radius, quint32 FillColor, const TKClass_Line& Outline,
                        bool Forced) = 0;
    // Apex, half width and height; Orient 1 the base above the apex, 3 below it.
    virtual void Triangle(const QPoint& Apex, qint32 HalfWidth, qint32 Height, qint32 Orient, quint32 FillColor,
                          const TKClass_Line& Outline, bool Forced) = 0;
    virtual void Polygon(const QList<QPoint>& Points, quint32 FillColor, const TKClass_Line& Outline, bool Forced) = 0;
    // The rectangle filled with the layer sign by the sign registry, border and boundary in the
    // line.
    virtual void PatternRect(const TKRect& R, const TDIN_Sign& Sign, const TKClass_Line& Line) = 0;
    // Symbol SymbolNr of the symbol library into the rectangle, colour and outline from the line.
    virtual void Symbol(qint32 SymbolNr, const TKRect& R, const TKClass_Line& Line) = 0;
    // The groundwater sign of the kind in the style of the translation type at the point.
    virtual void WaterSign(quint8 DrawTRC, quint8 Kind, const QPoint& At, quint32 Color,
                           const TKClass_Line& Outline) = 0;
    // A label block of the column font wrapped at the width of R, its top-left at R's.
    virtual void TextBlock(const TKRect& R, const QString& Text) = 0;
    // A text of the column font (in Color unless -1) whose alignment point by the alignment word
    // is At, not wrapped; its height.
    virtual qint32 Text(const QPoint& At, quint16 Align, const QString& Text, qint32 Color) = 0;
    // A text of 5 points in the colour, aligned left and top at At.
    virtual void SmallText(const QPoint& At, const QString& Text, quint32 Color) = 0;
};

// The values one sample symbol is drawn with.
struct TSampleSymbolContext {
    TKRect R;
    const TSVO_SamplePic* Pic = nullptr;
    const TKClass_Line* SymbolLine = nullptr;
};

// The number of symbol kinds (0 to 21); other kinds draw nothing.
constexpr quint8 SampleSymbolKindCount = 22;
constexpr quint32 SampleWhite = 0xFFFFFF;

// Draws the symbol of the picture's DrawType into the rectangle.
void DrawSampleSymbol(IKolvexColumnCanvas& Canvas, const TSampleSymbolContext& Context);

// The canvas of a drawing pass: onto the device context, or into the export group when one is
// given (the device context is then untouched).
class TKolvexColumnOutputCanvas final : public IKolvexColumnCanvas {
public:
    TKolvexColumnOutputCanvas(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TWO_System& World, qint32 Layer,
                              const QString& BlockName, const QString& SignTable, const QString& SymbolTable,
                              bool DrawColors, bool BitmapFill, bool AutoScaleSign);
    ~TKolvexColumnOutputCanvas() override;
    // The texts go through a free-standing text element of the font, on the owner's page and
    // layer, with the draw options.
    void PrepareTexts(TK_Kolvex* Owner, const TKClass_Font* Font, const TKL_DrawOptions& DrawOptions);

    void Line(const TKClass_Line& Line, const QPoint& P1, const QPoint& P2) override;
    void Ticks(const TKClass_Line& Line, const QList<QPoint>& Points) override;
    void Arc(const TKClass_Line& Line, const TKRect& Box, const QPoint& Start, const QPoint& End) override;
    void Rectangle(const TKRect& R, quint32 FillColor, const TKClass_Line& Outline, bool Forced) override;
    void Circle(const QPoint& Centre, qint32 Radius, quint32 FillColor, const TKClass_Line& Outline,
                bool Forced) override;
    void Triangle(const QPoint& Apex, qint32 HalfWidth, qint32 Height, qint32 Orient, quint32 FillColor,
                  const TKClass_Line& Outline, bool Forced) override;
    void Polygon(const QList<QPoint>& Points, quint32 FillColor, const TKClass_Line& Outline, bool Forced) override;
    void PatternRect(const TKRect& R, const TDIN_Sign& Sign, const TKClass_Line& Line) override;
    void Symbol(qint32 SymbolNr, const TKRect& R, const TKClass_Line& Line) override;
    void WaterSign(quint8 DrawTRC, quint8 Kind, const QPoint& At, quint32 Color, const TKClass_Line& Outline) override;
    void TextBlock(const TKRect& R, const QString& Text) override;
    qint32 Text(const QPoint& At, quint16 Align, const QString& Text, qint32 Color) override;
    void SmallText(const QPoint& At, const QString& Text, quint32 Color) override;

private:
    TKolvexDC* FDC;
    TKClass_GrfExpGroup* FGroup;
    const TWO_System& FWorld;
    qint32 FLayer;
    QString FBlockName;
    QString FSignTable;
    QString FSymbolTable;
    bool FDrawColors;
    bool FBitmapFill;
    bool FAutoScaleSign;
    TK_Kolvex* FOwner = nullptr;
    TKOwned<TKClass_DrawText> FText;
    const TKL_DrawOptions* FDrawOptions = nullptr;
};
