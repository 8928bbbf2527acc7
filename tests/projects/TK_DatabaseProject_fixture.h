#pragma once

#include "core/messages/EKolvexError.h"
#include "projects/TK_DatabaseProject.h"
#include "tests/db/project/PJ_TC_fixture.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

#include <optional>

// A project whose command sets are recorded: the SQL of every command and, for execute
// commands, the bound values of each parameter row ("index=value"). An execute set fails on
// demand before it reaches the database, and the settings step of the opening can be made to
// fail with a given error.
class TRecordingProject : public TKClass_DatabaseProject {
    TK_DECLARE_CLASS(TRecordingProject, TKClass_DatabaseProject)
public:
    struct TStatement {
        QString SQL;
        QStringList Values;
        qsizetype Records = 0;   // parameter rows of the command
    };

    QList<TStatement> Reads;
    QList<TStatement> Executes;
    // The next execute set raises this error instead of running.
    std::optional<EKolvexError> FailExecute;
    // With FailExecute: the execute set of this number (1 the first since the last
    // ResetRecording) fails after its commands ran; 0 fails the next one before it runs.
    int FailExecuteAt = 0;
    int ExecuteSets = 0;
    int ReadSets = 0;
    // The settings step of the opening raises this error.
    std::optional<EKolvexError> FailOpen;
    // The next commit of a save raises instead of committing.
    bool FailCommit = false;
    // The steps other families fill, in order: "defaults TYPE", "marks", "history" with
    // "LOC_<table>/<structure>" per table, "customer layers".
    QStringList Hooks;
    // With RunHooks the marking, the history writer and the customer layers run as well after
    // being recorded.
    bool RunHooks = false;
    // With RealDefaults the defaults step runs as well after being recorded.
    bool RealDefaults = false;

    void OBJECT_MarkLockedINV(TKClass_KolvexObject& KolvexObject, TPJO_LockInvMode LockInvMode) override;
    void OBJECT_CheckHistoryUpdate(qint32 LocID, const QString& PathRoot, const QList<const TKClass_Table*>& HistoryTabs,
                                   const QList<const TKClass_TableStructure*>& HistoryStrs) override;

    // The SQL of the reads that name the table, since the last ResetRecording.
    int ReadsOf(const QString& table) const;
    void ResetRecording()
    {
        Reads.clear();
        Executes.clear();
        ExecuteSets = 0;
        ReadSets = 0;
        Hooks.clear();
    }

protected:
    TRecordingProject() = default;
    void SQL_ReadCommandSet(TKDO_DF_ReadCommandSet& Set) override;
    void SQL_ExecuteCommandSet(TKDO_DF_ExecuteCommandSet& Set) override;
    void PROJECT_ReadSettings() override;
    void SQL_Commit() override;
    void LOCDEF_GetDefaults(const QString& TheLTPDesc) override;
    void OBJECT_LoadBISWENSchichten(TKClass_KolvexObject& KolvexObject) override;
};

// A SQLite project database with its system tables and the project PRJ001 "Test", opened as a
// recording project.
class DatabaseProjectFixture : public ProjectFixture {
protected:
    void RegisterClasses() override;
    void SetUp() override;
    void TearDown() override;

    TRecordingProject& Project() { return *FProjectObject; }
    // A register row with every column the register reads (empty texts are NULL).
    void AddRegisterRow(const QString& prjID, int locID, const QString& type, int optParam, const QString& x,
                        const QString& y, const QString& top, const QString& bottom, const QString& shortName,
                        const QString& longName, const QString& physFile = QStringLiteral("20261201"));
    // A filter (FILREG) or sample (PRBREG) row.
    void AddInterval(const QString& reg, const QString& prjID, int locID, int recID, const QString& invID,
                     const QString& from, const QString& to, const QString& name);

    TKOwned<TRecordingProject> FProjectObject;
};
