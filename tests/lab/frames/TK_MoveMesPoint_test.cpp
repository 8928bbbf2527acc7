// The database steps of moving a measuring point onto another, on the SQLite project database:
// a filter moved with and without a target casing row, and a failure in the third step.

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/EKolvexError.h"
#include "lab/TK_MoveMesPoint.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/project/PJ_MesTypes.h"
#include "db/project/PJ_TC.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "tests/lab/frames/LabCommands_fixture.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <stdexcept>

#include <gtest/gtest.h>

namespace TK_MoveMesPoint_test {
namespace {

using namespace Qt::StringLiterals;

// Two objects of type BRUNNEN, Source and TargetObject, are set up for each test. The tests write
// filter, register and casing rows with plain SQL, call MoveMesPointData and read the tables back,
// so the result is judged by the stored rows alone.
class MoveMesPointTest : public LabCommandsTest {
protected:
    void SetUp() override
    {
        LabCommandsTest::SetUp();
        if (HasFatalFailure())
            return;
        // Wells with filters (type 8) and casing (type 6).
        using D = TKClass_TableDescription;
        using T = TKClass_ObjectType;
        TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
        ASSERT_NE(definitions, nullptr);
        // The option enumerators are bit positions, hence the shift that turns OptMainTab into a
        // mask.
        TKClass_TableStructure* head = AddTable(*definitions, u"BR_HEAD"_s, 1, 1u << D::OptMainTab, u"BRU"_s);
        // A field is added only if the table does not have it yet, and Count() + 1 gives it the
        // position after the existing ones.
        for (const QString& name : {u"SHORTNAME"_s, u"LONGNAME"_s})
            if (!head->FieldDefs()->FindFieldDef(name))
                head->FieldDefs()->AddField(name, u"C"_s, 40, 0, quint16(head->FieldDefs()->Count() + 1), 0, name);
        AddTable(*definitions, u"BR_FIL"_s, 8, 0, u"GWM"_s);
        TKClass_TableStructure* casing = AddTable(*definitions, u"BR_CAS"_s, 6);
        // INVID links a casing row to its filter, TOURID is the value whose fate the move test
        // follows, and NOTE marks where a row came from. Only TOURID is numeric.
        for (const QString& name : {u"INVID"_s, u"TOURID"_s, u"NOTE"_s})
            if (!casing->FieldDefs()->FindFieldDef(name))
                casing->FieldDefs()->AddField(name, name == u"TOURID"_s ? u"N"_s : u"C"_s, 16, 0,
                                              quint16(casing->FieldDefs()->Count() + 1), 0, name);
        AddType(*definitions, u"BRUNNEN"_s, {u"BR_HEAD"_s, u"BR_FIL"_s, u"BR_CAS"_s}, 1u << T::OptCanCreate);
        // Tables and object type are complete before the project is created, because the objects
        // added below are of this type and the tests fill the project's LOC_ tables.
        definitions->CheckObjectTypeStructures();
        CreateProject(u"P00001"_s, u"Alpha"_s);
        Source = AddObject(u"BRUNNEN"_s);
        TargetObject = AddObject(u"BRUNNEN"_s);
        ASSERT_GT(Source, 0);
        ASSERT_GT(TargetObject, 0);
    }

    QString Inv(qint32 LocID, int Number) const
    {
        // Project id, object id padded to four digits, type code and number padded to three:
        // object 1, filter 2 gives "P000010001GWM002". Padding does not cut, so larger numbers
        // make the id longer.
        return u"P00001"_s + QString::number(LocID).rightJustified(4, u'0') + u"GWM"_s +
               QString::number(Number).rightJustified(3, u'0');
    }
    void Exec(const QString& Sql, const QVariantList& Values)
    {
        // The statement runs on the project database's own connection, the same database that the
        // move works on. Table names are put into the text, since placeholders can stand only for
        // values; the values are bound by position and must follow the order of the question
        // marks.
        QSqlQuery query(Database()->ADOConnection()->Database());
        ASSERT_TRUE(query.prepare(Sql)) << query.lastError().text().toStdString();
        for (const QVariant& value : Values)
            query.addBindValue(value);
        ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString() << " " << Sql.toStdString();
    }
    // A filter row in the filter table and the register, and (tour >= 0) a casing row.
    void AddFilter(qint32 LocID, int Number, int RecID, int Tour)
    {
        // The same id goes into all the rows of a filter. A negative Tour means a filter without a
        // casing row.
        const QString invid = Inv(LocID, Number);
        for (const QString& table : {u"LOC_BR_FIL"_s, u"LOC_FILREG"_s})
            Exec(u"INSERT INTO "_s + Table(table) + u" (PRJ_ID, LOCID, RECID, INVID) VALUES ('P00001', ?, ?, ?)"_s,
                 {LocID, RecID, invid});
        // NOTE keeps the id the row was created for. After a move this shows whether a casing row
        // under the target's id is the source's or the target's own.
        if (Tour >= 0)
            Exec(u"INSERT INTO "_s + Table(u"LOC_BR_CAS"_s) +
                     u" (PRJ_ID, LOCID, RECID, INVID, TOURID, NOTE) VALUES ('P00001', ?, ?, ?, ?, ?)"_s,
                 {LocID, RecID, invid, Tour, QVariant(u"casing of "_s + invid)});
    }
    // "LOCID|RECID|INVID" (and "|TOURID|NOTE" for the casing) of a table, in order.
    QStringList Rows(const QString& Name)
    {
        const bool casing = Name == u"LOC_BR_CAS"_s;
        QSqlQuery query(Database()->ADOConnection()->Database());
        // Sorting makes the result independent of the order in which rows were written. EXPECT_ is
        // used because ASSERT_ cannot stand in a function that returns a value.
        EXPECT_TRUE(query.exec(u"SELECT LOCID, RECID, INVID"_s + (casing ? u", TOURID, NOTE"_s : QString()) +
                               u" FROM "_s + Table(Name) + u" ORDER BY LOCID, RECID, INVID"_s))
            << query.lastError().text().toStdString();
        QStringList rows;
        while (query.next()) {
            // Columns are joined as text: a filter row of object 2 with record id 3 reads "2|3|"
            // followed by its INVID.
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values.append(query.value(i).toString());
            rows.append(values.join(u'|'));
        }
        return rows;
    }
    TMoveMPPoint Point(const QString& INVID) const
    {
        // The tables are named without the "LOC_" prefix that the SQL of these tests uses, and the
        // casing table is named once more on its own.
        return {INVID, u"BRUNNEN"_s, {u"BR_FIL"_s, u"BR_CAS"_s, u"FILREG"_s}, u"BR_CAS"_s};
    }

    qint16 Source = 0;
    qint16 TargetObject = 0;
};

TEST_F(MoveMesPointTest, AFilterMovesOntoTheTargetWithItsTour)
{
    // TargetTour is the tour of the target's casing row, -1 for no such row; MovedTour is the tour
    // expected after the move. The source always has tour 9, so the target's 5 wins where it
    // exists and 9 stays otherwise.
    struct Case {
        const char* What;
        int TargetTour;
        QString MovedTour;
    };
    const Case cases[] = {
        {"target with casing row", 5, u"5"_s},
        {"target without casing row", -1, u"9"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Both cases use the same objects and ids, so rows of the first would turn up in the lists
        // of the second.
        for (const QString& table : {u"LOC_BR_FIL"_s, u"LOC_FILREG"_s, u"LOC_BR_CAS"_s})
            Exec(u"DELETE FROM "_s + Table(table), {});
        AddFilter(Source, 1, 1, 9);
        AddFilter(TargetObject, 1, 1, c.TargetTour);
        AddFilter(TargetObject, 2, 2, -1);   // another filter of the target object stays
        MoveMesPointData(*Database(), Point(Inv(Source, 1)), Point(Inv(TargetObject, 1)));
        const QString target = Inv(TargetObject, 1);
        // The target's own row, record id 1, is replaced, and the other filter holds 2, so the
        // moved row gets 3. No row is left under the source object, as the full lists below show.
        const QString other = Inv(TargetObject, 2);
        const QString t = QString::number(TargetObject);
        // The moved row takes the next record id among the target object's rows.
        EXPECT_EQ(Rows(u"LOC_BR_FIL"_s), (QStringList{t + u"|2|"_s + other, t + u"|3|"_s + target}));
        // The register has to change in step with the filter table, down to the same new record
        // id.
        EXPECT_EQ(Rows(u"LOC_FILREG"_s), (QStringList{t + u"|2|"_s + other, t + u"|3|"_s + target}));
        // The target's own casing row is gone before the record id is taken.
        const QString recID = u"1"_s;
        // The other filter has no casing row, so with the target's own row deleted the object has
        // none left and numbering starts at 1 again. NOTE still names the source, which proves
        // that the source's row was moved, while TOURID is 5 or 9 depending on the case.
        EXPECT_EQ(Rows(u"LOC_BR_CAS"_s),
                  QStringList{t + u"|"_s + recID + u"|"_s + target + u"|"_s + c.MovedTour + u"|casing of "_s +
                              Inv(Source, 1)});
    }
}

TEST_F(MoveMesPointTest, AFailureInTheThirdStepKeepsBothPoints)
{
    AddFilter(Source, 1, 1, 9);
    AddFilter(TargetObject, 1, 1, 5);
    // Snapshots of the three tables before the move; the failed move has to leave exactly these
    // rows.
    const QStringList filters = Rows(u"LOC_BR_FIL"_s);
    const QStringList casings = Rows(u"LOC_BR_CAS"_s);
    const QStringList registered = Rows(u"LOC_FILREG"_s);
    QList<qint32> steps;
    // The callback receives the number of each step. Throwing from it at step 3 breaks off the
    // move after two steps have been reported, and the error has to come through to the caller.
    EXPECT_THROW(MoveMesPointData(*Database(), Point(Inv(Source, 1)), Point(Inv(TargetObject, 1)),
                                  [&](qint32 step) {
                                      steps.append(step);
                                      if (step == 3)
                                          throw EKolvexError::CreateStr(u"injected"_s);
                                  }),
                 EKolvexError);
    // No step is reported after the failing one.
    EXPECT_EQ(steps, (QList<qint32>{1, 2, 3}));
    EXPECT_EQ(Rows(u"LOC_BR_FIL"_s), filters);
    EXPECT_EQ(Rows(u"LOC_BR_CAS"_s), casings);
    EXPECT_EQ(Rows(u"LOC_FILREG"_s), registered);
    // A depth above zero would mean that the failed move left a transaction open on the
    // connection.
    EXPECT_EQ(Database()->ADOConnection()->TransactionDepth(), 0);
}

TEST_F(MoveMesPointTest, TheSourceMeasurementsMoveOntoTheTargetWhoseOwnAreDeleted)
{
    // Groundwater levels measured at the filters (investigation type GWM).
    const auto run = [&](const QString& Sql, const QVariantList& Values = {}) { Exec(Sql, Values); };
    // The rows describe one kind of measurement: investigation type GWM has data type GWS, whose
    // only group G01 holds the single field LEVEL.
    run(u"INSERT INTO "_s + Table(u"SYS_INVTYPES"_s) + u" (INV_TYPE, INV_NAME, INV_OPT) VALUES ('GWM', 'Filters', 0)"_s);
    run(u"INSERT INTO "_s + Table(u"SYS_INVTABS"_s) + u" (INV_TYPE, DAT_TYPE) VALUES ('GWM', 'GWS')"_s);
    run(u"INSERT INTO "_s + Table(u"SYS_DATTYPES"_s) + u" (DAT_TYPE, DAT_NAME, DAT_OPT) VALUES ('GWS', 'Levels', 0)"_s);
    run(u"INSERT INTO "_s + Table(u"SYS_STFGRP"_s) +
        u" (DAT_TYPE, FIELD_GRP, GRP_NAME, GRP_CNT, GRP_OPT, TAB_DESC) VALUES ('GWS', 'G01', 'Levels', 1, 0, 'GWSTAB01')"_s);
    // LEVEL is a text field, so levels are written and compared as strings, and sorting them later
    // is sorting text.
    run(u"INSERT INTO "_s + Table(u"SYS_MESSTRS"_s) +
        u" (TAB_DESC, FIELD_NAME, FIELD_TYPE, FIELD_LEN, FIELD_DEC, FIELD_CNT, FIELD_OPT, FIELD_LONG, FIELD_GRP, "
        "FIELD_UNIT) VALUES ('GWS00001', 'LEVEL', 'C', 20, 0, 1, 0, 'Level', 'G01', 'm')"_s);
    // The system rows are loaded only after they have all been written; the type looked up next
    // comes from this loaded data.
    Database()->MEASUREMENTS_LoadSystemData();
    TKClass_MeasurementDataType* type = Database()->DatabaseINV().DATATYPE_ROOT_FindDataType(u"GWS"_s);
    ASSERT_NE(type, nullptr);
    // The type's measurement tables must exist before the first measurement is inserted.
    Database()->MEASUREMENTS_CreateDataTypeTables(*type);
    // Stores one record per level for a measuring point. The first two columns, INVID and type,
    // are set by position and LEVEL by its name, after the field definitions have been filled in
    // from the data type.
    const auto measure = [&](const QString& INVID, const QStringList& Levels) {
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->GetFieldDefs(), dtfltp_CompleteTable);
        for (const QString& level : Levels) {
            TKClass_Record* record = table->AppendRecord();
            record->SetValue(0, INVID);
            record->SetValue(1, u"GWM"_s);
            record->SetValueByFieldName(u"LEVEL"_s, level);
        }
        Database()->MEASUREMENTS_InsertTable(*type, *table, 3782, msop_NewSMPID);
    };
    // Reads the levels of one measuring point back in text order, so "1.5" comes before "2.5".
    const auto levels = [&](const QString& INVID) {
        QSqlQuery query(Database()->ADOConnection()->Database());
        EXPECT_TRUE(query.prepare(u"SELECT LEVEL FROM "_s + Table(u"MES_GWSTAB01"_s) + u" WHERE INVID = ? ORDER BY LEVEL"_s));
        query.addBindValue(INVID);
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
        QStringList values;
        while (query.next())
            values.append(query.value(0).toString());
        return values;
    };
    // The filters have no casing rows here, as this test is about measurements alone.
    AddFilter(Source, 1, 1, -1);
    AddFilter(TargetObject, 1, 1, -1);
    AddFilter(TargetObject, 2, 2, -1);
    const QString source = Inv(Source, 1);
    const QString target = Inv(TargetObject, 1);
    const QString other = Inv(TargetObject, 2);
    measure(source, {u"1.5"_s, u"2.5"_s});
    measure(target, {u"9"_s});
    measure(other, {u"7"_s});

    MoveMesPointData(*Database(), Point(source), Point(target));
    // The source ends up empty and the target holds just the source's two levels: its own "9" is
    // deleted, not merged. The "7" of the other filter shows that deletion goes by measuring point
    // and not by object.
    EXPECT_TRUE(levels(source).isEmpty());
    EXPECT_EQ(levels(target), (QStringList{u"1.5"_s, u"2.5"_s}));
    EXPECT_EQ(levels(other), QStringList{u"7"_s});
    // The measurement register is checked as well. Two entries mean that both of the source's were
    // moved and the target's old one was removed; a leftover would make three.
    QSqlQuery query(Database()->ADOConnection()->Database());
    ASSERT_TRUE(query.prepare(u"SELECT COUNT(*) FROM "_s + Table(u"MES_MESREG"_s) + u" WHERE INVID = ?"_s));
    query.addBindValue(target);
    ASSERT_TRUE(query.exec() && query.next()) << query.lastError().text().toStdString();
    EXPECT_EQ(query.value(0).toInt(), 2);
}

} // namespace
} // namespace TK_MoveMesPoint_test
