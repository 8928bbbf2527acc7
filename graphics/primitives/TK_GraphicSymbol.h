#pragma once

// STORED FORMAT: graphic symbols are stored in every symbol element, legend, column and chart
// that shows a symbol. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_GrfExpGroup;
class TKClass_SignOutLine;
class TKClass_SingleSymbol;
class TKolvexDC;
class TWO_System;
struct TKLBT_SymbolParam;

// A symbol as a graphic element shows it (class id 144): the reference (library, number,
// angle) and the fill and outline it is drawn with.
class TKClass_GraphicSymbol : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GraphicSymbol, TK_Kolvex)
public:
    static constexpr quint8 ObjSymbolDefs = 1;
    static constexpr quint8 ObjSignOutLine = 2;

    TKClass_SingleSymbol* SymbolDefs() const;
    // Sign: the fill of the filled parts (its colours' Transparent decides the white
    // background); OutLine: the pen of all parts.
    TKClass_SignOutLine* SignOutLine() const;

    // Draws the symbol of the registry's library into the world rectangle (X, Y) of size
    // XWide x YWide, scaled to it and turned about its centre by SymbolAngle; a number the
    // library lacks draws its first symbol, a library that is not loaded nothing. Without
    // ParentClass onto DC (pen and brush selected and released around every part), otherwise
    // into the export group on the layer, DC untouched. Failures leave the drawing incomplete
    // and are logged.
    void DrawSymbolToWorld(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World, qint32 Layer,
                           qint32 X, qint32 Y, qint32 XWide, qint32 YWide) const;

    // The previous version's symbol record: library, number, the raster fill with its pen, and
    // the background (Transparent = not BackMode).
    void CONV3TO5(const TKLBT_SymbolParam& V3Params);

    // Message 2494 "Properties".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 202; }
    qint32 ClassImageIndex() const override { return 33; }
    // The reference as a child class, the fill and outline as a child node.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_GraphicSymbol() = default;
    void InitProperties() override;
};
