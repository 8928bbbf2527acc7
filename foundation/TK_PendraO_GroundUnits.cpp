#include "foundation/TK_PendraO_GroundUnits.h"

#include "core/messages/MessageText.h"
#include "foundation/TK_PendraO_GroundUnit.h"

void TKClass_PendraO_GroundUnits::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_PendraO_GroundUnit>());
}

TKClass_PendraO_GroundUnit* TKClass_PendraO_GroundUnits::GroundUnit(qsizetype index) const
{
    return ObjectAs<TKClass_PendraO_GroundUnit>(CollectionItemClass(index));
}

QString TKClass_PendraO_GroundUnits::UserClassName() const
{
    return MessageText(4986);
}

void TKClass_PendraO_GroundUnits::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_PendraO_GroundUnit>();
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_SpecialButtonSet) | tcfb_DisableMultiSelect;
    options.CollectionFrameButton =
        TCollectionFrameButtons(tcfbtn_Add) | tcfbtn_Insert | tcfbtn_Duplicate | tcfbtn_Delete;
    options.PropsMsg = 296;
    options.MinItemCount = 0;
    options.MaxItemCount = 99;
    options.NeedFullRefresh = true;
}
