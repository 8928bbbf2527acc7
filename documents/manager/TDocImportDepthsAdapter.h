#pragma once

#include "queries/object/KolvexQueryExchange.h"

#include "core/model/TK_Kolvex.h"

class TKClass_DocImportDepths;

// The object queries' document import over the archive's depth items: the entries of the last
// parsed files, their depth texts read with "." as separator; an item whose depths are no
// numbers is left out.
class TDocImportDepthsAdapter : public IKolvexDocImportDepths {
public:
    TDocImportDepthsAdapter();
    ~TDocImportDepthsAdapter();
    void ProcessExpression(const QStringList& FileList, const QString& Expression) override;
    QList<TEntry> GetCollectionByObjectName(const QString& Name) const override;

private:
    TKOwned<TKClass_DocImportDepths> FDepths;
};
