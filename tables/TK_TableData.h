#pragma once

// STORED FORMAT: the record list is stored with every table. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "tables/TK_Record.h"

#include <QtCore/QFlags>
#include <QtCore/QHash>
#include <QtCore/QString>

#include <vector>

class TKDO_DF_DataRecords;
class TKClass_FieldDefs;
class TMesValueExtensionItems;
class TStringList;

enum TFieldContentListOptionTD : quint8 {
    tfclo_distinct = 1 << 0,
    tfclo_trim = 1 << 1,
    tfclo_ignoreempty = 1 << 2,
};
Q_DECLARE_FLAGS(TFieldContentListOptionsTD, TFieldContentListOptionTD)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFieldContentListOptionsTD)

// A sorted index from a sample id to the position of its record in a record list.
using TSampleIDIndex = QHash<qint32, qsizetype>;
// A sorted index from a parameter id to the field index of the parameter.
using TParameterIDIndex = QHash<qint32, qint32>;

// The record list of an in-memory table (class id 334) and the snapshot of the record ids that
// were loaded, so that inserted, updated and deleted records can be told apart.
class TKClass_TableData : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TableData, TK_Kolvex)
public:
    bool DuplRecIDsLoaded = false;
    bool WasUpdateC = false;
    bool WasDeleted = false;

    // The snapshot: the loaded record ids, ascending, each once.
    const std::vector<qint32>& RecordIDs() const { return FRecordIDs; }

    qsizetype RecordCount() const { return Count(); }
    // The record list itself. A copy shares it until the list changes (the change detaches the
    // list from the copy), so a copy tells a cache whether the list is still the same.
    const QList<TK_Object*>& RecordList() const { return FItems; }
    TKClass_Record* Record(qsizetype index) const { return static_cast<TKClass_Record*>(At(index)); }
    TKClass_Record* FindRecord(qsizetype index) const;

    // --- Record list.
    TKClass_Record* AppendRecord();
    TKClass_Record* AppendRecord(qint32 recordID, bool updated);
    TKClass_Record* InsertRecord(qsizetype position);
    // A record whose parent is this list but which is not in it; the caller owns it.
    TKOwned<TKClass_Record> CreateDetachedRecord();
    void DeleteRecord(qsizetype position);
    void ClearRecords();
    void AppendRecords(const TKClass_TableData* source);
    void AppendRecords(const TKClass_TableData* source, TK_Kolvex* tag);
    void ConvertFromObject(TKBaseObject* source) override;

    // --- Searches.
    qsizetype FindRecordIndexByFieldValue(qint32 fieldIndex, const QString& text) const;
    TKClass_Record* FindRecordByFieldValue(qint32 fieldIndex, const QString& text) const;
    qsizetype FindRecordIndexBySameFieldValue(qint32 fieldIndex, const QString& text) const;
    TKClass_Record* FindRecordByFieldValue(qint32 fieldIndex, double number) const;
    TKClass_Record* FindRecordByFieldValue(qint32 fieldIndex, const QString& text, qsizetype endRow,
                                           qsizetype startRow) const;
    TKClass_Record* FindSelectedRecordByFieldValue(qint32 fieldIndex, const QString& text) const;
    TKClass_Record* FindRecordByOrBeforeDate(qint32 fieldIndex, double date) const;
    qsizetype CountThisFieldValue(qint32 fieldIndex, const QString& text) const;
    void GetMinMaxValue(qint32 fieldIndex, double& minimum, double& maximum) const;
    qsizetype GetMaxFieldContentLength(qint32 fieldIndex) const;
    bool HasUsedMesINV() const;

    // --- Bulk edits and filters.
    void SetFieldContent(qint32 fieldIndex, const QString& text);
    void SelectAll();
    void UnSelectAll();
    qsizetype SelectedCount() const;
    void ResetUpdateFlags();
    void DeleteRecordsByFieldValue(qint32 fieldIndex, const QString& text);
    void RemoveRecordsByContent(const TKClass_TableData* other, qint32 fieldIndex, qint32 otherFieldIndex);
    void UnselectRecordsByContent(const TKClass_TableData* other, qint32 fieldIndex, qint32 otherFieldIndex);
    // Deletes every record that does not satisfy the selection condition (TK_TableData_Selection.cpp).
    void MakeSelection(const TKClass_FieldDefs* fieldDefs, const QString& condition, QChar singleJoker,
                       QChar multiJoker);
    // The position a "%FIRST+n" or "%LAST-n" condition names.
    qsizetype CalculateFirstLastRecordIndex(const QString& condition) const;
    // Borrowed records stay owned by their own list: a list that borrows drops them unfreed when
    // it is emptied or freed, and the records keep their parent.
    bool BorrowsRecords() const { return FBorrowsRecords; }
    void BorrowRecord(TKClass_Record* record);
    // Empties the list without freeing the records and ends the borrowing.
    void ReleaseRecords();

    // --- Lists.
    qsizetype GetFieldContentList(qint32 fieldIndex, TStringList& list, qsizetype endRow, qsizetype startRow,
                                  TFieldContentListOptionsTD options) const;
    qsizetype GetSelectedFieldContentList(qint32 fieldIndex, TStringList& list, bool distinct) const;
    QString GetRealContentList(qint32 fieldIndex, qint32 decimals) const;
    qint32 LAYER_GetFreeLayerID(qint32 layerIDField) const;
    qint32 LAYER_GetFreeLayerCntr(qint32 layerID, qint32 layerIDField, qint32 counterField) const;

    // --- Change tracking.
    void RecordIDs_Create();
    void RecordIDs_RecountIDs();
    qint32 RecordIDs_GetFreeRecordID() const;
    bool RecordIDs_RecordExists(qint32 recordID) const;
    bool RecordIDs_RecordIdInList(qint32 recordID) const;
    bool RecordIDs_RecordWasInserted(const TKClass_Record* record) const;
    bool RecordIDs_RecordWasUpdated(const TKClass_Record* record) const;
    bool RecordIDs_HasInsertedRecords() const;
    bool RecordIDs_HasUpdatedRecords() const;
    bool RecordIDs_HasDeletedRecords() const;
    bool RecordIDs_HasDelUpdIns() const;
    void RecordIDs_SetAllRecordsAsNewInserted();
    void RecordIDs_ToValues(qint32 fieldIndex);
    void RecordIDs_Clear() { FRecordIDs.clear(); }

    // --- Transfers to and from the database layer.
    void AssignDataToKDO(TKDO_DF_DataRecords& dataRecords) const;
    void AssignDataFromKDO(const TKDO_DF_DataRecords& dataRecords, bool append);
    void AssignDataFromKDOOffset(const TKDO_DF_DataRecords& dataRecords, qint32 sourceStart, bool append,
                                 qint32 destinationOffset);
    void AssignDataFromKDOSDMDataTable(const TKDO_DF_DataRecords& dataRecords, const TSampleIDIndex& sampleIndex);
    void AssignDataFromKDOLDMDataTable(const TKDO_DF_DataRecords& dataRecords, const TSampleIDIndex& sampleIndex,
                                       qint32& foundSamples, bool loadExtensions,
                                       const TMesValueExtensionItems* extensionItems,
                                       const TParameterIDIndex& parameterIndex);

    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_TableData() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;
    void BeforeDestruction() override;

private:
    bool FBorrowsRecords = false;
    TKOwned<TKClass_Record> NewRecord();
    std::vector<qint32> FRecordIDs;
};
