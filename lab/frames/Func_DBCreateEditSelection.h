#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class TKClass_KQQuery;
class TKClass_PreSelection;
class TKOM_Elementar;
class TKOMDB_MesQuery;
class TKOMDB_MesSelection;
class TPJO_Database;
class TPJO_PrjDefObj;
class TPJO_PrjDefs;

// The selection of a measurement-selection node within the query's selections; none when the
// query does not hold it.
TKClass_PreSelection* FindNodeSelection(const TKOMDB_MesSelection& Node, const TKClass_KQQuery& Query);

// What the selection commands keep of their node: the database, the stored definition with
// its definition list and pool, the query node and its object query.
class TFuncDBSelectionBase : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFuncDBSelectionBase(QWidget* Owner = nullptr);

protected:
    // The node's definition information and, from a selection node, the query node above
    // with its query and the node's selection.
    bool LoadSelectionNode(bool NeedSelection);
    // Writes the query into its definition record.
    void UpdateDefinition();

    TKOM_Elementar* FNode = nullptr;             // not owned
    TKOMDB_MesQuery* FQueryNode = nullptr;       // not owned
    TKClass_KQQuery* FQuery = nullptr;           // the definition's
    TKClass_PreSelection* FSelection = nullptr;  // the query's
    TPJO_Database* FDatabase = nullptr;
    TPJO_PrjDefObj* FPrjDef = nullptr;
    TPJO_PrjDefs* FPrjDefs = nullptr;
    QString FPrjDefsPool;
};

// Creates a selection of a measurement query (CWT_AddSelection, on the query node) or edits
// one (CWT_EditSelection, on the selection node) in the property dialog.
class TFuncDBCreateEditSelection : public TFuncDBSelectionBase {
    Q_OBJECT
public:
    explicit TFuncDBCreateEditSelection(QWidget* Owner = nullptr);
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};
