/*
 * Builds and serves the documents branch that hangs below a database, project, object or measuring
 * point. KOMAddDocumentsNode reads the owner's link key, loads the matching document list, and
 * passes the filled node to KOMInsertDocumentsNode, which puts it in the tree and has it create
 * one element per folder or document. The elements own nothing: they point to tree entries and
 * documents of the list held by their documents node, so list and tree must outlive them. Later
 * changes either patch the elements in place or make the owner rebuild its branch.
 * InstallKOMDBDocumentNodes connects all this to the other nodes through callbacks.
 */
#include "manager/nodes/TKOMDB_Documents.h"

#include "core/collections/TStringList.h"
#include "db/project/KOMNodeQueries.h"
#include "core/messages/MessageText.h"
#include "db/project/PJ_TC.h"
#include "documents/TADCDocumentTree.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjectTypeDefs.h"
#include "documents/TADCObjects.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "ui/forms/KolvexBaseForms.h"
#include "ui/forms/KolvexMethods.h"

#include <QtCore/QHash>

#include <algorithm>
#include <vector>

namespace TKOMDB_Documents_impl {
namespace {

constexpr quint16 kMsgDocuments = 2857;
constexpr quint16 kMsgDocumentManagement = 2843;
constexpr quint16 kMsgPreview = 2280;
constexpr quint16 kMsgEditGraphic = 2315;
constexpr quint16 kMsgShowDocument = 2890;
constexpr quint16 kMsgObjectChoice = 3027;
constexpr quint16 kMsgIndividualObjects = 3028;
constexpr quint16 kMsgGroupObjects = 3029;
// Entry id of the root folder. The root gets no element of its own; the documents node stands for
// it.
constexpr quint32 kRootEntry = 1;

// Decides what counts as graphic for the edit command, for CWT_GrfMain and for a single document's
// KGFOnly filter, so a type added here changes all three.
bool isGraphic(const TADCObject& Document)
{
    return Document.IsFileType(QStringLiteral("KLO")) || Document.IsFileType(QStringLiteral("KGF")) ||
           Document.IsFileType(QStringLiteral("KLL"));
}

// Depth first over the subtree of the node (the node included).
template <typename Visit>
bool walk(TK_Kolvex& Node, const Visit& visit)
{
    // A visitor returning true ends the whole walk, not just the current branch; one returning
    // false throughout sees every node.
    if (visit(Node))
        return true;
    for (qsizetype i = 0; i < Node.Count(); ++i) {
        if (TK_Kolvex* child = Node.CollectionItemClass(i); child && walk(*child, visit))
            return true;
    }
    return false;
}

// The folder tree looked up once: the children of each entry in the order of their sort ids,
// the documents by id.
struct TDocumentTreeIndex {
    // Borrowed pointers into the list's tree and documents; the index is only valid while that
    // list stays unchanged.
    QHash<quint32, TADCSortIDTreeEntries> Children;
    // Filled from the end of the list, and insert overwrites, so the lowest position wins: with
    // ids 7, 9, 7 the document at position 0 answers for 7.
    QHash<qint32, TADCObject*> Documents;

    explicit TDocumentTreeIndex(const TADCObjects& Objects)
    {
        const TADCSortedTreeEntries& entries = Objects.DocumentTree->TreeEntries;
        // Keeping the root and self-parented entries out of the child lists is what lets
        // insertEntries terminate. With unique ids, a loop such as 5 below 6 and 6 below 5 cannot
        // be reached from the root, so its entries simply get no nodes.
        for (qsizetype i = 0; i < entries.Count(); ++i) {
            TADCTreeEntry* entry = entries.Items(i);
            // The root is nobody's child, whatever a damaged tree says of its parent.
            if (entry->EntryID != kRootEntry && entry->EntryID != entry->ParentID)
                Children[entry->ParentID].push_back(entry);
        }
        // Stable, so entries with equal sort ids keep their tree order: sort ids 2, 1, 2 for A, B,
        // C give B, A, C.
        for (TADCSortIDTreeEntries& children : Children)
            std::stable_sort(children.begin(), children.end(),
                             [](const TADCTreeEntry* a, const TADCTreeEntry* b) { return a->SortID < b->SortID; });
        // The first document of an id, as the list finds it.
        for (qsizetype i = Objects.Count() - 1; i >= 0; --i)
            Documents.insert(Objects.Items(i)->ADC_ID, Objects.Items(i));
    }
};

// Recurses one folder level per call and ends at a folder that has no entry in Children. Index
// must come from the list of the documents node above ParentNode, because the elements keep its
// pointers.
void insertEntries(TKOM_Elementar& ParentNode, const TDocumentTreeIndex& Index, quint32 ParentEntryID)
{
    const auto found = Index.Children.constFind(ParentEntryID);
    if (found == Index.Children.constEnd())
        return;
    for (TADCTreeEntry* entry : *found) {
        // An id missing from the list yields a null document. The element is still inserted, but
        // it then has an empty name, image 0 and IsDocument() false.
        if (entry->IsDocument())
            entry->PToADCObject = Index.Documents.value(entry->GetIDFromName());
        TKOwned<TKOMDB_DocumentElement> node = TK_Kolvex::CreateChild<TKOMDB_DocumentElement>(&ParentNode);
        // Set before the insertion, so that a name or image asked for while inserting is already
        // available.
        node->ADCTreeEntry = entry;
        // Ownership goes to the parent with release(), so only the returned pointer may be used
        // from here on. When it is null, the folder's contents are skipped too.
        TKOM_Elementar* inserted = ParentNode.InsertChildNode(TKOwned<TKOM_Elementar>(node.release()));
        if (entry->IsFolder() && inserted)
            insertEntries(*inserted, Index, entry->EntryID);
    }
}

}  // namespace
}  // namespace TKOMDB_Documents_impl

// ---------------------------------------------------------------------------------------------
// Free operations

TKOMDB_Documents* KOMGetDocumentsNode(TKOM_Elementar& Node)
{
    if (auto* self = ObjectAs<TKOMDB_Documents>(&Node))
        return self;
    return KOMGetDocumentsChild(Node);
}

TKOMDB_Documents* KOMGetDocumentsChild(const TKOM_Elementar& Node)
{
    for (qsizetype i = 0; i < Node.Count(); ++i) {
        if (auto* child = ObjectAs<TKOMDB_Documents>(Node.CollectionItemClass(i)))
            return child;
    }
    return nullptr;
}

// From a document two folders deep this climbs over both folders and the documents node to the
// project or object above. Null when the chain ends first or the node reached is not a
// TKOM_Elementar.
TKOM_Elementar* KOMGetDocumentsOwnerNode(TKOM_Elementar& Node)
{
    TK_Kolvex* node = &Node;
    while (node && (ObjectAs<TKOMDB_Documents>(node) || ObjectAs<TKOMDB_DocumentElement>(node)))
        node = node->ParentKolvex;
    return ObjectAs<TKOM_Elementar>(node);
}

TKOMDB_DocumentElement* KOMFindDocument(TKOM_Elementar& Node, qint32 ADC_ID)
{
    TKOMDB_DocumentElement* found = nullptr;
    TKOMDB_Documents_impl::walk(Node, [&](TK_Kolvex& node) {
        auto* element = ObjectAs<TKOMDB_DocumentElement>(&node);
        // IsDocument() is tested first because ADC_ID() answers 0 for folders and for unresolved
        // entries; a search for 0 would otherwise hit them.
        if (element && element->IsDocument() && element->ADC_ID() == ADC_ID)
            found = element;
        return found != nullptr;
    });
    return found;
}

TKOMDB_DocumentElement* KOMFindDocEntry(TKOM_Elementar& Node, quint32 EntryID)
{
    // Entry ids are unique only within one folder tree, so the search stays inside the node's own
    // branch and does not look at documents nodes deeper down.
    TKOMDB_Documents* documents = KOMGetDocumentsNode(Node);
    if (!documents)
        return nullptr;
    TKOMDB_DocumentElement* found = nullptr;
    TKOMDB_Documents_impl::walk(*documents, [&](TK_Kolvex& node) {
        auto* element = ObjectAs<TKOMDB_DocumentElement>(&node);
        if (element && element->ADCTreeEntry && element->ADCTreeEntry->EntryID == EntryID)
            found = element;
        return found != nullptr;
    });
    return found;
}

void KOMTrySelectDocEntry(TKOM_Elementar& Node, quint32 EntryID)
{
    if (TKOMDB_DocumentElement* element = KOMFindDocEntry(Node, EntryID))
        element->TreeViewUI_SelectNode();
}

// Later assignments to DefaultMethod win, so the order runs from the weakest choice to the
// strongest. An editable KLO document first gets the preview as default and then the edit command;
// if adding the edit command fails, the preview stays.
void KOMCheckADCPreviewOrSpecialMethod(TKOM_Elementar& Node, const TADCObject& ADCObject)
{
    using namespace TKOMDB_Documents_impl;
    if (ADCObject.IsNULL() || ADCObject.IsADCL())
        Node.DefaultMethod = CWT_StartADCManager;
    // These types get no preview command; PDF and ADCL documents can still receive a start command
    // below.
    if (!ADCObject.IsNULL() && !ADCObject.IsADCL() && !ADCObject.IsPDF() && !ADCObject.IsEGISMap() &&
        !ADCObject.IsFileType(QStringLiteral("SHP")) && !ADCObject.IsFileType(QStringLiteral("ECW"))) {
        if (Node.AddIconMethod(CWT_ADCPreview, 19, kMsgPreview, -1))
            Node.DefaultMethod = CWT_ADCPreview;
    }
    const TPJO_Database* database = Node.GetDatabase();
    if (!database)
        return;
    TADCAddObjectInfo info;
    database->DOCUMENTS_GetTypeInfo(ADCObject.ADC_TYPE, info);
    // Applies to the show commands as well: without EditDocument in the type information, a PDF
    // gets no start command either.
    if (!info.EditDocument)
        return;
    // One command serves all three cases and differs only in images and caption. It becomes the
    // default only when it was really added, so a double-click cannot lead to a command the node
    // does not offer.
    const auto addStart = [&Node](qint32 Image, qint32 PopupImage, quint16 Caption) {
        if (Node.AddIconMethod(CWT_ADCStartMethod, Image, Caption, PopupImage))
            Node.DefaultMethod = CWT_ADCStartMethod;
    };
    if (isGraphic(ADCObject)) {
        // A read-only graphic, or one whose node hides CWT_GrfMain, keeps what was set above.
        if (!ADCObject.IsReadOnly() && !Node.IsHiddenMethod(CWT_GrfMain))
            addStart(26, 59, kMsgEditGraphic);
    } else if (ADCObject.IsPDF()) {
        addStart(91, 266, kMsgShowDocument);
    } else if (ADCObject.IsADCL()) {
        addStart(22, 106, kMsgShowDocument);
    }
}

// Both output arguments are written even when the answer is false, and either can then be null.
bool KOMADCCanOpenInDocumentMethod(TKOM_Elementar& Node, TMethodIdent ADCDocumentMethod, TADCObject*& ADCObject,
                                   TPJO_Database*& TheDataBase)
{
    ADCObject = Node.GetADCObject();
    TheDataBase = Node.GetDatabase();
    if (!ADCObject || !TheDataBase)
        return false;
    switch (ADCDocumentMethod) {
    case CWT_GrfMain:
        return TKOMDB_Documents_impl::isGraphic(*ADCObject);
    case CWT_ADCRTF:
        return ADCObject->IsFileType(QStringLiteral("RTF"));
    case CWT_FuncADCShowPDF:
        return ADCObject->IsPDF();
    case CWT_FuncADCShowADCL:
        return ADCObject->IsADCL();
    // Other methods have no type condition here; having a document and a database is enough.
    default:
        return true;
    }
}

bool KOMADCOpenInDocumentMethod(TKOM_Elementar& Node)
{
    auto* database = ObjectAs<TKOMDB_Database>(Node.GetDataBaseKnoten());
    TKolvexMethods* methods = KOMRunningMethods();
    return database && Node.GetDatabase() && methods && methods->ADCUsedInMethod(database, Node.ADC_ID());
}

void KOMADCObjectOLEChange(TKOM_Elementar& Node, const TADCObject& ADCObject)
{
    const TPJO_Database* database = Node.GetDatabase();
    if (!database || !database->DOCUMENTS_CheckDocumentRefresh())
        return;
    TKolvexMethods* methods = KOMRunningMethods();
    TKOMDB_Documents_impl::walk(Node, [&](TK_Kolvex& node) {
        auto* element = ObjectAs<TKOMDB_DocumentElement>(&node);
        TADCObject* document = element ? element->GetADCObject() : nullptr;
        // Document ids are compared together with the database, since the same id can occur in
        // another database of the subtree.
        if (!document || document->ADC_ID != ADCObject.ADC_ID || element->GetDatabase() != database)
            return false;
        document->ADC_DATETIME = ADCObject.ADC_DATETIME;
        document->ADC_SIZE = ADCObject.ADC_SIZE;
        // The loaded data predates the change, so it goes before the preview is notified; in the
        // other order the preview could draw the old contents again.
        element->CloseADCData();
        if (methods) {
            if (TKolvexMethodForm* preview = methods->FindMethodForm(CWT_ADCPreview);
                preview && preview->KOMClass() == element)
                methods->HandleObjDataChanged(CWT_ADCPreview);
        }
        // The walk goes on after a hit, because the same document can be shown by several
        // elements.
        return false;
    });
}

namespace TKOMDB_Documents_impl {
namespace {

// Descends from the given node to the owners the list belongs to. Documents branches are skipped,
// as they are rebuilt from their owner.
void generalChange(TKOM_Elementar& Node, const TADCObjects& ADCObjects)
{
    if (ObjectAs<TKOMDB_Documents>(&Node) || ObjectAs<TKOMDB_DocumentElement>(&Node))
        return;
    const TKOMNodeKind kind = Node.GetKOMNodeKind();
    // Objects and measuring points end the descent whether they match or not; their children are
    // not visited.
    if (kind == komnk_Object || kind == komnk_MesPoint) {
        const auto* object = ObjectAs<TKOMDB_Object>(&Node);
        if (object ? object->IsADCINVID(ADCObjects.INVID) : Node.INV_ID() == ADCObjects.INVID)
            Node.RefreshDocuments();
        return;
    }
    bool refresh = false;
    // The key "PROJECT" is shared by the lists of all projects, so the project id has to decide: a
    // list with PRJID "P2" refreshes only the project whose link information gives "P2".
    if (kind == komnk_Project && ADCObjects.INVID == QStringLiteral("PROJECT")) {
        QString prjID;
        QString invID;
        bool readOnly = false;
        TPJO_Database* linkDatabase = nullptr;
        TADC_TreeEntryType linkType = AdcTet_Unknown;
        refresh = Node.GetADCLinkInfo(prjID, invID, readOnly, linkDatabase, linkType) && prjID == ADCObjects.PRJID;
    } else if (kind == komnk_Database) {
        refresh = ADCObjects.INVID == QStringLiteral("DATABASE");
    }
    if (refresh)
        Node.RefreshDocuments();
    // Collected after the rebuild, which replaces the documents child.
    std::vector<TKOM_Elementar*> children;
    for (qsizetype i = 0; i < Node.Count(); ++i) {
        if (auto* child = ObjectAs<TKOM_Elementar>(Node.CollectionItemClass(i)))
            children.push_back(child);
    }
    for (TKOM_Elementar* child : children)
        generalChange(*child, ADCObjects);
}

}  // namespace
}  // namespace TKOMDB_Documents_impl

void KOMADCGeneralChange(TKOM_Elementar& Node, const TADCObjects& ADCObjects)
{
    // The refresh setting is read once, from the start node's database, and holds for the whole
    // descent.
    const TPJO_Database* database = Node.GetDatabase();
    if (database && database->DOCUMENTS_CheckDocumentRefresh())
        TKOMDB_Documents_impl::generalChange(Node, ADCObjects);
}

TKOMDB_Documents* KOMAddDocumentsNode(TKOM_Elementar& Owner)
{
    QString prjID;
    QString invID;
    bool readOnly = false;
    TPJO_Database* database = nullptr;
    TADC_TreeEntryType linkType = AdcTet_Unknown;
    // Also fills the link key used below; an owner without link information or database gets no
    // documents node.
    if (!Owner.GetADCLinkInfo(prjID, invID, readOnly, database, linkType) || !database)
        return nullptr;
    database->DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
    TKOwned<TKOMDB_Documents> node = TK_Kolvex::CreateChild<TKOMDB_Documents>(&Owner);
    TADCObjects& objects = *node->ADCObjects;
    // The list itself carries the link key into DOCUMENTS_GetADCObjects, which receives nothing
    // else, so these fields must be set before that call.
    objects.PRJID = prjID;
    objects.INVID = invID;
    objects.READONLY = readOnly;
    objects.LinkType = linkType;
    // A failure frees the half-built node with `node`.
    database->DOCUMENTS_GetADCObjects(objects);
    // An owner that shows the node regardless of its contents gets the configured default folders,
    // even with no documents. Otherwise an empty list ends here and leaving the function frees the
    // node.
    if (!Owner.ShowDocumentsNodeOnlyIfDocsExists())
        objects.PrepareDefTree(database->DOCUMENTS_GetConfigTree(linkType));
    else if (objects.Count() == 0)
        return nullptr;
    // Without type settings, the automatic folder structure counts as switched on.
    const TADCObjectTypeDefs* settings = database->DOCUMENTS_GetObjectTypeDefs();
    return KOMInsertDocumentsNode(Owner, std::move(node), settings ? settings->AutoFolderStructure : true,
                                  &database->ADCAliasNames());
}

TKOMDB_Documents* KOMInsertDocumentsNode(TKOM_Elementar& Owner, TKOwned<TKOMDB_Documents> Node,
                                         bool AutoFolderStructure, const TADCAliasNames* AliasNames)
{
    Owner.TreeViewUI_BeginUpdate();
    // Closes the update bracket in its destructor, so the early return below and an exception also
    // leave the tree view's updates balanced.
    struct EndUpdate {
        TKOM_Elementar& Node;
        ~EndUpdate() { Node.TreeViewUI_EndUpdate(); }
    } endUpdate{Owner};
    // Node is empty after release(); everything further goes through the returned pointer.
    auto* documents = static_cast<TKOMDB_Documents*>(Owner.InsertChildNode(TKOwned<TKOM_Elementar>(Node.release())));
    if (!documents)
        return nullptr;
    // Must come before BuildElements: it can rebuild the folder tree, and elements built earlier
    // would then point to entries that are gone.
    documents->ADCObjects->CheckTreeDocumentCount(AutoFolderStructure, AliasNames);
    documents->BuildElements();
    return documents;
}

// ---------------------------------------------------------------------------------------------
// TKOMDB_Documents

void TKOMDB_Documents::InitRuntimeFields()
{
    TKOM_Elementar::InitRuntimeFields();
    ADCObjects = std::make_unique<TADCObjects>();
}

void TKOMDB_Documents::FreeRuntimeFields()
{
    // The element nodes (released before this) point into the list.
    ADCObjects.reset();
    TKOM_Elementar::FreeRuntimeFields();
}

QString TKOMDB_Documents::UserClassName() const
{
    return MessageText(TKOMDB_Documents_impl::kMsgDocuments);
}

bool TKOMDB_Documents::NodeHasChildren() const
{
    return Count() > 0;
}

void TKOMDB_Documents::BuildElements()
{
    // Without a root folder the documents node stays in place, just without children.
    if (!ADCObjects || !ADCObjects->DocumentTree || !ADCObjects->DocumentTree->GetRootEntry())
        return;
    const TKOMDB_Documents_impl::TDocumentTreeIndex index(*ADCObjects);
    TKOMDB_Documents_impl::insertEntries(*this, index, TKOMDB_Documents_impl::kRootEntry);
}

bool TKOMDB_Documents::GetADCIds(TStringList& AList, bool KGFOnly)
{
    return ADCObjects && ADCObjects->GetADCIds(TKOMDB_Documents_impl::kRootEntry, &AList, KGFOnly);
}

void TKOMDB_Documents::GetMethodList()
{
    AddIconMethod(CWT_StartADCManager, 88, TKOMDB_Documents_impl::kMsgDocumentManagement, -1);
    // CWT_SHP_Export (cross-section export) waits for its library; it is offered once registered.
    if (ADCObjects && ADCObjects->GetADCIds(TKOMDB_Documents_impl::kRootEntry, nullptr, true))
        AddIconMethod(CWT_SHP_Export, 103, 8456, -1);
}

// ---------------------------------------------------------------------------------------------
// TKOMDB_DocumentElement

void TKOMDB_DocumentElement::InitRuntimeFields()
{
    TKOM_Elementar::InitRuntimeFields();
    ADCTreeEntry = nullptr;
    // Starting value only; KOMCheckADCPreviewOrSpecialMethod may replace it once the document's
    // type is known.
    DefaultMethod = CWT_ADCPreview;
}

QString TKOMDB_DocumentElement::UserClassName() const
{
    if (!ADCTreeEntry)
        return QString();
    if (ADCTreeEntry->IsFolder())
        return ADCTreeEntry->EntryName;
    // A document entry's own name encodes the document id (see GetIDFromName), so the caption
    // comes from the document instead.
    return ADCTreeEntry->PToADCObject ? ADCTreeEntry->PToADCObject->ADC_NAME : QString();
}

qint32 TKOMDB_DocumentElement::ClassImageIndex() const
{
    if (!ADCTreeEntry)
        return 0;
    if (ADCTreeEntry->IsFolder())
        return 129;
    return ADCTreeEntry->PToADCObject ? ADCTreeEntry->PToADCObject->GetTreeViewImageIndex() : 0;
}

bool TKOMDB_DocumentElement::NodeHasChildren() const
{
    return Count() > 0;
}

QString TKOMDB_DocumentElement::GetHint()
{
    TADCObject* document = GetADCObject();
    return document ? document->GetDocumentTypeName() : QString();
}

void TKOMDB_DocumentElement::GetMethodList()
{
    if (!ADCTreeEntry)
        return;
    if (const TADCObject* document = GetADCObject())
        KOMCheckADCPreviewOrSpecialMethod(*this, *document);
    // Offered for folders and documents alike. The default method is left as chosen above.
    AddIconMethod(CWT_StartADCManager, 88, TKOMDB_Documents_impl::kMsgDocumentManagement, -1);
}

qint32 TKOMDB_DocumentElement::PluginNodeID()
{
    // Folders answer 8 like the documents node itself, resolved documents 9, and an element
    // without entry or document 0.
    if (IsDocumentFolder())
        return 8;
    return IsDocument() ? 9 : 0;
}

void TKOMDB_DocumentElement::RefreshDocuments()
{
    const TPJO_Database* database = GetDatabase();
    if (!database)
        return;
    TKOM_Elementar* owner = KOMGetDocumentsOwnerNode(*this);
    // Keep this the last step: the owner's rebuild replaces its documents child, and this element
    // goes with it.
    if (owner && database->DOCUMENTS_ShowDocumentsOnNode(owner->GetADCLinkObjType()))
        owner->RefreshDocuments();
}

bool TKOMDB_DocumentElement::IsDocument()
{
    // Stricter than the entry's own IsDocument(), as the document must also have been found in the
    // list. ADC_ID and GetADCObject rely on this before they follow the pointer.
    return ADCTreeEntry && ADCTreeEntry->IsDocument() && ADCTreeEntry->PToADCObject;
}

bool TKOMDB_DocumentElement::IsDocumentFolder()
{
    return ADCTreeEntry && ADCTreeEntry->IsFolder() && ADCTreeEntry->PToADCObjects;
}

qint32 TKOMDB_DocumentElement::ADC_ID()
{
    return IsDocument() ? ADCTreeEntry->PToADCObject->ADC_ID : 0;
}

void TKOMDB_DocumentElement::CloseADCData()
{
    if (TADCObject* document = GetADCObject()) {
        document->UnLoadData();
        document->UnPrepareData();
    }
}

TADCObject* TKOMDB_DocumentElement::GetADCObject()
{
    return IsDocument() ? ADCTreeEntry->PToADCObject : nullptr;
}

TADCObjects* TKOMDB_DocumentElement::GetADCObjects()
{
    return ADCTreeEntry ? ADCTreeEntry->PToADCObjects : nullptr;
}

// A folder passes its entry id to the list, which gathers the ids below it. A document adds just
// its own: a KLO document with id 42 adds "42", while a PDF with KGFOnly adds nothing and returns
// false.
bool TKOMDB_DocumentElement::GetADCIds(TStringList& AList, bool KGFOnly)
{
    if (IsDocumentFolder())
        return ADCTreeEntry->PToADCObjects->GetADCIds(ADCTreeEntry->EntryID, &AList, KGFOnly);
    const TADCObject* document = GetADCObject();
    if (!document || (KGFOnly && !TKOMDB_Documents_impl::isGraphic(*document)))
        return false;
    AList.Add(QString::number(document->ADC_ID));
    return true;
}

bool TKOMDB_DocumentElement::IsReadOnly() const
{
    return !ADCTreeEntry || ADCTreeEntry->ReadOnly();
}

TKOMDB_DocumentElement* TKOMDB_DocumentElement::GetDocumentFolder()
{
    if (IsDocumentFolder())
        return this;
    // Looks up one level only. A document directly below the root has the documents node as
    // parent, which is no element, so the answer is null.
    auto* parent = ObjectAs<TKOMDB_DocumentElement>(ParentKolvex);
    return parent && parent->IsDocumentFolder() ? parent : nullptr;
}

// ---------------------------------------------------------------------------------------------
// The object-selection branch

QString TKOMDB_ObjectsSelection::UserClassName() const
{
    return MessageText(TKOMDB_Documents_impl::kMsgObjectChoice);
}

QString TKOMDB_ObjectsSelectionSingle::UserClassName() const
{
    return MessageText(TKOMDB_Documents_impl::kMsgIndividualObjects);
}

QString TKOMDB_ObjectsSelectionGroup::UserClassName() const
{
    return MessageText(TKOMDB_Documents_impl::kMsgGroupObjects);
}

TKOMDB_ObjectsSelectionDocElement* TKOMDB_ObjectsSelectionDoc::HasADCID(qint32 ADC_ID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        auto* element = ObjectAs<TKOMDB_ObjectsSelectionDocElement>(CollectionItemClass(i));
        // Children whose document has not been assigned yet are passed over.
        if (element && element->ADCObject && element->ADCObject->ADC_ID == ADC_ID)
            return element;
    }
    return nullptr;
}

void TKOMDB_ObjectsSelectionDocElement::InitRuntimeFields()
{
    TKOM_Elementar::InitRuntimeFields();
    // Starts without a document; until one is assigned, IsDocument() is false, the name is empty
    // and the image is 228.
    ADCObject.reset();
}

void TKOMDB_ObjectsSelectionDocElement::FreeRuntimeFields()
{
    ADCObject.reset();
    TKOM_Elementar::FreeRuntimeFields();
}

QString TKOMDB_ObjectsSelectionDocElement::UserClassName() const
{
    return ADCObject ? ADCObject->ADC_NAME : QString();
}

qint32 TKOMDB_ObjectsSelectionDocElement::ClassImageIndex() const
{
    return ADCObject ? ADCObject->GetTreeViewImageIndex() : 228;
}

QString TKOMDB_ObjectsSelectionDocElement::GetHint()
{
    return ADCObject ? ADCObject->GetDocumentTypeName() : QString();
}

// Unlike elements of the documents branch, these get no document management command.
void TKOMDB_ObjectsSelectionDocElement::GetMethodList()
{
    if (ADCObject)
        KOMCheckADCPreviewOrSpecialMethod(*this, *ADCObject);
}

qint32 TKOMDB_ObjectsSelectionDocElement::ADC_ID()
{
    return ADCObject ? ADCObject->ADC_ID : 0;
}

void TKOMDB_ObjectsSelectionDocElement::CloseADCData()
{
    if (ADCObject) {
        ADCObject->UnLoadData();
        ADCObject->UnPrepareData();
    }
}

// ---------------------------------------------------------------------------------------------
// Installation

void InstallKOMDBDocumentNodes()
{
    // The map document reaches its entry, folder and document list through these.
    TKOMDocumentNodeHandlers handlers;
    handlers.Entry = [](TK_Kolvex* DatabaseNode, qint32 DocumentID) -> TK_Kolvex* {
        auto* node = dynamic_cast<TKOM_Elementar*>(DatabaseNode);
        // Ids of 0 or below mean no document, matching the 0 that ADC_ID() returns for none. A
        // null node is covered too, since dynamic_cast passes null through.
        return node && DocumentID > 0 ? KOMFindDocument(*node, DocumentID) : nullptr;
    };
    handlers.Folder = [](TK_Kolvex* Entry) -> TK_Kolvex* {
        auto* element = dynamic_cast<TKOMDB_DocumentElement*>(Entry);
        return element ? element->GetDocumentFolder() : nullptr;
    };
    handlers.Objects = [](TK_Kolvex* Entry) -> TADCObjects* {
        auto* node = dynamic_cast<TKOM_Elementar*>(Entry);
        return node ? node->GetADCObjects() : nullptr;
    };
    SetKOMDocumentNodeHandlers(std::move(handlers));
    // A reference to the shared table, so the assignments take effect at once. Each callback set
    // here needs its counterpart in RemoveKOMDBDocumentNodes.
    TKOMDB_ChildKinds& kinds = KOMDBChildKinds();
    kinds.AddDocumentsNode = [](TKOM_Elementar& Node) { KOMAddDocumentsNode(Node); };
    // Asks for the direct child only; a documents node passed in is not returned as its own
    // answer.
    kinds.GetDocumentsNode = [](TKOM_Elementar& Node) -> TKOM_Elementar* { return KOMGetDocumentsChild(Node); };
    kinds.ADCGeneralChange = [](TKOM_Elementar& DatabaseNode, const TADCObjects& Documents) {
        KOMADCGeneralChange(DatabaseNode, Documents);
    };
    kinds.ADCObjectOLEChange = [](TKOM_Elementar& DatabaseNode, TADCObject& Document) {
        KOMADCObjectOLEChange(DatabaseNode, Document);
    };
    // The main window hands the entry id as the argument of its command.
    kinds.TrySelectDocEntry = [](TKOM_Elementar& Node, TK_Kolvex* DocEntry) {
        // DocEntry is a number in pointer form and must not be dereferenced: the value 17 selects
        // the entry with id 17.
        KOMTrySelectDocEntry(Node, quint32(reinterpret_cast<quintptr>(DocEntry)));
    };
}

void RemoveKOMDBDocumentNodes()
{
    SetKOMDocumentNodeHandlers({});
    TKOMDB_ChildKinds& kinds = KOMDBChildKinds();
    kinds.AddDocumentsNode = {};
    kinds.GetDocumentsNode = {};
    kinds.ADCGeneralChange = {};
    kinds.ADCObjectOLEChange = {};
    kinds.TrySelectDocEntry = {};
}
