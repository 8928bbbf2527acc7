/*
 * Turns calculated results into grid lines of individually designed cells, each cell getting its
 * own copy of the configured font. The annual table reads its values from a finished result table
 * by fixed field numbers, while the grain tables read them directly from the analysis. Both sieve
 * tables share one routine that differs only in the list it reads. Lines are appended to whatever
 * the grid already holds, so the order of the calls determines the order of the tables.
 */
#include "reports/kinds/TK_GraphicDrawReportTables.h"

#include "core/messages/KolvexMessages.h"
#include "core/util/DateTimeText.h"
#include "core/util/NumberUtils.h"
#include "graphics/primitives/TK_Font.h"
#include "reports/grid/TK_GraphicCellDesign.h"
#include "reports/grid/TK_GraphicDrawReport.h"
#include "reports/grid/TK_KReportCell.h"
#include "reports/grid/TK_KReportCells.h"
#include "reports/grid/TK_KReportHeader.h"
#include "reports/grid/TK_KReportLine.h"
#include "reports/grid/TK_KReportLines.h"
#include "db/commands/KDO_DateTimeTexts.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "projects/TK_KolvexObject.h"
#include "reports/kinds/TK_ReportGrainConfigA.h"
#include "reports/kinds/TK_ReportGrainConfigF.h"
#include "reports/kinds/TK_ReportGrainConfigMain.h"
#include "reports/kinds/TK_ReportYearStat.h"
#include "reports/kinds/TK_ReportYearStatConfig.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <QtCore/QDate>
#include <QtCore/QLocale>

namespace TK_GraphicDrawReportTables_impl {
namespace {

constexpr quint16 kMsgYear = 3496;         // "Year"
constexpr quint16 kMsgSampleDate = 1944;   // "Sample date"

// A cell of the width and alignment (0 left, 1 centre) with a copy of the font.
TKClass_KReportCell* addCell(TKClass_KReportLine& Line, quint16 Wide, const QString& Text, quint8 HorAlign,
                             const TKClass_Font* Font)
{
    TKClass_KReportCell* cell = Line.Cells()->AddDesignCell(Wide, Text, HorAlign, 0);
    TKClass_Font* font = cell->CellDesignNeeded()->Font();
    // The font is copied into the cell, so later changes to the cell do not reach the
    // configuration. The alignment is set after the copy, which would otherwise overwrite it;
    // without a font the cell keeps the one of its design.
    if (Font && font) {
        font->AssignClass(Font);
        font->SetSpecialHorAlign(HorAlign);
        font->SetSpecialVerAlign(0);
    }
    return cell;
}

// Gives an empty text for an empty field, the number with fixed decimals and a point where the
// field can be read as one, and the stored text unchanged where it cannot.
QString numberText(const TKClass_Record& Record, qint32 Field, qint32 Decimals)
{
    if (Record.GetValueEmpty(Field))
        return {};
    bool ok = false;
    const double value = Record.GetValueReal(Field, ok);
    return ok ? FloatToStrFixedDot(value, Decimals) : Record.GetValue(Field);
}

QString dateText(const TKClass_Record& Record, qint32 Field)
{
    const QString text = Record.GetValue(Field);
    // Must come before the date is read: "x" is the mark for an extreme on several dates and is no
    // date itself.
    if (text.isEmpty() || text.contains(u'x', Qt::CaseInsensitive))
        return text;
    TDateTimeParts parts;
    // A value that does not decode as a date is shown as stored rather than lost.
    if (!TryDecodeDateTime(Record.GetValueDate(Field), parts))
        return text;
    return QLocale().toString(QDate(parts.Year, parts.Month, parts.Day), QLocale::ShortFormat);
}

// A header cell: the header font and a copy of the fill.
void addHeaderCell(TKClass_KReportLine& Line, quint16 Wide, const QString& Text, const TKClass_Font* Font,
                   const TKClass_GraphicSign* Fill)
{
    TKClass_KReportCell* cell = addCell(Line, Wide, Text, 1, Font);
    if (Fill) {
        // Copies the fill into the cell's own background, so header cells do not share one sign
        // with the configuration.
        if (TKClass_SignOutLine* background = cell->CellDesignNeeded()->BackGround())
            background->Sign()->AssignClass(Fill);
    }
}

QString general(double Value)
{
    return FloatToStrLocal(Value);
}

QString fixed2(double Value)
{
    return FloatToStrFixedLocal(Value, 2);
}

void switchHeadingsOff(TKClass_GraphicDrawReport& Grid)
{
    if (TKClass_KReportHeader* header = Grid.Header())
        header->SetDrawHeader(false);
}

// Builds the sieve table for both public functions; Pre selects the list of the pre-sieving, while
// type check, header and columns are the same.
void addSieves(TKClass_GraphicDrawReport& Grid, const IKolvexGrainAnalysis& GrainMain,
               const TKClass_ReportGrainConfigF& Config, bool Pre)
{
    switchHeadingsOff(Grid);
    TKClass_KReportLines* lines = Grid.Lines();
    const TTrialType type = GrainMain.AnalysisType();
    if (type == an_Filter || type == an_Combined) {
        const quint16 w = Config.BasicCellWide();
        if (Config.DrawHeader() == 1) {
            TKClass_KReportLine* header = lines->AddLine();
            for (const QString& caption : {Config.Row1(), Config.Row2(), Config.Row3(), Config.Row4(), Config.Row5()})
                addHeaderCell(*header, w, caption, Config.FontHeader(), Config.BackGround());
        }
        // The list is held by value for the whole loop, as the rows refer to its elements and the
        // last row also to the one before it.
        const QList<TKGrainFilter> sieves = Pre ? GrainMain.PreFilterAnalysis() : GrainMain.FilterAnalysis();
        for (qsizetype i = 0; i < sieves.size(); ++i) {
            const TKGrainFilter& sieve = sieves.at(i);
            TKClass_KReportLine* line = lines->AddLine();
            // The last entry is labelled as what passed the sieve before it. Diameters 2, 0.5 and
            // 0 give the rows 2, 0.5 and "< 0.5"; with only one or two entries each shows its own
            // diameter.
            const bool last = i >= 2 && i + 1 == sieves.size();
            addCell(*line, w, last ? QStringLiteral("< ") + general(sieves.at(i - 1).Diameter) : general(sieve.Diameter),
                    1, Config.Font());
            addCell(*line, w, general(sieve.Remainder), 1, Config.Font());
            addCell(*line, w, fixed2(sieve.RemainderPercent), 1, Config.Font());
            addCell(*line, w, fixed2(sieve.PassPercent), 1, Config.Font());
            addCell(*line, w, fixed2(sieve.PassPercentAll), 1, Config.Font());
        }
    }
    // Stands outside the type check, so an analysis of another type adds no rows but still ends
    // the page.
    lines->AddNewPageCommand();
}

} // namespace
} // namespace TK_GraphicDrawReportTables_impl

using namespace TK_GraphicDrawReportTables_impl;

void GenerateFromReportYearStat(TKClass_GraphicDrawReport& Grid, const TKClass_Table& DataTable,
                                const TKClass_ReportYearStat& ReportYearStat)
{
    if (TKClass_KReportHeader* header = Grid.Header())
        header->SetDrawHeader(false);
    const TKClass_ReportYearStatConfig* config = ReportYearStat.Config();
    // Without layout settings there are no widths or captions to draw with; the grid gets no
    // lines, but its headings are already off.
    if (!config)
        return;
    const quint16 w = config->BasicCellWide();
    // The double cells keep the summary lines as wide as the month lines: 1 + 2 + 2 + 2 + 1 + 2 +
    // 1 + 2 = 13 basic widths, against a label and 12 months.
    const quint16 w2 = quint16(2 * w);
    const TKClass_Font* font = config->Font();
    const qint32 decimals = config->Decimals();
    const quint8 stored = ReportYearStat.StartMonth();
    // The same fallback to January as in CalcYearStatisticTable. Both must agree, because field 1
    // holds the first month of the statistical year and the heading above it is worked out here.
    const qint32 startMonth = stored < 1 || stored > 12 ? 1 : stored;
    const bool switched = config->SwitchMinMax();
    const QLocale locale;
    TKClass_KReportLines* lines = Grid.Lines();
    for (qsizetype r = 0; r < DataTable.GetRecordCount(); ++r) {
        const TKClass_Record& record = *DataTable.GetRecord(r);
        // Month heading.
        TKClass_KReportLine* line = lines->AddLine();
        addCell(*line, w, GetResMessage(kMsgYear), 0, font);
        for (qint32 m = 0; m < 12; ++m) {
            qint32 month = m + startMonth;
            // Wraps into the next calendar year: with start month 11 the headings run 11, 12, then
            // 13 - 12 = 1, up to 10.
            if (month > 12)
                month -= 12;
            addCell(*line, w, locale.monthName(month, QLocale::ShortFormat), 0, font);
        }
        // Monthly values.
        line = lines->AddLine();
        addCell(*line, w, record.GetValue(0), 0, font)->SetCellType(rpct_SimpleLeft);
        for (qint32 f = 1; f <= 12; ++f)
            addCell(*line, w, numberText(record, f, decimals), 0, font);
        // Summary heading.
        line = lines->AddLine();
        addCell(*line, w, QString(), 0, font)->SetCellType(rpct_SimpleLeft);
        addCell(*line, w2, config->Half1Caption(), 1, font);
        addCell(*line, w2, config->Half2Caption(), 1, font);
        addCell(*line, w2, GetResMessage(kMsgYear), 1, font);
        // Captions and values are swapped by the same setting. The order array below has to follow
        // it, or the minimum would stand under the caption of the maximum.
        const QString first = switched ? config->MaxCaption() : config->MinCaption();
        const QString second = switched ? config->MinCaption() : config->MaxCaption();
        addCell(*line, w, first, 1, font);
        addCell(*line, w2, GetResMessage(kMsgSampleDate), 1, font);
        addCell(*line, w, second, 1, font);
        addCell(*line, w2, GetResMessage(kMsgSampleDate), 1, font);
        // Summary values.
        line = lines->AddLine();
        addCell(*line, w, QString(), 0, font);
        for (qint32 f = 13; f <= 15; ++f)
            addCell(*line, w2, numberText(record, f, decimals), 1, font);
        // The pair order as an array: an initializer list chosen in a conditional would leave
        // the loop with a dangling backing array.
        const qint32 order[2] = {switched ? 18 : 16, switched ? 16 : 18};
        for (const qint32 f : order) {
            addCell(*line, w, numberText(record, f, decimals), 0, font);
            // The date of an extreme is in the field right after its value, 17 for 16 and 19 for
            // 18.
            addCell(*line, w2, dateText(record, f + 1), 1, font);
        }
    }
}

void AddToGrainFReport(TKClass_GraphicDrawReport& Grid, const IKolvexGrainAnalysis& GrainMain,
                       const TKClass_ReportGrainConfigF& Config)
{
    // The flag selects the main sieving; AddToGrainFPreReport passes true to read the pre-sieving
    // instead.
    addSieves(Grid, GrainMain, Config, false);
}

void AddToGrainFPreReport(TKClass_GraphicDrawReport& Grid, const IKolvexGrainAnalysis& GrainMain,
                          const TKClass_ReportGrainConfigF& Config)
{
    addSieves(Grid, GrainMain, Config, true);
}

void AddToGrainAReport(TKClass_GraphicDrawReport& Grid, const IKolvexGrainAnalysis& GrainMain,
                       const TKClass_ReportGrainConfigA& Config)
{
    switchHeadingsOff(Grid);
    TKClass_KReportLines* lines = Grid.Lines();
    const TTrialType type = GrainMain.AnalysisType();
    // A combined analysis passes this check and the one in addSieves, so it can fill both the
    // sieve and the hydrometer table.
    if (type == an_Areometer || type == an_Combined) {
        const quint16 w = Config.BasicCellWide();
        if (Config.DrawHeader() == 1) {
            TKClass_KReportLine* header = lines->AddLine();
            // The captions are numbered from 1. The cells per reading below are written out one by
            // one, so RowCount and their order have to match for each caption to stand above its
            // value.
            for (int row = 1; row <= TKClass_ReportGrainConfigA::RowCount; ++row)
                addHeaderCell(*header, w, Config.RowCaption(row), Config.FontHeader(), Config.BackGround());
        }
        const TKClass_Font* font = Config.Font();
        for (const TKGrainAreometer& reading : GrainMain.Areometers()) {
            TKClass_KReportLine* line = lines->AddLine();
            // Depends on the temperature of the reading, so it is fetched per line, and is used
            // both for its own column and for the corrected R.
            const double correction = GrainMain.Ct(reading.T);
            addCell(*line, w, KDO_DurationText(GrainMain.StartTime(), reading.Time).trimmed(), 1, font);
            addCell(*line, w, general(reading.R), 1, font);
            // FullKorr is the same for all readings and is added to the uncorrected R. The
            // temperature correction is not part of this column's sum here; it is added to R
            // separately two columns before the end.
            addCell(*line, w, general(reading.R + GrainMain.FullKorr()), 1, font);
            addCell(*line, w, FloatToStrFixedLocal(reading.Diameter, Config.Decimals()), 1, font);
            addCell(*line, w, fixed2(reading.T), 1, font);
            addCell(*line, w, fixed2(correction), 1, font);
            addCell(*line, w, fixed2(reading.R + correction), 1, font);
            addCell(*line, w, fixed2(reading.PassPercentAll), 1, font);
        }
    }
    // Added even when no table was drawn, as in the sieve tables.
    lines->AddNewPageCommand();
}

void AddToGrainMainReport(TKClass_GraphicDrawReport& Grid, const IKolvexGrainAnalysis& GrainMain,
                          const TKClass_ReportGrainConfigMain& Config, const TKClass_KolvexObject& DummyObject)
{
    switchHeadingsOff(Grid);
    // The object translates the text that CalculateReportValues returns, so whatever the analysis
    // inserted passes through that second step as well.
    const QString text = DummyObject.TRANSLATE_GeneralData(GrainMain.CalculateReportValues(Config.Params()),
                                                           to_UseChar13, 0);
    TKClass_KReportLine* line = Grid.Lines()->AddLine();
    // Cell widths are 16 bits. Without the limit a larger Wide would wrap on the cast, 65636
    // becoming 100; with it the cell gets 65535.
    TKClass_KReportCell* cell = addCell(*line, quint16(std::min<quint32>(Config.Wide(), 0xFFFF)), text, 0, Config.Font());
    if (TKClass_Font* font = cell->CellDesignNeeded()->Font())
        font->SetTextAlign(0);
}
