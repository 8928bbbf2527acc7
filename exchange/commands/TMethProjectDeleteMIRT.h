#pragma once

#include "exchange/commands/TKolvexCustomerMethod.h"

class QLabel;
class QPushButton;
class TKOM_Elementar;
class TKOMDB_Database;

// Deleting a customer project (method CWT_ProjectDeleteMIRT, "Delete project"): its rows of
// PROJ_AUF, then its row of PROJEKTE, in one transaction; the node leaves the tree.
class TMethProjectDeleteMIRT : public TKolvexCustomerMethod {
    Q_OBJECT
public:
    explicit TMethProjectDeleteMIRT(QWidget* owner = nullptr);

    TKOM_Elementar* QueryNode = nullptr;   // not owned
    TKOMDB_Database* DBNode = nullptr;     // not owned
    qint32 ProjectNumber = 0;

    QLabel* Image = nullptr;
    QLabel* LBAsk = nullptr;
    QLabel* LBProject = nullptr;
    QLabel* LBAsk2 = nullptr;
    QPushButton* ButtonDelete = nullptr;
    QPushButton* ButtonCancel = nullptr;

    void SetControlResources() override;
    void ButtonDeleteClick();
    void ExecuteModalOK(bool& TreeFocus) override;

protected:
    bool TakeCustomerNode() override;
};
