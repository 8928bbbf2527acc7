#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexEdit;
class TKolvexLabel;

// The user name of a palette sign, a palette symbol or a section layer: a change sets the name
// (trailing blanks removed), refreshes the node's text and reports 208.
class TKFRM_UserClassName : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_UserClassName, TKElementPropertyFrame)
public:
    explicit TKFRM_UserClassName(QWidget* owner);

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;

protected:
    void FillEdits() override;
};
