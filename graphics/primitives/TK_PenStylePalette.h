#pragma once

// STORED FORMAT: pen-style palettes are stored in user palettes. A change needs a round-trip
// test.

#include "core/model/TK_Kolvex.h"

class TKClass_NamedPenStyle;

// The pen styles a line's Style numbers (class id 982), by position.
class TKClass_PenStylePalette : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PenStylePalette, TK_Kolvex)
public:
    // The entry at the position; none outside the palette.
    TKClass_NamedPenStyle* PenStyle(qint32 Index) const;
    // Appends an entry and returns it.
    TKClass_NamedPenStyle* AddPenStyle(const QString& AName, quint32 AWinStyle);
    // The entry's name; empty when Index is out of range.
    QString GetPenStyleName(qint32 Index) const;
    // The first entry whose name equals the name ignoring case; -1 when none.
    qint32 GetPenStyleIndexByName(const QString& AName) const;
    // Every button, hint 3256, at least one entry.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_PenStylePalette() = default;
    void InitProperties() override;
};

// The program's pen-style palette, named in the user language: none before
// InitStandardPenStyles.
TKClass_PenStylePalette* StandardPenStyles();
// Creates the palette unless it exists, empties it and adds the six standard entries (none,
// continuous, dashed, dotted, dash-dot, dash-dot-dot) named in the current user language. Safe
// to call again: positions never change.
void InitStandardPenStyles();
void FreeStandardPenStyles();
