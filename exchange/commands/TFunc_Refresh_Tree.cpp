/*
 * Refreshes tree nodes and opens or closes databases. Opening goes through ExpandNodeFromCode,
 * which the project commands use as well, so that loading the children is what opens the database.
 * Each form stores its node in LoadObjToMethod and acts on it in ExecuteModalOK, where a null node
 * is skipped.
 */
#include "exchange/commands/TFunc_Refresh_Tree.h"

#include "manager/nodes/TKOMDB_Database.h"
#include "ui/forms/KolvexServices.h"

void ExpandNodeFromCode(TKOM_Elementar& Node)
{
    // Starts as false, so a node whose event does not grant the expansion stays collapsed. The
    // event has to run before the tree expands, because it loads the children.
    bool allowed = false;
    Node.ExpandingEvent(allowed);
    if (allowed)
        Node.TreeViewUI_ExpandNode(false);
}

TFunc_Refresh_Tree::TFunc_Refresh_Tree(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("Func_Refresh_Tree"));
}

bool TFunc_Refresh_Tree::LoadObjToMethod()
{
    FNode = ObjectAs<TKOM_Elementar>(KOMClass());
    return FNode != nullptr;
}

void TFunc_Refresh_Tree::ExecuteModalOK(bool& TreeFocus)
{
    if (FNode)
        FNode->Refresh(true, false);
    TreeFocus = true;
}

TFunc_OpenDatabase::TFunc_OpenDatabase(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("Func_OpenDatabase"));
}

bool TFunc_OpenDatabase::LoadObjToMethod()
{
    FNode = ObjectAs<TKOMDB_Database>(KOMClass());
    return FNode != nullptr;
}

void TFunc_OpenDatabase::ExecuteModalOK(bool& TreeFocus)
{
    // An exception from loading the database passes through here to the caller, and TreeFocus then
    // keeps its old value.
    if (FNode)
        ExpandNodeFromCode(*FNode);
    TreeFocus = true;
}

TFunc_CloseDataBase::TFunc_CloseDataBase(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("Func_CloseDataBase"));
}

bool TFunc_CloseDataBase::LoadObjToMethod()
{
    FNode = ObjectAs<TKOMDB_Database>(KOMClass());
    return FNode != nullptr;
}

void TFunc_CloseDataBase::ExecuteModalOK(bool& TreeFocus)
{
    if (FNode)
        FNode->Close();
    // Also when a document window kept the database open: the measurement editor lets go of
    // what it shows of the database.
    SendMainWindowCommand(kmc_ReleaseMeasurementEditor, 0);
    TreeFocus = true;
}
