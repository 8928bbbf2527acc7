/*
 * Runs two round trips of a project object through a database and its temporary tables, checking
 * the stored rows with plain SQL. Both tests first register an object type, which also adds the
 * object's register row, then insert child rows, load the object, edit it through temporary
 * tables, carry the edits back and save. The edits reach the database only at the save, so the
 * order of these steps matters. One test covers pipe rows split by string number, the other the
 * filters of a well version and their register copy.
 */
#include "projects/KolvexObjectStart.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "db/connection/KDO_ADOConnection.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructures.h"
#include "tables/TK_Tables.h"
#include "db/commands/KDO_CommandObjects.h"

#include "tests/projects/KolvexObjectTestClasses.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"
#include "tests/projects/TempTabs_fixture.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TempTabsDatabaseTest {

// Object 1 of PRJ001 of the types TESTWEL and TESTWVR registered in the database.
class TempTabsDatabaseTest : public DatabaseProjectFixture {
protected:
    void RegisterClasses() override
    {
        DatabaseProjectFixture::RegisterClasses();
        RegisterKolvexObjectClasses();
        RegisterTestClassDataClasses();
    }

    // Has to return void because ASSERT_EQ leaves the function with a plain return. A failed
    // assertion ends only this helper, and the calling test goes on.
    void Register(const QString& type, void (*build)(TKClass_ObjectTypeDefinitions&))
    {
        TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        build(*definitions);
        ASSERT_EQ(Db().LOCTYPE_Register(type, definitions.get(), false), 1);
        Db().TABLES_CheckObjectTypeLOCTables(type);
        // The id 1 given here ties the fixture together: Load asks for it, and Rows and the
        // inserted child rows use it as LOCID.
        AddRegisterRow(u"PRJ001"_s, 1, type, 0, u"1"_s, u"2"_s, u"0"_s, u"10"_s, u"W1"_s, u"Well 1"_s);
    }

    TKOwned<TKClass_KolvexObject> Load()
    {
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        Project().OBJECT_LoadByID(*object, 1, {}, {});
        return object;
    }

    // The rows of the object's table: the columns joined by "|", ordered by RECID.
    QStringList Rows(const QString& table, const QString& columns)
    {
        QStringList rows;
        QSqlQuery query(Db().ADOConnection()->Database());
        // EXPECT_TRUE is used because ASSERT_TRUE cannot stand in a function that returns a value.
        // After a failed query next() yields false, so the caller gets an empty list.
        EXPECT_TRUE(query.exec(u"SELECT %1 FROM %2 WHERE LOCID = 1 ORDER BY RECID"_s.arg(columns, T(table))));
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values.append(query.value(i).toString());
            rows.append(values.join(u'|'));
        }
        return rows;
    }
};

TEST_P(TempTabsDatabaseTest, PipeStringOutsideOneToNineSurvivesSplitMergeSaveAndReload)
{
    Register(u"TESTWEL"_s, &BuildSplitObjectType);
    // TOURID 12 has no temporary table among the nine, and it shares digits with 1 and 2, so a
    // match on part of the value would show up as a wrong count.
    for (const auto& [recid, pipe, code] : {std::tuple{1, u"1"_s, u"VR"_s}, std::tuple{2, u"12"_s, u"FR"_s},
                                            std::tuple{3, u"2"_s, u"SU"_s}})
        Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, TOURID, ELCODE) VALUES ('PRJ001', 1, %2, %3, '%4')"_s.arg(
            T(u"LOC_PIPES"_s), QString::number(recid), pipe, code));

    TKOwned<TKClass_KolvexObject> object = Load();
    object->RUNTIME_PrepareTempTables();
    ASSERT_TRUE(object->RTTabs);
    ASSERT_EQ(object->RTTabs->Count(), 9);
    TKClass_Table* second = object->TABLES_FindTable(u"ABRT0002"_s);
    ASSERT_NE(second, nullptr);
    // Only RECID 3 has TOURID 2; RECID 2 with 12 must not land here.
    ASSERT_EQ(second->GetRecordCount(), 1);
    second->GetRecord(0)->SetValueCheckUpdate(4, u"SU2"_s);
    TKClass_Record* added = second->AppendObjectRecord(false);
    // Only column 4, ELCODE, is set. The row expected below is 4|2|NEW, so RECID and TOURID must
    // be filled in on the way to the database.
    added->SetValue(4, u"NEW"_s);
    qint32 editedID = 0;
    // The edits sit in ABRT0002 while the check reads LOC_PIPES, so they are carried over before
    // the changes are calculated and saved.
    object->TTABS_UpdateTempTables(6, object->RTTabs, -1, -1, editedID);
    object->TABLES_CalculateUpdated();
    Project().OBJECT_Save(*object, {});

    EXPECT_EQ(Rows(u"LOC_PIPES"_s, u"RECID, TOURID, ELCODE"_s),
              (QStringList{u"1|1|VR"_s, u"2|12|FR"_s, u"3|2|SU2"_s, u"4|2|NEW"_s}));
    // A fresh object shows what was stored, not what the first one still holds in memory.
    TKOwned<TKClass_KolvexObject> again = Load();
    again->RUNTIME_PrepareTempTables();
    const TKClass_Table* pipes = again->TABLES_FindTable(u"PIPES"_s);
    ASSERT_NE(pipes, nullptr);
    const TKClass_Record* kept = pipes->FindRecordByRecordID(2);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetValue(3), u"12"_s);
    EXPECT_EQ(kept->GetValue(4), u"FR"_s);
    // RECID 3, edited, and RECID 4, added, both carry TOURID 2.
    EXPECT_EQ(again->TABLES_FindTable(u"ABRT0002"_s)->GetRecordCount(), 2);
}

TEST_P(TempTabsDatabaseTest, FiltersOfWellVersionsFeedTheFilterRegister)
{
    Register(u"TESTWVR"_s, &BuildWellVersionObjectType);
    Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, INTV, INTVNAME) VALUES ('PRJ001', 1, 1, 1, 'first')"_s.arg(
        T(u"LOC_WVTI"_s)));
    TKOwned<TKClass_KolvexObject> object = Load();
    object->TTABS_PrepareTempASBVersionsStructures();
    object->TTABS_PrepareWELLVersion(1);
    TKClass_Table* filters = object->TABLES_TableNeeded(quint16(8));
    ASSERT_NE(filters, nullptr);
    TKClass_Record* filter = filters->AppendObjectRecord(false);
    // Column 2 is read back as INVID, 3 as INVZBEG and 5 as INVNAME.
    filter->SetValue(2, u"PRJ0010001FIL001"_s);
    filter->SetValue(3, u"4.5"_s);
    filter->SetValue(4, u"6.5"_s);
    filter->SetValue(5, u"F1"_s);
    // The record was given no version; the INTV of 1 in the stored row comes from this transfer.
    object->TTABS_UpdateDataFromTempVersion(1, 8);
    Project().OBJECT_Save(*object, {});
    EXPECT_EQ(Rows(u"LOC_WVFI"_s, u"INTV, INVID, INVNAME"_s), (QStringList{u"1|PRJ0010001FIL001|F1"_s}));

    // The register copy of the versioned filters fits the database's filter register.
    const TKClass_Table* versioned = object->TABLES_FindTable(u"WVFI"_s);
    ASSERT_NE(versioned, nullptr);
    const TKOwned<TKClass_Table> register_ = object->WELL_CreateFILREGTable(*versioned);
    TKClass_TableStructure* filReg = Project().DatabaseStructures().TableStructureByDescriptor(u"FILREG"_s);
    ASSERT_NE(filReg, nullptr);
    TKDO_DF_ExecuteCommandSet rewrite;
    // Writes the copy straight to LOC_FILREG using the database's own structure, so a column
    // mismatch would surface in the row read back, where INVZBEG must still be 4.5.
    Project().OBJECT_UpdateTable(1, Project().SQL_GetTableName(u"LOC_FILREG"_s), *register_, *filReg, rewrite, 5, true);
    EXPECT_EQ(Rows(u"LOC_FILREG"_s, u"INVID, INVZBEG, INVNAME"_s), (QStringList{u"PRJ0010001FIL001|4.5|F1"_s}));
}

// TEST_P bodies run only when instantiated; each backend added to Values runs both tests once
// more.
INSTANTIATE_TEST_SUITE_P(Backends, TempTabsDatabaseTest, ::testing::Values(KDOTestBackend::SQLite),
                         KDOTestBackendName);

} // namespace TempTabsDatabaseTest
