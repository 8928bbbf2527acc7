// STORED FORMAT: pre-selections. A change needs a round-trip test.
#include "queries/object/TK_PreSelection.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "queries/object/TK_Selector.h"

void TKClass_PreSelection::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_Selectors>(), ObjSelectors);
    InitProperty(ClassOf<TK_PropertyString>(), PropSelectionName);
}

TKClass_Selectors* TKClass_PreSelection::Selectors() const
{
    return GetObjectAs<TKClass_Selectors>(ObjSelectors);
}

qsizetype TKClass_PreSelection::SelectorCount() const
{
    const TKClass_Selectors* selectors = Selectors();
    return selectors ? selectors->Count() : 0;
}

const IKolvexQuerySelector* TKClass_PreSelection::SelectorAt(qsizetype Index) const
{
    const TKClass_Selectors* selectors = Selectors();
    return selectors ? selectors->Selector(Index) : nullptr;
}

TKOwned<TK_Kolvex> TKClass_PreSelection::CopySelectors() const
{
    const TKClass_Selectors* selectors = Selectors();
    if (!selectors)
        return {};
    // The copy stands alone: the caller may keep it longer than this pre-selection lives.
    TKOwned<TK_Kolvex> copy = selectors->CreateCopy();
    copy->ParentKolvex = nullptr;
    return copy;
}

QString TKClass_PreSelection::UserClassName() const
{
    if (!HasAsParent(KQQueryClassID))
        return MessageText(3320);
    const QString name = SelectionName();
    return name.isEmpty() ? GetResMessageAngled(1042) : name;
}
