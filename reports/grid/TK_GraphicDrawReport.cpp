/*
 * Turns a report grid into the lines, column defaults and heading that are drawn, then adds
 * footers and measures the result. GenerateFromKReport copies the columns, heading and cells;
 * AddFooter splits the data lines into groups, and InsertFooterLines collects column values,
 * computes their statistics and builds the footer lines from them. The measuring methods read the
 * current dynamic widths of the column defaults, so those must be set before CalculateSizeOfLine
 * and CalculateHeaderHeight run. Line indexes shift whenever footers or captions are inserted or
 * removed, so sizes, row numbers and exports belong after the lines are in place.
 */
#include "reports/grid/TK_GraphicDrawReport.h"

#include "core/collections/TStringList.h"
#include "core/util/NumberUtils.h"
#include "core/util/SummaryStatistics.h"
#include "core/util/TextUtils.h"
#include "core/util/ValueFormats.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_ReportColParams.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/primitives/TKolvexDC.h"
#include "reports/grid/TK_GraphicCellDesign.h"
#include "reports/grid/TK_KReport.h"
#include "reports/grid/TK_KReportCell.h"
#include "reports/grid/TK_KReportCells.h"
#include "reports/grid/TK_KReportColumnDefault.h"
#include "reports/grid/TK_KReportColumnDefaults.h"
#include "reports/grid/TK_KReportHeader.h"
#include "reports/grid/TK_KReportLine.h"
#include "reports/grid/TK_KReportLines.h"
#include "reports/grid/TK_ReportCol.h"
#include "reports/grid/TK_ReportCols.h"
#include "reports/grid/TK_ReportFooter.h"
#include "reports/grid/TK_ReportFooterLine.h"
#include "reports/grid/TK_ReportFooterLines.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <QtCore/QScopeGuard>

#include <algorithm>
#include <array>
#include <cmath>

namespace TK_GraphicDrawReport_impl {
namespace {

// The width of a column without column default.
constexpr qint32 kDefaultCellWide = 400;
// Matched without regard to case in ParseRowCountMacro.
const QString kRowNumberMacro = QStringLiteral("$%ROWNUMBER$");

// The probabilities of the alpha statistics, in the order of TAlphaTypes.
constexpr std::array<double, AlphaTypeCount> kProbabilities = {0.85, 0.90, 0.95, 0.975, 0.98, 0.99};

// The entry of the alpha results for a probability; -1 for a probability not in the table.
int alphaIndex(double probability)
{
    // Compares with a tolerance because exact equality of floating-point values is unreliable.
    // 0.95 gives index 2, 0.5 gives -1. The index also addresses the alpha results, so the order
    // of kProbabilities must not change on its own.
    for (int i = 0; i < AlphaTypeCount; ++i) {
        if (std::abs(kProbabilities[std::size_t(i)] - probability) < 1e-9)
            return i;
    }
    return -1;
}

// Brings a width into the 16 bits of CellWide: -5 becomes 0 and 70000 becomes 65535, where a bare
// cast would wrap 70000 round to 4464. A result of 0 means the width of the column to the cell
// design.
quint16 cellWide(qint32 width)
{
    return quint16(std::clamp(width, 0, 0xFFFF));
}

// A statistic value with the line's decimals and the user's separator; 0 decimals give the
// shortest form with the trailing zeros cut.
QString valueText(double value, quint8 decimals)
{
    if (decimals > 0)
        return FloatToStrFixedLocal(value, decimals);
    return ApplyCutDecFormat(FloatToStrDot(value), QStringLiteral("CUTDEC"));
}

// The value of the line kind in the statistics, with or without the excluded measurements.
QString statisticText(const TSummaryStatisticResults& results, const TKClass_ReportFooterLine& line)
{
    // The confidence switch selects the ResConf_ results, which leave out the excluded
    // measurements, instead of the Res_ results over all values.
    const bool conf = line.UseConfidenceInterval();
    const quint8 decimals = line.Decimals();
    const int alpha = alphaIndex(line.Probability_Alpha());
    const auto alphaValue = [alpha](const TAlphaResults& values) {
        // An unknown probability shows 0 instead of reading the results at index -1. The lambda
        // serves the last three kinds below; the others do not depend on the probability.
        return alpha < 0 ? 0.0 : double(values[std::size_t(alpha)]);
    };
    switch (line.FooterLineType()) {
    case trfoolt_text: return QString();
    // The count is a whole number, so the decimals of the line do not apply to it.
    case trfoolt_count: return QString::number(conf ? results.ResConf_Count : results.Res_Count);
    case trfoolt_min: return valueText(conf ? results.ResConf_Min : results.Res_Min, decimals);
    case trfoolt_max: return valueText(conf ? results.ResConf_Max : results.Res_Max, decimals);
    case trfoolt_sum: return valueText(conf ? results.ResConf_Sum : results.Res_Sum, decimals);
    case trfoolt_mean: return valueText(conf ? results.ResConf_Mean : results.Res_Mean, decimals);
    case trfoolt_median: return valueText(conf ? results.ResConf_Median : results.Res_Median, decimals);
    case trfoolt_stddev: return valueText(conf ? results.ResConf_StdDev : results.Res_StdDev, decimals);
    case trfoolt_variance: return valueText(conf ? results.ResConf_Variance : results.Res_Variance, decimals);
    case trfoolt_varianceCoefficient:
        return valueText(conf ? results.ResConf_VarianceCoefficient : results.Res_VarianceCoefficient, decimals);
    case trfoolt_PAlpha: return valueText(alphaValue(conf ? results.ResConf_PAlpha : results.Res_PAlpha), decimals);
    case trfoolt_CoefficientYg: return valueText(alphaValue(conf ? results.ResConf_Yg : results.Res_Yg), decimals);
    case trfoolt_NumberX: return valueText(alphaValue(conf ? results.ResConf_GroundX : results.Res_GroundX), decimals);
    }
    return QString();
}

// A footer cell of the line's font standing for Count columns from Column.
TKClass_KReportCell* addFooterCell(TKClass_KReportLine& line, const TKClass_ReportFooterLine& footerLine,
                                   qint32 width, qint32 column, qint32 count)
{
    // The cell's position in the line need not be its column once a label has joined several,
    // hence the explicit column and count. The width stored here is the one at the time of
    // building; GetCellWide ignores it for footer cells and reads the current column widths.
    TKClass_KReportCell* cell = line.Cells()->AddCell();
    TKClass_GraphicCellDesign* design = cell->CellDesignNeeded();
    design->SetCellWide(cellWide(width));
    design->Font()->AssignClass(footerLine.Font());
    design->IsFooterCell = true;
    design->FooterColumn = column;
    design->FooterColumnCount = count;
    return cell;
}

} // namespace
} // namespace TK_GraphicDrawReport_impl

using namespace TK_GraphicDrawReport_impl;

// The grid holds its columns, lines and heading as child objects, which the accessors below fetch
// by property number.
void TKClass_GraphicDrawReport::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_KReportColumnDefaults>(), ObjColumnDefaults, 1);
    InitKolvexClass(ClassOf<TKClass_KReportLines>(), ObjLines, 2);
    InitKolvexClass(ClassOf<TKClass_KReportHeader>(), ObjHeader, 3);
}

void TKClass_GraphicDrawReport::InitRuntimeFields()
{
    // Heights are measured results for one output device and stay 0 until CalculateHeaderHeight
    // has run.
    TK_Kolvex::InitRuntimeFields();
    HeaderHeight1 = 0;
    HeaderHeight2 = 0;
}

TKClass_KReportColumnDefaults* TKClass_GraphicDrawReport::ColumnDefaults() const
{
    return GetObjectAs<TKClass_KReportColumnDefaults>(ObjColumnDefaults);
}

TKClass_KReportLines* TKClass_GraphicDrawReport::Lines() const
{
    return GetObjectAs<TKClass_KReportLines>(ObjLines);
}

TKClass_KReportHeader* TKClass_GraphicDrawReport::Header() const
{
    return GetObjectAs<TKClass_KReportHeader>(ObjHeader);
}

// Callers must expect null, for instance when the grid has no column defaults, and each picks its
// own fallback: DynamicWidth 400, GetCellFormat 0, IsCellHidden visible.
TKClass_KReportColumnDefault* TKClass_GraphicDrawReport::GetColumnDefault(qsizetype Column) const
{
    const TKClass_KReportColumnDefaults* defaults = ColumnDefaults();
    return defaults ? defaults->ColumnDefault(Column) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Making the grid

void TKClass_GraphicDrawReport::RefreshColumnDefaults(const TKClass_ReportCols* ReportCols)
{
    TKClass_KReportColumnDefaults* defaults = ColumnDefaults();
    // The defaults are rebuilt from nothing, so a second call does not append a second set. With
    // null columns the grid is left without defaults.
    defaults->FreeAll();
    if (!ReportCols)
        return;
    for (qsizetype i = 0; i < ReportCols->Count(); ++i) {
        const TKClass_ReportCol* column = ReportCols->Col(i);
        // Added before the null test, so a missing column still takes its place and the indexes of
        // defaults and report columns stay equal.
        TKClass_KReportColumnDefault* target = defaults->AddColumnDefault();
        if (!column)
            continue;
        target->ColParams()->AssignClass(column->ColParams());
        target->Font()->AssignClass(column->Font());
    }
    // Cells drawn across the whole grid carry the total width as a fixed number, which is out of
    // date once the columns change. They are looked for in the first cell of a line.
    const quint16 width = cellWide(ReportCols->GetSumColWide(0));
    const TKClass_KReportLines* lines = Lines();
    for (qsizetype n = 0; n < lines->Count(); ++n) {
        TKClass_KReportCell* first = lines->Line(n)->Cells()->Cell(0);
        if (first && first->CellType() == rpct_SimpleBottomWide)
            first->CellDesignNeeded()->SetCellWide(width);
    }
}

void TKClass_GraphicDrawReport::RefreshHeader(const TKClass_KReportHeader* ReportHeader)
{
    // Null keeps the present heading, whereas null columns above empty the column defaults.
    if (ReportHeader)
        Header()->AssignClass(ReportHeader);
}

// Appends to the lines already present; nothing here clears them. Without a source grid the
// columns and the heading are still refreshed.
void TKClass_GraphicDrawReport::GenerateFromKReport(const TKClass_KReport* KReport,
                                                    const TKClass_ReportCols* ReportCols,
                                                    const TKClass_KReportHeader* ReportHeader)
{
    RefreshColumnDefaults(ReportCols);
    RefreshHeader(ReportHeader);
    if (!KReport)
        return;
    // Without columns the width is 0, which a cell design reads as the width of the cell's own
    // column.
    const quint16 width = cellWide(ReportCols ? ReportCols->GetSumColWide(0) : 0);
    for (qsizetype n = 0; n < KReport->LineCount(); ++n) {
        TKClass_KReportCells* cells = Lines()->AddLine()->Cells();
        for (qsizetype i = 0; i < KReport->ColumnCount(); ++i) {
            const TKClass_KReportCell* cell = KReport->GetCell(i, n);
            // Skipped cells leave no gap. In a row where the first cell spans the grid and the
            // rest are rpct_Null, the drawn line holds just that one cell.
            if (!cell || cell->CellType() == rpct_Null)
                continue;
            auto* copy = ObjectAs<TKClass_KReportCell>(cells->AddClassCopyToCollection(cell));
            // The width goes to the copy, so the source grid, which is const here, keeps its own
            // design.
            if (copy->CellType() == rpct_SimpleBottomWide)
                copy->CellDesignNeeded()->SetCellWide(width);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Widths and heights

qint32 TKClass_GraphicDrawReport::DynamicWidth(qsizetype Column) const
{
    // Takes ColWideDynamic, the current width of the column, not a width stored in a cell.
    const TKClass_KReportColumnDefault* column = GetColumnDefault(Column);
    return column ? column->ColParams()->ColWideDynamic : kDefaultCellWide;
}

// Maps a cell's position to its column. With a label over columns 0 to 2, the next footer cell
// stands at position 1 but belongs to column 3, and column 3 is returned.
qsizetype TKClass_GraphicDrawReport::GetCellColumn(qsizetype AColumnIndex, const TKClass_KReportCell* ACell) const
{
    const TKClass_GraphicCellDesign* design = ACell ? ACell->CellDesign() : nullptr;
    if (design && design->IsFooterCell && design->FooterColumn >= 0)
        return design->FooterColumn;
    return AColumnIndex;
}

qint32 TKClass_GraphicDrawReport::GetCellWide(qsizetype AColumnIndex, const TKClass_KReportCell* ACell) const
{
    const TKClass_GraphicCellDesign* design = ACell ? ACell->CellDesign() : nullptr;
    if (design && design->IsFooterCell) {
        // A footer cell that names no columns falls back to the column at its position.
        if (design->FooterColumn < 0 || design->FooterColumnCount <= 0)
            return DynamicWidth(AColumnIndex);
        if (design->FooterColumnCount == 1)
            return DynamicWidth(design->FooterColumn);
        // A label across several columns: their current widths, empty columns left out.
        qint32 width = 0;
        for (qint32 c = design->FooterColumn; c < design->FooterColumn + design->FooterColumnCount; ++c) {
            const TKClass_KReportColumnDefault* column = GetColumnDefault(c);
            if (!column || !column->ColParams()->IsEmptyColumn)
                width += DynamicWidth(c);
        }
        return width;
    }
    qint32 width = DynamicWidth(AColumnIndex);
    // An ordinary cell may override its column; 0 means that it does not.
    if (design && design->CellWide() != 0)
        width = design->CellWide();
    return width;
}

// A cell over several columns is hidden only when all of them are empty: a label over columns 0
// and 1 stays while either has content. A column without default counts as visible, so the first
// such column ends the search.
bool TKClass_GraphicDrawReport::IsCellHidden(qsizetype AColumnIndex, const TKClass_KReportCell* ACell) const
{
    const TKClass_GraphicCellDesign* design = ACell ? ACell->CellDesign() : nullptr;
    qsizetype first = AColumnIndex;
    qsizetype count = 1;
    if (design && design->IsFooterCell && design->FooterColumn >= 0 && design->FooterColumnCount > 0) {
        first = design->FooterColumn;
        count = design->FooterColumnCount;
    }
    for (qsizetype c = first; c < first + count; ++c) {
        const TKClass_KReportColumnDefault* column = GetColumnDefault(c);
        if (!column || !column->ColParams()->IsEmptyColumn)
            return false;
    }
    return true;
}

quint8 TKClass_GraphicDrawReport::GetCellFormat(qsizetype AColumnIndex) const
{
    const TKClass_KReportColumnDefault* column = GetColumnDefault(AColumnIndex);
    return column ? column->ColParams()->CellTextFormat() : 0;
}

// ACol is the position in the line, not a column number; the two differ in footer lines whose
// label joins columns.
TKClass_KReportCell* TKClass_GraphicDrawReport::GetCell(qsizetype ACol, qsizetype ARow) const
{
    const TKClass_KReportLine* line = Lines()->Line(ARow);
    return line ? line->Cells()->Cell(ACol) : nullptr;
}

QString TKClass_GraphicDrawReport::GetCellText(qsizetype ACol, qsizetype ARow) const
{
    // A missing cell and an empty one both give an empty string. AddFooter relies on this: either
    // continues the group.
    const TKClass_KReportCell* cell = GetCell(ACol, ARow);
    return cell ? cell->CellText() : QString();
}

TKClass_KReportLine* TKClass_GraphicDrawReport::CalculateSizeOfLine(qsizetype LineIndex, TKClass_DrawText& ACalcText,
                                                                    const TWO_System& World, TKolvexDC& CalcDC,
                                                                    const QMargins& Margin)
{
    TKClass_KReportLine* line = Lines()->Line(LineIndex);
    if (!line)
        return nullptr;
    // All results are reset first, because the same line may be measured again and the early
    // returns below leave the remaining fields untouched.
    line->GraphicLineHeight = 0;
    line->GraphicLineWidth = 0;
    line->IsNewPageLine = false;
    line->IsDynCaption = false;
    line->IsRepeatDynCaption = false;
    const TKClass_KReportCells* cells = line->Cells();
    const TKClass_KReportCell* first = cells->Cell(0);
    // A line without cells is returned with size 0; null is returned only when there is no line at
    // this index.
    if (!first)
        return line;
    if (first->CellType() == rpct_EmptyLine) {
        // The text of an empty line's first cell is its height: "50" makes a gap of 50. Nothing is
        // measured and the width stays 0.
        line->GraphicLineHeight = StrToIntDef0(first->CellText());
        return line;
    }
    if (first->CellType() == rpct_NewPage) {
        line->IsNewPageLine = true;
        return line;
    }
    // The first cell speaks for the whole line as to whether it is a dynamic caption and whether
    // that is repeated.
    line->IsDynCaption = first->IsDynCaption();
    line->IsRepeatDynCaption = first->IsRepeatDynCaption();
    TKClass_Font* measuring = ACalcText.Font();
    TKClass_TextParams* params = ACalcText.TextParams();
    // ACalcText is shared between measurements, so a rich-text switch left on by an earlier use
    // must not apply to these cells.
    if (params)
        params->SetAsRTF(false);
    for (qsizetype i = 0; i < cells->Count(); ++i) {
        const TKClass_KReportCell* cell = cells->Cell(i);
        // Skipped before the width is added, so empty columns take no room in the line.
        if (!cell || IsCellHidden(i, cell))
            continue;
        const qint32 width = GetCellWide(i, cell);
        line->GraphicLineWidth += width;
        const QString text = cell->CellText();
        // An empty text has already added its width but gives no height. A line whose cells are
        // all empty therefore keeps height 0.
        if (text.isEmpty() || !measuring)
            continue;
        const TKClass_GraphicCellDesign* design = cell->CellDesign();
        const TKClass_KReportColumnDefault* column = GetColumnDefault(GetCellColumn(i, cell));
        // The cell's own design wins over the column's font. The font is copied into the measuring
        // text, so the cell and the column are not changed.
        if (const TKClass_Font* font = design ? design->Font() : (column ? column->Font() : nullptr))
            measuring->AssignClass(font);
        // The font is selected for the measurement and released again on every path.
        qint32 textWidth = 0;
        qint32 textHeight = 0;
        // The text is wrapped to the cell width less the side margins: a cell of 400 with margins
        // of 10 on both sides wraps at 380.
        ACalcText.CalcTextExtentionWordBreak(CalcDC, World, text, width - Margin.left() - Margin.right(), textWidth,
                                             textHeight);
        // The tallest cell sets the line height. Texts of 40 and 80 with margins of 5 above and
        // below give 50, then 90, and 90 remains.
        line->GraphicLineHeight =
            std::max(line->GraphicLineHeight, textHeight + Margin.top() + Margin.bottom());
    }
    return line;
}

void TKClass_GraphicDrawReport::CalculateHeaderHeight(TKClass_DrawText& ACalcText, const TWO_System& World,
                                                      TKolvexDC& CalcDC, const QMargins& Margin)
{
    // Both heights stay 0 when no heading is drawn or nothing can be measured.
    HeaderHeight1 = 0;
    HeaderHeight2 = 0;
    const TKClass_KReportHeader* header = Header();
    TKClass_Font* font = ACalcText.Font();
    TKClass_TextParams* params = ACalcText.TextParams();
    if (!header || !header->DrawHeader() || !font || !params)
        return;
    font->AssignClass(header->Font());
    // One font serves all titles, so it is selected once before the loop and not per title. It
    // must be assigned first, since the selection uses its settings.
    font->SelectFont(World, CalcDC, false, false);
    // The rich-text switch goes off and the font is released again on every path.
    const auto restore = qScopeGuard([font, params, &CalcDC] {
        params->SetAsRTF(false);
        font->ReleaseFont(CalcDC);
    });
    const auto measure = [&](const QString& text, bool richText, qint32 width) {
        params->SetAsRTF(richText);
        // Passed as a variable that the measurement may write to. Only the height is used
        // afterwards.
        qint32 textWidth = width;
        qint32 textHeight = 0;
        ACalcText.CalcTextExtentionNoWordBreak(CalcDC, World, text, textWidth, textHeight);
        return Margin.top() + textHeight + Margin.bottom();
    };
    const TKClass_KReportColumnDefaults* defaults = ColumnDefaults();
    for (qsizetype i = 0; i < defaults->Count(); ++i) {
        const TKClass_ReportColParams* column = defaults->ColumnDefault(i)->ColParams();
        const QString title = column->FinalTitle();
        // Untitled and empty columns do not count, so they cannot raise the heading.
        if (column->IsEmptyColumn || title.isEmpty())
            continue;
        HeaderHeight1 = std::max(HeaderHeight1, measure(title, column->UseRTFColumnTitle(),
                                                        column->ColWideDynamic - Margin.left() - Margin.right()));
    }
    // When no column has a title, the heading gets the height of one plain line of text, measured
    // with a sample letter.
    if (HeaderHeight1 == 0)
        HeaderHeight1 = measure(QStringLiteral("T"), false, 0);
    // The second height is that of the repeated heading; it stays 0 when the heading is not
    // repeated.
    if (header->RepeatHeader())
        HeaderHeight2 = HeaderHeight1;
}

// ---------------------------------------------------------------------------------------------
// Headers and footers

qsizetype TKClass_GraphicDrawReport::NextDataLine(qsizetype Start) const
{
    const TKClass_KReportLines* lines = Lines();
    // A negative start is taken as 0. The result is -1 when no data line follows, which ends the
    // group loop in AddFooter.
    for (qsizetype n = std::max<qsizetype>(Start, 0); n < lines->Count(); ++n) {
        if (lines->Line(n)->IsDataLine())
            return n;
    }
    return -1;
}

void TKClass_GraphicDrawReport::AddFooter(const TKClass_ReportFooter* ReportFooter, TKClass_ReportCols* ReportCols,
                                          bool AsFooter)
{
    if (!ReportFooter || !ReportCols || ReportFooter->FooterLines()->Count() == 0)
        return;
    const qint32 groupColumn = ReportFooter->GroupColumn();
    // Without grouping, or with a group column outside the grid, one footer covers all lines. In
    // an empty grid the last index is -1, so footer lines placed below go in at position 0.
    if (!ReportFooter->GroupRecords() || groupColumn < 0 || groupColumn >= ReportCols->Count()) {
        InsertFooterLines(*ReportFooter, *ReportCols, 0, Lines()->Count() - 1, AsFooter);
        return;
    }
    const TKClass_KReportLines* lines = Lines();
    qsizetype start = 0;
    while ((start = NextDataLine(start)) >= 0) {
        // Blank cells continue a group: repeated entries may have been cleared.
        const QString value = GetCellText(groupColumn, start);
        qsizetype end = start;
        while (end + 1 < lines->Count() && lines->Line(end + 1)->IsDataLine()) {
            const QString text = GetCellText(groupColumn, end + 1);
            if (!text.isEmpty() && text != value)
                break;
            ++end;
        }
        start = end + InsertFooterLines(*ReportFooter, *ReportCols, start, end, AsFooter) + 1;
    }
}

qsizetype TKClass_GraphicDrawReport::InsertFooterLines(const TKClass_ReportFooter& ReportFooter,
                                                       TKClass_ReportCols& ReportCols, qsizetype First,
                                                       qsizetype Last, bool AsFooter)
{
    // Held until the method returns, because BuildFooterLine still reads the results and the cells
    // that CollectFooterValues puts into the columns.
    const TKReportFootersCalculationScope calculation(ReportCols);
    const TKClass_ReportFooterLines* footerLines = ReportFooter.FooterLines();
    // Values must be collected before any insertion, while First and Last still name the lines of
    // the group. Footers of plain text skip the work.
    if (footerLines->HasStatisticLines())
        CollectFooterValues(ReportCols, First, Last);
    TKClass_KReportLines* lines = Lines();
    const qsizetype count = footerLines->Count();
    if (AsFooter) {
        // The line above the footer gets its lines below back.
        if (const TKClass_KReportLine* last = lines->Line(Last)) {
            for (qsizetype i = 0; i < last->Cells()->Count(); ++i) {
                TKClass_KReportCell* cell = last->Cells()->Cell(i);
                if (cell->CellType() == rpct_SimpleLeft)
                    cell->SetCellType(rpct_Simple);
                else if (cell->CellType() == rpct_Line)
                    cell->SetCellType(rpct_SimpleBottom);
            }
        }
        // Each new line goes one place further down, which keeps the footer's own order: after
        // Last = 4 they land at 5, 6, 7.
        for (qsizetype j = 0; j < count; ++j) {
            auto* line = ObjectAs<TKClass_KReportLine>(lines->InsertClassToCollection(Last + 1 + j, ClassOf<TKClass_KReportLine>()));
            BuildFooterLine(*line, *footerLines->Line(j), ReportCols);
        }
    } else {
        // Lines above the group are all inserted at First, so they are added from the last to the
        // first. With lines a, b, c the insertions give c, then b c, then a b c.
        for (qsizetype j = count - 1; j >= 0; --j) {
            auto* line = ObjectAs<TKClass_KReportLine>(lines->InsertClassToCollection(First, ClassOf<TKClass_KReportLine>()));
            BuildFooterLine(*line, *footerLines->Line(j), ReportCols);
        }
    }
    return count;
}

// Fills the value lists of the report columns and computes their statistics. The grid itself is
// const here, but the columns change and keep pointers to the grid's cells.
void TKClass_GraphicDrawReport::CollectFooterValues(TKClass_ReportCols& ReportCols, qsizetype First,
                                                    qsizetype Last) const
{
    const TKClass_KReportLines* lines = Lines();
    for (qsizetype n = std::max<qsizetype>(First, 0); n <= Last && n < lines->Count(); ++n) {
        const TKClass_KReportLine* line = lines->Line(n);
        if (!line->IsDataLine())
            continue;
        const TKClass_KReportCells* cells = line->Cells();
        for (qsizetype i = 0; i < cells->Count(); ++i) {
            // The position of the cell is taken as the report column, which holds because footer
            // lines with joined cells are meant to be passed over above.
            TKClass_ReportCol* column = ReportCols.Col(i);
            if (!column || !column->ColParams()->UseInFooter())
                continue;
            TKClass_KReportCell* cell = cells->Cell(i);
            double value = 0;
            // Texts that are not numbers are left out of the statistics altogether and not counted
            // as 0. Cells "12", "n/a" and "7" give two values.
            if (StrToRealChecked(TrimText(cell->CellText()), value)) {
                column->ColumnValues.append(value);
                // Appended together with its value, so both lists share one index. BuildFooterLine
                // uses it to get from an excluded value back to its cell.
                column->ColumnValuesCells.append(cell);
            }
        }
    }
    // Runs after all lines are read, since the statistics need the complete list of a column.
    for (qsizetype i = 0; i < ReportCols.Count(); ++i) {
        TKClass_ReportCol* column = ReportCols.Col(i);
        if (column && column->ColParams()->UseInFooter() && column->SumStatisticResults)
            CalcSummaryStatistics(column->ColumnValues, *column->SumStatisticResults);
    }
}

void TKClass_GraphicDrawReport::BuildFooterLine(TKClass_KReportLine& Line, const TKClass_ReportFooterLine& FooterLine,
                                                const TKClass_ReportCols& ReportCols)
{
    Line.IsFooterLine = true;
    // A text line is a single cell across the grid. It is not marked as a footer cell, so
    // GetCellWide takes the width set below instead of the column widths.
    if (FooterLine.FooterLineType() == trfoolt_text) {
        QString text;
        {
            // The selectors are found through a temporary element below the drawn grid.
            const TKOwned<TKClass_GraphicElementar> element = CreateChild<TKClass_GraphicElementar>(this);
            element->QView_ParseQVSelectors(FooterLine.FooterLineName(), false, text);
        }
        TKClass_KReportCell* cell = Line.Cells()->AddCell();
        cell->SetCellText(text);
        TKClass_GraphicCellDesign* design = cell->CellDesignNeeded();
        design->Font()->AssignClass(FooterLine.Font());
        design->SetCellWide(cellWide(ReportCols.GetSumColWide(0)));
        return;
    }
    const qint32 columns = qint32(ReportCols.Count());
    const qint32 join = FooterLine.CellJoin();
    // The first columns can be joined into one label. With a join of 2 and 5 columns, the label
    // stands for columns 0 and 1 and the loop adds cells for columns 2, 3 and 4. With a join of 0
    // there is no label, and the line's name is not shown.
    if (join > 0) {
        TKClass_KReportCell* label = addFooterCell(Line, FooterLine, ReportCols.GetSumColWideDynamic(join), 0,
                                                   std::min(join, columns));
        // The label never claims more columns than the grid has, even when the join is larger.
        label->SetCellText(FooterLine.FooterLineName());
    }
    for (qint32 b = join; b < columns; ++b) {
        const TKClass_ReportCol* column = ReportCols.Col(b);
        const TKClass_ReportColParams* params = column ? column->ColParams() : nullptr;
        // Added before the test for footer use, so a column without statistics still gets an empty
        // cell in its place.
        TKClass_KReportCell* cell = addFooterCell(Line, FooterLine, params ? params->ColWideDynamic : 0, b, 1);
        if (!params || !params->UseInFooter())
            continue;
        const TSummaryStatisticResults* results = column->SumStatisticResults.get();
        // If the calculation failed, the cell stays empty instead of showing a doubtful number.
        if (results && !results->HasException)
            cell->SetCellText(statisticText(*results, FooterLine));
        // Passes the measurements left out of the confidence interval to CalculateCellConfidence,
        // through the index shared by values and cells. If index 1 was removed, the second number
        // collected is meant, which need not be in the second line. The range test skips an index
        // without a cell.
        if (results && FooterLine.UseConfidenceInterval()) {
            for (const qint32 index : results->RemovedConfidenceValues) {
                if (index >= 0 && index < column->ColumnValuesCells.size())
                    column->CalculateCellConfidence(column->ColumnValuesCells.at(index));
            }
        }
    }
}

void TKClass_GraphicDrawReport::RemoveInsertedDynCaptions()
{
    TKClass_KReportLines* lines = Lines();
    bool removed = false;
    // Goes from the end so that removing a line does not shift the ones still to be visited.
    for (qsizetype n = lines->Count() - 1; n >= 0; --n) {
        if (lines->Line(n)->InsertedDynCaption) {
            lines->AtFree(n);
            removed = true;
        }
    }
    // Renumbered once after the loop, and only when a line was really removed.
    if (removed)
        lines->SetSortIDsByOrder();
}

void TKClass_GraphicDrawReport::AddLines(const TKClass_KReportLines* NewLines)
{
    // Appending the grid's own lines to themselves would raise the count in step with the loop,
    // which would then never end.
    if (!NewLines || NewLines == Lines())
        return;
    for (qsizetype n = 0; n < NewLines->Count(); ++n)
        Lines()->AddClassCopyToCollection(NewLines->Line(n));
}

// ---------------------------------------------------------------------------------------------
// Row numbers and content

void TKClass_GraphicDrawReport::ParseRowCountMacro()
{
    // The numbers replace the macro in the cell text for good: a second run finds no macro and
    // changes nothing. The lines must therefore be in their final order before this is called.
    const TKClass_KReportLines* lines = Lines();
    qint32 number = 0;
    for (qsizetype n = 0; n < lines->Count(); ++n) {
        const TKClass_KReportLine* line = lines->Line(n);
        if (!line->IsDataLine())
            continue;
        // Counts data lines whether or not they hold the macro, and passes over the others. With a
        // footer between two data lines, the second data line is number 2, and "No. $%rownumber$"
        // in it becomes "No. 2".
        ++number;
        const QString numberText = QString::number(number);
        for (qsizetype i = 0; i < line->Cells()->Count(); ++i) {
            TKClass_KReportCell* cell = line->Cells()->Cell(i);
            const QString text = cell->CellText();
            if (text.contains(kRowNumberMacro, Qt::CaseInsensitive))
                cell->SetCellText(ReplaceAllNoCase(text, kRowNumberMacro, numberText));
        }
    }
}

void TKClass_GraphicDrawReport::GetContentSeparated(TStringList& List, QChar Delimiter, bool RemoveLineFeeds) const
{
    const TKClass_KReportLines* lines = Lines();
    for (qsizetype n = 0; n < lines->Count(); ++n) {
        const TKClass_KReportCells* cells = lines->Line(n)->Cells();
        // n cells give n - 1 delimiters, so every field keeps its column; a line of empty cells
        // gives no entry.
        QStringList texts;
        bool anyText = false;
        for (qsizetype i = 0; i < cells->Count(); ++i) {
            // Empty cells are kept in the list: "a", an empty cell and "b" joined with a semicolon
            // give "a;;b".
            texts << cells->Cell(i)->CellText();
            anyText = anyText || !texts.last().isEmpty();
        }
        if (!anyText)
            continue;
        QStringList parts;
        // Split at carriage returns after joining, so a break inside a cell divides the whole
        // line. The cells "x", break, "y" and then "z" give the parts "x" and "y;z".
        for (const QString& part : texts.join(Delimiter).split(QChar(13))) {
            const QString trimmed = TrimText(part);
            if (!trimmed.isEmpty())
                parts << trimmed;
        }
        if (parts.isEmpty())
            continue;
        // With line feeds removed, the parts become one entry, each followed by a space, the last
        // one too: "x y;z ". Otherwise each part is an entry of its own, and one grid line can
        // give several.
        if (RemoveLineFeeds) {
            QString entry;
            for (const QString& part : parts)
                entry += part + u' ';
            List.Add(entry);
        } else {
            for (const QString& part : parts)
                List.Add(part);
        }
    }
}

void TKClass_GraphicDrawReport::GetContentTable(TKClass_Table& ATable) const
{
    const TKClass_KReportLines* lines = Lines();
    // A table without field definitions has 0 fields and so gets records without values.
    const qsizetype fields = ATable.GetFieldDefs() ? ATable.GetFieldDefs()->Count() : 0;
    for (qsizetype n = 0; n < lines->Count(); ++n) {
        const TKClass_KReportCells* cells = lines->Line(n)->Cells();
        // One record per line, including footers and blank lines, so record and line numbers run
        // in step for a table that was empty before.
        TKClass_Record* record = ATable.AppendRecord();
        // Cells go to fields by position, and cells beyond the last field are dropped. A footer
        // label that joins columns fills one field, so the values after it move to the left.
        for (qsizetype i = 0; i < cells->Count() && i < fields; ++i)
            record->SetValue(qint32(i), cells->Cell(i)->CellText());
    }
}
