#pragma once

#include "ui/frames/TK3PropertyFrame.h"

#include <QtWidgets/QWidget>

class TKClass_LayoutListPicture;
class TKolvexEdit;
class TKolvexLabel;

// The preview of a layout-list picture: white, the picture drawn into the whole box with its
// aspect kept.
class TKLayoutListPicturePreview : public QWidget {
    Q_OBJECT
public:
    explicit TKLayoutListPicturePreview(QWidget* parent);
    TKClass_LayoutListPicture* Entry = nullptr;   // not owned

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A picture of a layout list (TKClass_LayoutListPicture): its name and a preview. Posts no
// change code.
class TKFRM_LayoutListPicture : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_LayoutListPicture, TK3PropertyFrame)
public:
    explicit TKFRM_LayoutListPicture(QWidget* owner);
    void SetupEdits() override;

    TKClass_LayoutListPicture* Entry() const;

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKLayoutListPicturePreview* PBPreview = nullptr;
};
