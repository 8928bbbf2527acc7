// Feeds arbitrary bytes to the loader of a project object's class stream ("Kolvex20-LOCOBJ"). The
// first byte chooses the header: 0 the bytes as they are, 1 a header of the current version
// (1.1) in front, 2 a header of the previous major version (0.x) in front. EKolvexError and the
// stream errors are the only allowed failures, and the text mode is back afterwards. An object
// that loads is looked at through its table, general-data and identifier operations, saved and
// loaded again; from the second load on a saved object loads to the same bytes.
#include "config/ClassIDRegistry.h"
#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_Tables.h"
#include "fuzz/support/ClassFileFuzz.h"

#include <cstdint>
#include <exception>
#include <typeinfo>

namespace project_objects_fuzz {
namespace {

constexpr const char* kTarget = "project objects";

QByteArray header(quint8 major, quint8 minor)
{
    return ClassFileHeader(OldStreamID_ProjectObject, QByteArrayLiteral("Kolvex20-LOCOBJ"), major, minor);
}

void exercise(TKClass_KolvexObject& object)
{
    const TKClass_Tables* tables = object.GetDataTables();
    for (qsizetype i = 0; i < tables->Count(); ++i) {
        if (const TKClass_Table* table = tables->Table(i)) {
            const QString descriptor = table->GetDescriptor();
            object.TABLES_FindTable(descriptor);
            object.TABLES_GetRecord(descriptor, 0, 0);
            object.TABLES_FindTableByType(table->GetTableType());
        }
    }
    object.GENDATA_GetLongName();
    object.GENDATA_GetX();
    object.GENDATA_WasChanged();
    TStringList list;
    object.INVID_GetInvIDList(2, list);
    object.INVID_PrepareINVIDs(9, list);
    object.INVID_GetLocationINVID();
    object.TABLES_CalculateUpdated();
    object.TABLES_RemoveEmptyTables();
}

void run(const QByteArray& bytes)
{
    TKOwned<TKClass_KolvexObject> object;
    try {
        object = LoadedClassFile<TKClass_KolvexObject>(bytes);
    } catch (const EKolvexError&) {
        return;
    } catch (const EStreamError&) {
        return;
    }
    exercise(*object);
    const QByteArray first = SavedClassFile(*object);
    TKOwned<TKClass_KolvexObject> second = LoadedClassFile<TKClass_KolvexObject>(first);
    const QByteArray secondBytes = SavedClassFile(*second);
    if (SavedClassFile(*LoadedClassFile<TKClass_KolvexObject>(secondBytes)) != secondBytes)
        ClassFileFuzzFail(kTarget, "a saved object does not load to the same bytes");
}

} // namespace
} // namespace project_objects_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitStreamClassRegistry();
    RegisterCollStreamClasses();
    RegisterOldLocTypeClasses();
    RegisterOldListClasses();
    InitKolvexClassRegistry();
    RegisterStreamClasses();
    RegisterKolvexObjectClasses();
    LoadStringResources();
    CreateSystemStructures();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace project_objects_fuzz;
    const auto header = [](quint8 selector) {
        if (selector % 3 == 1)
            return project_objects_fuzz::header(1, 1);
        return selector % 3 == 2 ? project_objects_fuzz::header(0, selector / 3) : QByteArray();
    };
    return RunClassFileFuzzInput(kTarget, data, size, header, &run);
}
