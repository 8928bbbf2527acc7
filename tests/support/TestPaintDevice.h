#pragma once

// The metrics of a test paint device of Width x Height pixels at Dpi dots per inch, for the
// recording devices of the drawing tests (they supply paintEngine()).

#include <QtGui/QPaintDevice>

#include <limits>

class TKTestPaintDevice : public QPaintDevice {
public:
    TKTestPaintDevice(int Width, int Height, int Dpi = 96)
        : FWidth(Width)
        , FHeight(Height)
        , FDpi(Dpi)
    {
    }

protected:
    int metric(PaintDeviceMetric Metric) const override
    {
        switch (Metric) {
        case PdmWidth:
            return FWidth;
        case PdmHeight:
            return FHeight;
        case PdmWidthMM:
            return FWidth * 254 / (FDpi * 10);
        case PdmHeightMM:
            return FHeight * 254 / (FDpi * 10);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return FDpi;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return std::numeric_limits<int>::max();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    int FWidth;
    int FHeight;
    int FDpi;
};
