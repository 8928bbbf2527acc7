#pragma once

#include "core/model/TK_Kolvex.h"
#include "tables/TK_Record.h"

#include <QtCore/QString>

// What the import knows about one value of a record (class id 1160): the field index
// (property 1), the value's state (2), the hint text (3) and whether it records an update
// of an existing value rather than a failed validation (4).
class TKClass_KMesImportRecordValueInfo : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KMesImportRecordValueInfo, TK_Kolvex)
public:
    static constexpr quint8 PropFieldIndex = 1;
    static constexpr quint8 PropValueState = 2;
    static constexpr quint8 PropHint = 3;
    static constexpr quint8 PropIsUpdate = 4;

    qint32 FieldIndex() const { return GetPVInt32(PropFieldIndex); }
    void SetFieldIndex(qint32 value) { SetPVInt32(PropFieldIndex, value); }
    // A stored value outside the enumeration reads as kmivs_IsInValid.
    TKMesImportValueState ValueState() const;
    void SetValueState(TKMesImportValueState value) { SetPVByte(PropValueState, quint8(value)); }
    bool IsUpdate() const { return GetPVBoolean(PropIsUpdate); }
    void SetIsUpdate(bool value) { SetPVBoolean(PropIsUpdate, value); }
    QString GetCellHint() const { return GetPVString(PropHint); }
    void SetCellHint(const QString& value) { SetPVString(PropHint, value); }

protected:
    TKClass_KMesImportRecordValueInfo() = default;
    void InitProperties() override;
};

// The value infos of a record (class id 1161), at most one per field index.
class TKClass_KMesImportRecordValueInfos : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KMesImportRecordValueInfos, TK_Kolvex)
public:
    TKClass_KMesImportRecordValueInfo* ValueInfo(qsizetype index) const;
    // The info of the field index; none when the field has none.
    TKClass_KMesImportRecordValueInfo* FindValueInfo(qint32 fieldIndex) const;
    // Marks the field's value as changing an existing one, with its hint; a failed validation
    // of the field stays as it is.
    TKClass_KMesImportRecordValueInfo* AddUpdateInfo(qint32 fieldIndex, const QString& hint);
    // Enters a failed validation of the field (replacing an update info of it).
    TKClass_KMesImportRecordValueInfo* AddValidInfo(qint32 fieldIndex, TKMesImportValueState state,
                                                    const QString& errorMessage);

    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_KMesImportRecordValueInfos() = default;
    void InitProperties() override;
};

// The import information of one source record (class id 1159), attached as the record's
// class data: the decision (property 1) and the value infos (child 2).
class TKClass_KMesImportRecordInfo : public TK_Kolvex, public IKMesImportRecordInfo {
    TK_DECLARE_CLASS(TKClass_KMesImportRecordInfo, TK_Kolvex)
public:
    static constexpr quint8 PropRecordState = 1;
    static constexpr quint8 ObjValueInfos = 2;

    // A stored value outside the enumeration reads as kmirs_NewIgnore.
    TKMesImportRecordState GetRecordState() const;
    void SetRecordState(TKMesImportRecordState value) { SetPVByte(PropRecordState, quint8(value)); }
    TKClass_KMesImportRecordValueInfos* GetValueInfos() const
    {
        return GetObjectAs<TKClass_KMesImportRecordValueInfos>(ObjValueInfos);
    }
    // True for the decisions that write the record (new or update).
    bool IsImported() const;
    // The explanation of the decision; UpdateRecords tells whether updating existing records
    // is switched on.
    QString GetRecordStateText(bool UpdateRecords) const;
    // Text and background colour (Windows colour values, 0x00BBGGRR) of a cell of a new or
    // updated record: an invalid value, a value that must be supplemented, an existing value
    // overwritten or kept against a new one, a calculated value, a new linked value, or an
    // unlinked field (kept contents of an update, nothing imported for a new record). Any other
    // decision draws grey on white.
    struct TCellDrawInfo {
        quint32 TextColor = 0;
        quint32 BackColor = 0;
    };
    TCellDrawInfo GetCellDrawInfo(qint32 FieldIndex, bool LinkedField, bool CalculatedField = false) const;

    // IKMesImportRecordInfo
    TKMesImportRecordState ImportRecordState() const override { return GetRecordState(); }
    // The state of the field's info; kmivs_IsValid without one or for an update info.
    TKMesImportValueState ImportValueState(qint32 fieldIndex) const override;
    void AddValidInfo(qint32 fieldIndex, TKMesImportValueState state, const QString& errorMessage) override;

protected:
    TKClass_KMesImportRecordInfo() = default;
    void InitProperties() override;
};

void RegisterKMesImportRecordInfoClasses();

constexpr quint16 KMesImportRecordInfoClassID = 1159;
constexpr quint16 KMesImportRecordValueInfoClassID = 1160;
constexpr quint16 KMesImportRecordValueInfosClassID = 1161;
