#include "config/TK_ObjectTypeInstall.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_HTTP.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_KolvexStartup.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/KolvexInteraction.h"
#include "ui/forms/files/KolvexFileUtils.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>

namespace TK_ObjectTypeInstall_impl {
namespace {

constexpr quint16 kUnsafeNameMessage = 1631;

struct TServices {
    IKolvexPackageMeasurementDescriptions* Measurements = nullptr;
    TKolvexObjectTypesInstalledHook InstalledHook;
};

TServices& services()
{
    static TServices installed;
    return installed;
}

const QString kServerSubKey = QStringLiteral("UserSettings\\");
const QString kServerSection = QStringLiteral("Download");
const QString kServerValue = QStringLiteral("ObjectTypeServer");
const QString kDefaultServer = QStringLiteral("https://download.kolvex-system.com/");
const QString kDownloadServerValue = QStringLiteral("DownloadServer");

// A server setting of the download section: its address with a closing "/", the default
// server while it is empty.
QString serverBaseUrl(const QString& Value)
{
    QString url = ReadSystemRegistryString(kServerSubKey, kServerSection, Value, QString()).trimmed();
    if (url.isEmpty())
        url = kDefaultServer;
    if (!url.endsWith(u'/'))
        url += u'/';
    return url;
}

void setServerBaseUrl(const QString& Value, const QString& Url)
{
    WriteSystemRegistryString(kServerSubKey, kServerSection, Value, Url.trimmed());
}

EKolvexError unsafeName(const QString& name)
{
    EKolvexError error = EKolvexError::CreateRes(kUnsafeNameMessage);
    error.AddErrorLine(name);
    return error;
}

// A descriptor or group that becomes part of a file name or address.
bool isPlainName(const QString& name)
{
    return !name.trimmed().isEmpty() && !name.contains(u'/') && !name.contains(u'\\') &&
           !name.contains(QStringLiteral("..")) && !name.contains(u':') && !name.contains(QChar(0));
}

QString fileIn(const QString& folder, const QString& name)
{
    return EFO_FindPathNoCase(EFO_IncludeTrailingDelimiter(folder) + name);
}

const TKClass_KolvexConfigSystem* configSystem()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    return config ? config->ConfigSystem() : nullptr;
}

// Copies when the target is missing or by the mode (0: not newer, 1: strictly older); failures
// are ignored.
void copyIgnoringFailures(const QString& source, const QString& target, qint32 mode)
{
    if (!QFileInfo(source).isFile())
        return;
    try {
        EFO_CopyFileIfNewer(source, target, mode);
    } catch (const EKolvexError&) {
    }
}

void copyFolderIgnoringFailures(const QString& source, const QString& target, const QString& masks)
{
    if (!QFileInfo(source).isDir() || target.isEmpty())
        return;
    try {
        QDir().mkpath(target);
        EFO_CopyFolder(source, target, masks, false, nullptr, 0, false, false);
    } catch (const EKolvexError&) {
    }
}

// The parts of a folder split at its delimiters, trimmed, empty parts dropped.
QStringList folderParts(const QString& folder)
{
    QStringList parts;
    for (const QString& part : QString(folder).replace(u'\\', u'/').split(u'/')) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            parts.append(trimmed);
    }
    return parts;
}

// The folder unpacked from the server: private, deleted on every way out without following
// links.
class TWorkingFolder {
public:
    TWorkingFolder()
        : FDir(EFO_GetTempPath() + QStringLiteral("ObjectTypesAll-XXXXXX"))
    {
        FDir.setAutoRemove(false);
        if (!FDir.isValid())
            throw EKolvexError::CreateResFmt(1709, {FDir.path()});
    }
    ~TWorkingFolder() { EFO_DeleteFolder(FDir.path()); }
    QString Path() const { return EFO_IncludeTrailingDelimiter(FDir.path()); }

private:
    QTemporaryDir FDir;
};

} // namespace
} // namespace TK_ObjectTypeInstall_impl

// ---- Entries ----

TObjectTypeEntry* TObjectTypeEntries::Add(const TObjectTypeEntry& entry)
{
    FItems.append(std::make_shared<TObjectTypeEntry>(entry));
    return FItems.last().get();
}

TObjectTypeEntry* TObjectTypeEntries::FindEntry(const QString& descriptor) const
{
    for (const auto& entry : FItems)
        if (entry->LTPDesc.compare(descriptor, Qt::CaseInsensitive) == 0)
            return entry.get();
    return nullptr;
}

// ---- Services ----

IKolvexPackageMeasurementDescriptions* InstallKolvexPackageMeasurementDescriptions(
    IKolvexPackageMeasurementDescriptions* service)
{
    return std::exchange(TK_ObjectTypeInstall_impl::services().Measurements, service);
}

IKolvexPackageMeasurementDescriptions* KolvexPackageMeasurementDescriptions()
{
    return TK_ObjectTypeInstall_impl::services().Measurements;
}

TKolvexObjectTypesInstalledHook SetObjectTypesInstalledHook(TKolvexObjectTypesInstalledHook hook)
{
    return std::exchange(TK_ObjectTypeInstall_impl::services().InstalledHook, std::move(hook));
}

void NotifyObjectTypesInstalled()
{
    if (const TKolvexObjectTypesInstalledHook& hook = TK_ObjectTypeInstall_impl::services().InstalledHook)
        hook();
}

QString ObjectTypeServerBaseUrl()
{
    return TK_ObjectTypeInstall_impl::serverBaseUrl(TK_ObjectTypeInstall_impl::kServerValue);
}

void SetObjectTypeServerBaseUrl(const QString& url)
{
    TK_ObjectTypeInstall_impl::setServerBaseUrl(TK_ObjectTypeInstall_impl::kServerValue, url);
}

QString MakerDownloadServerBaseUrl()
{
    return TK_ObjectTypeInstall_impl::serverBaseUrl(TK_ObjectTypeInstall_impl::kDownloadServerValue);
}

void SetMakerDownloadServerBaseUrl(const QString& url)
{
    TK_ObjectTypeInstall_impl::setServerBaseUrl(TK_ObjectTypeInstall_impl::kDownloadServerValue, url);
}

QString ObjectTypeCatalogueUrl()
{
    return ObjectTypeServerBaseUrl() + QStringLiteral("ObjectTypes/8/ObjectTypesAll.zip");
}

QString ObjectTypePackageUrl(const QString& group)
{
    using namespace TK_ObjectTypeInstall_impl;
    if (!isPlainName(group))
        throw unsafeName(group);
    return ObjectTypeServerBaseUrl() + QStringLiteral("ObjectTypes/8/") +
           QString::fromLatin1(QUrl::toPercentEncoding(group)) + QStringLiteral(".zip");
}

// ---- Installing one package ----

void InstallObjectTypePackage(const QString& sourceFolder, const QString& destinationFolder, const QString& descriptor,
                              bool withLayouts, TK_Kolvex* measurementDescription,
                              IKolvexInputMaskRegistration* maskRegistration, TK_Kolvex* dictionaryRegistration,
                              TKClass_ObjectTypeDefinitions* definitions, bool exportMode)
{
    using namespace TK_ObjectTypeInstall_impl;
    if (!definitions)
        return;
    if (!isPlainName(descriptor))
        throw unsafeName(descriptor);
    const QString source = EFO_IncludeTrailingDelimiter(sourceFolder);
    const QString destination = EFO_IncludeTrailingDelimiter(destinationFolder);
    QDir().mkpath(destination);
    const bool installedBefore = definitions->HasObjectType(descriptor);

    // Filters and, for the borehole type, the ground-description configurations, which the
    // run loads again unless this is an export.
    UpdateImportExportFilters(source, destination, !exportMode);
    if (descriptor.compare(QStringLiteral("K1BORLOG"), Qt::CaseInsensitive) == 0) {
        IKolvexConfigDictionaries* configs = KolvexConfigDictionaries();
        if (!configs || !configs->UpdateGroundDescriptionConfigs(source, destination, !exportMode, descriptor))
            copyFolderIgnoringFailures(source, destination, QStringLiteral("*.UGL"));
    }

    // The package's definitions and registrations; any failure ends the install.
    TKOwned<TKClass_ObjectTypeDefinitions> package = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    package->LoadFromFolder(source);
    const QString maskFile = fileIn(source, QStringLiteral("MSKREG.SYS"));
    const QString dictionaryFile = fileIn(source, QStringLiteral("DICREG.SYS"));
    for (const QString& file : {maskFile, dictionaryFile})
        if (!QFileInfo(file).isFile())
            throw EKolvexError::CreateResFmt(1044, {file});
    TKolvexInputMaskRegistrationPtr packageMasks = CreateKolvexInputMaskRegistration();
    if (packageMasks)
        packageMasks->LoadFromFolder(source);
    IKolvexConfigDictionaries* dictionaries = KolvexConfigDictionaries();
    TKOwned<TK_Kolvex> packageDictionaries(dictionaries ? dictionaries->CreateDictionaryRegistration() : nullptr);
    if (packageDictionaries)
        packageDictionaries->LoadKolvexClassFromFile(dictionaryFile, true);

    if (installedBefore)
        definitions->RemoveObjectType(descriptor);
    package->CopyObjectTypeDictionaries(descriptor, packageDictionaries.get(), destination, source,
                                        dictionaryRegistration);
    if (packageMasks)
        packageMasks->CopyObjectTypeMasks(*package, descriptor, destination, source, maskRegistration);
    package->CopyObjectTypeSign(descriptor, source, destination);
    if (IKolvexSignLibraries* libraries = KolvexSignLibraries())
        libraries->ReadLibraryLists();
    definitions->AddObjectType(*package, descriptor, true);
    definitions->SaveUpdates(destination);

    // Type-specific files, layouts, queries and the layer-query syntax.
    const TKClass_KolvexConfigSystem* system = configSystem();
    const QString layoutFolder = system ? system->LayoutFolder() : QString();
    const QString queryFolder = system ? system->QueryDefFolder() : QString();
    if (descriptor.compare(QStringLiteral("ABDBSEP3"), Qt::CaseInsensitive) == 0) {
        copyIgnoringFailures(fileIn(source, QStringLiteral("ABVZWEP.PDF")), fileIn(destination, QStringLiteral("ABVZWEP.PDF")), 0);
        if (!exportMode && !layoutFolder.isEmpty()) {
            QDir().mkpath(layoutFolder);
            copyIgnoringFailures(fileIn(source, QStringLiteral("PTK25_SC.KLO")), fileIn(layoutFolder, QStringLiteral("PTK25_SC.KLO")), 0);
        }
    } else if (descriptor.compare(QStringLiteral("K1BORLOG"), Qt::CaseInsensitive) == 0) {
        for (const QString& name : {QStringLiteral("AGSLegend.KLQ"), QStringLiteral("AGSExport.SYS")})
            copyIgnoringFailures(fileIn(source, name), fileIn(destination, name), 0);
    }
    if (withLayouts && !exportMode)
        copyFolderIgnoringFailures(fileIn(source, QStringLiteral("LAYOUTS")), layoutFolder, QStringLiteral("*.KLO;*.KLL"));
    if (!exportMode)
        copyFolderIgnoringFailures(fileIn(source, QStringLiteral("QUERYDEF")), queryFolder, QStringLiteral("*.KLQ;*.KSQ"));
    copyIgnoringFailures(fileIn(source, descriptor + QStringLiteral(".KLS")), fileIn(destination, descriptor + QStringLiteral(".KLS")), 1);

    // The measurement description of the package.
    if (IKolvexPackageMeasurementDescriptions* measurements = KolvexPackageMeasurementDescriptions();
        measurements && measurementDescription)
        measurements->UpdateFromPackage(source, *package, measurementDescription, dictionaryRegistration, destination);
}

// ---- Export ----

void ExportObjectTypes(const QStringList& descriptors, const QString& packageFolder, const QString& zipFileName,
                       const QString& password)
{
    using namespace TK_ObjectTypeInstall_impl;
    const TKClass_KolvexConfigSystem* system = configSystem();
    if (!system)
        return;
    const QString syslib = system->SyslibFolder();
    const TKClass_ObjectTypeDefinitions* global = ObjectTypeDefinitions();

    TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    IKolvexConfigDictionaries* dictionaryService = KolvexConfigDictionaries();
    TKOwned<TK_Kolvex> dictionaries(dictionaryService ? dictionaryService->CreateDictionaryRegistration() : nullptr);
    TKolvexInputMaskRegistrationPtr masks = CreateKolvexInputMaskRegistration();
    IKolvexPackageMeasurementDescriptions* measurementService = KolvexPackageMeasurementDescriptions();
    TKOwned<TK_Kolvex> measurements(measurementService ? measurementService->CreateMeasurementDescription() : nullptr);
    {
        TKActionScope action(4127, qint32(descriptors.size() + 1));
        for (const QString& descriptor : descriptors) {
            const QString name = global ? global->ObjectTypeDisplayName(descriptor) : QString();
            KolvexInteraction().SetActionTxtInc(name.isEmpty() ? descriptor : name);
            InstallObjectTypePackage(syslib, packageFolder, descriptor, false, measurements.get(), masks.get(),
                                     dictionaries.get(), definitions.get(), true);
        }
    }
    TStringList folders;
    folders.Add(EFO_IncludeTrailingDelimiter(packageFolder));
    ZipFoldersToFile(folders, nullptr, EFO_IncludeTrailingDelimiter(packageFolder), zipFileName, 0, password);
}

// ---- Listing the types of a folder ----

void TKClass_ObjectTypeDefinitions::BuildObjectTypesTV(const QString& sourceFolder, TKClass_KolvexTree* tree,
                                                       bool onlyChecked, bool includeSystemFolder,
                                                       const QString& checkList, bool useCheckList, bool showProgress,
                                                       TObjectTypeEntries& entries) const
{
    using namespace TK_ObjectTypeInstall_impl;
    entries.Clear();
    QStringList checked;
    if (useCheckList)
        for (const QString& part : checkList.split(u',')) {
            const QString trimmed = part.trimmed();
            if (!trimmed.isEmpty())
                checked.append(trimmed);
        }
    const auto inCheckList = [&checked](const QString& descriptor) {
        return checked.contains(descriptor, Qt::CaseInsensitive);
    };

    TStringList files;
    if (QFileInfo(sourceFolder).isDir())
        EFO_ListFilesInTree(EFO_IncludeTrailingDelimiter(sourceFolder), QStringLiteral("LTPDEF.SYS"), files, true,
                            showProgress);
    QStringList sorted = files.ToQStringList();
    sorted.removeIf([](const QString& file) {
        return EFO_ExtractFileName(file).compare(QStringLiteral("LTPDEF.SYS"), Qt::CaseInsensitive) != 0;
    });
    sorted.sort(Qt::CaseInsensitive);
    if (sorted.isEmpty())
        return;
    TKClass_KolvexTreeNode* root = tree ? tree->AddNameNode(nullptr, MessageText(1982), 170, nullptr) : nullptr;
    const TKClass_KolvexConfigSystem* system = configSystem();
    const QString systemFolder =
        system ? QDir::cleanPath(QFileInfo(system->SyslibFolder()).absoluteFilePath()) : QString();
    const QStringList sourceParts = folderParts(sourceFolder);

    for (const QString& file : sorted) {
        if (!QFileInfo(file).isFile())
            continue;
        const QString folder = EFO_ExtractFilePath(file);
        if (!includeSystemFolder && !systemFolder.isEmpty() &&
            QDir::cleanPath(QFileInfo(folder).absoluteFilePath()).compare(systemFolder, Qt::CaseInsensitive) == 0)
            continue;
        TKOwned<TKClass_ObjectTypeDefinitions> temporary = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        try {
            temporary->LoadKolvexClassFromFile(file, true);
        } catch (const EKolvexError&) {
            continue;
        }
        if (temporary->ObjectTypeCount() == 0)
            continue;
        QList<TObjectTypeEntry*> added;
        for (qsizetype i = 0; i < temporary->ObjectTypeCount(); ++i) {
            const TKolvexObjectTypeEntry type = temporary->ObjectTypeEntry(i);
            if (onlyChecked && useCheckList && !inCheckList(type.Descriptor))
                continue;
            added.append(entries.Add({folder, type.Descriptor, type.Name, useCheckList && inCheckList(type.Descriptor)}));
        }
        if (added.isEmpty() || !tree)
            continue;
        // The path below the source folder, or the file's own folder name.
        QStringList parts = folderParts(folder);
        if (parts.size() > sourceParts.size())
            parts = parts.mid(sourceParts.size());
        else
            parts = parts.mid(parts.size() - 1);
        TKClass_KolvexTreeNode* node = root;
        for (const QString& part : parts) {
            TKClass_KolvexTreeNode* child = tree->FindNode(node, kns_SearchInChilds | knc_NodeName, part);
            node = child ? child : tree->AddNameNode(node, part, 129, nullptr);
        }
        for (TObjectTypeEntry* entry : added) {
            TKClass_KolvexTreeNode* typeNode = tree->AddNameNode(node, entry->LTPName, 171, entry);
            typeNode->StateIndex = entry->Checked ? 1 : 2;
        }
    }
}

// ---- Download and install ----

bool InstallObjectTypesFromWeb(const QStringList& descriptors, TObjectTypeInstallResult* result)
{
    using namespace TK_ObjectTypeInstall_impl;
    TObjectTypeInstallResult local;
    TObjectTypeInstallResult& outcome = result ? *result : local;
    outcome = {};
    TKClass_ObjectTypeDefinitions* global = ObjectTypeDefinitions();
    const TKClass_KolvexConfigSystem* system = configSystem();
    if (!global || !system)
        return false;

    // Command 70 follows whenever a type was installed, also after an error.
    struct TNotifyGuard {
        const TObjectTypeInstallResult& Outcome;
        ~TNotifyGuard()
        {
            if (!Outcome.Installed.isEmpty())
                NotifyObjectTypesInstalled();
        }
    } notify{outcome};
    TKActionScope action(1994, qint32(descriptors.size() + 1));
    TWorkingFolder working;
    TKolvexHTTP& http = KolvexHTTP();
    if (!http.DownloadAndUnzip(1994, ObjectTypeCatalogueUrl(), true, working.Path()))
        return false;

    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    TObjectTypeEntries entries;
    global->BuildObjectTypesTV(working.Path(), tree.get(), false, false, QString(), false, true, entries);
    if (entries.Count() == 0) {
        KolvexInteraction().Inform(MessageText(5450), MessageText(5855), mtInformation);
        return false;
    }

    IKolvexConfigDictionaries* dictionaries = KolvexConfigDictionaries();
    IKolvexPackageMeasurementDescriptions* measurements = KolvexPackageMeasurementDescriptions();
    QSet<QString> downloaded;
    QSet<QString> failedGroups;
    for (const QString& descriptor : descriptors) {
        const TObjectTypeEntry* entry = entries.FindEntry(descriptor);
        if (!entry)
            throw EKolvexError::CreateStr(FormatMessagePattern(MessageText(4610), {descriptor}) + u'\n' +
                                          MessageText(2909));
        KolvexInteraction().SetActionTxtInc(entry->LTPName);
        const QString group = QFileInfo(EFO_ExcludeTrailingDelimiter(entry->SourceDir)).fileName();
        if (failedGroups.contains(group)) {
            outcome.Failed.append(descriptor);
            outcome.Errors.append(MessageText(7812));
            continue;
        }
        if (!downloaded.contains(group)) {
            if (!http.DownloadAndUnzip(1994, ObjectTypePackageUrl(group), true, working.Path())) {
                failedGroups.insert(group);
                outcome.Failed.append(descriptor);
                outcome.Errors.append(MessageText(7812));
                continue;
            }
            downloaded.insert(group);
        }
        try {
            InstallObjectTypePackage(entry->SourceDir, system->SyslibFolder(), entry->LTPDesc, true,
                                     measurements ? measurements->GlobalMeasurementDescription() : nullptr,
                                     KolvexInputMaskRegistration(),
                                     dictionaries ? dictionaries->DictionaryRegistrationObject() : nullptr, global,
                                     false);
            outcome.Installed.append(entry->LTPDesc);
        } catch (const EKolvexError& error) {
            outcome.Failed.append(descriptor);
            outcome.Errors.append(error.Message());
        }
    }
    return !outcome.Installed.isEmpty();
}
