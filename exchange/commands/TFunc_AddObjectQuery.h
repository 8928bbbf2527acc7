#pragma once

#include "db/project/PJ_Services.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class TKClass_DatabaseProject;
class TKClass_KQQuery;
class TKOM_Elementar;
class TKOMSY_SystemQueries;
class TKOMSY_SystemQuery;
class TPJO_Database;
class TPJO_PrjDefObj;
class TPJO_PrjDefs;

// The command functions of query and group nodes and of the system queries. Each checks its
// node when it is handed over and does its work at once; none has a window.

// A new stored query below an objects or measurement-points node (method CWT_AddLocQuery): the
// definition in the node's project (or, in a one-table-set database without project, in the
// database), its node selected and the query builder started on it.
class TFunc_AddObjectQuery : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_AddObjectQuery(QWidget* owner = nullptr);
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;

protected:
    // What is added and which editor takes it over.
    virtual TKQ_QueryExecuteType ExecuteType() const { return kqqet_sqlselect; }
    virtual TMethodIdent EditorMethod() const { return CWT_BuildLocQuery; }

private:
    TKOM_Elementar* FNode = nullptr;            // not owned
    TKQ_QueryResultType FResultType = kqqrt_loc;
    TPJO_Database* FDatabase = nullptr;         // the one-table-set database, else none
    TKClass_DatabaseProject* FProject = nullptr;
};

// A new group, handed to the object-group editor (method CWT_FuncAddObjectGroup).
class TFunc_AddObjectGroup : public TFunc_AddObjectQuery {
    Q_OBJECT
public:
    explicit TFunc_AddObjectGroup(QWidget* owner = nullptr);

protected:
    TKQ_QueryExecuteType ExecuteType() const override { return kqqet_group; }
    TMethodIdent EditorMethod() const override { return CWT_BuildLocGroup; }
};

// Hands an object, measuring-point or query node to the open object-group editor (method
// CWT_AddToLocGroup); nothing without one.
class TFunc_AddObjectsToGroup : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_AddObjectsToGroup(QWidget* owner = nullptr);
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;

private:
    TKOM_Elementar* FNode = nullptr;   // not owned
};

// Asks the query of a query node for new run-time parameters and refreshes the node, which runs
// it again (method CWT_NewQParams).
class TFunc_NewQueryParams : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_NewQueryParams(QWidget* owner = nullptr);
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;

private:
    TKClass_KQQuery* FQuery = nullptr;        // the node's
    TPJO_Database* FDatabase = nullptr;       // the node's, not owned
};

// The parts of a query node's stored definition that duplicating and refreshing need.
class TFunc_QueryDefinitionBase : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_QueryDefinitionBase(QWidget* owner = nullptr);
    // A query node with its stored definition and its query.
    bool LoadObjToMethod() override;

protected:
    TKOM_Elementar* FNode = nullptr;   // not owned
    bool FMesQuery = false;
    TPJO_Database* FDatabase = nullptr;
    TPJO_PrjDefObj* FPrjDef = nullptr;
    TPJO_PrjDefs* FPrjDefs = nullptr;
    QString FPrjDefsPool;
    TKClass_KQQuery* FQuery = nullptr;   // the node's
};

// A stored copy of a query or group under the same name, its node added at the end of the
// objects or measurement-points node and selected (method CWT_DuplQG).
class TFunc_DuplicateObjectQuery : public TFunc_QueryDefinitionBase {
    Q_OBJECT
public:
    explicit TFunc_DuplicateObjectQuery(QWidget* owner = nullptr);
    void ExecuteModalOK(bool& TreeFocus) override;
};

// The hits of a group take the names their objects have in the register; the definition is
// written when one changed, and the node is refreshed (method CWT_RefreshKONames).
class TFunc_RefreshGroupObjectNames : public TFunc_QueryDefinitionBase {
    Q_OBJECT
public:
    explicit TFunc_RefreshGroupObjectNames(QWidget* owner = nullptr);
    void ExecuteModalOK(bool& TreeFocus) override;
};

// Selects the query node at or above the node and collapses it with all its children (method
// CWT_Func_CloseQueryNode).
class TFunc_CloseQueryNode : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_CloseQueryNode(QWidget* owner = nullptr);
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;

private:
    TKOM_Elementar* FQueryNode = nullptr;   // not owned
};

// Edits the query of a system-query file in the property dialog (method CWT_EditSystemQuery):
// editable with the right to change system objects, then written back to its file, handed to
// the loaded system queries and to the query nodes showing it; view-only without the right.
class TFunc_EditSystemQuery : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_EditSystemQuery(QWidget* owner = nullptr);
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;

private:
    TKOMSY_SystemQuery* FNode = nullptr;   // not owned
};

// Compares the loaded system queries with those of a chosen folder and writes the files whose
// queries the user took over (method CWT_CompareSystemQueries). Applies only with the right to
// change system objects and with loaded system queries.
class TFunc_CompareSystemQueries : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_CompareSystemQueries(QWidget* owner = nullptr);
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};
