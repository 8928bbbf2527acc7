/*
 * Keeps loaded objects in a list and finds them by project id and location number, so that a
 * repeated request can be answered from the list without loading again. A text id is first split
 * into these two parts; FormelKolvexObjectNeeded then searches the list and, on a miss, gets the
 * project, loads a new object and appends it. Loading and project lookup go through one
 * replaceable interface, shared by all lists. The list takes ownership of the objects added to it,
 * so pointers it returns are valid only while their entry exists.
 */
#include "graphics/document/TK_LoadedKolvexObjects.h"

#include "db/project/TK_Databases.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "projects/TK_KolvexObject.h"

namespace TK_LoadedKolvexObjects_impl {
namespace {

// The built-in implementation, created on first use and kept until the program ends.
IKolvexLoadedObjectLoads& LandedLoads()
{
    static IKolvexLoadedObjectLoads loads;
    return loads;
}

IKolvexLoadedObjectLoads* InstalledLoads = nullptr;

IKolvexLoadedObjectLoads& Loads()
{
    // Decided anew at each call, so installing or removing a replacement takes effect with the
    // next load.
    return InstalledLoads ? *InstalledLoads : LandedLoads();
}

// An object id is six characters of project id followed by up to four characters of location
// number: "ABC1230042" splits into "ABC123" and 42.
constexpr qsizetype kProjectIDLength = 6;
constexpr qsizetype kLocationIDLength = 4;

} // namespace
} // namespace TK_LoadedKolvexObjects_impl

void IKolvexLoadedObjectLoads::LoadWithoutDataSequenceData(TKClass_DatabaseProject& Project,
                                                           TKClass_KolvexObject& Object, qint16 LocationID)
{
    Project.OBJECT_LoadWithoutDataSequenceData(Object, LocationID, tuc_original, lim_NoCheck, QString(), false);
}

void IKolvexLoadedObjectLoads::LoadByID(TKClass_DatabaseProject& Project, TKClass_KolvexObject& Object,
                                        qint16 LocationID, const TLTO_TabSet& LoadTabs)
{
    Project.OBJECT_LoadByID(Object, LocationID, LoadTabs, TLTO_TabSet());
}

TKClass_DatabaseProject* IKolvexLoadedObjectLoads::VirtualProjectNeeded(TPJO_Database& Database, const QString& PrjID)
{
    TKClass_Databases* databases = GetDatabases();
    // Without a database registry the result is null, which FormelKolvexObjectNeeded passes on as
    // "no object".
    return databases ? ObjectAs<TKClass_DatabaseProject>(databases->VirtualProjectNeeded(Database, PrjID)) : nullptr;
}

void InstallLoadedObjectLoads(IKolvexLoadedObjectLoads* Loads)
{
    // Only the pointer is kept, so the installed object must outlive its use here. Null brings the
    // built-in implementation back.
    TK_LoadedKolvexObjects_impl::InstalledLoads = Loads;
}

TKClass_DatabaseProject* LoadedObjectVirtualProject(TPJO_Database& Database, const QString& PrjID)
{
    return TK_LoadedKolvexObjects_impl::Loads().VirtualProjectNeeded(Database, PrjID);
}

void TKClass_LoadedKolvexObjects::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_LoadedKolvexObject>());
}

void TKClass_LoadedKolvexObjects::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = ClassOf<TKClass_LoadedKolvexObject>();
}

TKClass_LoadedKolvexObject* TKClass_LoadedKolvexObjects::Entry(qsizetype index) const
{
    return ObjectAs<TKClass_LoadedKolvexObject>(At(index));
}

// Does not look for an entry with the same ids. If one exists, both stay in the list and
// FindKolvexObject returns the earlier one.
TKClass_LoadedKolvexObject* TKClass_LoadedKolvexObjects::AddLoadedKolvexObject(TKOwned<TKClass_KolvexObject> KolvexObject,
                                                                              bool PrepareObjectForGraphic)
{
    auto* entry = ObjectAs<TKClass_LoadedKolvexObject>(AddClassToCollection(ClassOf<TKClass_LoadedKolvexObject>()));
    entry->Initialize(std::move(KolvexObject), PrepareObjectForGraphic);
    return entry;
}

TKClass_LoadedKolvexObject* TKClass_LoadedKolvexObjects::AddLKolvexObject(TKClass_DatabaseProject& Projekt,
                                                                         qint16 LocationID)
{
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    // The object is loaded before it enters the list, so an exception during loading leaves the
    // list unchanged.
    TK_LoadedKolvexObjects_impl::Loads().LoadWithoutDataSequenceData(Projekt, *object, LocationID);
    return AddLoadedKolvexObject(std::move(object), true);
}

bool TKClass_LoadedKolvexObjects::SplitObjectID(const QString& SVObjectID, QString& PrjID, qint32& LocationID)
{
    using namespace TK_LoadedKolvexObjects_impl;
    if (SVObjectID.size() < kProjectIDLength)
        return false;
    bool ok = false;
    // mid() accepts a shorter rest, so "ABC12342" gives 42. An id of exactly six characters leaves
    // an empty text, which fails the conversion. Characters after the tenth are ignored.
    const qint32 number = SVObjectID.mid(kProjectIDLength, kLocationIDLength).toInt(&ok);
    if (!ok || number == 0)
        return false;
    // The outputs are written only once the id is accepted; on false they keep the caller's
    // values.
    PrjID = SVObjectID.left(kProjectIDLength);
    LocationID = number;
    return true;
}

TKClass_LoadedKolvexObject* TKClass_LoadedKolvexObjects::FindKolvexObject(const QString& PrjID, qint32 LocationID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_LoadedKolvexObject* entry = Entry(i);
        const TKClass_KolvexObject* object = entry ? entry->LoadedObject() : nullptr;
        // Entries without an object are passed over. The project id is compared exactly, including
        // letter case.
        if (object && entry->ObjectPrjID() == PrjID && qint64(object->GetObjectID()) == LocationID)
            return entry;
    }
    return nullptr;
}

TKClass_LoadedKolvexObject* TKClass_LoadedKolvexObjects::FindLKolvexObject(const QString& SVObjectID) const
{
    QString prjID;
    qint32 locationID = 0;
    return SplitObjectID(SVObjectID, prjID, locationID) ? FindKolvexObject(prjID, locationID) : nullptr;
}

void TKClass_LoadedKolvexObjects::RemoveKolvexObject(const QString& PrjID, qint32 LocationID)
{
    // Removes the first match only and does nothing when there is none. Pointers to the entry or
    // its object must not be used afterwards.
    if (TKClass_LoadedKolvexObject* entry = FindKolvexObject(PrjID, LocationID))
        FreeI(entry);
}

TKClass_KolvexObject* TKClass_LoadedKolvexObjects::FormelKolvexObjectNeeded(TPJO_Database& Database,
                                                                           const QString& SVObjectID,
                                                                           const TLTO_TabSet& LoadTabs)
{
    using namespace TK_LoadedKolvexObjects_impl;
    QString prjID;
    qint32 locationID = 0;
    if (!SplitObjectID(SVObjectID, prjID, locationID))
        return nullptr;
    // An object already in the list is returned as it is; LoadTabs counts only for the call that
    // loads it.
    if (TKClass_LoadedKolvexObject* entry = FindKolvexObject(prjID, locationID))
        return entry->LoadedObject();
    TKClass_DatabaseProject* project = Loads().VirtualProjectNeeded(Database, prjID);
    if (!project)
        return nullptr;
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    // The cast loses nothing: the number comes from at most four characters, so it lies between
    // -999 and 9999.
    Loads().LoadByID(*project, *object, qint16(locationID), LoadTabs);
    // Added without preparation for graphics, unlike in AddLKolvexObject. The list owns the
    // object, and the caller gets a plain pointer.
    return AddLoadedKolvexObject(std::move(object), false)->LoadedObject();
}
