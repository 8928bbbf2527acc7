#pragma once

#include <QtCore/QString>

// What the connection layer needs of the system configuration: the main ini file name and the
// resolution of the root marker "$%KOLVEXROOT$" in configured paths. The configuration object
// of the system configuration implements the interface and installs itself when it is created
// (and removes itself when it is freed); until then no configuration is installed, the main ini
// file name is empty and paths stay as they are.
class IKDOSystemConfig {
public:
    virtual ~IKDOSystemConfig() = default;
    // The path with the root marker replaced by the program data folder.
    virtual QString RootMacroToPath(const QString& Path) const = 0;
    // The full file name of the main ini file.
    virtual QString GetKolvexIniFileName() const = 0;
};

// The installed configuration (not owned) or null; returns the previous one.
IKDOSystemConfig* InstallKDOSystemConfig(IKDOSystemConfig* config);
IKDOSystemConfig* KDOSystemConfig();

// Through the installed configuration; the path unchanged without one.
QString KDO_RootMacroToPath(const QString& Path);
// Through the installed configuration; empty without one.
QString KDO_KolvexIniFileName();

// A configuration given by its program data folder and main ini file name, for starts without
// the configuration object (tools, tests). Every "$%KOLVEXROOT$" (any case) becomes the folder
// without its trailing delimiter when a path delimiter ("/" or "\") follows the marker, and the
// folder with a trailing delimiter otherwise.
class TKDOFolderSystemConfig : public IKDOSystemConfig {
public:
    TKDOFolderSystemConfig(const QString& programDataFolder, const QString& iniFileName);
    QString RootMacroToPath(const QString& Path) const override;
    QString GetKolvexIniFileName() const override { return FIniFileName; }

private:
    QString FFolder;  // without trailing delimiter
    QString FIniFileName;
};

// Installs a configuration for the lifetime of the guard and restores the previous one.
class TKDOSystemConfigGuard {
public:
    explicit TKDOSystemConfigGuard(IKDOSystemConfig& config)
        : FPrevious(InstallKDOSystemConfig(&config))
    {
    }
    ~TKDOSystemConfigGuard() { InstallKDOSystemConfig(FPrevious); }
    TKDOSystemConfigGuard(const TKDOSystemConfigGuard&) = delete;
    TKDOSystemConfigGuard& operator=(const TKDOSystemConfigGuard&) = delete;

private:
    IKDOSystemConfig* FPrevious;
};
