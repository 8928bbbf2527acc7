#pragma once

#include <QtCore/QAbstractProxyModel>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QVariant>

// Groups the rows of a flat table model by one or more of its columns: in front of the rows of
// every group it inserts a group row that carries the group's value and its number of records
// and spans the whole width (the view spans it). Groups are ordered by their value (numbers as
// numbers, texts ignoring case), the rows within a group keep the order of the source, which is
// already sorted. A collapsed group shows only its group row; groups stay collapsed across
// rebuilds while their value path exists. Without group columns the proxy shows the source
// rows unchanged.
class TKolvexCxGroupingProxy : public QAbstractProxyModel {
    Q_OBJECT
public:
    // Data of group rows: whether a row is one (bool), its level (int, 0 outermost), the number
    // of records in the group (int), and its expanded state (bool).
    static constexpr int GroupRowRole = Qt::UserRole + 0x4b00;
    static constexpr int GroupLevelRole = GroupRowRole + 1;
    static constexpr int GroupCountRole = GroupRowRole + 2;
    static constexpr int GroupExpandedRole = GroupRowRole + 3;

    explicit TKolvexCxGroupingProxy(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* model) override;

    // The source columns to group by, outermost first (duplicates and columns outside the
    // source are dropped).
    void SetGroupColumns(const QList<int>& sourceColumns);
    const QList<int>& GroupColumns() const { return FGroupColumns; }
    bool IsGrouped() const { return !FGroupColumns.isEmpty(); }

    bool IsGroupRow(int row) const;
    int GroupLevel(int row) const;
    // The source rows of every record in the group of a group row (nested groups included, in
    // display order); the one source row of a record row; none outside.
    QList<int> SourceRowsOfRow(int row) const;
    // The caption of a group row: "<column caption>: <value> (<count>)".
    QString GroupRowText(int row) const;
    bool IsExpanded(int row) const;
    void SetExpanded(int row, bool expanded);
    void ToggleExpanded(int row);
    void ExpandAll();
    // Rebuilds the rows from the source.
    void Rebuild();

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct TGroup {
        int Level = 0;
        int Column = -1;
        QString Text;
        QString Key;           // the value path, for the collapsed set
        QList<int> SourceRows;
    };
    struct TRow {
        int Group = -1;        // index into FGroups for a group row
        int SourceRow = -1;    // for a record row
    };

    void BuildRows();
    void AddGroups(const QList<int>& sourceRows, int level, const QString& parentKey);
    void SourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);

    QList<int> FGroupColumns;
    QList<TGroup> FGroups;
    QList<TRow> FRows;
    QList<int> FProxyRowOfSource;   // -1: hidden in a collapsed group
    QSet<QString> FCollapsed;
    QList<QMetaObject::Connection> FConnections;
};
