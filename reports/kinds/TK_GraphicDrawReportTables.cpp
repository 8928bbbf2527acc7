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
    if (Font && font) {
        font->AssignClass(Font);
        font->SetSpecialHorAlign(HorAlign);
        font->SetSpecialVerAlign(0);
    }
    return cell;
}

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
    if (text.isEmpty() || text.contains(u'x', Qt::CaseInsensitive))
        return text;
    TDateTimeParts parts;
    if (!TryDecodeDateTime(Record.GetValueDate(Field), parts))
        return text;
    return QLocale().toString(QDate(parts.Year, parts.Month, parts.Day), QLocale::ShortFormat);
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
    if (!config)
        return;
    const quint16 w = config->BasicCellWide();
    const quint16 w2 = quint16(2 * w);
    const TKClass_Font* font = config->Font();
    const qint32 decimals = config->Decimals();
    const quint8 stored = ReportYearStat.StartMonth();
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
        for (const qint32 f : switched ? std::initializer_list<qint32>{18, 16} : std::initializer_list<qint32>{16, 18}) {
            addCell(*line, w, numberText(record, f, decimals), 0, font);
            addCell(*line, w2, dateText(record, f + 1), 1, font);
        }
    }
}
