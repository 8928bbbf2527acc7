#pragma once

// The measurement benchmarks' set-up: a fresh SQLite project database in a temporary folder
// with one data type "BEN" of numeric parameters V0, V1, … and rows inserted through the
// project database; and the plain QSqlQuery side that runs the same bound statements.
#include "config/ClassIDRegistry.h"
#include "db/project/PJ_TC.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"

#include <QtCore/QDir>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <memory>

// Identifiers of 16 characters, a new object every 1,000 points.
inline QString MeasurementBenchPointID(int n)
{
    return QStringLiteral("PRJ001") + QString::number(n / 1000 + 1).rightJustified(4, u'0') + QStringLiteral("BRG") +
           QString::number(n % 1000).rightJustified(3, u'0');
}

struct TMeasurementBenchDatabase {
    QTemporaryDir Dir;
    std::unique_ptr<TPJO_Database> Db;
    TKClass_MeasurementDataType* Type = nullptr;
    QStringList IDs;

    // The database with the data type (its options, e.g. 4 for the large data model) and its
    // parameters.
    TMeasurementBenchDatabase(int ParameterCount, quint32 Options)
    {
        static const bool registered = [] {
            RegisterStreamClasses();
            RegisterMeasurementsModelClasses();
            RegisterProjectDatabaseClasses();
            CreateSystemStructures();
            return true;
        }();
        (void)registered;
        const QString path = QDir(Dir.path()).filePath(QStringLiteral("bench.sqlite"));
        Db = std::make_unique<TPJO_Database>(ADO_DataBase, QStringLiteral("Bench"));
        Db->KDO_OpenConnection(QStringLiteral("Provider=OLESQLite.SQLiteSource.1;Data Source=") + path, QString(), true,
                               true);
        Db->TABLES_CheckSystemTables(true);
        Type = Db->DatabaseINV().GetDataTypes()->AddDataType(QStringLiteral("BEN"), QStringLiteral("Bench"), Options);
        TKClass_FieldDefs* defs =
            Type->GetMeasurementParameterGroups()->AddGroup(QStringLiteral("G01"), QStringLiteral("G"), 0)->GetParamDefs();
        for (int v = 0; v < ParameterCount; ++v)
            defs->AddField(QStringLiteral("V%1").arg(v), QStringLiteral("N"), 12, 3)->SetParam_ID(quint32(v + 1));
    }

    // An empty table of the data type's complete structure, to fill with rows.
    TKOwned<TKClass_Table> NewTable() const
    {
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        Type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->GetFieldDefs(), dtfltp_CompleteTable);
        return table;
    }

    void Insert(TKClass_Table& Table) { Db->MEASUREMENTS_InsertTable(*Type, Table, 3782, msop_NewSMPID); }

    // Runs a statement with positional values on the database's own connection, handing each
    // row to Row.
    template <typename RowFn>
    void RunBound(const QString& Sql, const QStringList& Bound, RowFn&& Row) const
    {
        QSqlQuery query(Db->ADOConnection()->Database());
        query.setForwardOnly(true);
        query.prepare(Sql);
        for (const QString& value : Bound)
            query.addBindValue(value);
        query.exec();
        const int columns = query.record().count();
        while (query.next())
            Row(query, columns);
    }

    // "INVID = ? OR …" over IDs from From (at most Count of them), the ids appended to Bound.
    QString IdCondition(int From, int Count, QStringList& Bound) const
    {
        QStringList parts;
        for (int i = From; i < qMin(int(IDs.size()), From + Count); ++i) {
            parts.append(QStringLiteral("INVID = ?"));
            Bound.append(IDs.at(i));
        }
        return parts.join(QStringLiteral(" OR "));
    }
};
