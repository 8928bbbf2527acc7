// The conversion of SEP objects into the FUMI borehole database's type: the built-in tables,
// the placement of conversion entries into the layer slots, the head pairs, the layers through a
// scripted converter (slots, sub-records, error block) and once through the SEP3 tree converter.
#include "projects/KolvexFUMIConversion.h"
#include "projects/KolvexSEP3LayerConverter.h"
#include "projects/TK_KolvexObject.h"

#include "core/collections/TStringList.h"
#include "core/util/FormatSettings.h"
#include "layers/sep3/SV_LayerStatistics.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include "tests/layers/sep3/Sep3Dictionaries_fixture.h"
#include "tests/projects/Convert_fixture.h"
#include "tests/projects/CustomerObject_fixture.h"
#include "tests/projects/KolvexObject_fixture.h"

#include <QtCore/QHash>
#include <QtCore/QLocale>
#include <QtCore/QMap>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace ConvertFUMITest {
namespace {

using D = TKClass_TableDescription;

// Copies the list into a QStringList so that a whole list can be compared in one EXPECT_EQ and is
// printed in full when it differs.
QStringList Texts(const TStringList& list)
{
    QStringList texts;
    for (qsizetype i = 0; i < list.Count(); ++i)
        texts.append(list.Strings(i));
    return texts;
}

// ---------------------------------------------------------------------------------------------
// The built-in tables.

TEST(FumiTables, RowCountsInTheirOrder)
{
    // The counts notice a row lost or doubled during an edit. The lookups by contained key stop at
    // the first hit, so the front and back rows below are pinned as well as the sizes.
    EXPECT_EQ(FumiSlotRules().size(), 11u);
    EXPECT_EQ(FumiDrillingMethodRules().size(), 31u);
    EXPECT_EQ(FumiToolRules().size(), 23u);
    EXPECT_EQ(FumiMaterialRules().size(), 12u);
    EXPECT_EQ(FumiBackfillRules().size(), 22u);
    EXPECT_EQ(FumiPipeElementRules().size(), 45u);
    // First and last rows keep the order.
    EXPECT_EQ(FumiDrillingMethodRules().front().Key, u"Schappe");
    EXPECT_EQ(FumiDrillingMethodRules().back().Code, u"TD");
    EXPECT_EQ(FumiPipeElementRules().front().SourceKey, u"ak");
    EXPECT_EQ(FumiPipeElementRules().back().DestKey, u"ROTO");
    EXPECT_EQ(FumiMaterialRules().back().Key, u"Stahl");
}

// Position is the zero-based place of a value in an entry split at '|', and Slots are the record
// fields that may take it, in filling order. Positions 3 and 4 interleave (10, 12, ... and 11, 13,
// ...), as do 7 and 8. Positions 0, 1 and 5 have no row, so their text is never placed.
TEST(FumiTables, SlotTableRows)
{
    struct Row {
        qint32 Position;
        QList<qint32> Slots;
    };
    const Row rows[] = {{2, {8, 9}},   {3, {10, 12, 14, 16, 18}}, {4, {11, 13, 15, 17, 19}}, {6, {22}},
                        {7, {23, 25, 27, 29, 31}}, {8, {24, 26, 28, 30, 32}}, {9, {40}},     {10, {43}},
                        {11, {36}},  {12, {37}},               {13, {35}}};
    // Stops the test on a different size, because the loop indexes the rule table by the length of
    // the expected rows.
    ASSERT_EQ(FumiSlotRules().size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const TFumiSlotRule& rule = FumiSlotRules()[i];
        EXPECT_EQ(rule.Position, rows[i].Position) << i;
        // Compares the first SlotCount slots of the rule, in order; a swapped order would put
        // values into other fields even though the set of slots stayed the same.
        EXPECT_EQ(QList<qint32>(rule.Slots, rule.Slots + rule.SlotCount), rows[i].Slots) << i;
    }
}

enum class Table { Drilling, Tool, Material, Backfill, Pipe };

struct CodeCase {
    const char* Name;
    Table Rules;
    QString Text;
    // Found is kept apart from Code because a known key can have an empty code: pipe element "ak"
    // is found and yields an empty text, while "aus7" is not found at all.
    bool Found;
    QString Code;
};

class FumiCodeTest : public ::testing::TestWithParam<CodeCase> {};

// Runs one text through the lookup its table is used with and checks both the result and the
// output text. On a miss the output must keep what it held before, which lets a caller prefill it.
TEST_P(FumiCodeTest, Translates)
{
    const CodeCase& c = GetParam();
    // A marker that is no code of the cases, so a lookup that clears its output on a miss fails
    // the test instead of looking like an empty code.
    QString code = u"<unset>"_s;
    bool found = false;
    switch (c.Rules) {
    // The first three tables search for a key inside the text and take the first row that matches,
    // so "Schappenbohrung" hits the key "Schappe" and gives SB. Their row order is therefore part
    // of the result.
    case Table::Drilling: found = FumiContainedKeyCode(FumiDrillingMethodRules(), c.Text, code); break;
    case Table::Tool: found = FumiContainedKeyCode(FumiToolRules(), c.Text, code); break;
    case Table::Material: found = FumiContainedKeyCode(FumiMaterialRules(), c.Text, code); break;
    // Backfill codes are compared whole and with their case: "ton" gives T, but "tonig" and "Ton"
    // give nothing.
    case Table::Backfill: found = FumiExactKeyCode(FumiBackfillRules(), c.Text, code); break;
    case Table::Pipe: found = FumiPipeElementCode(c.Text, code); break;
    }
    EXPECT_EQ(found, c.Found);
    EXPECT_EQ(code, c.Found ? c.Code : u"<unset>"_s);
}

// Several rows pin the order of the keys: "Trockendreh-Verfahren" must give T although a longer
// key would fit too, and "hammerdrill" must give TSSH and not the code of the plain hammer. Others
// pin that case is folded for ASCII letters alone: "ROTARY" matches, the capital umlaut in
// "PÜRCKHAUER" does not. The name becomes part of the test's name, so it must be unique and
// without blanks.
INSTANTIATE_TEST_SUITE_P(
    Rows, FumiCodeTest,
    ::testing::Values(
        CodeCase{"SchappeFirst", Table::Drilling, u"Schappenbohrung"_s, true, u"SB"_s},
        CodeCase{"UmlautKeptLowerCase", Table::Drilling, u"PÜRCKHAUER pürckhauer"_s, true, u"SB"_s},
        CodeCase{"UmlautNotFolded", Table::Drilling, u"PÜRCKHAUER"_s, false, {}},
        CodeCase{"AsciiFolded", Table::Drilling, u"ROTARY-Verfahren"_s, true, u"SP"_s},
        CodeCase{"TrockenBeforeTrockendreh", Table::Drilling, u"Trockendreh-Verfahren"_s, true, u"T"_s},
        CodeCase{"DrehbohrBeforeTrocken", Table::Drilling, u"Trockendrehbohrung"_s, true, u"B"_s},
        CodeCase{"HammerdrillBeforeHammer", Table::Drilling, u"hammerdrill"_s, true, u"TSSH"_s},
        CodeCase{"DrillingNoMatch", Table::Drilling, u"Baggerschurf"_s, false, {}},
        CodeCase{"ToolSharpS", Table::Tool, u"MEIßEL"_s, true, u"MEI"_s},
        CodeCase{"ToolSharpSNotSpelledOut", Table::Tool, u"MEISSEL"_s, false, {}},
        CodeCase{"ToolBlankInKey", Table::Tool, u"mit OFFENE BOHRKRONE"_s, true, u"HK"_s},
        CodeCase{"ToolSondeFirst", Table::Tool, u"Rammkernrohr"_s, true, u"K"_s},
        CodeCase{"ToolDreifach", Table::Tool, u"Dreifachkernrohr"_s, true, u"TK"_s},
        CodeCase{"MaterialGalvanised", Table::Material, u"verz. Stahl"_s, true, u"SZ"_s},
        CodeCase{"MaterialSpelledOut", Table::Material, u"galvanisierter Stahl"_s, true, u"ST"_s},
        CodeCase{"MaterialZinkFirst", Table::Material, u"verzinkter Stahl"_s, true, u"SZ"_s},
        CodeCase{"MaterialPvc", Table::Material, u"pvc-u"_s, true, u"VC"_s},
        CodeCase{"MaterialNoMatch", Table::Material, u"Glas"_s, false, {}},
        CodeCase{"BackfillTon", Table::Backfill, u"ton"_s, true, u"T"_s},
        CodeCase{"BackfillFuk", Table::Backfill, u"fuk"_s, true, u"GT"_s},
        CodeCase{"BackfillQuestion", Table::Backfill, u"unb"_s, true, u"?"_s},
        CodeCase{"BackfillCaseSensitive", Table::Backfill, u"Ton"_s, false, {}},
        CodeCase{"BackfillWholeCode", Table::Backfill, u"tonig"_s, false, {}},
        CodeCase{"PipeAus3", Table::Pipe, u"aus3"_s, true, u"G"_s},
        CodeCase{"PipePak", Table::Pipe, u"pak"_s, true, u"DM"_s},
        CodeCase{"PipeEmptyCode", Table::Pipe, u"ak"_s, true, QString()},
        CodeCase{"PipeFirl", Table::Pipe, u"firl"_s, true, u"FISB"_s},
        CodeCase{"PipeCaseSensitive", Table::Pipe, u"AUS3"_s, false, {}},
        CodeCase{"PipeNoRow", Table::Pipe, u"aus7"_s, false, {}}),
    [](const ::testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------------------------
// Placing entries.

struct PlaceCase {
    const char* Name;
    // Slots filled before the first entry is placed, used to make a chain partly or fully taken.
    QMap<qint32, QString> Before;
    QStringList Entries;          // all but the last must fit
    bool LastFits;
    QMap<qint32, QString> After;  // every slot 8 to 45
    // Parts that were left out because they have more than four ';'. They are handed back as text
    // and do not make the entry fail.
    QStringList Ignored;
};

class FumiPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

// Places the entries one after the other into the same record, so a later entry finds the slots of
// the earlier ones taken. An entry that does not fit must leave the record exactly as it was,
// including the positions that would have fitted.
TEST_P(FumiPlaceTest, PlacesAllOrNothing)
{
    const PlaceCase& c = GetParam();
    // A record created on its own, without a table; the slots are addressed by number alone.
    TKOwned<TKClass_Record> record = TK_Kolvex::CreateRoot<TKClass_Record>();
    for (auto it = c.Before.cbegin(); it != c.Before.cend(); ++it)
        record->SetValue(it.key(), it.value());
    QStringList ignored;
    for (qsizetype i = 0; i < c.Entries.size(); ++i) {
        const bool fits = FumiPlaceEntry(*record, c.Entries.at(i), ignored);
        // Each entry but the last is expected to fit; for the last one the case decides. With two
        // entries, index 0 expects true and index 1 expects LastFits.
        EXPECT_EQ(fits, i + 1 < c.Entries.size() ? true : c.LastFits) << i;
    }
    QMap<qint32, QString> after;
    // Reads a little beyond the slots 8 to 45 on both sides, so a value written to a field outside
    // the slot range shows up as an extra key in the map.
    for (qint32 slot = 0; slot <= 50; ++slot)
        if (!record->GetValueEmpty(slot))
            after.insert(slot, record->GetValue(slot));
    EXPECT_EQ(after, c.After);
    EXPECT_EQ(ignored, c.Ignored);
}

// With slots 10 and 12 taken, "c|||a;b;c" has three parts at position 3 and finds 14, 16 and 18
// free, so it fits. "c|||a;b;c;d" needs four, fails and writes nothing. In the later-chain case
// "n" at position 8 finds 24 to 32 all taken, so "a", "b" and "m" must not appear either. At the
// two-slot position a third part is dropped without failing and without being listed as ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, FumiPlaceTest,
    ::testing::Values(
        PlaceCase{"SingleSlots", {}, {u"c|g||||||||n9|n10|n11|n12|n13|n14"_s}, true,
                  {{40, u"n9"_s}, {43, u"n10"_s}, {36, u"n11"_s}, {37, u"n12"_s}, {35, u"n13"_s}}, {}},
        PlaceCase{"PositionsZeroOneFiveNotPlaced", {}, {u"c|g|||||f|"_s}, true, {{22, u"f"_s}}, {}},
        PlaceCase{"SingleSlotTaken", {{22, u"old"_s}}, {u"c||||||f"_s}, false, {{22, u"old"_s}}, {}},
        PlaceCase{"TwoSlotFirstThenSecond", {}, {u"c||a"_s, u"c||b"_s}, true, {{8, u"a"_s}, {9, u"b"_s}}, {}},
        PlaceCase{"TwoSlotFull", {{8, u"x"_s}, {9, u"y"_s}}, {u"c||a"_s}, false, {{8, u"x"_s}, {9, u"y"_s}}, {}},
        PlaceCase{"TwoSlotParts", {}, {u"c||a;b;c"_s}, true, {{8, u"a"_s}, {9, u"b"_s}}, {}},
        PlaceCase{"TwoSlotPartsNeedBoth", {{9, u"y"_s}}, {u"c||a;b"_s}, false, {{9, u"y"_s}}, {}},
        PlaceCase{"FiveSlotOneValueEach", {}, {u"c|||a"_s, u"c|||b"_s}, true, {{10, u"a"_s}, {12, u"b"_s}}, {}},
        PlaceCase{"FiveSlotThreePartsBehindTaken", {{10, u"x"_s}, {12, u"y"_s}}, {u"c|||a;b;c"_s}, true,
                  {{10, u"x"_s}, {12, u"y"_s}, {14, u"a"_s}, {16, u"b"_s}, {18, u"c"_s}}, {}},
        PlaceCase{"FiveSlotDoesNotFit", {{10, u"x"_s}, {12, u"y"_s}}, {u"c|||a;b;c;d"_s}, false,
                  {{10, u"x"_s}, {12, u"y"_s}}, {}},
        PlaceCase{"FiveSlotAllFive", {}, {u"c||||1;2;3;4;5"_s}, true,
                  {{11, u"1"_s}, {13, u"2"_s}, {15, u"3"_s}, {17, u"4"_s}, {19, u"5"_s}}, {}},
        PlaceCase{"FiveSlotMoreThanFourSeparators", {}, {u"c|||a;b;c;d;e;f|q"_s}, true, {{11, u"q"_s}},
                  {u"a;b;c;d;e;f"_s}},
        PlaceCase{"AllOrNothing", {{22, u"old"_s}}, {u"c||a|b|c||f"_s}, false, {{22, u"old"_s}}, {}},
        PlaceCase{"AllOrNothingLaterChain", {{32, u"z"_s}, {24, u"1"_s}, {26, u"2"_s}, {28, u"3"_s}, {30, u"4"_s}},
                  {u"c||a|b||||m|n"_s}, false,
                  {{24, u"1"_s}, {26, u"2"_s}, {28, u"3"_s}, {30, u"4"_s}, {32, u"z"_s}}, {}},
        PlaceCase{"ChainsOfSevenAndEight", {}, {u"c|||||||m1;m2|v1"_s}, true,
                  {{23, u"m1"_s}, {25, u"m2"_s}, {24, u"v1"_s}}, {}}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------------------------
// The object conversion through a scripted converter.

// What the scripted converter answers for a parsed text ("dictionary:text").
struct TAnswer {
    // Entries for the layer record itself, each in the '|' form that the slot rules take apart.
    QStringList Entries;
    // Each group stands for a sub-record: its code goes to field 7 and its entries into the slots.
    QList<TFUMIGroup> Groups;
    QStringList Errors;                        // added by the entry point
    QList<QPair<QString, QString>> SubLayers;  // kind, text; left by the entry point
    QStringList SubLayerErrors;                // the error list MakeSublayers leaves
};

// Shared by the test and the converter made by the factory: the test fills Answers beforehand and
// reads Calls afterwards. It belongs to the fixture because the converter itself is handed over to
// the conversion.
struct TScript {
    QHash<QString, TAnswer> Answers;
    // One line per call, in call order, with dictionary, text, depths or mode, so a test can check
    // the sequence as well as the result.
    QStringList Calls;
};

// Builds a group in one expression, which allows it to be used inside the braces of a scripted
// answer.
TFUMIGroup Group(const QString& code, const QStringList& entries)
{
    TFUMIGroup group;
    group.Code = code;
    group.Entries.AddStrings(entries);
    return group;
}

// Stands in for the tree converter without parsing anything. Both tree calls remember
// "dictionary:text" as the current key, and GetFUMIText answers for that key. Main layer,
// sub-layers and errors change through the entry point CreateTreeSEP1SEP3, so a later plain parse
// leaves them as they are.
class TScriptedConverter : public IKolvexSEP3LayerConverter {
public:
    explicit TScriptedConverter(TScript& script)
        : FScript(script)
    {
    }
    void CreateTreeSEP1SEP3(const QString& ADefDict, const QString& Inhalt, double AOK, double AUK) override
    {
        // QString::arg writes a double with a decimal point and without trailing zeros, whatever
        // format settings are installed: 1.25 stays "1.25" and 3.0 becomes "3". The expected call
        // lines rely on that.
        FScript.Calls.append(u"convert %1 %2 %3 %4"_s.arg(ADefDict, Inhalt).arg(AOK).arg(AUK));
        FLast = ADefDict + u':' + Inhalt;
        // QHash::value gives a default answer for an unknown key, so a text that is not scripted
        // yields no entries, no groups and no errors instead of failing.
        const TAnswer answer = FScript.Answers.value(FLast);
        // The prefix makes the main layer's text differ from the input, so the log proves which of
        // the two is parsed next: "G,s" becomes "main:G,s" and its answer is found under
        // "S3PETRO:main:G,s". The section call keeps everything behind the first colon, later
        // colons included.
        FMain.SetSchicht(u"main:"_s + FLast.section(u':', 1));
        // Appended to what the list already holds; this call does not empty it.
        FErrList.AddStrings(answer.Errors);
        // Sub-layers pile up until ClearSubLayers is called. A conversion that forgets to clear
        // them carries them into the next text, and the count logged by MakeSublayers shows it.
        for (const auto& [kind, text] : answer.SubLayers) {
            // Held through a pointer so that the address GetSubLayer returned stays valid when the
            // vector grows.
            FSubLayers.push_back(std::make_unique<TSubSchicht>());
            FSubLayers.back()->SetSARTKey(kind);
            FSubLayers.back()->SetSchicht(text);
        }
        // Kept back until MakeSublayers, which is where these lines replace those of the entry
        // point.
        FSubLayerErrors = answer.SubLayerErrors;
    }
    TSchicht& Hauptschicht() override { return FMain; }
    // Moves the current key and nothing else, so that the next GetFUMIText answers for this text
    // while sub-layers and errors of the entry point are still there.
    void CreateTreeSEP3(const QString& ADefDict, const QString& Inhalt, double AOK, double AUK) override
    {
        FScript.Calls.append(u"parse %1 %2 %3 %4"_s.arg(ADefDict, Inhalt).arg(AOK).arg(AUK));
        FLast = ADefDict + u':' + Inhalt;
    }
    void GetFUMIText(TStringList& ASVList, QList<TFUMIGroup>& ASubSVList, qint32 AModus,
                     const TStringList& AConvertList) override
    {
        // Logs the first line of the conversion list, which is enough to tell the three lists
        // apart. The count is checked first because a list may be empty.
        FScript.Calls.append(u"fumi %1 %2 %3"_s.arg(FLast).arg(AModus).arg(AConvertList.Count() > 0
                                                                               ? AConvertList.Strings(0)
                                                                               : QString()));
        const TAnswer answer = FScript.Answers.value(FLast);
        // Both results replace what the caller passed in; nothing is left over from an earlier
        // text.
        ASVList.Clear();
        ASVList.AddStrings(answer.Entries);
        ASubSVList = answer.Groups;
    }
    // Drops the lines gathered so far when there is at least one sub-layer, so a caller that wants
    // the main layer's errors must take them before this call. Without sub-layers the list stays
    // untouched.
    void MakeSublayers(double AOK, double AUK) override
    {
        // The count comes first in the line: "sublayers 2 1.25 3" means two sub-layers between
        // 1.25 and 3.
        FScript.Calls.append(u"sublayers %1 %2 %3"_s.arg(FSubLayers.size()).arg(AOK).arg(AUK));
        // As the converter: each sub-layer empties the error list.
        if (!FSubLayers.empty()) {
            FErrList.Clear();
            FErrList.AddStrings(FSubLayerErrors);
        }
    }
    qsizetype SubLayerCount() const override { return qsizetype(FSubLayers.size()); }
    // The converter keeps ownership; the pointer is valid until ClearSubLayers. An index out of
    // range throws instead of returning null.
    TSubSchicht* GetSubLayer(qsizetype AIndex) const override { return FSubLayers.at(size_t(AIndex)).get(); }
    void ClearSubLayers() override { FSubLayers.clear(); }
    TStringList& ErrList() override { return FErrList; }
    // This and the two lists below are plain members handed out by reference; the class writes
    // nothing to them itself.
    TOriginalLayer& Original() override { return FOriginal; }
    TStringList& KlarList() override { return FKlarList; }
    TStringList& ActList() override { return FActList; }

private:
    // A reference to the fixture's script, which must outlive the converter.
    TScript& FScript;
    QString FLast;
    TSchicht FMain{ltMainLayer};
    TStringList FErrList;
    std::vector<std::unique_ptr<TSubSchicht>> FSubLayers;
    QStringList FSubLayerErrors;
    TOriginalLayer FOriginal;
    TStringList FKlarList;
    TStringList FActList;
};

// Head fields of the destination. The list has as many names as the source head but does not match
// it by place: one AUTOR becomes USERID and SUID, while KOMMENTAR and PROJEKT share BEMERKUNG.
const QStringList kFUMIHead{u"XCOORD"_s,   u"YCOORD"_s, u"ZCOORDB"_s,   u"ZCOORDE"_s, u"SHORTNAME"_s,
                            u"LONGNAME"_s, u"TK25"_s,   u"HFIND"_s,     u"VERTR"_s,   u"ART"_s,
                            u"RHF"_s,      u"BEMERKUNG"_s, u"AUFGEB"_s, u"AUFG"_s,    u"AUFG_DAT"_s,
                            u"USERID"_s,   u"SUID"_s,   u"ORT"_s,       u"UNTERN"_s};

// The suffix "@7" puts CODE at field 7, and the names behind it count on from there, so field "S8"
// has index 8 and "S45" index 45. The tests can thus use slot numbers as field numbers.
QStringList slotFields()
{
    QStringList fields{u"CODE@7"_s};
    for (qint32 slot = 8; slot <= 45; ++slot)
        fields.append(u"S"_s + QString::number(slot));
    return fields;
}

// "S3PETRO" loaded.
class TPetroRegistration final : public SingleDictionaryRegistration {
public:
    using SingleDictionaryRegistration::SingleDictionaryRegistration;
};

// Sets up both object types, the scripted converter and a loaded petrography dictionary. A test
// fills source and script, calls Convert once and then compares the records, the error lines and
// the logged calls.
class SEPToFUMITest : public ConvertFixture {
protected:
    void SetUp() override
    {
        ConvertFixture::SetUp();
        // The depths in the error lines follow the installed settings, so they are fixed here;
        // otherwise the expected texts would depend on the machine.
        InstallFormatSettings(FormatSettingsFromLocale(QLocale(QLocale::English)));
        // The factory captures this fixture and must therefore be removed in TearDown, before the
        // script goes away. Its arguments are ignored because the scripted converter needs none of
        // them.
        InstallKolvexSEP3ConverterFactory(
            [this](TKolvexTreeSEP3*, TLayerStatistic*, TKClass_ObjectConvertOptions*, TKClass_SvzCodeTransformer*,
                   bool) { return std::make_unique<TScriptedConverter>(Script); });
        // Layers are converted only while this dictionary is loaded; without it the conversion
        // stops at the head and the well tables.
        Petro = std::make_unique<TPetroRegistration>(u"S3PETRO"_s, QStringList{u"G"_s});
        // A recognisable first line for each list. The scripted converter does not interpret it,
        // but logs it, so a call that gets the wrong list is noticed.
        PetroList.Add(u"P|petro list"_s);
        GenesList.Add(u"G|genesis list"_s);
        StratList.Add(u"S|strat list"_s);
    }
    // Undoes SetUp in reverse: dictionary and factory go before the base fixture is torn down.
    // Resetting the dictionary is harmless if a test has already done so.
    void TearDown() override
    {
        Petro.reset();
        InstallKolvexSEP3ConverterFactory({});
        ResetFormatSettings();
        ConvertFixture::TearDown();
    }

    // The destination with one table per kind of data. FUMISCHV carries the depth numbering
    // option, which gives it a layer number in field 2 and a sub-record count in field 3.
    static TKOwned<TKClass_KolvexObject> NewFUMI()
    {
        return NewCustomerObject(
            u"FUMIGEOA"_s, {},
            {{u"FUMISTAM"_s, 1, kFUMIHead, 1u << D::OptMainTab},
             {u"FUMISCHV"_s, 2, slotFields(), 1u << D::OptDepthNumb},
             {u"FUMIBOHR"_s, 4, {u"NR@10"_s, u"BVERF"_s, u"WERK"_s}},
             {u"FUMIRIVF"_s, 5, {u"NR@10"_s, u"VFCODE"_s, u"KVON"_s, u"KBIS"_s}},
             {u"FUMIROHR"_s, 6, {u"NR@10"_s, u"ELCODE"_s, u"SPEZ"_s}},
             {u"FUMIFILT"_s, 8, {u"NR@10"_s}},
             {u"FUMISEIN"_s, 7, {u"NR@10"_s}}});
    }
    // The source with the matching tables under its own names. "STRAT@3" fixes the first layer
    // field, so petrography, genesis and colour follow at 4, 5 and 6, the numbers AddLayer writes
    // to.
    static TKOwned<TKClass_KolvexObject> NewSEP()
    {
        return NewCustomerObject(
            u"SSGSTDV1"_s, {},
            {{u"SSGSTDT1"_s, 1,
              {u"XCOORD"_s, u"YCOORD"_s, u"ZCOORDB"_s, u"ZCOORDE"_s, u"SHORTNAME"_s, u"LONGNAME"_s, u"TK25"_s,
               u"HOEHENFIN"_s, u"DATENSICHERH"_s, u"BRGART"_s, u"KOORDFIN"_s, u"PROJEKT"_s, u"AUFTRAG"_s,
               u"BEARBEITER"_s, u"BEARB_DAT"_s, u"KOMMENTAR"_s, u"AUTOR"_s, u"BRGORT"_s, u"BOHRFIRMA"_s},
              1u << D::OptMainTab},
             {u"SSGSVGEO"_s, 2, {u"STRAT@3"_s, u"PETRO"_s, u"GENESE"_s, u"FARBE"_s}},
             {u"ASBBOHRL"_s, 4, {u"NR@10"_s, u"BLVERF"_s, u"BLWERK"_s}},
             {u"ASBVERFL"_s, 5, {u"NR@10"_s, u"VFCODE"_s, u"VFKGVON"_s, u"VFKGBIS"_s}},
             {u"ASBROHRE"_s, 6, {u"NR@10"_s, u"ELCODE"_s, u"ELMAT"_s}},
             {u"ASBFILTR"_s, 8, {u"NR@10"_s}},
             {u"ASBSEINB"_s, 7, {u"NR@10"_s}}});
    }
    // A layer: bottom, stratigraphy, petrography, genesis, colour.
    static void AddLayer(TKClass_KolvexObject& source, const QString& bottom, const QString& strat,
                         const QString& petro, const QString& genes, const QString& colour)
    {
        // Only the bottom is stored. The top of a layer is the bottom of the one before it, or 0
        // for the first, as the logged depths "0 1.25" and "1.25 3" show.
        TKClass_Table* table = source.TABLES_TableNeeded(u"SSGSVGEO"_s);
        AddValues(*table, {{table->GetTableStructure()->GetDepthToFldNr(), bottom}, {3, strat}, {4, petro},
                           {5, genes}, {6, colour}});
    }
    static void AddByName(TKClass_KolvexObject& object, const QString& table,
                          const QList<QPair<QString, QString>>& values)
    {
        TKClass_Table* t = object.TABLES_TableNeeded(table);
        // The record is appended before any value is set, so an empty value list leaves a blank
        // record in the table.
        TKClass_Record* record = t->GetTableData()->AppendRecord(qint32(t->GetRecordCount() + 1), false);
        for (const auto& [name, value] : values)
            record->SetValue(t->GetFieldDefs()->FindFieldIndex(name), value);
    }
    // Runs the conversion with the fixture's lists; error lines end up in ErrList.
    void Convert(TKClass_KolvexObject& dest, const TKClass_KolvexObject& source)
    {
        dest.AssignSEPToFUMI(&source, PetroList, GenesList, StratList, ErrList, &Statistic);
    }
    // Collects the filled fields from 2 to 45 so a record can be compared as a whole, which also
    // catches values in fields nobody expected. Field 1 is left out, and a null record gives an
    // empty map.
    static QMap<qint32, QString> Values(const TKClass_Record* record)
    {
        QMap<qint32, QString> values;
        for (qint32 f = 2; f <= 45; ++f)
            if (record && !record->GetValueEmpty(f))
                values.insert(f, record->GetValue(f));
        return values;
    }

    TScript Script;
    std::unique_ptr<TPetroRegistration> Petro;
    TStringList PetroList;
    TStringList GenesList;
    TStringList StratList;
    TStringList ErrList;
    TLayerStatistic Statistic;
};

// The other tests use field numbers instead of names. If the table definitions shift, this test
// fails first and names the reason.
TEST_F(SEPToFUMITest, FixtureFieldsSitWhereTheRecordsExpectThem)
{
    TKOwned<TKClass_KolvexObject> source = NewSEP();
    TKOwned<TKClass_KolvexObject> dest = NewFUMI();
    const TKClass_TableStructure* layers = source->TABLES_FindStructure(u"SSGSVGEO"_s);
    ASSERT_EQ(layers->FieldDefs()->FindFieldIndex(u"STRAT"_s), 3);
    ASSERT_EQ(layers->FieldDefs()->FindFieldIndex(u"FARBE"_s), 6);
    const TKClass_TableStructure* fumi = dest->TABLES_FindStructure(u"FUMISCHV"_s);
    ASSERT_EQ(fumi->FieldDefs()->FindFieldIndex(u"CODE"_s), 7);
    ASSERT_EQ(fumi->FieldDefs()->FindFieldIndex(u"S45"_s), 45);
    EXPECT_EQ(fumi->GetDepthLayerIDFld(), 2);
    EXPECT_EQ(fumi->GetDepthLayerCntFld(), 3);
}

struct HeadCase {
    const char* Name;
    QList<QPair<QString, QString>> Source;
    QList<QPair<QString, QString>> Expected;
};

class SEPToFUMIHeadTest : public SEPToFUMITest, public ::testing::WithParamInterface<HeadCase> {};

// Checks only the fields listed in the case, all by name.
TEST_P(SEPToFUMIHeadTest, MapsThePairs)
{
    const HeadCase& c = GetParam();
    TKOwned<TKClass_KolvexObject> source = NewSEP();
    TKOwned<TKClass_KolvexObject> dest = NewFUMI();
    // The prefill separates two outcomes that would otherwise both look empty: a source value
    // without a counterpart clears the field (DATENSICHERH "4"), while an empty source field
    // leaves "pre" standing.
    dest->GENDATA_SetFieldContent(u"VERTR"_s, u"pre"_s, true, false);
    dest->GENDATA_SetFieldContent(u"ART"_s, u"pre"_s, true, false);
    for (const auto& [field, value] : c.Source)
        source->GENDATA_SetFieldContent(field, value, true, false);
    Convert(*dest, *source);
    for (const auto& [field, value] : c.Expected)
        EXPECT_EQ(dest->GENDATA_GetFieldContent(field), value) << field.toStdString();
}

// DATENSICHERH 0 and 1 become 0, and 2 and 3 become 1. BR, SK and DP all become B. AUTOR is split
// at '/': "a/b/c" gives USERID "a" and SUID "b", the third part is dropped, and without a slash
// SUID is empty. Comment and project are joined by "; " only when both are there.
INSTANTIATE_TEST_SUITE_P(
    Pairs, SEPToFUMIHeadTest,
    ::testing::Values(
        HeadCase{"Vertr0", {{u"DATENSICHERH"_s, u"0"_s}}, {{u"VERTR"_s, u"0"_s}}},
        HeadCase{"Vertr1", {{u"DATENSICHERH"_s, u"1"_s}}, {{u"VERTR"_s, u"0"_s}}},
        HeadCase{"Vertr2", {{u"DATENSICHERH"_s, u"2"_s}}, {{u"VERTR"_s, u"1"_s}}},
        HeadCase{"Vertr3", {{u"DATENSICHERH"_s, u"3"_s}}, {{u"VERTR"_s, u"1"_s}}},
        HeadCase{"VertrOther", {{u"DATENSICHERH"_s, u"4"_s}}, {{u"VERTR"_s, QString()}}},
        HeadCase{"VertrSourceEmptyKeeps", {}, {{u"VERTR"_s, u"pre"_s}, {u"ART"_s, u"pre"_s}}},
        HeadCase{"ArtBR", {{u"BRGART"_s, u"BR"_s}}, {{u"ART"_s, u"B"_s}}},
        HeadCase{"ArtSK", {{u"BRGART"_s, u"SK"_s}}, {{u"ART"_s, u"B"_s}}},
        HeadCase{"ArtDP", {{u"BRGART"_s, u"DP"_s}}, {{u"ART"_s, u"B"_s}}},
        HeadCase{"ArtOther", {{u"BRGART"_s, u"SCH"_s}}, {{u"ART"_s, QString()}}},
        HeadCase{"AutorWithSlashes", {{u"AUTOR"_s, u"a/b/c"_s}}, {{u"USERID"_s, u"a"_s}, {u"SUID"_s, u"b"_s}}},
        HeadCase{"AutorPlain", {{u"AUTOR"_s, u"abc"_s}}, {{u"USERID"_s, u"abc"_s}, {u"SUID"_s, QString()}}},
        HeadCase{"CommentBeforeProject",
                 {{u"PROJEKT"_s, u"P 12"_s}, {u"KOMMENTAR"_s, u"note"_s}},
                 {{u"BEMERKUNG"_s, u"note; P 12"_s}}},
        HeadCase{"CommentAlone", {{u"KOMMENTAR"_s, u"note"_s}}, {{u"BEMERKUNG"_s, u"note"_s}}},
        HeadCase{"ProjectAlone", {{u"PROJEKT"_s, u"P 12"_s}}, {{u"BEMERKUNG"_s, u"P 12"_s}}},
        HeadCase{"RenamedPairs",
                 {{u"HOEHENFIN"_s, u"N"_s}, {u"KOORDFIN"_s, u"K"_s}, {u"AUFTRAG"_s, u"A"_s},
                  {u"BEARBEITER"_s, u"me"_s}, {u"BEARB_DAT"_s, u"01.02.2003"_s}, {u"BRGORT"_s, u"here"_s},
                  {u"BOHRFIRMA"_s, u"firm"_s}},
                 {{u"HFIND"_s, u"N"_s}, {u"RHF"_s, u"K"_s}, {u"AUFGEB"_s, u"A"_s}, {u"AUFG"_s, u"me"_s},
                  {u"AUFG_DAT"_s, u"01.02.2003"_s}, {u"ORT"_s, u"here"_s}, {u"UNTERN"_s, u"firm"_s}}},
        HeadCase{"SameNames",
                 {{u"XCOORD"_s, u"3500000"_s}, {u"ZCOORDE"_s, u"12.5"_s}, {u"SHORTNAME"_s, u"B1"_s},
                  {u"LONGNAME"_s, u"Bohrung 1"_s}, {u"TK25"_s, u"3824"_s}},
                 {{u"XCOORD"_s, u"3500000"_s}, {u"ZCOORDE"_s, u"12.5"_s}, {u"SHORTNAME"_s, u"B1"_s},
                  {u"LONGNAME"_s, u"Bohrung 1"_s}, {u"TK25"_s, u"3824"_s}}}),
    [](const ::testing::TestParamInfo<HeadCase>& info) { return std::string(info.param.Name); });

// Follows two layers through the whole conversion: the first without stratigraphy and genesis, the
// second with all fields and with sub-layers. Each layer gets one record, and its sub-records
// carry the same layer number with a count from 1.
TEST_F(SEPToFUMITest, LayerRecordsSlotsAndSubRecords)
{
    TKOwned<TKClass_KolvexObject> source = NewSEP();
    TKOwned<TKClass_KolvexObject> dest = NewFUMI();
    // An old record of the destination goes.
    AddValues(*dest->TABLES_TableNeeded(u"FUMISCHV"_s), {{2, u"9"_s}});
    AddLayer(*source, u"1.25"_s, QString(), u"G,s"_s, QString(), u"gr,bu"_s);
    AddLayer(*source, u"3"_s, u"q"_s, u"S"_s, u"fl"_s, u"rot"_s);
    // "HG" stands at position 2 and goes to slot 8. The "1" and "2" both stand at position 3 and
    // take slots 10 and 12 in turn. The group given for the main text must not become a
    // sub-record.
    Script.Answers[u"S3PETRO:main:G,s"_s] = {{u"G||HG|1"_s, u"s|||2"_s}, {Group(u"x"_s, {u"x|||9"_s})}, {}, {}, {}};
    // The values behind the first '|' are trimmed and go to fields 41, 42 and 43; the fourth value
    // and the second entry must leave no trace.
    Script.Answers[u"S3STRAT:q"_s] = {{u"q| Q1 |Q2|Q3 |ignored"_s, u"q2|R1"_s}, {}, {}, {}, {}};
    Script.Answers[u"S3PETRO:S"_s] = {{}, {}, {}, {{u"lg"_s, u"U"_s}, {u"zwi"_s, u"T,s"_s}}, {}};
    Script.Answers[u"S3PETRO:main:S"_s] = {{u"S||HS"_s}, {}, {}, {}, {}};
    // Each sub-layer is parsed as its own text, kind with content in brackets. From that answer
    // only the groups are used, since the plain entries belong to the main layer.
    Script.Answers[u"S3PETRO:S,lg(U)"_s] = {{u"ignored|||1"_s}, {Group(u"lg"_s, {u"U||HU"_s, u"h|||h1"_s})}, {}, {}, {}};
    Script.Answers[u"S3PETRO:S,zwi(T,s)"_s] = {
        {}, {Group(u"zwi"_s, {u"T||HT"_s}), Group(u"s2"_s, {u"s|||s2;s3"_s})}, {}, {}, {}};
    // Nine separators put "GEN" at position 9 and so into slot 40 of the layer; ten put "M" at
    // position 10 and so into slot 43 of the sub-record.
    Script.Answers[u"S3GENES:fl"_s] = {{u"fl|||||||||GEN"_s}, {Group(u"ma"_s, {u"ma||||||||||M"_s})}, {}, {}, {}};

    Convert(*dest, *source);

    const TKClass_Table* table = dest->TABLES_FindTable(u"FUMISCHV"_s);
    // Two layers and four sub-records. The old destination record would make it seven.
    ASSERT_EQ(table->GetRecordCount(), 6);
    const qint32 depth = table->GetTableStructure()->GetDepthToFldNr();
    // Depths are written with four decimals. The colours "gr,bu" become GR and BT in fields 20 and
    // 21, a missing stratigraphy gives "#" in field 41, and field 45 keeps the source texts in the
    // order stratigraphy, petrography, colour, genesis, with empty ones as blank places between
    // the slashes.
    QMap<qint32, QString> first{{2, u"1"_s},     {depth, u"1.2500"_s}, {20, u"GR"_s}, {21, u"BT"_s},
                                {41, u"#"_s},    {8, u"HG"_s},         {10, u"1"_s}, {12, u"2"_s},
                                {45, u"/G,s/gr,bu/"_s}};
    EXPECT_EQ(Values(table->GetRecord(0)), first);
    QMap<qint32, QString> second{{2, u"2"_s},  {depth, u"3.0000"_s}, {20, u"ROT"_s}, {41, u"Q1"_s},
                                 {42, u"Q2"_s}, {43, u"Q3"_s},        {8, u"HS"_s},   {40, u"GEN"_s},
                                 {45, u"q/S/rot/fl"_s}};
    EXPECT_EQ(Values(table->GetRecord(1)), second);
    // The sub-records of the petrography's sub-layers, then of the genesis, counted on.
    EXPECT_EQ(Values(table->GetRecord(2)),
              (QMap<qint32, QString>{{2, u"2"_s}, {3, u"1"_s}, {7, u"lg"_s}, {8, u"HU"_s}, {10, u"h1"_s}}));
    EXPECT_EQ(Values(table->GetRecord(3)),
              (QMap<qint32, QString>{{2, u"2"_s}, {3, u"2"_s}, {7, u"zwi"_s}, {8, u"HT"_s}}));
    EXPECT_EQ(Values(table->GetRecord(4)),
              (QMap<qint32, QString>{{2, u"2"_s}, {3, u"3"_s}, {7, u"s2"_s}, {10, u"s2"_s}, {12, u"s3"_s}}));
    // The genesis group continues the count at 4 instead of starting again at 1, so layer number
    // and count together stay unique.
    EXPECT_EQ(Values(table->GetRecord(5)),
              (QMap<qint32, QString>{{2, u"2"_s}, {3, u"4"_s}, {7, u"ma"_s}, {43, u"M"_s}}));
    EXPECT_TRUE(ErrList.IsEmpty());

    // The converter's calls: tables, modes, depths.
    const QStringList expected{
        u"convert S3PETRO G,s 0 1.25"_s,
        u"parse S3PETRO main:G,s 0 1.25"_s,
        u"fumi S3PETRO:main:G,s 0 P|petro list"_s,
        u"sublayers 0 0 1.25"_s,
        u"convert S3STRAT q 0 1"_s,
        u"fumi S3STRAT:q 1 S|strat list"_s,
        u"convert S3PETRO S 1.25 3"_s,
        u"parse S3PETRO main:S 1.25 3"_s,
        u"fumi S3PETRO:main:S 0 P|petro list"_s,
        u"sublayers 2 1.25 3"_s,
        u"parse S3PETRO S,lg(U) 1.25 3"_s,
        u"fumi S3PETRO:S,lg(U) 0 P|petro list"_s,
        u"parse S3PETRO S,zwi(T,s) 1.25 3"_s,
        u"fumi S3PETRO:S,zwi(T,s) 0 P|petro list"_s,
        u"convert S3GENES fl 0 1"_s,
        u"fumi S3GENES:fl 0 G|genesis list"_s,
    };
    // Compares the calls as one sequence. Stratigraphy comes before petrography and genesis last,
    // and empty fields cause no call. Stratigraphy and genesis get the fixed depths 0 and 1, and
    // stratigraphy alone uses mode 1. Only petrography is parsed a second time from its main text.
    EXPECT_EQ(Script.Calls, expected);
}

TEST_F(SEPToFUMITest, EntryThatDoesNotFitLeavesTheRecordAsBefore)
{
    TKOwned<TKClass_KolvexObject> source = NewSEP();
    TKOwned<TKClass_KolvexObject> dest = NewFUMI();
    AddLayer(*source, u"2"_s, QString(), u"G"_s, QString(), QString());
    // The second entry fits at position 3 (slot 12) but not at position 6 (slot 22 taken).
    Script.Answers[u"S3PETRO:main:G"_s] = {{u"a|||x|||y"_s, u"b|||z|||w"_s}, {}, {}, {}, {}};
    Convert(*dest, *source);
    const TKClass_Record* record = dest->TABLES_FindTable(u"FUMISCHV"_s)->GetRecord(0);
    EXPECT_EQ(record->GetValue(10), u"x"_s);
    EXPECT_EQ(record->GetValue(22), u"y"_s);
    // "z" would have fitted into slot 12, so its absence proves that the entry was refused as a
    // whole.
    EXPECT_TRUE(record->GetValueEmpty(12));
    // An entry that finds no free slot is dropped silently, unlike one with too many parts, which
    // is reported.
    EXPECT_TRUE(ErrList.IsEmpty());
}

// The sub-layers empty the converter's error list, so the main layer's lines must be saved first.
// The first layer has no errors and must not get a heading.
TEST_F(SEPToFUMITest, ErrorBlockKeepsTheLinesBeforeTheSubLayers)
{
    TKOwned<TKClass_KolvexObject> source = NewSEP();
    TKOwned<TKClass_KolvexObject> dest = NewFUMI();
    source->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Well 7"_s, true, false);
    AddLayer(*source, u"1"_s, QString(), u"S"_s, QString(), QString());
    AddLayer(*source, u"2.5"_s, u"qx"_s, u"G,lg(U),zwi(T)"_s, u"gg"_s, QString());
    Script.Answers[u"S3STRAT:qx"_s] = {{}, {}, {u"Stratigrafie => qx unknown"_s}, {}, {}};
    // Two sub-layers and an error on each side of MakeSublayers: "main" exists before that call,
    // "zwi" after it, and both must reach the block.
    Script.Answers[u"S3PETRO:G,lg(U),zwi(T)"_s] = {
        {}, {}, {u"Petrografie => main"_s}, {{u"lg"_s, u"U"_s}, {u"zwi"_s, u"T"_s}}, {u"Petrografie => zwi"_s}};
    Script.Answers[u"S3GENES:gg"_s] = {{}, {}, {u"Genese => gg"_s}, {}, {}};
    Convert(*dest, *source);
    // Head with the long name and a rule of 50 signs, then the layer's heading with its depth and
    // petrography, then the lines in the order stratigraphy, petrography, sub-layers, genesis.
    const QStringList expected{QString(),
                               u"Well 7: "_s,
                               QString(50, u'='),
                               QString(),
                               u"Schicht mit Unterkante 2.5: (G,lg(U),zwi(T))"_s,
                               QString(),
                               u"Stratigrafie => qx unknown"_s,
                               u"Petrografie => main"_s,
                               u"Petrografie => zwi"_s,
                               u"Genese => gg"_s};
    EXPECT_EQ(Texts(ErrList), expected);
    // The data of the layers are written all the same.
    EXPECT_EQ(dest->TABLES_FindTable(u"FUMISCHV"_s)->GetRecordCount(), 2);
}

TEST_F(SEPToFUMITest, ErrorBlockUnderGermanNumbers)
{
    // Replaces the English settings of SetUp. The message then shows "2,5", while the stored depth
    // must stay "2.5000" with a point because it is data and not display text.
    InstallFormatSettings(FormatSettingsFromLocale(QLocale(QLocale::German)));
    TKOwned<TKClass_KolvexObject> source = NewSEP();
    TKOwned<TKClass_KolvexObject> dest = NewFUMI();
    AddLayer(*source, u"2.5"_s, QString(), u"G"_s, QString(), QString());
    Script.Answers[u"S3PETRO:G"_s] = {{}, {}, {u"e"_s}, {}, {}};
    Convert(*dest, *source);
    // No long name: the name line is ": " alone.
    EXPECT_EQ(Texts(ErrList), (QStringList{QString(), u": "_s, QString(50, u'='), QString(),
                                           u"Schicht mit Unterkante 2,5: (G)"_s, QString(), u"e"_s}));
    EXPECT_EQ(dest->TABLES_FindTable(u"FUMISCHV"_s)->GetRecord(0)->GetValue(
                  dest->TABLES_FindStructure(u"FUMISCHV"_s)->GetDepthToFldNr()),
              u"2.5000"_s);
}

// Six parts can fit at no position, so this is told apart from a lack of free slots: the part is
// left out, the other entry is still placed, and the message quotes the whole entry.
TEST_F(SEPToFUMITest, EntryWithMoreThanFiveComponentsIsReported)
{
    TKOwned<TKClass_KolvexObject> source = NewSEP();
    TKOwned<TKClass_KolvexObject> dest = NewFUMI();
    source->GENDATA_SetFieldContent(u"LONGNAME"_s, u"B"_s, true, false);
    AddLayer(*source, u"4"_s, QString(), u"G"_s, QString(), QString());
    Script.Answers[u"S3PETRO:main:G"_s] = {{u"G||HG"_s, u"s|||a;b;c;d;e;f"_s}, {}, {}, {}, {}};
    Convert(*dest, *source);
    const TKClass_Record* record = dest->TABLES_FindTable(u"FUMISCHV"_s)->GetRecord(0);
    QMap<qint32, QString> values = Values(record);
    // The depth is checked elsewhere; taking it out keeps the expected map to the fields this test
    // is about.
    values.remove(dest->TABLES_FindStructure(u"FUMISCHV"_s)->GetDepthToFldNr());
    EXPECT_EQ(values, (QMap<qint32, QString>{{2, u"1"_s}, {8, u"HG"_s}, {41, u"#"_s}, {45, u"/G//"_s}}));
    EXPECT_EQ(Texts(ErrList),
              (QStringList{QString(), u"B: "_s, QString(50, u'='), QString(), u"Schicht mit Unterkante 4: (G)"_s,
                           QString(),
                           u"Unterkante 4: Eintrag mit mehr als fünf Teilen nicht übernommen: s|||a;b;c;d;e;f"_s}));
}

// The genesis of the first layer leaves a sub-layer behind in the converter. The petrography of
// the second layer must start without it.
TEST_F(SEPToFUMITest, SubLayersOfOneLayerNeverReachTheNext)
{
    TKOwned<TKClass_KolvexObject> source = NewSEP();
    TKOwned<TKClass_KolvexObject> dest = NewFUMI();
    AddLayer(*source, u"1"_s, QString(), QString(), u"fl,lg(ma)"_s, QString());
    AddLayer(*source, u"2"_s, QString(), u"G"_s, QString(), QString());
    Script.Answers[u"S3GENES:fl,lg(ma)"_s] = {{}, {}, {}, {{u"lg"_s, u"ma"_s}}, {}};
    // Scripted to be noticed: if this text were ever asked for, its group would add a third
    // record.
    Script.Answers[u"S3PETRO:S,lg(ma)"_s] = {{}, {Group(u"lg"_s, {u"ma||||||||||M"_s})}, {}, {}, {}};
    Convert(*dest, *source);
    EXPECT_EQ(dest->TABLES_FindTable(u"FUMISCHV"_s)->GetRecordCount(), 2);
    // The count 0 between the depths 1 and 2 shows that the list was already empty when the second
    // layer's sub-layers were made.
    EXPECT_TRUE(Script.Calls.contains(u"sublayers 0 1 2"_s)) << Script.Calls.join(u'\n').toStdString();
}

TEST_F(SEPToFUMITest, WithoutThePetrographyDictionaryOnlyHeadAndWell)
{
    // Unloads the dictionary that SetUp registered. Head and well tables do not need it and must
    // still be converted.
    Petro.reset();
    TKOwned<TKClass_KolvexObject> source = NewSEP();
    TKOwned<TKClass_KolvexObject> dest = NewFUMI();
    source->GENDATA_SetFieldContent(u"LONGNAME"_s, u"B"_s, true, false);
    AddLayer(*source, u"1"_s, QString(), u"G"_s, QString(), QString());
    AddByName(*source, u"ASBFILTR"_s, {{u"NR"_s, u"1"_s}});
    Convert(*dest, *source);
    EXPECT_EQ(dest->GENDATA_GetFieldContent(u"LONGNAME"_s), u"B"_s);
    const TKClass_Table* layers = dest->TABLES_FindTable(u"FUMISCHV"_s);
    // Accepts a table that was never created as well as an empty one, since both mean that no
    // layer was written.
    EXPECT_TRUE(!layers || layers->GetRecordCount() == 0);
    EXPECT_TRUE(Script.Calls.isEmpty());
    ASSERT_NE(dest->TABLES_FindTable(u"FUMIFILT"_s), nullptr);
    EXPECT_EQ(dest->TABLES_FindTable(u"FUMIFILT"_s)->GetRecordCount(), 1);
}

// The tables treat unknown texts differently. An unknown drilling method, tool or material
// ("Bagger", "Löffel", "Glas") gives an empty field, while an unknown backfill or pipe code ("zz",
// "xx9") is kept as it is. The pipe code "ak" is known but has an empty code, so its field becomes
// empty.
TEST_F(SEPToFUMITest, WellTablesWithTheirTranslations)
{
    TKOwned<TKClass_KolvexObject> source = NewSEP();
    TKOwned<TKClass_KolvexObject> dest = NewFUMI();
    AddByName(*source, u"ASBBOHRL"_s, {{u"NR"_s, u"1"_s}, {u"BLVERF"_s, u"Rammkernbohrung"_s}, {u"BLWERK"_s, u"Greifer"_s}});
    AddByName(*source, u"ASBBOHRL"_s, {{u"NR"_s, u"2"_s}, {u"BLVERF"_s, u"Bagger"_s}, {u"BLWERK"_s, u"Löffel"_s}});
    AddByName(*source, u"ASBVERFL"_s, {{u"NR"_s, u"1"_s}, {u"VFCODE"_s, u"ton"_s}, {u"VFKGVON"_s, u"2"_s}, {u"VFKGBIS"_s, u"8"_s}});
    AddByName(*source, u"ASBVERFL"_s, {{u"NR"_s, u"2"_s}, {u"VFCODE"_s, u"zz"_s}});
    AddByName(*source, u"ASBROHRE"_s, {{u"NR"_s, u"1"_s}, {u"ELCODE"_s, u"aus3"_s}, {u"ELMAT"_s, u"PVC"_s}});
    AddByName(*source, u"ASBROHRE"_s, {{u"NR"_s, u"2"_s}, {u"ELCODE"_s, u"ak"_s}, {u"ELMAT"_s, u"Glas"_s}});
    AddByName(*source, u"ASBROHRE"_s, {{u"NR"_s, u"3"_s}, {u"ELCODE"_s, u"xx9"_s}, {u"ELMAT"_s, u"verz. Stahl"_s}});
    AddByName(*source, u"ASBSEINB"_s, {{u"NR"_s, u"4"_s}});
    Convert(*dest, *source);

    // Returns a marker for a missing table or row, so that a missing record cannot pass for an
    // empty value.
    const auto value = [&](const QString& table, qsizetype i, const QString& field) {
        const TKClass_Table* t = dest->TABLES_FindTable(table);
        return t && i < t->GetRecordCount() ? t->GetRecord(i)->GetValue(field) : u"<none>"_s;
    };
    EXPECT_EQ(value(u"FUMIBOHR"_s, 0, u"BVERF"_s), u"RAKB"_s);
    EXPECT_EQ(value(u"FUMIBOHR"_s, 0, u"WERK"_s), u"GR"_s);
    EXPECT_EQ(value(u"FUMIBOHR"_s, 1, u"BVERF"_s), QString());
    EXPECT_EQ(value(u"FUMIBOHR"_s, 1, u"WERK"_s), QString());
    EXPECT_EQ(value(u"FUMIRIVF"_s, 0, u"VFCODE"_s), u"T"_s);
    EXPECT_EQ(value(u"FUMIRIVF"_s, 0, u"KVON"_s), u"2"_s);
    EXPECT_EQ(value(u"FUMIRIVF"_s, 0, u"KBIS"_s), u"8"_s);
    EXPECT_EQ(value(u"FUMIRIVF"_s, 1, u"VFCODE"_s), u"zz"_s);
    EXPECT_EQ(value(u"FUMIRIVF"_s, 1, u"KVON"_s), QString());
    EXPECT_EQ(value(u"FUMIROHR"_s, 0, u"ELCODE"_s), u"G"_s);
    EXPECT_EQ(value(u"FUMIROHR"_s, 0, u"SPEZ"_s), u"VC"_s);
    EXPECT_EQ(value(u"FUMIROHR"_s, 1, u"ELCODE"_s), QString());
    EXPECT_EQ(value(u"FUMIROHR"_s, 1, u"SPEZ"_s), QString());
    EXPECT_EQ(value(u"FUMIROHR"_s, 2, u"ELCODE"_s), u"xx9"_s);
    EXPECT_EQ(value(u"FUMIROHR"_s, 2, u"SPEZ"_s), u"SZ"_s);
    EXPECT_EQ(value(u"FUMISEIN"_s, 0, u"NR"_s), u"4"_s);
}

// A source record without values is not copied: the translations stay with the records they
// were copied from.
TEST_F(SEPToFUMITest, BlankWellRecordsLeaveTheTranslationsInStep)
{
    TKOwned<TKClass_KolvexObject> source = NewSEP();
    TKOwned<TKClass_KolvexObject> dest = NewFUMI();
    // The blank record shifts the numbering: source record 1 becomes destination record 0. A
    // translation that used the source index would write to the wrong record.
    AddByName(*source, u"ASBBOHRL"_s, {});
    AddByName(*source, u"ASBBOHRL"_s, {{u"NR"_s, u"1"_s}, {u"BLVERF"_s, u"Rammkernbohrung"_s}, {u"BLWERK"_s, u"Greifer"_s}});
    AddByName(*source, u"ASBVERFL"_s, {});
    AddByName(*source, u"ASBVERFL"_s, {{u"NR"_s, u"1"_s}, {u"VFCODE"_s, u"ton"_s}, {u"VFKGVON"_s, u"2"_s}});
    AddByName(*source, u"ASBROHRE"_s, {{u"NR"_s, u"1"_s}, {u"ELCODE"_s, u"ak"_s}});
    // Here the blank record lies in the middle, so the records before it keep their index and the
    // one behind it moves from 2 to 1.
    AddByName(*source, u"ASBROHRE"_s, {});
    AddByName(*source, u"ASBROHRE"_s, {{u"NR"_s, u"2"_s}, {u"ELCODE"_s, u"aus3"_s}, {u"ELMAT"_s, u"PVC"_s}});
    Convert(*dest, *source);

    const TConvertedValue values[] = {
        {"FUMIBOHR", 0, "BVERF", u"RAKB"_s}, {"FUMIBOHR", 0, "WERK", u"GR"_s},  {"FUMIBOHR", 1, "BVERF", u"<none>"_s},
        {"FUMIRIVF", 0, "VFCODE", u"T"_s},   {"FUMIRIVF", 0, "KVON", u"2"_s},   {"FUMIROHR", 0, "ELCODE", QString()},
        {"FUMIROHR", 1, "NR", u"2"_s},       {"FUMIROHR", 1, "ELCODE", u"G"_s}, {"FUMIROHR", 1, "SPEZ", u"VC"_s},
    };
    ExpectConvertedValues(*dest, values);
}

// ---------------------------------------------------------------------------------------------
// Once through the SEP3 tree converter over the synthetic dictionaries.

class SEPToFUMIConverterTest : public SEPToFUMITest {
protected:
    void SetUp() override
    {
        SEPToFUMITest::SetUp();
        Petro.reset();
        InstallKolvexSEP3ConverterFactory({});
        Dictionaries = std::make_unique<TSep3FixtureDictionaries>();
        Dictionaries->Install();
    }
    // The dictionaries go first, as they were installed last.
    void TearDown() override
    {
        Dictionaries.reset();
        SEPToFUMITest::TearDown();
    }
    std::unique_ptr<TSep3FixtureDictionaries> Dictionaries;
};

// The same slots as in the scripted tests, but entries now result from parsing "G,s" and looking
// its parts up in the conversion lists.
TEST_F(SEPToFUMIConverterTest, ConvertsALayerEndToEnd)
{
    TKOwned<TKClass_KolvexObject> source = NewSEP();
    TKOwned<TKClass_KolvexObject> dest = NewFUMI();
    AddLayer(*source, u"2"_s, u"q"_s, u"G,s"_s, u"fl"_s, u"gr"_s);
    // The lists are really read here, so the marker lines of the base fixture must go.
    PetroList.Clear();
    PetroList.AddStrings(QStringList{u"G||HG"_s, u"s|||NS"_s});
    StratList.Clear();
    StratList.Add(u"q|Q1|Q2|Q3"_s);
    GenesList.Clear();
    GenesList.Add(u"fl|||||||||GEN"_s);
    Convert(*dest, *source);
    const TKClass_Table* table = dest->TABLES_FindTable(u"FUMISCHV"_s);
    ASSERT_EQ(table->GetRecordCount(), 1);
    QMap<qint32, QString> values = Values(table->GetRecord(0));
    values.remove(table->GetTableStructure()->GetDepthToFldNr());
    // "s" has an empty field 2 and a field 3: its quantity becomes "3".
    EXPECT_EQ(values, (QMap<qint32, QString>{{2, u"1"_s},
                                             {8, u"HG"_s},
                                             {10, u"NS"_s},
                                             {11, u"3"_s},
                                             {20, u"GR"_s},
                                             {40, u"GEN"_s},
                                             {41, u"Q1"_s},
                                             {42, u"Q2"_s},
                                             {43, u"Q3"_s},
                                             {45, u"q/G,s/gr/fl"_s}}));
    EXPECT_TRUE(ErrList.IsEmpty()) << Texts(ErrList).join(u'\n').toStdString();
}

// Real parsing of a text in which "lg" and "lag" each open a sub-layer, with an unknown
// stratigraphy "xq" and an unknown petrography "xy" as sources of errors.
TEST_F(SEPToFUMIConverterTest, SubLayersAndTheErrorsOfEveryField)
{
    TKOwned<TKClass_KolvexObject> source = NewSEP();
    TKOwned<TKClass_KolvexObject> dest = NewFUMI();
    source->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Well 3"_s, true, false);
    AddLayer(*source, u"4"_s, u"xq"_s, u"S,lg,U,u,lag,xy"_s, QString(), QString());
    PetroList.Clear();
    PetroList.AddStrings(QStringList{u"S||HS"_s, u"lg|x"_s, u"lag|x"_s, u"U||HU"_s, u"u|||NU"_s});
    Convert(*dest, *source);
    const TKClass_Table* table = dest->TABLES_FindTable(u"FUMISCHV"_s);
    // One layer record and one for each of the two sub-layers. "U" and "u" follow "lg" and
    // therefore fill its record rather than the main one.
    ASSERT_EQ(table->GetRecordCount(), 3);
    EXPECT_EQ(table->GetRecord(0)->GetValue(8), u"HS"_s);
    EXPECT_EQ(Values(table->GetRecord(1)), (QMap<qint32, QString>{{2, u"1"_s}, {3, u"1"_s}, {7, u"lg"_s},
                                                                  {8, u"HU"_s}, {10, u"NU"_s}, {11, u"3"_s}}));
    // "lag" holds nothing that can be translated, yet its record is written with number, count and
    // code.
    EXPECT_EQ(Values(table->GetRecord(2)), (QMap<qint32, QString>{{2, u"1"_s}, {3, u"2"_s}, {7, u"lag"_s}}));
    const QStringList lines = Texts(ErrList);
    ASSERT_GE(lines.size(), 7) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines.mid(0, 6), (QStringList{QString(), u"Well 3: "_s, QString(50, u'='), QString(),
                                            u"Schicht mit Unterkante 4: (S,lg,U,u,lag,xy)"_s, QString()}));
    // The stratigraphy's lines come before the sub-layers' and survive them.
    EXPECT_TRUE(lines.at(6).startsWith(u"Stratigrafie => "_s)) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.last().startsWith(u"Petrografie => xy"_s)) << lines.join(u'\n').toStdString();
}

} // namespace
} // namespace ConvertFUMITest
