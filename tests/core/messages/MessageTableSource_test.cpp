/*
 * Checks the path from the tab-separated message source to the binary message tables embedded in
 * the program. Parsing turns text into rows or throws an error naming the line; building spreads
 * the rows over five tables by id range and yields one byte array per table. The build tests load
 * those bytes again to see which entries and texts were stored. The last two tests use the
 * project's real source, so they also depend on its content and on the embedded tables being up to
 * date.
 */
#include "core/messages/MessageTableSource.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStream.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QFile>
#include <QtCore/QSet>

namespace MessageTableSource_test {
namespace {

const QString kHeader = QStringLiteral("id\ttext\tlanguage\tsource\n");

// The project's table source.
QString ProjectSource()
{
    // The path climbs out of the test data directory to the source file itself, not to an embedded
    // copy.
    QFile file(TestDataPath(QStringLiteral("../../resources/messages/messages.tsv")));
    // EXPECT is used because gtest's fatal ASSERT macros only work in functions returning void. If
    // opening fails, the test goes on with an empty text.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return QString::fromUtf8(file.readAll());
}

QByteArray EmbeddedTable(const char* name)
{
    QFile file(MessageTableResourcePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

TEST(MessageTableSourceTest, EscapesBecomeLineBreaksAndTabsOnly)
{
    // Stored holds backslash sequences as typed in the source file. \t becomes a tab and the pair
    // \r\n a line break, but a lone \r or \n stays as it is. That keeps paths intact: in
    // C:\Data\new the \n is not preceded by \r. Double backslashes are not collapsed, and a
    // backslash at the end is kept.
    const struct {
        QString Stored;
        QString Text;
    } cases[] = {
        {QStringLiteral("Zoom to page\\tCtrl+T"), QStringLiteral("Zoom to page\tCtrl+T")},
        {QStringLiteral("Note:\\r\\nline"), QStringLiteral("Note:\r\nline")},
        {QStringLiteral("\\r\\n\\r\\n"), QStringLiteral("\r\n\r\n")},
        {QStringLiteral("(\\\\) and (/)"), QStringLiteral("(\\\\) and (/)")},
        {QStringLiteral("C:\\Data\\new"), QStringLiteral("C:\\Data\\new")},
        {QStringLiteral("a\\rb\\nc"), QStringLiteral("a\\rb\\nc")},
        {QStringLiteral("ends with \\"), QStringLiteral("ends with \\")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnescapeMessageText(c.Stored), c.Text) << c.Stored.toStdString();
}

TEST(MessageTableSourceTest, ParsesLanguagesAndSources)
{
    // Id 1652 appears twice, which is allowed because the languages differ. The second row ends in
    // CR LF, the others in LF alone.
    const QList<TKMessageTableRow> rows = ParseMessageTableSource(
        kHeader + QStringLiteral("1652\tAbbrechen\tde\tquoted\n1652\tCancel\ten\tquoted\r\n4710\tRemaining time\ten\twritten\n"));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].ID, 1652u);
    EXPECT_TRUE(rows[0].German);
    EXPECT_FALSE(rows[0].Written);
    EXPECT_EQ(rows[1].Text, QStringLiteral("Cancel")) << "a CR before the line end is not part of the source column";
    EXPECT_FALSE(rows[1].German);
    EXPECT_TRUE(rows[2].Written);
    EXPECT_EQ(rows[2].Line, 4);
}

TEST(MessageTableSourceTest, BrokenSourcesAreRefusedWithTheirLine)
{
    // Reason is only a fragment of the expected message, so the rest of the wording may change.
    // The cases cover column count, id format and range, empty text, unknown keywords and
    // duplicates. A duplicate is the same id in the same language; the source column makes no
    // difference, as the quoted and written rows for 1001 show.
    const struct {
        const char* Name;
        QString Source;
        QString Reason;
    } cases[] = {
        {"no header", QStringLiteral("1001\tx\ten\tquoted\n"), QStringLiteral("line 1: the header")},
        {"three columns", kHeader + QStringLiteral("1001\tx\ten\n"), QStringLiteral("line 2: four columns")},
        {"five columns", kHeader + QStringLiteral("1001\tx\ty\ten\tquoted\n"), QStringLiteral("line 2: four columns")},
        {"id no number", kHeader + QStringLiteral("10a1\tx\ten\tquoted\n"), QStringLiteral("line 2: the id \"10a1\"")},
        {"id below the tables", kHeader + QStringLiteral("999\tx\ten\tquoted\n"), QStringLiteral("belongs to no table")},
        {"id above the tables", kHeader + QStringLiteral("12000\tx\ten\tquoted\n"), QStringLiteral("belongs to no table")},
        {"empty text", kHeader + QStringLiteral("1001\t\ten\tquoted\n"), QStringLiteral("the text is empty")},
        {"language", kHeader + QStringLiteral("1001\tx\tfr\tquoted\n"), QStringLiteral("unknown language \"fr\"")},
        {"source", kHeader + QStringLiteral("1001\tx\ten\tcopied\n"), QStringLiteral("unknown source \"copied\"")},
        {"duplicate", kHeader + QStringLiteral("1001\tx\ten\tquoted\n1002\ty\ten\tquoted\n1001\tz\ten\twritten\n"),
         QStringLiteral("line 4: the id 1001 has a en text already in line 2")},
        {"duplicate German", kHeader + QStringLiteral("9013\tx\tde\tquoted\n9013\ty\tde\tquoted\n"),
         QStringLiteral("line 3: the id 9013 has a de text already")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            ParseMessageTableSource(c.Source);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const EKolvexError& e) {
            EXPECT_TRUE(e.Message().contains(c.Reason)) << e.Message().toStdString();
        }
    }
}

class MessageTableBuildTest : public MessagesFixture {};

TEST_F(MessageTableBuildTest, FiveTablesSplitByIdWithOnlyTheTextsEachEntryHas)
{
    // The ids sit on the edges of the ranges: 3999 still belongs to the first table and 4000
    // already to the second. 3999 is listed before 1000 to show that the tables come out sorted by
    // id, whatever the order of the source.
    const QList<TKMessageTableRow> rows = ParseMessageTableSource(
        kHeader
        + QStringLiteral("3999\tlast of the first\ten\tquoted\n"
                         "1000\tfirst\ten\tquoted\n"
                         "4000\tErster\tde\tquoted\n4000\tfirst of the second\ten\tquoted\n"
                         "8999\tx\ten\twritten\n"
                         "9013\tnur deutsch\tde\tquoted\n"
                         "10999\tunit\ten\tquoted\n"));
    const QList<QByteArray> tables = BuildMessageTables(rows);
    // Fatal, because the loop below indexes all five tables.
    ASSERT_EQ(tables.size(), 5);
    const QList<QList<quint32>> expectedIds = {{1000, 3999}, {4000}, {8999}, {9013}, {10999}};
    for (int t = 0; t < 5; ++t) {
        SCOPED_TRACE(KolvexMessageTables[t].Name);
        TKolvexStream stream(tables[t]);
        // Loads the bytes through the regular string resource class, so the test also shows that
        // it can read what the builder writes.
        TKOwned<TKClass_StringResources> table = TK_Kolvex::CreateRoot<TKClass_StringResources>();
        table->LoadKolvexClassFromStream(&stream);
        QList<quint32> ids;
        for (TK_Object* child : *table)
            ids.append(ObjectAs<TKClass_StringResourceEntry>(child)->ResourceID());
        EXPECT_EQ(ids, expectedIds[t]);
    }
    // In the stream an entry holds its id and its texts only: 4000 with both texts, 9013 with
    // the German one.
    const auto storedIdents = [](const QByteArray& bytes) {
        // Reads the stream into the generic loaded form instead of the entry class, which exposes
        // the properties that were actually stored. Only the first entry of the table is examined.
        TKolvexStream stream(bytes);
        TKOwned<TK_KolvexLoaded> loaded = TK_Kolvex::CreateShell<TK_KolvexLoaded>(nullptr);
        loaded->LoadAbstractKolvexClassFromStream(&stream, 0, 0, 0);
        QList<int> idents;
        for (TK_Object* property : *ObjectAs<TK_Kolvex>(loaded->At(0)))
            idents.append(property->Ident);
        return idents;
    };
    // The three results tell the idents apart: 1 is the id, 2 the German and 3 the English text.
    // 4000 has both texts, 9013 lacks ident 3, and 1000, first in its table after sorting, lacks
    // ident 2.
    EXPECT_EQ(storedIdents(tables[1]), (QList<int>{1, 2, 3}));
    EXPECT_EQ(storedIdents(tables[3]), (QList<int>{1, 2}));
    EXPECT_EQ(storedIdents(tables[0]), (QList<int>{1, 3}));
}

TEST_F(MessageTableBuildTest, EmbeddedTablesAreTheProjectSourceBuiltAgain)
{
    // Compares byte for byte, so any change to the source or to the stored format fails here until
    // the embedded tables are built again.
    const QList<QByteArray> tables = BuildMessageTables(ParseMessageTableSource(ProjectSource()));
    ASSERT_EQ(tables.size(), 5);
    for (int t = 0; t < 5; ++t)
        EXPECT_TRUE(tables[t] == EmbeddedTable(KolvexMessageTables[t].Name)) << KolvexMessageTables[t].Name;
}

TEST_F(MessageTableBuildTest, ProjectSourceKeepsItsRules)
{
    // Parsing throws on a malformed or duplicate row, so getting past this line already shows that
    // the source is well formed.
    const QList<TKMessageTableRow> rows = ParseMessageTableSource(ProjectSource());
    QSet<quint32> ids;
    QSet<quint32> german;
    for (const TKMessageTableRow& row : rows) {
        ids.insert(row.ID);
        if (row.German)
            german.insert(row.ID);
    }
    // German only in the descriptions: the texts of 9011 and 9013; German wordings of the
    // conflicts list: 1545 and 1652.
    for (const quint32 id : {9011u, 9013u, 1545u, 1652u})
        EXPECT_TRUE(german.contains(id)) << id;
    // Every id that the descriptions use without a text has one now; 4710 among them.
    for (const quint32 id : {2131u, 4710u, 5162u, 9303u})
        EXPECT_TRUE(ids.contains(id)) << id;
}

} // namespace
} // namespace MessageTableSource_test
