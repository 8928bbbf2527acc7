#pragma once

#include "documents/TADCObject.h"
#include "documents/TADCObjects.h"
#include "manager/nodes/TKOM_Elementar.h"

#include <QtCore/QString>

#include <memory>

class TADCAliasNames;
class TADCObject;
class TADCTreeEntry;

// The documents branch below a database, project, object or measuring point: one documents node
// owning the owner's document list, and one element node per folder or document of the list's
// folder tree. The whole branch is built at once; element nodes point into the tree.

// "Documents": the owner's document list and its root folder.
class TKOMDB_Documents : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMDB_Documents, TKOM_Elementar)
public:
    // Owned; made with the node.
    std::unique_ptr<TADCObjects> ADCObjects;

    // Message 2857.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 157; }
    bool NodeHasChildren() const override;
    void ExpandingEvent(bool& AllowExpansion) override { AllowExpansion = true; }
    void GetMethodList() override;
    qint32 PluginNodeID() override { return 8; }
    // ---- Plug-in answers: the ids of the documents below the root folder.
    bool PluginEnable(TK3_PluginReferenz* PluginReferenz, TK3_PluginNodeDesc* PluginNodeDesc) override;
    TKOMPluginArguments GetPluginExecuteArguments(qint32 Left, qint32 Top) override;
    QString GetPluginObjects() override;
    TADCObjects* GetADCObjects() override { return ADCObjects.get(); }
    bool GetADCIds(TStringList& AList, bool KGFOnly) override;

    // Inserts one element node per entry below the root folder entry (entry id 1), children in
    // the order of their sort ids; a document entry gets its document attached.
    void BuildElements();

protected:
    TKOMDB_Documents() = default;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
};

// A folder or document of its documents node's folder tree.
class TKOMDB_DocumentElement : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMDB_DocumentElement, TKOM_Elementar)
public:
    // Not owned: an entry of the documents node's folder tree.
    TADCTreeEntry* ADCTreeEntry = nullptr;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    bool NodeHasChildren() const override;
    void ExpandingEvent(bool& AllowExpansion) override { AllowExpansion = true; }
    // A document's type name.
    QString GetHint() override;
    void GetMethodList() override;
    qint32 PluginNodeID() override;
    // ---- Plug-in answers: a document's id, a folder's document ids; a document also checks
    // the condition's document type.
    bool PluginEnable(TK3_PluginReferenz* PluginReferenz, TK3_PluginNodeDesc* PluginNodeDesc) override;
    TKOMPluginArguments GetPluginExecuteArguments(qint32 Left, qint32 Top) override;
    QString GetPluginObjects() override;
    void RefreshDocuments() override;
    bool IsDocument() override;
    bool IsDocumentFolder() override;
    qint32 ADC_ID() override;
    void CloseADCData() override;
    TADCObject* GetADCObject() override;
    TADCObjects* GetADCObjects() override;
    bool GetADCIds(TStringList& AList, bool KGFOnly) override;

    // True without entry, else the entry's read-only state.
    bool IsReadOnly() const;
    // The node itself when it is a folder, else its parent element when that is a folder.
    TKOMDB_DocumentElement* GetDocumentFolder();

protected:
    TKOMDB_DocumentElement() = default;
    void InitRuntimeFields() override;
};

// The object-selection branch of a database: its single and group parts and the document group
// of documents a selection found.
class TKOMDB_ObjectsSelection : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMDB_ObjectsSelection, TKOM_Elementar)
public:
    // Message 3027.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 238; }
    bool NodeHasChildren() const override { return true; }

protected:
    TKOMDB_ObjectsSelection() = default;
};

class TKOMDB_ObjectsSelectionSingle : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMDB_ObjectsSelectionSingle, TKOM_Elementar)
public:
    // Message 3028.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 240; }
    bool NodeHasChildren() const override { return true; }

protected:
    TKOMDB_ObjectsSelectionSingle() = default;
};

class TKOMDB_ObjectsSelectionGroup : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMDB_ObjectsSelectionGroup, TKOM_Elementar)
public:
    // Message 3029.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 241; }
    bool NodeHasChildren() const override { return true; }

protected:
    TKOMDB_ObjectsSelectionGroup() = default;
};

class TKOMDB_ObjectsSelectionDocElement;

class TKOMDB_ObjectsSelectionDoc : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMDB_ObjectsSelectionDoc, TKOM_Elementar)
public:
    QString KOMName;

    QString UserClassName() const override { return KOMName; }
    qint32 ClassImageIndex() const override { return 129; }
    // The direct document child holding the document of the id; none when absent.
    TKOMDB_ObjectsSelectionDocElement* HasADCID(qint32 ADC_ID) const;

protected:
    TKOMDB_ObjectsSelectionDoc() = default;
};

// A document found by a selection; it owns its document.
class TKOMDB_ObjectsSelectionDocElement : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMDB_ObjectsSelectionDocElement, TKOM_Elementar)
public:
    std::unique_ptr<TADCObject> ADCObject;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    QString GetHint() override;
    void GetMethodList() override;
    bool IsDocument() override { return ADCObject != nullptr; }
    qint32 ADC_ID() override;
    void CloseADCData() override;
    TADCObject* GetADCObject() override { return ADCObject.get(); }

protected:
    TKOMDB_ObjectsSelectionDocElement() = default;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
};

// The documents node of the owner, made from the owner's link information and inserted as its
// child; none without link information, or when the owner shows documents only when there are
// some and there are none. A failure while loading frees the node and passes the error on.
TKOMDB_Documents* KOMAddDocumentsNode(TKOM_Elementar& Owner);
// The filled documents node inserted as the owner's child with its element nodes, in one update
// bracket; the folder tree is rebuilt first when its document count differs from the list's.
// None, with the node freed, when the owner has no tree item.
TKOMDB_Documents* KOMInsertDocumentsNode(TKOM_Elementar& Owner, TKOwned<TKOMDB_Documents> Node,
                                         bool AutoFolderStructure, const TADCAliasNames* AliasNames);
// The owner's documents child (or the node itself when it is one); none without.
TKOMDB_Documents* KOMGetDocumentsNode(TKOM_Elementar& Node);
// The node's direct documents child; none without.
TKOMDB_Documents* KOMGetDocumentsChild(const TKOM_Elementar& Node);
// The first node upwards that is neither a documents node nor a document element.
TKOM_Elementar* KOMGetDocumentsOwnerNode(TKOM_Elementar& Node);
// The document element in the node's subtree that is a document with the id; none when absent.
TKOMDB_DocumentElement* KOMFindDocument(TKOM_Elementar& Node, qint32 ADC_ID);
// The first document element (depth first) of the node's documents branch whose entry id is the
// one given; none when absent.
TKOMDB_DocumentElement* KOMFindDocEntry(TKOM_Elementar& Node, quint32 EntryID);
// Selects that element; nothing happens without one.
void KOMTrySelectDocEntry(TKOM_Elementar& Node, quint32 EntryID);
// The viewer commands of one document on the node (and the node's default method).
void KOMCheckADCPreviewOrSpecialMethod(TKOM_Elementar& Node, const TADCObject& ADCObject);
// Whether the node's document can be shown by the document method; the document and its
// database are returned.
bool KOMADCCanOpenInDocumentMethod(TKOM_Elementar& Node, TMethodIdent ADCDocumentMethod, TADCObject*& ADCObject,
                                   TPJO_Database*& TheDataBase);
// Whether an open method window uses the node's document; false without database.
bool KOMADCOpenInDocumentMethod(TKOM_Elementar& Node);
// A document stored back after in-place editing: every element of the subtree showing it takes
// over its date and size and drops its loaded data.
void KOMADCObjectOLEChange(TKOM_Elementar& Node, const TADCObject& ADCObject);
// Documents of a link were added, removed or re-filed: every owner below the node that the list
// belongs to rebuilds its documents (object and measurement-point nodes by the link key, a
// project by "PROJECT" and its id, a database by "DATABASE").
void KOMADCGeneralChange(TKOM_Elementar& Node, const TADCObjects& ADCObjects);
// Installs the documents branch's kinds and the document-node handlers of KOMNodeQueries.h
// (the document node of an id below a database node, its folder, its document list); the
// removal takes both away.
void InstallKOMDBDocumentNodes();
void RemoveKOMDBDocumentNodes();
