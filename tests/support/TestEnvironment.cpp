#include "tests/support/TestEnvironment.h"

#include <QtCore/QDateTime>
#include <QtCore/QDirIterator>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {
std::unique_ptr<QTemporaryDir>& tempRoot()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}
} // namespace

void PrepareTestEnvironment()
{
    auto& root = tempRoot();
    if (!root) {
        root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kolvex-test-XXXXXX"));
        const QString base = root->path();
        QDir().mkpath(base + QStringLiteral("/config"));
        QDir().mkpath(base + QStringLiteral("/cache"));
        QDir().mkpath(base + QStringLiteral("/data"));
        QDir().mkpath(base + QStringLiteral("/state"));
        setenv("XDG_CONFIG_HOME", qPrintable(base + QStringLiteral("/config")), 1);
        setenv("XDG_CACHE_HOME", qPrintable(base + QStringLiteral("/cache")), 1);
        setenv("XDG_DATA_HOME", qPrintable(base + QStringLiteral("/data")), 1);
        setenv("XDG_STATE_HOME", qPrintable(base + QStringLiteral("/state")), 1);
    }
    if (!getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

QString TestDataPath(const QString& relative)
{
    QString base = QString::fromLocal8Bit(qgetenv("KOLVEX_TEST_DATA"));
    if (base.isEmpty())
        base = QStringLiteral(KOLVEX_SOURCE_DIR "/tests/data");
    return relative.isEmpty() ? base : base + u'/' + relative;
}

QString TestTempRoot()
{
    return tempRoot() ? tempRoot()->path() : QDir::tempPath();
}

bool SetTestFileTime(const QString& path, const QDateTime& time)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) &&
           file.setFileTime(time, QFileDevice::FileModificationTime);
}

bool CopyTestFolder(const QString& source, const QString& destination)
{
    if (!QDir().mkpath(destination))
        return false;
    QDirIterator it(source, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = QDir(destination).filePath(QDir(source).relativeFilePath(path));
        if (it.fileInfo().isDir() ? !QDir().mkpath(target) : !QFile::copy(path, target))
            return false;
    }
    return true;
}
