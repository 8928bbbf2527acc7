/*
 * Holds the models of an analysis and answers questions that run through the whole tree of models,
 * norms and foundation or behaviour entries. The searches go in collection order and stop at the
 * first hit, stepping over null items and missing sub-objects. The validity checks instead go
 * straight to one model and one norm by GUID. Just one query, GetFirstFoundationClassGUID, also
 * needs the enclosing configuration.
 */
#include "foundation/TK_Pendra_Analyse_Models.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "foundation/TK_Pendra_Analyse_FD.h"
#include "foundation/TK_Pendra_Analyse_FD_Type.h"
#include "foundation/TK_Pendra_Analyse_Model.h"
#include "foundation/TK_Pendra_Analyse_Norm.h"
#include "foundation/TK_Pendra_Analyse_Norms.h"
#include "foundation/TK_Pendra_Config.h"
#include "foundation/TK_Pendra_FoundationClasses.h"

void TKClass_Pendra_Analyse_Models::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_Pendra_Analyse_Model>());
}

TKClass_Pendra_Analyse_Model* TKClass_Pendra_Analyse_Models::Model(qsizetype index) const
{
    return ObjectAs<TKClass_Pendra_Analyse_Model>(CollectionItemClass(index));
}

TKClass_Pendra_Analyse_Model* TKClass_Pendra_Analyse_Models::AddModel()
{
    return ObjectAs<TKClass_Pendra_Analyse_Model>(AddClassToCollection(ClassOf<TKClass_Pendra_Analyse_Model>()));
}

TKClass_Pendra_Analyse_Model* TKClass_Pendra_Analyse_Models::FindModel(const QString& modelGUID) const
{
    return ObjectAs<TKClass_Pendra_Analyse_Model>(
        CollectionClassItemByStringValue(TKClass_Pendra_Analyse_Model::PropGUID, modelGUID, stst_CaseSensitive));
}

TKClass_Pendra_Analyse_Model* TKClass_Pendra_Analyse_Models::ModelByXMLTagName(const QString& tag) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_Pendra_Analyse_Model* model = Model(i);
        // Unlike the GUID searches this ignores letter case, so "Abc" finds a model tagged "ABC".
        // An empty tag matches the first model whose own tag name is empty.
        if (model && model->ModelXMLTagName().compare(tag, Qt::CaseInsensitive) == 0)
            return model;
    }
    return nullptr;
}

void TKClass_Pendra_Analyse_Models::AddBehaviours(TStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        // Each model's norms append to the same list, so earlier content stays and the order
        // follows the models.
        if (const TKClass_Pendra_Analyse_Model* model = Model(i); model && model->Pendra_Norms())
            model->Pendra_Norms()->AddBehaviours(list);
    }
}

bool TKClass_Pendra_Analyse_Models::HasFoundationType(const QString& foundationTypeGUID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_Pendra_Analyse_Model* model = Model(i);
        const TKClass_Pendra_Analyse_Norms* norms = model ? model->Pendra_Norms() : nullptr;
        // The null test sits in the loop condition, so a model without norms is passed over and
        // the search goes on with the next one.
        for (qsizetype n = 0; norms && n < norms->Count(); ++n) {
            // IsActive is not looked at, so a type listed by an inactive norm alone still counts.
            if (const TKClass_Pendra_Analyse_Norm* norm = norms->Norm(n); norm && norm->HasFoundationType(foundationTypeGUID))
                return true;
        }
    }
    return false;
}

QString TKClass_Pendra_Analyse_Models::GetFirstFoundationClassGUID() const
{
    const auto* config = ObjectAs<TKClass_Pendra_Config>(GetParentClass(TK_KolvexClass::Of<TKClass_Pendra_Config>()));
    const TKClass_Pendra_FoundationClasses* classes = config ? config->Pendra_FoundationClasses() : nullptr;
    // Without the foundation classes no type can be mapped to its class, so the walk is not
    // started.
    if (!classes)
        return QString();
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_Pendra_Analyse_Model* model = Model(i);
        const TKClass_Pendra_Analyse_Norms* norms = model ? model->Pendra_Norms() : nullptr;
        for (qsizetype n = 0; norms && n < norms->Count(); ++n) {
            const TKClass_Pendra_Analyse_Norm* norm = norms->Norm(n);
            const TKClass_Pendra_Analyse_FD* entries = norm ? norm->Foundations() : nullptr;
            for (qsizetype e = 0; entries && e < entries->Count(); ++e) {
                const TKClass_Pendra_Analyse_FD_Type* entry = entries->Entry(e);
                if (!entry)
                    continue;
                // The entry names a type, while the caller wants the class holding it. If the
                // first entry's type is in no class and the second one's is in class K, the first
                // lookup gives an empty text, the loop goes on and K is returned.
                const QString classGUID = classes->FoundFoundationClassGUID(entry->FoundationTypeGUID());
                if (!classGUID.isEmpty())
                    return classGUID;
            }
        }
    }
    return QString();
}

bool TKClass_Pendra_Analyse_Models::IsValidModelNorm(const QString& modelGUID, const QString& normGUID) const
{
    const TKClass_Pendra_Analyse_Model* model = FindModel(modelGUID);
    // The norm is looked up inside this model alone; a norm GUID that belongs to another model
    // gives false.
    return model && model->Pendra_Norms() && model->Pendra_Norms()->FindNorm(normGUID);
}

bool TKClass_Pendra_Analyse_Models::IsValidForNormAndFoundation(const QString& modelGUID, const QString& normGUID,
                                                                QString& normName,
                                                                const QString& foundationTypeGUID) const
{
    // Set before any lookup, so the caller has a text to show for the norm even when the model or
    // norm is missing.
    normName = normGUID;
    const TKClass_Pendra_Analyse_Model* model = FindModel(modelGUID);
    if (!model || !model->Pendra_Norms())
        return false;
    const TKClass_Pendra_Analyse_Norm* norm = model->Pendra_Norms()->FindNorm(normGUID);
    if (!norm)
        return false;
    // From here on false means that the norm exists but does not list the type. For a norm "N1"
    // without the type, the caller gets false and "N1"; for an unknown norm, false and the GUID.
    normName = norm->Name();
    return norm->HasFoundationType(foundationTypeGUID);
}

QString TKClass_Pendra_Analyse_Models::UserClassName() const
{
    return MessageText(4349);
}

void TKClass_Pendra_Analyse_Models::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_Pendra_Analyse_Model>();
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton;
    options.MinItemCount = 0;
    // FindModel returns the first match, so a second model with the same GUID could not be reached
    // through it.
    options.CheckUniqueProperty = TKClass_Pendra_Analyse_Model::PropGUID;
}

void TKClass_Pendra_Analyse_Models::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}
