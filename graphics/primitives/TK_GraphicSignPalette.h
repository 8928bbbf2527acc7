#pragma once

// STORED FORMAT: user palettes hold this palette. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_NamedGraphicSign;

// The fills of a user palette (class id 284): never empty.
class TKClass_GraphicSignPalette : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GraphicSignPalette, TK_Kolvex)
public:
    // The entry at the position; none outside the palette.
    TKClass_NamedGraphicSign* Entry(qint32 Index) const;
    TKClass_NamedGraphicSign* AddEntry(const QString& AName);

    // One "untitled" entry when empty; the sort ids in list order.
    void AfterInitProperties() override;
    // Message 1172.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 30; }
    // Every button, hint 3256, at least one entry.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_GraphicSignPalette() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
