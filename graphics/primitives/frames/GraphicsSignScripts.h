#pragma once

#include "ui/controls/KolvexSignScripts.h"

// The script services of the graphics: the sign and symbol compilers, the two registries and
// the CGM export, over the program's sign and symbol registries; the picker is a sign box.
// Graphic documents cannot be read yet (10249).
IKolvexSignScriptServices& GraphicsSignScriptServices();
// Installs and removes them (the frames library's start-up step).
void InstallGraphicsSignScriptServices();
void UninstallGraphicsSignScriptServices();
