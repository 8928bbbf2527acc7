#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKFRM_BasicRTF;
class TKClass_TextParams;
class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexPanel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The text of a text element (TKClass_TextParams): plain in a memo with word wrap and the
// line-break width of rotated text (centimetres, stored in 1/10 mm), or formatted in the
// rich-text editor ("SubFrameRTF"). Switching formatted text to plain asks first, since the
// formatting is lost; switching to formatted turns word wrap on. Every edit reports 202, the
// quick setting 293.
class TKFRM_RTFSimpleText : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_RTFSimpleText, TKElementPropertyFrame)
public:
    explicit TKFRM_RTFSimpleText(QWidget* owner);

    TKolvexRadioButton* RBSimple = nullptr;
    TKolvexRadioButton* RBFormatted = nullptr;
    TKolvexPanel* PNPlain = nullptr;
    TKolvexMemo* TextMemo = nullptr;
    TKolvexPanel* PNWordBreak = nullptr;
    TKolvexCheckBox* CBWordBreak = nullptr;
    TKolvexLabel* LBBreakBy = nullptr;
    TKolvexSpinEdit* EdBreakBy = nullptr;
    TKolvexLabel* LBBreakByUnit = nullptr;
    TKolvexPanel* PNRTF = nullptr;
    TKFRM_BasicRTF* SubFrameRTF = nullptr;
    TKolvexCheckBox* CBAllowQV = nullptr;

    // The memo's text as stored: trailing blanks and line breaks removed, lines separated by a
    // single carriage return.
    static QString StoredText(const QString& MemoText);
    // The stored text as the memo shows it (one line per carriage return).
    static QString MemoText(const QString& StoredText);

protected:
    // Without the formatted text (the plain macro frame).
    TKFRM_RTFSimpleText(QWidget* owner, bool WithRTF);
    void FillEdits() override;
    void FillHelpValues() override;
    // The code every edit of the text reports.
    virtual quint16 TextCode() const { return 202; }
    // Below the last control of the frame.
    qint32 ContentBottom() const;
    bool WithRTF() const { return FWithRTF; }

private:
    TKClass_TextParams* Params() const;
    TK_Kolvex* TextElement() const;
    void ShowMode(bool Formatted);
    void UpdateBreakEnabling();
    void SetWordBreak(TKClass_TextParams& params, bool on);
    void RefreshNames();
    void TextChange();
    void WordBreakClick();
    void BreakByChange();
    void SimpleClick();
    void FormattedClick();
    void AfterModeSwitch();

    bool FWithRTF = true;
};
