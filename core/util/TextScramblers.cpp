// STORED FORMAT: the system-password record and the link parameter code. A change needs a
// round-trip test.
#include "core/util/TextScramblers.h"

#include "core/collections/TExtIniFile.h"
#include "core/messages/EKolvexError.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QtCore/QSet>

#include <limits>
#include <stdexcept>

namespace TextScramblers_impl {
namespace {

const QString kRecordPrefix = QStringLiteral("PBKDF2-SHA256");
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
constexpr int kCodeCount = 223;

const QString kPasswordSection = QStringLiteral("System");
const QString kPasswordKey = QStringLiteral("SysPassword");

// Clears the bytes of a password copy before it is released.
struct CleansedBytes {
    QByteArray Bytes;
    ~CleansedBytes()
    {
        if (!Bytes.isEmpty())
            OPENSSL_cleanse(Bytes.data(), size_t(Bytes.size()));
    }
};

QByteArray pbkdf2(const QString& password, const QByteArray& salt, int iterations)
{
    CleansedBytes secret{password.toUtf8()};
    QByteArray hash(kHashBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(secret.Bytes.constData(), int(secret.Bytes.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()), iterations,
                          EVP_sha256(), kHashBytes, reinterpret_cast<unsigned char*>(hash.data()))
        != 1)
        throw EKolvexError::CreateStr(QStringLiteral("The password hash could not be computed."));
    return hash;
}

struct PasswordRecord {
    int Iterations = 0;
    QByteArray Salt;
    QByteArray Hash;
};

bool parseRecord(const QString& text, PasswordRecord& record)
{
    const QStringList parts = text.split(u'$');
    if (parts.size() != 4 || parts.at(0) != kRecordPrefix)
        return false;
    bool ok = false;
    record.Iterations = parts.at(1).toInt(&ok);
    if (!ok || record.Iterations < SystemPasswordMinIterations || record.Iterations > SystemPasswordMaxIterations)
        return false;
    const auto salt = QByteArray::fromBase64Encoding(parts.at(2).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto hash = QByteArray::fromBase64Encoding(parts.at(3).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !hash || salt.decoded.isEmpty() || salt.decoded.size() > 64 || hash.decoded.size() != kHashBytes)
        return false;
    record.Salt = salt.decoded;
    record.Hash = hash.decoded;
    return true;
}

// ---- Link tables ----

// Letters and digits only, 223 distinct pairs.
const char kDefaultCodeTable[] =
    "GXJ4xm8p8xCu0HeNqiV3e4rLRmQAO9bJBRW1ovF66AfHwW7mMTepIwprZyQyBijsiG7eTOMeCQOLw41v"
    "B6fNlt0hRHj6a4ZNXQJNcMLw3QOeE1KEd1sKyPq7HI3bIZ8DRuLIuU6kMpxUMaqy9Tg33JCWN8hW2tUP"
    "hHiniurPs49hzZPOz4TCfyL1fPKoKk7TEi0pZ9quGfKKJ9liyOgm5wcV9lIhfzxNRVNbkbydhkNOLt7O"
    "olPlOkvY0qHP0Zc2gCHyanJI7jFGAO1NnLC0TTvP5TaBIiPjPJTfUwYF2mmIUOEoFXyHxVHuUq1OHmsR"
    "HZzSDE8AG9tWRy37BuY6bonxuXeGc7TXMPXpVikAYe9yk2vG5EInlA9cFgJQPNHdADEIKHhOkqqDJPhJ"
    "oPo5NYQFWv1HQuqXh7tOTNcWM8FvyrLpXEdL6Hkw6Ooavs";

QString charactersOfRanges(const QList<std::pair<char16_t, char16_t>>& ranges)
{
    QString set;
    for (const auto& [first, last] : ranges) {
        for (char32_t c = first; c <= last; ++c)
            set += QChar(char16_t(c));
    }
    return set;
}

TKLinkScrambleTables makeDefaultTables()
{
    TKLinkScrambleTables tables;
    tables.CharacterSet = charactersOfRanges({{0x20, 0x7E}, {0xA0, 0xFF}});
    tables.CodeTable = QString::fromLatin1(kDefaultCodeTable);
    tables.Prefix = QStringLiteral("KS");
    tables.Offset = 61;
    return tables;
}

TKLinkScrambleTables& tablesInUse()
{
    static TKLinkScrambleTables tables = makeDefaultTables();
    return tables;
}

[[noreturn]] void raiseBadTables(const QString& reason)
{
    throw EKolvexError::CreateStrFmt(0, QStringLiteral("The link code tables are invalid: %s."), {reason});
}

void checkTables(const TKLinkScrambleTables& tables)
{
    if (tables.CharacterSet.isEmpty() || tables.CharacterSet.size() > kCodeCount)
        raiseBadTables(QStringLiteral("the character set must hold 1 to 223 characters"));
    if (QSet<QChar>(tables.CharacterSet.cbegin(), tables.CharacterSet.cend()).size() != tables.CharacterSet.size())
        raiseBadTables(QStringLiteral("a character occurs twice in the character set"));
    if (tables.CodeTable.size() != 2 * kCodeCount)
        raiseBadTables(QStringLiteral("the code table must hold 446 characters"));
    QSet<QString> codes;
    for (int n = 0; n < kCodeCount; ++n) {
        const QString code = tables.CodeTable.mid(2 * n, 2);
        for (const QChar c : code) {
            if (c.isSpace() || c.unicode() < 0x21)
                raiseBadTables(QStringLiteral("the code table holds a blank or control character"));
        }
        codes.insert(code);
    }
    if (codes.size() != kCodeCount)
        raiseBadTables(QStringLiteral("a code occurs twice in the code table"));
    if (tables.Prefix.size() != 2)
        raiseBadTables(QStringLiteral("the prefix must have two characters"));
}

// Ranges such as "0020-007E,00A0-00FF"; a single code point stands for itself.
QString parseCharacterRanges(const QString& text)
{
    QList<std::pair<char16_t, char16_t>> ranges;
    const QStringList parts = text.split(u',', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QStringList bounds = part.trimmed().split(u'-');
        bool ok1 = false;
        bool ok2 = bounds.size() == 1;
        const uint first = bounds.value(0).trimmed().toUInt(&ok1, 16);
        const uint last = bounds.size() == 2 ? bounds.at(1).trimmed().toUInt(&ok2, 16) : first;
        if (!ok1 || !ok2 || bounds.size() > 2 || first > last || last > 0xFFFF || last - first >= kCodeCount)
            raiseBadTables(QStringLiteral("the character ranges \"%1\" cannot be read").arg(text));
        ranges.append({char16_t(first), char16_t(last)});
    }
    return charactersOfRanges(ranges);
}

// The index wrapped into 1..223.
int wrapIndex(qint64 index)
{
    index %= kCodeCount;
    if (index <= 0)
        index += kCodeCount;
    return int(index);
}

} // namespace
} // namespace TextScramblers_impl

QString HashSystemPassword(const QString& password, int iterations)
{
    if (iterations < SystemPasswordMinIterations || iterations > SystemPasswordMaxIterations)
        throw std::invalid_argument("password hash iterations out of range");
    QByteArray salt(TextScramblers_impl::kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), int(salt.size())) != 1)
        throw EKolvexError::CreateStr(QStringLiteral("The password hash could not be computed."));
    const QByteArray hash = TextScramblers_impl::pbkdf2(password, salt, iterations);
    return TextScramblers_impl::kRecordPrefix + u'$' + QString::number(iterations) + u'$'
        + QString::fromLatin1(salt.toBase64()) + u'$' + QString::fromLatin1(hash.toBase64());
}

bool VerifySystemPassword(const QString& storedRecord, const QString& password)
{
    TextScramblers_impl::PasswordRecord record;
    if (!TextScramblers_impl::parseRecord(storedRecord, record))
        return false;
    const QByteArray hash = TextScramblers_impl::pbkdf2(password, record.Salt, record.Iterations);
    return CRYPTO_memcmp(hash.constData(), record.Hash.constData(), size_t(hash.size())) == 0;
}

bool IsSystemPasswordRecord(const QString& text)
{
    TextScramblers_impl::PasswordRecord record;
    return TextScramblers_impl::parseRecord(text, record);
}

void WriteSystemPassword(TKCustomIniFile& ini, const QString& password, int iterations)
{
    if (password.isEmpty())
        ini.DeleteKey(TextScramblers_impl::kPasswordSection, TextScramblers_impl::kPasswordKey);
    else
        ini.WriteString(TextScramblers_impl::kPasswordSection, TextScramblers_impl::kPasswordKey,
                        HashSystemPassword(password, iterations));
}

bool HasSystemPassword(TKCustomIniFile& ini)
{
    return !ini.ReadString(TextScramblers_impl::kPasswordSection, TextScramblers_impl::kPasswordKey, QString())
                .isEmpty();
}

bool CheckSystemPassword(TKCustomIniFile& ini, const QString& password)
{
    return VerifySystemPassword(
        ini.ReadString(TextScramblers_impl::kPasswordSection, TextScramblers_impl::kPasswordKey, QString()),
        password);
}

bool IsScrambleAlphabetText(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9')))
            return false;
    }
    return true;
}

const TKLinkScrambleTables& DefaultLinkScrambleTables()
{
    static const TKLinkScrambleTables tables = TextScramblers_impl::makeDefaultTables();
    return tables;
}

const TKLinkScrambleTables& LinkScrambleTables()
{
    return TextScramblers_impl::tablesInUse();
}

void SetLinkScrambleTables(const TKLinkScrambleTables& tables)
{
    TextScramblers_impl::checkTables(tables);
    TextScramblers_impl::tablesInUse() = tables;
}

void ResetLinkScrambleTables()
{
    TextScramblers_impl::tablesInUse() = DefaultLinkScrambleTables();
}

void ReadLinkScrambleTables(TKCustomIniFile& ini, const QString& section)
{
    const TKLinkScrambleTables& defaults = DefaultLinkScrambleTables();
    TKLinkScrambleTables tables = defaults;
    const QString ranges = ini.ReadString(section, QStringLiteral("CharacterSet"), QString());
    if (!ranges.isEmpty())
        tables.CharacterSet = TextScramblers_impl::parseCharacterRanges(ranges);
    tables.CodeTable = ini.ReadString(section, QStringLiteral("CodeTable"), defaults.CodeTable);
    tables.Prefix = ini.ReadString(section, QStringLiteral("Prefix"), defaults.Prefix);
    if (ini.ValueExists(section, QStringLiteral("Offset"))) {
        constexpr qint32 invalid = std::numeric_limits<qint32>::min();
        tables.Offset = ini.ReadInteger(section, QStringLiteral("Offset"), invalid);
        if (tables.Offset == invalid)
            TextScramblers_impl::raiseBadTables(QStringLiteral("the offset is not an integer"));
    }
    SetLinkScrambleTables(tables);
}

QString ScrambleTextWithPrefix(const QString& text)
{
    const TKLinkScrambleTables& tables = LinkScrambleTables();
    QString result = tables.Prefix;
    result.reserve(tables.Prefix.size() + 2 * text.size());
    for (const QChar c : text) {
        const qsizetype position = tables.CharacterSet.indexOf(c) + 1;
        if (position == 0)
            throw EKolvexError::CreateStr(QStringLiteral("The text holds a character that cannot be coded."));
        const int index = TextScramblers_impl::wrapIndex(qint64(tables.Offset) + position);
        result += QStringView(tables.CodeTable).sliced(2 * (index - 1), 2);
    }
    return result;
}
