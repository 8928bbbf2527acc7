// Feeds arbitrary bytes to the loader of the object type definitions file (LTPDEF.SYS). The
// first byte chooses the header: 0 the bytes as they are, 1 a header of the current version
// (2.0) in front, 2 a header of the previous major version (1.x) in front. EKolvexError and the
// stream errors are the only allowed failures, and the text mode is back afterwards. Definitions
// that load are looked up, checked against their prototypes, saved and loaded again; from the
// second load on a saved file loads to the same bytes.
#include "config/ClassIDRegistry.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "fuzz/support/ClassFileFuzz.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <typeinfo>

namespace object_type_definitions_fuzz {
namespace {

constexpr const char* kTarget = "object type definitions";

QByteArray header(quint8 major, quint8 minor)
{
    return ClassFileHeader(OldStreamID_ObjectTypeDefinitions, QByteArrayLiteral("Kolvex20-LTPDEF"), major, minor);
}

void exercise(TKClass_ObjectTypeDefinitions& definitions)
{
    TStringList list;
    definitions.GetAllInvTypes(list);
    QString name;
    definitions.CheckAllFldCnt(name);
    definitions.CheckInvTypes(name);
    definitions.SearchReservedWords(list);
    definitions.ObjectLinkType();
    const TKClass_TableStructures* structures = definitions.GetTableStructures();
    for (qsizetype i = 0; i < structures->Count(); ++i) {
        if (const TKClass_TableStructure* structure = structures->GetTableStructure(i)) {
            definitions.GetRegisterType(structure->Description()->Tab_InvestigationType());
            definitions.NeedStructure(structure->Description()->Tab_Desc());
        }
    }
    for (qsizetype t = 0; t < definitions.ObjectTypeCount(); ++t) {
        const QString type = definitions.ObjectTypeEntry(t).Descriptor;
        definitions.TableStructureByType(1, true, -1, type);
        definitions.TableStructureByDescriptorExt(QStringLiteral("SV_V01"), type);
        definitions.FindMaskLanguage(type);
        definitions.ObjectTypeHasNoDeleteRecordFlags(type);
    }
    try {
        definitions.CheckObjectTypeStructures();
    } catch (const EKolvexError&) {
    }
}

void run(const QByteArray& bytes)
{
    TKOwned<TKClass_ObjectTypeDefinitions> definitions;
    try {
        definitions = LoadedClassFile<TKClass_ObjectTypeDefinitions>(bytes);
    } catch (const EKolvexError&) {
        return;
    } catch (const EStreamError&) {
        return;
    }
    exercise(*definitions);
    // What loaded saves and loads again; the run-time variables settle with the second load.
    const QByteArray first = SavedClassFile(*definitions);
    TKOwned<TKClass_ObjectTypeDefinitions> second = LoadedClassFile<TKClass_ObjectTypeDefinitions>(first);
    const QByteArray secondBytes = SavedClassFile(*second);
    if (SavedClassFile(*LoadedClassFile<TKClass_ObjectTypeDefinitions>(secondBytes)) != secondBytes)
        ClassFileFuzzFail(kTarget, "a saved file does not load to the same bytes");
}

} // namespace
} // namespace object_type_definitions_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitStreamClassRegistry();
    RegisterCollStreamClasses();
    RegisterOldLocTypeClasses();
    InitKolvexClassRegistry();
    RegisterStreamClasses();
    LoadStringResources();
    CreateSystemStructures();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace object_type_definitions_fuzz;
    const auto header = [](quint8 selector) {
        if (selector % 3 == 1)
            return object_type_definitions_fuzz::header(2, 0);
        return selector % 3 == 2 ? object_type_definitions_fuzz::header(1, selector / 3) : QByteArray();
    };
    return RunClassFileFuzzInput(kTarget, data, size, header, &run);
}
