/*
 * Tests how a project database finds out which interval identifiers (INVID) are already used by
 * measurements or documents, and how it collects lists of such identifiers. The tests write rows
 * directly into the database, call the project method under test, and compare the marks on loaded
 * records or the returned string list. The project also records its reads, so tests can check that
 * values are bound rather than written into the SQL, that a search was left out, or that a bad
 * name was refused before any statement ran. Recording is reset after preparation wherever the
 * number of later reads matters.
 */
#include "projects/TK_DatabaseProject.h"

#include "config/TK_KolvexConfig.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexCollection.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"
#include "tests/projects/TK_DatabaseProject_Services_fixture.h"

#include <QtCore/QFile>
#include <QtCore/QStringEncoder>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_DatabaseProject_Locks_test {
namespace {

// Adds to the service fixture two registered objects of project PRJ001, number 7 of type TESTWEL
// and number 8 of type PRADSTV2, plus helpers that insert rows, load an object and read its marks.
// It also owns the optional program configuration that the statement file needs.
class LocksTest : public ProjectServicesFixture {
protected:
    void SetUp() override
    {
        ProjectServicesFixture::SetUp();
        // A skip or fatal failure in the base SetUp ends only that function, so it has to be
        // tested here. Otherwise the rows below would be written to a database that may not have
        // been set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        AddRegisterRow(u"PRJ001"_s, 7, u"TESTWEL"_s, 0, {}, {}, {}, {}, u"B7"_s, u"Well 7"_s);
        AddRegisterRow(u"PRJ001"_s, 8, u"PRADSTV2"_s, 0, {}, {}, {}, {}, u"B8"_s, u"Well 8"_s);
    }
    void TearDown() override
    {
        // The configuration was created on the path of the temporary folder, so it is released
        // before the base class takes its own state down.
        if (FProgramConfig)
            FreeProgramConfig();
        ProjectServicesFixture::TearDown();
    }

    // Measurement data types exist, so the measurement register is searched.
    void WithDataTypes() { Db().DatabaseINV().GetDataTypes()->AddDataType(u"GWS"_s, u"Water"_s, 0); }
    // Inserts one row for PRJ001. The optional extra column gets extraValue as raw SQL, so text
    // has to bring its own quotes ('G') while a number goes in bare (42). All parts are passed to
    // a single arg call, which fills the placeholders in one pass, so a percent sign inside a
    // value is not expanded again.
    void AddRow(const QString& table, int locID, int recID, const QString& invID, const QString& extra = {},
                const QString& extraValue = {})
    {
        Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, INVID%2) VALUES ('PRJ001', %3, %4, '%5'%6)"_s.arg(
            T(table), extra.isEmpty() ? QString() : u", "_s + extra, QString::number(locID), QString::number(recID),
            invID, extra.isEmpty() ? QString() : u", "_s + extraValue));
    }
    // Loads an object into a new root that the caller owns. The mode decides whether the load also
    // runs the lock check, so one call covers loading and marking.
    TKOwned<TKClass_KolvexObject> Load(const QString& type, int locID, TPJO_LockCheckMode mode)
    {
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        Project().OBJECT_Load(*object, qint16(locID), type, u"20261201"_s, 0, tuc_original, {}, {}, mode);
        return object;
    }
    // The marks of the table's records by INVID: "INVID=mark" with mark 0, 1 or 2.
    static QStringList Marks(const TKClass_KolvexObject& object, const QString& table)
    {
        // A table that is not found gives an empty list, so comparing it with expected marks fails
        // with a readable difference instead of a null access.
        QStringList marks;
        const TKClass_Table* found = object.TABLES_FindTable(table);
        if (!found)
            return marks;
        const TKClass_TableData* data = found->GetTableData();
        // Column 2 is the INVID in the tables used here. In the expected lists 0 stands for not
        // used, 1 for used by measurements and 2 for used by documents.
        for (qsizetype i = 0; i < data->RecordCount(); ++i)
            marks.append(data->Record(i)->GetValue(2) + u'=' + QString::number(int(data->Record(i)->UsedINV)));
        return marks;
    }
    // The program data folder is the temporary folder; the file there holds the statement.
    void WritePRA2MID(const QString& statement) { WritePRA2MIDBytes(statement.toUtf8()); }
    // Writes pra2mid.sql byte for byte, so a test can choose the encoding. Truncating lets a later
    // case replace the text of an earlier one, and the file is closed when this function returns,
    // so the content is complete before the project reads it.
    void WritePRA2MIDBytes(const QByteArray& bytes)
    {
        // Created at most once per test, although several cases of one test may write the file.
        if (!FProgramConfig) {
            CreateProgramConfig(FTemp->path());
            FProgramConfig = true;
        }
        QFile file(FTemp->path() + u"/pra2mid.sql"_s);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // True once WritePRA2MIDBytes has created the program configuration; TearDown frees it only
    // then.
    bool FProgramConfig = false;
};

// The pattern is built from the project ID, the object number padded to four digits, and six
// places for type and running number: PRJ001 + 0007 + six wildcards. A given type takes the first
// three of these places. The fixed width keeps object 7 apart from object 17, whose number is
// written 0017.
TEST_P(LocksTest, ThePatternOfOneObjectReachesTheDatabaseAsABoundValue)
{
    EXPECT_EQ(Project().OBJECT_GetINVIDPattern(7, {}), u"PRJ0010007______"_s);
    EXPECT_EQ(Project().OBJECT_GetINVIDPattern(7, u"FIL"_s), u"PRJ0010007FIL___"_s);

    AddMeasurement(1, u"PRJ0010007FIL001"_s);
    AddMeasurement(2, u"PRJ0010007PRB002"_s);
    AddMeasurement(3, u"PRJ0010007FIL001"_s);   // a second value of the same interval
    AddMeasurement(4, u"PRJ0010017FIL001"_s);   // object 17
    AddMeasurement(5, u"PRJ0020007FIL001"_s);   // another project
    TStringList list;
    list.Add(u"stale"_s);
    // The result is the number of different identifiers: rows 1 and 3 share one, row 2 adds the
    // second, and rows 4 and 5 do not fit the pattern. The old entry "stale" has to be gone, since
    // this method fills the list anew.
    EXPECT_EQ(Project().OBJECT_GetINVListForLock(7, u"MES_MESREG"_s, list, {}), 2);
    // Sorted before comparing because the order of the identifiers is not part of what is checked
    // here.
    QStringList found = list.ToQStringList();
    found.sort();
    EXPECT_EQ(found, (QStringList{u"PRJ0010007FIL001"_s, u"PRJ0010007PRB002"_s}));
    ASSERT_EQ(Project().Reads.size(), 1);
    const auto& read = Project().Reads.at(0);
    EXPECT_FALSE(read.SQL.contains(u"PRJ001"_s));
    EXPECT_FALSE(read.SQL.contains(u'\''));
    ASSERT_EQ(read.Values.size(), 1);
    // The recorded text has something in front of the equals sign, so only its end is compared.
    EXPECT_TRUE(read.Values.at(0).endsWith(u"=PRJ0010007______"_s)) << read.Values.at(0).toStdString();

    EXPECT_EQ(Project().OBJECT_GetINVListForLock(7, u"MES_MESREG"_s, list, u"FIL"_s), 1);
    EXPECT_EQ(list.ToQStringList(), QStringList{u"PRJ0010007FIL001"_s});

    // The database's own wildcard is used.
    Db().DatabaseDefs().FSingleJoker = u'?';
    // Only the filling places change with the wildcard; the project, number and type parts stay as
    // they were.
    EXPECT_EQ(Project().OBJECT_GetINVIDPattern(7, u"FIL"_s), u"PRJ0010007FIL???"_s);
}

// A table name cannot be bound like a value and has to stand in the statement text, so it must be
// checked first. The empty read record shows that the refusal comes before the database is asked.
TEST_P(LocksTest, ATableNameThatIsNoPlainNameIsRefusedBeforeAnyStatement)
{
    TStringList list;
    const QStringList lines = ErrorLines(
        [&] { Project().OBJECT_GetINVListForLock(7, u"MES_MESREG WHERE 1=1 --"_s, list, {}); });
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.join(u'\n').contains(u"80040E14"_s));
    EXPECT_TRUE(Project().Reads.isEmpty());
}

// The marks after a load with lim_Check: well elements and samples of object 7, against the
// measurement register and the document links, with and without document tables.
TEST_P(LocksTest, LoadedIntervalsAreMarkedByMeasurementsBeforeDocuments)
{
    // Without a data type the register search is left out, and the marks of 1 expected below could
    // not appear.
    WithDataTypes();
    AddRow(u"LOC_WELLEL"_s, 7, 1, u"PRJ0010007FIL001"_s);
    AddRow(u"LOC_WELLEL"_s, 7, 2, u"PRJ0010007FIL002"_s);
    AddRow(u"LOC_WELLEL"_s, 7, 3, u"PRJ0010007FIL003"_s);
    AddRow(u"LOC_WELLEL"_s, 7, 4, u"PRJ0010007FIL004"_s);
    AddRow(u"LOC_SAMPLES"_s, 7, 1, u"PRJ0010007PRB001"_s);
    AddRow(u"LOC_SAMPLES"_s, 7, 2, u"PRJ0010007PRB002"_s);
    AddMeasurement(1, u"PRJ0010007FIL001"_s);
    AddMeasurement(2, u"PRJ0010007FIL002"_s);
    AddMeasurement(3, u"prj0010007prb002"_s);   // compared ignoring case

    // One round of the test: whether document tables exist, and the marks then expected for well
    // elements and samples.
    struct TCase {
        const char* Name;
        bool DocumentTables;
        QStringList Wells;
        QStringList Samples;
    };
    // The order matters, because the tables created in the second round stay in the database.
    // FIL001 has both a measurement and a document link and stays 1, FIL003 has only a link and
    // changes from 0 to 2, and FIL004 has neither and stays 0.
    const TCase cases[] = {
        {"without document tables", false,
         {u"PRJ0010007FIL001=1"_s, u"PRJ0010007FIL002=1"_s, u"PRJ0010007FIL003=0"_s, u"PRJ0010007FIL004=0"_s},
         {u"PRJ0010007PRB001=0"_s, u"PRJ0010007PRB002=1"_s}},
        {"with document tables", true,
         {u"PRJ0010007FIL001=1"_s, u"PRJ0010007FIL002=1"_s, u"PRJ0010007FIL003=2"_s, u"PRJ0010007FIL004=0"_s},
         {u"PRJ0010007PRB001=2"_s, u"PRJ0010007PRB002=1"_s}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.DocumentTables) {
            CreateDocumentTables();
            AddDocumentLink(1, u"PRJ0010007FIL001"_s);   // measurements win
            AddDocumentLink(2, u"PRJ0010007FIL003"_s);
            AddDocumentLink(3, u"PRJ0010007PRB001"_s);
        }
        // Reset after the preparation, so that the count below covers the load alone.
        Project().ResetRecording();
        TKOwned<TKClass_KolvexObject> object = Load(u"TESTWEL"_s, 7, lim_Check);
        EXPECT_EQ(Marks(*object, u"WELLEL"_s), c.Wells);
        EXPECT_EQ(Marks(*object, u"SAMPLES"_s), c.Samples);
        // A single read of the links serves both tables of the object; without document tables the
        // link table is not read at all.
        EXPECT_EQ(Project().ReadsOf(u"ADC_ADCLINK"_s), c.DocumentTables ? 1 : 0);
        // The marks are no change of the object.
        EXPECT_FALSE(object->TABLES_FindTable(u"WELLEL"_s)->GetTableData()->WasUpdateC);
    }

    // Without the check nothing is searched and nothing marked.
    Project().ResetRecording();
    // Measurements, links and document tables still exist at this point, so the marks of 0 can
    // only come from the mode.
    TKOwned<TKClass_KolvexObject> unchecked = Load(u"TESTWEL"_s, 7, lim_NoCheck);
    EXPECT_EQ(Project().ReadsOf(u"MES_MESREG"_s), 0);
    for (const QString& mark : Marks(*unchecked, u"WELLEL"_s))
        EXPECT_TRUE(mark.endsWith(u"=0"_s)) << mark.toStdString();
}

// The counterpart to WithDataTypes: the interval has a matching measurement and the load runs with
// lim_Check, yet the mark stays 0 because no data type was added.
TEST_P(LocksTest, WithoutMeasurementDataTypesTheRegisterIsNotSearched)
{
    AddRow(u"LOC_WELLEL"_s, 7, 1, u"PRJ0010007FIL001"_s);
    AddMeasurement(1, u"PRJ0010007FIL001"_s);
    TKOwned<TKClass_KolvexObject> object = Load(u"TESTWEL"_s, 7, lim_Check);
    EXPECT_EQ(Project().ReadsOf(u"MES_MESREG"_s), 0);
    EXPECT_EQ(Marks(*object, u"WELLEL"_s), QStringList{u"PRJ0010007FIL001=0"_s});
}

// Builds a runtime table by hand, because such tables hang on RTTabs and are handled apart from
// the tables filled by a load.
TEST_P(LocksTest, RuntimeTablesAreMarkedOnlyAtRuntime)
{
    WithDataTypes();
    AddMeasurement(1, u"PRJ0010007FIL009"_s);
    TKOwned<TKClass_KolvexObject> object = NewObject(u"TESTWEL"_s, 7);
    object->RTTabs = TK_Kolvex::CreateRoot<TKClass_Tables>();
    auto* split = static_cast<TKClass_Table*>(object->RTTabs->AddClassToCollection(ClassOf<TKClass_Table>()));
    // Taking over the structure of WELLEL puts the INVID in column 2, where the record below
    // writes it.
    split->GetTableStructure()->AssignClass(object->TABLES_FindStructure(u"WELLEL"_s));
    TKClass_Record* record = split->GetTableData()->AppendRecord(1, false);
    record->SetValue(2, u"PRJ0010007FIL009"_s);
    TKClass_Record* empty = split->GetTableData()->AppendRecord(2, false);
    // Starting from a mark other than "not used" makes it visible if the check were to reset
    // records without an identifier.
    empty->UsedINV = uit_Adc;   // a record without INVID keeps what it has

    // Has to run before the runtime call, which sets the mark to uit_Mes; afterwards it would no
    // longer show that lim_OnLoad passes these tables by.
    Project().OBJECT_MarkLockedINV(*object, lim_OnLoad);
    EXPECT_EQ(record->UsedINV, uit_NotUsed);
    Project().OBJECT_MarkLockedINV(*object, lim_OnRuntime);
    EXPECT_EQ(record->UsedINV, uit_Mes);
    EXPECT_EQ(empty->UsedINV, uit_Adc);
}

// The customer well type: a filter without measurements of its own is used when the customer
// statement finds measurements for its measuring id; the id is bound to every "?".
TEST_P(LocksTest, TheCustomerStatementMarksFiltersByTheirMeasuringId)
{
    WithDataTypes();
    AddRow(u"LOC_WELLEL"_s, 8, 1, u"PRJ0010008FIL001"_s);
    AddRow(u"LOC_WELLEL"_s, 8, 2, u"PRJ0010008FIL002"_s);
    AddRow(u"LOC_PRA2FILT"_s, 8, 1, u"PRJ0010008FIL001"_s, u"M_IDENT"_s, u"42"_s);
    AddRow(u"LOC_PRA2FILT"_s, 8, 2, u"PRJ0010008FIL002"_s, u"M_IDENT"_s, u"43"_s);
    // The measurement has the ID 42 but an identifier from elsewhere, so the normal search by
    // INVID cannot find it for object 8. The link runs solely through M_IDENT: FIL001 has 42 and
    // becomes used, FIL002 has 43 and does not.
    AddMeasurement(42, u"PRJ0990001FIL001"_s);
    // Both question marks receive the same ID. For 42 the first condition finds the row and the
    // second, comparing an identifier with 42, holds as well. The line break checks that a
    // statement may span several lines.
    WritePRA2MID(u"SELECT INVID FROM "_s + T(u"MES_MESREG"_s) + u"\r\nWHERE SMPID = ? AND INVID <> ?"_s);

    // Not the customer's database: no check.
    TKOwned<TKClass_KolvexObject> object = Load(u"PRADSTV2"_s, 8, lim_Check);
    EXPECT_EQ(Marks(*object, u"WELLEL"_s), (QStringList{u"PRJ0010008FIL001=0"_s, u"PRJ0010008FIL002=0"_s}));

    // Written in lower case here and in upper case in the tests below, so the comparison must
    // ignore case.
    Db().DatabaseDefs().FLocCreateProc = u"prad"_s;
    object = Load(u"PRADSTV2"_s, 8, lim_Check);
    EXPECT_EQ(Marks(*object, u"WELLEL"_s), (QStringList{u"PRJ0010008FIL001=1"_s, u"PRJ0010008FIL002=0"_s}));
    // The same check asked directly. An ID containing SQL is bound as plain text and matches no
    // measurement, and an empty ID counts as having none.
    EXPECT_TRUE(Project().OBJECT_PRADHasMeasurements(u"42"_s));
    EXPECT_FALSE(Project().OBJECT_PRADHasMeasurements(u"42 OR 1=1"_s));
    EXPECT_FALSE(Project().OBJECT_PRADHasMeasurements({}));
}

// The statement file is a text file like any other: UTF-8 with or without byte-order mark,
// UTF-16 with one, else the system code page. The condition holds only when "ä" and "ö" stay
// two different letters.
TEST_P(LocksTest, TheCustomerStatementIsReadInEveryTextFileEncoding)
{
    Db().DatabaseDefs().FLocCreateProc = u"PRAD"_s;
    AddMeasurement(42, u"PRJ0990001FIL001"_s);
    // If both letters were decoded to the same replacement character, the comparison would be
    // false, no row would come back and the check would fail.
    const QString statement = u"SELECT INVID FROM "_s + T(u"MES_MESREG"_s) + u" WHERE SMPID = ? AND 'ä' <> 'ö'"_s;
    // The encoder returns a lazy result that refers to the encoder itself, so it is turned into a
    // byte array before the encoder goes out of scope.
    const auto encoded = [&](QStringConverter::Encoding encoding) {
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        return QByteArray(encoder.encode(statement));
    };
    // In the last case the two letters become the single bytes E4 and F6, each followed by a
    // quote. That is not valid UTF-8, which is how a reader can tell that it must fall back to the
    // code page.
    const struct {
        const char* Name;
        QByteArray Bytes;
    } cases[] = {
        {"UTF-8", statement.toUtf8()},
        {"UTF-8 with byte-order mark", QByteArray("\xEF\xBB\xBF") + statement.toUtf8()},
        {"UTF-16LE with byte-order mark", encoded(QStringConverter::Utf16LE)},
        {"UTF-16BE with byte-order mark", encoded(QStringConverter::Utf16BE)},
        {"system code page", statement.toLatin1()},
    };
    // The same project is asked in each round, so the file has to be read again at every call for
    // a round to test its own bytes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        WritePRA2MIDBytes(c.Bytes);
        EXPECT_TRUE(Project().OBJECT_PRADHasMeasurements(u"42"_s));
    }
}

TEST_P(LocksTest, TheCustomerStatementNeverChangesTheDatabase)
{
    Db().DatabaseDefs().FLocCreateProc = u"PRAD"_s;
    AddMeasurement(42, u"PRJ0990001FIL001"_s);
    const QString table = T(u"MES_MESREG"_s);
    struct TCase {
        const char* Name;
        QString Statement;
    };
    // The first case would change the row and the second would delete it. The two comment cases
    // are harmless to the data but are refused as well.
    const TCase cases[] = {
        {"an update", u"UPDATE "_s + table + u" SET INVID = 'CHANGED' WHERE SMPID = ?"_s},
        {"a second statement", u"SELECT INVID FROM "_s + table + u" WHERE SMPID = ?; DELETE FROM "_s + table},
        {"a line comment", u"SELECT INVID FROM "_s + table + u" WHERE SMPID = ? -- hidden"_s},
        {"a block comment", u"SELECT INVID FROM "_s + table + u" /* x */ WHERE SMPID = ?"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        WritePRA2MID(c.Statement);
        // Set beforehand because the assignment in the lambda does not happen when the call ends
        // in an error.
        bool found = false;
        const QStringList lines = ErrorLines([&] { found = Project().OBJECT_PRADHasMeasurements(u"42"_s); });
        EXPECT_FALSE(found);
        // Comparing the whole register after each case catches both a changed identifier and a
        // deleted row.
        EXPECT_EQ(Rows(u"SELECT SMPID, INVID FROM "_s + table), QStringList{u"42|PRJ0990001FIL001"_s});
        // The update only has to find nothing and change nothing; an error message is demanded for
        // the other three. The name is turned into a QString so that texts are compared, not
        // pointers.
        if (QString(c.Name) != u"an update"_s) {
            EXPECT_FALSE(lines.isEmpty());
        }
    }
}

// Identifier lists of the gridding export: the conditions are fields of the table compared with
// bound values, joined by AND.
TEST_P(LocksTest, IdentifierListsTakeStructuredConditions)
{
    // The rows differ in the points the cases ask for: object, start depth and name. The
    // identifier of object 9 is one character short and must not fit the type pattern, and the row
    // of PRJ002 must not appear in any result.
    AddInterval(u"LOC_FILREG"_s, u"PRJ001"_s, 7, 1, u"PRJ0010007FIL001"_s, u"1"_s, u"2"_s, u"F1"_s);
    AddInterval(u"LOC_FILREG"_s, u"PRJ001"_s, 7, 2, u"PRJ0010007FIL002"_s, u"3"_s, u"4"_s, u"F2"_s);
    AddInterval(u"LOC_FILREG"_s, u"PRJ001"_s, 8, 1, u"PRJ0010008FIL001"_s, u"1"_s, u"2"_s, u"F3"_s);
    AddInterval(u"LOC_FILREG"_s, u"PRJ001"_s, 9, 1, u"PRJ0010009FIL01"_s, u"1"_s, u"2"_s, u"F4"_s);
    AddInterval(u"LOC_FILREG"_s, u"PRJ002"_s, 7, 1, u"PRJ0020007FIL001"_s, u"1"_s, u"2"_s, u"F1"_s);

    struct TCase {
        const char* Name;
        TPJO_FieldFilters Filters;
        QStringList Wanted;
        QString Type;
        QStringList Expected;
    };
    // An empty list of wanted identifiers means no restriction. In the joined case LOCID = 7
    // leaves FIL001 and FIL002, and a start of at least 2 drops FIL001, which starts at 1, and
    // keeps FIL002, which starts at 3. Table, field and operator names are accepted in lower case
    // too.
    const TCase cases[] = {
        {"all of the type, in order, not the short identifier", {}, {}, u"FIL"_s,
         {u"PRJ0010007FIL001"_s, u"PRJ0010007FIL002"_s, u"PRJ0010008FIL001"_s}},
        {"one condition", {{u"INVNAME"_s, u"="_s, u"F2"_s}}, {}, u"FIL"_s, {u"PRJ0010007FIL002"_s}},
        {"two conditions joined", {{u"LOCID"_s, u"="_s, u"7"_s}, {u"invzbeg"_s, u">="_s, u"2"_s}}, {}, u"FIL"_s,
         {u"PRJ0010007FIL002"_s}},
        {"LIKE", {{u"INVNAME"_s, u"like"_s, u"F%"_s}}, {}, u"FIL"_s,
         {u"PRJ0010007FIL001"_s, u"PRJ0010007FIL002"_s, u"PRJ0010008FIL001"_s}},
        {"SQL in a value is a value", {{u"INVNAME"_s, u"="_s, u"1=1) OR (1=1"_s}}, {}, u"FIL"_s, {}},
        {"only the wanted ones, ignoring case", {}, {u"prj0010008fil001"_s}, u"FIL"_s, {u"PRJ0010008FIL001"_s}},
        {"another type", {}, {}, u"PRB"_s, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TStringList list;
        // This method appends, unlike OBJECT_GetINVListForLock, so the existing entry must stay in
        // front of the results.
        list.Add(u"kept"_s);
        Project().SURFER_GetInvidListByInvidList(u"filreg"_s, c.Filters, list, TStringList(c.Wanted), c.Type);
        EXPECT_EQ(list.ToQStringList(), QStringList{u"kept"_s} + c.Expected);
    }
}

// Field, operator and table name become part of the statement text and cannot be bound, so
// anything that is not known has to be refused. Each case spoils just one of the three.
TEST_P(LocksTest, ConditionsOnUnknownFieldsAreRefusedBeforeAnyStatement)
{
    struct TCase {
        const char* Name;
        QString Table;
        TPJO_FieldFilter Filter;
    };
    const TCase cases[] = {
        {"a field outside the table", u"FILREG"_s, {u"SHORTNAME"_s, u"="_s, u"x"_s}},
        {"SQL as field", u"FILREG"_s, {u"INVNAME = 'x') OR (1"_s, u"="_s, u"1"_s}},
        {"an operator that is none", u"FILREG"_s, {u"INVNAME"_s, u"= 'x' OR INVNAME ="_s, u"1"_s}},
        {"a table of no object type", u"NOTABLE"_s, {u"INVID"_s, u"="_s, u"1"_s}},
        {"a table name with SQL", u"LAYERS UNION SELECT 1"_s, {u"INVID"_s, u"="_s, u"1"_s}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Project().ResetRecording();
        TStringList list;
        const QStringList lines = ErrorLines(
            [&] { Project().SURFER_GetInvidListByInvidList(c.Table, {c.Filter}, list, {}, u"FIL"_s); });
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(lines.join(u'\n').contains(u"80040E14"_s));
        // No recorded read means the condition was checked before the database was asked, not
        // rejected by the database itself.
        EXPECT_TRUE(Project().Reads.isEmpty());
    }
}

TEST_P(LocksTest, MeasuringPointNumbersSelectIdentifiersOfTheProject)
{
    AddRow(u"LOC_PRA2FILT"_s, 8, 1, u"PRJ0010008FIL001"_s, u"M_IDENT"_s, u"42"_s);
    AddRow(u"LOC_PRA2FILT"_s, 8, 2, u"PRJ0010008FIL002"_s, u"M_IDENT"_s, u"43"_s);
    // The same measuring point number in another project; it must not turn up in the result.
    Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, INVID, M_IDENT) VALUES ('PRJ002', 8, 1, 'PRJ0020008FIL001', 42)"_s.arg(
        T(u"LOC_PRA2FILT"_s)));
    TStringList list;
    list.Add(u"cleared"_s);
    // Of the two numbers, 42 finds one row and 7 finds none and adds nothing. The fields come back
    // in the order requested, joined by a comma, and the old entry is cleared.
    Project().SURFER_GetInvidListFromMNr(u"PRA2FILT"_s, list, {u"INVID"_s, u"m_ident"_s},
                                         TStringList(QStringList{u"42"_s, u"7"_s}));
    EXPECT_EQ(list.ToQStringList(), QStringList{u"PRJ0010008FIL001,42"_s});
    ASSERT_EQ(Project().Reads.size(), 1);
    // The project ID limits the rows but must reach the database as a bound value.
    EXPECT_FALSE(Project().Reads.at(0).SQL.contains(u"PRJ001"_s));

    Project().ResetRecording();
    // Requested fields also stand in the statement text, so an expression in place of a field name
    // is refused before any read.
    EXPECT_FALSE(ErrorLines([&] {
                     Project().SURFER_GetInvidListFromMNr(u"PRA2FILT"_s, list, {u"INVID"_s, u"1 AS X, PRJ_ID"_s},
                                                          TStringList());
                 }).isEmpty());
    EXPECT_TRUE(Project().Reads.isEmpty());
}

TEST_P(LocksTest, RegisterIdentifiersComeFromTheRegisterInfo)
{
    AddInterval(u"LOC_PRBREG"_s, u"PRJ001"_s, 7, 1, u"PRJ0010007PRB002"_s, u"1"_s, u"2"_s, u"S2"_s);
    AddInterval(u"LOC_PRBREG"_s, u"PRJ001"_s, 7, 2, u"PRJ0010007PRB001"_s, u"3"_s, u"4"_s, u"S1"_s);
    AddInterval(u"LOC_FILREG"_s, u"PRJ001"_s, 7, 1, u"PRJ0010007FIL001"_s, u"1"_s, u"2"_s, u"F1"_s);
    // The lists below are taken from the register info held by the project, so it has to be read
    // first.
    Project().LOCREG_ReadInfo(7, lrlAll, tuc_original);
    TStringList list;
    list.Add(u"old"_s);
    // With type 0 all samples are returned and the list is replaced. They come in record order,
    // PRB002 before PRB001, not sorted by identifier.
    Project().MES_GetInvIDList(mprt_PrbReg, 0, list);
    EXPECT_EQ(list.ToQStringList(), (QStringList{u"PRJ0010007PRB002"_s, u"PRJ0010007PRB001"_s}));
    // For filters the type number does not narrow the result: 3 still gives the one filter,
    // although no dictionary exists.
    Project().MES_GetInvIDList(mprt_FilReg, 3, list);
    EXPECT_EQ(list.ToQStringList(), QStringList{u"PRJ0010007FIL001"_s});

}

// The samples of one sample type: the codes of that type in the dictionary of the samples'
// primary sign, compared with regard to case; the list is not cleared.
TEST_P(LocksTest, SamplesOfOneTypeComeFromTheirDictionary)
{
    // SetUp registers only objects 7 and 8, so this test adds its own.
    AddRegisterRow(u"PRJ001"_s, 9, u"TESTWEL"_s, 0, {}, {}, {}, {}, u"B9"_s, u"Well 9"_s);
    AddRow(u"LOC_SAMPLES"_s, 9, 1, u"PRJ0010009PRB001"_s, u"KIND"_s, u"'G'"_s);
    AddRow(u"LOC_SAMPLES"_s, 9, 2, u"PRJ0010009PRB002"_s, u"KIND"_s, u"'K'"_s);
    AddRow(u"LOC_SAMPLES"_s, 9, 3, u"PRJ0010009PRB003"_s, u"KIND"_s, u"'W'"_s);
    // Differs from the code G only in case and must therefore not be counted among its samples.
    AddRow(u"LOC_SAMPLES"_s, 9, 4, u"PRJ0010009PRB004"_s, u"KIND"_s, u"'g'"_s);
    Project().LOCREG_ReadInfo(9, lrlLOC, tuc_original);

    // No dictionary: nothing added, nothing cleared.
    TStringList list;
    list.Add(u"kept"_s);
    Project().MES_GetInvIDList(mprt_PrbReg, 2, list);
    EXPECT_EQ(list.ToQStringList(), QStringList{u"kept"_s});

    CreateSystemDictionaryRegistration();
    // Frees the global registration on every way out of the test, including the early return of
    // the ASSERT below, so that it does not leak into the next test.
    struct TRegistrationGuard {
        ~TRegistrationGuard() { FreeSystemDictionaryRegistration(); }
    } guard;
    // A registration without the dictionary: the same.
    Project().MES_GetInvIDList(mprt_PrbReg, 2, list);
    EXPECT_EQ(list.ToQStringList(), QStringList{u"kept"_s});
    const QStringList codes{u"G\tDisturbed"_s, u"K\tCore"_s, u"W\tWater"_s};
    TKClass_Dictionary* dictionary =
        SystemDictionaryRegistration()->CreateInMemDic(u"SMPCODE"_s, u"Samples"_s, &codes, 1);
    ASSERT_NE(dictionary, nullptr);
    // G and W belong to type 2 and K to type 1, so asking for type 2 gives records 1 and 3. Record
    // 2 has the wrong type, and the lower-case g of record 4 is no code of the dictionary.
    dictionary->TYPES_GetCodeTypes(u"G"_s)->AddID(2);
    dictionary->TYPES_GetCodeTypes(u"K"_s)->AddID(1);
    dictionary->TYPES_GetCodeTypes(u"W"_s)->AddID(2);
    Project().MES_GetInvIDList(mprt_PrbReg, 2, list);
    EXPECT_EQ(list.ToQStringList(), (QStringList{u"kept"_s, u"PRJ0010009PRB001"_s, u"PRJ0010009PRB003"_s}));
}

// Parameterized tests run only through this instantiation; a further backend added to the values
// would run the whole suite once more.
INSTANTIATE_TEST_SUITE_P(Backends, LocksTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_DatabaseProject_Locks_test
