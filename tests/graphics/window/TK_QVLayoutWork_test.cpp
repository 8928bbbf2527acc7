/*
 * Tests how the overview's layouts read their graphics in background loaders and how quick-view
 * work is saved back to layout files and layout lists. SetUp writes five readable files, a broken
 * one and a list into a temporary folder and names them in a KOLVEX.INI, from which Build creates
 * the overview. Loading tests hold the reads at a gate and run the event loop so that results
 * reach the layout and its tile; saving tests switch background loading off before Build. The
 * overview, read hook and loading flags are global, so TearDown opens the gate, frees the overview
 * and then resets them.
 */
#include "graphics/window/TK_QVLayoutWork.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_KolvexConfig.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/TK_KQResult.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/window/TK_QVLayouts.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QSemaphore>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <atomic>

namespace TK_QVLayoutWork_test {
namespace {

const QString kKey = QString::fromLatin1(kQVLayoutsRegistryKey);
// The registry sections erased before and after each test, so that settings stored by one run
// cannot change which lists and folders the next overview shows.
const QStringList kSections = {QStringLiteral("QVLayoutLists"), QStringLiteral("QVLayoutFolders"),
                               QStringLiteral("QVLayoutOptions"), QStringLiteral("LayoutList")};

// A tile waiting for its layout: records the caption, the redraws and the thread told.
class RecordingItem : public IQVListItem {
public:
    void SetQVListItemCaption(const QString& Caption) override
    {
        // Captions are collected rather than overwritten, so a tile told twice shows up as two
        // entries.
        Captions.append(Caption);
        // Recorded because tiles must be told on the test's own thread, although the file is read
        // on another one.
        Thread = QThread::currentThread();
    }
    void RedrawQVListItem() override { ++Redraws; }
    QStringList Captions;
    qint32 Redraws = 0;
    QThread* Thread = nullptr;
};

// Every read of a loader passes the gate; records how many read at once and who read what.
struct ReadProbe {
    // Starts without permits: a read blocks until a test releases one, which lets the tests look
    // at the state while loaders are running.
    QSemaphore Gate;
    std::atomic<int> Inside{0};
    std::atomic<int> MostInside{0};
    // Guards Reads and Threads, which the hook fills from the reading threads.
    QMutex Lock;
    QHash<QString, int> Reads;
    QList<QThread*> Threads;

    void Install()
    {
        // The hook keeps this probe, so it has to be removed before the probe is destroyed;
        // TearDown does so once no loader is left.
        SetQVLoaderReadHook([this](const QString& file) {
            const int now = ++Inside;
            // Raises the maximum without a lock. A failed exchange reloads most, so the loop ends
            // once another thread has stored an equal or higher number: with now 2 and most 1 it
            // stores 2, but leaves a 3 alone.
            int most = MostInside.load();
            while (now > most && !MostInside.compare_exchange_weak(most, now)) {
            }
            {
                QMutexLocker locker(&Lock);
                ++Reads[QFileInfo(file).fileName()];
                Threads.append(QThread::currentThread());
            }
            // Blocks after the read has been recorded, so a read held at the gate already counts
            // in Inside and Reads.
            Gate.acquire();
            --Inside;
        });
    }
};

// Each test starts with its own folder, configuration and files, but without an overview: the
// tests call Build themselves, after choosing whether files are loaded in the background.
class QVLayoutWorkTest : public MessagesFixture {
protected:
    void SetUp() override
    {
        MessagesFixture::SetUp();
        ASSERT_TRUE(Temp.isValid());
        EraseSettings();
        InstallKolvexInteraction(&Interaction);
        // A layout that finds no free loader tries again by timer; the short interval keeps the
        // tests from waiting. TearDown sets 100 again.
        SetQVLoaderRetryInterval(1);
        SetQVListRefilled(false);
        SetQVBackgroundLoading(true);
        Folder = Path(QStringLiteral("layouts"));
        ListFile = Path(QStringLiteral("lists/Alpha.KLL"));
        ASSERT_TRUE(QDir().mkpath(Folder));
        ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("lists"))));
        for (int i = 1; i <= 5; ++i)
            WriteLayoutFile(Folder + QStringLiteral("/L%1.KLO").arg(i), QStringLiteral("Title %1").arg(i));
        // Not a readable layout: it is listed like the others, and the error appears when it is
        // loaded.
        WriteBytes(Folder + QStringLiteral("/Broken.KLO"), "broken layout");
        // Layouts 1 "Log" and 2 "Well"; report "Logs" with id 1.
        TKOwned<TKClass_LayoutList> list = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
        list->AddLayout(NewLayout(QStringLiteral("Log")));
        list->AddLayout(NewLayout(QStringLiteral("Well")));
        // The report refers to layout 1 by its id, so "Log" appears twice in the overview, under
        // all layouts and under the report. The saving tests use this pair.
        list->Reports()->AddReport(QStringLiteral("Logs"))->LayoutIDs()->AddID(1);
        list->SaveToFileExt(ListFile);
        Configure({ListFile}, {Folder});
    }
    void TearDown() override
    {
        // Nothing may stay blocked in a read.
        Probe.Gate.release(1000);
        // Waits for the loaders still running, so the gate must be open by now or this would never
        // return. Only with no loader left may the hook go, since it uses Probe.
        FreeQVLayouts();
        EXPECT_EQ(QVLoaderCount(), 0);
        SetQVLoaderReadHook({});
        SetQVLoaderRetryInterval(100);
        SetQVListRefilled(false);
        FreeProgramConfig();
        InstallKolvexInteraction(nullptr);
        EraseSettings();
        MessagesFixture::TearDown();
    }
    void RegisterClasses() override
    {
        RegisterStreamClasses();
        RegisterGraphicsPrimitivesClasses();
        RegisterGraphicsDocumentClasses();
        RegisterKQResultClasses();
        RegisterQVLayoutsClasses();
    }
    static void EraseSettings()
    {
        for (const QString& section : kSections)
            EraseSystemRegistrySection(kKey, section);
    }
    QString Path(const QString& relative) const { return QDir(Temp.path()).filePath(relative); }

    // Writes numbered entries into the two sections, such as L0= with the list file and F0= with
    // the folder, and loads the program configuration from that folder. Build reads nothing but
    // what was configured here.
    void Configure(const QStringList& iniLists, const QStringList& iniFolders)
    {
        QString text = QStringLiteral("[LayoutLists]\r\n");
        for (qsizetype i = 0; i < iniLists.size(); ++i)
            text += QStringLiteral("L%1=%2\r\n").arg(i).arg(iniLists[i]);
        text += QStringLiteral("[LayoutFolders]\r\n");
        for (qsizetype i = 0; i < iniFolders.size(); ++i)
            text += QStringLiteral("F%1=%2\r\n").arg(i).arg(iniFolders[i]);
        WriteBytes(Path(QStringLiteral("KOLVEX.INI")), text.toUtf8());
        CreateProgramConfig(Temp.path());
        ASSERT_NE(ProgramConfig(), nullptr);
    }
    // The caller owns the new graphic, either to add it to a list, which takes it over, or to
    // write it to a file.
    static TKOwned<TKClass_Graphic> NewLayout(const QString& title)
    {
        TKOwned<TKClass_Graphic> layout = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        layout->SetDescription(title);
        return layout;
    }
    static void WriteLayoutFile(const QString& path, const QString& title)
    {
        TKOwned<TKClass_Graphic> layout = NewLayout(title);
        // The mark has to be set before saving, as it is part of what makes the file a layout.
        layout->SetIsLayout(true);
        layout->SaveToFile(path);
    }
    static void WriteBytes(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        // A failed ASSERT leaves this helper only; the calling test goes on and fails where it
        // misses the file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray ReadBytes(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened gives empty bytes, the same as an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QString LoadedTitle(const QString& path)
    {
        // Reads into a fresh graphic, past the overview, so the result shows what is on disk and
        // not a working copy in memory.
        TKOwned<TKClass_Graphic> graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        graphic->LoadFromFileExt(path, nullptr);
        return graphic->Description();
    }
    // Loads the file directly and returns the error text this gives, as the expected value for
    // LoadException. It is empty when the load succeeds, which is why a test also checks that
    // LoadException is not empty.
    static QString ErrorLinesOf(const QString& path)
    {
        try {
            LoadedTitle(path);
        } catch (const std::exception& e) {
            return GetErrorText(e, true);
        }
        return {};
    }

    // The overview is global and freed in TearDown; the pointer is borrowed. Errors met while
    // building are collected and dropped, so tests check the layouts they need.
    TKClass_QVLayouts* Build()
    {
        TStringList errors;
        CreateQVLayouts(errors);
        return QVLayouts();
    }
    TKClass_QVLayout* FileLayout(const QString& name) const
    {
        return QVLayouts()->FindLayoutFile(QDir(Folder).filePath(name));
    }
    // Indexes 0 to 4 are L1 to L5 and index 5 is the broken file. An entry is null if the overview
    // does not list the file.
    QList<TKClass_QVLayout*> FileLayouts() const
    {
        QList<TKClass_QVLayout*> layouts;
        for (int i = 1; i <= 5; ++i)
            layouts.append(FileLayout(QStringLiteral("L%1.KLO").arg(i)));
        layouts.append(FileLayout(QStringLiteral("Broken.KLO")));
        return layouts;
    }
    TKClass_QVLayoutFolder* ListRoot() const { return QVLayouts()->FindARootFolder(qvlft_layoutlist, ListFile); }
    // Looks at the direct children of the list's root folder and returns the first of that type.
    // ListRoot is used without a null check, so the overview must have been built with the list.
    TKClass_QVLayoutFolder* ListSubFolder(TQVLayoutFolderType kind) const
    {
        for (TK_Object* item : *ListRoot()->FolderObjects())
            if (auto* folder = ObjectAs<TKClass_QVLayoutFolder>(item); folder && folder->LayoutFolderType == kind)
                return folder;
        return nullptr;
    }
    // The folder type is needed besides the id, because layout 1 stands in two folders as two
    // separate layout objects.
    TKClass_QVLayout* ListLayout(TQVLayoutFolderType kind, quint32 id) const
    {
        for (TK_Object* item : *ListSubFolder(kind)->FolderObjects())
            if (auto* layout = ObjectAs<TKClass_QVLayout>(item); layout && layout->LayoutListID == id)
                return layout;
        return nullptr;
    }
    // Runs the event loop while it polls, which delivers the retry timers and the loaders' results
    // to this thread; a plain sleep would wait in vain. Gives up after 30 seconds with false.
    static bool WaitFor(const std::function<bool()>& condition)
    {
        return QTest::qWaitFor(condition, 30000);
    }

    QTemporaryDir Temp;
    TKRecordingInteraction Interaction;
    ReadProbe Probe;
    QString Folder;
    QString ListFile;
};

// ---- Loaders ----

TEST_F(QVLayoutWorkTest, SixLayoutsLoadWithFiveLoadersOneReadingAtATime)
{
    Build();
    const QList<TKClass_QVLayout*> layouts = FileLayouts();
    for (TKClass_QVLayout* layout : layouts) {
        ASSERT_NE(layout, nullptr);
        ASSERT_FALSE(layout->GGraphicCalculated) << "listed, not read";
    }
    // With the gate closed the loaders started below stay alive, which is the only way to reach
    // the limit reliably.
    Probe.Install();
    RecordingItem items[6];
    QList<qint32> started;
    for (int i = 0; i < 6; ++i)
        started.append(layouts[i]->ExecuteGraphicLoader(&items[i]));
    // The result is 2 for a loader started, 1 for a layout that is waiting or already loading, and
    // 0 for nothing to load. The sixth finds five loaders and gets a timer.
    EXPECT_EQ(started, (QList<qint32>{2, 2, 2, 2, 2, 1}));
    EXPECT_EQ(QVLoaderCount(), 5);
    TKClass_QVLayout* sixth = layouts[5];
    EXPECT_FALSE(sixth->InGraphicLoader);
    EXPECT_NE(sixth->QVListItemTimer, nullptr);
    // Its timer firing while five loaders exist starts nothing.
    sixth->QVListItemTimerHit();
    EXPECT_FALSE(sixth->InGraphicLoader);
    EXPECT_EQ(layouts[0]->ExecuteGraphicLoader(nullptr), 1) << "running";

    // One permit ends one read. Its loader finishes, the count drops to four, and the next hit of
    // the sixth layout's timer can start a loader.
    Probe.Gate.release(1);
    ASSERT_TRUE(WaitFor([&] { return sixth->InGraphicLoader || sixth->GGraphicCalculated; }));
    EXPECT_EQ(sixth->QVListItemTimer, nullptr) << "a started loader frees the timer";
    // Five more permits cover the four reads left and that of the sixth layout; with the first one
    // this makes the six reads counted below.
    Probe.Gate.release(5);
    ASSERT_TRUE(WaitFor([] { return QVLoaderCount() == 0; }));

    // Five loaders exist together, but they take turns at reading, so the gate has never held more
    // than one of them.
    EXPECT_EQ(Probe.MostInside.load(), 1) << "one file is read at a time";
    for (int i = 0; i < 5; ++i) {
        TKClass_QVLayout* layout = layouts[i];
        EXPECT_TRUE(layout->GGraphicCalculated);
        EXPECT_FALSE(layout->InGraphicLoader);
        ASSERT_NE(layout->GGraphic, nullptr);
        EXPECT_EQ(layout->GGraphic->Description(), QStringLiteral("Title %1").arg(i + 1));
        EXPECT_TRUE(layout->GGraphic->IsQuickLayout()) << "prepared for the quick view";
        EXPECT_TRUE(layout->LoadException.isEmpty());
    }
    // The broken file: no working copy, its lines newest first; the others went on.
    EXPECT_TRUE(sixth->GGraphicCalculated);
    EXPECT_EQ(sixth->GGraphic, nullptr);
    // A failed load still counts as calculated, so the broken file is not read again; its error is
    // kept as text in place of the graphic.
    EXPECT_EQ(sixth->LoadException, ErrorLinesOf(Folder + QStringLiteral("/Broken.KLO")));
    EXPECT_FALSE(sixth->LoadException.isEmpty());
    // Every tile told once, on this thread; the reads ran on other threads.
    for (const RecordingItem& item : items) {
        EXPECT_EQ(item.Captions, QStringList{QStringLiteral("_")});
        EXPECT_EQ(item.Redraws, 1);
        EXPECT_EQ(item.Thread, QThread::currentThread());
    }
    // One entry for each read, not for each distinct thread: six files, six reads.
    EXPECT_EQ(Probe.Threads.size(), 6);
    EXPECT_FALSE(Probe.Threads.contains(QThread::currentThread()));
    for (TKClass_QVLayout* layout : layouts)
        EXPECT_EQ(layout->ExecuteGraphicLoader(nullptr), 0) << "calculated";
}

TEST_F(QVLayoutWorkTest, NothingToLoadForListLayoutsAndARefilledListWaitsForItsTimer)
{
    Build();
    TKClass_QVLayout* listLayout = ListLayout(qvlft_allLayouts, 1);
    ASSERT_NE(listLayout, nullptr);
    EXPECT_EQ(listLayout->ExecuteGraphicLoader(nullptr), 0);
    // Clearing the flag by hand shows that it is not what stops the load: layouts of a list have
    // their graphic from the list and no file of their own.
    listLayout->GGraphicCalculated = false;
    EXPECT_EQ(listLayout->ExecuteGraphicLoader(nullptr), 0) << "a list layout never loads";
    EXPECT_EQ(QVLoaderCount(), 0);

    TKClass_QVLayout* layout = FileLayout(QStringLiteral("L1.KLO"));
    // While this flag is set, a request just starts the timer and returns 1. The timer clears the
    // flag and begins the load, so a newly filled list is drawn before any file is read.
    SetQVListRefilled(true);
    RecordingItem item;
    EXPECT_EQ(layout->ExecuteGraphicLoader(&item), 1);
    EXPECT_EQ(QVLoaderCount(), 0) << "the first drawing of a refilled list reads nothing";
    EXPECT_NE(layout->QVListItemTimer, nullptr);
    ASSERT_TRUE(WaitFor([&] { return layout->GGraphicCalculated; }));
    EXPECT_FALSE(QVListRefilled()) << "the timer cleared the flag";
    EXPECT_EQ(item.Captions, QStringList{QStringLiteral("_")});
    EXPECT_EQ(layout->GGraphic->Description(), QStringLiteral("Title 1"));

    // A tile dropped before the load starts is not told.
    TKClass_QVLayout* other = FileLayout(QStringLiteral("L2.KLO"));
    SetQVListRefilled(true);
    RecordingItem dropped;
    EXPECT_EQ(other->ExecuteGraphicLoader(&dropped), 1);
    // Frees the timer and forgets the tile, which makes it possible to destroy a tile while its
    // layout is still waiting.
    other->RemoveFromListItem();
    EXPECT_EQ(other->QVListItemTimer, nullptr);
    EXPECT_EQ(other->QVListItem, nullptr);
    EXPECT_EQ(other->ExecuteGraphicLoader(nullptr), 1) << "still refilled";
    SetQVListRefilled(false);
    // The request just before started a new timer, although without a tile. Removing it, with the
    // flag cleared, lets the next request start a loader directly and return 2.
    other->RemoveFromListItem();
    EXPECT_EQ(other->ExecuteGraphicLoader(nullptr), 2);
    ASSERT_TRUE(WaitFor([] { return QVLoaderCount() == 0; }));
    EXPECT_TRUE(dropped.Captions.isEmpty());
}

TEST_F(QVLayoutWorkTest, GraphicNeededLoadsAtOnceWaitsAndLoadsOnlyOnce)
{
    Build();
    Probe.Install();
    // Permits are given in advance because GraphicNeeded holds this thread until the load is done,
    // leaving no later moment to release them.
    Probe.Gate.release(1000);
    TKClass_QVLayout* layout = FileLayout(QStringLiteral("L3.KLO"));
    // True says that a load was needed and has finished; a second call finds the graphic and
    // returns false.
    EXPECT_TRUE(layout->GraphicNeeded());
    EXPECT_TRUE(layout->GGraphicCalculated);
    EXPECT_FALSE(layout->InGraphicLoader);
    ASSERT_NE(layout->GGraphic, nullptr);
    EXPECT_EQ(layout->GGraphic->Description(), QStringLiteral("Title 3"));
    EXPECT_FALSE(layout->GraphicNeeded()) << "selected again: no load";
    EXPECT_EQ(layout->ExecuteGraphicLoader(nullptr), 0);
    ASSERT_TRUE(WaitFor([] { return QVLoaderCount() == 0; }));
    EXPECT_EQ(Probe.Reads.value(QStringLiteral("L3.KLO")), 1);

    // The broken file: waited for, no working copy, the lines kept.
    TKClass_QVLayout* broken = FileLayout(QStringLiteral("Broken.KLO"));
    // Also true when the load fails, so the result does not promise a graphic: callers have to
    // check GGraphic.
    EXPECT_TRUE(broken->GraphicNeeded());
    EXPECT_EQ(broken->GGraphic, nullptr);
    EXPECT_EQ(broken->LoadException, ErrorLinesOf(Folder + QStringLiteral("/Broken.KLO")));
}

TEST_F(QVLayoutWorkTest, GraphicNeededWaitsForTheBackgroundLoadsRunning)
{
    Build();
    Probe.Install();
    const QList<TKClass_QVLayout*> layouts = FileLayouts();
    // Four loaders stay below the limit of five, so all of them start at once.
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(layouts[i]->ExecuteGraphicLoader(nullptr), 2);
    // The reads are let through once this thread waits.
    QTimer::singleShot(0, [this] { Probe.Gate.release(1000); });
    // The timer above fires only if GraphicNeeded runs the event loop while waiting; a wait that
    // blocked the thread would leave the reads at the gate for good. The last layout started is
    // chosen, so other reads may come before it.
    TKClass_QVLayout* running = layouts[3];
    EXPECT_TRUE(running->GraphicNeeded());
    EXPECT_TRUE(running->GGraphicCalculated);
    ASSERT_NE(running->GGraphic, nullptr);
    EXPECT_EQ(running->GGraphic->Description(), QStringLiteral("Title 4"));
    ASSERT_TRUE(WaitFor([] { return QVLoaderCount() == 0; }));
    EXPECT_EQ(Probe.Reads.value(QStringLiteral("L4.KLO")), 1) << "the running load is not doubled";
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(layouts[i]->GGraphicCalculated);
}

// ---- Lifetime ----

TEST_F(QVLayoutWorkTest, RebuildingAWorkingCopyOrFreeingTheOverviewLeavesRunningLoadersTheirs)
{
    Build();
    Probe.Install();
    const QList<TKClass_QVLayout*> layouts = FileLayouts();
    RecordingItem items[3];
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(layouts[i]->ExecuteGraphicLoader(&items[i]), 2);
    // Rebuilt while its loader runs: the new working copy is left alone by the loader.
    TKClass_QVLayout* rebuilt = layouts[0];
    // Cuts the tie to the running loader and puts a new, empty graphic in place. The loader goes
    // on with the old one, which therefore has to live until it ends.
    rebuilt->PrepareQVGraphic();
    EXPECT_FALSE(rebuilt->InGraphicLoader);
    EXPECT_EQ(rebuilt->Loader, nullptr);
    ASSERT_NE(rebuilt->GGraphic, nullptr);
    TKClass_Graphic* fresh = rebuilt->GGraphic.get();
    // One permit ends one of the three reads and brings the count to two. Whichever loader that
    // was, the rebuilt layout must not change.
    Probe.Gate.release(1);
    ASSERT_TRUE(WaitFor([] { return QVLoaderCount() <= 2; }));
    EXPECT_EQ(rebuilt->GGraphic.get(), fresh);
    EXPECT_FALSE(rebuilt->GGraphicCalculated);
    EXPECT_TRUE(fresh->Description().isEmpty()) << "the loader filled the old copy only";
    EXPECT_TRUE(items[0].Captions.isEmpty());

    // The overview freed under running loaders: it waits for them, nothing is told.
    const qint32 running = QVLoaderCount();
    // Makes sure the overview is really freed with loaders running; with none left the wait would
    // not be tested.
    EXPECT_GT(running, 0);
    QTimer::singleShot(0, [this] { Probe.Gate.release(1000); });
    // Returns after the last loader has ended. It must process events meanwhile, since the permits
    // come from the timer set just before.
    FreeQVLayouts();
    EXPECT_EQ(QVLoaderCount(), 0);
    EXPECT_EQ(QVLayouts(), nullptr);
}

// ---- Saving quick-view work ----

TEST_F(QVLayoutWorkTest, SavingAListLayoutStoresTheListAndRefreshesItsTwins)
{
    // Set before Build, so that the layouts have their graphics as soon as it returns and no test
    // step has to wait.
    SetQVBackgroundLoading(false);
    Build();
    // Both stand for layout 1 of the list but are separate objects with separate graphics. Saving
    // through one must renew the other, or the overview would show two versions.
    TKClass_QVLayout* inReport = ListLayout(qvlft_report, 1);
    TKClass_QVLayout* inAll = ListLayout(qvlft_allLayouts, 1);
    ASSERT_NE(inReport, nullptr);
    ASSERT_NE(inAll, nullptr);
    TKOwned<TKClass_Graphic> source = inReport->GGraphic->GetCopy(true, false);
    source->SetDescription(QStringLiteral("Log changed"));
    // Both marks are set by hand so that the checks after saving can prove they were cleared on
    // the source.
    source->IsBadGraph = true;
    source->IsBadQVCGraph = true;
    inReport->SaveQVWork(source.get(), true);

    // A fresh list read from the file shows what was stored, independent of the list held by the
    // overview.
    TKOwned<TKClass_LayoutList> stored = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
    stored->LoadKolvexClassFromFile(ListFile, true);
    ASSERT_NE(stored->GetLayoutByLListID(1, false), nullptr);
    EXPECT_EQ(stored->GetLayoutByLListID(1, false)->Description(), QStringLiteral("Log changed"));
    EXPECT_EQ(stored->GetLayoutByLListID(2, false)->Description(), QStringLiteral("Well"));
    for (TKClass_QVLayout* layout : {inReport, inAll}) {
        ASSERT_NE(layout->GGraphic, nullptr);
        EXPECT_EQ(layout->GGraphic->Description(), QStringLiteral("Log changed"));
        EXPECT_TRUE(layout->GGraphic->IsQuickLayout());
        // Both working copies refer to the one list held in memory, while the graphics themselves
        // stay separate.
        EXPECT_EQ(layout->GGraphic->QVLayoutList, inReport->ParentLayoutList);
    }
    EXPECT_NE(inReport->GGraphic.get(), inAll->GGraphic.get());
    EXPECT_FALSE(source->IsBadGraph);
    EXPECT_FALSE(source->IsBadQVCGraph);
    EXPECT_EQ(ListLayout(qvlft_allLayouts, 2)->GGraphic->Description(), QStringLiteral("Well"));
}

TEST_F(QVLayoutWorkTest, SavingAListLayoutWhoseIdIsGoneRaisesAndSavesNothing)
{
    SetQVBackgroundLoading(false);
    Build();
    TKClass_QVLayout* layout = ListLayout(qvlft_allLayouts, 2);
    const QByteArray before = ReadBytes(ListFile);
    TKOwned<TKClass_Graphic> source = layout->GGraphic->GetCopy(true, false);
    source->SetDescription(QStringLiteral("Other"));
    // The list holds the ids 1 and 2, so 77 finds no layout to replace.
    layout->LayoutListID = 77;
    try {
        layout->SaveQVWork(source.get(), true);
        // Reached only when saving raised nothing; it leaves the test at once.
        FAIL() << "saved";
    } catch (const std::exception& e) {
        EXPECT_EQ(GetErrorTextOneLine(e).trimmed(), QStringLiteral("IERR:LayoutListID"));
    }
    // Comparing the bytes shows that the list was not even rewritten with the same content.
    EXPECT_EQ(ReadBytes(ListFile), before);
    EXPECT_TRUE(layout->GGraphic->IsQuickLayout()) << "marked again on the failed path";
    EXPECT_EQ(layout->GGraphic->Description(), QStringLiteral("Well"));
}

TEST_F(QVLayoutWorkTest, SavingAFileLayoutWritesItsFileWithoutLeftovers)
{
    SetQVBackgroundLoading(false);
    Build();
    TKClass_QVLayout* layout = FileLayout(QStringLiteral("L2.KLO"));
    ASSERT_NE(layout->GGraphic, nullptr);
    // The shown working copy itself is the source.
    TKClass_Graphic* work = layout->GGraphic.get();
    // Cleared so that the check after saving proves the mark was set again.
    work->SetIsQuickLayout(false);
    work->SetDescription(QStringLiteral("Renamed"));
    layout->SaveQVWork(work, true);
    EXPECT_EQ(LoadedTitle(layout->FileName), QStringLiteral("Renamed"));
    EXPECT_EQ(layout->GGraphic.get(), work);
    EXPECT_TRUE(layout->GGraphic->IsQuickLayout());
    // The exact list of names would show a temporary or backup file left beside the layouts.
    const QStringList files = QDir(Folder).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files, (QStringList{QStringLiteral("Broken.KLO"), QStringLiteral("L1.KLO"), QStringLiteral("L2.KLO"),
                                  QStringLiteral("L3.KLO"), QStringLiteral("L4.KLO"), QStringLiteral("L5.KLO")}));
}

TEST_F(QVLayoutWorkTest, SaveAsNamesBecomeValidFileNamesAndTheTitleStaysAsTyped)
{
    SetQVBackgroundLoading(false);
    Build();
    TKClass_QVLayout* layout = FileLayout(QStringLiteral("L1.KLO"));
    struct Case {
        QString Typed;
        QString File;
    };
    // Separators, colons and control characters such as the tab turn into underscores, other
    // letters and spaces stay. ".." would name the parent folder, so both dots are replaced too.
    const QList<Case> cases = {
        {QStringLiteral("a/b:c"), QStringLiteral("a_b_c.KLO")},
        {QStringLiteral("x\\y\tz"), QStringLiteral("x_y_z.KLO")},
        {QStringLiteral("Пласт 1"), QStringLiteral("Пласт 1.KLO")},
        {QStringLiteral(".."), QStringLiteral("__.KLO")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        // The name is free before saving and taken afterwards, asked with the text as typed. The
        // check has to apply the same conversion as the file name does.
        EXPECT_FALSE(layout->HasSaveAsNewName(c.Typed));
        EXPECT_EQ(layout->GetSaveAsNewFileName(c.Typed), QDir(Folder).filePath(c.File));
        TKOwned<TKClass_Graphic> source = layout->GGraphic->GetCopy(true, false);
        TKClass_QVLayout* added = layout->SaveQVWorkAs(source.get(), c.Typed);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->FileName, QDir(Folder).filePath(c.File));
        // The file name is converted but the title inside keeps the typed text, so "a/b:c" is
        // still shown as such although it is stored in a_b_c.KLO.
        EXPECT_EQ(LoadedTitle(added->FileName), c.Typed);
        ASSERT_NE(added->GGraphic, nullptr);
        EXPECT_TRUE(added->GGraphicCalculated);
        EXPECT_EQ(added->UserClassName(), c.Typed);
        EXPECT_TRUE(layout->HasSaveAsNewName(c.Typed));
        EXPECT_EQ(added->GetSaveAsFolder(), layout->GetSaveAsFolder());
    }
    // Each save records its file as the last layout, so the last case of the table remains.
    EXPECT_EQ(QVLayouts()->Config()->LastLayout, QDir(Folder).filePath(QStringLiteral("__.KLO")));
    // Nothing left of the name: refused, nothing written.
    const QStringList before = QDir(Folder).entryList(QDir::Files);
    TKOwned<TKClass_Graphic> source = layout->GGraphic->GetCopy(true, false);
    // A name of spaces leaves nothing to build a file name from. The query answers with an empty
    // text, while saving raises an error and leaves the folder unchanged.
    EXPECT_TRUE(layout->GetSaveAsNewFileName(QStringLiteral("  ")).isEmpty());
    EXPECT_THROW(layout->SaveQVWorkAs(source.get(), QStringLiteral("  ")), EKolvexError);
    EXPECT_EQ(QDir(Folder).entryList(QDir::Files), before);
}

TEST_F(QVLayoutWorkTest, SaveAsOnAListLayoutAddsANewLayoutToTheList)
{
    SetQVBackgroundLoading(false);
    Build();
    TKClass_QVLayout* layout = ListLayout(qvlft_report, 1);
    TKClass_QVLayoutFolder* all = ListSubFolder(qvlft_allLayouts);
    // A report merely refers to layouts by id, so a new one goes to the folder of all layouts even
    // when saving starts from the report.
    EXPECT_EQ(layout->GetSaveAsFolder(), all);
    // The list already has "Well": names are compared without regard to case.
    EXPECT_TRUE(layout->HasSaveAsNewName(QStringLiteral("well")));
    TKOwned<TKClass_Graphic> source = layout->GGraphic->GetCopy(true, false);
    TKClass_QVLayout* added = layout->SaveQVWorkAs(source.get(), QStringLiteral("a/b:c"));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->ParentLayoutList, layout->ParentLayoutList);
    // The ids 1 and 2 are taken, so the new layout gets 3, both in the overview and in its
    // graphic. Its name stays as typed, since no file is named after it.
    EXPECT_EQ(added->LayoutListID, 3u);
    ASSERT_NE(added->GGraphic, nullptr);
    EXPECT_EQ(added->GGraphic->LListID(), 3);
    EXPECT_EQ(added->UserClassName(), QStringLiteral("a/b:c"));
    EXPECT_TRUE(all->FolderObjects()->FindChildLayout(QStringLiteral("a/b:c")) == added);
    TKOwned<TKClass_LayoutList> stored = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
    stored->LoadKolvexClassFromFile(ListFile, true);
    ASSERT_NE(stored->GetLayoutByLListID(3, false), nullptr);
    EXPECT_EQ(stored->GetLayoutByLListID(3, false)->Description(), QStringLiteral("a/b:c"));
    // Layout 1, from which the copy was made, must keep its title in the stored list; saving under
    // a new name adds and does not replace.
    EXPECT_EQ(stored->GetLayoutByLListID(1, false)->Description(), QStringLiteral("Log"));
    EXPECT_TRUE(layout->GGraphic->IsQuickLayout());
}

} // namespace
} // namespace TK_QVLayoutWork_test
