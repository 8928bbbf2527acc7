#pragma once

// STORED FORMAT: data types are stored in measurement descriptions. A change needs a round-trip
// test.

#include "core/model/TK_Kolvex.h"
#include "measurements/TK_MeasurementParameterGroup.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class TKClass_FieldDef;
class TStringList;
class TKClass_FieldDefs;
class TKClass_MeasurementDataTypeGroups;
class TKClass_MeasurementDescription;
class TKDO_DF_DataRecord;
class TKDO_DF_ExecuteCommand;

// The kinds of data tables of a data type.
enum TDataTypeTableType : quint8 { dttt_tab01, dttt_val, dttt_txt, dttt_dat };

// Which fields a data type's field list holds.
enum TDataTypeFieldListType : quint8 {
    dtfltp_CompleteTable,    // INVID, INVTYPE, SMPID, SMPNAME, SMPDATE, SMPTIME, PARSMPID, KOLVEXGUID, parameters
    dtfltp_DatabaseTable,    // the first six and the parameters
    dtfltp_UserParameters,   // SMPNAME, SMPDATE, SMPTIME (when the type has them) and the parameters
    dtfltp_ParametersOnly,   // the parameters in group order
};

// One measurement data type (class id 578): code (property 1), name (2), option word (3),
// parameter groups (child 4), global id (10), data-type groups of a complex type (child 13),
// sort field "[name]" (14) and sort direction (15). A root data type lies in the description's
// data types; a sub data type in the data types of one of its root's data-type groups.
class TKClass_MeasurementDataType : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MeasurementDataType, TK_Kolvex)
public:
    static constexpr quint8 PropCode = 1;
    static constexpr quint8 PropName = 2;
    static constexpr quint8 PropOptions = 3;
    static constexpr quint8 ObjParameterGroups = 4;
    static constexpr quint8 PropKolvexGUID = 10;
    static constexpr quint8 ObjDataTypeGroups = 13;
    static constexpr quint8 PropSortField = 14;
    static constexpr quint8 PropSortDescending = 15;

    // Bits of the option word.
    static constexpr int OptLDM = 2;
    static constexpr int OptReadOnly = 9;
    static constexpr int OptExtParams = 11;
    static constexpr int OptLabCondition = 14;
    static constexpr int OptQualityCheck = 16;
    static constexpr int OptKolvexGUID = 17;
    // A data type the system ships, and whether such a type may be changed. Least forms: the
    // measurement model fixes their meaning.
    static constexpr int OptSystem = 18;
    static constexpr int OptCanChangeSystem = 19;

    // The first field of the parameters in a complete field list.
    static constexpr qint32 MESPARAM_DATATYPE_ParameterStart() { return 8; }

    QString Code() const { return GetPVString(PropCode); }
    void SetCode(const QString& value) { SetPVString(PropCode, value); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    quint32 Options() const { return GetPVWord32(PropOptions); }
    void SetOptions(quint32 value) { SetPVWord32(PropOptions, value); }
    QString KolvexGUID() const { return GetPVString(PropKolvexGUID); }
    void SetKolvexGUID(const QString& value) { SetPVString(PropKolvexGUID, value); }
    QString SortField() const { return GetPVString(PropSortField); }
    void SetSortField(const QString& value) { SetPVString(PropSortField, value); }
    bool SortDescending() const { return GetPVByte(PropSortDescending) != 0; }
    void SetSortDescending(bool value) { SetPVByte(PropSortDescending, value ? 1 : 0); }
    TKClass_MeasurementParameterGroups* GetMeasurementParameterGroups() const;
    TKClass_MeasurementDataTypeGroups* GetMeasurementDataTypeGroups() const;

    // --- Run-time members (not stored).
    bool DicsLoaded = false;

    // --- Options.
    bool OptionBit(int bit) const { return (Options() >> bit) & 1u; }
    void SetOptionBit(int bit, bool value);
    bool Option_LDM() const { return OptionBit(OptLDM); }
    bool Option_SDM() const { return !Option_LDM(); }
    void TABLE_SetLDM() { SetOptionBit(OptLDM, true); }
    void TABLE_SetSDM() { SetOptionBit(OptLDM, false); }
    bool Option_ReadOnly() const { return OptionBit(OptReadOnly); }
    bool Option_ExtParams() const { return OptionBit(OptExtParams); }
    bool Option_LabCondition() const { return OptionBit(OptLabCondition); }
    bool Option_QualityCheck() const { return OptionBit(OptQualityCheck); }
    bool Option_KolvexGUID() const { return OptionBit(OptKolvexGUID); }
    bool Option_System() const { return OptionBit(OptSystem); }
    // True for a data type that is no system data type.
    bool GetCanChangeSystemDT() const { return !Option_System() || OptionBit(OptCanChangeSystem); }

    // --- Tree.
    bool INFO_IsRootDataType() const;
    bool INFO_HasSubDataTypes() const;
    // The description the data type belongs to (at any level), none outside one.
    TKClass_MeasurementDescription* Description() const;
    // The data type itself, then depth first every sub data type (not owned).
    QList<TKClass_MeasurementDataType*> COMPLEX_GetPointer();
    // Appends the tree rows in the DATRELAT column order (RELATIONID, PARENTID, SORTID,
    // RELAT_TYP, RELAT_NAME, DAT_TYPE, KOLVEXGUID), ids from StartID on; returns the next id.
    qint32 COMPLEX_BuildRelations(TKDO_DF_ExecuteCommand& Command, qint32 StartID) const;
    // The dictionaries named by the parameters of the data type and its sub data types.
    void DICT_COMPLEX_GetList(QStringList& List);

    // --- Table names: the code followed by the suffix.
    QString INFO_TableTab01() const { return Code() + QStringLiteral("TAB01"); }
    QString INFO_TableTab02() const { return Code() + QStringLiteral("TAB02"); }
    QString INFO_TableTabVal() const { return Code() + QStringLiteral("VAL01"); }
    QString INFO_TableTabTxt() const { return Code() + QStringLiteral("TXT01"); }
    QString INFO_TableTabDat() const { return Code() + QStringLiteral("DAT01"); }
    // The descriptors of the tables of the current model, in their order.
    QStringList INFO_ModelTables() const;

    // --- Parameters.
    // Appends the field list of the kind (the caller's list is not cleared).
    void FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TKClass_FieldDefs& FieldDefs, TDataTypeFieldListType ListType) const;
    // The column list of a data table: for dttt_tab01 the DATTABS columns and the parameters,
    // for the value tables their column set and the optional columns of the option word.
    void FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(TDataTypeTableType TableType, TKClass_FieldDefs& FieldDefs) const;
    // Every parameter in group order (not owned).
    QList<TKClass_FieldDef*> Parameters() const;
    TKClass_FieldDef* MESPARAM_DATTYPE_FindFieldDef(const QString& Name) const;
    // The field index of the offset parameter in the complete field list, -1 when none.
    qint32 MESPARAM_DATTYPE_GetOffsetFieldIndex() const;
    // Parameter id to field index in the complete field list, for parameters with an id.
    void FIELDS_GetParamIDMap(QHash<qint32, qint32>& Map) const;
    // The highest parameter id of the data type and its sub data types.
    quint32 MaxParamID() const;
    // Gives each parameter with id 0 or an id used before it the next id above LastUsedParamID;
    // false when any id changed.
    bool MESPARAM_DATATYPE_CheckParamIDs(quint32 LastUsedParamID);
    // Removes the parameters of those names, then the groups left empty.
    void MESPARAM_DATATYPE_DropFields(const QStringList& DropFields);

    // The SYS_DATTYPES row: code, name, option word.
    void RECORD_Get(TKDO_DF_DataRecord& Record) const;
    // The first measurement-point type of the description that offers the data type, empty
    // when none.
    QString FindFirstInvTypeDescriptor() const;

    QString UserClassName() const override { return Name(); }

protected:
    TKClass_MeasurementDataType() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;
};

// A list of data types (class id 579): the description's root data types, or the sub data
// types of one data-type group.
class TKClass_MeasurementDataTypes : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MeasurementDataTypes, TK_Kolvex)
public:
    TKClass_MeasurementDataType* DataType(qsizetype index) const;
    // By code ignoring case, this level only.
    TKClass_MeasurementDataType* FindDataType(const QString& Code) const;
    TKClass_MeasurementDataType* AddDataType(const QString& Code, const QString& Name, quint32 Options);
    // "name [code]" of each data type of this level, sorted, with the data type as the line's
    // object.
    void ROOT_GetDataTypeNames(TStringList& List) const;

    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_MeasurementDataTypes() = default;
    void InitProperties() override;
};

// A group of sub data types of a complex data type (class id 1047): id (property 1, a global
// id text), name (2), the sub data types (child 3).
class TKClass_MeasurementDataTypeGroup : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MeasurementDataTypeGroup, TK_Kolvex)
public:
    static constexpr quint8 PropID = 1;
    static constexpr quint8 PropName = 2;
    static constexpr quint8 ObjDataTypes = 3;

    QString ID() const { return GetPVString(PropID); }
    void SetID(const QString& value) { SetPVString(PropID, value); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    TKClass_MeasurementDataTypes* GetMeasurementDataTypes() const;

    QString UserClassName() const override { return Name(); }

protected:
    TKClass_MeasurementDataTypeGroup() = default;
    void InitProperties() override;
};

// The data-type groups of a complex data type (class id 1048).
class TKClass_MeasurementDataTypeGroups : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MeasurementDataTypeGroups, TK_Kolvex)
public:
    TKClass_MeasurementDataTypeGroup* Group(qsizetype index) const;
    // By name ignoring case.
    TKClass_MeasurementDataTypeGroup* FindGroupByName(const QString& Name) const;
    TKClass_MeasurementDataTypeGroup* AddGroup(const QString& ID, const QString& Name);

    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_MeasurementDataTypeGroups() = default;
    void InitProperties() override;
};

// One optional column of the value tables: the option bit that adds it, the tables it goes on
// (LDMVAL only, or LDMVAL and LDMTXT), name, type letter, length and decimals.
struct TMesOptionalColumn {
    int OptionBit;
    bool OnTextTable;
    const char16_t* Name;
    char16_t Type;
    quint8 Len;
    quint8 Dec;
};
// The optional columns in the order they are appended.
const QList<TMesOptionalColumn>& MeasurementOptionalColumns();
