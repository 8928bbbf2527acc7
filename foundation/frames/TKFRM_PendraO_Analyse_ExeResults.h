#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKClass_PendraO_Analyse_ExeResults;
class TKolvexCxTreeList;
class TKolvexSpeedButton;

// The stored results a post-processing run evaluates, grouped by their analysis type: Add picks
// results in the selection dialog, Delete removes the selected ones.
class TKFRM_PendraO_Analyse_ExeResults : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_PendraO_Analyse_ExeResults, TK3PropertyFrame)
public:
    explicit TKFRM_PendraO_Analyse_ExeResults(QWidget* owner);

    void SetupEdits() override;
    void SetFrameEditMode(bool EditMode) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void AddClick();
    // Asks first; removes the entries of the selected result nodes.
    void DeleteClick();
    void RefreshButtons();

    TKolvexSpeedButton* BTAdd = nullptr;
    TKolvexSpeedButton* BTDelete = nullptr;
    TKolvexCxTreeList* ResultList = nullptr;

private:
    void BuildTree();
    TKClass_PendraO_Analyse_ExeResults* Results() const;

    bool FEditMode = true;
};
