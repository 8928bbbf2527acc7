#pragma once

// STORED FORMAT: part of the link configuration file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_InputPropertyRefs;
class TKClass_Pendra_Analyse_GM_GBehaviours;

// The ground-model part of a norm (class id 623): the ground-model parameters and the admitted
// ground behaviours.
class TKClass_Pendra_Analyse_GM : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Pendra_Analyse_GM, TK_Kolvex)
public:
    static constexpr quint8 ObjGMInputPropertyRefs = 1;
    static constexpr quint8 ObjGroundBehaviours = 2;

    TKClass_InputPropertyRefs* GMInputPropertyRefs() const;
    TKClass_Pendra_Analyse_GM_GBehaviours* GroundBehaviours() const;

    // Message 5065 "Ground model".
    QString UserClassName() const override;

protected:
    TKClass_Pendra_Analyse_GM() = default;
    void InitProperties() override;
};
