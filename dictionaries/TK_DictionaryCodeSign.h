#pragma once

// STORED FORMAT: part of every dictionary file. A change needs a round-trip test.

#include "core/model/KolvexTranslationTypes.h"
#include "core/model/TK_Kolvex.h"

// The fill-pattern sign of one code in one language. Class id 888.
class TKClass_DictionaryCodeSign : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DictionaryCodeSign, TK_Kolvex)
public:
    static constexpr quint8 PropIntensity = 1;
    static constexpr quint8 PropSign1 = 2;
    static constexpr quint8 PropSign2 = 3;
    static constexpr quint8 PropSignColor = 4;
    static constexpr quint8 PropBackColor = 5;
    static constexpr quint8 PropBarWide = 6;
    static constexpr quint8 PropPercentFormula = 7;
    static constexpr quint8 PropTransparent = 8;

    // Intensity of the fill, 0 to 15.
    quint8 Intensity() const { return GetPVByte(PropIntensity); }
    void SetIntensity(quint8 value) { SetPVByte(PropIntensity, value); }
    // Number of the main pattern in the language's sign table.
    quint16 Sign1() const { return GetPVWord16(PropSign1); }
    void SetSign1(quint16 value) { SetPVWord16(PropSign1, value); }
    // A second pattern drawn over the first; 0: none.
    quint16 Sign2() const { return GetPVWord16(PropSign2); }
    void SetSign2(quint16 value) { SetPVWord16(PropSign2, value); }
    // Pattern colour; 0 in the standard colouring.
    quint32 SignColor() const { return GetPVWord32(PropSignColor); }
    void SetSignColor(quint32 value) { SetPVWord32(PropSignColor, value); }
    quint32 BackColor() const { return GetPVWord32(PropBackColor); }
    void SetBackColor(quint32 value) { SetPVWord32(PropBackColor, value); }
    // Relative width of the sign in percent.
    quint8 BarWide() const { return GetPVByte(PropBarWide); }
    void SetBarWide(quint8 value) { SetPVByte(PropBarWide, value); }
    QString PercentFormula() const { return GetPVString(PropPercentFormula); }
    void SetPercentFormula(const QString& value) { SetPVString(PropPercentFormula, value); }
    bool Transparent() const { return GetPVBoolean(PropTransparent); }
    void SetTransparent(bool value) { SetPVBoolean(PropTransparent, value); }

    // The fill handed to the drawing routines: Sign1 alone with pattern kind 1 when Sign2 is 0,
    // else Sign1 and Sign2 with pattern kind 3; with the colours and the transparency.
    TDrawSign DrawSign() const;
    // The sign table of the enclosing code definition, its library loaded; empty outside one.
    QString SignTableNeeded() const;

    // Message 1561 "Fill"; image 30.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_DictionaryCodeSign() = default;
    void InitProperties() override;
};
