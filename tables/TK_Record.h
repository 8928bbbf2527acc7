#pragma once

// STORED FORMAT: records are stored with every table (child 1 values, property 2 state, child 3
// class data). A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "tables/K3_TC.h"
#include "tables/TK_MesValueExtension.h"

#include <QtCore/QString>
#include <QtCore/QStringView>

#include <memory>
#include <utility>
#include <vector>

class TKClass_FieldDef;
class TKClass_FieldDefs;
class TKClass_Record;
class TKClass_Table;
class TKClass_TableStructure;
class TKDO_DF_DataRecord;
class TKDO_DF_ExecuteCommand;
class TNumberChars;
class TStringList;

enum TRecordState : quint8 { trst_read, trst_update, trst_new, trst_delete };
enum TSVO_UsedINVType : quint8 { uit_NotUsed, uit_Mes, uit_Adc };

// ---- Class data of records read from a class stream or class XML ----
// Records take class data (item 3) from what they are read from only while a scope allows it:
// when a whole object is inserted from its class XML text. Elsewhere class data is attached at
// run time and an item 3 in the input is ignored.
bool RecordClassDataReadAllowed();
class TKRecordClassDataReadScope {
public:
    TKRecordClassDataReadScope();
    ~TKRecordClassDataReadScope();
    TKRecordClassDataReadScope(const TKRecordClassDataReadScope&) = delete;
    TKRecordClassDataReadScope& operator=(const TKRecordClassDataReadScope&) = delete;

private:
    bool FPrevious;
};

// ---- Import record information of a measurement import ----
// The measurement import attaches its information about a record as the record's class data;
// the table layer reads the decision and the per-field validity through this interface.
enum TKMesImportRecordState : quint8 {
    kmirs_NewImport,
    kmirs_UpdateImport,
    kmirs_NewIgnore,
    kmirs_UpdateIgnore,
    kmirs_NotPlausible,
    kmirs_WithoutData,
    kmirs_WithoutMesPointLink,
    kmirs_WithoutMesParamLink,
    kmirs_WithoutSampleData,
    kmirs_ExistingSampleData,
    kmirs_ErrorInSampleData,
};
enum TKMesImportValueState : quint8 { kmivs_IsValid, kmivs_IsInValid, kmivs_IsInValidEmpty };

class IKMesImportRecordInfo {
public:
    virtual TKMesImportRecordState ImportRecordState() const = 0;
    // The state of the value of the field index.
    virtual TKMesImportValueState ImportValueState(qint32 fieldIndex) const = 0;
    // Enters a field that failed the import validation into the value list.
    virtual void AddValidInfo(qint32 fieldIndex, TKMesImportValueState state, const QString& errorMessage) = 0;

protected:
    ~IKMesImportRecordInfo() = default;
};

// ---- In-memory values ----

// The values of one record, packed into one buffer of UTF-16 units in insertion order: per value
// the field index, the length (one unit below 0x8000, else two units with the top bit set) and
// the characters. Extensions are kept in a side list that exists only when a value has one.
//
// Beside the texts, at run time only, the numbers of up to two fields as their texts read
// (TKClass_Record::GetValueReal): the text is the truth, and every write of a value, a field
// index or the whole record forgets the numbers it touches, so that a number kept is always
// the one its text gives.
class TMEMClass_RecordValues {
public:
    TMEMClass_RecordValues() = default;
    TMEMClass_RecordValues(const TMEMClass_RecordValues&) = delete;
    TMEMClass_RecordValues& operator=(const TMEMClass_RecordValues&) = delete;
    ~TMEMClass_RecordValues();

    qsizetype Count() const { return FCount; }
    quint16 FieldIndexAt(qsizetype position) const;
    QStringView ValueViewAt(qsizetype position) const;
    QString ValueAt(qsizetype position) const { return ValueViewAt(position).toString(); }
    // The position of the first value with the field index; -1 when none.
    qsizetype Find(qint32 fieldIndex) const;

    // A new value at the end; its position.
    qsizetype Append(quint16 fieldIndex, QStringView text);
    void SetValueAt(qsizetype position, QStringView text);
    void SetFieldIndexAt(qsizetype position, quint16 fieldIndex);
    // Frees the value and its extension.
    void RemoveAt(qsizetype position);
    void Clear();
    // Room for further values of that many characters in all.
    void Reserve(qsizetype valueCount, qsizetype characters);

    TMEMClass_MesValueExtension* ExtensionAt(qsizetype position) const;
    TMEMClass_MesValueExtension* ExtensionNeed(qsizetype position);
    void ExtensionClear(qsizetype position);
    bool HasExtensions() const { return FExtensions && !FExtensions->empty(); }

    // Frees all, then deep copies of the source's values.
    void AssignClass(const TMEMClass_RecordValues& source);

    // Heap bytes the values use (buffer and extensions).
    qsizetype AllocatedBytes() const;

    // The number kept for the field: false when none is kept.
    bool KeptNumber(qint32 fieldIndex, double& value) const
    {
        for (int slot = 0; slot < kNumberSlots; ++slot) {
            if (FNumberField[slot] == fieldIndex && fieldIndex != kNoNumberField) {
                value = FNumber[slot];
                return true;
            }
        }
        return false;
    }
    // Keeps the number the field's text reads as (the caller has read it).
    void KeepNumber(qint32 fieldIndex, double value) const;

private:
    using TExtensionEntry = std::pair<quint16, std::unique_ptr<TMEMClass_MesValueExtension>>;
    static constexpr int kNumberSlots = 2;
    // Field 0xFFFF is never kept.
    static constexpr quint16 kNoNumberField = 0xFFFF;

    void ForgetNumber(quint16 fieldIndex)
    {
        for (int slot = 0; slot < kNumberSlots; ++slot) {
            if (FNumberField[slot] == fieldIndex)
                FNumberField[slot] = kNoNumberField;
        }
    }
    void ForgetNumbers()
    {
        for (int slot = 0; slot < kNumberSlots; ++slot)
            FNumberField[slot] = kNoNumberField;
    }

    qsizetype OffsetOf(qsizetype position) const;
    static qsizetype HeaderUnits(qsizetype length) { return length < 0x8000 ? 2 : 3; }
    qsizetype LengthAt(qsizetype offset, qsizetype* headerUnits) const;
    void EnsureCapacity(qsizetype units);
    qsizetype WriteHeader(qsizetype offset, quint16 fieldIndex, qsizetype length);

    char16_t* FData = nullptr;
    quint32 FSize = 0;       // units in use
    quint32 FCapacity = 0;   // units allocated
    quint16 FCount = 0;
    // The kept numbers: the field of each slot (kNoNumberField when free), the slot taken next.
    mutable quint16 FNumberField[kNumberSlots] = {kNoNumberField, kNoNumberField};
    mutable quint8 FNextNumberSlot = 0;
    std::unique_ptr<std::vector<TExtensionEntry>> FExtensions;
    mutable double FNumber[kNumberSlots] = {0.0, 0.0};
};

// A light handle onto one value of a record's value buffer; none when it has no owner. It stays
// valid while no earlier value of the record is removed.
class TMEMClass_RecordValue {
public:
    TMEMClass_RecordValue() = default;
    TMEMClass_RecordValue(TMEMClass_RecordValues* owner, qsizetype position)
        : FOwner(owner)
        , FPosition(position)
    {
    }
    explicit operator bool() const { return FOwner && FPosition >= 0; }
    bool IsNone() const { return !bool(*this); }

    quint16 FieldIndex() const { return FOwner->FieldIndexAt(FPosition); }
    void SetFieldIndex(quint16 value) { FOwner->SetFieldIndexAt(FPosition, value); }
    QString Value() const { return FOwner->ValueAt(FPosition); }
    QStringView ValueView() const { return FOwner->ValueViewAt(FPosition); }
    void SetValue(const QString& value) { FOwner->SetValueAt(FPosition, value); }
    TMEMClass_MesValueExtension* MesValExt() const { return FOwner->ExtensionAt(FPosition); }
    TMEMClass_MesValueExtension* MesValueExtensionNeed() { return FOwner->ExtensionNeed(FPosition); }
    void MesValueExtensionClear() { FOwner->ExtensionClear(FPosition); }
    // Index, text and extension of the source (none without one).
    void AssignClass(const TMEMClass_RecordValue& source);
    qsizetype Position() const { return FPosition; }

private:
    TMEMClass_RecordValues* FOwner = nullptr;
    qsizetype FPosition = -1;
};

// ---- Persistent values (exist only while a record is stored or loaded) ----

// One stored value (class id 331).
class TKClass_RecordValue : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_RecordValue, TK_Kolvex)
public:
    static constexpr quint8 PropFieldIndex = 1;
    static constexpr quint8 PropValue = 2;
    static constexpr quint8 ObjMesValExt = 3;

    quint16 FieldIndex() const { return GetPVWord16(PropFieldIndex); }
    void SetFieldIndex(quint16 value) { SetPVWord16(PropFieldIndex, value); }
    QString Value() const { return GetPVString(PropValue); }
    void SetValue(const QString& value) { SetPVString(PropValue, value); }
    TKClass_MesValueExtension* MesValExt() const { return GetObjectAs<TKClass_MesValueExtension>(ObjMesValExt); }
    TKClass_MesValueExtension* MesValueExtensionNeed();
    void MesValueExtensionClear() { FreeObject(ObjMesValExt); }

protected:
    TKClass_RecordValue() = default;
    void InitProperties() override;
};

// The stored values (class id 332).
class TKClass_RecordValues : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_RecordValues, TK_Kolvex)
public:
    TKClass_RecordValue* AppendRecordValue();
    TKClass_RecordValue* GetRecordValue(quint16 fieldIndex) const;
    TKClass_RecordValue* RecordValueNeeded(quint16 fieldIndex);
    void RemoveRecordValue(quint16 fieldIndex);
    TKClass_RecordValue* Value(qsizetype index) const { return ObjectAs<TKClass_RecordValue>(At(index)); }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_RecordValues() = default;
    void InitProperties() override;
};

// The value the enumerator yields.
struct TReadGRecValue {
    qint32 FieldIndex = -1;
    QString Value;
    TMEMClass_MesValueExtension* ValueExt = nullptr;
};

class TRecordValueEnumerator {
public:
    explicit TRecordValueEnumerator(const TKClass_Record* record)
        : FRecord(record)
    {
    }
    bool MoveNext();
    TReadGRecValue Current() const;

private:
    const TKClass_Record* FRecord;
    qsizetype FValueIndex = -1;
};

// ---- The record ----

// One row of an in-memory table (class id 333): sparse values in insertion order, a state, a
// record id, a selection mark, the used-investigation marker and optional class data. The record
// reaches its structure through the table it belongs to.
class TKClass_Record : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Record, TK_Kolvex)
public:
    static constexpr quint8 ObjRecordValues = 1;
    static constexpr quint8 PropRecordState = 2;
    static constexpr quint8 ObjRecordClassData = 3;

    qint32 RecordID = 0;
    bool RecordSelected = false;
    TSVO_UsedINVType UsedINV = uit_NotUsed;
    TK_Kolvex* KolvexTag = nullptr;   // not owned

    // --- Values (field index -1: no field).
    QString GetValue(qint32 fieldIndex) const;
    QString GetValue(const QString& fieldName) const;
    QString GetValue(qint32 fieldIndex, bool& belowDetectionLimit) const;
    QStringView GetValueView(qint32 fieldIndex) const;
    void SetValue(qint32 fieldIndex, const QString& text);
    void SetValueCheckUpdate(qint32 fieldIndex, const QString& text);
    void SetValueByFieldName(const QString& fieldName, const QString& text);
    bool ChangeValue(qint32 fieldIndex, const QString& text, bool overwrite);
    void AddValue(qint32 fieldIndex, const QString& text, const TMEMClass_MesValueExtension* extension = nullptr);
    TMEMClass_RecordValue ValueNeeded(qint32 fieldIndex);
    qsizetype GetValueLength(qint32 fieldIndex) const { return GetValueView(fieldIndex).size(); }
    bool GetValueEmpty(qint32 fieldIndex) const { return GetValueLength(fieldIndex) == 0; }
    void Clear() { FMEMValues.Clear(); }
    void ClearValues(qint32 startField);
    bool IsEmpty() const { return FMEMValues.Count() == 0; }
    qsizetype ValueCount() const { return FMEMValues.Count(); }
    TMEMClass_RecordValue GetRecordValueAt(qsizetype position);
    TMEMClass_RecordValue GetRecordValue(qint32 fieldIndex);
    TRecordValueEnumerator GetEnumerator() const { return TRecordValueEnumerator(this); }
    TMEMClass_RecordValues& MEMValues() { return FMEMValues; }
    const TMEMClass_RecordValues& MEMValues() const { return FMEMValues; }

    // --- Typed getters.
    qint32 GetValueInt(qint32 fieldIndex) const;
    // The number of the text (with "." or "," as separator, blanks around it); 0 and ok false
    // when it is none. The number read or written last is kept beside the text
    // (TMEMClass_RecordValues), so that reading it again reads no text.
    double GetValueReal(qint32 fieldIndex) const;
    double GetValueReal(qint32 fieldIndex, bool& ok) const;
    double GetValueReal(qint32 fieldIndex, qint32 significantDigits, bool& ok) const;
    // Rounded to the decimals, halves away from zero.
    double GetValueReal(qint32 fieldIndex, qint32 decimals) const;
    QString GetValueRealDisplay(qint32 fieldIndex) const;
    QString GetValueRealDisplayFormat(qint32 fieldIndex, const TKClass_FieldDef* fieldDef) const;
    double GetValueDate(qint32 fieldIndex) const;
    double GetValueTimeStamp(qint32 fieldIndex) const;
    double GetValueTime(qint32 fieldIndex) const;
    double GetValueDateTime(qint32 dateField, qint32 timeField) const;
    QString GetValueDateDisplay(qint32 fieldIndex) const;
    bool GetValueHasCodeType(const QString& fieldName, qint32 codeType) const;

    // --- Typed setters. The number setters write the text of the number formatter (FloatText.h)
    // and keep the number that text reads as.
    void SetValueReal(qint32 fieldIndex, qint32 decimals, QChar decimalSeparator, double value);
    void SetValueReal(qint32 fieldIndex, qint32 decimals, double value);
    void SetValueReal(qint32 fieldIndex, double value);
    // A text of the number formatter, written as SetValue writes it.
    void SetValueNumber(qint32 fieldIndex, const TNumberChars& text);
    void SetValueInt(qint32 fieldIndex, qint64 value);
    void SetValueDate(qint32 fieldIndex, double date);
    void SetValueTime(qint32 fieldIndex, double time);
    void SetValueTimeStamp(qint32 fieldIndex, double timeStamp);

    // --- Joined fields stem1 ... stem9.
    QString GetValueJoinedByFieldNameToControl(const QString& fieldName) const;
    bool SetValueJoinedByFieldNameFromControl(const QString& fieldName, const QString& text,
                                              TKClass_IDList* updatedFields);

    // --- Structure access through the table the record belongs to.
    TKClass_Table* ParentTable() const;
    TKClass_TableStructure* TableStructure() const;
    TKClass_FieldDefs* TableFieldDefs() const;
    qint32 RecordIndex() const;
    qint32 FindFieldIndex(const QString& fieldName) const;
    TKClass_FieldDef* FindFieldDef(const QString& fieldName) const;
    TKClass_FieldDef* HasFieldDef(qint32 fieldIndex) const;

    // --- State and class data.
    TRecordState RecordState() const { return FRecordState; }
    void SetRecordState(TRecordState value) { FRecordState = value; }
    TK_Kolvex* RecordClassData() const { return GetObjectAs<TK_Kolvex>(ObjRecordClassData); }
    void SetRecordClassData(TK_Kolvex* value);
    // The import information of the attached class data, none when it offers none.
    IKMesImportRecordInfo* ImportRecordInfo() const;

    // --- Copying and mapping.
    void AssignValues(const TKClass_Record* source);
    void AddValues(const TKClass_Record* source, qint32 count, bool copyExtensions, qint32 destinationOffset);
    void AddValuesByName(const TKClass_Record* source, const TKClass_FieldDefs* sourceFieldDefs);
    void CopyValue(const TKClass_Record* source, qint32 sourceIndex, qint32 destinationIndex);
    bool CompareRecord(const TKClass_Record* other, qint32 fromIndex, qint32 toIndex) const;
    bool CanCombineRecord(const TKClass_Record* other, qint32 startField) const;
    void CombineRecord(const TKClass_Record* other, qint32 startField);
    void ValuesOffsetFieldIndex(qint32 offset);
    void MapValues(const QList<qint32>& destinationIndexes);
    bool HasValueForFieldList(const QStringList& fieldNames) const;

    // --- Exchange with the data records of the database layer.
    void AssignToDFRecord(TKDO_DF_DataRecord& dataRecord) const;
    void AddDFRecord(TKDO_DF_ExecuteCommand& command) const;
    void AssignFromDFRecord(const TKDO_DF_DataRecord& dataRecord);
    void AssignFromDFRecordOffset(const TKDO_DF_DataRecord& dataRecord, qint32 sourceStart, qint32 destinationOffset);
    void ConvertFromObject(TKBaseObject* source) override;

    // --- Measurement operations.
    void MakeInterpretationAndUnitConvert(const TKClass_FieldDefs* fieldDefs, TSVO_InterpretationTypes options,
                                          qint32 conversionType);
    void MakeMesLoadInterpretationAndUnitConvert(const TKClass_FieldDefs* fieldDefs, TMESLoadOptions options,
                                                 qint32 conversionType);
    void RecodeInputCodes(const TKClass_TableStructure* structure);
    bool MES_IsLabCreated(qint32 fieldIndex) const;
    QString MES_GetMasterRecordKey() const;
    static bool MES_IsFieldSymbol(const QString& text);
    bool MES_IsFieldSymbol(qint32 fieldIndex) const;
    static bool MES_IsSymbolValue(double value);
    static QString MES_GetSymbolString(double value);
    qint32 MES_ValueCondition(qint32 fieldIndex) const;
    qint32 MES_LowestValueCondition() const;
    bool MES_SetValueCondition(const TKClass_IDList* fieldIds, qint32 parameterStart, qint32 code);
    void MES_ValueSetEditInfo(qint32 fieldIndex);
    bool MES_EditFrameColor(const TKClass_FieldDef* fieldDef, qint32 fieldIndex, quint32& color) const;
    void MES_ChangeProtocol(const TKClass_Record* uneditedRecord, const QString& userName);
    bool MES_HasData(qint32 parameterStart) const;
    void MES_MapMemoryToDatabaseRecord(const TKClass_Record* source);
    TMEMClass_MesValueExtension* GetValueExtRead(qint32 fieldIndex) const;
    TMEMClass_MesValueExtension* GetValueExtWrite(qint32 fieldIndex);
    void ValueExtClear(qint32 fieldIndex);
    bool KMesImportStateImport() const;
    void ClearInvalidValues();

    qint32 ClassImageIndex() const override;

protected:
    TKClass_Record() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void AfterInitProperties() override;
    void AssignRuntime(const TK_Kolvex* source) override;
    void BeforeTKStore() override;
    void AfterTKStore() override;

private:
    void TakeOverStoredValues();
    // SetValue for a text in any storage.
    void StoreValue(qint32 fieldIndex, QStringView text);

    TMEMClass_RecordValues FMEMValues;
    TRecordState FRecordState = trst_read;
};

// The logged-on user the records write into edit trails and defaults. The program installs the
// system's answer at start; without one the name is empty.
using TKRecordUserNameSource = QString (*)();
void InstallRecordUserNameSource(TKRecordUserNameSource source);
QString RecordLoggedOnUserName();

// The record value writes of the calling thread so far: every value stored, changed or
// removed, and every field index changed, counts one more. What a cache derives from record
// values holds while the count stays the same (records belong to the thread that uses them).
quint64 RecordValueWrites();

// Halves away from zero.
double RoundHalfAwayFromZero(double value, qint32 decimals);
// The general form of numbers in record values: 12 significant digits, "." as separator.
QString RecordGeneralFloatText(double value);
