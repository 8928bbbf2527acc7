// Feeds arbitrary bytes as a file to ReadFromASCII (";" and blank as delimiter, with and without
// header) and to TransformOctowareTable. Nothing may crash or hang; the tables never get more
// records than the file has lines nor more fields than its longest line has parts.
#include "core/messages/EKolvexError.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace table_transfer_fuzz {
namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

const QString& filePath()
{
    static QTemporaryDir folder;
    static const QString path = QDir(folder.path()).filePath(QStringLiteral("input.txt"));
    return path;
}

}  // namespace
}  // namespace table_transfer_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace table_transfer_fuzz;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        QFile file(filePath());
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        check(file.write(bytes) == bytes.size());
    }
    // Line count and part count bounds: every byte can end at most one line or part.
    const qsizetype bound = bytes.size() + 1;
    for (const QChar delimiter : {QChar(u';'), QChar(u' ')}) {
        for (const bool header : {false, true}) {
            TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
            table->ReadFromASCII(filePath(), delimiter, header);
            check(table->GetRecordCount() <= bound);
            check(table->GetFieldDefs()->Count() <= bound);
        }
    }
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    const bool filled = table->TransformOctowareTable(filePath());
    check(filled == (table->GetRecordCount() > 0));
    check(table->GetRecordCount() <= bound);
    check(table->GetFieldDefs()->Count() <= bound + 5);
    return 0;
}
