/*
 * Answers a message id by asking two sources in turn, the solution design and then the program's
 * string resources, and takes an empty text as no answer. The plain and the formatted getter each
 * do this lookup themselves, and the decorated getters build on those two, so they inherit the
 * order of the sources and the empty text for id 0. Both sources are fetched again on each call,
 * so a replaced or released solution design takes effect at the next call.
 */
#include "core/messages/KolvexMessages.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/messages/TK_SolutionDesign.h"
#include "core/messages/TK_StringResources.h"

namespace KolvexMessages_impl {
namespace {

constexpr quint16 kMsgAutomatic = 1038;

QString solutionText(quint16 id)
{
    // The design, or the resources within it, may be absent. Either case yields the empty text,
    // which sends the callers on to the program's table.
    const TKClass_SolutionDesign* design = SolutionDesign();
    const TKClass_StringResources* resources = design ? design->StringResources() : nullptr;
    return resources ? resources->GetResource(id) : QString();
}

QString programText(quint16 id)
{
    const TKClass_StringResources* resources = StringResources();
    return resources ? resources->GetResource(id) : QString();
}

} // namespace
} // namespace KolvexMessages_impl

QString GetResMessage(quint16 id)
{
    if (id == 0)
        return {};
    const QString text = KolvexMessages_impl::solutionText(id);
    return text.isEmpty() ? KolvexMessages_impl::programText(id) : text;
}

QString GetResMessageFmt(quint16 id, const QVariantList& args)
{
    if (id == 0)
        return {};
    const QString solution = KolvexMessages_impl::solutionText(id);
    if (!solution.isEmpty()) {
        try {
            return FormatMessagePattern(solution, args);
        } catch (const EKolvexError&) {
            // A solution's text that does not fit the arguments gives way to the program's own.
        }
    }
    // This stands outside the try block, so a program pattern that does not fit the arguments
    // raises to the caller.
    const QString program = KolvexMessages_impl::programText(id);
    return program.isEmpty() ? QString() : FormatMessagePattern(program, args);
}

QString GetResMessageFmtColon(quint16 id, const QVariantList& args)
{
    return GetResMessageFmt(id, args) + u':';
}

QString GetResMessagePair(quint16 id1, const QString& text, quint16 id2)
{
    return GetResMessage(id1) + text + GetResMessage(id2);
}

QString GetResMessageAutomatic()
{
    return GetResMessageParenthesized(KolvexMessages_impl::kMsgAutomatic);
}

QString GetResMessageColon(quint16 id)
{
    return GetResMessage(id) + u':';
}

QString GetResMessageLabel(quint16 id)
{
    return GetResMessage(id) + QStringLiteral(": ");
}

QString GetResMessageCapitalized(quint16 id)
{
    QString text = GetResMessage(id);
    // Only a plain a to z is changed, so a leading umlaut stays small.
    if (!text.isEmpty() && text.at(0) >= u'a' && text.at(0) <= u'z')
        text[0] = QChar(text.at(0).unicode() - u'a' + u'A');
    return text;
}

QString GetResMessageCapitalizedColon(quint16 id)
{
    return GetResMessageCapitalized(id) + u':';
}

QString GetResMessageDots(quint16 id)
{
    return GetResMessage(id) + QStringLiteral("...");
}

QString GetResMessageParenthesized(quint16 id)
{
    return u'(' + GetResMessage(id) + u')';
}

QString GetResMessageAngled(quint16 id)
{
    return u'<' + GetResMessage(id) + u'>';
}
