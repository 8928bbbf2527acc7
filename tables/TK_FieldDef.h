#pragma once

// STORED FORMAT: field definitions are stored in every table structure, object-type file and
// data-type file, and exchanged with definition tables as positional rows. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"
#include "tables/K3_TC.h"

#include <QtCore/QString>

class IKolvexDictionary;
class IKolvexGridMetrics;
class TIVO_ExtField;
class TKDO_DF_DataRecord;
class TLTO_TblFldEntry;
class TStringList;

// One column of a table: a field of an object type's table, a parameter of a measurement data
// type, a column of a system table or of an imported list (class id 327).
class TKClass_FieldDef : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_FieldDef, TK_Kolvex)
public:
    static constexpr quint8 PropField_Name = 1;
    static constexpr quint8 PropField_Type = 2;
    static constexpr quint8 PropField_Len = 3;
    static constexpr quint8 PropField_Dec = 4;
    static constexpr quint8 PropField_Cnt = 5;
    static constexpr quint8 PropField_Opt = 6;
    static constexpr quint8 PropField_Long = 7;
    static constexpr quint8 PropField_Dic = 8;
    static constexpr quint8 PropField_Grp = 9;
    static constexpr quint8 PropField_Unit = 10;
    static constexpr quint8 PropField_Fmt = 11;
    static constexpr quint8 PropField_Def = 12;
    static constexpr quint8 PropParam_ID = 13;
    static constexpr quint8 PropField_Dtl = 14;
    static constexpr quint8 PropField_Met = 15;
    static constexpr quint8 PropField_Lab = 16;
    static constexpr quint8 PropField_Com = 17;
    static constexpr quint8 PropField_Prp = 18;

    // Option bits of Field_Opt (bit n has the value 2^n). Bits 9, 16 and 25 to 31 have no
    // meaning and are kept as they are.
    static constexpr int OptHasIndex = 0;
    static constexpr int OptHasUniqueIndex = 1;
    static constexpr int OptIsMesParamOffset = 2;   // for a table field: signs of level 1
    static constexpr int OptIsRequired = 5;
    static constexpr int OptDictionaryDropDown = 6;
    static constexpr int OptDictionaryOneCodeOnly = 7;
    static constexpr int OptMesParamVisible = 8;
    static constexpr int OptWithoutChangeProtocol = 10;
    static constexpr int OptMesParamCalculated = 11;
    static constexpr int OptMesParamNegativeAllowed = 12;
    static constexpr int OptMesParamInorganic = 13;
    static constexpr int OptIsReadOnly = 14;
    static constexpr int OptMesParamExtern = 15;
    static constexpr int OptDictionaryCodeToDB = 17;
    static constexpr int OptDictionaryRecodeDefaultText = 18;
    static constexpr int OptUnitConversion = 19;
    static constexpr int OptIsLastFixedCol = 20;
    static constexpr int OptMesParamLastValueDefault = 21;
    static constexpr int OptEditExponent = 22;
    static constexpr int OptIsEventField_DatTypDesc = 23;
    static constexpr int OptIsEventField_Param = 24;

    // --- Published properties.
    QString Field_Name() const { return GetPVString(PropField_Name); }
    void SetField_Name(const QString& value) { SetPVString(PropField_Name, value); }
    // "C" text, "N" number, "D" date, "S" timestamp, "M" memo, "B" blob.
    QString Field_Type() const { return GetPVString(PropField_Type); }
    void SetField_Type(const QString& value) { SetPVString(PropField_Type, value); }
    quint8 Field_Len() const { return GetPVByte(PropField_Len); }
    void SetField_Len(quint8 value) { SetPVByte(PropField_Len, value); }
    quint8 Field_Dec() const { return GetPVByte(PropField_Dec); }
    void SetField_Dec(quint8 value) { SetPVByte(PropField_Dec, value); }
    quint16 Field_Cnt() const { return GetPVWord16(PropField_Cnt); }
    void SetField_Cnt(quint16 value) { SetPVWord16(PropField_Cnt, value); }
    quint32 Field_Opt() const { return GetPVWord32(PropField_Opt); }
    void SetField_Opt(quint32 value) { SetPVWord32(PropField_Opt, value); }
    // The caption; may hold the unit placeholder "$%du$".
    QString Field_Long() const { return GetPVString(PropField_Long); }
    void SetField_Long(const QString& value) { SetPVString(PropField_Long, value); }
    // A descriptor beginning with "@" marks a field edited through a user button.
    QString Field_Dic() const { return GetPVString(PropField_Dic); }
    void SetField_Dic(const QString& value) { SetPVString(PropField_Dic, value); }
    QString Field_Grp() const { return GetPVString(PropField_Grp); }
    void SetField_Grp(const QString& value) { SetPVString(PropField_Grp, value); }
    // With unit conversion a metric and an imperial unit name joined by "_".
    QString Field_Unit() const { return GetPVString(PropField_Unit); }
    void SetField_Unit(const QString& value) { SetPVString(PropField_Unit, value); }
    // A number format for numbers, a display length for texts and memos.
    QString Field_Fmt() const { return GetPVString(PropField_Fmt); }
    void SetField_Fmt(const QString& value) { SetPVString(PropField_Fmt, value); }
    QString Field_Def() const { return GetPVString(PropField_Def); }
    void SetField_Def(const QString& value) { SetPVString(PropField_Def, value); }
    quint32 Param_ID() const { return GetPVWord32(PropParam_ID); }
    void SetParam_ID(quint32 value) { SetPVWord32(PropParam_ID, value); }
    QString Field_Dtl() const { return GetPVString(PropField_Dtl); }
    void SetField_Dtl(const QString& value) { SetPVString(PropField_Dtl, value); }
    QString Field_Met() const { return GetPVString(PropField_Met); }
    void SetField_Met(const QString& value) { SetPVString(PropField_Met, value); }
    QString Field_Lab() const { return GetPVString(PropField_Lab); }
    void SetField_Lab(const QString& value) { SetPVString(PropField_Lab, value); }
    QString Field_Com() const { return GetPVString(PropField_Com); }
    void SetField_Com(const QString& value) { SetPVString(PropField_Com, value); }
    // Lines name=value separated by CR LF.
    QString Field_Prp() const { return GetPVString(PropField_Prp); }
    void SetField_Prp(const QString& value) { SetPVString(PropField_Prp, value); }

    // --- Run-time members (not stored).
    TFieldType PhysicalDataType = ftUnknown;   // as the database reports the column
    qint32 PhysicalIndex = -1;                 // column index in a database result
    TUnitType CurrentInputUnitSystem = tuc_metric;
    qint32 ValueCount = -1;                    // values of a measurement parameter; -1 not counted
    QString ValueS;
    // The validation settings (a TKClass_FieldValidate), owned; none until they are prepared.
    TK_Kolvex* ValidateOptions() const { return FValidateOptions.get(); }
    void SetValidateOptions(TKOwned<TK_Kolvex> options);

    // --- Option bits as properties.
    bool GetOptionBit(int bit) const;
    void SetOptionBit(int bit, bool value);
    bool HasIndex() const { return GetOptionBit(OptHasIndex); }
    bool HasUniqueIndex() const { return GetOptionBit(OptHasUniqueIndex); }
    void SetHasUniqueIndex(bool value) { SetOptionBit(OptHasUniqueIndex, value); }
    bool IsMesParamOffset() const { return GetOptionBit(OptIsMesParamOffset); }
    void SetIsMesParamOffset(bool value) { SetOptionBit(OptIsMesParamOffset, value); }
    bool IsRequired() const { return GetOptionBit(OptIsRequired); }
    void SetIsRequired(bool value) { SetOptionBit(OptIsRequired, value); }
    bool DictionaryDropDown() const { return GetOptionBit(OptDictionaryDropDown); }
    void SetDictionaryDropDown(bool value) { SetOptionBit(OptDictionaryDropDown, value); }
    // One bit: without drop-down only one code, with drop-down the list entry may be edited.
    bool DictionaryOneCodeOnly() const { return GetOptionBit(OptDictionaryOneCodeOnly); }
    void SetDictionaryOneCodeOnly(bool value) { SetOptionBit(OptDictionaryOneCodeOnly, value); }
    bool DictionaryEditLongText() const { return GetOptionBit(OptDictionaryOneCodeOnly); }
    void SetDictionaryEditLongText(bool value) { SetOptionBit(OptDictionaryOneCodeOnly, value); }
    bool MesParamVisible() const { return GetOptionBit(OptMesParamVisible); }
    void SetMesParamVisible(bool value) { SetOptionBit(OptMesParamVisible, value); }
    // Also true for the fields INVID, SMPNAME, SMPDATE and SMPTIME.
    bool WithoutChangeProtocol() const;
    void SetWithoutChangeProtocol(bool value) { SetOptionBit(OptWithoutChangeProtocol, value); }
    bool MesParamCalculated() const { return GetOptionBit(OptMesParamCalculated); }
    void SetMesParamCalculated(bool value) { SetOptionBit(OptMesParamCalculated, value); }
    bool MesParamNegativeAllowed() const { return GetOptionBit(OptMesParamNegativeAllowed); }
    void SetMesParamNegativeAllowed(bool value) { SetOptionBit(OptMesParamNegativeAllowed, value); }
    bool MesParamInorganic() const { return GetOptionBit(OptMesParamInorganic); }
    void SetMesParamInorganic(bool value) { SetOptionBit(OptMesParamInorganic, value); }
    bool IsReadOnly() const { return GetOptionBit(OptIsReadOnly); }
    void SetIsReadOnly(bool value) { SetOptionBit(OptIsReadOnly, value); }
    bool MesParamExtern() const { return GetOptionBit(OptMesParamExtern); }
    // One bit: with drop-down the code goes to the database, without it the long text is shown.
    bool DictionaryCodeToDB() const { return GetOptionBit(OptDictionaryCodeToDB); }
    void SetDictionaryCodeToDB(bool value) { SetOptionBit(OptDictionaryCodeToDB, value); }
    bool DictionaryEditLongQuery() const { return GetOptionBit(OptDictionaryCodeToDB); }
    void SetDictionaryEditLongQuery(bool value) { SetOptionBit(OptDictionaryCodeToDB, value); }
    bool DictionaryRecodeDefaultText() const { return GetOptionBit(OptDictionaryRecodeDefaultText); }
    void SetDictionaryRecodeDefaultText(bool value) { SetOptionBit(OptDictionaryRecodeDefaultText, value); }
    bool UnitConversion() const { return GetOptionBit(OptUnitConversion); }
    void SetUnitConversion(bool value) { SetOptionBit(OptUnitConversion, value); }
    bool IsLastFixedCol() const { return GetOptionBit(OptIsLastFixedCol); }
    void SetIsLastFixedCol(bool value) { SetOptionBit(OptIsLastFixedCol, value); }
    bool MesParamLastValueDefault() const { return GetOptionBit(OptMesParamLastValueDefault); }
    void SetMesParamLastValueDefault(bool value) { SetOptionBit(OptMesParamLastValueDefault, value); }
    bool EditExponent() const { return GetOptionBit(OptEditExponent); }
    void SetEditExponent(bool value) { SetOptionBit(OptEditExponent, value); }
    bool IsEventField_DatTypDesc() const { return GetOptionBit(OptIsEventField_DatTypDesc); }
    void SetIsEventField_DatTypDesc(bool value) { SetOptionBit(OptIsEventField_DatTypDesc, value); }
    bool IsEventField_Param() const { return GetOptionBit(OptIsEventField_Param); }
    void SetIsEventField_Param(bool value) { SetOptionBit(OptIsEventField_Param, value); }

    // The dictionary input type, read from bits 6, 7, 17 and 18 (0 without dictionary).
    // Writing 0 changes nothing; another value clears bit 18 and sets the bits of its row.
    TVAL_InpFldType DictionaryInputType() const;
    void SetDictionaryInputType(TVAL_InpFldType value);

    // --- Type and dimension.
    TKolvexFieldType FieldTypeType() const;
    // The first character of Field_Type, "C" when it is empty.
    QChar Field_TypeC() const;
    bool FieldTypeNumeric() const;
    // Type letter, length and decimals of the row; a dictionary stays only for letter C.
    void InitializeFieldType(const TKolvexFieldTypeDef& fieldTypeDef);
    QString FieldTypeName() const;
    // The first type whose name equals the text (ignoring case); nothing for no match.
    void SetFieldTypeName(const QString& name);
    // Text, Integer (Small), Integer (Long), Double, Date and Memo.
    static void BuildFieldTypesList(TStringList& list);
    // Field_Type " (" Field_Len ":" Field_Dec ")".
    QString FieldTypeDescription() const;
    // Field_Type is exactly "N", "C", "D", "S".
    bool IsNumeric() const;
    bool IsCharField() const;
    bool IsDateField() const;
    bool IsTimeStampField() const;
    bool IsDicField() const;
    // 2 for letter N, 4 for letter D, else 0.
    qint32 GetFieldTypeOpt() const;
    bool IsField(const QString& fieldName) const;
    // The name, or the part after its first ":" (right-trimmed).
    QString GetFieldNameAfterDoppelpunkt() const;
    // One of INVID, SMPID, SMPNAME, SMPDATE, SMPTIME, INVTYPE (exact case).
    bool CheckFieldInHeader() const;
    // Option bit art + 1: sign levels 1 to 3.
    bool UseForSign(quint8 art) const;
    // The table type of the enclosing table structure; 0 outside one.
    quint16 ParentTableType() const;
    bool CanEditField() const;
    bool IsDatTypReadOnly() const;
    // The descriptor followed by Param_ID, zero-padded to at least 5 digits.
    QString GetParamDesc(const QString& datTypDesc) const;
    bool CanAssignData(const TKClass_FieldDef* sourceFieldDef) const;
    // True at the first difference from the system parameter.
    bool MES_DiffSysConfig(const TKClass_FieldDef* sysParam) const;
    QString GetDateTimeAsString(double dateTime) const;

    // Which properties apply to the field's letter or type.
    bool Field_Len_Used() const;
    quint8 Field_Len_Min() const;
    quint8 Field_Len_Max() const;
    bool Field_Dec_Used() const;
    bool Field_EditExponent_Used() const;
    bool Field_NegativeAllowed_Used() const;
    bool Field_UnitConversion_Used() const;
    bool Field_Unit_Used() const;
    bool Field_Fmt_Used() const;
    bool Field_Dic_Used() const;

    // --- Display.
    void GetDisplayUnits(qint32& vor, qint32& nach, TFormatNumberOptions& formatNumberOptions) const;
    void GetDisplayUnits(qint32& vor, qint32& nach) const;
    qint32 GetDisplayDecimals() const;
    // The unit index for the unit system and both digit pairs.
    qint32 GetDynamicUnit(TUnitType unitType, qint32& metricVor, qint32& metricNach, qint32& imperialVor,
                          qint32& imperialNach) const;
    void GetDynamicDisplayUnits(TUnitType unitType, qint32& maxVor, qint32& maxNach) const;
    QString GetUnitName(TUnitType unitType) const;
    // Replaces the first "$%du$" of the long name by the unit name and sets the display format.
    void SetLongNameUnits(TUnitType unitType);
    // Fixed-point text with the display decimals, locale separator or ".".
    QString GetRealFormatEString(double value) const;
    QString GetRealFormatIString(double value) const;
    QString Field_LongDisplay() const;
    // The caption of a grid column; with unit conversion it sets the display format.
    QString GetDisplayName(bool useShortName, bool showUnit, TUnitType unitType, TMesPointRegType mesPointRegType);
    qint32 GetDefaultGridColWidth(const IKolvexGridMetrics& canvas, qint32 clientWidth, qint32 sortButtonWidth,
                                  qint32 filterButtonWidth, qint32 dateButtonWidth) const;
    QString DictionaryInputTypeDescription() const;
    // The descriptions of the input types 1 to 8.
    static void BuildDictionaryInputTypeList(TStringList& list);
    void SetDictionaryInputTypeFromDescription(const QString& description);

    // --- Dictionary access.
    bool DICT_GetDictDesc(QString& dictionaryDesc) const;
    IKolvexDictionary* DICT_GetDictionary() const;
    bool DICT_HasLoadedDictionary(QString& dictionaryDesc) const;

    // --- Laboratory and additional properties.
    bool IsAssigned2Lab(const QString& lab) const;
    bool HasLabDefaults() const;
    bool HasProperty(const QString& property) const;
    QString GetProperty(const QString& property) const;
    void GetPropertyNames(TStringList& propNames) const;

    // --- Exchange with definition tables (18 positions).
    void GetDFRecord(const QString& dataTypeDesc, TKDO_DF_DataRecord& record) const;
    // Reads positions 1 to 17, then CheckBasicProperties and CheckPlainFieldName (the name
    // goes into statements as it stands).
    void SetFromDFRecord(const TKDO_DF_DataRecord& record);

    // --- Previous-version object-type files (core/legacy).
    // Properties 1 to 12 from a field entry; nothing for none.
    void SetToGC(const TLTO_TblFldEntry* fldEntry);
    // SetToGC with the parameter's field object, then Param_ID and Field_Prp (the lines of its
    // Properties); nothing for none.
    void SetExtFieldToGC(const TIVO_ExtField* extField);

    // --- Checks.
    // Raises when the definition is not well formed (1896 to 1899, with 1900 added).
    void CheckBasicProperties() const;
    bool CheckBasicPropertiesSilent() const;
    // The name is a reserved word or a system field name (ignoring case).
    bool HasReservedName() const;
    // Value, name and length checks and the validation settings (TK_FieldDef_Checks.cpp).
    // True when the value text fits the field; else false with the message in errText.
    bool CheckValue(const QString& value, QString& errText) const;
    bool IsValidFieldName() const;
    // A name that can stand in SQL as it is: ASCII letters, digits and "_", not beginning with a
    // digit (KDO_IsValidSQLName). Field definitions read from a database or a file must have one.
    bool IsPlainFieldName() const;
    // Raises message 10350 naming the field when its name is not plain.
    void CheckPlainFieldName() const;
    bool IsValidFieldLength(quint8 length, quint8 decimals) const;
    void SetValidFieldLength(quint8 length, quint8 decimals);
    // Builds ValidateOptions (a TKClass_FieldValidate) for the unit system.
    void PrepareValidationOptions(TUnitType inputUnitSystem);

    // --- Root class operations.
    // The long name; inside a measurement parameter group followed by " [" name "]".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    QString ObjectPathCollectionItemIdentifier() const override;
    // Field_Long.
    QVariant GetSortValue() const override;

protected:
    TKClass_FieldDef() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;

private:
    TKOwned<TK_Kolvex> FValidateOptions;
};
