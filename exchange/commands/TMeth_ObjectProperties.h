#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QLabel;
class QPushButton;
class QRadioButton;
class TKClass_DatabaseProject;
class TKOMDB_Object;

// The system of units an object is shown in. Objects of a type with fixed units, and objects of
// a project that shows all objects in one system, cannot be switched here.
class TMeth_ObjectProperties : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMeth_ObjectProperties(QWidget* owner = nullptr);

    TKOMDB_Object* LocNode = nullptr;             // not owned
    TKClass_DatabaseProject* PrjObj = nullptr;     // not owned: the object's project
    qint32 LocID = 0;
    QString LocType;
    QString PhysFile;
    qint32 LocRegOpt = 0;
    // The register's stored and shown units.
    bool StoredImperial = false;
    bool ShownImperial = false;

    QLabel* LabTitle = nullptr;
    QLabel* LBObject = nullptr;
    QLabel* LBObjectName = nullptr;
    QLabel* LBCreated = nullptr;
    QRadioButton* RBMetric = nullptr;
    QRadioButton* RBEnglish = nullptr;
    QLabel* LBNote = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void SetControlResources() override;
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;

    void ButtonOKClick();
};
