/*
 * Checks how the measurement description travels between the system tables and DatabaseINV:
 * loading it, refusing rows that contradict each other, writing changes back, extending the
 * register table and building nested data types. The tests insert raw rows by SQL, call a
 * MEASUREMENTS_ method and compare the loaded objects, the stored rows or the statements counted
 * in the trace. A load rebuilds the description, so tests that load a second time look their data
 * types up again afterwards. The whole suite runs on SQLite and on PostgreSQL.
 */
#include "db/project/PJ_TC.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "db/connection/KDO_SQLTrace.h"
#include "config/KolvexConfigServices.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_MesValueExtension.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/db/project/PJ_TC_Measurements_fixture.h"

#include <gtest/gtest.h>

namespace PJ_TC_Measurements_test {
namespace {

using namespace Qt::StringLiterals;

// Parameterized tests are instantiated by suite name, so a class of its own lets these tests be
// instantiated apart from others that share the fixture.
class MesSystemTest : public MeasurementFixture {};

TEST_P(MesSystemTest, DatabaseWithoutTreeTableLoadsWithFiveReads)
{
    Prepare();
    ASSERT_FALSE(HasFatalFailure());
    InsertSystemRows();
    // The inserts above name the same tables, so the trace starts anew here to count nothing but
    // the statements of the load.
    RestartTrace();
    Db().MEASUREMENTS_LoadSystemData();
    // One read per definition table, none of SYS_DATRELAT.
    for (const char* table : {"SYS_INVTYPES", "SYS_INVTABS", "SYS_DATTYPES", "SYS_STFGRP", "SYS_MESSTRS"})
        EXPECT_EQ(TraceCount(Plain(QString::fromLatin1(table)) + u" "_s), 1) << table;
    // The existence test of SYS_DATRELAT reads no rows of it.
    EXPECT_EQ(TraceCount(u"DAT_TYPE,SORTID"_s), 0);
    // One ORDER BY for each of the five reads. Without it the order of rows is up to the database,
    // and the checks by position below would depend on the backend.
    EXPECT_EQ(TraceCount(u"ORDER BY"_s), 5);
    EXPECT_TRUE(Db().DatabaseINV().AllDataTypes().size() == 2);

    const TKClass_MeasurementDescription& inv = Db().DatabaseINV();
    EXPECT_EQ(inv.DescriptionType, mesdest_DBDefault);
    ASSERT_EQ(inv.GetInvTypes()->Count(), 2);
    EXPECT_EQ(inv.GetInvTypes()->InvType(0)->Code(), u"BRG");
    // The order of the codes matters in this comparison: GWS has to come before LAB.
    EXPECT_EQ(inv.GetInvTypes()->InvType(0)->GetDataTypes(), QStringList({u"GWS"_s, u"LAB"_s}));
    ASSERT_EQ(inv.DataTypeCount(), 2);
    // The code is given in small letters on purpose: the search has to find "GWS" whatever the
    // case.
    const TKClass_MeasurementDataType* gws = inv.DATATYPE_ROOT_FindDataType(u"gws"_s);
    ASSERT_NE(gws, nullptr);
    EXPECT_FALSE(gws->INFO_HasSubDataTypes());
    ASSERT_EQ(gws->GetMeasurementParameterGroups()->Count(), 1);
    const QList<TKClass_FieldDef*> params = gws->Parameters();
    ASSERT_EQ(params.size(), 4);
    EXPECT_EQ(params.at(0)->Field_Name(), u"DEPTH");
    EXPECT_EQ(params.at(0)->Param_ID(), 12u);   // "GWS00012"
    EXPECT_EQ(params.at(3)->Param_ID(), 0u);    // letters in the id place
    // The row of a group the data type's groups do not name is not loaded.
    EXPECT_EQ(gws->MESPARAM_DATTYPE_FindFieldDef(u"STRAY"_s), nullptr);
    EXPECT_TRUE(inv.DATATYPE_ROOT_FindDataType(u"LAB"_s)->Option_LDM());
}

// The register kind of a measuring-point type comes from the table of the object types that
// carries it: general data for objects, sample and filter tables for their points.
TEST_P(MesSystemTest, MeasuringPointTypesTakeTheRegisterKindOfTheirTables)
{
    Prepare();
    ASSERT_FALSE(HasFatalFailure());
    InsertSystemRows();
    Run(u"INSERT INTO %1 (INV_TYPE, INV_NAME, INV_OPT) VALUES ('FLT', 'Filters', 0)"_s.arg(T(u"SYS_INVTYPES"_s)));
    // An investigation type without a row in SYS_INVTABS stops the load with message 6865, so FLT
    // and NON both get one.
    Run(u"INSERT INTO %1 (INV_TYPE, DAT_TYPE) VALUES ('FLT', 'GWS')"_s.arg(T(u"SYS_INVTABS"_s)));
    // No table structure carries NON, which makes it the case that has to end as mprt_Unknown.
    Run(u"INSERT INTO %1 (INV_TYPE, INV_NAME, INV_OPT) VALUES ('NON', 'Nowhere', 0)"_s.arg(T(u"SYS_INVTYPES"_s)));
    Run(u"INSERT INTO %1 (INV_TYPE, DAT_TYPE) VALUES ('NON', 'GWS')"_s.arg(T(u"SYS_INVTABS"_s)));
    TKolvexObjectTypeDefinitionsPtr definitions = MakeDefinitions();
    const auto addTable = [&](const QString& descriptor, quint16 type, const QString& invType) {
        // The collection creates an object of the class handed in, so the cast goes down to the
        // very type that was asked for.
        auto* structure = static_cast<TKClass_TableStructure*>(
            definitions->GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
        structure->Description()->SetTab_Desc(descriptor);
        structure->Description()->SetTab_Type(type);
        structure->Description()->SetTab_InvestigationType(invType);
    };
    // The well elements come first and carry the filters' type as well: no register of theirs.
    addTable(u"BHPIPE"_s, 6, u"FLT"_s);
    // This table decides the kind of FLT. A search that stopped at the first table carrying FLT
    // would end at BHPIPE and miss mprt_FilReg.
    addTable(u"BHFILT"_s, 8, u"FLT"_s);
    addTable(u"BHSAMP"_s, 9, u"SDP"_s);
    definitions->AppendObjectType({u"WELL"_s, u"Well"_s, 0, {u"BHHEAD"_s, u"BHPIPE"_s, u"BHFILT"_s, u"BHSAMP"_s}});
    Db().DatabaseOTD().AddObjectType(*definitions, u"WELL"_s, false);
    Db().MEASUREMENTS_LoadSystemData();
    const TKClass_MeasurementDescription& inv = Db().DatabaseINV();
    const struct {
        const char* Code;
        qint32 Kind;
    } cases[] = {{"BRG", mprt_LocReg}, {"SDP", mprt_PrbReg}, {"FLT", mprt_FilReg}, {"NON", mprt_Unknown}};
    for (const auto& c : cases)
        EXPECT_EQ(inv.GetInvTypeRegType(QString::fromLatin1(c.Code)), c.Kind) << c.Code;
}

// Each case adds one bad row to a good set of rows. The first error line has to name the exact
// table and code, and the last one has to be the general message 6864 of the failed load.
TEST_P(MesSystemTest, DamagedSystemTablesStopTheLoadWithTheirMessage)
{
    Prepare();
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        const char* Name;
        QString SQL;
        QStringList Expected;
    };
    const QString invTypes = T(u"SYS_INVTYPES"_s);
    const QString invTabs = T(u"SYS_INVTABS"_s);
    const QString datTypes = T(u"SYS_DATTYPES"_s);
    const QString stfGrp = T(u"SYS_STFGRP"_s);
    // Message 1904 reports a code that occurs twice, 6865 a mismatch between INVTYPES and INVTABS,
    // and 6866 one between INVTABS and DATTYPES. The last two are tested in both directions, with
    // the table that holds the lone code named first. They name the tables without the SYS_
    // prefix, while 1904 names them with it.
    const QList<Case> cases = {
        {"inv type twice", u"INSERT INTO %1 (INV_TYPE, INV_NAME, INV_OPT) VALUES ('BRG', 'Again', 0)"_s.arg(invTypes),
         {GetResMessageFmt(1904, {Plain(u"SYS_INVTYPES"_s), u"INV_TYPE"_s})}},
        {"data type twice", u"INSERT INTO %1 (DAT_TYPE, DAT_NAME, DAT_OPT) VALUES ('GWS', 'Again', 0)"_s.arg(datTypes),
         {GetResMessageFmt(1904, {Plain(u"SYS_DATTYPES"_s), u"DAT_TYPE"_s})}},
        {"inv tab without inv type", u"INSERT INTO %1 (INV_TYPE, DAT_TYPE) VALUES ('XXX', 'GWS')"_s.arg(invTabs),
         {GetResMessageFmt(6865, {u"INVTABS"_s, u"XXX"_s, u"INVTYPES"_s})}},
        {"inv type without inv tab", u"INSERT INTO %1 (INV_TYPE, INV_NAME, INV_OPT) VALUES ('QQQ', 'Q', 0)"_s.arg(invTypes),
         {GetResMessageFmt(6865, {u"INVTYPES"_s, u"QQQ"_s, u"INVTABS"_s})}},
        {"data type in no inv tab", u"INSERT INTO %1 (DAT_TYPE, DAT_NAME, DAT_OPT) VALUES ('ZZZ', 'Z', 0)"_s.arg(datTypes),
         {GetResMessageFmt(6866, {u"DATTYPES"_s, u"ZZZ"_s, u"INVTABS"_s})}},
        {"inv tab without data type", u"INSERT INTO %1 (INV_TYPE, DAT_TYPE) VALUES ('SDP', 'YYY')"_s.arg(invTabs),
         {GetResMessageFmt(6866, {u"INVTABS"_s, u"YYY"_s, u"DATTYPES"_s})}},
        {"group without code", u"INSERT INTO %1 (DAT_TYPE, GRP_NAME) VALUES ('GWS', 'Empty')"_s.arg(stfGrp),
         {GetResMessageFmt(1886, {u"GWS"_s})}},
    };
    for (const Case& c : cases) {
        // The cases share their assertions, so the trace text tells which of them failed.
        SCOPED_TRACE(c.Name);
        // The bad row of the case before has to go as well. If it stayed, the second case would
        // still find BRG twice in SYS_INVTYPES and report that instead of the doubled GWS.
        for (const char* table : {"SYS_INVTYPES", "SYS_INVTABS", "SYS_DATTYPES", "SYS_STFGRP", "SYS_MESSTRS"})
            Run(u"DELETE FROM "_s + T(QString::fromLatin1(table)));
        InsertSystemRows();
        Run(c.SQL);
        const QStringList lines = ErrorLines([&] { Db().MEASUREMENTS_LoadSystemData(); });
        // With a single line, first and last would be the same text and the two comparisons could
        // not both be meant.
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines.first(), c.Expected.first());
        EXPECT_EQ(lines.last(), MessageText(6864));
    }
}

TEST_P(MesSystemTest, TwoFaultsOfOnePairReportTheFirstDirection)
{
    Prepare();
    ASSERT_FALSE(HasFatalFailure());
    InsertSystemRows();
    Run(u"INSERT INTO %1 (DAT_TYPE, DAT_NAME, DAT_OPT) VALUES ('ZZZ', 'Z', 0)"_s.arg(T(u"SYS_DATTYPES"_s)));
    // ZZZ is a data type that no INVTABS row names, YYY an INVTABS row without a data type. Both
    // are faults of message 6866, and the direction from DATTYPES to INVTABS has to be reported
    // first.
    Run(u"INSERT INTO %1 (INV_TYPE, DAT_TYPE) VALUES ('SDP', 'YYY')"_s.arg(T(u"SYS_INVTABS"_s)));
    const QStringList lines = ErrorLines([&] { Db().MEASUREMENTS_LoadSystemData(); });
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), GetResMessageFmt(6866, {u"DATTYPES"_s, u"ZZZ"_s, u"INVTABS"_s}));
}

TEST_P(MesSystemTest, DescriptionWrittenBackLoadsEqual)
{
    Prepare();
    ASSERT_FALSE(HasFatalFailure());
    InsertSystemRows();
    Db().MEASUREMENTS_LoadSystemData();
    // The reference belongs to the description of the first load. It is used up to the second
    // load, after which the data type is looked up again.
    TKClass_MeasurementDataType& gws = *Db().DatabaseINV().DATATYPE_ROOT_FindDataType(u"GWS"_s);
    gws.SetName(u"Groundwater level"_s);
    gws.Parameters().at(1)->SetField_Long(u"Level below top"_s);
    // The description of a data type is spread over three tables with a method for each: the name
    // goes to SYS_DATTYPES, the groups to SYS_STFGRP and the long text of LEVEL to SYS_MESSTRS.
    // Leaving out one call would lose that part in the reload.
    Db().MEASUREMENTS_DATTYPES(tecmd_update, gws);
    Db().MEASUREMENTS_STFGRP(tecmd_update, gws);
    Db().MEASUREMENTS_MESSTRS(tecmd_update, gws);
    // The groups keep "TAB01" after the code whatever the model.
    TKClass_MeasurementDataType& lab = *Db().DatabaseINV().DATATYPE_ROOT_FindDataType(u"LAB"_s);
    Db().MEASUREMENTS_STFGRP(tecmd_update, lab);
    EXPECT_EQ(Scalar(u"SELECT TAB_DESC FROM %1 WHERE DAT_TYPE = 'LAB'"_s.arg(T(u"SYS_STFGRP"_s))), u"LABTAB01");

    // Loading again makes the checks below see what the tables hold and not the objects changed in
    // memory.
    Db().MEASUREMENTS_LoadSystemData();
    const TKClass_MeasurementDataType* loaded = Db().DatabaseINV().DATATYPE_ROOT_FindDataType(u"GWS"_s);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Name(), u"Groundwater level");
    ASSERT_EQ(loaded->Parameters().size(), 4);
    EXPECT_EQ(loaded->Parameters().at(1)->Field_Long(), u"Level below top");
    EXPECT_EQ(loaded->Parameters().at(0)->Param_ID(), 12u);
    // The stray row of a group the data type lacks went with the rewrite.
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM %1 WHERE TAB_DESC LIKE 'GWS%'"_s.arg(T(u"SYS_MESSTRS"_s))).toInt(), 4);
}

TEST_P(MesSystemTest, ParameterRowsOfOtherCodesSurviveARewrite)
{
    Prepare();
    ASSERT_FALSE(HasFatalFailure());
    InsertSystemRows();
    // "G_S" as a LIKE pattern would also match "GWS".
    Run(u"INSERT INTO %1 (DAT_TYPE, DAT_NAME, DAT_OPT) VALUES ('G_S', 'Underscore', 0)"_s.arg(T(u"SYS_DATTYPES"_s)));
    // A data type that no INVTABS row names would stop the load with message 6866, so G_S needs
    // this row before it can be tested.
    Run(u"INSERT INTO %1 (INV_TYPE, DAT_TYPE) VALUES ('SDP', 'G_S')"_s.arg(T(u"SYS_INVTABS"_s)));
    Db().MEASUREMENTS_LoadSystemData();
    TKClass_MeasurementDataType& under = *Db().DatabaseINV().DATATYPE_ROOT_FindDataType(u"G_S"_s);
    // G_S has no parameter rows of its own, so this delete must not remove a single row of the
    // table.
    Db().MEASUREMENTS_MESSTRS(tecmd_delete, under);
    // Five and not four, because the STRAY row counts too as long as GWS itself has not been
    // rewritten.
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM %1 WHERE TAB_DESC LIKE 'GWS%'"_s.arg(T(u"SYS_MESSTRS"_s))).toInt(), 5);
}

TEST_P(MesSystemTest, InvTypesTabsInsertForADataTypeOfferedTwice)
{
    Prepare();
    ASSERT_FALSE(HasFatalFailure());
    InsertSystemRows();
    Db().MEASUREMENTS_LoadSystemData();
    TKClass_MeasurementDescription& inv = Db().DatabaseINV();
    // Up to the INVTYPESTABS call the new data type and its two offers exist in memory alone.
    inv.GetDataTypes()->AddDataType(u"NEW"_s, u"New"_s, 0);
    inv.GetInvTypes()->FindInvType(u"BRG"_s)->AddDataType(u"NEW"_s);
    inv.GetInvTypes()->FindInvType(u"SDP"_s)->AddDataType(u"NEW"_s);
    // The changed name tells the actions apart: an insert has to leave the stored name of BRG as
    // it is, an update has to write it.
    inv.GetInvTypes()->FindInvType(u"BRG"_s)->SetName(u"Changed name"_s);
    // A type the table has and the description lacks is deleted by any action.
    Run(u"INSERT INTO %1 (INV_TYPE, INV_NAME, INV_OPT) VALUES ('OLD', 'Old', 0)"_s.arg(T(u"SYS_INVTYPES"_s)));
    // NEW is offered by BRG and by SDP, so one call has to write two pairs, one for each type.
    Db().MEASUREMENTS_INVTYPESTABS(tecmd_insert, u"NEW"_s);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM %1 WHERE DAT_TYPE = 'NEW'"_s.arg(T(u"SYS_INVTABS"_s))).toInt(), 2);
    EXPECT_EQ(Scalar(u"SELECT INV_NAME FROM %1 WHERE INV_TYPE = 'BRG'"_s.arg(T(u"SYS_INVTYPES"_s))), u"Borehole points");
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM %1 WHERE INV_TYPE = 'OLD'"_s.arg(T(u"SYS_INVTYPES"_s))).toInt(), 0);
    Db().MEASUREMENTS_INVTYPESTABS(tecmd_update, u"NEW"_s);
    EXPECT_EQ(Scalar(u"SELECT INV_NAME FROM %1 WHERE INV_TYPE = 'BRG'"_s.arg(T(u"SYS_INVTYPES"_s))), u"Changed name");
    // Three pairs from the start and two for NEW make five. The update must not write the pairs of
    // NEW a second time.
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM %1"_s.arg(T(u"SYS_INVTABS"_s))).toInt(), 5);
    // The delete takes the two pairs of NEW and leaves the other three, although both types in the
    // description still offer NEW at this point.
    Db().MEASUREMENTS_INVTYPESTABS(tecmd_delete, u"NEW"_s);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM %1"_s.arg(T(u"SYS_INVTABS"_s))).toInt(), 3);
}

TEST_P(MesSystemTest, RegisterExtensionIsMadeOnceAndWritesVersionTwo)
{
    Prepare();
    ASSERT_FALSE(HasFatalFailure());
    // The version is written first and the database opened again, so that it is taken up as one of
    // version 1. The check of CheckedDBVersion below makes sure that this worked.
    SetVersion(u"1"_s);
    Reopen();
    InsertSystemRows();
    Db().MEASUREMENTS_LoadSystemData();
    ASSERT_EQ(Db().CheckedDBVersion(), 1);
    // A negative field index means that the register table lacks the column. The same index has to
    // be 0 or more once the extension is made.
    EXPECT_LT(Db().FMESREGField_PARSMPID, 0);
    TKClass_MeasurementDataType& gws = *Db().DatabaseINV().DATATYPE_ROOT_FindDataType(u"GWS"_s);
    // Gives GWS a sub data type before asking whether its register table has to be extended.
    gws.GetMeasurementDataTypeGroups()->AddGroup(u"{G1}"_s, u"Group"_s)->GetMeasurementDataTypes()->AddDataType(
        u"SUB"_s, u"Sub"_s, 0);
    EXPECT_TRUE(Db().MEASUREMENTS_DataBaseNeedMESREGExtension(gws));
    RestartTrace();
    // One call has to do the whole extension: add both columns and the index, set the field
    // indexes kept in memory, provide the tree table and raise the version from 1 to 2.
    Db().MEASUREMENTS_DataTypeCheckMESREGExtension(gws);
    const QStringList columns = Columns(T(u"MES_MESREG"_s));
    EXPECT_TRUE(columns.contains(u"PARSMPID"_s));
    EXPECT_TRUE(columns.contains(u"KOLVEXGUID"_s));
    EXPECT_EQ(TraceCount(u"CREATE INDEX "_s + Plain(u"MES_MESREG"_s) + u"_I8"_s), 1);
    EXPECT_GE(Db().FMESREGField_PARSMPID, 0);
    EXPECT_GE(Db().FMESREGField_KOLVEXGUID, 0);
    EXPECT_EQ(Db().CheckedDBVersion(), 2);
    EXPECT_TRUE(Db().MEASUREMENTS_CheckDATRELAT());
    EXPECT_FALSE(Db().MEASUREMENTS_DataBaseNeedMESREGExtension(gws));

    // The trace starts again because the statements of the first call would be counted otherwise.
    // The second call finds the register extended and must change no structure.
    RestartTrace();
    Db().MEASUREMENTS_DataTypeCheckMESREGExtension(gws);
    EXPECT_EQ(TraceCount(u"ALTER"_s), 0);
    EXPECT_EQ(TraceCount(u"CREATE INDEX"_s), 0);
}

TEST_P(MesSystemTest, TreeRowsBuildTheComplexDataType)
{
    Prepare();
    ASSERT_FALSE(HasFatalFailure());
    InsertSystemRows();
    Run(u"INSERT INTO %1 (DAT_TYPE, DAT_NAME, DAT_OPT) VALUES ('SUB', 'Sub', 0)"_s.arg(T(u"SYS_DATTYPES"_s)));
    Run(u"INSERT INTO %1 (INV_TYPE, DAT_TYPE) VALUES ('BRG', 'SUB')"_s.arg(T(u"SYS_INVTABS"_s)));
    // The tree table is not among the tables the fixture fills, so it is made here before
    // MEASUREMENTS_DATRELAT writes to it.
    Db().TABLES_CheckSystemTable(u"SYS_"_s, u"DATRELAT"_s, tddl_CheckOrCreate, {});
    TKClass_MeasurementDataType* gws = nullptr;
    Db().MEASUREMENTS_LoadSystemData();
    gws = Db().DatabaseINV().DATATYPE_ROOT_FindDataType(u"GWS"_s);
    TKClass_MeasurementDataTypeGroup* group = gws->GetMeasurementDataTypeGroups()->AddGroup(u"{G1}"_s, u"Layers"_s);
    // SUB was loaded as a root. Moving it, instead of adding a second object, keeps the code in
    // one place of the description.
    group->GetMeasurementDataTypes()->MoveCollectionItemFrom(Db().DatabaseINV().GetDataTypes(),
                                                              Db().DatabaseINV().DATATYPE_ROOT_FindDataType(u"SUB"_s));
    Db().MEASUREMENTS_DATRELAT(tecmd_insert, *gws);
    // The rows are one for GWS as the root, one for the group and one for SUB.
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM %1"_s.arg(T(u"SYS_DATRELAT"_s))).toInt(), 3);
    EXPECT_EQ(Scalar(u"SELECT RELAT_NAME FROM %1 WHERE RELAT_TYP = 3"_s.arg(T(u"SYS_DATRELAT"_s))), u"SUB");

    // The pointers gws and group come from the description before this load, so the checks below
    // fetch their objects anew.
    Db().MEASUREMENTS_LoadSystemData();
    const TKClass_MeasurementDescription& inv = Db().DatabaseINV();
    EXPECT_EQ(inv.DataTypeCount(), 2);   // SUB moved under GWS
    const TKClass_MeasurementDataType* root = inv.DATATYPE_ROOT_FindDataType(u"GWS"_s);
    ASSERT_TRUE(root->INFO_HasSubDataTypes());
    EXPECT_EQ(root->GetMeasurementDataTypeGroups()->Group(0)->Name(), u"Layers");
    // SUB is no longer in the root list, so it takes the search through the whole tree to find it.
    const TKClass_MeasurementDataType* sub = inv.DATATYPE_COMPLEX_FindDataType(u"SUB"_s);
    ASSERT_NE(sub, nullptr);
    EXPECT_FALSE(sub->INFO_IsRootDataType());
    EXPECT_TRUE(root->INFO_IsRootDataType());
}

// Runs the suite once for each backend, with KDOTestBackendName giving the readable end of the
// test names.
INSTANTIATE_TEST_SUITE_P(Backends, MesSystemTest, ::testing::Values(KDOTestBackend::SQLite, KDOTestBackend::PostgreSQL),
                         KDOTestBackendName);

} // namespace
} // namespace PJ_TC_Measurements_test
