#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QLabel;
class QPushButton;
class QRadioButton;
class TKOMDB_Project;

// How the objects of a project show their system of units: each its own, or one system for all
// objects of the project. Kept per user under "Projects\" + the project id (ObjectUnitsType,
// ObjectUnits).
class TMeth_ProjectProperties : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMeth_ProjectProperties(QWidget* owner = nullptr);

    // The settings of the project id: one system for all objects, and whether that is the US
    // customary one.
    static bool ProjectUnitsForAllObjects(const QString& PrjID);
    static bool ProjectUnitsImperial(const QString& PrjID);

    TKOMDB_Project* PrjNode = nullptr;   // not owned
    QString PrjID;

    QLabel* LabTitle = nullptr;
    QLabel* LBProject = nullptr;
    QLabel* LBProjectName = nullptr;
    QLabel* LBShown = nullptr;
    QRadioButton* RBObject = nullptr;
    QRadioButton* RBProject = nullptr;
    QRadioButton* RBMetric = nullptr;
    QRadioButton* RBEnglish = nullptr;
    QLabel* LBUnitsHint = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void SetControlResources() override;
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;

    void SetControlStatus() override;
    void ButtonOKClick();
};
