/*
 * Holds the archive's folders and documents as one flat list of owned entries sorted by EntryID;
 * the tree exists only through each entry's ParentID, and the order among siblings through SortID.
 * GetSortedChildEntries turns this into a level of the tree and is the base for the walks that
 * list folders, collect, delete, add paths and search. Document entries find their archive object
 * on demand through PToADCObjects. The TADCStream classes and the old-form methods share the same
 * static record routines, so the two ways of storing keep one layout.
 */
#include "documents/TADCDocumentTree.h"

#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_Stream.h"
#include "documents/TADCAliasNames.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjects.h"

#include <QtCore/QCollator>
#include <QtCore/QHash>
#include <QtCore/QLocale>
#include <QtCore/QIODevice>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TADCDocumentTree_impl {
namespace {

// These ids stand in stored data before a single entry and before the entry list. The loaders
// compare them, so changing a value makes existing data unreadable.
constexpr qint16 kStreamTreeEntry = 2092;
constexpr qint16 kStreamSortedEntries = 2093;

// Letters A-Z folded only, as the folder look-ups compare.
bool sameAsciiName(const QString& a, const QString& b)
{
    // Folding works character by character and never changes the length, so names of different
    // size cannot be equal. Letters outside a-z must match exactly: "Ä" and "ä" differ.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a.at(i).unicode();
        char16_t y = b.at(i).unicode();
        if (x >= u'a' && x <= u'z')
            x = char16_t(x - 32);
        if (y >= u'a' && y <= u'z')
            y = char16_t(y - 32);
        if (x != y)
            return false;
    }
    return true;
}

// The text with the letters a-z in upper case, every other character kept.
QString asciiUpper(const QString& text)
{
    QString result = text;
    for (QChar& c : result)
        if (c >= u'a' && c <= u'z')
            c = QChar(char16_t(c.unicode() - (u'a' - u'A')));
    return result;
}

// The positions of an alias list ("0, 2") up to the first part that is no integer.
std::vector<qsizetype> leftOutPositions(const QString& list)
{
    // The list "0,,2,x,3" gives 0 and 2: empty parts are skipped, while the x ends the reading and
    // drops the 3 after it.
    std::vector<qsizetype> positions;
    for (const QString& raw : list.split(u',')) {
        const QString part = raw.trimmed();
        if (part.isEmpty())
            continue;
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok)
            break;
        positions.push_back(value);
    }
    return positions;
}

// Walks depth first and writes a folder before its subfolders, giving "\Root", then
// "\Root\Photos". The entry goes along as the object of its line, which is how GetFullFolderName
// and the path search get from text to entry and back.
void folderLines(const TADCDocumentTree& tree, const TADCTreeEntry* entry, const QString& path, TStringList& list)
{
    const QString own = path + u'\\' + entry->EntryName;
    list.AddObject(own, const_cast<TADCTreeEntry*>(entry));
    TADCSortIDTreeEntries children;
    tree.GetSortedChildEntries(entry->EntryID, children);
    for (TADCTreeEntry* child : children)
        if (child->IsFolder())
            folderLines(tree, child, own, list);
}

// The types are a bit mask, one bit per entry type. The mask decides only what is collected, not
// where the walk goes: children of an entry that does not fit are still visited, and the starting
// entry itself can be collected.
void collect(const TADCDocumentTree& tree, const TADCTreeEntry* entry, quint32 types,
             std::vector<TADCTreeEntry*>& entries)
{
    if (types & ADCTreeEntryTypeBit(entry->EntryType))
        entries.push_back(const_cast<TADCTreeEntry*>(entry));
    TADCSortIDTreeEntries children;
    tree.GetSortedChildEntries(entry->EntryID, children);
    for (TADCTreeEntry* child : children)
        collect(tree, child, types, entries);
}

} // namespace
} // namespace TADCDocumentTree_impl

// A document entry carries the id of its archive object as text in its name: "17" gives 17, while
// a name that is no integer gives 0.
qint32 TADCTreeEntry::GetIDFromName() const
{
    bool ok = false;
    const qint32 value = EntryName.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// The object is looked up on the first call and kept in PToADCObject, which is why this method is
// not const. When nothing is found the pointer stays null and the next call searches again.
QString TADCTreeEntry::GetDocumentName()
{
    if (!PToADCObject && !PToADCObjects)
        return QString();
    if (!PToADCObject && PToADCObjects)
        PToADCObject = PToADCObjects->FindADCObjectByID(GetIDFromName());
    return PToADCObject ? PToADCObject->ADC_NAME : QString();
}

// Uses only what is already linked; unlike GetDocumentName it does not look the object up.
bool TADCTreeEntry::ReadOnly() const
{
    return (PToADCObjects && PToADCObjects->READONLY) || (PToADCObject && PToADCObject->IsReadOnly());
}

// Keeps the list sorted by EntryID, on which the binary searches here and in Find depend. Null
// means the list took the entry; for an id already present the entry comes back to the caller, who
// still owns it.
std::unique_ptr<TADCTreeEntry> TADCSortedTreeEntries::Insert(std::unique_ptr<TADCTreeEntry> Entry)
{
    const auto at = std::lower_bound(FItems.begin(), FItems.end(), Entry->EntryID,
                                     [](const auto& item, quint32 id) { return item->EntryID < id; });
    if (at != FItems.end() && (*at)->EntryID == Entry->EntryID)
        return Entry;
    FItems.insert(at, std::move(Entry));
    return nullptr;
}

// An entry's EntryID must not be changed while it is in the list, or the search may miss it.
TADCTreeEntry* TADCSortedTreeEntries::Find(quint32 EntryID) const
{
    const auto at = std::lower_bound(FItems.begin(), FItems.end(), EntryID,
                                     [](const auto& item, quint32 id) { return item->EntryID < id; });
    return at != FItems.end() && (*at)->EntryID == EntryID ? at->get() : nullptr;
}

// Searches by address, not by id, and passes ownership to the caller; ignoring the result frees
// the entry.
std::unique_ptr<TADCTreeEntry> TADCSortedTreeEntries::Remove(const TADCTreeEntry* Entry)
{
    const auto at = std::find_if(FItems.begin(), FItems.end(), [&](const auto& item) { return item.get() == Entry; });
    if (at == FItems.end())
        return nullptr;
    std::unique_ptr<TADCTreeEntry> taken = std::move(*at);
    FItems.erase(at);
    return taken;
}

// Clears the marks that ChangeParentID sets, so it has to run before a new round of renumbering.
void TADCSortedTreeEntries::ResetParentIDChanged()
{
    for (const auto& item : FItems)
        item->ParentIDChanged = false;
}

// The mark protects an entry from being moved twice in one round. With the changes 1 to 2 and then
// 2 to 3, a child of 1 gets parent 2 and stays there, while the former children of 2 go to 3.
void TADCSortedTreeEntries::ChangeParentID(quint32 OldValue, quint32 NewValue)
{
    for (const auto& item : FItems) {
        if (item->ParentID == OldValue && !item->ParentIDChanged) {
            item->ParentID = NewValue;
            item->ParentIDChanged = true;
        }
    }
}

void TADCDocumentTree::GetSortedChildEntries(quint32 AParentID, TADCSortIDTreeEntries& Entries) const
{
    // The hits are appended, and what the caller already had in the vector keeps its place because
    // sorting starts behind it.
    const size_t first = Entries.size();
    for (qsizetype i = 0; i < TreeEntries.Count(); ++i) {
        TADCTreeEntry* entry = TreeEntries.Items(i);
        // The root is nobody's child, whatever a damaged tree says of its parent.
        if (entry->ParentID == AParentID && entry->EntryID != AParentID)
            Entries.push_back(entry);
    }
    // Siblings with the same SortID stay in EntryID order, since the list is walked in that order
    // and the sort is stable.
    std::stable_sort(Entries.begin() + qsizetype(first), Entries.end(),
                     [](const TADCTreeEntry* a, const TADCTreeEntry* b) { return a->SortID < b->SortID; });
}

// Siblings with the sort ids 1 and 4 give 5; gaps are not filled. Without children the result is
// 1.
quint32 TADCDocumentTree::GetNextSortID(quint32 AParentID) const
{
    quint32 highest = 0;
    for (qsizetype i = 0; i < TreeEntries.Count(); ++i) {
        const TADCTreeEntry* entry = TreeEntries.Items(i);
        if (entry->ParentID == AParentID && entry->EntryID != AParentID)
            highest = std::max(highest, entry->SortID);
    }
    return highest + 1;
}

// Appends the new entry behind its siblings and lets it share the parent's PToADCObjects, through
// which a document later finds its object. Without a parent the ParentID is 0.
TADCTreeEntry* TADCDocumentTree::AddEntry(const TADCTreeEntry* ParentEntry, TADC_TreeEntryType Type,
                                          const QString& Name)
{
    auto entry = std::make_unique<TADCTreeEntry>();
    entry->EntryID = TreeEntries.GetNextID();
    entry->ParentID = ParentEntry ? ParentEntry->EntryID : 0;
    entry->SortID = GetNextSortID(entry->ParentID);
    entry->EntryType = Type;
    entry->EntryName = Name;
    entry->PToADCObjects = ParentEntry ? ParentEntry->PToADCObjects : nullptr;
    // The address is taken before the move, after which the tree owns the entry and the local
    // pointer is empty.
    TADCTreeEntry* added = entry.get();
    TreeEntries.Insert(std::move(entry));  // the next id is never held
    return added;
}

// Searches the whole tree without regard to the level. Of several folders with the same name the
// one with the lowest EntryID is returned.
TADCTreeEntry* TADCDocumentTree::FindFolder(const QString& AName) const
{
    using namespace TADCDocumentTree_impl;
    for (qsizetype i = 0; i < TreeEntries.Count(); ++i) {
        TADCTreeEntry* entry = TreeEntries.Items(i);
        if (entry->IsFolder() && sameAsciiName(entry->EntryName, AName))
            return entry;
    }
    return nullptr;
}

// Walks down from the root, reusing a folder of the same name on each level and adding the missing
// ones. With an alias "$DOCS$" whose list is "0", the path "$DOCS$\Photos\2013" yields Photos and
// 2013 directly below the root. Returns the deepest folder, or null without a root or when no part
// remains.
TADCTreeEntry* TADCDocumentTree::AddPath(const QString& PathName, TADC_TreeEntryType LinkType,
                                         const TADCAliasNames* AliasNames)
{
    using namespace TADCDocumentTree_impl;
    TADCTreeEntry* current = GetRootEntry();
    if (!current)
        return nullptr;
    QStringList parts;
    for (const QString& raw : PathName.split(u'\\')) {
        const QString part = raw.trimmed();
        if (!part.isEmpty())
            parts.append(part);
    }
    if (parts.isEmpty())
        return nullptr;
    std::vector<qsizetype> leftOut;
    if (AliasNames) {
        if (const TADCAliasName* alias = AliasNames->GetAlias(parts.first())) {
            QString list;
            switch (LinkType) {
            case AdcTet_Database: list = alias->RemoveFoldersD; break;
            case AdcTet_Project: list = alias->RemoveFoldersP; break;
            case AdcTet_Location: list = alias->RemoveFoldersO; break;
            case AdcTet_InvId: list = alias->RemoveFoldersM; break;
            default: break;
            }
            // A blank list for the link type falls back to the general one, so an alias needs a
            // special list only where a type differs.
            if (list.trimmed().isEmpty())
                list = alias->RemoveFolders;
            leftOut = leftOutPositions(list);
        }
    }
    TADCTreeEntry* last = nullptr;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // Positions count from 0 over the non-empty parts, the alias itself being part 0.
        if (std::find(leftOut.begin(), leftOut.end(), i) != leftOut.end())
            continue;
        QString name = parts.at(i);
        // The dollar signs are cut only now because the alias look-up above needs the part as
        // written; "$DOCS$" becomes the folder "DOCS".
        if (name.startsWith(u'$'))
            name.remove(0, 1);
        if (name.endsWith(u'$'))
            name.chop(1);
        TADCSortIDTreeEntries children;
        GetSortedChildEntries(current->EntryID, children);
        TADCTreeEntry* found = nullptr;
        for (TADCTreeEntry* child : children) {
            if (child->IsFolder() && sameAsciiName(child->EntryName, name)) {
                found = child;
                break;
            }
        }
        current = found ? found : AddFolder(current, name);
        last = current;
    }
    return last;
}

// Removes the subtree from the bottom up, since children left behind would point to a parent id
// that is gone. The vector of children is a copy of pointers, so removing from the list during the
// loop does not disturb it. The entry is freed here and the caller's pointer is dead afterwards.
void TADCDocumentTree::DeleteTreeEntry(const TADCTreeEntry* DeleteEntry)
{
    if (!DeleteEntry)
        return;
    TADCSortIDTreeEntries children;
    GetSortedChildEntries(DeleteEntry->EntryID, children);
    for (TADCTreeEntry* child : children)
        DeleteTreeEntry(child);
    TreeEntries.Remove(DeleteEntry);
}

void TADCDocumentTree::GetChildADCObjects(const TADCTreeEntry* RootEntry, quint32 ChildTypes,
                                          std::vector<TADCTreeEntry*>& Entries) const
{
    if (!RootEntry)
        return;
    TADCDocumentTree_impl::collect(*this, RootEntry, ChildTypes, Entries);
    // Sorting and removing duplicates cover the whole vector, including what the caller passed in.
    // Several calls with overlapping subtrees can thus fill one vector and hold an entry once.
    std::sort(Entries.begin(), Entries.end(),
              [](const TADCTreeEntry* a, const TADCTreeEntry* b) { return a->EntryID < b->EntryID; });
    Entries.erase(std::unique(Entries.begin(), Entries.end()), Entries.end());
}

qsizetype TADCDocumentTree::CountADCObjects() const
{
    const TADCTreeEntry* root = GetRootEntry();
    if (!root)
        return 0;
    // The children of every entry in one pass; the walk from the root then counts.
    QHash<quint32, std::vector<const TADCTreeEntry*>> children;
    // Calling GetSortedChildEntries for every entry would scan the full list each time; grouping
    // by parent first needs a single scan. The order of siblings is lost, which does not matter
    // for a count.
    for (qsizetype i = 0; i < TreeEntries.Count(); ++i) {
        const TADCTreeEntry* entry = TreeEntries.Items(i);
        // The root is nobody's child, whatever a damaged tree says of its parent.
        if (entry != root && entry->EntryID != entry->ParentID)
            children[entry->ParentID].push_back(entry);
    }
    qsizetype count = 0;
    std::vector<const TADCTreeEntry*> pending{root};
    while (!pending.empty()) {
        const TADCTreeEntry* entry = pending.back();
        pending.pop_back();
        if (entry->IsDocument())
            ++count;
        // Documents whose chain of parents does not lead to the root are never put on the stack
        // and so are not counted.
        if (const auto found = children.constFind(entry->EntryID); found != children.constEnd())
            pending.insert(pending.end(), found->begin(), found->end());
    }
    return count;
}

void TADCDocumentTree::CreateFolderList(const TADCTreeEntry* RootEntry, TStringList& List) const
{
    if (RootEntry && RootEntry->IsFolder())
        TADCDocumentTree_impl::folderLines(*this, RootEntry, QString(), List);
}

// Builds the complete folder list on each call and finds the entry by its address. The line
// "\Root\Photos" becomes "\\Root\Photos\", the form that GetSearchPathADCList reads as a whole
// folder. A folder not reachable from the root gives an empty text.
QString TADCDocumentTree::GetFullFolderName(const TADCTreeEntry* Entry) const
{
    const TADCTreeEntry* root = GetRootEntry();
    if (!Entry || !root || !Entry->IsFolder())
        return QString();
    TStringList folders;
    CreateFolderList(root, folders);
    const qsizetype index = folders.IndexOfObject(Entry);
    return index < 0 ? QString() : u'\\' + folders.Strings(index) + u'\\';
}

namespace TADCDocumentTree_impl {
namespace {

// "?" one character, "*" any run when Many, every other character itself; case folded.
bool matches(const QString& text, qsizetype t, const QString& pattern, qsizetype p, bool many)
{
    // Walks text and pattern side by side; both must be used up at the end, so "A?" fits "AB" but
    // not "ABC". The caller has already folded both to upper case.
    while (p < pattern.size()) {
        const QChar c = pattern.at(p);
        if (c == u'*' && many) {
            while (p < pattern.size() && pattern.at(p) == u'*')
                ++p;
            if (p == pattern.size())
                return true;
            // After a star the rest of the pattern is tried at every remaining position, including
            // the end of the text for an empty rest. For "A*F" and "ABF" the F fails at B and fits
            // one place later.
            for (qsizetype from = t; from <= text.size(); ++from)
                if (matches(text, from, pattern, p, many))
                    return true;
            return false;
        }
        if (t >= text.size())
            return false;
        if (c != u'?' && text.at(t) != c)
            return false;
        ++t;
        ++p;
    }
    return t == text.size();
}

} // namespace
} // namespace TADCDocumentTree_impl

int ADCCompareNames(const QString& A, const QString& B)
{
    // One collator per thread, made again when the user's locale changes.
    thread_local QCollator collator;
    if (collator.locale() != QLocale())
        collator = QCollator(QLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setIgnorePunctuation(false);
    return collator.compare(A, B);
}

// Accepts "\\Root\Photos\" for all documents of a folder, or the same with a name or pattern
// behind it. Subfolders are not searched. With a list, copies of the found objects are appended
// and the answer does not tell whether there were any; without one the first hit ends the search.
bool TADCDocumentTree::GetSearchPathADCList(const QString& SearchPath, std::vector<std::unique_ptr<TADCObject>>* List,
                                            bool WildCardSupport) const
{
    const TADCTreeEntry* root = GetRootEntry();
    if (!root || SearchPath.size() < 3 || !SearchPath.startsWith(u"\\\\"_s))
        return false;
    // Dropping one backslash gives the form of the folder lines: "\\Root\Photos\a.pdf" splits into
    // the folder "\Root\Photos" and the name "a.pdf".
    QString path = SearchPath.mid(1);
    bool all = false;
    bool pattern = false;
    QString name;
    if (path.endsWith(u'\\')) {
        all = true;
        path.chop(1);
    } else {
        const qsizetype last = path.lastIndexOf(u'\\');
        name = path.mid(last + 1);
        path = path.left(last);
        // A question mark makes a pattern in either mode, a star only with WildCardSupport;
        // without it the star stands for itself.
        pattern = name.contains(u'?') || (WildCardSupport && name.contains(u'*'));
    }
    // With a list the answer is the folder or pattern form; without one whether a document
    // matched.
    bool result = List && (all || pattern);
    TStringList folders;
    CreateFolderList(root, folders);
    const TADCTreeEntry* folder = nullptr;
    for (qsizetype i = 0; i < folders.Count() && !folder; ++i)
        if (ADCCompareNames(folders.Strings(i), path) == 0)
            folder = static_cast<const TADCTreeEntry*>(folders.Objects(i));
    // With a list, an unknown folder in the folder or pattern form therefore gives true and adds
    // nothing, just like an empty folder.
    if (!folder)
        return result;
    const QString foldedName = TADCDocumentTree_impl::asciiUpper(name);
    TADCSortIDTreeEntries children;
    GetSortedChildEntries(folder->EntryID, children);
    for (TADCTreeEntry* child : children) {
        if (!child->IsDocument() || !child->PToADCObjects)
            continue;
        // This call also links PToADCObject, which is tested and copied below, so it has to stay
        // ahead even when all documents are wanted and the name is not compared.
        const QString documentName = child->GetDocumentName();
        const bool hit =
            all || (pattern ? TADCDocumentTree_impl::matches(TADCDocumentTree_impl::asciiUpper(documentName), 0,
                                                             foldedName, 0, WildCardSupport)
                            : TADCDocumentTree_impl::sameAsciiName(documentName, name));
        if (!hit)
            continue;
        if (!List)
            return true;
        if (child->PToADCObject)
            List->push_back(child->PToADCObject->GetCopy());
        if (!all && !pattern)
            break;  // a plain name: the first document of it
    }
    return result;
}

// Adds the source's folders that are missing here and removes nothing; documents are not taken
// over. The source root's name is cut off, so the two roots may be named differently.
void TADCDocumentTree::SynchronizeFolders(const TADCDocumentTree& SourceDocumentTree)
{
    const TADCTreeEntry* sourceRoot = SourceDocumentTree.GetRootEntry();
    if (!sourceRoot || !GetRootEntry())
        return;
    TStringList folders;
    SourceDocumentTree.CreateFolderList(sourceRoot, folders);
    // "\Root\Photos\2013" gives "Photos\2013"; the root's own line has nothing below it.
    const qsizetype rootLength = sourceRoot->EntryName.size() + 1;
    // For "\Root\Photos" the root length is 5, and cutting 6 characters leaves "Photos". Parents
    // come before their subfolders in the list.
    for (qsizetype i = 0; i < folders.Count(); ++i) {
        const QString below = folders.Strings(i).mid(rootLength + 1);
        if (!below.isEmpty())
            AddPath(below, AdcTet_Unknown, nullptr);
    }
}

void TADCDocumentTree::SortTreeEntries()
{
    TStringList keys;
    for (qsizetype i = 0; i < TreeEntries.Count(); ++i) {
        TADCTreeEntry* entry = TreeEntries.Items(i);
        // The slash sets folder keys apart from document names; it takes part in the order because
        // ADCCompareNames does not ignore punctuation.
        const QString key = entry->IsFolder() ? u'/' + GetFullFolderName(entry) : entry->GetDocumentName();
        keys.AddObject(key, entry);
    }
    keys.CustomSort([](const TStringList& list, qsizetype a, qsizetype b) {
        const int order = ADCCompareNames(list.Strings(a), list.Strings(b));
        if (order != 0)
            return order;
        // Equal keys keep the id order.
        const auto* x = static_cast<const TADCTreeEntry*>(list.Objects(a));
        const auto* y = static_cast<const TADCTreeEntry*>(list.Objects(b));
        return x->EntryID < y->EntryID ? -1 : (x->EntryID > y->EntryID ? 1 : 0);
    });
    // Numbers run from 1 through the whole tree, not anew below each parent. Siblings may get 3
    // and 8, which is enough because just their order is used.
    for (qsizetype i = 0; i < keys.Count(); ++i)
        static_cast<TADCTreeEntry*>(keys.Objects(i))->SortID = quint32(i + 1);
}

// Writes the stream id itself and then the same sequence as TADCStreamDocumentTree::Store. A
// change to one has to be made in the other, since LoadOldForm reads this data with the Load of
// that class.
void TADCDocumentTree::StoreOldForm(QIODevice* Stream, quint8 VersionHi, quint8 VersionLo) const
{
    TSWriter writer(Stream);
    writer.WriteWord16(OldStreamID_DocumentStructure);
    writer.WriteAnsiString(QByteArrayLiteral("Kolvex-ADCSTRUC"));
    writer.WriteByte(VersionHi);
    writer.WriteByte(VersionLo);
    writer.WriteInt16(TADCDocumentTree_impl::kStreamSortedEntries);
    TADCStreamSortedTreeEntries::StoreEntries(writer, TreeEntries);
    writer.Flush();
}

void TADCDocumentTree::LoadOldForm(QIODevice* Stream)
{
    const TStreamTextModeGuard mode(0);
    TSReader reader(Stream);
    if (reader.ReadWord16() != OldStreamID_DocumentStructure)
        throw EStreamReadError();
    // Read into a temporary tree first: if loading throws, the entries held so far are untouched.
    TADCStreamDocumentTree tree;
    tree.Load(reader);
    TreeEntries = std::move(tree.Tree->TreeEntries);
}

// The order and widths are the stored format: three 32-bit ids, one type byte, the name. The links
// to archive objects are not part of it.
void TADCStreamTreeEntry::StoreEntry(TSWriter& writer, const TADCTreeEntry& Entry)
{
    writer.WriteWord32(Entry.EntryID);
    writer.WriteWord32(Entry.ParentID);
    writer.WriteWord32(Entry.SortID);
    writer.WriteByte(Entry.EntryType);
    writer.WriteMapAnsiString(Entry.EntryName);
}

void TADCStreamTreeEntry::LoadEntry(TSReader& reader, TADCTreeEntry& Entry)
{
    Entry.EntryID = reader.ReadWord32();
    Entry.ParentID = reader.ReadWord32();
    Entry.SortID = reader.ReadWord32();
    const quint8 type = reader.ReadByte();
    // A type byte beyond the last known type is loaded as AdcTet_Unknown instead of failing, so
    // the rest of the tree can still be read.
    Entry.EntryType = type <= AdcTet_InvId ? TADC_TreeEntryType(type) : AdcTet_Unknown;
    Entry.EntryName = reader.ReadString();
}

void TADCStreamTreeEntry::Store(TSWriter& writer)
{
    StoreEntry(writer, *Entry);
}

void TADCStreamTreeEntry::Load(TSReader& reader)
{
    LoadEntry(reader, *Entry);
}

// Layout: the count, then for each entry its class id and record, and a closing zero byte.
void TADCStreamSortedTreeEntries::StoreEntries(TSWriter& writer, const TADCSortedTreeEntries& Entries)
{
    writer.WriteWord32(quint32(Entries.Count()));
    for (qsizetype i = 0; i < Entries.Count(); ++i) {
        writer.WriteInt16(TADCDocumentTree_impl::kStreamTreeEntry);
        TADCStreamTreeEntry::StoreEntry(writer, *Entries.Items(i));
    }
    writer.WriteByte(0);
}

void TADCStreamSortedTreeEntries::LoadEntries(TSReader& reader, TADCSortedTreeEntries& Entries)
{
    const quint32 count = reader.ReadWord32();
    // Filled apart from the caller's list and moved over at the end, so a wrong class id in the
    // middle leaves that list as it was.
    TADCSortedTreeEntries entries;
    for (quint32 i = 0; i < count; ++i) {
        if (reader.ReadInt16() != TADCDocumentTree_impl::kStreamTreeEntry)
            throw EStreamReadError();
        auto entry = std::make_unique<TADCTreeEntry>();
        TADCStreamTreeEntry::LoadEntry(reader, *entry);
        entries.Insert(std::move(entry));  // a repeated id keeps the first entry
    }
    // Reads past the closing byte so the stream stands behind the list; its value is not checked.
    reader.ReadByte();
    Entries = std::move(entries);
}

void TADCStreamSortedTreeEntries::Store(TSWriter& writer)
{
    StoreEntries(writer, Entries);
}

void TADCStreamSortedTreeEntries::Load(TSReader& reader)
{
    LoadEntries(reader, Entries);
}

// The leading stream id is not written here, in contrast to StoreOldForm, and Load likewise starts
// at the identifier.
void TADCStreamDocumentTree::Store(TSWriter& writer)
{
    writer.WriteAnsiString(QByteArrayLiteral("Kolvex-ADCSTRUC"));
    writer.WriteByte(VersionHi);
    writer.WriteByte(VersionLo);
    writer.WriteInt16(TADCDocumentTree_impl::kStreamSortedEntries);
    TADCStreamSortedTreeEntries::StoreEntries(writer, Tree->TreeEntries);
}

void TADCStreamDocumentTree::Load(TSReader& reader)
{
    // The identifier is read and ignored; the version is kept.
    reader.ReadAnsiString();
    VersionHi = reader.ReadByte();
    VersionLo = reader.ReadByte();
    if (reader.ReadInt16() != TADCDocumentTree_impl::kStreamSortedEntries)
        throw EStreamReadError();
    TADCStreamSortedTreeEntries::LoadEntries(reader, Tree->TreeEntries);
}

// Each id is looked up before it is registered, so calling this again does not register a class
// twice.
void RegisterADCStreamClasses()
{
    using namespace TADCDocumentTree_impl;
    if (!FindStreamClass(kStreamTreeEntry))
        RegisterStreamClass<TADCStreamTreeEntry>(kStreamTreeEntry);
    if (!FindStreamClass(kStreamSortedEntries))
        RegisterStreamClass<TADCStreamSortedTreeEntries>(kStreamSortedEntries);
    if (!FindStreamClass(qint16(OldStreamID_DocumentStructure)))
        RegisterStreamClass<TADCStreamDocumentTree>(qint16(OldStreamID_DocumentStructure));
}
