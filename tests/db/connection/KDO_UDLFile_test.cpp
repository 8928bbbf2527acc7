/*
 * Checks the reading of data link files at two levels: a sample file on disk goes through
 * KDO_ReadUDLFile, and byte arrays built in memory go through KDO_ParseUDLText. Both return
 * whether an init line was found and hand the connection string back through their second
 * argument.
 */
#include "db/connection/KDO_UDLFile.h"

#include "tests/db/connection/KDO_Connection_fixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QFile>
#include <QtCore/QStringEncoder>

#include <gtest/gtest.h>

namespace KDO_UDLFile_test {
namespace {

class UDLFileTest : public ConnectionFixture {};

TEST_F(UDLFileTest, TheInitLineOfADataLinkFileIsItsConnectionString)
{
    QString connection;
    ASSERT_TRUE(KDO_ReadUDLFile(TestDataPath(QStringLiteral("db/connection/Sample.udl")), connection));
    EXPECT_EQ(connection, u"Provider=PGNP.1;Data Source=dbhost;Initial Catalog=geo;User ID=bob");
}

TEST_F(UDLFileTest, OtherEncodingsAndLayoutsAreReadOrRefused)
{
    // Blanks around the init line, a comment, an empty line and a following section surround the
    // text that must come back trimmed.
    const QString body = QStringLiteral("[oledb]\n; comment\n\n  Provider=Q;Data Source=\u00e4.mdb  \n[other]\nx\n");
    struct Row {
        const char* name;
        QByteArray bytes;
        bool found;
        const char* expected;
    };
    // The expected texts are UTF-8 bytes, so \xC3\xA4 is the same letter that the code page row
    // holds as the single byte \xE4.
    const Row rows[] = {
        {"UTF-16 BE", QByteArray("\xFE\xFF") + QByteArray(QStringEncoder(QStringConverter::Utf16BE).encode(body)), true,
         "Provider=Q;Data Source=\xC3\xA4.mdb"},
        {"UTF-8 with mark", QByteArray("\xEF\xBB\xBF") + body.toUtf8(), true, "Provider=Q;Data Source=\xC3\xA4.mdb"},
        {"UTF-8", body.toUtf8(), true, "Provider=Q;Data Source=\xC3\xA4.mdb"},
        {"system code page", QByteArray("[OLEDB]\r\nProvider=Q;Data Source=\xE4.mdb\r\n"), true,
         "Provider=Q;Data Source=\xC3\xA4.mdb"},
        {"no section", QByteArray("Provider=Q\r\n"), false, ""},
        {"only comments", QByteArray("[oledb]\r\n; nothing\r\n"), false, ""},
        {"init line in another section", QByteArray("[other]\r\nProvider=Q\r\n[oledb]\r\n"), false, ""},
        {"empty", QByteArray(), false, ""},
        {"too large", QByteArray("[oledb]\r\nProvider=Q;") + QByteArray(1 << 20, 'x'), false, ""},
    };
    for (const Row& row : rows) {
        // The old value shows that a refused text empties the output instead of leaving what the
        // caller had in it.
        QString connection = QStringLiteral("stale");
        EXPECT_EQ(KDO_ParseUDLText(row.bytes, connection), row.found) << row.name;
        EXPECT_EQ(connection, QString::fromUtf8(row.expected)) << row.name;
    }
    QString connection;
    EXPECT_FALSE(KDO_ReadUDLFile(TempPath(QStringLiteral("missing.udl")), connection));
}

} // namespace
} // namespace KDO_UDLFile_test
