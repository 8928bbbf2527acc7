/*
 * Keeps the analysis types as a typed collection on top of TK_Kolvex. InitProperties hands the
 * item class to LoadClassCollection, and the accessors cast the base collection's objects to that
 * class through ObjectAs. The searches that loop by index skip null items. The GUID ties the parts
 * together: lookup, dependency links and the uniqueness check of the collection options rest on
 * it.
 */
#include "foundation/TK_Pendra_Analyses.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"

void TKClass_Pendra_Analyses::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_Pendra_Analyse>());
}

TKClass_Pendra_Analyse* TKClass_Pendra_Analyses::Analyse(qsizetype index) const
{
    return ObjectAs<TKClass_Pendra_Analyse>(CollectionItemClass(index));
}

TKClass_Pendra_Analyse* TKClass_Pendra_Analyses::AddAnalyse()
{
    return ObjectAs<TKClass_Pendra_Analyse>(AddClassToCollection(ClassOf<TKClass_Pendra_Analyse>()));
}

TKClass_Pendra_Analyse* TKClass_Pendra_Analyses::FindAnalyse(const QString& analyseGUID) const
{
    return ObjectAs<TKClass_Pendra_Analyse>(
        CollectionClassItemByStringValue(TKClass_Pendra_Analyse::PropGUID, analyseGUID, stst_CaseSensitive));
}

void TKClass_Pendra_Analyses::GetActiveAnalysis(TStringList& list, TPendraAnalysisProcessType processType) const
{
    // The loop has to run through to EndUpdate; a return from inside it would leave the list in
    // its update state.
    list.BeginUpdate();
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_Pendra_Analyse* analyse = Analyse(i);
        if (analyse && analyse->IsActive() && analyse->AnalysisProcessType() == processType)
            list.AddObject(analyse->UserClassName(), analyse);
    }
    list.EndUpdate();
}

bool TKClass_Pendra_Analyses::IsDependedAnalysis(const QString& analyseGUID, QString& dependedGUID,
                                                 QString& dependedName) const
{
    // Neither output may be the same string object as analyseGUID, because both are cleared before
    // that GUID is compared.
    dependedGUID.clear();
    dependedName.clear();
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_Pendra_Analyse* analyse = Analyse(i);
        // Without the isEmpty test an empty GUID would match the first analysis that depends on
        // nothing, since its DependOnAnalysisGUID is empty too.
        if (analyse && !analyseGUID.isEmpty() && analyse->DependOnAnalysisGUID() == analyseGUID) {
            dependedGUID = analyse->GUID();
            dependedName = analyse->Name();
            return true;
        }
    }
    return false;
}

QString TKClass_Pendra_Analyses::UserClassName() const
{
    return MessageText(4973);
}

void TKClass_Pendra_Analyses::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_Pendra_Analyse>();
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons);
    options.MinItemCount = 0;
    options.CheckUniqueProperty = TKClass_Pendra_Analyse::PropGUID;
}

void TKClass_Pendra_Analyses::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}
