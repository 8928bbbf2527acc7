// The measured-value export engine over a data type of the tests (no project database): the
// UBA unit codes and lines, the CSV entries, the GMS rows, target-table names and target tables
// in an SQLite file.

#include "exchange/measuredvalues/TCVO_MesExport.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/NumberParsing.h"
#include "core/util/TextFiles.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MesUnits.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_MesValueExtension.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_SystemStructures.h"
#include "tests/exchange/measuredvalues/MesExport_fixture.h"
#include "tests/measurements/Measurements_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtSql/QSqlError>

#include <gtest/gtest.h>

namespace TCVO_MesExport_test {
namespace {

using namespace Qt::StringLiterals;

// The data type WAT: NO3 (mg/l, UBA without unit code), CD (µg/l, UBA in mg/l), TEMP (°C),
// PH (no UBA) and XX (no first code), each with its long name.
class MesExportTest : public MeasurementsFixture {
protected:
    // The order matters: the standard units are installed before the data type gets fields with
    // units, and the system structures exist before a measurement table is asked for its complete
    // field list. TearDown undoes these steps. A failed assertion here keeps the test body from
    // running, but TearDown still runs.
    void SetUp() override
    {
        MeasurementsFixture::SetUp();
        ASSERT_TRUE(FFolder.isValid());
        // The system fields of the measurement tables.
        CreateSystemStructures();
        FUnits = TK_Kolvex::CreateRoot<TKClass_MesUnits>();
        FUnits->InitStandardUnits();
        // The installed unit table is reached through a plain pointer while FUnits owns the
        // object. The table that was installed before is kept so that TearDown can put it back for
        // the tests that follow.
        FPreviousUnits = InstallKolvexMesUnits(FUnits.get());
        FDescription = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
        FType = FDescription->GetDataTypes()->AddDataType(u"WAT"_s, u"Water"_s, 0);
        TKClass_FieldDefs* defs = FType->GetMeasurementParameterGroups()->AddGroup(u"G01"_s, u"G"_s, 0)->GetParamDefs();
        // The UBA text has four entries in the order first code, unit code, third code, limit. For
        // CD, "3333,07,4444,0.02" means codes 3333 and 4444, values delivered in the unit of code
        // 07 (mg/l) although the field itself holds µg/l, and a limit of 0.02 that is already in
        // mg/l.
        const struct {
            QString Name, Unit, UBA, Long;
        } parameters[] = {
            {u"NO3"_s, u"mg/l"_s, u"1111,,2222,0.5"_s, u"Nitrate (NO3)"_s},
            {u"CD"_s, u"µg/l"_s, u"3333,07,4444,0.02"_s, u"Cadmium"_s},
            {u"TEMP"_s, u"°C"_s, u"5555,04,6666,"_s, u"Water temperature"_s},
            {u"PH"_s, QString(), QString(), u"pH value"_s},
            {u"XX"_s, u"mg/l"_s, u",,7777,1"_s, u"Other"_s},
        };
        quint32 id = 0;
        for (const auto& p : parameters) {
            TKClass_FieldDef* field = defs->AddField(p.Name, u"N"_s, 12, 3);
            field->SetParam_ID(++id);
            field->SetField_Unit(p.Unit);
            field->SetField_Long(p.Long);
            // PH gets no UBA property at all, which differs from XX, whose property is there but
            // has an empty first code. The UBA lines test needs both cases.
            if (!p.UBA.isEmpty())
                field->SetField_Prp(u"UBA="_s + p.UBA);
        }
    }
    void TearDown() override
    {
        // The engine goes first because SetObjects gave it references to the data type. The
        // earlier unit table is installed again before FUnits is freed; otherwise the program
        // would keep a pointer to a destroyed unit table.
        FEngine.reset();
        InstallKolvexMesUnits(FPreviousUnits);
        FDescription.reset();
        FUnits.reset();
        FreeSystemStructures();
        MeasurementsFixture::TearDown();
    }
    // A measurement table of WAT with one sample of 15.03.2024 per row of values (NO3, CD,
    // TEMP, PH, XX).
    TKOwned<TKClass_Table> Samples(const QList<QStringList>& rows) const
    {
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        // The complete table starts with eight system fields: INVID 0, INVTYPE 1, SMPID 2, SMPNAME
        // 3, SMPDATE 4, SMPTIME 5, PARSMPID 6 and KOLVEXGUID 7. The parameters follow from 8 in
        // the order SetUp added them, so NO3 is 8, CD 9, TEMP 10, PH 11 and XX 12. The fixed
        // indexes below depend on this layout.
        FType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->GetFieldDefs(), dtfltp_CompleteTable);
        int n = 0;
        for (const QStringList& values : rows) {
            TKClass_Record* record = table->AppendRecord();
            record->SetValue(0, u"PRJ0010001BRG001"_s);
            record->SetValue(3, u"S"_s + QString::number(++n));
            record->SetValue(4, u"15.03.2024"_s);
            // A row may be shorter than the parameter list; the fields after its last value are
            // simply not set. The row {"1", "1000"} fills fields 8 and 9 and leaves TEMP, PH and
            // XX without a value.
            for (qsizetype i = 0; i < values.size(); ++i)
                record->SetValue(8 + qint32(i), values.at(i));
        }
        return table;
    }
    // The register fields of the writer's form, by their system names.
    static TKOwned<TKClass_Table> Register(const QStringList& names)
    {
        // The table never gets a record. It serves only as the owner of the field definitions
        // handed to SetObjects, and the register values are passed separately, in the same order
        // as these names.
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        for (const QString& name : names)
            table->GetFieldDefs()->AddField(name, u"C"_s, 255, 0);
        return table;
    }
    // The UBA lines of the table with the short name (none: no value line for it).
    QStringList UBA(const TKClass_Table& table, const QString& shortName = u"B1"_s,
                    const QStringList& selection = {})
    {
        FEngine = std::make_unique<TCVO_MesExport>();
        // A null short name, not merely an empty one, registers LONGNAME in place of SHORTNAME.
        // The engine then has a register value but finds no short name among its fields, which is
        // the case the last check of the UBA lines test needs.
        TKOwned<TKClass_Table> fields = Register(shortName.isNull() ? QStringList{u"LOCREG.LONGNAME"_s}
                                                                    : QStringList{u"LOCREG.SHORTNAME"_s});
        FEngine->SetObjects(*FType, *fields->GetFieldDefs());
        const QString file = FFolder.filePath(u"uba.csv"_s);
        FEngine->WriteUBA(table, file, {shortName.isNull() ? u"Long"_s : shortName}, selection);
        // The text is closed before it is read back. Splitting with SkipEmptyParts then drops the
        // empty piece after the last CR LF, so a run that writes no line gives an empty list.
        FEngine->CloseText();
        return LoadTextFile(file).split(u"\r\n"_s, Qt::SkipEmptyParts);
    }
    QString File(const QString& name) const { return FFolder.filePath(name); }

    QTemporaryDir FFolder;
    TKOwned<TKClass_MesUnits> FUnits;
    TKClass_MesUnits* FPreviousUnits = nullptr;
    TKOwned<TKClass_MeasurementDescription> FDescription;
    // A plain pointer to the data type made inside FDescription. Nothing frees it separately, and
    // it must not be used once TearDown has reset the description.
    TKClass_MeasurementDataType* FType = nullptr;
    std::unique_ptr<TCVO_MesExport> FEngine;
};

TEST_F(MesExportTest, UBAUnitCodesAreExactInBothDirections)
{
    const struct {
        QString Unit, Code;
    } codes[] = {{u"qm/s"_s, u"02"_s}, {u"°C"_s, u"04"_s},     {u"mS/m"_s, u"06"_s}, {u"mg/l"_s, u"07"_s},
                 {u"µg/l"_s, u"10"_s}, {u"mmol/l"_s, u"29"_s}, {u"m"_s, u"33"_s}};
    for (const auto& c : codes) {
        SCOPED_TRACE(c.Unit.toStdString());
        EXPECT_EQ(TCVO_Convert::GetUBAUnit(c.Unit), c.Code);
        EXPECT_EQ(TCVO_Convert::GetUnitFromUBA(c.Code), c.Unit);
    }
    // The comparison is exact in case, so "MG/L" and "M" have no code although "mg/l" and "m" do.
    // An unknown or empty unit gives an empty code and no error.
    for (const QString& other : {u"MG/L"_s, u"M"_s, u"mg/kg"_s, QString()})
        EXPECT_EQ(TCVO_Convert::GetUBAUnit(other), QString()) << other.toStdString();
    // Codes are compared as text, neither padded nor trimmed: "7" is not "07", and "07 " with its
    // blank is unknown too.
    for (const QString& other : {u"7"_s, u"03"_s, u"07 "_s})
        EXPECT_EQ(TCVO_Convert::GetUnitFromUBA(other), QString()) << other.toStdString();
    // The factor multiplies a value in the field's unit to give the code's unit: 250 µg/l times
    // 1e-3 is 0.25 mg/l. Where no conversion is known the factor is 1, so the number passes
    // through unchanged.
    EXPECT_DOUBLE_EQ(TCVO_Convert::GetToUBAUnitFactor(u"07"_s, u"µg/l"_s), 1e-3);
    EXPECT_DOUBLE_EQ(TCVO_Convert::GetToUBAUnitFactor(u"07"_s, u"mg/l"_s), 1);
    EXPECT_DOUBLE_EQ(TCVO_Convert::GetToUBAUnitFactor(u"04"_s, u"mg/l"_s), 1) << "no known conversion";

    TStringList options;
    // Behind the field name the text runs first code, unit code, third code, limit, while the
    // output arguments run first code, third code, unit, limit. The limit also changes its decimal
    // point into a comma, so 0.5 comes back as "0,5".
    options.Add(u"NO3,1111,,2222,0.5"_s);
    options.Add(u"CD,3333,07"_s);
    QString c1, c3, unit, limit;
    EXPECT_TRUE(TCVO_Convert::GetUBAFieldOptions(options, u"NO3"_s, c1, c3, unit, limit));
    EXPECT_EQ(QStringList({c1, c3, unit, limit}), QStringList({u"1111"_s, u"2222"_s, QString(), u"0,5"_s}));
    EXPECT_TRUE(TCVO_Convert::GetUBAFieldOptions(options, u"CD"_s, c1, c3, unit, limit)) << "missing entries are empty";
    EXPECT_EQ(QStringList({c1, c3, unit, limit}), QStringList({u"3333"_s, QString(), u"07"_s, QString()}));
    EXPECT_FALSE(TCVO_Convert::GetUBAFieldOptions(options, u"no3"_s, c1, c3, unit, limit)) << "exact names";
    // The outputs still held 3333 and 07 from the CD call. A name that is not found must clear all
    // four, or a caller that reuses its variables would go on with another field's codes.
    EXPECT_TRUE(c1.isEmpty() && c3.isEmpty() && unit.isEmpty() && limit.isEmpty());
}

TEST_F(MesExportTest, UBALines)
{
    // A line consists of short name, first code, third code, unit code, day, month and year, then
    // limit, value and the below-limit sign, each closed by a semicolon. NO3 has no unit code in
    // its options, so the 07 here is derived from its unit mg/l.
    const QString head = u"B1;1111;2222;07;15;03;2024;"_s;
    const QString cdHead = u"B1;3333;4444;07;15;03;2024;"_s;
    // A negative value means below the limit: -0,05 gives limit and value 0,05 with the sign "-",
    // and the option limit 0,5 is ignored. For CD both numbers are converted, so -40 µg/l becomes
    // 0,04. The codes -88, -99 and -999 are recognised before that and write no line. A
    // sensitivity other than 0 replaces the option limit and keeps its decimal point, so 50 µg/l
    // appears as 0.05.
    const struct {
        const char* Name;
        QStringList Values;   // NO3, CD, TEMP, PH, XX
        QString Sensitivity;  // of the first value given
        qint32 SensitivityField;
        QStringList Lines;
    } cases[] = {
        {"a value, unit code from the unit", {u"12,5"_s}, {}, 0, {head + u"0,5;12,5;;"_s}},
        {"below the limit, whatever c4 says", {u"-0,05"_s}, {}, 0, {head + u"0,05;0,05;-;"_s}},
        {"an empty value writes nothing", {QString()}, {}, 0, {}},
        {"no number is 0", {u"abc"_s}, {}, 0, {head + u"0,5;0;;"_s}},
        {"converted into the code's unit", {QString(), u"250"_s}, {}, 0, {cdHead + u"0,02;0,25;;"_s}},
        {"-99 with F != 1 is no value", {QString(), u"-99"_s}, {}, 0, {}},
        {"-88 is a code too", {QString(), u"-88"_s}, {}, 0, {}},
        {"-999 is a code too", {u"-999"_s}, {}, 0, {}},
        {"below the limit converted", {QString(), u"-40"_s}, {}, 0, {cdHead + u"0,04;0,04;-;"_s}},
        {"the sensitivity is the limit", {u"3"_s}, u"0.2"_s, 8, {head + u"0.2;3;;"_s}},
        {"the sensitivity converted", {QString(), u"100"_s}, u"50"_s, 9, {cdHead + u"0.05;0,1;;"_s}},
        {"a sensitivity of 0 keeps c4", {u"3"_s}, u"0"_s, 8, {head + u"0,5;3;;"_s}},
        {"own unit code", {QString(), QString(), u"8,25"_s}, {}, 0, {u"B1;5555;6666;04;15;03;2024;;8,25;;"_s}},
        {"no options, no line", {QString(), QString(), QString(), u"7"_s}, {}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TKClass_Table> table = Samples({c.Values});
        // The extension is requested for writing only when the case gives a sensitivity.
        // SensitivityField is a table index and not a parameter number: 8 is NO3 and 9 is CD.
        if (!c.Sensitivity.isEmpty())
            table->GetRecord(0)->GetValueExtWrite(c.SensitivityField)->SetMesSensib(c.Sensitivity);
        EXPECT_EQ(UBA(*table), c.Lines);
    }
    // Each record and value in order; the field selection ignores case.
    TKOwned<TKClass_Table> two = Samples({{u"1"_s, u"1000"_s}, {u"2"_s}});
    // The lines go record by record and, within a record, in field order: NO3 and CD of the first
    // sample, then NO3 of the second. The 1000 µg/l of CD are written as 1 because its line is in
    // mg/l.
    EXPECT_EQ(UBA(*two), (QStringList{head + u"0,5;1;;"_s, cdHead + u"0,02;1;;"_s, head + u"0,5;2;;"_s}));
    EXPECT_EQ(UBA(*two, u"B1"_s, {u"cd"_s}), QStringList{cdHead + u"0,02;1;;"_s});
    // Without the short name a line begins with ";" and one without a first code too is left out.
    TKOwned<TKClass_Table> noName = Samples({{u"1"_s, QString(), QString(), QString(), u"4"_s}});
    // The XX value 4 has a third code and a limit but no first code. With the short name absent as
    // well nothing would identify its line, so only the NO3 line remains.
    EXPECT_EQ(UBA(*noName, QString()), QStringList{u";1111;2222;07;15;03;2024;0,5;1;;"_s});
}

// A sensitivity that is no number ends the run with the conversion error; the file written
// before stays byte for byte, and no temporary file is left.
TEST_F(MesExportTest, AnInterruptedUBARunLeavesThePreviousFile)
{
    const QString file = File(u"uba.csv"_s);
    const QByteArray before = "previous;content\r\n";
    {
        // The inner block closes the file, so its bytes are on disk before the engine works with
        // the same name.
        QFile previous(file);
        ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
        previous.write(before);
    }
    TKOwned<TKClass_Table> table = Samples({{u"1"_s}, {u"2"_s}});
    // The bad sensitivity sits in the second record on purpose. The first record is converted
    // without trouble, so the run breaks off with output already produced, and that output must
    // not reach the target file.
    table->GetRecord(1)->GetValueExtWrite(8)->SetMesSensib(u"x,y"_s);
    FEngine = std::make_unique<TCVO_MesExport>();
    TKOwned<TKClass_Table> fields = Register({u"LOCREG.SHORTNAME"_s});
    FEngine->SetObjects(*FType, *fields->GetFieldDefs());
    EXPECT_THROW(FEngine->WriteUBA(*table, file, {u"B1"_s}, {}), EConvertError);
    EXPECT_EQ(ReadFileBytes(file), before);
    // The next run starts over.
    FEngine->SetObjects(*FType, *fields->GetFieldDefs());
    EXPECT_EQ(ReadFileBytes(file), before);
    EXPECT_EQ(QDir(FFolder.path()).entryList(QDir::Files), QStringList{u"uba.csv"_s});
}

TEST_F(MesExportTest, CSVEntriesAreQuotedOnlyWhenNeeded)
{
    // A blank, a comma, a tab or a quote makes an entry quoted, while a semicolon or an umlaut
    // does not. Inner quotes are doubled, so the text say "x" ends in three quotes: two for the
    // inner one and one that closes the entry.
    const struct {
        QString Text, Written;
    } entries[] = {
        {u"plain"_s, u"plain"_s},       {QString(), QString()},         {u"a b"_s, u"\"a b\""_s},
        {u"1,5"_s, u"\"1,5\""_s},       {u"say \"x\""_s, u"\"say \"\"x\"\"\""_s},
        {u"tab\there"_s, u"\"tab\there\""_s}, {u"Größe;1"_s, u"Größe;1"_s},
    };
    for (const auto& e : entries)
        EXPECT_EQ(TCVO_MesExport::CSVEntry(e.Text), e.Written) << e.Text.toStdString();

    // Through the writer: the head with the register field and the data type's fields, a line
    // per record with every field, empty where nothing is stored.
    TCVO_MesExport engine;
    TKOwned<TKClass_Table> fields = Register({u"LOCREG.SHORTNAME"_s});
    engine.SetObjects(*FType, *fields->GetFieldDefs());
    const QString file = File(u"values.csv"_s);
    engine.PrepareCSV(file);
    TKOwned<TKClass_Table> data = Samples({{u"1,5"_s, QString(), u"9"_s}});
    engine.ExportCSV({u"B 1"_s}, *data);
    engine.ExportCSV({u"B2"_s}, *Samples({{u"2"_s}}));
    engine.CloseText();
    // This split keeps empty parts, so the last empty string proves that the final line ends with
    // CR LF too. The head appears once although two tables were exported, and each line has 14
    // entries: one register field, eight system fields and five parameters.
    EXPECT_EQ(LoadTextFile(file).split(u"\r\n"_s),
              (QStringList{u"SHORTNAME,INVID,INVTYPE,SMPID,SMPNAME,SMPDATE,SMPTIME,PARSMPID,KOLVEXGUID,NO3,CD,TEMP,PH,XX"_s,
                           u"\"B 1\",PRJ0010001BRG001,,,S1,15.03.2024,,,,\"1,5\",,9,,"_s,
                           u"B2,PRJ0010001BRG001,,,S1,15.03.2024,,,,2,,,,"_s, QString()}));
}

// Two samples of one borehole: one top row at ZCOORDB with every parameter 0, and a pair of
// begin and end rows per sample, only the begin rows carrying the values.
TEST_F(MesExportTest, GMSRowsOfTwoSamples)
{
    TCVO_MesExport engine;
    TKOwned<TKClass_Table> fields = Register({u"LOCREG.LONGNAME"_s, u"LOCREG.XCOORD"_s, u"LOCREG.YCOORD"_s,
                                              u"LOCREG.ZCOORDB"_s, u"FILREG.INVZBEG"_s, u"FILREG.INVZEND"_s});
    engine.SetObjects(*FType, *fields->GetFieldDefs());
    TKOwned<TKClass_Table> gms = TK_Kolvex::CreateRoot<TKClass_Table>();
    // These values match the registered fields by position: name, X, Y, ZCOORDB, then INVZBEG 2
    // and INVZEND 4. The output turns the slash of the name into an underscore but keeps its
    // blank, and decimal commas become points.
    const QStringList registerValues{u"BH 1/a"_s, u"100,5"_s, u"200"_s, u"50"_s, u"2"_s, u"4"_s};
    engine.GMSExportCSV(*gms, registerValues, *Samples({{u"1,5"_s, u"7"_s}, {u"2,5"_s, QString()}}), {u"NO3"_s, u"CD"_s});
    // A record without measured values adds nothing.
    engine.GMSExportCSV(*gms, registerValues, *Samples({{QString()}}), {u"NO3"_s, u"CD"_s});
    QStringList names;
    for (qsizetype i = 0; i < gms->GetFieldDefs()->Count(); ++i)
        names << gms->GetFieldDefs()->GetFieldDef(i)->Field_Name();
    EXPECT_EQ(names, (QStringList{GetResMessage(1360), u"X"_s, u"Y"_s, u"Z"_s, u"NO3"_s, u"CD"_s}));
    QStringList rows;
    for (qsizetype r = 0; r < gms->GetRecordCount(); ++r) {
        QStringList values;
        for (qint32 f = 0; f < 6; ++f)
            values << gms->GetRecord(r)->GetValue(f);
        rows << values.join(u'|');
    }
    // The top row stands at Z 50. Each sample then gives a row at 2 with its values and a row at 4
    // with zeros; the depths are written as given and not subtracted from 50. The empty CD value
    // of the second sample is written as 0.
    EXPECT_EQ(rows, (QStringList{u"BH 1_a|100.5|200|50|0|0"_s, u"BH 1_a|100.5|200|2|1.5|7"_s, u"BH 1_a|100.5|200|4|0|0"_s,
                                 u"BH 1_a|100.5|200|2|2.5|0"_s, u"BH 1_a|100.5|200|4|0|0"_s}));
}

TEST_F(MesExportTest, TargetTableAndFieldNames)
{
    const struct {
        QString Given, Table;
    } tables[] = {{u"ROWS"_s, u"ROWS"_s}, {u"/tmp/out/WATER.sqlite"_s, u"WATER"_s}, {u"W_1.mdb"_s, u"W_1"_s}};
    for (const auto& t : tables)
        EXPECT_EQ(TCVO_MesExport::TargetTableName(t.Given), t.Table) << t.Given.toStdString();
    // Characters other than letters and digits become underscores, and those at the end are
    // dropped, so "x! " is just "x". Runs are shortened by pairs in one pass: " (" gives one
    // underscore, while three blanks and four blanks both give two. Two long names can therefore
    // lead to the same column name.
    const struct {
        QString Long, Field;
    } names[] = {
        {u"Nitrate (NO3)"_s, u"Nitrate_NO3"_s}, {u"a   b"_s, u"a__b"_s},    {u"a    b"_s, u"a__b"_s},
        {u"Öl-Gehalt"_s, u"Öl_Gehalt"_s},       {u"x! "_s, u"x"_s},         {u"pH value"_s, u"pH_value"_s},
    };
    for (const auto& n : names)
        EXPECT_EQ(TCVO_MesExport::LongNameAsFieldName(n.Long), n.Field) << n.Long.toStdString();
}

// A target table in an SQLite file: created by the bare file name, rows inserted with their
// values bound, an existing table found and dropped; names that are no plain identifiers are
// refused before anything reaches the file; dBase is refused.
TEST_F(MesExportTest, TargetTablesInAnSQLiteFile)
{
    const QString database = File(u"target.sqlite"_s);
    TCVO_MesExport engine;
    TKOwned<TKClass_Table> fields = Register({u"LOCREG.SHORTNAME"_s});
    engine.SetObjects(*FType, *fields->GetFieldDefs());
    // Despite its name this method creates an SQLite file, which the test later opens with the
    // QSQLITE driver.
    engine.DBCreateAccessAndOpen(database);
    ASSERT_NE(engine.DBObj(), nullptr);
    EXPECT_TRUE(QFile::exists(database));
    // A blank, a quote, a leading digit and a semicolon each make a name unusable. The error
    // number is checked, so a failure of the database itself would not pass for the refusal.
    for (const QString& refused : {u"A B"_s, u"T'x"_s, u"1T"_s, u"T;DROP"_s}) {
        SCOPED_TRACE(refused.toStdString());
        try {
            engine.ExportTabPrepareDest(refused);
            ADD_FAILURE() << "accepted";
        } catch (const EKolvexError& e) {
            EXPECT_EQ(e.KDError(), 10973);
        }
    }
    EXPECT_FALSE(engine.ExportTabExists(u"ROWS"_s));
    // The order of calls is to make the table, hand over the rows, then write them. The folder and
    // the extension in the given name are ignored, and the table is simply called ROWS.
    engine.ExportTabPrepareDest(u"/some/folder/ROWS.mdb"_s);
    EXPECT_TRUE(engine.ExportTabExists(u"ROWS"_s));
    engine.PrepareExportTab({u"O'Brien; 1"_s}, *Samples({{u"1.5"_s, QString(), u"9"_s}}));
    engine.ExportTable(u"ROWS"_s);
    engine.DBReset();
    EXPECT_EQ(engine.DBObj(), nullptr);
    {
        // The inner block matters: the query and the database object must be destroyed before
        // removeDatabase, because Qt warns about a connection that is still in use and makes its
        // queries invalid.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"mes-export-target"_s);
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open());
        EXPECT_EQ(db.tables(), QStringList{u"ROWS"_s});
        QSqlQuery query(u"SELECT SHORTNAME, SMPNAME, NO3, CD, TEMP FROM ROWS"_s, db);
        ASSERT_TRUE(query.next()) << query.lastError().text().toStdString();
        EXPECT_EQ(query.value(0).toString(), u"O'Brien; 1"_s);
        EXPECT_EQ(query.value(1).toString(), u"S1"_s);
        EXPECT_DOUBLE_EQ(query.value(2).toDouble(), 1.5);
        EXPECT_TRUE(query.value(3).isNull() || query.value(3).toString().isEmpty());
        EXPECT_DOUBLE_EQ(query.value(4).toDouble(), 9);
        EXPECT_FALSE(query.next());
    }
    QSqlDatabase::removeDatabase(u"mes-export-target"_s);

    // Again: the table exists; dropped, it is made anew with the long names.
    engine.DBCreateAccessAndOpen(database);
    EXPECT_TRUE(engine.ExportTabExists(u"ROWS"_s));
    engine.ExportTabDrop(u"ROWS"_s);
    EXPECT_FALSE(engine.ExportTabExists(u"ROWS"_s));
    // The flag is set before the table is made because that step fixes the column names. NO3 is
    // then stored in the column Nitrate_NO3.
    engine.FUseLongNames = true;
    engine.ExportTabPrepareDest(u"ROWS"_s);
    engine.PrepareExportTab({u"B2"_s}, *Samples({{u"2"_s}}));
    engine.ExportTable(u"ROWS"_s);
    engine.DBReset();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"mes-export-target"_s);
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open());
        QSqlQuery query(u"SELECT * FROM ROWS"_s, db);
        const QSqlRecord record = query.record();
        QStringList columns;
        for (int i = 0; i < record.count(); ++i)
            columns << record.fieldName(i);
        EXPECT_TRUE(columns.contains(u"Nitrate_NO3"_s)) << columns.join(u' ').toStdString();
        EXPECT_TRUE(columns.contains(u"pH_value"_s)) << columns.join(u' ').toStdString();
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(record.indexOf(u"Nitrate_NO3"_s)).toDouble(), 2);
    }
    QSqlDatabase::removeDatabase(u"mes-export-target"_s);

    try {
        engine.DBCreateDbaseAndOpen(File(u"x.dbf"_s));
        ADD_FAILURE() << "dBase opened";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 8193);
    }
    EXPECT_EQ(engine.DBObj(), nullptr);
}

// A target table replaced in one transaction: dropped, made anew and filled; when making it
// fails after the drop (two fields of one long name), the previous table and its rows stay.
TEST_F(MesExportTest, AReplacedTargetTableIsKeptWhenTheReplacementFails)
{
    const QString database = File(u"replace.sqlite"_s);
    TCVO_MesExport engine;
    TKOwned<TKClass_Table> fields = Register({u"LOCREG.SHORTNAME"_s});
    // This long name becomes Nitrate_NO3, the same column name as the data type's "Nitrate (NO3)".
    // It has no effect while the short names are used, so the first two replacements succeed.
    fields->GetFieldDefs()->GetFieldDef(0)->SetField_Long(u"Nitrate NO3"_s);
    engine.SetObjects(*FType, *fields->GetFieldDefs());
    engine.DBCreateAccessAndOpen(database);
    engine.PrepareExportTab({u"B1"_s}, *Samples({{u"1"_s}, {u"2"_s}}));
    // Here the rows are prepared first, since the replacement makes and fills the table in one
    // step. The second argument says whether a table of that name is to be dropped: false for the
    // first run, true once ROWS exists.
    engine.ExportTabReplace(u"ROWS"_s, false);
    engine.PrepareExportTab({u"B2"_s}, *Samples({{u"3"_s}}));
    engine.ExportTabReplace(u"ROWS"_s, true);
    // The helper leaves the connection name registered, so the caller must remove it before
    // calling again. The query lives in its own block so that it is gone before the database is
    // closed.
    const auto rows = [&] {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"mes-export-target"_s);
        db.setDatabaseName(database);
        EXPECT_TRUE(db.open());
        QStringList read;
        {
            QSqlQuery query(u"SELECT SHORTNAME, NO3 FROM ROWS"_s, db);
            while (query.next())
                read.append(query.value(0).toString() + u'|' + query.value(1).toString());
        }
        db.close();
        return read;
    };
    engine.DBReset();
    EXPECT_EQ(rows(), QStringList{u"B2|3"_s});
    QSqlDatabase::removeDatabase(u"mes-export-target"_s);
    // With the long names the shortname's column collides with the nitrate's: nothing changes.
    engine.DBCreateAccessAndOpen(database);
    engine.FUseLongNames = true;
    engine.PrepareExportTab({u"B3"_s}, *Samples({{u"4"_s}}));
    // The drop comes before the failing creation. SQLite undoes both when the transaction is
    // rolled back, which is why the row B2|3 can be read again afterwards.
    EXPECT_ANY_THROW(engine.ExportTabReplace(u"ROWS"_s, true));
    engine.DBReset();
    EXPECT_EQ(rows(), QStringList{u"B2|3"_s});
    QSqlDatabase::removeDatabase(u"mes-export-target"_s);
}

} // namespace
} // namespace TCVO_MesExport_test
