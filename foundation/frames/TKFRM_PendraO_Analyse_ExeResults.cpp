/*
 * Shows the entries of a results collection as a tree with the analysis types on top and the
 * results below, and lets the user add and delete entries. A result node carries its entry as its
 * object and a type node gets none, which is how the button state and the deletion tell them
 * apart. Adding and deleting both end by rebuilding the tree, refreshing the buttons and reporting
 * the change.
 */
#include "foundation/frames/TKFRM_PendraO_Analyse_ExeResults.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "foundation/TK_PendraO_Analyse_ExeResult.h"
#include "foundation/TK_PendraO_Analyse_ExeResults.h"
#include "foundation/TK_Pendra_Analyse.h"
#include "foundation/TK_Pendra_Analyses.h"
#include "foundation/TK_Pendra_Config.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtWidgets/QHeaderView>

#include <QtCore/QHash>

using namespace Qt::StringLiterals;

namespace TKFRM_PendraO_Analyse_ExeResults_impl {
namespace {
constexpr quint16 kChange = 296;
constexpr int kImageType = 265;
constexpr int kImageResult = 97;
} // namespace
} // namespace TKFRM_PendraO_Analyse_ExeResults_impl

TKFRM_PendraO_Analyse_ExeResults::TKFRM_PendraO_Analyse_ExeResults(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(420, 220);
    SetAlignClient(true);
    BTAdd = new TKolvexSpeedButton(FramePanel());
    BTAdd->setObjectName(u"BTAdd"_s);
    BTAdd->KolvexSetup(5, 4, 0, 0, 4197, 0, [this](QObject*) { AddClick(); });
    BTDelete = new TKolvexSpeedButton(FramePanel());
    BTDelete->setObjectName(u"BTDelete"_s);
    BTDelete->KolvexSetup(31, 4, 0, 0, 4200, 1, [this](QObject*) { DeleteClick(); });
    auto* panel = new TKolvexPanel(FramePanel());
    panel->setObjectName(u"PNResultList"_s);
    panel->setGeometry(0, 30, 420, 190);
    ResultList = new TKolvexCxTreeList(panel);
    ResultList->setObjectName(u"ResultList"_s);
    ResultList->AlignMargins(panel, 5, 10, 5, 10);
    ResultList->SimpleView();
    ResultList->AddColumn(5281, -1);
    ResultList->header()->setSectionResizeMode(QHeaderView::Stretch);
    // Several nodes can be selected at once, type nodes among them, so the code that reads the
    // selection has to sort those out.
    ResultList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(ResultList, &QTreeWidget::itemSelectionChanged, this, [this] { RefreshButtons(); });
}

TKClass_PendraO_Analyse_ExeResults* TKFRM_PendraO_Analyse_ExeResults::Results() const
{
    return PropertyObjectAs<TKClass_PendraO_Analyse_ExeResults>();
}

void TKFRM_PendraO_Analyse_ExeResults::SetupEdits()
{
    TKFrameSetup setup(this);
    BuildTree();
    RefreshButtons();
}

void TKFRM_PendraO_Analyse_ExeResults::BuildTree()
{
    using namespace TKFRM_PendraO_Analyse_ExeResults_impl;
    // Cleared before the null test, so that a frame without a collection shows an empty tree and
    // no nodes of an earlier one.
    ResultList->clear();
    const TKClass_PendraO_Analyse_ExeResults* results = Results();
    if (!results)
        return;
    const TKClass_Pendra_Config* config = PendraGlobalConfig();
    const TKClass_Pendra_Analyses* analyses = config ? config->Pendra_Analyses() : nullptr;
    QHash<const TKClass_Pendra_Analyse*, TKolvexCxTreeListNode*> typeNodes;
    const TKolvexCxTreeListUpdate update(*ResultList);
    for (qsizetype i = 0; i < results->Count(); ++i) {
        TKClass_PendraO_Analyse_ExeResult* entry = results->Result(i);
        if (!entry)
            continue;
        // The type stays null when it is not found or there is no configuration. The entry is then
        // listed at the top level and not dropped.
        const TKClass_Pendra_Analyse* type = analyses ? analyses->FindAnalyse(entry->ResultAnalysisTypeGUID()) : nullptr;
        TKolvexCxTreeListNode* parent = nullptr;
        if (type) {
            // The hash gives null for a type not met before, and its node is made at that moment.
            // Entries of types A, B, A therefore give two type nodes, A with two results and B
            // with one, in order of first appearance.
            parent = typeNodes.value(type);
            if (!parent) {
                parent = ResultList->AddItem();
                parent->SetText(0, type->Name());
                parent->SetImageIndex(kImageType);
                typeNodes.insert(type, parent);
            }
        }
        TKolvexCxTreeListNode* node = nullptr;
        if (parent) {
            node = new TKolvexCxTreeListNode;
            parent->addChild(node);
        } else {
            node = ResultList->AddItem();
        }
        node->SetText(0, entry->ResultAnalysisName());
        node->SetImageIndex(kImageResult);
        // The node keeps a plain pointer to the entry, so the tree has to be rebuilt whenever
        // entries are removed.
        node->SetObject(entry);
    }
    ResultList->expandAll();
}

// Add needs edit mode, an enabled frame and a bound collection. Delete also needs a selected
// result; a selection of type nodes alone leaves it disabled.
void TKFRM_PendraO_Analyse_ExeResults::RefreshButtons()
{
    const bool enabled = FEditMode && ShowEnabled() && Results();
    BTAdd->setEnabled(enabled);
    bool resultSelected = false;
    for (QTreeWidgetItem* item : ResultList->selectedItems()) {
        auto* node = static_cast<TKolvexCxTreeListNode*>(item);
        if (dynamic_cast<TKClass_PendraO_Analyse_ExeResult*>(node->Object()))
            resultSelected = true;
    }
    BTDelete->setEnabled(enabled && resultSelected);
}

void TKFRM_PendraO_Analyse_ExeResults::SetFrameEditMode(bool EditMode)
{
    TK3PropertyFrame::SetFrameEditMode(EditMode);
    // Kept in a field because RefreshButtons also runs on each change of selection, when no mode
    // is passed in.
    FEditMode = EditMode;
    RefreshButtons();
}

void TKFRM_PendraO_Analyse_ExeResults::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample nodes get no entry object, so selecting them does not enable Delete.
    ResultList->clear();
    TKolvexCxTreeListNode* type = ResultList->AddItem();
    type->SetText(0, u"Bearing capacity"_s);
    type->SetImageIndex(TKFRM_PendraO_Analyse_ExeResults_impl::kImageType);
    auto* node = new TKolvexCxTreeListNode;
    type->addChild(node);
    node->SetText(0, u"Run 1 - Spudcan 1 - Ground model 1"_s);
    node->SetImageIndex(TKFRM_PendraO_Analyse_ExeResults_impl::kImageResult);
    ResultList->expandAll();
}

void TKFRM_PendraO_Analyse_ExeResults::AddClick()
{
    TKClass_PendraO_Analyse_ExeResults* results = Results();
    // This method is public and can be called without a click, so it tests the button state, which
    // already holds the conditions of RefreshButtons.
    if (!results || !BTAdd->isEnabled())
        return;
    // The dialog gets the lower left corner of the button in screen coordinates. If it returns
    // false, the tree stays as it is and no change is reported.
    if (!results->DoUserDlgNewCollectionItems(BTAdd->mapToGlobal(QPoint(0, BTAdd->height()))))
        return;
    BuildTree();
    RefreshButtons();
    PropertyChange(TKFRM_PendraO_Analyse_ExeResults_impl::kChange);
}

void TKFRM_PendraO_Analyse_ExeResults::DeleteClick()
{
    TKClass_PendraO_Analyse_ExeResults* results = Results();
    if (!results || !BTDelete->isEnabled())
        return;
    // The GUIDs are gathered before anything is deleted, while the entries behind the nodes still
    // exist. A selected type node adds nothing, and the results below it go only if they are
    // selected themselves.
    QStringList guids;
    for (QTreeWidgetItem* item : ResultList->selectedItems()) {
        auto* node = static_cast<TKolvexCxTreeListNode*>(item);
        if (const auto* entry = dynamic_cast<TKClass_PendraO_Analyse_ExeResult*>(node->Object()))
            guids.append(entry->ResultAnalysisGUID());
    }
    if (guids.isEmpty())
        return;
    if (KolvexInteraction().Ask(GetResMessage(1717) + u'?', MessageText(1732), TMsgDlgButtons{mbYes, mbNo}, mbNo,
                                mtConfirmation) != mrYes)
        return;
    for (const QString& guid : guids)
        results->DeleteResult(guid);
    // Called once after the whole batch, not for each entry; the tree is rebuilt after that.
    results->AfterUserDeleteCollectionItem();
    BuildTree();
    RefreshButtons();
    PropertyChange(TKFRM_PendraO_Analyse_ExeResults_impl::kChange);
}
