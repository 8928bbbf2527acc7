#pragma once

// STORED FORMAT: the scale of a time axis. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

// The divisions of a time axis (class id 387).
class TKClass_KDTimeAxisScale : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDTimeAxisScale, TK_Kolvex)
public:
    static constexpr quint8 PropAnzahlHaupt = 1;
    static constexpr quint8 PropAnzahlTeil = 2;
    static constexpr quint8 PropLogScale = 3;
    static constexpr quint8 PropSpiegel = 4;

    // Main divisions, 10; 0 means automatic steps.
    quint8 AnzahlHaupt() const { return GetPVByte(PropAnzahlHaupt); }
    void SetAnzahlHaupt(quint8 value) { SetPVByte(PropAnzahlHaupt, value); }
    // Sub-divisions between two main divisions; 1.
    quint8 AnzahlTeil() const { return GetPVByte(PropAnzahlTeil); }
    void SetAnzahlTeil(quint8 value) { SetPVByte(PropAnzahlTeil, value); }
    bool LogScale() const { return GetPVBoolean(PropLogScale); }
    void SetLogScale(bool value) { SetPVBoolean(PropLogScale, value); }
    bool Spiegel() const { return GetPVBoolean(PropSpiegel); }
    void SetSpiegel(bool value) { SetPVBoolean(PropSpiegel, value); }

    // Message 1281 "Axis range".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 55; }
    quint16 ClassChangeMsg() const override { return 202; }

protected:
    TKClass_KDTimeAxisScale() = default;
    void InitProperties() override;
};
