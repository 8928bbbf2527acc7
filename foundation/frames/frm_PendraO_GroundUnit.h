#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QComboBox;
class TKClass_PendraO_GroundUnit;
class TKFRM_InputPropertiesValues;
class TKFRM_InputPropertyValue;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexPanel;

// One unit of a ground model: its top depth (read-only), its bottom depth as an input value,
// its ground type (free text or a text of the ground-type dictionary), its ground behaviour and
// its values. A result shows the same values read-only.
class TKFRM_PendraO_GroundUnit : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_PendraO_GroundUnit, TK3PropertyFrame)
public:
    explicit TKFRM_PendraO_GroundUnit(QWidget* owner);

    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool ShowErrorMessage) override;
    void SetFrameEditMode(bool EditMode) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The behaviour of the long text becomes the unit's; the values follow.
    void BehaviourChosen(int Index);

    TKolvexPanel* PNEdit = nullptr;
    TKolvexLabel* LBTop = nullptr;
    TKolvexEdit* EDTop = nullptr;
    TKolvexLabel* LBBottom = nullptr;
    TKFRM_InputPropertyValue* SubFrameBottom = nullptr;
    TKolvexLabel* LBGroundType = nullptr;
    QComboBox* CBGroundType = nullptr;
    TKolvexLabel* LBBehaviour = nullptr;
    QComboBox* CBBehaviour = nullptr;
    TKolvexPanel* PNReadOnly = nullptr;
    TKolvexLabel* LBReadOnly = nullptr;
    TKolvexPanel* PNProps = nullptr;
    TKFRM_InputPropertiesValues* SubFrameProps = nullptr;

private:
    TKClass_PendraO_GroundUnit* Unit() const;
    void RefreshTop();
    void Arrange();
};
