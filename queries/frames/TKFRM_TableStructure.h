#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexEdit;
class TKolvexLabel;

// The description of a table structure, shown read-only: name, descriptor, flag word, table
// type, language and inventory type. Nothing is stored.
class TKFRM_TableStructure : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_TableStructure, TK3PropertyFrame)
public:
    explicit TKFRM_TableStructure(QWidget* owner);
    void SetupEdits() override;

    TKolvexEdit* EDName = nullptr;
    TKolvexEdit* EDDescriptor = nullptr;
    TKolvexEdit* EDOptions = nullptr;
    TKolvexEdit* EDTableType = nullptr;
    TKolvexEdit* EDLanguage = nullptr;
    TKolvexEdit* EDInvType = nullptr;
};
