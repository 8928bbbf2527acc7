#pragma once

// STORED FORMAT: the class data of the link's project objects and the predefined foundations of
// the link configuration. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

class TKClass_PendraO_Analyse;
class TStringList;

// The analyses chosen for a ground model, an action or a run (class id 807).
class TKClass_PendraO_Analyses : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PendraO_Analyses, TK_Kolvex)
public:
    TKClass_PendraO_Analyse* Analyse(qsizetype index) const;
    // A new entry for the configured analysis type.
    TKClass_PendraO_Analyse* AddAnalyse(const QString& analyseGUID);
    // The first entry whose GUID equals the text exactly; none.
    TKClass_PendraO_Analyse* FindEntry(const QString& analyseGUID) const;

    // The first configured analysis that depends on the analysis is in this list.
    bool IsDependedOnAnalysis(const QString& analyseGUID) const;
    // The entry of the configured analysis the given entry depends on; none.
    TKClass_PendraO_Analyse* FindSubAnalysis(const TKClass_PendraO_Analyse* analyse) const;
    // Appends the master, then its prerequisite entry, then that one's, until none is found
    // (an entry met again ends the series). The series is what the analysis program runs
    // together.
    void GetAnalysisSerie(TKClass_PendraO_Analyse* masterAnalyse, QList<TKClass_PendraO_Analyse*>& resultSerie) const;
    // The enclosing ground model, action and run rebuild their input values, each when present.
    void PrepareObjectProperties();
    // The model norms' inputs of every entry.
    void PrepareInputModelNorms();
    // Some entry has a model norm of the model whose norms hold the norm (ignoring case).
    bool HasModelNorm(const QString& modelGUID, const QString& normGUID) const;
    // This list (of a run) is prepared by the object's list (of a ground model or an action):
    // false for an empty list; else every entry must be there with every model norm's non-empty
    // norms.
    bool HasNeededParams(const TKClass_PendraO_Analyses* objectAnalysis) const;
    // Appends copies of the catalogue norms chosen in every entry's model norms.
    void GetNormConfigs(TK_Kolvex* normConfigs) const;
    // The enclosing ground model, action or run (in that order) is a generator.
    bool IsPartOfGenerator() const;
    // The GUIDs of the result types of every entry's configured analysis.
    void GetPostProcessingResultAnalysisTypesGuids(QStringList& list) const;
    bool HasPostProcessingResultAnalysisTypesGuids() const;
    // Display names and configured analyses the user may add (see the selection rules in the
    // source).
    void GetSelectableAnalyses(TStringList& list) const;

    // Message 5277 "Post processing analysis types" in a post-processing run, else 4973
    // "Analysis types".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // New instances of the entry class, the buttons add and delete, change code 296, a full
    // refresh after changes.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // Of the base operations only adding a new element.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // Invalid (4232) when empty in a generator.
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;
    // Message 4973; one new entry per selectable analysis not yet listed.
    QString ListViewUI_SelectNewClass(TColl* newClasses) override;
    // A prerequisite of a listed entry is not deleted: 4671 as an information box.
    bool BeforeUserDeleteCollectionItem(TK_Kolvex* item) override;
    void AfterUserDeleteCollectionItem() override;

protected:
    TKClass_PendraO_Analyses() = default;
    void InitProperties() override;
};
