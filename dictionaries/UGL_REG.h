#pragma once

#include "dictionaries/DictionaryRegistrationServices.h"
#include "dictionaries/TK_UGL_Conf.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <vector>

class IKolvexDictionary;
class TKClass_DictionaryRegistration;
class TKClass_FieldDefs;
class TKStartupSteps;

// One loaded ground-description configuration: its name (the file name without extension)
// and the configuration, owned.
class TUGLConfig {
public:
    QString UGLName;
    TKOwned<TKClass_UGL_Conf> UGLClass;
};

// The loaded ground-description configurations of the run. Only "K1GROUND" is ever loaded.
class TUGLConfigs final : public IKolvexGroundDescriptionConfigs {
public:
    TUGLConfigs() = default;
    ~TUGLConfigs() = default;
    TUGLConfigs(const TUGLConfigs&) = delete;
    TUGLConfigs& operator=(const TUGLConfigs&) = delete;

    qsizetype Count() const { return qsizetype(FItems.size()); }
    // The loaded configurations in list order.
    TUGLConfig* Item(qsizetype index) const { return FItems.at(size_t(index)).get(); }
    // The item of the name, ignoring case; none when it is not loaded.
    TUGLConfig* GetUGL(const QString& UGLName) const;
    TKClass_UGL_Conf* FindUGL(const QString& UGLName) const;
    void DeleteUGL(const QString& UGLName);
    void Clear() { FItems.clear(); }
    // FindUGL; when not loaded shows 5811 with the file of the system folder and gives none.
    TKClass_UGL_Conf* FindUGLErrorMessage(const QString& UGLName) const;
    // FolderName + UGLName + ".UGL".
    static QString GetUGLFileName(const QString& FolderName, const QString& UGLName);

    // Loads FolderName + UGLName + ".UGL" (found ignoring case) unless loaded; only "K1GROUND",
    // and only a configuration with a standard. Failures leave the registry unchanged; the
    // result says whether the configuration is loaded afterwards.
    bool CheckLoadUGL(const QString& FolderName, const QString& UGLName);
    void LoadAllUGLConfigs(const QString& FolderName);
    // Frees everything and loads again from the system folder.
    void RefreshConfigs();
    // Copies the "*.UGL" files of SourceFolder that are missing or older in DestinationFolder
    // (only for no object type or "K1BORLOG"); with Refresh reloads.
    void UpdateConfigs(const QString& SourceFolder, const QString& DestinationFolder, bool Refresh,
                       const QString& ObjectType);

    // The generated entries of "K1GROUND"; nothing when it is not loaded.
    void AddAllUGLDictionaries(TKClass_DictionaryRegistration& DictionaryRegistration) const;
    // The dictionary of a field of the "K1GROUND" layer structure; none for a field without one.
    IKolvexDictionary* FindUGLDictionary(const QString& ClauselField) const;
    void GetDictionaryList(const QString& UGLName, QStringList& AList) const;
    void AddSpecialTranslationStyleFields(const QString& UGLName, TKClass_FieldDefs& FieldDefs) const;
    void AddSpecialTranslationStyleFieldNames(const QString& UGLName, QStringList& AList) const;

    // The user's translation styles in the registry section "UGL_" + name of
    // "ChildWindows\LOCEDIT".
    void SaveUserSettings(const QString& UGLName) const;
    void RestoreUserSettings(const QString& UGLName);
    void RestoreUserSettings();

    // IKolvexGroundDescriptionConfigs.
    void AddGeneratedDictionaryEntries(TKClass_DictionaryRegistration& registration) override;
    TK_Kolvex* FindConfiguration(const QString& name) const override;
    void ConfigurationDictionaries(const QString& name, QStringList& dictionaries) const override;
    void RemoveConfiguration(const QString& name) override;
    bool LayerQueryNames(const QString& name, QStringList& names, QString& missingFileMessage) const override;
    void SpecialTranslationStyleFieldNames(const QString& name, QStringList& names) const override
    {
        AddSpecialTranslationStyleFieldNames(name, names);
    }
    // UpdateConfigs; after a reload the user's translation styles are restored.
    void UpdateConfigurations(const QString& sourceFolder, const QString& destinationFolder, bool reload,
                              const QString& objectType) override;

private:
    std::vector<std::unique_ptr<TUGLConfig>> FItems;
};

// The name of the one configuration the system loads.
inline const QString UGLGroundConfigName = QStringLiteral("K1GROUND");

// The instance of the run: created, installed as the registration's ground-description
// configurations, and freed. None before CreateUGLConfigs.
void CreateUGLConfigs();
void FreeUGLConfigs();
TUGLConfigs* UGLConfigs();
// The system-file step: creates the instance when needed, loads the configurations of the
// folder, restores the user settings and adds the generated entries to the run's registration.
void LoadSystemUGLConfigs(const QString& Folder);

// Registers the step and the free of the configurations with the system files.
void RegisterUGLStartupSteps(TKStartupSteps& Steps);
