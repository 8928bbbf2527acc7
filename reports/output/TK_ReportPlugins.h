#pragma once

#include "core/model/TK_Kolvex.h"

class TKClass_ReportPlugin;
class TStringList;

// The report plug-ins of the run (class id 443), read from the main ini file: its section
// "ReportPlugins" names, in the values of its entries, one section per plug-in with the keys
// "Name", "Server", "Module" and "ExecuteWithoutData".
class TKClass_ReportPlugins : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ReportPlugins, TK_Kolvex)
public:
    // None outside the list.
    TKClass_ReportPlugin* Plugin(qsizetype Index) const;
    TKClass_ReportPlugin* AddPlugin();
    // The plug-in of the name (without case); none.
    TKClass_ReportPlugin* FindPlugin(const QString& Name) const;
    // The list rebuilt from the file: a section without "Name" or "Server" is skipped;
    // ExecuteWithoutData only for the value "True" in any case.
    void ReadFromConfig(const QString& IniFileName);
    // Message 3343 "not chosen", then the name of every plug-in.
    void GetItems(TStringList& List) const;

    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_ReportPlugins() = default;
    void InitProperties() override;
};

// The plug-ins of the run, read at start from KOLVEX.INI (system-file slot ksfs_ReportPlugins);
// none before.
TKClass_ReportPlugins* ReportPluginList();
// Creates the list and reads it from the main ini file; a failure while reading keeps what was
// read.
void CreateReportPlugins(const QString& Folder);
void FreeReportPlugins();
