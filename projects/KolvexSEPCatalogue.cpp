/*
 * Cuts a catalogue into objects in one pass, holding only the current object's lines in memory.
 * The change from part lines back to a head line marks the border between two objects.
 */
#include "projects/KolvexSEPCatalogue.h"

#include "core/messages/EKolvexError.h"

#include <QtCore/QFile>
#include <QtCore/QIODevice>

#include <array>
#include <utility>

namespace KolvexSEPCatalogue_impl {

constexpr quint16 kMsgCannotOpen = 1686;
constexpr qsizetype kPartCodeIndex = 4;
constexpr std::array<const char*, 5> kPartCodes{"HY", "GE", "SE", "IG", "BV"};

} // namespace KolvexSEPCatalogue_impl

bool SEPKAT_IsPartLine(QByteArrayView Line)
{
    using namespace KolvexSEPCatalogue_impl;
    for (const char* code : kPartCodes) {
        // Only the first occurrence counts: "0001HY" matches at index 4, but "HY01HY" is found at
        // 0 and fails for this code.
        if (Line.indexOf(QByteArrayView(code)) == kPartCodeIndex)
            return true;
    }
    return false;
}

void SEPKAT_SplitObjects(QIODevice& Catalogue, const QString& FileName,
                         const std::function<bool(const QList<QByteArray>& ObjectLines)>& Emit)
{
    using namespace KolvexSEPCatalogue_impl;
    QList<QByteArray> object;
    bool partLinesRead = false;
    while (!Catalogue.atEnd()) {
        QByteArray line = Catalogue.readLine();
        // A blank line still contains its line end here, so an empty result before the end of the
        // device means a failed read.
        if (line.isEmpty())
            throw EKolvexError::CreateResFmt(kMsgCannotOpen, {FileName});
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        if (SEPKAT_IsPartLine(line)) {
            partLinesRead = true;
        } else if (partLinesRead) {
            // This head line already belongs to the next object: the finished one is emitted and
            // cleared before the line is appended below.
            partLinesRead = false;
            const bool goOn = Emit(std::as_const(object));
            object.clear();
            if (!goOn)
                return;
        }
        object.append(line);
    }
    // No head line follows the last object, so it is emitted here.
    if (partLinesRead)
        Emit(std::as_const(object));
}

TKolvexFileRemoveGuard::TKolvexFileRemoveGuard(QString FileName)
    : FFileName(std::move(FileName))
{
}

TKolvexFileRemoveGuard::~TKolvexFileRemoveGuard()
{
    if (!FFileName.isEmpty())
        QFile::remove(FFileName);
}
