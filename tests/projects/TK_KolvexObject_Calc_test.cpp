// The calculations before saving: the customer rules of the object types, the layer rules, the
// calculated fields and formulas of the object-type variables, the GUID fields, the special
// macros and the hemisphere signs.
#include "projects/KolvexObjectCalcServices.h"
#include "projects/SV_GraphicPics.h"
#include "projects/KolvexObjectLayerAdapter.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"

#include "core/util/DateTimeText.h"
#include "core/util/DateUtils.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_TC.h"
#include "core/model/TK_KolvexCollection.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_Tables.h"
#include "ui/forms/coordinates/GaussKrueger.h"

#include "tests/projects/CustomerObject_fixture.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"

#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Gives the whole suite one unchanging moment, so that text made from the clock can be compared
// literally. The date encoded here and kToday below describe the same day and must be changed
// together.
double fixedNow()
{
    double date = 0;
    double time = 0;
    TryEncodeDate(2026, 12, 16, date);
    TryEncodeTime(9, 30, 0, 0, time);
    return CombineDateAndTime(date, time);
}

// Holds one customer object at a time. A test builds it with Make, fills it through SetGD and
// AddValues, runs one of the TABLES_ calculations and reads the result back through GD or the
// table records. Nothing here is written to the database by a save; the results are read from the
// object in memory.
class ObjectCalcTest : public DatabaseProjectFixture {
protected:
    void RegisterClasses() override
    {
        DatabaseProjectFixture::RegisterClasses();
        RegisterKolvexObjectClasses();
    }
    void SetUp() override
    {
        DatabaseProjectFixture::SetUp();
        // The clock is set for all objects, not for one, so the former function is kept here and
        // put back in TearDown. Otherwise later tests would go on seeing the fixed time.
        FPreviousClock = SetKolvexObjectClock(&fixedNow);
        // The name is in lower case on purpose: the tests expect TESTER, which shows that the
        // owner and recorder fields get the name in capitals.
        Db().DatabaseDefs().FUserName = u"tester"_s;
    }
    void TearDown() override
    {
        // The object points at the project through ParentProject, so it is released before the
        // base fixture takes its project down.
        Object.reset();
        SetKolvexObjectClock(FPreviousClock);
        DatabaseProjectFixture::TearDown();
    }
    // A new object of the type inside the opened project.
    TKClass_KolvexObject& Make(const QString& type, const QStringList& fields, const QList<TCustomerTable>& tables = {})
    {
        // Each call replaces the former object. References to its tables, records or field
        // definitions end with it and must be fetched again after another Make.
        Object = NewCustomerObject(type, fields, tables);
        // Without this link the calculations before saving do nothing, as the first test shows.
        // Tests of the behaviour outside a project set it back to null after Make.
        Object->ParentProject = &Project();
        return *Object;
    }
    QString GD(const QString& field) const { return Object->GENDATA_GetFieldContent(field); }
    // A value set this way counts as a change of the general data until TABLES_ResetUpdateFlags is
    // called. Several rules depend on that mark, so the order of SetGD and the reset decides what
    // a test proves.
    void SetGD(const QString& field, const QString& value) { Object->GENDATA_SetFieldContent(field, value, true, false); }
    // The result is dereferenced without a check, so the descriptor must be one of the tables
    // handed to Make.
    TKClass_Table& Table(const QString& descriptor) { return *Object->TABLES_TableNeeded(descriptor); }

    TKOwned<TKClass_KolvexObject> Object;
    TKolvexObjectClock FPreviousClock;
};

// The day of fixedNow in the form the date fields store. A field that also holds the time begins
// with this text and continues with the clock time.
const QString kToday = u"16.12.2026"_s;

// Runs the same object twice, first without and then with its project. One type rule, one
// calculated variable and one GUID field are watched together, so each of the three kinds of
// calculation is shown to depend on the project.
TEST_P(ObjectCalcTest, AnObjectOutsideAProjectRunsNoRuleAndNoCalculation)
{
    Make(u"KABLOKAT"_s, {u"SHORTNAME"_s, u"LONGNAME"_s, u"CALC"_s},
         {{u"DATA"_s, 12, {u"KOLVEXGUID"_s}}});
    AddVariable(*Object, 15, u"CALC"_s, u"fixed"_s);
    // An empty value list still adds a record. Its KOLVEXGUID stays blank and is therefore due for
    // a new GUID in the second run.
    AddValues(Table(u"DATA"_s), {});
    SetGD(u"LONGNAME"_s, u"A rather long object name"_s);
    // The link is cut only after the object is filled, so both runs start from the same data and
    // differ in nothing but the project.
    Object->ParentProject = nullptr;
    Object->TABLES_SpecialCalcBeforeSave({});
    EXPECT_EQ(GD(u"SHORTNAME"_s), QString());
    EXPECT_EQ(GD(u"CALC"_s), QString());
    EXPECT_TRUE(Table(u"DATA"_s).GetRecord(0)->GetValue(u"KOLVEXGUID"_s).isEmpty());

    Object->ParentProject = &Project();
    Object->TABLES_SpecialCalcBeforeSave({});
    // The long name is cut to its first 12 characters, "A rather lon", and three dots are added.
    EXPECT_EQ(GD(u"SHORTNAME"_s), u"A rather lon..."_s);
    EXPECT_EQ(GD(u"CALC"_s), u"fixed"_s);
    EXPECT_FALSE(Table(u"DATA"_s).GetRecord(0)->GetValue(u"KOLVEXGUID"_s).isEmpty());
}

// ---- The rules of the object types, row for row.

struct TRuleCase {
    // Passed to Make as the object type. The second KABLOKAT row writes it in lower case and
    // expects the same rule, so types are matched without regard to case.
    const char* Type;
    // General-data fields and their values, set in this order before the run. Fields of the common
    // list that are not named here stay empty.
    QList<QPair<QString, QString>> Input;
    TPJO_ImportLOCOptions Options;
    QList<QPair<QString, QString>> Expected;   // field, value after saving
    // The value of the object's flag after the run. It is compared only for K1SPRING and K1BORLOG,
    // so it has no effect in the rows of other types.
    bool LocRegUpdate = false;
};

// Each row builds a fresh object, sets the inputs, runs the calculation and compares only the
// fields the row names. A side effect on another field would go unnoticed unless it is added to
// Expected.
TEST_P(ObjectCalcTest, ObjectTypeRulesWriteTheirGeneralDataFields)
{
    // All types share this one list, so a rule finds its fields whatever the type. It also means
    // that a field left empty was left out by the rule and was not missing from the object.
    const QStringList fields = {u"SHORTNAME"_s, u"LONGNAME"_s, u"BPKTKARTE"_s, u"LFD_ARNUM"_s, u"ARFACH"_s,
                                u"DATAEND"_s,   u"UEBERN"_s,   u"DATUMUE"_s,   u"BID"_s,       u"TK25"_s,
                                u"ARNUM"_s,     u"AKBEZ"_s,    u"ANAME"_s,     u"BOHRPUNKTK"_s, u"SETID"_s,
                                u"SPRINGID"_s,  u"CALIBDATE"_s};
    // Rows sit on both sides of a limit. For KABLOKAT, 12 characters are copied whole and 13 are
    // cut to 12 plus dots. For WTSTDAGD, LFD_ARNUM 12 is padded to 0012, 12345 keeps its five
    // digits, and an empty part disappears with its slash. For ABDBSEP3, BID joins 3546, A and 12
    // padded to 0012, but a BID already given stays. The names there are cut to 15 and 40
    // characters without dots.
    const TRuleCase cases[] = {
        {"KABLOKAT", {{u"LONGNAME"_s, u"Twelve chars"_s}}, {}, {{u"SHORTNAME"_s, u"Twelve chars"_s}}},
        {"kablokat", {{u"LONGNAME"_s, u"Thirteen char"_s}}, {}, {{u"SHORTNAME"_s, u"Thirteen cha..."_s}}},
        {"WTSTDAGD",
         {{u"BPKTKARTE"_s, u"4711"_s}, {u"LFD_ARNUM"_s, u"12"_s}, {u"ARFACH"_s, u"B"_s}},
         {},
         {{u"LONGNAME"_s, u"4711/0012/B"_s}}},
        {"WTSTDAGD", {{u"BPKTKARTE"_s, u"4711"_s}, {u"ARFACH"_s, u"B"_s}}, {}, {{u"LONGNAME"_s, u"4711/B"_s}}},
        {"WTSTDAGD", {{u"BPKTKARTE"_s, u"4711"_s}, {u"LFD_ARNUM"_s, u"12345"_s}}, {}, {{u"LONGNAME"_s, u"4711/12345"_s}}},
        {"ABDBVOSK", {{u"SHORTNAME"_s, u"B1"_s}}, {}, {{u"DATAEND"_s, kToday}}},
        {"GUTAVOSK", {{u"SHORTNAME"_s, u"B1"_s}}, {}, {{u"DATAEND"_s, kToday}}},
        {"AWTHXVN", {{u"SHORTNAME"_s, u"B1"_s}}, {}, {{u"DATAEND"_s, kToday}}},
        {"GWTHXVN", {{u"SHORTNAME"_s, u"B1"_s}}, {}, {{u"DATAEND"_s, kToday}}},
        {"MEDROGEO", {{u"SHORTNAME"_s, u"M-1"_s}, {u"LONGNAME"_s, u"old"_s}}, {}, {{u"LONGNAME"_s, u"M-1"_s}}},
        {"PMVNHA", {{u"SHORTNAME"_s, u"P"_s}}, {}, {{u"UEBERN"_s, u"TESTER"_s}, {u"DATUMUE"_s, kToday}}},
        {"PMVNHA", {{u"SHORTNAME"_s, u"P"_s}}, ilo_KeepOriginalData, {{u"UEBERN"_s, QString()}, {u"DATUMUE"_s, QString()}}},
        {"ABDBSEP3",
         {{u"TK25"_s, u"3546"_s}, {u"ARFACH"_s, u"A"_s}, {u"ARNUM"_s, u"12"_s},
          {u"AKBEZ"_s, u"Bohrung am Bahndamm Nord"_s}, {u"ANAME"_s, u"Bohrung am Bahndamm Nord, zweiter Versuch 2026"_s}},
         {},
         {{u"BID"_s, u"3546A0012"_s}, {u"SHORTNAME"_s, u"Bohrung am Bahn"_s},
          {u"LONGNAME"_s, u"Bohrung am Bahndamm Nord, zweiter Versuc"_s}}},
        {"ABDBSEP3", {{u"BID"_s, u"KEEP"_s}, {u"TK25"_s, u"3546"_s}}, {}, {{u"BID"_s, u"KEEP"_s}}},
        {"K1SPRING",
         {{u"SETID"_s, u"S1"_s}, {u"SPRINGID"_s, u"7"_s}, {u"CALIBDATE"_s, u"05.03.2026"_s}},
         {},
         {{u"SHORTNAME"_s, u"S17260305"_s}, {u"LONGNAME"_s, u"S1/7 - 2026-03-05"_s}},
         true},
        {"K1BORLOG", {{u"SHORTNAME"_s, u"x"_s}, {u"LONGNAME"_s, u"Borehole log number one"_s}}, {},
         {{u"SHORTNAME"_s, u"Borehole log nu"_s}}, true},
        {"K1BORLOG", {{u"SHORTNAME"_s, u"BL 1"_s}, {u"LONGNAME"_s, u"BL 1"_s}}, {}, {{u"SHORTNAME"_s, u"BL 1"_s}}, false},
    };
    // For K1SPRING, S1, 7 and the calibration date give S1, 7 and 260305 run together as the short
    // name, and S1/7 with the date written year first as the long name. K1BORLOG cuts the long
    // name to 15 characters. PMVNHA leaves recorder and date empty when ilo_KeepOriginalData is
    // set.
    for (const TRuleCase& c : cases) {
        SCOPED_TRACE(c.Type);
        Make(QString::fromLatin1(c.Type), fields);
        for (const auto& input : c.Input)
            SetGD(input.first, input.second);
        // Cleared after the inputs are set, so a true value afterwards comes from the calculation
        // itself. In the last K1BORLOG row the short name already equals the result and the flag
        // stays false.
        Object->LocRegUpdate = false;
        Object->TABLES_SpecialCalcBeforeSave(c.Options);
        for (const auto& expected : c.Expected)
            EXPECT_EQ(GD(expected.first), expected.second) << expected.first.toStdString();
        if (QString::fromLatin1(c.Type).compare(u"K1SPRING"_s, Qt::CaseInsensitive) == 0 ||
            QString::fromLatin1(c.Type).compare(u"K1BORLOG"_s, Qt::CaseInsensitive) == 0) {
            EXPECT_EQ(Object->LocRegUpdate, c.LocRegUpdate);
        }
    }
}

// The counterpart of the ABDBVOSK and PMVNHA rows in the rule table. The same types get no end
// date and no recording date once the object counts as unchanged.
TEST_P(ObjectCalcTest, DateOfEndAndRecorderOnlyWhenTheGeneralDataChanged)
{
    for (const char* type : {"ABDBVOSK", "PMVNHA"}) {
        SCOPED_TRACE(type);
        Make(QString::fromLatin1(type), {u"SHORTNAME"_s, u"DATAEND"_s, u"UEBERN"_s, u"DATUMUE"_s});
        SetGD(u"SHORTNAME"_s, u"B1"_s);
        // Must come after SetGD, since that call marks the general data as changed. Without the
        // reset both dates would be filled as in the rule table.
        Object->TABLES_ResetUpdateFlags();
        Object->TABLES_SpecialCalcBeforeSave({});
        EXPECT_EQ(GD(u"DATAEND"_s), QString());
        EXPECT_EQ(GD(u"DATUMUE"_s), QString());
    }
}

TEST_P(ObjectCalcTest, ABDBSEP3ArchiveNameNeedsTheFESKSwitch)
{
    // Without the configuration the switch is off: ANAME stays and LONGNAME copies it.
    Make(u"ABDBSEP3"_s, {u"LONGNAME"_s, u"ANAME"_s, u"BOHRPUNKTK"_s, u"ARNUM"_s, u"ARFACH"_s, u"BID"_s});
    // BOHRPUNKTK and ARNUM hold values from which a name could be made, so an unchanged ANAME
    // shows that the switch held the rule back and not that its input was missing.
    SetGD(u"BOHRPUNKTK"_s, u"BP7"_s);
    SetGD(u"ARNUM"_s, u"3"_s);
    SetGD(u"ANAME"_s, u"given"_s);
    Object->TABLES_SpecialCalcBeforeSave({});
    EXPECT_EQ(GD(u"ANAME"_s), u"given"_s);
    EXPECT_EQ(GD(u"LONGNAME"_s), u"given"_s);
    // TK25 is not a field of this object and ARFACH is empty, so only the number is left of the
    // identifier: 3 padded to four digits.
    EXPECT_EQ(GD(u"BID"_s), u"0003"_s);
}

// Shows that the first record alone decides. The second record always holds a value, yet it is
// removed with the table when the first one is empty.
TEST_P(ObjectCalcTest, EmptyFirstRecordRemovesTheWholeTable)
{
    struct Case {
        const char* Type;
        const char* Table;
        // True adds the first record without any value, false gives its VALUE field the text a.
        bool FirstEmpty;
        // Records expected after the run: 0 if the table was emptied, 2 if it was left alone. The
        // last row keeps 2 although its first record is empty, because the rule looks for another
        // table in that type.
        qsizetype Remaining;
    };
    const Case cases[] = {
        {"JOWKGWMB", "JOWKGMBE", true, 0},
        {"JOWKGWMB", "JOWKGMBE", false, 2},
        {"JOWKQUEL", "JOWKQLSE", true, 0},
        {"JOWKQUEL", "JOWKGMBE", true, 2},   // another type's table stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Type) + " " + c.Table);
        const QString table = QString::fromLatin1(c.Table);
        Make(QString::fromLatin1(c.Type), {u"SHORTNAME"_s}, {{table, 12, {u"VALUE"_s}}});
        const qint32 field = Table(table).GetFieldDefs()->FindFieldIndex(u"VALUE"_s);
        // Both branches name the full list type because the conditional operator needs one common
        // type and cannot derive it from bare braces.
        AddValues(Table(table), c.FirstEmpty ? QList<QPair<qint32, QString>>{} : QList<QPair<qint32, QString>>{{field, u"a"_s}});
        AddValues(Table(table), {{field, u"b"_s}});
        Object->TABLES_SpecialCalcBeforeSave({});
        EXPECT_EQ(Table(table).GetRecordCount(), c.Remaining);
    }
}

// ---- PRAD wells.

TEST_P(ObjectCalcTest, PRADSymbolColourFollowsTheEndDepth)
{
    // The rules for PRAD wells run only under this procedure name; the next test shows the same
    // type without it.
    Db().DatabaseDefs().FLocCreateProc = u"PRAD"_s;
    // The depths lie directly at the limits, and each limit belongs to the upper class: below 20
    // gives 1, from 20 gives 3, from 50 gives 10 and from 100 gives 14. So 19.99 still gets 1
    // while 20 already gets 3.
    const struct {
        const char* Depth;
        const char* Colour;
    } cases[] = {{"0", "1"}, {"19.99", "1"}, {"20", "3"}, {"49.99", "3"}, {"50", "10"}, {"99.99", "10"}, {"100", "14"},
                 {"250", "14"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Depth);
        Make(u"PRADSTV2"_s, {u"ZCOORDE:N"_s, u"LP_SYMCOL"_s, u"LP_SYMNR"_s});
        SetGD(u"ZCOORDE"_s, QString::fromLatin1(c.Depth));
        Object->TABLES_SpecialCalcBeforeSave({});
        EXPECT_EQ(GD(u"LP_SYMCOL"_s), QString::fromLatin1(c.Colour));
        // The symbol number is the same for every depth; only the colour follows the depth. The
        // next test expects 56 for an object that also holds layer and filter records.
        EXPECT_EQ(GD(u"LP_SYMNR"_s), u"17"_s);
    }
}

// Runs one object without the procedure name and one with it. The second part checks all the
// results of the PRAD rules at once: the coordinates in zone 4, symbol, drilling date and filter
// numbers.
TEST_P(ObjectCalcTest, PRADRulesNeedThePRADProcedure)
{
    const QStringList fields = {u"XCOORD:N"_s, u"YCOORD:N"_s, u"ZCOORDE:N"_s, u"XCOORD_4:N"_s, u"YCOORD_4:N"_s,
                                u"LP_SYMCOL"_s, u"LP_SYMNR"_s, u"BZEITA_J"_s, u"BZEITA_M"_s, u"BZEITA_T"_s,
                                u"BOHRZ_VON"_s, u"LONGNAME"_s, u"SHORTNAME"_s};
    const QList<TCustomerTable> tables = {{u"PRA2SVDA"_s, 12, {u"CODE"_s}}, {u"PRA2FILT"_s, 12, {u"M_IDENT@8"_s}}};
    Make(u"PRADSTV2"_s, fields, tables);
    SetGD(u"ZCOORDE"_s, u"30"_s);
    Object->TABLES_SpecialCalcBeforeSave({});
    EXPECT_EQ(GD(u"LP_SYMCOL"_s), QString());
    EXPECT_EQ(GD(u"BOHRZ_VON"_s), QString());

    // Written in lower case to show that the procedure name is compared without regard to case.
    Db().DatabaseDefs().FLocCreateProc = u"prad"_s;
    // The filter numbers continue after the highest one already in the database, so that table has
    // to exist with a known content before the rule runs.
    Run(u"CREATE TABLE %1 (PRJ_ID VARCHAR(6), LOCID INTEGER, M_IDENT INTEGER)"_s.arg(T(u"LOC_PRA2FILT"_s)));
    // A filter of another object with number 41. The two unnumbered filters below therefore expect
    // 42 and 43.
    Run(u"INSERT INTO %1 VALUES ('PRJ001', 3, 41)"_s.arg(T(u"LOC_PRA2FILT"_s)));
    Make(u"PRADSTV2"_s, fields, tables);
    SetGD(u"ZCOORDE"_s, u"20"_s);
    SetGD(u"XCOORD"_s, u"3500000"_s);
    SetGD(u"YCOORD"_s, u"5700000"_s);
    // The three parts are joined with fixed widths, four digits for the year and two each for
    // month and day: 26, 3 and 7 become 0026, 03 and 07, which is 00260307.
    SetGD(u"BZEITA_J"_s, u"26"_s);
    SetGD(u"BZEITA_M"_s, u"3"_s);
    SetGD(u"BZEITA_T"_s, u"7"_s);
    AddValues(Table(u"PRA2SVDA"_s), {});
    AddValues(Table(u"PRA2FILT"_s), {});
    // This filter brings its own number between two without one. It must keep the 5 and must not
    // use up a number of the sequence.
    AddValues(Table(u"PRA2FILT"_s), {{8, u"5"_s}});
    AddValues(Table(u"PRA2FILT"_s), {});
    // With all records back at trst_read, a later trst_update can come only from the rules. The
    // reset also shows that these rules do not need a changed general-data record.
    Object->TABLES_ResetUpdateFlags();
    Object->TABLES_SpecialCalcBeforeSave({});

    // The expected point comes from the same conversion function. In the three-degree
    // Gauss-Krueger system the central meridian 12 belongs to zone 4, while the easting 3500000
    // lies on the meridian of zone 3.
    const TGKCoordinates zone4 = GK_ChangeZone(3500000, 5700000, 12);
    EXPECT_NEAR(Object->GENDATA_GetFieldContentReal(u"XCOORD_4"_s), zone4.Easting, 0.01);
    EXPECT_NEAR(Object->GENDATA_GetFieldContentReal(u"YCOORD_4"_s), zone4.Northing, 0.01);
    // The millions digit of a Gauss-Krueger easting is the zone number, so this checks the zone
    // independently of the converted value.
    EXPECT_EQ(int(zone4.Easting / 1000000), 4);
    EXPECT_EQ(GD(u"LP_SYMCOL"_s), u"3"_s);
    EXPECT_EQ(GD(u"LP_SYMNR"_s), u"56"_s);
    EXPECT_EQ(GD(u"BOHRZ_VON"_s), u"00260307"_s);
    const TKClass_Table& filters = Table(u"PRA2FILT"_s);
    EXPECT_EQ(filters.GetRecord(0)->GetValue(8), u"42"_s);
    EXPECT_EQ(filters.GetRecord(1)->GetValue(8), u"5"_s);
    EXPECT_EQ(filters.GetRecord(2)->GetValue(8), u"43"_s);
    // The record that got a number must be marked for saving, and the one that kept its own must
    // not, or it would be written without need.
    EXPECT_EQ(filters.GetRecord(0)->RecordState(), trst_update);
    EXPECT_EQ(filters.GetRecord(1)->RecordState(), trst_read);
}

// ---- Hemisphere signs.

TEST_P(ObjectCalcTest, HemisphereLettersInLowerCaseStoreNegativeCoordinates)
{
    // Each type reads its own pair of coordinate and indicator fields. In these rows only the
    // small letters s and w change a value: 47.5 becomes -47.5, and a value that is already
    // negative stays -47.5 and is not turned back. Capital S and W leave the value as it is, and
    // so does n.
    const struct {
        const char* Type;
        const char* Coordinate;
        const char* Indicator;
        const char* Letter;
        const char* Value;
        double Saved;
    } cases[] = {
        {"K1BORLOG", "LATITUDE", "LATIT_NS", "s", "47.5", -47.5},
        {"K1BORLOG", "LATITUDE", "LATIT_NS", "S", "47.5", 47.5},
        {"K1BORLOG", "LATITUDE", "LATIT_NS", "n", "47.5", 47.5},
        {"K1BORLOG", "LATITUDE", "LATIT_NS", "s", "-47.5", -47.5},
        {"K1GRGRM", "LONGITUDE", "LONG_EW", "w", "8.25", -8.25},
        {"K1GRACTN", "LATWGS84", "LATWGS84D", "s", "1", -1},
        {"K1GRPANL", "LONGWGS84", "LONGWGS84D", "w", "0", 0},
        {"K1GRANLY", "LONGWGS84", "LONGWGS84D", "W", "3", 3},
        {"KABLOKAT", "LATITUDE", "LATIT_NS", "s", "47.5", 47.5},   // no hemisphere rule
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Type) + " " + c.Coordinate + " " + c.Letter + " " + c.Value);
        // Every object gets all four pairs, so the type alone decides which one is handled.
        // KABLOKAT has the fields too, but no rule, and keeps 47.5.
        Make(QString::fromLatin1(c.Type), {u"SHORTNAME"_s, u"LONGNAME"_s, u"LATITUDE:N"_s, u"LATIT_NS"_s,
                                           u"LONGITUDE:N"_s, u"LONG_EW"_s, u"LATWGS84:N"_s, u"LATWGS84D"_s,
                                           u"LONGWGS84:N"_s, u"LONGWGS84D"_s});
        SetGD(QString::fromLatin1(c.Coordinate), QString::fromLatin1(c.Value));
        SetGD(QString::fromLatin1(c.Indicator), QString::fromLatin1(c.Letter));
        Object->TABLES_SpecialCalcBeforeSave({});
        // This comparison takes 0 and -0 as equal, so the row with the value 0 passes whichever
        // sign the zero has.
        EXPECT_DOUBLE_EQ(Object->GENDATA_GetFieldContentReal(QString::fromLatin1(c.Coordinate)), c.Saved);
    }
}

// ---- Calculated fields.

struct TCalcCase {
    // The kind of the variable decides when it may write. Here 15 and 18 overwrite, but during
    // editing only in changed records; 24 and 25 fill only an empty field; 28 and 29 write in
    // every row, even into an unchanged record during editing.
    qint32 VarType;
    // The content of the target field before the run. An empty text stands for a field not yet
    // filled, which matters to kinds 24 and 25.
    QString Existing;
    TPJO_ImportLOCOptions Options;
    // The state the record is given just before the calculation. It tells the editing options
    // whether the record counts as changed.
    TRecordState State;
    QString Expected;
};

// Each row combines a kind, an old value, an option and a record state. The source field always
// holds the word new, so the target shows directly whether the variable wrote or held back.
TEST_P(ObjectCalcTest, CalculatedTableFieldsHonourTypeExistingValueAndRecordScope)
{
    // The pairs to compare are the rows that differ in one point. Kind 15 with ilo_BaseEdit keeps
    // old in a trst_read record and writes new in a trst_update record. Kind 24 leaves even an
    // empty field empty when the record is unchanged and the option is set, so its two conditions
    // must both hold.
    const TCalcCase cases[] = {
        {15, u"old"_s, {}, trst_read, u"new"_s},
        {15, QString(), {}, trst_read, u"new"_s},
        {24, u"old"_s, {}, trst_read, u"old"_s},
        {24, QString(), {}, trst_read, u"new"_s},
        {28, u"old"_s, {}, trst_read, u"new"_s},
        {15, u"old"_s, ilo_BaseEdit, trst_read, u"old"_s},
        {15, u"old"_s, ilo_BaseEdit, trst_update, u"new"_s},
        {15, u"old"_s, ilo_ObjectQueryEdit, trst_new, u"new"_s},
        {24, QString(), ilo_BaseEdit, trst_read, QString()},
        {28, u"old"_s, ilo_BaseEdit, trst_read, u"new"_s},
    };
    for (const TCalcCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.VarType << " '" << c.Existing.toStdString() << "' " << int(c.Options)
                                        << " state " << int(c.State));
        Make(u"TYPEA"_s, {u"SHORTNAME"_s}, {{u"DATA"_s, 12, {u"TARGET"_s, u"SOURCE"_s}}});
        // The target is written in lower case although table and field are declared in capitals,
        // so the lookup must not depend on case.
        AddVariable(*Object, c.VarType, u"data.target"_s, u"$SOURCE$"_s);
        TKClass_Table& table = Table(u"DATA"_s);
        const qint32 target = table.GetFieldDefs()->FindFieldIndex(u"TARGET"_s);
        const qint32 source = table.GetFieldDefs()->FindFieldIndex(u"SOURCE"_s);
        AddValues(table, {{target, c.Existing}, {source, u"new"_s}});
        // Set after the values, so that the state from the row counts and not the one left behind
        // by filling the record.
        table.GetRecord(0)->SetRecordState(c.State);
        Object->TABLES_AutoCalculateFields(c.Options);
        EXPECT_EQ(table.GetRecord(0)->GetValue(target), c.Expected);
        // A written value must leave the record at trst_update so that it gets saved. This also
        // holds for the row that starts with trst_new.
        if (c.Expected != c.Existing) {
            EXPECT_EQ(table.GetRecord(0)->RecordState(), trst_update);
        }
    }
}

// Covers the macros that take their value from the session and not from a field: user name, time
// and automatic id, in table fields as well as in the general data.
TEST_P(ObjectCalcTest, CalculatedMacroKindsOwnerNowAndAutomaticIds)
{
    // The suffix D makes a date field. The same time macro gives only the day there and the day
    // with the time in the plain field STAMP.
    Make(u"TYPEA"_s, {u"SHORTNAME"_s, u"GDOWNER"_s, u"GDNOW:D"_s, u"GDID"_s},
         {{u"DATA"_s, 12, {u"OWNER"_s, u"STAMP"_s, u"DAY:D"_s, u"AUTOID"_s}}});
    AddVariable(*Object, 15, u"DATA.OWNER"_s, u"$%DBUSERNAME$"_s);
    AddVariable(*Object, 15, u"DATA.STAMP"_s, u"$%now$"_s);
    AddVariable(*Object, 15, u"DATA.DAY"_s, u"$%NOW$"_s);
    AddVariable(*Object, 15, u"DATA.AUTOID"_s, u"$%AUTOCHARID$"_s);
    AddVariable(*Object, 15, u"GDOWNER"_s, u"$%DBUSERNAME$"_s);
    AddVariable(*Object, 15, u"GDNOW"_s, u"$%NOW$"_s);
    AddVariable(*Object, 15, u"GDID"_s, u"$%AUTOCHARID$"_s);
    TKClass_Table& table = Table(u"DATA"_s);
    const TKClass_FieldDefs& fields = *table.GetFieldDefs();
    AddValues(table, {});
    // This record already has an id. The variable is of kind 15, which normally overwrites, but an
    // existing automatic id is kept in an ordinary run.
    AddValues(table, {{fields.FindFieldIndex(u"AUTOID"_s), u"KEEPME"_s}});
    Object->TABLES_AutoCalculateFields({});
    const TKClass_Record& first = *table.GetRecord(0);
    EXPECT_EQ(first.GetValue(u"OWNER"_s), u"TESTER"_s);
    // The field definition formats the time itself, so the exact text is taken from it; the next
    // check fixes the readable beginning independently of that function.
    EXPECT_EQ(first.GetValue(u"STAMP"_s), table.GetFieldDefs()->FindFieldDef(u"STAMP"_s)->GetDateTimeAsString(fixedNow()));
    EXPECT_TRUE(first.GetValue(u"STAMP"_s).startsWith(u"16.12.2026 09:30:00"_s));
    EXPECT_EQ(first.GetValue(u"DAY"_s), kToday);
    const QString id = first.GetValue(u"AUTOID"_s);
    EXPECT_EQ(id.size(), 10);
    EXPECT_EQ(table.GetRecord(1)->GetValue(u"AUTOID"_s), u"KEEPME"_s);
    EXPECT_EQ(GD(u"GDOWNER"_s), u"TESTER"_s);
    EXPECT_EQ(GD(u"GDNOW"_s), kToday);
    const QString gdID = GD(u"GDID"_s);
    EXPECT_EQ(gdID.size(), 10);

    // New automatic ids everywhere, each one distinct.
    Object->TABLES_AutoCalculateFields(ilo_CalculateNewAutoIDs);
    const QStringList ids = {table.GetRecord(0)->GetValue(u"AUTOID"_s), table.GetRecord(1)->GetValue(u"AUTOID"_s),
                             GD(u"GDID"_s)};
    EXPECT_NE(ids[0], id);
    EXPECT_NE(ids[1], u"KEEPME"_s);
    EXPECT_NE(ids[2], gdID);
    // A set drops duplicates, so a size of 3 means that the two records and the general data all
    // got different ids.
    EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), 3);

    // Outside a project the owner is empty and the general-data owner is not written.
    Make(u"TYPEA"_s, {u"GDOWNER"_s}, {{u"DATA"_s, 12, {u"OWNER"_s}}});
    // The new object has replaced the former one, so table, fields, first and the other references
    // from above are no longer used from here on.
    AddVariable(*Object, 15, u"GDOWNER"_s, u"$%DBUSERNAME$"_s);
    AddVariable(*Object, 15, u"DATA.OWNER"_s, u"$%DBUSERNAME$"_s);
    Object->ParentProject = nullptr;
    SetGD(u"GDOWNER"_s, u"before"_s);
    AddValues(Table(u"DATA"_s), {{Table(u"DATA"_s).GetFieldDefs()->FindFieldIndex(u"OWNER"_s), u"before"_s}});
    Object->TABLES_AutoCalculateFields({});
    EXPECT_EQ(GD(u"GDOWNER"_s), u"before"_s);
    EXPECT_EQ(Table(u"DATA"_s).GetRecord(0)->GetValue(u"OWNER"_s), QString());
}

// The general data are treated like a single record: HeadChanged plays the part that the record
// state plays for table fields. The macro text turns SHORTNAME into "from macro" whenever the
// variable writes.
TEST_P(ObjectCalcTest, GeneralDataVariablesOnlyInChangedRecordsWhenEdited)
{
    const struct {
        qint32 VarType;
        TPJO_ImportLOCOptions Options;
        bool HeadChanged;
        const char* Expected;
    } cases[] = {
        {15, {}, false, "from macro"},
        {15, ilo_BaseEdit, false, "old"},
        {15, ilo_BaseEdit, true, "from macro"},
        {24, {}, false, "old"},
        {28, ilo_BaseEdit, false, "from macro"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.VarType << " " << int(c.Options) << " " << c.HeadChanged);
        Make(u"TYPEA"_s, {u"SHORTNAME"_s, u"TARGET"_s});
        AddVariable(*Object, c.VarType, u"TARGET"_s, u"from $SHORTNAME$"_s);
        SetGD(u"SHORTNAME"_s, u"macro"_s);
        SetGD(u"TARGET"_s, u"old"_s);
        // SetGD has just marked the general data as changed, so the rows that want an unchanged
        // object take the mark away again.
        if (!c.HeadChanged)
            Object->TABLES_ResetUpdateFlags();
        Object->TABLES_AutoCalculateFields(c.Options);
        EXPECT_EQ(GD(u"TARGET"_s), QString::fromLatin1(c.Expected));
    }
}

// No variable is defined here: the field name KOLVEXGUID alone makes the calculation fill the
// field. The table OTHER has no such field, and its record must stay untouched.
TEST_P(ObjectCalcTest, EveryEmptyGUIDFieldGetsANewGUID)
{
    Make(u"TYPEA"_s, {u"SHORTNAME"_s, u"KOLVEXGUID"_s}, {{u"DATA"_s, 12, {u"KOLVEXGUID"_s}}, {u"OTHER"_s, 12, {u"X"_s}}});
    TKClass_Table& table = Table(u"DATA"_s);
    const qint32 field = table.GetFieldDefs()->FindFieldIndex(u"KOLVEXGUID"_s);
    AddValues(table, {});
    AddValues(table, {{field, u"{KEEP}"_s}});
    AddValues(Table(u"OTHER"_s), {});
    // Clears the marks left by filling, so that trst_update below identifies the record that
    // received a GUID and trst_read the ones left alone.
    Object->TABLES_ResetUpdateFlags();
    Object->TABLES_AutoCalculateFields({});
    // Demands braces, capital hexadecimal digits and groups of 8, 4, 4, 4 and 12. The placeholder
    // {KEEP} does not match, which the last check of this test relies on.
    const QRegularExpression guid(u"^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"_s);
    EXPECT_TRUE(guid.match(table.GetRecord(0)->GetValue(field)).hasMatch()) << table.GetRecord(0)->GetValue(field).toStdString();
    EXPECT_EQ(table.GetRecord(0)->RecordState(), trst_update);
    EXPECT_EQ(table.GetRecord(1)->GetValue(field), u"{KEEP}"_s);
    EXPECT_EQ(table.GetRecord(1)->RecordState(), trst_read);
    EXPECT_TRUE(guid.match(GD(u"KOLVEXGUID"_s)).hasMatch());
    EXPECT_EQ(Table(u"OTHER"_s).GetRecord(0)->RecordState(), trst_read);

    const QString first = table.GetRecord(0)->GetValue(field);
    // With this option a GUID is replaced even where one exists. The second record therefore loses
    // {KEEP} and must now match the pattern.
    Object->TABLES_AutoCalculateFields(ilo_CalculateNewAutoIDs);
    EXPECT_NE(table.GetRecord(0)->GetValue(field), first);
    EXPECT_TRUE(guid.match(table.GetRecord(1)->GetValue(field)).hasMatch());
}

// ---- Formulas.

TEST_P(ObjectCalcTest, FormulasHonourTypeScopeAndExistingValue)
{
    // The formula gives 3.5 * 2 + 0.5 = 7.5, stored as 7.50. Kind 18 follows the record state
    // during editing, 25 writes only into an empty field and 29 writes regardless of both. In the
    // last row the field already holds the result.
    const TCalcCase cases[] = {
        {18, u"1.00"_s, {}, trst_read, u"7.50"_s},
        {18, u"1.00"_s, ilo_BaseEdit, trst_read, u"1.00"_s},
        {18, u"1.00"_s, ilo_BaseEdit, trst_update, u"7.50"_s},
        {25, u"1.00"_s, {}, trst_read, u"1.00"_s},
        {25, QString(), {}, trst_read, u"7.50"_s},
        {29, u"1.00"_s, ilo_BaseEdit, trst_read, u"7.50"_s},
        {29, u"7.50"_s, {}, trst_read, u"7.50"_s},
    };
    for (const TCalcCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.VarType << " '" << c.Existing.toStdString() << "' " << int(c.Options));
        Make(u"TYPEA"_s, {u"SHORTNAME"_s}, {{u"DATA"_s, 12, {u"RESULT:N"_s, u"A:N"_s, u"B:N"_s}}});
        // The second macro is in lower case while its field is B, and the value of A below has a
        // decimal comma. Both must be understood for the result to be 7.5.
        AddVariable(*Object, c.VarType, u"DATA.RESULT"_s, u"$A$ * $b$ + 0.5"_s);
        TKClass_Table& table = Table(u"DATA"_s);
        const TKClass_FieldDefs& fields = *table.GetFieldDefs();
        AddValues(table, {{fields.FindFieldIndex(u"RESULT"_s), c.Existing},
                          {fields.FindFieldIndex(u"A"_s), u"3,5"_s},
                          {fields.FindFieldIndex(u"B"_s), u"2"_s}});
        table.GetRecord(0)->SetRecordState(c.State);
        Object->TABLES_AutoCalculateFormulas(c.Options);
        EXPECT_EQ(table.GetRecord(0)->GetValue(u"RESULT"_s), c.Expected);
        // Only a different value marks the record. Where the result equals the old content, or the
        // variable did not write, the state from the row has to remain, so a recalculation causes
        // no needless saving.
        EXPECT_EQ(table.GetRecord(0)->RecordState(), c.Expected != c.Existing ? trst_update : c.State);
    }
}

// A formula without a usable result must leave the old content and must not write an empty text or
// a zero.
TEST_P(ObjectCalcTest, AFormulaThatCannotBeCalculatedKeepsTheField)
{
    Make(u"TYPEA"_s, {u"SHORTNAME"_s, u"GDRESULT"_s}, {{u"DATA"_s, 12, {u"RESULT:N"_s, u"A:N"_s}}});
    AddVariable(*Object, 18, u"DATA.RESULT"_s, u"$A$ + 1"_s);
    // A second formula for the same field that ends in an operator and cannot be evaluated. It
    // must neither clear the 5.00 that the first formula writes nor stop the run.
    AddVariable(*Object, 18, u"DATA.RESULT"_s, u"$A$ / 0 +"_s);
    AddVariable(*Object, 18, u"GDRESULT"_s, u"1 + 1"_s);   // general data: no formula
    TKClass_Table& table = Table(u"DATA"_s);
    const TKClass_FieldDefs& fields = *table.GetFieldDefs();
    // A value holding operator characters is a value, not formula text: 2*3 is no number.
    AddValues(table, {{fields.FindFieldIndex(u"RESULT"_s), u"keep"_s}, {fields.FindFieldIndex(u"A"_s), u"2*3"_s}});
    // Here A is empty, so the formula has no operand and the field keeps its text.
    AddValues(table, {{fields.FindFieldIndex(u"RESULT"_s), u"keep"_s}});
    // The only record with a usable number: 4 + 1 is stored as 5.00.
    AddValues(table, {{fields.FindFieldIndex(u"A"_s), u"4"_s}});
    Object->TABLES_AutoCalculateFormulas({});
    EXPECT_EQ(table.GetRecord(0)->GetValue(u"RESULT"_s), u"keep"_s);
    EXPECT_EQ(table.GetRecord(1)->GetValue(u"RESULT"_s), u"keep"_s);
    EXPECT_EQ(table.GetRecord(2)->GetValue(u"RESULT"_s), u"5.00"_s);
    EXPECT_EQ(GD(u"GDRESULT"_s), QString());
}

// Decimal commas are accepted as input, but results are stored with a dot even if the default
// locale writes a comma. Both the formulas and the hemisphere rule are checked, since each turns a
// number into text.
TEST_P(ObjectCalcTest, NumbersBecomeTextWithADotUnderAGermanLocale)
{
    // A default-constructed QLocale is a copy of the current default. It has to be taken before
    // setDefault, because it is what the last line restores for the tests that follow.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Make(u"TYPEA"_s, {u"SHORTNAME"_s, u"LATITUDE:N"_s, u"LATIT_NS"_s},
         {{u"DATA"_s, 12, {u"RESULT:N"_s, u"A:N"_s}}});
    AddVariable(*Object, 29, u"DATA.RESULT"_s, u"$A$ / 4"_s);
    // 1.5 / 4 is 0.375 and is rounded to two decimals, which gives 0.38.
    AddValues(Table(u"DATA"_s), {{Table(u"DATA"_s).GetFieldDefs()->FindFieldIndex(u"A"_s), u"1,5"_s}});
    Object->TABLES_AutoCalculateFormulas({});
    EXPECT_EQ(Table(u"DATA"_s).GetRecord(0)->GetValue(u"RESULT"_s), u"0.38"_s);
    Make(u"K1BORLOG"_s, {u"SHORTNAME"_s, u"LONGNAME"_s, u"LATITUDE:N"_s, u"LATIT_NS"_s});
    // Entered with a comma. The rule reads 47.25, changes the sign because of the small s and
    // writes the number back with a dot.
    SetGD(u"LATITUDE"_s, u"47,25"_s);
    SetGD(u"LATIT_NS"_s, u"s"_s);
    Object->TABLES_SpecialCalcBeforeSave({});
    EXPECT_EQ(GD(u"LATITUDE"_s), u"-47.25"_s);
    QLocale::setDefault(previous);
}

// ---- Fields calculated when the object changed.

TEST_P(ObjectCalcTest, OnChangeFieldsAfterAGeneralDataChange)
{
    const QStringList fields = {u"SHORTNAME"_s, u"CHANGED:D"_s, u"BY"_s, u"LABEL"_s};
    const QList<TCustomerTable> tables = {{u"DATA"_s, 12, {u"BY"_s, u"OTHER"_s}}};
    // Builds the same starting point for each of the three runs: variables of kind 30, two table
    // records, and general data marked as changed by the two SetGD calls at the end. A run that
    // needs an unchanged object must reset the flags after this call.
    const auto prepare = [&]() {
        Make(u"TYPEA"_s, fields, tables);
        AddVariable(*Object, 30, u"CHANGED"_s, u"$%NOW$"_s);
        AddVariable(*Object, 30, u"BY"_s, u"$%DBUSERNAME$"_s);
        AddVariable(*Object, 30, u"LABEL"_s, u"[$SHORTNAME$]"_s);
        AddVariable(*Object, 30, u"DATA.BY"_s, u"$%DBUSERNAME$"_s);
        AddVariable(*Object, 30, u"DATA.OTHER"_s, u"text"_s);   // kind 0 writes no table field
        const TKClass_FieldDefs& data = *Table(u"DATA"_s).GetFieldDefs();
        // One record with an empty BY and one already naming someone. In the table only the empty
        // one is filled, whereas the same macro overwrites the name in the general data.
        AddValues(Table(u"DATA"_s), {});
        AddValues(Table(u"DATA"_s), {{data.FindFieldIndex(u"BY"_s), u"someone"_s}});
        SetGD(u"SHORTNAME"_s, u"B2"_s);
        SetGD(u"BY"_s, u"someone"_s);
    };
    prepare();
    // These fields need both a changed object and one of the editing options. This run has both;
    // each of the two further runs lacks one of them.
    Object->TABLES_SpecialCalcBeforeSave(ilo_ImportGeneralData);
    EXPECT_EQ(GD(u"CHANGED"_s), kToday);
    EXPECT_EQ(GD(u"BY"_s), u"TESTER"_s);
    EXPECT_EQ(GD(u"LABEL"_s), u"[B2]"_s);
    EXPECT_EQ(Table(u"DATA"_s).GetRecord(0)->GetValue(u"BY"_s), u"TESTER"_s);
    EXPECT_EQ(Table(u"DATA"_s).GetRecord(1)->GetValue(u"BY"_s), u"someone"_s);
    EXPECT_EQ(Table(u"DATA"_s).GetRecord(0)->GetValue(u"OTHER"_s), QString());

    // Without one of the editing options, or without a change, nothing is written.
    prepare();
    Object->TABLES_SpecialCalcBeforeSave({});
    EXPECT_EQ(GD(u"CHANGED"_s), QString());
    prepare();
    Object->TABLES_ResetUpdateFlags();
    Object->TABLES_SpecialCalcBeforeSave(ilo_BaseEdit);
    EXPECT_EQ(GD(u"CHANGED"_s), QString());
}

// ---- Special macros.

class TFakeGIS : public IKolvexGISPointValues {
public:
    // The conversion leaves the coordinates unchanged, so a recorded call shows the point exactly
    // as the macro handed it over.
    void ConvertCoordinate2D(qint32, qint32, double&, double&) override {}
    QString GetFieldValueFromGISFile(const QString& FileName, const QString& FieldName, qint32 SourceEPSG, double X,
                                     double Y) override
    {
        // The call is recorded before the file name is tested, so a failing call appears in the
        // list too. Numbers are written with six significant digits, which is why 3500000 is later
        // expected as 3.5e+06.
        Calls.append(u"%1|%2|%3|%4|%5"_s.arg(FileName, FieldName).arg(SourceEPSG).arg(X).arg(Y));
        // Acts like a file that cannot be read. The test sets an empty file name to reach this
        // exception and checks that the macro turns it into an error flag.
        if (FileName.isEmpty())
            throw std::runtime_error("missing file");
        return Value;
    }
    QString Value;
    QStringList Calls;
};

// Calls the replacement of special macros directly, without a variable. Ordinary macros such as
// $SHORTNAME$ must come back unchanged, because they are translated in a later step.
TEST_P(ObjectCalcTest, SpecialMacrosReplaceOnlyTheirOwnParts)
{
    Make(u"TYPEA"_s, {u"SHORTNAME"_s}, {{u"DATA"_s, 12, {u"X:N"_s, u"Y:N"_s, u"EPSG:N"_s}}, {u"EMPTY"_s, 12, {u"V"_s}}});
    TKClass_Table& table = Table(u"DATA"_s);
    const TKClass_FieldDefs& fields = *table.GetFieldDefs();
    AddValues(table, {{fields.FindFieldIndex(u"X"_s), u"3500000"_s},
                      {fields.FindFieldIndex(u"Y"_s), u"5700000"_s},
                      {fields.FindFieldIndex(u"EPSG"_s), u"31467"_s}});
    // Asks for the table without adding a record, so that it is present with a count of 0.
    Object->TABLES_TableNeeded(u"EMPTY"_s);
    const TKClass_Record* record = table.GetRecord(0);
    // Error is the expected state of the reference argument after the call. A special macro that
    // fails is usually replaced by nothing, so "a", macro, "b" becomes ab. With
    // ilo_ImportGeneralData the table count is not evaluated: the macro text stays and the error
    // is set.
    const struct {
        const char* Macro;
        TPJO_ImportLOCOptions Options;
        const char* Expected;
        bool Error;
    } cases[] = {
        {"$SHORTNAME$ and $%CHECKTABLECOUNT:TABLES=EMPTY,DATA;VALUETRUE=yes;VALUEFALSE=no$", {}, "$SHORTNAME$ and yes", false},
        {"$%checktablecount:TABLES=EMPTY;VALUETRUE=yes;VALUEFALSE=no$!", {}, "no!", false},
        {"$%CHECKTABLECOUNT:VALUETRUE=yes$", {}, "", true},
        {"$%CHECKTABLECOUNT:TABLES=DATA;VALUETRUE=yes$", ilo_ImportGeneralData,
         "$%CHECKTABLECOUNT:TABLES=DATA;VALUETRUE=yes$", true},
        {"a$%KLQ=QUERY1$b", {}, "ab", true},   // no layer queries installed
        {"$%MAXDEPTH:$", {}, "", true},
        {"plain $ text", {}, "plain $ text", false},
        {"$%EGIS_GETPOINTVALUE:X=X;Y=Y;Source=GISSRC$", {}, "", true},   // no GIS service
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Macro);
        // Starts as false for each row, so a true value was set by this very call.
        bool error = false;
        EXPECT_EQ(Object->TABLES_LOCVARS_SpecialMacros(c.Options, QString::fromLatin1(c.Macro), &table, record, false,
                                                      error),
                  QString::fromLatin1(c.Expected));
        EXPECT_EQ(error, c.Error);
    }

    // The GIS value at the record's point, file and attribute from the configuration parameters.
    TFakeGIS gis;
    // The installer returns the service that was active before. It is put back at the end because
    // gis lives only inside this test.
    IKolvexGISPointValues* previous = InstallKolvexGISPointValues(&gis);
    TStringList& params = const_cast<TStringList&>(Db().ConfigParams());
    // Source names a configuration parameter and not a file. Its value is the file, and the
    // parameter with FIELD added to the same name gives the attribute to read.
    params.SetValues(u"GISSRC"_s, u"/data/soil.shp"_s);
    params.SetValues(u"GISSRCFIELD"_s, u"CLASS"_s);
    gis.Value = QLocale().toString(12.5);
    bool error = false;
    const QString withEPSG = u"[$%EGIS_GETPOINTVALUE:X=X;Y=Y;EPSG=EPSG;Source=GISSRC$]"_s;
    EXPECT_EQ(Object->TABLES_LOCVARS_SpecialMacros({}, withEPSG, &table, record, true, error), u"[12.5]"_s);
    EXPECT_FALSE(error);
    // Stops the test if the service was not called, since the next line reads the first entry.
    ASSERT_EQ(gis.Calls.size(), 1);
    EXPECT_EQ(gis.Calls[0], u"/data/soil.shp|CLASS|31467|3.5e+06|5.7e+06"_s);
    EXPECT_EQ(Object->TABLES_LOCVARS_SpecialMacros({}, u"$%EGIS_GETPOINTVALUE:X=X;Y=Y;Source=GISSRC$"_s, &table,
                                                   record, false, error),
              gis.Value);
    // The third part of the recorded call is the coordinate system. Without an EPSG argument in
    // the macro the service receives 0.
    EXPECT_EQ(gis.Calls.last().section(u'|', 2, 2), u"0"_s);
    // A failing file is a parameter error with an empty value.
    params.SetValues(u"GISSRC"_s, QString());
    EXPECT_EQ(Object->TABLES_LOCVARS_SpecialMacros({}, u"<$%EGIS_GETPOINTVALUE:X=X;Y=Y;Source=GISSRC$>"_s, &table,
                                                   record, false, error),
              u"<>"_s);
    EXPECT_TRUE(error);
    InstallKolvexGISPointValues(previous);
}

// No layer queries are installed, so the KLQ macro fails. The whole variable is then skipped: not
// even the leading x is written, and the old text remains in the table and in the general data.
TEST_P(ObjectCalcTest, ASpecialMacroThatFailsSkipsTheRecordOrTheVariable)
{
    Make(u"TYPEA"_s, {u"SHORTNAME"_s, u"GDTEXT"_s}, {{u"DATA"_s, 12, {u"TEXT"_s}}});
    AddVariable(*Object, 15, u"DATA.TEXT"_s, u"x$%KLQ=Q$"_s);
    AddVariable(*Object, 15, u"GDTEXT"_s, u"x$%KLQ=Q$"_s);
    AddValues(Table(u"DATA"_s), {{Table(u"DATA"_s).GetFieldDefs()->FindFieldIndex(u"TEXT"_s), u"kept"_s}});
    SetGD(u"GDTEXT"_s, u"kept"_s);
    Object->TABLES_AutoCalculateFields({});
    EXPECT_EQ(Table(u"DATA"_s).GetRecord(0)->GetValue(u"TEXT"_s), u"kept"_s);
    EXPECT_EQ(GD(u"GDTEXT"_s), u"kept"_s);
}

// ---- Layer rules.

class TFakeLayerFunctions : public IKolvexObjectLayerFunctions {
public:
    // Items "intensity:code" of the field become shares of that intensity, in order.
    void LAYERS_CalulateFieldSignParts(const TKClass_KolvexObject&, const TKClass_Record& Record,
                                       const TKClass_TableStructure&, qint32 FieldNo, TWBO_GAnteile& Shares,
                                       TDIN_Kons&, const QString& DictDesc, quint16) override
    {
        // Keeps the dictionary text of each call in order, so a test can check what the caller
        // passed for a record.
        Dictionaries.append(DictDesc);
        qint32 sign = 0;
        // For "10:a 3:x" this adds code a with intensity 10 and code x with intensity 3. The
        // running number keeps the order of the items; which intensities count is left to the rule
        // being tested.
        for (const QString& item : Record.GetValue(FieldNo).split(u' ', Qt::SkipEmptyParts))
            Shares.AddAnteil(item.section(u':', 1, 1), QString(), QString(), quint8(item.section(u':', 0, 0).toInt()),
                             false, 0, 0, 0, 0, quint16(++sign), 0, 0, 0xFFFFFF);
    }
    void LAYERS_GetFUMISchichtInfo(const TKClass_KolvexObject&, const TKClass_Record* Record,
                                   const TKClass_TableStructure* Structure, bool& IsW, bool& IsK, bool& IsSequence,
                                   bool& HasRegStrat) override
    {
        // The letters in the KIND field set the flags directly, so KR means a K layer with
        // regional stratigraphy. This keeps the rule test independent of dictionaries and code
        // types.
        const QString kind = Record->GetValue(Structure->FieldDefs()->FindFieldIndex(u"KIND"_s));
        HasRegStrat = kind.contains(u'R');
        IsSequence = kind.contains(u'S');
        IsK = kind.contains(u'K');
        IsW = kind.contains(u'W');
    }
    // The translations return the text as it came, so results in these tests do not depend on
    // macro translation.
    QString TRANSLATE_RecordData(const TKClass_KolvexObject& O, const QString& M, const TKClass_Record&,
                                 const TKClass_TableStructure&) override { return M; }
    QString TRANSLATE_GeneralData(const TKClass_KolvexObject&, const QString& M) override { return M; }
    QString TRANSLATE_GeneralDataExtended(const TKClass_KolvexObject&, const QString& M,
                                          const QList<QPair<qint32, QString>>&) override { return M; }
    QStringList Dictionaries;
};

// Two results are checked side by side: the codes of field 5 are spread over fields 16 to 18, and
// the words of field 4 over fields 19 and 20. Only the first part needs the installed layer
// functions.
TEST_P(ObjectCalcTest, PRADLayerSignPartsAndPetrographyParts)
{
    Make(u"PRADSTV2"_s, {u"SHORTNAME"_s, u"LONGNAME"_s},
         {{u"PRA2SVDA"_s, 12, {u"PETRO@4"_s, u"CODES"_s, u"P16@16"_s, u"P17"_s, u"P18"_s, u"P19"_s, u"P20"_s}}});
    TKClass_Table& table = Table(u"PRA2SVDA"_s);
    // Field 5 carries the codes. Its dictionary text must reach the layer functions, which is
    // checked through the recorded list.
    table.GetFieldDefs()->GetFieldDef(5)->SetField_Dic(u"PRADDICT"_s);
    // The items with intensities 10, 11 and 12 fill the three fields with a, b and c; 3:x is
    // passed over and 14:d finds no free field. Of the petrography, Sand and Kies take the two
    // fields and Ton has no place left.
    AddValues(table, {{4, u" Sand, Kies - Ton,, "_s}, {5, u"10:a 3:x 11:b 12:c 14:d"_s}, {18, u"old"_s}});
    // Has fewer parts than there are fields. Only 13:e counts, so field 17 must lose its old text,
    // and field 20 is emptied because Lehm is the only word.
    AddValues(table, {{4, u"Lehm"_s}, {5, u"2:z 13:e"_s}, {16, u"e"_s}, {17, u"gone"_s}, {20, u"gone"_s}});
    AddValues(table, {{16, u"same"_s}});
    // The code equals what field 16 already holds, so the rule has nothing to change and the
    // record must stay trst_read.
    table.GetRecord(2)->SetValue(5, u"10:same"_s);
    Object->TABLES_ResetUpdateFlags();

    // Without layer functions the sign parts stay; the petrography parts are split anyway.
    Object->TABLES_SpecialCalcLayersBeforeSave({});
    EXPECT_EQ(table.GetRecord(0)->GetValue(18), u"old"_s);
    EXPECT_EQ(table.GetRecord(0)->GetValue(19), u"Sand"_s);
    EXPECT_EQ(table.GetRecord(0)->GetValue(20), u"Kies"_s);

    TFakeLayerFunctions functions;
    IKolvexObjectLayerFunctions* previous = InstallKolvexObjectLayerFunctions(&functions);
    // The first run has already changed the petrography fields. The marks are cleared again so
    // that the states checked below belong to the second run alone.
    Object->TABLES_ResetUpdateFlags();
    Object->TABLES_SpecialCalcLayersBeforeSave({});
    InstallKolvexObjectLayerFunctions(previous);
    EXPECT_EQ(functions.Dictionaries.value(0), u"PRADDICT"_s);
    const TKClass_Record& first = *table.GetRecord(0);
    EXPECT_EQ(first.GetValue(16), u"a"_s);
    EXPECT_EQ(first.GetValue(17), u"b"_s);
    EXPECT_EQ(first.GetValue(18), u"c"_s);
    const TKClass_Record& second = *table.GetRecord(1);
    EXPECT_EQ(second.GetValue(16), u"e"_s);
    EXPECT_EQ(second.GetValue(17), QString());
    EXPECT_EQ(second.GetValue(19), u"Lehm"_s);
    EXPECT_EQ(second.GetValue(20), QString());
    // Field 16 already held e and the petrography was settled by the first run, so the mark comes
    // from emptying field 17.
    EXPECT_EQ(second.RecordState(), trst_update);
    EXPECT_EQ(table.GetRecord(2)->RecordState(), trst_read);   // nothing differed
}

// Checks two rules in one run: an empty A field beside a filled NBS field gets 3, while the 1
// already given is kept; and the layer kind decides which of the later fields are emptied.
TEST_P(ObjectCalcTest, FUMILayerKindsEmptyTheFieldsOfTheirKind)
{
    // The order matters, because the rule empties ranges such as everything after HBS1. KIND
    // stands before BES and HBS1, so it lies outside those ranges.
    const QStringList fields = {u"NBS1"_s, u"A1"_s, u"NBS2"_s, u"A2"_s, u"KIND"_s, u"BES"_s, u"ABFOLGE"_s,
                                u"HBS1"_s, u"HBS2"_s, u"BEMERKUNG"_s, u"CHRSTRAT"_s, u"REG"_s, u"KOPP"_s};
    Make(u"FUMIGEOA"_s, {u"SHORTNAME"_s},
         {{u"FUMISCHV"_s, 2, fields}, {u"FUMIHYDI"_s, 2, fields}, {u"FUMIINGI"_s, 2, {u"NBS1"_s, u"A1"_s}}});
    TKClass_Table& table = Table(u"FUMISCHV"_s);
    const TKClass_FieldDefs& defs = *table.GetFieldDefs();
    const auto at = [&defs](const char* name) { return defs.FindFieldIndex(QLatin1StringView(name)); };
    // Every record gets the same filled fields and differs only in KIND, so each empty field found
    // later was emptied because of the layer kind.
    const auto record = [&](const char* kind) {
        AddValues(table, {{at("NBS1"), u"G"_s}, {at("A1"), QString()}, {at("NBS2"), u"S"_s}, {at("A2"), u"1"_s},
                          {at("KIND"), QString::fromLatin1(kind)}, {at("BES"), u"b"_s}, {at("ABFOLGE"), u"f"_s},
                          {at("HBS1"), u"h1"_s}, {at("HBS2"), u"h2"_s}, {at("BEMERKUNG"), u"note"_s},
                          {at("CHRSTRAT"), u"c"_s}, {at("REG"), u"r"_s}, {at("KOPP"), u"k"_s}});
    };
    record("W");    // 0: everything after HBS1 but BEMERKUNG
    record("KR");   // 1: keeps BEMERKUNG, CHRSTRAT, REG, KOPP
    record("SR");   // 2: sequence: BES and HBS1 on, but BEMERKUNG and ABFOLGE
    record("K");    // 3: no regional stratigraphy: KOPP emptied
    // This table has no layer-kind fields at all. It must still get the 3 in A1, so that rule does
    // not depend on the others.
    AddValues(Table(u"FUMIINGI"_s), {{Table(u"FUMIINGI"_s).GetFieldDefs()->FindFieldIndex(u"NBS1"_s), u"X"_s}});

    TFakeLayerFunctions functions;
    IKolvexObjectLayerFunctions* previous = InstallKolvexObjectLayerFunctions(&functions);
    Object->TABLES_SpecialCalcBeforeSave({});
    InstallKolvexObjectLayerFunctions(previous);

    const auto value = [&](int r, const char* name) { return table.GetRecord(r)->GetValue(at(name)); };
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(value(r, "A1"), u"3"_s);
        EXPECT_EQ(value(r, "A2"), u"1"_s);
        EXPECT_EQ(value(r, "BEMERKUNG"), u"note"_s);
    }
    EXPECT_EQ(value(0, "HBS1"), u"h1"_s);
    for (const char* name : {"HBS2", "CHRSTRAT", "REG", "KOPP"})
        EXPECT_EQ(value(0, name), QString()) << name;
    EXPECT_EQ(value(1, "HBS2"), QString());
    for (const char* name : {"HBS1", "CHRSTRAT", "REG", "KOPP"})
        EXPECT_FALSE(value(1, name).isEmpty()) << name;
    for (const char* name : {"BES", "HBS1", "HBS2", "CHRSTRAT", "REG", "KOPP"})
        EXPECT_EQ(value(2, name), QString()) << name;
    EXPECT_EQ(value(2, "ABFOLGE"), u"f"_s);
    EXPECT_EQ(value(3, "KOPP"), QString());
    EXPECT_EQ(Table(u"FUMIINGI"_s).GetRecord(0)->GetValue(u"A1"_s), u"3"_s);
}

// The FUMI layer rule through the installed layer adapter: the layer kind comes from the code
// types of the HBS1 code and from ABFOLGE and REG.
TEST_P(ObjectCalcTest, FUMILayerKindsThroughTheInstalledLayerFamily)
{
    // Unlike in the test before, there is no KIND field: the real adapter has to find the kind
    // from the data.
    const QStringList fields = {u"HBS1"_s, u"HBS2"_s, u"BES"_s, u"ABFOLGE"_s, u"BEMERKUNG"_s,
                                u"CHRSTRAT"_s, u"REG"_s, u"KOPP"_s};
    Make(u"FUMIGEOA"_s, {u"SHORTNAME"_s}, {{u"FUMISCHV"_s, 2, fields}});
    TKClass_Table& table = Table(u"FUMISCHV"_s);
    const TKClass_FieldDefs& defs = *table.GetFieldDefs();
    const auto at = [&defs](const char* name) { return defs.FindFieldIndex(QLatin1StringView(name)); };
    // Links the field to the dictionary created below by its name. The adapter needs this link to
    // find the code types of the HBS1 code.
    defs.GetFieldDef(at("HBS1"))->SetField_Dic(u"FUMIDIC"_s);
    // The registration must exist before a dictionary can be created in it.
    CreateSystemDictionaryRegistration();
    // Frees the registration on every way out of the test, including the early return of the
    // assertion below.
    struct TRegistrationGuard {
        ~TRegistrationGuard() { FreeSystemDictionaryRegistration(); }
    } registrationGuard;
    const QStringList codes{u"W1\tWater"_s, u"K1\tClay"_s, u"S1\tSand"_s};
    TKClass_Dictionary* dictionary =
        SystemDictionaryRegistration()->CreateInMemDic(u"FUMIDIC"_s, u"Fumi"_s, &codes, 1);
    ASSERT_NE(dictionary, nullptr);
    // Type 1 makes W1 a W layer and type 2 makes K1 a K layer. S1 gets no type, so its two records
    // differ only through ABFOLGE and REG.
    dictionary->TYPES_GetCodeTypes(u"W1"_s)->AddID(1);
    dictionary->TYPES_GetCodeTypes(u"K1"_s)->AddID(2);
    const auto record = [&](const char* code, const char* sequence, const char* region) {
        AddValues(table, {{at("HBS1"), QString::fromLatin1(code)}, {at("HBS2"), u"h2"_s}, {at("BES"), u"b"_s},
                          {at("ABFOLGE"), QString::fromLatin1(sequence)}, {at("BEMERKUNG"), u"note"_s},
                          {at("CHRSTRAT"), u"c"_s}, {at("REG"), QString::fromLatin1(region)}, {at("KOPP"), u"k"_s}});
    };
    record("W1", "", "r");    // 0: a W layer keeps BEMERKUNG only
    record("K1", "", "r");    // 1: a K layer keeps BEMERKUNG, CHRSTRAT, REG, KOPP
    record("S1", "f", "r");   // 2: a sequence keeps BEMERKUNG and ABFOLGE
    record("S1", "", "");     // 3: no regional stratigraphy: KOPP emptied

    // Installed only around the calculation and removed straight after it, so that other tests run
    // without layer functions.
    InstallKolvexObjectLayerAdapter();
    Object->TABLES_SpecialCalcBeforeSave({});
    RemoveKolvexObjectLayerAdapter();

    const auto value = [&](int r, const char* name) { return table.GetRecord(r)->GetValue(at(name)); };
    // Joins the fields in declaration order, so one text shows both what was kept and what was
    // emptied. Two bars next to each other mean an empty field.
    const auto joined = [&](int r) {
        QStringList values;
        for (const char* name : {"HBS1", "HBS2", "BES", "ABFOLGE", "BEMERKUNG", "CHRSTRAT", "REG", "KOPP"})
            values.append(value(r, name));
        return values.join(u'|');
    };
    EXPECT_EQ(joined(0), u"W1||||note|||"_s);
    EXPECT_EQ(joined(1), u"K1||||note|c|r|k"_s);
    // A filled ABFOLGE makes the record a sequence. It loses even its HBS1 code and keeps only the
    // sequence and the remark.
    EXPECT_EQ(joined(2), u"|||f|note|||"_s);
    EXPECT_EQ(joined(3), u"S1|h2|b||note|c||"_s);
}

// Follows one object through five steps: no layers, layers with the recorder suppressed, the same
// layers with the recorder, and finally a run that touches only the general data. Each step builds
// on the values the one before left behind.
TEST_P(ObjectCalcTest, PMVNHALayerTablesGiveStratigraphyAndLayerMark)
{
    const QStringList fields = {u"SHORTNAME"_s, u"ERFSD"_s, u"DATUMSD"_s, u"ESTRAT"_s, u"SVZ"_s, u"ZCOORDE:N"_s};
    Make(u"PMVNHA"_s, fields, {{u"PMVSCHGE"_s, 2, {u"STRAT@7"_s}}, {u"PMVSCHS3"_s, 2, {}}});
    // Without layer records the mark becomes N and no recorder is entered.
    Object->TABLES_SpecialCalcBeforeSave({});
    EXPECT_EQ(GD(u"SVZ"_s), u"N"_s);
    EXPECT_EQ(GD(u"ERFSD"_s), QString());

    AddValues(Table(u"PMVSCHGE"_s), {{7, u"jo"_s}});
    // ESTRAT takes its value from this second record and not from jo in the first. It keeps only
    // the part before the hyphen, so "qh-w,x" gives qh.
    AddValues(Table(u"PMVSCHGE"_s), {{7, u"qh-w,x"_s}});
    Table(u"PMVSCHGE"_s).GetRecord(1)->SetRecordState(trst_update);
    // With this option the mark and the stratigraphy are still derived, but recorder and date stay
    // empty. The next run without the option fills them.
    Object->TABLES_SpecialCalcBeforeSave(ilo_KeepOriginalData);
    EXPECT_EQ(GD(u"SVZ"_s), u"J"_s);
    EXPECT_EQ(GD(u"ESTRAT"_s), u"qh"_s);
    EXPECT_EQ(GD(u"ERFSD"_s), QString());
    Object->TABLES_SpecialCalcBeforeSave({});
    EXPECT_EQ(GD(u"ERFSD"_s), u"TESTER"_s);
    EXPECT_EQ(GD(u"DATUMSD"_s), kToday);
    // General-data-only changes run no layer rule.
    SetGD(u"SVZ"_s, u"?"_s);
    Object->TABLES_SpecialCalcBeforeSave(ilo_ObjectQueryEdit);
    EXPECT_EQ(GD(u"SVZ"_s), u"?"_s);
}

// ---- Largest depths, the end-depth question and the version registrations.

TEST_P(ObjectCalcTest, MaxDepthMacroFollowsAnOrdinaryMacro)
{
    Make(u"TYPEA"_s, {u"SHORTNAME"_s, u"LABEL"_s}, {{u"LAYERS"_s, 2, {u"CODE"_s}}});
    TKClass_Table& layers = Table(u"LAYERS"_s);
    // The index of the lower-depth field comes from the table structure, since the field is not
    // among those named in Make.
    const qint32 bottom = layers.GetTableStructure()->GetDepthToFldNr();
    AddValues(layers, {{bottom, u"4.5"_s}});
    AddValues(layers, {{bottom, u"12.25"_s}});
    // Starts as true, so the later check proves that a successful call clears the flag itself.
    bool error = true;
    // The largest depth is 12.25 and not 4.5. The ordinary macro in front stays in the text and
    // must not hide the special one that follows it.
    EXPECT_EQ(Object->TABLES_LOCVARS_SpecialMacros({}, u"$SHORTNAME$ to $%MAXDEPTH:LAYERS$ m"_s, &layers,
                                                   layers.GetRecord(0), false, error),
              u"$SHORTNAME$ to 12.25 m"_s);
    EXPECT_FALSE(error);
    // Through a calculated general-data field the ordinary macro is then translated.
    AddVariable(*Object, 15, u"LABEL"_s, u"$SHORTNAME$: $%MAXDEPTH:LAYERS$"_s);
    SetGD(u"SHORTNAME"_s, u"B9"_s);
    Object->TABLES_AutoCalculateFields({});
    EXPECT_EQ(GD(u"LABEL"_s), u"B9: 12.25"_s);
}

// Runs once for each answer. Yes takes the deeper layer depth over into ZCOORDE, No leaves the
// entered depth as it was.
TEST_P(ObjectCalcTest, PMVNHAAsksToTakeTheDeeperLayerDepth)
{
    const QStringList fields = {u"SHORTNAME"_s, u"ERFSD"_s, u"DATUMSD"_s, u"ESTRAT"_s, u"SVZ"_s, u"ZCOORDE:N"_s};
    for (const TModalResult answer : {mrYes, mrNo}) {
        SCOPED_TRACE(int(answer));
        Make(u"PMVNHA"_s, fields, {{u"PMVSCHGE"_s, 2, {u"STRAT@7"_s}}, {u"PMVSCHS3"_s, 2, {}}});
        SetGD(u"ZCOORDE"_s, u"10"_s);
        const qint32 bottom = Table(u"PMVSCHGE"_s).GetTableStructure()->GetDepthToFldNr();
        AddValues(Table(u"PMVSCHGE"_s), {{bottom, u"8"_s}});
        // The deepest layer lies in the second table: 12.5 against 8 in the first and 10 in the
        // general data. The question appears only if both tables are searched.
        AddValues(Table(u"PMVSCHS3"_s), {{bottom, u"12.5"_s}});
        Table(u"PMVSCHGE"_s).GetRecord(0)->SetRecordState(trst_update);
        TKRecordingInteraction interaction;
        // The answer has to be queued before the question is asked; the recorder then returns it
        // in place of a dialog.
        interaction.QueueAnswer(answer);
        // Makes the recorder the active interaction for the rest of this round and ends before it,
        // because it is declared after it.
        TKInteractionGuard guard(interaction);
        Object->TABLES_SpecialCalcBeforeSave({});   // not edited in the editor: no question
        EXPECT_TRUE(interaction.Questions.isEmpty());
        Object->TABLES_SpecialCalcBeforeSave(ilo_BaseEdit);
        ASSERT_EQ(interaction.Questions.size(), 1);
        // The message shows both depths with two decimals, whereas the field below receives 12.5.
        EXPECT_TRUE(interaction.Questions[0].Msg.contains(u"(12.50m)"_s));
        EXPECT_TRUE(interaction.Questions[0].Msg.contains(u"(10.00m)"_s));
        EXPECT_TRUE(interaction.Questions[0].Msg.startsWith(u"Die Endtiefe"_s));
        EXPECT_EQ(interaction.Questions[0].Caption, u"Input control"_s);
        EXPECT_EQ(GD(u"ZCOORDE"_s), answer == mrYes ? u"12.5"_s : u"10"_s);
    }
}

// A registration is removed if it still has its default or empty name and no data belongs to it. A
// name of its own is enough to keep it, as Cone resistance shows, and so are values under a
// default name.
TEST_P(ObjectCalcTest, EmptyVersionRegistrationsAreRemovedBeforeSaving)
{
    // Field 2 links the pairs: the number in DSREG is repeated in DSVAL, and the version in LVTIT
    // is repeated in LVDATA.
    const QList<TCustomerTable> tables = {{u"DSREG"_s, 10, {u"DSID@2"_s, u"DSNAME"_s}},
                                          {u"DSVAL"_s, 11, {u"SEQ@2"_s, u"VALUE"_s}},
                                          {u"LVTIT"_s, 18, {u"VERSION@2"_s, u"TITLE"_s}},
                                          {u"LVDATA"_s, 19, {u"VERSION@2"_s}}};
    const QString newName = u"New data sequence"_s;
    for (const bool valuesLoaded : {true, false}) {
        SCOPED_TRACE(valuesLoaded);
        Make(u"TYPEA"_s, {u"SHORTNAME"_s}, tables);
        AddValues(Table(u"DSREG"_s), {{2, u"1"_s}, {3, newName}});          // default name, no values
        AddValues(Table(u"DSREG"_s), {{2, u"2"_s}, {3, newName}});          // default name, with values
        AddValues(Table(u"DSREG"_s), {{2, u"3"_s}, {3, u"Cone resistance"_s}});
        AddValues(Table(u"DSVAL"_s), {{2, u"2"_s}, {3, u"1.5"_s}});
        AddValues(Table(u"LVTIT"_s), {});                                   // empty title, no layers
        AddValues(Table(u"LVTIT"_s), {{2, u"4"_s}, {3, u"Interpretation"_s}});
        // While the values are not loaded, an empty DSVAL does not prove that a sequence has none.
        // In that case all three registrations must stay, or stored values would lose their entry.
        Object->DataSeqDataLoaded = valuesLoaded;
        Object->RUNTIME_PrepareTempTables();
        Object->TABLES_SpecialCalcBeforeSave({});
        QStringList ids;
        for (qsizetype i = 0; i < Table(u"DSREG"_s).GetRecordCount(); ++i)
            ids.append(Table(u"DSREG"_s).GetRecord(i)->GetValue(2));
        // With loaded values only number 1 goes: it has the default name and no values. Number 2
        // has the same name but a value, and number 3 has its own name.
        EXPECT_EQ(ids, valuesLoaded ? QStringList({u"2"_s, u"3"_s}) : QStringList({u"1"_s, u"2"_s, u"3"_s}));
        EXPECT_EQ(Table(u"LVTIT"_s).GetRecordCount(), 1);
        EXPECT_EQ(Table(u"LVTIT"_s).GetRecord(0)->GetValue(2), u"4"_s);
    }
}

// The warning appears only if there are layers and they end above the end depth: 8 against 10
// warns, while 10 and 12 do not. An object without layers gives no warning.
TEST_P(ObjectCalcTest, EndDepthWarningOfPMVNHAAfterSaving)
{
    const struct {
        // A null pointer means that no layer record is added, which is different from a layer with
        // depth 0.
        const char* LayerDepth;   // none: no layer record
        const char* EndDepth;
        bool Warned;
    } cases[] = {{nullptr, "10", false}, {"8", "10", true}, {"10", "10", false}, {"12", "10", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.LayerDepth ? c.LayerDepth : "none");
        Make(u"PMVNHA"_s, {u"SHORTNAME"_s, u"ZCOORDE:N"_s}, {{u"PMVSCHGE"_s, 2, {}}, {u"PMVSCHS3"_s, 2, {}}});
        SetGD(u"ZCOORDE"_s, QString::fromLatin1(c.EndDepth));
        if (c.LayerDepth)
            AddValues(Table(u"PMVSCHS3"_s), {{Table(u"PMVSCHS3"_s).GetTableStructure()->GetDepthToFldNr(),
                                              QString::fromLatin1(c.LayerDepth)}});
        TKRecordingInteraction interaction;
        TKInteractionGuard guard(interaction);
        EXPECT_EQ(Object->RUNTIME_SpecialWarningAfterEditAfterSave(), c.Warned);
        // Has to stop the test when the count differs, because the lines below read the first
        // notice.
        ASSERT_EQ(interaction.Notices.size(), c.Warned ? 1 : 0);
        if (c.Warned) {
            EXPECT_TRUE(interaction.Notices[0].Msg.startsWith(u"Note: The end depth"_s));
            EXPECT_EQ(interaction.Notices[0].Caption, u"Input control"_s);
        }
    }
}

// Tests written with TEST_P run only for the parameters listed here. The suite runs on SQLite
// alone, and another backend would need its own entry in this list.
INSTANTIATE_TEST_SUITE_P(Backends, ObjectCalcTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
