// The RTF reader over arbitrary bytes: it must finish without failing, and what the writer makes
// of the document must read back into the same text and paragraphs.

#include "core/util/KolvexRtf.h"
#include "fuzz/support/FuzzApplication.h"

#include <QtCore/QByteArray>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>

#include <cstdint>
#include <cstdlib>

namespace {

QString Paragraphs(const QTextDocument& document)
{
    QString text;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        text += block.text();
        text += QChar(0x2029);
        const int align = int(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask);
        text += QString::number(align == 0 ? int(Qt::AlignLeft) : align);
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Documents need the platform's fonts.
    StartFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray rtf(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QTextDocument first;
    KolvexRtfToDocument(rtf, &first);
    const QByteArray written = KolvexDocumentToRtf(&first);
    for (char c : written) {
        if (static_cast<unsigned char>(c) >= 0x80)
            std::abort();
    }
    QTextDocument second;
    KolvexRtfToDocument(written, &second);
    if (Paragraphs(first) != Paragraphs(second))
        std::abort();
    return 0;
}
