/*
 * Holds the stored result runs chosen for a post-processing run and checks their number against
 * the limits of the configured analysis. The add button leads through DoUserDlgNewCollectionItems
 * to the selection of the enclosing run, and a deletion by the user is reported back to that run.
 * The list looks the run up through its parents on each occasion and keeps no pointer to it. The
 * limit check counts the entries of each result type with CountResultType.
 */
#include "foundation/TK_PendraO_Analyse_ExeResults.h"

#include "core/util/KolvexInteraction.h"
#include "foundation/TK_PendraO_Analyses.h"

#include "core/messages/MessageText.h"
#include "core/messages/KolvexMessages.h"
#include "foundation/TK_PendraO_AnalyseExecute.h"
#include "foundation/TK_PendraO_Analyse_ExeResult.h"
#include "foundation/TK_Pendra_Analyse.h"
#include "foundation/TK_Pendra_Analyse_ExeResultType.h"
#include "foundation/TK_Pendra_Analyse_ExeResultTypes.h"

namespace {
constexpr quint16 kMsgConfigOutdated = 4356;
constexpr quint16 kMsgSelectResults = 5284;
constexpr quint16 kMsgMin = 5934;
constexpr quint16 kMsgMax = 4082;
const QString kCRLF = QStringLiteral("\r\n");
}  // namespace

void TKClass_PendraO_Analyse_ExeResults::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_PendraO_Analyse_ExeResult>());
}

// The methods of this class test the returned pointer for null before they use it.
TKClass_PendraO_Analyse_ExeResult* TKClass_PendraO_Analyse_ExeResults::Result(qsizetype index) const
{
    return ObjectAs<TKClass_PendraO_Analyse_ExeResult>(CollectionItemClass(index));
}

TKClass_PendraO_Analyse_ExeResult* TKClass_PendraO_Analyse_ExeResults::AddResult()
{
    return ObjectAs<TKClass_PendraO_Analyse_ExeResult>(AddClassToCollection(ClassOf<TKClass_PendraO_Analyse_ExeResult>()));
}

QString TKClass_PendraO_Analyse_ExeResults::UserClassName() const
{
    return MessageText(3773);
}

qint32 TKClass_PendraO_Analyse_ExeResults::ClassImageIndex() const
{
    return 264;
}

void TKClass_PendraO_Analyse_ExeResults::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_PendraO_Analyse_ExeResult>();
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_SpecialButtonSet) | tcfb_AddNewClassesUserDialog;
    options.CollectionFrameButton = TCollectionFrameButtons(tcfbtn_Add) | tcfbtn_Delete | tcfbtn_Up | tcfbtn_Down;
    options.PropsMsg = 296;
    options.MinItemCount = 0;
    options.NeedFullRefresh = true;
}

qint32 TKClass_PendraO_Analyse_ExeResults::CountSelected() const
{
    qint32 count = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_PendraO_Analyse_ExeResult* result = Result(i);
        if (result && result->StateIndex == 1)
            ++count;
    }
    return count;
}

qint32 TKClass_PendraO_Analyse_ExeResults::CountResultType(const QString& TypeGUID) const
{
    qint32 count = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_PendraO_Analyse_ExeResult* result = Result(i);
        if (result && result->ResultAnalysisTypeGUID().compare(TypeGUID, Qt::CaseInsensitive) == 0)
            ++count;
    }
    return count;
}

bool TKClass_PendraO_Analyse_ExeResults::HasNeededResultObjects(const TKClass_Pendra_Analyse* AnalyseConfig,
                                                                QString& ErrorMessage) const
{
    if (!AnalyseConfig) {
        ErrorMessage = MessageText(kMsgConfigOutdated);
        return false;
    }
    // The text is built whether or not a limit is broken, so it is also filled when the method
    // returns true. Only the return value tells whether the selection is complete.
    ErrorMessage = GetResMessageColon(kMsgSelectResults) + kCRLF + kCRLF;
    bool valid = true;
    // A configured analysis without result types sets no limits, and the loop is skipped with
    // valid still true.
    const TKClass_Pendra_Analyse_ExeResultTypes* types = AnalyseConfig->ExeResultTypes();
    for (qsizetype i = 0; types && i < types->Count(); ++i) {
        const TKClass_Pendra_Analyse_ExeResultType* type = types->ResultType(i);
        if (!type)
            continue;
        ErrorMessage += type->UserClassName() + QStringLiteral(": ") + kCRLF + GetResMessageColon(kMsgMin) + u' ' +
                        QString::number(type->MinSelectedResults()) + QStringLiteral("  -  ") +
                        GetResMessageColon(kMsgMax) + u' ' + QString::number(type->MaxSelectedResults()) + kCRLF +
                        kCRLF;
        // With a minimum of 1 and a maximum of 3, counts of 1 to 3 pass while 0 and 4 fail.
        // Entries of a type that the analysis doesn't list are not counted and don't fail the
        // check.
        const qint32 count = CountResultType(type->ResultAnalysisTypeGUID());
        if (count < type->MinSelectedResults() || count > type->MaxSelectedResults())
            valid = false;
    }
    return valid;
}

void TKClass_PendraO_Analyse_ExeResults::DeleteResult(const QString& ResultAnalysisGUID)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_PendraO_Analyse_ExeResult* result = Result(i);
        // This comparison respects case, unlike the one in CountResultType.
        if (result && result->ResultAnalysisGUID() == ResultAnalysisGUID) {
            AtFree(i);
            // Leaves right after the removal, so no index is used on the shortened list. A second
            // entry with the same GUID stays.
            return;
        }
    }
}

void TKClass_PendraO_Analyse_ExeResults::AfterUserDeleteCollectionItem()
{
    TK_Kolvex::AfterUserDeleteCollectionItem();
    // A list outside a run has no relation table to refresh, and only the inherited handling takes
    // place.
    if (auto* run = ObjectAs<TKClass_PendraO_AnalyseExecute>(GetParentClass(TK_KolvexClass::Of<TKClass_PendraO_AnalyseExecute>())))
        run->RefreshPostProcsOnSVObject();
}

bool TKClass_PendraO_Analyse_ExeResults::DoUserDlgNewCollectionItems(const QPoint& leftTop)
{
    auto* run = ObjectAs<TKClass_PendraO_AnalyseExecute>(GetParentClass(TK_KolvexClass::Of<TKClass_PendraO_AnalyseExecute>()));
    const TKClass_PendraO_Analyses* analyses = run ? run->PendraO_Analyses() : nullptr;
    // analyses can be set only when run is, so run needs no test of its own here. A run whose
    // analyses name no result types gets the error below instead of a selection.
    if (analyses && analyses->HasPostProcessingResultAnalysisTypesGuids())
        return run->SelectAnalysisResults();
    KolvexInteraction().Inform(MessageText(5283), MessageText(5277), mtError);
    return false;
}
