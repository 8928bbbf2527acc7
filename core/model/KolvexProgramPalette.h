#pragma once

#include <QtCore/QtGlobal>

#include <functional>

class TK_Kolvex;

// The program's colour palette, the global colour palette of the graphics primitives: its
// entries are its child model objects in order, each with the colour name (string property
// PaletteEntryPropName) and the colour value (32-bit Windows colour 0x00BBGGRR, property
// PaletteEntryPropColor). The graphics primitives install it at start and uninstall it before
// freeing it; without one the palette has no entries. The installed palette is not owned here.
constexpr quint8 PaletteEntryPropName = 1;
constexpr quint8 PaletteEntryPropColor = 2;

// The installed palette, or none.
TK_Kolvex* KolvexProgramColorPalette();
// Installs the palette (none uninstalls) and returns the one installed before.
TK_Kolvex* InstallKolvexProgramColorPalette(TK_Kolvex* palette);

// The standard palettes of the graphics (colours, pen styles, brush styles) built again with
// their names in the user language, positions and values unchanged. The main window calls it at
// its first activation and after the user changed the language; the graphics primitives install
// the procedure at start (a language-changed handler of theirs renames the palettes as well).
// Without a procedure it does nothing.
void InitKolvexStandardPalettes();
// Installs the procedure (an empty one uninstalls).
void InstallKolvexStandardPalettesInit(std::function<void()> init);
