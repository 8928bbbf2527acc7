#pragma once

#include "tables/TK_FieldValidate.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QVector>

#include <memory>
#include <vector>

class TKClass_FieldDef;
class TKClass_Record;
class TKClass_Table;
class TKolvexCxDataSource;

// The roles the grid's models answer besides the display and edit roles.
enum TKolvexCxDataRole : int {
    kcxr_Record = Qt::UserRole + 1,   // the row's TKClass_Record* (as quintptr)
    kcxr_FieldIndex,                  // the column's field index
    kcxr_SortValue,                   // the value the proxy sorts by
};

// One level of the master chain of a detail view.
class TMasterRelation {
public:
    qint32 RecordIndex = -1;
    qint32 ParentRecordIndex = -1;
    QString Key;
    TKolvexCxDataSource* MasterDataSource = nullptr;   // not owned
    TKolvexCxDataSource* DetailDataSource = nullptr;   // not owned
};

// The relations of a chain, from the top level down; owns them.
class TMasterRelations {
public:
    qsizetype Count() const { return FItems.size(); }
    TMasterRelation* Item(qsizetype index) const { return FItems.at(index).get(); }
    TMasterRelation* InsertFirst();
    TMasterRelation* Last() const { return FItems.empty() ? nullptr : FItems.back().get(); }

private:
    std::vector<std::unique_ptr<TMasterRelation>> FItems;
};

// The model over one table: rows are the table's records (or, on a detail level, the records
// of the master record's key), columns the field indexes the view shows. Every value is read
// from the record when asked and every write goes into the record at once; the table is never
// copied.
//
// Qt::DisplayRole gives the display text (Edit_ContentToControl), Qt::EditRole the typed value
// by validation type (int, double, date numbers as double), an invalid QVariant for an empty
// text. Header captions come through headerData (set by the view).
class TKolvexCxDataSource : public QAbstractTableModel {
    Q_OBJECT
public:
    TKolvexCxDataSource(TKClass_Table* Table, qint32 AMasterKeyIndex, qint32 ADetailKeyIndex,
                        QObject* parent = nullptr);
    ~TKolvexCxDataSource() override;

    TKClass_Table* KolvexTable() const { return FKolvexTable; }
    qint32 MasterKeyIndex() const { return FMasterKeyIndex; }
    qint32 DetailKeyIndex() const { return FDetailKeyIndex; }
    // The next value write from the grid is ignored once.
    void SetSkipSetValue(bool value) { FSkipSetValue = value; }
    bool SkipSetValue() const { return FSkipSetValue; }

    // --- Columns: field index per model column (entries without field definition are left
    // out by the view).
    void SetColumns(const QList<qint32>& fieldIndexes);
    const QList<qint32>& Columns() const { return FColumns; }
    qint32 FieldIndexOfColumn(int column) const;
    int ColumnOfFieldIndex(qint32 fieldIndex) const;
    TKClass_FieldDef* FieldDefOfColumn(int column) const;
    TVAL_VType ValidateTypeOfColumn(int column) const;
    void SetHeaderCaption(int column, const QString& caption);

    // --- Master and detail. A top-level source has no master. A detail source follows the
    // master source's focused record (MasterRecordIndex); its key comes from GetMasterKey.
    void SetMasterDataSource(TKolvexCxDataSource* master);
    TKolvexCxDataSource* MasterDataSource() const { return FMasterDataSource; }
    qint32 MasterRecordIndex() const { return FMasterRecordIndex; }
    // A new master record: the detail rows are rebuilt.
    void SetMasterRecordIndex(qint32 index);
    bool IsDetail() const { return FMasterDataSource != nullptr; }
    // The key under which this level's records hang; empty for a top-level source.
    QString GetMasterKey() const;

    // --- Records.
    qsizetype RecordCount() const;
    // The record of a record index (row), nil for -1 or outside.
    TKClass_Record* GetRecordHandle(qsizetype ARecordIndex) const;
    // The record index of a record, -1 when it is not a row of this source.
    qsizetype RecordIndexOf(const TKClass_Record* record) const;
    // Cell value and display text as the view reads them.
    QVariant GetValue(const TKClass_Record* record, qint32 fieldIndex) const;
    QString GetDisplayText(const TKClass_Record* record, qint32 fieldIndex) const;
    // The value write from the grid (skipped once after SkipSetValue).
    void SetValue(TKClass_Record* record, qint32 fieldIndex, const QVariant& value);
    // Appends a record (with the detail key); nil on a detail level without key.
    TKClass_Record* AppendRecord();
    // Inserts before the record; nil without a record or on a detail level without key.
    TKClass_Record* InsertRecord(TKClass_Record* before);
    void DeleteRecord(TKClass_Record* record);
    // Gives a detail record the master key.
    void SetDetailKey(TKClass_Record* record) const;
    // The table changed: counts and values are read again (detail rows rebuilt).
    void DataChanged();
    // One record's values changed.
    void RecordChanged(const TKClass_Record* record);

    // --- QAbstractTableModel.
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The typed value of a stored text for a validation type (invalid for an empty text).
    static QVariant ValueOfText(const TKClass_Record* record, qint32 fieldIndex, TVAL_VType type);

Q_SIGNALS:
    // After DataChanged or a master change: dependent detail sources follow.
    void RowsRebuilt();

private:
    void RebuildDetailRows();

    TKClass_Table* FKolvexTable = nullptr;   // not owned
    bool FSkipSetValue = false;
    qint32 FMasterKeyIndex = -1;
    qint32 FDetailKeyIndex = -1;
    QList<qint32> FColumns;
    QList<TVAL_VType> FColumnTypes;
    QStringList FHeaderCaptions;
    QPointer<TKolvexCxDataSource> FMasterDataSource;
    qint32 FMasterRecordIndex = -1;
    QString FDetailKey;
    QVector<TKClass_Record*> FDetailRows;   // the detail level's records for FDetailKey

    // --- Added by the views, grouping and charts (declarations below this line).
};
