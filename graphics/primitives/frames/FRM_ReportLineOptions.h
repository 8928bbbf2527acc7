#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexCheckBox;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The line options of a report table: which lines the report drops. It edits the nearest
// report data source ("TKClass_ReportDataSource", found by class name) among the bound object's
// ancestors through its idents; every change reports 203.
class TKFRM_ReportLineOptions : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ReportLineOptions, TK3PropertyFrame)
public:
    static constexpr quint8 PropRemoveEmptyLines = 5;
    static constexpr quint8 PropEmptyCheckCol = 6;
    static constexpr quint8 PropRemoveDuplicateLines = 10;
    static constexpr quint8 PropRemoveEmptyMeasurementLines = 11;
    static constexpr quint8 PropSampleGDConnect = 15;

    explicit TKFRM_ReportLineOptions(QWidget* owner);

    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;
    // The data source edited; none when the bound object has none above it.
    TK_Kolvex* DataSource() const { return FDataSource; }

    TKolvexCheckBox* CBCheckEmpty = nullptr;
    TKolvexLabel* LBEmpty = nullptr;
    TKolvexSpinEdit* EDCheckCol = nullptr;
    TKolvexCheckBox* CBRemIL = nullptr;
    TKolvexCheckBox* CBRemWMes = nullptr;
    TKolvexGroupBox* GBSampleGD = nullptr;
    TKolvexRadioButton* RBTop = nullptr;
    TKolvexRadioButton* RBAll = nullptr;

private:
    void CheckChanged(TKolvexCheckBox* box, quint8 ident);
    void ColumnChanged();
    void SampleGDClick();
    void RefreshColumnEnabled();

    TK_Kolvex* FDataSource = nullptr;   // not owned
};
