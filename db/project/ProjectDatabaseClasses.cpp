#include "db/project/ProjectDatabaseClasses.h"

#include "core/model/TK_ClassRegistry.h"
#include "db/project/PJ_Services.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_KQQuery.h"
#include "db/project/TK_PathItemOptionsDatabase.h"
#include "db/project/TK_SystemConfiguration.h"
#include "db/project/TK_ProjectParams.h"

const QList<TK_KolvexClass>& ProjectDatabaseModelClasses()
{
    static const QList<TK_KolvexClass> classes = {
        TK_KolvexClass::Of<TKClass_ProjectParams>(),
        TK_KolvexClass::Of<TKClass_ProjectList>(),
        TK_KolvexClass::Of<TKClass_DatabaseProjects>(),
        TK_KolvexClass::Of<TKClass_KQQuery>(),
        TK_KolvexClass::Of<TKClass_SystemConfiguration>(),
        TK_KolvexClass::Of<TKClass_Database>(),
        TK_KolvexClass::Of<TKClass_Databases>(),
        TK_KolvexClass::Of<TKClass_PathItemOptionsDatabase>(),
    };
    return classes;
}

void RegisterProjectDatabaseClasses()
{
    RegisterModelClass<TKClass_ProjectParams>(ProjectParamsClassID);
    RegisterModelClass<TKClass_ProjectList>(ProjectListClassID);
    RegisterModelClass<TKClass_DatabaseProjects>(DatabaseProjectsClassID);
    RegisterDatabaseListClasses();
    if (!GetKolvexClass(KQQueryClassID))
        RegisterModelClass<TKClass_KQQuery>(KQQueryClassID);
}
