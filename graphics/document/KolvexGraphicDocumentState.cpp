/*
 * Keeps the session counter, the loading flag and the pan rectangle behind one shared object. The
 * loading scope saves the flag, sets it and puts the saved value back, so an inner scope that ends
 * leaves the outer one still marked as loading.
 */
#include "graphics/document/KolvexGraphicDocumentState.h"

namespace KolvexGraphicDocumentState_impl {
namespace {

thread_local bool tGraphicLoading = false;

} // namespace
} // namespace KolvexGraphicDocumentState_impl

quint16 TKGraphicDocumentState::NextSessionID()
{
    quint16 current = FSessionCounter.load();
    quint16 next = 0;
    do {
        // Both 0 and 65535 lead to 1, so 0 is never handed out. A failed exchange reloads current,
        // and next is computed again from it.
        next = quint16((current == 65535 ? 0 : current) + 1);
    } while (!FSessionCounter.compare_exchange_weak(current, next));
    return next;
}

bool TKGraphicDocumentState::GraphicLoading() const
{
    return KolvexGraphicDocumentState_impl::tGraphicLoading;
}

void TKGraphicDocumentState::SetGraphicLoading(bool value)
{
    KolvexGraphicDocumentState_impl::tGraphicLoading = value;
}

void TKGraphicDocumentState::Reset()
{
    FSessionCounter.store(0);
    SetGraphicLoading(false);
    FPanInProgress = false;
    FPanDeferredRect = TKRect();
}

void TKGraphicDocumentState::AddPanDeferredRect(const TKRect& Rect)
{
    if (Rect.Right <= Rect.Left || Rect.Bottom <= Rect.Top)
        return;
    TKRect& r = FPanDeferredRect;
    // An empty rectangle is replaced, not united, because its corners would otherwise count in the
    // minimum and maximum below.
    if (r.Right <= r.Left || r.Bottom <= r.Top) {
        r = Rect;
        return;
    }
    r.Left = qMin(r.Left, Rect.Left);
    r.Top = qMin(r.Top, Rect.Top);
    r.Right = qMax(r.Right, Rect.Right);
    r.Bottom = qMax(r.Bottom, Rect.Bottom);
}

TKGraphicDocumentState& GraphicDocumentState()
{
    static TKGraphicDocumentState state;
    return state;
}

TKGraphicLoadingScope::TKGraphicLoadingScope()
    : FPrevious(GraphicDocumentState().GraphicLoading())
{
    GraphicDocumentState().SetGraphicLoading(true);
}

TKGraphicLoadingScope::~TKGraphicLoadingScope()
{
    GraphicDocumentState().SetGraphicLoading(FPrevious);
}
