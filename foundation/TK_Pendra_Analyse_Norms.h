#pragma once

// STORED FORMAT: part of the link configuration file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_Pendra_Analyse_Norm;
class TStringList;

// The norms of a model (class id 797).
class TKClass_Pendra_Analyse_Norms : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Pendra_Analyse_Norms, TK_Kolvex)
public:
    TKClass_Pendra_Analyse_Norm* Norm(qsizetype index) const;
    TKClass_Pendra_Analyse_Norm* AddNorm();
    // The first norm whose GUID equals the text exactly; none.
    TKClass_Pendra_Analyse_Norm* FindNorm(const QString& normGUID) const;

    // Appends name and object of every ground behaviour of every norm, norm by norm.
    void AddBehaviours(TStringList& list) const;
    // The GUIDs of the norms that are active and default, joined with ","; empty when none.
    QString GetDefaultNorms() const;

    // Message 4983 "Standards".
    QString UserClassName() const override;
    // Norms, all buttons but the work button, the GUID unique.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_Pendra_Analyse_Norms() = default;
    void InitProperties() override;
};
