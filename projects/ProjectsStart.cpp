#include "projects/ProjectsStart.h"

#include "config/KolvexStartupSteps.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "db/project/PJ_ProjectObjects.h"
#include "db/project/TK_ProjectParams.h"
#include "projects/KolvexObjectLayerAdapter.h"
#include "projects/TK_DatabaseObject.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_InputMaskRegistration.h"
#include "projects/TK_Invid.h"
#include "projects/TK_KolvexObject.h"

#include <stdexcept>

namespace ProjectsStart_impl {
namespace {

TKClass_DatabaseProject& projectOf(TK_Kolvex& Project)
{
    auto* project = ObjectAs<TKClass_DatabaseProject>(&Project);
    if (!project)
        throw std::logic_error("the object is not a project of this library");
    return *project;
}

TKClass_KolvexObject& objectOf(TK_Kolvex& KolvexObject)
{
    auto* object = ObjectAs<TKClass_KolvexObject>(&KolvexObject);
    if (!object)
        throw std::logic_error("the object is not a project object of this library");
    return *object;
}

// The database list's view of the projects: TKClass_DatabaseProject objects.
class TProjectObjects : public IKolvexProjectObjects {
public:
    TKOwned<TK_Kolvex> NewProject(TPJO_Database& Database, const TKClass_ProjectParams& Params,
                                  TK_Kolvex* DatabaseItem) override
    {
        TKOwned<TKClass_DatabaseProject> project = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
        project->ProjectParams()->AssignClass(&Params);
        project->SetDatabase(&Database);
        project->SetDatabaseItem(DatabaseItem);
        return TKOwned<TK_Kolvex>(project.release());
    }
    TKClass_ProjectParams& ProjectParamsOf(TK_Kolvex& Project) override { return *projectOf(Project).ProjectParams(); }
    void PROJECT_Open(TK_Kolvex& Project) override { projectOf(Project).PROJECT_Open(); }
    void CREATE_Project(TK_Kolvex& Project, bool CreateID) override { projectOf(Project).CREATE_Project(CreateID); }
    void LOCREG_ReadInfo(TK_Kolvex& Project, qint16 LocID, TPJ_LocRegLoadSet LoadSet, TUnitType UnitType) override
    {
        projectOf(Project).LOCREG_ReadInfo(LocID, LoadSet, UnitType);
    }
    TPJO_Database* DatabaseOf(TK_Kolvex& Project) override { return projectOf(Project).Database(); }
    TKOwned<TK_Kolvex> NewKolvexObject() override
    {
        return TKOwned<TK_Kolvex>(TK_Kolvex::CreateRoot<TKClass_KolvexObject>().release());
    }
    void OBJECT_Load(TK_Kolvex& Project, TK_Kolvex& KolvexObject, qint16 LocID) override
    {
        projectOf(Project).OBJECT_Load(objectOf(KolvexObject), LocID, TLTO_TabSet(), TLTO_TabSet());
    }
    bool OBJECT_SaveUpdates(TK_Kolvex& Project, TK_Kolvex& KolvexObject, bool CheckAutoSave) override
    {
        return projectOf(Project).OBJECT_SaveUpdates(objectOf(KolvexObject), CheckAutoSave);
    }
    TKOwned<TK_Kolvex> NewObjectInProject(TK_Kolvex& Project, qint32 LocID, const QString& ObjectType) override
    {
        TKClass_DatabaseProject& project = projectOf(Project);
        const IKolvexObjectTypeDefinitions& definitions = project.DatabaseOTD();
        if (definitions.ObjectTypeIndex(ObjectType) < 0)
            throw EKolvexError::CreateResFmt(1911, {ObjectType});
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        object->RUNTIME_InitialisationNewInProject(&project, LocID, definitions, ObjectType);
        return TKOwned<TK_Kolvex>(object.release());
    }
    qint16 OBJECT_AddNew(TK_Kolvex& Project, const QString& ObjectType, TUnitType UnitType, bool DoInitialInsert,
                         qint16 LocID) override
    {
        return projectOf(Project).OBJECT_AddNew(ObjectType, UnitType, LocID, DoInitialInsert);
    }
    void OBJECT_DeleteObject(TK_Kolvex& Project, qint16 LocID, bool RemoveFromGroups) override
    {
        projectOf(Project).OBJECT_DeleteObject(
            LocID, RemoveFromGroups ? TPJ_DeleteObjectOptions(doopt_CheckRemoveObjectFromGroups)
                                    : TPJ_DeleteObjectOptions());
    }

    // Object data for the customer calculations of the database.
    void OBJECT_LoadByID(TK_Kolvex& Project, TK_Kolvex& KolvexObject, qint16 LocID) override
    {
        projectOf(Project).OBJECT_LoadByID(objectOf(KolvexObject), LocID, TLTO_TabSet(), TLTO_TabSet());
    }
    double GENDATA_GetElevation(const TK_Kolvex& KolvexObject) override
    {
        return objectOf(const_cast<TK_Kolvex&>(KolvexObject)).GENDATA_GetElevation();
    }
    void GENDATA_SetFieldContent(TK_Kolvex& KolvexObject, const QString& FieldName, const QString& Content) override
    {
        objectOf(KolvexObject).GENDATA_SetFieldContent(FieldName, Content, true, false);
    }
    void RUNTIME_AddGenDataField(TK_Kolvex& KolvexObject, const QString& FieldName, const QString& FieldType,
                                 quint8 FieldLen, quint8 FieldDec, const QString& FieldLong) override
    {
        objectOf(KolvexObject).RUNTIME_AddGenDataField(FieldName, FieldType, FieldLen, FieldDec, FieldLong);
    }
    TKClass_ObjectTypeDefinitions* ObjectTypeDefinitionsOf(TK_Kolvex& KolvexObject) override
    {
        return objectOf(KolvexObject).GetObjectTypeDefinitions();
    }
    QString ObjectDescriptorOf(const TK_Kolvex& KolvexObject) override
    {
        return objectOf(const_cast<TK_Kolvex&>(KolvexObject)).GetObjectDescriptor();
    }
    TKClass_Table* TABLES_FindTable(const TK_Kolvex& KolvexObject, const QString& TableDescriptor) override
    {
        return objectOf(const_cast<TK_Kolvex&>(KolvexObject)).TABLES_FindTable(TableDescriptor);
    }
    TKClass_Table* TABLES_CreateObjectTable(TK_Kolvex& KolvexObject, const TKClass_TableStructure& Structure) override
    {
        return objectOf(KolvexObject).TABLES_CreateObjectTable(&Structure);
    }

    // Whole objects carried as class XML.
    TKOwned<TK_Kolvex> ReadDatabaseObject(TK_Kolvex& Project, qint16 LocID) override
    {
        return TKOwned<TK_Kolvex>(TKClass_DatabaseObject::ReadFromProject(projectOf(Project), LocID).release());
    }
    QString InsertDatabaseObject(TPJO_Database& Database, TKClass_ProjectParams* DestinationProject,
                                 const QString& ObjectData) override
    {
        return TKClass_DatabaseObject::InsertIntoDatabase(Database, DestinationProject, ObjectData);
    }
};

TProjectObjects gProjectObjects;

} // namespace
} // namespace ProjectsStart_impl

void RegisterProjectsClasses()
{
    RegisterModelClass<TKClass_Invid>(InvidClassID);
    RegisterModelClass<TKClass_DatabaseProject>(DatabaseProjectClassID);
    RegisterDatabaseObjectClasses();
    RegisterInputMaskRegistrationClasses();
}

void InstallProjectsServices()
{
    InstallKolvexProjectObjects(&ProjectsStart_impl::gProjectObjects);
    InstallInputMaskRegistrationService();
    InstallKolvexObjectLayerAdapter();
    SetDesignProfileTableHook([](TKClass_KolvexObject& Object) { Object.DATASEQ_CreateDesignProfileTable(); });
}

void RemoveProjectsServices()
{
    if (KolvexProjectObjects() == &ProjectsStart_impl::gProjectObjects)
        InstallKolvexProjectObjects(nullptr);
    RemoveInputMaskRegistrationService();
    RemoveKolvexObjectLayerAdapter();
    SetDesignProfileTableHook({});
}

void RegisterProjectsStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_Classes, QStringLiteral("project classes"), &RegisterProjectsClasses);
    Steps.Register(kstp_Services, QStringLiteral("project objects"), &InstallProjectsServices,
                   &RemoveProjectsServices);
    Steps.SetSystemFileSlot(ksfs_InputMaskRegistration,
                            {&LoadSystemInputMaskRegistration, &FreeSystemInputMaskRegistration, {}});
}
