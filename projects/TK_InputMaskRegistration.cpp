/*
 * Keeps a registry of input masks: items that describe each mask, and lists that tie a search
 * descriptor to the descriptors of its masks. LoadKolvexEditMask chooses a mask from these, and
 * the loading methods read its file once and share the result through a cache, noting the last
 * used mask per type. User rights change the items and lists in place, so a saved copy is made
 * after loading and saving and serves to undo or partly restore them. One global instance is
 * created, loaded and freed by the functions at the end, and the service gives access to it, or
 * null when there is none.
 */
#include "projects/TK_InputMaskRegistration.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_Mask.h"
#include "config/TK_MaskItems.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_LocTypes.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/util/KolvexInteraction.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace TK_InputMaskRegistration_impl {
namespace {

constexpr quint16 kMsgCopyMask = 1977;
constexpr quint16 kMsgBadMaskDescriptor = 10260;
constexpr qint32 kRightKindInputMask = 4;

bool same(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// CreateCopy returns the base type, so the cast relies on the copy having the class of its source.
// Ownership moves from one holder straight to the other.
template <typename T>
TKOwned<T> copyOf(const T& source)
{
    TKOwned<TK_Kolvex> copy = source.CreateCopy();
    return TKOwned<T>(static_cast<T*>(copy.release()));
}

// A static inside a function is built on first use, so a hook can be set even while other globals
// are still being initialised.
TKolvexSelectInputMaskHook& selectHook()
{
    static TKolvexSelectInputMaskHook hook;
    return hook;
}

// Owns the registry although it is a raw pointer: CreateSystemInputMaskRegistration releases the
// object into it, and FreeSystemInputMaskRegistration takes it back.
TKClass_InputMaskRegistration* gSystemRegistration = nullptr;

// The mask file of a descriptor inside a folder (found without regard to case); a descriptor
// that is no plain name, or a path that leaves the folder, raises.
QString maskFile(const QString& folder, const QString& descriptor)
{
    // Checked before a path is put together, since the descriptor becomes part of a file name. An
    // empty folder is refused as well, as the path would otherwise be relative to the current
    // directory.
    if (folder.isEmpty() || !IsPlainMaskDescriptor(descriptor))
        throw EKolvexError::CreateResFmt(kMsgBadMaskDescriptor, {descriptor});
    const QString base = EFO_FindPathNoCase(EFO_IncludeTrailingDelimiter(folder));
    const QString path = EFO_FindPathNoCase(base + descriptor + u".KBM"_s);
    const QString parent = QDir::cleanPath(QFileInfo(path).absolutePath());
    // Both sides are made absolute and cleaned, so a trailing separator makes no difference. The
    // file has to lie directly in the folder, not in a folder below it.
    if (parent != QDir::cleanPath(QFileInfo(base).absoluteFilePath()))
        throw EKolvexError::CreateResFmt(kMsgBadMaskDescriptor, {descriptor});
    return path;
}

// Finds the first "name=value" line. The equals sign belongs to the prefix, so a search for "AB"
// does not stop at "ABC=1".
qsizetype indexOfName(const QStringList& lines, const QString& name)
{
    const QString prefix = name + u'=';
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).startsWith(prefix, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

// Sub-layer masks get a key of their own, so that "LAY_" and "LAY" can remember different masks
// for the same search descriptor.
QString iniName(const QString& searchDesc, TKolvexMaskType maskType)
{
    return maskType == kmaskt_SubLayerData ? searchDesc + u'_' : searchDesc;
}

// A newly created registry belongs to the caller, while the global one is only lent and is null
// before creation and after freeing.
struct TSelectService final : IKolvexInputMaskRegistrationService {
    TKolvexInputMaskRegistrationPtr CreateInputMaskRegistration() override
    {
        return TKolvexInputMaskRegistrationPtr(TK_Kolvex::CreateRoot<TKClass_InputMaskRegistration>().release());
    }
    IKolvexInputMaskRegistration* GlobalInputMaskRegistration() override { return gSystemRegistration; }
};

TSelectService gService;

} // namespace
} // namespace TK_InputMaskRegistration_impl

using namespace TK_InputMaskRegistration_impl;

// Returns the hook that was set before, so a caller can put it back later. With an empty hook the
// dialog steps of LoadKolvexEditMask yield no mask.
TKolvexSelectInputMaskHook SetSelectInputMaskHook(TKolvexSelectInputMaskHook hook)
{
    return std::exchange(selectHook(), std::move(hook));
}

// Reverses the "Name [DESCRIPTOR]" form built by GetMaskNames. The last opening bracket counts, so
// "Bore [old] [B1]" gives "B1". Without a complete pair of brackets the result is empty.
QString MaskNameDescriptor(const QString& maskName)
{
    const qsizetype open = maskName.lastIndexOf(u'[');
    if (open < 0)
        return QString();
    const qsizetype close = maskName.indexOf(u']', open + 1);
    if (close < 0)
        return QString();
    return maskName.mid(open + 1, close - open - 1);
}

// Accepts names that can stand as one file name: "LAYER1" passes, while "a/b", "C:x" and a name
// with ".." anywhere in it do not. maskFile calls this before it builds a path.
bool IsPlainMaskDescriptor(const QString& descriptor)
{
    if (descriptor.isEmpty() || descriptor.contains(u".."))
        return false;
    for (const QChar c : descriptor) {
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// This function and the next two together name the setting that CreateSystemInputMaskRegistration
// reads into EditDimension, so they have to be changed together.
QString MaskDisplaySizeSubKey()
{
    return u"ChildWindows\\LOCEDIT"_s;
}

QString MaskDisplaySizeSection()
{
    return u"EditOptions"_s;
}

QString MaskDisplaySizeName()
{
    return u"EditDimension"_s;
}

// ---------------------------------------------------------------------------------------------
// Mask lists

void TKClass_InputMaskList::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropSearchDescriptor);
    InitKolvexClass(ClassOf<TKClass_StringList>(), ObjMaskDescriptors);
}

TKClass_StringList* TKClass_InputMaskList::GetMaskDescriptors() const
{
    return GetObjectAs<TKClass_StringList>(ObjMaskDescriptors);
}

void TKClass_InputMaskLists::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_InputMaskList>());
}

TKClass_InputMaskList* TKClass_InputMaskLists::MaskList(qsizetype index) const
{
    return ObjectAs<TKClass_InputMaskList>(CollectionItemClass(index));
}

// Does not look for an existing list with the same descriptor; AddToMaskLists does that first. The
// new list belongs to the collection, and the returned pointer is only borrowed.
TKClass_InputMaskList* TKClass_InputMaskLists::AddMaskList(const QString& searchDescriptor)
{
    auto* list = ObjectAs<TKClass_InputMaskList>(AddClassToCollection(ClassOf<TKClass_InputMaskList>()));
    list->SetSearchDescriptor(searchDescriptor);
    return list;
}

void TKClass_InputMaskLists::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_InputMaskList>();
}

// ---------------------------------------------------------------------------------------------
// Structure

TKClass_InputMaskRegistration::~TKClass_InputMaskRegistration() = default;

void TKClass_InputMaskRegistration::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_InputMaskRegistrationItems>(), ObjRegistrationItems);
    InitKolvexClass(ClassOf<TKClass_InputMaskLists>(), ObjMaskLists);
}

void TKClass_InputMaskRegistration::FreeRuntimeFields()
{
    // Drops the registry's share of the loaded masks. A mask that is still held elsewhere lives on
    // until its last holder lets go.
    FLoadedInputMasks.clear();
    FSavedRegistrationItems.reset();
    FSavedMaskLists.reset();
    TK_Kolvex::FreeRuntimeFields();
}

TKClass_InputMaskRegistrationItems* TKClass_InputMaskRegistration::GetRegistrationItems() const
{
    return GetObjectAs<TKClass_InputMaskRegistrationItems>(ObjRegistrationItems);
}

TKClass_InputMaskLists* TKClass_InputMaskRegistration::GetMaskLists() const
{
    return GetObjectAs<TKClass_InputMaskLists>(ObjMaskLists);
}

// An explicitly set MaskFolder has priority over the configured system folder. Without either the
// result is empty, and maskFile then raises.
QString TKClass_InputMaskRegistration::maskFolder() const
{
    if (!MaskFolder.isEmpty())
        return MaskFolder;
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSystem* system = config ? config->GetConfigSystem() : nullptr;
    return system ? system->SyslibFolder() : QString();
}

// ---------------------------------------------------------------------------------------------
// The stream

void TKClass_InputMaskRegistration::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = OldStreamID_InputMaskRegistration;
    identifier = STMIdf_InputMaskRegistration;
}

// Accepts both the old object format, which goes through ConvertFromObject, and the current class
// stream.
void TKClass_InputMaskRegistration::LoadKolvexClassFromStream(QIODevice* stream)
{
    LoadFromStreamStart(stream, [this](TKolvexStream& memory) {
        LoadOldOrClassStream(
            memory, osf_MaskRegistration, ClassOf<TLTO_MaskReg>(), 0,
            [this](TSObject& root) { ConvertFromObject(&root); },
            [this, &memory] { TK_Kolvex::LoadKolvexClassFromStream(&memory); });
    });
    // The saved copy must show what was just loaded. Otherwise RestoreRegistration would bring
    // back the content from before.
    SaveRegistration();
}

// Replaces the content with that of an old registry object. A source of another class is ignored
// before anything is cleared.
void TKClass_InputMaskRegistration::ConvertFromObject(TKBaseObject* source)
{
    const auto* old = ObjectAs<TLTO_MaskReg>(source);
    if (!old)
        return;
    TKClass_InputMaskRegistrationItems* items = GetRegistrationItems();
    TKClass_InputMaskLists* lists = GetMaskLists();
    items->FreeAll();
    lists->FreeAll();
    if (old->LTP_MaskTypes) {
        for (qsizetype i = 0; i < old->LTP_MaskTypes->Count(); ++i) {
            auto* item = ObjectAs<TKClass_InputMaskRegistrationItem>(
                items->AddClassToCollection(ClassOf<TKClass_InputMaskRegistrationItem>()));
            item->ConvertFromObject(old->LTP_MaskTypes->At(i));
        }
    }
    if (old->LTP_MaskList) {
        for (qsizetype i = 0; i < old->LTP_MaskList->Count(); ++i) {
            const auto* oldList = ObjectAs<TLTO_MaskList>(old->LTP_MaskList->At(i));
            // Entries that are not mask lists are passed over, and a list without masks is still
            // created, but empty.
            if (!oldList)
                continue;
            TKClass_InputMaskList* list = lists->AddMaskList(oldList->Gen_Desc);
            if (oldList->Masken) {
                for (qsizetype k = 0; k < oldList->Masken->Count(); ++k)
                    list->GetMaskDescriptors()->AddString((*oldList->Masken)[k]);
            }
        }
    }
}

// Replaces items and lists with those of the registry file in the folder. Masks that are already
// loaded stay in the cache; ReloadKolvexMask fetches a new one.
void TKClass_InputMaskRegistration::LoadInputMaskRegistration(const QString& Folder)
{
    // Read into a fresh registry first, so a refused file leaves this one unchanged.
    TKOwned<TKClass_InputMaskRegistration> fresh = CreateRoot<TKClass_InputMaskRegistration>();
    fresh->LoadKolvexClassFromFile(EFO_FindPathNoCase(EFO_IncludeTrailingDelimiter(Folder) + FileName()), true);
    // The content is assigned to the existing child objects, because the fresh registry is
    // destroyed at the end of this method.
    GetRegistrationItems()->AssignClass(fresh->GetRegistrationItems());
    GetMaskLists()->AssignClass(fresh->GetMaskLists());
    // Loading saved a copy only in the fresh registry, so this one needs its own.
    SaveRegistration();
}

// Writes the state in force now, including changes made by user rights. That state then becomes
// the one that RestoreRegistration returns to.
void TKClass_InputMaskRegistration::SaveInputMaskRegistration(const QString& DestinationFolder)
{
    SaveKolvexClassToFile(EFO_FindPathNoCase(EFO_IncludeTrailingDelimiter(DestinationFolder) + FileName()));
    SaveRegistration();
}

// ---------------------------------------------------------------------------------------------
// Saved copies and user rights

void TKClass_InputMaskRegistration::SaveRegistration()
{
    // Independent copies, so later changes to the live items and lists do not reach them.
    FSavedRegistrationItems = copyOf<TKClass_InputMaskRegistrationItems>(*GetRegistrationItems());
    FSavedMaskLists = copyOf<TKClass_InputMaskLists>(*GetMaskLists());
}

// Does nothing for a part that has not been saved yet. The child objects stay the same and receive
// the saved content, but pointers to single items or lists should be fetched again.
void TKClass_InputMaskRegistration::RestoreRegistration()
{
    if (FSavedRegistrationItems)
        GetRegistrationItems()->AssignClass(FSavedRegistrationItems.get());
    if (FSavedMaskLists)
        GetMaskLists()->AssignClass(FSavedMaskLists.get());
}

// Collects the matching rights first, then removes the masks set to 0, then brings back those set
// to 1. Since the removals come first, a mask with both settings ends up available.
void TKClass_InputMaskRegistration::SetUserRights(const IKolvexUserRights& AUserRights, const QString& Selector)
{
    // The empty selector starts again from the saved state, while other selectors build on what is
    // there. A call with the empty selector therefore has to come first, or it would undo the
    // others.
    if (Selector.isEmpty())
        RestoreRegistration();
    struct TRight {
        QString Descriptor;
        qint32 Setting;
    };
    std::vector<TRight> rights;
    for (qsizetype i = 0; i < AUserRights.Count(); ++i) {
        const TKolvexUserRight right = AUserRights.Right(i);
        if (right.RightType != kRightKindInputMask || !same(right.Selector, Selector))
            continue;
        const qsizetype eq = right.Value.indexOf(u'=');
        // A value without an equals sign, or with nothing before it, names no mask.
        if (eq <= 0)
            continue;
        bool ok = false;
        const qint32 setting = right.Value.mid(eq + 1).trimmed().toInt(&ok);
        // "b1=0" becomes B1 with 0 and "b1=x" becomes B1 with -1. Settings other than 0 and 1 have
        // no effect below.
        rights.push_back({right.Value.left(eq).toUpper(), ok ? setting : -1});
    }
    TKClass_InputMaskLists* lists = GetMaskLists();
    TKClass_InputMaskRegistrationItems* items = GetRegistrationItems();
    for (const TRight& right : rights) {
        if (right.Setting != 0)
            continue;
        // Compared ignoring case: the right's descriptor is upper-cased, the lists keep theirs.
        for (qsizetype l = 0; l < lists->Count(); ++l) {
            TKClass_StringList* masks = lists->MaskList(l)->GetMaskDescriptors();
            // Repeated until none is left, as a list may hold the same descriptor more than once
            // or in different spelling.
            while (masks->HasString(right.Descriptor, true))
                masks->DeleteString(right.Descriptor, true);
        }
        // Looked up anew on each pass, because the item found before has been freed.
        while (TKClass_InputMaskRegistrationItem* item = GetRegistrationItemByDescriptor(right.Descriptor))
            items->FreeItem(item);
    }
    for (const TRight& right : rights) {
        if (right.Setting != 1)
            continue;
        // The item is copied back only when it is not there, so granting a right twice adds no
        // duplicate. A mask that the saved copy does not know cannot be granted.
        if (FSavedRegistrationItems && !GetRegistrationItemByDescriptor(right.Descriptor)) {
            for (qsizetype i = 0; i < FSavedRegistrationItems->Count(); ++i) {
                TKClass_InputMaskRegistrationItem* saved = FSavedRegistrationItems->RegistrationItem(i);
                if (saved && same(saved->MaskDescriptor(), right.Descriptor)) {
                    // The saved item stays where it is for later restores; the collection takes
                    // over the copy.
                    items->Insert(saved->CreateCopy().release());
                    break;
                }
            }
        }
        if (!FSavedMaskLists)
            continue;
        // A mask returns only to lists that exist now and contained it in the saved state. Its
        // spelling comes from the saved list, not from the upper-cased right.
        for (qsizetype l = 0; l < lists->Count(); ++l) {
            TKClass_InputMaskList* list = lists->MaskList(l);
            for (qsizetype s = 0; s < FSavedMaskLists->Count(); ++s) {
                TKClass_InputMaskList* saved = FSavedMaskLists->MaskList(s);
                if (!same(saved->SearchDescriptor(), list->SearchDescriptor()))
                    continue;
                TKClass_StringList* savedMasks = saved->GetMaskDescriptors();
                for (qsizetype k = 0; k < savedMasks->Count(); ++k) {
                    const QString mask = savedMasks->GetString(k);
                    if (same(mask, right.Descriptor) && !list->GetMaskDescriptors()->HasString(mask, true))
                        list->GetMaskDescriptors()->AddString(mask);
                }
                // The first saved list with this search descriptor decides, and further ones of
                // the same name are not consulted.
                break;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Lookups

TKClass_InputMaskRegistrationItem* TKClass_InputMaskRegistration::GetRegistrationItemByDescriptor(
    const QString& Descriptor) const
{
    // The first match in collection order wins, and null means that the mask is not registered.
    // The item still belongs to the collection.
    TKClass_InputMaskRegistrationItems* items = GetRegistrationItems();
    for (qsizetype i = 0; i < items->Count(); ++i) {
        TKClass_InputMaskRegistrationItem* item = items->RegistrationItem(i);
        if (item && same(item->MaskDescriptor(), Descriptor))
            return item;
    }
    return nullptr;
}

TKClass_InputMaskList* TKClass_InputMaskRegistration::FindMaskList(const QString& SearchDesc) const
{
    TKClass_InputMaskLists* lists = GetMaskLists();
    for (qsizetype i = 0; i < lists->Count(); ++i) {
        TKClass_InputMaskList* list = lists->MaskList(i);
        if (list && same(list->SearchDescriptor(), SearchDesc))
            return list;
    }
    return nullptr;
}

// Searches in the other direction, from a mask to the search descriptor of its list. If several
// lists contain the mask, the first one counts; if none does, the result is empty.
QString TKClass_InputMaskRegistration::FindMaskLink(const QString& MaskDescriptor) const
{
    TKClass_InputMaskLists* lists = GetMaskLists();
    for (qsizetype i = 0; i < lists->Count(); ++i) {
        TKClass_InputMaskList* list = lists->MaskList(i);
        if (list && list->GetMaskDescriptors()->HasString(MaskDescriptor, true))
            return list->SearchDescriptor();
    }
    return QString();
}

int TKClass_InputMaskRegistration::FindMaskLanguage(const QString& MaskDescriptor) const
{
    const auto* definitions = dynamic_cast<const TKClass_ObjectTypeDefinitions*>(KolvexObjectTypeDefinitions());
    // -1 means that no suitable object type definitions are installed. Otherwise the answer is
    // theirs, even when the mask is in no list and the link is empty.
    if (!definitions)
        return -1;
    return definitions->FindMaskLanguage(FindMaskLink(MaskDescriptor));
}

// The first argument is the search descriptor of a list and the second a mask in it; the same
// holds for the next two methods.
bool TKClass_InputMaskRegistration::InputMaskListHasItem(const QString& AInputMaskDescriptor,
                                                         const QString& AItemDescriptor) const
{
    const TKClass_InputMaskList* list = FindMaskList(AInputMaskDescriptor);
    return list && list->GetMaskDescriptors()->HasString(AItemDescriptor, true);
}

// Creates the list on first use and adds the mask only once, ignoring case, so repeated calls
// change nothing.
void TKClass_InputMaskRegistration::AddToMaskLists(const QString& AInputMaskDescriptor, const QString& AItemDescriptor)
{
    TKClass_InputMaskList* list = FindMaskList(AInputMaskDescriptor);
    if (!list)
        list = GetMaskLists()->AddMaskList(AInputMaskDescriptor);
    if (!list->GetMaskDescriptors()->HasString(AItemDescriptor, true))
        list->GetMaskDescriptors()->AddString(AItemDescriptor);
}

void TKClass_InputMaskRegistration::DeleteFromMaskLists(const QString& AInputMaskDescriptor,
                                                        const QString& AItemDescriptor)
{
    TKClass_InputMaskList* list = FindMaskList(AInputMaskDescriptor);
    if (!list)
        return;
    list->GetMaskDescriptors()->DeleteString(AItemDescriptor, true);
    // An emptied list is removed, so FindMaskList then reports none.
    if (list->GetMaskDescriptors()->Count() == 0)
        GetMaskLists()->FreeItem(list);
}

// Gives the masks of one type as "Name [DESCRIPTOR]", from which MaskNameDescriptor gets the
// descriptor back. A mask that is in the list but has no registration item, or has another type,
// is left out. The output is cleared even when there is no list.
void TKClass_InputMaskRegistration::GetMaskNames(const QString& SearchDesc, TKolvexMaskType MaskType,
                                                 QStringList& List) const
{
    List.clear();
    const TKClass_InputMaskList* list = FindMaskList(SearchDesc);
    if (!list)
        return;
    const TKClass_StringList* masks = list->GetMaskDescriptors();
    for (qsizetype i = 0; i < masks->Count(); ++i) {
        const QString descriptor = masks->GetString(i);
        const TKClass_InputMaskRegistrationItem* item = GetRegistrationItemByDescriptor(descriptor);
        if (item && item->MaskType() == MaskType)
            List.append(item->MaskName() + u" ["_s + descriptor + u']');
    }
}

// ---------------------------------------------------------------------------------------------
// Loaded masks

TKolvexSharedMask TKClass_InputMaskRegistration::FindLoadKolvexMask(const QString& Descriptor) const
{
    // Looks only in the cache and reads no file; an empty pointer means that the mask is not
    // loaded.
    for (const TKolvexSharedMask& mask : FLoadedInputMasks) {
        if (same(mask->Descriptor(), Descriptor))
            return mask;
    }
    return {};
}

// Removes the mask from the cache only. Holders of the shared pointer keep a valid mask.
void TKClass_InputMaskRegistration::UnloadKolvexMask(const QString& Descriptor)
{
    const auto it = std::find_if(FLoadedInputMasks.begin(), FLoadedInputMasks.end(),
                                 [&](const TKolvexSharedMask& mask) { return same(mask->Descriptor(), Descriptor); });
    if (it != FLoadedInputMasks.end())
        FLoadedInputMasks.erase(it);
}

// The cached mask is shared, so a change made through one holder shows in the others. A mask
// enters the cache only after it was read successfully, and a failing read raises.
TKolvexSharedMask TKClass_InputMaskRegistration::LoadKolvexMask(const QString& Descriptor)
{
    if (TKolvexSharedMask loaded = FindLoadKolvexMask(Descriptor))
        return loaded;
    TKolvexSharedMask shared = ReadKolvexMask(Descriptor);
    FLoadedInputMasks.push_back(shared);
    return shared;
}

TKolvexSharedMask TKClass_InputMaskRegistration::ReloadKolvexMask(TKolvexMaskType MaskType, const QString& Descriptor)
{
    // Read before the old mask is unloaded, so a failing read leaves the cache as it was. Whoever
    // holds the old mask keeps the old content.
    TKolvexSharedMask fresh = ReadKolvexMask(Descriptor);
    UnloadKolvexMask(Descriptor);
    FLoadedInputMasks.push_back(fresh);
    // The types index a fixed array, so a value outside it is not recorded.
    if (MaskType < KolvexMaskTypeCount)
        LastUsedMasks[MaskType] = Descriptor;
    return fresh;
}

// Reads the file without touching the cache, which lets ReloadKolvexMask use it while the old mask
// is still loaded.
TKolvexSharedMask TKClass_InputMaskRegistration::ReadKolvexMask(const QString& Descriptor) const
{
    const QString path = maskFile(maskFolder(), Descriptor);
    TKOwned<TKClass_Mask> mask = CreateRoot<TKClass_Mask>();
    mask->SetDescriptor(Descriptor);
    mask->LoadKolvexClassFromFile(path, true);
    const TKClass_InputMaskRegistrationItem* item = GetRegistrationItemByDescriptor(Descriptor);
    // The enlarged size applies only to registered masks whose type comes before kmaskt_GridData.
    // It is set after loading, so that the content of the file cannot overwrite it.
    if (item && item->MaskType() < kmaskt_GridData && EditDimension == TKClass_Mask::DimensionEnlarged)
        mask->SetMaskDimension(TKClass_Mask::DimensionEnlarged);
    // The deleter goes along with the pointer, so the last holder frees the mask through it and
    // not with a plain delete.
    return TKolvexSharedMask(mask.release(), TKFreeDeleter());
}

// Loads the mask and notes it as last used for its type, but only after success. A file that
// cannot be read still raises here, so callers that want to go on have to catch.
TKolvexSharedMask TKClass_InputMaskRegistration::TryLoadKolvexMask(TKolvexMaskType MaskType, const QString& Descriptor)
{
    TKolvexSharedMask mask = LoadKolvexMask(Descriptor);
    if (mask && MaskType < KolvexMaskTypeCount)
        LastUsedMasks[MaskType] = Descriptor;
    return mask;
}

// Takes the first mask listed for the grid table without checking its registered type. A missing
// list and an unreadable file both give an empty pointer.
TKolvexSharedMask TKClass_InputMaskRegistration::TryLoadGridMask(const QString& GridTableDescriptor)
{
    const TKClass_InputMaskList* list = FindMaskList(GridTableDescriptor);
    if (!list || list->GetMaskDescriptors()->Count() == 0)
        return {};
    try {
        return TryLoadKolvexMask(kmaskt_GridData, list->GetMaskDescriptors()->GetString(0));
    } catch (const std::exception&) {
        return {};
    }
}

// Tries the marked masks in list order and returns the first that loads. One that fails is passed
// over, so a damaged file does not block the next candidate.
TKolvexSharedMask TKClass_InputMaskRegistration::PreparePrimaryMask(const QString& SearchDesc,
                                                                   TKolvexMaskType MaskType)
{
    QStringList names;
    GetMaskNames(SearchDesc, MaskType, names);
    for (const QString& name : names) {
        const QString descriptor = MaskNameDescriptor(name);
        const TKClass_InputMaskRegistrationItem* item = GetRegistrationItemByDescriptor(descriptor);
        // Property 4 of the registration item marks the primary mask of its kind.
        if (!item || !item->SecondaryMask())
            continue;
        try {
            if (TKolvexSharedMask mask = TryLoadKolvexMask(MaskType, descriptor))
                return mask;
        } catch (const std::exception&) {
        }
    }
    return {};
}

// Returns 0 both for a field without decimals and when the mask, the field or its real-number
// check is missing. Looking up the primary mask also loads it and makes it the last used one for
// general data.
int TKClass_InputMaskRegistration::PrimaryMaskFieldDecimals(const QString& SearchDesc, const QString& FieldName)
{
    const TKolvexSharedMask mask = PreparePrimaryMask(SearchDesc, kmaskt_GeneralData);
    if (!mask)
        return 0;
    const TKClass_MaskItem_Edit* edit = mask->FindItem_Edit(FieldName);
    if (!edit || edit->ValidationType() != VRealV)
        return 0;
    const TKClass_MaskItem_EditValidFloat* valid = edit->EditValidFloat();
    return valid ? valid->MaxDecimals() : 0;
}

// ---------------------------------------------------------------------------------------------
// Mask choice

QString TKClass_InputMaskRegistration::GetIniMask(const QString& SearchDesc, TKolvexMaskType MaskType) const
{
    const QString name = iniName(SearchDesc, MaskType);
    const qsizetype index = indexOfName(MaskInitRegistry, name);
    // Skips the name and the equals sign: "LAY=B1" gives "B1". An empty result means that nothing
    // is remembered.
    return index < 0 ? QString() : MaskInitRegistry.at(index).mid(name.size() + 1);
}

void TKClass_InputMaskRegistration::PutIniMask(const QString& SearchDesc, const QString& MaskDescriptor,
                                               TKolvexMaskType MaskType)
{
    const QString name = iniName(SearchDesc, MaskType);
    const QString line = name + u'=' + MaskDescriptor;
    // An existing line is replaced in place, so PutIniMask keeps one line per name.
    const qsizetype index = indexOfName(MaskInitRegistry, name);
    if (index < 0)
        MaskInitRegistry.append(line);
    else
        MaskInitRegistry[index] = line;
}

// Tries the sources in a fixed order: the primary mask if asked for, the dialog if forced, the
// last used mask, the remembered one, and finally either the dialog or a plain fallback.
// MskChanged tells whether the mask differs from the one last used for this type.
TKolvexSharedMask TKClass_InputMaskRegistration::LoadKolvexEditMask(const QString& SearchDesc,
                                                                   TKolvexMaskType MaskType,
                                                                   TMaskSelectionOptions MaskSelectionOptions,
                                                                   bool& MskChanged)
{
    // Taken before anything is loaded, because loading overwrites LastUsedMasks and the comparison
    // would then always find the same mask.
    const QString previous = MaskType < KolvexMaskTypeCount ? LastUsedMasks[MaskType] : QString();
    MskChanged = false;
    const auto remember = [&](const TKolvexSharedMask& mask) {
        if (!mask)
            return;
        MskChanged = !same(mask->Descriptor(), previous);
        // Stores the entry of LastUsedMasks, so the step that supplied the mask must have set it
        // before, as TryLoadKolvexMask does.
        PutIniMask(SearchDesc, LastUsedMasks[MaskType], MaskType);
    };
    const auto dialog = [&](const QStringList& names) -> TKolvexSharedMask {
        const TKolvexSelectInputMaskHook& hook = selectHook();
        // Without a hook the result is the same as when the user chooses nothing.
        return hook ? hook(*this, names, MaskType) : TKolvexSharedMask();
    };

    if (MaskType == kmaskt_GeneralData && MaskSelectionOptions.testFlag(mslop_AutoSelectPrimaryMask)) {
        TKolvexSharedMask mask = PreparePrimaryMask(SearchDesc, MaskType);
        remember(mask);
        if (mask)
            return mask;
    }

    QStringList names;
    GetMaskNames(SearchDesc, MaskType, names);
    // Sorting fixes the order shown in the dialog and also decides which mask the last fallback
    // takes with names.first().
    names.sort();
    names.removeDuplicates();

    if (MaskSelectionOptions.testFlag(mslop_ShowDialog)) {
        TKolvexSharedMask mask = dialog(names);
        remember(mask);
        // A forced dialog reports a change even when the same mask was chosen or none at all,
        // which overrides what remember has set.
        MskChanged = true;
        return mask;
    }

    for (const QString& name : names) {
        // The last used mask may belong to another search descriptor. It is used again only when
        // it is among the names for this one, and only if it is still loaded.
        if (!same(MaskNameDescriptor(name), previous))
            continue;
        TKolvexSharedMask mask = FindLoadKolvexMask(previous);
        remember(mask);
        if (mask)
            return mask;
    }

    const QString ini = GetIniMask(SearchDesc, MaskType);
    if (!ini.isEmpty()) {
        // The remembered mask is loaded only if it is still offered. If its file cannot be read,
        // the search goes on with the next step.
        try {
            for (const QString& name : names) {
                if (!same(MaskNameDescriptor(name), ini))
                    continue;
                TKolvexSharedMask mask = TryLoadKolvexMask(MaskType, ini);
                remember(mask);
                if (mask)
                    return mask;
            }
        } catch (const std::exception&) {
        }
    }

    // Without permission for a dialog, the primary mask is tried, then the first name in sorted
    // order. If that one cannot be loaded either, the result is empty and no exception leaves the
    // method.
    if (!MaskSelectionOptions.testFlag(mslop_AllowDialog)) {
        if (names.isEmpty())
            return {};
        TKolvexSharedMask mask = PreparePrimaryMask(SearchDesc, MaskType);
        remember(mask);
        if (mask)
            return mask;
        try {
            mask = TryLoadKolvexMask(MaskType, MaskNameDescriptor(names.first()));
        } catch (const std::exception&) {
            mask.reset();
        }
        remember(mask);
        return mask;
    }

    // Reached only when the dialog is allowed and neither the last used nor the remembered mask
    // could be used.
    TKolvexSharedMask mask = dialog(names);
    remember(mask);
    return mask;
}

TKolvexSharedMask TKClass_InputMaskRegistration::LoadKolvexEditMask(const QString& SearchDesc,
                                                                   TKolvexMaskType MaskType,
                                                                   TMaskSelectionOptions MaskSelectionOptions)
{
    bool changed = false;
    return LoadKolvexEditMask(SearchDesc, MaskType, MaskSelectionOptions, changed);
}

// Returns whether a mask is available. With ForceDialog the user is asked in each case; otherwise
// the dialog comes only when no earlier step finds a mask.
bool TKClass_InputMaskRegistration::SelectNewKolvexEditMask(const QString& SearchDesc, TKolvexMaskType MaskType,
                                                            bool& MskChanged, bool ForceDialog)
{
    const TMaskSelectionOptions options = ForceDialog ? TMaskSelectionOptions(mslop_ShowDialog)
                                                      : TMaskSelectionOptions(mslop_AllowDialog);
    return bool(LoadKolvexEditMask(SearchDesc, MaskType, options, MskChanged));
}

QString TKClass_InputMaskRegistration::GetCurrentMaskDisplayName(TKolvexMaskType MaskType) const
{
    if (MaskType >= KolvexMaskTypeCount)
        return QString();
    // Looks in the cache only, so a last used mask that has been unloaded gives an empty name.
    const TKolvexSharedMask mask = FindLoadKolvexMask(LastUsedMasks[MaskType]);
    return mask ? mask->Name() : QString();
}

// ---------------------------------------------------------------------------------------------
// Object types

void TKClass_InputMaskRegistration::GetObjectTypeMaskList(const IKolvexObjectTypeDefinitions& ObjectTypes,
                                                          const QString& ObjectTypeDescriptor, QStringList& List,
                                                          TKClass_InputMaskRegistration* DestinationMaskRegistration) const
{
    const qsizetype index = ObjectTypes.ObjectTypeIndex(ObjectTypeDescriptor);
    // For an unknown type the output stays as it was. Unlike GetMaskNames, this method appends to
    // what the caller passes in.
    if (index < 0)
        return;
    const TKolvexObjectTypeEntry entry = ObjectTypes.ObjectTypeEntry(index);
    QStringList searchDescriptors = entry.TableNames;
    // Masks can be tied to the tables of a type or to the type itself, so both are searched, the
    // tables first.
    searchDescriptors.append(entry.Descriptor);
    for (const QString& searchDesc : searchDescriptors) {
        const TKClass_InputMaskList* list = FindMaskList(searchDesc);
        if (!list)
            continue;
        const TKClass_StringList* masks = list->GetMaskDescriptors();
        for (qsizetype i = 0; i < masks->Count(); ++i) {
            const QString mask = masks->GetString(i);
            // A mask used by several tables is appended once for each of them; CopyObjectTypeMasks
            // removes the repeats.
            List.append(mask);
            if (DestinationMaskRegistration)
                DestinationMaskRegistration->AddToMaskLists(list->SearchDescriptor(), mask);
        }
    }
}

// Copies the mask files of one object type together with their registration, then writes the
// destination's registry file. The files come first, so that the registry is not saved when a copy
// raises.
void TKClass_InputMaskRegistration::CopyObjectTypeMasks(const IKolvexObjectTypeDefinitions& ObjectTypes,
                                                        const QString& ObjectTypeDescriptor,
                                                        TKClass_InputMaskRegistration* DestinationMaskRegistration,
                                                        const QString& SourceFolder,
                                                        const QString& DestinationFolder)
{
    if (!DestinationMaskRegistration || !ObjectTypes.HasObjectType(ObjectTypeDescriptor))
        return;
    QStringList masks;
    GetObjectTypeMaskList(ObjectTypes, ObjectTypeDescriptor, masks, DestinationMaskRegistration);
    // Duplicates ignoring case count once.
    QStringList unique;
    for (const QString& mask : std::as_const(masks)) {
        if (!unique.contains(mask, Qt::CaseInsensitive))
            unique.append(mask);
    }
    unique.sort(Qt::CaseInsensitive);
    // Every descriptor is checked before anything is written.
    for (const QString& mask : std::as_const(unique)) {
        // Called only for the exception that a bad descriptor raises; the path is not needed yet.
        maskFile(SourceFolder, mask);
        maskFile(DestinationFolder, mask);
    }
    IKolvexInteraction& interaction = KolvexInteraction();
    TKActionScope action(interaction, MessageText(kMsgCopyMask), qint32(unique.size() + 1));
    TKClass_InputMaskRegistrationItems* destinationItems = DestinationMaskRegistration->GetRegistrationItems();
    for (const QString& mask : std::as_const(unique)) {
        interaction.IncProgressPosition();
        interaction.SetActionTxt(mask);
        EFO_CopyFileIfNewer(maskFile(SourceFolder, mask), maskFile(DestinationFolder, mask), 0);
        const TKClass_InputMaskRegistrationItem* item = GetRegistrationItemByDescriptor(mask);
        if (!item)
            continue;
        // An item that is already registered at the destination is overwritten in place, which
        // avoids a second one for the same mask.
        if (TKClass_InputMaskRegistrationItem* existing =
                DestinationMaskRegistration->GetRegistrationItemByDescriptor(mask))
            existing->AssignClass(item);
        else
            destinationItems->Insert(item->CreateCopy().release());
    }
    DestinationMaskRegistration->SaveInputMaskRegistration(DestinationFolder);
}

// ---------------------------------------------------------------------------------------------
// IKolvexInputMaskRegistration

void TKClass_InputMaskRegistration::GetObjectTypeMaskList(const QString& objectType, QStringList& masks) const
{
    // Uses the installed object type definitions. When there are none, the output stays unchanged.
    const IKolvexObjectTypeDefinitions* definitions = KolvexObjectTypeDefinitions();
    if (definitions)
        GetObjectTypeMaskList(*definitions, objectType, masks, nullptr);
}

qsizetype TKClass_InputMaskRegistration::MaskListCount() const
{
    return GetMaskLists()->Count();
}

QString TKClass_InputMaskRegistration::MaskListDescriptor(qsizetype index) const
{
    const TKClass_InputMaskList* list = GetMaskLists()->MaskList(index);
    // A position without a list gives an empty text instead of an error; MaskListMasks likewise
    // gives an empty list.
    return list ? list->SearchDescriptor() : QString();
}

QStringList TKClass_InputMaskRegistration::MaskListMasks(qsizetype index) const
{
    QStringList result;
    const TKClass_InputMaskList* list = GetMaskLists()->MaskList(index);
    if (!list)
        return result;
    const TKClass_StringList* masks = list->GetMaskDescriptors();
    for (qsizetype i = 0; i < masks->Count(); ++i)
        result.append(masks->GetString(i));
    return result;
}

void TKClass_InputMaskRegistration::RemoveMaskList(const QString& descriptor)
{
    // Repeated because AddMaskList allows several lists with the same descriptor. The registration
    // items of the masks stay.
    while (TKClass_InputMaskList* list = FindMaskList(descriptor))
        GetMaskLists()->FreeItem(list);
}

QString TKClass_InputMaskRegistration::RegisteredMaskName(const QString& mask) const
{
    const TKClass_InputMaskRegistrationItem* item = GetRegistrationItemByDescriptor(mask);
    return item ? item->MaskName() : QString();
}

// Removes each item with this descriptor but leaves the mask's entries in the lists. GetMaskNames
// then leaves those out, as they have no item.
void TKClass_InputMaskRegistration::RemoveRegistrationItem(const QString& mask)
{
    while (TKClass_InputMaskRegistrationItem* item = GetRegistrationItemByDescriptor(mask))
        GetRegistrationItems()->FreeItem(item);
}

void TKClass_InputMaskRegistration::CopyObjectTypeMasks(const IKolvexObjectTypeDefinitions& definitions,
                                                        const QString& objectType,
                                                        const QString& destinationFolder,
                                                        const QString& sourceFolder,
                                                        IKolvexInputMaskRegistration* destination)
{
    // The folders change places here, since the interface names the destination first. A
    // destination of another class becomes null, and the call then does nothing.
    CopyObjectTypeMasks(definitions, objectType, dynamic_cast<TKClass_InputMaskRegistration*>(destination),
                        sourceFolder, destinationFolder);
}

// ---------------------------------------------------------------------------------------------
// The one registry of the run

void CreateSystemInputMaskRegistration()
{
    // Creating again replaces the registry, so pointers to the earlier one are no longer valid
    // afterwards.
    FreeSystemInputMaskRegistration();
    gSystemRegistration = TK_Kolvex::CreateRoot<TKClass_InputMaskRegistration>().release();
    // Read before any mask is loaded, as ReadKolvexMask applies the size only while reading.
    // Without the setting the value is 0.
    gSystemRegistration->EditDimension = ReadSystemRegistryInteger(MaskDisplaySizeSubKey(), MaskDisplaySizeSection(),
                                                                   MaskDisplaySizeName(), 0);
    InstallKolvexMaskLanguages(gSystemRegistration);
}

void LoadSystemInputMaskRegistration(const QString& Folder)
{
    if (!gSystemRegistration)
        CreateSystemInputMaskRegistration();
    const QString file =
        EFO_FindPathNoCase(EFO_IncludeTrailingDelimiter(Folder) + TKClass_InputMaskRegistration::FileName());
    // An empty folder or a missing file is no error and leaves the registry as it is. A file that
    // exists but cannot be read raises from the load.
    if (!Folder.isEmpty() && QFileInfo(file).isFile())
        gSystemRegistration->LoadInputMaskRegistration(Folder);
}

void FreeSystemInputMaskRegistration()
{
    if (!gSystemRegistration)
        return;
    // The language lookup is taken out only if it still points to this registry. One that was
    // installed later by other code stays.
    if (&KolvexMaskLanguages() == static_cast<IKolvexMaskLanguages*>(gSystemRegistration))
        InstallKolvexMaskLanguages(nullptr);
    // The global pointer is null before the registry is destroyed at the end of the function, so
    // code that runs during destruction no longer finds it.
    TKOwned<TKClass_InputMaskRegistration> registration(std::exchange(gSystemRegistration, nullptr));
}

TKClass_InputMaskRegistration* SystemInputMaskRegistration()
{
    return gSystemRegistration;
}

void RegisterInputMaskRegistrationClasses()
{
    RegisterModelClass<TKClass_InputMaskRegistration>(InputMaskRegistrationClassID);
    RegisterModelClass<TKClass_InputMaskList>(InputMaskListClassID);
    RegisterModelClass<TKClass_InputMaskLists>(InputMaskListsClassID);
}

void InstallInputMaskRegistrationService()
{
    // The service is a global object, so the installed pointer stays valid during the run.
    InstallKolvexInputMaskRegistrationService(&gService);
}

void RemoveInputMaskRegistrationService()
{
    // Installing null returns the current service, which is the way to find out whose it is. If it
    // is not this one, it is put back.
    IKolvexInputMaskRegistrationService* previous = InstallKolvexInputMaskRegistrationService(nullptr);
    if (previous != &gService)
        InstallKolvexInputMaskRegistrationService(previous);
}
