/*
 * Checks the queries a project database runs on its object register: free ids, block reads,
 * display names, coordinates, value lists and number checks. SetUp prepares the database, then
 * each test inserts its own rows and compares the answers of the LOCATION and INFO methods with
 * them. Ids tie the tables together: six characters of project id, four digits of object number,
 * then a type code and a counter. Several tests pass quotes or SQL text as values to show that
 * these are compared and not executed.
 */
#include "db/project/PJ_TC.h"

#include "core/messages/EKolvexError.h"
#include "core/util/NumberUtils.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/db/project/PJ_TC_fixture.h"

#include <gtest/gtest.h>

namespace PJ_TC_Location_test {
namespace {

class LocationTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // The base can skip or fail without ending this function. Prepare must not run then, as
        // the base setup did not complete.
        if (IsSkipped() || HasFatalFailure())
            return;
        Prepare();
    }
    // The range limits are placed in the statement without quotes, so they have to be numbers
    // written with a decimal point, whatever the user's settings are. The other texts are quoted
    // here but not escaped.
    void AddPoint(const QString& reg, const QString& prjID, int locID, int recID, const QString& invID,
                  const QString& name, const QString& from, const QString& to)
    {
        Run(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, RECID, INVID, INVNAME, INVZBEG, INVZEND) "
                           "VALUES ('%2', %3, %4, '%5', '%6', %7, %8)")
                .arg(T(reg), prjID, QString::number(locID), QString::number(recID), invID, name, from, to));
    }
};

TEST_P(LocationTest, FreeUniqueIDCountsOnFromTheHighestRegisteredNumber)
{
    QString prjID;
    qint32 locID = 0;
    // With an empty register the count starts at 1. As ten digits this is 0000000001, which splits
    // into project 000000 and object 1.
    EXPECT_EQ(Db().LOCATION_GetFreeUniqueID(prjID, locID), 1);
    EXPECT_EQ(prjID, QStringLiteral("000000"));
    EXPECT_EQ(locID, 1);

    struct Case {
        const char* InvID;
        qint64 Number;
        const char* PrjID;
        qint32 LocID;
    };
    // The first ten characters are read as one number, raised by one and split again into six and
    // four digits: 0000120034 gives 0000120035, so project 000012 and object 35. The rows stay in
    // the register from case to case, so each case needs a higher number than the one before.
    const Case cases[] = {
        {"0000120034BRG001", 120035, "000012", 35},
        // Beyond 32 bits the count goes on.
        {"2147483647BRG001", 2147483648LL, "214748", 3648},
        {"9999999998BRG001", 9999999999LL, "999999", 9999},
    };
    int loc = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.InvID);
        AddObject(QString::fromLatin1(c.InvID).left(6), loc++, QStringLiteral("BOHRUNG"), QString::fromLatin1(c.InvID));
        EXPECT_EQ(Db().LOCATION_GetFreeUniqueID(prjID, locID), c.Number);
        EXPECT_EQ(prjID, QString::fromLatin1(c.PrjID));
        EXPECT_EQ(locID, c.LocID);
    }
    AddObject(QStringLiteral("ABCDEF"), loc, QStringLiteral("BOHRUNG"), QStringLiteral("ABCDEFGHIJBRG001"));
    // Caught by hand because the text is checked as well as the type. FAIL is reached just when
    // the call returns without throwing.
    try {
        Db().LOCATION_GetFreeUniqueID(prjID, locID);
        FAIL() << "a register id that is no number was counted";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("The table %1 contains in the column INVID entries, whose first ten "
                                              "characterers are no number.")
                                   .arg(Plain(QStringLiteral("LOC_LOCREG"))));
    }
}

TEST_P(LocationTest, RegisterRowsAreReadInBlocksOfFifty)
{
    QStringList values;
    TStringList ids;
    for (int i = 1; i <= 120; ++i) {
        // The number is padded with zeros to four digits, so row 7 gets P000010007BRG000 and the
        // long name Object 7.
        const QString invID = QStringLiteral("P00001%1BRG000").arg(i, 4, 10, QLatin1Char('0'));
        values.append(QStringLiteral("('P00001', %1, 'BOHRUNG', '%2', 'Object %1')").arg(i).arg(invID));
        ids.Add(invID);
    }
    Run(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LOCTYPE, INVID, LONGNAME) VALUES ")
            .arg(T(QStringLiteral("LOC_LOCREG"))) +
        values.join(u','));
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    RestartTrace();
    Db().LOCATION_ReadREGInfo(ids, Db().KDO_GetPrjSQLTabName(QStringLiteral("LOC_LOCREG")), QStringLiteral("INVID,LONGNAME"),
                              QString(), *table);
    // The 120 ids are split into blocks of 50, 50 and 20, which makes three queries whose rows all
    // land in the same table.
    EXPECT_EQ(TraceCount(QStringLiteral("PARAMQUERY:")), 3);
    EXPECT_EQ(table->GetRecordCount(), 120);
    EXPECT_EQ(table->GetFieldDefs()->Count(), 2);

    // Display names of objects: name=value entries get the long name.
    TStringList names;
    names.Add(QStringLiteral("P000010007BRG000="));
    names.Add(QStringLiteral("P000010119BRG000="));
    names.Add(QStringLiteral("NOSUCHID00000000="));
    // Kind 0 fills in the long names of objects. An id that is not registered keeps its entry with
    // an empty value instead of being removed.
    Db().LOCATION_ReadREGNames(0, names);
    EXPECT_EQ(names.Values(QStringLiteral("P000010007BRG000")), QStringLiteral("Object 7"));
    EXPECT_EQ(names.Values(QStringLiteral("P000010119BRG000")), QStringLiteral("Object 119"));
    EXPECT_EQ(names.Strings(2), QStringLiteral("NOSUCHID00000000="));
}

TEST_P(LocationTest, MeasuringPointNamesShowTheirRangeInMetresOrFeet)
{
    // The two objects differ in OPT_PARAM: with 0 the range is shown in metres, with 4 in feet.
    // The numbers are not converted, so 10 and 12 appear as 10.00 and 12.00.
    Run(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LOCTYPE, INVID, SHORTNAME, OPT_PARAM) VALUES "
                       "('P00001', 1, 'BRUNNEN', 'P000010001BRG000', 'W1', 0), "
                       "('P00001', 2, 'BRUNNEN', 'P000010002BRG000', 'W2', 4)")
            .arg(T(QStringLiteral("LOC_LOCREG"))));
    AddPoint(QStringLiteral("LOC_FILREG"), QStringLiteral("P00001"), 1, 1, QStringLiteral("P000010001FIL001"),
             QStringLiteral("Filter 1"), QStringLiteral("1.5"), QStringLiteral("3.25"));
    AddPoint(QStringLiteral("LOC_FILREG"), QStringLiteral("P00001"), 2, 1, QStringLiteral("P000010002FIL001"),
             QStringLiteral("Filter A"), QStringLiteral("10"), QStringLiteral("12"));
    AddPoint(QStringLiteral("LOC_PRBREG"), QStringLiteral("P00001"), 1, 1, QStringLiteral("P000010001PRB001"),
             QStringLiteral("Sample 1"), QStringLiteral("0.2"), QStringLiteral("0.4"));
    TStringList names;
    names.Add(QStringLiteral("P000010001FIL001="));
    names.Add(QStringLiteral("P000010002FIL001="));
    names.Add(QStringLiteral("P000010001PRB001="));
    // Kind 1 resolves measuring points. One call handles ids from both LOC_FILREG and LOC_PRBREG
    // and puts the short name of the object in front.
    Db().LOCATION_ReadREGNames(1, names);
    // The numbers with the decimal separator of the user's settings.
    const QString sep = FloatToStrFixedLocal(0.5, 1).mid(1, 1);
    const auto local = [&](QString text) { return text.replace(u'.', sep); };
    EXPECT_EQ(names.Values(QStringLiteral("P000010001FIL001")), local(QStringLiteral("W1 : Filter 1 (1.50 - 3.25m)")));
    EXPECT_EQ(names.Values(QStringLiteral("P000010002FIL001")), local(QStringLiteral("W2 : Filter A (10.00 - 12.00ft.)")));
    EXPECT_EQ(names.Values(QStringLiteral("P000010001PRB001")), local(QStringLiteral("W1 : Sample 1 (0.20 - 0.40m)")));
}

TEST_P(LocationTest, ObjectTypeCoordinatesAndDuplicates)
{
    // The first two objects share their coordinates and the third stands alone. All these values
    // are exact in binary, so storing and comparing them loses nothing.
    AddObject(QStringLiteral("P00001"), 1, QStringLiteral("BOHRUNG"), QStringLiteral("P000010001BRG000"),
              QStringLiteral("First"), 0, 3500000.25, 5600000.5);
    AddObject(QStringLiteral("P00001"), 2, QStringLiteral("SONDE"), QStringLiteral("P000010002BRG000"),
              QStringLiteral("Second"), 0, 3500000.25, 5600000.5);
    AddObject(QStringLiteral("P00001"), 3, QStringLiteral("SONDE"), QStringLiteral("P000010003BRG000"),
              QStringLiteral("Third"), 0, 1.5, 2.5);
    EXPECT_EQ(Db().LOCATION_GetObjectTypeDesc(QStringLiteral("P00001"), 2), QStringLiteral("SONDE"));
    EXPECT_EQ(Db().LOCATION_GetObjectTypeDesc(QStringLiteral("P00001"), 9), QString());
    // The quote is part of the project id looked for, so no row matches. Run as SQL, the condition
    // would hold for every row.
    EXPECT_EQ(Db().LOCATION_GetObjectTypeDesc(QStringLiteral("P00001' OR '1'='1"), 1), QString());
    double x = -1, y = -1;
    Db().LOCATION_GetCoords(QStringLiteral("P000010003BRG000"), x, y);
    EXPECT_DOUBLE_EQ(x, 1.5);
    EXPECT_DOUBLE_EQ(y, 2.5);
    // An unknown id sets both values to 0. Without that, the 1.5 and 2.5 of the call before would
    // remain.
    Db().LOCATION_GetCoords(QStringLiteral("NONE"), x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);

    QString longName = QStringLiteral("left over");
    // The object asked about is left out of the search, so First finds Second and not itself.
    // Without a duplicate the name is emptied, which clears the result of the call before.
    EXPECT_TRUE(Db().LOCATION_HasDuplicateCoordinates(QStringLiteral("P000010001BRG000"), 3500000.25, 5600000.5, longName));
    EXPECT_EQ(longName, QStringLiteral("Second"));
    EXPECT_FALSE(Db().LOCATION_HasDuplicateCoordinates(QStringLiteral("P000010003BRG000"), 1.5, 2.5, longName));
    EXPECT_EQ(longName, QString());
}

TEST_P(LocationTest, InformationQueriesBindTheirValues)
{
    AddObject(QStringLiteral("P00001"), 1, QStringLiteral("BOHRUNG"), QStringLiteral("P000010001BRG000"));
    AddObject(QStringLiteral("P00001"), 2, QStringLiteral("SONDE"), QStringLiteral("P000010002BRG000"));
    AddObject(QStringLiteral("P00002"), 1, QStringLiteral("SONDE"), QStringLiteral("P000020001BRG000"));
    AddObject(QStringLiteral("O'K001"), 1, QStringLiteral("BOHRUNG"), QStringLiteral("O'K0010001BRG000"));
    TStringList values;
    EXPECT_EQ(Db().INFO_GetValueList(QStringLiteral("P00001"), QStringLiteral("LOC_"), QStringLiteral("LOCREG.LOCTYPE"),
                                     QString(), true, values),
              2);
    EXPECT_EQ(values.ToQStringList(), (QStringList{QStringLiteral("BOHRUNG"), QStringLiteral("SONDE")}));
    EXPECT_EQ(Db().INFO_GetValueList(QStringLiteral("P00001"), QStringLiteral("LOC_"), QStringLiteral("LOCREG.INVID"),
                                     QStringLiteral("LOCTYPE = 'SONDE'"), false, values),
              1);
    // An empty project id searches all projects. Four rows give three values, because the flag
    // true joins the two rows of P00001 into one.
    EXPECT_EQ(Db().INFO_GetValueList(QString(), QStringLiteral("LOC_"), QStringLiteral("LOCREG.PRJ_ID"), QString(), true,
                                     values),
              3);
    EXPECT_EQ(Db().INFO_GetValueList(QStringLiteral("O'K001"), QStringLiteral("LOC_"), QStringLiteral("LOCREG.INVID"),
                                     QString(), false, values),
              1);
    EXPECT_EQ(Db().INFO_GetValueList(QStringLiteral("P00001' OR '1'='1"), QStringLiteral("LOC_"),
                                     QStringLiteral("LOCREG.INVID"), QString(), false, values),
              0);
    EXPECT_TRUE(Db().INFO_ObjektHasRecords(QStringLiteral("LOC_LOCREG"), QStringLiteral("INVID"),
                                           QStringLiteral("LOCTYPE = 'SONDE'")));
    EXPECT_FALSE(Db().INFO_ObjektHasRecords(QStringLiteral("LOC_LOCREG"), QStringLiteral("INVID"),
                                            QStringLiteral("LOCTYPE = 'NONE'")));

    // One measurement for point P000010002BRG001 counts for object 2 of P00001, whose id shares
    // the first ten characters. Object 1 and the point ending in 002 have none.
    Run(QStringLiteral("INSERT INTO %1 (SMPID, INVID) VALUES (1, 'P000010002BRG001')").arg(T(QStringLiteral("MES_MESREG"))));
    EXPECT_TRUE(Db().INFO_LocationHasINV(QStringLiteral("P00001"), 2));
    EXPECT_FALSE(Db().INFO_LocationHasINV(QStringLiteral("P00001"), 1));
    EXPECT_TRUE(Db().INFO_MesPointHasINV(QStringLiteral("P000010002BRG001")));
    EXPECT_FALSE(Db().INFO_MesPointHasINV(QStringLiteral("P000010002BRG002")));
    // Without document tables nothing is asked.
    RestartTrace();
    EXPECT_FALSE(Db().INFO_LocationHasADC(QStringLiteral("P00001"), 2));
    EXPECT_FALSE(Db().INFO_MesPointHasADC(QStringLiteral("P000010002BRG001")));
    EXPECT_FALSE(Db().INFO_ProjektHasADC(QStringLiteral("P00001")));
    EXPECT_FALSE(Db().INFO_DataBaseHasADC());
    EXPECT_EQ(TraceCount(QStringLiteral("QUERY:")), 0);
}

TEST_P(LocationTest, NumberChecksOfTheGeneralDataTable)
{
    // The general-data table GDATA of the database's object type, with its number fields.
    auto* structure = static_cast<TKClass_TableStructure*>(
        Db().DatabaseOTD().GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
    structure->Description()->SetTab_Desc(QStringLiteral("GDATA"));
    TKClass_FieldDefs* fields = structure->FieldDefs();
    fields->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, QStringLiteral("Object"));
    fields->AddField(QStringLiteral("ARNUM"), QStringLiteral("N"), 8, 0, QStringLiteral("Number"));
    fields->AddField(QStringLiteral("TK25"), QStringLiteral("C"), 10, 0, QStringLiteral("Sheet"));
    fields->AddField(QStringLiteral("ARFACH"), QStringLiteral("C"), 10, 0, QStringLiteral("Archive"));
    fields->AddField(QStringLiteral("EINWANDNR"), QStringLiteral("N"), 8, 0, QStringLiteral("Entry"));
    fields->AddField(QStringLiteral("LFDNR"), QStringLiteral("N"), 8, 0, QStringLiteral("Serial"));
    // The definitions above exist in memory, so the physical table is created by hand with the
    // same fields and PRJ_ID in front.
    Run(QStringLiteral("CREATE TABLE %1 (PRJ_ID VARCHAR(6), LOCID INTEGER, ARNUM INTEGER, TK25 VARCHAR(10), "
                       "ARFACH VARCHAR(10), EINWANDNR INTEGER, LFDNR INTEGER)")
            .arg(T(QStringLiteral("LOC_GDATA"))));
    FTables.append(T(QStringLiteral("LOC_GDATA")));
    // Three objects are registered, but the first two alone get rows in GDATA. Object 3 thus
    // stands for one that is new and has no number yet.
    for (int i = 1; i <= 3; ++i)
        AddObject(QStringLiteral("P00001"), i, QStringLiteral("BOHRUNG"), QStringLiteral("P00001000%1BRG000").arg(i));
    Run(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, ARNUM, TK25, ARFACH, EINWANDNR, LFDNR) VALUES "
                       "('P00001', 1, 5, '1234', 'A''1', 10, 1), ('P00001', 2, 7, '1234', 'A''1', 10, 2)")
            .arg(T(QStringLiteral("LOC_GDATA"))));
    const QString gdata = QStringLiteral("GDATA");
    const QString archive = QStringLiteral("A'1");
    // The next number is the highest one of the same sheet and archive plus one, without the
    // object's own row. Object 3 sees 5 and 7 and gets 8, object 2 sees 5 and gets 6, and a sheet
    // without rows starts at 1.
    EXPECT_EQ(Db().LOCATION_GetNextARNUM(gdata, QStringLiteral("P000010003BRG000"), QStringLiteral("1234"), archive), 8);
    EXPECT_EQ(Db().LOCATION_GetNextARNUM(gdata, QStringLiteral("P000010002BRG000"), QStringLiteral("1234"), archive), 6);
    EXPECT_EQ(Db().LOCATION_GetNextARNUM(gdata, QStringLiteral("P000010003BRG000"), QStringLiteral("9999"), archive), 1);
    // Number 7 belongs to object 2. It is taken for object 3, but not for object 2 itself, so an
    // object can be saved again with its own number.
    EXPECT_TRUE(Db().LOCATION_HasARNUM(gdata, QStringLiteral("P000010003BRG000"), QStringLiteral("1234"), archive,
                                       QStringLiteral("7")));
    EXPECT_FALSE(Db().LOCATION_HasARNUM(gdata, QStringLiteral("P000010002BRG000"), QStringLiteral("1234"), archive,
                                        QStringLiteral("7")));
    // The number arrives as text, and a text that is no number raises an error instead of reaching
    // the query.
    EXPECT_THROW(Db().LOCATION_HasARNUM(gdata, QStringLiteral("P000010003BRG000"), QStringLiteral("1234"), archive,
                                        QStringLiteral("7 OR 1=1")),
                 EKolvexError);
    // Entry 10 occurs in both rows, so the serial number 2 decides: it is the row of object 2,
    // which again does not count against itself.
    EXPECT_TRUE(Db().LOCATION_HasENWNR(gdata, QStringLiteral("P000010003BRG000"), QStringLiteral("10"), QStringLiteral("2")));
    EXPECT_FALSE(Db().LOCATION_HasENWNR(gdata, QStringLiteral("P000010002BRG000"), QStringLiteral("10"), QStringLiteral("2")));
}

// The same expected values have to hold on each of the three backends, since no test here asks
// which one is running.
INSTANTIATE_TEST_SUITE_P(Backends, LocationTest,
                         ::testing::Values(KDOTestBackend::SQLite, KDOTestBackend::PostgreSQL,
                                           KDOTestBackend::PostgreSQLOdbc),
                         KDOTestBackendName);

} // namespace
} // namespace PJ_TC_Location_test
