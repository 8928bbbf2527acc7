#pragma once

// STORED FORMAT: colour palettes are stored in graphics, segment definitions and their files. A
// change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QList>

#include <array>

class TKClass_NamedColor;

// A list of named colours (class id 287), in list order.
class TKClass_ColorPalette : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ColorPalette, TK_Kolvex)
public:
    TKClass_NamedColor* Entry(qsizetype index) const;
    // Appends a new entry with the name and colour and returns it.
    TKClass_NamedColor* AddColor(const QString& AName, qint32 AColor);
    // The colour at the list position; 0 (black) when there is none.
    qint32 GetColor(qint32 Index) const;
    // Its name; empty when there is none.
    QString GetColorName(qint32 Index) const;
    // The first entry whose name equals the name ignoring case; -1 when none.
    qint32 GetColorIndexByName(const QString& AName) const;
    // The first entry with exactly that colour value; -1 when none.
    qint32 GetColorIndexByColor(qint32 AColor) const;
    // Empties the palette, then appends ACount colours of the gradient over the colours at
    // 0, 1/ACount, 2/ACount ..., each named "0x" + six upper-case hexadecimal digits + "h"
    // (the last source colour itself is never reached). Fewer than two colours raise the
    // internal error of GradientColor.
    void AddGradientColors(const QList<qint32>& colors, qint32 ACount);

    // Message 1233 "Colors".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 68; }
    // An empty palette gets one entry "untitled" (message 1042) in black; then the entries are
    // numbered 1, 2, 3 in list order.
    void AfterInitProperties() override;
    // Every button, named colours as items, hint 3256; at least 2 entries in a coloured segment
    // definition, else 1.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_ColorPalette() = default;
    void InitProperties() override;
};

// ---- The standard palette ----
// The sixteen standard colours named in the user language, process-wide: none before
// InitStandardColors.
TKClass_ColorPalette* StandardColors();
// Creates the standard palette unless it exists, empties it and fills it with the sixteen
// colours named in the current user language; the positions and colours never change. Safe to
// call again (after a change of the user language).
void InitStandardColors();
// Frees the standard palette (and uninstalls it as the program palette first when it is
// installed).
void FreeStandardColors();

// ---- Gradients ----
// The colour at X (0 to 1) of the gradient over the colours: the first colour at 0 and below,
// the last at 1 and above, else the interpolation between neighbours. Fewer than two colours
// raise "internal Error: 5253/310510".
qint32 GradientColor(const QList<qint32>& colors, double X);
// Each channel Round((channel2 - channel1) * T + channel1), of both colours resolved to plain
// RGB (system colours to their current value); the high byte of the result is 0.
qint32 InterpolateColor(qint32 Color1, qint32 Color2, double T);

// ---- The custom colours of the colour dialog ----
// Sixteen colour values, process-wide; white until loaded or set.
using TKolvexCustomColors = std::array<qint32, 16>;
TKolvexCustomColors& CustomColors();
// Back to sixteen times white.
void ResetCustomColors();
// The graphics options' settings: ChildWindows\GRFMAIN, section ColorDialogColors, the values
// C0 to C15 as decimal texts. Loading reads in order and stops at the first missing value (the
// rest keep their colours); a value that is no integer leaves its colour. Storing erases the
// section and writes all sixteen.
void LoadColorDialogColors();
void StoreColorDialogColors();
