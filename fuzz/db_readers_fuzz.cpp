// The readers of the database layer over arbitrary bytes. The first byte chooses:
//   0  the command-object stream reader (TSReader::Get with the command classes registered);
//      a loaded object is written again, read again and must give the same bytes;
//   1  the data-link file reader;
//   2  the connection-string reader on the text (UTF-8): the parts written and read again are
//      the same parts; the login form, the descriptors and the provider test on it;
//   3  the SQL parameter parser on the text: one "?" per parameter, never more than the text.
// Nothing may crash, hang or leak; the stream reader raises only the system's and the stream
// layer's errors.

#include "core/collections/TK_Coll.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_Stream.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/connection/KDO_ConnectionString.h"
#include "db/connection/KDO_Providers.h"
#include "db/connection/KDO_UDLFile.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <cstdlib>

namespace db_readers_fuzz {
namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

class TNoDrivers : public IKDODriverCatalog {
public:
    QStringList QtDrivers() const override { return {QStringLiteral("QSQLITE"), QStringLiteral("QPSQL"), QStringLiteral("QODBC")}; }
    QStringList OdbcDrivers() const override { return {QStringLiteral("FreeTDS"), QStringLiteral("MDBTools")}; }
};

QByteArray written(TSObject* object)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        TSWriter writer(&buffer);
        writer.Put(object);
        writer.Flush();
    }
    return bytes;
}

TSObject* readObject(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TSReader reader(&buffer, 64);
    return reader.Get();
}

// A loaded object carries no password and no record number outside 16 bits, so it writes.
void runStream(const QByteArray& bytes)
{
    TKOwned<TSObject> object;
    try {
        object.reset(readObject(bytes));
    } catch (const EKolvexError&) {
        return;
    } catch (const EStreamError&) {
        return;  // a stream too short for its first type id
    }
    if (!object)
        return;
    const QByteArray first = written(object.get());
    TKOwned<TSObject> again(readObject(first));
    check(again != nullptr);
    check(written(again.get()) == first);
    if (auto* set = ObjectAs<TKDO_DF_ReadCommandSet>(object.get())) {
        for (qsizetype i = 0; i < set->Count() && i < 4; ++i) {
            QString entry;
            set->TestRelation(i, 0, 0, 1, entry);
            try {
                set->CheckUniqueEntries(i, 0, QStringLiteral("T"), QStringLiteral("F"));
            } catch (const EKolvexError&) {
            }
        }
    }
}

void runConnectionString(const QString& text)
{
    const TKDOConnectionParts parts = KDO_ParseConnectionString(text);
    const QString rebuilt = KDO_BuildConnectionString(parts);
    const TKDOConnectionParts back = KDO_ParseConnectionString(rebuilt);
    check(back.Pairs == parts.Pairs);
    check(KDO_BuildConnectionString(back) == rebuilt);
    const QString login = KDO_LoginConnectionString(rebuilt, text.left(8), text.right(8));
    KDO_ParseConnectionString(login);
    check(!KDO_ParseConnectionString(KDO_ConnectionStringWithoutPassword(text)).HasName(TKDOConnectionParts::PasswordName));
    KDO_DescriptorToConnectionString(text, rebuilt);
    KDO_ConnectionStringForFile(text, QStringLiteral(";HDR=NO"));
    KDO_IsFileBasedConnectionString(text);
    parts.ServerDatabase();
    parts.ServerPort();
    KDO_ProviderDriver(parts.Provider(), text);
}

void runParamSQL(const QString& text)
{
    QString lineText;
    const TKDO_ParamCommand command = KDO_ParseParamSQL(text, &lineText);
    check(command.ParamColumns.size() == command.ParamNames.size());
    check(command.CommandText.size() <= text.size());
    check(lineText.size() == text.size());
    check(command.CommandText.count(u'?') >= command.ParamColumns.size());
}

} // namespace
} // namespace db_readers_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitStreamClassRegistry();
    RegisterCollStreamClasses();
    RegisterKDOCommandStreamClasses();
    static db_readers_fuzz::TNoDrivers drivers;
    InstallKDODriverCatalog(&drivers);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace db_readers_fuzz;
    if (size == 0 || size > 65536)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1);
    switch (data[0] % 4) {
    case 0:
        runStream(bytes);
        break;
    case 1: {
        QString connection;
        if (KDO_ParseUDLText(bytes, connection))
            runConnectionString(connection);
        break;
    }
    case 2:
        runConnectionString(QString::fromUtf8(bytes));
        break;
    default:
        runParamSQL(QString::fromUtf8(bytes));
        break;
    }
    return 0;
}
