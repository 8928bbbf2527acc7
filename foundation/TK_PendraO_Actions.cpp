/*
 * Keeps the list of foundation actions and tells the collection framework which class it holds and
 * how it may be edited. The base class stores the items; the accessors here narrow them to the
 * action type.
 */
#include "foundation/TK_PendraO_Actions.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "foundation/TK_PendraO_Action.h"

void TKClass_PendraO_Actions::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_PendraO_Action>());
}

TKClass_PendraO_Action* TKClass_PendraO_Actions::Action(qsizetype index) const
{
    return ObjectAs<TKClass_PendraO_Action>(CollectionItemClass(index));
}

TKClass_PendraO_Action* TKClass_PendraO_Actions::AddAction()
{
    return ObjectAs<TKClass_PendraO_Action>(AddClassToCollection(ClassOf<TKClass_PendraO_Action>()));
}

QString TKClass_PendraO_Actions::UserClassName() const
{
    return MessageText(4354);
}

void TKClass_PendraO_Actions::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_PendraO_Action>();
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton;
    // An empty list is allowed.
    options.MinItemCount = 0;
    options.CheckUniqueProperty = TKClass_PendraO_Action::PropGUID;
}

void TKClass_PendraO_Actions::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    // Whatever the caller had put into the record is discarded, and the requested clipboard class
    // plays no part.
    info = TTK_ClipboardInfo();
}
