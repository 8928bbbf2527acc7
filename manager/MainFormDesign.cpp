// The face of the main window: the controls of its design, the layout built at creation and the
// captions and hints in the user language.

#include "manager/MainForm.h"

#include "core/messages/MessageText.h"
#include "core/messages/TK_SolutionDesign.h"
#include "manager/nodes/TKOMNodeDrag.h"
#include "manager/nodes/TKOMSY_System.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFormContainer.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"
#include "ui/forms/files/KolvexSystemInfo.h"
#include "ui/frames/TKE_TreeViewHandlers.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPalette>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QSystemTrayIcon>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace MainFormDesign_impl {
namespace {

// Eight seconds, given to each hint set through setHint in place of Qt's own duration, which
// depends on the length of the text.
constexpr int kHintMilliseconds = 8000;
// Joined to the program title in Init_SetControlResources, unless a customer solution brings its
// own caption.
const QString kVersion = QStringLiteral("8.0");

// Returns the widget it was given, with its own type, so that creating, naming and storing a
// control fit in one expression.
template <class T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A null parent is allowed: the two tab pages are made that way and receive their parent when
// addTab takes them over.
QWidget* panel(QWidget* parent, const char* name)
{
    return named(new QWidget(parent), name);
}

QToolButton* button(QWidget* parent, const char* name)
{
    auto* result = named(new QToolButton(parent), name);
    // With auto-raise the button is drawn flat until the mouse is over it.
    result->setAutoRaise(true);
    return result;
}

QLabel* label(QWidget* parent, const char* name)
{
    return named(new QLabel(parent), name);
}

// Needs a message number from the string resources, so it belongs in Init_SetControlResources and
// not in BuildDesign, which works without texts.
void setHint(QWidget* widget, quint16 messageId)
{
    widget->setToolTip(MessageText(messageId));
    widget->setToolTipDuration(kHintMilliseconds);
}

} // namespace
} // namespace MainFormDesign_impl

// The controls of the form's design, without texts (they come with the string resources).
void TKolvexOM::BuildDesign()
{
    using namespace MainFormDesign_impl;
    // Everything hangs on this panel, so Qt's parent ownership deletes the controls together with
    // the window. The members are plain pointers into that tree. The other setup methods use these
    // controls and must run after this one.
    PN_Window = panel(this, "PN_Window");
    setCentralWidget(PN_Window);
    auto* windowLayout = new QHBoxLayout(PN_Window);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->setSpacing(0);

    // The object pane: the open pane with the page control, and the collapsed strip.
    PN_KOMObjects = panel(PN_Window, "PN_KOMObjects");
    // The pane and its strip share one horizontal layout and take turns: while one is hidden the
    // other has the whole width.
    auto* objectsLayout = new QHBoxLayout(PN_KOMObjects);
    objectsLayout->setContentsMargins(0, 0, 0, 0);
    objectsLayout->setSpacing(0);
    PN_KOM_Right = panel(PN_KOMObjects, "PN_KOM_Right");
    auto* rightLayout = new QVBoxLayout(PN_KOM_Right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    PN_PageControlTop = panel(PN_KOM_Right, "PN_PageControlTop");
    auto* topLayout = new QHBoxLayout(PN_PageControlTop);
    topLayout->setContentsMargins(2, 2, 2, 2);
    BT_HideKOM = button(PN_PageControlTop, "BT_HideKOM");
    HLbObj = label(PN_PageControlTop, "HLbObj");
    HLbFile = label(PN_PageControlTop, "HLbFile");
    BT_Filemenu = button(PN_PageControlTop, "BT_Filemenu");
    BT_Filemenu->setArrowType(Qt::DownArrow);
    topLayout->addWidget(BT_HideKOM);
    topLayout->addWidget(HLbObj);
    // The stretch takes the spare width, which keeps the file label and its menu button at the
    // right edge.
    topLayout->addStretch();
    topLayout->addWidget(HLbFile);
    topLayout->addSpacing(2);
    topLayout->addWidget(BT_Filemenu);
    MainPageControl = named(new QTabWidget(PN_KOM_Right), "MainPageControl");
    PageDatabases = panel(nullptr, "PageDatabases");
    PageSystem = panel(nullptr, "PageSystem");
    // The order of these two calls fixes the page numbers: 0 is the database page and 1 the system
    // page. The command handling, the tab texts and the jump after a drop rely on these numbers.
    MainPageControl->addTab(PageDatabases, QString());
    MainPageControl->addTab(PageSystem, QString());
    ToolPanel = panel(PN_KOM_Right, "ToolPanel");
    auto* toolLayout = new QHBoxLayout(ToolPanel);
    toolLayout->setContentsMargins(2, 2, 2, 2);
    TB_Graph = button(ToolPanel, "TB_Graph");
    TB_QV = button(ToolPanel, "TB_QV");
    TB_Start = button(ToolPanel, "TB_Start");
    toolLayout->addWidget(TB_Graph);
    toolLayout->addWidget(TB_QV);
    toolLayout->addStretch();
    toolLayout->addWidget(TB_Start);
    rightLayout->addWidget(PN_PageControlTop);
    // The stretch of 1 gives spare height to the page control; the rows above and below keep their
    // natural height.
    rightLayout->addWidget(MainPageControl, 1);
    rightLayout->addWidget(ToolPanel);
    PN_KOM_Left = panel(PN_KOMObjects, "PN_KOM_Left");
    auto* leftLayout = new QVBoxLayout(PN_KOM_Left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    PN_KOM_Left_Im = panel(PN_KOM_Left, "PN_KOM_Left_Im");
    auto* leftImLayout = new QVBoxLayout(PN_KOM_Left_Im);
    leftImLayout->setContentsMargins(0, 0, 0, 0);
    BT_ShowKOM = button(PN_KOM_Left_Im, "BT_ShowKOM");
    Im_Obj = label(PN_KOM_Left_Im, "Im_Obj");
    leftImLayout->addWidget(BT_ShowKOM);
    leftImLayout->addWidget(Im_Obj);
    leftImLayout->addStretch();
    leftLayout->addWidget(PN_KOM_Left_Im);
    // The window starts with the open pane, so the strip is hidden until the pane is folded away.
    PN_KOM_Left->hide();
    objectsLayout->addWidget(PN_KOM_Right);
    objectsLayout->addWidget(PN_KOM_Left);

    // The method-list pane.
    PN_KOMMethods = panel(PN_Window, "PN_KOMMethods");
    auto* methodsLayout = new QHBoxLayout(PN_KOMMethods);
    methodsLayout->setContentsMargins(0, 0, 0, 0);
    methodsLayout->setSpacing(0);
    PN_ML_Right = panel(PN_KOMMethods, "PN_ML_Right");
    auto* mlLayout = new QVBoxLayout(PN_ML_Right);
    mlLayout->setContentsMargins(0, 0, 0, 0);
    PNAMTB = panel(PN_ML_Right, "PNAMTB");
    auto* amtbLayout = new QHBoxLayout(PNAMTB);
    amtbLayout->setContentsMargins(2, 2, 2, 2);
    BT_HideMethodList = button(PNAMTB, "BT_HideMethodList");
    HLbMeth = label(PNAMTB, "HLbMeth");
    amtbLayout->addWidget(BT_HideMethodList);
    amtbLayout->addWidget(HLbMeth);
    amtbLayout->addStretch();
    PN_MethodShadow = panel(PN_ML_Right, "PN_MethodShadow");
    auto* shadowLayout = new QVBoxLayout(PN_MethodShadow);
    shadowLayout->setContentsMargins(0, 0, 0, 0);
    MethodListView = named(new QListWidget(PN_MethodShadow), "MethodListView");
    // Icon mode on its own flows from left to right, wraps into rows and lets the user move icons.
    // The next three settings turn that into one fixed column.
    MethodListView->setViewMode(QListView::IconMode);
    MethodListView->setFlow(QListView::TopToBottom);
    MethodListView->setWrapping(false);
    MethodListView->setMovement(QListView::Static);
    MethodListView->setWordWrap(true);
    shadowLayout->addWidget(MethodListView);
    if (IsWindowsVistaOrLater()) {
        // A child widget normally does not paint its own background, so the white colour needs the
        // auto-fill flag below to become visible.
        QPalette shadow = PN_MethodShadow->palette();
        shadow.setColor(QPalette::Window, Qt::white);
        PN_MethodShadow->setPalette(shadow);
        PN_MethodShadow->setAutoFillBackground(true);
    }
    mlLayout->addWidget(PNAMTB);
    mlLayout->addWidget(PN_MethodShadow, 1);
    PN_ML_Left = panel(PN_KOMMethods, "PN_ML_Left");
    auto* mlLeftLayout = new QVBoxLayout(PN_ML_Left);
    mlLeftLayout->setContentsMargins(0, 0, 0, 0);
    PN_ML_Left_Im = panel(PN_ML_Left, "PN_ML_Left_Im");
    auto* mlLeftImLayout = new QVBoxLayout(PN_ML_Left_Im);
    mlLeftImLayout->setContentsMargins(0, 0, 0, 0);
    BT_ShowMethodList = button(PN_ML_Left_Im, "BT_ShowMethodList");
    Im_Met = label(PN_ML_Left_Im, "Im_Met");
    mlLeftImLayout->addWidget(BT_ShowMethodList);
    mlLeftImLayout->addWidget(Im_Met);
    mlLeftImLayout->addStretch();
    mlLeftLayout->addWidget(PN_ML_Left_Im);
    // As with the object pane, the open side is shown first and the strip waits hidden.
    PN_ML_Left->hide();
    methodsLayout->addWidget(PN_ML_Right);
    methodsLayout->addWidget(PN_ML_Left);

    // The method area with the active-method bar.
    PN_MethodActive = panel(PN_Window, "PN_MethodActive");
    auto* activeLayout = new QVBoxLayout(PN_MethodActive);
    activeLayout->setContentsMargins(0, 0, 0, 0);
    activeLayout->setSpacing(0);
    MethodPanelTopList = panel(PN_MethodActive, "MethodPanelTopList");
    auto* barLayout = new QHBoxLayout(MethodPanelTopList);
    barLayout->setContentsMargins(0, 0, 0, 0);
    // The left part: the label, the two window buttons under it; as wide as the label plus 10.
    PNLeft = panel(MethodPanelTopList, "PNLeft");
    auto* pnLeftLayout = new QVBoxLayout(PNLeft);
    pnLeftLayout->setContentsMargins(0, 0, 0, 0);
    pnLeftLayout->setSpacing(0);
    BT_MaximizeMethodWindow = button(PNLeft, "BT_MaximizeMethodWindow");
    BT_MinimizeMethodWindow = button(PNLeft, "BT_MinimizeMethodWindow");
    LBActMeth = label(PNLeft, "LBActMeth");
    // Created without a parent; addLayout below makes it part of the panel's layout, which then
    // owns it.
    auto* windowButtons = new QHBoxLayout;
    windowButtons->setContentsMargins(0, 0, 0, 0);
    windowButtons->setSpacing(0);
    windowButtons->addWidget(BT_MaximizeMethodWindow);
    windowButtons->addWidget(BT_MinimizeMethodWindow);
    windowButtons->addStretch(1);
    pnLeftLayout->addWidget(LBActMeth);
    pnLeftLayout->addLayout(windowButtons);
    PNMethodScroll = panel(MethodPanelTopList, "PNMethodScroll");
    auto* scrollLayout = new QHBoxLayout(PNMethodScroll);
    scrollLayout->setContentsMargins(0, 0, 0, 0);
    BTMethLeft = button(PNMethodScroll, "BTMethLeft");
    BTMethLeft->setArrowType(Qt::LeftArrow);
    BTMethRight = button(PNMethodScroll, "BTMethRight");
    BTMethRight->setArrowType(Qt::RightArrow);
    PNMethodScrollBound = panel(PNMethodScroll, "PNMethodScrollBound");
    // The bound has no layout of its own, so its content does not give it a height. Without this
    // minimum the bar could shrink to the height of its other parts.
    PNMethodScrollBound->setMinimumHeight(54);
    // Placed in the bound without a layout, so it can be wider than the bound and be shifted
    // inside it, while the bound clips what sticks out. It stays hidden until it is needed.
    MethodIconPanel = panel(PNMethodScrollBound, "MethodIconPanel");
    MethodIconPanel->hide();
    scrollLayout->addWidget(BTMethLeft);
    scrollLayout->addWidget(PNMethodScrollBound, 1);
    scrollLayout->addWidget(BTMethRight);
    // The arrows start hidden because the icon panel is still empty and there is nothing to
    // scroll.
    BTMethLeft->hide();
    BTMethRight->hide();
    PNRight = panel(MethodPanelTopList, "PNRight");
    auto* pnRightLayout = new QHBoxLayout(PNRight);
    pnRightLayout->setContentsMargins(0, 0, 0, 0);
    BT_CloseAllMethods = button(PNRight, "BT_CloseAllMethods");
    // Disabled at first, because no method is running when the window is built.
    BT_CloseAllMethods->setEnabled(false);
    pnRightLayout->addWidget(BT_CloseAllMethods);
    PNHelp = panel(MethodPanelTopList, "PNHelp");
    auto* helpLayout = new QHBoxLayout(PNHelp);
    helpLayout->setContentsMargins(0, 0, 0, 0);
    BT_Help = button(PNHelp, "BT_Help");
    BT_Help->setText(QStringLiteral("?"));
    BT_Info = button(PNHelp, "BT_Info");
    BT_Info->setText(QStringLiteral("i"));
    helpLayout->addWidget(BT_Help);
    helpLayout->addWidget(BT_Info);
    barLayout->addWidget(PNLeft);
    barLayout->addWidget(PNMethodScroll, 1);
    barLayout->addWidget(PNRight);
    barLayout->addWidget(PNHelp);
    // The bar goes in first. Init_KOMDesign later appends the form container to the same layout,
    // which puts the forms below the bar.
    activeLayout->addWidget(MethodPanelTopList);

    SplitterObjectsMethods = named(new QSplitter(Qt::Horizontal, PN_Window), "SplitterObjectsMethods");
    // The order gives the splitter indexes 0, 1 and 2. The stretch factors below let the method
    // area, index 2, take up a change in window width, while the two panes keep theirs.
    SplitterObjectsMethods->addWidget(PN_KOMObjects);
    SplitterObjectsMethods->addWidget(PN_KOMMethods);
    SplitterObjectsMethods->addWidget(PN_MethodActive);
    SplitterObjectsMethods->setStretchFactor(0, 0);
    SplitterObjectsMethods->setStretchFactor(1, 0);
    SplitterObjectsMethods->setStretchFactor(2, 1);
    // Without this a pane could be dragged down to nothing; now its minimum size is the limit.
    SplitterObjectsMethods->setChildrenCollapsible(false);
    windowLayout->addWidget(SplitterObjectsMethods);
    // Moving the splitter keeps the object pane's width.
    connect(SplitterObjectsMethods, &QSplitter::splitterMoved, this, [this] {
        // The first size is the object pane's, whichever handle was moved. A hidden pane reports
        // 0, and the check keeps that from replacing the last useful width.
        const QList<int> sizes = SplitterObjectsMethods->sizes();
        if (!sizes.isEmpty() && sizes.first() > 0)
            SavedPNKOMSize = sizes.first();
    });
    // SavedPNKOMSize must already hold a sensible width here. The three sizes are taken in
    // proportion when their sum does not fit the splitter, so they are a starting point and not
    // fixed widths.
    PN_KOMObjects->resize(SavedPNKOMSize, PN_KOMObjects->height());
    PN_KOMMethods->resize(120, PN_KOMMethods->height());
    SplitterObjectsMethods->setSizes({SavedPNKOMSize, 120, 600});

    // Pictures of the buttons.
    BT_HideKOM->setArrowType(Qt::LeftArrow);
    BT_ShowKOM->setArrowType(Qt::RightArrow);
    BT_HideMethodList->setArrowType(Qt::LeftArrow);
    BT_ShowMethodList->setArrowType(Qt::RightArrow);
    // These pictures come from the current style, so they follow the look of the platform and need
    // no image files.
    BT_MaximizeMethodWindow->setIcon(style()->standardIcon(QStyle::SP_TitleBarMaxButton));
    BT_MinimizeMethodWindow->setIcon(style()->standardIcon(QStyle::SP_TitleBarNormalButton));
    BT_CloseAllMethods->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    TB_Graph->setIcon(style()->standardIcon(QStyle::SP_DesktopIcon));
    TB_QV->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    TB_Start->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));

    // The menus are created empty and belong to the window.
    FilePopup = named(new QMenu(this), "FilePopup");
    InfoPopup = named(new QMenu(this), "InfoPopup");
    HelpPopup = named(new QMenu(this), "HelpPopup");
}

// Fills the controls made by BuildDesign with trees, root nodes and the form container. The steps
// build on each other: handlers need their trees, the roots need the handlers, and the signals are
// connected at the very end, so the setup does not set off the user's actions.
void TKolvexOM::Init_KOMDesign()
{
    using namespace MainFormDesign_impl;
    // 1. The method list shows the large method pictures.
    if (TKolvexImageList* methodImages = GlobalImageList(kil_MethodImages))
        MethodListView->setIconSize(QSize(methodImages->Width(), methodImages->Height()));
    // 2. One tree per page with its own context menu and handler; the roots add their nodes
    //    when the database list and the system tree are installed.
    auto makeTree = [](QWidget* page, const char* name, QMenu*& popup, const char* popupName,
                           std::unique_ptr<TKE_ComCtrlTreeViewHandler>& handler) {
        // Used for both pages. The menu and the handler come back through the reference
        // parameters; the menu is a child of the tree, while the handler is owned by the window's
        // unique_ptr.
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* tree = named(new TKolvexTreeView(page), name);
        tree->setFrameShape(QFrame::NoFrame);
        tree->setHeaderHidden(true);
        // Switches off editing in place, so a double click or a key does not open a text field on
        // a node.
        tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tree->setDragEnabled(true);
        // With this policy a right click makes Qt emit customContextMenuRequested and leaves the
        // showing of a menu to the receiver.
        tree->setContextMenuPolicy(Qt::CustomContextMenu);
        if (TKolvexImageList* images = GlobalImageList(kil_PropertyImages))
            tree->SetImages(images);
        layout->addWidget(tree);
        popup = named(new QMenu(tree), popupName);
        handler = std::make_unique<TKE_ComCtrlTreeViewHandler>();
        handler->SetTreeView(tree);
        return tree;
    };
    DB_TreeView = makeTree(PageDatabases, "DB_TreeView", DB_TreePopup, "DB_TreePopup", DB_TreeViewHandler);
    SY_TreeView = makeTree(PageSystem, "SY_TreeView", SY_TreePopup, "SY_TreePopup", SY_TreeViewHandler);
    // A node of the database tree is dragged by its identity (the add-objects windows take it).
    DB_TreeView->SetNodeDragSource([](TKolvexTreeNode* Item) -> QMimeData* {
        // Item->Object() may be of another type; the cast then gives null and the node offers no
        // data to drag.
        auto* node = dynamic_cast<TKOM_Elementar*>(Item->Object());
        return node ? KOMNodeMimeData(*node) : nullptr;
    });
    // Changing, change, expanding, double click, mouse down and mouse move go to the handlers.
    // Only the user or the nodes select a node (a tree taking the focus selects none).
    for (TKolvexTreeView* tree : {DB_TreeView, SY_TreeView}) {
        // Cleared before ConnectTree, so that this change is not reported to the handlers as a
        // selection by the user.
        tree->setCurrentIndex(QModelIndex());
        ConnectTree(tree);
    }
    // The root of the database tree lists the connections when it is first expanded.
    FKOMDB_Databases = TK_Kolvex::CreateRoot<TKOMDB_Databases>();
    // The handler must be set before the root node is added: the next call names no tree, so the
    // handler is its link to one. The root gets a plain pointer, and the handler has to live as
    // long as the root uses it.
    FKOMDB_Databases->SetTreeViewUI_Handler(DB_TreeViewHandler.get());
    FKOMDB_Databases->TreeViewUI_AddRootClassNode();
    // FHandler receives a plain pointer as well; the window stays the owner of the root.
    if (FHandler)
        FHandler->KOMDB_Databases = FKOMDB_Databases.get();
    // The root of the system tree, when the system tree is installed.
    if (const TKOMSY_SystemTree& systemTree = KOMSYSystemTree(); systemTree.CreateRoot) {
        // CreateRoot may return null, and it is not called at all when no system tree is
        // installed. FKOMSY_System then stays empty, which is why the code that refreshes the
        // system tree tests it first.
        FKOMSY_System = systemTree.CreateRoot();
        if (FKOMSY_System) {
            FKOMSY_System->SetTreeViewUI_Handler(SY_TreeViewHandler.get());
            FKOMSY_System->TreeViewUI_AddRootClassNode();
            if (FHandler)
                FHandler->KOMSY_System = ObjectAs<TKOMSY_System>(FKOMSY_System.get());
        }
    }
    // 3. Files dropped from the desktop.
    setAcceptDrops(true);
    // 4. The left position of the method list's items.
    const int scrollBarWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Centres within the width left beside the scroll bar, in whole numbers. A list 120 wide with
    // a scroll bar of 17 gives (120 - 17 - 32) / 2 - 2 = 35 - 2 = 33. The width is the one the
    // list has at this moment.
    MethIconLeft = (MethodListView->width() - scrollBarWidth - 32) / 2 - 2;
    // 5. The form container in the method area, showing the placeholder.
    FContainer = new TKolvexFormContainer(PN_MethodActive);
    // Appended below the bar that BuildDesign put into this layout.
    PN_MethodActive->layout()->addWidget(FContainer);
    // The container thus has something to show before the first method is started.
    FPlaceHolder = new TMethodPlaceHolder();
    ShowInFormContainer(FPlaceHolder, TransitionEffect(kte_ManagerShow), true);
    ConnectControls();
}

// Connects the signals of the finished window. The filter on the application object is what lets
// eventFilter see keys and wheel turns wherever the focus or the mouse is. The window is the
// context object of the connections, so Qt drops them when it is destroyed.
void TKolvexOM::ConnectControls()
{
    // Keys, the mouse wheel and the bar's bound.
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
    PNMethodScrollBound->installEventFilter(this);
    // currentChanged arrives when the page has already changed, so a refusal can only be carried
    // out by going back. With FPageIndex 0 and a refused click on tab 1, the control is set to 0
    // again; that raises the signal a second time, and FRevertingChange makes the nested call
    // return at once. FPageIndex is still 0 afterwards.
    connect(MainPageControl, &QTabWidget::currentChanged, this, [this](int index) {
        if (FRevertingChange)
            return;
        if (!KOM_MainPageChanging(index)) {
            FRevertingChange = true;
            MainPageControl->setCurrentIndex(FPageIndex);
            FRevertingChange = false;
            return;
        }
        // Recorded before the page's own work starts, so the index matches the visible page even
        // if that work throws.
        FPageIndex = index;
        try {
            KOM_MainPageChange();
        } catch (...) {
            HandleCurrentException(this);
        }
    });
    connect(MethodListView, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        try {
            KOM_MethodListDblClick(item);
        } catch (...) {
            HandleCurrentException(this);
        }
    });
    // Connects a button to a method without parameters and drops the checked flag of clicked. The
    // handler is captured by value because this helper is gone when the click comes. Exceptions
    // are caught here since they must not pass through Qt's signal code.
    const auto click = [this](QToolButton* button, void (TKolvexOM::*handler)()) {
        connect(button, &QToolButton::clicked, this, [this, handler] {
            try {
                (this->*handler)();
            } catch (...) {
                HandleCurrentException(this);
            }
        });
    };
    click(BT_HideKOM, &TKolvexOM::KOM_HideKOM);
    click(BT_ShowKOM, &TKolvexOM::KOM_ShowKOM);
    click(BT_HideMethodList, &TKolvexOM::KOM_HideMethodList);
    click(BT_ShowMethodList, &TKolvexOM::KOM_ShowMethodList);
    click(BT_MaximizeMethodWindow, &TKolvexOM::KOM_HideFull);
    click(BT_MinimizeMethodWindow, &TKolvexOM::KOM_ShowFull);
    click(BT_CloseAllMethods, &TKolvexOM::BT_CloseAllMethodsClick);
    click(BTMethLeft, &TKolvexOM::BTMethLeftClick);
    click(BTMethRight, &TKolvexOM::BTMethRightClick);
    click(BT_Filemenu, &TKolvexOM::KOM_FileMenuPopup);
    click(BT_Info, &TKolvexOM::KOM_InfoMenuPopup);
    click(BT_Help, &TKolvexOM::KOM_HelpMenuPopup);
    click(TB_Start, &TKolvexOM::TB_StartClick);
    click(TB_Graph, &TKolvexOM::TB_GraphClick);
    click(TB_QV, &TKolvexOM::TB_QVClick);
    TB_Start->installEventFilter(this);
    KOM_MinMaxMethodWindowState();
}

// Writes the texts that BuildDesign left out. It sets values and creates nothing, so a further run
// simply replaces the earlier texts.
void TKolvexOM::Init_SetControlResources()
{
    using namespace MainFormDesign_impl;
    HLbObj->setText(MessageText(1408) + u':');
    HLbMeth->setText(MessageText(1412) + u':');
    // This text must be set before the width of the left part is worked out below, because the
    // size hint follows the text. A label of 60 gives 70; with a label of 30 and two buttons of 24
    // the buttons win, and the width is 48.
    LBActMeth->setText(MessageText(1387) + u':');
    // The indexes follow the order in which BuildDesign added the pages.
    MainPageControl->setTabText(0, MessageText(2424));
    MainPageControl->setTabText(1, MessageText(2461));
    // Never narrower than the window buttons under the label.
    PNLeft->setFixedWidth(std::max(LBActMeth->sizeHint().width() + 10, BT_MaximizeMethodWindow->sizeHint().width() +
                                                                         BT_MinimizeMethodWindow->sizeHint().width()));
    setHint(BT_HideMethodList, 1293);
    // The strip's button and the picture under it share one hint, so the mouse may rest on either.
    // The casts give the button and the label the common type the list needs.
    for (QWidget* widget : {static_cast<QWidget*>(BT_ShowMethodList), static_cast<QWidget*>(Im_Met)})
        setHint(widget, 1299);
    setHint(BT_HideKOM, 1286);
    for (QWidget* widget : {static_cast<QWidget*>(BT_ShowKOM), static_cast<QWidget*>(Im_Obj)})
        setHint(widget, 1291);
    setHint(BT_CloseAllMethods, 1234);
    setHint(BT_MaximizeMethodWindow, 1271);
    setHint(BT_MinimizeMethodWindow, 1283);
    // Both arrows carry the same message, so its text has to suit either direction.
    setHint(BTMethLeft, 1388);
    setHint(BTMethRight, 1388);
    setHint(TB_Graph, 1001);
    setHint(TB_QV, 3557);
    // The file label: message 1660 without its accelerator marks; the button beside it.
    HLbFile->setText(MessageText(1660).remove(u'&'));
    // The caption: the program title and the version, or the caption of a customer solution.
    QString caption = MessageText(2270) + u' ' + kVersion;
    // The design, its resources and the caption may each be missing. The standard caption then
    // stays; a customer caption replaces it completely, version included.
    if (const TKClass_SolutionDesign* design = SolutionDesign()) {
        if (const TKClass_SolutionResources* resources = design->Resources()) {
            if (!resources->KolvexCaption().isEmpty())
                caption = resources->KolvexCaption();
        }
    }
    setWindowTitle(caption);
    // The icon in the notification area is optional. When it exists it shows the same caption, so
    // both names stay in step.
    if (KolvexTrayIcon)
        KolvexTrayIcon->setToolTip(caption);
}
