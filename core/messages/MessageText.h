#pragma once

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtCore/QList>

#include <functional>

// The hook through which the lowest layers get message texts by id before (and without)
// knowing the message tables. The message tables install their getter at start; tests may
// register the few texts they need. Unknown ids give the empty text.
using TKMessageTextGetter = std::function<QString(quint16 id)>;

void SetMessageTextGetter(TKMessageTextGetter getter);
void RegisterFallbackMessageText(quint16 id, const QString& text);
void ClearFallbackMessageTexts();
QString MessageText(quint16 id);

// The hook through which message patterns are formatted with their arguments. The format
// helper installs itself at start; until then a minimal formatter handles %s, %d and %%.
// A pattern that does not fit its arguments raises EKolvexError.
using TKMessageFormatter = std::function<QString(const QString& pattern, const QVariantList& args)>;

void SetMessageFormatter(TKMessageFormatter formatter);
QString FormatMessagePattern(const QString& pattern, const QVariantList& args);
