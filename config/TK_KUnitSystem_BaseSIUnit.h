#pragma once

// STORED FORMAT: part of the unit system's class stream. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

// The text of a unit-system name: the message with the id, empty for ids a message table
// cannot hold.
QString KUnitSystemNameText(quint32 messageId);

// An SI base unit (class id 1142): a symbol without a definition, so it ends the expansion of
// unit definitions.
class TKClass_KUnitSystem_BaseSIUnit : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KUnitSystem_BaseSIUnit, TK_Kolvex)
public:
    static constexpr quint8 PropNameID = 1;   // message id of the name
    static constexpr quint8 PropSymbol = 2;

    quint32 NameID() const { return GetPVWord32(PropNameID); }
    void SetNameID(quint32 value) { SetPVWord32(PropNameID, value); }
    QString Symbol() const { return GetPVString(PropSymbol); }
    void SetSymbol(const QString& value) { SetPVString(PropSymbol, value); }

    // The message text of NameID.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_KUnitSystem_BaseSIUnit() = default;
    void InitProperties() override;
};
