// STORED FORMAT: a change here needs a round-trip test.
#include "config/TK_KolvexConfigService.h"

#include "config/KolvexConfigIniValues.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigWebSite.h"
#include "config/TK_KolvexConfigWebSites.h"
#include "core/collections/TExtIniFile.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"

namespace TK_KolvexConfigService_impl {
namespace {

const QString kSection = QStringLiteral("KolvexWebService");
const QString kPort = QStringLiteral("Port");
const QString kAdminPort = QStringLiteral("AdminPort");

bool isPortKey(const QString& name)
{
    return name.compare(kPort, Qt::CaseInsensitive) == 0 || name.compare(kAdminPort, Qt::CaseInsensitive) == 0;
}

// The ini file's integer reading (decimal or "$" hexadecimal); a negative number, a missing key
// or any other text keeps the port.
quint32 readPort(TKCustomIniFile& ini, const QString& key, quint32 current)
{
    const qint32 value = ini.ReadInteger(kSection, key, -1);
    return value >= 0 ? static_cast<quint32>(value) : current;
}

} // namespace
} // namespace TK_KolvexConfigService_impl

void TKClass_KolvexConfigService::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyWord32>(), PropPort))
        SetPort(80);
    InitKolvexClass(ClassOf<TKClass_KolvexConfigWebSites>(), ObjConfigWebSites);
    if (InitProperty(ClassOf<TK_PropertyWord32>(), PropAdminport))
        SetAdminport(9099);
}

void TKClass_KolvexConfigService::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FConfigIni = nullptr;
}

TKClass_KolvexConfigWebSites* TKClass_KolvexConfigService::ConfigWebSites() const
{
    return GetObjectAs<TKClass_KolvexConfigWebSites>(ObjConfigWebSites);
}

QString TKClass_KolvexConfigService::UserClassName() const
{
    return MessageText(1178);
}

void TKClass_KolvexConfigService::ReadFromKolvexIni(TKCustomIniFile& AIniFile)
{
    using namespace TK_KolvexConfigService_impl;
    if (!AIniFile.SectionExists(kSection))
        return;
    FConfigIni = &AIniFile;
    SetPort(readPort(AIniFile, kPort, Port()));
    SetAdminport(readPort(AIniFile, kAdminPort, Adminport()));
    const TKolvexIniSection section(AIniFile, kSection);
    ConfigWebSites()->FreeAll();
    for (const TKolvexIniSection::Entry& entry : section.Entries()) {
        if (isPortKey(entry.Name))
            continue;
        ConfigWebSites()->AddWebSite()->ReadConfig(entry.Value);
    }
}

void TKClass_KolvexConfigService::SaveAllConfig()
{
    using namespace TK_KolvexConfigService_impl;
    TKCustomIniFile* ini = FConfigIni;
    if (!ini) {
        if (const auto* config = ObjectAs<TKClass_KolvexConfig>(ParentKolvex))
            ini = config->IniFile();
    }
    if (!ini)
        return;
    TKClass_KolvexConfigWebSites* sites = ConfigWebSites();
    // Every site is checked before anything is written, and the section is built whole and
    // written in one change after the sites: a refused name or a failing site leaves the main
    // ini file as it was.
    for (qsizetype i = 0; i < sites->Count(); ++i) {
        if (const TKClass_KolvexConfigWebSite* site = sites->WebSite(i))
            site->CheckLayoutNames();
    }
    TStringList lines;
    lines.Add(kPort + u'=' + QString::number(Port()));
    lines.Add(kAdminPort + u'=' + QString::number(Adminport()));
    for (qsizetype i = 0; i < sites->Count(); ++i) {
        TKClass_KolvexConfigWebSite* site = sites->WebSite(i);
        if (!site)
            continue;
        lines.Add(QStringLiteral("WEBSITE") + QString::number(i) + u'=' + site->WebSiteRoot());
        site->WriteConfig();
    }
    ini->WriteSectionValues(kSection, lines);
    ini->UpdateFile();
    FConfigIni = ini;
}
