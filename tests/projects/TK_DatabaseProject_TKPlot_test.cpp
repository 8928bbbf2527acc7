/*
 * Checks the import of TK-Plot data by filling a small SQLite source file and running
 * OBJECT_ImportTKPlot on it. SetUp creates the empty source tables, the tests add rows through
 * Source and Master, and Import opens the file and runs the importer. The results are then read
 * from the importer's list of stored objects and compared as text lines, one per record with the
 * fields joined by a bar. The last test lets the importer write to the project database and
 * queries the tables there. The rewriting of groundwater marks is tested alone, without a source.
 */
#include "projects/TK_DatabaseProject.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "db/connection/KDO_ConnectionString.h"
#include "db/connection/KDO_Database.h"
#include "db/project/TK_ProjectParams.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tests/projects/ObjectImport_fixture.h"

#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_DatabaseProject_TKPlot_test {
namespace {

// The general-data fields the master rows fill.
const QStringList kGeneralFields{
    u"SHORTNAME"_s, u"LONGNAME"_s,   u"ARNUMMER"_s,   u"TK25"_s,      u"BRGTYP"_s,     u"BRGART"_s,
    u"XCOORD"_s,    u"YCOORD"_s,     u"KOORDSYS"_s,   u"KOORDFIN"_s,  u"ZCOORDB"_s,    u"HOEHENSYS"_s,
    u"HOEHENFIN"_s, u"MESSVERF"_s,   u"BRGORT"_s,     u"TK25NAME"_s,  u"AUFTRAG"_s,    u"PROJEKT"_s,
    u"AUTOR"_s,     u"BRGZWECK"_s,   u"BOHRZ_VON"_s,  u"BOHRZ_BIS"_s, u"BEARB_DAT"_s,  u"BEARBEITER"_s,
    u"BOHRFIRMA"_s, u"BOHRVERF"_s,   u"ZCOORDE"_s,    u"GWFLUR"_s,    u"DATUM_B2"_s,   u"WERTIGKEIT"_s,
    u"LFDNUM"_s,    u"ZUSATZ"_s,     u"NAME_JAHR"_s,  u"DATSICHERH"_s, u"DATHINWEIS"_s, u"KOMMENTAR"_s,
    u"BENUTZER01"_s, u"BENUTZER02"_s};

// The stand-in of a TK-Plot database: a SQLite file with the same table and field names. SQLite
// takes the square brackets of the Access names as quotes as well.
class TKPlotTest : public ObjectImportFixture, public ::testing::WithParamInterface<KDOTestBackend> {
protected:
    // TKPBOHR and the profile variant SSGBENV1: general data TGD; layers TLAY (2: depth 2,
    // STRAT 3, PETRO 4, GEN 5, FAR 6, ZUS 7, BEMERK 13); samples TPRB (9); logs TSREG (10) and
    // TSDAT (11); borehole TBL (4), backfill TVF (5: label 5), elements TRT (6: label 9),
    // special elements TSE (7: 7 and label 9), filters TFI (8: 6).
    void BuildTypes(TKClass_ObjectTypeDefinitions& definitions, QStringList& types) override
    {
        using D = TKClass_TableDescription;
        // The tests address fields by position, and the extra fields listed here follow those that
        // the table type brings along. Adding, removing or moving a name therefore shifts the
        // numbers used in the Rows calls.
        AddImportTestTable(definitions, u"TGD"_s, 1, 1u << D::OptMainTab, kGeneralFields);
        // STRAT takes position 3, right behind the depth at 2. F8 to F12 only fill the positions 8
        // to 12, so that BEMERK lands on 13.
        AddImportTestTable(definitions, u"TLAY"_s, 2, 0,
                           {u"STRAT"_s, u"PETRO"_s, u"GEN"_s, u"FAR"_s, u"ZUS"_s, u"F8"_s, u"F9"_s, u"F10"_s,
                            u"F11"_s, u"F12"_s, u"BEMERK"_s});
        AddImportTestTable(definitions, u"TPRB"_s, 9, 0,
                           {u"PART"_s, u"PMAT"_s, u"PMET"_s, u"PLAB"_s, u"PLABNR"_s, u"PERG"_s}, u"PRB"_s);
        AddImportTestTable(definitions, u"TSREG"_s, 10, 0, {});
        AddImportTestTable(definitions, u"TSDAT"_s, 11, 0, {});
        AddImportTestTable(definitions, u"TBL"_s, 4, 0, {});
        AddImportTestTable(definitions, u"TVF"_s, 5, 0, {u"LABEL"_s});
        // F8 holds position 8 open so that LABEL is at 9; in TSE the fields F6 to F8 do the same.
        AddImportTestTable(definitions, u"TRT"_s, 6, 0, {u"F8"_s, u"LABEL"_s}, u"FIL"_s);
        AddImportTestTable(definitions, u"TSE"_s, 7, 0, {u"F6"_s, u"F7"_s, u"F8"_s, u"LABEL"_s});
        AddImportTestTable(definitions, u"TFI"_s, 8, 0, {u"F6"_s}, u"FIL"_s);
        const QStringList tables{u"TGD"_s, u"TLAY"_s, u"TPRB"_s, u"TSREG"_s, u"TSDAT"_s, u"TBL"_s,
                                 u"TVF"_s, u"TRT"_s,  u"TSE"_s,  u"TFI"_s};
        // Both types use the same tables, so a difference between their imports comes from the
        // type name alone.
        definitions.AppendObjectType({u"TKPBOHR"_s, u"Borehole"_s, 0, tables});
        definitions.AppendObjectType({u"SSGBENV1"_s, u"Profile borehole"_s, 0, tables});
        types << u"TKPBOHR"_s << u"SSGBENV1"_s;
    }
    void SetUp() override
    {
        ObjectImportFixture::SetUp();
        // A skip or fatal failure in the base only returns from its SetUp; going on would use a
        // directory that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        FSourceFile = FDir.filePath(u"tkplot.sqlite"_s);
        {
            // The enclosing block ends the database handle and the query before removeDatabase is
            // called, because Qt wants no handle left on a connection that is removed.
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"tkplot-setup"_s);
            db.setDatabaseName(FSourceFile);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            // Most columns are TEXT, which makes SQLite keep values such as '3512345,5' or
            // '5712345.25' exactly as written, so the importer has to parse them itself. Names
            // with a hyphen, a blank or a sharp s are put in brackets.
            const QStringList ddl{
                u"CREATE TABLE STAMMDATEN (IDNR INTEGER, ARNUM INTEGER, TK25 TEXT, AKBEZ TEXT, TYP TEXT, AUFART TEXT, "
                "RECHTS TEXT, HOCH TEXT, KSYS TEXT, KFIND TEXT, HOEHE TEXT, HSYS TEXT, HFIND TEXT, MESSANG TEXT, "
                "ANAME TEXT, ORTSBEZ TEXT, NAM25 TEXT, AUFGEB TEXT, PROJEKT TEXT, AUTOR TEXT, ZWECKA TEXT, "
                "BZEITA TEXT, BZEITE TEXT, BEDAT TEXT, BEARB TEXT, BFIRMA TEXT, BOHRV TEXT, ENDT TEXT, MGWU TEXT, "
                "DATUM TEXT, WERTIGK TEXT, LFN TEXT, AZ TEXT, NAME TEXT, VERTR TEXT, DATHINW TEXT, BEMERK TEXT, "
                "ANZ_ROHR TEXT, AUSB_NAM1 TEXT, AUSB_NAM2 TEXT, OF_AUSB TEXT, AB_UFLUR TEXT)"_s,
                u"CREATE TABLE SCHICHTEN (IDNR INTEGER, UTIEF REAL, STRAT TEXT, PETH TEXT, PETN TEXT, GEN TEXT, "
                "FAR TEXT, ZUS TEXT, BEMERK_SCH TEXT)"_s,
                u"CREATE TABLE PROBEN (IDNR INTEGER, OTIEF TEXT, UTIEF REAL, PNR TEXT, PMAT TEXT, PART TEXT, PMET TEXT, "
                "PLAB TEXT, PLABNR TEXT, PERG TEXT)"_s,
                u"CREATE TABLE LOGS (IDNR INTEGER, BEZ_1 TEXT, ABB_ID INTEGER)"_s,
                u"CREATE TABLE [LOG-DATEN] (ABB_ID INTEGER, UTIEF REAL, M_WERT TEXT)"_s,
                u"CREATE TABLE Ausbaudaten (IDNR INTEGER, Kennung TEXT, Typ TEXT, OTIEF TEXT, UTIEF REAL, "
                "Durchmesser TEXT, [Beschriftung 1] TEXT, [VALUE] TEXT)"_s,
                u"CREATE TABLE [Eigenschaften Profil] (IDNR INTEGER, [intMa\u00dfstab] INTEGER)"_s,
            };
            // The assertion stops at the first statement that fails, since the tests cannot fill a
            // source whose tables are incomplete.
            for (const QString& sql : ddl)
                ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase(u"tkplot-setup"_s);
    }
    void TearDown() override
    {
        // The source connection is released first, so that the file in FDir is no longer open when
        // the base cleans up.
        FSource.reset();
        ObjectImportFixture::TearDown();
    }
    // Runs one statement on a connection of its own, which is gone again on return, so Import
    // later opens the file with nothing pending. A failed open leaves only this helper, not the
    // calling test; a failed statement is reported with its text and the test goes on.
    void Source(const QString& sql)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"tkplot-fill"_s);
        db.setDatabaseName(FSourceFile);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << q.lastError().text().toStdString();
        q.finish();
        db.close();
        // Assigning an empty handle drops the last reference to the connection; otherwise Qt would
        // warn that it is still in use when it is removed. The removal also frees the name for the
        // next call.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"tkplot-fill"_s);
    }
    // Adds a master row. The extra columns and values go into the statement as SQL text, so both
    // must be given, match in number and bring their own quotes, while the name is quoted here.
    // With RECHTS and '0' the row 5, 1, Zero becomes (IDNR, ARNUM, ANAME, RECHTS) VALUES (5, 1,
    // 'Zero', '0').
    void Master(int id, int arnum, const QString& name, const QString& extraColumns = {},
                const QString& extraValues = {})
    {
        Source(u"INSERT INTO STAMMDATEN (IDNR, ARNUM, ANAME%1) VALUES (%2, %3, '%4'%5)"_s.arg(
            extraColumns.isEmpty() ? QString() : u", "_s + extraColumns, QString::number(id), QString::number(arnum),
            name, extraValues.isEmpty() ? QString() : u", "_s + extraValues));
    }
    // Opens the source file anew on each call and replaces the connection of the call before. The
    // connection is a member, so it outlives the import until the next call or TearDown.
    void Import(qint32 xyKomma = 0, const QString& type = u"TKPBOHR"_s)
    {
        FSource = std::make_unique<TKDODatabase>(ADO_DataBase, u"TKPLOT"_s);
        FSource->KDO_OpenConnection(KDO_ConnectionStringForFile(FSourceFile, QString()), QString(), true);
        Importer().OBJECT_ImportTKPlot(*FSource, type, xyKomma);
    }
    // The index counts objects in the order in which the importer stored them, which is that of
    // the master identifiers and not of the inserts.
    const TKClass_KolvexObject& Stored(qsizetype index)
    {
        EXPECT_LT(index, qsizetype(Importer().Stored.size()));
        return *Importer().Stored.at(size_t(index));
    }
    // Gives one line per record with the wanted fields in the given order, for example "2.00||T"
    // for the fields 2, 3 and 4 with an empty one in the middle. A missing table and a table
    // without records both give an empty list, so a test that must tell them apart asks
    // TABLES_FindTable itself.
    static QStringList Rows(const TKClass_KolvexObject& object, const QString& table, const QList<int>& fields)
    {
        QStringList lines;
        const TKClass_Table* t = object.TABLES_FindTable(table);
        for (qsizetype r = 0; t && r < t->GetRecordCount(); ++r) {
            QStringList values;
            for (int f : fields)
                values.append(t->GetRecord(r)->GetValue(f));
            lines.append(values.join(u'|'));
        }
        return lines;
    }

    QString FSourceFile;
    std::unique_ptr<TKDODatabase> FSource;
};

// Master rows in identifier order, without those whose number is -9999, each stored under its
// long name; the 36 fields land in their general-data fields.
TEST_P(TKPlotTest, MasterRowsBecomeObjectsWithTheirGeneralData)
{
    // The rows go in as 3, 2, 1 so that the expected order First, Third can only come from sorting
    // by identifier. Number 2 drops out through its -9999.
    Master(3, 7, u"Third"_s);
    Master(2, -9999, u"Placeholder"_s);
    Master(1, 4711, u"First"_s,
           u"TK25, AKBEZ, TYP, AUFART, RECHTS, HOCH, KSYS, KFIND, HOEHE, HSYS, HFIND, MESSANG, ORTSBEZ, NAM25, "
           "AUFGEB, PROJEKT, AUTOR, ZWECKA, BZEITA, BZEITE, BEDAT, BEARB, BFIRMA, BOHRV, ENDT, MGWU, DATUM, WERTIGK, "
           "LFN, AZ, NAME, VERTR, DATHINW, BEMERK"_s,
           u"'5432', 'B1', 'KB', 'RKS', '3512345,5', '5712345.25', '3', 'K', '0', '1', 'H', '2', 'Ort', 'Blatt', "
           "'Auftrag', 'Projekt', 'Autor', 'Zweck', '01.02.2000', '03.02.2000', '04.02.2000', 'Bearb', 'Firma', "
           "'Verf', '12.5', '0', '05.02.2000', '2', '17', 'Zusatz', 'Name', '1', 'Hinweis', 'Bemerkung'"_s);
    Import();
    // Fatal on purpose of the checks below, which read the objects 0 and 1 and make no sense with
    // fewer.
    ASSERT_EQ(Importer().StoredNames, (QStringList{u"First"_s, u"Third"_s}));
    struct Case {
        const char16_t* Field;
        const char16_t* Value;
    };
    // The decimal comma of RECHTS turns into a point, 3512345,5 giving 3512345.5. The zeros of
    // HOEHE and MGWU are kept in ZCOORDB and GWFLUR. BENUTZER01 stays empty because the type is
    // TKPBOHR, not the profile variant.
    const Case cases[] = {
        {u"ARNUMMER", u"4711"},    {u"TK25", u"5432"},        {u"SHORTNAME", u"B1"},      {u"BRGTYP", u"KB"},
        {u"BRGART", u"RKS"},       {u"XCOORD", u"3512345.5"}, {u"YCOORD", u"5712345.25"}, {u"KOORDSYS", u"3"},
        {u"KOORDFIN", u"K"},       {u"ZCOORDB", u"0"},        {u"HOEHENSYS", u"1"},       {u"HOEHENFIN", u"H"},
        {u"MESSVERF", u"2"},       {u"LONGNAME", u"First"},   {u"BRGORT", u"Ort"},        {u"TK25NAME", u"Blatt"},
        {u"AUFTRAG", u"Auftrag"},  {u"PROJEKT", u"Projekt"},  {u"AUTOR", u"Autor"},       {u"BRGZWECK", u"Zweck"},
        {u"BOHRZ_VON", u"01.02.2000"}, {u"BOHRZ_BIS", u"03.02.2000"}, {u"BEARB_DAT", u"04.02.2000"},
        {u"BEARBEITER", u"Bearb"}, {u"BOHRFIRMA", u"Firma"},  {u"BOHRVERF", u"Verf"},     {u"ZCOORDE", u"12.5"},
        {u"GWFLUR", u"0"},         {u"DATUM_B2", u"05.02.2000"}, {u"WERTIGKEIT", u"2"},   {u"LFDNUM", u"17"},
        {u"ZUSATZ", u"Zusatz"},    {u"NAME_JAHR", u"Name"},   {u"DATSICHERH", u"1"},      {u"DATHINWEIS", u"Hinweis"},
        {u"KOMMENTAR", u"Bemerkung"}, {u"BENUTZER01", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Stored(0).GENDATA_GetFieldContent(QString::fromUtf16(c.Field)), QString::fromUtf16(c.Value))
            << QString::fromUtf16(c.Field).toStdString();
    // Numbers of 0 are left out unless kept; an empty measuring method becomes "0".
    EXPECT_EQ(Stored(1).GENDATA_GetFieldContent(u"MESSVERF"_s), u"0"_s);
    EXPECT_EQ(FInteraction.Captions.value(0), u"Import TK-Plot data"_s);
    EXPECT_EQ(FInteraction.UsageCnt, 0);
}

// XYKomma 0 leaves a coordinate of 0 empty, any other value keeps it; other zero numbers are
// left out either way. The profile variant carries the identifier and the profile scale.
TEST_P(TKPlotTest, ZeroCoordinatesFollowTheSwitchAndTheProfileVariantKeepsItsKeys)
{
    // The second coordinate is '0,0', so a zero written with a decimal comma has to count as zero
    // too; when kept, it is stored as plain 0.
    Master(5, 1, u"Zero"_s, u"RECHTS, HOCH, TK25"_s, u"'0', '0,0', '0'"_s);
    // The scale is found through the identifier 5, the same value that is expected in BENUTZER01.
    Source(u"INSERT INTO [Eigenschaften Profil] VALUES (5, 250)"_s);
    for (const qint32 xy : {0, 2}) {
        SCOPED_TRACE(xy);
        // Emptied so that Stored(0) is the object of this pass and not that of the pass before.
        Importer().Stored.clear();
        Import(xy, u"SSGBENV1"_s);
        EXPECT_EQ(Stored(0).GENDATA_GetFieldContent(u"XCOORD"_s), xy == 0 ? u""_s : u"0"_s);
        EXPECT_EQ(Stored(0).GENDATA_GetFieldContent(u"YCOORD"_s), xy == 0 ? u""_s : u"0"_s);
        EXPECT_EQ(Stored(0).GENDATA_GetFieldContent(u"TK25"_s), u""_s);
        EXPECT_EQ(Stored(0).GENDATA_GetFieldContent(u"BENUTZER01"_s), u"5"_s);
        EXPECT_EQ(Stored(0).GENDATA_GetFieldContent(u"BENUTZER02"_s), u"250"_s);
    }
}

// Inside a mark the comma becomes a semicolon and the quotes go, while text around it, such as
// wr(5), stays. A quote alone also acts as separator: gws('x') has no comma and still becomes
// gws(;x), whereas gw(3) has neither and is left as it is.
TEST(TKPlotMarksTest, GroundwaterMarksGetASemicolonAndLoseTheirQuotes)
{
    struct Case {
        QString In;
        QString Out;
    };
    const Case cases[] = {
        {u"gw(3,'1.1.2000') and wr(5)"_s, u"gw(3;1.1.2000) and wr(5)"_s},
        {u"gw(2.5,'12.05.1998')"_s, u"gw(2.5;12.05.1998)"_s},
        {u"gws('x')"_s, u"gws(;x)"_s},
        {u"a gwf(1,2) b gwr(4,'5') c"_s, u"a gwf(1;2) b gwr(4;5) c"_s},
        // A mark without separator stays and the scan goes on behind it.
        {u"gw(3) gw(4,5)"_s, u"gw(3) gw(4;5)"_s},
        // Without ")" the scan ends.
        {u"gw(3,4"_s, u"gw(3,4"_s},
        {u"nothing"_s, u"nothing"_s},
        {u""_s, u""_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TKClass_DatabaseProject::TKPLOT_RewriteGroundwaterMarks(c.In), c.Out) << c.In.toStdString();
}

// Layers by depth without those of depth 0, rock always written; samples with provisional
// INVIDs; logs with their values.
TEST_P(TKPlotTest, LayersSamplesAndLogs)
{
    Master(1, 1, u"One"_s);
    // The doubled quotes are SQL for single ones, so the stored text is gw(3,'1.1.2000') and
    // wr(5). The deeper layer goes in first to show the sorting, and the layer of identifier 2
    // further down has no master row and must not turn up.
    Source(u"INSERT INTO SCHICHTEN VALUES (1, 3.5, 'q', 'S', 'g', 'f', 'braun', 'gw(3,''1.1.2000'') and wr(5)', 'b')"_s);
    Source(u"INSERT INTO SCHICHTEN VALUES (1, 1.25, '', '', 'U', '', '', '', '')"_s);
    Source(u"INSERT INTO SCHICHTEN VALUES (1, 0, 'x', 'x', '', '', '', '', '')"_s);
    Source(u"INSERT INTO SCHICHTEN VALUES (2, 9, 'other', 'x', '', '', '', '', '')"_s);
    // PMAT stands before PART in the source but behind it in TPRB, so mat and art change places in
    // the expected line.
    Source(u"INSERT INTO PROBEN VALUES (1, '1,5', 2, 'P1', 'mat', 'art', 'met', 'lab', 'L1', 'erg')"_s);
    Source(u"INSERT INTO PROBEN VALUES (1, 'bad', 1, 'P0', '', '', '', '', '', '')"_s);
    Source(u"INSERT INTO LOGS VALUES (1, 'Gamma', 10)"_s);
    Source(u"INSERT INTO LOGS VALUES (1, '', 11)"_s);
    Source(u"INSERT INTO [LOG-DATEN] VALUES (10, 2, '7.5')"_s);
    Source(u"INSERT INTO [LOG-DATEN] VALUES (10, 1, '6')"_s);
    Source(u"INSERT INTO [LOG-DATEN] VALUES (11, 1, '9')"_s);
    Import();
    const TKClass_KolvexObject& object = Stored(0);
    // PETH and PETN share field 4 with a semicolon between them: S and g give "S;g", an empty PETH
    // with U gives ";U".
    EXPECT_EQ(Rows(object, u"TLAY"_s, {2, 3, 4, 5, 6, 7, 13}),
              (QStringList{u"1.25||;U||||"_s, u"3.50|q|S;g|f|braun|gw(3;1.1.2000) and wr(5)|b"_s}));
    // Samples are numbered by depth, so P0 gets PRB001 although it was inserted second. Its
    // unreadable top 'bad' counts as 0.00, and '1,5' reads as 1.50. The 0000 in the identifier
    // stands where the object number will go once the object is stored.
    EXPECT_EQ(Rows(object, u"TPRB"_s, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
              (QStringList{u"PRJ0010000PRB001|0.00|1.00|P0||||||"_s,
                           u"PRJ0010000PRB002|1.50|2.00|P1|art|mat|met|lab|L1|erg"_s}));
    // The logs get running numbers in place of their ABB_ID, 10 becoming 1 and 11 becoming 2. A
    // log without a name takes its number as the name.
    EXPECT_EQ(Rows(object, u"TSREG"_s, {2, 3}), (QStringList{u"1|Gamma"_s, u"2|2"_s}));
    // The values refer to the new log number and are sorted by depth within each log, so the value
    // at 1 precedes the one at 2 that was inserted first.
    EXPECT_EQ(Rows(object, u"TSDAT"_s, {2, 3, 4}), (QStringList{u"1|1.00|6"_s, u"1|2.00|7.5"_s, u"2|1.00|9"_s}));
}

// Construction rows become borehole, backfill, element, special-element and filter records by
// their codes; equal neighbouring borehole diameters merge; pipes outside 1 to 5 or the pipe
// count are ignored; caps and the well head come first.
TEST_P(TKPlotTest, ConstructionRowsBecomeWellElements)
{
    // The pipe count of 9 would admit Ro7, so its absence below shows the limit of 5 at work.
    Master(1, 1, u"Well"_s, u"ANZ_ROHR, AUSB_NAM1, AUSB_NAM2, AB_UFLUR"_s,
           u"'9', 'Filter name that is longer than twenty', 'DN 12,5 x', 'unter Flur'"_s);
    // The same type letter means different things by the prefix of the first column: A gives ts
    // after Sch and vor after Ro, and K gives bk after Ro but sak after Kap. Unknown types such as
    // Z and X7 are kept as they are. The last two Ro1 rows are dropped, one for its empty type and
    // one for its unreadable top; unlike with samples, that top does not become 0.
    const QStringList rows{
        u"'Sch1', 'A', '0', 1, '300', 'top'"_s,     u"'Sch2', 'FF', '1', 2, '300', 'mid'"_s,
        u"'Sch3', 'Z', '2', 3, '250', 'low'"_s,     u"'Sch4', 'BTR', '0', 4, '400', 'bore'"_s,
        u"'Ro1', 'A', '1', 2, '115', 'head'"_s,     u"'Ro1', 'Filter', '2', 3, '115', 'screen'"_s,
        u"'Ro1', 'K', '3', 3.5, '115', 'cap'"_s,    u"'Ro2', '\u00dcb', '0.5', 1, '50', 'transit'"_s,
        u"'Ro2', 'X7', '1', 2.5, '50', 'other'"_s,  u"'Ro7', 'A', '0', 9, '50', 'seven'"_s,
        u"'Gw1', 'W', '0', 1.75, '', 'water'"_s,    u"'Ro1', '', '0', 9.5, '1', 'no type'"_s,
        u"'Ro1', 'A', 'x', 9.6, '1', 'bad depth'"_s,
    };
    for (const QString& row : rows)
        Source(u"INSERT INTO Ausbaudaten (IDNR, Kennung, Typ, OTIEF, UTIEF, Durchmesser, [Beschriftung 1]) "
               "VALUES (1, %1)"_s.arg(row));
    // Only Kap1 yields a cap. Kap0 names pipe 0, which is outside 1 to 5, and Kap2 carries the
    // value 0 instead of -1.
    Source(u"INSERT INTO Ausbaudaten VALUES (1, 'Kap1', 'K', '0', 0, '', '', '-1')"_s);
    Source(u"INSERT INTO Ausbaudaten VALUES (1, 'Kap0', 'K', '0', 0, '', '', '-1')"_s);
    Source(u"INSERT INTO Ausbaudaten VALUES (1, 'Kap2', 'K', '0', 0, '', '', '0')"_s);
    Import();
    // In TRT the cap comes first, ending at 1.00 where pipe 1 begins and 20 wider than its 115,
    // which gives 135. The other elements follow by their lower depth: 1.00, 1.75, 2.00, 2.50,
    // 3.00 and 3.50.
    const TKClass_KolvexObject& object = Stored(0);
    // The two rows of 300 are one interval from the first top to the second bottom.
    EXPECT_EQ(Rows(object, u"TBL"_s, {2, 3, 4}), (QStringList{u"0.00|2.00|300"_s, u"2.00|3.00|250"_s}));
    // The Sch4 row with type BTR is missing here and among the diameters; it becomes the special
    // element br instead.
    EXPECT_EQ(Rows(object, u"TVF"_s, {2, 3, 4, 5}),
              (QStringList{u"ts|0.00|1.00|top"_s, u"fik|1.00|2.00|mid"_s, u"Z|2.00|3.00|low"_s}));
    // pipe | code | top | bottom | diameter | label, INVID in front for filter pipes.
    EXPECT_EQ(Rows(object, u"TRT"_s, {2, 3, 4, 5, 6, 7, 9}),
              (QStringList{u"|1|sak|0.90|1.00|135|SEBA Kappe"_s, u"|2|ueb|0.50|1.00|50|transit"_s,
                           u"|1|gw|1.75|||water"_s, u"|1|vor|1.00|2.00|115|head"_s,
                           u"|2|X7|1.00|2.50|50|other"_s, u"PRJ0010000FIL001|1|fir|2.00|3.00|115|screen"_s,
                           u"|1|bk|3.00|3.50|115|cap"_s}));
    // The filter record shares its INVID with the fir element, which ties the two together. The
    // name is cut to 20 characters, the last of them a blank, and 12.50 is the number picked out
    // of 'DN 12,5 x'.
    EXPECT_EQ(Rows(object, u"TFI"_s, {2, 3, 4, 5, 6}),
              (QStringList{u"PRJ0010000FIL001|2.00|3.00|Filter name that is |12.50"_s}));
    // The well head takes the drilled width; then the drilled special element.
    EXPECT_EQ(Rows(object, u"TSE"_s, {2, 3, 4, 5, 7, 9}),
              (QStringList{u"hyd|0|0.1|400|unter Flur|"_s, u"br|0.00|4.00|400||bore"_s}));
}

// A master row whose head lies below ground gets no well head; without a drilled element the
// head is 20 wider than the first pipe.
TEST_P(TKPlotTest, TheWellHeadFollowsTheMasterRow)
{
    // OF_AUSB holds the truth value as a German word: 'wahr' suppresses the well head, 'Falsch'
    // does not.
    Master(1, 1, u"Below"_s, u"ANZ_ROHR, OF_AUSB"_s, u"'1', 'wahr'"_s);
    Master(2, 1, u"Above"_s, u"ANZ_ROHR, OF_AUSB"_s, u"'1', 'Falsch'"_s);
    for (int id : {1, 2})
        Source(u"INSERT INTO Ausbaudaten (IDNR, Kennung, Typ, OTIEF, UTIEF, Durchmesser) VALUES (%1, 'Ro1', 'A', "
               "'0', 3, '125')"_s.arg(id));
    Import();
    EXPECT_EQ(Rows(Stored(0), u"TSE"_s, {2}), QStringList());
    // The width of 145 is the pipe diameter 125 plus 20, as no drilled row gives a width.
    EXPECT_EQ(Rows(Stored(1), u"TSE"_s, {2, 3, 4, 5}), QStringList{u"hyd|0|0.1|145"_s});
}

// A source without the optional tables, and with a layer table that lacks a field, still gives
// the object with what it has.
TEST_P(TKPlotTest, MissingTablesAndFieldsAreLeftOut)
{
    Master(1, 1, u"Sparse"_s);
    // SetUp has created these tables, so they are dropped here; SCHICHTEN then comes back without
    // STRAT, PETN and others.
    for (const QString& table : {u"PROBEN"_s, u"LOGS"_s, u"Ausbaudaten"_s, u"SCHICHTEN"_s})
        Source(u"DROP TABLE "_s + table);
    Source(u"CREATE TABLE SCHICHTEN (IDNR INTEGER, UTIEF REAL, PETH TEXT)"_s);
    Source(u"INSERT INTO SCHICHTEN VALUES (1, 2, 'T')"_s);
    Import();
    ASSERT_EQ(Importer().StoredNames, QStringList{u"Sparse"_s});
    // Without a PETN column the rock is just T, with no semicolon behind it, and the absent STRAT
    // reads as empty.
    EXPECT_EQ(Rows(Stored(0), u"TLAY"_s, {2, 3, 4}), QStringList{u"2.00||T"_s});
    // Rows would return an empty list for an empty table as well, so the pointer is checked to
    // show that the table was not even created.
    EXPECT_EQ(Stored(0).TABLES_FindTable(u"TPRB"_s), nullptr);
    EXPECT_EQ(Stored(0).TABLES_FindTable(u"TRT"_s), nullptr);
}

// Stored for real: each object under the next free number with its long name, its samples'
// provisional identifiers re-based on that number.
TEST_P(TKPlotTest, ObjectsAreStoredInTheProjectDatabase)
{
    Master(1, 1, u"One"_s);
    Master(2, 2, u"Two"_s);
    Source(u"INSERT INTO SCHICHTEN VALUES (2, 3.5, 'q', 'S', '', '', '', '', '')"_s);
    Source(u"INSERT INTO PROBEN VALUES (2, '1', 2, 'P1', '', '', '', '', '', '')"_s);
    // Must be set before the import, since it decides whether the objects reach the database.
    Importer().StoreInDatabase = true;
    Import();
    // Joins the rows of project PRJ001 into one text such as "1:One,2:Two", ordered by object
    // number in the inner query. The second argument is an SQL expression and may combine columns.
    // COALESCE turns the NULL of an empty table into empty text.
    auto rows = [&](const QString& table, const QString& what) {
        return Scalar(u"SELECT COALESCE(GROUP_CONCAT(K, ','), '') FROM (SELECT LOCID || ':' || %1 AS K FROM %2 "
                      "WHERE PRJ_ID = 'PRJ001' ORDER BY LOCID)"_s.arg(what, T(table)));
    };
    // The identifier is made of the project PRJ001, the object number in four digits, the
    // inventory type BRG and 000.
    EXPECT_EQ(rows(u"LOC_LOCREG"_s, u"INVID || ':' || LONGNAME"_s), u"1:PRJ0010001BRG000:One,2:PRJ0010002BRG000:Two"_s);
    EXPECT_EQ(rows(u"LOC_TGD"_s, u"LONGNAME"_s), u"1:One,2:Two"_s);
    EXPECT_EQ(rows(u"LOC_TLAY"_s, u"STRAT"_s), u"2:q"_s);
    // While the object was in memory this sample would have been PRJ0010000PRB001; storing it as
    // object 2 replaces 0000 by 0002.
    EXPECT_EQ(rows(u"LOC_TPRB"_s, u"INVID"_s), u"2:PRJ0010002PRB001"_s);

    // A write-protected project refuses the first object; nothing more is written.
    Project().ProjectParams()->SetPrjOptions(TKClass_ProjectParams::PrjOptReadOnly);
    // The source still has two master rows, yet just one error line is expected, so the import
    // ends at the first refusal instead of trying the second.
    EXPECT_EQ(ErrorLines([&] { Import(); }), QStringList{u"The project is write protected."_s});
    // A successful second import would have added further objects, so the unchanged list shows
    // that nothing was stored.
    EXPECT_EQ(rows(u"LOC_LOCREG"_s, u"LONGNAME"_s), u"1:One,2:Two"_s);
}

// The TEST_P cases run only through this line. The parameter names the backend of the fixture; the
// source file is SQLite whatever it says.
INSTANTIATE_TEST_SUITE_P(Backends, TKPlotTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_DatabaseProject_TKPlot_test
