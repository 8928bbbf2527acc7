#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexBtnEdit;
class TKolvexCBDropDownList;
class TKolvexCheckBox;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// One line of a report footer or header: its name, the columns its label spans, the kind of
// line (text or a statistic) with the formula of the kind, the decimals, the confidence rule and
// the probability of the GOST kinds. Every edit reports 203.
class TKFRM_ReportFooterLine : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ReportFooterLine, TKElementPropertyFrame)
public:
    explicit TKFRM_ReportFooterLine(QWidget* owner);

    // The formula shown for a line kind; "-" for the kinds without one.
    static QString FormulaText(qint32 LineType);
    // The probability items.
    static const QStringList& AlphaItems();

    TKolvexGroupBox* GBName = nullptr;
    TKolvexBtnEdit* EDName = nullptr;
    TKolvexLabel* LBJoinCell = nullptr;
    TKolvexSpinEdit* EDJoinCell = nullptr;
    TKolvexGroupBox* GBType = nullptr;
    TKolvexCBDropDownList* CBType = nullptr;
    TKolvexLabel* LBDec = nullptr;
    TKolvexSpinEdit* EdDec = nullptr;
    TKolvexCheckBox* CBConfidence = nullptr;
    TKolvexLabel* LBConf = nullptr;
    TKolvexLabel* LBAlpha = nullptr;
    TKolvexCBDropDownList* CBAlpha = nullptr;
    TKolvexLabel* LBHint = nullptr;
    TKolvexLabel* LBH = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
