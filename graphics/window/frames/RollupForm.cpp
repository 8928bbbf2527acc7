/*
 * Draws and drives a frameless window that paints its own frame and title bar and shrinks to that
 * bar on request. A derived form hands over its buttons through RU_Setup, which sets rcTitleBar,
 * the area shared by the painting, the mouse handlers and the partial repaints. The rolled state
 * has no field of its own: it is read from the hidden state of the roll-up button, which RollUp
 * and RollDown swap with the roll-down button. Activation changes arrive in event, which calls the
 * hooks and repaints the bar in the matching colours.
 */
#include "graphics/window/frames/RollupForm.h"

#include <QtGui/QFont>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWindow>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cmath>

namespace {

// Rounds to the nearest integer, where a plain cast would cut off: 25 at a factor of 1.5 gives
// 37.5 and so 38.
int Scaled(int Value, double Factor)
{
    return int(std::lround(Value * Factor));
}

} // namespace

TRollupForm::TRollupForm(QWidget* owner)
    : TKolvexSubForm(owner)
{
    // Stay-on-top is a request the window manager may ignore (Wayland does).
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
}

// Each button may be null; the code that uses them tests for that. The size has to be final before
// nMaxHeight is taken and the buttons are placed, and rcTitleBar has to be set before
// RU_SetCaption asks for its repaint.
void TRollupForm::RU_Setup(QAbstractButton* RollUpButton, QAbstractButton* RollDownButton, QAbstractButton* CloseButton,
                           QAbstractButton* MenuButton)
{
    FRollUp = RollUpButton;
    FRollDown = RollDownButton;
    FClose = CloseButton;
    FMenu = MenuButton;
    WinScale = 1.0;
    VisibleBeforeMinimize = true;
    resize(Scaled(width(), WinScale), Scaled(height(), WinScale));
    nMaxHeight = height();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    PlaceTitleButtons();
    RU_SetCaption(windowTitle());
    CreateHintsAndTags();
}

// Works from the right edge inwards. With a width of 200, scale 1 and buttons 16 wide, the bar
// spans x 3 to 197, the close button starts at 180 and the roll buttons at 162 (180 - 2 - 16).
void TRollupForm::PlaceTitleButtons()
{
    rcTitleBar = QRect(QPoint(3, 3), QPoint(width() - 3, Scaled(20, WinScale)));
    int right = width() - Scaled(4, WinScale);
    if (FClose) {
        FClose->move(right - FClose->width(), 4);
        right = FClose->x() - Scaled(2, WinScale);
        if (FMenu)
            FMenu->move(FClose->x(), 25);
    }
    // Both roll buttons take the same spot, as one is hidden while the other is shown; right is
    // therefore not moved on between them.
    for (QAbstractButton* button : {FRollUp, FRollDown}) {
        if (button)
            button->move(right - button->width(), 4);
    }
}

void TRollupForm::RU_SetCaption(const QString& Caption)
{
    setWindowTitle(Caption);
    szCaption = QStringLiteral("  ") + Caption;
    RU_DrawTitleBar();
}

void TRollupForm::LanguageChanged()
{
    CreateHintsAndTags();
    update();
}

// Minimise and restore have to come in pairs: a second minimise in a row would record the already
// hidden window as not visible, and the restore would then leave it hidden.
void TRollupForm::RU_ParentMinimize()
{
    VisibleBeforeMinimize = isVisible();
    hide();
}

void TRollupForm::RU_ParentRestore()
{
    if (VisibleBeforeMinimize)
        show();
}

void TRollupForm::RollupWindow()
{
    if (FRollUp)
        QApplication::beep();
}

bool TRollupForm::IsRolledUp() const
{
    // isHidden reports the button's own state, not whether it can be seen, so the answer holds
    // while the whole form is hidden.
    return FRollUp && FRollUp->isHidden();
}

void TRollupForm::RollUp()
{
    if (!FRollDown || IsRolledUp())
        return;
    // The height shrinks in one step: the window system shows no frames between the steps.
    FRollDown->show();
    if (FRollUp)
        FRollUp->hide();
    // The button sits 4 pixels from the top, so 8 extra pixels leave the same gap below it: a
    // height of 16 gives 24.
    resize(width(), FRollDown->height() + 8);
    update();
}

void TRollupForm::RollDown()
{
    if (!IsRolledUp())
        return;
    resize(width(), nMaxHeight);
    if (FRollUp)
        FRollUp->show();
    if (FRollDown)
        FRollDown->hide();
    update();
}

void TRollupForm::RU_DrawTitleBar()
{
    // Only queues the repaint; DrawTitleBar does the drawing when paintEvent runs.
    update(rcTitleBar);
}

void TRollupForm::DrawTitleBar(QPainter& Painter) const
{
    const QPalette::ColorGroup group = isActiveWindow() ? QPalette::Active : QPalette::Inactive;
    Painter.fillRect(rcTitleBar, palette().color(group, QPalette::Highlight));
    // Tahoma reaches a face of the system through the font substitution table; Qt's fonts are
    // Unicode, so the user language needs no character set of its own.
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(15);
    Painter.setFont(font);
    Painter.setPen(palette().color(group, QPalette::HighlightedText));
    Painter.setBackgroundMode(Qt::TransparentMode);
    QRect text = rcTitleBar;
    // The caption stops one pixel before the leftmost button that is not hidden: with that button
    // at x 162, its last column is 161.
    for (const QAbstractButton* button : {FRollUp, FRollDown, FClose}) {
        if (button && !button->isHidden())
            text.setRight(std::min(text.right(), button->x() - 1));
    }
    Painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, szCaption);
}

void TRollupForm::DrawFrame(QPainter& Painter) const
{
    const QRect r = rect();
    const QColor face = palette().color(QPalette::Button);
    Painter.setPen(face);
    Painter.drawLine(r.topLeft(), r.topRight());
    Painter.drawLine(r.topLeft(), r.bottomLeft());
    Painter.setPen(Qt::black);
    Painter.drawLine(r.topRight(), r.bottomRight());
    Painter.drawLine(r.bottomLeft(), r.bottomRight());
    const QRect highlight = r.adjusted(1, 1, -1, -1);
    Painter.setPen(Qt::white);
    Painter.drawLine(highlight.topLeft(), highlight.topRight());
    Painter.drawLine(highlight.topLeft(), highlight.bottomLeft());
    const QRect inner = r.adjusted(2, 2, -2, -2);
    Painter.setPen(face);
    Painter.drawLine(inner.topLeft(), inner.topRight());
    Painter.drawLine(inner.topLeft(), inner.bottomLeft());
    Painter.setPen(palette().color(QPalette::Dark));
    Painter.drawLine(inner.topRight(), inner.bottomRight());
    Painter.drawLine(inner.bottomLeft(), inner.bottomRight());
    // Rolled down, a button-face line parts the title bar from the controls.
    if (!IsRolledUp()) {
        // Lies directly below the bar, at y 21 for a bar ending at 20, so the title bar painted
        // afterwards does not cover it.
        Painter.setPen(face);
        Painter.drawLine(rcTitleBar.left(), rcTitleBar.bottom() + 1, rcTitleBar.right(), rcTitleBar.bottom() + 1);
    }
}

void TRollupForm::paintEvent(QPaintEvent* event)
{
    TKolvexSubForm::paintEvent(event);
    // Opened after the base has painted, as Qt allows one active painter on a widget at a time.
    QPainter painter(this);
    DrawFrame(painter);
    DrawTitleBar(painter);
}

void TRollupForm::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rcTitleBar.contains(event->position().toPoint())) {
        // A press only arms the drag; the move starts with the first mouse movement, so a plain
        // click leaves the window in place.
        bDragging = true;
        event->accept();
        return;
    }
    TKolvexSubForm::mousePressEvent(event);
}

void TRollupForm::mouseMoveEvent(QMouseEvent* event)
{
    if (bDragging && (event->buttons() & Qt::LeftButton)) {
        // The window system moves the window with the mouse from here on.
        bDragging = false;
        if (QWindow* window = windowHandle())
            window->startSystemMove();
        event->accept();
        return;
    }
    TKolvexSubForm::mouseMoveEvent(event);
}

void TRollupForm::mouseReleaseEvent(QMouseEvent* event)
{
    bDragging = false;
    TKolvexSubForm::mouseReleaseEvent(event);
}

bool TRollupForm::event(QEvent* event)
{
    const bool handled = TKolvexSubForm::event(event);
    switch (event->type()) {
    case QEvent::WindowActivate:
        RU_Activated();
        RU_DrawTitleBar();
        break;
    case QEvent::WindowDeactivate:
        RU_Deactivated();
        RU_DrawTitleBar();
        break;
    default:
        break;
    }
    return handled;
}
