// The export of the grid's focused view to spreadsheet, XML, web-page and text files.

#include "ui/grid/TKolvexCxTableView.h"

#include "core/messages/EKolvexError.h"
#include "ui/grid/KolvexCxExport.h"
#include "ui/grid/TKolvexCxDataSource.h"
#include "ui/grid/TKolvexCxGrid.h"


namespace TKolvexCxTableView_Export_impl {
namespace {

// Raised by ExportView when the file name maps to no known format; its argument is the list of
// supported extensions.
constexpr quint16 msgUnknownExtension = 2786;

// Dates and times are named explicitly so that the writer can tell them apart; the other types go
// out as kcxek_Auto.
TKolvexCxExportValueKind KindOfType(TVAL_VType type)
{
    switch (type) {
    case VPxDate: return kcxek_Date;
    case VPxDateTime: return kcxek_DateTime;
    case VPxTime: return kcxek_Time;
    default: return kcxek_Auto;
    }
}

} // namespace
} // namespace TKolvexCxTableView_Export_impl

void TKolvexCxTableView::AddExportFilters(TStringList& Filters)
{
    KolvexCxAddExportFilters(Filters);
}

// The format comes from the file name alone. An unknown extension raises before the export starts,
// so no writer is called for it.
void TKolvexCxTableView::ExportView(const QString& AFileName, bool AExpand)
{
    using namespace TKolvexCxTableView_Export_impl;
    const std::optional<TKolvexCxExportFormat> format = KolvexCxExportFormatOfFile(AFileName);
    if (!format)
        throw EKolvexError::CreateResFmt(msgUnknownExtension, {KolvexCxExportExtensionList()});
    switch (*format) {
    case kcxef_XLSX: ExportViewToXLSX(AFileName, AExpand); break;
    case kcxef_XLS: ExportViewToXLS(AFileName, AExpand); break;
    case kcxef_XML: ExportViewToXML(AFileName, AExpand); break;
    case kcxef_HTML: ExportViewToHTML(AFileName, AExpand); break;
    case kcxef_Text: ExportViewToText(AFileName, AExpand); break;
    }
}

void TKolvexCxTableView::ExportViewToXLSX(const QString& AFileName, bool AExpand)
{
    ExportFocusedView(kcxef_XLSX, AFileName, AExpand);
}

void TKolvexCxTableView::ExportViewToXLS(const QString& AFileName, bool AExpand)
{
    ExportFocusedView(kcxef_XLS, AFileName, AExpand);
}

void TKolvexCxTableView::ExportViewToXML(const QString& AFileName, bool AExpand)
{
    ExportFocusedView(kcxef_XML, AFileName, AExpand);
}

void TKolvexCxTableView::ExportViewToHTML(const QString& AFileName, bool AExpand)
{
    ExportFocusedView(kcxef_HTML, AFileName, AExpand);
}

void TKolvexCxTableView::ExportViewToText(const QString& AFileName, bool AExpand)
{
    ExportFocusedView(kcxef_Text, AFileName, AExpand);
}

void TKolvexCxTableView::SwitchNumericEditors(bool ForExport)
{
    // The export reads the typed values of the data source, so the number columns keep their
    // editor.
    Q_UNUSED(ForExport);
}

// Common end of the ExportViewTo methods. AFormat is a TKolvexCxExportFormat passed as a plain
// byte and is cast back for the writer, so callers must pass a value of that enum.
void TKolvexCxTableView::ExportFocusedView(quint8 AFormat, const QString& AFileName, bool AExpand)
{
    using namespace TKolvexCxTableView_Export_impl;
    // Group rows and collapsed groups are not written: the records come from below the
    // grouping, so every record is exported.
    Q_UNUSED(AExpand);
    // In a grid with several levels the focused view can be another one than this. Without a
    // parent grid, or without a focused view, this view is exported.
    TKolvexCxTableView* view = FParentGrid ? FParentGrid->FocusedKolvexTableView() : this;
    if (!view)
        view = this;
    TKolvexCxExportSource source;
    // An unbound view adds no columns, and the writer is still called with that source.
    if (view->IsBound()) {
        source.Model = view->SortFilterProxy();
        // Hidden columns are left out. The caption is the display text of the header, so the file
        // carries the names the model currently gives.
        for (const int column : view->VisibleFieldColumns())
            source.Columns.append({column, source.Model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
                                   KindOfType(view->KolvexCxDataSource()->ValidateTypeOfColumn(column))});
    }
    SwitchNumericEditors(true);
    // The two SwitchNumericEditors calls form a pair: the second must run on success and on
    // failure alike, so the handler undoes the switch and passes the same exception on.
    try {
        KolvexCxExportToFormat(TKolvexCxExportFormat(AFormat), source, AFileName);
    } catch (...) {
        SwitchNumericEditors(false);
        throw;
    }
    SwitchNumericEditors(false);
}
