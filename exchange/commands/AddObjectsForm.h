#pragma once

#include "core/collections/TStringList.h"
#include "core/model/TK_Kolvex.h"
#include "db/project/PJ_MesTypes.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

#include <functional>

class IKolvexObjectQuery;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMimeData;
class QPushButton;
class QVBoxLayout;
class TKClass_DatabaseProject;
class TKClass_KQResult;
class TKClass_KQResultObject;
class TKOM_Elementar;
class TKolvexListView;
class TPJO_Database;

// The collecting half of the two add-objects windows (objects taken over from other projects
// into a project, or into a database that numbers its objects uniquely). The user drags
// object, query and group nodes of the database tree onto the list; every object found joins
// the list query, a free-standing group owned by the form, and gets a row with its hit picture
// (measured values, documents). All listed objects come from one source database; the same
// object is listed once. The windows differ in which drags they take, which objects they skip
// and what a drop tells the main window; OK is theirs.
class TKolvexAddObjectsForm : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TKolvexAddObjectsForm(QWidget* owner = nullptr);

    // The list query (kqqet_group); its result holds one hit per row.
    TKOwned<TK_Kolvex> AnDlgQuery;
    // The database of the listed objects; none while the list is empty.
    TPJO_Database* SourceDatabase = nullptr;   // not owned
    // The object types of the listed objects, sorted, each once.
    TStringList AddedObjectTypes;
    // A listed object has documents of the document archive.
    bool ADCDataExists = false;
    TCopyObjectOptions CopyObjectOptions;

    QLabel* Image = nullptr;
    QLabel* LabTitle = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBList = nullptr;
    TKolvexListView* LocListView = nullptr;
    QPushButton* SB_Delete = nullptr;
    QGroupBox* GBLegend = nullptr;
    QLabel* LegendImages[4] = {};
    QLabel* LegendTexts[4] = {};
    QGroupBox* GBOptions = nullptr;
    QCheckBox* CBxMES = nullptr;
    QCheckBox* CBxADC = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    // The list query and its hits.
    IKolvexObjectQuery* ListQuery() const;
    TKClass_KQResult* ListResult() const;
    qint32 ListCount() const;
    TKClass_KQResultObject* ListHit(qint32 Index) const;
    // The open project of a listed hit (opened when needed); none when it is not available.
    TKClass_DatabaseProject* HitProject(const TKClass_KQResultObject& Hit) const;
    // Hands each listed object with its open project to Take (false ends the walk), under the
    // action window whose cancel ends it as well; rows without a project are passed over. The
    // objects whose project refuses their export are not handed: their number is answered.
    using TTakeListed =
        std::function<bool(qint32 Index, TKClass_KQResultObject& Hit, TKClass_DatabaseProject& Source)>;
    qint32 TakeListedObjects(const TTakeListed& Take);

    // Adds the object of an object node, or each object of an object-query node (expanded and
    // run when needed), under the action window with its cancel; true when one was added. An
    // object of a second source database stops the drop with message 5161; what was added
    // stays.
    bool AddNode(TK_Kolvex* Node);
    // The node a drag of the data brings when this window takes it; none otherwise. Only nodes of
    // this process's database tree, selected there, are taken; a drag with a source widget must
    // come from that tree.
    TKOM_Elementar* AcceptedDragNode(const QMimeData* Data, const QObject* Source) const;
    // The drop: the node, looked up again once the drop is over, is added.
    void LocListViewDragDrop(const QMimeData* Data, const QObject* Source);
    // Removes the selected rows with their hits; an empty list forgets its source database.
    void SB_DeleteClick();
    // Asks the main window to close the command (command 48).
    void ButtonCancelClick();
    virtual void ButtonOKClick() = 0;

    void SetControlResources() override;
    void SetControlStatus() override;
    void CallHelp() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

protected:
    void CreateMethodObjects() override;
    void FreeMethodObjects() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

    // ---- What tells the two windows apart.
    // The tree's node may be dropped onto the list.
    virtual bool CanDropNode(TKOM_Elementar& Node) const = 0;
    // The hit's object belongs to the target itself and is skipped.
    virtual bool IsTargetObject(const TKClass_KQResultObject& Hit, const TPJO_Database& Database) const
    {
        Q_UNUSED(Hit);
        Q_UNUSED(Database);
        return false;
    }
    // A drop added objects.
    virtual void NodesAdded() {}

    // The caption: "Add objects", with " : " and the target's name when there is one.
    void SetTargetCaption(const QString& TargetName);
    // The layout below the options, where a window adds its own groups.
    QVBoxLayout* ExtraLayout = nullptr;

private:
    // One object of the query: false when it was not added; Stop set when the drop ends here.
    bool AddObject(IKolvexObjectQuery& Query, TKClass_KQResultObject& Hit, const QString& Name, bool& Stop);
};
