/*
 * Shows one record table in two side-by-side bands, a frozen and a scrolling one, with sorting,
 * filtering, a summary footer and a filter bar. Records pass from the data source through the
 * proxy, and through a row model if one is installed, to both bands, which share one selection
 * model. CreateKolvex builds the widgets, Initialize binds a table and builds the columns, and
 * ReleaseView unbinds it again. Moves of the current cell drive posting, validation, detail levels
 * and the grid's event handlers, except while FInBuildGrid is set. Field indexes, columns, view
 * rows and record indexes are different numbers and need the mapping methods.
 */
#include "ui/grid/TKolvexCxTableView.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_MesValueExtension.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "ui/grid/KolvexCxGridServices.h"
#include "ui/grid/KolvexCxGridTexts.h"
#include "ui/grid/TKolvexCxDataSource.h"
#include "ui/grid/TKolvexCxGrid.h"

#include <QtCore/QAbstractProxyModel>
#include <QtCore/QTimer>
#include <QtGui/QFontMetrics>
#include <QtGui/QHelpEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace TKolvexCxTableView_impl {
namespace {

// Text widths for the default column widths.
class TGridMetrics final : public IKolvexGridMetrics {
public:
    explicit TGridMetrics(const QFont& font, int scrollBarWidth)
        : FMetrics(font)
        , FScrollBarWidth(scrollBarWidth)
    {
    }
    int TextWidth(const QString& text) const override { return FMetrics.horizontalAdvance(text); }
    int VerticalScrollBarWidth() const override { return FScrollBarWidth; }

private:
    QFontMetrics FMetrics;
    int FScrollBarWidth;
};

// The width a header section needs to show the caption whole beside its filter and sort
// buttons, as the field's default width allows for them.
int HeaderFitWidth(const IKolvexGridMetrics& metrics, const QString& caption)
{
    // Adds 15 pixels for each of the two buttons and 7 as a margin: a caption 60 pixels wide needs
    // 60 + 37 = 97. An empty caption asks for nothing, so the field's default width decides alone.
    return caption.isEmpty() ? 0 : metrics.TextWidth(caption) + 15 + 15 + 7;
}

bool IsNumericField(const TKClass_FieldDef* def)
{
    // A missing definition counts as not numeric, which leaves the footer without a format for
    // that field.
    if (!def)
        return false;
    const TKolvexFieldType type = def->FieldTypeType();
    return type == kolvft_Small || type == kolvft_Long || type == kolvft_Double;
}

// "SUM=0.00;SUM=-0.00" applied to a value: the section by sign, its text up to the number
// pattern kept, the pattern's decimals used.
QString ApplySummaryFormat(const QString& format, double value)
{
    // Example: -3.5 with "SUM=0.00;SUM=-0.00" takes the second section. The scan from the right
    // stops at the minus sign, so the prefix is "SUM=-" and the pattern "0.00" with two decimals.
    // The sign is already in the prefix, so 3.5 is printed and the result is "SUM=-3.50".
    const QStringList sections = format.split(u';');
    // A format with one section, such as the "0" of a count, serves both signs, and the number
    // then carries its own minus.
    const bool negative = value < 0 && sections.size() > 1;
    QString section = negative ? sections.at(1) : sections.at(0);
    int patternStart = int(section.size());
    while (patternStart > 0 && (section.at(patternStart - 1) == u'0' || section.at(patternStart - 1) == u'.' ||
                                section.at(patternStart - 1) == u'#'))
        --patternStart;
    const QString prefix = section.left(patternStart);
    const QString pattern = section.mid(patternStart);
    const qsizetype point = pattern.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(pattern.size() - point - 1);
    const double shown = negative ? -value : value;
    return prefix + QString::number(shown, 'f', decimals);
}

}   // namespace
}   // namespace TKolvexCxTableView_impl

// ---- Proxy ----

TKolvexCxSortFilterProxy::TKolvexCxSortFilterProxy(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    // The proxy does not sort or filter again by itself when source data changes, so a row does
    // not jump away while its cell is edited. Whoever changes the filter has to call
    // FilterChanged, and a new order needs a call of sort().
    setDynamicSortFilter(false);
}

void TKolvexCxSortFilterProxy::FilterChanged() { invalidateRowsFilter(); }

// Reads the key of each source row once into arrays before the base class sorts, so that lessThan
// compares plain numbers or strings and does not fetch both cells at each comparison. The arrays
// are indexed by source row and hold for this one call only.
void TKolvexCxSortFilterProxy::sort(int column, Qt::SortOrder order)
{
    const auto* source = static_cast<const TKolvexCxDataSource*>(sourceModel());
    // The keys count as absent until the arrays are complete, so a comparison can't meet
    // half-filled ones.
    FKeyColumn = -1;
    if (source && column >= 0 && column < source->columnCount()) {
        const int rows = source->rowCount();
        const qint32 fieldIndex = source->FieldIndexOfColumn(column);
        const TVAL_VType type = source->ValidateTypeOfColumn(column);
        // Only ranges, real numbers, dates and times are compared as numbers. Dictionary, link,
        // button and every remaining type are compared as text.
        FKeysByText = type == VDictV || type == VLinkV || type == VUserBtn || type == VDictComboV ||
                      !(type == VRangeV || type == VRealV || type == VPxDate || type == VPxDateTime || type == VPxTime);
        FKeyNumbers.assign(size_t(rows), 0.0);
        FKeyValid.assign(size_t(rows), 0);
        FKeyTexts.clear();
        if (FKeysByText)
            FKeyTexts.reserve(rows);
        for (int row = 0; row < rows; ++row) {
            const TKClass_Record* record = source->GetRecordHandle(row);
            if (FKeysByText) {
                // Dictionary, link and button columns sort by the text the user sees, the other
                // text columns by the stored value. A row without a record gets an empty string,
                // so that the list keeps one entry per row.
                FKeyTexts.append(type == VDictV || type == VLinkV || type == VUserBtn || type == VDictComboV
                                     ? source->GetDisplayText(record, fieldIndex)
                                     : (record ? record->GetValue(fieldIndex) : QString()));
                FKeyValid[size_t(row)] = 1;
            } else {
                const QVariant value = TKolvexCxDataSource::ValueOfText(record, fieldIndex, type);
                // A cell without a value gets the number 0.0 here, so the valid flag is what tells
                // it from a real zero.
                FKeyValid[size_t(row)] = value.isValid() ? 1 : 0;
                FKeyNumbers[size_t(row)] = value.toDouble();
            }
        }
        FKeyColumn = column;
    }
    QSortFilterProxyModel::sort(column, order);
    // The keys are dropped at once because a later change of rows or values would make them stale.
    // Later comparisons then read the model.
    FKeyColumn = -1;
    FKeyNumbers.clear();
    FKeyValid.clear();
    FKeyTexts.clear();
}

// Uses the arrays built by sort() when they cover this column and both rows, and otherwise fetches
// the values from the model. Both ways must give the same order: text by locale, numbers by size,
// empty cells first.
bool TKolvexCxSortFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (FKeyColumn == left.column() && size_t(left.row()) < FKeyValid.size() && size_t(right.row()) < FKeyValid.size()) {
        const size_t a = size_t(left.row());
        const size_t b = size_t(right.row());
        if (FKeysByText)
            return QString::localeAwareCompare(FKeyTexts.at(left.row()), FKeyTexts.at(right.row())) < 0;
        // An empty cell is less than a filled one, and two empty cells are equal. Returning true
        // for two empty cells would break the strict ordering that the sort relies on.
        if (!FKeyValid[a] || !FKeyValid[b])
            return !FKeyValid[a] && FKeyValid[b];
        return FKeyNumbers[a] < FKeyNumbers[b];
    }
    const auto* source = static_cast<const TKolvexCxDataSource*>(sourceModel());
    switch (source->ValidateTypeOfColumn(left.column())) {
    case VDictV:
    case VLinkV:
    case VUserBtn:
    case VDictComboV:
        return QString::localeAwareCompare(left.data(Qt::DisplayRole).toString(),
                                           right.data(Qt::DisplayRole).toString()) < 0;
    default:
        break;
    }
    const QVariant a = left.data(kcxr_SortValue);
    const QVariant b = right.data(kcxr_SortValue);
    if (!a.isValid() || !b.isValid())
        return !a.isValid() && b.isValid();   // empty cells first
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return QString::localeAwareCompare(a.toString(), b.toString()) < 0;
    return a.toDouble() < b.toDouble();
}

// A filter that is switched off or has no conditions lets each row through, and so does a row
// without a record. Otherwise the filter asks for the value and the display text of the fields it
// needs through the callback.
bool TKolvexCxSortFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!FFilter.Active() || FFilter.IsEmpty())
        return true;
    const auto* source = static_cast<const TKolvexCxDataSource*>(sourceModel());
    const TKClass_Record* record = source->GetRecordHandle(sourceRow);
    Q_UNUSED(sourceParent);
    if (!record)
        return true;
    return FFilter.Matches(
        [source, record](qint32 fieldIndex, QVariant& value, QString& text) {
            value = source->GetValue(record, fieldIndex);
            text = source->GetDisplayText(record, fieldIndex);
        },
        FToday != 0.0 ? FToday : KolvexCxToday());
}

// ---- Message handler ----

TKolvexCxMessageHandler::TKolvexCxMessageHandler(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("KolvexCxMessageHandler"));
    hide();
}

// Reacts to one combination of message number and arguments and ignores the others. The message
// itself doesn't carry the cell: ErrorRecord and ErrorField must be set before it is sent.
void TKolvexCxMessageHandler::HandleKolvexMessage(quint16 ident, qintptr first, qintptr second)
{
    if (ident != KolvexMK3Message() || first != 75 || second != 2 || !KolvexCxView)
        return;
    KolvexCxView->FocusInvalidCell(ErrorRecord, ErrorField);
}

// ---- Footer ----

TKolvexCxFooter::TKolvexCxFooter(TKolvexCxTableView* binding, QWidget* parent)
    : QWidget(parent)
    , FBinding(binding)
{
    setObjectName(QStringLiteral("Footer"));
}

QSize TKolvexCxFooter::sizeHint() const { return {100, fontMetrics().height() + 6}; }

// The summaries are worked out while painting, so a call of update() is enough to refresh them
// after a change of data or filter.
void TKolvexCxFooter::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    TKolvexCxDataSource* source = FBinding->KolvexCxDataSource();
    if (!source)
        return;
    for (int column = 0; column < source->columnCount(); ++column) {
        const qint32 fieldIndex = source->FieldIndexOfColumn(column);
        const QString text = FBinding->FooterSummaryText(fieldIndex);
        TKolvexCxBandView* band = FBinding->BandOfField(fieldIndex);
        // Skips a column that has no summary, belongs to no band or is hidden in its band.
        if (text.isEmpty() || !band || band->isColumnHidden(column))
            continue;
        const int x = band->mapTo(this, QPoint(band->columnViewportPosition(column), 0)).x() +
                      band->viewport()->mapTo(band, QPoint(0, 0)).x();
        const QRect cell(x, 0, band->columnWidth(column), height());
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(cell.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignRight, text);
    }
}

// ---- Binding ----

TKolvexCxTableView::TKolvexCxTableView(TKolvexCxGrid* ParentGrid, QWidget* parent)
    : QWidget(parent)
    , FParentGrid(ParentGrid)
{
}

// The way to create a view: the constructor stores only the grid, and the bands, proxy, footer and
// filter bar that the other methods use without a check are made here. The view has no table yet,
// so Initialize has to follow before it shows records.
TKolvexCxTableView* TKolvexCxTableView::CreateKolvex(TKolvexCxGrid* ParentGrid, const QString& LevelCaption,
                                                     QWidget* GridLevel)
{
    auto* view = new TKolvexCxTableView(ParentGrid, GridLevel);
    view->FGridLevel = GridLevel;
    view->FLevelCaption = LevelCaption;
    view->setObjectName(QStringLiteral("KolvexCxTableView"));

    view->FProxy = new TKolvexCxSortFilterProxy(view);
    view->FFixedBand = new TKolvexCxBandView(view, true, view);
    view->FFixedBand->setObjectName(QStringLiteral("Fixed"));
    view->FMainBand = new TKolvexCxBandView(view, false, view);
    view->FMainBand->setObjectName(QStringLiteral("Main"));
    view->FFilterBar = new QWidget(view);
    view->FFilterBar->setObjectName(QStringLiteral("FilterBar"));
    view->FFilterBar->setAutoFillBackground(true);
    {
        auto* barLayout = new QHBoxLayout(view->FFilterBar);
        barLayout->setContentsMargins(2, 1, 2, 1);
        view->FFilterActive = new QCheckBox(view->FFilterBar);
        view->FFilterActive->setObjectName(QStringLiteral("FilterActive"));
        view->FFilterText = new QLabel(view->FFilterBar);
        view->FFilterText->setObjectName(QStringLiteral("FilterText"));
        barLayout->addWidget(view->FFilterActive);
        barLayout->addWidget(view->FFilterText, 1);
        connect(view->FFilterActive, &QCheckBox::toggled, view, [view](bool active) {
            // The filter may already have this state, and applying it again would only repeat the
            // filter run and the repaint.
            if (view->FProxy->Filter().Active() == active)
                return;
            view->FProxy->Filter().SetActive(active);
            view->FilterChanged();
        });
    }
    {
        QPalette palette = view->FFilterBar->palette();
        palette.setColor(QPalette::Window, QColor(192, 192, 192));   // silver
        palette.setColor(QPalette::WindowText, Qt::black);
        view->FFilterBar->setPalette(palette);
    }
    view->FFilterBar->hide();
    view->FFooter = new TKolvexCxFooter(view, view);
    view->FFooter->hide();

    auto* bands = new QHBoxLayout;
    bands->setContentsMargins(0, 0, 0, 0);
    bands->setSpacing(0);
    // The frozen band has no stretch and keeps the width that SyncBands gives it. The main band
    // takes the rest, and the footer and filter bar lie below both.
    bands->addWidget(view->FFixedBand);
    bands->addWidget(view->FMainBand, 1);
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bands, 1);
    layout->addWidget(view->FFooter);
    layout->addWidget(view->FFilterBar);

    view->FValidInfo = std::make_unique<TTK_ValidInfo>();
    view->FFieldList = TK_Kolvex::Create<TKClass_IDList>();
    // The handler belongs to the grid if there is one, so it would outlive this view. The back
    // pointer and the destructor take care of that.
    view->FMessageHandler = new TKolvexCxMessageHandler(ParentGrid ? static_cast<QWidget*>(ParentGrid) : view);
    view->FMessageHandler->KolvexCxView = view;
    view->FFixedBand->hide();
    // Comes last because it sets the edit triggers and the empty text, which need both bands.
    view->SetDataEditMode(false);
    return view;
}

TKolvexCxTableView::~TKolvexCxTableView()
{
    // A handler that is a child of the grid would not be deleted with the view and would keep a
    // pointer to it. The pointer is therefore cleared and the handler deleted here, but only if it
    // still serves this view.
    if (FMessageHandler && FMessageHandler->KolvexCxView == this) {
        FMessageHandler->KolvexCxView = nullptr;
        delete FMessageHandler;
    }
    // The bands let go of the model before the data source is deleted. The bands themselves are
    // children of the view and are destroyed after this body, while the data source was created
    // without a parent and needs the explicit delete.
    FMainBand->setModel(nullptr);
    FFixedBand->setModel(nullptr);
    delete FKolvexCxDataSource;
}

QAbstractItemModel* TKolvexCxTableView::ViewModel() const
{
    // The model that both bands show. View rows mean rows of this model, so with a row model
    // installed they differ from the proxy's rows.
    return FRowModel ? static_cast<QAbstractItemModel*>(FRowModel) : FProxy;
}

// Puts a model between the proxy and the bands, or removes it when the argument is null, so that
// the bands show the proxy directly. Initialize calls it again with the present row model once the
// proxy has a new source.
void TKolvexCxTableView::InstallRowModel(QAbstractProxyModel* model)
{
    FRowModel = model;
    if (model)
        model->setSourceModel(FProxy);
    FMainBand->setModel(ViewModel());
    FFixedBand->setModel(ViewModel());
    // With one shared selection model the current cell and the selection are the same in both
    // bands. It has to follow setModel, which gives a band a selection model of its own.
    FFixedBand->setSelectionModel(FMainBand->selectionModel());
    connect(FMainBand->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                // The row change is handled before the column change, so a pending edit of the old
                // record is posted before the cell handlers run. An invalid index is passed on as
                // row -1.
                if (current.row() != previous.row())
                    OnCurrentRowChanged(previous.isValid() ? previous.row() : -1, current.isValid() ? current.row() : -1);
                if (current.column() != previous.column() || current.row() != previous.row())
                    FocusedItemChanged(FieldIndexOfViewColumn(previous.column()),
                                       FieldIndexOfViewColumn(current.column()));
            });
    SyncBands();
}

void TKolvexCxTableView::Initialize(TKClass_Table* Table, TUnitType ADisplayUnitType, bool MustPrepareValidationOptions)
{
    Initialize(Table, -1, -1, ADisplayUnitType, MustPrepareValidationOptions);
}

void TKolvexCxTableView::Initialize(TKClass_Table* Table, qint32 AMasterKeyIndex, qint32 ADetailKeyIndex,
                                    TUnitType ADisplayUnitType, bool MustPrepareValidationOptions)
{
    // A second call first releases the old table, which also saves the settings while the old
    // columns still exist.
    if (FKolvexCxDataSource)
        ReleaseView();
    FKolvexTable = Table;
    FDisplayUnitType = ADisplayUnitType;
    FKolvexCxDataSource = new TKolvexCxDataSource(Table, AMasterKeyIndex, ADetailKeyIndex);
    if (FParentGrid) {
        // A detail view takes over the data source and the focused record of its master, so it
        // shows the matching records from the start. Later moves in the master arrive through
        // FocusedRecordChanged.
        if (TKolvexCxGridLevel* level = FParentGrid->LevelOf(this); level && level->Parent && level->Parent->View) {
            TKolvexCxTableView* masterView = level->Parent->View;
            FKolvexCxDataSource->SetMasterDataSource(masterView->KolvexCxDataSource());
            if (masterView->KolvexCxDataSource()) {
                const QModelIndex current = masterView->TableView()->currentIndex();
                FKolvexCxDataSource->SetMasterRecordIndex(qint32(masterView->KolvexCxDataSource()->RecordIndexOf(
                    current.isValid() ? masterView->RecordOfViewRow(current.row()) : nullptr)));
            }
        }
    }
    // The source has to be in the proxy before the bands get the model, and both before
    // BuildColumns, which hides columns and sets widths by column number.
    FProxy->setSourceModel(FKolvexCxDataSource);
    InstallRowModel(FRowModel);
    FFixedEditCols = 0;
    // Fills FFieldList with the field indexes to show and sets the number of leading ones that are
    // frozen. BuildColumns works from both, so this must come first.
    if (Table)
        Table->EDIT_PrepareGridFields(FFieldList.get(), FFixedEditCols);
    if (MustPrepareValidationOptions && Table && Table->GetFieldDefs()) {
        TKClass_FieldDefs* defs = Table->GetFieldDefs();
        for (qsizetype i = 0; i < defs->Count(); ++i)
            defs->GetFieldDef(i)->PrepareValidationOptions(ADisplayUnitType);
    }
    if (Table) {
        // A binding freed without ReleaseView leaves the hook without effect.
        const QPointer<TKolvexCxTableView> binding(this);
        Table->FOnGetExtendedValidationInfo = [binding](TKClass_Table*, TKClass_Record* record, TTK_ValidInfo& validInfo) {
            // Without a grid or a handler for it the validation info is left as it is.
            if (!binding || !binding->FParentGrid || !binding->FParentGrid->FGGrid_OnDictionaryRestriction)
                return;
            QString className;
            QString groupName;
            // The dictionary class changes only if the handler returns true.
            if (binding->FParentGrid->FGGrid_OnDictionaryRestriction(binding, record, validInfo.FieldIndex, className,
                                                                     groupName))
                validInfo.DictionaryClass = className;
        };
    }
    BuildColumns();
    FGridMask = Table ? TryLoadGridMask(Table->GetDescriptor()) : nullptr;
}

// Turns the field list into columns, shares them out between the bands and gives them captions and
// widths. Needs the data source and the filled field list. Saved settings are restored last, so
// they override these defaults.
void TKolvexCxTableView::BuildColumns()
{
    // Mutes the focus handlers, which would otherwise run on a half-built set of columns.
    FInBuildGrid = true;
    const TKClass_FieldDefs* defs = FKolvexTable ? FKolvexTable->GetFieldDefs() : nullptr;
    QList<qint32> columns;
    int fixedColumns = 0;
    for (qsizetype i = 0; i < FFieldList->Count(); ++i) {
        const qint32 fieldIndex = qint32(FFieldList->GetID(i));
        // Entries without a field definition are dropped, so a column number can be smaller than
        // the position in the list.
        if (!defs || fieldIndex < 0 || fieldIndex >= defs->Count() || !defs->GetFieldDef(fieldIndex))
            continue;
        columns.append(fieldIndex);
        // Counts only the frozen entries that were kept. With three frozen fields, one of them
        // dropped, the first two columns go to the frozen band.
        if (i < FFixedEditCols)
            ++fixedColumns;
    }
    FKolvexCxDataSource->SetColumns(columns);
    for (int column = 0; column < columns.size(); ++column) {
        const bool fixed = column < fixedColumns;
        // Both bands have all columns of the model, and each hides what the other one shows. The
        // same column number is therefore good for both.
        FFixedBand->setColumnHidden(column, !fixed);
        FMainBand->setColumnHidden(column, fixed);
    }
    // The captions have to be set before the widths, as SetDefaultColumnWidths measures them.
    RefreshHeaderCaptions(false, false);
    SetDefaultColumnWidths();
    const int rowHeight = std::max(20, FMainBand->fontMetrics().height() + 6);
    // Both bands need the same row height, or a record would not lie on one line across them.
    FMainBand->verticalHeader()->setDefaultSectionSize(rowHeight);
    FFixedBand->verticalHeader()->setDefaultSectionSize(rowHeight);
    SyncBands();
    UpdateEmptyText();
    FInBuildGrid = false;
    Settings_Restore();
}

// Shows the frozen band only if it has a column to show, and makes it exactly as wide as its
// columns. Call it after a change of column width or visibility.
void TKolvexCxTableView::SyncBands()
{
    const int fixedColumns = [this] {
        int count = 0;
        const int columns = FKolvexCxDataSource ? FKolvexCxDataSource->columnCount() : 0;
        for (int column = 0; column < columns; ++column)
            count += FFixedBand->isColumnHidden(column) ? 0 : 1;
        return count;
    }();
    FFixedBand->setVisible(fixedColumns > 0 && FFixedEditCols > 0);
    if (FFixedBand->isVisibleTo(this)) {
        // Example: a frame of 1 and visible columns of 80 and 120 give 2 + 80 + 120 = 202 pixels.
        int width = FFixedBand->frameWidth() * 2;
        for (int column = 0; column < FFixedBand->model()->columnCount(); ++column)
            width += FFixedBand->isColumnHidden(column) ? 0 : FFixedBand->columnWidth(column);
        FFixedBand->setFixedWidth(width);
    }
}

// Undoes Initialize and leaves an empty view that can be bound again; without a data source it
// does nothing. An unfinished edit is cancelled, not posted.
void TKolvexCxTableView::ReleaseView()
{
    if (!FKolvexCxDataSource)
        return;
    CancelEdit();
    FDataEditMode = false;
    // The settings are saved while the columns are still there to be read.
    Settings_Save();
    FInBuildGrid = true;
    // The table can live on after the view is unbound, so the hook is taken out of it.
    if (FKolvexTable)
        FKolvexTable->FOnGetExtendedValidationInfo = nullptr;
    // The proxy and both bands let go of the model before the data source is deleted, so none of
    // them reads freed rows.
    FProxy->setSourceModel(nullptr);
    FMainBand->setModel(nullptr);
    FFixedBand->setModel(nullptr);
    delete FKolvexCxDataSource;
    FKolvexCxDataSource = nullptr;
    FKolvexTable = nullptr;
    FFieldList->Clear();
    FFixedEditCols = 0;
    FFixedBand->hide();
    FInBuildGrid = false;
    // The flag was cleared above; this call brings the edit triggers and the empty text in line
    // with it.
    SetDataEditMode(false);
}

void TKolvexCxTableView::DataChanged()
{
    if (!FKolvexCxDataSource)
        return;
    // Remembered before the refresh, which can take the current cell away.
    const qint32 field = FocusedFieldIndex();
    FKolvexCxDataSource->DataChanged();
    // The record being edited may be gone after the refresh. The edit state then ends, as there is
    // nothing left to post to.
    if (FEditRecord && FKolvexCxDataSource->RecordIndexOf(FEditRecord) < 0)
        EndEditState();
    UpdateEmptyText();
    // If the refresh lost the current cell, it goes to the first row in the same field. NoUpdate
    // moves only the current cell and leaves the selection alone.
    if (field >= 0 && ViewRowCount() > 0 && !FMainBand->currentIndex().isValid())
        FMainBand->selectionModel()->setCurrentIndex(ViewIndex(0, field), QItemSelectionModel::NoUpdate);
    FFooter->update();
}

// ---- Properties ----

void TKolvexCxTableView::SetDataEditMode(bool value)
{
    // Leaving edit mode ends an open edit state as well. The repaint is needed because the text
    // colour of a cell depends on whether it can be edited.
    FDataEditMode = value;
    if (!value && FEditState != kces_Browse)
        EndEditState();
    ApplyEditTriggers();
    UpdateEmptyText();
    FMainBand->viewport()->update();
    FFixedBand->viewport()->update();
}

void TKolvexCxTableView::ApplyEditTriggers()
{
    const QAbstractItemView::EditTriggers triggers =
        FDataEditMode ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed
                      : QAbstractItemView::NoEditTriggers;
    FMainBand->setEditTriggers(triggers);
    FFixedBand->setEditTriggers(triggers);
}

void TKolvexCxTableView::UpdateEmptyText()
{
    QString text = KolvexCxGridText(kcgt_NoDataToDisplay);
    // The hint about the insert key is added only when records may be edited and added, so it has
    // to be worked out again whenever either flag changes.
    if (FDataEditMode && FAllowRecordOperations) {
        QString insertHint = MessageText(5162);
        if (insertHint.isEmpty())
            insertHint = QStringLiteral("Use the key INS to add a new record.");
        text += QStringLiteral("\r\n") + insertHint;
    }
    SetEmptyGridText(text);
}

void TKolvexCxTableView::SetEmptyGridText(const QString& text)
{
    FEmptyGridText = text;
    FMainBand->viewport()->update();
}

void TKolvexCxTableView::SetAllowRecordOperations(bool value)
{
    FAllowRecordOperations = value;
    UpdateEmptyText();
}

void TKolvexCxTableView::SetHeaderShortNames(bool value)
{
    Views_SetHeaderShortNames(value);
}

void TKolvexCxTableView::SetHeaderUnits(bool value)
{
    Views_SetHeaderUnits(value);
}

bool TKolvexCxTableView::MultiSelect() const
{
    return FMainBand->selectionMode() == QAbstractItemView::ExtendedSelection;
}

void TKolvexCxTableView::SetMultiSelect(bool value)
{
    const auto mode = value ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection;
    FMainBand->setSelectionMode(mode);
    FFixedBand->setSelectionMode(mode);
}

// ---- Focus ----

TKolvexCxBandView* TKolvexCxTableView::FocusedBand() const
{
    // The main band is the answer whenever the frozen one lacks the focus, even if neither has it.
    return FFixedBand->hasFocus() ? FFixedBand : FMainBand;
}

qint32 TKolvexCxTableView::FocusedKolvexRecordIndex() const
{
    // In a grid this answers for the grid's focused view, which may be another one than the view
    // called. The setter and the other focus methods that ask the grid choose the view in the same
    // way.
    TKolvexCxTableView* view = FParentGrid ? FParentGrid->FocusedKolvexTableView() : const_cast<TKolvexCxTableView*>(this);
    if (!view || !view->FKolvexCxDataSource)
        return -1;
    const QModelIndex current = view->FMainBand->currentIndex();
    if (!current.isValid())
        return -1;
    // The result counts in the data source, not on the screen: sorting or filtering changes the
    // row of a record but not this index.
    return qint32(view->FKolvexCxDataSource->RecordIndexOf(view->RecordOfViewRow(current.row())));
}

void TKolvexCxTableView::SetFocusedKolvexRecordIndex(qint32 index)
{
    TKolvexCxTableView* view = FParentGrid ? FParentGrid->FocusedKolvexTableView() : this;
    // Setting the index that is focused already returns early, so it neither scrolls nor changes
    // the selection.
    if (!view || !view->FKolvexCxDataSource || index == view->FocusedKolvexRecordIndex())
        return;
    const int viewRow = view->ViewRowOfRecord(view->FKolvexCxDataSource->GetRecordHandle(index));
    // A record that the filter hides has no row, and the focus then stays where it is.
    if (viewRow < 0)
        return;
    view->FMainBand->clearSelection();
    view->GotoRecordRow(viewRow);
}

TKClass_Record* TKolvexCxTableView::FocusedKolvexRecord() const
{
    TKolvexCxTableView* view = FParentGrid ? FParentGrid->FocusedKolvexTableView() : const_cast<TKolvexCxTableView*>(this);
    if (!view || !view->FKolvexCxDataSource)
        return nullptr;
    const QModelIndex current = view->FMainBand->currentIndex();
    return current.isValid() ? view->RecordOfViewRow(current.row()) : nullptr;
}

qint32 TKolvexCxTableView::FocusedFieldIndex() const
{
    TKolvexCxTableView* view = FParentGrid ? FParentGrid->FocusedKolvexTableView() : const_cast<TKolvexCxTableView*>(this);
    if (!view || !view->FKolvexCxDataSource)
        return -1;
    const QModelIndex current = view->FMainBand->currentIndex();
    return current.isValid() ? view->FieldIndexOfViewColumn(current.column()) : -1;
}

void TKolvexCxTableView::SetFocusedFieldIndex(qint32 fieldIndex)
{
    if (fieldIndex == -1)
        return;
    TKolvexCxTableView* view = FParentGrid ? FParentGrid->FocusedKolvexTableView() : this;
    if (!view || !view->FKolvexCxDataSource)
        return;
    const int column = view->ViewColumnOfField(fieldIndex);
    if (column < 0)
        return;
    const QModelIndex current = view->FMainBand->currentIndex();
    // Without a current cell the first row is taken, and in an empty view there is nothing to
    // focus.
    const int row = current.isValid() ? current.row() : (view->ViewRowCount() > 0 ? 0 : -1);
    if (row < 0)
        return;
    // Moving the cell by code must not run the validation and the events of a user's move. The old
    // value is saved and put back, not just cleared, so that a call made while the handler is
    // already detached leaves it detached.
    const bool detached = view->FDetachFocusedItemHandler;
    view->FDetachFocusedItemHandler = true;
    const QModelIndex target = view->ViewModel()->index(row, column);
    view->FMainBand->selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
    if (TKolvexCxBandView* band = view->BandOfField(fieldIndex)) {
        band->scrollTo(target);
        // The band is given the keyboard focus only while the view is visible.
        if (view->isVisible())
            band->setFocus();
    }
    view->FDetachFocusedItemHandler = detached;
}

TKClass_FieldDef* TKolvexCxTableView::FocusedField() const
{
    const qint32 fieldIndex = FocusedFieldIndex();
    TKolvexCxTableView* view = FParentGrid ? FParentGrid->FocusedKolvexTableView() : const_cast<TKolvexCxTableView*>(this);
    if (fieldIndex < 0 || !view || !view->FKolvexTable || !view->FKolvexTable->GetFieldDefs())
        return nullptr;
    return view->FKolvexTable->GetFieldDefs()->GetFieldDef(fieldIndex);
}

QString TKolvexCxTableView::MasterRecordKey() const
{
    TKolvexCxTableView* view = FParentGrid ? FParentGrid->FocusedKolvexTableView() : const_cast<TKolvexCxTableView*>(this);
    return view && view->FKolvexCxDataSource ? view->FKolvexCxDataSource->GetMasterKey() : QString();
}

// ---- Rows and columns ----

TKClass_Record* TKolvexCxTableView::RecordOfViewRow(int viewRow) const
{
    // Takes a row of the bands back through the row model, if there is one, and the proxy to a row
    // of the data source. A row that maps to no source row, such as a group row, gives null, so
    // callers have to check.
    if (!FKolvexCxDataSource || viewRow < 0)
        return nullptr;
    QModelIndex index = ViewModel()->index(viewRow, 0);
    if (FRowModel)
        index = FRowModel->mapToSource(index);
    if (!index.isValid())
        return nullptr;
    index = FProxy->mapToSource(index);
    return index.isValid() ? FKolvexCxDataSource->GetRecordHandle(index.row()) : nullptr;
}

int TKolvexCxTableView::ViewRowOfRecord(const TKClass_Record* record) const
{
    if (!FKolvexCxDataSource || !record)
        return -1;
    // The reverse of RecordOfViewRow: source row, then proxy, then row model. A record that is not
    // in the source or is filtered out gives -1.
    const qsizetype sourceRow = FKolvexCxDataSource->RecordIndexOf(record);
    if (sourceRow < 0)
        return -1;
    QModelIndex index = FProxy->mapFromSource(FKolvexCxDataSource->index(int(sourceRow), 0));
    if (FRowModel)
        index = FRowModel->mapFromSource(index);
    return index.isValid() ? index.row() : -1;
}

int TKolvexCxTableView::ViewRowCount() const { return FKolvexCxDataSource ? ViewModel()->rowCount() : 0; }

int TKolvexCxTableView::ViewColumnOfField(qint32 fieldIndex) const
{
    return FKolvexCxDataSource ? FKolvexCxDataSource->ColumnOfFieldIndex(fieldIndex) : -1;
}

qint32 TKolvexCxTableView::FieldIndexOfViewColumn(int column) const
{
    return FKolvexCxDataSource ? FKolvexCxDataSource->FieldIndexOfColumn(column) : -1;
}

QList<int> TKolvexCxTableView::VisibleFieldColumns() const
{
    // Lists column numbers, not field indexes, in the order seen on screen: the frozen band first,
    // then the main band, each from left to right. Moved columns come at their new place because
    // the loop runs over visual positions.
    QList<int> columns;
    if (!IsBound())
        return columns;
    for (const QTableView* band : {static_cast<const QTableView*>(FFixedBand), static_cast<const QTableView*>(FMainBand)}) {
        if (!band || band->isHidden())
            continue;
        const QHeaderView* header = band->horizontalHeader();
        for (int visual = 0; visual < header->count(); ++visual) {
            const int column = header->logicalIndex(visual);
            if (!band->isColumnHidden(column) && FieldIndexOfViewColumn(column) >= 0 && !columns.contains(column))
                columns.append(column);
        }
    }
    return columns;
}

QModelIndex TKolvexCxTableView::ViewIndex(int viewRow, qint32 fieldIndex) const
{
    const int column = ViewColumnOfField(fieldIndex);
    if (column < 0 || viewRow < 0)
        return {};
    return ViewModel()->index(viewRow, column);
}

// A column that is hidden in the frozen band counts as one of the main band, so a column hidden in
// both also gives the main band. Null is returned only for a field that has no column.
TKolvexCxBandView* TKolvexCxTableView::BandOfField(qint32 fieldIndex) const
{
    const int column = ViewColumnOfField(fieldIndex);
    if (column < 0)
        return nullptr;
    return FFixedBand->isColumnHidden(column) ? FMainBand : FFixedBand;
}

QRect TKolvexCxTableView::FocusedCellGlobalRect() const
{
    TKolvexCxTableView* view = FParentGrid ? FParentGrid->FocusedKolvexTableView() : const_cast<TKolvexCxTableView*>(this);
    if (!view)
        return {};
    const QModelIndex current = view->FMainBand->currentIndex();
    if (!current.isValid())
        return {};
    TKolvexCxBandView* band = view->BandOfField(view->FieldIndexOfViewColumn(current.column()));
    if (!band)
        return {};
    const QRect rect = band->visualRect(current);
    // A cell that is scrolled out of sight or hidden gives an empty rectangle, so a caller does
    // not place something beside a cell nobody sees.
    if (rect.isEmpty() || !band->viewport()->rect().intersects(rect))
        return {};
    return QRect(band->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

// Makes the row current, selects it alone and scrolls to it. The current column is kept, and
// without one the first column shown in either band is used. A row outside the view is ignored.
void TKolvexCxTableView::GotoRecordRow(int viewRow)
{
    if (viewRow < 0 || viewRow >= ViewRowCount())
        return;
    QModelIndex current = FMainBand->currentIndex();
    int column = current.isValid() ? current.column() : -1;
    if (column < 0) {
        for (int c = 0; c < ViewModel()->columnCount(); ++c) {
            if (!FFixedBand->isColumnHidden(c) || !FMainBand->isColumnHidden(c)) {
                column = c;
                break;
            }
        }
    }
    if (column < 0)
        return;
    const QModelIndex target = ViewModel()->index(viewRow, column);
    FMainBand->selectionModel()->setCurrentIndex(
        target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (TKolvexCxBandView* band = BandOfField(FieldIndexOfViewColumn(column)))
        band->scrollTo(target);
}

void TKolvexCxTableView::SelectAllRows()
{
    if (ViewRowCount() == 0)
        return;
    const QModelIndex current = FMainBand->currentIndex();
    QItemSelection all(ViewModel()->index(0, 0),
                       ViewModel()->index(ViewRowCount() - 1, ViewModel()->columnCount() - 1));
    FMainBand->selectionModel()->select(all, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (current.isValid())
        FMainBand->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
}

// ---- Column operations ----

qint32 TKolvexCxTableView::FindColumnByFieldName(const QString& FieldName) const
{
    // Returns the field index and not the column, in spite of the name; ViewColumnOfField turns it
    // into a column. An unknown name gives -1, which the mapping methods answer with -1 or null in
    // turn.
    if (!FKolvexCxDataSource)
        return -1;
    for (int column = 0; column < FKolvexCxDataSource->columnCount(); ++column) {
        const TKClass_FieldDef* def = FKolvexCxDataSource->FieldDefOfColumn(column);
        if (def && def->IsField(FieldName))
            return FKolvexCxDataSource->FieldIndexOfColumn(column);
    }
    return -1;
}

void TKolvexCxTableView::GetGridFieldNames(TStringList& List) const
{
    if (!FKolvexCxDataSource)
        return;
    for (int column = 0; column < FKolvexCxDataSource->columnCount(); ++column) {
        if (const TKClass_FieldDef* def = FKolvexCxDataSource->FieldDefOfColumn(column))
            List.Add(def->Field_Name());
    }
}

void TKolvexCxTableView::SetColumnVisible(const QString& FieldName, bool Visible)
{
    const qint32 fieldIndex = FindColumnByFieldName(FieldName);
    TKolvexCxBandView* band = BandOfField(fieldIndex);
    if (!band)
        return;
    band->setColumnHidden(ViewColumnOfField(fieldIndex), !Visible);
    // The frozen band's width depends on which of its columns are shown, so it is worked out
    // again.
    SyncBands();
}

bool TKolvexCxTableView::IsColumnVisible(const QString& FieldName) const
{
    const qint32 fieldIndex = FindColumnByFieldName(FieldName);
    TKolvexCxBandView* band = BandOfField(fieldIndex);
    return band && !band->isColumnHidden(ViewColumnOfField(fieldIndex));
}

void TKolvexCxTableView::SetColumnSorting(const QString& FieldName, Qt::SortOrder Order)
{
    const int column = ViewColumnOfField(FindColumnByFieldName(FieldName));
    if (column < 0)
        return;
    FProxy->sort(column, Order);
    FMainBand->horizontalHeader()->setSortIndicator(column, Order);
    SortingChanged();
}

void TKolvexCxTableView::SetFilter(const QString& FieldName, TKolvexCxFilterOperator OperatorKind,
                                   const QString& DisplayValue, const QVariant& OperatorValue)
{
    const qint32 fieldIndex = FindColumnByFieldName(FieldName);
    if (fieldIndex < 0)
        return;
    TKolvexCxFilterCondition condition;
    condition.Operator = OperatorKind;
    condition.DisplayText = DisplayValue;
    condition.Value = OperatorValue;
    // Replaces the whole filter, so conditions on other columns are lost as well. An unknown field
    // name returns before this point and leaves the old filter in place.
    FProxy->Filter().Clear();
    FProxy->Filter().AddCondition(fieldIndex, condition);
    FProxy->Filter().SetActive(true);
    FilterChanged();
}

void TKolvexCxTableView::ClearFilter()
{
    FProxy->Filter().Clear();
    FProxy->Filter().SetActive(false);
    FilterChanged();
}

bool TKolvexCxTableView::State_HasActiveFilter() const
{
    const TKolvexCxTableView* view = FParentGrid ? FParentGrid->FocusedKolvexTableView() : this;
    // A filter that still has conditions but is switched off in the filter bar does not count as
    // active.
    return view && view->FProxy->Filter().Active() && !view->FProxy->Filter().IsEmpty();
}

void TKolvexCxTableView::AssignColumnWidth(const TKolvexCxTableView* SourceKolvexView)
{
    if (!SourceKolvexView || !FKolvexCxDataSource)
        return;
    for (int column = 0; column < FKolvexCxDataSource->columnCount(); ++column) {
        const TKClass_FieldDef* def = FKolvexCxDataSource->FieldDefOfColumn(column);
        if (!def)
            continue;
        // Columns are matched by field name, since the two views may have the same fields at
        // different column numbers. A field that the source view lacks keeps its width.
        const qint32 sourceField = SourceKolvexView->FindColumnByFieldName(def->Field_Name());
        TKolvexCxBandView* sourceBand = SourceKolvexView->BandOfField(sourceField);
        if (!sourceBand)
            continue;
        const int width = sourceBand->columnWidth(SourceKolvexView->ViewColumnOfField(sourceField));
        FMainBand->setColumnWidth(column, width);
        FFixedBand->setColumnWidth(column, width);
    }
    SyncBands();
}

TKClass_Record* TKolvexCxTableView::GetPreviousKolvexRecord(const TKClass_Record* KolvexRecord) const
{
    if (!FKolvexCxDataSource)
        return nullptr;
    const qsizetype index = FKolvexCxDataSource->RecordIndexOf(KolvexRecord);
    // Previous means the order of the data source, not the sorted order on screen. The first
    // record and an unknown one both give null.
    return index > 0 ? FKolvexCxDataSource->GetRecordHandle(index - 1) : nullptr;
}

qsizetype TKolvexCxTableView::GetSelectedRecords(QList<TKClass_Record*>& Selected) const
{
    const TKolvexCxTableView* view = FParentGrid ? FParentGrid->FocusedKolvexTableView() : this;
    if (!view || !view->FKolvexCxDataSource)
        return 0;
    QList<int> rows;
    for (const QModelIndex& index : view->FMainBand->selectionModel()->selectedRows())
        rows.append(index.row());
    // The selection model gives rows in no fixed order; sorting returns the records from top to
    // bottom.
    std::sort(rows.begin(), rows.end());
    // A record can be selected by itself and through its group row, and the set keeps it from
    // being added twice.
    QSet<TKClass_Record*> seen;
    const qsizetype before = Selected.size();
    for (const int row : rows) {
        QModelIndex index = view->ViewModel()->index(row, 0);
        TKClass_Record* record = view->RecordOfViewRow(row);
        if (record) {
            if (!seen.contains(record) && !Selected.contains(record)) {
                seen.insert(record);
                Selected.append(record);
            }
            continue;
        }
        // A group row: every record below it.
        for (int child = 0; child < view->ViewModel()->rowCount(index); ++child) {
            QModelIndex childIndex = view->ViewModel()->index(child, 0, index);
            if (view->FRowModel)
                childIndex = view->FRowModel->mapToSource(childIndex);
            childIndex = childIndex.isValid() ? view->FProxy->mapToSource(childIndex) : QModelIndex();
            TKClass_Record* childRecord =
                childIndex.isValid() ? view->FKolvexCxDataSource->GetRecordHandle(childIndex.row()) : nullptr;
            if (childRecord && !seen.contains(childRecord)) {
                seen.insert(childRecord);
                Selected.append(childRecord);
            }
        }
    }
    // The list may already hold entries from the caller, so only the newly added ones are counted.
    return Selected.size() - before;
}

qsizetype TKolvexCxTableView::SetSelectedRecordsFlag()
{
    if (!FKolvexTable)
        return 0;
    // All flags are cleared first, or records from an earlier selection would stay marked.
    for (qsizetype i = 0; i < FKolvexTable->GetRecordCount(); ++i)
        FKolvexTable->GetRecord(i)->RecordSelected = false;
    QList<TKClass_Record*> selected;
    GetSelectedRecords(selected);
    for (TKClass_Record* record : selected)
        record->RecordSelected = true;
    return selected.size();
}

qsizetype TKolvexCxTableView::GetFilteredRecords(QList<TKClass_Record*>& Filtered) const
{
    // Records are appended to what the list already holds, and the return value counts only the
    // new ones. Rows without a record are passed over.
    const qsizetype before = Filtered.size();
    for (int row = 0; row < ViewRowCount(); ++row) {
        if (TKClass_Record* record = RecordOfViewRow(row))
            Filtered.append(record);
    }
    return Filtered.size() - before;
}

void TKolvexCxTableView::RefreshHeaderNames() { RefreshHeaderCaptions(HeaderShortNames(), HeaderUnits()); }

void TKolvexCxTableView::RefreshHeaderCaptions(bool ShortNames, bool ShowUnits)
{
    if (!FKolvexCxDataSource || !FKolvexTable)
        return;
    // A table of this type gets its long names with the units built in by the call below, which
    // must run before Field_Long is read. For other tables the unit is added here: a long name
    // "Length" with the unit "m" becomes "Length [m]".
    const bool measurement = FKolvexTable->GetTableType() == 17;
    if (measurement && FKolvexTable->GetFieldDefs())
        FKolvexTable->GetFieldDefs()->MESCx_PrepareGridLongNames(ShowUnits, FDisplayUnitType, mprt_Unknown);
    for (int column = 0; column < FKolvexCxDataSource->columnCount(); ++column) {
        const TKClass_FieldDef* def = FKolvexCxDataSource->FieldDefOfColumn(column);
        QString caption;
        if (def) {
            caption = ShortNames ? def->Field_Name() : def->Field_Long();
            if (ShowUnits && !measurement && !def->Field_Unit().isEmpty())
                caption += QStringLiteral(" [") + def->Field_Unit() + u']';
        }
        // A column without a field definition gets an empty caption, which clears an older one.
        FKolvexCxDataSource->SetHeaderCaption(column, caption);
    }
    RebuildRowChart();
}

void TKolvexCxTableView::SetDefaultColumnWidths()
{
    if (!FKolvexCxDataSource)
        return;
    const QFont font = FParentGrid ? FParentGrid->HeaderStyle().Font : FMainBand->font();
    const TKolvexCxTableView_impl::TGridMetrics metrics(font, FMainBand->verticalScrollBar()->sizeHint().width());
    const int clientWidth = FParentGrid ? FParentGrid->width() : width();
    for (int column = 0; column < FKolvexCxDataSource->columnCount(); ++column) {
        const TKClass_FieldDef* def = FKolvexCxDataSource->FieldDefOfColumn(column);
        if (!def)
            continue;
        // The field's width within the grid's client width, but never narrower than the header
        // as it is shown (with its unit, in a frozen band as well): a grid laid out later, or
        // narrower than its captions, keeps them whole.
        const QString caption = FKolvexCxDataSource->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        const int width = std::max(def->GetDefaultGridColWidth(metrics, clientWidth, 15, 15, 17),
                                   TKolvexCxTableView_impl::HeaderFitWidth(metrics, caption));
        // Both bands get the same width, although each column is shown in one of them only,
        // because AssignColumnWidth and SyncBands read it from whichever band has the column.
        FMainBand->setColumnWidth(column, width);
        FFixedBand->setColumnWidth(column, width);
    }
}

void TKolvexCxTableView::RestrictDateFilterValues(qint32 fieldIndex, QList<TKolvexCxDateFilterItem>& items) const
{
    // Only date columns are cut down. For a field without a column the type is whatever the data
    // source reports, and the list stays untouched unless that is a date type.
    const TVAL_VType type = FKolvexCxDataSource ? FKolvexCxDataSource->ValidateTypeOfColumn(ViewColumnOfField(fieldIndex)) : VNoV;
    if (type != VPxDate && type != VPxDateTime)
        return;
    static const TKolvexCxDateFilterItem removed[] = {foTomorrow,   foLast14Days,   foLastTwoWeeks, foLast30Days,
                                                      foNext7Days,  foNextWeek,     foNext14Days,   foNextTwoWeeks,
                                                      foNext30Days, foNextMonth,    foNextYear};
    for (const TKolvexCxDateFilterItem item : removed)
        items.removeAll(item);
}

QList<TKolvexCxDateFilterItem> TKolvexCxTableView::DateFilterItems(qint32 fieldIndex) const
{
    const TVAL_VType type = FKolvexCxDataSource ? FKolvexCxDataSource->ValidateTypeOfColumn(ViewColumnOfField(fieldIndex)) : VNoV;
    // A column of another type has no date entries, and the filter pop-up then leaves out that
    // section and its separator.
    if (type != VPxDate && type != VPxDateTime)
        return {};
    QList<TKolvexCxDateFilterItem> items = KolvexCxAllDateFilterItems();
    RestrictDateFilterValues(fieldIndex, items);
    return items;
}

QStringList TKolvexCxTableView::DistinctDisplayTexts(qint32 fieldIndex) const
{
    QStringList texts;
    if (!FKolvexCxDataSource)
        return texts;
    QSet<QString> seen;
    // Runs over the records of the data source and not over the view's rows, so values that the
    // present filter hides are offered too. Reads the display text of each record, so the cost
    // grows with the number of records.
    for (qsizetype row = 0; row < FKolvexCxDataSource->RecordCount(); ++row) {
        const QString text = FKolvexCxDataSource->GetDisplayText(FKolvexCxDataSource->GetRecordHandle(row), fieldIndex);
        if (!seen.contains(text)) {
            seen.insert(text);
            texts.append(text);
        }
    }
    texts.sort(Qt::CaseInsensitive);
    return texts;
}

// ---- Footer summaries ----

void TKolvexCxTableView::AddFooterSummary(qint32 fieldIndex, TKolvexCxSummaryKind kind)
{
    // The format is left empty here and filled in by the next call, which works out the formats of
    // all summaries again. A second summary for the same field is added beside the first one.
    FFooterSummaries.append(TFooterSummary{fieldIndex, kind, QString()});
    UpdateFooterFormats();
    FFooter->show();
}

void TKolvexCxTableView::ClearFooterSummaries()
{
    FFooterSummaries.clear();
    FFooter->hide();
}

QString TKolvexCxTableView::FooterSummaryFormat(qint32 fieldIndex, TKolvexCxSummaryKind kind) const
{
    const TKClass_FieldDefs* defs = FKolvexTable ? FKolvexTable->GetFieldDefs() : nullptr;
    const TKClass_FieldDef* def = defs && fieldIndex >= 0 && fieldIndex < defs->Count() ? defs->GetFieldDef(fieldIndex) : nullptr;
    // No format for a field that isn't numeric, not even for a count. FooterSummaryText then
    // prints the bare number.
    if (!TKolvexCxTableView_impl::IsNumericField(def))
        return {};
    if (kind == kcsk_Count)
        return QStringLiteral("0");
    QString pattern;
    if (def->FieldTypeType() == kolvft_Double) {
        const auto* options = dynamic_cast<const TKClass_FieldValidate*>(def->ValidateOptions());
        // The validation options decide the number of decimals if the field has them, otherwise
        // the field's own setting does.
        const int decimals = options ? options->ValidateFloatMaxDec() : def->Field_Dec();
        pattern = QStringLiteral("0.") + QString(decimals, u'0');
        // Without decimals the pattern would end in a bare point, "0.", so it becomes "0".
        if (decimals == 0)
            pattern = QStringLiteral("0");
    } else if (kind == kcsk_Average) {
        // The average of whole numbers is seldom whole, so it gets two decimals where sum, minimum
        // and maximum get none.
        pattern = QStringLiteral("0.00");
    } else {
        pattern = QStringLiteral("0");
    }
    QString prefix;
    switch (kind) {
    case kcsk_Sum: prefix = QStringLiteral("SUM="); break;
    case kcsk_Min: prefix = QStringLiteral("MIN="); break;
    case kcsk_Max: prefix = QStringLiteral("MAX="); break;
    case kcsk_Average: prefix = QStringLiteral("AVG="); break;
    case kcsk_Count: break;
    }
    // One section for values from zero up and one for negative values, as ApplySummaryFormat
    // expects. A maximum with three decimals gives "MAX=0.000;MAX=-0.000".
    return prefix + pattern + u';' + prefix + u'-' + pattern;
}

void TKolvexCxTableView::UpdateFooterFormats()
{
    // Needed after a change in the field definitions or their validation options, since each
    // summary keeps its format as a string.
    for (TFooterSummary& summary : FFooterSummaries)
        summary.Format = FooterSummaryFormat(summary.FieldIndex, summary.Kind);
    FFooter->update();
}

QString TKolvexCxTableView::FooterSummaryText(qint32 fieldIndex) const
{
    // Works out each summary of the field afresh over the rows of the view, so filtered records
    // don't count. Several summaries for one field are joined by a space, and a field without any
    // gives an empty text.
    QStringList texts;
    for (const TFooterSummary& summary : FFooterSummaries) {
        if (summary.FieldIndex != fieldIndex)
            continue;
        double sum = 0;
        // The limits start at the far ends of the range, so the first value replaces both. They
        // are never shown: with no values the minimum, maximum and average become 0.
        double minimum = std::numeric_limits<double>::max();
        double maximum = std::numeric_limits<double>::lowest();
        qsizetype count = 0;
        for (int row = 0; row < ViewRowCount(); ++row) {
            const TKClass_Record* record = RecordOfViewRow(row);
            if (!record || record->GetValueEmpty(fieldIndex))
                continue;   // null values are ignored
            const double value = record->GetValueReal(fieldIndex);
            sum += value;
            minimum = std::min(minimum, value);
            maximum = std::max(maximum, value);
            ++count;
        }
        double value = 0;
        switch (summary.Kind) {
        case kcsk_Sum: value = sum; break;
        case kcsk_Min: value = count ? minimum : 0; break;
        case kcsk_Max: value = count ? maximum : 0; break;
        // Divides by the number of filled cells, not of rows: 4, 6 and an empty cell give 5. The
        // check for zero avoids a division by zero.
        case kcsk_Average: value = count ? sum / double(count) : 0; break;
        case kcsk_Count: value = double(count); break;
        }
        texts.append(summary.Format.isEmpty() ? QString::number(value)
                                              : TKolvexCxTableView_impl::ApplySummaryFormat(summary.Format, value));
    }
    return texts.join(u' ');
}

// ---- Drawing and hints ----

TKolvexCxTableView::TCellDrawInfo TKolvexCxTableView::CellDrawInfo(TKClass_Record* record, qint32 fieldIndex,
                                                                   int viewRow, bool fixedBand, bool selected) const
{
    // Collects all that is needed to paint a cell. The defaults are set first and the grid's event
    // handlers run afterwards, so a handler sees them and can replace them.
    TCellDrawInfo info;
    const bool odd = viewRow % 2 == 1;
    if (selected)
        info.Background = 0xEDDCD8;   // (216, 220, 237)
    else if (fixedBand)
        info.Background = odd ? 0xDBF5FF : 0xF0FBFF;   // (255, 245, 219), (255, 251, 240)
    else
        info.Background = odd ? 0xF4F4F4 : 0xFFFFFF;
    // Outside edit mode no cell counts as editable, so all of them start with the colour of
    // disabled text.
    const bool editable = FDataEditMode && State_CanEditCell(record, fieldIndex);
    info.TextColor = editable ? 0x000000 : KolvexCxWindowsColor(QApplication::palette().color(QPalette::Disabled, QPalette::Text));
    const TKClass_FieldDefs* defs = FKolvexTable ? FKolvexTable->GetFieldDefs() : nullptr;
    const TKClass_FieldDef* def = defs && fieldIndex >= 0 && fieldIndex < defs->Count() ? defs->GetFieldDef(fieldIndex) : nullptr;
    if (FParentGrid && FParentGrid->FGGrid_OnCellDrawOptions) {
        FParentGrid->FGGrid_OnCellDrawOptions(const_cast<TKolvexCxTableView*>(this), record, def, fieldIndex, odd,
                                              info.Background, info.TextColor, info.FontName, info.FontStyle);
    }
    if (FParentGrid && FParentGrid->FGGrid_OnCellFrameColor)
        info.Frame = FParentGrid->FGGrid_OnCellFrameColor(const_cast<TKolvexCxTableView*>(this), record, def,
                                                          fieldIndex, info.FrameColor);
    if (FParentGrid && FParentGrid->FGGrid_OnCellXColor)
        info.Cross = FParentGrid->FGGrid_OnCellXColor(const_cast<TKolvexCxTableView*>(this), record, def, fieldIndex,
                                                      info.CrossColor);
    if (record && (FHandleExtMesValComments || FHandleExtMesValText)) {
        if (const TMEMClass_MesValueExtension* extension = record->GetValueExtRead(fieldIndex)) {
            // The marker appears if an enabled kind of extension text is not empty. GetCellHint
            // shows that text when the mouse is over the corner.
            info.CommentMarker = (FHandleExtMesValComments && !extension->MesComment().isEmpty()) ||
                                 (FHandleExtMesValText && !extension->GetExtMesValText().isEmpty());
        }
    }
    return info;
}

QString TKolvexCxTableView::GetCellHint(TKClass_Record* record, qint32 fieldIndex, const QRect& cellRect,
                                        const QPoint& mouse, QRect* hintRect) const
{
    if (!record || fieldIndex < 0)
        return {};
    // Only the upper right corner of 8 by 8 pixels counts. For a cell with left 100 and width 50,
    // right() is 149, so the mouse must be at 143 or further right, and less than 8 pixels below
    // the top.
    if ((FHandleExtMesValComments || FHandleExtMesValText) && cellRect.right() + 1 - mouse.x() < 8 &&
        mouse.y() - cellRect.top() < 8) {
        QString hint;
        if (const TMEMClass_MesValueExtension* extension = record->GetValueExtRead(fieldIndex))
            hint = FHandleExtMesValComments ? extension->MesComment() : extension->GetExtMesValText();
        if (!hint.isEmpty()) {
            if (hintRect)
                *hintRect = QRect(cellRect.left() + cellRect.width() + 10, cellRect.top() + 10, 75, cellRect.height());
            return hint;
        }
    }
    if (FParentGrid && FParentGrid->FGGrid_OnCellHint) {
        QString hint;
        FParentGrid->FGGrid_OnCellHint(const_cast<TKolvexCxTableView*>(this), record, fieldIndex, hint);
        if (!hint.isEmpty()) {
            if (hintRect)
                *hintRect = QRect(cellRect.left() + cellRect.width() - 3, cellRect.top(), 200, cellRect.height());
            return hint;
        }
    }
    // The last choice is the full text of a memo cell, shown over the cell itself, as a long text
    // seldom fits in it. Other types get no hint.
    if (FKolvexCxDataSource &&
        FKolvexCxDataSource->ValidateTypeOfColumn(ViewColumnOfField(fieldIndex)) == VMemoV) {
        if (hintRect)
            *hintRect = cellRect;
        return FKolvexCxDataSource->GetDisplayText(record, fieldIndex);
    }
    return {};
}

bool TKolvexCxTableView::eventFilter(QObject* object, QEvent* event)
{
    return QWidget::eventFilter(object, event);
}

// ---- Focus handlers ----

void TKolvexCxTableView::OnCurrentRowChanged(int previousViewRow, int currentViewRow)
{
    if (FInBuildGrid)
        return;
    // Moving to another record posts the pending edit before anybody is told of the new row.
    // Staying on the same record, for instance when its row number changes through sorting, keeps
    // the edit open.
    if (FEditState != kces_Browse && FEditRecord && RecordOfViewRow(currentViewRow) != FEditRecord)
        PostEdit();
    FocusedRecordChanged(previousViewRow, currentViewRow);
}

void TKolvexCxTableView::FocusedRecordChanged(int previousViewRow, int currentViewRow)
{
    Q_UNUSED(previousViewRow);
    if (FInBuildGrid)
        return;
    // Detail levels follow the master's focused record.
    if (FParentGrid) {
        if (TKolvexCxGridLevel* level = FParentGrid->LevelOf(this)) {
            // Without a data source the index is -1. The details are updated before the skip test
            // below, so they follow even a row change that is otherwise ignored.
            const qint32 recordIndex =
                FKolvexCxDataSource ? qint32(FKolvexCxDataSource->RecordIndexOf(RecordOfViewRow(currentViewRow))) : -1;
            for (TKolvexCxGridLevel* child : level->Children) {
                if (child->View && child->View->KolvexCxDataSource()) {
                    child->View->KolvexCxDataSource()->SetMasterRecordIndex(recordIndex);
                    child->View->UpdateEmptyText();
                }
            }
        }
    }
    // Works once: the flag is cleared by the row change that it suppresses. That change refreshes
    // no combo items, calls no event handler and sends no signal.
    if (FSkipSenselessRowChangeAfterAppend) {
        FSkipSenselessRowChangeAfterAppend = false;
        return;
    }
    TKClass_Record* record = RecordOfViewRow(currentViewRow);
    if (record) {
        if (FKolvexCxDataSource) {
            // The entries of a dictionary combo can depend on the record, so they are refreshed
            // for every column before the handler hears of the new record.
            for (const qint32 fieldIndex : FKolvexCxDataSource->Columns())
                RefreshDictionaryComboItems(record, fieldIndex);
        }
        if (FParentGrid && FParentGrid->FGGrid_OnFocusedRecordChanged)
            FParentGrid->FGGrid_OnFocusedRecordChanged(this, record, FieldIndexOfViewColumn(FMainBand->currentIndex().column()));
        UpdateColumnChart();
    }
    FFooter->update();
    // Also sent when no record is focused, while the grid's handler is called only with a record.
    Q_EMIT FocusedRecordIndexChanged();
}

void TKolvexCxTableView::FocusedItemChanged(qint32 previousField, qint32 currentField)
{
    // FDetachFocusedItemHandler covers moves made by code, such as SetFocusedFieldIndex and the
    // step back below.
    if (FInBuildGrid || FDetachFocusedItemHandler)
        return;
    // Also works once: the first cell change after the flag is set is passed over without
    // validation.
    if (FSkipFocusedItemChangedOnNewRecord) {
        FSkipFocusedItemChangedOnNewRecord = false;
        return;
    }
    TKClass_Record* record = RecordOfViewRow(FMainBand->currentIndex().row());
    if (!record)
        return;
    // Only a real change of field in edit mode is validated; a move up or down within one column
    // is not.
    if (previousField >= 0 && previousField != currentField && FDataEditMode) {
        if (!ValidateStaticField(record, previousField)) {
            const bool detached = FDetachFocusedItemHandler;
            // Going back to the rejected field changes the current cell again and comes back into
            // this method. The flag stops that second call, which would otherwise validate the
            // field being left and could go round in a loop.
            FDetachFocusedItemHandler = true;
            FMainBand->selectionModel()->setCurrentIndex(ViewIndex(FMainBand->currentIndex().row(), previousField),
                                                         QItemSelectionModel::NoUpdate);
            FDetachFocusedItemHandler = detached;
            FocusInvalidCell(record, previousField);
            return;
        }
    }
    if (currentField >= 0 && FParentGrid && FParentGrid->FGGrid_OnFocusedItemChanged)
        FParentGrid->FGGrid_OnFocusedItemChanged(this, record, currentField);
    UpdateColumnChart();
}

void TKolvexCxTableView::ColumnPositionChanged() { RebuildRowChart(); }

void TKolvexCxTableView::SortingChanged() { UpdateColumnChart(); }

void TKolvexCxTableView::FilterChanged()
{
    // The rows are filtered first, so that the footer and the chart below work on the new set of
    // rows. Each change to the filter has to end in this method.
    FProxy->FilterChanged();
    const TKolvexCxFilter& filter = FProxy->Filter();
    {
        QStringList parts;
        for (const TKolvexCxColumnFilter& column : filter.Columns()) {
            const TKClass_FieldDefs* defs = FKolvexTable ? FKolvexTable->GetFieldDefs() : nullptr;
            const QString name = defs && column.FieldIndex >= 0 && column.FieldIndex < defs->Count()
                                     ? defs->GetFieldDef(column.FieldIndex)->Field_Long()
                                     : QString();
            // Each condition is shown as the field's long name and its display text, for example
            // "Length = 5", with AND between them. A field index out of range gives an empty name.
            for (const TKolvexCxFilterCondition& condition : column.Conditions)
                parts.append(name + u' ' + condition.DisplayText);
        }
        FFilterText->setText(parts.join(QStringLiteral(" AND ")));
        // Setting the check box would send toggled, whose handler changes the filter and calls
        // this method. The blocker keeps the update one-way.
        const QSignalBlocker blocker(FFilterActive);
        FFilterActive->setChecked(filter.Active());
        // The bar depends on whether there are conditions, not on whether they are active. A
        // filter that was switched off stays visible, so the user can switch it on again.
        FFilterBar->setVisible(!filter.IsEmpty());
    }
    UpdateEmptyText();
    FFooter->update();
    UpdateColumnChart();
}

// ---- Header filter pop-up ----

QMenu* TKolvexCxTableView::CreateFilterPopup(qint32 fieldIndex, QWidget* parent)
{
    // The caller gets a new menu each time, owned by the given parent. For a field without a
    // column it is returned empty, never as null.
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("FilterPopup"));
    if (!FKolvexCxDataSource || ViewColumnOfField(fieldIndex) < 0)
        return menu;
    auto apply = [this, fieldIndex](const QList<TKolvexCxFilterCondition>& conditions) {
        // Replaces the conditions of this column and leaves those of other columns in place. An
        // empty list removes them, and the filter then stays active only if another column still
        // has conditions.
        FProxy->Filter().SetColumnConditions(fieldIndex, conditions);
        FProxy->Filter().SetActive(!FProxy->Filter().IsEmpty());
        FilterChanged();
        Views_AddMRUFilter(FProxy->Filter());
    };
    // The actions run after this method has returned, so they hold copies of apply and of their
    // item or text and no references to locals.
    menu->addAction(KolvexCxGridText(kcgt_FilterBoxAllCaption), this, [apply] { apply({}); });
    const QList<TKolvexCxDateFilterItem> items = DateFilterItems(fieldIndex);
    for (const TKolvexCxDateFilterItem item : items) {
        menu->addAction(KolvexCxDateFilterItemName(item), this, [apply, item] {
            TKolvexCxFilterCondition condition;
            condition.Operator = kcfo_DateItem;
            condition.DateItem = item;
            condition.DisplayText = KolvexCxDateFilterItemName(item);
            apply({condition});
        });
    }
    if (!items.isEmpty())
        menu->addSeparator();
    for (const QString& text : DistinctDisplayTexts(fieldIndex)) {
        // An entry without a caption could not be read, so empty values have none.
        if (text.isEmpty())
            continue;
        menu->addAction(text, this, [apply, text] {
            TKolvexCxFilterCondition condition;
            // Choosing one value makes a list with that single display text, so it selects every
            // record that shows the same text.
            condition.Operator = kcfo_InList;
            condition.Values = {text};
            condition.DisplayText = QStringLiteral("= ") + text;
            apply({condition});
        });
    }
    Views_AddRecentFiltersToMenu(menu);
    return menu;
}

void TKolvexCxTableView::ShowFilterPopup(qint32 fieldIndex, const QPoint& globalPos)
{
    // exec() returns only after the menu is closed, so the menu can be freed at the end of this
    // method instead of gathering as a child of the view.
    std::unique_ptr<QMenu> menu(CreateFilterPopup(fieldIndex, this));
    menu->exec(globalPos);
}
