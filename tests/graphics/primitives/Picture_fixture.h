#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtGui/QImage>

// Small pictures made by the tests: an enhanced metafile and a placeable Windows metafile that
// fill their whole area with one colour, and a PCX encoder.
namespace Picture_fixture {

// An enhanced metafile of Width × Height device units (1 unit = 0.1 mm) filled with the colour
// (red in the low byte), outline of the same colour.
QByteArray FilledEMF(int Width, int Height, quint32 Color);
// A placeable Windows metafile of Width × Height units at UnitsPerInch (0 allowed) filled with
// the colour.
QByteArray FilledWMF(int Width, int Height, quint32 Color, quint16 UnitsPerInch = 96);
// Rewrites the placeable header's checksum after a change of its words.
void FixWMFChecksum(QByteArray& Bytes);
// A device-independent bitmap of Width × Height pixels filled with the colour: an info header
// (40 bytes) and 24-bit pixels, or with Core a core header (12 bytes).
QByteArray FilledDIB(int Width, int Height, quint32 Color, bool Core = false);
// A placeable Windows metafile of Width × Height units at 96 per inch whose one record of the
// function (META_DIBBITBLT, META_DIBSTRETCHBLT, META_STRETCHDIB, META_SETDIBTODEV or
// META_DIBCREATEPATTERNBRUSH with a rectangle painted by the brush) carries the bitmap.
QByteArray DIBWMF(quint16 Function, const QByteArray& Dib, int Width, int Height);
// The enhanced metafile with the text as the header's description (after the header's fields,
// the header record grown by it).
QByteArray WithEMFDescription(const QByteArray& Emf, const QString& Text);
// The enhanced metafile with the record inserted before its end record.
QByteArray WithEMFRecord(const QByteArray& Emf, const QByteArray& Record);

// The image as PCX: Bits 1 (mono, one plane), 4 (16 colours, one plane), 8 (256 colours with
// the palette at the end) or 24 (three planes), run-length encoded.
QByteArray EncodePCX(const QImage& Image, int Bits);

// The file bytes of the image in a format of the toolkit ("png", "jpeg", "bmp", "tiff", "ico").
QByteArray EncodedImage(const QImage& Image, const char* Format);

} // namespace Picture_fixture
