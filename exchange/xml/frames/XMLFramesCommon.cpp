/*
 * Holds the untemplated helpers behind the XML property frames: finding the owner or document of
 * an object, cleaning memo text and doing the work that follows an edit. The binding templates
 * call a setter first and then XMLFrameAfterEdit, which turns the flags into tree refreshes.
 */
#include "exchange/xml/frames/XMLFramesCommon.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_Kolvex.h"
#include "exchange/xml/TK_XML_Document.h"
#include "exchange/xml/TK_XML_Node.h"
#include "exchange/xml/TK_XML_TransformItem.h"
#include "ui/controls/KolvexVisComponents.h"

TK_Kolvex* XMLFrameItemOwner(const TK_Kolvex* AObject)
{
    if (!AObject)
        return nullptr;
    // The search starts at the object itself, so an item and a sub-item below it lead to the same
    // owner.
    auto* item = AObject->GetParentClassSelf(TK_KolvexClass::Of<TKClass_XML_TransformItem>());
    if (!item)
        return nullptr;
    TK_Kolvex* owner = item->ParentKolvex;
    // An item under another kind of parent has no owner in this sense, and the caller gets null.
    if (dynamic_cast<TKClass_XML_Node*>(owner) || dynamic_cast<TKClass_XML_Attribute*>(owner))
        return owner;
    return nullptr;
}

TKClass_XML_Document* XMLFrameDocument(const TK_Kolvex* AObject)
{
    if (!AObject)
        return nullptr;
    return dynamic_cast<TKClass_XML_Document*>(AObject->GetParentClass(TK_KolvexClass::Of<TKClass_XML_Document>()));
}

void XMLFrameRefreshOwner(const TK_Kolvex* AObject)
{
    if (!AObject)
        return;
    if (auto* item = AObject->GetParentClassSelf(TK_KolvexClass::Of<TKClass_XML_TransformItem>())) {
        item->TreeViewUI_RefreshNodeName();
        item->TreeViewUI_RefreshImage();
    }
    if (TK_Kolvex* owner = XMLFrameItemOwner(AObject)) {
        owner->TreeViewUI_RefreshNodeName();
        owner->TreeViewUI_RefreshImage();
    }
}

QString XMLFrameMemoText(const TKolvexMemo* Memo)
{
    QString text = Memo->toPlainText();
    text.remove(QLatin1Char('\r'));
    return text.trimmed();
}

QString XMLFrameMemoLine(const TKolvexMemo* Memo)
{
    QString text = Memo->toPlainText();
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text.trimmed();
}

QString XMLFrameCaption(quint16 MessageID)
{
    return MessageText(MessageID) + QLatin1Char(':');
}

// The caller has already stored the value, so the refreshes read the new state. The change code
// goes out last, after the tree has been renewed.
void XMLFrameAfterEdit(TK3PropertyFrame* Frame, unsigned Flags, quint16 ChangeCode)
{
    TK_Kolvex* object = Frame->GetPropertyClassObject();
    if (Flags & xef_Rename)
        Frame->RefreshClassName();
    if (Flags & xef_RenameOwner)
        XMLFrameRefreshOwner(object);
    if ((Flags & xef_RebuildChildren) && object)
        object->TreeViewUI_RefreshChildNodes(true);
    if (ChangeCode)
        Frame->PropertyChange(ChangeCode);
}
