#pragma once

#include "ui/forms/KolvexBaseForms.h"

class TKOMDB_Database;
class TKOM_Elementar;

// The command functions of the database node: refresh a node, open and close a database. Each
// checks its node when it is handed over and does its work at once; none has a window.

// Expands the node (not recursively) as the tree does, its children loaded first here so that a
// failure to load them passes on to the caller.
void ExpandNodeFromCode(TKOM_Elementar& Node);

// Refreshes any node of the active tree, expanded again.
class TFunc_Refresh_Tree : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_Refresh_Tree(QWidget* owner = nullptr);
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;

private:
    TKOM_Elementar* FNode = nullptr;   // not owned
};

// Opens a database node: its expansion opens the project database and lists its projects.
class TFunc_OpenDatabase : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_OpenDatabase(QWidget* owner = nullptr);
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;

private:
    TKOMDB_Database* FNode = nullptr;   // not owned
};

// Closes a database node (unless an open document window refuses), then has the measurement
// editor refreshed (command 61, handled before this returns) in either case.
class TFunc_CloseDataBase : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_CloseDataBase(QWidget* owner = nullptr);
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;

private:
    TKOMDB_Database* FNode = nullptr;   // not owned
};
