#include "manager/KolvexProjectDatabase.h"

#include "config/KolvexStartupSteps.h"
#include "config/TK_KolvexConfig.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "db/connection/KDO_ConnectionString.h"
#include "db/project/KOMNodeQueries.h"
#include "db/project/PJ_TC.h"
#include "manager/DatabaseTreeCommands.h"
#include "manager/KolvexPlugins.h"
#include "manager/SystemCommands.h"
#include "manager/nodes/TKOMDB_Documents.h"
#include "manager/nodes/TKOMDB_MesPoints.h"
#include "manager/TPrjConvert.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "ui/forms/KolvexDlgFormClasses.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <cstdio>

QString KolvexDefaultProjectDatabaseFile()
{
    return KolvexUserDataFolder() + QStringLiteral("Kolvex.sqlite");
}

bool PrepareProjectDatabaseFile(const QString& FileName)
{
    const QFileInfo info(FileName);
    if (!QDir().mkpath(info.absolutePath()))
        throw EKolvexError::CreateResFmt(1044, {QDir::toNativeSeparators(FileName)});
    TPJO_Database database(ADO_DataBase, info.completeBaseName());
    database.KDO_OpenConnection(KDO_ConnectionStringForFile(info.absoluteFilePath(), QString()), QString(), true, true);
    bool prepared = false;
    try {
        TStringList tables;
        database.GetTableNames(tables, false);
        if (tables.Count() == 0) {
            database.TABLES_CheckSystemTables(true);
            prepared = true;
        }
    } catch (...) {
        database.KDO_CloseDataBase();
        throw;
    }
    database.KDO_CloseDataBase();
    return prepared;
}

void PrepareDefaultProjectDatabase()
{
    const QString fileName = KolvexDefaultProjectDatabaseFile();
    try {
        PrepareProjectDatabaseFile(fileName);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Kolvex: the project database %s could not be prepared: %s\n",
                     qPrintable(QDir::toNativeSeparators(fileName)), qPrintable(GetErrorTextOneLine(e)));
    }
}

void RegisterManagerStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_RootObjects, QStringLiteral("user's project database"), &PrepareDefaultProjectDatabase, {},
                   kstr_Last);
    RegisterSystemTreeStartupSteps(Steps);
    RegisterDatabaseTreeMethodsStartupSteps(Steps);
    Steps.Register(kstp_Services, QStringLiteral("object nodes of the database tree"), &InstallKOMDBObjectNodes,
                   &RemoveKOMDBObjectNodes);
    Steps.Register(kstp_Services, QStringLiteral("new and deleted objects of the database tree"),
                   &InstallKOMDBObjectEdits, &RemoveKOMDBObjectEdits);
    Steps.Register(kstp_Services, QStringLiteral("document nodes of the database tree"), &InstallKOMDBDocumentNodes,
                   &RemoveKOMDBDocumentNodes);
    Steps.Register(kstp_Services, QStringLiteral("measurement-point nodes of the database tree"),
                   &InstallKOMDBMesPointNodes, &RemoveKOMDBMesPointNodes);
    Steps.Register(kstp_Services, QStringLiteral("report plug-in caller"), &InstallKolvexReportPluginCaller,
                   &RemoveKolvexReportPluginCaller);
    Steps.Register(
        kstp_Services, QStringLiteral("object queries of the tree's nodes"),
        [] {
            SetKOMNodeQueryHandler([](TK_Kolvex* Node) -> IKolvexObjectQuery* {
                auto* node = dynamic_cast<TKOM_Elementar*>(Node);
                return node ? node->ObjectQueryNeeded() : nullptr;
            });
        },
        [] { SetKOMNodeQueryHandler({}); });
    // The project converter's steps are documented in the help; no command starts it here.
    Steps.Register(kstp_UserInterface, QStringLiteral("forms the help documents"),
                   [] { RegisterMethodFormClassName(MethodClassOf<TPrjConvert>()); },
                   [] { UnregisterMethodFormClassName(MethodClassOf<TPrjConvert>()); });
}
