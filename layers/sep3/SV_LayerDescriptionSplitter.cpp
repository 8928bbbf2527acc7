/*
 * Splits a layer description into codes and the delimiters between them, rewrites single codes and
 * joins the text again. SetText fills two parallel lists in which delimiter i stands between code
 * i and code i + 1, and remembers the last semicolon. The other methods work on these lists, and
 * GetText turns them back into text. DeleteRange rebuilds the text and passes it through SetText,
 * so the lists match again afterwards.
 */
#include "layers/sep3/SV_LayerDescriptionSplitter.h"

#include "layers/sep3/SepConverterMessages.h"

#include <QtCore/QList>

#include <utility>

namespace SV_LayerDescriptionSplitter_impl {
namespace {

constexpr quint16 kMsgMainRock = 9122;
constexpr quint16 kMsgSecondaryRock = 9271;
const QString kDeleteOnlyOne = QStringLiteral("ldsDelOnlyOne");

bool isBracket(const QString& delimiter)
{
    return delimiter == u"(" || delimiter == u")";
}

// Drops the digits 1 to 9 only; a 0 stays in the code.
QString withoutDigits(const QString& code)
{
    QString result;
    for (const QChar c : code) {
        if (c < u'1' || c > u'9')
            result += c;
    }
    return result;
}

// One piece of the text: a code or a delimiter.
struct TPiece {
    bool Delimiter = false;
    QString Text;
    bool Deleted = false;
};

} // namespace
} // namespace SV_LayerDescriptionSplitter_impl

TLayerDescriptionSplitter::TLayerDescriptionSplitter()
{
    // Case must count in both lists: otherwise a code that differs from its counterpart only in
    // case would be found on either side.
    m_Uppers.SetCaseSensitive(true);
    m_Lowers.SetCaseSensitive(true);
}

bool TLayerDescriptionSplitter::IsDelimiter(QChar c) const
{
    if (c == u',' || c == u'-' || c == u';')
        return true;
    // Brackets split the text only with m_UseBrackets set; without it they remain part of the
    // code.
    return m_UseBrackets && (c == u'(' || c == u')');
}

void TLayerDescriptionSplitter::SetText(const QString& AText)
{
    m_Codes.clear();
    m_Delimiters.clear();
    if (AText.isEmpty())
        return;
    m_Semikolon = -1;
    qsizetype start = 0;
    for (qsizetype i = 0; i < AText.size(); ++i) {
        const QChar c = AText.at(i);
        if (!IsDelimiter(c))
            continue;
        // "fS,mS;gS" gives the codes fS, mS, gS and the delimiters "," and ";", with m_Semikolon =
        // 1. Neighbouring delimiters give an empty code, so a non-empty text always has one code
        // more than delimiters.
        m_Codes.append(AText.mid(start, i - start));
        m_Delimiters.append(QString(c));
        if (c == u';')
            m_Semikolon = int(m_Delimiters.size() - 1);
        start = i + 1;
    }
    m_Codes.append(AText.mid(start));
}

QString TLayerDescriptionSplitter::GetText() const
{
    QString text;
    for (qsizetype i = 0; i < m_Codes.size(); ++i) {
        text += m_Codes.at(i);
        if (i >= m_Delimiters.size())
            continue;
        // A delimiter is written only if a code follows it, except for a closing bracket, which
        // may end the text.
        if (i < m_Codes.size() - 1 || m_Delimiters.at(i) == u")")
            text += m_Delimiters.at(i);
    }
    return text;
}

bool TLayerDescriptionSplitter::CheckMainRock(TStringList& AnActionList)
{
    using namespace SV_LayerDescriptionSplitter_impl;
    if (m_Codes.isEmpty())
        return false;
    bool changed = false;
    const auto toMainRock = [&](qsizetype index) {
        // m_Lowers and m_Uppers are parallel: the same index holds the two forms of a code. Codes
        // that are not in the lower list, or have no partner, stay as they are.
        const qsizetype found = m_Lowers.IndexOf(m_Codes.at(index));
        if (found < 0 || found >= m_Uppers.Count())
            return;
        const QString old = m_Codes.at(index);
        m_Codes[index] = m_Uppers.Strings(found);
        AnActionList.Add(ConverterMessage(kMsgMainRock, {old, m_Codes.at(index)}));
        changed = true;
    };
    if (m_Semikolon < 0) {
        toMainRock(0);
        return changed;
    }
    // The semicolon's index equals that of the last code before it. In "fS,mS;gS" codes 0 and 1
    // are handled as main rock and code 2 as secondary. Without a semicolon only the first code is
    // main rock.
    for (qsizetype i = 0; i <= m_Semikolon && i < m_Codes.size(); ++i)
        toMainRock(i);
    for (qsizetype i = m_Semikolon + 1; i < m_Codes.size(); ++i) {
        const qsizetype found = m_Uppers.IndexOf(m_Codes.at(i));
        if (found < 0 || found >= m_Lowers.Count())
            break;
        const QString old = m_Codes.at(i);
        m_Codes[i] = m_Lowers.Strings(found);
        AnActionList.Add(ConverterMessage(kMsgSecondaryRock, {old, m_Codes.at(i)}));
        changed = true;
    }
    return changed;
}

bool TLayerDescriptionSplitter::CheckUebergang(TStringList& AnActionList)
{
    Q_UNUSED(AnActionList);
    using namespace SV_LayerDescriptionSplitter_impl;
    bool changed = false;
    // True only if a dash comes after code i and a code exists behind it, so callers may use i + 1
    // without a further check.
    const auto followedByDash = [this](qsizetype i) {
        return i < m_Delimiters.size() && m_Delimiters.at(i) == u"-" && i + 1 < m_Codes.size();
    };
    // The bracket of a long form closes after the next code of a transition, else after the code.
    const auto closeBracket = [&](qsizetype i) {
        if (followedByDash(i))
            m_Codes[i + 1] += u')';
        else
            m_Codes[i] += u')';
    };
    for (qsizetype i = 0; i < m_Codes.size(); ++i) {
        QString code = m_Codes.at(i);
        bool ok = false;
        // Completes a shortened range: in "fS2-3" the code "3" takes "fS" from its predecessor and
        // becomes "fS3". The completed code is stored, so a further "-4" builds on it.
        if (i > 0 && code.size() == 1 && (code.toInt(&ok), ok) && m_Delimiters.at(i - 1) == u"-") {
            code = withoutDigits(m_Codes.at(i - 1)) + code;
            changed = changed || code != m_Codes.at(i);
            m_Codes[i] = code;
        }
        // "Z:l:fS" becomes "du(fS)" and "Z:l:fS-mS" becomes "du(fS-mS)". With nothing after the
        // prefix, "Z:l:-fS" becomes "duh(fS)": the dash is emptied, not removed, so that the list
        // positions stay aligned.
        if (code.startsWith(u"Z:l:")) {
            if (followedByDash(i)) {
                if (code == u"Z:l:") {
                    m_Codes[i] = QStringLiteral("duh(");
                    m_Delimiters[i].clear();
                } else {
                    m_Codes[i] = QStringLiteral("du(") + code.mid(4);
                }
                m_Codes[i + 1] += u')';
            } else {
                m_Codes[i] = QStringLiteral("du(") + code.mid(4) + u')';
            }
            changed = true;
        } else if (code.startsWith(u"Z:FL:") || code.startsWith(u"Z:Fl:")) {
            // Turns the second colon into a bracket: "Z:FL:fS-mS" becomes "Z:FL(fS-mS)".
            m_Codes[i] = code.left(4) + u'(' + code.mid(5);
            closeBracket(i);
            changed = true;
        } else if (code.size() >= 2 && code.at(1) == u':' && followedByDash(i) && !m_Codes.at(i + 1).contains(u':')) {
            m_Codes[i + 1] = code.left(2) + m_Codes.at(i + 1);
            changed = true;
        }
    }
    return changed;
}

QString TLayerDescriptionSplitter::FindPreviousInAufz(const QString& ACode) const
{
    const qsizetype index = m_Codes.indexOf(ACode);
    // Not found and found at the first place both mean that there is no predecessor.
    if (index <= 0)
        return QString();
    qsizetype previous = index - 1;
    // One "voe" in between is skipped: in "fS,voe,mS" the predecessor of mS is fS. The comma
    // required below is the one directly after the code returned.
    if (m_Codes.at(previous) == u"voe")
        --previous;
    if (previous < 0 || previous >= m_Delimiters.size())
        return QString();
    return m_Delimiters.at(previous) == u"," ? m_Codes.at(previous) : QString();
}

void TLayerDescriptionSplitter::ChangeCode(const QString& AOldCode, const QString& ANewCode)
{
    // Replaces every exact match. The new code is not split, even if it contains delimiters, until
    // the text passes through SetText again.
    for (QString& code : m_Codes) {
        if (code == AOldCode)
            code = ANewCode;
    }
}

void TLayerDescriptionSplitter::DeleteRange(const QString& AFirstCode, const QString& ASecondCode)
{
    using namespace SV_LayerDescriptionSplitter_impl;
    const qsizetype first = m_Codes.indexOf(AFirstCode);
    if (first < 0)
        return;
    qsizetype end = first + 1;   // the codes first .. end - 1 go
    if (ASecondCode != kDeleteOnlyOne) {
        // The second code is the exclusive end of the range and stays. If it does not occur after
        // the first, everything to the end goes.
        const qsizetype second = m_Codes.indexOf(ASecondCode, first + 1);
        end = second < 0 ? m_Codes.size() : second;
    }
    // The text as pieces: code 0, delimiter 0, code 1 ...
    QList<TPiece> pieces;
    for (qsizetype i = 0; i < m_Codes.size(); ++i) {
        pieces.append({false, m_Codes.at(i)});
        if (i < m_Delimiters.size())
            pieces.append({true, m_Delimiters.at(i)});
    }
    // Codes take the even places and delimiters the odd ones, which holds because each code but
    // the last has a delimiter.
    const auto codePiece = [](qsizetype code) { return code * 2; };
    for (qsizetype i = first; i < end; ++i)
        pieces[codePiece(i)].Deleted = true;
    // A delimiter next to the deleted codes: the one after the last, else the one before the
    // first; a bracket between deleted codes goes with them.
    for (qsizetype i = first; i + 1 < end; ++i)
        pieces[codePiece(i) + 1].Deleted = true;
    const qsizetype after = codePiece(end - 1) + 1;
    const qsizetype before = codePiece(first) - 1;
    // Removing mS from "fS,mS,gS" takes the comma after it and leaves "fS,gS"; for a last code the
    // comma before it goes. A bracket is taken only if neither neighbour is a plain separator.
    if (after < pieces.size() && !isBracket(pieces.at(after).Text))
        pieces[after].Deleted = true;
    else if (before >= 0 && !isBracket(pieces.at(before).Text))
        pieces[before].Deleted = true;
    else if (after < pieces.size())
        pieces[after].Deleted = true;
    else if (before >= 0)
        pieces[before].Deleted = true;
    // Brackets in pairs: a deleted bracket takes its partner with it.
    QList<qsizetype> open;
    QList<std::pair<qsizetype, qsizetype>> pairs;
    for (qsizetype p = 0; p < pieces.size(); ++p) {
        if (!pieces.at(p).Delimiter)
            continue;
        if (pieces.at(p).Text == u"(") {
            // The stack matches each closing bracket with the nearest open one. Removing mS from
            // "fS(mS),gS" deletes ")" above and its "(" here, which leaves "fS,gS".
            open.append(p);
        } else if (pieces.at(p).Text == u")" && !open.isEmpty()) {
            pairs.append({open.takeLast(), p});
        }
    }
    for (const auto& [opening, closing] : pairs) {
        if (pieces.at(opening).Deleted || pieces.at(closing).Deleted)
            pieces[opening].Deleted = pieces[closing].Deleted = true;
    }
    // The rest, codes that met joined; an empty code left between two separators goes with the
    // separator after it.
    QList<TPiece> rest;
    for (const TPiece& piece : std::as_const(pieces)) {
        if (piece.Deleted)
            continue;
        if (!piece.Delimiter && !rest.isEmpty() && !rest.last().Delimiter)
            rest.last().Text += piece.Text;
        else
            rest.append(piece);
    }
    QString text;
    for (qsizetype p = 0; p < rest.size(); ++p) {
        const TPiece& piece = rest.at(p);
        const bool emptyBetweenSeparators = !piece.Delimiter && piece.Text.isEmpty() && p > 0
                                            && p + 1 < rest.size() && !isBracket(rest.at(p - 1).Text)
                                            && !isBracket(rest.at(p + 1).Text);
        // Removing mS from "fS,(mS),gS" leaves an empty code between two commas. Skipping it
        // together with the second comma gives "fS,gS".
        if (emptyBetweenSeparators) {
            ++p;
            continue;
        }
        text += piece.Text;
    }
    SetText(text);
}
