#pragma once

// STORED FORMAT: laboratory-control lines are stored with every report definition. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_ReportLaborLine;

// The ordered lines of the laboratory-control report (class id 503).
class TKClass_ReportLaborLines : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ReportLaborLines, TK_Kolvex)
public:
    // None outside the list.
    TKClass_ReportLaborLine* Line(qsizetype index) const;
    TKClass_ReportLaborLine* AddLine();

    // For every line a given library name becomes the sign table of its text's background;
    // then that library is loaded into the sign registry. Dynamic captions are not visited.
    void LoadSgnSymTabs(const QString& ChangeZOZAVAD);

    // Message 3684 "Row definition".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 58; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_ReportLaborLines() = default;
    void InitProperties() override;
};
