#pragma once

#include <QtCore/QChar>
#include <QtCore/QString>

// The marker characters of the SEP3 parse tree. Node texts of the tree and the encoded working
// text use them for the structure of a layer description; they are private-use code points,
// so no character a user can type in a layer description is ever taken for a marker.
namespace KolvexSep3Markers {

inline constexpr char16_t Root = 0xE000;              // the whole layer description
inline constexpr char16_t AttributeOperator = 0xE001; // "(" that opens attributes, while parsing
inline constexpr char16_t Enumeration = 0xE002;       // a comma list
inline constexpr char16_t AttributeGroup = 0xE003;    // the attributes of a code or group
inline constexpr char16_t Blank = 0xE004;             // a blank, or the content of "()"
inline constexpr char16_t VisitedTransition = 0xE005; // a transition already taken by a check
inline constexpr char16_t VisitedAttributes = 0xE006; // an attribute group already taken by a check
inline constexpr char16_t StratOpen = 0xE007;         // "(" inside a stratigraphic code, while parsing
inline constexpr char16_t StratClose = 0xE008;        // ")" inside a stratigraphic code, while parsing
// Separator characters taken literally while parsing: in a soil-mapping field, and inside the
// quoted free text of a layer description the SEP3 converter prepares.
inline constexpr char16_t LiteralComma = 0xE009;      // ","
inline constexpr char16_t LiteralMinus = 0xE00A;      // "-"
inline constexpr char16_t LiteralOpen = 0xE00B;       // "("
inline constexpr char16_t LiteralClose = 0xE00C;      // ")"
// A blank inside quoted free text that the SEP3 converter keeps literally, while parsing.
inline constexpr char16_t LiteralBlank = 0xE00D;      // " "

inline constexpr char16_t Transition = u'-';

inline QString Text(char16_t marker) { return QString(QChar(marker)); }

} // namespace KolvexSep3Markers
