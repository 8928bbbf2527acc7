// STORED FORMAT: the map search. A change needs a round-trip test.
#include "graphics/map/TK_EGIS_MapSearchQuery.h"

#include "core/messages/MessageText.h"
#include "graphics/map/TK_EGIS_MapSearchRequiredLayer.h"

void TKClass_EGIS_MapSearchQuery::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropSearchExtentType);
    InitProperty(ClassOf<TK_PropertyByte>(), PropSearchMode);
    InitProperty(ClassOf<TK_PropertyString>(), PropSearchCondition);
    InitKolvexClass(ClassOf<TKClass_EGIS_MapSearchRequiredLayers>(), ObjRequiredLayers);
    InitProperty(ClassOf<TK_PropertyByte>(), PropMoveToResults);
}

void TKClass_EGIS_MapSearchQuery::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    ResultText.clear();
    ResultCount = 0;
    SearchCaption.clear();
    PercentageDone = -1;
    FFirstSearch = true;
}

TMapSearchExtent TKClass_EGIS_MapSearchQuery::SearchExtentType() const
{
    return GetPVByte(PropSearchExtentType) == mse_VisibleExtent ? mse_VisibleExtent : mse_MapExtent;
}

void TKClass_EGIS_MapSearchQuery::SetSearchExtentType(TMapSearchExtent Value)
{
    SetPVByte(PropSearchExtentType, Value);
    FFirstSearch = true;
}

TMapSearchMode TKClass_EGIS_MapSearchQuery::SearchMode() const
{
    const quint8 value = GetPVByte(PropSearchMode);
    return value <= msm_HideNotMatching ? TMapSearchMode(value) : msm_SelectAllMatches;
}

void TKClass_EGIS_MapSearchQuery::SetSearchMode(TMapSearchMode Value)
{
    SetPVByte(PropSearchMode, Value);
    FFirstSearch = true;
}

void TKClass_EGIS_MapSearchQuery::SetSearchCondition(const QString& Value)
{
    SetPVString(PropSearchCondition, Value);
    FFirstSearch = true;
}

TKClass_EGIS_MapSearchRequiredLayers* TKClass_EGIS_MapSearchQuery::RequiredLayers() const
{
    return GetObjectAs<TKClass_EGIS_MapSearchRequiredLayers>(ObjRequiredLayers);
}

QString TKClass_EGIS_MapSearchQuery::UserClassName() const
{
    return MessageText(5002);
}
