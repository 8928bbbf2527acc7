/*
 * Builds small report grids, report columns and tables from literals, and turns grids back into
 * strings so that tests can compare texts. Grid and Cols return plain pointers obtained from Make,
 * whereas TableOf hands the caller an owning pointer. Lines and Types only read the grid they are
 * given.
 */
#include "tests/reports/grid/ReportsGrid_fixture.h"

#include "graphics/document/TK_ReportColParams.h"
#include "reports/grid/ReportsGridStart.h"
#include "reports/grid/TK_KReportCells.h"
#include "reports/grid/TK_KReportColumn.h"
#include "reports/grid/TK_KReportColumns.h"
#include "reports/grid/TK_ReportCol.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"


void ReportsGridFixture::RegisterClasses()
{
    DocumentConfigFixture::RegisterClasses();
    RegisterReportsGridClasses();
}

TKClass_KReport* ReportsGridFixture::Grid(const QList<QStringList>& Columns)
{
    auto* grid = Make<TKClass_KReport>();
    for (const QStringList& texts : Columns) {
        TKClass_KReportCells* cells = grid->Columns()->AddColumn()->Cells();
        for (const QString& token : texts) {
            TKClass_KReportCell* cell = cells->AddCell();
            QString text = token;
            // A marker counts only as the first character, and the cut below removes exactly one.
            // Text without a marker gets a blank in front so that the same cut leaves it whole:
            // "a" becomes " a" and then "a" again, while "~x" gives a placeholder with the text
            // "x". Unmarked cells keep the type AddCell gave them.
            if (text.startsWith(u'^'))
                cell->SetCellType(rpct_NewPage);
            else if (text.startsWith(u'='))
                cell->SetCellType(rpct_SimpleBottomWide);
            else if (text.startsWith(u'~'))
                cell->SetCellType(rpct_Null);
            else if (text.startsWith(u'_'))
                cell->SetCellType(rpct_SimpleBottom);
            else
                text.prepend(u' ');
            cell->SetCellText(text.mid(1));
        }
    }
    return grid;
}

TKClass_ReportCols* ReportsGridFixture::Cols(const QList<TTestColumn>& Options)
{
    auto* cols = Make<TKClass_ReportCols>();
    for (qsizetype i = 0; i < Options.size(); ++i) {
        // Column 0 exists already, so calling AddCol for the first entry would give one column too
        // many. Empty Options still leave that one column.
        TKClass_ReportCol* column = i == 0 ? cols->Col(0) : cols->AddCol();
        TKClass_ReportColParams* params = column->ColParams();
        params->SetVisible(Options[i].Visible);
        params->SetRemoveDuplicateEntrys(Options[i].RemoveDuplicateEntrys);
        params->SetRemoveDuplicateHorLines(Options[i].RemoveDuplicateHorLines);
        params->SetRemoveEmptyColumn(Options[i].RemoveEmptyColumn);
    }
    return cols;
}

QStringList ReportsGridFixture::Lines(const TKClass_KReport& Report)
{
    // Columns may differ in length and the longest decides: {a, b} beside {1} gives "a|1" and
    // "b|". A grid without columns gives an empty list.
    qsizetype lines = 0;
    for (qsizetype i = 0; i < Report.ColumnCount(); ++i)
        lines = std::max(lines, Report.Columns()->Column(i)->Cells()->Count());
    QStringList result;
    for (qsizetype n = 0; n < lines; ++n) {
        QStringList texts;
        for (qsizetype i = 0; i < Report.ColumnCount(); ++i)
            texts << Report.GetCellText(i, n);
        result << texts.join(u'|');
    }
    return result;
}

QString ReportsGridFixture::Types(const TKClass_KReport& Report, qsizetype Column)
{
    QString digits;
    const TKClass_KReportCells* cells = Report.Columns()->Column(Column)->Cells();
    for (qsizetype n = 0; n < cells->Count(); ++n)
        digits += QString::number(cells->Cell(n)->CellType());
    return digits;
}

TKOwned<TKClass_Table> ReportsGridFixture::TableOf(const QStringList& FieldSpecs, const QStringList& Values)
{
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    for (const QString& spec : FieldSpecs) {
        const QStringList parts = spec.split(u':');
        // Left-out parts fall back to type C, length 20 and no decimals, so "F1" means the same as
        // "F1:C:20:0". Length and decimals have to fit into a quint8.
        table->GetFieldDefs()->AddField(parts.value(0), parts.value(1, QStringLiteral("C")),
                                        quint8(parts.value(2, QStringLiteral("20")).toInt()),
                                        quint8(parts.value(3, QStringLiteral("0")).toInt()));
    }
    if (Values.isEmpty())
        return table;
    TKClass_Record* record = table->AppendRecord();
    // Values are matched to fields by position, and fields past the last value stay as
    // AppendRecord left them.
    for (qsizetype i = 0; i < Values.size(); ++i)
        record->SetValue(qint32(i), Values.at(i));
    return table;
}
