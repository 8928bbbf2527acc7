#pragma once

#include "ui/frames/TK3PropertyFrame.h"

#include <QtCore/QString>

class TKClass_Section;
class TKClass_SectionParams;
class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The plan size of a section in 1/10 mm: " = " width " cm" and " = " height " cm" with one
// decimal, and the smallest standard paper holding it: "A5" to "A0" with "Landscape" (1373) or
// "Portrait" (1372) and the paper's size in parentheses, ">A0" with the plan size, or "Cannot be
// displayed !" (1371).
struct TSectionPaperText {
    QString Width;
    QString Height;
    QString Format;
};
TSectionPaperText SectionPaperText(qint32 SchnittLCMM, qint32 SchnittHCMM);

// The scales and paper position of a cross section (TKClass_SectionParams): horizontal,
// vertical and optional ground-level scale, the position in centimetres, the automatic page
// layout and the plan size with the smallest paper. Every edit reports 228 (the page box 293
// when cleared).
class TKFRM_SectionParams : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SectionParams, TK3PropertyFrame)
public:
    explicit TKFRM_SectionParams(QWidget* owner);
    void SetupEdits() override;
    // 8 refreshes the plan size.
    void RefreshPropertyFrameData(qint32 Param) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexSpinEdit* EdHScale = nullptr;
    TKolvexSpinEdit* EdVScale = nullptr;
    TKolvexCheckBox* CBGroundLevel = nullptr;
    TKolvexLabel* LBGroundLevel = nullptr;
    TKolvexSpinEdit* EdGScale = nullptr;
    TKolvexSpinEdit* EdPosX = nullptr;
    TKolvexSpinEdit* EdPosY = nullptr;
    TKolvexCheckBox* CBKPage = nullptr;
    TKolvexLabel* LBWidthValue = nullptr;
    TKolvexLabel* LBHeightValue = nullptr;
    TKolvexLabel* LBMinPaper = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TKClass_SectionParams* Params() const;
    TKClass_Section* ParentSection() const;
    void RefreshPlanSize();
    void Report(quint16 Code);
};
