#include "foundation/TK_PendraO_Analyse_ExeResults.h"

#include "core/messages/MessageText.h"
#include "foundation/TK_PendraO_Analyse_ExeResult.h"

void TKClass_PendraO_Analyse_ExeResults::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_PendraO_Analyse_ExeResult>());
}

TKClass_PendraO_Analyse_ExeResult* TKClass_PendraO_Analyse_ExeResults::Result(qsizetype index) const
{
    return ObjectAs<TKClass_PendraO_Analyse_ExeResult>(CollectionItemClass(index));
}

TKClass_PendraO_Analyse_ExeResult* TKClass_PendraO_Analyse_ExeResults::AddResult()
{
    return ObjectAs<TKClass_PendraO_Analyse_ExeResult>(AddClassToCollection(ClassOf<TKClass_PendraO_Analyse_ExeResult>()));
}

QString TKClass_PendraO_Analyse_ExeResults::UserClassName() const
{
    return MessageText(3773);
}

qint32 TKClass_PendraO_Analyse_ExeResults::ClassImageIndex() const
{
    return 264;
}

void TKClass_PendraO_Analyse_ExeResults::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_PendraO_Analyse_ExeResult>();
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_SpecialButtonSet) | tcfb_AddNewClassesUserDialog;
    options.CollectionFrameButton = TCollectionFrameButtons(tcfbtn_Add) | tcfbtn_Delete | tcfbtn_Up | tcfbtn_Down;
    options.PropsMsg = 296;
    options.MinItemCount = 0;
    options.NeedFullRefresh = true;
}
