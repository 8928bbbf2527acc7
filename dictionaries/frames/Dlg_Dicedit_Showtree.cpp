/*
 * Displays a dictionary's class tree in two columns and lets permitted users edit it.
 * DictionaryTreeDialog sets the dictionary and shows the form; the first show event builds the
 * tree, and each accepted edit builds it again. BuildTree generates a temporary tree from the
 * dictionary, copies it into the view, has DecorateTree style the nodes and then decides whether
 * editing is allowed. DicChanged carries the outcome back to the caller.
 */
#include "dictionaries/frames/Dlg_Dicedit_Showtree.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/KolvexInteraction.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryTree.h"
#include "dictionaries/TK_DictionaryTreeNode.h"
#include "ui/frames/TKolvexClassEditPanel.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace Dlg_Dicedit_Showtree_impl {
namespace {

constexpr quint16 kMsgTreeStructure = 2802;

// The static_cast is valid only while the view stores its data as TKBaseObject pointers. The
// dynamic_cast then gives null for an object of another kind, as does a node without data, so
// callers must test the result.
const TKClass_DictionaryTreeNode* DictionaryNodeOf(const TKolvexCxTreeListNode* node)
{
    // The display tree carries each dictionary tree node as its base object.
    return node && node->Data()
               ? dynamic_cast<const TKClass_DictionaryTreeNode*>(static_cast<TKBaseObject*>(node->Data()))
               : nullptr;
}

}   // namespace
}   // namespace Dlg_Dicedit_Showtree_impl

TShowDicTree::TShowDicTree(QWidget* owner) : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("ShowDicTree"));
    TVPanel = new QWidget(this);
    TVPanel->setObjectName(QStringLiteral("TVPanel"));
    DictionaryView = new TKolvexCxTreeList(TVPanel);
    DictionaryView->setObjectName(QStringLiteral("DictionaryView"));
    DictionaryView->SetImages(nullptr);
    DictionaryView->SimpleView();
    DictionaryView->AddColumn(1778, 50);
    DictionaryView->AddColumn(1798, 50);
    // Both columns share the full width of the view and follow it when the window is resized.
    DictionaryView->header()->setSectionResizeMode(QHeaderView::Stretch);
    auto* panelLayout = new QVBoxLayout(TVPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(DictionaryView);

    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    BTEdit = new QPushButton(this);
    BTEdit->setObjectName(QStringLiteral("BTEdit"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TVPanel, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BTEdit);
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    layout->addLayout(buttons);
    resize(420, 480);

    connect(ButtonOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(BTEdit, &QPushButton::clicked, this, [this] { BTEditClick(); });
    SetControlResources();
}

void TShowDicTree::SetControlResources()
{
    setWindowTitle(GetResMessage(Dlg_Dicedit_Showtree_impl::kMsgTreeStructure));
    ButtonOK->setText(GetResMessage(2730));
    BTEdit->setText(GetResMessageDots(5851));
}

void TShowDicTree::showEvent(QShowEvent* event)
{
    // The tree is built here and not in the constructor because Dictionary is assigned only after
    // the form has been created.
    TKolvexDlgForm::showEvent(event);
    if (!FirstActivate)
        return;
    // Cleared before building, so a further show event during BuildTree cannot start a second
    // build.
    FirstActivate = false;
    BuildTree();
}

void TShowDicTree::BuildTree()
{
    // Emptied first in every case: a rebuild starts afresh, and without a dictionary the view
    // stays empty.
    DictionaryView->clear();
    if (Dictionary) {
        const TKActionScope action(Dlg_Dicedit_Showtree_impl::kMsgTreeStructure, 0, kdaOpt_AllowCancel);
        // Needed only to fill the view; its owner releases it at the end of this block.
        TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
        Dictionary->TREE_GenTree(tree.get(), QString());
        DictionaryView->BuildFromKolvexTree(tree.get(), ktbo_NameDescriptor);
        // Comes after the view is filled, because it walks the nodes just made; a rebuild creates
        // new ones without any styling.
        DecorateTree();
    }
    const TKClass_KolvexConfig* config = ProgramConfig();
    const bool systemEdit = config && config->ConfigSystem() && config->ConfigSystem()->SystemEdit();
    // Two permissions must agree: system editing in the configuration and code changes in the
    // dictionary. A missing configuration or dictionary disables the button.
    BTEdit->setEnabled(systemEdit && Dictionary && Dictionary->Description()->AllowCodeChange());
}

void TShowDicTree::DecorateTree()
{
    // The code column in bold; class nodes in navy (the selection keeps its own colours).
    for (TKolvexCxTreeListNode* node : DictionaryView->AllNodes()) {
        // This is a copy, so the bold type takes effect only when it is set on the node again.
        // Starting from the node's own font keeps its family and size.
        QFont font = node->font(0);
        font.setBold(true);
        node->setFont(0, font);
        const TKClass_DictionaryTreeNode* data = Dlg_Dicedit_Showtree_impl::DictionaryNodeOf(node);
        // Nodes without dictionary data get the bold code too, but keep the normal colour.
        if (data && data->IsClassNode()) {
            node->setForeground(0, QColor(0x00, 0x00, 0x80));
            node->setForeground(1, QColor(0x00, 0x00, 0x80));
        }
    }
}

void TShowDicTree::BTEditClick()
{
    // The method is public and can be called without a click, so it checks the button's state
    // itself.
    if (!Dictionary || !BTEdit->isEnabled())
        return;
    TKClass_DictionaryTreeNode* root = Dictionary->DictionaryTree()->RootNode();
    // The centre in screen coordinates: with a client area of 420 by 480 at (100, 100) it is (309,
    // 339), as QRect::center() gives (209, 239).
    const QPoint center = mapToGlobal(rect().center());
    if (!EditPropertiesDialog(root, Dictionary->Description()->DisplayName(), nullptr, center, ewpt_Center, {}, 700,
                              620, 350))
        return;
    BuildTree();
    // Not reset by a later cancelled edit, so one accepted edit is enough to report a change.
    DicChanged = true;
}

void DictionaryTreeDialog(TKClass_Dictionary* Dictionary, bool ShowEdit, bool& Changed, const QPoint& Point,
                          QWidget* parent)
{
    auto* dialog = TKolvexSubForm::Create<TShowDicTree>(parent);
    dialog->Dictionary = Dictionary;
    // Only the visibility is set here; whether a visible button can be used is decided in
    // BuildTree.
    dialog->BTEdit->setVisible(ShowEdit);
    dialog->MoveToPosition(Point, ewpt_TopLeft);
    dialog->ShowModal();
    // Written on every call, with false when nothing was edited. The modal result is not
    // consulted, since an accepted edit stands however the window is closed. It must be read
    // before Free.
    Changed = dialog->DicChanged;
    dialog->Free();
}
