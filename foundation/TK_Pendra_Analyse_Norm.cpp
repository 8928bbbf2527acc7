/*
 * Describes one norm of a model: its identity and names, its usage flags, and the sub-objects for
 * ground model, foundations and analysis parameters. InitProperties sets up the properties and
 * gives defaults where InitProperty reports that one is needed. The collection of norms finds a
 * norm by GUID and reads its flags, while the foundation checks of the models end in
 * HasFoundationType.
 */
#include "foundation/TK_Pendra_Analyse_Norm.h"

#include "config/TK_InputPropertyRef.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/util/TextConversions.h"
#include "foundation/TK_Pendra_Analyse_FD.h"
#include "foundation/TK_Pendra_Analyse_FD_Type.h"
#include "foundation/TK_Pendra_Analyse_GM.h"

void TKClass_Pendra_Analyse_Norm::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The setter runs only if InitProperty returns true, which keeps a stored GUID from being
    // replaced; the flags below follow the same pattern.
    if (InitProperty(ClassOf<TK_PropertyString>(), PropGUID))
        SetGUID(NewGUIDString());
    // Has to come before PropXMLName, whose default is read from Name().
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    // Data saved before the exchange name existed take the name.
    if (InitProperty(ClassOf<TK_PropertyString>(), PropXMLName))
        SetXMLName(Name());
    InitKolvexClass(ClassOf<TKClass_Pendra_Analyse_GM>(), ObjGroundModel, 2);
    InitKolvexClass(ClassOf<TKClass_Pendra_Analyse_FD>(), ObjFoundations, 3);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropUseAsDefault))
        SetUseAsDefault(false);
    InitKolvexClass(ClassOf<TKClass_InputPropertyRefs>(), ObjAnalysisParameters, 1);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropUseForExclusiveAnalysis))
        SetUseForExclusiveAnalysis(false);
    // The one flag that starts as true. As UseAsDefault starts as false, a fresh norm is active
    // but is not returned by GetDefaultNorms until it is marked.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropIsActive))
        SetIsActive(true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropUseForExclusiveGroundModel))
        SetUseForExclusiveGroundModel(false);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropUseForExclusiveFoundation))
        SetUseForExclusiveFoundation(false);
}

TKClass_Pendra_Analyse_GM* TKClass_Pendra_Analyse_Norm::GroundModel() const
{
    return GetObjectAs<TKClass_Pendra_Analyse_GM>(ObjGroundModel);
}

TKClass_Pendra_Analyse_FD* TKClass_Pendra_Analyse_Norm::Foundations() const
{
    return GetObjectAs<TKClass_Pendra_Analyse_FD>(ObjFoundations);
}

TKClass_InputPropertyRefs* TKClass_Pendra_Analyse_Norm::AnalysisParameters() const
{
    return GetObjectAs<TKClass_InputPropertyRefs>(ObjAnalysisParameters);
}

bool TKClass_Pendra_Analyse_Norm::HasFoundationType(const QString& foundationTypeGUID) const
{
    const TKClass_Pendra_Analyse_FD* entries = Foundations();
    return entries && entries->FindEntry(foundationTypeGUID);
}

QString TKClass_Pendra_Analyse_Norm::UserClassName() const
{
    return TextOrMessage(Name(), 3898);
}

void TKClass_Pendra_Analyse_Norm::AfterAddCollectionItem()
{
    TK_Kolvex::AfterAddCollectionItem();
    // Norms are looked up by GUID and the first match wins, so a copy keeping its source's GUID
    // would be hidden behind it.
    SetGUID(NewGUIDString());
}

void TKClass_Pendra_Analyse_Norm::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}
