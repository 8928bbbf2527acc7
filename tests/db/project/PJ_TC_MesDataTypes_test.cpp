/*
 * Checks the operations that change which data types a database has and the measurements stored
 * under them: adding, removing, extending, converting between the small and the large model, and
 * copying, renaming or deleting the samples of an object. The database starts with GWS and LAB,
 * while a second description in memory supplies the data types to add. Tests compare the loaded
 * description, the system rows and the MES_ tables together, so that a change made in just one of
 * these places shows up. A derived fixture installs a system description and object type
 * definitions, from which data types with a standard program are offered.
 */
#include "db/project/PJ_TC.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "config/KolvexConfigServices.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MesProgram.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_MesValueExtension.h"
#include "tables/TK_Table.h"
#include "tests/db/project/PJ_TC_Measurements_fixture.h"

#include <gtest/gtest.h>

namespace PJ_TC_MesDataTypes_test {
namespace {

using namespace Qt::StringLiterals;

// Starts with GWS and LAB loaded into the database, and with the complex data type CPX and its sub
// data types SB1 and SB2 in FSource alone.
class MesDataTypesTest : public MeasurementFixture {
protected:
    void SetUp() override
    {
        MeasurementFixture::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone. Without
        // this check the rest would go on with a database that was not set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        PrepareLoaded();
        if (HasFatalFailure())
            return;
        Db().DatabaseOTD().AddObjectType(*MakeDefinitions(), u"BOHRUNG"_s, false);
        FSource = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
        TKClass_MeasurementInvType* brg = FSource->GetInvTypes()->AddInvType(u"BRG"_s, u"Borehole points"_s, 0);
        // The sub data types are offered beside their root, which is why adding CPX is expected to
        // write three INVTABS rows for BRG.
        brg->SetDataTypes({u"CPX"_s, u"SB1"_s, u"SB2"_s});
        TKClass_MeasurementDataType* root = AddType(*FSource->GetDataTypes(), u"CPX"_s, u"Complex"_s, u"C"_s);
        TKClass_MeasurementDataTypes* subs =
            root->GetMeasurementDataTypeGroups()->AddGroup(u"{GROUP-1}"_s, u"Layers"_s)->GetMeasurementDataTypes();
        AddType(*subs, u"SB1"_s, u"Sub one"_s, u"S"_s);
        AddType(*subs, u"SB2"_s, u"Sub two"_s, u"T"_s);
    }
    // Adds a data type with one group P01 and three numeric parameters whose names start with the
    // prefix: "S" gives SVAL1, SVAL2 and SVAL3. A prefix of its own for each data type keeps the
    // field names apart.
    static TKClass_MeasurementDataType* AddType(TKClass_MeasurementDataTypes& list, const QString& code,
                                                const QString& name, const QString& prefix)
    {
        TKClass_MeasurementDataType* type = list.AddDataType(code, name, 0);
        TKClass_FieldDefs* defs =
            type->GetMeasurementParameterGroups()->AddGroup(u"P01"_s, u"Values"_s, 0)->GetParamDefs();
        for (int i = 1; i <= 3; ++i) {
            TKClass_FieldDef* def = defs->AddField(prefix + u"VAL"_s + QString::number(i), u"N"_s, 8, 2, quint16(i), 0,
                                                   prefix + u" value"_s);
            // AddField takes no group, so it is set afterwards. It has to match the code of the
            // group, since a parameter row whose group the data type lacks is not loaded.
            def->SetField_Grp(u"P01"_s);
        }
        return type;
    }
    // Owns the source description; the tests pass references to its data types.
    TKOwned<TKClass_MeasurementDescription> FSource;
};

TEST_P(MesDataTypesTest, ComplexDataTypeIsAddedInTreeOrderWithItsTreeRows)
{
    // Data type 0 is CPX, and the call has to take SB1 and SB2 along. With three parameters each
    // the new ids run in tree order from 15 to 23, so the last one of SB2 is 14 + 9.
    ASSERT_TRUE(Db().MEASUREMENTS_ROOT_AddDataType(*FSource->GetDataTypes()->DataType(0), {}, nullptr));
    const TKClass_MeasurementDescription& inv = Db().DatabaseINV();
    const TKClass_MeasurementDataType* root = inv.DATATYPE_ROOT_FindDataType(u"CPX"_s);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->INFO_HasSubDataTypes());
    EXPECT_EQ(Rows(u"SYS_DATTYPES"_s, u"DAT_TYPE IN ('CPX', 'SB1', 'SB2')"_s), 3);
    // The four tree rows are the root, its group and the two sub data types.
    EXPECT_EQ(Rows(u"SYS_DATRELAT"_s, u"DAT_TYPE = 'CPX'"_s), 4);
    EXPECT_EQ(Rows(u"SYS_INVTABS"_s, u"INV_TYPE = 'BRG' AND DAT_TYPE IN ('CPX', 'SB1', 'SB2')"_s), 3);
    // Six columns that come before the parameters, plus SB2's three values, make nine.
    EXPECT_EQ(Columns(T(u"MES_SB2TAB01"_s)).size(), 9);
    // The parameter ids are numbered anew above the database's highest.
    EXPECT_EQ(inv.DATATYPE_COMPLEX_FindDataType(u"SB2"_s)->Parameters().last()->Param_ID(), 14u + 9u);

    // Loaded again the tree comes back.
    Db().MEASUREMENTS_LoadSystemData();
    const TKClass_MeasurementDataType* loaded = Db().DatabaseINV().DATATYPE_ROOT_FindDataType(u"CPX"_s);
    ASSERT_NE(loaded, nullptr);
    ASSERT_TRUE(loaded->INFO_HasSubDataTypes());
    // GWS, LAB and CPX are the roots; SB1 and SB2 hang below CPX and do not count.
    EXPECT_EQ(Db().DatabaseINV().DataTypeCount(), 3);
}

TEST_P(MesDataTypesTest, FailedSubDataTypeRollsTheWholeAdditionBack)
{
    // A table of that name already exists: the second data type cannot be created.
    Run(u"CREATE TABLE %1 (X INTEGER)"_s.arg(T(u"MES_SB1TAB01"_s)));
    const QStringList lines =
        ErrorLines([&] { Db().MEASUREMENTS_ROOT_AddDataType(*FSource->GetDataTypes()->DataType(0), {}, nullptr); });
    ASSERT_FALSE(lines.isEmpty());
    // The message names "Sub one", so CPX itself had passed and the failure came with the second
    // data type.
    EXPECT_EQ(lines.last(), GetResMessageFmt(7350, {u"Sub one"_s})) << lines.join(u" | "_s).toStdString();
    // The description in memory has to be taken back as well, or it would offer data types that
    // have no tables.
    EXPECT_EQ(Db().DatabaseINV().DATATYPE_COMPLEX_FindDataType(u"CPX"_s), nullptr);
    EXPECT_EQ(Db().DatabaseINV().DATATYPE_COMPLEX_FindDataType(u"SB1"_s), nullptr);
    EXPECT_EQ(Rows(u"SYS_DATTYPES"_s, u"DAT_TYPE IN ('CPX', 'SB1', 'SB2')"_s), 0);
    EXPECT_EQ(Rows(u"SYS_MESSTRS"_s, u"TAB_DESC LIKE 'CPX%' OR TAB_DESC LIKE 'SB%'"_s), 0);
    EXPECT_EQ(Rows(u"SYS_INVTABS"_s, u"DAT_TYPE IN ('CPX', 'SB1', 'SB2')"_s), 0);
    // Columns answers "<no table>" for a table that does not exist.
    EXPECT_EQ(Columns(T(u"MES_CPXTAB01"_s)), QStringList{u"<no table>"_s});
    // The table that was there before stays.
    EXPECT_EQ(Columns(T(u"MES_SB1TAB01"_s)), QStringList{u"X"_s});
    // The three pairs of the fixture are untouched by the rollback.
    EXPECT_EQ(Rows(u"SYS_INVTABS"_s), 3);
}

TEST_P(MesDataTypesTest, RemovingADataTypeRemovesItsTablesRowsAndSamples)
{
    ASSERT_TRUE(Db().MEASUREMENTS_ROOT_AddDataType(*FSource->GetDataTypes()->DataType(0), {}, nullptr));
    TKClass_MeasurementDataType& sub = DataType(u"SB1"_s);
    TKOwned<TKClass_Table> table = SampleTable(sub);
    AddSample(*table, u"PRJ0010001BRG001"_s, QString(), {u"1"_s});
    // AddSample got an empty sample id, so msop_NewSMPID has the insert assign one.
    Db().MEASUREMENTS_InsertTable(sub, *table, 3782, msop_NewSMPID);
    ASSERT_EQ(Rows(u"MES_MESREG"_s, u"DAT_TYPE = 'SB1'"_s), 1);
    // A sub data type cannot be deleted by itself; the call has to end in an error and leave the
    // sample in place.
    EXPECT_FALSE(ErrorLines([&] { Db().MEASUREMENTS_DeleteDataType(sub); }).isEmpty());   // not a root
    // Deleting the root takes the sub data types with it, including SB1's sample in the register.
    // The reference sub is not used after this line.
    Db().MEASUREMENTS_DeleteDataType(DataType(u"CPX"_s));
    EXPECT_EQ(Rows(u"MES_MESREG"_s, u"DAT_TYPE = 'SB1'"_s), 0);
    EXPECT_EQ(Rows(u"SYS_DATTYPES"_s, u"DAT_TYPE IN ('CPX', 'SB1', 'SB2')"_s), 0);
    EXPECT_EQ(Rows(u"SYS_DATRELAT"_s), 0);
    EXPECT_EQ(Columns(T(u"MES_SB1TAB01"_s)), QStringList{u"<no table>"_s});
    EXPECT_EQ(Db().DatabaseINV().DataTypeCount(), 2);
}

// In the small model a parameter is a column of the TAB01 table, in the large model its values are
// rows of VAL01 marked with PARAM_DESC. The same steps therefore have to leave different traces
// for GWS and LAB.
TEST_P(MesDataTypesTest, ParametersAreAddedAndDroppedInBothModels)
{
    for (const char* code : {"GWS", "LAB"}) {
        SCOPED_TRACE(code);
        TKClass_MeasurementDataType& type = DataType(QString::fromLatin1(code));
        // The fixture writes system rows, so the tables of the data type are brought into being
        // before the test changes them.
        Db().MEASUREMENTS_CheckDataTypeStructures(type);
        TKOwned<TKClass_MeasurementDataType> source = TK_Kolvex::CreateRoot<TKClass_MeasurementDataType>();
        // The database's data type is not changed directly. A copy gets the extra parameter, and
        // ExtendDataType has to carry the difference over to the object behind type.
        source->AssignClass(&type);
        const QString group = type.GetMeasurementParameterGroups()->Group(0)->Code();
        TKClass_FieldDef* extra = source->GetMeasurementParameterGroups()->Group(0)->GetParamDefs()->AddField(
            u"EXTRA"_s, u"N"_s, 8, 2, 9, 0, u"Extra"_s);
        extra->SetField_Grp(group);
        Db().MEASUREMENTS_ExtendDataType(*source, nullptr);
        ASSERT_NE(type.MESPARAM_DATTYPE_FindFieldDef(u"EXTRA"_s), nullptr);
        EXPECT_EQ(Rows(u"SYS_MESSTRS"_s, u"FIELD_NAME = 'EXTRA'"_s), 1);
        const bool small = type.Option_SDM();
        if (small)
            EXPECT_TRUE(Columns(T(u"MES_GWSTAB01"_s)).contains(u"EXTRA"_s));
        else
            EXPECT_EQ(Columns(T(u"MES_LABTAB01"_s)), QStringList{u"<no table>"_s});
        if (!small) {
            // Only the system rows change in the large model: write a value, then drop it.
            TKOwned<TKClass_Table> table = SampleTable(type);
            TKClass_Record* record = AddSample(*table, u"PRJ0010001BRG001"_s, QString(), {u"7"_s});
            // EXTRA is the last parameter. LAB has four with it, so its value goes to place 8 + 4
            // - 1 = 11.
            record->SetValue(8 + qint32(type.Parameters().size()) - 1, u"3"_s);
            Db().MEASUREMENTS_RecordAction(type, *record, tecmd_insert, {});
            // Read before the drop, because the parameter and with it the way to its description
            // are gone afterwards.
            const QString desc = type.MESPARAM_DATTYPE_FindFieldDef(u"EXTRA"_s)->GetParamDesc(type.Code());
            EXPECT_EQ(Rows(u"MES_LABVAL01"_s, u"PARAM_DESC = '"_s + desc + u"'"_s), 1);
            Db().MEASUREMENTS_DropDataTypeFields(type, {u"EXTRA"_s});
            EXPECT_EQ(Rows(u"MES_LABVAL01"_s, u"PARAM_DESC = '"_s + desc + u"'"_s), 0);
            // The row that remains is the 7 stored for PH.
            EXPECT_EQ(Rows(u"MES_LABVAL01"_s), 1);
        } else {
            Db().MEASUREMENTS_DropDataTypeFields(type, {u"EXTRA"_s});
            EXPECT_FALSE(Columns(T(u"MES_GWSTAB01"_s)).contains(u"EXTRA"_s));
        }
        EXPECT_EQ(type.MESPARAM_DATTYPE_FindFieldDef(u"EXTRA"_s), nullptr);
        EXPECT_EQ(Rows(u"SYS_MESSTRS"_s, u"FIELD_NAME = 'EXTRA'"_s), 0);
    }
}

TEST_P(MesDataTypesTest, FailingThirdColumnDropsTheFirstTwo)
{
    TKClass_MeasurementDataType& gws = DataType(u"GWS"_s);
    Db().MEASUREMENTS_CheckDataTypeStructures(gws);
    // The column is added to the table without the description knowing of it. The extension
    // therefore succeeds for FIRST and SECOND and fails at THIRD, whose name is taken.
    Run(u"ALTER TABLE %1 ADD COLUMN THIRD NUMERIC(8,2)"_s.arg(T(u"MES_GWSTAB01"_s)));
    TKOwned<TKClass_MeasurementDataType> source = TK_Kolvex::CreateRoot<TKClass_MeasurementDataType>();
    source->AssignClass(&gws);
    TKClass_FieldDefs* defs = source->GetMeasurementParameterGroups()->Group(0)->GetParamDefs();
    for (const char* name : {"FIRST", "SECOND", "THIRD"})
        defs->AddField(QString::fromLatin1(name), u"N"_s, 8, 2, 9, 0, u"x"_s)->SetField_Grp(u"G01"_s);
    // Declared outside the try block so that the checks can run after it.
    EKolvexError caught(0, QString());
    try {
        Db().MEASUREMENTS_ExtendDataType(*source, nullptr);
        FAIL() << "no error";
    } catch (const EKolvexError& e) {
        caught = e;
    }
    EXPECT_EQ(caught.ErrorHelpClassID(), 5918);
    EXPECT_EQ(caught.Errors().last(), GetResMessageFmt(5165, {u"Groundwater"_s, u"MyDB"_s}) + u"\r\n"_s +
                                          MessageText(5166) + u"\r\n\r\n"_s + MessageText(5167));
    // THIRD is left out of the checks, since the test itself put that column there.
    const QStringList columns = Columns(T(u"MES_GWSTAB01"_s));
    EXPECT_FALSE(columns.contains(u"FIRST"_s));
    EXPECT_FALSE(columns.contains(u"SECOND"_s));
    EXPECT_EQ(gws.MESPARAM_DATTYPE_FindFieldDef(u"FIRST"_s), nullptr);
    EXPECT_EQ(Rows(u"SYS_MESSTRS"_s, u"FIELD_NAME = 'FIRST'"_s), 0);
}

TEST_P(MesDataTypesTest, ObjectsAreCopiedChangedAndDeletedWithTheirMeasurements)
{
    TKClass_MeasurementDataType& gws = DataType(u"GWS"_s);
    gws.SetOptionBit(TKClass_MeasurementDataType::OptKolvexGUID, true);
    // The register needs its KOLVEXGUID column before the samples are inserted, or there would be
    // no place for their ids.
    Db().MEASUREMENTS_DataTypeCheckMESREGExtension(gws);
    TKOwned<TKClass_Table> table = SampleTable(gws);
    // The ids consist of the project PRJ001, a four-digit object number and the point: two points
    // belong to object 1 and one to object 2.
    AddSample(*table, u"PRJ0010001BRG001"_s, QString(), {u"1"_s});
    AddSample(*table, u"PRJ0010001BRG002"_s, QString(), {u"2"_s});
    AddSample(*table, u"PRJ0010002BRG001"_s, QString(), {u"3"_s});
    Db().MEASUREMENTS_InsertTable(gws, *table, 3782, msop_NewSMPID);
    const QString oldGuid = Scalar(u"SELECT KOLVEXGUID FROM %1 WHERE INVID = 'PRJ0010001BRG001'"_s.arg(T(u"MES_MESREG"_s)));
    ASSERT_FALSE(oldGuid.isEmpty());

    // Copies object 1 to number 7, so "PRJ0010001BRG002" reappears as "PRJ0010007BRG002". Object 2
    // must not be copied.
    Db().MEASUREMENTS_CopyObject(Db(), u"BOHRUNG"_s, u"PRJ001"_s, u"PRJ001"_s, 1, 7);
    EXPECT_EQ(Rows(u"MES_MESREG"_s, u"INVID LIKE 'PRJ0010007%'"_s), 2);
    EXPECT_EQ(Rows(u"MES_GWSTAB01"_s, u"INVID = 'PRJ0010007BRG002'"_s), 1);
    EXPECT_EQ(Rows(u"MES_MESREG"_s, u"SMPID <= 3"_s), 3);   // the copies have new ids
    EXPECT_NE(Scalar(u"SELECT KOLVEXGUID FROM %1 WHERE INVID = 'PRJ0010007BRG001'"_s.arg(T(u"MES_MESREG"_s))), oldGuid);

    // The id stands both in the register and in the value table, and the two have to change
    // together.
    Db().MEASUREMENTS_ChangeINVID(u"BOHRUNG"_s, u"PRJ0010007BRG001"_s, u"PRJ0010007BRG009"_s);
    EXPECT_EQ(Rows(u"MES_MESREG"_s, u"INVID = 'PRJ0010007BRG009'"_s), 1);
    EXPECT_EQ(Rows(u"MES_GWSTAB01"_s, u"INVID = 'PRJ0010007BRG009'"_s), 1);
    // An object type without data types changes nothing, not even the register.
    Db().MEASUREMENTS_ChangeINVID(u"SONDE"_s, u"PRJ0010007BRG009"_s, u"PRJ0010007BRG010"_s);
    EXPECT_EQ(Rows(u"MES_MESREG"_s, u"INVID = 'PRJ0010007BRG009'"_s), 1);

    Db().MEASUREMENTS_DeleteObject(u"BOHRUNG"_s, u"PRJ001"_s, 1);
    EXPECT_EQ(Rows(u"MES_MESREG"_s, u"INVID LIKE 'PRJ0010001%'"_s), 0);
    // Three rows and two copies made five; deleting object 1 takes its two, which leaves one of
    // object 2 and two of object 7.
    EXPECT_EQ(Rows(u"MES_GWSTAB01"_s), 3);
}

TEST_P(MesDataTypesTest, ConversionKeepsEverySampleInBothDirections)
{
    TKClass_MeasurementDataType& gws = DataType(u"GWS"_s);
    TKOwned<TKClass_Table> table = SampleTable(gws);
    // The values stand for DEPTH, LEVEL, TEMP and NOTE, with TEMP left empty.
    AddSample(*table, u"PRJ0010001BRG001"_s, QString(), {u"1"_s, u"2"_s, QString(), u"a"_s});
    // Place 8 is DEPTH. The sign "<" is kept beside the value and has to survive both conversions.
    AddSample(*table, u"PRJ0010001BRG002"_s, QString(), {u"3"_s})->GetValueExtWrite(8)->SetMesChar(u"<"_s);
    // An id of another length, which a pattern of sixteen characters would miss.
    AddSample(*table, u"SHORT"_s, QString(), {u"5"_s});
    Db().MEASUREMENTS_InsertTable(gws, *table, 3782, msop_NewSMPID);

    EXPECT_FALSE(Db().MEASUREMENTS_ConvertDataModel(gws, mdmc_toSDM));   // already small
    ASSERT_TRUE(Db().MEASUREMENTS_ConvertDataModel(gws, mdmc_toLDM));
    EXPECT_TRUE(gws.Option_LDM());
    EXPECT_EQ(Columns(T(u"MES_GWSTAB01"_s)), QStringList{u"<no table>"_s});
    // The numbers 1, 2, 3 and 5 make four rows. The empty TEMP gets none, and the text "a" of NOTE
    // goes to the TXT table.
    EXPECT_EQ(Rows(u"MES_GWSVAL01"_s), 4);
    EXPECT_EQ(Rows(u"MES_GWSTXT01"_s), 1);
    EXPECT_EQ(Rows(u"MES_GWSVAL01"_s, u"MESCHAR = '<'"_s), 1);
    EXPECT_EQ(Scalar(u"SELECT DAT_OPT FROM %1 WHERE DAT_TYPE = 'GWS'"_s.arg(T(u"SYS_DATTYPES"_s))).toInt(), 4);
    // The id of NOTE, 0 before, was made unique.
    EXPECT_GT(gws.MESPARAM_DATTYPE_FindFieldDef(u"NOTE"_s)->Param_ID(), 14u);

    ASSERT_TRUE(Db().MEASUREMENTS_ConvertDataModel(gws, mdmc_toSDM));
    EXPECT_TRUE(gws.Option_SDM());
    EXPECT_EQ(Rows(u"MES_GWSTAB01"_s), 3);
    EXPECT_EQ(Columns(T(u"MES_GWSVAL01"_s)), QStringList{u"<no table>"_s});
    TKOwned<TKClass_Table> loaded = TK_Kolvex::CreateRoot<TKClass_Table>();
    // The option asks for the value extensions, without which the sign could not be checked.
    ASSERT_TRUE(Db().MEASUREMENTS_LoadDataType(u"PRJ0010001BRG002"_s, gws, *loaded, mlopt_LoadExtMesVal, 6260));
    ASSERT_EQ(loaded->GetRecordCount(), 1);
    // A fatal check, because the next line uses the pointer.
    ASSERT_NE(loaded->GetRecord(0)->GetValueExtRead(8), nullptr);
    EXPECT_EQ(loaded->GetRecord(0)->GetValueExtRead(8)->MesChar(), u"<");
}

TEST_P(MesDataTypesTest, CancelledConversionLeavesTheOldTables)
{
    TKClass_MeasurementDataType& gws = DataType(u"GWS"_s);
    TKOwned<TKClass_Table> table = SampleTable(gws);
    // Five samples give the conversion enough steps for a cancel at the third to fall in the
    // middle of its work.
    for (int i = 1; i <= 5; ++i)
        AddSample(*table, u"PRJ0010001BRG00"_s + QString::number(i), QString(), {QString::number(i)});
    Db().MEASUREMENTS_InsertTable(gws, *table, 3782, msop_NewSMPID);
    FInteraction.Notices.clear();
    // Inserting the samples may have counted steps already, so the count restarts for the step in
    // CancelAtStep to be one of the conversion.
    FInteraction.Steps = 0;
    FInteraction.CancelAtStep = 3;   // during the write of the new tables
    EXPECT_FALSE(Db().MEASUREMENTS_ConvertDataModel(gws, mdmc_toLDM));
    // Set back at once so that no later operation is cancelled.
    FInteraction.CancelAtStep = 0;
    EXPECT_TRUE(gws.Option_SDM());
    // The old table still has its five rows, the new one is gone and DAT_OPT is still 0, so the
    // data type reads as small in memory and on disk.
    EXPECT_EQ(Rows(u"MES_GWSTAB01"_s), 5);
    EXPECT_EQ(Columns(T(u"MES_GWSVAL01"_s)), QStringList{u"<no table>"_s});
    ASSERT_FALSE(FInteraction.Notices.isEmpty());
    EXPECT_EQ(FInteraction.Notices.last().Msg, MessageText(5159));
    EXPECT_EQ(FInteraction.Notices.last().Caption, MessageText(3782));
    EXPECT_EQ(Scalar(u"SELECT DAT_OPT FROM %1 WHERE DAT_TYPE = 'GWS'"_s.arg(T(u"SYS_DATTYPES"_s))).toInt(), 0);
}

// The system configuration of the standard programs: BOHRUNG's point type BRG offers ST1 (a
// standard program of two of its three parameters), NS1 (a program that is no standard), GWS
// (which the database has) and CPX (no program); the sounding's tables offer nothing.
class StandardProgramsTest : public MesDataTypesTest {
protected:
    void SetUp() override
    {
        MesDataTypesTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        FSystem = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
        FSystem->DescriptionType = mesdest_System;
        FSystem->GetInvTypes()->AddInvType(u"BRG"_s, u"Borehole points"_s, 0)->SetDataTypes(
            {u"ST1"_s, u"NS1"_s, u"GWS"_s, u"CPX"_s});
        // The program leaves out AVAL2, so the added data type can be told from a full copy of
        // this one.
        AddType(*FSystem->GetDataTypes(), u"ST1"_s, u"Standard one"_s, u"A"_s)
            ->GetMesPrograms()->AddProgram(u"Standard"_s, {u"AVAL1"_s, u"AVAL3"_s}, true);
        AddType(*FSystem->GetDataTypes(), u"NS1"_s, u"No standard"_s, u"N"_s)
            ->GetMesPrograms()->AddProgram(u"Other"_s, {u"NVAL1"_s}, false);
        AddType(*FSystem->GetDataTypes(), u"GWS"_s, u"Groundwater"_s, u"G"_s)
            ->GetMesPrograms()->AddProgram(u"Standard"_s, {u"GVAL1"_s}, true);
        AddType(*FSystem->GetDataTypes(), u"CPX"_s, u"Complex"_s, u"C"_s);
        FDefinitions = MakeDefinitions();
        // The install functions return what was installed before. Both pointers are kept so that
        // TearDown can put them back and later tests see the state they expect.
        FPreviousDefinitions = InstallKolvexObjectTypeDefinitions(FDefinitions.get());
        FPreviousSystem = InstallKolvexSystemMeasurementDescription(FSystem.get());
        // Clears what the setup itself may have recorded, so the tests count their own action
        // windows and steps.
        FInteraction.Captions.clear();
        FInteraction.Steps = 0;
        FInteraction.Stops = 0;
    }
    void TearDown() override
    {
        // TearDown also runs after a SetUp that returned early. FSystem is then null and nothing
        // was installed, so there is nothing to put back.
        if (FSystem) {
            InstallKolvexSystemMeasurementDescription(FPreviousSystem);
            InstallKolvexObjectTypeDefinitions(FPreviousDefinitions);
        }
        // Released after the previous pointers are back in place; the other way round the
        // installed pointers would point to destroyed objects for a while.
        FSystem.reset();
        FDefinitions.reset();
        MesDataTypesTest::TearDown();
    }
    TKOwned<TKClass_MeasurementDescription> FSystem;
    TKolvexObjectTypeDefinitionsPtr FDefinitions;
    TKClass_MeasurementDescription* FPreviousSystem = nullptr;
    IKolvexObjectTypeDefinitions* FPreviousDefinitions = nullptr;
};

TEST_P(StandardProgramsTest, DataTypesWithAStandardProgramAreAddedWithItsFields)
{
    ASSERT_EQ(Db().DatabaseINV().DATATYPE_ROOT_ObjectTypeMesProgDataTypesCount(*FDefinitions, u"BOHRUNG"_s), 1);
    // The system's GWS has other parameters than the database's. The count is taken beforehand to
    // show that the two are not merged.
    const qsizetype gwsParameters = DataType(u"GWS"_s).Parameters().size();
    Db().MEASUREMENTS_AddObjectTypeMesProgDataTypes(u"BOHRUNG"_s);
    ASSERT_FALSE(FInteraction.Captions.isEmpty());
    EXPECT_EQ(FInteraction.Captions.first(), MessageText(2688));
    const TKClass_MeasurementDataType* added = Db().DatabaseINV().DATATYPE_ROOT_FindDataType(u"ST1"_s);
    ASSERT_NE(added, nullptr);
    QStringList names;
    for (const TKClass_FieldDef* param : added->Parameters())
        names.append(param->Field_Name());
    EXPECT_EQ(names, (QStringList{u"AVAL1"_s, u"AVAL3"_s}));
    EXPECT_EQ(Rows(u"SYS_DATTYPES"_s, u"DAT_TYPE = 'ST1'"_s), 1);
    EXPECT_EQ(Rows(u"SYS_MESSTRS"_s, u"TAB_DESC LIKE 'ST1%'"_s), 2);
    EXPECT_EQ(Rows(u"SYS_INVTABS"_s, u"INV_TYPE = 'BRG' AND DAT_TYPE = 'ST1'"_s), 1);
    // Six columns before the parameters and the two fields of the program.
    EXPECT_EQ(Columns(T(u"MES_ST1TAB01"_s)).size(), 6 + 2);
    // Without a standard program, or present already: left as they are.
    EXPECT_EQ(Db().DatabaseINV().DATATYPE_ROOT_FindDataType(u"NS1"_s), nullptr);
    EXPECT_EQ(Db().DatabaseINV().DATATYPE_ROOT_FindDataType(u"CPX"_s), nullptr);
    EXPECT_EQ(DataType(u"GWS"_s).Parameters().size(), gwsParameters);
    EXPECT_EQ(Rows(u"SYS_DATTYPES"_s, u"DAT_TYPE IN ('NS1', 'CPX')"_s), 0);

    // Once added, nothing more is offered: no second action window.
    FInteraction.Captions.clear();
    Db().MEASUREMENTS_AddObjectTypeMesProgDataTypes(u"BOHRUNG"_s);
    EXPECT_TRUE(FInteraction.Captions.isEmpty());
    // An object type whose tables offer nothing, and one the system lacks.
    Db().MEASUREMENTS_AddObjectTypeMesProgDataTypes(u"NOSUCH"_s);
    EXPECT_TRUE(FInteraction.Captions.isEmpty());
}

TEST_P(StandardProgramsTest, CancelAddsNothingMore)
{
    // Cancelling at the first step has to stop the work before ST1 is written.
    FInteraction.CancelAtStep = 1;
    Db().MEASUREMENTS_AddObjectTypeMesProgDataTypes(u"BOHRUNG"_s);
    FInteraction.CancelAtStep = 0;
    EXPECT_EQ(Db().DatabaseINV().DATATYPE_ROOT_FindDataType(u"ST1"_s), nullptr);
    EXPECT_EQ(Rows(u"SYS_DATTYPES"_s, u"DAT_TYPE = 'ST1'"_s), 0);
    // Each action window that was opened has to be closed again, even after a cancel.
    EXPECT_EQ(FInteraction.Stops, FInteraction.Captions.size());
}

TEST_P(StandardProgramsTest, WithoutSystemConfigurationNothingIsAdded)
{
    InstallKolvexSystemMeasurementDescription(nullptr);
    Db().MEASUREMENTS_AddObjectTypeMesProgDataTypes(u"BOHRUNG"_s);
    EXPECT_TRUE(FInteraction.Captions.isEmpty());
    // The description goes back in before the definitions are taken out, so the second half tests
    // the lack of the definitions by itself.
    InstallKolvexSystemMeasurementDescription(FSystem.get());
    InstallKolvexObjectTypeDefinitions(nullptr);
    Db().MEASUREMENTS_AddObjectTypeMesProgDataTypes(u"BOHRUNG"_s);
    EXPECT_TRUE(FInteraction.Captions.isEmpty());
    EXPECT_EQ(Db().DatabaseINV().DATATYPE_ROOT_FindDataType(u"ST1"_s), nullptr);
}

// An instantiation belongs to one suite name and is not inherited, so the derived fixture needs
// its own beside that of MesDataTypesTest.
INSTANTIATE_TEST_SUITE_P(Backends, StandardProgramsTest, ::testing::Values(KDOTestBackend::SQLite, KDOTestBackend::PostgreSQL),
                         KDOTestBackendName);

INSTANTIATE_TEST_SUITE_P(Backends, MesDataTypesTest, ::testing::Values(KDOTestBackend::SQLite, KDOTestBackend::PostgreSQL),
                         KDOTestBackendName);

} // namespace
} // namespace PJ_TC_MesDataTypes_test
