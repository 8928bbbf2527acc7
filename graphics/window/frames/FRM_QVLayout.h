#pragma once

#include "ui/frames/TK3PropertyFrame.h"

#include <QtCore/QList>
#include <QtCore/QString>

class QMimeData;
class TKClass_QVLayout;
class TKOM_Elementar;
class TKolvexCBDropDownList;
class TKolvexLabel;
class TKolvexListView;
class TKolvexSpeedButton;
class TFRM_QVC_SaveSettings;

// A layout of the overview with its working copy (TKClass_QVLayout): the overview's objects
// (deleted, moved, edited in the collection dialog or dropped from the object manager with Ctrl:
// 280), paging through them (281) or choosing the object of the multi-object frames (282), the
// output (283) and, below, the frames of the layout's quick settings with the save sub-frame.
// Only the printer is offered as output: the file outputs are not produced.
class TKFRM_QVLayout : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_QVLayout, TK3PropertyFrame)
public:
    explicit TKFRM_QVLayout(QWidget* owner);
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;
    // 3: the objects on the shown page are selected; 4: the save sub-frame follows the working
    // copy. Every sub-frame gets the same refresh.
    void RefreshPropertyFrameData(qint32 Param) override;

    TKolvexListView* ObjectsView = nullptr;
    TKolvexSpeedButton* SB_Delete = nullptr;
    TKolvexSpeedButton* SB_Up = nullptr;
    TKolvexSpeedButton* SB_Down = nullptr;
    TKolvexSpeedButton* SB_Work = nullptr;
    TKolvexSpeedButton* SB_Prev = nullptr;
    TKolvexSpeedButton* SB_Next = nullptr;
    TKolvexLabel* LBDest = nullptr;
    TKolvexCBDropDownList* CBDest = nullptr;
    TKolvexSpeedButton* SB_Out = nullptr;
    TKolvexLabel* PN = nullptr;
    TKolvexLabel* LBQVHint = nullptr;

    // Owned through the frame panel: the frames of the quick settings.
    QList<TK3PropertyFrame*> SubFrames;
    qint32 LastSingleSelectedIndex = -1;
    bool DisabledListWork = false;
    // Below the sub-frames when there is one; owned through the frame panel.
    TFRM_QVC_SaveSettings* SaveFrame = nullptr;

    // The root of the object manager's tree that dragged nodes are looked up in; the frame
    // handler's databases node when none is set.
    TKOM_Elementar* DragNodeRoot = nullptr;   // not owned

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TKClass_QVLayout* Layout() const;
    void FreeSubFrames();
    void BuildList();
    void SetStatus();
    void SelectionChanged();
    void SB_DeleteClick();
    void SB_UpClick();
    void SB_DownClick();
    // The selected objects one place up or down; change 280 when they moved.
    void MoveSelected(bool Up);
    void SB_WorkClick();
    void SB_PrevNextClick(bool Next);
    void DestinationChanged(int Index);
    TKOM_Elementar* DraggedNode(const QMimeData* Data) const;
    bool CanDrop(const QMimeData* Data, Qt::KeyboardModifiers Keys) const;
    void DropNode(TKOM_Elementar& Node);
    void ArrangeControls();

    QString FLastMFrameObject;
};
