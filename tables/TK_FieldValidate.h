#pragma once

#include "core/collections/TStringList.h"
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_ValidationKinds.h"

// The character case of input.
enum TMaskItem_Edit_CharCase : quint8 { miechc_Normal, miechc_Lowercase, miechc_Uppercase };

// The validation settings of a field (class id 1074): how the editors enter and check a value.
// Prepared at run time by the field definition; not stored with it.
class TKClass_FieldValidate : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_FieldValidate, TK_Kolvex)
public:
    static constexpr quint8 PropValidateType = 1;
    static constexpr quint8 PropValidateRangeMin = 2;
    static constexpr quint8 PropValidateRangeMax = 3;
    static constexpr quint8 PropValidateFloatMinPre = 4;
    static constexpr quint8 PropValidateFloatMaxPre = 5;
    static constexpr quint8 PropValidateFloatMinDec = 6;
    static constexpr quint8 PropValidateFloatMaxDec = 7;
    static constexpr quint8 PropValidateFloatSigned = 8;
    static constexpr quint8 PropValidateFloatExponent = 9;
    static constexpr quint8 PropValidateMaxLength = 10;
    static constexpr quint8 PropValidateFieldIsReadOnly = 11;
    static constexpr quint8 PropValidateAllowLookupEdit = 12;
    static constexpr quint8 PropValidateJoinedMemoInput = 13;
    static constexpr quint8 PropValidatePicture = 14;
    static constexpr quint8 ObjLookupItems = 15;
    static constexpr quint8 PropValidateImmediateChangeEvent = 16;
    static constexpr quint8 PropValidateDictionaryMissing = 17;
    static constexpr quint8 PropDisableMouseWheel = 18;
    static constexpr quint8 PropInputCharCase = 19;

    TVAL_VType ValidateType() const { return static_cast<TVAL_VType>(GetPVByte(PropValidateType)); }
    void SetValidateType(TVAL_VType value) { SetPVByte(PropValidateType, value); }
    qint32 ValidateRangeMin() const { return GetPVInt32(PropValidateRangeMin); }
    void SetValidateRangeMin(qint32 value) { SetPVInt32(PropValidateRangeMin, value); }
    qint32 ValidateRangeMax() const { return GetPVInt32(PropValidateRangeMax); }
    void SetValidateRangeMax(qint32 value) { SetPVInt32(PropValidateRangeMax, value); }
    quint8 ValidateFloatMinPre() const { return GetPVByte(PropValidateFloatMinPre); }
    void SetValidateFloatMinPre(quint8 value) { SetPVByte(PropValidateFloatMinPre, value); }
    quint8 ValidateFloatMaxPre() const { return GetPVByte(PropValidateFloatMaxPre); }
    void SetValidateFloatMaxPre(quint8 value) { SetPVByte(PropValidateFloatMaxPre, value); }
    quint8 ValidateFloatMinDec() const { return GetPVByte(PropValidateFloatMinDec); }
    void SetValidateFloatMinDec(quint8 value) { SetPVByte(PropValidateFloatMinDec, value); }
    quint8 ValidateFloatMaxDec() const { return GetPVByte(PropValidateFloatMaxDec); }
    void SetValidateFloatMaxDec(quint8 value) { SetPVByte(PropValidateFloatMaxDec, value); }
    bool ValidateFloatSigned() const { return GetPVBoolean(PropValidateFloatSigned); }
    void SetValidateFloatSigned(bool value) { SetPVBoolean(PropValidateFloatSigned, value); }
    bool ValidateFloatExponent() const { return GetPVBoolean(PropValidateFloatExponent); }
    void SetValidateFloatExponent(bool value) { SetPVBoolean(PropValidateFloatExponent, value); }
    qint32 ValidateMaxLength() const { return GetPVInt32(PropValidateMaxLength); }
    void SetValidateMaxLength(qint32 value) { SetPVInt32(PropValidateMaxLength, value); }
    bool ValidateFieldIsReadOnly() const { return GetPVBoolean(PropValidateFieldIsReadOnly); }
    void SetValidateFieldIsReadOnly(bool value) { SetPVBoolean(PropValidateFieldIsReadOnly, value); }
    bool ValidateAllowLookupEdit() const { return GetPVBoolean(PropValidateAllowLookupEdit); }
    void SetValidateAllowLookupEdit(bool value) { SetPVBoolean(PropValidateAllowLookupEdit, value); }
    bool ValidateJoinedMemoInput() const { return GetPVBoolean(PropValidateJoinedMemoInput); }
    void SetValidateJoinedMemoInput(bool value) { SetPVBoolean(PropValidateJoinedMemoInput, value); }
    QString ValidatePicture() const { return GetPVString(PropValidatePicture); }
    void SetValidatePicture(const QString& value) { SetPVString(PropValidatePicture, value); }
    bool ValidateImmediateChangeEvent() const { return GetPVBoolean(PropValidateImmediateChangeEvent); }
    void SetValidateImmediateChangeEvent(bool value) { SetPVBoolean(PropValidateImmediateChangeEvent, value); }
    bool ValidateDictionaryMissing() const { return GetPVBoolean(PropValidateDictionaryMissing); }
    void SetValidateDictionaryMissing(bool value) { SetPVBoolean(PropValidateDictionaryMissing, value); }
    bool DisableMouseWheel() const { return GetPVBoolean(PropDisableMouseWheel); }
    void SetDisableMouseWheel(bool value) { SetPVBoolean(PropDisableMouseWheel, value); }
    TMaskItem_Edit_CharCase InputCharCase() const
    {
        return static_cast<TMaskItem_Edit_CharCase>(GetPVByte(PropInputCharCase));
    }
    void SetInputCharCase(TMaskItem_Edit_CharCase value) { SetPVByte(PropInputCharCase, value); }

    // The pick-list items; owned by the settings.
    TStringList& LookupItems() { return FLookupItems; }
    const TStringList& LookupItems() const { return FLookupItems; }

    // The kind is VPxDate, VPxDateTime or VPxTime.
    bool IsCxDateValidation() const;
    // Every setting back to its default (VNoV, 0, false, empty).
    void ResetToDefaults();

protected:
    TKClass_FieldValidate() = default;
    void InitProperties() override;
    void AssignRuntime(const TK_Kolvex* source) override;

private:
    TStringList FLookupItems;
};
