#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexCBDropDown;
class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexRadioButton;

// The inclination settings of the scale parameters that own the edited object: the field that
// holds the inclination (AngleField), whether the graphic shows the adjusted inclination
// (UseAngleInGraphic) and whether 0° means horizontal (AngleNullHorizontal). The field box
// lists the field names of the project object the owning graphic element draws and takes free
// text. Each change reports 207.
class TKFRM_ScaleParamsAngle : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ScaleParamsAngle, TK3PropertyFrame)
public:
    // The scale parameters' idents.
    static constexpr quint8 PropAngleField = 11;
    static constexpr quint8 PropUseAngleInGraphic = 12;
    static constexpr quint8 PropAngleNullHorizontal = 13;

    explicit TKFRM_ScaleParamsAngle(QWidget* owner);

    void SetupEdits() override;

    // The scale parameters that own the object (the nearest ancestor of their class); none
    // without.
    static TK_Kolvex* ScaleParamsOf(TK_Kolvex* object);

    TKolvexLabel* LBAngle = nullptr;
    TKolvexCBDropDown* CBAngle = nullptr;
    TKolvexCheckBox* CBUseAngle = nullptr;
    TKolvexRadioButton* RBVer = nullptr;
    TKolvexRadioButton* RBHor = nullptr;

private:
    // The scale parameters written to, when not filling the controls; none otherwise.
    TK_Kolvex* EditedParams() const;
};
