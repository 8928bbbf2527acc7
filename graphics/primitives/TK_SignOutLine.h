#pragma once

// STORED FORMAT: sign outlines are stored in every closed figure, symbol, legend, report cell and
// chart area and in their files. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QPoint>
#include <QtGui/QBrush>
#include <QtGui/QPen>

class TKClass_GraphicSign;
class TKClass_GrfExpGroup;
class TKClass_Line;
class TKClass_PolyPoints;
class TKolvexDC;
class TWO_System;
struct TKLBT_RasterFillParam;
struct TKRect;

// A fill with its outline (class id 106), and the drawing service of closed figures: on a device
// context through the world system with the outline's pen and the fill's brush, or into a DXF
// export group (a hatch of the fill for filled figures first, then the outline). It also draws
// the groundwater-level symbols of the logs.
class TKClass_SignOutLine : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SignOutLine, TK_Kolvex)
public:
    static constexpr quint8 ObjSign = 1;
    static constexpr quint8 ObjOutLine = 2;

    TKClass_GraphicSign* Sign() const;
    TKClass_Line* OutLine() const;

    // A brush fill of the style (quality 1) in AColor on white, in the user's own colours.
    void SetBrushSign(quint16 BrushType, qint32 AColor);
    // A solid fill in AColor with an outline of the same colour.
    void SetSolidSingleColor(qint32 AColor);
    // Main sign 1 solid and the fill transparent (symbols).
    void PrepareSymbolSignOutLine();
    // The previous version's raster fill: a brush fill of the record's sign, the outline of its
    // pen (not extended).
    void CONV3TO5Raster(const TKLBT_RasterFillParam& V3Params);

    // ---- Pen and brush ----
    // Selects the outline's pen and the fill's brush (a solid brush of the background colour for
    // a vector fill, the brush style in the sign colour for a brush fill, which sets the text and
    // background colours); the previous ones are kept in the object, so a second selection
    // before the release replaces them.
    void SelectPenAndBrush(TKolvexDC& DC, const TWO_System& World);
    // Selects the previous brush and pen back (and the colours of a brush fill).
    void ReleasePenAndBrush(TKolvexDC& DC);

    // ---- Figures with the selected pen and brush, or into the group ----
    void MakeRectangle(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World, qint32 Layer,
                       qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, bool ForceFill);
    void MakeRectangle(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World, qint32 Layer,
                       const QPoint& P1, const QPoint& P2, bool ForceFill);
    // Apex (X1, Y1), half width X2, height Y2; Orient 1 base above the apex, 2 pointing right.
    void MakeDreieck(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World, qint32 Layer,
                     qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, qint32 Orient, bool ForceFill);
    void MakeHalfDreieck(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World, qint32 Layer,
                         qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, bool ForceFill);
    // Never a hatch.
    void MakeEllipse(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World, qint32 Layer,
                     qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, bool ForceFill);
    void MakeEllipse(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World, qint32 Layer,
                     const QPoint& P1, const QPoint& P2, bool ForceFill);
    void MakeCircle(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World, qint32 Layer,
                    qint32 X, qint32 Y, qint32 R, bool ForceFill);
    // Closed (and hatched in a group) with ForceFill, an open polyline otherwise.
    void MakePoly(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World, qint32 Layer,
                  const TKClass_PolyPoints& PolyPoints, bool ForceFill);
    void MakePie(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World, qint32 Layer, qint32 X1,
                 qint32 Y1, qint32 X2, qint32 Y2, qint32 X3, qint32 Y3, qint32 X4, qint32 Y4, bool ForceFill);

    // ---- The same with the object's own pen and brush, released on every path ----
    void DrawRectangle(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World, qint32 Layer,
                       qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, bool ForceFill);
    void DrawRectangle(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World, qint32 Layer,
                       const TKRect& R, bool ForceFill);
    void DrawDreieck(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World, qint32 Layer,
                     qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, qint32 Orient, bool ForceFill);
    void DrawCircle(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World, qint32 Layer, qint32 X,
                    qint32 Y, qint32 R, bool ForceFill);
    void DrawPoly(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World, qint32 Layer,
                  const TKClass_PolyPoints& PolyPoints, bool ForceFill);
    void DrawPie(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World, qint32 Layer, qint32 X1,
                 qint32 Y1, qint32 X2, qint32 Y2, qint32 X3, qint32 Y3, qint32 X4, qint32 Y4, bool ForceFill);
    // The groundwater-level symbol GWType (0 to 18; 8 and 9 nothing) of the drawing standard
    // DrawTRC (2, 4 or another) whose triangle tip is at (SX, SY) on the level.
    void DrawGW(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World, qint32 Layer,
                quint8 DrawTRC, quint8 GWType, qint32 SX, qint32 SY);

    // By the nearest owner that has a rule: "Background", "Curve", "Area curve", "Frame",
    // "Fill / Color / Outline" ...; message 2494 "Properties" otherwise.
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 201; }
    // 33 inside a drawn circle, ellipse, polyline or rectangle, else 35.
    qint32 ClassImageIndex() const override;
    // TKFrame_SymbolSignOutLine inside symbols, area curves, log tables, chart parameters and
    // sub-layer symbols; otherwise the registered frame.
    TK_KolvexClass GetFrameClass(TK_Kolvex* referenceObject) const override;
    // tclpo_PasteClass of a sign outline only. Inside a symbol the pasted fill is taken only when
    // it is a brush fill, the outline always; elsewhere a copy of the whole.
    void ExecutePasteFromClipboard(TK_Kolvex* clipboardObject, TClipInsertOption option) override;

    // Valid between SelectPenAndBrush and ReleasePenAndBrush (runtime).
    QPen OldPen;
    QBrush OldBrush;
    quint32 OldBKC = 0;
    quint32 OldTextC = 0;

protected:
    TKClass_SignOutLine() = default;
    void InitProperties() override;

private:
    bool FBrushSelected = false;   // the selection made a style brush
};

// The frame key of a sign outline edited inside a symbol.
class TKFrame_SymbolSignOutLine : public TK_Kolvex {
    TK_DECLARE_CLASS(TKFrame_SymbolSignOutLine, TK_Kolvex)
protected:
    TKFrame_SymbolSignOutLine() = default;
};
