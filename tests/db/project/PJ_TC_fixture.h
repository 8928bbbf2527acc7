#pragma once

#include "core/util/KolvexInteraction.h"
#include "db/connection/KDO_SystemConfig.h"
#include "db/project/PJ_TC.h"
#include "tables/TK_TableStructure.h"
#include "tests/db/connection/KDO_Database_fixture.h"

#include <QtCore/QStringList>

#include <functional>
#include <memory>

// The error lines of the exception the call raises; empty when it raises none.
QStringList ErrorLines(const std::function<void()>& call);

// A project database of one backend, configured in a main ini file of the temporary folder
// (section "MyDB") and opened through KolvexOpen. On PostgreSQL each test works in a schema of
// its own (the definition's owner), dropped afterwards. The side connection of the database
// fixture (Exec, Scalar) puts rows into the tables; T() names a table of the table set as SQL
// sees it. Progress and notices go to a recording interaction; the databases opened are
// recorded through the opened handler.
class ProjectFixture : public DatabaseFixture {
protected:
    void RegisterClasses() override;
    void SetUp() override;
    void TearDown() override;

    // Writes the definition (the connection and owner lines, then the extra lines) and creates
    // the project database object, not opened.
    void Define(const QStringList& extraLines = {});
    TPJO_Database& Db() { return *FProject; }
    void Open() { FProject->KolvexOpen(true); }
    // Connects to the empty database and creates the system tables as for a first project.
    void Prepare();
    // Closes and opens again.
    void Reopen();

    // The one-table-set name of a pool and descriptor with the owner: "KOLVEX_LOC_LOCREG".
    QString T(const QString& name) const { return FOwner + FPrefix + u'_' + name; }
    // The name without owner, as the project database names it.
    QString Plain(const QString& name) const { return FPrefix + u'_' + name; }
    // Runs the statement and fails the test when it fails.
    void Run(const QString& sql);
    // An object register row.
    void AddObject(const QString& prjID, int locID, const QString& type, const QString& invID,
                   const QString& longName = QString(), int optParam = 0, double x = 0, double y = 0);
    void SetVersion(const QString& value);
    // The column names of a table (upper case), as a query gives them.
    QStringList Columns(const QString& table);
    // The declared length of a text column; -1 when it cannot be told.
    int ColumnLength(const QString& table, const QString& column);

    // Two object types: BOHRUNG (tables BHHEAD: general data, main table; BHLAYER: layers;
    // BHCLASS: class data) and SONDE (BHHEAD shared, SDHIST: layers with history).
    static TKolvexObjectTypeDefinitionsPtr MakeDefinitions();
    // A structure or an object type as lines, for comparisons.
    static QStringList Dump(const TKClass_TableStructure& structure);
    static QString Dump(const TKolvexObjectTypeEntry& type);
    // The trace entries since the last restart that hold the text.
    int TraceCount(const QString& text) const;
    void RestartTrace();

    QString FOwner;                 // "schema." on PostgreSQL
    QString FPrefix = QStringLiteral("KOLVEX");
    QString FSchema;
    std::unique_ptr<TKDOFolderSystemConfig> FConfig;
    std::unique_ptr<TKDOSystemConfigGuard> FConfigGuard;
    TKRecordingInteraction FInteraction;
    std::unique_ptr<TKInteractionGuard> FInteractionGuard;
    QStringList FOpened;
    std::unique_ptr<TPJO_Database> FProject;
};
