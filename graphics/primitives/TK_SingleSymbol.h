#pragma once

// STORED FORMAT: symbol references are stored in every graphic symbol and in the documents,
// palettes and object types that show symbols. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

// The library that references name unless they say otherwise.
inline const QString kDefaultSymbolLibrary = QStringLiteral("ZOZAVAD");

// A reference to one symbol of a symbol library (class id 143): the library's name, the
// symbol's number in it (not its position), and the rotation.
class TKClass_SingleSymbol : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SingleSymbol, TK_Kolvex)
public:
    static constexpr quint8 PropIndex = 1;
    static constexpr quint8 PropSymbTab = 2;
    static constexpr quint8 PropSymbolAngle = 3;
    static constexpr quint8 PropScaleRotatedSymbol = 4;

    // The symbol number; 1 by default.
    quint16 Index() const { return GetPVWord16(PropIndex); }
    void SetIndex(quint16 value) { SetPVWord16(PropIndex, value); }
    // The library's descriptor; "ZOZAVAD" by default.
    QString SymbTab() const { return GetPVString(PropSymbTab); }
    void SetSymbTab(const QString& value) { SetPVString(PropSymbTab, value); }
    // Tenths of a degree, 0 to 3599; 0 is not rotated.
    quint16 SymbolAngle() const { return GetPVWord16(PropSymbolAngle); }
    void SetSymbolAngle(quint16 value) { SetPVWord16(PropSymbolAngle, value); }
    // A rotated symbol is shrunk so that it stays inside its box; true by default.
    bool ScaleRotatedSymbol() const { return GetPVBoolean(PropScaleRotatedSymbol); }
    void SetScaleRotatedSymbol(bool value) { SetPVBoolean(PropScaleRotatedSymbol, value); }

    // An angle in tenths of a degree brought into 0..3599.
    static quint16 ConvertAngleToWord(qint32 AAngle);

    // Message 1061 "Symbol".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 209; }
    // 173 inside a user symbol, else 32.
    qint32 ClassImageIndex() const override;

protected:
    TKClass_SingleSymbol() = default;
    void InitProperties() override;
};
