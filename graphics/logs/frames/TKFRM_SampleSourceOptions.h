#pragma once

#include "graphics/logs/frames/KolvexMFrameIndex.h"
#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexCBDropDownList;
class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// Which samples a sample column draws (TKClass_SampleSourceOptions), 203: the sample types
// included or excluded and the field holding them, the fields of the interval boundaries, and
// the object's number in a multi-object frame.
class TKFRM_SampleSourceOptions : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SampleSourceOptions, TKLogPropertyFrame)
public:
    explicit TKFRM_SampleSourceOptions(QWidget* owner);

    TKolvexEdit* EDArten = nullptr;
    TKolvexRadioButton* RBInc = nullptr;
    TKolvexRadioButton* RBEx = nullptr;
    TKolvexCBDropDownList* CBFields = nullptr;
    TKolvexCBDropDownList* CBSampleBeg = nullptr;
    TKolvexCBDropDownList* CBSampleEnd = nullptr;
    TKMFrameIndexControls Index;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void FieldChange(TKolvexCBDropDownList* List);

    QString FDefaultSignField;
};
