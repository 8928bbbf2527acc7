/*
 * Reads the report plug-ins from an ini file into a typed collection and holds one such collection
 * for the whole program. CreateReportPlugins builds the list and fills it through ReadFromConfig;
 * from then until FreeReportPlugins, ReportPluginList hands out the same object. Pointers taken
 * from it must not be used after the list has been freed or created again.
 */
#include "reports/output/TK_ReportPlugins.h"

#include "core/collections/TExtIniFile.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "db/connection/KDO_SystemConfig.h"
#include "reports/output/TK_ReportPlugin.h"

#include <QtCore/QFileInfo>

namespace TK_ReportPlugins_impl {
namespace {

constexpr quint16 kMsgNotChosen = 3343;

TKOwned<TKClass_ReportPlugins>& List()
{
    // A function-local static is constructed on first use, so the holder is ready whichever of the
    // functions below runs first.
    static TKOwned<TKClass_ReportPlugins> list;
    return list;
}

} // namespace
} // namespace TK_ReportPlugins_impl

void TKClass_ReportPlugins::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_ReportPlugin>());
}

void TKClass_ReportPlugins::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = ClassOf<TKClass_ReportPlugin>();
}

TKClass_ReportPlugin* TKClass_ReportPlugins::Plugin(qsizetype Index) const
{
    return ObjectAs<TKClass_ReportPlugin>(CollectionItemClass(Index));
}

TKClass_ReportPlugin* TKClass_ReportPlugins::AddPlugin()
{
    return ObjectAs<TKClass_ReportPlugin>(AddClassToCollection(ClassOf<TKClass_ReportPlugin>()));
}

TKClass_ReportPlugin* TKClass_ReportPlugins::FindPlugin(const QString& Name) const
{
    // A linear search: when two sections give the same name, the one listed first in the file
    // wins.
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_ReportPlugin* plugin = Plugin(i);
        if (plugin && plugin->PluginName().compare(Name, Qt::CaseInsensitive) == 0)
            return plugin;
    }
    return nullptr;
}

void TKClass_ReportPlugins::ReadFromConfig(const QString& IniFileName)
{
    // Existing plug-ins go first, so a second read replaces the list instead of appending to it.
    FreeAll();
    TExtIniFile ini(IniFileName);
    TStringList entries;
    ini.ReadSection(QStringLiteral("ReportPlugins"), entries);
    for (qsizetype i = 0; i < entries.Count(); ++i) {
        // The value, not the key, names the section: an entry "1=Grid" leads to the section
        // "Grid".
        const QString section = ini.ReadString(QStringLiteral("ReportPlugins"), entries[i], QString()).trimmed();
        if (section.isEmpty() || !ini.SectionExists(section))
            continue;
        const QString name = ini.ReadString(section, QStringLiteral("Name"), QString());
        const QString server = ini.ReadString(section, QStringLiteral("Server"), QString());
        // Checked before AddPlugin, so an incomplete section leaves no half-filled item behind.
        if (name.isEmpty() || server.isEmpty())
            continue;
        TKClass_ReportPlugin* plugin = AddPlugin();
        plugin->SetPluginName(name);
        plugin->SetPluginServer(server);
        plugin->SetPluginModul(ini.ReadString(section, QStringLiteral("Module"), QString()));
        plugin->SetExecuteWithoutData(
            ini.ReadString(section, QStringLiteral("ExecuteWithoutData"), QString()).compare(u"True", Qt::CaseInsensitive)
            == 0);
    }
}

void TKClass_ReportPlugins::GetItems(TStringList& List) const
{
    // This entry shifts the names by one: in a list that was empty, plug-in 0 stands at position
    // 1.
    List.Add(GetResMessage(TK_ReportPlugins_impl::kMsgNotChosen));
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TKClass_ReportPlugin* plugin = Plugin(i))
            List.Add(plugin->PluginName());
    }
}

TKClass_ReportPlugins* ReportPluginList()
{
    return TK_ReportPlugins_impl::List().get();
}

void CreateReportPlugins(const QString&)
{
    auto& list = TK_ReportPlugins_impl::List();
    // The empty list is in place before the file is looked for, so ReportPluginList gives an
    // object even when there is no ini file.
    list = TK_Kolvex::CreateRoot<TKClass_ReportPlugins>();
    const QString iniFile = KDO_KolvexIniFileName();
    if (iniFile.isEmpty() || !QFileInfo::exists(iniFile))
        return;
    try {
        list->ReadFromConfig(iniFile);
    } catch (const std::exception&) {
        // The plug-ins read so far stay; the program starts without the rest.
    }
}

void FreeReportPlugins()
{
    TK_ReportPlugins_impl::List().reset();
}
