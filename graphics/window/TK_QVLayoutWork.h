#pragma once

// The working copies of the layouts of the layout overview: PrepareQVGraphic and
// PrepareGraphicForQV, the background loaders filling the working copies of layout files, and
// the saving of quick-view work (declared with TKClass_QVLayout).

#include "graphics/window/TK_QVLayouts.h"

#include <QtCore/QString>
#include <QtCore/QThread>

#include <functional>

// A loader: reads one layout file into a working copy off the user-interface thread. It touches
// only the working copy handed to it and its file name; the quick-view preparation runs through
// a blocking call on the user-interface thread. One loader reads at a time (the loader lock is
// held for the whole load). Its end is handled on the user-interface thread, where it frees
// itself.
class TQVLoader : public QThread {
public:
    // Set up on the user-interface thread; started at once unless CreateSuspended.
    static TQVLoader* Create(TKClass_QVLayout* Layout, TKClass_Graphic* Graphic, bool CreateSuspended,
                             const QString& FileName);
    ~TQVLoader() override;

    // The error lines of a failed load, newest first; empty after a good load.
    QString LoadException;

    // The layout gives up its working copy to the loader, which frees it when it ends; the
    // layout is then no longer told.
    void DetachLayout(TKOwned<TKClass_Graphic> Graphic);
    TKClass_QVLayout* Layout() const { return FLayout; }

protected:
    void run() override;

private:
    TQVLoader() = default;
    static void Ended(TQVLoader* Loader);

    // Not owned (owned while detached).
    TKClass_Graphic* FGGraphic = nullptr;
    TKOwned<TKClass_Graphic> FDetachedGraphic;
    QString FFileName;
    // Not owned; touched on the user-interface thread only.
    TKClass_QVLayout* FLayout = nullptr;
};

// Number of loaders created and not yet ended (user-interface thread only).
qint32 QVLoaderCount();
// Set when the thumbnail list was filled anew; the first loader timer that fires clears it.
bool QVListRefilled();
void SetQVListRefilled(bool Value);
// The interval at which a waiting layout retries to start its loader (100 ms).
qint32 QVLoaderRetryInterval();
void SetQVLoaderRetryInterval(qint32 Milliseconds);
// Called on the loader thread with the loader lock held, before the file is read (tests).
void SetQVLoaderReadHook(std::function<void(const QString& FileName)> Hook);
// Serves the event loop until every loader has ended (program end, freeing the overview).
void WaitForQVLoaders();
