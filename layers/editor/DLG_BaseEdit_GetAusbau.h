#pragma once

// The choice of the object whose well construction is copied into the edited one: a database,
// a project and an object of a standard layer type other than the edited object. The dialog
// hands the loaded object back.

#include "core/model/TK_ClassDescriptor.h"
#include "ui/forms/KolvexBaseForms.h"

class QLabel;
class QPushButton;
class TKClass_DatabaseProject;
class TKClass_KolvexObject;
class TKOMDB_Database;
class TKOMDB_Databases;
class TKolvexListView;

class TDlgGetAusbau : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgGetAusbau(QWidget* owner = nullptr);
    ~TDlgGetAusbau() override;

    TKOMDB_Databases* DBTree = nullptr;            // not owned
    QString DestPrjID;
    qint32 DestLocID = 0;
    TKOMDB_Database* SourceDB = nullptr;          // not owned
    TKClass_DatabaseProject* SourcePrj = nullptr;  // not owned
    // The loaded source object; the caller takes it over.
    TKOwned<TKClass_KolvexObject> SourceLoc;

    void FormCreate();
    void FormShow();
    void DBListViewClick();
    void ShowProjectList();
    void PrjListViewClick();
    void ShowLocationList();
    void LocListViewDblClick();
    void ButtonOKClick();

    QLabel* LB1 = nullptr;
    QLabel* LBDB = nullptr;
    TKolvexListView* DBListView = nullptr;
    QLabel* LBPrj = nullptr;
    TKolvexListView* PrjListView = nullptr;
    QLabel* LBObj = nullptr;
    TKolvexListView* LocListView = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

protected:
    void AfterConstruction() override;
    void SetControlResources() override;
    void showEvent(QShowEvent* event) override;

private:
    bool FShown = false;
};

// Shows the dialog modally, centred over its parent. The chosen source object (the caller owns
// it), or none when the user cancels or loading failed.
TKOwned<TKClass_KolvexObject> ShowGetWellConstructionDialog(TKOMDB_Databases* DBTree, const QString& DestPrjID,
                                                            qint32 DestLocID);
