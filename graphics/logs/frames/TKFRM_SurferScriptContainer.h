#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexBtnEdit;
class TKolvexEdit;
class TKolvexLabel;

// The scripter setting of the contouring program (TKClass_SurferScriptContainer): the path of
// its scripter and the switch it is started with, both kept as data; nothing here starts it. The
// path is typed or chosen in the open-file dialog. Edits post no change code.
class TKFRM_SurferScriptContainer : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SurferScriptContainer, TK3PropertyFrame)
public:
    explicit TKFRM_SurferScriptContainer(QWidget* owner);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* LBScripterPath = nullptr;
    TKolvexBtnEdit* Edit_ScripterPath = nullptr;
    TKolvexLabel* LBExecParam = nullptr;
    TKolvexEdit* Edit_ExecParam = nullptr;

private:
    void ScripterPathClick();
};
