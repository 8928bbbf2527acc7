#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QLabel;
class QListWidget;
class QPushButton;
class TKClass_DatabaseProject;
class TKClass_KQQuery;
class TKOMDB_Database;
class TKOMDB_MesQuery;
class TKOMDB_ObjectQuery;
class TKOM_Elementar;
class TPJO_Database;

// Duplicates the query or group of a node into chosen projects of its database: each target
// project gets a stored user query of the same name whose single queries search the target.
class TMethDuplicateObjectQuery : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMethDuplicateObjectQuery(QWidget* owner = nullptr);

    TKClass_DatabaseProject* TheProjekt = nullptr;
    TPJO_Database* TheDatabase = nullptr;
    TKOMDB_Database* TheDBNode = nullptr;     // not owned
    TKOMDB_ObjectQuery* ALocQuery = nullptr;  // not owned
    TKOMDB_MesQuery* AMesQuery = nullptr;     // not owned
    TKClass_KQQuery* TheQuery = nullptr;      // the node's

    QLabel* Image = nullptr;
    QLabel* TracingCaption = nullptr;
    QLabel* LBHelp1 = nullptr;
    QLabel* LBP = nullptr;
    QListWidget* LBPrj = nullptr;
    QPushButton* ButtonAlle = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void SetControlResources() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CallHelp() override;
    // A query node of a project of a one-table-set database whose query is obtained.
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;

    // The project id of a list line: the text in its last pair of square brackets.
    static QString ProjectIDOfLine(const QString& Line);

private:
    TKOM_Elementar* FNode = nullptr;   // not owned
};
