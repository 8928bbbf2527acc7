#pragma once

#include "core/collections/KolvexConstants.h"
#include "core/model/TK_ClassDescriptor.h"
#include "core/model/TK_KolvexCompare.h"
#include "core/model/TK_Object.h"
#include "core/model/TK_Property.h"

#include <QtCore/QFlags>
#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <functional>
#include <type_traits>

class QIODevice;
class QPainter;
class TColl;
class TSortedColl;
class TKolvexStream;
class TStringList;
class TK_Kolvex;
class TK_KolvexLoaded;

// Types of the presentation, clipboard, XML, path and table layers. Core only passes them on.
class TKE_CustomTreeViewHandler;   // the tree-view handler interface (implemented by the ui layer)
class TKE_CustomListView;          // the list view the collection editor fills (ui layer)
class TK_KolvexSortByID;
class TKClass_KolvexTree;          // the generic run-time tree
class TKClass_KolvexObjectPath;
class TKClass_KolvexObjectPathItem;
class TKClass_IDList;
class TKClass_Record;
class TKXMLNode;                   // a node of a generic XML document being written
struct TTK_ClipboardInfo;
enum TClipInsertOption : quint8;

// Opaque handles of presentation objects that model code only keeps and passes on: a node of a
// tree view (made and read by the tree-view handler) and an item of a list view.
struct TKTreeNodeOpaque;
using TKTreeNodeHandle = TKTreeNodeOpaque*;
struct TKListItemOpaque;
using TKListItemHandle = TKListItemOpaque*;

// A class reference of the model family.
using TK_KolvexClass = TKClassRef<TK_Kolvex>;

// ---------------------------------------------------------------------------------------------
// The schema form every model class follows.
//
//     class TKClass_Sample : public TK_Kolvex {
//         TK_DECLARE_CLASS(TKClass_Sample, TK_Kolvex)
//     public:
//         // Idents of the schema: named constants of the class, never reused for another type.
//         static constexpr quint8 PropName = 1;
//         static constexpr quint8 PropDepth = 2;
//         static constexpr quint8 ObjParams = 3;
//
//         // A published property: read accessor with the published name, write accessor
//         // "Set" + name, over the typed getter and setter of its ident.
//         QString Name() const { return GetPVString(PropName); }
//         void SetName(const QString& value) { SetPVString(PropName, value); }
//         double Depth() const { return GetPVReal(PropDepth); }
//         void SetDepth(double value) { SetPVReal(PropDepth, value); }
//         // A published sub-object: the typed child, not owned by the caller.
//         TKClass_SampleParams* Params() const { return GetObjectAs<TKClass_SampleParams>(ObjParams); }
//
//         QString UserClassName() const override { return Name(); }
//
//     protected:
//         TKClass_Sample() = default;   // protected, no arguments, members initialised in-class
//
//         void InitProperties() override
//         {
//             TK_Kolvex::InitProperties();   // the parent's schema first
//             if (InitProperty(ClassOf<TK_PropertyString>(), PropName))
//                 SetPVString(PropName, QStringLiteral("Sample"));   // default only when new
//             if (InitProperty(ClassOf<TK_PropertyReal>(), PropDepth))
//                 SetPVReal(PropDepth, 1.5);
//             InitKolvexClass(ClassOf<TKClass_SampleParams>(), ObjParams);
//         }
//         // Runtime (non-stored) members: set in InitRuntimeFields, released in
//         // FreeRuntimeFields (own objects first, then the parent's). Owned runtime objects are
//         // TKOwned<T>; a pointer that does not own says so in a comment.
//     };
//
// Objects are made only through the creation forms (TK_Kolvex::CreateRoot<TKClass_Sample>(),
// CreateRoot(cls), CreateClassByID(id) ...) and released with Free(): constructors and
// destructors never do anything virtual. A schema never sets a default when InitProperty
// returns false: the value was taken over from the loaded data.
// ---------------------------------------------------------------------------------------------

// Options of the collection editor for a collection (bits in 16-bit sets).
enum TCollectionFrameOption : quint16 {
    tcfb_allbuttons = 1 << 0,
    tcfb_onlymovedeletebuttons = 1 << 1,
    tcfb_hidebuttons = 1 << 2,
    tcfb_hideworkbutton = 1 << 3,
    tcfb_selectnewclass = 1 << 4,
    tcfb_addnewclassinstance = 1 << 5,
    tcfb_SpecialButtonSet = 1 << 6,
    tcfb_DisableMultiSelect = 1 << 7,
    tcfb_DisableDeleteFirstItem = 1 << 8,
    tcfb_HideNameInput = 1 << 9,
    tcfb_AddNewClassesUserDialog = 1 << 10,
};
Q_DECLARE_FLAGS(TCollectionFrameOptions, TCollectionFrameOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TCollectionFrameOptions)

enum TCollectionFrameButton : quint16 {
    tcfbtn_Add = 1 << 0,
    tcfbtn_Insert = 1 << 1,
    tcfbtn_Duplicate = 1 << 2,
    tcfbtn_Delete = 1 << 3,
    tcfbtn_Up = 1 << 4,
    tcfbtn_Down = 1 << 5,
    tcfbtn_Work = 1 << 6,
    tcfbtn_Import = 1 << 7,
    tcfbtn_Export = 1 << 8,
    tcfbtn_ImportCol = 1 << 9,
    tcfbtn_ExportCol = 1 << 10,
};
Q_DECLARE_FLAGS(TCollectionFrameButtons, TCollectionFrameButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(TCollectionFrameButtons)

// What a collection tells the collection editor (GetCollectionClassInfo).
struct TCollectionOptions {
    TCollectionFrameOptions CollectionFrameOption;
    TCollectionFrameButtons CollectionFrameButton;
    TK_KolvexClass CollectionClass;   // the item class; none when the object is no collection
    TK_PropertyClass PropertyClass;   // the item class of a property collection
    quint16 PropsMsg = 0;
    quint16 HintRes = 0;
    quint16 MinItemCount = 0;
    quint16 MaxItemCount = 0;         // 0: no limit
    bool NeedFullRefresh = false;
    quint8 CheckUniqueProperty = 0;   // ident of a property unique among the items; 0: none
    bool OrderImportant = true;
};

enum TTK_ClassPreviewOption {
    tkcpro_EditPreview = 1 << 0,
    tkcpro_Graphic = 1 << 1,
};
Q_DECLARE_FLAGS(TTK_ClassPreviewOptions, TTK_ClassPreviewOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TTK_ClassPreviewOptions)

// Options of class XML: the object-path option adds the identifiers by which the objects are
// found as collection items.
enum TTK_ClassXMLOption {
    tkxmlco_AddObjectPathInfo = 1 << 0,
};
Q_DECLARE_FLAGS(TTK_ClassXMLOptions, TTK_ClassXMLOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TTK_ClassXMLOptions)

enum TTK_ValidLayerType { rt_standard, rt_sep3, rt_ka4 };

// How a text lookup compares: exactly, or without regard to the case of ASCII letters.
enum TStringSearchType { stst_CaseSensitive, stst_IgnoreCase };

// Options of the tab lists (TabList_BuildList).
enum TSelectTableOption : quint8 {
    tselt_ByName = 0x1,   // the current entry is found by its caption, not by its tag
};
Q_DECLARE_FLAGS(TSelectTableOptions, TSelectTableOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSelectTableOptions)

// The callback of ProcessClass.
using TK_KolvexClassProc = std::function<void(TK_Kolvex* AKolvexClass)>;

// The result and options of ClassIsValid.
struct TTK_ValidInfo {
    bool IsValid = true;
    bool InvalidEmpty = false;
    TK_Kolvex* InvalidClass = nullptr;   // not owned
    QString ErrorMessage;
    qint32 ErrorStart = 0;
    qint32 ErrorLength = 0;
    bool ErrorEmptyClass = false;
    qint32 ErrorNumber = 0;   // a message id
    qint32 ErrorNumber2 = 0;
    QChar ErrorChar;
    qint32 ErrorNode = 0;
    TKBaseObject* ErrorRelNode = nullptr;   // not owned
    QString ErrorExtInfo;
    QString FieldDictionary;
    QString DictionaryClass;
    qint32 FieldIndex = -1;
    QString FieldLongName;
    qint32 MaxFieldLen = 0;
    qint32 MaskPageIdx = 0;
    qint32 MaskEntryIdx = 0;
    qint32 GridCol = 0;
    qint32 GridRow = 0;
    bool IsWarning = false;
    bool WithShowMessage = true;
    bool CheckReadOnlyFields = false;
    bool CheckDateControlText = true;
    bool LayerSEPCombat = false;
    qint32 LayerSepDefWB = 2;
    bool LayerSubLayer = false;
    TTK_ValidLayerType LayerValidType = rt_standard;
    double LayerTop = 0.0;
    double LayerBottom = 0.0;
    QString LayerFieldData;

    // Back to the initial values; IsWarning stays as it is.
    void Clear();
    // The invalid object's nearest ancestor, itself included, that is shown in a tree view; none
    // without an invalid object.
    TK_Kolvex* FindVisibleInvalidClass() const;
    // The text of message ErrorNumber; 1855 formatted with ErrorChar, 8894 with MaxFieldLen.
    QString ValidMessageByErrorNumber() const;
};

// Iterates over a child list: starts before the first child.
class TK_KolvexEnumerator {
public:
    explicit TK_KolvexEnumerator(const TK_Kolvex& list)
        : FList(&list)
    {
    }
    // Advances while a next child exists; whether it did.
    bool MoveNext();
    TK_Object* Current() const;

private:
    const TK_Kolvex* FList;   // not owned
    qsizetype FIndex = -1;
};

// ---------------------------------------------------------------------------------------------
// The root model class: a property bag and a container in one. Its children (typed properties
// and model objects, each under a one-byte ident) are owned by it and released with it.
class TK_Kolvex : public TK_Object {
    TK_DECLARE_CLASS(TK_Kolvex, TK_Object)
public:
    // --- Creation. Each form allocates through the class reference and runs the second phase
    // on the finished object; when a schema raises, the half-built object is freed and the error
    // passes on. Raises std::invalid_argument for none or an abstract class.

    // Ident 0, no loaded data, runtime reset, InitProperties, InitRuntimeFields,
    // AfterInitProperties.
    static TKOwned<TK_Kolvex> Create(TK_KolvexClass cls);
    // Create, then InitHelpClassID. Free-standing objects are made this way.
    static TKOwned<TK_Kolvex> CreateRoot(TK_KolvexClass cls);
    // The parent is set before anything else (the schema sees it), then as CreateRoot. The
    // result is not yet among the parent's children.
    static TKOwned<TK_Kolvex> CreateChild(TK_KolvexClass cls, TK_Kolvex* parent);
    // Ident 0, no loaded data, the parent set, runtime reset only: no schema.
    static TKOwned<TK_Kolvex> CreateShell(TK_KolvexClass cls, TK_Kolvex* parent);
    // Attaches the loaded data, runtime reset, sets the parent, runs InitProperties,
    // InitRuntimeFields, AfterInitProperties and InitHelpClassID, and detaches the loaded data
    // again on every path. The loaded data stays the caller's.
    static TKOwned<TK_Kolvex> CreateLoaded(TK_KolvexClass cls, TK_KolvexLoaded* loaded, TK_Kolvex* parent);

    // The same forms for a class known when compiling.
    template <class T>
    static TKOwned<T> Create() { return Typed<T>(Create(TK_KolvexClass::Of<T>())); }
    template <class T>
    static TKOwned<T> CreateRoot() { return Typed<T>(CreateRoot(TK_KolvexClass::Of<T>())); }
    template <class T>
    static TKOwned<T> CreateChild(TK_Kolvex* parent) { return Typed<T>(CreateChild(TK_KolvexClass::Of<T>(), parent)); }
    template <class T>
    static TKOwned<T> CreateShell(TK_Kolvex* parent) { return Typed<T>(CreateShell(TK_KolvexClass::Of<T>(), parent)); }

    // A new object of this class, made without its schema, with its runtime fields
    // initialised, then a complete copy of this object (AssignClass). Its parent is this
    // object's parent, but it is not among the parent's children. The caller owns it.
    TKOwned<TK_Kolvex> CreateCopy() const;

    // --- Fields in stream order. FItems, FHelpClassID, FTreeViewHandler, FTreeNodeUI and
    // FKolvexCompare are below.

    // The loaded tree; attached only while a schema runs during a load. Not owned.
    TK_KolvexLoaded* LoadedKolvex = nullptr;
    // Order number among the parent's items (collection items 1, 2, 3 ...; sub-objects 0).
    qint32 SortID = 0;
    // State image index of the tree node; -1 when none.
    qint32 StateIndex = -1;
    // The owning model object; none for a root. Not owned.
    TK_Kolvex* ParentKolvex = nullptr;
    // The list-view item that shows the object, or none. Not owned.
    TKListItemHandle ListItem = nullptr;

    qint32 HelpClassID() const { return FHelpClassID; }
    // An owner gives a child the help topic it has in that place; the child's own
    // InitHelpClassID sets it again when the child is created or replaced.
    void SetHelpClassID(qint32 helpId) { FHelpClassID = helpId; }
    TKE_CustomTreeViewHandler* TreeViewUI_Handler() const { return FTreeViewHandler; }
    void SetTreeViewUI_Handler(TKE_CustomTreeViewHandler* handler) { FTreeViewHandler = handler; }
    TKTreeNodeHandle TreeNodeUI() const { return FTreeNodeUI; }
    void SetTreeNodeUI(TKTreeNodeHandle node) { FTreeNodeUI = node; }
    // Connected to a tree view: both the handler and the node are set.
    bool TreeViewUI_HasConnection() const { return FTreeViewHandler && FTreeNodeUI; }
    TK_KolvexCompare* Compare_CompareInfo() const { return FKolvexCompare; }
    bool Compare_HasCompareInfo() const { return FKolvexCompare != nullptr; }

    // --- Virtual operations of TK_Object.

    // Writes the object as an object record of the class stream. (Filled by the class stream.)
    void StoreItem(TSWriter& writer) override;
    // Nothing: loaded trees read records.
    void LoadItem(TSReader& reader) override;
    // "C_" followed by the class name without "TKClass_".
    QString GetXMLTagName() const override;

    // --- Schema and life cycle.

protected:
    // The schema: declares properties and sub-objects. Overrides call the parent's first.
    virtual void InitProperties();
    // Sets non-stored fields to their initial values.
    virtual void InitRuntimeFields();
    // Releases the runtime objects the class owns; overrides release theirs, then call the
    // parent's. Runs once, when the object is released, also for a half-built object.
    virtual void FreeRuntimeFields();

public:
    // Completes defaults that depend on other properties.
    virtual void AfterInitProperties();

protected:
    // Copies runtime state during AssignClass.
    virtual void AssignRuntime(const TK_Kolvex* source);
    // Sets FHelpClassID.
    virtual void InitHelpClassID();

public:
    // Before writing (for example takes out an empty child for the time of writing), and after
    // writing, also when writing failed.
    virtual void BeforeTKStore();
    virtual void AfterTKStore();

    // --- Published properties.

    // The user-visible name of the object; the write is ignored here.
    virtual QString UserClassName() const;
    virtual void SetUserClassName(const QString& value);
    // Message id announcing a change of the object; 0 here.
    virtual quint16 ClassChangeMsg() const;
    // The file the object was loaded from or saved to; empty and ignored here.
    virtual QString ClassFileName() const;
    virtual void SetClassFileName(const QString& value);
    // Tree image index; -1 here.
    virtual qint32 ClassImageIndex() const;
    virtual bool NodeHasChildren() const;
    // The name that must be unique among collection items; empty and ignored here.
    virtual QString UniqueCollectionItemName() const;
    virtual void SetUniqueCollectionItemName(const QString& value);
    // UserClassName here.
    virtual QString FrameMainCaption() const;
    virtual QString FrameMainHint() const;
    // UserClassName here.
    virtual QString CollectionItemListBoxText() const;
    virtual QString RTFText() const;
    virtual void SetRTFText(const QString& value);
    virtual QString ObjectPathCollectionItemIdentifier() const;
    virtual bool ObjectPathCaseSensitiveIdentifier() const;
    // True lets the comparison view offer difference details whatever the compare state.
    virtual bool Compare_ForceDifferenceDetails() const;

    // --- Conversion, class stream, import and export.

    // Converts an object of the previous major version into this one; nothing here.
    virtual void ConvertFromObject(TKBaseObject* source);
    // Loads the object from the stream's position. (Filled by the class stream.)
    virtual void LoadKolvexClassFromStream(QIODevice* stream);
    // Loads the object from a file. (Filled by the class stream.)
    virtual void LoadKolvexClassFromFile(const QString& fileName, bool checkHeader);
    // Hooks of classes that import or export their items as separate files. ImportKolvexClass
    // gives a new object owned by the caller, or none.
    virtual TKOwned<TK_Kolvex> ImportKolvexClass();
    virtual bool ExportKolvexClass();
    virtual void BeforeExportKolvexClass();
    virtual void AfterExportKolvexClass();
    virtual QString GetDocumentType() const;
    // Writes the class's own generic XML under the parent node and returns the node it
    // created; nothing here (returns none).
    virtual TKXMLNode* TKStoreXML(TKXMLNode* parentNode);

    // --- Clipboard (TK_KolvexClipboard.cpp; the types and the paste side are in
    // TK_KolvexClipboard.h).

    // Replaces the clipboard content by the object's record under ModelClipboardFormat; nothing
    // reaches the clipboard when it cannot take the data.
    virtual void CopyToClipboard();
    // The operations an editor may offer for this object with an object of the class on the
    // clipboard (none: the clipboard holds no model object), from the collection options of the
    // object and of its parent. The record is filled anew.
    virtual void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info);
    // Applies a pasted object (the caller keeps it): tclpo_PasteClass and tclpo_ReplaceItems make
    // this object a copy of it (the former then announces it with AfterNewUserCollectionItem);
    // tclpo_AddItems, when BeforeUserAddCollectionItem agrees, adds new items of the item class
    // as copies of the pasted collection's items or of the pasted item, each announced. Other
    // options change nothing.
    virtual void ExecutePasteFromClipboard(TK_Kolvex* clipboardObject, TClipInsertOption option);
    // The common rules for class overrides. Basic: copy, paste for an object of this class, the
    // paste message as ClassChangeMsg, and the element operations of an item of a parent shown
    // in a tree view (no item limit checked). Collection: copy, replace and add items for a
    // collection of this class, add items for an item of the given class, add new element when
    // this object is a collection; the items message and name as given.
    void CheckBasicClipboardInfo(TK_KolvexClass clipboardClass, quint16 pasteMsg, TTK_ClipboardInfo& info) const;
    void CheckCollectionClipboardInfo(TK_KolvexClass clipboardClass, TK_KolvexClass itemClass,
                                      const QString& itemClassName, quint16 itemsMsg, TTK_ClipboardInfo& info) const;

    // --- Collections.

    // SortID as a signed 32-bit variant.
    virtual QVariant GetSortValue() const;
    // Imports a whole collection; false here.
    virtual bool ImportCollectionClass();
    // Clears CollectionFrameOption, CollectionClass, PropsMsg, HintRes, MinItemCount and
    // MaxItemCount; the other fields stay as the caller set them.
    virtual void GetCollectionClassInfo(TCollectionOptions& options) const;
    // The child object with ident 2, or none.
    virtual TK_Kolvex* NamedCollectionItems() const;
    virtual void CollectionItemToRecord(TKClass_Record* destinationRecord);
    virtual void CollectionItemFromRecord(TKClass_Record* sourceRecord);
    // The item's comparison key; false (no key) here.
    virtual bool CollectionCompareItemID(QString& id) const;
    virtual bool BeforeUserAddCollectionItem();
    virtual void AfterAddCollectionItem();
    virtual void AfterUserAddCollectionItem();
    virtual void AfterUserDuplicateCollectionItem();
    virtual bool BeforeUserDeleteCollectionItem(TK_Kolvex* item);
    virtual void AfterUserDeleteCollectionItem();
    // The class's own dialog for new items at the screen point; false (nothing changed) here.
    virtual bool DoUserDlgNewCollectionItems(const QPoint& leftTop);

    // --- Tree and list presentation.

    virtual void TreeViewUI_AddChildsOnExpand();
    // When connected: deletes the child nodes and builds them again, then expands the node
    // (not recursively) with withExpand.
    virtual void TreeViewUI_RefreshChildNodes(bool withExpand);
    // When connected: the node caption becomes UserClassName.
    virtual void TreeViewUI_RefreshNodeName();
    // A node (TreeViewUI_AddChildClass) for every child object with a non-zero SortID, in
    // ascending SortID and in child order among equal ones; children with SortID 0 get none.
    virtual void TreeViewUI_CreateChildNodes();
    virtual void TreeViewUI_ToggleNodeState(TK_Kolvex* nodeClass, qint32 index);
    // The object to select after a tree is built; none here.
    virtual TK_Kolvex* TreeViewUI_DefaultClass();
    virtual void TreeViewUI_HandleOnDblClick();
    // Sets allowExpansion to true here.
    virtual void TreeViewUI_HandleExpandingEvent(bool& allowExpansion);
    // Appends the children with a non-zero SortID, in child order, to the plain container
    // without giving it ownership.
    virtual void ListViewUI_AddClasses(TColl* listViewClasses);
    virtual void ListViewUI_AddClassesByIDs(TColl* listViewClasses, TKClass_IDList* idList);
    // New items go first; false (appended) here.
    virtual bool ListViewUI_AddFirst() const;
    // Puts a sample object of each class the user may add into the plain container (which frees
    // them) and returns the caption of that choice; here nothing and the text of 1084 "New".
    virtual QString ListViewUI_SelectNewClass(TColl* newClasses);
    virtual qint32 GetStateIndex() const;

    // --- Tree-view presentation (TK_KolvexPresentation.cpp). The object shows itself through
    // its handler and remembers its node; every operation on the object's own node does nothing
    // (or gives false, none or the point (0, 0)) while the object is not connected. Update
    // brackets close on every path, also when a hook or the control raises.

    // The text, or the text of the message when the text is empty.
    static QString TextOrMessage(const QString& text, quint16 messageId);
    // Builds the object's node at top level and its children's nodes (the caller has set the
    // handler); the object to select, TreeViewUI_FindVisibleDefaultClass.
    TK_Kolvex* TreeViewUI_AddRootClassTree();
    // Only the object's own node at top level.
    void TreeViewUI_AddRootClassNode();
    // When connected: the child gets the handler and a node under the object's node, then
    // builds its own child nodes (TreeViewUI_AddChildClass) or not (TreeViewUI_AddChildNode).
    void TreeViewUI_AddChildClass(TK_Kolvex* childClass);
    void TreeViewUI_AddChildNode(TK_Kolvex* childClass);
    // Gives the child the handler. When the node to hang it under exists (viewParent's node,
    // else the object's own), appends the child to the children (this object owns it from then
    // on) and makes its node there. Returns the child in every case; a child that was not
    // appended stays the caller's.
    TK_Kolvex* TreeViewUI_InsertChildNode(TK_Kolvex* childClass, TK_Kolvex* viewParent);
    // Deletes the child's node when the child is connected, then releases the child when it is
    // one of the children.
    void TreeViewUI_RemoveChildNode(TK_Kolvex* childClass);
    // When connected deletes the child nodes and shows the expand button; in every case
    // releases all children.
    void TreeViewUI_RemoveChildNodes();
    // Deletes the child nodes only; the objects stay (and lose their connection with their
    // nodes).
    void TreeViewUI_DeleteChildNodes();
    // When connected deletes the own node, then TreeViewUI_ClearConnection.
    void TreeViewUI_RemoveClass();
    // Handler and node are cleared on this object and every descendant object.
    void TreeViewUI_ClearConnection();
    void TreeViewUI_SelectNode();
    bool TreeViewUI_NodeIsSelected();
    // Deselects and selects again, so that the selection events run.
    void TreeViewUI_ReSelectNode();
    void TreeViewUI_AsTopItem();
    void TreeViewUI_ExpandNode(bool recurse);
    bool TreeViewUI_NodeIsExpanded();
    void TreeViewUI_CollapseNode(bool recurse);
    void TreeViewUI_SetStateIndex(qint32 idx);
    void TreeViewUI_SetHasChildren(bool value);
    // The handler's update bracket and state copy; they need the handler only.
    void TreeViewUI_BeginUpdate();
    void TreeViewUI_EndUpdate();
    void TreeViewUI_GetStateIndexes();
    // Moves the own node relative to the destination object's node.
    void TreeViewUI_MoveTo(TK_Kolvex* destination, TKolvexNodeAttachMode mode);
    // The node image becomes ClassImageIndex.
    void TreeViewUI_RefreshImage();
    // TreeViewUI_RefreshNodeName on the object and every descendant object.
    void TreeViewUI_RefreshNodeNames();
    // When connected: the nearest ancestor of the registered class with the id refreshes its
    // child nodes with expanding.
    void TreeViewUI_RebuildParentClass(quint16 kolvexClassGUID);
    // The object itself or its nearest connected ancestor; none if none.
    TK_Kolvex* TreeViewUI_FindVisibleClass();
    TK_Kolvex* TreeViewUI_FindVisibleDefaultClass();
    TK_Kolvex* TreeViewUI_SelectedObjectClass(TK_KolvexClass objectClass);
    QPoint TreeViewUI_ScreenPosition();
    // Every child object with a non-zero SortID, in child order, into the sorted collection (a
    // second child with a SortID held already is left out; nothing is owned).
    void GetSortedKolvexClasses(TK_KolvexSortByID& classEntries) const;
    // StateIndex of the child objects (not deeper).
    void SetStateIndexes(qint32 value);
    qint32 CountStateIndexes(qint32 value) const;

    // --- List-view presentation (TK_KolvexPresentation.cpp). The object is the collection; its
    // children are the items listed, list positions taken as child positions. List items carry
    // the model object (or a listed property) as data.

    // Appends an item captioned UserClassName with the object and ClassImageIndex; remembered
    // in ListItem.
    TKListItemHandle ListViewUI_AddListItem(TKE_CustomListView* lv);
    // The list of ListViewUI_AddClasses (objects by UserClassName, properties by their value).
    void ListViewUI_Build(TKE_CustomListView* lv);
    // Every child object with the text of property propId (0 without it) as first sub-item and,
    // when secPropId >= 0, that of secPropId as second; with a search text only children whose
    // first text contains it, ignoring case.
    void ListViewUI_BuildDesc(TKE_CustomListView* lv, quint8 propId, qint32 secPropId, const QString& search);
    // A new item of the class (a copy of the source when given) at insertIndex (-1: first when
    // ListViewUI_AddFirst, else last) with its list item, selected alone; the hooks run. An
    // insert index outside -1..Count() raises the list-index error before anything is added.
    TK_Kolvex* ListViewUI_AddItem(TKE_CustomListView* lv, TK_KolvexClass kolvexClass, qint32 insertIndex,
                                  const TK_Kolvex* sourceInstance);
    // A copy of the first selected item's object as a new item of the class; none when nothing
    // (or no model object) is selected.
    TK_Kolvex* ListViewUI_DuplicateItem(TKE_CustomListView* lv, TK_KolvexClass kolvexClass, bool selectDuplicatedItem);
    // Moves the selected items as one block in front of the item at destIdx (behind the last
    // for an index past it), rebuilds the list and selects the moved items; false when nothing
    // moved (nothing selected, or destIdx itself selected).
    bool ListViewUI_MoveItems(TKE_CustomListView* lv, qint32 destIdx);
    // Moves the selected items onto the item at the client point (behind it for the last one).
    bool ListViewUI_DragItems(TKE_CustomListView* lv, qint32 x, qint32 y);
    bool ListViewUI_UpItems(TKE_CustomListView* lv);
    bool ListViewUI_DownItems(TKE_CustomListView* lv);
    // Deletes the selected items the collection's BeforeUserDeleteCollectionItem allows, with
    // their objects; whether anything was deleted.
    bool ListViewUI_DeleteItems(TKE_CustomListView* lv);
    // ExportKolvexClass of every selected item between the collection's Before- and
    // AfterExportKolvexClass (the latter also on failure).
    void ListViewUI_ExportItems(TKE_CustomListView* lv);
    // AfterUserAddCollectionItem on the object and, depth-first, every descendant object.
    void AfterNewUserCollectionItem();

    // --- Tab lists: one entry per text, the image index as unsigned 16-bit decimal, a tab,
    // then the caption ("3\tSand").
    static void TabList_AddListItem(TStringList& list, const QString& caption, qint32 imageIndex);
    // The caption after the first tab and the number before it; an entry without a tab is all
    // caption, and it or a prefix that is no number gives the image -1.
    static void TabList_GetListItem(const QString& entry, QString& caption, qint32& imageIndex);
    // Fills the list (a temporary one for none) through TabList_AddListItems and returns the
    // index of the current entry: 0 for an empty data source; with tselt_ByName the first entry
    // captioned dataSource, else -1; otherwise the first entry whose last bracketed part is
    // dataSource, else a new entry "[dataSource]" with the default image. fullDataSourceName
    // is that entry's whole text, empty when the index addresses none.
    qint32 TabList_BuildList(TK_Kolvex* propKolvex, qint32 propId, qint32 defaultImageIndex,
                             TSelectTableOptions selectTableOptions, TStringList* list, const QString& dataSource,
                             QString& fullDataSourceName);
    // TabList_BuildList into a temporary list, then one list item per entry appended to the
    // list view (which is not cleared first); the index of TabList_BuildList.
    qint32 TabList_BuildListView(TK_Kolvex* propKolvex, qint32 propId, qint32 defaultImageIndex,
                                 TSelectTableOptions selectTableOptions, TKE_CustomListView* lv,
                                 const QString& dataSource);

    // --- Editors.

    // HelpClassID here.
    virtual qint32 GetHelpClassID(TK_Kolvex* referenceObject) const;
    // The key of the frame registry: the object's own class here.
    virtual TK_KolvexClass GetFrameClass(TK_Kolvex* referenceObject) const;
    virtual void BeforeConnectFrame();
    // Expands the object's tree node, not recursively.
    virtual void AfterInitEditor();
    virtual void BeforeLeaveNode();
    // The object itself here.
    virtual TK_Kolvex* GetFrameInfoHandler();
    virtual QString TabList_GetInfoHint(qint32 propId) const;
    virtual void TabList_AddListItems(TK_Kolvex* propKolvex, qint32 propId, TStringList& list);
    // Fills the tree with the parameters a macro in the property may insert; false and an
    // empty hint here.
    virtual bool BuildParameterTree(TK_Kolvex* propKolvex, qint32 propId, TKClass_KolvexTree* tree, QString& infoHint);
    virtual bool ParameterTreeWithCAS() const;

    // --- Validation and drawing.

    virtual bool ClassIsValid(TTK_ValidInfo& validInfo);
    virtual bool CheckClassWarning();
    virtual bool HasClassEditPreview() const;
    virtual void DrawClassEditPreview(QPainter* drawDC, const QRect& destinationRectangle,
                                      TTK_ClassPreviewOptions classPreviewOptions);
    virtual void PrepareDrawKolvexClass(TKBaseObject* extendedPrepareOptions);
    virtual bool DrawKolvexClass(QPainter* drawDC, qint32 pixelsPerInch, const QRect& destinationRectangle,
                                 const QRect& clipRectangle, TKBaseObject* extendedDrawOptions);
    // Title of the object data editor when the object is edited there; empty here.
    virtual QString ClassBaseEditTitle() const;

    // --- Object paths.

    // The child addressed by one path step, or none; the step records its state. Here: in a
    // collection whose item class has the id, the first item whose
    // ObjectPathCollectionItemIdentifier equals the step's identifier; elsewhere the first child
    // of the class with the id or of a descendant. (TK_KolvexObjectPath.cpp)
    virtual TK_Kolvex* ObjectPathFindItem(quint16 kolvexClassGUID, TKClass_KolvexObjectPathItem* pathItem);
    // What the last step yields: the object itself here.
    virtual TK_Kolvex* ObjectPathLastItem(TKClass_KolvexObjectPathItem* pathItem);
    // Inserts a new child described by the step. Here it refuses: the step gets
    // cpts_InvalidInsertObject. (TK_KolvexObjectPath.cpp)
    virtual void ObjectPathInsertObject(quint16 kolvexClassGUID, TKClass_KolvexObjectPathItem* pathItem,
                                        const QVariant& objectData);
    // Drops what a copy handed out by a path read need not carry (a list entry keeps its name
    // only). Here nothing.
    virtual void ObjectPathReduceData();

    // Resolves the path from this object, starting with the step at the index; the addressed
    // object, or none (the failed step records its state). The result is owned by the tree it
    // lies in or by a step's KolvexClassInstance, never by the caller. (TK_KolvexObjectPath.cpp)
    TK_Kolvex* ObjectPathResolve(TKClass_KolvexObjectPath* path, qsizetype itemIndex);

    // --- Class XML (TK_KolvexClassXML.cpp). The document layout is that of
    // TK_KolvexClassXML.h. Saving calls BeforeTKStore and AfterTKStore of every object written.

    void SaveToClassXMLStream(QIODevice* stream, TTK_ClassXMLOptions options = {});
    // Writes a temporary file beside the target and renames it over the target when complete; a
    // failure leaves an existing target as it was.
    void SaveToClassXMLFile(const QString& fileName, TTK_ClassXMLOptions options = {});
    QString SaveToClassXMLString(TTK_ClassXMLOptions options = {});
#ifndef NDEBUG
    // Debug builds only: writes the object without options to a new file in the user's cache
    // folder, logs its name and returns it.
    QString DebugXML();
#endif
    // Parses the document through the hardened XML reader and load the object from the first
    // element of its class. A document the reader refuses raises its error; a document without
    // such an element raises 1631. The object is unchanged when reading the document fails.
    void LoadFromClassXMLStream(QIODevice* stream);
    void LoadFromClassXMLFile(const QString& fileName);
    void LoadFromClassXMLString(const QString& text);
    // The bytes of a byte-array variant (the form of automation clients); another variant
    // gives no bytes.
    void LoadFromClassXMLVariant(const QVariant& byteArray);

    // Generic XML: a document whose content TKStoreXML writes under the document node.
    // The file is written through a temporary file as above.
    void SaveToXMLFile(const QString& fileName);
    void SaveToXMLStream(QIODevice* stream);
    // The text with the declaration <?xml version="1.0"?>.
    QString SaveToXMLString();
    // The text with the declaration <?xml version="1.0" encoding="<encodingName>"?>.
    QString SaveToXMLString(const QString& encodingName);
    // TKStoreXML of every child object under the parent node.
    void TKStoreXMLCollection(TKXMLNode* parentNode);

    // --- Child list. Indices are 0-based; an index outside the list raises the list-index
    // error (EListError). Inserting a model object makes this object its parent.

    qsizetype Count() const { return FItems.size(); }
    TK_Object* At(qsizetype index) const;
    qsizetype IndexOf(const TK_Object* child) const;
    // Appends; this object owns the child from then on.
    void Insert(TK_Object* child);
    void AtInsert(qsizetype index, TK_Object* child);
    // Remove from the list without releasing; the caller owns the child afterwards.
    void AtDelete(qsizetype index);
    void Delete(TK_Object* child);   // nothing when absent
    void DeleteAll();
    // Remove and release.
    void AtFree(qsizetype index);
    void FreeI(TK_Object* child);     // nothing when the child is not in the list
    void FreeItem(TK_Object* child);  // nothing for none; removed when listed, released in any case
    void FreeAll();
    void Clear() { FreeAll(); }
    // The parent releases this object; nothing without parent. The object is gone afterwards.
    void FreeMySelf();
    void Exchange(qsizetype index1, qsizetype index2);
    void MoveItem(qsizetype fromIndex, qsizetype toIndex);
    // Moves the children at the positions listed in moveList (TInt32Obj values, in that order)
    // as one block in front of the child at destIndex (to the end when destIndex is past the
    // last child); movedIndex receives the new position of the first moved child. False when
    // nothing moved: no positions, no children, destIndex negative or itself listed.
    bool ExchangeList(qsizetype destIndex, const TColl& moveList, qsizetype& movedIndex);

    // The first child (property or object) with the ident, or none.
    TK_Object* GetObject(quint8 ident) const;
    template <class T>
    T* GetObjectAs(quint8 ident) const { return ObjectAs<T>(GetObject(ident)); }
    // Releases the first child with the ident.
    void FreeObject(quint8 ident);
    // FreeObject(ident); the new object gets this parent and the ident, is appended, and its
    // InitHelpClassID runs. This object owns it from then on.
    void SetObject(quint8 ident, TK_Kolvex* newObject);
    // SetObject with a new instance of the class made by Create.
    void ResetKolvexClass(TK_KolvexClass cls, quint8 ident);
    // FreeAll, then InitProperties, AfterInitProperties, InitHelpClassID; the runtime fields
    // stay.
    void ResetProperties();

    TK_KolvexEnumerator GetEnumerator() const { return TK_KolvexEnumerator(*this); }
    // Range-for over the children.
    QList<TK_Object*>::const_iterator begin() const { return FItems.cbegin(); }
    QList<TK_Object*>::const_iterator end() const { return FItems.cend(); }

    // --- Property access by ident. A lookup of an ident no child has gives an unassigned
    // variant, and setters change nothing; neither raises.

    QVariant GetPropertyValueVariant(quint8 ident) const;
    // As GetPropertyValueVariant, but the unsigned byte 0 when no property has the ident; every
    // typed getter reads through it.
    QVariant GetPropertyValueOrZero(quint8 ident) const;
    // A boolean variant is first turned into the unsigned byte 1 or 0.
    void SetPropertyValue(quint8 ident, const QVariant& value);

    QString GetPVString(quint8 ident) const;
    quint8 GetPVByte(quint8 ident) const;
    bool GetPVBoolean(quint8 ident) const;
    quint16 GetPVWord16(quint8 ident) const;
    quint32 GetPVWord32(quint8 ident) const;
    qint16 GetPVInt16(quint8 ident) const;
    qint32 GetPVInt32(quint8 ident) const;
    double GetPVReal(quint8 ident) const;
    double GetPVTDateTime(quint8 ident) const;
    double GetPVTTime(quint8 ident) const;
    QVariant GetPropertyValueEnum(quint8 ident) const;
    void SetPVString(quint8 ident, const QString& value);
    void SetPVByte(quint8 ident, quint8 value);
    void SetPVBoolean(quint8 ident, bool value);
    void SetPVWord16(quint8 ident, quint16 value);
    void SetPVWord32(quint8 ident, quint32 value);
    void SetPVInt16(quint8 ident, qint16 value);
    void SetPVInt32(quint8 ident, qint32 value);
    void SetPVReal(quint8 ident, double value);
    void SetPVTDateTime(quint8 ident, double value);
    void SetPVTTime(quint8 ident, double value);
    void SetPropertyValueEnum(quint8 ident, const QVariant& ordinal);

    // A string property's Value becomes its FAnsiValue decoded with code page 1251.
    void PropertyValue2Cyrillic(quint8 ident);
    // The stream held by the stream property, or none. Not owned by the caller.
    TKolvexStream* GetStreamProperty(quint8 ident) const;
    // The property owns the given stream from then on; the stream it held before is NOT
    // released (a class takes its data out in BeforeTKStore and puts it back in AfterTKStore).
    void SetStreamProperty(quint8 ident, TKolvexStream* stream);
    // Empties the held stream, or gives the property a new empty stream.
    void PrepareStreamProperty(quint8 ident);

    // --- Copying and comparing.

    // Makes this object a deep copy of the source; nothing for none. It keeps its own ident,
    // sort id, parent and tree connection.
    void AssignClass(const TK_Kolvex* source);
    // Copies values position by position into children of the same layout; creates and removes
    // nothing (a child of another kind or class at a position is left as it is).
    void AssignProperties(const TK_Kolvex* source);
    // Keeps an owned optional object in step with a source: no source releases the
    // destination; an existing destination becomes a copy of the source (AssignClass);
    // otherwise the destination is a new copy (CreateCopy) whose parent is this object.
    template <class T>
    void CheckAssignRuntimeClass(const T* source, TKOwned<T>& destination)
    {
        static_assert(std::is_base_of_v<TK_Kolvex, T>, "runtime classes are model classes");
        if (!source) {
            destination.reset();
        } else if (destination) {
            destination->AssignClass(source);
        } else {
            TKOwned<TK_Kolvex> copy = source->CreateCopy();
            copy->ParentKolvex = this;
            destination.reset(static_cast<T*>(copy.release()));
        }
    }

    // Same children in both directions: at every index both properties with equal values, or
    // both model objects of exactly the same class that are identical in turn. False for none.
    bool Compare_ClassIdenticalWith(const TK_Kolvex* other) const;
    // Every property of each has a property of the same ident and class with an equal value in
    // the other; sub-objects are not compared.
    bool Compare_PropertiesIdenticalWith(const TK_Kolvex* other) const;
    // Appends the ident (decimal) of every property that the other lacks, holds in another
    // class or with another value, then the same from the other's side (an ident can appear
    // twice); whether the list is non-empty afterwards.
    bool Compare_ClassPropertiesDifferent(const TK_Kolvex* other, TStringList& list) const;
    // Attaches comparison data to both objects where missing, gives this object's data the
    // state, makes each the other's partner result node, and does the same for the model-object
    // children at equal indices in both.
    void Compare_LinkCompareResults(TK_Kolvex* other, TClassCompareState state);

    // --- Class comparison (TK_KolvexComparison.cpp). The comparison builds two result trees
    // that mirror this object (left) and the other (right); result nodes link to the compared
    // objects, which must outlive the results.

    // Compares this object (left) with the other (right) into the two result containers
    // (TKClass_KolvexCompareResult); the compared trees are left unchanged, without comparison
    // data. Afterwards the first child of the left result mirrors this object and, when the two
    // were paired (same ident, exactly the same class), the first child of the right result
    // mirrors the other.
    void Compare_CompareClasses(TK_Kolvex* other, TK_Kolvex* leftResult, TK_Kolvex* rightResult);
    // The state of the comparison data; ccmpst_Unknown without.
    TClassCompareState Compare_GetCompareState() const;
    // Attaches empty comparison data unless some is attached; returns it.
    TK_KolvexCompare* Compare_KolvexCompareNeeded();
    // Frees the comparison data of this object and of every descendant object.
    void Compare_KolvexCompareClear();
    // The nearest ancestor in the state; none at the first ancestor without comparison data.
    TK_Kolvex* Compare_FindParentClass(TClassCompareState state) const;
    // Whether the comparison view offers difference details: always with
    // Compare_HasDifferenceDetails or Compare_ForceDifferenceDetails; else a collection only in
    // ccmpst_DifferentItemsOrder, any other object unless in ccmpst_SameClassChildsDifferent.
    bool Compare_CanShowDifferenceDetails() const;
    // A class declares that details can always be shown; none here.
    virtual bool Compare_HasDifferenceDetails() const;
    // Called on a left result node with its partner in the right result tree: the left-hand
    // compared object becomes a copy of the right-hand one (AssignClass), the two are compared
    // again and both nodes take over the new results. Nothing unless both nodes link to a
    // compared object.
    void Compare_AssignCompareRightClass(TK_Kolvex* right);
    // Called on a left result node with its partner: takes the right-hand version over into the
    // left-hand tree according to the node's state (a changed object is copied, an item only on
    // the right is added to the left-hand collection, an item only on the left is removed from
    // it together with the partner node; the caller then removes this node). Other states, and
    // missing links, change nothing.
    void Compare_SynchronizeRightClass(TK_Kolvex* right);
    // Called on a collection item: the first item of the source collection without comparison
    // data that matches it, or none. Items with a CollectionCompareItemID match by that key
    // (case-sensitive), itemsEqual telling whether they are also identical (one way); other
    // items match by identity (one way), itemsEqual true.
    TK_Kolvex* FindCollectionCompareItem(const TK_Kolvex* sourceCollection, bool& itemsEqual) const;

    // --- Binary class stream (TK_KolvexClassStream.cpp). The byte layout is that of
    // TK_KolvexClassStream.h.

    // The class id the class stream writes for the object: the id its class is registered
    // under (else the id registered for its class name; 3208 "Class %s not found." when there
    // is none). Kept objects answer the id of their record.
    virtual quint16 StreamClassID() const;

    // Writes the identified header (when the object implements IKolvexStream with a non-empty
    // identifier) and the root record at the stream's position.
    void SaveKolvexClassToStream(QIODevice* stream);
    // Writes the stream to a temporary file beside the target and renames it over the target
    // when complete; a failure leaves an existing target as it was.
    void SaveKolvexClassToFile(const QString& fileName);
    // Reads a stream whose header is checked by number: a stream class id other than 0 must
    // be the first u16, the identifier text is skipped and both version bytes must be at least
    // the minimum ones; then an object record whose body the object's own LoadItem reads (a
    // TK_KolvexLoaded reads the whole tree). Any mismatch raises 1631.
    void LoadAbstractKolvexClassFromStream(QIODevice* stream, quint16 streamClassId, quint8 minMajorVersion,
                                           quint8 minMinorVersion);
    // As LoadKolvexClassFromFile, without the identifier check, through
    // LoadAbstractKolvexClassFromStream.
    void LoadAbstractKolvexClassFromFile(const QString& fileName, quint16 streamClassId, quint8 minMajorVersion,
                                         quint8 minMinorVersion);
    // The class stream as a binary value of the per-user settings (WriteSystemRegistryStream,
    // core/collections/KolvexRegistry.h) under the active key + registry path + section.
    // (TK_KolvexRegistryStream.cpp)
    void SaveKolvexClassToStreamRegistry(const QString& registryPath, const QString& section,
                                         const QString& valueName);
    // Loads the object from that value (LoadKolvexClassFromStream from its first byte); false,
    // with the object unchanged, when the value is missing or empty.
    bool LoadKolvexClassFromStreamRegistry(const QString& registryPath, const QString& section,
                                           const QString& valueName);

    // --- Collection items (TK_KolvexCollection.cpp). Items are the children; model-object
    // items are numbered by SortID 1, 2, 3 ... "Ignoring case" in the name and string-value
    // lookups compares ASCII letters only; the uniqueness helpers ignore case fully.

    // The fields of a fresh GetCollectionClassInfo.
    TK_KolvexClass CollectionClassType() const;
    bool CollectionOrderImportant() const;
    TK_PropertyClass CollectionPropertyClass() const;
    // UserClassName of a shell of the item class (runtime fields initialised); empty without
    // an item class.
    QString CollectionClassUserClassName() const;

    // InitKolvexClass(cls, 0, Count() + 1), then the new item's AfterAddCollectionItem.
    TK_Kolvex* AddClassToCollection(TK_KolvexClass cls);
    // A new item of the source's class, made a copy of the source (AssignClass).
    TK_Kolvex* AddClassCopyToCollection(const TK_Kolvex* source);
    // As the Add forms, then the item is moved to the index (0 to Count(); other indices raise
    // the list-index error before anything is added) and all items are renumbered.
    TK_Kolvex* InsertClassToCollection(qsizetype index, TK_KolvexClass cls);
    TK_Kolvex* InsertClassCopyToCollection(qsizetype index, const TK_Kolvex* source);
    // ImportKolvexClass: the imported object, owned by the caller, or none.
    TKOwned<TK_Kolvex> AddImportClassToCollection();
    // Appends copies of all items of the other collection, in order.
    void AddCollectionClassItems(const TK_Kolvex* other);
    // Appends copies of the other's items whose value of the property no item here has yet.
    void AddCollectionClassItemsNoDuplicateByProperty(const TK_Kolvex* other, quint8 ident);
    // Called on an item: its parent releases it and renumbers its items. The object is gone
    // afterwards; nothing without parent.
    void RemoveFromCollection();
    // Releases the item (nothing when it is not a child) and renumbers.
    void FreeCollectionItem(TK_Kolvex* item);
    // Releases all own children, then takes over all children of the source in order; the
    // source is left empty.
    void MoveCollectionItems(TK_Kolvex* source);
    // Moves one child of the source to the end of this collection; nothing when it is not the
    // source's child (or the index lies outside its list). No renumbering.
    void MoveCollectionItemFrom(TK_Kolvex* source, TK_Object* item);
    void MoveCollectionItemFrom(TK_Kolvex* source, qsizetype index);
    // Every child object gets its 1-based position in the whole child list as SortID.
    void SetSortIDsByOrder();
    // Children that are instances of the class or of a descendant.
    qsizetype CountChildClasses(TK_KolvexClass cls) const;

    // The child object at the index; none outside the list (or for a property there).
    TK_Kolvex* CollectionItemClass(qsizetype index) const;
    TK_Kolvex* GetLastCollectionItem() const;
    QString CollectionItemName(qsizetype index) const;
    // The index in the parent's list; -1 without parent.
    qsizetype CollectionIndex() const;
    bool IsLastCollectionItem() const;
    // The parent's next child after this object, or none.
    TK_Kolvex* NextElement() const;
    // UserClassName of every child object, the child as the entry's object.
    void GetCollectionItemNames(TStringList& list) const;
    // An entry per child object, only those whose option bit is set when checkIdent >= 0; the
    // text UserClassName, or UserClassNameWithDesc(descIdent) when descIdent >= 0.
    void GetCollectionItemNamesAndObjects(TStringList& list, qint32 descIdent, qint32 checkIdent,
                                          qint32 checkBit) const;
    // The text of the property of every child object, with the child as object when asked.
    void GetCollectionPropertyNames(quint8 ident, TStringList& list, bool withObjects) const;
    // "<UserClassName> [<value as unsigned decimal>]" for every child object.
    void GetCollectionItemIDList(quint8 ident, TStringList& list) const;
    qsizetype CollectionItemCountByName(const QString& name, bool ignoreCase) const;
    qsizetype CollectionItemIndexByName(const QString& name, bool ignoreCase) const;
    TK_Kolvex* CollectionClassItemByName(const QString& name, bool ignoreCase) const;

    // Called on an item: whether another child of its parent has the same text in the
    // property; the text is returned. False without parent.
    bool CollectionItemNameDuplicate(quint8 ident, bool ignoreCase, QString& duplicateName) const;
    bool CollectionItemNameDuplicate(quint8 ident, bool ignoreCase) const;
    // Whether two items share the text of the property; the text of the first item (in list
    // order) whose text occurred before.
    bool CollectionItemsHasDuplicateName(quint8 ident, bool ignoreCase, QString& duplicateName) const;
    // Renames items whose UniqueCollectionItemName an earlier item used (ignoring case) to
    // "<name> (n)" with the smallest n = 1, 2 ... not used yet.
    void NeedUniqueCollectionItemNames();
    // The smallest positive value (unsigned 32-bit) no item has in the property.
    quint32 NeedUniqueCollectionItemID(quint8 ident) const;
    // The largest value (unsigned 16-bit) of the property among the items plus 1; 1 without
    // items.
    qint32 NeedNextFreeCollectionItemID(quint8 ident) const;
    // Every entry of the comma-separated text (trimmed, empty ones dropped; a non-integer
    // counts as -1) is the value of the property of some item.
    bool CheckCollectionItemIDs(quint8 ident, const QString& ids) const;
    // A line "<UserClassName>: <text>" CR LF for each item whose text in the property an earlier
    // item used (ignoring case).
    QString CheckUniqueStringProperty(quint8 ident) const;

    // By value (value equality of variants; a missing property is the byte 0).
    qsizetype CollectionClassItemIndexByValue(quint8 ident, const QVariant& value) const;
    TK_Kolvex* CollectionClassItemByValue(quint8 ident, const QVariant& value) const;
    QString CollectionClassItemUserClassnameByValue(quint8 ident, const QVariant& value) const;
    // Releases every matching item; no renumbering.
    void RemoveCollectionClassItemByValue(quint8 ident, const QVariant& value);
    // The plain collection is emptied (not released) and refers to the matching items.
    void CollectionGetCollectionByValue(quint8 ident, const QVariant& value, TColl& result) const;
    // The target's children are released; it receives copies of the matching items.
    void CollectionGetCollectionByValue(quint8 ident, const QVariant& value, TK_Kolvex& result) const;
    qsizetype CollectionClassItemIndexByStringValue(quint8 ident, const QString& text, TStringSearchType searchType) const;
    TK_Kolvex* CollectionClassItemByStringValue(quint8 ident, const QString& text, TStringSearchType searchType) const;
    // The first child that is an instance of the class or of a descendant.
    TK_Kolvex* CollectionClassItemByClassType(TK_KolvexClass cls) const;

    // Reorder the children (all must be model objects; std::invalid_argument otherwise, with
    // nothing changed) by GetSortValue or by the value of a property, and number them by their
    // ascending rank. Equal values: after the Up forms in the reverse of their previous order,
    // after the Down forms in their previous order. Values that cannot be compared raise
    // "TK_OBJ: Variant Sort VarType undefined" with the order unchanged.
    void SortUp(bool ignoreCase);
    void SortDown(bool ignoreCase);
    void SortUpByValue(quint8 ident, bool ignoreCase);
    void SortDownByValue(quint8 ident, bool ignoreCase);
    // Binary search over children sorted ascending by GetSortValue: true with the index of the
    // child hit, else false with the index where the key would be inserted.
    bool Search(const QVariant& key, bool ignoreCase, qsizetype& index) const;

    // --- Navigation (TK_KolvexNavigation.cpp). Class ids are looked up in the class registry;
    // an id not registered finds nothing.

    // Of the registered class with the id or of a descendant; a kept object also for the id of
    // its record.
    bool IsClassType(quint16 kolvexClassGUID) const;
    // This object when it is of the class; else the last match below it (a match's own
    // children are not searched); none when none.
    TK_Kolvex* FindClass(TK_KolvexClass cls) const;
    TK_Kolvex* FindClass(quint16 kolvexClassGUID) const;
    // The first direct child object of the class (or a descendant).
    TK_Kolvex* FindChildClass(TK_KolvexClass cls) const;
    TK_Kolvex* FindChildClass(quint16 kolvexClassGUID) const;
    // A child of the class whose UserClassName equals the name ignoring case; with recurse the
    // children's children are scanned too, before the next child. A later match replaces an
    // earlier one.
    TK_Kolvex* FindChildClassByUserClassName(TK_KolvexClass cls, const QString& name, bool recurse) const;
    // Follows the sub-object idents from this object; this object for an empty path, none as
    // soon as a step is missing (or no model object).
    TK_Kolvex* FindChildClassPath(const QList<quint8>& path) const;
    // The callback for this object when it is of the class, then for every descendant of the
    // class, depth-first in child order.
    void ProcessClass(TK_KolvexClass cls, const TK_KolvexClassProc& classProc);
    // The nearest ancestor of the class (this object not included).
    TK_Kolvex* GetParentClass(TK_KolvexClass cls) const;
    TK_Kolvex* GetParentClass(quint16 kolvexClassGUID) const;
    bool HasAsParent(TK_KolvexClass cls) const;
    bool HasAsParent(quint16 kolvexClassGUID) const;
    bool HasClassAsParent(const TK_Kolvex* parent) const;
    // This object when it is of the class, else GetParentClass.
    TK_Kolvex* GetParentClassSelf(TK_KolvexClass cls) const;
    // FindClass on each ancestor, nearest first; the first result.
    TK_Kolvex* FindParentClassChild(TK_KolvexClass cls) const;
    TK_Kolvex* FindParentClassChild(quint16 kolvexClassGUID) const;
    // The nearest ancestor of class id 110; else GetFrameInfoHandler of the nearest ancestor of
    // class id 221; else none.
    TK_Kolvex* GetParentGraphicElementar() const;
    // Appends all children to the destination (objects get it as parent) and empties this
    // object without releasing anything.
    void MoveStructureTo(TK_Kolvex* destination);
    // Bit 0 to 31 of the integer value of the property; other bits are never set.
    bool GetItemOption(quint8 propId, qint32 option) const;
    void SetItemOption(quint8 propId, qint32 option, bool value);
    // UserClassName + " [" + the property's text (a text as it is, other values as a decimal
    // integer, a missing property 0) + "]".
    QString UserClassNameWithDesc(quint8 descIdent) const;
    // Clears the info, then checks this object (and with recursive its descendants,
    // depth-first) until one is invalid. InvalidClass is the first invalid object, or after
    // success the last object checked.
    bool CheckClassValid(TTK_ValidInfo& validInfo, bool recursive);

protected:
    TK_Kolvex() = default;
    ~TK_Kolvex() override;
    // Releases the children, then the comparison data, then the runtime fields.
    void BeforeDestruction() override;

    // --- Schema operations (called from InitProperties).

    // Appends the property: a copy of the loaded child with the ident when that is exactly of
    // the class (result false), else a new property with its initial value (result true, and
    // the schema sets the default).
    bool InitProperty(TK_PropertyClass cls, quint8 ident);
    // Appends a sub-object of the class: made from the loaded object record with the ident
    // (CreateLoaded; its recorded class is not compared; result false), else by CreateChild
    // (result true). It gets the ident, and the sort id unless that is -1.
    bool InitKolvexClass(TK_KolvexClass cls, quint8 ident, qint32 sortId = -1);
    // Appends a sub-object whose class is not fixed: of the registered class whose id the
    // loaded object record with the ident records; a record of a class id not registered
    // becomes a kept object (TK_KolvexKept); without a record a plain TK_Kolvex. Returns it.
    TK_Kolvex* InitVariantKolvexClass(quint8 ident);
    // Appends a sub-object of the class registered under the id, as InitKolvexClass (result
    // true when it was created new). While no class is registered under the id, the loaded
    // record with the ident becomes a kept object, and without one a new empty kept object of
    // the id stands in; the result is then true only for the latter. The ident and the sort id
    // (unless -1) are set as by InitKolvexClass. For sub-objects whose class a higher library
    // registers: it takes over once registered, with no change to the schema.
    bool InitKolvexClassByID(quint16 classId, quint8 ident, qint32 sortId = -1);
    // Loaded data is attached and has a child with the ident.
    bool LoaderHasClass(quint8 ident) const;
    // Items from the loaded data: an instance (CreateLoaded) of every loaded object record with
    // ident 0 whose recorded class id is registered to exactly the item class (to any class
    // for TK_Kolvex), with SortID 1, 2, 3 ...; loaded records of other classes are dropped. For
    // TK_Kolvex items a record of a class id not registered becomes a kept object
    // (TK_KolvexKept) in its place in the list.
    void LoadClassCollection(TK_KolvexClass itemClass);
    // Items from the loaded data: every loaded property exactly of the class, with its ident.
    void LoadPropertyCollection(TK_PropertyClass propertyClass);

    QList<TK_Object*> FItems;   // owned
    qint32 FHelpClassID = -1;
    TKE_CustomTreeViewHandler* FTreeViewHandler = nullptr;   // not owned
    TKTreeNodeHandle FTreeNodeUI = nullptr;                  // not owned
    TK_KolvexCompare* FKolvexCompare = nullptr;              // owned

private:
    template <class T>
    static TKOwned<T> Typed(TKOwned<TK_Kolvex> object)
    {
        static_assert(std::is_base_of_v<TK_Kolvex, T>, "model classes derive from TK_Kolvex");
        return TKOwned<T>(static_cast<T*>(object.release()));
    }
    static TKOwned<TK_Kolvex> Allocate(TK_KolvexClass cls);
    // The runtime reset every creation form starts with.
    void ResetRuntimeFields();
    // Appends a child the list owns from then on (the owner keeps it when appending fails).
    template <class T>
    void AppendOwned(TKOwned<T>& child)
    {
        FItems.append(child.get());
        if (auto* object = ObjectAs<TK_Kolvex>(static_cast<TK_Object*>(child.get())))
            object->ParentKolvex = this;
        (void)child.release();
    }
    TK_Property* PropertyOf(quint8 ident) const;
    void CheckIndex(qsizetype index) const;
    // AssignClass steps 1 to 3.
    void AssignTree(const TK_Kolvex& source);
    // Puts the children in the order of the sorted collection (ascending, or descending) and
    // numbers them by their ascending rank.
    void ReorderBySortedColl(TSortedColl& sorted, bool descending);
    bool Contains(const TK_Kolvex* object) const;
    static bool IdenticalOneWay(const TK_Kolvex& x, const TK_Kolvex* y);
    // The walk of the class comparison (TK_KolvexComparison.cpp).
    friend struct TK_KolvexComparisonWalk;
    static bool PropertiesEqualOneWay(const TK_Kolvex& x, const TK_Kolvex* y);
    static void ListDifferentProperties(const TK_Kolvex& x, const TK_Kolvex* y, TStringList& list);
};

// Attaches loaded data to an object for its own lifetime and restores what was attached before
// on every exit, failures included. Every loader uses it.
class TKLoadedKolvexAttachment {
public:
    TKLoadedKolvexAttachment(TK_Kolvex& object, TK_KolvexLoaded* loaded)
        : FObject(object)
        , FPrevious(object.LoadedKolvex)
    {
        object.LoadedKolvex = loaded;
    }
    ~TKLoadedKolvexAttachment() { FObject.LoadedKolvex = FPrevious; }
    TKLoadedKolvexAttachment(const TKLoadedKolvexAttachment&) = delete;
    TKLoadedKolvexAttachment& operator=(const TKLoadedKolvexAttachment&) = delete;

private:
    TK_Kolvex& FObject;
    TK_KolvexLoaded* FPrevious;
};

// STORED FORMAT: the reader of every class stream. A change needs a round-trip test.
//
// The neutral tree a class stream is read into: loaded properties (instances of the property
// classes) and loaded objects (further TK_KolvexLoaded), in stream order.
class TK_KolvexLoaded : public TK_Kolvex {
    TK_DECLARE_CLASS(TK_KolvexLoaded, TK_Kolvex)
public:
    // The class id read from the record.
    quint16 LoadedKolvexClassID = 0;
    // Set on the trees a class-stream load reads for itself and releases afterwards: the
    // takeover then moves loaded properties into the new object instead of copying them, so
    // the tree loses them. Trees built or kept by callers leave it off and stay intact.
    bool TakeOverMoves = false;

    // Reads an object record after its type code (the tree's children are replaced): ident,
    // class id, child count (negative: none), then the child records. Raises 1631 for an
    // unknown type code, a child count that cannot fit in the bytes left and records nested
    // deeper than KolvexStreamMaxNesting; truncated data raises EStreamReadError.
    void LoadItem(TSReader& reader) override;

protected:
    TK_KolvexLoaded() = default;

private:
    void ReadRecord(TSReader& reader, int depth);
};
