#pragma once

#include "db/bas/KDO_BASE.h"
#include "tables/TK_Table.h"
#include "tests/db/connection/KDO_Database_fixture.h"

#include <QtCore/QStringList>

// An open table-level database of one backend, with the table layer's classes registered.
class BasFixture : public DatabaseFixture {
protected:
    void RegisterClasses() override;
    void SetUp() override;
    void TearDown() override;

    TKDOBASDatabase& Bas() { return *FBas; }
    // A free-standing table with fields "NAME:TYPE:LEN:DEC".
    static TKOwned<TKClass_Table> MakeTable(const QStringList& fieldSpecs);
    static TKClass_Record* AddRow(TKClass_Table& table, const QStringList& values);
    // The values of every record, one list per record, as many as the table has fields.
    static QList<QStringList> Rows(const TKClass_Table& table);
    int Count(const QString& table) { return Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }

    TKDOBASDatabase* FBas = nullptr;
};

// A table-level database that is never opened, for the texts the operations build.
class BasTextFixture : public MessagesFixture {
protected:
    void RegisterClasses() override;
    void TearDown() override;
};
