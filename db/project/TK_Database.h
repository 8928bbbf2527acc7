#pragma once

// STORED FORMAT: database entries travel in class streams and class XML (object paths). A
// change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "db/project/PJ_TC.h"

#include <QtCore/QString>

#include <memory>
#include <vector>

class TKClass_DatabaseProjects;
class TKClass_MeasurementDescription;
class TKClass_ObjectTypeDefinitions;
class TKClass_ProjectParams;

// The ids the class-id table gives the database list and its neighbours.
constexpr quint16 SystemConfigurationClassID = 1064;
constexpr quint16 DatabaseClassID = 1066;
constexpr quint16 DatabasesClassID = 1067;
constexpr quint16 DatabaseObjectClassID = 1068;
constexpr quint16 PathItemOptionsDatabaseClassID = 1073;

// One entry of the database list (class id 1066): a configured connection with its project
// database, which it owns, and the projects loaded from it (owned, freed before the database).
// Children 3, 4 and 5 are filled only for object-path reads.
class TKClass_Database : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Database, TK_Kolvex)
public:
    static constexpr quint8 PropDatabaseName = 1;
    static constexpr quint8 ObjObjectTypeDefinitions = 3;
    static constexpr quint8 ObjMeasurementDescription = 4;
    static constexpr quint8 ObjAPIDatabaseProjects = 5;

    QString DatabaseName() const { return GetPVString(PropDatabaseName); }
    void SetDatabaseName(const QString& value) { SetPVString(PropDatabaseName, value); }
    TKClass_ObjectTypeDefinitions* ObjectTypeDefinitions() const;
    TKClass_MeasurementDescription* MeasurementDescription() const;
    TKClass_DatabaseProjects* APIDatabaseProjects() const;

    // The project database of the entry (not owned by the caller); none for a copy.
    TPJO_Database* KDODatabase() const { return FKDODatabase.get(); }
    // The entry owns the database from then on (the previous one and its projects are freed).
    void SetKDODatabase(std::unique_ptr<TPJO_Database> database);

    // The loaded projects (not owned by the caller).
    qsizetype LoadedProjectCount() const { return qsizetype(FLoadedProjects.size()); }
    TK_Kolvex* LoadedProject(qsizetype index) const;
    // The loaded project whose id equals the id ignoring case; none when absent.
    TK_Kolvex* FindLoadedProject(const QString& PrjID) const;
    // The loaded project with the parameters' id, else a new one opened from a copy of the
    // parameters (the caller's further parameters are filled from it when they were empty). The
    // main window is told that it was opened. The result stays owned by the entry.
    TK_Kolvex* ProjectNeeded(TKClass_ProjectParams& ProjectParams);
    void RemoveProject(const QString& PrjID);
    void RemoveAllProjects();

    // The object the step's identifier names (project id in characters 1 to 6, object number in
    // 7 to 10) as a new database object, which becomes the step's instance; the step is marked
    // successful. Characters 7 to 10 that are no number, or an object the project lacks (2025),
    // mark the step invalid and give none; other failures pass on.
    TK_Kolvex* ReadDatabaseObject(TKClass_KolvexObjectPathItem* pathItem);
    // Inserts the database object of the class XML text as a new object, into the destination
    // project or, without one, under a free unique object id (a database without unique object
    // ids raises "IERR_InsertDatabaseObject"). A read-only database raises 2624, one that may not
    // add objects 2621, both before anything is read. The step is marked successful and its
    // identifier names the new object (project id and number, as ReadDatabaseObject reads it).
    void InsertDatabaseObject(TKClass_KolvexObjectPathItem* pathItem, TKClass_ProjectParams* destinationProject,
                              const QString& objectData);

    QString UserClassName() const override { return DatabaseName(); }
    QString ObjectPathCollectionItemIdentifier() const override { return DatabaseName(); }
    // While the database is open children 3 and 4 are filled from it and child 5 is emptied; the
    // entry itself.
    TK_Kolvex* ObjectPathLastItem(TKClass_KolvexObjectPathItem* pathItem) override;
    // Class id 1068 on a database with unique object ids: ReadDatabaseObject. Class id 416: a
    // copy of the system query whose file name is the step's identifier (none found: the step is
    // marked invalid); the copy is not executed. Other ids: the base look-up; a found object-type
    // definitions child or measurement description is filled from the open database, a found
    // projects child with the project list of the open database.
    TK_Kolvex* ObjectPathFindItem(quint16 kolvexClassGUID, TKClass_KolvexObjectPathItem* pathItem) override;
    // Class id 1068 on a database with unique object ids: InsertDatabaseObject of the data as
    // text without destination project; other inserts go to the base.
    void ObjectPathInsertObject(quint16 kolvexClassGUID, TKClass_KolvexObjectPathItem* pathItem,
                                const QVariant& objectData) override;
    // Frees what only object-path reads fill (children 3, 4 and 5 emptied).
    void ObjectPathReduceData() override;

protected:
    TKClass_Database() = default;
    void InitProperties() override;
    void FreeRuntimeFields() override;

private:
    std::unique_ptr<TPJO_Database> FKDODatabase;
    std::vector<TKOwned<TK_Kolvex>> FLoadedProjects;
};
