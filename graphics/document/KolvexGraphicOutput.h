#pragma once

// How a graphic document's page goes onto a device: the page's place in a rectangle, its size
// for a thumbnail, and the tiles of a printed page; and the printer a document prints on.

#include "core/model/TK_Stream.h"   // TKRect
#include "graphics/primitives/EXT_PRN.h"

#include <QtCore/QList>
#include <QtCore/QString>

class TKClass_KolvexObject;
class TKolvexDC;
class TWO_System;

// ---- The page in a rectangle (page sizes in 1/10 mm) ----

// The device rectangle the page occupies when fitted and centred into the rectangle.
TKRect FittedPageRect(qint32 PageSizeX, qint32 PageSizeY, const TKRect& Rect);
// The page for a largest side of LargestSide pixels: with x = largest page side / LargestSide,
// Width = round(PageSizeX / x) and Height = round(PageSizeY / x), each at most LargestSide,
// and PixelsPerMeter = round(Width / (PageSizeX / 10000)). All 0 for an empty page or a
// largest side below 1.
void MaxExtendSize(qint32 PageSizeX, qint32 PageSizeY, qint32 LargestSide, qint32& Width, qint32& PixelsPerMeter,
                   qint32& Height);
// The page 1:1 on device units, without fitting.
TWO_System PageOriginalWorld(qint32 PageSizeX, qint32 PageSizeY);

// ---- Tiles of a printed page ----

// One sheet of a page: the page rectangle (1/10 mm, y growing downward) and the device
// rectangle (printer pixels) it is stretched onto.
struct TKGraphicPrintTile {
    TKRect PageRect;
    TKRect DeviceRect;
    bool operator==(const TKGraphicPrintTile&) const = default;
};

struct TKGraphicPrintTiling {
    qint32 Columns = 1;
    qint32 Rows = 1;
    bool TiledX = false;
    bool TiledY = false;
    // Column by column, each column top to bottom.
    QList<TKGraphicPrintTile> Tiles;
    // A tiled page is clipped to each tile's device rectangle.
    bool Clipped() const { return TiledX || TiledY; }
};

// The tiles of a page of PageWidth × PageHeight on the printer, with the overlap between
// neighbouring tiles (1/10 mm). A page no wider than the paper (HF) is one column: the whole
// page onto device x -bx to round(a × W) - bx with a = HR / HS and bx = round(a × (VX - (HF - W)
// div 2)) for a page narrower than the paper, else round(a × VX), so that it is centred on the
// paper. A wider page is cut into columns of the printable width HS that advance by HS minus the
// overlap (at most HS - 1), as many as cover the page: 1 + ceil((W - HS) / (HS - overlap)). Rows
// likewise with VF, VS, VR and VY.
TKGraphicPrintTiling GraphicPrintTiles(qint32 PageWidth, qint32 PageHeight, const TEPR_PrinterParams& Printer,
                                       qint32 Overlap);

// ---- The printer of a print job ----

// What PrintGraph needs of the printer of a running job (begun and ended by the caller). The
// document prints on TKolvexPrinter through TKGraphicPrinterTarget; tests record.
class IKolvexGraphicPrintTarget {
public:
    virtual const TEPR_PrinterParams& PrinterParams() const = 0;
    // The print dialog's range (0: from the first, to the last page) and copies.
    virtual qint32 DialogBegPage() const = 0;
    virtual qint32 DialogEndPage() const = 0;
    virtual qint32 DialogPageCopies() const = 0;
    // The driver makes that many copies itself.
    virtual bool DriverMakesCopies(qint32 Copies) const = 0;
    // The device context of the job; none outside one. Kept by the target.
    virtual TKolvexDC* DC() = 0;
    virtual void NewPage() = 0;
    // The object's layer-description form of that table (DIN4022_Print from the first page to
    // the last, one copy).
    virtual void PrintLayerDescriptionForm(TKClass_KolvexObject& Object, const QString& FormTabDesc) = 0;

protected:
    ~IKolvexGraphicPrintTarget() = default;
};

// TKolvexPrinter as the target: its parameters and dialog values, the copies of the driver when
// it supports multiple copies and its copy count is the dialog's, a device context on the job's
// painter (made on first use), its NewPage and the object's DIN4022_Print.
class TKGraphicPrinterTarget final : public IKolvexGraphicPrintTarget {
public:
    explicit TKGraphicPrinterTarget(TKolvexPrinter& Printer);
    ~TKGraphicPrinterTarget();
    TKGraphicPrinterTarget(const TKGraphicPrinterTarget&) = delete;
    TKGraphicPrinterTarget& operator=(const TKGraphicPrinterTarget&) = delete;

    const TEPR_PrinterParams& PrinterParams() const override { return FPrinter.Params(); }
    qint32 DialogBegPage() const override { return FPrinter.DlgBegPage; }
    qint32 DialogEndPage() const override { return FPrinter.DlgEndPage; }
    qint32 DialogPageCopies() const override { return FPrinter.DlgPageCopies; }
    bool DriverMakesCopies(qint32 Copies) const override;
    TKolvexDC* DC() override;
    void NewPage() override;
    void PrintLayerDescriptionForm(TKClass_KolvexObject& Object, const QString& FormTabDesc) override;

private:
    TKolvexPrinter& FPrinter;
    std::unique_ptr<TKolvexDC> FDC;
};
