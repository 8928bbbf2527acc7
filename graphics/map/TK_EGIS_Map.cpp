/*
 * Builds the layers of a map document into a GIS viewer and keeps the two in step. LoadMapSettings
 * starts the layer builds; the layers report back through TEGISLayerEvents, and LayerLoaded counts
 * the reports until the last one sorts the viewer, applies the layer groups and emits OnMapLoaded.
 * A refresh binds its layer to another handler, so these counts belong to whole-map loads. The
 * counters are changed under FLock. Map layers and viewer layers are matched by comparing the
 * TatukLayer() pointer. In the other direction, GetCurrentMapSettingsFromGIS writes the viewer's
 * state back into the stored objects.
 */
#include "graphics/map/TK_EGIS_Map.h"

#include "db/project/KOMNodeQueries.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_Stream.h"
#include "core/util/KolvexInteraction.h"
#include "documents/TADCObject.h"
#include "graphics/map/GisHierarchy.h"
#include "graphics/map/TEGISViewer.h"
#include "graphics/map/TK_EGIS_LayerElementarVector.h"
#include "graphics/map/TK_EGIS_Layers.h"
#include "graphics/map/TK_EGIS_MapSearchQuery.h"
#include "graphics/map/TK_EGIS_MapSettings.h"

#include <QtCore/QDateTime>
#include <QtCore/QMutexLocker>
#include <QtCore/QTimer>

using namespace Qt::StringLiterals;

namespace TK_EGIS_Map_impl {

constexpr quint16 kMsgCaption = 4869;        // "Embedded GIS map"
constexpr quint16 kMsgAllLayer = 4998;       // "All Layer"
constexpr quint16 kMsgRecalculation = 1494;  // "Recalculation"
constexpr quint16 kMsgReallyDelete = 5079;   // "Shall the layer %s really be deleted from the map?"
constexpr quint16 kMsgConfirmation = 1732;   // "Confirmation"
constexpr quint16 kMsgError = 7471;          // "Error"
constexpr quint16 kMsgEmbeddedGIS = 4846;    // "Embedded GIS"

qint64 now()
{
    // Wall-clock time, which can be set back while a build runs; FormatBuildDuration therefore
    // raises negative differences to zero.
    return QDateTime::currentMSecsSinceEpoch();
}

}   // namespace TK_EGIS_Map_impl

using namespace TK_EGIS_Map_impl;

// ---- Schema and state ----

void TKClass_EGIS_Map::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_EGIS_Layers>(), ObjLayers, 0);
    InitKolvexClass(ClassOf<TKClass_EGIS_MapSettings>(), ObjMapSettings, 1);
    InitKolvexClass(ClassOf<TKClass_EGIS_MapSearchQuery>(), ObjMapSearchQuery, 0);
}

void TKClass_EGIS_Map::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // FEvents is both the source of the map's signals and the context object of the connections
    // made here and in SetLayerLoadedHandler. Destroying it drops those connections, and with them
    // the lambdas that capture this map.
    FEvents = std::make_unique<TEGISMapEvents>();
    FRefreshTimer = std::make_unique<QTimer>();
    FRefreshTimer->setInterval(RefreshIntervalMs);
    // While the timer runs, the flag set by LayerLoaded lasts until the next tick, about one
    // RefreshIntervalMs at the longest.
    QObject::connect(FRefreshTimer.get(), &QTimer::timeout, FEvents.get(), [this] { FLayerFinished = false; });
}

void TKClass_EGIS_Map::FreeRuntimeFields()
{
    // The viewer was handed in through LoadMapSettings and is not deleted here; just its layer
    // groups are emptied.
    if (GISView)
        GISView->Hierarchy().Clear();
    FRefreshTimer.reset();
    FEvents.reset();
    FScreenBuffer.reset();
    FDumpViewer.reset();
    TK_Kolvex::FreeRuntimeFields();
}

TKClass_EGIS_Layers* TKClass_EGIS_Map::EGIS_Layers() const
{
    return GetObjectAs<TKClass_EGIS_Layers>(ObjLayers);
}

TKClass_EGIS_MapSettings* TKClass_EGIS_Map::MapSettings() const
{
    return GetObjectAs<TKClass_EGIS_MapSettings>(ObjMapSettings);
}

TKClass_EGIS_MapSearchQuery* TKClass_EGIS_Map::MapSearchQuery() const
{
    return GetObjectAs<TKClass_EGIS_MapSearchQuery>(ObjMapSearchQuery);
}

TKClass_EGIS_LayerElementar* TKClass_EGIS_Map::Layer(qsizetype AIndex) const
{
    return EGIS_Layers()->Layer(AIndex);
}

qsizetype TKClass_EGIS_Map::LayerCount() const
{
    return EGIS_Layers()->Count();
}

void TKClass_EGIS_Map::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = 0;
    identifier = StreamIdentifier;
}

void TKClass_EGIS_Map::LoadKolvexClassFromStream(QIODevice* S)
{
    // On any other kind of device no stream identifier is checked, and FInternalVersion keeps its
    // former value.
    auto* memory = dynamic_cast<TKolvexStream*>(S);
    if (!memory) {
        TK_Kolvex::LoadKolvexClassFromStream(S);
        return;
    }
    const TSTMVersion version = memory->CheckStream(StreamIdentifier);
    FInternalVersion = version.VHi;
    if (version.VHi > 2) {
        TK_Kolvex::LoadKolvexClassFromStream(S);
        return;
    }
    // High versions up to 2 are read in text mode 0, while 3 and above take the branch before. The
    // guard has to stay in scope until the base call returns.
    TStreamTextModeGuard mode(0);
    TK_Kolvex::LoadKolvexClassFromStream(S);
}

TPJO_Database* TKClass_EGIS_Map::DataBase() const
{
    // An open map document decides the database; CurrentDB counts only while there is no document.
    return CurrentMapADC ? CurrentMapADC->ADC_DB : CurrentDB;
}

TK_Kolvex* TKClass_EGIS_Map::MapDocEntry() const
{
    return CurrentMapADC ? KOMDocumentEntry(CurrentKOMDB, CurrentMapADC->ADC_ID) : nullptr;
}

TK_Kolvex* TKClass_EGIS_Map::MapDocFolder() const
{
    return KOMDocumentFolder(MapDocEntry());
}

TADCObjects* TKClass_EGIS_Map::MapRootFolder() const
{
    return KOMDocumentObjects(MapDocEntry());
}

bool TKClass_EGIS_Map::IsReadOnly() const
{
    // A map without a document counts as read-only.
    return !CurrentMapADC || CurrentMapADC->IsReadOnly();
}

QString TKClass_EGIS_Map::UserClassName() const
{
    return MessageText(kMsgCaption);
}

bool TKClass_EGIS_Map::GetSelectionFlag(const TEGISShape& Shape) const
{
    switch (FSelectionMode) {
    case selModeRem:
        return false;
    case selModeAdd:
        return true;
    case selModeNew:
        // With Shift held a new selection toggles: a shape already selected gives false, an
        // unselected one true.
        return Shift ? !Shape.IsSelected() : true;
    }
    return true;
}

// ---- Derived ----

TKClass_EGIS_LayerElementarVector* TKClass_EGIS_Map::ActiveKolvexLayerVector() const
{
    // Null both when no layer is active and when the active one is no vector layer, so one test
    // covers both cases.
    return dynamic_cast<TKClass_EGIS_LayerElementarVector*>(ActiveKolvexLayer());
}

bool TKClass_EGIS_Map::HasActiveFilters() const
{
    for (qsizetype i = 0; i < LayerCount(); ++i) {
        auto* vector = dynamic_cast<TKClass_EGIS_LayerElementarVector*>(Layer(i));
        if (vector && vector->HasScopeCondition())
            return true;
    }
    return false;
}

bool TKClass_EGIS_Map::ContainsLayerType(TEGISLayerType AType) const
{
    // Wraps the type in a set of one, so both questions share the same search.
    return ContainsLayerClass(TEGISLayerClass{AType});
}

bool TKClass_EGIS_Map::ContainsLayerClass(TEGISLayerClass ALayerClass) const
{
    for (qsizetype i = 0; i < LayerCount(); ++i) {
        const TKClass_EGIS_LayerElementar* layer = Layer(i);
        if (layer && ALayerClass.Contains(layer->LayerBasic()->LayerType()))
            return true;
    }
    return false;
}

// ---- Building ----

void TKClass_EGIS_Map::SetLayerLoadedHandler(TKClass_EGIS_LayerElementar* ALayer,
                                             void (TKClass_EGIS_Map::*Handler)(TKClass_EGIS_LayerElementar*))
{
    TEGISLayerEvents* events = ALayer->Events();
    if (!events)
        return;
    // The earlier handler has to go first. A layer that was loaded with the map and is refreshed
    // later would otherwise run LayerLoaded as well as the refresh handler.
    QObject::disconnect(events, &TEGISLayerEvents::OnLayerLoaded, FEvents.get(), nullptr);
    // The receiver lives on the user-interface thread: a loader thread's report is queued.
    QObject::connect(events, &TEGISLayerEvents::OnLayerLoaded, FEvents.get(),
                     [this, Handler](TKClass_EGIS_LayerElementar* layer) { (this->*Handler)(layer); });
}

void TKClass_EGIS_Map::LoadMapSettings(TEGISViewer* AGISView, QObject* ALegend, TEGIS_LoadMode ALoadMode)
{
    // The guard lowers the flag on every way out, also when a layer's build throws. While it is
    // set, GetCurrentMapSettingsFromGIS returns at once, so a half-filled viewer cannot overwrite
    // the stored settings.
    struct TLoadFlag {
        bool& Flag;
        explicit TLoadFlag(bool& f) : Flag(f) { Flag = true; }
        ~TLoadFlag() { Flag = false; }
    } loadFlag(FMapInLoadSettings);
    GISView = AGISView;
    Legend = ALegend;
    if (GISView) {
        GISView->Clear();
        // A stored code of 0 sets no coordinate system.
        if (const quint32 epsg = MapSettings()->EPSGCode())
            GISView->SetCSByEPSG(qint32(epsg));
        GISView->Update();
    }
    {
        QMutexLocker locker(&FLock);
        // Both counters start anew with each load, because LayerLoaded compares FLoadedLayers with
        // the length of the layer list.
        FActiveLoaders = 0;
        FLoadedLayers = 0;
    }
    IKolvexInteraction& interaction = KolvexInteraction();
    const qsizetype count = LayerCount();
    if (ALoadMode == UseCompleteLoading)
        interaction.SetMax(qint32(count + 2));
    FRefreshTimer->start();
    StartBuildTimeStamp = now();
    {
        TKBusyCursorScope cursor;
        interaction.ProcessPendingEvents();
        for (qsizetype i = 0; i < count; ++i) {
            TKClass_EGIS_LayerElementar* layer = Layer(i);
            if (!layer)
                continue;
            {
                QMutexLocker locker(&FLock);
                // Counted before the build starts, since a layer may report from inside BuildLayer
                // and LayerLoaded does not count a report while this is zero. The lock ends with
                // the block because LayerLoaded takes it too.
                ++FActiveLoaders;
            }
            SetLayerLoadedHandler(layer, &TKClass_EGIS_Map::LayerLoaded);
            if (ALoadMode == UseCompleteLoading) {
                interaction.SetActionTxt(MessageText(kMsgRecalculation) + u":\n"_s + layer->DisplayName());
                interaction.IncProgressPosition();
            }
            layer->StartBuildTimeStamp = now();
            layer->BuildLayer(ALoadMode);
        }
    }
    FInitialised = true;
    // Without layers no report ever reaches LayerLoaded, so its closing steps are done here.
    if (count == 0) {
        FRefreshTimer->stop();
        ApplyHierarchy();
        FinalizeBuildTimeStamp = now();
        Q_EMIT FEvents->OnMapLoaded(this);
    }
}

void TKClass_EGIS_Map::LayerLoaded(TKClass_EGIS_LayerElementar* Sender)
{
    FLayerFinished = true;
    if (Sender)
        Sender->FinalizeBuildTimeStamp = now();
    {
        QMutexLocker locker(&FLock);
        if (FActiveLoaders > 0) {
            ++FLoadedLayers;
            --FActiveLoaders;
        }
        // Both tests are needed. If three layers each report from inside BuildLayer, the active
        // count is back at 0 after the first, but FLoadedLayers is then 1 and not 3, so the load
        // goes on; the third report passes.
        if (FActiveLoaders != 0 || FLoadedLayers != LayerCount())
            return;
    }
    FRefreshTimer->stop();
    if (GISView) {
        // Loader threads can finish in any order, so the viewer's order may differ from the map's.
        // Sorting is left out when the viewer holds more or fewer layers than were loaded, for
        // instance when a build ended without a kit layer.
        if (GISView->Items() == FLoadedLayers)
            SortViewerLayersByModel();
        if (!FScreenDumpMap)
            GISView->FullExtentZoom();
    }
    ApplyHierarchy();
    FinalizeBuildTimeStamp = now();
    Q_EMIT FEvents->OnMapLoaded(this);
}

void TKClass_EGIS_Map::SortViewerLayersByModel()
{
    if (!GISView)
        return;
    qsizetype index = 0;
    // A move puts a layer at its place; the bound ends the walk also with layers of no map
    // layer in between.
    qsizetype moves = GISView->Items() * GISView->Items();
    while (index < GISView->Items()) {
        TEGISKitLayer* kit = GISView->Item(index);
        const qsizetype position = GetKolvexLayerIndexByTatukLayer(kit);
        // A viewer layer without a map layer gives -1 and is not moved itself. A position beyond
        // the viewer's end, possible when some map layers have no kit layer, is passed over. The
        // move budget comes last in the test, so it is charged only for a move that is due; three
        // viewer layers allow nine.
        if (position >= 0 && position != index && position < GISView->Items()
            && moves-- > 0) {
            GISView->Move(kit, position);
            // A move can shift layers already passed, so the walk starts again from the bottom.
            // With map order A, B, C and viewer order C, A, B, moving C to place 2 gives A, B, C,
            // and the next walk finds nothing to do.
            index = 0;
        } else {
            ++index;
        }
    }
}

void TKClass_EGIS_Map::ApplyHierarchy()
{
    if (!GISView)
        return;
    GisHierarchy& hierarchy = GISView->Hierarchy();
    const QString stored = MapSettings()->Hierarchy();
    if (!stored.isEmpty() && hierarchy.Parse(stored))
        return;
    // No stored groups, or a text not of our form (kept unchanged in the settings).
    hierarchy.Clear();
    const QString all = MessageText(kMsgAllLayer);
    // The fallback is a single group with the map layers that have a kit layer, added in map
    // order. It goes into the viewer only; the settings change later, through
    // GetCurrentMapSettingsFromGIS.
    hierarchy.CreateGroup(all, all);
    for (qsizetype i = 0; i < LayerCount(); ++i) {
        if (const TKClass_EGIS_LayerElementar* layer = Layer(i); layer && layer->TatukLayer())
            hierarchy.AddLayer(all, layer->TatukLayer()->Name());
    }
}

void TKClass_EGIS_Map::GetCurrentMapSettingsFromGIS(TEGIS_ControlStatusModes ARefreshMode)
{
    // Before the first load the viewer has not been filled from this map, and reading it back
    // would replace stored values with unrelated ones.
    if (!FInitialised || FMapInLoadSettings)
        return;
    if (ARefreshMode.Contains(scs_AllLayers)) {
        for (qsizetype i = 0; i < LayerCount(); ++i) {
            if (TKClass_EGIS_LayerElementar* layer = Layer(i); layer && layer->TatukLayer())
                layer->GetLayerParamsFromGIS();
        }
    }
    if (ARefreshMode.Contains(scs_ActiveLayer)) {
        if (TKClass_EGIS_LayerElementar* layer = ActiveKolvexLayer(); layer && layer->TatukLayer())
            layer->GetLayerParamsFromGIS();
    }
    if (ARefreshMode.Contains(scs_LayerGroup) && GISView) {
        // An empty hierarchy is not stored, so a cleared viewer does not wipe the saved groups.
        if (GISView->Hierarchy().Count() > 0)
            MapSettings()->SetHierarchy(GISView->Hierarchy().Text());
    }
}

bool TKClass_EGIS_Map::RefreshLayer(TKClass_EGIS_LayerElementar* ALayer, bool DoParamRefresh)
{
    if (!ALayer)
        return false;
    // Changes the user made to the active layer in the viewer are taken over before a kit layer is
    // removed below, as they could not be read from it afterwards.
    GetCurrentMapSettingsFromGIS({scs_ActiveLayer});
    // Asked before anything is removed, so a refusal leaves the displayed layer in place.
    if (DoParamRefresh && !ALayer->BeforeRefresh())
        return false;
    TEGISViewerLock lock(GISView);
    if (GISView && ALayer->TatukLayer()) {
        GISView->Remove(ALayer->TatukLayer());
        GISView->Pack();
    }
    // This build ends in OnRefreshLayerLoaded and leaves the map's loader counts alone. The true
    // result below means that the build was started; with a loader thread it may still be running.
    SetLayerLoadedHandler(ALayer, &TKClass_EGIS_Map::OnRefreshLayerLoaded);
    ALayer->BuildLayer(UseCompleteLoading);
    return true;
}

void TKClass_EGIS_Map::OnRefreshLayerLoaded(TKClass_EGIS_LayerElementar* Sender)
{
    // The rebuild may have produced a different kit layer, so the active pointer is taken from the
    // layer again.
    if (Sender)
        ActiveLayer = Sender->TatukLayer();
    // The kit layer was taken out of the viewer for the rebuild and may have come back at another
    // place in the drawing order.
    SortViewerLayersByModel();
    if (GISView)
        GISView->Update();
    Q_EMIT FEvents->OnMapActiveLayerContentChanged(this);
}

bool TKClass_EGIS_Map::RefreshActiveLayer(bool DoParamRefresh)
{
    TKClass_EGIS_LayerElementar* layer = ActiveKolvexLayer();
    if (!layer || !RefreshLayer(layer, DoParamRefresh))
        return false;
    if (GISView && ActiveLayer)
        GISView->SetVisibleExtent(ActiveLayer->Extent());
    return true;
}

void TKClass_EGIS_Map::OnDragDropLayerLoaded(TKClass_EGIS_LayerElementar* Sender)
{
    if (!Sender)
        return;
    if (Sender->HasLoadErrors()) {
        KolvexInteraction().Inform(MessageText(kMsgEmbeddedGIS) + u"\n\n"_s + Sender->ErrorText(),
                                   MessageText(kMsgError), mtError);
        // A dropped layer that failed does not stay in the map. Its error text is shown first,
        // because the removal ends in FreeCollectionItem for Sender, which must not be used after
        // that.
        const qsizetype index = EGIS_Layers()->IndexOf(Sender);
        if (index >= 0)
            RemoveEGISLayer(index);
        return;
    }
    TEGISKitLayer* kit = Sender->TatukLayer();
    if (!kit || !GISView)
        return;
    GISView->SetVisibleExtent(kit->Extent());
    GISView->Update();
    const QString all = MessageText(kMsgAllLayer);
    // ApplyHierarchy belongs to a load of the whole map, so a layer dropped later has to be put
    // into a group here.
    GISView->Hierarchy().CreateGroup(all, all);
    GISView->Hierarchy().AddLayer(all, kit->Name());
}

// ---- Reports ----

void TKClass_EGIS_Map::GetMapLoadErrors(QStringList& Errors) const
{
    for (qsizetype i = 0; i < LayerCount(); ++i) {
        const TKClass_EGIS_LayerElementar* layer = Layer(i);
        if (!layer || !layer->HasLoadErrors())
            continue;
        const QString text = layer->ErrorText().trimmed();
        if (text.isEmpty())
            continue;
        // The line of 80 underscores only separates: it also precedes the first text when the
        // caller's list already has entries, and none follows the last text.
        if (!Errors.isEmpty())
            Errors.append(QString(80, u'_') + u"\r\n"_s);
        Errors.append(text);
    }
}

QString TKClass_EGIS_Map::FormatBuildDuration(qint64 Milliseconds)
{
    const qint64 ms = qMax<qint64>(0, Milliseconds);
    // Hours do not wrap at 24. For example, 3725042 ms gives 01:02:05:042: 1 hour, 62 % 60 = 2
    // minutes, 3725 % 60 = 5 seconds and 42 ms padded to three digits.
    return u"%1:%2:%3:%4"_s.arg(ms / 3600000, 2, 10, QChar(u'0'))
        .arg((ms / 60000) % 60, 2, 10, QChar(u'0'))
        .arg((ms / 1000) % 60, 2, 10, QChar(u'0'))
        .arg(ms % 1000, 3, 10, QChar(u'0'));
}

QString TKClass_EGIS_Map::GetMapLoadInfos(QList<TEGISLayerLoadInfo>* ARows) const
{
    if (ARows) {
        ARows->clear();
        for (qsizetype i = 0; i < LayerCount(); ++i) {
            const TKClass_EGIS_LayerElementar* layer = Layer(i);
            if (!layer)
                continue;
            ARows->append(TEGISLayerLoadInfo{210, layer->DisplayName(), layer->LayerBasic()->LayerTypeShortDescription(),
                                             layer->FinalizeBuildTimeStamp - layer->StartBuildTimeStamp});
        }
    }
    // The total runs from the start of the load to its end, so with loaders working side by side
    // it can be shorter than the sum of the rows. It is returned also when no row list is passed.
    return FormatBuildDuration(FinalizeBuildTimeStamp - StartBuildTimeStamp);
}

bool TKClass_EGIS_Map::ContainsErrorLayer() const
{
    for (qsizetype i = 0; i < LayerCount(); ++i) {
        if (const TKClass_EGIS_LayerElementar* layer = Layer(i); layer && layer->HasLoadErrors())
            return true;
    }
    return false;
}

// ---- Lookups and removal ----

qsizetype TKClass_EGIS_Map::GetKolvexLayerIndexByTatukLayer(const TEGISKitLayer* ASearchLayer) const
{
    // A map layer that has not been built can have a null kit layer, so a search for null would
    // wrongly match it.
    if (!ASearchLayer)
        return -1;
    for (qsizetype i = 0; i < LayerCount(); ++i) {
        if (const TKClass_EGIS_LayerElementar* layer = Layer(i); layer && layer->TatukLayer() == ASearchLayer)
            return i;
    }
    return -1;
}

TKClass_EGIS_LayerElementar* TKClass_EGIS_Map::GetKolvexLayerByTatukLayer(const TEGISKitLayer* ASearchLayer) const
{
    const qsizetype index = GetKolvexLayerIndexByTatukLayer(ASearchLayer);
    return index < 0 ? nullptr : Layer(index);
}

bool TKClass_EGIS_Map::IsDummyLayer(const TEGISKitLayer* ALayer) const
{
    // A dummy is a viewer layer that no map layer points to; null counts as one too.
    return !ALayer || GetKolvexLayerIndexByTatukLayer(ALayer) < 0;
}

TKClass_EGIS_LayerElementar* TKClass_EGIS_Map::GetKolvexLayer(const QString& AName) const
{
    for (qsizetype i = 0; i < LayerCount(); ++i) {
        // The name must match exactly here, while GetKolvexLayerVector ignores case and considers
        // vector layers only. In both, the lowest layer wins among equal names.
        if (TKClass_EGIS_LayerElementar* layer = Layer(i); layer && layer->DisplayName() == AName)
            return layer;
    }
    return nullptr;
}

TKClass_EGIS_LayerElementarVector* TKClass_EGIS_Map::GetKolvexLayerVector(const QString& AName) const
{
    for (qsizetype i = 0; i < LayerCount(); ++i) {
        auto* vector = dynamic_cast<TKClass_EGIS_LayerElementarVector*>(Layer(i));
        if (vector && vector->DisplayName().compare(AName, Qt::CaseInsensitive) == 0)
            return vector;
    }
    return nullptr;
}

void TKClass_EGIS_Map::RemoveEGISLayer(qsizetype AIndex)
{
    TKClass_EGIS_LayerElementar* layer = Layer(AIndex);
    if (!layer)
        return;
    // References go before the layer itself: first the active pointer, then the group entry, which
    // is found by the kit layer's name and so needs the kit layer to exist, then the viewer's
    // layer.
    if (TEGISKitLayer* kit = layer->TatukLayer()) {
        if (ActiveLayer == kit)
            ActiveLayer = nullptr;
        if (GISView) {
            GISView->Hierarchy().DeleteLayer(kit->Name());
            GISView->Remove(kit);
        }
    }
    EGIS_Layers()->FreeCollectionItem(layer);
}

bool TKClass_EGIS_Map::RemoveActiveLayer()
{
    if (!ActiveLayer)
        return false;
    const QString question = FormatMessagePattern(MessageText(kMsgReallyDelete), {ActiveLayer->Caption()});
    // No is the default button, and any answer other than Yes leaves the map as it was.
    if (KolvexInteraction().Ask(question, MessageText(kMsgConfirmation), TMsgDlgButtons{mbYes, mbNo}, mbNo,
                                mtConfirmation)
        != mrYes)
        return false;
    const qsizetype index = GetKolvexLayerIndexByTatukLayer(ActiveLayer);
    if (index >= 0)
        RemoveEGISLayer(index);
    ActiveLayer = nullptr;
    if (GISView) {
        // RemoveEGISLayer neither packs nor repaints the viewer, so a caller that wants the change
        // to show does both itself.
        GISView->Pack();
        GISView->Update();
    }
    return true;
}

void TKClass_EGIS_Map::ChangeADCIDs(const TStringList& IDCon)
{
    for (qsizetype i = 0; i < LayerCount(); ++i) {
        // The id list is only passed on; the map changes no field of its own, and items that are
        // no map layers are left out.
        if (TKClass_EGIS_LayerElementar* layer = Layer(i))
            layer->ChangeADCIDs(IDCon);
    }
}
