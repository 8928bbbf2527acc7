#pragma once

// STORED FORMAT: the class id of the loaded-object list (1003) is written into class streams.

#include "core/model/TK_Kolvex.h"
#include "projects/TK_DatabaseProject.h"   // TLTO_TabSet

#include <QtCore/QString>

class TKClass_KolvexObject;
class TKClass_LoadedKolvexObject;
class TPJO_Database;

// The project loads the loaded-object list calls: the landed loads of the database project and
// the application's database list, unless another set is installed (InstallLoadedObjectLoads).
class IKolvexLoadedObjectLoads {
public:
    virtual ~IKolvexLoadedObjectLoads() = default;
    // OBJECT_LoadWithoutDataSequenceData of the project (original units, no lock check).
    virtual void LoadWithoutDataSequenceData(TKClass_DatabaseProject& Project, TKClass_KolvexObject& Object,
                                             qint16 LocationID);
    // OBJECT_LoadByID of the project with the tables to load.
    virtual void LoadByID(TKClass_DatabaseProject& Project, TKClass_KolvexObject& Object, qint16 LocationID,
                          const TLTO_TabSet& LoadTabs);
    // VirtualProjectNeeded of the application's database list; none without one.
    virtual TKClass_DatabaseProject* VirtualProjectNeeded(TPJO_Database& Database, const QString& PrjID);
};

// None restores the landed loads. The loads are not owned.
void InstallLoadedObjectLoads(IKolvexLoadedObjectLoads* Loads);
// VirtualProjectNeeded of the installed loads (not owned); none without a project.
TKClass_DatabaseProject* LoadedObjectVirtualProject(TPJO_Database& Database, const QString& PrjID);

// The project objects loaded for drawing (class id 1003): a list of TKClass_LoadedKolvexObject
// entries, each owning its object.
class TKClass_LoadedKolvexObjects : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LoadedKolvexObjects, TK_Kolvex)
public:
    TKClass_LoadedKolvexObject* Entry(qsizetype index) const;

    // Appends an entry that takes the object over (prepared for drawing when asked).
    TKClass_LoadedKolvexObject* AddLoadedKolvexObject(TKOwned<TKClass_KolvexObject> KolvexObject,
                                                      bool PrepareObjectForGraphic);
    // Loads the object of the location number from the project without its data-sequence values
    // and appends it prepared for drawing. A loading error frees the object and passes on.
    TKClass_LoadedKolvexObject* AddLKolvexObject(TKClass_DatabaseProject& Projekt, qint16 LocationID);
    // The entry of an object identifier (project in characters 1 to 6, location number in 7 to
    // 10); none when the identifier cannot be split or no entry matches.
    TKClass_LoadedKolvexObject* FindLKolvexObject(const QString& SVObjectID) const;
    // The entry of the project identifier and location number; none when absent.
    TKClass_LoadedKolvexObject* FindKolvexObject(const QString& PrjID, qint32 LocationID) const;
    // Frees the entry of the project identifier and location number.
    void RemoveKolvexObject(const QString& PrjID, qint32 LocationID);
    // The object of a loaded entry; else loaded by number from the virtual project of the
    // identifier's project in the database (not prepared for drawing) and appended. None for an
    // identifier that cannot be split or without a project; a loading error frees the object and
    // passes on.
    TKClass_KolvexObject* FormelKolvexObjectNeeded(TPJO_Database& Database, const QString& SVObjectID,
                                                   const TLTO_TabSet& LoadTabs);

    // Splits an object identifier: characters 1 to 6 the project, 7 to 10 the location number.
    // False when shorter than 6 characters or when the number is not a number or 0.
    static bool SplitObjectID(const QString& SVObjectID, QString& PrjID, qint32& LocationID);

    // Items of TKClass_LoadedKolvexObject.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_LoadedKolvexObjects() = default;
    void InitProperties() override;
};
