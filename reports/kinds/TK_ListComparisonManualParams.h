#pragma once

// STORED FORMAT: list-comparison settings are stored with every report definition. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_ListComparisonParam;

// The compared parameters kept by hand, also the generated set of the automatic parameters
// (class id 356).
class TKClass_ListComparisonManualParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ListComparisonManualParams, TK_Kolvex)
public:
    // None outside the list.
    TKClass_ListComparisonParam* Param(qsizetype index) const;
    TKClass_ListComparisonParam* AddParam();

    // Message 3700 "Parameter list".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 132; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_ListComparisonManualParams() = default;
    void InitProperties() override;
};
