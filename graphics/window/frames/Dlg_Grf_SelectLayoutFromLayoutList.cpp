#include "graphics/window/frames/Dlg_Grf_SelectLayoutFromLayoutList.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/window/TK_QVLayouts.h"
#include "graphics/window/frames/Kl_GraphicPaintBox.h"
#include "graphics/window/frames/QV_ThumbView.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexServices.h"
#include "ui/frames/TKE_TreeViewHandlers.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStackedLayout>
#include <QtWidgets/QVBoxLayout>

namespace Dlg_Grf_SelectLayoutFromLayoutList_impl {
namespace {
constexpr quint16 kMsgCaption = 1423;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
constexpr quint16 kMsgHelp = 2684;
constexpr qint32 kHelpTopic = 1907;
} // namespace
} // namespace Dlg_Grf_SelectLayoutFromLayoutList_impl

TDlg_Grf_SelectLayoutFromLayoutList::TDlg_Grf_SelectLayoutFromLayoutList(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("Dlg_Grf_SelectLayoutFromLayoutList"));
    FQVLayouts = TK_Kolvex::CreateRoot<TKClass_QVLayouts>();
    FTreeHandler = std::make_unique<TKE_ComCtrlTreeViewHandler>();
    LBLayoutList = new QLabel(this);
    LBLayoutList->setObjectName(QStringLiteral("LBLayoutList"));
    LLTV = new TKolvexTreeView(this);
    LLTV->setObjectName(QStringLiteral("LLTV"));
    LLTV->setHeaderHidden(true);
    LLTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RightPanel = new TKolvexPanel(this);
    RightPanel->setObjectName(QStringLiteral("RightPanel"));
    ThumbView = new TQV_ThumbView(RightPanel);
    ThumbView->setObjectName(QStringLiteral("ThumbView"));
    ThumbView->SetThumbSize(ThumbSize);
    PreviewBox = new TKL_GraphicPaintBox(RightPanel);
    PreviewBox->setObjectName(QStringLiteral("PreviewBox"));
    ButtonOK = new TKolvexButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel = new TKolvexButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonHelp = new TKolvexButton(this);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
}

TDlg_Grf_SelectLayoutFromLayoutList::~TDlg_Grf_SelectLayoutFromLayoutList()
{
    // The views let go of the overview's objects before the overview is freed.
    PreviewBox->SetKolvexGraphic(nullptr);
    ThumbView->SetQVObject(nullptr);
    ThumbView->ReleaseLayouts();
    LLTV->blockSignals(true);
    LLTV->clear();
    if (FRoot)
        FRoot->TreeViewUI_ClearConnection();
    if (LayoutList && FActivated)
        LayoutList->PAllQVLayoutsFolder = FListAllFolder;
    FQVLayouts.reset();
}

void TDlg_Grf_SelectLayoutFromLayoutList::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    auto* column = new QVBoxLayout(this);
    column->addWidget(LBLayoutList);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(LLTV);
    splitter->addWidget(RightPanel);
    splitter->setStretchFactor(1, 1);
    column->addWidget(splitter, 1);
    // The thumbnails and the preview both fill the right panel; at most one shows.
    auto* stack = new QStackedLayout(RightPanel);
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(ThumbView);
    stack->addWidget(PreviewBox);
    ThumbView->hide();
    PreviewBox->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonHelp);
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    column->addLayout(buttons);
    ButtonOK->setDefault(true);
    ButtonOK->setAutoDefault(false);
    ButtonCancel->setAutoDefault(false);
    ButtonHelp->setAutoDefault(false);
    ButtonOK->setEnabled(false);
    FTreeHandler->SetTreeView(LLTV);
    connect(ButtonOK, &QPushButton::clicked, this, &TDlg_Grf_SelectLayoutFromLayoutList::ConfirmSelection);
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    connect(LLTV, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        auto* node = current && current->type() == TKolvexTreeNode::NodeType ? static_cast<TKolvexTreeNode*>(current)
                                                                               : nullptr;
        NodeSelected(node ? ObjectAs<TK_Kolvex>(node->Object()) : nullptr);
    });
    connect(LLTV, &QTreeWidget::itemDoubleClicked, this, [this] { ConfirmSelection(); });
    connect(PreviewBox, &TKL_GraphicPaintBox::DoubleClicked, this, [this] { ConfirmSelection(); });
    connect(ThumbView, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { ThumbDoubleClicked(ThumbView->ItemObject(index.row())); });
    resize(760, 520);
    SetControlResources();
}

void TDlg_Grf_SelectLayoutFromLayoutList::SetControlResources()
{
    using namespace Dlg_Grf_SelectLayoutFromLayoutList_impl;
    setWindowTitle(MessageText(kMsgCaption));
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonCancel->setText(MessageText(kMsgCancel));
    ButtonHelp->setText(MessageText(kMsgHelp));
}

void TDlg_Grf_SelectLayoutFromLayoutList::CallHelp()
{
    ShowHelpTopic(Dlg_Grf_SelectLayoutFromLayoutList_impl::kHelpTopic);
}

TKClass_QVLayoutsConfig* TDlg_Grf_SelectLayoutFromLayoutList::QVLayoutsConfig() const
{
    return FQVLayouts->Config();
}

void TDlg_Grf_SelectLayoutFromLayoutList::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    if (!FActivated)
        Activate();
}

void TDlg_Grf_SelectLayoutFromLayoutList::Activate()
{
    if (FActivated)
        return;
    FActivated = true;
    if (!LayoutList)
        return;
    LBLayoutList->setText(LayoutList->UserClassName());
    TKClass_QVLayoutsConfig* settings = QVLayoutsConfig();
    settings->REGRestore(CRG_SingleLL);
    FListAllFolder = LayoutList->PAllQVLayoutsFolder;
    FRoot = FQVLayouts->AddLayoutListFolder(LayoutList, settings);
    if (!FRoot)
        return;
    FRoot->SetTreeViewUI_Handler(FTreeHandler.get());
    FRoot->TreeViewUI_AddRootClassTree();
    FRoot->TreeViewUI_ExpandNode(false);
    TK_Kolvex* selected = settings->LastLayoutObject ? static_cast<TK_Kolvex*>(settings->LastLayoutObject) : FRoot;
    if (TKolvexTreeNode* node = NodeOf(selected))
        LLTV->SetSelected(node);
    else if (TKolvexTreeNode* root = NodeOf(FRoot))
        LLTV->SetSelected(root);
}

TKolvexTreeNode* TDlg_Grf_SelectLayoutFromLayoutList::NodeOf(const TK_Kolvex* Object) const
{
    if (!Object)
        return nullptr;
    for (TKolvexTreeNode* node : LLTV->AllNodes()) {
        if (node->Object() == Object)
            return node;
    }
    return nullptr;
}

TKClass_QVLayout* TDlg_Grf_SelectLayoutFromLayoutList::SelectedLayout() const
{
    const TKolvexTreeNode* node = LLTV->Selected();
    return node ? ObjectAs<TKClass_QVLayout>(node->Object()) : nullptr;
}

void TDlg_Grf_SelectLayoutFromLayoutList::NodeSelected(TK_Kolvex* Object)
{
    ButtonOK->setEnabled(false);
    if (auto* layout = ObjectAs<TKClass_QVLayout>(Object)) {
        TKClass_Graphic* graphic = ObjectAs<TKClass_Graphic>(layout->PLLGraphic);
        if (!graphic)
            graphic = layout->GGraphic.get();
        ThumbView->hide();
        ThumbView->SetQVObject(nullptr);
        PreviewBox->SetKolvexGraphic(graphic);
        PreviewBox->show();
        ButtonOK->setEnabled(true);
        return;
    }
    PreviewBox->hide();
    PreviewBox->SetKolvexGraphic(nullptr);
    if (Object) {
        ThumbView->SetQVObject(Object);
        ThumbView->show();
    } else {
        ThumbView->hide();
        ThumbView->SetQVObject(nullptr);
    }
}

void TDlg_Grf_SelectLayoutFromLayoutList::ConfirmSelection()
{
    TKClass_QVLayout* layout = SelectedLayout();
    if (!layout)
        return;
    TKClass_QVLayoutsConfig* settings = QVLayoutsConfig();
    settings->MerkeLastLayout(layout);
    settings->REGSave(CRG_SingleLL);
    LListID = qint32(layout->LayoutListID);
    ReportIdx = -1;
    TK_Kolvex* objects = layout->ParentKolvex;
    auto* folder = ObjectAs<TKClass_QVLayoutFolder>(objects ? objects->ParentKolvex : nullptr);
    if (folder && folder->LayoutFolderType == qvlft_report && LayoutList)
        ReportIdx = qint32(LayoutList->Reports()->GetReportIdxByName(folder->FolderName()));
    SetModalResult(mrOk);
}

void TDlg_Grf_SelectLayoutFromLayoutList::ThumbDoubleClicked(TK_Kolvex* Object)
{
    TKolvexTreeNode* node = NodeOf(Object);
    if (!node)
        return;
    LLTV->SetSelected(node);
    if (ObjectAs<TKClass_QVLayout>(Object))
        ConfirmSelection();
}

bool ShowLayoutSelectionDialog(TKClass_LayoutList* LayoutList, qint32& LListID, qint32& ReportIdx, const QPoint& Pos)
{
    if (!LayoutList)
        return false;
    std::unique_ptr<TDlg_Grf_SelectLayoutFromLayoutList, void (*)(TDlg_Grf_SelectLayoutFromLayoutList*)> dialog(
        TKolvexSubForm::Create<TDlg_Grf_SelectLayoutFromLayoutList>(),
        [](TDlg_Grf_SelectLayoutFromLayoutList* form) { form->Free(); });
    dialog->LayoutList = LayoutList;
    dialog->LListID = LListID;
    dialog->ReportIdx = ReportIdx;
    dialog->MoveToPosition(Pos, ewpt_TopLeft);
    if (dialog->ShowModal() != mrOk)
        return false;
    LListID = dialog->LListID;
    ReportIdx = dialog->ReportIdx;
    return true;
}
