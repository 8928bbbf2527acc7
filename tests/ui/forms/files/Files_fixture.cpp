/*
 * Backs the file tests with a temporary folder: files are written below it, the tested call runs,
 * and the content and folder listing are read back as plain values that an expectation can
 * compare.
 */
#include "tests/ui/forms/files/Files_fixture.h"

#include "tests/support/TestEnvironment.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

void FilesTest::SetUp()
{
    MessagesFixture::SetUp();
    ASSERT_TRUE(Dir.isValid());
}

QString FilesTest::Path(const QString& relative) const
{
    return Dir.path() + u'/' + relative;
}

QString FilesTest::Write(const QString& relative, const QByteArray& content)
{
    const QString path = Path(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Truncate makes a rewrite replace longer old content completely.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(content);
    return path;
}

QByteArray FilesTest::Read(const QString& path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

void FilesTest::SetTime(const QString& path, const QDateTime& time)
{
    ASSERT_TRUE(SetTestFileTime(path, time)) << path.toStdString();
}

QStringList FilesTest::Tree(const QString& folder)
{
    QStringList entries;
    const QDir root(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        QString name = root.relativeFilePath(info.filePath());
        // isDir() follows links, so a link to a folder is excluded here and listed without the
        // slash.
        if (info.isDir() && !info.isSymLink())
            name += u'/';
        entries.append(name);
    }
    entries.sort();
    return entries;
}
