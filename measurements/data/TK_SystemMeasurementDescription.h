#pragma once

#include "config/KolvexConfigServices.h"
#include "config/TK_ObjectTypeInstall.h"

#include <QtCore/QString>

class TKClass_MeasurementDescription;
class TKClass_MesValueExtensions;
class TKStartupSteps;

// The one system measurement description of the run and the services that answer from it: the
// description installed behind KolvexSystemMeasurementDescription, the installer's access to it
// and to package descriptions, and the dictionary usage of its data types.
class TKSystemMeasurementDescription final : public IKolvexPackageMeasurementDescriptions,
                                             public IKolvexMeasurementDictionaryUsage {
public:
    // The run's instance.
    static TKSystemMeasurementDescription& Instance();

    // IKolvexPackageMeasurementDescriptions
    TK_Kolvex* GlobalMeasurementDescription() override;
    TK_Kolvex* CreateMeasurementDescription() override;
    void UpdateFromPackage(const QString& sourceFolder, const IKolvexObjectTypeDefinitions& packageDefinitions,
                           TK_Kolvex* destination, TK_Kolvex* dictionaryRegistration,
                           const QString& destinationFolder) override;

    // IKolvexMeasurementDictionaryUsage: the names of the data types (any level) of the system
    // description whose parameters name the dictionary (ignoring case).
    void ListOfDatTypesUseDictionary(const QString& dictionary, QStringList& dataTypes) const override;

private:
    TKSystemMeasurementDescription() = default;
};

// Installs and uninstalls the services of the system description.
void InstallMeasurementsDataServices();
void UninstallMeasurementsDataServices();

// The system-file step of the description: a new description (mesdest_System) loaded from the
// folder, its parameter groups repaired and the register kinds of its measuring-point types set
// from the system object types, then installed. A failure frees it and raises.
void LoadSystemMeasurementDescription(const QString& Folder);
// The global reference is cleared before the description is freed.
void FreeSystemMeasurementDescription();

// The value extensions of the system library folder (Initialize), installed; a failure frees
// them and raises.
void LoadMesValueExtensions(const QString& Folder);
void FreeMesValueExtensions();
// The installed extensions; when there are none, new empty ones for the system library folder
// are installed first.
TKClass_MesValueExtensions& InitMesValueExtensions();

// The built-in unit list, installed, and its release.
void CreateMesUnits();
void FreeMesUnits();

// The start-up steps of the library: the services, the unit list at kros_MeasurementUnits and
// the system files ksfs_MeasurementDescription and ksfs_MesValueExtensions.
void RegisterMeasurementsDataStartupSteps(TKStartupSteps& Steps);
