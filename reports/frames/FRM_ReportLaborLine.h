#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class QButtonGroup;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexRadioButton;

// A line of a laboratory-control report: its name (293), its kind, which rebuilds the line's
// child in the tree, the removal of a heading line without parameter lines after it (text, page
// break and dynamic captions only) and the repetition of dynamic captions (203).
class TKFRM_ReportLaborLine : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ReportLaborLine, TKElementPropertyFrame)
public:
    explicit TKFRM_ReportLaborLine(QWidget* owner);

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexGroupBox* GBType = nullptr;
    TKolvexRadioButton* RBMesParam = nullptr;
    TKolvexRadioButton* RBText = nullptr;
    TKolvexRadioButton* RBNewPage = nullptr;
    TKolvexRadioButton* RBMesProg = nullptr;
    TKolvexRadioButton* RBDynCaptions = nullptr;
    TKolvexCheckBox* CBEmptyHeaders = nullptr;
    TKolvexLabel* LBRH = nullptr;
    TKolvexCheckBox* CBRDyn = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void UpdateEnabling();

    QButtonGroup* FType = nullptr;
};
