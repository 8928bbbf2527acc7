#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKClass_Graphic;
class TKClass_QVC_TextSelElement;
class TKolvexCBDropDownList;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexPanel;
class TKolvexRichEdit;

// The text a layout's text element shows in the layout overview (TKClass_QVC_TextSelElement):
// the element chosen from the document's text elements that handle the setting, and its text
// in a memo or, for rich text, a rich-text editor. Choosing an element posts nothing; editing
// the text posts 202.
class TKFRM_QVC_TextSelElement : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_QVC_TextSelElement, TK3PropertyFrame)
public:
    explicit TKFRM_QVC_TextSelElement(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKClass_QVC_TextSelElement* Setting() const;
    // The document above the setting; none outside one.
    TKClass_Graphic* Graphic() const;
    // The element of the drop-down's selected entry taken: name and element into the setting,
    // the element's values copied into it and shown.
    void ChooseElement();

    TKolvexLabel* LBLinkTo = nullptr;
    TKolvexCBDropDownList* CBLinkTo = nullptr;
    TKolvexMemo* TextMemo = nullptr;
    TKolvexPanel* RTFBorder = nullptr;
    TKolvexRichEdit* LMDRE = nullptr;

private:
    void ShowText();
    void TextChanged();
};
