#pragma once

#include "graphics/logs/frames/KolvexMFrameIndex.h"
#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexCBDropDownList;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The layer table of a groundwater column (TKClass_GWaterSource), 203: "(Automatic)" or one of the
// loaded object's layer tables, the table finally used beside it, and the object's number in a
// multi-object frame.
class TKFRM_GWaterDataSource : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_GWaterDataSource, TKLogPropertyFrame)
public:
    explicit TKFRM_GWaterDataSource(QWidget* owner);

    TKolvexCBDropDownList* CBSources = nullptr;
    TKolvexLabel* LBAuto = nullptr;
    TKMFrameIndexControls Index;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void UpdateUsedTable();
};
