/*
 * Fills the system tables of a test database with a small measurement description, loads it, and
 * builds sample tables that fit it. PrepareLoaded runs the chain of Prepare, InsertSystemRows and
 * the load; tests that need other rows before the load call those steps themselves. SampleTable
 * and AddSample then work on the loaded data types, and Rows counts what reached the database.
 */
#include "tests/db/project/PJ_TC_Measurements_fixture.h"

#include "measurements/TK_MeasurementDescription.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"

using namespace Qt::StringLiterals;

// It does nothing but insert, so a caller that wants a fresh set has to delete the old rows first.
// Tests compare against the row counts and parameter ids written here.
void MeasurementFixture::InsertSystemRows()
{
    const QString invTypes = T(u"SYS_INVTYPES"_s);
    const QString invTabs = T(u"SYS_INVTABS"_s);
    const QString datTypes = T(u"SYS_DATTYPES"_s);
    const QString stfGrp = T(u"SYS_STFGRP"_s);
    const QString mesStrs = T(u"SYS_MESSTRS"_s);
    Run(u"INSERT INTO %1 (INV_TYPE, INV_NAME, INV_OPT) VALUES ('BRG', 'Borehole points', 0)"_s.arg(invTypes));
    Run(u"INSERT INTO %1 (INV_TYPE, INV_NAME, INV_OPT) VALUES ('SDP', 'Samples', 1)"_s.arg(invTypes));
    Run(u"INSERT INTO %1 (INV_TYPE, DAT_TYPE) VALUES ('BRG', 'GWS')"_s.arg(invTabs));
    Run(u"INSERT INTO %1 (INV_TYPE, DAT_TYPE) VALUES ('BRG', 'LAB')"_s.arg(invTabs));
    Run(u"INSERT INTO %1 (INV_TYPE, DAT_TYPE) VALUES ('SDP', 'LAB')"_s.arg(invTabs));
    Run(u"INSERT INTO %1 (DAT_TYPE, DAT_NAME, DAT_OPT) VALUES ('GWS', 'Groundwater', 0)"_s.arg(datTypes));
    // DAT_OPT 4 puts LAB in the large model; GWS with 0 is in the small one.
    Run(u"INSERT INTO %1 (DAT_TYPE, DAT_NAME, DAT_OPT) VALUES ('LAB', 'Laboratory', 4)"_s.arg(datTypes));
    Run(u"INSERT INTO %1 (DAT_TYPE, FIELD_GRP, GRP_NAME, GRP_CNT, GRP_OPT, TAB_DESC) VALUES "
        "('GWS', 'G01', 'Levels', 1, 0, 'GWSTAB01')"_s.arg(stfGrp));
    Run(u"INSERT INTO %1 (DAT_TYPE, FIELD_GRP, GRP_NAME, GRP_CNT, GRP_OPT, TAB_DESC) VALUES "
        "('LAB', 'L01', 'Values', 1, 0, 'LABTAB01')"_s.arg(stfGrp));
    // Place %3 is used twice, so DEPTH also gets the long text 'DEPTH long'.
    const auto param = [&](const QString& desc, const QString& name, const QString& type, int len, int dec,
                           const QString& group, int cnt) {
        Run(u"INSERT INTO %1 (TAB_DESC, FIELD_NAME, FIELD_TYPE, FIELD_LEN, FIELD_DEC, FIELD_CNT, FIELD_OPT, "
            "FIELD_LONG, FIELD_GRP) VALUES ('%2', '%3', '%4', %5, %6, %7, 0, '%3 long', '%8')"_s
                .arg(mesStrs, desc, name, type, QString::number(len), QString::number(dec), QString::number(cnt),
                     group));
    };
    param(u"GWS00012"_s, u"DEPTH"_s, u"N"_s, 8, 2, u"G01"_s, 1);
    param(u"GWS00013"_s, u"LEVEL"_s, u"N"_s, 8, 2, u"G01"_s, 2);
    param(u"GWS00014"_s, u"TEMP"_s, u"N"_s, 8, 2, u"G01"_s, 3);
    param(u"GWSABCDE"_s, u"NOTE"_s, u"C"_s, 40, 0, u"G01"_s, 4);
    // G99 has no row in SYS_STFGRP. GWS therefore has five rows in SYS_MESSTRS but four loaded
    // parameters.
    param(u"GWS00020"_s, u"STRAY"_s, u"N"_s, 8, 2, u"G99"_s, 1);
    param(u"LAB00001"_s, u"PH"_s, u"N"_s, 6, 2, u"L01"_s, 1);
    param(u"LAB00002"_s, u"REMARK"_s, u"C"_s, 40, 0, u"L01"_s, 2);
    param(u"LAB00003"_s, u"TAKEN"_s, u"D"_s, 10, 0, u"L01"_s, 3);
}

void MeasurementFixture::PrepareLoaded()
{
    Prepare();
    // A fatal assertion leaves just the function it stands in, so the caller has to ask before it
    // goes on.
    if (HasFatalFailure())
        return;
    InsertSystemRows();
    Db().MEASUREMENTS_LoadSystemData();
}

TKClass_MeasurementDataType& MeasurementFixture::DataType(const QString& code)
{
    // The search covers sub data types too, so a code such as SB1 below a root is found.
    TKClass_MeasurementDataType* type = Db().DatabaseINV().DATATYPE_COMPLEX_FindDataType(code);
    if (!type)
        throw std::runtime_error("no data type");
    return *type;
}

TKOwned<TKClass_Table> MeasurementFixture::SampleTable(const TKClass_MeasurementDataType& type)
{
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    type.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->GetFieldDefs(), dtfltp_CompleteTable);
    return table;
}

// Places 5 to 7 stay unset and parameter values start at 8: {"1", "2"} puts DEPTH at 8 and LEVEL
// at 9. A short list leaves the remaining parameters empty.
TKClass_Record* MeasurementFixture::AddSample(TKClass_Table& table, const QString& invID, const QString& smpID,
                                             const QStringList& values)
{
    TKClass_Record* record = table.AppendRecord();
    record->SetValue(0, invID);
    // The point type sits at characters 10 to 12: "PRJ0010001BRG001" gives "BRG". An id shorter
    // than that, such as "SHORT", gives an empty type.
    record->SetValue(1, invID.mid(10, 3));
    record->SetValue(2, smpID);
    record->SetValue(3, u"Sample "_s + smpID);
    record->SetValue(4, u"01.02.2024"_s);
    for (qsizetype i = 0; i < values.size(); ++i)
        record->SetValue(8 + qint32(i), values.at(i));
    return record;
}

int MeasurementFixture::Rows(const QString& table, const QString& where)
{
    // The condition goes into the statement as it stands, so callers quote their own literals.
    return Scalar(u"SELECT COUNT(*) FROM "_s + T(table) + (where.isEmpty() ? QString() : u" WHERE "_s + where)).toInt();
}
