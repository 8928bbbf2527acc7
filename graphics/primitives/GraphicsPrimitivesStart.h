#pragma once

// The start of the graphics primitives: their classes (the class registry's step) and the
// program-wide palettes (the root objects' palette slot).

#include <QtCore/QString>

class TKStartupSteps;

// Registers the line (104), the named colour and the colour palette (286, 287), the pen- and
// brush-style classes (979 to 984), the point lists and curve settings (113, 114, 647), tick
// lines and axes (105, 118, 119), the angle parameter and the segment definitions (1018 to
// 1020, 1022), the fill patterns (100 to 103), the vector signs (784, 785, 947, 948, 972 to
// 975), the sign library (976), the font (107) and the text output with its parts (165, 191,
// 727), the DXF export elements (149 to 155, 160, 167), the DXF colour table (985, 986) and
// the sign outline (106), the user polyline (403), and the symbols with their libraries (143,
// 144, 949, 950, 971), the translation types (932, 933) and the user palettes (283 to 285, 288
// to 293).
void RegisterGraphicsPrimitivesClasses();
// Creates the standard colours (installed as the program palette), the pen-style and the
// brush-style palette, in this order, named in the user language; renames them after every
// change of the user language and installs InitGraphicsStandardPalettes as the main window's
// palette procedure (core/model/KolvexProgramPalette.h).
void CreateGraphicsPalettes();
// Removes the handler and the procedure and frees the palettes (the program palette is
// uninstalled first).
void FreeGraphicsPalettes();
// Builds the three palettes again in the user language (safe to call again).
void InitGraphicsStandardPalettes();
// The graphic registries of the system files: the symbol registry of the folder with the
// library "ZOZAVAD" (a failure to load it is raised), the sign registry likewise with its default
// sign table, the DXF colour table with the user colours of the folder, then the user palettes;
// and their release.
void LoadGraphicRegistries(const QString& SyslibFolder);
void FreeGraphicRegistries();
// The library's start-up steps (classes, the sign and translation-type services, the
// translation types, palettes, graphic registries) and the unit-start slot of the picture
// stream classes (RegisterPictureClasses).
void RegisterGraphicsPrimitivesStartupSteps(TKStartupSteps& Steps);
