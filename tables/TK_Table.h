#pragma once

// STORED FORMAT: tables are stored in project objects (structure, records, class data). A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/util/SummaryStatistics.h"
#include "tables/TK_Record.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"

#include <QtCore/QFlags>
#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QString>

#include <functional>
#include <vector>

class TKClass_FieldDef;
class TKClass_FieldDefs;
class TKClass_IDList;
class TSortedInt16Coll;
class IKMesImportDataSourceLDM;
class TStringList;
class IKolvexWorldConversion;
struct TTK_ValidInfo;

enum TFieldContentListOption : quint8 {
    fclop_Trim = 1 << 0,
    fclop_IgnoreEmpty = 1 << 1,
};
Q_DECLARE_FLAGS(TFieldContentListOptions, TFieldContentListOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFieldContentListOptions)

// A record of a curve table read as integers (an empty field reads 0): field 0 the x of the
// point (the value axis), 1 its y (the running axis), 2 a second x, 4 the point state (1 or 2: a
// gap, the curve is interrupted), 7 a colour.
struct TKCurveTablePoint {
    qint32 X = 0;
    qint32 Y = 0;
    qint32 X2 = 0;
    qint32 State = 0;
    qint32 Color = 0;

    bool IsGap() const { return State == 1 || State == 2; }
    QPoint P() const { return QPoint(X, Y); }
    bool operator==(const TKCurveTablePoint&) const = default;
};

class TKClass_Table;
using TTable_GetExtendedValidationInfo =
    std::function<void(TKClass_Table* table, TKClass_Record* record, TTK_ValidInfo& validInfo)>;

// The in-memory table: structure, record list and class data.
class TKClass_Table : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Table, TK_Kolvex)
public:
    static constexpr quint8 ObjTableStructure = 1;
    static constexpr quint8 ObjTableData = 2;
    static constexpr quint8 ObjTableClassData = 3;

    TTable_GetExtendedValidationInfo FOnGetExtendedValidationInfo;

    // A new root table whose structure is a copy of the system structure with that descriptor
    // (empty without one).
    static TKOwned<TKClass_Table> CreateFromSystemStructure(const QString& descriptor);

    TKClass_TableStructure* GetTableStructure() const { return GetObjectAs<TKClass_TableStructure>(ObjTableStructure); }
    TKClass_TableData* GetTableData() const { return GetObjectAs<TKClass_TableData>(ObjTableData); }
    TK_Kolvex* GetTableClassData() const { return GetObjectAs<TK_Kolvex>(ObjTableClassData); }
    void SetTableClassData(TK_Kolvex* value) { SetObject(ObjTableClassData, value); }
    bool GetEmptyTableClassData() const;
    TKClass_FieldDefs* GetFieldDefs() const;
    QString GetDescriptor() const;
    QString GetDisplayName() const;
    quint16 GetTableType() const;
    bool IsDepthNumbered() const;

    // --- Records.
    qsizetype GetRecordCount() const;
    TKClass_Record* GetRecord(qsizetype index) const;
    TKClass_Record* FindRecord(qsizetype index) const;
    TKClass_Record* AppendRecord();
    TKClass_Record* AppendObjectRecord(bool useDefaults);
    TKClass_Record* InsertObjectRecord(qsizetype insertIndex, bool useDefaults);
    TKOwned<TKClass_Record> CreateObjectRecord(bool useDefaults, qint32 layerID);
    bool ObjectRecordNeeded(qsizetype recordIndex, bool doInsert, bool useDefaults);
    void DeleteRecord(qsizetype index);
    void DeleteLastEmptyRecords();
    bool RecordEmpty(const TKClass_Record* record) const;
    bool RecordEmpty(qsizetype recordIndex) const;
    bool SetDefaultValues(TKClass_Record* destinationRecord) const;
    QString GetRecordFieldData(qsizetype recordIndex, qint32 fieldIndex) const;
    void ChangeRecordFieldData(qsizetype recordIndex, qint32 fieldIndex, const QString& newValue);

    // --- Finders.
    qsizetype GetTypeDependedRecordCount(qint32 layerID) const;
    TKClass_Record* FindTypeDependedRecord(qsizetype index) const;
    TKClass_Record* FindRecord(qsizetype index, qint32 layerID, qint32 counterField, qint32 layerIDField) const;
    TKClass_Record* FindMainRecord(qint32 layerID, qint32 layerIDField, qsizetype& index, qint32 layerCntField) const;
    bool FindLayerRecord(qsizetype recordIndex, qint32 layerIDField, qsizetype& subIndex, qsizetype& mainDS,
                         qint32& layerID, qint32 layerCntField) const;
    TKClass_Record* FindPreviousMainRecord(qint32 layerID, qint32 layerIDField, qsizetype& index,
                                           qint32 layerCntField) const;
    TKClass_Record* FindRecordByINVID(const QString& searchINVID, qsizetype& index) const;
    TKClass_Record* FindRecordByINVID(const QString& searchINVID) const;
    TKClass_Record* FindRecordByRecordID(qint32 recordID) const;
    TKClass_Record* FindRecordByString(const QString& searchValue, const QString& fieldName) const;
    qsizetype DetailRecordCount(qint32 detailKeyIndex, const QString& masterKey) const;
    TKClass_Record* FindDetailRecord(qsizetype recordIndex, qint32 detailKeyIndex, const QString& masterKey) const;
    qsizetype GetDetailRecordIndex(const TKClass_Record* detailRecord, qint32 detailKeyIndex,
                                   const QString& masterKey) const;

    // --- Field contents.
    void FieldValuesToStrings(qint32 fieldIndex, TStringList& list, TFieldContentListOptions options) const;
    QString FieldValuesToString(qint32 fieldIndex, QChar delimiter) const;
    qsizetype GetFieldValueCount(qint32 fieldIndex) const;
    bool HasFieldValue(qint32 fieldIndex, const QString& value) const;
    void GetFieldsWithContent(TStringList& fieldList, qint32 parameterStart) const;
    void GetUsedFieldsValue(TStringList& fieldList, const QString& value, qint32 parameterStart) const;
    QString GetFieldContentByFieldContent(const QString& resultField, const QString& field, double content) const;
    qsizetype GetFieldContentList(const QString& fieldName, TStringList& list, qsizetype startRow, qsizetype endRow,
                                  TFieldContentListOptionsTD options) const;
    qsizetype GetMaxFieldContentLength(const QString& fieldName) const;
    void AddValuesToAllRecords(const TKClass_Record* source, qint32 sourceCount, qint32 offset, bool copyExtensions);

    // --- Sorting.
    void SortByField(qint32 fieldIndex, char16_t fieldType);
    void SortByField(qint32 fieldNr1, qint32 fieldNr2, bool downSort);

    // --- Structure transfers.
    bool AppendTable(const TKClass_Table* table, bool doStructureCheck);
    void AppendTableByStructure(const TKClass_Table* sourceTable);
    void MapToStructure(const TKClass_FieldDefs* destinationFieldDefs);
    void ChangeINVID(const QString& newProjectID, qint32 newObjectID);
    void RemoveRecordsNotInINVIDList(const TStringList* invidList, const QString& locationINVID);

    // --- Update state and editing support.
    void STATE_ResetUpdateFlags(bool hasASBVersions, bool dataSeqHasBlobs);
    void STATE_SetFullUpdateFlags();
    bool STATE_CalculateUpdated();
    void EDIT_PrepareGridFields(TKClass_IDList* gridFields, qint32& fixedCols) const;
    bool EDIT_CanEditField(qint32 fieldIndex) const;
    void Edit_AfterRecordDuplicate(TKClass_Record* editRecord) const;
    void Edit_BeforeInsertRecord(const TKClass_Record* currentRecord);

    // --- Model collections.
    void CollectionClassToTable(const TK_Kolvex* collection, const QList<quint8>& properties);
    void CollectionTableToClass(TK_Kolvex* collection, const QList<quint8>& properties) const;

    // --- Selections (TK_Table_Selection.cpp).
    void MakeSelection(const QString& ASelection, QChar MultiJoker, QChar SingleJoker);
    void TryMakeSelection(const QString& ASelection, QChar MultiJoker, QChar SingleJoker);
    // ADstTable's record list borrows the records that satisfy the condition.
    void GetSelection(const QString& ASelection, TKClass_Table* ADstTable, QChar SingleJoker, QChar MultiJoker) const;

    // --- Delimited text (TK_Table_Transfer.cpp), one record per line. Values holding the
    // delimiter, a double quote or a line break are written in double quotes (inner quotes
    // doubled) and read back as one value.
    void ReadFromASCII(const TStringList& ASCIIData, QChar Delimiter, bool HasHeader);
    void ReadFromASCII(const QString& FileName, QChar Delimiter, bool HasHeader);
    void CreateASCII(TStringList& Destination, QChar Delimiter, bool IncludeFieldNames) const;
    void SaveToSimpleCSV(const QString& AFileName, bool WithHeader) const;
    void SaveMaximaMatrix(const QString& AFileName) const;
    bool TransformLDMTable(const TKClass_Table* SourceTable, const IKMesImportDataSourceLDM& Options);
    bool TransformOctowareTable(const QString& FileName);

    // --- Measurement tables (TK_Table_Measurement.cpp): samples with INVID, SMPID, SMPNAME,
    // SMPDATE and SMPTIME, then one field per parameter. Missing fields read as empty texts.
    void FindMultipleMesRecords(TStringList& AList, TStringList& ANameList, bool UseSmpName) const;
    // Copies of the records named by the SMPIDs of an entry of FindMultipleMesRecords, appended
    // to Records (which owns them).
    void GetMultipleMesRecords(const QString& ListEntry, TK_Kolvex* Records) const;
    TKClass_Record* FindNearestMesRecord(qint32 ASpan, double ADate) const;
    qint32 FindMesRecordsByDate(const QString& ATime, TKClass_Record* RecordBefore, const QString& INVID,
                                TKClass_Record* RecordAfter, double ADate) const;
    void SetMesUnderLimitForExport();
    void PrepareDataForCalulation(const TKClass_Table* SourceTable, const TStringList* INVIDList,
                                  const TStringList& Selectors, const QString& LocationINVID);
    void PrepareDataForCalulation(const TKClass_Table* SourceTable, const TStringList& Selectors);
    void MakeInterpretationAndUnitConvert(TSVO_InterpretationTypes WhatToDo, qint32 ConversionType);
    void MakeMesLoadInterpretationAndUnitConvert(TMESLoadOptions WhatToDo, qint32 ConversionType);
    void UnitConvert(TUnitType UnitType, qint32 ConversionType);
    void ReCalculateOffsets(qint32 ZBegField, bool DoSort, bool ImperialUnit);
    void RecodeInputCodes();
    void CalculateSimpleParamFormel(const QString& Formel, qint32 FieldIndex);

    // --- Statistics (TK_Table_Statistics.cpp).
    void CalculateFieldStatistic(qint32 FieldIndex, bool AllowNegativeValue,
                                 TSummaryStatisticResults& StatisticResults) const;
    void CalculateParameterStatistic(qint32 FieldIndex, qint32 StatisticFieldIndex, double& GlobalTimeXMax,
                                     double& GlobalTimeXMin, TSummaryStatisticResults& StatisticResults) const;
    qint32 CalculateRangeStatistic(qint32 TimeXFieldIndex, qint32 StatisticFieldIndex, bool OnlyInRange,
                                   TSummaryStatisticResults& StatisticResults) const;
    // The percentile of the valid values; one value gives that value, none 0.
    double CalculatePercentil(qint32 FieldIndex, double Percent) const;
    void CalculateStatisticMacro(const TKClass_FieldDef* FieldDef, qint32 FieldIndex, QString& Result,
                                 const QString& OptionalFormat, const QString& StatisticName) const;
    void CalculateTimeStatistic(TStatisticMethods StatisticMethods, quint8 TimeRange, bool TimeRangePos,
                                int StartMonth, TKClass_Table* ResultTable, qint32 DateField, qint32 ValueField,
                                qint32 ResultFieldMean, qint32 ResultFieldSum, qint32 ResultFieldMin,
                                qint32 ResultFieldMinDate, qint32 ResultFieldMax, qint32 ResultFieldMaxDate) const;
    void Normiere(qint32 FieldIndex, double& AUsedScale, double& AMinVal);
    void Normiere(qint32 FieldIndex);
    void SelectByMesFrequency(qint32 FieldIndex, bool GreaterEqual, double StartValue, bool LessEqual,
                              double StopValue);
    // Clips the curve (field 0 x normalised to the chart width, 1 world y, 4 pen) to the chart and
    // appends its device points (0 device y mirrored about world y 0, 1 device x, 4 pen) to CurvePoints.
    void CalculateCurvePoints(const IKolvexWorldConversion& World, TKClass_Table* CurvePoints,
                              bool DrawToChartEnd, bool DrawStair) const;
    // The same points appended as integers, for drawing without the text table (the closing
    // point at the chart end, which has no pen in the table, has state 0).
    void CalculateCurvePoints(const IKolvexWorldConversion& World, std::vector<TKCurveTablePoint>& CurvePoints,
                              bool DrawToChartEnd, bool DrawStair) const;
    // Merges the layer tables (field 1 top, 2 bottom, 3 value) into this table: 1 top, 2 bottom and
    // 3 + i the value of source table i. The source tables are consumed.
    void CalculateSummaryLayerTable(const QList<TKClass_Table*>& Source, bool CheckHoles);

    // --- Validation and recalculation of edits (TK_Table_Validation.cpp).
    void Edit_ValidateFieldContent(TKClass_Record* ValidateRecord, TTK_ValidInfo& ValidInfo, QString& EditContent);
    void Edit_ValidateStaticFieldContent(TKClass_Record* ValidateRecord, TTK_ValidInfo& ValidInfo);
    void EDIT_ValidateRecordContent(TKClass_Record* ValidateRecord, const TKClass_IDList* Fields,
                                    TTK_ValidInfo& ValidInfo);
    bool Edit_ValidDuplicateDepths(TKClass_Record* ValidateRecord, TTK_ValidInfo& ValidInfo,
                                   const QString& CurrentDepth) const;
    // Validates the fields of the records the measurement import takes, except IgnoreFields, and
    // enters the failures into the records' import information.
    void EDIT_ValidateImportData(const TKClass_IDList* IgnoreFields);
    QString Edit_ContentToControl(const TKClass_Record* EditRecord, qint32 FieldIndex) const;
    bool Edit_ContentFromControl(TKClass_Record* EditRecord, qint32 FieldIndex, TKClass_IDList* UpdateFields,
                                 double Value, const QString& EditContent);
    void Edit_FieldContentChanged(TKClass_Record* EditRecord, qint32 FieldIndex, QString& CalculationMessage,
                                  TKClass_IDList* CalculatedFields);

    // --- First-generation sample tables K1SAMPLE and K2SAMPLE (TK_Table_K1Samples.cpp).
    bool Edit_FieldIsK1TestType(const TKClass_FieldDef* FieldDef) const;
    bool Edit_FieldIsK1TestID(const TKClass_FieldDef* FieldDef) const;
    bool Edit_FieldIsK1PENETR(const TKClass_FieldDef* FieldDef) const;
    bool Edit_FieldIsK1INVPEN(const TKClass_FieldDef* FieldDef) const;
    // Inserts the INVNAME numbers of the records whose test type has the code type TypeNr into
    // IDs; false when a number occurs twice.
    bool Edit_GetK1TestIDs(qint32 TypeNr, TSortedInt16Coll& IDs) const;
    // The next free test id of the test type's sample type group, empty when none can be given.
    QString Edit_GetK1TestID(const QString& TestType) const;
    // False (with message 2805) when another record of the record's sample type group holds the
    // test id.
    bool Edit_ValidK1TestID(TKClass_Record* ValidateRecord, TTK_ValidInfo& ValidInfo, const QString& TestID) const;

    // --- Root-class overrides.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    QString ObjectPathCollectionItemIdentifier() const override;
    void ConvertFromObject(TKBaseObject* source) override;

protected:
    TKClass_Table() = default;
    void InitProperties() override;

private:
    qint32 FieldIndexOf(const QString& fieldName) const;
    TKClass_Record* PrepareObjectRecord(TKClass_Record* record, bool useDefaults, qint32 recordID) const;
    void ReplaceRecordOrder(const QList<TKClass_Record*>& order);
};
