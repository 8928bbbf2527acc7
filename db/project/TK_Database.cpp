#include "db/project/TK_Database.h"

#include "core/model/TK_KolvexObjectPath.h"
#include "core/model/TK_Property.h"
#include "db/project/PJ_ProjectObjects.h"
#include "db/project/PJ_Services.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_ProjectParams.h"
#include "measurements/TK_MeasurementDescription.h"

#include <QtCore/QCoreApplication>

#include <utility>

void TKClass_Database::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropDatabaseName);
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

TKClass_MeasurementDescription* TKClass_Database::MeasurementDescription() const
{
    return GetObjectAs<TKClass_MeasurementDescription>(ObjMeasurementDescription);
}

TKClass_DatabaseProjects* TKClass_Database::APIDatabaseProjects() const
{
    return GetObjectAs<TKClass_DatabaseProjects>(ObjAPIDatabaseProjects);
}

void TKClass_Database::SetKDODatabase(std::unique_ptr<TPJO_Database> database)
{
    FLoadedProjects.clear();
    FKDODatabase = std::move(database);
}

TK_Kolvex* TKClass_Database::LoadedProject(qsizetype index) const
{
    if (index < 0 || index >= LoadedProjectCount())
        return nullptr;
    return FLoadedProjects[size_t(index)].get();
}

TK_Kolvex* TKClass_Database::FindLoadedProject(const QString& PrjID) const
{
    IKolvexProjectObjects* projects = KolvexProjectObjects();
    if (!projects)
        return nullptr;   // nothing can have been loaded
    for (const TKOwned<TK_Kolvex>& project : FLoadedProjects) {
        if (projects->ProjectParamsOf(*project).PrjID().compare(PrjID, Qt::CaseInsensitive) == 0)
            return project.get();
    }
    return nullptr;
}

TK_Kolvex* TKClass_Database::ProjectNeeded(TKClass_ProjectParams& ProjectParams)
{
    if (TK_Kolvex* loaded = FindLoadedProject(ProjectParams.PrjID()))
        return loaded;
    IKolvexProjectObjects& projects = ProjectObjectsNeeded();
    if (!FKDODatabase)
        throw std::logic_error("TKClass_Database::ProjectNeeded: the entry has no database");
    TKOwned<TK_Kolvex> project = projects.NewProject(*FKDODatabase, ProjectParams, this);
    projects.PROJECT_Open(*project);
    TKClass_StringList* further = ProjectParams.EnhancedProjectParams();
    if (further && further->Count() == 0) {
        if (TKClass_StringList* opened = projects.ProjectParamsOf(*project).EnhancedProjectParams())
            further->AssignClass(opened);
    }
    const QString projectID = projects.ProjectParamsOf(*project).PrjID();
    TK_Kolvex* result = project.get();
    FLoadedProjects.push_back(std::move(project));
    NotifyProjectOpened(projectID);
    QCoreApplication::processEvents();
    return result;
}

void TKClass_Database::RemoveProject(const QString& PrjID)
{
    TK_Kolvex* project = FindLoadedProject(PrjID);
    for (auto it = FLoadedProjects.begin(); it != FLoadedProjects.end(); ++it) {
        if (it->get() == project) {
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
    if (FKDODatabase && FKDODatabase->IsOpen()) {
        if (TKClass_MeasurementDescription* description = MeasurementDescription())
            description->AssignClass(&FKDODatabase->DatabaseINV());
        if (TKClass_DatabaseProjects* projects = APIDatabaseProjects())
            projects->Clear();
    }
    return this;
}

TK_Kolvex* TKClass_Database::ObjectPathFindItem(quint16 kolvexClassGUID, TKClass_KolvexObjectPathItem* pathItem)
{
    if (kolvexClassGUID == KQQueryClassID && pathItem) {
        TK_Kolvex* query = KolvexSystemQueries().FindSystemQueryByFileName(pathItem->KolvexObjectIdentifier());
        if (!query) {
            pathItem->SetStateInvalidObjectIdentifier();
            return nullptr;
        }
        pathItem->SetState(cpts_Successful, QString());
        TKOwned<TK_Kolvex> copy = query->CreateCopy();
        TK_Kolvex* result = copy.get();
        pathItem->SetKolvexClassInstance(std::move(copy));
        return result;
    }
    TK_Kolvex* found = TK_Kolvex::ObjectPathFindItem(kolvexClassGUID, pathItem);
    if (!found || !FKDODatabase || !FKDODatabase->IsOpen())
        return found;
    if (found == MeasurementDescription()) {
        MeasurementDescription()->AssignClass(&FKDODatabase->DatabaseINV());
    } else if (found == APIDatabaseProjects()) {
        APIDatabaseProjects()->Clear();
        FKDODatabase->PRJMAN_ReadProjectList(*APIDatabaseProjects(), true, true);
    }
    return found;
}

void TKClass_Database::ObjectPathReduceData()
{
    SetObject(ObjMeasurementDescription, TK_Kolvex::Create<TKClass_MeasurementDescription>().release());
    if (TKClass_DatabaseProjects* projects = APIDatabaseProjects())
        projects->Clear();
}
