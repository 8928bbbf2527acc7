#include "db/connection/KDO_SystemConfig.h"

namespace KDO_SystemConfig_impl {
namespace {

IKDOSystemConfig* installed = nullptr;

const QString& rootMarker()
{
    static const QString marker = QStringLiteral("$%KOLVEXROOT$");
    return marker;
}

bool isDelimiter(QChar c)
{
    return c == u'/' || c == u'\\';
}

} // namespace
} // namespace KDO_SystemConfig_impl

IKDOSystemConfig* InstallKDOSystemConfig(IKDOSystemConfig* config)
{
    IKDOSystemConfig* previous = KDO_SystemConfig_impl::installed;
    KDO_SystemConfig_impl::installed = config;
    return previous;
}

IKDOSystemConfig* KDOSystemConfig()
{
    return KDO_SystemConfig_impl::installed;
}

QString KDO_RootMacroToPath(const QString& Path)
{
    IKDOSystemConfig* config = KDOSystemConfig();
    return config ? config->RootMacroToPath(Path) : Path;
}

QString KDO_KolvexIniFileName()
{
    IKDOSystemConfig* config = KDOSystemConfig();
    return config ? config->GetKolvexIniFileName() : QString();
}

TKDOFolderSystemConfig::TKDOFolderSystemConfig(const QString& programDataFolder, const QString& iniFileName)
    : FFolder(programDataFolder)
    , FIniFileName(iniFileName)
{
    while (FFolder.size() > 1 && KDO_SystemConfig_impl::isDelimiter(FFolder.back()))
        FFolder.chop(1);
}

QString TKDOFolderSystemConfig::RootMacroToPath(const QString& Path) const
{
    using namespace KDO_SystemConfig_impl;
    const QString& marker = rootMarker();
    QString result;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = Path.indexOf(marker, from, Qt::CaseInsensitive);
        if (at < 0)
            break;
        result += QStringView(Path).mid(from, at - from);
        const qsizetype after = at + marker.size();
        result += FFolder;
        if (after >= Path.size() || !isDelimiter(Path.at(after)))
            result += u'/';
        from = after;
    }
    if (from == 0)
        return Path;
    result += QStringView(Path).mid(from);
    return result;
}
