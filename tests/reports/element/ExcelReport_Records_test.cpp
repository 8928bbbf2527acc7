// The measured-value sheets on the SQLite fixture: the groundwater levels GWS of boreholes 7 and
// 8 of project PRJ001 (and an object of a project that is not loaded), one sheet per object or
// one for all, the title and unit rows, numbers as numbers, the column limit with its warning
// and the cancel; the workbook read back by openpyxl.
#include "reports/output/ExcelReport.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/DateTimeText.h"
#include "core/util/FormatSettings.h"
#include "graphics/document/TEXO_Excel.h"
#include "measurements/TK_MesProgram.h"
#include "tests/graphics/document/FrameDatabase_fixture.h"
#include "tests/reports/output/ReadWorkbook_fixture.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ExcelReport_Records_test {
namespace {

using namespace FrameDatabase_fixture;

// Fixture shared by the tests below. SetUp adds two more GWS samples to those of the base fixture
// and fills the object and name lists; each test then sets the options of a TEXO_Excel, runs
// RecordsToSheet and checks either the saved workbook or the cells in memory.
class RecordsToSheetTest : public FrameDatabaseFixture {
protected:
    void SetUp() override
    {
        FrameDatabaseFixture::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // lines below would go on with a half-built database.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Dir.isValid());
        Levels = Db->DatabaseINV().DATATYPE_ROOT_FindDataType(u"GWS"_s);
        ASSERT_NE(Levels, nullptr);
        // A second level of 7 with its date and time; one of 8 without a level.
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        // The field definitions must be in the table before the lookups by name and before the
        // first record. The fields 0, 1, 3, 4 and 5 are addressed by fixed position, LEVEL and
        // NOTE by name.
        Levels->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->GetFieldDefs(), dtfltp_CompleteTable);
        const qint32 level = table->GetFieldDefs()->FindFieldIndex(u"LEVEL"_s);
        const qint32 note = table->GetFieldDefs()->FindFieldIndex(u"NOTE"_s);
        TKClass_Record* second = table->AppendRecord();
        second->SetValue(0, ObjectINVID(7));
        second->SetValue(1, u"BOR"_s);
        second->SetValue(3, u"Spring"_s);
        second->SetValue(4, u"05.03.2024"_s);
        second->SetValue(5, u"10:30"_s);
        second->SetValue(level, u"13.75"_s);
        second->SetValue(note, u"wet, \"high\""_s);
        TKClass_Record* other = table->AppendRecord();
        other->SetValue(0, ObjectINVID(8));
        other->SetValue(1, u"BOR"_s);
        other->SetValue(3, u"Dry well"_s);
        other->SetValue(note, u"no water"_s);
        Db->MEASUREMENTS_InsertTable(*Levels, *table, 3782, msop_NewSMPID);
        // Ten characters are the project and the object number without the rest of the id, the
        // same form as XXX0010009 below. Objects and Names run in parallel, so an entry added to
        // one needs its partner at the same index in the other.
        Objects.Add(ObjectINVID(7).left(10));
        Objects.Add(u"XXX0010009"_s);
        Objects.Add(ObjectINVID(8).left(10));
        Names.Add(u"B/7"_s);
        Names.Add(u"Lost"_s);
        Names.Add(u"B 8"_s);
    }
    QJsonObject Save(TEXO_Excel& Excel)
    {
        const QString file = Dir.filePath(u"levels.xlsx"_s);
        Excel.SaveToFile(file);
        return ReadWorkbook(file);
    }
    // Gives each cell as "type:value", for example "number:12.5", so that a number written as text
    // fails the comparison. A cell without content becomes an empty string, and a missing sheet or
    // row gives an empty list, which is why the callers check the size before they index.
    static QStringList Row(const QJsonObject& Book, const QString& Sheet, qsizetype RowIndex)
    {
        QStringList cells;
        for (const QJsonValue& cell : Book[u"cells"_s].toObject()[Sheet].toArray().at(RowIndex).toArray()) {
            const QJsonObject object = cell.toObject();
            cells.append(object.isEmpty() ? QString()
                                          : object[u"t"_s].toString() + u':' + object[u"v"_s].toVariant().toString());
        }
        return cells;
    }

    QTemporaryDir Dir;
    // Looked up in Db by SetUp and not deleted here; tests add their measurement programs to it.
    TKClass_MeasurementDataType* Levels = nullptr;
    TStringList Objects;
    TStringList Names;
};

TEST_F(RecordsToSheetTest, OneNamedSheetPerObjectWithTitleUnitAndValueRows)
{
    TEXO_Excel excel;
    excel.Options.SetMesProg(GetResMessage(6568));
    excel.Options.NameWorksheet = true;
    RecordsToSheet(excel, u"GWS"_s, nullptr, Objects, Names);
    const QJsonObject book = Save(excel);
    const QStringList sheets = book[u"sheets"_s].toVariant().toStringList();
    // The object sheets come first and at least one more sheet follows them, so only the first two
    // names are compared.
    ASSERT_GE(sheets.size(), 3);
    // The object of a project that is not loaded is skipped; "/" is no sheet-name character.
    EXPECT_EQ(sheets.mid(0, 2), (QStringList{u"B 7"_s, u"B 8"_s}));
    const QStringList title = {u"text:Sample name"_s, u"text:Sample date"_s, u"text:Sample time"_s,
                               u"text:LEVEL long"_s, u"text:NOTE long"_s};
    EXPECT_EQ(Row(book, u"B 7"_s, 0), title);
    EXPECT_EQ(Row(book, u"B 8"_s, 0), title);
    // Row 0 holds the titles and row 1 the units, so the values start at row 2.
    const QStringList first = Row(book, u"B 7"_s, 2);
    ASSERT_EQ(first.size(), 5);
    EXPECT_EQ(first[0], u"text:Level"_s);
    EXPECT_EQ(first[3], u"number:12.5"_s);
    EXPECT_EQ(first[4], u"text:dry"_s);
    const QStringList second = Row(book, u"B 7"_s, 3);
    ASSERT_EQ(second.size(), 5);
    EXPECT_EQ(second[0], u"text:Spring"_s);
    // The stored 05.03.2024 is 5 March. The expected text is built from its day number, counted
    // from 30 December 1899 (45356), with the current short date format, so the test does not
    // depend on regional settings.
    EXPECT_EQ(second[1], u"text:"_s + FormatDateTimeText(FormatSettings().ShortDateFormat,
                                                         double(QDate(1899, 12, 30).daysTo(QDate(2024, 3, 5))),
                                                         FormatSettings()));
    EXPECT_EQ(second[2], u"text:10:30"_s);
    EXPECT_EQ(second[3], u"number:13.75"_s);
    EXPECT_EQ(second[4], u"text:wet, \"high\""_s);
    // An empty number stays an empty cell.
    const QStringList dry = Row(book, u"B 8"_s, 2);
    ASSERT_GE(dry.size(), 5);
    EXPECT_EQ(dry[0], u"text:Dry well"_s);
    EXPECT_EQ(dry[3], QString());
    // The note keeps its column although the level before it is empty.
    EXPECT_EQ(dry[4], u"text:no water"_s);
    EXPECT_TRUE(Interaction.Notices.isEmpty());
}

TEST_F(RecordsToSheetTest, OneSheetForAllContinuesBelowOneTitleRow)
{
    Levels->GetMesPrograms()->AddProgram(u"Levels only"_s, {u"LEVEL"_s});
    TEXO_Excel excel;
    excel.Options.SetMesProg(u"Levels only"_s);
    excel.Options.SplitWorkSheet = false;
    excel.Options.FieldShort = true;
    RecordsToSheet(excel, u"GWS"_s, nullptr, Objects, Names);
    EXPECT_EQ(excel.Sheets(), QList<qint32>{1});
    // One title row, one unit row, two samples of borehole 7 and one of borehole 8 make five.
    EXPECT_EQ(excel.RowCount(1), 5);
    // Cell takes the sheet counted from 1, then row and column counted from 0. Columns 0 to 2 hold
    // sample name, date and time, so the first program field is in column 3; FieldShort gives
    // LEVEL instead of "LEVEL long".
    EXPECT_EQ(excel.Cell(1, 0, 3).toString(), u"LEVEL"_s);
    EXPECT_FALSE(excel.Cell(1, 0, 4).isValid()) << "only the program's field";
    EXPECT_EQ(excel.Cell(1, 2, 0).toString(), u"Level"_s);
    EXPECT_EQ(excel.Cell(1, 3, 0).toString(), u"Spring"_s);
    EXPECT_EQ(excel.Cell(1, 4, 0).toString(), u"Dry well"_s);
    EXPECT_EQ(excel.Cell(1, 3, 3).toDouble(), 13.75);
}

TEST_F(RecordsToSheetTest, AtMost256FieldColumnsWithOneWarning)
{
    QStringList many;
    for (int i = 0; i < 299; ++i)
        many.append(u"P%1"_s.arg(i, 3, 10, QChar(u'0')));
    // P000 to P298 are 299 names, and LEVEL is the 300th, beyond the limit.
    many.append(u"LEVEL"_s);
    Levels->GetMesPrograms()->AddProgram(u"Wide"_s, many);
    TEXO_Excel excel;
    excel.Options.SetMesProg(u"Wide"_s);
    RecordsToSheet(excel, u"GWS"_s, nullptr, Objects, Names);
    // Two objects are written, yet the warning comes once and not per sheet.
    ASSERT_EQ(Interaction.Notices.size(), 1);
    EXPECT_EQ(Interaction.Notices[0].Msg, u"Excel can only use 256 of 300 columns. All other entries will be ignored!"_s);
    EXPECT_EQ(Interaction.Notices[0].Caption, GetResMessage(7489));
    EXPECT_EQ(Interaction.Notices[0].DlgType, mtWarning);
    // The limit counts program fields without the three sample columns: P000 to P255 fill columns
    // 3 to 258, and column 259 stays empty.
    EXPECT_EQ(excel.Cell(1, 0, 3 + 255).toString(), u"P255"_s);
    EXPECT_FALSE(excel.Cell(1, 0, 3 + 256).isValid());
}

TEST_F(RecordsToSheetTest, ACancelWhilePreparingWritesNothing)
{
    // The cancel at the first object of the preparation.
    Interaction.CancelAtStep = Interaction.Steps + 1;
    TEXO_Excel excel;
    excel.Options.SetMesProg(GetResMessage(6568));
    RecordsToSheet(excel, u"GWS"_s, nullptr, Objects, Names);
    // Not even a sheet with titles may exist after the cancel.
    EXPECT_TRUE(excel.Sheets().isEmpty());
}

} // namespace
} // namespace ExcelReport_Records_test
