/*
 * Keeps one set of class entries reachable by name and by id through two sorted indexes, with a
 * hash from class descriptor to id beside them. A registration is checked against both keys first
 * and then entered in all three, or undone if a step throws. The name index owns the entries,
 * while the id index only refers to them, which fixes the order of insertion and release. The free
 * functions at the end work on a single process-wide registry that can be created, replaced and
 * released.
 */
#include "core/model/TK_ClassRegistry.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"

#include <stdexcept>
#include <string>

namespace TK_ClassRegistry_impl {
namespace {

constexpr quint16 kMsgUnknown = 2893;
constexpr quint16 kMsgClassNotFound = 3208;
constexpr quint16 kMsgClassExists = 3209;

// Returns the owning pointer by reference so that the start and release functions can replace the
// registry; it is empty until one is created.
TKOwned<TK_ClassRegistry>& registry()
{
    static TKOwned<TK_ClassRegistry> instance;
    return instance;
}

// Generations are unique over all registries of the run.
quint64 nextGeneration()
{
    // The first value handed out is 1, so 0 never marks a real state. If a run begins with
    // InitKolvexClassRegistry, the constructor takes 1 and registering TK_Kolvex takes 2; a second
    // start takes 3 and 4, so a generation never repeats after a restart.
    static quint64 generation = 0;
    return ++generation;
}

} // namespace
} // namespace TK_ClassRegistry_impl

// ---------------------------------------------------------------------------------------------

TK_ClassRegistryEntry::TK_ClassRegistryEntry(TK_KolvexClass cls, quint16 id)
    : KolvexClass(cls)
    , KolvexClassName(cls ? cls->ClassName() : QString())
    , KolvexClassGUID(id)
{
}

TK_ClassRegistryByName::TK_ClassRegistryByName()
    : TSortedByStringColl(false)
{
}

// Names that differ only in letter case count as equal, so the second of two such classes is
// refused at registration.
int TK_ClassRegistryByName::Compare(const QString& key1, const QString& key2) const
{
    return QString::compare(key1, key2, Qt::CaseInsensitive);
}

QString TK_ClassRegistryByName::KeyOf(TKBaseObject* item) const
{
    return static_cast<TK_ClassRegistryEntry*>(item)->KolvexClassName;
}

TK_ClassRegistryByGUID::TK_ClassRegistryByGUID()
    : TSortedColl(false)
{
}

int TK_ClassRegistryByGUID::Compare(TSortKey key1, TSortKey key2) const
{
    // Both keys must be addresses of quint16 values: KeyOf passes the entry's field, FindEntry its
    // own parameter. Changing the width of one side alone would make this read wrong memory.
    const quint16 a = *static_cast<const quint16*>(key1);
    const quint16 b = *static_cast<const quint16*>(key2);
    return a < b ? -1 : (a > b ? 1 : 0);
}

TSortKey TK_ClassRegistryByGUID::KeyOf(TKBaseObject* item) const
{
    // The key is the field itself, not a copy, so the id must not change while the entry is in the
    // index, or the sort order breaks.
    return &static_cast<TK_ClassRegistryEntry*>(item)->KolvexClassGUID;
}

void TK_ClassRegistryByGUID::FreeItem(TKBaseObject*)
{
    // The name index owns the entries.
}

// ---------------------------------------------------------------------------------------------

TK_ClassRegistry::TK_ClassRegistry()
    : FRegistryByName(new TK_ClassRegistryByName)
    , FRegistryByGUID(new TK_ClassRegistryByGUID)
    , FGeneration(TK_ClassRegistry_impl::nextGeneration())
{
}

void TK_ClassRegistry::BeforeDestruction()
{
    // The id index goes before the entries are released, because its keys point into them.
    FRegistryByGUID->DeleteAll();
    FRegistryByGUID.reset();
    FRegistryByName.reset();
    TKBaseObject::BeforeDestruction();
}

void TK_ClassRegistry::CheckNewEntry(TK_KolvexClass cls, const QString& name, quint16 id) const
{
    // The null test comes first because the next one dereferences the class. A class that cannot
    // be allocated is refused here, since CreateClassByID and GetClassInfoByID have to create
    // objects from it.
    if (!cls || !cls->CanAllocate())
        throw std::invalid_argument("RegisterModelClass: not a creatable model class");
    // Both keys are checked before anything is inserted, so that a refusal leaves both indexes
    // as they were.
    qsizetype index = 0;
    // A class already registered is refused under a new id too, because its name is taken.
    if (FindEntry(id) || FRegistryByName->Search(name, index))
        throw EKolvexError::CreateResFmt(TK_ClassRegistry_impl::kMsgClassExists, {name});
}

void TK_ClassRegistry::RegisterModelClass(TK_KolvexClass cls, quint16 id)
{
    // The name is read with a null guard because the check that refuses a missing class comes
    // after it.
    const QString name = cls ? cls->ClassName() : QString();
    CheckNewEntry(cls, name, id);
    AddKolvexClassEntry(new TK_ClassRegistryEntry(cls, id));
}

void TK_ClassRegistry::AddKolvexClassEntry(TK_ClassRegistryEntry* entry)
{
    // Ownership is taken at once, so an entry refused by the check below is freed when the
    // exception leaves.
    TKOwned<TK_ClassRegistryEntry> owned(entry);
    if (!owned)
        return;
    CheckNewEntry(owned->KolvexClass, owned->KolvexClassName, owned->KolvexClassGUID);
    FRegistryByName->Insert(owned.get());
    // The name index owns the entry from here on; keeping it in the local owner as well would free
    // it twice.
    TK_ClassRegistryEntry* inserted = owned.release();
    try {
        FRegistryByGUID->Insert(inserted);
        FGUIDByClass.insert(inserted->KolvexClass.Descriptor(), inserted->KolvexClassGUID);
        // The generation changes last, so a failed registration leaves caches of lookups valid.
        FGeneration = TK_ClassRegistry_impl::nextGeneration();
    } catch (...) {
        // The id index lets go first because its key lies inside the entry; the owning name index
        // follows.
        FRegistryByGUID->Delete(inserted);
        FRegistryByName->FreeI(inserted);
        throw;
    }
}

bool TK_ClassRegistry::FindKolvexClassGUID(TKClass cls, quint16& id) const
{
    // The lookup goes by descriptor address, not by name. When it fails, id keeps the caller's
    // value.
    const auto it = FGUIDByClass.constFind(cls);
    if (it == FGUIDByClass.cend())
        return false;
    id = *it;
    return true;
}

TK_ClassRegistryEntry* TK_ClassRegistry::FindEntry(quint16 id) const
{
    qsizetype index = 0;
    return FRegistryByGUID->Search(&id, index) ? FRegistryByGUID->Entry(index) : nullptr;
}

TK_KolvexClass TK_ClassRegistry::GetKolvexClass(quint16 id) const
{
    const TK_ClassRegistryEntry* entry = FindEntry(id);
    return entry ? entry->KolvexClass : TK_KolvexClass();
}

quint16 TK_ClassRegistry::GetKolvexClassGUID(const QString& className) const
{
    qsizetype index = 0;
    if (!FRegistryByName->Search(className, index))
        throw EKolvexError::CreateResFmt(TK_ClassRegistry_impl::kMsgClassNotFound, {className});
    return FRegistryByName->Entry(index)->KolvexClassGUID;
}

TKOwned<TK_Kolvex> TK_ClassRegistry::CreateClassByID(quint16 id) const
{
    const TK_KolvexClass cls = GetKolvexClass(id);
    if (!cls)
        throw EKolvexError::CreateResFmt(TK_ClassRegistry_impl::kMsgClassNotFound, {QString::number(id)});
    return TK_Kolvex::CreateRoot(cls);
}

TK_KolvexClass TK_ClassRegistry::GetClassInfoByID(quint16 id, QString& userClassName, qint32& imageIndex) const
{
    const TK_KolvexClass cls = GetKolvexClass(id);
    if (!cls) {
        userClassName = MessageText(TK_ClassRegistry_impl::kMsgUnknown);
        imageIndex = -1;
        return nullptr;
    }
    // The name and image index are asked of an object, not of the descriptor, so each call creates
    // a root object, which is freed on return.
    const TKOwned<TK_Kolvex> sample = TK_Kolvex::CreateRoot(cls);
    userClassName = sample->UserClassName();
    imageIndex = sample->ClassImageIndex();
    return cls;
}

// ---------------------------------------------------------------------------------------------

void InitKolvexClassRegistry()
{
    auto& instance = TK_ClassRegistry_impl::registry();
    // The old registry is released before the new one is built. Its registrations are lost, and
    // pointers to it or its entries become invalid.
    instance.reset();
    instance.reset(new TK_ClassRegistry);
    instance->RegisterModelClass(TK_KolvexClass::Of<TK_Kolvex>(), 1);
}

void FreeKolvexClassRegistry()
{
    TK_ClassRegistry_impl::registry().reset();
}

TK_ClassRegistry* KolvexClassRegistry()
{
    return TK_ClassRegistry_impl::registry().get();
}

void RegisterModelClass(TK_KolvexClass cls, quint16 id)
{
    // Starting the registry already takes id 1 for TK_Kolvex, so even a first call with id 1 is
    // refused as existing.
    if (!KolvexClassRegistry())
        InitKolvexClassRegistry();
    KolvexClassRegistry()->RegisterModelClass(cls, id);
}

TK_KolvexClass GetKolvexClass(quint16 id)
{
    // A lookup does not start a registry; only registration does.
    const TK_ClassRegistry* reg = KolvexClassRegistry();
    return reg ? reg->GetKolvexClass(id) : TK_KolvexClass();
}

quint16 GetKolvexClassGUID(const QString& className)
{
    if (const TK_ClassRegistry* reg = KolvexClassRegistry())
        return reg->GetKolvexClassGUID(className);
    // The same error as for an unregistered name, so callers need not tell a missing registry from
    // an unknown class.
    throw EKolvexError::CreateResFmt(TK_ClassRegistry_impl::kMsgClassNotFound, {className});
}

TKOwned<TK_Kolvex> CreateClassByID(quint16 id)
{
    if (const TK_ClassRegistry* reg = KolvexClassRegistry())
        return reg->CreateClassByID(id);
    throw EKolvexError::CreateResFmt(TK_ClassRegistry_impl::kMsgClassNotFound, {QString::number(id)});
}

TK_KolvexClass GetClassInfoByID(quint16 id, QString& userClassName, qint32& imageIndex)
{
    if (const TK_ClassRegistry* reg = KolvexClassRegistry())
        return reg->GetClassInfoByID(id, userClassName, imageIndex);
    // Both outputs are set here as well, matching the registry's own answer for an unknown id.
    userClassName = MessageText(TK_ClassRegistry_impl::kMsgUnknown);
    imageIndex = -1;
    return nullptr;
}
