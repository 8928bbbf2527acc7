/*
 * Adds a copy of the node's selection to the same query without asking, stores the definition and
 * moves the tree to the copy.
 */
#include "lab/frames/Func_DBSelectionDuplicate.h"

#include "manager/nodes/TKOMDB_MesPoints.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_PreSelection.h"
#include "queries/object/TK_PreSelections.h"

using namespace Qt::StringLiterals;

TDuplicateSelection::TDuplicateSelection(QWidget* Owner)
    : TFuncDBSelectionBase(Owner)
{
    setObjectName(u"DuplicateSelection"_s);
}

bool TDuplicateSelection::LoadObjToMethod()
{
    return LoadSelectionNode(true);
}

void TDuplicateSelection::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    // This check also covers FQuery and FQueryNode, since LoadSelectionNode sets FSelection only
    // after both.
    if (!FSelection)
        return;
    auto* added = static_cast<TKClass_PreSelection*>(FQuery->GetQuerySelections()->AddClassCopyToCollection(FSelection));
    UpdateDefinition();
    if (TKOM_Elementar* node = FQueryNode->AddValQueryNode(added))
        node->TreeViewUI_SelectNode();
}
