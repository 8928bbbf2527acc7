#pragma once

// STORED FORMAT: statistics parameters are stored with every report definition. A change needs
// a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_ReportStatParam;

// The parameters of a statistics report (class id 358), kept by hand or generated.
class TKClass_ReportStatParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ReportStatParams, TK_Kolvex)
public:
    // None outside the list.
    TKClass_ReportStatParam* Param(qsizetype index) const;
    TKClass_ReportStatParam* AddParam();

    // Message 3700 "Parameter list".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 132; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_ReportStatParams() = default;
    void InitProperties() override;
};
