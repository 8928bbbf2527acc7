#pragma once

#include <QtCore/QString>

// The font of the coded layer text, a program-wide setting: the object data editor reads it
// with its options on creation and writes it back on destruction; the layer-text editor draws
// with it.
struct TLayerTextDisplay {
    QString FontName = QStringLiteral("Courier New");
    int FontSize = 10;
    bool FontBold = true;
};

// The one setting of the program.
TLayerTextDisplay& LayerTextDisplay();
// Back to the defaults (at start and between tests).
void ResetLayerTextDisplay();
