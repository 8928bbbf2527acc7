#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKClass_IDList;
class TKClass_LayoutIDsOwner;
class TKClass_LayoutList;
class TKClass_NamedIDList;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexListView;
class TKolvexSpeedButton;

// A layout group or report of a layout list (TKClass_LayoutGroup, TKClass_LayoutReport): its
// name and its layouts in id order, added from the list's layouts, deleted and reordered.
// Posts no change code.
class TKFRM_LayoutGroup : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_LayoutGroup, TK3PropertyFrame)
public:
    explicit TKFRM_LayoutGroup(QWidget* owner);
    // Binds and takes the group's named id list.
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKClass_LayoutIDsOwner* Group() const;
    TKClass_LayoutList* LayoutList() const;
    TKClass_IDList* IDs() const;

    void AddLayouts();
    void DeleteEntries();
    void MoveUp();
    void MoveDown();
    void SetButtonStates();

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexLabel* LBLayouts = nullptr;
    TKolvexSpeedButton* SB_New = nullptr;
    TKolvexSpeedButton* SB_Delete = nullptr;
    TKolvexSpeedButton* SB_Up = nullptr;
    TKolvexSpeedButton* SB_Down = nullptr;
    TKolvexListView* LVLayouts = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildList();
    TKClass_NamedIDList* FNamedIDs = nullptr;   // the bound group's; not owned
};
