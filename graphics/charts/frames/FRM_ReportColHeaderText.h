#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKClass_ReportColParams;
class TKFRM_BasicRTF;
class TKolvexMemo;
class TKolvexPanel;
class TKolvexRadioButton;

// The title of a report column, bound to the column's heading node
// (TKClass_ReportColHeaderText) and editing the column parameters that own it: a simple text in
// the memo (stored with a single CR between lines, trailing blanks and line breaks removed) or a
// formatted text in the rich-text frame. Every change makes the column forget its translated
// title and reports 202. Without column parameters above the node the frame shows and changes
// nothing.
class TKFRM_ReportColHeaderText : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ReportColHeaderText, TKElementPropertyFrame)
public:
    explicit TKFRM_ReportColHeaderText(QWidget* owner);

    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;

    TKolvexRadioButton* RBSimple = nullptr;
    TKolvexRadioButton* RBRTF = nullptr;
    TKolvexPanel* pan_Simple = nullptr;
    TKolvexMemo* TextMemo = nullptr;
    TKolvexPanel* pan_RTF = nullptr;
    TKFRM_BasicRTF* SubFrameRTF = nullptr;

    // The column parameters that own the bound node; none without.
    TKClass_ReportColParams* ColumnParams() const;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void ShowKind(bool Formatted);
    void KindClick(bool Formatted);
    void MemoChange();
};
