#include "tables/TK_Table.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "tables/KolvexLDMImportOptions.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_MesValueExtension.h"
#include "tests/support/TestEnvironment.h"
#include "tests/tables/Records_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace TK_Table_Transfer_test {
namespace {

class LDMOptions final : public IKMesImportDataSourceLDM {
public:
    LDMOptions(const QStringList& groups, const QString& param, const QString& value)
        : Groups(groups), Param(param), Value(value)
    {
    }
    const TStringList& GetGroupFields() const override { return Groups; }
    QString GetParameterField() const override { return Param; }
    QString GetValueField() const override { return Value; }

    TStringList Groups;
    QString Param;
    QString Value;
};

class TableTransferTest : public RecordsFixture {
protected:
    static QStringList FieldNames(const TKClass_Table& table)
    {
        QStringList names;
        for (qsizetype i = 0; i < table.GetFieldDefs()->Count(); ++i)
            names.append(table.GetFieldDefs()->GetFieldName(qint32(i)));
        return names;
    }
    // The values of a record, field by field up to the field count.
    static QStringList Row(const TKClass_Table& table, qsizetype index)
    {
        QStringList values;
        for (qsizetype i = 0; i < table.GetFieldDefs()->Count(); ++i)
            values.append(table.GetRecord(index)->GetValue(qint32(i)));
        return values;
    }
    static TKOwned<TKClass_Table> Read(const QStringList& lines, QChar delimiter, bool header)
    {
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        table->ReadFromASCII(TStringList(lines), delimiter, header);
        return table;
    }
    QString FilePath(const QString& name) const { return QDir(Folder.path()).filePath(name); }
    QByteArray FileBytes(const QString& name) const
    {
        QFile file(FilePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    void WriteFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(FilePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir Folder;
};

struct SplitCase {
    const char* Name;
    QStringList Lines;
    QChar Delimiter;
    QList<QStringList> Records;
};

TEST_F(TableTransferTest, ReadFromASCIISplitsLines)
{
    const QList<SplitCase> cases = {
        {"blank runs are one delimiter", {QStringLiteral("a   b")}, u' ', {{"a", "b"}}},
        {"leading blank gives an empty first part", {QStringLiteral(" a  b")}, u' ', {{"", "a", "b"}}},
        {"parts are trimmed, empty parts kept", {QStringLiteral(" a ;; b ;")}, u';', {{"a", "", "b", ""}}},
        {"empty line is an empty record", {QStringLiteral("a;b"), QString(), QStringLiteral("c")}, u';',
         {{"a", "b"}, {"", ""}, {"c", ""}}},
        {"quoted part holds delimiters", {QStringLiteral("\"a;b\";c")}, u';', {{"a;b", "c"}}},
        {"doubled quotes stand for one", {QStringLiteral("\"say \"\"hi\"\"\";x")}, u';', {{"say \"hi\"", "x"}}},
        {"quoted part keeps inner blanks", {QStringLiteral("  \" a \" ; b")}, u';', {{" a ", "b"}}},
        {"quoted part runs over lines", {QStringLiteral("1;\"x"), QStringLiteral("y\";2"), QStringLiteral("3")}, u';',
         {{"1", "x\r\ny", "2"}, {"3", "", ""}}},
        {"unclosed quote takes the rest of its line", {QStringLiteral("1;\"x;y"), QStringLiteral("2;z")}, u';',
         {{"1", "\"x;y"}, {"2", "z"}}},
        {"quoted blank-delimited part", {QStringLiteral("\"a  b\"  c")}, u' ', {{"a  b", "c"}}},
        {"quote inside an unquoted part is text", {QStringLiteral("a\"b;c")}, u';', {{"a\"b", "c"}}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TKClass_Table> table = Read(c.Lines, c.Delimiter, false);
        ASSERT_EQ(table->GetRecordCount(), c.Records.size());
        for (qsizetype r = 0; r < c.Records.size(); ++r)
            EXPECT_EQ(Row(*table, r), c.Records.at(r));
    }
}

TEST_F(TableTransferTest, ReadFromASCIIGeneratesColumns)
{
    TKOwned<TKClass_Table> table =
        Read({QStringLiteral("1;2"), QStringLiteral("a;b;c;d"), QStringLiteral("x;y;z")}, u';', false);
    EXPECT_EQ(FieldNames(*table), QStringList({"Col 1", "Col 2", "Col 3", "Col 4"}));
    const TKClass_FieldDef* field = table->GetFieldDefs()->GetFieldDef(3);
    EXPECT_EQ(field->Field_Type(), QStringLiteral("C"));
    EXPECT_EQ(field->Field_Len(), 255);
    EXPECT_EQ(field->Field_Dec(), 0);
    ASSERT_EQ(table->GetRecordCount(), 3);
    EXPECT_EQ(table->GetRecord(0)->ValueCount(), 2);
    EXPECT_EQ(Row(*table, 0), QStringList({"1", "2", "", ""}));

    // With a header the first line names the new fields after the existing ones; a column
    // without a header part gets a generated name. Values go to the fields by position.
    TKOwned<TKClass_Table> existing = MakeTable({"OLD:N"});
    existing->ReadFromASCII(TStringList({QStringLiteral("A;B"), QStringLiteral("1;2;3")}), u';', true);
    EXPECT_EQ(FieldNames(*existing), QStringList({"OLD", "A", "B", "Col 3"}));
    ASSERT_EQ(existing->GetRecordCount(), 1);
    EXPECT_EQ(Row(*existing, 0), QStringList({"1", "2", "3", ""}));
}

TEST_F(TableTransferTest, ReadFromASCIIFileEncodings)
{
    for (const char* name : {"utf8_bom.csv", "utf16le_bom.csv", "cp1252.csv"}) {
        SCOPED_TRACE(name);
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        table->ReadFromASCII(TestDataPath(QStringLiteral("tables/") + QLatin1String(name)), u';', true);
        EXPECT_EQ(FieldNames(*table), QStringList({"NAME", "UNIT", "VALUE"}));
        ASSERT_EQ(table->GetRecordCount(), 2);
        EXPECT_EQ(Row(*table, 0), QStringList({QStringLiteral("Müller"), QStringLiteral("µg/l"), "1.5"}));
        EXPECT_EQ(Row(*table, 1), QStringList({QStringLiteral("Äße"), QStringLiteral("°C"), "2"}));
    }
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    const QString missing = FilePath(QStringLiteral("missing.csv"));
    try {
        table->ReadFromASCII(missing, u';', false);
        FAIL() << "no error for a missing file";
    } catch (const EKolvexError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("missing.csv"))) << e.Message().toStdString();
    }
}

TEST_F(TableTransferTest, CreateASCII)
{
    TKOwned<TKClass_Table> table = MakeTable({"A:C", "B:N", "C:C"});
    AddRow(*table, {"x", "", "z"});
    AddRow(*table, {"", "", ""});
    AddRow(*table, {"a;b", "say \"hi\"", "line\r\nbreak"});
    TStringList lines;
    lines.Add(QStringLiteral("kept"));
    table->CreateASCII(lines, u';', true);
    EXPECT_EQ(lines.Text(), QStringLiteral("kept\r\nA;B;C\r\nx;;z\r\n;;\r\n\"a;b\";\"say \"\"hi\"\"\";\"line\r\nbreak\"\r\n"));

    TStringList noNames;
    table->CreateASCII(noNames, u',', false);
    ASSERT_EQ(noNames.Count(), 3);
    EXPECT_EQ(noNames.Strings(0), QStringLiteral("x,,z"));
    // A value quoted for one delimiter is plain for another.
    EXPECT_EQ(noNames.Strings(2), QStringLiteral("a;b,\"say \"\"hi\"\"\",\"line\r\nbreak\""));
}

TEST_F(TableTransferTest, SimpleCSVRoundTrip)
{
    TKOwned<TKClass_Table> table = MakeTable({"NAME:C", "DEPTH:N", "NOTE:C"});
    AddRow(*table, {"a;b", "1.5", QStringLiteral("µ \"q\"")});
    AddRow(*table, {"", "2", "two\r\nlines"});
    AddRow(*table, {QStringLiteral("Äß"), "", ""});
    const QString path = FilePath(QStringLiteral("out.csv"));
    table->SaveToSimpleCSV(path, true);
    const QByteArray bytes = FileBytes(QStringLiteral("out.csv"));
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBFNAME;DEPTH;NOTE\r\n\"a;b\";1.5;"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));

    TKOwned<TKClass_Table> back = TK_Kolvex::CreateRoot<TKClass_Table>();
    back->ReadFromASCII(path, u';', true);
    EXPECT_EQ(FieldNames(*back), QStringList({"NAME", "DEPTH", "NOTE"}));
    ASSERT_EQ(back->GetRecordCount(), 3);
    for (qsizetype r = 0; r < 3; ++r)
        EXPECT_EQ(Row(*back, r), Row(*table, r));

    table->SaveToSimpleCSV(path, false);
    EXPECT_TRUE(FileBytes(QStringLiteral("out.csv")).startsWith("\xEF\xBB\xBF\"a;b\";1.5;"));
}

TEST_F(TableTransferTest, SaveMaximaMatrix)
{
    TKOwned<TKClass_Table> table = MakeTable({"A:N", "B:N"});
    AddRow(*table, {"1", "2"});
    AddRow(*table, {"3", "4"});
    table->SaveMaximaMatrix(FilePath(QStringLiteral("m.mac")));
    EXPECT_EQ(FileBytes(QStringLiteral("m.mac")), QByteArray("M : matrix(\r\n[1,2],\r\n[3,4]\r\n);\r\n"));

    TKOwned<TKClass_Table> empty = MakeTable({"A:N"});
    empty->SaveMaximaMatrix(FilePath(QStringLiteral("e.mac")));
    EXPECT_EQ(FileBytes(QStringLiteral("e.mac")), QByteArray("M : matrix(\r\n);\r\n"));
}

TEST_F(TableTransferTest, TransformLDMTable)
{
    TKOwned<TKClass_Table> source = MakeTable({"POINT:C", "PARAM:C", "VALUE:C", "LAB:C"});
    AddRow(*source, {"P1", "A", "1", "L1"});
    AddRow(*source, {"P1", "B", "2"});
    AddRow(*source, {"P2", "A", "3"});
    TKOwned<TKClass_Table> table = MakeTable({"OLD:C"});
    AddRow(*table, {"gone"});
    EXPECT_TRUE(table->TransformLDMTable(source.get(), LDMOptions({"POINT"}, "PARAM", "VALUE")));
    EXPECT_EQ(FieldNames(*table), QStringList({"POINT", "A", "B"}));
    ASSERT_EQ(table->GetRecordCount(), 2);
    EXPECT_EQ(Row(*table, 0), QStringList({"P1", "1", "2"}));
    EXPECT_EQ(Row(*table, 1), QStringList({"P2", "3", ""}));
    const TMEMClass_MesValueExtension* extension = table->GetRecord(0)->ValueNeeded(1).MesValExt();
    ASSERT_NE(extension, nullptr);
    EXPECT_EQ(extension->MesComment(), QStringLiteral("LAB:L1"));
    EXPECT_EQ(table->GetRecord(1)->ValueNeeded(1).MesValExt()->MesComment(), QStringLiteral("LAB:"));
    const auto* remarks = dynamic_cast<const TKClass_FieldDefs*>(table->GetTableClassData());
    ASSERT_NE(remarks, nullptr);
    EXPECT_EQ(remarks->Count(), 1);
    EXPECT_EQ(remarks->GetFieldName(0), QStringLiteral("LAB"));

    EXPECT_FALSE(table->TransformLDMTable(source.get(), LDMOptions({"POINT"}, "PARAM", "MISSING")));
    EXPECT_FALSE(table->TransformLDMTable(source.get(), LDMOptions({}, "PARAM", "VALUE")));
    EXPECT_EQ(table->GetRecordCount(), 0);
}

TEST_F(TableTransferTest, TransformLDMTableKeysAndParameters)
{
    TKOwned<TKClass_Table> source = MakeTable({"SITE:C", "SMP:C", "PARAM:C", "VALUE:C"});
    AddRow(*source, {"S1", "x", " ph ", "7"});
    AddRow(*source, {"s1", "X", "Zn", "5"});
    AddRow(*source, {"S1", "x", "PH", "8"});     // same parameter and key: overwrites
    AddRow(*source, {"S2", "y", "as", "  "});    // empty value: no row
    AddRow(*source, {"S3", "z", "", "4"});       // no parameter: no row
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    // Group names are matched ignoring case; without remark fields no extension is made.
    EXPECT_TRUE(table->TransformLDMTable(source.get(), LDMOptions({"site", "SMP"}, "PARAM", "VALUE")));
    EXPECT_EQ(FieldNames(*table), QStringList({"SITE", "SMP", "as", "ph", "Zn"}));
    ASSERT_EQ(table->GetRecordCount(), 1);
    EXPECT_EQ(Row(*table, 0), QStringList({"S1", "x", "", "8", "5"}));
    EXPECT_EQ(table->GetRecord(0)->ValueNeeded(3).MesValExt(), nullptr);

    // A missing group field: the ones copied before stay, no records.
    EXPECT_FALSE(table->TransformLDMTable(source.get(), LDMOptions({"SITE", "NONE", "SMP"}, "PARAM", "VALUE")));
    EXPECT_EQ(FieldNames(*table), QStringList({"SITE"}));
    EXPECT_EQ(table->GetRecordCount(), 0);
}

TEST_F(TableTransferTest, TransformOctowareTable)
{
    WriteFile(QStringLiteral("oct.txt"), "header line\r\n"
                                         "PPA>early\\x\\1\\dB\r\n"
                                         "OCT>Run 1\\12.03.2021 10:15\\a\\b\\c\\d\\S-07\r\n"
                                         "EST>Well A\r\n"
                                         "PPA>63 Hz\\x\\45.2\\dB\r\n"
                                         "PPA>1 kHz\\x\\ 40 \\ dB(A) \r\n"
                                         "OCT>Run 2\\13.03.2021\\a\\b\\c\\d\\S-08\r\n"
                                         "PPA>63 HZ\\x\\50\r\n");
    TKOwned<TKClass_Table> table = MakeTable({"OLD:C"});
    AddRow(*table, {"gone"});
    EXPECT_TRUE(table->TransformOctowareTable(FilePath(QStringLiteral("oct.txt"))));
    EXPECT_EQ(MessageText(6211), QStringLiteral("Measuerement point"));
    EXPECT_EQ(FieldNames(*table),
              QStringList({"ID", MessageText(6211), "SMPNAME", "SMPDATE", "SMPTIME", "1 kHz", "63 Hz", "early"}));
    EXPECT_EQ(table->GetFieldDefs()->GetFieldDef(3)->Field_Type(), QStringLiteral("D"));
    EXPECT_EQ(table->GetFieldDefs()->GetFieldDef(1)->Field_Len(), 100);
    ASSERT_EQ(table->GetRecordCount(), 2);
    EXPECT_EQ(Row(*table, 0),
              QStringList({"Run 1", "Well A", "S-07", "12.03.2021", "10:15", "40dB(A)", "45.2dB", ""}));
    EXPECT_EQ(Row(*table, 1), QStringList({"Run 2", "", "S-08", "13.03.2021", "", "", "50", ""}));

    WriteFile(QStringLiteral("none.txt"), "EST>x\r\nPPA>a\\b\\c\r\n");
    EXPECT_FALSE(table->TransformOctowareTable(FilePath(QStringLiteral("none.txt"))));
    EXPECT_THROW(table->TransformOctowareTable(FilePath(QStringLiteral("missing.txt"))), EKolvexError);
}

}  // namespace
}  // namespace TK_Table_Transfer_test
