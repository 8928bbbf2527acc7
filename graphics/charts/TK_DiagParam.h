#pragma once

// STORED FORMAT: the parameters of hydrochemical diagrams are stored with every Piper, Durov and
// formation diagram. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

// One parameter of a hydrochemical diagram (class id 360): which record field feeds which value
// slot of the evaluation.
class TKClass_DiagParam : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DiagParam, TK_Kolvex)
public:
    static constexpr quint8 PropID = 1;
    static constexpr quint8 PropParameterName = 2;

    // Slot - 1, 0 to 21.
    qint16 ID() const { return GetPVInt16(PropID); }
    void SetID(qint16 value) { SetPVInt16(PropID, value); }
    // The field with its data-type prefix, as "WAS:CA".
    QString ParameterName() const { return GetPVString(PropParameterName); }
    void SetParameterName(const QString& value) { SetPVString(PropParameterName, value); }

    // Run time: the value last taken from a record.
    double ParamValue = 0;

    // The display name of its slot; empty outside 0 to 21.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 110; }
    quint16 ClassChangeMsg() const override { return 203; }
    // 641 in a Piper, 624 in a Durov and 627 in a formation diagram.
    qint32 GetHelpClassID(TK_Kolvex* referenceObject) const override;
    // The enclosing graphic element.
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_DiagParam() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};
