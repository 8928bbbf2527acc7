#pragma once

// STORED FORMAT: part of the link configuration file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_InputPropertyRefs;

// One ground behaviour admitted by a norm (class id 794): a code of the configuration's
// ground-behaviour dictionary and the parameters a ground unit of that behaviour needs.
class TKClass_Pendra_Analyse_GM_GBehaviour : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Pendra_Analyse_GM_GBehaviour, TK_Kolvex)
public:
    static constexpr quint8 PropGBehaviourCode = 1;
    static constexpr quint8 ObjInputPropertyRefs = 2;
    static constexpr quint8 PropDisplayOrder = 3;

    QString GBehaviourCode() const { return GetPVString(PropGBehaviourCode); }
    void SetGBehaviourCode(const QString& value) { SetPVString(PropGBehaviourCode, value); }
    qint16 DisplayOrder() const { return GetPVInt16(PropDisplayOrder); }
    void SetDisplayOrder(qint16 value) { SetPVInt16(PropDisplayOrder, value); }
    TKClass_InputPropertyRefs* InputPropertyRefs() const;

    // The default long text of the code in the global configuration's ground-behaviour
    // dictionary; "?" when it has none.
    QString UserClassName() const override;

protected:
    TKClass_Pendra_Analyse_GM_GBehaviour() = default;
    void InitProperties() override;
};
