// The PCX decoder: the 128-byte header, run-length encoded scan lines of every plane, 1 bit
// (one plane: two colours; four planes: 16 colours of the header palette), 4 bits (one plane,
// header palette), 8 bits (one plane, the 256-colour palette after the marker 12 at the end,
// grey without it) and 24 bits (three planes of 8 bits). Every read is checked against the
// buffer; sizes above the caps give a null image.
#include "graphics/primitives/Ext_bmp.h"

#include <QtCore/QtEndian>

#include <cstring>
#include <vector>

namespace Ext_bmp_PCX_impl {
namespace {

constexpr qsizetype kHeaderSize = 128;

quint16 u16At(const QByteArray& bytes, qsizetype offset)
{
    quint16 value = 0;
    std::memcpy(&value, bytes.constData() + offset, 2);
    return qFromLittleEndian(value);
}

QRgb headerColor(const QByteArray& bytes, int index)
{
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData()) + 16 + 3 * index;
    return qRgb(p[0], p[1], p[2]);
}

} // namespace
} // namespace Ext_bmp_PCX_impl

QImage DecodePCXImage(const QByteArray& Bytes)
{
    using namespace Ext_bmp_PCX_impl;
    if (Bytes.size() < kHeaderSize || Bytes.at(0) != char(0x0A) || Bytes.at(2) != 1)
        return {};
    const int bitsPerPixel = uchar(Bytes.at(3));
    const qint32 xMin = u16At(Bytes, 4);
    const qint32 yMin = u16At(Bytes, 6);
    const qint32 xMax = u16At(Bytes, 8);
    const qint32 yMax = u16At(Bytes, 10);
    const int planes = uchar(Bytes.at(65));
    const qint32 bytesPerLine = u16At(Bytes, 66);
    if (xMax < xMin || yMax < yMin)
        return {};
    const qint32 width = xMax - xMin + 1;
    const qint32 height = yMax - yMin + 1;
    if (width > kMaxPictureSide || height > kMaxPictureSide || qint64(width) * height > kMaxPicturePixels)
        return {};
    const bool mono = bitsPerPixel == 1 && planes == 1;
    const bool planar16 = bitsPerPixel == 1 && planes == 4;
    const bool packed16 = bitsPerPixel == 4 && planes == 1;
    const bool indexed256 = bitsPerPixel == 8 && planes == 1;
    const bool rgb = bitsPerPixel == 8 && planes == 3;
    if (!mono && !planar16 && !packed16 && !indexed256 && !rgb)
        return {};
    if (qint64(bytesPerLine) * 8 < qint64(width) * bitsPerPixel)
        return {};

    // The run-length decoding of all scan lines; runs may cross line ends.
    const qint64 lineSize = qint64(bytesPerLine) * planes;
    const qint64 total = lineSize * height;
    // A run of two bytes gives at most 63: larger claims cannot be met by the data.
    if (total > kMaxPicturePixels * 4 || total > qint64(Bytes.size() - kHeaderSize) * 32)
        return {};
    std::vector<uchar> data(size_t(total), 0);
    const auto* in = reinterpret_cast<const uchar*>(Bytes.constData());
    qsizetype position = kHeaderSize;
    qint64 written = 0;
    while (written < total && position < Bytes.size()) {
        uchar value = in[position++];
        qint64 count = 1;
        if ((value & 0xC0) == 0xC0) {
            count = value & 0x3F;
            if (position >= Bytes.size())
                break;
            value = in[position++];
        }
        count = qMin(count, total - written);
        std::memset(data.data() + written, value, size_t(count));
        written += count;
    }
    if (written < total)
        return {};

    QImage image;
    if (rgb) {
        image = QImage(width, height, QImage::Format_RGB888);
        if (image.isNull())
            return {};
        for (qint32 y = 0; y < height; ++y) {
            const uchar* line = data.data() + y * lineSize;
            uchar* out = image.scanLine(y);
            for (qint32 x = 0; x < width; ++x) {
                out[3 * x] = line[x];
                out[3 * x + 1] = line[bytesPerLine + x];
                out[3 * x + 2] = line[2 * bytesPerLine + x];
            }
        }
        return image;
    }
    image = QImage(width, height, mono ? QImage::Format_Mono : QImage::Format_Indexed8);
    if (image.isNull())
        return {};
    QList<QRgb> palette;
    if (mono) {
        palette = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    } else if (planar16 || packed16) {
        for (int i = 0; i < 16; ++i)
            palette.append(headerColor(Bytes, i));
    } else {
        // The 256 colours follow the marker 12 at the end; grey without them.
        const qsizetype paletteAt = Bytes.size() - 769;
        const bool hasPalette = paletteAt >= position && Bytes.at(paletteAt) == char(12);
        for (int i = 0; i < 256; ++i) {
            if (hasPalette) {
                const uchar* p = in + paletteAt + 1 + 3 * i;
                palette.append(qRgb(p[0], p[1], p[2]));
            } else {
                palette.append(qRgb(i, i, i));
            }
        }
    }
    image.setColorTable(palette);
    for (qint32 y = 0; y < height; ++y) {
        const uchar* line = data.data() + y * lineSize;
        uchar* out = image.scanLine(y);
        if (mono) {
            std::memcpy(out, line, size_t((width + 7) / 8));
        } else if (indexed256) {
            std::memcpy(out, line, size_t(width));
        } else if (packed16) {
            for (qint32 x = 0; x < width; ++x)
                out[x] = (x % 2 == 0) ? line[x / 2] >> 4 : line[x / 2] & 0x0F;
        } else {
            for (qint32 x = 0; x < width; ++x) {
                uchar index = 0;
                for (int plane = 0; plane < 4; ++plane)
                    if (line[plane * bytesPerLine + x / 8] & (0x80 >> (x % 8)))
                        index |= uchar(1 << plane);
                out[x] = index;
            }
        }
    }
    return image;
}
