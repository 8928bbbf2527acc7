#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKClass_SectionScene;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// Scene sizes and offsets are shown in millimetres and stored in 1/10 mm into 16-bit properties:
// the entries stop at what those hold.
constexpr double SectionSceneMaxMM = 3276.7;
// The millimetres in 1/10 mm, rounded half to even and held within the 16-bit range the
// properties store (the minimum given in 1/10 mm).
qint16 SectionSceneTenthsOfMM(double MM, qint32 MinimumTenths = -32767);

// One scene of a cross section (TKClass_SectionScene): name (293), visibility and the objects it
// applies to (227), width automatic or user-defined, height and offsets (228). A ground-level
// scene shows only its name and visibility.
class TKFRM_SectionScene : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SectionScene, TK3PropertyFrame)
public:
    explicit TKFRM_SectionScene(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexEdit* EDName = nullptr;
    TKolvexCheckBox* CBVisible = nullptr;
    TKolvexGroupBox* GBSize = nullptr;
    TKolvexRadioButton* RBAuto = nullptr;
    TKolvexRadioButton* RBUser = nullptr;
    TKolvexSpinEdit* EdWidth = nullptr;
    TKolvexLabel* LBHeight = nullptr;
    TKolvexSpinEdit* EdHeight = nullptr;
    TKolvexGroupBox* GBOffset = nullptr;
    TKolvexSpinEdit* EdOX = nullptr;
    TKolvexSpinEdit* EdOY = nullptr;
    TKolvexGroupBox* GBObjects = nullptr;
    TKolvexRadioButton* RBObjectsUser = nullptr;
    TKolvexRadioButton* RBObjectsLeft = nullptr;
    TKolvexRadioButton* RBObjectsRight = nullptr;

private:
    TKClass_SectionScene* Scene() const;
    void ApplyEnabling();
    template <class F>
    void EditScene(quint16 Code, F&& Write);
};
