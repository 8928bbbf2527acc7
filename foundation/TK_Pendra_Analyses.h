#pragma once

// STORED FORMAT: part of the link configuration file. A change needs a round-trip test.

#include "foundation/TK_Pendra_Analyse.h"

class TStringList;

// The analysis types of the catalogue (class id 801).
class TKClass_Pendra_Analyses : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Pendra_Analyses, TK_Kolvex)
public:
    TKClass_Pendra_Analyse* Analyse(qsizetype index) const;
    TKClass_Pendra_Analyse* AddAnalyse();
    // The first analysis whose GUID equals the text exactly; none.
    TKClass_Pendra_Analyse* FindAnalyse(const QString& analyseGUID) const;

    // Appends, in one update bracket, name and object of every active analysis of the process
    // type, in collection order.
    void GetActiveAnalysis(TStringList& list, TPendraAnalysisProcessType processType) const;
    // The first analysis whose DependOnAnalysisGUID equals the GUID: true with its GUID and
    // Name; false with both empty. An empty GUID names no analysis: false.
    bool IsDependedAnalysis(const QString& analyseGUID, QString& dependedGUID, QString& dependedName) const;

    // Message 4973 "Analysis types".
    QString UserClassName() const override;
    // Analyses, all buttons, the GUID unique.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_Pendra_Analyses() = default;
    void InitProperties() override;
};
