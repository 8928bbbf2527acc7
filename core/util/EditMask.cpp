/*
 * Classifies the characters of an edit mask and uses the result to strip masked texts and explain
 * why an input is invalid. PictureTextValidMsg drives the validation: it reduces the text with
 * RemoveEditFormat only to see whether anything was entered, then hands the unreduced text to the
 * date, time or mask check. RemoveEditFormat walks the whole mask through MaskGetCharType, while
 * CheckMaskValid reads the characters of MaskProper itself and tracks the case directives on its
 * own. Nothing is remembered between calls.
 */
#include "core/util/EditMask.h"

#include "core/messages/MessageText.h"
#include "core/util/DateSettings.h"
#include "core/util/DateTimeText.h"
#include "core/util/FormatSettings.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/TextUtils.h"

namespace EditMask_impl {
namespace {

// Outside the mask the result is the null character, so callers can look one or two positions back
// from the first character without a range check.
QChar MaskCharAt(const QString& mask, int offset)
{
    return offset >= 1 && offset <= mask.size() ? mask.at(offset - 1) : QChar();
}

// Narrower than QChar::isDigit: a decimal digit of another script fails here, though "A" and "a"
// accept it.
bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The fields behind the mask proper; empty when there are none.
QStringList MaskFields(const QString& editMask)
{
    const qsizetype end = editMask.indexOf(MaskFieldSeparator);
    if (end < 0)
        return {};
    // "00;0;_" gives "0" and "_", but "00;" gives one empty field, so callers test both the list
    // and the field before taking a first character.
    return editMask.mid(end + 1).split(MaskFieldSeparator);
}

} // namespace
} // namespace EditMask_impl

TMaskCharType MaskGetCharType(const QString& EditMask, int MaskOffset)
{
    using EditMask_impl::MaskCharAt;
    const int length = int(EditMask.size());
    if (MaskOffset < 1 || MaskOffset > length)
        return mcNone;
    const QChar c = EditMask.at(MaskOffset - 1);
    // In a pair of backslashes the second is the literal and escapes nothing: in "\\0" the "0" is
    // again a required digit.
    const bool escapedBefore = MaskCharAt(EditMask, MaskOffset - 2) == u'\\';
    if (MaskCharAt(EditMask, MaskOffset - 1) == u'\\' && !escapedBefore)
        return mcLiteral;
    // Four characters hold a full tail such as ";1;_"; a ";" further forward is a literal. The
    // escape test above comes first, so an escaped ";" is a literal here too.
    if (c == MaskFieldSeparator && length >= 4 && MaskOffset > length - 4)
        return mcFieldSeparator;
    if (length >= 4 && MaskCharAt(EditMask, MaskOffset - 1) == MaskFieldSeparator && MaskOffset - 1 > length - 4
        && !escapedBefore)
        return mcField;
    switch (c.unicode()) {
    case u':':
    case u'/':
        return mcIntlLiteral;
    case u'!':
    case u'>':
    case u'<':
    case u'\\':
        return mcDirective;
    case u'a':
    case u'c':
    case u'l':
    case u'9':
    case u'#':
        return mcMaskOpt;
    case u'A':
    case u'C':
    case u'L':
    case u'0':
        return mcMask;
    default:
        return mcLiteral;
    }
}

TMaskDirectives MaskGetCurrentDirectives(const QString& EditMask, int MaskOffset)
{
    TMaskDirectives result;
    // The scan covers the whole mask because "!" counts wherever it stands, whereas ">" and "<"
    // count only before the position.
    for (int i = 1; i <= EditMask.size(); ++i) {
        if (MaskGetCharType(EditMask, i) != mcDirective)
            continue;
        const QChar c = EditMask.at(i - 1);
        if (c == u'!') {
            result |= mdReverseDir;
        } else if (c == u'>' && i < MaskOffset) {
            result &= ~TMaskDirectives(mdLowerCase);
            // In "<>" the ">" only ends the lower case that "<" began, leaving neither flag set.
            if (!(i > 1 && EditMask.at(i - 2) == u'<'))
                result |= mdUpperCase;
        } else if (c == u'<' && i < MaskOffset) {
            result &= ~TMaskDirectives(mdUpperCase);
            result |= mdLowerCase;
        }
    }
    if (MaskGetCharType(EditMask, MaskOffset) == mcLiteral)
        result |= mdLiteralChar;
    return result;
}

QString MaskProper(const QString& EditMask)
{
    const qsizetype end = EditMask.indexOf(MaskFieldSeparator);
    return end < 0 ? EditMask : EditMask.left(end);
}

bool MaskSaveLiterals(const QString& EditMask)
{
    const QStringList fields = EditMask_impl::MaskFields(EditMask);
    return fields.isEmpty() || fields.first().isEmpty() || fields.first().at(0) != MaskNoSave;
}

QChar MaskBlank(const QString& EditMask)
{
    const QStringList fields = EditMask_impl::MaskFields(EditMask);
    if (fields.size() < 2 || fields.at(1).isEmpty())
        return MaskDefaultBlank;
    return fields.at(1).at(0);
}

QString RemoveEditFormat(const QString& EditMask, const QString& Value)
{
    QString result = Value;
    // Counts the characters kept so far. Removing a literal moves the next character to this
    // offset, so only mask characters advance it: "00/00/0000;1;_" turns "01.02.2010" into
    // "01022010".
    qsizetype offset = 0;
    for (int m = 1; m <= EditMask.size(); ++m) {
        const TMaskCharType type = MaskGetCharType(EditMask, m);
        if ((type == mcLiteral || type == mcIntlLiteral) && offset < result.size())
            result.remove(offset, 1);
        if (type == mcMask || type == mcMaskOpt)
            ++offset;
    }
    const QChar blank = MaskBlank(EditMask);
    // Position 1 is enough, as the reverse flag does not depend on the position.
    if (MaskGetCurrentDirectives(EditMask, 1) & mdReverseDir) {
        qsizetype first = 0;
        while (first < result.size() && result.at(first) == blank)
            ++first;
        result.remove(0, first);
    } else {
        qsizetype end = result.size();
        // Stripping must precede the replacement below, while blanks still differ from typed
        // spaces: with "_" as blank, "1_2_" becomes "1_2" and then "1 2".
        while (end > 0 && result.at(end - 1) == blank)
            --end;
        result.truncate(end);
    }
    if (blank != u' ')
        result.replace(blank, u' ');
    return result;
}

bool CheckMaskValid(const QString& EditMask, const QString& AText, QChar DateSeparator, QChar TimeSeparator)
{
    using EditMask_impl::IsAsciiDigit;
    const QString proper = MaskProper(EditMask);
    if (proper.isEmpty())
        return true;
    const QChar blank = MaskBlank(EditMask);
    bool upper = false;
    bool lower = false;
    qsizetype pos = 0;
    QChar previous;
    for (const QChar mc : proper) {
        // Taken before the switch, since the directives leave the loop pass early and ">" must
        // still see a "<" directly before it.
        const QChar before = previous;
        previous = mc;
        switch (mc.unicode()) {
        case u'!':
        case u'\\':
            continue;
        case u'>':
            lower = false;
            upper = before != u'<';
            continue;
        case u'<':
            upper = false;
            lower = true;
            continue;
        default:
            break;
        }
        const bool present = pos < AText.size();
        const QChar ch = present ? AText.at(pos) : QChar();
        // A text that ends early counts as blank, so optional positions at the end may be missing
        // altogether.
        const bool empty = !present || ch == blank || ch == u' ';
        // Characters without case, such as digits, equal both conversions and pass under either
        // directive.
        const bool caseOk = (!upper || ch == ch.toUpper()) && (!lower || ch == ch.toLower());
        const bool letter = ch.isLetter();
        const bool letterOrDigit = letter || ch.isDigit();
        bool ok = false;
        switch (mc.unicode()) {
        case u'0': ok = present && IsAsciiDigit(ch); break;
        case u'9': ok = empty || IsAsciiDigit(ch); break;
        case u'#': ok = empty || IsAsciiDigit(ch) || ch == u'+' || ch == u'-'; break;
        case u'A': ok = present && letterOrDigit && caseOk; break;
        case u'L': ok = present && letter && caseOk; break;
        case u'C': ok = present && caseOk; break;
        case u'a': ok = empty || (letterOrDigit && caseOk); break;
        case u'l': ok = empty || (letter && caseOk); break;
        case u'c': ok = empty || caseOk; break;
        default: {
            const QChar expected = mc == u'/' ? DateSeparator : mc == u':' ? TimeSeparator : mc;
            ok = present && ch == expected;
            break;
        }
        }
        if (!ok)
            return false;
        ++pos;
    }
    return true;
}

bool IsDateTextByOrder(const QString& AText)
{
    // The pattern goes into a local copy, so the program's own short date format stays as it is.
    TFormatSettings settings = FormatSettings();
    settings.ShortDateFormat = KolvexDateSettings().DateOrderFormat;
    double date = 0;
    return TryParseDateText(AText, settings, date);
}

namespace EditMask_impl {
namespace {

bool CheckDate(const QString& text, QString& errMsg)
{
    if (IsDateTextByOrder(text))
        return true;
    errMsg = FormatMessagePattern(MessageText(1645), {text});
    return false;
}

bool CheckTime(const QString& text, QString& errMsg, TTimeTextCheck isTimeText)
{
    // A null checker is allowed; then ":" alone passes and every other text gives the message.
    if (TrimText(text) == QStringLiteral(":") || (isTimeText && isTimeText(text)))
        return true;
    errMsg = MessageText(6132) + QStringLiteral(" (") + text + u')';
    return false;
}

} // namespace
} // namespace EditMask_impl

bool PictureTextValidMsg(const TPictureEditRules& Rules, const QString& AText, QString& ErrMsg,
                         TTimeTextCheck IsTimeText)
{
    using namespace EditMask_impl;
    ErrMsg.clear();
    if (!Rules.AutoCheckValid)
        return true;
    // Without a mask the text itself is tested, so spaces alone count as content.
    const QString content = Rules.EditMask.isEmpty() ? AText : RemoveEditFormat(Rules.EditMask, AText);
    if (content.isEmpty()) {
        if (Rules.Required && !KolvexInteraction().SuppressRequiredCheck()) {
            ErrMsg = MessageText(1637);
            return false;
        }
        // An empty input ends here, so an optional date or time field may stay empty without
        // reaching its reader.
        return true;
    }
    if (Rules.InputDate)
        return CheckDate(AText, ErrMsg);
    if (Rules.InputTime)
        return CheckTime(AText, ErrMsg, IsTimeText);
    // In "01.02.2010 08:30" the date is indexes 0 to 9 and the time 11 to 15; index 10, the gap,
    // is not examined.
    if (Rules.InputDateTime)
        return CheckDate(AText.left(10), ErrMsg) && CheckTime(AText.mid(11, 5), ErrMsg, IsTimeText);
    // An empty mask passes here, so an input without mask or date and time flags takes any text.
    if (CheckMaskValid(Rules.EditMask, AText, FormatSettings().DateSeparator, FormatSettings().TimeSeparator))
        return true;
    ErrMsg = FormatMessagePattern(MessageText(1638), {MaskProper(Rules.EditMask)});
    return false;
}
