// The active-method bar with one icon per open method window, and the panes of the object
// manager: the object pane, the method-list pane and the maximised method area.

#include "manager/MainForm.h"
#include "manager/MainFormTransition.h"

#include "core/messages/MessageText.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexFormContainer.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"

#include <QtGui/QPainter>

#include <utility>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

namespace MainFormBar_impl {
namespace {

// Rebuilds a scrollable strip of icons for the open non-modal method windows and opens or
// collapses two splitter panes beside the method area, animating scrolls and pane changes. Icon
// clicks read a signed tag: a positive one brings that window to front, a negative one asks for
// its closing. Pane changes run between BeginPaneSlide and EndPaneSlide, which count nesting so
// that combined changes give one animation. Each animation needs the picture from before the
// change, so a running overlay is finished first and the layout changed afterwards. KOM_CloseMode
// carries the cycling direction between calls.
constexpr int kIconStep = 91;
constexpr int kScrollStep = 75;
constexpr int kMinimumPaneWidth = 150;
const QColor kHighlightPen(165, 206, 247);
const char* const kTagProperty = "Tag";

// The frame around the icon of the method shown.
class THighlightFrame : public QWidget {
public:
    using QWidget::QWidget;
    QColor PenColor = kHighlightPen;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(PenColor);
        // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and
        // height. Without the reduction the right and bottom lines of the 76 x 52 frame would fall
        // outside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// Gives 0 for a null object and for one without the property, so 0 can't serve as a method's
// ident.
int tagOf(const QObject* object)
{
    return object ? object->property(kTagProperty).toInt() : 0;
}

} // namespace
} // namespace MainFormBar_impl

// ---------------------------------------------------------------------------------------------
// The active-method bar

void TKolvexOM::KOM_RefreshActiveMethodList()
{
    using namespace MainFormBar_impl;
    // Without the method container there is nothing to list, and the bar stays as it is.
    if (!FMethods)
        return;
    // 1. The open windows in screen order; the old icons go.
    FMethods->RefreshActiveScreenMethods();
    QStringList& active = FMethods->ActiveNoModalMethods;
    active.clear();
    // The panel must be hidden while it is refilled: the new buttons get no show() of their own
    // and appear with the panel's show() below. Frames hidden explicitly by setVisible(false) stay
    // hidden then.
    MethodIconPanel->hide();
    // The list holds plain pointers to children of the panel, so it is emptied before the loop
    // deletes them. findChildren returns a separate list, which makes deleting during the loop
    // possible.
    FHighlightFrames.clear();
    for (QWidget* child : MethodIconPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete child;
    // 2. One highlight frame, method button and close button per non-modal window.
    const QWidget* shown = ContainerCurrentForm();
    TKolvexImageList* images = GlobalImageList(kil_MethodImages);
    for (TKolvexMethodForm* form : FMethods->RunningMethods()) {
        // The show type of the reference takes precedence; the form's own type counts just when no
        // reference is found.
        const TK3_MethodReferenz* reference = FMethods->FindMethodReferenz(form->MIdent);
        const TMethodShowType type = reference ? reference->MethodShowType : form->MShowType;
        if (type != CWS_NoModal && type != CWS_NoModalObj)
            continue;
        const int ident = int(form->MIdent);
        // The position comes from the count before this ident is appended. The third icon gets x =
        // 91 * 2 = 182, and skipped windows leave no gap.
        const int x = kIconStep * int(active.size());
        active.append(QString::number(ident));
        // Created before the two buttons, the frame lies beneath them in the stacking order. It
        // spans x + 5 to x + 81 and so encloses both the method button and the close button.
        auto* frame = new THighlightFrame(MethodIconPanel);
        frame->setObjectName(QStringLiteral("MethodHighlight") + QString::number(ident));
        frame->setProperty(kTagProperty, ident);
        frame->setGeometry(x + 5, 0, 76, 52);
        frame->setVisible(form == shown);
        FHighlightFrames.append(frame);
        auto* button = new QToolButton(MethodIconPanel);
        button->setObjectName(QStringLiteral("MethodButton") + QString::number(ident));
        button->setAutoRaise(true);
        button->setGeometry(x + 6, 1, 50, 50);
        button->setToolTip(form->windowTitle());
        // A method without a reference, or with an image index beyond the list, keeps a button
        // without an icon; its tooltip still names the window.
        if (reference && images && reference->MethodImage < images->Count()) {
            button->setIcon(images->Icon(reference->MethodImage));
            button->setIconSize(QSize(48, 48));
        }
        button->setProperty(kTagProperty, ident);
        connect(button, &QToolButton::clicked, this, [this, button] { KOM_ActiveMethodClick(button); });
        auto* close = new QToolButton(MethodIconPanel);
        close->setObjectName(QStringLiteral("MethodClose") + QString::number(ident));
        close->setAutoRaise(true);
        close->setGeometry(x + 59, 1, 18, 18);
        close->setToolTip(MessageText(3195));
        close->setText(QStringLiteral("x"));
        // The negated ident marks the close button. KOM_ActiveMethodClick tells the two buttons
        // apart by this sign, and KOM_FindMethodButton, which looks for the positive value, passes
        // over it.
        close->setProperty(kTagProperty, -ident);
        connect(close, &QToolButton::clicked, this, [this, close] { KOM_ActiveMethodClick(close); });
    }
    // 3. The panel, the close-all button and the scroll state.
    if (active.isEmpty()) {
        BT_CloseAllMethods->setEnabled(false);
    } else {
        // The x position is kept, so a refresh doesn't lose the scroll offset. Three icons give a
        // width of 91 * 3 + 5 = 278.
        MethodIconPanel->setGeometry(MethodIconPanel->x(), 0, kIconStep * int(active.size()) + 5, 54);
        MethodIconPanel->show();
        BT_CloseAllMethods->setEnabled(true);
    }
    KOM_CheckIconScoller();
}

void TKolvexOM::MoveIconPanel(int Left)
{
    MethodIconPanel->move(Left, MethodIconPanel->y());
}

// Brings the scroll buttons in line with the panel's position and width; to be called after either
// changes. A panel shifted almost out of view returns to 0: at x = -300, shrinking from four icons
// to three leaves its right edge at -300 + 278 = -22, below 10.
void TKolvexOM::KOM_CheckIconScoller()
{
    if (MethodIconPanel->x() + MethodIconPanel->width() < 10)
        MoveIconPanel(0);
    const int left = MethodIconPanel->x();
    const int right = left + MethodIconPanel->width();
    const int bound = PNMethodScrollBound->width();
    // isHidden() tells of the panel's own state, whereas isVisible() would also be false while the
    // main window isn't shown.
    const bool panel = !MethodIconPanel->isHidden();
    const bool scroll = panel && (MethodIconPanel->width() > bound || left < 0);
    BTMethLeft->setVisible(scroll);
    BTMethRight->setVisible(scroll);
    // Left moves the panel to the left and so needs content beyond the right edge of the bound;
    // Right needs a panel that is already shifted.
    BTMethLeft->setEnabled(right > bound);
    BTMethRight->setEnabled(left < 0);
}

void TKolvexOM::BTMethLeftClick()
{
    // The old overlay has to go before the area is grabbed. With the window not visible, the
    // picture stays null and StartTransition returns, so the panel moves without animation.
    KOM_FinishTransition();
    const QPixmap before = TransitionsShown()
        ? TKolvexTransitionOverlay::GrabArea(*PNMethodScrollBound, PNMethodScrollBound->rect()) : QPixmap();
    MoveIconPanel(MethodIconPanel->x() - MainFormBar_impl::kScrollStep);
    KOM_CheckIconScoller();
    StartTransition(*PNMethodScrollBound, PNMethodScrollBound->rect(), before, kte_MethodSwitch);
}

void TKolvexOM::BTMethRightClick()
{
    KOM_FinishTransition();
    const QPixmap before = TransitionsShown()
        ? TKolvexTransitionOverlay::GrabArea(*PNMethodScrollBound, PNMethodScrollBound->rect()) : QPixmap();
    MoveIconPanel(MethodIconPanel->x() + MainFormBar_impl::kScrollStep);
    KOM_CheckIconScoller();
    StartTransition(*PNMethodScrollBound, PNMethodScrollBound->rect(), before, kte_MethodSwitch);
}

// With a 278 wide panel at -150 and a bound grown to 210, the first step fits, as -150 + 278 + 75
// = 203. At -75 the sum is 278, and the loop ends.
void TKolvexOM::PNMethodScrollResize()
{
    using namespace MainFormBar_impl;
    // A wider bound takes the panel back while it is shifted and the step fits.
    while (MethodIconPanel->x() < 0 &&
           MethodIconPanel->x() + MethodIconPanel->width() + kScrollStep <= PNMethodScrollBound->width())
        MoveIconPanel(MethodIconPanel->x() + kScrollStep);
    KOM_CheckIconScoller();
}

// Switches the existing frames without rebuilding the bar. An ident that has no frame leaves all
// of them hidden.
void TKolvexOM::KOM_HighlightActiveMethod(TMethodIdent AType)
{
    for (QWidget* frame : std::as_const(FHighlightFrames))
        frame->setVisible(MainFormBar_impl::tagOf(frame) == int(AType));
}

QToolButton* TKolvexOM::KOM_FindMethodButton(TMethodIdent AType) const
{
    for (QToolButton* button : MethodIconPanel->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        if (MainFormBar_impl::tagOf(button) == int(AType))
            return button;
    }
    return nullptr;
}

// Handles both kinds of icon button, and also serves KOM_ShowF8ActiveMethod, which passes in the
// button it has found. A window that is gone or already shown needs no action.
void TKolvexOM::KOM_ActiveMethodClick(QToolButton* Sender)
{
    const int tag = MainFormBar_impl::tagOf(Sender);
    if (tag < 0) {
        PostMainWindowCommand(kmc_TryCloseMethod, -tag);
        return;
    }
    const auto ident = TMethodIdent(tag);
    TKolvexMethodForm* form = FindMethodForm(ident);
    if (!form || form == ContainerCurrentForm())
        return;
    // A method of one tree shows that tree's page.
    if (const TK3_MethodReferenz* reference = FMethods->FindMethodReferenz(ident)) {
        // Methods of neither tree give -1 and leave the current page alone.
        const int page = reference->MethodTree == MTT_DB ? 0 : reference->MethodTree == MTT_SYS ? 1 : -1;
        if (page >= 0 && page != MainPageControl->currentIndex()) {
            // A refused page change ends the whole switch, so the method isn't brought to front
            // either.
            if (!KOM_MainPageChanging(page))
                return;
            // setCurrentIndex emits its change signal before it returns, so the flag covers just
            // that signal. The page index and the page change are then handled explicitly here.
            FRevertingChange = true;
            MainPageControl->setCurrentIndex(page);
            FRevertingChange = false;
            FPageIndex = page;
            KOM_MainPageChange();
        }
    }
    FMethods->BringChildToFront(ident);
}

// Steps through the bar's order and wraps at both ends. Nothing happens with fewer than two
// entries, or when the current form isn't in the list.
void TKolvexOM::KOM_ShowF8ActiveMethod(bool Previous)
{
    const QStringList& active = FMethods->ActiveNoModalMethods;
    const auto* shown = qobject_cast<const TKolvexMethodForm*>(ContainerCurrentForm());
    const qsizetype index = shown ? active.indexOf(QString::number(int(shown->MIdent))) : -1;
    if (active.size() < 2 || index < 0)
        return;
    const qsizetype count = active.size();
    // Adding count keeps the dividend from going negative, as C++ would give a negative remainder.
    // With three windows, Previous from index 0 gives (0 + 3 - 1) % 3 = 2.
    const qsizetype next = Previous ? (index + count - 1) % count : (index + 1) % count;
    if (QToolButton* button = KOM_FindMethodButton(TMethodIdent(active.at(next).toInt())))
        KOM_ActiveMethodClick(button);
}

void TKolvexOM::BT_CloseAllMethodsClick()
{
    FMethods->TryCloseAllKolvexMethods();
    KOM_ShowMethods();
    KOM_RefreshActiveMethodList();
}

// ---------------------------------------------------------------------------------------------
// Transitions

bool TKolvexOM::TransitionsShown() const
{
    return isVisible();
}

// Before must have been grabbed ahead of the change, and the change be complete on entry, because
// the after picture is taken here. Callers run KOM_FinishTransition first, since FTransition is
// simply overwritten.
void TKolvexOM::StartTransition(QWidget& Host, const QRect& Area, const QPixmap& Before, TKolvexTransition Kind)
{
    const TKolvexTransitionEffect* effect = TransitionEffect(Kind);
    if (!effect || Before.isNull() || Area.isEmpty() || !TransitionsShown())
        return;
    const QPixmap after = TKolvexTransitionOverlay::GrabArea(Host, Area);
    auto* overlay = new TKolvexTransitionOverlay(&Host, Area, Before, after, *effect);
    FTransition = overlay;
    overlay->Start();
}

// An overlay that still exists but no longer runs counts as none.
TKolvexTransitionOverlay* TKolvexOM::KOM_RunningTransition() const
{
    return FTransition && FTransition->Running() ? FTransition.data() : nullptr;
}

void TKolvexOM::KOM_FinishTransition()
{
    if (TKolvexTransitionOverlay* overlay = FTransition.data()) {
        overlay->Finish();
        delete overlay;
    }
}

// Each call needs a matching EndPaneSlide. Only the outermost one takes the picture and the pane
// geometries, so nested calls from KOM_HideFull and KOM_ShowFull still compare with the state
// before the first change.
void TKolvexOM::BeginPaneSlide()
{
    if (FPaneSlideDepth++ > 0)
        return;
    KOM_FinishTransition();
    FPaneSlideArea = QRect();
    FPaneSlideObjects = PN_KOMObjects->geometry();
    FPaneSlideMethods = PN_KOMMethods->geometry();
    FPaneSlideBefore = TransitionsShown()
        ? TKolvexTransitionOverlay::GrabArea(*SplitterObjectsMethods, SplitterObjectsMethods->rect()) : QPixmap();
}

// Widens the animated area to the rectangle around the panes added so far. A shown pane counts
// with its present geometry and must be added after setPane; a hidden one counts with the place
// saved at the start.
void TKolvexOM::AddPaneSlideArea(const QWidget& Pane, bool Shown)
{
    if (FPaneSlideBefore.isNull())
        return;
    if (Shown)
        FPaneSlideArea |= Pane.geometry();
    else
        FPaneSlideArea |= &Pane == PN_KOMObjects ? FPaneSlideObjects : FPaneSlideMethods;
}

// Nested calls only lower the depth, so the Kind of the outermost call decides the effect.
void TKolvexOM::EndPaneSlide(TKolvexTransition Kind)
{
    if (--FPaneSlideDepth > 0)
        return;
    // Taking the picture out of the member leaves it null for the next slide, whichever return is
    // taken below.
    const QPixmap before = std::exchange(FPaneSlideBefore, QPixmap());
    const QRect area = FPaneSlideArea & SplitterObjectsMethods->rect();
    if (before.isNull() || area.isEmpty())
        return;
    // The overlay lies on the splitter's parent: a child of the splitter would become a pane.
    const qreal ratio = before.devicePixelRatio();
    // QPixmap::copy works in device pixels, while the area is in logical ones. At a ratio of 1.5,
    // x = 100 and width = 200 become 150 and 300.
    const QRect source(qRound(area.x() * ratio), qRound(area.y() * ratio), qRound(area.width() * ratio),
                       qRound(area.height() * ratio));
    QPixmap part = before.copy(source);
    part.setDevicePixelRatio(ratio);
    QWidget& host = *SplitterObjectsMethods->parentWidget();
    // The overlay needs the parent's coordinates, but the after picture is grabbed from the
    // splitter in its own. StartTransition uses one widget for both and therefore doesn't fit
    // here.
    const QRect hostArea = area.translated(SplitterObjectsMethods->pos());
    const TKolvexTransitionEffect* effect = TransitionEffect(Kind);
    if (!effect || !TransitionsShown())
        return;
    QPixmap after = TKolvexTransitionOverlay::GrabArea(*SplitterObjectsMethods, area);
    auto* overlay = new TKolvexTransitionOverlay(&host, hostArea, part, after, *effect);
    FTransition = overlay;
    overlay->Start();
}

// ---------------------------------------------------------------------------------------------
// Panes

bool TKolvexOM::KOMPaneOpen() const
{
    return !PN_KOM_Right->isHidden();
}

bool TKolvexOM::MethodListPaneOpen() const
{
    return !PN_ML_Right->isHidden();
}

// Maximise is possible while at least one pane is open, minimise while at least one is closed;
// with exactly one open, both are enabled.
void TKolvexOM::KOM_MinMaxMethodWindowState()
{
    const bool objects = KOMPaneOpen();
    const bool methods = MethodListPaneOpen();
    BT_MaximizeMethodWindow->setEnabled(objects || methods);
    BT_MinimizeMethodWindow->setEnabled(!objects || !methods);
}

namespace MainFormBar_impl {
namespace {

// The pane's open panel and collapsed strip at the splitter's position.
void setPane(QSplitter& splitter, int index, QWidget& pane, QWidget& open, QWidget& strip, bool show, int width)
{
    // Read before the panels and width limits change, so that the difference below refers to the
    // old layout.
    QList<int> sizes = splitter.sizes();
    if (show) {
        strip.hide();
        open.show();
        pane.setMinimumWidth(kMinimumPaneWidth);
        pane.setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        open.hide();
        strip.show();
        const int stripWidth = qMax(strip.sizeHint().width(), strip.minimumSizeHint().width());
        // The open pane's minimum of 150 has to be lifted, or it would keep the pane from
        // shrinking to a narrower strip. The width passed in is replaced here, which is why
        // callers hiding a pane pass 0.
        pane.setMinimumWidth(0);
        pane.setMaximumWidth(stripWidth);
        width = stripWidth;
    }
    if (index < sizes.size()) {
        // The last pane takes up the difference, so the total stays the same. Sizes of 300, 200,
        // 700 with pane 0 collapsing to a strip of 24 become 24, 200, 976.
        const int delta = sizes[index] - width;
        sizes[index] = width;
        sizes.last() += delta;
        splitter.setSizes(sizes);
    }
    // The handle at index + 1 separates this pane from the next; hiding it keeps a collapsed strip
    // from being dragged.
    if (QSplitterHandle* handle = splitter.handle(index + 1))
        handle->setVisible(show);
}

} // namespace
} // namespace MainFormBar_impl

void TKolvexOM::KOM_ShowKOM()
{
    BeginPaneSlide();
    MainFormBar_impl::setPane(*SplitterObjectsMethods, 0, *PN_KOMObjects, *PN_KOM_Right, *PN_KOM_Left, true,
                              qMax(SavedPNKOMSize, MainFormBar_impl::kMinimumPaneWidth));
    AddPaneSlideArea(*PN_KOMObjects, true);
    KOM_MinMaxMethodWindowState();
    EndPaneSlide(kte_ManagerShow);
}

void TKolvexOM::KOM_HideKOM()
{
    BeginPaneSlide();
    AddPaneSlideArea(*PN_KOMObjects, false);
    // The width is remembered only while the pane is open. A second hide would otherwise store the
    // strip's width, and KOM_ShowKOM would reopen the pane with it.
    if (KOMPaneOpen() && PN_KOMObjects->width() > 0)
        SavedPNKOMSize = PN_KOMObjects->width();
    MainFormBar_impl::setPane(*SplitterObjectsMethods, 0, *PN_KOMObjects, *PN_KOM_Right, *PN_KOM_Left, false, 0);
    KOM_MinMaxMethodWindowState();
    EndPaneSlide(kte_ManagerHide);
}

void TKolvexOM::KOM_ShowMethodList()
{
    BeginPaneSlide();
    MainFormBar_impl::setPane(*SplitterObjectsMethods, 1, *PN_KOMMethods, *PN_ML_Right, *PN_ML_Left, true,
                              qMax(SavedPNMethodSize, MainFormBar_impl::kMinimumPaneWidth));
    AddPaneSlideArea(*PN_KOMMethods, true);
    KOM_MinMaxMethodWindowState();
    EndPaneSlide(kte_ManagerShow);
}

void TKolvexOM::KOM_HideMethodList()
{
    BeginPaneSlide();
    AddPaneSlideArea(*PN_KOMMethods, false);
    if (MethodListPaneOpen() && PN_KOMMethods->width() > 0)
        SavedPNMethodSize = PN_KOMMethods->width();
    MainFormBar_impl::setPane(*SplitterObjectsMethods, 1, *PN_KOMMethods, *PN_ML_Right, *PN_ML_Left, false, 0);
    KOM_MinMaxMethodWindowState();
    EndPaneSlide(kte_ManagerHide);
}

void TKolvexOM::KOM_HideFull()
{
    // Both states are read before anything changes, and just the panes still open are hidden. If
    // none is, KOM_CloseMode keeps its value too.
    const bool objects = KOMPaneOpen();
    const bool methods = MethodListPaneOpen();
    if (!objects && !methods)
        return;
    KOM_CloseMode = false;
    BeginPaneSlide();
    if (objects)
        KOM_HideKOM();
    if (methods)
        KOM_HideMethodList();
    EndPaneSlide(kte_ManagerHide);
}

void TKolvexOM::KOM_ShowFull()
{
    const bool objects = KOMPaneOpen();
    const bool methods = MethodListPaneOpen();
    if (objects && methods)
        return;
    KOM_CloseMode = true;
    BeginPaneSlide();
    if (!objects)
        KOM_ShowKOM();
    if (!methods)
        KOM_ShowMethodList();
    EndPaneSlide(kte_ManagerShow);
}

// From both panes open, repeated calls go to objects only, none, objects only and back to both.
// KOM_CloseMode tells the two middle states apart: true closes the next pane, false opens it.
void TKolvexOM::KOM_CyclePanes()
{
    const bool objects = KOMPaneOpen();
    const bool methods = MethodListPaneOpen();
    if (objects && methods) {
        KOM_HideMethodList();
        KOM_CloseMode = true;
    } else if (objects) {
        if (KOM_CloseMode)
            KOM_HideKOM();
        else
            KOM_ShowMethodList();
        KOM_CloseMode = !KOM_CloseMode;
    } else if (!methods) {
        // With nothing open the direction turns to opening, so the next call adds the method list.
        KOM_ShowKOM();
        KOM_CloseMode = false;
    } else if (KOM_CloseMode) {
        KOM_HideMethodList();
        KOM_CloseMode = false;
    } else {
        KOM_ShowKOM();
        KOM_CloseMode = true;
    }
}

// Relies on KOM_MinMaxMethodWindowState having set the button. With just one pane open, it hides
// that pane instead of opening the other.
void TKolvexOM::KOM_ToggleMaximized()
{
    if (BT_MaximizeMethodWindow->isEnabled())
        KOM_HideFull();
    else
        KOM_ShowFull();
}

void TKolvexOM::TB_ShowPNMethods()
{
    // Without this return, a repeated call would widen the window again although the pane is
    // already open.
    if (MethodListPaneOpen())
        return;
    KOM_ShowMethodList();
    resize(width() + SavedPNMethodSize, height());
}

void TKolvexOM::TB_HidePNMethods()
{
    if (!MethodListPaneOpen())
        return;
    // The width must be read before hiding, as afterwards the pane is only as wide as its strip.
    const int methodWidth = PN_KOMMethods->width();
    SavedPNMethodSize = methodWidth;
    KOM_HideMethodList();
    // The window gives up the pane's width but stops at its minimum: 1000 less 250 would be 750,
    // yet a minimum of 800 holds it at 800.
    resize(qMax(minimumWidth(), width() - methodWidth), height());
}
