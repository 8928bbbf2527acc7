/*
 * Gives each configuration test a temporary installation folder and creates the program
 * configuration from the files in it. SetUp points the command line at a program path inside that
 * folder, and Create writes the main ini file before it makes the configuration. The
 * configuration, command line and settings are reached through free functions and outlast the
 * fixture object, so TearDown has to put them back.
 */
#include "tests/config/Config_fixture.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigDictionaryEdit.h"
#include "core/util/DateSettings.h"
#include "core/util/FormatSettings.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

void KolvexConfigTest::SetUp()
{
    MessagesFixture::SetUp();
    // The path is empty when the temporary folder could not be made, and Root would then be "/".
    // Stopping here keeps the command line from being built on that.
    ASSERT_TRUE(Dir.isValid());
    SetArguments({});
}

void KolvexConfigTest::TearDown()
{
    FreeProgramConfig();
    ResetKolvexStartCommandLine();
    InstallDictionaryEditUserNameSource(nullptr);
    ResetFormatSettings();
    ResetKolvexDateSettings();
    MessagesFixture::TearDown();
}

void KolvexConfigTest::RegisterClasses()
{
    RegisterStreamClasses();
}

QString KolvexConfigTest::Root() const
{
    return Dir.path() + u'/';
}

QString KolvexConfigTest::Path(const QString& relative) const
{
    return Root() + relative;
}

QString KolvexConfigTest::Write(const QString& relative, const QByteArray& content)
{
    const QString path = Path(relative);
    // QFile does not create missing folders, so the parents are made first.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(content);
    return path;
}

QString KolvexConfigTest::MakeFolder(const QString& relative)
{
    const QString path = Path(relative);
    EXPECT_TRUE(QDir().mkpath(path)) << path.toStdString();
    return path;
}

QStringList KolvexConfigTest::Lines(const QString& relative) const
{
    QFile file(Path(relative));
    // A missing file gives the same empty list as an empty file, so a test that cares about the
    // difference has to check for the file itself.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    // Just the empty lines at the end are dropped: "[A]\r\n\r\nx=1\r\n" gives "[A]", "" and "x=1".
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void KolvexConfigTest::SetArguments(const QStringList& arguments)
{
    Arguments = arguments;
    SetKolvexStartCommandLine(arguments, Path(QStringLiteral("PROGRAM/kolvex")));
}

TKClass_KolvexConfig* KolvexConfigTest::Create(const QByteArray& iniText)
{
    // A null text leaves an existing file as it is, while an empty text that is not null truncates
    // it.
    if (!iniText.isNull())
        Write(QStringLiteral("KOLVEX.INI"), iniText);
    CreateProgramConfig(QString());
    return ProgramConfig();
}

TKClass_KolvexConfig* KolvexConfigTest::Recreate()
{
    FreeProgramConfig();
    CreateProgramConfig(QString());
    return ProgramConfig();
}

QByteArray IniText(std::initializer_list<std::pair<const char*, QStringList>> sections)
{
    // Stays null when there are no sections, and Create then writes no file. A section "A" with
    // the line "x=1" gives "[A]\r\nx=1\r\n".
    QByteArray text;
    for (const auto& [name, lines] : sections) {
        text += '[';
        text += name;
        text += "]\r\n";
        for (const QString& line : lines)
            text += line.toUtf8() + "\r\n";
    }
    return text;
}
