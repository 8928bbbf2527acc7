#pragma once

// A borderless pop-up listing the drawing layers of a document to choose one: top left at the
// given point (kept on the screen), the given width; Enter or a double click takes the selected
// layer, Escape cancels.

#include "graphics/window/frames/GraphicsPopupDialog.h"

#include <QtCore/QPoint>

class QKeyEvent;
class TKClass_Graphic;
class TKolvexListView;
class TKolvexSpeedButton;

class TGRF_SelectLayer : public TKGraphicsPopupDialog {
    Q_OBJECT
public:
    explicit TGRF_SelectLayer(QWidget* owner = nullptr);

    TKolvexListView* LVLayers = nullptr;
    TKolvexSpeedButton* BTOK = nullptr;
    TKolvexSpeedButton* BTCancel = nullptr;

    // Lists the document's layers, leaving out those of cross sections and site plans, and
    // selects the one numbered Layer (none for -1).
    void FillLayers(const TKClass_Graphic* Graphic, qint32 Layer);
    // The number of the selected layer; -1 when none is selected.
    qint32 SelectedLayer() const;
    // Ends with OK when a layer is selected.
    void TakeSelection();

    void SetControlResources() override;

protected:
    void AfterConstruction() override;
    void TakeEntry() override { TakeSelection(); }
};

// The place of a pop-up of the size with its top left corner at Pos, kept inside the available
// geometry of the screen that holds Pos.
QPoint ClampPopupToScreen(const QPoint& Pos, const QSize& Size);

// True with Layer the chosen layer's number; false on cancel (Layer unchanged).
bool SelectGraphicLayer(const TKClass_Graphic* Graphic, qint32& Layer, const QPoint& Pos, qint32 Width);
