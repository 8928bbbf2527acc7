#pragma once

#include "config/KolvexConfigServices.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

class TK_Kolvex;
class TKClass_ObjectTypeDefinitions;

// Object types come into an installation as package folders: an LTPDEF.SYS that defines them,
// MSKREG.SYS with the input masks and their files, DICREG.SYS with the dictionaries and their
// files, the sign and symbol libraries, the measurement description and a few optional files.
// These operations install such a package into a configuration folder and its registries,
// export installed types as a package, and download and install types from the maker's server.

// One object type found in a package folder.
struct TObjectTypeEntry {
    QString SourceDir;   // the folder of the LTPDEF.SYS that defines it, with a trailing "/"
    QString LTPDesc;     // descriptor
    QString LTPName;     // name
    bool Checked = false;
};

// The entries of a listing (owning).
class TObjectTypeEntries {
public:
    qsizetype Count() const { return FItems.size(); }
    TObjectTypeEntry* Entry(qsizetype index) const { return FItems.at(index).get(); }
    TObjectTypeEntry* Add(const TObjectTypeEntry& entry);
    void Clear() { FItems.clear(); }
    // The first entry whose descriptor equals the text ignoring case; none when there is none.
    TObjectTypeEntry* FindEntry(const QString& descriptor) const;

private:
    QList<std::shared_ptr<TObjectTypeEntry>> FItems;
};

// ---- Measurement descriptions of packages ----

// What the installer asks of the measurement data model: the system's description, fresh
// ones for exports, and the update of a description from a package's. The measurement layer
// implements it and installs it; without one the measurement description of a package is
// neither read nor written.
class IKolvexPackageMeasurementDescriptions {
public:
    // The system's description (not owned); none before it is loaded.
    virtual TK_Kolvex* GlobalMeasurementDescription() = 0;
    // A new, empty description; the caller frees it through Free().
    virtual TK_Kolvex* CreateMeasurementDescription() = 0;
    // Loads the package's description from the source folder, drops the data types that the
    // package's object types do not use, updates the destination description from it (data
    // types updated or added, their dictionaries copied into the destination registration and
    // folder) and saves the destination description into the destination folder. Raises on
    // failure.
    virtual void UpdateFromPackage(const QString& sourceFolder, const IKolvexObjectTypeDefinitions& packageDefinitions,
                                   TK_Kolvex* destination, TK_Kolvex* dictionaryRegistration,
                                   const QString& destinationFolder) = 0;

protected:
    ~IKolvexPackageMeasurementDescriptions() = default;
};

// Installs the service (none uninstalls; not owned) and returns the previous one.
IKolvexPackageMeasurementDescriptions* InstallKolvexPackageMeasurementDescriptions(
    IKolvexPackageMeasurementDescriptions* service);
IKolvexPackageMeasurementDescriptions* KolvexPackageMeasurementDescriptions();

// ---- The installed-type hook ----

// Called after types were installed into the system (the user interface refreshes the system
// tree: main-window command 70). Returns the previous hook.
using TKolvexObjectTypesInstalledHook = std::function<void()>;
TKolvexObjectTypesInstalledHook SetObjectTypesInstalledHook(TKolvexObjectTypesInstalledHook hook);
void NotifyObjectTypesInstalled();

// ---- The maker's download server ----

// The base address for object types, with a trailing "/"; its default is an HTTPS address,
// an explicit setting (also http://) is taken as it is. Kept under "UserSettings\Download",
// value "ObjectTypeServer".
QString ObjectTypeServerBaseUrl();
void SetObjectTypeServerBaseUrl(const QString& url);
// The base address of the maker's further downloads (the document import's formats), with a
// trailing "/"; kept beside the object-type server as value "DownloadServer", its default the
// same HTTPS address, an explicit setting taken as it is.
QString MakerDownloadServerBaseUrl();
void SetMakerDownloadServerBaseUrl(const QString& url);
// Base + "ObjectTypes/8/ObjectTypesAll.zip".
QString ObjectTypeCatalogueUrl();
// Base + "ObjectTypes/8/" + the percent-encoded group + ".zip"; raises 1631 for a group that
// is empty or holds "/", "\" or "..".
QString ObjectTypePackageUrl(const QString& group);

// ---- Operations ----

// Installs one object type from the package folder into the destination folder and the given
// registries and definitions; with exportMode nothing global is reloaded and no layouts, query
// definitions or layout-folder files are copied. The descriptor must be a plain name.
void InstallObjectTypePackage(const QString& sourceFolder, const QString& destinationFolder, const QString& descriptor,
                              bool withLayouts, TK_Kolvex* measurementDescription,
                              IKolvexInputMaskRegistration* maskRegistration, TK_Kolvex* dictionaryRegistration,
                              TKClass_ObjectTypeDefinitions* definitions, bool exportMode);

// Exports the installed types as one package folder and packs it into the ZIP file; a
// non-empty password encrypts every entry with AES-256. The password is not kept.
void ExportObjectTypes(const QStringList& descriptors, const QString& packageFolder, const QString& zipFileName,
                       const QString& password);

// The result of a download install: the types installed and those that failed with their
// error texts, in request order.
struct TObjectTypeInstallResult {
    QStringList Installed;
    QStringList Failed;
    QStringList Errors;   // one per failed type
};

// Downloads the catalogue and the packages of the listed types and installs them into the
// system configuration; true when at least one was installed (the installed hook runs then).
// Raises 4610/2909 for a type missing in the catalogue and the transfer errors.
bool InstallObjectTypesFromWeb(const QStringList& descriptors, TObjectTypeInstallResult* result = nullptr);
