// The working copies of the layouts of the layout overview, their loaders and the saving of
// quick-view work.
#include "graphics/window/TK_QVLayoutWork.h"

#include "core/messages/EKolvexError.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/window/TK_QVLayouts.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QEventLoop>
#include <QtCore/QFileInfo>
#include <QtCore/QList>
#include <QtCore/QMetaObject>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtCore/QVariant>

#include <utility>

namespace TK_QVLayoutWork_impl {
namespace {

// Bounds the loaders that ExecuteGraphicLoader starts. GraphicNeeded starts its loader without
// asking for this limit, so the count can rise above 5. Since run() holds one lock for its whole
// work, the counted loaders read one after another and the rest queue.
constexpr qint32 kMaxLoaders = 5;
constexpr quint16 kMsgNoFileName = 10791;

bool& backgroundLoading()
{
    static bool value = true;
    return value;
}

// User-interface thread only.
qint32& loaderCount()
{
    static qint32 value = 0;
    return value;
}
// While set, ExecuteGraphicLoader puts off new loads and relies on its retry timer. The first
// timer tick of whichever layout comes first clears the flag for all layouts.
bool& listRefilled()
{
    static bool value = false;
    return value;
}
// Milliseconds. Read when a retry timer is created, so a changed value does not reach timers
// already running.
qint32& retryInterval()
{
    static qint32 value = 100;
    return value;
}

QMutex& loaderLock()
{
    static QMutex lock;
    return lock;
}

// Set on the user-interface thread while no loader runs.
std::function<void(const QString&)>& readHook()
{
    static std::function<void(const QString&)> hook;
    return hook;
}

// Local event loops waiting for a loader to end; each end quits them all.
QList<QPointer<QEventLoop>>& waitingLoops()
{
    static QList<QPointer<QEventLoop>> loops;
    return loops;
}

// A retry timer may end inside its own timeout: it is stopped, cut off and freed later.
void freeTimer(QTimer*& Timer)
{
    if (!Timer)
        return;
    Timer->stop();
    QObject::disconnect(Timer, nullptr, nullptr, nullptr);
    Timer->deleteLater();
    Timer = nullptr;
}

// Serves the event loop until the condition holds; checked after every loader end.
template <typename Condition>
void waitForLoaders(Condition done)
{
    // The condition is tested before the first loop, so a wait that is already met returns at
    // once. Because each loader end quits all waiting loops, a waiter may wake for another loader
    // and then simply waits again. Timers and other events run during the wait, so callers must
    // expect changed state afterwards.
    while (!done()) {
        QEventLoop loop;
        waitingLoops().append(&loop);
        loop.exec();
        // The loop lives on the stack of this pass and must leave the list before it is destroyed.
        waitingLoops().removeAll(&loop);
    }
}

} // namespace
} // namespace TK_QVLayoutWork_impl

using namespace TK_QVLayoutWork_impl;

bool QVBackgroundLoading()
{
    return backgroundLoading();
}

void SetQVBackgroundLoading(bool Value)
{
    backgroundLoading() = Value;
}

qint32 QVLoaderCount()
{
    return loaderCount();
}

bool QVListRefilled()
{
    return listRefilled();
}

void SetQVListRefilled(bool Value)
{
    listRefilled() = Value;
}

qint32 QVLoaderRetryInterval()
{
    return retryInterval();
}

void SetQVLoaderRetryInterval(qint32 Milliseconds)
{
    retryInterval() = Milliseconds;
}

void SetQVLoaderReadHook(std::function<void(const QString& FileName)> Hook)
{
    readHook() = std::move(Hook);
}

// Detached loaders are waited for as well: they stay in the count until Ended has run for them.
void WaitForQVLoaders()
{
    waitForLoaders([] { return loaderCount() == 0; });
}

// ---- TQVLoader ----

TQVLoader* TQVLoader::Create(TKClass_QVLayout* Layout, TKClass_Graphic* Graphic, bool CreateSuspended,
                             const QString& FileName)
{
    // The loader borrows the graphic by plain pointer, so the layout must keep it alive or hand it
    // over through DetachLayout.
    auto* loader = new TQVLoader();
    loader->FLayout = Layout;
    loader->FGGraphic = Graphic;
    loader->FFileName = FileName;
    // The end is handled on the user-interface thread, after the thread's work.
    QObject::connect(loader, &QThread::finished, QCoreApplication::instance(), [loader] { Ended(loader); },
                     Qt::QueuedConnection);
    // Counted at creation, not at thread start: a suspended loader takes up a place until it has
    // been started and has ended.
    ++loaderCount();
    if (!CreateSuspended)
        loader->start();
    return loader;
}

TQVLoader::~TQVLoader() = default;

// Does not stop the thread, which goes on filling the same graphic through FGGraphic. Taking over
// the ownership keeps that object alive, and the cleared layout pointer makes Ended skip the
// report to the layout.
void TQVLoader::DetachLayout(TKOwned<TKClass_Graphic> Graphic)
{
    FLayout = nullptr;
    FDetachedGraphic = std::move(Graphic);
}

void TQVLoader::run()
{
    // Held until run() returns, including the blocking call below. Code on the user-interface
    // thread must therefore not take this lock, or the two threads would wait for each other.
    QMutexLocker lock(&loaderLock());
    try {
        if (readHook())
            readHook()(FFileName);
        // Off the user-interface thread the document loads no sign or symbol tables.
        FGGraphic->LoadFromFileExt(FFileName, nullptr);
        // The lambda may write to this local by reference because the blocking call returns after
        // the lambda has finished. Errors are carried back as text, since an exception must not
        // leave a function called by the event loop.
        QString failure;
        TKClass_Graphic* graphic = FGGraphic;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [graphic, &failure] {
                try {
                    try {
                        graphic->LoadUsedSgnTabs();
                    } catch (const std::exception&) {
                        // As after a load on the user-interface thread: missing tables are
                        // drawn without.
                    }
                    graphic->QView_PrepareGraphic();
                } catch (const std::exception& e) {
                    failure = GetErrorText(e, true);
                }
            },
            Qt::BlockingQueuedConnection);
        if (!failure.isEmpty())
            LoadException = failure;
    } catch (const std::exception& e) {
        LoadException = GetErrorText(e, true);
    } catch (...) {
        LoadException = QStringLiteral("IERR:QVLoader");
    }
}

void TQVLoader::Ended(TQVLoader* Loader)
{
    // Lowered before the layout and the waiting loops are told, so that both already see the free
    // place. With 5 loaders counted, this makes 4, and the next retry tick can start a waiting
    // layout.
    --loaderCount();
    if (TKClass_QVLayout* layout = Loader->FLayout)
        layout->LoadGraphicDone(Loader);
    Loader->FLayout = nullptr;
    // Frees a detached working copy with the loader.
    Loader->deleteLater();
    const QList<QPointer<QEventLoop>> loops = waitingLoops();
    for (const QPointer<QEventLoop>& loop : loops) {
        if (loop)
            loop->quit();
    }
}

// ---- Working copies ----

void TKClass_QVLayout::PrepareQVGraphic()
{
    // A layout from a list is copied and prepared at once, and so is a file when background
    // loading is off. With background loading on, a file layout is left with an empty graphic and
    // GGraphicCalculated false; ExecuteGraphicLoader or GraphicNeeded fills it later.
    try {
        // Must come before the reset: a running loader still writes into GGraphic, which passes to
        // that loader here instead of being freed under it.
        DetachLoader();
        GGraphic.reset();
        GGraphicCalculated = false;
        LoadException.clear();
        GGraphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        if (ParentLayoutList) {
            // A layout the list no longer holds leaves the working copy empty.
            if (TKClass_Graphic* layout =
                    ParentLayoutList->GetLayoutByLListID(static_cast<qint32>(LayoutListID), false)) {
                GGraphic = layout->GetCopy(true, false);
                GGraphic->QVLayoutList = ParentLayoutList;
            }
            PrepareGraphicForQV();
        } else if (!QVBackgroundLoading()) {
            GGraphic->LoadFromFileExt(FileName, nullptr);
            PrepareGraphicForQV();
        }
    } catch (const std::exception& e) {
        GGraphic.reset();
        LoadException = GetErrorText(e, true);
        // True means settled, not successful. After a failure GGraphic is null and LoadException
        // holds the text, and the load is not tried again until the copy is prepared anew.
        GGraphicCalculated = true;
    }
}

void TKClass_QVLayout::PrepareGraphicForQV()
{
    if (!GGraphic)
        return;
    GGraphic->QView_PrepareGraphic();
    SingleFrameCount = GGraphic->SingleFrameCount();
    GGraphicCalculated = true;
}

// ---- Loaders ----

void TKClass_QVLayout::DetachLoader()
{
    if (!Loader)
        return;
    // The loader keeps its place in loaderCount until its thread ends, though this layout may
    // already start another one.
    Loader->DetachLayout(std::move(GGraphic));
    Loader = nullptr;
    InGraphicLoader = false;
}

void TKClass_QVLayout::StartLoader()
{
    // Requires a GGraphic, because the loader dereferences it unchecked. The retry timer goes as
    // its purpose is met.
    InGraphicLoader = true;
    freeTimer(QVListItemTimer);
    Loader = TQVLoader::Create(this, GGraphic.get(), false, FileName);
}

// Returns 0 when there is nothing to load here, 1 when a load is running or put off, and 2 when
// this call started one. With 5 loaders counted, a sixth layout gets its timer and 1; a tick after
// one loader has ended finds 4 and starts the load.
qint32 TKClass_QVLayout::ExecuteGraphicLoader(IQVListItem* ListItem)
{
    if (GGraphicCalculated || ParentLayoutList)
        return 0;
    // The retry timer passes null, which keeps the item noted by the earlier request.
    if (ListItem)
        QVListItem = ListItem;
    if (InGraphicLoader)
        return 1;
    if (loaderCount() >= kMaxLoaders || listRefilled()) {
        if (!QVListItemTimer) {
            QVListItemTimer = new QTimer();
            QVListItemTimer->setInterval(retryInterval());
            QObject::connect(QVListItemTimer, &QTimer::timeout, QVListItemTimer, [this] { QVListItemTimerHit(); });
            QVListItemTimer->start();
        }
        return 1;
    }
    // A layout without working copy (a failed copy) has nothing to fill.
    if (!GGraphic)
        GGraphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    StartLoader();
    return 2;
}

void TKClass_QVLayout::QVListItemTimerHit()
{
    // Cleared before the retry, which would otherwise be put off again by the same flag.
    listRefilled() = false;
    ExecuteGraphicLoader(nullptr);
}

void TKClass_QVLayout::LoadGraphicDone(TQVLoader* Sender)
{
    // Accepts the current loader alone, so a late end cannot overwrite the state of a newer load.
    if (!Sender || Sender != Loader)
        return;
    Loader = nullptr;
    if (Sender->LoadException.isEmpty()) {
        SingleFrameCount = GGraphic ? GGraphic->SingleFrameCount() : 0;
    } else {
        GGraphic.reset();
        LoadException = Sender->LoadException;
    }
    GGraphicCalculated = true;
    InGraphicLoader = false;
    freeTimer(QVListItemTimer);
    // The item is forgotten before it is called, so it is told once per request and a call back
    // into this layout finds no stale item.
    if (IQVListItem* item = std::exchange(QVListItem, nullptr)) {
        item->SetQVListItemCaption(QStringLiteral("_"));
        item->RedrawQVListItem();
    }
}

// False when the copy was already settled, true when a load had to be waited for. True does not
// promise success: GGraphic may be null and LoadException set.
bool TKClass_QVLayout::GraphicNeeded()
{
    if (GGraphicCalculated)
        return false;
    // A background load already running is waited for rather than doubled.
    if (!InGraphicLoader) {
        if (!GGraphic)
            GGraphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        StartLoader();
    }
    waitForLoaders([this] { return !InGraphicLoader; });
    return true;
}

// A load already running goes on and its result is kept; just the redraw is dropped. A load still
// waiting for its retry is given up, because the timer was what would have started it.
void TKClass_QVLayout::RemoveFromListItem()
{
    freeTimer(QVListItemTimer);
    QVListItem = nullptr;
}

// ---- Saving quick-view work ----

void TKClass_QVLayout::SaveQVWork(TKClass_Graphic* Source, bool Refresh)
{
    try {
        // These flags are set before the save so that the stored layout is not marked as a quick
        // layout. If Source is the working copy, it loses its own mark here and gets it back
        // below, on success and on failure.
        Source->SetIsLayout(true);
        Source->K4_ResetAllSelection();
        Source->SetIsQuickLayout(false);
        // Determined now because GGraphic may be replaced further down. A working copy saved from
        // itself needs no new copy and is just prepared again.
        const bool sourceIsWorkCopy = Source == GGraphic.get();
        if (ParentLayoutList) {
            TKClass_Graphic* layout =
                ParentLayoutList->GetLayoutByLListID(static_cast<qint32>(LayoutListID), false);
            if (!layout)
                throw EKolvexError::CreateStr(QStringLiteral("IERR:LayoutListID"));
            ParentLayoutList->ExchangeLayout(layout, Source);
            ParentLayoutList->SaveToFileExt(ParentLayoutList->ClassFileName());
            PLLGraphic = layout;
            if (Refresh) {
                if (!sourceIsWorkCopy) {
                    GGraphic = Source->GetCopy(true, false);
                    GGraphic->QVLayoutList = ParentLayoutList;
                }
                PrepareGraphicForQV();
            }
            if (TKClass_QVLayouts* overview = QVLayouts())
                overview->CheckRefreshLayoutListLayout(this);
        } else {
            Source->SaveToFile(FileName);
            if (Refresh) {
                if (!sourceIsWorkCopy)
                    GGraphic = Source->GetCopy(true, false);
                PrepareGraphicForQV();
            }
        }
    } catch (...) {
        if (GGraphic)
            GGraphic->SetIsQuickLayout(true);
        throw;
    }
    if (GGraphic)
        GGraphic->SetIsQuickLayout(true);
    // The source may have been the working copy replaced meanwhile only when not refreshed.
    Source->IsBadGraph = false;
    // Reached after a successful save; when an exception is passed on, both marks stay as they
    // were.
    Source->IsBadQVCGraph = false;
}

TKClass_QVLayoutFolder* TKClass_QVLayout::GetSaveAsFolder() const
{
    if (ParentLayoutList)
        return ObjectAs<TKClass_QVLayoutFolder>(ParentLayoutList->PAllQVLayoutsFolder);
    // For a file layout the direct parent is the object collection, and the parent of that
    // collection is the folder.
    TK_Kolvex* objects = ParentKolvex;
    return objects ? ObjectAs<TKClass_QVLayoutFolder>(objects->ParentKolvex) : nullptr;
}

// Also false when no folder is found. SaveQVWorkAs adds its entry without asking here, so callers
// that want unique names must ask first.
bool TKClass_QVLayout::HasSaveAsNewName(const QString& NewName) const
{
    TKClass_QVLayoutFolder* folder = GetSaveAsFolder();
    return folder && folder->FolderObjects()->FindChildLayout(NewName) != nullptr;
}

QString TKClass_QVLayout::GetSaveAsNewFileName(const QString& NewName) const
{
    // The new file lands beside the current one: with FileName "/a/old.KLO", the name " Plan " is
    // trimmed and gives "/a/Plan.KLO". An empty result makes SaveQVWorkAs raise 10791.
    const QString name = EFO_ValidFileName(NewName.trimmed(), true);
    if (name.isEmpty())
        return {};
    return QDir(QFileInfo(FileName).absolutePath()).filePath(name + QStringLiteral(".KLO"));
}

TKClass_QVLayout* TKClass_QVLayout::SaveQVWorkAs(TKClass_Graphic* Source, const QString& NewName)
{
    TKClass_QVLayoutFolder* folder = GetSaveAsFolder();
    if (!folder)
        return nullptr;
    // The file name is settled before Source is touched, so an unusable name leaves the graphic
    // unchanged.
    QString newFile;
    if (!ParentLayoutList) {
        newFile = GetSaveAsNewFileName(NewName);
        if (newFile.isEmpty())
            throw EKolvexError::CreateResFmt(kMsgNoFileName, {NewName});
    }
    Source->SetIsLayout(true);
    Source->SetIsQuickLayout(false);
    Source->K4_ResetAllSelection();
    Source->SetDescription(NewName);
    TKClass_QVLayout* item = nullptr;
    try {
        if (ParentLayoutList) {
            // The list gets one copy and the new entry another as its working copy, so later
            // quick-view edits do not reach the stored layout directly. The folder entry is added
            // after the save, so a failed save leaves no entry behind.
            const quint16 id = ParentLayoutList->AddLayout(Source->GetCopy(true, false));
            ParentLayoutList->SaveToFileExt(ParentLayoutList->ClassFileName());
            item = folder->FolderObjects()->AddLayout();
            item->ParentLayoutList = ParentLayoutList;
            item->LayoutListID = id;
            item->PLLGraphic = ParentLayoutList->GetLayoutByLListID(id, false);
            item->GGraphic = Source->GetCopy(true, false);
            // This copy comes from Source, not from the list, and so has to be given the new id.
            item->GGraphic->SetLListID(id);
            item->GGraphic->QVLayoutList = ParentLayoutList;
        } else {
            Source->SaveToFile(newFile);
            item = folder->FolderObjects()->AddLayout();
            item->FileName = newFile;
            item->GGraphic = Source->GetCopy(true, false);
        }
    } catch (...) {
        if (GGraphic)
            GGraphic->SetIsQuickLayout(true);
        throw;
    }
    item->PrepareGraphicForQV();
    folder->ResortFolderObjects();
    // GGraphic is the working copy of the layout saved from, not of the new entry.
    if (GGraphic)
        GGraphic->SetIsQuickLayout(true);
    Source->IsBadGraph = false;
    Source->IsBadQVCGraph = false;
    if (TKClass_QVLayouts* overview = item->ParentLayouts())
        overview->Config()->MerkeLastLayout(item);
    return item;
}

// ---- The overview ----

namespace TK_QVLayoutWork_impl {
namespace {

// Walks the folder tree and gives the other entries with the same LayoutListID their own fresh
// copy. Only the id is compared, so the walk must start in the folder of Source's own list.
// Source->GGraphic must not be null, which the caller checks.
void refreshTwins(TKClass_QVLayoutFolder* Folder, TKClass_QVLayout* Source)
{
    for (TK_Object* object : *Folder->FolderObjects()) {
        if (auto* sub = ObjectAs<TKClass_QVLayoutFolder>(object)) {
            refreshTwins(sub, Source);
            continue;
        }
        auto* layout = ObjectAs<TKClass_QVLayout>(object);
        if (!layout || layout == Source || layout->LayoutListID != Source->LayoutListID)
            continue;
        layout->GGraphic = Source->GGraphic->GetCopy(true, false);
        layout->GGraphic->QVLayoutList = Source->GGraphic->QVLayoutList;
        layout->PrepareGraphicForQV();
    }
}

} // namespace
} // namespace TK_QVLayoutWork_impl

void TKClass_QVLayouts::CheckRefreshLayoutListLayout(TKClass_QVLayout* Source)
{
    // A file layout has no list whose other entries could show it, and without a working copy
    // there is nothing to pass on.
    if (!Source || !Source->ParentLayoutList || !Source->GGraphic)
        return;
    TKClass_QVLayoutFolder* root = FindARootFolder(qvlft_layoutlist, Source->ParentLayoutList->ClassFileName());
    if (root)
        refreshTwins(root, Source);
}
