#pragma once

// STORED FORMAT: the class data of the link's analysis objects. A change needs a round-trip
// test.

#include "core/model/TK_Kolvex.h"

class TKClass_PendraO_Analyse_ExeResult;
class TKClass_Pendra_Analyse;

// The stored result runs a post-processing run evaluates (class id 1094).
class TKClass_PendraO_Analyse_ExeResults : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PendraO_Analyse_ExeResults, TK_Kolvex)
public:
    TKClass_PendraO_Analyse_ExeResult* Result(qsizetype index) const;
    TKClass_PendraO_Analyse_ExeResult* AddResult();

    // The entries checked in the selection dialog (state index 1).
    qint32 CountSelected() const;
    // The entries of the analysis type, the GUIDs compared without regard to case.
    qint32 CountResultType(const QString& TypeGUID) const;
    // The entries satisfy every result type of the configured analysis; the message lists each
    // type with its minimum and maximum, all of them even after a failure. Without a configured
    // analysis false with message 4356.
    bool HasNeededResultObjects(const TKClass_Pendra_Analyse* AnalyseConfig, QString& ErrorMessage) const;
    // Removes the first entry of the result GUID; nothing when there is none.
    void DeleteResult(const QString& ResultAnalysisGUID);
    // After the user deleted an entry the enclosing run rewrites its relation table.
    void AfterUserDeleteCollectionItem() override;
    // The add button: the enclosing run's SelectAnalysisResults when its analyses ask for
    // stored results; else error 5283.
    bool DoUserDlgNewCollectionItems(const QPoint& leftTop) override;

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
