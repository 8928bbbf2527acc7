#include "core/messages/MessageText.h"

#include "core/messages/EKolvexError.h"

#include <QtCore/QHash>

namespace MessageText_impl {
namespace {

struct MessageHooks {
    TKMessageTextGetter getter;
    TKMessageFormatter formatter;
    QHash<quint16, QString> fallback;
};

MessageHooks& hooks()
{
    static MessageHooks instance;
    return instance;
}

QString minimalFormat(const QString& pattern, const QVariantList& args)
{
    QString result;
    result.reserve(pattern.size() + 16);
    qsizetype next = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c != u'%') {
            result.append(c);
            continue;
        }
        if (i + 1 >= pattern.size())
            throw EKolvexError::CreateStr(QStringLiteral("Invalid format pattern: %1").arg(pattern));
        const QChar type = pattern.at(++i);
        if (type == u'%') {
            result.append(u'%');
            continue;
        }
        if (next >= args.size())
            throw EKolvexError::CreateStr(QStringLiteral("Format pattern needs more arguments: %1").arg(pattern));
        const QVariant& arg = args.at(next++);
        if (type == u's' || type == u'S') {
            result.append(arg.toString());
        } else if (type == u'd' || type == u'D') {
            bool ok = false;
            const qlonglong v = arg.toLongLong(&ok);
            if (!ok)
                throw EKolvexError::CreateStr(QStringLiteral("Format argument is not an integer: %1").arg(pattern));
            result.append(QString::number(v));
        } else {
            throw EKolvexError::CreateStr(QStringLiteral("Invalid format pattern: %1").arg(pattern));
        }
    }
    return result;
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

void SetMessageFormatter(TKMessageFormatter formatter)
{
    MessageText_impl::hooks().formatter = std::move(formatter);
}

QString FormatMessagePattern(const QString& pattern, const QVariantList& args)
{
    auto& h = MessageText_impl::hooks();
    if (h.formatter)
        return h.formatter(pattern, args);
    return MessageText_impl::minimalFormat(pattern, args);
}
