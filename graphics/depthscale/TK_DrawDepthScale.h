#pragma once
// STORED FORMAT: the depth-scale element is stored in graphic documents and layouts. A change
// needs a round-trip test.

#include "graphics/document/TK_GraphicElementar.h"

#include <QtCore/QString>

class TKClass_DepthScale;

// The depth scale beside the column elements of an object frame (class id 228, element kind
// KLOT_EMSkala): the placement (1) and the parameters (2). It has no data of its own: the depth
// range, the pages and the vertical place come from the master of its group. It draws a
// vertical scale line, main ticks with labels at the main divisions, help ticks between them
// and, with the rectangle view, a column of rectangles whose odd divisions are filled. Paper
// units are 1/10 mm; S below is the frame's output scale (metres of depth per paper unit).
class TKClass_DrawDepthScale : public TKClass_GraphicElementar {
    TK_DECLARE_CLASS(TKClass_DrawDepthScale, TKClass_GraphicElementar)
public:
    static constexpr quint8 ObjDepthScale = 2;
    static constexpr qint32 MinScaleWide = 50;
    static constexpr qint32 DefaultScaleWide = 200;
    // Placeholder colours (Windows colour values): an element with a frame object but nothing
    // to draw, and one without a frame object.
    static constexpr quint32 ErrorNoData = 0xFF00FF;
    static constexpr quint32 ErrorNoObject = 0xFF0000;
    // The elevation of an object whose elevation is not known.
    static constexpr double UnknownElevation = 9999;
    // The most divisions one page visits.
    static constexpr qint32 MaxDivisions = 100000;

    TKClass_DepthScale* DrawParam() const;

    // ---- Run-time fields (CalcParams and CalcDraw) ----
    // Height of a label (paper units).
    qint32 ATextHigh = 0;
    // First and last main division visited.
    qint32 BegM = 0;
    qint32 EndM = 0;
    // Step of the main divisions in label units and the factor from depth to label value.
    double UsedStep = 1;
    double UsedFactor = 1;
    // Label value of division 0 of the absolute direction.
    double StartNN = 0;
    // Power of ten the step of a division count is rounded to.
    qint32 RoundToRange = 0;
    // The object's elevation and the output scale of the last CalcParams.
    double NNHoehe = 0;
    double OutScale = 1;

    // Fits the depth range TBeg .. TEnd (metres; YPosMaster its top offset in the element) to
    // the axis: factor, step, the absolute start, the start at depth 0 and the user range, then
    // the divisions to visit. True when nothing of the scale falls into the element.
    bool CalcParams(double& TBeg, double& TEnd, qint32& YPosMaster);
    // The label value of division M, its text (AnzKomma decimals, the user's decimal
    // separator; the height of dsc_up with its leading "-") and its paper y for a range that
    // begins at TBeg at the paper y Top.
    double DivisionValue(qint32 M) const;
    QString DivisionText(qint32 M) const;
    qint32 DivisionY(qint32 M, qint32 Top, double TBeg) const;
    // The width of the rectangle column: RectangleWidth with rectangles, else 0.
    qint32 RectangleColumn() const;
    // A new width; with dsto_left the right edge stays where it is.
    void SetScaleWidth(qint32 Width);
    // Whether the element draws its placeholder, and in which colour.
    bool ErrorFrameColor(quint32& Color);

    // ---- Element operations ----
    // The element name, else message 1214 "Depth scale".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 51; }
    // The axis range, which the property tree selects first.
    TK_Kolvex* TreeViewUI_DefaultClass() override;
    void DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                      const TWO_System& World) override;
    // A move: the left edge and lines across at the top, the middle and the bottom; a corner
    // drag: the base's rubber band.
    void DrawFaks(TKolvexDC& DC, qint32 Mode, qint32 ByX, qint32 ByY, qint32 Corner, const TWO_System& World) override;
    // Width UserWidth (200 for -1), at least 50; no depth range.
    bool GetMinElWide(qint32 UserWidth, qint32& Width, double& TopDepth, double& BottomDepth) override;
    using TKClass_GraphicElementar::GetMinElWide;
    // Measures the longest label over the master's pages, sizes the element and sets the tick
    // lengths; CalcError 10 without a master, 1 while the master is not calculated, 11 for the
    // absolute direction on an object of unknown elevation.
    void CalcDraw(TKolvexDC& CalcDC) override;
    bool KeepInSectionBreakOff() override { return CalcOK; }
    // Only horizontal moving and sizing: the scale follows its master vertically.
    void CheckStyle() override;
    // Message 1214 "Depth scale".
    QString GetObjName() override;
    // The placement's Ident becomes KLOT_EMSkala.
    void AfterInitProperties() override;

protected:
    TKClass_DrawDepthScale() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    // Element 39, placement 61.
    void InitHelpClassID() override;
};
