#pragma once

// STORED FORMAT: user palettes hold this palette. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_NamedLine;

// The lines of a user palette (class id 289): never empty.
class TKClass_LinePalette : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LinePalette, TK_Kolvex)
public:
    // The entry at the position; none outside the palette.
    TKClass_NamedLine* Entry(qint32 Index) const;
    TKClass_NamedLine* AddEntry(const QString& AName);

    // One "untitled" entry when empty; the sort ids in list order.
    void AfterInitProperties() override;
    // Message 1164.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 31; }
    // Every button, hint 3256, at least one entry.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_LinePalette() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
