#pragma once

#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/document/frames/TKElementPropertyFrame.h"
#include "graphics/logs/frames/KolvexMFrameIndex.h"

class TKClass_GraphicElementar;

// The data source of a grain-size series (TKClass_KDChartDataSource through
// TKFrame_DataScourceGrain): the sample number inside a multi-object frame, at least 1 (203).
class TKFRM_KDChartDataSourceGrain : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KDChartDataSourceGrain, TKElementPropertyFrame)
public:
    explicit TKFRM_KDChartDataSourceGrain(QWidget* owner);

    TKMFrameIndexControls MFrame;

    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    TKClass_GraphicElementar* FElement = nullptr;   // not owned
};
