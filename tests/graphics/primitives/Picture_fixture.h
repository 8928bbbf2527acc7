#pragma once

#include <QtCore/QByteArray>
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

// The image as PCX: Bits 1 (mono, one plane), 4 (16 colours, one plane), 8 (256 colours with
// the palette at the end) or 24 (three planes), run-length encoded.
QByteArray EncodePCX(const QImage& Image, int Bits);

// The file bytes of the image in a format of the toolkit ("png", "jpeg", "bmp", "tiff", "ico").
QByteArray EncodedImage(const QImage& Image, const char* Format);

} // namespace Picture_fixture
