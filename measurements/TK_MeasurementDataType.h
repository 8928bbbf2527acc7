#pragma once

// STORED FORMAT: data types are stored in measurement descriptions. A change needs a round-trip
// test.

#include "core/model/TK_Kolvex.h"
#include "measurements/TK_MeasurementParameterGroup.h"

#include "tables/K3_TC.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class TIVO_DATTYP;
class TIVO_STFGRP;
class TKClass_CalcFormulas;
class TKClass_CompListGroups;
class TKClass_FieldDef;
class TKClass_FieldDefs;
class TKClass_Record;
class TKClass_KolvexTree;
class TKClass_KolvexTreeNode;
class TKClass_MeasurementDataTypeGroups;
class TKClass_MeasurementDescription;
class TKClass_MesProgram;
class TKClass_MesPrograms;
class TKClass_Plausibilities;
class TKClass_ShortCut;
class TKDO_DF_DataRecord;
class TKDO_DF_ExecuteCommand;
class TKDODatabase;
class TPJO_Database;
class TStringList;

// The kinds of data tables of a data type.
enum TDataTypeTableType : quint8 { dttt_tab01, dttt_val, dttt_txt, dttt_dat };

// Which fields a data type's field list holds.
enum TDataTypeFieldListType : quint8 {
    dtfltp_CompleteTable,    // INVID, INVTYPE, SMPID, SMPNAME, SMPDATE, SMPTIME, PARSMPID, KOLVEXGUID, parameters
    dtfltp_DatabaseTable,    // the first six and the parameters
    dtfltp_UserParameters,   // SMPNAME, SMPDATE, SMPTIME (when the type has them) and the parameters
    dtfltp_ParametersOnly,   // the parameters in group order
};

// The options of a data type's parameter tree (BuildParameters): the sample fields (name, date,
// time as the data type has them) before the parameters, only numeric parameters, and the
// structure (the parameters under nodes of their groups, the sub data types below them).
enum TMesBuildParametersOption : quint32 {
    mbpo_SampleFields = 0x1,
    mbpo_NumberFieldsOnly = 0x2,
    mbpo_Structure = 0x4,
};

// One measurement data type (class id 578): code (property 1), name (2), option word (3),
// parameter groups (child 4), calculation formulas (child 5), plausibility rules (child 6),
// measurement programs (child 7), comparison-list groups (child 8), shortcut (child 9), global
// id (10), data-type groups of a complex type (child 13), sort field "[name]" (14) and sort
// direction (15). A root data type lies in the description's data types; a sub data type in
// the data types of one of its root's data-type groups.
class TKClass_MeasurementDataType : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MeasurementDataType, TK_Kolvex)
public:
    static constexpr quint8 PropCode = 1;
    static constexpr quint8 PropName = 2;
    static constexpr quint8 PropOptions = 3;
    static constexpr quint8 ObjParameterGroups = 4;
    static constexpr quint8 ObjCalcFormulas = 5;
    static constexpr quint8 ObjPlausibilities = 6;
    static constexpr quint8 ObjMesPrograms = 7;
    static constexpr quint8 ObjCompareLists = 8;
    static constexpr quint8 ObjShortCut = 9;
    static constexpr quint8 PropKolvexGUID = 10;
    static constexpr quint8 ObjDataTypeGroups = 13;
    static constexpr quint8 PropSortField = 14;
    static constexpr quint8 PropSortDescending = 15;

    // Bits of the option word.
    static constexpr int OptLDM = 2;
    static constexpr int OptWithoutDateTime = 5;
    static constexpr int OptWithoutName = 6;
    static constexpr int OptListCompare = 7;
    static constexpr int OptHidden = 8;
    static constexpr int OptReadOnly = 9;
    static constexpr int OptWithoutTime = 10;
    static constexpr int OptExtParams = 11;
    static constexpr int OptIonBalance = 12;
    static constexpr int OptKolvexClass = 13;   // the values are stored objects (class XML)
    static constexpr int OptLabCondition = 14;
    static constexpr int OptQualityCheck = 16;
    static constexpr int OptKolvexGUID = 17;
    // A data type the system ships, and whether such a type may be changed.
    static constexpr int OptSystem = 18;
    static constexpr int OptRecordChangeProtocol = 19;
    static constexpr int OptCanChangeSystem = 20;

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
    TKClass_CalcFormulas* GetCalcFormulas() const;
    TKClass_Plausibilities* GetPlausibilities() const;
    TKClass_MesPrograms* GetMesPrograms() const;
    TKClass_CompListGroups* GetCompareLists() const;
    TKClass_ShortCut* GetShortCut() const;

    // --- Run-time members (not stored).
    bool DicsLoaded = false;
    qint32 RecordCount = -1;   // the samples counted in a database; -1 not counted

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
    // True for a data type that is no system data type, or a system data type that may change.
    bool GetCanChangeSystemDT() const { return !Option_System() || OptionBit(OptCanChangeSystem); }
    bool Option_WithoutDateTime() const { return OptionBit(OptWithoutDateTime); }
    bool Option_WithDateTime() const { return !Option_WithoutDateTime(); }
    // Without time: also true for a data type without date and time.
    bool Option_WithoutTime() const { return Option_WithoutDateTime() || OptionBit(OptWithoutTime); }
    bool Option_WithoutName() const { return OptionBit(OptWithoutName); }
    bool Option_WithName() const { return !Option_WithoutName(); }
    bool Option_Hidden() const { return OptionBit(OptHidden); }
    bool Option_KolvexClass() const { return OptionBit(OptKolvexClass); }
    bool Option_RecordChangeProtocol() const { return OptionBit(OptRecordChangeProtocol); }
    bool Option_ListCompare() const { return OptionBit(OptListCompare); }
    bool Option_IonBalance() const { return OptionBit(OptIonBalance); }

    // --- Information.
    // False for a data type whose values are stored objects, a hidden and a read-only one.
    bool INFO_CanImportData() const;
    // The code has three characters: "L" and a two-digit number above 0 ("L01" to "L99").
    bool INFO_IsGeotechnical() const;
    // The grain-size data type "K78".
    bool INFO_IsGrainSize() const;
    // The name, or the code when the name is empty.
    QString DATTYP_GetName() const;

    // --- Tree.
    bool INFO_IsRootDataType() const;
    bool INFO_IsSubDatType() const { return !INFO_IsRootDataType(); }
    bool INFO_HasSubDataTypes() const;
    // The data type whose data-type group holds this one; none for a root data type.
    TKClass_MeasurementDataType* INFO_GetParentDataType() const;
    // The data type and all its sub data types.
    qint32 INFO_COMPLEX_DataTypeCount() const;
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
    bool MESPARAM_DATTYPE_HasField(const QString& Name) const { return MESPARAM_DATTYPE_FindFieldDef(Name); }
    // The parameter at the field index of the complete field list; none for a system field or
    // an index past the parameters.
    TKClass_FieldDef* MESPARAM_DATTYPE_FindFieldDefByIndex(qint32 FieldIndex) const;
    // The field index of the name in the complete field list: the eight system fields first, the
    // parameters from MESPARAM_DATATYPE_ParameterStart; -1 when the data type has no such field.
    qint32 FIELDDEFS_DATTYPE_FindFieldIndex(const QString& Name) const;
    // The definition of a field of the complete field list: a parameter, else the system
    // structure's definition of a system field (none without the system structures).
    TKClass_FieldDef* FIELDDEFS_DATTYPE_FindFieldDef(const QString& Name) const;
    // The name of the field at the index of the complete field list; empty past the last.
    QString FIELD_GetShortByNumber(qint32 FieldIndex) const;
    // The unit of the parameter; empty for an unknown one.
    QString FIELD_GetUnit(const QString& Name) const;
    // For each parameter that carries the property a line: the field name, "," and the value.
    void MESPARAM_DATTYPE_GetByProperty(TStringList& List, const QString& Property) const;
    // Keeps only the parameters the field list names (ignoring case), or those carrying the
    // property; groups left empty go.
    void MESPARAM_DATTYPE_ReduceOnFieldDefs(const TKClass_FieldDefs& FieldDefs);
    void MESPARAM_DATTYPE_ReduceOnProperty(const QString& Property);
    // The field indexes of the named fields in list order; names the data type lacks are skipped.
    void GetIdxCollByFieldList(QList<qint32>& Indexes, const QStringList& FieldNames) const;
    // Copy becomes a copy of the data type reduced to the parameters of the field list.
    void DATTYP_GetFromFieldList(TKClass_MeasurementDataType& Copy, const QStringList& FieldList) const;
    // Appends to Fields a copy of each parameter that holds a value in the record (a record of
    // the complete field list), the value as its run-time text ValueS; parameters without a
    // value are left out.
    void RECORD_GetUsedFields(const TKClass_Record& Record, TKClass_FieldDefs& Fields) const;

    // --- Editing (the measurement editor's grids; field indexes of the complete field list).
    // The grid fields: for each parameter group in order (only the one of that code when one is
    // given), the index of each of its parameters whose name the list holds (ignoring case).
    void MESPARAM_DATTYPE_BuildGridFields(const QStringList& FieldNames, const QString& GroupCode,
                                          QList<qint32>& GridFields) const;
    // When the user has laboratory parameters in the database (the user-rights value of kind 10,
    // USERRIGHTS_GetLabParams), keeps the names of the parameters assigned to that laboratory;
    // names that are no parameter go. Without laboratory parameters the list stays as it is.
    // Defined in the library measurements_data (it reads the database's user rights).
    void MESPARAM_DATATYPE_ReduceListByLabor(QStringList& FieldNames, const TPJO_Database& Database) const;
    // Puts the identifying columns in front, in this order and each once: INVID (when the grid
    // shows the measuring point), SMPNAME (with names and not geotechnical), SMPDATE (with date
    // and time), SMPTIME (with time).
    void EDIT_CheckAddIdentFields(QList<qint32>& GridFields, bool ShowsMeasurementPointColumn) const;
    // The INVID column: the dictionary of the measuring points ("%IMDIID"), read-only in
    // start-parameter mode.
    static void EDIT_PrepareINVIDField(TKClass_FieldDef& Field, bool StartParameterMode);
    // The grid fields of a sub data type's level: the complete field list without INVID,
    // INVTYPE, SMPID, PARSMPID and KOLVEXGUID.
    void EDIT_PrepareSubDataTypeFields(QList<qint32>& GridFields) const;
    // Each parameter without a value in the record (a record of the complete field list) gets
    // its default: the parameter's own default text (Field_Def), else that of the same-named
    // parameter of the data type of this code in the system configuration
    // (KolvexSystemMeasurementDescription). The texts are read as a table's field defaults
    // ("$%NOW$" a date formula, "$%WSUSERNAME$" the logged-on user, "$%ReadOnlyAfterCreate$"
    // nothing); values present stay.
    void EDIT_SetRecordDefaults(TKClass_Record& Record) const;
    // The field names of the user fields (with the sample fields when asked) or of the parameters
    // in the list format; a parameter's line carries the parameter itself (not owned).
    void FIELDDEFS_GetFieldNames(TStringList& List, TFieldListFormat ListFormat, bool WithSampleFields) const;
    // The parameter tree: a node of the data type (its name and descriptor Prefix + code) with
    // its fields below as the options say (TMesBuildParametersOption); a field node's descriptor
    // is Prefix, the code, ":" (": " after a prefix) and the field name.
    void BuildParameters(TKClass_KolvexTree* Tree, TKClass_KolvexTreeNode* ParentNode, quint32 Option,
                         const QString& Prefix) const;
    // The descriptor of a field node of BuildParameters.
    QString ParameterReference(const QString& FieldName, const QString& Prefix) const;
    // The field picker's tree: a top-level node per field a user edits (the sample fields the
    // data type has, then the parameters in group order), "long name [name]" with the field's
    // definition as data; a sample field without a system definition is left out.
    bool BuildParameterTree(TK_Kolvex* PropKolvex, qint32 PropID, TKClass_KolvexTree* Tree,
                            QString& InfoHint) override;

    // --- Measurement programs and comparison lists.
    // By name ignoring case; none when absent.
    TKClass_MesProgram* MESPROGRAM_Get(const QString& Name) const;
    // The program whose property 4 is 1; none when there is none.
    TKClass_MesProgram* MESPROGRAM_GetStandard() const;
    void MESPROGRAMS_GetList(TStringList& List) const;
    void COMPLISTGROUPS_GetList(TStringList& List) const;
    // An enabled formula writes into a target field.
    bool HasDestinationActive() const;

    // --- Files of the previous version.
    // Code, name, options, parameter groups (with their parameters) and shortcut of the old
    // data type; the other children are left as they are.
    void SetToGC(const TIVO_DATTYP& Old);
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

    // The database whose description holds the data type at any level; none outside one.
    TKDODatabase* BoundDatabase() const;

    // "name [code]", the code alone without a name; "New data type" before either is given.
    QString UserClassName() const override;
    // In a database's description the frame that writes each change into the database.
    TK_KolvexClass GetFrameClass(TK_Kolvex* ReferenceObject) const override;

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
    // Adds to the tree a node "Comparison lists" (message 4070, descriptor "CALCPARS") with, for
    // each data type of this level that has comparison lists, a node of the data type, under
    // it a node per group and under that a node per list whose descriptor is the macro
    // "%LCVALUE:", the group name, "#" and the list name. Nothing without comparison lists.
    void COMPLISTS_BuildParameters(TKClass_KolvexTree* Tree, TKClass_KolvexTreeNode* ParentNode) const;

    // In a database's description a new data type is added there and only there: the list
    // offers no other button (a data type is removed by its own command).
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Data types".
    QString UserClassName() const override;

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
    // The sub data types, the items its named-collection frame edits.
    TK_Kolvex* NamedCollectionItems() const override;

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

// The frame model of a data type of a database's description: its frame writes every change
// into the database's data-type tables at once.
class TKFrame_MeasurementDataTypeDB : public TK_Kolvex {
    TK_DECLARE_CLASS(TKFrame_MeasurementDataTypeDB, TK_Kolvex)
protected:
    TKFrame_MeasurementDataTypeDB() = default;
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
