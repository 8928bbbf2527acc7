/*
 * Represents one model of an analysis: a GUID as its identity, a display name, a tag name for
 * exchange files and the collection of its norms. The GUID is made at initialisation and again
 * when the model is added to a collection.
 */
#include "foundation/TK_Pendra_Analyse_Model.h"

#include "core/model/TK_KolvexClipboard.h"
#include "core/util/TextConversions.h"
#include "foundation/TK_Pendra_Analyse_Norms.h"

void TKClass_Pendra_Analyse_Model::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyString>(), PropGUID))
        SetGUID(NewGUIDString());
    InitKolvexClass(ClassOf<TKClass_Pendra_Analyse_Norms>(), ObjPendra_Norms, 1);
    InitProperty(ClassOf<TK_PropertyString>(), PropModelName);
    InitProperty(ClassOf<TK_PropertyString>(), PropModelXMLTagName);
}

TKClass_Pendra_Analyse_Norms* TKClass_Pendra_Analyse_Model::Pendra_Norms() const
{
    return GetObjectAs<TKClass_Pendra_Analyse_Norms>(ObjPendra_Norms);
}

QString TKClass_Pendra_Analyse_Model::UserClassName() const
{
    return TextOrMessage(ModelName(), 3771);
}

void TKClass_Pendra_Analyse_Model::AfterAddCollectionItem()
{
    TK_Kolvex::AfterAddCollectionItem();
    // Replaces the GUID from InitProperties or from a copied source, so code that needs the GUID
    // must read it after the add.
    SetGUID(NewGUIDString());
}

void TKClass_Pendra_Analyse_Model::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}
