/*
 * Holds one process-wide getter and a table of fallback texts, and answers ids from one of them.
 * While a getter is set it alone decides, so registered texts are not consulted even where it
 * returns nothing. Setting an empty getter brings the table back into use.
 */
#include "core/messages/MessageText.h"

#include "core/util/TextFormat.h"

#include <QtCore/QHash>

namespace MessageText_impl {
namespace {

struct MessageHooks {
    TKMessageTextGetter getter;
    QHash<quint16, QString> fallback;
};

MessageHooks& hooks()
{
    static MessageHooks instance;
    return instance;
}

} // namespace
} // namespace MessageText_impl

void SetMessageTextGetter(TKMessageTextGetter getter)
{
    MessageText_impl::hooks().getter = std::move(getter);
}

void RegisterFallbackMessageText(quint16 id, const QString& text)
{
    MessageText_impl::hooks().fallback.insert(id, text);
}

void ClearFallbackMessageTexts()
{
    MessageText_impl::hooks().fallback.clear();
}

QString MessageText(quint16 id)
{
    auto& h = MessageText_impl::hooks();
    if (h.getter)
        return h.getter(id);
    return h.fallback.value(id);
}

QString FormatMessagePattern(const QString& pattern, const QVariantList& args)
{
    return FormatText(pattern, args);
}
