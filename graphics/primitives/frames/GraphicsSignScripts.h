#pragma once

#include "ui/controls/KolvexSignScripts.h"

#include <functional>

// The script services of the graphics: the sign and symbol compilers, the two registries and
// the CGM export, over the program's sign and symbol registries; the picker is a sign box.
// Graphic documents are read by the hook the graphic documents install; without one 10249.
IKolvexSignScriptServices& GraphicsSignScriptServices();
// What CreateSignFromGraphic of the services runs: loads the "*.KGF" and appends the pattern
// definition lines; whether it held one. Returns the hook installed before.
using TKSignFromGraphicHook = std::function<bool(const QString& graphicFile, QStringList& lines)>;
TKSignFromGraphicHook InstallSignFromGraphicHook(TKSignFromGraphicHook hook);
// Installs and removes them (the frames library's start-up step).
void InstallGraphicsSignScriptServices();
void UninstallGraphicsSignScriptServices();
