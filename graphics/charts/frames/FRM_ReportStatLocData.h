#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"
#include "reports/kinds/TK_ReportStat.h"   // TKFrame_ReportStatLocData, the key this frame is registered for

class TKolvexCheckBox;
class TKolvexGroupBox;
class TKolvexLabel;

// Whether a statistics report combines all measurement points of a multi-object frame: the
// Boolean property 1 of the bound object (MergeAllMFrameObjects), read and written by index so
// that the frame serves whatever class names the key. The box is enabled only while the report
// element lies in a multi-object frame; elsewhere it is unchecked and the property set false
// when the frame is filled, without a change report. A click reports 203.
class TKFRM_ReportStatLocData : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ReportStatLocData, TKElementPropertyFrame)
public:
    static constexpr quint8 PropMergeAllMFrameObjects = 1;

    explicit TKFRM_ReportStatLocData(QWidget* owner);

    TKolvexGroupBox* GR1 = nullptr;
    TKolvexCheckBox* CB1 = nullptr;
    TKolvexLabel* LB1 = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    // The report element of the bound object lies in a multi-object frame.
    bool InMultiObjectFrame() const;
};
