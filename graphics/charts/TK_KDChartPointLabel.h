#pragma once

// STORED FORMAT: the point labels of a chart series. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_Font;
class TKClass_TickLine;
class TStringList;

// The labels at the points of a chart series (class id 337): whether they are drawn, the macro
// text, its font and the tick line to the point.
class TKClass_KDChartPointLabel : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDChartPointLabel, TK_Kolvex)
public:
    static constexpr quint8 PropDrawLabel = 1;
    static constexpr quint8 PropTextMacro = 2;
    static constexpr quint8 ObjFont = 3;
    static constexpr quint8 ObjTickLine = 4;

    bool DrawLabel() const { return GetPVBoolean(PropDrawLabel); }
    void SetDrawLabel(bool value) { SetPVBoolean(PropDrawLabel, value); }
    QString TextMacro() const { return GetPVString(PropTextMacro); }
    void SetTextMacro(const QString& value) { SetPVString(PropTextMacro, value); }
    // A new font has size 6.
    TKClass_Font* Font() const;
    // A new tick line has length 10.
    TKClass_TickLine* TickLine() const;

    // The distinct data types ("ABC" of "ABC:name" macros) the label text needs, added to List.
    void GetUsedDatTypes(TStringList& List) const;

    // Message 3315 "Point labels".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 117; }
    quint16 ClassChangeMsg() const override { return 203; }
    // The enclosing graphic element.
    TK_Kolvex* GetFrameInfoHandler() override;
    // The text macro read as Cyrillic where the font says so; the tick line's default length 10.
    void AfterInitProperties() override;

protected:
    TKClass_KDChartPointLabel() = default;
    void InitProperties() override;
};
