#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKClass_SectionObjectInfoOptions;
class TKolvexButton;
class TKolvexCBDropDownList;
class TKolvexEdit;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The labelling of a distance ruler (TKClass_SectionObjectInfoOptions): heading, start and end
// offsets of the ruler, the label macro with the macro dialog, its translation type and whether
// the labels stand below the objects or between them; every edit reports 233.
class TKFRM_SectionObjectInfoOptions : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SectionObjectInfoOptions, TK3PropertyFrame)
public:
    explicit TKFRM_SectionObjectInfoOptions(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexEdit* EDCaption = nullptr;
    TKolvexSpinEdit* EdStart = nullptr;
    TKolvexSpinEdit* EdEnd = nullptr;
    TKolvexEdit* EDMacro = nullptr;
    TKolvexButton* BTMacro = nullptr;
    TKolvexCBDropDownList* CBL_TRC = nullptr;
    TKolvexRadioButton* RBBelow = nullptr;
    TKolvexRadioButton* RBBetween = nullptr;

private:
    TKClass_SectionObjectInfoOptions* Options() const;
    void EditMacro();
    template <class F>
    void EditOptions(F&& Write);
};
