#pragma once

// STORED FORMAT: user texts are stored in the designs of charts. A change needs a round-trip
// test.

#include "core/model/TK_Kolvex.h"

class TKClass_Font;

// A free text of a chart design (class id 407): its name, position, text with macros and font,
// whether the position is absolute instead of in chart-axis values, and whether the text is
// clipped at the chart area.
class TKClass_UserText : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_UserText, TK_Kolvex)
public:
    static constexpr quint8 PropName = 1;
    static constexpr quint8 PropRXPos = 2;
    static constexpr quint8 PropRYPos = 3;
    static constexpr quint8 PropText = 4;
    static constexpr quint8 ObjFont = 5;
    static constexpr quint8 PropAbsoluteCoords = 6;
    static constexpr quint8 PropClipText = 7;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    double RXPos() const { return GetPVReal(PropRXPos); }
    void SetRXPos(double value) { SetPVReal(PropRXPos, value); }
    double RYPos() const { return GetPVReal(PropRYPos); }
    void SetRYPos(double value) { SetPVReal(PropRYPos, value); }
    // The text with macros.
    QString Text() const { return GetPVString(PropText); }
    void SetText(const QString& value) { SetPVString(PropText, value); }
    TKClass_Font* Font() const;
    // The position is in absolute coordinates instead of chart-axis values.
    bool AbsoluteCoords() const { return GetPVBoolean(PropAbsoluteCoords); }
    void SetAbsoluteCoords(bool value) { SetPVBoolean(PropAbsoluteCoords, value); }
    // The text is clipped at the chart area.
    bool ClipText() const { return GetPVBoolean(PropClipText); }
    void SetClipText(bool value) { SetPVBoolean(PropClipText, value); }

    // After creation, loading and copying: Name and Text read again as Cyrillic when the font's
    // character set is Cyrillic.
    void AfterInitProperties() override;

    // Name; message 1118 "Text" when it is empty.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 21; }
    quint16 ClassChangeMsg() const override { return 201; }
    // 4143 for the font, 1682 otherwise.
    qint32 GetHelpClassID(TK_Kolvex* referenceObject) const override;

protected:
    TKClass_UserText() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
