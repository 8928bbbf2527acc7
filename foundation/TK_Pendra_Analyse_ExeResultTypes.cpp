#include "foundation/TK_Pendra_Analyse_ExeResultTypes.h"

#include "core/messages/MessageText.h"
#include "foundation/TK_Pendra_Analyse_ExeResultType.h"

void TKClass_Pendra_Analyse_ExeResultTypes::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_Pendra_Analyse_ExeResultType>());
}

TKClass_Pendra_Analyse_ExeResultType* TKClass_Pendra_Analyse_ExeResultTypes::ResultType(qsizetype index) const
{
    return ObjectAs<TKClass_Pendra_Analyse_ExeResultType>(CollectionItemClass(index));
}

TKClass_Pendra_Analyse_ExeResultType* TKClass_Pendra_Analyse_ExeResultTypes::AddResultType(
    const QString& resultAnalysisTypeGUID)
{
    auto* type = ObjectAs<TKClass_Pendra_Analyse_ExeResultType>(
        AddClassToCollection(ClassOf<TKClass_Pendra_Analyse_ExeResultType>()));
    if (type)
        type->SetResultAnalysisTypeGUID(resultAnalysisTypeGUID);
    return type;
}

QString TKClass_Pendra_Analyse_ExeResultTypes::UserClassName() const
{
    return MessageText(5278);
}

void TKClass_Pendra_Analyse_ExeResultTypes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_Pendra_Analyse_ExeResultType>();
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton;
    options.MinItemCount = 0;
    options.CheckUniqueProperty = TKClass_Pendra_Analyse_ExeResultType::PropResultAnalysisTypeGUID;
}
