/*
 * Presents a flat source model as group rows followed by their record rows, for any number of
 * nested group columns. BuildRows derives FRows, FGroups and FProxyRowOfSource together from the
 * source, the group columns and the collapsed keys, and the other methods only read them, so they
 * must be rebuilt as a set and inside a model reset. Structural changes of the source, of the
 * grouping or of the expansion lead to a full rebuild; changed data outside the group columns is
 * passed on row by row. Expansion is remembered by group key rather than by row, which lets it
 * outlast a rebuild.
 */
#include "ui/grid/KolvexCxGroupingProxy.h"

#include <QtCore/QHash>
#include <QtGui/QColor>
#include <QtGui/QFont>

#include <algorithm>

namespace KolvexCxGroupingProxy_impl {
namespace {

// Invalid values first, then numbers and dates by value, then texts ignoring case.
bool valueLess(const QVariant& a, const QString& aText, const QVariant& b, const QString& bText)
{
    // A value counts as empty when it is invalid or when its display text is empty, so a valid
    // value shown as nothing sorts with the missing ones.
    const bool aEmpty = !a.isValid() || aText.isEmpty();
    const bool bEmpty = !b.isValid() || bText.isEmpty();
    if (aEmpty != bEmpty)
        return aEmpty;
    // Two empty values are equal. Returning true here would break the strict ordering that the
    // sort requires.
    if (aEmpty)
        return false;
    const QPartialOrdering order = QVariant::compare(a, b);
    if (order == QPartialOrdering::Less)
        return true;
    if (order == QPartialOrdering::Greater || order == QPartialOrdering::Equivalent)
        return false;
    return aText.compare(bText, Qt::CaseInsensitive) < 0;
}

} // namespace
} // namespace KolvexCxGroupingProxy_impl

TKolvexCxGroupingProxy::TKolvexCxGroupingProxy(QObject* parent)
    : QAbstractProxyModel(parent)
{
}

void TKolvexCxGroupingProxy::setSourceModel(QAbstractItemModel* model)
{
    beginResetModel();
    // The connections of the former source have to go first, or its signals would go on rebuilding
    // this model.
    for (const QMetaObject::Connection& connection : FConnections)
        disconnect(connection);
    FConnections.clear();
    QAbstractProxyModel::setSourceModel(model);
    if (model) {
        const auto rebuild = [this] { Rebuild(); };
        FConnections << connect(model, &QAbstractItemModel::modelReset, this, rebuild)
                     << connect(model, &QAbstractItemModel::layoutChanged, this, rebuild)
                     << connect(model, &QAbstractItemModel::rowsInserted, this, rebuild)
                     << connect(model, &QAbstractItemModel::rowsRemoved, this, rebuild)
                     << connect(model, &QAbstractItemModel::rowsMoved, this, rebuild)
                     << connect(model, &QAbstractItemModel::columnsInserted, this, rebuild)
                     << connect(model, &QAbstractItemModel::columnsRemoved, this, rebuild)
                     << connect(model, &QAbstractItemModel::dataChanged, this,
                                &TKolvexCxGroupingProxy::SourceDataChanged)
                     << connect(model, &QAbstractItemModel::headerDataChanged, this,
                                &QAbstractItemModel::headerDataChanged);
    }
    // Calls BuildRows rather than Rebuild because a reset is already open here and resets must not
    // be nested.
    BuildRows();
    endResetModel();
}

void TKolvexCxGroupingProxy::SetGroupColumns(const QList<int>& sourceColumns)
{
    QList<int> columns;
    // Without a source the count is 0 and every column is refused, so the source has to be set
    // before the grouping. With 5 columns, {2, 2, 7, 0} becomes {2, 0}.
    const int count = sourceModel() ? sourceModel()->columnCount() : 0;
    for (int column : sourceColumns) {
        if (column >= 0 && column < count && !columns.contains(column))
            columns.append(column);
    }
    if (columns == FGroupColumns)
        return;
    FGroupColumns = columns;
    Rebuild();
}

void TKolvexCxGroupingProxy::Rebuild()
{
    // The reset invalidates every model index handed out before; code that needs a row afterwards
    // has to look it up again.
    beginResetModel();
    BuildRows();
    endResetModel();
}

void TKolvexCxGroupingProxy::BuildRows()
{
    // Cleared before the source is tested, so that a proxy without a source has no rows.
    FGroups.clear();
    FRows.clear();
    FProxyRowOfSource.clear();
    QAbstractItemModel* source = sourceModel();
    if (!source)
        return;
    // Columns that vanished from the source are no longer grouped.
    const int columnCount = source->columnCount();
    // The removal is lasting: a column that comes back later is not grouped again until
    // SetGroupColumns names it.
    FGroupColumns.erase(std::remove_if(FGroupColumns.begin(), FGroupColumns.end(),
                                       [columnCount](int c) { return c >= columnCount; }),
                        FGroupColumns.end());
    const int rowCount = source->rowCount();
    // -1 stays for the records inside a collapsed group, which have no row of their own.
    FProxyRowOfSource.fill(-1, rowCount);
    QList<int> rows(rowCount);
    for (int i = 0; i < rowCount; ++i)
        rows[i] = i;
    AddGroups(rows, 0, QString());
    // Inverts FRows for the record rows. If the group column of source rows 0 to 2 shows B, A, B,
    // the rows are group A, record 1, group B, record 0, record 2, and the map becomes {3, 1, 4}.
    for (int i = 0; i < FRows.size(); ++i) {
        if (FRows[i].Group < 0)
            FProxyRowOfSource[FRows[i].SourceRow] = i;
    }
}

// Splits the given source rows by the group column of this level, appends a group row for each
// part and calls itself for the next level. Past the last group column the rows are appended as
// records, which also covers a grid without grouping.
void TKolvexCxGroupingProxy::AddGroups(const QList<int>& sourceRows, int level, const QString& parentKey)
{
    if (level >= FGroupColumns.size()) {
        for (int row : sourceRows)
            FRows.append(TRow{-1, row});
        return;
    }
    QAbstractItemModel* source = sourceModel();
    const int column = FGroupColumns[level];
    struct TPart {
        QString Text;
        QVariant Value;
        QList<int> Rows;
    };
    QList<TPart> parts;
    QHash<QString, qsizetype> partOfText;
    for (int row : sourceRows) {
        // Groups form by the exact display text, so different values that look the same share a
        // group. The edit value of the first such row stands for the whole group in the sort.
        const QModelIndex cell = source->index(row, column);
        const QString text = source->data(cell, Qt::DisplayRole).toString();
        auto found = partOfText.constFind(text);
        if (found == partOfText.cend()) {
            found = partOfText.insert(text, parts.size());
            parts.append(TPart{text, source->data(cell, Qt::EditRole), {}});
        }
        parts[found.value()].Rows.append(row);
    }
    // A stable sort keeps parts that compare equal in the order in which the source first shows
    // them.
    std::stable_sort(parts.begin(), parts.end(), [](const TPart& a, const TPart& b) {
        return KolvexCxGroupingProxy_impl::valueLess(a.Value, a.Text, b.Value, b.Text);
    });
    for (const TPart& part : parts) {
        TGroup group;
        group.Level = level;
        group.Column = column;
        group.Text = part.Text;
        // The key holds the whole path from the outermost group, so "Open" under one parent
        // collapses independently of "Open" under another.
        group.Key = parentKey % QChar(0x1f) % QString::number(column) % QChar(0x1e) % part.Text;
        group.SourceRows = part.Rows;
        FGroups.append(group);
        FRows.append(TRow{int(FGroups.size() - 1), -1});
        // A collapsed group keeps its row and its full SourceRows; only the rows below it are left
        // out. The recursion appends to FGroups and may move its elements, so it works with the
        // local group and part.
        if (!FCollapsed.contains(group.Key))
            AddGroups(part.Rows, level + 1, group.Key);
    }
}

void TKolvexCxGroupingProxy::SourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                               const QList<int>& roles)
{
    // A new value in a group column can move a record to another group or create or remove one, so
    // nothing short of a rebuild will do.
    for (int column : FGroupColumns) {
        if (column >= topLeft.column() && column <= bottomRight.column()) {
            Rebuild();
            return;
        }
    }
    // Neighbouring source rows can lie far apart here, so each visible one gets its own signal.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const int proxyRow = row >= 0 && row < FProxyRowOfSource.size() ? FProxyRowOfSource[row] : -1;
        if (proxyRow >= 0)
            Q_EMIT dataChanged(index(proxyRow, topLeft.column()), index(proxyRow, bottomRight.column()), roles);
    }
}

bool TKolvexCxGroupingProxy::IsGroupRow(int row) const
{
    // Also false for a row out of range, which lets the other methods use this as their bounds
    // check before they read FGroups.
    return row >= 0 && row < FRows.size() && FRows[row].Group >= 0;
}

int TKolvexCxGroupingProxy::GroupLevel(int row) const
{
    return IsGroupRow(row) ? FGroups[FRows[row].Group].Level : -1;
}

QList<int> TKolvexCxGroupingProxy::SourceRowsOfRow(int row) const
{
    if (row < 0 || row >= FRows.size())
        return {};
    // Includes the records of nested and collapsed groups, in source order rather than in the
    // order shown.
    if (FRows[row].Group >= 0)
        return FGroups[FRows[row].Group].SourceRows;
    return {FRows[row].SourceRow};
}

QString TKolvexCxGroupingProxy::GroupRowText(int row) const
{
    if (!IsGroupRow(row))
        return QString();
    const TGroup& group = FGroups[FRows[row].Group];
    const QString caption = sourceModel()->headerData(group.Column, Qt::Horizontal, Qt::DisplayRole).toString();
    // For example "Status: Open (3)", where the count covers the records of nested groups too.
    return caption % QStringLiteral(": ") % group.Text % QStringLiteral(" (") % QString::number(group.SourceRows.size()) %
           u')';
}

bool TKolvexCxGroupingProxy::IsExpanded(int row) const
{
    return IsGroupRow(row) && !FCollapsed.contains(FGroups[FRows[row].Group].Key);
}

void TKolvexCxGroupingProxy::SetExpanded(int row, bool expanded)
{
    // IsExpanded is false for record rows as well, so the group test has to stand beside it.
    if (!IsGroupRow(row) || IsExpanded(row) == expanded)
        return;
    const QString key = FGroups[FRows[row].Group].Key;
    if (expanded)
        FCollapsed.remove(key);
    else
        FCollapsed.insert(key);
    // The group keeps its row number, since only rows below it appear or vanish.
    Rebuild();
}

void TKolvexCxGroupingProxy::ToggleExpanded(int row)
{
    SetExpanded(row, !IsExpanded(row));
}

void TKolvexCxGroupingProxy::ExpandAll()
{
    if (FCollapsed.isEmpty())
        return;
    // Also forgets collapsed keys whose groups do not exist at present, for example those of an
    // earlier grouping.
    FCollapsed.clear();
    Rebuild();
}

// Record rows are the top-level rows a table view shows. A group row has, besides, its records as
// children (internal id: the group row + 1), so that code walking the model as a tree finds the
// records of a selected group row; a table view never shows them.
QModelIndex TKolvexCxGroupingProxy::index(int row, int column, const QModelIndex& parent) const
{
    if (column < 0 || column >= columnCount() || row < 0)
        return {};
    if (!parent.isValid())
        return row < FRows.size() ? createIndex(row, column) : QModelIndex();
    if (parent.internalId() != 0 || !IsGroupRow(parent.row()))
        return {};
    if (row >= FGroups[FRows[parent.row()].Group].SourceRows.size())
        return {};
    // Internal id 0 marks a top-level row, hence the + 1: the children of the group in row 2 carry
    // id 3, and parent() turns 3 back into row 2.
    return createIndex(row, column, quintptr(parent.row()) + 1);
}

QModelIndex TKolvexCxGroupingProxy::parent(const QModelIndex& child) const
{
    if (!child.isValid() || child.internalId() == 0)
        return {};
    return createIndex(int(child.internalId() - 1), 0);
}

int TKolvexCxGroupingProxy::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return int(FRows.size());
    // Children have no children, which ends a tree walk after one step. A group reports its
    // records even while collapsed, and a nested group is not among the children of the outer one.
    if (parent.internalId() != 0 || !IsGroupRow(parent.row()))
        return 0;
    return int(FGroups[FRows[parent.row()].Group].SourceRows.size());
}

int TKolvexCxGroupingProxy::columnCount(const QModelIndex&) const
{
    return sourceModel() ? sourceModel()->columnCount() : 0;
}

QModelIndex TKolvexCxGroupingProxy::mapToSource(const QModelIndex& proxyIndex) const
{
    if (!proxyIndex.isValid() || proxyIndex.model() != this || !sourceModel())
        return {};
    // The row of a child index counts within its group's SourceRows, not within FRows.
    if (proxyIndex.internalId() != 0) {
        const int groupRow = int(proxyIndex.internalId() - 1);
        if (!IsGroupRow(groupRow))
            return {};
        const QList<int>& rows = FGroups[FRows[groupRow].Group].SourceRows;
        return proxyIndex.row() < rows.size() ? sourceModel()->index(rows[proxyIndex.row()], proxyIndex.column())
                                              : QModelIndex();
    }
    const int row = proxyIndex.row();
    // A group row stands for no single source row, so it maps to an invalid index.
    if (row < 0 || row >= FRows.size() || FRows[row].Group >= 0)
        return {};
    return sourceModel()->index(FRows[row].SourceRow, proxyIndex.column());
}

QModelIndex TKolvexCxGroupingProxy::mapFromSource(const QModelIndex& sourceIndex) const
{
    if (!sourceIndex.isValid() || sourceIndex.model() != sourceModel())
        return {};
    const int row = sourceIndex.row();
    if (row < 0 || row >= FProxyRowOfSource.size() || FProxyRowOfSource[row] < 0)
        return {};
    // Yields the top-level record row, never the child index under a group; a record in a
    // collapsed group has been turned away above.
    return index(FProxyRowOfSource[row], sourceIndex.column());
}

QVariant TKolvexCxGroupingProxy::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (index.internalId() != 0)
        return QAbstractProxyModel::data(index, role);
    const int row = index.row();
    if (row >= FRows.size())
        return {};
    if (FRows[row].Group < 0) {
        // Answered here because the role belongs to this proxy and the base class would pass it on
        // to the source.
        if (role == GroupRowRole)
            return false;
        return QAbstractProxyModel::data(index, role);
    }
    const TGroup& group = FGroups[FRows[row].Group];
    switch (role) {
    case GroupRowRole:
        return true;
    case GroupLevelRole:
        return group.Level;
    case GroupCountRole:
        return int(group.SourceRows.size());
    case GroupExpandedRole:
        return IsExpanded(row);
    case Qt::DisplayRole:
        // Every cell carries the text: the view spans the row from its first visible column.
        return QString((IsExpanded(row) ? QStringLiteral("\u25be ") : QStringLiteral("\u25b8 ")) % GroupRowText(row));
    case Qt::BackgroundRole:
        return QColor(224, 224, 224);
    case Qt::FontRole: {
        QFont font;
        font.setBold(true);
        return font;
    }
    // Other roles, the edit role among them, are empty on a group row.
    default:
        return {};
    }
}

Qt::ItemFlags TKolvexCxGroupingProxy::flags(const QModelIndex& index) const
{
    // Without the editable flag, views open no editor on a group row.
    if (index.internalId() == 0 && IsGroupRow(index.row()))
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return QAbstractProxyModel::flags(index);
}

QVariant TKolvexCxGroupingProxy::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!sourceModel())
        return {};
    // Asked of the source directly because the base class finds the column by mapping a cell of
    // row 0, which fails when that row is a group.
    if (orientation == Qt::Horizontal)
        return sourceModel()->headerData(section, orientation, role);
    // Numbers the rows as shown, from 1, group rows included.
    return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
}
