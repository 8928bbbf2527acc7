#pragma once

// STORED FORMAT: part of the unit system's class stream. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

// A unit (class id 1144): its symbol and its definition, an expression in other units
// ("1000*m" for a kilometre, "MakeAffine(273.15,1)*K" for degrees Celsius).
class TKClass_KUnitSystem_Unit : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KUnitSystem_Unit, TK_Kolvex)
public:
    static constexpr quint8 PropNameID = 1;   // message id of the name
    static constexpr quint8 PropSymbol = 2;
    static constexpr quint8 PropDefinition = 3;

    quint32 NameID() const { return GetPVWord32(PropNameID); }
    void SetNameID(quint32 value) { SetPVWord32(PropNameID, value); }
    QString Symbol() const { return GetPVString(PropSymbol); }
    void SetSymbol(const QString& value) { SetPVString(PropSymbol, value); }
    QString Definition() const { return GetPVString(PropDefinition); }
    void SetDefinition(const QString& value) { SetPVString(PropDefinition, value); }

    // The message text of NameID, or message 3469 "not defined" when that is empty.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // The symbol.
    QVariant GetSortValue() const override;
    // Symbol and definition must both be given (else message 1035).
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;

protected:
    TKClass_KUnitSystem_Unit() = default;
    void InitProperties() override;
};
