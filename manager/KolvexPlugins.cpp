/*
 * Reads external plug-ins from the ini file, registers each as a command and runs it as a program
 * or as a call to a session bus service. Reading builds a method reference that owns the plug-in's
 * settings; all references share one identifier and one form class, so the running form finds its
 * plug-in through its method index. The form first takes its node in LoadObjToMethod, then
 * ExecuteModalOK collects the node's parameters and starts the run. Program starts can be
 * redirected through an installed starter, and report plug-ins use the same bus call through a
 * small adapter.
 */
#include "manager/KolvexPlugins.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/TExtIniFile.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_Property.h"
#include "db/project/PJ_Services.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/KolvexShellIcons.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/files/KolvexFileUtils.h"
#include "ui/forms/files/KolvexProcessUtils.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <QtWidgets/QTreeWidget>

#include <memory>

namespace KolvexPlugins_impl {
namespace {

// Section that lists the plug-ins; the value of each of its lines names a further section with the
// settings of one plug-in.
const QString kPluginsSection = QStringLiteral("Plugins");
// Upper bound in characters for the value of a node condition; the rest is cut off before the
// value is split.
constexpr qsizetype kMaxNodeText = 1024;
// Two minutes. The calling thread is blocked for as long as a service takes to answer, so this is
// also the longest time the window can stand still.
constexpr int kServiceTimeoutMs = 120 * 1000;

// A bus name as the bus accepts it: a unique name (":1.42") or a well-known name of at least two
// dot-separated elements of letters, digits, "_" and "-" whose elements do not begin with a
// digit; at most 255 characters.
bool isBusName(const QString& name)
{
    if (name.isEmpty() || name.size() > 255)
        return false;
    // The colon is removed before splitting, so ":1.42" is tested as "1" and "42". Only this form
    // may have elements that begin with a digit.
    const bool unique = name.startsWith(u':');
    const QStringList elements = (unique ? name.mid(1) : name).split(u'.');
    if (elements.size() < 2)
        return false;
    for (const QString& element : elements) {
        // The empty test must come first, because at(0) needs a character. It also rejects
        // doubled, leading and trailing dots: "a..b" splits into "a", "" and "b".
        if (element.isEmpty() || (!unique && element.at(0).isDigit()))
            return false;
        for (const QChar c : element) {
            // isLetterOrNumber accepts letters of any script, so the limit of 127 is what confines
            // names to ASCII.
            if (c.unicode() > 127 || !(c.isLetterOrNumber() || c == u'_' || c == u'-'))
                return false;
        }
    }
    return true;
}

// Only the word True counts, in any case. A missing key arrives as an empty string and is false,
// and so are "1" and "yes".
bool isTrue(const QString& value)
{
    return value.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
}

QString configuredPath(const QString& value, const QString& applicationFolder)
{
    // An empty value has to stay empty, because readPlugin takes an empty path to mean that
    // nothing was configured.
    if (value.isEmpty())
        return value;
    return EFO_LocalPath(KolvexRootMacroToPath(value, applicationFolder));
}

// The picture sized to the list, white made transparent; its number, or the standard picture
// when there is none or no list to take it.
qint32 addPicture(const QImage& picture, TKolvexImageList* images)
{
    if (picture.isNull() || !images)
        return KolvexPluginStandardImage;
    // The 32-bit format is needed because the loop below reads each scan line as QRgb values and
    // writes transparency into them.
    QImage cell = picture.scaled(images->Width(), images->Height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < cell.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(cell.scanLine(y));
        for (int x = 0; x < cell.width(); ++x) {
            // The mask ignores alpha, so white of any opacity becomes fully transparent. A nearly
            // white pixel such as 0xFFFEFFFF is kept, which includes edge colours blended by the
            // smooth scaling.
            if ((line[x] & 0x00FFFFFFu) == 0x00FFFFFFu)
                line[x] = 0;
        }
    }
    // The masked twin of the list keeps the same numbers.
    TKolvexImageList* masked = GlobalImageList(kil_MethodImagesMasked);
    // Both lists must have equal counts before either grows, otherwise the new picture would get
    // different numbers in them. The comparison with images avoids adding the picture twice when
    // both are the same list.
    if (masked && masked != images && masked->Count() == images->Count())
        masked->AddImage(cell);
    images->AddImage(cell);
    return images->Count() - 1;
}

// One node condition of a "DBNode" line; none when it is empty or its kind is no number.
std::unique_ptr<TK3_PluginNodeDesc> nodeCondition(const QString& line)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return nullptr;
    // For "DBNode1=12,abc,def" the text is "12,abc,def", which gives NodeID 12 and the parameters
    // "abc" and "def". Only the first equals sign separates, so later ones belong to the value.
    const QString text = line.mid(eq + 1).left(kMaxNodeText);
    if (text.isEmpty())
        return nullptr;
    QStringList values = text.split(u',');
    bool isNumber = false;
    // Taking the first element is valid because splitting a non-empty text yields at least one.
    // What remains in the list becomes the parameters, untrimmed.
    const qint32 nodeId = values.takeFirst().trimmed().toInt(&isNumber);
    if (!isNumber)
        return nullptr;
    auto condition = std::make_unique<TK3_PluginNodeDesc>();
    condition->NodeID = nodeId;
    condition->NodeParams = values;
    return condition;
}

// The plug-in of the section; none when it has neither program nor service, or its program
// does not exist.
std::unique_ptr<TK3_PluginReferenz> readPlugin(TExtIniFile& ini, const QString& section, const TStringList& lines,
                                               const QString& applicationFolder, TKolvexImageList* images)
{
    auto plugin = std::make_unique<TK3_PluginReferenz>();
    plugin->SectionName = section;
    plugin->VisibleName = ini.ReadString(section, QStringLiteral("Name"), QString());
    plugin->EXEFileName = configuredPath(ini.ReadString(section, QStringLiteral("Execute"), QString()), applicationFolder);
    plugin->COMServerName = ini.ReadString(section, QStringLiteral("Server"), QString());
    plugin->ModuleName = ini.ReadString(section, QStringLiteral("Module"), QString());
    const QString callType = ini.ReadString(section, QStringLiteral("CallType"), QString());
    plugin->CallAPI = callType.compare(QStringLiteral("API"), Qt::CaseInsensitive) == 0;
    plugin->CallMesEdit = callType.compare(QStringLiteral("MesEdit"), Qt::CaseInsensitive) == 0;
    // Both rejections come before the pictures are loaded, so a section that is dropped leaves no
    // unused image in the lists. A service name is only checked when it is called.
    if (plugin->EXEFileName.isEmpty() && plugin->COMServerName.isEmpty())
        return nullptr;
    if (!plugin->EXEFileName.isEmpty() && !QFileInfo(plugin->EXEFileName).isFile())
        return nullptr;

    // A popup plug-in keeps the default ImIndex. For the others the configured icon is tried first
    // and then the icon of the program; if both fail, addPicture supplies the standard number.
    if (!isTrue(ini.ReadString(section, QStringLiteral("Popup"), QString()))) {
        QImage picture;
        const QString icon = configuredPath(ini.ReadString(section, QStringLiteral("Icon"), QString()), applicationFolder);
        if (!icon.isEmpty())
            picture = IconFileBitmap(icon);
        if (picture.isNull() && !plugin->EXEFileName.isEmpty())
            picture = ExeIconBitmap(plugin->EXEFileName);
        plugin->ImIndex = addPicture(picture, images);
    }
    plugin->Waiting = isTrue(ini.ReadString(section, QStringLiteral("Wait"), QString()));
    plugin->KOMHide = isTrue(ini.ReadString(section, QStringLiteral("Hide"), QString()));
    plugin->ExecuteAfterExpanding = isTrue(ini.ReadString(section, QStringLiteral("ExecuteAfterExpanding"), QString()));

    for (qsizetype i = 0; i < lines.Count(); ++i) {
        const QString& line = lines[i];
        // Only the prefix counts, so whatever follows it up to the equals sign is free and the
        // conditions keep the order of the lines.
        if (!line.startsWith(QStringLiteral("DBNode"), Qt::CaseInsensitive))
            continue;
        if (std::unique_ptr<TK3_PluginNodeDesc> condition = nodeCondition(line))
            plugin->DBNodes.push_back(std::move(condition));
    }
    return plugin;
}

// Created on first use, so a starter can be installed at any time without regard to the
// initialisation order of other files.
TKolvexPluginStarter& installedStarter()
{
    static TKolvexPluginStarter starter;
    return starter;
}

// The screen position of the node's tree item; -1/-1 without one.
QPoint nodeScreenPos(const TK_Kolvex& node)
{
    TKolvexTreeNode* item = node.TreeNodeUI() ? TKolvexTreeNode::FromHandle(node.TreeNodeUI()) : nullptr;
    QTreeWidget* tree = item ? item->treeWidget() : nullptr;
    if (!tree)
        return QPoint(-1, -1);
    // visualItemRect is relative to the viewport and not to the tree widget, so the mapping has to
    // start from the viewport.
    return tree->viewport()->mapToGlobal(tree->visualItemRect(item).topLeft());
}

} // namespace
} // namespace KolvexPlugins_impl

// ---------------------------------------------------------------------------------------------
// The configuration

void PLUGINS_ReadFromConfig(TKolvexMethodHandler& Handler, const QString& IniFileName, const QString& ApplicationFolder,
                            TKolvexImageList* Images)
{
    using namespace KolvexPlugins_impl;
    if (IniFileName.isEmpty() || !QFileInfo(IniFileName).isFile())
        return;
    TExtIniFile ini(IniFileName);
    TStringList entries;
    ini.ReadSectionValues(kPluginsSection, entries);
    for (qsizetype i = 0; i < entries.Count(); ++i) {
        const QString& entry = entries[i];
        const qsizetype eq = entry.indexOf(u'=');
        // "1=Report" and a bare "Report" both name the section Report.
        const QString section = (eq < 0 ? entry : entry.mid(eq + 1)).trimmed();
        if (section.isEmpty())
            continue;
        TStringList lines;
        ini.ReadSectionValues(section, lines);
        // A listed section that is absent or empty is passed over, and the remaining plug-ins are
        // still read.
        if (lines.IsEmpty())
            continue;
        std::unique_ptr<TK3_PluginReferenz> plugin = readPlugin(ini, section, lines, ApplicationFolder, Images);
        if (!plugin)
            continue;
        auto reference = std::make_unique<TK3_MethodReferenz>();
        reference->MethodIdent = CWT_ExecutePIFunc;
        reference->MethodShowType = CWS_Function;
        reference->MethodTree = MTT_Both;
        reference->MethodVUID = -1;
        reference->MethodPlugin = std::move(plugin);
        // The reference takes over the plug-in and the handler's list takes over the reference.
        // The position in this list tells plug-ins apart later, since they all carry
        // CWT_ExecutePIFunc.
        Handler.Methods().MethodReferenzes.Add(std::move(reference));
        TKolvexMethodVCLForm* form = Handler.MethodVCLForms().Bind(CWT_ExecutePIFunc, MethodClassOf<TFunc_ExecutePlugin>());
        form->Registration = {MethodClassOf<TFunc_ExecutePlugin>(), CWS_Function, MPS_None};
    }
}

void PLUGINS_ReadFromConfig(TKolvexMethodHandler& Handler)
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    if (!config)
        return;
    const TKClass_KolvexConfigSystem* system = config->ConfigSystem();
    PLUGINS_ReadFromConfig(Handler, config->KolvexIniFileName(), system ? system->ApplicationFolder() : QString(),
                           GlobalImageList(kil_MethodImages));
}

// ---------------------------------------------------------------------------------------------
// Starting programs and calling services

TKolvexPluginStarter SetKolvexPluginStarter(TKolvexPluginStarter Starter)
{
    // The previous starter is returned so that the caller can put it back, for example after a
    // temporary replacement.
    TKolvexPluginStarter previous = std::move(KolvexPlugins_impl::installedStarter());
    KolvexPlugins_impl::installedStarter() = std::move(Starter);
    return previous;
}

void KolvexStartPluginProgram(const TKolvexPluginStart& Start)
{
    QProcessEnvironment environment;
    // The password travels in an environment variable and not among the arguments; without a
    // password the variable is not set.
    if (!Start.Password.isEmpty())
        environment.insert(KolvexPluginPasswordVariable, Start.Password);
    RunCommandLine(Start.Program, Start.Arguments, 1, Start.Wait, environment);
}

QString KolvexCallPluginService(const QString& ServiceName, const QString& ParamsText, const QString& Method)
{
    // Checked before a message is built, so a wrong entry in the ini file is reported with the
    // name that was configured.
    if (!KolvexPlugins_impl::isBusName(ServiceName))
        throw EKolvexError::CreateStr(QStringLiteral("'%1' is not a valid service name.").arg(ServiceName));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        throw EKolvexError::CreateStr(bus.lastError().message());
    QDBusMessage call = QDBusMessage::createMethodCall(ServiceName, KolvexPluginPath, KolvexPluginInterface, Method);
    call << ParamsText;
    const QDBusMessage reply = bus.call(call, QDBus::Block, KolvexPlugins_impl::kServiceTimeoutMs);
    // An error reply may come without text; its error name is then used so that the exception is
    // not blank.
    if (reply.type() == QDBusMessage::ErrorMessage)
        throw EKolvexError::CreateStr(reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage());
    const QList<QVariant> answer = reply.arguments();
    // Only the first value of the answer is used. A service that returns nothing gives an empty
    // string, not an error.
    return answer.isEmpty() ? QString() : answer.first().toString();
}

namespace KolvexPlugins_impl {
namespace {

// The report plug-ins' calls over the session bus.
class TReportPluginCaller : public IKolvexReportPlugin {
public:
    QString CallReportPlugin(const QString& PluginServer, const QString& Request) override
    {
        return KolvexCallPluginService(PluginServer, Request, KolvexReportPluginMethod);
    }
};

TReportPluginCaller& reportPluginCaller()
{
    static TReportPluginCaller caller;
    return caller;
}

IKolvexReportPlugin*& previousReportPlugin()
{
    static IKolvexReportPlugin* previous = nullptr;
    return previous;
}

} // namespace
} // namespace KolvexPlugins_impl

void InstallKolvexReportPluginCaller()
{
    IKolvexReportPlugin* previous = InstallKolvexReportPlugin(&KolvexPlugins_impl::reportPluginCaller());
    // On a repeated installation the previous caller is this object itself. Storing it would lose
    // the real predecessor, and removal would install this caller again.
    if (previous != &KolvexPlugins_impl::reportPluginCaller())
        KolvexPlugins_impl::previousReportPlugin() = previous;
}

void RemoveKolvexReportPluginCaller()
{
    // If someone else has installed a caller in the meantime, it stays in place; the remembered
    // predecessor is forgotten in either case.
    if (KolvexReportPlugin() == &KolvexPlugins_impl::reportPluginCaller())
        InstallKolvexReportPlugin(KolvexPlugins_impl::previousReportPlugin());
    KolvexPlugins_impl::previousReportPlugin() = nullptr;
}

// ---------------------------------------------------------------------------------------------
// The function method

TFunc_ExecutePlugin::TFunc_ExecutePlugin(QWidget* owner)
    : TKolvexMethodForm(owner)
{
}

// Looked up anew on each call and owned by the method reference, so the pointer must not be
// deleted or kept. It is null when no methods are running or the reference has no plug-in.
TK3_PluginReferenz* TFunc_ExecutePlugin::Plugin() const
{
    TKolvexMethods* methods = KOMRunningMethods();
    TK3_MethodReferenz* reference = methods ? methods->MethodReferenzes.Item(GlobalMethodIndex) : nullptr;
    return reference ? reference->MethodPlugin.get() : nullptr;
}

void TFunc_ExecutePlugin::AssignStartParams(TKBaseObject* Params)
{
    // Parameters of another type, or none, leave InParams as it was.
    if (const auto* text = dynamic_cast<const TK_PropertyString*>(Params))
        InParams = text->Value;
}

bool TFunc_ExecutePlugin::LoadObjToMethod()
{
    TK_Kolvex* node = KOMClass();
    // The node being expanded takes precedence over the current one. It is cleared at once so that
    // the next start does not use it again.
    if (TK3_PluginReferenz* plugin = Plugin(); plugin && plugin->ExpandingNode) {
        node = plugin->ExpandingNode;
        plugin->ExpandingNode = nullptr;
        ExpandingPos = KolvexPlugins_impl::nodeScreenPos(*node);
    }
    FNode = dynamic_cast<TKOM_Elementar*>(node);
    return FNode != nullptr;
}

void TFunc_ExecutePlugin::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = false;
    TK3_PluginReferenz* plugin = Plugin();
    // FNode is also null after a program has been started, so a second call on the same form ends
    // here.
    if (GlobalMethodIndex == -1 || !plugin || !FNode)
        return;
    // Has to happen before x() and y() are read, because these are the coordinates the plug-in
    // receives.
    if (ExpandingPos != QPoint(-1, -1))
        move(ExpandingPos);
    const qint32 left = x();
    const qint32 top = y();

    if (plugin->EXEFileName.isEmpty()) {
        QString text;
        if (plugin->CallAPI) {
            text = FNode->GetAPIPluginServerParams(left, top, plugin->VisibleName, plugin->ModuleName);
        } else {
            text = FNode->GetPluginServerParams(left, top, plugin->VisibleName, plugin->ModuleName);
            // Start parameters are added only for this kind of service call; API services and
            // programs do not receive them.
            if (!InParams.isEmpty()) {
                TExtMemIniFile params;
                params.SetStringsFromString(InParams);
                text += params.GetSectionString(QStringLiteral("PluginParams"));
            }
        }
        // The answer is discarded. If the call throws, TreeFocus remains false.
        KolvexCallPluginService(plugin->COMServerName, text);
    } else {
        // The files the node writes for this run are this run's to delete.
        const QStringList filesBefore = TempFiles();
        // One argument per value, never split again: values from a database cannot add
        // arguments. Without a module its place is a single blank.
        QStringList arguments{plugin->ModuleName.isEmpty() ? QStringLiteral(" ") : plugin->ModuleName};
        arguments += FNode->GetPluginExecuteArguments(left, top).List();
        QStringList runFiles;
        for (const QString& file : TempFiles()) {
            // Files that existed before the node built its arguments belong to others and must
            // survive the cleanup.
            if (!filesBefore.contains(file))
                runFiles.append(file);
        }
        // Copied beforehand, because the plug-in's settings, like the node, may be gone once a
        // waiting run has let events through.
        const bool waiting = plugin->Waiting;
        TKolvexPluginStart start{plugin->EXEFileName, arguments, FNode->GetPluginPassword(), waiting};
        const TKolvexPluginStarter& starter = KolvexPlugins_impl::installedStarter();
        // The node is not used after the start: a waiting run lets events through.
        FNode = nullptr;
        if (starter)
            starter(start);
        else
            KolvexStartPluginProgram(start);
        start.Password.fill(u' ');
        // Without waiting, the program may still be reading its files at this point, so they are
        // left alone.
        if (waiting) {
            for (const QString& file : std::as_const(runFiles))
                QFile::remove(file);
        }
        TreeFocus = waiting;
        return;
    }
    TreeFocus = plugin->Waiting;
}
