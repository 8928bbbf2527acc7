/*
 * Keeps the one installed implementation of the project operations and supplies the base behaviour
 * of the interface. Callers fetch the implementation through a getter that may give null or
 * through one that raises instead. The operations defined here are not pure, so an implementation
 * may override only part of them; a call to one it leaves out ends in an EKolvexError, except for
 * the database lookup, which answers null. Nothing is read or changed before such an error, so the
 * arguments stay as they were.
 */
#include "db/project/PJ_ProjectObjects.h"

#include "core/messages/EKolvexError.h"

namespace {

// A plain pointer without locking or ownership: whoever installs the object keeps it alive while
// it is installed and must not swap it while another thread may be reading.
IKolvexProjectObjects* gProjectObjects = nullptr;

} // namespace

IKolvexProjectObjects* KolvexProjectObjects()
{
    return gProjectObjects;
}

// Null is accepted and uninstalls. Keeping the returned pointer and passing it back later restores
// the earlier state, also when that was none.
IKolvexProjectObjects* InstallKolvexProjectObjects(IKolvexProjectObjects* ProjectObjects)
{
    IKolvexProjectObjects* previous = gProjectObjects;
    gProjectObjects = ProjectObjects;
    return previous;
}

// For callers that cannot go on without projects. The reference is to the object installed at the
// time of the call and does not follow a later installation.
IKolvexProjectObjects& ProjectObjectsNeeded()
{
    if (!gProjectObjects)
        throw EKolvexError::CreateStr(QStringLiteral("Projects cannot be opened: the project layer is not installed."));
    return *gProjectObjects;
}

void IKolvexProjectObjects::LOCREG_ReadInfo(TK_Kolvex& Project, qint16 LocID, TPJ_LocRegLoadSet LoadSet,
                                            TUnitType UnitType)
{
    Q_UNUSED(Project);
    Q_UNUSED(LoadSet);
    Q_UNUSED(UnitType);
    Q_UNUSED(LocID);
    throw EKolvexError::CreateStr(QStringLiteral("Objects cannot be read: the project layer is not installed."));
}

TKOwned<TK_Kolvex> IKolvexProjectObjects::NewObjectInProject(TK_Kolvex& Project, qint32 LocID,
                                                             const QString& ObjectType)
{
    Q_UNUSED(Project);
    Q_UNUSED(LocID);
    Q_UNUSED(ObjectType);
    throw EKolvexError::CreateStr(QStringLiteral("Objects cannot be created: the project layer is not installed."));
}

// The only default here that does not raise, so a caller has to test the result before using it.
TPJO_Database* IKolvexProjectObjects::DatabaseOf(TK_Kolvex& Project)
{
    Q_UNUSED(Project);
    return nullptr;
}

TKOwned<TK_Kolvex> IKolvexProjectObjects::NewKolvexObject()
{
    throw EKolvexError::CreateStr(QStringLiteral("Objects cannot be read: the project layer is not installed."));
}

void IKolvexProjectObjects::OBJECT_Load(TK_Kolvex& Project, TK_Kolvex& KolvexObject, qint16 LocID)
{
    Q_UNUSED(Project);
    Q_UNUSED(KolvexObject);
    Q_UNUSED(LocID);
    throw EKolvexError::CreateStr(QStringLiteral("Objects cannot be read: the project layer is not installed."));
}

// Raises instead of returning false, which would read as an ordinary "not saved" and let the
// caller carry on.
bool IKolvexProjectObjects::OBJECT_SaveUpdates(TK_Kolvex& Project, TK_Kolvex& KolvexObject, bool CheckAutoSave)
{
    Q_UNUSED(Project);
    Q_UNUSED(KolvexObject);
    Q_UNUSED(CheckAutoSave);
    throw EKolvexError::CreateStr(QStringLiteral("Objects cannot be saved: the project layer is not installed."));
}

qint16 IKolvexProjectObjects::OBJECT_AddNew(TK_Kolvex& Project, const QString& ObjectType, TUnitType UnitType,
                                            bool DoInitialInsert, qint16 LocID)
{
    Q_UNUSED(Project);
    Q_UNUSED(ObjectType);
    Q_UNUSED(UnitType);
    Q_UNUSED(DoInitialInsert);
    Q_UNUSED(LocID);
    throw EKolvexError::CreateStr(QStringLiteral("Objects cannot be created: the project layer is not installed."));
}

void IKolvexProjectObjects::OBJECT_DeleteObject(TK_Kolvex& Project, qint16 LocID, bool RemoveFromGroups)
{
    Q_UNUSED(Project);
    Q_UNUSED(LocID);
    Q_UNUSED(RemoveFromGroups);
    throw EKolvexError::CreateStr(QStringLiteral("Objects cannot be deleted: the project layer is not installed."));
}

namespace PJ_ProjectObjects_impl {
namespace {
// Because it is marked noreturn, the defaults below that have a result type can end with this call
// and need no dummy return value.
[[noreturn]] void raiseNoObjects()
{
    throw EKolvexError::CreateStr(QStringLiteral("Object data cannot be reached: the project layer is not installed."));
}
} // namespace
} // namespace PJ_ProjectObjects_impl

// Does not fall back on LOCREG_ReadInfo and OBJECT_Load: an implementation that overrides those
// two still has to override this one.
void IKolvexProjectObjects::OBJECT_LoadByID(TK_Kolvex& Project, TK_Kolvex& KolvexObject, qint16 LocID)
{
    Q_UNUSED(Project);
    Q_UNUSED(KolvexObject);
    Q_UNUSED(LocID);
    PJ_ProjectObjects_impl::raiseNoObjects();
}

// Any number returned here, 0 included, could be taken for a real ground level, so the default
// raises.
double IKolvexProjectObjects::GENDATA_GetElevation(const TK_Kolvex& KolvexObject)
{
    Q_UNUSED(KolvexObject);
    PJ_ProjectObjects_impl::raiseNoObjects();
}

void IKolvexProjectObjects::GENDATA_SetFieldContent(TK_Kolvex& KolvexObject, const QString& FieldName,
                                                    const QString& Content)
{
    Q_UNUSED(KolvexObject);
    Q_UNUSED(FieldName);
    Q_UNUSED(Content);
    PJ_ProjectObjects_impl::raiseNoObjects();
}

void IKolvexProjectObjects::RUNTIME_AddGenDataField(TK_Kolvex& KolvexObject, const QString& FieldName,
                                                    const QString& FieldType, quint8 FieldLen, quint8 FieldDec,
                                                    const QString& FieldLong)
{
    Q_UNUSED(KolvexObject);
    Q_UNUSED(FieldName);
    Q_UNUSED(FieldType);
    Q_UNUSED(FieldLen);
    Q_UNUSED(FieldDec);
    Q_UNUSED(FieldLong);
    PJ_ProjectObjects_impl::raiseNoObjects();
}

TKClass_ObjectTypeDefinitions* IKolvexProjectObjects::ObjectTypeDefinitionsOf(TK_Kolvex& KolvexObject)
{
    Q_UNUSED(KolvexObject);
    PJ_ProjectObjects_impl::raiseNoObjects();
}

QString IKolvexProjectObjects::ObjectDescriptorOf(const TK_Kolvex& KolvexObject)
{
    Q_UNUSED(KolvexObject);
    PJ_ProjectObjects_impl::raiseNoObjects();
}

// Null is the answer for an object without such a table, so the unavailable operation is reported
// by raising instead.
TKClass_Table* IKolvexProjectObjects::TABLES_FindTable(const TK_Kolvex& KolvexObject, const QString& TableDescriptor)
{
    Q_UNUSED(KolvexObject);
    Q_UNUSED(TableDescriptor);
    PJ_ProjectObjects_impl::raiseNoObjects();
}

TKClass_Table* IKolvexProjectObjects::TABLES_CreateObjectTable(TK_Kolvex& KolvexObject,
                                                               const TKClass_TableStructure& Structure)
{
    Q_UNUSED(KolvexObject);
    Q_UNUSED(Structure);
    PJ_ProjectObjects_impl::raiseNoObjects();
}

TKOwned<TK_Kolvex> IKolvexProjectObjects::ReadDatabaseObject(TK_Kolvex& Project, qint16 LocID)
{
    Q_UNUSED(Project);
    Q_UNUSED(LocID);
    PJ_ProjectObjects_impl::raiseNoObjects();
}

// A null DestinationProject is a valid request and not what causes the error here.
QString IKolvexProjectObjects::InsertDatabaseObject(TPJO_Database& Database, TKClass_ProjectParams* DestinationProject,
                                                    const QString& ObjectData)
{
    Q_UNUSED(Database);
    Q_UNUSED(DestinationProject);
    Q_UNUSED(ObjectData);
    PJ_ProjectObjects_impl::raiseNoObjects();
}
