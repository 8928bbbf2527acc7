/*
 * Brings the project database's parts into the program's start-up and shut-down.
 * RegisterProjectDatabaseStartupSteps only hands over functions; the work is done when the steps
 * run them, the model classes under kstp_Classes and the services under kstp_Services. The
 * application object lives in a static owner in this unit, while other code reaches it through the
 * pointer given to SetKolvexApplicationRoot, so the two have to be set and cleared together.
 */
#include "db/project/ProjectDatabaseClasses.h"

#include "config/KolvexDataseqCalculations.h"
#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexApplication.h"
#include "core/model/TK_KolvexObjectPathRights.h"
#include "db/project/PJ_Services.h"
#include "db/project/TK_DOSVGeothermic.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_PathItemOptionsDatabase.h"
#include "db/project/TK_SystemConfiguration.h"
#include "db/project/TK_ProjectParams.h"
#include "measurements/TK_DataSeqImportFilter.h"
#include "measurements/TK_DataseqCalculation.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDir>

const QList<TK_KolvexClass>& ProjectDatabaseModelClasses()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<TK_KolvexClass> classes = {
        TK_KolvexClass::Of<TKClass_ProjectParams>(),
        TK_KolvexClass::Of<TKClass_ProjectList>(),
        TK_KolvexClass::Of<TKClass_DatabaseProjects>(),
        TK_KolvexClass::Of<TKClass_SystemConfiguration>(),
        TK_KolvexClass::Of<TKClass_Database>(),
        TK_KolvexClass::Of<TKClass_Databases>(),
        TK_KolvexClass::Of<TKClass_PathItemOptionsDatabase>(),
        TK_KolvexClass::Of<TKClass_DOSVGeothermic>(),
    };
    return classes;
}

void RegisterProjectDatabaseClasses()
{
    // These three are registered without a test here, whereas RegisterDOSVGeothermicClass looks
    // first whether its id is taken.
    RegisterModelClass<TKClass_ProjectParams>(ProjectParamsClassID);
    RegisterModelClass<TKClass_ProjectList>(ProjectListClassID);
    RegisterModelClass<TKClass_DatabaseProjects>(DatabaseProjectsClassID);
    RegisterDatabaseListClasses();
    RegisterKQResultClasses();
    RegisterDOSVGeothermicClass();
}

namespace ProjectDatabaseClasses_impl {

// The application root of the run, owned from CreateApplicationObjects to FreeApplicationObjects.
TKOwned<TKClass_KolvexApplication>& applicationRoot()
{
    // A static inside the function is constructed at first use, which avoids depending on the
    // initialization order of other source files.
    static TKOwned<TKClass_KolvexApplication> root;
    return root;
}

} // namespace ProjectDatabaseClasses_impl

void RegisterProjectDatabaseStartupSteps(TKStartupSteps& Steps)
{
    using ProjectDatabaseClasses_impl::applicationRoot;
    // Registered without a function to undo it, unlike the service steps.
    Steps.Register(kstp_Classes, QStringLiteral("project database classes"), &RegisterProjectDatabaseClasses);
    Steps.Register(kstp_Services, QStringLiteral("object path rights"), &InstallDatabaseObjectPathRights,
                   &FreeObjectPathRights);
    // The slot takes three functions: one that reads the definitions from a folder, one that frees
    // them and one that supplies the defaults.
    Steps.SetSystemFileSlot(ksfs_DataSeqImportFilters,
                            {[](const QString& Folder) {
                                 LoadDataSeqImportFiltersDefs(EFO_FindPathNoCase(
                                     QDir(Folder).filePath(DataSeqImportFiltersFileName.toString())));
                             },
                             &FreeDataSeqImportFiltersDefs, &DefaultDataSeqImportFiltersDefs});
    // The configuration's data-sequence calculations are the measurement model's.
    Steps.Register(kstp_Services, QStringLiteral("data-sequence calculations"),
                   [] { SetKolvexDataseqCalculationsFactory(&CreateDataseqCalculationsConfig); },
                   [] { SetKolvexDataseqCalculationsFactory({}); });
    Steps.SetRootObjectSlot(kros_ApplicationObject, {[] {
        // The owner is filled first, so the pointer published next refers to a complete object.
        applicationRoot() = TK_Kolvex::CreateRoot<TKClass_KolvexApplication>();
        SetKolvexApplicationRoot(applicationRoot().get());
    }, [] {
        // The reverse order of the creation: the published pointer is withdrawn before the object
        // is destroyed, so code that runs during the destruction cannot reach it that way.
        SetKolvexApplicationRoot(nullptr);
        applicationRoot().reset();
    }});
}
