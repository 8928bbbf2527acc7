#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"
#include "graphics/logs/frames/KolvexMFrameIndex.h"

class TKClass_GraphicElementar;
class TKolvexBtnEdit;
class TKolvexCheckBox;
class TKolvexGroupBox;
class TKolvexImage;
class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// Where a time-line data series takes its values (TKClass_KDTimeLineDataSource): the kind of
// investigation point (the children in the tree follow), the linked measuring point of filters
// and samples, the object of a multi-object frame, the parameter (picked in the macro-field
// dialog), the query of the query kind and the zero for missing values. Every edit posts 203.
class TKFRM_KDTimeLineDataSource : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KDTimeLineDataSource, TKElementPropertyFrame)
public:
    explicit TKFRM_KDTimeLineDataSource(QWidget* owner);

    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;

    // The graphic element the data source lies in; none outside one.
    TKClass_GraphicElementar* GraphicElement() const { return FElement; }

    TKolvexGroupBox* GBKind = nullptr;
    TKolvexRadioButton* RBObject = nullptr;
    TKolvexRadioButton* RBFilters = nullptr;
    TKolvexRadioButton* RBSamples = nullptr;
    TKolvexRadioButton* RBQuery = nullptr;
    TKolvexGroupBox* GBLinked = nullptr;
    TKolvexLabel* LBINVIndex = nullptr;
    TKolvexSpinEdit* EDINVIndex = nullptr;
    TKMFrameIndexControls MFrame;
    TKolvexLabel* LBFormula = nullptr;
    TKolvexBtnEdit* EDFormula = nullptr;
    TKolvexLabel* LBQuery = nullptr;
    TKolvexImage* LegQuery = nullptr;
    TKolvexBtnEdit* EDQuery = nullptr;
    TKolvexCheckBox* CBNullToZero = nullptr;

    // The macro-field dialog for the parameter; OK writes it.
    void EditFormula();
    // The query selection; the chosen entry goes into the query edit.
    void SelectQuery();

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void KindClick(quint8 Kind);
    void UpdateEnabling();
    void UpdateLinkedHint();

    TKClass_GraphicElementar* FElement = nullptr;   // not owned
};
