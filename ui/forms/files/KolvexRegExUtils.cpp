/*
 * Both searches compile their pattern through one helper, so a bad pattern raises before any text
 * is searched or the caller's list is touched.
 */
#include "ui/forms/files/KolvexRegExUtils.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"

#include <QtCore/QRegularExpression>

namespace KolvexRegExUtils_impl {
namespace {

QRegularExpression CompiledPattern(const QString& pattern)
{
    QRegularExpression expression(pattern);
    if (!expression.isValid()) {
        throw EKolvexError::CreateResFmt(
            2000, {QStringLiteral("%1 (offset %2)").arg(expression.errorString()).arg(expression.patternErrorOffset())});
    }
    return expression;
}

} // namespace
} // namespace KolvexRegExUtils_impl

QString RegExFirstMatch(const QString& Subject, const QString& Pattern)
{
    const QRegularExpressionMatch match = KolvexRegExUtils_impl::CompiledPattern(Pattern).match(Subject);
    // An empty result can also be a real match of no characters, as "x*" gives on "abc";
    // RegExAllMatches tells the two cases apart by its return value.
    return match.hasMatch() ? match.captured(0) : QString();
}

bool RegExAllMatches(const QString& Subject, const QString& Pattern, TStringList& List, bool ClearFirst)
{
    const QRegularExpression expression = KolvexRegExUtils_impl::CompiledPattern(Pattern);
    if (ClearFirst)
        List.Clear();
    // The global match steps past an empty match, so an empty pattern cannot loop.
    QRegularExpressionMatchIterator it = expression.globalMatch(Subject);
    bool found = false;
    while (it.hasNext()) {
        // Capture 0 is the whole match; groups inside the pattern are not reported.
        List.Add(it.next().captured(0));
        found = true;
    }
    return found;
}
