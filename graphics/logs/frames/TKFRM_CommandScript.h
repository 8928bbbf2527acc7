#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexPanel;
class TKolvexScriptEdit;
class TKolvexVBHighlighter;

// One command script (TKClass_CommandScript) over the whole property pane: its name, module,
// start function, description and the script text in the script editor. Every edit is stored at
// once without a change code; a new name renames the node. A script of the contouring program's
// scripter (inside a TKClass_SurferScriptContainer) has no module and start function: those rows
// are hidden and the description moves up. Nothing here runs a script.
class TKFRM_CommandScript : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_CommandScript, TK3PropertyFrame)
public:
    explicit TKFRM_CommandScript(QWidget* owner);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* LBDisplayName = nullptr;
    TKolvexEdit* Edit_DisplayName = nullptr;
    TKolvexLabel* LBModuleName = nullptr;
    TKolvexEdit* Edit_ModuleName = nullptr;
    TKolvexLabel* LBStartupFunction = nullptr;
    TKolvexEdit* Edit_StartupFunction = nullptr;
    TKolvexLabel* LBDescriptionText = nullptr;
    TKolvexMemo* Memo_DescriptionText = nullptr;
    TKolvexLabel* LBScript = nullptr;
    TKolvexPanel* PNScript = nullptr;
    TKolvexScriptEdit* ScriptEdit = nullptr;
    TKolvexVBHighlighter* Highlighter = nullptr;   // owned by the editor's document

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Places the controls for the frame's width and height; the scripter's scripts without the
    // module rows.
    void Arrange();
    template <class F>
    void Store(F&& write);

    bool FSurferLayout = false;
};
