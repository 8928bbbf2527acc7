#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexLabel;

// The column headings of a report: drawn, repeated on each page, drawn without data (202 each).
class TKFRM_KReportHeader : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KReportHeader, TKElementPropertyFrame)
public:
    explicit TKFRM_KReportHeader(QWidget* owner);

    TKolvexCheckBox* CBDraw = nullptr;
    TKolvexCheckBox* CBRepeat = nullptr;
    TKolvexCheckBox* CBWithoutData = nullptr;
    TKolvexLabel* LBHint = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
