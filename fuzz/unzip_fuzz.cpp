// Arbitrary bytes as an archive unpacked by UnzipStreamToFolder, with and without the entries'
// paths, each time into a fresh target folder that holds a link to a folder beside it. Raises
// nothing but EKolvexError; nothing appears outside the target, the folder beside it stays as
// it was, the target holds no link the extraction made, and a refused archive writes nothing.

#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexStream.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace unzip_fuzz {
namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Every path below the folder (links listed, not followed), sorted, with the content of files.
QStringList Tree(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        QString line = path.mid(folder.size());
        if (info.isSymLink()) {
            line += QStringLiteral(" -> ") + info.symLinkTarget();
        } else if (info.isFile()) {
            QFile file(path);
            check(file.open(QIODevice::ReadOnly));
            line += QStringLiteral(" = ") + QString::fromLatin1(file.readAll().toHex());
        }
        entries.append(line);
    }
    entries.sort();
    return entries;
}

void UnpackOnce(const QByteArray& bytes, quint8 flags)
{
    QTemporaryDir root;
    check(root.isValid());
    const QString base = QDir(root.path()).canonicalPath();
    const QString target = base + QStringLiteral("/target");
    const QString beside = base + QStringLiteral("/beside");
    check(QDir().mkpath(target) && QDir().mkpath(beside));
    {
        QFile sentinel(beside + QStringLiteral("/kept.txt"));
        check(sentinel.open(QIODevice::WriteOnly) && sentinel.write("kept") == 4);
    }
    check(QFile::link(beside, target + QStringLiteral("/out")));
    const QStringList targetBefore = Tree(target);
    const QStringList besideBefore = Tree(beside);

    TKolvexUnzipLimits limits;
    limits.MaxEntries = 2000;
    limits.MaxBytes = 16 * 1024 * 1024;
    const TKolvexStream stream(bytes);
    bool refused = false;
    try {
        check(UnzipStreamToFolder(stream, target, flags, limits));
    } catch (const EKolvexError&) {
        refused = true;
    }

    check(Tree(beside) == besideBefore);
    check(QDir(base).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot) ==
          (QStringList{QStringLiteral("beside"), QStringLiteral("target")}));
    const QStringList targetAfter = Tree(target);
    if (refused)
        check(targetAfter == targetBefore);
    for (const QString& line : targetAfter) {
        if (line.contains(QStringLiteral(" -> ")))
            check(line == targetBefore.constFirst());
        check(!line.contains(QStringLiteral("/.KOLunzip.")));
    }
}

} // namespace
} // namespace unzip_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    unzip_fuzz::UnpackOnce(bytes, 0);
    unzip_fuzz::UnpackOnce(bytes, kzf_NoPaths);
    return 0;
}
