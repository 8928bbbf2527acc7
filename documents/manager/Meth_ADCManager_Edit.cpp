// The document manager's editing of the folder tree: new documents.
#include "documents/manager/Meth_ADCManager.h"

#include "core/collections/TStringList.h"
#include "documents/TADCDocumentTree.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjects.h"
#include "documents/manager/TDlgAddADC.h"

void TADCMan::BTNewDocClick()
{
    TKolvexTreeNode* folder = DocTreeView->Selected();
    TADCTreeEntry* folderEntry = NodeEntry(folder);
    TADCObjects* target = LinkTargetOfNode(folder);
    if (!folderEntry || !folderEntry->IsFolder() || !target || !TheDatabase)
        return;
    TStringList ids;
    if (ShowAddDocumentDialog(TheDatabase, target, false, nullptr, &ids) < 0)
        return;
    TKolvexTreeNode* last = nullptr;
    for (qsizetype i = 0; i < ids.Count(); ++i) {
        TADCObject* document = target->FindADCObjectByID(ids.Strings(i).toInt());
        if (!document)
            continue;
        TADCTreeEntry* entry = target->AddDocumentTreeEntry(folderEntry, document);
        TKolvexTreeNode* node = DocTreeView->AddChild(folder, document->ADC_NAME);
        node->SetData(entry);
        node->SetImageIndex(document->GetTreeViewImageIndex());
        last = node;
    }
    MarkTreeChanged(*target);
    if (last)
        DocTreeView->SetSelected(last);
    DocTreeView->setFocus();
}
