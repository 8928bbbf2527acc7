#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

// How an import finds the existing record of a source record.
enum TKMesImportRecordSearchBy : quint8 { kmirsb_SmpDate, kmirsb_SmpName, kmirsb_SmpID };
// What an import does with an existing record it found.
enum TKMesImportRecordUpdateType : quint8 { kmirup_Replace, kmirup_Extend, kmirup_Ignore };

// The validation options of a measurement import (class id 1162).
class TKClass_KMesImportOptionsValidation : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KMesImportOptionsValidation, TK_Kolvex)
public:
    static constexpr quint8 PropRoundNumbers = 1;
    static constexpr quint8 PropCutTexts = 2;
    static constexpr quint8 PropIgnorePlausibility = 3;
    static constexpr quint8 PropEnterMissingDate = 4;
    static constexpr quint8 PropMissingDate = 5;
    static constexpr quint8 PropEnterMissingSampleName = 6;
    static constexpr quint8 PropMissingSampleName = 7;
    static constexpr quint8 PropDetailedProtocol = 8;
    static constexpr quint8 PropRecordChangeProtocol = 9;

    bool RoundNumbers() const { return GetPVBoolean(PropRoundNumbers); }
    void SetRoundNumbers(bool value) { SetPVBoolean(PropRoundNumbers, value); }
    bool CutTexts() const { return GetPVBoolean(PropCutTexts); }
    void SetCutTexts(bool value) { SetPVBoolean(PropCutTexts, value); }
    bool IgnorePlausibility() const { return GetPVBoolean(PropIgnorePlausibility); }
    void SetIgnorePlausibility(bool value) { SetPVBoolean(PropIgnorePlausibility, value); }
    bool EnterMissingDate() const { return GetPVBoolean(PropEnterMissingDate); }
    void SetEnterMissingDate(bool value) { SetPVBoolean(PropEnterMissingDate, value); }
    // A day number; the creation time of a new set of options.
    double MissingDate() const { return GetPVTDateTime(PropMissingDate); }
    void SetMissingDate(double value) { SetPVTDateTime(PropMissingDate, value); }
    bool EnterMissingSampleName() const { return GetPVBoolean(PropEnterMissingSampleName); }
    void SetEnterMissingSampleName(bool value) { SetPVBoolean(PropEnterMissingSampleName, value); }
    QString MissingSampleName() const { return GetPVString(PropMissingSampleName); }
    void SetMissingSampleName(const QString& value) { SetPVString(PropMissingSampleName, value); }
    // The protocol counts new, kept and changed values per record.
    bool DetailedProtocol() const { return GetPVBoolean(PropDetailedProtocol); }
    void SetDetailedProtocol(bool value) { SetPVBoolean(PropDetailedProtocol, value); }
    bool RecordChangeProtocol() const { return GetPVBoolean(PropRecordChangeProtocol); }
    void SetRecordChangeProtocol(bool value) { SetPVBoolean(PropRecordChangeProtocol, value); }

protected:
    TKClass_KMesImportOptionsValidation() = default;
    void InitProperties() override;
};

// The record options of a measurement import (class id 1163): add new records (default on),
// update existing ones, how existing records are found and how they are updated.
class TKClass_KMesImportOptionsRecords : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KMesImportOptionsRecords, TK_Kolvex)
public:
    static constexpr quint8 PropAddRecords = 1;
    static constexpr quint8 PropUpdateRecords = 2;
    static constexpr quint8 PropSearchBy = 3;
    static constexpr quint8 PropUpdateType = 4;

    bool AddRecords() const { return GetPVBoolean(PropAddRecords); }
    void SetAddRecords(bool value) { SetPVBoolean(PropAddRecords, value); }
    bool UpdateRecords() const { return GetPVBoolean(PropUpdateRecords); }
    void SetUpdateRecords(bool value) { SetPVBoolean(PropUpdateRecords, value); }
    // A stored value outside the enumeration reads as kmirsb_SmpDate / kmirup_Replace.
    TKMesImportRecordSearchBy GetSearchBy() const;
    void SetSearchBy(TKMesImportRecordSearchBy value);
    TKMesImportRecordUpdateType GetUpdateType() const;
    void SetUpdateType(TKMesImportRecordUpdateType value);

protected:
    TKClass_KMesImportOptionsRecords() = default;
    void InitProperties() override;
};

// The options of a measurement import (class id 1158): validation (child 1) and records
// (child 2).
class TKClass_KMesImportOptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KMesImportOptions, TK_Kolvex)
public:
    static constexpr quint8 ObjValidation = 1;
    static constexpr quint8 ObjRecords = 2;

    TKClass_KMesImportOptionsValidation* Validation() const
    {
        return GetObjectAs<TKClass_KMesImportOptionsValidation>(ObjValidation);
    }
    TKClass_KMesImportOptionsRecords* Records() const { return GetObjectAs<TKClass_KMesImportOptionsRecords>(ObjRecords); }

protected:
    TKClass_KMesImportOptions() = default;
    void InitProperties() override;
};

void RegisterKMesImportOptionsClasses();

constexpr quint16 KMesImportOptionsClassID = 1158;
constexpr quint16 KMesImportOptionsValidationClassID = 1162;
constexpr quint16 KMesImportOptionsRecordsClassID = 1163;
