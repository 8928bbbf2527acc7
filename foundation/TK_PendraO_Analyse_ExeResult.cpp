/*
 * Registers the three string properties that tie a post-processing run to one stored result run,
 * and shows the link to the user under the stored result name.
 */
#include "foundation/TK_PendraO_Analyse_ExeResult.h"

void TKClass_PendraO_Analyse_ExeResult::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropResultAnalysisGUID);
    InitProperty(ClassOf<TK_PropertyString>(), PropResultAnalysisTypeGUID);
    InitProperty(ClassOf<TK_PropertyString>(), PropResultAnalysisName);
}

QString TKClass_PendraO_Analyse_ExeResult::UserClassName() const
{
    return ResultAnalysisName();
}

qint32 TKClass_PendraO_Analyse_ExeResult::ClassImageIndex() const
{
    return 97;
}
