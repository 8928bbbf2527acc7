/*
 * Builds the system branch of the tree: a root with a fixed set of branches, most of which read
 * their children from the object type definitions, the dictionary registration, the library folder
 * or the query service. TreeViewUI_AddChildsOnExpand creates the children, fills their fields and
 * hands them over to the parent. GetMethodList offers methods by the state of the program
 * configuration at the moment of the call, above all by the edit mode that KOMSY_SystemEdit
 * reports. A missing configuration or definition object is no error here: lists stay empty and the
 * entries that depend on it are mostly left out.
 */
#include "manager/nodes/TKOMSY_System.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "db/project/PJ_Services.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/TK_DictionaryRegistrationItem.h"
#include "manager/nodes/TKOMCustomerMethods.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace TKOMSY_System_impl {
namespace {

// Fetched anew for each call and not kept, so a changed configuration takes effect at once. The
// result is nullptr without a program configuration, and callers have to check it.
const TKClass_KolvexConfigSystem* configSystem()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    return config ? config->GetConfigSystem() : nullptr;
}

const TKClass_KolvexConfigSpecialFunctions* specialFunctions()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    return config ? config->GetConfigSpecialFunctions() : nullptr;
}

template <class T>
T* addChild(TKOM_Elementar& parent)
{
    // The parent is given twice, on creation and on insertion, and has to be the same node.
    // Ownership passes to the parent; the returned pointer only refers to the child. The unchecked
    // cast relies on InsertChildNode returning the node it was given.
    return static_cast<T*>(parent.InsertChildNode(TK_Kolvex::CreateChild<T>(&parent)));
}

bool methodWindowOpen(TMethodIdent ident)
{
    const TKolvexMethods* methods = KOMRunningMethods();
    // Without a running method list no window counts as open, so entries that depend on this check
    // are not held back.
    return methods && methods->HasMethodForm(ident);
}

// The library files of the source folder with the mask: one node per name of 1 to 8 characters.
template <class T>
void addLibraryNodes(TKOM_Elementar& parent, const QString& mask, QString T::* descriptor)
{
    const TKClass_KolvexConfigSystem* system = configSystem();
    if (!system)
        return;
    const QString folder = system->GetSourceFolder();
    if (folder.isEmpty())
        return;
    TStringList files;
    EFO_FindFiles(folder, mask, files);
    for (qsizetype i = 0; i < files.Count(); ++i) {
        const QString fileName = files.Strings(i);
        const QString name = QFileInfo(fileName).completeBaseName();
        // The length is counted without the last extension: "BRICK.SGA" gives "BRICK" with 5
        // characters and is listed, "LONGNAME1.SGA" gives 9 characters and is passed over.
        if (name.isEmpty() || name.size() > 8)
            continue;
        // The member pointer lets one template fill SgnDesc for fill patterns and SymDesc for
        // symbols; PhysFileName must exist under that name in both classes. The fields are set
        // before the insertion because the move leaves the local owner empty.
        TKOwned<T> node = TK_Kolvex::CreateChild<T>(&parent);
        (*node).*descriptor = name;
        node->PhysFileName = fileName;
        parent.InsertChildNode(std::move(node));
    }
}

QString baseNameOf(const QString& fileName)
{
    return QFileInfo(fileName).completeBaseName();
}

} // namespace
} // namespace TKOMSY_System_impl

using namespace TKOMSY_System_impl;

// Splits a list entry into name and descriptor. "Clay [CL]" gives "Clay" and "CL"; an entry
// without brackets is all name and leaves the descriptor empty. Entry must not be the same string
// as Name or Descriptor, since both are cleared before it is read.
void SplitSystemNodeEntry(const QString& Entry, QString& Name, QString& Descriptor)
{
    Name.clear();
    Descriptor.clear();
    // Searching from the end takes the last pair of brackets, so a name may contain brackets
    // itself: "Sand [fine] [SF]" gives the name "Sand [fine]" and the descriptor "SF".
    const qsizetype close = Entry.lastIndexOf(u']');
    const qsizetype open = close >= 0 ? Entry.lastIndexOf(u'[', close) : -1;
    if (open >= 0)
        Descriptor = Entry.mid(open + 1, close - open - 1);
    // A tab takes precedence over the bracket as the end of the name; text between the tab and the
    // bracket goes into neither result.
    const qsizetype tab = Entry.indexOf(u'\t');
    if (tab >= 0)
        Name = Entry.left(tab);
    else
        Name = open >= 0 ? Entry.left(open) : Entry;
    // Removes blanks and control characters at the end only; leading ones stay. A name made up of
    // nothing else becomes empty.
    qsizetype end = Name.size();
    while (end > 0 && Name.at(end - 1) <= u' ')
        --end;
    Name.truncate(end);
}

bool KOMSY_SystemEdit()
{
    // Without a system configuration the answer is false, which puts the nodes into their
    // view-only form.
    const TKClass_KolvexConfigSystem* system = configSystem();
    return system && system->SystemEdit();
}

bool KOMSY_SystemPasswordOK()
{
    const TKClass_KolvexConfigSystem* system = configSystem();
    return system && system->SystemPasswordOK();
}

// ---------------------------------------------------------------------------------------------
// The root

QString TKOMSY_System::UserClassName() const
{
    return MessageText(2425);
}

void TKOMSY_System::TreeViewUI_AddChildsOnExpand()
{
    addChild<TKOMSY_ObjectTypes>(*this);
    addChild<TKOMSY_DataTypes>(*this);
    addChild<TKOMSY_Dictionaries>(*this);
    addChild<TKOMSY_Signs>(*this);
    addChild<TKOMSY_Symbols>(*this);
    addChild<TKOMSY_SystemQueries>(*this);
    // RefreshBranchSet tests the same condition to find out whether this branch is due; the two
    // have to be changed together.
    const TKClass_ObjectTypeDefinitions* types = ObjectTypeDefinitions();
    if (types && types->HasKLQTypes())
        addChild<TKOMSY_LayerQueries>(*this);
    addChild<TKOMSY_XMLConfiguration>(*this);
    addChild<TKOMSY_GrainConfiguration>(*this);
    addChild<TKOMSY_GoogleConfiguration>(*this);
    addChild<TKOMSY_PaperSizes>(*this);
}

// Brings the branches in line with the object types after these have changed. Only the layer
// queries depend on them, so the root is reloaded just when that branch is present but not wanted,
// or wanted but not present.
void TKOMSY_System::RefreshBranchSet()
{
    // With no children there is nothing to correct: the next expansion evaluates the condition
    // itself.
    if (Count() == 0)
        return;
    const TKClass_ObjectTypeDefinitions* types = ObjectTypeDefinitions();
    const bool wanted = types && types->HasKLQTypes();
    if (wanted == (GetSystemClass<TKOMSY_LayerQueries>() != nullptr))
        return;
    // The branches open before stay open.
    QList<const TKClassDescriptor*> open;
    // Remembers classes, not node pointers, because the children of before must not be relied on
    // after Refresh. Only the direct branches are noted; what was open further down is not
    // restored.
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKOM_Elementar* child = ChildNode(i); child && child->TreeViewUI_NodeIsExpanded())
            open.append(child->ClassType());
    }
    Refresh(false, false);
    for (const TKClassDescriptor* branch : std::as_const(open)) {
        // A branch that the reload has dropped is not found and is left out here.
        if (TKOM_Elementar* child = GetSystemClass(*branch))
            child->TreeViewUI_ExpandNode(false);
    }
}

void TKOMSY_System::GetMethodList()
{
    const TKClass_KolvexConfigSystem* system = configSystem();
    if (!system)
        return;
    // Independent of the edit mode below: with the password accepted and the edit mode off,
    // CWT_SysPass is listed twice, with the texts 2507 and 2501.
    if (system->SystemPasswordOK())
        AddIconMethod(CWT_SysPass, 41, 2507, -1);
    // Records whether the entry really came about, as AddIconMethod can return nullptr. In that
    // case, and likewise outside the edit mode, the last block offers the same method under
    // another text, provided its file exists.
    bool pendraAdded = false;
    if (!system->SystemEdit()) {
        AddIconMethod(CWT_SysPass, 41, 2501, -1);
    } else {
        AddIconMethod(CWT_OnlineUpdate, 126, 5643, -1);
        AddIconMethod(CWT_SysSync, 62, 2567, -1);
        if (system->EditUGLConfig())
            AddIconMethod(CWT_EditUGLConfig, 113, 5853, -1);
        if (system->EditPendraConfig())
            pendraAdded = AddIconMethod(CWT_PendraConfig, 122, 4972, -1) != nullptr;
        AddIconMethod(CWT_User_Config, 28, 5451, -1);
        AddIconMethod(CWT_KolvexUsersConfig, 89, 4207, -1);
        AddIconMethod(CWT_SendSysData, 56, 5472, -1);
    }
    if (!pendraAdded) {
        const QString pendraFile = system->GetPendraConfFile();
        // isFile also refuses a path that names a folder. The file system is asked each time the
        // list is built.
        if (!pendraFile.isEmpty() && QFileInfo(pendraFile).isFile())
            AddIconMethod(CWT_PendraConfig, 122, 4981, -1);
    }
}

// Finds a node by its exact class; a derived class does not match. The search covers the root
// itself and its direct children, so the result is nullptr for a branch that is not loaded.
TKOM_Elementar* TKOMSY_System::GetSystemClass(const TKClassDescriptor& NodeClass)
{
    if (ClassType() == &NodeClass)
        return this;
    for (qsizetype i = 0; i < Count(); ++i) {
        TKOM_Elementar* child = ChildNode(i);
        if (child && child->ClassType() == &NodeClass)
            return child;
    }
    return nullptr;
}

void TKOMSY_System::RefreshSystemBranch(const TKClassDescriptor& NodeClass)
{
    // A branch that is not loaded needs no refresh, since it reads current data when it is created
    // and expanded. The root's own class refreshes the whole root.
    if (TKOM_Elementar* branch = GetSystemClass(NodeClass))
        branch->Refresh(false, false);
}

void KOMSY_RefreshDictionaries(TKOMSY_System* Root)
{
    if (Root)
        Root->RefreshSystemBranch(TKOMSY_Dictionaries::StaticClass());
}

// ---------------------------------------------------------------------------------------------
// Object types

QString TKOMSY_ObjectTypes::UserClassName() const
{
    return MessageText(1982);
}

void TKOMSY_ObjectTypes::TreeViewUI_AddChildsOnExpand()
{
    const TKClass_ObjectTypeDefinitions* types = ObjectTypeDefinitions();
    if (!types)
        return;
    TStringList entries;
    types->GetObjectTypeNames(entries, -1, QString());
    // Sorting happens before the split and therefore goes by the whole entry, which begins with
    // the name.
    entries.Sort();
    for (qsizetype i = 0; i < entries.Count(); ++i) {
        TKOwned<TKOMSY_ObjectType> node = TK_Kolvex::CreateChild<TKOMSY_ObjectType>(this);
        SplitSystemNodeEntry(entries.Strings(i), node->ObjectTypeName, node->ObjectTypeDesc);
        InsertChildNode(std::move(node));
    }
}

void TKOMSY_ObjectTypes::GetMethodList()
{
    if (!KOMSY_SystemEdit())
        return;
    AddIconMethod(CWT_ManagLT, 38, 2488, -1);
    AddIconMethod(CWT_ExportLT, 116, 2438, -1);
    const TKClass_ObjectTypeDefinitions* types = ObjectTypeDefinitions();
    // Either of the two object types is enough.
    if (types && (types->HasObjectType(QStringLiteral("ABDBSEP3")) || types->HasObjectType(QStringLiteral("PMVNHA"))))
        AddIconMethod(CWT_Sep3ConvertConfig, 119, 6077, -1);
}

void TKOMSY_ObjectType::InitRuntimeFields()
{
    // The base class goes first, so that the default method set here is the one that stays. The
    // other InitRuntimeFields methods keep the same order.
    TKOM_Elementar::InitRuntimeFields();
    ObjectTypeDesc.clear();
    ObjectTypeName.clear();
    DefaultMethod = CWT_LTProp;
}

void TKOMSY_ObjectType::GetMethodList()
{
    const bool editMode = KOMSY_SystemEdit();
    const TKClass_ObjectTypeDefinitions* types = ObjectTypeDefinitions();
    if (editMode)
        AddIconMethod(CWT_ManagLT, 38, 2492, -1);
    // Offered unless the definitions report one of the two special kinds; without definitions
    // nothing speaks against it and the entry appears.
    if (!types || (!types->ObjectTypeIsDocumentDescription(ObjectTypeDesc) &&
                   !types->ObjectTypeIsGraphicAttribute(ObjectTypeDesc)))
        AddIconMethod(CWT_LTProp, 39, 2494, -1);
    AddIconMethod(CWT_ExportLT, 116, 2438, -1);
    if (editMode)
        AddIconMethod(CWT_DeleteLT, 40, 1983, -1);
    // This entry depends on the special function alone, not on the edit mode.
    const TKClass_KolvexConfigSpecialFunctions* special = specialFunctions();
    if (special && special->NetworkDULP())
        AddIconMethod(CWT_ObjConvertConfig, 127, 6112, -1);
}

// ---------------------------------------------------------------------------------------------
// Data types

QString TKOMSY_DataTypes::UserClassName() const
{
    return MessageText(7065);
}

void TKOMSY_DataTypes::TreeViewUI_AddChildsOnExpand()
{
    const TKClass_MeasurementDescription* description = KolvexSystemMeasurementDescription();
    const TKClass_MeasurementDataTypes* dataTypes = description ? description->GetDataTypes() : nullptr;
    if (!dataTypes)
        return;
    TStringList entries;
    dataTypes->ROOT_GetDataTypeNames(entries);
    for (qsizetype i = 0; i < entries.Count(); ++i) {
        // The cast is unchecked: the list has to carry data types as its objects. An entry without
        // an object still gets a node; a system data type is left out unless the configuration of
        // the type lets it be changed.
        const auto* dataType = static_cast<const TKClass_MeasurementDataType*>(entries.Objects(i));
        if (dataType && dataType->Option_System() && !dataType->GetCanChangeSystemDT())
            continue;
        TKOwned<TKOMSY_DataType> node = TK_Kolvex::CreateChild<TKOMSY_DataType>(this);
        SplitSystemNodeEntry(entries.Strings(i), node->DataTypeName, node->DataTypeDesc);
        InsertChildNode(std::move(node));
    }
}

void TKOMSY_DataTypes::GetMethodList()
{
    if (!KOMSY_SystemEdit())
        return;
    AddIconMethod(CWT_MesvalExtension, 78, 7887, -1);
    AddIconMethod(CWT_MeasurementDataType, 35, 7814, -1);
    AddIconMethod(CWT_ImportDT, 134, 8332, -1);
    AddIconMethod(CWT_ExportDT, 133, 8330, -1);
}

void TKOMSY_DataType::InitRuntimeFields()
{
    TKOM_Elementar::InitRuntimeFields();
    DataTypeDesc.clear();
    DataTypeName.clear();
    DefaultMethod = CWT_MeasurementDataType;
}

void TKOMSY_DataType::GetMethodList()
{
    // Opening and exporting are offered in every mode; only deleting requires the edit mode.
    AddIconMethod(CWT_MeasurementDataType, 35, 6438, -1);
    AddIconMethod(CWT_ExportDT, 133, 8330, -1);
    if (KOMSY_SystemEdit())
        AddIconMethod(CWT_MesDatTypDelete, 111, 7815, -1);
}

// ---------------------------------------------------------------------------------------------
// Dictionaries

QString TKOMSY_Dictionaries::UserClassName() const
{
    return MessageText(2426);
}

void TKOMSY_Dictionaries::TreeViewUI_AddChildsOnExpand()
{
    const TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    if (!registration)
        return;
    TStringList entries;
    registration->GetDictionaryNameDescList(entries);
    entries.Sort();
    for (qsizetype i = 0; i < entries.Count(); ++i) {
        QString name;
        QString descriptor;
        // The name serves only for sorting and is dropped here; the descriptor is the key to the
        // registration item, and the node takes its display name from that item.
        SplitSystemNodeEntry(entries.Strings(i), name, descriptor);
        const TKClass_DictionaryRegistrationItem* item = registration->GetRegistrationItemByDescriptor(descriptor);
        // List and lookup come from the same registration, so a miss means that the two disagree.
        // The exception ends the loading; nodes inserted before it remain in the tree.
        if (!item)
            throw EKolvexError::CreateStr(QStringLiteral("Internal Error: 4A44/091109"));
        TKOwned<TKOMSY_Dictionary> node = TK_Kolvex::CreateChild<TKOMSY_Dictionary>(this);
        node->SetRegistrationItem(*item);
        InsertChildNode(std::move(node));
    }
}

void TKOMSY_Dictionaries::GetMethodList()
{
    const bool editMode = KOMSY_SystemEdit();
    const TKClass_KolvexConfigSpecialFunctions* special = specialFunctions();
    AddIconMethod(CWT_ExportAllDictionaries, 30, 1883, -1);
    // Each customer method is asked for separately, with this node as context, and does not depend
    // on the edit mode.
    if (KOMCustomerMethodOffered(CWT_VOSKDict, *this))
        AddIconMethod(CWT_VOSKDict, 71, 2627, -1);
    if (KOMCustomerMethodOffered(CWT_VOSKMitarb, *this))
        AddIconMethod(CWT_VOSKMitarb, 89, 7577, -1);
    if (KOMCustomerMethodOffered(CWT_VOSKAdressen, *this))
        AddIconMethod(CWT_VOSKAdressen, 90, 7576, -1);
    if (editMode && special && special->NetworkZUD())
        AddIconMethod(CWT_SEP3Dict, 71, 7727, -1);
}

void TKOMSY_Dictionary::InitRuntimeFields()
{
    TKOM_Elementar::InitRuntimeFields();
    FRegistrationItem.reset();
    DefaultMethod = CWT_EditDic;
}

void TKOMSY_Dictionary::FreeRuntimeFields()
{
    TKOM_Elementar::FreeRuntimeFields();
    // Releases the node's copy of the item; from then on the name is empty and no methods are
    // offered.
    FRegistrationItem.reset();
}

void TKOMSY_Dictionary::SetRegistrationItem(const TKClass_DictionaryRegistrationItem& Item)
{
    // The node owns a copy and so does not depend on how long the registration keeps its item.
    // release gives up the first owner before FRegistrationItem takes over, which leaves a single
    // owner.
    TKOwned<TK_Kolvex> copy = Item.CreateCopy();
    FRegistrationItem.reset(ObjectAs<TKClass_DictionaryRegistrationItem>(copy.release()));
}

QString TKOMSY_Dictionary::UserClassName() const
{
    // The name stays empty until SetRegistrationItem has been called.
    return FRegistrationItem ? FRegistrationItem->DisplayName() : QString();
}

void TKOMSY_Dictionary::GetMethodList()
{
    if (!FRegistrationItem)
        return;
    const bool external = FRegistrationItem->IsDatabaseDictionary();
    const TMethodIdent method = external ? CWT_ExtDicProp : CWT_EditDic;
    // InitRuntimeFields cannot know the kind of dictionary, as the item is set later. The default
    // method is therefore corrected here: a database dictionary gets CWT_ExtDicProp only once its
    // method list has been built.
    DefaultMethod = method;
    const TKClass_KolvexConfig* config = ProgramConfig();
    const QString descriptor = FRegistrationItem->Descriptor();
    // Both branches offer the same method and differ only in icon and text. Without a
    // configuration the second one applies.
    if (config && config->CanEditDictionary(descriptor))
        AddIconMethod(method, 27, 2427, -1);
    else
        AddIconMethod(method, 29, 2430, -1);
    if (!external)
        AddIconMethod(CWT_ExportDic, 30, 2438, -1);
    // Deleting takes two conditions: the edit mode and an empty usage text. Any reported use of
    // the descriptor withholds the entry.
    if (KOMSY_SystemEdit()) {
        QString usage;
        TKClass_ObjectTypeDefinitions::GetDictionaryUsageText(descriptor, usage);
        if (usage.isEmpty())
            AddIconMethod(CWT_DeleteDictionary, 124, 4175, -1);
    }
}

// ---------------------------------------------------------------------------------------------
// Fill patterns and symbols

QString TKOMSY_Signs::UserClassName() const
{
    return MessageText(2556);
}

void TKOMSY_Signs::TreeViewUI_AddChildsOnExpand()
{
    // The member pointer tells the template which field receives the file's base name.
    addLibraryNodes<TKOMSY_Sign>(*this, QStringLiteral("*.SGA"), &TKOMSY_Sign::SgnDesc);
}

void TKOMSY_Signs::GetMethodList()
{
    AddPopupMethod(CWT_Refresh, 2378);
}

void TKOMSY_Sign::InitRuntimeFields()
{
    TKOM_Elementar::InitRuntimeFields();
    SgnDesc.clear();
    PhysFileName.clear();
    DefaultMethod = CWT_EditSgn;
}

void TKOMSY_Sign::GetMethodList()
{
    const bool editMode = KOMSY_SystemEdit();
    AddIconMethod(CWT_EditSgn, 58, editMode ? 2427 : 2430, -1);
    // Import is withheld while a window of this method is open. Symbols use the same identifier
    // CWT_EditSgn, and the check sees nothing but the identifier, so it cannot tell the two apart.
    if (editMode && !methodWindowOpen(CWT_EditSgn))
        AddIconMethod(CWT_ImportSig, 87, 2303, -1);
}

QString TKOMSY_Symbols::UserClassName() const
{
    return MessageText(2557);
}

void TKOMSY_Symbols::TreeViewUI_AddChildsOnExpand()
{
    addLibraryNodes<TKOMSY_Symbol>(*this, QStringLiteral("*.SYA"), &TKOMSY_Symbol::SymDesc);
}

void TKOMSY_Symbols::GetMethodList()
{
    AddPopupMethod(CWT_Refresh, 2378);
}

void TKOMSY_Symbol::InitRuntimeFields()
{
    TKOM_Elementar::InitRuntimeFields();
    SymDesc.clear();
    PhysFileName.clear();
    DefaultMethod = CWT_EditSgn;
}

void TKOMSY_Symbol::GetMethodList()
{
    AddIconMethod(CWT_EditSgn, 58, KOMSY_SystemEdit() ? 2427 : 2430, -1);
}

// ---------------------------------------------------------------------------------------------
// System queries

QString TKOMSY_SystemQueries::UserClassName() const
{
    return MessageText(4601);
}

QString TKOMSY_SystemQueries::GetFolderName() const
{
    const TKClass_KolvexConfigSystem* system = configSystem();
    const QString folder = system ? system->GetQueryDefFolder() : QString();
    // An empty folder stays empty instead of turning into a bare delimiter, so that it can still
    // be recognised as not set.
    return folder.isEmpty() ? QString() : EFO_IncludeTrailingDelimiter(folder);
}

void TKOMSY_SystemQueries::TreeViewUI_AddChildsOnExpand()
{
    // The folder nodes have to exist first, because the loop below only looks them up and creates
    // none.
    AddFolders();
    const QList<IKolvexSystemQueries::TLoadedSystemQuery> queries = KolvexSystemQueries().LoadSysQueries();
    for (const IKolvexSystemQueries::TLoadedSystemQuery& query : queries) {
        if (query.QueryType != kqkqt_SysExecute && query.QueryType != kqkqt_SysTemplate)
            continue;
        // Brings the path into the form of the folder nodes, with the delimiter at the end: a
        // query "C:/q/sub/a.x" is looked up under "C:/q/sub/". Without the delimiter the
        // comparison could miss its folder.
        const QString folder = EFO_IncludeTrailingDelimiter(QFileInfo(query.FileName).absolutePath());
        TKOM_Elementar* folderNode = FindFolder(folder);
        // A query whose folder has no node is not shown.
        if (!folderNode)
            continue;
        // The folder found, not this branch, is the parent, on creation as well as on insertion.
        TKOwned<TKOMSY_SystemQuery> node = TK_Kolvex::CreateChild<TKOMSY_SystemQuery>(folderNode);
        node->FileName = query.FileName;
        folderNode->InsertChildNode(std::move(node));
    }
}

void TKOMSY_SystemQueries::GetMethodList()
{
    AddPopupMethod(CWT_Refresh, 2378);
    if (KOMSY_SystemEdit()) {
        AddIconMethod(CWT_NewSystemQuery, 12, 2341, -1);
        AddIconMethod(CWT_CompareSystemQueries, 144, 5512, -1);
    }
}

TKOMSY_SystemQuery* TKOMSY_SystemQueries::FindQueryByFileName(const QString& FileName) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        // ObjectAs yields nullptr for children of another class, such as the folder nodes in the
        // same list. File names are compared as a whole and without regard to case.
        auto* query = ObjectAs<TKOMSY_SystemQuery>(ChildNode(i));
        if (query && query->FileName.compare(FileName, Qt::CaseInsensitive) == 0)
            return query;
    }
    return nullptr;
}

void TKOMSY_SystemQuery::InitRuntimeFields()
{
    TKOM_Elementar::InitRuntimeFields();
    FileName.clear();
    DefaultMethod = CWT_EditSystemQuery;
}

QString TKOMSY_SystemQuery::UserClassName() const
{
    return baseNameOf(FileName);
}

void TKOMSY_SystemQuery::GetMethodList()
{
    // The method is the same in both modes; the edit mode changes only the text.
    AddIconMethod(CWT_EditSystemQuery, 8, KOMSY_SystemEdit() ? 2317 : 1788, -1);
}

// ---------------------------------------------------------------------------------------------
// Layer queries

QString TKOMSY_LayerQueries::UserClassName() const
{
    return MessageText(4084);
}

void TKOMSY_LayerQueries::TreeViewUI_AddChildsOnExpand()
{
    // The order of the service is kept; nothing is sorted here.
    const QStringList files = KolvexSystemQueries().GetLayerQueryFileNames();
    for (const QString& file : files) {
        TKOwned<TKOMSY_LayerQuery> node = TK_Kolvex::CreateChild<TKOMSY_LayerQuery>(this);
        node->PhysFileName = file;
        InsertChildNode(std::move(node));
    }
}

void TKOMSY_LayerQueries::BeforeRefresh()
{
    TKOM_Elementar::BeforeRefresh();
    // Has to happen before the children are read again, so that the refresh works with a new
    // search for the files and not with an earlier result.
    KolvexSystemQueries().SetLayerQueriesNewSearch();
}

void TKOMSY_LayerQueries::GetMethodList()
{
    AddPopupMethod(CWT_Refresh, 2378);
    AddIconMethod(CWT_KLQPath, 84, 2494, -1);
    AddIconMethod(CWT_KLQNew, 85, 4423, -1);
}

TKOMSY_LayerQuery* TKOMSY_LayerQueries::GetSVQueryByFileName(const QString& FileName) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        auto* query = ObjectAs<TKOMSY_LayerQuery>(ChildNode(i));
        if (query && query->PhysFileName.compare(FileName, Qt::CaseInsensitive) == 0)
            return query;
    }
    return nullptr;
}

void TKOMSY_LayerQuery::InitRuntimeFields()
{
    TKOM_Elementar::InitRuntimeFields();
    PhysFileName.clear();
    DefaultMethod = CWT_KLQEdit;
}

QString TKOMSY_LayerQuery::UserClassName() const
{
    return baseNameOf(PhysFileName);
}

// The edit mode allows everything; otherwise only files outside the system folder may be changed.
// The file's immediate folder counts: with the system folder "C:/klq" the file "C:/klq/a.x" is
// locked, while "C:/klq/own/a.x" may be edited.
bool TKOMSY_LayerQuery::AllowEdit() const
{
    if (KOMSY_SystemEdit())
        return true;
    const QString systemFolder = KolvexSystemQueries().LayerQuerySystemFolder();
    const QString folder = EFO_IncludeTrailingDelimiter(QFileInfo(PhysFileName).absolutePath());
    // Without a system folder no file can lie in it, so editing is allowed. Both sides carry the
    // trailing delimiter and are compared without regard to case.
    return systemFolder.isEmpty() ||
           folder.compare(EFO_IncludeTrailingDelimiter(systemFolder), Qt::CaseInsensitive) != 0;
}

void TKOMSY_LayerQuery::GetMethodList()
{
    const bool allowEdit = AllowEdit();
    AddIconMethod(CWT_KLQEdit, 84, allowEdit ? 2427 : 2430, -1);
    // Deleting is withheld while an editor window for layer queries is open, whichever query it
    // shows.
    if (allowEdit && !methodWindowOpen(CWT_KLQEdit))
        AddIconMethod(CWT_KLQDelete, 86, 4426, -1);
}

// ---------------------------------------------------------------------------------------------
// The configuration nodes

QString TKOMSY_XMLConfiguration::UserClassName() const
{
    return MessageText(3981);
}

// The configuration nodes from here on add no children; each makes the first method of its own
// list the default.
void TKOMSY_XMLConfiguration::InitRuntimeFields()
{
    TKOM_Elementar::InitRuntimeFields();
    DefaultMethod = CWT_XMLConfig;
}

void TKOMSY_XMLConfiguration::GetMethodList()
{
    AddIconMethod(CWT_XMLConfig, 82, 3981, -1);
}

QString TKOMSY_GrainConfiguration::UserClassName() const
{
    return MessageText(5775);
}

void TKOMSY_GrainConfiguration::InitRuntimeFields()
{
    TKOM_Elementar::InitRuntimeFields();
    DefaultMethod = CWT_GrainConfiguration;
}

void TKOMSY_GrainConfiguration::GetMethodList()
{
    AddIconMethod(CWT_GrainConfiguration, 47, 5775, -1);
    // The configuration itself can be opened in every mode, importing one requires the edit mode.
    if (KOMSY_SystemEdit())
        AddIconMethod(CWT_GrainConfigurationImport, 115, 2303, -1);
}

QString TKOMSY_GoogleConfiguration::UserClassName() const
{
    return MessageText(4906);
}

void TKOMSY_GoogleConfiguration::InitRuntimeFields()
{
    TKOM_Elementar::InitRuntimeFields();
    DefaultMethod = CWT_GoogleConfig;
}

void TKOMSY_GoogleConfiguration::GetMethodList()
{
    AddIconMethod(CWT_GoogleConfig, 75, 4906, -1);
}

QString TKOMSY_PaperSizes::UserClassName() const
{
    return MessageText(8674);
}

void TKOMSY_PaperSizes::InitRuntimeFields()
{
    TKOM_Elementar::InitRuntimeFields();
    DefaultMethod = CWT_PaperSizes;
}

void TKOMSY_PaperSizes::GetMethodList()
{
    // Offered without regard to the edit mode, although the text number is the one other nodes use
    // for their editing entry.
    AddIconMethod(CWT_PaperSizes, 141, 2427, -1);
}
