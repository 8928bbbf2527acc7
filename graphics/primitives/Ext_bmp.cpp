/*
 * Reads, converts, rotates and draws raster pictures, and maps picture types to names, file
 * extensions and dialog filters. Bytes from a stream or file pass through one reader, which takes
 * the format from the caller or from the content and checks the size caps; a normalising step then
 * stores the image in FIntImage in one of a few pixel formats. The load functions clear the object
 * first, so effect images made from the earlier picture do not outlive it. Drawing without effects
 * ends in DrawImage, which picks between the transparent colour and the raster operation.
 */
#include "graphics/primitives/Ext_bmp.h"

#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexStream.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include <QtCore/QBuffer>
#include <QtCore/QFileInfo>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <QtGui/QTransform>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Ext_bmp_impl {
namespace {

constexpr quint16 kMsgImage = 1200;
constexpr quint16 kMsgImageNotOpened = 2816;

// Both tables are indexed by the stored type byte, so they must keep the same length and order as
// TKolvexImageFormat. Entry 0 stands for the unknown type, which is why the loops over them start
// at 1.
constexpr std::array<const char16_t*, 9> kTypeNames = {u"", u"JPEG", u"JPG", u"BMP", u"PNG", u"TIFF", u"ICO", u"PCX", u"TIF"};
constexpr std::array<const char*, 9> kKitFormats = {"", "jpeg", "jpeg", "bmp", "png", "tiff", "ico", "pcx", "tiff"};

// Removes one leading dot at most, so ".png" and "png" compare equal.
QString bareExt(const QString& ext) { return ext.startsWith(u'.') ? ext.mid(1) : ext; }

bool sameExt(const QString& ext, const char16_t* name)
{
    return bareExt(ext).compare(QString::fromUtf16(name), Qt::CaseInsensitive) == 0;
}

QString rasterPatterns()
{
    QStringList patterns;
    // Starting at 1 skips the empty name, which would otherwise add the pattern "*.".
    for (size_t i = 1; i < kTypeNames.size(); ++i)
        patterns.append(u"*."_s + QString::fromUtf16(kTypeNames[i]).toLower());
    return patterns.join(u';');
}

QString filterOf(const QString& patterns)
{
    // The pattern list appears twice: once inside the visible label and once after the bar as the
    // filter itself.
    return GetResMessage(kMsgImage) + u" ("_s + patterns + u")|"_s + patterns;
}

// The stored picture in the forms the drawing and the effects take: 24-bit for opaque colour
// pictures, 32-bit with straight alpha for pictures with alpha, 8-bit grey, indexed and mono
// pictures as they are.
QImage normalized(QImage image)
{
    // A null image passes through, so callers can still recognise a failed read.
    if (image.isNull())
        return image;
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
    case QImage::Format_Grayscale8:
    case QImage::Format_RGB888:
    case QImage::Format_RGB555:
    case QImage::Format_RGB16:
    case QImage::Format_ARGB32:
        return image;
    case QImage::Format_Grayscale16:
        return image.convertToFormat(QImage::Format_Grayscale8);
    // RGB32 has no alpha and becomes RGB888; a premultiplied image becomes straight ARGB32. After
    // this step a 32-bit depth therefore means that the picture has alpha, which the effects test
    // for.
    default:
        return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB888);
    }
}

bool withinCaps(const QSize& size)
{
    // The sides and the area are limited separately: 8192 x 8192 is exactly 2^26 pixels and
    // passes, while 32767 x 2049 gives 67139583 pixels and fails although both sides are within
    // range.
    return size.isValid() && size.width() <= kMaxPictureSide && size.height() <= kMaxPictureSide
           && qint64(size.width()) * size.height() <= kMaxPicturePixels;
}

// The picture of a reader in the given format (empty for the automatic detection); a null
// image when it cannot be read or exceeds the caps.
QImage readImage(QIODevice& device, const QByteArray& format, QByteArray* detected)
{
    // PCX goes to the decoder of our own before a QImageReader is created; it takes all bytes from
    // the current position, so the caller has to rewind the device.
    if (format == "pcx") {
        if (detected)
            *detected = "pcx";
        return DecodePCXImage(device.readAll());
    }
    // The content decides the format when none is given (some readers do not report theirs).
    QByteArray kitFormat = format;
    if (kitFormat.isEmpty()) {
        kitFormat = QImageReader::imageFormat(&device);
        // Detection may have moved the position; the reader has to start at the first byte.
        device.seek(0);
    }
    QImageReader reader(&device, kitFormat);
    // Keeps the pixels as stored; an orientation recorded in the file is not applied.
    reader.setAutoTransform(false);
    if (!kitFormat.isEmpty() && reader.canRead()) {
        // The size is asked before decoding so that an oversized picture is refused before its
        // pixels are allocated. A reader that cannot tell its size returns an invalid one, and the
        // check after read() covers that case.
        const QSize size = reader.size();
        if (size.isValid() && !withinCaps(size))
            return {};
        if (detected)
            *detected = kitFormat;
        QImage image = reader.read();
        if (!image.isNull() && !withinCaps(image.size()))
            return {};
        return image;
    }
    // PCX has no reader of the toolkit: its manufacturer byte decides.
    if (format.isEmpty()) {
        device.seek(0);
        const QByteArray bytes = device.readAll();
        if (!bytes.isEmpty() && bytes.at(0) == char(0x0A)) {
            if (detected)
                *detected = "pcx";
            return DecodePCXImage(bytes);
        }
    }
    return {};
}

// QRgb keeps red in the high byte and the stored colours keep it in the low byte, so the two are
// swapped: 0xFF8000 becomes 0x0080FF.
quint32 toColor(QRgb rgb) { return quint32(qRed(rgb)) | quint32(qGreen(rgb)) << 8 | quint32(qBlue(rgb)) << 16; }

// The image with the pixels of the colour (red in the low byte) transparent.
QImage masked(const QImage& image, quint32 color)
{
    // The conversion gives every pixel four bytes, which the QRgb access below needs, and leaves
    // the caller's image unchanged.
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        // Alpha is left out of the comparison, so a half transparent pixel of the colour is
        // cleared too.
        for (int x = 0; x < result.width(); ++x)
            if ((toColor(line[x]) & 0xFFFFFF) == (color & 0xFFFFFF))
                line[x] = 0;
    }
    return result;
}

// TKRect excludes its right and bottom edges, whereas a QRect built from two points includes both.
// Left 10 and Right 20 give the columns 10 to 19, a width of 10.
QRect deviceRect(const TKRect& rect) { return QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1)); }

// Draws the source part of the image into the target with the raster operation: SRCCOPY draws
// it, SRCAND multiplies on raster devices and leaves white out on the others.
void drawWithRop(TKolvexDC& dc, const QRect& target, const QImage& image, const QRect& source, quint32 rop)
{
    if (target.isEmpty() || image.isNull())
        return;
    QPainter& painter = dc.Painter();
    painter.save();
    // Smoothing is on only when the sizes differ; a one to one copy keeps its exact pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, target.size() != source.size());
    // Every operation other than SRCAND, MERGECOPY included, ends in the plain drawImage below.
    if (rop == SRCAND) {
        if (dc.SupportsMixModes())
            painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        else {
            // Without mix modes white is made transparent: multiplying by white would leave the
            // background as it is, so these pixels can be left out.
            painter.drawImage(target, masked(image, 0xFFFFFF), source);
            painter.restore();
            return;
        }
    }
    painter.drawImage(target, image, source);
    painter.restore();
}

} // namespace
} // namespace Ext_bmp_impl

// ---- Types ----

QString ImageFormatName(TKolvexImageFormat Type)
{
    // The range check is needed because Load casts a raw stream byte to the type, so values above
    // 8 can occur.
    return Type < Ext_bmp_impl::kTypeNames.size() ? QString::fromUtf16(Ext_bmp_impl::kTypeNames[Type]) : QString();
}

QString ImageFormatMessageName(TKolvexImageFormat Type)
{
    // Values past the last type also give "UNKNOWN" here, while ImageFormatName returns an empty
    // string for them.
    return Type == kifmt_unknown || Type > kifmt_tif ? QStringLiteral("UNKNOWN") : ImageFormatName(Type);
}

QByteArray ImageFormatKitFormat(TKolvexImageFormat Type)
{
    return Type < Ext_bmp_impl::kKitFormats.size() ? QByteArray(Ext_bmp_impl::kKitFormats[Type]) : QByteArray();
}

TKolvexImageFormat ImageFormatFromKitFormat(const QByteArray& KitFormat, const QString& Ext)
{
    const QByteArray format = KitFormat.toLower();
    const QString ext = Ext_bmp_impl::bareExt(Ext);
    // The content fixes the format and the extension only picks the spelling: "jpeg" with ".jpeg"
    // gives kifmt_jpeg, with "jpg" or no extension kifmt_jpg.
    if (format == "jpeg" || format == "jpg")
        return ext.compare(u"JPEG"_s, Qt::CaseInsensitive) == 0 ? kifmt_jpeg : kifmt_jpg;
    if (format == "tiff" || format == "tif")
        return ext.compare(u"TIFF"_s, Qt::CaseInsensitive) == 0 ? kifmt_tiff : kifmt_tif;
    if (format == "bmp")
        return kifmt_bmp;
    if (format == "png")
        return kifmt_png;
    if (format == "ico")
        return kifmt_ico;
    if (format == "pcx")
        return kifmt_pcx;
    return kifmt_unknown;
}

// ---- File names ----

bool IsMetafileExt(const QString& Ext)
{
    return Ext_bmp_impl::sameExt(Ext, u"WMF") || Ext_bmp_impl::sameExt(Ext, u"EMF");
}

// Type is written only on success; on false the caller's value stays as it was. JPEG and JPG, like
// TIFF and TIF, have entries of their own and give different types.
bool GetRasterPictureType(const QString& Ext, TKolvexImageFormat& Type)
{
    if (Ext_bmp_impl::bareExt(Ext).isEmpty())
        return false;
    for (quint8 i = 1; i < Ext_bmp_impl::kTypeNames.size(); ++i)
        if (Ext_bmp_impl::sameExt(Ext, Ext_bmp_impl::kTypeNames[i])) {
            Type = TKolvexImageFormat(i);
            return true;
        }
    return false;
}

bool IsRasterPictureExt(const QString& Ext)
{
    TKolvexImageFormat type = kifmt_unknown;
    return GetRasterPictureType(Ext, type);
}

bool IsLayoutFileExt(const QString& Ext)
{
    return Ext_bmp_impl::sameExt(Ext, u"KLO") || IsKGFExt(Ext) || IsKLLExt(Ext);
}

bool IsKGFExt(const QString& Ext) { return Ext_bmp_impl::sameExt(Ext, u"KGF"); }
bool IsKLLExt(const QString& Ext) { return Ext_bmp_impl::sameExt(Ext, u"KLL"); }

bool IsSupportedPictureExt(const QString& Ext)
{
    return IsMetafileExt(Ext) || IsRasterPictureExt(Ext) || IsLayoutFileExt(Ext);
}

QString GetPictureFileFilter(bool WithKGF)
{
    QString patterns = u"*.wmf;*.emf"_s;
    if (WithKGF)
        patterns += u";*.kgf"_s;
    patterns += u';' + Ext_bmp_impl::rasterPatterns();
    return Ext_bmp_impl::filterOf(patterns);
}

QString GetRasterPictureFileFilter() { return Ext_bmp_impl::filterOf(Ext_bmp_impl::rasterPatterns()); }

QString FindPictureFile(const QString& FileName, bool AllRaster)
{
    // The order is the priority. The name as given comes first, at index 0, and the later search
    // relies on that position.
    QStringList candidates{FileName, FileName + u".WMF"_s, FileName + u".EMF"_s, FileName + u".KGF"_s};
    if (AllRaster) {
        for (size_t i = 1; i < Ext_bmp_impl::kTypeNames.size(); ++i)
            candidates.append(FileName + u'.' + QString::fromUtf16(Ext_bmp_impl::kTypeNames[i]));
    } else {
        candidates.append(FileName + u".JPG"_s);
        candidates.append(FileName + u".BMP"_s);
    }
    // The whole list is tried in upper case before any lower case name, so an existing "a.BMP"
    // wins over "a.wmf".
    for (const QString& candidate : candidates)
        if (!candidate.isEmpty() && QFileInfo(candidate).isFile())
            return candidate;
    // Case-sensitive file systems: the extension in lower case as well.
    for (qsizetype i = 1; i < candidates.size(); ++i) {
        const qsizetype dot = candidates[i].lastIndexOf(u'.');
        const QString lower = candidates[i].left(dot) + candidates[i].mid(dot).toLower();
        if (QFileInfo(lower).isFile())
            return lower;
    }
    return {};
}

void BlitBitmapToDC(TKolvexDC& DC, const QImage& Bitmap, const TKRect& Rect, quint32 Rop)
{
    const QRect target = Ext_bmp_impl::deviceRect(Rect);
    // The source takes the size of the target, so the bitmap is copied without scaling and cut off
    // at the target's edges.
    const QRect source(0, 0, target.width(), target.height());
    if (Rop == SRCCOPY && DC.SupportsMixModes()) {
        QPainter& painter = DC.Painter();
        painter.save();
        // Source mode replaces the destination pixels, alpha included, instead of blending over
        // them.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(target, Bitmap, source);
        painter.restore();
        return;
    }
    if (Rop == SRCAND && DC.SupportsMixModes()) {
        QPainter& painter = DC.Painter();
        painter.save();
        // This is a true bitwise AND, unlike the multiply in drawWithRop: 0xF0 with 0x3C gives
        // 0x30, while multiplying gives 0x38. The conversion to RGB32 drops the alpha first.
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        painter.drawImage(target, Bitmap.convertToFormat(QImage::Format_RGB32), source);
        painter.restore();
        return;
    }
    Ext_bmp_impl::drawWithRop(DC, target, Bitmap, source, Rop);
}

// ---- TSJPGImage ----

TSJPGImage::TSJPGImage() = default;

TKOwned<TSJPGImage> TSJPGImage::Create()
{
    return TKOwned<TSJPGImage>(static_cast<TSJPGImage*>(ClassOf<TSJPGImage>()->AllocateInstance()));
}

// Only keeps the stored bytes and their type; nothing is decoded, so IsEmpty stays true afterwards
// and the bytes are reached through V4Stream or OldPictureBytes.
void TSJPGImage::Load(TSReader& reader)
{
    Clear();
    // Streams up to minor version 14 of major version 0 have no type byte. Reading one there would
    // swallow the first byte of the count.
    FType = OldStreamLVHi(osf_Graphic) > 0 || OldStreamLVLo(osf_Graphic) > 14 ? TKolvexImageFormat(reader.ReadByte())
                                                                              : kifmt_jpeg;
    const qint32 size = reader.ReadInt32();
    // The count comes from the stream, so both checks stand before the allocation that uses it.
    if (size < 0)
        throw EStreamReadError();
    reader.CheckRemaining(size);
    auto bytes = std::make_unique<QByteArray>(size, Qt::Uninitialized);
    reader.Read(bytes->data(), size);
    // Assigned only after the read has succeeded; an exception before this leaves FV4Stream empty.
    FV4Stream = std::move(bytes);
}

TKolvexPixelFormat TSJPGImage::PixelFormat() const
{
    if (IsEmpty())
        return kpf_Device;
    // RGB555 has a depth of 16 as well, so it must be tested before the switch or it would be
    // reported as 16-bit.
    if (FIntImage.format() == QImage::Format_RGB555)
        return kpf_15bit;
    switch (FIntImage.depth()) {
    case 1:
        return kpf_1bit;
    case 4:
        return kpf_4bit;
    case 8:
        return kpf_8bit;
    case 16:
        return kpf_16bit;
    case 24:
        return kpf_24bit;
    case 32:
        return kpf_32bit;
    default:
        return kpf_Device;
    }
}

// FType, the drawing options and FPNGAlphaChecked keep their values.
void TSJPGImage::Clear()
{
    FIntImage = QImage();
    FShadow = QImage();
    FColoring = QImage();
    FVignette = QImage();
    FTransparency = QImage();
    FV4Stream.reset();
}

void TSJPGImage::SetPicture(QImage image) { FIntImage = Ext_bmp_impl::normalized(std::move(image)); }

void TSJPGImage::LoadFromStream(QIODevice& Source, TKolvexImageFormat SourceType)
{
    Clear();
    Source.seek(0);
    // The type is stored before decoding, so after a failure the object is empty but already
    // carries the requested type.
    FType = SourceType;
    const QByteArray format = ImageFormatKitFormat(SourceType);
    if (format.isEmpty())
        throw EKolvexError::CreateResFmt(Ext_bmp_impl::kMsgImageNotOpened, {ImageFormatMessageName(SourceType)});
    QImage image = Ext_bmp_impl::readImage(Source, format, nullptr);
    if (image.isNull())
        throw EKolvexError::CreateResFmt(Ext_bmp_impl::kMsgImageNotOpened, {ImageFormatMessageName(SourceType)});
    SetPicture(std::move(image));
}

void TSJPGImage::LoadFromFile(const QString& Filename)
{
    Clear();
    QImage image;
    QByteArray detected;
    // Any exception while opening or decoding is turned into a null image, so the caller sees one
    // kind of error with the file name.
    try {
        QFile file(Filename);
        if (file.open(QIODevice::ReadOnly))
            image = Ext_bmp_impl::readImage(file, {}, &detected);
    } catch (...) {
        image = QImage();
    }
    if (image.isNull()) {
        Clear();
        throw EKolvexError::CreateResFmt(Ext_bmp_impl::kMsgImageNotOpened, {Filename});
    }
    SetPicture(std::move(image));
    // The type follows the content, not the name: a PNG file called "a.jpg" gets kifmt_png. A
    // format outside the table loads as a picture of type kifmt_unknown.
    FType = ImageFormatFromKitFormat(detected, QFileInfo(Filename).suffix());
}

// Takes over the caller's image and leaves it null. FType is not touched, so the caller decides
// which type the picture has.
void TSJPGImage::BitmapToImage(QImage&& Bitmap)
{
    Clear();
    SetPicture(std::move(Bitmap));
    Bitmap = QImage();
}

void TSJPGImage::PNGToImage(const QImage& PNGImage)
{
    Clear();
    // An indexed image with alpha in its palette would pass the normalising step unchanged;
    // converting it here gives the 32-bit form in which the effects look for alpha.
    SetPicture(PNGImage.hasAlphaChannel() ? PNGImage.convertToFormat(QImage::Format_ARGB32) : PNGImage);
}

QImage TSJPGImage::ImageToPNG(const QImage& SourceImage)
{
    if (SourceImage.depth() == 32 && SourceImage.hasAlphaChannel())
        return SourceImage.convertToFormat(QImage::Format_ARGB32);
    return SourceImage;
}

bool TSJPGImage::RotateImage(qint32 ADegree, TSJPGImage* ATarget, bool ATransparent)
{
    if (ADegree == 0 || ADegree < -359 || ADegree > 359 || IsEmpty())
        return false;
    // Indexed, mono and 16-bit pictures are refused rather than converted.
    const QImage::Format format = FIntImage.format();
    if (format != QImage::Format_Grayscale8 && format != QImage::Format_RGB888 && format != QImage::Format_ARGB32)
        return false;
    // Positive angles turn clockwise on the page (y grows downward).
    QTransform turn;
    turn.rotate(ADegree);
    // The turned picture needs a new bounding box: 100 x 50 turned by 90 degrees covers x from -50
    // to 0 and y from 0 to 100, so the result is 50 x 100.
    const QRect bounds = turn.mapRect(QRectF(FIntImage.rect())).toAlignedRect();
    if (!Ext_bmp_impl::withinCaps(bounds.size()))
        return false;
    QImage rotated(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    // The fill shows in the corners that the turned picture does not cover.
    rotated.fill(ATransparent ? Qt::transparent : Qt::white);
    {
        QPainter painter(&rotated);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // Moves the box to the origin, by 50 to the right in the example above. The turn is then
        // combined with this shift instead of replacing it, so points are turned first and shifted
        // afterwards.
        painter.translate(-bounds.topLeft());
        painter.setTransform(turn, true);
        painter.drawImage(0, 0, FIntImage);
    }
    // A transparent result is ARGB32 even for a grey source; otherwise the picture keeps its own
    // format.
    QImage result;
    if (ATransparent)
        result = rotated.convertToFormat(QImage::Format_ARGB32);
    else if (format == QImage::Format_Grayscale8)
        result = rotated.convertToFormat(QImage::Format_Grayscale8);
    else
        result = rotated.convertToFormat(format == QImage::Format_ARGB32 ? QImage::Format_ARGB32 : QImage::Format_RGB888);
    TSJPGImage* target = ATarget ? ATarget : this;
    if (ATarget) {
        ATarget->FIntImage = result;
        // The target takes over this picture's type only when it has none yet.
        ATarget->FType = ATarget->FType == kifmt_unknown ? FType : ATarget->FType;
    } else {
        target->FIntImage = result;
    }
    return true;
}

QString TSJPGImage::GetSaveFileExt() const { return u'.' + ImageFormatMessageName(FType); }

QString TSJPGImage::GetSaveFileFilter() const
{
    const QString pattern = u'*' + GetSaveFileExt().toLower();
    return GetResMessage(Ext_bmp_impl::kMsgImage) + u" ("_s + pattern + u")|"_s + pattern;
}

QImage TSJPGImage::CreateBitmap() const
{
    if (IsEmpty())
        return {};
    QImage bitmap(FIntImage.size(), QImage::Format_RGB32);
    // Transparent parts of the picture show this white, since the bitmap has no alpha.
    bitmap.fill(Qt::white);
    TKolvexDC dc(&bitmap);
    TKRect rect{0, 0, FIntImage.width(), FIntImage.height()};
    // The cast is needed because the drawing functions are not const: DrawImage sets FCopyMode
    // when a transparent colour is in use.
    const_cast<TSJPGImage*>(this)->DrawWithoutEffects(dc, rect, false);
    return bitmap;
}

// DestRect goes in and out: with Fit it returns the rectangle really used.
void TSJPGImage::DrawImage(TKolvexDC& DrawDC, const QImage& Image, TKRect& DestRect, const TKRect& SourceRect,
                           bool Fit)
{
    if (Image.isNull())
        return;
    if (FUseTransparentColor) {
        const QImage bitmap = Ext_bmp_impl::masked(Image, FTransparentColor);
        // The mode stays set after the call; drawWithRop treats it as plain drawing.
        FCopyMode = MERGECOPY;
        // FitRectCentered takes the height before the width.
        if (Fit)
            FitRectCentered(bitmap.height(), bitmap.width(), DestRect);
        QPainter& painter = DrawDC.Painter();
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(Ext_bmp_impl::deviceRect(DestRect), bitmap);
        painter.restore();
        return;
    }
    const QRect source = Ext_bmp_impl::deviceRect(SourceRect);
    if (Fit)
        FitRectCentered(source.height(), source.width(), DestRect);
    Ext_bmp_impl::drawWithRop(DrawDC, Ext_bmp_impl::deviceRect(DestRect), Image, source, FCopyMode);
}

bool TSJPGImage::DrawWithoutEffects(TKolvexDC& DrawDC, TKRect& DestRect, const TKRect& SourceRect, bool Fit)
{
    DrawImage(DrawDC, FIntImage, DestRect, SourceRect, Fit);
    return true;
}

bool TSJPGImage::DrawWithoutEffects(TKolvexDC& DrawDC, TKRect& DestRect, bool Fit)
{
    // An empty picture reports -1 for both sides, which is raised to 0 here.
    const TKRect source{0, 0, qMax(0, Width()), qMax(0, Height())};
    return DrawWithoutEffects(DrawDC, DestRect, source, Fit);
}

void RegisterPictureClasses()
{
    RegisterStreamClass<TSMetafile>(1560);
    RegisterStreamClass<TSJPGImage>(1561);
}
