// The text-macro engine of the project object: the "$" pass with prefixes, suffixes, formats,
// conditions and table references, the object-type variables with their calculated values,
// the %CALC and {a|b} passes and the line breaks.
#include "projects/TK_KolvexObject.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeVars.h"
#include "graphics/primitives/KolvexRTF.h"
#include "projects/KolvexObjectCalcServices.h"
#include "projects/KolvexObjectLayerAdapter.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include "core/model/TK_KolvexTree.h"
#include "tests/projects/CustomerObject_fixture.h"
#include "tests/projects/Layers_fixture.h"

#include <QtCore/QLocale>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace KolvexObjectTranslate_test {
namespace {

// Base for the engine tests. Sand has a soil and a note that itself contains a backslash and a
// macro, so tests can tell template text from inserted text. Empty has only a depth and serves the
// cases without a value. The coordinate 100 belongs to the general data and not to PLAIN.
class TranslateTest : public LayersFixture {
protected:
    void SetUp() override
    {
        LayersFixture::SetUp();
        Object = NewLayerObject();
        Plain = Object->TABLES_TableNeeded(u"PLAIN"_s);
        Sand = AddDepth(*Plain, u"2.5"_s, {{3, u"Sand"_s}, {4, u"a\\b $SOIL$"_s}});
        Empty = AddDepth(*Plain, u"4"_s);
        Plain2 = Object->TABLES_TableNeeded(u"PLAIN2"_s);
        Object->GENDATA_SetFieldContent(u"ZCOORDE"_s, u"100"_s, true, false);
    }
    // Runs the whole engine on one record. Without a table the structure of PLAIN is used, so
    // records of another table need theirs passed in, or their fields are looked up in the wrong
    // structure.
    QString Fill(const QString& Template, const TKClass_Record* Record, TSVO_TransOpts Opts = {},
                 const TKClass_Table* Table = nullptr)
    {
        const TKClass_TableStructure* structure = (Table ? Table : Plain)->GetTableStructure();
        quint32 spez = 0;
        return Object->TRANSLATE_RecordDataExtendedSpezVar(Template, Record, structure, nullptr, spez, QString(), Opts,
                                                           0);
    }
    TKClass_ObjectTypeVars& Vars() { return *Object->GetObjectType()->GetObjectTypeVars(); }

    TKOwned<TKClass_KolvexObject> Object;
    TKClass_Table* Plain = nullptr;
    TKClass_Table* Plain2 = nullptr;
    TKClass_Record* Sand = nullptr;
    TKClass_Record* Empty = nullptr;
};

// One row of the template table; OnSand picks the record with values or the one that has just a
// depth.
struct TemplateCase {
    const char16_t* Template;
    bool OnSand; // else the empty record
    TSVO_TransOpts Opts;
    const char16_t* Expected;
};

TEST_F(TranslateTest, TemplatesOverThePasses)
{
    // Fields are replaced first, then formulas and alternatives work on the result, which is why
    // {$SOIL$|none} can fall back when the field is empty. A backslash in the template and one in
    // a value are treated apart: with to_UseChar13 alone both become line breaks, with
    // to_DBFieldChar182 added the value keeps its own. If the space option is set as well, it
    // wins. The comma in 1,5 is read as a decimal sign, so 1,5*2 gives 3, and an unclosed formula
    // is marked with %CERR.
    const TemplateCase cases[] = {
        {u"", true, {}, u""},
        {u"$$x$SOIL$", true, {}, u"$$xSand"},                      // "$$" is no macro
        {u"$SOIL$ and $[, ]SOIL[.]$", true, {}, u"Sand and , Sand."},
        {u"$[(]SOIL[)]$|", false, {}, u"|"},                        // empty value: no parts
        {u"$X$ $SOIL", true, {}, u"$X$ $SOIL"},                     // unknown stays, unclosed ends
        {u"[$X$]", true, to_IgnoreUnknownFields, u"[]"},
        {u"<$SOIL$>", false, to_KeepEmptyFieldMacro, u"<$SOIL$>"},
        {u"$NOTE$", true, {}, u"a\\b $SOIL$"},                      // an inserted "$" is not scanned
        {u"x\\$NOTE$", true, to_UseChar13, u"x\ra\rb $SOIL$"},
        {u"x\\$NOTE$", true, to_UseChar13 | to_DBFieldChar182, u"x\ra\\b $SOIL$"},
        {u"x\\$NOTE$", true, to_DBFieldCharSpace | to_DBFieldChar182, u"x\\a b $SOIL$"},
        {u"$NOTE$", true, to_DBFieldChar182, u"a\u00B6b $SOIL$"},
        {u"{|x|y}", true, {}, u"x"},
        {u"a{||}b", true, {}, u"ab"},
        {u"{$SOIL$|none}/{$SOIL$|none}", false, {}, u"none/none"},
        {u"{a|b} {c", true, {}, u"a {c"},
        {u"{a|b}", true, to_WithOutOr, u"{a|b}"},
        {u"%CALC[1+2", true, {}, u"%CERR[1+2"},
        {u"%calc[1,5*2] %CALC[2*3]", true, {}, u"3 6"},
        {u"%CALC[1+2]", true, to_WithOutCalc, u"%CALC[1+2]"},
        {u"%CALC[$DEPTH$*2]", true, {}, u"5"},                      // fields feed the formula
        {u"a\nb", true, {}, u"ab"},
        {u"$SOIL@Copy(1,3)$", true, {}, u"Sa"},
        {u"$%COND[#SOIL#='Sand']'yes'$-$%COND[#SOIL#='Clay']'no'$", true, {}, u"yes-"},
        {u"$%COND[#SOIL#='Clay']SOIL$!", true, {}, u"!"},
        {u"$PLAIN(2).DEPTH$ $PLAIN(~).DEPTH$ $PLAIN(%Find:SOIL=Sand).DEPTH$", false, {}, u"4.0000 4.0000 2.5000"},
        {u"$PLAIN(9).SOIL$.", true, {}, u"."},                      // no such record: empty
        {u"$LOCREGHD.ZCOORDE$ $ZCOORDE$", true, {}, u"100.00 $ZCOORDE$"},
    };
    for (const TemplateCase& c : cases) {
        // Names the template in the failure message, since the cases share one check.
        SCOPED_TRACE(QString::fromUtf16(c.Template).toStdString());
        EXPECT_EQ(Fill(QString::fromUtf16(c.Template), c.OnSand ? Sand : Empty, c.Opts),
                  QString::fromUtf16(c.Expected));
    }
}

TEST_F(TranslateTest, APrefixAfterDepthLosesItsComma)
{
    TKClass_Record* noColour = AddDepth(*Plain2, u"3"_s);
    TKClass_Record* colour = AddDepth(*Plain2, u"3"_s, {{3, u"grey"_s}});
    const QString macro = u"$[Depth: ]DEPTH$ $[, ]COLOR$"_s;
    // The blank at the end comes from the template between the macros; the empty colour adds
    // nothing, not even its prefix.
    EXPECT_EQ(Fill(macro, noColour, {}, Plain2), u"Depth: 3.0000 "_s);
    // Of the prefix ", " the comma is dropped and the blank stays. Together with the blank in the
    // template this makes the two spaces before "grey".
    EXPECT_EQ(Fill(macro, colour, {}, Plain2), u"Depth: 3.0000  grey"_s);
    // The flag goes with the first prefix used, and an empty field uses none.
    EXPECT_EQ(Fill(u"$DEPTH$$[, ]X$$[, ]COLOR$$[, ]COLOR$"_s, colour, to_IgnoreUnknownFields, Plain2),
              u"3.0000 grey, grey"_s);
}

TEST_F(TranslateTest, FormatFunctions)
{
    TKClass_Record* value = AddDepth(*Plain, u"1"_s, {{3, u"12.50"_s}, {4, u"sand to 2.26 m, clay to 10.14 ft"_s}});
    // The second number of Copy is an exclusive end: from 1 up to 3 gives two characters, "12" out
    // of "12.50".
    EXPECT_EQ(Fill(u"$SOIL@Copy(1,3)$"_s, value), u"12"_s);
    // DepthDec rounds each number inside a running text and leaves the words alone: 2.26 becomes
    // 2.3 and 10.14 becomes 10.1. The next line shows that the name ignores case and that 0 also
    // removes the point.
    EXPECT_EQ(Fill(u"$NOTE@DepthDec(1)$"_s, value), u"sand to 2.3 m, clay to 10.1 ft"_s);
    EXPECT_EQ(Fill(u"$NOTE@depthdec(0)$"_s, value), u"sand to 2 m, clay to 10 ft"_s);
    // Copy with b <= a and RegEx are not applied: the structure formats the value.
    const TKClass_TableStructure& structure = *Plain->GetTableStructure();
    // The expected text is taken from the structure's own formatter with the same format string,
    // so the test checks who does the formatting without fixing the result.
    EXPECT_EQ(Fill(u"$SOIL@Copy(3,3)$"_s, value),
              structure.FormatFieldData(u"SOIL"_s, u"12.50"_s, {}, 100, Object->TRC_GetMainDrvNumb(), u"Copy(3,3)"_s));
    EXPECT_EQ(Fill(u"$SOIL@RegEx(x)$"_s, value),
              structure.FormatFieldData(u"SOIL"_s, u"12.50"_s, {}, 100, Object->TRC_GetMainDrvNumb(), u"RegEx(x)"_s));
}

TEST_F(TranslateTest, VersionHeaderAndVersionTables)
{
    AddTitle(*Object, 3, {{3, u"Second opinion"_s}});
    TKClass_Record* layer = AddVersionLayer(*Object, 3, u"1"_s, u"0"_s, u"2"_s, {{7, u"Kies"_s}});
    // The version tables have to be built before the macros below can reach the layers of a title.
    Object->RUNTIME_PrepareTempTables();
    const TKClass_TableStructure* structure = Object->TABLES_FindStructure(u"SVNUMB"_s);
    quint32 spez = 0;
    // The layer leads to its title through its version number 3, and NAME is read from that title.
    EXPECT_EQ(Object->TRANSLATE_Core(u"$BOBISTYP.NAME$"_s, layer, structure, 0, nullptr, {}, spez, {}),
              u"Second opinion"_s);
    // Without a record both steps are given by position: the first title, then the first layer of
    // its version.
    EXPECT_EQ(Object->TRANSLATE_Core(u"$BOBISTYP(1).SVNUMB(1).PETRO$"_s, nullptr, structure, 0, nullptr, {}, spez, {}),
              u"Kies"_s);
}

TEST_F(TranslateTest, ObjectTypeVariablesAndCalculatedValues)
{
    // The first number is the kind of the variable, the second the id under which its value is
    // looked up in the list passed to TRANSLATE_Core.
    Vars().AddRuntimeObjectTypeVar(1, 2, u"LBIS"_s, u"to"_s);
    Vars().AddRuntimeObjectTypeVar(4, 14, u"PNR"_s, u"number"_s);
    Vars().AddRuntimeObjectTypeVar(12, 11, u"FDAT"_s, u"date"_s);
    Vars().AddRuntimeObjectTypeVar(1, 33, u"CNT"_s, u"counter"_s);
    Vars().AddRuntimeObjectTypeVar(3, 62, u"PRJ"_s, u"project"_s);
    Vars().AddRuntimeObjectTypeVar(3, 63, u"LOCNR"_s, u"location"_s);
    Vars().AddRuntimeObjectTypeVar(3, 75, u"TYP"_s, u"type"_s);
    Vars().AddRuntimeObjectTypeVar(3, 90, u"BIG"_s, u"beyond"_s);
    Vars().AddRuntimeObjectTypeVar(2, 5, u"SPEC"_s, u"special"_s);
    const TKClass_KolvexObject::TTranslateValueList values{{2, u"3.456"_s}, {14, u"P7"_s}, {11, u"2"_s}, {33, u"5"_s}};
    const TKClass_TableStructure* structure = Plain->GetTableStructure();

    quint32 spez = 0;
    EXPECT_EQ(Object->TRANSLATE_Core(u"$[to ]%LBIS$"_s, Sand, structure, 0, &values, {}, spez, {}), u"to 3.46"_s);
    // The flags in spez tell the caller which sorts of variable were met. They are added to what
    // is already there, so a caller that wants those of one template has to start at 0.
    EXPECT_EQ(spez, 2u);
    // Value 2 as a day number is 01.01.1900, counted from 30.12.1899. The counter adds its value
    // to the number after "@" and takes one off: 10 + 5 - 1 = 14.
    EXPECT_EQ(Object->TRANSLATE_Core(u"$%PNR$ $%FDAT$ $%CNT@10$"_s, Sand, structure, 0, &values, {}, spez, {}),
              u"P7 01.01.1900 14"_s);
    // The 2 is still there from the call before and the date contributes 4, as the run from zero
    // below shows; the remaining 1 comes from the other two variables.
    EXPECT_EQ(spez, 7u);
    spez = 0;
    EXPECT_EQ(Object->TRANSLATE_Core(u"$%FDAT$"_s, Sand, structure, 0, &values, to_DateToFloat, spez, {}), u"2"_s);
    EXPECT_EQ(spez, 4u);
    // Without a value list the ids that need one are empty; the object's own ids are not.
    const QString invid = Object->INVID_GetLocationINVID();
    // Project and location number are cut from the location id: the first six characters, then
    // four digits printed without leading zeros. Id 90 lies beyond the table of ids and the
    // variable of kind 2 has no value here, so both come out empty.
    EXPECT_EQ(Object->TRANSLATE_Core(u"<$%LBIS$>$%PRJ$ $%LOCNR$ $%TYP$<$%BIG$$%SPEC$>"_s, Sand, structure, 0, nullptr,
                                     {}, spez, {}),
              u"<>"_s + invid.left(6) + u' ' + QString::number(invid.mid(6, 4).toInt()) + u" TESTLAY<>"_s);
    // An id passed as the last argument takes precedence over the object's own, so its first six
    // characters are used.
    EXPECT_EQ(Object->TRANSLATE_Core(u"$%PRJ$"_s, Sand, structure, 0, nullptr, to_StringInApostroph, spez,
                                     u"XY9876000100"_s),
              u"'XY9876'"_s);
    // A "%" name no object type defines is a field name beginning with "%".
    EXPECT_EQ(Object->TRANSLATE_Core(u"$%NONE$"_s, Sand, structure, 0, nullptr, {}, spez, {}), u"$%NONE$"_s);
    // Being treated as an unknown field, the name also follows the option that removes unknown
    // macros.
    EXPECT_EQ(Object->TRANSLATE_Core(u"$%NONE$"_s, Sand, structure, 0, nullptr, to_IgnoreUnknownFields, spez, {}),
              QString());
}

TEST_F(TranslateTest, APortalVariableTakesTheFieldOfItsPercentName)
{
    // Portal variables (type 26) have no value of their own; the record that carries one holds
    // it, as the time axis's portal areas carry the tick date of each label.
    Vars().AddRuntimeObjectTypeVar(26, 61, u"TICK"_s, u"tick date"_s);
    const TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    // The percent sign is part of the field name; this is what links the field to the variable.
    table->GetFieldDefs()->AddField(u"%TICK"_s, u"S"_s, 10, 20);
    TKClass_Record* record = table->AppendRecord();
    record->SetValue(0, u"05.01.2000"_s);
    quint32 spez = 0;
    // The prefix appears because the field supplied a value; in the last check there is none, so
    // it is left out too.
    EXPECT_EQ(Object->TRANSLATE_Core(u"<$[on ]%TICK$>"_s, record, table->GetTableStructure(), 0, nullptr, {}, spez, {}),
              u"<on 05.01.2000>"_s);
    // Without that field it stays empty, as before.
    EXPECT_EQ(Object->TRANSLATE_Core(u"<$[on ]%TICK$>"_s, Sand, Plain->GetTableStructure(), 0, nullptr, {}, spez, {}),
              u"<>"_s);
}

// Pins the whole mapping from variable id to calculation group, because an id that slips into a
// neighbouring group would be formatted in the wrong way without any error.
TEST_F(TranslateTest, CalculatedGroupsFollowTheIdTable)
{
    using O = TKClass_KolvexObject;
    struct Range {
        qint32 From, To;
        O::TTranslateCalcGroup Group;
    };
    const Range ranges[] = {
        {0, 0, O::tcg_Empty},      {1, 1, O::tcg_NormText},   {2, 2, O::tcg_Numeric},    {3, 5, O::tcg_Applied},
        {6, 6, O::tcg_Numeric},    {7, 8, O::tcg_Applied},    {9, 10, O::tcg_Numeric},   {11, 11, O::tcg_Date},
        {12, 12, O::tcg_Time},     {13, 14, O::tcg_AsIs},     {15, 32, O::tcg_Numeric},  {33, 33, O::tcg_Offset},
        {34, 35, O::tcg_FUMIText}, {36, 38, O::tcg_RecordExtra}, {39, 41, O::tcg_AsIs}, {42, 53, O::tcg_Numeric},
        {54, 54, O::tcg_Invid},    {55, 60, O::tcg_Date},     {61, 61, O::tcg_Empty},    {62, 62, O::tcg_Project},
        {63, 63, O::tcg_LocationNumber}, {64, 64, O::tcg_Selected}, {65, 67, O::tcg_Date}, {68, 68, O::tcg_Time},
        {69, 69, O::tcg_Applied},  {70, 70, O::tcg_GUID},     {71, 74, O::tcg_Applied},  {75, 75, O::tcg_ObjectType},
        {76, 77, O::tcg_AsIs},
    };
    qint32 next = 0;
    for (const Range& r : ranges) {
        // Each range has to begin where the last one ended, so a gap or an overlap in the list
        // stops the test.
        ASSERT_EQ(r.From, next);
        for (qint32 id = r.From; id <= r.To; ++id)
            EXPECT_EQ(O::TRANSLATE_CalcGroup(id), r.Group) << id;
        next = r.To + 1;
    }
    // After the last range next is 78, which must equal the declared number of ids. A new id
    // therefore needs an entry here.
    EXPECT_EQ(next, O::TranslateCalcIdCount);
    // Ids on either side of the table fall into the empty group, as id 61 does inside it.
    EXPECT_EQ(O::TRANSLATE_CalcGroup(78), O::tcg_Empty);
    EXPECT_EQ(O::TRANSLATE_CalcGroup(-1), O::tcg_Empty);
}

TEST_F(TranslateTest, GeneralDataAndConditionalLiterals)
{
    EXPECT_EQ(Object->TRANSLATE_GeneralData(u"at $[NN ]ZCOORDE[ m]$"_s, {}, 0), u"at NN 100.00 m"_s);
    // Both conditions are evaluated against 100, so exactly one of the two literals is printed.
    EXPECT_EQ(Object->TRANSLATE_GeneralData(u"$%COND[#ZCOORDE#>50]'high'$$%COND[#ZCOORDE#<50]'low'$"_s, {}, 0),
              u"high"_s);
    // No record at all: the literal is kept.
    quint32 spez = 0;
    // With no record the condition cannot be decided, and the literal is printed and not
    // suppressed.
    EXPECT_EQ(Object->TRANSLATE_Core(u"$%COND[#SOIL#='x']'kept'$"_s, nullptr, Plain->GetTableStructure(), 0, nullptr,
                                     {}, spez, {}),
              u"kept"_s);
}

// Translating must be a pure read. Creating the missing head record on the way would alter the
// object merely because a text was displayed.
TEST_F(TranslateTest, TranslationCreatesNoHeadRecord)
{
    // An object without general-data record: its head table emptied.
    TKOwned<TKClass_KolvexObject> fresh = NewLayerObject();
    const QString head = fresh->TABLES_FindGenDataStructure()->Description()->Tab_Desc();
    fresh->TABLES_FindTable(head)->GetTableData()->ClearRecords();
    // The table is looked up on each call and a missing one counts as zero records, so the check
    // holds no pointer across a translation.
    const auto headRecords = [&fresh, &head] {
        const TKClass_Table* table = fresh->TABLES_FindTable(head);
        return table ? table->GetRecordCount() : 0;
    };
    ASSERT_EQ(headRecords(), 0);
    const struct {
        const char16_t* Template;
        const char16_t* Expected;
    } cases[] = {
        {u"$%COND[#ZCOORDE#='x']'deep'$", u"deep"},   // no record known: the literal is kept
        {u"$%COND[#ZCOORDE#>5]ZCOORDE$|", u"|"},
        {u"at $[NN ]ZCOORDE[ m]$.", u"at ."},
        {u"%CALC[1+2]", u"3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fresh->TRANSLATE_GeneralData(QString::fromUtf16(c.Template), {}, 0), QString::fromUtf16(c.Expected))
            << QString::fromUtf16(c.Template).toStdString();
        // Checked after each template, so a failure names the one that created the record.
        EXPECT_EQ(headRecords(), 0) << QString::fromUtf16(c.Template).toStdString();
    }
    // Once the record exists its values decide.
    fresh->GENDATA_SetFieldContent(u"ZCOORDE"_s, u"7"_s, true, false);
    // Now 7 is compared with 'x', and the literal that was kept without a record disappears.
    EXPECT_EQ(fresh->TRANSLATE_GeneralData(u"$%COND[#ZCOORDE#='x']'deep'$"_s, {}, 0), QString());
    EXPECT_EQ(fresh->TRANSLATE_GeneralData(u"$%COND[#ZCOORDE#>5]ZCOORDE$"_s, {}, 0), u"7.00"_s);
}

TEST_F(TranslateTest, TheInstalledFunctionsReachTheEngine)
{
    // The adapter installs functions that other code calls through free functions; the removal at
    // the end pairs with it so that later tests start without it.
    InstallKolvexObjectLayerAdapter();
    const TKClass_TableStructure& structure = *Plain->GetTableStructure();
    // An unknown macro stays in the text with its prefix, since no option asks for its removal.
    EXPECT_EQ(KolvexTranslateRecordData(*Object, u"$[soil: ]SOIL$$[, ]X$"_s, *Sand, structure), u"soil: Sand$[, ]X$"_s);
    // The unknown $X$ remains as text, so the first alternative is not empty and wins. In the next
    // line it is empty and the second is taken.
    EXPECT_EQ(KolvexTranslateGeneralData(*Object, u"{$X$|$[z=]ZCOORDE$}"_s), u"$X$"_s);
    EXPECT_EQ(KolvexTranslateGeneralData(*Object, u"{|$[z=]ZCOORDE$}"_s), u"z=100.00"_s);
    Vars().AddRuntimeObjectTypeVar(1, 2, u"LBIS"_s, u"to"_s);
    EXPECT_EQ(KolvexTranslateRecordDataExtended(*Object, u"$SOIL$ $[to ]%LBIS$"_s, *Sand, structure, {{2, u"7"_s}}, 0),
              u"Sand to 7.00"_s);
    RemoveKolvexObjectLayerAdapter();
}

TEST_F(TranslateTest, AGermanLocaleKeepsThePointInCalculations)
{
    // A default-constructed QLocale holds the current default, which is put back below. EXPECT and
    // not ASSERT is used in between, because a return at that point would leave the German locale
    // in force for other tests.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Fill(u"%CALC[1,5*3]|%CALC[$DEPTH$+1]"_s, Sand), u"4.5|3.5"_s);
    QLocale::setDefault(previous);
}

// Rich text: the macros are replaced in the document, each value in the format of its macro's
// first character, and the template's "\\" become paragraphs.
TEST_F(TranslateTest, RichTextKeepsTheFormatOfEachMacro)
{
    TKolvexRTF source;
    source.SetPlainText(u"Soil: $SOIL$ {|x}\\$NOTE$"_s);
    QTextCursor cursor(source.Document());
    cursor.setPosition(6);
    // "Soil: " takes positions 0 to 5, so 6 to 12 selects exactly the six characters of $SOIL$,
    // and only they become bold.
    cursor.setPosition(12, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(bold);

    TKolvexRTF result;
    // The result is RTF again and is loaded into a second document, where text and formats can be
    // read apart.
    result.SetRTFString(Fill(source.RTFString(), Sand, to_AsRTF | to_UseChar13 | to_DBFieldChar182));
    // The note's own "\\" and "$" stay as they are.
    EXPECT_EQ(result.GetTextRange(0, -1), u"Soil: Sand x\ra\\b $SOIL$"_s);
    // QTextCursor reports the format of the character before it, so the probe goes one position
    // further than the character asked for.
    auto weightAt = [&result](int position) {
        QTextCursor probe(result.Document());
        probe.setPosition(position + 1);
        return probe.charFormat().fontWeight();
    };
    EXPECT_EQ(weightAt(6), QFont::Bold);
    // Position 9 is the last letter of "Sand", so the value is bold to its end; 11 is the "x" from
    // the alternative, which must not pick the format up.
    EXPECT_EQ(weightAt(9), QFont::Bold);
    EXPECT_NE(weightAt(0), QFont::Bold);
    EXPECT_NE(weightAt(11), QFont::Bold);
    // Without the option the same text is plain text.
    EXPECT_EQ(Fill(u"Soil: $SOIL$"_s, Sand), u"Soil: Sand"_s);
}

// The macro names of a table: its fields, and with the variables those of the kinds its table
// type uses.
TEST_F(TranslateTest, ParametersOfATableOfferItsFieldsAndTheVariablesOfItsKind)
{
    // The number after each table name is its table type, and it alone decides which kinds of
    // variable are offered.
    TKOwned<TKClass_KolvexObject> object = NewCustomerObject(
        u"PARAMTYP"_s, {u"SHORTNAME"_s},
        {{u"LAY"_s, 2, {u"SOIL"_s}, 0},
         {u"VLAY"_s, 19, {u"PETRO"_s}, 0},
         {u"PIPE"_s, 4, {u"DIAM"_s}, 0},
         {u"GWL"_s, 15, {u"LEVEL"_s}, 0},
         {u"SMPL"_s, 9, {u"KIND"_s}, 0},
         {u"NOTES"_s, 16, {u"NOTE"_s}, 0}});
    TKClass_ObjectTypeVars& vars = *object->GetObjectType()->GetObjectTypeVars();
    vars.AddRuntimeObjectTypeVar(1, 2, u"VTHICK"_s, u"thickness"_s);
    vars.AddRuntimeObjectTypeVar(2, 5, u"VSPEC"_s, u"special text"_s);
    vars.AddRuntimeObjectTypeVar(4, 14, u"VSAMPLE"_s, u"sample number"_s);
    vars.AddRuntimeObjectTypeVar(12, 11, u"VDATE"_s, u"date"_s);
    // Kind 3 is in none of the expected lists, so this variable shows that kinds foreign to a
    // table are left out.
    vars.AddRuntimeObjectTypeVar(3, 62, u"VPRJ"_s, u"project"_s);

    // The descriptors of the nodes (the bracketed end of their captions), a node's children in
    // parentheses after it.
    const auto descriptor = [](const TKClass_KolvexTreeNode* node) {
        const QString caption = node->Text();
        // The last bracket is used, so a bracket earlier in the caption does no harm. From "Text
        // [SOIL]" this gives SOIL; a caption without one is returned whole.
        const qsizetype open = caption.lastIndexOf(u'[');
        return open < 0 ? caption : caption.mid(open + 1).chopped(1);
    };
    // Flattens the tree to one string per root node, such as "CALCPARS(%VSPEC %VTHICK)". Only
    // roots and their direct children are read.
    const auto descriptors = [&](const QString& table, bool withVariables) {
        TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
        object->TRANSLATE_BuildParameters(table, tree.get(), nullptr, withVariables);
        QStringList out;
        for (TKClass_KolvexTreeNode* node = tree->RootNode(); node; node = node->GetNextSibling()) {
            QStringList children;
            for (TKClass_KolvexTreeNode* child = node->GetFirstChild(); child; child = child->GetNextSibling())
                children << descriptor(child);
            out << descriptor(node) + u'(' + children.join(u' ') + u')';
        }
        return out;
    };
    struct Case {
        const char16_t* Table;
        const char16_t* Field;
        QStringList Variables;
    };
    // Layer tables of types 2 and 19 get kinds 1 and 2, types 4 and 15 get kind 12, type 9 gets
    // kind 4, and type 16 gets none.
    const Case cases[]{
        {u"LAY", u"SOIL", {u"%VSPEC"_s, u"%VTHICK"_s}},
        {u"VLAY", u"PETRO", {u"%VSPEC"_s, u"%VTHICK"_s}},
        {u"PIPE", u"DIAM", {u"%VDATE"_s}},
        {u"GWL", u"LEVEL", {u"%VDATE"_s}},
        {u"SMPL", u"KIND", {u"%VSAMPLE"_s}},
        {u"NOTES", u"NOTE", {}},
    };
    for (const Case& c : cases) {
        const QString table = QString::fromUtf16(c.Table);
        const QStringList fieldsOnly = descriptors(table, false);
        ASSERT_EQ(fieldsOnly.size(), 1) << fieldsOnly.join(u" | "_s).toStdString();
        EXPECT_TRUE(fieldsOnly[0].startsWith(table + u'(')) << fieldsOnly[0].toStdString();
        EXPECT_TRUE(fieldsOnly[0].contains(QString::fromUtf16(c.Field))) << fieldsOnly[0].toStdString();
        const QStringList withVariables = descriptors(table, true);
        // The second root appears even for NOTES, where it has no children.
        ASSERT_EQ(withVariables.size(), 2) << withVariables.join(u" | "_s).toStdString();
        // Asking for variables must not change the field part of the tree.
        EXPECT_EQ(withVariables[0], fieldsOnly[0]);
        // Strips the name and both parentheses and splits at blanks. For "CALCPARS()" an empty
        // string remains, and skipping empty parts turns it into an empty list. Sorting makes the
        // check independent of the order in the tree.
        QStringList chosen = withVariables[1].mid(u"CALCPARS("_s.size()).chopped(1).split(u' ', Qt::SkipEmptyParts);
        chosen.sort();
        EXPECT_TRUE(withVariables[1].startsWith(u"CALCPARS("_s)) << withVariables[1].toStdString();
        EXPECT_EQ(chosen, c.Variables) << table.toStdString();
    }
    // A table the type does not have adds nothing.
    EXPECT_TRUE(descriptors(u"MISSING"_s, true).isEmpty());
}

} // namespace
} // namespace KolvexObjectTranslate_test
