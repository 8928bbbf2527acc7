/*
 * Keeps a list of documents with a folder tree over them, and a cache of such lists by project id
 * and link key. The list owns the documents; a tree entry carries the document id as text in its
 * name and a plain pointer that CheckTree sets from that id. Adding a document does not file it:
 * CheckTree files documents when it builds a new tree, but on an existing one it binds entries and
 * drops those without a document. CheckTreeDocumentCount calls it first and then files the
 * documents still lacking an entry. Path lookups go from the id to its entry and on to the parent
 * folder.
 */
#include "documents/TADCObjects.h"

#include "core/model/TK_KolvexCollection.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "documents/TADCAliasNames.h"
#include "documents/TADCObject.h"
#include "core/model/TK_KolvexStream.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TADCObjects_impl {
namespace {

constexpr quint16 kMsgDocuments = 2857;

// Positions count from 0, so (text, 6, 4) reads the seventh to tenth character: "ABCDEF0012XYZ"
// gives "0012" and thus 12. A text that is too short yields an empty or shorter part; an empty or
// non-numeric part gives the caller's fallback.
qint32 numberAt(const QString& text, qsizetype from, qsizetype length, qint32 otherwise)
{
    bool ok = false;
    const qint32 value = text.mid(from, length).toInt(&ok);
    return ok ? value : otherwise;
}

// Found is set to true but not reset here, so one flag serves the whole recursion and the caller
// must start it at false. The tree must exist, because it is used without a test.
void addIds(const TADCObjects& Objects, const TADCTreeEntry& Entry, TStringList* AList, bool KGFOnly, bool& Found)
{
    if (Entry.IsDocument()) {
        // An entry not yet bound to its document is looked up by the id in its name, so the walk
        // also works before CheckTree has run.
        const TADCObject* document =
            Entry.PToADCObject ? Entry.PToADCObject : Objects.FindADCObjectByID(Entry.GetIDFromName());
        if (document && (!KGFOnly || document->IsFileType(u"KGF"_s))) {
            if (AList)
                AList->Add(QString::number(document->ADC_ID));
            Found = true;
        }
    }
    if (!Entry.IsFolder())
        return;
    TADCSortIDTreeEntries children;
    Objects.DocumentTree->GetSortedChildEntries(Entry.EntryID, children);
    for (const TADCTreeEntry* child : children) {
        // The root is nobody's child, whatever a damaged tree says of its parent.
        if (child != Objects.DocumentTree->GetRootEntry())
            addIds(Objects, *child, AList, KGFOnly, Found);
    }
}

} // namespace
} // namespace TADCObjects_impl

// The result points into Items and becomes invalid when that vector grows or is changed.
const TADCLink* TADCLinkColl::GetLink(qint32 ID) const
{
    for (const TADCLink& link : Items)
        if (link.LI_ADCID == ID)
            return &link;
    return nullptr;
}

qint32 TADCLinkInfo::LOCID() const
{
    return TADCObjects_impl::numberAt(LI_INVID, 6, 4, 0);
}

// The list is still empty here, so this yields a tree with the generated root alone. NewDocTree
// stays true, which WithoutLoadedStructure reports as no loaded structure.
TADCObjects::TADCObjects()
{
    CheckTree(false, nullptr);
}

TADCObjects::~TADCObjects()
{
    // Entries point at the documents: the tree goes first.
    DocumentTree.reset();
}

// The document must not be null, since the searches read its fields without a test. The returned
// pointer stays valid when the list grows, because the vector moves the owning pointers and not
// the documents. The tree gets no entry here; that takes AddDocumentTreeEntry or
// CheckTreeDocumentCount.
TADCObject* TADCObjects::Add(std::unique_ptr<TADCObject> Document)
{
    FItems.push_back(std::move(Document));
    return FItems.back().get();
}

std::unique_ptr<TADCObject> TADCObjects::Extract(const TADCObject* Document)
{
    const auto at = std::find_if(FItems.begin(), FItems.end(), [&](const auto& item) { return item.get() == Document; });
    if (at == FItems.end())
        return nullptr;
    std::unique_ptr<TADCObject> taken = std::move(*at);
    FItems.erase(at);
    if (DocumentTree) {
        // The tree entry itself stays, but its pointer must be cleared: the caller now owns the
        // document and may free it at any time. A later CheckTree removes the entry unless another
        // document in the list has the same id.
        for (qsizetype i = 0; i < DocumentTree->TreeEntries.Count(); ++i) {
            TADCTreeEntry* entry = DocumentTree->TreeEntries.Items(i);
            if (entry->PToADCObject == Document)
                entry->PToADCObject = nullptr;
        }
    }
    return taken;
}

void TADCObjects::Clear()
{
    DocumentTree.reset();
    FItems.clear();
    PRJID.clear();
    INVID.clear();
    READONLY = false;
    TreeNode = nullptr;
    // With the tree gone and no documents left, this builds a bare root. It must come after both
    // have been emptied, since CheckTree would otherwise keep the old tree or file the old
    // documents.
    CheckTree(false, nullptr);
    NewDocTree = false;
    DocTreeChange = false;
    DocNameChange = false;
    LinkType = AdcTet_Unknown;
}

TADCObject* TADCObjects::FindADCObjectByID(qint32 AnID) const
{
    for (const auto& item : FItems)
        if (item->ADC_ID == AnID)
            return item.get();
    return nullptr;
}

// A null AList turns the call into a plain test for matching documents. A known folder that holds
// none gives false, just like an unknown entry.
bool TADCObjects::GetADCIds(quint32 EntryID, TStringList* AList, bool KGFOnly) const
{
    const TADCTreeEntry* entry = DocumentTree ? DocumentTree->GetByEntryID(EntryID) : nullptr;
    bool found = false;
    if (entry)
        TADCObjects_impl::addIds(*this, *entry, AList, KGFOnly, found);
    return found;
}

TADCObject* TADCObjects::FindFirstDokumentByName(const QString& AnName) const
{
    for (const auto& item : FItems) {
        QString wanted = AnName;
        // For a PDF, a searched "Report.pdf | 3" is cut to "Report.pdf" before the comparison. For
        // other documents the "|" stays part of the name, which is why the wanted name is worked
        // out per item.
        if (item->IsPDF() && wanted.contains(u'|'))
            wanted = wanted.left(wanted.indexOf(u'|')).trimmed();
        if (CompareTextAsciiCase(item->ADC_NAME, wanted, true) == 0)
            return item.get();
    }
    return nullptr;
}

TADCTreeEntry* TADCObjects::GetTreeEntryByADCID(qint32 ADCID) const
{
    if (!DocumentTree)
        return nullptr;
    // The id is compared as text: an entry named " 7 " matches id 7 after trimming, but "007" does
    // not.
    const QString name = QString::number(ADCID);
    for (qsizetype i = 0; i < DocumentTree->TreeEntries.Count(); ++i) {
        TADCTreeEntry* entry = DocumentTree->TreeEntries.Items(i);
        if (entry->IsDocument() && entry->EntryName.trimmed() == name)
            return entry;
    }
    return nullptr;
}

QString TADCObjects::GetFullDocumentPath(qint32 ADCID) const
{
    const TADCTreeEntry* entry = GetTreeEntryByADCID(ADCID);
    if (!entry)
        return QString();
    return DocumentTree->GetFullFolderName(DocumentTree->GetByEntryID(entry->ParentID));
}

TADCTreeEntry* TADCObjects::AddFullDocumentPath(const QString& DocumentPath)
{
    if (!DocumentTree)
        return nullptr;
    QString path = DocumentPath;
    while (path.startsWith(u'\\'))
        path.remove(0, 1);
    // The first part is dropped without being compared with the root's name. "\\Documents\A\B"
    // becomes "Documents\A\B" and then "A\B", which AddPath receives; "Documents" alone leaves
    // nothing, so the root is returned.
    const qsizetype first = path.indexOf(u'\\');
    const QString rest = first < 0 ? QString() : path.mid(first + 1);
    TADCTreeEntry* last = rest.isEmpty() ? nullptr : DocumentTree->AddPath(rest, AdcTet_Unknown, nullptr);
    return last ? last : DocumentTree->GetRootEntry();
}

bool TADCObjects::HasDocumentFullPath(const QString& AFullPathDocument) const
{
    const TADCTreeEntry* root = DocumentTree ? DocumentTree->GetRootEntry() : nullptr;
    if (AFullPathDocument.isEmpty() || !root)
        return false;
    // The archive path form, as GetFullDocumentPath gives it and AddFullDocumentPath takes it:
    // "\\Documents\Photos\B12.jpg", the root's name first (leading "\" optional).
    QString path = AFullPathDocument;
    while (path.startsWith(u'\\'))
        path.remove(0, 1);
    // The leading characters were stripped first so that a path with none, one or two of them
    // reaches the search in the same form. The null list asks for the result flag without
    // collecting ids.
    return DocumentTree->GetSearchPathADCList(u"\\\\"_s + path, nullptr, false);
}

// The two output parameters are written only when the result is true; on false they keep the
// caller's values.
bool TADCObjects::HasDocument(const QString& SourceADCPath, const TADCObject& SourceADCObject,
                              qint32& DestinationADC_ID, bool& DocumentIsUpdated) const
{
    for (const auto& item : FItems) {
        if (CompareTextAsciiCase(item->ADC_NAME, SourceADCObject.ADC_NAME, true) != 0 ||
            CompareTextAsciiCase(item->ADC_TYPE, SourceADCObject.ADC_TYPE, true) != 0)
            continue;
        // A document of the same name and type in another folder is not the one sought, so the
        // search goes on. The path test comes last because it searches the tree for the entry.
        if (CompareTextAsciiCase(GetFullDocumentPath(item->ADC_ID), SourceADCPath, true) != 0)
            continue;
        DestinationADC_ID = item->ADC_ID;
        // Equal times do not count as an update; the source must be strictly later.
        DocumentIsUpdated = SourceADCObject.ADC_DATETIME > item->ADC_DATETIME;
        return true;
    }
    return false;
}

TADCTreeEntry* TADCObjects::AddDocumentTreeEntry(const TADCTreeEntry* ParentFolder, TADCObject* ADCObject)
{
    if (!DocumentTree || !ADCObject)
        return nullptr;
    TADCTreeEntry* entry = DocumentTree->AddEntry(ParentFolder, AdcTet_Document, QString::number(ADCObject->ADC_ID));
    entry->PToADCObject = ADCObject;
    entry->PToADCObjects = this;
    return entry;
}

// The tree entry goes first, while the document's id can still be read. The document that Extract
// hands back is not kept, so it is freed at the end of that statement and ADCObj must not be used
// afterwards.
void TADCObjects::DeleteADCObject(const TADCObject* ADCObj)
{
    if (!ADCObj)
        return;
    if (DocumentTree)
        DocumentTree->DeleteTreeEntry(GetTreeEntryByADCID(ADCObj->ADC_ID));
    Extract(ADCObj);
}

void TADCObjects::ChangeADCIDs(const TStringList& AList)
{
    if (!DocumentTree)
        return;
    for (qsizetype i = 0; i < DocumentTree->TreeEntries.Count(); ++i) {
        TADCTreeEntry* entry = DocumentTree->TreeEntries.Items(i);
        if (!entry->IsDocument())
            continue;
        // Each entry is looked up once by its old name, so an exchange works: with 5=6 and 6=5 the
        // entry 5 becomes 6 and the entry 6 becomes 5. An empty result leaves the name as it is.
        // The documents' own ADC_ID is not touched.
        const QString value = AList.Values(entry->EntryName.trimmed());
        if (!value.isEmpty())
            entry->EntryName = value;
    }
}

qint32 TADCObjects::GetLOCID() const
{
    return TADCObjects_impl::numberAt(INVID, 6, 4, -1);
}

void TADCObjects::ChangeADCLink(const QString& NewPrjID, qint32 NewLocID)
{
    PRJID = NewPrjID;
    // The new key is derived from the old INVID. FindDestinationADCObjects of the cache uses the
    // same function, so it looks for the key this call would produce.
    INVID = ADC_ChangeLinkKey(INVID, NewPrjID, NewLocID);
}

// DocumentTree must exist. Parent id 0 marks the top of the tree, where IsParentOfChild ends its
// climb.
void TADCObjects::AddGeneratedRoot()
{
    auto root = std::make_unique<TADCTreeEntry>();
    root->EntryID = 1;
    root->ParentID = 0;
    root->SortID = 1;
    root->EntryType = AdcTet_Folder;
    root->EntryName = GetResMessage(TADCObjects_impl::kMsgDocuments);
    root->PToADCObjects = this;
    DocumentTree->TreeEntries.Insert(std::move(root));
}

void TADCObjects::CheckTree(bool AutoFolderStructure, const TADCAliasNames* AliasNames)
{
    if (DocumentTree) {
        if (DocumentTree->TreeEntries.Count() == 0)
            AddGeneratedRoot();
        // The documents by id, the first of an id as FindADCObjectByID finds it.
        QHash<qint32, TADCObject*> byID;
        byID.reserve(Count());
        // The list is walked backwards because a later insert replaces an earlier one. If the
        // first and third document share id 5, the third goes in first and is then replaced by the
        // first.
        for (auto item = FItems.rbegin(); item != FItems.rend(); ++item)
            byID.insert((*item)->ADC_ID, item->get());
        // Entries to be dropped are gathered first, since deleting inside the loop would shift the
        // indexes it runs on.
        std::vector<const TADCTreeEntry*> orphans;
        for (qsizetype i = 0; i < DocumentTree->TreeEntries.Count(); ++i) {
            TADCTreeEntry* entry = DocumentTree->TreeEntries.Items(i);
            entry->PToADCObjects = this;
            if (entry->IsDocument()) {
                entry->PToADCObject = byID.value(entry->GetIDFromName());
                if (!entry->PToADCObject)
                    orphans.push_back(entry);
            }
        }
        for (const TADCTreeEntry* orphan : orphans)
            DocumentTree->DeleteTreeEntry(orphan);
        return;
    }
    DocumentTree = std::make_unique<TADCDocumentTree>();
    AddGeneratedRoot();
    for (const auto& item : FItems)
        FileDocument(item.get(), AutoFolderStructure, AliasNames);
    if (DocumentTree->TreeEntries.Count() > 1)
        DocumentTree->SortTreeEntries();
}

TADCTreeEntry* TADCObjects::FileDocument(TADCObject* Document, bool AutoFolderStructure, const TADCAliasNames* AliasNames)
{
    TADCTreeEntry* folder = nullptr;
    if (Document->IsLinkToFile() && AutoFolderStructure) {
        QString file = Document->ADC_FILE;
        file.replace(u'/', u'\\');
        const qsizetype last = file.lastIndexOf(u'\\');
        // "C:\Data\Logs\a.txt" is filed under "C:\Data\Logs". A name without a separator, or with
        // its last one at position 0, has no folder part and goes to the root, as it does when
        // AddPath returns null.
        if (last > 0)
            folder = DocumentTree->AddPath(file.left(last), LinkType, AliasNames);
    }
    return AddDocumentTreeEntry(folder ? folder : DocumentTree->GetRootEntry(), Document);
}

// The definition is parsed into a separate tree, so the present one is replaced after all lines
// have been seen. A valid definition yields folders alone; documents in the list get no entry
// here.
void TADCObjects::PrepareDefTree(const TStringList* DefTree)
{
    if ((DocumentTree && DocumentTree->TreeEntries.Count() > 1) || !DefTree || DefTree->Count() == 0)
        return;
    auto tree = std::make_unique<TADCDocumentTree>();
    bool valid = true;
    const qsizetype lines = DefTree->Count();
    for (qsizetype i = 0; valid && i < lines; ++i) {
        const QString line = DefTree->Strings(i);
        const qsizetype eq = line.indexOf(u'=');
        const QString name = (eq < 0 ? line : line.left(eq)).trimmed().toUpper();
        bool ok = false;
        // The lines must be numbered without gaps from 1, since the number becomes the EntryID:
        // the third line has to be NODE3, in upper or lower case.
        valid = eq >= 0 && name.startsWith(u"NODE"_s) && name.mid(4).toInt(&ok) == i + 1 && ok;
        if (!valid)
            break;
        const QString value = line.mid(eq + 1);
        const qsizetype eq2 = value.indexOf(u'=');
        const qint32 parent = eq2 < 0 ? -1 : value.left(eq2).trimmed().toInt(&ok);
        const QString folder = eq2 < 0 ? QString() : value.mid(eq2 + 1).left(255);
        // The first line must have parent 0 and the later ones a parent from 1 to the number of
        // lines less one. "NODE1=0=Documents" and "NODE2=1=Photos" pass; "NODE2=0=Photos" fails
        // because it would be a second root.
        valid = eq2 >= 0 && ok && ((i == 0) == (parent == 0)) && parent >= 0 && parent <= lines - 1 &&
                !folder.isEmpty();
        if (!valid)
            break;
        auto entry = std::make_unique<TADCTreeEntry>();
        entry->EntryID = quint32(i + 1);
        entry->ParentID = quint32(parent);
        entry->SortID = tree->GetNextSortID(quint32(parent));
        entry->EntryType = AdcTet_Folder;
        entry->EntryName = folder;
        entry->PToADCObjects = this;
        tree->TreeEntries.Insert(std::move(entry));
    }
    // The old tree has to go before CheckTree is called, which would otherwise bind to it and not
    // generate a new one.
    DocumentTree.reset();
    if (valid)
        DocumentTree = std::move(tree);
    else
        CheckTree(false, nullptr);
}

// Equal counts end the call at once, without comparing which documents the entries stand for.
void TADCObjects::CheckTreeDocumentCount(bool AutoFolderStructure, const TADCAliasNames* AliasNames)
{
    if (DocumentTree && DocumentTree->GetRootEntry() && DocumentTree->CountADCObjects() == Count())
        return;
    if (!DocumentTree || !DocumentTree->GetRootEntry()) {
        // A tree without a root is discarded because CheckTree keeps any tree it finds. This path
        // returns without setting DocTreeChange.
        DocumentTree.reset();
        CheckTree(AutoFolderStructure, AliasNames);
        return;
    }
    // The user's folders stay: entries of documents that are gone are dropped, and every
    // document without entry is filed as a new tree would file it.
    CheckTree(AutoFolderStructure, AliasNames);
    const TADCTreeEntry* root = DocumentTree->GetRootEntry();
    // Document entries whose chain of parents does not reach the root are removed too. Their
    // documents are then missing from the set below and are filed again at a place under the root.
    std::vector<const TADCTreeEntry*> outside;
    for (qsizetype i = 0; i < DocumentTree->TreeEntries.Count(); ++i) {
        const TADCTreeEntry* entry = DocumentTree->TreeEntries.Items(i);
        if (entry->IsDocument() && !IsParentOfChild(root, entry))
            outside.push_back(entry);
    }
    for (const TADCTreeEntry* entry : outside)
        DocumentTree->DeleteTreeEntry(entry);
    QSet<const TADCObject*> filed;
    for (qsizetype i = 0; i < DocumentTree->TreeEntries.Count(); ++i)
        if (const TADCTreeEntry* entry = DocumentTree->TreeEntries.Items(i); entry->IsDocument())
            filed.insert(entry->PToADCObject);
    for (const auto& item : FItems)
        if (!filed.contains(item.get()))
            FileDocument(item.get(), AutoFolderStructure, AliasNames);
    DocTreeChange = true;
}

// An entry counts as its own parent here, because the comparison precedes the first step up. A
// parent id that finds no entry ends the climb with false.
bool TADCObjects::IsParentOfChild(const TADCTreeEntry* AParent, const TADCTreeEntry* AChild) const
{
    if (!AParent || !AChild || !DocumentTree)
        return false;
    // Up the parents from the child; a damaged tree with a cycle ends after as many steps as
    // there are entries.
    const TADCTreeEntry* entry = AChild;
    for (qsizetype steps = 0; entry && steps <= DocumentTree->TreeEntries.Count(); ++steps) {
        if (entry == AParent)
            return true;
        if (entry->ParentID == 0)
            return false;
        entry = DocumentTree->GetByEntryID(entry->ParentID);
    }
    return false;
}

qint32 ADCRootImageIndex(const TADCObjects& Objects)
{
    switch (Objects.LinkType) {
    case AdcTet_Database:
        return 25;
    case AdcTet_Project:
        return 99;
    case AdcTet_Location:
        // This level and the next depend on the number of documents, so their image can change
        // when documents are added or removed.
        return Objects.Count() > 0 ? 231 : 232;
    case AdcTet_InvId:
        return Objects.Count() > 0 ? 244 : 245;
    default:
        return 0;
    }
}

TADCObjects* TADCObjectsCache::FindADCObjects(const QString& PRJID, const QString& INVID) const
{
    for (const auto& item : FItems)
        if (item->PRJID == PRJID && item->INVID == INVID)
            return item.get();
    return nullptr;
}

TADCObjects* TADCObjectsCache::AddDistinctADCObjects(const QString& PRJID, const QString& INVID)
{
    // Null means that the pair is already there, not that the call failed; the existing list is
    // then reached through FindADCObjects.
    if (FindADCObjects(PRJID, INVID))
        return nullptr;
    auto list = std::make_unique<TADCObjects>();
    list->PRJID = PRJID;
    list->INVID = INVID;
    FItems.push_back(std::move(list));
    return FItems.back().get();
}

// An id held by several lists is answered from the list that was added first.
TADCObject* TADCObjectsCache::FindADCObject(qint32 ADC_ID) const
{
    for (const auto& item : FItems)
        if (TADCObject* found = item->FindADCObjectByID(ADC_ID))
            return found;
    return nullptr;
}

TADCObjects* TADCObjectsCache::FindDestinationADCObjects(const QString& SPRJID, const QString& SINVID,
                                                         const QString& DPRJID, qint32 DLocID) const
{
    Q_UNUSED(SPRJID);
    // This is a lookup alone: null means the destination list is not in the cache. The source
    // project id has no influence on the result.
    return FindADCObjects(DPRJID, ADC_ChangeLinkKey(SINVID, DPRJID, DLocID));
}

// Data kept earlier under the same id is replaced. A document without data leaves the earlier data
// in place.
void TADCObjectsCache::CacheADCData(const TADCObject& Document)
{
    if (Document.ADC_DATA)
        FCachedData.insert(Document.ADC_ID, Document.ADC_DATA->Bytes());
}

bool TADCObjectsCache::FindCachedADCDATA(TADCObject& Document) const
{
    const auto found = FCachedData.constFind(Document.ADC_ID);
    if (found == FCachedData.constEnd())
        return false;
    // Each call builds a new stream, so documents sharing an id do not share a stream object. A
    // stream the document held before is freed; on a miss it stays.
    Document.ADC_DATA = std::make_unique<TKolvexStream>(found.value());
    return true;
}

