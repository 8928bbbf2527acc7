#pragma once

// STORED FORMAT: the tree's own streamed form (header version below 2) is read from archives of
// earlier versions and written only by tests. A change needs a round-trip test.

#include "core/model/TK_Stream.h"
#include "documents/TADCObjectTypeDefs.h"

#include <QtCore/QString>

#include <memory>
#include <vector>

class QIODevice;
class TADCAliasNames;
class TADCObject;
class TADCObjects;
class TStringList;

// One entry of a folder tree: a folder or a document (its id as name). Entry 1 is the root.
class TADCTreeEntry {
public:
    quint32 EntryID = 0;
    quint32 ParentID = 0;
    quint32 SortID = 0;
    TADC_TreeEntryType EntryType = AdcTet_Unknown;
    QString EntryName;
    TADCObject* PToADCObject = nullptr;    // not owned
    TADCObjects* PToADCObjects = nullptr;  // not owned
    quint32 OldEntryID = 0;
    bool ParentIDChanged = false;

    void SetNameFromID(qint32 Value) { EntryName = QString::number(Value); }
    // The name as integer, 0 when it is no number.
    qint32 GetIDFromName() const;
    // The name of the document of a document entry (resolved through its list once); empty
    // without list or when the document is not in it.
    QString GetDocumentName();
    // The list is read-only or the document carries the read-only flag.
    bool ReadOnly() const;
    bool IsFolder() const { return EntryType == AdcTet_Folder; }
    bool IsDocument() const { return EntryType == AdcTet_Document; }
};

// The owning entry list of a tree, sorted by EntryID without duplicates.
class TADCSortedTreeEntries {
public:
    qsizetype Count() const { return qsizetype(FItems.size()); }
    TADCTreeEntry* Items(qsizetype Index) const { return FItems[size_t(Index)].get(); }
    // Inserts at its id's place; an entry whose id is held already is refused (returned back).
    std::unique_ptr<TADCTreeEntry> Insert(std::unique_ptr<TADCTreeEntry> Entry);
    TADCTreeEntry* Find(quint32 EntryID) const;
    // Takes the entry out (owned by the caller); none when it is not in the list.
    std::unique_ptr<TADCTreeEntry> Remove(const TADCTreeEntry* Entry);
    void Clear() { FItems.clear(); }
    // The highest id + 1; 1 when empty.
    quint32 GetNextID() const { return FItems.empty() ? 1 : FItems.back()->EntryID + 1; }
    void ResetParentIDChanged();
    // Every unmarked entry with parent OldValue gets NewValue and is marked.
    void ChangeParentID(quint32 OldValue, quint32 NewValue);

private:
    std::vector<std::unique_ptr<TADCTreeEntry>> FItems;
};

// A non-owning list of entries in sort-id order (children of one parent, stable for equal ids).
using TADCSortIDTreeEntries = std::vector<TADCTreeEntry*>;

// The folder tree of one document list.
class TADCDocumentTree {
public:
    TADCSortedTreeEntries TreeEntries;

    TADCTreeEntry* GetByEntryID(quint32 AEntryID) const { return TreeEntries.Find(AEntryID); }
    TADCTreeEntry* GetRootEntry() const { return TreeEntries.Find(1); }
    // The children of the parent, ordered by sort id (appended to Entries, not owned).
    void GetSortedChildEntries(quint32 AParentID, TADCSortIDTreeEntries& Entries) const;
    quint32 GetNextSortID(quint32 AParentID) const;
    // A new entry with the next id under the parent (none: parent 0), the next sort id there.
    TADCTreeEntry* AddEntry(const TADCTreeEntry* ParentEntry, TADC_TreeEntryType Type, const QString& Name);
    TADCTreeEntry* AddFolder(const TADCTreeEntry* ParentEntry, const QString& FolderName)
    {
        return AddEntry(ParentEntry, AdcTet_Folder, FolderName);
    }
    // The first folder in id order named so (letters A-Z folded).
    TADCTreeEntry* FindFolder(const QString& AName) const;
    // Finds or makes the folders of a path below the root (alias folders left out as the alias
    // says for the level); the last folder, or none without root or when nothing is left.
    TADCTreeEntry* AddPath(const QString& PathName, TADC_TreeEntryType LinkType, const TADCAliasNames* AliasNames);
    // Removes and frees the entry and its whole subtree.
    void DeleteTreeEntry(const TADCTreeEntry* DeleteEntry);
    // The entries of the subtree (itself included) whose type is in the set, in id order.
    void GetChildADCObjects(const TADCTreeEntry* RootEntry, quint32 ChildTypes,
                            std::vector<TADCTreeEntry*>& Entries) const;
    // Document entries below the root; 0 without root.
    qsizetype CountADCObjects() const;
    // One line per folder of the subtree, depth first: its path ("\Documents\Photos") with the
    // entry as object.
    void CreateFolderList(const TADCTreeEntry* RootEntry, TStringList& List) const;
    // "\" + the folder's path + "\"; empty for a non-folder or without root.
    QString GetFullFolderName(const TADCTreeEntry* Entry) const;
    // Resolves a search path: a full folder name ("\\Documents\Photos\") for every document of
    // that folder, or one followed by a document name or a pattern ("?" one character, "*" any run
    // when WildCardSupport, else itself). With a list, copies of the matching documents of the
    // folder (not of its subfolders) are appended in sort order (a plain name: the first one);
    // the answer is true for a folder or a pattern. Without a list the answer is whether a
    // document matches. A malformed path or an unknown folder appends nothing.
    bool GetSearchPathADCList(const QString& SearchPath, std::vector<std::unique_ptr<TADCObject>>* List,
                              bool WildCardSupport) const;
    // Every folder of the source tree exists in this one afterwards (the source's folder paths
    // below its root added with AddPath; the root itself skipped).
    void SynchronizeFolders(const TADCDocumentTree& SourceDocumentTree);
    // Renumbers the sort ids over the whole tree: folders by path, documents by name.
    void SortTreeEntries();

    // The earlier streamed form: header ("Kolvex-ADCSTRUC", the version), stream type 2093,
    // the entry count, each entry (2092, ids, type, name as 8-bit text), the duplicates flag.
    void StoreOldForm(QIODevice* Stream, quint8 VersionHi = 1, quint8 VersionLo = 0) const;
    // Reads that form from its header on (the caller has checked the header), names as 8-bit
    // texts.
    void LoadOldForm(QIODevice* Stream);
};

// The archive's order and equality of folder and document names: the user's locale, case
// ignored, punctuation counted.
int ADCCompareNames(const QString& A, const QString& B);

// A bit of a set of entry types for GetChildADCObjects.
constexpr quint32 ADCTreeEntryTypeBit(TADC_TreeEntryType type) { return 1u << type; }

// The stream objects of the earlier streamed form, for readers that meet a tree, its entry list
// or an entry inside other data of earlier versions (stream types 2094, 2093 and 2092; names in
// the text format the layer selects).
class TADCStreamTreeEntry : public TSObject {
    TK_DECLARE_CLASS(TADCStreamTreeEntry, TSObject)
public:
    std::unique_ptr<TADCTreeEntry> Entry = std::make_unique<TADCTreeEntry>();
    void Store(TSWriter& writer) override;
    void Load(TSReader& reader) override;
    static void StoreEntry(TSWriter& writer, const TADCTreeEntry& Entry);
    static void LoadEntry(TSReader& reader, TADCTreeEntry& Entry);
};

class TADCStreamSortedTreeEntries : public TSObject {
    TK_DECLARE_CLASS(TADCStreamSortedTreeEntries, TSObject)
public:
    TADCSortedTreeEntries Entries;
    void Store(TSWriter& writer) override;
    void Load(TSReader& reader) override;
    // The count, each entry with its stream type, the duplicates flag; a repeated id keeps the
    // first entry.
    static void StoreEntries(TSWriter& writer, const TADCSortedTreeEntries& Entries);
    static void LoadEntries(TSReader& reader, TADCSortedTreeEntries& Entries);
};

class TADCStreamDocumentTree : public TSObject {
    TK_DECLARE_CLASS(TADCStreamDocumentTree, TSObject)
public:
    std::unique_ptr<TADCDocumentTree> Tree = std::make_unique<TADCDocumentTree>();
    quint8 VersionHi = 2;  // of the header, as loaded
    quint8 VersionLo = 0;
    void Store(TSWriter& writer) override;
    void Load(TSReader& reader) override;
};

// Registers the three stream types once; later calls do nothing.
void RegisterADCStreamClasses();

