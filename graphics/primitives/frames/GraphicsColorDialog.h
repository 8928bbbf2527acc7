#pragma once

#include <QtCore/QtGlobal>

class QWidget;

// The colour dialog of the graphics: shows the colour and the program's sixteen custom colours
// (CustomColors of graphics/primitives/TK_ColorPalette.h). When the user confirms, Color takes
// the chosen colour value, the custom colours are copied back (the graphics options store them)
// and the result is true; on cancel nothing changes and the result is false.
bool ExecuteColorDialog(QWidget* Owner, qint32& Color);
