/*
 * Presents the records of one table to Qt views as rows and columns, and links such models into
 * master and detail chains. Reads go from data() through GetRecordHandle to the record, with the
 * column's cached validation type choosing the conversion; writes go from setData through SetValue
 * into the record and return to the views as dataChanged. Changes to the set of rows go through
 * DataChanged, which filters the detail rows anew and emits RowsRebuilt, so that a linked detail
 * model does the same in turn. SetColumns has to run before captions are set, because it sizes the
 * lists that the column lookups use.
 */
#include "ui/grid/TKolvexCxDataSource.h"

#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"

TMasterRelation* TMasterRelations::InsertFirst()
{
    // The vector holds pointers, so the returned relation keeps its address when later insertions
    // shift the items.
    FItems.insert(FItems.begin(), std::make_unique<TMasterRelation>());
    return FItems.front().get();
}

TKolvexCxDataSource::TKolvexCxDataSource(TKClass_Table* Table, qint32 AMasterKeyIndex, qint32 ADetailKeyIndex,
                                         QObject* parent)
    : QAbstractTableModel(parent)
    , FKolvexTable(Table)
    , FMasterKeyIndex(AMasterKeyIndex)
    , FDetailKeyIndex(ADetailKeyIndex)
{
}

TKolvexCxDataSource::~TKolvexCxDataSource() = default;

// FColumns, FColumnTypes and FHeaderCaptions stay parallel, one entry per model column. Captions
// are reset to empty here and have to be set again after a call.
void TKolvexCxDataSource::SetColumns(const QList<qint32>& fieldIndexes)
{
    beginResetModel();
    FColumns = fieldIndexes;
    FColumnTypes.clear();
    FHeaderCaptions = QStringList(FColumns.size(), QString());
    const TKClass_FieldDefs* defs = FKolvexTable ? FKolvexTable->GetFieldDefs() : nullptr;
    for (const qint32 fieldIndex : FColumns) {
        // One type is appended per column even when the definition or its validate options are
        // absent; leaving one out would shift the types of the columns after it. VNoV makes the
        // value be handled as plain text.
        TVAL_VType type = VNoV;
        if (const TKClass_FieldDef* def = defs ? defs->GetFieldDef(fieldIndex) : nullptr) {
            if (const auto* options = dynamic_cast<const TKClass_FieldValidate*>(def->ValidateOptions()))
                type = options->ValidateType();
        }
        FColumnTypes.append(type);
    }
    endResetModel();
}

qint32 TKolvexCxDataSource::FieldIndexOfColumn(int column) const
{
    return column >= 0 && column < FColumns.size() ? FColumns.at(column) : -1;
}

// Gives -1 for a field that is not shown, and the first column if a field is listed twice.
int TKolvexCxDataSource::ColumnOfFieldIndex(qint32 fieldIndex) const { return int(FColumns.indexOf(fieldIndex)); }

TKClass_FieldDef* TKolvexCxDataSource::FieldDefOfColumn(int column) const
{
    const qint32 fieldIndex = FieldIndexOfColumn(column);
    const TKClass_FieldDefs* defs = FKolvexTable ? FKolvexTable->GetFieldDefs() : nullptr;
    if (!defs || fieldIndex < 0 || fieldIndex >= defs->Count())
        return nullptr;
    return defs->GetFieldDef(fieldIndex);
}

// Column -1, the answer for a field that is not shown, also ends in VNoV, so such a field is read
// and written as text.
TVAL_VType TKolvexCxDataSource::ValidateTypeOfColumn(int column) const
{
    return column >= 0 && column < FColumnTypes.size() ? FColumnTypes.at(column) : VNoV;
}

void TKolvexCxDataSource::SetHeaderCaption(int column, const QString& caption)
{
    if (column < 0 || column >= FHeaderCaptions.size() || FHeaderCaptions.at(column) == caption)
        return;
    FHeaderCaptions[column] = caption;
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

// ---- Master and detail ----

void TKolvexCxDataSource::SetMasterDataSource(TKolvexCxDataSource* master)
{
    // Without the disconnect, the former master's RowsRebuilt would go on resetting this model.
    if (FMasterDataSource)
        disconnect(FMasterDataSource, nullptr, this, nullptr);
    FMasterDataSource = master;
    if (master)
        connect(master, &TKolvexCxDataSource::RowsRebuilt, this, [this] { DataChanged(); });
    DataChanged();
}

void TKolvexCxDataSource::SetMasterRecordIndex(qint32 index)
{
    // The same index is skipped only while there are rows; an empty level is filtered again, since
    // matching records may have come in the meantime.
    if (index == FMasterRecordIndex && !FDetailRows.isEmpty())
        return;
    FMasterRecordIndex = index;
    DataChanged();
}

// Works in two passes: it climbs from this source to the top level, collecting one relation per
// step, then comes down resolving the keys, since a nested record is looked up with the key of the
// level above. With three levels, relation 0 finds the top record and takes from it the key for
// the middle level; relation 1 finds the middle record under that key and takes the key for this
// source.
QString TKolvexCxDataSource::GetMasterKey() const
{
    if (!FMasterDataSource)
        return {};
    TMasterRelations relations;
    const TKolvexCxDataSource* current = this;
    while (current->FMasterDataSource && current->FMasterRecordIndex != -1) {
        TKolvexCxDataSource* master = current->FMasterDataSource;
        // Inserting at the front turns the climb into top-down order, so item i - 1 is the level
        // above item i.
        TMasterRelation* relation = relations.InsertFirst();
        relation->RecordIndex = current->FMasterRecordIndex;
        relation->MasterDataSource = master;
        relation->DetailDataSource = const_cast<TKolvexCxDataSource*>(current);
        relation->ParentRecordIndex = master->FMasterDataSource ? master->FMasterRecordIndex : -1;
        current = master;
    }
    if (!relations.Count() || current->FMasterDataSource)
        return {};   // a master in the chain has no focused record
    for (qsizetype i = 0; i < relations.Count(); ++i) {
        TMasterRelation* relation = relations.Item(i);
        TKClass_Table* masterTable = relation->MasterDataSource->KolvexTable();
        TKClass_Record* masterRecord = nullptr;
        if (i == 0)
            masterRecord = masterTable ? masterTable->FindRecord(relation->RecordIndex) : nullptr;
        else if (!relations.Item(i - 1)->Key.isEmpty())
            masterRecord = masterTable->FindDetailRecord(relation->RecordIndex,
                                                         relation->MasterDataSource->DetailKeyIndex(),
                                                         relations.Item(i - 1)->Key);
        // The field is chosen by the detail's MasterKeyIndex but read from the master's record. If
        // no record was found the key stays empty, and so do the keys of the levels below.
        if (masterRecord)
            relation->Key = masterRecord->GetValue(relation->DetailDataSource->MasterKeyIndex());
    }
    return relations.Last()->Key;
}

void TKolvexCxDataSource::RebuildDetailRows()
{
    // Cleared before the early returns, so that a source without master, table or key does not
    // keep the rows of an earlier key.
    FDetailRows.clear();
    FDetailKey.clear();
    if (!IsDetail() || !FKolvexTable)
        return;
    FDetailKey = GetMasterKey();
    // Going on with an empty key would list the records whose own key field is empty.
    if (FDetailKey.isEmpty())
        return;
    const TKClass_TableData* data = FKolvexTable->GetTableData();
    const QStringView key(FDetailKey);
    for (qsizetype i = 0; i < data->Count(); ++i) {
        TKClass_Record* record = data->Record(i);
        if (record->GetValueView(FDetailKeyIndex) == key)
            FDetailRows.append(record);
    }
}

// ---- Records ----

qsizetype TKolvexCxDataSource::RecordCount() const
{
    if (!FKolvexTable)
        return 0;
    if (IsDetail())
        return FDetailRows.size();
    return FKolvexTable->GetRecordCount();
}

TKClass_Record* TKolvexCxDataSource::GetRecordHandle(qsizetype ARecordIndex) const
{
    if (ARecordIndex < 0 || !FKolvexTable)
        return nullptr;
    // On a detail level the index counts within FDetailRows, not within the table: if table
    // records 3 and 8 match the key, row 1 is record 8.
    if (IsDetail())
        return ARecordIndex < FDetailRows.size() ? FDetailRows.at(ARecordIndex) : nullptr;
    return FKolvexTable->FindRecord(ARecordIndex);
}

qsizetype TKolvexCxDataSource::RecordIndexOf(const TKClass_Record* record) const
{
    if (!record || !FKolvexTable)
        return -1;
    if (IsDetail())
        return FDetailRows.indexOf(const_cast<TKClass_Record*>(record));
    // A record of another table could have an index that also exists here, so the table is
    // compared first.
    if (record->ParentTable() != FKolvexTable)
        return -1;
    return record->RecordIndex();
}

QVariant TKolvexCxDataSource::ValueOfText(const TKClass_Record* record, qint32 fieldIndex, TVAL_VType type)
{
    // An invalid value keeps an empty number cell distinct from one that holds 0.
    if (!record || record->GetValueEmpty(fieldIndex))
        return {};
    switch (type) {
    case VRangeV: return record->GetValueInt(fieldIndex);
    case VRealV: return record->GetValueReal(fieldIndex);
    case VPxDate: return record->GetValueDate(fieldIndex);
    case VPxDateTime: return record->GetValueTimeStamp(fieldIndex);
    case VPxTime: return record->GetValueTime(fieldIndex);
    default: return record->GetValue(fieldIndex);
    }
}

QVariant TKolvexCxDataSource::GetValue(const TKClass_Record* record, qint32 fieldIndex) const
{
    if (!record)
        return {};
    return ValueOfText(record, fieldIndex, ValidateTypeOfColumn(ColumnOfFieldIndex(fieldIndex)));
}

QString TKolvexCxDataSource::GetDisplayText(const TKClass_Record* record, qint32 fieldIndex) const
{
    if (!record || !FKolvexTable)
        return {};
    return FKolvexTable->Edit_ContentToControl(record, fieldIndex);
}

void TKolvexCxDataSource::SetValue(TKClass_Record* record, qint32 fieldIndex, const QVariant& value)
{
    // The flag is used up before the record is looked at, so even a call with a null record clears
    // it.
    if (FSkipSetValue) {
        FSkipSetValue = false;
        return;
    }
    if (!record)
        return;
    // The number 0 is not null here; only an invalid or null variant or an empty string empties
    // the field.
    const bool isNull = !value.isValid() || value.isNull() ||
                        (value.typeId() == QMetaType::QString && value.toString().isEmpty());
    if (isNull) {
        record->SetValue(fieldIndex, QString());
    } else {
        switch (ValidateTypeOfColumn(ColumnOfFieldIndex(fieldIndex))) {
        case VRangeV: record->SetValueInt(fieldIndex, value.toLongLong()); break;
        case VRealV: record->SetValue(fieldIndex, RecordGeneralFloatText(value.toDouble())); break;
        case VPxDate: record->SetValueDate(fieldIndex, value.toDouble()); break;
        case VPxDateTime: record->SetValueTimeStamp(fieldIndex, value.toDouble()); break;
        case VPxTime: record->SetValueTime(fieldIndex, value.toDouble()); break;
        default: record->SetValue(fieldIndex, value.toString()); break;
        }
    }
    // The state is set before the notification, so a view that reacts to dataChanged finds the
    // record already marked.
    record->SetRecordState(trst_update);
    RecordChanged(record);
}

TKClass_Record* TKolvexCxDataSource::AppendRecord()
{
    // The key is tested before the table is touched; a detail record added without one would not
    // appear among the rows of this level.
    if (!FKolvexTable || (IsDetail() && GetMasterKey().isEmpty()))
        return nullptr;
    TKClass_Record* record = FKolvexTable->AppendObjectRecord(true);
    // The key must be in place before DataChanged, because the rebuild picks the detail rows by
    // it.
    SetDetailKey(record);
    DataChanged();
    return record;
}

TKClass_Record* TKolvexCxDataSource::InsertRecord(TKClass_Record* before)
{
    if (!before || !FKolvexTable || (IsDetail() && GetMasterKey().isEmpty()))
        return nullptr;
    // The position is the record's index in the table, which on a detail level can differ from its
    // row.
    TKClass_Record* record = FKolvexTable->InsertObjectRecord(before->RecordIndex(), true);
    SetDetailKey(record);
    DataChanged();
    return record;
}

void TKolvexCxDataSource::DeleteRecord(TKClass_Record* record)
{
    if (!record || !FKolvexTable)
        return;
    const qsizetype index = FKolvexTable->GetTableData()->IndexOf(record);
    if (index < 0)
        return;
    FKolvexTable->DeleteRecord(index);
    // Without the rebuild, FDetailRows would go on listing the removed record.
    DataChanged();
}

void TKolvexCxDataSource::SetDetailKey(TKClass_Record* record) const
{
    if (record && IsDetail() && FDetailKeyIndex >= 0)
        record->SetValue(FDetailKeyIndex, GetMasterKey());
}

// The rows are refilled inside the reset, as Qt requires, and RowsRebuilt follows only after it,
// so that dependent sources start from a finished model.
void TKolvexCxDataSource::DataChanged()
{
    beginResetModel();
    RebuildDetailRows();
    endResetModel();
    Q_EMIT RowsRebuilt();
}

void TKolvexCxDataSource::RecordChanged(const TKClass_Record* record)
{
    const qsizetype row = RecordIndexOf(record);
    // A record outside this level has no row to refresh. With three columns, the range emitted
    // below runs from column 0 to 2.
    if (row < 0 || FColumns.isEmpty())
        return;
    Q_EMIT dataChanged(index(int(row), 0), index(int(row), int(FColumns.size()) - 1));
}

// ---- Model ----

int TKolvexCxDataSource::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent gives 0.
    return parent.isValid() ? 0 : int(RecordCount());
}

int TKolvexCxDataSource::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(FColumns.size());
}

QVariant TKolvexCxDataSource::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return GetDisplayText(GetRecordHandle(index.row()), FieldIndexOfColumn(index.column()));
    case Qt::EditRole:
    case kcxr_SortValue:
        // Sorting gets the typed value, so in an integer column 9 comes before 10; as text the
        // order would be reversed.
        return ValueOfText(GetRecordHandle(index.row()), FieldIndexOfColumn(index.column()),
                           ValidateTypeOfColumn(index.column()));
    case kcxr_Record:
        return QVariant::fromValue(quintptr(GetRecordHandle(index.row())));
    case kcxr_FieldIndex:
        return FieldIndexOfColumn(index.column());
    default:
        return {};
    }
}

bool TKolvexCxDataSource::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    TKClass_Record* record = GetRecordHandle(index.row());
    if (!record)
        return false;
    // SetValue reports nothing back, so a write ignored through FSkipSetValue also returns true.
    SetValue(record, FieldIndexOfColumn(index.column()), value);
    return true;
}

QVariant TKolvexCxDataSource::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < FHeaderCaptions.size())
        return FHeaderCaptions.at(section);
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section + 1;
    return {};
}

Qt::ItemFlags TKolvexCxDataSource::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The model offers every cell for editing and looks at neither the edit mode nor the record.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}
