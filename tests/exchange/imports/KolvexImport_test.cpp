/*
 * Drives TKolvexImportFileHelper from a file on disk to the table it reads, for text files,
 * workbooks, dBASE tables and files that cannot be opened. The tests follow the order of an
 * import: selecting a file sets its kind and lists its tables or separators, selecting an entry
 * reads the data, and a layout transformation may then replace the table. Files are written into a
 * temporary folder of the running test, and the expected values are derived from those same bytes
 * and cells. After each test the fixture checks that no table file stayed open.
 */
#include "exchange/imports/KolvexImport.h"

#include "config/KolvexStartupSteps.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "db/connection/KDO_DBaseTable.h"
#include "exchange/imports/ExchangeImportsStart.h"
#include "measurements/data/TK_KMesImportDataSource.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/exchange/imports/KolvexImport_fixture.h"
#include "tests/measurements/Measurements_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace KolvexImport_test {
namespace {

using namespace KolvexImportFiles;
using namespace Qt::StringLiterals;

// Each test gets a new instance with a folder of its own, so fixed names such as "book.xlsx"
// cannot collide between tests.
class KolvexImportTest : public MeasurementsFixture {
protected:
    void RegisterClasses() override
    {
        MeasurementsFixture::RegisterClasses();
        // The layout test creates a TKClass_KMesImportDataSource as a root object, so its classes
        // are registered on top of those of the base fixture.
        RegisterKMesImportDataSourceClasses();
    }
    void TearDown() override
    {
        // The helpers are local to the test bodies and already destroyed here, so this also covers
        // what their destructors have to close. It runs before the base fixture takes its own
        // environment down.
        EXPECT_TRUE(KDO_OpenTableFileNames().isEmpty()) << "a table file left open";
        MeasurementsFixture::TearDown();
    }
    QString Path(const QString& name) const { return FFolder.filePath(name); }
    QString WriteText(const QString& name, const QByteArray& bytes)
    {
        // The ASSERT macros return without a value and cannot be used in a function with a result,
        // so a failed write is recorded here and the path is returned all the same.
        EXPECT_TRUE(WriteBytes(Path(name), bytes));
        return Path(name);
    }
    // A workbook of two sheets: "Sheet1" with a header row, a number, a date, an empty cell and
    // two formatted blank rows at its end; "My Sheet" (with a blank) of ten columns.
    QString Workbook()
    {
        TSheetRows ten;
        QList<TCell> header;
        QList<TCell> values;
        // The columns are F1 to F10 with the values 10 to 100; the tenth column gives the
        // numbering tests a two-digit number.
        for (int i = 1; i <= 10; ++i) {
            header.append(Text(u"F%1"_s.arg(i)));
            values.append(Number(i * 10));
        }
        // The same values twice: two records when the first row is the header, three when it is
        // not.
        ten = {header, values, values};
        const QString file = Path(u"book.xlsx"_s);
        // In the B2 row the default TCell leaves a real gap in the middle, whereas the last two
        // rows hold formatted blank cells. The first must survive as an empty value, the others
        // must disappear as trailing records.
        EXPECT_TRUE(WriteWorkbook(
            file, {{u"Sheet1"_s,
                    {{Text(u"POINT"_s), Text(u"DATE"_s), Text(u"LEVEL"_s)},
                     {Text(u"B1"_s), Date(u"2024-03-01"_s), Number(1.5)},
                     {Text(u"B2"_s), TCell(), Number(2)},
                     {Blank()},
                     {TCell(), Blank()}}},
                   {u"My Sheet"_s, ten}}));
        return file;
    }
    // Runs the step and returns the message of its EKolvexError, or a fixed text when nothing was
    // thrown, so that one comparison checks both that it failed and why. Exceptions of other types
    // pass through and fail the test.
    static QString ErrorOf(const std::function<void()>& step)
    {
        try {
            step();
        } catch (const EKolvexError& e) {
            return e.Message();
        }
        return u"(no error)"_s;
    }

    // Destroyed with the fixture object, after TearDown(), so the files still exist while the
    // check for open tables runs.
    QTemporaryDir FFolder;
};

// The kind follows from the extension alone, without regard to case; text files are every
// other extension or none.
TEST_F(KolvexImportTest, TheKindOfAFileFollowsFromItsExtension)
{
    const struct {
        const char* Name;
        TKolvexImportFileType Type;
    } cases[] = {
        {"data.CSV", kift_txt},     {"data.txt", kift_txt},      {"data", kift_txt},
        {"values.asc", kift_txt},   {"DATA.Xls", kift_xls},      {"book.XLSX", kift_xls2007},
        {"base.accdb", kift_mdb},   {"base.MDB", kift_mdb},      {"TABLE.DBF", kift_dbf},
        {"", kift_noselected},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString name = QString::fromUtf8(c.Name);
        // The empty name is passed on as it is, because Path() would turn it into the path of the
        // folder, which is not empty.
        EXPECT_EQ(KolvexImportFileTypeOf(name.isEmpty() ? name : Path(name)), c.Type);
    }
    TKolvexImportFileHelper helper;
    // Without a selected file the label already reads as for tables; it changes to separators
    // further down, once a text file is selected.
    EXPECT_EQ(helper.TableListLabel(), u"Tables:"_s);
    EXPECT_EQ(helper.FileFilter(),
              u"*.xls;*.xlsx;*.mdb;*.accdb;*.dbf;*.txt;*.csv;|*.xls;*.xlsx;*.mdb;*.accdb;*.dbf;*.txt;*.csv;"_s);
    helper.SetSelectedFile(WriteText(u"data"_s, "A;B\n1;2\n"));
    EXPECT_EQ(helper.SelectedFileType(), kift_txt);
    // The six entries are offered whatever the file contains; this one holds only semicolons. The
    // last two come from the message texts, and the next check pins their English wording.
    EXPECT_EQ(helper.TableNames(),
              (QStringList{u","_s, u";"_s, u"/"_s, u"\\"_s, MessageText(6213), MessageText(8977)}));
    EXPECT_EQ(helper.TableNames().mid(4), (QStringList{u"TAB"_s, u"Space"_s}));
    EXPECT_EQ(helper.TableListLabel(), u"Separators:"_s);
    EXPECT_FALSE(helper.GetHasImportData()) << "nothing is read before a separator is chosen";
}

// A text file is split at the separator of the chosen entry; its encoding follows the
// system's text-file rule; without a header row the columns are numbered.
TEST_F(KolvexImportTest, TextFilesAreSplitAtTheChosenSeparator)
{
    // Becomes "1;2;3" and so on up to 10, with no separator before the first number.
    QByteArray tenColumns;
    for (int i = 1; i <= 10; ++i)
        tenColumns += (i > 1 ? ";" : "") + QByteArray::number(i);
    // Several cases keep other separators inside the values to show that just the chosen one
    // splits: the comma in "Müller, K." and "1,5", the semicolon in "A;B". The byte FC cannot
    // occur in UTF-8, so that case has to be read as Windows-1252, where FC is ü and 80 is €.
    // Numbered columns of text files are not padded: "Col 1", not "Col 001" as for workbooks.
    const struct {
        const char* Name;
        QByteArray Bytes;
        QString Entry;
        bool Header;
        QStringList Fields;
        QStringList FirstRow;
        qsizetype Rows;
    } cases[] = {
        {"tabs, UTF-8 with byte-order mark", "\xEF\xBB\xBFPOINT\tNAME\nB1\tM\xC3\xBCller, K.\n", u"TAB"_s, true,
         {u"POINT"_s, u"NAME"_s}, {u"B1"_s, u"Müller, K."_s}, 1},
        {"blanks, UTF-8 without mark", "POINT LEVEL\nB1 1,5\nB2 2\n", u"Space"_s, true, {u"POINT"_s, u"LEVEL"_s},
         {u"B1"_s, u"1,5"_s}, 2},
        {"semicolons, Windows-1252", "POINT;NAME\nB1;M\xFCller\x80\n", u";"_s, true, {u"POINT"_s, u"NAME"_s},
         {u"B1"_s, u"Müller€"_s}, 1},
        {"commas", "A,B\n1,2\n", u","_s, true, {u"A"_s, u"B"_s}, {u"1"_s, u"2"_s}, 1},
        {"slashes", "A/B\n1/2\n", u"/"_s, true, {u"A"_s, u"B"_s}, {u"1"_s, u"2"_s}, 1},
        {"backslashes", "A\\B\n1\\2\n", u"\\"_s, true, {u"A"_s, u"B"_s}, {u"1"_s, u"2"_s}, 1},
        {"a comma entry keeps semicolons in the values", "A;B\n1;2\n", u","_s, true, {u"A;B"_s}, {u"1;2"_s}, 1},
        {"ten columns without header", tenColumns + "\n" + tenColumns + "\n", u";"_s, false,
         {u"Col 1"_s, u"Col 2"_s, u"Col 3"_s, u"Col 4"_s, u"Col 5"_s, u"Col 6"_s, u"Col 7"_s, u"Col 8"_s,
          u"Col 9"_s, u"Col 10"_s},
         {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s}, 2},
        {"an empty entry takes the delimiter of the first line", "A\tB\n1\t2\n", QString(), true, {u"A"_s, u"B"_s},
         {u"1"_s, u"2"_s}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TKolvexImportFileHelper helper;
        // Set before the entry is chosen, because selecting the entry is what reads the file and
        // applies the header rule.
        helper.SetFirstLineHeader(c.Header);
        helper.SetSelectedFile(WriteText(u"values.txt"_s, c.Bytes));
        helper.SetSelectedTable(c.Entry);
        // An assertion rather than an expectation, since the table is dereferenced on the next
        // line.
        ASSERT_TRUE(helper.GetHasImportData());
        const TKClass_Table& table = *helper.ImportData();
        EXPECT_EQ(FieldNames(table), c.Fields);
        ASSERT_EQ(table.GetRecordCount(), c.Rows);
        EXPECT_EQ(Row(table, 0), c.FirstRow);
        ASSERT_NE(helper.OriginalStructure(), nullptr);
        EXPECT_EQ(helper.OriginalStructure()->Count(), c.Fields.size());
    }
}

// A workbook lists its sheets; a sheet named with a blank is read as a plain one; every value
// arrives as text; trailing empty records are dropped; without a header row the columns are
// "Col 001" on. Switching the header reads the chosen sheet again at once.
TEST_F(KolvexImportTest, WorkbookSheetsAreListedAndReadAsText)
{
    TKolvexImportFileHelper helper;
    helper.SetSelectedFile(Workbook());
    EXPECT_EQ(helper.SelectedFileType(), kift_xls2007);
    EXPECT_EQ(helper.TableNames(), (QStringList{u"Sheet1"_s, u"My Sheet"_s}));
    EXPECT_EQ(helper.TableListLabel(), u"Tables:"_s);

    helper.SetSelectedTable(u"Sheet1"_s);
    ASSERT_TRUE(helper.GetHasImportData());
    EXPECT_EQ(FieldNames(*helper.ImportData()), (QStringList{u"POINT"_s, u"DATE"_s, u"LEVEL"_s}));
    EXPECT_EQ(LongNames(*helper.ImportData()), FieldNames(*helper.ImportData()));
    ASSERT_EQ(helper.ImportData()->GetRecordCount(), 2) << "the blank rows at the end are gone";
    // The date cell is displayed as dd.mm.yyyy in the workbook but arrives as "2024/03/01", so the
    // display format has no influence on the text. The whole number 2 in the next record comes
    // without decimals.
    EXPECT_EQ(Row(*helper.ImportData(), 0), (QStringList{u"B1"_s, u"2024/03/01"_s, u"1.5"_s}));
    EXPECT_EQ(Row(*helper.ImportData(), 1), (QStringList{u"B2"_s, QString(), u"2"_s}));

    helper.SetSelectedTable(u"My Sheet"_s);
    ASSERT_TRUE(helper.GetHasImportData());
    EXPECT_EQ(helper.ImportData()->GetFieldDefs()->Count(), 10);
    EXPECT_EQ(helper.ImportData()->GetRecordCount(), 2);
    EXPECT_EQ(helper.ImportData()->GetFieldDefs()->GetFieldName(9), u"F10"_s);

    // No entry is selected again here. The switch itself reads the sheet anew, so the checks ask
    // for ImportData() afresh instead of keeping a table from before.
    helper.SetFirstLineHeader(false);
    ASSERT_TRUE(helper.GetHasImportData());
    QStringList numbered;
    // The number is padded with zeros to three digits: 1 gives "Col 001" and 10 gives "Col 010".
    // The two literal checks below pin this, so the expectation does not rest on the format
    // expression alone.
    for (int i = 1; i <= 10; ++i)
        numbered.append(u"Col %1"_s.arg(i, 3, 10, QChar(u'0')));
    EXPECT_EQ(FieldNames(*helper.ImportData()), numbered);
    EXPECT_EQ(LongNames(*helper.ImportData()), numbered);
    EXPECT_EQ(numbered.first(), u"Col 001"_s);
    EXPECT_EQ(numbered.last(), u"Col 010"_s);
    ASSERT_EQ(helper.ImportData()->GetRecordCount(), 3) << "the header row is a record now";
    EXPECT_EQ(Row(*helper.ImportData(), 0).first(), u"F1"_s);
    // The original structure follows the second reading too and does not keep the names from the
    // header row.
    EXPECT_EQ(FieldNames(*helper.OriginalStructure()), numbered);
}

// Only a listed sheet is read; a failure while reading frees every table and closes the file.
TEST_F(KolvexImportTest, AReadFailureFreesEveryTable)
{
    TKolvexImportFileHelper helper;
    const QString book = Workbook();
    helper.SetSelectedFile(book);
    helper.SetSelectedTable(u"Sheet1"_s);
    ASSERT_TRUE(helper.GetHasImportData());
    // Sheet names are compared with regard to case, so "sheet1" is not in the list. A table is
    // loaded at this point, which makes the null checks below prove that it was released and not
    // merely never created.
    EXPECT_EQ(ErrorOf([&] { helper.SetSelectedTable(u"sheet1"_s); }),
              GetResMessageFmt(1882, {u"sheet1"_s, book}));
    EXPECT_EQ(helper.ImportData(), nullptr);
    EXPECT_EQ(helper.OriginalStructure(), nullptr);
    EXPECT_FALSE(helper.GetHasImportData());
    // TableData() can still be dereferenced after a failure and shows no records, while
    // ImportData() is null.
    EXPECT_EQ(helper.TableData()->GetRecordCount(), 0);

    // The workbook became something else after it was listed.
    helper.SetSelectedTable(u"Sheet1"_s);
    ASSERT_TRUE(helper.GetHasImportData());
    ASSERT_TRUE(WriteBytes(book, "not a workbook"));
    // "My Sheet" was listed while the workbook was intact, so the name passes and the failure
    // comes from opening the file: message 1044 instead of 1882.
    EXPECT_EQ(ErrorOf([&] { helper.SetSelectedTable(u"My Sheet"_s); }), GetResMessageFmt(1044, {book}));
    EXPECT_EQ(helper.ImportData(), nullptr);
    EXPECT_EQ(helper.OriginalStructure(), nullptr);

    // A text file that went away.
    const QString text = WriteText(u"gone.csv"_s, "A;B\n1;2\n");
    helper.SetSelectedFile(text);
    helper.SetSelectedTable(u";"_s);
    ASSERT_TRUE(helper.GetHasImportData());
    ASSERT_TRUE(QFile::remove(text));
    // Choosing another separator reads the file from disk again, so the removed file is noticed
    // although its table was loaded a moment ago.
    EXPECT_EQ(ErrorOf([&] { helper.SetSelectedTable(u","_s); }), GetResMessageFmt(1044, {text}));
    EXPECT_EQ(helper.ImportData(), nullptr);
    // The new entry stays selected although reading it failed; the selection does not fall back to
    // ";".
    EXPECT_EQ(helper.SelectedTable(), u","_s);
}

// A dBASE file holds one table named after the file; the header switch does not read it again.
// A file that is not a workbook or database gives the layer's error and no tables.
TEST_F(KolvexImportTest, DBaseTablesAndFilesThatCannotBeOpened)
{
    const QString dbf = Path(u"POINTS.DBF"_s);
    // The second row covers a letter outside ASCII and an empty value, which must come back as an
    // empty text.
    ASSERT_TRUE(WriteDBaseTable(dbf, {u"POINT"_s, u"LEVEL"_s}, {{u"B1"_s, u"1.5"_s}, {u"Ä2"_s, QString()}}));
    TKolvexImportFileHelper helper;
    helper.SetSelectedFile(dbf);
    EXPECT_EQ(helper.SelectedFileType(), kift_dbf);
    EXPECT_EQ(helper.TableNames(), QStringList{u"POINTS.DBF"_s});
    helper.SetSelectedTable(u"POINTS.DBF"_s);
    ASSERT_TRUE(helper.GetHasImportData());
    // Kept to compare the pointer after the header switch: the same object means that nothing was
    // read again.
    TKClass_Table* read = helper.ImportData();
    EXPECT_EQ(FieldNames(*read), (QStringList{u"POINT"_s, u"LEVEL"_s}));
    EXPECT_EQ(LongNames(*read), FieldNames(*read));
    ASSERT_EQ(read->GetRecordCount(), 2);
    EXPECT_EQ(Row(*read, 0), (QStringList{u"B1"_s, u"1.5"_s}));
    EXPECT_EQ(Row(*read, 1), (QStringList{u"Ä2"_s, QString()}));
    helper.SetFirstLineHeader(false);
    EXPECT_EQ(helper.ImportData(), read) << "not read again";

    const struct {
        const char* Name;
        QString File;
        TKolvexImportFileType Type;
    } cases[] = {
        {"an Access file that is none", WriteText(u"broken.mdb"_s, "no database"), kift_mdb},
        {"a missing Access file", Path(u"missing.accdb"_s), kift_mdb},
        {"a workbook that is none", WriteText(u"broken.xlsx"_s, "PK no workbook"), kift_xls2007},
        {"an old workbook that is none", WriteText(u"broken.xls"_s, "no workbook"), kift_xls},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TKolvexImportFileHelper failing;
        // Selecting is enough to fail for these kinds, because listing their tables already opens
        // the file.
        const QString error = ErrorOf([&] { failing.SetSelectedFile(c.File); });
        EXPECT_NE(error, u"(no error)"_s);
        // For Access files the message need not contain the path; for the workbooks it must.
        EXPECT_TRUE(error.contains(c.File) || c.Type == kift_mdb) << error.toStdString();
        // File and kind stay as selected after the failure; just the list of tables and the data
        // are empty.
        EXPECT_EQ(failing.SelectedFile(), c.File);
        EXPECT_EQ(failing.SelectedFileType(), c.Type);
        EXPECT_TRUE(failing.TableNames().isEmpty());
        EXPECT_FALSE(failing.GetHasImportData());
    }
    // A dBASE entry is only a name: opening the missing file fails when it is read.
    TKolvexImportFileHelper missing;
    // Called outside ErrorOf() on purpose of the check: an exception here would fail the test, as
    // selecting a missing dBASE file must succeed.
    missing.SetSelectedFile(Path(u"missing.dbf"_s));
    EXPECT_EQ(ErrorOf([&] { missing.SetSelectedTable(u"missing.dbf"_s); }),
              GetResMessageFmt(1044, {Path(u"missing.dbf"_s)}));
    EXPECT_EQ(missing.ImportData(), nullptr);
    // GDAL's virtual file names are no local files.
    TKolvexImportFileHelper remote;
    // The prefix would make GDAL fetch the workbook over the network; the name has to end in the
    // ordinary error for a file that cannot be opened.
    EXPECT_EQ(ErrorOf([&] { remote.SetSelectedFile(u"/vsicurl/http://127.0.0.1:9/book.xlsx"_s); }),
              GetResMessageFmt(1044, {u"/vsicurl/http://127.0.0.1:9/book.xlsx"_s}));
}

// The list layout through the helper: options whose fields exist give one row per group, the
// remaining fields as the table's class data among the source field names; options naming a
// missing field leave the table as read. The table as read can be restored.
TEST_F(KolvexImportTest, LayoutTransformationsKeepTheTableAsReadBeside)
{
    TKolvexImportFileHelper helper;
    // Three records for two groups: B1 has a PH and a TEMP record on the same date, B2 has PH
    // alone. Grouping by POINT and DATE gives two rows, and the PARAM values PH and TEMP become
    // columns filled from VALUE. NOTE has no part in the layout and is left over.
    helper.SetSelectedFile(WriteText(u"list.csv"_s, "POINT;DATE;PARAM;VALUE;NOTE\nB1;01.03.2024;PH;7;a\n"
                                                    "B1;01.03.2024;TEMP;12;b\nB2;01.03.2024;PH;8;c\n"));
    helper.SetSelectedTable(u";"_s);
    TKOwned<TKClass_KMesImportDataSource> source = TK_Kolvex::CreateRoot<TKClass_KMesImportDataSource>();
    // A plain pointer obtained from source, which therefore has to stay alive as long as the
    // options are used.
    TKClass_KMesImportDataSourceLDM* options = source->GetOptionsLDM();
    options->SetGroupFields({u"POINT"_s, u"DATE"_s});
    options->SetParameterField(u"PARAM"_s);
    options->SetValueField(u"VALUE"_s);

    // Remembered so that the restore can be checked by identity: the helper must hand back this
    // very table, not an equal copy.
    TKClass_Table* asRead = helper.ImportData();
    ASSERT_TRUE(helper.TransformDataSourceLDM(*options));
    EXPECT_TRUE(helper.HasTransformedData());
    ASSERT_EQ(helper.ImportData()->GetRecordCount(), 2);
    EXPECT_EQ(FieldNames(*helper.ImportData()), (QStringList{u"POINT"_s, u"DATE"_s, u"PH"_s, u"TEMP"_s}));
    TStringList names;
    helper.GetSourceFieldNames(names);
    // NOTE is missing from the fields of the transformed table but is named here after them. Each
    // name ends with a line break, the last one included.
    EXPECT_EQ(names.Text(), u"POINT\r\nDATE\r\nPH\r\nTEMP\r\nNOTE\r\n"_s);
    EXPECT_EQ(FieldNames(*helper.OriginalStructure()),
              (QStringList{u"POINT"_s, u"DATE"_s, u"PARAM"_s, u"VALUE"_s, u"NOTE"_s}));
    helper.RestoreOriginalData();
    EXPECT_EQ(helper.ImportData(), asRead);
    EXPECT_FALSE(helper.HasTransformedData());

    // No field is called RESULT. The other options remain valid, so this one name decides that the
    // transformation is refused and the three records stay untouched.
    options->SetValueField(u"RESULT"_s);
    EXPECT_FALSE(helper.TransformDataSourceLDM(*options));
    EXPECT_EQ(helper.ImportData(), asRead);
    EXPECT_EQ(helper.ImportData()->GetRecordCount(), 3);

    // The instrument export reads the file itself.
    TKolvexImportFileHelper octoware;
    EXPECT_FALSE(octoware.TransformDataSourceOctoware()) << "nothing without data";
    // The doubled backslashes are single ones in the file, and they separate the parts of a line.
    // The OCT line gives the one record expected below.
    octoware.SetSelectedFile(WriteText(u"oct.txt"_s, "header\r\nOCT>Run 1\\12.03.2021 10:15\\a\\b\\c\\d\\S-07\r\n"
                                                     "PPA>63 Hz\\x\\45.2\\dB\r\n"));
    octoware.SetSelectedTable(u"\\"_s);
    ASSERT_TRUE(octoware.GetHasImportData());
    ASSERT_TRUE(octoware.TransformDataSourceOctoware());
    ASSERT_EQ(octoware.ImportData()->GetRecordCount(), 1);
    // The PPA line adds the last column: "63 Hz" after the mark is its name, and the value
    // "45.2dB" joins the number and the unit, which stand in separate parts of the line.
    EXPECT_EQ(FieldNames(*octoware.ImportData()).last(), u"63 Hz"_s);
    EXPECT_EQ(Row(*octoware.ImportData(), 0).last(), u"45.2dB"_s);
}

// The start step installs the helper as the factory's; stopping restores the built-in one.
TEST_F(KolvexImportTest, TheStartStepInstallsTheHelper)
{
    TKStartupSteps steps;
    RegisterExchangeImportsStartupSteps(steps);
    steps.Start(kstp_Services);
    // The temporary helper lives until the end of this statement, so the cast pointer may be
    // compared with null but not kept.
    EXPECT_NE(dynamic_cast<TKolvexImportFileHelper*>(CreateKolvexImportHelper().get()), nullptr);
    std::unique_ptr<TKolvexImportHelper> installed = CreateKolvexImportHelper();
    // Used through the base class from here on, as callers of the factory would, to show that the
    // installed helper really lists the sheets.
    installed->SetSelectedFile(Workbook());
    EXPECT_EQ(installed->TableNames(), (QStringList{u"Sheet1"_s, u"My Sheet"_s}));
    EXPECT_TRUE(installed->ProtocolLines().isEmpty());
    steps.Stop();
    // The installed helper from above still exists at this point; stopping changes what the
    // factory creates next, not objects already handed out.
    EXPECT_EQ(dynamic_cast<TKolvexImportFileHelper*>(CreateKolvexImportHelper().get()), nullptr);
}

} // namespace
} // namespace KolvexImport_test
