#pragma once

#include "core/model/TK_Kolvex.h"
#include "exchange/commands/TKolvexCustomerMethod.h"

class IKolvexObjectQuery;
class QLabel;
class QMimeData;
class QPushButton;
class TKClass_KQResultObject;
class TKClass_Table;
class TKDO_DF_ExecuteCommandSet;
class TKOM_Elementar;
class TKolvexListView;
class TPJO_Database;

// The object list of a customer project (method CWT_ProjectBuildMIRT, "Edit object list"): a
// window beside the tree onto whose list boreholes are dragged from object and query nodes of
// the same database; saving writes the list into the link table PROJ_AUF (project number,
// borehole number) in one transaction. Objects without a borehole number (general data
// AUF_ID) are left out.
class TMethProjectBuildMIRT : public TKolvexCustomerMethod {
    Q_OBJECT
public:
    explicit TMethProjectBuildMIRT(QWidget* owner = nullptr);
    ~TMethProjectBuildMIRT() override;

    // The fields of PROJ_AUF.
    static TKOwned<TKClass_Table> CreateProjectObjectsTable();
    // Adds the delete of the project's rows of PROJ_AUF (the number bound) to the set.
    static void AddDeleteProjectObjects(TPJO_Database& Database, TKDO_DF_ExecuteCommandSet& Set, qint32 Number);

    TKOM_Elementar* QueryNode = nullptr;   // not owned
    TPJO_Database* TheDatabase = nullptr;  // not owned
    qint32 ProjectNumber = 0;
    IKolvexObjectQuery* NodeQuery = nullptr;   // the node's query, not owned
    TKOwned<TK_Kolvex> WorkQuery;              // the editable list
    TKOwned<TKClass_Table> PrjAufTab;

    QLabel* Image = nullptr;
    QLabel* LabTitle = nullptr;
    QLabel* LBList = nullptr;
    TKolvexListView* LocListView = nullptr;
    QPushButton* SB_Delete = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonApply = nullptr;

    // The listed hits.
    qint32 ListCount() const;
    TKClass_KQResultObject* ListHit(qint32 Index) const;

    void SetControlResources() override;
    void SetControlStatus() override;

    // The node a drag brings when this window takes it: an object or object-query node of the
    // same database, selected in its tree; none otherwise.
    TKOM_Elementar* AcceptedDragNode(const QMimeData* Data, const QObject* Source) const;
    // The drop: the node, looked up again once the drop is over, adds its objects.
    void LocListViewDragDrop(const QMimeData* Data, const QObject* Source);
    // Adds the object of an object node or every object of an object-query node; true when one
    // was added.
    bool AddNode(TKOM_Elementar& Node);
    void SB_DeleteClick();
    // Writes the list into PROJ_AUF and refreshes the project's node.
    void SaveList();
    void ButtonOKClick();
    void ButtonCancelClick();
    void ButtonApplyClick();

protected:
    bool TakeCustomerNode() override;
    void BeforeDestruction() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    IKolvexObjectQuery* Work() const;
    // One hit of a query: false when it was skipped.
    bool AddHit(IKolvexObjectQuery& Query, const TKClass_KQResultObject& Hit);
    void RebuildList();
    // The project's node found again after a refresh of the tree.
    TKOM_Elementar* ProjectNode() const;
    quint64 FNodeSerial = 0;
};
