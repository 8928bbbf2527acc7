#pragma once

// STORED FORMAT: part of the link configuration file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_Pendra_FoundationType;

// The foundation types of a foundation class (class id 625).
class TKClass_Pendra_FoundationTypes : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Pendra_FoundationTypes, TK_Kolvex)
public:
    TKClass_Pendra_FoundationType* FoundationType(qsizetype index) const;
    TKClass_Pendra_FoundationType* AddFoundationType();
    // The first type whose GUID equals the text exactly; none.
    TKClass_Pendra_FoundationType* FindFoundationType(const QString& foundationTypeGUID) const;
    // PreparePreDefinedFoundations of every type.
    void PreparePreDefinedFoundations();

    // Message 4975 "Foundation types".
    QString UserClassName() const override;
    // Types, all buttons but the work button, the GUID unique.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_Pendra_FoundationTypes() = default;
    void InitProperties() override;
};
