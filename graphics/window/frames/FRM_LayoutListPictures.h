#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKClass_LayoutListPictures;
class TKolvexListView;
class TKolvexSpeedButton;

// The pictures of a layout list (TKClass_LayoutListPictures): add a picture file, delete and
// reorder the pictures. Posts no change code.
class TKFRM_LayoutListPictures : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_LayoutListPictures, TK3PropertyFrame)
public:
    explicit TKFRM_LayoutListPictures(QWidget* owner);
    void SetupEdits() override;

    TKClass_LayoutListPictures* Pictures() const;

    void AddPicture();
    void DeletePictures();
    void MoveUp();
    void MoveDown();
    void SetButtonStates();

    TKolvexSpeedButton* SB_New = nullptr;
    TKolvexSpeedButton* SB_Delete = nullptr;
    TKolvexSpeedButton* SB_Up = nullptr;
    TKolvexSpeedButton* SB_Down = nullptr;
    TKolvexListView* LVPictures = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildList();
    // The tree node of the nearest shown object anew.
    void RefreshTree();
};
