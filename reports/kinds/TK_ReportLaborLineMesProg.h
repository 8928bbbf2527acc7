#pragma once

// STORED FORMAT: laboratory-control lines are stored with every report definition. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

// The measurement program of a laboratory-control line (class id 730): one parameter line per
// parameter of the program.
class TKClass_ReportLaborLineMesProg : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ReportLaborLineMesProg, TK_Kolvex)
public:
    static constexpr quint8 PropDatType = 1;
    static constexpr quint8 PropMesProgName = 2;
    static constexpr quint8 PropUseSignifikant = 3;
    static constexpr quint8 PropSignifikantAnzahl = 4;

    QString DatType() const { return GetPVString(PropDatType); }
    void SetDatType(const QString& value) { SetPVString(PropDatType, value); }
    // Empty: all parameters of the data type.
    QString MesProgName() const { return GetPVString(PropMesProgName); }
    void SetMesProgName(const QString& value) { SetPVString(PropMesProgName, value); }
    // Values are rounded to SignifikantAnzahl significant digits (default 2).
    bool UseSignifikant() const { return GetPVBoolean(PropUseSignifikant); }
    void SetUseSignifikant(bool value) { SetPVBoolean(PropUseSignifikant, value); }
    quint8 SignifikantAnzahl() const { return GetPVByte(PropSignifikantAnzahl); }
    void SetSignifikantAnzahl(quint8 value) { SetPVByte(PropSignifikantAnzahl, value); }

    // "data type:program", "data type:" and message 6367 "All parameters" without program, or
    // message 3331 "Measurement program" without data type.
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 205; }
    // The graphic element that owns the line.
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_ReportLaborLineMesProg() = default;
    void InitProperties() override;
};
