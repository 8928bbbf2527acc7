/*
 * Declares the property frame for a foundation type, which overrides SetFrameEditMode because one
 * of its edits depends on a check box.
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

// A foundation type: its names, its sublevel properties and its drawing.
class TKFRM_Pendra_FoundationType : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_Pendra_FoundationType, TK3PropertyFrame)
public:
    explicit TKFRM_Pendra_FoundationType(QWidget* owner);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void SetFrameEditMode(bool EditMode) override;
    TKolvexEdit* EDName = nullptr;
    TKolvexEdit* EDGeneratorName = nullptr;
    TKolvexEdit* EDXMLParameterName = nullptr;
    TKolvexEdit* EDXMLName = nullptr;
    TKolvexCheckBox* CBHasSections = nullptr;
    // Enabled only while CBHasSections is checked.
    TKolvexEdit* EDSectionsName = nullptr;
    TKolvexLabel* LBDrawType = nullptr;
    // Has no handler of its own; choosing it is noticed through RBDrawSpudcan losing its check.
    QRadioButton* RBDrawNone = nullptr;
    QRadioButton* RBDrawSpudcan = nullptr;
};
