/*
 * Describes one foundation type: its names, exchange texts, section and drawing settings, and a
 * collection of predefined foundations. InitProperties sets up the stored values and their
 * defaults. PreparePreDefinedFoundations then works through the nested actions and their analyses,
 * so it needs the catalogue analyses that AnalyseConfig returns to be in place.
 */
#include "foundation/TK_Pendra_FoundationType.h"

#include "core/model/TK_KolvexClipboard.h"
#include "core/util/TextConversions.h"
#include "foundation/TK_PendraO_Action.h"
#include "foundation/TK_PendraO_Actions.h"
#include "foundation/TK_PendraO_Analyse.h"
#include "foundation/TK_PendraO_Analyses.h"
#include "foundation/TK_PendraO_ModelNorms.h"

void TKClass_Pendra_FoundationType::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Defaults are set only where InitProperty returns true: a new GUID, no sections and no
    // drawing.
    if (InitProperty(ClassOf<TK_PropertyString>(), PropGUID))
        SetGUID(NewGUIDString());
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitProperty(ClassOf<TK_PropertyString>(), PropGeneratorName);
    InitProperty(ClassOf<TK_PropertyString>(), PropXMLParameterName);
    InitProperty(ClassOf<TK_PropertyString>(), PropXMLName);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropHasSections))
        SetHasSections(false);
    InitProperty(ClassOf<TK_PropertyString>(), PropSectionsName);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawType))
        SetDrawType(pendfddt_none);
    InitKolvexClass(ClassOf<TKClass_PendraO_Actions>(), ObjPreDefinedFoundations, 1);
}

TPendraFoundationDrawType TKClass_Pendra_FoundationType::DrawType() const
{
    // A stored byte other than pendfddt_spudcan reads as pendfddt_none: 1 gives spudcan, while 0
    // and an unknown 2 both give none.
    return GetPVByte(PropDrawType) == pendfddt_spudcan ? pendfddt_spudcan : pendfddt_none;
}

TKClass_PendraO_Actions* TKClass_Pendra_FoundationType::PreDefinedFoundations() const
{
    return GetObjectAs<TKClass_PendraO_Actions>(ObjPreDefinedFoundations);
}

QString TKClass_Pendra_FoundationType::UserClassName() const
{
    return TextOrMessage(Name(), 1042);
}

void TKClass_Pendra_FoundationType::AfterAddCollectionItem()
{
    TK_Kolvex::AfterAddCollectionItem();
    SetGUID(NewGUIDString());
}

void TKClass_Pendra_FoundationType::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

void TKClass_Pendra_FoundationType::PreparePreDefinedFoundations()
{
    const TKClass_PendraO_Actions* actions = PreDefinedFoundations();
    for (qsizetype i = 0; actions && i < actions->Count(); ++i) {
        TKClass_PendraO_Action* action = actions->Action(i);
        TKClass_PendraO_Analyses* analyses = action ? action->PendraO_Analyses() : nullptr;
        // An action without analyses is skipped entirely, including PrepareProperties below.
        if (!analyses)
            continue;
        for (qsizetype a = 0; a < analyses->Count(); ++a) {
            const TKClass_PendraO_Analyse* entry = analyses->Analyse(a);
            // An entry whose catalogue analysis is not found keeps its model norms as they are.
            if (const TKClass_Pendra_Analyse* configAnalyse = entry ? entry->AnalyseConfig() : nullptr)
                if (TKClass_PendraO_ModelNorms* modelNorms = entry->ModelNorms())
                    modelNorms->BuildupModelNorms(configAnalyse);
        }
        // The order matters: model norms are built for each entry first, then the input model
        // norms are prepared from the whole collection, and the action's properties come last.
        analyses->PrepareInputModelNorms();
        action->PrepareProperties();
    }
}
