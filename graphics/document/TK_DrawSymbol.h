#pragma once

// STORED FORMAT: symbol elements are stored in graphic documents and layouts. A change needs a
// round-trip test.

#include "graphics/document/TK_GraphicElementar.h"

// One symbol of a symbol library on a page (class id 145): the placement (1), whose XPos and
// YPos are the symbol's centre and XWide and YWide its size, and the symbol with its fill and
// outline (2, TKClass_GraphicSymbol). It follows the base's rules for elements placed about their
// centre.
class TKClass_DrawSymbol : public TKClass_GraphicElementar {
    TK_DECLARE_CLASS(TKClass_DrawSymbol, TKClass_GraphicElementar)
public:
    static constexpr quint8 ObjSymbol = 2;

    // Offsets that site-plan scenes set (run time); the symbol's own operations do not read them.
    qint32 SitePlanSceneOffsetX = 0;
    qint32 SitePlanSceneOffsetY = 0;

    // ElementName, else message 1061 "Symbol".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 19; }
    // The symbol reference.
    TK_Kolvex* TreeViewUI_DefaultClass() override;
    // The symbol's fill and outline, its outline line, the symbol.
    TKClass_SignOutLine* SignOutLine() const override;
    TKClass_Line* OutLine() const override;
    TKClass_GraphicSymbol* Symbol() const override;
    // Into an export group the symbol goes into a new block of the element (CheckExportBlock);
    // it is drawn into the box of the extent (left X - W div 2, top Y - H div 2, W × H) on the
    // element's layer.
    void DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                      const TWO_System& World) override;
    // Resizing: the rectangle of the new size ByX × ByY (halves truncated) about the unchanged
    // centre; moving: the current box moved by (ByX, ByY).
    void DrawFaks(TKolvexDC& DC, qint32 Mode, qint32 ByX, qint32 ByY, qint32 Corner, const TWO_System& World) override;
    // The old box (change status 1 or 2) and the new one (0 or 1): the rectangle about the
    // record's point with its X2 × Y2 as size.
    void DrawPositionFaks(TKolvexDC& DC, const TWO_System& World) override;
    // (X - W div 2, Y - H div 2, X + W div 2, Y + H div 2), then the refresh rectangle.
    void SetExtention() override;
    void CheckByXByY(qint32 Corner, bool NewPoly, qint32& ByX, qint32& ByY, qint32 MinSize, bool ShiftPressed) override;
    void CornerMove(TKolvexDC& CalcDC, qint32 Corner, qint32 MinSize, qint32 ByX, qint32 ByY,
                    bool CtrlPressed) override;
    void ScaleToNewGroupSize(const TKRect& NewGroupRect) override;
    void SetPosPoint(qint32 Mode, qint32 Corner, qint32 ByX, qint32 ByY) override;
    // Width 20 (2 mm), depths 0 and 0; true.
    bool GetMinElWide(qint32 UserWidth, qint32& Width, double& TopDepth, double& BottomDepth) override;
    using TKClass_GraphicElementar::GetMinElWide;
    // The centre of the extent when it lies within the editor's snap distance of the point (a
    // square, its edges included).
    bool SnapPoint(TK_Kolvex* Page, const QPoint& Point, QPoint& SnappedPoint) override;
    // Message 1061.
    QString GetObjName() override;
    // The placement's Ident becomes KLOT_Symbol.
    void AfterInitProperties() override;

protected:
    TKClass_DrawSymbol() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void InitHelpClassID() override;
};
