#pragma once

// The palette window of the graphics window: picks a fill, colour, line type, font or symbol
// of the active user palette and has the graphics window assign it to the selected elements.
// It reaches the program only through the main window's command 22 (1 closed, 2 apply) and
// the program-wide palette values (active user palette, picked style and entry).

#include "graphics/primitives/GDI_KTC.h"   // TSignStyle
#include "graphics/window/frames/RollupForm.h"

#include <QtCore/QList>
#include <QtCore/QString>

class QAction;
class QMenu;
class TKolvexButton;
class TKolvexLabel;
class TKolvexSpeedButton;
class TSignBox;

// The palette window's settings in the registry, shared with the window that hosts it.
inline const QString kPalKey = QStringLiteral("ChildWindows\\GRFMAIN");
inline const QString kPalSection = QStringLiteral("UserPalOpt");
inline constexpr quint16 kMsgPalettes = 3255;
// Arguments of the palette's reports through main-window command 22.
inline constexpr qintptr kPalClosed = 1;
inline constexpr qintptr kPalApply = 2;

class TRU_Palette : public TRollupForm {
    Q_OBJECT
public:
    explicit TRU_Palette(QWidget* owner = nullptr);

    // Title bar.
    TKolvexSpeedButton* btnClose = nullptr;
    TKolvexSpeedButton* btnRollDown = nullptr;
    TKolvexSpeedButton* btnRollUp = nullptr;
    TKolvexSpeedButton* btnMenu = nullptr;
    // The five styles, one of them down.
    TKolvexSpeedButton* BtPalFill = nullptr;
    TKolvexSpeedButton* BtPalColor = nullptr;
    TKolvexSpeedButton* BtPalLine = nullptr;
    TKolvexSpeedButton* BtPalFont = nullptr;
    TKolvexSpeedButton* BtPalSymbol = nullptr;
    TKolvexLabel* LBPalName = nullptr;
    TSignBox* SignBox = nullptr;
    TKolvexButton* BtnAssign = nullptr;
    QMenu* PalMenu = nullptr;
    // The menu item of the active palette, and the "edit" item.
    QAction* ActMenuItem = nullptr;
    QAction* WorkMenuItem = nullptr;

    // The screen position of the window's centre.
    QPoint GetCenterPos() const { return TKolvexSubForm::GetCenterPos(); }

    void CreateHintsAndTags() override;
    // The sign box shows the style of the active palette in its grid (fills 2 x 3, colours
    // 2 x 3, line types 1 x 6, fonts 1 x 4, symbols 2 x 3).
    void ShowStyle(TSignStyle Style);
    // The pick becomes the program's palette choice and the main window is asked to assign it.
    void AssignClick();
    // The palette of the menu item at that position becomes the active one.
    void ChoosePalette(qsizetype Index);
    // Edits the picked entry with its palette in the class editor dialog, then saves it.
    void EditCurrentPalette();

    // The palette menu's items, one per palette of the registry.
    const QList<QAction*>& PaletteItems() const { return FPaletteItems; }
    // The name as the label shows it: 15 characters at most.
    static QString ShortPaletteName(const QString& Name);
    static QString PaletteMenuCaption(const QString& Name, const QString& FileName);

protected:
    void RU_Activated() override;
    void RU_Deactivated() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void BuildPaletteMenu();
    void ShowActivePaletteName();
    // Rebuilds the sign box's entries of the current style, at the entry index.
    void RefreshSignBox(qint32 Index);

    QList<QAction*> FPaletteItems;
};
