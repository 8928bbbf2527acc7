#pragma once

#include "ui/frames/TK3PropertyFrame.h"

#include <QtCore/QList>

class TKClass_Graphic;
class TKolvexFrameHandler;
class TKolvexLabel;

// The frames of the quick settings of the graphic, one below the other inside the panel from
// Top on (the paper size first when the page offers it, then every live setting with a
// registered frame, a 3-pixel bevel between two); each is named "SubFrame" and the class name of
// its object, bound to it, added to Frames, and the panel ends below the last. Top moves below
// the last frame. Result: the graphic forbids editing the object list of its multi-object frames.
bool BuildQVSettingsFrames(TKClass_Graphic* Graphic, QWidget* Panel, TK3PropertyFrame* Host,
                           TKolvexFrameHandler* Handler, qint32& Top, QList<TK3PropertyFrame*>& Frames);

// The quick-view configuration of a graphic (TKClass_GraphicQVConfig): the frames of its quick
// settings, or a hint when it has none.
class TKFRM_GraphicQVConfig : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_GraphicQVConfig, TK3PropertyFrame)
public:
    explicit TKFRM_GraphicQVConfig(QWidget* owner);
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;
    void RefreshPropertyFrameData(qint32 Param) override;

    TKolvexLabel* LBQVHint = nullptr;
    // Owned through the frame panel.
    QList<TK3PropertyFrame*> SubFrames;

private:
    void FreeSubFrames();
};
