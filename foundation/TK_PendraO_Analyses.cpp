#include "foundation/TK_PendraO_Analyses.h"

#include "foundation/TK_PendraO_Analyse.h"

void TKClass_PendraO_Analyses::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_PendraO_Analyse>());
}

TKClass_PendraO_Analyse* TKClass_PendraO_Analyses::Analyse(qsizetype index) const
{
    return ObjectAs<TKClass_PendraO_Analyse>(CollectionItemClass(index));
}

TKClass_PendraO_Analyse* TKClass_PendraO_Analyses::AddAnalyse(const QString& analyseGUID)
{
    auto* analyse = ObjectAs<TKClass_PendraO_Analyse>(AddClassToCollection(ClassOf<TKClass_PendraO_Analyse>()));
    if (analyse)
        analyse->SetGUID(analyseGUID);
    return analyse;
}

void TKClass_PendraO_Analyses::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_PendraO_Analyse>();
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_addnewclassinstance) | tcfb_SpecialButtonSet;
    options.CollectionFrameButton = TCollectionFrameButtons(tcfbtn_Add) | tcfbtn_Delete;
    options.PropsMsg = 296;
    options.MinItemCount = 0;
    options.NeedFullRefresh = true;
}
