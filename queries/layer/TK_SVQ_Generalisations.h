#pragma once

// STORED FORMAT: the generalisations of a layer query are stored in every layer-query file. A
// change needs a round-trip test.

#include "queries/layer/TK_SVQ_Classifications.h"

// The generalisations of a layer query (class id 858), child 2 of its execute part: which layer
// packets a run builds.
class TKClass_SVQ_Generalisations : public TKClass_SVQ_Classifications {
    TK_DECLARE_CLASS(TKClass_SVQ_Generalisations, TKClass_SVQ_Classifications)
public:
    // A generalisation in which a calculation of the layer query builds its packets is not
    // deleted: message 4566 under caption 1086 "Delete", as a warning. Without a layer query
    // every generalisation may be deleted.
    bool BeforeUserDeleteCollectionItem(TK_Kolvex* item) override;
    // Message 4522 "Generalisations".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 327; }

protected:
    TKClass_SVQ_Generalisations() = default;
    void InitHelpClassID() override;
};
