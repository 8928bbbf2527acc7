#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexEdit;
class TKolvexLabel;

// The editor of a dictionary's description (bound to the dictionary): descriptor, display name
// and delimiters.
class TKFRM_DictionaryDescription : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_DictionaryDescription, TK3PropertyFrame)
public:
    explicit TKFRM_DictionaryDescription(QWidget* owner);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* LBDesc = nullptr;
    TKolvexLabel* LBName = nullptr;
    TKolvexLabel* LBDelis = nullptr;
    TKolvexEdit* EDDesc = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexEdit* EDDelis = nullptr;
};
