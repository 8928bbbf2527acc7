/*
 * Declares the property frame for a unit, with two edits for its names and a label for its GUID.
 */
#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QComboBox;
class QRadioButton;
class QSpinBox;
class TKolvexButton;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;

// A measurement unit of the link: its name, abbreviation and GUID.
class TKFRM_Pendra_Unit : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_Pendra_Unit, TK3PropertyFrame)
public:
    explicit TKFRM_Pendra_Unit(QWidget* owner);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexEdit* EDLongName = nullptr;
    TKolvexEdit* EDShortName = nullptr;
    // Filled by SetupEdits from the bound unit; nothing is written back from it.
    TKolvexLabel* LBGUID = nullptr;
};
