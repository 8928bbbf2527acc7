#include "foundation/TK_Pendra_Analyse_ExeResultType.h"

#include "core/messages/MessageText.h"
#include "foundation/TK_Pendra_Analyses.h"
#include "foundation/TK_Pendra_Config.h"

void TKClass_Pendra_Analyse_ExeResultType::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropResultAnalysisTypeGUID);
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropMinSelectedResults))
        SetMinSelectedResults(0);
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropMaxSelectedResults))
        SetMaxSelectedResults(0);
}

QString TKClass_Pendra_Analyse_ExeResultType::UserClassName() const
{
    const TKClass_Pendra_Config* config = PendraGlobalConfig();
    const TKClass_Pendra_Analyses* analyses = config ? config->Pendra_Analyses() : nullptr;
    const TKClass_Pendra_Analyse* analyse = analyses ? analyses->FindAnalyse(ResultAnalysisTypeGUID()) : nullptr;
    return analyse ? analyse->Name() : MessageText(3469);
}
