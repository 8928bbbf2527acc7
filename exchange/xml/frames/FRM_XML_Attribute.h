#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexEdit;
class TKolvexLabel;

// An attribute: its name (renames the tree node) and content, each reporting 308.
class TKFRM_XML_Attribute : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_XML_Attribute, TK3PropertyFrame)
public:
    explicit TKFRM_XML_Attribute(QWidget* owner);
    void SetupEdits() override;

    TKolvexLabel* Label1 = nullptr;
    TKolvexLabel* Label2 = nullptr;
    TKolvexEdit* Edit_AttributeName = nullptr;
    TKolvexEdit* Edit_AttributeContent = nullptr;
};
