#pragma once

// STORED FORMAT: the symbols of symbol libraries (".SYM" files). A change needs a round-trip
// test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class TKClass_BasicDrawCommands;

// One symbol of a symbol library (class id 949): a drawing of commands on integer coordinates
// in the box 0..100 (y growing downwards), found by its number.
class TKClass_BasicSymbol : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_BasicSymbol, TK_Kolvex)
public:
    static constexpr quint8 PropSymbolNumber = 1;
    static constexpr quint8 PropSymbolName = 2;
    static constexpr quint8 ObjFillDrawCommands = 3;
    static constexpr quint8 ObjEmptyDrawCommands = 4;

    quint16 SymbolNumber() const { return GetPVWord16(PropSymbolNumber); }
    void SetSymbolNumber(quint16 value) { SetPVWord16(PropSymbolNumber, value); }
    QString SymbolName() const { return GetPVString(PropSymbolName); }
    void SetSymbolName(const QString& value) { SetPVString(PropSymbolName, value); }
    // Drawn filled with the symbol's fill.
    TKClass_BasicDrawCommands* FillDrawCommands() const;
    // Drawn as outlines with a hollow brush.
    TKClass_BasicDrawCommands* EmptyDrawCommands() const;
    // Either list holds a command.
    bool HasCommands() const;

    // Appends the clear-text metafile of the symbol (one statement a line): the box 0..100 on
    // -10000..10000 with y turned round, the empty commands first, then "INTSTYLE SOLID;" and
    // the fill commands.
    void CreateCGM(QStringList& CGMLines) const;

    // From the previous version's symbol (TSymDraw): number, name, the full and the empty
    // figures. Other sources change nothing.
    void ConvertFromObject(TKBaseObject* source) override;

protected:
    TKClass_BasicSymbol() = default;
    void InitProperties() override;
};
