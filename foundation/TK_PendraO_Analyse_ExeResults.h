#pragma once

// STORED FORMAT: the class data of the link's analysis objects. A change needs a round-trip
// test.

#include "core/model/TK_Kolvex.h"

class TKClass_PendraO_Analyse_ExeResult;

// The stored result runs a post-processing run evaluates (class id 1094).
class TKClass_PendraO_Analyse_ExeResults : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PendraO_Analyse_ExeResults, TK_Kolvex)
public:
    TKClass_PendraO_Analyse_ExeResult* Result(qsizetype index) const;
    TKClass_PendraO_Analyse_ExeResult* AddResult();

    // Message 3773 "Results".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // Results chosen in a dialog of their own, the buttons add, delete, up and down, change
    // code 296, a full refresh after changes.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_PendraO_Analyse_ExeResults() = default;
    void InitProperties() override;
};
