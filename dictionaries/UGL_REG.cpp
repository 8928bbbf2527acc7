#include "dictionaries/UGL_REG.h"

#include "config/KolvexStartupSteps.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableStructure.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

using namespace Qt::StringLiterals;

namespace UGL_REG_impl {
namespace {

constexpr quint16 kMsgNotLoaded = 5811;
constexpr quint16 kMsgError = 2787;
const QString kSettingsKey = u"ChildWindows\\LOCEDIT"_s;
const QString kBoreholeLogObjectType = u"K1BORLOG"_s;

QString settingsSection(const QString& name) { return u"UGL_"_s + name; }

TUGLConfigs* gConfigs = nullptr;

} // namespace
} // namespace UGL_REG_impl

using namespace UGL_REG_impl;

TUGLConfig* TUGLConfigs::GetUGL(const QString& UGLName) const
{
    for (const auto& item : FItems) {
        if (item->UGLName.compare(UGLName, Qt::CaseInsensitive) == 0)
            return item.get();
    }
    return nullptr;
}

TKClass_UGL_Conf* TUGLConfigs::FindUGL(const QString& UGLName) const
{
    const TUGLConfig* item = GetUGL(UGLName);
    return item ? item->UGLClass.get() : nullptr;
}

void TUGLConfigs::DeleteUGL(const QString& UGLName)
{
    std::erase_if(FItems, [&UGLName](const std::unique_ptr<TUGLConfig>& item) {
        return item->UGLName.compare(UGLName, Qt::CaseInsensitive) == 0;
    });
}

TKClass_UGL_Conf* TUGLConfigs::FindUGLErrorMessage(const QString& UGLName) const
{
    if (TKClass_UGL_Conf* conf = FindUGL(UGLName))
        return conf;
    KolvexInteraction().Inform(GetResMessageFmt(kMsgNotLoaded, {GetUGLFileName(DictionarySystemFolder(), UGLName)}),
                               GetResMessage(kMsgError), mtError);
    return nullptr;
}

QString TUGLConfigs::GetUGLFileName(const QString& FolderName, const QString& UGLName)
{
    // The name becomes a file name of the folder: only a plain name is accepted.
    if (!IsPlainDictionaryDescriptor(UGLName))
        return QString();
    return EFO_IncludeTrailingDelimiter(FolderName) + UGLName + u".UGL"_s;
}

bool TUGLConfigs::CheckLoadUGL(const QString& FolderName, const QString& UGLName)
{
    if (GetUGL(UGLName))
        return true;
    if (UGLName.compare(UGLGroundConfigName, Qt::CaseInsensitive) != 0 || FolderName.isEmpty())
        return false;
    const QString fileName = EFO_FindPathNoCase(GetUGLFileName(FolderName, UGLName));
    if (!QFileInfo(fileName).isFile())
        return false;
    TKOwned<TKClass_UGL_Conf> conf = TK_Kolvex::CreateRoot<TKClass_UGL_Conf>();
    try {
        conf->LoadConfigurationFile(fileName);
    } catch (const std::exception&) {
        return false;
    }
    if (conf->GetUGL_Conf_Standards()->Count() == 0)
        return false;
    auto item = std::make_unique<TUGLConfig>();
    item->UGLName = UGLName;
    item->UGLClass = std::move(conf);
    FItems.push_back(std::move(item));
    return true;
}

void TUGLConfigs::LoadAllUGLConfigs(const QString& FolderName)
{
    CheckLoadUGL(FolderName, UGLGroundConfigName);
}

void TUGLConfigs::RefreshConfigs()
{
    FItems.clear();
    LoadAllUGLConfigs(DictionarySystemFolder());
}

void TUGLConfigs::UpdateConfigs(const QString& SourceFolder, const QString& DestinationFolder, bool Refresh,
                                const QString& ObjectType)
{
    if (!ObjectType.isEmpty() && ObjectType.compare(kBoreholeLogObjectType, Qt::CaseInsensitive) != 0)
        return;
    const QDir source(SourceFolder);
    const QFileInfoList files = source.entryInfoList(QDir::Files);
    for (const QFileInfo& file : files) {
        if (file.suffix().compare(u"UGL"_s, Qt::CaseInsensitive) != 0)
            continue;
        EFO_CopyFileIfNewer(file.absoluteFilePath(), EFO_IncludeTrailingDelimiter(DestinationFolder) + file.fileName(),
                            1);
    }
    if (Refresh)
        RefreshConfigs();
}

void TUGLConfigs::UpdateConfigurations(const QString& sourceFolder, const QString& destinationFolder, bool reload,
                                       const QString& objectType)
{
    UpdateConfigs(sourceFolder, destinationFolder, reload, objectType);
    if (reload)
        RestoreUserSettings();
}

void TUGLConfigs::AddAllUGLDictionaries(TKClass_DictionaryRegistration& DictionaryRegistration) const
{
    if (const TKClass_UGL_Conf* conf = FindUGL(UGLGroundConfigName))
        conf->AddUGLDictionaries(DictionaryRegistration);
}

IKolvexDictionary* TUGLConfigs::FindUGLDictionary(const QString& ClauselField) const
{
    const TKClass_UGL_Conf* conf = FindUGLErrorMessage(UGLGroundConfigName);
    if (!conf)
        return nullptr;
    const TKOwned<TKClass_TableStructure> structure = conf->CreateLayerTableStructure(true);
    const TKClass_FieldDef* field = structure ? structure->FieldDefs()->FindFieldDef(ClauselField) : nullptr;
    if (!field || field->Field_Dic().isEmpty())
        return nullptr;
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    return registration ? registration->LoadDictionary(field->Field_Dic(), nullptr) : nullptr;
}

void TUGLConfigs::GetDictionaryList(const QString& UGLName, QStringList& AList) const
{
    if (const TKClass_UGL_Conf* conf = FindUGL(UGLName))
        conf->GetDictionaryList(AList);
}

void TUGLConfigs::AddSpecialTranslationStyleFields(const QString& UGLName, TKClass_FieldDefs& FieldDefs) const
{
    if (const TKClass_UGL_Conf* conf = FindUGL(UGLName))
        conf->AddSpecialTranslationStyleFields(FieldDefs);
}

void TUGLConfigs::AddSpecialTranslationStyleFieldNames(const QString& UGLName, QStringList& AList) const
{
    if (const TKClass_UGL_Conf* conf = FindUGL(UGLName))
        conf->AddSpecialTranslationStyleFieldNames(AList);
}

void TUGLConfigs::SaveUserSettings(const QString& UGLName) const
{
    const TUGLConfig* item = GetUGL(UGLName);
    if (!item)
        return;
    WriteSystemRegistrySection(kSettingsKey, settingsSection(item->UGLName), item->UGLClass->UserTranslationStyles());
}

void TUGLConfigs::RestoreUserSettings(const QString& UGLName)
{
    TUGLConfig* item = GetUGL(UGLName);
    if (!item)
        return;
    ReadSystemRegistrySection(kSettingsKey, settingsSection(item->UGLName), item->UGLClass->UserTranslationStyles());
}

void TUGLConfigs::RestoreUserSettings()
{
    for (const auto& item : FItems)
        RestoreUserSettings(item->UGLName);
}

void TUGLConfigs::AddGeneratedDictionaryEntries(TKClass_DictionaryRegistration& registration)
{
    AddAllUGLDictionaries(registration);
}

TK_Kolvex* TUGLConfigs::FindConfiguration(const QString& name) const { return FindUGL(name); }

void TUGLConfigs::ConfigurationDictionaries(const QString& name, QStringList& dictionaries) const
{
    GetDictionaryList(name, dictionaries);
}

void TUGLConfigs::RemoveConfiguration(const QString& name) { DeleteUGL(name); }

bool TUGLConfigs::LayerQueryNames(const QString& name, QStringList& names, QString& missingFileMessage) const
{
    const TKClass_UGL_Conf* conf = FindUGL(name);
    if (!conf) {
        missingFileMessage = GetResMessageFmt(kMsgNotLoaded, {GetUGLFileName(DictionarySystemFolder(), name)});
        return false;
    }
    TStringList list;
    conf->GetKLQVarNames(list);
    for (qsizetype i = 0; i < list.Count(); ++i)
        names << list[i];
    return true;
}

// ---- The instance of the run ----

void CreateUGLConfigs()
{
    FreeUGLConfigs();
    gConfigs = new TUGLConfigs();
    InstallKolvexGroundDescriptionConfigs(gConfigs);
}

void FreeUGLConfigs()
{
    if (!gConfigs)
        return;
    if (KolvexGroundDescriptionConfigs() == gConfigs)
        InstallKolvexGroundDescriptionConfigs(nullptr);
    delete std::exchange(gConfigs, nullptr);
}

TUGLConfigs* UGLConfigs() { return gConfigs; }

void LoadSystemUGLConfigs(const QString& Folder)
{
    if (!gConfigs)
        CreateUGLConfigs();
    gConfigs->LoadAllUGLConfigs(Folder);
    gConfigs->RestoreUserSettings();
    if (TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration())
        gConfigs->AddAllUGLDictionaries(*registration);
}

void RegisterUGLStartupSteps(TKStartupSteps& Steps)
{
    Steps.SetSystemFileSlot(ksfs_GroundDescriptionConfigs, {&LoadSystemUGLConfigs, &FreeUGLConfigs, {}});
}
