#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class QMimeData;
class TKClass_MObjectFrame;
class TKOM_Elementar;
class TKolvexLabel;
class TKolvexListView;
class TKolvexSpeedButton;

// The object list of a multi-object frame (TKClass_MObjectFrameParams): the hits of its result,
// reordered, deleted and edited in the collection dialog (276), the selected hit made the
// frame's current object (278), the data reloaded (277), and nodes of the object manager
// dropped onto it (replacing the list, or appended with Ctrl). Inside a layout list, or when the
// element disables list work, the user cannot change the list.
class TKFRM_MObjectFrameParams : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_MObjectFrameParams, TKLogPropertyFrame)
public:
    explicit TKFRM_MObjectFrameParams(QWidget* owner);

    TKolvexListView* ObjectsView = nullptr;
    TKolvexLabel* LBHint = nullptr;
    TKolvexSpeedButton* SB_Delete = nullptr;
    TKolvexSpeedButton* SB_Up = nullptr;
    TKolvexSpeedButton* SB_Down = nullptr;
    TKolvexSpeedButton* SB_Work = nullptr;
    TKolvexSpeedButton* SB_Refresh = nullptr;

    // The root of the object manager's tree that dragged nodes are looked up in; the frame
    // handler's databases node when none is set.
    TKOM_Elementar* DragNodeRoot = nullptr;   // not owned

    bool InLayoutList() const { return FInLayoutList; }
    bool ListWorkDisabled() const { return FListWorkDisabled; }

    void SB_DeleteClick();
    void SB_UpClick();
    void SB_DownClick();
    void SB_WorkClick();
    void SB_RefreshClick();

protected:
    void FillEdits() override;
    void FillHelpValues() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TKClass_MObjectFrame* Frame() const;
    bool CanChangeList() const { return !FInLayoutList && !FListWorkDisabled; }
    void BuildList();
    void SetStatus();
    void SelectionChanged();
    // The object-manager node of the drag, looked up again in the tree; none.
    TKOM_Elementar* DraggedNode(const QMimeData* Data) const;
    bool CanDrop(const QMimeData* Data, const QObject* Source) const;
    void DropNode(TKOM_Elementar& Node, bool Append);
    void DropItemsAt(const QPoint& ClientPoint);
    void ListChanged();
    void ArrangeControls();

    bool FInLayoutList = false;
    bool FListWorkDisabled = false;
};
