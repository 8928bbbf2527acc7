/*
 * Checks a project's object register: reading rows into a cache, converting depths, building
 * names, writing, deleting and listing. SetUp puts the rows into the database; LOCREG_ReadInfo
 * then fills the one cache that Info() hands out, and the name and field methods answer from it,
 * so a read has to come first. The cache has three parts (object row, filters, samples), each
 * marked with the number of its object. Inserts, updates and deletes change the cache as well as
 * the database. The project records its reads and commands, so tests call ResetRecording just
 * before the call they measure.
 */
#include "projects/TK_DatabaseProject.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "db/project/TK_ProjectParams.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"

#include <QtCore/QHash>

#include <gtest/gtest.h>

namespace TK_DatabaseProject_Register_test {
namespace {

// Option word bits of the register.
constexpr int kStoredImperial = 0x4;
// The two bits are independent. Object 5 has 0x8 alone, so its metres are converted to feet for
// display; object 6 has both (0xC) and needs no conversion.
constexpr int kShownImperial = 0x8;

// The project PRJ001 with three objects and a neighbour project:
// 5 stored in metres and shown in feet, with a filter and two samples;
// 6 stored and shown in feet, with a filter;
// 7 with an x coordinate and no y coordinate, read-only and not deletable.
class RegisterTest : public DatabaseProjectFixture {
protected:
    void SetUp() override
    {
        DatabaseProjectFixture::SetUp();
        // The base SetUp may have skipped or failed, which does not end this function by itself.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString prj = QStringLiteral("PRJ001");
        // The depths are picked for easy conversion: 30.48 m is exactly 100 ft, and 12 m is 39.37
        // ft after rounding.
        AddRegisterRow(prj, 5, QStringLiteral("BOHRUNG"), kShownImperial, QStringLiteral("3500000.1234"),
                       QStringLiteral("5800000.5"), QStringLiteral("12.00"), QStringLiteral("30.48"),
                       QStringLiteral("B7"), QStringLiteral("Borehole 7"));
        AddRegisterRow(prj, 6, QStringLiteral("SONDE"), kStoredImperial | kShownImperial, QStringLiteral("10"),
                       QStringLiteral("20"), QStringLiteral("100"), QStringLiteral("50"), QStringLiteral("S6"),
                       QStringLiteral("Sounding 6"));
        AddRegisterRow(prj, 7, QStringLiteral("BOHRUNG"), 0x3, QStringLiteral("1.5"), QString(), QString(), QString(),
                       QString(), QStringLiteral("A very long object name"));
        // The neighbour uses number 5 too, so a statement that forgot the project condition would
        // hit this row and be noticed.
        AddRegisterRow(QStringLiteral("OTHER1"), 5, QStringLiteral("BOHRUNG"), 0, QStringLiteral("1"),
                       QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("X"),
                       QStringLiteral("Elsewhere"));
        AddInterval(QStringLiteral("LOC_FILREG"), prj, 5, 1, QStringLiteral("PRJ0010005FB1001"), QStringLiteral("1.5"),
                    QStringLiteral("3"), QStringLiteral("FB2"));
        AddInterval(QStringLiteral("LOC_PRBREG"), prj, 5, 1, QStringLiteral("PRJ0010005PRB001"), QStringLiteral("2"),
                    QStringLiteral("2.5"), QStringLiteral("7a"));
        // This sample has the same name as its object's short name, B7, which GetMstName treats as
        // a special case.
        AddInterval(QStringLiteral("LOC_PRBREG"), prj, 5, 2, QStringLiteral("PRJ0010005PRB002"),
                    QStringLiteral("4.25"), QStringLiteral("5"), QStringLiteral("B7"));
        AddInterval(QStringLiteral("LOC_FILREG"), prj, 6, 1, QStringLiteral("PRJ0010006FB1001"), QStringLiteral("10"),
                    QStringLiteral("20"), QStringLiteral("F1"));
        // A filter of the neighbour's object 5. It must not turn up among the filters of PRJ001
        // and must survive the delete test.
        AddInterval(QStringLiteral("LOC_FILREG"), QStringLiteral("OTHER1"), 5, 1, QStringLiteral("OTHER10005FB1001"),
                    QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("Not mine"));
    }
    // Returns a reference to the project's single cache, so what it shows changes with the next
    // read or write.
    TPJO_LOCRegInfo& Info() { return Project().LOCRegInfo(); }
    QString Scalar1(const QString& sql) { return Scalar(sql); }
};

TEST_P(RegisterTest, RereadingAnObjectUsesTheCachedPartsByNumber)
{
    // One read and the number of database reads it may cause in each register table; 0 means that
    // the part came from the cache.
    struct Step {
        const char* Name;
        qint16 LocID;
        TPJ_LocRegLoadSet LoadSet;
        TUnitType Unit;
        int LocReads, FilReads, PrbReads;
    };
    // The steps build on each other and must keep their order. Step 3 loads just the row of object
    // 6, so step 4 has to fetch its filters and samples but not the row: 0, 1, 1. Step 5 asks for
    // metres while feet are held, which drops all three parts: 1, 1, 1. The last step shows that
    // an empty filter list counts as loaded: object 7 has no filters, yet nothing is read again.
    const Step steps[] = {
        {"first read of 5", 5, lrlAll, tuc_original, 1, 1, 1},
        {"5 again, same unit", 5, lrlAll, tuc_original, 0, 0, 0},
        {"6, object row only", 6, lrlLOC, tuc_original, 1, 0, 0},
        {"6 with everything", 6, lrlAll, tuc_original, 0, 1, 1},
        {"6 in metres: held in feet, dropped", 6, lrlAll, tuc_metric, 1, 1, 1},
        {"6 in metres again", 6, lrlAll, tuc_metric, 0, 0, 0},
        {"6 in its own unit (feet)", 6, lrlAll, tuc_locreg, 1, 1, 1},
        {"7 without filters", 7, lrlAll, tuc_original, 1, 1, 1},
        {"7 without filters again", 7, lrlAll, tuc_original, 0, 0, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.Name);
        // Cleared in each turn, so the counts cover this step alone.
        Project().ResetRecording();
        Project().LOCREG_ReadInfo(s.LocID, s.LoadSet, s.Unit);
        EXPECT_EQ(Project().ReadsOf(QStringLiteral("LOC_LOCREG")), s.LocReads);
        EXPECT_EQ(Project().ReadsOf(QStringLiteral("LOC_FILREG")), s.FilReads);
        EXPECT_EQ(Project().ReadsOf(QStringLiteral("LOC_PRBREG")), s.PrbReads);
        EXPECT_EQ(Info().LocLocId, s.LocID);
    }
    EXPECT_EQ(Project().LastLocRegLocID, 7);
}

TEST_P(RegisterTest, DepthsAreHeldInTheWantedUnitAndCoordinatesAsStored)
{
    // tuc_locreg takes the unit from the object's own options, here feet. The depths are divided
    // by 0.3048 and rounded to two decimals: 12 / 0.3048 = 39.3701, held as 39.37.
    Project().LOCREG_ReadInfo(5, lrlAll, tuc_locreg);
    EXPECT_DOUBLE_EQ(Info().ZCOORDB, 39.37);
    EXPECT_DOUBLE_EQ(Info().ZCOORDE, 100.0);
    // Coordinates keep their stored value and all their decimals, whatever unit is asked for.
    EXPECT_DOUBLE_EQ(Info().XCOORD, 3500000.1234);
    EXPECT_DOUBLE_EQ(Info().YCOORD, 5800000.5);
    EXPECT_EQ(Info().SrcUnitType(), tuc_metric);
    EXPECT_EQ(Info().DstUnitType(), tuc_imperial);
    EXPECT_EQ(Info().UnitConversionType(), ucv_Metric2Imperial);
    EXPECT_TRUE(Info().HasCoordinates);
    ASSERT_EQ(Info().FilRegInfos.size(), 1u);
    // The intervals follow the same rule: 1.5 m gives 4.9213, held as 4.92, and 3 m gives 9.8425,
    // held as 9.84.
    EXPECT_DOUBLE_EQ(Info().FilRegInfos[0]->InvZBeg, 4.92);
    EXPECT_DOUBLE_EQ(Info().FilRegInfos[0]->InvZEnd, 9.84);
    // The ID is given in lower case but stored in upper case, so the search ignores case. The unit
    // at the end is that of the cached values.
    EXPECT_EQ(Info().GetIntervall(QStringLiteral("prj0010005fb1001"), mprt_FilReg), QStringLiteral("4.92 - 9.84ft"));

    // Stored in feet, read in metres.
    Project().LOCREG_ReadInfo(6, lrlAll, tuc_metric);
    // The other direction multiplies: 100 ft * 0.3048 = 30.48 m and 50 ft give 15.24 m, while the
    // x coordinate stays 10.
    EXPECT_DOUBLE_EQ(Info().ZCOORDB, 30.48);
    EXPECT_DOUBLE_EQ(Info().ZCOORDE, 15.24);
    EXPECT_DOUBLE_EQ(Info().XCOORD, 10.0);
    EXPECT_EQ(Info().SrcUnitType(), tuc_imperial);
    EXPECT_EQ(Info().DstUnitType(), tuc_metric);
    EXPECT_EQ(Info().UnitConversionType(), ucv_Imperial2Metric);
    // 10 ft are 3.048 m, rounded to 3.05.
    EXPECT_DOUBLE_EQ(Info().FilRegInfos[0]->InvZBeg, 3.05);

    // As stored: no conversion.
    Project().LOCREG_ReadInfo(5, lrlAll, tuc_original);
    EXPECT_DOUBLE_EQ(Info().ZCOORDB, 12.0);
    EXPECT_EQ(Info().UnitConversionType(), uvc_NoConversion);
    // Interval texts drop trailing zeros, so the end reads "3m" and not "3.00m".
    EXPECT_EQ(Info().GetIntervall(QStringLiteral("PRJ0010005FB1001"), mprt_FilReg), QStringLiteral("1.5 - 3m"));

    // Object 7: x without y, and no depths (0 stays 0).
    Project().LOCREG_ReadInfo(7, lrlAll, tuc_imperial);
    // Both coordinates are needed; x = 1.5 alone is not enough.
    EXPECT_FALSE(Info().HasCoordinates);
    EXPECT_DOUBLE_EQ(Info().ZCOORDB, 0.0);
    // Both answers come from the low option bits 0x3 that SetUp gave object 7.
    EXPECT_TRUE(Info().LocIsReadOnly());
    EXPECT_FALSE(Info().CanDeleteLoc());
    EXPECT_TRUE(Info().FilRegInfos.empty());
}

TEST_P(RegisterTest, DynamicUnitsFollowTheObjectUnlessTheProjectSaysOtherwise)
{
    // No unit is passed. The options of object 5 decide, with the same result as tuc_locreg:
    // stored metres, wanted feet.
    Project().LOCREG_ReadInfoDynamicUnits(5, lrlLOC);
    EXPECT_EQ(Info().SrcUnitType(), tuc_metric);
    EXPECT_EQ(Info().DstUnitType(), tuc_imperial);
    EXPECT_EQ(Info().UnitConversionType(), ucv_Metric2Imperial);
    EXPECT_EQ(Info().LocType, QStringLiteral("BOHRUNG"));
}

TEST_P(RegisterTest, AMissingObjectRaises2025AndKeepsTheCache)
{
    // Fills the cache first, so the test can see that the failed read leaves it alone.
    Project().LOCREG_ReadInfo(5, lrlAll, tuc_original);
    const QStringList lines = ErrorLines([&] { Project().LOCREG_ReadInfo(99, lrlAll, tuc_original); });
    EXPECT_EQ(lines, QStringList{QStringLiteral("The object with the ID: 99 could not be found.")});
    // The old row, its filters and the last number read all still belong to object 5. A failed
    // search must not leave a half-replaced cache behind.
    EXPECT_EQ(Info().LocLocId, 5);
    EXPECT_EQ(Info().LongName, QStringLiteral("Borehole 7"));
    EXPECT_EQ(Info().FilLocId, 5);
    // Another project's object of the same number is not this project's.
    EXPECT_EQ(Info().FilRegInfos.size(), 1u);
    EXPECT_EQ(Project().LastLocRegLocID, 5);
}

TEST_P(RegisterTest, NamesAndFieldsOfTheCachedObject)
{
    // Metres are also the stored unit of object 5, so the numbers expected below equal the stored
    // ones.
    Project().LOCREG_ReadInfo(5, lrlAll, tuc_metric);
    const QString filter = QStringLiteral("PRJ0010005FB1001");
    const QString sample = QStringLiteral("PRJ0010005PRB001");
    const QString sampleB7 = QStringLiteral("PRJ0010005PRB002");
    // Result is computed while the array is built, so all calls run against the same cached object
    // before the loop compares them.
    struct Case {
        const char* Name;
        QString Result;
        const char* Expected;
    };
    // Order 0 puts the object's name before the filter's ("B7 :  FB2"), order 1 turns them round,
    // and the tab flag adds a tab before the colon. For the object itself the pair is long name
    // and short name. Sample B7 would read "B7 :  B7", so the object's long name is used instead.
    // Another order, an unknown kind or an ID looked up under the wrong kind gives empty text.
    // GetField ignores case in table and field names and writes depths with two decimals ("1.50"),
    // unlike the interval texts.
    const Case cases[] = {
        {"filter, order 0", Info().GetMstName(filter, mprt_FilReg, 0, false), "B7 :  FB2"},
        {"filter, order 1, tab", Info().GetMstName(filter, mprt_FilReg, 1, true), "FB2 \t:  B7"},
        {"object, order 0", Info().GetMstName(Info().InvID, mprt_LocReg, 0, false), "Borehole 7 :  B7"},
        {"object, order 1", Info().GetMstName(Info().InvID, mprt_LocReg, 1, false), "B7 :  Borehole 7"},
        {"sample named as the object", Info().GetMstName(sampleB7, mprt_PrbReg, 0, false), "Borehole 7 :  B7"},
        {"order 2", Info().GetMstName(filter, mprt_FilReg, 2, false), ""},
        {"unknown kind", Info().GetMstName(filter, mprt_Unknown, 0, false), ""},
        {"interval of a sample", Info().GetIntervall(sample, mprt_PrbReg), "2 - 2.5m"},
        {"interval of a filter asked as sample", Info().GetIntervall(filter, mprt_PrbReg), ""},
        {"filter name", Info().GetInvName(filter, mprt_FilReg), "FB2"},
        {"field short name", Info().GetField(QStringLiteral("locreg"), QString(), QStringLiteral("shortname")), "B7"},
        {"field ground level", Info().GetField(QStringLiteral("LOCREG"), QString(), QStringLiteral("ZCOORDB")),
         "12.00"},
        {"field physfile", Info().GetField(QStringLiteral("LOCREG"), QString(), QStringLiteral("PHYSFILE")), ""},
        {"field filter top", Info().GetField(QStringLiteral("FILREG"), filter, QStringLiteral("INVZBEG")), "1.50"},
        {"field sample name", Info().GetField(QStringLiteral("PRBREG"), sample, QStringLiteral("INVNAME")), "7a"},
        {"field of another table", Info().GetField(QStringLiteral("MESREG"), sample, QStringLiteral("INVNAME")), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Result, QString::fromUtf8(c.Expected));
    }

    // kind is an output: GetVisualName finds out by itself where the ID belongs and reports it
    // here.
    TMesPointRegType kind = mprt_Unknown;
    EXPECT_EQ(Info().GetVisualName(Info().InvID, kind), QStringLiteral("Borehole 7"));
    EXPECT_EQ(kind, mprt_LocReg);
    // Filters and samples are shown as the object's short name, their own name and the interval in
    // brackets.
    EXPECT_EQ(Info().GetVisualName(filter.toLower(), kind), QStringLiteral("B7 : FB2 (1.5 - 3m)"));
    EXPECT_EQ(kind, mprt_FilReg);
    EXPECT_EQ(Info().GetVisualName(sample, kind), QStringLiteral("B7 : 7a (2 - 2.5m)"));
    EXPECT_EQ(kind, mprt_PrbReg);
    EXPECT_EQ(Info().GetVisualName(QStringLiteral("NONE"), kind), QString());
    // After the sample above, kind held mprt_PrbReg; an ID that is not found sets it back to
    // unknown.
    EXPECT_EQ(kind, mprt_Unknown);

    // GetNamesListDic takes the wanted IDs and writes one line for each match of the given kind.
    TStringList wanted;
    wanted.Add(sample.toLower());
    TStringList lines;
    Info().GetNamesListDic(wanted, mprt_PrbReg, lines);
    ASSERT_EQ(lines.Count(), 1);
    // A line has three parts split by tabs: the ID as stored, the display text and the plain name.
    // In the display text the number is filled up to three digits, so "7a" becomes "007a"; the
    // last part keeps the stored name.
    EXPECT_EQ(lines.Strings(0), sample + QStringLiteral("\tB7 : 007a (2 - 2.5m)\t7a"));
    wanted.Add(Info().InvID);
    Info().GetNamesListDic(wanted, mprt_LocReg, lines);
    // wanted now holds a sample and the object, but only IDs of the asked kind give a line.
    // Finding the object at index 0 also shows that the earlier sample line was removed first.
    EXPECT_EQ(lines.Strings(0), Info().InvID + QStringLiteral("\tBorehole 7\tB7"));

    Info().GetRegTypInvidList(lines, mprt_PrbReg);
    // Gives the IDs of both samples of the cached object in record order, again replacing the
    // former content of the list.
    EXPECT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines.Strings(1), sampleB7);

    // Object 7 has no short name: its long name cut to 15 characters stands in.
    Project().LOCREG_ReadInfo(7, lrlLOC, tuc_metric);
    // Order 1 puts the short name first, so the cut text stands at the front and the full name
    // behind it.
    EXPECT_EQ(Info().GetMstName(Info().InvID, mprt_LocReg, 1, false),
              QStringLiteral("A very long obj :  A very long object name"));
}

TEST_P(RegisterTest, ClearDropsOnlyTheNamedParts)
{
    Project().LOCREG_ReadInfo(5, lrlAll, tuc_original);
    // Clearing one part empties its list and sets its number to -1, the mark for "nothing held";
    // the other two parts keep their number 5.
    Info().Clear(lrcFIL);
    EXPECT_EQ(Info().FilLocId, -1);
    EXPECT_TRUE(Info().FilRegInfos.empty());
    EXPECT_EQ(Info().PrbLocId, 5);
    EXPECT_EQ(Info().LocLocId, 5);
    Project().ResetRecording();
    Project().LOCREG_ReadInfo(5, lrlAll, tuc_original);
    EXPECT_EQ(Project().ReadsOf(QStringLiteral("LOC_FILREG")), 1);
    // One read in total: the next full read fetches the missing filters and takes the row and
    // samples from the cache.
    EXPECT_EQ(Project().Reads.size(), 1);
    // Without an argument the three parts are dropped together.
    Info().Clear();
    EXPECT_EQ(Info().LocLocId, -1);
    EXPECT_EQ(Info().PrbLocId, -1);
    EXPECT_TRUE(Info().LongName.isEmpty());
}

// The register values of an object as the project object would hand them over.
class TRegisterObject : public IKolvexRegisterObject {
public:
    qint32 GetLocID() const override { return LocID; }
    QString GetObjectDescriptor() const override { return QStringLiteral("BOHRUNG"); }
    QString INVID_GetBasicInvID() const override
    {
        // The number is filled up to four digits, so 8 gives "0008BRG000". The project puts its
        // own ID in front when it writes the row: "PRJ0010008BRG000".
        return QStringLiteral("%1BRG000").arg(LocID, 4, 10, QLatin1Char('0'));
    }
    quint32 LocRegOptions() const override { return Options; }
    // A field that is not in the table gives an empty string.
    QString GENDATA_GetFieldContent(const QString& FieldName) const override { return GeneralData.value(FieldName); }
    // This text ends up in the PHYSFILE column of the register row.
    QString CreateDate() const override { return QStringLiteral("20261216"); }

    qint32 LocID = 8;
    // This is the value of kStoredImperial, so the row read back later reports feet as its stored
    // unit.
    quint32 Options = 4;
    // The keys are register column names. The table is public so that a test can change a value
    // and then send an update.
    QHash<QString, QString> GeneralData = {
        {QStringLiteral("XCOORD"), QStringLiteral("3500100,5")},  // a record written with ","
        {QStringLiteral("YCOORD"), QStringLiteral("5800200.25")},
        {QStringLiteral("ZCOORDB"), QStringLiteral("101.5")},
        {QStringLiteral("ZCOORDE"), QStringLiteral("12")},
        {QStringLiteral("SHORTNAME"), QStringLiteral("B8")},
        {QStringLiteral("LONGNAME"), QStringLiteral("Borehole 'eight'")},
    };
};

TEST_P(RegisterTest, InsertAndUpdateSendTheRegisterRowAsBoundValues)
{
    const QString table = Project().SQL_GetTableName(QStringLiteral("LOC_LOCREG"));
    TRegisterObject object;
    // Object 5 is cached on purpose, to show which parts an insert drops.
    Project().LOCREG_ReadInfo(5, lrlAll, tuc_original);
    Project().ResetRecording();
    // The first argument chooses the command: 1 inserts, 2 updates.
    Project().LOCREG_InsertUpdate(1, object);
    ASSERT_EQ(Project().Executes.size(), 1);
    // The project ID stands in the text, the other eleven values are parameters. LOCKINFO is not
    // among the columns, so it stays NULL in the new row, which is checked below.
    EXPECT_EQ(Project().Executes[0].SQL,
              QStringLiteral("INSERT INTO %1 (PRJ_ID,LOCID,LOCTYPE,INVID,OPT_PARAM,XCOORD,YCOORD,ZCOORDB,ZCOORDE,"
                             "SHORTNAME,LONGNAME,PHYSFILE)\r\n VALUES ('PRJ001',:P1,:P2,:P3,:P4,:P5,:P6,:P7,:P8,:P9,"
                             ":P10,:P11)")
                  .arg(table));
    // The values carry their parameter number. The decimal comma of XCOORD has become a point
    // ("3500100,5" to "3500100.5"), and the quotes in the name are not doubled, because the value
    // never becomes part of the SQL text.
    const QStringList values = {
        QStringLiteral("1=8"),          QStringLiteral("2=BOHRUNG"),        QStringLiteral("3=PRJ0010008BRG000"),
        QStringLiteral("4=4"),          QStringLiteral("5=3500100.5"),      QStringLiteral("6=5800200.25"),
        QStringLiteral("7=101.5"),      QStringLiteral("8=12"),             QStringLiteral("9=B8"),
        QStringLiteral("10=Borehole 'eight'"), QStringLiteral("11=20261216"),
    };
    EXPECT_EQ(Project().Executes[0].Values, values);
    // The insert drops the cached object row only.
    EXPECT_EQ(Info().LocLocId, -1);
    EXPECT_EQ(Info().FilLocId, 5);
    // Read back from the database, the name still has its single quotes.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LONGNAME FROM %1 WHERE PRJ_ID = 'PRJ001' AND LOCID = 8")
                         .arg(T(QStringLiteral("LOC_LOCREG")))),
              QStringLiteral("Borehole 'eight'"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE LOCID = 8 AND LOCKINFO IS NULL")
                         .arg(T(QStringLiteral("LOC_LOCREG")))),
              QStringLiteral("1"));

    // Loads object 8 into the cache, which the update below needs in order to have a cached row to
    // change.
    Project().LOCREG_ReadInfo(8, lrlLOC, tuc_original);
    EXPECT_DOUBLE_EQ(Info().XCOORD, 3500100.5);
    EXPECT_EQ(Info().InvID, QStringLiteral("PRJ0010008BRG000"));
    EXPECT_TRUE(Info().ImperialUnit());

    object.GeneralData[QStringLiteral("LONGNAME")] = QStringLiteral("Borehole 8 deepened");
    object.GeneralData[QStringLiteral("ZCOORDE")] = QStringLiteral("14.75");
    Project().ResetRecording();
    Project().LOCREG_InsertUpdate(2, object);
    ASSERT_EQ(Project().Executes.size(), 1);
    // The parameters keep the numbers they have in the insert. LOCID, there P1, now stands in the
    // condition, so the list starts with P2.
    EXPECT_EQ(Project().Executes[0].SQL,
              QStringLiteral("UPDATE %1  SET \r\nLOCTYPE = :P2,INVID = :P3,OPT_PARAM = :P4,XCOORD = :P5,"
                             "YCOORD = :P6,ZCOORDB = :P7,ZCOORDE = :P8,SHORTNAME = :P9,LONGNAME = :P10,"
                             "PHYSFILE = :P11\r\n WHERE (PRJ_ID = 'PRJ001') AND (LOCID = 8)")
                  .arg(table));
    EXPECT_TRUE(Project().Executes[0].Values.contains(QStringLiteral("10=Borehole 8 deepened")));
    // The update copies the numbers and names into the cached row.
    EXPECT_EQ(Info().LongName, QStringLiteral("Borehole 8 deepened"));
    // The new depth is in the cache without another read. The coordinate again comes from the text
    // with the decimal comma.
    EXPECT_DOUBLE_EQ(Info().ZCOORDE, 14.75);
    EXPECT_DOUBLE_EQ(Info().XCOORD, 3500100.5);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LONGNAME FROM %1 WHERE PRJ_ID = 'PRJ001' AND LOCID = 8")
                         .arg(T(QStringLiteral("LOC_LOCREG")))),
              QStringLiteral("Borehole 8 deepened"));
    // The neighbour project's object 5 is untouched by anything above.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LONGNAME FROM %1 WHERE PRJ_ID = 'OTHER1'").arg(T(QStringLiteral("LOC_LOCREG")))),
              QStringLiteral("Elsewhere"));
}

// Whatever stops the write, its own message comes first and the general one about the project
// structure is added as the last line.
TEST_P(RegisterTest, WriteFailuresCarry2018)
{
    TRegisterObject object;
    // A failing command set.
    Project().FailExecute = EKolvexError::CreateStr(QStringLiteral("The connection was lost."));
    QStringList lines = ErrorLines([&] { Project().LOCREG_InsertUpdate(1, object); });
    EXPECT_EQ(lines, (QStringList{QStringLiteral("The connection was lost."),
                                  QStringLiteral("An error occurred whilst updating the project structure.")}));
    // Must be cleared first, or the next insert would fail with the prepared error and never reach
    // the database.
    Project().FailExecute.reset();
    // A failure of the database itself: the row exists already.
    object.LocID = 5;
    // Object 5 already exists in PRJ001. The wording of the database error depends on the backend,
    // so the test looks just at the number of lines and the last one.
    lines = ErrorLines([&] { Project().LOCREG_InsertUpdate(1, object); });
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.last(), QStringLiteral("An error occurred whilst updating the project structure."));
}

TEST_P(RegisterTest, DeletingTheRegisterRowsRunsOneSetInOrderAndClearsTheCache)
{
    Project().LOCREG_ReadInfo(5, lrlAll, tuc_original);
    Project().ResetRecording();
    // Three commands are sent in a fixed order: filters, samples, and the object row last.
    Project().OBJECT_DeleteRegisterRecords(5);
    ASSERT_EQ(Project().Executes.size(), 3);
    const QString condition = QStringLiteral(" WHERE  (PRJ_ID = 'PRJ001') AND (LOCID = 5)");
    EXPECT_EQ(Project().Executes[0].SQL,
              QStringLiteral("DELETE FROM ") + Project().SQL_GetTableName(QStringLiteral("LOC_FILREG")) + condition);
    EXPECT_EQ(Project().Executes[1].SQL,
              QStringLiteral("DELETE FROM ") + Project().SQL_GetTableName(QStringLiteral("LOC_PRBREG")) + condition);
    EXPECT_EQ(Project().Executes[2].SQL,
              QStringLiteral("DELETE FROM ") + Project().SQL_GetTableName(QStringLiteral("LOC_LOCREG")) + condition);
    // The cache is emptied along with the rows, otherwise a later read of object 5 would still be
    // answered from memory.
    EXPECT_EQ(Info().LocLocId, -1);
    EXPECT_EQ(Info().FilLocId, -1);
    for (const char* reg : {"LOC_LOCREG", "LOC_FILREG", "LOC_PRBREG"}) {
        SCOPED_TRACE(reg);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PRJ_ID = 'PRJ001' AND LOCID = 5")
                             .arg(T(QString::fromLatin1(reg)))),
                  QStringLiteral("0"));
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PRJ_ID = 'OTHER1'").arg(T(QStringLiteral("LOC_FILREG")))),
              QStringLiteral("1"));
    // With the cache empty this read has to ask the database, finds no row and raises the error
    // for a missing object.
    EXPECT_THROW(Project().LOCREG_ReadInfo(5, lrlAll, tuc_original), EKolvexError);

    // A failing delete clears the cache too and leaves the rows.
    Project().LOCREG_ReadInfo(6, lrlAll, tuc_original);
    Project().FailExecute = EKolvexError::CreateStr(QStringLiteral("locked"));
    EXPECT_THROW(Project().OBJECT_DeleteRegisterRecords(6), EKolvexError);
    // The cache is dropped even though the delete failed, so the next read fetches what the
    // database really holds.
    EXPECT_EQ(Info().LocLocId, -1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE LOCID = 6").arg(T(QStringLiteral("LOC_FILREG")))),
              QStringLiteral("1"));
}

TEST_P(RegisterTest, TheObjectListTakesOnlyColumnsToSortAndBoundConditions)
{
    TKOwned<TKClass_Table> list;
    // Without a condition or sort column the list holds the three objects of PRJ001 by number; the
    // neighbour's object is not among them.
    Project().LOCREG_GetLocationList(list, {}, QString());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->GetRecordCount(), 3);
    const TKClass_FieldDefs& fields = *list->GetFieldDefs();
    ASSERT_EQ(fields.Count(), 5);
    // The column positions matter to the checks below, which read values by index: 0 is LOCID, 2
    // the long name and 4 the options.
    EXPECT_EQ(fields.GetFieldName(0).toUpper(), QStringLiteral("LOCID"));
    EXPECT_EQ(fields.GetFieldName(4).toUpper(), QStringLiteral("OPT_PARAM"));
    EXPECT_EQ(list->GetRecord(0)->GetValue(0), QStringLiteral("5"));
    EXPECT_EQ(list->GetRecord(2)->GetValue(0), QStringLiteral("7"));

    // The column name may be in lower case. "A very long object name" sorts before "Borehole 7"
    // and "Sounding 6".
    Project().LOCREG_GetLocationList(list, {}, QStringLiteral("longname"));
    ASSERT_EQ(list->GetRecordCount(), 3);
    EXPECT_EQ(list->GetRecord(0)->GetValue(2), QStringLiteral("A very long object name"));

    // Param(0) makes the placeholder for the first entry of Values. Objects 5 and 7 have the type
    // BOHRUNG, which gives two records.
    TPJO_SQLCondition condition{QStringLiteral("LOCTYPE = ") + TPJO_SQLCondition::Param(0), {QStringLiteral("BOHRUNG")}};
    Project().LOCREG_GetLocationList(list, condition, QString());
    ASSERT_EQ(list->GetRecordCount(), 2);
    EXPECT_EQ(list->GetRecord(1)->GetValue(0), QStringLiteral("7"));
    // A value that looks like SQL is only a value.
    condition.Values = {QStringLiteral("X' OR '1'='1")};
    // Just the value was replaced, the condition text is the same. No object has this text as its
    // type, so the list is empty but the call succeeds.
    Project().LOCREG_GetLocationList(list, condition, QString());
    EXPECT_EQ(list->GetRecordCount(), 0);

    // A sort text must be exactly one known column name. Extra SQL, a direction such as DESC and
    // an unknown column are each refused with message 1896.
    for (const char* sort : {"LONGNAME; DROP TABLE X", "LOCID DESC", "NOSUCHCOLUMN"}) {
        SCOPED_TRACE(sort);
        const QStringList lines =
            ErrorLines([&] { Project().LOCREG_GetLocationList(list, {}, QString::fromLatin1(sort)); });
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.first(), GetResMessage(1896));
        // The list held a result before the first refused call; a refusal empties it, so the
        // caller does not go on with old records.
        EXPECT_FALSE(list);
    }
    Project().LOCREG_GetLocationList(list, {}, QString());
    // Freeing also resets the caller's pointer, which then tests as empty.
    Project().LOCREG_FreeLocationList(list);
    EXPECT_FALSE(list);
}

// SQLite is the one backend these tests run on; another would be added to this list.
INSTANTIATE_TEST_SUITE_P(Backends, RegisterTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_DatabaseProject_Register_test
