#pragma once

#include "core/model/TTranslateTextKind.h"
#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexButton;
class TKolvexCheckBox;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexRadioButton;

// The layer-text macro of a log (TKClass_LogTextMacro), 203: the text kind (norm, coding, plain
// text or the user's own macro), the macro in the memo or built in the macro-field dialog (user
// kind only; the other kinds take the log's default macro) and the interpretation switches.
class TKFRM_LogTextMacro : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_LogTextMacro, TKLogPropertyFrame)
public:
    explicit TKFRM_LogTextMacro(QWidget* owner);

    TKolvexGroupBox* GBArt = nullptr;
    TKolvexRadioButton* RBKlar = nullptr;
    TKolvexRadioButton* RBCode = nullptr;
    TKolvexRadioButton* RBDIN = nullptr;
    TKolvexRadioButton* RBUser = nullptr;
    TKolvexMemo* TextMemo = nullptr;
    TKolvexButton* BTCreate = nullptr;
    TKolvexCheckBox* CBUseBS = nullptr;
    TKolvexLabel* LBUseBS = nullptr;
    TKolvexCheckBox* CBIgnoreUnkown = nullptr;
    TKolvexLabel* LBIgnoreUnkown = nullptr;
    TKolvexCheckBox* CBReduce = nullptr;
    TKolvexLabel* LBReduce = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void KindClick(TTranslateTextKind Kind);
    void MemoChange();
    void CreateClick();
    void UpdateEnabled(bool User);
};
