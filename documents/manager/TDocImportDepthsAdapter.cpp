/*
 * Keeps one collection of parsed depth items in FDepths, which ProcessExpression replaces and
 * GetCollectionByObjectName searches, turning the matching items' depth texts into numbers for the
 * caller.
 */
#include "documents/manager/TDocImportDepthsAdapter.h"

#include "documents/TK_DocImportDepths.h"

TDocImportDepthsAdapter::TDocImportDepthsAdapter()
    : FDepths(TK_Kolvex::CreateRoot<TKClass_DocImportDepths>())
{
}

TDocImportDepthsAdapter::~TDocImportDepthsAdapter() = default;

void TDocImportDepthsAdapter::ProcessExpression(const QStringList& FileList, const QString& Expression)
{
    // A new root drops the items of the previous call, so a lookup never mixes two file lists.
    FDepths = TK_Kolvex::CreateRoot<TKClass_DocImportDepths>();
    FDepths->ProcessExpression(FileList, Expression);
}

QList<IKolvexDocImportDepths::TEntry> TDocImportDepthsAdapter::GetCollectionByObjectName(const QString& Name) const
{
    TKOwned<TKClass_DocImportDepths> found = TK_Kolvex::CreateRoot<TKClass_DocImportDepths>();
    FDepths->GetCollectionByObjectName(Name, *found);
    QList<TEntry> entries;
    for (qsizetype i = 0; i < found->Count(); ++i) {
        const TKClass_DocImportDepth* item = found->Item(i);
        bool fromOk = false;
        bool toOk = false;
        TEntry entry;
        entry.DepthTop = item->DepthFrom.trimmed().toDouble(&fromOk);
        entry.DepthBottom = item->DepthTo.trimmed().toDouble(&toOk);
        if (!fromOk || !toOk)
            continue;
        entry.FileName = item->FileName;
        entry.ObjectName = item->ObjectName;
        entry.DocumentName = item->GetDocumentName(QString());
        entries.append(entry);
    }
    return entries;
}
