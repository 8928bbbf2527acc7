#pragma once

// STORED FORMAT: the database list travels in class streams and class XML (object paths). A
// change needs a round-trip test.

#include "core/collections/TStringList.h"
#include "core/model/TK_Kolvex.h"
#include "db/connection/KDO_DatabaseTypes.h"
#include "db/project/TK_Database.h"

#include <QtCore/QString>

#include <functional>

class TKClass_ProjectParams;
class TKE_CustomListView;
class TPJO_Database;

// A set of database kinds: one bit per kind (KDODatabaseKindBit); kinds above 7 are never in it.
using TKDO_DataBaseKinds = quint8;
constexpr TKDO_DataBaseKinds KDODatabaseKindBit(TKDO_DataBaseType kind)
{
    return kind > 7 ? 0 : TKDO_DataBaseKinds(1u << kind);
}
constexpr TKDO_DataBaseKinds KDOAllDatabaseKinds =
    TKDO_DataBaseKinds(KDODatabaseKindBit(ADO_DataBase) | KDODatabaseKindBit(KolvexServer_DataBase));

// What the database list asks of the user interface; the database dialogs install both at
// start. The choice of a replacement database: true with the chosen name on OK (the preset
// name is the missing one, Hint the text shown); without a handler nothing is replaced. The
// notice that a project was opened (command 10 to the main window, carrying its own copy of the
// id); without a handler nothing is told. Each returns the previous handler.
using TKChooseDatabaseHandler = std::function<bool(const QString& Hint, const QString& MissingName, QString& ChosenName)>;
TKChooseDatabaseHandler SetChooseDatabaseHandler(TKChooseDatabaseHandler Handler);
using TKProjectOpenedHandler = std::function<void(const QString& ProjectID)>;
TKProjectOpenedHandler SetProjectOpenedHandler(TKProjectOpenedHandler Handler);
// Through the installed handler; nothing without one.
void NotifyProjectOpened(const QString& ProjectID);

// The one list of configured database connections of the run (class id 1067), child 1 of the
// application root, kept sorted by name without regard to case. Built on first use from the
// system databases of the main ini file and the user's connections in the registry; rebuilt
// only by RefreshConfigDataBases.
//
// Names are unique in the list: a second connection of a listed name gets the first free
// name "<name> [n]" and is marked DuplicateName.
class TKClass_Databases : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Databases, TK_Kolvex)
public:
    TKClass_Database* Database(qsizetype index) const { return ObjectAs<TKClass_Database>(CollectionItemClass(index)); }

    // Builds the list when it is empty.
    void InitConfigDataBases();
    // Frees all loaded projects, empties the list, has the configuration read its system
    // databases again and builds the list again.
    void RefreshConfigDataBases();
    // Adds one connection; its index in the list. Raises when no free name is left.
    qsizetype AddAnDB(TKDO_DataBaseType Kind, const QString& Name, const QString& Group, bool UserDefined);
    TKClass_Database* FindDataBaseItem(const QString& Name) const;
    TPJO_Database* FindDataBase(const QString& Name) const;
    // Builds the list, then one item per database of a kind in the set (hidden ones too): the
    // name, the closed-state image and the list entry as data. The visible-only flag is
    // accepted and not applied.
    void GetDBListView(TKDO_DataBaseKinds Kinds, bool VisibleOnly, TKE_CustomListView& Items);
    // Clears the list, builds the database list, then the name of every database of a kind in
    // the set (hidden ones too) with its TPJO_Database as object.
    void GetDBNames(TKDO_DataBaseKinds Kinds, bool VisibleOnly, TStringList& Names);
    // The database, opened with the login (KolvexOpen) when it is closed; a missing name raises
    // a plain exception with 2465.
    TPJO_Database* OpenDB(const QString& Name, const QString& UserName, const QString& Password, bool SkipLogin);
    // OpenDB with the login skipped; with TryRefresh a failure refreshes the list and tries once
    // more.
    TPJO_Database* WebServiceDataBaseNeeded(const QString& Name, const QString& UserName, const QString& Password,
                                            bool TryRefresh);
    // The database (item), opened when closed; 2354 when it is missing.
    TPJO_Database* DataBaseNeed(const QString& Name);
    TKClass_Database* DataBaseItemNeed(const QString& Name);
    void DeleteDataBase(const QString& Name);
    // The name, else "<name> [n]" with the smallest free n from 1 to 255; raises when all are
    // taken.
    QString GetUniqueDatabaseName(const QString& Name) const;

    // --- Projects. Results stay owned by their list entries.
    TK_Kolvex* FindProject(const QString& DatabaseName, const QString& PrjID) const;
    TK_Kolvex* FindProjectDBIndepend(const QString& PrjID) const;
    // The project of the parameters' database (property 7) and id, loaded or opened there. A
    // project of that id open in another database is returned only when the named database is
    // not listed; when both hold the id, the error names both.
    TK_Kolvex* ProjectNeeded(TKClass_ProjectParams& ProjectParams);
    TK_Kolvex* ProjectNeededAllowChooseDB(TKClass_ProjectParams& ProjectParams, bool& DatabaseChanged);
    // True when the parameters' database name was missing and is replaced; asks once per name
    // until ResetChooseRenameDatabases.
    bool CheckChooseDatabaseName(TKClass_ProjectParams& ProjectParams);
    void ResetChooseRenameDatabases();
    const TStringList& CancelChooseRenameDatabases() const { return FCancelChooseRenameDatabases; }
    const TStringList& ChoosedRenameDatabases() const { return FChoosedRenameDatabases; }
    TK_Kolvex* VirtualProjectNeeded(const QString& DatabaseName, const QString& UserName, const QString& Password,
                                    const QString& PrjID, bool SkipLogin);
    TK_Kolvex* VirtualProjectNeeded(TPJO_Database& Database, const QString& PrjID);
    // Temporary projects: owned by the caller, in no list; none when anything fails.
    static TKOwned<TK_Kolvex> CreateTempProject(TPJO_Database& Database, const QString& ProjectName,
                                                const QString& Author);
    static TKOwned<TK_Kolvex> OpenTempProject(TPJO_Database& Database, const TKClass_ProjectParams& ProjectParams);
    void RemoveProject(const TKClass_ProjectParams& ProjectParams);
    void RemoveDatabaseProjects(const QString& DatabaseName);
    void RemoveAllProjects();

    // A copy of the list with each entry reduced to its name.
    TK_Kolvex* ObjectPathLastItem(TKClass_KolvexObjectPathItem* pathItem) override;
    // The base look-up by name; a found database is opened (the login of the step's database
    // options, skipped otherwise).
    TK_Kolvex* ObjectPathFindItem(quint16 kolvexClassGUID, TKClass_KolvexObjectPathItem* pathItem) override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_Databases() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;

private:
    qsizetype InsertSorted(TKOwned<TKClass_Database>& item);

    TStringList FCancelChooseRenameDatabases;
    TStringList FChoosedRenameDatabases;
};

// Registers the classes of the database list under their stored ids (1064, 1066, 1067, 1073).
void RegisterDatabaseListClasses();
// The database list of the application root (child 1); none while no root is set.
TKClass_Databases* GetDatabases();
// Installs the rights check of object-path inserts (ObjectPathRights): an insert under a
// database entry whose database is read-only (2624) or may not add objects (2621) is
// refused. Called once at start.
void InstallDatabaseObjectPathRights();
