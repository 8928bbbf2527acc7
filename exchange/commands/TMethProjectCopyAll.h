#pragma once

#include "db/project/PJ_MesTypes.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QCheckBox;
class QLabel;
class QPushButton;
class TKOMDB_Database;
class TKolvexListView;
class TPJO_Database;

// Copies every project of the node's database into another database of the tree under its own
// identifier, then the database's definitions and its own documents. Both database nodes are
// closed afterwards, also after a failure.
class TMethProjectCopyAll : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMethProjectCopyAll(QWidget* owner = nullptr);

    TKOMDB_Database* SourceDBNode = nullptr;  // not owned
    TPJO_Database* SourceDB = nullptr;        // not owned
    TKOMDB_Database* DestDBNode = nullptr;    // not owned: the clicked destination
    TCopyObjectOptions CopyOptions;
    // The project nodes the last copy met.
    qint32 CopiedProjects = 0;

    QLabel* Image = nullptr;
    QLabel* LabTitle = nullptr;
    QLabel* LBHelp1 = nullptr;
    QLabel* LBHelp2 = nullptr;
    QLabel* LBHelp3 = nullptr;
    QLabel* LBDest = nullptr;
    TKolvexListView* LVDest = nullptr;
    QCheckBox* CBMes = nullptr;
    QCheckBox* CBADC = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void SetControlResources() override;
    void CallHelp() override;
    // A database node below the databases root, of a present project database.
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;

    // The user clicked a destination in the list.
    void LVDestClick();
    void ButtonOKClick();

private:
    void CopyProjects(TKOMDB_Database& DestNode, TPJO_Database& Dest, const QStringList& ObjectTypes,
                      TCopyObjectOptions Options);
};
