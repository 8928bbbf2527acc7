#pragma once

#include "core/model/TK_Stream.h"   // TKRect

#include <QtCore/QtGlobal>

#include <atomic>

// The program-wide state of the graphic documents: the session counter, which numbers the
// documents open in one run, and whether a graphic file is being loaded. One object, reached
// through GraphicDocumentState(); tests start from Reset().
//
// Documents are loaded on the user-interface thread and on the quick-view loader thread, so the
// counter is atomic and the loading flag is kept per thread: a load on one thread is not seen by
// another.
class TKGraphicDocumentState {
public:
    // The next session number: the counter is set to 0 when it holds 65535 and then
    // incremented, so the numbers run 1, 2, ... 65535, 1, ... From any thread.
    quint16 NextSessionID();
    quint16 SessionCounter() const { return FSessionCounter.load(); }
    void SetSessionCounter(quint16 value) { FSessionCounter.store(value); }

    // The calling thread loads a graphic file (LoadFromFileExt).
    bool GraphicLoading() const;
    void SetGraphicLoading(bool value);

    // Counter 0, and the calling thread loads nothing; no pan in progress and nothing deferred.
    void Reset();

    // Panning in the graphics window (user-interface thread): while the flag is set, map
    // pictures draw nothing and add their extent (page units) to the deferred rectangle, which
    // the window repaints when the pan ends. An empty rectangle adds nothing.
    bool PanInProgress() const { return FPanInProgress; }
    void SetPanInProgress(bool value) { FPanInProgress = value; }
    const TKRect& PanDeferredRect() const { return FPanDeferredRect; }
    void AddPanDeferredRect(const TKRect& Rect);
    void ClearPanDeferredRect() { FPanDeferredRect = TKRect(); }

private:
    std::atomic<quint16> FSessionCounter{0};
    bool FPanInProgress = false;
    TKRect FPanDeferredRect;
};

TKGraphicDocumentState& GraphicDocumentState();

// Marks the calling thread as loading a graphic for its lifetime and restores the previous mark
// on every exit.
class TKGraphicLoadingScope {
public:
    TKGraphicLoadingScope();
    ~TKGraphicLoadingScope();
    TKGraphicLoadingScope(const TKGraphicLoadingScope&) = delete;
    TKGraphicLoadingScope& operator=(const TKGraphicLoadingScope&) = delete;

private:
    bool FPrevious;
};
