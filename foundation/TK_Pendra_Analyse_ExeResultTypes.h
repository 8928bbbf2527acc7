#pragma once

// STORED FORMAT: part of the link configuration file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_Pendra_Analyse_ExeResultType;

// The result types of a post-processing analysis (class id 1092).
class TKClass_Pendra_Analyse_ExeResultTypes : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Pendra_Analyse_ExeResultTypes, TK_Kolvex)
public:
    TKClass_Pendra_Analyse_ExeResultType* ResultType(qsizetype index) const;
    TKClass_Pendra_Analyse_ExeResultType* AddResultType(const QString& resultAnalysisTypeGUID);

    // Message 5278 "Result analysis types".
    QString UserClassName() const override;
    // Result types, all buttons but the work button, the referenced analysis unique.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_Pendra_Analyse_ExeResultTypes() = default;
    void InitProperties() override;
};
