#pragma once

// STORED FORMAT: part of the link configuration file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

// The translation of one parameter name of the exchange files (class id 977).
class TKClass_Pendra_ParameterTranslation : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Pendra_ParameterTranslation, TK_Kolvex)
public:
    static constexpr quint8 PropXMLName = 1;
    static constexpr quint8 PropDisplayName = 2;

    QString XMLName() const { return GetPVString(PropXMLName); }
    void SetXMLName(const QString& value) { SetPVString(PropXMLName, value); }
    QString DisplayName() const { return GetPVString(PropDisplayName); }
    void SetDisplayName(const QString& value) { SetPVString(PropDisplayName, value); }

    // XMLName, or message 1042 "untitled".
    QString UserClassName() const override;

protected:
    TKClass_Pendra_ParameterTranslation() = default;
    void InitProperties() override;
};
