#pragma once

// STORED FORMAT: the classifications of a layer query are stored in every layer-query file. A
// change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_SVQ_Operation;
class TStringList;

// The classifications of a layer query (class id 854), child 1 of its execute part: which
// layer definitions a run detects. The generalisations and profile types are collections of the
// same operations.
class TKClass_SVQ_Classifications : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SVQ_Classifications, TK_Kolvex)
public:
    TKClass_SVQ_Operation* Operation(qsizetype Index) const;
    // A new operation with the first free id.
    TKClass_SVQ_Operation* AddOperation();
    // Appends "name [id]" for every operation in collection order.
    void GetOperationList(TStringList& List) const;

    // All buttons without the work button, operations as items, hint 3256, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // Message 4392 "Classifications".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 329; }

protected:
    TKClass_SVQ_Classifications() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
