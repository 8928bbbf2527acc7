#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexLabel;

// The steps of the quick view for a folder of the overview: four text panels that take the
// frame's width.
class TKFRM_QVLayoutFolder : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_QVLayoutFolder, TK3PropertyFrame)
public:
    explicit TKFRM_QVLayoutFolder(QWidget* owner);

    TKolvexLabel* P1 = nullptr;
    TKolvexLabel* P2 = nullptr;
    TKolvexLabel* P3 = nullptr;
    TKolvexLabel* P4 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayoutPanels();
};
