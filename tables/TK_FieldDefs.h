#pragma once

// STORED FORMAT: the field lists of every table structure and parameter group. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"
#include "tables/K3_TC.h"
#include "tables/TK_FieldDef.h"

#include <QtCore/QFlags>
#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

class TKClass_KolvexTree;
class TLTO_StrEntrys;
class TKClass_KolvexTreeNode;
class TKDO_DF_ReadCommand;
class TKDO_DF_TabDef;
class TStringList;

enum TAppendFieldsOption : quint8 {
    appfo_SetAllowNegative = 0x1,
    appfo_WithoutDuplicates = 0x2,
};
Q_DECLARE_FLAGS(TAppendFieldsOptions, TAppendFieldsOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TAppendFieldsOptions)

// Options of the parameter trees of object types, bit by bit.
enum TLTO_BuildTVOption : quint32 {
    lbtvo_addsingletable = 1u << 0,
    lbtvo_addallheadtables = 1u << 1,
    lbtvo_addsummaryheadtable = 1u << 2,
    lbtvo_locvars = 1u << 3,
    lbtvo_klqlocvars = 1u << 4,
    lbtvo_AddInvTables = 1u << 5,
    lbtvo_AddHeadTablesForPRBAndFil = 1u << 6,
    lbtvo_AddMesswerte = 1u << 7,
    lbtvo_AddMesswerteHeader = 1u << 8,
    lbtvo_DatTypeTabsOnly = 1u << 9,
    lbtvo_DatTypeTabsExcluse = 1u << 10,
    lbtvo_AppendTabDesc = 1u << 11,
    lbtvo_SndForXY = 1u << 12,
    lbtvo_DynForXY = 1u << 13,
    lbtvo_AppendDatTypeDesc = 1u << 14,
    lbtvo_AddTableLocvars = 1u << 15,
    lbtvo_AddBegOffsetField = 1u << 16,
    lbtvo_AddKein = 1u << 17,
    lbtvo_AddAuto = 1u << 18,
    lbtvo_SndAddDepth = 1u << 19,
    lbtvo_NumberFieldsOnly = 1u << 20,
    lbtvo_PrefixDelCharDD = 1u << 21,
};
Q_DECLARE_FLAGS(TLTO_BuildTVOptions, TLTO_BuildTVOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TLTO_BuildTVOptions)

// The ordered field definitions of one table; the list order is the column order (class id
// 328). Names are compared ignoring case unless an operation says otherwise.
class TKClass_FieldDefs : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_FieldDefs, TK_Kolvex)
public:
    // The field at the index, none outside the list.
    TKClass_FieldDef* GetFieldDef(qsizetype index) const;

    // --- Conversion with the database layer.
    void AssignToDFTabDef(TKDO_DF_TabDef& destination) const;
    // One field per entry from index Count() on.
    void AppendFieldsFromDFTabDef(const TKDO_DF_TabDef& dfTabDef);
    // Physical type and index of each field from the entry at its position, text lengths too
    // (255 becomes 254). The list-index error when the definition has fewer entries.
    void GetPhysDataTypesFromDFTabDef(const TKDO_DF_TabDef& dfTabDef);
    // One field per result row whose position 0 equals strDesc; any failure is re-raised with
    // 1901, the fields read so far (the rejected one included) stay.
    void AssignFromReadCommand(const TKDO_DF_ReadCommand& dfReadCommand, const QString& tableName,
                               const QString& strDesc);
    // Replaces the list by one field per entry of a previous-version table (TKClass_FieldDef::
    // SetToGC); none empties it.
    void SetToGC(const TLTO_StrEntrys* strEntries);

    // --- Layouts.
    // A copy of the source without unique indexes behind HISID, HISDATE, HISTIME and DB_USER.
    void PrepareForHistory(const TKClass_FieldDefs* source);
    void AddFieldPrjID();
    // Removes the first field when it is PRJ_ID (any other first field stays); the list-index
    // error for an empty list.
    void RemoveFieldPrjID();
    void AddStringFields();
    void SetDateFieldDefToString();
    void ExtendPrMgr_QuarnE();
    bool HasExtendPrMgr_QuarnE() const;

    // --- SQL text. The list-index error for bounds outside the list.
    void GetSQLFieldList(qint32 startField, qint32 endField, TStringList& sql) const;
    QString GetSQLFieldList(qint32 startField, qint32 endField, const QString& optionalTabName) const;
    QString SQL_FieldList(bool withNames, bool withPlaceHolder) const;

    // --- Finding.
    qint32 FindFieldIndex(const QString& fieldName) const;
    TKClass_FieldDef* FindFieldDef(const QString& fieldName) const;
    TKClass_FieldDef* FindFieldDef(const QString& fieldName, qint32& fldIndex) const;
    bool HasField(const QString& fieldName) const;
    // At least one of the names exists.
    bool HasField(const TStringList& fields) const;
    void RemoveField(const QString& fieldName);
    // Stored names holding ":" compared by their part after the first ":".
    qint32 FindTableFieldIndex(const QString& fieldName) const;
    // FindFieldIndex, else the first field whose name after its first "." equals the name.
    qint32 FindAnyFieldIndex(const QString& fieldName) const;
    TKClass_FieldDef* FindFieldDefByParamId(quint32 paramId) const;
    TKClass_FieldDef* FindFieldDefLong(const QString& fieldLong) const;
    qint32 FindFieldIndexLong(const QString& fieldLong) const;
    // By long name; a field with unit conversion also by the long names cut before the unit.
    TKClass_FieldDef* FindFieldLongDynUnits(const QString& fieldLong) const;
    QString GetFieldName(qint32 fieldIndex) const;
    QString GetFieldLongName(qint32 fieldIndex) const;
    QString GetFieldDictionaryDesc(const QString& fieldName) const;
    QString GetFieldDictionaryDesc(qint32 fieldIndex) const;
    bool HasDictionaryDesc(const QString& descriptor) const;
    // Vor 0, Nach 2 and no options for an index outside the list.
    void GetDisplayUnits(qint32 fieldIndex, qint32& vor, qint32& nach, TFormatNumberOptions& formatNumberOptions) const;
    void GetDisplayUnits(qint32 fieldIndex, qint32& vor, qint32& nach) const;
    qint32 GetDisplayDecimals(qint32 fieldIndex) const;
    qint32 GetFirstPrimarySignField() const;
    qint32 GetLastFixedCol() const;
    void RemoveFixedColFlags();
    QString GetOffsetFieldName() const;
    bool HasSameFields(const TKClass_FieldDefs* compareFields) const;
    qint32 SAMPLES_GetBestZEndField(bool hasOffsets) const;
    qint32 CheckMaxField(qint32 maxField) const;
    qint32 JoinedMemoLength(const QString& fieldName) const;

    // --- Name lists.
    void GetDescriptorList(TStringList& list) const;
    // Entries of the fields startField to endField (-1: first and last), each with its field as
    // object.
    void GetFieldNames(TStringList& list, TFieldListFormat listFormat, const QString& tabDescPrefix,
                       QChar longShortDelChar, QChar prefixDelChar, qint32 startField,
                       qint32 endField) const;
    void GetFieldNames(TStringList& list, TFieldListFormat listFormat, qint32 startField) const;
    void GetFieldNames(TStringList& list, TFieldListFormat listFormat) const;
    void GetFieldNamesByProperty(TStringList& list, const QString& property) const;
    void AddFieldNamesToTree(TKClass_KolvexTree* tree, TKClass_KolvexTreeNode* parentNode,
                             TLTO_BuildTVOptions buildTVOptions, const QString& prefix) const;
    // The number of fields with a dictionary; the list, when given, receives each descriptor once.
    qint32 GetDictionaryList(TStringList* list) const;
    void GetFieldsWithReservedName(TKClass_FieldDefs* destinationFields) const;

    // --- Editing. Each AddField appends a new definition and returns it.
    TKClass_FieldDef* AddField(const QString& fieldName, const QString& fieldType, quint8 fieldLen, quint8 fieldDec,
                               quint16 fieldCnt, quint32 fieldOpt, const QString& fieldLong, const QString& fieldDic,
                               const QString& fieldGrp, const QString& fieldUnit, const QString& fieldFmt,
                               const QString& fieldDef, TFieldType physicalDataType);
    TKClass_FieldDef* AddField(const QString& fieldName, const QString& fieldType, quint8 fieldLen, quint8 fieldDec);
    TKClass_FieldDef* AddField(const QString& fieldName, const QString& fieldType, quint8 fieldLen, quint8 fieldDec,
                               const QString& fieldLong);
    TKClass_FieldDef* AddField(const QString& fieldName, const QString& fieldType, quint8 fieldLen, quint8 fieldDec,
                               quint16 fieldCnt, quint32 fieldOpt, const QString& fieldLong);
    TKClass_FieldDef* AddField(const QString& fieldName, const QString& fieldType, quint8 fieldLen, quint8 fieldDec,
                               quint16 fieldCnt, quint32 fieldOpt, quint16 fieldLongResID);
    void AppendFields(const TKClass_FieldDefs* sourceFields, qint32 from, qint32 to, TAppendFieldsOptions appendOptions,
                      const QString& appendFieldNamePrefix);
    void AppendFields(const TKClass_FieldDefs* sourceFields, TAppendFieldsOptions appendOptions,
                      const QString& appendFieldNamePrefix);
    void Split(const TStringList& selected, TKClass_FieldDefs* notSelected) const;
    void DeleteByMissingProperty(const QString& property);
    void DeleteByNotInFieldDefs(const TKClass_FieldDefs* fieldDefs);
    void DeleteByNotInFieldList(const TStringList& fieldList);
    void MES_RemoveUnselected();
    void RenameField(const QString& fieldName, const QString& newFieldName);
    void RenameFieldNames(const TStringList& newFieldNames);
    void RenameDotFieldNames();
    void AddFieldNamePrefix(const QString& prefix);
    void SetFldLongFromFldName();
    void DATTYP_AddDescriptor(const QString& descriptor);
    void DATTYP_CutDescriptor(const QString& descriptor);
    void SetLongNameUnits(TUnitType unitType);
    void SetIsNegativeAllowed();
    void RemoveUniqueIndexes();
    bool HasRecodeDictionaries() const;
    void AssignDefaultValues(const TKClass_FieldDefs* sourceFields);
    void SetDisplayLen(const QString& fieldName, qint32 displayLen);
    void MES_PrepareGridNames(bool useShortName, bool showUnit, TUnitType unitType, TMesPointRegType mesPointRegType);
    void MESCx_PrepareGridLongNames(bool showUnit, TUnitType unitType, TMesPointRegType mesPointRegType);

    // --- Counters and parameter ids.
    void RenumberFieldCnt();
    bool FldCntOK() const;
    qint32 GetHighestFieldCnt() const;
    void RenumberFldCntStructureGroups();
    void MES_ResetValueCount();
    bool MES_WithoutValueCount(const TKClass_FieldDefs* optionalParameters) const;
    qint32 MES_ParamCount() const;
    void PARAMID_ClearAll();
    quint32 PARAMID_GetHighest() const;
    void PARAMID_Actualize(quint32& paramID);

    // --- Layout check: raises at the first mismatch with the required layout (1887, 1888,
    // 1916, 1917, 1918); changes neither list.
    void CompareFieldDefs(const TKClass_FieldDefs* compFieldDefs, qint32 bisFeld) const;
    // Raises for the first field whose name is no plain name (TKClass_FieldDef::CheckPlainFieldName).
    void CheckPlainFieldNames() const;

    // --- Root class operations.
    // "Data fields" (1119).
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // Items of TKClass_FieldDef, moved with Up and Down.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_FieldDefs() = default;
    void InitProperties() override;

private:
    // The field at the index; the list-index error outside the list.
    TKClass_FieldDef* CheckedFieldDef(qsizetype index) const;
    TKClass_FieldDef* NewFieldDef(qsizetype insertIndex = -1);
    void RemoveFieldsIf(const std::function<bool(const TKClass_FieldDef&)>& test);
};

// A column of an import: the index of a field in a field list and its destination name.
struct TImportCol {
    qint32 ImportIdx = -1;
    QString DestName;
};

class TImportCols : public QList<TImportCol> {
public:
    // One column per line "destination=field" whose field exists and whose destination is
    // not empty.
    void Setup(const TStringList& list, const TKClass_FieldDefs* fieldDefs);
    // The ImportIdx of the column with the destination LONGNAME (ignoring case), -1 when none.
    qint32 HasLONGNAME() const;
};
