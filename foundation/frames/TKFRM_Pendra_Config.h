#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QComboBox;
class QRadioButton;
class TKolvexButton;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexSpinEdit;

// The link configuration: its version and the export of the loaded configuration as class XML.
class TKFRM_Pendra_Config : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_Pendra_Config, TK3PropertyFrame)
public:
    explicit TKFRM_Pendra_Config(QWidget* owner);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // Writes the configuration as loaded into a file the user chooses.
    void XMLExportClick();

    TKolvexEdit* EDVersion = nullptr;
    TKolvexButton* BTXMLExport = nullptr;
};
