/*
 * Edits a macro transformation, its text in a memo and its condition in a single-line edit. Both
 * are bound to setters of the item, and SetupEdits loads them back under the setup guard.
 */
#include "exchange/xml/frames/FRM_XML_TransformItem_Macro.h"

#include "core/messages/MessageText.h"
#include "exchange/xml/TK_XML_TransformItem.h"
#include "exchange/xml/frames/XMLFramesCommon.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_XML_TransformItem_Macro::TKFRM_XML_TransformItem_Macro(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using T = TKClass_XML_TransformItem_Macro;
    SetDesignSize(370, 150);
    Label1 = MakeFrameLabel(FramePanel(), "Label1", XMLFrameCaption(5935), 8, 12);
    Memo1 = new TKolvexMemo(FramePanel());
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(110, 8, 250, 100);
    SetPropertyTag(Memo1, T::PropMacroText);
    // The last argument selects how the text is treated before it reaches the setter; the memo and
    // the condition need different options because only the memo can hold line breaks.
    XMLBindText(this, Memo1, &T::SetMacroText, 308, xef_MemoText);
    Label2 = MakeFrameLabel(FramePanel(), "Label2", XMLFrameCaption(1948), 8, 120);
    Edit_Condition = MakeFrameEdit(FramePanel(), "Edit_Condition", 110, 116, 250);
    SetPropertyTag(Edit_Condition, T::PropMacroCondition);
    XMLBindText(this, Edit_Condition, &T::SetMacroCondition, 308, xef_Trim);
}

void TKFRM_XML_TransformItem_Macro::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* item = PropertyObjectAs<TKClass_XML_TransformItem_Macro>();
    if (!item)
        return;
    // Set as plain text, so that characters such as < in a macro are shown as they are and not
    // read as markup.
    Memo1->setPlainText(item->MacroText());
    Edit_Condition->SetText(item->MacroCondition());
}

void TKFRM_XML_TransformItem_Macro::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    // Sample macro; the condition gets none.
    Memo1->setPlainText(QStringLiteral("$LONGNAME$"));
}
