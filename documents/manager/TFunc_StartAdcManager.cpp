/*
 * Opens the document manager for a node in two steps: LoadObjToMethod finds the owner node and the
 * entry to select, and ExecuteModalOK selects that owner and posts the command to the main window.
 */
#include "documents/manager/TFunc_StartAdcManager.h"

#include "documents/TADCDocumentTree.h"
#include "manager/nodes/TKOMDB_Documents.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QCoreApplication>

bool TFunc_StartAdcManager::LoadObjToMethod()
{
    DocumentsOwnerNode = nullptr;
    EntryID = 1;
    TK_Kolvex* node = KOMClass();
    auto* documents = ObjectAs<TKOMDB_Documents>(node);
    auto* element = ObjectAs<TKOMDB_DocumentElement>(node);
    if (!documents && !element)
        return false;
    // The node is not null here, because one of the two casts above succeeded.
    DocumentsOwnerNode = KOMGetDocumentsOwnerNode(*static_cast<TKOM_Elementar*>(node));
    if (!DocumentsOwnerNode)
        return false;
    if (element) {
        if (!element->ADCTreeEntry)
            return false;
        EntryID = qint32(element->ADCTreeEntry->EntryID);
    }
    return true;
}

void TFunc_StartAdcManager::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = false;
    if (!DocumentsOwnerNode)
        return;
    DocumentsOwnerNode->TreeViewUI_SelectNode();
    // Pending events run between selecting the owner and posting the command.
    QCoreApplication::processEvents();
    PostMainWindowCommand(kmc_StartDocumentManager, EntryID);
}
