// The properties panel of the graphics window: the program's graphic frame handler shows the
// connected object's class tree over the frame of the chosen class.

#include "graphics/window/frames/GRFMain.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/window/KL_TC.h"
#include "graphics/window/TK_QVLayouts.h"
#include "graphics/window/frames/Grform.h"
#include "graphics/window/frames/KolvexSectionTools.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/frames/TKE_TreeViewHandlers.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QScopedValueRollback>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTreeWidgetItem>
#include <QtWidgets/QVBoxLayout>

#include <numeric>

namespace {

// Props_PreparePanel reads its three settings under this key and section and Props_WriteRegEntries
// saves them there, so a change to either name loses the stored layout.
const QString kPropsKey = QStringLiteral("ChildWindows\\GRFMAIN");
const QString kPropsSection = QStringLiteral("Graphic");
constexpr quint16 kMsgObjectProperties = 1098;
constexpr qint32 kHelpGraphicsWindow = 33;
constexpr qint32 kHelpLayoutOverview = 149;
constexpr quint16 kGClassNameChanged = 295;

// Callers treat null as possible and test for it, except behind PropsObject(), whose non-null
// answer already proves that the handler exists.
TKolvexFrameHandler* Handler()
{
    return GraphicFrameHandler();
}

} // namespace

// Both bounds are inclusive, so the tree and the part below it each keep the minimum. In a window
// lower than twice the minimum no stored height passes.
bool PROP_TreeHeightApplies(int StoredHeight, int WindowHeight)
{
    return StoredHeight >= kPropsVerSplitterMin && StoredHeight <= WindowHeight - kPropsVerSplitterMin;
}

// With a minimum of m, a window 1000 wide accepts widths from m to 1000 - m, which leaves the
// graphic side at least m as well.
bool PROP_PanelWidthApplies(int StoredWidth, int WindowWidth)
{
    return StoredWidth >= kPropsHorSplitterMin && StoredWidth <= WindowWidth - kPropsHorSplitterMin;
}

// Guards may nest: only the one that found the connection running stops it and later restarts it.
// An inner guard, or one created after a direct StopPropsElementConnection(), changes nothing at
// either end.
TPropConnectionGuard::TPropConnectionGuard(TGRF_MAIN* Window)
    : FWindow(Window), FWasStopped(Window->PropConnectionStopped)
{
    if (!FWasStopped)
        FWindow->StopPropsElementConnection();
}

TPropConnectionGuard::~TPropConnectionGuard()
{
    if (!FWasStopped)
        FWindow->StartPropsElementConnection();
}

void TGRF_MAIN::BuildPropertiesPanel()
{
    PNProperties = new TKolvexPanel(PropsHorSplitter);
    PNProperties->setObjectName(QStringLiteral("PNProperties"));
    PNProperties->setMinimumWidth(kPropsHorSplitterMin);
    auto* layout = new QVBoxLayout(PNProperties);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    PNElementOptionsHeader = new TKolvexPanel(PNProperties);
    PNElementOptionsHeader->setObjectName(QStringLiteral("PNElementOptionsHeader"));
    auto* header = new QHBoxLayout(PNElementOptionsHeader);
    header->setContentsMargins(2, 2, 2, 2);
    auto* label = new TKolvexLabel(PNElementOptionsHeader);
    label->setObjectName(QStringLiteral("PNElementOptionsHeaderLB1"));
    label->setText(MessageText(kMsgObjectProperties) + QLatin1Char(':'));
    header->addWidget(label, 1);
    // Buttons join the header in call order, behind the label, whose stretch of 1 pushes them to
    // the right edge. The hint is a message number, resolved here once.
    const auto makeButton = [this, header](const char* name, quint16 hint, const char* icon) {
        auto* button = new TKolvexSpeedButton(PNElementOptionsHeader);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(MessageText(hint));
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
        button->setAutoRaise(true);
        header->addWidget(button);
        return button;
    };
    PNPropUp = makeButton("PNPropUp", 3197, "go-up");
    PNPropHome = makeButton("PNPropHome", 3198, "go-home");
    PNPropExpand = makeButton("PNPropExpand", 3196, "view-list-tree");
    // Checked means the compact tree, the opposite of the handler's auto-expand flag.
    PNPropExpand->setCheckable(true);
    PNPropHelp = makeButton("PNPropHelp", 3005, "help-contents");
    PNPropCloser = makeButton("PNPropCloser", 3195, "window-close");
    layout->addWidget(PNElementOptionsHeader);

    PropsVerSplitter = new QSplitter(Qt::Vertical, PNProperties);
    PropsVerSplitter->setObjectName(QStringLiteral("PropsVerSplitter"));
    PropsVerSplitter->setChildrenCollapsible(false);
    PropsTVBorder = new TKolvexComponentBorder(PropsVerSplitter);
    PropsTVBorder->setObjectName(QStringLiteral("PropsTVBorder"));
    PropsTVBorder->setMinimumHeight(kPropsVerSplitterMin);
    auto* tvLayout = new QVBoxLayout(PropsTVBorder);
    tvLayout->setContentsMargins(0, 0, 0, 0);
    PropsTV = new TKolvexTreeView(PropsTVBorder);
    PropsTV->setObjectName(QStringLiteral("PropsTV"));
    PropsTV->setHeaderHidden(true);
    PropsTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PropsTV->setIndentation(19);
    PropsTV->SetImages(GlobalImageList(kil_PropertyImagesMasked));
    tvLayout->addWidget(PropsTV);
    PropsBoxBorder = new TKolvexComponentBorder(PropsVerSplitter);
    PropsBoxBorder->setObjectName(QStringLiteral("PropsBoxBorder"));
    auto* boxLayout = new QVBoxLayout(PropsBoxBorder);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    PropsBox = new TKolvexScrollBox(PropsBoxBorder);
    PropsBox->setObjectName(QStringLiteral("PropsBox"));
    boxLayout->addWidget(PropsBox);
    // The order counts: the tree must be entry 0 and the frame box entry 1, because
    // Props_PreparePanel passes the sizes in that order.
    PropsVerSplitter->addWidget(PropsTVBorder);
    PropsVerSplitter->addWidget(PropsBoxBorder);
    layout->addWidget(PropsVerSplitter, 1);
    // The window owns this object; CheckPropsElement lends the frame handler a bare pointer to it.
    TreeViewHandler = std::make_unique<TKE_ComCtrlTreeViewHandler>();
    // The explicit hide makes Props_PageActive() false and keeps the panel closed when the window
    // itself is shown, until Props_Show() runs.
    PNProperties->hide();

    connect(PNPropCloser, &QAbstractButton::clicked, this, [this] { Props_Close(); });
    // The signal clicked comes after the button has toggled, so isChecked() is the new state. A
    // setChecked() call does not raise it, which is why Props_PreparePanel sets auto-expand
    // itself.
    connect(PNPropExpand, &QAbstractButton::clicked, this, [this] {
        if (TKolvexFrameHandler* handler = Handler())
            handler->SetAutoExpand(!PNPropExpand->isChecked());
    });
    connect(PNPropHelp, &QAbstractButton::clicked, this, [this] { CallHelp(); });
    connect(PNPropUp, &QAbstractButton::clicked, this, [this] {
        if (TKGPaintForm* surface = ActiveSurface())
            surface->PropUpper(false);
    });
    connect(PNPropHome, &QAbstractButton::clicked, this, [this] {
        if (TKGPaintForm* surface = ActiveSurface())
            surface->PropUpper(true);
    });
}

void TGRF_MAIN::Props_PreparePanel()
{
    const bool compact = ReadSystemRegistryBool(kPropsKey, kPropsSection, QStringLiteral("CompactPropertyView"), true);
    if (TKolvexFrameHandler* handler = Handler())
        handler->SetAutoExpand(!compact);
    PNPropExpand->setChecked(compact);
    const int height = ReadSystemRegistryInteger(kPropsKey, kPropsSection, QStringLiteral("PropertyTreeViewHeight"), 0);
    if (PROP_TreeHeightApplies(height, this->height())) {
        // The splitter may still be lower than the stored height. With 200 stored, a splitter 100
        // high and a minimum of m, the total becomes 200 + m and the sizes {200, m}, so the lower
        // part never gets a negative size.
        const int total = std::max(PropsVerSplitter->height(), height + kPropsVerSplitterMin);
        PropsVerSplitter->setSizes({height, total - height});
    }
    // The width is only remembered here; Props_Show() applies it. A value out of range leaves
    // FPropsWidth as it was.
    const int width = ReadSystemRegistryInteger(kPropsKey, kPropsSection, QStringLiteral("PropertyTreeViewWidth"), 0);
    if (PROP_PanelWidthApplies(width, this->width()))
        FPropsWidth = width;
}

// While the panel is hidden this answers the width noted by Props_Close() or Props_PreparePanel(),
// so that saving the settings with a closed panel keeps the last useful width.
int TGRF_MAIN::Props_Width() const
{
    return Props_PageActive() ? PNProperties->width() : FPropsWidth;
}

void TGRF_MAIN::Props_WriteRegEntries()
{
    WriteSystemRegistryBool(kPropsKey, kPropsSection, QStringLiteral("CompactPropertyView"), PNPropExpand->isChecked());
    WriteSystemRegistryInteger(kPropsKey, kPropsSection, QStringLiteral("PropertyTreeViewHeight"), PropsTVBorder->height());
    WriteSystemRegistryInteger(kPropsKey, kPropsSection, QStringLiteral("PropertyTreeViewWidth"), Props_Width());
}

bool TGRF_MAIN::Props_PageActive() const
{
    // Tests the panel's own hidden flag rather than its visibility on screen, so an opened panel
    // counts as active even while its window is not shown.
    return PNProperties && !PNProperties->isHidden();
}

void TGRF_MAIN::Props_Show()
{
    if (Props_PageActive())
        return;
    const int width = std::max(FPropsWidth, kPropsHorSplitterMin);
    // The panel must be shown before CheckPropsElement(), which returns at once for a hidden
    // panel, and be in its place before the sizes are read by index.
    PNProperties->show();
    PROP_SetPanelPos();
    QList<int> sizes = PropsHorSplitter->sizes();
    const int total = std::accumulate(sizes.begin(), sizes.end(), 0);
    const bool right = PropsHorSplitter->indexOf(PNProperties) == 1;
    // With a total of 1000 and a width of 300 the sizes are {700, 300} for a panel on the right
    // and {300, 700} on the left. If the total does not exceed the width, the splitter keeps its
    // own sizes, as nothing would remain for the graphic side. The two-entry lists assume two
    // widgets in the splitter.
    if (total > width)
        PropsHorSplitter->setSizes(right ? QList<int>{total - width, width} : QList<int>{width, total - width});
    CheckPropsElement();
}

void TGRF_MAIN::Props_Close()
{
    if (!Props_PageActive())
        return;
    // Must come before hide(), since ClosePropsElementConnection() does nothing once the panel is
    // hidden and the handler would keep the object.
    ClosePropsElementConnection();
    FPropsWidth = PNProperties->width();
    PNProperties->hide();
}

void TGRF_MAIN::Props_SwitchVisible()
{
    if (Props_PageActive())
        Props_Close();
    else
        Props_Show();
}

void TGRF_MAIN::PROP_SetPanelPos()
{
    // With PropertyAlign the panel stands right of the graphic side (left of the right dock).
    const bool right = GraphicOptions().PropertyAlign != 0;
    // For a widget the splitter already holds, insertWidget() moves it, so this also serves to
    // change sides later.
    PropsHorSplitter->insertWidget(right ? 1 : 0, PNProperties);
}

// The handler can be serving another window, so its object counts only while this window is its
// message handler. A non-null result also lets callers use Handler() without a test of their own.
TK_Kolvex* TGRF_MAIN::PropsObject() const
{
    TKolvexFrameHandler* handler = Handler();
    return handler && handler->MsgHandler() == this ? handler->PropertyObject() : nullptr;
}

// Brings the handler in line with what the window shows now. It works out the object to show,
// returns if that one is already connected, and otherwise disconnects the old object before
// connecting the new one, so repeated calls cost little.
void TGRF_MAIN::CheckPropsElement()
{
    TKolvexFrameHandler* handler = Handler();
    TKGPaintForm* surface = ActiveSurface();
    if (PropConnectionStopped || !Props_PageActive() || !surface || !handler)
        return;
    // The handler may still be linked to another tree, in which case it is pointed at this
    // window's controls first.
    if (handler->PropertyTreeView() != PropsTV)
        handler->InitTreeViewLink(PropsTV, TreeViewHandler.get(), PropsBoxBorder, PropsBox);
    // From here on PropsObject() answers for this window, and the ClosePropsElementConnection()
    // call below passes its ownership test. The ident is the one HandleKolvexMessage() compares
    // with.
    handler->SetMsgHandler(this);
    handler->SetMsgIdent(KolvexGClassPropertyChangeMessage());

    // Stays null when several elements are selected without a K4_SelectedElement: a count of 3
    // disconnects the old object and connects nothing, while a count of 0 shows the document.
    TK_Kolvex* show = nullptr;
    if (QuickView_Visible()) {
        // The overview's tree of layout lists, folders and layouts.
        show = QVLayouts();
    } else if (TKClass_Graphic* graphic = surface->GGraphic()) {
        surface->ClearHighlightElement();
        if (graphic->K4_SelectedElement)
            show = graphic->K4_SelectedElement;
        else if (graphic->K4_CountSelected < 2)
            show = graphic;
        // Several selected elements show the multi-selection object once the document has one.
    }
    TK_Kolvex* connected = handler->PropertyObject();
    if (connected && connected == show)
        return;
    if (connected)
        ClosePropsElementConnection();
    if (!show)
        return;
    // Read after the close above, so that it covers the object just disconnected, and before the
    // new object is set.
    const TKClass lastShown = handler->LastDisconnectClassType;
    handler->SetPropertyObject(show);
    // The user stays on the same kind of frame: the element's placement or attributes.
    if (auto* element = dynamic_cast<TKClass_GraphicElementar*>(show); element && lastShown) {
        // If the attributes of one element were on show and another element is selected, lastShown
        // is the attributes class and the new element's Attributes() node is chosen. For other
        // classes no node is chosen here.
        TK_Kolvex* same = nullptr;
        if (lastShown == &TKClass_GraphicBasic::StaticClass())
            same = element->Basic();
        else if (lastShown == &TKClass_GraphicElementAttributes::StaticClass())
            same = element->Attributes();
        if (same)
            handler->DoTVSelectNodeByObject(same);
    }
    // Reached only when a new object was connected; the earlier returns skip the notification.
    PostGraphicNotification(28, 0);
}

void TGRF_MAIN::ClosePropsElementConnection()
{
    TKolvexFrameHandler* handler = Handler();
    // A connection that belongs to another window is left alone.
    if (!Props_PageActive() || !ActiveSurface() || !handler || !handler->PropertyObject() || handler->MsgHandler() != this)
        return;
    // The section tools and the surface are dealt with while the handler still holds the object,
    // because the surface is handed that pointer. Clearing it comes last.
    HideSectionTools();
    ActiveSurface()->CheckClosePropsElementConnection(handler->PropertyObject());
    // The handler notes the class shown last.
    handler->SetPropertyObject(nullptr);
}

void TGRF_MAIN::CrossSection_HandleTVChange()
{
    TKolvexFrameHandler* handler = Handler();
    // In the overview, or without a handler, the tools are still called, with a null selection.
    TK_Kolvex* selected = handler && !QuickView_Visible() ? handler->GetSelectedKolvexClass() : nullptr;
    for (IKolvexSectionTools* tools : KolvexSectionToolsHandlers())
        tools->FollowSelection(this, selected);
}

void TGRF_MAIN::HideSectionTools()
{
    for (IKolvexSectionTools* tools : KolvexSectionToolsHandlers())
        tools->HideTools(this);
}

void TGRF_MAIN::StopPropsElementConnection()
{
    ClosePropsElementConnection();
    PropConnectionStopped = true;
}

void TGRF_MAIN::StartPropsElementConnection()
{
    // The flag has to be cleared first, because CheckPropsElement() returns while it is set.
    PropConnectionStopped = false;
    CheckPropsElement();
}

// To be called while the object still exists, since the handler holds a plain pointer to it.
// Nothing is reconnected here; that takes a later CheckPropsElement().
void TGRF_MAIN::BeforePropsElementDelete()
{
    if (Props_PageActive())
        ClosePropsElementConnection();
}

void TGRF_MAIN::BeforePropsElementDataChange()
{
    if (Props_PageActive())
        ClosePropsElementConnection();
}

void TGRF_MAIN::RefreshPropsData(qint32 Param)
{
    if (Props_PageActive() && PropsObject())
        Handler()->RefreshPropertyFrameData(Param);
}

void TGRF_MAIN::RefreshPropsTree()
{
    if (!Props_PageActive())
        return;
    // The guard does all the work: its constructor disconnects the object, and its destructor, on
    // return, connects it again and so rebuilds the tree. While the connection is already stopped
    // it does nothing.
    TPropConnectionGuard stop(this);
}

void TGRF_MAIN::PROP_SetDefaultFocus()
{
    if (Props_PageActive() && PropsObject())
        Handler()->SetFrameDefaultFocus();
}

bool TGRF_MAIN::PropsEditFieldActive() const
{
    return Props_PageActive() && PropsObject() && Handler()->EditFieldActive();
}

void TGRF_MAIN::HandleKolvexMessage(quint16 ident, qintptr first, qintptr second)
{
    // Messages that arrive while one is being handled are dropped, not queued, so a change made by
    // the surface cannot lead back into this method.
    if (ident != KolvexGClassPropertyChangeMessage() || PropChangeInWork)
        return;
    TKGPaintForm* surface = ActiveSurface();
    if (!surface || !surface->GGraphic())
        return;
    // Restores the flag on each way out, including the early return for the overview.
    QScopedValueRollback<bool> inWork(PropChangeInWork, true);
    // The overview takes over messages 100 and 101 only; 102 goes on to the switch below in both
    // views.
    if (QuickView_Visible() && (first == 100 || first == 101)) {
        // The overview's frames and tree.
        if (first == 100)
            QuickView_HandlePropChange(ActivePage(), quint16(second));
        else
            QuickView_HandleTVChange(ActivePage());
        return;
    }
    switch (first) {
    // The change code is cut to its low 16 bits here, whereas message 101 passes the second value
    // on in full.
    case 100:
        // The surface applies the change code of the frames.
        surface->DoPropChange(quint16(second), 0);
        if (second == kGClassNameChanged)
            SetControlText();
        break;
    case 101:
        surface->DoPropChange(101, second);
        // Asked after DoPropChange(), so that both buttons reflect the node the surface has just
        // moved to.
        PNPropUp->setEnabled(surface->TVPropCanGoUp());
        PNPropHome->setEnabled(surface->TVPropCanGoHome());
        CrossSection_HandleTVChange();
        break;
    case 102:
        surface->DoPropChange(102, 0);
        break;
    default:
        break;
    }
}

void TGRF_MAIN::CallHelp()
{
    // A connected object takes precedence, in the overview too. The two fixed topics serve a
    // closed panel or one without an object.
    if (Props_PageActive() && PropsObject()) {
        Handler()->CallHelp();
        return;
    }
    // The overview has its own topic.
    ShowHelpTopic(QuickView_Visible() ? kHelpLayoutOverview : kHelpGraphicsWindow);
}
