#pragma once

// STORED FORMAT: part of the link configuration file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_Pendra_Analyse_FD_Type;

// The foundation types admitted by a norm (class id 681).
class TKClass_Pendra_Analyse_FD : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Pendra_Analyse_FD, TK_Kolvex)
public:
    TKClass_Pendra_Analyse_FD_Type* Entry(qsizetype index) const;
    TKClass_Pendra_Analyse_FD_Type* AddEntry(const QString& foundationTypeGUID);
    // The first entry whose FoundationTypeGUID equals the text exactly; none.
    TKClass_Pendra_Analyse_FD_Type* FindEntry(const QString& foundationTypeGUID) const;

    // Message 4975 "Foundation types".
    QString UserClassName() const override;
    // Entries, all buttons but the work button, the referenced type unique.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_Pendra_Analyse_FD() = default;
    void InitProperties() override;
};
