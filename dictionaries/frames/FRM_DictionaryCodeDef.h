#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexEdit;
class TKolvexLabel;

// The editor of a code definition of one language: its long text, stored trimmed.
class TKFRM_DictionaryCodeDef : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_DictionaryCodeDef, TK3PropertyFrame)
public:
    explicit TKFRM_DictionaryCodeDef(QWidget* owner);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* LBLong = nullptr;
    TKolvexEdit* EDLong = nullptr;
};
