// The map document: its stream (round trip, old and current versions, bad streams), building
// every layer in a viewer with layers that report at once, from a loader thread or with
// errors, the count of the map's end of loading, the model order, the legend groups, the
// layers added one by one, the reports, the lookups and the removal after a question.
#include "graphics/map/TK_EGIS_Map.h"

#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Stream.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/coordinates/TEGISLayerVector.h"
#include "graphics/map/GisHierarchy.h"
#include "graphics/map/GraphicsMapClassIDs.h"
#include "graphics/map/TEGISKitLayer.h"
#include "graphics/map/TEGISViewer.h"
#include "graphics/map/TK_EGIS_Layers.h"
#include "graphics/map/TK_EGIS_MapSettings.h"
#include "tests/graphics/map/Map_fixture.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMutexLocker>
#include <QtCore/QSemaphore>
#include <QtCore/QThread>

namespace TK_EGIS_Map_test {
namespace {

using Qt::StringLiterals::operator""_s;

// A map layer of the tests: built at once, from a loader thread that waits for the gate, or
// failing; it records the text mode seen when it is made.
class TKTest_MapLayer : public TKClass_EGIS_LayerElementarVector {
    TK_DECLARE_CLASS(TKTest_MapLayer, TKClass_EGIS_LayerElementarVector)
public:
    // RegisterClasses registers the layer type under this id, which lets a loading map stream
    // create such a layer again.
    static constexpr quint16 TestClassID = 9010;
    enum TKind : quint8 { Sync, Threaded, Failing };

    // Each path ends in exactly one LayerBuilt call, since the map counts reports to find the end
    // of loading. A failing layer reports too, but leaves an error text and no kit layer.
    void DoBuildLayer(TEGIS_LoadMode LoadType) override
    {
        ++Builds;
        if (Kind == Failing) {
            ErrorStack.append(MsgLoadError());
            // No member is touched after a report, because a handler may take the layer out of the
            // map, as OnDragDropLayerLoaded does with a failed one.
            LayerBuilt(nullptr);
            return;
        }
        // Complete loading makes a Threaded layer build in place as well, so it then starts no
        // thread and needs no permit from the gate.
        if (Kind == Sync || LoadType == UseCompleteLoading) {
            MakeKit();
            LayerBuilt(nullptr);
            return;
        }
        // Looked up before the worker starts and captured by value, so the worker only uses the
        // finished pointer.
        auto* map = dynamic_cast<TKClass_EGIS_Map*>(ParentMap());
        Thread.reset(QThread::create([this, map] {
            Gate().acquire();
            {
                // The lock covers both the making of the kit layer and its entry into the viewer.
                // The inner scope releases it before LayerBuilt reports.
                QMutexLocker locker(&map->Lock());
                MakeKit();
            }
            // Thread is assigned before start() runs, so the worker can read it here. The paths
            // that build in place pass nullptr instead.
            LayerBuilt(Thread.get());
        }));
        Thread->start();
    }
    // Builds a vector layer with one text field and a single point at (X, X). Different X values
    // spread the layers out, which makes the full extent of a map predictable.
    void MakeKit()
    {
        auto vector = std::make_unique<TEGISLayerVector>(DisplayName());
        vector->AddField(QStringLiteral("NAME"), gft_String, 40, 0);
        TEGISShape shape = vector->CreateShape(gst_Point);
        shape.AddPart();
        shape.AddPoint(X, X);
        auto kit = std::make_unique<TEGISKitLayer>(std::move(vector));
        // The viewer gets the raw pointer before SetTatukLayer takes the unique_ptr; after the
        // move kit.get() would be null.
        if (GIS)
            GIS->Add(kit.get());
        SetTatukLayer(std::move(kit));
    }
    // One semaphore for all layers, starting with no permits. A permit is not tied to a layer:
    // release(1) lets through whichever thread takes it first. Permits and threads must balance,
    // or a thread waits for good or a later one passes unheld.
    static QSemaphore& Gate()
    {
        static QSemaphore gate;
        return gate;
    }

    TKind Kind = Sync;
    double X = 0;
    qint32 Builds = 0;
    // Stays null for a layer that was built in place, so users test it before waiting.
    std::unique_ptr<QThread> Thread;
    // Static because the stream creates the layer itself and a test has no instance to ask
    // beforehand. A test sets it to -1 to see whether a layer was made since.
    inline static qint32 ModeAtCreation = -1;

protected:
    TKTest_MapLayer() = default;
    void InitRuntimeFields() override
    {
        TKClass_EGIS_LayerElementarVector::InitRuntimeFields();
        ModeAtCreation = StreamTextMode();
    }
    void FreeRuntimeFields() override
    {
        // The worker uses this object, so it has to end before any field goes; destroying a
        // QThread that still runs is fatal. The wait does not return while the worker is held at
        // the gate.
        if (Thread)
            Thread->wait();
        Thread.reset();
        TKClass_EGIS_LayerElementarVector::FreeRuntimeFields();
    }
};

// Holds one document, one viewer and a counter of OnMapLoaded. The helpers turn the viewer's order
// and legend groups into short texts that the tests compare.
class MapDocumentTest : public MapFixture {
protected:
    void RegisterClasses() override
    {
        MapFixture::RegisterClasses();
        RegisterModelClass<TKTest_MapLayer>(TKTest_MapLayer::TestClassID);
    }
    void SetUp() override
    {
        MapFixture::SetUp();
        Doc = TK_Kolvex::CreateRoot<TKClass_EGIS_Map>();
        // The events object is also the context, so the connection ends with the document. A test
        // that replaces Doc has to connect again.
        QObject::connect(Doc->Events(), &TEGISMapEvents::OnMapLoaded, Doc->Events(), [this] { ++Loaded; });
    }
    void TearDown() override
    {
        // Members are destroyed in reverse order, which would take Viewer before Doc. Resetting
        // Doc here lets the layers go while the viewer still exists.
        Doc.reset();
        MapFixture::TearDown();
    }
    // Only adds and configures the layer. Kind and X are read when it is built, so they can still
    // be set after AddLayer has created it.
    TKTest_MapLayer* AddLayer(const QString& Name, TKTest_MapLayer::TKind Kind, double X = 0)
    {
        auto* layer = ObjectAs<TKTest_MapLayer>(Doc->EGIS_Layers()->AddLayer(TK_KolvexClass::Of<TKTest_MapLayer>()));
        layer->SetDisplayName(Name);
        layer->Kind = Kind;
        layer->X = X;
        return layer;
    }
    // Lets every loader thread finish and delivers their reports.
    void FinishThreads(qint32 Threads)
    {
        // Threads has to be the number still held at the gate. With fewer, a wait below never
        // returns; with more, a later layer's thread would not be held.
        TKTest_MapLayer::Gate().release(Threads);
        for (qsizetype i = 0; i < Doc->LayerCount(); ++i) {
            auto* layer = ObjectAs<TKTest_MapLayer>(Doc->Layer(i));
            if (layer && layer->Thread)
                layer->Thread->wait();
        }
        // The waits come first, so each thread has made its report by now and one pass over the
        // posted events is enough, without an event loop.
        QCoreApplication::sendPostedEvents();
    }
    QStringList ViewerNames() const
    {
        QStringList names;
        for (qsizetype i = 0; i < Viewer.Items(); ++i)
            names << Viewer.Item(i)->Name();
        return names;
    }
    // Writes groups as name=layers, joined by semicolons, for example "Wells=B;Base=A". A group
    // without layers keeps its equals sign, as in "All Layer=".
    QString Groups() const
    {
        QStringList groups;
        for (const GisHierarchyGroup& group : Viewer.Hierarchy().Groups())
            groups << group.Name + u'=' + group.Layers.join(u',');
        return groups.join(u';');
    }
    static QByteArray Save(TK_Kolvex& Object) { return Record(Object); }

    TKOwned<TKClass_EGIS_Map> Doc;
    TEGISViewer Viewer;
    qint32 Loaded = 0;
};

// ---- Stream ----

TEST_F(MapDocumentTest, StreamRoundTripKeepsLayersOfEveryStoredClassAndSettings)
{
    EXPECT_EQ(Doc->InternalVersion(), 4);
    EXPECT_EQ(Doc->GetDocumentType(), u"KGM"_s);
    EXPECT_EQ(Doc->UserClassName(), u"Embedded GIS map"_s);
    // Three layers of three classes, so the loader must take the class of each one from the stream
    // and keep their order.
    AddLayer(u"Wells"_s, TKTest_MapLayer::Sync);
    Doc->EGIS_Layers()->AddLayer(TK_KolvexClass::Of<TKClass_EGIS_LayerElementarVector>())->SetDisplayName(u"Vector"_s);
    Doc->EGIS_Layers()->AddLayer(TK_KolvexClass::Of<TKClass_EGIS_LayerElementar>())->SetDisplayName(u"Base"_s);
    Doc->MapSettings()->SetEPSGCode(31467);
    Doc->MapSettings()->SetHierarchy(u"KolvexGisHierarchy 1\nG\tg\tG\n"_s);
    const QByteArray bytes = Save(*Doc);

    TKOwned<TKClass_EGIS_Map> loaded = TK_Kolvex::CreateRoot<TKClass_EGIS_Map>();
    TKolvexStream stream(bytes);
    loaded->LoadKolvexClassFromStream(&stream);
    ASSERT_EQ(loaded->LayerCount(), 3);
    EXPECT_NE(ObjectAs<TKTest_MapLayer>(loaded->Layer(0)), nullptr);
    EXPECT_EQ(loaded->Layer(0)->DisplayName(), u"Wells"_s);
    EXPECT_EQ(loaded->Layer(1)->DisplayName(), u"Vector"_s);
    EXPECT_EQ(loaded->Layer(2)->DisplayName(), u"Base"_s);
    EXPECT_EQ(loaded->MapSettings()->EPSGCode(), 31467u);
    EXPECT_EQ(loaded->MapSettings()->Hierarchy(), Doc->MapSettings()->Hierarchy());
    EXPECT_EQ(loaded->InternalVersion(), 4);
    // Saving the loaded document again compares the whole content, including what the checks above
    // do not name.
    EXPECT_EQ(Save(*loaded), bytes);
}

TEST_F(MapDocumentTest, OldVersionsReadWithoutTextConversionAndModeIsRestoredOnEveryPath)
{
    AddLayer(u"Wells"_s, TKTest_MapLayer::Sync);
    QByteArray bytes = Save(*Doc);
    // The header: u16 old id, u16 length, the identifier, then the major version.
    const qsizetype versionAt = 4 + TKClass_EGIS_Map::StreamIdentifier.STM_ID.size();
    // Makes sure that versionAt points at the version byte, because every old stream below is made
    // by overwriting just that byte.
    ASSERT_EQ(quint8(bytes[versionAt]), 4);
    // Our texts are Unicode: read as the 8-bit texts of an old map they make the same bytes
    // fail (the only difference is the version byte), and the mode is back afterwards.
    const struct {
        quint8 Version;
        qint32 ModeWhileReading;
        bool Reads;
    } rows[] = {{2, 0, false}, {1, 0, false}, {3, 3, true}, {4, 3, true}};
    for (const auto& row : rows) {
        QByteArray old = bytes;
        old[versionAt] = char(row.Version);
        TKOwned<TKClass_EGIS_Map> loaded = TK_Kolvex::CreateRoot<TKClass_EGIS_Map>();
        // Cleared for each row, or the mode recorded for an earlier layer could pass for this one.
        TKTest_MapLayer::ModeAtCreation = -1;
        TKolvexStream stream(old);
        bool read = true;
        try {
            loaded->LoadKolvexClassFromStream(&stream);
        } catch (const EKolvexError&) {
            read = false;
        }
        EXPECT_EQ(read, row.Reads) << int(row.Version);
        // Holds for the failing rows too: the version taken from the header stays in the document
        // although the rest could not be read.
        EXPECT_EQ(loaded->InternalVersion(), row.Version);
        // A read that fails may stop before any layer is made, so the recorded mode is compared
        // only where reading succeeds.
        if (row.Reads) {
            EXPECT_EQ(TKTest_MapLayer::ModeAtCreation, row.ModeWhileReading) << int(row.Version);
        }
        EXPECT_EQ(StreamTextMode(), 3);
    }
    // The previous mode comes back, not a fixed one.
    {
        // The mode outside is otherwise 3, so a reader that simply set 3 at the end would go
        // unnoticed; starting from 1 tells the two apart.
        TStreamTextModeGuard outer(1);
        QByteArray old = bytes;
        old[versionAt] = 2;
        TKOwned<TKClass_EGIS_Map> loaded = TK_Kolvex::CreateRoot<TKClass_EGIS_Map>();
        TKolvexStream stream(old);
        EXPECT_THROW(loaded->LoadKolvexClassFromStream(&stream), EKolvexError);
        EXPECT_EQ(StreamTextMode(), 1);
    }
    // A truncated version-2 stream fails, and the mode is back.
    QByteArray truncated = bytes.left(bytes.size() - 7);
    truncated[versionAt] = 2;
    TKOwned<TKClass_EGIS_Map> broken = TK_Kolvex::CreateRoot<TKClass_EGIS_Map>();
    TKolvexStream truncatedStream(truncated);
    EXPECT_THROW(broken->LoadKolvexClassFromStream(&truncatedStream), EKolvexError);
    EXPECT_EQ(StreamTextMode(), 3);
    // Another identifier: 1633 "The object type is not %s.".
    QByteArray other = bytes;
    // The two u16 values take bytes 0 to 3, so byte 5 is the second character of the identifier.
    // The version byte stays as it was.
    other[5] = 'X';
    TKolvexStream otherStream(other);
    try {
        broken->LoadKolvexClassFromStream(&otherStream);
        ADD_FAILURE() << "a stream of another type was read";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 1633);
    }
    EXPECT_EQ(StreamTextMode(), 3);
}

// ---- Building ----

TEST_F(MapDocumentTest, BuildingCountsEveryLayerOnceAndAppliesModelOrderAndGroups)
{
    using K = TKTest_MapLayer::TKind;
    const struct {
        const char* Name;
        QList<K> Kinds;
        TEGIS_LoadMode Mode;
        // The value of Loaded right after LoadMapSettings returns. It is 0 only where threads
        // still have to report; an empty map counts as loaded at once.
        qint32 LoadedAtOnce;
        // The number of permits handed to FinishThreads, which is the number of layers that really
        // start a thread in this row's mode.
        qint32 Threads;
        const char16_t* Viewer;
        const char16_t* Groups;
    } rows[] = {
        {"no layers", {}, UseThreadLoading, 1, 0, u"", u"All Layer="},
        {"synchronous", {K::Sync, K::Sync, K::Sync}, UseThreadLoading, 1, 0, u"L0,L1,L2", u"All Layer=L0,L1,L2"},
        {"two from threads", {K::Threaded, K::Threaded, K::Sync}, UseThreadLoading, 0, 2, u"L0,L1,L2",
         u"All Layer=L0,L1,L2"},
        {"complete loading", {K::Threaded, K::Sync}, UseCompleteLoading, 1, 0, u"L0,L1", u"All Layer=L0,L1"},
        {"failing", {K::Sync, K::Failing, K::Sync}, UseThreadLoading, 1, 0, u"L0,L2", u"All Layer=L0,L2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // The connection made in SetUp belonged to the document replaced here, so each row
        // connects its own and restarts the counter.
        Doc = TK_Kolvex::CreateRoot<TKClass_EGIS_Map>();
        Loaded = 0;
        QObject::connect(Doc->Events(), &TEGISMapEvents::OnMapLoaded, Doc->Events(), [this] { ++Loaded; });
        for (qsizetype i = 0; i < row.Kinds.size(); ++i)
            AddLayer(u"L%1"_s.arg(i), row.Kinds[i], double(i));
        TKRecordingInteraction interaction;
        {
            // The guard covers just the load, so the recorded event runs and steps come from
            // LoadMapSettings alone.
            TKInteractionGuard guard(interaction);
            Doc->LoadMapSettings(&Viewer, nullptr, row.Mode);
        }
        EXPECT_FALSE(Doc->MapInLoadSettings());
        EXPECT_TRUE(Doc->WasInitialised());
        EXPECT_EQ(interaction.EventRuns, 1) << "the queue runs once before the layers build";
        EXPECT_FALSE(interaction.BusyCursorShown);
        EXPECT_EQ(Loaded, row.LoadedAtOnce);
        if (row.Mode == UseCompleteLoading) {
            // The maximum is two above the number of layers, while the steps match the layers: two
            // layers give a maximum of 4 and 2 steps.
            EXPECT_EQ(interaction.Max(), row.Kinds.size() + 2);
            EXPECT_EQ(interaction.Texts, (QStringList{u"Recalculation:\nL0"_s, u"Recalculation:\nL1"_s}));
            EXPECT_EQ(interaction.Steps, row.Kinds.size());
        }
        // With 0 threads this releases nothing and only delivers posted events, which would show a
        // second, late OnMapLoaded in the next check.
        FinishThreads(row.Threads);
        EXPECT_EQ(Loaded, 1);
        // A failed layer counts as loaded too: the failing row reaches 3 here although the viewer
        // shows only L0 and L2.
        EXPECT_EQ(Doc->LoadedLayers(), row.Kinds.size());
        EXPECT_EQ(Doc->ActiveLoaders(), 0);
        EXPECT_FALSE(Doc->RefreshTimer()->isActive());
        EXPECT_EQ(ViewerNames().join(u','), QString::fromUtf16(row.Viewer));
        EXPECT_EQ(Groups(), QString::fromUtf16(row.Groups));
        EXPECT_EQ(Doc->ContainsErrorLayer(), row.Kinds.contains(K::Failing));
        Doc.reset();
    }
}

TEST_F(MapDocumentTest, ThreadedLayersArriveOutOfOrderAndAreSortedAfterTheLast)
{
    AddLayer(u"A"_s, TKTest_MapLayer::Threaded, 0);
    AddLayer(u"B"_s, TKTest_MapLayer::Sync, 1);
    AddLayer(u"C"_s, TKTest_MapLayer::Threaded, 2);
    Doc->LoadMapSettings(&Viewer, nullptr, UseThreadLoading);
    // A and C are still held at the gate, so B enters the viewer first and the model order can
    // only come from the later sorting.
    EXPECT_EQ(ViewerNames(), QStringList{u"B"_s});
    EXPECT_TRUE(Doc->RefreshTimer()->isActive());
    EXPECT_EQ(Doc->RefreshTimer()->interval(), 5000);
    // One thread reports: not yet.
    TKTest_MapLayer::Gate().release(1);
    // Either A or C may have taken the single permit, so both are polled until one has ended.
    QThread* first = nullptr;
    while (!first) {
        for (qsizetype i : {0, 2}) {
            auto* layer = ObjectAs<TKTest_MapLayer>(Doc->Layer(i));
            // A zero deadline only asks whether the thread has ended. A blocking wait could pick
            // the one still at the gate and never return.
            if (layer->Thread->wait(QDeadlineTimer(0)))
                first = layer->Thread.get();
        }
    }
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Loaded, 0);
    EXPECT_TRUE(Doc->LayerFinishedWhileLoading());
    // One permit was released above, so one more completes the two threads.
    FinishThreads(1);
    EXPECT_EQ(Loaded, 1);
    EXPECT_EQ(ViewerNames(), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    // Zoomed to the full extent of the three points.
    EXPECT_NEAR(Viewer.Center().X, 1, 1e-9);
}

TEST_F(MapDocumentTest, StoredGroupsAreAppliedAndAForeignTextFallsBackToAllLayer)
{
    AddLayer(u"A"_s, TKTest_MapLayer::Sync);
    AddLayer(u"B"_s, TKTest_MapLayer::Sync);
    const QString stored = u"KolvexGisHierarchy 1\nG\tWells\tAll wells\nL\tB\nG\tBase\tBase map\nL\tA\n"_s;
    Doc->MapSettings()->SetHierarchy(stored);
    Doc->LoadMapSettings(&Viewer, nullptr, UseCompleteLoading);
    // The stored text sets the order of the groups, so B comes before A although A was added
    // first. An L line belongs to the G line above it.
    EXPECT_EQ(Groups(), u"Wells=B;Base=A"_s);
    EXPECT_EQ(Viewer.Hierarchy().Groups()[0].Caption, u"All wells"_s);
    // Taken back from the viewer after a change.
    Viewer.Hierarchy().MoveGroup(u"Base"_s, 0);
    Doc->GetCurrentMapSettingsFromGIS({scs_LayerGroup});
    EXPECT_EQ(Doc->MapSettings()->Hierarchy(), u"KolvexGisHierarchy 1\nG\tBase\tBase map\nL\tA\nG\tWells\tAll wells\nL\tB\n"_s);

    const QString foreign = u"<Hierarchy><Group Name=\"x\"/></Hierarchy>"_s;
    Doc->MapSettings()->SetHierarchy(foreign);
    Doc->LoadMapSettings(&Viewer, nullptr, UseCompleteLoading);
    EXPECT_EQ(Groups(), u"All Layer=A,B"_s);
    // Only the viewer falls back; the settings keep the text that could not be read, so saving the
    // map would not lose it.
    EXPECT_EQ(Doc->MapSettings()->Hierarchy(), foreign);
}

TEST_F(MapDocumentTest, LayerParametersAreTakenBackOnlyOutsideBuilding)
{
    TKTest_MapLayer* layer = AddLayer(u"A"_s, TKTest_MapLayer::Sync);
    Doc->GetCurrentMapSettingsFromGIS({scs_AllLayers});   // not initialised: nothing
    Doc->LoadMapSettings(&Viewer, nullptr, UseCompleteLoading);
    // The new caption sits on the kit layer only. The document's display name follows when the
    // settings are taken back with scs_AllLayers.
    layer->TatukLayer()->SetCaption(u"Renamed"_s);
    Doc->GetCurrentMapSettingsFromGIS({scs_NoLayer});
    EXPECT_EQ(layer->DisplayName(), u"A"_s);
    Doc->GetCurrentMapSettingsFromGIS({scs_AllLayers});
    EXPECT_EQ(layer->DisplayName(), u"Renamed"_s);
}

TEST_F(MapDocumentTest, RefreshingRebuildsTheActiveLayerInPlace)
{
    EXPECT_FALSE(Doc->RefreshActiveLayer(false));
    TKTest_MapLayer* a = AddLayer(u"A"_s, TKTest_MapLayer::Sync, 0);
    AddLayer(u"B"_s, TKTest_MapLayer::Sync, 5);
    Doc->LoadMapSettings(&Viewer, nullptr, UseCompleteLoading);
    qint32 changed = 0;
    QObject::connect(Doc->Events(), &TEGISMapEvents::OnMapActiveLayerContentChanged, Doc->Events(), [&] { ++changed; });
    Doc->ActiveLayer = a->TatukLayer();
    // A layer that does not refresh itself refuses a parameter refresh.
    EXPECT_FALSE(Doc->RefreshActiveLayer(true));
    EXPECT_TRUE(Doc->RefreshActiveLayer(false));
    // One build from loading and one from the accepted refresh; the refused parameter refresh
    // built nothing.
    EXPECT_EQ(a->Builds, 2);
    EXPECT_EQ(changed, 1);
    // The rebuild makes a new kit layer, so ActiveLayer has to be moved to it or it would keep
    // pointing at the replaced one.
    EXPECT_EQ(Doc->ActiveLayer, a->TatukLayer());
    EXPECT_EQ(ViewerNames(), (QStringList{u"A"_s, u"B"_s}));
    EXPECT_FALSE(Viewer.IsLocked());
    // Refreshing one layer is not a new load of the map, so OnMapLoaded is not sent again.
    EXPECT_EQ(Loaded, 1);
}

TEST_F(MapDocumentTest, LayersAddedOneByOneJoinAllLayerOrGoWithTheirErrors)
{
    // Loading the empty map first initialises it and creates the "All Layer" group that the later
    // layers join.
    Doc->LoadMapSettings(&Viewer, nullptr, UseThreadLoading);
    ASSERT_EQ(Groups(), u"All Layer="_s);
    TKRecordingInteraction interaction;
    TKInteractionGuard guard(interaction);
    for (const char16_t* name : {u"A", u"B"}) {
        TKTest_MapLayer* layer = AddLayer(QString::fromUtf16(name), TKTest_MapLayer::Sync);
        // Connected before BuildLayer, because a Sync layer sends its report from within that
        // call.
        QObject::connect(layer->Events(), &TEGISLayerEvents::OnLayerLoaded, Doc->Events(),
                         [this](TKClass_EGIS_LayerElementar* l) { Doc->OnDragDropLayerLoaded(l); });
        layer->BuildLayer(UseThreadLoading);
    }
    EXPECT_EQ(Groups(), u"All Layer=A,B"_s);
    EXPECT_TRUE(interaction.Notices.isEmpty());

    TKTest_MapLayer* failing = AddLayer(u"Broken"_s, TKTest_MapLayer::Failing);
    QObject::connect(failing->Events(), &TEGISLayerEvents::OnLayerLoaded, Doc->Events(),
                     [this](TKClass_EGIS_LayerElementar* l) { Doc->OnDragDropLayerLoaded(l); });
    failing->BuildLayer(UseThreadLoading);
    ASSERT_EQ(interaction.Notices.size(), 1);
    EXPECT_EQ(interaction.Notices[0].Caption, u"Error"_s);
    EXPECT_EQ(interaction.Notices[0].Msg, u"Embedded GIS\n\nThe layer Broken could not be created."_s);
    // The failed layer has left the map at this point, so the pointer failing is not used any
    // more.
    EXPECT_EQ(Doc->LayerCount(), 2);
    EXPECT_EQ(Doc->GetKolvexLayer(u"Broken"_s), nullptr);
}

// ---- Reports, lookups, removal ----

TEST_F(MapDocumentTest, ReportsJoinErrorsAndFormatTheBuildTime)
{
    AddLayer(u"A"_s, TKTest_MapLayer::Failing);
    AddLayer(u"B"_s, TKTest_MapLayer::Sync);
    AddLayer(u"C"_s, TKTest_MapLayer::Failing);
    TKTest_MapLayer* blank = AddLayer(u"D"_s, TKTest_MapLayer::Sync);
    Doc->LoadMapSettings(&Viewer, nullptr, UseCompleteLoading);
    // A text of blanks only must add neither an entry nor a separator. The line of underscores
    // stands between two errors, not after the last.
    blank->ErrorStack.append(u"  "_s);
    QStringList errors;
    Doc->GetMapLoadErrors(errors);
    EXPECT_EQ(errors, (QStringList{u"The layer A could not be created."_s, QString(80, u'_') + u"\r\n"_s,
                                   u"The layer C could not be created."_s}));

    // 3723004 ms is 1 h (3600000) + 2 min (120000) + 3 s (3000) + 4 ms. A negative duration is
    // shown as zero.
    const struct {
        qint64 Ms;
        const char16_t* Text;
    } durations[] = {{3723004, u"01:02:03:004"}, {0, u"00:00:00:000"}, {59999, u"00:00:59:999"}, {-5, u"00:00:00:000"}};
    for (const auto& row : durations)
        EXPECT_EQ(TKClass_EGIS_Map::FormatBuildDuration(row.Ms), QString::fromUtf16(row.Text));
    Doc->StartBuildTimeStamp = 1000;
    // Only the difference of the two stamps counts, so the start of 1000 drops out; for layer B
    // below, 52 - 10 gives 42 ms.
    Doc->FinalizeBuildTimeStamp = 1000 + 3723004;
    Doc->Layer(1)->StartBuildTimeStamp = 10;
    Doc->Layer(1)->FinalizeBuildTimeStamp = 52;
    QList<TEGISLayerLoadInfo> rows;
    EXPECT_EQ(Doc->GetMapLoadInfos(&rows), u"01:02:03:004"_s);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[1].DisplayName, u"B"_s);
    EXPECT_EQ(rows[1].ImageIndex, 210);
    EXPECT_EQ(rows[1].BuildMilliseconds, 42);
    EXPECT_EQ(rows[1].TypeDescription, Doc->Layer(1)->LayerBasic()->LayerTypeShortDescription());
}

TEST_F(MapDocumentTest, LookupsAndRemovalAfterTheQuestion)
{
    TKTest_MapLayer* a = AddLayer(u"Wells"_s, TKTest_MapLayer::Sync);
    TKTest_MapLayer* b = AddLayer(u"Roads"_s, TKTest_MapLayer::Sync);
    Doc->LoadMapSettings(&Viewer, nullptr, UseCompleteLoading);
    EXPECT_EQ(Doc->GetKolvexLayer(u"Wells"_s), a);
    // GetKolvexLayer compares names with their case, whereas GetKolvexLayerVector on the next line
    // finds "Roads" under "ROADS".
    EXPECT_EQ(Doc->GetKolvexLayer(u"wells"_s), nullptr);
    EXPECT_EQ(Doc->GetKolvexLayerVector(u"ROADS"_s), b);
    EXPECT_EQ(Doc->GetKolvexLayerIndexByTatukLayer(b->TatukLayer()), 1);
    EXPECT_EQ(Doc->GetKolvexLayerIndexByTatukLayer(nullptr), -1);
    // A kit layer that no layer of the document owns; it counts as a dummy, and so does a null
    // pointer.
    TEGISKitLayer stray(std::make_unique<TEGISLayerVector>(u"stray"_s));
    EXPECT_TRUE(Doc->IsDummyLayer(&stray));
    EXPECT_TRUE(Doc->IsDummyLayer(nullptr));
    EXPECT_FALSE(Doc->IsDummyLayer(a->TatukLayer()));
    EXPECT_FALSE(Doc->HasActiveFilters());
    b->SetScopeCondition(u"NAME = 'x'"_s);
    EXPECT_TRUE(Doc->HasActiveFilters());
    EXPECT_FALSE(Doc->HasWebLayer());
    EXPECT_TRUE(Doc->ContainsLayerType(a->LayerBasic()->LayerType()));

    TKRecordingInteraction interaction;
    TKInteractionGuard guard(interaction);
    // Without an active layer the call returns false before it asks anything.
    EXPECT_FALSE(Doc->RemoveActiveLayer());
    EXPECT_TRUE(interaction.Questions.isEmpty());

    Doc->ActiveLayer = a->TatukLayer();
    EXPECT_EQ(Doc->ActiveKolvexLayer(), a);
    // The question is asked inside RemoveActiveLayer, so the answer has to be queued before the
    // call.
    interaction.QueueAnswer(mrNo);
    EXPECT_FALSE(Doc->RemoveActiveLayer());
    ASSERT_EQ(interaction.Questions.size(), 1);
    EXPECT_EQ(interaction.Questions[0].Msg, u"Shall the layer Wells really be deleted from the map?"_s);
    EXPECT_EQ(interaction.Questions[0].Caption, u"Confirmation"_s);
    EXPECT_EQ(Doc->LayerCount(), 2);

    interaction.QueueAnswer(mrYes);
    EXPECT_TRUE(Doc->RemoveActiveLayer());
    EXPECT_EQ(Doc->LayerCount(), 1);
    // Removal also clears the active layer, the viewer entry and the group entry, so nothing
    // refers to the removed layer any more.
    EXPECT_EQ(Doc->ActiveLayer, nullptr);
    EXPECT_EQ(ViewerNames(), QStringList{u"Roads"_s});
    EXPECT_EQ(Groups(), u"All Layer=Roads"_s);
}

TEST(GisHierarchyTest, TextFormRoundTripAndRefusals)
{
    GisHierarchy hierarchy;
    // Tabs separate the fields of the text form, so the one in this caption is written as a space:
    // "First group".
    hierarchy.CreateGroup(u"G1"_s, u"First\tgroup"_s);
    hierarchy.CreateGroup(u"G2"_s, u""_s);
    hierarchy.AddLayer(u"G1"_s, u"a"_s);
    hierarchy.AddLayer(u"G2"_s, u"b"_s);
    hierarchy.AddLayer(u"G2"_s, u"a"_s);   // moves from G1
    // There is no group of this name, so the layer is dropped and GroupOf returns an empty string
    // for it.
    hierarchy.AddLayer(u"none"_s, u"c"_s);
    // Layer names are compared without case: "A" finds the layer "a", which now stands last in G2.
    EXPECT_EQ(hierarchy.GroupOf(u"A"_s), u"G2"_s);
    EXPECT_EQ(hierarchy.GroupOf(u"c"_s), QString());
    const QString text = hierarchy.Text();
    EXPECT_EQ(text, u"KolvexGisHierarchy 1\nG\tG1\tFirst group\nG\tG2\t\nL\tb\nL\ta\n"_s);
    GisHierarchy read;
    ASSERT_TRUE(read.Parse(text));
    EXPECT_EQ(read.Text(), text);
    // Line ends with a carriage return are accepted as well. The new content replaces the groups
    // read before.
    EXPECT_TRUE(read.Parse(u"KolvexGisHierarchy 1\r\nG\tx\tX\r\nL\ty\r\n"_s));
    EXPECT_EQ(read.GroupOf(u"y"_s), u"x"_s);
    // In turn: an empty text, no header line, a layer before any group, a group without a name and
    // an unknown line letter.
    for (const QString& bad : {u""_s, u"G\tx\tX\n"_s, u"KolvexGisHierarchy 1\nL\tlayer before group\n"_s,
                               u"KolvexGisHierarchy 1\nG\t\tX\n"_s, u"KolvexGisHierarchy 1\nX\ty\n"_s}) {
        EXPECT_FALSE(read.Parse(bad)) << bad.toStdString();
        // A refused text leaves the earlier content untouched, so "y" is still in "x" after each
        // attempt.
        EXPECT_EQ(read.GroupOf(u"y"_s), u"x"_s);
    }
    // Group names ignore case too, so "X" deletes "x". The count of 0 also shows that G1 and G2
    // were gone after the second Parse.
    read.DeleteGroup(u"X"_s);
    EXPECT_EQ(read.Count(), 0);
}

}   // namespace
}   // namespace TK_EGIS_Map_test
