#pragma once

// STORED FORMAT: the class data of the link's project objects and the predefined foundations of
// the link configuration. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_PendraO_ModelNorm;

// The model norms of one analysis (class id 809).
class TKClass_PendraO_ModelNorms : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PendraO_ModelNorms, TK_Kolvex)
public:
    TKClass_PendraO_ModelNorm* ModelNorm(qsizetype index) const;
    // A new entry for the model with the norm GUIDs.
    TKClass_PendraO_ModelNorm* AddEntry(const QString& modelGUID, const QString& normGUIDs);

    // Message 5788 "Models".
    QString UserClassName() const override;
    // Model norms, all buttons, change code 296.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_PendraO_ModelNorms() = default;
    void InitProperties() override;
};
