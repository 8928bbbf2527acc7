/*
 * Prepares what the help tests share: a temporary folder as the local help folder, chapter files
 * in it, an in-memory chapter source and small topic tables. SetUp writes an INI file and builds
 * the global program configuration from it, so the code under test reads the folder that
 * WriteChapter fills. TearDown then clears the global chapter source and the configuration, so one
 * test leaves neither to the next.
 */
#include "tests/help/Help_fixture.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_KolvexConfig.h"
#include "core/messages/TK_StringResources.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QHash>

bool TFakeHelpZip::ReadHelpZipEntry(const QString& EntryName, QByteArray& Content)
{
    // Recorded before the lookup, so misses show up in Asked too; on a miss Content keeps what it
    // had.
    Asked.append(EntryName);
    if (!Entries.contains(EntryName))
        return false;
    Content = Entries.value(EntryName);
    return true;
}

void HelpTest::SetUp()
{
    MessagesFixture::SetUp();
    ASSERT_TRUE(Dir.isValid());
    ASSERT_TRUE(QDir().mkpath(Dir.path() + QStringLiteral("/help")));
    QFile ini(Dir.path() + QStringLiteral("/KOLVEX.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Written without a trailing slash; the last check of SetUp expects the configuration to have
    // added it.
    ini.write("[Help]\r\nLocalRTF=" + (Dir.path() + QStringLiteral("/help")).toUtf8() + "\r\n");
    ini.close();
    CreateProgramConfig(Dir.path());
    ASSERT_NE(ProgramConfig(), nullptr);
    ASSERT_EQ(ProgramConfig()->LocalRTFFolder, LocalRTF());
}

void HelpTest::TearDown()
{
    SetKolvexHelpChapterSource(nullptr);
    FreeProgramConfig();
    MessagesFixture::TearDown();
}

void HelpTest::RegisterClasses()
{
    RegisterStreamClasses();
}

QString HelpTest::LocalRTF() const
{
    return Dir.path() + QStringLiteral("/help/");
}

QString HelpTest::WriteChapter(const QString& language, qint32 helpId, const QByteArray& rtf)
{
    const QString folder = LocalRTF() + language + u'/';
    QDir().mkpath(folder);
    // Pads the id with zeros to ten digits: 69 gives H0000000069.RTF.
    const QString path = folder + QStringLiteral("H%1.RTF").arg(helpId, 10, 10, QLatin1Char('0'));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(rtf);
    return path;
}

void HelpTest::SetLanguage(quint8 index)
{
    SetUserLanguageIndex(index);
}

QByteArray ChapterOf(const QByteArray& text)
{
    return "{\\rtf1\\ansi{\\fonttbl{\\f0 Verdana;}}\\f0 " + text + "\\par}";
}

QByteArray SmallTableText(std::initializer_list<TSmallRow> rows)
{
    QByteArray text = "# test\nid\tparent\tposition\ttitle\tcontext1\tcontext2\timage\tshown\tcontrol\tmode\tpanel\torigin\ttext\n";
    QHash<qint32, int> children;
    for (const TSmallRow& row : rows) {
        // Positions count per parent: the parents 0, 56, 56, 2, 56 give 0, 0, 1, 0, 2.
        const int position = row.Parent == 0 ? 0 : children[row.Parent]++;
        text += QByteArray::number(row.Id) + '\t' + QByteArray::number(row.Parent) + '\t' + QByteArray::number(position)
                + '\t' + QByteArray::number(row.Title) + '\t' + QByteArray::number(row.Context) + "\t0\t"
                + QByteArray::number(row.Id % 7) + '\t' + row.Shown + "\t\t0\t\tlisted\t\n";
    }
    return text;
}

std::unique_ptr<TKolvexHelpTopicTable> SmallTable(std::initializer_list<TSmallRow> rows)
{
    auto table = std::make_unique<TKolvexHelpTopicTable>();
    QString error;
    if (!table->Parse(SmallTableText(rows), error))
        ADD_FAILURE() << error.toStdString();
    return table;
}
