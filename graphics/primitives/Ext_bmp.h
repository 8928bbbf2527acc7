#pragma once

// STORED FORMAT (read only): the picture objects of the previous version's streams (1560,
// 1561). A change of Load needs a round-trip test against the legacy fixtures.
//
// The picture objects of picture elements, document previews, picture logs and layer sheets:
// TSMetafile holds a Windows metafile (placeable) or an enhanced metafile byte for byte and
// plays it through an SVG rendering of its own; TSJPGImage holds a raster picture as a QImage
// (JPEG, BMP, PNG, TIFF, ICO and PCX, the last through a bounded decoder of ours) with its
// drawing options and picture effects (Ext_bmp_Effects.cpp). Bytes from documents and archives
// are outside input: every size, count and offset read is checked against the buffer and
// picture dimensions are capped.

#include "core/legacy/KL3_DrawRecords.h"   // IOldPictureBytes
#include "core/model/TK_Stream.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <memory>

class QIODevice;
class QSvgRenderer;
class TKolvexDC;
class TKolvexStream;

// The raster picture type, stored as one byte.
enum TKolvexImageFormat : quint8 {
    kifmt_unknown = 0,
    kifmt_jpeg = 1,
    kifmt_jpg = 2,
    kifmt_bmp = 3,
    kifmt_png = 4,
    kifmt_tiff = 5,
    kifmt_ico = 6,
    kifmt_pcx = 7,
    kifmt_tif = 8,
};

// The type name ("JPEG" … "TIF"); empty for 0 and anything else.
QString ImageFormatName(TKolvexImageFormat Type);
// The type name used in messages: "UNKNOWN" for 0.
QString ImageFormatMessageName(TKolvexImageFormat Type);
// The decoder's format of a type ("jpeg", "bmp", "png", "tiff", "ico", "pcx"); empty for 0.
QByteArray ImageFormatKitFormat(TKolvexImageFormat Type);
// The type of a detected decoder format and the file's extension (without dot): JPEG gives
// kifmt_jpeg for "JPEG" and kifmt_jpg otherwise, TIFF kifmt_tiff for "TIFF" and kifmt_tif
// otherwise; unknown formats 0.
TKolvexImageFormat ImageFormatFromKitFormat(const QByteArray& KitFormat, const QString& Ext);

// Raster operations, by the platform's values.
constexpr quint32 SRCCOPY = 0x00CC0020;
constexpr quint32 SRCAND = 0x008800C6;
constexpr quint32 MERGECOPY = 0x00C000CA;

// Pixel formats by bits per pixel.
enum TKolvexPixelFormat : quint8 {
    kpf_Device,
    kpf_1bit,
    kpf_4bit,
    kpf_8bit,
    kpf_15bit,
    kpf_16bit,
    kpf_24bit,
    kpf_32bit,
};

// ---- File names and dialogs (extensions without case and without the dot) ----
bool IsMetafileExt(const QString& Ext);
bool GetRasterPictureType(const QString& Ext, TKolvexImageFormat& Type);
bool IsRasterPictureExt(const QString& Ext);
bool IsLayoutFileExt(const QString& Ext);
bool IsKGFExt(const QString& Ext);
bool IsKLLExt(const QString& Ext);
bool IsSupportedPictureExt(const QString& Ext);
// "Image (*.wmf;*.emf[;*.kgf];*.jpeg;…)|" and the pattern list again.
QString GetPictureFileFilter(bool WithKGF);
QString GetRasterPictureFileFilter();
// The first existing file among FileName, FileName with ".WMF", ".EMF", ".KGF", then each
// raster type (AllRaster) or ".JPG" and ".BMP"; empty when none exists. An extension is
// appended to the whole name.
QString FindPictureFile(const QString& FileName, bool AllRaster);
// Copies the bitmap from its top left into Rect (right and bottom edges excluded) with the
// raster operation Rop.
void BlitBitmapToDC(TKolvexDC& DC, const QImage& Bitmap, const TKRect& Rect, quint32 Rop);

// The largest picture side and pixel count decoded.
constexpr qint32 kMaxPictureSide = 32767;
constexpr qint64 kMaxPicturePixels = qint64(1) << 26;

// ---------------------------------------------------------------------------------------------
// A playable metafile: the picture rendered as SVG, with its size in hundredths of a millimetre.
class TKolvexMetafilePicture {
public:
    TKolvexMetafilePicture(const QByteArray& Svg, qint32 Width, qint32 Height);
    ~TKolvexMetafilePicture();
    TKolvexMetafilePicture(const TKolvexMetafilePicture&) = delete;
    TKolvexMetafilePicture& operator=(const TKolvexMetafilePicture&) = delete;

    qint32 Width() const { return FWidth; }
    qint32 Height() const { return FHeight; }
    const QByteArray& Svg() const { return FSvg; }
    bool IsValid() const;
    // Plays the picture into the rectangle (right and bottom edges excluded) of the painter.
    void Play(QPainter& Painter, const TKRect& Rect) const;

private:
    QByteArray FSvg;
    std::unique_ptr<QSvgRenderer> FRenderer;
    qint32 FWidth = 0;
    qint32 FHeight = 0;
};

// "Invalid Metafile": contents that are neither an enhanced metafile nor a placeable Windows
// metafile with the right checksum, or that cannot be converted.
class EInvalidGraphic : public std::exception {
public:
    explicit EInvalidGraphic(const QString& Message = QStringLiteral("Invalid Metafile"));
    const char* what() const noexcept override { return FWhat.c_str(); }
    const QString& Message() const { return FMessage; }

private:
    QString FMessage;
    std::string FWhat;
};

// A Windows metafile with the placeable header or an enhanced metafile (stream class 1560).
class TSMetafile : public TSObject, public IOldPictureBytes {
    TK_DECLARE_CLASS(TSMetafile, TSObject)
public:
    TSMetafile();
    static TKOwned<TSMetafile> Create();
    // Previous version's stream form: i32 count and the bytes.
    void Load(TSReader& reader) override;

    // More than 108 bytes remain from the position and the first 108 are an enhanced
    // metafile's header record; the position is restored.
    static bool TestEMF(QIODevice& Stream);
    // The whole stream from position 0; raises EInvalidGraphic unless an enhanced metafile or
    // a placeable one with the right magic number and checksum.
    void LoadFromStream(QIODevice& Stream);
    void LoadFromFile(const QString& Filename);
    void SaveToFile(const QString& Filename) const;
    // The enhanced metafile the clipboard holds ("image/x-emf" or "image/emf"), and its size in
    // tenths of a millimetre; false without one.
    bool LoadFromClipBoard(qint32& MaxX, qint32& MaxY);
    // Stores the bytes of an enhanced metafile.
    void AssignFromEMFHandle(const QByteArray& EnhMetafile);
    // A playable picture (the caller frees it) and its size in hundredths of a millimetre.
    // Raises EInvalidGraphic for a wrong header or a failed conversion.
    std::unique_ptr<TKolvexMetafilePicture> GetEMFHandle(qint32& Width, qint32& Height) const;
    // Plays the metafile into DestRect (fitted keeping the aspect ratio with Fit, DestRect
    // returning the rectangle used); false on any failure, never raises.
    bool StrBlt(TKolvexDC& DrawDC, TKRect& DestRect, bool Fit) const;

    const QByteArray& Image() const { return FImage; }
    qint32 Size() const { return FSize; }
    bool IsEMF() const;

    QByteArray OldPictureBytes() const override { return FImage; }
    quint8 OldPictureType() const override { return 0; }

protected:
    ~TSMetafile() override = default;

private:
    QByteArray FImage;   // the bytes exactly as in a file
    qint32 FSize = 0;
};

// A raster picture with its drawing options and picture effects (stream class 1561).
class TSJPGImage : public TSObject, public IOldPictureBytes {
    TK_DECLARE_CLASS(TSJPGImage, TSObject)
public:
    TSJPGImage();
    static TKOwned<TSJPGImage> Create();
    // Previous version's stream form: the type byte above minor version 14, i32 count, bytes.
    void Load(TSReader& reader) override;

    bool IsEmpty() const { return FIntImage.isNull(); }
    qint32 Width() const { return IsEmpty() ? -1 : FIntImage.width(); }
    qint32 Height() const { return IsEmpty() ? -1 : FIntImage.height(); }
    TKolvexPixelFormat PixelFormat() const;
    bool UseTransparentColor() const { return FUseTransparentColor; }
    void SetUseTransparentColor(bool value) { FUseTransparentColor = value; }
    quint32 TransparentColor() const { return FTransparentColor; }
    void SetTransparentColor(quint32 value) { FTransparentColor = value; }
    quint32 CopyMode() const { return FCopyMode; }
    void SetCopyMode(quint32 value) { FCopyMode = value; }
    bool UseEffects() const { return FUseEffects; }
    void SetUseEffects(bool value) { FUseEffects = value; }
    quint8 Alpha() const { return FAlpha; }
    void SetAlpha(quint8 value) { FAlpha = value; }
    quint8 ShadowAlpha() const { return FShadowAlpha; }
    void SetShadowAlpha(quint8 value) { FShadowAlpha = value; }
    qint32 ShadowX() const { return FShadowX; }
    void SetShadowX(qint32 value) { FShadowX = value; }
    qint32 ShadowY() const { return FShadowY; }
    void SetShadowY(qint32 value) { FShadowY = value; }
    TKolvexImageFormat Type() const { return FType; }
    const QImage& Picture() const { return FIntImage; }
    const QByteArray* V4Stream() const { return FV4Stream.get(); }

    // Frees the picture, the effect images and the stream.
    void Clear();
    // Reads the picture in the given type from the stream (rewound first); 2816 with the type
    // name when the type has no decoder format or the bytes cannot be read.
    void LoadFromStream(QIODevice& Source, TKolvexImageFormat SourceType);
    // Reads the file with format detection; 2816 with the file name on failure, the object
    // left empty.
    void LoadFromFile(const QString& Filename);
    void BitmapToImage(QImage&& Bitmap);
    void PNGToImage(const QImage& PNGImage);
    // A copy holding the picture's alpha channel (32-bit pictures) for PNG output.
    static QImage ImageToPNG(const QImage& SourceImage);
    // Rotates 8-bit grey, 24-bit and 32-bit pictures by ADegree (−359..−1, 1..359; positive
    // clockwise); into ATarget when given, else this picture. False when not rotated.
    bool RotateImage(qint32 ADegree, TSJPGImage* ATarget, bool ATransparent);
    QString GetSaveFileExt() const;
    QString GetSaveFileFilter() const;
    // The picture drawn into a new bitmap of its size.
    QImage CreateBitmap() const;
    bool DrawWithoutEffects(TKolvexDC& DrawDC, TKRect& DestRect, const TKRect& SourceRect, bool Fit);
    bool DrawWithoutEffects(TKolvexDC& DrawDC, TKRect& DestRect, bool Fit);

    // ---- Picture effects ----
    void PreparePictureEffects(TKolvexStream* PictureData, bool UseEffects, bool Reset);
    void PrepareShadow(TKolvexStream* PictureData, bool DrawShadow, quint32 Color);
    void UnPrepareShadow() { FShadow = QImage(); }
    void PrepareColoring(TKolvexStream* PictureData, bool Coloring, quint8 Hue, quint8 Saturation, qint32 Brightness);
    void UnPrepareColoring() { FColoring = QImage(); }
    void PrepareVignette(TKolvexStream* PictureData, bool Vignette, qint32 Dimension);
    void UnPrepareVignette() { FVignette = QImage(); }
    void PrepareTransparency(TKolvexStream* PictureData, bool UseTransparency, quint8 Transparency);
    void UnPrepareTransparency() { FTransparency = QImage(); }
    void DrawWithEffects(TKolvexDC& DrawDC, bool Fit, TKRect& DestRect);

    const QImage& ShadowImage() const { return FShadow; }
    const QImage& ColoringImage() const { return FColoring; }
    const QImage& VignetteImage() const { return FVignette; }
    const QImage& TransparencyImage() const { return FTransparency; }
    bool PNGAlphaChecked() const { return FPNGAlphaChecked; }

    QByteArray OldPictureBytes() const override { return FV4Stream ? *FV4Stream : QByteArray(); }
    quint8 OldPictureType() const override { return FType; }

protected:
    ~TSJPGImage() override = default;

private:
    // The common drawing step of a picture or effect image.
    void DrawImage(TKolvexDC& DrawDC, const QImage& Image, TKRect& DestRect, const TKRect& SourceRect, bool Fit);
    void SetPicture(QImage image);

    bool FUseTransparentColor = false;
    quint32 FTransparentColor = 0;
    quint32 FCopyMode = SRCCOPY;
    bool FUseEffects = false;
    quint8 FAlpha = 255;
    bool FPNGAlphaChecked = false;
    QImage FShadow;
    quint8 FShadowAlpha = 255;
    qint32 FShadowX = 0;
    qint32 FShadowY = 0;
    QImage FColoring;
    QImage FVignette;
    QImage FTransparency;
    std::unique_ptr<QByteArray> FV4Stream;
    TKolvexImageFormat FType = kifmt_unknown;
    QImage FIntImage;
};

// Registers TSMetafile (1560) and TSJPGImage (1561); a second registration raises 3209. The
// unit-start slot of the picture classes runs it.
void RegisterPictureClasses();

// The metafile drawn into a white image at 96 dots per inch, its longer side at most MaxSide
// pixels; a null image when it cannot be played.
QImage MetafilePreviewImage(const TSMetafile& Metafile, qint32 MaxSide);

// ---- Decoders of outside bytes (also used by the fuzz targets) ----
// A PCX file: run-length encoded, 1, 4 or 8 bits with palette, or 24 bits in three planes; a
// null image for anything malformed or above the caps.
QImage DecodePCXImage(const QByteArray& Bytes);
// The frame record checks of a metafile before it reaches the converters: every record size
// within the buffer, the object and handle counts bounded.
bool CheckEMFRecords(const QByteArray& Bytes);
bool CheckWMFRecords(const QByteArray& Bytes);
// The SVG rendering of an enhanced or a placeable Windows metafile; empty on failure.
QByteArray EMFToSvg(const QByteArray& Bytes);
QByteArray WMFToSvg(const QByteArray& Bytes);
