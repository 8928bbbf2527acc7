#pragma once

// STORED FORMAT: laboratory-control lines are stored with every report definition. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_ReportLaborLineText;

// The dynamic captions of a laboratory-control line, one text per report column from the left
// (class id 735).
class TKClass_ReportLaborDynamicCaptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ReportLaborDynamicCaptions, TK_Kolvex)
public:
    // None outside the list.
    TKClass_ReportLaborLineText* Caption(qsizetype index) const;
    TKClass_ReportLaborLineText* AddCaption();

    // Message 4067 "Dynamic captions".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 58; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_ReportLaborDynamicCaptions() = default;
    void InitProperties() override;
};
