#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QLabel;
class QPushButton;
class TKOMDB_Database;
class TKOMDB_Project;

// Deletes the project of the node with all its data. The project's rows go first, in one
// transaction; only when that succeeded are its documents given up by the open document
// windows and its objects taken out of the object groups, so a failure leaves the project whole.
class TMethProjectDelete : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMethProjectDelete(QWidget* owner = nullptr);

    TKOMDB_Project* PrjNode = nullptr;    // not owned
    TKOMDB_Database* DBNode = nullptr;    // not owned
    QString PrjID;
    bool FirstActivate = true;
    // The project has documents of the document archive.
    bool HasADCData = false;

    QLabel* Image = nullptr;
    QLabel* LabTitle = nullptr;
    QLabel* LBAsk = nullptr;
    QLabel* LBProject = nullptr;
    QLabel* LBAsk2 = nullptr;
    QLabel* LBNote = nullptr;
    QLabel* LBNoUndo = nullptr;
    QLabel* LBADCWarning = nullptr;
    QPushButton* ButtonDelete = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void SetControlResources() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CallHelp() override;
    // A project node below a database node, in a database that allows deleting projects, of
    // a project that is not read-only.
    bool LoadObjToMethod() override;
    void InitAfterShow() override;
    void ExecuteModalOK(bool& TreeFocus) override;

    void ButtonDeleteClick();
};
