#pragma once

#include "core/model/TK_Kolvex.h"
#include "tables/TK_Table.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

#include <array>

class QLabel;
class QPushButton;
class TKOMDB_Objects;
class TKolvexListView;
class TPJO_Database;
class TPJO_PrjDefs;

// The manager of stored layer-query results (method CWT_KLQManager) on the objects node of a
// database with layer-query tables: it lists the results of the project definitions with the
// state of their executions and deletes a chosen result with its execution record, its result
// definition and its object-query node.
class TMeth_KLQ_Manager : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMeth_KLQ_Manager(QWidget* owner = nullptr);

    QLabel* MethodIcon = nullptr;
    QLabel* LBHelp = nullptr;
    TKolvexListView* LVResults = nullptr;
    std::array<QLabel*, 4> LegendIcons{};
    std::array<QLabel*, 4> LegendTexts{};
    QPushButton* ButtonDelete = nullptr;
    QPushButton* ButtonClose = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void SetControlResources() override;
    void SetControlStatus() override;
    void CallHelp() override;
    // The node assignment: an objects node with a database and project definitions; on the
    // first one the table of executed layer queries is read and the list filled.
    bool LoadObjToMethod() override;
    // Frees the table of executed queries.
    void FreeMethodObjects() override;
    // Fills the list from the project definitions and the table.
    void FillList();
    // Asks, then deletes the result of the selected row.
    void ButtonDeleteClick();

protected:
    void AfterConstruction() override;
    void BeforeDestruction() override;

private:
    // Deletes the object-query node of the name below the objects node with its definition.
    void DeleteResultNode(const QString& NodeName);

    TKOMDB_Objects* FNode = nullptr;          // not owned
    TPJO_Database* FDatabase = nullptr;       // not owned
    TPJO_PrjDefs* FPrjDefs = nullptr;         // not owned
    QString FPrjDefsPool;
    TKOwned<TKClass_Table> FExecuted;
    bool FLoaded = false;
};
