#pragma once

// STORED FORMAT: part of the link configuration file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_Pendra_Analyse_Model;
class TStringList;

// The models of an analysis (class id 799).
class TKClass_Pendra_Analyse_Models : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Pendra_Analyse_Models, TK_Kolvex)
public:
    TKClass_Pendra_Analyse_Model* Model(qsizetype index) const;
    TKClass_Pendra_Analyse_Model* AddModel();
    // The first model whose GUID equals the text exactly; none.
    TKClass_Pendra_Analyse_Model* FindModel(const QString& modelGUID) const;
    // The first model whose ModelXMLTagName equals the tag ignoring letter case; none.
    TKClass_Pendra_Analyse_Model* ModelByXMLTagName(const QString& tag) const;

    // Appends name and object of every ground behaviour of every norm of every model, norm by
    // norm.
    void AddBehaviours(TStringList& list) const;
    // Some norm of some model lists the foundation type.
    bool HasFoundationType(const QString& foundationTypeGUID) const;
    // The GUID of the foundation class (of the enclosing configuration) that holds the
    // foundation type of the first foundation entry, over models, norms and entries in order;
    // entries whose type is in no class are skipped; empty without configuration or match.
    QString GetFirstFoundationClassGUID() const;
    // The model exists and has a norm with the GUID.
    bool IsValidModelNorm(const QString& modelGUID, const QString& normGUID) const;
    // normName starts as the norm GUID; false without the model; with the norm found its Name
    // is given back and the result is whether the norm lists the foundation type.
    bool IsValidForNormAndFoundation(const QString& modelGUID, const QString& normGUID, QString& normName,
                                     const QString& foundationTypeGUID) const;

    // Message 4349 "Models".
    QString UserClassName() const override;
    // Models, all buttons but the work button, the GUID unique.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_Pendra_Analyse_Models() = default;
    void InitProperties() override;
};
