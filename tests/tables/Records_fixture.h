#pragma once

#include "tables/TK_Table.h"
#include "tests/tables/Tables_fixture.h"

#include <QtCore/QStringList>

// The table layer's classes registered, and a table built from field descriptions "NAME:TYPE:LEN:DEC".
class RecordsFixture : public MessagesFixture {
protected:
    void RegisterClasses() override;
    void SetUp() override;
    void TearDown() override;

    // A free-standing table with the fields; its table type and descriptor as given.
    static TKOwned<TKClass_Table> MakeTable(const QStringList& fieldSpecs, quint16 tableType = 2,
                                            const QString& descriptor = QStringLiteral("TESTTAB"));
    // A record with values 0 ... n-1 appended to the table.
    static TKClass_Record* AddRow(TKClass_Table& table, const QStringList& values);
    // Installs format settings with the decimal separator (tests reset them in TearDown).
    static void UseDecimalSeparator(QChar separator);
};

// The registrations of RecordsFixture.
void RegisterRecordTestClasses();
