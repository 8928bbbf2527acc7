#pragma once

// STORED FORMAT: part of the link configuration file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_Pendra_ParameterTranslation;

// The parameter translations of an analysis (class id 978).
class TKClass_Pendra_ParameterTranslations : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Pendra_ParameterTranslations, TK_Kolvex)
public:
    TKClass_Pendra_ParameterTranslation* Translation(qsizetype index) const;
    TKClass_Pendra_ParameterTranslation* AddTranslation(const QString& xmlName, const QString& displayName);

    // Message 4245 "Parameter translations".
    QString UserClassName() const override;
    // Translations, all buttons, nothing unique.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_Pendra_ParameterTranslations() = default;
    void InitProperties() override;
};
