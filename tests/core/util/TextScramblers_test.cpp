#include "core/util/TextScramblers.h"

#include "core/collections/TExtIniFile.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace TextScramblers_test {
namespace {

// Hashes in tests use the smallest iteration count a record may name; one test checks the
// default.
constexpr int kFast = SystemPasswordMinIterations;

class ScramblerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(FDir.isValid()); }
    void TearDown() override { ResetLinkScrambleTables(); }

    QString IniPath() const { return FDir.filePath(QStringLiteral("KOLVEX.INI")); }
    QByteArray IniBytes() const
    {
        QFile file(IniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir FDir{TestTempRoot() + QStringLiteral("/scramblers-XXXXXX")};
};

// ---- The system password ----

TEST_F(ScramblerTest, HashVerifiesOnlyItsPassword)
{
    const QString password = QStringLiteral("Geo2024");
    const QString record = HashSystemPassword(password, kFast);
    EXPECT_TRUE(record.startsWith(QStringLiteral("PBKDF2-SHA256$1000$")));
    EXPECT_TRUE(IsSystemPasswordRecord(record));
    EXPECT_FALSE(record.contains(password));
    EXPECT_TRUE(VerifySystemPassword(record, password));
    for (const QString& other : {QString(), QStringLiteral("geo2024"), QStringLiteral("Geo2024 "),
                                 QStringLiteral("Geo202"), QStringLiteral("Geo20244"), record}) {
        EXPECT_FALSE(VerifySystemPassword(record, other)) << other.toStdString();
    }
}

TEST_F(ScramblerTest, EveryInstallationGetsItsOwnSalt)
{
    const QString first = HashSystemPassword(QStringLiteral("same"), kFast);
    const QString second = HashSystemPassword(QStringLiteral("same"), kFast);
    EXPECT_NE(first, second);
    EXPECT_NE(first.section(u'$', 2, 2), second.section(u'$', 2, 2)) << "different salts";
    EXPECT_TRUE(VerifySystemPassword(first, QStringLiteral("same")));
    EXPECT_TRUE(VerifySystemPassword(second, QStringLiteral("same")));
}

TEST_F(ScramblerTest, DefaultHashUsesTheHighIterationCount)
{
    const QString record = HashSystemPassword(QStringLiteral("Kolvex"));
    EXPECT_EQ(record.section(u'$', 1, 1).toInt(), SystemPasswordDefaultIterations);
    EXPECT_TRUE(VerifySystemPassword(record, QStringLiteral("Kolvex")));
    EXPECT_THROW(HashSystemPassword(QStringLiteral("x"), 999), std::invalid_argument);
    EXPECT_THROW(HashSystemPassword(QStringLiteral("x"), SystemPasswordMaxIterations + 1), std::invalid_argument);
}

TEST_F(ScramblerTest, MalformedRecordsNeverVerify)
{
    const QString good = HashSystemPassword(QStringLiteral("pw"), kFast);
    const QStringList parts = good.split(u'$');
    const QString cases[] = {
        QString(),
        QStringLiteral("pw"),
        QStringLiteral("PBKDF2-SHA256$1000$$"),
        QStringList{QStringLiteral("PBKDF2-SHA1"), parts[1], parts[2], parts[3]}.join(u'$'),
        QStringList{parts[0], QStringLiteral("999"), parts[2], parts[3]}.join(u'$'),
        QStringList{parts[0], QStringLiteral("2147483647"), parts[2], parts[3]}.join(u'$'),
        QStringList{parts[0], QStringLiteral("x"), parts[2], parts[3]}.join(u'$'),
        QStringList{parts[0], parts[1], QStringLiteral("not*base64"), parts[3]}.join(u'$'),
        QStringList{parts[0], parts[1], parts[2], parts[3].left(8)}.join(u'$'),
        good + QStringLiteral("$extra"),
    };
    for (const QString& record : cases) {
        SCOPED_TRACE(record.toStdString());
        EXPECT_FALSE(IsSystemPasswordRecord(record));
        EXPECT_FALSE(VerifySystemPassword(record, QStringLiteral("pw")));
    }
}

TEST_F(ScramblerTest, SystemPasswordInTheSettingsFileIsOnlyAHash)
{
    TExtIniFile ini(IniPath());
    ini.WriteString(QStringLiteral("System"), QStringLiteral("ProgramData"), QStringLiteral("/data"));
    EXPECT_FALSE(HasSystemPassword(ini));
    EXPECT_FALSE(CheckSystemPassword(ini, QString()));
    WriteSystemPassword(ini, QStringLiteral("Admin7"), kFast);
    EXPECT_TRUE(HasSystemPassword(ini));
    const QByteArray bytes = IniBytes();
    EXPECT_TRUE(bytes.contains("SysPassword=PBKDF2-SHA256$"));
    EXPECT_FALSE(bytes.contains("Admin7"));
    EXPECT_FALSE(bytes.contains(QByteArray("Admin7").toBase64()));
    EXPECT_TRUE(CheckSystemPassword(ini, QStringLiteral("Admin7")));
    EXPECT_FALSE(CheckSystemPassword(ini, QStringLiteral("admin7")));
    EXPECT_TRUE(CheckSystemPassword(*std::make_unique<TExtIniFile>(IniPath()), QStringLiteral("Admin7")))
        << "read back from the file";
    WriteSystemPassword(ini, QString());
    EXPECT_FALSE(HasSystemPassword(ini));
    EXPECT_EQ(ini.ReadString(QStringLiteral("System"), QStringLiteral("ProgramData"), QString()), QStringLiteral("/data"));
}

TEST_F(ScramblerTest, PasswordAlphabetIsLettersAndDigits)
{
    const struct {
        QString Text;
        bool Accepted;
    } cases[] = {
        {QString(), true},
        {QStringLiteral("abcXYZ0189"), true},
        {QStringLiteral("with blank"), false},
        {QStringLiteral("dash-"), false},
        {QStringLiteral("M\u00FCller"), false},
        {QStringLiteral("\u0414"), false},
        {QStringLiteral("tab\t"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsScrambleAlphabetText(c.Text), c.Accepted) << c.Text.toStdString();
}

// ---- Link parameters ----

// The reverse of ScrambleTextWithPrefix, as the portal computes it.
QString Unscramble(const QString& coded, const TKLinkScrambleTables& tables)
{
    QString text;
    for (qsizetype i = tables.Prefix.size(); i + 1 < coded.size(); i += 2) {
        const QString code = coded.mid(i, 2);
        int j = 1;
        while (j <= 223 && tables.CodeTable.mid(2 * (j - 1), 2) != code)
            ++j;
        int position = j - tables.Offset;
        while (position <= 0)
            position += 223;
        while (position >= 224)
            position -= 223;
        text += tables.CharacterSet.at(position - 1);
    }
    return text;
}

TEST_F(ScramblerTest, LinkParametersAreCodedWithThePrefix)
{
    const struct {
        QString Text;
        QString Coded;
    } cases[] = {
        {QString(), QStringLiteral("KS")},
        {QStringLiteral("Ab1"), QStringLiteral("KSKkc22t")},
        {QStringLiteral("id=42&x=\u00FC"), QStringLiteral("KSAOHyfyinUP6kmIfyep")},
        {QStringLiteral("\u00FF"), QStringLiteral("KSZy")},   // position 191 + 61 wraps to 29
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        EXPECT_EQ(ScrambleTextWithPrefix(c.Text), c.Coded);
        EXPECT_EQ(Unscramble(c.Coded, DefaultLinkScrambleTables()), c.Text);
    }
    QString every = DefaultLinkScrambleTables().CharacterSet;
    EXPECT_EQ(every.size(), 191);
    const QString coded = ScrambleTextWithPrefix(every);
    EXPECT_EQ(coded.size(), 2 + 2 * every.size());
    for (const QChar c : coded)
        EXPECT_TRUE(c.isLetterOrNumber() && c.unicode() < 128) << "links need no escaping";
    EXPECT_EQ(Unscramble(coded, DefaultLinkScrambleTables()), every);
}

TEST_F(ScramblerTest, CharacterOutsideTheSetRaises)
{
    for (const QString& text : {QStringLiteral("tab\t"), QStringLiteral("\u20AC"), QStringLiteral("\u0414")})
        EXPECT_THROW(ScrambleTextWithPrefix(text), EKolvexError) << text.toStdString();
}

TEST_F(ScramblerTest, TablesComeFromASetting)
{
    {
        TExtIniFile ini(IniPath());
        QString table;
        for (int n = 0; n < 223; ++n)
            table += QChar(u'A' + n / 26 % 26) + QChar(u'a' + n % 26);
        ini.WriteString(QStringLiteral("WebPortal"), QStringLiteral("CharacterSet"), QStringLiteral("0041-005A, 0030"));
        ini.WriteString(QStringLiteral("WebPortal"), QStringLiteral("CodeTable"), table);
        ini.WriteString(QStringLiteral("WebPortal"), QStringLiteral("Prefix"), QStringLiteral("ZZ"));
        ini.WriteString(QStringLiteral("WebPortal"), QStringLiteral("Offset"), QStringLiteral("-1"));
        ReadLinkScrambleTables(ini, QStringLiteral("WebPortal"));
    }
    EXPECT_EQ(LinkScrambleTables().CharacterSet, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0"));
    // "A" is position 1, offset -1 gives index 0, wrapped to 223: entry 223 is "Io" (n = 222).
    EXPECT_EQ(ScrambleTextWithPrefix(QStringLiteral("AB0")), QStringLiteral("ZZIoAaAz"));
    EXPECT_EQ(Unscramble(QStringLiteral("ZZIoAaAz"), LinkScrambleTables()), QStringLiteral("AB0"));
    EXPECT_THROW(ScrambleTextWithPrefix(QStringLiteral("a")), EKolvexError);
    ResetLinkScrambleTables();
    EXPECT_EQ(ScrambleTextWithPrefix(QStringLiteral("Ab1")), QStringLiteral("KSKkc22t"));
}

TEST_F(ScramblerTest, InvalidTablesAreRefusedAndTheOldOnesStay)
{
    const TKLinkScrambleTables good = DefaultLinkScrambleTables();
    const struct {
        const char* Name;
        std::function<void(TKLinkScrambleTables&)> Break;
    } cases[] = {
        {"empty set", [](TKLinkScrambleTables& t) { t.CharacterSet.clear(); }},
        {"set too long", [](TKLinkScrambleTables& t) { t.CharacterSet += QString(40, u'\u0400'); }},
        {"duplicate character", [](TKLinkScrambleTables& t) { t.CharacterSet += u'A'; }},
        {"short code table", [](TKLinkScrambleTables& t) { t.CodeTable.chop(2); }},
        {"duplicate code", [](TKLinkScrambleTables& t) { t.CodeTable.replace(0, 2, t.CodeTable.mid(2, 2)); }},
        {"blank in code", [](TKLinkScrambleTables& t) { t.CodeTable[5] = u' '; }},
        {"prefix length", [](TKLinkScrambleTables& t) { t.Prefix = QStringLiteral("K"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TKLinkScrambleTables broken = good;
        c.Break(broken);
        EXPECT_THROW(SetLinkScrambleTables(broken), EKolvexError);
        EXPECT_EQ(LinkScrambleTables().CodeTable, good.CodeTable);
    }
    TExtMemIniFile ini;
    ini.SetStringsFromString(QStringLiteral("[W]\r\nCharacterSet=0041-x\r\n"));
    EXPECT_THROW(ReadLinkScrambleTables(ini, QStringLiteral("W")), EKolvexError);
    ini.SetStringsFromString(QStringLiteral("[W]\r\nOffset=abc\r\n"));
    EXPECT_THROW(ReadLinkScrambleTables(ini, QStringLiteral("W")), EKolvexError);
    EXPECT_EQ(ScrambleTextWithPrefix(QStringLiteral("Ab1")), QStringLiteral("KSKkc22t"));
}

} // namespace
} // namespace TextScramblers_test
