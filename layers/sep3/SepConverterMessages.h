#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// The messages of the conversion into SEP3 exist in German only and are used as stored, whatever
// the user language.

// The stored German text of the message; the getter's text when the tables hold no German one.
QString StoredConverterMessage(quint16 id);
// The number of placeholders of a message pattern ("%%" is none).
int CountMessagePlaceholders(const QString& pattern);
// The stored message formatted with the arguments: a placeholder without an argument gets an
// empty one, and a pattern that still does not fit its arguments gives the pattern followed by
// the arguments. Never raises.
QString ConverterMessage(quint16 id, const QStringList& args = {});
QString FormatConverterPattern(const QString& pattern, const QStringList& args);
