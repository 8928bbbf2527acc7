#include "foundation/TK_PendraO_ModelNorms.h"

#include "core/messages/MessageText.h"
#include "foundation/TK_PendraO_ModelNorm.h"
#include "foundation/TK_Pendra_Analyse.h"
#include "foundation/TK_Pendra_Analyse_Model.h"
#include "foundation/TK_Pendra_Analyse_Models.h"
#include "foundation/TK_Pendra_Analyse_Norms.h"

#include <QtCore/QStringList>

void TKClass_PendraO_ModelNorms::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_PendraO_ModelNorm>());
}

TKClass_PendraO_ModelNorm* TKClass_PendraO_ModelNorms::ModelNorm(qsizetype index) const
{
    return ObjectAs<TKClass_PendraO_ModelNorm>(CollectionItemClass(index));
}

TKClass_PendraO_ModelNorm* TKClass_PendraO_ModelNorms::AddEntry(const QString& modelGUID, const QString& normGUIDs)
{
    auto* entry = ObjectAs<TKClass_PendraO_ModelNorm>(AddClassToCollection(ClassOf<TKClass_PendraO_ModelNorm>()));
    if (entry) {
        entry->SetModelGUID(modelGUID);
        entry->SetNormGUIDs(normGUIDs);
    }
    return entry;
}

TKClass_PendraO_ModelNorm* TKClass_PendraO_ModelNorms::FindModelNorm(const QString& modelGUID) const
{
    return ObjectAs<TKClass_PendraO_ModelNorm>(
        CollectionClassItemByStringValue(TKClass_PendraO_ModelNorm::PropModelGUID, modelGUID, stst_CaseSensitive));
}

TKClass_PendraO_ModelNorm* TKClass_PendraO_ModelNorms::AddModelNorm(const TKClass_Pendra_Analyse_Model* configModel)
{
    if (!configModel)
        return nullptr;
    const TKClass_Pendra_Analyse_Norms* norms = configModel->Pendra_Norms();
    return AddEntry(configModel->GUID(), norms ? norms->GetDefaultNorms() : QString());
}

void TKClass_PendraO_ModelNorms::BuildupModelNorms(const TKClass_Pendra_Analyse* configAnalyse)
{
    const TKClass_Pendra_Analyse_Models* models = configAnalyse ? configAnalyse->Models() : nullptr;
    for (qsizetype i = 0; models && i < models->Count(); ++i) {
        const TKClass_Pendra_Analyse_Model* model = models->Model(i);
        if (model && !FindModelNorm(model->GUID()))
            AddModelNorm(model);
    }
}

void TKClass_PendraO_ModelNorms::PrepareInputModelNorms()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_PendraO_ModelNorm* entry = ModelNorm(i))
            entry->PrepareInputModelNorm();
    }
}

qint32 TKClass_PendraO_ModelNorms::VariationCount() const
{
    qint32 count = 1;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TKClass_PendraO_ModelNorm* entry = ModelNorm(i))
            count *= static_cast<qint32>(entry->NormCount());
    }
    return count;
}

bool TKClass_PendraO_ModelNorms::HasExclusiveModels(QString& text) const
{
    QStringList lines;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_PendraO_ModelNorm* entry = ModelNorm(i);
        const QString exclusive = entry ? entry->ExclusiveNorms() : QString();
        if (!exclusive.isEmpty())
            lines.append(entry->ModelName() + QStringLiteral(": ") + exclusive);
    }
    text = lines.join(QStringLiteral("\r\n"));
    return !lines.isEmpty();
}

QString TKClass_PendraO_ModelNorms::UserClassName() const
{
    return MessageText(5788);
}

void TKClass_PendraO_ModelNorms::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_PendraO_ModelNorm>();
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons);
    options.PropsMsg = 296;
    options.MinItemCount = 0;
}

void TKClass_PendraO_ModelNorms::PendraXML(TKXMLNode* parentNode) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TKClass_PendraO_ModelNorm* entry = ModelNorm(i))
            entry->PendraXML(parentNode);
    }
}
