#pragma once

// STORED FORMAT: brush-style palettes are stored in user palettes. A change needs a round-trip
// test.

#include "core/model/TK_Kolvex.h"

#include <QtGui/QBrush>

#include <array>

class TKClass_NamedBrushStyle;
class TKolvexDC;
class TWO_System;

// The brush styles a brush fill's sign number chooses (class id 984), by position.
class TKClass_BrushStylePalette : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_BrushStylePalette, TK_Kolvex)
public:
    TKClass_NamedBrushStyle* BrushStyle(qint32 Index) const;
    TKClass_NamedBrushStyle* AddBrushStyle(const QString& AName, quint32 AWinBrushStyle, quint32 AWinBrushHatch,
                                           const QString& AHatchResourceName);
    QString GetBrushStyleName(qint32 Index) const;
    qint32 GetBrushStyleIndexByName(const QString& AName) const;

    // The brush of the entry at BrushStyle in the colours of a fill (not selected): solid in
    // SignColor, hatched in SignColor (the gaps take the background colour where the device
    // context fills backgrounds opaquely), or an 8 x 8 pattern with its 0 bits in SignColor and
    // its 1 bits in FullColor; a null brush without an entry or with an unknown pattern. Sets
    // the device context's background colour to FullColor (except for positions 0 and 1, none
    // and full) and its text colour to SignColor; OldBKC and OldTextC receive the previous ones
    // for ReleaseStyleBrush.
    QBrush CreateStyleBrush(TKolvexDC& DC, qint32 BrushStyle, quint32 FullColor, quint32 SignColor, quint32& OldBKC,
                            quint32& OldTextC) const;
    // The same for a fill drawn in the world: hatches and patterns become textures whose 8 x 8
    // cell spans the page length that 8 pixels of the reference screen (96 dpi) span at 1:1
    // (StyleBrushCellLength), so that every device, a printer or a picture of any resolution as
    // the screen, shows the pattern at the same size on the page. A hatch's gaps take FullColor
    // unless Transparent.
    QBrush CreateStyleBrush(TKolvexDC& DC, const TWO_System& World, qint32 BrushStyle, quint32 FullColor,
                            quint32 SignColor, bool Transparent, quint32& OldBKC, quint32& OldTextC) const;
    // Sets the background and text colours back.
    static void ReleaseStyleBrush(TKolvexDC& DC, quint32 OldBKC, quint32 OldTextC);
    static QBrush CreateHollowBrush();
    static QBrush CreateSolidBrush(quint32 Color);
    // A null brush for white when WhiteToHollow is set, else a solid one.
    static QBrush CreateColorBrush(quint32 Color, bool WhiteToHollow);

    // Every button, hint 3256, at least one entry.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_BrushStylePalette() = default;
    void InitProperties() override;
};

// The rows of an 8 x 8 pattern of the program, top to bottom, each a byte whose highest bit is
// the leftmost pixel and whose 0 bits are drawn in the sign colour; the name is found ignoring
// case. False for an unknown name.
bool GetStyleBrushPattern(const QString& ResourceName, std::array<quint8, 8>& Rows);

// The page length (1/10 mm) of a brush pattern's cell of 8 pixels: 8 pixels at 96 dpi.
constexpr double StyleBrushCellLength = 8 * 254.0 / 96;

// The drawing option white-to-hollow: while it is on, white fills and text backgrounds count as
// no fill (CreateColorBrush is asked with it). Off at start.
bool WhiteToHollow();
void SetWhiteToHollow(bool value);

// The program's brush-style palette, named in the user language: none before
// InitStandardBrushStyles.
TKClass_BrushStylePalette* StandardBrushStyles();
// Creates the palette unless it exists, empties it and adds the twenty standard entries
// (hollow, solid, six hatches, twelve patterns) named in the current user language. Safe to
// call again: positions never change.
void InitStandardBrushStyles();
void FreeStandardBrushStyles();
