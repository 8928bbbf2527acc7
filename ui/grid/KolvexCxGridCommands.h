#pragma once

#include <QtCore/QtGlobal>

// The clipboard commands of the menus on the grid's cell editor.
enum TClipBoardCommand : quint8 { clpcm_Cut, clpcm_Copy, clpcm_Paste };
