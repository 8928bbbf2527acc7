/*
 * Represents one entry of the database list in the object model. It owns the database connection
 * object and the projects loaded through it, and since the projects use the database, they are
 * released first wherever the database goes. Object paths enter through the ObjectPath methods,
 * which refresh the child objects from the open database on demand, or read and insert single
 * database objects by an identifier made of project and object number. Project creation, opening
 * and object access are delegated to the installed project object service.
 */
#include "db/project/TK_Database.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexObjectPath.h"
#include "core/model/TK_Property.h"
#include "core/util/NumberParsing.h"
#include "db/project/PJ_ProjectObjects.h"
#include "db/project/PJ_Services.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_ProjectParams.h"
#include "measurements/TK_MeasurementDescription.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QVariant>

#include <limits>
#include <stdexcept>
#include <utility>

namespace TK_Database_impl {
namespace {

constexpr quint16 kMsgObjectNotFound = 2025;   // "The object with the ID: %d could not be found."
constexpr quint16 kMsgWriteProtected = 2624;   // "The database or the project is write protected !"
constexpr quint16 kMsgNoObjectCreate = 2621;   // "... you are not allowed to create a new object."
// An identifier is the project ID in six characters followed by the object number in up to four:
// "ABC0010042" is object 42 of project "ABC001".
constexpr qsizetype kProjectIDLength = 6;
constexpr qsizetype kObjectNumberLength = 4;

// The object number of characters 7 to 10 of a database-object identifier; false when they are
// no number that an object can have.
bool objectNumberOf(const QString& identifier, qint16& number)
{
    // Characters after the tenth are ignored, and number is left untouched on failure. Four digits
    // reach 9999 at most, well inside qint16; the upper limit keeps the cast valid should
    // kObjectNumberLength grow. A text such as "-001" is refused as negative.
    qint32 value = 0;
    if (identifier.size() <= kProjectIDLength ||
        !TryTextToInt32(identifier.mid(kProjectIDLength, kObjectNumberLength), value) || value < 0 ||
        value > std::numeric_limits<qint16>::max())
        return false;
    number = qint16(value);
    return true;
}

// Fills the definitions from the database's object types.
void assignObjectTypes(TKClass_ObjectTypeDefinitions* target, const TPJO_Database& database)
{
    if (!target)
        return;
    // The database hands out its object types under another type, so the cast checks at run time
    // that they are a model object. If they are not, the target keeps its contents.
    if (const auto* source = dynamic_cast<const TK_Kolvex*>(&database.DatabaseOTD()))
        target->AssignClass(source);
}

} // namespace
} // namespace TK_Database_impl

void TKClass_Database::InitProperties()
{
    // The base class prepares its own slots before the name and the three child objects are added.
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropDatabaseName);
    InitKolvexClass(ClassOf<TKClass_ObjectTypeDefinitions>(), ObjObjectTypeDefinitions);
    InitKolvexClass(ClassOf<TKClass_MeasurementDescription>(), ObjMeasurementDescription);
    InitKolvexClass(ClassOf<TKClass_DatabaseProjects>(), ObjAPIDatabaseProjects);
}

void TKClass_Database::FreeRuntimeFields()
{
    // The projects first: they use the database.
    FLoadedProjects.clear();
    FKDODatabase.reset();
    TK_Kolvex::FreeRuntimeFields();
}

// Gives the object now in the slot. ObjectPathReduceData puts a new one there, so the pointer must
// not be kept across that call.
TKClass_ObjectTypeDefinitions* TKClass_Database::ObjectTypeDefinitions() const
{
    return GetObjectAs<TKClass_ObjectTypeDefinitions>(ObjObjectTypeDefinitions);
}

TKClass_MeasurementDescription* TKClass_Database::MeasurementDescription() const
{
    return GetObjectAs<TKClass_MeasurementDescription>(ObjMeasurementDescription);
}

TKClass_DatabaseProjects* TKClass_Database::APIDatabaseProjects() const
{
    return GetObjectAs<TKClass_DatabaseProjects>(ObjAPIDatabaseProjects);
}

// Takes ownership of the database; null leaves the entry without one. The loaded projects go
// before the assignment destroys the old database, so pointers obtained from ProjectNeeded end
// here.
void TKClass_Database::SetKDODatabase(std::unique_ptr<TPJO_Database> database)
{
    FLoadedProjects.clear();
    FKDODatabase = std::move(database);
}

TK_Kolvex* TKClass_Database::LoadedProject(qsizetype index) const
{
    // The index is checked while still signed, as a negative one would become a huge number in the
    // cast to size_t.
    if (index < 0 || index >= LoadedProjectCount())
        return nullptr;
    return FLoadedProjects[size_t(index)].get();
}

TK_Kolvex* TKClass_Database::FindLoadedProject(const QString& PrjID) const
{
    IKolvexProjectObjects* projects = KolvexProjectObjects();
    if (!projects)
        return nullptr;   // nothing can have been loaded
    // The ID is asked from each project through the service, since the list holds only the general
    // base type. Upper and lower case count as equal.
    for (const TKOwned<TK_Kolvex>& project : FLoadedProjects) {
        if (projects->ProjectParamsOf(*project).PrjID().compare(PrjID, Qt::CaseInsensitive) == 0)
            return project.get();
    }
    return nullptr;
}

// Returns the project already loaded under this ID, or creates, opens and keeps a new one. The
// entry stays the owner; the caller gets a plain pointer that lasts until the project is removed
// or the database is replaced.
TK_Kolvex* TKClass_Database::ProjectNeeded(TKClass_ProjectParams& ProjectParams)
{
    if (TK_Kolvex* loaded = FindLoadedProject(ProjectParams.PrjID()))
        return loaded;
    IKolvexProjectObjects& projects = ProjectObjectsNeeded();
    if (!FKDODatabase)
        throw std::logic_error("TKClass_Database::ProjectNeeded: the entry has no database");
    // Held locally until it has been opened: if opening throws, the project is released and never
    // appears in the list, and the next call starts afresh.
    TKOwned<TK_Kolvex> project = projects.NewProject(*FKDODatabase, ProjectParams, this);
    projects.PROJECT_Open(*project);
    TKClass_StringList* further = ProjectParams.EnhancedProjectParams();
    // Only an empty list is filled from the opened project, so entries the caller brought along
    // are kept.
    if (further && further->Count() == 0) {
        if (TKClass_StringList* opened = projects.ProjectParamsOf(*project).EnhancedProjectParams())
            further->AssignClass(opened);
    }
    // Read from the opened project and not from the caller's parameters, so the notification
    // carries the ID that FindLoadedProject compares with.
    const QString projectID = projects.ProjectParamsOf(*project).PrjID();
    // The plain pointer has to be taken before the move, which leaves the local owner empty.
    TK_Kolvex* result = project.get();
    FLoadedProjects.push_back(std::move(project));
    // Sent after the project has joined the list, so a receiver can already find it there.
    NotifyProjectOpened(projectID);
    // Pending events are handled before the return, so their handlers may call back into this
    // entry.
    QCoreApplication::processEvents();
    return result;
}

void TKClass_Database::RemoveProject(const QString& PrjID)
{
    // An unknown ID gives null, which equals no entry in the list, so the loop ends without
    // removing anything.
    TK_Kolvex* project = FindLoadedProject(PrjID);
    for (auto it = FLoadedProjects.begin(); it != FLoadedProjects.end(); ++it) {
        if (it->get() == project) {
            // Destroys the project as well. The loop must end here, since erasing invalidates the
            // iterator.
            FLoadedProjects.erase(it);
            return;
        }
    }
}

void TKClass_Database::RemoveAllProjects()
{
    FLoadedProjects.clear();
}

TK_Kolvex* TKClass_Database::ObjectPathLastItem(TKClass_KolvexObjectPathItem* pathItem)
{
    Q_UNUSED(pathItem);
    // When the path ends at this entry, the definitions are copied from the open database, but the
    // project list is only emptied. It is read when a path goes on into it, in ObjectPathFindItem.
    if (FKDODatabase && FKDODatabase->IsOpen()) {
        TK_Database_impl::assignObjectTypes(ObjectTypeDefinitions(), *FKDODatabase);
        if (TKClass_MeasurementDescription* description = MeasurementDescription())
            description->AssignClass(&FKDODatabase->DatabaseINV());
        if (TKClass_DatabaseProjects* projects = APIDatabaseProjects())
            projects->Clear();
    }
    return this;
}

TK_Kolvex* TKClass_Database::ObjectPathFindItem(quint16 kolvexClassGUID, TKClass_KolvexObjectPathItem* pathItem)
{
    // Single objects can be addressed only if the database has unique location IDs. Otherwise the
    // request falls through to the general lookup below.
    if (kolvexClassGUID == DatabaseObjectClassID && pathItem && FKDODatabase && FKDODatabase->UniqueLocationID())
        return ReadDatabaseObject(pathItem);
    if (kolvexClassGUID == KQQueryClassID && pathItem) {
        TK_Kolvex* query = KolvexSystemQueries().FindSystemQueryByFileName(pathItem->KolvexObjectIdentifier());
        if (!query) {
            pathItem->SetStateInvalidObjectIdentifier();
            return nullptr;
        }
        pathItem->SetState(cpts_Successful, QString());
        // The path item receives a copy of its own, so changes made through the path do not touch
        // the shared system query. The pointer is taken before the item becomes the owner.
        TKOwned<TK_Kolvex> copy = query->CreateCopy();
        TK_Kolvex* result = copy.get();
        pathItem->SetKolvexClassInstance(std::move(copy));
        return result;
    }
    // The base class finds the child object, and its contents are then brought up to date
    // depending on which child it is. Without an open database the child is returned with the
    // contents it has.
    TK_Kolvex* found = TK_Kolvex::ObjectPathFindItem(kolvexClassGUID, pathItem);
    if (!found || !FKDODatabase || !FKDODatabase->IsOpen())
        return found;
    if (found == ObjectTypeDefinitions()) {
        TK_Database_impl::assignObjectTypes(ObjectTypeDefinitions(), *FKDODatabase);
    } else if (found == MeasurementDescription()) {
        MeasurementDescription()->AssignClass(&FKDODatabase->DatabaseINV());
    } else if (found == APIDatabaseProjects()) {
        // Emptied before reading, so repeated lookups do not pile up the same projects.
        APIDatabaseProjects()->Clear();
        FKDODatabase->PRJMAN_ReadProjectList(*APIDatabaseProjects(), true, true);
    }
    return found;
}

void TKClass_Database::ObjectPathReduceData()
{
    // Full definitions are dropped by putting newly created objects into the slots, with ownership
    // passed on by release(). The next path lookup with an open database fills them again.
    SetObject(ObjObjectTypeDefinitions, TK_Kolvex::Create<TKClass_ObjectTypeDefinitions>().release());
    SetObject(ObjMeasurementDescription, TK_Kolvex::Create<TKClass_MeasurementDescription>().release());
    if (TKClass_DatabaseProjects* projects = APIDatabaseProjects())
        projects->Clear();
}

void TKClass_Database::ObjectPathInsertObject(quint16 kolvexClassGUID, TKClass_KolvexObjectPathItem* pathItem,
                                              const QVariant& objectData)
{
    const QVariant data = objectData;
    if (kolvexClassGUID == DatabaseObjectClassID && pathItem && FKDODatabase && FKDODatabase->UniqueLocationID()) {
        // A byte array is decoded explicitly as UTF-8; other types go through the variant's own
        // text conversion.
        const QString text = data.typeId() == QMetaType::QByteArray ? QString::fromUtf8(data.toByteArray())
                                                                    : data.toString();
        // No destination project is passed, which InsertDatabaseObject accepts only with unique
        // location IDs, the condition just tested.
        InsertDatabaseObject(pathItem, nullptr, text);
        return;
    }
    TK_Kolvex::ObjectPathInsertObject(kolvexClassGUID, pathItem, data);
}

TK_Kolvex* TKClass_Database::ReadDatabaseObject(TKClass_KolvexObjectPathItem* pathItem)
{
    using namespace TK_Database_impl;
    if (!pathItem)
        return nullptr;
    const QString identifier = pathItem->KolvexObjectIdentifier();
    qint16 number = 0;
    // An unusable identifier is an ordinary outcome, reported in the path item with a null result.
    // A missing database or database list is a programming error and throws.
    if (!objectNumberOf(identifier, number)) {
        pathItem->SetStateInvalidObjectIdentifier();
        return nullptr;
    }
    if (!FKDODatabase)
        throw std::logic_error("TKClass_Database::ReadDatabaseObject: the entry has no database");
    TKClass_Databases* list = GetDatabases();
    if (!list)
        throw std::logic_error("TKClass_Database::ReadDatabaseObject: no database list");
    IKolvexProjectObjects& projects = ProjectObjectsNeeded();
    // The project comes from the database list, by the first six characters of the identifier, and
    // not from FLoadedProjects, so reading an object does not add a loaded project here.
    TK_Kolvex* project = list->VirtualProjectNeeded(*FKDODatabase, identifier.left(kProjectIDLength));
    try {
        // Reads the object's registration first to find out whether it exists. Only this call is
        // inside the try, so an error while reading the object itself reaches the caller.
        projects.LOCREG_ReadInfo(*project, number, lrlLOC, tuc_locreg);
    } catch (const EKolvexError& e) {
        // Only "not found" becomes an invalid identifier. A bare throw passes any other error on
        // unchanged.
        if (e.KDError() != kMsgObjectNotFound)
            throw;
        pathItem->SetStateInvalidObjectIdentifier();
        return nullptr;
    }
    TKOwned<TK_Kolvex> object = projects.ReadDatabaseObject(*project, number);
    // Taken before the move, because the path item owns the object from then on. The result lives
    // only as long as the item keeps it.
    TK_Kolvex* result = object.get();
    pathItem->SetKolvexClassInstance(std::move(object));
    pathItem->SetState(cpts_Successful, QString());
    return result;
}

void TKClass_Database::InsertDatabaseObject(TKClass_KolvexObjectPathItem* pathItem,
                                            TKClass_ProjectParams* destinationProject, const QString& objectData)
{
    using namespace TK_Database_impl;
    if (!FKDODatabase)
        throw std::logic_error("TKClass_Database::InsertDatabaseObject: the entry has no database");
    // Without a destination project the place of the object must follow from the data alone, which
    // requires unique location IDs.
    if (!destinationProject && !FKDODatabase->UniqueLocationID())
        throw std::runtime_error("IERR_InsertDatabaseObject");
    // Write protection and the right to add objects are both checked before the service is called,
    // so a refused insert changes nothing.
    if (FKDODatabase->IsReadOnly())
        throw EKolvexError::CreateRes(kMsgWriteProtected);
    if (!FKDODatabase->CanAddLoc())
        throw EKolvexError::CreateRes(kMsgNoObjectCreate);
    const QString identifier = ProjectObjectsNeeded().InsertDatabaseObject(*FKDODatabase, destinationProject, objectData);
    // The path item is optional and is updated only after the insert has succeeded. It then
    // carries the identifier the service returned for the new object, replacing the one it was
    // called with.
    if (pathItem) {
        pathItem->SetState(cpts_Successful, QString());
        pathItem->SetKolvexObjectIdentifier(identifier);
    }
}
