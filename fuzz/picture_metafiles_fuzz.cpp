// The metafile picture over arbitrary bytes. Input: the content of a metafile file. Loading
// accepts or refuses by the header; playing a loaded metafile never raises from StrBlt, the
// bytes stay exactly as loaded, and the frame record checks hold for whatever reaches the
// converters.

#include "graphics/primitives/Ext_bmp.h"
#include "graphics/primitives/TKolvexDC.h"
#include "fuzz/support/FuzzApplication.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>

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
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TKOwned<TSMetafile> metafile = TSMetafile::Create();
    QBuffer stream;
    stream.setData(bytes);
    stream.open(QIODevice::ReadOnly);
    try {
        metafile->LoadFromStream(stream);
    } catch (const EInvalidGraphic&) {
        if (metafile->Image() != bytes)
            std::abort();
        return 0;
    }
    if (metafile->Image() != bytes)
        std::abort();
    (void)CheckEMFRecords(bytes);
    (void)CheckWMFRecords(bytes);
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        TKolvexDC dc(&image);
        TKRect rect{0, 0, 64, 64};
        (void)metafile->StrBlt(dc, rect, true);
        if (rect.Left < 0 || rect.Top < 0 || rect.Right > 64 || rect.Bottom > 64)
            std::abort();
    }
    if (metafile->Image() != bytes)
        std::abort();
    return 0;
}
