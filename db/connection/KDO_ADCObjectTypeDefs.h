#pragma once

#include <functional>
#include <memory>

class TKCustomIniFile;

// What a database definition needs of the document archive: its document-type definitions,
// created when a per-database or configuration file is read and read from the same ini file.
// The document archive implements the interface with its TADCObjectTypeDefs and installs the
// factory at start; until then CreateADCObjectTypeDefs gives an empty set that reads nothing.
class IADCObjectTypeDefs {
public:
    virtual ~IADCObjectTypeDefs() = default;
    // Reads the archive settings and document types of a database from its ini file.
    virtual void ReadFromConfigFile(TKCustomIniFile& IniFile) = 0;
};

using TADCObjectTypeDefsFactory = std::function<std::unique_ptr<IADCObjectTypeDefs>()>;

// Replaces the factory (an empty one restores the built-in empty set) and returns the previous.
TADCObjectTypeDefsFactory SetADCObjectTypeDefsFactory(TADCObjectTypeDefsFactory factory);
// A new, empty set of document-type definitions.
std::unique_ptr<IADCObjectTypeDefs> CreateADCObjectTypeDefs();
