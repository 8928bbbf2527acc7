#pragma once

#include "core/model/TK_Kolvex.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QList>
#include <QtCore/QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QMimeData;
class QPoint;
class QPushButton;
class QToolButton;
class TKClass_DatabaseProject;
class TKClass_KQQuery;
class TKOM_Elementar;
class TPJO_Database;
class TPJO_PrjDefObj;
class TPJO_PrjDefs;

// The editor of an object group: the hits of a stored group of objects or measuring points
// edited by hand on a copy, objects coming from the object manager by drag and drop (or the
// "Add to group" command); Apply and OK store the copy as the group.
class TMethBuildObjectGroup : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMethBuildObjectGroup(QWidget* owner = nullptr);
    ~TMethBuildObjectGroup() override;

    TKClass_KQQuery* NodeQuery = nullptr;     // the node's
    TKOwned<TK_Kolvex> WorkQuery;             // the copy being edited
    TPJO_PrjDefObj* PrjDef = nullptr;
    TPJO_PrjDefs* PrjDefs = nullptr;
    QString PrjDefsPool;
    TKClass_DatabaseProject* TheProjekt = nullptr;   // none at database level
    TPJO_Database* TheDatabase = nullptr;

    QLabel* Image = nullptr;
    QLabel* TracingCaption = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBGroupName = nullptr;
    QLineEdit* EDGroupName = nullptr;
    QLabel* LBLocs = nullptr;
    QListWidget* ObjectListView = nullptr;
    QToolButton* SB_Delete = nullptr;
    QToolButton* SB_Up = nullptr;
    QToolButton* SB_Down = nullptr;
    QPushButton* BtnAssign = nullptr;
    QPushButton* BTRefresh = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    TKClass_KQQuery* Work() const;
    // The hits of the copy by visible name, in order.
    QStringList HitNames() const;

    void SetControlResources() override;
    void LanguageChanged() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CallHelp() override;
    // An object-query or measuring-point-query node with its stored definition.
    bool LoadObjToMethod() override;
    bool CanAddToGroup(TK_Kolvex* AKOMClass) override;
    void AddKOMNode(TK_Kolvex* AKOMClass) override;

    void SB_DeleteClick();
    void SB_UpClick();
    void SB_DownClick();
    void BTRefreshClick();
    // Stores the copy as the group.
    void BtnAssignClick();
    void ButtonOKClick();
    void ButtonCancelClick();
    // Moves the selected hits to the row (the end for -1).
    void MoveSelectedTo(int Row);
    // Moves the hits of the rows before the row (the end for -1) and rebuilds the list, the
    // moved hits selected.
    void MoveRowsTo(const QList<int>& Rows, int Row);
    // What a drag of the selected rows carries (owned by the caller); none without a selection.
    QMimeData* HitDragData() const;
    // The row a drop at the point of the list's viewport goes before: the row under it, the one
    // after when the point lies in its lower half, -1 (the end) below the last row.
    int DropRowAt(const QPoint& Position) const;

    // The tree node a drag of the data brings when the list takes it; none otherwise.
    TKOM_Elementar* AcceptedDragNode(const QMimeData* Data, const QObject* Source) const;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool IsMesGroup() const;
    QList<int> SelectedRows() const;
    void FillList(const QList<int>& Selected = {});
    void SetCaption();
    TKOM_Elementar* FNode = nullptr;   // not owned
};
