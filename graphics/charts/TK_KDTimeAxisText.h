#pragma once

// STORED FORMAT: the labels of a time axis. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_Font;

// How the labels of a time axis read: date-times in DateTimeFormat, or counts of RelativeMode
// units from the start.
enum TtatMode : quint8 {
    tatm_absolute,
    tatm_relative,
};

// The labels of a time axis (class id 388).
class TKClass_KDTimeAxisText : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDTimeAxisText, TK_Kolvex)
public:
    static constexpr quint8 PropDoDraw = 1;
    static constexpr quint8 PropTextMode = 2;
    static constexpr quint8 PropDateTimeFormat = 3;
    static constexpr quint8 PropDoDrawStartEnd = 4;
    static constexpr quint8 PropRelativeMode = 5;
    static constexpr quint8 PropDecimals = 6;
    static constexpr quint8 ObjFont = 7;

    // True.
    bool DoDraw() const { return GetPVBoolean(PropDoDraw); }
    void SetDoDraw(bool value) { SetPVBoolean(PropDoDraw, value); }
    TtatMode TextMode() const { return TtatMode(GetPVByte(PropTextMode)); }
    void SetTextMode(TtatMode value) { SetPVByte(PropTextMode, value); }
    // "DD.MM.YYYY".
    QString DateTimeFormat() const { return GetPVString(PropDateTimeFormat); }
    void SetDateTimeFormat(const QString& value) { SetPVString(PropDateTimeFormat, value); }
    // True.
    bool DoDrawStartEnd() const { return GetPVBoolean(PropDoDrawStartEnd); }
    void SetDoDrawStartEnd(bool value) { SetPVBoolean(PropDoDrawStartEnd, value); }
    // A TTimeRange value; days.
    quint8 RelativeMode() const { return GetPVByte(PropRelativeMode); }
    void SetRelativeMode(quint8 value) { SetPVByte(PropRelativeMode, value); }
    quint8 Decimals() const { return GetPVByte(PropDecimals); }
    void SetDecimals(quint8 value) { SetPVByte(PropDecimals, value); }
    // A new font is turned by 315 degrees.
    TKClass_Font* Font() const;

    // Absolute labels with DoDrawStartEnd: the axis labels its exact start and end.
    bool FinalDrawStartEnd() const;
    // LogScale of the scale of the nearest enclosing time axis; false without one.
    bool IsLogScale() const;

    // Message 1118 "Text".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 21; }
    quint16 ClassChangeMsg() const override { return 202; }

protected:
    TKClass_KDTimeAxisText() = default;
    void InitProperties() override;
};
