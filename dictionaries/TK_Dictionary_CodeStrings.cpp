// The code-string operations of the dictionary: field and long-text checks, translation,
// groundwater levels and recoding.
#include "dictionaries/DictionaryCodeStringServices.h"
#include "dictionaries/TDictionaryParseHelper.h"
#include "dictionaries/TK_Dictionary.h"

#include "core/util/TextUtils.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeGraphic.h"
#include "dictionaries/TK_DictionaryCodeSign.h"
#include "dictionaries/TK_DictionaryDescription.h"

namespace TK_Dictionary_CodeStrings_impl {
namespace {

// These message numbers reach the caller in ErrorNumber; the position and length stored with them
// mark the piece of the field to show.
constexpr quint16 kMsgTextNotTerminated = 1847;
constexpr quint16 kMsgDividerAfterText = 1848;
constexpr quint16 kMsgNumberAfterColon = 1849;
constexpr quint16 kMsgTooManyClosing = 1850;
constexpr quint16 kMsgTooManyOpen = 1851;
constexpr quint16 kMsgDividerPosition = 1853;
constexpr quint16 kMsgSemicolonInBrackets = 1854;
constexpr quint16 kMsgDividerOnce = 1855;
constexpr quint16 kMsgDepthAfterCode = 1856;
constexpr quint16 kMsgCodeNotFound = 1857;
constexpr quint16 kMsgTextNotFound = 1866;
constexpr quint16 kMsgFieldTooLong = 8894;

constexpr QChar kBlank = u' ';
// Colour field of the SEP kinds.
constexpr quint8 kColourField = 7;
// Languages with the adjective ending "lich".
constexpr quint16 kAdjectiveLanguages[] = {1, 25, 34};
// Language whose concatenated parts are joined by "-".
constexpr quint16 kHyphenLanguage = 5;

// A plain pointer that is not owned here. While it is null, SYNTAX_CheckSEP3KA4 refuses non-empty
// input and translation of SEP3 content gives an empty text.
IKolvexSEP3CodeStrings* gSEP3CodeStrings = nullptr;

// The result is false in every case, so a check can record the error and leave in one return
// statement. IsValid and ErrorChar are not touched.
bool fail(TTK_ValidInfo& info, quint16 id, qint32 start, qint32 length)
{
    info.ErrorNumber = id;
    info.ErrorStart = start;
    info.ErrorLength = length;
    return false;
}

// True means the check has failed and the error is already recorded, the reverse of fail(). A
// limit of 0 or less means no limit. With a limit of 10, ten characters pass and eleven are
// refused, all eleven marked.
bool tooLong(const QString& content, TTK_ValidInfo& info)
{
    if (info.MaxFieldLen <= 0 || content.size() <= info.MaxFieldLen)
        return false;
    fail(info, kMsgFieldTooLong, 0, qint32(content.size()));
    return true;
}

bool isSEPField(quint8 kind)
{
    // This relies on the SEP field kinds forming one unbroken range.
    return kind >= DictionaryCutCode::FirstSEPField && kind <= DictionaryCutCode::LastSEPField;
}

// The part before the first blank, "-", ";" or "=", and the index of that character (-1: none).
qsizetype levelEnd(const QString& text)
{
    // For "25-x" the result is 2, so the caller takes "25" as the number and can read the rest
    // from index 3.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u' ' || c == u'-' || c == u';' || c == u'=')
            return i;
    }
    return -1;
}

// Splits the text from the left into codes (of the class data when given), each time the
// shortest leading part that is a code. False when some rest has no leading code.
bool splitConcatenated(const TKClass_Dictionary& dictionary, const QString& text,
                       QList<const TKClass_DictionaryCode*>* parts, const QString& classData = QString())
{
    // A part once taken is never given back. With the codes A, AB and C the text "ABC" takes A
    // first and then fails on "BC", although AB and C would have covered it.
    qsizetype pos = 0;
    while (pos < text.size()) {
        const TKClass_DictionaryCode* found = nullptr;
        qsizetype length = 1;
        for (; pos + length <= text.size(); ++length) {
            // Both outputs of the search are fresh for every attempt and dropped afterwards, so a
            // failed attempt leaves no trace in the caller's values.
            QChar fz = kBlank;
            bool emptyClass = false;
            found = dictionary.SEARCH_CODEExt(text.mid(pos, length), classData, fz, emptyClass);
            if (found)
                break;
        }
        if (!found)
            return false;
        // On failure the list may already hold the parts found so far; use it only when the result
        // is true.
        if (parts)
            parts->append(found);
        pos += length;
    }
    // An empty text counts as not split, so a true result guarantees at least one part.
    return pos > 0;
}

// A colour of the colour field: begins and ends with a digit and holds "Y".
bool isColourNotation(const QString& text)
{
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    return !text.isEmpty() && digit(text.front()) && digit(text.back()) && text.contains(u'Y');
}

QString normWithExtension(const QString& norm, const QString& extension)
{
    // Without an extension the norm stays as it is. Any extension other than the macron keyword is
    // simply appended.
    if (extension.isEmpty())
        return norm;
    if (extension.compare(QLatin1String("%MACRON"), Qt::CaseInsensitive) != 0)
        return norm + extension;
    // A single character takes the combining macron U+0304 after it. Longer norms get the double
    // macron U+035E between neighbours, so three characters receive two marks. An empty norm stays
    // empty.
    if (norm.size() == 1)
        return norm + QChar(0x0304);
    QString result;
    result.reserve(norm.size() * 2);
    for (qsizetype i = 0; i < norm.size(); ++i) {
        if (i > 0)
            result += QChar(0x035E);
        result += norm.at(i);
    }
    return result;
}

// The adjective form of a text: in the languages of the "lich" ending the umlauted text with it,
// elsewhere the text marked with "=".
QString adjective(QString text, quint16 language)
{
    // Every small a and o is umlauted, not just the last one; capitals and u stay. "Ton" becomes
    // "Tönlich" in these languages and "Ton=" in others.
    for (const quint16 umlautLanguage : kAdjectiveLanguages) {
        if (language == umlautLanguage) {
            text.replace(u'a', QChar(0x00E4));
            text.replace(u'o', QChar(0x00F6));
            return text + QLatin1String("lich");
        }
    }
    return text + u'=';
}

// Appends a delimiter text: a "," not after a ",".
void appendDelimiter(QString& result, const QString& delimiter)
{
    if (delimiter.isEmpty())
        return;
    // The comparison is with a lone comma. A longer delimiter text that merely begins with a comma
    // is still appended.
    if (delimiter == QLatin1String(",") && result.endsWith(u','))
        return;
    result += delimiter;
}

void appendDelimiter(QString& result, QChar delimiter)
{
    // A null character means the cut had no delimiter, and must not end up in the text.
    if (delimiter.isNull() || (delimiter == u',' && result.endsWith(u',')))
        return;
    result += delimiter;
}

// The translation of one cut of a code string.
struct TTranslation {
    const TKClass_Dictionary* Dictionary;
    quint16 Language;
    TWB_WhatText TXWhat;
    // CodeText sets this flag and the delimiter step of TRANSLATE_Content reads it after the piece
    // has been added, so it has to survive until the next StartCut.
    bool RemoveSeparator = false;
    // FNumber, FNumberType and FNumberText remember the last number parameter read. The value -1
    // matches no number and so forces a fresh read.
    int FNumber = -1;
    quint8 FNumberType = 0;
    QString FNumberText = {};

    // The code's text: its long text, or for DIN its norm text with the norm extension of the
    // number.
    QString CodeText(const TKClass_DictionaryCode& code, quint8 number)
    {
        // In a concatenated text one part with this option is enough to set the flag for the whole
        // cut.
        if (code.TranslateOptionRemoveSeparator())
            RemoveSeparator = true;
        if (TXWhat != TWB_WhatText::DIN)
            return code.TranslationLong(Language);
        // For DIN the number is expressed here as an extension of the norm text, which is why
        // WithNumber leaves DIN pieces alone.
        return normWithExtension(code.TranslationNorm(Language), Dictionary->PARAMS_GetNormExtension(number, Language));
    }

    // The dictionary of the next cut; the remove-separator flag cleared.
    void StartCut(const TKClass_Dictionary& dictionary)
    {
        RemoveSeparator = false;
        // The remembered number text belongs to one dictionary, and the comparison in WithNumber
        // does not look at the dictionary. The reset keeps a text from being carried into another
        // one.
        if (Dictionary != &dictionary) {
            Dictionary = &dictionary;
            FNumber = -1;
        }
    }

    QString WithNumber(const TKClass_DictionaryCode* code, quint8 number, const QString& piece)
    {
        // Only a number attached to the code is replaced (split numbers are 1 .. 9).
        if (!code || number == 0 || TXWhat == TWB_WhatText::DIN)
            return piece;
        // The parameter is the same for every code of the number and type in the string.
        const quint8 numberType = quint8(code->GetTranslateNumberType());
        if (number != FNumber || numberType != FNumberType) {
            FNumber = number;
            FNumberType = numberType;
            FNumberText = Dictionary->PARAMS_GetNumberTranslation(number, Language, numberType);
        }
        // The number's text goes in front, parted by a blank: "weak" and "sandy" give "weak
        // sandy". Without a number text the piece stands alone.
        return FNumberText.isEmpty() ? piece : FNumberText + kBlank + piece;
    }

    QString Single(const TDictionaryParseHelper& cut, QChar& fz)
    {
        const TKClass_DictionaryCode* code = Dictionary->SEARCH_CODEExt(cut.CutTeil, fz);
        // A code without a text in this language falls back to the characters of the cut, so
        // nothing vanishes from the output.
        QString piece = code ? CodeText(*code, cut.Zahl) : QString();
        if (piece.isEmpty())
            piece = cut.CutTeil;
        // For an unknown code the number was cut off but nothing will translate it, so its digits
        // are put back: "xy" with number 2 becomes "xy2".
        if (!code && cut.Zahl != 0)
            piece += QString::number(cut.Zahl);
        return WithNumber(code, cut.Zahl, piece);
    }

    QString Concatenated(const TDictionaryParseHelper& cut, QChar& fz)
    {
        const bool asAdjective = cut.CutChar == u'=';
        // The whole text is tried as one code before it is split, so a code of its own takes
        // precedence over its parts.
        const TKClass_DictionaryCode* last = Dictionary->SEARCH_CODEExt(cut.CutTeil, fz);
        QString piece;
        if (last) {
            piece = CodeText(*last, cut.Zahl);
            if (piece.isEmpty())
                piece = cut.CutTeil;
            if (asAdjective)
                piece = adjective(piece, Language);
        } else {
            QList<const TKClass_DictionaryCode*> parts;
            if (splitConcatenated(*Dictionary, cut.CutTeil, &parts)) {
                for (qsizetype i = 0; i < parts.size(); ++i) {
                    const bool isLast = i == parts.size() - 1;
                    // The number and the adjective form belong to the end of the concatenation, so
                    // earlier parts are translated with number 0 and without the ending.
                    QString text = CodeText(*parts.at(i), isLast ? cut.Zahl : 0);
                    if (text.isEmpty())
                        text = parts.at(i)->Code();
                    if (i > 0 && Language == kHyphenLanguage)
                        piece += u'-';
                    piece += isLast && asAdjective ? adjective(text, Language) : text;
                }
                // The last part supplies the number type for WithNumber, though the number's text
                // is then set before the entire piece.
                last = parts.back();
            }
        }
        piece = WithNumber(last, cut.Zahl, piece);
        return piece.isEmpty() ? cut.CutTeil : piece;
    }
};

} // namespace
} // namespace TK_Dictionary_CodeStrings_impl

IKolvexSEP3CodeStrings* KolvexSEP3CodeStrings()
{
    return TK_Dictionary_CodeStrings_impl::gSEP3CodeStrings;
}

IKolvexSEP3CodeStrings* InstallKolvexSEP3CodeStrings(IKolvexSEP3CodeStrings* CodeStrings)
{
    // The former pointer is returned so that a caller can put it back later. Passing null removes
    // the installed one; neither object is freed here.
    IKolvexSEP3CodeStrings* previous = TK_Dictionary_CodeStrings_impl::gSEP3CodeStrings;
    TK_Dictionary_CodeStrings_impl::gSEP3CodeStrings = CodeStrings;
    return previous;
}

// ---------------------------------------------------------------------------------------------
// Checks

bool TKClass_Dictionary::SYNTAX_CheckField(const QString& FieldContent, TTK_ValidInfo& ValidInfo) const
{
    using namespace TK_Dictionary_CodeStrings_impl;
    // The info may come from an earlier check, so old error values are cleared before the first
    // return.
    ValidInfo.ErrorNumber = 0;
    ValidInfo.ErrorLength = 0;
    ValidInfo.ErrorStart = 0;
    ValidInfo.ErrorEmptyClass = false;
    if (FieldContent.isEmpty())
        return true;
    // The length is checked before the SEP3 exit, so the limit holds for SEP3 dictionaries too,
    // whose syntax is not examined further here.
    if (tooLong(FieldContent, ValidInfo))
        return false;
    const TKClass_DictionaryDescription* description = Description();
    if (description->IsSEP3())
        return true;

    const TDictionaryCharSet& delimiters = description->Dic_CutChar;
    // Empty content has returned above, so reading the first and last characters is allowed. A
    // field may begin with a delimiter if it is an opening bracket or a minus.
    const QChar first = FieldContent.front();
    if (delimiters.Contains(first) && first != u'(' && first != u'-' && first != u'[')
        return fail(ValidInfo, kMsgDividerPosition, 0, 0);
    const qint32 lastPos = qint32(FieldContent.size() - 1);
    const QChar last = FieldContent.back();
    const QChar mainDelimiter = description->Dic_CutMain;
    // At the end a closing bracket, "=" and the main delimiter are accepted. Without a main
    // delimiter just the first three remain.
    if (delimiters.Contains(last) && last != u')' && last != u'=' && last != u']'
        && (mainDelimiter.isNull() || last != mainDelimiter))
        return fail(ValidInfo, kMsgDividerPosition, lastPos, 0);
    // The error points at the last occurrence: with "/" as main delimiter "a/b/c" is refused at
    // index 3. ErrorChar names the character for the message.
    if (!mainDelimiter.isNull() && FieldContent.count(mainDelimiter) > 1) {
        ValidInfo.ErrorChar = mainDelimiter;
        return fail(ValidInfo, kMsgDividerOnce, qint32(FieldContent.lastIndexOf(mainDelimiter)), 0);
    }

    const bool sep = ValidInfo.LayerSEPCombat;
    TDictionaryCutIterator cuts(*this, FieldContent, sep, ValidInfo.LayerSepDefWB);
    // This carries a demand from one cut to the next: a code that needs a colon sets it, and the
    // following cut must then be a number.
    bool numberExpected = false;
    qint32 depth = 0;
    // Start of the cut that last opened a bracket, used to place the error when brackets are left
    // open at the end.
    qint32 openedAt = 0;
    while (cuts.Next()) {
        TDictionaryParseHelper& cut = cuts.Cutter();
        const qint32 start = cut.ActCutPos;
        const qint32 length = qint32(cut.CutTeil.size());
        ValidInfo.ErrorStart = start;
        const quint8 kind = cut.CutCode;
        // Quoted text is free text and is not looked up as a code.
        const bool plainText = kind == DictionaryCutCode::OpenText || kind == DictionaryCutCode::PlainText;
        bool colonCode = false;
        bool parenthesisCode = false;

        if (numberExpected) {
            numberExpected = false;
            if (!IsCodeNumber(cut.CutTeil))
                return fail(ValidInfo, kMsgNumberAfterColon, start, length);
        } else if (!cut.CutTeil.isEmpty() && !plainText && (sep ? isSEPField(kind) : kind == DictionaryCutCode::OwnCode)) {
            // The cut may belong to another dictionary than this one, so both the search and the
            // concatenation option are taken from the one the iterator names.
            const TKClass_Dictionary& dictionary = cuts.CutDictionary();
            bool found = false;
            QChar fz = cut.FZ;
            // In a dictionary with concatenation the code's colon and parenthesis options are not
            // consulted; they apply in the branch below.
            if (dictionary.Description()->AllowConcatCode()) {
                // The tests run from left to right and stop at the first success. Splitting is
                // tried after the direct search and is skipped when that search reported an empty
                // class; a plain number is accepted last.
                found = (kind == kColourField && isColourNotation(cut.CutTeil))
                    || dictionary.SEARCH_CODEExt(cut.CutTeil, ValidInfo.DictionaryClass, fz, ValidInfo.ErrorEmptyClass)
                    || (!ValidInfo.ErrorEmptyClass
                        && splitConcatenated(dictionary, cut.CutTeil, nullptr, ValidInfo.DictionaryClass))
                    || IsCodeNumber(cut.CutTeil);
            } else if (const TKClass_DictionaryCode* code =
                           dictionary.SEARCH_CODEExt(cut.CutTeil, ValidInfo.DictionaryClass, fz, ValidInfo.ErrorEmptyClass)) {
                found = true;
                colonCode = code->SyntaxOptionColon();
                parenthesisCode = code->SyntaxOptionParenthesis();
            } else {
                found = IsCodeNumber(cut.CutTeil);
            }
            if (!found)
                return fail(ValidInfo, kMsgCodeNotFound, start, length + cut.LenKorr);
        }

        // The same message covers a missing colon and, one cut later, a missing number after it.
        if (colonCode) {
            if (cut.CutChar != u':')
                return fail(ValidInfo, kMsgNumberAfterColon, start, length);
            numberExpected = true;
        }
        // Such a code must bring its depth in brackets, except when a closing bracket follows it
        // directly, as for the last code inside an outer pair.
        if (parenthesisCode && cut.CutChar != u')') {
            if (cut.CutChar != u'(')
                return fail(ValidInfo, kMsgDepthAfterCode, start, length);
            QString depthText;
            if (!cut.TakeBracketText(depthText))
                return fail(ValidInfo, kMsgTooManyOpen, start + cut.LenKorr + length, 0);
            // Just the leading part has to be a number: "25-x" is accepted because "25" is one.
            const qsizetype depthEnd = levelEnd(depthText);
            if (!IsCodeNumber(depthEnd < 0 ? QStringView(depthText) : QStringView(depthText).left(depthEnd)))
                return fail(ValidInfo, kMsgDepthAfterCode, start, length);
            // The bracket was taken whole, so the counting below must not see its opening;
            // otherwise the depth would never return to zero.
            continue;
        }

        if (cut.CutChar == u'(') {
            ++depth;
            openedAt = start;
        } else if (cut.CutChar == u')') {
            // A closing bracket is refused as soon as none is open, so "a)(b" fails although its
            // brackets are equal in number.
            if (depth == 0)
                return fail(ValidInfo, kMsgTooManyClosing, start, 0);
            --depth;
        }
        if (kind == DictionaryCutCode::OpenText)
            return fail(ValidInfo, kMsgTextNotTerminated, start, length);
        // Characters directly behind quoted text need a delimiter in between. The 2 covers the two
        // apostrophes, which CutTeil does not hold: for a start of 0, 'ab'c gives 2 + 0 + 2 = 4,
        // the index of the c.
        if (kind == DictionaryCutCode::PlainText && cut.CutChar.isNull() && !cut.ActContent().isEmpty())
            return fail(ValidInfo, kMsgDividerAfterText, length + start + 2, 0);
        // Outside SEP mode a semicolon within brackets is accepted.
        if (sep && cut.CutChar == u';' && depth > 0)
            return fail(ValidInfo, kMsgSemicolonInBrackets, start + cut.LenKorr + length, 0);
    }
    if (depth > 0)
        return fail(ValidInfo, kMsgTooManyOpen, openedAt, 0);
    // The loop moved ErrorStart along with the cuts, so success has to set it back.
    ValidInfo.ErrorStart = 0;
    ValidInfo.ErrorLength = 0;
    return true;
}

bool TKClass_Dictionary::SYNTAX_CheckLong(const QString& LongText, bool LongEdit, TTK_ValidInfo& ValidInfo) const
{
    using namespace TK_Dictionary_CodeStrings_impl;
    ValidInfo.ErrorNumber = 0;
    ValidInfo.ErrorLength = 0;
    ValidInfo.ErrorStart = 0;
    ValidInfo.ErrorEmptyClass = false;
    // In the long edit mode any text passes, whatever its length, because this exit comes before
    // the limit.
    if (LongEdit || LongText.isEmpty())
        return true;
    if (tooLong(LongText, ValidInfo))
        return false;
    QString code;
    // The code found is not used; what counts is that one exists for the text.
    if (SEARCH_CodeStringByDefaultLong(LongText, QString(), code, ValidInfo.ErrorEmptyClass))
        return true;
    return fail(ValidInfo, kMsgTextNotFound, 0, qint32(LongText.size()));
}

bool TKClass_Dictionary::SYNTAX_CheckSEP3KA4(const QString& Inp, TTK_ValidInfo& ValidInfo) const
{
    using namespace TK_Dictionary_CodeStrings_impl;
    ValidInfo.ErrorNumber = 0;
    ValidInfo.ErrorLength = 0;
    ValidInfo.ErrorStart = 0;
    if (Inp.isEmpty())
        return true;
    if (tooLong(Inp, ValidInfo))
        return false;
    // Without the parse tree nothing is checked, so nothing passes.
    IKolvexSEP3CodeStrings* parser = KolvexSEP3CodeStrings();
    // The result is false while ErrorNumber stays 0, so a caller must be ready for a failure
    // without a message.
    if (!parser)
        return false;
    const TKClass_DictionaryDescription* description = Description();
    return parser->CheckSyntax(Inp, description->Descriptor(), description->IsKA4(), ValidInfo);
}

// ---------------------------------------------------------------------------------------------
// Translation

QString TKClass_Dictionary::TRANSLATE_Content(const QString& Content, quint16 LanguageID, TWB_WhatText TXWhat,
                                              TTranslateOptions TranslateOptions, bool UseTheSEP, qint32 SEPDefWB) const
{
    using namespace TK_Dictionary_CodeStrings_impl;
    QString result;
    // The trimmed copy serves the test for emptiness and the SEP3 parser. The cuts further down
    // run over Content as it was passed.
    const QString content = TrimRightText(Content);
    if (content.isEmpty())
        return result;
    const TKClass_DictionaryDescription* description = Description();
    // Language 0 stands for the dictionary's own language.
    const quint16 language = LanguageID != 0 ? LanguageID : description->LanguageID();
    const bool onlyLongTexts = TranslateOptions.testFlag(tlo_OnlyKlarTexte);

    if (description->IsSEP3()) {
        IKolvexSEP3CodeStrings* parser = KolvexSEP3CodeStrings();
        // SEP3 content gives an empty text when only the long texts are wanted or no parser is
        // installed.
        if (!onlyLongTexts && parser)
            result = parser->Translate(content, description->Descriptor(), description->IsKA4(),
                                       TranslateOptions.testFlag(tlo_AppendBlanks), TXWhat, language);
        return result;
    }

    result.reserve(Content.size() * 4);
    const bool ownConcatenation = description->AllowConcatCode();
    TDictionaryCutIterator cuts(*this, Content, UseTheSEP, SEPDefWB);
    TTranslation translation{this, language, TXWhat};
    while (cuts.Next()) {
        TDictionaryParseHelper& cut = cuts.Cutter();
        const TKClass_Dictionary& dictionary = UseTheSEP ? cuts.CutDictionary() : *this;
        const quint8 kind = cut.CutCode;
        // This has to come before the cut is translated, since it clears the separator flag of the
        // cut before and the number text of another dictionary.
        translation.StartCut(dictionary);
        // Quoted text is copied without its apostrophes in both modes; with only long texts wanted
        // it is all that is kept besides delimiters.
        if (kind == DictionaryCutCode::PlainText)
            result += cut.CutTeil;
        if (onlyLongTexts) {
            // Delimiters before the first quoted text are dropped. Later ones are kept even when
            // their cut adds no text, so 'x',a,b gives "x," at the end of the loop: the second
            // comma is not repeated.
            if (!result.isEmpty())
                appendDelimiter(result, cut.CutChar);
            continue;
        }
        if (UseTheSEP ? isSEPField(kind) : kind == DictionaryCutCode::OwnCode) {
            // The search works on a copy of the mark and may change it. The result is stored back
            // into the cut because the mark is appended from there.
            QChar fz = cut.FZ;
            const bool concatenation = UseTheSEP ? dictionary.Description()->AllowConcatCode() : ownConcatenation;
            result += concatenation ? translation.Concatenated(cut, fz) : translation.Single(cut, fz);
            cut.FZ = fz;
        }
        if (cut.FZ != kBlank)
            result += cut.FZ;

        const QChar delimiter = cut.CutChar;
        // An "=" is never written as a delimiter; for concatenated codes it has already chosen the
        // adjective form.
        if (delimiter.isNull() || delimiter == u'=')
            continue;
        // Minus and plus have texts of their own per language and text kind, with the sign itself
        // as fallback. They are handled before the separator flag, which therefore does not affect
        // them.
        if (delimiter == u'-') {
            const QString minus = dictionary.PARAMS_GetMinusTranslation(language, TXWhat);
            appendDelimiter(result, minus.isEmpty() ? QStringLiteral("-") : minus);
        } else if (delimiter == u'+') {
            const QString plus = dictionary.PARAMS_GetPlusTranslation(language, TXWhat);
            appendDelimiter(result, plus.isEmpty() ? QStringLiteral("+") : plus);
        } else if (kind >= DictionaryCutCode::PlainText && kind <= DictionaryCutCode::LastSEPField) {
            // An opening bracket gets a blank before it. After a code that removes its separator
            // any other delimiter becomes a blank, except the closing bracket, which would
            // otherwise leave its pair open.
            if (delimiter == u'(')
                appendDelimiter(result, QStringLiteral(" ("));
            else if (translation.RemoveSeparator && delimiter != u')')
                appendDelimiter(result, kBlank);
            else
                appendDelimiter(result, delimiter);
        } else if (kind == DictionaryCutCode::Delimiter) {
            appendDelimiter(result, delimiter);
        }
    }

    // With only long texts one delimiter can be left hanging from the last cut; if it belongs to
    // the dictionary's set, "x," becomes "x". A closing bracket stays.
    if (onlyLongTexts && !result.isEmpty() && result.back() != u')' && description->Dic_CutChar.Contains(result.back()))
        result.chop(1);
    if (TranslateOptions.testFlag(tlo_AppendBlanks)) {
        QString spaced;
        spaced.reserve(result.size() + 8);
        for (qsizetype i = 0; i < result.size(); ++i) {
            const QChar c = result.at(i);
            spaced += c;
            // A blank follows a comma or semicolon unless one is there already or the text ends:
            // "a,b; c" becomes "a, b; c".
            if ((c == u',' || c == u';') && i + 1 < result.size() && result.at(i + 1) != kBlank)
                spaced += kBlank;
        }
        result = spaced;
    }
    return result;
}

QString TKClass_Dictionary::TRANSLATE_Content(const QString& Content, TWB_WhatText TXWhat,
                                              TTranslateOptions TranslateOptions) const
{
    return TRANSLATE_Content(Content, 0, TXWhat, TranslateOptions, false, 0);
}

bool TKClass_Dictionary::TRANSLATE_GroundWater(quint16 TrcDrv, TDictionaryParseHelper& Cutter, double& ALG,
                                               qint32& DrawType, qint32& DrawColor, QString& KlarText,
                                               QString& ZusText, QString& Gesamtangabe) const
{
    using namespace TK_Dictionary_CodeStrings_impl;
    KlarText.clear();
    ZusText.clear();
    Gesamtangabe.clear();
    // The texts and the colour are reset at once, while ALG and DrawType are written only when a
    // level was read. A caller must not use those two after a false result.
    DrawColor = -1;
    QChar fz = Cutter.FZ;
    const TKClass_DictionaryCode* code = SEARCH_CODEExt(Cutter.CutTeil, fz);
    // The code must exist and belong to symbol group 2; other codes are no groundwater entry and
    // leave the texts empty.
    if (!code || code->SymbolLogGroup() != 2)
        return false;
    const TKClass_DictionaryCodeDef* definition = code->CodeDefOfLanguage(TrcDrv);
    if (!definition)
        return false;
    // These two texts are filled before the level is read, so they can hold values even when the
    // result is false.
    Gesamtangabe = Cutter.CutTeil;
    KlarText = code->DefaultLong();

    QString level;
    QString bracket;
    // Taking the bracket text moves the caller's cutter past the bracket, so the caller goes on
    // behind it.
    if (Cutter.CutChar == u'(' && Cutter.TakeBracketText(bracket)) {
        Gesamtangabe += u'(' + bracket + u')';
        const qsizetype end = levelEnd(bracket);
        // For the bracket "25 a/b" the level is "25" and the additional text is "a" and "b" parted
        // by a carriage return, the slash serving as line break.
        level = end < 0 ? bracket : bracket.left(end);
        if (end >= 0)
            ZusText = TrimText(bracket.mid(end + 1)).replace(u'/', QChar(13));
    }
    double value = 0.0;
    if (!IsCodeNumber(level, &value))
        return false;
    // A leading "+" turns the sign: a parsed value of 1.5 is handed out as -1.5, and without the
    // "+" as 1.5.
    ALG = level.startsWith(u'+') ? -value : value;
    const TKClass_DictionaryCodeGraphic* graphic = definition->GetGraphic();
    DrawType = graphic ? graphic->GraphicType() : 0;
    const TKClass_DictionaryCodeSign* sign = definition->GetSign();
    // A back colour of 0xFFFFFF counts as none and leaves DrawColor at -1.
    if (sign && sign->BackColor() != 0xFFFFFFu)
        DrawColor = qint32(sign->BackColor());
    return true;
}

// ---------------------------------------------------------------------------------------------
// Recoding

QString TKClass_Dictionary::EDIT_RecodeCodes(const QString& FieldData, bool UseTheSEP, qint32 SEPDefWB) const
{
    QString result;
    if (FieldData.isEmpty())
        return result;
    TDictionaryCutIterator cuts(*this, FieldData, UseTheSEP, SEPDefWB);
    while (cuts.Next()) {
        const TDictionaryParseHelper& cut = cuts.Cutter();
        switch (cut.CutCode) {
        case DictionaryCutCode::Exhausted:
            break;
        case DictionaryCutCode::OpenText:
            // The rest of the field with its opening apostrophe, as it stands.
            result += cut.CutTeil;
            break;
        case DictionaryCutCode::PlainText:
            // The cutter delivers the text without its apostrophes, so they are put back along
            // with the delimiter, and quoted text comes out as it went in.
            result += u'\'' + cut.CutTeil + u'\'';
            if (!cut.CutChar.isNull())
                result += cut.CutChar;
            break;
        default: {
            result += SEPFieldPrefix(cut.SatzCode);
            // A cut can be empty, for instance with two delimiters in a row; there is then nothing
            // to recode, but its prefix and extensions are still written.
            if (!cut.CutTeil.isEmpty()) {
                const TKClass_Dictionary& dictionary = UseTheSEP ? cuts.CutDictionary() : *this;
                result += dictionary.SEARCH_GetRecodeDB(cut.CutTeil, cut.FZ);
            }
            // The call receives everything built so far and returns it extended, so the result is
            // replaced; appending would double the text.
            result = cut.AppendCodeExtensions(result);
            break;
        }
        }
    }
    return result;
}

// ---------------------------------------------------------------------------------------------
// The dictionary interface

QString TKClass_Dictionary::TRANSLATE_Content(const QString& codeText, qint32 languageNumber, qint32 sepWordClass,
                                              bool sepCompatible, TTranslateOptions options,
                                              TTranslateTextKind textKind)
{
    // Numbers outside 1 to 65535 become 0, the dictionary's own language. A bare cast would turn
    // 70000 into language 4464.
    const quint16 language = languageNumber > 0 && languageNumber <= 0xFFFF ? quint16(languageNumber) : 0;
    return TRANSLATE_Content(codeText, language, textKind, options, sepCompatible, sepWordClass);
}

QString TKClass_Dictionary::RecodeInputCodes(const QString& codeText, bool sepCompatible, qint32 sepWordClass)
{
    return EDIT_RecodeCodes(codeText, sepCompatible, sepWordClass);
}
