// Builds an application folder that the program starts with:
//   kolvex_gen_application_folder <folder> [<symbol table>] [--install-source <folder>]
//                                 [--package <package folder>]...
// (the symbol table of the source tree by default)
// writes <folder>/KOLVEX.INI, naming the user's embedded project database as the connection
// "Kolvex" (and, with --install-source, the folder whose KOLVEX/OBJECTS the object-type manager
// offers at the first start) and the local help folder <folder>/HELP, and the system library <folder>/SYSLIB with the system files that
// loading needs: empty object type definitions (LTPDEF.SYS), dictionary registration
// (DICREG.SYS), input-mask registration (MSKREG.SYS), import and export filters (IMEXFLTR.SYS)
// and, from the ASCII symbol table given, the default symbol library (ZOZAVAD.SYM), and the
// standard layout list (ZOZAVAD.KLL) holding the layouts of the packages given (their
// LAYOUTS/*.KLO in name order), and the default export definition of the AGS export
// (<folder>/CONFIG/AGSExport.AED). The files are written by the program's own classes; files that
// exist already are left as they are.
//
// Each package (an object-type package folder, kolvex_gen_objecttype_package) is then installed
// into the system library as the object-type manager installs it, when the system library lacks
// one of its types or the package's content changed since the last install: a content stamp
// beside LTPDEF.SYS (<type>.STAMP) remembers what was installed. Otherwise nothing is touched.
#include "config/KolvexStartupSteps.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_ObjectTypeInstall.h"
#include "core/legacy/KL3_ImportFilters.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexStream.h"
#include "core/model/TK_Stream.h"
#include "core/util/TextFiles.h"
#include "dictionaries/DictionaryClasses.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicQVConfig.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_SignLib.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TK_SymbolLib.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/data/TK_SystemMeasurementDescription.h"
#include "projects/ProjectsStart.h"
#include "projects/TK_InputMaskRegistration.h"
#include "tools/ObjectTypePackageCompiler.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

#include <cstdio>

namespace gen_application_folder_impl {
namespace {

// The standard layout list of the system library.
const QString kStandardLayoutList = QStringLiteral("ZOZAVAD.KLL");
// The default export definition of the AGS export, in the configuration folder.
const QString kAGSExportDefinition = QStringLiteral("CONFIG/AGSExport.AED");

int fail(const QString& message)
{
    std::fprintf(stderr, "gen_application_folder: %s\n", qUtf8Printable(message));
    return 1;
}

void writeText(const QString& fileName, const QString& text)
{
    QSaveFile file(fileName);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EKolvexError::CreateStr(QStringLiteral("%1 cannot be written").arg(fileName));
}

// The main ini file of the development folder: the system library beside it, the folder the
// object-type manager installs from at the first start, and the embedded project database of
// the user as the one configured connection.
QString iniText(const QString& installSource)
{
    return QStringLiteral(
        "; The application folder of a development build (written by the build).\r\n"
        "[System]\r\n"
        "SysObjChange=1\r\n") +
        (installSource.isEmpty() ? QString() : QStringLiteral("InstallSource=") + installSource + QStringLiteral("\r\n")) +
        QStringLiteral(
        "\r\n"
        "[SystemDataBases]\r\n"
        "DB1=Kolvex\r\n"
        "\r\n"
        "; The user's embedded project database, $XDG_DATA_HOME/Kolvex-System/Kolvex/Kolvex.sqlite.\r\n"
        "[Kolvex]\r\n"
        "ADOConnection=Provider=OLESQLite.SQLiteSource.1;Data Source=$%KOLVEXUSERDATA$Kolvex.sqlite\r\n"
        "\r\n"
        "; The local help folder with the chapters the build copies into HELP/ENGLISH.\r\n"
        "[Help]\r\n"
        "LocalRTF=$%KOLVEXROOT$HELP\r\n");
}

// The filter file keeps the previous version's layout, which the program only reads: the
// stream type of the filter list (2006) with its identified header, then no filters.
void writeImportExportFilters(const QString& fileName)
{
    TKolvexFileStream file(fileName, TKolvexFileStream::fmCreate);
    {
        TSWriter writer(file.Device());
        const TSTMIdf& idf = STMIdf_PreviousLayerDataImportFilters;
        writer.WriteWord16(2006);
        writer.WriteWord16(quint16(idf.STM_ID.size()));
        writer.Write(idf.STM_ID.constData(), idf.STM_ID.size());
        writer.WriteByte(idf.STM_SVHi);
        writer.WriteByte(idf.STM_SVLo);
        writer.WriteInt32(0);
        writer.Flush();
    }
    file.Commit();
    // The program reads it back as it will at start.
    (void)LoadSEPFilterFile(fileName);
}

// The default symbol library compiled from the ASCII symbol table, then loaded as at start.
void writeSymbolLibrary(const QString& tableFile, const QString& syslib)
{
    QString text = LoadTextFile(tableFile);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    qint32 line = 0;
    TKOwned<TKClass_SymbolLib> library = TK_Kolvex::CreateRoot<TKClass_SymbolLib>();
    try {
        library->CreateFromASCII(text.split(u'\n'), kDefaultSymbolLibrary, line);
    } catch (const std::exception& e) {
        throw EKolvexError::CreateStr(
            QStringLiteral("%1, line %2: %3").arg(tableFile).arg(line).arg(GetErrorTextOneLine(e)));
    }
    library->SetDescriptor(kDefaultSymbolLibrary);
    library->SaveKolvexClassToFile(syslib + kDefaultSymbolLibrary + QStringLiteral(".SYM"));
    CreateSymbolRegistry(syslib);
    FreeSymbolRegistry();
}

// The default sign library compiled from the ASCII sign table, then loaded as at start.
void writeSignLibrary(const QString& tableFile, const QString& syslib)
{
    QString text = LoadTextFile(tableFile);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    qint32 line = 0;
    TKOwned<TKClass_SignLib> library = TK_Kolvex::CreateRoot<TKClass_SignLib>();
    try {
        library->CreateFromASCII(text.split(u'\n', Qt::SkipEmptyParts), kDefaultSignLibrary, 0, line);
    } catch (const std::exception& e) {
        throw EKolvexError::CreateStr(
            QStringLiteral("%1, line %2: %3").arg(tableFile).arg(line).arg(GetErrorTextOneLine(e)));
    }
    library->SetLibName(kDefaultSignLibrary);
    library->SaveKolvexClassToFile(syslib + kDefaultSignLibrary + QStringLiteral(".SGN"));
    TSGN_SgnReg registry(syslib);
    registry.LoadSignLib(kDefaultSignLibrary, false);
}

// The standard layout list: the layouts of the packages, each package's LAYOUTS/*.KLO in name
// order, written through a temporary file beside the list.
void writeLayoutList(const QString& fileName, const QStringList& packages)
{
    TKOwned<TKClass_LayoutList> list = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
    for (const QString& package : packages) {
        const QDir layouts(package + QStringLiteral("LAYOUTS"));
        for (const QString& name : layouts.entryList({QStringLiteral("*.KLO")}, QDir::Files, QDir::Name)) {
            TKOwned<TKClass_Graphic> layout = TK_Kolvex::CreateRoot<TKClass_Graphic>();
            layout->LoadKolvexClassFromFile(layouts.filePath(name), true);
            list->AddLayout(std::move(layout));
        }
    }
    list->SaveToFileExt(fileName);
}

// The default AGS export definition: its report "AGSExport" lists one layout whose quick-view
// comment asks for the layer groups of the exported objects.
void writeAGSExportDefinition(const QString& fileName)
{
    if (!QDir().mkpath(QFileInfo(fileName).path()))
        throw EKolvexError::CreateStr(QStringLiteral("%1 cannot be created").arg(QFileInfo(fileName).path()));
    TKOwned<TKClass_LayoutList> list = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
    TKOwned<TKClass_Graphic> layout = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    layout->SetDescription(QStringLiteral("AGS layers"));
    layout->GetQVConfig()->SetComments(QStringLiteral("AGSEXPORT=GEOL"));
    const quint16 id = list->AddLayout(std::move(layout));
    list->Reports()->AddReport(QStringLiteral("AGSExport"))->LayoutIDs()->AddID(id);
    list->SaveToFileExt(fileName);
}

// The content stamp of a package folder: SHA-256 over the relative name, the size and the bytes
// of every file below it, in name order.
QByteArray packageStamp(const QString& package)
{
    QStringList files;
    QDirIterator it(package, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(package).relativeFilePath(it.next()));
    files.sort();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& name : files) {
        QFile file(QDir(package).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            throw EKolvexError::CreateStr(QStringLiteral("%1 cannot be read").arg(file.fileName()));
        const QByteArray bytes = file.readAll();
        hash.addData(QByteArray(name.toUtf8() + '\n' + QByteArray::number(bytes.size()) + '\n'));
        hash.addData(bytes);
    }
    return hash.result().toHex();
}

QString stampFile(const QString& syslib, const QString& descriptor)
{
    return syslib + descriptor + QStringLiteral(".STAMP");
}

QByteArray readStamp(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

// The object types a package defines.
QStringList packageTypes(const QString& package)
{
    TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    definitions->LoadFromFolder(package);
    QStringList types;
    for (qsizetype i = 0; i < definitions->ObjectTypeCount(); ++i)
        types.append(definitions->ObjectTypeEntry(i).Descriptor);
    if (types.isEmpty())
        throw EKolvexError::CreateStr(QStringLiteral("%1 defines no object type").arg(package));
    return types;
}

// Whether the system library defines every type of the package and holds the stamp of this
// content for each.
bool packageInstalled(const QString& syslib, const QStringList& types, const QByteArray& stamp)
{
    TKOwned<TKClass_ObjectTypeDefinitions> installed = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    installed->LoadFromFolder(syslib);
    for (const QString& type : types) {
        if (!installed->HasObjectType(type) || readStamp(stampFile(syslib, type)) != stamp)
            return false;
    }
    return true;
}

// Installs the package's types into the started system files of the folder, with their layouts
// and the package's measurement description, as the object-type manager does; then the stamps.
void installPackage(const QString& syslib, const QString& package, const QStringList& types, const QByteArray& stamp)
{
    IKolvexConfigDictionaries* dictionaries = KolvexConfigDictionaries();
    IKolvexPackageMeasurementDescriptions* measurements = KolvexPackageMeasurementDescriptions();
    for (const QString& type : types) {
        InstallObjectTypePackage(package, syslib, type, true,
                                 measurements ? measurements->GlobalMeasurementDescription() : nullptr,
                                 KolvexInputMaskRegistration(),
                                 dictionaries ? dictionaries->DictionaryRegistrationObject() : nullptr,
                                 ObjectTypeDefinitions(), false);
        writeText(stampFile(syslib, type), QString::fromLatin1(stamp) + QStringLiteral("\n"));
    }
}

} // namespace
} // namespace gen_application_folder_impl

int main(int argc, char** argv)
{
    using namespace gen_application_folder_impl;
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString installSource;
    QStringList packages;
    QStringList positional;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if ((arg == QStringLiteral("--install-source") || arg == QStringLiteral("--package")) && i + 1 < args.size()) {
            const QString value = QDir(args.at(++i)).absolutePath();
            if (arg == QStringLiteral("--package"))
                packages.append(value + u'/');
            else
                installSource = value + u'/';
        } else if (arg.startsWith(QStringLiteral("--"))) {
            positional.clear();
            break;
        } else {
            positional.append(arg);
        }
    }
    if (positional.size() != 1 && positional.size() != 2)
        return fail(QStringLiteral("usage: kolvex_gen_application_folder <folder> [<symbol table>] "
                                   "[--install-source <folder>] [--package <package folder>]..."));
    const QString folder = QDir(positional.at(0)).absolutePath() + u'/';
    const QString syslib = folder + QStringLiteral("SYSLIB/");
    try {
        if (!QDir().mkpath(syslib))
            return fail(QStringLiteral("%1 cannot be created").arg(syslib));
        const QString ini = folder + QStringLiteral("KOLVEX.INI");
        if (!QFileInfo::exists(ini))
            writeText(ini, iniText(installSource));

        TKStartupStepsScope scope;
        TKStartupSteps& steps = scope.Steps();
        // English texts, for the messages of a failure as for the long names of system fields.
        steps.Register(kstp_Resources, QStringLiteral("string resources"), [] {
            LoadStringResources();
            SetUserLanguageIndex(1);
        }, &FreeStringResources, kstr_First);
        RegisterConfigStartupSteps(steps, folder);
        RegisterDictionaryStartupSteps(steps);
        RegisterProjectsStartupSteps(steps);
        RegisterGraphicsPrimitivesStartupSteps(steps);
        steps.Register(kstp_Classes, QStringLiteral("measurement classes"), &RegisterMeasurementsModelClasses);
        // The classes of the layouts the layout list holds.
        steps.Register(kstp_Classes, QStringLiteral("layout classes"), &RegisterObjectTypeLayoutClasses, {}, kstr_Last);
        RegisterMeasurementsDataStartupSteps(steps);
        steps.Start(kstp_RootObjects);

        if (!QFileInfo::exists(syslib + QStringLiteral("LTPDEF.SYS")))
            TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>()->SaveUpdates(syslib);
        if (!QFileInfo::exists(syslib + TKClass_DictionaryRegistration::FileName()))
            TK_Kolvex::CreateRoot<TKClass_DictionaryRegistration>()->SaveKolvexClassToFile(
                syslib + TKClass_DictionaryRegistration::FileName());
        if (!QFileInfo::exists(syslib + TKClass_InputMaskRegistration::FileName()))
            TK_Kolvex::CreateRoot<TKClass_InputMaskRegistration>()->SaveInputMaskRegistration(syslib);
        if (!QFileInfo::exists(syslib + QStringLiteral("IMEXFLTR.SYS")))
            writeImportExportFilters(syslib + QStringLiteral("IMEXFLTR.SYS"));
        if (!QFileInfo::exists(syslib + kDefaultSymbolLibrary + QStringLiteral(".SYM")))
            writeSymbolLibrary(positional.size() == 2 ? positional.at(1) : QString::fromUtf8(KOLVEX_DEFAULT_SYMBOL_TABLE),
                               syslib);
        if (!QFileInfo::exists(syslib + kDefaultSignLibrary + QStringLiteral(".SGN")))
            writeSignLibrary(QString::fromUtf8(KOLVEX_DEFAULT_SIGN_TABLE), syslib);

        for (const QString& package : packages) {
            const QStringList types = packageTypes(package);
            const QByteArray stamp = packageStamp(package);
            if (packageInstalled(syslib, types, stamp))
                continue;
            // The system files as the first activation of the main window loads them.
            steps.Start(kstp_SystemFiles);
            installPackage(syslib, package, types, stamp);
        }
        if (!QFileInfo::exists(syslib + kStandardLayoutList))
            writeLayoutList(syslib + kStandardLayoutList, packages);
        if (!QFileInfo::exists(folder + kAGSExportDefinition))
            writeAGSExportDefinition(folder + kAGSExportDefinition);
        steps.Stop();
    } catch (const std::exception& e) {
        return fail(GetErrorTextOneLine(e));
    }
    return 0;
}
