// The enhanced-metafile writer over libEMF. Its platform headers define many macros and
// functions that clash with ours, so this source is a ".cc" file that the unity batches leave
// out (the folder's CMakeLists adds it), and it includes them last.

#include "graphics/primitives/KolvexMetafile.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <libEMF/emf.h>

namespace KolvexMetafile_EMF_impl {
namespace {

// Keeps the low 24 bits, because the top byte of a COLORREF selects how GDI interprets the colour.
// For example 0xFF123456 becomes 0x123456.
COLORREF Ref(quint32 color)
{
    return COLORREF(color & 0xFFFFFF);
}

// Returns a new pen that the caller has to delete. Style 5 is the null pen and ignores width and
// colour.
HPEN MakePen(const TKolvexMetafileRecord& record)
{
    if (record.PenStyle == 5)
        return CreatePen(PS_NULL, 0, 0);
    // Width 0 asks GDI for a pen one device pixel wide whatever the mapping, so widths up to 1
    // stay hairlines. Larger widths are in logical units and scale with the page.
    return CreatePen(INT(record.PenStyle), record.PenWidth <= 1 ? 0 : record.PenWidth, Ref(record.PenColor));
}

// Each branch creates a new brush, the hollow one too, so Figure can delete the result without
// asking which kind it got.
HBRUSH MakeBrush(const TKolvexMetafileRecord& record)
{
    if (!record.HasBrush) {
        LOGBRUSH hollow{};
        hollow.lbStyle = BS_NULL;
        return CreateBrushIndirect(&hollow);
    }
    if (record.BrushHatch >= 0) {
        LOGBRUSH hatched{};
        hatched.lbStyle = BS_HATCHED;
        hatched.lbColor = Ref(record.BrushColor);
        hatched.lbHatch = ULONG_PTR(record.BrushHatch);
        return CreateBrushIndirect(&hatched);
    }
    return CreateSolidBrush(Ref(record.BrushColor));
}

// The drawing calls take a pointer to contiguous POINTs, so the Qt points are copied over in the
// same order.
std::vector<POINT> Points(const QList<QPoint>& points)
{
    std::vector<POINT> result;
    result.reserve(size_t(points.size()));
    for (const QPoint& p : points)
        result.push_back(POINT{LONG(p.x()), LONG(p.y())});
    return result;
}

// Draws a polyline or a filled polygon record with its own pen and brush. The device context gets
// its former objects back at the end, so nothing selected here leaks into the next record.
void Figure(HDC dc, const TKolvexMetafileRecord& record)
{
    HPEN pen = MakePen(record);
    HBRUSH brush = MakeBrush(record);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    SetBkMode(dc, record.Opaque ? OPAQUE : TRANSPARENT);
    SetBkColor(dc, Ref(record.BkColor));
    std::vector<POINT> points = Points(record.Points);
    if (record.Kind == TKolvexMetafileRecord::kmrPolyline) {
        // A line needs two points; a shorter record draws nothing.
        if (points.size() >= 2)
            Polyline(dc, points.data(), INT(points.size()));
    } else if (!points.empty()) {
        // The fill mode decides what overlapping outlines enclose: ALTERNATE leaves holes where
        // they overlap an even number of times, WINDING goes by their direction.
        SetPolyFillMode(dc, record.Winding ? WINDING : ALTERNATE);
        // Counts cuts the flat point list into outlines: {4, 3} makes the first four points one
        // outline and the next three another, filled together as one figure.
        std::vector<INT> counts;
        for (int count : record.Counts)
            counts.push_back(INT(count));
        if (counts.size() == 1)
            Polygon(dc, points.data(), counts.front());
        else
            PolyPolygon(dc, points.data(), counts.data(), UINT(counts.size()));
    }
    // The old objects go back before the deletion, since a GDI object must not be deleted while it
    // is selected into a device context.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
}

// Writes one text at the record's first point, which is the left end of its base line. A record
// without points is skipped.
void TextFigure(HDC dc, const TKolvexMetafileRecord& record)
{
    if (record.Points.isEmpty())
        return;
    LOGFONTW logFont{};
    // A negative height asks for the character height; a positive one would mean the cell height
    // with the internal leading.
    logFont.lfHeight = -LONG(record.FontHeight);
    logFont.lfEscapement = LONG(record.Escapement);
    logFont.lfOrientation = LONG(record.Escapement);
    logFont.lfWeight = LONG(record.FontWeight);
    logFont.lfItalic = record.Italic ? 1 : 0;
    logFont.lfUnderline = record.Underline ? 1 : 0;
    logFont.lfStrikeOut = record.StrikeOut ? 1 : 0;
    logFont.lfCharSet = DEFAULT_CHARSET;
    // One place of the face name array is kept for the terminator, which the zero-initialised
    // structure already holds.
    const QString face = record.FontFamily.left(LF_FACESIZE - 1);
    for (qsizetype i = 0; i < face.size(); ++i)
        logFont.lfFaceName[i] = WCHAR(face.at(i).unicode());
    HFONT font = CreateFontIndirectW(&logFont);
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetTextAlign(dc, TA_BASELINE | TA_LEFT);
    SetTextColor(dc, Ref(record.TextColor));
    SetBkMode(dc, TRANSPARENT);
    std::vector<WCHAR> text;
    for (QChar c : record.Text)
        text.push_back(WCHAR(c.unicode()));
    // The terminator also keeps the buffer non-empty for an empty text; the length passed below
    // leaves it out.
    text.push_back(0);
    ExtTextOutW(dc, INT(record.Points.first().x()), INT(record.Points.first().y()), 0, nullptr, text.data(),
                UINT(text.size() - 1), nullptr);
    SelectObject(dc, oldFont);
    DeleteObject(font);
}

// Copies the picture into a 24-bit DIB and stretches it over the record's rectangle. The scan
// lines are read as 32-bit QRgb pixels, so the picture has to be in such a format.
void ImageFigure(HDC dc, const TKolvexMetafileRecord& record)
{
    const QImage& image = record.Picture;
    if (image.isNull() || record.Rect.isEmpty())
        return;
    const int width = image.width();
    const int height = image.height();
    // DIB rows are padded to multiples of four bytes: a width of 2 needs 6 bytes and gets 8.
    const int stride = ((width * 3) + 3) & ~3;
    std::vector<BYTE> bits(size_t(stride) * size_t(height));
    for (int y = 0; y < height; ++y) {
        // A positive biHeight means a bottom-up bitmap, so the buffer's first row is the picture's
        // last line.
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(height - 1 - y));
        BYTE* out = bits.data() + size_t(y) * size_t(stride);
        for (int x = 0; x < width; ++x) {
            out[3 * x] = BYTE(qBlue(line[x]));
            out[3 * x + 1] = BYTE(qGreen(line[x]));
            out[3 * x + 2] = BYTE(qRed(line[x]));
        }
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    info.bmiHeader.biSizeImage = DWORD(bits.size());
    StretchDIBits(dc, record.Rect.x(), record.Rect.y(), record.Rect.width(), record.Rect.height(), 0, 0, width, height,
                  bits.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

} // namespace
} // namespace KolvexMetafile_EMF_impl

// Records into a temporary file through a libEMF device context, then reads the file back as
// bytes. The result is empty when the file or the context cannot be created or the read falls
// short.
QByteArray EnhancedMetafileBytes(const TKolvexMetafileRecording& Recording)
{
    using namespace KolvexMetafile_EMF_impl;
    FILE* file = std::tmpfile();
    if (!file)
        return {};
    // The frame in hundredths of a millimetre; the page's pixels mapped onto it.
    const double hmmPerPixel = 2540.0 / Recording.Dpi;
    // For example, 960 pixels at 96 dpi are 10 inches, which gives 25400 hundredths of a
    // millimetre.
    const LONG frameWidth = LONG(std::lround(Recording.Size.width() * hmmPerPixel));
    const LONG frameHeight = LONG(std::lround(Recording.Size.height() * hmmPerPixel));
    RECT frame{0, 0, frameWidth, frameHeight};
    // The description is two strings, each ended by a zero; the literal's own terminator supplies
    // the closing second zero.
    HDC dc = CreateEnhMetaFileWithFILEA(0, file, &frame, "Kolvex\0Graphic\0");
    if (!dc) {
        std::fclose(file);
        return {};
    }
    // The reference device's pixels per hundredth of a millimetre.
    const double deviceX = double(GetDeviceCaps(dc, HORZRES)) / (GetDeviceCaps(dc, HORZSIZE) * 100.0);
    const double deviceY = double(GetDeviceCaps(dc, VERTRES)) / (GetDeviceCaps(dc, VERTSIZE) * 100.0);
    // The extents set below take effect only in a mode that lets them be chosen freely, so the
    // mode comes first.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    // The window is the page in its own pixels, so the records' coordinates can be passed on
    // unscaled.
    SetWindowExtEx(dc, Recording.Size.width(), Recording.Size.height(), nullptr);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    // The viewport is the frame in device pixels. With 1600 pixels across 400 mm the factor is
    // 0.04, and a frame of 25400 becomes 1016. At least 1 is used, because a zero extent is not a
    // valid mapping.
    SetViewportExtEx(dc, (std::max)(1, int(std::lround(frameWidth * deviceX))),
                     (std::max)(1, int(std::lround(frameHeight * deviceY))), nullptr);
    // Records are drawn in list order, so later ones cover earlier ones.
    for (const TKolvexMetafileRecord& record : Recording.Records) {
        switch (record.Kind) {
        case TKolvexMetafileRecord::kmrPolygon:
        case TKolvexMetafileRecord::kmrPolyline:
            Figure(dc, record);
            break;
        case TKolvexMetafileRecord::kmrText:
            TextFigure(dc, record);
            break;
        case TKolvexMetafileRecord::kmrImage:
            ImageFigure(dc, record);
            break;
        }
    }
    // Closing ends the recording and has to come before the file is read. The handle is dropped at
    // once, since the bytes are taken from the file.
    HENHMETAFILE metafile = CloseEnhMetaFileWithFILE(dc);
    DeleteEnhMetaFile(metafile);
    QByteArray bytes;
    std::fflush(file);
    // The file position serves as the length; zero or the -1 of a failed call leaves the result
    // empty.
    const long size = std::ftell(file);
    if (size > 0) {
        bytes.resize(size);
        std::rewind(file);
        if (std::fread(bytes.data(), 1, size_t(size), file) != size_t(size))
            bytes.clear();
    }
    std::fclose(file);
    return bytes;
}
