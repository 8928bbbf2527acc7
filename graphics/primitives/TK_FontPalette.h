#pragma once

// STORED FORMAT: user palettes hold this palette. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_NamedFont;

// The fonts of a user palette (class id 291): never empty.
class TKClass_FontPalette : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_FontPalette, TK_Kolvex)
public:
    // The entry at the position; none outside the palette.
    TKClass_NamedFont* Entry(qint32 Index) const;
    TKClass_NamedFont* AddEntry(const QString& AName);

    // One "untitled" entry when empty; the sort ids in list order.
    void AfterInitProperties() override;
    // Message 3261.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 88; }
    // Every button, hint 3256, at least one entry.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_FontPalette() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
