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

// A message pattern formatted with its arguments by the format helper (FormatText in
// core/util/TextFormat.h) under the process-wide format settings. A pattern that does not fit
// its arguments raises EKolvexError.
QString FormatMessagePattern(const QString& pattern, const QVariantList& args);
