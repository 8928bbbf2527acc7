#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class QComboBox;
class TKolvexCBDropDownList;
class TKolvexLabel;
class TKolvexRadioButton;

// The levels of the fill patterns (TKClass_LayerSignLevel), all 203: colour and fill together
// from one level, or separately; each list holds "Automatic" and the levels 1 to 3 (the stored
// byte is the entry's index), its hint the data fields of the chosen level in the log's layer
// table.
class TKFRM_LogSignLevel : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_LogSignLevel, TKLogPropertyFrame)
public:
    explicit TKFRM_LogSignLevel(QWidget* owner);

    TKolvexRadioButton* RBMerge = nullptr;
    TKolvexRadioButton* RBDiff = nullptr;
    TKolvexCBDropDownList* CBMergeLevel = nullptr;
    TKolvexLabel* LBBackColor = nullptr;
    TKolvexCBDropDownList* CBBackColor = nullptr;
    TKolvexLabel* LBSign = nullptr;
    TKolvexCBDropDownList* CBSign = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    TKolvexCBDropDownList* MakeLevelList(const char* name, qint32 left, qint32 top, quint8 ident);
    void LevelTypeClick(quint8 type);
    void LevelChange(quint8 ident, const QComboBox* list);
    void UpdateEnabling(bool separate);
    void UpdateHints();
};
