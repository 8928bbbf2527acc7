#pragma once

#include <QtCore/QChar>
#include <QtCore/QString>
#include <QtCore/QStringView>

class TKClass_Dictionary;
class TDictionaryCharSet;

// The kinds of cut the cutter reports (CutCode).
namespace DictionaryCutCode {
constexpr quint8 Exhausted = 0;      // content exhausted, or the dictionary is not registered
constexpr quint8 OpenText = 1;       // plain text whose closing apostrophe is missing
constexpr quint8 PlainText = 2;      // plain text between apostrophes
constexpr quint8 OwnCode = 3;        // code of the field's own dictionary
constexpr quint8 FirstSEPField = 4;  // 4 .. 8: prefixes "S:" .. "Z:"
constexpr quint8 LastPrefixed = 8;
constexpr quint8 LastSEPField = 12;  // 9 .. 12: further fields through the default field number
constexpr quint8 Delimiter = 13;     // a delimiter alone
} // namespace DictionaryCutCode

// The field prefix ("S:" .. "Z:") of an explicit SEP field number 4 .. 8; empty for others.
QString SEPFieldPrefix(quint8 SatzCode);
// The standard dictionary of a SEP field (cut kinds 4 .. 12); empty for other kinds.
QString SEPStandardDictionary(quint8 CutCode);
// The descriptor of the dictionary of SEP field CutCode (4 .. 12) for a field whose own
// dictionary is OwnDescriptor: the regional family of the own descriptor, else the standard
// dictionary. Whether it is registered is the caller's question.
QString SEPFieldDictionary(const QString& OwnDescriptor, quint8 CutCode);

// Splits a trailing digit MinDigit .. MaxDigit off the code: only when the code has at least two
// characters and the character before the digit is neither a digit, "." nor ":". The digit's
// value, or 0 when nothing was split.
quint8 SplitTrailingNumber(QString& Code, int MinDigit, int MaxDigit);

// A number in the form of coded fields: an optional sign, digits with at most one decimal point,
// "," accepted as decimal point. The value goes to Value when it is one.
bool IsCodeNumber(QStringView Text, double* Value = nullptr);

// The cutter: cuts one field content into codes, plain texts, numbers and delimiters, one piece
// per NextCut. Dictionaries are found in the installed dictionary registration; a cutter made
// for a dictionary finds that dictionary under its own descriptor without asking.
class TDictionaryParseHelper {
public:
    explicit TDictionaryParseHelper(const QString& FieldContent, const TKClass_Dictionary* OwnDictionary = nullptr);

    // Cuts the next piece. DictionaryDesc names the field's dictionary, UseTheSEP switches the
    // SEP field prefixes on, SEPDefWB is the default SEP field number added to kind 3 (0: none).
    void NextCut(const QString& DictionaryDesc, bool UseTheSEP, int SEPDefWB);

    // Woran followed by Zahl in decimal (when not 0), FZ (when not a blank) and CutChar (when
    // not 0).
    QString AppendCodeExtensions(const QString& Woran) const;
    // Woran, then "," unless Woran is empty or ends with a character of DicChars, then
    // AlternateCode when it is not empty or else CutTeil, then the code extensions.
    QString AppendCode(const QString& Woran, const TDictionaryCharSet& DicChars, const QString& AlternateCode) const;

    // The part of the content not yet cut.
    QStringView ActContent() const { return QStringView(FContent).mid(FPos); }
    // Takes the text up to the next ")" out of the rest (the bracket is removed as well); false,
    // with the rest unchanged, when no ")" follows.
    bool TakeBracketText(QString& Text);
    // The dictionary the cutter found for a descriptor; none when it is not registered.
    const TKClass_Dictionary* FindDictionary(const QString& Descriptor) const;

    qint32 ContentLen = 0;
    QString SEPWB;
    QString CutTeil;
    QChar CutChar;
    QChar FZ{u' '};
    quint8 CutCode = 0;
    quint8 VCutCode = 0;
    quint8 SatzCode = 0;
    quint8 LenKorr = 0;
    quint8 Zahl = 0;
    qint32 ActCutPos = 1;
    bool FieldZAn = false;

private:
    void CutPiece(const TKClass_Dictionary& dictionary, bool useTheSEP);
    void ApplySEPFields(const TKClass_Dictionary& dictionary, int sepDefWB);
    void SplitExtensions(const TKClass_Dictionary& dictionary, bool useTheSEP);

    QString FContent;
    qint32 FPos = 0;   // start of ActContent in FContent
    const TKClass_Dictionary* FOwn = nullptr;
    QString FOwnDescriptor;
    // The last descriptor looked up in the registration, and its answer.
    mutable QString FLastDescriptor;
    mutable const TKClass_Dictionary* FLastDictionary = nullptr;
};

// Drives the cutter the way every caller does: cuts the next piece with the descriptor of the
// dictionary, finds the dictionary of SEPWB, stops when there is none and after a cut of kind 0
// or 1 was handed out.
class TDictionaryCutIterator {
public:
    TDictionaryCutIterator(const TKClass_Dictionary& Dictionary, const QString& Content, bool UseTheSEP, int SEPDefWB);

    // The next cut to work on; false when cutting has ended.
    bool Next();
    TDictionaryParseHelper& Cutter() { return FCutter; }
    // The dictionary of the current cut (SEPWB).
    const TKClass_Dictionary& CutDictionary() const { return *FCutDictionary; }

private:
    TDictionaryParseHelper FCutter;
    QString FDescriptor;
    bool FUseTheSEP;
    int FSEPDefWB;
    bool FStarted = false;
    const TKClass_Dictionary* FCutDictionary = nullptr;
};
