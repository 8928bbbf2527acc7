#pragma once

// STORED FORMAT: the profile types of a layer query are stored in every layer-query file. A
// change needs a round-trip test.

#include "queries/layer/TK_SVQ_Classifications.h"

// The profile types of a layer query (class id 859), child 3 of its execute part: which packet
// sequences a run finds.
class TKClass_SVQ_ProfileTypes : public TKClass_SVQ_Classifications {
    TK_DECLARE_CLASS(TKClass_SVQ_ProfileTypes, TKClass_SVQ_Classifications)
public:
    // Message 4550 "Profile types".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 252; }

protected:
    TKClass_SVQ_ProfileTypes() = default;
    void InitHelpClassID() override;
};
