#pragma once

#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/document/frames/TKElementPropertyFrame.h"
#include "graphics/logs/frames/KolvexMFrameIndex.h"

class TKClass_GraphicElementar;
class TKClass_LoadedKolvexObject;
class TKolvexBtnEdit;
class TKolvexCBDropDown;
class TKolvexEdit;
class TKolvexImage;
class TKolvexLabel;
class TKolvexRadioButton;

// Where a chart series takes its values from (TKClass_KDChartDataSource), every edit 203: the
// kind of investigation point (object 1, filters 8, samples 9 or a query 0), the query of a
// query source, the selection of measuring points by the contents of a field (the fields of the
// element's current object, the default field stored as empty) included or excluded, and the
// object of a multi-object frame (0 for all).
class TKFRM_KDChartDataSource : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KDChartDataSource, TKElementPropertyFrame)
public:
    explicit TKFRM_KDChartDataSource(QWidget* owner);

    TKolvexGroupBox* GBKind = nullptr;
    TKolvexRadioButton* RBObject = nullptr;
    TKolvexRadioButton* RBFilters = nullptr;
    TKolvexRadioButton* RBSamples = nullptr;
    TKolvexRadioButton* RBQuery = nullptr;
    TKolvexImage* IMQuery = nullptr;
    TKolvexBtnEdit* EDQuery = nullptr;
    TKolvexLabel* LBSelection = nullptr;
    TKolvexLabel* LBContents = nullptr;
    TKolvexEdit* EDContents = nullptr;
    TKolvexLabel* LBField = nullptr;
    TKolvexCBDropDown* CBField = nullptr;
    TKolvexRadioButton* RBInclude = nullptr;
    TKolvexRadioButton* RBExclude = nullptr;
    TKMFrameIndexControls MFrame;

    // The element holding the data source and its current object are remembered.
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    // The query list of the element; the chosen entry goes into the query field.
    void EDQueryBtnClick();

    TKClass_GraphicElementar* GraphicElement() const { return FElement; }
    TKClass_LoadedKolvexObject* LoadedObject() const { return FLoaded; }

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void KindClick(quint8 Kind);
    void UpdateEnabling(quint8 Kind);
    // The fields of the current object's tables of the kind (none for a query or without an
    // object), the default field remembered, and the stored field or the default one shown.
    void FillFieldList(quint8 Kind);

    TKClass_GraphicElementar* FElement = nullptr;   // not owned
    TKClass_LoadedKolvexObject* FLoaded = nullptr;  // not owned
    QString FDefaultField;
};
