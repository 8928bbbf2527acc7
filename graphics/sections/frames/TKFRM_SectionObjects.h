#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexButton;
class TKolvexPanel;

// The node button of the objects and line frames: across the top of a group-box panel, captioned
// "Cross-section:" and the node's message; a click posts the tree-view change message.
TKolvexButton* MakeSectionNodeButton(TK3PropertyFrame* frame, TKolvexPanel* panel, quint16 caption);

// The objects node of a cross section (TKClass_SectionObjects): one button across the top,
// "Cross-section: Objects"; a click tells the frame handler that the node changed (101), and the
// graphics window shows the section's objects tool.
class TKFRM_SectionObjects : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SectionObjects, TK3PropertyFrame)
public:
    explicit TKFRM_SectionObjects(QWidget* owner);

    TKolvexButton* BTS = nullptr;
};
