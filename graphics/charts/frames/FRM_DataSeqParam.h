#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKClass_KolvexObject;
class TKolvexBtnEdit;
class TKolvexCBDropDownList;
class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexImage;
class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The parameter of a data-sequence series (TKClass_DataSeqParam): which measured parameter (or
// "(Automatic)"), its optional formula, the object-frame query and depth column it comes from,
// the sample kinds and the point of a sample interval, and the object of a multi-object frame.
// What a source offers decides which controls are enabled.
class TKFRM_DataSeqParam : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_DataSeqParam, TKElementPropertyFrame)
public:
    explicit TKFRM_DataSeqParam(QWidget* owner);

    TKolvexGroupBox* GBParameter = nullptr;
    TKolvexImage* IMSource = nullptr;
    TKolvexBtnEdit* EDParam = nullptr;
    TKolvexBtnEdit* EDFormula = nullptr;
    TKolvexImage* IMQuery = nullptr;
    TKolvexBtnEdit* EDQuery = nullptr;
    TKolvexBtnEdit* EDDepth = nullptr;
    TKolvexGroupBox* GBSediment = nullptr;
    TKolvexLabel* LBSampleTypes = nullptr;
    TKolvexEdit* EDSampleTypes = nullptr;
    TKolvexRadioButton* RBInclude = nullptr;
    TKolvexRadioButton* RBExclude = nullptr;
    TKolvexLabel* LBField = nullptr;
    TKolvexCBDropDownList* CBField = nullptr;
    TKolvexLabel* LBInterval = nullptr;
    TKolvexCBDropDownList* CBInterval = nullptr;
    TKolvexGroupBox* GBMultiFrame = nullptr;
    TKolvexLabel* LBObjectNumber = nullptr;
    TKolvexSpinEdit* EDObjectNumber = nullptr;

    // The stored point position of the interval list's entry i (top, centre, bottom).
    static quint8 IntervalPoint(int Entry);
    // The sample-type field of the sample table the list offers by default.
    const QString& DefaultSampleTypeField() const { return FDefaultField; }

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void ParamEdited();
    void ParamClick();
    void FormulaEnter();
    void QueryEdited();
    void QueryClick();
    void DepthClick();
    void FieldChange();
    void ObjectNumberChange(double Value);
    // The sample table's fields of the frame object the object number selects.
    void FillFieldList();
    TKClass_KolvexObject* FrameObject() const;
    void UpdateObjectHint();
    void UpdateEnabled();

    QString FDefaultField;
};
