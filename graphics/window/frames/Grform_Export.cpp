// The paint surface's exports (picture files, ungenerate polylines, the report's workbook and
// its printing) and the projection model command.
#include "graphics/window/frames/Grform.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/TextFiles.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicIO.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/primitives/EXT_PRN.h"
#include "graphics/primitives/Ext_bmp.h"
#include "graphics/primitives/KolvexMetafile.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_BasicSign.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "graphics/window/KL_TC.h"
#include "graphics/window/TK_QVLayoutPrint.h"
#include "graphics/window/frames/DLG_Allg_ShowMemo.h"
#include "graphics/window/frames/DLG_GRF_ExportBild.h"
#include "graphics/window/frames/DLG_GRF_ProjectionSystem.h"
#include "ui/forms/KolvexFileDialogs.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QtEndian>
#include <QtGui/QImageWriter>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>

#include <cmath>
#include <memory>

namespace Grform_Export_impl {
namespace {
constexpr quint16 kMsgFileNotCreated = 1709;   // "The file %s could not be created."
constexpr quint16 kMsgChangeProjection = 1541;
constexpr quint16 kMsgFilterWMF = 1409;
constexpr quint16 kMsgFilterBMP = 1565;
constexpr quint16 kMsgFilterJPG = 2640;
constexpr quint16 kMsgFilterPNG = 4908;
constexpr quint16 kMsgFilterLin = 1712;
constexpr quint16 kMsgFilterXLSX = 8844;
constexpr quint16 kMsgEMFFile = 2903;
constexpr quint16 kMsgDXFFile = 2614;
constexpr quint16 kMsgSignDefinition = 2838;   // "Fill pattern definition"
constexpr quint16 kNotifyObjectsChanged = 27;
const QString kExportImageKey = QStringLiteral("GraphicExportImage");
const QString kExportPolyKey = QStringLiteral("GraphicExportPoly");
const QString kExportExcelKey = QStringLiteral("GraphicExportExcel");
const QString kPrintToFileKey = QStringLiteral("PrintToFile");
constexpr quint16 kMsgPrintFileFilter = 3524;
// The resolution the export dialog starts with, remembered for the session.
qint32 LastExportDPI = 300;
// ExportImage replaces this only after its dialog was accepted, so a cancelled dialog leaves the
// earlier choice in place. CurMaxSize, PortalResolution and DPI are set again on each call before
// the dialog opens.
TKL_ExportParams LastExportParams;

// Being noreturn, it lets callers go on without a return value of their own after a failed check.
[[noreturn]] void CannotWrite(const QString& FileName)
{
    throw EKolvexError::CreateResFmt(kMsgFileNotCreated, {FileName});
}

// QSaveFile writes beside the target and replaces it only on commit, so a failed write leaves an
// existing file as it was. An empty array counts as a failure too: that is how an encoder that
// returned nothing ends in the exception. The chain stops at the first failing step, so commit
// runs only after a complete write.
void SaveBytes(const QString& FileName, const QByteArray& Bytes)
{
    QSaveFile file(FileName);
    if (Bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(Bytes) != Bytes.size() || !file.commit())
        CannotWrite(FileName);
}

// The standard sixteen colours, for 4-bit pictures.
QList<QRgb> SixteenColors()
{
    // The position in this list is the pixel value written to the file, and sixteen entries keep
    // each index within the four bits that EncodeBMP packs.
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// Appends the low byte first whatever the byte order of the machine, as the bitmap headers
// require.
void PutU16(QByteArray& b, quint16 v)
{
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}
void PutU32(QByteArray& b, quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

// A bitmap file of 1, 4, 8, 16 (5-5-5), 24 or 32 bits; Qt's writer lacks 4 and 16 bits, so every
// depth is written here alike. Indexed depths take the picture's colour table.
QByteArray EncodeBMP(const QImage& Image, qint32 Bits, qint32 DPI)
{
    QImage image;
    QList<QRgb> palette;
    switch (Bits) {
    case 1:
        // Black is index 0 and white index 1, so the index itself is the bit to write. Indexed8
        // rather than a packed format keeps one byte per pixel, which lets the row loop read
        // line[x] alike for 1, 4 and 8 bits.
        image = Image.convertToFormat(QImage::Format_Indexed8, QList<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)},
                                      Qt::ThresholdDither);
        palette = image.colorTable();
        break;
    case 4:
        image = Image.convertToFormat(QImage::Format_Indexed8, SixteenColors(), Qt::ThresholdDither);
        palette = image.colorTable();
        break;
    case 8:
        // No table is handed over here, so Qt picks the colours; the palette may hold fewer than
        // 256 entries, and the sizes below are therefore taken from its real count.
        image = Image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
        palette = image.colorTable();
        break;
    default:
        // The depths 16, 24 and 32 start from the same four-byte pixels. Their palette stays
        // empty, which makes the pixel offset 54.
        image = Image.convertToFormat(QImage::Format_RGB32);
        break;
    }
    const qint32 width = image.width();
    const qint32 height = image.height();
    // Bitmap rows are padded to whole groups of four bytes. Ten pixels at 24 bits are 240 bits,
    // (240 + 31) / 32 gives 8 groups, so the row takes 32 bytes for 30 bytes of colour.
    const qint32 stride = ((width * Bits + 31) / 32) * 4;
    const quint32 paletteBytes = quint32(palette.size()) * 4;
    // File header, info header and palette come before the pixels: with sixteen colours 14 + 40 +
    // 64 = 118.
    const quint32 offset = 14 + 40 + paletteBytes;
    const quint32 imageBytes = quint32(stride) * quint32(height);
    QByteArray b;
    b.reserve(qsizetype(offset + imageBytes));
    b.append("BM", 2);
    PutU32(b, offset + imageBytes);
    PutU32(b, 0);
    PutU32(b, offset);
    PutU32(b, 40);
    PutU32(b, quint32(width));
    // A positive height declares the rows to run from bottom to top, so it must go with the
    // descending loop over y below.
    PutU32(b, quint32(height));
    PutU16(b, 1);
    PutU16(b, quint16(Bits));
    // Zero means uncompressed. At 16 bits it also implies the 5-5-5 layout, so no colour masks
    // have to follow the header.
    PutU32(b, 0);
    PutU32(b, imageBytes);
    // The header wants pixels per metre: 300 dpi / 0.0254 gives 11811.
    const quint32 ppm = quint32(std::lround(DPI / 0.0254));
    PutU32(b, ppm);
    PutU32(b, ppm);
    PutU32(b, quint32(palette.size()));
    PutU32(b, 0);
    // Palette entries are stored as blue, green, red and a zero byte, the reverse of the order in
    // which qRgb takes them.
    for (QRgb c : palette) {
        b.append(char(qBlue(c)));
        b.append(char(qGreen(c)));
        b.append(char(qRed(c)));
        b.append('\0');
    }
    QByteArray row(stride, '\0');
    for (qint32 y = height - 1; y >= 0; --y) {
        // The buffer is shared by all rows and the 1 and 4 bit cases only OR into it, so bits of
        // the row before would remain without this. It also keeps the padding bytes at zero.
        row.fill('\0');
        uchar* out = reinterpret_cast<uchar*>(row.data());
        const uchar* line = image.constScanLine(y);
        for (qint32 x = 0; x < width; ++x) {
            switch (Bits) {
            case 1:
                // The leftmost pixel takes the highest bit: x = 10 goes to byte 1, shifted by 7 -
                // 2 = 5.
                out[x / 8] |= uchar((line[x] & 1) << (7 - x % 8));
                break;
            case 4:
                // An even x takes the high half of the byte, an odd x the low half: pixels 4 and 5
                // share byte 2.
                out[x / 2] |= uchar((line[x] & 0x0F) << (x % 2 ? 0 : 4));
                break;
            case 8:
                out[x] = line[x];
                break;
            default: {
                const QRgb c = reinterpret_cast<const QRgb*>(line)[x];
                if (Bits == 16) {
                    // Each channel keeps its upper five bits and the top bit stays 0. Red 255,
                    // green 128, blue 0 become 31, 16 and 0, packed as 0x7E00.
                    const quint16 v = quint16(((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3));
                    out[2 * x] = uchar(v & 0xFF);
                    out[2 * x + 1] = uchar(v >> 8);
                } else {
                    const int n = Bits / 8;
                    out[n * x] = uchar(qBlue(c));
                    out[n * x + 1] = uchar(qGreen(c));
                    out[n * x + 2] = uchar(qRed(c));
                    if (n == 4)
                        out[n * x + 3] = 0;
                }
                break;
            }
            }
        }
        b.append(row);
    }
    return b;
}

// Encodes into memory, so that SaveBytes can replace the target in one step. A negative quality
// leaves the writer's default, and a failure gives an empty array, which SaveBytes turns into the
// exception.
QByteArray EncodeWithQt(const QImage& Image, const char* Format, qint32 Quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, Format);
    if (Quality >= 0)
        writer.setQuality(Quality);
    if (!writer.write(Image))
        return {};
    return bytes;
}

// The picture size of the page: MaxRes pixels on the longer side.
QSize RasterSize(qint32 PageX, qint32 PageY, qint32 MaxRes)
{
    // A page of 2970 by 2100 with MaxRes 1000 gives 1000 by 707. A very narrow page still gets one
    // pixel on its short side, while a page or MaxRes of zero or less gives an empty size that the
    // caller must check.
    const qint32 longest = std::max(PageX, PageY);
    if (longest <= 0 || MaxRes <= 0)
        return {};
    const double scale = double(MaxRes) / longest;
    return {std::max(1, int(std::lround(PageX * scale))), std::max(1, int(std::lround(PageY * scale)))};
}

// Stretches the page over the whole Size, so the caller has to keep the page's proportions in it.
// The drawing context lives only within this call and is gone before the caller saves or encodes
// the device.
void DrawPage(TKClass_Graphic& Graphic, QPaintDevice& Device, const QSize& Size)
{
    // As printed: no mark of the screen.
    TKL_DrawOptions options;
    Graphic.InitPrintDrawOptions(options);
    TKolvexDC dc(&Device);
    Graphic.StretchDraw(dc, options, true, TKRect{0, 0, Size.width(), Size.height()});
}

QString FilterOfType(quint8 FileType)
{
    // The filter for EMF and DXF is put together from a message and a pattern, the others come
    // whole from their message. Any other type falls to PNG, just as it does in ExportImageToFile.
    switch (FileType) {
    case kleft_WMF:
        return MessageText(kMsgFilterWMF);
    case kleft_EMF:
        return MessageText(kMsgEMFFile) + QStringLiteral(" (*.emf)|*.EMF");
    case kleft_DXF:
        return MessageText(kMsgDXFFile) + QStringLiteral(" (*.dxf)|*.DXF");
    case kleft_BMP:
        return MessageText(kMsgFilterBMP);
    case kleft_JPG:
        return MessageText(kMsgFilterJPG);
    default:
        return MessageText(kMsgFilterPNG);
    }
}

// Every polyline of the list and of its groups, in drawing order.
void CollectPolylines(const TKClass_GraphicObjects* Objects, QList<const TKClass_DrawPolyLine*>& Polylines)
{
    // A missing object list leaves Polylines as it was. The pointers collected below are borrowed
    // from the graphic, so the list must not outlive its objects.
    if (!Objects)
        return;
    for (TKClass_GraphicElementar* element : Objects->AllElements()) {
        if (const auto* polyline = ObjectAs<TKClass_DrawPolyLine>(element))
            Polylines.append(polyline);
    }
}
} // namespace
} // namespace Grform_Export_impl

// Metafiles and DXF are finished inside the switch; the raster formats leave it and share the code
// after it. False means there was no graphic or no page area to export, whereas a raster picture
// that can't be made or written raises an exception.
bool TKGPaintForm::ExportImageToFile(const QString& FileName, const TKL_ExportParams& EP)
{
    using namespace Grform_Export_impl;
    if (!FGraphic)
        return false;
    const qint32 pageX = FGraphic->GetPageSizeX();
    const qint32 pageY = FGraphic->GetPageSizeY();
    if (pageX <= 0 || pageY <= 0)
        return false;
    switch (EP.FileType) {
    case kleft_WMF:
    case kleft_EMF: {
        // One pixel per tenth of a millimetre, times the metafile scale when it is used.
        const TKL_GraphicOptions& options = GraphicOptions();
        // A scale that is switched off, not positive or above 100 counts as 1.
        const double scale = options.UseScale && options.Scale > 0 && options.Scale <= 100 ? options.Scale : 1.0;
        // Size and resolution grow by the same factor, so the picture keeps its physical size: a
        // 2100 by 2970 page at scale 2 becomes 4200 by 5940 pixels at 508 per inch, still 210 by
        // 297 mm.
        const QSize size(std::max(1, int(std::lround(pageX * scale))), std::max(1, int(std::lround(pageY * scale))));
        TKolvexMetafileDevice device(EP.FileType == kleft_EMF ? TKolvexMetafileKind::Enhanced : TKolvexMetafileKind::Windows,
                                     size, std::max(1, int(std::lround(254 * scale))));
        DrawPage(*FGraphic, device, size);
        device.SaveToFile(FileName);
        return true;
    }
    case kleft_DXF: {
        TKOwned<TKClass_GraphicIO> io = TK_Kolvex::CreateRoot<TKClass_GraphicIO>();
        if (const TKClass_GraphicLayers* layers = FGraphic->GetGraphicLayers())
            io->GraphicLayers()->AssignClass(layers);
        io->World = TWO_System::CreatePage(pageX, pageY);
        TKL_DrawOptions options;
        InitDrawOptions(FGraphic->ActLayer(), options);
        options.OutDest = KLDT_DXF;
        options.ClipRect = FGraphic->GetFullPageRect();
        // Draws into the group held by io instead of onto a device. Layers, World and group must
        // be filled before ExportToDXF, which gets nothing but the file name.
        FGraphic->DrawAll(nullptr, io->GrfExpGroup(), options, io->World);
        io->ExportToDXF(FileName);
        return true;
    }
    default:
        break;
    }
    const QSize size = RasterSize(pageX, pageY, EP.MaxRes);
    // The product is formed in 64 bits because 50000 by 50000 pixels would already overflow 32. An
    // empty or too large picture is reported like a file that could not be created, before any
    // memory is taken for it.
    if (size.isEmpty() || qint64(size.width()) * size.height() > kMaxPicturePixels)
        CannotWrite(FileName);
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the paper has to be painted before the page is
    // drawn.
    image.fill(Qt::white);
    const qint32 dpi = std::max(1, EP.DPI);
    // The resolution does not change the pixel count, which comes from MaxRes; it only states the
    // print size. 3000 pixels at 300 dpi are 10 inches.
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    DrawPage(*FGraphic, image, size);
    QByteArray bytes;
    const qint32 bits = ExportColorBits(EP.ColRes);
    if (EP.FileType == kleft_BMP) {
        bytes = EncodeBMP(image, bits, dpi);
    } else if (EP.FileType == kleft_JPG) {
        // JPEG holds 8-bit grey or 24-bit colour only.
        const QImage jpeg = bits <= 8 ? image.convertToFormat(QImage::Format_Grayscale8)
                                      : image.convertToFormat(QImage::Format_RGB888);
        bytes = EncodeWithQt(jpeg, "jpeg", std::clamp(EP.JPGCom, 0, 100));
    } else {
        // PNG is written in 24-bit colour whatever ColRes says, and -1 keeps the writer's default
        // compression.
        bytes = EncodeWithQt(image.convertToFormat(QImage::Format_RGB888), "png", -1);
    }
    SaveBytes(FileName, bytes);
    return true;
}

bool TKGPaintForm::ExportImage()
{
    using namespace Grform_Export_impl;
    if (!FGraphic)
        return false;
    // The dialog edits a copy, so cancelling it can't disturb the remembered parameters.
    TKL_ExportParams params = LastExportParams;
    params.CurMaxSize = FGraphic->GetMaxExtend();
    params.PortalResolution = -1;
    params.DPI = LastExportDPI;
    if (!ShowExportBildDialog(params, GetScreenCenter()))
        return false;
    // Remembered before the file name is asked, so the settings survive even if the file dialog is
    // cancelled.
    LastExportParams = params;
    LastExportDPI = params.DPI;
    QString fileName = FGraphic->GetPrintFileName();
    if (!EFO_SaveFileDialog(FilterOfType(params.FileType), fileName, kExportImageKey, false))
        return false;
    // The format follows the type chosen in the export dialog, not the extension of the file name.
    return ExportImageToFile(fileName, params);
}

bool TKGPaintForm::ChangePrjSysParams()
{
    using namespace Grform_Export_impl;
    TKClass_GraphicPage* page = FGraphic ? FGraphic->GetGraphicPage() : nullptr;
    if (!page)
        return false;
    // The dialog works on a copy, so the page stays untouched until the user accepts.
    TKOwned<TKClass_GraphicPage> copy = TK_Kolvex::CreateRoot<TKClass_GraphicPage>();
    copy->AssignClass(page);
    if (!ShowProjectionSystemDialog(*copy, GetScreenCenter()))
        return false;
    // The contents are copied back into the existing page object, so pointers to it remain valid.
    // The world coordinates depend on the projection and are recalculated before the state is
    // stored and the window redrawn.
    page->AssignClass(copy.get());
    FGraphic->CalcAllWorldCoord();
    FGraphic->IsChangedGraph = true;
    FGraphic->StoreToBackStream(QString(), kMsgChangeProjection, false);
    FullScreenRedraw();
    Post(kNotifyObjectsChanged, 0);
    return true;
}

// Returns the number of polylines written; 0 means that no file was written.
qint32 TKGPaintForm::ExportPolyToFile(const QString& FileName)
{
    using namespace Grform_Export_impl;
    if (!FGraphic)
        return 0;
    QList<const TKClass_DrawPolyLine*> polylines;
    CollectPolylines(FGraphic->GetGraphicObjects(), polylines);
    if (polylines.isEmpty())
        return 0;
    const TKClass_GraphicPage* page = FGraphic->GetGraphicPage();
    // World coordinates are asked for only if the page has projection parameters and they are in
    // use.
    const bool world = page && page->ProjectionParams() && page->ProjectionParams()->UseProjection();
    TStringList lines;
    qint32 ident = 0;
    for (const TKClass_DrawPolyLine* polyline : polylines) {
        // The number advances only for polylines that have points, so the identifiers run without
        // gaps: of three polylines with an empty second one, the others get 1 and 2.
        if (const TKClass_PolyPoints* points = polyline->PolyPoints(); points && points->Count() > 0)
            points->AddToUngenerate(lines, ++ident, world, polyline->IsClosed());
    }
    if (ident == 0)
        return 0;
    // The ungenerate format closes the whole file with an END of its own after the last line.
    lines.Add(QStringLiteral("END"));
    SaveTextFile(FileName, lines.Text());
    return ident;
}

bool TKGPaintForm::ExportPoly()
{
    using namespace Grform_Export_impl;
    if (!FGraphic)
        return false;
    QString fileName;
    if (!EFO_SaveFileDialog(MessageText(kMsgFilterLin), fileName, kExportPolyKey, false))
        return false;
    return ExportPolyToFile(fileName) > 0;
}

bool TKGPaintForm::ExportExcelToFile(const QString& FileName)
{
    if (!FGraphic || !GraphicHasReports())
        return false;
    FGraphic->ExportExcel(1, nullptr, false, FileName, QString());
    return QFileInfo::exists(FileName);
}

bool TKGPaintForm::ExportExcel()
{
    using namespace Grform_Export_impl;
    // Checked before the dialog, so the user isn't asked for a name when there is no report;
    // ExportExcelToFile checks again because it can be called by itself.
    if (!FGraphic || !GraphicHasReports())
        return false;
    QString fileName;
    if (!EFO_SaveFileDialog(MessageText(kMsgFilterXLSX), fileName, kExportExcelKey, false))
        return false;
    return ExportExcelToFile(fileName);
}

bool TKGPaintForm::ShowAsciiSignDef()
{
    using namespace Grform_Export_impl;
    if (!FGraphic || !FGraphic->IsSignGraphic())
        return false;
    QStringList lines;
    FGraphic->CreateSignFromGraphic(lines);
    TStringList text;
    // The graphic delivers a QStringList while the memo dialog is given a TStringList, hence the
    // copy line by line.
    for (const QString& line : lines)
        text.Add(line);
    ShowMemoDialog(kMsgSignDefinition, text, GetScreenCenter());
    return true;
}

bool TKGPaintForm::DoPrintReport(bool DoShowPrinterDialog, const QString& PrintFileName)
{
    using namespace Grform_Export_impl;
    if (!CanPrintReport())
        return false;
    TKOwned<TKClass_LayoutCollection> layouts = TK_Kolvex::CreateRoot<TKClass_LayoutCollection>();
    qint32 frames = 0;
    bool equalSizes = true;
    // Runs before PreparePrint, so no printer dialog appears when there is nothing to print. The
    // frame count and the equal size flag are not used afterwards.
    if (!FillPrintLL(*layouts, frames, equalSizes) || layouts->Count() == 0)
        return false;
    if (!PreparePrint(DoShowPrinterDialog, false))
        return false;
    TKolvexPrinter& printer = *FPrinter;
    QString chosen = PrintFileName;
    // A file name passed in takes precedence; the user is asked only if none was given and the
    // printer dialog was shown with print to file chosen.
    if (chosen.isEmpty() && DoShowPrinterDialog && printer.DlgPrintToFile) {
        // Print to file chosen in the dialog: the PDF file is asked as for the page's printing.
        QString filter = MessageText(kMsgPrintFileFilter);
        // QString::replace is case-sensitive by default, so both spellings of the extension need
        // their own call.
        filter.replace(QStringLiteral("plt"), QStringLiteral("pdf"));
        filter.replace(QStringLiteral("PLT"), QStringLiteral("PDF"));
        if (!EFO_SaveFileDialog(filter, chosen, kPrintToFileKey, false))
            return false;
    }
    // The PDF goes to a temporary file beside the target that replaces it when complete; the
    // printer forgets the file on every path.
    struct TForget {
        TKolvexPrinter& Printer;
        bool ToFile = false;
        ~TForget()
        {
            if (ToFile) {
                Printer.SetFileName(QString());
                Printer.Printer().setOutputFileName(QString());
            }
        }
    } forget{printer};
    std::unique_ptr<TKPdfTargetFile> pdf;
    if (!chosen.isEmpty()) {
        pdf = std::make_unique<TKPdfTargetFile>(chosen);
        // Set before the printer gets the name, so the destructor clears it even if a later step
        // throws. When printing on paper it stays false and the printer's file settings are left
        // alone.
        forget.ToFile = true;
        printer.SetFileName(pdf->Temporary());
    }
    printer.SetTitle(QStringLiteral("Kolvex-System"));
    const TKClass_Graphic* first = layouts->Layout(0);
    qint32 paperX = first->GetPageSizeX();
    qint32 paperY = first->GetPageSizeY();
    // The first layout decides the paper, and this has to be set before BeginDoc opens the first
    // sheet.
    printer.SetPageParams(paperX, paperY);
    printer.BeginDoc();
    try {
        for (qsizetype i = 0; i < layouts->Count(); ++i) {
            TKClass_Graphic* layout = layouts->Layout(i);
            // Another paper begins its own sheet; the same paper needs a new sheet here.
            if (i > 0 && !printer.CheckPageParamsChange(paperX, paperY, layout->GetPageSizeX(), layout->GetPageSizeY()))
                printer.NewPage();
            layout->K4_ActPrnPage = 1;
            layout->PrintGraph(printer);
        }
    } catch (...) {
        // The job is aborted before the exception goes on to the caller; Commit is then never
        // reached, so the temporary file does not replace the target.
        printer.AbortDoc();
        throw;
    }
    printer.EndDoc();
    // Must follow EndDoc, because the PDF is complete only once the document has been ended.
    if (pdf)
        pdf->Commit();
    return true;
}
