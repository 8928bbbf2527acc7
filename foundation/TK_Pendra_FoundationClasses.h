#pragma once

// STORED FORMAT: part of the link configuration file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_Pendra_FoundationClass;
class TKClass_Pendra_FoundationType;
class TStringList;

// The foundation classes of the catalogue (class id 665).
class TKClass_Pendra_FoundationClasses : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Pendra_FoundationClasses, TK_Kolvex)
public:
    TKClass_Pendra_FoundationClass* FoundationClass(qsizetype index) const;
    TKClass_Pendra_FoundationClass* AddFoundationClass();

    // The first foundation type whose GUID equals the text exactly, class by class; none.
    TKClass_Pendra_FoundationType* FoundFoundationType(const QString& foundationTypeGUID) const;
    // The GUID of the first class whose types hold the type GUID; empty when none.
    QString FoundFoundationClassGUID(const QString& foundationTypeGUID) const;
    // Appends name and object of every foundation type of every class, class by class.
    void GetFoundationTypesList(TStringList& list) const;
    // PreparePreDefinedFoundations of every type, class by class.
    void PreparePreDefinedFoundations();

    // Message 4352 "Foundation classes".
    QString UserClassName() const override;
    // Classes, all buttons but the work button, the GUID unique.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_Pendra_FoundationClasses() = default;
    void InitProperties() override;
};
