#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// What the grid asks of a loaded dictionary, found by descriptor through the installed
// dictionary registration. The adapter of the grid's interface (dictionaries/frames) calls these;
// this header leaves out the dictionary class, whose build options share a name with the grid's
// constant.

// The dictionary is loaded and is a SEP3 dictionary.
bool DictionaryGridIsSEP3(const QString& descriptor);
// The default long texts of the codes of the class data (all codes for empty class data),
// sorted ignoring case, as a list with an empty first entry has them but without that entry;
// none when the dictionary is not loaded.
QStringList DictionaryGridDefaultLongs(const QString& descriptor, const QString& classData);
