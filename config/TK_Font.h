#pragma once

// STORED FORMAT: fonts are stored in input masks and in every graphic document. A change needs
// a round-trip test.

#include "core/model/TK_Kolvex.h"

// The font of a drawn text (class id 107): face, size, style, colours, angle, alignment and
// character set. Only the stored part is here: the drawing operations belong to the graphics
// primitives, which take the class over with these properties and defaults unchanged.
class TKClass_Font : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Font, TK_Kolvex)
public:
    static constexpr quint8 PropFontName = 1;
    static constexpr quint8 PropFontSize = 2;
    static constexpr quint8 PropFontBold = 3;
    static constexpr quint8 PropFontItalic = 4;
    static constexpr quint8 PropFontUnderline = 5;
    static constexpr quint8 PropFontStrikeOut = 6;
    static constexpr quint8 PropFontColor = 7;
    static constexpr quint8 PropFontAngle = 8;
    static constexpr quint8 PropTextAlign = 9;
    static constexpr quint8 PropTransparent = 10;
    static constexpr quint8 PropBackColor = 11;
    static constexpr quint8 PropFontCharSet = 12;

    // The character set given to a new font: the default character set, as no system font
    // names one here.
    static constexpr quint8 DefaultFontCharSet = 1;

    QString FontName() const { return GetPVString(PropFontName); }
    void SetFontName(const QString& value) { SetPVString(PropFontName, value); }
    // Points.
    quint16 FontSize() const { return GetPVWord16(PropFontSize); }
    void SetFontSize(quint16 value) { SetPVWord16(PropFontSize, value); }
    bool FontBold() const { return GetPVBoolean(PropFontBold); }
    void SetFontBold(bool value) { SetPVBoolean(PropFontBold, value); }
    bool FontItalic() const { return GetPVBoolean(PropFontItalic); }
    void SetFontItalic(bool value) { SetPVBoolean(PropFontItalic, value); }
    bool FontUnderline() const { return GetPVBoolean(PropFontUnderline); }
    void SetFontUnderline(bool value) { SetPVBoolean(PropFontUnderline, value); }
    bool FontStrikeOut() const { return GetPVBoolean(PropFontStrikeOut); }
    void SetFontStrikeOut(bool value) { SetPVBoolean(PropFontStrikeOut, value); }
    // A colour value: red in the low byte.
    qint32 FontColor() const { return GetPVInt32(PropFontColor); }
    void SetFontColor(qint32 value) { SetPVInt32(PropFontColor, value); }
    // Tenths of a degree, counter-clockwise.
    quint16 FontAngle() const { return GetPVWord16(PropFontAngle); }
    void SetFontAngle(quint16 value) { SetPVWord16(PropFontAngle, value); }
    // The text-alignment flags: 2 right, 6 centre, neither left; 8 bottom, else top.
    quint16 TextAlign() const { return GetPVWord16(PropTextAlign); }
    void SetTextAlign(quint16 value) { SetPVWord16(PropTextAlign, value); }
    bool Transparent() const { return GetPVBoolean(PropTransparent); }
    void SetTransparent(bool value) { SetPVBoolean(PropTransparent, value); }
    qint32 BackColor() const { return GetPVInt32(PropBackColor); }
    void SetBackColor(qint32 value) { SetPVInt32(PropBackColor, value); }
    quint8 FontCharSet() const { return GetPVByte(PropFontCharSet); }
    void SetFontCharSet(quint8 value) { SetPVByte(PropFontCharSet, value); }

    // Message 1022 "Font".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // 202: recalculate and redraw.
    quint16 ClassChangeMsg() const override;

protected:
    TKClass_Font() = default;
    void InitProperties() override;
};
