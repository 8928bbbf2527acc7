#pragma once

#include "db/project/PJ_MesTypes.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QCheckBox;
class QLabel;
class QPushButton;
class TKClass_ProjectParams;
class TKOMDB_Database;
class TKOMDB_Project;
class TKolvexCustomEdit;
class TKolvexListView;
class TPJO_Database;

// The destination of a copy, opened (its rights count from the open on); none, after the
// information naming it (titled with the caption), when it may not take projects (2623) or
// numbers its objects over all projects (1777). WasOpen tells whether it was open before.
TPJO_Database* OpenCopyDestination(TKOMDB_Database& Node, quint16 Caption, bool& WasOpen);

// Copies the project of the node into a database of the tree (its own or another) as a new
// project, with the general data of its objects and, as chosen, their measured values and the
// document data. The copy runs under one action window whose cancel stops it between steps.
class TMethProjectCopy : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMethProjectCopy(QWidget* owner = nullptr);

    TKOMDB_Project* PrjNode = nullptr;        // not owned
    TPJO_Database* SourceDB = nullptr;        // not owned
    TKOMDB_Database* SourceDBNode = nullptr;  // not owned
    bool FirstActivate = true;
    bool HasADCData = false;
    TCopyObjectOptions CopyOptions;

    QLabel* Image = nullptr;
    QLabel* LabTitle = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBDest = nullptr;
    TKolvexListView* LVDest = nullptr;
    QLabel* LBName = nullptr;
    TKolvexCustomEdit* EDName = nullptr;
    QLabel* LBAlias = nullptr;
    TKolvexCustomEdit* EDAlias = nullptr;
    QLabel* LBAuthor = nullptr;
    TKolvexCustomEdit* EDAuthor = nullptr;
    QCheckBox* CBUserID = nullptr;
    QLabel* LBID = nullptr;
    TKolvexCustomEdit* EDID = nullptr;
    QCheckBox* CBGeneral = nullptr;
    QCheckBox* CBMes = nullptr;
    QCheckBox* CBADC = nullptr;
    QLabel* LBADCNote = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void SetControlResources() override;
    void SetControlStatus() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CallHelp() override;
    // A project node below the databases root, of a present project database.
    bool LoadObjToMethod() override;
    void InitAfterShow() override;
    void ExecuteModalOK(bool& TreeFocus) override;

    // The database node chosen in the list; none while none is chosen.
    TKOMDB_Database* SelectedDestination() const;
    void ButtonOKClick();
};
