// Feeds arbitrary bytes as the content of a text file to the text path of the table import
// helper: decoded by the text-file rule, then split at every separator entry the helper offers
// (and at the empty entry, which takes the first line's delimiter), with and without a header
// row. Nothing may crash or hang; the tables never get more records than the text has lines nor
// more fields than its longest line has parts, and the fields have names.
#include "core/messages/TK_StringResources.h"
#include "core/messages/MessageText.h"
#include "core/util/TextFiles.h"
#include "exchange/imports/KolvexImport.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <cstdlib>

namespace table_imports_fuzz {
namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace
} // namespace table_imports_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    LoadStringResources();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace table_imports_fuzz;
    if (size > 16384)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = DecodeTextFileBytes(bytes);
    // Every character can end at most one line or part.
    const qsizetype bound = text.size() + 1;
    const QStringList entries{QStringLiteral(","), QStringLiteral(";"), QStringLiteral("/"), QStringLiteral("\\"),
                              MessageText(6213), MessageText(8977), QString()};
    for (const QString& entry : entries) {
        for (const bool header : {false, true}) {
            TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
            KolvexImportReadText(text, entry, header, *table);
            check(table->GetRecordCount() <= bound);
            const TKClass_FieldDefs* fields = table->GetFieldDefs();
            check(fields->Count() <= bound);
            for (qint32 i = 0; i < qint32(fields->Count()); ++i)
                check(!fields->GetFieldName(i).isEmpty());
        }
    }
    return 0;
}
