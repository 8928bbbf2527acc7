#pragma once

#include "documents/TADCDocumentTree.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>

#include <QtCore/QString>

#include <memory>
#include <vector>

class TADCAliasNames;
class TADCObject;
class TK_Kolvex;
class TKolvexTreeNode;
class TStringList;

// The link row of a document: its id and owner.
struct TADCLink {
    qint32 LI_ADCID = 0;
    QString LI_PRJID;
    QString LI_INVID;
};

// The link rows of a query, in row order.
class TADCLinkColl {
public:
    std::vector<TADCLink> Items;
    qsizetype Count() const { return qsizetype(Items.size()); }
    // The first link of the id, or none.
    const TADCLink* GetLink(qint32 ID) const;
};

// An owner entry of the object manager's document tree.
struct TADCLinkInfo {
    QString LI_PRJID;
    QString LI_INVID;
    QString LI_NAME;
    bool LI_READONLY = false;
    // Characters 7-10 of the INVID as integer, 0 when no number.
    qint32 LOCID() const;
    // Characters 11-13 of the INVID.
    QString GetINVType() const { return LI_INVID.mid(10, 3); }
};

// The documents of one owner (database, project, object or measuring point) with its folder
// tree. Owns its documents and its tree.
class TADCObjects {
public:
    TADCObjects();
    ~TADCObjects();
    TADCObjects(const TADCObjects&) = delete;
    TADCObjects& operator=(const TADCObjects&) = delete;

    QString PRJID;
    QString INVID;
    bool READONLY = false;
    std::unique_ptr<TADCDocumentTree> DocumentTree;
    bool NewDocTree = true;
    bool DocTreeChange = false;
    bool DocNameChange = false;
    TADC_TreeEntryType LinkType = AdcTet_Unknown;
    // The tree-view node that shows the list (not owned; cleared by Clear).
    TKolvexTreeNode* TreeNode = nullptr;
    // The object that owns the list (not owned; kept by Clear).
    TK_Kolvex* DocOwner = nullptr;

    qsizetype Count() const { return qsizetype(FItems.size()); }
    TADCObject* Items(qsizetype Index) const { return FItems[size_t(Index)].get(); }
    TADCObject* Add(std::unique_ptr<TADCObject> Document);
    // Takes the document out (owned by the caller); none when it is not in the list.
    std::unique_ptr<TADCObject> Extract(const TADCObject* Document);
    // Frees the documents and the tree, empties the keys; then a generated tree.
    void Clear();

    TADCObject* FindADCObjectByID(qint32 AnID) const;
    // The ids of the documents below the entry (the entry itself included), depth first through
    // the folders in the order of the sort ids; with KGFOnly only those of file type KGF. Added to AList when one
    // is given; true when at least one was found, false for an unknown entry.
    bool GetADCIds(quint32 EntryID, TStringList* AList, bool KGFOnly) const;
    // The first document named so ignoring case (a PDF is compared by the part of the searched
    // name before "|").
    TADCObject* FindFirstDokumentByName(const QString& AnName) const;
    TADCTreeEntry* GetTreeEntryByADCID(qint32 ADCID) const;
    // The full folder name of the folder holding the document; empty without entry.
    QString GetFullDocumentPath(qint32 ADCID) const;
    // Archive paths name the root folder first: "\\Documents\A\B\" for a folder (as
    // GetFullDocumentPath gives it), "\\Documents\A\B\Report.pdf" for a document; leading "\"
    // characters are optional.
    // Makes the folders of a path (the root's name dropped); the last one, or the root when
    // nothing was made.
    TADCTreeEntry* AddFullDocumentPath(const QString& DocumentPath);
    // A document of the name (or a pattern with "?") lies in the folder of the path.
    bool HasDocumentFullPath(const QString& AFullPathDocument) const;
    // The first document with the source's name and type whose full path equals the path; its
    // id and whether the source is newer.
    bool HasDocument(const QString& SourceADCPath, const TADCObject& SourceADCObject, qint32& DestinationADC_ID,
                     bool& DocumentIsUpdated) const;
    TADCTreeEntry* AddDocumentTreeEntry(const TADCTreeEntry* ParentFolder, TADCObject* ADCObject);
    // Removes the document's entry (and what lies below it) and frees the document.
    void DeleteADCObject(const TADCObject* ADCObj);
    // Renames document entries by the lines old=new.
    void ChangeADCIDs(const TStringList& AList);

    // Characters 7-10 of INVID as integer; -1 when no number.
    qint32 GetLOCID() const;
    void ChangeADCLink(const QString& NewPrjID, qint32 NewLocID);
    bool WithoutLoadedStructure() const { return !DocumentTree || NewDocTree; }

    // Binds the tree to the documents (a missing tree is generated, filed by the folders of
    // linked files when AutoFolderStructure).
    void CheckTree(bool AutoFolderStructure, const TADCAliasNames* AliasNames);
    // Builds the tree from a default tree definition ("NODEi=parent=name" lines) when the tree
    // has the root only; a malformed definition gives the generated tree.
    void PrepareDefTree(const TStringList* DefTree);
    // When the tree's document entries differ in number from the documents, the tree is brought
    // in line and its folders kept: entries of missing documents go, each document without entry
    // is filed as CheckTree files it, and DocTreeChange is set. A list without tree or root gets
    // a generated tree.
    void CheckTreeDocumentCount(bool AutoFolderStructure, const TADCAliasNames* AliasNames);
    // AChild is AParent or lies in its subtree.
    bool IsParentOfChild(const TADCTreeEntry* AParent, const TADCTreeEntry* AChild) const;

private:
    void AddGeneratedRoot();
    // A document entry in the folder of its linked file (with AutoFolderStructure), else at the
    // root.
    TADCTreeEntry* FileDocument(TADCObject* Document, bool AutoFolderStructure, const TADCAliasNames* AliasNames);
    std::vector<std::unique_ptr<TADCObject>> FItems;
};

// The image of a list's root node by its level: database 25, project 99, object 231 (232
// without documents), measuring point 244 (245 without documents), any other level 0.
qint32 ADCRootImageIndex(const TADCObjects& Objects);

// The owners one copy or graphic has loaded, keyed by project id and link key (owned).
class TADCObjectsCache {
public:
    qsizetype Count() const { return qsizetype(FItems.size()); }
    TADCObjects* Items(qsizetype Index) const { return FItems[size_t(Index)].get(); }
    void Clear()
    {
        FItems.clear();
        FCachedData.clear();
    }
    // Keys compared exactly.
    TADCObjects* FindADCObjects(const QString& PRJID, const QString& INVID) const;
    // A new list with the keys; none when one is cached already.
    TADCObjects* AddDistinctADCObjects(const QString& PRJID, const QString& INVID);
    TADCObject* FindADCObject(qint32 ADC_ID) const;
    // The cached list a source list will have after moving to the project and object.
    TADCObjects* FindDestinationADCObjects(const QString& SPRJID, const QString& SINVID, const QString& DPRJID,
                                           qint32 DLocID) const;
    // The loaded data of a document, kept by its id for the other elements that show it
    // (nothing for a document without data); FindCachedADCDATA gives the document a copy of the
    // kept data, false when none is kept.
    void CacheADCData(const TADCObject& Document);
    bool FindCachedADCDATA(TADCObject& Document) const;

private:
    std::vector<std::unique_ptr<TADCObjects>> FItems;
    QHash<qint32, QByteArray> FCachedData;
};
