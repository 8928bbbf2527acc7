#pragma once

#include "ui/controls/KolvexVisComponents.h"

#include <functional>

class QAction;

// The event of a chosen colour: the Windows colour value 0x00BBGGRR.
using TKolvexColorChangeEvent = std::function<void(QObject* Sender, qint32 NewColor)>;

// The colour pop-up: one owner-drawn item per entry of the program's colour palette
// (KolvexProgramColorPalette), named "PMC" + the entry's index, captioned with the colour name
// and seven blanks, its tag the colour value; then "PMCust", "User-defined..." and seven blanks
// with tag 2, which opens the colour dialog preset with Color. Each item shows a swatch of its
// colour (the user-defined item the current colour). Colours are Windows values, converted only
// through KolvexCxColor and KolvexCxWindowsColor.
class TKolvexColorPopup : public TKolvexPopupMenu {
    Q_OBJECT
public:
    // Builds the items from the palette as it is now.
    explicit TKolvexColorPopup(QWidget* AOwner = nullptr);

    quint32 Color() const { return FColor; }
    void SetColor(quint32 value) { FColor = value; }
    TKolvexColorChangeEvent OnColorChange;

    QAction* CustomItem() const { return FCustomItem; }
    // A palette item: Color becomes its tag and OnColorChange fires (only when assigned); the
    // user-defined item asks the colour dialog first and does the same on confirmation.
    void ItemClick(QAction* Item);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    quint32 FColor = 0;
    QAction* FCustomItem = nullptr;
};
