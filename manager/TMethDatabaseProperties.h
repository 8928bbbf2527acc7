#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TKOMDB_Database;
class TPJO_Database;

// The per-user view settings of one database: how its projects are listed and named and which
// generated queries appear. The settings live below "Database\" + the database name.
class TMethDatabaseProperties : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMethDatabaseProperties(QWidget* owner = nullptr);

    // The combo boxes list ID, Name, Alias, Date, Author; the stored column numbers are 0, 1, 2,
    // 6, 5.
    static qint32 StoredValueToListPosition(qint32 Value);
    static qint32 ListPositionToStoredValue(qint32 Position);

    TPJO_Database* DbObj = nullptr;       // not owned
    TKOMDB_Database* DbNode = nullptr;    // not owned
    qint32 OldOrder = 1;
    qint32 OldVis = 1;
    bool OldShowPrj = true;
    bool OldQ_LocTypes = true;
    bool OldQ_InvTypes = true;
    bool OldQ_DBAdmin = true;
    bool OldQ_AdcTree = true;
    QString OldWhere;
    QString OldVisDef;
    bool InHandleON = false;
    bool MustRefresh = false;

    QLabel* LabTitle = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LB_Sort = nullptr;
    QComboBox* CBSort = nullptr;
    QLabel* LB_Vis = nullptr;
    QComboBox* CBVis = nullptr;
    QLabel* LB_Where = nullptr;
    QLineEdit* EDWhere = nullptr;
    QLabel* LBVisS = nullptr;
    QLineEdit* EDVis = nullptr;
    QLabel* LBQueries = nullptr;
    QCheckBox* CB_ShowProjects = nullptr;
    QCheckBox* CB_LocTypes = nullptr;
    QCheckBox* CB_InvTypes = nullptr;
    QCheckBox* CB_DBAdmin = nullptr;
    QCheckBox* CB_ADCTree = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void SetControlResources() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CallHelp() override;
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;

    void CB_DBAdminClick();
    void ButtonOKClick();

protected:
    void AfterConstruction() override;
};
