/*
 * Creates or edits a selection of a measurement query, and gives the selection commands their
 * common base. LoadSelectionNode resolves the node to its definition, query and selection;
 * ExecuteModalOK then lets the user edit a detached copy, writes it into the query and stores the
 * definition with UpdateDefinition. Whether FSelection is set decides between editing and
 * creating, so loading has to come first.
 */
#include "lab/frames/Func_DBCreateEditSelection.h"

#include "core/messages/KolvexMessages.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_TC.h"
#include "manager/nodes/TKOMDB_MesPoints.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_PreSelection.h"
#include "queries/object/TK_PreSelections.h"
#include "ui/frames/TKolvexClassEditPanel.h"

using namespace Qt::StringLiterals;

namespace Func_DBCreateEditSelection_impl {
namespace {

constexpr quint16 kMsgNewSelection = 7252;
constexpr quint16 kMsgEditSelection = 7261;
constexpr qint32 kPrjDefUpdate = 2;

} // namespace
} // namespace Func_DBCreateEditSelection_impl

TKClass_PreSelection* FindNodeSelection(const TKOMDB_MesSelection& Node, const TKClass_KQQuery& Query)
{
    const TKClass_PreSelections* selections = Query.GetQuerySelections();
    for (qsizetype i = 0; selections && Node.PreSelection && i < selections->Count(); ++i) {
        TKClass_PreSelection* selection = selections->PreSelection(i);
        // The node refers to its selection through the interface, so the pointer is converted
        // before comparing. Identity counts: an equal copy does not match.
        if (selection && static_cast<const IKolvexPreSelection*>(selection) == Node.PreSelection)
            return selection;
    }
    return nullptr;
}

TFuncDBSelectionBase::TFuncDBSelectionBase(QWidget* Owner)
    : TKolvexMethodForm(Owner)
{
}

bool TFuncDBSelectionBase::LoadSelectionNode(bool NeedSelection)
{
    // Cleared first, so that a failed load leaves no pointers from an earlier node. On false, some
    // members may already be set again; they are complete only after true.
    FQueryNode = nullptr;
    FQuery = nullptr;
    FSelection = nullptr;
    FNode = ObjectAs<TKOM_Elementar>(KOMClass());
    if (!FNode)
        return false;
    auto* selectionNode = ObjectAs<TKOMDB_MesSelection>(FNode);
    // The kind of node has to match the request: a query node is refused when a selection is
    // needed, a selection node when it is not.
    if (NeedSelection != (selectionNode != nullptr))
        return false;
    FQueryNode = selectionNode ? selectionNode->GetMesQueryNode() : ObjectAs<TKOMDB_MesQuery>(FNode);
    if (!FQueryNode || !FNode->GetObjectPrjDefInfo(FDatabase, FPrjDef, FPrjDefs, FPrjDefsPool))
        return false;
    FQuery = dynamic_cast<TKClass_KQQuery*>(FQueryNode->ObjectQueryNeeded());
    if (!FQuery || !FQuery->GetQuerySelections())
        return false;
    if (selectionNode) {
        // FSelection is set last, so a non-null FSelection implies a query node, a query and its
        // selections.
        FSelection = FindNodeSelection(*selectionNode, *FQuery);
        return FSelection != nullptr;
    }
    return true;
}

void TFuncDBSelectionBase::UpdateDefinition()
{
    // Handed over through a local, so FPrjDef keeps its value even if the call changes its
    // argument.
    TPJO_PrjDefObj* definition = FPrjDef;
    FDatabase->PRJDEF_HandleData(Func_DBCreateEditSelection_impl::kPrjDefUpdate, FPrjDefsPool, definition, FPrjDefs);
}

TFuncDBCreateEditSelection::TFuncDBCreateEditSelection(QWidget* Owner)
    : TFuncDBSelectionBase(Owner)
{
    setObjectName(u"FuncDBCreateEditSelection"_s);
}

bool TFuncDBCreateEditSelection::LoadObjToMethod()
{
    // The query node creates, the selection node edits.
    return LoadSelectionNode(ObjectAs<TKOMDB_MesSelection>(KOMClass()) != nullptr);
}

void TFuncDBCreateEditSelection::ExecuteModalOK(bool& TreeFocus)
{
    using namespace Func_DBCreateEditSelection_impl;
    TreeFocus = true;
    if (!FQuery)
        return;
    // The dialog works on this copy, so cancelling leaves the query's own selection untouched.
    TKOwned<TKClass_PreSelection> work = TK_Kolvex::CreateRoot<TKClass_PreSelection>();
    QString caption;
    if (FSelection) {
        work->AssignClass(FSelection);
        caption = GetResMessage(kMsgEditSelection);
    } else {
        caption = GetResMessage(kMsgNewSelection);
        work->SetSelectionName(caption);
    }
    work->ParentKolvex = FNode;
    const bool confirmed = EditPropertiesDialog(work.get(), caption, nullptr, GetLeftTopPos(), ewpt_TopLeft,
                                                trpop_EffectDesign, -1, -1, -1);
    // The copy belongs under the node only while the dialog runs and is detached on both outcomes.
    work->ParentKolvex = nullptr;
    if (!confirmed)
        return;
    if (FSelection) {
        FSelection->AssignClass(work.get());
        UpdateDefinition();
        FNode->TreeViewUI_RefreshNodeName();
        return;
    }
    // The collection takes a copy of its own, and the new tree node must refer to that one, not to
    // the working object, which ends with this method.
    auto* added = static_cast<TKClass_PreSelection*>(FQuery->GetQuerySelections()->AddClassCopyToCollection(work.get()));
    UpdateDefinition();
    if (TKOM_Elementar* node = FQueryNode->AddValQueryNode(added))
        node->TreeViewUI_SelectNode();
}
