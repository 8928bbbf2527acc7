// Feeds arbitrary bytes to the loader of the foundation-analysis link configuration
// (PendraConfig.set). The first byte chooses the header: 0 the bytes as they are, 1 a header of
// the current version (3.0) in front, 2 a header of version 2 (8-bit texts) in front.
// EKolvexError and the stream errors are the only allowed failures, and the text mode is back
// afterwards. A configuration that loads is looked through, saved and loaded again; a saved file
// loads to the same bytes.
#include "config/ClassIDRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "dictionaries/DictionaryClasses.h"
#include "foundation/FoundationStart.h"
#include "foundation/TK_Pendra_Analyse.h"
#include "foundation/TK_Pendra_Analyse_Models.h"
#include "foundation/TK_Pendra_Analyses.h"
#include "foundation/TK_Pendra_Config.h"
#include "foundation/TK_Pendra_FoundationClasses.h"
#include "foundation/TK_Pendra_UnitConfig.h"
#include "foundation/TK_Pendra_UnitSystems.h"
#include "fuzz/support/ClassFileFuzz.h"

#include <cstdint>

namespace pendra_config_fuzz {
namespace {

constexpr const char* kTarget = "pendra configuration";

QByteArray header(quint8 major, quint8 minor)
{
    return ClassFileHeader(0, QByteArrayLiteral("KOLVEX-PENDRACONFIG"), major, minor);
}

void exercise(TKClass_Pendra_Config& config)
{
    config.ProcessClass(TK_KolvexClass::Of<TK_Kolvex>(), [](TK_Kolvex* object) { object->UserClassName(); });
    const TKClass_Pendra_UnitSystems* systems = config.Pendra_UnitConfig()->PendraUnitSystems();
    for (qint32 purpose = 0; purpose <= 4; ++purpose) {
        TStringList items;
        systems->SetupSelectionCB(items, config.DefaultUnitSystemGUID(), purpose);
    }
    const TKClass_Pendra_Analyses* analyses = config.Pendra_Analyses();
    for (qsizetype i = 0; i < analyses->Count(); ++i) {
        const TKClass_Pendra_Analyse* analyse = analyses->Analyse(i);
        if (!analyse)
            continue;
        analyse->FinalExecuteApplication();
        QString guid;
        QString name;
        analyses->IsDependedAnalysis(analyse->GUID(), guid, name);
        if (const TKClass_Pendra_Analyse_Models* models = analyse->Models()) {
            models->GetFirstFoundationClassGUID();
            TStringList behaviours;
            models->AddBehaviours(behaviours);
        }
    }
    TStringList types;
    config.Pendra_FoundationClasses()->GetFoundationTypesList(types);
}

void run(const QByteArray& bytes)
{
    TKOwned<TKClass_Pendra_Config> config;
    try {
        config = LoadedClassFile<TKClass_Pendra_Config>(bytes);
    } catch (const EKolvexError&) {
        return;
    } catch (const EStreamError&) {
        return;
    }
    exercise(*config);
    const QByteArray first = SavedClassFile(*config);
    TKOwned<TKClass_Pendra_Config> second = LoadedClassFile<TKClass_Pendra_Config>(first);
    if (!second->Compare_ClassIdenticalWith(config.get()))
        ClassFileFuzzFail(kTarget, "a saved configuration loads as another one");
    if (SavedClassFile(*second) != first)
        ClassFileFuzzFail(kTarget, "a saved file does not load to the same bytes");
}

} // namespace
} // namespace pendra_config_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitStreamClassRegistry();
    InitKolvexClassRegistry();
    RegisterStreamClasses();
    RegisterDictionaryClasses();
    RegisterFoundationClasses();
    LoadStringResources();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace pendra_config_fuzz;
    const auto header = [](quint8 selector) {
        if (selector % 3 == 1)
            return pendra_config_fuzz::header(3, 0);
        return selector % 3 == 2 ? pendra_config_fuzz::header(2, 0) : QByteArray();
    };
    return RunClassFileFuzzInput(kTarget, data, size, header, &run);
}
