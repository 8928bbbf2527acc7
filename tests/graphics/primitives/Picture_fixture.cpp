/*
 * Builds metafile, bitmap and PCX bytes in memory by appending fields in file order to a
 * QByteArray. Sizes and counts that depend on later data are first appended as placeholders and
 * then overwritten at fixed byte offsets, so a field added to a header shifts those offsets.
 * WithEMFDescription and WithEMFRecord take a finished EMF and patch the same header offsets in a
 * new array. FilledWMF and DIBWMF lay out their 22-byte placeable header alike, and a FilledDIB
 * result can serve as the bitmap for DIBWMF. No state is kept between calls.
 */
#include "tests/graphics/primitives/Picture_fixture.h"

#include <QtCore/QBuffer>
#include <QtCore/QtEndian>

#include <cstring>

namespace Picture_fixture {
namespace {

// Stores the lowest byte first whatever the host's byte order: 0x9AC6CDD7 becomes D7 CD C6 9A.
void u32(QByteArray& b, quint32 v)
{
    const quint32 le = qToLittleEndian(v);
    b.append(reinterpret_cast<const char*>(&le), 4);
}

void u16(QByteArray& b, quint16 v)
{
    const quint16 le = qToLittleEndian(v);
    b.append(reinterpret_cast<const char*>(&le), 2);
}

// Overwrites four bytes in place and never grows the array, so offset + 4 must not exceed
// b.size().
void setU32(QByteArray& b, int offset, quint32 v)
{
    const quint32 le = qToLittleEndian(v);
    std::memcpy(b.data() + offset, &le, 4);
}

// Run-length encodes one plane line.
void encodeLine(QByteArray& out, const QByteArray& line)
{
    for (qsizetype i = 0; i < line.size();) {
        const uchar value = uchar(line.at(i));
        qsizetype run = 1;
        // The count has to fit in the six bits below the 0xC0 marker, hence at most 63: 70 equal
        // bytes come out as a run of 63 and one of 7.
        while (i + run < line.size() && uchar(line.at(i + run)) == value && run < 63)
            ++run;
        // A byte with both top bits set would read as a run marker, so it is written as a run even
        // when it stands alone: a single 0xC5 becomes C1 C5, while a single 0x41 stays 41.
        if (run > 1 || (value & 0xC0) == 0xC0) {
            out.append(char(0xC0 | run));
            out.append(char(value));
        } else {
            out.append(char(value));
        }
        i += run;
    }
}

} // namespace

QByteArray FilledEMF(int Width, int Height, quint32 Color)
{
    QByteArray b;
    // The header record: bounds in device units, frame in hundredths of a millimetre, the
    // reference device 10 units per millimetre.
    u32(b, 1);
    u32(b, 108);
    u32(b, 0); u32(b, 0); u32(b, quint32(Width - 1)); u32(b, quint32(Height - 1));
    // A width of 200 units gives a frame of 2000 hundredths, 20 mm, which agrees with the 1000
    // pixels over 100 mm given below.
    u32(b, 0); u32(b, 0); u32(b, quint32(Width * 10)); u32(b, quint32(Height * 10));
    u32(b, 0x464D4520);
    u32(b, 0x10000);
    u32(b, 0);   // size, set below
    u32(b, 5);   // records
    u16(b, 2);
    u16(b, 0);
    u32(b, 0); u32(b, 0); u32(b, 0);
    u32(b, 1000); u32(b, 1000);   // device pixels
    u32(b, 100); u32(b, 100);     // device millimetres
    u32(b, 0); u32(b, 0); u32(b, 0);
    u32(b, 100000); u32(b, 100000);
    // Brush and pen of the colour, selected; the rectangle; the end.
    u32(b, 39); u32(b, 24); u32(b, 1); u32(b, 0); u32(b, Color); u32(b, 0);
    u32(b, 37); u32(b, 12); u32(b, 1);
    // The second value of a record is its length in bytes and must match the fields: 28 is seven
    // u32 values. The third is the handle, 2 here, which the select after it names.
    u32(b, 38); u32(b, 28); u32(b, 2); u32(b, 0); u32(b, 1); u32(b, 0); u32(b, Color);
    u32(b, 37); u32(b, 12); u32(b, 2);
    u32(b, 43); u32(b, 24); u32(b, 0); u32(b, 0); u32(b, quint32(Width)); u32(b, quint32(Height));
    u32(b, 14); u32(b, 20); u32(b, 0); u32(b, 16); u32(b, 20);
    // Taken after the last append, because the field at offset 48 holds the length of the whole
    // metafile.
    setU32(b, 48, quint32(b.size()));
    // The count includes the header: header, brush, select, pen, select, rectangle, end. A record
    // added above has to raise it.
    setU32(b, 52, 7);
    return b;
}

QByteArray FilledWMF(int Width, int Height, quint32 Color, quint16 UnitsPerInch)
{
    QByteArray b;
    u32(b, 0x9AC6CDD7);
    u16(b, 0);
    u16(b, 0); u16(b, 0); u16(b, quint16(Width)); u16(b, quint16(Height));
    u16(b, UnitsPerInch);
    u32(b, 0);
    u16(b, 0);
    // Must run once the box and the units are in; the zero word just appended reserves the
    // checksum's place at offsets 20 and 21.
    FixWMFChecksum(b);
    // The standard header: memory metafile, 9 words, version 3.0, size, 2 objects, largest
    // record 8 words.
    u16(b, 1); u16(b, 9); u16(b, 0x300); u32(b, 0); u16(b, 2); u32(b, 8); u16(b, 0);
    // Window origin and extent, brush and pen of the colour, the rectangle, the end.
    u32(b, 5); u16(b, 0x020B); u16(b, 0); u16(b, 0);
    // Record lengths count 16-bit words, including two for the length and one for the function: 2
    // + 1 + 2 = 5. Parameters run from last to first, so y comes before x.
    u32(b, 5); u16(b, 0x020C); u16(b, quint16(Height)); u16(b, quint16(Width));
    u32(b, 7); u16(b, 0x02FC); u16(b, 0); u32(b, Color); u16(b, 0);
    u32(b, 4); u16(b, 0x012D); u16(b, 0);
    u32(b, 8); u16(b, 0x02FA); u16(b, 0); u16(b, 1); u16(b, 0); u32(b, Color);
    u32(b, 4); u16(b, 0x012D); u16(b, 1);
    u32(b, 7); u16(b, 0x041B); u16(b, quint16(Height)); u16(b, quint16(Width)); u16(b, 0); u16(b, 0);
    u32(b, 3); u16(b, 0);
    // The size field lies 6 bytes into the standard header, counts words and leaves out the 22
    // bytes of the placeable header.
    setU32(b, 22 + 6, quint32((b.size() - 22) / 2));
    return b;
}

void FixWMFChecksum(QByteArray& Bytes)
{
    quint16 checksum = 0;
    // XORs the ten little-endian words before the checksum but not the checksum itself, so a
    // second call changes nothing. Bytes must hold at least 22 bytes.
    for (int i = 0; i < 20; i += 2)
        checksum ^= quint16(uchar(Bytes.at(i)) | uchar(Bytes.at(i + 1)) << 8);
    Bytes[20] = char(checksum & 0xFF);
    Bytes[21] = char(checksum >> 8);
}

QByteArray FilledDIB(int Width, int Height, quint32 Color, bool Core)
{
    QByteArray b;
    if (Core) {
        u32(b, 12); u16(b, quint16(Width)); u16(b, quint16(Height)); u16(b, 1); u16(b, 24);
    } else {
        u32(b, 40); u32(b, quint32(Width)); u32(b, quint32(Height)); u16(b, 1); u16(b, 24);
        u32(b, 0); u32(b, 0); u32(b, 0); u32(b, 0); u32(b, 0); u32(b, 0);
    }
    // Rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16.
    const int stride = (Width * 3 + 3) / 4 * 4;
    for (int y = 0; y < Height; ++y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < Width; ++x) {
            row[3 * x] = char((Color >> 16) & 0xFF);   // blue, green, red
            row[3 * x + 1] = char((Color >> 8) & 0xFF);
            row[3 * x + 2] = char(Color & 0xFF);
        }
        // The rows are identical, so it makes no difference whether a reader takes them bottom-up
        // or top-down.
        b.append(row);
    }
    return b;
}

QByteArray DIBWMF(quint16 Function, const QByteArray& Dib, int Width, int Height)
{
    const quint16 w = quint16(Width);
    const quint16 h = quint16(Height);
    QByteArray b;
    u32(b, 0x9AC6CDD7);
    u16(b, 0);
    u16(b, 0); u16(b, 0); u16(b, w); u16(b, h);
    u16(b, 96);
    u32(b, 0);
    u16(b, 0);
    FixWMFChecksum(b);
    u16(b, 1); u16(b, 9); u16(b, 0x300); u32(b, 0); u16(b, 1); u32(b, 0); u16(b, 0);
    u32(b, 5); u16(b, 0x020B); u16(b, 0); u16(b, 0);
    u32(b, 5); u16(b, 0x020C); u16(b, h); u16(b, w);
    QByteArray record;
    constexpr quint32 kSrcCopy = 0x00CC0020;
    // The cases write just the parameters; length and function go in front later, when the
    // bitmap's size is known. A function not listed gets the brush's parameters.
    switch (Function) {
    case 0x0940:   // raster operation, source y and x, height, width, destination y and x
        u32(record, kSrcCopy); u16(record, 0); u16(record, 0); u16(record, h); u16(record, w);
        u16(record, 0); u16(record, 0);
        break;
    case 0x0B41:   // raster operation, source and destination boxes
        u32(record, kSrcCopy); u16(record, h); u16(record, w); u16(record, 0); u16(record, 0);
        u16(record, h); u16(record, w); u16(record, 0); u16(record, 0);
        break;
    case 0x0F43:   // as above with the colour usage after the raster operation
        u32(record, kSrcCopy); u16(record, 0); u16(record, h); u16(record, w); u16(record, 0);
        u16(record, 0); u16(record, h); u16(record, w); u16(record, 0); u16(record, 0);
        break;
    case 0x0D33:   // colour usage, scan lines, first line, bitmap y and x, height, width, y, x
        u16(record, 0); u16(record, h); u16(record, 0); u16(record, 0); u16(record, 0);
        u16(record, h); u16(record, w); u16(record, 0); u16(record, 0);
        break;
    default:       // the pattern brush: style BS_DIBPATTERN, colour usage
        u16(record, 5); u16(record, 0);
        break;
    }
    record.append(Dib);
    if (record.size() % 2)
        record.append('\0');
    // The 3 stands for the length (two words) and the function (one). Forty bytes of parameters
    // and bitmap give 20 + 3 = 23 words. The padding above keeps the division exact.
    const quint32 words = quint32(record.size() / 2 + 3);
    u32(b, words);
    u16(b, Function);
    b.append(record);
    // The floor of 7 is the length of the rectangle record that the brush case adds below.
    quint32 largest = qMax(words, 7u);
    if (Function == 0x0142) {
        u32(b, 4); u16(b, 0x012D); u16(b, 0);
        u32(b, 7); u16(b, 0x041B); u16(b, h); u16(b, w); u16(b, 0); u16(b, 0);
    }
    u32(b, 3); u16(b, 0);
    setU32(b, 22 + 6, quint32((b.size() - 22) / 2));
    setU32(b, 22 + 12, largest);
    return b;
}

QByteArray WithEMFDescription(const QByteArray& Emf, const QString& Text)
{
    QByteArray text(reinterpret_cast<const char*>(Text.utf16()), Text.size() * 2);
    // Adds 2 or 4 zero bytes, never none: "abc" grows from 6 to 8 bytes, "ab" from 4 to 8. The
    // text thus ends in a null character and the header stays a multiple of four.
    text.append(4 - text.size() % 4, '\0');
    const quint32 headerSize = quint32(qFromLittleEndian<quint32>(Emf.constData() + 4));
    QByteArray b = Emf.left(headerSize) + text + Emf.mid(headerSize);
    setU32(b, 4, headerSize + quint32(text.size()));
    setU32(b, 48, quint32(b.size()));
    // Counts characters without the null padding; the next field is the text's offset, which is
    // the old end of the header.
    setU32(b, 60, quint32(Text.size()));
    setU32(b, 64, headerSize);
    return b;
}

QByteArray WithEMFRecord(const QByteArray& Emf, const QByteArray& Record)
{
    // Relies on the end record being the last 20 bytes, as FilledEMF writes it.
    QByteArray b = Emf.left(Emf.size() - 20) + Record + Emf.right(20);
    setU32(b, 48, quint32(b.size()));
    // Rises by one, so Record must hold exactly one record.
    setU32(b, 52, qFromLittleEndian<quint32>(b.constData() + 52) + 1);
    return b;
}

QByteArray EncodePCX(const QImage& Image, int Bits)
{
    const int w = Image.width();
    const int h = Image.height();
    const int planes = Bits == 24 ? 3 : 1;
    const int bitsPerPixel = Bits == 24 ? 8 : Bits;
    int bytesPerLine = (w * bitsPerPixel + 7) / 8;
    // Lines take an even number of bytes: 9 pixels of 4 bits need 5 and get 6.
    bytesPerLine += bytesPerLine % 2;
    QImage indexed;
    QList<QRgb> palette;
    if (Bits != 24) {
        if (Bits == 1) {
            palette = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
            indexed = Image.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
        } else {
            indexed = Image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
            palette = indexed.colorTable();
        }
        // Lets the palette loops below read 16 or 256 entries even if the image has fewer colours.
        while (palette.size() < (Bits == 4 ? 16 : 256))
            palette.append(qRgb(0, 0, 0));
    }
    QByteArray b(128, '\0');
    b[0] = 0x0A;
    b[1] = 5;
    b[2] = 1;
    b[3] = char(bitsPerPixel);
    auto put16 = [&b](int offset, int value) {
        b[offset] = char(value & 0xFF);
        b[offset + 1] = char((value >> 8) & 0xFF);
    };
    put16(4, 0);
    put16(6, 0);
    // The window's corners are inclusive, so a width of 10 is stored as 9.
    put16(8, w - 1);
    put16(10, h - 1);
    put16(12, 96);
    put16(14, 96);
    if (Bits == 4)
        for (int i = 0; i < 16; ++i) {
            b[16 + 3 * i] = char(qRed(palette[i]));
            b[17 + 3 * i] = char(qGreen(palette[i]));
            b[18 + 3 * i] = char(qBlue(palette[i]));
        }
    b[65] = char(planes);
    put16(66, bytesPerLine);
    put16(68, 1);
    for (int y = 0; y < h; ++y) {
        for (int plane = 0; plane < planes; ++plane) {
            QByteArray line(bytesPerLine, '\0');
            for (int x = 0; x < w; ++x) {
                if (Bits == 24) {
                    const QRgb p = Image.pixel(x, y);
                    line[x] = char(plane == 0 ? qRed(p) : plane == 1 ? qGreen(p) : qBlue(p));
                } else {
                    const int index = indexed.pixelIndex(x, y);
                    if (Bits == 8)
                        line[x] = char(index);
                    else if (Bits == 4)
                        line[x / 2] = char(uchar(line[x / 2]) | (x % 2 == 0 ? index << 4 : index));
                    else if (index)
                        line[x / 8] = char(uchar(line[x / 8]) | (0x80 >> (x % 8)));
                }
            }
            encodeLine(b, line);
        }
    }
    if (Bits == 8) {
        // The byte 12 announces the 768 palette bytes, so a reader finds it 769 bytes before the
        // end.
        b.append(char(12));
        for (int i = 0; i < 256; ++i) {
            b.append(char(qRed(palette[i])));
            b.append(char(qGreen(palette[i])));
            b.append(char(qBlue(palette[i])));
        }
    }
    return b;
}

QByteArray EncodedImage(const QImage& Image, const char* Format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The save result is not checked: a format that cannot be written shows up as an empty or
    // partial array. The name must be exactly "jpeg" to get quality 100.
    Image.save(&buffer, Format, QByteArrayView(Format) == "jpeg" ? 100 : -1);
    return bytes;
}

} // namespace Picture_fixture
