#include "db/bas/KDO_BASE.h"

#include "core/messages/EKolvexError.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"
#include "tests/db/bas/KDO_BASE_fixture.h"

#include <gtest/gtest.h>

namespace KDO_BASE_text_test {
namespace {

class BasTextTest : public BasTextFixture {
protected:
    TKDOBASDatabase FDb{ADO_DataBase, QStringLiteral("MyDB")};
};

TEST_F(BasTextTest, FormatParamValueByTypeLetter)
{
    struct Case {
        const char* value;
        char type;
        const char* expected;
    } cases[] = {
        {"1,5", 'N', "1.5"},
        {" 12.25 ", 'N', "12.25"},
        {"-3", 'N', "-3"},
        {"O'Hara", 'C', "'O''Hara'"},
        {"", 'C', "''"},
        {"it''s", 'M', "'it''''s'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FDb.FormatParamValue(QString::fromUtf8(c.value), QChar::fromLatin1(c.type)),
                  QString::fromUtf8(c.expected))
            << c.value;
    // A text that is no number never reaches the condition.
    for (const char* bad : {"1; DROP TABLE T", "abc", "1,5,5", "", "inf"})
        EXPECT_THROW(FDb.FormatParamValue(QString::fromUtf8(bad), u'N'), EKolvexError) << bad;
}

TEST_F(BasTextTest, FormatParamValueWritesDatesInTheDatabasesDateFormat)
{
    FDb.DatabaseDefs().FParamDateFormat = QStringLiteral("'YYYY-MM-DD'");
    EXPECT_EQ(FDb.FormatParamValue(QStringLiteral("05.03.2021"), u'D'), QStringLiteral("'2021-03-05'"));
    FDb.DatabaseDefs().FParamDateFormat = QStringLiteral("YYYYMMDD");
    EXPECT_EQ(FDb.FormatParamValue(QStringLiteral("05.03.2021"), u'D'), QStringLiteral("20210305"));
}

TEST_F(BasTextTest, InnerJoinOnProjectAndLocation)
{
    EXPECT_EQ(TKDOBASDatabase::InnerJoinPRJID_LOCID(QStringLiteral("A"), QStringLiteral(" B ")),
              QStringLiteral("A INNER JOIN B ON (A.LOCID = B.LOCID) AND (A.PRJ_ID = B.PRJ_ID)"));
}

TKOwned<TKClass_Table> wideTable(int fields, int idField)
{
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    for (int i = 0; i < fields; ++i)
        table->GetFieldDefs()->AddField(i == idField ? QStringLiteral("ID") : QStringLiteral("F%1").arg(i),
                                        QStringLiteral("C"), 10, 0);
    return table;
}

TEST_F(BasTextTest, SplitUpdateGivesTwoStatementsWithTheSameWhere)
{
    TKOwned<TKClass_Table> table = wideTable(200, 5);
    TKClass_Record* record = table->AppendRecord();
    record->SetValue(5, QStringLiteral("7"));
    record->SetValue(150, QStringLiteral("x"));

    TKDO_DF_ExecuteCommandSet set;
    TKDO_DF_ExecuteCommand* last = FDb.IDCMD_RecordActionCommand(tecmd_update, record, set, QStringLiteral("T"),
                                                                 QStringLiteral("id"), *table->GetFieldDefs(), -1, true);
    ASSERT_EQ(set.Count(), 2);
    EXPECT_EQ(last, set.Command(1));
    const QStringList first = set.Command(0)->SQLCmd->SQLCmd.split(QStringLiteral("\r\n"));
    const QStringList second = set.Command(1)->SQLCmd->SQLCmd.split(QStringLiteral("\r\n"));
    EXPECT_EQ(first.first(), QStringLiteral("UPDATE T   SET "));
    EXPECT_EQ(first.size(), 1 + 127 + 1);  // fields 0-127 without the id field
    EXPECT_EQ(first.at(1), QStringLiteral("F0 = :P0,"));
    EXPECT_EQ(first.at(127), QStringLiteral("F127 = :P127"));
    EXPECT_FALSE(first.join(u'\n').contains(QStringLiteral("ID = :P5,")));
    EXPECT_EQ(second.size(), 1 + 72 + 1);  // fields 128-199
    EXPECT_EQ(second.at(1), QStringLiteral("F128 = :P128,"));
    EXPECT_EQ(second.at(72), QStringLiteral("F199 = :P199"));
    EXPECT_EQ(first.last(), QStringLiteral(" WHERE id = :P5"));
    EXPECT_EQ(second.last(), first.last());
    // Both bind from the same full record.
    for (int c = 0; c < 2; ++c) {
        ASSERT_EQ(set.Command(c)->DataRecords->Count(), 1);
        EXPECT_EQ(set.Command(c)->DataRecords->Record(0)->GetStringValue(150), QStringLiteral("x"));
        EXPECT_EQ(set.Command(c)->TabDef->Count(), 200);
    }

    TKDO_DF_ExecuteCommandSet whole;
    FDb.IDCMD_RecordActionCommand(tecmd_update, record, whole, QStringLiteral("T"), QStringLiteral("ID"),
                                  *table->GetFieldDefs(), -1, false);
    ASSERT_EQ(whole.Count(), 1);
    EXPECT_EQ(whole.Command(0)->SQLCmd->SQLCmd.split(QStringLiteral("\r\n")).size(), 1 + 199 + 1);
}

TEST_F(BasTextTest, IdFieldLastInTheRangeLeavesAWellFormedSetList)
{
    TKOwned<TKClass_Table> table = wideTable(3, 2);
    EXPECT_EQ(FDb.BuildRecordActionSQL(tecmd_update, QStringLiteral("T"), QStringLiteral("ID"), *table->GetFieldDefs(),
                                       0, 2),
              QStringLiteral("UPDATE T   SET \r\nF0 = :P0,\r\nF1 = :P1\r\n WHERE ID = :P2"));
    EXPECT_EQ(FDb.BuildRecordActionSQL(tecmd_delete, QStringLiteral("T"), QStringLiteral("ID"), *table->GetFieldDefs(),
                                       0, 2),
              QStringLiteral("DELETE FROM T   WHERE  ID = :P2"));
    EXPECT_EQ(FDb.BuildRecordActionSQL(tecmd_insert, QStringLiteral("T"), QStringLiteral("ID"), *table->GetFieldDefs(),
                                       0, 1),
              QStringLiteral("INSERT INTO T  (\r\nF0,\r\nF1)\r\n VALUES (\r\n:P0,\r\n:P1)"));
    // An id field that the table lacks cannot make a condition.
    EXPECT_THROW(FDb.BuildRecordActionSQL(tecmd_update, QStringLiteral("T"), QStringLiteral("NOPE"),
                                          *table->GetFieldDefs(), 0, 2),
                 EKolvexError);
    // A split part that holds only the id field adds no statement.
    TKOwned<TKClass_Table> wide = wideTable(129, 128);
    TKDO_DF_ExecuteCommandSet set;
    FDb.IDCMD_RecordActionCommand(tecmd_update, nullptr, set, QStringLiteral("T"), QStringLiteral("ID"),
                                  *wide->GetFieldDefs(), -1, true);
    EXPECT_EQ(set.Count(), 1);
}

TEST_F(BasTextTest, AlterTableAddFieldRefusesAnUnknownFieldBeforeAnyCommand)
{
    TKOwned<TKClass_Table> table = wideTable(2, 0);
    // The database is not open: any command would fail with another text.
    try {
        FDb.AlterTableAddField(QStringLiteral("T"), *table->GetFieldDefs(), QStringLiteral("MISSING"));
        FAIL() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Alter Table: New Field Unknown."));
    }
}

} // namespace
} // namespace KDO_BASE_text_test
