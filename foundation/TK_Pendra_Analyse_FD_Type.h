#pragma once

// STORED FORMAT: part of the link configuration file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_InputPropertyRefs;
class TKClass_Pendra_FoundationType;

// One foundation type admitted by a norm (class id 989): the type by GUID and the parameters of
// a foundation of that type and of each of its sections.
class TKClass_Pendra_Analyse_FD_Type : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Pendra_Analyse_FD_Type, TK_Kolvex)
public:
    static constexpr quint8 PropFoundationTypeGUID = 1;
    static constexpr quint8 ObjFoundationPropertyRefs = 2;
    static constexpr quint8 ObjFoundationSectionPropertyRefs = 3;

    QString FoundationTypeGUID() const { return GetPVString(PropFoundationTypeGUID); }
    void SetFoundationTypeGUID(const QString& value) { SetPVString(PropFoundationTypeGUID, value); }
    TKClass_InputPropertyRefs* FoundationPropertyRefs() const;
    TKClass_InputPropertyRefs* FoundationSectionPropertyRefs() const;

    // Only inside a configuration: its foundation type with FoundationTypeGUID; else none.
    TKClass_Pendra_FoundationType* GetFoundationType() const;

    // The Name of the foundation type, or message 3469 "not defined" when it is not found.
    QString UserClassName() const override;

protected:
    TKClass_Pendra_Analyse_FD_Type() = default;
    void InitProperties() override;
};
