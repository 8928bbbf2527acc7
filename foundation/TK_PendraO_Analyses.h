#pragma once

// STORED FORMAT: the class data of the link's project objects and the predefined foundations of
// the link configuration. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_PendraO_Analyse;

// The analyses chosen for a ground model, an action or a run (class id 807).
class TKClass_PendraO_Analyses : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PendraO_Analyses, TK_Kolvex)
public:
    TKClass_PendraO_Analyse* Analyse(qsizetype index) const;
    // A new entry for the configured analysis type.
    TKClass_PendraO_Analyse* AddAnalyse(const QString& analyseGUID);

    // New instances of the entry class, the buttons add and delete, change code 296, a full
    // refresh after changes.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_PendraO_Analyses() = default;
    void InitProperties() override;
};
