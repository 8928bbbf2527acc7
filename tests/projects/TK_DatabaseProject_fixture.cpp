/*
 * Builds the project that the database tests run against: a working project object that notes what
 * it is asked to do and can be told to fail at set points. Command sets and hook steps are written
 * into lists and counters first; then the switches decide whether an error is raised or the base
 * class does the work. A recording can therefore show work that never reached the database. The
 * fixture creates this project on the prepared test database and fills register tables through
 * helpers that write values as SQL literals.
 */
#include "tests/projects/TK_DatabaseProject_fixture.h"

#include "core/model/TK_ClassRegistry.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/project/TK_ProjectParams.h"
#include "projects/ProjectsStart.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

int TRecordingProject::ReadsOf(const QString& table) const
{
    int count = 0;
    for (const TStatement& statement : Reads) {
        // A plain, case-sensitive substring test: a statement that names the table twice counts
        // once, and a longer table name that contains the text counts as well.
        if (statement.SQL.contains(table))
            ++count;
    }
    return count;
}

void TRecordingProject::SQL_ReadCommandSet(TKDO_DF_ReadCommandSet& Set)
{
    for (qsizetype i = 0; i < Set.Count(); ++i) {
        const TKDO_DF_ReadCommand& command = *Set.Command(i);
        // Text and row count are taken before the base class runs, so the record stays even if the
        // read raises.
        TStatement statement{command.SQLCmd->SQLCmd, {}, command.DataRecords->Count()};
        for (qsizetype r = 0; r < command.DataRecords->Count(); ++r) {
            const TKDO_DF_DataRecord& record = *command.DataRecords->Record(r);
            // The entries of all rows go into one flat list. An entry with Idx 2 and HDat "Sand"
            // becomes "2=Sand"; Records tells how many rows share the list.
            for (qsizetype e = 0; e < record.Count(); ++e)
                statement.Values.append(QString::number(record.Entry(e)->Idx) + u'=' + record.Entry(e)->HDat);
        }
        Reads.append(statement);
    }
    ++ReadSets;
    TKClass_DatabaseProject::SQL_ReadCommandSet(Set);
}

void TRecordingProject::SQL_ExecuteCommandSet(TKDO_DF_ExecuteCommandSet& Set)
{
    for (qsizetype i = 0; i < Set.Count(); ++i) {
        const TKDO_DF_ExecuteCommand& command = *Set.Command(i);
        TStatement statement{command.SQLCmd->SQLCmd, {}, command.DataRecords->Count()};
        for (qsizetype r = 0; r < command.DataRecords->Count(); ++r) {
            const TKDO_DF_DataRecord& record = *command.DataRecords->Record(r);
            for (qsizetype e = 0; e < record.Count(); ++e)
                statement.Values.append(QString::number(record.Entry(e)->Idx) + u'=' + record.Entry(e)->HDat);
        }
        Executes.append(statement);
    }
    // Counted before either failure check, so the first set after a reset has number 1 and
    // FailExecuteAt = 1 matches it below.
    ++ExecuteSets;
    if (FailExecute && FailExecuteAt == 0)
        throw *FailExecute;
    TKClass_DatabaseProject::SQL_ExecuteCommandSet(Set);
    // Here the commands have already run, so the caller meets the error with the changes made in
    // the database.
    if (FailExecute && FailExecuteAt == ExecuteSets)
        throw *FailExecute;
}

void TRecordingProject::PROJECT_ReadSettings()
{
    // FailOpen is not cleared by raising it; a later opening fails too until the test resets or
    // replaces it.
    if (FailOpen)
        throw *FailOpen;
    TKClass_DatabaseProject::PROJECT_ReadSettings();
}

void TRecordingProject::SQL_Commit()
{
    if (FailCommit) {
        // Cleared before the throw, so one request fails one commit and the next goes through.
        FailCommit = false;
        throw EKolvexError::CreateStr(QStringLiteral("The commit failed."));
    }
    TKClass_DatabaseProject::SQL_Commit();
}

void TRecordingProject::LOCDEF_GetDefaults(const QString& TheLTPDesc)
{
    Hooks.append(QStringLiteral("defaults ") + TheLTPDesc);
    if (RealDefaults)
        TKClass_DatabaseProject::LOCDEF_GetDefaults(TheLTPDesc);
}

void TRecordingProject::OBJECT_MarkLockedINV(TKClass_KolvexObject& KolvexObject, TPJO_LockInvMode LockInvMode)
{
    Hooks.append(LockInvMode == lim_OnLoad ? QStringLiteral("marks") : QStringLiteral("marks at runtime"));
    if (RunHooks)
        TKClass_DatabaseProject::OBJECT_MarkLockedINV(KolvexObject, LockInvMode);
}

void TRecordingProject::OBJECT_CheckHistoryUpdate(qint32 LocID, const QString& PathRoot,
                                                  const QList<const TKClass_Table*>& HistoryTabs,
                                                  const QList<const TKClass_TableStructure*>& HistoryStrs)
{
    Q_UNUSED(LocID);
    QStringList tables;
    // The two lists are parallel: structure i belongs to table i, so HistoryStrs needs at least as
    // many entries as HistoryTabs.
    for (qsizetype i = 0; i < HistoryTabs.size(); ++i)
        tables.append(PathRoot + HistoryTabs.at(i)->GetDescriptor() + u'/' +
                      HistoryStrs.at(i)->Description()->Tab_Desc());
    Hooks.append(QStringLiteral("history ") + tables.join(u','));
    if (RunHooks)
        TKClass_DatabaseProject::OBJECT_CheckHistoryUpdate(LocID, PathRoot, HistoryTabs, HistoryStrs);
}

void TRecordingProject::OBJECT_LoadBISWENSchichten(TKClass_KolvexObject& KolvexObject)
{
    Hooks.append(QStringLiteral("customer layers"));
    if (RunHooks)
        TKClass_DatabaseProject::OBJECT_LoadBISWENSchichten(KolvexObject);
}

void DatabaseProjectFixture::RegisterClasses()
{
    ProjectFixture::RegisterClasses();
    RegisterProjectsClasses();
    RegisterModelClass<TRecordingProject>(64010);
}

void DatabaseProjectFixture::SetUp()
{
    ProjectFixture::SetUp();
    // A skip or a fatal failure in the base SetUp returns from that function alone, so it has to
    // be asked for here before going on.
    if (IsSkipped() || HasFatalFailure())
        return;
    Prepare();
    if (HasFatalFailure())
        return;
    FProjectObject = TK_Kolvex::CreateRoot<TRecordingProject>();
    FProjectObject->ProjectParams()->SetPrjID(QStringLiteral("PRJ001"));
    FProjectObject->ProjectParams()->SetPrjName(QStringLiteral("Test"));
    FProjectObject->SetDatabase(&Db());
    // What the preparation showed is not the test's.
    FInteraction.Captions.clear();
    FInteraction.Texts.clear();
    FInteraction.Stops = 0;
}

void DatabaseProjectFixture::TearDown()
{
    // The project points to the database, so it goes before the base class tears its part down.
    FProjectObject.reset();
    ProjectFixture::TearDown();
}

namespace {

// Gives a quoted SQL text: O'Neil becomes 'O''Neil', and an empty text becomes NULL without
// quotes.
QString literal(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("NULL");
    QString quoted = text;
    quoted.replace(u'\'', QStringLiteral("''"));
    return u'\'' + quoted + u'\'';
}

// The text enters the statement unquoted and unchecked, so callers must pass a valid SQL number
// such as 12.5.
QString number(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("NULL") : text;
}

} // namespace

void DatabaseProjectFixture::AddRegisterRow(const QString& prjID, int locID, const QString& type, int optParam,
                                            const QString& x, const QString& y, const QString& top,
                                            const QString& bottom, const QString& shortName, const QString& longName,
                                            const QString& physFile)
{
    // The number is padded to four digits: PRJ001 and 7 give PRJ0010007BRG000. The arg call
    // applies to the literal alone, not to prjID.
    const QString invID = prjID + QStringLiteral("%1BRG000").arg(locID, 4, 10, QLatin1Char('0'));
    // One arg call with all values replaces the markers in a single pass, so a value that itself
    // contains %2 is left alone.
    Run(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM, XCOORD, YCOORD, ZCOORDB, ZCOORDE, "
                       "SHORTNAME, LONGNAME, PHYSFILE) VALUES (%2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13)")
            .arg(T(QStringLiteral("LOC_LOCREG")), literal(prjID), QString::number(locID), literal(type),
                 literal(invID), QString::number(optParam), number(x), number(y), number(top), number(bottom),
                 literal(shortName), literal(longName), literal(physFile)));
}

// The table comes from the caller and must have these seven columns; an empty depth or name is
// stored as NULL.
void DatabaseProjectFixture::AddInterval(const QString& reg, const QString& prjID, int locID, int recID,
                                         const QString& invID, const QString& from, const QString& to,
                                         const QString& name)
{
    Run(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, RECID, INVID, INVZBEG, INVZEND, INVNAME) "
                       "VALUES (%2, %3, %4, %5, %6, %7, %8)")
            .arg(T(reg), literal(prjID), QString::number(locID), QString::number(recID), literal(invID), number(from),
                 number(to), literal(name)));
}
