/*
 * Checks how measurement samples are written to, loaded from and deleted in the project database,
 * and how their table structures are checked. Most tests build a sample table in memory, pass it
 * or one of its records to a MEASUREMENTS_ call, then compare the stored rows, the collected error
 * lines or the traced statements. A sample has a row in the register MES_MESREG, and its values go
 * either to a TAB01/TAB02 pair (small model) or to VAL01 (large model). The suite runs against
 * SQLite and PostgreSQL, so table names in SQL go through T().
 */
#include "db/project/PJ_TC.h"

#include "core/messages/EKolvexError.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_MesValueExtension.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/db/project/PJ_TC_Measurements_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace PJ_TC_MesRecords_test {
namespace {

using namespace Qt::StringLiterals;

// Adds to the shared measurement fixture a prepared, loaded state, sample point ids and a way to
// fix the highest sample id in the register.
class MesRecordsTest : public MeasurementFixture {
protected:
    void SetUp() override
    {
        MeasurementFixture::SetUp();
        // A skip or a failed ASSERT inside the base SetUp only returns from that function, so it
        // has to be tested here. Otherwise PrepareLoaded would run on a half-built fixture.
        if (IsSkipped() || HasFatalFailure())
            return;
        PrepareLoaded();
    }
    // Builds a 16-character id, the width of the INVID columns created below: 6 for the project, 4
    // digits, BRG and a 3-digit number. Point(7) gives PRJ0010001BRG007. Padding keeps the length
    // fixed up to 999.
    static QString Point(int n) { return u"PRJ001"_s + u"0001"_s + u"BRG"_s + QString::number(n).rightJustified(3, u'0'); }
    // Inserts a register row holding the given sample id, so that the next new id is predictable:
    // after 41 comes 42. The row has data type XXX, which keeps it out of counts that filter on
    // GWS.
    void SetRegisterMaximum(int maximum)
    {
        Run(u"INSERT INTO %1 (SMPID, INVID, DAT_TYPE) VALUES (%2, 'OTHER0000000XXX1', 'XXX')"_s.arg(
            T(u"MES_MESREG"_s), QString::number(maximum)));
    }
};

TEST_P(MesRecordsTest, SmallAndLargeModelRecordsWriteTheirRows)
{
    // Both passes use the same database, and the small pass does not delete its sample. The
    // register checks therefore filter on the sample id instead of counting the whole table.
    for (const bool large : {false, true}) {
        SCOPED_TRACE(large ? "large model" : "small model");
        TKClass_MeasurementDataType& gws = DataType(u"GWS"_s);
        if (large)
            gws.TABLE_SetLDM();
        TKOwned<TKClass_Table> table = SampleTable(gws);
        // Parameter values start at field 8, so 1.5, 2.25 and 7 land in fields 8, 9 and 10. Field
        // 2 holds the sample id, which is empty here and is filled by the insert.
        TKClass_Record* record = AddSample(*table, Point(1), QString(), {u"1.5"_s, u"2.25"_s, u"7"_s});
        record->GetValueExtWrite(9)->SetMesChar(u"<"_s);
        Db().MEASUREMENTS_RecordAction(gws, *record, tecmd_insert, {});
        const QString smpID = record->GetValue(2);
        ASSERT_FALSE(smpID.isEmpty());
        EXPECT_EQ(Rows(u"MES_MESREG"_s, u"SMPID = "_s + smpID + u" AND DAT_TYPE = 'GWS'"_s), 1);
        if (!large) {
            EXPECT_EQ(Rows(u"MES_GWSTAB01"_s), 1);
            EXPECT_EQ(Scalar(u"SELECT LEVEL FROM %1"_s.arg(T(u"MES_GWSTAB01"_s))).toDouble(), 2.25);
            // In the small model the number itself stays in a TAB01 column. TAB02 gets a row only
            // for the value that carries an extension, here the "<" on field 9, and MESVALUE stays
            // null in it.
            ASSERT_EQ(Rows(u"MES_GWSTAB02"_s), 1);
            EXPECT_EQ(Scalar(u"SELECT PARAM_DESC FROM %1"_s.arg(T(u"MES_GWSTAB02"_s))), u"GWS00013");
            EXPECT_EQ(Scalar(u"SELECT MESCHAR FROM %1"_s.arg(T(u"MES_GWSTAB02"_s))), u"<");
            EXPECT_EQ(Rows(u"MES_GWSTAB02"_s, u"MESVALUE IS NULL"_s), 1);
        } else {
            // The large model writes one row per value, with number and sign together: three rows,
            // of which only the one for field 9 has a MESCHAR.
            EXPECT_EQ(Rows(u"MES_GWSVAL01"_s), 3);
            EXPECT_EQ(Rows(u"MES_GWSVAL01"_s, u"MESVALUE IS NOT NULL"_s), 3);
            EXPECT_EQ(Rows(u"MES_GWSVAL01"_s, u"MESCHAR = '<'"_s), 1);
            EXPECT_EQ(Rows(u"MES_GWSVAL01"_s, u"MESCHAR IS NULL"_s), 2);
            // An update deletes the value rows first and writes the current values.
            record->SetValue(8, QString());
            Db().MEASUREMENTS_RecordAction(gws, *record, tecmd_update, {});
            // Field 8 is now empty and an empty value gets no row, so fields 9 and 10 remain. A
            // third row would mean that the old one had survived the update.
            EXPECT_EQ(Rows(u"MES_GWSVAL01"_s), 2);
            Db().MEASUREMENTS_RecordAction(gws, *record, tecmd_delete, {});
            EXPECT_EQ(Rows(u"MES_GWSVAL01"_s), 0);
            EXPECT_EQ(Rows(u"MES_MESREG"_s, u"SMPID = "_s + smpID), 0);
        }
    }
}

TEST_P(MesRecordsTest, InsertedRecordKeepsOrTakesItsSampleId)
{
    SetRegisterMaximum(41);
    TKClass_MeasurementDataType& gws = DataType(u"GWS"_s);
    TKOwned<TKClass_Table> table = SampleTable(gws);
    // Without msop_KeepSMPID the given id 7 is replaced by the register maximum plus one, 41 + 1 =
    // 42.
    TKClass_Record* fresh = AddSample(*table, Point(1), u"7"_s, {u"1"_s});
    Db().MEASUREMENTS_RecordAction(gws, *fresh, tecmd_insert, {});
    EXPECT_EQ(fresh->GetValue(2), u"42");
    TKClass_Record* kept = AddSample(*table, Point(1), u"100"_s, {u"1"_s});
    Db().MEASUREMENTS_RecordAction(gws, *kept, tecmd_insert, msop_KeepSMPID);
    EXPECT_EQ(kept->GetValue(2), u"100");
    EXPECT_EQ(Rows(u"MES_GWSTAB01"_s, u"SMPID = 100"_s), 1);
}

TEST_P(MesRecordsTest, TableWriteGivesNewIdsInReverseRecordOrder)
{
    SetRegisterMaximum(41);
    TKClass_MeasurementDataType& gws = DataType(u"GWS"_s);
    TKOwned<TKClass_Table> table = SampleTable(gws);
    for (int i = 1; i <= 3; ++i)
        AddSample(*table, Point(i), QString(), {QString::number(i)});
    Db().MEASUREMENTS_InsertTable(gws, *table, 3782, msop_NewSMPID);
    // Ids are handed out from the last record to the first: record 2 gets 42, record 1 gets 43 and
    // record 0 gets 44. Code that relies on ids rising with the record index would be wrong.
    EXPECT_EQ(table->GetRecord(0)->GetValue(2), u"44");
    EXPECT_EQ(table->GetRecord(1)->GetValue(2), u"43");
    EXPECT_EQ(table->GetRecord(2)->GetValue(2), u"42");
    EXPECT_EQ(Rows(u"MES_MESREG"_s, u"DAT_TYPE = 'GWS'"_s), 3);
    EXPECT_EQ(Rows(u"MES_GWSTAB01"_s), 3);

    // Without the option the sample ids stay and no register row is written.
    TKOwned<TKClass_Table> second = SampleTable(gws);
    AddSample(*second, Point(9), u"500"_s, {u"5"_s});
    Db().MEASUREMENTS_InsertTable(gws, *second, 3782, {});
    EXPECT_EQ(Rows(u"MES_MESREG"_s, u"DAT_TYPE = 'GWS'"_s), 3);
    EXPECT_EQ(Rows(u"MES_GWSTAB01"_s, u"SMPID = 500"_s), 1);
}

TEST_P(MesRecordsTest, FailingWriteLeavesThePreviousRows)
{
    TKClass_MeasurementDataType& gws = DataType(u"GWS"_s);
    TKOwned<TKClass_Table> table = SampleTable(gws);
    TKClass_Record* record = AddSample(*table, Point(1), QString(), {u"1"_s, u"2"_s, u"3"_s, u"note"_s});
    Db().MEASUREMENTS_RecordAction(gws, *record, tecmd_insert, {});
    const QString smpID = record->GetValue(2);
    // The note is longer than its 40 characters: the TAB01 statement fails after the register's.
    record->SetValue(3, u"Renamed"_s);
    // Field 11 is the fourth parameter, the note. The new name in field 3 belongs to the register,
    // so this update changes both tables and only the second statement fails.
    record->SetValue(11, QString(60, u'x'));
    EXPECT_FALSE(ErrorLines([&] { Db().MEASUREMENTS_RecordAction(gws, *record, tecmd_update, {}); }).isEmpty());
    // The register still has the name from before the update, which shows that its statement was
    // undone together with the failed one.
    EXPECT_EQ(Scalar(u"SELECT SMPNAME FROM %1 WHERE SMPID = %2"_s.arg(T(u"MES_MESREG"_s), smpID)), u"Sample ");
    EXPECT_EQ(Scalar(u"SELECT NOTE FROM %1"_s.arg(T(u"MES_GWSTAB01"_s))), u"note");
    // A failing insert of a new sample leaves no register row behind.
    TKClass_Record* bad = AddSample(*table, Point(2), QString(), {u"1"_s, u"2"_s, u"3"_s, QString(60, u'y')});
    EXPECT_FALSE(ErrorLines([&] { Db().MEASUREMENTS_RecordAction(gws, *bad, tecmd_insert, {}); }).isEmpty());
    EXPECT_EQ(Rows(u"MES_MESREG"_s), 1);
    // The record must not keep an id that has no register row, so its id field is empty after the
    // failure.
    EXPECT_TRUE(bad->GetValue(2).isEmpty());
}

TEST_P(MesRecordsTest, LargeModelRefusesValuesItCannotStore)
{
    TKClass_MeasurementDataType& lab = DataType(u"LAB"_s);
    auto* stamp = static_cast<TKClass_FieldDef*>(
        lab.GetMeasurementParameterGroups()->Group(0)->GetParamDefs()->AddField(u"STAMP"_s, u"S"_s, 20, 0));
    // The added parameter is the fourth one, so the time stamp in the value list below belongs to
    // it. It is added before SampleTable so that the table has a field for it.
    stamp->SetParam_ID(4);
    TKOwned<TKClass_Table> table = SampleTable(lab);
    TKClass_Record* record = AddSample(*table, Point(1), QString(), {u"7.1"_s, QString(), QString(), u"01.02.2024 10:00:00"_s});
    const QStringList lines = ErrorLines([&] { Db().MEASUREMENTS_RecordAction(lab, *record, tecmd_insert, {}); });
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().contains(u"Laboratory"_s));
    EXPECT_TRUE(lines.first().contains(u"STAMP"_s));
    // The refusal leaves no register row, so a sample is not stored without the value that was
    // turned down.
    EXPECT_EQ(Rows(u"MES_MESREG"_s), 0);
}

TEST_P(MesRecordsTest, DateParameterHasNoExtensionRowInTheSmallModel)
{
    TKClass_MeasurementDataType& lab = DataType(u"LAB"_s);
    lab.TABLE_SetSDM();
    TKOwned<TKClass_Table> table = SampleTable(lab);
    TKClass_Record* record = AddSample(*table, Point(1), QString(), {u"7.1"_s, u"text"_s, u"03.04.2024"_s});
    record->GetValueExtWrite(10)->SetMesChar(u"<"_s);   // the date
    record->GetValueExtWrite(9)->SetMesChar(u">"_s);    // the text
    Db().MEASUREMENTS_RecordAction(lab, *record, tecmd_insert, {});
    // Both the text and the date carry a sign, yet only the text gets a TAB02 row. The number in
    // field 8 has no sign and gets none either.
    EXPECT_EQ(Rows(u"MES_LABTAB02"_s), 1);
    EXPECT_EQ(Scalar(u"SELECT PARAM_DESC FROM %1"_s.arg(T(u"MES_LABTAB02"_s))), u"LAB00002");
}

TEST_P(MesRecordsTest, LoadsRunInBatchesOfAHundredIds)
{
    for (const bool large : {false, true}) {
        SCOPED_TRACE(large ? "large model" : "small model");
        TKClass_MeasurementDataType& type = DataType(large ? u"LAB"_s : u"GWS"_s);
        TKOwned<TKClass_Table> table = SampleTable(type);
        QStringList ids;
        for (int i = 1; i <= 250; ++i) {
            ids.append(Point(i));
            // The text "r" is the second parameter of LAB but the fourth of GWS, hence the two
            // empty values and the later check of field 9 or 11.
            const QStringList values = large ? QStringList{QString::number(i), u"r"_s}
                                             : QStringList{QString::number(i), QString(), QString(), u"r"_s};
            TKClass_Record* record = AddSample(*table, Point(i), QString(), values);
            record->GetValueExtWrite(8)->SetMesChar(u"<"_s);
        }
        Db().MEASUREMENTS_InsertTable(type, *table, 3782, msop_NewSMPID);
        // The ids are requested in the opposite order to the inserts, so that a result in
        // insertion or table order would fail the check of record 0.
        std::reverse(ids.begin(), ids.end());
        // Tracing restarts after the inserts so that only the statements of the load are counted.
        RestartTrace();
        TKOwned<TKClass_Table> loaded = TK_Kolvex::CreateRoot<TKClass_Table>();
        ASSERT_TRUE(Db().MEASUREMENTS_LoadDataType(ids, type, *loaded, mlopt_LoadExtMesVal, 6260));
        // 250 ids make batches of 100, 100 and 50, so three statements per table. The blank after
        // the name keeps longer table names with the same beginning out of the count.
        EXPECT_EQ(TraceCount(Plain(u"MES_MESREG"_s) + u" "_s), 3);
        const QString values = large ? u"MES_LABVAL01"_s : u"MES_GWSTAB01"_s;
        EXPECT_EQ(TraceCount(Plain(values) + u" "_s), 3);
        ASSERT_EQ(loaded->GetRecordCount(), 250);
        // In the order of the ids, with values and extensions.
        EXPECT_EQ(loaded->GetRecord(0)->GetValue(0), Point(250));
        EXPECT_EQ(loaded->GetRecord(0)->GetValue(8).toDouble(), 250.0);
        EXPECT_EQ(loaded->GetRecord(0)->GetValue(large ? 9 : 11), u"r");
        ASSERT_NE(loaded->GetRecord(0)->GetValueExtRead(8), nullptr);
        EXPECT_EQ(loaded->GetRecord(0)->GetValueExtRead(8)->MesChar(), u"<");
        EXPECT_EQ(Db().MEASUREMENTS_CountRecords(type), 250);
        EXPECT_EQ(Db().MEASUREMENTS_CountFieldValues(type, type.Parameters().at(0)->Field_Name()), 250);
    }
}

TEST_P(MesRecordsTest, WildcardIdReadsTheRegisterWithLikeThenTheFoundIds)
{
    TKClass_MeasurementDataType& gws = DataType(u"GWS"_s);
    TKOwned<TKClass_Table> table = SampleTable(gws);
    AddSample(*table, Point(1), QString(), {u"1"_s});
    AddSample(*table, Point(2), QString(), {u"2"_s});
    AddSample(*table, u"PRJ0010002BRG001"_s, QString(), {u"3"_s});
    Db().MEASUREMENTS_InsertTable(gws, *table, 3782, msop_NewSMPID);
    RestartTrace();
    TKOwned<TKClass_Table> loaded = TK_Kolvex::CreateRoot<TKClass_Table>();
    // Six single-character wildcards complete the ten fixed characters to a full 16-character id.
    // Points 1 and 2 match; PRJ0010002BRG001 differs in the tenth character and does not.
    const QString pattern = u"PRJ0010001"_s + QString(6, Db().SingleJoker());
    ASSERT_TRUE(Db().MEASUREMENTS_LoadDataType(pattern, gws, *loaded, {}, 6260));
    EXPECT_EQ(TraceCount(u"INVID LIKE"_s), 1);
    EXPECT_EQ(loaded->GetRecordCount(), 2);
    // Several ids with a wildcard are refused.
    TSampleIDIndex index;
    // The wildcard form works for a single id only. A list that mixes a pattern with a plain id
    // ends in an error.
    EXPECT_FALSE(ErrorLines([&] {
                     Db().MEASUREMENTS_LoadMESREG({pattern, Point(1)}, gws, *loaded, index, {}, true);
                 }).isEmpty());
}

TEST_P(MesRecordsTest, DeletingAProjectEscapesItsId)
{
    TKClass_MeasurementDataType& gws = DataType(u"GWS"_s);
    TKOwned<TKClass_Table> table = SampleTable(gws);
    // In a LIKE pattern an underscore stands for any one character. Unescaped, AB_123 would also
    // match ABX123 and delete the samples of another project, which is why the second sample
    // differs only there.
    AddSample(*table, u"AB_1230001BRG001"_s, QString(), {u"1"_s});
    AddSample(*table, u"ABX1230001BRG001"_s, QString(), {u"2"_s});
    Db().MEASUREMENTS_InsertTable(gws, *table, 3782, msop_NewSMPID);
    Db().MEASUREMENTS_DeleteProject(u"AB_123"_s);
    EXPECT_EQ(Rows(u"MES_MESREG"_s), 1);
    EXPECT_EQ(Rows(u"MES_GWSTAB01"_s, u"INVID = 'ABX1230001BRG001'"_s), 1);
    EXPECT_EQ(Rows(u"MES_GWSTAB01"_s), 1);
}

TEST_P(MesRecordsTest, ValueTableCheckIsRepeatedWithoutTheCommentColumn)
{
    // An existing value table without the MESCOMMENT column fails the first check.
    Run(u"CREATE TABLE %1 (INVID VARCHAR(16), SMPID NUMERIC(10,0), PARAM_DESC VARCHAR(8), MESCHAR VARCHAR(1), "
        "MESVALUE NUMERIC(20,8), MESUNIT VARCHAR(15), MESSENSIB NUMERIC(20,8), METHODID NUMERIC(4,0), "
        "MESOPT NUMERIC(10,0), MESSIGNIF VARCHAR(10))"_s.arg(T(u"MES_GWSTAB02"_s)));
    TKClass_MeasurementDataType& gws = DataType(u"GWS"_s);
    const QStringList lines = ErrorLines([&] { Db().MEASUREMENTS_CheckDataTypeStructures(gws); });
    EXPECT_TRUE(lines.isEmpty()) << lines.join(u" / "_s).toStdString();
    const TKClass_TableStructure* structure = Db().DatabaseStructures().TableStructureByDescriptor(u"GWSTAB02"_s);
    ASSERT_NE(structure, nullptr);
    // The structure held in memory has to match the real table. If it still listed MESCOMMENT,
    // later statements could name a column that does not exist.
    EXPECT_LT(structure->FieldDefs()->FindFieldIndex(u"MESCOMMENT"_s), 0);
    EXPECT_TRUE(Db().DatabaseStructures().StructureChecked(u"GWSTAB02"_s));
    EXPECT_TRUE(Db().DatabaseStructures().StructureChecked(u"GWSTAB01"_s));
    // A TAB01 that cannot be checked fails at once.
    Run(u"CREATE TABLE %1 (INVID DATE)"_s.arg(T(u"MES_LABTAB01"_s)));
    TKClass_MeasurementDataType& lab = DataType(u"LAB"_s);
    lab.TABLE_SetSDM();
    EXPECT_FALSE(ErrorLines([&] { Db().MEASUREMENTS_CheckDataTypeStructures(lab); }).isEmpty());
    EXPECT_FALSE(Db().DatabaseStructures().StructureChecked(u"LABTAB01"_s));
}

// A failure that a missing comment column does not explain (here a comment column of another
// type) is reported: the check is not repeated without the column, so comments are not dropped.
TEST_P(MesRecordsTest, OtherCheckFailuresKeepTheCommentColumn)
{
    Run(u"CREATE TABLE %1 (INVID VARCHAR(16), SMPID NUMERIC(10,0), PARAM_DESC VARCHAR(8), MESCHAR VARCHAR(1), "
        "MESVALUE NUMERIC(20,8), MESUNIT VARCHAR(15), MESSENSIB NUMERIC(20,8), METHODID NUMERIC(4,0), "
        "MESOPT NUMERIC(10,0), MESSIGNIF VARCHAR(10), MESCOMMENT NUMERIC(10,0))"_s.arg(T(u"MES_GWSTAB02"_s)));
    TKClass_MeasurementDataType& gws = DataType(u"GWS"_s);
    RestartTrace();
    EXPECT_FALSE(ErrorLines([&] { Db().MEASUREMENTS_CheckDataTypeStructures(gws); }).isEmpty());
    // A count of one proves that there was no second attempt; a repeated check would trace the
    // table twice.
    EXPECT_EQ(TraceCount(u"CHECKTABLE:"_s + Plain(u"MES_GWSTAB02"_s)), 1);
    EXPECT_FALSE(Db().DatabaseStructures().StructureChecked(u"GWSTAB02"_s));
}

TEST_P(MesRecordsTest, ReadOnlyDatabaseMakesNoRegisterExtension)
{
    TKClass_MeasurementDataType& gws = DataType(u"GWS"_s);
    // This option is what calls for the KOLVEXGUID column in the register. With it set, the
    // missing ALTER shows the effect of the read-only state.
    gws.SetOptionBit(TKClass_MeasurementDataType::OptKolvexGUID, true);
    Db().SetReadOnly(true);
    RestartTrace();
    Db().MEASUREMENTS_DataTypeCheckMESREGExtension(gws);
    EXPECT_EQ(TraceCount(u"ALTER"_s), 0);
    EXPECT_FALSE(Columns(T(u"MES_MESREG"_s)).contains(u"KOLVEXGUID"_s));
    // A data table that would be created is only looked for, and named in a warning.
    FInteraction.Notices.clear();
    EXPECT_FALSE(ErrorLines([&] { Db().MEASUREMENTS_CheckDataTypeStructures(gws); }).isEmpty());
    // The fixture returns this marker for a table that does not exist, so the check has not
    // created it.
    EXPECT_EQ(Columns(T(u"MES_GWSTAB01"_s)), QStringList{u"<no table>"_s});
    ASSERT_FALSE(FInteraction.Notices.isEmpty());
    EXPECT_EQ(FInteraction.Notices.last().DlgType, mtWarning);
}

INSTANTIATE_TEST_SUITE_P(Backends, MesRecordsTest, ::testing::Values(KDOTestBackend::SQLite, KDOTestBackend::PostgreSQL),
                         KDOTestBackendName);

} // namespace
} // namespace PJ_TC_MesRecords_test
