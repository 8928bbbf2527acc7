#pragma once

#include "ui/frames/TK3PropertyFrame.h"

#include <QtCore/QStringList>

class QComboBox;
class TKClass_PendraO_Action;
class TKFRM_InputPropertiesValues;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexPanel;

// A foundation action: its name (a result's tree name, read-only), comment, unit system, the
// custom-foundation switch of a predefined foundation, the variation count and its values.
class TKFRM_PendraO_Action : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_PendraO_Action, TK3PropertyFrame)
public:
    explicit TKFRM_PendraO_Action(QWidget* owner);

    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* Edit_Name = nullptr;
    TKolvexLabel* LBUnitSystem = nullptr;
    QComboBox* CBUnitSystem = nullptr;
    TKolvexLabel* LBComment = nullptr;
    TKolvexMemo* Memo_Comment = nullptr;
    TKolvexCheckBox* CBCustom = nullptr;
    TKolvexLabel* LBVariationCount = nullptr;
    TKolvexPanel* PNInput = nullptr;
    TKFRM_InputPropertiesValues* InputFrame = nullptr;

private:
    TKClass_PendraO_Action* Action() const;
    void RefreshVariationCount();
    void ArrangeInput();

    QStringList FUnitSystemGUIDs;
};
