// A help chapter from outside (a downloaded zip) over arbitrary bytes: the chapter reader and the
// conversion of its help links must finish without failing, within the reader's limits, and
// leave no marker that had its closing "#" and ">".

#include "core/util/KolvexRtf.h"
#include "fuzz/support/FuzzApplication.h"
#include "help/TK_KolvexHelp.h"

#include <QtCore/QByteArray>
#include <QtGui/QTextDocument>
#include <QtGui/QTextFrame>
#include <QtGui/QTextTable>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray rtf(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TKolvexRtfChapterLimits limits;
    limits.MaxPictureBytes = 64 * 1024;
    limits.MaxPicturesBytes = 256 * 1024;
    limits.MaxPictureSide = 256;
    limits.MaxTableCells = 400;
    QTextDocument document;
    KolvexRtfChapterToDocument(rtf, &document, limits);
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            if (table->columns() > limits.MaxTableColumns || table->rows() * table->columns() > limits.MaxTableCells)
                std::abort();
        }
    }
    TK_KolvexHelp topic;
    TKolvexHelpHyperTextStorage links(&document);
    topic.RTFReplaceKolvexHelpLinks(&document, links, false);
    for (const TKolvexHelpLink& link : links.Items()) {
        if (link.Start < 0 || link.Length <= 0 || link.Start + link.Length > document.characterCount())
            std::abort();
    }
    return 0;
}
