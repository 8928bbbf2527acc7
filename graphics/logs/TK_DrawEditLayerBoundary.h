#pragma once

// The layer-boundary marker adds no stored properties to the rectangle element.

#include "graphics/document/TK_DrawRectangle.h"

// A draggable marker of one layer boundary of a borehole log during the ad-hoc layer editing
// (class id 876): a rectangle from the previous boundary down to this one, fixed horizontally,
// with a red outline of width 50. While selected it shows, on screen and paper only, the
// boundary line and its depth in hundredths of the depth unit as a label. It lies in the
// graphic's element collection with the log as its parent link, as generated sub-elements do.
class TKClass_DrawEdit_LayerBoundary : public TKClass_DrawRectangle {
    TK_DECLARE_CLASS(TKClass_DrawEdit_LayerBoundary, TKClass_DrawRectangle)
public:
    // ---- Run time ----
    // The start depth of page 1, the layer's index in the log, the Y of the log's top, the log's
    // output scale (depth units per 1/10 mm) and the layer's bottom depth.
    double PageBeg = 0;
    qint32 LayerIndex = 0;
    qint32 BoreholeTop = 0;
    double OutScale = 1.0;
    double PicLayerBottom = 0;

    // round(((bottom edge - BoreholeTop) × OutScale + PageBeg) × 100).
    qint64 DepthValue() const;
    QString DepthText() const { return QString::number(DepthValue()); }

    // The extent with its bottom 50 lower (room for the label).
    TKRect CalculateScreenRefreshRectangle() override;
    // The boundary line from the left to the right edge at the bottom edge, then the label,
    // aligned right and bottom at (right - 20, bottom - 10).
    void IntDrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                         const TWO_System& World) override;
    // IntDrawToDevice for the screen and the printer while selected; nothing into an export.
    void DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                      const TWO_System& World) override;
    // The buffered drag image moved by the offsets: Mode 0 draws it, any other restores.
    void DrawFaks(TKolvexDC& DC, qint32 Mode, qint32 ByX, qint32 ByY, qint32 Corner, const TWO_System& World) override;
    // No selection marks.
    void DrawSelection(TKolvexDC& DC, const TWO_System& World, bool AllLayers, quint8 ActLayer) override;

protected:
    TKClass_DrawEdit_LayerBoundary() = default;
    void InitRuntimeFields() override;
    void InitHelpClassID() override {}
};
