// SEP1 and GEF files read into an object, and the object written as SEP text: header fields
// through a filter, well lines, layers with recoded columns and their samples, the result codes,
// and a round trip through both.
#include "projects/TK_KolvexObject.h"

#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_ImportFilters.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include "tests/projects/CustomerObject_fixture.h"
#include "tests/projects/Layers_fixture.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_SEP_test {
namespace {

using D = TKClass_TableDescription;

// One filter entry as a test writes it; newFilter copies it into a TSVO_SEPEntry. LineNr and FBeg
// count from 1, so {2, 14, 6, 0, n} covers columns 14 to 19 of the file's second line. FLen 0
// takes the rest of the line. FPos is the field's index plus 1; entries with FPos 0 name no field
// and serve to reach a line or to fill a place.
struct TEntry {
    quint8 LineNr, FBeg, FLen, FDec, FPos;
};

// The object's general-data structure has two fields in front of these 18, so SHORTNAME has index
// 2 and FPos 3. Some tests use literal positions (6, 13, 14, 28), so adding, removing or moving a
// name changes which field they hit. ":N" and ":D" mark the number and date fields that the header
// and export tests depend on.
const QStringList kGeneralFields{u"SHORTNAME"_s, u"LONGNAME"_s, u"XCOORD"_s,   u"YCOORD"_s,  u"ZCOORDE:N"_s,
                                 u"TK25"_s,      u"ARFACH"_s,   u"ARNUM"_s,    u"KOMMENTAR"_s, u"BOHRDAT:D"_s,
                                 u"NUMF:N"_s,    u"KIND"_s,     u"FLAG"_s,     u"OLDX"_s,    u"OLDY"_s,
                                 u"BZEITA_T"_s,  u"BZEITA_M"_s, u"BZEITA_J"_s};

// SEPL: the SEP layer table (depth 2, columns 3 to 7 coded with TSTDIC, 8 to 13 plain); PROBEN
// samples (fields 6 to 11 added); the well tables.
QList<TCustomerTable> sepTables(bool withSEPTable = true)
{
    QStringList layerFields;
    // The number in each name is also the field index that the tests later pass to GetValue and
    // SetValue: "F3@3" is read back with GetValue(3).
    for (int f = 3; f <= 13; ++f)
        layerFields.append(u"F"_s + QString::number(f) + u'@' + QString::number(f));
    QStringList sampleFields;
    // Fields 3 to 5 of a sample (top, bottom, kind) are used by the tests but not added here; the
    // added ones start at 6.
    for (int f = 6; f <= 11; ++f)
        sampleFields.append(u"S"_s + QString::number(f) + u'@' + QString::number(f));
    QList<TCustomerTable> tables{{u"PROBEN"_s, 9, sampleFields},
                                 {u"BORE"_s, 4, {}},
                                 {u"FILL"_s, 5, {}},
                                 {u"PIPE"_s, 6, {}},
                                 {u"FILT"_s, 8, {}}};
    // SEPL exists in both variants and only the option bit differs. Result 3 in the tests
    // therefore comes from the missing option, not from a missing table.
    tables.prepend({u"SEPL"_s, 2, layerFields, withSEPTable ? 1u << D::OptSEP1Compatible : 0u});
    return tables;
}

// Builds the object that nearly all tests work on; the caller owns it. Tests call it again in
// mid-test to start from empty fields and tables, since a second read into the same object would
// mix with the first.
TKOwned<TKClass_KolvexObject> newSEPObject(const QString& type = u"TESTSEP"_s, bool withSEPTable = true)
{
    TKOwned<TKClass_KolvexObject> object = NewCustomerObject(type, kGeneralFields, sepTables(withSEPTable));
    TKClass_FieldDefs* fields = object->TABLES_FindStructure(u"SEPL"_s)->FieldDefs();
    // Just these five columns get the dictionary. Fields 8 to 13 stay plain because recoding puts
    // its results there.
    for (int f = 3; f <= 7; ++f)
        fields->GetFieldDef(f)->SetField_Dic(u"TSTDIC"_s);
    // Two decimals shape the exported depth: a layer entered as "1" is written "1.00".
    fields->GetFieldDef(2)->SetField_Dec(2);
    return object;
}

// FPos of a general-data field: its index counted from 1.
quint8 fpos(const TKClass_KolvexObject& object, const QString& name)
{
    // FindFieldIndex counts from 0 and the filter from 1, hence the + 1. The result has to fit a
    // quint8, so this works for indexes up to 254.
    return quint8(object.TABLES_FindGenDataStructure()->FieldDefs()->FindFieldIndex(name) + 1);
}

// Turns the short entry list into a filter object. The entries keep the order given, and the lists
// in these tests run in ascending line order. The head is the project type the export looks for;
// the import gets its filter handed over directly.
TKOwned<TSVO_SEPFltr> newFilter(const QString& head, std::initializer_list<TEntry> entries)
{
    TKOwned<TSVO_SEPFltr> filter(static_cast<TSVO_SEPFltr*>(TSVO_SEPFltr::StaticClass().AllocateInstance()));
    filter->HeadDesc = head;
    filter->Entrys.reset(new TColl);
    for (const TEntry& e : entries) {
        auto* entry = static_cast<TSVO_SEPEntry*>(TSVO_SEPEntry::StaticClass().AllocateInstance());
        entry->LineNr = e.LineNr;
        entry->FBeg = e.FBeg;
        entry->FLen = e.FLen;
        entry->FDec = e.FDec;
        entry->FPos = e.FPos;
        filter->Entrys->Insert(entry);
    }
    return filter;
}

// A card: the key "1234HY0007", the 3-digit line number, the content.
QString card(int number, const QString& content)
{
    // The key has 10 characters and the number 3, so the content starts at column 14: card(7, "x")
    // gives "1234HY0007007x". A number above 999 is not cut and would push the content to the
    // right.
    return u"1234HY0007"_s + QString::number(number).rightJustified(3, u'0') + content;
}

// A card whose content starts at Column (counted from 1) after blanks.
QString cardAt(int number, int column, const QString& content)
{
    // Column must be at least 14, the first one behind the key. Column 26 gives 12 blanks after
    // the 13 key characters. Number is the card's own number; in the header the card numbered n is
    // line n + 1 of the file, because the comment line comes first.
    return card(number, QString(column - 14, u' ') + content);
}

// The line with Text from Column (counted from 1) on, padded with blanks as needed.
QString placed(QString line, int column, const QString& text)
{
    // Padding comes first because a replace that starts behind the end of a string changes
    // nothing. For column 15 and "6.0" a 13-character card grows to 17 characters and indexes 14
    // to 16 are overwritten. Text further right stays, so calls can be nested in any column order.
    line = line.leftJustified(column - 1 + text.size(), u' ');
    line.replace(column - 1, text.size(), text);
    return line;
}

TStringList lines(const QStringList& list)
{
    return TStringList(list);
}

// Holds the object under test and a dictionary whose codes cover the cases of the recoding: G, S
// and et stay in their column, while u, h, fe and x belong to option groups and move to fields of
// their own. The import tests use it directly, the export tests through SEPExportTest.
class SEPTest : public LayersFixture {
protected:
    void SetUp() override
    {
        LayersFixture::SetUp();
        // Each entry is a code, a tab and its text. The layers in the tests contain the codes, so
        // "G,u" in a column means two entries of this list.
        TKClass_Dictionary* dictionary =
            AddDictionary(u"TSTDIC"_s, {u"G\tgravel"_s, u"S\tsand"_s, u"u\tsilty"_s, u"h\thumous"_s,
                                        u"fe\tmoist"_s, u"x\tmarked"_s, u"et\tetc"_s});
        // Comma and semicolon separate the codes within one layer column. PrepareDelimiters has to
        // follow SetDelimiters so that it works on the new set.
        dictionary->Description()->SetDelimiters(u",;"_s);
        dictionary->Description()->PrepareDelimiters();
        // Group options: u 0, h 1, fe 2 (with its norm text), x 3.
        const QList<QPair<QString, int>> groups{{u"u"_s, 1}, {u"h"_s, 2}, {u"fe"_s, 3}, {u"x"_s, 4}};
        // The type set here decides the target field of a code: type 1 ends in field 9, 2 in field
        // 10, 3 in field 11 and 4 in field 12, that is 8 plus the type.
        for (const auto& group : groups) {
            TKClass_DictionaryCode* code = dictionary->Codes()->SEARCH_SearchCode(group.first, false);
            // A failed ASSERT leaves SetUp at once with Object still empty; gtest then skips the
            // test body but still runs TearDown, where resetting an empty Object does nothing.
            ASSERT_NE(code, nullptr);
            code->SetCodeGroupOptionType(group.second);
            code->GetCodeDefs()->CheckDefaultItem();
        }
        // Needs the loop before it, which has called CheckDefaultItem for "fe". With a norm text,
        // field 11 receives "feucht" instead of the code; u, h and x have none and arrive as the
        // codes themselves.
        dictionary->Codes()->SEARCH_SearchCode(u"fe"_s, false)->GetCodeDefs()->DefaultCodeDef()->SetNorm(u"feucht"_s);
        Object = newSEPObject();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the object goes before the base fixture takes down what it was
        // built on.
        Object.reset();
        // The export filters are global. Left in place they would reach the next test, and
        // ResultCodesTellHowFarTheExportCame expects result 2 before it has installed any.
        SetSEPImportExportFilters({});
        LayersFixture::TearDown();
    }

    // Looks the position up in the current Object, so Object must be set when a filter is built. A
    // filter stays usable after Object is replaced by one with the same field list, which several
    // tests do.
    quint8 F(const QString& name) const { return fpos(*Object, name); }
    QString G(const QString& name) const { return Object->GENDATA_GetFieldContent(name); }
    TKClass_Table* Table(const QString& desc) const { return Object->TABLES_FindTable(desc); }
    qsizetype Count(const QString& desc) const
    {
        // A table that was never created counts as 0, like an empty one, so tests can check
        // "nothing stored" without caring which of the two it is.
        const TKClass_Table* table = Table(desc);
        return table ? table->GetRecordCount() : 0;
    }
    quint8 Read(const QStringList& file, const TSVO_SEPFltr& filter, qint32 meridian = 0, bool oem = false)
    {
        // Returns the import's result code: 0 read through, 1 no general data, 2 file shorter than
        // the filter, 3 no SEP layer table. Meridian 0 means no conversion; otherwise the
        // coordinates as read are kept in OLDX and OLDY.
        return Object->IMPORT_ReadSEP1(lines(file), filter, meridian, u"OLDX"_s, u"OLDY"_s, oem);
    }
    // A file of the comment line, n - 1 header cards and the layer cards.
    static QStringList File(int headerLines, const QStringList& layerCards = {})
    {
        // File(3) gives the comment line and cards 1 and 2, so file[i] is the card numbered i and
        // line i + 1 for the filter. A test that fills file[1] therefore uses LineNr 2.
        QStringList file{u"comment"_s};
        for (int i = 1; i < headerLines; ++i)
            file.append(card(i, QString()));
        return file + layerCards;
    }
    // A filter that only walks to line n.
    TKOwned<TSVO_SEPFltr> WalkTo(quint8 n) { return newFilter(u"TESTSEP"_s, {{n, 1, 0, 0, 0}}); }

    // Owns the object under test. Pointers from Table() and the records behind them belong to it,
    // so they must be fetched again after it is replaced.
    TKOwned<TKClass_KolvexObject> Object;
};

// --- Header, result codes and line walking.

TEST_F(SEPTest, AFileShorterThanTheFilterGivesResultTwoWithoutConversionOrLayers)
{
    QStringList file = File(12, {});
    // X takes columns 14 to 22, three blanks follow, and Y starts at column 26, matching the two
    // entries of the filter.
    file[2] = cardAt(2, 14, u"3500000.5   5800000.25"_s);
    const auto filter = newFilter(u"TESTSEP"_s, {{3, 14, 9, 0, F(u"XCOORD"_s)}, {3, 26, 10, 0, F(u"YCOORD"_s)},
                                                 {14, 14, 5, 0, F(u"KIND"_s)}});
    // The entries before the missing line have already been applied, so XCOORD is filled. The
    // conversion comes later and is not reached: OLDX stays empty although meridian 4 was asked
    // for.
    EXPECT_EQ(Read(file, *filter, 4), 2);
    EXPECT_EQ(G(u"XCOORD"_s), u"3500000.5"_s);
    EXPECT_EQ(G(u"OLDX"_s), QString());
    EXPECT_EQ(Count(u"SEPL"_s), 0);

    // Without general data: 1; without a SEP layer table: 3 after the header.
    TKOwned<TKClass_KolvexObject> bare = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    EXPECT_EQ(bare->IMPORT_ReadSEP1(lines(file), *filter, 0, QString(), QString(), false), 1);
    EXPECT_EQ(bare->IMPORT_ReadGEF(lines(file)), 1);
    Object = newSEPObject(u"TESTSEP"_s, false);
    EXPECT_EQ(Read(File(3, {card(100, u"1.0/G$"_s)}), *newFilter(u"TESTSEP"_s, {{2, 14, 5, 0, F(u"KIND"_s)}})), 3);
    EXPECT_EQ(Count(u"SEPL"_s), 0);
}

TEST_F(SEPTest, HeaderValuesFollowTheFilter)
{
    // A null Field means that the case is about a fixed position: Entry.FPos is used as it stands
    // and the field's name is looked up from it. Otherwise FPos is filled in from the name.
    struct Case {
        const char* Name;
        QString Line2;         // content of line 2 from column 14
        TEntry Entry;          // FPos of the field named by Field
        const char* Field;
        QString Expected;
    };
    // "  B 12  x" with length 6 gives "  B 12", trimmed to "B 12". Two-digit years do not all get
    // the same century: 85 becomes 1985 and 24 becomes 2024. "abc" ends before column 19, the last
    // one the entry covers, so the entry is passed over. Positions 13, 14 and 6 put a default of
    // their own in place of an empty value; for 13 the default appears at column 14 but not at
    // column 20.
    const QList<Case> cases{
        {"text trimmed", u"  B 12  x"_s, {2, 14, 6, 0, 0}, "SHORTNAME", u"B 12"_s},
        {"rest of the line", u"  the rest  "_s, {2, 14, 0, 0, 0}, "LONGNAME", u"the rest"_s},
        {"date ddmmyy, old century", u"010285"_s, {2, 14, 6, 0, 0}, "BOHRDAT", u"01.02.1985"_s},
        {"date ddmmyy, sliding century", u"010224"_s, {2, 14, 6, 0, 0}, "BOHRDAT", u"01.02.2024"_s},
        {"date ddmmyyyy", u"01022003"_s, {2, 14, 8, 0, 0}, "BOHRDAT", u"01.02.2003"_s},
        {"date of another form kept", u"1.2.03"_s, {2, 14, 6, 0, 0}, "BOHRDAT", u"1.2.03"_s},
        {"short line does not count", u"abc"_s, {2, 14, 6, 0, 0}, "SHORTNAME", u"before"_s},
        {"empty line 2 column 14, FPos 13", u""_s, {2, 14, 3, 0, 13}, nullptr, u"1"_s},
        {"empty line 2 column 15, FPos 14", u""_s, {2, 15, 3, 0, 14}, nullptr, u"U"_s},
        {"empty FPos 13 elsewhere stays", u""_s, {2, 20, 3, 0, 13}, nullptr, u"before"_s},
        {"empty FPos 6", u""_s, {2, 14, 3, 0, 6}, nullptr, u"0"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Object = newSEPObject();
        TEntry entry = c.Entry;
        QString field;
        if (c.Field) {
            field = QString::fromLatin1(c.Field);
            // Set after Object has been replaced, as F looks in the current object.
            entry.FPos = F(field);
        } else {
            // GetFieldDef counts from 0 and FPos from 1.
            field = Object->TABLES_FindGenDataStructure()->FieldDefs()->GetFieldDef(entry.FPos - 1)->Field_Name();
        }
        // The marker tells a field that the import left alone ("before") from one that it emptied
        // or filled.
        Object->GENDATA_SetFieldContent(field, u"before"_s, true, false);
        QStringList file = File(3);
        file[1] = card(1, c.Line2);
        EXPECT_EQ(Read(file, *newFilter(u"TESTSEP"_s, {entry})), 0);
        EXPECT_EQ(G(field), c.Expected);
    }
}

TEST_F(SEPTest, ProjectTypesTakeTheirOwnFields)
{
    Object = newSEPObject(u"PRADSTV2"_s);
    QStringList file = File(3);
    file[1] = card(1, u"24121999"_s);
    // 200 is no field index but a special position of this project type: the date is split over
    // the three BZEITA fields, 24, 12 and 1999. The header values are in place although the result
    // is 3.
    EXPECT_EQ(Read(file, *newFilter(u"PRADSTV2"_s, {{2, 14, 8, 0, 200}})), 3);   // no version header table
    EXPECT_EQ(G(u"BZEITA_T"_s), u"24"_s);
    EXPECT_EQ(G(u"BZEITA_M"_s), u"12"_s);
    EXPECT_EQ(G(u"BZEITA_J"_s), u"1999"_s);
    // "PRADSTV1": field 28 is a date whatever its type (the type has 28 fields here).
    QStringList many = kGeneralFields;
    // Starts at 18 + 2 = 20 because of the two fields in front of the list, so each added name
    // carries its own index. X20 to X27 bring the structure to 28 fields, and FPos 28 is X27.
    for (qsizetype i = many.size() + 2; i < 28; ++i)
        many.append(u"X"_s + QString::number(i));
    Object = NewCustomerObject(u"PRADSTV1"_s, many, sepTables());
    file[1] = card(1, u"310399"_s);
    EXPECT_EQ(Read(file, *newFilter(u"PRADSTV1"_s, {{2, 14, 6, 0, 28}})), 0);
    EXPECT_EQ(Object->TABLES_FindGenDataStructure()->FieldDefs()->GetFieldDef(27)->Field_Name(), u"X27"_s);
    // X27 is declared without ":D", so the date form can come only from the project type and the
    // position.
    EXPECT_EQ(G(u"X27"_s), u"31.03.1999"_s);
}

// The filter's entries jump from line 3 to line 5: the line-5 entry reads line 5.
TEST_F(SEPTest, AFilterThatSkipsALineReadsEachEntryFromItsLine)
{
    QStringList file = File(6);
    file[2] = cardAt(2, 14, u"third"_s);
    file[3] = cardAt(3, 14, u"fourth"_s);
    file[4] = cardAt(4, 14, u"fifth"_s);
    const auto filter =
        newFilter(u"TESTSEP"_s, {{3, 14, 5, 0, F(u"SHORTNAME"_s)}, {5, 14, 5, 0, F(u"LONGNAME"_s)}});
    EXPECT_EQ(Read(file, *filter), 0);
    EXPECT_EQ(G(u"SHORTNAME"_s), u"third"_s);
    EXPECT_EQ(G(u"LONGNAME"_s), u"fifth"_s);
}

TEST_F(SEPTest, CoordinatesAreKeptAndConvertedIntoTheChosenZone)
{
    QStringList file = File(3);
    // X is written with a decimal comma and Y with a point; both forms have to be accepted by the
    // conversion.
    file[1] = cardAt(1, 14, u"3500000,5   5800000.25"_s);
    const auto filter = newFilter(u"TESTSEP"_s, {{2, 14, 9, 0, F(u"XCOORD"_s)}, {2, 26, 10, 0, F(u"YCOORD"_s)}});
    EXPECT_EQ(Read(file, *filter, 4), 0);
    EXPECT_EQ(G(u"OLDX"_s), u"3500000,5"_s);
    EXPECT_EQ(G(u"OLDY"_s), u"5800000.25"_s);
    // The checks are kept loose: the leading digit of X changes from 3 to 5 and Y differs from its
    // input. The exact converted numbers are not tested here, while OLDX and OLDY must match the
    // file's text to the character, comma included.
    EXPECT_TRUE(G(u"XCOORD"_s).startsWith(u'5')) << G(u"XCOORD"_s).toStdString();
    EXPECT_NE(G(u"YCOORD"_s), u"5800000.25"_s);
    // Meridian 0: nothing converted, nothing saved.
    Object = newSEPObject();
    // Same file and filter as before, so only the meridian makes the difference.
    EXPECT_EQ(Read(file, *filter, 0), 0);
    EXPECT_EQ(G(u"XCOORD"_s), u"3500000,5"_s);
    EXPECT_EQ(G(u"OLDX"_s), QString());
}

// --- Well lines.

TEST_F(SEPTest, WellLinesGiveBoreholeFilterPipesAndFillings)
{
    QStringList file = File(20);
    file[1] = cardAt(1, 14, u"8.5"_s);
    // Line n is the card numbered n - 1.
    file[13] = cardAt(13, 62, u"  300"_s);
    // From column 52 on: top at 52, bottom at 57, diameter at 62, material at 66. This gives the
    // first pipe, 2.0 to 5.0 with 125.
    file[14] = cardAt(14, 52, u"2.0  5.0  125 PVC-U"_s);
    // Here the values sit at columns 15, 21, 27 and 32. "8,0" with a comma must be read as 8.0,
    // which the second pipe record checks.
    file[15] = placed(placed(placed(placed(card(15, {}), 15, u"6.0"_s), 21, u"8,0"_s), 27, u"100"_s), 32, u"steel"_s);
    // From is no number: left out.
    file[16] = placed(placed(placed(card(16, {}), 15, u"abc"_s), 21, u"8.0"_s), 27, u"100"_s);
    // A seal from 0 to 1; the gravel pack's bottom is no number.
    file[17] = placed(placed(placed(placed(card(17, {}), 15, u"0.0"_s), 20, u"1.0"_s), 25, u"1.0"_s), 30, u"x.x"_s);
    const auto filter = newFilter(u"TESTSEP"_s, {{2, 14, 3, 0, F(u"ZCOORDE"_s)}, {19, 1, 0, 0, 0}});
    EXPECT_EQ(Read(file, *filter), 0);
    const TKClass_Table* bore = Table(u"BORE"_s);
    ASSERT_NE(bore, nullptr);
    ASSERT_EQ(bore->GetRecordCount(), 1);
    EXPECT_DOUBLE_EQ(bore->GetRecord(0)->GetValueReal(2), 0.0);
    EXPECT_DOUBLE_EQ(bore->GetRecord(0)->GetValueReal(3), 8.5);   // the end depth, not the elevation
    EXPECT_EQ(bore->GetRecord(0)->GetValueInt(4), 300);
    const TKClass_Table* pipes = Table(u"PIPE"_s);
    ASSERT_NE(pipes, nullptr);
    // Two records, not three: the line whose top is "abc" adds none, and the running number in
    // field 3 goes 1, 2 without a gap.
    ASSERT_EQ(pipes->GetRecordCount(), 2);
    EXPECT_EQ(pipes->GetRecord(0)->GetValueInt(3), 1);
    EXPECT_DOUBLE_EQ(pipes->GetRecord(0)->GetValueReal(5), 2.0);
    EXPECT_DOUBLE_EQ(pipes->GetRecord(0)->GetValueReal(6), 5.0);
    EXPECT_EQ(pipes->GetRecord(0)->GetValueInt(7), 125);
    EXPECT_EQ(pipes->GetRecord(1)->GetValueInt(3), 2);
    EXPECT_DOUBLE_EQ(pipes->GetRecord(1)->GetValueReal(5), 6.0);
    EXPECT_DOUBLE_EQ(pipes->GetRecord(1)->GetValueReal(6), 8.0);
    EXPECT_EQ(Count(u"FILT"_s), 2);
    const TKClass_Table* fill = Table(u"FILL"_s);
    ASSERT_NE(fill, nullptr);
    // The seal line gives the one filling, type "ts", with its bottom at 1.0. The pair "1.0" and
    // "x.x" on the same card is dropped alone and does not take the seal with it.
    ASSERT_EQ(fill->GetRecordCount(), 1);
    EXPECT_EQ(fill->GetRecord(0)->GetValue(2), u"ts"_s);
    EXPECT_DOUBLE_EQ(fill->GetRecord(0)->GetValueReal(4), 1.0);

    // No end depth: the interval's bottom stays empty; a filter that stops at line 14 reads no
    // well line.
    Object = newSEPObject();
    EXPECT_EQ(Read(file, *WalkTo(15)), 0);
    ASSERT_EQ(Count(u"BORE"_s), 1);
    EXPECT_EQ(Table(u"BORE"_s)->GetRecord(0)->GetValue(3), QString());
    Object = newSEPObject();
    EXPECT_EQ(Read(file, *WalkTo(14)), 0);
    EXPECT_EQ(Count(u"BORE"_s), 0);
}

// --- Layers and samples.

TEST_F(SEPTest, LayerCardsAreJoinedUntilTheDollarAndRecoded)
{
    // The first three cards join to "1,5/G,u/S,h;///G,fe,'note'$$". Split at "/", that is depth
    // 1,5, then G,u in field 3, S,h; in field 4, nothing in 5 and 6, and G,fe,'note' in field 7.
    // The card with "ABC" for a number is still taken, "short" is too short to hold content, and
    // the doubled "$" does not produce a second layer.
    const QStringList file =
        File(2, {card(100, u"1,5/G,u"_s), u"1234HY0007ABC/S,h;"_s, card(102, u"///G,fe,'note'$$"_s), u"short"_s,
                 card(5, u"9.0/S$"_s), card(103, u"2.0/x;/S/(a);/"_s)});
    EXPECT_EQ(Read(file, *WalkTo(2)), 0);
    const TKClass_Table* layers = Table(u"SEPL"_s);
    ASSERT_NE(layers, nullptr);
    // The card numbered 5 is no layer card; the last layer has no "$" and is not stored.
    ASSERT_EQ(layers->GetRecordCount(), 1);
    const TKClass_Record* layer = layers->GetRecord(0);
    EXPECT_EQ(layer->GetValue(2), u"1.5"_s);
    EXPECT_EQ(layer->GetValue(3), u"G"_s);            // u went to group 1
    EXPECT_EQ(layer->GetValue(4), u"S"_s);            // h went to group 2, the trailing ";" is gone
    EXPECT_EQ(layer->GetValue(5), QString());
    EXPECT_EQ(layer->GetValue(7), u"G"_s);
    EXPECT_EQ(layer->GetValue(8), QString());
    EXPECT_EQ(layer->GetValue(9), u"u"_s);
    EXPECT_EQ(layer->GetValue(10), u"h"_s);
    EXPECT_EQ(layer->GetValue(11), u"feucht"_s);      // group 3 takes the default norm text
    // Quoted text in field 7 moves to field 13 without its quotes.
    EXPECT_EQ(layer->GetValue(13), u"note"_s);

    // A last layer whose "$" comes: stored, its closing bracket kept and x in group 4.
    Object = newSEPObject();
    // Same content as the unfinished layer above except for the end. The single code x leaves
    // field 3 empty, since it moves to field 12.
    const QStringList closed = File(2, {card(100, u"2.0/x;/S/(a)$"_s)});
    EXPECT_EQ(Read(closed, *WalkTo(2)), 0);
    ASSERT_EQ(Count(u"SEPL"_s), 1);
    layer = Table(u"SEPL"_s)->GetRecord(0);
    EXPECT_EQ(layer->GetValue(3), QString());
    EXPECT_EQ(layer->GetValue(12), u"x"_s);
    EXPECT_EQ(layer->GetValue(4), u"S"_s);
    EXPECT_EQ(layer->GetValue(5), u"(a)"_s);
}

TEST_F(SEPTest, ColumnsWithoutDictionaryEndEmptyAndCodesKeepTheirExtensions)
{
    // Field 6 loses its dictionary for this test, so the recoding has nothing to look its content
    // up in.
    Object->TABLES_FindStructure(u"SEPL"_s)->FieldDefs()->GetFieldDef(6)->SetField_Dic(QString());
    TKClass_Record* record = Object->TABLES_TableNeeded(u"SEPL"_s)->AppendObjectRecord(false);
    record->SetValue(3, u"G2,'free text',unknown,S!;"_s);
    record->SetValue(6, u"G"_s);
    record->SetValue(8, u"was here"_s);
    // Called directly on a record, without a file, so that the starting content of all the columns
    // is under the test's control.
    Object->IMPORT_RecodeSEPRecord(*record, *Object->TABLES_FindStructure(u"SEPL"_s));
    // Only the trailing ";" goes. G2 and S! stay as codes with something attached, and an unknown
    // word and quoted text in this column are kept too.
    EXPECT_EQ(record->GetValue(3), u"G2,'free text',unknown,S!"_s);
    EXPECT_EQ(record->GetValue(6), QString());
    // Old content of a plain field does not survive the recoding.
    EXPECT_EQ(record->GetValue(8), QString());
}

TEST_F(SEPTest, SamplesFillTheirFieldsByPart)
{
    // The samples stand behind the sixth "/", separated by ";". The first one splits into 2.0 and
    // 2.5, kind GP (cut at "="), ab for field 7 with cd for 6, ef for 8 with gh for 9 and ij for
    // 10, and kl for 11. The empty piece between ";;" gives no record, so there are three samples.
    const QStringList file = File(2, {card(100, u"3.0/G/////2.0-2.5(GP=x),ab(cd),ef(gh:ij),kl; 3.0 ;;4.0-0(K)$"_s)});
    // With PRADSTV1 the same card yields depths and kind only; fields 6 to 11 must stay empty.
    for (const QString& type : {u"TESTSEP"_s, u"PRADSTV1"_s}) {
        SCOPED_TRACE(type.toStdString());
        Object = newSEPObject(type);
        ASSERT_EQ(Read(file, *newFilter(type, {{2, 1, 0, 0, 0}})), 0);
        const TKClass_Table* samples = Table(u"PROBEN"_s);
        ASSERT_NE(samples, nullptr);
        ASSERT_EQ(samples->GetRecordCount(), 3);
        const TKClass_Record* first = samples->GetRecord(0);
        // The identifier contains the digits of the card key, 1234 and 0007, without the "HY"
        // between them, and ends in the record's own ID padded to three digits.
        EXPECT_EQ(first->GetValue(2), u"AB12340007PRB"_s + QString::number(first->RecordID).rightJustified(3, u'0'));
        const bool details = type == u"TESTSEP"_s;
        const QStringList expected{u"2.00"_s, u"2.50"_s, u"GP"_s, details ? u"cd"_s : QString(),
                                   details ? u"ab"_s : QString(), details ? u"ef"_s : QString(),
                                   details ? u"gh"_s : QString(), details ? u"ij"_s : QString(),
                                   details ? u"kl"_s : QString()};
        for (int f = 3; f <= 11; ++f)
            EXPECT_EQ(first->GetValue(f), expected.at(f - 3)) << "field " << f;
        EXPECT_EQ(samples->GetRecord(1)->GetValue(3), u"3.00"_s);
        // A single depth is used as top and bottom.
        EXPECT_EQ(samples->GetRecord(1)->GetValue(4), u"3.00"_s);
        EXPECT_EQ(samples->GetRecord(2)->GetValue(4), u"4.00"_s);   // a zero bottom takes the top
        EXPECT_EQ(samples->GetRecord(2)->GetValue(5), u"K"_s);
    }
}

TEST_F(SEPTest, OEMLayerTextsAreConverted)
{
    // 0x84 is "\u00E4" in the OEM code page; read in the system code page it is U+201E.
    const QStringList file = File(2, {card(100, u"1.0/'gr\u201Ens'//G$"_s)});
    EXPECT_EQ(Read(file, *WalkTo(2), 0, true), 0);
    ASSERT_EQ(Count(u"SEPL"_s), 1);
    EXPECT_EQ(Table(u"SEPL"_s)->GetRecord(0)->GetValue(3), u"'gr\u00E4ns'"_s);
    Object = newSEPObject();
    EXPECT_EQ(Read(file, *WalkTo(2), 0, false), 0);
    EXPECT_EQ(Table(u"SEPL"_s)->GetRecord(0)->GetValue(3), u"'gr\u201Ens'"_s);
}

// --- GEF.

TEST_F(SEPTest, GEFHeadersGiveNameAndCoordinates)
{
    // The last line repeats the keyword without coordinates and must not clear those already read.
    // Of the two measurement texts only number 3 counts, and it fills both names.
    const QStringList file{u"#GEFID= 1, 1, 0"_s, u"#XYID= 31000, 3500000.5, 5800000.25, 0.1, 0.1"_s,
                           u"#MEASUREMENTTEXT= 3, B 12"_s, u"#MEASUREMENTTEXT= 4, other"_s, u"#XYID= 31000"_s};
    EXPECT_EQ(Object->IMPORT_ReadGEF(lines(file)), 0);
    EXPECT_EQ(G(u"XCOORD"_s), u"3500000.5"_s);
    EXPECT_EQ(G(u"YCOORD"_s), u"5800000.25"_s);
    EXPECT_EQ(G(u"SHORTNAME"_s), u"B 12"_s);
    EXPECT_EQ(G(u"LONGNAME"_s), u"B 12"_s);
}

TEST_F(SEPTest, GEFHeadersAreFoundWithAnyBlanksAroundTheEqualsSign)
{
    struct Case {
        const char* name;
        QString xyLine;
        QString textLine;
        QString x, y, shortName;
    };
    // The third case shows that a text ends at its comma but keeps its inner blanks. The last
    // three must find nothing: another system or text number, a longer or split keyword, and "310
    // 00" or "33", which would pass if blanks were simply removed or just the first digit
    // compared.
    const Case cases[] = {
        {"no blanks", u"#XYID=31000,1,2"_s, u"#MEASUREMENTTEXT=3,B"_s, u"1"_s, u"2"_s, u"B"_s},
        {"blank after", u"#XYID= 31000, 1, 2"_s, u"#MEASUREMENTTEXT= 3, B"_s, u"1"_s, u"2"_s, u"B"_s},
        {"blanks around", u"#XYID = 31000,115300,480250"_s,
         u"#MEASUREMENTTEXT = 3, Schiphol - Haarlemmermeer, plaatsnaam"_s, u"115300"_s, u"480250"_s,
         u"Schiphol - Haarlemmermeer"_s},
        {"tab and blanks", u"#XYID\t=  31000 ,7 ,8"_s, u"#MEASUREMENTTEXT  =\t3 ,C"_s, u"7"_s, u"8"_s, u"C"_s},
        {"other system", u"#XYID = 28992, 1, 2"_s, u"#MEASUREMENTTEXT = 4, D"_s, QString(), QString(), QString()},
        {"other keyword", u"#XYIDX = 31000, 1, 2"_s, u"#MEASUREMENT TEXT = 3, D"_s, QString(), QString(), QString()},
        {"digits moved", u"#XYID = 310 00, 1, 2"_s, u"#MEASUREMENTTEXT = 33, D"_s, QString(), QString(), QString()},
    };
    for (const Case& c : cases) {
        // A new object per case, so an empty field means "not found" and not a leftover.
        Object = newSEPObject();
        // The result is 0 also when no header line matches.
        EXPECT_EQ(Object->IMPORT_ReadGEF(lines({c.xyLine, c.textLine})), 0) << c.name;
        EXPECT_EQ(G(u"XCOORD"_s), c.x) << c.name;
        EXPECT_EQ(G(u"YCOORD"_s), c.y) << c.name;
        EXPECT_EQ(G(u"SHORTNAME"_s), c.shortName) << c.name;
        EXPECT_EQ(G(u"LONGNAME"_s), c.shortName) << c.name;
    }
}

// --- Export.

class SEPExportTest : public SEPTest {
protected:
    // Replaces the global filter list by one holding a single filter. The export picks the filter
    // by its head, so the default matches the type of the object from SetUp, while another head
    // makes the export find none.
    void Install(std::initializer_list<TEntry> entries, const QString& head = u"TESTSEP"_s)
    {
        TKOwned<TSVO_SEPFltrs> filters(static_cast<TSVO_SEPFltrs*>(TSVO_SEPFltrs::StaticClass().AllocateInstance()));
        // The list takes a raw pointer, so release() gives up the ownership held here.
        filters->Insert(newFilter(head, entries).release());
        SetSEPImportExportFilters(std::move(filters));
    }
    // Checks the result code and returns the lines in any case, because some exports write lines
    // and still report a code other than 0.
    QStringList Export(quint8 expected = 0)
    {
        TStringList result;
        EXPECT_EQ(Object->EXPORT_WriteSEPToStrings(result), expected);
        return result.ToQStringList();
    }
    // Four unused entries in front of the ones that are written.
    static constexpr TEntry kSkip{1, 1, 0, 0, 0};
};

TEST_F(SEPExportTest, TheKeyAndHeaderValuesAreWrittenByTypeAndWidth)
{
    // "123" does not have the 4 characters the key needs and is written as "0000", the empty
    // ARFACH becomes "HY", and "12" is filled up to "0012". Together with the card number this
    // makes "0000HY0012001".
    Object->GENDATA_SetFieldContent(u"TK25"_s, u"123"_s, true, false);
    Object->GENDATA_SetFieldContent(u"ARNUM"_s, u"12"_s, true, false);
    Object->GENDATA_SetFieldContent(u"KOMMENTAR"_s, u"first line"_s, true, false);
    Object->GENDATA_SetFieldContent(u"NUMF"_s, u"2.5"_s, true, false);
    Object->GENDATA_SetFieldContent(u"BOHRDAT"_s, u"01.02.2003"_s, true, false);
    Object->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"B 1 long name"_s, true, false);
    Install({kSkip, kSkip, kSkip, kSkip, {2, 14, 6, 2, F(u"NUMF"_s)}, {2, 20, 6, 0, F(u"BOHRDAT"_s)},
             {2, 40, 8, 0, F(u"BOHRDAT"_s)}, {3, 14, 4, 0, F(u"SHORTNAME"_s)}, {3, 20, 3, 0, F(u"YCOORD"_s)},
             {3, 24, 4, 0, F(u"ZCOORDE"_s)}, {4, 1, 0, 0, 0}});
    const QStringList result = Export();
    ASSERT_EQ(result.size(), 4);
    EXPECT_EQ(result.at(0), u"first line"_s);
    // 13 key characters and 67 blanks make the 80 columns of a header line. The replacements below
    // use indexes, one less than the filter's columns.
    QString line2 = u"0000HY0012001"_s + QString(67, u' ');
    line2.replace(13, 6, u"  2.50"_s);
    line2.replace(19, 6, u"010203"_s);
    line2.replace(30, 1, u"U"_s);
    line2.replace(39, 8, u"01022003"_s);
    EXPECT_EQ(result.at(1), line2);
    EXPECT_EQ(result.at(1).size(), 80);
    // "B 1 long name" is cut to its 4 columns, and the unset ZCOORDE is left blank instead of
    // being written as 0.
    EXPECT_EQ(result.at(2), u"0000HY0012002B 1 "_s + QString(63, u' '));   // cut to 4; empty values blank
    EXPECT_EQ(result.at(3), u"0000HY0012003"_s + QString(67, u' '));

    // ARNUM longer than 4 characters shifts the line; a 4-character TK25 and a 2-character
    // ARFACH are kept.
    Object->GENDATA_SetFieldContent(u"TK25"_s, u"5017"_s, true, false);
    // The installed filter is unchanged; only the object's fields differ for the second export.
    Object->GENDATA_SetFieldContent(u"ARFACH"_s, u"BK"_s, true, false);
    Object->GENDATA_SetFieldContent(u"ARNUM"_s, u"123456"_s, true, false);
    // The key is 15 characters long here, so the line has 82 instead of 80.
    EXPECT_EQ(Export().at(3), u"5017BK123456003"_s + QString(67, u' '));
}

TEST_F(SEPExportTest, ResultCodesTellHowFarTheExportCame)
{
    TKOwned<TKClass_KolvexObject> bare = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    TStringList result;
    EXPECT_EQ(bare->EXPORT_WriteSEPToStrings(result), 1);
    // No filter has been installed at this point, which counts the same as having none for the
    // type.
    EXPECT_TRUE(Export(2).isEmpty());
    Install({kSkip}, u"OTHER"_s);
    EXPECT_TRUE(Export(2).isEmpty());
    // The head is compared without regard to case.
    Install({kSkip}, u"testsep"_s);
    EXPECT_EQ(Export(0).size(), 1);
    Object = newSEPObject(u"TESTSEP"_s, false);
    // The header line is written before the missing layer table is noticed.
    EXPECT_EQ(Export(3).size(), 1);
}

TEST_F(SEPExportTest, LayerLinesCarryTheirSamplesInPiecesOf63)
{
    Install({kSkip});
    TKClass_Table& layers = *Object->TABLES_TableNeeded(u"SEPL"_s);
    // The first layer is made to need three cards: "1.00/" has 5 characters, the column 118 and
    // "////et$" 7, in all 130 = 63 + 63 + 4.
    AddDepth(layers, u"1"_s, {{3, QString(118, u'G')}, {7, u"et"_s}});
    AddDepth(layers, u"2"_s, {{3, u"S"_s}});
    // The slashes inside field 3 are written as they are and raise the number of "/" in the line
    // to seven.
    AddDepth(layers, u"3"_s, {{3, u"a/b/c"_s}, {7, u"G"_s}});
    AddDepth(layers, u"4"_s, {{3, u"S"_s}});
    TKClass_Table& samples = *Object->TABLES_TableNeeded(u"PROBEN"_s);
    // Each sample is written with the layer whose interval holds it: 1.2 and 1.6 lie between 1 and
    // 2, 2.5 between 2 and 3. In the first one field 6 is empty, so "ab" has no brackets, and the
    // empty field 9 leaves "ef(:ij)".
    AddValues(samples, {{3, u"1.2"_s}, {4, u"1.5"_s}, {5, u"GP"_s}, {7, u"ab"_s}, {8, u"ef"_s}, {10, u"ij"_s}});
    AddValues(samples, {{3, u"1.6"_s}, {4, u"1.8"_s}, {9, u"gh"_s}, {11, u"kl"_s}});
    AddValues(samples, {{3, u"2.5"_s}, {4, u"2.6"_s}, {6, u"cd"_s}});
    const QStringList result = Export();
    const QString layer1 = u"1.00/" + QString(118, u'G') + u"////et$";
    ASSERT_EQ(layer1.size(), 130);
    const QStringList expected{
        QString(),
        u"0000HY0000100"_s + layer1.left(63),
        u"0000HY0000101"_s + layer1.mid(63, 63),
        u"0000HY0000102"_s + layer1.mid(126),
        // Six "/" before the first sample.
        // Empty parts before a later one keep their place; trailing ones are left out.
        u"0000HY0000103"_s + u"2.00/S/////1.20-1.50(GP),ab,ef(:ij);1.60-1.80,,(gh),kl$"_s,
        // Seven "/" already: nothing added, the sample follows directly.
        u"0000HY0000104"_s + u"3.00/a/b/c////G2.50-2.60,(cd)$"_s,
        // No samples: the line keeps its "$".
        u"0000HY0000105"_s + u"4.00/S////et$"_s};
    EXPECT_EQ(result, expected);
    // Unlike header lines, layer cards are not padded: 13 key characters plus the last 4 of the
    // layer.
    EXPECT_EQ(result.at(3).size(), 13 + 4);
}

TEST_F(SEPExportTest, AnExportedObjectReadsBackWithItsDataLayersAndSamples)
{
    const QList<QPair<QString, QString>> general{
        {u"KOMMENTAR"_s, u"Test borehole"_s}, {u"SHORTNAME"_s, u"B 7"_s},         {u"BOHRDAT"_s, u"01.02.2003"_s},
        {u"XCOORD"_s, u"3500000.5"_s},        {u"YCOORD"_s, u"5800000.25"_s},     {u"ZCOORDE"_s, u"12.5"_s},
        {u"LONGNAME"_s, u"Borehole seven"_s}, {u"TK25"_s, u"1234"_s},             {u"ARNUM"_s, u"7"_s}};
    for (const auto& value : general)
        Object->GENDATA_SetFieldContent(value.first, value.second, true, false);
    const std::initializer_list<TEntry> entries{
        {1, 1, 0, 0, F(u"KOMMENTAR"_s)}, {2, 1, 4, 0, 0}, {2, 5, 2, 0, 0}, {2, 7, 4, 0, 0},
        {2, 14, 16, 0, F(u"SHORTNAME"_s)}, {2, 32, 6, 0, F(u"BOHRDAT"_s)}, {3, 14, 12, 0, F(u"XCOORD"_s)},
        {3, 26, 12, 0, F(u"YCOORD"_s)}, {3, 38, 8, 2, F(u"ZCOORDE"_s)}, {4, 14, 30, 0, F(u"LONGNAME"_s)}};
    Install(entries);
    TKClass_Table& layers = *Object->TABLES_TableNeeded(u"SEPL"_s);
    // Fields 9, 10, 12 and 13 hold what recoding produces, so the export has to put these values
    // back among the column codes for the import to sort them out again.
    AddDepth(layers, u"1.5"_s, {{3, u"G"_s}, {4, u"S"_s}, {12, u"x"_s}, {7, u"G"_s}, {9, u"u"_s}, {10, u"h"_s},
                                {13, u"q"_s}});
    AddDepth(layers, u"3"_s, {{3, u"S"_s}, {5, u"G"_s}, {7, u"et"_s}});
    TKClass_Table& samples = *Object->TABLES_TableNeeded(u"PROBEN"_s);
    // All nine fields are filled, with depths at two decimals as the import stores them, so the
    // texts can be compared directly.
    AddValues(samples, {{3, u"0.50"_s}, {4, u"1.00"_s}, {5, u"GP"_s}, {6, u"cd"_s}, {7, u"ab"_s}, {8, u"ef"_s},
                        {9, u"gh"_s}, {10, u"ij"_s}, {11, u"kl"_s}});
    AddValues(samples, {{3, u"2.00"_s}, {4, u"2.50"_s}, {5, u"K"_s}});
    TStringList text;
    ASSERT_EQ(Object->EXPORT_WriteSEPToStrings(text), 0);

    // Keeps the exported object alive: layers and samples are references into it and are compared
    // with the new object's tables below.
    TKOwned<TKClass_KolvexObject> source = std::move(Object);
    Object = newSEPObject();
    ASSERT_EQ(Object->IMPORT_ReadSEP1(text, *SEPImportExportFilters()->Item(0), 0, QString(), QString(), false), 0)
        << text.ToQStringList().join(u'\n').toStdString();
    for (const auto& value : general) {
        // The export writes these two into the card key, and the filter reads the key columns with
        // FPos 0, so they do not come back as fields.
        if (value.first == u"TK25"_s || value.first == u"ARNUM"_s)
            continue;
        SCOPED_TRACE(value.first.toStdString());
        // Compared as a number, since two decimals turn "12.5" into "12.50" in the file.
        if (value.first == u"ZCOORDE"_s)
            EXPECT_DOUBLE_EQ(Object->GENDATA_GetFieldContentReal(value.first), 12.5);
        else
            EXPECT_EQ(G(value.first), value.second);
    }
    const TKClass_Table* read = Table(u"SEPL"_s);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->GetRecordCount(), 2);
    for (qsizetype i = 0; i < 2; ++i) {
        const TKClass_Record* expected = layers.GetRecord(i);
        const TKClass_Record* actual = read->GetRecord(i);
        EXPECT_DOUBLE_EQ(actual->GetValueReal(2), expected->GetValueReal(2));
        for (int f = 3; f <= 13; ++f)
            EXPECT_EQ(actual->GetValue(f), expected->GetValue(f)) << "layer " << i << " field " << f;
    }
    const TKClass_Table* readSamples = Table(u"PROBEN"_s);
    ASSERT_NE(readSamples, nullptr);
    ASSERT_EQ(readSamples->GetRecordCount(), 2);
    for (qsizetype i = 0; i < 2; ++i)
        for (int f = 3; f <= 11; ++f)
            EXPECT_EQ(readSamples->GetRecord(i)->GetValue(f), samples.GetRecord(i)->GetValue(f))
                << "sample " << i << " field " << f;
}

// Samples with empty middle parts and a layer field written quoted behind the second column
// come back where they were taken from.
TEST_F(SEPExportTest, EmptySamplePartsAndTheQuotedLayerFieldReadBackInPlace)
{
    Install({kSkip});
    TKClass_Table& layers = *Object->TABLES_TableNeeded(u"SEPL"_s);
    // Field 8 is written in quotes at the end of the second column, "S,'note'". The other layers
    // add the harder cases: a column that already ends in quoted text, a comma inside the quotes,
    // an otherwise empty column, and quoted text between two codes that has to stay in field 4.
    AddDepth(layers, u"1.5"_s, {{3, u"G"_s}, {4, u"S"_s}, {8, u"note"_s}, {7, u"G"_s}});
    AddDepth(layers, u"3"_s, {{3, u"S"_s}, {4, u"G,'free'"_s}, {12, u"x"_s}, {8, u"seen, here"_s}, {7, u"et"_s}});
    AddDepth(layers, u"4"_s, {{3, u"S"_s}, {8, u"alone"_s}, {7, u"et"_s}});
    AddDepth(layers, u"5"_s, {{3, u"S"_s}, {4, u"G,'kept',S"_s}, {7, u"et"_s}});
    TKClass_Table& samples = *Object->TABLES_TableNeeded(u"PROBEN"_s);
    const QList<QList<QPair<qint32, QString>>> sampleValues{
        {{9, u"gh"_s}, {11, u"kl"_s}},            // 7, 6 and 8 empty
        {{8, u"ef"_s}},                           // 7 and 6 empty
        {{6, u"cd"_s}, {10, u"ij"_s}},            // 7, 8 and 9 empty
        {{5, u"GP"_s}, {11, u"kl"_s}},            // 6 to 10 empty
        {{7, u"ab"_s}, {9, u"gh"_s}, {10, u"ij"_s}},
    };
    for (qsizetype i = 0; i < sampleValues.size(); ++i) {
        // Tops run from 0.50 to 1.50 in steps of 0.25, all within the first layer; the last lies
        // right on its bottom. Two decimals match the text the import stores, and equal top and
        // bottom come back as they were.
        const QString top = QString::number(0.5 + 0.25 * double(i), 'f', 2);
        QList<QPair<qint32, QString>> values{{3, top}, {4, top}};
        values += sampleValues.at(i);
        AddValues(samples, values);
    }
    TStringList text;
    ASSERT_EQ(Object->EXPORT_WriteSEPToStrings(text), 0);
    const QString written = text.ToQStringList().join(u'\n');
    QString layerText;   // the layer cards' contents
    // Starts at 1 to leave out the single header line; mid(13) drops the key, so content split
    // over several cards is joined again.
    for (qsizetype i = 1; i < text.Count(); ++i)
        layerText += text.Strings(i).mid(13);
    // Leading empty parts leave their commas: with 6, 7 and 8 empty, "gh" is written ",,(gh)". The
    // ";" at the end shows that another sample follows in the same layer.
    EXPECT_TRUE(layerText.startsWith(u"1.50/G/S,'note'///G/0.50-0.50,,(gh),kl;0.75-0.75,,ef;1.00-1.00,(cd),(:ij);"
                                     u"1.25-1.25(GP),,,kl;"_s))
        << written.toStdString();

    TKOwned<TKClass_KolvexObject> source = std::move(Object);
    Object = newSEPObject();
    ASSERT_EQ(Object->IMPORT_ReadSEP1(text, *SEPImportExportFilters()->Item(0), 0, QString(), QString(), false), 0)
        << written.toStdString();
    const TKClass_Table* read = Table(u"SEPL"_s);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->GetRecordCount(), layers.GetRecordCount()) << written.toStdString();
    for (qsizetype i = 0; i < layers.GetRecordCount(); ++i)
        for (int f = 3; f <= 13; ++f)
            EXPECT_EQ(read->GetRecord(i)->GetValue(f), layers.GetRecord(i)->GetValue(f))
                << "layer " << i << " field " << f;
    const TKClass_Table* readSamples = Table(u"PROBEN"_s);
    ASSERT_NE(readSamples, nullptr);
    ASSERT_EQ(readSamples->GetRecordCount(), samples.GetRecordCount());
    for (qsizetype i = 0; i < samples.GetRecordCount(); ++i)
        for (int f = 3; f <= 11; ++f)
            EXPECT_EQ(readSamples->GetRecord(i)->GetValue(f), samples.GetRecord(i)->GetValue(f))
                << "sample " << i << " field " << f;
}

// A reader that drops empty sample parts, as other programs may, reads the written samples as
// before; the program's own reader keeps an empty part's place.
TEST_F(SEPTest, EmptySamplePartsKeepTheirPlace)
{
    // In "2.0-2.5,,(gh),kl" the empty second part leaves 7 and 6 empty, "(gh)" gives field 9
    // without field 8, and kl stays in 11. In the second sample " ef " is trimmed and the comma
    // behind it leaves 11 empty.
    const QStringList file = File(2, {card(100, u"3.0/G/////2.0-2.5,,(gh),kl;3.0,, ef ,;4.0,,,kl$"_s)});
    ASSERT_EQ(Read(file, *WalkTo(2)), 0);
    const TKClass_Table* samples = Table(u"PROBEN"_s);
    ASSERT_NE(samples, nullptr);
    ASSERT_EQ(samples->GetRecordCount(), 3);
    const struct {
        qsizetype Sample;
        int Field;
        QString Value;
    } cases[] = {
        {0, 6, QString()}, {0, 7, QString()}, {0, 8, QString()}, {0, 9, u"gh"_s}, {0, 11, u"kl"_s},
        {1, 7, QString()}, {1, 8, u"ef"_s},   {1, 11, QString()}, {2, 8, QString()}, {2, 11, u"kl"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(samples->GetRecord(c.Sample)->GetValue(c.Field), c.Value) << c.Sample << " " << c.Field;
}

} // namespace
} // namespace TK_KolvexObject_SEP_test
