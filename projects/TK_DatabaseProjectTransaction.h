/*
 * Ties a transaction that the caller has already begun to a scope, so that early returns and
 * exceptions reach the rollback without code of their own.
 */
#pragma once

class TKClass_DatabaseProject;

// Runs at scope end unless committed: rolls the project's open transaction back.
class TKDatabaseProjectTransaction {
public:
    TKDatabaseProjectTransaction(TKClass_DatabaseProject& project, void (TKClass_DatabaseProject::*rollback)())
        : FProject(project), FRollback(rollback)
    {
    }
    ~TKDatabaseProjectTransaction()
    {
        if (FOpen)
            (FProject.*FRollback)();
    }
    TKDatabaseProjectTransaction(const TKDatabaseProjectTransaction&) = delete;
    TKDatabaseProjectTransaction& operator=(const TKDatabaseProjectTransaction&) = delete;
    // Belongs after the commit has returned: a commit that throws still ends in the rollback.
    void Committed() { FOpen = false; }

private:
    TKClass_DatabaseProject& FProject;
    void (TKClass_DatabaseProject::*FRollback)();
    bool FOpen = true;
};
