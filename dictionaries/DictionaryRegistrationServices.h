#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class TK_Kolvex;
class TKClass_Dictionary;
class TKClass_DictionaryRegistration;

// What the dictionary registration asks of the subsystems above it. Each is installed by its
// owner while it exists; without one the registration answers as documented.

// ---- Ground-description configurations ----

// The loaded ground-description configurations and the registration entries they generate.
// Without one no configuration is loaded and no entry is generated.
class IKolvexGroundDescriptionConfigs {
public:
    // Appends the entries generated from the loaded configurations (Dic_UGLDict set).
    virtual void AddGeneratedDictionaryEntries(TKClass_DictionaryRegistration& registration) = 0;
    // The loaded configuration of the name (ignoring case); none when it is not loaded.
    virtual TK_Kolvex* FindConfiguration(const QString& name) const = 0;
    // Appends the dictionaries of the loaded configuration of the name.
    virtual void ConfigurationDictionaries(const QString& name, QStringList& dictionaries) const = 0;
    // Takes the configuration out of the loaded configurations.
    virtual void RemoveConfiguration(const QString& name) = 0;
    // The layer-query variable names of the loaded configuration; false with the message that
    // names its missing file when it is not loaded.
    virtual bool LayerQueryNames(const QString& name, QStringList& names, QString& missingFileMessage) const = 0;
    // Appends the special translation-style field names of the loaded configuration.
    virtual void SpecialTranslationStyleFieldNames(const QString& name, QStringList& names) const
    {
        Q_UNUSED(name);
        Q_UNUSED(names);
    }
    // Copies the configuration files of a package that are missing or older in the destination
    // and, with reload, loads the configurations again with the user's settings.
    virtual void UpdateConfigurations(const QString& sourceFolder, const QString& destinationFolder, bool reload,
                                      const QString& objectType)
    {
        Q_UNUSED(sourceFolder);
        Q_UNUSED(destinationFolder);
        Q_UNUSED(reload);
        Q_UNUSED(objectType);
    }

protected:
    ~IKolvexGroundDescriptionConfigs() = default;
};

// The installed configurations (not owned), none before; Install returns the previous ones.
IKolvexGroundDescriptionConfigs* KolvexGroundDescriptionConfigs();
IKolvexGroundDescriptionConfigs* InstallKolvexGroundDescriptionConfigs(IKolvexGroundDescriptionConfigs* configs);

// ---- Foundation-analysis configuration ----

// The ground-type and ground-behaviour dictionaries of the loaded foundation-analysis
// configuration. Without one neither exists.
class IKolvexFoundationAnalysisDictionaries {
public:
    // None when the configuration has none. Not owned by the caller.
    virtual const TKClass_Dictionary* GroundTypeDictionary() const = 0;
    virtual const TKClass_Dictionary* GroundBehaviourDictionary() const = 0;

protected:
    ~IKolvexFoundationAnalysisDictionaries() = default;
};

IKolvexFoundationAnalysisDictionaries* KolvexFoundationAnalysisDictionaries();
IKolvexFoundationAnalysisDictionaries* InstallKolvexFoundationAnalysisDictionaries(
    IKolvexFoundationAnalysisDictionaries* dictionaries);

// ---- The hint of a text that is not in the list ----

// The text shown when an entry by long text is not in the dictionary's list. The dictionary
// frames install the full hint (with the help key); without one it is message 1636 alone.
using TKolvexNotInListHint = std::function<QString()>;
TKolvexNotInListHint SetKolvexNotInListHint(TKolvexNotInListHint hint);
QString KolvexNotInListHint();
