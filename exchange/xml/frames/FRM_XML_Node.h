#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexEdit;
class TKolvexLabel;
class TKolvexPanel;

// A node: its tag (renames the tree node) and text, each reporting 308, and its sub-nodes in
// the embedded collection frame, connected with the node.
class TKFRM_XML_Node : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_XML_Node, TK3PropertyFrame)
public:
    explicit TKFRM_XML_Node(QWidget* owner);
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* Label1 = nullptr;
    TKolvexLabel* Label2 = nullptr;
    TKolvexLabel* LBSubNodes = nullptr;
    TKolvexEdit* Edit_XMLTag = nullptr;
    TKolvexEdit* Edit_XMLText = nullptr;
    TKolvexPanel* Panel_Collection = nullptr;
    TK3PropertyFrame* CollectionFrame = nullptr;
};
