// The raster picture over arbitrary bytes. Input: one byte choosing the picture type (taken
// modulo 9), then the bytes of a picture file. Loading either gives a picture within the caps
// or raises 2816 and leaves the object empty; the PCX decoder gives a null image or one of the
// header's size.

#include "core/messages/EKolvexError.h"
#include "graphics/primitives/Ext_bmp.h"
#include "fuzz/support/FuzzApplication.h"

#include <QtCore/QBuffer>

#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const auto type = TKolvexImageFormat(data[0] % 9);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    TKOwned<TSJPGImage> picture = TSJPGImage::Create();
    QBuffer stream;
    stream.setData(bytes);
    stream.open(QIODevice::ReadOnly);
    try {
        picture->LoadFromStream(stream, type);
        if (picture->IsEmpty() || picture->Width() > kMaxPictureSide || picture->Height() > kMaxPictureSide)
            std::abort();
        if (qint64(picture->Width()) * picture->Height() <= (1 << 20))
            (void)picture->RotateImage(30, nullptr, true);
    } catch (const EKolvexError& e) {
        if (e.KDError() != 2816 || !picture->IsEmpty())
            std::abort();
    }
    const QImage pcx = DecodePCXImage(bytes);
    if (!pcx.isNull() && (pcx.width() > kMaxPictureSide || pcx.height() > kMaxPictureSide))
        std::abort();
    return 0;
}
