// Feeds arbitrary bytes to the loader of the update list (builds.kol). The first byte chooses
// the header: 0 the bytes as they are, 1 a header of the current version (2.0) in front, 2 a
// header of version 1 (8-bit texts) in front. EKolvexError and the stream errors are the only
// allowed failures, and the text mode is back afterwards. A list that loads is walked (last
// builds, destinations, the applied check without files) and saves to bytes that load to the
// same bytes.
#include "config/ClassIDRegistry.h"
#include "config/TK_Updates.h"
#include "core/collections/TK_Coll.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "fuzz/support/ClassFileFuzz.h"

#include <cstdint>
#include <exception>
#include <typeinfo>

namespace update_list_fuzz {
namespace {

constexpr const char* kTarget = "update list";

QByteArray header(quint8 major, quint8 minor)
{
    return ClassFileHeader(0, QByteArrayLiteral("KOLVEX-UPDATES"), major, minor);
}

void exercise(TKClass_Updates& updates)
{
    updates.GetLastBuildUpdate();
    for (qsizetype u = 0; u < updates.Count(); ++u) {
        const TKClass_Update* update = updates.Update(u);
        if (!update)
            continue;
        update->GetLastBuildUpdate();
        update->GetLastUpdateByUpdateFile(KolvexUpdaterUpdateFile(), 1);
        const TKClass_BuildUpdates* builds = update->BuildUpdates();
        for (qsizetype b = 0; builds && b < builds->Count(); ++b) {
            const TKClass_BuildUpdate* build = builds->Build(b);
            if (!build)
                continue;
            CompareBuildNr(build->BuildNr(), KolvexOwnBuildNr());
            build->IsEqual(build);
            const TKClass_UpdateActions* actions = build->UpdateActions();
            for (qsizetype a = 0; actions && a < actions->Count(); ++a) {
                const TKClass_UpdateAction* action = actions->Action(a);
                if (!action)
                    continue;
                action->IsProgramFile();
                action->UpdateFileName();
                try {
                    action->GetDestFile();   // no configuration: refused names raise, others are empty
                } catch (const EKolvexError&) {
                }
            }
        }
    }
}

void run(const QByteArray& bytes)
{
    TKOwned<TKClass_Updates> updates;
    try {
        updates = LoadedClassFile<TKClass_Updates>(bytes);
    } catch (const EKolvexError&) {
        return;
    } catch (const EStreamError&) {
        return;
    }
    exercise(*updates);
    const QByteArray first = SavedClassFile(*updates);
    if (SavedClassFile(*LoadedClassFile<TKClass_Updates>(first)) != first)
        ClassFileFuzzFail(kTarget, "a saved list does not load to the same bytes");
}

} // namespace
} // namespace update_list_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitStreamClassRegistry();
    RegisterCollStreamClasses();
    InitKolvexClassRegistry();
    RegisterStreamClasses();
    LoadStringResources();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace update_list_fuzz;
    const auto header = [](quint8 selector) {
        if (selector % 3 == 1)
            return update_list_fuzz::header(2, 0);
        return selector % 3 == 2 ? update_list_fuzz::header(1, 0) : QByteArray();
    };
    return RunClassFileFuzzInput(kTarget, data, size, header, &run);
}
