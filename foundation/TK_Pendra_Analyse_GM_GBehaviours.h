#pragma once

// STORED FORMAT: part of the link configuration file. A change needs a round-trip test.

#include "foundation/TK_Pendra_Analyse_GM_GBehaviour.h"

// The ground behaviours admitted by a norm (class id 795).
class TKClass_Pendra_Analyse_GM_GBehaviours : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Pendra_Analyse_GM_GBehaviours, TK_Kolvex)
public:
    TKClass_Pendra_Analyse_GM_GBehaviour* Behaviour(qsizetype index) const;
    TKClass_Pendra_Analyse_GM_GBehaviour* AddBehaviour(const QString& code);

    // Message 4859 "Ground behaviours".
    QString UserClassName() const override;
    // Behaviours, all buttons but the work button, nothing unique.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_Pendra_Analyse_GM_GBehaviours() = default;
    void InitProperties() override;
};
