// STORED FORMAT: a change here needs a round-trip test.
#include "dictionaries/TK_DictionaryTreeNode.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "dictionaries/DictionaryContent.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryTreeNodes.h"

// Implements a tree node that stands for a class or a code and nests further nodes through a child
// collection set up with its properties. The type byte decides how the name is used: a code node's
// name is checked against the codes of the enclosing dictionary, a class node's name is plain
// text. A new node starts as a code node, so whoever needs a class node sets the type afterwards.
void TKClass_DictionaryTreeNode::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropNodeType))
        SetNodeType(dicttn_code);
    InitProperty(ClassOf<TK_PropertyString>(), PropNodeName);
    InitProperty(ClassOf<TK_PropertyString>(), PropNodeData);
    InitKolvexClass(ClassOf<TKClass_DictionaryTreeNodes>(), ObjChildNodes);
}

TKClass_DictionaryTreeNodes* TKClass_DictionaryTreeNode::GetChildNodes() const
{
    return GetObjectAs<TKClass_DictionaryTreeNodes>(ObjChildNodes);
}

void TKClass_DictionaryTreeNode::GetParentNodeNameList(TStringList& list) const
{
    list.Clear();
    // The search for the next parent asks for the node class, so the collections between two nodes
    // are passed over. For a node C inside B inside A the list is B, A, without C itself.
    for (const TK_Kolvex* node = GetParentClass(ClassOf<TKClass_DictionaryTreeNode>()); node;
         node = node->GetParentClass(ClassOf<TKClass_DictionaryTreeNode>())) {
        list.Add(static_cast<const TKClass_DictionaryTreeNode*>(node)->NodeName());
    }
}

bool TKClass_DictionaryTreeNode::ClassIsValid(TTK_ValidInfo& validInfo)
{
    const QString name = NodeName();
    if (!IsCodeNode() || name.isEmpty())
        return true;
    const TKClass_DictionaryCodes* codes = EnclosingDictionaryCodes(this);
    if (!codes || codes->SEARCH_SearchCode(name, false))
        return true;
    // The info is written on failure alone; a valid node leaves it as the caller passed it.
    validInfo.IsValid = false;
    validInfo.InvalidClass = this;
    validInfo.ErrorMessage = GetResMessageColon(1857) + u' ' + name;
    return false;
}

QString TKClass_DictionaryTreeNode::UserClassName() const
{
    return TextOrMessage(NodeName(), IsCodeNode() ? 1778 : 5843);
}

qint32 TKClass_DictionaryTreeNode::ClassImageIndex() const
{
    if (!ObjectAs<TKClass_DictionaryTreeNodes>(ParentKolvex))
        return 169;
    return IsCodeNode() ? 110 : 171;
}

void TKClass_DictionaryTreeNode::TreeViewUI_CreateChildNodes()
{
    const TKClass_DictionaryTreeNodes* childNodes = GetChildNodes();
    const qsizetype count = childNodes ? childNodes->Count() : 0;
    for (qsizetype i = 0; i < count; ++i) {
        if (TK_Kolvex* child = childNodes->CollectionItemClass(i))
            TreeViewUI_AddChildClass(child);
    }
}
