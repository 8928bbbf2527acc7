// The document manager's editing of the folder trees: new and replaced documents, new folders,
// renaming, deleting, moving by drag and drop, and the registration and alias buttons. Every
// change of a document stores its target's tree at once, in one transaction with the document
// write where the write is made here.
#include "documents/manager/Meth_ADCManager.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_ObjectType.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/project/PJ_TC.h"
#include "documents/TADCAliasNames.h"
#include "documents/TADCDocumentTree.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjects.h"
#include "documents/frames/TADCObjectsTreeView.h"
#include "documents/manager/TDLG_ADC_EditAliasNames.h"
#include "documents/manager/TDlgAddADC.h"
#include "documents/manager/TDlgAddADCReg.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtWidgets/QTreeWidget>

using namespace Qt::StringLiterals;

namespace Meth_ADCManager_Edit_impl {
namespace {

// Changes a link target's folder tree together with its nodes in the view and its data in the
// database. The editing actions start from the selected or dragged node, find its TADCTreeEntry
// and the TADCObjects it belongs to, and return without effect when one is missing. Deletions and
// moves between link targets write inside a TWriteTransaction, while creating or renaming a folder
// only sets the target's change mark, which a successful store clears. Nodes hold plain pointers
// to entries and must not be followed once the entry is gone.
constexpr quint16 kMsgCaption = 2843;
constexpr quint16 kMsgNewFolder = 2897;
constexpr quint16 kMsgUntitled = 1042;
constexpr quint16 kMsgDelete = 1086;
constexpr quint16 kMsgConfirmation = 1732;
constexpr quint16 kMsgMove = 2967;
constexpr quint16 kMsgSave = 2274;
constexpr int kFolderImage = 129;

// The rows of the drag data: this process, the source ("tree" or "list"), the link target's keys
// and the entry id.
QByteArray dragPayload(const QString& Origin, const TADCObjects& Target, const TADCTreeEntry& Entry)
{
    // There are five rows even when a key is empty, because join and split keep empty rows:
    // process 4711, source "tree", keys "P1" and "", entry 12 give "4711", "tree", "P1", "", "12".
    // DragSourceOf relies on this count and order.
    const QStringList rows{QString::number(QCoreApplication::applicationPid()), Origin, Target.PRJID, Target.INVID,
                           QString::number(Entry.EntryID)};
    return rows.join(u'\n').toUtf8();
}

// A write transaction of the project database, rolled back unless committed.
class TWriteTransaction {
public:
    explicit TWriteTransaction(TPJO_Database& Database)
        : FConnection(Database.ADOConnection())
    {
        // Without a connection the guard does nothing, and the writes run outside a transaction.
        if (FConnection)
            FConnection->BeginTransaction(true);
    }
    ~TWriteTransaction()
    {
        if (FConnection && !FDone)
            FConnection->Rollback();
    }
    TWriteTransaction(const TWriteTransaction&) = delete;
    TWriteTransaction& operator=(const TWriteTransaction&) = delete;
    void Commit()
    {
        if (FConnection && !FDone)
            FConnection->Commit();
        // Set only once Commit has returned: when Commit throws, the flag stays false and the
        // destructor rolls back.
        FDone = true;
    }

private:
    TKDO_ADOConnection* FConnection;
    bool FDone = false;
};

// Entries taken out of a tree for the time of a write and put back afterwards, so that the tree
// stored with the write lacks them while the memory keeps them when the write fails.
class TEntriesAside {
public:
    TEntriesAside(TADCDocumentTree& Tree, const std::vector<TADCTreeEntry*>& Entries)
        : FTree(Tree)
    {
        // Remove hands over the ownership, so the entries live on here and pointers to them stay
        // valid. An entry the tree does not hold gives null and is skipped.
        for (TADCTreeEntry* entry : Entries)
            if (std::unique_ptr<TADCTreeEntry> own = FTree.TreeEntries.Remove(entry))
                FTaken.push_back(std::move(own));
    }
    ~TEntriesAside()
    {
        // Runs after success and during an exception alike, so a caller that really deletes an
        // entry has to do it after this object has ended.
        for (auto& entry : FTaken)
            FTree.TreeEntries.Insert(std::move(entry));
    }
    TEntriesAside(const TEntriesAside&) = delete;
    TEntriesAside& operator=(const TEntriesAside&) = delete;

private:
    TADCDocumentTree& FTree;
    std::vector<std::unique_ptr<TADCTreeEntry>> FTaken;
};

} // namespace
} // namespace Meth_ADCManager_Edit_impl

// Set by EntryDragData and tested by DragSourceOf; drag data without this format counts as
// foreign.
const QString TADCMan::EntryMimeType = u"application/x-kolvex-adcentry"_s;

// ---- Storing with a write

void TADCMan::WriteTargetTree(TADCObjects& Target)
{
    // The flag chooses between insert and update. Its value is kept because a failed call may
    // already have changed it, and the next attempt must then insert again.
    const bool wasNew = Target.NewDocTree;
    try {
        TheDatabase->DOCUMENTS_HandleStructure(Target.NewDocTree ? tecmd_insert : tecmd_update, Target);
    } catch (...) {
        // A rolled-back insert leaves no row.
        Target.NewDocTree = wasNew;
        // Passed on because the callers decide what a failed write means: roll everything back, or
        // keep what was written before it.
        throw;
    }
}

bool TADCMan::StoreTargetTree(TADCObjects& Target)
{
    if (!TheDatabase)
        return false;
    try {
        WriteTargetTree(Target);
        // The mark goes only after the write succeeded, and before SetRootImageIndex, so that the
        // root's image is set with the tree already counted as stored.
        Target.DocTreeChange = false;
        SetRootImageIndex(Target);
        return true;
    } catch (...) {
        // The tree stays marked: closing the manager stores it.
        HandleCurrentException(this);
        return false;
    }
}

// ---- New and replaced documents

void TADCMan::BTNewDocClick()
{
    TKolvexTreeNode* folder = DocTreeView->Selected();
    // Only a folder can receive documents. The node of a link target carries no entry and
    // therefore ends here too.
    TADCTreeEntry* folderEntry = NodeEntry(folder);
    TADCObjects* target = LinkTargetOfNode(folder);
    if (!folderEntry || !folderEntry->IsFolder() || !target || !TheDatabase)
        return;
    // The dialog fills the list with the ids of the stored documents as texts; a negative result
    // means there is nothing to add.
    TStringList ids;
    if (ShowAddDocumentDialog(TheDatabase, target, false, nullptr, &ids) < 0)
        return;
    TKolvexTreeNode* last = nullptr;
    for (qsizetype i = 0; i < ids.Count(); ++i) {
        // An id the target does not know is skipped. With "7" and "9" in the list and both known,
        // two nodes are added and that of document 9 ends up selected.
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
    // The result is not needed: after a failure the new nodes stay, and the tree stays marked for
    // a later store.
    if (last)
        StoreTargetTree(*target);
    if (last)
        DocTreeView->SetSelected(last);
    DocTreeView->setFocus();
}

void TADCMan::BTExchangeClick()
{
    // Pending description edits belong to the document about to be replaced, so they are settled
    // before the dialog opens.
    if (!CanLeaveDocument())
        return;
    TKolvexTreeNode* node = DocTreeView->Selected();
    TADCTreeEntry* entry = NodeEntry(node);
    TADCObjects* target = LinkTargetOfNode(node);
    if (!entry || !entry->IsDocument() || !entry->PToADCObject || !target || !TheDatabase)
        return;
    TADCObject* old = entry->PToADCObject;
    const qint32 newID = ShowAddDocumentDialog(TheDatabase, target, true, old, nullptr);
    if (newID < 0)
        return;
    TADCObject* document = target->FindADCObjectByID(newID);
    if (!document)
        return;
    // The editor was built on the old document's record and has to be gone before that document
    // leaves the target.
    FreeDescriptionEditor();
    target->Extract(old);
    // The same entry object is used again, so its parent and sort id survive; only the document
    // pointer and the name derived from the document's id change.
    entry->PToADCObject = document;
    entry->SetNameFromID(document->ADC_ID);
    MarkTreeChanged(*target);
    StoreTargetTree(*target);
    node->SetText(document->ADC_NAME);
    node->SetImageIndex(document->GetTreeViewImageIndex());
    DocTreeView->SetSelected(node);
    DocTreeView->setFocus();
    // The node was the selected one before, so the pages are refreshed by a direct call instead of
    // relying on a change of selection.
    DocTreeViewChange(node);
    ShowDocumentInfo(true);
}

// ---- Folders and renaming

void TADCMan::BTNewFolderClick()
{
    using namespace Meth_ADCManager_Edit_impl;
    TKolvexTreeNode* parent = DocTreeView->Selected();
    TADCTreeEntry* parentEntry = NodeEntry(parent);
    TADCObjects* target = LinkTargetOfNode(parent);
    if (!parentEntry || !parentEntry->IsFolder() || !target || !target->DocumentTree)
        return;
    const QString name = GetResMessage(kMsgNewFolder);
    TKolvexTreeNode* node = DocTreeView->AddChild(parent, name);
    TADCTreeEntry* entry = target->DocumentTree->AddFolder(parentEntry, name);
    MarkTreeChanged(*target);
    // The entry must be on the node before the node is selected, because methods that run for a
    // selection find the entry through the node's data.
    node->SetData(entry);
    node->SetImageIndex(kFolderImage);
    parent->setExpanded(true);
    DocTreeView->SetSelected(node);
    DocTreeView->setFocus();
    // The folder already exists under the default name, so a refused or abandoned rename leaves it
    // with that name. Nothing is stored here: the mark set above carries the folder to the next
    // store.
    StartRenaming(node);
}

bool TADCMan::DocTreeViewEditing(const TKolvexTreeNode* Node) const
{
    bool inUse = false;
    const TADCTreeEntry* entry = NodeEntry(Node);
    if (!entry || NodeReadOnly(Node, inUse))
        return false;
    return entry->IsDocument() || !FolderStructureFixed(Node);
}

bool TADCMan::StartRenaming(TKolvexTreeNode* Node)
{
    if (!Node || !DocTreeViewEditing(Node))
        return false;
    // Changing the flags reports the item changed: the rename is marked afterwards.
    Node->setFlags(Node->flags() | Qt::ItemIsEditable);
    FRenamedNode = Node;
    DocTreeView->editItem(Node, 0);
    return true;
}

void TADCMan::RenameEnded(QTreeWidgetItem* Item)
{
    if (!FRenamedNode || Item != FRenamedNode)
        return;
    TKolvexTreeNode* node = FRenamedNode;
    // Cleared before the node is touched again, so that another change report for the same node
    // ends at the test above instead of coming back in here.
    FRenamedNode = nullptr;
    {
        const QSignalBlocker block(DocTreeView);
        node->setFlags(node->flags() & ~Qt::ItemIsEditable);
    }
    DocTreeViewEdited(node, node->Text());
}

void TADCMan::DocTreeViewEdited(TKolvexTreeNode* Node, QString Text)
{
    using namespace Meth_ADCManager_Edit_impl;
    TADCTreeEntry* entry = NodeEntry(Node);
    TADCObjects* target = LinkTargetOfNode(Node);
    if (!entry || !target)
        return;
    // Only spaces at the end go: "Plan  " becomes "Plan", " Plan" stays as it is, and a text of
    // three spaces becomes empty and gets the bracketed placeholder.
    while (!Text.isEmpty() && Text.back() == u' ')
        Text.chop(1);
    if (Text.isEmpty())
        Text = u'[' + GetResMessage(kMsgUntitled) + u']';
    // Setting the text would report the item as changed. The block lasts to the end of the method
    // and so also covers putting the old name back after a failed write.
    const QSignalBlocker block(DocTreeView);
    Node->SetText(Text);
    // A folder's name is kept in its tree entry, so the tree has to be marked. A document's name
    // is kept with the document and is written by itself, which leaves the tree unmarked.
    if (entry->IsFolder()) {
        if (Text == entry->EntryName)
            return;
        entry->EntryName = Text;
        MarkTreeChanged(*target);
        return;
    }
    TADCObject* document = entry->PToADCObject;
    if (!document || !TheDatabase)
        return;
    if (Text == document->ADC_NAME)
        return;
    // Only the name is written: size, file and data stay as stored.
    const QString oldName = document->ADC_NAME;
    // The new name is put into the object first, because the object is what the rename call
    // receives. On failure object and caption both go back, so that they keep matching the
    // database.
    document->ADC_NAME = Text;
    try {
        TheDatabase->DOCUMENTS_RenameDocument(*document);
        target->DocNameChange = true;
    } catch (...) {
        document->ADC_NAME = oldName;
        Node->SetText(oldName);
        HandleCurrentException(this);
    }
}

// ---- Deleting

bool TADCMan::FolderDocumentsFree(const TADCObjects& Target, const TADCTreeEntry* Folder) const
{
    // Without a tree or a folder there are no documents to protect, which counts as free.
    if (!Target.DocumentTree || !Folder)
        return true;
    std::vector<TADCTreeEntry*> documents;
    Target.DocumentTree->GetChildADCObjects(Folder, ADCTreeEntryTypeBit(AdcTet_Document), documents);
    // The first read-only document decides; a folder without documents is free.
    for (const TADCTreeEntry* document : documents) {
        bool inUse = false;
        if (EntryReadOnly(document, inUse))
            return false;
    }
    return true;
}

void TADCMan::BTDelClick()
{
    using namespace Meth_ADCManager_Edit_impl;
    TKolvexTreeNode* node = DocTreeView->Selected();
    // A node without a parent is not deleted: the parent is needed to take over the selection
    // afterwards.
    TKolvexTreeNode* parent = node ? node->Parent() : nullptr;
    TADCTreeEntry* entry = NodeEntry(node);
    TADCObjects* target = LinkTargetOfNode(node);
    if (!parent || !entry || !target || !target->DocumentTree || !TheDatabase)
        return;
    if (entry->IsDocument())
        DeleteDocumentNode(*target, node, *entry);
    else if (entry->IsFolder())
        DeleteFolderNode(*target, node, *entry);
}

void TADCMan::DeleteDocumentNode(TADCObjects& Target, TKolvexTreeNode* Node, TADCTreeEntry& Entry)
{
    using namespace Meth_ADCManager_Edit_impl;
    TADCObject* document = Entry.PToADCObject;
    if (!document)
        return;
    bool inUse = false;
    if (EntryReadOnly(&Entry, inUse) && inUse) {
        MsgBoxOK(FormatMessagePattern(GetResMessage(2905), {document->ADC_NAME, GetResMessage(2315)}),
                 GetResMessage(kMsgDelete), mtInformation);
        return;
    }
    if (KolvexInteraction().Ask(FormatMessagePattern(GetResMessage(2874), {document->ADC_NAME}),
                                GetResMessage(kMsgConfirmation), {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    // The description editor may be working on this document's record, so it is closed before the
    // document is deleted.
    FreeDescriptionEditor();
    LBMaskName->clear();
    try {
        TWriteTransaction transaction(*TheDatabase);
        {
            // The tree is written while the entry is set aside. When a write throws, the entry is
            // put back first, then the transaction rolls back, and only then does the handler run,
            // with memory and database as they were before.
            TEntriesAside aside(*Target.DocumentTree, {&Entry});
            TheDatabase->DOCUMENTS_DeleteDocument(*document);
            WriteTargetTree(Target);
        }
        transaction.Commit();
    } catch (...) {
        HandleCurrentException(this);
        return;
    }
    TKolvexTreeNode* parent = Node->Parent();
    // The deletion is committed from here on. The node lets go of its entry first, so that nothing
    // started by the following steps can reach the entry through the node.
    Node->SetData(nullptr);
    Target.DeleteADCObject(document);
    // The transaction wrote the whole tree, so changes marked earlier, such as a new folder, are
    // stored with it.
    Target.DocTreeChange = false;
    SetRootImageIndex(Target);
    // The selection moves to the parent while the node still exists; otherwise the view would
    // choose the next current node itself when this one is deleted.
    DocTreeView->SetSelected(parent);
    delete Node;
}

void TADCMan::DeleteFolderNode(TADCObjects& Target, TKolvexTreeNode* Node, TADCTreeEntry& Entry)
{
    using namespace Meth_ADCManager_Edit_impl;
    // Tested before the question, because a single protected document below the folder stops the
    // whole deletion.
    if (!FolderDocumentsFree(Target, &Entry)) {
        MsgBoxOK(GetResMessage(2965), GetResMessage(kMsgDelete), mtInformation);
        return;
    }
    std::vector<TADCTreeEntry*> documents;
    Target.DocumentTree->GetChildADCObjects(&Entry, ADCTreeEntryTypeBit(AdcTet_Document), documents);
    QString question = FormatMessagePattern(GetResMessage(2899), {Entry.EntryName});
    // With three documents below the folder, the question gets a second line that receives the
    // number 3; without documents the line is left out.
    if (!documents.empty())
        question += u'\n' + FormatMessagePattern(GetResMessage(2900), {qint32(documents.size())});
    if (KolvexInteraction().Ask(question, GetResMessage(kMsgConfirmation), {mbYes, mbNo}, mbNo, mtConfirmation) !=
        mrYes)
        return;
    // The documents and the tree without the folder in one transaction: all go, or none.
    std::vector<TADCTreeEntry*> subtree;
    // All type bits are set here, so folders below are set aside together with the documents,
    // while the first list holds documents only.
    Target.DocumentTree->GetChildADCObjects(&Entry, ~0u, subtree);
    try {
        TWriteTransaction transaction(*TheDatabase);
        {
            TEntriesAside aside(*Target.DocumentTree, subtree);
            // An entry without a document object has nothing to delete in the database; it
            // disappears with the stored tree alone.
            for (const TADCTreeEntry* document : documents)
                if (document->PToADCObject)
                    TheDatabase->DOCUMENTS_DeleteDocument(*document->PToADCObject);
            WriteTargetTree(Target);
        }
        transaction.Commit();
    } catch (...) {
        HandleCurrentException(this);
        return;
    }
    TKolvexTreeNode* parent = Node->Parent();
    Node->SetData(nullptr);
    DocTreeView->SetSelected(parent);
    // The node list is taken once for all documents. Each deleted node is also removed from it,
    // because a later pass would otherwise read a node that no longer exists.
    QList<TKolvexTreeNode*> nodes = DocTreeView->AllNodes();
    for (const TADCTreeEntry* document : documents) {
        // Fetched before the node goes and the document is deleted, since the entry is not to be
        // read after that.
        TADCObject* object = document->PToADCObject;
        for (TKolvexTreeNode* candidate : nodes)
            if (candidate->Data() == document) {
                nodes.removeOne(candidate);
                candidate->SetData(nullptr);
                delete candidate;
                break;
            }
        if (object)
            Target.DeleteADCObject(object);
    }
    // The folder's entry follows its documents. Deleting the node at the end also deletes the
    // nodes still below it, such as those of inner folders.
    Target.DocumentTree->DeleteTreeEntry(&Entry);
    Target.DocTreeChange = false;
    SetRootImageIndex(Target);
    delete Node;
}

// ---- Drag and drop

QMimeData* TADCMan::EntryDragData(const QString& Origin, const TADCTreeEntry* Entry) const
{
    // The link target's keys are part of the drag data, so an entry that belongs to no target
    // cannot be dragged.
    const TADCObjects* target = Entry ? Entry->PToADCObjects : nullptr;
    if (!target)
        return nullptr;
    // The object has no parent, so whoever receives it takes over its ownership.
    auto* data = new QMimeData;
    data->setData(EntryMimeType, Meth_ADCManager_Edit_impl::dragPayload(Origin, *target, *Entry));
    return data;
}

QWidget* TADCMan::DragSourceOf(const QMimeData* Data) const
{
    if (!Data || !Data->hasFormat(EntryMimeType))
        return nullptr;
    // The process number keeps out drags from another running instance, whose keys and entry id
    // could be the same. The rows hold no pointer; they only confirm the entry found here.
    const QStringList rows = QString::fromUtf8(Data->data(EntryMimeType)).split(u'\n');
    if (rows.size() != 5 || rows[0] != QString::number(QCoreApplication::applicationPid()))
        return nullptr;
    // The entry is looked up again: it must still be the dragged one of that source.
    const TADCTreeEntry* dragged = nullptr;
    QWidget* source = nullptr;
    if (rows[1] == u"tree"_s) {
        dragged = NodeEntry(DocTreeView->Selected());
        source = DocTreeView;
    } else if (rows[1] == u"list"_s) {
        const QTreeWidgetItem* item = LV->currentItem();
        dragged = item && item->isSelected() ? static_cast<const TADCTreeEntry*>(item->data(0, Qt::UserRole).value<void*>())
                                             : nullptr;
        source = LV;
    }
    // The entry id is compared together with both keys, because the id alone does not say which
    // link target's tree it belongs to. An unknown source name leaves no entry and ends here as
    // well.
    if (!dragged || !dragged->PToADCObjects || dragged->EntryID != rows[4].toUInt() ||
        dragged->PToADCObjects->PRJID != rows[2] || dragged->PToADCObjects->INVID != rows[3])
        return nullptr;
    return source;
}

TADCTreeEntry* TADCMan::DraggedEntry(QWidget* Source, TKolvexTreeNode** Node) const
{
    // Cleared first, so that the early returns leave the caller with null instead of an old value.
    if (Node)
        *Node = nullptr;
    if (Source == DocTreeView) {
        TKolvexTreeNode* selected = DocTreeView->Selected();
        if (Node)
            *Node = selected;
        return NodeEntry(selected);
    }
    if (Source == LV) {
        const QTreeWidgetItem* item = LV->currentItem();
        if (!item || !item->isSelected())
            return nullptr;
        auto* entry = static_cast<TADCTreeEntry*>(item->data(0, Qt::UserRole).value<void*>());
        if (!entry || !(entry->IsFolder() || entry->IsDocument()))
            return nullptr;
        // The list knows only the entry, so its node is searched for in the tree. It stays null
        // when the tree shows no such node, and DocTreeViewDragDrop then moves nothing.
        if (Node)
            for (TKolvexTreeNode* candidate : DocTreeView->AllNodes())
                if (candidate->Data() == entry)
                    *Node = candidate;
        return entry;
    }
    return nullptr;
}

bool TADCMan::CanDropEntry(QWidget* Source, const QPoint& Point)
{
    // 1. A read-only folder structure takes no drop.
    if (FolderStructureReadOnly)
        return false;
    // 2. The target node.
    auto* targetNode = static_cast<TKolvexTreeNode*>(DocTreeView->itemAt(Point));
    bool inUse = false;
    TADCTreeEntry* targetEntry = NodeEntry(targetNode);
    TADCObjects* targetTarget = LinkTargetOfNode(targetNode);
    if (!targetNode || !targetEntry || !targetTarget || NodeReadOnly(targetNode, inUse))
        return false;
    // 3. The dragged entry.
    TKolvexTreeNode* draggedNode = nullptr;
    TADCTreeEntry* dragged = DraggedEntry(Source, &draggedNode);
    if (Source == DocTreeView) {
        if (!draggedNode || !dragged || !LinkTargetOfNode(draggedNode) || NodeReadOnly(draggedNode, inUse))
            return false;
    } else if (Source == LV) {
        if (!dragged || !LinkTargetOfNode(DocTreeView->Selected()) || EntryReadOnly(dragged, inUse))
            return false;
    } else {
        return false;
    }
    // 4. Itself, a root folder, or a fixed structure.
    if (dragged == targetEntry || dragged->ParentID == 0)
        return false;
    if (Source == DocTreeView && dragged->IsFolder() && FolderStructureFixed(draggedNode))
        return false;
    // A fixed structure still takes documents into its folders, but no further folders.
    if (FolderStructureFixed(targetNode) && !dragged->IsDocument())
        return false;
    // 5. Another link target takes it.
    if (dragged->PToADCObjects != targetTarget)
        return true;
    // 6. Already the target's first child.
    if (dragged->ParentID == targetEntry->EntryID && draggedNode && targetNode->Count() > 0 &&
        targetNode->Item(0) == draggedNode)
        return false;
    // 7. Not into its own subtree.
    if (dragged->IsFolder() && targetTarget->IsParentOfChild(dragged, targetEntry))
        return false;
    // Reached only within one link target. Rules 6 and 7 compare places inside a single tree and
    // would mean nothing across two, which is why rule 5 answers before them.
    return true;
}

bool TADCMan::DocTreeViewDragOver(QWidget* Source, const QPoint& Point)
{
    return CanDropEntry(Source, Point);
}

void TADCMan::RenumberChildren(TKolvexTreeNode* Parent)
{
    // Children without an entry are passed over without using up a number, so the sort ids have no
    // gaps.
    quint32 sort = 1;
    for (int i = 0; Parent && i < Parent->Count(); ++i)
        if (auto* entry = NodeEntry(Parent->Item(i)))
            entry->SortID = sort++;
}

void TADCMan::MoveEntryInto(TKolvexTreeNode* Dragged, TKolvexTreeNode* Folder)
{
    TADCTreeEntry* entry = NodeEntry(Dragged);
    TADCTreeEntry* folder = NodeEntry(Folder);
    TADCObjects* destination = LinkTargetOfNode(Folder);
    if (!entry || !folder || !destination || !destination->DocumentTree)
        return;
    // Qt does not add an item that still has a parent, so the node leaves the old one first.
    if (TKolvexTreeNode* parent = Dragged->Parent())
        parent->removeChild(Dragged);
    Folder->addChild(Dragged);
    // Whether an item is expanded is kept by the view, so this can be set only after the node is
    // back in the tree.
    Dragged->setExpanded(true);
    // The sort id is asked for before the parent changes. In a move within one target the entry is
    // then still listed under its old folder and does not count among its new siblings.
    entry->SortID = destination->DocumentTree->GetNextSortID(folder->EntryID);
    entry->ParentID = folder->EntryID;
}

void TADCMan::MoveEntryBefore(TKolvexTreeNode* Dragged, TKolvexTreeNode* Parent, TKolvexTreeNode* Before)
{
    TADCTreeEntry* entry = NodeEntry(Dragged);
    TADCTreeEntry* parentEntry = NodeEntry(Parent);
    if (!entry || !parentEntry)
        return;
    if (TKolvexTreeNode* old = Dragged->Parent())
        old->removeChild(Dragged);
    // Looked up after the removal, because that can shift the positions. With children A, B, C and
    // A going before C, the removal leaves B, C, so C is at 1 and the result is B, A, C, numbered
    // 1, 2, 3. Taken earlier, the index would be 2 and A would land behind C.
    const int index = Before ? Parent->indexOfChild(Before) : 0;
    Parent->insertChild(index < 0 ? 0 : index, Dragged);
    Dragged->setExpanded(true);
    entry->ParentID = parentEntry->EntryID;
    RenumberChildren(Parent);
}

void TADCMan::DocTreeViewDragDrop(QWidget* Source, const QPoint& Point)
{
    using namespace Meth_ADCManager_Edit_impl;
    if (!CanDropEntry(Source, Point))
        return;
    auto* targetNode = static_cast<TKolvexTreeNode*>(DocTreeView->itemAt(Point));
    TADCTreeEntry* targetEntry = NodeEntry(targetNode);
    TADCObjects* destination = LinkTargetOfNode(targetNode);
    TKolvexTreeNode* draggedNode = nullptr;
    TADCTreeEntry* dragged = DraggedEntry(Source, &draggedNode);
    // CanDropEntry accepts an entry from the list even when the tree shows no node for it, but the
    // move below needs that node.
    if (!draggedNode || !dragged || !targetEntry || !destination)
        return;
    // Remembered before the re-link, after which the entry belongs to the destination.
    TADCObjects* source = dragged->PToADCObjects;
    // 1. A folder with protected documents stays.
    if (dragged->IsFolder() && !FolderDocumentsFree(*source, dragged)) {
        MsgBoxOK(GetResMessage(2966), GetResMessage(kMsgMove), mtInformation);
        return;
    }
    const bool otherTarget = source != destination;
    // The folder that receives the entry, and the node it goes before (none: last child).
    TKolvexTreeNode* parentNode = targetEntry->IsFolder() ? targetNode : targetNode->Parent();
    TADCTreeEntry* parentEntry = NodeEntry(parentNode);
    if (!parentEntry)
        return;
    // A drop on a document goes before that document. A drop on the entry's own folder moves it to
    // the front: C dropped on its folder with A, B, C gives C, A, B. A drop on another folder, or
    // on one of another link target, appends it as the last child.
    const bool before = !targetEntry->IsFolder() || (!otherTarget && dragged->ParentID == targetEntry->EntryID);
    TKolvexTreeNode* beforeNode = targetEntry->IsFolder() ? (targetNode->Count() > 0 ? targetNode->Item(0) : nullptr)
                                                          : targetNode;
    if (!otherTarget) {
        if (before)
            MoveEntryBefore(draggedNode, parentNode, beforeNode);
        else
            MoveEntryInto(draggedNode, parentNode);
        // Marked before the store, so that a failed write leaves the mark standing.
        MarkTreeChanged(*source);
        DocTreeView->SetSelected(draggedNode);
        DocTreeView->setFocus();
        StoreTargetTree(*source);
        return;
    }
    // 2. Another link target: confirmed, then re-linked in the database before anything moves.
    const QString from = source->TreeNode ? source->TreeNode->Text() : QString();
    const QString to = destination->TreeNode ? destination->TreeNode->Text() : QString();
    if (KolvexInteraction().Ask(FormatMessagePattern(GetResMessage(2931), {from, to}), GetResMessage(kMsgConfirmation),
                                {mbYes, mbNo}, mbYes, mtConfirmation) != mrYes)
        return;
    // Entries of all types are collected, so that a dragged folder takes everything below it along
    // to the other link target.
    std::vector<TADCTreeEntry*> entries;
    source->DocumentTree->GetChildADCObjects(dragged, ~0u, entries);
    const quint32 oldParent = dragged->ParentID;
    const quint32 oldSort = dragged->SortID;
    // The new place is set before the re-link, because the call receives the entry itself. The old
    // values are kept for the case that it fails.
    dragged->ParentID = parentEntry->EntryID;
    dragged->SortID = destination->DocumentTree->GetNextSortID(parentEntry->EntryID);
    TKActionScope action(kMsgCaption, 2);
    KolvexInteraction().SetActionResInc(kMsgSave);
    TWriteTransaction transaction(*TheDatabase);
    try {
        TheDatabase->DOCUMENTS_ChangeADCLinks(dragged, entries, *source, *destination);
    } catch (...) {
        // No node has moved yet, so restoring these two values is enough in memory. The return
        // ends the transaction object, which rolls the database back.
        dragged->ParentID = oldParent;
        dragged->SortID = oldSort;
        action.Stop();
        HandleCurrentException(this);
        return;
    }
    // 3. The documents belong to the destination now: the nodes follow.
    if (before)
        MoveEntryBefore(draggedNode, parentNode, beforeNode);
    else
        MoveEntryInto(draggedNode, parentNode);
    // Both marks are set before the writes and cleared only when both have succeeded; if either
    // write fails, both trees stay marked.
    MarkTreeChanged(*source);
    MarkTreeChanged(*destination);
    DocTreeView->SetSelected(draggedNode);
    DocTreeView->setFocus();
    // 4. Both trees with the re-link; a failed tree write keeps the re-link and leaves the trees
    // marked for closing.
    KolvexInteraction().SetActionResInc(kMsgSave);
    try {
        WriteTargetTree(*source);
        WriteTargetTree(*destination);
        source->DocTreeChange = false;
        destination->DocTreeChange = false;
    } catch (...) {
        // The nodes already stand below the destination, so a rollback here would leave the
        // database with links that no longer match the view.
        transaction.Commit();
        action.Stop();
        SetRootImageIndex(*source);
        SetRootImageIndex(*destination);
        HandleCurrentException(this);
        return;
    }
    transaction.Commit();
    SetRootImageIndex(*source);
    SetRootImageIndex(*destination);
}

// ---- Registration and aliases

void TADCMan::BTLocType1Click()
{
    ShowDocumentRegistrationDialog(TheDatabase, {});
    // Ends here when the tree is already on screen or the database still has no description types
    // of its own.
    if (!PNWork->isHidden() || DecideState() != adcms_Working)
        return;
    // The documents were not read while no description type was registered.
    FirstActivate = false;
    LoadArchive();
    if (auto* node = ObjectAs<TKOM_Elementar>(KOMClass()))
        node->RefreshDocuments();
}

void TADCMan::BTAliasClick()
{
    // Pending edits are settled first, because the selected document may be read again below.
    if (!CanLeaveDocument() || !TheDatabase)
        return;
    ShowAliasNamesDialog(TheDatabase);
    TKolvexTreeNode* node = DocTreeView->Selected();
    TADCTreeEntry* entry = NodeEntry(node);
    // Only a document linked to a file can be affected by an alias; with any other selection the
    // dialog was all there was to do.
    TADCObject* document = entry && entry->IsDocument() ? entry->PToADCObject : nullptr;
    if (!document || !document->IsLinkToFile())
        return;
    const QString real = TheDatabase->DOCUMENTS_GetADCRealFileName(document->ADC_FILE);
    // Both names are made absolute first, so that a relative and an absolute spelling of the same
    // file count as equal and cause no reload.
    if (QFileInfo(real).absoluteFilePath() == QFileInfo(document->ADC_FILE).absoluteFilePath())
        return;
    // The alias now names another place: the document is shown from there.
    document->ClearData();
    // The selection has not changed, so the refresh is called directly; it has to follow ClearData
    // so that it does not find the data from the former place.
    DocTreeViewChange(node);
}
