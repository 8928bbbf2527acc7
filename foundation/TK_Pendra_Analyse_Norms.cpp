/*
 * Holds the norms of one model and gathers information across them. AddBehaviours descends from
 * each norm through its ground model to the behaviours, and GetDefaultNorms filters the norms by
 * their flags. Norms are identified by GUID, both in FindNorm and in the uniqueness setting of the
 * collection.
 */
#include "foundation/TK_Pendra_Analyse_Norms.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "foundation/TK_Pendra_Analyse_GM.h"
#include "foundation/TK_Pendra_Analyse_GM_GBehaviours.h"
#include "foundation/TK_Pendra_Analyse_Norm.h"

#include <QtCore/QStringList>

void TKClass_Pendra_Analyse_Norms::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_Pendra_Analyse_Norm>());
}

TKClass_Pendra_Analyse_Norm* TKClass_Pendra_Analyse_Norms::Norm(qsizetype index) const
{
    return ObjectAs<TKClass_Pendra_Analyse_Norm>(CollectionItemClass(index));
}

TKClass_Pendra_Analyse_Norm* TKClass_Pendra_Analyse_Norms::AddNorm()
{
    return ObjectAs<TKClass_Pendra_Analyse_Norm>(AddClassToCollection(ClassOf<TKClass_Pendra_Analyse_Norm>()));
}

TKClass_Pendra_Analyse_Norm* TKClass_Pendra_Analyse_Norms::FindNorm(const QString& normGUID) const
{
    return ObjectAs<TKClass_Pendra_Analyse_Norm>(
        CollectionClassItemByStringValue(TKClass_Pendra_Analyse_Norm::PropGUID, normGUID, stst_CaseSensitive));
}

void TKClass_Pendra_Analyse_Norms::AddBehaviours(TStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_Pendra_Analyse_Norm* norm = Norm(i);
        // Each step down yields null if the one above is null, so a norm without a ground model or
        // behaviours adds nothing and does not end the loop.
        const TKClass_Pendra_Analyse_GM* groundModel = norm ? norm->GroundModel() : nullptr;
        const TKClass_Pendra_Analyse_GM_GBehaviours* behaviours = groundModel ? groundModel->GroundBehaviours() : nullptr;
        for (qsizetype b = 0; behaviours && b < behaviours->Count(); ++b) {
            if (TKClass_Pendra_Analyse_GM_GBehaviour* behaviour = behaviours->Behaviour(b))
                list.AddObject(behaviour->UserClassName(), behaviour);
        }
    }
}

QString TKClass_Pendra_Analyse_Norms::GetDefaultNorms() const
{
    QStringList guids;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_Pendra_Analyse_Norm* norm = Norm(i);
        // Both flags must be set: with A active and default, B default but inactive, C active but
        // not default and D like A, the result is "A,D".
        if (norm && norm->IsActive() && norm->UseAsDefault())
            guids.append(norm->GUID());
    }
    // The separator stands only between GUIDs, so a single default norm gives its bare GUID.
    return guids.join(u',');
}

QString TKClass_Pendra_Analyse_Norms::UserClassName() const
{
    return MessageText(4983);
}

void TKClass_Pendra_Analyse_Norms::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_Pendra_Analyse_Norm>();
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton;
    options.MinItemCount = 0;
    options.CheckUniqueProperty = TKClass_Pendra_Analyse_Norm::PropGUID;
}

void TKClass_Pendra_Analyse_Norms::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    // The class argument is ignored and the caller's info is overwritten with a
    // default-constructed one, so nothing it held before survives.
    info = TTK_ClipboardInfo();
}
