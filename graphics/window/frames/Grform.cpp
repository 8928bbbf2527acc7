/*
 * Shows one graphic document on a scrollable, zoomable page. A document that is loaded, assigned
 * or lent reaches the surface through ReplaceGraphic, which first lets go of the previous one
 * according to its ownership. Zooming and resizing run AdjustScroller, which works out the page's
 * pixel size, the canvas and the scroll positions; CreateScreenWorld derives the world-to-screen
 * mapping from these. Redraw requests mark the buffer dirty, and the next paint has RenderPage
 * draw the document into FBuffer and a copy with the marks into FOverlay. Highlight marks are
 * drawn by inverting, so each drawing must be repeated exactly to remove it.
 */
#include "graphics/window/frames/Grform.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexColor.h"
#include "documents/TADCAddGraphic.h"
#include "documents/TADCObject.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/KolvexGraphicNotificationSink.h"
#include "graphics/document/TK_DrawVarPicture.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicGroup.h"   // ElementKindOf
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/frames/TGraphMPlay.h"
#include "graphics/primitives/EXT_PRN.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "graphics/window/KL_TC.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cmath>

namespace Grform_impl {
namespace {

// Text numbers passed to MessageText: the first two build the page hint, the others the status
// text about how the selected element may be moved.
constexpr quint16 kMsgCurrent = 3134;
constexpr quint16 kMsgPageOfPages = 1707;
constexpr quint16 kMsgFixed = 1392;
constexpr quint16 kMsgVerticallyFixed = 3632;
constexpr quint16 kMsgHorizontallyFixed = 3633;
constexpr quint16 kMsgMovable = 1391;

// Both in milliseconds and shared by all forms. SetHighlightElement passes the highlight interval
// to start(), so a changed value applies from the next highlight on, not to one already running.
int g_HighlightInterval = 100;
int g_LongPressInterval = 150;

// The usable client size: 4 pixels of margin.
constexpr qint32 kMargin = 4;

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
qint32 roundToInt(double value)
{
    return qint32(std::lround(value));
}

// True when Object is Root or lies below it.
bool liesIn(const TK_Kolvex* Object, const TK_Kolvex* Root)
{
    // Walks up the parent chain, so Object and its parents must still exist. A null Object or a
    // null Root gives false, because the loop ends before null is compared.
    for (const TK_Kolvex* o = Object; o; o = o->ParentKolvex) {
        if (o == Root)
            return true;
    }
    return false;
}

} // namespace
} // namespace Grform_impl

int TKGPaintForm::HighlightInterval()
{
    return Grform_impl::g_HighlightInterval;
}

int TKGPaintForm::LongPressInterval()
{
    return Grform_impl::g_LongPressInterval;
}

void TKGPaintForm::SetTimerIntervals(int HighlightMs, int LongPressMs)
{
    Grform_impl::g_HighlightInterval = HighlightMs;
    Grform_impl::g_LongPressInterval = LongPressMs;
}

TKGPaintForm::TKGPaintForm(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("KGPaintForm"));
    setFrameShape(QFrame::NoFrame);
    // Bars that are always shown keep the viewport's size independent of the scroll ranges. If
    // they came and went, UpdateScrollRanges could cause a resize, which runs AdjustScroller
    // again.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // paintEvent covers the viewport with an opaque image, so Qt need not erase the background
    // first; doing so would only cause flicker.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves without a button draw the rubber band of a polyline waiting for its next point.
    viewport()->setMouseTracking(true);
    horizontalScrollBar()->setSingleStep(kScrollIncrement);
    verticalScrollBar()->setSingleStep(kScrollIncrement);

    // The document leaves its smart pointer here. From now on FOwnership alone tells
    // FreeGraphicNow whether the form has to free it.
    FGraphic = TK_Kolvex::CreateRoot<TKClass_Graphic>().release();
    FOwnership = TKGraphicOwnership::Owned;
    // The callback holds this form's address, so it has to be removed before the form lets go of a
    // document that may live on. FreeGraphicNow and GraphToNull both do that.
    FGraphic->OnElementDeleted = [this](const TK_Kolvex* Element) { DropPointersInto(Element); };
    ZoomX = FGraphic->GetPageSizeX() / 2;
    ZoomY = FGraphic->GetPageSizeY() / 2;
    ZoomFactor = 1.0;

    FPrinter = std::make_unique<TKolvexPrinter>();
    // Both timers are children of the form, so Qt deletes them with it.
    FGraphic5Timer = new QTimer(this);
    FGraphic5Timer->setObjectName(QStringLiteral("Graphic5Timer"));
    FGraphic5Timer->setInterval(HighlightInterval());
    connect(FGraphic5Timer, &QTimer::timeout, this, &TKGPaintForm::HighlightTick);
    FMouseTimer = new QTimer(this);
    FMouseTimer->setObjectName(QStringLiteral("MouseTimer"));
    FMouseTimer->setInterval(LongPressInterval());
    connect(FMouseTimer, &QTimer::timeout, this, &TKGPaintForm::MouseTimerTick);
    BuildPopupMenu();
    // Nodes of the object manager are dropped onto object frames.
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    FPortalHistory = std::make_unique<TKO_LinkJumpHistory>();
    InitScrollers();
}

TKGPaintForm::~TKGPaintForm()
{
    // The timers stop first, so that no tick can reach an element while the document is being let
    // go.
    FGraphic5Timer->stop();
    FMouseTimer->stop();
    CheckCloseLayoutListPage();
    CheckFreeGraphic();
}

// ---------------------------------------------------------------------------------------------
// The document

TKClass_GraphicPage* TKGPaintForm::GraphicPage() const
{
    return FGraphic ? FGraphic->GetGraphicPage() : nullptr;
}

bool TKGPaintForm::Graphic_BadGraph() const
{
    return FGraphic && FGraphic->IsBadGraph;
}

void TKGPaintForm::SetGraphic_BadGraph(bool Value)
{
    if (FGraphic)
        FGraphic->IsBadGraph = Value;
}

bool TKGPaintForm::Graphic_IsLayout() const
{
    return FGraphic && FGraphic->IsLayout();
}

void TKGPaintForm::SetGraphic_IsLayout(bool Value)
{
    if (FGraphic)
        FGraphic->SetIsLayout(Value);
}

bool TKGPaintForm::Graphic_CanEdit() const
{
    return FGraphic && FGraphic->CanEdit();
}

// Without a sink the notification is dropped, so callers need not check for one.
void TKGPaintForm::Post(quint16 Code, qintptr Argument) const
{
    if (FMsgWinHandle)
        FMsgWinHandle->PostGraphicNotification(Code, Argument);
}

// A null Element stands for the whole document, otherwise only that element and what lies below it
// are meant. The form forgets its own pointers before the document is told.
void TKGPaintForm::DocumentReplaced(const TK_Kolvex* Element)
{
    DropPointersInto(Element);
    if (FGraphic) {
        if (Element)
            FGraphic->ElementDeleted(Element);
        else
            FGraphic->DocumentReplaced();
    }
}

// Must run while the element still exists, since the test follows parent links. With a null
// Element everything below FGraphic counts, so FGraphic must still be set too. Example: if a group
// is deleted while one of its members is highlighted, the walk from the member meets the group and
// the highlight is dropped.
void TKGPaintForm::DropPointersInto(const TK_Kolvex* Element)
{
    using namespace Grform_impl;
    const auto gone = [Element, this](const TK_Kolvex* pointer) {
        if (!pointer)
            return false;
        return Element ? liesIn(pointer, Element) : liesIn(pointer, FGraphic);
    };
    // The marks are not inverted away here, as ClearHighlightElement would do by drawing through
    // the element. They vanish when RenderPage next rebuilds the overlay.
    if (gone(FHighlightElement)) {
        FGraphic5Timer->stop();
        FHighlightElement = nullptr;
    }
    if (gone(RightInfo.RightElement)) {
        RightInfo.RightElement = nullptr;
        RightInfo.RightIParam = -1;
        RightInfo.RightDParam.clear();
    }
    if (gone(DragDropDest))
        DragDropDest = nullptr;
    // The property frame may show an element that is about to go, so it is emptied as well.
    if (PropertyFrameHandler && gone(PropertyFrameHandler->PropertyObject()))
        PropertyFrameHandler->SetPropertyObject(nullptr);
}

// Lets go of the current document and frees it only if the form owns it. A second call finds no
// document and returns, which lets CheckFreeGraphic be followed by ReplaceGraphic.
void TKGPaintForm::FreeGraphicNow()
{
    if (!FGraphic)
        return;
    // Comes before FGraphic is cleared, because DropPointersInto compares against it when the
    // whole document goes.
    DocumentReplaced();
    TKClass_Graphic* graphic = FGraphic;
    const TKGraphicOwnership ownership = FOwnership;
    // The members are cleared before Free, so that code running during the release finds no
    // document on the form instead of a half-destroyed one.
    FGraphic = nullptr;
    FOwnership = TKGraphicOwnership::Owned;
    // A lent layout outlives this call and must not call back into this form later.
    graphic->OnElementDeleted = nullptr;
    // Only the form's own sink is taken away; a document that has meanwhile been given another one
    // keeps it.
    if (graphic->MsgWinHandle == FMsgWinHandle)
        graphic->SetMsgWinHandle(nullptr);
    if (ownership == TKGraphicOwnership::Owned)
        graphic->Free();
}

// Graphic must not be the document the form already owns, since that one is freed first. Null
// leaves the surface empty. Only the buffer is marked dirty here; zooming and requesting the
// repaint are left to the caller.
void TKGPaintForm::ReplaceGraphic(TKClass_Graphic* Graphic, TKGraphicOwnership Ownership)
{
    FreeGraphicNow();
    FGraphic = Graphic;
    FOwnership = Ownership;
    if (FGraphic) {
        FGraphic->SetMsgWinHandle(FMsgWinHandle);
        // The document's own deletes tell the surface before they free an element.
        FGraphic->OnElementDeleted = [this](const TK_Kolvex* Element) { DropPointersInto(Element); };
    }
    FBufferDirty = true;
}

// Besides releasing the document, this removes the cursor and hint that belonged to it, so that
// they do not linger over the next page.
void TKGPaintForm::CheckFreeGraphic()
{
    FreeGraphicNow();
    if (viewport())
        viewport()->unsetCursor();
    LastHint.clear();
    setToolTip(QString());
}

// Lets go of the document without freeing it, even if the form owned it, so the caller is
// responsible for it afterwards. The document must still exist at the call, because its callback
// is cleared here.
void TKGPaintForm::GraphToNull()
{
    if (FGraphic)
        FGraphic->OnElementDeleted = nullptr;
    FGraphic = nullptr;
    FOwnership = TKGraphicOwnership::Owned;
    FHighlightElement = nullptr;
    if (FGraphic5Timer)
        FGraphic5Timer->stop();
    FBufferDirty = true;
}

void TKGPaintForm::ResetSelection()
{
    if (FGraphic)
        FGraphic->K4_ResetAllSelection();
}

// Common last step of loading from a file, loading from a stream and assigning an instance;
// Graphic must not be null. An empty FileName keeps the name the document already carries.
void TKGPaintForm::ShowNewGraphic(TKOwned<TKClass_Graphic> Graphic, const QString& FileName)
{
    if (!FileName.isEmpty())
        Graphic->SetClassFileName(FileName);
    Graphic->SetMsgWinHandle(FMsgWinHandle);
    ReplaceGraphic(Graphic.release(), TKGraphicOwnership::Owned);
    if (AllowBackStep)
        FGraphic->PrepareBackFunction();
    // Also works out the page position for the new page size and makes the whole page an entry in
    // its list of views.
    ZoomToPage();
    FullScreenRedraw();
}

// Asking for the file already shown does nothing, and case is ignored: with "Plan.x" loaded,
// "PLAN.X" is not read again. The new document is filled apart from the current one, which stays
// in place until loading has succeeded or failed.
void TKGPaintForm::LoadGraphFromFile(const QString& AFileName)
{
    if (FGraphic && !FGraphic->ClassFileName().isEmpty() &&
        FGraphic->ClassFileName().compare(AFileName, Qt::CaseInsensitive) == 0)
        return;
    TKOwned<TKClass_Graphic> graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    try {
        graphic->LoadFromFileExt(AFileName, FMsgWinHandle);
    } catch (...) {
        // On failure the partly read document is freed, an empty page takes the place of the old
        // document, and the caller gets the original exception.
        graphic.reset();
        ResetGraph();
        throw;
    }
    ShowNewGraphic(std::move(graphic), QString());
}

void TKGPaintForm::LoadGraphFromStream(QIODevice* S, bool, const QString& AFullFileName, const QString&)
{
    TKOwned<TKClass_Graphic> graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    try {
        graphic->LoadKolvexClassFromStream(S);
        // Name and sink are set before DoFirstCalc, so the calculation already finds them on the
        // document. ShowNewGraphic sets both again without harm.
        graphic->SetClassFileName(AFullFileName);
        graphic->SetMsgWinHandle(FMsgWinHandle);
        graphic->DoFirstCalc();
    } catch (...) {
        graphic.reset();
        ResetGraph();
        throw;
    }
    ShowNewGraphic(std::move(graphic), AFullFileName);
}

// Takes over ownership. A null instance leaves the current document untouched.
void TKGPaintForm::AssignGraphicInstance(TKOwned<TKClass_Graphic> AGraphic, const QString& AFullFileName)
{
    if (!AGraphic)
        return;
    ShowNewGraphic(std::move(AGraphic), AFullFileName);
}

void TKGPaintForm::StoreGraphToStream(QIODevice* S)
{
    if (FGraphic)
        FGraphic->SaveKolvexClassToStream(S);
}

// Puts a new, empty, owned document on the surface. The load methods also use it after a failure,
// so the form is not left holding a document that could not be read.
void TKGPaintForm::ResetGraph()
{
    ReplaceGraphic(TK_Kolvex::CreateRoot<TKClass_Graphic>().release(), TKGraphicOwnership::Owned);
    if (AllowBackStep)
        FGraphic->PrepareBackFunction();
    ZoomToPage();
    ResetSelection();
    FullScreenRedraw();
    Post(kgpn_LayerChanged, 0);
}

// The layout is only lent: FreeGraphicNow will not free it. Zoom and centre are not touched here;
// NewPageInit is one call that fits the page afterwards.
void TKGPaintForm::SetQuickLayout(TKClass_Graphic* ALayout)
{
    CheckFreeGraphic();
    ReplaceGraphic(ALayout, TKGraphicOwnership::QuickLayout);
    FullScreenRedraw();
}

void TKGPaintForm::SetLayoutListGraphic(TKClass_Graphic* ALayout)
{
    CheckFreeGraphic();
    ReplaceGraphic(ALayout, TKGraphicOwnership::LayoutList);
    // A layout keeps its snapshots while the list holds it.
    if (AllowBackStep && FGraphic && !FGraphic->BackSteps())
        FGraphic->PrepareBackFunction();
    FullScreenRedraw();
}

// The sink is set first, so that the zoom notification from ZoomToPage already goes to the new
// receiver.
void TKGPaintForm::NewPageInit(IKolvexGraphicNotificationSink* AMsgWinHandle)
{
    SetMsgWinHandle(AMsgWinHandle);
    ZoomToPage();
    ResetSelection();
}

// The form and its document are given the same sink; FreeGraphicNow relies on this to recognise
// the link it has to undo.
void TKGPaintForm::SetMsgWinHandle(IKolvexGraphicNotificationSink* AMsgWinHandle)
{
    FMsgWinHandle = AMsgWinHandle;
    if (FGraphic)
        FGraphic->SetMsgWinHandle(AMsgWinHandle);
}

// ---------------------------------------------------------------------------------------------
// Operations on the document

void TKGPaintForm::ChangeShowAllLayer(bool Value)
{
    TKClass_GraphicLayers* layers = FGraphic ? FGraphic->GetGraphicLayers() : nullptr;
    if (!layers)
        return;
    // Whether an element counts as selected is asked with the active layer and the all-layers
    // flag, so the selection is dropped while the old flag still applies.
    ResetSelection();
    layers->SetUseAllLayers(Value);
    FGraphic->IsChangedGraph = true;
    FullScreenRedraw();
}

bool TKGPaintForm::GetShowAllLayer() const
{
    return FGraphic && FGraphic->UseAllLayers();
}

bool TKGPaintForm::GetPrjSystemIsOn() const
{
    const TKClass_GraphicPage* page = GraphicPage();
    return page && page->ProjectionParams() && page->ProjectionParams()->UseProjection();
}

// Switching the projection alters the world coordinates of the elements, so all are calculated
// again. No repaint is requested here.
void TKGPaintForm::SetPrjSysOn(bool Value)
{
    TKClass_GraphicPage* page = GraphicPage();
    if (!page || !page->ProjectionParams())
        return;
    page->ProjectionParams()->SetUseProjection(Value);
    FGraphic->CalcAllWorldCoord();
}

bool TKGPaintForm::ProcessSPLGraphMessage() const
{
    return FGraphic && !FGraphic->IsInsertedPicture();
}

void TKGPaintForm::EXCEPTION_ClearStack()
{
    if (FGraphic)
        FGraphic->EXCEPTION_ClearStack();
}

// Turns the messages gathered on the document into one exception; with an empty stack it simply
// returns.
void TKGPaintForm::EXCEPTION_Show()
{
    if (FGraphic && !FGraphic->ExceptionStack.isEmpty())
        throw EKolvexError::CreateList(FGraphic->ExceptionStack);
}

// ---------------------------------------------------------------------------------------------
// Screen mapping

qint32 TKGPaintForm::HorzPosition() const
{
    return horizontalScrollBar()->value();
}

qint32 TKGPaintForm::VertPosition() const
{
    return verticalScrollBar()->value();
}

// The largest position is the canvas less the visible part: a canvas of 3000 and a client width of
// 800 give 0 to 2200. A canvas smaller than the client gives 0 instead of a negative range, and
// the page step stays at least 1.
void TKGPaintForm::UpdateScrollRanges()
{
    const QSize client = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, FCanvasX - client.width()));
    verticalScrollBar()->setRange(0, std::max(0, FCanvasY - client.height()));
    horizontalScrollBar()->setPageStep(std::max(1, client.width()));
    verticalScrollBar()->setPageStep(std::max(1, client.height()));
    horizontalScrollBar()->setSingleStep(kScrollIncrement);
    verticalScrollBar()->setSingleStep(kScrollIncrement);
}

// Scroll bars clamp a value to their range, so the ranges must be up to date before this is
// called.
void TKGPaintForm::SetScrollPositions(qint32 X, qint32 Y)
{
    horizontalScrollBar()->setValue(X);
    verticalScrollBar()->setValue(Y);
}

void TKGPaintForm::InitScrollers()
{
    FCanvasX = kCanvasSize;
    FCanvasY = kCanvasSize;
    UpdateScrollRanges();
    SetScrollPositions(kCanvasSize / 2, kCanvasSize / 2);
}

// Works out the page's pixel size, the canvas and the page position at the present zoom, and
// returns the scroll position that centres ZoomX and ZoomY. It changes the members but not the
// scroll bars; AdjustScroller does that.
void TKGPaintForm::GetPageScreenPos(qint32& ScrollX, qint32& ScrollY)
{
    using namespace Grform_impl;
    const QSize client = viewport()->size();
    const qint32 w = client.width() - kMargin;
    const qint32 h = client.height() - kMargin;
    const qint32 pageX = FGraphic ? FGraphic->GetPageSizeX() : 0;
    const qint32 pageY = FGraphic ? FGraphic->GetPageSizeY() : 0;
    const TWO_System world(0, pageY, pageX, 0, kMargin, roundToInt(h * ZoomFactor), roundToInt(w * ZoomFactor), kMargin,
                           true, FitType::Center);
    // Differences of two converted points are used, so the margin and centring offset contained in
    // each of them cancel out.
    PageXPix = world.ConWX(pageX) - world.ConWX(0);
    PageYPix = world.ConWY(pageY) - world.ConWY(0);
    const qint32 offsetX = world.ConWX(ZoomX) - world.ConWX(0);
    const qint32 offsetY = world.ConWY(ZoomY) - world.ConWY(0);
    // The canvas holds the page at any zoom: at least the fixed size, else the page with a
    // client size of room on either side, so that every part of the page can be scrolled to.
    FCanvasX = std::max(kCanvasSize, PageXPix + 2 * client.width());
    FCanvasY = std::max(kCanvasSize, PageYPix + 2 * client.height());
    // Example for a client width of 1004, so w is 1000, and a page 1996 pixels wide: the canvas is
    // 1996 + 2008 = 4004, if kCanvasSize is no larger, and PagePosX is 1004. With the zoom centre
    // in mid-page, offsetX is 998 and ScrollX is 1004 + 998 - 500 = 1502.
    PagePosX = (FCanvasX - PageXPix) / 2;
    PagePosY = (FCanvasY - PageYPix) / 2;
    ScrollX = PagePosX + offsetX - w / 2;
    ScrollY = PagePosY + offsetY - h / 2;
}

// The order matters: the canvas size comes first, then the ranges made from it, then the
// positions, which would otherwise be clamped to the old ranges.
void TKGPaintForm::AdjustScroller()
{
    qint32 x = 0;
    qint32 y = 0;
    GetPageScreenPos(x, y);
    UpdateScrollRanges();
    if (x != HorzPosition() || y != VertPosition())
        SetScrollPositions(x, y);
    FullScreenRedraw();
}

// Uses the page position and size left by the last GetPageScreenPos with the current scroll
// positions, so plain scrolling needs no new calculation. Example: PagePosX 1004, PageXPix 1996
// and a scroll position of 1502 put the page's left edge at -498 and its right edge at 1498.
TWO_System TKGPaintForm::CreateScreenWorld() const
{
    const qint32 pageX = FGraphic ? FGraphic->GetPageSizeX() : 0;
    const qint32 pageY = FGraphic ? FGraphic->GetPageSizeY() : 0;
    const qint32 h = HorzPosition();
    const qint32 v = VertPosition();
    return TWO_System(0, pageY, pageX, 0, PagePosX - h, PagePosY + PageYPix - v, PagePosX + PageXPix - h, PagePosY - v,
                      true, FitType::Center);
}

// The visible area in world units, used as the clip rectangle for drawing. One extra unit on each
// side keeps rounding from cutting off elements at the edge.
TKRect TKGPaintForm::GetVisRectWorld() const
{
    using namespace Grform_impl;
    const TWO_System world = CreateScreenWorld();
    const QSize client = viewport()->size();
    TKRect r;
    r.Left = roundToInt(world.ConXW(0)) - 1;
    r.Top = roundToInt(world.ConYW(0)) - 1;
    r.Right = roundToInt(world.ConXW(client.width())) + 1;
    r.Bottom = roundToInt(world.ConYW(client.height())) + 1;
    return r;
}

// Widened by the marker margin, so that marks reaching beyond an element are repainted too. QRect
// takes inclusive corners, hence the final minus 1: x from 10 to 20 with a margin of 3 covers
// pixels 7 to 23. The min and max calls accept corners in either order.
QRect TKGPaintForm::WorldRectToScreen(const TKRect& R) const
{
    const TWO_System world = CreateScreenWorld();
    const qint32 margin = GraphicOptions().MarkerWide1();
    const qint32 x1 = world.ConWX(R.Left);
    const qint32 x2 = world.ConWX(R.Right);
    const qint32 y1 = world.ConWY(R.Top);
    const qint32 y2 = world.ConWY(R.Bottom);
    const qint32 left = std::min(x1, x2) - margin;
    const qint32 top = std::min(y1, y2) - margin;
    const qint32 right = std::max(x1, x2) + margin + 1;
    const qint32 bottom = std::max(y1, y2) + margin + 1;
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// Only this rectangle is repainted on screen, but the dirty flag makes RenderPage rebuild the
// whole buffer.
void TKGPaintForm::RectRedraw()
{
    FBufferDirty = true;
    viewport()->update(WorldRectToScreen(InvRect));
}

void TKGPaintForm::GraphicUpdRectNewRedraw()
{
    FBufferDirty = true;
    if (FGraphic)
        viewport()->update(WorldRectToScreen(FGraphic->K4_UpdRectNew));
}

void TKGPaintForm::FullScreenRedraw()
{
    FBufferDirty = true;
    viewport()->update();
}

// A parameter of 0 repaints just the document's K4_UpdRectNew, any other value the whole view.
void TKGPaintForm::InvalidateGraphic(qintptr MsgParam)
{
    if (MsgParam == 0)
        GraphicUpdRectNewRedraw();
    else
        FullScreenRedraw();
}

// The scroll bars stop at their limits, and a real change arrives in scrollContentsBy, which
// requests the repaint.
void TKGPaintForm::Scroll(qint32 DeltaX, qint32 DeltaY)
{
    SetScrollPositions(HorzPosition() + DeltaX, VertPosition() + DeltaY);
}

QPoint TKGPaintForm::GetScreenCenter() const
{
    return viewport()->mapToGlobal(QPoint(viewport()->width() / 2, viewport()->height() / 2));
}

// ---------------------------------------------------------------------------------------------
// Zoom and views

double TKGPaintForm::CalculateZoomFactor(qint32 WorldX, qint32 WorldY) const
{
    using namespace Grform_impl;
    const QSize client = viewport()->size();
    const qint32 pageX = FGraphic ? FGraphic->GetPageSizeX() : 0;
    const qint32 pageY = FGraphic ? FGraphic->GetPageSizeY() : 0;
    const TWO_System world(0, pageY, pageX, 0, kMargin, client.height() - kMargin, client.width() - kMargin, kMargin,
                           true, FitType::Center);
    // Size of the wanted extent in pixels at zoom 1, where the whole page fits the client.
    const qint32 pixX = std::abs(world.ConWX(WorldX) - world.ConWX(0));
    const qint32 pixY = std::abs(world.ConWY(WorldY) - world.ConWY(0));
    // The tighter direction decides. In a client of 1008 by 608, an extent of 250 by 200 pixels
    // gives 1000 / 250 = 4 and 600 / 200 = 3, so the zoom is 3. An extent without width or height
    // puts no limit on its direction, and the result stays between 1 and kMaxZoom.
    const double fx = pixX > 0 ? double(client.width() - 2 * kMargin) / pixX : kMaxZoom;
    const double fy = pixY > 0 ? double(client.height() - 2 * kMargin) / pixY : kMaxZoom;
    return std::clamp(std::min(fx, fy), 1.0, kMaxZoom);
}

// Applies a view without recording it. ViewPrev and ViewNext call this directly, because stepping
// through the recorded views must not add new ones.
void TKGPaintForm::DoZoom(qint32 CenterX, qint32 CenterY, double Zoom)
{
    ZoomX = CenterX;
    ZoomY = CenterY;
    ZoomFactor = Zoom;
    const bool updates = updatesEnabled();
    // Changing ranges and positions asks for several repaints of half-finished states; these are
    // suppressed, and one full repaint follows. The earlier setting is put back, so a caller that
    // had updates switched off keeps them off.
    setUpdatesEnabled(false);
    AdjustScroller();
    setUpdatesEnabled(updates);
    FullScreenRedraw();
    Post(kgpn_ZoomChanged, 0);
}

// Adds the view to the page's list before showing it, which is what makes it reachable through
// ViewPrev and ViewNext.
void TKGPaintForm::ZoomToXY(qint32 CenterX, qint32 CenterY, double Zoom)
{
    if (TKClass_GraphicPage* page = GraphicPage())
        page->AddView(CenterX, CenterY, Zoom);
    DoZoom(CenterX, CenterY, Zoom);
}

void TKGPaintForm::ZoomToPage()
{
    if (!FGraphic)
        return;
    ZoomToXY(FGraphic->GetPageSizeX() / 2, FGraphic->GetPageSizeY() / 2, 1.0);
}

void TKGPaintForm::ZoomToElement(const TKClass_GraphicElementar* AElement)
{
    using namespace Grform_impl;
    if (!AElement)
        return;
    const QRect extent = AElement->ElementRectangle();
    // Leaves a fifth more room around the element: an extent 500 wide is fitted as 600.
    const double zoom = CalculateZoomFactor(roundToInt(extent.width() * 1.2), roundToInt(extent.height() * 1.2));
    ZoomToXY(extent.left() + extent.width() / 2, extent.top() + extent.height() / 2, zoom);
}

void TKGPaintForm::ViewPrev()
{
    qint32 x = 0;
    qint32 y = 0;
    double zoom = 1.0;
    if (TKClass_GraphicPage* page = GraphicPage(); page && page->GetViewPrev(x, y, zoom))
        DoZoom(x, y, zoom);
}

void TKGPaintForm::ViewNext()
{
    qint32 x = 0;
    qint32 y = 0;
    double zoom = 1.0;
    if (TKClass_GraphicPage* page = GraphicPage(); page && page->GetViewNext(x, y, zoom))
        DoZoom(x, y, zoom);
}

bool TKGPaintForm::CanDoViewPrev() const
{
    const TKClass_GraphicPage* page = GraphicPage();
    // The index counts from 0: with three views, index 0 has no previous view and index 2 no next
    // one.
    return page && page->ActivePageView() > 0;
}

bool TKGPaintForm::CanDoViewNext() const
{
    const TKClass_GraphicPage* page = GraphicPage();
    return page && qsizetype(page->ActivePageView()) < page->PageViews()->Count() - 1;
}

// ---------------------------------------------------------------------------------------------
// Pages

qint32 TKGPaintForm::ActivePage() const
{
    // Pages count from 1, and without a document the answer is page 1 of 1.
    return FGraphic ? FGraphic->GetActiveGraphPage() : 1;
}

qint32 TKGPaintForm::PageCount() const
{
    const TKClass_GraphicPage* page = GraphicPage();
    return page ? std::max(1, page->PageInformation.PageCount) : 1;
}

// Passes the number on as given; PageDown and PageUp check the limits beforehand.
void TKGPaintForm::SetActivePage(qint32 APage)
{
    if (!GraphicPage())
        return;
    FGraphic->SetActiveGraphPage(APage);
    FullScreenRedraw();
    Post(kgpn_PageChanged, 0);
}

void TKGPaintForm::PageDown()
{
    if (CanDoPageDown())
        SetActivePage(ActivePage() + 1);
}

void TKGPaintForm::PageUp()
{
    if (CanDoPageUp())
        SetActivePage(ActivePage() - 1);
}

void TKGPaintForm::GotoPage(qint32 APage)
{
    SetActivePage(APage);
}

bool TKGPaintForm::CanDoPageDown() const
{
    return GraphicPage() && ActivePage() < PageCount();
}

bool TKGPaintForm::CanDoPageUp() const
{
    return GraphicPage() && ActivePage() >= 2;
}

QString TKGPaintForm::PageCountHint() const
{
    using namespace Grform_impl;
    return QStringLiteral(" (") + MessageText(kMsgCurrent) + u':' + u' ' +
           FormatMessagePattern(MessageText(kMsgPageOfPages), {QVariant(ActivePage()), QVariant(PageCount())}) + u')';
}

void TKGPaintForm::SetNewPage()
{
    if (!FGraphic)
        return;
    FGraphic->SetNewPage();
    // The new page may differ in size, so its position and the scroll ranges are worked out again.
    AdjustScroller();
}

// ---------------------------------------------------------------------------------------------
// Painting

TKL_DrawOptions TKGPaintForm::ScreenDrawOptions() const
{
    TKL_DrawOptions options;
    if (!FGraphic)
        return options;
    // Fills in the general settings first; the cases below then override single ones. For a quick
    // layout this includes DrawGroup, so the option decides there even if the document cannot be
    // edited.
    InitDrawOptions(FGraphic->ActLayer(), options);
    if (!FGraphic->CanEdit())
        options.DrawGroup = false;
    const TKL_GraphicOptions& o = GraphicOptions();
    if (FGraphic->IsQuickLayout()) {
        options.NoDataScreen = o.QVDisplayEmpty && !PortalDisplay;
        options.DrawGroup = o.QVDisplayGroups && !PortalDisplay;
        options.DrawEmptyFrames = !PortalDisplay;
    } else if (FGraphic->IsSampleDescriptionLayout()) {
        options.NoDataScreen = false;
        options.DrawGroup = false;
        options.DrawEmptyFrames = false;
    } else if (o.ShowPolygonPoints()) {
        // Polygon points are shown only on ordinary documents, not on quick or sample description
        // layouts.
        options.PolyKnoten = true;
    }
    options.ClipRect = GetVisRectWorld();
    return options;
}

void TKGPaintForm::PaintDocument(TKolvexDC& DC, const TWO_System& World)
{
    FGraphic->DrawAll(&DC, nullptr, ScreenDrawOptions(), World);
}

void TKGPaintForm::DrawOverlayMarks(TKolvexDC& DC, const TWO_System& World)
{
    FGraphic->DrawTheSelection(DC, World);
    FGraphic->ShowSelectedSectionToolLayers(DC, World);
    // The highlight stands for the marks of its element: drawing them again removes them.
    if (FHighlightElement)
        FHighlightElement->DrawSelection(DC, World, FGraphic->UseAllLayers(), FGraphic->ActLayer());
}

// Keeps two images: FBuffer holds the bare page, FOverlay the same page with selection and
// highlight marks. EraseOverlayRect can therefore take marks away without drawing the document
// again. Nothing is done while the buffer is clean and fits the viewport.
void TKGPaintForm::RenderPage()
{
    if (!FBufferDirty && FBuffer.size() == viewport()->size())
        return;
    // Cleared before drawing, so that a redraw requested while the document is being drawn sets it
    // again and is honoured at the next paint.
    FBufferDirty = false;
    FBuffer = QImage(viewport()->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    FBuffer.fill(Qt::white);
    if (!FGraphic) {
        FOverlay = FBuffer;
        return;
    }
    const TWO_System world = CreateScreenWorld();
    {
        TKolvexDC dc(&FBuffer);
        try {
            PaintDocument(dc, world);
        } catch (...) {
            // A failing element leaves its part of the page undrawn; the page is still shown.
        }
        world.DrawWorldPage(dc);
    }
    // The inner block has ended the drawing on FBuffer by now. The overlay gets its own pixels, so
    // the marks drawn next do not reach the bare page.
    FOverlay = FBuffer.copy();
    TKolvexDC dc(&FOverlay);
    try {
        DrawOverlayMarks(dc, world);
    } catch (...) {
    }
    // A rebuilt overlay must show the highlight just as it was, in the same colour and size. The
    // next HighlightTick inverts the marks at ActHighlightSize to remove them, and would leave
    // traces if they were absent or of another size.
    if (FHighlightElement) {
        TKolvexDCGuard guard(dc);
        dc.SetMixMode(kmix_NotXorPen);
        const QColor color = KolvexCxColor(FHighlightElement->SelectionColor());
        dc.SelectPen(QPen(color));
        dc.SelectBrush(QBrush(color));
        FHighlightElement->SelectionOutline(dc, world, {}, std::nullopt, ActHighlightSize);
    }
}

void TKGPaintForm::paintEvent(QPaintEvent*)
{
    // The block ends the painter before the notification goes out, so a receiver does not run
    // while the viewport is still being painted.
    RenderPage();
    {
        QPainter painter(viewport());
        painter.drawImage(0, 0, FOverlay);
    }
    Post(kgpn_Changed, kgpn_Painted);
}

// Brings the overlay up to date before handing it out. The result draws straight into FOverlay, so
// it should be released before the overlay is rebuilt, and OverlayChanged must follow for the
// drawing to appear on screen.
std::unique_ptr<TKolvexDC> TKGPaintForm::CreateOverlayDC()
{
    RenderPage();
    return std::make_unique<TKolvexDC>(&FOverlay);
}

void TKGPaintForm::OverlayChanged(const QRect& R)
{
    viewport()->update(R);
}

// Copies the bare page back over the rectangle, which removes selection marks there as well. Parts
// outside the overlay are cut off first, and nothing happens if none is left.
void TKGPaintForm::EraseOverlayRect(const QRect& R)
{
    const QRect r = R.intersected(FOverlay.rect());
    if (r.isEmpty())
        return;
    {
        QPainter painter(&FOverlay);
        painter.drawImage(r.topLeft(), FBuffer, r);
    }
    OverlayChanged(r);
}

void TKGPaintForm::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Centres the view on ZoomX and ZoomY again, not on the current scroll position.
    AdjustScroller();
}

// The existing pixels are not shifted: the page is drawn anew, because its mapping depends on the
// scroll positions.
void TKGPaintForm::scrollContentsBy(int, int)
{
    FullScreenRedraw();
}

// ---------------------------------------------------------------------------------------------
// Highlight

void TKGPaintForm::DrawHighlightMarks(quint32 Color, qint32 Size)
{
    if (!FHighlightElement || !FGraphic)
        return;
    const TWO_System world = CreateScreenWorld();
    std::unique_ptr<TKolvexDC> dc = CreateOverlayDC();
    {
        TKolvexDCGuard guard(*dc);
        dc->SetMixMode(kmix_NotXorPen);
        const QColor color = KolvexCxColor(Color);
        dc->SelectPen(QPen(color));
        dc->SelectBrush(QBrush(color));
        FHighlightElement->SelectionOutline(*dc, world, {}, std::nullopt, Size);
    }
    // Ends the drawing on the overlay before the viewport is asked to show it.
    dc.reset();
    const QRect extent = FHighlightElement->ElementRectangle();
    // Uses left plus width because QRect::right() is one less: left 10 and width 5 give 15, not
    // 14.
    const TKRect r{extent.left(), extent.top(), extent.left() + extent.width(), extent.top() + extent.height()};
    OverlayChanged(WorldRectToScreen(r).adjusted(-Size - 2, -Size - 2, Size + 2, Size + 2));
}

// Replaces the old marks by new ones. WhatFrame 0 skips the removal, as a first frame has nothing
// to remove, 2 skips the new drawing, and 1 does both. A selected element takes part in both steps
// in every case, because its ordinary selection marks are on the overlay already.
void TKGPaintForm::SetHighlightElementColor(qint32 WhatFrame, quint32 NewColor, qint32 OldSize, qint32 NewSize)
{
    if (!FHighlightElement || !FGraphic)
        return;
    const bool selected = FHighlightElement->IsSelected(FGraphic->ActLayer(), FGraphic->UseAllLayers());
    // Removal must come before the colour is changed, since only the old colour inverts the old
    // marks away.
    if (WhatFrame != 0 || selected)
        DrawHighlightMarks(FHighlightElement->SelectionColor(), OldSize);
    FHighlightElement->SetSelectionColor(NewColor);
    if (WhatFrame != 2 || selected)
        DrawHighlightMarks(FHighlightElement->SelectionColor(), NewSize);
}

// Starts a pulsing highlight that ends by itself after more than LoopStop turns of direction. An
// earlier highlight is ended first, and a null element does only that.
void TKGPaintForm::SetHighlightElement(TKClass_GraphicElementar* AnElement, qint32 LoopStop)
{
    ClearHighlightElement();
    if (!AnElement)
        return;
    // The overlay shows the page without the highlight before its first marks are drawn.
    RenderPage();
    FHighlightElement = AnElement;
    OriHighlightSize = 2;
    ActHighlightSize = GraphicOptions().MarkerWideValue();
    HighlightSizeDir = 1;
    HighlightLoop = 0;
    HighlightLoopStop = LoopStop;
    SetHighlightElementColor(0, kHighlightColor, ActHighlightSize, ActHighlightSize);
    FGraphic5Timer->start(HighlightInterval());
}

// Lets the marks grow and shrink by one step per tick. With a MarkerWideValue of 3 the sizes run
// 4, 5, 4, 3, 2, 1, turning at 5 and at 1. With a LoopStop of 1, the second turn, on the sixth
// tick, ends the highlight.
void TKGPaintForm::HighlightTick()
{
    if (!FHighlightElement) {
        FGraphic5Timer->stop();
        return;
    }
    const qint32 oldSize = ActHighlightSize;
    ActHighlightSize += HighlightSizeDir;
    if (ActHighlightSize > GraphicOptions().MarkerWideValue() + 1 || ActHighlightSize < 2) {
        HighlightSizeDir = -HighlightSizeDir;
        ++HighlightLoop;
    }
    SetHighlightElementColor(1, kHighlightColor, oldSize, ActHighlightSize);
    if (HighlightLoop > HighlightLoopStop)
        ClearHighlightElement();
}

// Takes the marks away in the colour and size they were last drawn with. FHighlightElement is
// cleared last, because DrawHighlightMarks works through it.
void TKGPaintForm::ClearHighlightElement()
{
    if (!FHighlightElement)
        return;
    FGraphic5Timer->stop();
    DrawHighlightMarks(FHighlightElement->SelectionColor(), ActHighlightSize);
    FHighlightElement->SetSelectionColor(GraphicOptions().DefaultSelectionColorValue);
    // The marks of a selected element come back at the size every paint draws them with, so
    // that the next inverting drawing removes them.
    if (FGraphic && FHighlightElement->IsSelected(FGraphic->ActLayer(), FGraphic->UseAllLayers()))
        DrawHighlightMarks(FHighlightElement->SelectionColor(), GraphicOptions().MarkerWideValue());
    FHighlightElement = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Archive documents of elements

bool TKGPaintForm::DOCUMENTS_CanPlaySelectedElement() const
{
    // A null pointer or an object of another class fails the cast, so no separate check is needed
    // here or in the two methods below.
    const auto* element = dynamic_cast<const TKClass_GraphicElementar*>(RightInfo.RightElement);
    return element && ElementKindOf(*element) == KLOT_EVarPict;
}

bool TKGPaintForm::DOCUMENTS_PlaySelectedElement(TGraphMPlay& Player)
{
    auto* element = dynamic_cast<TKClass_DrawVarPicture*>(RightInfo.RightElement);
    return element && element->Play(Player, mapToGlobal(rect().center()));
}

TKRect TKGPaintForm::DOCUMENTS_GetSelectedObjectScreenRect() const
{
    const auto* element = dynamic_cast<const TKClass_GraphicElementar*>(RightInfo.RightElement);
    return element ? element->GetScreenRect(CreateScreenWorld()) : TKRect();
}

// Hands over a copy of the document, so later changes on the surface do not reach the stored data.
// Without a document GraphicData stays empty and the other fields are left alone.
void TKGPaintForm::GetAddADCGrafData(TADCAddGraphic& GrafikData, const TADCObject* ADCObject)
{
    GrafikData.GraphicData.reset();
    if (!FGraphic)
        return;
    // The copy leaves a layout list: it keeps the list's pictures it shows.
    TKOwned<TKClass_Graphic> copy = FGraphic->GetCopy(GrafikData.AddsLayout(), FGraphic->IsInLayoutList());
    copy->SetClassFileName(FGraphic->ClassFileName());
    copy->IsNewGraph = FGraphic->IsNewGraph;
    GrafikData.GraphicData.reset(copy.release());
    GrafikData.WasNewGraphic = false;
    // The first match decides: a layout list comes before an archive object, then a new graphic,
    // then one from a file. Only the third case sets WasNewGraphic, although the copy carries
    // IsNewGraph in all of them.
    if (GRFLayLst) {
        GrafikData.ADCStoreDate = QDateTime::currentDateTime();
        GrafikData.MustSaveIfLink = true;
    } else if (ADCObject) {
        GrafikData.ADC_PRJID = ADCObject->ADC_PRJID;
        GrafikData.ADC_INVID = ADCObject->ADC_INVID;
        GrafikData.MustSaveIfLink = ADCObject->StoredInDB();
    } else if (FGraphic->IsNewGraph) {
        GrafikData.ADCStoreDate = QDateTime::currentDateTime();
        GrafikData.MustSaveIfLink = true;
        GrafikData.WasNewGraphic = true;
    } else {
        const QFileInfo file(FGraphic->ClassFileName());
        // The file's own time is the store date; if the file is gone or gives no valid time, the
        // present time is used.
        const QDateTime modified = file.exists() ? file.lastModified() : QDateTime();
        GrafikData.ADCStoreDate = modified.isValid() ? modified : QDateTime::currentDateTime();
        GrafikData.MustSaveIfLink = false;
    }
}

// ---------------------------------------------------------------------------------------------
// Status texts

QString TKGPaintForm::GetStatusPanelPosText() const
{
    const TKClass_GraphicPage* page = GraphicPage();
    return page ? page->GetPosXTxt() + u'\t' + page->GetPosYTxt() : QString();
}

QString TKGPaintForm::GetStatusPanelSizeText() const
{
    const TKClass_GraphicPage* page = GraphicPage();
    return page ? page->GetWideXTxt() + u'\t' + page->GetWideYTxt() : QString();
}

QString TKGPaintForm::GetStatusPanelFixText() const
{
    using namespace Grform_impl;
    const auto* element = FGraphic ? dynamic_cast<const TKClass_GraphicElementar*>(FGraphic->K4_SelectedElement) : nullptr;
    if (!element)
        return QString();
    QString text;
    // Fully fixed is tested before the single directions, so it wins over them. Without a selected
    // graphic element the text is empty; otherwise it starts with a blank.
    if (element->IsFixed())
        text = MessageText(kMsgFixed);
    else if (element->FixedVertical())
        text = MessageText(kMsgVerticallyFixed).replace(u' ', QStringLiteral("\t "));
    else if (element->FixedHorizontal())
        text = MessageText(kMsgHorizontallyFixed).replace(u' ', QStringLiteral("\t "));
    else
        text = MessageText(kMsgMovable);
    return u' ' + text;
}

QString TKGPaintForm::GetActLayerName() const
{
    const TKClass_GraphicLayers* layers = FGraphic ? FGraphic->GetGraphicLayers() : nullptr;
    return layers && layers->Layers() ? layers->Layers()->NameByNumber(layers->ActLayer()) : QString();
}

QString TKGPaintForm::GetGraphicShortFileName() const
{
    return FGraphic ? FGraphic->GetShortFileName() : QString();
}

QString TKGPaintForm::GetGraphicFullFileName() const
{
    // While a layout list is open, its file name takes precedence over that of the layout shown.
    if (GRFLayLst)
        return GRFLayLst->ClassFileName();
    return FGraphic ? FGraphic->ClassFileName() : QString();
}

QString TKGPaintForm::GetGraphicDescription() const
{
    return FGraphic ? FGraphic->Description() : QString();
}

QString TKGPaintForm::GetShortPageName() const
{
    // The quick layout's own name comes first, then the layout list's file name, then the
    // document's. completeBaseName drops only the last suffix: "a.b.c" becomes "a.b".
    if (CurrentQVLayout)
        return CurrentQVLayout->UserClassName();
    if (GRFLayLst)
        return QFileInfo(GRFLayLst->ClassFileName()).completeBaseName();
    return GetGraphicShortFileName();
}
