#pragma once

// STORED FORMAT: table descriptions are stored in every table structure. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"
#include "tables/K3_TC.h"

#include <QtCore/QString>

// The description of a table: descriptor, name, option flags, table type, language and
// investigation type (class id 329).
class TKClass_TableDescription : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TableDescription, TK_Kolvex)
public:
    static constexpr quint8 PropTab_Desc = 1;
    static constexpr quint8 PropTab_Name = 2;
    static constexpr quint8 PropTab_Opt = 3;
    static constexpr quint8 PropTab_Type = 4;
    static constexpr quint8 PropTab_LanguageID = 5;
    static constexpr quint8 PropTab_InvestigationType = 6;

    // Bits of the option flag word (bit n has the value 2^n).
    static constexpr int OptMainTab = 0;
    static constexpr int OptSEP1Compatible = 1;
    static constexpr int OptNullBased = 2;
    static constexpr int OptPrintDIN4022 = 3;
    static constexpr int OptReadOnly = 4;
    static constexpr int OptUnVisible = 5;
    static constexpr int OptNoDeleteRecord = 6;
    static constexpr int OptNoInsertRecord = 7;
    static constexpr int OptDepthNumb = 8;
    static constexpr int OptHistory = 9;
    static constexpr int OptClassData = 10;
    static constexpr int OptCalculated = 11;
    static constexpr int OptNegAllowed = 12;

    // The table type of GIS geometry class data.
    static constexpr quint16 TypeEGISClassData = 34;

    QString Tab_Desc() const { return GetPVString(PropTab_Desc); }
    void SetTab_Desc(const QString& value) { SetPVString(PropTab_Desc, value); }
    QString Tab_Name() const { return GetPVString(PropTab_Name); }
    void SetTab_Name(const QString& value) { SetPVString(PropTab_Name, value); }
    quint32 Tab_Opt() const { return GetPVWord32(PropTab_Opt); }
    void SetTab_Opt(quint32 value) { SetPVWord32(PropTab_Opt, value); }
    quint16 Tab_Type() const { return GetPVWord16(PropTab_Type); }
    void SetTab_Type(quint16 value) { SetPVWord16(PropTab_Type, value); }
    quint16 Tab_LanguageID() const { return GetPVWord16(PropTab_LanguageID); }
    void SetTab_LanguageID(quint16 value) { SetPVWord16(PropTab_LanguageID, value); }
    // A three-character code.
    QString Tab_InvestigationType() const { return GetPVString(PropTab_InvestigationType); }
    void SetTab_InvestigationType(const QString& value) { SetPVString(PropTab_InvestigationType, value); }

    bool GetOptionBit(int bit) const;
    void SetOptionBit(int bit, bool value);

    bool IsMainTab() const { return GetOptionBit(OptMainTab); }
    bool IsSEP1Compatible() const { return GetOptionBit(OptSEP1Compatible); }
    bool IsNullBased() const { return GetOptionBit(OptNullBased); }
    bool CanPrintDIN4022() const { return GetOptionBit(OptPrintDIN4022); }
    bool AllowEdit() const { return !GetOptionBit(OptReadOnly); }
    bool UnVisible() const { return GetOptionBit(OptUnVisible); }
    // Published: the negation of bit 6; writing sets the bit to the negated value.
    bool AllowDeleteRecord() const { return !GetOptionBit(OptNoDeleteRecord); }
    void SetAllowDeleteRecord(bool value) { SetOptionBit(OptNoDeleteRecord, !value); }
    // Published: the negation of bit 7.
    bool AllowInsertRecord() const { return !GetOptionBit(OptNoInsertRecord); }
    void SetAllowInsertRecord(bool value) { SetOptionBit(OptNoInsertRecord, !value); }
    bool IsDepthNumb() const { return GetOptionBit(OptDepthNumb); }
    bool HasHistory() const { return GetOptionBit(OptHistory); }
    bool IsClassData() const { return GetOptionBit(OptClassData); }
    bool IsCalculated() const { return GetOptionBit(OptCalculated); }
    bool IsNegAllowed() const { return GetOptionBit(OptNegAllowed); }
    bool IsEGISClassData() const { return Tab_Type() == TypeEGISClassData; }
    bool HasClassData() const { return IsClassData() || IsEGISClassData(); }

    // Fewer than three characters get "?" up to three.
    void CorrectInvType();
    // The first three characters, "???" when there are fewer.
    QString GetInvTypeDesc() const;
    // Name " [" descriptor "]".
    QString DisplayNameDesc() const;
    // By table type: 1 objects, 8 filters, 9 samples, else unknown.
    TMesPointRegType GetInvTypeRegType() const;

protected:
    TKClass_TableDescription() = default;
    void InitProperties() override;
};
