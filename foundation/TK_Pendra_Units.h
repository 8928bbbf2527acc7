#pragma once

// STORED FORMAT: part of the link configuration file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_Pendra_Unit;

// The measurement units of the link (class id 992).
class TKClass_Pendra_Units : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Pendra_Units, TK_Kolvex)
public:
    TKClass_Pendra_Unit* Unit(qsizetype index) const;
    TKClass_Pendra_Unit* AddUnit();
    // The first unit whose GUID equals the text exactly; none.
    TKClass_Pendra_Unit* FindUnit(const QString& unitGUID) const;

    // Message 4583 "Measurement units".
    QString UserClassName() const override;
    // Units, all buttons but the work button, the GUID unique.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_Pendra_Units() = default;
    void InitProperties() override;
};
