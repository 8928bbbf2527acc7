#pragma once

// STORED FORMAT: laboratory-control lines are stored with every report definition. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

// The measured parameter of a laboratory-control line (class id 505).
class TKClass_ReportLaborLineParam : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ReportLaborLineParam, TK_Kolvex)
public:
    static constexpr quint8 PropParameterName = 1;

    // The data-type descriptor, ":" and the parameter's field name.
    QString ParameterName() const { return GetPVString(PropParameterName); }
    void SetParameterName(const QString& value) { SetPVString(PropParameterName, value); }
    // The text before the first ":" (right-trimmed); empty without ":".
    QString GetDatType() const;

    // Message 6157 "Parameter".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 110; }
    // The graphic element that owns the line.
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_ReportLaborLineParam() = default;
    void InitProperties() override;
};
