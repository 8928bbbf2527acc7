/*
 * Drives the import of column files, Uniplot files and fluorescence soundings into a split object
 * and checks the data sequences that result. A test builds an import filter, hands it to one of
 * the import methods, with file contents from disk or from a map in memory, and reads the stored
 * text back through rows(), or catches the raised error with expectError(). The object under test
 * belongs to the fixture. An import refuses a sequence name that is already registered, so tests
 * that import the same names again first replace the object with a new one.
 */
#include "projects/TK_KolvexObject.h"

#include "core/messages/EKolvexError.h"
#include "core/util/FormatSettings.h"
#include "core/util/KolvexInteraction.h"
#include "measurements/TK_DataSeqImportFilter.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"

#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/TempTabs_fixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMap>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace DataSeqImportTest {
namespace {

// One value column to import. An empty name is allowed: the sequence is then called "Series 1"
// when it is the first in the list.
struct SeriesSpec {
    QString Name;
    quint8 Decimals;
};

// The split object type TESTWEL: register SNDREG (10), values SNDVAL (11, depth with 4 decimals).
class DataSeqImportTest : public KolvexObjectFixture {
protected:
    // The base fixture is set up before it is asked for the object. Tests that run several cases
    // overwrite this object with another newSplitObject().
    void SetUp() override
    {
        KolvexObjectFixture::SetUp();
        object = newSplitObject();
    }

    // Field numbers count from 0: in the line "1.5 0 10" the depth field 0 is 1.5 and the field 2
    // is 10. The series take consecutive columns in list order, beginning at firstField. An empty
    // list leaves it to the import to make the series, as for Uniplot files and for the import
    // into one existing sequence.
    static TKOwned<TKClass_DataSeqImportFilter> makeFilter(const QString& fileName, qint16 depthField,
                                                           qint16 firstField, const QList<SeriesSpec>& series)
    {
        TKOwned<TKClass_DataSeqImportFilter> filter = TK_Kolvex::CreateRoot<TKClass_DataSeqImportFilter>();
        filter->SetName(u"SFLT0001"_s);
        filter->SetDepthField(depthField);
        filter->SetFirstSeriesField(firstField);
        for (const SeriesSpec& spec : series)
            filter->GetImportSeries()->AddSerie(spec.Name, spec.Decimals);
        filter->ImportFileName = fileName;
        return filter;
    }
    // "depth=value" of every record of the sequence; "missing" when it does not exist.
    QStringList rows(const QString& name) const
    {
        // A sequence that exists but has no records gives an empty list, not "missing", so tests
        // can tell a removed sequence from an empty one. Fields 3 and 4 are compared as stored
        // text, which makes the number of decimals part of the check. A gap record shows as a
        // depth with nothing after the "=".
        const TKClass_Table* table = object->DATASEQ_FindTableByName(name);
        if (!table)
            return {u"missing"_s};
        QStringList result;
        for (qsizetype i = 0; i < table->GetRecordCount(); ++i)
            result.append(table->GetRecord(i)->GetValue(3) + u'=' + table->GetRecord(i)->GetValue(4));
        return result;
    }
    // Counts the records of all sequences together, gap records included. The result is also 0
    // when there is no value table, so it can't tell that case from an empty table.
    qsizetype storedValues() const
    {
        const TKClass_Table* values = object->TABLES_FindTableByType(quint16(11));
        return values ? values->GetRecordCount() : 0;
    }
    static QString data(const QString& name) { return TestDataPath(u"dataseq/"_s + name); }
    // Replaces the disk for an import. The returned reader keeps its own copy of the map, so it
    // stays valid after a temporary map is gone. Names must match a key exactly, including case;
    // any other name raises 1686, the number the tests also expect for a file missing on disk.
    static TKClass_KolvexObject::TDataSeqFileReader memoryFiles(const QMap<QString, QByteArray>& files)
    {
        return [files](const QString& name) {
            const auto found = files.constFind(name);
            if (found == files.constEnd())
                throw EKolvexError::CreateResFmt(1686, {name});
            return *found;
        };
    }
    // Looks in the message and in the additional lines of the error, because the import reports
    // the name of the file in either place.
    static bool errorMentions(const EKolvexError& error, const QString& text)
    {
        return error.Message().contains(text) ||
               std::any_of(error.Errors().begin(), error.Errors().end(),
                           [&](const QString& line) { return line.contains(text); });
    }
    // Returns a copy of the error so that it can be examined after the handler ends. Exceptions of
    // other types are not caught here and end the test.
    template <typename Call>
    static EKolvexError expectError(Call&& call)
    {
        try {
            call();
        } catch (const EKolvexError& error) {
            return error;
        }
        // ADD_FAILURE doesn't leave the function, so a placeholder with number 0 and no text is
        // returned and the caller's own checks go on.
        ADD_FAILURE() << "no error raised";
        return EKolvexError(0, QString());
    }

    // The order of these members matters: they are destroyed from last to first, so the object
    // goes while the guard is still in place, and the guard goes before the interaction it refers
    // to.
    TKRecordingInteraction interaction;
    TKInteractionGuard guard{interaction};
    TKOwned<TKClass_KolvexObject> object;
};

// ---------------------------------------------------------------------------------------------
// Column files

TEST_F(DataSeqImportTest, PlainColumnsSkipHeadingsAndDuplicatesAndMarkGaps)
{
    auto filter = makeFilter(data(u"plain.txt"_s), 0, 1, {{u"qc"_s, 2}, {u"fs"_s, 1}});
    filter->SeriesNamePrefix = u"CPT "_s;
    object->DATASEQ_Import(*filter);
    // At depth 0.3 only fs has a value. The sequence qc gets an empty record at 0.2100 instead,
    // 0.01 below its last value at 0.2000, so that its curve is interrupted there.
    EXPECT_EQ(rows(u"CPT qc"_s), (QStringList{u"0.1000=1.50"_s, u"0.2000=1.70"_s, u"0.2100="_s, u"0.4000=1.9E+01"_s}));
    EXPECT_EQ(rows(u"CPT fs"_s), (QStringList{u"0.1000=20.0"_s, u"0.2000=21.0"_s, u"0.3000=22.0"_s, u"0.4000=23.0"_s}));
    // The finishing steps took the sequences into the value table.
    EXPECT_EQ(storedValues(), 8);
    EXPECT_TRUE(interaction.Texts.contains(u"Create data sequence"_s));
    EXPECT_TRUE(interaction.Texts.contains(u"in line: 1"_s));
    EXPECT_EQ(interaction.UsageCnt, 0);
}

TEST_F(DataSeqImportTest, CsvFilesSplitAtTheListSeparator)
{
    struct Case {
        const char16_t* File;
        QChar ListSeparator;
        const char16_t* Delimiter;
        QStringList Qc;
    };
    const Case cases[] = {
        {u"comma.csv", u',', u".", {u"0.1000=1.50"_s, u"0.2000=1.70"_s}},
        // Decimal commas stay commas in the stored values; depths are written with ".".
        {u"semicolon.csv", u';', u",", {u"0.1000=1,50"_s, u"0.2000=1,75"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.File).toStdString());
        // Both cases create qc and fs, and the second would fail on the registered names in the
        // same object.
        object = newSplitObject();
        TFormatSettings settings;
        settings.ListSeparator = c.ListSeparator;
        // The list separator is read from the installed format settings, while the decimal sign
        // comes from the filter. The two must fit each other: a file with decimal commas needs
        // another character between its columns.
        InstallFormatSettings(settings);
        auto filter = makeFilter(data(QString::fromUtf16(c.File)), 0, 1, {{u"qc"_s, 2}, {u"fs"_s, 0}});
        filter->SetDecimalDelimiter(QString::fromUtf16(c.Delimiter));
        object->DATASEQ_ImportASCII(*filter);
        // The installed settings outlive the object, so they are put back before the next case or
        // test.
        ResetFormatSettings();
        EXPECT_EQ(rows(u"qc"_s), c.Qc);
        EXPECT_EQ(rows(u"fs"_s).size(), 2);
    }
}

TEST_F(DataSeqImportTest, ReductionKeepsBlockExtremesInDepthOrderWithFirstAndLastValue)
{
    const QList<int> values{5, 3, 8, 1, 9, 4, 6, 2, 7, 5, 4, 4, 2, 6, 6, 9, 3, 8, 1, 5, 7, 2, 4};
    QByteArray file;
    // Builds 23 lines with depths from 0.1 to 2.3 in steps of 0.1.
    for (qsizetype i = 0; i < values.size(); ++i)
        file += QByteArray::number(double(i + 1) / 10.0, 'f', 1) + ' ' + QByteArray::number(values[i]) + "\r\n";
    auto filter = makeFilter(u"/mem/dense.txt"_s, 0, 1, {{u"qc"_s, 0}});
    filter->UsedReduction = 5;
    object->DATASEQ_ImportASCII(*filter, memoryFiles({{u"/mem/dense.txt"_s, file}}));
    EXPECT_EQ(rows(u"qc"_s), (QStringList{u"0.1000=5"_s, u"0.4000=1"_s, u"0.5000=9"_s, u"1.6000=9"_s, u"1.9000=1"_s,
                                          u"2.1000=7"_s, u"2.2000=2"_s, u"2.3000=4"_s}));
}

TEST_F(DataSeqImportTest, DepthOffsetAndImportIntoOneExistingSequence)
{
    TKClass_Table* existing = object->DATASEQ_CreateNew(u"Existing"_s);
    // This record must be gone after the import, which replaces the contents of the chosen
    // sequence instead of adding to them.
    TKClass_Record* old = existing->GetTableData()->AppendRecord();
    old->SetValue(3, u"9.0"_s);
    old->SetValue(4, u"old"_s);
    object->DATASEQ_CreateNew(u"Empty"_s);
    auto filter = makeFilter(u"/mem/one.txt"_s, 0, 2, {});
    filter->ImportOneMR = true;
    // The target is chosen by its descriptor, not by the name that rows() uses.
    filter->ImportOneDesc = existing->GetDescriptor();
    const auto reader = memoryFiles({{u"/mem/one.txt"_s, "1.5 0 10\r\n2.5 0 11\r\n"_ba}});
    // The filter was made without series. Preparing it creates the one series, so GetSerie(0) can
    // be used only after this call.
    object->DATASEQ_PrepareImport(*filter);
    filter->GetSerie(0)->DepthOffset = 0.5;
    // Prepared again by the import: the offset belongs to the caller's series and stays.
    object->DATASEQ_ImportASCII(*filter, reader);
    // The offset is subtracted from the depth: 1.5 - 0.5 = 1.0 and 2.5 - 0.5 = 2.0.
    EXPECT_EQ(rows(u"Existing"_s), (QStringList{u"1.0000=10.00"_s, u"2.0000=11.00"_s}));
    // Importing into one sequence keeps the other, empty ones.
    EXPECT_EQ(rows(u"Empty"_s), QStringList{});

    // No sequence has this descriptor. The error keeps its internal text as the message, and the
    // file name is found in the lines added to it.
    filter->ImportOneDesc = u"SOND0042"_s;
    const EKolvexError error = expectError([&] { object->DATASEQ_ImportASCII(*filter, reader); });
    EXPECT_EQ(error.Message(), u"internal Error: 4A44/191109"_s);
    EXPECT_TRUE(errorMentions(error, u"The file /mem/one.txt could not be imported."_s));
}

TEST_F(DataSeqImportTest, SeriesNamesAndRegisteredNames)
{
    auto filter = makeFilter(u"/mem/a.txt"_s, 0, 1, {{QString(), 2}, {u"fs"_s, 2}});
    const auto reader = memoryFiles({{u"/mem/a.txt"_s, "1 2 3\r\n"_ba}});
    object->DATASEQ_ImportASCII(*filter, reader);
    EXPECT_EQ(rows(u"Series 1"_s), QStringList{u"1.0000=2.00"_s});
    // A second import of the same series fails at the first registered name.
    auto again = makeFilter(u"/mem/a.txt"_s, 0, 1, {{u"fs"_s, 2}});
    const EKolvexError error = expectError([&] { object->DATASEQ_ImportASCII(*again, reader); });
    EXPECT_EQ(error.KDError(), 2081);
    EXPECT_TRUE(errorMentions(error, u"The file /mem/a.txt could not be imported."_s));
}

TEST_F(DataSeqImportTest, AFilterServesOneImportAfterTheOther)
{
    auto filter = makeFilter(u"/mem/one.txt"_s, 0, 1, {{u"qc"_s, 2}});
    // With a single line the first, last, lowest and highest value are one and the same record,
    // which must be stored once only. The repeated import shows that the filter carries nothing
    // over from the run before.
    filter->UsedReduction = 2;
    const auto reader = memoryFiles({{u"/mem/one.txt"_s, "1 2\r\n"_ba}});
    object->DATASEQ_ImportASCII(*filter, reader);
    EXPECT_EQ(rows(u"qc"_s), QStringList{u"1.0000=2.00"_s});
    object = newSplitObject();
    object->DATASEQ_ImportASCII(*filter, reader);
    EXPECT_EQ(rows(u"qc"_s), QStringList{u"1.0000=2.00"_s});
    object = newSplitObject();
    // A file without any values raises no error, but the sequence doesn't remain as an empty one.
    // This differs from the import into one existing sequence, which leaves empty sequences alone.
    object->DATASEQ_ImportASCII(*filter, memoryFiles({{u"/mem/one.txt"_s, "no values\r\n"_ba}}));
    EXPECT_EQ(rows(u"qc"_s), QStringList{u"missing"_s});
}

TEST_F(DataSeqImportTest, FilesThatCannotBeOpenedOrReadAreNotImported)
{
    // Without a reader argument the import reads from disk.
    auto missing = makeFilter(data(u"no-such-file.txt"_s), 0, 1, {{u"qc"_s, 2}});
    const EKolvexError notOpened = expectError([&] { object->DATASEQ_ImportASCII(*missing); });
    EXPECT_EQ(notOpened.KDError(), 1686);
    // The failed import must not leave the name registered, or a later attempt with the right file
    // would be refused.
    EXPECT_FALSE(object->DATASEQ_IsRegistered(u"qc"_s));

    // A read error (the device fails after it was opened) is reported, not taken as the end of
    // the file: nothing of the file reaches the object.
    const QString link = QDir(TestTempRoot()).filePath(u"unreadable.csv"_s);
    // A link left by an earlier run would make the creation of the new one fail.
    QFile::remove(link);
    // On Linux this file can be opened, but reading from its start fails because nothing is mapped
    // at address 0. Where the link can't be made the test is skipped.
    if (!QFile::link(u"/proc/self/mem"_s, link))
        GTEST_SKIP() << "no link to an unreadable file";
    auto unreadable = makeFilter(link, 0, 1, {{u"qc"_s, 2}});
    const EKolvexError failed = expectError([&] { object->DATASEQ_ImportASCII(*unreadable); });
    // The number tells a failed read (2082) from a failed open (1686).
    EXPECT_EQ(failed.KDError(), 2082);
    EXPECT_TRUE(failed.Message().contains(link)) << failed.Message().toStdString();
    EXPECT_EQ(storedValues(), 0);
    EXPECT_FALSE(object->DATASEQ_IsRegistered(u"qc"_s));
}

// ---------------------------------------------------------------------------------------------
// Uniplot files

TEST_F(DataSeqImportTest, UniplotFileWithOneTest)
{
    // Adds the field PARDESC to the register structure before the import, for the parameter
    // description that is read back at the end of the test. The other Uniplot imports run without
    // adding it.
    object->TABLES_FindStructure(quint16(10))->FieldDefs()->AddField(u"PARDESC"_s, u"C"_s, 254, 0);
    auto filter = makeFilter(data(u"uniplot_one.dat"_s), 0, 1, {});
    filter->SetUniplot(true);
    filter->SeriesNamePrefix = u"U:"_s;
    object->DATASEQ_Import(*filter);
    // The names come from the file: the text after the colon in the parameter description, here
    // "Cone resistance", follows the prefix. The name of the test becomes a text sequence of its
    // own, with one record for each depth.
    EXPECT_EQ(rows(u"U:Cone resistance"_s),
              (QStringList{u"0.1000=1.2500"_s, u"0.2000=1.3000"_s, u"0.3000=1.4000"_s}));
    EXPECT_EQ(rows(u"U:Sleeve friction"_s),
              (QStringList{u"0.1000=10.5000"_s, u"0.2000=11.0000"_s, u"0.3000=12.0000"_s}));
    EXPECT_EQ(rows(u"U:TestName"_s), (QStringList{u"0.1000=CPT 1"_s, u"0.2000=CPT 1"_s, u"0.3000=CPT 1"_s}));
    const QString desc = object->DATASEQ_FindTableByName(u"U:Cone resistance"_s)->GetDescriptor();
    EXPECT_EQ(object->DATASEQ_GetUniplotParamDescription(desc), u"QC        : Cone resistance"_s);
}

TEST_F(DataSeqImportTest, UniplotSecondTestStartsBelowAGap)
{
    auto filter = makeFilter(data(u"uniplot_two.dat"_s), 0, 1, {});
    filter->SetUniplot(true);
    object->DATASEQ_Import(*filter);
    // The gap record lies 0.001 below the last depth of the first test, 0.3000 + 0.001 = 0.3010.
    // It separates the two tests in the text sequence TestName as well.
    EXPECT_EQ(rows(u"Cone resistance"_s), (QStringList{u"0.1000=1.2500"_s, u"0.2000=1.3000"_s, u"0.3000=1.4000"_s,
                                                       u"0.3010="_s, u"0.4000=2.0000"_s}));
    EXPECT_EQ(rows(u"TestName"_s), (QStringList{u"0.1000=CPT 1"_s, u"0.2000=CPT 1"_s, u"0.3000=CPT 1"_s, u"0.3010="_s,
                                                u"0.4000=CPT 2"_s}));
}

TEST_F(DataSeqImportTest, UniplotEmptyLineClosesABlockAndATrailingGapIsRemoved)
{
    // Lays a data line out in right-aligned columns of 5, 9, 10, 11 and 11 characters. The depth
    // is in the third column and the value in the fifth.
    const auto line = [](int rec, const char* depth, const char* value) {
        return QString::asprintf("%5d%9s%10s%11s%11s\r\n", rec, "0.0", depth, "0", value).toLatin1();
    };
    const QByteArray file = "UNIPLOT\r\nTABLE DESCRIPTION\r\nQC : qc\r\nDATA TABLE\r\n"_ba + line(1, "0.100", "1.000") +
                            "\r\n" + line(2, "0.1005", "5.000") + line(3, "0.200", "2.000") + line(4, "0.300", "-");
    auto filter = makeFilter(u"/mem/u.dat"_s, 0, 1, {});
    filter->SetUniplot(true);
    object->DATASEQ_ImportASCII(*filter, memoryFiles({{u"/mem/u.dat"_s, file}}));
    // The empty line after 0.1000 puts a gap at 0.1010. The next depth, 0.1005, lies above that
    // gap and is left out, so depths keep rising. The "-" at 0.300 is no value, and as nothing
    // follows it, no gap record stays at the end.
    EXPECT_EQ(rows(u"qc"_s), (QStringList{u"0.1000=1.0000"_s, u"0.1010="_s, u"0.2000=2.0000"_s}));
}

TEST_F(DataSeqImportTest, UniplotHeaderFaults)
{
    auto filter = makeFilter(data(u"uniplot_nokeyword.dat"_s), 0, 1, {});
    filter->SetUniplot(true);
    EKolvexError error = expectError([&] { object->DATASEQ_ImportASCII(*filter); });
    EXPECT_EQ(error.KDError(), 1938);
    EXPECT_EQ(error.Message(), u"The key word UNIPLOT was not found in the file."_s);
    EXPECT_TRUE(errorMentions(error, u"Unable to open file "_s + filter->ImportFileName + u'.'));
    // No sequence may exist after a fault in the header.
    EXPECT_EQ(object->DATASEQ_GetFirstName(), QString());

    // The 129 parameters, P0 to P128, are one more than the allowed 128.
    QByteArray many = "UNIPLOT\r\nTABLE DESCRIPTION\r\n"_ba;
    for (int i = 0; i < 129; ++i)
        many += "P" + QByteArray::number(i) + " : parameter " + QByteArray::number(i) + "\r\n";
    many += "DATA TABLE\r\n";
    auto wide = makeFilter(u"/mem/wide.dat"_s, 0, 1, {});
    wide->SetUniplot(true);
    error = expectError([&] { object->DATASEQ_ImportASCII(*wide, memoryFiles({{u"/mem/wide.dat"_s, many}})); });
    EXPECT_EQ(error.KDError(), 1787);
    EXPECT_EQ(error.Message(), u"The import file /mem/wide.dat contains more as 128 allowed parameters!"_s);
}

// ---------------------------------------------------------------------------------------------
// Fluorescence soundings

class TirnImportTest : public DataSeqImportTest {
protected:
    // A header with the standard area and the channel limits, the standard waveform, totals and
    // waveform lines of the given texts, under /mem/S.
    static QMap<QString, QByteArray> sounding(const QString& area, const QString& limits, const QByteArray& pst,
                                              const QByteArray& avd, const QByteArray& fvd)
    {
        QStringList header;
        for (int i = 1; i <= 15; ++i)
            header.append(u"line "_s + QString::number(i));
        header[9] = area + u",area"_s;
        header[14] = limits;
        return {{u"/mem/S.HDR"_s, header.join(u"\r\n"_s).toLatin1()},
                {u"/mem/S.PST"_s, pst},
                {u"/mem/S.AVD"_s, avd},
                {u"/mem/S.FVD"_s, fvd}};
    }
    // No series are added, since a sounding import makes its own sequences. The basis is the total
    // intensity below which the ratios are set to 0.
    static TKOwned<TKClass_DataSeqImportFilter> tirnFilter(const QString& fileName, double basis)
    {
        TKOwned<TKClass_DataSeqImportFilter> filter = TK_Kolvex::CreateRoot<TKClass_DataSeqImportFilter>();
        filter->SetName(u"tirnsond"_s);
        filter->ImportFileName = fileName;
        filter->TirnBaseLine = basis;
        return filter;
    }
    // A waveform line at the depth with the value 1 in one column (0: none).
    static QByteArray marker(const char* depth, int column)
    {
        // Columns count from 1 behind the depth, up to 152. A column outside 1 to 152 leaves the
        // whole line at 0.
        QByteArray line = depth;
        for (int c = 1; c <= 152; ++c)
            line += c == column ? " 1" : " 0";
        return line + "\r\n";
    }
};

TEST_F(TirnImportTest, SoundingFilesBesideTheHeaderGiveChannelsTotalAndRatios)
{
    auto filter = tirnFilter(data(u"SOUNDING.HDR"_s), 5);
    object->DATASEQ_Import(*filter);
    EXPECT_EQ(rows(u"Total"_s), (QStringList{u"1.00=50.00000"_s, u"2.00=25.00000"_s}));
    EXPECT_EQ(rows(u"340 nm"_s), (QStringList{u"1.00=102.00000"_s, u"2.00=102.00000"_s}));
    EXPECT_EQ(rows(u"390 nm"_s), (QStringList{u"1.00=100.00000"_s, u"2.00=100.00000"_s}));
    EXPECT_EQ(rows(u"440 nm"_s), (QStringList{u"1.00=200.00000"_s, u"2.00=200.00000"_s}));
    EXPECT_EQ(rows(u"490 nm"_s), (QStringList{u"1.00=300.00000"_s, u"2.00=300.00000"_s}));
    // The numbers agree with (200 + 300 - 102 - 100) / total: 298 / 50 = 5.96 at the first depth
    // and 298 / 25 = 11.92 at the second. WV- is the same value with the opposite sign.
    EXPECT_EQ(rows(u"WV+ (5.0)"_s), (QStringList{u"1.00=5.96000"_s, u"2.00=11.92000"_s}));
    EXPECT_EQ(rows(u"WV- (5.0)"_s), (QStringList{u"1.00=-5.96000"_s, u"2.00=-11.92000"_s}));
    // The import changes the file name in the filter from the header to the waveform file. The
    // repeated import below therefore starts from a new filter.
    EXPECT_TRUE(filter->ImportFileName.endsWith(u"sounding.fvd"_s)) << filter->ImportFileName.toStdString();
    // Seven sequences with two depths each: the total, four channels and the pair of ratios.
    EXPECT_EQ(storedValues(), 14);
    EXPECT_TRUE(object->DATASEQ_CanChangeTirnBasis());

    // Another basis adds its own pair; below the basis the ratio is 0.
    object->DATASEQ_ChangeTirnBasis(30);
    // The total of 50 reaches the basis of 30 and keeps its ratio; the total of 25 lies below it
    // and gives 0. The basis is part of the names, so asking for 30 again meets registered names.
    EXPECT_EQ(rows(u"WV+ (30.0)"_s), (QStringList{u"1.00=5.96000"_s, u"2.00=0.00000"_s}));
    EXPECT_EQ(rows(u"WV- (30.0)"_s), (QStringList{u"1.00=-5.96000"_s, u"2.00=0.00000"_s}));
    EXPECT_EQ(expectError([&] { object->DATASEQ_ChangeTirnBasis(30); }).KDError(), 2081);
    // A second import into the same object fails at the first existing name.
    const EKolvexError again = expectError([&] { object->DATASEQ_Import(*tirnFilter(data(u"SOUNDING.HDR"_s), 5)); });
    EXPECT_EQ(again.KDError(), 2081);
    EXPECT_TRUE(again.Message().contains(u"'Total'"_s));
}

TEST_F(TirnImportTest, ChannelLimitsChooseTheWaveformColumns)
{
    // Line n carries a 1 in one column only; the channel whose sequence shows 200 (1 / 0.5 * 100)
    // owns the column.
    const QList<std::pair<int, int>> cases{{1, -1}, {2, 0},   {52, 0},   {53, 1}, {77, 1},
                                           {78, 2}, {102, 2}, {103, 3}, {152, 3}};
    QByteArray avd = "header\r\n", fvd = "header\r\n";
    for (qsizetype i = 0; i < cases.size(); ++i) {
        // Both files get the same depths, 1.0 to 9.0, so each waveform line has its total.
        const QByteArray depth = QByteArray::number(i + 1) + ".0";
        avd += depth + " 500\r\n";
        fvd += marker(depth.constData(), cases[i].first);
    }
    auto filter = tirnFilter(u"/mem/S.HDR"_s, 0);
    object->DATASEQ_ImportTIRN(*filter, memoryFiles(sounding(u"1000"_s, u"100,150,200,"_s, "1 0.5\r\n", avd, fvd)));
    const QStringList channels{u"340 nm"_s, u"390 nm"_s, u"440 nm"_s, u"490 nm"_s};
    for (qsizetype i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("column " + std::to_string(cases[i].first));
        for (qsizetype k = 0; k < channels.size(); ++k) {
            const QString expected = k == cases[i].second ? u"200.00000"_s : u"0.00000"_s;
            // value() gives an empty text for a row that doesn't exist, so a short sequence fails
            // the comparison instead of reading past the end.
            EXPECT_EQ(rows(channels[k]).value(i).section(u'=', 1), expected) << channels[k].toStdString();
        }
    }
}

TEST_F(TirnImportTest, StandardAreaMustMatchTheWaveformWithinATenth)
{
    struct Case {
        const char16_t* Area;
        QByteArray Pst;
        bool Accepted;
    };
    // The accepted waveforms both sum to 0.5, which gives an area of 1000, on one line or spread
    // over two. A difference of exactly 0.1 passes in either direction, while 0.11 doesn't. In the
    // last two cases the areas would agree at 0 and are refused even so.
    const Case cases[] = {
        {u"1000.1", "1 0.5\r\n", true},
        {u"999.9", "1 0.25\r\n300 0.25\r\n", true},
        {u"1000.11", "1 0.5\r\n", false},
        // A waveform summing to 0 would divide every value by zero.
        {u"0", "1 0\r\n2 0.0\r\n", false},
        {u"0", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Area).toStdString() + " " + c.Pst.toStdString());
        object = newSplitObject();
        const auto files = memoryFiles(
            sounding(QString::fromUtf16(c.Area), u"100,150,200,"_s, c.Pst, "h\r\n1.0 500\r\n", "h\r\n" + marker("1.0", 2)));
        auto filter = tirnFilter(u"/mem/S.HDR"_s, 0);
        if (c.Accepted) {
            EXPECT_NO_THROW(object->DATASEQ_ImportTIRN(*filter, files));
            EXPECT_EQ(rows(u"Total"_s).size(), 1);
            continue;
        }
        const EKolvexError error = expectError([&] { object->DATASEQ_ImportTIRN(*filter, files); });
        EXPECT_EQ(error.KDError(), 2644);
        EXPECT_TRUE(error.Message().startsWith(u"The calculated standard area (="_s)) << error.Message().toStdString();
        EXPECT_TRUE(errorMentions(error, u"Upon checking the file /mem/S.PST an error was found."_s));
        // The area is checked before anything is stored, or at least nothing stays behind when the
        // check fails.
        EXPECT_EQ(rows(u"Total"_s), QStringList{u"missing"_s});
    }
}

TEST_F(TirnImportTest, ZeroTotalIntensityGivesRatioZero)
{
    // Basis 0 and a total of 0: the ratio is 0, not a division by zero.
    auto filter = tirnFilter(u"/mem/S.HDR"_s, 0);
    // Column 120 lies in the 490 nm channel, so the dividend is 200 and not 0. A total of 0 isn't
    // below the basis 0, nor below -1 further down, so comparing with the basis alone wouldn't
    // prevent the division.
    object->DATASEQ_ImportTIRN(*filter, memoryFiles(sounding(u"1000"_s, u"100,150,200,"_s, "1 0.5\r\n",
                                                             "h\r\n1.0 0\r\n", "h\r\n" + marker("1.0", 120))));
    EXPECT_EQ(rows(u"WV+ (0.0)"_s), QStringList{u"1.0=0.00000"_s});
    EXPECT_EQ(rows(u"WV- (0.0)"_s), QStringList{u"1.0=0.00000"_s});
    object->DATASEQ_ChangeTirnBasis(-1);
    EXPECT_EQ(rows(u"WV+ (-1.0)"_s), QStringList{u"1.0=0.00000"_s});
}

TEST_F(TirnImportTest, DefectiveSoundingFiles)
{
    struct Case {
        const char* Name;
        QString Header;   // a fixture, or empty for the in-memory files below
        QString Limits;
        QByteArray Pst;
        QByteArray Fvd;
        quint16 Error;
        QString Mentions;
    };
    const QByteArray fvd = "h\r\n" + marker("1.0", 2);
    // The expected text shows which file is blamed: a missing or faulty companion is named itself,
    // not the header it belongs to. The unordered limits fall from 100 to 50. In the last case two
    // waveform lines meet a single total, as the in-memory totals below hold one line.
    const Case cases[] = {
        {"truncated header", data(u"truncated.hdr"_s), {}, {}, {}, 1618, data(u"truncated.hdr"_s)},
        {"limits past the waveform", data(u"badlimits.hdr"_s), {}, {}, {}, 1618, u"100,150,900,"_s},
        {"bad row in the waveform", data(u"badrow.hdr"_s), {}, {}, {}, 1618, data(u"badrow.pst"_s)},
        {"companion missing", data(u"lonely.hdr"_s), {}, {}, {}, 1686, data(u"lonely.PST"_s)},
        {"negative limit", {}, u"-4,150,200,"_s, "1 0.5\r\n", fvd, 1618, u"/mem/S.HDR"_s},
        {"unordered limits", {}, u"100,50,200,"_s, "1 0.5\r\n", fvd, 1618, u"/mem/S.HDR"_s},
        {"limits without commas", {}, u"100 150 200"_s, "1 0.5\r\n", fvd, 1618, u"/mem/S.HDR"_s},
        {"more waveform lines than totals", {}, u"100,150,200,"_s, "1 0.5\r\n", fvd + marker("2.0", 2), 2649,
         u"/mem/S.FVD"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        object = newSplitObject();
        const bool onDisk = !c.Header.isEmpty();
        auto filter = tirnFilter(onDisk ? c.Header : u"/mem/S.HDR"_s, 0);
        const EKolvexError error = expectError([&] {
            if (onDisk)
                object->DATASEQ_ImportTIRN(*filter);
            else
                object->DATASEQ_ImportTIRN(*filter, memoryFiles(sounding(u"1000"_s, c.Limits, c.Pst, "h\r\n1.0 500\r\n",
                                                                         c.Fvd)));
        });
        EXPECT_EQ(error.KDError(), c.Error) << error.Message().toStdString();
        EXPECT_TRUE(errorMentions(error, c.Mentions)) << GetErrorText(error, false).toStdString();
    }
}

TEST_F(TirnImportTest, ChangingTheBasisNeedsEveryChannel)
{
    EXPECT_FALSE(object->DATASEQ_CanChangeTirnBasis());
    // Three of the four channels exist, so the error must name the fourth. Empty sequences are
    // enough for this check.
    for (const QString& name : {u"340 nm"_s, u"390 nm"_s, u"440 nm"_s})
        object->DATASEQ_CreateNew(name);
    const EKolvexError error = expectError([&] { object->DATASEQ_ChangeTirnBasis(5); });
    EXPECT_EQ(error.KDError(), 2648);
    EXPECT_EQ(error.Message(), u"The data sequence '490 nm' does not exist !"_s);

    object->DATASEQ_CreateNew(u"490 nm"_s);
    // The total has one record while the channels have none. Ratios are calculated record by
    // record, so unequal counts raise 2649, as they do during an import.
    TKClass_Table* total = object->DATASEQ_CreateNew(u"Total"_s);
    TKClass_Record* record = total->GetTableData()->AppendRecord();
    record->SetValue(3, u"1.0"_s);
    record->SetValue(4, u"50"_s);
    EXPECT_EQ(expectError([&] { object->DATASEQ_ChangeTirnBasis(5); }).KDError(), 2649);
}

} // namespace
} // namespace DataSeqImportTest
