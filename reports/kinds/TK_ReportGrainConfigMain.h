#pragma once

// STORED FORMAT: the grain-size settings are stored with every report definition. A change needs
// a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_Font;

// The settings of the grain-size parameter line (class id 726): a text with grain-size macros
// in one cell.
class TKClass_ReportGrainConfigMain : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ReportGrainConfigMain, TK_Kolvex)
public:
    static constexpr quint8 ObjFont = 1;
    static constexpr quint8 PropParams = 2;
    static constexpr quint8 PropWide = 3;

    TKClass_Font* Font() const;
    // The text with "%GRAIN" and general object macros.
    QString Params() const { return GetPVString(PropParams); }
    void SetParams(const QString& value) { SetPVString(PropParams, value); }
    // The width of the cell, 1/10 mm; default 350.
    quint32 Wide() const { return GetPVWord32(PropWide); }
    void SetWide(quint32 value) { SetPVWord32(PropWide, value); }

    // Message 5389 "Particle size parameter".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 307; }
    // The graphic element that owns the report.
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_ReportGrainConfigMain() = default;
    void InitProperties() override;
};
