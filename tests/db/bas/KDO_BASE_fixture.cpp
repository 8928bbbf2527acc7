/*
 * Opens a TKDOBASDatabase on the base fixture's connection and offers helpers that build, fill and
 * read free-standing tables. SetUp puts the new object in the place of the base class's database:
 * FDb owns it and FBas only points to it. TearDown therefore clears FBas first, then lets the base
 * class finish, and releases the shared record state last.
 */
#include "tests/db/bas/KDO_BASE_fixture.h"

#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableData.h"
#include "tests/tables/Records_fixture.h"

void BasFixture::RegisterClasses()
{
    RegisterRecordTestClasses();
}

void BasFixture::SetUp()
{
    DatabaseFixture::SetUp();
    // A fatal assertion or a skip in the base SetUp only leaves that function, so this one has to
    // ask before it goes on.
    if (IsSkipped() || HasFatalFailure())
        return;
    auto bas = std::make_unique<TKDOBASDatabase>(ADO_DataBase, QStringLiteral("MyDB"));
    bas->SetPassword(FPassword);
    FDb.reset();
    bas->KDO_OpenConnection(ConnectionString(), QString(), true, true);
    ASSERT_TRUE(bas->IsOpen());
    // Taken before the move, which leaves bas null.
    FBas = bas.get();
    FDb = std::move(bas);
}

void BasFixture::TearDown()
{
    FBas = nullptr;
    DatabaseFixture::TearDown();
    InstallRecordUserNameSource(nullptr);
    FreeSystemStructures();
}

TKOwned<TKClass_Table> BasFixture::MakeTable(const QStringList& fieldSpecs)
{
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    for (const QString& spec : fieldSpecs) {
        // Parts left out take defaults: "GRP:C" becomes a C field of length 20 without decimals.
        const QStringList parts = spec.split(u':');
        table->GetFieldDefs()->AddField(parts.value(0), parts.value(1, QStringLiteral("C")),
                                        quint8(parts.value(2, QStringLiteral("20")).toInt()),
                                        quint8(parts.value(3, QStringLiteral("0")).toInt()));
    }
    return table;
}

TKClass_Record* BasFixture::AddRow(TKClass_Table& table, const QStringList& values)
{
    TKClass_Record* record = table.AppendRecord();
    for (qsizetype i = 0; i < values.size(); ++i)
        record->SetValue(qint32(i), values.at(i));
    return record;
}

QList<QStringList> BasFixture::Rows(const TKClass_Table& table)
{
    QList<QStringList> rows;
    const qsizetype fields = table.GetFieldDefs()->Count();
    for (qsizetype r = 0; r < table.GetRecordCount(); ++r) {
        QStringList row;
        for (qsizetype f = 0; f < fields; ++f)
            row.append(table.GetRecord(r)->GetValue(qint32(f)));
        rows.append(row);
    }
    return rows;
}

void BasTextFixture::RegisterClasses()
{
    RegisterRecordTestClasses();
}

void BasTextFixture::TearDown()
{
    InstallRecordUserNameSource(nullptr);
    FreeSystemStructures();
    MessagesFixture::TearDown();
}
