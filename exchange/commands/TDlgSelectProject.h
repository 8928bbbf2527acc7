#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class TPJO_Database;

// The choice of a target project of a database: its projects by name and identifier, and
// whether the choice holds for the following objects. OK and a double click close only with a
// project selected.
class TDlgSelectProject : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgSelectProject(QWidget* owner = nullptr);

    QLabel* LBText = nullptr;
    QGroupBox* GBProject = nullptr;
    QTreeWidget* PrjList = nullptr;
    QCheckBox* CBKeep = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    void SetControlResources() override;
    // Lists the projects of the database.
    void FillProjects(TPJO_Database& Database);
    // The selected project's identifier; empty without one.
    QString SelectedProjectID() const;
    void OKClick();
};

// Shows the dialog centred over its parent; false on cancel, else the project and the state of
// the keep box.
bool SelectTargetProject(TPJO_Database& Database, const QString& Text, QString& ProjectID, bool& Keep);
