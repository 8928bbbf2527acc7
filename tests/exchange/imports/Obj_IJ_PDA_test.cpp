// PlotGatherer files into a project: XML and text files the tests write, imported into the
// SQLite project database and read back row by row; the readers' refusals and the coordinates.

#include "exchange/imports/Obj_IJ_PDA.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/MessageText.h"
#include "core/util/TextConversions.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/projects/ObjectImport_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace Obj_IJ_PDA_test {
namespace {

// Fills the "%s" places of a message from left to right: each argument replaces the first "%s"
// still in the text, so the arguments must come in the order of the template. For message 17303,
// {file, "2.0"} puts the path in the first place and 2.0 in the second. An argument that itself
// contains "%s" would catch the next replacement.
QString Fmt(quint16 id, const QStringList& args)
{
    QString text = MessageText(id);
    for (const QString& arg : args)
        text.replace(text.indexOf(u"%s"_s), 2, arg);
    return text;
}

// PDABOHR: general data PGD; the SEP layer table PLAY (type 2: DEPTH 2, L3 to L13); samples
// SSGPROBE (9: INVID 2, INVZBEG 3, INVZEND 4, INVNAME 5, S6 to S11, COUNT without decimals,
// WEIGHT); borehole ASBBOHRL (4: BLBEG, BLEND, BLWIDE, BLVERF, BLWERK); backfill ASBVERFL (5:
// VFCODE, VFBEG, VFEND, VFTYP, VFKGVON, VFKGBIS); casings ASBROHRE (6: INVID, TOURID, ELCODE,
// ELBEG 5, ELEND 6, ELWIDE, E8, ELTYP, ELMAT); filters ASBFILTR (8: INVID, INVZBEG, INVZEND).
// NOSEP: the same without a SEP layer table.
class PDAImportTest : public ObjectImportFixture, public ::testing::WithParamInterface<KDOTestBackend> {
protected:
    // Builds both object types on which the expectations rest. The columns given here come on top
    // of those AddImportTestTable lays down for the table type, which is why DEPTH, INVID or
    // ELCODE appear in the queries but not in these lists. A column renamed or dropped here
    // changes what the reader can store, so the expected rows must change with it.
    void BuildTypes(TKClass_ObjectTypeDefinitions& definitions, QStringList& types) override
    {
        using D = TKClass_TableDescription;
        // The option constants are bit numbers, not masks, so each has to be shifted before it is
        // passed. PGD carries the main-table bit and PLAY the SEP bit; the second one is what
        // NOSEP lacks.
        AddImportTestTable(definitions, u"PGD"_s, 1, 1u << D::OptMainTab,
                           {u"SHORTNAME"_s, u"LONGNAME"_s, u"XCOORD"_s, u"YCOORD"_s, u"PROJEKT"_s, u"BRGORT"_s,
                            u"AUFTRAG"_s, u"BOHRFIRMA"_s, u"BEARBEITER"_s, u"KOMMENTAR"_s, u"BEARB_DAT"_s,
                            u"BOHRZ_VON"_s, u"BOHRZ_BIS"_s, u"ORIGX"_s, u"ORIGY"_s});
        TKClass_TableStructure* layers = AddImportTestTable(
            definitions, u"PLAY"_s, 2, 1u << D::OptSEP1Compatible,
            {u"L3"_s, u"L4"_s, u"L5"_s, u"L6"_s, u"L7"_s, u"L8"_s, u"L9"_s, u"L10"_s, u"L11"_s, u"L12"_s, u"L13"_s});
        Q_UNUSED(layers);
        TKClass_TableStructure* samples = AddImportTestTable(
            definitions, u"SSGPROBE"_s, 9, 0, {u"S6"_s, u"S7"_s, u"S8"_s, u"S9"_s, u"S10"_s, u"S11"_s}, u"PRB"_s);
        // The number of decimals decides what survives of a value: with 0 decimals "12,7" is
        // stored as 12, while WEIGHT with 2 decimals keeps 3.25 from "3,25".
        samples->FieldDefs()->AddField(u"COUNT"_s, u"N"_s, 5, 0);
        samples->FieldDefs()->AddField(u"WEIGHT"_s, u"N"_s, 8, 2);
        AddImportTestTable(definitions, u"ASBBOHRL"_s, 4, 0, {u"BLVERF"_s, u"BLWERK"_s});
        AddImportTestTable(definitions, u"ASBVERFL"_s, 5, 0, {u"VFTYP"_s, u"VFKGVON"_s, u"VFKGBIS"_s});
        // Casings and filters share the key kind FIL. The XML test relies on it: a filter casing
        // and its row in ASBFILTR have to carry the same INVID, which Key(1, u"FIL", n) predicts
        // for both.
        AddImportTestTable(definitions, u"ASBROHRE"_s, 6, 0, {u"E8"_s, u"ELTYP"_s, u"ELMAT"_s}, u"FIL"_s);
        AddImportTestTable(definitions, u"ASBFILTR"_s, 8, 0, {}, u"FIL"_s);
        definitions.AppendObjectType({u"PDABOHR"_s, u"Field borehole"_s, 0,
                                      {u"PGD"_s, u"PLAY"_s, u"SSGPROBE"_s, u"ASBBOHRL"_s, u"ASBVERFL"_s,
                                       u"ASBROHRE"_s, u"ASBFILTR"_s}});
        // A main table alone makes a usable type but gives layers nowhere to go. That single
        // difference from PDABOHR is what the last import of the skip test depends on.
        AddImportTestTable(definitions, u"NGD"_s, 1, 1u << D::OptMainTab, {u"SHORTNAME"_s, u"LONGNAME"_s});
        definitions.AppendObjectType({u"NOSEP"_s, u"Plain"_s, 0, {u"NGD"_s}});
        types << u"PDABOHR"_s << u"NOSEP"_s;
    }

    void SetUp() override
    {
        // The base set-up runs inside ErrorLines so that messages raised while the tables are
        // created are collected and shown. The fatal assertion keeps the test body from running on
        // a half-built project.
        const QStringList errors = ErrorLines([this] { ObjectImportFixture::SetUp(); });
        ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }
    // The options are written by the callers as {Meridian, SaveX, SaveY}, but ImportPDA takes
    // SaveY before SaveX. The names are spelled out in the call to keep the two apart; swapping
    // them would put the northing text into the field meant for the easting.
    void Import(const QStringList& files, const TPDACoordinateOptions& options = {},
                const QString& type = u"PDABOHR"_s)
    {
        TKClass_DatabaseProject_PDA(Project()).ImportPDA(files, type, {}, options.SaveY, options.SaveX,
                                                          options.Meridian);
    }
    // The rows of a table of the project, fields joined by "|", rows by ",", in LOCID and
    // record order; reals come back with their decimal point ("2.0").
    QString Rows(const QString& table, const QString& fields)
    {
        // Each field gets its own COALESCE because in SQL a NULL joined with "||" makes the whole
        // expression NULL, and GROUP_CONCAT leaves NULLs out, so one empty field would hide its
        // entire row. "LOCID,SHORTNAME" becomes COALESCE(LOCID, '') || '|' || COALESCE(SHORTNAME,
        // '').
        QStringList parts;
        for (const QString& field : fields.split(u','))
            parts.append(u"COALESCE(%1, '')"_s.arg(field));
        // GROUP_CONCAT over no rows gives NULL, which the outer COALESCE turns into an empty text;
        // an empty table therefore compares equal to QString(). The sorting sits in the inner
        // query so that the rows reach the aggregate in order. Values holding "|" or "," would
        // blur the result, so the test data avoids them in the queried fields.
        return Scalar(u"SELECT COALESCE(GROUP_CONCAT(K, ','), '') FROM (SELECT %1 AS K FROM %2 WHERE PRJ_ID = "
                      "'PRJ001' ORDER BY LOCID, rowid)"_s.arg(parts.join(u" || '|' || "_s), T(u"LOC_"_s + table)));
    }
    // Predicts the record key the import should generate. The kind must be the one handed to
    // AddImportTestTable for that table, PRB for samples and FIL for casings and filters, and the
    // number counts from 1 within the location.
    QString Key(int loc, const char16_t* kind, int number)
    {
        return MakeNumberedKey(u"PRJ001"_s, loc, QString::fromUtf16(kind), number);
    }
    // Wraps a body in the Borehole root with the given namespace. The text is converted to UTF-8
    // to agree with the declaration; the degree signs in the coordinates would be misread
    // otherwise.
    QString Xml(const QString& name, const QString& space, const QString& body = {})
    {
        return WriteFile(name, (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Borehole xmlns=\""_s + space +
                                u"\">"_s + body + u"</Borehole>\n"_s)
                                   .toUtf8());
    }
    QStringList Errors(const std::function<void()>& call) { return ErrorLines(call); }
};

// Carries the highest format number the reader takes: the refusal table below accepts 2.0 and
// rejects 2.1, naming 2.0 in the message.
const QString kSpace = u"Location point type SEP1 / x y 2.0"_s;

// A full XML file: general data (the coordinates apart), layers by name with DEPTH_TO, samples
// with a decimal comma in a whole-number field and the key of their position, and the
// installations with one non-filter and two filter casings.
TEST_P(PDAImportTest, AnXmlFileBecomesOneObjectWithEveryTable)
{
    // NOFIELD and UNKNOWN match no column of their tables and must be passed over without harming
    // their neighbours. The first layer gives its depth as DEPTH_TO with a comma, the second as
    // DEPTH with a point, and both have to land in DEPTH. No element carries an INVID, so the keys
    // checked below must come from the import.
    const QString file = Xml(u"b1.xml"_s, kSpace,
                             u"<GeneralData><SHORTNAME>B1</SHORTNAME><LONGNAME>Borehole one</LONGNAME>"
                             "<NOFIELD>x</NOFIELD><XCOORD>8°41'23.1\" E</XCOORD><YCOORD>50°6'47.9\" N</YCOORD>"
                             "</GeneralData>"
                             "<Layers><Layer><DEPTH_TO>1,5</DEPTH_TO><L4>mS</L4><UNKNOWN>z</UNKNOWN></Layer>"
                             "<Layer><DEPTH>3.2</DEPTH><L3>G</L3></Layer></Layers>"
                             "<Samples><Sample><COUNT>12,7</COUNT><WEIGHT>3,25</WEIGHT><INVZBEG>1,5</INVZBEG></Sample>"
                             "<Sample><INVNAME>P2</INVNAME></Sample></Samples>"
                             "<Installations><Borehole><BLEND>9,5</BLEND><BLVERF>dry</BLVERF></Borehole>"
                             "<Backfill><VFTYP>sand</VFTYP></Backfill>"
                             "<Wellcasing><ELCODE>fis</ELCODE><ELBEG>0</ELBEG><ELEND>1</ELEND></Wellcasing>"
                             "<Wellcasing><ELCODE>fil</ELCODE><ELBEG>1,5</ELBEG><ELEND>2</ELEND></Wellcasing>"
                             "<Wellcasing><ELCODE>fi2</ELCODE><ELBEG>2</ELBEG><ELEND>4</ELEND></Wellcasing>"
                             "</Installations>"_s);
    Import({file});
    EXPECT_EQ(Rows(u"PGD"_s, u"LOCID,SHORTNAME,LONGNAME"_s), u"1|B1|Borehole one"_s);
    // 8°41'23.1" is 8 + 41/60 + 23.1/3600 = 8.68975, and 50°6'47.9" is 50 + 6/60 + 47.9/3600 =
    // 50.113306. The tolerance of 1e-5 covers the rounding of the second expected value. No
    // meridian is set, so the columns hold plain degrees.
    EXPECT_NEAR(Scalar(u"SELECT XCOORD FROM %1"_s.arg(T(u"LOC_PGD"_s))).toDouble(), 8.68975, 1e-5);
    EXPECT_NEAR(Scalar(u"SELECT YCOORD FROM %1"_s.arg(T(u"LOC_PGD"_s))).toDouble(), 50.11331, 1e-5);
    EXPECT_EQ(Rows(u"PLAY"_s, u"DEPTH,L3,L4"_s), u"1.5||mS,3.2|G|"_s);
    // "12,7" arrives as 12, so the fraction is cut off and not rounded up to 13. The second sample
    // names nothing but INVNAME; its key still counts on to 2 and its number fields stay empty,
    // which leaves the bare separators at the end.
    EXPECT_EQ(Rows(u"SSGPROBE"_s, u"INVID,INVZBEG,INVNAME,COUNT,WEIGHT"_s),
              Key(1, u"PRB", 1) + u"|1.5||12|3.25,"_s + Key(1, u"PRB", 2) + u"||P2||"_s);
    EXPECT_EQ(Rows(u"ASBBOHRL"_s, u"BLEND,BLVERF"_s), u"9.5|dry"_s);
    EXPECT_EQ(Rows(u"ASBVERFL"_s, u"VFTYP"_s), u"sand"_s);
    // All three casings stay in ASBROHRE, whatever their code. The codes "fil" and "fi2" also
    // yield a row in ASBFILTR with ELBEG and ELEND copied to INVZBEG and INVZEND, while "fis"
    // yields none.
    EXPECT_EQ(Rows(u"ASBROHRE"_s, u"ELCODE,ELBEG,ELEND"_s), u"fis|0.0|1.0,fil|1.5|2.0,fi2|2.0|4.0"_s);
    EXPECT_EQ(Rows(u"ASBFILTR"_s, u"INVID,INVZBEG,INVZEND"_s),
              Key(1, u"FIL", 1) + u"|1.5|2.0,"_s + Key(1, u"FIL", 2) + u"|2.0|4.0"_s);
    // The filters are the second and third casing but hold the numbers 1 and 2, so the "fis"
    // casing before them uses up no filter number. These are the same keys as in ASBFILTR, which
    // ties each filter to its casing.
    EXPECT_EQ(Scalar(u"SELECT GROUP_CONCAT(INVID, ',') FROM %1 WHERE ELCODE <> 'fis'"_s.arg(T(u"LOC_ASBROHRE"_s))),
              Key(1, u"FIL", 1) + u","_s + Key(1, u"FIL", 2));
}

// The namespace and root checks, in order; the files after a refused one are not imported.
TEST_P(PDAImportTest, RefusedXmlFilesRaiseTheirMessageAndStopTheImport)
{
    // Message 0 marks an accepted file. WithVersion tells that the message has a second place, to
    // be filled with the highest accepted number.
    struct TCase {
        const char16_t* Space;
        const char16_t* Root;
        quint16 Message;
        bool WithVersion;
    };
    // The rows pin down which check answers first. A namespace that breaks off after "SEP1" is
    // treated like the foreign "SEP3" (17301); with the right beginning but no readable number at
    // the end, as in "v2" or "x y", it is 17302; a readable number above 2.0 is 17303. An empty
    // namespace and a wrong root share 17300, even when, as in the last row, the namespace is
    // fine.
    const TCase cases[] = {
        {u"Location point type SEP1 / x y 1", u"Borehole", 0, false},
        {u"Location point type SEP1 / x y 2.0", u"Borehole", 0, false},
        {u"Location point type SEP1 / x y 2.1", u"Borehole", 17303, true},
        {u"Location point type SEP1 / x y 3.0", u"Borehole", 17303, true},
        {u"Location point type SEP1 / x y v2", u"Borehole", 17302, false},
        {u"Location point type SEP1 / x y", u"Borehole", 17302, false},
        {u"Location point type SEP3 / x y 1.0", u"Borehole", 17301, false},
        {u"Location point type SEP1", u"Borehole", 17301, false},
        {u"", u"Borehole", 17300, false},
        {u"Location point type SEP1 / x y 1.0", u"Sounding", 17300, false},
    };
    int n = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Space).toStdString());
        // The counter goes into the file names and into SHORTNAME, so each case can be recognised
        // in the table that all of them share.
        const QString name = u"f%1.xml"_s.arg(++n);
        const QString root = QString::fromUtf16(c.Root);
        const QString file = WriteFile(
            name, (u"<"_s + root + u" xmlns=\""_s + QString::fromUtf16(c.Space) + u"\"><GeneralData><SHORTNAME>N"_s +
                   QString::number(n) + u"</SHORTNAME></GeneralData></"_s + root + u">"_s)
                      .toUtf8());
        // A valid file placed behind the one under test. Its row shows whether the import went on:
        // A1 and A2 must appear, and after a refusal there must be no new row at all.
        const QString after = Xml(u"after%1.xml"_s.arg(n), kSpace,
                                  u"<GeneralData><SHORTNAME>A%1</SHORTNAME></GeneralData>"_s.arg(n));
        // Rows of the earlier accepted cases stay in the project, so a refusal is judged against
        // this snapshot and not against an empty table.
        const QString before = Rows(u"PGD"_s, u"SHORTNAME"_s);
        const QStringList errors = Errors([&] { Import({file, after}); });
        if (c.Message == 0) {
            EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
            continue;
        }
        const QStringList args =
            c.WithVersion ? QStringList{file, u"2.0"_s} : QStringList{file};
        // Comparing the whole list also proves that exactly one message was raised; a second one
        // from the following file would fail here.
        EXPECT_EQ(errors, QStringList{Fmt(c.Message, args)});
        EXPECT_EQ(Rows(u"PGD"_s, u"SHORTNAME"_s), before);
    }
    EXPECT_EQ(Rows(u"PGD"_s, u"SHORTNAME"_s), u"N1,A1,N2,A2"_s);
}

// Malformed and refused documents raise the reader's error and store nothing.
TEST_P(PDAImportTest, MalformedXmlStoresNothing)
{
    // The text breaks off in the middle of a start tag, after a namespace that would have been
    // accepted, so the failure comes from the XML itself and not from the header checks.
    const QString truncated = WriteFile(u"t.xml"_s, "<Borehole xmlns=\"Location point type SEP1 / x y 1\"><Gen");
    // This document is complete, but its SHORTNAME consists of an entity declared in a DOCTYPE. It
    // must be refused as a whole; a stored "boom" or an empty name would both be failures.
    const QString entity = WriteFile(
        u"e.xml"_s, "<?xml version=\"1.0\"?><!DOCTYPE Borehole [<!ENTITY x \"boom\">]>"
                    "<Borehole xmlns=\"Location point type SEP1 / x y 1\"><GeneralData><SHORTNAME>&x;</SHORTNAME>"
                    "</GeneralData></Borehole>");
    // The wording comes from the reader and is left open; what counts is that an error is raised
    // and that the table is still empty after each file.
    for (const QString& file : {truncated, entity}) {
        EXPECT_FALSE(Errors([&] { Import({file}); }).isEmpty()) << file.toStdString();
        EXPECT_EQ(Rows(u"PGD"_s, u"SHORTNAME"_s), QString());
    }
}

// A text file with every section: the key sections, the dates found anywhere, the record
// sections by the mapping table, a record line with more fields than mapped, and a section the
// object type lacks no table for.
TEST_P(PDAImportTest, ATextFileFillsTheTablesByTheSectionMapping)
{
    // The degree sign is written as UTF-8 bytes, and the literal is split after \xb0 because a hex
    // escape takes in every hex digit that follows: "\xb041" would be read as one number. The
    // first layer line has fourteen fields for twelve columns, a blank line follows, and the next
    // line stops after two fields. The toDate line stands under [Other] on purpose, to show that
    // dates are found outside their section.
    const QString file = WriteFile(
        u"k1.kpg"_s,
        "[KolvexPlotgatherer V1.0]\r\n"
        "[General Data]\r\nSHORTNAME=K1\r\nLONGNAME=Text borehole\r\nObject=Site A\r\nLocation=\r\n"
        "X_DEG=8\xc2\xb0" "41'23.1\"\r\nY_DEG=50\xc2\xb0" "6'47.9\"\r\nDate=01.02.2020\r\n"
        "[Extension]\r\nAuftraggeber=City\r\nCompany=Drill Ltd\r\nRemark=wet\r\nfromDate=03.02.2020\r\n"
        "[Layer]\r\n1,5/a1/a2/a3/a4/a5/a6/a7/a8/a9/a10/a11/extra/more\r\n\r\n2/b1\r\n"
        "[Sample]\r\n0.5/1,25/GP\r\n"
        "[Borehole]\r\n0/2/200/dry/rig\r\n"
        "[Backfill]\r\n0/1/sand/VF/k1/k2\r\n"
        "[Well design]\r\n0/2/fil/7/8/PVC/steel\r\n"
        "[Other]\r\nx/y\r\n"
        "toDate=04.02.2020\r\n");
    // Meridian 0 leaves the degrees unconverted, yet the two named fields still receive the
    // original texts. Keeping the texts does not depend on a conversion.
    Import({file}, {0, u"ORIGX"_s, u"ORIGY"_s});
    // The expected values follow the order of the column list: Object goes to PROJEKT,
    // Auftraggeber to AUFTRAG, Company to BOHRFIRMA and Remark to KOMMENTAR. The empty "Location="
    // leaves BRGORT empty without shifting the others.
    EXPECT_EQ(Rows(u"PGD"_s, u"SHORTNAME,LONGNAME,PROJEKT,BRGORT,AUFTRAG,BOHRFIRMA,KOMMENTAR,BEARB_DAT,BOHRZ_VON,"
                             "BOHRZ_BIS,ORIGX,ORIGY"_s),
              u"K1|Text borehole|Site A||City|Drill Ltd|wet|01.02.2020|03.02.2020|04.02.2020|8°41'23.1\"|50°6'47.9\""_s);
    // Layer: 0 depth, 1 to 4, 2 to 8, 3 to 5, 4 to 3, 5 to 6, 6 to 7, 7 to 9 ... 11 to 13.
    EXPECT_EQ(Rows(u"PLAY"_s, u"DEPTH,L3,L4,L5,L6,L7,L8,L9,L10,L11,L12,L13"_s),
              u"1.5|a4|a1|a3|a5|a6|a2|a7|a8|a9|a10|a11,2.0||b1|||||||||"_s);
    // One line mixes a decimal point and a decimal comma, "0.5/1,25"; both are read as numbers.
    EXPECT_EQ(Rows(u"SSGPROBE"_s, u"INVID,INVZBEG,INVZEND,INVNAME"_s), Key(1, u"PRB", 1) + u"|0.5|1.25|GP"_s);
    EXPECT_EQ(Rows(u"ASBBOHRL"_s, u"BLBEG,BLEND,BLWIDE,BLVERF,BLWERK"_s), u"0.0|2.0|200|dry|rig"_s);
    // The code is the third field of the line but the first column in this query: "0/1/sand/VF"
    // fills VFBEG, VFEND, VFCODE and VFTYP in that order.
    EXPECT_EQ(Rows(u"ASBVERFL"_s, u"VFCODE,VFBEG,VFEND,VFTYP,VFKGVON,VFKGBIS"_s), u"sand|0.0|1.0|VF|k1|k2"_s);
    EXPECT_EQ(Rows(u"ASBROHRE"_s, u"ELBEG,ELEND,ELCODE,ELWIDE,E8,ELTYP,ELMAT"_s), u"0.0|2.0|fil|7|8|PVC|steel"_s);
}

// Files without the header, files of another extension and missing files are passed over; an
// object type without a SEP layer table takes no text file.
TEST_P(PDAImportTest, TextFilesWithoutHeaderOrLayerTableAreSkipped)
{
    // These files end their lines with a bare line feed, while the full text file above uses
    // carriage return and line feed; both forms must be read.
    const QString good = WriteFile(u"g.kpg"_s, "[KolvexPlotgatherer V1.0]\n[General Data]\nSHORTNAME=G\n");
    const QString noHeader = WriteFile(u"n.kpg"_s, "[KolvexPlotgatherer V2.0]\n[General Data]\nSHORTNAME=N\n");
    const QString other = WriteFile(u"o.txt"_s, "[KolvexPlotgatherer V1.0]\n[General Data]\nSHORTNAME=O\n");
    // An extension in capitals counts like ".kpg", whereas the ".txt" file with an equally good
    // header does not.
    const QString upper = WriteFile(u"U.KPG"_s, "[KolvexPlotgatherer V1.0]\n[General Data]\nSHORTNAME=U\n");
    // A skipped file does not end the run, unlike a refused XML file: the list starts with a bad
    // header and has a missing file before the last good one. Skipped files take no location
    // number either, so G and U get 1 and 2.
    Import({noHeader, good, other, FDir.filePath(u"missing.kpg"_s), upper});
    EXPECT_EQ(Rows(u"PGD"_s, u"LOCID,SHORTNAME"_s), u"1|G,2|U"_s);
    // The very file that was just imported is offered again, so nothing but the object type can be
    // the reason that NGD stays empty.
    Import({good}, {}, u"NOSEP"_s);
    EXPECT_EQ(Rows(u"NGD"_s, u"SHORTNAME"_s), QString());
}

// The coordinate table over both formats: with and without meridian, the same and different
// target fields, one coordinate missing.
TEST_P(PDAImportTest, CoordinatesAndTheKeptOriginalTexts)
{
    struct TCase {
        qint32 Meridian;
        const char16_t* SaveX;
        const char16_t* SaveY;
        bool BothCoordinates;
        const char16_t* Kept;   // ORIGX|ORIGY
    };
    // In the third row "origx" names the same field as "ORIGX" apart from case; the two texts then
    // share it, the easting first, separated by a space. In the last row the northing is missing,
    // and nothing is kept although both target fields are named. The inputs end in "E", which the
    // kept text no longer shows.
    const TCase cases[] = {
        {0, u"", u"", true, u"|"},
        {2, u"ORIGX", u"ORIGY", true, u"8°41'23.1\"|50°6'47.9\""},
        {2, u"ORIGX", u"origx", true, u"8°41'23.1\" 50°6'47.9\"|"},
        {0, u"", u"ORIGY", true, u"|50°6'47.9\""},
        {2, u"ORIGX", u"ORIGY", false, u"|"},
    };
    int n = 0;
    for (const TCase& c : cases) {
        // Each case runs through both readers, giving ten imports with n from 1 to 10. The same
        // expectations apply to both, so the two formats cannot drift apart.
        for (bool xml : {true, false}) {
            SCOPED_TRACE(n);
            ++n;
            const QString y = c.BothCoordinates ? u"50°6'47.9\""_s : QString();
            // The northing is escaped for XML because of its seconds mark. The text format takes
            // it as it is, and a missing northing leaves an empty element or an empty value behind
            // the key.
            const QString file =
                xml ? Xml(u"c%1.xml"_s.arg(n), kSpace,
                          u"<GeneralData><SHORTNAME>C%1</SHORTNAME><XCOORD>8°41'23.1\" E</XCOORD><YCOORD>%2</YCOORD>"
                          "</GeneralData>"_s.arg(n).arg(y.toHtmlEscaped()))
                    : WriteFile(u"c%1.kpg"_s.arg(n), (u"[KolvexPlotgatherer V1.0]\n[General Data]\nSHORTNAME=C%1\n"
                                                      "X_DEG=8°41'23.1\" E\nY_DEG=%2\n"_s.arg(n).arg(y))
                                                         .toUtf8());
            Import({file}, {c.Meridian, QString::fromUtf16(c.SaveX), QString::fromUtf16(c.SaveY)});
            // Earlier imports stay in the table, so the row is picked by the SHORTNAME that
            // carries the current number.
            const QString where = u" FROM %1 WHERE SHORTNAME = 'C%2'"_s.arg(T(u"LOC_PGD"_s)).arg(n);
            EXPECT_EQ(Scalar(u"SELECT COALESCE(ORIGX, '') || '|' || COALESCE(ORIGY, '')"_s + where),
                      QString::fromUtf16(c.Kept));
            const QString x = Scalar(u"SELECT XCOORD"_s + where);
            const QString northing = Scalar(u"SELECT YCOORD"_s + where);
            // With one coordinate missing the other is not stored either: XCOORD must stay empty
            // although the file gives a full easting.
            if (!c.BothCoordinates) {
                EXPECT_TRUE(x.isEmpty()) << x.toStdString();
            } else if (c.Meridian == 0) {
                EXPECT_NEAR(x.toDouble(), 8.68975, 1e-5);
                EXPECT_NEAR(northing.toDouble(), 50.11331, 1e-5);
            } else {
                // Zone 3 of the 9° meridian; 8.69° lies west of it.
                EXPECT_TRUE(x.startsWith(u'3')) << x.toStdString();
                // The zone's meridian lies at easting 3 500 000. 8.69° is about 0.31° west of 9°,
                // roughly 22 km at this latitude, which gives an easting near 3 478 000, inside
                // the bounds.
                EXPECT_GT(x.toDouble(), 3470000.0);
                EXPECT_LT(x.toDouble(), 3500000.0);
                EXPECT_GT(northing.toDouble(), 5550000.0);
                EXPECT_LT(northing.toDouble(), 5560000.0);
            }
        }
    }
}

// Parameterised tests run for the listed backends, here SQLite alone. Rows depends on that choice,
// as it uses GROUP_CONCAT and rowid.
INSTANTIATE_TEST_SUITE_P(Backends, PDAImportTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace Obj_IJ_PDA_test
