#include "config/TK_KolvexStartup.h"

#include "config/KolvexStartupSteps.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_KolvexUsers.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_DrawRecords.h"
#include "core/legacy/KL3_ImportFilters.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexStream.h"
#include "core/model/TK_Stream.h"
#include "core/util/KolvexInteraction.h"
#include "db/commands/KDO_CommandObjects.h"
#include "tables/TK_SystemStructures.h"
#include "ui/forms/files/KolvexFileUtils.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringDecoder>
#include <QtCore/QStringEncoder>
#include <QtCore/QTemporaryDir>

namespace TK_KolvexStartup_impl {

constexpr quint16 kMsgBadFilterFile = 1630;
constexpr quint16 kMsgCombination = 2482;
constexpr quint16 kMsgConfigurationZip = 2712;
constexpr quint16 kMsgSendConfiguration = 5472;

const QString kImportExportFilters = QStringLiteral("IMEXFLTR.SYS");
const QString kDataSeqImportFilters = QStringLiteral("SONIFLTR.SYS");

TKolvexApplicationContext& context()
{
    static TKolvexApplicationContext instance;
    return instance;
}

void pause(bool processMessages)
{
    if (processMessages)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString systemLibraryFolder()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    if (!config)
        return QString();
    const QString folder = config->GetConfigSystem()->GetSyslibFolder();
    return folder.isEmpty() ? folder : EFO_IncludeTrailingDelimiter(folder);
}

void runSlot(const TKStartupProc& proc)
{
    if (proc)
        proc();
}

void loadSlot(TKSystemFileSlot slot, const QString& folder)
{
    const TKSystemFileProcs& procs = KolvexStartupSteps().SystemFileSlot(slot);
    if (procs.Load)
        procs.Load(folder);
}

void freeSlot(TKSystemFileSlot slot)
{
    runSlot(KolvexStartupSteps().SystemFileSlot(slot).Free);
}

TKOwned<TSVO_SEPFltrs> loadImportExportFilters(const QString& fileName)
{
    // Previous-version stream object: read in 8-bit text mode, the mode before restored on
    // every path.
    TStreamTextModeGuard mode(0);
    TKOwned<TSObject> loaded = LoadStreamObjectFromFile(STMIdf_PreviousLayerDataImportFilters, fileName, kMsgBadFilterFile);
    auto* filters = ObjectAs<TSVO_SEPFltrs>(loaded.get());
    if (!filters) {
        EKolvexError error = EKolvexError::CreateRes(kMsgBadFilterFile);
        error.AddErrorLine(FormatMessagePattern(MessageText(1686), {fileName}));
        throw error;
    }
    loaded.release();
    return TKOwned<TSVO_SEPFltrs>(filters);
}

// The folder's place in the package: its path below the program data folder, else its name.
QString packagePath(const QString& folder, const QString& programData)
{
    const QString relative = QDir(programData).relativeFilePath(folder);
    if (relative.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(relative))
        return QFileInfo(QDir::cleanPath(folder)).fileName();
    return relative;
}

void copyTree(const QString& source, const QString& destination)
{
    QDir().mkpath(destination);
    QDirIterator it(source, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = QDir(destination).filePath(QDir(source).relativeFilePath(file));
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(file, target))
            throw EKolvexError::CreateResFmt(1044, {file});
    }
}

// The users file copy without the secret-store references of the portal passwords; a copy that
// cannot be read is left out.
void redactUsersFile(const QString& fileName)
{
    try {
        TKOwned<TKClass_KolvexUsersConfig> users = TK_Kolvex::CreateRoot<TKClass_KolvexUsersConfig>();
        users->LoadKolvexClassFromFile(fileName, true);
        if (TKClass_KolvexUsers* list = users->KolvexUsers()) {
            for (qsizetype i = 0; i < list->Count(); ++i) {
                if (TKClass_KolvexUser* user = list->User(i); user && user->WGISConfig())
                    user->WGISConfig()->SetWGISPassword(QString());
            }
        }
        QFile::remove(fileName);
        users->SaveKolvexClassToFile(fileName);
    } catch (...) {
        QFile::remove(fileName);
    }
}

} // namespace TK_KolvexStartup_impl

QByteArray RedactedKolvexIniText(const QByteArray& Text)
{
    static const QRegularExpression sysPassword(QStringLiteral("^\\s*SysPassword\\s*="),
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression secret(
        QStringLiteral("((?<![A-Za-z0-9_])(?:Password|PWD)\\s*=\\s*)(\"[^\"]*\"|'[^']*'|[^;\\r\\n]*)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto redacted = [](const QString& text) {
        QStringList kept;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            if (sysPassword.match(line).hasMatch())
                continue;
            QString masked = line;
            masked.replace(secret, QStringLiteral("\\1*****"));
            kept.append(masked);
        }
        return kept.join(QLatin1Char('\n'));
    };
    // The byte-order marks the ini reader takes. UTF-16 is decoded and written back as it
    // came; any other file is handled as Latin-1 behind its mark, which keeps every byte and
    // finds the keys in UTF-8 and in the code pages alike.
    const QByteArray utf8Mark("\xEF\xBB\xBF");
    if (Text.startsWith("\xFF\xFE") || Text.startsWith("\xFE\xFF")) {
        const QStringConverter::Encoding encoding =
            Text.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
        QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
        const QString text = decoder.decode(Text.mid(2));
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        return encoder.encode(redacted(text));
    }
    const qsizetype markSize = Text.startsWith(utf8Mark) ? utf8Mark.size() : 0;
    return Text.left(markSize) + redacted(QString::fromLatin1(Text.mid(markSize))).toLatin1();
}

bool ExportConfigurationToZip(const QString& Password, bool WithLayouts, QString& ZipFileName)
{
    namespace impl = TK_KolvexStartup_impl;
    ZipFileName.clear();
    const TKClass_KolvexConfig* config = ProgramConfig();
    if (!config)
        return false;
    const TKClass_KolvexConfigSystem* system = config->GetConfigSystem();
    TKActionScope action(impl::kMsgSendConfiguration, 3, kdaOpt_AllowCancel);
    KolvexInteraction().SetActionResInc(impl::kMsgCombination);

    // A private folder (mode 0700) that nobody else can predict or read.
    QTemporaryDir privateFolder(EFO_GetTempPath() + QStringLiteral("KolvexConfig-XXXXXX"));
    if (!privateFolder.isValid())
        throw EKolvexError::CreateRes(5642);
    const QString stage = privateFolder.filePath(QStringLiteral("stage")) + QLatin1Char('/');
    const QString programData = system->GetProgramDataFolder();

    QStringList folders = {system->GetSyslibFolder(), system->GetConfigFolder(), system->GetQueryDefFolder(),
                           system->GetSourceFolder()};
    if (WithLayouts)
        folders.append(system->GetLayoutFolder());
    for (const QString& folder : folders) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            impl::copyTree(folder, stage + impl::packagePath(folder, programData));
    }
    const QString usersFile = system->GetKolvexUsersConfFile();
    const QString usersCopy = stage + impl::packagePath(usersFile, programData);
    if (QFileInfo(usersCopy).isFile())
        impl::redactUsersFile(usersCopy);
    const QString iniFile = config->KolvexIniFileName();
    QFile ini(iniFile);
    if (ini.open(QIODevice::ReadOnly)) {
        const QString iniCopy = stage + impl::packagePath(iniFile, programData);
        QDir().mkpath(QFileInfo(iniCopy).absolutePath());
        QFile copy(iniCopy);
        if (!copy.open(QIODevice::WriteOnly) || copy.write(RedactedKolvexIniText(ini.readAll())) < 0)
            throw EKolvexError::CreateResFmt(1709, {iniCopy});
    }

    const QString zipFileName = privateFolder.filePath(MessageText(impl::kMsgConfigurationZip) + QStringLiteral(".zip"));
    TStringList packed;
    packed.Add(stage);
    if (!ZipFoldersToFile(packed, nullptr, stage, zipFileName, kzf_AllowCancel, Password))
        return false;
    QDir(stage).removeRecursively();
    privateFolder.setAutoRemove(false);
    ZipFileName = zipFileName;
    return true;
}

void DeleteConfigurationZip(const QString& ZipFileName)
{
    if (ZipFileName.isEmpty())
        return;
    const QFileInfo info(ZipFileName);
    QFile::remove(ZipFileName);
    // Only the private folder made for the archive, and only when it is empty now.
    if (info.absoluteDir().dirName().startsWith(QLatin1String("KolvexConfig-")))
        QDir().rmdir(info.absolutePath());
}

// ---- Context ----

TKClass_SystemStructures* TKolvexApplicationContext::SystemStructures() const
{
    return ::SystemStructures();
}

TKClass_ObjectTypeDefinitions* TKolvexApplicationContext::ObjectTypeDefinitions() const
{
    return ::ObjectTypeDefinitions();
}

TKClass_KolvexUsersConfig* TKolvexApplicationContext::UsersConfig() const
{
    return KolvexUsersConfig();
}

TSVO_SEPFltrs* TKolvexApplicationContext::ImportExportFilters() const
{
    return SEPImportExportFilters();
}

TKolvexApplicationContext& KolvexApplicationContext()
{
    return TK_KolvexStartup_impl::context();
}

// ---- Unit start routines ----

void RunUnitStartRoutines()
{
    using TK_KolvexStartup_impl::runSlot;
    const TKStartupSteps& steps = KolvexStartupSteps();
    RegisterCollStreamClasses();
    RegisterOldValidationClasses();
    RegisterOldLocTypeClasses();
    RegisterOldFilterClasses();
    RegisterOldMaskClasses();
    RegisterOldListClasses();
    RegisterOldQueryClasses();
    RegisterOldDictionaryClasses();
    RegisterKDOCommandStreamClasses();
    RegisterOldInputViewClasses();
    RegisterOldCompListClasses();
    RegisterOldDataTypeClasses();
    runSlot(steps.UnitStartSlot(kuss_DocumentTreeClasses));
    if (const TKStartupProc& pictures = steps.UnitStartSlot(kuss_PictureClasses))
        pictures();
    else
        RegisterPictureStreamClasses();
    RegisterOldSignClasses();
    RegisterOldGraphicClasses();
    RegisterOldLayerQueryClasses();
}

// ---- Root objects ----

void CreateApplicationObjects()
{
    using TK_KolvexStartup_impl::runSlot;
    const TKStartupSteps& steps = KolvexStartupSteps();
    TKolvexApplicationContext& globals = TK_KolvexStartup_impl::context();
    runSlot(steps.RootObjectSlot(kros_ApplicationObject).Create);
    globals.FStructureDefinition = TK_Kolvex::CreateRoot<TKClass_StructureDefinition>();
    CreateSystemStructures();
    runSlot(steps.RootObjectSlot(kros_TranslationTypes).Create);
    InitTempFileList();
    runSlot(steps.RootObjectSlot(kros_HTTPClient).Create);
    runSlot(steps.RootObjectSlot(kros_MeasurementUnits).Create);
    runSlot(steps.RootObjectSlot(kros_MapHelper).Create);
    runSlot(steps.RootObjectSlot(kros_QuickViewLayouts).Create);
    runSlot(steps.RootObjectSlot(kros_Palettes).Create);
}

void FreeApplicationObjects()
{
    using TK_KolvexStartup_impl::runSlot;
    const TKStartupSteps& steps = KolvexStartupSteps();
    TKolvexApplicationContext& globals = TK_KolvexStartup_impl::context();
    runSlot(steps.RootObjectSlot(kros_ApplicationObject).Free);
    globals.FStructureDefinition.reset();
    FreeSystemStructures();
    runSlot(steps.RootObjectSlot(kros_TranslationTypes).Free);
    DeleteTempFiles();
    runSlot(steps.RootObjectSlot(kros_HTTPClient).Free);
    runSlot(steps.RootObjectSlot(kros_MeasurementUnits).Free);
    runSlot(steps.RootObjectSlot(kros_MapHelper).Free);
    runSlot(steps.RootObjectSlot(kros_QuickViewLayouts).Free);
    runSlot(steps.RootObjectSlot(kros_Palettes).Free);
}

// ---- System files ----

void LoadSystemFiles(bool ProcessMessages)
{
    namespace impl = TK_KolvexStartup_impl;
    const TKStartupSteps& steps = KolvexStartupSteps();
    TKolvexApplicationContext& globals = impl::context();
    const QString folder = impl::systemLibraryFolder();
    auto pause = [ProcessMessages] { impl::pause(ProcessMessages); };

    // 1. Object type definitions with the prototype check of their tables.
    CreateObjectTypeDefinitions();
    ::ObjectTypeDefinitions()->LoadFromFolder(folder);
    pause();
    // 2.-5. Dictionary registration, ground-description configurations, grammar, masks.
    impl::loadSlot(ksfs_DictionaryRegistration, folder);
    impl::loadSlot(ksfs_GroundDescriptionConfigs, folder);
    pause();
    impl::loadSlot(ksfs_RussianGrammar, folder);
    impl::loadSlot(ksfs_InputMaskRegistration, folder);
    // 6. The object data editor's dimension setting.
    globals.FEditDimension = ReadSystemRegistryInteger(QStringLiteral("ChildWindows\\LOCEDIT"), QStringLiteral("EditOptions"),
                                                       QStringLiteral("EditDimension"), 0);
    pause();
    // 7. The system measurement description.
    impl::loadSlot(ksfs_MeasurementDescription, folder);
    pause();
    // 8. The measurement value extensions: a failure leaves them out.
    try {
        impl::loadSlot(ksfs_MesValueExtensions, folder);
    } catch (...) {
        impl::freeSlot(ksfs_MesValueExtensions);
    }
    pause();
    // 9. Symbol and sign registries, DXF colours, user palettes.
    impl::loadSlot(ksfs_GraphicRegistries, folder);
    pause();
    // 10. The users configuration.
    CreateKolvexUsersConfig();
    TKClass_KolvexUsersConfig::LoadConfigFile();
    pause();
    // 11.-13. System queries, foundation-analysis and grain-size configurations.
    impl::loadSlot(ksfs_SystemQueries, folder);
    pause();
    impl::loadSlot(ksfs_FoundationAnalysisConfig, folder);
    pause();
    impl::loadSlot(ksfs_GrainSizeConfig, folder);
    pause();
    // 14. The data-sequence import filters: the defaults when the file is missing or unreadable.
    {
        const TKSystemFileProcs& filters = steps.SystemFileSlot(ksfs_DataSeqImportFilters);
        bool loaded = false;
        if (filters.Load && QFileInfo(EFO_FindPathNoCase(folder + impl::kDataSeqImportFilters)).isFile()) {
            try {
                filters.Load(folder);
                loaded = true;
            } catch (...) {
            }
        }
        if (!loaded && filters.Defaults)
            filters.Defaults();
    }
    pause();
    // 15. The import and export filters.
    SetSEPImportExportFilters(impl::loadImportExportFilters(EFO_FindPathNoCase(folder + impl::kImportExportFilters)));
    // 16. The layer queries, then the report plug-ins (a failure is ignored).
    impl::loadSlot(ksfs_LayerQueries, folder);
    try {
        impl::loadSlot(ksfs_ReportPlugins, folder);
    } catch (...) {
    }
    // 17. The system paper sizes: the defaults unless PAPERSIZES.SYS exists.
    globals.FSystemPaperSizes = TK_Kolvex::CreateRoot<TKClass_SystemPaperSizes>();
    globals.FSystemPaperSizes->LoadFromSystemFolder();
}

void FreeSystemObjects()
{
    namespace impl = TK_KolvexStartup_impl;
    TKolvexApplicationContext& globals = impl::context();
    impl::freeSlot(ksfs_DictionaryRegistration);
    impl::freeSlot(ksfs_InputMaskRegistration);
    FreeObjectTypeDefinitions();
    SetSEPImportExportFilters(nullptr);
    impl::freeSlot(ksfs_DataSeqImportFilters);
    impl::freeSlot(ksfs_GroundDescriptionConfigs);
    impl::freeSlot(ksfs_FoundationAnalysisConfig);
    FreeKolvexUsersConfig();
    impl::freeSlot(ksfs_GrainSizeConfig);
    impl::freeSlot(ksfs_GraphicRegistries);
    impl::freeSlot(ksfs_SystemQueries);
    impl::freeSlot(ksfs_LayerQueries);
    impl::freeSlot(ksfs_MeasurementDescription);
    impl::freeSlot(ksfs_MesValueExtensions);
    impl::freeSlot(ksfs_ReportPlugins);
    globals.FSystemPaperSizes.reset();
}

bool UpdateImportExportFilters(const QString& SourceFolder, const QString& DestinationFolder, bool Reload)
{
    namespace impl = TK_KolvexStartup_impl;
    const QString source = EFO_FindPathNoCase(EFO_IncludeTrailingDelimiter(SourceFolder) + impl::kImportExportFilters);
    const QString destination = EFO_FindPathNoCase(EFO_IncludeTrailingDelimiter(DestinationFolder) + impl::kImportExportFilters);
    if (!EFO_CopyFileIfNewer(source, destination, 0))
        return false;
    if (Reload && SEPImportExportFilters()) {
        TKOwned<TSVO_SEPFltrs> filters =
            impl::loadImportExportFilters(EFO_FindPathNoCase(impl::systemLibraryFolder() + impl::kImportExportFilters));
        SetSEPImportExportFilters(std::move(filters));
    }
    return true;
}
