#pragma once

// STORED FORMAT: the class data of the link's project objects and the predefined foundations of
// the link configuration. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_PendraO_ModelNorm;
class TKXMLNode;
class TKClass_Pendra_Analyse;
class TKClass_Pendra_Analyse_Model;

// The model norms of one analysis (class id 809).
class TKClass_PendraO_ModelNorms : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PendraO_ModelNorms, TK_Kolvex)
public:
    TKClass_PendraO_ModelNorm* ModelNorm(qsizetype index) const;
    // A new entry for the model with the norm GUIDs.
    TKClass_PendraO_ModelNorm* AddEntry(const QString& modelGUID, const QString& normGUIDs);
    // The first entry whose ModelGUID equals the text exactly; none.
    TKClass_PendraO_ModelNorm* FindModelNorm(const QString& modelGUID) const;

    // A new entry for the catalogue model with its default norms.
    TKClass_PendraO_ModelNorm* AddModelNorm(const TKClass_Pendra_Analyse_Model* configModel);
    // AddModelNorm for every model of the catalogue analysis, in order, that has no entry yet.
    void BuildupModelNorms(const TKClass_Pendra_Analyse* configAnalyse);
    // PrepareInputModelNorm of every entry.
    void PrepareInputModelNorms();
    // The product of the entries' norm counts; 1 without entries.
    qint32 VariationCount() const;
    qint32 GetVariationCount() const { return VariationCount(); }
    // Some entry has exclusive norms; the text lists one line per such entry, ModelName + ": " +
    // its exclusive norms, lines joined with a line break.
    bool HasExclusiveModels(QString& text) const;

    // The parameter element of every entry.
    void PendraXML(TKXMLNode* parentNode) const;

    // Message 5788 "Models".
    QString UserClassName() const override;
    // Model norms, all buttons, change code 296.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_PendraO_ModelNorms() = default;
    void InitProperties() override;
};
