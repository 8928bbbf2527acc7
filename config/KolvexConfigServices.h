#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

class TK_Kolvex;

class TKClass_TableStructures;
class TKDODatabase;

// What the layers above the configuration ask of the object types and of the user rights. The
// object types implement these interfaces with their model classes (the definitions, class id
// 951, and the rights, 422) and install their factories and the global definitions; until then
// plain in-memory lists stand in: they hold object types, table structures and rights and
// answer the operations below as documented, and the operations that need the object types'
// own data (prototype checks, variables, dictionaries) do nothing.

// Frees an object of these interfaces through its own Release (a model class frees itself
// through Free()).
struct TKolvexReleaseDeleter {
    template <class T>
    void operator()(T* object) const
    {
        if (object)
            object->Release();
    }
};

// ---- User rights ----

// One right: the first seven columns of a row of a project database's rights table, in order.
struct TKolvexUserRight {
    qint32 Number1 = 0;     // property 1
    QString Text2;          // property 2
    qint32 RightType = 0;   // property 3
    qint32 Number4 = 0;     // property 4
    QString Value;          // property 5
    QString Text6;          // property 6
    QString Selector;       // property 7
};

// The rights of the current user in one project database, in the order they were read.
class IKolvexUserRights {
public:
    virtual void Clear() = 0;
    virtual qsizetype Count() const = 0;
    virtual TKolvexUserRight Right(qsizetype index) const = 0;
    virtual void AppendRight(const TKolvexUserRight& right) = 0;
    virtual void Release() { delete this; }

protected:
    virtual ~IKolvexUserRights() = default;
};

using TKolvexUserRightsPtr = std::unique_ptr<IKolvexUserRights, TKolvexReleaseDeleter>;
using TKolvexUserRightsFactory = std::function<TKolvexUserRightsPtr()>;
// Replaces the factory (an empty one restores the built-in list) and returns the previous one.
TKolvexUserRightsFactory SetKolvexUserRightsFactory(TKolvexUserRightsFactory factory);
// A new, empty rights list.
TKolvexUserRightsPtr CreateKolvexUserRights();

// ---- Object type definitions ----

// One object type: descriptor (property 1), name (2), flag word (3) and the descriptors of its
// tables in display order (4).
struct TKolvexObjectTypeEntry {
    QString Descriptor;
    QString Name;
    quint32 Options = 0;
    QStringList TableNames;
};

class IKolvexObjectTypeDefinitions;
using TKolvexObjectTypeDefinitionsPtr = std::unique_ptr<IKolvexObjectTypeDefinitions, TKolvexReleaseDeleter>;

// A set of object types with the table structures of all of them (each structure held once):
// the system's object types, and the copy a project database keeps. Descriptors are compared
// ignoring case.
class IKolvexObjectTypeDefinitions {
public:
    // --- The object types (child 1) and the table structures (child 2).
    virtual qsizetype ObjectTypeCount() const = 0;
    virtual TKolvexObjectTypeEntry ObjectTypeEntry(qsizetype index) const = 0;
    // The position of the type; -1 when it is unknown.
    virtual qsizetype ObjectTypeIndex(const QString& descriptor) const = 0;
    // Appends a new object type with these properties.
    virtual void AppendObjectType(const TKolvexObjectTypeEntry& entry) = 0;
    virtual TKClass_TableStructures* GetTableStructures() const = 0;
    // A new set with copies of every type and structure (run-time marks included).
    virtual TKolvexObjectTypeDefinitionsPtr CreateCopy() const = 0;
    virtual void Release() { delete this; }

    bool HasObjectType(const QString& descriptor) const { return ObjectTypeIndex(descriptor) >= 0; }

    // --- Operations over the types and structures.
    // True when every table the type lists exists and was checked against the database; false
    // for an unknown type or a missing table.
    virtual bool ObjectTypeStructuresPhysicalChecked(const QString& descriptor) const;
    // Every structure gets the project id field PRJ_ID in front; in tables of type 1 and 3 the
    // field behind it loses its unique index. RemoveFieldPrjID takes the field out of every
    // structure again and gives the first field of tables of type 1 and 3 the unique index.
    virtual void AddFieldPrjID();
    virtual void RemoveFieldPrjID();
    // Nothing when the type exists or the source lacks it. Otherwise a copy of the source's
    // type, and for each of its tables that the source has: an existing structure of that
    // descriptor stays (updateStructures false) or is replaced; a missing one is copied. Then
    // CheckObjectTypeStructures.
    virtual void AddObjectType(const IKolvexObjectTypeDefinitions& source, const QString& descriptor,
                               bool updateStructures);
    // Rights of type 1 whose selector equals the selector (ignoring case) and whose value is a
    // table descriptor, "=" and an integer set the read-only, hidden, no-delete and no-insert
    // bits (4 to 7) of that table's description as the integer has them; other bits stay.
    virtual void SetUserRightTableOptions(const IKolvexUserRights& rights, const QString& selector);

    // --- Operations on the object types' own data, which the stand-in lists do not hold.
    // Compares each structure with the prototype of its table type.
    virtual void CheckObjectTypeStructures() {}
    // Upgrades the structures of older definitions.
    virtual void CheckStructureUpdate() {}
    // Each type the source also has takes over the source type's variables.
    virtual void AssignAllObjectTypeVars(const IKolvexObjectTypeDefinitions& source) { Q_UNUSED(source); }
    // Loads the dictionaries and libraries the type needs for the database.
    virtual void LoadObjectTypeDictionaries(TKDODatabase* database, const QString& objectType, bool checkInstalled)
    {
        Q_UNUSED(database);
        Q_UNUSED(objectType);
        Q_UNUSED(checkInstalled);
    }

protected:
    virtual ~IKolvexObjectTypeDefinitions() = default;
    // For each of the tables that the source has: an existing structure of that descriptor stays
    // (updateStructures false) or is replaced; a missing one is copied. Then
    // CheckObjectTypeStructures. The second half of AddObjectType.
    void CopyObjectTypeTables(const IKolvexObjectTypeDefinitions& source, const QStringList& tables,
                              bool updateStructures);
};

// The project id fields of a definitions set for the lifetime of the guard (AddFieldPrjID when
// active), taken out again on every path (RemoveFieldPrjID).
class TKolvexPrjIDFieldsGuard {
public:
    TKolvexPrjIDFieldsGuard(IKolvexObjectTypeDefinitions& definitions, bool active = true)
        : FDefinitions(definitions)
        , FActive(active)
    {
        if (FActive)
            FDefinitions.AddFieldPrjID();
    }
    ~TKolvexPrjIDFieldsGuard()
    {
        if (FActive)
            FDefinitions.RemoveFieldPrjID();
    }
    TKolvexPrjIDFieldsGuard(const TKolvexPrjIDFieldsGuard&) = delete;
    TKolvexPrjIDFieldsGuard& operator=(const TKolvexPrjIDFieldsGuard&) = delete;

private:
    IKolvexObjectTypeDefinitions& FDefinitions;
    bool FActive;
};

using TKolvexObjectTypeDefinitionsFactory = std::function<TKolvexObjectTypeDefinitionsPtr()>;
// Replaces the factory (an empty one restores the built-in list) and returns the previous one.
TKolvexObjectTypeDefinitionsFactory SetKolvexObjectTypeDefinitionsFactory(TKolvexObjectTypeDefinitionsFactory factory);
// A new, empty definitions set.
TKolvexObjectTypeDefinitionsPtr CreateKolvexObjectTypeDefinitions();

// The system's object type definitions (not owned), none before they are loaded; Install
// returns the previous ones.
IKolvexObjectTypeDefinitions* KolvexObjectTypeDefinitions();
IKolvexObjectTypeDefinitions* InstallKolvexObjectTypeDefinitions(IKolvexObjectTypeDefinitions* definitions);

// Asked when a type is missing from the system's definitions: may offer to install it and
// answers whether it is installed now. The definitions passed only name the type.
using TKolvexObjectTypeInstaller =
    std::function<bool(const QString& descriptor, const IKolvexObjectTypeDefinitions* definitions)>;
TKolvexObjectTypeInstaller SetKolvexObjectTypeInstaller(TKolvexObjectTypeInstaller installer);
// True when the system's definitions have the type; otherwise the installer's answer, false
// without one (as in a start without dialogs).
bool ObjectTypeNeeded(const QString& descriptor, const IKolvexObjectTypeDefinitions* definitions);

// ---- Input-mask registration ----

class TKClass_InputMaskRegistrationItems;

// The registry of the installed input masks (MSKREG.SYS) and, per table and object type, of the
// masks that edit it. The project layer implements it with its model class and installs the
// service below; until then there is no registration.
class IKolvexInputMaskRegistration {
public:
    // The registration items (child 1); none when the registration has none.
    virtual TKClass_InputMaskRegistrationItems* GetRegistrationItems() const = 0;
    // Appends the descriptors of the masks usable for the object type (its own list and those
    // of its tables); nothing here.
    virtual void GetObjectTypeMaskList(const QString& objectType, QStringList& masks) const
    {
        Q_UNUSED(objectType);
        Q_UNUSED(masks);
    }
    // The mask lists: the descriptor (an object type or a table) of each, and its masks.
    virtual qsizetype MaskListCount() const { return 0; }
    virtual QString MaskListDescriptor(qsizetype index) const
    {
        Q_UNUSED(index);
        return QString();
    }
    virtual QStringList MaskListMasks(qsizetype index) const
    {
        Q_UNUSED(index);
        return {};
    }
    virtual void RemoveMaskList(const QString& descriptor) { Q_UNUSED(descriptor); }
    // The mask list of the descriptor (an object type or a table; ignoring case) holds the mask
    // (ignoring case); here through MaskListDescriptor and MaskListMasks.
    virtual bool InputMaskListHasItem(const QString& descriptor, const QString& mask) const;
    // Adds the mask to the mask list of the descriptor (making that list when there is none) /
    // removes it from there; nothing here.
    virtual void AddToMaskLists(const QString& descriptor, const QString& mask)
    {
        Q_UNUSED(descriptor);
        Q_UNUSED(mask);
    }
    virtual void DeleteFromMaskLists(const QString& descriptor, const QString& mask)
    {
        Q_UNUSED(descriptor);
        Q_UNUSED(mask);
    }
    // The registered name of a mask; empty when it is not registered.
    virtual QString RegisteredMaskName(const QString& mask) const
    {
        Q_UNUSED(mask);
        return QString();
    }
    // Removes the registration item of the mask.
    virtual void RemoveRegistrationItem(const QString& mask) { Q_UNUSED(mask); }
    // Writes the registration as MSKREG.SYS into the folder.
    virtual void SaveToFolder(const QString& folder) { Q_UNUSED(folder); }
    // Loads MSKREG.SYS of the folder with header check; raises on failure. Nothing here.
    virtual void LoadFromFolder(const QString& folder) { Q_UNUSED(folder); }
    // Copies the masks the object type of the definitions uses (registrations and ".KBM" files)
    // from this registration and the source folder into the destination registration and
    // folder, and saves the destination registration there. Nothing here.
    virtual void CopyObjectTypeMasks(const IKolvexObjectTypeDefinitions& definitions, const QString& objectType,
                                     const QString& destinationFolder, const QString& sourceFolder,
                                     IKolvexInputMaskRegistration* destination)
    {
        Q_UNUSED(definitions);
        Q_UNUSED(objectType);
        Q_UNUSED(destinationFolder);
        Q_UNUSED(sourceFolder);
        Q_UNUSED(destination);
    }
    virtual void Release() { delete this; }

protected:
    virtual ~IKolvexInputMaskRegistration() = default;
};

using TKolvexInputMaskRegistrationPtr = std::unique_ptr<IKolvexInputMaskRegistration, TKolvexReleaseDeleter>;

// Creates registrations and gives the system's one.
class IKolvexInputMaskRegistrationService {
public:
    // A new, empty registration.
    virtual TKolvexInputMaskRegistrationPtr CreateInputMaskRegistration() = 0;
    // The system's registration (not owned); none before it is loaded.
    virtual IKolvexInputMaskRegistration* GlobalInputMaskRegistration() = 0;

protected:
    ~IKolvexInputMaskRegistrationService() = default;
};

// Installs the service (none uninstalls; not owned) and returns the previous one.
IKolvexInputMaskRegistrationService* InstallKolvexInputMaskRegistrationService(
    IKolvexInputMaskRegistrationService* service);
// A new, empty registration; none without a service.
TKolvexInputMaskRegistrationPtr CreateKolvexInputMaskRegistration();
// The system's registration; none without a service or before it is loaded.
IKolvexInputMaskRegistration* KolvexInputMaskRegistration();

// ---- Dictionaries of the system configuration ----

// What the layers below the dictionaries ask of the system's dictionary registration. The
// dictionary registration implements it and installs it once it is loaded; until then no
// dictionary is registered.
class IKolvexConfigDictionaries {
public:
    // True when the registration holds an item with the descriptor (ignoring case).
    virtual bool HasRegistrationItem(const QString& descriptor) const = 0;
    // The registration itself as a model object (class id 930), for object-path reads; none
    // here. Not owned by the caller.
    virtual TK_Kolvex* DictionaryRegistrationObject() const { return nullptr; }
    // The loaded ground-description configuration (class id 563) of the name (ignoring case);
    // none here. Not owned by the caller.
    virtual TK_Kolvex* FindGroundDescriptionConfiguration(const QString& name) const
    {
        Q_UNUSED(name);
        return nullptr;
    }
    // The registered name of a dictionary; empty when it is not registered.
    virtual QString RegisteredName(const QString& descriptor) const
    {
        Q_UNUSED(descriptor);
        return QString();
    }
    // The dictionary belongs to the ground-description configurations (Dic_UGLDict).
    virtual bool IsGroundDescriptionDictionary(const QString& descriptor) const
    {
        Q_UNUSED(descriptor);
        return false;
    }
    // Appends the dictionaries of the loaded ground-description configuration of the name.
    virtual void GroundDescriptionDictionaries(const QString& name, QStringList& dictionaries) const
    {
        Q_UNUSED(name);
        Q_UNUSED(dictionaries);
    }
    // Loads the dictionaries from their files or from the database; raises on failure.
    virtual void LoadDictionaryList(const QStringList& dictionaries, TKDODatabase* database)
    {
        Q_UNUSED(dictionaries);
        Q_UNUSED(database);
    }
    // Prepares the in-memory dictionaries of the foundation-analysis configuration.
    virtual void PrepareFoundationAnalysisDictionaries() {}
    // Takes the configuration out of the loaded ground-description configurations.
    virtual void RemoveGroundDescriptionConfiguration(const QString& name) { Q_UNUSED(name); }
    // Removes the registration entry of the dictionary.
    virtual void RemoveRegistrationItem(const QString& descriptor) { Q_UNUSED(descriptor); }
    // Writes the registration as DICREG.SYS into the folder.
    virtual void SaveToFolder(const QString& folder) { Q_UNUSED(folder); }
    // The layer-query variable names of the loaded ground-description configuration of the
    // name; false with the message that names its missing file when it is not loaded.
    virtual bool GroundDescriptionLayerQueryNames(const QString& name, QStringList& names,
                                                  QString& missingFileMessage) const
    {
        Q_UNUSED(name);
        Q_UNUSED(names);
        Q_UNUSED(missingFileMessage);
        return false;
    }
    // Appends the special translation-style field names ("-}   name [macro]") of the loaded
    // ground-description configuration of the name; nothing here.
    virtual void GroundDescriptionSpecialFieldNames(const QString& name, QStringList& names) const
    {
        Q_UNUSED(name);
        Q_UNUSED(names);
    }
    // Brings the ground-description configurations up to date from a package folder after an
    // object type was installed or updated: copies its configuration files into the destination
    // and, with reload, loads the configurations of the run again. False when no configurations
    // are there to take it (here), so that the caller copies the files itself.
    virtual bool UpdateGroundDescriptionConfigs(const QString& sourceFolder, const QString& destinationFolder,
                                                bool reload, const QString& objectType)
    {
        Q_UNUSED(sourceFolder);
        Q_UNUSED(destinationFolder);
        Q_UNUSED(reload);
        Q_UNUSED(objectType);
        return false;
    }
    // A new, empty dictionary registration (class id 930) for a definitions holder; none here.
    // The caller frees it through Free().
    virtual TK_Kolvex* CreateDictionaryRegistration() const { return nullptr; }
    // Copies the listed dictionaries with their files from the source registration and folder
    // into the destination registration and folder; raises on failure. Nothing here.
    virtual void CopyDictionariesByList(const QStringList& dictionaries, TK_Kolvex* sourceRegistration,
                                        const QString& sourceFolder, TK_Kolvex* destinationRegistration,
                                        const QString& destinationFolder)
    {
        Q_UNUSED(dictionaries);
        Q_UNUSED(sourceRegistration);
        Q_UNUSED(sourceFolder);
        Q_UNUSED(destinationRegistration);
        Q_UNUSED(destinationFolder);
    }
    // Writes a registration as DICREG.SYS into the folder. Nothing here.
    virtual void SaveRegistrationToFolder(TK_Kolvex* registration, const QString& folder)
    {
        Q_UNUSED(registration);
        Q_UNUSED(folder);
    }

protected:
    virtual ~IKolvexConfigDictionaries() = default;
};

// The installed registration (not owned), none before one is installed; Install returns the
// previous one.
IKolvexConfigDictionaries* KolvexConfigDictionaries();
IKolvexConfigDictionaries* InstallKolvexConfigDictionaries(IKolvexConfigDictionaries* dictionaries);
// The installed registration's answer; false without one.
bool KolvexConfigHasRegistrationItem(const QString& descriptor);

// ---- Sign and symbol libraries of the translation types ----

// The graphics layer's libraries of fill patterns (signs) and symbols. It implements this and
// installs it; until then no translation type names a library and nothing is loaded.
class IKolvexSignLibraries {
public:
    // The sign and symbol table names of a translation type (language); empty when none.
    virtual QString SignTableName(qint32 translationType) const = 0;
    virtual QString SymbolTableName(qint32 translationType) const = 0;
    // Load the library into its registry once; raise on failure.
    virtual void LoadSignLibrary(const QString& name) = 0;
    virtual void LoadSymbolLibrary(const QString& name) = 0;
    // Both registries read their lists of library files again (after libraries were copied in).
    virtual void ReadLibraryLists() {}

protected:
    virtual ~IKolvexSignLibraries() = default;
};

// The installed libraries (not owned), none before; Install returns the previous ones.
IKolvexSignLibraries* KolvexSignLibraries();
IKolvexSignLibraries* InstallKolvexSignLibraries(IKolvexSignLibraries* libraries);

// ---- Measurement data types that use dictionaries ----

// The measurement layer's answer which data types of the system measurement description use
// a dictionary. It implements this and installs it; until then none does.
class IKolvexMeasurementDictionaryUsage {
public:
    // Appends the names of the data types that use the dictionary.
    virtual void ListOfDatTypesUseDictionary(const QString& dictionary, QStringList& dataTypes) const = 0;

protected:
    virtual ~IKolvexMeasurementDictionaryUsage() = default;
};

IKolvexMeasurementDictionaryUsage* KolvexMeasurementDictionaryUsage();
IKolvexMeasurementDictionaryUsage* InstallKolvexMeasurementDictionaryUsage(IKolvexMeasurementDictionaryUsage* usage);
