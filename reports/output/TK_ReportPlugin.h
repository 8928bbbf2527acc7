#pragma once

#include "core/model/TK_Kolvex.h"

// A report plug-in of the main ini file (class id 163): the name a report stores, the service
// that delivers the grid, the module handed to it and whether it is called without a project
// database.
class TKClass_ReportPlugin : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ReportPlugin, TK_Kolvex)
public:
    static constexpr quint8 PropPluginName = 1;
    static constexpr quint8 PropPluginServer = 2;
    static constexpr quint8 PropPluginModul = 3;
    static constexpr quint8 PropExecuteWithoutData = 4;

    QString PluginName() const { return GetPVString(PropPluginName); }
    void SetPluginName(const QString& value) { SetPVString(PropPluginName, value); }
    QString PluginServer() const { return GetPVString(PropPluginServer); }
    void SetPluginServer(const QString& value) { SetPVString(PropPluginServer, value); }
    QString PluginModul() const { return GetPVString(PropPluginModul); }
    void SetPluginModul(const QString& value) { SetPVString(PropPluginModul, value); }
    bool ExecuteWithoutData() const { return GetPVBoolean(PropExecuteWithoutData); }
    void SetExecuteWithoutData(bool value) { SetPVBoolean(PropExecuteWithoutData, value); }

    // Its PluginName.
    QString UserClassName() const override { return PluginName(); }

protected:
    TKClass_ReportPlugin() = default;
    void InitProperties() override;
};
