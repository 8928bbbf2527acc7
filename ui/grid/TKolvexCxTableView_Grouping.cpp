// Grouping of a grid binding: the grouping proxy over the sorted rows, the spanned group rows
// and the group-by box that columns are dragged onto (top level only).
#include "ui/grid/KolvexCxGroupByBox.h"
#include "ui/grid/KolvexCxGroupingProxy.h"
#include "ui/grid/TKolvexCxDataSource.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QHeaderView>

namespace TKolvexCxTableView_Grouping_impl {
namespace {

// Watches the header viewports of the bands and starts a column drag towards the group-by box.
class THeaderDragFilter : public QObject {
public:
    // The binding becomes the parent, so the filter is deleted with it and the handler may capture
    // the binding's this pointer.
    THeaderDragFilter(TKolvexCxTableView* binding, std::function<bool(QObject*, QEvent*)> handler)
        : QObject(binding)
        , FHandler(std::move(handler))
    {
    }

protected:
    // Headers still deliver events while the binding is being destroyed: from then on its type
    // is no longer the binding's, and nothing is done.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        return qobject_cast<TKolvexCxTableView*>(parent()) && FHandler(object, event);
    }

private:
    // Returns true to swallow the event, false to let the header handle it as usual.
    std::function<bool(QObject*, QEvent*)> FHandler;
};

} // namespace
} // namespace TKolvexCxTableView_Grouping_impl

// A view without a grid, or one the grid knows no level for, counts as top level; a level with a
// parent does not.
bool TKolvexCxTableView::Views_IsTopLevel() const
{
    if (!FParentGrid)
        return true;
    const TKolvexCxGridLevel* level = FParentGrid->LevelOf(this);
    return !level || !level->Parent;
}

// Every change of the grouping in this code ends here: the list is checked and stored, the
// grouping proxy is put in or taken out as row model, then spans and group-by box follow. On a
// lower level the checked list stays empty, so a call there removes any grouping.
void TKolvexCxTableView::Views_SetGroupColumns(const QList<int>& columns)
{
    QList<int> valid;
    const int count = FKolvexCxDataSource ? FKolvexCxDataSource->columnCount() : 0;
    if (Views_IsTopLevel()) {
        // Keeps the order given and drops unknown and repeated columns: with 5 columns, {2, 7, 2,
        // 0} becomes {2, 0}.
        for (int column : columns) {
            if (column >= 0 && column < count && !valid.contains(column))
                valid.append(column);
        }
    }
    FViewsGroupColumns = valid;
    if (!valid.isEmpty()) {
        // The proxy is made at the first grouping and kept afterwards, so the connections below
        // are made once. Making them again would toggle a clicked group twice, which shows as no
        // change.
        if (!FViewsGroupingProxy) {
            FViewsGroupingProxy = new TKolvexCxGroupingProxy(this);
            FViewsGroupingProxy->setObjectName(QStringLiteral("GroupingProxy"));
            connect(FViewsGroupingProxy, &QAbstractItemModel::modelReset, this, [this] { Views_UpdateGroupSpans(); });
            for (TKolvexCxBandView* band : {FFixedBand, FMainBand}) {
                connect(band, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
                    // The click connection outlives the grouping. While another row model is
                    // installed the row numbers do not belong to the proxy, hence the first test.
                    if (FRowModel == FViewsGroupingProxy && FViewsGroupingProxy->IsGroupRow(index.row()))
                        FViewsGroupingProxy->ToggleExpanded(index.row());
                });
            }
        }
        // The proxy is installed before it gets its columns, because Views_UpdateGroupSpans sets
        // spans only while the proxy is the row model; a reset raised by SetGroupColumns then
        // finds it in place.
        if (FRowModel != FViewsGroupingProxy)
            InstallRowModel(FViewsGroupingProxy);
        FViewsGroupingProxy->SetGroupColumns(valid);
    } else if (FViewsGroupingProxy && FRowModel == FViewsGroupingProxy) {
        // The proxy is emptied and taken out but not deleted; the next grouping uses it again.
        FViewsGroupingProxy->SetGroupColumns({});
        InstallRowModel(nullptr);
    }
    Views_UpdateGroupSpans();
    Views_UpdateGroupByBox();
}

// Serves both for adding a column and for moving one that is already grouped. The old entry is
// removed first, so the position counts in the shortened list: with {3, 5, 8}, column 3 at
// position 3 is clamped to 2 and gives {5, 8, 3}.
void TKolvexCxTableView::Views_GroupByColumn(int column, int position)
{
    QList<int> columns = FViewsGroupColumns;
    columns.removeAll(column);
    columns.insert(std::clamp(position, 0, int(columns.size())), column);
    Views_SetGroupColumns(columns);
}

void TKolvexCxTableView::Views_UngroupColumn(int column)
{
    QList<int> columns = FViewsGroupColumns;
    // A column that is not grouped leaves the row model and the spans untouched.
    if (columns.removeAll(column) > 0)
        Views_SetGroupColumns(columns);
}

// Spans are kept by row number, and group rows move when groups open, close or change. So the old
// spans are cleared and set anew, also when the grouping has just ended.
void TKolvexCxTableView::Views_UpdateGroupSpans()
{
    for (TKolvexCxBandView* band : {FFixedBand, FMainBand}) {
        band->clearSpans();
        if (FRowModel != FViewsGroupingProxy || !FViewsGroupingProxy || !FViewsGroupingProxy->IsGrouped())
            continue;
        // From the first visible column of the band across all columns.
        const QHeaderView* header = band->horizontalHeader();
        int first = -1;
        // Walks in visual order but keeps the logical index, since setSpan takes model columns. If
        // every section is hidden, first stays -1 and the band gets no spans.
        for (int visual = 0; visual < header->count() && first < 0; ++visual) {
            const int logical = header->logicalIndex(visual);
            if (!header->isSectionHidden(logical))
                first = logical;
        }
        // A span needs at least two columns; a single cell is not a span for Qt.
        if (first < 0 || FViewsGroupingProxy->columnCount() - first < 2)
            continue;
        const int columns = FViewsGroupingProxy->columnCount();
        for (int row = 0; row < FViewsGroupingProxy->rowCount(); ++row) {
            // With 6 columns and first = 2 the group row spans 4 columns, 2 to 5.
            if (FViewsGroupingProxy->IsGroupRow(row))
                band->setSpan(row, first, 1, columns - first);
        }
    }
}

// Keeps the wish even where the box cannot be shown, so that Settings_Get stores the setting and
// not the momentary state.
void TKolvexCxTableView::Views_SetGroupByBoxVisible(bool value)
{
    FViewsGroupByBoxVisible = value;
    Views_UpdateGroupByBox();
}

void TKolvexCxTableView::Views_UpdateGroupByBox()
{
    // All three conditions must hold. Otherwise an existing box is hidden but kept, with its
    // callbacks and its place in the layout.
    const bool shown = FViewsGroupByBoxVisible && Views_IsTopLevel() && FKolvexCxDataSource;
    if (!shown) {
        if (FViewsGroupByBox)
            FViewsGroupByBox->hide();
        return;
    }
    // The header filter is installed together with the box, and so just once; a second filter
    // would handle each mouse event again.
    if (!FViewsGroupByBox) {
        FViewsGroupByBox = new TKolvexCxGroupByBox(this, this);
        FViewsGroupByBox->OnDropColumn = [this](int column, int position) { Views_GroupByColumn(column, position); };
        FViewsGroupByBox->OnRemoveColumn = [this](int column) { Views_UngroupColumn(column); };
        if (auto* box = qobject_cast<QBoxLayout*>(layout()))
            box->insertWidget(0, FViewsGroupByBox);
        Views_InstallHeaderDrag();
    }
    // Captions are read from the model at each update, so the box follows renamed headers when it
    // is refreshed.
    QList<QPair<int, QString>> groups;
    for (int column : FViewsGroupColumns)
        groups.append({column, ViewModel()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()});
    FViewsGroupByBox->SetGroups(groups);
    FViewsGroupByBox->show();
}

void TKolvexCxTableView::Views_InstallHeaderDrag()
{
    auto* filter = new TKolvexCxTableView_Grouping_impl::THeaderDragFilter(
        this, [this](QObject* object, QEvent* event) { return Views_HeaderDragFilter(object, event); });
    // Both bands share one filter. It sits on the viewports because a header receives its mouse
    // events there.
    for (TKolvexCxBandView* band : {FFixedBand, FMainBand})
        band->horizontalHeader()->viewport()->installEventFilter(filter);
}

// A press notes the column, a move past the drag distance starts the drag, and a release forgets
// the column. Everything but the started drag returns false, so sorting and resizing by the header
// go on working.
bool TKolvexCxTableView::Views_HeaderDragFilter(QObject* object, QEvent* event)
{
    auto* viewport = qobject_cast<QWidget*>(object);
    auto* header = viewport ? qobject_cast<QHeaderView*>(viewport->parentWidget()) : nullptr;
    if (!header)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Stays -1 for other buttons and for a press beside the last section; later moves then
        // start nothing.
        FViewsDragColumn = mouse->button() == Qt::LeftButton ? header->logicalIndexAt(mouse->position().toPoint()) : -1;
        FViewsDragStart = mouse->position().toPoint();
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        FViewsDragColumn = -1;
        return false;
    }
    if (event->type() != QEvent::MouseMove || FViewsDragColumn < 0)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Without a visible box there is no target, and the move is left to the header. The distance
    // is the sum of both directions: with a drag distance of 10, a move by 6 and 3 pixels is too
    // short, one by 6 and 4 starts the drag.
    if (!(mouse->buttons() & Qt::LeftButton) || !FViewsGroupByBox || !FViewsGroupByBox->isVisible() ||
        (mouse->position().toPoint() - FViewsDragStart).manhattanLength() < QApplication::startDragDistance())
        return false;
    const int column = FViewsDragColumn;
    // Forgotten before exec, which runs its own event loop and may take the release with it. A
    // column left here could start a second drag at the next move.
    FViewsDragColumn = -1;
    auto* drag = new QDrag(header);
    drag->setMimeData(TKolvexCxGroupByBox::CreateColumnMimeData(this, column));
    drag->exec(Qt::MoveAction);
    return true;
}
