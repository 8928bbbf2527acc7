#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <functional>

// The program's one ordered list of start-up steps.
//
// Every library plugs its start and stop in here with one registration call of its own
// (RegisterXxxStartupSteps), made by the program before the list runs; the positions, not the
// order of the calls, fix the order. Start runs the positions in the order below; Stop runs the
// started steps in reverse. The configuration registers its own steps (RegisterConfigStartupSteps):
// the class registries, the configuration object, the unit start routines, the root objects and
// the system files, the last three through the operations of config/TK_KolvexStartup.h.
//
// Inside those three operations the subsystems above the configuration fill fixed slots (the
// Set...Slot calls below). An unfilled slot does nothing; the operation keeps its place, so a
// subsystem that lands later only registers its slot.
//
//     void RegisterDictionaryStartupSteps(TKStartupSteps& steps)
//     {
//         steps.Register(kstp_Classes, "dictionary classes", &RegisterDictionaryClasses);
//         steps.SetSystemFileSlot(ksfs_DictionaryRegistration, {&LoadDictionaryRegistration,
//                                 &FreeDictionaryRegistration});
//     }

// Positions of the list, in start order.
enum TKStartupPosition : quint8 {
    kstp_Classes,        // class registries and RegisterStreamClasses, then each library's classes
    kstp_Resources,      // string resources and the user language
    kstp_Services,       // libraries install their implementations of stand-in interfaces
    kstp_Configuration,  // the configuration object reads the main ini file and the command line
    kstp_UnitStart,      // RunUnitStartRoutines
    kstp_RootObjects,    // CreateApplicationObjects; stop: FreeApplicationObjects
    kstp_UserInterface,  // the user-interface start, frame classes, each widget library's start
    kstp_SystemFiles,    // LoadSystemFiles at first activation of the main window; stop: FreeSystemObjects
};
constexpr int kStartupPositionCount = kstp_SystemFiles + 1;

// Order inside a position: lower ranks first, equal ranks in registration order.
enum TKStartupRank : qint16 {
    kstr_First = 0,      // what a position opens with (the class registries, the user-interface start)
    kstr_Library = 100,  // the libraries' steps
    kstr_Last = 200,     // what needs every library's step of its position before it
};

using TKStartupProc = std::function<void()>;
// A slot step that reads from the system library folder (the folder ends with a delimiter).
using TKStartupLoadProc = std::function<void(const QString& Folder)>;

// Slots of the unit start routines (RunUnitStartRoutines), at their places among the stream
// type registrations of the collections, the previous version and the database layer.
enum TKUnitStartSlot : quint8 {
    kuss_DocumentTreeClasses,  // stream types of the document archive's document tree
    kuss_PictureClasses,       // metafile 1560 and JPEG picture 1561 (default: the core's readers)
};
constexpr int kUnitStartSlotCount = kuss_PictureClasses + 1;

// Slots of the root objects. CreateApplicationObjects creates in this order, with the structure
// definition, the system structures and the temporary-file list of the configuration at their
// places; FreeApplicationObjects frees in the same order.
enum TKRootObjectSlot : quint8 {
    kros_ApplicationObject,   // first
    kros_TranslationTypes,    // after the system structures
    kros_HTTPClient,          // after the temporary-file list
    kros_MeasurementUnits,
    kros_MapHelper,
    kros_QuickViewLayouts,    // the quick-view layout loader state
    kros_Palettes,            // standard colour, pen-style and brush-style palettes
};
constexpr int kRootObjectSlotCount = kros_Palettes + 1;

struct TKRootObjectProcs {
    TKStartupProc Create;
    TKStartupProc Free;
};

// Slots of the system files. LoadSystemFiles runs them at their steps between the configuration's
// own steps (object type definitions, editor dimension, users configuration, import and export
// filters, paper sizes); FreeSystemObjects frees them in its own fixed order. Load raises on a
// failure: the failure stops the loading unless the slot says otherwise.
enum TKSystemFileSlot : quint8 {
    ksfs_DictionaryRegistration,    // step 2: DICREG.SYS, the customer's run-time dictionaries
    ksfs_GroundDescriptionConfigs,  // step 3: ground-description configurations
    ksfs_RussianGrammar,            // step 4: the Russian grammar rules of the dictionaries
    ksfs_InputMaskRegistration,     // step 5: MSKREG.SYS
    ksfs_MeasurementDescription,    // step 7: the system measurement description
    ksfs_MesValueExtensions,        // step 8: a failure calls Free and loading goes on
    ksfs_GraphicRegistries,         // step 9: symbol and sign registries, DXF colours, user palettes
    ksfs_SystemQueries,             // step 11
    ksfs_FoundationAnalysisConfig,  // step 12
    ksfs_GrainSizeConfig,           // step 13
    ksfs_DataSeqImportFilters,      // step 14: SONIFLTR.SYS; missing or failing: Defaults, no message
    ksfs_LayerQueries,              // step 16: syntax classes from the object type definitions
    ksfs_ReportPlugins,             // step 16: read from the main ini file, a failure is ignored
};
constexpr int kSystemFileSlotCount = ksfs_ReportPlugins + 1;

struct TKSystemFileProcs {
    TKStartupLoadProc Load;
    TKStartupProc Free;
    // Only for ksfs_DataSeqImportFilters: resets the properties and sets up the default filters.
    TKStartupProc Defaults = {};
};

struct TKStartupStep {
    TKStartupPosition Position = kstp_Classes;
    qint16 Rank = kstr_Library;
    QString Name;
    TKStartupProc Start;
    TKStartupProc Stop;
};

class TKStartupSteps {
public:
    TKStartupSteps() = default;
    TKStartupSteps(const TKStartupSteps&) = delete;
    TKStartupSteps& operator=(const TKStartupSteps&) = delete;

    // Adds a step; Start or Stop may be empty. Registering while the list runs raises a program
    // error naming the step.
    void Register(TKStartupPosition Position, const QString& Name, TKStartupProc Start,
                  TKStartupProc Stop = {}, qint16 Rank = kstr_Library);

    // Runs, in order, every step of the positions up to and including Last that has not run
    // yet. A failing step propagates; the steps before it stay started, so Stop undoes them.
    void Start(TKStartupPosition Last = kstp_SystemFiles);
    // Stops, in reverse order, every started step of the positions from First on. A failing stop
    // does not keep the others from running; the first failure propagates afterwards.
    void Stop(TKStartupPosition First = kstp_Classes);
    // True when every step of the position has run (and none has been stopped since).
    bool Started(TKStartupPosition Position) const;

    // Passed to LoadSystemFiles by the kstp_SystemFiles step: the main window sets it when a
    // window is visible, so that pending events are processed between the steps.
    void SetProcessMessages(bool Value) { FProcessMessages = Value; }
    bool ProcessMessages() const { return FProcessMessages; }

    // The steps in start order.
    QList<const TKStartupStep*> Steps() const;
    QStringList StepNames() const;

    // ---- Slots of the configuration's start-up operations ----
    // The operations read the slots of KolvexStartupSteps(), the list the program (or a test's
    // TKStartupStepsScope) registers with. Filling a slot a second time replaces the earlier
    // procedures.
    void SetUnitStartSlot(TKUnitStartSlot Slot, TKStartupProc Register);
    const TKStartupProc& UnitStartSlot(TKUnitStartSlot Slot) const;
    void SetRootObjectSlot(TKRootObjectSlot Slot, TKRootObjectProcs Procs);
    const TKRootObjectProcs& RootObjectSlot(TKRootObjectSlot Slot) const;
    void SetSystemFileSlot(TKSystemFileSlot Slot, TKSystemFileProcs Procs);
    const TKSystemFileProcs& SystemFileSlot(TKSystemFileSlot Slot) const;

private:
    QList<TKStartupStep> FSteps;   // in start order (kept sorted by position and rank)
    QList<bool> FStarted;          // per step
    bool FRunning = false;
    bool FProcessMessages = false;
    std::array<TKStartupProc, kUnitStartSlotCount> FUnitStartSlots;
    std::array<TKRootObjectProcs, kRootObjectSlotCount> FRootObjectSlots;
    std::array<TKSystemFileProcs, kSystemFileSlotCount> FSystemFileSlots;
};

// The program's list. Tests replace it for a scope with TKStartupStepsScope.
TKStartupSteps& KolvexStartupSteps();

// Installs a fresh list for its lifetime and restores the previous one.
class TKStartupStepsScope {
public:
    TKStartupStepsScope();
    ~TKStartupStepsScope();
    TKStartupStepsScope(const TKStartupStepsScope&) = delete;
    TKStartupStepsScope& operator=(const TKStartupStepsScope&) = delete;
    TKStartupSteps& Steps() { return FSteps; }

private:
    TKStartupSteps FSteps;
    TKStartupSteps* FPrevious;
};

// The configuration's own steps: at kstp_Classes (first) the stream and class registries and
// RegisterStreamClasses, then the classes of the configuration; at kstp_Configuration the
// configuration object (ConfigFolder as for CreateProgramConfig); kstp_UnitStart,
// kstp_RootObjects and kstp_SystemFiles with the operations of config/TK_KolvexStartup.h; the
// HTTP client fills its root-object slot.
void RegisterConfigStartupSteps(TKStartupSteps& Steps, const QString& ConfigFolder = QString());
