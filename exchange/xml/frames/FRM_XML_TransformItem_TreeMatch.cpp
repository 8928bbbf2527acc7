/*
 * Builds the property frame for a tree-match item and keeps its memo, edits and dictionary box in
 * step with the object. The box shows whole entries while the object holds only the descriptor in
 * their brackets, so the text is cut down when an entry is chosen and compared in the same form
 * when SelectDictionary looks for the stored one. SetupEdits must fill the box before it calls
 * SelectDictionary, which searches the entries present.
 */
#include "exchange/xml/frames/FRM_XML_TransformItem_TreeMatch.h"

#include "core/collections/TStringList.h"
#include "core/util/TextUtils.h"
#include "core/messages/MessageText.h"
#include "exchange/xml/TK_XML_TransformItem.h"
#include "exchange/xml/frames/XMLFramesCommon.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_XML_TransformItem_TreeMatch_impl {
namespace {

// Gives the part of a list entry between the square brackets, the form the object stores: "Species
// [SPC]" yields "SPC".
QString BracketedDescriptor(const QString& Entry)
{
    return ExtractBracketed(Entry, QLatin1Char('['), QLatin1Char(']'));
}

} // namespace
} // namespace FRM_XML_TransformItem_TreeMatch_impl

TKFRM_XML_TransformItem_TreeMatch::TKFRM_XML_TransformItem_TreeMatch(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_XML_TransformItem_TreeMatch_impl;
    using T = TKClass_XML_TransformItem_TreeMatch;
    SetDesignSize(370, 200);
    Label1 = MakeFrameLabel(FramePanel(), "Label1", XMLFrameCaption(5935), 8, 12);
    Memo1 = new TKolvexMemo(FramePanel());
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(110, 8, 250, 80);
    SetPropertyTag(Memo1, T::PropMacroText);
    // xef_MemoLine drops line feeds without putting a space in their place: the two lines "A" and
    // "B" are stored as "AB".
    XMLBindText(this, Memo1, &T::SetMacroText, 308, xef_MemoLine);
    Label2 = MakeFrameLabel(FramePanel(), "Label2", XMLFrameCaption(1791), 8, 100);
    Edit_Separator = MakeFrameEdit(FramePanel(), "Edit_Separator", 110, 96, 250);
    SetPropertyTag(Edit_Separator, T::PropSeparator);
    XMLBindText(this, Edit_Separator, &T::SetSeparator, 308, xef_Trim);
    Label3 = MakeFrameLabel(FramePanel(), "Label3", XMLFrameCaption(5832), 8, 127);
    Cbx_Dictionary = new TKolvexCBDropDownList(FramePanel());
    Cbx_Dictionary->setObjectName(QStringLiteral("Cbx_Dictionary"));
    Cbx_Dictionary->setGeometry(110, 123, 250, 21);
    SetPropertyTag(Cbx_Dictionary, T::PropDicDescriptor);
    // XMLBindText serves line edits and memos and passes their text on; here the descriptor has to
    // be cut out of the entry first, so the box has its own handler with the same setup and null
    // tests.
    connect(Cbx_Dictionary, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        auto* item = PropertyObjectAs<TKClass_XML_TransformItem_TreeMatch>();
        if (FInSetup || !item)
            return;
        item->SetDicDescriptor(BracketedDescriptor(text));
        PropertyChange(308);
    });
    Label4 = MakeFrameLabel(FramePanel(), "Label4", XMLFrameCaption(3998), 8, 154);
    Edit_ListName = MakeFrameEdit(FramePanel(), "Edit_ListName", 110, 150, 250);
    SetPropertyTag(Edit_ListName, T::PropKeyListDescriptor);
    XMLBindText(this, Edit_ListName, &T::SetKeyListDescriptor, 308);
}

void TKFRM_XML_TransformItem_TreeMatch::SelectDictionary()
{
    using namespace FRM_XML_TransformItem_TreeMatch_impl;
    TKFrameSetup setup(this);
    const auto* item = PropertyObjectAs<TKClass_XML_TransformItem_TreeMatch>();
    // Stays -1 without an object or a matching entry, which leaves the box with nothing selected.
    int selected = -1;
    for (int i = 0; item && i < Cbx_Dictionary->count(); ++i)
        if (BracketedDescriptor(Cbx_Dictionary->itemText(i)).compare(item->DicDescriptor(), Qt::CaseInsensitive) == 0) {
            selected = i;
            break;
        }
    Cbx_Dictionary->setCurrentIndex(selected);
}

void TKFRM_XML_TransformItem_TreeMatch::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* item = PropertyObjectAs<TKClass_XML_TransformItem_TreeMatch>();
    if (!item)
        return;
    Memo1->setPlainText(item->MacroText());
    Edit_Separator->SetText(item->Separator());
    // Refilling an emptied box makes Qt select the first entry and signal the changed text;
    // without the guard the handler would overwrite the object's descriptor before
    // SelectDictionary reads it.
    Cbx_Dictionary->clear();
    TStringList dictionaries;
    TKClass_XML_TransformItem_TreeMatch::LoadPossibleDictionaries(dictionaries);
    Cbx_Dictionary->addItems(dictionaries.ToQStringList());
    SelectDictionary();
    Edit_ListName->SetText(item->KeyListDescriptor());
}

void TKFRM_XML_TransformItem_TreeMatch::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    Memo1->setPlainText(QStringLiteral("$LONGNAME$"));
    Edit_Separator->SetText(QStringLiteral(","));
}
