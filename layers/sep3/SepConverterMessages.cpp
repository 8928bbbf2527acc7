/*
 * Turns a message number and its text arguments into the finished German message. ConverterMessage
 * fetches the stored pattern and passes it to FormatConverterPattern, which reads the placeholder
 * letters to convert each text into the number or string the formatter expects. Nothing is cached,
 * so a pattern is looked up and scanned on each call.
 */
#include "layers/sep3/SepConverterMessages.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/TK_StringResources.h"
#include "core/util/TextFormat.h"

#include <QtCore/QVariant>

#include <exception>

namespace SepConverterMessages_impl {
namespace {

// The type letters of the placeholders in order.
QList<QChar> placeholderTypes(const QString& pattern)
{
    QList<QChar> types;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern.at(i) != u'%')
            continue;
        if (i + 1 < pattern.size() && pattern.at(i + 1) == u'%') {
            ++i;
            continue;
        }
        // Skips index, alignment, width and precision, so "%0:d" and "%-8.2f" yield 'd' and 'f'. A
        // "%" with no letter after these counts as a string placeholder.
        qsizetype j = i + 1;
        while (j < pattern.size() && (pattern.at(j).isDigit() || pattern.at(j) == u':' || pattern.at(j) == u'-'
                                      || pattern.at(j) == u'.' || pattern.at(j) == u'*'))
            ++j;
        if (j < pattern.size() && pattern.at(j).isLetter())
            types.append(pattern.at(j).toLower());
        else
            types.append(u's');
        i = j;
    }
    return types;
}

} // namespace
} // namespace SepConverterMessages_impl

QString StoredConverterMessage(quint16 id)
{
    if (const TKClass_StringResources* resources = StringResources()) {
        if (const TKClass_StringResourceEntry* entry = resources->FindResource(id)) {
            const QString german = entry->ResourceStringDEU();
            if (!german.isEmpty())
                return german;
        }
    }
    return GetResMessage(id);
}

int CountMessagePlaceholders(const QString& pattern)
{
    return int(SepConverterMessages_impl::placeholderTypes(pattern).size());
}

QString FormatConverterPattern(const QString& pattern, const QStringList& args)
{
    using namespace SepConverterMessages_impl;
    const QList<QChar> types = placeholderTypes(pattern);
    if (types.isEmpty())
        return pattern;
    QVariantList values;
    for (qsizetype i = 0; i < types.size(); ++i) {
        // value() gives an empty text past the end of the list, which becomes 0 for a numeric
        // placeholder, as does a text that is no number.
        const QString arg = args.value(i);
        const QChar type = types.at(i);
        if (type == u'd' || type == u'u' || type == u'x')
            values.append(qint32(arg.toInt()));
        else if (type == u'e' || type == u'f' || type == u'g' || type == u'n' || type == u'm')
            values.append(arg.toDouble());
        else
            values.append(arg);
    }
    try {
        return FormatText(pattern, values);
    } catch (const std::exception&) {
        // The raw pattern keeps the message recognisable: "pattern: a, b" for the arguments a and
        // b.
        return args.isEmpty() ? pattern : pattern + QStringLiteral(": ") + args.join(QStringLiteral(", "));
    }
}

QString ConverterMessage(quint16 id, const QStringList& args)
{
    return FormatConverterPattern(StoredConverterMessage(id), args);
}
