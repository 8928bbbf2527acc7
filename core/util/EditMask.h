#pragma once

#include <QtCore/QChar>
#include <QtCore/QFlags>
#include <QtCore/QString>

// The edit masks of the program's masked inputs, without a widget: the classification of mask
// characters, the directives, the text without mask literals, the mask check, and the date,
// time and date-time rules of the masked edit's validation. The masked edit of the user
// interface (TPictureEdit in ui/controls/KVEdit.h) and the table validation check texts with
// the same rules.
//
// Mask notation: the mask proper ends at the first ";". Behind it, separated by ";", the field
// that says whether literals are kept in the text ("0": not kept; kept otherwise and when it is
// absent) and the character that marks blanks ("_" when absent).
//   0  digit (required)          9  digit or blank (optional)    #  digit, sign or blank (optional)
//   L  letter (required)         l  letter (optional)
//   A  letter or digit           a  letter or digit (optional)
//   C  any character             c  any character (optional)
//   >  upper case from here on   <  lower case from here on      <> neither again
//   !  fill from the right       \  the next character is a literal
//   /  the date separator        :  the time separator
// Any other character is a literal. Positions count from 1, as in the masks themselves.

enum TMaskCharType : quint8 {
    mcNone,            // behind the end of the mask
    mcLiteral,
    mcIntlLiteral,     // ":" and "/": the time and date separators
    mcDirective,
    mcMask,            // a required mask character
    mcMaskOpt,         // an optional mask character
    mcFieldSeparator,  // ";" among the last four characters
    mcField,           // the character behind such a ";"
};

enum TMaskDirective : quint8 {
    mdReverseDir = 0x1,
    mdUpperCase = 0x2,
    mdLowerCase = 0x4,
    mdLiteralChar = 0x8,
};
Q_DECLARE_FLAGS(TMaskDirectives, TMaskDirective)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMaskDirectives)

constexpr QChar MaskFieldSeparator = u';';
constexpr QChar MaskDefaultBlank = u'_';
constexpr QChar MaskNoSave = u'0';

// The class of the mask character at the 1-based position.
TMaskCharType MaskGetCharType(const QString& EditMask, int MaskOffset);
// The directives in force at the 1-based position.
TMaskDirectives MaskGetCurrentDirectives(const QString& EditMask, int MaskOffset);
// The mask up to its first ";".
QString MaskProper(const QString& EditMask);
// Whether the text keeps the mask's literals (the first field behind the mask proper).
bool MaskSaveLiterals(const QString& EditMask);
// The character that marks blanks (the second field behind the mask proper).
QChar MaskBlank(const QString& EditMask);

// The text without the mask's literals: each literal position of the mask takes the character
// at the current text position out, each mask character advances it; then the blanks are
// stripped from the end (from the front under "!") and the remaining blanks become spaces.
QString RemoveEditFormat(const QString& EditMask, const QString& Value);

// The mask check of the masked edit: whether the text fits the mask proper character by
// character (see the notation above; the directives consume no text; literals must be present
// and equal, "/" and ":" standing for the separators given). True for an empty mask proper;
// whatever follows the end of the mask proper does not count.
bool CheckMaskValid(const QString& EditMask, const QString& AText, QChar DateSeparator, QChar TimeSeparator);

// Whether the text is a date in the program's configured day, month and year order
// (DateOrderFormat) as the platform's date reader takes it, with the program's date separator.
bool IsDateTextByOrder(const QString& AText);

// The validation settings of a masked edit.
struct TPictureEditRules {
    QString EditMask;
    bool Required = false;
    bool InputDate = false;
    bool InputTime = false;
    bool InputDateTime = false;
    bool AutoCheckValid = true;
};

// The check of a time text ("hh:mm"): the database layer's KDO_IsTimeText, handed in by the
// caller because this library does not link the database layer.
using TTimeTextCheck = bool (*)(const QString& Text);

// The validation of a masked edit's text: true when valid; otherwise false with the reason in
// ErrMsg (emptied first).
// - AutoCheckValid false: valid.
// - The text without the mask literals empty: only the required check (message 1637), unless
//   the program-wide SuppressRequiredCheck is set.
// - InputDate: a date by IsDateTextByOrder, else message 1645 with the text.
// - InputTime: the trimmed text ":" (an untouched time mask) or a time by IsTimeText, else
//   message 6132, " (", the text and ")".
// - InputDateTime: characters 1-10 as a date; only when they pass, characters 12-16 as a time;
//   the message names the part that failed.
// - otherwise CheckMaskValid with the program's separators, else message 1638 with the mask
//   proper.
bool PictureTextValidMsg(const TPictureEditRules& Rules, const QString& AText, QString& ErrMsg,
                         TTimeTextCheck IsTimeText);
