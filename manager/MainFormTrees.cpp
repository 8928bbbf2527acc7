// The object manager's trees and method list: the method list of the selected node, starting a
// method, the tree and page events, and the graphics starts of the tool buttons.

#include "manager/MainForm.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/KolvexInteraction.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMainWindowServices.h"
#include "ui/forms/KolvexMethodWindows.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QToolTip>

namespace MainFormTrees_impl {
namespace {

// The item data of the method list and the context menu: the entry's position in the list.
constexpr int kMethodIndexRole = Qt::UserRole + 1;

// Message shown when a graphic file is to open and no graphics window is registered.
constexpr quint16 kMsgGraphicsNotAvailable = 10417;

TKOM_Elementar* nodeOf(const QTreeWidgetItem* item)
{
    const auto* node = dynamic_cast<const TKolvexTreeNode*>(item);
    return node ? dynamic_cast<TKOM_Elementar*>(node->Object()) : nullptr;
}

QIcon methodIcon(TKolvexImageListKind kind, qint32 index)
{
    TKolvexImageList* images = GlobalImageList(kind);
    return images && index >= 0 && index < images->Count() ? images->Icon(index) : QIcon();
}

} // namespace
} // namespace MainFormTrees_impl

// ---------------------------------------------------------------------------------------------
// The trees' events

void TKolvexOM::ConnectTree(TKolvexTreeView* Tree)
{
    connect(Tree, &QTreeWidget::currentItemChanged, this,
            [this, Tree](QTreeWidgetItem* current, QTreeWidgetItem*) {
                QPersistentModelIndex& last = Tree == DB_TreeView ? FCurrentDB : FCurrentSY;
                if (FRevertingChange)
                    return;
                // A vetoed change selects the node before it again.
                if (!KOM_TreeViewOnChanging(Tree)) {
                    FRevertingChange = true;
                    Tree->setCurrentIndex(last);
                    FRevertingChange = false;
                    FMethods->KOMRightMouseClick = false;
                    return;
                }
                last = current ? QPersistentModelIndex(Tree->currentIndex()) : QPersistentModelIndex();
                try {
                    KOM_TreeViewOnChange(Tree);
                } catch (...) {
                    HandleCurrentException(Tree);
                }
            });
    connect(Tree, &QTreeWidget::itemExpanded, this, [this, Tree](QTreeWidgetItem* item) {
        bool allowed = true;
        try {
            KOM_TreeViewOnExpanding(Tree, item, allowed);
        } catch (...) {
            item->setExpanded(false);
            HandleCurrentException(Tree);
            return;
        }
        if (!allowed)
            item->setExpanded(false);
    });
    connect(Tree, &QTreeWidget::itemDoubleClicked, this, [this, Tree](QTreeWidgetItem*, int) {
        try {
            KOM_TreeViewOnDblClick(Tree);
        } catch (...) {
            HandleCurrentException(Tree);
        }
    });
    Tree->viewport()->setMouseTracking(true);
    Tree->viewport()->installEventFilter(this);
}

bool TKolvexOM::KOM_TreeViewOnChanging(TKolvexTreeView* Tree)
{
    Q_UNUSED(Tree);
    return FMethods->CheckAllowChange(true, true);
}

void TKolvexOM::KOM_TreeViewOnChange(TKolvexTreeView* Tree)
{
    TKolvexMethods& methods = *FMethods;
    const bool rightClick = methods.KOMRightMouseClick;
    methods.KOMRightMouseClick = false;
    if (methods.KOMInNodeChange)
        return;
    methods.KOMInNodeChange = true;
    try {
        KOM_ShowMethods();
        methods.TreeViewChange(KOM_GetSelectedNode(Tree == DB_TreeView));
    } catch (...) {
        methods.KOMInNodeChange = false;
        methods.TreeViewChangeException();
        throw;
    }
    methods.KOMInNodeChange = false;
    if (rightClick) {
        if (QMenu* popup = Tree == DB_TreeView ? DB_TreePopup : SY_TreePopup)
            popup->popup(methods.KOMRightMousePos);
    }
}

void TKolvexOM::KOM_TreeViewOnDblClick(TKolvexTreeView* Tree)
{
    if (TKOM_Elementar* node = MainFormTrees_impl::nodeOf(Tree->currentItem()))
        node->TreeViewUI_HandleOnDblClick();
}

void TKolvexOM::KOM_TreeViewOnExpanding(TKolvexTreeView* Tree, QTreeWidgetItem* Item, bool& AllowExpansion)
{
    Q_UNUSED(Tree);
    TKOM_Elementar* node = MainFormTrees_impl::nodeOf(Item);
    if (!node) {
        AllowExpansion = true;
        return;
    }
    AllowExpansion = false;
    node->TreeViewUI_HandleExpandingEvent(AllowExpansion);
    if (!AllowExpansion)
        return;
    // The expanded node's methods (the plug-ins that start on expanding come from them), then
    // the list of the selected node again.
    FMethods->MethodList.Clear();
    node->GetMethodList();
    node->GetPluginMethodList();
    TKOwned<TKClass_IDList> plugins = TK_Kolvex::CreateRoot<TKClass_IDList>();
    FMethods->GetAutoStartPlugins(*plugins);
    for (qsizetype i = 0; i < plugins->Count(); ++i) {
        TK3_MethodReferenz* reference = FMethods->MethodReferenzes.Item(qsizetype(plugins->GetID(i)));
        if (!reference || !reference->MethodPlugin)
            continue;
        reference->MethodPlugin->ExpandingNode = node;
        PostMainWindowCommand(kmc_ExecutePlugin, plugins->GetID(i));
    }
    KOM_ShowMethods();
}

void TKolvexOM::KOM_TreeViewOnMouseDown(TKolvexTreeView* Tree, Qt::MouseButton Button, const QPoint& Pos)
{
    if (Button != Qt::RightButton)
        return;
    QTreeWidgetItem* item = Tree->itemAt(Pos);
    if (!item)
        return;
    const QPoint global = Tree->viewport()->mapToGlobal(Pos);
    QMenu* popup = Tree == DB_TreeView ? DB_TreePopup : SY_TreePopup;
    if (item == Tree->currentItem()) {
        if (popup && !popup->isEmpty())
            popup->popup(global);
        return;
    }
    if (!FMethods->CheckAllowChange(true, true))
        return;
    FMethods->KOMRightMousePos = global;
    FMethods->KOMRightMouseClick = true;
    Tree->setCurrentItem(item);
    FMethods->KOMRightMouseClick = false;
}

void TKolvexOM::KOM_TreeViewOnMouseMove(TKolvexTreeView* Tree, const QPoint& Pos)
{
    auto* item = dynamic_cast<TKolvexTreeNode*>(Tree->itemAt(Pos));
    if (item == Tree->LastHintNode)
        return;
    Tree->LastHintNode = item;
    QToolTip::hideText();
    TKOM_Elementar* node = MainFormTrees_impl::nodeOf(item);
    Tree->setToolTip(node ? node->GetHint() : QString());
}

bool TKolvexOM::KOM_MainPageChanging(int NewIndex)
{
    Q_UNUSED(NewIndex);
    return FMethods->CheckAllowChange(true, true);
}

void TKolvexOM::KOM_MainPageChange()
{
    if (TKolvexTreeView* tree = KOM_ActiveTree())
        KOM_TreeViewOnChange(tree);
}

// ---------------------------------------------------------------------------------------------
// The method list

TKolvexTreeView* TKolvexOM::KOM_ActiveTree() const
{
    return MainPageControl->currentIndex() == 1 ? SY_TreeView : DB_TreeView;
}

QMenu* TKolvexOM::KOM_ActiveTreePopup() const
{
    return MainPageControl->currentIndex() == 1 ? SY_TreePopup : DB_TreePopup;
}

void TKolvexOM::KOM_ShowMethods()
{
    using namespace MainFormTrees_impl;
    if (!FMethods)
        return;
    TK3_MethodList& list = FMethods->MethodList;
    list.Clear();
    auto* node = dynamic_cast<TKOM_Elementar*>(KOM_GetSelectedNode());
    if (node) {
        node->GetMethodList();
        node->GetPluginMethodList();
    }
    // The list view: the visible icon methods.
    MethodListView->clear();
    for (qsizetype i = 0; i < list.Count(); ++i) {
        const TK3_Method* method = list.Item(i);
        if (method->MethodCallType != MCT_Icon || !method->MethodKOMVisible)
            continue;
        auto* item = new QListWidgetItem(methodIcon(kil_MethodImages, method->MethodImage), method->MethodName,
                                         MethodListView);
        item->setData(kMethodIndexRole, qint32(i));
    }
    // The context menu: the pop-up entries, a separator, the icon entries.
    if (QMenu* popup = KOM_ActiveTreePopup()) {
        popup->clear();
        const auto addEntries = [this, popup, &list](TMethodCallType type) {
            for (qsizetype i = 0; i < list.Count(); ++i) {
                const TK3_Method* method = list.Item(i);
                if (method->MethodCallType != type || !method->MethodKOMVisible)
                    continue;
                qint32 image = method->PopupImage;
                if (image == -1) {
                    const TK3_MethodReferenz* reference = FMethods->FindMethodReferenz(method->MethodIdent);
                    image = reference ? reference->PopupImage : -1;
                }
                QString caption = method->MethodName;
                caption.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
                QAction* action = popup->addAction(methodIcon(kil_PropertyImages, image), caption);
                action->setObjectName(QStringLiteral("Popup") + QString::number(i));
                action->setData(qint32(i));
                connect(action, &QAction::triggered, this, [this, action] { KOM_MethodPopupClick(action); });
            }
        };
        addEntries(MCT_Popup);
        if (!popup->isEmpty())
            popup->addSeparator()->setObjectName(QStringLiteral("Popup999"));
        addEntries(MCT_Icon);
    }
    // The graphics buttons follow the node.
    const bool graphics = !node || !node->IsHiddenMethod(CWT_GrfMain);
    TB_Graph->setVisible(graphics);
    TB_QV->setVisible(graphics);
}

void TKolvexOM::KOM_MethodListDblClick(QListWidgetItem* Item)
{
    if (!Item)
        return;
    const qsizetype index = Item->data(MainFormTrees_impl::kMethodIndexRole).toInt();
    TK3_MethodList& list = FMethods->MethodList;
    if (index < 0 || index >= list.Count())
        return;
    const TK3_Method* method = list.Item(index);
    const QRect rect = MethodListView->visualItemRect(Item);
    const QPoint pos = MethodListView->viewport()->mapToGlobal(rect.bottomRight());
    KOM_StartMethod(method->MethodIdent, method->GlobalMethodIndex, method->MethodParams.get(), {}, this,
                    ewpt_TopLeft, pos);
}

void TKolvexOM::KOM_MethodPopupClick(QAction* Item)
{
    if (!Item || KolvexInteraction().ActionRunning() || !KOM_GetSelectedNode())
        return;
    const qsizetype index = Item->data().toInt();
    TK3_MethodList& list = FMethods->MethodList;
    if (index < 0 || index >= list.Count())
        return;
    const TK3_Method* method = list.Item(index);
    KOM_StartMethod(method->MethodIdent, method->GlobalMethodIndex, method->MethodParams.get(), {}, this,
                    ewpt_TopLeft, KOM_GetSelMethodPos());
}

// ---------------------------------------------------------------------------------------------
// Starting methods

bool TKolvexOM::KOM_StartMethod(TMethodIdent AType, qint32 AGlbIndex, TKBaseObject* MethodParams,
                                const TK3OnCreateProc& OnCreate, QObject* Sender, TEW_PosType APosType,
                                const QPoint& APos)
{
    Q_UNUSED(Sender);
    if (!FHandler)
        return false;
    // 1. Methods that change what the others show ask first.
    if (MethodNeedsChangeCheck(AType) && !FMethods->CheckAllowChange(false, true))
        return false;
    // 2. The node of the method's tree.
    bool started = false;
    // A plug-in is known by its global index only.
    const TK3_MethodReferenz* reference = AGlbIndex >= 0 ? FMethods->MethodReferenzes.Item(AGlbIndex) : nullptr;
    if (!reference || reference->MethodIdent != AType)
        reference = FMethods->FindMethodReferenz(AType);
    if (reference) {
        const bool databasePage = MainPageControl->currentIndex() == 0;
        const bool databaseTree =
            reference->MethodTree == MTT_DB || (reference->MethodTree == MTT_Both && databasePage);
        started = FHandler->ShowKolvexMethod(AType, AGlbIndex, MethodParams, OnCreate,
                                             KOM_GetSelectedNode(databaseTree), APosType, APos) != nullptr;
    }
    // 3. The method list follows.
    KOM_ShowMethods();
    return started;
}

QPoint TKolvexOM::KOM_GetSelMethodPos() const
{
    const TKolvexTreeView* tree = KOM_ActiveTree();
    if (!tree)
        return GetCenterPos();
    if (const QTreeWidgetItem* item = tree->currentItem()) {
        const QRect rect = tree->visualItemRect(item);
        return tree->viewport()->mapToGlobal(rect.bottomLeft() + QPoint(20, 2));
    }
    return tree->mapToGlobal(tree->rect().center());
}

QPoint TKolvexOM::KOM_GetSelNodePos() const
{
    const TKolvexTreeView* tree = KOM_ActiveTree();
    if (!tree)
        return GetCenterPos();
    if (const QTreeWidgetItem* item = tree->currentItem())
        return tree->viewport()->mapToGlobal(tree->visualItemRect(item).topLeft());
    return tree->mapToGlobal(QPoint(0, 0));
}

TK_Kolvex* TKolvexOM::KOM_GetSelectedNode() const
{
    return KOM_GetSelectedNode(MainPageControl->currentIndex() == 0);
}

TK_Kolvex* TKolvexOM::KOM_GetSelectedNode(bool DatabaseTree) const
{
    const TKolvexTreeView* tree = DatabaseTree ? DB_TreeView : SY_TreeView;
    const auto* node = tree ? dynamic_cast<const TKolvexTreeNode*>(tree->currentItem()) : nullptr;
    return node ? dynamic_cast<TK_Kolvex*>(node->Object()) : nullptr;
}

void TKolvexOM::KOM_SetFocus()
{
    if (!KOMPaneOpen())
        return;
    if (TKolvexTreeView* tree = KOM_ActiveTree())
        tree->setFocus();
}

void TKolvexOM::KOM_ExpandDataBases()
{
    if (QTreeWidgetItem* root = DB_TreeView ? DB_TreeView->topLevelItem(0) : nullptr)
        root->setExpanded(true);
}

void TKolvexOM::KOM_ExpandSystem()
{
    if (QTreeWidgetItem* root = SY_TreeView ? SY_TreeView->topLevelItem(0) : nullptr)
        root->setExpanded(true);
}

// ---------------------------------------------------------------------------------------------
// Graphics

void TKolvexOM::StartGraphics(bool QuickView)
{
    KOM_ExpandDataBases();
    const bool databasePage = MainPageControl->currentIndex() == 0;
    if (!databasePage)
        MainPageControl->setCurrentIndex(0);
    KOM_StartMethod(
        CWT_GrfMain, -1, nullptr,
        [QuickView](TKolvexMethodForm* form) {
            if (auto* graphics = dynamic_cast<IKolvexGraphicsWindow*>(form); graphics && !QuickView)
                graphics->SetStartWithQV(false);
        },
        this, ewpt_Ignore, KOM_GetSelMethodPos());
    if (auto* graphics = RunningMethodWindow<IKolvexGraphicsWindow>(CWT_GrfMain)) {
        if (QuickView)
            graphics->QuickView_On();
        else
            graphics->QuickView_Off();
    }
}

void TKolvexOM::TB_GraphClick()
{
    StartGraphics(false);
}

void TKolvexOM::TB_QVClick()
{
    StartGraphics(true);
}

IKolvexGraphicsWindow* TKolvexOM::KOM_LoadGraphicFile()
{
    using namespace MainFormTrees_impl;
    // A project-database file given to the program opens as a database.
    const QString suffix = QFileInfo(COMMethodParams).suffix().toUpper();
    if (!COMMethodParams.isEmpty() &&
        QStringList({QStringLiteral("MDB"), QStringLiteral("ACCDB"), QStringLiteral("SDF"),
                     QStringLiteral("SQLITE"), QStringLiteral("SQLITE3"), QStringLiteral("DB")})
            .contains(suffix)) {
        KOM_CheckDragDropFromExplorer({COMMethodParams});
        return nullptr;
    }
    KOM_ExpandDataBases();
    if (auto* graphics = RunningMethodWindow<IKolvexGraphicsWindow>(CWT_GrfMain)) {
        graphics->QuickView_DetailViewNeeded();
        graphics->LoadFile(COMMethodParams);
        return graphics;
    }
    if (!FHandler->CanStart(CWT_GrfMain)) {
        MsgBoxFmtResOK(kMsgGraphicsNotAvailable, {QDir::toNativeSeparators(COMMethodParams)}, 2355, mtInformation);
        return nullptr;
    }
    const QString file = COMMethodParams;
    KOM_StartMethod(
        CWT_GrfMain, -1, nullptr,
        [file](TKolvexMethodForm* form) {
            if (auto* graphics = dynamic_cast<IKolvexGraphicsWindow*>(form)) {
                graphics->SetStartWithQV(false);
                graphics->SetLoadOnStartFile(file);
            }
        },
        this, ewpt_Ignore, KOM_GetSelMethodPos());
    return RunningMethodWindow<IKolvexGraphicsWindow>(CWT_GrfMain);
}
