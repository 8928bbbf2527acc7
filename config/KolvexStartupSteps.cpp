/*
 * Holds the start-up steps sorted by position and rank, beside a parallel list of flags telling
 * which have run. Start walks forward and sets a flag after each success; Stop walks backward and
 * clears the flags, so just the steps that completed are undone. The slots are plain storage
 * beside the list: procedures are put in and fetched here but not run. Callers reach the current
 * list through one accessor, which a scope object can redirect for its lifetime.
 */
#include "config/KolvexStartupSteps.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexStartup.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Stream.h"

#include <algorithm>
#include <exception>

namespace {

TKStartupSteps& builtInSteps()
{
    // Built on the first call, so it exists for a caller that runs during static initialization
    // too.
    static TKStartupSteps steps;
    return steps;
}

// Null selects the built-in list; the scope class sets and restores it.
TKStartupSteps* gInstalled = nullptr;

} // namespace

void TKStartupSteps::Register(TKStartupPosition Position, const QString& Name, TKStartupProc Start,
                              TKStartupProc Stop, qint16 Rank)
{
    // Start and Stop hold an index and a reference into FSteps while a step runs; an insertion
    // then would shift the entries and leave the reference dangling.
    if (FRunning)
        throw EKolvexError::CreateStr(QStringLiteral("The start-up step \"%1\" was registered while the list ran.").arg(Name));
    TKStartupStep step;
    step.Position = Position;
    step.Rank = Rank;
    step.Name = Name;
    step.Start = std::move(Start);
    step.Stop = std::move(Stop);
    // After every step of a lower or equal (position, rank): equal keys keep registration order.
    const auto at = std::upper_bound(FSteps.begin(), FSteps.end(), step, [](const TKStartupStep& a, const TKStartupStep& b) {
        // Rank counts just between equal positions. With ranks 0, 100, 100 in one position, a new
        // rank 100 goes after all three and a new rank 0 goes second.
        return a.Position != b.Position ? a.Position < b.Position : a.Rank < b.Rank;
    });
    // Taken before the insertion, which invalidates the iterator. Both lists get their entry at
    // the same index, or the flags would belong to the wrong steps.
    const qsizetype index = at - FSteps.begin();
    FSteps.insert(index, std::move(step));
    // A step added after its position has run is therefore picked up by the next Start.
    FStarted.insert(index, false);
}

void TKStartupSteps::Start(TKStartupPosition Last)
{
    // Resets the flag even when a step throws; otherwise each later Register would be refused.
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(FRunning);
    for (qsizetype i = 0; i < FSteps.size(); ++i) {
        const TKStartupStep& step = FSteps.at(i);
        if (step.Position > Last)
            break;
        if (FStarted.at(i))
            continue;
        if (step.Start)
            step.Start();
        // Reached only when the step did not throw: a failed step is not stopped later and is
        // tried again by the next Start. A step without a start procedure is marked as well, so
        // that its stop still runs.
        FStarted[i] = true;
    }
}

void TKStartupSteps::Stop(TKStartupPosition First)
{
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(FRunning);
    // A failing stop does not keep the others from running; the first failure is raised at the end.
    std::exception_ptr failure;
    for (qsizetype i = FSteps.size() - 1; i >= 0; --i) {
        const TKStartupStep& step = FSteps.at(i);
        if (step.Position < First)
            break;
        if (!FStarted.at(i))
            continue;
        // Cleared before the call, so a step whose stop throws is not stopped a second time.
        FStarted[i] = false;
        if (!step.Stop)
            continue;
        try {
            step.Stop();
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

bool TKStartupSteps::Started(TKStartupPosition Position) const
{
    bool any = false;
    for (qsizetype i = 0; i < FSteps.size(); ++i) {
        if (FSteps.at(i).Position != Position)
            continue;
        if (!FStarted.at(i))
            return false;
        any = true;
    }
    // A position without any steps answers false, not true.
    return any;
}

QList<const TKStartupStep*> TKStartupSteps::Steps() const
{
    // The pointers lead into FSteps and hold only until the next Register.
    QList<const TKStartupStep*> result;
    result.reserve(FSteps.size());
    for (const TKStartupStep& step : FSteps)
        result.append(&step);
    return result;
}

QStringList TKStartupSteps::StepNames() const
{
    QStringList result;
    for (const TKStartupStep& step : FSteps)
        result.append(step.Name);
    return result;
}

void TKStartupSteps::SetUnitStartSlot(TKUnitStartSlot Slot, TKStartupProc Register)
{
    FUnitStartSlots.at(Slot) = std::move(Register);
}

const TKStartupProc& TKStartupSteps::UnitStartSlot(TKUnitStartSlot Slot) const
{
    // An unfilled slot yields an empty function; calling that throws std::bad_function_call, so
    // test it first.
    return FUnitStartSlots.at(Slot);
}

void TKStartupSteps::SetRootObjectSlot(TKRootObjectSlot Slot, TKRootObjectProcs Procs)
{
    FRootObjectSlots.at(Slot) = std::move(Procs);
}

const TKRootObjectProcs& TKStartupSteps::RootObjectSlot(TKRootObjectSlot Slot) const
{
    return FRootObjectSlots.at(Slot);
}

void TKStartupSteps::SetSystemFileSlot(TKSystemFileSlot Slot, TKSystemFileProcs Procs)
{
    FSystemFileSlots.at(Slot) = std::move(Procs);
}

const TKSystemFileProcs& TKStartupSteps::SystemFileSlot(TKSystemFileSlot Slot) const
{
    return FSystemFileSlots.at(Slot);
}

TKStartupSteps& KolvexStartupSteps()
{
    return gInstalled ? *gInstalled : builtInSteps();
}

TKStartupStepsScope::TKStartupStepsScope()
    : FPrevious(gInstalled)
{
    // FPrevious has already saved the old pointer. Nested scopes must end in reverse order, or a
    // pointer to a destroyed list would be restored.
    gInstalled = &FSteps;
}

TKStartupStepsScope::~TKStartupStepsScope()
{
    gInstalled = FPrevious;
}

void RegisterConfigStartupSteps(TKStartupSteps& Steps, const QString& ConfigFolder)
{
    Steps.Register(kstp_Classes, QStringLiteral("class registries"), [] {
        InitStreamClassRegistry();
        InitKolvexClassRegistry();
        RegisterStreamClasses();
    }, [] {
        FreeKolvexClassRegistry();
        FreeStreamClassRegistry();
    }, kstr_First);
    // Takes the default library rank, so a step registered with a lower rank at this position runs
    // before it.
    Steps.Register(kstp_Services, QStringLiteral("object type services"), &InstallObjectTypeServices,
                   &UninstallObjectTypeServices);
    // The folder is captured by value because the step runs after this function has returned.
    Steps.Register(kstp_Configuration, QStringLiteral("program configuration"),
                   [ConfigFolder] { CreateProgramConfig(ConfigFolder); }, &FreeProgramConfig, kstr_First);
    Steps.Register(kstp_UnitStart, QStringLiteral("unit start routines"), &RunUnitStartRoutines, {}, kstr_First);
    Steps.Register(kstp_RootObjects, QStringLiteral("application objects"), &CreateApplicationObjects,
                   &FreeApplicationObjects, kstr_First);
    // The list is captured by reference so that ProcessMessages is read when the step runs, not at
    // registration. The step is stored in that same list, so the reference lives long enough.
    Steps.Register(kstp_SystemFiles, QStringLiteral("system files"),
                   [&Steps] {
                       // A failed loading ends the program: what was loaded is freed here, since
                       // the step does not count as started.
                       try {
                           LoadSystemFiles(Steps.ProcessMessages());
                       } catch (...) {
                           FreeSystemObjects();
                           throw;
                       }
                   },
                   &FreeSystemObjects, kstr_First);
}
