#pragma once

// STORED FORMAT: the option word of a dictionary is kept in dictionary files, in the
// dictionary registration and in exported tables. A change needs a round-trip test.

#include <QtCore/QtGlobal>

// The option bits of a dictionary, shared by its description and its registration entry.
namespace DictionaryOptions {

// Bits 0 to 2: the dictionary type, a number 0 to 7.
constexpr quint32 TypeMask = 0x7;
// Bits 1 and 2 are also the two options of the registration-entry frame.
constexpr quint32 FrameOption1 = 1u << 1;
constexpr quint32 FrameOption2 = 1u << 2;
// Codes locked: code changes are not allowed.
constexpr quint32 CodesLocked = 1u << 3;
// The dictionary follows the SEP3 layer-code standard.
constexpr quint32 SEP3 = 1u << 4;
// The dictionary keeps a list of external/internal codes (codes ending in a digit 1 to 9).
constexpr quint32 ExtIntCodes = 1u << 5;
// Codes may be concatenated.
constexpr quint32 ConcatCodes = 1u << 6;
// Codes are recoded on input.
constexpr quint32 Recode = 1u << 7;
// Two delimiter levels: the first delimiter is the main one, the second the definition one.
constexpr quint32 TwoDelimiterLevels = 1u << 8;
// Plain text (free text instead of codes) is not allowed.
constexpr quint32 NoKlartext = 1u << 9;
// The dictionary follows the KA4 soil-mapping standard.
constexpr quint32 KA4 = 1u << 10;

// The options of the property dictionaries of the ground-description standards.
constexpr quint32 GroundDescriptionProperties = SEP3 | ExtIntCodes | NoKlartext;

constexpr quint32 DictionaryType(quint32 options) { return options & TypeMask; }
constexpr bool IsSEP3(quint32 options) { return options & SEP3; }
constexpr bool IsKA4(quint32 options) { return options & KA4; }
constexpr bool UseExtIntCodes(quint32 options) { return options & ExtIntCodes; }
constexpr bool AllowConcatCode(quint32 options) { return options & ConcatCodes; }
constexpr bool UseRecode(quint32 options) { return options & Recode; }
constexpr bool AllowKlartext(quint32 options) { return !(options & NoKlartext); }
constexpr bool AllowCodeChange(quint32 options) { return !(options & CodesLocked); }
constexpr bool HasTwoDelimiterLevels(quint32 options) { return options & TwoDelimiterLevels; }

} // namespace DictionaryOptions
