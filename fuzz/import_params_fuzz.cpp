// Feeds arbitrary text to the set-up of a measurement import from a parameter text, without a
// database: the sections are read into the import definition, which must then save and load as a
// class stream, the saved import configuration. The password of [Params] never reaches the definition.
#include "config/ClassIDRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/util/TextFiles.h"
#include "measurements/data/TK_KMesImport.h"
#include "measurements/data/TK_KMesImportDataSource.h"
#include "measurements/data/TK_KMesImportMesPointLink.h"
#include "measurements/data/TK_KMesImportOptions.h"
#include "measurements/data/TK_KMesImportParameterLink.h"
#include "measurements/data/TK_KMesImportRecordInfo.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QRegularExpression>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace import_params_fuzz {
namespace {

void check(bool condition, int line)
{
    if (!condition) {
        std::fprintf(stderr, "check failed at line %d\n", line);
        std::abort();
    }
}
#define CHECK(condition) check((condition), __LINE__)

} // namespace
} // namespace import_params_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitKolvexClassRegistry();
    RegisterStreamClasses();
    if (!GetKolvexClass(KMesImportClassID)) {
        RegisterKMesImportDataSourceClasses();
        RegisterKMesImportOptionsClasses();
        RegisterKMesImportMesPointLinkClasses();
        RegisterKMesImportParameterLinkClasses();
        RegisterKMesImportClasses();
        RegisterKMesImportRecordInfoClasses();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace import_params_fuzz;
    if (size > 4096)
        return 0;
    QString text = DecodeTextFileBytes(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    // Without a configured database list a named database is only reported.
    text.replace(QRegularExpression(QStringLiteral("(?im)^\\s*Database\\s*=")), QStringLiteral("NoDatabase="));
    TKOwned<TKClass_KMesImport> import = TK_Kolvex::CreateRoot<TKClass_KMesImport>();
    TPJO_Database* database = nullptr;
    QStringList errors;
    const bool ok = import->InitializeFromParams(database, text, errors);
    CHECK(ok == errors.isEmpty());
    CHECK(database == nullptr);
    CHECK(!errors.isEmpty());   // no database
    // The saved configuration (class stream) reads back with its links.
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    import->SaveKolvexClassToStream(&buffer);
    buffer.seek(0);
    TKOwned<TKClass_KMesImport> loaded = TK_Kolvex::CreateRoot<TKClass_KMesImport>();
    loaded->LoadKolvexClassFromStream(&buffer);
    CHECK(loaded->GetMesPointLink()->LinkField() == import->GetMesPointLink()->LinkField());
    CHECK(loaded->GetMesPointLink()->GetLinkItems() == import->GetMesPointLink()->GetLinkItems());
    CHECK(loaded->GetParameterLink()->GetLinkItems().size() == import->GetParameterLink()->GetLinkItems().size());
    return 0;
}
