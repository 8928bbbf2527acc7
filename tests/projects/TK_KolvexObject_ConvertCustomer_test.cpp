// The built-in customer conversions: the older PRAD well model and SEP objects into PRAD2, and
// SEP objects into the city customer's object type.
#include "projects/TK_KolvexObject.h"

#include "config/TK_KolvexConfig.h"
#include "core/messages/EKolvexError.h"
#include "core/util/FormatSettings.h"
#include "layers/convert/LayersConvertStart.h"
#include "layers/convert/TK_DictCodeTransformDictionaries.h"
#include "layers/convert/TK_DictCodeTransformDictionary.h"
#include "layers/convert/TK_DictCodeTransformer.h"
#include "layers/convert/TK_DictCodeTransformers.h"
#include "layers/convert/TK_ObjectConversion.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include "tests/projects/Convert_fixture.h"
#include "tests/projects/CustomerObject_fixture.h"
#include "tests/projects/Pictures_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ConvertCustomerTest {
namespace {

using D = TKClass_TableDescription;

// Appends a record with values by field name.
TKClass_Record* Add(TKClass_KolvexObject& object, const QString& table, const QList<QPair<QString, QString>>& values)
{
    // TABLES_TableNeeded is used rather than TABLES_FindTable, which returns null for a table that
    // has a structure but has not been created yet.
    TKClass_Table* t = object.TABLES_TableNeeded(table);
    // The new record is numbered one past the current count, so the first record of a table gets
    // 1.
    TKClass_Record* record = t->GetTableData()->AppendRecord(qint32(t->GetRecordCount() + 1), false);
    for (const auto& [name, value] : values)
        record->SetValue(t->GetFieldDefs()->FindFieldIndex(name), value);
    return record;
}

QString Value(const TKClass_KolvexObject& object, const QString& table, qsizetype record, const QString& field)
{
    const TKClass_Table* t = object.TABLES_FindTable(table);
    return t && record < t->GetRecordCount() ? t->GetRecord(record)->GetValue(field) : u"<none>"_s;
}

// The destination layout shared by the PRAD2 tests. "@n" puts a field at position n and the fields
// after it follow on: "GWAN@2", "GWRU", "GWRUDAT" take 2, 3 and 4, then "TAG@9", "MONAT", "JAHR"
// take 9, 10 and 11. Several tests read values by these positions, so inserting or reordering a
// field here breaks them.
const QList<TCustomerTable> kPRAD2Tables{
    {u"PRA2STAM"_s, 1,
     {u"LONGNAME"_s, u"ORIGNAME"_s, u"BZEITA_T"_s, u"BZEITA_M"_s, u"BZEITA_J"_s, u"BRGZWECK"_s, u"KOORDFIN"_s,
      u"HFIND"_s, u"ERFNAME"_s, u"ERFDAT"_s, u"AUTOR"_s, u"AUFDAT"_s, u"VERTR"_s, u"UEBERVON"_s, u"TK25"_s,
      u"STRAT"_s, u"XCOORD:N"_s, u"YCOORD:N"_s, u"KIND"_s},
     1u << D::OptMainTab},
    {u"PRA2GRDW"_s, 3, {u"GWAN@2"_s, u"GWRU"_s, u"GWRUDAT"_s, u"TAG@9"_s, u"MONAT"_s, u"JAHR"_s}},
    {u"PRA2SVST"_s, 18, {u"AUTOR@3"_s, u"AUFDAT"_s, u"UEBERVON"_s, u"QAL"_s, u"ERFNAME"_s, u"ERFDAT"_s}},
    {u"PRA2SVDA"_s, 19, {u"SOIL"_s, u"NOTE"_s}},
    {u"PRA2PROB"_s, 9, {u"PENTA"_s, u"UEBERVON"_s, u"PMAT"_s}},
    {u"PRA2BOHR"_s, 4, {u"METHOD"_s, u"BLVERF"_s, u"BLWERK"_s, u"BLBEM"_s}},
    {u"PRA2ROHR"_s, 3, {u"ELMAT@2"_s, u"AB_BEM"_s}},
    {u"PRA2FILT"_s, 3, {u"M_ART@2"_s, u"BEMERK"_s, u"GWL"_s, u"SCHLITZW"_s}},
};

// Each call builds a fresh object with the structures declared but no converted data, so a table
// found in it afterwards was created by the conversion.
TKOwned<TKClass_KolvexObject> NewPRAD2()
{
    return NewCustomerObject(u"PRADSTV2"_s, {}, kPRAD2Tables);
}

class PRADConversionTest : public ConvertFixture {};

// Follows one well through the whole conversion: the general data, the water level, the layers,
// the samples and the drilling. Each source value is distinct, so a value landing in the wrong
// field shows up in the comparison.
TEST_F(PRADConversionTest, PRAD1BecomesPRAD2)
{
    TKOwned<TKClass_KolvexObject> source = NewCustomerObject(
        u"PRADSTV1"_s, {},
        {{u"PRADSTAM"_s, 1,
          {u"LONGNAME"_s, u"BOHRZ_VON"_s, u"GWM_AN"_s, u"GWM_RU"_s, u"GWM_RUDAT"_s, u"AUTOR1"_s, u"AUFDAT1"_s,
           u"UEBERVON1"_s, u"QAL1"_s, u"ERFNAME1"_s, u"ERFDAT1"_s, u"KIND"_s},
          1u << D::OptMainTab},
         {u"PRADSVV1"_s, 2, {u"SOIL"_s, u"NOTE"_s}},
         {u"PRADSVV2"_s, 2, {u"SOIL"_s, u"NOTE"_s}},
         {u"PRADSVV3"_s, 2, {u"SOIL"_s, u"NOTE"_s}},
         {u"PRADPROB"_s, 9, {u"PART"_s}},
         {u"PRADBOHR"_s, 4, {u"METHOD"_s}}});
    // GWM_RUDAT is left out on purpose of the comparison further down: the level record must still
    // be made from the two depths, with GWRUDAT empty.
    const QList<QPair<QString, QString>> head{
        {u"LONGNAME"_s, u"Well 4"_s},  {u"BOHRZ_VON"_s, u"07.03.1971"_s}, {u"GWM_AN"_s, u"3.5"_s},
        {u"GWM_RU"_s, u"2.75"_s},      {u"AUTOR1"_s, u"au"_s},            {u"AUFDAT1"_s, u"ad"_s},
        {u"UEBERVON1"_s, u"uv"_s},     {u"QAL1"_s, u"q"_s},               {u"ERFNAME1"_s, u"en"_s},
        {u"ERFDAT1"_s, u"ed"_s},       {u"KIND"_s, u"k"_s}};
    for (const auto& [field, value] : head)
        source->GENDATA_SetFieldContent(field, value, true, false);
    // Only the second of the three declared layer tables gets records. That separates the number
    // in the table name from the version number the conversion hands out.
    Add(*source, u"PRADSVV2"_s, {{u"DEPTH"_s, u"1.5"_s}, {u"SOIL"_s, u"G"_s}, {u"NOTE"_s, u"n1"_s}});
    Add(*source, u"PRADSVV2"_s, {{u"DEPTH"_s, u"4"_s}, {u"SOIL"_s, u"S"_s}});
    Add(*source, u"PRADPROB"_s, {{u"INVNAME"_s, u"P1"_s}, {u"PART"_s, u"sand"_s}});
    Add(*source, u"PRADBOHR"_s, {{u"METHOD"_s, u"dry"_s}});

    // The destination must have its structures before the call, because the conversion fills
    // tables by the names declared there.
    TKOwned<TKClass_KolvexObject> dest = NewPRAD2();
    dest->CONVERT_PRAD1ToPRAD2(source.get());

    EXPECT_EQ(dest->GENDATA_GetFieldContent(u"LONGNAME"_s), u"Well 4"_s);
    // ORIGNAME has no counterpart in the source; it is filled from the source's LONGNAME, which is
    // also copied under its own name.
    EXPECT_EQ(dest->GENDATA_GetFieldContent(u"ORIGNAME"_s), u"Well 4"_s);
    // BOHRZ_VON is one date in the source and three texts in the destination: "07.03.1971" gives
    // "07", "03" and "1971". The leading zeros stay, so the parts are compared as text.
    EXPECT_EQ(dest->GENDATA_GetFieldContent(u"BZEITA_T"_s), u"07"_s);
    EXPECT_EQ(dest->GENDATA_GetFieldContent(u"BZEITA_M"_s), u"03"_s);
    EXPECT_EQ(dest->GENDATA_GetFieldContent(u"BZEITA_J"_s), u"1971"_s);
    EXPECT_EQ(Value(*dest, u"PRA2GRDW"_s, 0, u"GWAN"_s), u"3.5"_s);
    EXPECT_EQ(Value(*dest, u"PRA2GRDW"_s, 0, u"GWRU"_s), u"2.75"_s);
    EXPECT_EQ(Value(*dest, u"PRA2GRDW"_s, 0, u"GWRUDAT"_s), QString());

    // The only layer table becomes version 1, its head from the version-1 general data.
    const TKClass_Table* titles = dest->TABLES_FindTable(u"PRA2SVST"_s);
    // An ASSERT is needed here, as the pointer is used right after; an EXPECT would go on and
    // dereference null.
    ASSERT_NE(titles, nullptr);
    ASSERT_EQ(titles->GetRecordCount(), 1);
    // Field 2 holds the version number, in the title record and in each layer record alike, and so
    // links the layers to their title.
    EXPECT_EQ(titles->GetRecord(0)->GetValue(2), u"1"_s);
    const QStringList heads{u"au"_s, u"ad"_s, u"uv"_s, u"q"_s, u"en"_s, u"ed"_s};
    // Fields 3 to 8 take the six head values in the order AUTOR1, AUFDAT1, UEBERVON1, QAL1,
    // ERFNAME1, ERFDAT1. Position f matches heads[f - 3], so field 3 is "au" and field 8 is "ed".
    for (qint32 f = 3; f <= 8; ++f)
        EXPECT_EQ(titles->GetRecord(0)->GetValue(f), heads.at(f - 3)) << f;
    const TKClass_Table* layers = dest->TABLES_FindTable(u"PRA2SVDA"_s);
    ASSERT_NE(layers, nullptr);
    ASSERT_EQ(layers->GetRecordCount(), 2);
    EXPECT_EQ(layers->GetRecord(0)->GetValue(2), u"1"_s);
    EXPECT_EQ(Value(*dest, u"PRA2SVDA"_s, 0, u"DEPTH"_s), u"1.5"_s);
    EXPECT_EQ(Value(*dest, u"PRA2SVDA"_s, 0, u"SOIL"_s), u"G"_s);
    EXPECT_EQ(Value(*dest, u"PRA2SVDA"_s, 0, u"NOTE"_s), u"n1"_s);
    EXPECT_EQ(Value(*dest, u"PRA2SVDA"_s, 1, u"SOIL"_s), u"S"_s);

    // The sample field is renamed through the copy only.
    EXPECT_EQ(Value(*dest, u"PRA2PROB"_s, 0, u"PENTA"_s), u"sand"_s);
    EXPECT_EQ(Value(*dest, u"PRA2PROB"_s, 0, u"INVNAME"_s), u"P1"_s);
    // The source structure is looked up again after the conversion: a rename done on the source
    // itself would leave PENTA in it and lose PART.
    const TKClass_FieldDefs* sampleFields = source->TABLES_FindStructure(u"PRADPROB"_s)->FieldDefs();
    EXPECT_GE(sampleFields->FindFieldIndex(u"PART"_s), 0);
    EXPECT_LT(sampleFields->FindFieldIndex(u"PENTA"_s), 0);
    EXPECT_EQ(Value(*dest, u"PRA2BOHR"_s, 0, u"METHOD"_s), u"dry"_s);
}

// A text that is a valid date goes whole into field 4 and leaves the parts empty. Any other text
// is cut by character position, 1-2 for the day, 4-5 for the month and 7-10 for the year, whatever
// those characters are.
TEST_F(PRADConversionTest, RestLevelDatesThatAreNoDateAreSplitByPosition)
{
    struct Row {
        QString Date;
        QString Field4, Day, Month, Year;
    };
    // "31.02.1999" has the form of a date but names no real day, so it is cut into "31", "02",
    // "1999". "1985" gives "19" from places 1-2, "5" from place 4 and nothing from place 7 on. In
    // "spring of 1990" places 7-10 are the blank, "of" and another blank, so the year becomes " of
    // ".
    const Row rows[] = {
        {u"12.05.1999"_s, u"12.05.1999"_s, {}, {}, {}},
        {u"31.02.1999"_s, {}, u"31"_s, u"02"_s, u"1999"_s},
        {u"1985"_s, {}, u"19"_s, u"5"_s, {}},
        {u"12/05/1999"_s, {}, u"12"_s, u"05"_s, u"1999"_s},
        {u"spring of 1990"_s, {}, u"sp"_s, u"in"_s, u" of "_s},
    };
    for (const Row& row : rows) {
        // The trace names the date text in a failure message; without it the rows could not be
        // told apart.
        SCOPED_TRACE(row.Date.toStdString());
        // The source has neither GWM_AN nor GWM_RU, so each row also shows that a date alone is
        // enough to create a level record.
        TKOwned<TKClass_KolvexObject> source = NewCustomerObject(
            u"PRADSTV1"_s, {}, {{u"PRADSTAM"_s, 1, {u"LONGNAME"_s, u"GWM_RUDAT"_s}, 1u << D::OptMainTab}});
        source->GENDATA_SetFieldContent(u"GWM_RUDAT"_s, row.Date, true, false);
        TKOwned<TKClass_KolvexObject> dest = NewPRAD2();
        dest->CONVERT_PRAD1ToPRAD2(source.get());
        const TKClass_Table* levels = dest->TABLES_FindTable(u"PRA2GRDW"_s);
        ASSERT_NE(levels, nullptr);
        // Exactly one record is expected for a date that can be read and for one that cannot: an
        // unreadable date changes the fields used, not the number of records.
        ASSERT_EQ(levels->GetRecordCount(), 1);
        const TKClass_Record* record = levels->GetRecord(0);
        EXPECT_EQ(record->GetValue(4), row.Field4);
        EXPECT_EQ(record->GetValue(9), row.Day);
        EXPECT_EQ(record->GetValue(10), row.Month);
        EXPECT_EQ(record->GetValue(11), row.Year);
    }
    // No level at all: no water-level table.
    TKOwned<TKClass_KolvexObject> source =
        NewCustomerObject(u"PRADSTV1"_s, {}, {{u"PRADSTAM"_s, 1, {u"LONGNAME"_s}, 1u << D::OptMainTab}});
    TKOwned<TKClass_KolvexObject> dest = NewPRAD2();
    dest->CONVERT_PRAD1ToPRAD2(source.get());
    // PRA2GRDW is declared in the destination, so null here means that the conversion did not
    // create the table, not that its structure is unknown.
    EXPECT_EQ(dest->TABLES_FindTable(u"PRA2GRDW"_s), nullptr);
}

// SEP objects into PRAD2 with the mapping file of a temporary system library folder.
class SEPToPRAD2Test : public ConvertFixture {
protected:
    // The INI file must be written and closed before CreateProgramConfig is called on its folder,
    // as the configuration takes the system path from it. A failed ASSERT here keeps the test body
    // from running.
    void SetUp() override
    {
        ConvertFixture::SetUp();
        ASSERT_TRUE(FDir.isValid());
        QDir(FDir.path()).mkpath(u"SysLib"_s);
        QFile ini(FDir.filePath(u"KOLVEX.INI"_s));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(("[System]\r\nSysPath=" + FDir.filePath(u"SysLib/"_s).toUtf8() + "\r\n"));
        ini.close();
        CreateProgramConfig(FDir.path());
    }
    // The configuration is released before the base fixture is torn down, the reverse of the
    // set-up order. FDir is a member and removes its folder only when the fixture is destroyed,
    // after this method.
    void TearDown() override
    {
        FreeProgramConfig();
        ConvertFixture::TearDown();
    }
    // Writes one "code=value" entry per line, as raw bytes so that a test controls line ends and
    // odd entries exactly. The file is closed when the local QFile goes out of scope, so the
    // content is on disk before the conversion starts. A test that leaves this call out runs
    // without a mapping file.
    void WriteMapping(const QByteArray& bytes)
    {
        QFile file(FDir.filePath(u"SysLib/septoprad2.ini"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The tables are the same for each type name, so tests that pass different types differ only
    // in how the conversion reacts to the type.
    static TKOwned<TKClass_KolvexObject> NewSEP(const QString& type)
    {
        return NewCustomerObject(
            type, {},
            {{u"SSGKRZT1"_s, 1,
              {u"LONGNAME"_s, u"BOHRZ_VON"_s, u"KOORDFIN"_s, u"XCOORD:N"_s, u"YCOORD:N"_s, u"BEARBEITER"_s,
               u"BEARB_DAT"_s, u"VERTR"_s, u"KIND"_s},
              1u << D::OptMainTab},
             {u"SSGSVGEO"_s, 2, {u"STRAT"_s, u"SOIL"_s}},
             {u"ASBBOHRL"_s, 4, {u"METHOD"_s, u"BLVERF"_s, u"BLWERK"_s}},
             {u"ASBROHRE"_s, 3, {u"ELMAT@2"_s}},
             {u"ASBFILTR"_s, 3, {u"MESART@2"_s, u"GWLNR"_s, u"SCHLITZW"_s}},
             {u"SSGPROBE"_s, 9, {u"UEBERVON"_s, u"PMAT"_s}}});
    }
    QTemporaryDir FDir;
};

// A table transformer of the conversion for PRA2BOHR: METHOD "m" becomes "M".
void AddDrillingTransformer(TKClass_ObjectConversion& conversion)
{
    TKClass_DictCodeTransformer* drilling = conversion.GetDictTransformers()->AddTransformer();
    drilling->SetDstTabName(u"PRA2BOHR"_s);
    TKClass_DictCodeTransformDictionary* method = drilling->GetDictCodeTransformDictionaries()->AddRule();
    method->SetFieldNameInput(u"METHOD"_s);
    method->SetFieldNameOutput(u"METHOD"_s);
    method->AddCodePair(u"m"_s, u"M"_s);
}

// Covers the mapping file, the fixed values and both kinds of transformer in one run. Codes found
// in the mapping file go to the destination field; codes that are not found leave that field empty
// and are kept with a letter prefix in the table's remark field.
TEST_F(SEPToPRAD2Test, HeadLayersAndTheFieldRules)
{
    // "nothing=" is an entry with an empty value and "STAHL=st=x" one with a second equals sign.
    // The codes below use other letter cases than the keys, since the lookup ignores case.
    WriteMapping("bohrA=PA\r\nwz1=W1\r\nSTAHL=st=x\r\nMES1=M1\r\nnothing=\r\n");
    TKOwned<TKClass_KolvexObject> source = NewSEP(u"SSGBENV1"_s);
    for (const auto& [field, value] : QList<QPair<QString, QString>>{{u"LONGNAME"_s, u"B 7"_s},
                                                                     {u"BOHRZ_VON"_s, u"01.09.2001"_s},
                                                                     {u"XCOORD"_s, u"3500000"_s},
                                                                     {u"YCOORD"_s, u"5800000"_s},
                                                                     {u"BEARBEITER"_s, u"me"_s},
                                                                     {u"BEARB_DAT"_s, u"02.09.2001"_s},
                                                                     {u"VERTR"_s, u"0"_s},
                                                                     {u"KIND"_s, u"old"_s}})
        source->GENDATA_SetFieldContent(field, value, true, false);
    Add(*source, u"SSGSVGEO"_s, {{u"DEPTH"_s, u"2"_s}, {u"STRAT"_s, u"q"_s}});
    // The second layer carries STRAT "t"; the general STRAT is expected to be this value and not
    // "q" from the layer above it.
    Add(*source, u"SSGSVGEO"_s, {{u"DEPTH"_s, u"5"_s}, {u"STRAT"_s, u"t"_s}, {u"SOIL"_s, u"S"_s}});
    struct Drill {
        QString Method, Tool;
        QString BLVERF, BLWERK, BLBEM;
    };
    // Each row has the source codes first and the three expected results after them. With both
    // codes unknown the remark joins them as "V:xx W:yy"; with one known, only the other is noted.
    // "nothing" has an entry, but its empty value counts as not found, which gives "V:nothing".
    const Drill drills[] = {
        {u"BOHRA"_s, u"wz1"_s, u"PA"_s, u"W1"_s, {}},
        {u"xx"_s, u"yy"_s, {}, {}, u"V:xx W:yy"_s},
        {u"bohra"_s, u"yy"_s, u"PA"_s, {}, u"W:yy"_s},
        {u"xx"_s, {}, {}, {}, u"V:xx"_s},
        {u"nothing"_s, {}, {}, {}, u"V:nothing"_s},
    };
    // METHOD is "m" in each row so that the table transformer has to act on all the records,
    // whatever the mapping file does with the other two fields.
    for (const Drill& d : drills)
        Add(*source, u"ASBBOHRL"_s, {{u"METHOD"_s, u"m"_s}, {u"BLVERF"_s, d.Method}, {u"BLWERK"_s, d.Tool}});
    Add(*source, u"ASBROHRE"_s, {{u"ELMAT"_s, u"stahl"_s}});
    Add(*source, u"ASBROHRE"_s, {{u"ELMAT"_s, u"PVC"_s}});
    Add(*source, u"ASBFILTR"_s, {{u"MESART"_s, u"MES1"_s}, {u"GWLNR"_s, u"2"_s}, {u"SCHLITZW"_s, u"0.5"_s}});
    Add(*source, u"ASBFILTR"_s, {{u"MESART"_s, u"zz"_s}});
    // UEBERVON and PMAT are filled here only to show that the conversion does not keep them: the
    // first is replaced by "FR" and the second ends up empty.
    Add(*source, u"SSGPROBE"_s, {{u"INVNAME"_s, u"P1"_s}, {u"UEBERVON"_s, u"x"_s}, {u"PMAT"_s, u"y"_s}});

    // The general transformer installed by the caller and a table transformer for the drilling.
    TKOwned<TKClass_ObjectConversion> conversion = TK_Kolvex::CreateRoot<TKClass_ObjectConversion>();
    conversion->GetGenCodeTransformer()->SetDstTabName(u"PRA2STAM"_s);
    TKClass_DictCodeTransformDictionary* head = conversion->GetGenCodeTransformer()->GetDictCodeTransformDictionaries()->AddRule();
    head->SetFieldNameInput(u"KIND"_s);
    head->SetFieldNameOutput(u"KIND"_s);
    head->AddCodePair(u"old"_s, u"new"_s);
    AddDrillingTransformer(*conversion);

    TKOwned<TKClass_KolvexObject> dest = NewPRAD2();
    // The general transformer has to be installed before the conversion. It also switches on the
    // table transformers passed in the second argument: without this call METHOD would stay "m".
    dest->CONVERT_InitTransformer(conversion->GetGenCodeTransformer());
    dest->CONVERT_SEPToPRAD2(source.get(), conversion.get());

    // KOORDFIN was not set in the source, so it gets the default "F". VERTR "0" becomes "2",
    // UEBERVON is fixed to "FR", and KIND shows that the general transformer ran. The TK25 text is
    // worked out from the two coordinates with the same function the expectation uses, so its
    // format is not tested here.
    const QList<QPair<QString, QString>> general{
        {u"LONGNAME"_s, u"B 7"_s}, {u"ORIGNAME"_s, u"B 7"_s}, {u"BZEITA_T"_s, u"01"_s}, {u"BZEITA_M"_s, u"09"_s},
        {u"BZEITA_J"_s, u"2001"_s}, {u"KOORDFIN"_s, u"F"_s}, {u"HFIND"_s, u"F"_s}, {u"VERTR"_s, u"2"_s},
        {u"UEBERVON"_s, u"FR"_s}, {u"STRAT"_s, u"t"_s}, {u"KIND"_s, u"new"_s},
        {u"TK25"_s, KolvexTK25SheetText(3500000, 5800000)}};
    for (const auto& [field, value] : general)
        EXPECT_EQ(dest->GENDATA_GetFieldContent(field), value) << field.toStdString();

    // The editor and editing date are general fields of the source, BEARBEITER and BEARB_DAT; in
    // the destination they belong to the title of the layer version.
    EXPECT_EQ(Value(*dest, u"PRA2SVST"_s, 0, u"AUTOR"_s), u"me"_s);
    EXPECT_EQ(Value(*dest, u"PRA2SVST"_s, 0, u"AUFDAT"_s), u"02.09.2001"_s);
    EXPECT_EQ(Value(*dest, u"PRA2SVST"_s, 0, u"UEBERVON"_s), u"FR"_s);
    // Source fields 2 to 14 one position further on: STRAT (3) lands in SOIL (4), SOIL in NOTE.
    EXPECT_EQ(Value(*dest, u"PRA2SVDA"_s, 1, u"DEPTH"_s), u"5"_s);
    EXPECT_EQ(Value(*dest, u"PRA2SVDA"_s, 1, u"SOIL"_s), u"t"_s);
    EXPECT_EQ(Value(*dest, u"PRA2SVDA"_s, 1, u"NOTE"_s), u"S"_s);

    // Destination record i can be compared with row i only because no source record is blank, so
    // none is skipped in the copy.
    for (qsizetype i = 0; i < qsizetype(std::size(drills)); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Value(*dest, u"PRA2BOHR"_s, i, u"BLVERF"_s), drills[i].BLVERF);
        EXPECT_EQ(Value(*dest, u"PRA2BOHR"_s, i, u"BLWERK"_s), drills[i].BLWERK);
        EXPECT_EQ(Value(*dest, u"PRA2BOHR"_s, i, u"BLBEM"_s), drills[i].BLBEM);
        EXPECT_EQ(Value(*dest, u"PRA2BOHR"_s, i, u"METHOD"_s), u"M"_s);
    }
    // The first "=" splits: "STAHL" maps to "st=x".
    EXPECT_EQ(Value(*dest, u"PRA2ROHR"_s, 0, u"ELMAT"_s), u"st=x"_s);
    // A mapped code leaves no remark. The second pipe has the opposite result: ELMAT stays empty
    // and "M:PVC" keeps the unknown code.
    EXPECT_EQ(Value(*dest, u"PRA2ROHR"_s, 0, u"AB_BEM"_s), QString());
    EXPECT_EQ(Value(*dest, u"PRA2ROHR"_s, 1, u"ELMAT"_s), QString());
    EXPECT_EQ(Value(*dest, u"PRA2ROHR"_s, 1, u"AB_BEM"_s), u"M:PVC"_s);
    EXPECT_EQ(Value(*dest, u"PRA2FILT"_s, 0, u"M_ART"_s), u"M1"_s);
    EXPECT_EQ(Value(*dest, u"PRA2FILT"_s, 0, u"GWL"_s), u"2"_s);
    // GWLNR becomes GWL and MESART becomes M_ART, while SCHLITZW keeps its name in both tables.
    EXPECT_EQ(Value(*dest, u"PRA2FILT"_s, 0, u"SCHLITZW"_s), u"0.5"_s);
    EXPECT_EQ(Value(*dest, u"PRA2FILT"_s, 1, u"M_ART"_s), QString());
    EXPECT_EQ(Value(*dest, u"PRA2FILT"_s, 1, u"BEMERK"_s), u"A:zz"_s);
    EXPECT_EQ(Value(*dest, u"PRA2PROB"_s, 0, u"UEBERVON"_s), u"FR"_s);
    EXPECT_EQ(Value(*dest, u"PRA2PROB"_s, 0, u"PMAT"_s), QString());
    EXPECT_EQ(Value(*dest, u"PRA2PROB"_s, 0, u"INVNAME"_s), u"P1"_s);
}

// The copy by field name skips a source record without values; the field rules and the table
// transformer pair each destination record with the source record it was copied from.
TEST_F(SEPToPRAD2Test, ABlankSourceRecordKeepsTheRulesOnTheirRecords)
{
    WriteMapping("bohrA=PA\r\nwz1=W1\r\nMES1=M1\r\n");
    TKOwned<TKClass_KolvexObject> source = NewSEP(u"SSGKRZV1"_s);
    Add(*source, u"ASBBOHRL"_s, {});
    Add(*source, u"ASBBOHRL"_s, {{u"METHOD"_s, u"m"_s}, {u"BLVERF"_s, u"bohrA"_s}, {u"BLWERK"_s, u"wz1"_s}});
    Add(*source, u"ASBBOHRL"_s, {});
    Add(*source, u"ASBBOHRL"_s, {{u"METHOD"_s, u"m"_s}, {u"BLVERF"_s, u"xx"_s}, {u"BLWERK"_s, u"yy"_s}});
    Add(*source, u"ASBROHRE"_s, {});
    Add(*source, u"ASBROHRE"_s, {{u"ELMAT"_s, u"PVC"_s}});
    Add(*source, u"ASBFILTR"_s, {});
    Add(*source, u"ASBFILTR"_s, {{u"MESART"_s, u"MES1"_s}, {u"GWLNR"_s, u"2"_s}, {u"SCHLITZW"_s, u"0.5"_s}});
    TKOwned<TKClass_ObjectConversion> conversion = TK_Kolvex::CreateRoot<TKClass_ObjectConversion>();
    AddDrillingTransformer(*conversion);
    TKOwned<TKClass_KolvexObject> dest = NewPRAD2();
    // The general transformer has no rules in this test; it is installed because the table
    // transformer for METHOD does not run without it.
    dest->CONVERT_InitTransformer(conversion->GetGenCodeTransformer());
    dest->CONVERT_SEPToPRAD2(source.get(), conversion.get());

    // Two of the four source records are blank, so two remain. The count is asserted first,
    // because the values below are addressed by the shortened numbering.
    ASSERT_EQ(dest->TABLES_GetRecordCount(u"PRA2BOHR"_s), 2);
    const TConvertedValue values[] = {
        {"PRA2BOHR", 0, "BLVERF", u"PA"_s},      {"PRA2BOHR", 0, "BLWERK", u"W1"_s},
        {"PRA2BOHR", 0, "BLBEM", QString()},     {"PRA2BOHR", 0, "METHOD", u"M"_s},
        {"PRA2BOHR", 1, "BLVERF", QString()},    {"PRA2BOHR", 1, "BLBEM", u"V:xx W:yy"_s},
        {"PRA2BOHR", 1, "METHOD", u"M"_s},       {"PRA2ROHR", 0, "ELMAT", QString()},
        {"PRA2ROHR", 0, "AB_BEM", u"M:PVC"_s},   {"PRA2FILT", 0, "M_ART", u"M1"_s},
        {"PRA2FILT", 0, "GWL", u"2"_s},          {"PRA2FILT", 0, "SCHLITZW", u"0.5"_s},
    };
    ExpectConvertedValues(*dest, values);
}

// The type name of the source decides which head table is copied. The same data under SSGBENV1
// would bring LONGNAME across, as the first test of this fixture shows.
TEST_F(SEPToPRAD2Test, HeadTableBySourceTypeAndNoTransformerWithoutTheGeneralOne)
{
    // An empty mapping file is accepted and simply maps nothing; a missing one raises an error.
    WriteMapping("");
    // SSGSTDV1 keeps its head in SSGSTDT1: the SSGKRZT1 data of this object is not copied.
    TKOwned<TKClass_KolvexObject> source = NewSEP(u"SSGSTDV1"_s);
    source->GENDATA_SetFieldContent(u"LONGNAME"_s, u"B 8"_s, true, false);
    source->GENDATA_SetFieldContent(u"KOORDFIN"_s, u"M"_s, true, false);
    Add(*source, u"ASBBOHRL"_s, {{u"METHOD"_s, u"m"_s}});
    TKOwned<TKClass_ObjectConversion> conversion = TK_Kolvex::CreateRoot<TKClass_ObjectConversion>();
    AddDrillingTransformer(*conversion);
    TKOwned<TKClass_KolvexObject> dest = NewPRAD2();
    dest->CONVERT_SEPToPRAD2(source.get(), conversion.get());
    EXPECT_EQ(dest->GENDATA_GetFieldContent(u"LONGNAME"_s), QString());
    // ORIGNAME is filled although LONGNAME is not: it is read from the source's general data and
    // does not depend on the copy of the head table.
    EXPECT_EQ(dest->GENDATA_GetFieldContent(u"ORIGNAME"_s), u"B 8"_s);
    // The default "F" is given only when the source has no KOORDFIN. Here it has "M", so no
    // default is set, and since the head table is not copied the field stays empty.
    EXPECT_EQ(dest->GENDATA_GetFieldContent(u"KOORDFIN"_s), QString());   // the source has one
    // The table transformer was handed over, but CONVERT_InitTransformer was not called, so "m" is
    // left as it is.
    EXPECT_EQ(Value(*dest, u"PRA2BOHR"_s, 0, u"METHOD"_s), u"m"_s);
    // The source has no layer records, so no title is made for a layer version.
    EXPECT_EQ(dest->TABLES_FindTable(u"PRA2SVST"_s), nullptr);
}

// The configuration and its SysLib folder exist, but WriteMapping is not called, so the file is
// the only thing missing.
TEST_F(SEPToPRAD2Test, AMissingMappingFileStopsTheConversion)
{
    TKOwned<TKClass_KolvexObject> source = NewSEP(u"SSGKRZV1"_s);
    source->GENDATA_SetFieldContent(u"LONGNAME"_s, u"B 9"_s, true, false);
    TKOwned<TKClass_KolvexObject> dest = NewPRAD2();
    try {
        dest->CONVERT_SEPToPRAD2(source.get(), nullptr);
        // FAIL returns from the test, so the check after the try block is reached only when the
        // expected error was thrown.
        FAIL() << "no error";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.KDError(), 1044);
        // The name is compared without regard to case, so the test does not depend on how the
        // message spells the file name.
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(u"SEPTOPRAD2.INI"_s, Qt::CaseInsensitive));
    }
    // The empty ORIGNAME shows that the error comes before the general data is filled.
    EXPECT_EQ(dest->GENDATA_GetFieldContent(u"ORIGNAME"_s), QString());
}

// SEP objects into the city customer's type: the ground-water codes of the layers become
// water-level records.
class HaldenrupTest : public PicturesFixture {
protected:
    // The layer conversion needs its own classes registered in addition to those of the pictures
    // fixture.
    void RegisterClasses() override
    {
        PicturesFixture::RegisterClasses();
        RegisterLayersConvertClasses();
    }
    // The date format is set explicitly so that "01.02.1990" is read as day, month, year whatever
    // the machine's locale is. The last number of each ground-water code is its draw type, from 1
    // for A to 7 for T; G has none and stands for an ordinary layer code.
    void SetUp() override
    {
        PicturesFixture::SetUp();
        TFormatSettings settings = FormatSettings();
        settings.DateSeparator = u'.';
        settings.ShortDateFormat = u"dd.mm.yyyy"_s;
        InstallFormatSettings(settings);
        // Ground-water codes by the draw type they stand for, and one ordinary code.
        AddCodes(u"GWS"_s, u",()"_s,
                 {{u"G", u"gravel", u"", 10, 11},
                  {u"A", u"met", u"", 0, 0, 0, 2, 1},
                  {u"F", u"fell", u"", 0, 0, 0, 2, 2},
                  {u"R", u"rose", u"", 0, 0, 0, 2, 3},
                  {u"N", u"rest", u"", 0, 0, 0, 2, 4},
                  {u"X", u"five", u"", 0, 0, 0, 2, 5},
                  {u"Y", u"six", u"", 0, 0, 0, 2, 6},
                  {u"T", u"seven", u"", 0, 0, 0, 2, 7}});
    }
    // The installed format settings outlive the test object, so they are reset here to keep them
    // from reaching later tests.
    void TearDown() override
    {
        ResetFormatSettings();
        PicturesFixture::TearDown();
    }
};

// A code of type 1 followed by one of type 2 becomes a single "gwf" record with two depths and two
// dates. A type 1 code without a partner becomes "gwa", and types 3, 4 and 7 become "gws", "gwr"
// and "gwsw".
TEST_F(HaldenrupTest, LevelsLeaveTheLayersAsPairsAndSingles)
{
    TKOwned<TKClass_KolvexObject> source = NewCustomerObject(
        u"SSGSTDV1"_s, {},
        {{u"SSGSTDT1"_s, 1, {u"LONGNAME"_s}, 1u << D::OptMainTab},
         {u"SSGSVGEO"_s, 2, {u"SOIL"_s}},
         {u"ASBBOHRL"_s, 4, {u"BLVERF"_s}}});
    SetSignField(*source, u"SSGSVGEO"_s, u"SOIL"_s, u"GWS"_s, 0b001);
    source->TABLES_FindStructure(u"SSGSVGEO"_s)->Description()->SetTab_LanguageID(1);
    source->GENDATA_SetFieldContent(u"LONGNAME"_s, u"B 10"_s, true, false);
    Add(*source, u"SSGSVGEO"_s, {{u"DEPTH"_s, u"2"_s}, {u"SOIL"_s, u"G,A(1.5 01.02.1990),F(1.8 03.04.1991)"_s}});
    // "someday" is no date, so this A must keep its depth and lose the text. There is no F in this
    // layer, so it must not form a pair.
    Add(*source, u"SSGSVGEO"_s, {{u"DEPTH"_s, u"4"_s}, {u"SOIL"_s, u"G,A(3.25 someday),X(3.3),Y(3.35),T(3.4)"_s}});
    // This layer consists of level codes only; its text must end up empty, with no separator left
    // behind.
    Add(*source, u"SSGSVGEO"_s, {{u"DEPTH"_s, u"6"_s}, {u"SOIL"_s, u"R(5.5),N(5)"_s}});
    Add(*source, u"ASBBOHRL"_s, {{u"BLVERF"_s, u"dry"_s}});

    TKOwned<TKClass_KolvexObject> dest = NewCustomerObject(
        u"HLDKRZV1"_s, {},
        {{u"HLDKRZT1"_s, 1, {u"LONGNAME"_s}, 1u << D::OptMainTab},
         {u"HLDSVGEO"_s, 2, {u"SOIL"_s}},
         {u"HLDBOHRL"_s, 4, {u"BLVERF"_s}},
         {u"HLDGW"_s, 3, {u"KIND@2"_s, u"DEPTH1"_s, u"DATE1:D"_s, u"DEPTH2@6"_s, u"DATE2:D"_s}}});
    // The source is passed as a modifiable reference because the conversion takes the level codes
    // out of its layer texts. A caller that still needs them must keep a copy.
    dest->CONVERT_SEPToHaldenrup(*source);

    EXPECT_EQ(dest->GENDATA_GetFieldContent(u"LONGNAME"_s), u"B 10"_s);
    EXPECT_EQ(Value(*dest, u"HLDBOHRL"_s, 0, u"BLVERF"_s), u"dry"_s);
    struct Level {
        QString Kind, Depth1, Date1, Depth2, Date2;
    };
    // The order is neither that of the layers nor that of the depths: "gws" at 5.50 from the third
    // layer stands before "gwa" at 3.25 from the second. Depths are written with two decimals, so
    // "5" becomes "5.00".
    const Level expected[] = {
        {u"gwf"_s, u"1.50"_s, u"01.02.1990"_s, u"1.80"_s, u"03.04.1991"_s},
        {u"gws"_s, u"5.50"_s, {}, {}, {}},
        {u"gwa"_s, u"3.25"_s, {}, {}, {}},
        {u"gwsw"_s, u"3.40"_s, {}, {}, {}},
        {u"gwr"_s, u"5.00"_s, {}, {}, {}},
    };
    const TKClass_Table* levels = dest->TABLES_FindTable(u"HLDGW"_s);
    ASSERT_NE(levels, nullptr);
    ASSERT_EQ(levels->GetRecordCount(), qsizetype(std::size(expected)));
    EXPECT_TRUE(levels->GetTableData()->WasUpdateC);
    for (qsizetype i = 0; i < levels->GetRecordCount(); ++i) {
        SCOPED_TRACE(i);
        // The positions follow from the declaration of HLDGW: KIND is at 2, DEPTH1 at 3, DATE1 at
        // 4, then "DEPTH2@6" skips 5 and DATE2 is at 7.
        const TKClass_Record* r = levels->GetRecord(i);
        EXPECT_EQ(r->GetValue(2), expected[i].Kind);
        EXPECT_EQ(r->GetValue(3), expected[i].Depth1);
        EXPECT_EQ(r->GetValue(4), expected[i].Date1);
        EXPECT_EQ(r->GetValue(6), expected[i].Depth2);
        EXPECT_EQ(r->GetValue(7), expected[i].Date2);
    }
    // The moved codes are gone from the source's layers and from the copied ones; types 5 and
    // 6 stay in the text.
    const QStringList texts{u"G"_s, u"G,X(3.3),Y(3.35)"_s, QString()};
    for (qsizetype i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(Value(*source, u"SSGSVGEO"_s, i, u"SOIL"_s), texts.at(i)) << i;
        EXPECT_EQ(Value(*dest, u"HLDSVGEO"_s, i, u"SOIL"_s), texts.at(i)) << i;
    }
}

// The layer holds only the ordinary code G, so the text passes through unchanged. HLDGW is
// declared in the destination but must not be created just to stay empty.
TEST_F(HaldenrupTest, NoLevelsNoWaterLevelTable)
{
    TKOwned<TKClass_KolvexObject> source = NewCustomerObject(
        u"SSGKRZV1"_s, {},
        {{u"SSGKRZT1"_s, 1, {u"LONGNAME"_s}, 1u << D::OptMainTab}, {u"SSGSVGEO"_s, 2, {u"SOIL"_s}}});
    SetSignField(*source, u"SSGSVGEO"_s, u"SOIL"_s, u"GWS"_s, 0b001);
    source->GENDATA_SetFieldContent(u"LONGNAME"_s, u"B 11"_s, true, false);
    Add(*source, u"SSGSVGEO"_s, {{u"DEPTH"_s, u"2"_s}, {u"SOIL"_s, u"G"_s}});
    TKOwned<TKClass_KolvexObject> dest = NewCustomerObject(
        u"HLDKRZV1"_s, {},
        {{u"HLDKRZT1"_s, 1, {u"LONGNAME"_s}, 1u << D::OptMainTab},
         {u"HLDSVGEO"_s, 2, {u"SOIL"_s}},
         {u"HLDGW"_s, 3, {u"KIND@2"_s}}});
    dest->CONVERT_SEPToHaldenrup(*source);
    EXPECT_EQ(dest->GENDATA_GetFieldContent(u"LONGNAME"_s), u"B 11"_s);
    EXPECT_EQ(dest->TABLES_FindTable(u"HLDGW"_s), nullptr);
    EXPECT_EQ(Value(*dest, u"HLDSVGEO"_s, 0, u"SOIL"_s), u"G"_s);
}

} // namespace
} // namespace ConvertCustomerTest
