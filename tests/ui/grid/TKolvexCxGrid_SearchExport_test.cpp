#include "ui/grid/TKolvexCxGrid.h"

#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/collections/TStringList.h"
#include "core/util/FormatSettings.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_MesValueExtension.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tables/TK_Tables.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "tests/support/TestEnvironment.h"
#include "tests/ui/grid/Grid_fixture.h"
#include "ui/grid/TKolvexCxChart.h"
#include "ui/grid/TKolvexCxChartView.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace TKolvexCxGrid_SearchExport_test {
namespace {

class TKolvexCxGridSearchExportTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        StartTestMessages(RegisterGridTestModelClasses);
        TKolvexUiTest::SetUp();
        ASSERT_TRUE(Dir.isValid());
    }
    void TearDown() override
    {
        Charts.clear();
        Grid.reset();
        Table.reset();
        TKolvexUiTest::TearDown();
        FreeSystemStructures();
        StopTestMessages();
    }

    // 0 NAME text, 1 COUNT integer, 2 DEPTH real (unit m), 3 WHEN date, 4 TEMP real with negatives.
    void MakeTable(const QList<QStringList>& rows)
    {
        Table = TK_Kolvex::CreateRoot<TKClass_Table>();
        TKClass_TableDescription* description = Table->GetTableStructure()->Description();
        description->SetTab_Desc(QStringLiteral("GRIDTAB"));
        description->SetTab_Name(QStringLiteral("Grid table"));
        description->SetTab_Type(2);
        TKClass_FieldDefs* defs = Table->GetFieldDefs();
        const struct {
            const char *Name, *Type;
            int Len, Dec;
            const char* Long;
        } fields[] = {{"NAME", "C", 20, 0, "Name"},
                      {"COUNT", "N", 4, 0, "Count"},
                      {"DEPTH", "N", 8, 2, "Depth"},
                      {"WHEN", "D", 10, 0, "Date"},
                      {"TEMP", "N", 8, 1, "Temperature"}};
        for (const auto& f : fields) {
            TKClass_FieldDef* def = defs->AddField(QString::fromLatin1(f.Name), QString::fromLatin1(f.Type), quint8(f.Len), quint8(f.Dec));
            def->SetField_Long(QString::fromLatin1(f.Long));
        }
        defs->GetFieldDef(4)->SetMesParamNegativeAllowed(true);
        for (qsizetype i = 0; i < defs->Count(); ++i)
            defs->GetFieldDef(i)->PrepareValidationOptions(tuc_metric);
        for (const QStringList& values : rows) {
            TKClass_Record* record = Table->AppendRecord();
            for (qsizetype i = 0; i < values.size(); ++i)
                if (!values[i].isEmpty())
                    record->SetValue(qint32(i), values[i]);
        }
    }
    TKolvexCxGrid* ShowGrid(bool editMode = false) { return ShowTestGrid(Grid, Table.get(), editMode); }
    TKolvexCxTableView* Root() const { return Grid->KolvexRootLevelView(); }
    // Focuses the cell as the user does: a click on it.
    void Focus(int viewRow, qint32 field)
    {
        TKolvexCxTableView* view = Root();
        TKolvexCxBandView* band = view->BandOfField(field);
        const QModelIndex index = view->ViewIndex(viewRow, field);
        band->scrollTo(index);
        QTest::mouseClick(band->viewport(), Qt::LeftButton, Qt::NoModifier, band->visualRect(index).center());
        QApplication::processEvents();
    }
    TKolvexCxChartView* AttachChart(TKolvexCxChartType type)
    {
        Charts.emplace_back(TKolvexCxChart::CreateKolvex(nullptr, type));
        TKolvexCxChart* chart = Charts.back().get();
        chart->resize(400, 300);
        if (type == kcxct_column)
            Grid->SetColumnChartView(chart->ChartView());
        else
            Grid->SetRowChartView(chart->ChartView());
        chart->ChartView()->SetKolvexCxGrid(Grid.get());
        chart->ChartView()->SetActive(true);
        return chart->ChartView();
    }
    QString Path(const QString& name) const { return Dir.path() + u'/' + name; }
    static QJsonArray ReadSheet(const QString& path)
    {
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"), {TestDataPath(QStringLiteral("grid/read_sheet.py")), path});
        EXPECT_TRUE(python.waitForFinished(120000));
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().constData();
        return QJsonDocument::fromJson(python.readAllStandardOutput()).object().value(QStringLiteral("rows")).toArray();
    }

    QTemporaryDir Dir;
    TKOwned<TKClass_Table> Table;
    std::unique_ptr<TKolvexCxGrid> Grid;
    std::vector<std::unique_ptr<TKolvexCxChart>> Charts;
};

QList<QStringList> SearchRows()
{
    return {{"Clay", "1"}, {"Sand", "2"}, {"", "3"}, {"SANDY gravel", "4"}, {"Silt", "5"}, {"Fine sand", "6"}};
}

TEST_F(TKolvexCxGridSearchExportTest, SearchFindsPartsWithoutRegardToCaseUntilNoneIsLeft)
{
    MakeTable(SearchRows());
    ShowGrid();
    Focus(0, 0);
    TModalDialogDriver driver;
    QString shownCaption;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        shownCaption = record.Title;
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("ED_Name"));
        ASSERT_NE(edit, nullptr);
        edit->setText(QStringLiteral("and"));
        TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK"));
    });
    Grid->Search_Start();
    EXPECT_EQ(shownCaption, QStringLiteral("Search for"));
    EXPECT_EQ(Grid->SearchString(), QStringLiteral("and"));
    EXPECT_EQ(Grid->FocusedKolvexRecordIndex(), 1);   // "Sand"
    Grid->Search_Next();
    EXPECT_EQ(Grid->FocusedKolvexRecordIndex(), 3);   // "SANDY gravel"
    Grid->Search_Next();
    EXPECT_EQ(Grid->FocusedKolvexRecordIndex(), 5);   // "Fine sand"
    driver.ExpectClick(QStringLiteral("OK"));
    Grid->Search_Next();
    ASSERT_EQ(driver.Records().size(), 2);
    EXPECT_EQ(driver.Records()[1].Text, QStringLiteral("The term 'and' was not found (anymore)!"));
    EXPECT_EQ(driver.Records()[1].Title, QStringLiteral("Search for"));
    EXPECT_EQ(driver.Records()[1].Icon, QStringLiteral("information"));
    EXPECT_EQ(Grid->FocusedKolvexRecordIndex(), 5);
    EXPECT_TRUE(driver.Unexpected().isEmpty());

    // A new search starts from the first record again and proposes the last text.
    QString proposed;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("ED_Name"));
        proposed = edit->text();
        edit->setText(QStringLiteral("CLAY"));
        TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK"));
    });
    Grid->Search_Start();
    EXPECT_EQ(proposed, QStringLiteral("and"));
    EXPECT_EQ(Grid->FocusedKolvexRecordIndex(), 0);
}

TEST_F(TKolvexCxGridSearchExportTest, SearchLooksInTheFocusedColumnOnly)
{
    MakeTable(SearchRows());
    ShowGrid();
    Focus(0, 1);   // COUNT
    Grid->SetSearchString(QStringLiteral("5"));
    Grid->Search_Next();
    EXPECT_EQ(Grid->FocusedKolvexRecordIndex(), 4);
    TModalDialogDriver driver;
    driver.ExpectClick(QStringLiteral("OK"));
    Grid->SetSearchString(QStringLiteral("Sand"));
    Grid->Search_Next();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Text, QStringLiteral("The term 'Sand' was not found (anymore)!"));
}

QList<QStringList> ExportRows()
{
    return {{"Sand", "3", "1.25", "17.05.2024", "-2.5"}, {"Clay <&>", "12", "", "", "4"}, {"Gravel", "", "10.5", "31.12.1999", ""}};
}

TEST_F(TKolvexCxGridSearchExportTest, ExportFollowsTheExtensionAndTheVisibleColumns)
{
    MakeTable(ExportRows());
    ShowGrid();
    TKolvexCxTableView* view = Root();
    view->SetColumnVisible(QStringLiteral("TEMP"), false);
    // DEPTH before COUNT, as the user dragged it.
    QHeaderView* header = view->TableView()->horizontalHeader();
    header->moveSection(header->visualIndex(view->ViewColumnOfField(2)), header->visualIndex(view->ViewColumnOfField(1)));

    const QString xlsx = Path(QStringLiteral("report.XLSX"));
    view->ExportView(xlsx, true);
    const QJsonArray rows = ReadSheet(xlsx);
    ASSERT_EQ(rows.size(), 4);
    auto text = [](const char* s) { return QJsonValue(QJsonObject{{"t", "text"}, {"v", QString::fromUtf8(s)}}); };
    auto number = [](double v) { return QJsonValue(QJsonObject{{"t", "number"}, {"v", v}}); };
    auto date = [](int y, int m, int d) { return QJsonValue(QJsonObject{{"t", "date"}, {"v", QJsonArray{y, m, d, 0, 0, 0}}}); };
    const QJsonValue empty(QJsonValue::Null);
    EXPECT_EQ(rows[0], (QJsonArray{text("Name"), text("Depth"), text("Count"), text("Date")}));
    EXPECT_EQ(rows[1], (QJsonArray{text("Sand"), number(1.25), number(3), date(2024, 5, 17)}));
    EXPECT_EQ(rows[2], (QJsonArray{text("Clay <&>"), empty, number(12), empty}));
    EXPECT_EQ(rows[3], (QJsonArray{text("Gravel"), number(10.5), empty, date(1999, 12, 31)}));

    // The text export writes the display texts in the same columns.
    const QString txt = Path(QStringLiteral("report.txt"));
    view->ExportView(txt, true);
    QFile file(txt);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll().mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], QStringLiteral("Sand,1.25,3,17/05/2024"));
}

TEST_F(TKolvexCxGridSearchExportTest, TextExportSeparatesWithTheLocalesListSeparator)
{
    InstallFormatSettings(FormatSettingsFromLocale(QLocale(QStringLiteral("de_DE"))));
    MakeTable(ExportRows());
    ShowGrid();
    const QString txt = Path(QStringLiteral("bericht.txt"));
    Root()->ExportView(txt, false);
    ResetFormatSettings();
    QFile file(txt);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll().mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("Name;Count;Depth;Date;Temperature"));
    EXPECT_EQ(lines[1], QStringLiteral("Sand;3;1,25;17.05.2024;-2,5"));
}

TEST_F(TKolvexCxGridSearchExportTest, AnUnknownExtensionWritesNothingAndSaysSo)
{
    MakeTable(ExportRows());
    ShowGrid();
    for (const char* name : {"report.htm", "report.csv", "report"}) {
        SCOPED_TRACE(name);
        const QString path = Path(QString::fromLatin1(name));
        try {
            Root()->ExportView(path, true);
            ADD_FAILURE() << "no error";
        } catch (const EKolvexError& e) {
            EXPECT_EQ(e.KDError(), 2786);
            EXPECT_EQ(e.Message(), QStringLiteral("The file extension does not match the default setting (.xlsx, .xls, .xml, "
                                                  ".html, .txt) for this file type. Please avoid using dots in file names."));
        }
    }
    EXPECT_TRUE(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    TStringList filters;
    TKolvexCxTableView::AddExportFilters(filters);
    QStringList texts;
    for (qsizetype i = 0; i < filters.Count(); ++i)
        texts.append(filters[i]);
    EXPECT_EQ(texts, (QStringList{"MS Excel 2007 file|*.xlsx", "MS Excel file|*.xls", "XML Document|*.xml", "Web page|*.html", "Text|*.txt"}));
}

TEST_F(TKolvexCxGridSearchExportTest, ClipboardCommandsWorkOnTheOpenCellEditor)
{
    MakeTable(ExportRows());
    ShowGrid(true);
    Focus(0, 0);
    TKolvexCxTableView* view = Root();
    TKolvexCxBandView* band = view->BandOfField(0);
    band->edit(view->ViewIndex(0, 0));
    QApplication::processEvents();
    QLineEdit* edit = Grid->ActiveCellEditor();
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("Sandstone"));
    edit->setSelection(0, 4);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    Grid->DoClipCmd(clpcm_Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Sand"));
    Grid->DoClipCmd(clpcm_Cut);
    EXPECT_EQ(edit->text(), QStringLiteral("stone"));
    edit->setCursorPosition(5);
    Grid->DoClipCmd(clpcm_Paste);
    EXPECT_EQ(edit->text(), QStringLiteral("stoneSand"));

    // Outside data edit mode nothing happens.
    Grid->CancelDataEdit(true);
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    Grid->DoClipCmd(clpcm_Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
}

TEST_F(TKolvexCxGridSearchExportTest, ChartsFollowTheFocusedColumnAndRecord)
{
    MakeTable({{"A", "1", "10", "", "-2"}, {"B", "2", "10", "", "3"}, {"C", "3", "", "", "1"}, {"D", "4", "10", "", ""}});
    ShowGrid();
    TKolvexCxChartView* column = AttachChart(kcxct_column);
    TKolvexCxChartView* row = AttachChart(kcxct_row);

    Focus(1, 0);   // NAME: not numeric
    EXPECT_EQ(column->Title(), QStringLiteral("The column diagram can only display content from numerical columns."));
    EXPECT_FALSE(column->HasSeries());

    Focus(1, 2);   // DEPTH: 10, 10, empty, 10
    EXPECT_EQ(column->Title(), QString());
    ASSERT_EQ(column->ValueCount(), 4);
    EXPECT_EQ(column->Value(2), std::nullopt);
    EXPECT_NEAR(column->ValueAxis().Minimum, 9.4, 1e-9);
    EXPECT_NEAR(column->ValueAxis().Maximum, 10.6, 1e-9);
    EXPECT_EQ(column->DataRowIndex(), 1);
    Focus(3, 2);
    EXPECT_EQ(column->DataRowIndex(), 3);

    // The row chart shows the focused record's numeric columns by long name.
    Focus(0, 2);
    EXPECT_EQ(row->KolvexRecordIndex(), 0);
    ASSERT_EQ(row->ValueCount(), 3);
    EXPECT_EQ((QStringList{row->Category(0), row->Category(1), row->Category(2)}), (QStringList{"Count", "Depth", "Temperature"}));
    EXPECT_EQ(row->Value(2), -2.0);   // TEMP allows negatives
    // With short header names the categories are the field names.
    Root()->SetHeaderShortNames(true);
    QApplication::processEvents();
    EXPECT_EQ(row->Category(1), QStringLiteral("DEPTH"));

    // An applied edit reaches both charts; a refused negative is 0 in the row chart.
    TKClass_Record* record = Table->FindRecord(0);
    record->SetValue(2, QStringLiteral("-5"));
    Root()->RecordValueCange(record, Table->GetFieldDefs()->GetFieldDef(2), 2);
    EXPECT_EQ(row->Value(1), 0.0);
    Focus(0, 2);
    EXPECT_EQ(column->Value(0), std::nullopt);   // rebuilt: the negative is left out
    record->SetValue(2, QStringLiteral("30"));
    Root()->RecordValueCange(record, Table->GetFieldDefs()->GetFieldDef(2), 2);
    EXPECT_EQ(column->Value(0), 30.0);
    EXPECT_GT(column->ValueAxis().Maximum, 30);

    // Clicking a value focuses its record.
    TKolvexCxChart* chart = Charts[0].get();
    const QPoint p = column->ValuePoint(chart->rect(), 3);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(p), chart->mapToGlobal(QPointF(p)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(chart, &press);
    QApplication::processEvents();
    EXPECT_EQ(Grid->FocusedKolvexRecordIndex(), 3);

    Grid->SetColumnChartView(nullptr);
    Grid->SetRowChartView(nullptr);
}

} // namespace
} // namespace TKolvexCxGrid_SearchExport_test
