#pragma once

#include "ui/frames/TK3PropertyFrame.h"

#include <QtCore/QStringList>

class QComboBox;
class TKClass_PendraO_AnalyseExecute;
class TKFRM_InputPropertiesValues;
class TKFRM_InputPropertyValue;
class TKFRM_PendraO_Analyse_ExeResults;
class TKolvexButton;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexPanel;

// An analysis run: its name (a result's tree name, read-only), comment, unit system, variation
// count and values, the actions and ground models it computes (a basic run) or the stored
// results it evaluates (a post-processing run), and the Run button that starts the analysis
// program. The XML debug button and the kept-files box are shown only to an administrator
// (EditPendraConfig).
class TKFRM_PendraO_AnalyseExecute : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_PendraO_AnalyseExecute, TK3PropertyFrame)
public:
    explicit TKFRM_PendraO_AnalyseExecute(QWidget* owner);

    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool ShowErrorMessage) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // Runs the analysis. Earlier results go only after the user agreed and the new run stored
    // results of its own; a missing program, a cancelled or failed run keep them.
    void Btn_RunClick();
    // Writes the input files of the series beside a file the user chooses, runs nothing.
    void BTDebugClick();

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* Edit_Name = nullptr;
    TKolvexLabel* LBUnitSystem = nullptr;
    QComboBox* CBUnitSystem = nullptr;
    TKolvexLabel* LBComment = nullptr;
    TKolvexMemo* Memo_Comment = nullptr;
    TKolvexLabel* LBVariationCount = nullptr;
    TKolvexPanel* PNInput = nullptr;
    TKFRM_InputPropertiesValues* InputFrame = nullptr;
    TKolvexPanel* PNActions = nullptr;
    TKFRM_InputPropertyValue* ActionFrame = nullptr;
    TKolvexPanel* PNGroundMasses = nullptr;
    TKFRM_InputPropertyValue* GroundMassFrame = nullptr;
    TKolvexPanel* PNResults = nullptr;
    TKolvexLabel* LBResults = nullptr;
    TKFRM_PendraO_Analyse_ExeResults* ResultsFrame = nullptr;
    TKolvexPanel* PNRun = nullptr;
    TKolvexButton* Btn_Run = nullptr;
    TKolvexButton* BTDebug = nullptr;
    TKolvexCheckBox* CBCopyResultFiles = nullptr;

private:
    TKClass_PendraO_AnalyseExecute* Run() const;
    void RefreshVariationCount(bool Refreshed);
    void Arrange();

    QStringList FUnitSystemGUIDs;
    qint32 FInputTop = 0;
};
