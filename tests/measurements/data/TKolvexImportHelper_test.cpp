/*
 * Checks how a helper turns a selected file into an import table. A test picks the file, sets
 * options and then asks GetHasImportData, the call that reads the file and tells whether rows came
 * out; the table and the protocol lines are looked at after that. The list layout adds a
 * transformation before this question. Helpers come from a factory that can be replaced, so the
 * last test puts the former one back.
 */
#include "measurements/data/TKolvexImportHelper.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/TextFiles.h"
#include "measurements/data/TK_KMesImportDataSource.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/measurements/Measurements_fixture.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace TKolvexImportHelper_test {
namespace {

using namespace Qt::StringLiterals;

class KolvexImportHelperTest : public MeasurementsFixture {
protected:
    void RegisterClasses() override
    {
        MeasurementsFixture::RegisterClasses();
        RegisterKMesImportDataSourceClasses();
    }
    QString Write(const QString& name, const QString& text)
    {
        const QString file = FFolder.filePath(name);
        SaveTextFileUTF8(file, text);
        return file;
    }
    static QStringList Row(TKClass_Table& table, qsizetype index)
    {
        // The record must exist, so tests check the record count before they ask for a row. Values
        // come as text in column order.
        QStringList values;
        for (qint32 i = 0; i < qint32(table.GetFieldDefs()->Count()); ++i)
            values.append(table.GetRecord(index)->GetValue(i));
        return values;
    }
    static QStringList Names(TKClass_Table& table)
    {
        QStringList names;
        for (qint32 i = 0; i < qint32(table.GetFieldDefs()->Count()); ++i)
            names.append(table.GetFieldDefs()->GetFieldName(i));
        return names;
    }

    QTemporaryDir FFolder;
};

// A delimited text file is read through the table layer: the delimiter is the one the first
// line holds most often, the first line names the columns when asked to.
TEST_F(KolvexImportHelperTest, DelimitedTextFilesAreReadWithTheDelimiterOfTheirFirstLine)
{
    // The tab case has two tabs in its first line; the comma of "dry, cold" stands in the second,
    // plays no part in the choice and stays within the value. Without a header the columns are
    // called "Col 1" and "Col 2" and the first line counts as data, so two lines give two rows. A
    // line with no delimiter makes one column.
    const struct {
        const char* Name;
        QString File;
        QString Text;
        bool Header;
        QStringList Columns;
        QStringList FirstRow;
        qsizetype Rows;
    } cases[] = {
        {"semicolons", u"a.csv"_s, u"POINT;DATE;LEVEL\r\nB1;01.03.2024;1,5\r\nB2;02.03.2024;2\r\n"_s, true,
         {u"POINT"_s, u"DATE"_s, u"LEVEL"_s}, {u"B1"_s, u"01.03.2024"_s, u"1,5"_s}, 2},
        {"commas", u"b.CSV"_s, u"POINT,LEVEL\nB1,1.5\n"_s, true, {u"POINT"_s, u"LEVEL"_s}, {u"B1"_s, u"1.5"_s}, 1},
        {"tabs win over one comma", u"c.txt"_s, u"POINT\tNOTE\tLEVEL\nB1\tdry, cold\t1.5\n"_s, true,
         {u"POINT"_s, u"NOTE"_s, u"LEVEL"_s}, {u"B1"_s, u"dry, cold"_s, u"1.5"_s}, 1},
        {"without header", u"d.tab"_s, u"B1;1\nB2;2\n"_s, false, {u"Col 1"_s, u"Col 2"_s}, {u"B1"_s, u"1"_s}, 2},
        {"a single column", u"e.asc"_s, u"POINT\nB1\n"_s, true, {u"POINT"_s}, {u"B1"_s}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::unique_ptr<TKolvexImportHelper> helper = CreateKolvexImportHelper();
        helper->SetSelectedFile(Write(c.File, c.Text));
        // A table name means nothing for a text file; setting one must not stop it from being
        // read.
        helper->SetSelectedTable(u"Sheet1"_s);
        helper->SetFirstLineHeader(c.Header);
        ASSERT_TRUE(helper->GetHasImportData());
        TKClass_Table& table = *helper->TableData();
        EXPECT_EQ(Names(table), c.Columns);
        ASSERT_EQ(table.GetRecordCount(), c.Rows);
        EXPECT_EQ(Row(table, 0), c.FirstRow);
        EXPECT_TRUE(helper->ProtocolLines().isEmpty());
    }
}

// A file with only its header line, an empty file, another kind of source and no file at all
// give no import data; the refusals say why.
TEST_F(KolvexImportHelperTest, SourcesWithoutDataOrOfAnotherKindGiveNoImportData)
{
    // A source that is read but has no rows stays silent, while a refused one leaves exactly one
    // protocol line: the workbook with its path, the missing choice without.
    const QString xlsx = Write(u"book.xlsx"_s, u"not a workbook"_s);
    const struct {
        const char* Name;
        QString File;
        QStringList Protocol;
    } cases[] = {
        {"header only", Write(u"header.csv"_s, u"POINT;LEVEL\r\n"_s), {}},
        {"empty file", Write(u"empty.csv"_s, QString()), {}},
        {"a workbook", xlsx, {GetResMessageFmt(11819, {xlsx})}},
        {"no file", QString(), {GetResMessage(11820)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::unique_ptr<TKolvexImportHelper> helper = CreateKolvexImportHelper();
        helper->SetSelectedFile(c.File);
        // As a header, "POINT;LEVEL" only names the columns and leaves no row; taken as data it
        // would be one.
        helper->SetFirstLineHeader(true);
        EXPECT_FALSE(helper->GetHasImportData());
        EXPECT_EQ(helper->ProtocolLines(), c.Protocol);
    }
}

TEST_F(KolvexImportHelperTest, AFileThatCannotBeReadRaisesTheProgramsErrorWithItsName)
{
    const QString missing = FFolder.filePath(u"missing.csv"_s);
    std::unique_ptr<TKolvexImportHelper> helper = CreateKolvexImportHelper();
    // Selecting alone must not raise: this line is outside the try block, so the error has to come
    // from GetHasImportData.
    helper->SetSelectedFile(missing);
    try {
        helper->GetHasImportData();
        FAIL() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_TRUE(e.Message().contains(missing)) << e.Message().toStdString();
    }
}

// A list-layout source becomes one row per group key with a column per parameter; options
// naming a field the source lacks keep the table as read.
TEST_F(KolvexImportHelperTest, AListLayoutSourceIsTransformed)
{
    // Three lines with two distinct pairs of POINT and DATE: B1 collects PH 7 and TEMP 12 in one
    // row, B2 has PH 8. The transformed table thus has 2 rows and gains the columns PH and TEMP.
    const QString file = Write(u"list.csv"_s, u"POINT;DATE;PARAM;VALUE\nB1;01.03.2024;PH;7\nB1;01.03.2024;TEMP;12\n"
                                               "B2;01.03.2024;PH;8\n"_s);
    TKOwned<TKClass_KMesImportDataSource> source = TK_Kolvex::CreateRoot<TKClass_KMesImportDataSource>();
    TKClass_KMesImportDataSourceLDM* options = source->GetOptionsLDM();
    options->SetGroupFields({u"POINT"_s, u"DATE"_s});
    options->SetParameterField(u"PARAM"_s);
    options->SetValueField(u"VALUE"_s);
    std::unique_ptr<TKolvexImportHelper> helper = CreateKolvexImportHelper();
    helper->SetSelectedFile(file);
    helper->SetFirstLineHeader(true);
    // The transformation is asked for before the table is used, and its result tells whether the
    // options fit the source.
    ASSERT_TRUE(helper->TransformDataSourceLDM(*options));
    ASSERT_TRUE(helper->GetHasImportData());
    TKClass_Table& table = *helper->TableData();
    ASSERT_EQ(table.GetRecordCount(), 2);
    const qint32 ph = table.GetFieldDefs()->FindFieldIndex(u"PH"_s);
    const qint32 temp = table.GetFieldDefs()->FindFieldIndex(u"TEMP"_s);
    // A column that is not found has a negative index, which must not reach GetValue.
    ASSERT_GE(ph, 0);
    ASSERT_GE(temp, 0);
    EXPECT_EQ(table.GetRecord(0)->GetValue(ph), u"7"_s);
    EXPECT_EQ(table.GetRecord(0)->GetValue(temp), u"12"_s);
    EXPECT_EQ(table.GetRecord(1)->GetValue(ph), u"8"_s);

    // The file has VALUE but no RESULT, so the transformation is refused and the three rows remain
    // in their four columns. The first line still gives the names, although SetFirstLineHeader is
    // not called on this helper.
    options->SetValueField(u"RESULT"_s);
    std::unique_ptr<TKolvexImportHelper> wrong = CreateKolvexImportHelper();
    wrong->SetSelectedFile(file);
    EXPECT_FALSE(wrong->TransformDataSourceLDM(*options));
    ASSERT_TRUE(wrong->GetHasImportData());
    EXPECT_EQ(Names(*wrong->TableData()), (QStringList{u"POINT"_s, u"DATE"_s, u"PARAM"_s, u"VALUE"_s}));
    EXPECT_EQ(wrong->TableData()->GetRecordCount(), 3);
}

// The data-exchange subsystem's helper replaces the built-in one while it is installed.
TEST_F(KolvexImportHelperTest, AnInstalledFactoryGivesTheHelper)
{
    // Gives fixed answers and reads nothing; the protocol line "fixed" is the mark by which the
    // test recognises it.
    class TFixedHelper final : public TKolvexImportHelper {
    public:
        void SetSelectedFile(const QString&) override {}
        QString SelectedFile() const override { return {}; }
        TKolvexImportFileType SelectedFileType() const override { return kift_noselected; }
        QStringList TableNames() const override { return {}; }
        QString TableListLabel() const override { return {}; }
        void SetSelectedTable(const QString&) override {}
        QString SelectedTable() const override { return {}; }
        void SetFirstLineHeader(bool) override {}
        bool FirstLineHeader() const override { return true; }
        QString FileFilter() const override { return {}; }
        bool TransformDataSourceLDM(const IKMesImportDataSourceLDM&) override { return false; }
        bool TransformDataSourceOctoware() override { return false; }
        bool GetHasImportData() override { return true; }
        TKClass_Table* ImportData() override { return nullptr; }
        TKClass_Table* TableData() override { return nullptr; }
        TKClass_FieldDefs* OriginalStructure() override { return nullptr; }
        void GetSourceFieldNames(TStringList&) override {}
        QStringList ProtocolLines() const override { return {u"fixed"_s}; }
    };
    // Installing returns the factory that was in force, which the test needs to undo its change.
    TKolvexImportHelperFactory previous =
        InstallKolvexImportHelperFactory([] { return std::make_unique<TFixedHelper>(); });
    // An ASSERT here would return on failure and leave the fixed helper installed for the tests
    // that follow.
    EXPECT_EQ(CreateKolvexImportHelper()->ProtocolLines(), QStringList{u"fixed"_s});
    InstallKolvexImportHelperFactory(std::move(previous));
    std::unique_ptr<TKolvexImportHelper> builtIn = CreateKolvexImportHelper();
    builtIn->SetSelectedFile(Write(u"x.csv"_s, u"A\n1\n"_s));
    EXPECT_TRUE(builtIn->GetHasImportData());
    EXPECT_TRUE(builtIn->ProtocolLines().isEmpty());
}

} // namespace
} // namespace TKolvexImportHelper_test
