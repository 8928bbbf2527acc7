/*
 * Runs the document manager window, which shows the archive of one link target, and on request
 * those of its enclosed targets, as a folder tree beside pages for information, preview and
 * description. LoadObjToMethod or a direct SetPrimaryParams names the target, InitAfterShow loads
 * its archive once, and BuildPrimaryTree fills the tree. ADCColl owns the targets, the primary one
 * first; tree nodes point into them, so nodes must go before their targets. Moves to another node
 * or page first ask a CanLeave callback, which may refuse. Folder changes are only flagged on
 * their target and are written by StoreTreeChanges, when enclosed targets are hidden or the window
 * closes.
 */
#include "documents/manager/Meth_ADCManager.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_ObjectType.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/project/PJ_TC.h"
#include "documents/TADCAliasNames.h"
#include "documents/TADCDocumentTree.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjects.h"
#include "documents/frames/TADCObjectsTreeView.h"
#include "documents/manager/TDLG_ADC_EditAliasNames.h"
#include "documents/manager/TDlgAddADCReg.h"
#include "documents/manager/TDlg_ADCSubParams.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMainWindowServices.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "graphics/primitives/World.h"

#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDragMoveEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Meth_ADCManager_impl {
namespace {

constexpr quint16 kMsgCaption = 2843;
constexpr quint16 kMsgNoTypes = 2844;
constexpr quint16 kMsgRegisterFirst = 2849;
constexpr quint16 kMsgLoad = 2860;
constexpr quint16 kMsgEnclosed = 2925;
constexpr quint16 kMsgNoFurther = 2948;
constexpr quint16 kMsgNoFurtherWithDocuments = 2949;
constexpr quint16 kMsgSave = 2274;
constexpr quint16 kMsgStoreFailed = 15500;
constexpr int kTopImage = 88;
constexpr int kDesignWidth = 760;
constexpr int kDesignHeight = 520;

// Creates a child widget with an object name. The Qt parent owns it, so the form's members are
// plain pointers that need no delete.
template <class T>
T* named(QWidget* Parent, const char* Name)
{
    auto* widget = new T(Parent);
    widget->setObjectName(QString::fromLatin1(Name));
    return widget;
}

// The set holds object types that describe documents.
bool hasDescriptionTypes(const IKolvexObjectTypeDefinitions* Definitions)
{
    // A null set ends the loop before its first step and gives false. OptDocumentDescription is a
    // bit number, not a mask, hence the shift.
    for (qsizetype i = 0; Definitions && i < Definitions->ObjectTypeCount(); ++i)
        if ((Definitions->ObjectTypeEntry(i).Options >> TKClass_ObjectType::OptDocumentDescription) & 1u)
            return true;
    return false;
}

// The program's graphic files. SetSaveAndLinkedButtons bars them from saving under another name
// and ties their editing to a user right.
bool isGraphicType(const TADCObject& Document)
{
    return Document.IsFileType(QStringLiteral("KLO")) || Document.IsFileType(QStringLiteral("KGF")) ||
           Document.IsFileType(QStringLiteral("KLL"));
}

// Null without a main window or handler; callers take that as no method running that could object.
TKolvexMethods* runningMethods()
{
    IKolvexMainWindow* main = KolvexMainWindow();
    TKolvexMethodHandler* handler = main ? main->GetMethodHandler() : nullptr;
    return handler ? &handler->Methods() : nullptr;
}

// The action scope's window ends before a message is shown.
struct TRestoreFlag {
    // Cleared on each way out of the scope, by return or exception. The struct doesn't set the
    // flag; its user does that first.
    bool& Flag;
    ~TRestoreFlag() { Flag = false; }
};

} // namespace
} // namespace Meth_ADCManager_impl

// ---- TADCManTreeView

void TADCManTreeView::mousePressEvent(QMouseEvent* event)
{
    QTreeWidgetItem* target = itemAt(event->position().toPoint());
    // Asks before the base class sees the press, so after a refusal the selection hasn't moved and
    // nothing has to be put back. A press on the current node or on empty space changes no
    // selection and asks nothing.
    if (target && target != currentItem() && CanLeave && !CanLeave()) {
        event->accept();
        return;
    }
    TKolvexTreeView::mousePressEvent(event);
}

void TADCManTreeView::keyPressEvent(QKeyEvent* event)
{
    // The view's own edit triggers are switched off in the form's constructor, so F2 reaches
    // renaming through this callback.
    if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier && OnRename) {
        event->accept();
        OnRename();
        return;
    }
    TKolvexTreeView::keyPressEvent(event);
}

void TADCManTreeView::dragEnterEvent(QDragEnterEvent* event)
{
    // Judges just the origin of the drag; whether the spot under the pointer can take it is
    // decided on each move.
    if (DragSource && DragSource(event->mimeData())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    event->ignore();
}

void TADCManTreeView::dragMoveEvent(QDragMoveEvent* event)
{
    QWidget* source = DragSource ? DragSource(event->mimeData()) : nullptr;
    // Without an OnDragOver callback no spot accepts the drag.
    if (source && OnDragOver && OnDragOver(source, event->position().toPoint())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    event->ignore();
}

void TADCManTreeView::dropEvent(QDropEvent* event)
{
    QWidget* source = DragSource ? DragSource(event->mimeData()) : nullptr;
    if (!source || !OnDragDrop) {
        event->ignore();
        return;
    }
    // The manager moves the nodes; the view's own move must not follow.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    OnDragDrop(source, event->position().toPoint());
}

QMimeData* TADCManListView::mimeData(const QList<QTreeWidgetItem*>& items) const
{
    // Null data makes Qt start no drag. Only the first of the dragged items is carried.
    return items.isEmpty() || !ItemDragData ? nullptr : ItemDragData(items.first());
}

QModelIndex TADCManTreeView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // The keyboard's counterpart to mousePressEvent. The base class only works out the target
    // index; returning the current index instead keeps the selection where it is. At the end of
    // the tree the target equals the current index, so nothing is asked.
    const QModelIndex next = TKolvexTreeView::moveCursor(cursorAction, modifiers);
    if (next.isValid() && next != currentIndex() && CanLeave && !CanLeave())
        return currentIndex();
    return next;
}

// ---- TADCManTabBar

void TADCManTabBar::mousePressEvent(QMouseEvent* event)
{
    const int target = tabAt(event->position().toPoint());
    // tabAt gives -1 beside the tabs; such a press and one on the current tab pass without a
    // question.
    if (target >= 0 && target != currentIndex() && CanLeave && !CanLeave()) {
        event->accept();
        return;
    }
    QTabBar::mousePressEvent(event);
}

void TADCManTabBar::keyPressEvent(QKeyEvent* event)
{
    // The keys that can change the tab. The target isn't worked out here, so the question comes
    // even if the key would lead nowhere, such as Home on the first tab.
    const bool moves = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right ||
                       event->key() == Qt::Key_Home || event->key() == Qt::Key_End;
    if (moves && CanLeave && !CanLeave()) {
        event->accept();
        return;
    }
    QTabBar::keyPressEvent(event);
}

void TADCManTabBar::wheelEvent(QWheelEvent* event)
{
    // Any turn of the wheel may change the tab, so each one asks first.
    if (CanLeave && !CanLeave()) {
        event->accept();
        return;
    }
    QTabBar::wheelEvent(event);
}

TADCManPageControl::TADCManPageControl(QWidget* parent)
    : QTabWidget(parent)
    , FBar(new TADCManTabBar(this))
{
    FBar->setObjectName(QStringLiteral("PreviewPageBar"));
    // Qt requires the tab bar to be replaced before the first page is added, so this belongs in
    // the constructor.
    setTabBar(FBar);
}

// ---- TADCMan

TADCMan::TADCMan(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    using namespace Meth_ADCManager_impl;
    setObjectName(QStringLiteral("ADCMan"));
    setMinimumSize(kDesignWidth, kDesignHeight);
    resize(860, 600);

    // The top panel.
    auto* top = named<QWidget>(this, "PNTop");
    ImgTop = named<QLabel>(top, "ImgTop");
    LBTopHint = named<QLabel>(top, "LBTopHint");
    LBTopHint->setWordWrap(true);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->addWidget(ImgTop);
    topLayout->addWidget(LBTopHint, 1);

    // The hint panel.
    PNHint = named<QWidget>(this, "PNHint");
    NoLocTypesLabel = named<QLabel>(PNHint, "NoLocTypesLabel");
    NoLocTypesLabel->setWordWrap(true);
    NoLocTypesLabel->setAlignment(Qt::AlignCenter);
    BTLocType1 = named<QPushButton>(PNHint, "BTLocType1");
    auto* hintLayout = new QVBoxLayout(PNHint);
    hintLayout->addStretch(1);
    hintLayout->addWidget(NoLocTypesLabel);
    hintLayout->addWidget(BTLocType1, 0, Qt::AlignHCenter);
    hintLayout->addStretch(1);

    // The work panel: the tree with its box and buttons beside the pages.
    PNWork = named<QWidget>(this, "PNWork");
    auto* splitter = new QSplitter(PNWork);
    auto* left = new QWidget(splitter);
    DocTreeView = named<TADCManTreeView>(left, "DocTreeView");
    DocTreeView->setDragDropMode(QAbstractItemView::DragDrop);
    DocTreeView->setDefaultDropAction(Qt::MoveAction);
    // Keeps the view from opening an editor on a double click or key of its own accord; renaming
    // starts through StartRenaming.
    DocTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The tag "tree" or, for the folder list below, "list" tells where a drag began. NodeEntry
    // gives null for a link target's node, as that stands for a whole archive and not for an
    // entry.
    DocTreeView->SetNodeDragSource([this](TKolvexTreeNode* Node) { return EntryDragData(u"tree"_s, NodeEntry(Node)); });
    DocTreeView->DragSource = [this](const QMimeData* Data) { return DragSourceOf(Data); };
    DocTreeView->OnDragOver = [this](QWidget* Source, const QPoint& Point) { return DocTreeViewDragOver(Source, Point); };
    DocTreeView->OnDragDrop = [this](QWidget* Source, const QPoint& Point) { DocTreeViewDragDrop(Source, Point); };
    DocTreeView->OnRename = [this] { StartRenaming(DocTreeView->Selected()); };
    DocTreeView->SetImages(GlobalImageList(kil_PropertyImages));
    DocTreeView->CanLeave = [this] { return CanLeaveDocument(); };
    CBSubDoks = named<QCheckBox>(left, "CBSubDoks");
    BTNewDoc = named<QPushButton>(left, "BTNewDoc");
    BTDel = named<QPushButton>(left, "BTDel");
    BTNewFolder = named<QPushButton>(left, "BTNewFolder");
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(DocTreeView, 1);
    leftLayout->addWidget(CBSubDoks);
    auto* bar = new QHBoxLayout;
    bar->addWidget(BTNewDoc);
    bar->addWidget(BTDel);
    bar->addWidget(BTNewFolder);
    leftLayout->addLayout(bar);
    auto* right = new QWidget(splitter);
    LBPosition = named<QLabel>(right, "LBPosition");
    PreviewPage = named<TADCManPageControl>(right, "PreviewPage");
    // The pages have their own question, separate from CanLeaveDocument, which guards the tree.
    PreviewPage->PageBar()->CanLeave = [this] { return PreviewPageChanging(); };
    TabInfo = named<QWidget>(PreviewPage, "TabInfo");
    TabPreview = named<QWidget>(PreviewPage, "TabPreview");
    TabData = named<QWidget>(PreviewPage, "TabData");
    // The order fixes the page indexes: SetControlResources labels pages 0, 1 and 2 by number.
    PreviewPage->addTab(TabInfo, QString());
    PreviewPage->addTab(TabPreview, QString());
    PreviewPage->addTab(TabData, QString());
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(LBPosition);
    rightLayout->addWidget(PreviewPage, 1);
    // The first page: the document's information panel or the folder list.
    InfoPanel = named<QWidget>(TabInfo, "InfoPanel");
    IconImage = named<QLabel>(InfoPanel, "IconImage");
    LBInfoType = named<QLabel>(InfoPanel, "LBInfoType");
    LBStore = named<QLabel>(InfoPanel, "LBStore");
    LBSize = named<QLabel>(InfoPanel, "LBSize");
    LBDate = named<QLabel>(InfoPanel, "LBDate");
    LBAlias = named<QLabel>(InfoPanel, "LBAlias");
    LBReadOnly1 = named<QLabel>(InfoPanel, "LBReadOnly1");
    BTExplorer = named<QPushButton>(InfoPanel, "BTExplorer");
    BTOLE = named<QPushButton>(InfoPanel, "BTOLE");
    BTSaveAs = named<QPushButton>(InfoPanel, "BTSaveAs");
    BTExchange = named<QPushButton>(InfoPanel, "BTExchange");
    auto* infoLayout = new QVBoxLayout(InfoPanel);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(IconImage);
    typeRow->addWidget(LBInfoType, 1);
    infoLayout->addLayout(typeRow);
    for (QLabel* label : {LBStore, LBAlias, LBSize, LBDate, LBReadOnly1}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        infoLayout->addWidget(label);
    }
    infoLayout->addStretch(1);
    auto* infoButtons = new QHBoxLayout;
    infoButtons->addWidget(BTExplorer);
    infoButtons->addWidget(BTOLE);
    infoButtons->addWidget(BTSaveAs);
    infoButtons->addWidget(BTExchange);
    infoLayout->addLayout(infoButtons);
    LVPanel = named<QWidget>(TabInfo, "LVPanel");
    auto* list = named<TADCManListView>(LVPanel, "LV");
    // Each list item keeps its tree entry as an untyped pointer under Qt::UserRole; whoever fills
    // the list has to store exactly that type.
    list->ItemDragData = [this](QTreeWidgetItem* Item) {
        return EntryDragData(u"list"_s, static_cast<const TADCTreeEntry*>(Item->data(0, Qt::UserRole).value<void*>()));
    };
    LV = list;
    LV->setColumnCount(4);
    LV->setRootIsDecorated(false);
    LV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LV->setDragEnabled(true);
    auto* lvLayout = new QVBoxLayout(LVPanel);
    lvLayout->setContentsMargins(0, 0, 0, 0);
    lvLayout->addWidget(LV, 1);
    auto* pageLayout = new QVBoxLayout(TabInfo);
    pageLayout->addWidget(InfoPanel, 1);
    pageLayout->addWidget(LVPanel, 1);
    // Both panels share the first page and start hidden, so the page is blank until a node is
    // shown.
    InfoPanel->hide();
    LVPanel->hide();
    // The preview page.
    CBPreview = named<QCheckBox>(TabPreview, "CBPreview");
    CBPreview->setChecked(true);
    BTExplorerPreview = named<QPushButton>(TabPreview, "BTExplorerPreview");
    PreviewMonitor = named<TADCPreviewMonitor>(TabPreview, "PreviewMonitor");
    PreviewMonitor->OnPaint = [this](QPainter& painter) { PreviewMonitorPaint(painter); };
    PreviewMonitor->OnMouseMove = [this](const QPoint& point) { PreviewMonitorMouseMove(point); };
    auto* previewLayout = new QVBoxLayout(TabPreview);
    previewLayout->addWidget(PreviewMonitor, 1);
    auto* previewButtons = new QHBoxLayout;
    previewButtons->addWidget(CBPreview);
    previewButtons->addStretch(1);
    previewButtons->addWidget(BTExplorerPreview);
    previewLayout->addLayout(previewButtons);
    // The description page.
    LBReadOnly2 = named<QLabel>(LVPanel, "LBReadOnly2");
    // This label sits in the folder list's panel and LBReadOnly1 in the information panel.
    // SetReadOnlyLabels sets both alike, so the note appears whichever panel is open.
    lvLayout->addWidget(LBReadOnly2);
    LBMaskName = named<QLabel>(TabData, "LBMaskName");
    LBMaskName->setAlignment(Qt::AlignCenter);
    EditPanel = named<QWidget>(TabData, "EditPanel");
    // The layout belongs to EditPanel, so no pointer is kept; it starts empty.
    new QVBoxLayout(EditPanel);
    BTUeb = named<QPushButton>(TabData, "BTUeb");
    auto* dataLayout = new QVBoxLayout(TabData);
    dataLayout->addWidget(LBMaskName);
    dataLayout->addWidget(EditPanel, 1);
    dataLayout->addWidget(BTUeb, 0, Qt::AlignRight);
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    auto* workLayout = new QVBoxLayout(PNWork);
    workLayout->setContentsMargins(0, 0, 0, 0);
    workLayout->addWidget(splitter);

    // The bottom panel.
    ButtonEnd = named<QPushButton>(this, "ButtonEnd");
    BTLocType2 = named<QPushButton>(this, "BTLocType2");
    BTAlias = named<QPushButton>(this, "BTAlias");
    ButtonHelp = named<QPushButton>(this, "ButtonHelp");
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(BTLocType2);
    bottom->addWidget(BTAlias);
    bottom->addStretch(1);
    bottom->addWidget(ButtonEnd);
    bottom->addWidget(ButtonHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    // The hint and work panels fill the same space; ShowState shows one of them at a time.
    layout->addWidget(PNHint, 1);
    layout->addWidget(PNWork, 1);
    layout->addLayout(bottom);

    // InitMethod.
    if (TKolvexImageList* images = GlobalImageList(kil_MethodImages))
        ImgTop->setPixmap(images->Pixmap(kTopImage, this));
    // The work area and its buttons stay hidden until ShowState knows whether the database can
    // hold document descriptions.
    PNWork->hide();
    LBPosition->hide();
    BTLocType1->hide();
    BTLocType2->hide();
    BTAlias->hide();
    LBReadOnly1->hide();
    LBReadOnly2->hide();
    BTUeb->hide();
    PreviewPage->setCurrentIndex(0);

    // Connected after the widgets are set up. The type test must precede the cast, as a
    // QTreeWidgetItem of another kind is no TKolvexTreeNode; such an item counts as no node.
    connect(DocTreeView, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        CurrentNodeChanged(current && current->type() == TKolvexTreeNode::NodeType ? static_cast<TKolvexTreeNode*>(current)
                                                                                   : nullptr);
    });
    connect(LV->header(), &QHeaderView::sectionClicked, this, [this](int column) { LVColumnClick(column); });
    LV->header()->setSectionsClickable(true);
    connect(LV, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { LVClick(item); });
    connect(BTExplorer, &QPushButton::clicked, this, [this] { BTExplorerClick(); });
    connect(BTExplorerPreview, &QPushButton::clicked, this, [this] { BTExplorerClick(); });
    connect(BTSaveAs, &QPushButton::clicked, this, [this] { BTSaveAsClick(); });
    connect(BTOLE, &QPushButton::clicked, this, [this] { BTOLEClick(); });
    connect(BTUeb, &QPushButton::clicked, this, [this] { BTUebClick(); });
    connect(BTNewDoc, &QPushButton::clicked, this, [this] { BTNewDocClick(); });
    connect(CBPreview, &QCheckBox::clicked, this, [this] { CBPreviewClick(); });
    connect(PreviewPage, &QTabWidget::currentChanged, this, [this](int index) { PreviewPageChange(index); });
    // clicked, not toggled: CBSubDoksClick sets the box itself and must not be called by that.
    connect(CBSubDoks, &QCheckBox::clicked, this, [this](bool checked) { CBSubDoksClick(checked); });
    connect(BTExchange, &QPushButton::clicked, this, [this] { BTExchangeClick(); });
    connect(BTNewFolder, &QPushButton::clicked, this, [this] { BTNewFolderClick(); });
    connect(BTDel, &QPushButton::clicked, this, [this] { BTDelClick(); });
    // Qt also emits itemChanged when code changes a node's text or icon, not just when an editor
    // closes.
    connect(DocTreeView, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { RenameEnded(item); });
    connect(BTLocType1, &QPushButton::clicked, this, [this] { BTLocType1Click(); });
    connect(BTLocType2, &QPushButton::clicked, this, [this] { BTLocType1Click(); });
    connect(BTAlias, &QPushButton::clicked, this, [this] { BTAliasClick(); });
    connect(ButtonEnd, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

// Defined here because destroying the unique_ptr elements of ADCColl needs the complete type
// TADCObjects.
TADCMan::~TADCMan() = default;

void TADCMan::BeforeDestruction()
{
    // DoneMethod: the editor and the tree's nodes point into the targets.
    FreeDescriptionEditor();
    DocTreeView->clear();
    // A plain pointer to a document of one of the targets, so it is dropped before they are freed.
    OLEADCObject = nullptr;
    PreviewWorld.reset();
    ADCColl.clear();
    TKolvexMethodForm::BeforeDestruction();
}

void TADCMan::SetControlResources()
{
    using namespace Meth_ADCManager_impl;
    setWindowTitle(GetResMessage(kMsgCaption));
    LBTopHint->setText(GetResMessage(2901) + u' ' + GetResMessage(2902));
    BTNewFolder->setText(GetResMessage(2897));
    BTNewDoc->setText(GetResMessage(2898));
    BTDel->setText(GetResMessage(1086));
    BTLocType1->setText(GetResMessage(2850));
    BTLocType2->setText(GetResMessage(2850));
    BTAlias->setText(GetResMessage(2871));
    LBReadOnly1->setText(GetResMessage(2612));
    LBReadOnly2->setText(GetResMessage(2612));
    ButtonEnd->setText(GetResMessage(1659));
    CBPreview->setText(GetResMessage(1417));
    PreviewPage->setTabText(0, GetResMessage(2930) + QStringLiteral(" / ") + GetResMessage(2891));
    PreviewPage->setTabText(1, GetResMessage(2280));
    PreviewPage->setTabText(2, GetResMessage(2877));
    BTUeb->setText(GetResMessage(1750));
    BTOLE->setText(GetResMessage(2879));
    BTExplorer->setText(GetResMessage(2890));
    BTExplorerPreview->setText(GetResMessage(2890));
    BTSaveAs->setText(GetResMessage(2923));
    BTExchange->setText(GetResMessage(2924));
    CBSubDoks->setText(GetResMessage(kMsgEnclosed));
    LV->setHeaderLabels({GetResMessage(2051), GetResMessage(2854), GetResMessage(2892) + QStringLiteral(" (KB)"),
                               GetResMessage(2053)});
    ButtonHelp->setText(GetResMessage(2684));
    ButtonHelp->show();
    // SetPrimaryParams sets the same title. Repeating it here keeps the target's name when the
    // texts are set after the parameters.
    if (!PrimaryNodeName.isEmpty())
        setWindowTitle(GetResMessage(kMsgCaption) + QStringLiteral(" : ") + PrimaryNodeName);
}

void TADCMan::SetPrimaryParams(const QString& ProjectID, const QString& InvID, TPJO_Database* Database,
                               TK_Kolvex* DatabaseNode, const QString& LinkName, qint32 LinkKind, bool ReadOnly)
{
    using namespace Meth_ADCManager_impl;
    PrimaryLinkObjType = TADC_TreeEntryType(LinkKind);
    PrimaryNodeName = LinkName;
    TheDataBaseNode = ObjectAs<TKOM_Elementar>(DatabaseNode);
    TheDatabase = Database;
    // Without a database or its definitions the folder structure counts as changeable here.
    const TADCObjectTypeDefs* defs = TheDatabase ? TheDatabase->DOCUMENTS_GetObjectTypeDefs() : nullptr;
    FolderStructureReadOnly = defs && defs->FolderStructureReadOnly;
    // Nodes hold plain pointers to the targets and their entries, so the tree is emptied before
    // the targets are freed.
    DocTreeView->clear();
    ADCColl.clear();
    auto primary = std::make_unique<TADCObjects>();
    primary->PRJID = ProjectID;
    primary->INVID = InvID;
    primary->READONLY = ReadOnly;
    primary->LinkType = PrimaryLinkObjType;
    // The primary target becomes the first element and stays there; other methods rely on
    // ADCColl.front() being it, and HideEnclosedObjects erases from the second element on.
    ADCColl.push_back(std::move(primary));
    setWindowTitle(GetResMessage(kMsgCaption) + QStringLiteral(" : ") + PrimaryNodeName);
    // Targets of the type AdcTet_InvId are the lowest level; ShowEnclosedObjects has no case for
    // them.
    CBSubDoks->setEnabled(PrimaryLinkObjType != AdcTet_InvId);
}

bool TADCMan::LoadObjToMethod()
{
    // No node is read in this case, so the target has to come from a direct call of
    // SetPrimaryParams. Without one, ADCColl stays empty and LoadArchive reads nothing.
    if (CallFromBaseEdit)
        return true;
    auto* node = ObjectAs<TKOM_Elementar>(KOMClass());
    if (!node)
        return false;
    TKolvexMethods* methods = Meth_ADCManager_impl::runningMethods();
    // Asked before anything is taken over, so a refusal by a running method leaves this form
    // unchanged.
    if (methods && !methods->CheckAllowChange(false, true))
        return false;
    QString prjID;
    QString invID;
    bool readOnly = false;
    TPJO_Database* database = nullptr;
    TADC_TreeEntryType level = AdcTet_Unknown;
    if (!node->GetADCLinkInfo(prjID, invID, readOnly, database, level))
        return false;
    SetPrimaryParams(prjID, invID, database, node->GetDataBaseKnoten(), node->UserClassName(), level, readOnly);
    return true;
}

void TADCMan::InitAfterShow()
{
    // Loading happens on the first show only; a later show keeps the tree and its unsaved changes.
    if (!FirstActivate)
        return;
    FirstActivate = false;
    LoadArchive();
}

TADCManState TADCMan::DecideState() const
{
    using namespace Meth_ADCManager_impl;
    // The database's own object types decide first. If only the program-wide definitions hold a
    // description type, the types can still be registered, which gives adcms_SystemTypesOnly; if
    // neither does, adcms_NoTypes.
    if (TheDatabase && hasDescriptionTypes(&TheDatabase->DatabaseOTD()))
        return adcms_Working;
    if (hasDescriptionTypes(KolvexObjectTypeDefinitions()))
        return adcms_SystemTypesOnly;
    return adcms_NoTypes;
}

void TADCMan::ShowState(TADCManState State)
{
    using namespace Meth_ADCManager_impl;
    FState = State;
    // Null definitions leave both the registration and the alias buttons disabled.
    const TADCObjectTypeDefs* defs = TheDatabase ? TheDatabase->DOCUMENTS_GetObjectTypeDefs() : nullptr;
    const bool writable = TheDatabase && !TheDatabase->IsReadOnly();
    const bool mayRegister = defs && defs->RegisterDocDesc;
    // The hint and the work panel exclude each other, so each state shows exactly one of them.
    PNHint->setVisible(State != adcms_Working);
    PNWork->setVisible(State == adcms_Working);
    BTLocType1->setVisible(State == adcms_SystemTypesOnly);
    BTLocType1->setEnabled(mayRegister);
    BTLocType2->setVisible(State == adcms_Working);
    BTLocType2->setEnabled(mayRegister && writable);
    BTAlias->setVisible(State == adcms_Working);
    BTAlias->setEnabled(defs && defs->EditAliasNames && writable);
    if (State == adcms_NoTypes)
        NoLocTypesLabel->setText(GetResMessage(kMsgNoTypes));
    else if (State == adcms_SystemTypesOnly)
        NoLocTypesLabel->setText(GetResMessage(kMsgRegisterFirst));
    else
        NoLocTypesLabel->clear();
}

void TADCMan::LoadArchive()
{
    using namespace Meth_ADCManager_impl;
    const TADCManState state = DecideState();
    ShowState(state);
    // adcms_Working is returned only with a database, so the code below uses TheDatabase without a
    // further test. In the other states the hint stays and the archive isn't read.
    if (state != adcms_Working || ADCColl.empty())
        return;
    {
        TKActionScope action(kMsgLoad, 2);
        KolvexInteraction().SetActionResInc(kMsgLoad);
        // Comes before the read, which needs the tables to exist.
        TheDatabase->DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
        KolvexInteraction().SetActionResInc(kMsgLoad);
        TheDatabase->DOCUMENTS_GetADCObjects(*ADCColl.front());
    }
    BuildPrimaryTree();
    DocTreeView->setFocus();
    // -1 means that no entry was asked for. If the wanted entry has no node, the selection stays
    // on the root node that BuildPrimaryTree chose.
    if (FSetToEntryID != -1) {
        if (TKolvexTreeNode* node = FindEntryNode(*ADCColl.front(), quint32(FSetToEntryID))) {
            DocTreeView->SetSelected(node);
            node->setExpanded(true);
        }
    }
}

void TADCMan::AddTargetFolders(TADCObjects& Target, TKolvexTreeNode* Node)
{
    const TADCObjectTypeDefs* defs = TheDatabase->DOCUMENTS_GetObjectTypeDefs();
    // The prescribed folders for this link type are prepared first, because GenCheckedTree then
    // checks the tree against the documents and builds the nodes from the result.
    Target.PrepareDefTree(TheDatabase->DOCUMENTS_GetConfigTree(Target.LinkType));
    // Filling starts at entry 1, the root folder, which becomes a child of the target's node.
    GenCheckedTree(Target, 1, *DocTreeView, Node, defs && defs->AutoFolderStructure, &TheDatabase->ADCAliasNames());
}

void TADCMan::BuildPrimaryTree()
{
    TADCObjects& primary = *ADCColl.front();
    DocTreeView->clear();
    TKolvexTreeNode* root = DocTreeView->AddChild(nullptr, PrimaryNodeName);
    // A link target's node carries the target, while the nodes below carry their TADCTreeEntry.
    // Both are untyped, and NodeTarget tells them apart by address.
    root->SetData(&primary);
    // Set before SetRootImageIndex, which does nothing for a target without a node.
    primary.TreeNode = root;
    SetRootImageIndex(primary);
    AddTargetFolders(primary, root);
    root->setExpanded(true);
    // Selecting makes CurrentNodeChanged run, so the pages are filled for the root.
    DocTreeView->SetSelected(root);
    // The first child is the root folder of the primary target; opening it shows the top level of
    // folders at once.
    if (root->Count() > 0)
        root->Item(0)->setExpanded(true);
}

void TADCMan::MarkTreeChanged(TADCObjects& Target)
{
    // Only marks the target; StoreTreeChanges writes it and clears the flag.
    Target.DocTreeChange = true;
    SetRootImageIndex(Target);
}

TADCObjects* TADCMan::NodeTarget(const TKolvexTreeNode* Node) const
{
    if (!Node)
        return nullptr;
    // Compares addresses and doesn't look into the data, since its type isn't known yet. Null data
    // matches nothing, as ADCColl holds no null elements.
    for (const auto& target : ADCColl)
        if (Node->Data() == target.get())
            return target.get();
    return nullptr;
}

TADCObjects* TADCMan::LinkTargetOfNode(const TKolvexTreeNode* Node) const
{
    // Starts at the node itself and climbs, so the nearest target wins: a folder of a project
    // shown below a database belongs to the project, not to the database.
    for (const TKolvexTreeNode* node = Node; node; node = node->Parent())
        if (TADCObjects* target = NodeTarget(node))
            return target;
    return nullptr;
}

TADCTreeEntry* TADCMan::NodeEntry(const TKolvexTreeNode* Node) const
{
    // Target nodes must be ruled out before the cast below, because their data is a TADCObjects
    // and not an entry.
    if (!Node || !Node->Data() || NodeTarget(Node))
        return nullptr;
    auto* entry = static_cast<TADCTreeEntry*>(Node->Data());
    // Entries that are neither folder nor document have a node but count as no entry here, so the
    // actions built on this method pass them over.
    return entry->IsFolder() || entry->IsDocument() ? entry : nullptr;
}

TKolvexTreeNode* TADCMan::FindEntryNode(const TADCObjects& Target, quint32 EntryID) const
{
    const TADCTreeEntry* entry = Target.DocumentTree ? Target.DocumentTree->GetByEntryID(EntryID) : nullptr;
    if (!entry)
        return nullptr;
    // Compares the entry's address and not its id, because ids repeat between targets: each
    // archive shown is filled from an entry 1.
    for (TKolvexTreeNode* node : DocTreeView->AllNodes())
        if (node->Data() == entry)
            return node;
    return nullptr;
}

// ---- Enclosed link targets

void TADCMan::CBSubDoksClick(bool Checked)
{
    using namespace Meth_ADCManager_impl;
    // The parameter dialog and the progress display can let further clicks through; a second run
    // inside the first would change the tree under it.
    if (InSubDoksClick)
        return;
    InSubDoksClick = true;
    const TRestoreFlag restore{InSubDoksClick};
    const auto setBox = [this](bool Value) {
        // Blocks the box's signals while the code corrects it, so no listener takes this for a
        // user's choice.
        const QSignalBlocker blocker(CBSubDoks);
        CBSubDoks->setChecked(Value);
    };
    // Must come before the tree changes, as the open description or edited document may belong to
    // a node about to go. On refusal the box returns to its state before the click.
    if (!CanLeaveDocument()) {
        setBox(!Checked);
        return;
    }
    if (!Checked) {
        HideEnclosedObjects();
        return;
    }
    // Cancelling the dialog leaves the box unchecked, in line with a tree that shows no enclosed
    // targets.
    if (ADCSubParamsDialog(PrimaryLinkObjType, Sub1, Sub2, Sub3, AllObj, GetCenterPos()))
        ShowEnclosedObjects();
    else
        setBox(false);
}

TKolvexTreeNode* TADCMan::AddLinkTargetNode(TKolvexTreeNode* LevelNode, const QString& PRJID, const QString& INVID,
                                            bool ReadOnly, const QString& Name, TADC_TreeEntryType Type)
{
    auto target = std::make_unique<TADCObjects>();
    target->PRJID = PRJID;
    target->INVID = INVID;
    target->READONLY = ReadOnly;
    target->LinkType = Type;
    // The reference stays valid when ADCColl grows: the vector moves its unique_ptrs, not the
    // targets they own.
    TADCObjects& added = *target;
    ADCColl.push_back(std::move(target));
    // Reads the documents before the node is made, so the folders can be filled in the same step.
    TheDatabase->DOCUMENTS_GetADCObjects(added);
    TKolvexTreeNode* node = DocTreeView->AddChild(LevelNode, Name);
    node->SetData(&added);
    // Both directions must be set before the next two calls: the image needs the target's node,
    // and NodeTarget the node's data.
    added.TreeNode = node;
    SetRootImageIndex(added);
    AddTargetFolders(added, node);
    return node;
}

bool TADCMan::AddLinkTargets(TKolvexTreeNode* LevelNode, const std::vector<TADCLinkInfo>& List,
                             TADC_TreeEntryType Type, qint32& Added)
{
    IKolvexInteraction& progress = KolvexInteraction();
    // One step per link plus one in reserve, so the last link doesn't yet fill the bar.
    progress.SetMax(qint32(List.size()) + 1);
    for (const TADCLinkInfo& link : List) {
        progress.SetActionTxtInc(link.LI_NAME);
        // Tested before the link is read, so a cancel costs no further database access. False
        // means cancelled; the nodes added so far stay and are counted in Added.
        if (progress.ActionCancelled())
            return false;
        AddLinkTargetNode(LevelNode, link.LI_PRJID, link.LI_INVID, link.LI_READONLY, link.LI_NAME, Type);
        ++Added;
    }
    return true;
}

bool TADCMan::DatabaseLevel(TKolvexTreeNode* Node, qint32& Added)
{
    const TADCObjects* target = NodeTarget(Node);
    // A node without a target is skipped and not treated as a cancel, hence true.
    if (!target)
        return true;
    std::vector<TADCLinkInfo> list;
    // AllObj takes the complete list, otherwise the child list; the closing message of
    // ShowEnclosedObjects depends on the same flag.
    if (AllObj)
        TheDatabase->DOCUMENTS_GetCompleteADCList(AdcTet_Database, QString(), 0, target->READONLY, list);
    else
        TheDatabase->DOCUMENTS_GetChildADCList(AdcTet_Database, QString(), 0, target->READONLY, list);
    // All projects are added before any is entered, so this level is complete even if the user
    // cancels further down.
    if (!AddLinkTargets(Node, list, AdcTet_Project, Added))
        return false;
    // Sub2 decides whether the walk goes on into the projects.
    if (!Sub2)
        return true;
    IKolvexInteraction& progress = KolvexInteraction();
    progress.SetMax(qint32(list.size()) + 1);
    for (int i = 0; i < Node->Count(); ++i) {
        TKolvexTreeNode* child = Node->Item(i);
        const TADCObjects* project = NodeTarget(child);
        // The node's children also include the target's own root folder, which isn't a target and
        // is passed over.
        if (!project || project->LinkType != AdcTet_Project)
            continue;
        progress.SetActionTxtInc(child->Text());
        if (progress.ActionCancelled() || !ProjectLevel(child, Added))
            return false;
    }
    return true;
}

bool TADCMan::ProjectLevel(TKolvexTreeNode* Node, qint32& Added)
{
    const TADCObjects* target = NodeTarget(Node);
    if (!target)
        return true;
    std::vector<TADCLinkInfo> list;
    if (AllObj)
        TheDatabase->DOCUMENTS_GetCompleteADCList(AdcTet_Project, target->PRJID, 0, target->READONLY, list);
    else
        TheDatabase->DOCUMENTS_GetChildADCList(AdcTet_Project, target->PRJID, 0, target->READONLY, list);
    if (!AddLinkTargets(Node, list, AdcTet_Location, Added))
        return false;
    // Sub3 decides whether the walk goes on into the locations.
    if (!Sub3)
        return true;
    IKolvexInteraction& progress = KolvexInteraction();
    // In a walk that began at the database, DatabaseLevel already makes a step per project. Steps
    // per location are made only when the walk began at a project.
    const bool ownSteps = PrimaryLinkObjType != AdcTet_Database;
    if (ownSteps)
        progress.SetMax(qint32(list.size()) + 1);
    for (int i = 0; i < Node->Count(); ++i) {
        TKolvexTreeNode* child = Node->Item(i);
        const TADCObjects* object = NodeTarget(child);
        if (!object || object->LinkType != AdcTet_Location)
            continue;
        if (ownSteps)
            progress.SetActionTxtInc(child->Text());
        if (progress.ActionCancelled() || !ObjectLevel(child, Added))
            return false;
    }
    return true;
}

bool TADCMan::ObjectLevel(TKolvexTreeNode* Node, qint32& Added)
{
    const TADCObjects* target = NodeTarget(Node);
    if (!target)
        return true;
    const qint32 locID = target->GetLOCID();
    // Without a location id there is nothing to look up; the walk goes on with the next location.
    if (locID == -1)
        return true;
    std::vector<TADCLinkInfo> list;
    if (AllObj)
        TheDatabase->DOCUMENTS_GetCompleteADCList(AdcTet_Location, target->PRJID, locID, target->READONLY, list);
    else
        TheDatabase->DOCUMENTS_GetChildADCList(AdcTet_Location, target->PRJID, locID, target->READONLY, list);
    // The last level: nothing is nested below these targets, so no second pass follows.
    return AddLinkTargets(Node, list, AdcTet_InvId, Added);
}

void TADCMan::ShowEnclosedObjects()
{
    using namespace Meth_ADCManager_impl;
    if (ADCColl.empty() || !TheDatabase)
        return;
    TKolvexTreeNode* root = ADCColl.front()->TreeNode;
    qint32 added = 0;
    {
        TKActionScope action(kMsgEnclosed, 2, kdaOpt_AllowCancel);
        // The results are ignored because a cancelled walk isn't undone: the targets already added
        // stay and go when the box is unchecked.
        switch (PrimaryLinkObjType) {
        case AdcTet_Database:
            DatabaseLevel(root, added);
            break;
        case AdcTet_Project:
            ProjectLevel(root, added);
            break;
        case AdcTet_Location:
            ObjectLevel(root, added);
            break;
        default:
            break;
        }
    }
    // Tells the user why the tree looks unchanged. The box stays checked.
    if (added == 0)
        MsgBoxResOK(AllObj ? kMsgNoFurther : kMsgNoFurtherWithDocuments, kMsgEnclosed, mtInformation);
}

void TADCMan::HideEnclosedObjects()
{
    if (ADCColl.empty())
        return;
    // The enclosed targets are freed below together with their change flags, so their folder
    // changes must be written first.
    StoreTreeChanges();
    TKolvexTreeNode* root = ADCColl.front()->TreeNode;
    if (!root)
        return;
    // Moves the selection to a node that stays, so the pages don't refer to a document that is
    // about to be freed.
    DocTreeView->SetSelected(root);
    // Child 0 is the primary target's own root folder, added by BuildPrimaryTree; the enclosed
    // targets follow from 1. With children 0 to 3, index 1 is taken three times. Deleting a node
    // deletes its subtree too.
    while (root->Count() > 1)
        delete root->takeChild(1);
    // After the nodes, which point into these targets. The primary target at the front is kept.
    ADCColl.erase(ADCColl.begin() + 1, ADCColl.end());
}

// ---- Read-only rules and buttons

bool TADCMan::EntryReadOnly(const TADCTreeEntry* Entry, bool& InUse) const
{
    // Tells the caller why the entry is locked: true for a document used by a running method,
    // false for every other reason.
    InUse = false;
    if (!Entry)
        return true;
    // Tested first, so a document that is locked by itself isn't reported as in use, even if a
    // method uses it.
    if (Entry->ReadOnly())
        return true;
    if (Entry->IsDocument() && Entry->PToADCObject) {
        TKolvexMethods* methods = Meth_ADCManager_impl::runningMethods();
        auto* database = ObjectAs<TKOMDB_Database>(TheDataBaseNode);
        if (methods && methods->ADCUsedInMethod(database, Entry->PToADCObject->ADC_ID)) {
            InUse = true;
            return true;
        }
    }
    // The database's folder lock makes folders read-only but not documents; SetButtonStatus
    // applies it to deleting documents.
    return Entry->IsFolder() && FolderStructureReadOnly;
}

bool TADCMan::NodeReadOnly(const TKolvexTreeNode* Node, bool& InUse) const
{
    InUse = false;
    const TADCTreeEntry* entry = NodeEntry(Node);
    // A link target's own node has no entry and so counts as read-only, which disables its edit
    // buttons.
    return !entry || EntryReadOnly(entry, InUse);
}

bool TADCMan::FolderStructureFixed(const TKolvexTreeNode* Node) const
{
    const TADCObjects* target = LinkTargetOfNode(Node);
    if (!target || !TheDatabase)
        return false;
    const TStringList* configTree = TheDatabase->DOCUMENTS_GetConfigTree(target->LinkType);
    // Folders are fixed when a non-empty folder tree is configured for the link type or the
    // database locks the structure. Documents can still be added to such folders.
    return (configTree && configTree->Count() > 0) || FolderStructureReadOnly;
}

void TADCMan::SetReadOnlyLabels(bool Visible, bool DocumentUsedInMethod)
{
    const QString text = GetResMessage(2612) + QStringLiteral(" (") +
                         GetResMessage(DocumentUsedInMethod ? 2964 : 2963) + u')';
    // Hidden labels keep their old text, as it is set again before they are next shown.
    for (QLabel* label : {LBReadOnly1, LBReadOnly2}) {
        label->setVisible(Visible);
        if (Visible)
            label->setText(text);
    }
}

void TADCMan::SetSaveAndLinkedButtons(const TKolvexTreeNode* Node, bool ReadOnly)
{
    const TADCTreeEntry* entry = NodeEntry(Node);
    const TADCObject* document = entry && entry->IsDocument() ? entry->PToADCObject : nullptr;
    // Folders, link targets and documents without a loaded object have nothing to save or edit.
    if (!document || !TheDatabase) {
        BTSaveAs->setEnabled(false);
        BTOLE->setEnabled(false);
        return;
    }
    TADCAddObjectInfo info;
    TheDatabase->DOCUMENTS_GetTypeInfo(document->ADC_TYPE, info);
    const bool graphic = Meth_ADCManager_impl::isGraphicType(*document);
    // Doesn't depend on ReadOnly: saving a copy leaves the archive as it is, so it stays possible
    // for a locked document.
    BTSaveAs->setEnabled(!document->IsUAN() && !graphic);
    // Every condition must hold. A writable KGF document whose type allows editing gets the button
    // only if method 2 isn't hidden from the user; for other file types that right isn't asked.
    BTOLE->setEnabled(!ReadOnly && info.EditDocument && !document->NoOLEEdit() && !document->IsUAN() &&
                              (!graphic || !TheDatabase->USERRIGHTS_IsHiddenMethod(2)));
}

void TADCMan::SetButtonStatus(const TKolvexTreeNode* Node)
{
    bool inUse = false;
    const bool readOnly = NodeReadOnly(Node, inUse);
    if (readOnly) {
        BTNewFolder->setEnabled(false);
        BTNewDoc->setEnabled(false);
        BTDel->setEnabled(false);
        BTUeb->hide();
        BTExchange->setEnabled(false);
        SetSaveAndLinkedButtons(Node, true);
        SetReadOnlyLabels(true, inUse);
        return;
    }
    SetReadOnlyLabels(false, false);
    // Not null here: NodeReadOnly gives true for a node without an entry, and that case has
    // returned above.
    const TADCTreeEntry* entry = NodeEntry(Node);
    if (entry->IsFolder()) {
        const bool fixed = FolderStructureFixed(Node);
        BTNewFolder->setEnabled(!fixed);
        BTNewDoc->setEnabled(true);
        // An entry with ParentID 0 is the root folder, which each target needs and which therefore
        // can't be deleted.
        BTDel->setEnabled(entry->ParentID != 0 && !fixed);
        BTUeb->hide();
        BTExchange->setEnabled(false);
    } else {
        // Documents hold no folders or documents of their own.
        BTNewFolder->setEnabled(false);
        BTNewDoc->setEnabled(false);
        // Removing a document changes the folder tree as well, so the structure lock applies
        // although the document itself is writable.
        BTDel->setEnabled(!FolderStructureReadOnly);
        BTUeb->show();
        BTExchange->setEnabled(true);
    }
    SetSaveAndLinkedButtons(Node, false);
}

void TADCMan::CurrentNodeChanged(TKolvexTreeNode* Node)
{
    ShowNodeInPages(Node);
}

void TADCMan::ShowNodeInPages(TKolvexTreeNode* Node)
{
    DocTreeViewChange(Node);
}

// ---- Leaving, storing and closing

bool TADCMan::CanLeaveDocument()
{
    // The description comes first: if it can't be stored, the document stays current and its
    // external editing isn't asked about.
    if (!StoreDescription(true))
        return false;
    const bool agreed = CheckOLEEditing();
    // The record of the externally edited file is dropped only with consent. After a refusal it
    // stays, so the next attempt to leave can check the same file again.
    if (agreed) {
        OLEADCObject = nullptr;
        OLEFileName.clear();
        OLEFileAge = QDateTime();
        OLEFileSize = -1;
        OLEFileHash.clear();
    }
    return agreed;
}

void TADCMan::StoreTreeChanges()
{
    using namespace Meth_ADCManager_impl;
    if (!TheDatabase || ADCColl.empty())
        return;
    // Two results: written means that a folder tree went to the database, changed also covers
    // documents that were only renamed.
    bool written = false;
    bool changed = false;
    {
        TKActionScope action(kMsgCaption, qint32(ADCColl.size()) + 1);
        for (const auto& target : ADCColl) {
            KolvexInteraction().SetActionResInc(kMsgSave);
            // Both flags are copied, as they are cleared below and still needed for the
            // notifications.
            const bool tree = target->DocTreeChange;
            const bool names = target->DocNameChange;
            if (tree) {
                TheDatabase->DOCUMENTS_HandleStructure(target->NewDocTree ? tecmd_insert : tecmd_update, *target);
                // Cleared right after this target's own write. If the second of three changed
                // targets fails, a retry skips the first and goes on with the second.
                target->DocTreeChange = false;
                written = true;
            }
            target->DocNameChange = false;
            // The database node hears of each changed target separately, while the graphics window
            // gets one notice for all of them at the end.
            if ((tree || names) && TheDataBaseNode)
                TheDataBaseNode->ADCGeneralChange(*target);
            changed = changed || tree || names;
        }
    }
    if (written)
        ObjDataChanged();
    // Only a graphics window that is already running is told; none is opened for this.
    if (changed)
        if (auto* graphics = RunningMethodWindow<IKolvexGraphicsWindow>(CWT_GrfMain))
            graphics->ADCDataChanged(TheDatabase);
}

void TADCMan::QueueSelectEntry()
{
    const TADCTreeEntry* entry = NodeEntry(DocTreeView->Selected());
    IKolvexMainWindow* main = KolvexMainWindow();
    TKolvexMethodHandler* handler = main ? main->GetMethodHandler() : nullptr;
    // Placed at the front of the queue. With a link target's node selected there is no entry, and
    // nothing is queued.
    if (entry && handler)
        handler->StartupMethods.prepend(TK3_StartupMethod{kmc_SelectDocumentEntry, qintptr(entry->EntryID)});
}

bool TADCMan::CanDestroyMethod()
{
    using namespace Meth_ADCManager_impl;
    // Settles the open description and document before the folder trees are written; a refusal
    // keeps the window open with nothing stored.
    if (!CanLeaveDocument())
        return false;
    // A failed store keeps the window open: the user's folder changes are lost only when the
    // user discards them.
    for (;;) {
        try {
            StoreTreeChanges();
            break;
        } catch (...) {
            HandleCurrentException(this);
            // Retry stores again what is still flagged, Ignore closes without it, and any other
            // answer keeps the window open.
            const TModalResult answer =
                MsgBoxResAsk(kMsgStoreFailed, kMsgCaption, {mbRetry, mbIgnore, mbCancel}, mbRetry, mtWarning);
            if (answer == mrRetry)
                continue;
            if (answer == mrIgnore)
                break;
            return false;
        }
    }
    // The tree still has its selection here, as BeforeDestruction clears it later.
    QueueSelectEntry();
    return true;
}

void TADCMan::CallHelp()
{
    const TKolvexTreeNode* node = DocTreeView->Selected();
    const TADCTreeEntry* entry = NodeEntry(node);
    // The general topic, kept for link targets, the root folder and an empty selection. A
    // subfolder gives 2015; a document gives 2020 on the preview page, 2021 on the data page and
    // 2019 on the first.
    qint32 topic = 1984;
    if (entry && entry->IsFolder() && entry->ParentID != 0)
        topic = 2015;
    else if (entry && entry->IsDocument())
        topic = PreviewPage->currentWidget() == TabPreview ? 2020 : PreviewPage->currentWidget() == TabData ? 2021 : 2019;
    ShowHelpTopic(topic);
}
