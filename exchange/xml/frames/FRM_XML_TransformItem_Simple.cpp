/*
 * Edits a simple transformation: source table, macro, condition and where its code list comes
 * from. Most values just pass between a control and its setter, but the list type also decides
 * whether the list name can be edited and whether runtime nodes are initialised. That rule is
 * applied in two places, in the toggle handler for a choice by the user and in SetupEdits for a
 * stored value, and the two have to agree.
 */
#include "exchange/xml/frames/FRM_XML_TransformItem_Simple.h"

#include "core/messages/MessageText.h"
#include "exchange/xml/TK_XML_TransformItem.h"
#include "exchange/xml/frames/XMLFramesCommon.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_XML_TransformItem_Simple::TKFRM_XML_TransformItem_Simple(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using T = TKClass_XML_TransformItem_Simple;
    SetDesignSize(370, 240);
    Label1 = MakeFrameLabel(FramePanel(), "Label1", XMLFrameCaption(5708), 8, 12);
    Edit_SourceTable = MakeFrameEdit(FramePanel(), "Edit_SourceTable", 110, 8, 250);
    SetPropertyTag(Edit_SourceTable, T::PropSourceTable);
    XMLBindText(this, Edit_SourceTable, &T::SetSourceTable, 308);
    Label2 = MakeFrameLabel(FramePanel(), "Label2", XMLFrameCaption(5935), 8, 39);
    Memo1 = new TKolvexMemo(FramePanel());
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(110, 35, 250, 80);
    SetPropertyTag(Memo1, T::PropMacroText);
    XMLBindText(this, Memo1, &T::SetMacroText, 308, xef_MemoText);
    Label3 = MakeFrameLabel(FramePanel(), "Label3", XMLFrameCaption(3998), 8, 124);
    RB_Internal = MakeFrameRadioButton(FramePanel(), "RB_Internal", MessageText(4965), 110, 122, 250);
    RB_DBTable = MakeFrameRadioButton(FramePanel(), "RB_DBTable", MessageText(4976), 110, 145, 250);
    SetPropertyTag(RB_Internal, T::PropItemListType);
    SetPropertyTag(RB_DBTable, T::PropItemListType);
    ListGroup = MakeFrameChoiceGroup(this, {RB_Internal, RB_DBTable});
    Edit_ListName = MakeFrameEdit(FramePanel(), "Edit_ListName", 130, 168, 230);
    SetPropertyTag(Edit_ListName, T::PropKeyListDescriptor);
    XMLBindText(this, Edit_ListName, &T::SetKeyListDescriptor, 308);
    // Switching buttons sends idToggled twice, once for the button released and once for the one
    // pressed; testing checked lets only the second through, so a switch is stored and reported
    // once.
    connect(ListGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        auto* item = PropertyObjectAs<TKClass_XML_TransformItem_Simple>();
        if (!checked || FInSetup || !item)
            return;
        // The button id is cast straight to TItemListType, so the ids of the group have to equal
        // the values of the enumeration.
        item->SetItemListType(TItemListType(id));
        Edit_ListName->setEnabled(id == ilt_LinkedDBTable);
        if (id == ilt_LinkedDBTable)
            item->InitRuntimeTransformNodes(false);
        // Runs for both list types, so that the tree also drops what it showed for the former
        // type; for a linked table the nodes have to be initialised first.
        item->TreeViewUI_RefreshChildNodes(true);
        PropertyChange(308);
    });
    Label4 = MakeFrameLabel(FramePanel(), "Label4", XMLFrameCaption(1948), 8, 199);
    Edit_Condition = MakeFrameEdit(FramePanel(), "Edit_Condition", 110, 195, 250);
    SetPropertyTag(Edit_Condition, T::PropMacroCondition);
    XMLBindText(this, Edit_Condition, &T::SetMacroCondition, 308);
}

void TKFRM_XML_TransformItem_Simple::SetupEdits()
{
    TKFrameSetup setup(this);
    // Not const, because loading a linked table also initialises the item's runtime nodes.
    auto* item = PropertyObjectAs<TKClass_XML_TransformItem_Simple>();
    if (!item)
        return;
    Edit_SourceTable->SetText(item->SourceTable());
    Memo1->setPlainText(item->MacroText());
    SetFrameChoice(ListGroup, item->ItemListType());
    Edit_ListName->SetText(item->KeyListDescriptor());
    // The handler returns while the frame is being set up, so the enabled state has to be set here
    // as well.
    Edit_ListName->setEnabled(item->ItemListType() == ilt_LinkedDBTable);
    Edit_Condition->SetText(item->MacroCondition());
    // For a linked table, showing the item is enough to initialise its nodes and refresh the tree,
    // without a change being reported from here.
    if (item->ItemListType() == ilt_LinkedDBTable) {
        item->InitRuntimeTransformNodes(false);
        item->TreeViewUI_RefreshChildNodes(true);
    }
}

void TKFRM_XML_TransformItem_Simple::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    // Samples for the table and the macro only; the list type, the list name and the condition are
    // left as they are.
    Edit_SourceTable->SetText(QStringLiteral("S3STAMM"));
    Memo1->setPlainText(QStringLiteral("$BVER$"));
}
