#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexEdit;
class TKolvexLabel;

// The editor of a dictionary code: code, database code and default long text, each stored
// without blanks at its edges.
class TKFRM_DictionaryCode : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_DictionaryCode, TK3PropertyFrame)
public:
    explicit TKFRM_DictionaryCode(QWidget* owner);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* LBCode = nullptr;
    TKolvexLabel* LBCodeDB = nullptr;
    TKolvexLabel* LBLong = nullptr;
    TKolvexEdit* EDCode = nullptr;
    TKolvexEdit* EDCodeDB = nullptr;
    TKolvexEdit* EDLong = nullptr;
};
