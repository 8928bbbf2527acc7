/*
 * Builds the palette window and passes the user's pick on to the main window. The style buttons
 * choose what SignBox lists, the menu switches or edits the active user palette, and the assign
 * button or a double click publishes the pick. The active palette, picked style and picked index
 * live outside the window as program-wide values, so a posted command carries only its kind. The
 * constructor builds controls and menu before filling in texts, because the texts go into those
 * widgets. Roll state, position and palette name are written to the system registry.
 */
#include "graphics/window/frames/RU_Palette.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "graphics/primitives/TK_FontPalette.h"
#include "graphics/primitives/TK_GraphicSignPalette.h"
#include "graphics/primitives/TK_LinePalette.h"
#include "graphics/primitives/TK_NamedColor.h"
#include "graphics/primitives/TK_NamedFont.h"
#include "graphics/primitives/TK_NamedGraphicSign.h"
#include "graphics/primitives/TK_NamedLine.h"
#include "graphics/primitives/TK_NamedSymbol.h"
#include "graphics/primitives/TK_SymbolPalette.h"
#include "graphics/primitives/TK_UserPalette.h"
#include "graphics/primitives/frames/SignBox.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexServices.h"
#include "ui/frames/TKolvexClassEditPanel.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyle>

#include <exception>

namespace {

// A longer name is cut without a mark: a name of 20 characters shows its first 15.
constexpr qsizetype kShownNameLength = 15;
constexpr int kStyleGroup = 1;
constexpr int kTitleButtonSize = 14;

// Message numbers that CreateHintsAndTags passes to MessageText for the assign button, the
// tooltips and the edit item.
constexpr quint16 kMsgApply = 1554;
constexpr quint16 kMsgFillPattern = 1172;
constexpr quint16 kMsgColors = 1233;
constexpr quint16 kMsgLineTypes = 1164;
constexpr quint16 kMsgFonts = 3261;
constexpr quint16 kMsgSymbols = 2557;
constexpr quint16 kMsgEditPalette = 3264;

// Glyphs of the style buttons in the program's glyph list.
constexpr int kGlyphFill = 30;
constexpr int kGlyphColor = 68;
constexpr int kGlyphLine = 31;
constexpr int kGlyphFont = 88;
constexpr int kGlyphSymbol = 19;

// Columns and rows that SignBox shows at once for a style; line types and fonts take a single
// column.
struct TStyleGrid {
    TSignStyle Style;
    int Cols;
    int Rows;
};

constexpr TStyleGrid kStyleGrids[] = {
    {sbsUsrFill, 2, 3}, {sbsUsrColor, 2, 3}, {sbsUsrLine, 1, 6}, {sbsUsrFont, 1, 4}, {sbsUsrSymb, 2, 3},
};

TStyleGrid GridOf(TSignStyle Style)
{
    for (const TStyleGrid& grid : kStyleGrids) {
        if (grid.Style == Style)
            return grid;
    }
    // An unlisted style falls back to the fill entry. ShowStyle takes the style from the result
    // too, so style and grid still match.
    return kStyleGrids[0];
}

// The palette entry of the style at the index; none when there is none.
TK_Kolvex* PaletteEntry(const TKClass_UserPalette& Palette, TSignStyle Style, qint32 Index)
{
    // Each style has its own sub-palette, so an index means something only together with its
    // style.
    switch (Style) {
    case sbsUsrFill: return Palette.SignPalette()->Entry(Index);
    case sbsUsrLine: return Palette.LinePalette()->Entry(Index);
    case sbsUsrFont: return Palette.FontPalette()->Entry(Index);
    case sbsUsrSymb: return Palette.SymbolPalette()->Entry(Index);
    case sbsUsrColor: return Palette.ColorPalette()->Entry(Index);
    default: return nullptr;
    }
}

TKolvexSpeedButton* TitleButton(QWidget* Parent, const char* Name, QStyle::StandardPixmap Icon)
{
    auto* button = new TKolvexSpeedButton(Parent);
    button->setObjectName(QString::fromLatin1(Name));
    button->setAutoRaise(true);
    // Clicking a title button leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(Parent->style()->standardIcon(Icon));
    button->setIconSize(QSize(kTitleButtonSize - 4, kTitleButtonSize - 4));
    button->resize(kTitleButtonSize, kTitleButtonSize);
    return button;
}

} // namespace

QString TRU_Palette::ShortPaletteName(const QString& Name)
{
    return Name.left(kShownNameLength);
}

QString TRU_Palette::PaletteMenuCaption(const QString& Name, const QString& FileName)
{
    return Name + QStringLiteral(" (") + FileName + QLatin1Char(')');
}

TRU_Palette::TRU_Palette(QWidget* owner)
    : TRollupForm(owner)
{
    setObjectName(QStringLiteral("RU_Palette"));
    resize(160, 256);
    // The order matters: CreateHintsAndTags writes to the label, the buttons and WorkMenuItem, and
    // ShowStyle needs SignBox, so both follow the two build steps.
    BuildControls();
    BuildPaletteMenu();
    CreateHintsAndTags();
    RU_Setup(btnRollUp, btnRollDown, btnClose, btnMenu);
    ShowStyle(sbsUsrFill);
    // Opens centred on the screen.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void TRU_Palette::BuildControls()
{
    btnClose = TitleButton(this, "btnClose", QStyle::SP_TitleBarCloseButton);
    btnRollUp = TitleButton(this, "btnRollUp", QStyle::SP_TitleBarShadeButton);
    btnRollDown = TitleButton(this, "btnRollDown", QStyle::SP_TitleBarUnshadeButton);
    // The window starts unrolled, so only the roll-up button is offered.
    btnRollDown->hide();
    btnMenu = TitleButton(this, "btnMenu", QStyle::SP_ArrowDown);
    connect(btnClose, &QAbstractButton::clicked, this, [this] { close(); });
    connect(btnRollUp, &QAbstractButton::clicked, this, [this] { RollUp(); });
    connect(btnRollDown, &QAbstractButton::clicked, this, [this] { RollDown(); });
    // PalMenu is still null at this point, as BuildPaletteMenu runs later; the lambda reads the
    // member when the button is clicked. The menu opens at the button's lower left corner.
    connect(btnMenu, &QAbstractButton::clicked, this,
            [this] { PalMenu->popup(btnMenu->mapToGlobal(QPoint(0, btnMenu->height()))); });

    // Button holds the address of the member to fill, so one loop creates the five buttons and
    // sets their pointers.
    const struct {
        TKolvexSpeedButton** Button;
        const char* Name;
        int Glyph;
        TSignStyle Style;
    } styles[] = {
        {&BtPalFill, "BtPalFill", kGlyphFill, sbsUsrFill},
        {&BtPalColor, "BtPalColor", kGlyphColor, sbsUsrColor},
        {&BtPalLine, "BtPalLine", kGlyphLine, sbsUsrLine},
        {&BtPalFont, "BtPalFont", kGlyphFont, sbsUsrFont},
        {&BtPalSymbol, "BtPalSymbol", kGlyphSymbol, sbsUsrSymb},
    };
    int left = 5;
    for (const auto& def : styles) {
        auto* button = new TKolvexSpeedButton(this);
        button->setObjectName(QString::fromLatin1(def.Name));
        button->setGeometry(left, 25, 24, 24);
        button->SetGlyphs(def.Glyph);
        button->SetGroupIndex(kStyleGroup);
        button->setAutoRaise(true);
        // Copied because the lambda outlives the loop and its table.
        const TSignStyle style = def.Style;
        connect(button, &QAbstractButton::clicked, this, [this, style] { ShowStyle(style); });
        *def.Button = button;
        // Buttons of 24 pixels with a gap of 2 stand at x = 5, 31, 57, 83 and 109; the last ends
        // at 133, within the width of 160.
        left += 26;
    }
    // Setting the check does not emit clicked, so the constructor calls ShowStyle itself for the
    // matching fill style.
    BtPalFill->setChecked(true);

    LBPalName = new TKolvexLabel(this);
    LBPalName->setObjectName(QStringLiteral("LBPalName"));
    LBPalName->move(6, 53);

    SignBox = new TSignBox(this);
    SignBox->setObjectName(QStringLiteral("SignBox"));
    SignBox->setGeometry(5, 70, 150, 150);
    SignBox->SetShowNames(true);
    SignBox->SetColRowCnt(2, 3);
    // A double click on an entry does the same as the assign button.
    connect(SignBox, &TSignBox::SgnDblClick, this, &TRU_Palette::AssignClick);

    BtnAssign = new TKolvexButton(this);
    BtnAssign->setObjectName(QStringLiteral("BtnAssign"));
    BtnAssign->setGeometry(5, 225, 150, 25);
    BtnAssign->setDefault(true);
    connect(BtnAssign, &QAbstractButton::clicked, this, &TRU_Palette::AssignClick);
}

void TRU_Palette::BuildPaletteMenu()
{
    PalMenu = new QMenu(this);
    PalMenu->setObjectName(QStringLiteral("PalMenu"));
    FPaletteItems.clear();
    ActMenuItem = nullptr;
    // Without a registry the menu holds just the separator and the edit item, and ActMenuItem
    // stays null.
    if (const TGRF_UserPalettesREG* registry = UserPalettesREG()) {
        for (qsizetype i = 0; i < registry->Count(); ++i) {
            const TKClass_UserPalette* palette = registry->Palette(i);
            QAction* item = PalMenu->addAction(PaletteMenuCaption(palette->PaletteName(), palette->PaletteFileName));
            item->setCheckable(true);
            if (palette == registry->Active()) {
                item->setChecked(true);
                ActMenuItem = item;
            }
            // The item remembers the palette's position, which also is its place in FPaletteItems.
            // The menu is built once, so these positions hold as long as the registry keeps its
            // order.
            connect(item, &QAction::triggered, this, [this, i] { ChoosePalette(i); });
            FPaletteItems.append(item);
        }
    }
    PalMenu->addSeparator();
    // Left without text here; CreateHintsAndTags sets it.
    WorkMenuItem = PalMenu->addAction(QString());
    WorkMenuItem->setObjectName(QStringLiteral("WorkMenuItem"));
    connect(WorkMenuItem, &QAction::triggered, this, &TRU_Palette::EditCurrentPalette);
}

void TRU_Palette::CreateHintsAndTags()
{
    RU_SetCaption(MessageText(kMsgPalettes));
    ShowActivePaletteName();
    BtnAssign->setText(MessageText(kMsgApply));
    BtPalFill->setToolTip(MessageText(kMsgFillPattern));
    BtPalColor->setToolTip(MessageText(kMsgColors));
    BtPalLine->setToolTip(MessageText(kMsgLineTypes));
    BtPalFont->setToolTip(MessageText(kMsgFonts));
    BtPalSymbol->setToolTip(MessageText(kMsgSymbols));
    WorkMenuItem->setText(MessageText(kMsgEditPalette));
    RU_DrawTitleBar();
}

void TRU_Palette::ShowActivePaletteName()
{
    const TKClass_UserPalette* palette = ActiveUserPalette();
    // Without an active palette the label is emptied.
    LBPalName->SetCaption(palette ? ShortPaletteName(palette->PaletteName()) : QString());
}

void TRU_Palette::ShowStyle(TSignStyle Style)
{
    const TStyleGrid grid = GridOf(Style);
    SignBox->SetSgnStyle(grid.Style);
    SignBox->SetColRowCnt(grid.Cols, grid.Rows);
}

void TRU_Palette::RefreshSignBox(qint32 Index)
{
    // Setting the columns and rows again rebuilds the entries of the style.
    SignBox->SetColRowCnt(SignBox->ColCnt(), SignBox->RowCnt());
    // Set after the rebuild, so that the index applies to the new entries.
    SignBox->SetSgnIndex(Index);
}

void TRU_Palette::AssignClick()
{
    // Style and index are stored before the command goes out, because kPalApply tells the receiver
    // only that there is a pick, not which one.
    SetSelectedPaletteStyle(SignBox->SgnStyle());
    SetSelectedPaletteIndex(SignBox->SgnIndex());
    PostMainWindowCommand(kmc_PaletteMessage, kPalApply);
}

void TRU_Palette::ChoosePalette(qsizetype Index)
{
    TGRF_UserPalettesREG* registry = UserPalettesREG();
    TKClass_UserPalette* palette = registry ? registry->Palette(Index) : nullptr;
    // Leaves before anything is changed, so the former palette stays active and checked.
    if (!palette)
        return;
    // The old item is unchecked while ActMenuItem still points to it.
    if (ActMenuItem)
        ActMenuItem->setChecked(false);
    registry->SetActive(palette);
    ShowActivePaletteName();
    ActMenuItem = FPaletteItems.value(Index);
    // A click on a checkable item toggles it by itself, so choosing the active palette again would
    // clear its mark; setting it here restores it.
    if (ActMenuItem)
        ActMenuItem->setChecked(true);
    // The name is stored, not the menu position.
    WriteSystemRegistryString(kPalKey, kPalSection, QStringLiteral("Active"), palette->PaletteName());
    // An index picked in the former palette says nothing about the new one, so the pick returns to
    // the first entry.
    RefreshSignBox(0);
}

void TRU_Palette::EditCurrentPalette()
{
    TKClass_UserPalette* palette = ActiveUserPalette();
    if (!palette)
        return;
    // Read before the dialog opens, so that the same entry can be picked again after the rebuild.
    const qint32 index = SignBox->SgnIndex();
    TK_Kolvex* entry = PaletteEntry(*palette, SignBox->SgnStyle(), index);
    const bool edited =
        EditPropertiesDialog(palette, QString(), entry, GetCenterPos(), ewpt_Center, {}, -1, -1, -1);
    // Label, menu item and sign box are refreshed whatever the dialog returned; only saving
    // depends on its result.
    ShowActivePaletteName();
    if (ActMenuItem)
        ActMenuItem->setText(PaletteMenuCaption(palette->PaletteName(), palette->PaletteFileName));
    RefreshSignBox(index);
    if (!edited)
        return;
    try {
        palette->SaveChanges();
    } catch (const std::exception& e) {
        // A failed save is reported to the user and does not leave this slot; the edited palette
        // remains the active one.
        ShowExceptionDefault(this, e);
    }
}

void TRU_Palette::RU_Activated()
{
    // A stored 0 means rolled up, as RU_Deactivated writes it.
    if (ReadSystemRegistryInteger(kPalKey, kPalSection, QStringLiteral("PalState"), 1) == 0)
        RollUp();
}

void TRU_Palette::RU_Deactivated()
{
    // A hidden roll-up button stands for the rolled-up state. isHidden looks at the button's own
    // state, whereas isVisible would also be false whenever the whole window is hidden.
    WriteSystemRegistryInteger(kPalKey, kPalSection, QStringLiteral("PalState"), btnRollUp->isHidden() ? 0 : 1);
}

void TRU_Palette::closeEvent(QCloseEvent* event)
{
    // The position is taken before the base class handles the closing.
    WriteSystemRegistryInteger(kPalKey, kPalSection, QStringLiteral("PalLeft"), x());
    WriteSystemRegistryInteger(kPalKey, kPalSection, QStringLiteral("PalTop"), y());
    // A closed palette does not come back when its owner is restored.
    VisibleBeforeMinimize = false;
    PostMainWindowCommand(kmc_PaletteMessage, kPalClosed);
    TRollupForm::closeEvent(event);
}
