#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKClass_SectionScene;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// A distance-ruler scene (shown for the frame key TKFrame_SectionSceneObjectInfo; it edits the
// scene): name (293), visibility (227), height, alignment top or bottom and vertical offset
// (228).
class TKFRM_SectionSceneObjectInfo : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SectionSceneObjectInfo, TK3PropertyFrame)
public:
    explicit TKFRM_SectionSceneObjectInfo(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexEdit* EDName = nullptr;
    TKolvexCheckBox* CBVisible = nullptr;
    TKolvexSpinEdit* EdHeight = nullptr;
    TKolvexRadioButton* RBTop = nullptr;
    TKolvexRadioButton* RBBottom = nullptr;
    TKolvexSpinEdit* EdOY = nullptr;

private:
    TKClass_SectionScene* Scene() const;
    template <class F>
    void EditScene(quint16 Code, F&& Write);
};
