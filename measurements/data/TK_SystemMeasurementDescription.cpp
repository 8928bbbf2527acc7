/*
 * Owns the measurement description, value extensions and unit list of the run and keeps the global
 * accessors pointing at them. Each load or create function first frees its predecessor, builds a
 * new object, stores it in the shared holder and then installs the raw pointer; each free function
 * withdraws that pointer before it destroys the object. The singleton service answers from the
 * installed description and merges package descriptions into a destination on disk. The
 * registration at the end hands these function pairs to the start-up steps.
 */
#include "measurements/data/TK_SystemMeasurementDescription.h"
#include "measurements/data/TK_MacroParser.h"
#include "measurements/data/TK_VapuICP.h"
#include "measurements/data/TK_KMesImport.h"
#include "measurements/data/TK_KMesImportDataSource.h"
#include "measurements/data/TK_KMesImportMesPointLink.h"
#include "measurements/data/TK_KMesImportOptions.h"
#include "measurements/data/TK_KMesImportParameterLink.h"
#include "measurements/data/TK_KMesImportRecordInfo.h"
#include "measurements/data/TK_MesImport.h"
#include "measurements/data/TK_MesdataData.h"

#include "config/KolvexStartupSteps.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MesUnits.h"
#include "measurements/TK_MesValueExtensions.h"
#include "measurements/data/TK_MeasurementDescriptionUpdate.h"
#include "tables/TK_FieldDef.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <memory>

namespace TK_SystemMeasurementDescription_impl {
namespace {

// The objects of the run. The global accessors of the measurement model point at them.
struct TMeasurementsData {
    // The owning side. The accessors only get raw pointers from get(), so an object must be
    // withdrawn there before its owner here is reset.
    TKOwned<TKClass_MeasurementDescription> Description;
    TKOwned<TKClass_MesValueExtensions> Extensions;
    TKOwned<TKClass_MesUnits> Units;
};

TMeasurementsData& data()
{
    // Created on the first call and shared by every function below, so the order in which static
    // objects of different files are set up does not matter.
    static TMeasurementsData objects;
    return objects;
}

QString systemLibraryFolder()
{
    // Falls back to an empty string when there is no program configuration or it has no system
    // part, so callers need no null checks of their own.
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    return system ? system->SyslibFolder() : QString();
}

} // namespace
} // namespace TK_SystemMeasurementDescription_impl

TKSystemMeasurementDescription& TKSystemMeasurementDescription::Instance()
{
    static TKSystemMeasurementDescription instance;
    return instance;
}

TK_Kolvex* TKSystemMeasurementDescription::GlobalMeasurementDescription()
{
    // Reads the accessor on each call instead of keeping a pointer, so a reloaded description is
    // seen at once and null comes back after it was freed.
    return KolvexSystemMeasurementDescription();
}

TK_Kolvex* TKSystemMeasurementDescription::CreateMeasurementDescription()
{
    // The owner guards the object until release(); from then on the caller owns the raw pointer
    // and has to free it.
    TKOwned<TKClass_MeasurementDescription> description = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    description->DescriptionType = mesdest_System;
    return description.release();
}

void TKSystemMeasurementDescription::UpdateFromPackage(const QString& sourceFolder,
                                                       const IKolvexObjectTypeDefinitions& packageDefinitions,
                                                       TK_Kolvex* destination, TK_Kolvex* dictionaryRegistration,
                                                       const QString& destinationFolder)
{
    // A null destination or one of another class ends the update before any file is read or
    // written.
    auto* target = ObjectAs<TKClass_MeasurementDescription>(destination);
    if (!target)
        return;
    // A package without a measurement description changes nothing.
    if (!QFileInfo(QDir(sourceFolder).filePath(MeasurementDescriptionFileName.toString())).isFile())
        return;
    // The package is loaded into a temporary root of its own, which is freed on return, so only
    // the update call below changes the target.
    TKOwned<TKClass_MeasurementDescription> package = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    package->DescriptionType = mesdest_System;
    package->DESCRIPTION_LoadFromFolder(sourceFolder);
    // Must come before the update, which takes over what is left in the package description after
    // this reduction.
    DESCRIPTION_ReduceToObjectTypes(*package, packageDefinitions);

    // Stays null when the caller gives no registration; that null is passed on to the update and
    // also blocks the saving further down.
    auto* registration = ObjectAs<TKClass_DictionaryRegistration>(dictionaryRegistration);
    TKOwned<TKClass_DictionaryRegistration> packageRegistration;
    const QString packageRegistrationFile = QDir(sourceFolder).filePath(TKClass_DictionaryRegistration::FileName());
    // The package's registration is read only if there is a registration to merge it into and the
    // package brings the file. Otherwise the update receives a null pointer for it.
    if (registration && QFileInfo(packageRegistrationFile).isFile()) {
        packageRegistration = TK_Kolvex::CreateRoot<TKClass_DictionaryRegistration>();
        packageRegistration->LoadKolvexClassFromFile(packageRegistrationFile, true);
    }
    // Without a registration the dictionaries are neither copied nor registered.
    const QStringList dictionaries = DESCRIPTION_SYSTEM_Update(*target, *package, packageRegistration.get(),
                                                               destinationFolder, sourceFolder, registration);
    // Written only when the update reports at least one dictionary, so an update without
    // dictionaries leaves the registration file untouched.
    if (registration && !dictionaries.isEmpty())
        registration->SaveRegistrationToFolder(registration, destinationFolder);
    // Only the running description takes its register types from the program's own object types,
    // as in LoadSystemMeasurementDescription. Any other destination is left without this step.
    if (target == KolvexSystemMeasurementDescription())
        target->GetInvTypes()->SetRegTypes(ObjectTypeDefinitions());
    // Saved last, so that the files hold the merged state.
    target->DESCRIPTION_SaveToFolder(destinationFolder);
}

void TKSystemMeasurementDescription::ListOfDatTypesUseDictionary(const QString& dictionary,
                                                                 QStringList& dataTypes) const
{
    const TKClass_MeasurementDescription* description = KolvexSystemMeasurementDescription();
    if (!description)
        return;
    // Appends to the caller's list without clearing it. A name already in the list is not added
    // again, whether it came from the caller or from another type of the same name.
    for (const TKClass_MeasurementDataType* type : description->AllDataTypes()) {
        for (const TKClass_FieldDef* param : type->Parameters()) {
            QString used;
            if (param->DICT_GetDictDesc(used) && used.compare(dictionary, Qt::CaseInsensitive) == 0) {
                if (!dataTypes.contains(type->Name()))
                    dataTypes.append(type->Name());
                // One matching parameter is enough: a type with three parameters on the same
                // dictionary is listed once and its remaining parameters are not looked at.
                break;
            }
        }
    }
}

void InstallMeasurementsDataServices()
{
    InstallKolvexPackageMeasurementDescriptions(&TKSystemMeasurementDescription::Instance());
    InstallKolvexMeasurementDictionaryUsage(&TKSystemMeasurementDescription::Instance());
}

void UninstallMeasurementsDataServices()
{
    // Each service is withdrawn only if it is still this instance, so one that was installed by
    // others in the meantime stays in place.
    if (KolvexPackageMeasurementDescriptions() == &TKSystemMeasurementDescription::Instance())
        InstallKolvexPackageMeasurementDescriptions(nullptr);
    if (KolvexMeasurementDictionaryUsage() == &TKSystemMeasurementDescription::Instance())
        InstallKolvexMeasurementDictionaryUsage(nullptr);
}

void LoadSystemMeasurementDescription(const QString& Folder)
{
    using namespace TK_SystemMeasurementDescription_impl;
    // The old description goes first. If loading then raises, the local owner frees the
    // half-loaded object and the holder stays empty, so no outdated or partial description remains
    // installed from here.
    FreeSystemMeasurementDescription();
    TKOwned<TKClass_MeasurementDescription> description = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    description->DescriptionType = mesdest_System;
    description->DESCRIPTION_LoadFromFolder(Folder);
    description->DESCRIPTION_COMPLEX_RepairFieldGroups();
    description->GetInvTypes()->SetRegTypes(ObjectTypeDefinitions());
    // Ownership moves to the holder before the pointer is installed, because the local variable is
    // null after the move and gone at the end of the function.
    data().Description = std::move(description);
    InstallKolvexSystemMeasurementDescription(data().Description.get());
}

void FreeSystemMeasurementDescription()
{
    using namespace TK_SystemMeasurementDescription_impl;
    // A description installed by someone else does not match and keeps its place; only the object
    // held here is withdrawn. With nothing held and nothing installed, both sides are null and
    // installing null changes nothing.
    if (KolvexSystemMeasurementDescription() == data().Description.get())
        InstallKolvexSystemMeasurementDescription(nullptr);
    data().Description.reset();
}

void LoadMesValueExtensions(const QString& Folder)
{
    using namespace TK_SystemMeasurementDescription_impl;
    // Follows the same order as the description: free, build locally, move, install. An error in
    // Initialize therefore leaves no extensions held here.
    FreeMesValueExtensions();
    TKOwned<TKClass_MesValueExtensions> extensions = TK_Kolvex::CreateRoot<TKClass_MesValueExtensions>();
    extensions->Initialize(Folder);
    data().Extensions = std::move(extensions);
    InstallKolvexMesValueExtensions(data().Extensions.get());
}

void FreeMesValueExtensions()
{
    using namespace TK_SystemMeasurementDescription_impl;
    // The accessor is cleared while the object still exists, so it is not left pointing at freed
    // memory.
    if (KolvexMesValueExtensions() == data().Extensions.get())
        InstallKolvexMesValueExtensions(nullptr);
    data().Extensions.reset();
}

TKClass_MesValueExtensions& InitMesValueExtensions()
{
    using namespace TK_SystemMeasurementDescription_impl;
    // Whatever is installed wins, even if it is not the object held here, so repeated calls return
    // the same extensions.
    if (TKClass_MesValueExtensions* installed = KolvexMesValueExtensions())
        return *installed;
    data().Extensions = TK_Kolvex::CreateRoot<TKClass_MesValueExtensions>();
    // Only the folder name is set; Initialize is not called, so no extensions are read here.
    data().Extensions->FolderName = systemLibraryFolder();
    InstallKolvexMesValueExtensions(data().Extensions.get());
    return *data().Extensions;
}

void CreateMesUnits()
{
    using namespace TK_SystemMeasurementDescription_impl;
    FreeMesUnits();
    data().Units = TK_Kolvex::CreateRoot<TKClass_MesUnits>();
    // The units are filled in before the list is installed, so the accessor does not hand out an
    // empty list.
    data().Units->InitStandardUnits();
    InstallKolvexMesUnits(data().Units.get());
}

void FreeMesUnits()
{
    using namespace TK_SystemMeasurementDescription_impl;
    if (KolvexMesUnits() == data().Units.get())
        InstallKolvexMesUnits(nullptr);
    data().Units.reset();
}

void RegisterMeasurementsDataStartupSteps(TKStartupSteps& Steps)
{
    // The functions are passed as pointers and not called here. Where a second function is given,
    // it is the counterpart that undoes the first.
    Steps.Register(kstp_Classes, QStringLiteral("loaded measurement classes"), &RegisterMesdataClasses);
    Steps.Register(kstp_Services, QStringLiteral("measurement description services"), &InstallMeasurementsDataServices,
                   &UninstallMeasurementsDataServices);
    Steps.Register(kstp_Services, QStringLiteral("measurement loader"), &InstallMesdataLoader, &UninstallMesdataLoader);
    Steps.Register(kstp_Classes, QStringLiteral("macro parser class"), &RegisterMacroParserClasses);
    Steps.Register(kstp_Classes, QStringLiteral("ICP result file classes"), &RegisterVapuICPClasses);
    Steps.Register(kstp_Classes, QStringLiteral("measurement import source classes"),
                   &RegisterKMesImportDataSourceClasses);
    Steps.Register(kstp_Classes, QStringLiteral("measurement import option classes"), &RegisterKMesImportOptionsClasses);
    // A lambda without captures joins the four registrations into one step, which keeps them
    // together and in this order.
    Steps.Register(kstp_Classes, QStringLiteral("measurement import definition classes"), [] {
        RegisterKMesImportMesPointLinkClasses();
        RegisterKMesImportParameterLinkClasses();
        RegisterKMesImportClasses();
        RegisterKMesImportRecordInfoClasses();
    });
    Steps.Register(kstp_Classes, QStringLiteral("older measurement import definition classes"),
                   &RegisterMesImportClasses);
    Steps.Register(kstp_Services, QStringLiteral("record formulas of the macro parser"),
                   &InstallMacroParserRecordFormulas, &UninstallMacroParserRecordFormulas);
    // The slots take a pair of loading and freeing functions; each pair must work on the same
    // holder member, or the free function would miss the object that was created.
    Steps.SetRootObjectSlot(kros_MeasurementUnits, {&CreateMesUnits, &FreeMesUnits});
    // The value extensions' slot lets the loading go on after a failure (LoadSystemFiles frees them).
    Steps.SetSystemFileSlot(ksfs_MeasurementDescription,
                            {&LoadSystemMeasurementDescription, &FreeSystemMeasurementDescription});
    Steps.SetSystemFileSlot(ksfs_MesValueExtensions, {&LoadMesValueExtensions, &FreeMesValueExtensions});
}
