#pragma once

// STORED FORMAT: the combination rule is stored inside every layer packet of a layer-query
// file. Property ids, types and defaults are part of it. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

// How occurrences of one layer packet are combined across enclosed packets of other ids (class
// id 764), each limit active with its flag: the thickness of each enclosed packet, their summed
// thickness (metres) and their number.
class TKClass_SVQ_PaketGeneral : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SVQ_PaketGeneral, TK_Kolvex)
public:
    static constexpr quint8 PropUseMaechtEinzel = 1;
    static constexpr quint8 PropMaechtEinzel = 2;
    static constexpr quint8 PropUseMaechtSumme = 3;
    static constexpr quint8 PropMaechtSumme = 4;
    static constexpr quint8 PropUseAnzahlEinzel = 5;
    static constexpr quint8 PropAnzahlEinzel = 6;

    bool UseMaechtEinzel() const { return GetPVBoolean(PropUseMaechtEinzel); }
    void SetUseMaechtEinzel(bool Value) { SetPVBoolean(PropUseMaechtEinzel, Value); }
    double MaechtEinzel() const { return GetPVReal(PropMaechtEinzel); }
    void SetMaechtEinzel(double Value) { SetPVReal(PropMaechtEinzel, Value); }
    bool UseMaechtSumme() const { return GetPVBoolean(PropUseMaechtSumme); }
    void SetUseMaechtSumme(bool Value) { SetPVBoolean(PropUseMaechtSumme, Value); }
    double MaechtSumme() const { return GetPVReal(PropMaechtSumme); }
    void SetMaechtSumme(double Value) { SetPVReal(PropMaechtSumme, Value); }
    bool UseAnzahlEinzel() const { return GetPVBoolean(PropUseAnzahlEinzel); }
    void SetUseAnzahlEinzel(bool Value) { SetPVBoolean(PropUseAnzahlEinzel, Value); }
    qint16 AnzahlEinzel() const { return GetPVInt16(PropAnzahlEinzel); }
    void SetAnzahlEinzel(qint16 Value) { SetPVInt16(PropAnzahlEinzel, Value); }

    // The enclosed packets of a run pass every active limit: the thickest (metres) at most
    // MaechtEinzel, their summed thickness at most MaechtSumme, their number at most
    // AnzahlEinzel. Thicknesses that equal a limit but for the rounding of binary fractions
    // (SameRealValue) pass.
    bool EnclosedPaketsOK(double LargestThickness, double SummedThickness, qint32 Count) const;

    // An active limit of 0 gives 4498: nothing could ever be combined.
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;
    // Message 4524 "Generalisation".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 328; }

protected:
    TKClass_SVQ_PaketGeneral() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
