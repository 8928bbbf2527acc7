#include "foundation/TK_Pendra_Analyse.h"

#include "config/TK_InputPropertyRef.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/util/TextConversions.h"
#include "foundation/TK_Pendra_Analyse_ExeResultTypes.h"
#include "foundation/TK_Pendra_Analyse_Models.h"
#include "foundation/TK_Pendra_ParameterTranslations.h"

void TKClass_Pendra_Analyse::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyString>(), PropGUID))
        SetGUID(NewGUIDString());
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitProperty(ClassOf<TK_PropertyString>(), PropExecuteApplication);
    InitKolvexClass(ClassOf<TKClass_Pendra_Analyse_Models>(), ObjModels, 2);
    InitKolvexClass(ClassOf<TKClass_InputPropertyRefs>(), ObjPropertyRefs, 1);
    InitProperty(ClassOf<TK_PropertyString>(), PropExecuteApplicationVersion);
    InitKolvexClass(ClassOf<TKClass_Pendra_ParameterTranslations>(), ObjParameterTranslations, 4);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropIsActive))
        SetIsActive(true);
    InitProperty(ClassOf<TK_PropertyString>(), PropDefaultUserName);
    InitProperty(ClassOf<TK_PropertyString>(), PropDependOnAnalysisGUID);
    InitProperty(ClassOf<TK_PropertyString>(), PropXMLName);
    if (InitProperty(ClassOf<TK_PropertyString>(), PropAnalysisProcessType))
        SetAnalysisProcessType(panltp_basic);
    InitKolvexClass(ClassOf<TKClass_Pendra_Analyse_ExeResultTypes>(), ObjExeResultTypes, 3);
}

TPendraAnalysisProcessType TKClass_Pendra_Analyse::AnalysisProcessType() const
{
    return GetPVString(PropAnalysisProcessType).trimmed() == u"1" ? panltp_postprocessing : panltp_basic;
}

void TKClass_Pendra_Analyse::SetAnalysisProcessType(TPendraAnalysisProcessType value)
{
    SetPVString(PropAnalysisProcessType, QString::number(static_cast<int>(value)));
}

TKClass_Pendra_Analyse_Models* TKClass_Pendra_Analyse::Models() const
{
    return GetObjectAs<TKClass_Pendra_Analyse_Models>(ObjModels);
}

TKClass_InputPropertyRefs* TKClass_Pendra_Analyse::PropertyRefs() const
{
    return GetObjectAs<TKClass_InputPropertyRefs>(ObjPropertyRefs);
}

TKClass_Pendra_ParameterTranslations* TKClass_Pendra_Analyse::ParameterTranslations() const
{
    return GetObjectAs<TKClass_Pendra_ParameterTranslations>(ObjParameterTranslations);
}

TKClass_Pendra_Analyse_ExeResultTypes* TKClass_Pendra_Analyse::ExeResultTypes() const
{
    return GetObjectAs<TKClass_Pendra_Analyse_ExeResultTypes>(ObjExeResultTypes);
}

QString TKClass_Pendra_Analyse::FinalExecuteApplication() const
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    const QString folder = config ? config->ConfigSystem()->ApplicationFolder() : QString();
    return KolvexRootMacroToPath(ExecuteApplication(), folder);
}

QString TKClass_Pendra_Analyse::UserClassName() const
{
    return TextOrMessage(Name(), 3768);
}

void TKClass_Pendra_Analyse::AfterAddCollectionItem()
{
    TK_Kolvex::AfterAddCollectionItem();
    SetGUID(NewGUIDString());
}

void TKClass_Pendra_Analyse::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

void TKClass_Pendra_Analyse::TreeViewUI_CreateChildNodes()
{
    const bool postProcessing = AnalysisProcessType() == panltp_postprocessing;
    TreeViewUI_AddChildClass(PropertyRefs());
    if (!postProcessing)
        TreeViewUI_AddChildClass(Models());
    else
        TreeViewUI_AddChildClass(ExeResultTypes());
    TreeViewUI_AddChildClass(ParameterTranslations());
}
