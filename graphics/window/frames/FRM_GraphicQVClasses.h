#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKClass_Graphic;
class TKClass_GraphicQVClasses;
class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexListView;
class TKolvexSpeedButton;

// The quick-view classes a layout offers, while the layout is designed: their order (buttons
// and dragging within the list), the settings tree that adds or removes classes, and whether the
// user's quick settings may be saved within the layout overview. Every change posts 293.
class TKFRM_GraphicQVClasses : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_GraphicQVClasses, TK3PropertyFrame)
public:
    explicit TKFRM_GraphicQVClasses(QWidget* owner);
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;

    TKClass_GraphicQVClasses* Classes() const;
    void MoveUp();
    void MoveDown();
    // The settings tree of the graphic in the properties dialog; OK rebuilds the quick-view
    // objects.
    void EditClasses();
    void SetButtonStates();

    TKolvexLabel* LBCaption = nullptr;
    TKolvexListView* SeriesView = nullptr;
    TKolvexSpeedButton* SB_Up = nullptr;
    TKolvexSpeedButton* SB_Down = nullptr;
    TKolvexSpeedButton* SB_Work = nullptr;
    TKolvexCheckBox* cbx_QickSettingsStandard = nullptr;
    // The graphic above the class list; not owned.
    TKClass_Graphic* TheGraphic = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildList();
    // After the order changed: the graphic rebuilds its quick-view objects.
    void ClassesChanged();
    void FocusTree();
};
