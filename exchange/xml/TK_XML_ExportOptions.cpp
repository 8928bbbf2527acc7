// STORED FORMAT: the options of the XML export. A change needs a round-trip test.
#include "exchange/xml/TK_XML_ExportOptions.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TKXMLNode.h"
#include "core/util/DateTimeText.h"
#include "core/util/FormatSettings.h"
#include "exchange/xml/TK_XML_Document.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <memory>

using namespace Qt::StringLiterals;

namespace TK_XML_ExportOptions_impl {
namespace {

constexpr quint16 kMsgExport = 5830;
constexpr quint16 kMsgAllExported = 8441;
constexpr quint16 kMsgFileNotCreated = 1709;

// The gml prefix is not declared here, so a line built with these tags is namespace-well-formed
// only inside an element that binds the prefix.
const QString kFeatureMemberOpen = u"<gml:featureMember>"_s;
const QString kFeatureMemberClose = u"</gml:featureMember>"_s;

// The "Export" folder of the program-data folder, found regardless of case; empty when the
// configuration has none or the folder does not exist.
QString DefaultExportFolder()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    // Configuration, system settings and program-data folder may each be absent. Each case ends in
    // an empty text, which ExportFolderOK later reports as not usable.
    if (!system)
        return QString();
    const QString programData = system->GetProgramDataFolder();
    if (programData.isEmpty())
        return QString();
    const QString folder = EFO_FindPathNoCase(EFO_IncludeTrailingDelimiter(programData) + u"Export"_s);
    return QFileInfo(folder).isDir() ? folder : QString();
}

// The canonical form of a folder, or its cleaned absolute path while it does not exist.
QString ComparableFolder(const QString& folder)
{
    const QFileInfo info(folder);
    // canonicalFilePath resolves symbolic links and ".." but returns an empty text for a path that
    // does not exist, hence the fallback.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// The text without a leading XML declaration and without the line breaks around it.
QString WithoutDeclaration(const QString& text)
{
    // For example, a line break, "<?xml version="1.0"?>", CR LF, "<a/>" and a final line break
    // come out as "<a/>". Leading white space is dropped even when no declaration follows.
    qsizetype start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    if (QStringView(text).mid(start).startsWith(u"<?xml")) {
        const qsizetype end = text.indexOf(u"?>"_s, start);
        // A declaration that is never closed swallows the whole text, so the result is empty.
        start = end < 0 ? text.size() : end + 2;
    }
    while (start < text.size() && (text.at(start) == u'\r' || text.at(start) == u'\n'))
        ++start;
    qsizetype end = text.size();
    // The lower bound start keeps a text of nothing but line breaks from running below its
    // beginning. Breaks inside the text stay.
    while (end > start && (text.at(end - 1) == u'\r' || text.at(end - 1) == u'\n'))
        --end;
    return text.mid(start, end - start);
}

} // namespace
} // namespace TK_XML_ExportOptions_impl

// ---------------------------------------------------------------------------------------------
// The option classes

void TKClass_XML_ExportOptionsFile::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropOverrideExisting))
        SetOverrideExisting(true);
}

// Each default applies only when InitProperty returns true. PropTarget_DB is the one property here
// that gets none.
void TKClass_XML_ExportOptionsDB::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyString>(), PropSource_IDField))
        SetSource_IDField(u"BMLID"_s);
    if (InitProperty(ClassOf<TK_PropertyString>(), PropSource_TimeStampField))
        SetSource_TimeStampField(u"AENDERUNG"_s);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropSource_UpdateBMLID))
        SetSource_UpdateBMLID(true);
    InitProperty(ClassOf<TK_PropertyString>(), PropTarget_DB);
    if (InitProperty(ClassOf<TK_PropertyString>(), PropTarget_IDField))
        SetTarget_IDField(u"BMLID"_s);
    if (InitProperty(ClassOf<TK_PropertyString>(), PropTarget_TimeStampField))
        SetTarget_TimeStampField(u"EXPORTDATE"_s);
}

void TKClass_XML_ExportTargetOptions::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Both option sets are set up whatever the export target is, so changing the target does not
    // discard the settings of the other one.
    InitKolvexClass(ClassOf<TKClass_XML_ExportOptionsFile>(), ObjXML_ExportOptionsFile);
    InitKolvexClass(ClassOf<TKClass_XML_ExportOptionsDB>(), ObjXML_ExportOptionsDB);
}

TKClass_XML_ExportOptionsFile* TKClass_XML_ExportTargetOptions::XML_ExportOptionsFile() const
{
    return GetObjectAs<TKClass_XML_ExportOptionsFile>(ObjXML_ExportOptionsFile);
}

TKClass_XML_ExportOptionsDB* TKClass_XML_ExportTargetOptions::XML_ExportOptionsDB() const
{
    return GetObjectAs<TKClass_XML_ExportOptionsDB>(ObjXML_ExportOptionsDB);
}

void TKClass_XML_ExportLogOptions::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropWriteLog))
        SetWriteLog(true);
}

// ---------------------------------------------------------------------------------------------
// The options of one export

QString TKClass_XML_ExportOptions::RegistryKey()
{
    return u"ChildWindows\\XMLExport"_s;
}

QString TKClass_XML_ExportOptions::RegistryValue()
{
    return u"ExportOptions"_s;
}

void TKClass_XML_ExportOptions::InitProperties()
{
    using namespace TK_XML_ExportOptions_impl;
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropTemplateName);
    // The default folder is looked up only when InitProperty returns true, and it may be empty.
    if (InitProperty(ClassOf<TK_PropertyString>(), PropExportFolder))
        SetExportFolder(DefaultExportFolder());
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropExportTarget))
        SetExportTarget(xmlET_File);
    // The shortcut getters below and CanWriteFile dereference these sub-objects without a null
    // check, so they must be set up here.
    InitKolvexClass(ClassOf<TKClass_XML_ExportTargetOptions>(), ObjXML_ExportTargetOptions);
    InitKolvexClass(ClassOf<TKClass_XML_ExportLogOptions>(), ObjXML_ExportLogOptions);
}

void TKClass_XML_ExportOptions::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // Empty means "not built yet": the next call of BaseFileName makes a new name with the time of
    // that call.
    FBaseFileName.clear();
}

TExportTarget TKClass_XML_ExportOptions::ExportTarget() const
{
    // Relies on xmlET_BigFile being the highest target. A larger byte reads as xmlET_File, while
    // the property itself keeps its value.
    const quint8 value = GetPVByte(PropExportTarget);
    return value <= quint8(xmlET_BigFile) ? TExportTarget(value) : xmlET_File;
}

void TKClass_XML_ExportOptions::SetExportTarget(TExportTarget Value)
{
    SetPVByte(PropExportTarget, quint8(Value));
}

TKClass_XML_ExportTargetOptions* TKClass_XML_ExportOptions::XML_ExportTargetOptions() const
{
    return GetObjectAs<TKClass_XML_ExportTargetOptions>(ObjXML_ExportTargetOptions);
}

TKClass_XML_ExportLogOptions* TKClass_XML_ExportOptions::XML_ExportLogOptions() const
{
    return GetObjectAs<TKClass_XML_ExportLogOptions>(ObjXML_ExportLogOptions);
}

TKClass_XML_ExportOptionsFile* TKClass_XML_ExportOptions::XML_ExportOptionsFile() const
{
    return XML_ExportTargetOptions()->XML_ExportOptionsFile();
}

TKClass_XML_ExportOptionsDB* TKClass_XML_ExportOptions::XML_ExportOptionsDB() const
{
    return XML_ExportTargetOptions()->XML_ExportOptionsDB();
}

// Built on the first call and then kept, so that the log and the zip file of one export share the
// same name although time passes between them. A later change of the export folder does not alter
// a name already built.
QString TKClass_XML_ExportOptions::BaseFileName() const
{
    using namespace TK_XML_ExportOptions_impl;
    if (FBaseFileName.isEmpty()) {
        // The clock is read once, so date and time belong together even around midnight. A time of
        // 14:07:09 becomes "(14.07.09)", since a colon is not allowed in Windows file names.
        const double now = CurrentDateTimeValue();
        const TFormatSettings& settings = FormatSettings();
        FBaseFileName = EFO_IncludeTrailingDelimiter(ExportFolder()) + GetResMessage(kMsgExport) + u'_' +
                        FormatDateTimeText(u"dd.mm.yyyy"_s, now, settings) + u" ("_s +
                        FormatDateTimeText(u"hh.nn.ss"_s, now, settings) + u')';
    }
    return FBaseFileName;
}

QString TKClass_XML_ExportOptions::ExportLogFileName() const
{
    // The extension is appended, not exchanged: the base name contains dots of its own from date
    // and time.
    return BaseFileName() + u".log"_s;
}

QString TKClass_XML_ExportOptions::ExportZipFileName() const
{
    return BaseFileName() + u".zip"_s;
}

bool TKClass_XML_ExportOptions::ExportFolderOK() const
{
    const QString folder = ExportFolder();
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

// The override option counts only for the target xmlET_File and only when the file exists; in all
// other cases the answer is true.
bool TKClass_XML_ExportOptions::CanWriteFile(const QString& AName) const
{
    if (ExportTarget() != xmlET_File || !QFileInfo::exists(AName))
        return true;
    return XML_ExportOptionsFile()->OverrideExisting();
}

QString TKClass_XML_ExportOptions::ExportObjectFileName(const QString& AObjectName, qint32 AResultPosition) const
{
    return XML_ExportObjectFileName(ExportFolder(), AObjectName, AResultPosition);
}

// Uses the same key parts and value name as SaveToRegistry; together the parts spell the path
// RegistryKey returns. A change must be made in all three places, or saved options are no longer
// found.
bool TKClass_XML_ExportOptions::LoadFromRegistry()
{
    return LoadKolvexClassFromStreamRegistry(u"ChildWindows\\"_s, u"XMLExport"_s, RegistryValue());
}

void TKClass_XML_ExportOptions::SaveToRegistry()
{
    SaveKolvexClassToStreamRegistry(u"ChildWindows\\"_s, u"XMLExport"_s, RegistryValue());
}

// ---------------------------------------------------------------------------------------------
// What the targets receive

QString XML_ExportObjectFileName(const QString& AExportFolder, const QString& AObjectName, qint32 AResultPosition,
                                 const QString& AExtension)
{
    using namespace TK_XML_ExportOptions_impl;
    // The name is cut to its valid length before the position is added, so that two hits of a
    // long name keep their different suffixes.
    QString name = EFO_ValidFileName(AObjectName, true);
    // Position 2 turns "Plan" into "Plan (2)"; zero and negative positions add nothing.
    if (AResultPosition > 0)
        name += u" ("_s + QString::number(AResultPosition) + u')';
    const QString fileName = EFO_IncludeTrailingDelimiter(AExportFolder) + name + AExtension;
    // The finished path must lie directly in the export folder and end in exactly the name built
    // above. A separator left in the name would move the file into another folder and is refused
    // here. Both folders go through ComparableFolder, so a linked or differently written path to
    // the same folder still matches. An empty export folder raises as well.
    if (AExportFolder.isEmpty() ||
        ComparableFolder(QFileInfo(fileName).absolutePath()) != ComparableFolder(AExportFolder) ||
        QFileInfo(fileName).fileName() != name + AExtension)
        throw EKolvexError::CreateResFmt(kMsgFileNotCreated, {fileName});
    return fileName;
}

QString XML_ExportXMLText(TK_Kolvex& ADocument)
{
    using namespace TK_XML_ExportOptions_impl;
    // The tree is built in memory under a temporary document node, which is freed also when
    // TKStoreXML raises.
    const std::unique_ptr<TKXMLNode> document = TKXMLNode::CreateDocument();
    ADocument.TKStoreXML(document.get());
    // The declaration has to go because XML permits it only at the very start of a document, and
    // this text gets embedded in a feature member element.
    return WithoutDeclaration(QString::fromUtf8(document->SaveToBytes(false)));
}

QString XML_FeatureMemberLine(TK_Kolvex& ADocument)
{
    using namespace TK_XML_ExportOptions_impl;
    return kFeatureMemberOpen + XML_ExportXMLText(ADocument) + kFeatureMemberClose + u'\n';
}

QString XML_FeatureMemberLineOfText(const QString& AXMLText)
{
    using namespace TK_XML_ExportOptions_impl;
    // Text handed in ready-made may still carry its declaration, so it is removed here;
    // XML_FeatureMemberLine gets its text already stripped.
    return kFeatureMemberOpen + WithoutDeclaration(AXMLText) + kFeatureMemberClose + u'\n';
}

// A document without errors yields an empty list, so appending the result adds nothing to the log.
// Otherwise the block starts with the output file's name without extension in square brackets,
// followed by the object's ids and the error lines from the summary report.
QStringList XML_ExportLogBlock(const TKClass_XML_Document& ADocument)
{
    if (!ADocument.HasError())
        return {};
    QStringList lines{u'[' + EFO_FileNameWithoutExt(ADocument.OutFileName) + u']'};
    lines += ADocument.CreateSummaryErrorReport();
    return lines;
}

QString XML_ExportLogSuccessLine()
{
    using namespace TK_XML_ExportOptions_impl;
    return GetResMessage(kMsgAllExported);
}
