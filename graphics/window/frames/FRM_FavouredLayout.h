#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKClass_FavouredLayout;
class TKolvexBtnEdit;
class TKolvexCheckBox;
class TKolvexLabel;

// A favoured layout (TKClass_FavouredLayout): the layout or layout-list file, for a list the
// entry (a layout or report picked from the list's entry tree), and the start-layout mark. The
// entry row is enabled only for a layout list. Posts no change code.
class TKFRM_FavouredLayout : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_FavouredLayout, TK3PropertyFrame)
public:
    explicit TKFRM_FavouredLayout(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKClass_FavouredLayout* Favoured() const;
    // The file dialog of the file edit's button.
    void ChooseFile();
    // The entry picker of the entry edit's button.
    void ChooseEntry();
    // The path with the program data folder (any letter case) replaced by the root macro.
    static QString WithRootMacro(const QString& Path);

    TKolvexLabel* LBFile = nullptr;
    TKolvexBtnEdit* EDFile = nullptr;
    TKolvexLabel* LBEntry = nullptr;
    TKolvexBtnEdit* EDEntry = nullptr;
    TKolvexCheckBox* CBStartLayout = nullptr;

private:
    void UpdateEntryRow();
};
