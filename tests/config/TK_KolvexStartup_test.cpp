/*
 * Exercises program start-up and shutdown: registration of stream classes, creation of root
 * objects, loading of system files, updating of import and export filters, and export of the
 * configuration as a zip. For the start-up order, doubles are put into the step slots and write
 * down their name together with a snapshot of the global objects, so one list of strings proves
 * both the order of calls and what existed at each call. Unit routines must run before application
 * objects are created, and these before system files are loaded; freeing goes the other way. The
 * export tests work on files of their own and inspect the finished archive.
 */
#include "config/TK_KolvexStartup.h"

#include "config/KolvexStartupSteps.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_KolvexUsers.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_PaperSizes.h"
#include "core/collections/KolvexRegistry.h"
#include "core/legacy/KL3_ImportFilters.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_Stream.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/TextFiles.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/config/Config_fixture.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "tests/support/TestEnvironment.h"
#include "ui/forms/files/KolvexFileUtils.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QEvent>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringEncoder>
#include <QtCore/QTemporaryDir>

#include <zip.h>

#include <optional>

namespace {

QString Q(const char* text)
{
    // The literals are taken as UTF-8 because some of them, such as the zip password, hold letters
    // outside ASCII.
    return QString::fromUtf8(text);
}

// The messages of a failure, first to last.
QStringList ErrorLines(const EKolvexError& e)
{
    // The message itself is the first entry, so the list is never empty and last() can be used on
    // it even when the error carries no further lines.
    QStringList lines = {e.Message()};
    lines += e.Errors();
    return lines;
}

// The globals of the start-up as letters: object type definitions, users, import and export
// filters, paper sizes, structure definition, system structures, temporary-file list.
QString Probe()
{
    // Each global has a fixed place and a dot stands for a missing one, so two states can be
    // compared as plain strings. For example \"L...SYT\" means that object type definitions,
    // structure definition, system structures and the temporary-file list exist, while users,
    // filters and paper sizes do not.
    const TKolvexApplicationContext& globals = KolvexApplicationContext();
    QString state;
    state += globals.ObjectTypeDefinitions() ? u'L' : u'.';
    state += globals.UsersConfig() ? u'U' : u'.';
    state += globals.ImportExportFilters() ? u'I' : u'.';
    state += globals.SystemPaperSizes() ? u'P' : u'.';
    state += globals.StructureDefinition() ? u'S' : u'.';
    state += globals.SystemStructures() ? u'Y' : u'.';
    state += TempFileListExists() ? u'T' : u'.';
    return state;
}

// A system library with valid files, doubles in every slot, each recording its call with the
// state of the globals at that moment.
class StartupTest : public KolvexConfigTest {
protected:
    void SetUp() override
    {
        // The order matters: the ini file must name the data folder before the start-up runs, the
        // unit routines come before the application objects, and the doubles go in last, so the
        // creation done here leaves no entries in Calls.
        KolvexConfigTest::SetUp();
        Scope.emplace();
        Create(IniText({{"System", {QStringLiteral("ProgramData=") + Root()}}}));
        SysLib = MakeFolder(QStringLiteral("SYSLIB")) + u'/';
        RunUnitStartRoutines();
        CreateApplicationObjects();
        WriteDefinitions(false);
        ASSERT_TRUE(QFile::copy(TestDataPath(QStringLiteral("legacy/imexfltr_0_1.sys")), SysLib + Q("IMEXFLTR.SYS")));
        InstallDoubles();
    }
    void TearDown() override
    {
        // Both frees run while Scope still holds the doubles, whose free functions write to Calls.
        // The stream text mode and the registry value are put back because single tests change
        // them and they would otherwise carry over into later tests.
        FreeSystemObjects();
        FreeApplicationObjects();
        Scope.reset();
        SetStreamTextMode(3);
        WriteSystemRegistryInteger(Q("ChildWindows\\LOCEDIT"), Q("EditOptions"), Q("EditDimension"), 0);
        KolvexConfigTest::TearDown();
    }

    // LTPDEF.SYS with one table; with broken its third field does not match its prototype.
    void WriteDefinitions(bool broken)
    {
        TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        TKClass_TableStructure* table =
            AddTable(*definitions, Q("LAYERS"), 2, 1u << TKClass_TableDescription::OptDepthNumb);
        // Index 2 is the third field, counted from 0. Renaming it makes the stored table disagree
        // with its prototype, while the file itself stays readable.
        if (broken)
            table->FieldDefs()->GetFieldDef(2)->SetField_Name(Q("LAYER_ID"));
        definitions->SaveUpdates(SysLib);
    }

    // An entry looks like \"dicreg:L...SYT\": the name, a colon and the state at the moment of the
    // call. Calls that free something put a tilde before the name.
    void Record(const QString& name) { Calls.append(name + u':' + Probe()); }
    void InstallDoubles()
    {
        // A file slot takes three functions: load from a folder, free, and set defaults. A root
        // slot takes two, create and free, and gets no folder.
        TKStartupSteps& steps = Scope->Steps();
        const std::pair<TKSystemFileSlot, const char*> files[] = {
            {ksfs_DictionaryRegistration, "dicreg"}, {ksfs_GroundDescriptionConfigs, "ugl"},
            {ksfs_RussianGrammar, "grammar"},        {ksfs_InputMaskRegistration, "mskreg"},
            {ksfs_MeasurementDescription, "mesdesc"}, {ksfs_MesValueExtensions, "mesvalext"},
            {ksfs_GraphicRegistries, "graphics"},    {ksfs_SystemQueries, "sysqueries"},
            {ksfs_FoundationAnalysisConfig, "pendra"}, {ksfs_GrainSizeConfig, "grain"},
            {ksfs_DataSeqImportFilters, "soniflt"},  {ksfs_LayerQueries, "layerqueries"},
            {ksfs_ReportPlugins, "reports"},
        };
        for (const auto& [slot, label] : files) {
            // The name is captured by value because the functions are called long after this pass
            // of the loop has ended.
            const QString name = Q(label);
            steps.SetSystemFileSlot(slot, {[this, name](const QString& folder) {
                                               EXPECT_EQ(folder, SysLib);
                                               // The call is recorded before the possible throw, so
                                               // a load that fails still shows up in Calls and in
                                               // Loads().
                                               Record(name);
                                               if (Failing.contains(name))
                                                   throw EKolvexError::CreateStr(name + Q(" failed"));
                                           },
                                           [this, name] { Record(u'~' + name); },
                                           [this, name] { Record(name + Q(" defaults")); }});
        }
        const std::pair<TKRootObjectSlot, const char*> roots[] = {
            {kros_ApplicationObject, "application"}, {kros_TranslationTypes, "translation"},
            {kros_HTTPClient, "http"},               {kros_MeasurementUnits, "mesunits"},
            {kros_MapHelper, "map"},                 {kros_QuickViewLayouts, "quickview"},
            {kros_Palettes, "palettes"},
        };
        for (const auto& [slot, label] : roots) {
            const QString name = Q(label);
            steps.SetRootObjectSlot(slot, {[this, name] { Record(name); }, [this, name] { Record(u'~' + name); }});
        }
    }
    // The calls of the system-file slots' loads only.
    QStringList Loads() const
    {
        // Defaults count as loads here, since only entries with a tilde are left out. The state is
        // cut off at the colon: \"soniflt defaults:LU..SYT\" becomes \"soniflt defaults\", and
        // \"~mesvalext:L...SYT\" is dropped.
        QStringList result;
        for (const QString& call : Calls) {
            if (!call.startsWith(u'~'))
                result.append(call.section(u':', 0, 0));
        }
        return result;
    }

    // Optional so that SetUp can create it after the base fixture is ready and TearDown can end it
    // before the base fixture is taken down.
    std::optional<TKStartupStepsScope> Scope;
    // Ends with a slash, so file names are appended directly. The file doubles also compare it
    // with the folder they are given.
    QString SysLib;
    QStringList Calls;
    // Names of the file doubles whose load throws. Their free and defaults functions work
    // regardless, which lets a test watch the recovery after a failed load.
    QStringList Failing;
};

// ---------------------------------------------------------------------------------------------
// Unit start routines

TEST(StartupUnitRoutines, EveryStreamTypeIsRegisteredOnceWithTheSlotsAtTheirPlaces)
{
    // The slot looks up one class id from each neighbouring group while it runs. Finding 2120 and
    // 3700 but not yet 1561 fixes its place between the groups, and the single entry in seen shows
    // that it ran once.
    StartTestMessages();
    TKStartupStepsScope scope;
    QStringList seen;
    scope.Steps().SetUnitStartSlot(kuss_DocumentTreeClasses, [&seen] {
        seen.append(Q("tree: data types %1, commands %2, pictures %3")
                        .arg(FindStreamClass(2120) ? 1 : 0)
                        .arg(FindStreamClass(3700) ? 1 : 0)
                        .arg(FindStreamClass(1561) ? 1 : 0));
    });
    RunUnitStartRoutines();
    EXPECT_EQ(seen, QStringList({Q("tree: data types 1, commands 1, pictures 0")}))
        << "the document tree between the previous version's data types and the pictures";
    // A sample of ids from the different groups must be found after the run, including the
    // pictures that were still absent inside the slot.
    for (const qint16 id : {50, 71, 1554, 2006, 2020, 2040, 3700, 3714, 2100, 2134, 1560, 1561, 1600, 1559, 3000, 3627})
        EXPECT_TRUE(FindStreamClass(id)) << id;
    try {
        // Registering the same stream classes again is an error, so the routines may run once per
        // scope. The try block is used instead of EXPECT_THROW because the error number is checked
        // too.
        RunUnitStartRoutines();
        ADD_FAILURE() << "a second run must fail";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 3209);
    }
    StopTestMessages();
}

TEST(StartupUnitRoutines, AFilledPictureSlotReplacesTheCoreReaders)
{
    // Id 1560 is normally registered by the core picture routine. With the slot filled, only the
    // slot's function runs at that place, so 1560 stays unknown, while 1600 comes from a routine
    // further on.
    StartTestMessages();
    TKStartupStepsScope scope;
    int calls = 0;
    scope.Steps().SetUnitStartSlot(kuss_PictureClasses, [&calls] { ++calls; });
    RunUnitStartRoutines();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(FindStreamClass(1560));
    EXPECT_TRUE(FindStreamClass(1600)) << "the routines after the slot still run";
    StopTestMessages();
}

// ---------------------------------------------------------------------------------------------
// Root objects and system files in their orders

TEST_F(StartupTest, RootObjectsAreCreatedAndFreedInTheirOrder)
{
    // SetUp created them before the doubles were in place; once more with the doubles.
    FreeApplicationObjects();
    // Seven dots: freeing the application objects leaves none of the probed globals behind.
    EXPECT_EQ(Probe(), Q("......."));
    Calls.clear();
    CreateApplicationObjects();
    // The changes between neighbouring entries show what is created between the slots. S and Y
    // appear after the application object and before the translation types; T appears before the
    // HTTP client.
    EXPECT_EQ(Calls, QStringList({Q("application:......."), Q("translation:....SY."), Q("http:....SYT"),
                                  Q("mesunits:....SYT"), Q("map:....SYT"), Q("quickview:....SYT"),
                                  Q("palettes:....SYT")}));
    // A temporary file is requested while the list exists, so that freeing the list has a file on
    // disk to delete.
    const QString temp = EFO_GetTempFileName();
    ASSERT_TRUE(QFileInfo::exists(temp));

    Calls.clear();
    FreeApplicationObjects();
    // The slots are freed in the same order as they were created, not in reverse. S and Y are gone
    // by the second entry and T by the third, so the later slots are freed with no probed global
    // left.
    EXPECT_EQ(Calls, QStringList({Q("~application:....SYT"), Q("~translation:......T"), Q("~http:......."),
                                  Q("~mesunits:......."), Q("~map:......."), Q("~quickview:......."),
                                  Q("~palettes:.......")}));
    EXPECT_FALSE(QFileInfo::exists(temp)) << "the listed temporary files are deleted";
    // Puts the objects back as SetUp had left them, for TearDown to free.
    CreateApplicationObjects();
}

TEST_F(StartupTest, SystemFilesLoadInTheirStepsAndAreFreedInTheirOrder)
{
    LoadSystemFiles(false);
    EXPECT_EQ(Calls, QStringList({
                         Q("dicreg:L...SYT"), Q("ugl:L...SYT"), Q("grammar:L...SYT"), Q("mskreg:L...SYT"),
                         Q("mesdesc:L...SYT"), Q("mesvalext:L...SYT"), Q("graphics:L...SYT"),
                         Q("sysqueries:LU..SYT"), Q("pendra:LU..SYT"), Q("grain:LU..SYT"),
                         Q("soniflt defaults:LU..SYT"), Q("layerqueries:LUI.SYT"), Q("reports:LUI.SYT"),
                     }));
    EXPECT_EQ(Probe(), Q("LUIPSYT"));
    ASSERT_TRUE(ObjectTypeDefinitions()->GetTableStructures());
    // One table is what WriteDefinitions stored, so the definitions were really read from the file
    // and not just created empty.
    EXPECT_EQ(ObjectTypeDefinitions()->GetTableStructures()->Count(), 1);
    EXPECT_EQ(SEPImportExportFilters()->Count(), 2);

    Calls.clear();
    FreeSystemObjects();
    EXPECT_EQ(Calls, QStringList({
                         Q("~dicreg:LUIPSYT"), Q("~mskreg:LUIPSYT"), Q("~soniflt:.U.PSYT"), Q("~ugl:.U.PSYT"),
                         Q("~pendra:.U.PSYT"), Q("~grain:...PSYT"), Q("~graphics:...PSYT"),
                         Q("~sysqueries:...PSYT"), Q("~layerqueries:...PSYT"), Q("~mesdesc:...PSYT"),
                         Q("~mesvalext:...PSYT"), Q("~reports:...PSYT"),
                     }))
        << "the object type definitions after the two registrations, then the filters";
    // S, Y and T belong to the application objects and stay until those are freed.
    EXPECT_EQ(Probe(), Q("....SYT"));
    EXPECT_NO_THROW(FreeSystemObjects()) << "freeing twice is harmless";
}

TEST_F(StartupTest, TheEditorDimensionComesFromTheRegistry)
{
    LoadSystemFiles(false);
    EXPECT_EQ(KolvexApplicationContext().EditDimension(), 0);
    FreeSystemObjects();
    // The value is written between two loads because the dimension is taken over while the system
    // files are loaded. TearDown sets it back to 0.
    WriteSystemRegistryInteger(Q("ChildWindows\\LOCEDIT"), Q("EditOptions"), Q("EditDimension"), 2);
    LoadSystemFiles(false);
    EXPECT_EQ(KolvexApplicationContext().EditDimension(), 2);
}

// One row of the table of failing loads: arrange spoils the valid files or makes a double throw,
// and the remaining fields say what must be seen afterwards.
struct RequiredFailure {
    const char* name;
    std::function<void()> arrange;
    // Also selects the kind of check in the loop. With 0 the error only has to occur and its text
    // is not compared.
    quint16 messageId;       // of the message or one of its lines
    // A slot whose own load throws is included, because its double records the call first; hence
    // \"dicreg\" in the third case.
    QStringList loadsBefore; // slots that ran before the failure
};

TEST_F(StartupTest, ARequiredFileThatFailsStopsTheLoadingThere)
{
    const QString ltpdef = SysLib + Q("LTPDEF.SYS");
    const QString imexfltr = SysLib + Q("IMEXFLTR.SYS");
    // In the first two cases the list of slots is empty: the object type definitions are read
    // before any slot is called. The damaged filter file is reached only after eleven calls, the
    // last being the defaults of soniflt.
    const RequiredFailure cases[] = {
        {"missing LTPDEF.SYS", [&] { QFile::remove(ltpdef); }, 3692, {}},
        {"table against its prototype", [this] { WriteDefinitions(true); }, 1919, {}},
        {"failing dictionary registration", [this] { Failing = {Q("dicreg")}; }, 0, {Q("dicreg")}},
        {"damaged IMEXFLTR.SYS",
         [&] {
             QFile file(imexfltr);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             // Cutting nine bytes off the end keeps the file present and its beginning intact, so
             // the error arises while reading and not while opening.
             file.resize(file.size() - 9);
         },
         1630,
         {Q("dicreg"), Q("ugl"), Q("grammar"), Q("mskreg"), Q("mesdesc"), Q("mesvalext"), Q("graphics"),
          Q("sysqueries"), Q("pendra"), Q("grain"), Q("soniflt defaults")}},
    };
    for (const RequiredFailure& c : cases) {
        SCOPED_TRACE(c.name);
        Calls.clear();
        // Failing is emptied before arrange runs, since arrange may fill it for this case. The
        // other way round the requested failure would be lost.
        Failing.clear();
        c.arrange();
        try {
            LoadSystemFiles(false);
            ADD_FAILURE() << "no error";
        } catch (const EKolvexError& e) {
            const QStringList lines = ErrorLines(e);
            // The three checks look at different places: the missing file is named in the main
            // message, the table conflict in the last line. For the damaged file, 1630 may be on
            // any line, but the wrapping message with the path must come last.
            if (c.messageId == 3692) {
                EXPECT_EQ(e.Message(), FormatMessagePattern(MessageText(3692), {ltpdef}))
                    << lines.join(u'|').toStdString();
            } else if (c.messageId == 1919) {
                EXPECT_TRUE(lines.last().startsWith(Q("The structural definition of the table LAYERS")))
                    << lines.join(u'|').toStdString();
            } else if (c.messageId == 1630) {
                EXPECT_TRUE(lines.contains(MessageText(1630))) << lines.join(u'|').toStdString();
                EXPECT_EQ(lines.last(), FormatMessagePattern(MessageText(1686), {imexfltr}))
                    << "wrapped by the message for files that cannot be opened";
            }
        }
        EXPECT_EQ(Loads(), c.loadsBefore) << "no later step ran";
        // Paper sizes come after every failure tried here, and the filters are either not reached
        // or not kept when their file is damaged. The text mode must be 3 again although the load
        // was left by an exception.
        EXPECT_FALSE(KolvexApplicationContext().SystemPaperSizes());
        EXPECT_FALSE(SEPImportExportFilters());
        EXPECT_EQ(StreamTextMode(), 3);
        // A load that stops half-way keeps what it had already created, such as the definitions in
        // the later cases, so it must be freed before the next pass.
        FreeSystemObjects();
        // Back to valid files for the next case.
        WriteDefinitions(false);
        // QFile::copy does not overwrite an existing file, so the old one is removed first.
        QFile::remove(imexfltr);
        ASSERT_TRUE(QFile::copy(TestDataPath(QStringLiteral("legacy/imexfltr_0_1.sys")), imexfltr));
    }
}

TEST_F(StartupTest, OptionalFilesAndStepsLeaveDefaultsAndLoadingGoesOn)
{
    // No PAPERSIZES.SYS, no SONIFLTR.SYS; the extensions and the report plug-ins fail.
    Failing = {Q("mesvalext"), Q("reports")};
    // Unlike the failures in the test above, these must not reach the caller.
    ASSERT_NO_THROW(LoadSystemFiles(false));
    EXPECT_TRUE(Calls.contains(Q("~mesvalext:L...SYT"))) << "failed extensions are freed at once";
    const qsizetype freed = Calls.indexOf(Q("~mesvalext:L...SYT"));
    // Taking the entry after the freed one shows that nothing ran in between. If the freed entry
    // were missing, indexOf would give -1 and value(0) would be the first load, which does not
    // match.
    EXPECT_EQ(Calls.value(freed + 1), Q("graphics:L...SYT")) << "and loading continues with step 9";
    EXPECT_TRUE(Loads().contains(Q("soniflt defaults")));
    EXPECT_FALSE(Loads().contains(Q("soniflt"))) << "a missing SONIFLTR.SYS is not read";
    // Without a file the object exists all the same, just with no sizes in it, so code using it
    // finds an empty list and not null.
    ASSERT_TRUE(KolvexApplicationContext().SystemPaperSizes());
    EXPECT_EQ(KolvexApplicationContext().SystemPaperSizes()->PaperSizes()->Count(), 0);
    FreeSystemObjects();

    // SONIFLTR.SYS present: read; unreadable: the defaults, without a message.
    Write(Q("SYSLIB/soniFltr.sys"), "filters");
    Calls.clear();
    // Both lists start empty for this load: the failures of the first part are over, and old
    // entries in Calls would falsify the checks for soniflt.
    Failing.clear();
    LoadSystemFiles(false);
    EXPECT_TRUE(Loads().contains(Q("soniflt")));
    EXPECT_FALSE(Loads().contains(Q("soniflt defaults")));
    FreeSystemObjects();
    Calls.clear();
    Failing = {Q("soniflt")};
    ASSERT_NO_THROW(LoadSystemFiles(false));
    const QStringList loads = Loads();
    // The defaults must follow directly after the failed attempt. If neither entry were there, the
    // comparison would be 0 against -1 and still fail.
    EXPECT_EQ(loads.indexOf(Q("soniflt")) + 1, loads.indexOf(Q("soniflt defaults")));
}

TEST_F(StartupTest, APresentPaperSizesFileIsLoaded)
{
    {
        // No separate save follows, so AddGraphicToUser itself has to put the size where
        // LoadSystemFiles reads it. The inner block releases both objects before the load, and the
        // count of 1 then comes from the stored data.
        TKOwned<TKClass_SystemPaperSizes> sizes = TK_Kolvex::CreateRoot<TKClass_SystemPaperSizes>();
        auto graphic = TK_Kolvex::CreateRoot<TKClass_PaperSizes>();
        graphic->AddPaperSize(Q("Poster"), 70, 100)->IsGraphicOnly = true;
        sizes->AddGraphicToUser(graphic.get());
    }
    LoadSystemFiles(false);
    EXPECT_EQ(KolvexApplicationContext().SystemPaperSizes()->PaperSizes()->Count(), 1);
}

// Notes whether a posted event has been handled. Only QEvent::User counts; other types go to the
// base class, so events that Qt sends on its own do not set the flag.
class PostedEvent : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        Delivered = true;
        return true;
    }
    bool Delivered = false;
};

TEST_F(StartupTest, PausesProcessPendingEventsOnlyWhenAsked)
{
    for (const bool processMessages : {true, false}) {
        SCOPED_TRACE(processMessages);
        PostedEvent receiver;
        bool deliveredAtDictionaries = false;
        // This is the first file slot to be called, so the flag copied here shows whether the
        // event loop ran before it. The function refers to variables of the current pass, which is
        // why the slot is filled anew in each one.
        Scope->Steps().SetSystemFileSlot(ksfs_DictionaryRegistration,
                                         {[&](const QString&) { deliveredAtDictionaries = receiver.Delivered; }, {}});
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
        LoadSystemFiles(processMessages);
        EXPECT_EQ(deliveredAtDictionaries, processMessages) << "the pause after step 1";
        EXPECT_EQ(receiver.Delivered, processMessages);
        // With false the event is still queued. Delivering it by hand proves that it really was
        // posted and was merely held back by the load.
        QCoreApplication::sendPostedEvents(&receiver);
        EXPECT_TRUE(receiver.Delivered);
        FreeSystemObjects();
    }
}

// ---------------------------------------------------------------------------------------------
// Import and export filters

TEST_F(StartupTest, UpdateImportExportFiltersCopiesByDateAndReloadsOnlyWhenAsked)
{
    LoadSystemFiles(false);
    const QString source = MakeFolder(Q("update")) + Q("/IMEXFLTR.SYS");
    ASSERT_TRUE(QFile::copy(TestDataPath(QStringLiteral("legacy/imexfltr_0_1.sys")), source));
    const QString destination = MakeFolder(Q("dest")) + Q("/IMEXFLTR.SYS");
    // One common reference time for both files, with an hour of distance either way, so the
    // resolution of file times cannot blur which one is newer.
    const QDateTime now = QDateTime::currentDateTime();
    auto setTime = [](const QString& file, const QDateTime& time) { ASSERT_TRUE(SetTestFileTime(file, time)); };
    setTime(source, now);

    // Destination missing, reload false: copied, the loaded filters stay.
    TSVO_SEPFltrs* loaded = SEPImportExportFilters();
    EXPECT_TRUE(UpdateImportExportFilters(Root() + Q("update"), Root() + Q("dest"), false));
    EXPECT_TRUE(QFileInfo::exists(destination));
    EXPECT_EQ(SEPImportExportFilters(), loaded);

    // Destination newer: nothing copied, nothing reloaded.
    setTime(destination, now.addSecs(3600));
    // The result tells whether a file was copied. With nothing copied, the request to reload has
    // no effect either.
    EXPECT_FALSE(UpdateImportExportFilters(Root() + Q("update"), Root() + Q("dest"), true));
    EXPECT_EQ(SEPImportExportFilters(), loaded);

    // Destination older, reload true: copied and loaded anew from the system library.
    setTime(destination, now.addSecs(-3600));
    EXPECT_TRUE(UpdateImportExportFilters(Root() + Q("update"), Root() + Q("dest"), true));
    ASSERT_TRUE(SEPImportExportFilters());
    EXPECT_NE(SEPImportExportFilters(), loaded);
    EXPECT_EQ(SEPImportExportFilters()->Count(), 2);

    // A damaged file in the system library: 1630, and the text mode of the caller afterwards.
    {
        // The copy under the system library is damaged, while source and destination of the update
        // stay valid. An error can therefore only come from reloading out of the system library.
        QFile file(SysLib + Q("IMEXFLTR.SYS"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.resize(file.size() - 9);
    }
    // The destination has to be made older again before each further update, otherwise nothing
    // would be copied and no reload would be tried.
    setTime(destination, now.addSecs(-3600));
    // Mode 1 differs from the usual 3, so the check after the error can tell restoring the
    // caller's mode from simply setting 3.
    SetStreamTextMode(1);
    try {
        UpdateImportExportFilters(Root() + Q("update"), Root() + Q("dest"), true);
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_TRUE(ErrorLines(e).contains(MessageText(1630)));
    }
    EXPECT_EQ(StreamTextMode(), 1);
    SetStreamTextMode(3);

    // Without loaded filters a reload loads nothing.
    FreeSystemObjects();
    // The file in the system library is still cut short here, so an attempt to read it would
    // throw. The update returns true for the copy alone.
    setTime(destination, now.addSecs(-3600));
    EXPECT_TRUE(UpdateImportExportFilters(Root() + Q("update"), Root() + Q("dest"), true));
    EXPECT_FALSE(SEPImportExportFilters());
}

// ---------------------------------------------------------------------------------------------
// The configuration package

TEST(StartupRedaction, TheIniCopyHoldsNoPasswords)
{
    // The lines cover the different spellings: a key of its own in both cases and with blanks
    // around it, and a password inside a connection string, plain or in quotes. The last line
    // mixes the two UTF-8 bytes of a letter with a single byte that is not valid UTF-8.
    const QByteArray ini = "[System]\r\n"
                           "SysPassword=salted$abc\r\n"
                           "  syspassword = other\r\n"
                           "ProgramData=/data\r\n"
                           "[GEODB]\r\n"
                           "ConnectionString=Provider=SQLOLEDB;User ID=geo;Password=s3cr;et;Data Source=x\r\n"
                           "HOMV_WFM_ADOConnection=Driver={PG};PWD=\"a;b\";Server=h\r\n"
                           "Other=pwd = plain\r\n"
                           "DBPassword=kept\r\n"
                           "Text=Ümlaut\xfc\r\n";
    // Latin-1 turns each byte into exactly one character, so the text can be searched whatever
    // encoding the bytes are in.
    const QString redacted = QString::fromLatin1(RedactedKolvexIniText(ini));
    EXPECT_FALSE(redacted.contains(Q("SysPassword"), Qt::CaseInsensitive));
    // An unquoted value ends at the first semicolon, so only the part before it is replaced. In
    // the next check the quotes keep the semicolon inside the value, and the whole quoted text is
    // replaced.
    EXPECT_TRUE(redacted.contains(Q("ConnectionString=Provider=SQLOLEDB;User ID=geo;Password=*****;et;Data Source=x\r\n")));
    EXPECT_TRUE(redacted.contains(Q("HOMV_WFM_ADOConnection=Driver={PG};PWD=*****;Server=h\r\n")));
    EXPECT_TRUE(redacted.contains(Q("Other=pwd = *****\r\n")));
    EXPECT_TRUE(redacted.contains(Q("DBPassword=kept")));
    EXPECT_TRUE(redacted.contains(Q("ProgramData=/data\r\n")));
    EXPECT_TRUE(RedactedKolvexIniText(ini).endsWith("Text=\xc3\x9cmlaut\xfc\r\n")) << "other bytes unchanged";
}

// The ini reader takes UTF-8 and UTF-16 files with their byte-order marks: their copy holds no
// password either, and stays in the file's encoding.
TEST(StartupRedaction, IniFilesWithByteOrderMarksAreRedactedInTheirOwnEncoding)
{
    // The key to be removed is on the very first line, directly behind the byte-order mark, where
    // a mark taken as part of the key would hide it.
    const QString ini = Q("SysPassword=salted$abc\r\n"
                          "[System]\r\n"
                          "ProgramData=/data/Bohrungen-ä\r\n"
                          "[GEODB]\r\n"
                          "ConnectionString=Provider=SQLOLEDB;User ID=geo;Password=s3cr;Data Source=x\r\n");
    // WriteBom puts the mark in front. In UTF-16 each ASCII letter takes two bytes, one of them
    // zero, so a search for the plain byte sequence of a key would find nothing.
    const auto encoded = [&](QStringConverter::Encoding encoding) {
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        return QByteArray(encoder.encode(ini));
    };
    const struct {
        const char* Name;
        QByteArray Bytes;
        QByteArray Mark;
    } cases[] = {
        {"UTF-16LE", encoded(QStringConverter::Utf16LE), QByteArray("\xFF\xFE")},
        {"UTF-16BE", encoded(QStringConverter::Utf16BE), QByteArray("\xFE\xFF")},
        {"UTF-8 with mark", encoded(QStringConverter::Utf8), QByteArray("\xEF\xBB\xBF")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QByteArray redacted = RedactedKolvexIniText(c.Bytes);
        EXPECT_TRUE(redacted.startsWith(c.Mark));
        const QString text = DecodeTextFileBytes(redacted);
        EXPECT_FALSE(text.contains(Q("salted"))) << text.toStdString();
        EXPECT_FALSE(text.contains(Q("SysPassword"), Qt::CaseInsensitive));
        EXPECT_FALSE(text.contains(Q("s3cr")));
        EXPECT_TRUE(text.contains(Q("Password=*****;Data Source=x\r\n")));
        // The first line is gone completely, so the text now begins with the section, and the
        // letter outside ASCII has survived decoding and encoding.
        EXPECT_TRUE(text.startsWith(Q("[System]\r\nProgramData=/data/Bohrungen-ä\r\n")));
    }
}

// Builds a small data folder with one file per kind and passwords in both places where the export
// has to deal with them: the ini file and the stored users. OTHER holds a file that must not turn
// up in the archive.
class ConfigurationPackageTest : public KolvexConfigTest {
protected:
    void SetUp() override
    {
        KolvexConfigTest::SetUp();
        Write(Q("SYSLIB/LTPDEF.SYS"), "definitions");
        Write(Q("QUERYDEF/q1.kqy"), "query");
        Write(Q("SOURCE/sub/s.txt"), "source");
        Write(Q("LAYOUTS/l.klo"), "layout");
        Write(Q("OTHER/private.txt"), "not packed");
        CreateKolvexUsersConfig();
        TKClass_KolvexUser* user = KolvexUsersConfig()->KolvexUsers()->AddUser();
        user->WGISConfig()->SetWGISPassword(Q("kolvex-secret:portal-7"));
        MakeFolder(Q("CONFIG"));
        KolvexUsersConfig()->SaveKolvexClassToFile(Path(Q("CONFIG/KolvexUsers.set")));
        // The global users object is needed only to write the file. Once it is freed, the tests
        // start from what is on disk.
        FreeKolvexUsersConfig();
        Create(IniText({{"System", {QStringLiteral("ProgramData=") + Root(), Q("SysPassword=salted$xyz")}},
                        {"GEODB", {Q("ConnectionString=Provider=X;Password=topsecret")}}}));
    }
    // The entries of the archive, sorted; with a password the first entry is read with it.
    static QStringList Entries(const QString& zipFile, const char* password = nullptr, QByteArray* firstContent = nullptr)
    {
        int error = 0;
        zip_t* archive = zip_open(QFile::encodeName(zipFile).constData(), ZIP_RDONLY, &error);
        EXPECT_NE(archive, nullptr);
        // The failed expectation above does not end the function, so it returns here before the
        // null archive is used.
        if (!archive)
            return {};
        QStringList names;
        for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
            names.append(QString::fromUtf8(zip_get_name(archive, zip_uint64_t(i), 0)));
        // Index 0 is the first entry in the order of the archive, not of the sorted names. Up to
        // 256 bytes are read, and an entry that cannot be opened yields a marker text, so a
        // refused password can be told from an empty file.
        if (firstContent) {
            zip_file_t* file = password ? zip_fopen_index_encrypted(archive, 0, 0, password) : zip_fopen_index(archive, 0, 0);
            firstContent->clear();
            if (file) {
                char buffer[256];
                const zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
                if (got > 0)
                    firstContent->append(buffer, qsizetype(got));
                zip_fclose(file);
            } else {
                *firstContent = "<cannot open>";
            }
        }
        zip_close(archive);
        // Sorted so that tests can compare the names without depending on the order of packing.
        names.sort();
        return names;
    }
};

TEST_F(ConfigurationPackageTest, WithoutLayoutsAndPasswordTheCopiesAreRedacted)
{
    // The recording object stands in for the progress window through the guard, so caption, text
    // and the balance of opening and closing can be checked without a user interface.
    TKRecordingInteraction interaction;
    TKInteractionGuard guard(interaction);
    QString zipFile;
    ASSERT_TRUE(ExportConfigurationToZip(QString(), false, zipFile));
    EXPECT_EQ(interaction.Captions, QStringList({MessageText(5472)}));
    EXPECT_EQ(interaction.Texts, QStringList({MessageText(2482)}));
    EXPECT_EQ(interaction.UsageCnt, 0) << "the progress window is closed";

    EXPECT_EQ(QFileInfo(zipFile).fileName(), MessageText(2712) + Q(".zip"));
    EXPECT_FALSE(QFileInfo(zipFile).absolutePath() == QDir::cleanPath(EFO_GetTempPath()))
        << "a private folder, not the shared temporary folder";
    // Neither the group nor other users may list the folder that holds the archive.
    EXPECT_EQ(QFileInfo(QFileInfo(zipFile).absolutePath()).permissions() & (QFile::ReadOther | QFile::ReadGroup),
              QFile::Permissions());
    // LAYOUTS is absent because the second argument is false, and OTHER because it is not part of
    // the package. The path below SOURCE is kept, including its sub-folder.
    EXPECT_EQ(Entries(zipFile), QStringList({Q("CONFIG/KolvexUsers.set"), Q("KOLVEX.INI"), Q("QUERYDEF/q1.kqy"),
                                             Q("SOURCE/sub/s.txt"), Q("SYSLIB/LTPDEF.SYS")}));

    const QString unpacked = MakeFolder(Q("unpacked"));
    ASSERT_TRUE(UnzipFileToFolder(zipFile, unpacked, 0));
    QFile ini(unpacked + Q("/KOLVEX.INI"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray iniText = ini.readAll();
    EXPECT_FALSE(iniText.contains("SysPassword"));
    EXPECT_FALSE(iniText.contains("topsecret"));
    EXPECT_TRUE(iniText.contains("Password=*****"));

    // The unpacked users file must still load as a normal users file with its one user; only the
    // password in it is empty.
    TKOwned<TKClass_KolvexUsersConfig> users = TK_Kolvex::CreateRoot<TKClass_KolvexUsersConfig>();
    users->LoadKolvexClassFromFile(unpacked + Q("/CONFIG/KolvexUsers.set"), true);
    ASSERT_EQ(users->KolvexUsers()->Count(), 1);
    EXPECT_TRUE(users->KolvexUsers()->User(0)->WGISConfig()->WGISPassword().isEmpty());

    TKOwned<TKClass_KolvexUsersConfig> original = TK_Kolvex::CreateRoot<TKClass_KolvexUsersConfig>();
    original->LoadKolvexClassFromFile(Path(Q("CONFIG/KolvexUsers.set")), true);
    EXPECT_EQ(original->KolvexUsers()->User(0)->WGISConfig()->WGISPassword(), Q("kolvex-secret:portal-7"))
        << "the original stays as it was";

    const QString folder = QFileInfo(zipFile).absolutePath();
    // Both the archive and the folder made for it are removed, so the caller has nothing more to
    // tidy up.
    DeleteConfigurationZip(zipFile);
    EXPECT_FALSE(QFileInfo::exists(zipFile));
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(ConfigurationPackageTest, WithLayoutsAndAPasswordOpeningNeedsThePassword)
{
    QString zipFile;
    ASSERT_TRUE(ExportConfigurationToZip(Q("pa55-wörd"), true, zipFile));
    // The names can be listed without a password; it is needed only for the contents of the
    // entries.
    EXPECT_TRUE(Entries(zipFile).contains(Q("LAYOUTS/l.klo")));
    QByteArray content;
    Entries(zipFile, nullptr, &content);
    EXPECT_EQ(content, QByteArray("<cannot open>")) << "no entry opens without the password";
    Entries(zipFile, "wrong", &content);
    EXPECT_EQ(content, QByteArray("<cannot open>"));
    // The password has a letter outside ASCII, so its UTF-8 bytes are passed, the form in which
    // the export must have used it.
    Entries(zipFile, Q("pa55-wörd").toUtf8().constData(), &content);
    EXPECT_NE(content, QByteArray("<cannot open>"));
    EXPECT_FALSE(content.isEmpty());
    const QString unpacked = MakeFolder(Q("unpacked"));
    // Unpacking is given no password here and must report that as an error.
    EXPECT_THROW(UnzipFileToFolder(zipFile, unpacked, 0), EKolvexError);
    DeleteConfigurationZip(zipFile);
}

TEST_F(ConfigurationPackageTest, ACancelLeavesNothingBehind)
{
    TKRecordingInteraction interaction;
    TKInteractionGuard guard(interaction);
    interaction.CancelAtStep = 1;
    // Compared before and after, because folders of this pattern may already be there from
    // elsewhere; the test only demands that none is added.
    const QStringList before = QDir(EFO_GetTempPath()).entryList({Q("KolvexConfig-*")}, QDir::Dirs);
    QString zipFile;
    EXPECT_FALSE(ExportConfigurationToZip(QString(), false, zipFile));
    // The file name stays empty after a cancel, so the caller has no path to an archive that does
    // not exist.
    EXPECT_TRUE(zipFile.isEmpty());
    EXPECT_EQ(QDir(EFO_GetTempPath()).entryList({Q("KolvexConfig-*")}, QDir::Dirs), before);
}

} // namespace
