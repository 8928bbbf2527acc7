#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexButton;

// The line node of a cross section (TKClass_SectionPoints): as the objects node, the button
// captioned "Cross-section: Line of section".
class TKFRM_SectionPoints : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SectionPoints, TK3PropertyFrame)
public:
    explicit TKFRM_SectionPoints(QWidget* owner);

    TKolvexButton* BTS = nullptr;
};
