#pragma once

// STORED FORMAT: both layouts below are file and database formats (sign definitions and code
// options of dictionaries of the previous version, the code and sign tables of exported
// dictionaries). A change needs a round-trip test.

#include <QtCore/QtGlobal>

// One field of a packed word: its bits are (word >> Shift) & Mask.
struct TPackedField {
    quint32 Mask;
    int Shift;

    constexpr quint32 Get(quint32 word) const { return (word >> Shift) & Mask; }
    // Writes the value masked to the field's width, so that a larger value never spills into the
    // neighbouring bits.
    constexpr quint32 Put(quint32 word, quint32 value) const
    {
        return (word & ~(Mask << Shift)) | ((value & Mask) << Shift);
    }
};

// The sign definition of one code definition, packed into the option words of the previous
// version's sign-definition record.
namespace SignDefPacking {

// Opt1: the intensity (0 to 15), or for the default language of a code in a symbol-log group
// g > 0 the value g + 15 (16 to 30) instead.
constexpr TPackedField Opt1Intensity{0xFF, 0};
constexpr quint32 IntensityLimit = 16;
constexpr quint32 SymbolLogGroupOffset = 15;
constexpr quint32 SymbolLogGroupFirst = 16;
constexpr quint32 SymbolLogGroupLast = 30;
// Opt1, default language only: four code options.
constexpr quint32 Opt1MeasurementPoint = 1u << 8;
constexpr quint32 Opt1WellDesignPoint = 1u << 9;
constexpr quint32 Opt1UseCommaSeparator = 1u << 10;
constexpr quint32 Opt1TopDepthOnly = 1u << 11;
// Opt1: the grammar type, written as 3 bits (16-18) and read back from 4 bits (16-19), where
// only 1 to 4 count; and the grammar switch.
constexpr TPackedField Opt1GrammarTypeWrite{0x7, 16};
constexpr TPackedField Opt1GrammarTypeRead{0xF, 16};
constexpr quint32 Opt1UseGrammar = 1u << 20;

// Opt2: the log-graphic settings.
constexpr TPackedField Opt2GraphicType{0xFF, 0};   // low byte
constexpr TPackedField Opt2LineStyle{0xFF, 8};
constexpr TPackedField Opt2DrawOrder{0x7, 16};
constexpr TPackedField Opt2TextAlign{0x7, 19};
constexpr TPackedField Opt2SymbolNumber{0xFF, 24};   // low byte

// Opt3, default language only: the code group options. RelStart and LineC are always 0.

} // namespace SignDefPacking

// The option word of a code (GetObjectCodeOpt, SetObjectCodeOpt). Bit 0 and bits 11 to 31 are
// not used; at most one number-type bit is written.
namespace ObjectCodeOpt {

constexpr quint32 RemoveSeparator = 1u << 1;
constexpr quint32 NumberMenge1 = 1u << 2;
constexpr quint32 NumberAnteil1 = 1u << 3;
constexpr quint32 NumberAnteil2 = 1u << 4;
constexpr quint32 SyntaxColon = 1u << 5;
constexpr quint32 SyntaxParenthesis = 1u << 6;
constexpr quint32 RemoveSign = 1u << 7;
constexpr quint32 NumberMenge2 = 1u << 8;
constexpr quint32 NumberQualitaet = 1u << 9;
constexpr quint32 NumberMenge3 = 1u << 10;

} // namespace ObjectCodeOpt
