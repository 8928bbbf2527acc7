// The graphics window hosts the palette window: command 230 opens and closes it, its place and
// visibility are remembered, it hides and reappears with the window, and its reports (passed on
// by the main window) uncheck the command or assign the palette's choice to the selection.

#include "graphics/window/frames/GRFMain.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "graphics/window/frames/Grform.h"
#include "graphics/window/frames/RU_Palette.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtGui/QAction>
#include <QtGui/QScreen>
#include <QtGui/QWindowStateChangeEvent>
#include <QtWidgets/QApplication>

#include <exception>

namespace {

const QString kPalPrefix = QStringLiteral("Pal");
constexpr qint32 kCmdViewPal = 230;
constexpr qint32 kScreenMargin = 20;


} // namespace

qint32 PalClampPosition(qint32 Stored, qint32 ScreenExtent)
{
    return Stored < 0 || Stored > ScreenExtent - kScreenMargin ? 0 : Stored;
}

void TGRF_MAIN::CreatePaletteCommand()
{
    if (CmdViewPal)
        return;
    CmdViewPal = new QAction(MessageText(kMsgPalettes), this);
    CmdViewPal->setObjectName(QStringLiteral("CmdViewPal"));
    CmdViewPal->setCheckable(true);
    SetTag(CmdViewPal, kCmdViewPal);
    connect(CmdViewPal, &QAction::triggered, this, [this] { ExecuteToolButtonClick(CmdViewPal); });
}

void TGRF_MAIN::PaletteLanguageChanged()
{
    CmdViewPal->setText(MessageText(kMsgPalettes));
    if (FPalette)
        FPalette->LanguageChanged();
}

TRU_Palette* TGRF_MAIN::PalWindow() const
{
    return FPalette;
}

void TGRF_MAIN::DoPalette()
{
    // The check follows the palette: a triggered action has toggled itself already. Closed
    // by the command, the palette is closed as by its own button first, so that it stays
    // closed at the next start.
    if (FPalette && FPalette->isVisible()) {
        FPalette->close();
        ClosePalette();
    } else {
        ShowPalette();
    }
}

void TGRF_MAIN::ShowPalette()
{
    CmdViewPal->setChecked(true);
    WatchPaletteOwnerWindow();
    if (FPalette) {
        FPalette->show();
        return;
    }
    FPalette = TKolvexSubForm::Create<TRU_Palette>(this);
    FPalette->show();
    qint32 left = 0;
    qint32 top = 0;
    GetPalLeftTop(kPalPrefix, left, top);
    if (left != 0 || top != 0)
        FPalette->move(left != 0 ? left : FPalette->x(), top != 0 ? top : FPalette->y());
}

void TGRF_MAIN::ClosePalette()
{
    CmdViewPal->setChecked(false);
    if (!FPalette) {
        SetPalVisible(kPalPrefix, false);
        return;
    }
    SetPalVisible(kPalPrefix, FPalette->isVisible());
    TRU_Palette* palette = FPalette;
    FPalette = nullptr;
    // A palette closed by its own button has reported already.
    if (palette->isVisible())
        palette->close();
    palette->Free();
}

void TGRF_MAIN::SetPalVisible(const QString& KeyPrefix, bool Visible)
{
    WriteSystemRegistryInteger(kPalKey, kPalSection, KeyPrefix + QStringLiteral("Visible"), Visible ? 1 : 0);
}

void TGRF_MAIN::GetPalLeftTop(const QString& KeyPrefix, qint32& Left, qint32& Top) const
{
    Left = 0;
    Top = 0;
    try {
        Left = ReadSystemRegistryInteger(kPalKey, kPalSection, KeyPrefix + QStringLiteral("Left"), 0);
        Top = ReadSystemRegistryInteger(kPalKey, kPalSection, KeyPrefix + QStringLiteral("Top"), 0);
    } catch (const std::exception&) {
        // An unreadable place counts as none.
    }
    const QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect area = display ? display->geometry() : QRect();
    Left = PalClampPosition(Left, area.width());
    Top = PalClampPosition(Top, area.height());
}

void TGRF_MAIN::OpenPaletteAtFirstShow()
{
    try {
        if (ReadSystemRegistryInteger(kPalKey, kPalSection, kPalPrefix + QStringLiteral("Visible"), 0) != 0)
            ShowPalette();
    } catch (const std::exception&) {
        // The window opens without its palette then.
    }
}

void TGRF_MAIN::MsgFromPalette(qint32, qintptr Argument)
{
    switch (Argument) {
    case kPalClosed:
        CmdViewPal->setChecked(false);
        break;
    case kPalApply: {
        TPropConnectionGuard stop(this);
        if (TKGPaintForm* surface = ActiveSurface(); surface && surface->AssignPropsFromPalette()) {
            SetControlStatus();
            SetControlText();
        }
        break;
    }
    default:
        break;
    }
}

void TGRF_MAIN::SubFormsShow()
{
    if (FPalette)
        FPalette->RU_ParentRestore();
}

void TGRF_MAIN::SubFormsHide()
{
    if (FPalette)
        FPalette->RU_ParentMinimize();
}

void TGRF_MAIN::WatchPaletteOwnerWindow()
{
    // Embedded in the main window, the window is minimised with the top-level window.
    QWidget* top = window();
    if (top == FPaletteOwnerWindow)
        return;
    if (FPaletteOwnerWindow)
        FPaletteOwnerWindow->removeEventFilter(this);
    FPaletteOwnerWindow = top;
    if (top)
        top->installEventFilter(this);
}

bool TGRF_MAIN::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && watched == FPaletteOwnerWindow && FPalette) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        const bool minimised = FPaletteOwnerWindow->windowState() & Qt::WindowMinimized;
        const bool wasMinimised = change->oldState() & Qt::WindowMinimized;
        if (minimised && !wasMinimised)
            FPalette->RU_ParentMinimize();
        else if (!minimised && wasMinimised)
            FPalette->RU_ParentRestore();
    }
    return TKolvexMethodForm::eventFilter(watched, event);
}
