#pragma once

// The small borderless pop-up that edits a drawing layer in place: its name and whether its
// elements go to the screen, to the printer and are offered as a quick setting. Enter acts as
// OK, Escape as Cancel; an empty name (1643) or the name of another layer in any letter case
// (1090) is refused and the dialog stays open.

#include "graphics/window/frames/GraphicsPopupDialog.h"

#include <QtCore/QPoint>
#include <QtCore/QString>

class QKeyEvent;
class TKClass_Layer;
class TKClass_Layers;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexSpeedButton;

class TGRF_LayerProperties : public TKGraphicsPopupDialog {
    Q_OBJECT
public:
    explicit TGRF_LayerProperties(QWidget* owner = nullptr);

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EdName = nullptr;
    TKolvexLabel* LBDrawOn = nullptr;
    TKolvexCheckBox* CBScreen = nullptr;
    TKolvexCheckBox* CBPrinter = nullptr;
    TKolvexCheckBox* CBQuickSetting = nullptr;
    TKolvexSpeedButton* BTOK = nullptr;
    TKolvexSpeedButton* BTCancel = nullptr;

    // Fills the controls from the layer and remembers its name; the list is where other
    // layers' names are looked up.
    void Setup(TKClass_Layers* List, TKClass_Layer* Layer);
    // Checks the entry; writes it into the layer and closes with OK when it passes.
    void TakeEntry() override;

    void SetControlResources() override;

protected:
    void AfterConstruction() override;

private:
    TKClass_Layers* FList = nullptr;
    TKClass_Layer* FLayer = nullptr;
    QString FOpenedName;
};

// Edits the layer with the pop-up at the screen point; true when closed with OK.
bool EditLayerProperties(TKClass_Layers* List, TKClass_Layer* Layer, const QPoint& Pos);
