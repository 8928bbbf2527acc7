#include "db/project/TK_ProjectParams.h"

#include "core/model/TK_Property.h"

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

void TKClass_ProjectList::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_ProjectParams>();
}
