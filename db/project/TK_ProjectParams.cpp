#include "db/project/TK_ProjectParams.h"

#include "config/KolvexConfigServices.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_LocTypes.h"
#include "core/model/TK_KolvexObjectPath.h"
#include "core/model/TK_Property.h"
#include "db/project/PJ_ProjectObjects.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

// ---------------------------------------------------------------------------------------------
// TKClass_ProjectParams

void TKClass_ProjectParams::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropPrjID);
    InitProperty(ClassOf<TK_PropertyString>(), PropPrjName);
    InitProperty(ClassOf<TK_PropertyString>(), PropPrjAlias);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropPrjOptions);
    InitProperty(ClassOf<TK_PropertyString>(), PropPrjAuthor);
    InitProperty(ClassOf<TK_PropertyDateTime>(), PropPrjCreateDate);
    InitProperty(ClassOf<TK_PropertyString>(), PropPrjDatabaseName);
    InitKolvexClass(ClassOf<TKClass_StringList>(), ObjEnhancedProjectParams);
}

void TKClass_ProjectParams::SetCreateObjectImperialUnit(bool value)
{
    const quint32 options = PrjOptions();
    SetPrjOptions(value ? (options | PrjOptCreateObjectImperialUnit) : (options & ~quint32(PrjOptCreateObjectImperialUnit)));
}

void TKClass_ProjectParams::ClearProperties()
{
    SetPrjID(QString());
    SetPrjName(QString());
    SetPrjAlias(QString());
    SetPrjOptions(0);
    SetPrjAuthor(QString());
    SetPrjCreateDate(0);
    SetPrjDatabaseName(QString());
    EnhancedProjectParams()->Clear();
}

void TKClass_ProjectParams::AssignFromPrjID(const TPJO_PrjID& APrjID)
{
    ClearProperties();
    SetPrjID(APrjID.PrjId);
    SetPrjName(APrjID.PrjName);
    SetPrjAlias(APrjID.PrjAlias);
    SetPrjOptions(quint32(APrjID.PrjOpt));
    SetPrjAuthor(APrjID.PrjAutor);
    SetPrjCreateDate(APrjID.PrjDate);
    SetPrjDatabaseName(APrjID.DBIdent);
    if (APrjID.ExtPrjInfo) {
        for (qsizetype i = 0; i < APrjID.ExtPrjInfo->Count(); ++i)
            EnhancedProjectParams()->AddString(APrjID.ExtPrjInfo->Strings(i));
    }
}

QString TKClass_ProjectParams::UserClassName() const
{
    return PrjName();
}

QString TKClass_ProjectParams::ObjectPathCollectionItemIdentifier() const
{
    return PrjID();
}

// ---------------------------------------------------------------------------------------------
// Collections

TKClass_ProjectParams* FindProjectParamsByID(const TK_Kolvex& Projects, const QString& PrjID)
{
    for (qsizetype i = 0; i < Projects.Count(); ++i) {
        auto* params = ObjectAs<TKClass_ProjectParams>(Projects.CollectionItemClass(i));
        if (params && params->PrjID().compare(PrjID, Qt::CaseInsensitive) == 0)
            return params;
    }
    return nullptr;
}

void TKClass_DatabaseProjects::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_ProjectParams>());
}

TKClass_ProjectParams* TKClass_DatabaseProjects::FindProjectParams(const QString& PrjID) const
{
    return FindProjectParamsByID(*this, PrjID);
}

void TKClass_DatabaseProjects::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_ProjectParams>();
}

TK_Kolvex* TKClass_DatabaseProjects::ObjectPathFindItem(quint16 kolvexClassGUID,
                                                        TKClass_KolvexObjectPathItem* pathItem)
{
    // The class id of the opened project (TKClass_DatabaseProject, in the projects library).
    constexpr quint16 kDatabaseProjectClassID = 1071;
    if (kolvexClassGUID != kDatabaseProjectClassID || !pathItem)
        return TK_Kolvex::ObjectPathFindItem(kolvexClassGUID, pathItem);
    TKClass_ProjectParams* params = FindProjectParams(pathItem->KolvexObjectIdentifier());
    TKClass_Databases* databases = GetDatabases();
    if (!params || !databases) {
        pathItem->SetStateInvalidObjectIdentifier();
        return nullptr;
    }
    TK_Kolvex* project = databases->ProjectNeeded(*params);
    pathItem->SetState(cpts_Successful, QString());
    return project;
}

void TKClass_ProjectList::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_ProjectParams>());
}

TKClass_ProjectParams* TKClass_ProjectList::FindProjectParams(const QString& PrjID) const
{
    return FindProjectParamsByID(*this, PrjID);
}

TKClass_ProjectParams* TKClass_ProjectList::FindProjectParams(const QString& DatabaseName,
                                                              const QString& ProjectID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_ProjectParams* params = ProjectParams(i);
        if (params && params->PrjDatabaseName().compare(DatabaseName, Qt::CaseInsensitive) == 0 &&
            params->PrjID().compare(ProjectID, Qt::CaseInsensitive) == 0)
            return params;
    }
    return nullptr;
}

void TKClass_ProjectList::CheckAddProjectParams(const TKClass_ProjectParams& ProjectParams)
{
    if (!FindProjectParams(ProjectParams.PrjDatabaseName(), ProjectParams.PrjID()))
        AddClassCopyToCollection(&ProjectParams);
}

void TKClass_ProjectList::GetGenDataFieldNames(TStringList& List, TFieldListFormat ListFormat) const
{
    struct UpdateGuard {
        TStringList& Target;
        ~UpdateGuard() { Target.EndUpdate(); }
    };
    List.BeginUpdate();
    UpdateGuard guard{List};
    List.Clear();
    TStringList names;
    names.SetSorted(true);
    names.SetDuplicates(TStringList::dupIgnore);
    TKClass_Databases* databases = GetDatabases();
    IKolvexProjectObjects* projects = KolvexProjectObjects();
    for (qsizetype i = 0; databases && projects && i < Count(); ++i) {
        const TKClass_ProjectParams* params = ProjectParams(i);
        if (!params)
            continue;
        TK_Kolvex* project = databases->FindProject(params->PrjDatabaseName(), params->PrjID());
        TPJO_Database* database = project ? projects->DatabaseOf(*project) : nullptr;
        if (!database || !database->IsOpen())
            continue;
        // The general-data tables of every object type of the project's database.
        const IKolvexObjectTypeDefinitions& definitions = database->DatabaseOTD();
        const TKClass_TableStructures* structures = definitions.GetTableStructures();
        for (qsizetype t = 0; structures && t < definitions.ObjectTypeCount(); ++t) {
            for (const QString& table : definitions.ObjectTypeEntry(t).TableNames) {
                const TKClass_TableStructure* structure = structures->TableStructureByDescriptor(table);
                if (structure && structure->Description()->Tab_Type() == 1)
                    structure->FieldDefs()->GetFieldNames(names, ListFormat, 0);
            }
        }
    }
    List.AddStrings(names);
}

void TKClass_ProjectList::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_ProjectParams>();
}
