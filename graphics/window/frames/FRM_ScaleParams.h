#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKClass_LoadedKolvexObject;
class TKClass_ScaleParams;
class TKolvexCBDropDown;
class TKolvexCBDropDownList;
class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The vertical scale of depth-based elements (TKClass_ScaleParams): scale 1:n, automatic
// correction, fit to page, a scale read from an object field, the drawn range (range dialog),
// page breaks (page-break dialog), dynamic ground level, the factor for depths and the unit
// relation. Scale and page options post 206, range, factor and data-sequence start 207.
class TKFRM_ScaleParams : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ScaleParams, TKElementPropertyFrame)
public:
    explicit TKFRM_ScaleParams(QWidget* owner);

    TKolvexLabel* LBScale = nullptr;
    TKolvexSpinEdit* REScale = nullptr;
    TKolvexCBDropDown* CBHeadFields = nullptr;
    TKolvexCheckBox* CBAutoScale = nullptr;
    TKolvexCheckBox* CBFitToPage = nullptr;
    TKolvexLabel* LBRange = nullptr;
    TKolvexSpinEdit* REVon = nullptr;
    TKolvexSpinEdit* REBis = nullptr;
    TKolvexCheckBox* CBAutoRange = nullptr;
    TKolvexLabel* LBBreak = nullptr;
    TKolvexCheckBox* CBUserBreak = nullptr;
    TKolvexSpinEdit* REBreak = nullptr;
    TKolvexCheckBox* CBAutoBreak = nullptr;
    TKolvexCheckBox* CBNullBase = nullptr;
    TKolvexSpinEdit* EDFactor = nullptr;
    TKolvexCBDropDownList* CBUFactor = nullptr;
    TKolvexCheckBox* CBStartDS = nullptr;

    // Binds and takes the project object loaded by the element above the scale parameters.
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    // Refills for 0 and 2.
    void RefreshPropertyFrameData(qint32 Param) override;
    TKClass_LoadedKolvexObject* CurrentObject() const { return FCurrentObject; }

    // The maximum depth of the nearest graphic group above, 0 without one.
    double GetAutoRangeTo() const;
    // The range dialog focused on "from" (0) or "to" (1), as entering the edits opens it.
    void EditRange(int Field);
    // The page-break dialog, as entering the break edit or checking "User-defined" opens it.
    void EditPageBreak();
    // The number dialog for the factor for depths.
    void EditFactor();

protected:
    void FillEdits() override;
    void FillHelpValues() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TKClass_ScaleParams* Params() const;
    void SetRangeTo();
    void SetStatus();
    void ScaleChange();
    void HeadFieldChange();
    void UnitFactorChange();
    void AutoRangeChange();
    void UserBreakChange();
    void StartDSChange();

    TKClass_LoadedKolvexObject* FCurrentObject = nullptr;   // not owned
    bool FDialogOpen = false;
};
