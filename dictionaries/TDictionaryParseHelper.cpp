/*
 * Cuts the content of a dictionary field into codes, one piece per call, and finds out which
 * dictionary each piece belongs to. NextCut first isolates the raw piece and its delimiter, then
 * assigns a SEP field and its dictionary, then splits off a trailing mark and digit; each step
 * builds on members set by the one before. The read position, the previous cut kind and the flag
 * for an inherited prefix live on between calls, so a text has to be cut from front to back with
 * one object. The iterator at the end drives these calls and ends the loop, and the append methods
 * put a cut back together as text.
 */
#include "dictionaries/TDictionaryParseHelper.h"

#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "tables/KolvexTableServices.h"

#include <array>

namespace TDictionaryParseHelper_impl {
namespace {

constexpr QChar kApostrophe = u'\'';

// Cut kinds 4 .. 12: prefix (none for 9 .. 12) and standard dictionary.
struct TSEPField {
    quint8 Kind;
    char16_t Prefix;   // 0: none
    const char16_t* Standard;
};
// sepField uses the kind minus FirstSEPField as index, so the rows must stay in ascending order
// without gaps.
constexpr std::array<TSEPField, 9> kSEPFields{{
    {4, u'S', u"SGSTRAT"},
    {5, u'P', u"SGPETRO"},
    {6, u'G', u"SGGENES"},
    {7, u'F', u"SGFARBE"},
    {8, u'Z', u"SGZUSA"},
    {9, 0, u"SGBSBG"},
    {10, 0, u"SGBSBV"},
    {11, 0, u"SGBOGRP"},
    {12, 0, u"SGKALK"},
}};

// Regional families: a descriptor beginning with Prefix takes its SEP field dictionaries from
// the family. With Fields the prefixed fields 4 .. 8 have their own names and 9 .. 12 keep the
// standard names; without, every field is the prefix followed by the standard name without its
// first two letters.
struct TSEPFamily {
    const char16_t* Prefix;
    std::array<const char16_t*, 5> Fields;
};
// The list is searched from the top and the first matching prefix wins. An empty name list
// consists of null pointers, which is how SEPFieldDictionary recognises a family without names of
// its own.
constexpr std::array<TSEPFamily, 8> kSEPFamilies{{
    {u"YK", {}},
    {u"QD", {}},
    {u"S3", {}},
    {u"XV", {}},
    {u"ZN", {}},
    {u"MED", {u"MEDSTRA", u"MEDPETR", u"MEDGENE", u"MEDFARB", u"MEDZUSA"}},
    {u"PMV", {u"PMVSTRA", u"PMVPETR", u"PMVGENE", u"PMVFARB", u"PMVZUSA"}},
    {u"JOWK", {u"JOWKS", u"JOWKP", u"JOWKG", u"JOWKF", u"JOWKZ"}},
}};

// Kinds outside 4 .. 12 give null, so callers can pass any cut kind.
const TSEPField* sepField(quint8 kind)
{
    if (kind < DictionaryCutCode::FirstSEPField || kind > DictionaryCutCode::LastSEPField)
        return nullptr;
    return &kSEPFields[kind - DictionaryCutCode::FirstSEPField];
}

// Prefixes are compared as capitals only. The result 0 means that the letter is no prefix.
quint8 prefixKind(QChar c)
{
    for (const TSEPField& field : kSEPFields) {
        if (field.Prefix != 0 && c == QChar(field.Prefix))
            return field.Kind;
    }
    return 0;
}

// Takes in tabs, line breaks and the null character, but not the no-break space.
bool isBlankOrControl(QChar c)
{
    return c.unicode() <= 32;
}

QString trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlankOrControl(text[begin]))
        ++begin;
    while (end > begin && isBlankOrControl(text[end - 1]))
        --end;
    return text.mid(begin, end - begin).toString();
}

// Accepts the ASCII digits alone, which lets SplitTrailingNumber compute the value by subtracting
// u'0'.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace
} // namespace TDictionaryParseHelper_impl

// Kind 4 gives "S:"; the kinds 9 .. 12 have no prefix and give an empty string.
QString SEPFieldPrefix(quint8 SatzCode)
{
    using namespace TDictionaryParseHelper_impl;
    const TSEPField* field = sepField(SatzCode);
    if (!field || field->Prefix == 0)
        return QString();
    return QString(QChar(field->Prefix)) + u':';
}

QString SEPStandardDictionary(quint8 CutCode)
{
    const TDictionaryParseHelper_impl::TSEPField* field = TDictionaryParseHelper_impl::sepField(CutCode);
    return field ? QString::fromUtf16(field->Standard) : QString();
}

// Own descriptors beginning with "YK" turn kind 5 from "SGPETRO" into "YKPETRO". With "MED" kind 7
// takes the name at index 3, "MEDFARB", while kind 12 keeps "SGKALK". A kind that is no SEP field
// gives an empty string.
QString SEPFieldDictionary(const QString& OwnDescriptor, quint8 CutCode)
{
    using namespace TDictionaryParseHelper_impl;
    const QString standard = SEPStandardDictionary(CutCode);
    if (standard.isEmpty())
        return standard;
    for (const TSEPFamily& family : kSEPFamilies) {
        const QString prefix = QString::fromUtf16(family.Prefix);
        if (!OwnDescriptor.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        if (!family.Fields[0])
            return prefix + standard.mid(2);
        if (CutCode <= DictionaryCutCode::LastPrefixed)
            return QString::fromUtf16(family.Fields[CutCode - DictionaryCutCode::FirstSEPField]);
        return standard;
    }
    return standard;
}

// Cuts one digit off the end of Code and returns it; otherwise Code stays as it is and the result
// is 0. With the limits 1 .. 5, "ab3" becomes "ab" and 3, while "ab7" is left alone. The callers
// here do not pass 0 as lower limit, so 0 clearly means that nothing was cut.
quint8 SplitTrailingNumber(QString& Code, int MinDigit, int MaxDigit)
{
    using TDictionaryParseHelper_impl::isDigit;
    const qsizetype n = Code.size();
    // A lone digit is a code itself and must not be reduced to an empty text.
    if (n < 2)
        return 0;
    const QChar last = Code.at(n - 1);
    if (!isDigit(last))
        return 0;
    const int value = last.unicode() - u'0';
    if (value < MinDigit || value > MaxDigit)
        return 0;
    const QChar before = Code.at(n - 2);
    // A digit, point or colon in front shows that the last digit belongs to a longer number or
    // expression: "ab12" and "a1.5" stay whole.
    if (isDigit(before) || before == u'.' || before == u':')
        return 0;
    Code.chop(1);
    return quint8(value);
}

// Accepts an optional sign, digits and one decimal point or comma. "-1,5" is normalised to "-1.5"
// and gives -1.5. Value is written on success alone and may be null.
bool IsCodeNumber(QStringView Text, double* Value)
{
    using TDictionaryParseHelper_impl::isDigit;
    qsizetype i = 0;
    if (i < Text.size() && (Text[i] == u'+' || Text[i] == u'-'))
        ++i;
    bool digits = false;
    bool point = false;
    QString normal;
    normal.reserve(Text.size());
    if (i > 0)
        normal += Text[0];
    for (; i < Text.size(); ++i) {
        const QChar c = Text[i];
        if (isDigit(c)) {
            digits = true;
            normal += c;
        } else if ((c == u'.' || c == u',') && !point) {
            point = true;
            normal += u'.';
        } else {
            return false;
        }
    }
    // Stops an empty text, a lone sign or a lone point from passing as a number.
    if (!digits)
        return false;
    if (Value)
        *Value = normal.toDouble();
    return true;
}

// ---------------------------------------------------------------------------------------------
// The cutter

TDictionaryParseHelper::TDictionaryParseHelper(const QString& FieldContent, const TKClass_Dictionary* OwnDictionary)
    : ContentLen(qint32(FieldContent.size()))
    , FContent(FieldContent)
    , FOwn(OwnDictionary)
{
    if (FOwn)
        FOwnDescriptor = FOwn->Description()->Descriptor();
}

// Remembers the last foreign dictionary, because neighbouring cuts often ask for the same one. A
// failed search is remembered as null too. The empty descriptor is turned away at the start, so it
// cannot match a cache that is still empty.
const TKClass_Dictionary* TDictionaryParseHelper::FindDictionary(const QString& Descriptor) const
{
    if (Descriptor.isEmpty())
        return nullptr;
    if (FOwn && (Descriptor == FOwnDescriptor || Descriptor.compare(FOwnDescriptor, Qt::CaseInsensitive) == 0))
        return FOwn;
    if (Descriptor.compare(FLastDescriptor, Qt::CaseInsensitive) != 0) {
        FLastDescriptor = Descriptor;
        FLastDictionary = dynamic_cast<const TKClass_Dictionary*>(GetDictionaryByDescriptor(Descriptor));
    }
    return FLastDictionary;
}

void TDictionaryParseHelper::NextCut(const QString& DictionaryDesc, bool UseTheSEP, int SEPDefWB)
{
    // An unknown dictionary is treated as the end of the text, and the read position does not
    // move.
    const TKClass_Dictionary* dictionary = FindDictionary(DictionaryDesc);
    if (!dictionary) {
        CutCode = DictionaryCutCode::Exhausted;
        return;
    }
    // These members describe one cut and are reset. VCutCode and FieldZAn are deliberately left,
    // since ApplySEPFields needs them from the cut before.
    ActCutPos = FPos;
    FZ = u' ';
    Zahl = 0;
    SatzCode = 0;
    SEPWB = dictionary == FOwn ? FOwnDescriptor : dictionary->Description()->Descriptor();
    CutPiece(*dictionary, UseTheSEP);
    if (UseTheSEP)
        ApplySEPFields(*dictionary, SEPDefWB);
    else
        LenKorr = 0;
    SplitExtensions(*dictionary, UseTheSEP);
}

void TDictionaryParseHelper::CutPiece(const TKClass_Dictionary& dictionary, bool useTheSEP)
{
    using namespace TDictionaryParseHelper_impl;
    const TKClass_DictionaryDescription* description = dictionary.Description();
    const TDictionaryCharSet& delimiters = description->Dic_CutChar;
    CutTeil.clear();
    CutChar = QChar(0);
    const QStringView rest = ActContent();
    if (rest.isEmpty()) {
        CutCode = DictionaryCutCode::Exhausted;
        return;
    }
    const QChar first = rest[0];
    // A delimiter at the start is a cut of its own with an empty CutTeil, as happens with two
    // delimiters in a row.
    if (delimiters.Contains(first)) {
        CutChar = first;
        CutCode = DictionaryCutCode::Delimiter;
        ++FPos;
        return;
    }

    CutCode = DictionaryCutCode::OpenText;
    if (first == kApostrophe && description->AllowKlartext()) {
        const qsizetype closing = rest.indexOf(kApostrophe, 1);
        if (closing < 0) {
            // Unterminated: the whole rest, apostrophe included, ends the cutting.
            CutTeil = rest.toString();
            FPos = qint32(FContent.size());
            return;
        }
        CutCode = DictionaryCutCode::PlainText;
        // The user's text, byte for byte: recoding writes it back at every save.
        CutTeil = rest.mid(1, closing - 1).toString();
        FPos += qint32(closing + 1);
        // The delimiter directly behind the closing apostrophe belongs to this cut; left in place,
        // it would be returned as a separate one.
        if (FPos < FContent.size() && delimiters.Contains(FContent.at(FPos)))
            CutChar = FContent.at(FPos++);
        return;
    }

    // The search can start at 1 because the first character is known not to be a delimiter. The
    // cut therefore has at least one character and the position moves forward.
    qsizetype end = 1;
    while (end < rest.size() && !delimiters.Contains(rest[end]))
        ++end;
    QStringView cut = rest.left(end);
    if (end < rest.size()) {
        CutChar = rest[end];
        FPos += qint32(end + 1);
    } else {
        FPos = qint32(FContent.size());
    }
    CutCode = DictionaryCutCode::OwnCode;

    // cut and CutChar are contiguous in the content up to FPos; the bracket of an "S:" cut
    // extends both.
    qsizetype cutBegin = ActCutPos;
    qsizetype cutLength = cut.size();
    // "P:abc" gets kind 5 and is shortened to "abc". Without useTheSEP the same text reaches the
    // colon branch below and yields "P".
    if (useTheSEP && cut.size() >= 2 && cut[1] == u':') {
        if (const quint8 kind = prefixKind(cut[0])) {
            CutCode = kind;
            cutBegin += 2;
            cutLength -= 2;
            // The bracket after an "S:" code belongs to the code, delimiters included. In
            // "S:ab(c,d),x" the cut first ends at "(", is then extended to "ab(c,d)", and CutChar
            // becomes the comma at position 9. Without a closing bracket the rest of the text is
            // taken.
            if (kind == DictionaryCutCode::FirstSEPField && CutChar == u'(') {
                const qsizetype closing = FContent.indexOf(u')', FPos);
                if (closing < 0) {
                    cutLength = FContent.size() - cutBegin;
                    FPos = qint32(FContent.size());
                    CutChar = QChar(0);
                } else {
                    cutLength = closing + 1 - cutBegin;
                    FPos = qint32(closing + 1);
                    if (FPos < FContent.size()) {
                        CutChar = FContent.at(FPos);
                        ++FPos;
                    } else {
                        CutChar = QChar(0);
                    }
                }
            }
            cut = QStringView(FContent).mid(cutBegin, cutLength);
        }
    }

    // "ab:cd," gives the cut "ab" with CutChar ":", and the next call starts at "cd". cutBegin
    // already lies behind a field prefix, so the colon of the prefix is not found again.
    const qsizetype colon = cut.indexOf(u':');
    if (colon >= 0) {
        // The text after the colon, with the delimiter that ended the cut, goes back in front
        // of the rest.
        FPos = qint32(cutBegin + colon + 1);
        CutChar = u':';
        cut = cut.left(colon);
    }
    // Trimming comes last, since the positions above are computed from the untrimmed text.
    CutTeil = trimmed(cut);
}

void TDictionaryParseHelper::ApplySEPFields(const TKClass_Dictionary& dictionary, int sepDefWB)
{
    using namespace DictionaryCutCode;
    // A written prefix fixes the field. A minus behind the code, or "=" for kind 7, passes the
    // prefix on to the next code. LenKorr is the length of the prefix, letter and colon.
    if (CutCode >= FirstSEPField && CutCode <= LastPrefixed) {
        SatzCode = CutCode;
        FieldZAn = CutChar == u'-' || (CutChar == u'=' && SatzCode == 7);
        LenKorr = 2;
    } else {
        LenKorr = 0;
    }
    // In "P:a-b" the code b has no prefix and takes kind 5 from the cut before it. This comes
    // ahead of the default field, which applies just to a cut that is still OwnCode afterwards.
    if (CutCode == OwnCode && FieldZAn && VCutCode >= FirstSEPField && VCutCode <= LastPrefixed)
        CutCode = VCutCode;
    // Default field numbers outside 1 .. 9 name no field.
    if (CutCode == OwnCode && sepDefWB >= 1 && sepDefWB <= LastSEPField - OwnCode)
        CutCode = quint8(OwnCode + sepDefWB);
    // SEPWB changes only if the field's dictionary can be found; otherwise it keeps naming the
    // dictionary used for cutting, while CutCode still shows the field.
    if (CutCode >= FirstSEPField && CutCode <= LastSEPField) {
        const QString field = SEPFieldDictionary(dictionary.Description()->Descriptor(), CutCode);
        if (FindDictionary(field))
            SEPWB = field;
    }
    VCutCode = CutCode;
    // A cut without a written prefix ends the inheritance, so a prefix reaches one code beyond its
    // own.
    if (LenKorr == 0)
        FieldZAn = false;
}

void TDictionaryParseHelper::SplitExtensions(const TKClass_Dictionary& dictionary, bool useTheSEP)
{
    using namespace DictionaryCutCode;
    if (CutCode <= PlainText || CutTeil.isEmpty())
        return;
    const QChar last = CutTeil.back();
    // The mark stands behind the digit and has to go first: "ab3?" becomes "ab3" with FZ "?", then
    // "ab" with Zahl 3.
    if (last == u'!' || last == u'?') {
        FZ = last;
        CutTeil.chop(1);
    }
    if (useTheSEP && CutCode >= FirstSEPField && CutCode <= LastSEPField) {
        const TKClass_Dictionary* field = FindDictionary(SEPWB);
        // A code that exists in the dictionary with its digit is kept whole. The digit is taken as
        // a quantifier only for an unknown code.
        if (field && !field->SEARCH_CodeInExtIntCodes(CutTeil))
            Zahl = SplitTrailingNumber(CutTeil, 1, 5);
    } else if (CutCode == OwnCode) {
        // For the own dictionary its own limits apply, and a lower limit of 0 switches the
        // splitting off.
        if (dictionary.Dic_MinZahl != 0 && !dictionary.SEARCH_CodeInExtIntCodes(CutTeil))
            Zahl = SplitTrailingNumber(CutTeil, dictionary.Dic_MinZahl, dictionary.Dic_MaxZahl);
    }
}

// Expects the opening bracket to have been consumed as delimiter, so that FPos is the first
// character inside. The first ")" ends the text. If there is none, Text and FPos stay unchanged.
bool TDictionaryParseHelper::TakeBracketText(QString& Text)
{
    const qsizetype closing = FContent.indexOf(u')', FPos);
    if (closing < 0)
        return false;
    Text = FContent.mid(FPos, closing - FPos);
    FPos = qint32(closing + 1);
    return true;
}

// Writes digit, mark and delimiter in the order in which they stood in the text: "ab" with 3, "?"
// and "," gives "ab3?,".
QString TDictionaryParseHelper::AppendCodeExtensions(const QString& Woran) const
{
    QString result = Woran;
    if (Zahl != 0)
        result += QString::number(Zahl);
    if (FZ != u' ')
        result += FZ;
    if (!CutChar.isNull())
        result += CutChar;
    return result;
}

QString TDictionaryParseHelper::AppendCode(const QString& Woran, const TDictionaryCharSet& DicChars,
                                           const QString& AlternateCode) const
{
    QString result = Woran;
    // A comma is added just when the text so far does not already end with one of DicChars, so
    // delimiters are not doubled.
    if (!result.isEmpty() && !DicChars.Contains(result.back()))
        result += u',';
    result += AlternateCode.isEmpty() ? CutTeil : AlternateCode;
    return AppendCodeExtensions(result);
}

// ---------------------------------------------------------------------------------------------
// The cutting loop

TDictionaryCutIterator::TDictionaryCutIterator(const TKClass_Dictionary& Dictionary, const QString& Content,
                                               bool UseTheSEP, int SEPDefWB)
    : FCutter(Content, &Dictionary)
    , FDescriptor(Dictionary.Description()->Descriptor())
    , FUseTheSEP(UseTheSEP)
    , FSEPDefWB(SEPDefWB)
{
}

bool TDictionaryCutIterator::Next()
{
    // The end is tested before cutting, not after it. The caller therefore still receives the
    // closing cut, such as an open text or Exhausted, and gets false on the call after that.
    // FStarted lets the first call through, when there is no cut to judge yet.
    if (FStarted && (!FCutDictionary || FCutter.CutCode <= DictionaryCutCode::OpenText))
        return false;
    FStarted = true;
    FCutter.NextCut(FDescriptor, FUseTheSEP, FSEPDefWB);
    // The dictionary is looked up again for each cut, since SEPWB may name a different field
    // dictionary every time.
    FCutDictionary = FCutter.FindDictionary(FCutter.SEPWB);
    return FCutDictionary != nullptr;
}
