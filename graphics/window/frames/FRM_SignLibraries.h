#pragma once

#include <QtCore/QString>

// Loading a sign or symbol library chosen in a frame's library list, through the registries
// (which check the name). A library that cannot be loaded shows "The signature/symbol table %s
// could not be loaded." with its name; the answer is whether the library is loaded.
bool LoadSignLibraryShown(const QString& Library);
bool LoadSymbolLibraryShown(const QString& Library);
