#pragma once

#include "ui/frames/TK3PropertyFrame.h"

#include <QtCore/QStringList>

class QComboBox;
class TKClass_PendraO_GroundMass;
class TKFRM_InputPropertiesValues;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexPanel;

// A ground model: its name (a result's tree name, read-only), unit system, comment, the
// variation count and its values.
class TKFRM_PendraO_GroundMass : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_PendraO_GroundMass, TK3PropertyFrame)
public:
    explicit TKFRM_PendraO_GroundMass(QWidget* owner);

    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool ShowErrorMessage) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* Edit_Name = nullptr;
    TKolvexLabel* LBUnitSystem = nullptr;
    QComboBox* CBUnitSystem = nullptr;
    TKolvexLabel* LBComment = nullptr;
    TKolvexMemo* Memo_Comment = nullptr;
    TKolvexLabel* LBVariationCount = nullptr;
    TKolvexPanel* PNInput = nullptr;
    TKFRM_InputPropertiesValues* SubFrameProps = nullptr;

private:
    TKClass_PendraO_GroundMass* GroundMass() const;
    void RefreshVariationCount();
    void ArrangeInput();

    QStringList FUnitSystemGUIDs;
};
